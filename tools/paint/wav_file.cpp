/*
 * Writes float samples as a mono 16-bit PCM WAV file: a 44-byte header put out field by field,
 * then the samples.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "tools/paint/canvas.h"
#include "tools/paint/sounds.h"

namespace paint {

namespace {

// Lowest byte first whatever the host's byte order, as RIFF wants: Put(f, 0x1234, 2) writes 34,
// then 12.
void Put(std::ofstream& f, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::vector<float>& samples, const std::string& path) {
  std::ofstream f(path, std::ios::binary);
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
  Put(f, 36 + data, 4);
  f.write("WAVEfmt ", 8);
  Put(f, 16, 4);
  Put(f, 1, 2);  // PCM
  Put(f, 1, 2);  // mono
  Put(f, kSampleRate, 4);
  Put(f, kSampleRate * 2, 4);
  Put(f, 2, 2);
  Put(f, 16, 2);
  f.write("data", 4);
  Put(f, data, 4);
  for (float s : samples) {
    // Clamping first keeps the value inside int16: 1.5 gives 32767, and -1.0 gives -32767.
    const long v = std::lround(std::max(-1.0f, std::min(1.0f, s)) * 32767.0f);
    Put(f, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
  }
  if (!f) throw std::runtime_error("cannot write " + path);
}

}  // namespace paint
