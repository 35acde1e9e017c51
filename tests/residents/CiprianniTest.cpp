// Angus Ciprianni at the window: his eleven disguises, none of which ever unmasks.
#include "engine/nodes/AnimationPlayer.hpp"
#include "tests/residents/FirstFloorFixture.hpp"

namespace residents_test {
namespace {

// Runs Ciprianni's resident data through the fixture's shared checks and a few whole visits. One
// table of scripted draws and expected nodes, labels and papers goes to check_variants. The other
// tests use arrive to bring him to the window as a doppelganger, then read his scene nodes or his
// answers. Scripted draws pick the disguise, so their order has to match the order in which a
// visitor consumes them.
class Ciprianni : public FirstFloorFixture {};

const game::ResidentUnit& unit() { return game::Ciprianni_unit(); }

TEST_F(Ciprianni, EachVariantHasItsFacePhotosPapersAndLabel) {
    // The first braces hold the draws: the half, then the variant. Half 0 leads to variants 0 to 3
    // and half 1 to 4 to 10. Variant 4 forges a paper, so it takes two more draws, the field and
    // the fake.
    const std::vector<VariantRow> rows = {
        {{0, 0},
         0,
         {"Head/third_Eye", "Head/fourth_Eye"},
         {"Head/Eyes"},
         "",
         {"Wrong Eyes", "Ojos falsos", "错误的眼睛"},
         {}},
        {{0, 1}, 0, {"Head/Worms", "Head/Worms/Worm_Hole5/Worm"}, {}, "", {"Worms", "Gusanos", "蠕虫"}, {}},
        {{0, 2}, 0, {"Doppel_Neck"}, {"Head"}, "", {"Long neck", "Cuello largo", "长脖子"}, {}},
        {{0, 3}, 0, {"Head/Fur", "Head/Hat"}, {}, "", {"Furry", "Peludo", "毛茸茸的"}, {}},
        {{1, 4, 0, 0},
         0,
         {},
         {},
         "",
         {"Fake documents", "Documentos falsos", "假文件"},
         Forged{0, 2, "56503698845"}},
        {{1, 5}, 1, {}, {"Head/Mustache"}, "", {"No mustache", "Sin bigote", "没有胡子"}, {}},
        {{1, 6}, 2, {"Head/Doppel_Nose"}, {"Head/Nose"}, "", {"Wrong nose", "Nariz falsa", "错误的鼻子"}, {}},
        {{1, 7}, 3, {"Head/Mole"}, {}, "", {"Mole", "Lunar", "痣"}, {}},
        {{1, 8},
         4,
         {"Head/Doppel_Mustache"},
         {"Head/Mustache"},
         "",
         {"Wrong mustache", "Bigote falso", "错误的胡须"},
         {}},
        // The other wrong eyes: the same label as the extra ones.
        {{1, 9}, 5, {"Head/Doppel_Eyes"}, {"Head/Eyes"}, "", {"Wrong Eyes", "Ojos falsos", "错误的眼睛"}, {}},
        {{1, 10}, 0, {}, {}, "logo_hidden", {"No D.D.D. Logo", "Sin logo D.D.D.", "没有D.D.D.标志"}, {}},
    };
    check_variants(unit(), "Ciprianni", "Ciprianni", rows, false);
}

TEST_F(Ciprianni, ExtraEyesLookAboutAndHisMouthHasPlainNames) {
    // The last two draws, 0 and 0, select variant 0, the one with the extra eyes.
    auto& v = arrive(unit(), {1, 1, 0, 1, 0, 0}, true);
    for (const char* eye : {"Head/third_Eye", "Head/fourth_Eye"}) {
        EXPECT_EQ(v.get<engine::AnimatedSprite>(eye).animation(), "Moving") << eye;
        EXPECT_TRUE(v.get<engine::AnimationPlayer>(std::string(eye) + "/Animation").is_playing()) << eye;
    }
    // A ratio of 0.0 stands for a line still being typed and 1.0 for a whole one, so the same call
    // opens the mouth and then closes it.
    office->ratio = 0.0;
    v.play_random_sfx();
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "TALK");
    office->ratio = 1.0;
    v.play_random_sfx();
    EXPECT_EQ(v.get<engine::AnimatedSprite>("Head/Mouth").animation(), "CLOSE");
}

TEST_F(Ciprianni, OffTodaysListTheSubtleOnesInsistExceptInChinese) {
    struct Case {
        int variant, language;
        Lines said;
    };
    const Lines excuse_en = {"I'm not on today's list because I had to leave due to an emergency at work."};
    const Case cases[] = {
        {6, 0, unit().answers_english.at("today_list_ok")},
        {9, 1, unit().answers_spanish.at("today_list_ok")},
        {5, 2, {"我不在今天的名单上，因为工作上有急事，我不得不出去。"}},
        {4, 0, excuse_en},
        {10, 0, excuse_en},
        {2, 0, unit().answers_english.at("today_list_ok")},
    };
    // Only Mia is on the list, so question 4 meets a Ciprianni who is not expected today.
    start_shift({"Mia_Stone"});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + "/" + std::to_string(c.language));
        global().language = c.language;
        // The half must agree with the variant: 2 gives the ending 0, 2 and 9 gives 1, 9.
        auto& v = arrive(unit(), {1, 1, 0, 1, c.variant <= 3 ? 0 : 1, c.variant}, true);
        EXPECT_EQ(ask(v, {4}), c.said);
        EXPECT_FALSE(v.doppel_reveal_flag);
        v.delete_free();
        frame();
        // Question 4 is asked in the next case too, and a flag left set would bring the repeat
        // answer instead.
        clear_question_flags();
    }
}

}  // namespace
}  // namespace residents_test
