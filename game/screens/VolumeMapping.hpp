// The volume sliders' mapping between slider value and decibels (options folder and pause panel).
#pragma once

namespace game {

// v = 0 is silence (-80 dB); any other value gives 2v/5 - 20 dB (50 is 0 dB).
inline double _lineal_value_slider(double v) { return v == 0.0 ? -80.0 : 2.0 * v / 5.0 - 20.0; }
// -80 dB gives 0; any other level gives 5(d + 20)/2.
inline double _lineal_inverse_slider_value(double d) { return d == -80.0 ? 0.0 : 5.0 * (d + 20.0) / 2.0; }

}  // namespace game
