/*
 * Produces repeatable noise from coordinates and a seed, and a random sequence from a seed alone.
 * Hash scrambles the integer lattice points; ValueNoise blends its values, Fbm layers that noise
 * and Ridged reshapes the layers, while Worley uses the hash to scatter points. Rng keeps its own
 * state and is independent of these functions.
 */
#include "tools/paint/noise.h"

#include <cmath>

namespace paint {

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Keeping 24 bits lets a float hold the value exactly, so the result never rounds up to 1.
float Hash01(int x, int y, std::uint32_t seed) { return (Hash(x, y, seed) >> 8) * (1.0f / 16777216.0f); }

float ValueNoise(float x, float y, std::uint32_t seed) {
  // floor rather than a plain cast keeps cells even below zero: -0.3 lies in cell -1 at position
  // 0.7.
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
  tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
  ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

float Fbm(float x, float y, int octaves, std::uint32_t seed) {
  float sum = 0, weight = 0.5f, total = 0;
  for (int i = 0; i < octaves; ++i) {
    // A rotation per octave keeps the grid from lining up into visible rows.
    sum += weight * ValueNoise(x, y, seed + 977u * i);
    total += weight;
    // The matrix turns and doubles at once, as the length of (1.6, 1.2) is 2.
    const float nx = 1.6f * x - 1.2f * y, ny = 1.2f * x + 1.6f * y;
    x = nx + 17.3f;
    y = ny + 5.1f;
    weight *= 0.5f;
  }
  // Dividing by the summed weights, 0.875 for three octaves, restores the full range. octaves must
  // be at least 1.
  return sum / total;
}

float Ridged(float x, float y, int octaves, std::uint32_t seed) {
  const float n = Fbm(x, y, octaves, seed);
  // Noise of 0.5 gives 1, while 0.6 gives 0.8, which the fourth power cuts to about 0.41.
  const float r = 1 - std::fabs(n - 0.5f) * 2;
  return r * r * r * r;
}

Cell Worley(float x, float y, std::uint32_t seed) {
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  float best = 1e9f, second = 1e9f;
  std::uint32_t id = 0;
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const float px = cx + i + Hash01(cx + i, cy + j, seed);
      const float py = cy + j + Hash01(cx + i, cy + j, seed + 1);
      const float d = std::hypot(px - x, py - y);
      if (d < best) {
        // The old best must move down to second before it is overwritten.
        second = best;
        best = d;
        id = Hash(cx + i, cy + j, seed + 2);
      } else if (d < second) {
        second = d;
      }
    }
  return {best, second - best, id};
}

std::uint32_t Rng::Next() {
  // splitmix64: tiny, and its output is the same with every compiler.
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Rng::Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }

// hi must not be below lo. Int(1, 6) adds a remainder of 0 to 5 to 1.
int Rng::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }

}  // namespace paint
