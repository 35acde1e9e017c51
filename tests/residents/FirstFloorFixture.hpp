// The first floor's residents at the recording office: one table row per doppelganger variant,
// checked at the window, on the papers and in the results entry when it is let in.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/AnimatedSprite.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/state/Global.hpp"
#include "tests/residents/VisitorFixture.hpp"

namespace residents_test {

using Lines = std::vector<std::string>;

// A forged field as the office received it: which paper, which field, what it says.
struct Forged {
    int paper;  // 0 the ID card, 1 the entry request
    size_t slot;
    std::string value;
};

struct VariantRow {
    std::vector<int> draws;                  // after the arrival draws: half, variant, and any forgery draws
    int pair;                                // 0 the resident's own photos, else the doppelganger pair
    std::vector<std::string> shown, hidden;  // face parts at the window
    std::string mark;                        // "logo_hidden", "date_hidden" or none
    game::Text3 label;
    std::optional<Forged> forged;
};

// The arrival draws of a resident: the two withholding draws, the reason's two draws and, for a
// resident whose hat can be missing, the hat draw between them (the hat kept unless asked).
inline std::vector<int> arrival_draws(const game::ResidentUnit& unit, bool id_withheld = false,
                                      bool entry_withheld = false, bool hatless = false) {
    std::vector<int> d = {id_withheld ? 0 : 1, entry_withheld ? 0 : 1, 0};
    if (unit.hat_draw > 0) d.push_back(hatless ? 0 : 1);
    d.push_back(1);
    return d;
}

// The disguise draws that make variant n: its half, the visible half's coin where it tosses one
// (its coin variant comes from the coin itself), then the variant.
inline std::vector<int> disguise_draws(const game::ResidentUnit& unit, int n) {
    const bool visible = n >= unit.visible_first && n <= unit.visible_last;
    std::vector<int> d = {visible ? 0 : 1};
    if (visible && unit.visible_coin_variant) {
        if (*unit.visible_coin_variant == n) return {0, 0};
        d.push_back(1);
    }
    d.push_back(n);
    return d;
}

inline std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class FirstFloorFixture : public VisitorFixture {
protected:
    // The visitor at the window walks through the unlocked door and is recorded.
    void let_in() {
        global().is_door_locked = false;
        step(game::DayVisitor::NEXT_VISITOR_DELAY + 0.1);
        global().is_door_locked = true;
        ASSERT_EQ(office->visitor(), nullptr);
    }
    // The animations a mouth plays while a line is being revealed and once it is whole.
    std::pair<std::string, std::string> mouth_while_speaking(game::DayVisitor& v, const std::string& mouth) {
        office->ratio = 0.5;
        v.play_random_sfx();
        const std::string talking = v.get<engine::AnimatedSprite>(mouth).animation();
        office->ratio = 1.0;
        v.play_random_sfx();
        return {talking, v.get<engine::AnimatedSprite>(mouth).animation()};
    }
    // The D.D.D. cleans the visitor at the window.
    void remove(game::DayVisitor& v) {
        global().is_3312_active = true;
        v.delete_free();
        frame();
        global().is_3312_active = false;
    }

    // Each row in turn, in English, Spanish and Chinese by turns: the variant number, its face,
    // its photos and forged field on the papers, its mark on the office's papers, and its label in
    // the entry it leaves when let in. Every leave restores the marks the resident can make.
    // A row's pair -1 skips the photo check (a variant whose photos are not a doppelganger pair).
    void check_variants(const game::ResidentUnit& unit, const std::string& photo, const std::string& head,
                        const std::vector<VariantRow>& rows, bool restores_date, bool restores_logo = true) {
        for (size_t i = 0; i < rows.size(); ++i) {
            const VariantRow& r = rows[i];
            SCOPED_TRACE("row " + std::to_string(i));
            global().reset_values();
            const int language = static_cast<int>(i % 3);
            global().language = language;
            office->calls.clear();
            auto& v = arrive(unit, arrival_draws(unit) + r.draws, true);
            const bool coin = unit.visible_coin_variant && r.draws.at(0) == 0;
            const int number =
                coin && r.draws.at(1) == 0 ? *unit.visible_coin_variant : r.draws.at(coin ? 2 : 1);
            EXPECT_EQ(v.doppel_number, number);
            for (const auto& node : r.shown) EXPECT_TRUE(v.get<engine::Node2D>(node).visible) << node;
            for (const auto& node : r.hidden) EXPECT_FALSE(v.get<engine::Node2D>(node).visible) << node;
            const std::string suffix = r.pair ? "_Doppel_0" + std::to_string(r.pair) : "";
            if (r.pair >= 0) {
                EXPECT_EQ(office->id_card.fields.at(4), "Char_" + photo + "_Small_Photo" + suffix);
                EXPECT_EQ(office->entry_request.fields.at(4), "Char_" + photo + "_Long_Photo" + suffix);
            }
            if (r.forged) {
                const auto& paper = r.forged->paper == 0 ? office->id_card : office->entry_request;
                EXPECT_EQ(paper.fields.at(r.forged->slot), r.forged->value);
            }
            EXPECT_EQ(office->count("logo_hidden"), r.mark == "logo_hidden" ? 1 : 0);
            EXPECT_EQ(office->count("date_hidden"), r.mark == "date_hidden" ? 1 : 0);
            let_in();
            EXPECT_EQ(global().doppels_info, "*" + head + ": " + r.label.in(language));
            EXPECT_EQ(global().doppel_entered_level, 1);
            EXPECT_EQ(office->count("logo_shown"), restores_logo ? 1 : 0);
            EXPECT_EQ(office->count("date_shown"), restores_date ? 1 : 0);
            clear_question_flags();
        }
    }
};

}  // namespace residents_test
