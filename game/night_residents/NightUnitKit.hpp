// What night members' units share: the variants every table has (misspelt name, wrong ID number,
// impossible expiry, false reason, face part, fake logo) in their usual labels, the photo pairs,
// the lines several members say word for word, and the figure's entry in the game's pictures.
#pragma once

#include <string>
#include <vector>

#include "game/art/FigureRegistry.hpp"
#include "game/night_residents/NightUnit.hpp"

namespace game {

// The doppelganger photo pair n of a night figure: Char_<name>_Small_Photo_doppel_0n and its long
// photo.
PhotoPair night_photos(const std::string& figure, int n);

NightVariant name_variant(int number, std::vector<NameForm> forms);
NightVariant id_number_variant(int number, std::vector<std::string> numbers);
NightVariant expiry_variant(int number, std::string expiry);
NightVariant reason_variant(int number, Text3 first, Text3 second);
// A face flaw: `face` changes, then one of `choices` (each with its photos, or none).
NightVariant face_variant(int number, Text3 label, std::vector<FaceOp> face, std::vector<FaceChoice> choices);
// A flaw that shows only while it talks: the mouth plays `clip` in place of its talking clip.
NightVariant talking_variant(int number, Text3 label, std::string clip = "TALK_DOPPEL");
NightVariant fake_logo_variant(int number);

// An entry reason as printed: it opens with the member being a resident of this astral circle.
Text3 astral_reason(const Text3& rest);
// "My apartment is the <room> on the <floor> floor", after the opening.
Text3 astral_flat_reason(const std::string& room, int floor);

// The same reason with the Chinese opening of the members who live on this planet and in this
// constellation rather than in the astral circle.
Text3 planet_reason(const Text3& astral);

// A part of the figure kit's monster kinds on a night figure: shown for the genuine part, hidden
// for a doppelganger's.
art::ExtraPart night_part(std::string node, art::PartKind kind, int count, bool visible,
                          engine::Vec2 at = {0, 0}, double size = 1.0);

// A member with earrings (`Head/Earrings`) that forgets them at home one visit in four, genuine or
// not, drawn before its data: no flaw, but asked about its looks it says it forgot them.
void forgets_earrings(NightUnit& u);

// A face flaw as its photos show it: a part told to play a clip (a fake trunk) shows that clip's
// first picture, the other changes as the window shows them.
art::FigureState night_face_state(const art::FigureDescription& figure, const std::vector<FaceOp>& ops);

// The figure of the unit and the photo pair of each face choice that has one.
void add_night_unit_figures(art::FigureRegistry& registry, const NightUnit& unit);

// Abducius's greeting, hand-over, exit and repeat lines, which most night tenants say word for word.
void abducius_common_lines(NightUnit& u);

// Every line `other` says but its entry reasons and off-list excuses, for tenants who answer the
// checklist word for word as another does.
void same_answers_as(NightUnit& u, const NightUnit& other);

// The lines the tenants of the third floor's rooms 02 to 04 share: Abducius's greeting, hand-overs,
// answers to the entry request, the looks and the list, exit and repeat lines; a plain claim that
// its ID is perfect; its errand or its room as the entry reason; the errand done as an emergency or
// an error on the list as the excuse.
void third_floor_lines(NightUnit& u, const Text3& errand, const std::string& room, Lines3 emergency);

}  // namespace game
