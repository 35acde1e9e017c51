// The three secret visitors' papers and lines. They say the same in every language.
#include "game/art/PictureNames.hpp"
#include "game/sound/VoiceCast.hpp"
#include "game/visitors/SecretVisitor.hpp"

namespace game {

namespace pics = art::pictures;

namespace {

// Forty-two ones added up, twelve to a line.
std::string forty_two_ones() {
    std::string ones;
    // Breaks follow the 12th, 24th and 36th one, and the 42nd ends in a full stop, which gives
    // lines of 12, 12, 12 and 6.
    for (int i = 1; i <= 42; ++i) ones += std::string("1") + (i == 42 ? "." : i % 12 == 0 ? "+\n" : "+");
    return ones;
}

SecretGuest forty_two() {
    SecretGuest g;
    // borrowed_look() compares this exact name to choose the resident; any other spelling would
    // bring the nurse's figure.
    g.node = "Roman42";
    g.code = "42_Visitor";
    g.achievement = "42";
    g.killed_entry = "42";
    g.name = g.last_name = g.id_number = g.expiry = g.apartment = "42";
    g.reason = forty_two_ones();
    // add_secret_visitor_figures() registers the photos under these same strings, so papers and
    // registry share one source.
    g.id_photo = "Char_Roman_Doppel_42_Small_Photo";
    g.entry_photo = "Char_Roman_Doppel_42_Long_Photo";
    g.list_photo = pics::smallest_photo("42");
    // All seven sets hold the same line, so a repeated question sounds like a first one.
    g.hello = g.id = g.appearance = g.entry = g.today_list = g.exit = g.repeat = {"42 ....."};
    g.speaker = "Roman_Dadurudu";
    g.monster_voice = true;
    return g;
}

SecretGuest peach() {
    const std::string one = "Peach pe pe peach peach pe peach.";
    const std::string two = "Pe pe pe peach peach peach peach.";
    SecretGuest g;
    g.node = "Robertsky";
    g.code = "Peach_Visitor";
    g.achievement = "PEACH";
    g.killed_entry = "Peach";
    g.name = g.last_name = g.expiry = g.apartment = "Peach";
    g.id_number = "Peeeeaaach";
    g.reason = "Pe peach pe peach.\nPeach peach pe pe pe.\nPe pe peach, peach pe peach.";
    g.id_photo = "Char_Robertsky_Doppel_peach_Small_Photo";
    g.entry_photo = "Char_Robertsky_Doppel_peach_Long_Photo";
    g.list_photo = pics::smallest_photo("Peach");
    g.hello = {"Peach peach."};
    // The repeat line equals the ID and entry answers, so asking for either twice ends on the same
    // sentence.
    g.id = g.entry = g.repeat = {one};
    g.appearance = g.today_list = g.exit = {two};
    g.speaker = "Robertosky_Peachman";
    g.monster_voice = true;
    return g;
}

// She tells, one answer after the other, how the singer went down for his wife and looked back.
SecretGuest nurse() {
    SecretGuest g;
    g.node = "Nurse";
    g.code = "Nurse_Visitor";
    g.achievement = "NURSE";
    g.killed_entry = "Nurse";
    g.name = "Darazudodi";
    g.last_name = "Vidize Zezu";
    g.id_number = "XIVIILCIIVXI";
    g.expiry = "XLCIVI";
    g.apartment = "DCLXVI";
    g.reason = "Aegros huius domus curo.\nNox longa est et umbrae multae.\nMedicinam meam exspectant.";
    // "nurse" has to match the name set in nurse_figure().
    g.id_photo = art::photo_name("nurse", art::PhotoKind::Small);
    g.entry_photo = art::photo_name("nurse", art::PhotoKind::Long);
    g.list_photo = pics::smallest_photo("Nurse");
    g.hello = {"Salve, mortalis. Ianuam tuam video."};
    // The tale runs in the order set here, with entry before appearance, while
    // change_current_text() numbers appearance 2 and entry 3.
    g.id = {"Olim cantor uxorem suam amisit.", "Serpens eam in prato momordit, et ad umbras descendit."};
    g.entry = {"Cantor cum lyra sua ad inferos descendit.", "Carmine suo regem et reginam umbrarum movit."};
    g.appearance = {"Uxorem ei reddiderunt, sed una lege:", "ne respiceret, donec lucem videret."};
    g.today_list = {"In limine respexit, et illa iterum periit."};
    g.exit = {"Tu quoque in limine stas, ianitor.", "Noli respicere."};
    g.repeat = {"Redibo. Semper redeo."};
    // monster_voice stays false, so her clips come from sound_names::voice().
    g.speaker = std::string(SECRET_VISITOR_SPEAKER);
    return g;
}

}  // namespace

// The order is a contract: select_visitor() picks 0 for 42, 1 for Peach and 2 for the nurse, and
// mouths_ follows it. The list is built once and handed out const, which keeps pointers to its
// guests valid.
const std::vector<SecretGuest>& secret_guests() {
    static const std::vector<SecretGuest> guests{forty_two(), peach(), nurse()};
    return guests;
}

}  // namespace game
