// One night resident as data: whose flat it takes (its day counterpart's key), its lines in three
// languages, its variant table (each variant one flaw and one results label) and its figure. The
// night template (NightVisitor) plays any unit; a member departs from the template only through
// the hooks at the end, each named for what a member does differently.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"
#include "game/Language.hpp"
#include "game/art/Figure.hpp"
#include "game/residents/ResidentUnit.hpp"

namespace game {

class NightVisitor;

// The one way a doppelganger differs from its resident.
enum class Flaw {
    Name,      // one of the name forms on both papers
    IdNumber,  // one of the wrong ID numbers on the ID card
    Expiry,    // an impossible month on the ID card
    Reason,    // one of two false reasons on the entry request
    Face,      // a face part differs from the folder (and, with photos, the papers' photos too)
    Motion,    // shows only in motion: a mouth clip of its own, or a body animation
    FakeLogo,  // a fake D.D.D. logo on one paper view
};

// A misspelt name: exactly one of the two is set.
struct NameForm {
    std::string name, last_name;
};
inline NameForm first_name_form(std::string name) { return {std::move(name), {}}; }
inline NameForm last_name_form(std::string last_name) { return {{}, std::move(last_name)}; }

// One of the forms a face flaw may take, with the photo pair that shows it (none: the genuine
// photos, so the face at the window against the photos is the tell).
struct FaceChoice {
    std::vector<FaceOp> face;
    std::optional<PhotoPair> photos;
};

struct NightVariant {
    int number = 0;
    Flaw flaw = Flaw::FakeLogo;
    Text3 label;  // the results label; never holds a star

    std::vector<NameForm> names;       // Name: drawn 0..size-1
    std::vector<std::string> numbers;  // IdNumber: drawn 0..size-1
    std::string expiry;                // Expiry: the whole date, year unchanged
    std::array<Text3, 2> reasons;      // Reason: drawn 0..1
    // Face: changes made first, then one of `choices` drawn 0..size-1 (one: no draw).
    std::vector<FaceOp> face;
    std::vector<FaceChoice> choices;
    // Motion: the mouth's talking clip in place of the unit's, and/or a body player of its own.
    std::string talk_clip;
    std::string body_player;
    // A second mouth that talks and closes in place of the unit's mouth.
    std::string mouth_node;
};

// How a member's mouth talks: the clips on its mouth, and the players that play the talking clip
// with it and stop when the line is shown (a trunk, a seam). An empty node: no mouth, only `Talk`.
struct NightMouth {
    std::string node = "Head/Mouth";
    std::string talk = "TALK";
    std::string close = "CLOSE";
    std::vector<std::string> players;
};

struct NightUnit {
    // --- who ---
    std::string script;        // the scene is "Scenes/<script>"; its voice and its figure's name
    std::string name_alter;    // the day counterpart's key (a key of CHAR_LIST)
    std::string results_name;  // the record's first name, after the star in the results texts
    engine::Vec2 window_spot{990, 270};

    // --- its lines, one line each ---
    Lines3 hello, id_text, id_not_show, entry_text, entry_not_show, appearance, today_list, exit, repeat;
    std::array<Text3, 2> reasons;   // entry reasons, drawn 1 in 2
    std::array<Lines3, 2> excuses;  // off-list excuses, drawn 1 in 2

    // --- its doppelgangers: doppel_number is drawn 0..last_variant ---
    int last_variant = 0;
    std::vector<NightVariant> variants;
    NightMouth mouth;

    // --- the figure (its photos are Char_<script>_Small_Photo and so on) ---
    art::FigureDescription figure;
    std::function<void(engine::Node2D& root)> add_nodes;  // players the figure kit does not make

    // --- departures from the template (null: the template's own) ---
    std::function<void(NightVisitor&)> before_data;  // draws or clips before the data is set
    std::function<void(NightVisitor&)> after_draws;  // after the withheld-paper draws, before the walk
    // Answers the appearance question itself (the question not yet asked) when it returns true.
    std::function<bool(NightVisitor&)> appearance_answer;
    // The body animation for "WALK" or "IDLE" on `Animation` (a member that floats).
    std::function<void(NightVisitor&, const std::string& animation)> body_animation;

    const NightVariant* variant(int number) const {
        for (const auto& v : variants)
            if (v.number == number) return &v;
        return nullptr;
    }
};

}  // namespace game
