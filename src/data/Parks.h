#pragma once
// The stadiums of all leagues: FBPARKS in the program folder, record n is park n.

#include <string>

#include "model/World.h"

namespace tf {

inline constexpr const char* kParksFileName = "FBPARKS";
constexpr std::size_t kParkRecordLength = 65;

// The message shown when a renamed stadium cannot be added to a full table.
std::string ParksFullMessage(const std::string& newName);
inline constexpr const char* kParksFullTitle = "Stadium Table Full";

// Reads FBPARKS of the current folder into Parks and ParkCount, makes park 1 the neutral
// park, corrects stadium names, cities and climates that changed and adds renamed stadiums as
// new parks. Park 1 and the added parks are written to the file at once; when the file cannot
// be written the table is still loaded. Throws IoError when the file cannot be read.
void LoadParks(World& w);
// Writes parks 1..ParkCount (at most 3000) to FBPARKS of the current folder. Throws IoError.
void SaveParks(World& w);

}  // namespace tf
