// The night's special visitors in the night office: the ghost's three entries before the queue
// resumes, a secret visitor's night, Evil Chester's quiz and the clown's secrets paper.
#include <gtest/gtest.h>

#include "engine/nodes/Sprite.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/visitors/Chester.hpp"
#include "game/visitors/Chester_quiz.hpp"
#include "game/visitors/Clown.hpp"
#include "game/visitors/Ghost.hpp"
#include "game/visitors/SecretVisitor.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::Office_Nightmare;

class NightSpecialsTest : public OfficeFixture {
protected:
    void SetUp() override {
        OfficeFixture::SetUp();
        // The real clown and Chester; the agent stays a recording stand-in.
        registry.add("Scenes/Clown", [] { return std::make_unique<game::Clown>(); });
        registry.add("Scenes/Chester", [] { return std::make_unique<game::Chester>(); });
    }

    // A night without a secret visitor (unless `secret` names the guest drawn, 0..2), the ghost
    // about or not, four residents on today's list; then its queue is replaced by `queue` when given.
    Office_Nightmare& open_night(bool ghost, int secret = -1, std::vector<std::string> queue = {}) {
        std::vector<int> d = {secret >= 0 ? 0 : 3, ghost ? 0 : 5, 4, 0, 4};
        if (secret >= 0) d.push_back(secret);
        for (int slot : {11, 0, 12, 15}) d.push_back(slot);
        if (secret >= 0) d.pop_back();  // the guest takes one of the four picks
        d.push_back(1);                 // one not-today attempt
        d.push_back(0);                 // on a resident who is on the list: nobody
        for (int i = 0; i < 4; ++i) d.push_back(0);
        script_draws({});
        script->insert(script->end(), d.begin(), d.end());
        tree->change_scene("Scenes/Office_Nightmare");
        frame();
        if (!queue.empty()) night().chars_level_list = queue;
        return night();
    }
    Office_Nightmare& night() { return *dynamic_cast<Office_Nightmare*>(tree->current_scene()); }
    template <class T = engine::Node>
    T& at(const std::string& path) {
        return night().get<T>(path);
    }
    std::string said() { return at<engine::Label>("Camera/Text/Label").text; }

    // Skips the briefing and waits until the first visitor has reached the window and spoken.
    void past_briefing() {
        step(4.1);
        night()._on_skip_pressed();
        step(1.5 + Office_Nightmare::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }
    // The door opens for the visitor at the window and shuts behind it.
    void let_in() {
        night()._on_unlock_pressed();
        step(0.1);
        night()._on_lock_pressed();
    }
    // From a visitor turning away to the next one having spoken.
    void to_next_visitor() { step(3.0 + Office_Nightmare::BETWEEN_CHARS_TIME + 1.5 + 0.6); }
    // The D.D.D. removes the visitor at the window; the agent reports and leaves.
    void clean() {
        night().start_cleaning();
        night()._skip_ddd();
        step(1.0 + 4 * 2.5 + 1.5);
    }
};

TEST_F(NightSpecialsTest, TheGhostHoldsTheQueueUntilItHasBeenLetInThreeTimes) {
    global().language = 1;
    auto& o = open_night(true, -1, {"Roman_Dadurudu", "Clownba"});
    past_briefing();
    auto* ghost = dynamic_cast<game::Ghost*>(o.current_visitor());
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(o.current_char, "Ghost");
    EXPECT_TRUE(o.is_neighbor_on());
    EXPECT_EQ(said(), "Tres veces. Tres veces. Tres veces.");
    EXPECT_EQ(global().achievements_2["HAUNTED"], 1);
    EXPECT_EQ(o.chars_level_list.front(), "Roman_Dadurudu");
    // Questioned, it repeats its line; it has no papers.
    o._question_neighbor(true, false, true, false);
    EXPECT_EQ(said(), "Tres veces. Tres veces. Tres veces.");
    EXPECT_FALSE(at<engine::Node2D>("Camera/ID").visible);

    // Entries that count, and a cleaning that does not: the count after each visit.
    struct Visit {
        bool cleaned;
        int count_after;
    } visits[] = {{false, 1}, {true, 1}, {false, 2}, {true, 2}, {false, 3}};
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.count_after);
        ASSERT_NE(dynamic_cast<game::Ghost*>(o.current_visitor()), nullptr);
        if (v.cleaned) {
            clean();
            EXPECT_EQ(global().ghost_count, v.count_after);
            to_next_visitor();
        } else {
            let_in();
            to_next_visitor();
            EXPECT_EQ(global().ghost_count, v.count_after);
        }
    }
    // The third entry ends its visits: the queue resumes where it stood.
    EXPECT_FALSE(o.is_ghost_available);
    EXPECT_EQ(o.current_char, "Roman_Dadurudu");
    EXPECT_EQ(o.chars_level_list, std::vector<std::string>{"Clownba"});
}

TEST_F(NightSpecialsTest, AGhostFindingTheDoorOpenWalksStraightInWithoutAWord) {
    auto& o = open_night(true, -1, {"Roman_Dadurudu", "Clownba"});
    step(4.1);
    o._on_skip_pressed();
    step(1.5 + Office_Nightmare::BETWEEN_CHARS_TIME + 0.5);
    ASSERT_NE(dynamic_cast<game::Ghost*>(o.current_visitor()), nullptr);
    o._on_unlock_pressed();
    step(1.5 + 3.0);
    EXPECT_EQ(global().ghost_count, 1);
    EXPECT_EQ(global().achievements_2["HAUNTED"], 0);
    EXPECT_NE(said(), "Three times. Three times. Three times.");
}

TEST_F(NightSpecialsTest, EachSecretVisitorComesDressedWithItsPapersAndAchievement) {
    struct Case {
        int draw;
        const char *name, *number, *photo, *achievement, *greeting;
    } cases[] = {
        {0, "42", "42", "Char_Roman_Doppel_42_Small_Photo", "42", "42 ....."},
        {1, "Peach", "Peeeeaaach", "Char_Robertsky_Doppel_peach_Small_Photo", "PEACH", "Peach peach."},
        {2, "Darazudodi", "XIVIILCIIVXI", "Char_nurse_Small_Photo", "NURSE",
         "Salve, mortalis. Ianuam tuam video."}};
    for (const Case& c : cases) {
        for (int lang : {0, 2}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(lang));
            global().reset_values();
            global().language = lang;
            auto& o = open_night(false, c.draw);
            // On today's list as a VIP, in the first slot, with its own small photo.
            const std::string code = o.chars_level_list.front();
            EXPECT_EQ(o.today_list_char.front(), code);
            EXPECT_EQ(at<engine::Label>("Camera/Today_list/Names/01/Info")
                          .text.substr(0, std::string(c.name).size()),
                      c.name);
            EXPECT_EQ(at<engine::Sprite>("Camera/Today_list/Names/01/Photo").texture,
                      game::secret_guest_of_code(code)->list_photo);
            past_briefing();
            auto* guest = dynamic_cast<game::SecretVisitor*>(o.current_visitor());
            ASSERT_NE(guest, nullptr);
            EXPECT_EQ(guest->name_char, c.name);
            EXPECT_TRUE(guest->get<engine::Node2D>("Head/" + game::secret_guest_of_code(code)->node).visible);
            EXPECT_FALSE(o.today_42 || o.today_peach || o.today_nurse);
            EXPECT_EQ(at<engine::Label>("Camera/ID/Name").text, c.name);
            EXPECT_EQ(at<engine::Label>("Camera/ID/Number").text, c.number);
            EXPECT_EQ(at<engine::Sprite>("Camera/ID/Photo").texture, c.photo);
            EXPECT_EQ(global().achievements_2[c.achievement], 1);
            EXPECT_EQ(said(), c.greeting);
            // Walking in books nothing.
            let_in();
            step(1.5 + 3.0);
            EXPECT_EQ(global().chars_killed_level, 0);
            EXPECT_EQ(global().neighbors_killed_info, "");
        }
    }
}

TEST_F(NightSpecialsTest, TheNurseTellsHerTaleOnceAndHerRemovalWeighsAsAKilling) {
    auto& o = open_night(false, 2);
    past_briefing();
    auto* nurse = dynamic_cast<game::SecretVisitor*>(o.current_visitor());
    ASSERT_NE(nurse, nullptr);
    nurse->change_current_text(-2);
    nurse->change_current_text(1);
    nurse->change_current_text(3);
    EXPECT_EQ(nurse->get_text().size(), 4u);
    EXPECT_EQ(nurse->get_text().front(), nurse->id_text.front());
    nurse->change_current_text(-2);
    nurse->change_current_text(1);
    EXPECT_EQ(nurse->get_text(), std::vector<std::string>{"Redibo. Semper redeo."});
    clean();
    EXPECT_EQ(global().chars_killed_level, 1);
    EXPECT_EQ(global().neighbors_killed_info, "*Nurse");
    EXPECT_TRUE(global().entity_spawn);
    EXPECT_FALSE(o.is_entity);  // unlike a resident, it does not call the entity in
}

TEST_F(NightSpecialsTest, EvilChestersQuizWonOrLost) {
    for (bool win : {false, true}) {
        SCOPED_TRACE(win);
        global().reset_values();
        global().language = 0;
        global().evil_badge = false;
        global().achievements_2["EVIL_CHESTER"] = 0;
        auto& o = open_night(false, -1, {"Chester", "Clownba"});
        past_briefing();
        auto* chester = dynamic_cast<game::Chester*>(o.current_visitor());
        ASSERT_NE(chester, nullptr);
        EXPECT_TRUE(chester->is_evil);
        EXPECT_TRUE(chester->get<engine::Node2D>("Head/Head2").visible);
        for (int q = 1; q <= (win ? 6 : 1); ++q) {
            for (int i = 0; i < 200 && !at<engine::Node2D>("Camera/Question").visible; ++i) step(0.1);
            ASSERT_TRUE(at<engine::Node2D>("Camera/Question").visible) << q;
            // A right answer to the day's question never counts at night.
            at<engine::LineEdit>("Camera/Question/TextEdit").text =
                win ? game::chester::evil_questions()[static_cast<size_t>(q - 1)].accepted.front() : "12";
            o._on_submit_pressed();
        }
        // The verdict, then the all-correct line and the badge, or the goodbye.
        for (int i = 0; i < 40 && !chester->is_last_text && !at<engine::Node2D>("Camera/Badge").visible; ++i)
            step(0.25);
        EXPECT_EQ(at<engine::Node2D>("Camera/Badge").visible, win);
        EXPECT_EQ(global().evil_badge, win);
        EXPECT_FALSE(global().badge);
        EXPECT_EQ(global().achievements_2["EVIL_CHESTER"], win ? 1 : 0);
        EXPECT_EQ(global().achievements["CHESTER_QUIZ"], 0);
        if (win) {
            // The player takes the badge a while after it shows; his own step has chosen goodbye.
            step(3.5);
            o._on_button_gold_pressed();
            EXPECT_TRUE(at<engine::Node2D>("Background/Badge").visible);
        }
        step(0.5);
        EXPECT_EQ(chester->current_text_number, win ? 9 : 8);
        EXPECT_TRUE(chester->is_last_text);
    }
    // Once the evil badge is won he no longer comes.
    auto& o = open_night(false, -1, {"Chester", "Roman_Dadurudu", "Clownba"});
    past_briefing();
    EXPECT_EQ(o.current_char, "Roman_Dadurudu");
}

TEST_F(NightSpecialsTest, TheSecretsPaperIsFoundAtItsFirstCloseAndLeavesTheDayFlyerAlone) {
    global().language = 1;
    auto& o = open_night(false, -1, {"Clown", "Roman_Dadurudu", "Clownba"});
    past_briefing();
    auto* clown = dynamic_cast<game::Clown*>(o.current_visitor());
    ASSERT_NE(clown, nullptr);
    EXPECT_TRUE(clown->get<engine::Node2D>("Head/Tunica").visible);
    EXPECT_FALSE(clown->get<engine::Node2D>("Head/Mask").visible);
    EXPECT_TRUE(at<engine::Node2D>("Background/Work_Area/Morvasco").visible);
    EXPECT_EQ(global().achievements_2["SECRET"], 1);
    EXPECT_FALSE(global().morvasco);
    EXPECT_EQ(global().achievements["MORVASCO"], 0);
    EXPECT_FALSE(global().secret);

    // The link, by language, through the platform's opener; the pause panel opens with it.
    o._on_morvasco_button_pressed();
    o._on_url_pressed();
    ASSERT_FALSE(platform.opened_urls.empty());
    EXPECT_EQ(platform.opened_urls.back(), Office_Nightmare::SECRET_URL_SPANISH);
    tree->paused = false;

    o._on_exit_morvasco_pressed();
    EXPECT_TRUE(global().secret);
    step(0.6);
    EXPECT_EQ(at<engine::Node2D>("Background/Work_Area/Morvasco").position,
              Office_Nightmare::MORVASCO_FINAL_POS);
    EXPECT_EQ(o.current_char, "");
    step(1.5);
    // Saved at once: a fresh load finds it.
    game::Global fresh;
    fresh.load_record();
    EXPECT_TRUE(fresh.secret);
    EXPECT_FALSE(fresh.morvasco);

    // A second close marks nothing again.
    global().secret = false;
    o._on_morvasco_button_pressed();
    o._on_exit_morvasco_pressed();
    EXPECT_FALSE(global().secret);

    // With the secret found and SECRET unlocked, the paper lies read from the start and he no
    // longer comes.
    global().reset_values();
    global().secret = true;
    auto& next = open_night(false, -1, {"Clown", "Roman_Dadurudu", "Clownba"});
    EXPECT_TRUE(at<engine::Node2D>("Background/Work_Area/Morvasco").visible);
    EXPECT_EQ(at<engine::Node2D>("Background/Work_Area/Morvasco").position,
              Office_Nightmare::MORVASCO_FINAL_POS);
    past_briefing();
    EXPECT_EQ(next.current_char, "Roman_Dadurudu");
}

}  // namespace
}  // namespace office_test
