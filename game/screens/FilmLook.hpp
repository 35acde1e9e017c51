// The pictures of the D.D.D.'s instruction film, made of simple shapes and glyphs in the look of an
// old educational reel: warm white stock, ink-black figures, one red.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Image.hpp"
#include "engine/core/Node2D.hpp"

namespace game::film {

inline constexpr engine::Color FILM_WHITE = engine::Color::hex(0xe8e2cf);
inline constexpr engine::Color FILM_INK = engine::Color::hex(0x1d1c1a);
inline constexpr engine::Color FILM_GREY = engine::Color::hex(0x77736a);
inline constexpr engine::Color FILM_RED = engine::Color::hex(0x9e1b16);

inline constexpr engine::Vec2 HUMAN_PLACE{960, 560};
inline constexpr engine::Vec2 WINDOW_PLACE{960, 262};

inline constexpr const char* SOUND_INTERFERENCE = "film/Interference";
inline constexpr const char* SOUND_FILM_NOISE = "film/Film_noise";
inline constexpr const char* SOUND_PIP = "film/Countdown_Pip";
inline constexpr const char* SOUND_TRYPOPHOBIA = "film/Trypophobia";
inline constexpr const char* SOUND_DDD_VOICE = "film/Voice_05";
inline constexpr const char* SOUND_MUSIC = "music/film";
std::string voice_sound(int n);  // 1..4: the narrator's babble

// The grain frames' picture names; the pictures are made on first use.
std::vector<std::string> film_grain_frames();
void install_film_grain(engine::TextureLibrary& textures);

engine::Node2D& add_big_glyph(engine::Node& parent, const std::string& name, const std::string& glyph,
                              engine::Vec2 centre, int size);
void add_countdown_face(engine::Node& countdown);
engine::Node2D& add_ddd_logo(engine::Node& parent, const std::string& name, const std::string& motto);
// Human, Human2, Doppelganger, Arrow, Building, Blood, Office and its station highlights,
// Human_window and Henry: every picture but Human starts hidden.
void add_film_pictures(engine::Node& logos);
// Henry's framed photo with his name, hidden.
void add_henry(engine::Node& logos);
void add_eyes(engine::Node& trypo, int count);
// A caption with a child Label "Label"; hidden.
void add_caption(engine::Node& parent, const std::string& name, engine::Vec2 centre);
void add_film_strip(engine::Node& mark);
// Shows a station highlight and sets it blinking.
void play_highlight(engine::Node2D& highlight);

}  // namespace game::film
