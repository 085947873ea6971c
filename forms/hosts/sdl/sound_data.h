// Sounds as the audio device takes them: WAV files converted whole, and the default sound.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <string>
#include <vector>

namespace forms::sdl {

// `data` in `from`'s format converted to `to`'s; empty when SDL has no conversion for it.
// SDL_AudioCVT, unlike an audio stream, keeps the sound's last milliseconds when resampling.
std::vector<std::uint8_t> ConvertAudio(const SDL_AudioSpec& from, const std::uint8_t* data, std::size_t size,
                                       const SDL_AudioSpec& to);

// A WAV file in `to`'s format; empty when it cannot be read or converted.
std::vector<std::uint8_t> LoadWav(const std::string& file, const SDL_AudioSpec& to);

// The default sound, a short two-tone ding: signed 16-bit mono samples at `rate`.
std::vector<std::int16_t> SynthesiseDing(int rate);

// The ding in `to`'s format.
std::vector<std::uint8_t> DefaultSound(const SDL_AudioSpec& to);

}  // namespace forms::sdl
