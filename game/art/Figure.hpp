// The figure kit's data: what a person at the window looks like, how a doppelganger changes that,
// and the parts the visitor scene builds its nodes from. Plain data; no cairo here.
//
// Coordinates are scene pixels at the size the figure stands at the window (about 750 px from
// hat to desk). The figure's root is the centre of an ordinary head; x grows to the viewer's
// right, y downwards.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace game::art {

// The resident's own side. A mole on the resident's left cheek is on the viewer's right.
enum class Side { Left, Right };

enum class HeadShape { Round, Oval, Long, Square, Slim, Pointed };  // Pointed: the crown rises to a point
enum class ChinShape { Normal, Prominent, Thin };
enum class HairStyle { Bald, Short, Curly, Long, Straight, Ponytails, Slick, Bun };
enum class EyeShape { Round, Small, Tired, Almond, Stretched };  // Stretched: lids pinned wide open
enum class BrowShape { Straight, Arched, Bushy, Thin };
enum class NoseShape { Small, Pointed, Round, Big, Long, Hooked };
enum class MouthShape { Neutral, Smile, BigSmile, Frown };
enum class LipStyle { Thin, Normal, Full };
enum class MustacheStyle { None, Small, Large, Handlebar };
enum class BeardStyle { None, Stubble, Full };
enum class HatStyle { None, Fedora, Bowler, FlatCap, Beanie, TopHat, PilotCap };
enum class GlassesStyle { None, Round, Square };
enum class ClothesStyle { Suit, Shirt, Sweater, Dress, Blouse, Apron, Uniform, Coat, Cardigan, Turtleneck };
enum class Build { Normal, Slim, Broad };
enum class ScarPlace { Chin, Cheek, Forehead, Eye, Nose };

// Every picture-making part of a figure. The ordinary features come first, then the parts only
// doppelgangers show.
enum class PartKind {
    Group,  // a node with no picture of its own (Head, Head/Worms)
    Body,
    Arms,
    Neck,
    Scarf,
    HairBack,
    Ears,
    Face,
    Freckles,
    Mole,
    Scar,
    Eyes,
    Eyebrows,
    Nose,
    Mouth,
    Mustache,
    Goatee,
    Beard,
    Hair,
    Headband,
    Hat,
    Glasses,
    Monocle,
    Earrings,
    Piercings,  // rings through the brow, the nose and the lip
    Cigarette,
    // doppelganger parts
    MonsterEyes,   // the eyes of an unmasked doppelganger, in place of Head/Eyes
    ExtraEye,      // one more eye at ExtraPart::at, looking about ("Moving")
    CyclopsEye,    // one big eye in the middle of the face ("Moving")
    ManyEyes,      // a crowd of small eyes over the face
    Holes,         // a cluster of holes in the cheek
    Worms,         // worm holes, each with a worm ("IDLE")
    SecondHead,    // another head growing from the shoulder
    LongNeckHead,  // the head again on an overlong neck, beside the real one
    Blood,         // blood running from ExtraPart::at
    Skull,         // the face as a bare skull
    Brain,         // the open skull with the brain showing, in place of the hair
    Fur,           // a coat of hair over the whole face
    WeirdArms,     // long jointed arms in place of Body/Arms
    ExtraMouth,    // a second mouth at ExtraPart::at ("MOVE")
    Horns,
    Stitches,      // a seam of stitches across the face
    Peach,         // a peach where the face was, with the resident's eyes in it
    MonsterMouth,  // a mouth of strange teeth that talks with the mouth's animations
    Ghost,         // a pale ghost's face with hollow eyes and mouth, over the face
    FrogEyes,      // two bulging eyes on top of the head
    Zipper,        // a zipper where the nose was, a little open
    JellyFace,     // the face as a trembling jelly
    Snail,         // two stalks rising from the head; their eyes are ExtraEye parts at snail_eye_tips()
    PaperMask,     // a sheet of paper over the face, two holes torn for the eyes
    ExtraArms,     // a second pair of arms from under the first (under Body)
    HeadArms,      // small arms growing out of the top of the head (count: fingers on each hand; size: their
                   // reach)
    DrawnEyes,     // eyes drawn on the face with a marker
    Veins,         // dark veins over the face ("Veins": they pulse)
    Spiral,        // a spiral drawn where the face's features were
    Hood,          // a sackcloth hood over the head, the face showing through its opening
    Noose,         // a rope knotted round the neck, its end hanging down the chest (under Body)
    Halo,          // a ring of pale light floating over the head
    NoseRing,      // one ring through the septum
    Fangs,         // two long fangs over the lower lip
    BoneMask,      // a mask of bone over brow and cheekbones, the eyes showing through its holes
    Thorns,        // a crown of bony thorns through the scalp (count: how many, 15 if 0; size: their length)
    Needles,       // steel pins stuck into the scalp and brow (count: how many, 15 if 0)
    Tattoo,  // an inked sign at ExtraPart::at; count picks it: 0 star, 1 claws, 2 crescent, 3 cross, 4 ring,
             // 10+n n eyes
    Trunk,   // a long trunk from between the eyes over nose and mouth, a tusk on each side; frames
             // "Doppel1" (a stub) and "Doppel2" (curled the wrong way) are its two fakes
    ChinHands,   // two little hands growing from under the jaw, holding the chin (count: fingers, 4 if 0)
    EaredHead,   // the face with its own ears, for a head swapped whole when its ears differ
    Snakes,      // snakes rising from the scalp, one node each under the part: "01", "02"... (count: 7 if 0)
    CheekTeeth,  // teeth in a slit through each cheek (count 0), or bursting out through the cheeks (count 1)
    Pimples,     // angry red pimples over the brow, the cheeks and the chin
    MouthSeams,  // coarse twine sewn through both lips (count: stitches, 6 if 0; 10+n: n crossed stitches)
    Flies,       // flies about the head, a few settled on the face (count: how many, 9 if 0)
};

struct EyeLook {
    engine::Color iris;
    engine::Vec2 gaze{0, 0};  // where the pupil looks, -1..1 on each axis; (1, 0) is the viewer's right
    bool pupil = true;        // false: a blank iris with no pupil in it
};

struct FigureDescription;

// Names of the mouth's frame animations; residents name them differently.
struct MouthAnimationNames {
    std::string talk = "Talking";
    std::string close = "Close";
    std::string doppel_talk = "Doppel_Talking";
    std::string doppel_close = "Close_Doppel";
};

// A part that is not one of the ordinary features: the wrong nose of a doppelganger, its monster
// eyes, worms... Hidden unless `visible` says otherwise; a FigureState shows it.
struct ExtraPart {
    std::string node;  // node path from the figure root, e.g. "Head/Doppel_Nose"
    PartKind kind = PartKind::Group;
    // For a feature kind (Nose, Eyes, Mole, Face...): the look it is drawn from. Null: the figure's own.
    std::shared_ptr<const FigureDescription> look;
    // Where a placed part sits (ExtraEye, ExtraMouth, Blood, Holes), in its parent's space; for a
    // feature kind, how far it is moved from the feature's own place (a second nose beside the first).
    engine::Vec2 at{0, 0};
    double size = 1.0;
    int count = 0;                   // worms, holes, eyes, fingers; 0 takes the kind's own number
    double twist = 0;                // HeadArms: how far each arm turns about its root, in radians
    std::vector<std::string> names;  // names of the worm holes when they are not Worm_Hole, Worm_Hole2...
    bool visible = false;
    // A second mouth that names its animations otherwise than the figure's mouth; none: the figure's.
    std::optional<MouthAnimationNames> mouth_animations;
    // Its rank among its siblings where the kind's own would hide it (a mouth over a ghost's face).
    std::optional<int> layer;
};

struct FigureDescription {
    std::string name;  // photo name: pictures are Char_<name>_Small_Photo and so on

    HeadShape head = HeadShape::Oval;
    double head_scale = 1.0;
    ChinShape chin = ChinShape::Normal;
    engine::Color skin{0.886, 0.784, 0.643};

    HairStyle hair = HairStyle::Short;
    engine::Color hair_color{0.35, 0.23, 0.13};

    struct Eyes {
        EyeShape shape = EyeShape::Round;
        double size = 1.0;
        int count = 2;
        double spacing = 1.0;
        double height = 0.0;  // moves both eyes up (negative) or down
        EyeLook right{{0.36, 0.23, 0.12}};
        EyeLook left{{0.36, 0.23, 0.12}};
    } eyes;

    struct Eyebrows {
        BrowShape shape = BrowShape::Straight;
        double thickness = 1.0;
        int count = 2;                       // 0 none, 1 a single brow across both eyes, 2 two
        std::optional<engine::Color> color;  // the hair colour when unset
    } eyebrows;

    struct Nose {
        NoseShape shape = NoseShape::Small;
        double size = 1.0;
    } nose;

    struct Mouth {
        MouthShape shape = MouthShape::Neutral;
        LipStyle lips = LipStyle::Normal;
        bool teeth = false;
        double width = 1.0;
        engine::Color lip_color{0.66, 0.31, 0.30};
    } mouth;

    struct Ears {
        bool visible = true;
        double size = 1.0;
    } ears;

    MustacheStyle mustache = MustacheStyle::None;
    bool goatee = false;
    BeardStyle beard = BeardStyle::None;

    struct Mole {
        bool present = false;
        Side cheek = Side::Left;
        double size = 1.0;
    } mole;
    bool freckles = false;

    struct Scar {
        ScarPlace place = ScarPlace::Cheek;
        Side side = Side::Right;
    };
    std::vector<Scar> scars;

    struct Hat {
        HatStyle style = HatStyle::None;
        engine::Color color{0.25, 0.22, 0.2};
        engine::Color band{0.15, 0.13, 0.12};
    } hat;
    struct Glasses {
        GlassesStyle style = GlassesStyle::None;
        engine::Color frame{0.16, 0.14, 0.13};
    } glasses;
    struct Monocle {
        bool present = false;
        Side eye = Side::Right;
    } monocle;
    struct Accessory {
        bool present = false;
        engine::Color color{0.84, 0.66, 0.23};
    };
    Accessory earrings;
    Accessory piercings;
    Accessory headband;
    Accessory scarf;
    bool cigarette = false;

    struct Clothes {
        ClothesStyle style = ClothesStyle::Shirt;
        engine::Color main{0.35, 0.4, 0.45};
        engine::Color accent{0.85, 0.82, 0.72};
        bool tie = false;
    } clothes;
    Build build = Build::Normal;
    bool long_neck = false;

    MouthAnimationNames mouth_animations;
    std::vector<ExtraPart> extras;
};

// An extra part drawn like one of the ordinary features, from another look.
ExtraPart alternate(std::string node, PartKind kind, const FigureDescription& look);
// A doppelganger part of one of the monster kinds.
ExtraPart monster(std::string node, PartKind kind, engine::Vec2 at = {0, 0}, double size = 1.0,
                  int count = 0);

// How a figure differs from its default look in one state (a photo, a disguise at the window).
struct PartChange {
    std::optional<bool> visible;
    std::optional<std::string> texture;  // another picture in place of the part's own
    engine::Vec2 offset{0, 0};
    engine::Vec2 scale{1, 1};
    bool operator==(const PartChange&) const = default;
};

class FigureState final {
public:
    FigureState& show(const std::string& path);
    FigureState& hide(const std::string& path);
    FigureState& replace(const std::string& path, std::string texture);
    FigureState& move(const std::string& path, engine::Vec2 offset);
    FigureState& resize(const std::string& path, engine::Vec2 scale);

    const PartChange* change(const std::string& path) const;
    bool operator==(const FigureState&) const = default;

    std::map<std::string, PartChange> changes;
};

// A frame animation of a part's sprite.
struct FrameAnimation {
    std::string name;
    std::vector<std::string> frames;  // picture names
    double fps = 8.0;
    bool loop = true;
};

// One node of the figure, in the order the visitor scene adds them (a parent before its children,
// siblings from back to front).
struct FigurePart {
    std::string path;       // node path from the figure root ("Head/Mouth")
    std::string texture;    // empty for a node with no picture of its own
    engine::Vec2 position;  // relative to the parent node
    engine::Vec2 offset;    // sprite offset for a centred sprite
    engine::Vec2 size;      // the picture's size in pixels
    int z = 0;              // rank among its siblings, back to front
    bool visible = true;
    PartKind kind = PartKind::Group;
    std::vector<FrameAnimation> animations;
};

std::vector<FigurePart> figure_parts(const FigureDescription& description);

// Where the eyes on a Snail part's stalks go (head coordinates): the viewer's left, then right.
std::pair<engine::Vec2, engine::Vec2> snail_eye_tips(const FigureDescription& description);

// The picture name of one part, or of one frame of its animation.
std::string figure_texture(const std::string& figure, const std::string& path, const std::string& frame = "");

}  // namespace game::art
