/*
 * Builds the drawing descriptions of the day residents and finds one by its roster key. Two
 * parallel lists carry the work: the keys are read row by row from DAY_ROSTER, and the figures are
 * written out by hand in the same slot order. A lookup finds the index of a key in the first list
 * and uses that index in the second, so the position of a figure, not its name, ties it to a
 * resident. Both lists are built on first use and then shared read-only for the rest of the run.
 */
#include "game/art/SampleFigures.hpp"

#include "game/art/Palette.hpp"
#include "game/state/ResidentRoster.hpp"

namespace game::art {

namespace pal = palette;

namespace {

// A figure for the resident in a slot of the day roster, named by its photos.
FigureDescription base(size_t slot) {
    // Starts from the defaults of FigureDescription, so a trait that a block below does not set
    // keeps its default. Blocks therefore state only what departs from it.
    FigureDescription f;
    // Makes an owned string of the roster's photo name. Taking it from the slot keeps the names
    // here in step with the roster without spelling them twice.
    f.name = std::string(DAY_ROSTER.at(slot).photo);
    return f;
}

// The order of the push_back calls is the index that sample_figure() uses, so entry i must
// describe row i of DAY_ROSTER. Moving the block of slot 6 ahead of slot 4 would still name each
// figure correctly, yet the key of row 4 would then return the figure of slot 6. A new roster row
// needs its figure at the same position.
std::vector<FigureDescription> make_figures() {
    std::vector<FigureDescription> all;

    {  // big nose; scar on the right of the chin; long face; a single eyebrow; wears a hat
        // Each resident has a block with its own f, so no trait carries over from the one before.
        // A hat set here cannot turn up on the next figure.
        auto f = base(0);  // Roman
        f.head = HeadShape::Long;
        f.skin = pal::SKIN_SALLOW;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_BLACK;
        f.nose = {NoseShape::Big, 1.1};
        f.scars = {{ScarPlace::Chin, Side::Right}};
        // One eyebrow is a matter of the count, not of a special shape. The shape is left at its
        // default, and only the thickness is raised, to 1.2.
        f.eyebrows.count = 1;
        f.eyebrows.thickness = 1.2;
        // The chained assignment gives both eyes one iris colour and leaves the other settings of
        // each eye alone. Residents with unlike eyes set the two sides separately.
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
        f.hat = {HatStyle::Fedora, Color::hex(0x5b4632), Color::hex(0x2f241a)};
        f.clothes = {ClothesStyle::Suit, Color::hex(0x4f5659), Color::hex(0xd9d2bb), true};
        all.push_back(f);
    }
    {                      // big lips; mole on the left cheek; round face; short hair
        auto f = base(1);  // Voze
        f.head = HeadShape::Round;
        f.skin = pal::SKIN_ROSY;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_CHESTNUT;
        // Braces replace the whole mouth, with values matched to members by position, so all five
        // are written here. Reordering the members of the struct would change the meaning of these
        // lists or stop them compiling.
        f.mouth = {MouthShape::Neutral, LipStyle::Full, false, 1.15, Color::hex(0xa8333a)};
        f.mole = {true, Side::Left, 1.0};
        f.eyebrows.shape = BrowShape::Arched;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_HAZEL;
        f.clothes = {ClothesStyle::Blouse, Color::hex(0x7a5a86), Color::hex(0xe0d4bf), false};
        all.push_back(f);
    }
    {                      // curly hair; left eye turned aside; round nose; big smile
        auto f = base(2);  // Margarette
        f.head = HeadShape::Oval;
        f.skin = pal::SKIN_PALE;
        f.hair = HairStyle::Curly;
        f.hair_color = pal::HAIR_GINGER;
        // Only the left eye gets a new gaze, and the right keeps its default, which is what makes
        // one eye look aside. The iris line after it does not undo this, since it writes another
        // field.
        f.eyes.left.gaze = {1.0, -0.1};
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREY;
        f.nose = {NoseShape::Round, 1.0};
        f.mouth = {MouthShape::BigSmile, LipStyle::Normal, true, 1.0, pal::LIPS};
        f.eyebrows.shape = BrowShape::Arched;
        f.clothes = {ClothesStyle::Cardigan, Color::hex(0x4e7a55), Color::hex(0xd8c9a0), false};
        all.push_back(f);
    }
    {                      // big nose; large moustache; a monocle; wears a hat; round face
        auto f = base(3);  // Alf
        f.head = HeadShape::Round;
        f.skin = pal::SKIN_ROSY;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_GREY;
        f.nose = {NoseShape::Big, 1.15};
        f.mustache = MustacheStyle::Large;
        f.monocle = {true, Side::Right};
        f.hat = {HatStyle::Bowler, Color::hex(0x2c2a2b), Color::hex(0x4a3b33)};
        f.eyebrows.shape = BrowShape::Straight;
        f.clothes = {ClothesStyle::Suit, Color::hex(0x2f3140), Color::hex(0xd9d2bb), true};
        all.push_back(f);
    }
    {                      // mole on the left cheek; small pointed nose; slim; long neck; has a twin
        auto f = base(4);  // Elenois
        f.head = HeadShape::Slim;
        f.skin = pal::SKIN_PALE;
        f.hair = HairStyle::Long;
        f.hair_color = pal::HAIR_BLOND;
        f.mole = {true, Side::Left, 1.0};
        f.nose = {NoseShape::Pointed, 0.9};
        f.build = Build::Slim;
        f.long_neck = true;
        f.eyes.shape = EyeShape::Almond;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BLUE;
        f.eyebrows.shape = BrowShape::Arched;
        // Sets one member and keeps the default shape and lip style, unlike the braced form, which
        // would need the whole mouth spelled out.
        f.mouth.lip_color = Color::hex(0xb0424a);
        f.clothes = {ClothesStyle::Dress, Color::hex(0x2f6f73), Color::hex(0x1f4a4d), false};
        // push_back stores a copy, so f can be changed afterwards for the twin without touching
        // this entry. Any trait set above reaches the twin too, unless it is overwritten before
        // the second push_back, which fills slot 5.
        all.push_back(f);
        // Her twin: the same face, the mole on the other cheek, another dress.
        f.name = std::string(DAY_ROSTER[5].photo);
        // Changes the side alone. The mole stays present and keeps its size of 1.0 from the first
        // sister.
        f.mole.cheek = Side::Right;
        f.clothes = {ClothesStyle::Dress, Color::hex(0x7a3f64), Color::hex(0x52283f), false};
        all.push_back(f);
    }
    {                      // big eyebrows; big smile; prominent chin; big nose
        auto f = base(6);  // Gauss
        f.head = HeadShape::Oval;
        f.chin = ChinShape::Prominent;
        f.skin = pal::SKIN_OLIVE;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_BROWN;
        // The 1.5 is the thickness and the 2 the number of eyebrows. The last member is an
        // optional colour, left empty here.
        f.eyebrows = {BrowShape::Bushy, 1.5, 2, std::nullopt};
        f.mouth = {MouthShape::BigSmile, LipStyle::Normal, true, 1.0, pal::LIPS};
        f.nose = {NoseShape::Hooked, 1.15};
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREEN;
        f.clothes = {ClothesStyle::Coat, Color::hex(0xa48a5c), Color::hex(0xd9d2bb), true};
        all.push_back(f);
    }
    {                      // long face; big nose; straight hair; wears a headband
        auto f = base(7);  // Rafttellyn
        f.head = HeadShape::Long;
        f.skin = pal::SKIN_TAN;
        f.hair = HairStyle::Straight;
        f.hair_color = pal::HAIR_BLACK;
        f.nose = {NoseShape::Long, 1.2};
        f.headband = {true, Color::hex(0xd9b23a)};
        f.eyebrows.shape = BrowShape::Arched;
        f.mouth.lip_color = Color::hex(0x9a3a44);
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
        f.clothes = {ClothesStyle::Blouse, Color::hex(0x9a5a3a), Color::hex(0xe0d4bf), false};
        all.push_back(f);
    }
    {                      // big eyebrows; large moustache; wears a hat; round face; short hair
        auto f = base(8);  // Arnold
        f.head = HeadShape::Round;
        f.skin = pal::SKIN_PALE;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_BROWN;
        f.eyebrows = {BrowShape::Bushy, 1.6, 2, std::nullopt};
        f.mustache = MustacheStyle::Large;
        f.hat = {HatStyle::FlatCap, Color::hex(0x6f6a4a), Color::hex(0x4a462f)};
        f.nose = {NoseShape::Small, 1.3};
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BLUE;
        f.clothes = {ClothesStyle::Turtleneck, Color::hex(0x3c4a3a), Color::hex(0x2c382c), false};
        all.push_back(f);
    }
    {                      // round face; mole on the right cheek; short hair; round nose
        auto f = base(9);  // Gloria
        f.head = HeadShape::Round;
        f.skin = pal::SKIN_SALLOW;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_BLOND;
        f.mole = {true, Side::Right, 1.0};
        f.nose = {NoseShape::Round, 1.0};
        f.eyebrows.shape = BrowShape::Thin;
        f.eyebrows.thickness = 1.4;
        f.mouth.lip_color = Color::hex(0xa8333a);
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREY;
        f.earrings = {true, pal::GOLD};
        // The last flag does not follow from the clothes style: it is false for this Suit and true
        // for the Suit in slot 0, so it has to be chosen for each figure.
        f.clothes = {ClothesStyle::Suit, Color::hex(0x2d3f5c), Color::hex(0xd8cfb8), false};
        all.push_back(f);
    }
    {                       // long neck; no eyebrows; big nose; a goatee
        auto f = base(10);  // Robertosky
        f.head = HeadShape::Oval;
        f.skin = pal::SKIN_GREY;
        f.hair = HairStyle::Slick;
        f.hair_color = pal::HAIR_BLACK;
        f.long_neck = true;
        // Zero is how a face without eyebrows is described; shape and thickness stay at their
        // defaults.
        f.eyebrows.count = 0;
        f.nose = {NoseShape::Big, 1.1};
        f.goatee = true;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
        f.clothes = {ClothesStyle::Apron, Color::hex(0x6d7a84), Color::hex(0x6a4a2e), false};
        all.push_back(f);
    }
    {                       // a moustache; prominent chin; big nose; big eyebrows; long face
        // Shares grey skin, black hair, brown eyes and the second apron colour, 0x6a4a2e, with
        // slot 10. Head, chin, nose, eyebrows and facial hair are what tell the two apart, so keep
        // those different when editing either.
        auto f = base(11);  // Albertosky
        f.head = HeadShape::Long;
        f.chin = ChinShape::Prominent;
        f.skin = pal::SKIN_GREY;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_BLACK;
        f.mustache = MustacheStyle::Small;
        f.nose = {NoseShape::Hooked, 1.15};
        f.eyebrows = {BrowShape::Bushy, 1.5, 2, std::nullopt};
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
        f.clothes = {ClothesStyle::Apron, Color::hex(0x84705a), Color::hex(0x6a4a2e), false};
        all.push_back(f);
    }
    {                       // long hair; small round nose; freckles; oval face; thin eyebrows
        auto f = base(12);  // Mia
        f.head = HeadShape::Oval;
        f.skin = pal::SKIN_PALE;
        f.hair = HairStyle::Long;
        f.hair_color = pal::HAIR_CHESTNUT;
        // The same Round shape as in slots 2 and 9, where the size is 1.0. The 0.62 alone makes
        // this nose a small one.
        f.nose = {NoseShape::Round, 0.62};
        f.freckles = true;
        f.eyebrows = {BrowShape::Thin, 1.0, 2, std::nullopt};
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREEN;
        f.mouth = {MouthShape::Smile, LipStyle::Normal, false, 0.9, Color::hex(0xb0505a)};
        f.clothes = {ClothesStyle::Cardigan, Color::hex(0x8a3f3a), Color::hex(0xd9cfae), false};
        all.push_back(f);
    }
    {                       // thick eyebrows; glasses; short hair; round nose; square head
        auto f = base(13);  // Afton
        f.head = HeadShape::Square;
        f.skin = pal::SKIN_SALLOW;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_GREY;
        // Here the optional colour is filled, giving black eyebrows with grey hair.
        f.eyebrows = {BrowShape::Straight, 1.9, 2, pal::HAIR_BLACK};
        f.glasses = {GlassesStyle::Square, Color::hex(0x2a2420)};
        f.nose = {NoseShape::Round, 1.0};
        f.mouth.shape = MouthShape::Frown;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREY;
        f.clothes = {ClothesStyle::Coat, Color::hex(0xc9cbbd), Color::hex(0x4c5a6a), true};
        all.push_back(f);
    }
    {                       // long neck; wears a hat; a moustache; small eyes
        auto f = base(14);  // Ciprianni
        f.head = HeadShape::Oval;
        f.skin = pal::SKIN_OLIVE;
        f.hair = HairStyle::Slick;
        f.hair_color = pal::HAIR_BLACK;
        f.long_neck = true;
        f.hat = {HatStyle::TopHat, Color::hex(0x262427), Color::hex(0x6e2a2a)};
        f.mustache = MustacheStyle::Handlebar;
        f.eyes.shape = EyeShape::Small;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
        f.nose = {NoseShape::Pointed, 1.2};
        f.clothes = {ClothesStyle::Suit, Color::hex(0x3a2f36), Color::hex(0xd9d2bb), true};
        all.push_back(f);
    }
    {                       // long nose; thin chin; tired eyes; short hair; wears a hat
        auto f = base(15);  // Francis
        f.head = HeadShape::Slim;
        f.chin = ChinShape::Thin;
        f.skin = pal::SKIN_PALE;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_BLOND;
        f.nose = {NoseShape::Long, 1.1};
        f.eyes.shape = EyeShape::Tired;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BLUE;
        f.hat = {HatStyle::PilotCap, Color::hex(0xd8d2bd), Color::hex(0x3a5a8a)};
        f.clothes = {ClothesStyle::Shirt, Color::hex(0x8fb0c4), Color::hex(0xd8d2bd), true};
        all.push_back(f);
    }
    {                       // tired eyes; two ponytails; small nose; round face
        auto f = base(16);  // Anastacha
        f.head = HeadShape::Round;
        f.head_scale = 0.95;
        f.skin = pal::SKIN_ROSY;
        f.hair = HairStyle::Ponytails;
        f.hair_color = pal::HAIR_BROWN;
        f.eyes.shape = EyeShape::Tired;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_HAZEL;
        f.nose = {NoseShape::Small, 0.9};
        f.eyebrows.shape = BrowShape::Arched;
        f.clothes = {ClothesStyle::Sweater, Color::hex(0x5d4a7a), Color::hex(0x3e3054), false};
        all.push_back(f);
    }
    {                       // right eye blue; left eye green; curly hair; freckles; round face
        auto f = base(17);  // Nacha
        f.head = HeadShape::Round;
        f.skin = pal::SKIN_ROSY;
        f.hair = HairStyle::Curly;
        f.hair_color = pal::HAIR_BLACK;
        f.eyes.size = 1.15;
        // The sides are set one by one because the two colours are the resident's mark. Folding
        // them into the chained form used elsewhere would lose it.
        f.eyes.right.iris = pal::IRIS_BLUE;
        f.eyes.left.iris = pal::IRIS_GREEN;
        f.freckles = true;
        f.nose = {NoseShape::Small, 1.1};
        f.eyebrows.shape = BrowShape::Arched;
        f.clothes = {ClothesStyle::Apron, Color::hex(0x3d6a6e), Color::hex(0xd9d2bb), false};
        all.push_back(f);
    }
    {                       // big nose; glasses; short hair; small head
        auto f = base(18);  // Steven
        f.head = HeadShape::Oval;
        // The small head comes from this scale, independent of the head shape and of the Broad
        // build below.
        f.head_scale = 0.78;
        f.skin = pal::SKIN_TAN;
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_CHESTNUT;
        f.nose = {NoseShape::Big, 1.2};
        f.glasses = {GlassesStyle::Round, Color::hex(0x8d6a1c)};
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_BROWN;
        f.build = Build::Broad;
        f.clothes = {ClothesStyle::Uniform, Color::hex(0x263450), Color::hex(0xd8d2bd), true};
        all.push_back(f);
    }
    {                       // a moustache; big nose; a goatee; smokes; always wears a hat
        auto f = base(19);  // Mclooy
        f.head = HeadShape::Square;
        // A skin colour mixed for this figure alone; the others take theirs from the palette, so a
        // change to the palette's skin tones does not reach this one.
        f.skin = Color::hex(0xc9a98e);
        f.hair = HairStyle::Short;
        f.hair_color = pal::HAIR_WHITE;
        f.mustache = MustacheStyle::Handlebar;
        f.goatee = true;
        f.nose = {NoseShape::Big, 1.1};
        f.cigarette = true;
        f.eyes.shape = EyeShape::Small;
        f.eyes.size = 1.3;
        f.eyes.right.iris = f.eyes.left.iris = pal::IRIS_GREY;
        f.hat = {HatStyle::Beanie, Color::hex(0xb08d3c), Color::hex(0x8a6a22)};
        f.clothes = {ClothesStyle::Cardigan, Color::hex(0x6a4a32), Color::hex(0xb9ad8c), false};
        all.push_back(f);
    }
    return all;
}

}  // namespace

const std::vector<std::string_view>& sample_resident_keys() {
    // The lambda runs once, on the first call, and the const list never changes afterwards. It
    // holds views, not copies of the text, so the roster's key text must outlive it.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const auto& row : DAY_ROSTER) all.push_back(row.key);
        return all;
    }();
    return keys;
}

const std::vector<FigureDescription>& sample_figures() {
    // Built once and never resized, so references and pointers to its entries stay valid until the
    // program's statics are destroyed.
    static const std::vector<FigureDescription> figures = make_figures();
    return figures;
}

// Returns a pointer into the shared list, which the caller must not delete, or null when no row
// has the key. The match is exact, including upper and lower case.
const FigureDescription* sample_figure(std::string_view resident_key) {
    const auto& keys = sample_resident_keys();
    // Walks the keys in roster order and stops at the first match, so of two equal keys the
    // earlier slot would win. The key of row 5 matches at i = 5 and returns the sixth figure, the
    // twin. An unknown key never causes the figures to be built.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == resident_key) return &sample_figures()[i];
    return nullptr;
}

}  // namespace game::art
