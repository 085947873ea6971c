// Deterministic randomness: every picture and sound comes out the same on every run.
#pragma once

#include <cstdint>

namespace paint {

std::uint32_t Hash(int x, int y, std::uint32_t seed);
float Hash01(int x, int y, std::uint32_t seed);

// Smooth value noise in 0..1 with features one unit apart.
float ValueNoise(float x, float y, std::uint32_t seed);
// Octaves of value noise at doubling frequency and halving weight, still in 0..1.
float Fbm(float x, float y, int octaves, std::uint32_t seed);
// Ridged variant: thin bright lines where the noise crosses its middle, for veins and cracks.
float Ridged(float x, float y, int octaves, std::uint32_t seed);

struct Cell {
  float distance;    // to the nearest feature point
  float edge;        // second nearest minus nearest: small along cell borders
  std::uint32_t id;  // stable identity of the nearest cell
};
Cell Worley(float x, float y, std::uint32_t seed);

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next();
  float Unit();  // 0 <= v < 1
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hi);  // lo..hi inclusive

 private:
  std::uint64_t state_;
};

}  // namespace paint
