// The day residents' records as the visitors read them (name, last name, ID number, expiry and
// apartment in both forms), by the record's constant name.
#pragma once

#include <map>
#include <string>

namespace game {

using DayRecord = std::map<std::string, std::string>;

// Null for a name that is no day resident's record.
const DayRecord* day_record(const std::string& record);

}  // namespace game
