/*
 * Shows lifetime counters, rank counts and a two-page folder of achievements that slides in over
 * them. The constructor builds the whole node tree with fixed positions and wires the signals;
 * ready() then fills it from Global in a fixed order. Tiles are addressed by index: entry i of
 * tiles() belongs to tile_nodes_[i], and the setup, unlock, paging and hover code all rely on
 * that. Opening the folder disables and then hides the three main buttons, and closing it gives
 * them back once the folder has gone. Leaving through Menu or Quit goes through one shared exit
 * guard.
 */
#include "game/screens/Record.hpp"

#include <algorithm>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/Language.hpp"
#include "game/art/ScreenArtNodes.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

using screens::Texts;
namespace look = screens::look;

// The strings in each Texts stand in the order English, Spanish, Chinese; in(lang) picks one, and
// callers check known_language() first.
const Texts TITLE{"Record", "Registro", "记录"};
const Texts RANKS{"Ranks", "Rangos", "等级"};
const Texts MENU{"Menu", "Menú", "主菜单"};
const Texts QUIT{"Quit", "Salir", "退出游戏"};
const Texts ACHIEVEMENTS{"Achievements", "Logros", "成就"};
const Texts PAGE_01{"Page 1", "Pág. 1", "页面 1"};
const Texts PAGE_02{"Page 2", "Pág. 2", "页面 2"};
// Row order must match the records array in _set_values(), which appends a number straight to the
// caption. That is why the English and Spanish captions end in a space.
const std::array<Texts, 5> CAPTIONS{{
    {"Captured doppels: ", "Doppels capturados: ", "捕获的假人:"},
    {"Doppels you allow in: ", "Doppels que ingresaron: ", "你允许的假人:"},
    {"Neighbors killed: ", "Vecinos eliminados: ", "邻居被杀:"},
    {"Times killed: ", "Veces asesinado: ", "被杀次数"},
    {"Times you survived: ", "Veces que sobreviviste: ", "你幸存的次数:"},
}};
// One character per rank row, best first. The order must match the ranks array in _set_values(),
// since build() and that method share the row index.
constexpr const char* RANK_LETTERS = "SABCDEF";
// A page's layout in its own space: the tabs above the cover, the close control in its corner.
constexpr engine::Vec2 PAGE_SIZE{1840, 1060};
constexpr double PAGE_TOP = 100;  // where the cover starts, below the tabs
constexpr engine::Vec2 PAGE_TAB_POS{120, 24};
constexpr engine::Vec2 PAGE_TAB_SIZE{300, 86};
// Distance between the left edges of the two tabs: the first covers x 120 to 420 and the second
// starts at 450, so 30 stays free between them.
constexpr double PAGE_TAB_STEP = 330;
constexpr engine::Vec2 PAGE_EXIT_POS{1700, PAGE_TOP + 20};
constexpr double TILE = 190;
constexpr engine::Vec2 TILE_GAP{150, 90};
// Smallest distance the hover card keeps from the page's sides, from the top of the cover and from
// the bottom.
constexpr double PANEL_MARGIN = 30;

}  // namespace

// The table is built on the first call and shared afterwards, so references into it stay valid.
// Each entry gives the node name, the 1-based page, whether the flag lives in achievements_2, the
// flag's key and the hover text. Order matters: it sets the slot on the page. Page and flag set
// are independent: SECRET is on page 1 but uses the second set, while ALL is on page 2 and uses
// the first.
const std::vector<Record::Tile>& Record::tiles() {
    static const std::vector<Tile> t{
        {"S_Rank",
         1,
         false,
         "S_RANK",
         {"BETTER THAN HENRY\nGet S rank on one playthrough.",
          "MEJOR QUE HENRY\nConsigue rango S en una partida.", "比亨利更好\n在一局比赛中获得S级别。"}},
        {"KILL",
         1,
         false,
         "KILL_NEIGHBOR",
         {"WORK ACCIDENT\nKill one neighbor.", "ACCIDENTE LABORAL\nElimina a un vecino.",
          "工伤\n杀死邻居。"}},
        {"BE_KILL",
         1,
         false,
         "BE_KILLED",
         {"DOPPELGANGERS FOOD\nBe murdered.", "COMIDA DE DOPPELGANGERS\nSe asesinado.",
          "假人的食物\n被假人杀死了。"}},
        {"CATCH",
         1,
         false,
         "100_DOPPELS",
         {"HUNTER\nCapture 100 doppelgangers.", "CAZADOR\nCaptura 100 doppelgangers.",
          "猎人\n捕获100个假人。"}},
        {"ALIVE",
         1,
         false,
         "ALIVE",
         {"I'M ALIVE!\nFinish one playthrough alive.", "¡ESTOY VIVO!\nTermina una partida vivo.",
          "我还活着！\n在游戏结束时活着。"}},
        {"NO_FOLDER",
         1,
         false,
         "NO_FOLDER",
         {"STEEL MEMORY\nSurvive without opening any folder.",
          "MEMORIA DE ACERO\nSobrevive sin abrir ninguna carpeta.",
          "钢铁记忆\n在不打开任何文件夹的情况下生存。"}},
        {"CHESTER",
         1,
         false,
         "CHESTER_QUIZ",
         {"THE BEST IN THE CLASS\nComplete Chester's quiz.",
          "EL MEJOR DE LA CLASE\nCompleta el cuestionario de Chester.", "班里最好的\n完成切斯特的问卷。"}},
        {"MORVASCO",
         1,
         false,
         "MORVASCO",
         {"MORVASCO\nMeet the clown.", "MORVASCO\nConoce al payaso.", "MORVASCO\n见到小丑。"}},
        {"DAYS_40",
         1,
         false,
         "40_DAYS",
         {"QUARANTINE\nSurvive 40 playthroughs.", "CUARENTENA\nSobrevive 40 partidas.",
          "隔离\n生存40场比赛。"}},
        {"F_Rank",
         1,
         false,
         "F_RANK",
         {"WORSE THAN HENRY\nGet F rank on one playthrough.",
          "PEOR QUE HENRY\nConsigue rango F en una partida.", "比亨利更糟\n在一场比赛中获得F级别。"}},
        {"DAYS_100",
         1,
         false,
         "100_DAYS",
         {"EMPLOYEE OF THE MONTH\nComplete 100 playthroughs.", "EMPLEADO DEL MES\nCompleta 100 partidas.",
          "月度员工\n完成100场比赛。"}},
        {"DOPPEL",
         1,
         false,
         "CATCH_DOPPEL",
         {"CATCH YOU!\nCatch a doppelganger red-handed.",
          "¡TE ATRAPÉ!\nDescrube a un doppelganger en el acto.", "我抓到你了！\n当场抓住一个假人。"}},
        {"SECRET_42",
         1,
         false,
         "42",
         {"OPEN MIND\nDiscover the secret of the universe.",
          "MENTE ABIERTA\nDescubre el secreto del universo.", "开放的心态\n发现宇宙的秘密。"}},
        {"PEACH",
         1,
         false,
         "PEACH",
         {"PEACHES PEACHES\nMeet the (peach) doppelganger.", "PEACHES PEACHES\nConoce al doppelganger peach.",
          "PEACHES PEACHES\n来认识一下假人（Peach）。"}},
        {"SECRET",
         1,
         true,
         "SECRET",
         {"OPEN YOUR EYES\nDiscover a secret of the D.D.D.",
          "ABRE TUS OJOS\nDescubre un secreto del D.D.D.\n", "睁开你的眼睛\n发现 D.D.D. 的一个秘密"}},
        {"VISITOR_42",
         2,
         true,
         "42",
         {"SHARE THE SECRET\nWelcome \"42\" as a VIP.", "COMPARTE EL SECRETO\nRecibe a \"42\" como VIP.",
          "分享这个秘密\n欢迎 \"42\" 贵宾。"}},
        {"VISITOR_PEACH",
         2,
         true,
         "PEACH",
         {"PEACHING\nWelcome peach as VIP.", "PEACHING\nRecibe a peach como VIP.",
          "PEACHING\n欢迎peach贵宾。"}},
        {"VISITOR_NURSE",
         2,
         true,
         "NURSE",
         {"IN MY RESTLESS DREAMS\nWelcome the nurse as a VIP.",
          "EN MIS SUEÑOS MÁS INQUIETOS\nRecibe a la enfermera como VIP.",
          "在我最不安的梦中\n欢迎护士作为贵宾。"}},
        {"NIGHTMARE",
         2,
         true,
         "NIGHTMARE",
         {"WAKE UP!\nSurvive the nightmare mode.", "¡DESPIERTA!\nSobrevive el modo pesadilla.",
          "醒来\n完成噩梦模式。"}},
        {"EVIL_CHESTER",
         2,
         true,
         "EVIL_CHESTER",
         {"PRODIGIOUS MIND\nComplete the Evil Chester's quiz.",
          "MENTE PRODIGIOSA\nCompleta el quiz de Chester malvado.", "天才的头脑\n完成邪恶的切斯特问卷。"}},
        {"GHOST",
         2,
         true,
         "HAUNTED",
         {"BOO!\nGet haunted by the mask ghost.", "¡BOO!\nConoce al fantasma de la máscara.",
          "咻！\n被面具鬼缠身。"}},
        {"ENTITY",
         2,
         true,
         "ENTITY",
         {"HEADACHE\nBe murdered by the entity.", "DOLOR DE CABEZA\nSe asesinado por la entidad.",
          "头痛\n被实体谋杀。"}},
        {"ALL",
         2,
         false,
         "ALL",
         {"COLLECTOR\nUnlock all the achievements.", "COLECCIONISTA\nDesbloquea todos los logros.",
          "收藏家\n解锁所有成就。"}},
    };
    return t;
}

// The tree is complete after construction, but captions, numbers and unlocked states wait for
// ready(), because they come from Global.
Record::Record() : engine::Node2D("Record") { build(); }

Global& Record::global() const { return Global::of(*this); }

void Record::build() {
    using namespace engine;
    using namespace screens;
    namespace sp = art::screen_pictures;
    art::add_screen_picture(*this, "Wall", sp::RESULTS_BACK, {0, 0});
    art::add_screen_picture(*this, "Sheet", sp::RESULTS_SHEET, {250, 60});
    title_ = &add_label(*this, "Title", {250, 100}, {1420, 100}, 76, look::INK, HAlign::Center);
    title_->style.role = FontRole::Paper;
    // Five rows, 100 apart, from y 240 to 640. The pointers are kept because the text is set
    // later, in two steps: the caption, then the number.
    for (size_t i = 0; i < record_labels_.size(); ++i) {
        auto& l = add_label(*this, "Record_" + std::to_string(i + 1), {330, 240.0 + i * 100}, {820, 80}, 44,
                            look::INK);
        l.style.role = FontRole::Paper;
        // Caption and number share one line, so a long caption must not break before its number.
        l.style.wrap = false;
        record_labels_[i] = &l;
    }
    ranks_heading_ = &add_label(*this, "Ranks", {1180, 240}, {400, 80}, 50, look::INK, HAlign::Center);
    ranks_heading_->style.role = FontRole::Paper;
    // Seven rows, 66 apart, from y 330 to 726. The letter is final here, while the count label is
    // kept for _set_values(). S alone is gold.
    for (size_t i = 0; i < rank_counts_.size(); ++i) {
        const Vec2 at{1260, 330.0 + i * 66};
        auto& letter = add_label(*this, std::string("Letter_") + RANK_LETTERS[i], at, {80, 66}, 44,
                                 i == 0 ? look::GOLD : look::DANGER_RED);
        letter.style.role = FontRole::Paper;
        letter.text = std::string(1, RANK_LETTERS[i]);
        auto& count = add_label(*this, std::string("Rank_") + RANK_LETTERS[i], at + Vec2{100, 0}, {200, 66},
                                44, look::INK);
        count.style.role = FontRole::Paper;
        rank_counts_[i] = &count;
    }
    achievements_ = &add_text_button(*this, "Achievements", {240, 890}, {560, 110}, 52);
    menu_ = &add_text_button(*this, "Menu", {880, 890}, {380, 110}, 52);
    quit_ = &add_text_button(*this, "Quit", {1320, 890}, {380, 110}, 52);
    for (Button* b : {achievements_, menu_, quit_}) art::set_button_pictures(*b, sp::INK_BUTTON);

    // The achievements folder: two pages of the same size and place. Each page's cover starts
    // below its tab, so both tabs stay in view over whichever page lies on top, and each page has
    // its own close control.
    for (int p = 0; p < 2; ++p) {
        auto& page = add<Node2D>(p == 0 ? "Achievements_Folder" : "Achievements_Folder2");
        page.position = FOLDER_INTIAL_POS;
        // Page 1 starts on top, which matches the set_visible_achievements(true) call in ready().
        // The tab handlers swap the same two values.
        page.z_index = p == 0 ? 2 : 1;
        auto& tab = add_text_button(page, p == 0 ? "Page01" : "Page02",
                                    PAGE_TAB_POS + Vec2{p * PAGE_TAB_STEP, 0}, PAGE_TAB_SIZE, 40, look::INK);
        tab.text_style.outline_size = 0;
        art::set_button_pictures(tab, sp::FOLDER_TAB);
        art::add_screen_picture(page, "Cover", p == 0 ? sp::RECORD_PAGE_1 : sp::RECORD_PAGE_2, {0, PAGE_TOP});
        auto& exit =
            add_text_button(page, "Exit", PAGE_EXIT_POS, sp::RECORD_CLOSE.size(), 60, look::DANGER_RED);
        art::set_button_pictures(exit, sp::RECORD_CLOSE);
        exit.pressed.connect(*this, [this] { _on_exit_pressed(); });
        auto& panel = art::add_screen_picture(page, "Panel", sp::RECORD_HOVER_CARD, {0, 0});
        // The card is created before the tiles of its page, so it needs a higher z_index to be
        // drawn over them.
        panel.z_index = 5;
        panel.visible = false;
        auto& text =
            add_label(panel, "Label", {30, 22}, sp::RECORD_HOVER_CARD.size() - Vec2{70, 54}, 40, look::PAPER);
        text.style.valign = VAlign::Center;
        pages_[static_cast<size_t>(p)] = &page;
        // tab is itself a reference, so the captured name refers to the button node and not to
        // something local to this loop pass.
        tab.mouse_entered.connect(*this, [this, &tab] {
            if (tab.disabled) return;
            _play_sfx(0);
            set_outline(tab, look::OUTLINE_HOVER);
        });
        tab.mouse_exited.connect(*this, [&tab] { set_outline(tab, look::OUTLINE_REST); });
        tab.pressed.connect(*this, [this, p] { p == 0 ? _on_page_01_pressed() : _on_page_02_pressed(); });
    }

    // Next free slot on each page. Slots count per page, so the first page 2 entry gets slot 0
    // even though 15 entries precede it in the table.
    int on_page[2] = {0, 0};
    for (size_t i = 0; i < tiles().size(); ++i) {
        const Tile& t = tiles()[i];
        const int slot = on_page[t.page - 1]++;
        const int per_row = t.page == 1 ? 5 : 4;
        // The rows are centred on the page.
        const double left = (PAGE_SIZE.x - per_row * TILE - (per_row - 1) * TILE_GAP.x) / 2;
        auto& tile = pages_[static_cast<size_t>(t.page - 1)]->add<Control>(t.node);
        // Slots fill row by row. On page 1, left is (1840 - 950 - 600) / 2 = 145, so slot 7 falls
        // in column 2, row 1, at x 145 + 2 * 340 = 825 and y 180 + 280 = 460. On page 2, with four
        // tiles per row, left is 315.
        tile.position = {left + (slot % per_row) * (TILE + TILE_GAP.x),
                         PAGE_TOP + 80 + (slot / per_row) * (TILE + TILE_GAP.y)};
        tile.size = {TILE, TILE};
        tile.mouse_filter = MouseFilter::Pass;
        // Each tile holds both pictures and starts out locked. _set_achievements() finds them by
        // these exact names, including the different capitals.
        art::add_screen_picture(tile, "locked", sp::RECORD_TILE_LOCKED, {0, 0});
        art::add_screen_picture(tile, "Unlocked", sp::RECORD_TILE_UNLOCKED, {0, 0}).visible = false;
        // Pushed once per table entry and in table order, which keeps tile_nodes_[i] and
        // tiles()[i] in step.
        tile_nodes_.push_back(&tile);
        tile.mouse_entered.connect(*this, [this, i] { _on_tile_mouse_entered(i); });
        tile.mouse_exited.connect(*this, [this] { _on_area_mouse_exited(); });
    }

    // The order of these three calls fixes the numbers passed to _play_sfx(): 0 select, 1 accept,
    // 2 folder.
    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
    sfx_.add(*this, "Pick_Up_Folder", sound_names::PICK_UP_FOLDER);
    auto& music = add<AudioPlayer>("Music", "music/records");
    music.loop = true;

    achievements_->pressed.connect(*this, [this] { _on_achievements_pressed(); });
    menu_->pressed.connect(*this, [this] { _on_menu_pressed(); });
    quit_->pressed.connect(*this, [this] { _on_quit_pressed(); });
    for (Button* b : {achievements_, menu_, quit_}) {
        // Menu turns grey under the pointer even while disabled; the others only while enabled.
        b->mouse_entered.connect(*this, [this, b] {
            if (b->disabled && b != menu_) return;
            if (!b->disabled) _play_sfx(0);
            set_outline(*b, look::OUTLINE_HOVER);
        });
        b->mouse_exited.connect(*this, [b] { set_outline(*b, look::OUTLINE_REST); });
    }
}

void Record::ready() {
    Global& g = global();
    // Runs before _set_achievements(), so a collection completed by now shows its ALL tile
    // unlocked on this same visit.
    _check_all();
    sfx_.set_volume_db(g.sound_level);
    get<engine::AudioPlayer>("Music").set_volume_db(g.music_level);
    // Must come before _set_values(): it assigns the captions, and the numbers are then appended
    // to them. The other way round, the captions would overwrite the numbers.
    _set_language();
    _set_values();
    _set_achievements();
    set_visible_achievements(true);
    get<engine::AudioPlayer>("Music").play();
}

void Record::_check_all() {
    Global& g = global();
    // Besides skipping finished work, this ensures that the ALL flag adds 0 to the sum below, so
    // TOTAL_ACHIEVEMENTS has to be the count without ALL.
    if (g.achievements["ALL"] != 0) return;
    int sum = 0;
    // Flags of both sets are added up as numbers, so the sum is a count of unlocked achievements
    // as long as each flag is 0 or 1.
    for (const auto& [key, flag] : g.achievements) sum += flag;
    for (const auto& [key, flag] : g.achievements_2) sum += flag;
    if (sum == TOTAL_ACHIEVEMENTS) {
        g.achievements["ALL"] = 1;
        // Saved at once, so quitting from this screen cannot lose it.
        g.save_achievements();
    }
}

void Record::_set_language() {
    const int lang = global().language;
    // An unknown language leaves every text and position as build() made them.
    if (!known_language(lang)) return;
    title_->text = TITLE.in(lang);
    ranks_heading_->text = RANKS.in(lang);
    menu_->text = MENU.in(lang);
    quit_->text = QUIT.in(lang);
    achievements_->text = ACHIEVEMENTS.in(lang);
    pages_[0]->get<engine::Button>("Page01").text = PAGE_01.in(lang);
    pages_[1]->get<engine::Button>("Page02").text = PAGE_02.in(lang);
    for (size_t i = 0; i < record_labels_.size(); ++i) record_labels_[i]->text = CAPTIONS[i].in(lang);
    for (auto* page : pages_)
        page->get<engine::Label>("Panel/Label").style.size = lang == CHINESE_VALUE ? 30 : 40;
    // Moves the two buttons towards each other, narrowing the gap from 60 to 20. The shift is
    // relative to the current position, so this method counts on running once per built screen, as
    // ready() does.
    if (lang == CHINESE_VALUE) {
        menu_->position += {20, 0};
        quit_->position += {-20, 0};
    }
}

void Record::_set_values() {
    const Global& g = global();
    const int records[5] = {g.doppel_captured_record, g.doppel_entered_record, g.chars_killed_record,
                            g.days_killed_record, g.days_successfully_complete_record};
    // Appends instead of assigning: a record of 12 turns "Captured doppels: " into "Captured
    // doppels: 12". Each call therefore needs fresh captions from _set_language().
    for (size_t i = 0; i < 5; ++i) record_labels_[i]->text += std::to_string(records[i]);
    const int ranks[7] = {g.S_rank_record, g.A_rank_record, g.B_rank_record, g.C_rank_record,
                          g.D_rank_record, g.E_rank_record, g.F_rank_record};
    for (size_t i = 0; i < 7; ++i) rank_counts_[i]->text = std::to_string(ranks[i]);
}

// Works in one direction: it turns locked tiles into unlocked ones and leaves the rest as build()
// set them.
void Record::_set_achievements() {
    Global& g = global();
    for (size_t i = 0; i < tiles().size(); ++i) {
        const Tile& t = tiles()[i];
        // The set must be chosen before the key is looked up, because "42" and "PEACH" exist as
        // keys in both sets and stand for different tiles.
        const int flag = t.second_set ? g.achievements_2[t.flag] : g.achievements[t.flag];
        if (flag == 0) continue;
        tile_nodes_[i]->get<engine::Node2D>("Unlocked").visible = true;
        tile_nodes_[i]->get<engine::Node2D>("locked").visible = false;
    }
}

void Record::_play_sfx(int n) { sfx_.play(n); }

// Moves both pages to the same target with equal duration, so they travel as one folder.
void Record::_slide(engine::Vec2 to, std::function<void()> done) {
    _play_sfx(2);
    for (size_t p = 0; p < 2; ++p) {
        auto tw = tree()->create_tween(*this);
        tw->tween_property(*pages_[p], "position", to, TIME_ON_TWEEN);
        // done is chained to the first page's tween alone, so it runs once per slide and not once
        // per page.
        if (p == 0) tw->tween_callback(done);
    }
}

void Record::_on_achievements_pressed() {
    // Disabled at once so that no second press lands during the slide, but hidden only when the
    // folder has arrived, so the buttons do not vanish while still in view.
    for (engine::Button* b : {achievements_, menu_, quit_}) b->disabled = true;
    _slide(FOLDER_FINIAL_POS, [this] {
        for (engine::Button* b : {achievements_, menu_, quit_}) b->visible = false;
    });
}

void Record::_on_exit_pressed() {
    // Reverse of opening: the buttons come back, enabled and visible, after the folder has left,
    // not while it is still moving over them.
    _slide(FOLDER_INTIAL_POS, [this] {
        for (engine::Button* b : {achievements_, menu_, quit_}) {
            b->disabled = false;
            b->visible = true;
        }
    });
}

void Record::_on_menu_pressed() {
    // exit_ is shared with _on_quit_pressed(), so during the half second before leaving, further
    // presses of either button do nothing and the first choice stands.
    if (exit_.taken()) return;
    _play_sfx(1);
    exit_.leave_after(*this, 0.5, [this] { screens::open_scene(*this, MENU_SCENE); });
}

void Record::_on_quit_pressed() {
    if (exit_.taken()) return;
    _play_sfx(1);
    exit_.leave_after(*this, 0.5, [this] { tree()->quit(); });
}

void Record::_on_page_01_pressed() {
    _play_sfx(2);
    // Raises one page and lowers the other together; the tiles must be switched with them, so that
    // those in view belong to the page on top.
    pages_[0]->z_index = 2;
    pages_[1]->z_index = 1;
    set_visible_achievements(true);
}

void Record::_on_page_02_pressed() {
    _play_sfx(2);
    pages_[1]->z_index = 2;
    pages_[0]->z_index = 1;
    set_visible_achievements(false);
}

void Record::set_visible_achievements(bool value) {
    // Shows the tiles of one page and hides the other's. With value false, a page 2 tile gives
    // false == false and is shown, while a page 1 tile gives true == false and is hidden.
    for (size_t i = 0; i < tiles().size(); ++i) tile_nodes_[i]->visible = (tiles()[i].page == 1) == value;
}

void Record::_on_tile_mouse_entered(size_t i) {
    const Tile& t = tiles()[i];
    auto& panel = pages_[static_cast<size_t>(t.page - 1)]->get<engine::Node2D>("Panel");
    // Beside its tile, but always whole on the page (the first column would put it off the left).
    const engine::Vec2 size = art::screen_pictures::RECORD_HOVER_CARD.size();
    const engine::Vec2 at = tile_nodes_[i]->position + FIX_POS_PANEL;
    // The card is a child of the page, so these are page coordinates. x stays between 30 and 1810
    // minus the card's width, y between 130 and 1030 minus its height; a wanted x of 10 becomes
    // 30. std::clamp needs the lower bound not to exceed the upper, so the card may be at most
    // 1780 by 900.
    panel.position = {std::clamp(at.x, PANEL_MARGIN, PAGE_SIZE.x - size.x - PANEL_MARGIN),
                      std::clamp(at.y, PAGE_TOP + PANEL_MARGIN, PAGE_SIZE.y - size.y - PANEL_MARGIN)};
    const int lang = global().language;
    if (known_language(lang)) panel.get<engine::Label>("Label").text = t.hover.in(lang);
    panel.visible = true;
}

void Record::_on_area_mouse_exited() {
    // Hides the card on both pages, so the handler does not need to know which tile the pointer
    // left.
    for (auto* page : pages_) page->get<engine::Node2D>("Panel").visible = false;
}

}  // namespace game
