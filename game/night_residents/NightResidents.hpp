// The twenty night residents' units, one per file under units/, in CHAR_LIST order of their day
// counterparts.
#pragma once

#include <vector>

#include "game/night_residents/NightUnit.hpp"

namespace game {

const NightUnit& Xezbet_unit();
const NightUnit& Drugia_unit();
const NightUnit& Shub_unit();
const NightUnit& Dagda_unit();
const NightUnit& Lilith_unit();
const NightUnit& Anazareth_unit();
const NightUnit& Zoth_unit();
const NightUnit& Izanami_unit();
const NightUnit& Chaugnar_unit();
const NightUnit& Nyogtha_unit();
const NightUnit& Barbatos_unit();
const NightUnit& Exael_unit();
const NightUnit& Yan_unit();
const NightUnit& Orcus_unit();
const NightUnit& Abducius_unit();
const NightUnit& Ishtar_unit();
const NightUnit& Quachil_unit();
const NightUnit& Yog_unit();
const NightUnit& Teutates_unit();
const NightUnit& Puch_unit();

// All twenty, in CHAR_LIST order of their day counterparts.
std::vector<const NightUnit*> night_resident_units();

}  // namespace game
