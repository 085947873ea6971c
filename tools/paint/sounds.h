// The launcher's three sounds, synthesised as mono samples in -1..1 at kSampleRate.
#pragma once

#include <string>
#include <vector>

namespace paint {

constexpr int kSampleRate = 22050;

std::vector<float> StudioSting();  // about 3 s: plays on under the title splash
std::vector<float> ViolentHit();   // about 2 s: the menu's opening
std::vector<float> Click();        // under 0.1 s: every button

// 16-bit PCM, mono, kSampleRate.
void WriteWav(const std::vector<float>& samples, const std::string& path);

}  // namespace paint
