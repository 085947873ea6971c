/*
 * Plays one sound at a time through SDL's audio queue. The device is opened by the first Play, and
 * tried_ makes that the only attempt, so a failure leaves every later Play silent.
 */
#include "forms/hosts/sdl/sound_player.h"

#include <SDL.h>

#include "forms/hosts/sdl/sound_data.h"

namespace forms::sdl {

SoundPlayer::~SoundPlayer() {
  // The device has to go before the audio system it belongs to.
  if (device_) SDL_CloseAudioDevice(device_);
  if (audio_init_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A machine without sound stays silent: the audio system may start and still offer no device.
bool SoundPlayer::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audio_init_ = true;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  // The device may choose another format; spec_ receives it, and all sounds are converted to that.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (!device_) return false;
  ding_ = DefaultSound(spec_);
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SoundPlayer::Play(const std::string& file) {
  if (!Open()) return;
  std::vector<std::uint8_t> loaded;
  if (!file.empty()) loaded = LoadWav(file, spec_);
  const std::vector<std::uint8_t>& sound = loaded.empty() ? ding_ : loaded;
  // A new sound cuts off what is still queued.
  SDL_ClearQueuedAudio(device_);
  if (!sound.empty()) SDL_QueueAudio(device_, sound.data(), static_cast<Uint32>(sound.size()));
}

std::uint32_t SoundPlayer::QueuedBytes() const { return device_ ? SDL_GetQueuedAudioSize(device_) : 0; }

}  // namespace forms::sdl
