// The table of office, paper and screen pictures: each name with the function that draws it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Image.hpp"

namespace game::art::detail {

// Draws one picture; its size, when the table gives it, is known without drawing it.
struct PictureMaker {
    std::function<std::shared_ptr<const engine::Image>()> make;
    engine::Vec2 size;  // {0, 0}: known once drawn

    PictureMaker() = default;
    template <class Make>
    PictureMaker(Make m, engine::Vec2 known = {}) : make(std::move(m)), size(known) {}
    std::shared_ptr<const engine::Image> operator()() const { return make(); }
};

const PictureMaker* find_office_picture(const std::string& name);
const std::vector<std::string>& office_picture_list();

// The table's pictures by the drawing file that adds them.
enum class PictureSet { Room, Desk, Papers, Panels, Night, CardGame };
const std::vector<std::string>& office_picture_set(PictureSet set);

// Each drawing file adds its pictures to the table.
void add_office_pictures(std::vector<std::pair<std::string, PictureMaker>>& table);
void add_desk_pictures(std::vector<std::pair<std::string, PictureMaker>>& table);
void add_paper_pictures(std::vector<std::pair<std::string, PictureMaker>>& table);
void add_screen_pictures(std::vector<std::pair<std::string, PictureMaker>>& table);
void add_night_office_pictures(std::vector<std::pair<std::string, PictureMaker>>& table);
void add_card_game_pictures(std::vector<std::pair<std::string, PictureMaker>>& table);

}  // namespace game::art::detail
