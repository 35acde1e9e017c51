/*
 * Turns SDL events, one at a time, into engine input events appended to the caller's list; one SDL
 * event yields at most two. Mouse and finger events both update the shared pointer position, and
 * the wheel, which brings no position here, borrows it. A finger is followed from its press to its
 * release by its id, and others are ignored meanwhile. Keys and text pass through without touching
 * the pointer.
 */
#include "engine/platform/sdl/SdlEvents.hpp"

#include "engine/core/SceneTree.hpp"

namespace engine {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3; ours are left 1, right 2, middle 3, so the
// two buttons a player uses come first.
MouseButton button_of(Uint8 sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        // Side buttons end up here, and convert() drops them.
        default:
            return MouseButton::None;
    }
}

// With a 1920x1080 view, a touch at (0.25, 0.5) becomes (480, 540).
Vec2 finger_view(const SDL_TouchFingerEvent& f) {
    // Finger coordinates are fractions of the view once the renderer has mapped them.
    return {f.x * VIEW_WIDTH, f.y * VIEW_HEIGHT};
}

}  // namespace

std::string key_name(SDL_Keycode key) {
    // SDL's letter, digit and F1 to F12 codes each run in sequence, so the offset gives the name:
    // SDLK_c is 2 past SDLK_a and becomes "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
        case SDLK_RETURN:
            return "Enter";
        case SDLK_RETURN2:
            return "Enter";
        case SDLK_KP_ENTER:
            return "KeypadEnter";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_DELETE:
            return "Delete";
        case SDLK_TAB:
            return "Tab";
        case SDLK_SPACE:
            return "Space";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_HOME:
            return "Home";
        case SDLK_END:
            return "End";
        default:
            // SDL returns an empty string, not null, for a key it has no name for.
            return SDL_GetKeyName(key);
    }
}

void SdlEventConverter::move_to(Vec2 p, std::vector<InputEvent>& out) {
    // The difference must be taken before pointer_ changes, or it would be zero. Going from (100,
    // 50) to (130, 40) reports (30, -10).
    out.push_back(InputEvent::motion(p, p - pointer_));
    pointer_ = p;
}

// Only appends to out, so one list can gather several events. A false return adds nothing to it.
bool SdlEventConverter::convert(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            return e.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_MOUSEMOTION:
            move_to({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)}, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const MouseButton b = button_of(e.button.button);
            if (b == MouseButton::None) break;
            // No motion event is sent here; the button event carries the position, and the next
            // motion is measured from it.
            pointer_ = {static_cast<double>(e.button.x), static_cast<double>(e.button.y)};
            out.push_back(InputEvent::button_event(pointer_, e.type == SDL_MOUSEBUTTONDOWN, b));
            break;
        }
        case SDL_MOUSEWHEEL: {
            int y = e.wheel.y;
            // Flipped (natural) scrolling reports the opposite sign, so it is turned back before
            // choosing up or down.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            if (y == 0) break;
            const MouseButton b = y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
            // The wheel acts as a button pressed and released at once, so it never stays held. One
            // event makes one click however large y is; purely sideways scrolling has y 0 and was
            // dropped above.
            out.push_back(InputEvent::button_event(pointer_, true, b));
            out.push_back(InputEvent::button_event(pointer_, false, b));
            break;
        }
        case SDL_FINGERDOWN:
            if (finger_down_) break;  // only the first finger points
            finger_down_ = true;
            finger_ = e.tfinger.fingerId;
            // The motion goes first, so the pointer has already arrived when the press comes.
            move_to(finger_view(e.tfinger), out);
            out.push_back(InputEvent::button_event(pointer_, true, MouseButton::Left));
            break;
        case SDL_FINGERMOTION:
            // finger_ keeps its old id after a release, so finger_down_ must be checked too.
            if (finger_down_ && e.tfinger.fingerId == finger_) move_to(finger_view(e.tfinger), out);
            break;
        case SDL_FINGERUP:
            // Lifting another finger must not release the button. If the followed finger lifts
            // first, one still touching stays ignored until it is put down again.
            if (!finger_down_ || e.tfinger.fingerId != finger_) break;
            finger_down_ = false;
            pointer_ = finger_view(e.tfinger);
            out.push_back(InputEvent::button_event(pointer_, false, MouseButton::Left));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Held keys repeat only for Backspace: a held Enter must submit an answer once.
            if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
            out.push_back(InputEvent::key_event(key_name(e.key.keysym.sym), e.type == SDL_KEYDOWN));
            break;
        case SDL_TEXTINPUT:
            // Typed text comes apart from key events: with text input on, pressing a letter gives
            // both, so a text field should take its characters from here.
            out.push_back(InputEvent::text_event(e.text.text));
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
