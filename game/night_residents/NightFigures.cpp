#include "game/night_residents/NightFigures.hpp"

#include <string>

#include "game/art/NightWardrobe.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/nightmare/NightRoster.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

// A case-sensitive search for the phrase anywhere in the text, which is why some features are
// tested in two spellings.
bool says(const std::string& appearance, const char* feature) {
    return appearance.find(feature) != std::string::npos;
}

// The night's colours: a skin of the night by slot, glowing eyes, a tenant's dark clothes.
void night_look(art::FigureDescription& f, int slot) {
    namespace night = art::night;
    constexpr night::Skin SKINS[5] = {night::Skin::Ash, night::Skin::Bruise, night::Skin::Bile,
                                      night::Skin::Ember, night::Skin::Corpse};
    constexpr engine::Color IRISES[3] = {night::EYE_RED, night::EYE_AMBER, night::EYE_BILE};
    // Slot 7 gives skin 2 (Bile), iris 1 (amber) and a tint of 0.08, so the clothes' red is 0.20.
    // Skin and iris repeat as a pair only after 15 slots.
    const double tint = 0.04 * (slot % 5);
    night::Tenant tenant;
    tenant.clothes = f.clothes.style;
    tenant.main = {0.12 + tint, 0.1, 0.13};
    tenant.tie = f.clothes.tie;
    night::dress(f, SKINS[slot % 5], IRISES[slot % 3], tenant);
}

// The features the record lists, in the kit's terms; what the kit cannot draw is left to the look.
void record_features(art::FigureDescription& f, const std::string& a) {
    if (says(a, "Small nose") || says(a, "Small pointed nose")) f.nose.shape = art::NoseShape::Small;
    if (says(a, "pointed nose") || says(a, "Pointed nose")) f.nose.shape = art::NoseShape::Pointed;
    if (says(a, "Long nose")) f.nose.shape = art::NoseShape::Long;
    if (says(a, "Big smile")) f.mouth.shape = art::MouthShape::BigSmile;
    if (says(a, "teeth") || says(a, "Fangs") || says(a, "tusks")) f.mouth.teeth = true;
    // A later match replaces an earlier one: a record with both "Tired eyes" and "Stretched
    // eyelids" ends with the stretched shape set further down.
    if (says(a, "Tired eyes") || says(a, "Shaded eyes")) f.eyes.shape = art::EyeShape::Tired;
    if (says(a, "Small eyes")) f.eyes.shape = art::EyeShape::Small;
    if (says(a, "Many eyes") || says(a, "Nine eyes") || says(a, "eyes-")) f.eyes.count = 3;
    if (says(a, "Earrings")) f.earrings.present = true;
    if (says(a, "Big ears") || says(a, "Pointed ears")) f.ears.size = 1.4;
    if (says(a, "Prominent chin")) f.chin = art::ChinShape::Prominent;
    if (says(a, "Short hair")) f.hair = art::HairStyle::Short;
    // Scars are appended, not replaced, so a record that names two places gets both.
    if (says(a, "Scar on the head")) f.scars.push_back({art::ScarPlace::Forehead, art::Side::Right});
    if (says(a, "Scar on the left cheek")) f.scars.push_back({art::ScarPlace::Cheek, art::Side::Left});
    if (says(a, "Scar on the nose")) f.scars.push_back({art::ScarPlace::Nose, art::Side::Right});
    if (says(a, "Stretched eyelids")) f.eyes.shape = art::EyeShape::Stretched;
    if (says(a, "Piercings")) f.piercings.present = true;
    if (says(a, "Dotted eyebrows")) f.eyebrows.shape = art::BrowShape::Thin;
}

}  // namespace

const std::vector<art::FigureDescription>& night_figures() {
    static const std::vector<art::FigureDescription> figures = [] {
        std::vector<art::FigureDescription> out;
        for (size_t slot = 0; slot < NIGHT_ROSTER.size(); ++slot) {
            // The day counterpart's build and face are the starting point; the night record decides.
            const art::FigureDescription* day = art::sample_figure(NIGHT_ROSTER[slot].key);
            art::FigureDescription f = day ? *day : art::FigureDescription{};
            // Extra parts copied with the day figure would otherwise show up on the night one.
            f.extras.clear();
            f.name = std::string(NIGHT_ROSTER[slot].photo);
            night_look(f, static_cast<int>(slot));
            record_features(f, Global::night_record_at(static_cast<int>(slot)).APPEARANCE_ENGLISH);
            out.push_back(std::move(f));
        }
        return out;
    }();
    return figures;
}

}  // namespace game
