/*
 * Collects the addresses of the units that the twenty functions return by reference. Each call
 * builds a new vector of borrowed pointers, Roman at 0 and Mclooy at 19, and reordering the
 * entries would break the match with CHAR_LIST.
 */
#include "game/residents/DayResidents.hpp"

namespace game {

std::vector<const ResidentUnit*> day_resident_units() {
    return {&Roman_Stinlsky_unit(),
            &Voze_Dadurudu_unit(),
            &Margarette_Bubbles_unit(),
            &Alf_unit(),
            &Elenois_unit(),
            &Selenne_unit(),
            &Gauss_unit(),
            &Rafttellyn_unit(),
            &Arnold_unit(),
            &Gloria_unit(),
            &Robertosky_unit(),
            &Albertosky_unit(),
            &Mia_unit(),
            &Afton_unit(),
            &Ciprianni_unit(),
            &Francis_unit(),
            &Anastacha_unit(),
            &Nacha_unit(),
            &Steven_unit(),
            &Mclooy_unit()};
}

}  // namespace game
