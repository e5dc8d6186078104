/*
 * Corrects the loaded team of the current side: its city spelling, home park, abbreviation,
 * colours and time zone. The steps share the side's team header and the league slot given by
 * scratch.TeamNumber, and most take their answer from a fixed table keyed by the city name.
 * NormalizeTeamCity fills the slot's city name that SetTeamTimeZone reads, so the zone follows
 * whatever name is in the slot at that moment. A separate path reads the historical colour file
 * into records, finds one by city and season, and copies its colours to a team.
 */
#include "reference/TeamCorrections.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/Folders.h"
#include "data/TeamFiles.h"
#include "reference/TeamCorrectionTables.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

// ---- time zones ----------------------------------------------------------------------------

enum class NameTest { Exact, Start, StartOrEnd };

struct ZoneRule {
  std::string_view Text;
  NameTest Test;
  // From 0 to 3. TimeZoneOfName also starts from 0, so a rule with 0 matters only by overriding an
  // earlier match.
  int Zone;
};

// Applied in order; a later match overrides an earlier one.
constexpr ZoneRule kZoneRules[] = {
    // Pro cities.
    {"Chicago", NameTest::Exact, 1}, {"Milwaukee", NameTest::Exact, 1}, {"Minnesota", NameTest::Exact, 1},
    {"Kansas City", NameTest::Exact, 1}, {"San Antonio", NameTest::Exact, 1}, {"Dallas", NameTest::Exact, 1},
    {"Houston", NameTest::Exact, 1}, {"Oklahoma City", NameTest::Exact, 1}, {"Memphis", NameTest::Exact, 1},
    {"New Orleans", NameTest::Exact, 1}, {"Winnepeg", NameTest::Exact, 1}, {"Green Bay", NameTest::Exact, 1},
    {"Denver", NameTest::Exact, 2}, {"Utah", NameTest::Exact, 2}, {"Edmonton", NameTest::Exact, 2},
    {"Calgary", NameTest::Exact, 2},
    {"Golden State", NameTest::Exact, 3}, {"San Francisco", NameTest::Exact, 3}, {"Oakland", NameTest::Exact, 3},
    {"Sacramento", NameTest::Exact, 3}, {"Los Angeles", NameTest::Exact, 3}, {"Seattle", NameTest::Exact, 3},
    {"Portland", NameTest::Exact, 3}, {"Phoenix", NameTest::Exact, 3}, {"San Diego", NameTest::Exact, 3},
    {"San Jose", NameTest::Exact, 3}, {"Vancouver", NameTest::Exact, 3}, {"Anaheim", NameTest::Exact, 3},
    {"LA-Anaheim", NameTest::Exact, 3}, {"California", NameTest::Exact, 3},
    // Colleges.
    {"Creighton", NameTest::Exact, 1}, {"St. Louis", NameTest::Exact, 1}, {"Marquette", NameTest::Exact, 1},
    {"Xavier", NameTest::Exact, 1}, {"DePaul", NameTest::Exact, 1}, {"Eastern Washington", NameTest::Exact, 1},
    {"Wisconsin", NameTest::Exact, 1}, {"Minnesota", NameTest::Exact, 1}, {"Northwestern", NameTest::Exact, 1},
    {"Ohio State", NameTest::Exact, 1}, {"Nebraska", NameTest::Exact, 1}, {"Purdue", NameTest::Exact, 1},
    {"Baylor", NameTest::Exact, 1}, {"Milwaukee", NameTest::Exact, 1}, {"Evansville", NameTest::Exact, 1},
    {"Wichita State", NameTest::Exact, 1},
    {"Idaho", NameTest::Exact, 2}, {"Idaho State", NameTest::Exact, 2}, {"Montana", NameTest::Exact, 2},
    {"Montana State", NameTest::Exact, 2}, {"North Dakota", NameTest::Exact, 2}, {"South Dakota", NameTest::Exact, 2},
    {"Arizona", NameTest::Exact, 2}, {"Northern Arizona", NameTest::Exact, 2}, {"Arizona State", NameTest::Exact, 2},
    {"Northern Colorado", NameTest::Exact, 2}, {"TCU", NameTest::Exact, 2}, {"Air Force", NameTest::Exact, 2},
    {"UNLV", NameTest::Exact, 2}, {"Wyoming", NameTest::Exact, 2}, {"BYU", NameTest::Exact, 2},
    {"UCLA", NameTest::Exact, 3}, {"Hawaii", NameTest::Exact, 3}, {"Long Beach State", NameTest::Exact, 3},
    {"Fresno State", NameTest::Exact, 3}, {"San Diego", NameTest::Exact, 3}, {"San Jose State", NameTest::Exact, 3},
    {"Seattle", NameTest::Exact, 3}, {"Portland", NameTest::Exact, 3}, {"Portland State", NameTest::Exact, 3},
    // Words at the start or the end of the name.
    {"Cal", NameTest::Start, 3}, {"UC ", NameTest::Start, 3}, {"Arizona", NameTest::StartOrEnd, 2},
    {"Indiana", NameTest::StartOrEnd, 1}, {"Illinois", NameTest::StartOrEnd, 1}, {"Michigan", NameTest::StartOrEnd, 1},
    {"Los Angeles", NameTest::Start, 3}, {"New York", NameTest::Start, 0}, {"Oklahoma", NameTest::StartOrEnd, 1},
    {"Texas", NameTest::StartOrEnd, 1}, {"Iowa", NameTest::StartOrEnd, 1}, {"Missouri", NameTest::StartOrEnd, 1},
    {"Chicago", NameTest::StartOrEnd, 1}, {"Kansas", NameTest::StartOrEnd, 1}, {"Colorado", NameTest::StartOrEnd, 2},
    {"Boise", NameTest::StartOrEnd, 2}, {"New Mexico", NameTest::StartOrEnd, 2}, {"Nevada", NameTest::StartOrEnd, 2},
    {"Utah", NameTest::StartOrEnd, 2}, {"Florida", NameTest::StartOrEnd, 0}, {"Carolina", NameTest::StartOrEnd, 2},
    {"Tennessee", NameTest::StartOrEnd, 1}, {"Arkansas", NameTest::StartOrEnd, 1}, {"Georgia", NameTest::StartOrEnd, 0},
    {"Oregon", NameTest::StartOrEnd, 3}, {"Dakota St", NameTest::StartOrEnd, 2}, {"Dakota", NameTest::StartOrEnd, 2},
};

// Tests are case-sensitive. StartOrEnd does not look inside a name: "Michigan State" and "Central
// Michigan" both match "Michigan", but a name with the word only in the middle does not.
bool ZoneRuleMatches(const ZoneRule& rule, std::string_view name) {
  switch (rule.Test) {
    case NameTest::Exact:
      return name == rule.Text;
    case NameTest::Start:
      return name.starts_with(rule.Text);
    case NameTest::StartOrEnd:
      return name.starts_with(rule.Text) || name.ends_with(rule.Text);
  }
  return false;
}

// ---- city spellings --------------------------------------------------------------------------

struct CitySpelling {
  std::string_view Stored;
  std::string_view Becomes;
};

// Stored forms are compared exactly, so variants with one blank, two blanks or none need separate
// rows. No result is itself a stored form, so running the step again changes nothing.
constexpr CitySpelling kCitySpellings[] = {
    {"New York G", "New York (N)"},     {"New York (G)", "New York (N)"},  {"New York  (G)", "New York (N)"},
    {"New York(G)", "New York (N)"},    {"New York(N)", "New York (N)"},   {"New York  (N)", "New York (N)"},
    {"N.Y. Giants", "New York (N)"},
    {"New York A", "New York (A)"},     {"New York (J)", "New York (A)"},  {"New York(J)", "New York (A)"},
    {"New York  (J)", "New York (A)"},  {"New York(A)", "New York (A)"},   {"New York  (A)", "New York (A)"},
    {"N.Y. Jets", "New York (A)"},
    // Cut forms of longer spellings.
    {"Los Angeles (N", "Los Angeles (N)"}, {"Los Angeles  (N", "Los Angeles (N)"}, {"LosAngeles (N", "Los Angeles (N)"},
    {"Los Angeles (A", "Los Angeles (A)"}, {"Los Angeles  (A", "Los Angeles (A)"}, {"LosAngeles (A", "Los Angeles (A)"},
    {"Chicago B", "Chicago (B)"},       {"Chicago  (B)", "Chicago (B)"},
    {"Chicago C", "Chicago (C)"},       {"Chicago  (C)", "Chicago (C)"},
    {"St.Louis", "St. Louis"},
};

// ---- the colour file ---------------------------------------------------------------------------

// The key a city's records may also stand under in the colour file.
struct ColorFileKey {
  // Compared with the trimmed city with case, unlike the names in the file.
  std::string_view City;
  // Must be in upper case, because LastRecordFor compares it with upper-cased record names and
  // does not convert it.
  std::string_view Key;
};

// Used only after the city's own name has found no record. "Chicago (C)" is first sought as
// "CHICAGO (C)" and then as "CHICAGO(N)".
constexpr ColorFileKey kColorFileKeys[] = {
    {"Philadelphia (A)", "PHILADELPHIA(A)"}, {"Philadelphia (N)", "PHILADELPHIA(N)"},
    {"BOSTON (A)", "BOSTON(A)"},             {"BOSTON (N)", "BOSTON(N)"},
    {"ST. LOUIS (A)", "ST. LOUIS(A)"},       {"ST. LOUIS (N)", "ST. LOUIS(N)"},
    {"ST LOUIS (A)", "ST LOUIS(A)"},         {"ST LOUIS (N)", "ST LOUIS(N)"},
    {"New York (A)", "NEW YORK(A)"},         {"New York(Y)", "NEW YORK(A)"},       {"New York (Y)", "NEW YORK(A)"},
    {"New York (N)", "NEW YORK(N)"},         {"New York(M)", "NEW YORK(N)"},       {"New York (M)", "NEW YORK(N)"},
    {"Chicago (N)", "CHICAGO(N)"},           {"Chicago(C)", "CHICAGO(N)"},         {"Chicago (C)", "CHICAGO(N)"},
    {"Chicago (A)", "CHICAGO(A)"},           {"Chicago(W)", "CHICAGO(A)"},         {"Chicago (W)", "CHICAGO(A)"},
    {"Los Angeles (N)", "LOS ANGELES(N)"},   {"Los Angeles(D)", "LOS ANGELES(N)"}, {"Los Angeles (D)", "LOS ANGELES(N)"},
    {"LA-Anaheim", "LOS ANGELES(A)"},
};

// In bytes. A shorter file is treated as absent, which covers the empty one that
// CreateFileIfMissing may just have made.
constexpr std::uint64_t kShortestColorFile = 500;
// A name, the first and last season, and 15 colour components: five colours of three each.
constexpr int kItemsPerColorRecord = 18;
constexpr long kOpenLastSeason = 9999;

// The last record under the name (compared trimmed and in upper case) whose range holds the
// season.
const HistoricalColorRecord* LastRecordFor(const std::vector<HistoricalColorRecord>& records,
                                           std::string_view upperName, long season) {
  const HistoricalColorRecord* found = nullptr;
  for (const HistoricalColorRecord& r : records) {
    // There is no early exit, so of several fitting records the one furthest down the file wins.
    if (UCase(Trim(r.Name)) == upperName && season >= r.FirstSeason && season <= r.LastSeason) found = &r;
  }
  return found;
}

// Triple runs from 0 to 4 and picks three neighbouring components: triple 3 reads 9, 10 and 11.
// Values from the file are clamped first, so 300 becomes 255 and -5 becomes 0.
long ColorOf(const HistoricalColorRecord& r, int triple) {
  auto component = [&](int i) { return std::clamp(r.Components[static_cast<std::size_t>(3 * triple + i)], 0L, 255L); };
  return Rgb(component(0), component(1), component(2));
}

}  // namespace

// ---- load-time steps -----------------------------------------------------------------------------

void SetCollegeStadium(World& w) {
  TeamRecord& header = w.CurrentSide().SideTeamHeader;
  const std::string stadium = CollegeStadiumName(header.City.Get(), w.league.RulesReferenceYear);
  if (stadium.empty()) return;
  const std::string wanted = UCase(Trim(stadium));
  // Caps the count at kMaxParks, so a larger ParkCount cannot lead the loop beyond that index.
  // Parks are numbered from 1.
  const long parks = std::min<long>(w.program.ParkCount, kMaxParks);
  for (long park = 1; park <= parks; ++park) {
    // The loop runs on after a match, so the last of several parks with the same name is kept.
    // Without a match HomePark stays as it was.
    if (UCase(w.program.Parks[park].ParkName.Get()) == wanted) header.HomePark = park;
  }
}

void SetTeamAbbreviation(World& w) {
  TeamRecord& header = w.CurrentSide().SideTeamHeader;
  // Teams of kind "C" and teams being moved keep both abbreviation and colours.
  if (header.TeamKind.Get() == "C" || w.scratch.TeamMoveInProgress == 1) return;
  TeamMiscRecord& misc = w.league.TeamMisc[w.scratch.TeamNumber];

  std::string abbreviation = header.Abbreviation.GetRightTrimmed();
  // Starts from the present home and road colours, so writing the look back below changes none of
  // them when no row is found. The third colour starts at 0 and is stored as 0 in that case.
  FranchiseLook look{"", misc.HomeForeColor, misc.HomeBackColor, misc.RoadForeColor, misc.RoadBackColor, 0};
  const FranchiseMatch match = FindFranchise(header.City.Get(), header.SeasonYear);
  if (match.Look != nullptr) {
    look = *match.Look;
    // A row may carry colours only; its empty abbreviation must not wipe out the team's own.
    if (!look.Abbreviation.empty()) abbreviation = look.Abbreviation;
  } else if (match.CityListed && !match.GapAbbreviation.empty()) {
    abbreviation = match.GapAbbreviation;
  }

  header.Abbreviation = abbreviation;
  misc.HomeForeColor = look.HomeFore;
  misc.HomeBackColor = look.HomeBack;
  misc.RoadForeColor = look.RoadFore;
  misc.RoadBackColor = look.RoadBack;
  misc.ThirdColor = look.Third;
}

int TimeZoneOfName(std::string_view name) {
  int zone = 0;
  for (const ZoneRule& rule : kZoneRules) {
    // No break here, since a later rule must be able to override. "Iowa State" ends with 1 through
    // the rule "Iowa", and "Boston" matches nothing and keeps 0.
    if (ZoneRuleMatches(rule, name)) zone = rule.Zone;
  }
  return zone;
}

void SetTeamTimeZone(World& w) {
  const int team = w.scratch.TeamNumber;
  // Trimmed because trailing blanks would defeat the exact and end-of-name tests.
  w.league.TeamMisc[team].TimeZone = TimeZoneOfName(Trim(w.league.CityNames[team]));
}

void NormalizeTeamCity(World& w) {
  const int team = w.scratch.TeamNumber;
  w.league.TeamMisc[team].CityNormalizedMarker = 11;
  TeamRecord& header = w.CurrentSide().SideTeamHeader;
  const std::string city = header.City.Get();
  for (const CitySpelling& s : kCitySpellings) {
    if (city == s.Stored) {
      header.City = s.Becomes;
      break;
    }
  }
  // Taken from the header after the respelling, so the league slot and the header agree whether or
  // not a row matched.
  w.league.CityNames[team] = header.City.Get();
  // In a running game of kind "E" the name is changed in memory only.
  const bool exhibition = w.game.GameInProgress == "Y" && w.game.GameKind == "E";
  // Only the team's own record: the other names in memory may not have been read yet (the
  // rules loader loads team 1 before the league is opened), and writing them would blank the
  // league's slot names.
  if (!exhibition) WriteCityName(w, team, w.league.CityNames[team]);
}

// ---- the colour file -------------------------------------------------------------------------------

std::optional<std::vector<HistoricalColorRecord>> ReadHistoricalColors(World& w) {
  const std::string path = InCurrentFolder(w, kHistoricalColorsFileName);
  CreateFileIfMissing(path);
  if (FileLengthOrZero(path) < kShortestColorFile) {
    const std::string message = std::string("Unable to locate ") + kHistoricalColorsFileName + " in " +
                                w.program.ProgramFolder;
    // The user is told here, so a caller that gets nullopt need not report it again.
    w.services.Prompt->Tell(message, message);
    return std::nullopt;
  }

  SeqReader in = SeqReader::FromFile(path);
  std::vector<HistoricalColorRecord> records;
  // Stops at the end of the file or at the record limit, whichever comes first; further records
  // are ignored.
  while (!in.AtEnd() && records.size() < kMaxHistoricalColorRecords) {
    HistoricalColorRecord r;
    r.Name = in.ReadItem();
    r.FirstSeason = CLng(Val(in.ReadItem()));
    const double last = Val(in.ReadItem());
    // A last season below 1880, such as 0, means the record has no end, and 9999 lets every later
    // season up to that year match.
    r.LastSeason = last < 1880 ? kOpenLastSeason : CLng(last);
    for (int i = 0; i < kItemsPerColorRecord - 3; ++i) r.Components[static_cast<std::size_t>(i)] = CLng(Val(in.ReadItem()));
    records.push_back(std::move(r));
  }
  return records;
}

// The result points into the caller's vector and is valid only while that vector is neither
// changed nor destroyed. Null means no record fits.
const HistoricalColorRecord* FindHistoricalColor(const std::vector<HistoricalColorRecord>& records,
                                                 std::string_view city, long season) {
  const std::string trimmed = Trim(city);
  if (const HistoricalColorRecord* r = LastRecordFor(records, UCase(trimmed), season)) return r;
  for (const ColorFileKey& k : kColorFileKeys) {
    // The first matching key settles the search, even when its records do not cover the season and
    // the result is null.
    if (trimmed == k.City) return LastRecordFor(records, k.Key, season);
  }
  return nullptr;
}

// The file gives background before foreground, the reverse of the order in FranchiseLook, so the
// triples cannot be copied across in field order.
void ApplyHistoricalColor(TeamMiscRecord& misc, const HistoricalColorRecord& record) {
  misc.HomeBackColor = ColorOf(record, 0);
  misc.HomeForeColor = ColorOf(record, 1);
  misc.RoadBackColor = ColorOf(record, 2);
  misc.RoadForeColor = ColorOf(record, 3);
  misc.ThirdColor = ColorOf(record, 4);
}

std::string HistoricalColorsDoneMessage(long count) {
  return std::to_string(count) + " teams found and updated!";
}

}  // namespace tf
