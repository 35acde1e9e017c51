#include "game/art/OfficeArt.hpp"

#include <map>

namespace game::art::detail {

namespace {

struct Table {
    std::map<std::string, PictureMaker> makers;
    std::vector<std::string> names;
};

const Table& table() {
    static const Table t = [] {
        std::vector<std::pair<std::string, PictureMaker>> list;
        add_office_pictures(list);
        add_desk_pictures(list);
        add_paper_pictures(list);
        add_screen_pictures(list);
        add_night_office_pictures(list);
        add_card_game_pictures(list);
        Table out;
        for (auto& [name, maker] : list) {
            if (!out.makers.count(name)) out.names.push_back(name);
            out.makers[name] = std::move(maker);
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

}  // namespace game::art::detail
