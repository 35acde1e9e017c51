/*
 * Keeps a label's reveal as one character count, with -1 for the whole text, and converts ratios
 * to and from it. Property access goes through the same setters and getters, and draw hands the
 * count on with the text.
 */
#include "engine/nodes/Label.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Utf8.hpp"

namespace engine {

int Label::total_characters() const { return static_cast<int>(utf8_length(text)); }

void Label::set_visible_characters(int count) { visible_characters_ = count < 0 ? -1 : count; }

void Label::set_visible_ratio(double ratio) {
    if (ratio >= 1.0) {
        visible_characters_ = -1;
        return;
    }
    // The small addition keeps floor from losing a character to rounding: 0.29 * 100 comes out
    // just under 29 and would give 28.
    visible_characters_ = static_cast<int>(std::floor(std::max(0.0, ratio) * total_characters() + 1e-9));
}

double Label::visible_ratio() const {
    const int total = total_characters();
    // Empty text counts as fully shown, which also avoids dividing by zero.
    if (visible_characters_ < 0 || total == 0) return 1.0;
    // The count can exceed the total after the text is shortened, hence the cap.
    return std::min(1.0, static_cast<double>(visible_characters_) / total);
}

namespace {

// Each line without the spaces around it. A centred heading whose text begins with spaces
// ("     WARNING") is centred on the words a player sees, while the label keeps its exact text.
std::string trim_lines(const std::string& text) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = std::min(text.find('\n', start), text.size());
        // The search may run past this line. On a blank line it stops at `end` or later, so
        // nothing is appended and only the line break is kept.
        const size_t first = text.find_first_not_of(' ', start);
        if (first < end) {
            // For "  AB  " first is 2 and last is 3, so two characters are copied.
            const size_t last = text.find_last_not_of(' ', end - 1);
            out.append(text, first, last + 1 - first);
        }
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

void Label::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    if (text.empty() || visible_characters_ == 0) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    // A typewriter reveal counts the label's own characters, so only a whole text is trimmed.
    item.text = style.align == HAlign::Center && visible_characters_ < 0 ? trim_lines(text) : text;
    item.style = style;
    // A box set in the style wins; otherwise the control's size fills in, on the item's copy only.
    if (style.box_width <= 0 && size.x > 0) item.style.box_width = size.x;
    if (style.box_height <= 0 && size.y > 0) item.style.box_height = size.y;
    item.visible_characters = visible_characters_;
    item.transform = to_view;
    item.color = modulate;
    out.push_back(std::move(item));
}

bool Label::set_property(std::string_view name, const PropertyValue& v) {
    if (name == "visible_ratio" || name == "percent_visible") {
        if (auto* d = std::get_if<double>(&v)) set_visible_ratio(*d);
        return true;
    }
    if (name == "visible_characters") {
        if (auto* d = std::get_if<double>(&v)) set_visible_characters(static_cast<int>(*d));
        return true;
    }
    return Control::set_property(name, v);
}

// Reports the full character count when everything is shown, not the internal -1.
bool Label::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "visible_ratio" || name == "percent_visible")
        out = visible_ratio();
    else if (name == "visible_characters")
        out = static_cast<double>(visible_characters_ < 0 ? total_characters() : visible_characters_);
    else
        return Control::get_property(name, out);
    return true;
}

}  // namespace engine
