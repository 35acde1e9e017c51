// The entry request reads in every language: each caption and value lies inside the sheet's
// frame, each caption stands clear above its value, the values stay left of the photo, and the
// title keeps clear of the close button.
#include <string>

#include "game/art/OfficeLayout.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

namespace lay = game::art::layout;

// The sheet's ruled frame, relative to its centre (the picture is 620x860).
constexpr engine::Rect FRAME{-272, -392, 544, 784};

engine::Rect box(const engine::Label& l) {
    return {l.position.x, l.position.y, l.style.box_width, static_cast<double>(l.style.size)};
}
bool inside(const engine::Rect& in, const engine::Rect& r) {
    return r.x >= in.x && r.y >= in.y && r.x + r.w <= in.x + in.w && r.y + r.h <= in.y + in.h;
}
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class OfficePapersLayoutTest : public OfficeFixture {};

TEST_F(OfficePapersLayoutTest, EntryRequestFieldsLieInsideTheSheetInEveryLanguage) {
    for (int lang : {game::ENGLISH_VALUE, game::SPANISH_VALUE, game::CHINESE_VALUE}) {
        SCOPED_TRACE("language " + std::to_string(lang));
        global().language = lang;
        open_plain();
        const std::string er = "Camera/Entry_Request/";
        const auto& exit = node<engine::Button>(er + "Exit");
        const engine::Rect close{exit.position.x, exit.position.y, exit.size.x, exit.size.y};
        const engine::Rect title = box(node<engine::Label>(er + "Title"));
        EXPECT_TRUE(inside(FRAME, title));
        EXPECT_FALSE(overlap(title, close));
        double below = title.y + title.h;
        for (const char* field : {"Name", "Last_Name", "Apartment"}) {
            SCOPED_TRACE(field);
            const auto& caption = node<engine::Label>(er + field);
            const auto& value = node<engine::Label>(er + field + "_Space");
            EXPECT_FALSE(caption.text.empty());
            const engine::Rect c = box(caption), v = box(value);
            EXPECT_TRUE(inside(FRAME, c));
            EXPECT_TRUE(inside(FRAME, v));
            EXPECT_GE(c.y, below);      // below the title or the field above
            EXPECT_LE(c.y + c.h, v.y);  // the caption ends before its value starts
            EXPECT_LE(v.x + v.w, lay::ENTRY_PHOTO.x);
            below = v.y + v.h;
        }
    }
}

}  // namespace
}  // namespace office_test
