/*
 * Paints the cellar wall in two passes. The first finds the block under each pixel and records a
 * height and a block number; the second colours and lights the stone. They cannot be merged,
 * because Lambert reads the heights of neighbouring pixels. CandleLight is shared with the skull,
 * so both fade alike with distance from the flame.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/paint/backdrop.h"
#include "tools/paint/noise.h"

namespace paint::backdrop {

namespace {

// Ashlar in running bond: uneven courses, blocks of uneven length.
struct Courses {
  std::vector<float> tops;                    // course k spans tops[k]..tops[k+1]
  std::vector<std::vector<float>> joints;     // block joints along each course
};

Courses Lay() {
  Courses w;
  Rng rng(101);
  // Starts above the picture and runs on past the bottom, so the rows at both ends still lie
  // between two tops.
  for (float y = -6; y < kHeight + 40; y += rng.Range(30, 38)) w.tops.push_back(y);
  for (size_t k = 0; k < w.tops.size(); ++k) {
    std::vector<float> j;
    for (float x = -rng.Range(0, 70); x < kWidth + 100; x += rng.Range(52, 96)) j.push_back(x);
    w.joints.push_back(std::move(j));
  }
  return w;
}

}  // namespace

void PaintStoneWall(Canvas& c) {
  const Courses w = Lay();
  Mask height(c.bounds());
  std::vector<std::uint32_t> block_id(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Chipped arrises: the joint lines wander a little.
      const float wx = x + 2.5f * (Fbm(x / 9.0f, y / 9.0f, 3, 102) - 0.5f);
      const float wy = y + 2.5f * (Fbm(x / 9.0f, y / 9.0f, 3, 103) - 0.5f);
      // Finds the last top at or above wy. With tops at -6, 28 and 62, wy = 30 gives k = 1.
      size_t k = std::upper_bound(w.tops.begin(), w.tops.end(), wy) - w.tops.begin() - 1;
      // Keeps k + 1 a valid index; the clamp on b does the same for the joints.
      k = std::min(k, w.tops.size() - 2);
      const std::vector<float>& j = w.joints[k];
      size_t b = std::upper_bound(j.begin(), j.end(), wx) - j.begin() - 1;
      b = std::min(b, j.size() - 2);
      // Distance to the nearest of the block's four joints, which the height below turns into a
      // rounded edge.
      const float e = std::min({wy - w.tops[k], w.tops[k + 1] - wy, wx - j[b], j[b + 1] - wx});
      const float pits = Fbm(x / 3.0f, y / 3.0f, 3, 104);
      height.ref(x, y) = SmoothStep(0.8f, 6.0f, e) * (0.85f + 0.25f * pits);
      // Numbers stay distinct as long as a course has no more than 131 blocks, so each block keeps
      // a single tone and tint.
      block_id[static_cast<size_t>(y) * kWidth + x] = static_cast<std::uint32_t>(k * 131 + b);
    }
  c.ForEach([&](int x, int y, Color& p) {
    const std::uint32_t id = block_id[static_cast<size_t>(y) * kWidth + x];
    const float tone = 0.72f + 0.4f * Hash01(static_cast<int>(id), 7, 105);
    const float tint = Hash01(static_cast<int>(id), 8, 106);
    Color stone = Mix(Rgb(78, 80, 86), Rgb(84, 78, 70), tint) * tone;
    stone = stone * (0.75f + 0.45f * Fbm(x / 14.0f, y / 14.0f, 4, 107));
    // Damp running down from the joints, and hairline cracks.
    const float damp = SmoothStep(0.55f, 0.8f, Fbm(x / 5.0f, y / 70.0f, 3, 108));
    stone = stone * (1 - 0.35f * damp);
    stone = stone * (1 - 0.5f * Ridged(x / 60.0f, y / 60.0f, 4, 109) * SmoothStep(0.5f, 0.7f, Fbm(x / 90.0f, y / 90.0f, 2, 110)));
    const float face = height.at(x, y);
    const float lit = Lambert(height, x, y, 5, -0.5f, -0.8f, 0.8f);
    const Color mortar = Rgb(30, 29, 27) * (0.8f + 0.4f * Fbm(x / 2.0f, y / 2.0f, 2, 111));
    p = Mix(mortar, stone * (0.35f + 0.9f * lit), SmoothStep(0.05f, 0.4f, face));
    // A cold cellar, warmed only near the candle, darkest in the corners.
    const float warm = CandleLight(x + 0.5f, y + 0.5f);
    const float dx = (x - 320) / 400.0f, dy = (y - 240) / 300.0f;
    const float corner = 1 - 0.45f * SmoothStep(0.4f, 1.3f, std::sqrt(dx * dx + dy * dy));
    p = p * (Color{0.46f, 0.48f, 0.55f} * corner + Color{1.15f, 0.78f, 0.45f} * (1.3f * warm));
  });
}

float CandleLight(float x, float y) {
  const float d = std::hypot(x - kFlame.x, (y - kFlame.y) * 1.1f);
  // Full at the flame, a half at distance 150 and a fifth at 300.
  return 1 / (1 + std::pow(d / 150.0f, 2.0f));
}

}  // namespace paint::backdrop
