/*
 * Turns pointer and text events into state and signals for a button, a slider and a text field,
 * and draws each as a list of DrawItems. The button clicks on a press and release pair, the slider
 * maps the pointer's x to a stepped value for as long as a drag lasts, and the text field edits
 * its text only from events given to focused_input. Setters compare with the old state first, so
 * signals report real changes.
 */
#include "engine/nodes/Button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Utf8.hpp"

namespace engine {

void Button::set_pressed(bool on, bool emit) {
    // Setting the same state emits nothing, so a `toggled` handler may set it again without
    // looping.
    if (button_pressed == on) return;
    button_pressed = on;
    if (emit) toggled.emit(on);
}

Vec2 Button::effective_size() const {
    // One positive dimension is enough to keep `size` as it is: {100, 0} stays {100, 0} and does
    // not take the picture's height.
    if (size.x > 0 || size.y > 0 || texture_normal.empty() || !tree()) return size;
    return tree()->textures().size_of(texture_normal);
}

bool Button::has_point(Vec2 local) const {
    const Vec2 s = effective_size();
    return Rect{0, 0, s.x, s.y}.contains(local);
}

void Button::press() {
    if (disabled) return;
    // The toggle comes first, so handlers of `pressed` already see the new button_pressed.
    if (toggle_mode) set_pressed(!button_pressed);
    pressed.emit();
}

void Button::gui_input(const InputEvent& event, Vec2 local) {
    if (event.type != InputEvent::Type::PointerButton || event.button != MouseButton::Left || disabled)
        return;
    auto alive = alive_token();
    if (event.pressed) {
        held_ = true;
        button_down.emit();
        return;
    }
    // A release counts only after a press that began here; pointer_cancelled clears held_, which
    // drops the click.
    if (!held_) return;
    held_ = false;
    button_up.emit();
    // A button_up handler may have destroyed or disabled the button, so both are checked before
    // any further use of it.
    if (alive.expired() || disabled) return;
    if (has_point(local)) press();
}

std::string Button::current_texture() const {
    if (disabled && !texture_disabled.empty()) return texture_disabled;
    // The checked picture wins over the pressed one while the toggle is on. With neither set, a
    // held button falls through to its hover or normal picture.
    if ((held_ || (toggle_mode && button_pressed))) {
        if (toggle_mode && button_pressed && !texture_checked.empty()) return texture_checked;
        if (!texture_pressed.empty()) return texture_pressed;
    }
    if (is_hovered() && !texture_hover.empty() && !disabled) return texture_hover;
    return texture_normal;
}

void Button::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    const Vec2 s = effective_size();
    const std::string tex = current_texture();
    if (!tex.empty()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Texture;
        item.texture = tex;
        item.size = tree() ? tree()->textures().size_of(tex) : s;
        // Stretches the picture to the button: a 64x32 picture on a 128x32 button gets k = {2, 1}.
        // A picture without size keeps a factor of 1, which avoids dividing by zero.
        const Vec2 k = {item.size.x > 0 ? s.x / item.size.x : 1, item.size.y > 0 ? s.y / item.size.y : 1};
        item.transform = to_view * Transform2D{k.x, 0, 0, k.y, 0, 0};
        item.color = modulate;
        out.push_back(std::move(item));
    } else if (fill.a > 0) {
        DrawItem item;
        item.kind = DrawItem::Kind::Rect;
        item.size = s;
        item.transform = to_view;
        Color c = fill;
        if (held_)
            c = {c.r * 0.8, c.g * 0.8, c.b * 0.8, c.a};
        else if (is_hovered() && !disabled)
            c = {std::min(1.0, c.r * 1.15), std::min(1.0, c.g * 1.15), std::min(1.0, c.b * 1.15), c.a};
        item.color = c * modulate;
        out.push_back(std::move(item));
    }
    if (!text.empty()) {
        DrawItem item;
        item.kind = DrawItem::Kind::Text;
        item.text = text;
        item.style = text_style;
        item.style.box_width = s.x;
        item.style.box_height = s.y;
        item.transform = to_view;
        item.color = disabled ? Color{modulate.r, modulate.g, modulate.b, modulate.a * 0.5} : modulate;
        out.push_back(std::move(item));
    }
}

void Slider::set_value(double v, bool emit) {
    // Steps are counted from min_value, not from zero: with min 5 and step 10, 22 is 1.7 steps,
    // rounds to 2 and becomes 25.
    if (step > 0) v = min_value + std::round((v - min_value) / step) * step;
    // Clamped after rounding, since rounding can overshoot: in 0 to 10 with step 4, 10 rounds to
    // 12 and comes back to 10. The bounds are put in order because std::clamp needs low <= high,
    // so a reversed range works too.
    v = std::clamp(v, std::min(min_value, max_value), std::max(min_value, max_value));
    if (v == value_) return;
    value_ = v;
    if (emit) value_changed.emit(value_);
}

double Slider::value_from_x(double x) const {
    const double t = size.x > 0 ? std::clamp(x / size.x, 0.0, 1.0) : 0.0;
    return min_value + t * (max_value - min_value);
}

void Slider::gui_input(const InputEvent& event, Vec2 local) {
    if (!editable) return;
    if (event.type == InputEvent::Type::PointerButton && event.button == MouseButton::Left) {
        if (event.pressed) {
            dragging_ = true;
            changed_in_drag_ = false;
            const double before = value_;
            set_value(value_from_x(local.x));
            // Compared after stepping and clamping, so a press that lands on the current value is
            // no change.
            changed_in_drag_ = before != value_;
        } else if (dragging_) {
            dragging_ = false;
            drag_ended.emit(changed_in_drag_);
        }
    } else if (event.type == InputEvent::Type::PointerMotion && dragging_) {
        const double before = value_;
        set_value(value_from_x(local.x));
        // The flag is only raised during motion, so a drag that returns to its starting value
        // still ends with drag_ended(true).
        if (before != value_) changed_in_drag_ = true;
    }
}

void Slider::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    const double span = max_value - min_value;
    const double t = span != 0 ? (value_ - min_value) / span : 0;
    auto add = [&](const std::string& tex, Color fallback, Rect r) {
        DrawItem item;
        if (!tex.empty() && tree()) {
            item.kind = DrawItem::Kind::Texture;
            item.texture = tex;
            item.size = tree()->textures().size_of(tex);
            item.transform = to_view * Transform2D{r.w / std::max(1.0, item.size.x), 0,   0,
                                                   r.h / std::max(1.0, item.size.y), r.x, r.y};
            item.color = modulate;
        } else {
            item.kind = DrawItem::Kind::Rect;
            item.size = {r.w, r.h};
            item.transform = to_view * Transform2D{1, 0, 0, 1, r.x, r.y};
            item.color = fallback * modulate;
        }
        out.push_back(std::move(item));
    };
    // The track fills the middle fifth of the height: 50 high gives a band 10 high starting at 20.
    add(texture_track, track_color, {0, size.y * 0.4, size.x, size.y * 0.2});
    const double g = size.y;
    // Centred on the value: at 200x50 and t = 0.5 the grabber is 30 wide and starts at 85. At
    // either end half of it reaches past the slider's edge.
    add(texture_grabber, grabber_color, {t * size.x - g * 0.3, 0, g * 0.6, g});
}

void LineEdit::grab_focus() {
    if (tree()) tree()->set_focus(this);
}

void LineEdit::release_focus() {
    if (tree() && has_focus()) tree()->set_focus(nullptr);
}

bool LineEdit::has_focus() const { return tree() && tree()->focused_control() == this; }

void LineEdit::gui_input(const InputEvent& event, Vec2 local) {}

void LineEdit::focused_input(const InputEvent& event) {
    if (!editable) return;
    if (event.type == InputEvent::Type::Text) {
        std::string add;
        for (char c : event.text)
            if (c != '\n' && c != '\r') add.push_back(c);  // one line only
        if (add.empty()) return;
        if (max_length > 0) {
            // Text set from code may already be longer than max_length. Taking the smaller count
            // keeps the unsigned subtraction from wrapping: limit 5 with 7 characters leaves room
            // 0.
            const size_t room =
                static_cast<size_t>(max_length) - std::min<size_t>(utf8_length(text), max_length);
            add = utf8_prefix(add, room);
        }
        if (add.empty()) return;
        text += add;
        text_changed.emit(text);
    } else if (event.type == InputEvent::Type::Key && event.pressed) {
        if (event.key == "Backspace" && !text.empty()) {
            utf8_pop_back(text);
            text_changed.emit(text);
        } else if (event.key == "Enter" || event.key == "KeypadEnter") {
            text_submitted.emit(text);
        }
    }
}

void LineEdit::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    DrawItem bg;
    bg.kind = DrawItem::Kind::Rect;
    bg.size = size;
    bg.transform = to_view;
    bg.color = fill * modulate;
    out.push_back(bg);
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    const bool empty = text.empty();
    // The bar marks the caret at the end of the text; an empty field shows its placeholder without
    // it, even when focused.
    item.text = empty ? placeholder : text + (has_focus() ? "|" : "");
    if (item.text.empty()) return;
    item.style = text_style;
    item.style.wrap = false;
    // Leaves 8 on each side, matching the shift of 8 in the transform below.
    item.style.box_width = size.x - 16;
    item.style.box_height = size.y;
    item.style.valign = VAlign::Center;
    item.transform = to_view * Transform2D{1, 0, 0, 1, 8, 0};
    item.color = empty ? Color{modulate.r, modulate.g, modulate.b, modulate.a * 0.45} : modulate;
    out.push_back(std::move(item));
}

}  // namespace engine
