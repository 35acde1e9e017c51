// The card-game clown's figure: the night's clown with the paint run, the grin too wide, veins under
// the chalk, three pairs of eyes for his moods and a second, longer pair of arms he opens when he wins.
#include "game/visitors/Clownba.hpp"

namespace game {

const art::FigureDescription& clownba_figure() {
    static const art::FigureDescription description = [] {
        art::FigureDescription f;
        f.name = "Clownba";
        f.head = art::HeadShape::Round;
        f.head_scale = 1.12;
        f.skin = {0.90, 0.89, 0.84};
        f.hair = art::HairStyle::Curly;
        f.hair_color = {0.55, 0.08, 0.07};
        f.eyes.shape = art::EyeShape::Round;
        f.eyes.size = 1.15;
        f.eyes.right.iris = {0.10, 0.10, 0.10};
        f.eyes.left.iris = {0.10, 0.10, 0.10};
        f.eyebrows.shape = art::BrowShape::Arched;
        f.eyebrows.thickness = 1.4;
        f.eyebrows.color = engine::Color{0.08, 0.06, 0.06};
        f.nose.shape = art::NoseShape::Round;
        f.nose.size = 1.7;
        f.mouth.shape = art::MouthShape::BigSmile;
        f.mouth.teeth = true;
        f.mouth.lip_color = {0.55, 0.04, 0.06};
        f.mouth.width = 1.6;
        f.clothes.style = art::ClothesStyle::Shirt;
        f.clothes.main = {0.30, 0.10, 0.28};
        f.clothes.accent = {0.86, 0.80, 0.62};
        f.scarf = {true, {0.80, 0.74, 0.55}};
        f.build = art::Build::Broad;
        // The mouth's frames: talking, closed, and the monstrous grin of his anger.
        f.mouth_animations = {"TALK", "CLOSE", "ANGRY_TALK", "ANGRY"};

        art::FigureDescription sad_look = f;
        sad_look.eyes.shape = art::EyeShape::Tired;
        sad_look.eyes.right.gaze = {0.2, 0.8};
        sad_look.eyes.left.gaze = {-0.2, 0.8};
        sad_look.mouth.shape = art::MouthShape::Frown;
        sad_look.mouth.teeth = false;
        art::FigureDescription angry_look = f;
        angry_look.eyes.shape = art::EyeShape::Small;
        angry_look.eyes.right.iris = {0.75, 0.05, 0.04};
        angry_look.eyes.left.iris = {0.75, 0.05, 0.04};

        f.extras.push_back(art::alternate("Head/Eyes_Normal", art::PartKind::Eyes, f));
        f.extras.back().visible = true;
        f.extras.push_back(art::alternate("Head/Eyes_Sad", art::PartKind::Eyes, sad_look));
        f.extras.push_back(art::alternate("Head/Eyes_Angry", art::PartKind::Eyes, angry_look));
        f.extras.push_back(art::alternate("Head/Mouth_Sad", art::PartKind::Mouth, sad_look));
        art::ExtraPart veins = art::monster("Head/Veins", art::PartKind::Veins);
        veins.visible = true;
        f.extras.push_back(veins);
        art::ExtraPart tears = art::monster("Head/Blood", art::PartKind::Blood, {-38, 8}, 0.6);
        tears.visible = true;
        f.extras.push_back(tears);
        f.extras.push_back(art::monster("Body/Arms_Open", art::PartKind::WeirdArms));
        return f;
    }();
    return description;
}

}  // namespace game
