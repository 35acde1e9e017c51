// A resident's constant record: what the folders, the papers and the phone calls know about them.
// Every value is text; the appearance texts are a heading followed by features each opened by "-* ".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

struct ResidentRecord {
    std::string NAME;
    std::string LAST_NAME;
    std::string ID_NUMBER;                 // twelve digits
    std::string ID_EXPIRATION;             // "MM/YYYY"
    std::string APARTMENT_NUMBER_ENGLISH;  // "F01-01"
    std::string APARTMENT_NUMBER_SPANISH;  // "P01-01"
    std::string PHONE_NUMBER;              // four digits, the apartment's
    std::string OCCUPATION_ENGLISH;
    std::string OCCUPATION_SPANISH;
    std::string OCCUPATION_CHINESE;
    std::string APPEARANCE_ENGLISH;
    std::string APPEARANCE_SPANISH;
    std::string APPEARANCE_CHINESE;

    // A value by its key text ("NAME", "APPEARANCE_CHINESE"); null for an unknown key.
    const std::string* field(std::string_view key) const;
    // The occupation and the appearance in a language (0 English, 1 Spanish, anything else Chinese).
    const std::string& occupation(int language) const;
    const std::string& appearance(int language) const;
    // The apartment code in the form the papers use for a language (Spanish "P", others "F").
    const std::string& apartment(int language) const;
};

inline constexpr std::array<std::string_view, 13> RECORD_KEYS = {"NAME",
                                                                 "LAST_NAME",
                                                                 "ID_NUMBER",
                                                                 "ID_EXPIRATION",
                                                                 "APARTMENT_NUMBER_ENGLISH",
                                                                 "APARTMENT_NUMBER_SPANISH",
                                                                 "PHONE_NUMBER",
                                                                 "OCCUPATION_ENGLISH",
                                                                 "OCCUPATION_SPANISH",
                                                                 "OCCUPATION_CHINESE",
                                                                 "APPEARANCE_ENGLISH",
                                                                 "APPEARANCE_SPANISH",
                                                                 "APPEARANCE_CHINESE"};

}  // namespace game
