// Lists of resident keys ("Roman_Dadurudu", "Mia_Stone_Doppel"). The shift's lists are shared list
// objects: the office makes `char_out_home_list` the very same list as `today_list`, so both names
// see every change, and a scene that kept a list from before a reset keeps its old contents.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using KeyList = std::vector<std::string>;
using SharedKeyList = std::shared_ptr<KeyList>;

inline SharedKeyList make_key_list(KeyList keys = {}) { return std::make_shared<KeyList>(std::move(keys)); }

inline bool list_has(const KeyList& list, std::string_view key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Removes the first occurrence of `key`; does nothing when it is not there. True when one was removed.
inline bool list_erase(KeyList& list, std::string_view key) {
    auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace game
