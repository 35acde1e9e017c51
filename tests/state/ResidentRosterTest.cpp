// The roster against what the rest of the game knows of each resident: its record, its unit, its
// visitor scene and its photos. A row that disagrees with any of them shows up here.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/SceneRegistry.hpp"
#include "game/art/PictureNames.hpp"
#include "game/content.hpp"
#include "game/office/Office.hpp"
#include "game/register_scenes.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/DayVisitor.hpp"
#include "game/state/Global.hpp"
#include "game/state/ResidentRoster.hpp"

namespace state_test {
namespace {

using game::DAY_ROSTER;

std::string flat_of(const game::RosterRow& row, char letter) {
    return letter + std::string("0") + char('0' + row.floor) + "-0" + char('0' + row.room);
}

TEST(ResidentRoster, EveryRowAgreesWithItsRecordAndItsFlatmate) {
    std::set<std::string_view> keys, photos, scenes;
    for (size_t slot = 0; slot < DAY_ROSTER.size(); ++slot) {
        const auto& row = DAY_ROSTER[slot];
        SCOPED_TRACE(std::string(row.key));
        EXPECT_TRUE(keys.insert(row.key).second) << "two rows share a key";
        EXPECT_TRUE(photos.insert(row.photo).second) << "two rows share a photo name";
        EXPECT_TRUE(scenes.insert(row.scene).second) << "two rows share a scene";
        EXPECT_EQ(game::Global::CHAR_LIST.at(slot), row.key);
        EXPECT_EQ(game::Global::char_slot(row.key), static_cast<int>(slot));
        const game::ResidentRecord& record = game::Global::day_record_at(static_cast<int>(slot));
        EXPECT_EQ(record.PHONE_NUMBER, row.phone);
        EXPECT_EQ(record.APARTMENT_NUMBER_ENGLISH, flat_of(row, 'F'));
        EXPECT_EQ(record.APARTMENT_NUMBER_SPANISH, flat_of(row, 'P'));
        // The folder page of a flat shows exactly its residents, the first column always filled.
        EXPECT_EQ(game::folder_slot(DAY_ROSTER, row.floor, row.room, row.column), static_cast<int>(slot));
        EXPECT_GE(game::folder_slot(DAY_ROSTER, row.floor, row.room, 0), 0);
        if (row.flatmate < 0) {
            EXPECT_EQ(row.column, 0);
            EXPECT_LT(game::folder_slot(DAY_ROSTER, row.floor, row.room, 1 - row.column), 0);
            continue;
        }
        const auto& mate = DAY_ROSTER.at(static_cast<size_t>(row.flatmate));
        EXPECT_EQ(mate.flatmate, static_cast<int>(slot)) << "flatmates name each other";
        EXPECT_EQ(mate.phone, row.phone);
        EXPECT_EQ(mate.floor * 10 + mate.room, row.floor * 10 + row.room);
        EXPECT_NE(mate.column, row.column);
    }
}

TEST(ResidentRoster, NotTodayTableHasEveryRowOnceAndTheListFollowsIt) {
    const auto rows = game::not_today_rows(DAY_ROSTER);
    std::set<int> slots;
    for (const auto& r : rows) {
        ASSERT_GE(r.slot, 0) << "a gap in the table";
        EXPECT_TRUE(slots.insert(r.slot).second);
        EXPECT_EQ(r.flatmate, DAY_ROSTER[static_cast<size_t>(r.slot)].flatmate);
    }
    ASSERT_EQ(game::Global::CHAR_NOT_TODAY_DEFAULT.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(game::Global::CHAR_NOT_TODAY_DEFAULT[i], DAY_ROSTER[static_cast<size_t>(rows[i].slot)].key);
    // Only a resident with a "_Today" form has a scene for it.
    for (const auto& row : DAY_ROSTER) {
        const std::string scene = "Scenes/" + std::string(row.scene);
        EXPECT_EQ(game::Office::day_scene_for_code(std::string(row.key)), scene);
        EXPECT_EQ(game::Office::day_scene_for_code(std::string(row.key) + "_Doppel"), scene);
        EXPECT_EQ(game::Office::day_scene_for_code(std::string(row.key) + "_Today"),
                  row.not_today_row >= 0 ? scene : "")
            << row.key;
    }
}

TEST(ResidentRoster, EveryUnitAgreesWithItsRow) {
    engine::SceneRegistry registry;
    game::register_residents_scenes(registry);
    const auto units = game::day_resident_units();
    ASSERT_EQ(units.size(), DAY_ROSTER.size());
    for (size_t slot = 0; slot < units.size(); ++slot) {
        const game::ResidentUnit& u = *units[slot];
        const auto& row = DAY_ROSTER[slot];
        SCOPED_TRACE(std::string(row.key));
        EXPECT_EQ(u.key, row.key);
        EXPECT_EQ(u.list_index, static_cast<int>(slot));
        EXPECT_EQ(u.script, row.scene);
        EXPECT_EQ(u.figure.name, row.photo);
        EXPECT_EQ(u.photos.id_photo, game::art::pictures::small_photo(row.photo));
        EXPECT_EQ(u.photos.entry_photo, game::art::pictures::long_photo(row.photo));
        // The game's figures hold the unit's own figure, not the sample it may start from.
        const auto* figure = game::game_figures().find(std::string(row.photo));
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->extras.size(), u.figure.extras.size());
        auto scene = registry.create("Scenes/" + std::string(row.scene));
        auto* visitor = dynamic_cast<game::DayVisitor*>(scene.get());
        ASSERT_NE(visitor, nullptr);
        EXPECT_EQ(&visitor->unit(), &u);
    }
}

}  // namespace
}  // namespace state_test
