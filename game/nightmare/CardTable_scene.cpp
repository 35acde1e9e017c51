// The card table's nodes: the Yes/No panel, the impaled figure, the rules board with the score, the
// table view with the deck and "See cards", the pool with its top card, and the hand view with the
// six card buttons and "See table"; and their captions in the three languages.
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/Language.hpp"
#include "game/art/CardPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/nightmare/CardTable.hpp"
#include "game/office/OfficeLayers.hpp"
#include "game/office/OfficeLook.hpp"

namespace game {

namespace {

namespace pics = art::pictures;
using engine::Vec2;

// Camera units: the hand view's six places from left to right hold slots 5, 1, 2, 3, 4, 6.
constexpr int SLOT_AT_PLACE[6] = {4, 0, 1, 2, 3, 5};
// Each place is 215 units from the next, centre to centre, so the six centres run from -537.5 to
// 537.5 on either side of the view's middle. HAND_Y is the height of a resting card's centre, not
// of its button.
constexpr double HAND_Y = 250, HAND_STEP = 215;
constexpr Vec2 CARD_SIZE{pics::CARD_W, pics::CARD_H};
constexpr Vec2 SEE_TABLE{720, 440}, QUESTION_PANEL{0, 120}, CAPTION_BUTTON{240, 84};
// Scene units on the desk.
constexpr Vec2 RULES_BOARD{470, 880}, POOL{990, 900}, DECK{1460, 870}, SEE_CARDS{1460, 1050};
constexpr Vec2 IMPALED_AT{990, 420};
constexpr engine::Color FELT{0.16, 0.3, 0.24, 1}, CARD{0.9, 0.86, 0.74, 1};

std::string pic(std::string_view v) { return std::string(v); }

// Takes the button's centre, while the look helper is given the top-left corner, hence the half
// size taken off. It leaves the caption empty: set_language writes the text and also replaces the
// size of 36 set here.
engine::Button& caption_button(engine::Node& parent, const std::string& name, Vec2 centre) {
    auto& b = look::button(parent, name, pic(pics::SKIP_BUTTON), centre - CAPTION_BUTTON / 2.0,
                           CAPTION_BUTTON, {0.25, 0.34, 0.3, 1});
    b.text_style.size = 36;
    b.text_style.color = {0.95, 0.92, 0.82, 1};
    b.text_style.outline_color = {0, 0, 0, 1};
    b.text_style.outline_size = 4;
    return b;
}

}  // namespace

// The top-left corner of each slot's button (index 0 to 5) in the hand view. A button reaches up over
// the room its card rises into, so that a raised card stays under the pointer that raised it.
Vec2 card_home(int slot) {
    // Searches the place table backwards, from slot to place. Slot 0 is found at place 1, so its
    // card is centred on (1 - 2.5) * 215 = -322.5; slot 4 is at place 0, the far left, on -537.5.
    for (int place = 0; place < 6; ++place)
        if (SLOT_AT_PLACE[place] == slot)
            return {(place - 2.5) * HAND_STEP - CARD_SIZE.x / 2,
                    HAND_Y - CARD_SIZE.y / 2 - CardTable::CARD_LIFT};
    // Reached only for a slot outside 0 to 5, which has no place in the table.
    return {0, 0};
}

// Must run before set_language, which finds the buttons through office_. The panel and the hand
// hang under the camera and are placed in its units; the rules board, pool and deck lie in the
// work area. The pointers kept here don't own their nodes.
void CardTable::build(engine::Node2D& office) {
    office_ = &office;
    auto& camera = office.get<engine::Node2D>("Camera");
    auto& work = office.get<engine::Node2D>("Background/Work_Area");

    auto& question = look::picture(camera, "Clownba_Question", pic(pics::CARD_YES_NO_PANEL), QUESTION_PANEL,
                                   {560, 200}, look::PAPER);
    question.z_index = LAYER_QUESTION;
    question.visible = false;
    // The centres at -130 and 130 leave a gap of 20 units between the two buttons, each 240 wide.
    // The node names are part of the paths in set_language, so rename them in both places.
    auto& yes = caption_button(question, "Button", {-130, 0});
    auto& no = caption_button(question, "Button2", {130, 0});
    yes.pressed.connect(*this, [this] { _on_yes_button_pressed(); });
    no.pressed.connect(*this, [this] { _on_no_button_pressed(); });

    auto& impaled = office.add<engine::Node2D>("Impaled");
    impaled.position = IMPALED_AT;
    // One step above the visitors' layer, so that the figure is drawn over whoever stands there.
    impaled.z_index = LAYER_VISITOR + 1;
    impaled.visible = false;
    look::picture(impaled, "Body", pic(pics::CARD_IMPALED), {0, 0}, {520, 760}, {0.6, 0.1, 0.1, 1});
    auto& mouth = impaled.add<engine::AnimatedSprite>("Mouth");
    mouth.position = {45, -140};
    // Four frames at ten a second make a cycle of 0.4 s, the same length as the body's sway below,
    // so mouth and body keep time.
    mouth.add_animation("TALKING",
                        {{pics::frame(pics::CARD_IMPALED_MOUTH, 1), pics::frame(pics::CARD_IMPALED_MOUTH, 2),
                          pics::frame(pics::CARD_IMPALED_MOUTH, 3), pics::frame(pics::CARD_IMPALED_MOUTH, 2)},
                         10.0,
                         true});
    mouth.add_animation("CLOSE", {{pics::frame(pics::CARD_IMPALED_MOUTH, 1)}, 1.0, false});
    mouth.play("CLOSE");
    impaled_talk_ = &impaled.add<engine::AnimationPlayer>("Talk");
    {
        engine::Animation talking;
        talking.length = 0.4;
        talking.loop = true;
        // The lambda refers to the mouth node itself, not to a local of build, so it still holds
        // after build returns. The mouth and the player that calls it have the same parent.
        talking.calls.push_back({0.0, [&mouth] { mouth.play("TALKING"); }});
        // The last key repeats the first angle, so the loop starts over without a jump.
        talking.tracks.push_back({"Body", "rotation_degrees", {{0.0, -1.0}, {0.2, 1.0}, {0.4, -1.0}}});
        impaled_talk_->add_animation("TALKING", std::move(talking));
        // He sags on the spike and goes still.
        engine::Animation close;
        close.length = 0.8;
        close.calls.push_back({0.0, [&mouth] { mouth.play("CLOSE"); }});
        close.tracks.push_back({"Body", "rotation_degrees", {{0.0, 0.0}, {0.8, 4.0}}});
        impaled_talk_->add_animation("CLOSE", std::move(close));
    }
    // Only the end of CLOSE moves the game on; the name is checked because both animations report
    // through this one signal.
    impaled_talk_->animation_finished.connect(*this, [this](const std::string& name) {
        if (name == "CLOSE") _on_impaled_animation_finished();
    });

    // One board serves both the rules and the score: score_ is the label on it, empty until there
    // is something to show.
    auto& rules =
        look::picture(work, "Rules", pic(pics::CARD_RULES_BOARD), RULES_BOARD, {360, 220}, look::BLACK);
    rules.visible = false;
    score_ = &look::label(rules, "Label", {-150, -30}, 72, engine::FontRole::UI, 300, {0.95, 0.9, 0.7, 1});
    score_->style.align = engine::HAlign::Center;
    score_->text = "";

    auto& pool = look::picture(work, "Card_pool", pic(pics::CARD_POOL), POOL, {420, 330}, FELT);
    pool.visible = false;
    top_card_ = &pool.add<engine::Sprite>("Top", pics::card_face(cardgame::CLOWN_CARD, 0));
    top_card_->scale = {0.95, 0.95};

    auto& cards = work.add<engine::Node2D>("Cards");
    cards.visible = false;
    // DECK is the deck's centre; half of its 200 by 290 size gives the corner.
    deck_ = &look::button(cards, "Deck", pic(pics::CARD_DECK), DECK - Vec2{100, 145}, {200, 290},
                          {0.4, 0.09, 0.12, 1});
    deck_->texture_hover = pics::look(pics::CARD_DECK, pics::HOVER);
    deck_->texture_pressed = pics::look(pics::CARD_DECK, pics::PRESSED);
    deck_->texture_disabled = pics::look(pics::CARD_DECK, pics::DISABLED);
    // The deck answers only once the player has first gone to the table.
    deck_->disabled = true;
    deck_->pressed.connect(*this, [this] { _on_deck_pressed(); });
    // Starts 8 units up and left of the button and is 16 larger each way, which leaves an even
    // frame of 8 units around it.
    auto& border = look::rect(cards, "Border2", SEE_CARDS - CAPTION_BUTTON / 2.0 - Vec2{8, 8},
                              CAPTION_BUTTON + Vec2{16, 16}, {0.86, 0.68, 0.2, 1});
    border.visible = false;
    auto& see_cards = caption_button(cards, "Button", SEE_CARDS);
    see_cards.visible = false;
    see_cards.pressed.connect(*this, [this] { _on_hand_button_pressed(); });

    // Shares the name "Cards" with the table view's node but has another parent, so lookups need
    // the full path to tell the two apart.
    auto& hand = camera.add<engine::Node2D>("Cards");
    hand.z_index = LAYER_QUESTION;
    hand.visible = false;
    // All six buttons are made at once and later only shown or hidden; at first just the dealt
    // slots are visible. card_home knows six places, so a larger HAND_LIMIT also needs a longer
    // place table.
    for (int slot = 0; slot < cardgame::HAND_LIMIT; ++slot) {
        auto& b = hand.add<engine::Button>("Card0" + std::to_string(slot + 1));
        b.position = card_home(slot);
        b.size = CARD_SIZE + Vec2{0, CardTable::CARD_LIFT};
        b.visible = slot < cardgame::DEALT_CARDS;
        // The face rests in the lower part of its button, with CARD_LIFT of free room above. Its
        // centre thus falls at HAND_Y, and a rise of 150 brings its top edge level with the
        // button's.
        b.add<engine::Sprite>("Face").position = {CARD_SIZE.x / 2, CardTable::CARD_LIFT + CARD_SIZE.y / 2};
        // The slot is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        b.pressed.connect(*this, [this, slot] { _on_card_pressed(slot); });
        b.mouse_entered.connect(*this, [this, slot] { _on_card_mouse_entered(slot); });
        b.mouse_exited.connect(*this, [this, slot] { _on_card_mouse_exited(slot); });
        card_buttons_[static_cast<size_t>(slot)] = &b;
    }
    auto& see_table = caption_button(hand, "Button", SEE_TABLE);
    see_table.pressed.connect(*this, [this] { _on_table_button_pressed(); });
}

// Can be called again at each change of language, as it only overwrites text and size. A value
// that is neither Spanish nor Chinese gives English.
void CardTable::set_language(int language) {
    struct Caption {
        const char* path;
        const char* en;
        const char* es;
        const char* zh;
    };
    // Each path must match the node names given in build. The deck and the six cards are missing
    // here because they carry pictures and no caption.
    static constexpr Caption captions[] = {
        {"Camera/Clownba_Question/Button", "Yes", "Sí", "是"},
        {"Camera/Clownba_Question/Button2", "No", "No", "不"},
        {"Camera/Cards/Button", "See table", "Ver mesa", "看桌子"},
        {"Background/Work_Area/Cards/Button", "See cards", "Ver cartas", "看牌"},
    };
    for (const Caption& c : captions) {
        auto& b = office_->get<engine::Button>(c.path);
        b.text = language == SPANISH_VALUE ? c.es : language == CHINESE_VALUE ? c.zh : c.en;
        b.text_style.size = language == CHINESE_VALUE ? 60 : 36;
    }
}

}  // namespace game
