// Sounds: conversion to the device's format, the default ding, playing on SDL's dummy device.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "forms/hosts/sdl/sound_data.h"
#include "forms/hosts/sdl/sound_player.h"
#include "tests/sdl/host_fixture.h"

namespace sdl_test {
namespace {

// Sets just the three fields that describe the sample layout; the rest stay zero.
SDL_AudioSpec Format(int freq, SDL_AudioFormat format, int channels) {
  SDL_AudioSpec s{};
  s.freq = freq;
  s.format = format;
  s.channels = static_cast<Uint8>(channels);
  return s;
}

// Bytes for one sample in every channel: 16-bit stereo gives 16 / 8 * 2 = 4.
int FrameBytes(const SDL_AudioSpec& s) { return SDL_AUDIO_BITSIZE(s.format) / 8 * s.channels; }

// A full-scale-ish sine in S16 or U8, every channel alike.
std::vector<std::uint8_t> Sine(const SDL_AudioSpec& s, int frames, double hz) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < frames; ++i) {
    // Half of full scale, which is the level the conversion test looks for in its output.
    const double v = 0.5 * std::sin(6.283185307179586 * hz * i / s.freq);
    for (int c = 0; c < s.channels; ++c) {
      if (s.format == AUDIO_U8) {
        // Unsigned 8-bit audio is silent at 128, so the wave swings about that value.
        out.push_back(static_cast<std::uint8_t>(std::lround(128 + v * 127)));
      } else {
        const std::int16_t x = static_cast<std::int16_t>(std::lround(v * 32767));
        // Low byte first, which matches AUDIO_S16SYS on a little-endian machine.
        out.push_back(static_cast<std::uint8_t>(x & 0xFF));
        out.push_back(static_cast<std::uint8_t>((x >> 8) & 0xFF));
      }
    }
  }
  return out;
}

// Peak absolute level, 0..1, of `frames` frames from `first` of S16 or F32 audio.
double Peak(const std::vector<std::uint8_t>& data, const SDL_AudioSpec& s, int first, int frames) {
  double peak = 0;
  const int channels = s.channels;
  // Counts samples, not frames. There is no bounds check, so the caller must keep first + frames
  // within the data.
  for (int i = first * channels; i < (first + frames) * channels; ++i) {
    double v = 0;
    if (s.format == AUDIO_F32SYS) {
      float f;
      // Copied because the buffer holds plain bytes; reading it through a float pointer would
      // break the aliasing rules.
      std::memcpy(&f, data.data() + 4 * i, 4);
      v = f;
    } else {
      // Every format but F32 is read as S16, so U8 audio must not be passed in.
      std::int16_t x;
      std::memcpy(&x, data.data() + 2 * i, 2);
      v = x / 32768.0;
    }
    peak = std::max(peak, std::abs(v));
  }
  return peak;
}

struct ConvertCase {
  const char* name;
  SDL_AudioSpec from, to;
};

void PrintTo(const ConvertCase& c, std::ostream* os) { *os << c.name; }

class ConvertTest : public ::testing::TestWithParam<ConvertCase> {};

// The whole sound comes out, its last milliseconds too.
TEST_P(ConvertTest, KeepsTheWholeSound) {
  const ConvertCase& c = GetParam();
  const int frames = c.from.freq / 2;  // half a second
  const std::vector<std::uint8_t> in = Sine(c.from, frames, 440);
  const std::vector<std::uint8_t> out = forms::sdl::ConvertAudio(c.from, in.data(), in.size(), c.to);
  // The output must end on a whole frame, or the division below would hide a partial one.
  ASSERT_EQ(out.size() % FrameBytes(c.to), 0u);
  const long long out_frames = static_cast<long long>(out.size()) / FrameBytes(c.to);
  // The length scales with the rate: 5512 frames at 11025 Hz become 23997 at 48000 Hz, rounded
  // down.
  const long long want = static_cast<long long>(frames) * c.to.freq / c.from.freq;
  EXPECT_NEAR(out_frames, want, 1);  // rounding only
  // 10 ms of a 440 Hz tone holds more than four cycles, so a tail that survived is sure to contain
  // a crest. Silence padded onto a cut sound would pass the length check but fail here.
  const int tail = c.to.freq / 100;  // the last 10 ms
  EXPECT_GT(Peak(out, c.to, static_cast<int>(out_frames) - tail, tail), 0.3);
  // The two limits bracket the input's level of 0.5, so a change of volume in the rate, format or
  // channel conversion shows up.
  EXPECT_GT(Peak(out, c.to, 0, static_cast<int>(out_frames)), 0.45);
  EXPECT_LT(Peak(out, c.to, 0, static_cast<int>(out_frames)), 0.55);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ConvertTest,
    ::testing::Values(ConvertCase{"Same", Format(44100, AUDIO_S16SYS, 2), Format(44100, AUDIO_S16SYS, 2)},
                      ConvertCase{"MonoUp", Format(22050, AUDIO_S16SYS, 1), Format(44100, AUDIO_S16SYS, 2)},
                      ConvertCase{"OddRateToFloat", Format(11025, AUDIO_U8, 1), Format(48000, AUDIO_F32SYS, 2)},
                      ConvertCase{"Down", Format(48000, AUDIO_S16SYS, 2), Format(22050, AUDIO_S16SYS, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConvertAudio, UnknownFormatGivesNothing) {
  const std::vector<std::uint8_t> in(100, 0);
  // 0x1234 isn't a format SDL can convert; the result must be empty rather than the input passed
  // through.
  EXPECT_TRUE(forms::sdl::ConvertAudio(Format(44100, 0x1234, 1), in.data(), in.size(), Format(44100, AUDIO_S16SYS, 2))
                  .empty());
}

// Zero crossings per second over [from, to) seconds.
double Pitch(const std::vector<std::int16_t>& s, int rate, double from, double to) {
  int crossings = 0;
  const auto a = static_cast<size_t>(from * rate), b = static_cast<size_t>(to * rate);
  // Starts one past `a` because each step looks back at the sample before it, and stops early if
  // the sound is shorter than the range.
  for (size_t i = a + 1; i < b && i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  // A wave crosses zero twice per cycle. Over 0.07 s, 440 Hz makes about 61 crossings, and 61 / 2
  // / 0.07 is roughly 436.
  return crossings / 2.0 / (to - from);
}

TEST(DefaultSound, IsAShortTwoToneDingWithoutClicks) {
  const int rate = 44100;
  const std::vector<std::int16_t> ding = forms::sdl::SynthesiseDing(rate);
  const double seconds = static_cast<double>(ding.size()) / rate;
  EXPECT_GT(seconds, 0.2);
  EXPECT_LT(seconds, 1.0);
  int peak = 0;
  for (std::int16_t v : ding) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 8000);
  // Starting or ending far from zero would be a sudden jump from or to silence, heard as a click.
  EXPECT_LT(std::abs(ding.front()), 200);
  EXPECT_LT(std::abs(ding.back()), 200);
  // One range near the start and one later, so each tone is measured by itself. A ding that ended
  // before 0.25 s would have a second pitch of 0 and fail the last check.
  const double first = Pitch(ding, rate, 0.01, 0.08), second = Pitch(ding, rate, 0.25, 0.4);
  EXPECT_GT(first, second * 1.15) << first << " Hz, then " << second << " Hz";
  EXPECT_GT(second, 200);
}

// A 16-bit mono PCM WAV file of `seconds` of a 440 Hz tone.
void WriteWav(const std::string& path, int rate, double seconds) {
  // The header written below is 44 bytes long. Its numbers go out in the machine's own byte order,
  // while WAV wants little-endian.
  const auto frames = static_cast<std::uint32_t>(rate * seconds);
  const std::uint32_t data_bytes = frames * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file, so it is 44 - 8 = 36 plus the data.
  u32(36 + data_bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  // Bytes per second, followed by bytes per frame and bits per sample. With one 16-bit channel a
  // frame is 2 bytes, so all three must change along with the sample format.
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(data_bytes);
  for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(
      std::lround(12000 * std::sin(6.283185307179586 * 440 * i / rate)))));
}

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this when its audio starts, so it has to be set before a player opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With no flags this starts no subsystem, which leaves starting audio to the player.
    ASSERT_EQ(SDL_Init(0), 0);
    // The process id keeps test runs going on at the same time from sharing a file.
    wav_ = (std::filesystem::temp_directory_path() / ("sdl_host_test_" + std::to_string(getpid()) + ".wav")).string();
    WriteWav(wav_, 22050, 3.0);
  }
  void TearDown() override {
    std::remove(wav_.c_str());
    // The players are local to the test bodies, so they are destroyed before SDL shuts down here.
    SDL_Quit();
  }
  // Bytes of `seconds` of sound in the device's format.
  static double BytesOf(double seconds, const SDL_AudioSpec& s) { return seconds * s.freq * FrameBytes(s); }

  std::string wav_;
};

// Three seconds of sound must not hold the program for three seconds.
TEST_F(SoundTest, PlayReturnsAtOnceAndANewSoundCutsTheOldOne) {
  forms::sdl::SoundPlayer player;
  auto start = std::chrono::steady_clock::now();
  player.Play(wav_);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  ASSERT_TRUE(player.has_device());
  const SDL_AudioSpec& s = player.device_spec();
  // One device buffer in bytes. The device may already have taken some sound by the time the queue
  // is read, so the lower limits allow for two buffers.
  const double buffer = s.samples * FrameBytes(s);
  EXPECT_GT(player.QueuedBytes(), BytesOf(3.0, s) - 2 * buffer);
  // The extra frame allows for rounding in the rate conversion.
  EXPECT_LE(player.QueuedBytes(), BytesOf(3.0, s) + FrameBytes(s));

  start = std::chrono::steady_clock::now();
  player.Play("");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  const std::vector<std::uint8_t> ding = forms::sdl::DefaultSound(s);
  EXPECT_GT(player.QueuedBytes(), ding.size() - 2 * buffer);
  // The queue may hold no more than the ding. Whatever was left of the three seconds would push it
  // over, so this shows that the old sound was dropped and not just followed by the new one.
  EXPECT_LE(player.QueuedBytes(), ding.size());
}

TEST_F(SoundTest, FileThatWillNotLoadPlaysTheDefaultSound) {
  const std::string not_wav = wav_ + ".txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before Play
  // opens the file.
  std::ofstream(not_wav) << "not a sound";
  // Two ways to fail: a path that doesn't exist, and a file that opens but isn't a WAV.
  for (const std::string& file : {std::string("/nonexistent/ding.wav"), not_wav}) {
    forms::sdl::SoundPlayer player;
    player.Play(file);
    ASSERT_TRUE(player.has_device());
    const std::vector<std::uint8_t> ding = forms::sdl::DefaultSound(player.device_spec());
    const double buffer = player.device_spec().samples * FrameBytes(player.device_spec());
    EXPECT_GT(player.QueuedBytes(), ding.size() - 2 * buffer) << file;
  }
  std::remove(not_wav.c_str());
}

TEST_F(SoundTest, NoAudioDeviceIsSilence) {
  // Replaces the dummy driver from SetUp. Both fixtures in this file set it again before their
  // next test, so the change doesn't carry over to them.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  forms::sdl::SoundPlayer player;
  // Play has no device to use and must simply return, leaving the queue at 0.
  player.Play(wav_);
  player.Play("");
  EXPECT_FALSE(player.has_device());
  EXPECT_EQ(player.QueuedBytes(), 0u);
}

// The same through the host the runtime holds.
TEST_F(HostTest, PlaySoundOnTheDummyDevice) {
  const auto start = std::chrono::steady_clock::now();
  host_->PlaySound("/nonexistent/ding.wav");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EXPECT_TRUE(host_->sound().has_device());
  // The path doesn't exist, so what is queued here must be the default sound.
  EXPECT_GT(host_->sound().QueuedBytes(), 0u);
  Collect(100);
}

}  // namespace
}  // namespace sdl_test
