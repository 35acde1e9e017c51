// One day resident as data: its record key, lines in three languages, papers, fakes, variant table,
// face operations and figure. The day visitor template (DayVisitor) plays any unit; a resident
// departs from the template only through the small hooks at the end.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/Language.hpp"
#include "game/art/Figure.hpp"
#include "game/office/VisitorOps.hpp"

namespace engine {
class Node2D;
}

namespace game {

class DayVisitor;

// A doppelganger line: its own lines, or one of the resident's genuine answers.
enum class Own { None, IdOk, AppearanceOk, EntryRequestOk, TodayListOk, IdApology, EntryApology, AllInOrder };
struct Say {
    Own own = Own::None;
    Lines3 lines;
};
inline Say own(Own which) { return Say{which, {}}; }
inline Say says(Lines3 lines) { return Say{Own::None, std::move(lines)}; }

// The eight doppelganger text lists of one variant.
struct DoppelTexts {
    Say dont_show_id, id, appearance, dont_show_entry, entry, not_today_list, today_list, its_all_ok;
    Say appearance_no_hat;  // only residents whose hat can be missing say it
};

// One change of the face, on a node named by its path from the visitor ("Head/Mole").
struct FaceOp {
    enum class Kind { Show, Hide, Move, Scale, Play } kind = Kind::Show;
    std::string node;
    engine::Vec2 value{0, 0};  // Move: how far from where the figure puts it; Scale: the new scale
    std::string animation;     // Play: the frame animation to start (and the node is shown)
    double delay = 0;          // seconds after the disguise is made (eyes that open one by one)
};
inline FaceOp show(std::string node) { return {FaceOp::Kind::Show, std::move(node), {}, {}}; }
inline FaceOp hide(std::string node) { return {FaceOp::Kind::Hide, std::move(node), {}, {}}; }
inline FaceOp move_by(std::string node, engine::Vec2 offset) {
    return {FaceOp::Kind::Move, std::move(node), offset, {}};
}
inline FaceOp scale_to(std::string node, engine::Vec2 s) {
    return {FaceOp::Kind::Scale, std::move(node), s, {}};
}
inline FaceOp play(std::string node, std::string animation) {
    return {FaceOp::Kind::Play, std::move(node), {}, std::move(animation)};
}
// The same change, made `seconds` after the disguise (the photos show it as made).
inline FaceOp later(FaceOp op, double seconds) {
    op.delay = seconds;
    return op;
}

struct PhotoPair {
    std::string id_photo;     // Char_<Name>_Small_Photo...
    std::string entry_photo;  // Char_<Name>_Long_Photo...
};

// The mouth that speaks, with its talking and closed frame animations.
struct MouthSpec {
    std::string node = "Head/Mouth";
    std::string talk = "Talking";
    std::string close = "Close";
};

// What a variant does to the papers.
enum class PaperChange { None, FakeDocuments, NoLogo, NoDate };

// Whether a variant keeps the arrival's draws of withheld papers.
enum class PaperHold {
    AsDrawn,   // each paper withheld one time in six, as drawn on arrival
    Withheld,  // both withheld, whatever was drawn
    Shown,     // both handed over with the first words, whatever was drawn
};

// Every field of both papers written over, the same in every language but the reason.
struct PaperValues {
    std::string name, last_name, id, date, apartment;  // apartment: both forms alike
    Text3 reason;
};

struct Variant {
    int number = 0;
    Text3 label;  // the results label; never holds a star
    DoppelTexts texts;
    std::vector<FaceOp> face;
    std::optional<PhotoPair> photos;  // none: the resident's own photos
    // The face its photos show where it is not the face at the window (a blank photo); none: `face`.
    std::optional<std::vector<FaceOp>> photo_face;
    PaperChange papers = PaperChange::None;
    bool wordless = false;           // monster voices from the start, babble, both papers withheld
    std::optional<MouthSpec> mouth;  // a mouth of its own in place of the resident's
    bool trypophobic = false;        // shows holes, worms or loose eyes

    // FakeDocuments: forges this field (0 ID number .. 5 reason) rather than a drawn one.
    std::optional<int> forged_field;

    // Departures from the template's wordless form, each one usable alone.
    bool monster_voice = false;           // the monster voices from the first line
    std::optional<Lines3> hello;          // its greeting in every language, in place of the resident's
    std::optional<Lines3> repeat_answer;  // its repeat answer in every language
    PaperHold held = PaperHold::AsDrawn;
    std::optional<PaperValues> paper_values;
    std::string achievement;  // an achievement key unlocked at its first words, once ever; empty: none
};

// Three fakes for each forgeable field, in the order 01, 02, 03.
struct Fakes {
    std::array<std::string, 3> name, last_name, id, date, apartment_english, apartment_spanish;
};

struct ResidentUnit {
    // --- who ---
    std::string key;           // as in CHAR_LIST ("Roman_Dadurudu")
    int list_index = 0;        // its place in CHAR_LIST
    std::string script;        // the scene is "Scenes/<script>"; the record is Global's record of `key`
    std::string speaker;       // its voice set in the sound kit; empty: the key
    std::string killed_entry;  // "Roman Dadurudu": after the star when removed
    std::string entered_head;  // "Roman": before the colon when a doppelganger got in
    engine::Vec2 window_spot{988, 280};

    // --- genuine lines ---
    Lines3 hello, repeat_answer, all_in_order, id_apology, entry_apology;
    AnswerTable answers_english, answers_spanish, answers_chinese;
    Text3 reason_1, reason_2;
    PhotoPair photos;
    MouthSpec mouth;
    // Mouths that play every animation the speaking mouth plays (a second face's mouth).
    std::vector<std::string> also_mouths;
    std::string unmasked_talk = "Doppel_Talking", unmasked_close = "Close_Doppel";  // on Head/Mouth

    // --- disguises ---
    int visible_first = 0, visible_last = 0, subtle_first = 1, subtle_last = 1;
    std::map<int, int> tripo_replace;  // with the trypophobia option: a drawn variant becomes another
    std::vector<int> tripo_draw_from;  // or: the visible half is drawn from these instead
    // The visible half tosses a coin first: 0 gives this variant, 1 the half's uniform draw.
    std::optional<int> visible_coin_variant;
    Fakes fakes;
    // In draw order: DOPPEL_02_SECOND, DOPPEL_02, DOPPEL_01_SECOND, DOPPEL_01 (three: no 01_SECOND).
    std::vector<Text3> doppel_reasons;
    std::set<int> id_handover, entry_handover, unmasking;
    int unmasking_code = 4;
    // Variants that also unmask when asked about their appearance, on today's list or not.
    std::set<int> appearance_unmasking;
    // Off today's list a doppelganger's answer replaces all it said before in that questioning,
    // unmasking or not.
    bool not_today_replaces_speech = false;
    std::vector<FaceOp> unmask_face;
    std::vector<Variant> variants;

    // --- the figure: the scene's picture nodes (Head, Head/Mouth, ...) and, by its name, the photos
    // (Char_<name>_Small_Photo and so on) ---
    art::FigureDescription figure;
    // Nodes of the scene the figure kit does not draw (players of doppelganger parts); null: none.
    std::function<void(engine::Node2D& root)> add_nodes;

    // --- where a resident departs from the template (null: the template's own) ---
    // A hat that can be missing: between the entry reason's two draws, uniform over 0..hat_draw-1,
    // and 0 hides Head/Hat for the visit. 0: no hat draw.
    int hat_draw = 0;
    std::function<void(DayVisitor&)> on_start_up;  // extra draws when it enters the scene
    // Runs once the variant's own changes are made (forgeries of its own, delayed changes).
    std::function<void(DayVisitor&)> after_disguise;
    std::function<void(DayVisitor&)> before_first_words;
    // Answers code n itself when it returns true.
    std::function<bool(DayVisitor&, int code)> answer;

    const Variant* variant(int number) const {
        for (const auto& v : variants)
            if (v.number == number) return &v;
        return nullptr;
    }
};

}  // namespace game
