// A picture at another size, mirrored if asked: what a renderer draws once so that every frame
// after it copies pixels one to one instead of scaling them.
#pragma once

#include "engine/core/Image.hpp"

namespace engine {

// Scales `source` to width x height with a tent filter as wide as the scale needs (so a picture
// made smaller is averaged, not sampled), in premultiplied colour so that transparent edges keep
// their colour; then mirrors it left to right and/or top to bottom.
Image resampled(const Image& source, int width, int height, bool mirror_x = false, bool mirror_y = false);

}  // namespace engine
