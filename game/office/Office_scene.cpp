// The office's scene description: every node, its place, its picture and its sound, and the wiring of
// the controls to the office's handlers. Pictures and their places come from the art kit; behaviour
// lives in the other Office_*.cpp files.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Particles.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"
#include "game/office/OfficeCore.hpp"
#include "game/office/OfficeLayers.hpp"
#include "game/office/OfficeLook.hpp"
#include "game/office/Papers.hpp"
#include "game/screens/Pause.hpp"
#include "game/sound/SoundNames.hpp"

namespace game {

using engine::Vec2;
using namespace look;
namespace pics = art::pictures;
namespace lay = art::layout;

namespace {

// Pads to two digits, so 3 becomes "03" and 10 stays "10". _build_checklist, _build_papers and
// _wire all spell row and slot names through it, and _update_today_list writes the same "0" by
// hand.
std::string two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }
std::string pic(std::string_view v) { return std::string(v); }

// A paper opened over the desk: a Node2D at `pos` holding the paper's picture centred on its origin.
engine::Node2D& paper_view(engine::Node& camera, const std::string& node, std::string_view texture, Vec2 pos,
                           Vec2 size, int z) {
    // The sheet is centred on the node, so everything added to the returned view is placed from
    // the middle of the paper: negative x is left, negative y is up. The view starts hidden.
    auto& view = camera.add<engine::Node2D>(node);
    view.position = pos;
    view.z_index = z;
    view.visible = false;
    picture(view, "Sheet", pic(texture), {0, 0}, size, PAPER);
    return view;
}

// Puts an 80 by 80 button 10 units in from the sheet's top and right edges. On the 720 by 450 ID
// card its corner is at (270, -215), so it ends at x 350 while the sheet ends at 360.
engine::Button& exit_button(engine::Node& view, const std::string& node, Vec2 paper_size) {
    auto& b = button(view, node, pic(pics::EXIT_BUTTON), {paper_size.x / 2 - 90, -paper_size.y / 2 + 10},
                     {80, 80}, RED);
    // Without a picture the button would have nothing to tell it apart, so it gets a letter.
    if (b.texture_normal.empty()) {
        b.text = "X";
        b.text_style.color = PAPER;
    }
    return b;
}

// The two pointer zones of an open paper centred on its node: the one around it (a click there
// puts the paper away) and the one over it.
void paper_zones(engine::Node& view, Vec2 size, const std::string& outside, const std::string& body) {
    const engine::Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
    // Both zones get the same rectangle, so the sheet's edge is the border between them.
    outside_zone(view, outside, r);
    body_zone(view, body, r);
}

// A button centred on `centre` (the art kit gives centres).
engine::Button& button_at(engine::Node& parent, const std::string& node, std::string_view texture,
                          Vec2 centre, Vec2 size, engine::Color color) {
    // button() places by the top-left corner, so half the size is taken off: a 150 by 150 button
    // centred on (400, 300) is placed at (325, 225).
    return button(parent, node, pic(texture), centre - size / 2.0, size, color);
}

// Adds a sprite with the empty-photo picture as its child. The names matter: _update_today_list
// finds the sprite as "Photo" under a slot. Both nodes carry the slot's size as size_hint.
engine::Sprite& photo_slot(engine::Node& parent, Vec2 centre, Vec2 size) {
    auto& photo = parent.add<engine::Sprite>("Photo");
    photo.position = centre;
    photo.size_hint = size;
    auto& blank = picture(photo, "Blank", pic(pics::EMPTY_PHOTO), {0, 0}, size, {0.55, 0.55, 0.5, 1});
    blank.size_hint = size;
    return photo;
}

// Registers a numbered run of frames, counted from 1, as one animation. The sprite must already be
// in the tree, and count must be at least 1 because the first name is read without a check.
void frames(engine::AnimatedSprite& sprite, const std::string& animation, std::string_view base, int count,
            double fps) {
    std::vector<std::string> list;
    for (int i = 1; i <= count; ++i) list.push_back(pics::frame(base, i));
    // Only the first frame is looked up. If it is absent no animation is added, which callers
    // detect with has_animation() to draw a plain shape instead.
    if (sprite.tree() && sprite.tree()->textures().has(list.front()))
        sprite.add_animation(animation, {list, fps, true});
}

}  // namespace

// Builds the whole tree in dependency order. The desk and phone look up nodes made by
// _build_background and _build_desk, the papers and panels hang from camera_, and _build_phone
// asks for the Calling_Tone player, so it follows _build_sounds. _wire comes after every step
// whose nodes it looks up by path.
void OfficeCore::_build_scene() {
    _build_background();
    _build_desk();
    auto& chars = add<engine::Node2D>("Characters");
    chars.z_index = LAYER_VISITOR;
    // The agent of the briefing waits behind the lowered shutter.
    if (std::unique_ptr<engine::Node> agent = tree()->scenes().create(CHAR_DDD_AGENT)) {
        // The position is set through a borrowed pointer before ownership moves to Characters on
        // the next line. An agent that is not a Node2D is still added, just not moved, and a scene
        // that yields nothing is skipped.
        if (auto* a = dynamic_cast<engine::Node2D*>(agent.get())) a->position = CHAR_AT_CENTER_WINDOW_POS;
        chars.add_child(std::move(agent));
    }

    auto& camera = add<engine::Camera2D>("Camera");
    camera.position = {CAMERA_POS_X, CAMERA_POS_Y};
    camera.z_index = LAYER_CAMERA;
    // Set before the builders below run, since they dereference camera_ without a check.
    camera_ = &camera;
    _build_papers();
    _build_checklist();
    _build_folders();
    _build_dialogue();
    _build_panels();
    _build_sounds();
    _build_phone();

    auto& between = add<engine::Timer>("Between_chars", BETWEEN_CHARS_TIME, true);
    between.timeout.connect(*this, [this] { _on_between_chars_timeout(); });
    auto& waiting = add<engine::Timer>("Waiting_3312", WAITING_3312_TIME, true);
    waiting.timeout.connect(*this, [this] { _on_waiting_3312_timeout(); });
    // Paths are resolved here at once, so a control added after this call would not be found.
    _wire();
    _find_nodes();
    _build_own_nodes();
}

void OfficeCore::_build_background() {
    auto& bg = add<engine::Node2D>("Background");
    // The corridor seen through the window; it drifts with the pointer.
    auto& back = picture(bg, "Back", pic(pics::OFFICE_BACK), {BACKGROUND_POS_X, BACKGROUND_POS_Y},
                         {2200, 1250}, CORRIDOR);
    back.z_index = LAYER_CORRIDOR;
    // The floor and door are drawn only where the picture carries a ColorRect called "Look".
    if (auto* lookr = back.find_as<engine::ColorRect>("Look")) {
        // The floor starts at 760 and is 490 high, reaching the corridor's full 1250. The door
        // starts at 260 and is 500 high, so its foot meets the floor at 760.
        rect(*lookr, "Floor", {0, 760}, {2200, 490}, FLOOR);
        rect(*lookr, "Door", {1420, 260}, {260, 500}, OLIVE);
    }
    picture(bg, "Glass", pic(pics::OFFICE_GLASS), lay::GLASS, {880, 720}, {0.6, 0.75, 0.78, 0.08}).z_index =
        LAYER_GLASS;
    auto& shutter =
        picture(bg, "Window", pic(pics::WINDOW_SHUTTER), SECURE_WINDOW_FINAL_POS_Y, {900, 820}, SHUTTER);
    shutter.z_index = LAYER_SHUTTER;

    // The wall with the window cut out of it.
    auto& wall = picture(bg, "Wall", pic(pics::OFFICE_WALL), lay::WALL, {2500, 1380}, {0, 0, 0, 0});
    wall.z_index = LAYER_WALL;
    if (auto* lookr = wall.find_as<engine::ColorRect>("Look")) {
        // The single full-size rectangle would cover the window, so it is hidden and strips are
        // added in its place. They are children of the wall, not of Look, so hiding Look does not
        // hide them.
        lookr->visible = false;
        const engine::Rect hole = lay::WINDOW_HOLE;
        // The wall's top-left corner: its centre less half of 2500 by 1380. Were the centre (1000,
        // 600), o would be (-250, -90).
        const Vec2 o = lay::WALL - Vec2{1250, 690};
        // The strips cover the wall above, left and right of the hole. Each is worked out in the
        // same coordinates as WINDOW_HOLE, then shifted by lay::WALL to become relative to the
        // wall's node. The 2500 and 1380 must match the wall's size in every line.
        rect(wall, "Top", o - lay::WALL, {2500, hole.y - o.y}, WALL);
        rect(wall, "Left", Vec2{o.x, hole.y} - lay::WALL, {hole.x - o.x, hole.h}, WALL);
        // Runs from the hole's right side to the wall's right edge at o.x + 2500. With o.x at -250
        // and a hole from 500 to 1400, the strip starts at 1400 and is 2250 - 1400 = 850 wide.
        rect(wall, "Right", Vec2{hole.x + hole.w, hole.y} - lay::WALL, {o.x + 2500 - hole.x - hole.w, hole.h},
             WALL);
    }
    auto& desk = picture(bg, "Desk", pic(pics::OFFICE_DESK), lay::DESK, {2500, 520}, DESK);
    desk.z_index = LAYER_DESK;

    auto& alarm = bg.add<engine::AnimatedSprite>("Alarm_Light");
    alarm.position = lay::ALARM_LIGHT_LEFT;
    alarm.visible = false;
    frames(alarm, "default", pics::ALARM_LIGHT, pics::ALARM_FRAMES, 8.0);
    if (!alarm.has_animation("default")) rect(alarm, "Look", {-60, -60}, {120, 120}, RED);
    auto& emitting = bg.add<engine::AnimatedSprite>("Alarm_Emitting_Light");
    emitting.position = lay::ALARM_LIGHT_LEFT;  // the beam shines out of its beacon
    emitting.visible = false;
    // Uses the same frame count and speed as the beacon, so one cycle of the beam lasts as long as
    // one cycle of the beacon.
    frames(emitting, "default", pics::ALARM_EMITTING_LIGHT, pics::ALARM_FRAMES, 8.0);
    if (!emitting.has_animation("default")) rect(emitting, "Look", {-60, -60}, {120, 120}, RED);
    auto& light =
        picture(bg, "Light", pic(pics::ROOM_LIGHT), lay::ROOM_LIGHT, {2500, 1380}, {0.8, 0.05, 0.03, 0.22});
    light.z_index = LAYER_LIGHT;
    light.visible = false;
    stretch_to(light, {2500, 1380});  // the wash is painted at half size
    auto& blink = bg.add<engine::Timer>("Time_Between_Light", TIME_BETWEEN_LIGHT, true);
    blink.timeout.connect(*this, [this] { _on_time_between_light_timeout(); });

    auto& badge = picture(bg, "Badge", pic(pics::BADGE_WALL), lay::BADGE_WALL, {170, 210}, GOLD);
    badge.visible = false;
    auto& shine = badge.add<engine::AnimatedSprite>("Shine");
    frames(shine, "IDLE", pics::BADGE_SHINE, pics::BADGE_SHINE_FRAMES, 6.0);
}

void OfficeCore::_build_desk() {
    // Looks up what _build_background made, so that step has to come first.
    auto& bg = n<engine::Node2D>("Background");
    auto& work = bg.add<engine::Node2D>("Work_Area");

    auto& door = work.add<engine::Node2D>("Door_Access");
    const Vec2 door_size{150, 150};
    auto& unlock = button_at(door, "Unlock", pics::UNLOCK, lay::UNLOCK, door_size, {0.2, 0.5, 0.25, 1});
    unlock.toggle_mode = true;
    auto& lock = button_at(door, "Lock", pics::LOCK, lay::LOCK, door_size, {0.6, 0.16, 0.12, 1});
    lock.toggle_mode = true;
    // The two Disabled buttons share the place and size of Unlock and Lock, so showing one covers
    // its live counterpart exactly. They start hidden.
    button_at(door, "Disabled", pics::DOOR_DISABLED, lay::UNLOCK, door_size, {0.25, 0.25, 0.23, 0.9})
        .visible = false;
    button_at(door, "Disabled2", pics::DOOR_DISABLED2, lay::LOCK, door_size, {0.25, 0.25, 0.23, 0.9})
        .visible = false;

    // Each desk paper's node stands at the top-left of its picture.
    auto desk_paper = [&](const std::string& node, Vec2 centre, Vec2 size) -> engine::Node2D& {
        // With the node at the picture's corner, a button goes at (0, 0) and a centred picture at
        // half the size. For the 200 by 130 ID card that is (100, 65), and both cover the same
        // area.
        auto& place = work.add<engine::Node2D>(node);
        place.position = centre - size / 2.0;
        return place;
    };
    const Vec2 id_size{200, 130};
    auto& id = desk_paper("ID", lay::ID_DESK, id_size);
    id.visible = false;
    button(id, "ID_Button", pic(pics::ID_DESK), {0, 0}, id_size, PAPER);
    // A desk paper has two looks in one place: a button to click and a still sprite for when it
    // must not be clicked. Here the still starts hidden, as does the node that holds both.
    picture(id, "ID_Sprite", pic(pics::ID_DESK), id_size / 2.0, id_size, PAPER_DARK).visible = false;

    const Vec2 er_size{170, 230};
    auto& entry = desk_paper("Entry_Request", lay::ENTRY_REQUEST_DESK, er_size);
    entry.visible = false;
    button(entry, "Button", pic(pics::ENTRY_REQUEST_DESK), {0, 0}, er_size, PAPER);
    picture(entry, "Paper", pic(pics::ENTRY_REQUEST_DESK), er_size / 2.0, er_size, PAPER_DARK).visible =
        false;

    const Vec2 tl_size{190, 250};
    auto& today = desk_paper("Today_list", lay::TODAY_LIST_DESK, tl_size);
    button(today, "Today_List_Button", pic(pics::TODAY_LIST_DESK), {0, 0}, tl_size, PAPER);
    // Unlike the stills of the ID and the entry request this one starts visible, and so does its
    // paper: the list lies on the desk from the start.
    picture(today, "Today_List_Sprite", pic(pics::TODAY_LIST_DESK), tl_size / 2.0, tl_size, PAPER_DARK);

    const Vec2 cl_size{180, 240};
    auto& checklists = desk_paper("Checklists", lay::CHECKLIST_DESK, cl_size);
    button(checklists, "Paper", pic(pics::CHECKLIST_DESK), {0, 0}, cl_size, PAPER);

    const Vec2 mv_size{170, 230};
    auto& morvasco = work.add<engine::Node2D>("Morvasco");
    // MORVASCO_START_POS is used as the top-left corner directly, without the half-size shift that
    // desk_paper makes from a centre.
    morvasco.position = MORVASCO_START_POS;
    morvasco.visible = false;
    button(morvasco, "Morvasco_Button", pic(pics::MORVASCO_DESK), {0, 0}, mv_size, {0.8, 0.55, 0.5, 1});
    picture(morvasco, "Morvasco_Sprite", pic(pics::MORVASCO_DESK), mv_size / 2.0, mv_size,
            {0.7, 0.5, 0.45, 1})
        .visible = false;

    // The case and the button stand at the case's two places; the node's offset centres the
    // pictures on those places.
    auto& danger = bg.add<engine::Node2D>("Danger");
    const Vec2 case_size{180, 220};
    // The shift is (-90, -110). A button placed by its corner at CASE_CLOSED_POS thus ends up
    // centred on that point. Case_Open is placed by its centre, so it adds the half size back and
    // lands centred on CASE_OPEN_POS.
    danger.position = Vec2{0, 0} - case_size / 2.0;
    auto& button_danger =
        button(danger, "Button_Danger", pic(pics::BUTTON_DANGER), CASE_CLOSED_POS, case_size, RED);
    button_danger.toggle_mode = true;
    picture(danger, "Case_Open", pic(pics::CASE_OPEN), CASE_OPEN_POS + case_size / 2.0, case_size,
            {0.6, 0.75, 0.78, 0.2})
        .visible = false;
    // Has the same place and size as Button_Danger and is added after it, so the closed case lies
    // over the button.
    auto& case_close = button(danger, "Case_Close", pic(pics::CASE_CLOSE), CASE_CLOSED_POS, case_size, GLASS);
    case_close.toggle_mode = true;
}

void OfficeCore::_build_phone() {
    auto& bg = n<engine::Node2D>("Background");
    auto& work = n<engine::Node2D>("Background/Work_Area");
    picture(work, "Phone_Body", pic(pics::PHONE), lay::PHONE, {330, 230}, {0.12, 0.12, 0.12, 1});
    // The dial view over the desk while the handset is off, and the desk phone that drives it.
    dial_ = &bg.add<Dial>(static_cast<DialHost&>(*this));
    dial_->z_index = LAYER_DIAL;
    phone_ = &work.add<PhoneCalls>(static_cast<PhoneCallsHost&>(*this), *dial_, config_.call_replies);
    // The phone lays its handset out from the node's origin; shift the node so the handset rests
    // on the cradle the art kit paints.
    auto& call = phone_->call_button();
    call.texture_normal = pic(pics::CALL_BUTTON);
    call.texture_hover = pics::look(pics::CALL_BUTTON, pics::HOVER);
    call.texture_disabled = pics::look(pics::CALL_BUTTON, pics::DISABLED);
    // The size must be set before the phone is positioned below, because that sum uses half of it.
    call.size = {300, 110};
    auto& go_back = dial_->go_back_button();
    go_back.texture_normal = pic(pics::GO_BACK_BUTTON);
    go_back.texture_hover = pics::look(pics::GO_BACK_BUTTON, pics::HOVER);
    go_back.texture_disabled = pics::look(pics::GO_BACK_BUTTON, pics::DISABLED);
    dial_->cursor().texture = pic(pics::ROULETTE_CURSOR);
    // Solves for the node position that puts the button's centre on lay::CALL_BUTTON. If the
    // button sat at (20, 10) inside the phone, its centre would be (170, 65), and the node would
    // go that far left of and above the target.
    phone_->position = lay::CALL_BUTTON - (call.position + call.size / 2.0);
    // The handler reads phone_ when the tone ends, not when it is connected.
    get<engine::AudioPlayer>("Calling_Tone").finished.connect(*this, [this] {
        phone_->_on_calling_tone_finished();
    });
}

void OfficeCore::_build_papers() {
    auto& camera = *camera_;
    // ID card.
    const Vec2 id_size{720, 450};
    auto& id = paper_view(camera, "ID", pics::ID_CARD, ID_POS, id_size, LAYER_FIXED_PAPERS);
    // The art kit gives the photo as a corner and a size, while photo_slot wants a centre: a box
    // at x -300 that is 200 wide is centred on x -200.
    const engine::Rect ph = lay::ID_PHOTO;
    photo_slot(id, {ph.x + ph.w / 2, ph.y + ph.h / 2}, {ph.w, ph.h});
    const Vec2 fields[4] = {lay::ID_NAME, lay::ID_LAST_NAME, lay::ID_NUMBER, lay::ID_DATE};
    // The names pair with fields by index, so both arrays must keep one order. "Last Name" has a
    // space here, while the entry request's field is "Last_Name".
    const char* field_names[4] = {"Name", "Last Name", "Number", "Date"};
    // Subtracting (-6, 46) moves each label 6 to the right of its field's point and 46 above it.
    for (int i = 0; i < 4; ++i)
        label(id, field_names[i], fields[i] - Vec2{-6, 46}, 38, engine::FontRole::Paper, 440);
    // The agency's stamp is a picture of its own, so a night's fake can take its place.
    stretch_to(picture(id, "DDD", pic(pics::DDD_LOGO), lay::ID_LOGO, {100, 100}, {0.25, 0.34, 0.3, 1}),
               {100, 100});
    exit_button(id, "ID_Exit", id_size);
    paper_zones(id, id_size, "Area2D_Exit_ID", "Area2D_On_ID");

    // Entry request.
    const Vec2 er_size{620, 860};
    auto& er = paper_view(camera, "Entry_Request", pics::ENTRY_REQUEST, ENTRY_REQUEST_POS, er_size,
                          LAYER_FIXED_PAPERS);
    const engine::Rect title = lay::ENTRY_TITLE;
    auto& er_title = label(er, "Title", {title.x, title.y}, 40, engine::FontRole::Paper, title.w);
    er_title.style.align = engine::HAlign::Center;
    // Each field is its caption with the value on the line below it, so a long caption in any
    // language never runs into its value.
    const char* captions[3] = {"Name", "Last_Name", "Apartment"};
    for (int i = 0; i < 3; ++i) {
        // The written line for field i: the first line plus i steps, so Apartment, with i = 2, is
        // two steps below Name. Caption and value are both measured upwards from it.
        const double line = lay::ENTRY_FIELD_LINE_FIRST + lay::ENTRY_FIELD_LINE_STEP * i;
        const double width = lay::ENTRY_FIELD_RIGHT - lay::ENTRY_FIELD_X;
        label(er, captions[i], {lay::ENTRY_FIELD_X, line - lay::ENTRY_CAPTION_ABOVE_LINE}, 24,
              engine::FontRole::Paper, width);
        // The value's node is named after its caption, as in "Name" and "Name_Space". Code that
        // fills in the form has to use the second.
        label(er, std::string(captions[i]) + "_Space",
              {lay::ENTRY_FIELD_X, line - lay::ENTRY_VALUE_ABOVE_LINE}, 30, engine::FontRole::Paper, width);
    }
    const engine::Rect ep = lay::ENTRY_PHOTO;
    photo_slot(er, {ep.x + ep.w / 2, ep.y + ep.h / 2}, {ep.w, ep.h});
    label(er, "Reason", {lay::ENTRY_FIELD_X, -62}, 28, engine::FontRole::Paper, 500);
    // Runs from -244 to 244, centred on the sheet, and uses the Hand font where the caption uses
    // Paper.
    label(er, "Reason_Space", {-244, -10}, 30, engine::FontRole::Hand, 488);
    auto& logo =
        picture(er, "DDD_Logo", pic(pics::DDD_LOGO), lay::ENTRY_LOGO, {170, 170}, {0.25, 0.34, 0.3, 1});
    // Without the logo picture the agency's initials are written over the plain shape.
    if (logo.texture.empty())
        label(logo, "Mark", {-60, -20}, 34, engine::FontRole::UI, 0, PAPER).text = "D.D.D.";
    exit_button(er, "Exit", er_size);
    paper_zones(er, er_size, "Area2D_Entry", "Area2D_On_Entry");

    // Today's list: nine slots, three across.
    const Vec2 tl_size{780, 980};
    auto& tl =
        paper_view(camera, "Today_list", pics::TODAY_LIST, TODAY_LIST_OPEN_POS, tl_size, LAYER_FIXED_PAPERS);
    auto& names = tl.add<engine::Node2D>("Names");
    for (int i = 1; i <= 9; ++i) {
        auto& slot = names.add<engine::Node2D>(two(i));
        // Slots fill row by row. The whole-number division is intended: i = 5 gives column 4 % 3 =
        // 1 and row 4 / 3 = 1, the middle slot, and i = 9 gives column 2, row 2.
        slot.position = lay::TODAY_SLOT_FIRST +
                        Vec2{lay::TODAY_SLOT_STEP.x * ((i - 1) % 3), lay::TODAY_SLOT_STEP.y * ((i - 1) / 3)};
        // Being hidden is also how a slot is known to be free: _update_today_list looks for the
        // first one not visible.
        slot.visible = false;
        photo_slot(slot, lay::TODAY_SLOT_PHOTO, lay::SMALLEST_PHOTO_SLOT);
        // Sized so the longest name fits between the photo's frame and the slot's edge, one line
        // on each of the slot's three field lines.
        auto& info = label(slot, "Info", lay::TODAY_SLOT_TEXT, 16, engine::FontRole::Paper,
                           lay::TODAY_SLOT_TEXT_RIGHT - lay::TODAY_SLOT_TEXT.x);
        info.style.line_spacing = 1.9;
    }
    exit_button(tl, "Today_Exit", tl_size);
    paper_zones(tl, tl_size, "Area2D_Exit_Today", "Area2D_On_Today");

    // The flyer.
    const Vec2 mv_size{620, 860};
    auto& mv = paper_view(camera, "Morvasco", pics::MORVASCO, MORVASC_OPEN_POS, mv_size, LAYER_FIXED_PAPERS);
    // The title keeps clear of the close button; the body keeps the sheet's margins and ends
    // above the link.
    label(mv, "Title", {-262, -405}, 34, engine::FontRole::Paper, 462, RED).style.align =
        engine::HAlign::Center;
    label(mv, "Text", {-250, 100}, 26, engine::FontRole::Paper, 500);
    // Centred on y 360 and 90 high, it covers 315 to 405, with the sheet's lower edge at 430.
    auto& url = button_at(mv, "Url", pics::MORVASCO_LINK, {0, 360}, {320, 90}, {0.25, 0.34, 0.3, 1});
    if (url.texture_normal.empty()) url.text = "www";
    exit_button(mv, "Exit_Morvasco", mv_size);
    paper_zones(mv, mv_size, "Area2D_Exit_Morvasco", "Area2D_On_Morvasco");
}

void OfficeCore::_build_checklist() {
    const Vec2 size{640, 880};
    // The checklist has a layer of its own instead of LAYER_FIXED_PAPERS, which the other papers
    // share.
    auto& cl = paper_view(*camera_, "Checklist", pics::CHECKLIST, CHECKLIST_POS, size, LAYER_CHECKLIST);
    label(cl, "Title", {-290, -400}, 50, engine::FontRole::Paper, 480).style.align = engine::HAlign::Center;
    label(cl, "Instructions", {-290, -310}, 28, engine::FontRole::Paper, 580);
    // Label names by row. Rows are numbered from 1 in node names and handlers, hence the r - 1 in
    // the lookups.
    const char* rows[4] = {"ID", "Appearance", "Entry_request", "Today_list"};
    for (int r = 1; r <= 4; ++r) {
        // Row 1 lies at the first y and row 4 three steps lower. The label is raised by 20 to line
        // up with the boxes, which are centred on y.
        const double y = lay::CHECKLIST_ROW_FIRST_Y + lay::CHECKLIST_ROW_STEP * (r - 1);
        label(cl, rows[r - 1], {-290, y - 20}, 32, engine::FontRole::Paper, 380);
        const Vec2 tick{lay::CHECKLIST_TICK_X, y}, cross{lay::CHECKLIST_CROSS_X, y};
        // Each box is a toggle button, with its mark as a separate picture on the same centre. The
        // marks are 80 wide over boxes of 70 and start hidden, so ticking a row means showing its
        // mark too.
        button_at(cl, "Check_bt_" + two(r), pics::CHECK_BOX, tick, {70, 70}, PAPER_DARK).toggle_mode = true;
        button_at(cl, "Cross_bt_" + two(r), pics::CHECK_BOX, cross, {70, 70}, PAPER_DARK).toggle_mode = true;
        auto& tick_mark =
            picture(cl, "Check_" + two(r), pic(pics::CHECK_MARK), tick, {80, 80}, {0.1, 0.35, 0.15, 1});
        tick_mark.visible = false;
        auto& cross_mark = picture(cl, "Cross_" + two(r), pic(pics::CROSS_MARK), cross, {80, 80}, RED);
        cross_mark.visible = false;
    }
    auto& complete =
        button_at(cl, "Complete", pics::COMPLETE_BUTTON, {0, 360}, {440, 90}, {0.25, 0.34, 0.3, 1});
    complete.text_style.color = PAPER;
    complete.text_style.size = 32;
    // Hidden at first, so the checklist cannot be completed until other code shows the button.
    complete.visible = false;
    exit_button(cl, "Exit", size);
    // Stands to the left of the exit button: it covers x 140 to 220 and the exit starts at 230,
    // with the same top edge.
    auto& minimize = button(cl, "Minimize_Max", pic(pics::FOLDER_BUTTON_MINIMIZE),
                            {size.x / 2 - 180, -size.y / 2 + 10}, {80, 80}, METAL);
    if (minimize.texture_normal.empty()) minimize.text = "_";
    paper_zones(cl, size, "Area2D_Exit_Checklist", "Area2D_On_Checklist");
}

void OfficeCore::_build_folders() {
    // Folders receives the Background node and the camera, so both must be built by now. The
    // office owns the object through folders_.
    folders_ = std::make_unique<Folders>(static_cast<FoldersHost&>(*this), n<engine::Node2D>("Background"),
                                         *camera_);
    const Vec2 desk_folders[3] = {lay::FOLDER_A, lay::FOLDER_B, lay::FOLDER_C};
    const Vec2 folder_size{260, 320};
    for (int f = 0; f < 3; ++f) {
        // The desk folders lie where the desk's artwork leaves room for them.
        auto& desk = folders_->desk_folder(f);
        // From centre to corner: half of 260 by 320 takes off (130, 160).
        desk.position = desk_folders[f] - folder_size / 2.0;
        desk.size = folder_size;
        // Moves the still picture in both language variants, "Folder_A_Sprite" and
        // "Folder_A_Sprite_Spanish", onto the same corner as the button. A variant that is not
        // found is skipped.
        for (const char* spanish : {"", "_Spanish"})
            if (auto* still = find_as<engine::Node2D>("Background/Folder_" + std::string(1, char('A' + f)) +
                                                      "_Sprite" + spanish))
                still->position = desk.position;
        // The folder's outside zone is everything around its page, so a click on the page never
        // counts as a click outside it.
        const OpenFolder& of = folders_->open_folder(f);
        const auto& body = of.body_zone->polygon();
        // Finds the smallest upright rectangle around the page's zone. Starting from the first
        // point rather than zero keeps the result right for a page lying wholly to one side of the
        // origin, and it needs at least one point.
        double x0 = body[0].x, y0 = body[0].y, x1 = x0, y1 = y0;
        for (const auto& p : body) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Large enough to reach well beyond the view from the folder's own position.
        constexpr double far = 4000;
        // One outline that encloses a hole. It goes round the big square, crosses to the page's
        // corner, goes round the page in the opposite direction, and closes back along the same
        // crossing. A ray from inside the page meets the outline twice and so counts as outside.
        // Reversing the order of the page's points would lose that under a winding test.
        of.exit_zone->set_polygon({{-far, -far},
                                   {far, -far},
                                   {far, far},
                                   {-far, far},
                                   {-far, -far},
                                   {x0, y0},
                                   {x0, y1},
                                   {x1, y1},
                                   {x1, y0},
                                   {x0, y0}});
    }
}

void OfficeCore::_build_dialogue() {
    auto& box = camera_->add<engine::Node2D>("Text");
    box.position = {-15, 333};
    box.z_index = LAYER_TEXT;
    box.visible = false;
    picture(box, "Panel", pic(pics::DIALOGUE_BOX), {0, 0}, {1500, 260}, {0.09, 0.1, 0.1, 0.92});
    // The text is 1360 wide from -680, leaving 70 on each side of the 1500 panel.
    auto& line = label(box, "Label", {-680, -90}, 42, engine::FontRole::UI, 1360, {0.93, 0.9, 0.8, 1});
    line.style.outline_color = {0, 0, 0, 1};
    line.style.outline_size = 2;
    // Two timers with the same period, one for each handler, so a line at the window and a line on
    // the phone are timed separately. The pointers kept below refer to nodes that the box owns.
    auto& t1 = box.add<engine::Timer>("Time_Between_Text", TIME_BETWEEN_TEXT, true);
    t1.timeout.connect(*this, [this] { _on_time_between_text_timeout(); });
    auto& t2 = box.add<engine::Timer>("Time_Between_Text_Call", TIME_BETWEEN_TEXT, true);
    t2.timeout.connect(*this, [this] { _on_time_between_text_call_timeout(); });
    time_between_text_ = &t1;
    time_between_text_call_ = &t2;
    auto& skip = button(box, "Skip", pic(pics::SKIP_BUTTON), {520, -190}, {200, 80}, {0.25, 0.34, 0.3, 1});
    skip.text_style.color = PAPER;
    skip.text_style.outline_color = {0, 0, 0, 1};
    skip.text_style.outline_size = 2;
    skip.visible = false;

    auto& caption = picture(*camera_, "Accessibility_Panel", pic(pics::CAPTION_PANEL), {420, -440},
                            {1000, 120}, {0.09, 0.1, 0.1, 0.85});
    caption.z_index = LAYER_TEXT;
    caption.visible = false;
    // Spans -480 to 480, centred in the 1000-wide panel.
    auto& cl = label(caption, "Label", {-480, -26}, 40, engine::FontRole::UI, 960, {0.95, 0.9, 0.6, 1});
    cl.style.align = engine::HAlign::Center;
}

void OfficeCore::_build_panels() {
    auto& camera = *camera_;
    auto& question = camera.add<engine::Node2D>("Question");
    question.position = {0, 90};
    question.z_index = LAYER_QUESTION;
    question.visible = false;
    picture(question, "Box", pic(pics::ANSWER_BOX), {0, 0}, {760, 200}, PAPER);
    auto& field = question.add<engine::LineEdit>("TextEdit");
    field.position = {-350, -80};
    field.size = {700, 80};
    field.text_style.size = 44;
    // The field ends at y 0 and this button covers 10 to 90, so both fit in the box, which reaches
    // from -100 to 100.
    auto& submit =
        button_at(question, "Button", pics::SUBMIT_BUTTON, {0, 50}, {260, 80}, {0.25, 0.34, 0.3, 1});
    submit.text_style.color = PAPER;

    auto& badge = camera.add<engine::Node2D>("Badge");
    badge.z_index = LAYER_OVERLAY;
    badge.visible = false;
    auto& badge_pic = picture(badge, "Badge", pic(pics::BADGE), {0, -80}, {420, 520}, GOLD);
    // Starts at a hundredth of its size, about 4 units wide instead of 420, so showing the panel
    // is not enough: the picture also has to be scaled up.
    badge_pic.scale = {0.01, 0.01};
    auto& gold = badge.add<engine::Particles>("Gold");
    // The same point as the badge's centre, so the gold comes from the middle of it.
    gold.position = {0, -80};
    gold.texture = pic(pics::GOLD_PARTICLE);
    auto& take = button_at(badge, "Button", pics::GOLD_BUTTON, {0, 260}, {300, 90}, GOLD);
    if (take.texture_normal.empty()) take.text = "OK";

    _add_trophie(camera);

    auto& game_over = camera.add<engine::Node2D>("Game_Over");
    game_over.z_index = LAYER_GAME_OVER;
    game_over.visible = false;
    picture(game_over, "Left_Hand", pic(pics::LEFT_HAND), LEFT_HAND_INITIAL_POS, {760, 1080},
            {0.25, 0.22, 0.2, 1});
    picture(game_over, "Right_Hand", pic(pics::RIGHT_HAND), RIGHT_HAND_INITIAL_POS, {760, 1080},
            {0.25, 0.22, 0.2, 1});
    // Placed by its corner, it spans -1200 to 1200 and -800 to 800 around the camera. Its own
    // layer sets it apart from the hands, and it starts hidden.
    auto& black = rect(game_over, "Black", {-1200, -800}, {2400, 1600}, BLACK, LAYER_GAME_OVER_BLACK);
    black.visible = false;

    auto& pause_button =
        button(camera, "Pause_Button", pic(pics::PAUSE_BUTTON), PAUSE_BUTTON_INITIAL_POS, {110, 110}, METAL);
    if (pause_button.texture_normal.empty()) pause_button.text = "II";
    pause_button.z_index = LAYER_OVERLAY;
    _add_pause_panel(camera);
}

void OfficeCore::_build_sounds() {
    // One player per row of the sound table, named as the table names it, and the music.
    for (int i = 0; i < config_.sound_count; ++i)
        add<engine::AudioPlayer>(_sfx_player(i), std::string(sound_names::office_sfx(i, true)));
    auto& music = add<engine::AudioPlayer>("Background_SFX", std::string(sound_names::MUSIC_OFFICE));
    music.loop = true;
    // Whichever voice ends, the same handler chooses what follows. The four names must exist in
    // the sound table, since they are looked up here by name.
    for (const char* voice : {"Voice_01", "Voice_02", "Voice_03", "Voice_04"})
        get<engine::AudioPlayer>(voice).finished.connect(*this, [this] { _play_random_sfx(); });
}

// Connects each control by its full node path. The paths must match the names given in the
// builders letter for letter, so renaming a node means changing it here as well.
void OfficeCore::_wire() {
    auto on = [this](const std::string& path, auto fn) {
        get<engine::Button>(path).pressed.connect(*this, fn);
    };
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
    // r is captured by value: the handlers run long after the loop is over, and each has to keep
    // its own row number.
    for (int r = 1; r <= 4; ++r) {
        on("Camera/Checklist/Check_bt_" + two(r), [this, r] { _on_check_bt_pressed(r); });
        on("Camera/Checklist/Cross_bt_" + two(r), [this, r] { _on_cross_bt_pressed(r); });
    }
    on("Background/Work_Area/Morvasco/Morvasco_Button", [this] { _on_morvasco_button_pressed(); });
    on("Camera/Morvasco/Exit_Morvasco", [this] { _on_exit_morvasco_pressed(); });
    on("Camera/Morvasco/Url", [this] { _on_url_pressed(); });
    on("Camera/Text/Skip", [this] { _on_skip_pressed(); });
    get<engine::Button>("Camera/Text/Skip").mouse_entered.connect(*this, [this] {
        _on_skip_mouse_entered();
    });
    get<engine::Button>("Camera/Text/Skip").mouse_exited.connect(*this, [this] { _on_skip_mouse_exited(); });
    on("Camera/Question/Button", [this] { _on_submit_pressed(); });
    on("Camera/Badge/Button", [this] { _on_button_gold_pressed(); });
    // The pause panel is looked up at each press, not when the button is wired.
    on("Camera/Pause_Button", [this] { n<Pause>("Camera/Pause").on_pause_button_pressed(); });
    // Index 0, 1, 2 becomes folder A, B, C. Entering the minimize button also counts as being on
    // the folder, and i is copied so that each handler sets its own flag.
    for (int i = 0; i < 3; ++i) {
        const std::string letter(1, char('A' + i));
        get<engine::Button>("Camera/Folder_" + letter + "/Minimize_Max")
            .mouse_entered.connect(*this, [this, i] { is_on_folder_zone[i] = true; });
    }
    get<engine::Button>("Camera/Checklist/Minimize_Max").mouse_entered.connect(*this, [this] {
        is_on_checklist_zone = true;
    });

    // Pointer zones of the papers.
    for (int code = 0; code < PAPER_COUNT; ++code) {
        auto& out = get<engine::PointerZone>(PAPERS[code].outside);
        out.mouse_entered.connect(*this, [this, code] { _zone_entered(code, true); });
        out.mouse_exited.connect(*this, [this, code] { _zone_exited(code, true); });
        auto& body = get<engine::PointerZone>(PAPERS[code].body);
        body.mouse_entered.connect(*this, [this, code] { _zone_entered(code, false); });
        body.mouse_exited.connect(*this, [this, code] { _zone_exited(code, false); });
    }
}

}  // namespace game
