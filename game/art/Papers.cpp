#include "game/art/OfficeArt.hpp"

namespace game::art::detail {

void add_paper_pictures(std::vector<std::pair<std::string, PictureMaker>>& table) { (void)table; }

}  // namespace game::art::detail
