/*
 * Calls each member's accessor and gathers the addresses of the returned units in a new vector, so
 * callers get pointers they do not own.
 */
#include "game/night_residents/NightResidents.hpp"

namespace game {

std::vector<const NightUnit*> night_resident_units() {
    return {&Xezbet_unit(),    &Drugia_unit(),  &Shub_unit(),    &Dagda_unit(),    &Lilith_unit(),
            &Anazareth_unit(), &Zoth_unit(),    &Izanami_unit(), &Chaugnar_unit(), &Nyogtha_unit(),
            &Barbatos_unit(),  &Exael_unit(),   &Yan_unit(),     &Orcus_unit(),    &Abducius_unit(),
            &Ishtar_unit(),    &Quachil_unit(), &Yog_unit(),     &Teutates_unit(), &Puch_unit()};
}

}  // namespace game
