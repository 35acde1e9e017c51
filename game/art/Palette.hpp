// The game's colours. Every picture takes its colours from here so the office, the papers and the
// residents look lit by the same tired tube. No pure white and no pure black anywhere.
#pragma once

#include "engine/core/Math.hpp"

namespace game::art {

using engine::Color;

namespace palette {

// Lines and ink
inline constexpr Color OUTLINE = Color::hex(0x1b1b1b);
// Being constexpr, these values exist before any run-time initialisation, so a namespace-scope
// table such as the fake stamps can read them without depending on the order in which files are
// initialised.
inline constexpr Color INK = Color::hex(0x2a2833);
inline constexpr Color INK_FADED = Color::hex(0x5a5560);
inline constexpr Color OFF_WHITE = Color::hex(0xf0ead6);
inline constexpr Color NEAR_BLACK = Color::hex(0x221f24);

// Walls and room
inline constexpr Color WALL_TEAL = Color::hex(0x2f5552);
// WALL_TEAL, WALL_TEAL_DARK and WALL_TEAL_DEEP are steps of one hue, each at about two thirds of
// the one before: green goes 85, 59, 38. They are fixed by hand and do not match what shadow_of
// gives, so changing one means changing the others with it.
inline constexpr Color WALL_TEAL_DARK = Color::hex(0x1f3b3a);
inline constexpr Color WALL_TEAL_DEEP = Color::hex(0x142625);
inline constexpr Color WALL_OLIVE = Color::hex(0x5d6138);
inline constexpr Color WALL_OLIVE_DARK = Color::hex(0x3f4226);
inline constexpr Color FLOOR_BROWN = Color::hex(0x3b3329);
inline constexpr Color TILE_GREEN = Color::hex(0x4c6a5a);
inline constexpr Color TUBE_LIGHT = Color::hex(0xe6efc4);
inline constexpr Color TUBE_GLOW = Color::hex(0xc9d89a);

// Furniture
inline constexpr Color DESK_WOOD = Color::hex(0x6b4a2e);
inline constexpr Color DESK_WOOD_DARK = Color::hex(0x4a311d);
inline constexpr Color DESK_TOP = Color::hex(0x7d5a36);
inline constexpr Color METAL = Color::hex(0x7f8985);
inline constexpr Color METAL_DARK = Color::hex(0x4d5653);
inline constexpr Color METAL_LIGHT = Color::hex(0xa9b2aa);
inline constexpr Color BRASS = Color::hex(0xb08d3c);
inline constexpr Color BAKELITE = Color::hex(0x2e2a28);
inline constexpr Color GLASS = Color::hex(0xa8c9c2);

// Papers
inline constexpr Color PAPER = Color::hex(0xe4d9b3);
inline constexpr Color PAPER_SHADE = Color::hex(0xc8b98c);
inline constexpr Color PAPER_LINE = Color::hex(0x9b8e68);
inline constexpr Color CARD_BLUE = Color::hex(0x9bb3b0);
// Used solid for the ID card's top band and at 0.35 opacity for its watermark and the checklist's
// ruling, so a change here moves all three.
inline constexpr Color CARD_BLUE_DARK = Color::hex(0x5f7b78);
inline constexpr Color FOLDER_MANILA = Color::hex(0xc9a962);
inline constexpr Color FOLDER_A = Color::hex(0x8a6f3c);
inline constexpr Color FOLDER_B = Color::hex(0x58704a);
inline constexpr Color FOLDER_C = Color::hex(0x6d4f5e);
// The genuine stamp's ink. Two of the three fakes use it as well, so colour alone does not give
// them away.
inline constexpr Color STAMP_BLUE = Color::hex(0x34508a);

// Danger, the one accent
inline constexpr Color DANGER_RED = Color::hex(0xb3261e);
inline constexpr Color DANGER_RED_DARK = Color::hex(0x741611);
inline constexpr Color DANGER_GLOW = Color::hex(0xff5a3c);
inline constexpr Color BLOOD = Color::hex(0x8a130f);
inline constexpr Color BLOOD_DARK = Color::hex(0x520a08);

// Flesh gone wrong: what the doppelgangers are made of. Old blood is brown, never paint red.
inline constexpr Color BLOOD_OLD = Color::hex(0x5a1c14);
inline constexpr Color BLOOD_CLOT = Color::hex(0x2e0d0a);
inline constexpr Color FLESH_SORE = Color::hex(0xa0584c);
inline constexpr Color FLESH_RAW = Color::hex(0x7c3b33);
inline constexpr Color HOLE_DEEP = Color::hex(0x1f0c0b);
inline constexpr Color WORM = Color::hex(0xb7a29b);
inline constexpr Color WORM_SHADE = Color::hex(0x85706b);
inline constexpr Color BRAIN = Color::hex(0xb08c8c);
inline constexpr Color BRAIN_FOLD = Color::hex(0x5e3c40);
inline constexpr Color BONE = Color::hex(0xcfc4a2);
inline constexpr Color BONE_SHADE = Color::hex(0x9a8f70);
// Yellower than EYE_WHITE: blue falls by 45 between the two while red falls by 19.
inline constexpr Color EYE_WHITE_SICK = Color::hex(0xd6cda2);
inline constexpr Color BRUISE = Color::hex(0x3f2d3a);

// Rewards
inline constexpr Color GOLD = Color::hex(0xd7a93a);
inline constexpr Color GOLD_LIGHT = Color::hex(0xf2d27a);
inline constexpr Color GOLD_DARK = Color::hex(0x8d6a1c);
// Shared by the tick mark, the checklist's tick heading and the complete button, which keeps the
// sign for yes in one colour.
inline constexpr Color OK_GREEN = Color::hex(0x4f7d3a);

// Skin tones: sickly under the tube
inline constexpr Color SKIN_PALE = Color::hex(0xe2c8a4);
inline constexpr Color SKIN_ROSY = Color::hex(0xd9ab92);
inline constexpr Color SKIN_SALLOW = Color::hex(0xcdbe91);
inline constexpr Color SKIN_OLIVE = Color::hex(0xb99a70);
inline constexpr Color SKIN_TAN = Color::hex(0xa6784f);
inline constexpr Color SKIN_BROWN = Color::hex(0x7c5439);
inline constexpr Color SKIN_GREY = Color::hex(0xbdb3a0);
// The one skin whose green is its strongest channel; in the others red leads.
inline constexpr Color SKIN_MONSTER = Color::hex(0x8f9c78);

// Hair
inline constexpr Color HAIR_BLACK = Color::hex(0x2b2523);
inline constexpr Color HAIR_BROWN = Color::hex(0x5a3a22);
inline constexpr Color HAIR_CHESTNUT = Color::hex(0x7e4a26);
inline constexpr Color HAIR_GINGER = Color::hex(0xb0582a);
inline constexpr Color HAIR_BLOND = Color::hex(0xd0ad5c);
inline constexpr Color HAIR_GREY = Color::hex(0x9a9890);
inline constexpr Color HAIR_WHITE = Color::hex(0xd8d4c4);

// Eyes
inline constexpr Color EYE_WHITE = Color::hex(0xe9e3cf);
inline constexpr Color IRIS_BROWN = Color::hex(0x5b3a1e);
inline constexpr Color IRIS_BLUE = Color::hex(0x2f73c9);
inline constexpr Color IRIS_GREEN = Color::hex(0x2f9a3c);
inline constexpr Color IRIS_GREY = Color::hex(0x6d7a80);
inline constexpr Color IRIS_HAZEL = Color::hex(0x8a6a2a);
inline constexpr Color LIPS = Color::hex(0xa8504c);
inline constexpr Color LIPS_DARK = Color::hex(0x7a3331);
inline constexpr Color MOUTH_INSIDE = Color::hex(0x3d1316);
inline constexpr Color TEETH = Color::hex(0xe6dec2);
inline constexpr Color MOLE = Color::hex(0x3a2114);
inline constexpr Color FRECKLE = Color::hex(0x9a5a32);
inline constexpr Color SCAR = Color::hex(0x9c4e48);

// Photos
inline constexpr Color PHOTO_WALL = Color::hex(0xa7ad9f);
inline constexpr Color PHOTO_WALL_SHADE = Color::hex(0x858b7e);

}  // namespace palette

// The colour a surface takes on its side away from the light: darker and a little towards teal.
constexpr Color shadow_of(Color c) {
    // For channels from 0 to 1 the result stays in that range. FOLDER_MANILA (201, 169, 98 out of
    // 255) becomes about (136, 123, 79). The added offsets stop black from staying black, so a
    // channel that is already very dark comes out slightly lighter: blue does so below 0.125.
    // Alpha is kept.
    return {c.r * 0.66 + 0.012, c.g * 0.68 + 0.03, c.b * 0.72 + 0.035, c.a};
}
constexpr Color mix(Color a, Color b, double t) {
    // Linear in each channel, alpha included: t = 0 gives a and t = 1 gives b. Nothing clamps t,
    // so a value outside 0 to 1 runs past the two colours. Mixing PAPER with GOLD_LIGHT at 0.25
    // takes red from 228 to 231.5 out of 255.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Replaces the alpha and does not multiply it, so a colour that is already half transparent comes
// out at just the value given here.
constexpr Color with_alpha(Color c, double a) { return {c.r, c.g, c.b, a}; }

}  // namespace game::art
