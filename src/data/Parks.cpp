#include "data/Parks.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

#include "data/Folders.h"
#include "support/Fields.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Renamed stadiums that are searched among the first parks.
constexpr long kRenameSearchParks = 400;

template <std::size_t N>
bool BeginsWith(const Text<N>& text, std::string_view prefix) {
  return text.Raw().compare(0, prefix.size(), prefix) == 0;
}

// Climate: the six temperatures, wind, surface, precipitation and home advantage.
void CopyClimate(ParkRecord& to, const ParkRecord& from) {
  for (long m = 1; m <= 6; ++m) to.ParkTemperatures[m] = from.ParkTemperatures[m];
  to.ParkWind = from.ParkWind;
  to.ParkSurface = from.ParkSurface;
  to.ParkPrecipitation = from.ParkPrecipitation;
  to.ParkHomeAdvantage = from.ParkHomeAdvantage;
}

void SetDomeClimate(ParkRecord& p) {
  for (auto& t : p.ParkTemperatures) t = 70;
  p.ParkWind = 0;
  p.ParkSurface = 1;
  p.ParkPrecipitation = 0;
  p.ParkHomeAdvantage = 4;
}

void SetNeutralPark(ParkRecord& p) {
  p.ParkName = "Neutral Park";
  p.ParkCity = "Anycity";
  constexpr std::array<int, 6> kTemperatures = {82, 67, 55, 45, 30, 25};
  for (long m = 1; m <= 6; ++m) p.ParkTemperatures[m] = kTemperatures[static_cast<std::size_t>(m - 1)];
  p.ParkSurface = 3;
  p.ParkPrecipitation = 3;
  p.ParkWind = 3;
  p.ParkHomeAdvantage = 3;
}

// Names, cities and climates that changed over the years.
void CorrectNamesAndClimates(Arr<ParkRecord, 1, kMaxParks>& parks) {
  for (auto& p : parks) {
    if (p.ParkName.Get() == "Univ. of Phoenix Sta") p.ParkCity = "Glendale, AZ";
    if (p.ParkName.Get() == "Rentschler Field") p.ParkCity = "East Hartford, CT";
    if (BeginsWith(p.ParkName, "Libery") && BeginsWith(parks[210].ParkName, "Liberty")) {
      p.ParkName = parks[210].ParkName;
      CopyClimate(p, parks[210]);
    }
    const std::string name = p.ParkName.Get();
    const bool coveredStadium = (name == "Cowboys Stadium" || name == "Reliant Stadium") && p.ParkPrecipitation != 0;
    if (BeginsWith(p.ParkName, "HHH") || BeginsWith(p.ParkName, "Trans World") || BeginsWith(p.ParkName, "TransWorld") ||
        coveredStadium)
      SetDomeClimate(p);
  }
  for (auto& p : parks) {
    if (BeginsWith(p.ParkCity, "Tuscon")) p.ParkCity = "Tucson, AZ";
    if (BeginsWith(p.ParkName, "Rose Bowl")) p.ParkCity = "Pasadena, CA";
    if (BeginsWith(p.ParkName, "League Park")) p.ParkCity = "Canton, OH";
    if (BeginsWith(p.ParkName, "Kezar")) p.ParkCity = "San Francisco, CA";
  }
}

// Parks whose slot now holds another stadium, each changed only while its old name is there.
struct FixedPark {
  long Park;
  const char* Prefix;  // first three letters of the old name, upper case
  const char* NewName;
  const char* City;    // nullptr: the city of CityFrom
  long CityFrom;
  long ClimateFrom;
};
constexpr std::array<FixedPark, 7> kFixedParks = {{
    {110, "3CO", "First Energy Stadium", nullptr, 55, 55},
    {117, "ARR", "AT&T Stadium", nullptr, 261, 261},
    {247, "CLE", "NRG Stadium", nullptr, 127, 127},
    {210, "LIB", "Levi's Stadium", "Santa Clara, CA", 0, 245},
    {246, "M&T", "Available Stadium", "Anycity, USA", 0, 1},
    {243, "RAY", "Available Stadium", "Anycity, USA", 0, 1},
    {244, "RAY", "Available Stadium", "Anycity, USA", 0, 1},
}};

void CorrectFixedParks(Arr<ParkRecord, 1, kMaxParks>& parks) {
  for (const auto& f : kFixedParks) {
    ParkRecord& p = parks[f.Park];
    if (UpperAscii(p.ParkName.Raw().substr(0, 3)) != f.Prefix) continue;
    p.ParkName = f.NewName;
    if (f.City != nullptr) p.ParkCity = f.City;
    else p.ParkCity = parks[f.CityFrom].ParkCity;
    CopyClimate(p, parks[f.ClimateFrom]);
  }
}

struct Rename {
  const char* OldName;
  const char* NewName;
};
constexpr std::array<Rename, 7> kRenamedStadiums = {{
    {"Heinz Field", "Acrisure Stadium"},
    {"Paul Brown Stadium", "Paycor Stadium"},
    {"New Era Stadium", "Bills Stadium"},
    {"CenturyLink Field", "Lumen Field"},
    {"Rich Stadium", "Highmark Stadium"},
    {"Arrowhead Stadium", "GEHA at Arrowhead"},
    {"Superdome", "Caesars Superdome"},
}};

// The stadium whose name changed from "... Field" to "... Stadium" in place.
constexpr Rename kFieldToStadium = {"EverBank Field", "EverBank Stadium"};

long FindPark(const Arr<ParkRecord, 1, kMaxParks>& parks, long last, const char* name) {
  for (long i = 1; i <= last; ++i)
    if (parks[i].ParkName.Get() == name) return i;
  return 0;
}

}  // namespace

std::string ParksFullMessage(const std::string& newName) {
  return fmt::format("The stadium table already holds {} stadiums, so the renamed stadium \"{}\" could not be added.",
                     kMaxParks, newName);
}

void LoadParks(World& w) {
  Program& g = w.program;
  auto& parks = g.Parks;
  SetNeutralPark(parks[1]);

  const std::string path = InCurrentFolder(w, kParksFileName);
  // A program folder that cannot be written still gives its stadiums.
  std::unique_ptr<RecordFile> file;
  try {
    file = std::make_unique<RecordFile>(path, kParkRecordLength, RecordFile::Mode::ReadWrite);
    file->Write(1, parks[1]);
  } catch (const IoError&) {
    file = std::make_unique<RecordFile>(path, kParkRecordLength, RecordFile::Mode::Read);
  }
  const std::uint64_t length = std::max<std::uint64_t>(file->LengthBytes(), kParkRecordLength);
  const long count = SaturateTrunc<long>(static_cast<double>(length) / kParkRecordLength + 0.6);
  g.ParkCount = std::min<long>(count, kMaxParks);
  for (long i = 2; i <= g.ParkCount; ++i) file->Read(i, parks[i]);  // park 1 is the one just written
  file.reset();
  parks[255].ParkName = "Noname";

  CorrectNamesAndClimates(parks);
  CorrectFixedParks(parks);

  for (const auto& r : kRenamedStadiums) {
    // The new name is looked for among all parks, so a table of more than 400 parks does not
    // gain another copy at every load.
    if (FindPark(parks, std::max(kRenameSearchParks, g.ParkCount), r.NewName) != 0) continue;
    const long old = FindPark(parks, kRenameSearchParks, r.OldName);
    if (old == 0) continue;
    if (g.ParkCount >= kMaxParks) {
      w.services.Prompt->Tell(ParksFullMessage(r.NewName), kParksFullTitle, MsgIcon::Exclamation);
      continue;
    }
    ++g.ParkCount;
    parks[g.ParkCount] = parks[old];
    parks[g.ParkCount].ParkName = r.NewName;
    try {
      RecordFile out(path, kParkRecordLength, RecordFile::Mode::ReadWrite);
      out.Write(g.ParkCount, parks[g.ParkCount]);
    } catch (const IoError&) {
      // Kept in memory; the next save of the stadiums writes it.
    }
  }

  for (auto& p : parks)
    if (p.ParkName.Get() == kFieldToStadium.OldName) p.ParkName = kFieldToStadium.NewName;
}

void SaveParks(World& w) {
  RecordRewrite file(InCurrentFolder(w, kParksFileName), kParkRecordLength);
  const long count = std::clamp<long>(w.program.ParkCount, 0, kMaxParks);
  for (long i = 1; i <= count; ++i) file.Put(i, w.program.Parks[i]);
  file.Commit();
}

}  // namespace tf
