#include "game/visitors/Ghost.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/Language.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/VoiceCast.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {

namespace {

// Its voice is a chord: Voice_05 sounds in every one, so its end alone carries the chain on.
constexpr int CHORDS[4][3] = {{0, 1, 3}, {0, 1, -1}, {0, 2, 1}, {0, 3, 2}};

// It drifts rather than walks, and hardly breathes.
constexpr Bob FLOAT{1.6, -14, -18};
constexpr Bob HOVER{3.2, -10, -12};

}  // namespace

// A drowned girl in a grey shift: wet black hair over a hollow-eyed white face, dark water running
// from the eyes, grey-blue skin. Seen through, a little.
const art::FigureDescription& ghost_figure() {
    static const art::FigureDescription description = [] {
        art::FigureDescription f;
        f.name = "Ghost";
        f.head = art::HeadShape::Slim;
        f.chin = art::ChinShape::Thin;
        f.skin = {0.70, 0.75, 0.76};
        f.hair = art::HairStyle::Long;
        f.hair_color = {0.07, 0.08, 0.09};
        f.eyes.shape = art::EyeShape::Tired;
        f.eyes.right.iris = {0.85, 0.88, 0.86};
        f.eyes.left.iris = {0.85, 0.88, 0.86};
        f.eyebrows.count = 0;
        f.nose.shape = art::NoseShape::Small;
        f.mouth.shape = art::MouthShape::Frown;
        f.mouth.lip_color = {0.32, 0.36, 0.40};
        f.ears.visible = false;
        f.clothes.style = art::ClothesStyle::Dress;
        f.clothes.main = {0.52, 0.55, 0.54};
        f.clothes.accent = {0.40, 0.43, 0.44};
        f.build = art::Build::Slim;
        f.long_neck = true;
        art::ExtraPart face = art::monster("Head/Ghost_Face", art::PartKind::Ghost);
        face.visible = true;
        f.extras.push_back(face);
        art::ExtraPart water = art::monster("Head/Blood", art::PartKind::Blood, {-38, -20}, 1.2);
        water.visible = true;
        f.extras.push_back(water);
        return f;
    }();
    return description;
}

Ghost::Ghost() : WindowVisitor("Ghost", CHAR_AT_CENTER_WINDOW_POS) {
    name_char = "Ghost";
    current_text = {""};
    art::build_figure(*this, ghost_figure());
    modulate.a = 0.82;
    body_ = &add_idle_and_walk(*this, HOVER, FLOAT);
    talk_ = &add_nodding_talk(*this);
    for (int i = 0; i < 4; ++i) {
        auto& voice = add<engine::AudioPlayer>("Voice_0" + std::to_string(i + 5),
                                               sound_names::voice(GHOST_SPEAKER, i + 1));
        voices_[i] = &voice;
        sfx_voice[static_cast<size_t>(i)] = &voice;
    }
    voices_[0]->finished.connect(*this, [this] { on_voice_finished(); });
    sfx_footsteps = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

void Ghost::_first_words() {
    speak_flag = false;
    set_stage(Stage::Speaking);
    // Not one of the visit's own delays: it speaks even if the door opens in the meantime.
    tree()->after(*this, 0.5, [this] {
        change_current_text(0);
        if (OfficeOps* o = office()) {
            o->text_selection();
            o->ghost_appear();
        }
    });
}

void Ghost::change_current_text(int) {
    const int lang = Global::of(*this).language;
    current_text = {lang == SPANISH_VALUE   ? TEXT_SPANISH
                    : lang == ENGLISH_VALUE ? TEXT_ENGLISH
                                            : TEXT_CHINESE};
}

void Ghost::_talking(bool on) {
    if (on)
        talk();
    else
        talk_->stop();
}

void Ghost::talk() { talk_->play("TALK"); }

void Ghost::_play_sfx(int n) {
    if (n >= 0 && n <= 3) {
        for (int v : CHORDS[n])
            if (v >= 0) voices_[v]->play();
    } else if (n == 4) {
        sfx_footsteps->play();
    }
}

void Ghost::set_sfx_volume() {
    const double level = Global::of(*this).sound_level;
    for (auto* v : voices_) v->set_volume_db(level);
    sfx_footsteps->set_volume_db(level);
}

void Ghost::record_visit(bool walked_in) {
    // A cleaning takes it away uncounted; only the door counts.
    if (walked_in) Global::of(*this).ghost_count += 1;
}

}  // namespace game
