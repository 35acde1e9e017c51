// The volume sliders' scale, shared by the options folder and the pause panel: a slider value v
// gives 2v/5 - 20 dB (0 dB at 50), and 0 means silence (-80 dB) with nothing in between.
#pragma once

namespace game::screens {

inline constexpr double SILENT_DB = -80.0;
inline constexpr double VOLUME_SLIDER_MIN = 0.0;
inline constexpr double VOLUME_SLIDER_MAX = 100.0;
inline constexpr double VOLUME_SLIDER_STEP = 1.0;

// Slider value to level in dB.
double lineal_value_slider(double v);
// Level in dB to slider value.
double lineal_inverse_slider_value(double d);

}  // namespace game::screens
