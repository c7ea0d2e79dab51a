#pragma once

#include <vector>

// What the synthesised sounds and music share.
namespace Synth {

// Samples a second of every sound and loop the game makes.
inline constexpr int kRate = 22050;

// Scaled so that the loudest sample is `peak`; with `fadeOut` the last 10 ms fall to silence,
// so that a sound cut short by its end does not click.
std::vector<float> AtPeak(std::vector<float> samples, float peak, bool fadeOut = true);

}  // namespace Synth
