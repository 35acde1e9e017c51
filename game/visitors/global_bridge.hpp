// The few Global values the special visitors read, with the game's defaults for those Global does
// not carry yet, so the visitors build against every stage of the state object.
#pragma once

#include "game/state/Global.hpp"

namespace game {

template <class G = Global>
double global_sound_level(const G& g) {
    if constexpr (requires { g.sound_level; }) return static_cast<double>(g.sound_level);
    else return -2.0;
}

template <class G = Global>
bool global_is_nightmare(const G& g) {
    if constexpr (requires { g.is_nightmare; }) return static_cast<bool>(g.is_nightmare);
    else return false;
}

// Asks the advertisement bridge for an interstitial; nothing where there is no bridge yet.
template <class G = Global>
void global_show_interstitial(G& g) {
    if constexpr (requires { g.Show_Intertitial(); }) g.Show_Intertitial();
}

}  // namespace game
