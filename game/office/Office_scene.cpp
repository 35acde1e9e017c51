// The office's scene description: every node, its place, its picture and its sound, and the wiring of
// the controls to the office's handlers. Behaviour lives in the other Office_*.cpp files.
#include <string>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Particles.hpp"
#include "game/office/Office.hpp"
#include "game/office/OfficeLook.hpp"
#include "game/office/OfficeStandIns.hpp"
#include "game/screens/Pause.hpp"

namespace game {

using engine::Vec2;
using namespace look;

namespace {

// Draw layers of the office (Camera children add the camera's own layer).
constexpr int LAYER_CORRIDOR = -20, LAYER_VISITOR = -10, LAYER_SHUTTER = -6, LAYER_WALL = -5, LAYER_LIGHT = 60;
constexpr int LAYER_CAMERA = 20, LAYER_FIXED_PAPERS = 3, LAYER_TEXT = 12, LAYER_OVERLAY = 40;

std::string two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// A paper opened over the desk: a Node2D at `pos` holding the paper's look centred on its origin.
engine::Node2D& paper_view(engine::Node& camera, const std::string& name, const std::string& texture, Vec2 pos,
                           Vec2 size, int z) {
    auto& view = camera.add<engine::Node2D>(name);
    view.position = pos;
    view.z_index = z;
    view.visible = false;
    picture(view, "Sheet", texture, {0, 0}, size, PAPER);
    return view;
}

engine::Button& exit_button(engine::Node& view, const std::string& name, Vec2 paper_size) {
    auto& b = button(view, name, "Paper_Exit", {paper_size.x / 2 - 70, -paper_size.y / 2 + 16}, {54, 54}, RED);
    b.text = "X";
    b.text_style.color = PAPER;
    return b;
}

}  // namespace

void Office::_build_scene() {
    _build_background();
    _build_desk();
    auto& chars = add<engine::Node2D>("Characters");
    chars.z_index = LAYER_VISITOR;
    // The agent of the briefing waits behind the lowered shutter.
    std::unique_ptr<engine::Node> agent = tree()->scenes().create(CHAR_DDD_AGENT);
    if (!dynamic_cast<Visitor*>(agent.get())) agent = std::make_unique<StandInAgent>();
    if (auto* a = dynamic_cast<engine::Node2D*>(agent.get())) a->position = CHAR_AT_CENTER_WINDOW_POS;
    chars.add_child(std::move(agent));

    auto& camera = add<engine::Camera2D>("Camera");
    camera.position = {CAMERA_POS_X, CAMERA_POS_Y};
    camera.z_index = LAYER_CAMERA;
    camera_ = &camera;
    _build_papers();
    _build_checklist();
    _build_folders();
    _build_dialogue();
    _build_panels();
    _build_sounds();

    auto& between = add<engine::Timer>("Between_chars", BETWEEN_CHARS_TIME, true);
    between.timeout.connect(*this, [this] { _on_between_chars_timeout(); });
    auto& waiting = add<engine::Timer>("Waiting_3312", WAITING_3312_TIME, true);
    waiting.timeout.connect(*this, [this] { _on_waiting_3312_timeout(); });
    _wire();
}

void Office::_build_background() {
    auto& bg = add<engine::Node2D>("Background");
    // The corridor seen through the window; it drifts with the pointer.
    auto& back = picture(bg, "Back", "Office_Back", {BACKGROUND_POS_X, BACKGROUND_POS_Y}, {2200, 1250}, CORRIDOR);
    back.z_index = LAYER_CORRIDOR;
    if (auto* lookr = back.find_as<engine::ColorRect>("Look")) {
        rect(*lookr, "Floor", {0, 760}, {2200, 490}, FLOOR);
        rect(*lookr, "Door", {1420, 260}, {260, 500}, OLIVE);
        rect(*lookr, "Door_Frame", {1400, 240}, {300, 20}, WALL_DARK);
        rect(*lookr, "Lamp", {1020, 40}, {160, 24}, {0.85, 0.85, 0.7, 1});
    }

    auto& shutter = picture(bg, "Window", "Office_Shutter", SECURE_WINDOW_FINAL_POS_Y, {640, 720}, SHUTTER);
    shutter.z_index = LAYER_SHUTTER;
    if (auto* lookr = shutter.find_as<engine::ColorRect>("Look"))
        for (int i = 1; i < 12; ++i) rect(*lookr, "Slat_" + two(i), {4, 60.0 * i}, {632, 6}, WALL_DARK);

    // The wall around the window, and the window's frame.
    auto& wall = bg.add<engine::Node2D>("Wall");
    wall.z_index = LAYER_WALL;
    rect(wall, "Top", {-400, -300}, {2800, 330}, WALL);
    rect(wall, "Left", {-400, 30}, {1100, 600}, WALL);
    rect(wall, "Right", {1280, 30}, {1120, 600}, WALL);
    rect(wall, "Frame_T", {690, 18}, {600, 16}, INK);
    rect(wall, "Frame_L", {688, 18}, {16, 600}, INK);
    rect(wall, "Frame_R", {1276, 18}, {16, 600}, INK);
    rect(wall, "Shade", {-400, 560}, {2800, 70}, WALL_DARK);

    auto& alarm = bg.add<engine::AnimatedSprite>("Alarm_Light");
    alarm.position = {420, 90};
    alarm.visible = false;
    rect(alarm, "Look", {-40, -40}, {80, 80}, RED);
    auto& emitting = bg.add<engine::AnimatedSprite>("Alarm_Emitting_Light");
    emitting.position = {1560, 90};
    emitting.visible = false;
    rect(emitting, "Look", {-40, -40}, {80, 80}, RED);
    for (auto* a : {&alarm, &emitting})
        if (tree()->textures().has("Alarm_Light_01"))
            a->add_animation("default", {{"Alarm_Light_01", "Alarm_Light_02"}, 4.0, true});
    auto& light = rect(bg, "Light", {-400, -300}, {2800, 1700}, {0.8, 0.05, 0.03, 0.22}, LAYER_LIGHT);
    light.visible = false;
    auto& blink = bg.add<engine::Timer>("Time_Between_Light", TIME_BETWEEN_LIGHT, true);
    blink.timeout.connect(*this, [this] { _on_time_between_light_timeout(); });

    auto& badge = picture(bg, "Badge", "Badge_Wall", {1580, 230}, {110, 130}, GOLD);
    badge.visible = false;
    auto& shine = badge.add<engine::AnimatedSprite>("Shine");
    if (tree()->textures().has("Badge_Shine_01"))
        shine.add_animation("IDLE", {{"Badge_Shine_01", "Badge_Shine_02", "Badge_Shine_03"}, 6.0, true});
}

void Office::_build_desk() {
    auto& bg = n<engine::Node2D>("Background");
    auto& desk = rect(bg, "Desk", {-400, 610}, {2800, 700}, DESK);
    rect(desk, "Edge", {0, 0}, {2800, 18}, DESK_EDGE);
    auto& work = bg.add<engine::Node2D>("Work_Area");

    auto& door = work.add<engine::Node2D>("Door_Access");
    door.position = {1460, 700};
    rect(door, "Plate", {-14, -14}, {308, 128}, METAL);
    auto& unlock = button(door, "Unlock", "Door_Unlock", {0, 0}, {130, 100}, {0.2, 0.5, 0.25, 1});
    unlock.toggle_mode = true;
    auto& lock = button(door, "Lock", "Door_Lock", {150, 0}, {130, 100}, {0.6, 0.16, 0.12, 1});
    lock.toggle_mode = true;
    auto& cover = button(door, "Disabled", "Door_Cover", {0, 0}, {130, 100}, {0.25, 0.25, 0.23, 0.9});
    cover.visible = false;
    auto& cover2 = button(door, "Disabled2", "Door_Cover", {150, 0}, {130, 100}, {0.25, 0.25, 0.23, 0.9});
    cover2.visible = false;

    auto& phone = work.add<engine::Node2D>("Phone");
    phone.position = {1780, 690};
    button(phone, "Call_button", "Phone_Handset", {0, 0}, {200, 90}, {0.1, 0.1, 0.1, 1});
    picture(phone, "Phone_Top", "Phone_Top", {100, 130}, {200, 110}, {0.14, 0.14, 0.13, 1});

    auto& id = work.add<engine::Node2D>("ID");
    id.position = {560, 680};
    id.visible = false;
    button(id, "ID_Button", "ID_Desk", {0, 0}, {200, 130}, PAPER);
    auto& id_sprite = picture(id, "ID_Sprite", "ID_Desk", {100, 65}, {200, 130}, PAPER_DARK);
    id_sprite.visible = false;

    auto& entry = work.add<engine::Node2D>("Entry_Request");
    entry.position = {1040, 670};
    entry.visible = false;
    button(entry, "Button", "Entry_Request_Desk", {0, 0}, {170, 230}, PAPER);
    picture(entry, "Paper", "Entry_Request_Desk", {85, 115}, {170, 230}, PAPER_DARK).visible = false;

    auto& today = work.add<engine::Node2D>("Today_list");
    today.position = {360, 680};
    button(today, "Today_List_Button", "Today_List_Desk", {0, 0}, {180, 240}, PAPER);
    picture(today, "Today_List_Sprite", "Today_List_Desk", {90, 120}, {180, 240}, PAPER_DARK);

    auto& checklists = work.add<engine::Node2D>("Checklists");
    checklists.position = {1240, 680};
    button(checklists, "Paper", "Checklist_Desk", {0, 0}, {170, 220}, PAPER);

    auto& morvasco = work.add<engine::Node2D>("Morvasco");
    morvasco.position = MORVASCO_START_POS;
    morvasco.visible = false;
    button(morvasco, "Morvasco_Button", "Morvasco_Desk", {0, 0}, {150, 200}, {0.8, 0.55, 0.5, 1});
    picture(morvasco, "Morvasco_Sprite", "Morvasco_Desk", {75, 100}, {150, 200}, {0.7, 0.5, 0.45, 1}).visible =
        false;

    auto& danger = bg.add<engine::Node2D>("Danger");
    rect(danger, "Base", {108, 643}, {178, 178}, METAL);
    auto& button_danger = button(danger, "Button_Danger", "Danger_Button", {137, 672}, {120, 120}, RED);
    button_danger.toggle_mode = true;
    auto& case_open = picture(danger, "Case_Open", "Danger_Case_Open", {197, 732}, {150, 150}, {0.6, 0.75, 0.78, 0.2});
    case_open.visible = false;
    auto& case_close = button(danger, "Case_Close", "Danger_Case", CASE_CLOSED_POS, {150, 150}, GLASS);
    case_close.toggle_mode = true;

    const char* folder_art[3] = {"Folder_1", "Folder_2", "Folder_3"};
    const engine::Color folder_color[3] = {{0.55, 0.42, 0.22, 1}, {0.45, 0.47, 0.25, 1}, {0.5, 0.33, 0.25, 1}};
    for (int i = 0; i < 3; ++i) {
        auto& f = button(bg, std::string("Folder_") + char('A' + i), folder_art[i], {-160.0 + 170 * i, 870},
                         {160, 200}, folder_color[i]);
        f.text = std::string(1, char('A' + i));
        f.text_style.size = 60;
        f.text_style.color = PAPER;
    }

    // The dial view, shown while the phone is off the hook.
    auto& dial = bg.add<engine::Node2D>("Phone");
    dial.position = {1300, 470};
    dial.visible = false;
    dial.z_index = 8;
    picture(dial, "Base", "Phone_Base", {0, 0}, {620, 620}, {0.12, 0.12, 0.12, 1});
    auto& roulette = dial.add<engine::Node2D>("Roulette");
    picture(roulette, "Wheel", "Phone_Roulette", {0, 0}, {520, 520}, {0.2, 0.2, 0.19, 1});
    for (int d = 1; d <= 9; ++d) {
        const double a = (-60.0 + 30.0 * (d - 1)) * 3.14159265358979 / 180.0;
        auto& hole = button(roulette, "Button_" + two(d), "", {std::cos(a) * 190 - 40, -std::sin(a) * 190 - 40},
                            {80, 80}, PAPER_DARK);
        hole.text = std::to_string(d);
        hole.text_style.size = 40;
    }
    picture(roulette, "Cursor", "Phone_Cursor", {0, 0}, {50, 50}, GOLD).visible = false;
    picture(dial, "Numbers", "Phone_numbers", {0, 0}, {180, 180}, PAPER);
    auto& go_back = button(dial, "Go_Back_Button", "Phone_Hang_Up", {200, 230}, {110, 70}, RED);
    go_back.text = "X";
    go_back.text_style.color = PAPER;
    picture(dial, "Gloves", "Phone_Gloves", {40, 60}, {160, 120}, {0.9, 0.9, 0.88, 1}).visible = false;
}

void Office::_build_papers() {
    auto& camera = *camera_;
    // ID card.
    const Vec2 id_size{760, 460};
    auto& id = paper_view(camera, "ID", "ID_Card", ID_POS, id_size, LAYER_FIXED_PAPERS);
    auto& id_photo = picture(id, "Photo", "", {-230, 30}, {220, 290}, PAPER_DARK);
    rect(id_photo, "Blank", {-110, -145}, {220, 290}, {0.55, 0.55, 0.5, 1});
    rect(id, "Band", {-380, -230}, {760, 70}, {0.25, 0.34, 0.3, 1});
    label(id, "Logo", {-360, -215}, 36, engine::FontRole::UI, 0, PAPER).text = "D.D.D.";
    label(id, "Name", {-80, -120}, 38, engine::FontRole::Paper, 440);
    label(id, "Last Name", {-80, -40}, 38, engine::FontRole::Paper, 440);
    label(id, "Number", {-80, 40}, 38, engine::FontRole::Paper, 440);
    label(id, "Date", {-80, 120}, 38, engine::FontRole::Paper, 440);
    exit_button(id, "ID_Exit", id_size);
    const engine::Rect id_rect{-id_size.x / 2, -id_size.y / 2, id_size.x, id_size.y};
    outside_zone(id, "Area2D_Exit_ID", id_rect);
    body_zone(id, "Area2D_On_ID", id_rect);

    // Entry request.
    const Vec2 er_size{640, 1000};
    auto& er = paper_view(camera, "Entry_Request", "Entry_Request", ENTRY_REQUEST_POS, er_size, LAYER_FIXED_PAPERS);
    label(er, "Title", {-290, -470}, 50, engine::FontRole::Paper, 580).style.align = engine::HAlign::Center;
    label(er, "Name", {-290, -390}, 34);
    label(er, "Last_Name", {-290, -300}, 34);
    label(er, "Apartment", {-290, -211}, 34);
    label(er, "Name_Space", {-225, -390}, 34, engine::FontRole::Paper, 420);
    label(er, "Last_Name_Space", {-120, -300}, 34, engine::FontRole::Paper, 420);
    label(er, "Apartment_Space", {-110, -211}, 34, engine::FontRole::Paper, 420);
    auto& er_photo = picture(er, "Photo", "", {-150, 20}, {240, 300}, PAPER_DARK);
    rect(er_photo, "Blank", {-120, -150}, {240, 300}, {0.55, 0.55, 0.5, 1});
    label(er, "Reason", {-290, 200}, 34);
    label(er, "Reason_Space", {-290, 250}, 30, engine::FontRole::Hand, 400);
    auto& logo = picture(er, "DDD_Logo", "DDD_Logo", {200, 400}, {150, 150}, {0.25, 0.34, 0.3, 1});
    label(logo, "Mark", {-60, -20}, 34, engine::FontRole::UI, 0, PAPER).text = "D.D.D.";
    exit_button(er, "Exit", er_size);
    const engine::Rect er_rect{-er_size.x / 2, -er_size.y / 2, er_size.x, er_size.y};
    outside_zone(er, "Area2D_Entry", er_rect);
    body_zone(er, "Area2D_On_Entry", er_rect);

    // Today's list.
    const Vec2 tl_size{720, 1000};
    auto& tl = paper_view(camera, "Today_list", "Today_List", TODAY_LIST_OPEN_POS, tl_size, LAYER_FIXED_PAPERS);
    auto& names = tl.add<engine::Node2D>("Names");
    for (int i = 1; i <= 9; ++i) {
        auto& slot = names.add<engine::Node2D>(two(i));
        slot.position = {-330.0 + 340 * ((i - 1) % 2), -420.0 + 190 * ((i - 1) / 2)};
        if (i == 9) slot.position = {-330, 340};
        slot.visible = false;
        auto& photo = picture(slot, "Photo", "", {60, 80}, {110, 150}, PAPER_DARK);
        rect(photo, "Blank", {-55, -75}, {110, 150}, {0.55, 0.55, 0.5, 1});
        label(slot, "Info", {125, 20}, 28, engine::FontRole::Paper, 200);
    }
    exit_button(tl, "Today_Exit", tl_size);
    const engine::Rect tl_rect{-tl_size.x / 2, -tl_size.y / 2, tl_size.x, tl_size.y};
    outside_zone(tl, "Area2D_Exit_Today", tl_rect);
    body_zone(tl, "Area2D_On_Today", tl_rect);

    // The flyer.
    const Vec2 mv_size{700, 940};
    auto& mv = paper_view(camera, "Morvasco", "Morvasco", MORVASC_OPEN_POS, mv_size, LAYER_FIXED_PAPERS);
    label(mv, "Title", {-320, -440}, 46, engine::FontRole::Paper, 640, RED).style.align = engine::HAlign::Center;
    picture(mv, "Clown", "Morvasco_Clown", {0, -90}, {380, 380}, {0.8, 0.78, 0.7, 1});
    label(mv, "Text", {-320, 130}, 30, engine::FontRole::Paper, 640);
    auto& url = button(mv, "Url", "Morvasco_Link", {-160, 360}, {320, 70}, {0.25, 0.34, 0.3, 1});
    url.text = "www";
    url.text_style.color = PAPER;
    exit_button(mv, "Exit_Morvasco", mv_size);
    const engine::Rect mv_rect{-mv_size.x / 2, -mv_size.y / 2, mv_size.x, mv_size.y};
    outside_zone(mv, "Area2D_Exit_Morvasco", mv_rect);
    body_zone(mv, "Area2D_On_Morvasco", mv_rect);
}

void Office::_build_checklist() {
    const Vec2 size{640, 1000};
    auto& cl = paper_view(*camera_, "Checklist", "Checklist", CHECKLIST_POS, size, 1);
    label(cl, "Title", {-290, -470}, 54, engine::FontRole::Paper, 520).style.align = engine::HAlign::Center;
    label(cl, "Instructions", {-290, -390}, 30, engine::FontRole::Paper, 580);
    const char* rows[4] = {"ID", "Appearance", "Entry_request", "Today_list"};
    for (int r = 1; r <= 4; ++r) {
        const double y = -250.0 + 150 * (r - 1);
        label(cl, rows[r - 1], {-290, y}, 36, engine::FontRole::Paper, 330);
        auto& check = button(cl, "Check_bt_" + two(r), "Checklist_Box", {80, y - 10}, {80, 80}, PAPER_DARK);
        check.toggle_mode = true;
        auto& cross = button(cl, "Cross_bt_" + two(r), "Checklist_Box", {190, y - 10}, {80, 80}, PAPER_DARK);
        cross.toggle_mode = true;
        auto& tick = label(cl, "Check_" + two(r), {98, y - 4}, 60, engine::FontRole::Hand, 0, {0.1, 0.35, 0.15, 1});
        tick.text = "V";
        tick.visible = false;
        auto& mark = label(cl, "Cross_" + two(r), {208, y - 4}, 60, engine::FontRole::Hand, 0, RED);
        mark.text = "X";
        mark.visible = false;
    }
    auto& complete = button(cl, "Complete", "Checklist_Complete", {-230, 360}, {460, 90}, {0.25, 0.34, 0.3, 1});
    complete.text_style.color = PAPER;
    complete.text_style.size = 34;
    complete.visible = false;
    exit_button(cl, "Exit", size);
    auto& minimize = button(cl, "Minimize_Max", "Paper_Minimize", {size.x / 2 - 140, -size.y / 2 + 16}, {54, 54},
                            METAL);
    minimize.text = "_";
    const engine::Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
    outside_zone(cl, "Area2D_Exit_Checklist", r);
    body_zone(cl, "Area2D_On_Checklist", r);
}

void Office::_build_folders() {
    const Vec2 size{900, 1000};
    for (int i = 0; i < 3; ++i) {
        const std::string letter(1, char('A' + i));
        auto& f = paper_view(*camera_, "Folder_" + letter, "Folder_Open", FOLDER_MAX_POS, size, 1);
        label(f, "Floor", {-420, -470}, 50, engine::FontRole::Paper, 400).text = letter;
        for (int room = 1; room <= 4; ++room) {
            auto& tab = button(f, "Room" + two(room), "Folder_Tab", {-420.0 + 210 * (room - 1), -400}, {200, 70},
                               PAPER_DARK);
            tab.text_style.size = 30;
            tab.toggle_mode = true;
        }
        label(f, "Page", {-420, -300}, 30, engine::FontRole::Paper, 840);
        label(f, "Phone_Label", {-420, 400}, 32, engine::FontRole::Paper, 840);
        exit_button(f, "Exit", size);
        auto& minimize =
            button(f, "Minimize_Max", "Paper_Minimize", {size.x / 2 - 140, -size.y / 2 + 16}, {54, 54}, METAL);
        minimize.text = "_";
        const engine::Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
        outside_zone(f, "Area2D_Exit_Folder_" + letter, r);
        body_zone(f, "Area2D_On_Folder_" + letter, r);
    }
}

void Office::_build_dialogue() {
    auto& box = camera_->add<engine::Node2D>("Text");
    box.position = {-15, 333};
    box.z_index = LAYER_TEXT;
    box.visible = false;
    picture(box, "Panel", "Dialogue_Box", {0, 0}, {1500, 250}, {0.09, 0.1, 0.1, 0.92});
    auto& line = label(box, "Label", {-690, -90}, 42, engine::FontRole::UI, 1380, {0.93, 0.9, 0.8, 1});
    line.style.outline_color = {0, 0, 0, 1};
    line.style.outline_size = 2;
    auto& t1 = box.add<engine::Timer>("Time_Between_Text", TIME_BETWEEN_TEXT, true);
    t1.timeout.connect(*this, [this] { _on_time_between_text_timeout(); });
    auto& t2 = box.add<engine::Timer>("Time_Between_Text_Call", TIME_BETWEEN_TEXT, true);
    t2.timeout.connect(*this, [this] { _on_time_between_text_call_timeout(); });
    time_between_text_ = &t1;
    time_between_text_call_ = &t2;
    auto& skip = button(box, "Skip", "Skip_Button", {560, -170}, {170, 64}, {0.25, 0.34, 0.3, 1});
    skip.text_style.color = PAPER;
    skip.text_style.outline_color = {0, 0, 0, 1};
    skip.text_style.outline_size = 2;
    skip.visible = false;

    auto& caption = picture(*camera_, "Accessibility_Panel", "Caption_Panel", {620, -440}, {560, 90},
                            {0.09, 0.1, 0.1, 0.85});
    caption.z_index = LAYER_TEXT;
    caption.visible = false;
    auto& cl = label(caption, "Label", {-270, -24}, 38, engine::FontRole::UI, 540, {0.95, 0.9, 0.6, 1});
    cl.style.align = engine::HAlign::Center;
}

void Office::_build_panels() {
    auto& camera = *camera_;
    auto& question = camera.add<engine::Node2D>("Question");
    question.position = {0, 90};
    question.z_index = LAYER_TEXT + 1;
    question.visible = false;
    auto& field = question.add<engine::LineEdit>("TextEdit");
    field.position = {-450, -50};
    field.size = {700, 100};
    field.text_style.size = 44;
    auto& submit = button(question, "Button", "Submit_Button", {270, -50}, {220, 100}, {0.25, 0.34, 0.3, 1});
    submit.text_style.color = PAPER;

    auto& badge = camera.add<engine::Node2D>("Badge");
    badge.z_index = LAYER_OVERLAY;
    badge.visible = false;
    auto& badge_pic = picture(badge, "Badge", "Badge_Big", {0, -60}, {360, 420}, GOLD);
    badge_pic.scale = {0.01, 0.01};
    badge.add<engine::Particles>("Gold").position = {0, -60};
    auto& take = button(badge, "Button", "Badge_Button", {-130, 200}, {260, 90}, GOLD);
    take.text = "OK";

    _add_trophie(camera);

    auto& game_over = camera.add<engine::Node2D>("Game_Over");
    game_over.z_index = LAYER_OVERLAY + 10;
    game_over.visible = false;
    auto& left = picture(game_over, "Left_Hand", "Monster_Hand_Left", LEFT_HAND_INITIAL_POS, {1300, 1500},
                         {0.25, 0.22, 0.2, 1});
    left.rotation_degrees = 20;
    auto& right = picture(game_over, "Right_Hand", "Monster_Hand_Right", RIGHT_HAND_INITIAL_POS, {1300, 1500},
                          {0.25, 0.22, 0.2, 1});
    right.rotation_degrees = -20;
    auto& black = rect(game_over, "Black", {-1200, -800}, {2400, 1600}, BLACK, 5);
    black.visible = false;

    auto& pause_button = button(camera, "Pause_Button", "Pause_Button", PAUSE_BUTTON_INITIAL_POS, {100, 100}, METAL);
    pause_button.text = "II";
    pause_button.z_index = LAYER_OVERLAY;
    _add_pause_panel(camera);
}

void Office::_build_sounds() {
    static const char* const players[] = {
        "Buttons_Door", "Button_Micro", "Button_Emergency", "Case_Emergency", "Pick_Up_Folder", "Put_Back_Folder",
        "Pick_Up_Phone", "Hang_Down_Phone", "Window_SFX", "Background_SFX", "Siren", "Dial_Tone", "Calling_Tone",
        "Open_Door", "Close_Door", "Select", "Accept", "Check_Write", "Voice_01", "Voice_02", "Voice_03",
        "Voice_04", "Voice_05", "Bite", "Badge", "Magic_Dust", "Pickup"};
    for (const char* p : players) add<engine::AudioPlayer>(p, std::string("office_") + p);
    for (int d = 1; d <= 9; ++d) {
        add<engine::AudioPlayer>("Dial_" + two(d), "office_Dial_" + two(d));
        add<engine::AudioPlayer>("Release_" + two(d), "office_Release_" + two(d));
        add<engine::AudioPlayer>("Release_Not_Dial_" + two(d), "office_Release_Not_Dial_" + two(d));
    }
    get<engine::AudioPlayer>("Background_SFX").loop = true;
    for (const char* voice : {"Voice_01", "Voice_02", "Voice_03", "Voice_04"})
        get<engine::AudioPlayer>(voice).finished.connect(*this, [this] { _play_random_sfx(); });
}

void Office::_wire() {
    auto on = [this](const std::string& path, auto fn) { get<engine::Button>(path).pressed.connect(*this, fn); };
    on("Background/Work_Area/Door_Access/Unlock", [this] { _on_unlock_pressed(); });
    on("Background/Work_Area/Door_Access/Lock", [this] { _on_lock_pressed(); });
    on("Background/Work_Area/Door_Access/Disabled", [this] { _on_unlock_disabled_pressed(); });
    on("Background/Danger/Case_Close", [this] { _on_case_close_pressed(); });
    on("Background/Danger/Button_Danger", [this] { _on_button_danger_pressed(); });
    on("Background/Work_Area/ID/ID_Button", [this] { _on_id_button_pressed(); });
    on("Camera/ID/ID_Exit", [this] { _on_id_exit_pressed(); });
    on("Background/Work_Area/Entry_Request/Button", [this] { _on_button_pressed(); });
    on("Camera/Entry_Request/Exit", [this] { _on_exit_Entry_pressed(); });
    on("Background/Work_Area/Today_list/Today_List_Button", [this] { _on_today_list_button_pressed(); });
    on("Camera/Today_list/Today_Exit", [this] { _on_today_exit_pressed(); });
    on("Background/Work_Area/Checklists/Paper", [this] { _on_paper_pressed(); });
    on("Camera/Checklist/Exit", [this] { _on_exit_pressed(); });
    on("Camera/Checklist/Minimize_Max", [this] { _on_minimize_max_pressed(); });
    on("Camera/Checklist/Complete", [this] { _on_complete_pressed(); });
    for (int r = 1; r <= 4; ++r) {
        on("Camera/Checklist/Check_bt_" + two(r), [this, r] { _on_check_bt_pressed(r); });
        on("Camera/Checklist/Cross_bt_" + two(r), [this, r] { _on_cross_bt_pressed(r); });
    }
    on("Background/Work_Area/Morvasco/Morvasco_Button", [this] { _on_morvasco_button_pressed(); });
    on("Camera/Morvasco/Exit_Morvasco", [this] { _on_exit_morvasco_pressed(); });
    on("Camera/Morvasco/Url", [this] { _on_url_pressed(); });
    on("Camera/Text/Skip", [this] { _on_skip_pressed(); });
    get<engine::Button>("Camera/Text/Skip").mouse_entered.connect(*this, [this] { _on_skip_mouse_entered(); });
    get<engine::Button>("Camera/Text/Skip").mouse_exited.connect(*this, [this] { _on_skip_mouse_exited(); });
    on("Camera/Question/Button", [this] { _on_submit_pressed(); });
    on("Camera/Badge/Button", [this] { _on_button_gold_pressed(); });
    on("Camera/Pause_Button", [this] {
        n<Pause>("Camera/Pause").on_pause_button_pressed();
    });
    on("Background/Work_Area/Phone/Call_button", [this] { _on_call_button_pressed(); });
    on("Background/Phone/Go_Back_Button", [this] { _on_go_back_button_pressed(); });
    for (int d = 1; d <= 9; ++d) on("Background/Phone/Roulette/Button_" + two(d), [this, d] { _on_phone_digit_pressed(d); });
    for (int i = 0; i < 3; ++i) {
        const std::string letter(1, char('A' + i));
        on("Background/Folder_" + letter, [this, i] { _open_folder(i); });
        on("Camera/Folder_" + letter + "/Exit", [this, i] { _on_exit_folder_pressed(i); });
        on("Camera/Folder_" + letter + "/Minimize_Max", [this, i] { _on_minimize_max_folder_pressed(i); });
        get<engine::Button>("Camera/Folder_" + letter + "/Minimize_Max")
            .mouse_entered.connect(*this, [this, i] { is_on_folder_zone[i] = true; });
    }
    get<engine::Button>("Camera/Checklist/Minimize_Max").mouse_entered.connect(*this, [this] {
        is_on_checklist_zone = true;
    });

    // Pointer zones of the papers: code, outside zone, body zone.
    struct Zones {
        int code;
        const char* outside;
        const char* body;
    };
    static const Zones zones[] = {
        {0, "Camera/ID/Area2D_Exit_ID", "Camera/ID/Area2D_On_ID"},
        {1, "Camera/Entry_Request/Area2D_Entry", "Camera/Entry_Request/Area2D_On_Entry"},
        {2, "Camera/Today_list/Area2D_Exit_Today", "Camera/Today_list/Area2D_On_Today"},
        {3, "Camera/Checklist/Area2D_Exit_Checklist", "Camera/Checklist/Area2D_On_Checklist"},
        {4, "Camera/Folder_A/Area2D_Exit_Folder_A", "Camera/Folder_A/Area2D_On_Folder_A"},
        {5, "Camera/Folder_B/Area2D_Exit_Folder_B", "Camera/Folder_B/Area2D_On_Folder_B"},
        {6, "Camera/Folder_C/Area2D_Exit_Folder_C", "Camera/Folder_C/Area2D_On_Folder_C"},
        {7, "Camera/Morvasco/Area2D_Exit_Morvasco", "Camera/Morvasco/Area2D_On_Morvasco"},
    };
    for (const auto& z : zones) {
        const int code = z.code;
        auto& out = get<engine::PointerZone>(z.outside);
        out.mouse_entered.connect(*this, [this, code] { _zone_entered(code, true); });
        out.mouse_exited.connect(*this, [this, code] { _zone_exited(code, true); });
        auto& body = get<engine::PointerZone>(z.body);
        body.mouse_entered.connect(*this, [this, code] { _zone_entered(code, false); });
        body.mouse_exited.connect(*this, [this, code] { _zone_exited(code, false); });
    }
    for (int i = 1; i <= 4; ++i) {
        const std::string letter(1, char('A' + i - 1));
        if (i == 4) break;
        for (int room = 1; room <= 4; ++room)
            on("Camera/Folder_" + letter + "/Room" + two(room), [this, i, room] { _on_folder_room_pressed(i - 1, room); });
    }
}

}  // namespace game
