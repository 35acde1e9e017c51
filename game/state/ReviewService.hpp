// The in-app review service of a phone. On the desktop there is none; tests register a fake.
#pragma once

#include <string>

#include "engine/core/Signal.hpp"

namespace game {

class ReviewService {
public:
    virtual ~ReviewService() = default;
    // Asks the platform to show its review dialogue (it decides whether one really appears).
    virtual void show() = 0;
    engine::Signal<> completed;
    engine::Signal<const std::string&> error;
};

}  // namespace game
