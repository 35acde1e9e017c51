// The twenty day residents' units, one per file under units/, in CHAR_LIST order.
#pragma once

#include <vector>

#include "game/residents/ResidentUnit.hpp"

namespace game {

const ResidentUnit& Roman_Stinlsky_unit();
const ResidentUnit& Voze_Dadurudu_unit();
const ResidentUnit& Margarette_Bubbles_unit();
const ResidentUnit& Alf_unit();
const ResidentUnit& Elenois_unit();
const ResidentUnit& Selenne_unit();
const ResidentUnit& Gauss_unit();
const ResidentUnit& Rafttellyn_unit();
const ResidentUnit& Arnold_unit();
const ResidentUnit& Gloria_unit();
const ResidentUnit& Robertosky_unit();
const ResidentUnit& Albertosky_unit();
const ResidentUnit& Mia_unit();
const ResidentUnit& Afton_unit();
const ResidentUnit& Ciprianni_unit();
const ResidentUnit& Francis_unit();
const ResidentUnit& Anastacha_unit();
const ResidentUnit& Nacha_unit();
const ResidentUnit& Steven_unit();
const ResidentUnit& Mclooy_unit();

// All twenty, in CHAR_LIST order.
std::vector<const ResidentUnit*> day_resident_units();

}  // namespace game
