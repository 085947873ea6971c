// Sounds on SDL's default audio device, opened on the first sound: one plays at a time.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace forms::sdl {

class SoundPlayer {
 public:
  SoundPlayer() = default;
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Returns once the sound is queued; "" or a file that will not load plays the default sound.
  void Play(const std::string& file);

  bool has_device() const { return device_ != 0; }
  const SDL_AudioSpec& device_spec() const { return spec_; }
  // Bytes still to play, in the device's format.
  std::uint32_t QueuedBytes() const;

 private:
  bool Open();

  bool tried_ = false;
  bool audio_init_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  std::vector<std::uint8_t> ding_;
};

}  // namespace forms::sdl
