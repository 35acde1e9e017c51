/*
 * Builds the end-of-shift sheet, scores the shift once and then reveals the result in timed steps.
 * The constructor creates the nodes and wires the buttons; ready() hides the rows, writes the
 * captions, copies the details lists and then books the results, which ends by saving and
 * resetting the shift values in Global. Derived classes say whether the shift was lost and write
 * the verdict. Keys unlocked while scoring are gathered and reach the trophy with the last reveal
 * step. Every way out passes through one SceneExit, so the first click decides.
 */
#include "game/screens/ResultsSheet.hpp"

#include <array>
#include <functional>
#include <vector>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "game/Language.hpp"
#include "game/art/ScreenArtNodes.hpp"
#include "game/screens/ResultsDetails.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/screens/Trophie.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

// A details link: a pencil underline wide enough for its caption in every language.
constexpr engine::Vec2 LINK_SIZE{480, 70};

// The rows of TEXTS fill these members by position, so a new caption has to go in at the same
// place in all three languages. A row that is too short would leave its last members null.
struct ResultTexts {
    const char* title;
    const char* captured;
    const char* let_in;
    const char* killed;
    const char* rank;
    const char* details_button;
    const char* details_title;
    const char* play_again;
    const char* record;
    const char* menu;
    const char* quit;
};

// The language number is the index: 0 English, 1 Spanish, 2 Chinese. The count is appended
// straight after a row caption, so the English and Spanish ones end in a space: "Doppels captured:
// " and 3 give "Doppels captured: 3".
constexpr std::array<ResultTexts, 3> TEXTS{{
    {"Level Summary", "Doppels captured: ", "Doppels you allow in: ", "Neighbors killed: ", "Rank: ",
     "Click here to see details", "Details:", "Play again", "Record", "Menu", "Quit"},
    {"Resumen del Nivel", "Doppels capturados: ", "Doppels que ingresaron: ", "Vecinos eliminados: ",
     "Rango: ", "Click para ver detalles", "Detalles:", "Otra vez", "Registro", "Menú", "Salir"},
    {"级别摘要", "捕获的假人:", "你允许的假人:", "邻居被杀:", "级别", "点击这里查看详情", "细节:", "再玩一次",
     "记录", "主菜单", "退出游戏"},
}};

}  // namespace

std::vector<std::string> ResultsSheet::opening_pictures() {
    namespace sp = art::screen_pictures;
    std::vector<std::string> out;
    // The details folder, which slides in only when a link is clicked, is made as it first shows.
    for (const sp::Picture& p : {sp::RESULTS_BACK, sp::RESULTS_SHEET, sp::LINK_BUTTON, sp::INK_BUTTON})
        out.emplace_back(p.name);
    return out;
}

// The nodes exist as soon as the object does, before ready(). The pure virtual hooks must not be
// called from here or from build(), because the derived part is not constructed yet; ready() is
// where they are first reached.
ResultsSheet::ResultsSheet(const std::string& name, int office_scene, bool rank_caption)
    : engine::Node2D(name), office_scene_(office_scene) {
    build(rank_caption);
}

Global& ResultsSheet::global() const { return Global::of(*this); }

void ResultsSheet::build(bool rank_caption) {
    using namespace engine;
    using namespace screens;
    namespace sp = art::screen_pictures;
    art::add_screen_picture(*this, "Wall", sp::RESULTS_BACK, {0, 0});
    art::add_screen_picture(*this, "Paper", sp::RESULTS_SHEET, {255, 85});

    auto label = [&](const char* name, Vec2 pos, int size) -> Label& {
        auto& l = add_label(*this, name, pos, {1100, 90}, size, look::INK);
        l.style.role = FontRole::Paper;
        return l;
    };
    title_ = &label("Level record", {410, 130}, 72);
    title_->style.align = HAlign::Center;
    doppel_label_ = &label("Doppel_Label", {400, 300}, 46);
    // The numbers in the names do not follow the screen order: Doppel_Label3 (killed) is the
    // middle row and Doppel_Label2 (let in) the bottom one.
    doppel_label3_ = &label("Doppel_Label3", {400, 410}, 46);
    doppel_label2_ = &label("Doppel_Label2", {400, 520}, 46);
    // The rows are centred in their boxes, so each details link lines up with its row.
    for (Label* row : {doppel_label_, doppel_label3_, doppel_label2_}) row->style.valign = VAlign::Center;
    // Without the caption this pointer stays null, so each later use tests it first.
    if (rank_caption) rank_label_ = &label("Rank_Label", {400, 680}, 56);
    rank_ = &label("Rank", {660, 610}, 150);
    rank_->style.color = look::DANGER_RED;

    // A dark smear across the sheet's empty corner, below the details links: a doppelganger got in.
    auto& blood = add<Node2D>("Blood");
    blood_ = &blood;
    blood.position = {1200, 700};
    blood.rotation_degrees = -4;
    blood.scale = {0.7, 0.7};
    art::add_screen_picture(blood, "Smear", sp::BLOOD_SMEAR, {-40, -60});

    auto link = [&](const char* name, Vec2 pos) -> Button& {
        auto& b = add_text_button(*this, name, pos, LINK_SIZE, 30, look::WALL_TEAL);
        b.text_style.role = FontRole::Paper;
        b.text_style.outline_size = 0;
        art::set_button_pictures(b, sp::LINK_BUTTON);
        return b;
    };
    // Right of the longest row (the Spanish one), centred on its row.
    const double row_middle = 45 - LINK_SIZE.y / 2;
    // row_middle is 45 - 35 = 10, half the row's height less half the link's. This link therefore
    // spans y 420 to 490 inside the row's 410 to 500, and both have their middle at 455.
    neighbor_info_ = &link("Neighbor_info", {1150, 410 + row_middle});
    doppel_info_ = &link("Doppel_info", {1150, 520 + row_middle});

    // The details folder slides in from beyond the left edge.
    details_ = &add<Node2D>("Details");
    details_->z_index = 10;
    // Placed for the folder's own space: at the closed offset 0 the left edge is at x -770, and at
    // the open offset 800 it is at x 30.
    art::add_screen_picture(*details_, "Folder", sp::DETAILS_FOLDER, {-770, 100});
    details_title_ = &add_label(*details_, "Title", {-700, 160}, {580, 80}, 48, look::INK);
    details_title_->style.role = FontRole::Paper;
    details_info_ = &add_label(*details_, "Info", {-700, 250}, {580, 600}, 30, look::INK);
    details_info_->style.role = FontRole::Paper;
    details_ok_ = &add_text_button(*details_, "Ok", {-490, 860}, {180, 70}, 44);
    details_ok_->text = "Ok";
    art::set_button_pictures(*details_ok_, sp::INK_BUTTON_SMALL);

    auto leave_button = [&](const char* name, Vec2 pos) -> Button& {
        auto& b = add_text_button(*this, name, pos, {330, 90}, 48);
        art::set_button_pictures(b, sp::INK_BUTTON);
        return b;
    };
    play_again_ = &leave_button("Play_Again", {260, 900});
    record_ = &leave_button("Record", {620, 900});
    menu_ = &leave_button("Menu2", {980, 900});
    quit_ = &leave_button("Quit", {1340, 900});

    screens::Trophie::add_to(*this, {1480, 700});

    // The order of these calls sets the numbers that _play_sfx() takes: 0 hover, 1 click, 2
    // folder, 3 writing, 4 trophy. A sound inserted before the end would shift the ones after it.
    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
    sfx_.add(*this, "Pick_Up_Folder", sound_names::PICK_UP_FOLDER);
    sfx_.add(*this, "Check_Write", sound_names::CHECK_WRITE);
    sfx_.add(*this, "Magic_Dust", sound_names::MAGIC_DUST);
    music_ = &add<AudioPlayer>("Music", std::string(sound_names::MUSIC_RESULTS));
    music_->loop = true;

    play_again_->pressed.connect(*this, [this] { _on_play_again_pressed(); });
    record_->pressed.connect(*this, [this] { _on_record_pressed(); });
    menu_->pressed.connect(*this, [this] { _on_menu_pressed(); });
    quit_->pressed.connect(*this, [this] { _on_quit_pressed(); });
    doppel_info_->pressed.connect(*this, [this] { _on_doppel_info_pressed(); });
    neighbor_info_->pressed.connect(*this, [this] { _on_neighbor_info_pressed(); });
    details_ok_->pressed.connect(*this, [this] { _on_ok_pressed(); });
    // Play again, Record and Menu test the button's state on entering; so do Quit and the details
    // links; Ok does not.
    for (Button* b : {play_again_, record_, menu_, quit_, doppel_info_, neighbor_info_}) {
        // `b` is captured by value because the loop variable is gone by the time the pointer
        // enters or leaves a button.
        b->mouse_entered.connect(*this, [this, b] { _hover(*b, true, true); });
        b->mouse_exited.connect(*this, [this, b] { _hover(*b, false, true); });
    }
    details_ok_->mouse_entered.connect(*this, [this] { _hover(*details_ok_, true, false); });
    details_ok_->mouse_exited.connect(*this, [this] { _hover(*details_ok_, false, false); });
}

void ResultsSheet::ready() {
    Global& g = global();
    // Hidden until the reveal shows them.
    for (engine::Node2D* n : std::initializer_list<engine::Node2D*>{
             doppel_label_, doppel_label2_, doppel_label3_, doppel_info_, neighbor_info_, rank_label_, rank_})
        if (n) n->visible = false;
    blood_->visible = false;
    details_ok_->disabled = true;
    details_->position = INITIAL_POS_DETAILS;

    achieve_unlock = false;
    unlocked_keys.clear();
    sfx_.set_volume_db(g.sound_level);
    music_->set_volume_db(g.music_level);
    // The captions must be set before _set_summary(), which appends the counts to them; the other
    // way round, the captions would overwrite the counts.
    _set_language();
    // Copies the two lists while they are still there, since _set_summary() ends with
    // reset_values().
    _set_doppel_info();
    _set_summary();
    music_->play();
    _play_sfx(2);
    _on_opened();
    // This second comes on top of the first step's own delay of 3, so the first row appears 4
    // seconds after the sheet opens.
    tree()->after(*this, 1.0, [this] { _show_summary(); });
}

void ResultsSheet::_set_language() {
    const int lang = global().language;
    // With an unknown language the labels keep the text they had from build(), and the rows then
    // show little more than their counts.
    if (!known_language(lang)) return;
    const ResultTexts& t = TEXTS[static_cast<size_t>(lang)];
    title_->text = t.title;
    doppel_label_->text = t.captured;
    doppel_label2_->text = t.let_in;
    doppel_label3_->text = t.killed;
    if (rank_label_) rank_label_->text = t.rank;
    doppel_info_->text = t.details_button;
    neighbor_info_->text = t.details_button;
    details_title_->text = t.details_title;
    play_again_->text = t.play_again;
    record_->text = t.record;
    menu_->text = t.menu;
    quit_->text = t.quit;
    // These shifts are relative, so a second call in Chinese would raise the buttons again.
    // ready() calls this once.
    if (lang == CHINESE_VALUE) {
        // Raised a little for the taller script; never shifted onto a neighbour.
        menu_->position += {0, -25};
        quit_->position += {0, -20};
        play_again_->position += {0, -20};
        record_->position += {0, -25};
    }
}

void ResultsSheet::_set_doppel_info() {
    // `info_text` belongs to the let-in row and `info_text_2` to the killed row. An empty list
    // still yields a single space.
    info_text = details_text(global().doppels_info);
    info_text_2 = details_text(global().neighbors_killed_info);
}

// `flag` is a reference into the dictionary, so setting it changes the stored value. An
// achievement already held adds nothing to the toast; two new ones read "ALIVE, 40_DAYS".
void ResultsSheet::_unlock(FlagDict& flags, const std::string& key) {
    auto& flag = flags[key];
    if (flag == 0) {
        flag = 1;
        achieve_unlock = true;
        unlocked_keys += (unlocked_keys.empty() ? "" : ", ") + key;
    }
}

void ResultsSheet::_set_summary() {
    Global& g = global();
    doppel_label_->text += std::to_string(g.doppel_captured_level);
    doppel_label2_->text += std::to_string(g.doppel_entered_level);
    doppel_label3_->text += std::to_string(g.chars_killed_level);

    // Asked once, before any record changes, and the same answer is handed to _grade_shift().
    const bool lost = _shift_lost();
    if (lost) {
        g.days_killed_record += 1;
        blood_->visible = true;
        _unlock(g.achievements, "BE_KILLED");
    } else {
        g.days_successfully_complete_record += 1;
        _unlock(g.achievements, "ALIVE");
        // Tested after the increment, so the fortieth survived day unlocks it on its own sheet.
        if (g.days_successfully_complete_record >= 40) _unlock(g.achievements, "40_DAYS");
    }
    if (g.chars_killed_level > 0) _unlock(g.achievements, "KILL_NEIGHBOR");
    // Runs while the level counts are still intact and before the save, so the records and flags
    // it changes are saved with the rest.
    _grade_shift(lost);

    // The level counts join the lifetime totals before the limits are tested: 98 captured earlier
    // and 3 in this shift make 101, which unlocks 100_DOPPELS at once.
    g.doppel_captured_record += g.doppel_captured_level;
    g.doppel_entered_record += g.doppel_entered_level;
    g.chars_killed_record += g.chars_killed_level;
    if (g.doppel_captured_record >= 100) _unlock(g.achievements, "100_DOPPELS");
    if (g.days_successfully_complete_record + g.days_killed_record >= 100)
        _unlock(g.achievements, "100_DAYS");
    // The blood was hidden in ready() and shown above on a loss, so its visibility stands here for
    // a lost shift. The achievement needs a shift that was not lost as well as an unopened folder.
    if (!g.did_folder_opened && !blood_->visible) _unlock(g.achievements, "NO_FOLDER");

    // Both saves come before the reset; by then the totals hold this shift's counts, so the level
    // values are no longer needed.
    g.save_record();
    g.save_achievements();
    g.reset_values();
}

void ResultsSheet::_show_summary() {
    // One step of the reveal after another, each with the writing sound; the verdict comes last,
    // with the trophy when something was earned here.
    struct Step {
        // Seconds after the previous step, not after the start of the reveal.
        double delay;
        std::function<void()> show;
    };
    std::vector<Step> steps{
        {3.0, [this] { doppel_label_->visible = true; }},
        {2.0, [this] { doppel_label3_->visible = neighbor_info_->visible = true; }},
        {2.0, [this] { doppel_label2_->visible = doppel_info_->visible = true; }},
    };
    auto verdict = [this] {
        rank_->visible = true;
        if (achieve_unlock) screens::Trophie::show(*this, unlocked_keys, [this] { _play_sfx(4); });
    };
    // With the caption the steps fall at 3, 5, 7, 9.5 and 11 seconds; without it the verdict takes
    // the caption's place at 9.5.
    if (rank_label_) {
        steps.push_back({2.5, [this] { rank_label_->visible = true; }});
        steps.push_back({1.5, verdict});
    } else {
        steps.push_back({2.5, verdict});
    }
    double at = 0;
    for (Step& step : steps) {
        at += step.delay;
        // Each timer takes over its step's function, because `steps` is destroyed when this method
        // returns, long before the first timer fires.
        tree()->after(*this, at, [this, show = std::move(step.show)] {
            show();
            _play_sfx(3);
        });
    }
}

void ResultsSheet::_play_sfx(int n) { sfx_.play(n); }

// Leaving restores the resting outline whatever the button's state, so a button disabled under the
// pointer does not stay highlighted. `needs_enabled` affects entering alone.
void ResultsSheet::_hover(engine::Button& b, bool entering, bool needs_enabled) {
    if (entering) {
        if (needs_enabled && b.disabled) return;
        _play_sfx(0);
        screens::set_outline(b, screens::look::OUTLINE_HOVER);
    } else {
        screens::set_outline(b, screens::look::OUTLINE_REST);
    }
}

// A negative `scene` means quit the game; any other number goes to open_scene().
void ResultsSheet::_leave(int scene) {
    // One way out per visit, however many buttons are clicked in the half second.
    if (exit_.taken()) return;
    // Comes after the test for an earlier way out, so a refused click makes no sound.
    _play_sfx(1);
    exit_.leave_after(*this, 0.5, [this, scene] {
        if (scene < 0)
            tree()->quit();
        else
            screens::open_scene(*this, scene);
    });
}

void ResultsSheet::_on_play_again_pressed() { _leave(office_scene_); }
void ResultsSheet::_on_record_pressed() { _leave(RECORD_SCENE); }
void ResultsSheet::_on_menu_pressed() {
    // Lifted before _leave(), so the pause ends even if that call refuses the click.
    tree()->paused = false;
    _leave(MENU_SCENE);
}
void ResultsSheet::_on_quit_pressed() { _leave(-1); }

// Both links are disabled until the folder has gone back, and Ok is enabled only when the slide in
// has finished. The links and Ok are thus not enabled together, and one slide cannot start over
// another.
void ResultsSheet::_open_details(const std::string& text) {
    details_info_->text = text;
    _play_sfx(1);
    _play_sfx(2);
    doppel_info_->disabled = neighbor_info_->disabled = true;
    auto tw = tree()->create_tween(*this);
    tw->tween_property(*details_, "position", FINAL_POS_DETAILS, TWEEN_TIME);
    tw->tween_callback([this] { details_ok_->disabled = false; });
}

void ResultsSheet::_on_doppel_info_pressed() { _open_details(info_text); }
void ResultsSheet::_on_neighbor_info_pressed() { _open_details(info_text_2); }

// The reverse of _open_details(): Ok goes off at once and the links come back when the folder is
// closed. The text stays in place during the slide and is replaced at the next opening.
void ResultsSheet::_on_ok_pressed() {
    _play_sfx(1);
    _play_sfx(2);
    details_ok_->disabled = true;
    auto tw = tree()->create_tween(*this);
    tw->tween_property(*details_, "position", INITIAL_POS_DETAILS, TWEEN_TIME);
    tw->tween_callback([this] { doppel_info_->disabled = neighbor_info_->disabled = false; });
}

}  // namespace game
