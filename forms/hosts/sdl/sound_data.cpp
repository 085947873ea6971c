/*
 * Makes sound bytes ready to queue on a device. Both sources, a WAV file and a computed ding, go
 * through ConvertAudio to reach the device's format. Failure is reported as an empty vector, which
 * SoundPlayer::Play answers by using the ding.
 */
#include "forms/hosts/sdl/sound_data.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace forms::sdl {

namespace {

// Bytes for one sample on every channel: 16-bit stereo takes 16 / 8 * 2 = 4.
int FrameBytes(const SDL_AudioSpec& s) { return SDL_AUDIO_BITSIZE(s.format) / 8 * s.channels; }

}  // namespace

std::vector<std::uint8_t> ConvertAudio(const SDL_AudioSpec& from, const std::uint8_t* data, std::size_t size,
                                       const SDL_AudioSpec& to) {
  const int frame = FrameBytes(from);
  if (frame <= 0) return {};
  // Drops a partial frame at the end: 103 bytes of 4-byte frames become 100.
  size -= size % frame;
  // The upper limit also keeps the cast to cvt.len within int.
  if (size == 0 || size > static_cast<std::size_t>(INT32_MAX / 8)) return {};
  SDL_AudioCVT cvt;
  const int needed = SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, to.format, to.channels, to.freq);
  if (needed < 0) return {};
  // SDL returns 0 when the formats already match, so a plain copy will do.
  if (needed == 0) return {data, data + size};
  // SDL converts in place, and the data may grow on the way by up to len_mult times.
  std::vector<std::uint8_t> buffer(size * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, size);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(size);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  // len_cvt is the length of the result, often less than the room it needed.
  buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
  return buffer;
}

std::vector<std::uint8_t> LoadWav(const std::string& file, const SDL_AudioSpec& to) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &data, &size)) return {};
  std::vector<std::uint8_t> out = ConvertAudio(spec, data, size, to);
  // The samples are SDL's; out holds its own copy by now.
  SDL_FreeWAV(data);
  return out;
}

// A struck bell: a high partial that dies fast, then a lower one that rings on.
std::vector<std::int16_t> SynthesiseDing(int rate) {
  struct Tone {
    double start;  // seconds
    double hz;
    double decay;  // seconds to fall to 1/e
    double level;
  };
  static constexpr Tone kTones[] = {{0.0, 1318.5, 0.07, 0.45}, {0.11, 987.8, 0.16, 0.5}};
  constexpr double kLength = 0.6, kAttack = 0.004, kRelease = 0.03;
  constexpr double kTwoPi = 6.283185307179586;
  // At 44100 Hz this is 26460 samples.
  const int count = static_cast<int>(kLength * rate);
  std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    // The tones overlap: from 0.11 s the second is added to what is left of the first.
    for (const Tone& tone : kTones) {
      const double u = t - tone.start;
      if (u < 0) continue;
      const double attack = std::min(1.0, u / kAttack);  // no click at the onset
      v += tone.level * attack * std::exp(-u / tone.decay) * std::sin(kTwoPi * tone.hz * u);
    }
    // Fades over the last 0.03 s: at 0.585 s the factor is 0.015 / 0.03 = 0.5.
    v *= std::min(1.0, (kLength - t) / kRelease);  // nor at the end
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
  }
  return samples;
}

std::vector<std::uint8_t> DefaultSound(const SDL_AudioSpec& to) {
  SDL_AudioSpec mono{};
  // A rate of 0 would leave no samples to make, so 44100 stands in.
  mono.freq = to.freq > 0 ? to.freq : 44100;
  mono.format = AUDIO_S16SYS;
  mono.channels = 1;
  const std::vector<std::int16_t> ding = SynthesiseDing(mono.freq);
  return ConvertAudio(mono, reinterpret_cast<const std::uint8_t*>(ding.data()), ding.size() * sizeof(std::int16_t),
                      to);
}

}  // namespace forms::sdl
