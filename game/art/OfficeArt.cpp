/*
 * Builds one table of pictures on first use and answers lookups by name or by set from it. The
 * adders run in a fixed order, and their lists are merged into a map of makers plus name lists in
 * first-seen order. The table is const afterwards, so the pointers and references handed out stay
 * valid while the program runs.
 */
#include "game/art/OfficeArt.hpp"

#include <map>

namespace game::art::detail {

namespace {

struct Table {
    std::map<std::string, PictureMaker> makers;
    std::vector<std::string> names;
    std::map<PictureSet, std::vector<std::string>> sets;
};

const Table& table() {
    static const Table t = [] {
        using Adder = void (*)(std::vector<std::pair<std::string, PictureMaker>>&);
        const std::pair<PictureSet, Adder> adders[] = {
            {PictureSet::Room, add_office_pictures},        {PictureSet::Desk, add_desk_pictures},
            {PictureSet::Papers, add_paper_pictures},       {PictureSet::Panels, add_screen_pictures},
            {PictureSet::Night, add_night_office_pictures}, {PictureSet::CardGame, add_card_game_pictures}};
        Table out;
        for (const auto& [set, adder] : adders) {
            std::vector<std::pair<std::string, PictureMaker>> list;
            adder(list);
            for (auto& [name, maker] : list) {
                // A repeated name keeps its first place and set, but the assignment below still
                // replaces its maker, so the last one added wins.
                if (!out.makers.count(name)) {
                    out.names.push_back(name);
                    out.sets[set].push_back(name);
                }
                out.makers[name] = std::move(maker);
            }
        }
        return out;
    }();
    return t;
}

}  // namespace

const PictureMaker* find_office_picture(const std::string& name) {
    const auto& m = table().makers;
    auto it = m.find(name);
    return it == m.end() ? nullptr : &it->second;
}

const std::vector<std::string>& office_picture_list() { return table().names; }

const std::vector<std::string>& office_picture_set(PictureSet set) {
    // Lets an unfilled set return a reference that outlives the call.
    static const std::vector<std::string> none;
    const auto& sets = table().sets;
    auto it = sets.find(set);
    return it == sets.end() ? none : it->second;
}

}  // namespace game::art::detail
