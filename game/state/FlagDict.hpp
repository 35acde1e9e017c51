// An ordered dictionary of achievement flags (key text to 0 or 1). The key order is fixed when the
// dictionary is made and is the order of the values in the save file.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class FlagDict {
public:
    using Entry = std::pair<std::string, int>;

    FlagDict() = default;
    // Every key at 0, in the given order.
    explicit FlagDict(const std::vector<std::string>& keys) {
        entries_.reserve(keys.size());
        for (const auto& k : keys) entries_.emplace_back(k, 0);
    }

    // The flag of a key of this dictionary. An unknown key is a programming error and throws.
    int& operator[](std::string_view key) { return find_or_throw(key); }
    int operator[](std::string_view key) const { return const_cast<FlagDict*>(this)->find_or_throw(key); }
    int& at(std::string_view key) { return find_or_throw(key); }
    int at(std::string_view key) const { return (*this)[key]; }
    bool has(std::string_view key) const {
        for (const auto& e : entries_)
            if (e.first == key) return true;
        return false;
    }

    size_t size() const { return entries_.size(); }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& e : entries_) out.push_back(e.first);
        return out;
    }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const FlagDict&) const = default;

private:
    int& find_or_throw(std::string_view key) {
        for (auto& e : entries_)
            if (e.first == key) return e.second;
        throw std::out_of_range("no achievement flag '" + std::string(key) + "'");
    }
    std::vector<Entry> entries_;
};

}  // namespace game
