#include "data/LeagueRecords.h"

#include <array>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr long kPlaces = 5;
constexpr long kCategoriesPerHalf = 200;
constexpr std::size_t kShortestRecordsFolder = 4;

constexpr std::array<const char*, 63> kPlayerCategoryNames = {
    "Rushing Att",     "Rushing Yards",   "Rushing TDs",     "Rushing Long",   "Rushing 10+",    "Rushing FDs",
    "Fumbles",         "Fumble Rec",      "Fumble TD",       "Total Off",      "Total Ret",      "Touchdowns",
    "Kicker Pts",      "Receptions",      "Rec Yards",       "Rec Long",       "Rec TDs",        "Rec 25+",
    "Rec FDs",         "Drops",           "Catch Att",       "Receiving RAC",  "Off Mistakes",   "Passing Att",
    "Passing Comp",    "Passing Yds",     "Passing Int",     "Passing Long",   "Passing TD",     "Passing Sacks",
    "Bad Throws",      "Punt Returns",    "Punt Ret Yards",  "Fair Catches",   "Punt Ret Long",  "Punt Ret TD",
    "Kick Returns",    "Kick Ret Yards",  "Kick Ret Long",   "Kick Ret TD",    "Extra Pt Att",   "Extra Pt Made",
    "Field Goal Att",  "Field Goal Made", "Field Goal Long", "Field Goal 40+", "Field Goal 50+", "Interceptions",
    "Int Ret Yards",   "Int Long",        "Int TDs",         "Tackles",        "Sacks",          "Sack Yards",
    "Stuffs",          "Stuff Yards",     "Deflections",     "Hurries",        "Safeties",       "Punts",
    "Punt Yards",      "Punts Blocked",   "Punt Long"};

struct NamedCategory {
  long Category;
  const char* Name;
};

constexpr std::array<NamedCategory, 28> kTeamCategoryNames = {{
    {201, "Wins"},           {202, "Losses"},            {203, "Points"},          {204, "Pass Attempts"},
    {205, "Pass Completions"}, {206, "Pass Interceptions"}, {207, "Pass Tds"},       {208, "Pass Sacked"},
    {209, "Passing Yards"},  {210, "Rushing Attempts"},  {212, "Rushing Yards"},   {213, "Rushing Tds"},
    {214, "Turnovers"},      {215, "First Downs"},       {216, "Punt Returns"},    {217, "Punt Return Yards"},
    {219, "Kick Returns"},   {220, "Kick Return Yards"}, {224, "Punts"},           {225, "Punt Yards"},
    {226, "Interceptions"},  {229, "Fumbles"},           {230, "Field Goal Att"},  {231, "Field Goal Made"},
    {233, "Extra Point Att"}, {234, "Extra Points Made"}, {237, "Penalties"},      {238, "Penalty Yards"},
}};

constexpr std::array<NamedCategory, 8> kFewestCategoryNames = {{
    {291, "Fewest Opp Points"},
    {292, "Fewest Opp Pass Att"},
    {293, "Fewest Opp Pass Comp"},
    {294, "Fewest Opp Pass Yards"},
    {295, "Fewest Opp Rush Att"},
    {296, "Fewest Opp Rush Yards"},
    {297, "Fewest Opp Rush Tds"},
    {298, "Fewest Opp First Downs"},
}};

void NameCategories(Arr<std::string, 1, 400>& names) {
  names.Fill(std::string());
  for (long c = 1; c <= 63; ++c) names[c] = kPlayerCategoryNames[static_cast<std::size_t>(c - 1)];
  for (long c = 101; c <= 163; ++c) names[c] = names[c - 100];
  for (const auto& n : kTeamCategoryNames) names[n.Category] = n.Name;
  for (long c = 250; c <= 290; ++c)
    if (!names[c - 47].empty()) names[c] = "Opp " + names[c - 47];
  for (const auto& n : kFewestCategoryNames) names[n.Category] = n.Name;
  for (long c = 301; c <= 350; ++c) names[c] = names[c - 100];
}

// RECORDS of RecordsFolder; a relative or empty RecordsFolder counts from the league folder.
std::string RecordsFilePath(const World& w) {
  const std::string& folder = w.league.RecordsFolder;
  if (!folder.empty() && folder.front() == kSep) return ResolveIn(folder, kRecordsFileName);
  return ResolveIn(w.program.LeagueFolder, folder + kRecordsFileName);
}

}  // namespace

long RecordNumberOf(long place, long category) {
  if (category <= kCategoriesPerHalf) return (place - 1) * kCategoriesPerHalf + category;
  return kPlaces * kCategoriesPerHalf + (place - 1) * kCategoriesPerHalf + (category - kCategoriesPerHalf);
}

std::string AllTimeRecordsFolder(const World& w) { return FootballTreeOn(DriveOf(w, w.program.ProgramFolder)); }

void LoadRecords(World& w) {
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  // The names never change: worked out once, then copied over the strings already there.
  static const Arr<std::string, 1, 400> kNames = [] {
    Arr<std::string, 1, 400> names;
    NameCategories(names);
    return names;
  }();
  w.league.RecordCategoryNames = kNames;
  // One read of the whole file: every game loads both record books, and 2000 small reads
  // each time were a large share of a season's run. Bytes past the end still read as zeros.
  const RecordImageBuilder file(kRecordsRecordLength, ReadWholeFile(RecordsFilePath(w)));
  for (long place = 1; place <= kPlaces; ++place)
    for (long c = 1; c <= 400; ++c) file.Get(RecordNumberOf(place, c), w.league.RecordsTable[place][c]);
}

void SaveRecords(World& w) {
  if (w.league.RecordsFolder.size() < kShortestRecordsFolder) return;
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  // Every record is laid over the file as it stands (the rest of each record and whatever
  // lies past the book keep their bytes), then the file is replaced whole. The image is the
  // bytes read, moved in, not copied: every game saves both books.
  const std::string path = RecordsFilePath(w);
  RecordImageBuilder file(kRecordsRecordLength, ReadWholeFile(path));
  for (long place = 1; place <= kPlaces; ++place)
    for (long c = 1; c <= 400; ++c) file.Put(RecordNumberOf(place, c), w.league.RecordsTable[place][c]);
  ReplaceFile(path, file.Bytes());
}

}  // namespace tf
