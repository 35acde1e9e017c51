/*
 * Describes the agent's appearance once and builds the visitor's nodes from it. The same
 * description also supplies the mouth animation names that the talking code reads, so figure and
 * speech rely on one source.
 */
#include "game/art/FigureNodes.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/visitors/DDD_Agent.hpp"

namespace game {

namespace {

// The agency's man: square jaw, dark glasses, a fedora and a dark suit with a tie.
art::FigureDescription agent_figure() {
    art::FigureDescription f;
    f.name = "DDD_Agent";
    f.head = art::HeadShape::Square;
    f.chin = art::ChinShape::Prominent;
    f.skin = {0.80, 0.70, 0.58};
    f.hair = art::HairStyle::Slick;
    f.hair_color = {0.13, 0.12, 0.11};
    f.eyes.shape = art::EyeShape::Small;
    f.eyebrows.shape = art::BrowShape::Straight;
    f.eyebrows.thickness = 1.4;
    f.nose.shape = art::NoseShape::Pointed;
    f.mouth.shape = art::MouthShape::Frown;
    f.mouth.lips = art::LipStyle::Thin;
    f.mouth.lip_color = {0.52, 0.30, 0.28};
    f.hat.style = art::HatStyle::Fedora;
    f.hat.color = {0.17, 0.18, 0.19};
    f.hat.band = {0.08, 0.08, 0.09};
    f.glasses.style = art::GlassesStyle::Square;
    f.glasses.frame = {0.08, 0.08, 0.08};
    f.clothes.style = art::ClothesStyle::Suit;
    f.clothes.main = {0.20, 0.22, 0.24};
    f.clothes.accent = {0.78, 0.76, 0.70};
    f.clothes.tie = true;
    f.build = art::Build::Broad;
    // The mouth animation names are not set here, so the agent talks with the defaults of the
    // description.
    return f;
}

}  // namespace

const art::FigureDescription& DDD_Agent::figure() {
    // Built on the first call and then shared, so the returned reference stays valid for every
    // agent.
    static const art::FigureDescription description = agent_figure();
    return description;
}

// The namespace is needed: inside the class the bare name finds this member, which takes no
// arguments.
void DDD_Agent::build_figure() { art::build_figure(*this, figure()); }

}  // namespace game
