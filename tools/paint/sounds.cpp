/*
 * Synthesises the launcher's sounds one sample at a time. Each generator sums its layers into v,
 * stores the result, and ends with Finish, which sets the peak and fades the tail; the two longer
 * sounds pass through Reverb first, because the room changes the peak. Filters and phase
 * accumulators carry state from one sample to the next, so the loops must run in order and each
 * voice needs its own instance. The noise comes from generators with fixed seeds.
 */
#include "tools/paint/sounds.h"

#include <algorithm>
#include <cmath>

#include "tools/paint/noise.h"

namespace paint {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDt = 1.0f / kSampleRate;

std::vector<float> Silence(float seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

float White(Rng& rng) { return rng.Unit() * 2 - 1; }

// RBJ biquad; one instance per voice.
class Biquad {
 public:
  static Biquad LowPass(float freq, float q) { return Make(freq, q, 0); }
  static Biquad BandPass(float freq, float q) { return Make(freq, q, 1); }
  static Biquad HighPass(float freq, float q) { return Make(freq, q, 2); }
  float operator()(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value has to move along before the newer one overwrites it.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }
  // Swaps the coefficients but keeps the last two inputs and outputs, so a filter can sweep on
  // every sample without restarting from silence.
  void Tune(float freq, float q, int kind) { *this = Make(freq, q, kind, x1_, x2_, y1_, y2_); }

 private:
  static Biquad Make(float freq, float q, int kind, float x1 = 0, float x2 = 0, float y1 = 0, float y2 = 0) {
    // Capped at 0.45 of the sample rate, 9922.5 Hz here, which keeps w below pi, where the sine in
    // alpha would reach zero.
    const float w = 2 * kPi * std::min(freq, kSampleRate * 0.45f) / kSampleRate;
    const float alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad f;
    if (kind == 0) f.b0_ = (1 - c) / 2, f.b1_ = 1 - c, f.b2_ = (1 - c) / 2;
    if (kind == 1) f.b0_ = alpha, f.b1_ = 0, f.b2_ = -alpha;
    if (kind == 2) f.b0_ = (1 + c) / 2, f.b1_ = -(1 + c), f.b2_ = (1 + c) / 2;
    // Dividing everything by a0 lets the per-sample formula leave it out.
    f.b0_ /= a0, f.b1_ /= a0, f.b2_ /= a0;
    f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
    f.x1_ = x1, f.x2_ = x2, f.y1_ = y1, f.y2_ = y2;
    return f;
  }
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A small Schroeder room: four combs into two all-passes, mixed under the dry sound.
void Reverb(std::vector<float>& s, float mix, float decay) {
  const int combs[] = {1116, 1188, 1277, 1356}, passes[] = {225, 556};
  std::vector<float> wet(s.size(), 0.0f);
  for (int len : combs) {
    // The delays are written for 44100 Hz and scaled to the real rate: 1116 becomes 558 samples.
    const int d = len * kSampleRate / 44100;
    std::vector<float> buf(d, 0.0f);
    float damp = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      // The slot is read before it is overwritten, so the ring buffer delays by exactly d samples.
      const float out = buf[i % d];
      // Smoothing inside the feedback loop makes high frequencies die sooner than low ones. The
      // smoother passes steady levels unchanged, so decay must stay below 1 for the echoes to
      // fade.
      damp = out * 0.7f + damp * 0.3f;
      buf[i % d] = s[i] + damp * decay;
      wet[i] += out * 0.25f;
    }
  }
  for (int len : passes) {
    const int d = len * kSampleRate / 44100;
    std::vector<float> buf(d, 0.0f);
    // Works on wet in place, so the second pass receives the first one's output.
    for (size_t i = 0; i < wet.size(); ++i) {
      const float b = buf[i % d], in = wet[i];
      buf[i % d] = in + b * 0.5f;
      wet[i] = b - in * 0.5f;
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] = s[i] * (1 - mix) + wet[i] * mix;
}

// Peak to `level`, then a short fade so the file never ends on a step.
void Finish(std::vector<float>& s, float level, float fade_seconds) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // A silent buffer is left alone, since its peak of 0 cannot be divided by.
  if (peak > 0)
    for (float& v : s) v *= level / peak;
  const size_t fade = std::min(s.size(), static_cast<size_t>(fade_seconds * kSampleRate));
  // Counts back from the end: i = 0 is the last sample and becomes exactly 0.
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<float>(i) / fade;
  // Starts the sound from zero as well; the buffer must not be empty.
  s.front() = 0;
}

float Env(float t, float attack, float decay) {
  // Returning 0 before the start lets callers delay a layer by shifting t. With attack 0.01 and
  // decay 0.5, the value at t = 0.01 is about 0.62.
  if (t < 0) return 0;
  return (1 - std::exp(-t / attack)) * std::exp(-t / decay);
}

}  // namespace

std::vector<float> StudioSting() {
  std::vector<float> s = Silence(3.0f);
  Rng rng(301);
  const float hit = 0.42f;
  Biquad swell = Biquad::BandPass(400, 0.8f), rumble = Biquad::LowPass(180, 0.7f);
  Biquad pad_a = Biquad::LowPass(700, 0.9f), pad_b = Biquad::LowPass(700, 0.9f);
  float boom_phase = 0, pa = 0, pb = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = i * kDt, th = t - hit;
    float v = 0;
    // A breath drawn in backwards, rising into the hit.
    if (t < hit) {
      // Sweeps the band from 300 up to 2700 Hz. Halfway to the hit, the cubed ramp below is still
      // only an eighth.
      swell.Tune(300 + 2400 * (t / hit), 1.2f, 1);
      v += 0.5f * swell(White(rng)) * std::pow(t / hit, 3.0f);
    }
    if (th >= 0) {
      // The drop: a low drum whose pitch sags as it dies.
      boom_phase += 2 * kPi * (38 + 34 * std::exp(-th / 0.18f)) * kDt;
      v += 0.9f * std::tanh(1.8f * std::sin(boom_phase)) * Env(th, 0.004f, 0.9f);
      v += 0.25f * rumble(White(rng)) * Env(th, 0.01f, 0.5f);
      // A cracked bell: inharmonic partials, each beating against a slightly mistuned twin.
      const float ratios[] = {1, 2.32f, 4.25f, 6.63f, 9.38f};
      const float amps[] = {0.5f, 0.32f, 0.2f, 0.12f, 0.08f};
      const float decays[] = {2.2f, 1.6f, 1.0f, 0.6f, 0.35f};
      for (int p = 0; p < 5; ++p) {
        const float f = 98 * ratios[p];
        // The twins sit 0.9 to 4.9 Hz above their partials, so higher partials beat faster.
        v += amps[p] * 0.5f * (std::sin(2 * kPi * f * th) + std::sin(2 * kPi * (f + 0.9f + p) * th)) *
             Env(th, 0.002f, decays[p]);
      }
      // Under it all, a minor second that will not resolve.
      pa += 2 * kPi * 55 * kDt, pb += 2 * kPi * 58.27f * kDt;
      const float saw_a = std::fmod(pa / (2 * kPi), 1.0f) * 2 - 1, saw_b = std::fmod(pb / (2 * kPi), 1.0f) * 2 - 1;
      const float pad = pad_a(saw_a) + pad_b(saw_b);
      // The pad rises for 0.6 s, holds until 1.2 s after the hit, then dies away.
      v += 0.16f * pad * std::min(1.0f, th / 0.6f) * std::exp(-std::max(0.0f, th - 1.2f) / 0.6f);
    }
    s[i] = v;
  }
  Reverb(s, 0.35f, 0.82f);
  Finish(s, 0.89f, 0.35f);
  return s;
}

std::vector<float> ViolentHit() {
  std::vector<float> s = Silence(2.0f);
  Rng rng(302);
  Biquad crash = Biquad::LowPass(9000, 0.7f), screech_a = Biquad::BandPass(1500, 6), screech_b = Biquad::BandPass(2300, 8);
  Biquad body = Biquad::LowPass(300, 0.9f);
  // Each blow keeps its own phase, so the first can ring on under the second.
  float thump[2] = {0, 0}, fm = 0, sq1 = 0, sq2 = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = i * kDt;
    float v = 0;
    // Two blows, the second one harder: a slam and then the crunch.
    const float blows[] = {0.0f, 0.16f};
    for (int b = 0; b < 2; ++b) {
      const float th = t - blows[b];
      if (th < 0) continue;
      thump[b] += 2 * kPi * (34 + 110 * std::exp(-th / 0.05f)) * kDt;
      v += (b ? 1.1f : 0.65f) * std::sin(thump[b]) * Env(th, 0.0015f, 0.32f);
    }
    // The second blow's clock; 0.16 must match blows[1], or the debris and the scream would part
    // from the slam.
    const float th = t - 0.16f;
    if (th >= 0) {
      // Breaking: noise whose brightness falls away like debris settling.
      crash.Tune(600 + 8000 * std::exp(-th / 0.25f), 0.8f, 0);
      v += 0.9f * crash(White(rng)) * Env(th, 0.002f, 0.38f);
      v += 0.6f * body(White(rng)) * Env(th, 0.003f, 0.2f);
      // A scream of metal on metal, wobbling in pitch.
      fm += 2 * kPi * 5.5f * kDt;
      // One wobble scales both squares, so the interval between them stays fixed.
      const float wob = 1 + 0.04f * std::sin(fm) + 0.02f * std::sin(fm * 2.7f);
      sq1 += 2 * kPi * 1480 * wob * kDt, sq2 += 2 * kPi * 2217 * wob * kDt;
      const float squares = (std::sin(sq1) > 0 ? 1.0f : -1.0f) + 0.7f * (std::sin(sq2) > 0 ? 1.0f : -1.0f);
      v += 0.5f * (screech_a(squares) + screech_b(squares)) * Env(th - 0.04f, 0.05f, 0.45f);
    }
    // Bends the summed layers into -1..1, so overlapping blows saturate instead of growing without
    // limit.
    s[i] = std::tanh(2.2f * v);
  }
  Reverb(s, 0.28f, 0.78f);
  Finish(s, 0.92f, 0.3f);
  return s;
}

std::vector<float> Click() {
  std::vector<float> s = Silence(0.08f);
  Rng rng(303);
  Biquad tick = Biquad::HighPass(2500, 0.7f);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = i * kDt;
    // A bone-dry latch: a sharp tick, a short metal ring and a dull knock under it.
    float v = 0.8f * tick(White(rng)) * std::exp(-t / 0.0015f);
    v += 0.5f * std::sin(2 * kPi * 1850 * t) * Env(t, 0.0003f, 0.008f);
    v += 0.25f * std::sin(2 * kPi * 3150 * t) * Env(t, 0.0003f, 0.004f);
    v += 0.45f * std::sin(2 * kPi * 190 * t) * Env(t, 0.001f, 0.015f);
    s[i] = v;
  }
  // No reverb here, so the click stays dry; the fade takes up the last quarter of its 0.08 s.
  Finish(s, 0.8f, 0.02f);
  return s;
}

}  // namespace paint
