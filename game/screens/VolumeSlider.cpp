/*
 * Converts slider values to decibels and back: 75 gives 10 dB, and 10 dB gives 75.
 */
#include "game/screens/VolumeSlider.hpp"

namespace game::screens {

double lineal_value_slider(double v) { return v == 0.0 ? SILENT_DB : 2.0 * v / 5.0 - 20.0; }

double lineal_inverse_slider_value(double d) { return d == SILENT_DB ? 0.0 : 5.0 * (d + 20.0) / 2.0; }

}  // namespace game::screens
