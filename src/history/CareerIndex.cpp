/*
 * Groups the player-seasons of the encyclopedia in use into careers and counts the seasons it
 * holds. LoadCareerData is the way in: it picks the grouping, reads that career file, and falls
 * back on BuildCareerEnc when the file has no lines. A build passes once over the player file,
 * feeds each usable player-season to both groupings through KindBuild, and writes both career
 * files together. The results live in the caller's CareerIndex, whose CareerLinesBuilt flag lets
 * later loads skip the reading. The season list is separate and reads the player and team files
 * directly.
 */
#include "history/CareerIndex.h"

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "data/Encyclopedia.h"
#include "model/MousePointer.h"
#include "support/Numbers.h"

namespace tf {

namespace {

// These bounds are narrower than the year codes accepted below: codes 50 to 250 stand for 1900 to
// 2100, so codes 50 to 69 (1900 to 1919) are counted but not listed.
constexpr int kFirstListedYear = 1920;
constexpr int kLastListedYear = 2100;

// Adds one season's figure to a career sum; a longest gain keeps the largest seen.
template <typename Field, typename Value>
void Sum(Field& total, Value v) {
  // The figure is widened to long long first, so the same template takes fields of different
  // stored types.
  total += static_cast<long long>(v);
}
template <typename Field, typename Value>
void Largest(Field& total, Value v) {
  // Both sides are widened before comparing, and an equal figure changes nothing.
  if (static_cast<long long>(v) > static_cast<long long>(total.Get())) total = static_cast<long long>(v);
}

// Called separately for the real and the replay line of a season. Long gains go through Largest
// and the rest through Sum: two seasons with 300 and 500 rushing yards and longest runs of 62 and
// 40 give 800 and 62. A figure missing from this list is not carried into careers.
void AddSeason(CareerStatLine& c, const StatLine& s) {
  Sum(c.Games, s.Games);
  Sum(c.Fumbles, s.Fumbles);
  Sum(c.FumblesRecovered, s.FumblesRecovered);
  Sum(c.FumbleTouchdowns, s.FumbleTouchdowns);
  Sum(c.RushAttempts, s.RushAttempts);
  Sum(c.RushYards, s.RushYards);
  Sum(c.RushTouchdowns, s.RushTouchdowns);
  Largest(c.RushLong, s.RushLong);
  Sum(c.Rushes10Plus, s.Rushes10Plus);
  Sum(c.RushFirstDowns, s.RushFirstDowns);
  Sum(c.Targets, s.Targets);
  Sum(c.Receptions, s.Receptions);
  Sum(c.ReceivingYards, s.ReceivingYards);
  Largest(c.ReceivingLong, s.ReceivingLong);
  Sum(c.ReceivingTouchdowns, s.ReceivingTouchdowns);
  Sum(c.Receptions25Plus, s.Receptions25Plus);
  Sum(c.ReceivingFirstDowns, s.ReceivingFirstDowns);
  Sum(c.Drops, s.Drops);
  Sum(c.YardsAfterCatch, s.YardsAfterCatch);
  Sum(c.PassAttempts, s.PassAttempts);
  Sum(c.Completions, s.Completions);
  Sum(c.PassingYards, s.PassingYards);
  Sum(c.PassingTouchdowns, s.PassingTouchdowns);
  Sum(c.InterceptionsThrown, s.InterceptionsThrown);
  Largest(c.PassLong, s.PassLong);
  Sum(c.TimesSacked, s.TimesSacked);
  Sum(c.Passes25Plus, s.Passes25Plus);
  Sum(c.BadPasses, s.BadPasses);
  Sum(c.Tackles, s.Tackles);
  Sum(c.Stuffs, s.Stuffs);
  Sum(c.StuffYards, s.StuffYards);
  Sum(c.PassesDefensed, s.PassesDefensed);
  Sum(c.Hurries, s.Hurries);
  Sum(c.Sacks, s.Sacks);
  Sum(c.SackYards, s.SackYards);
  Sum(c.Safeties, s.Safeties);
  Sum(c.Interceptions, s.Interceptions);
  Sum(c.InterceptionYards, s.InterceptionYards);
  Largest(c.InterceptionLong, s.InterceptionLong);
  Sum(c.InterceptionTouchdowns, s.InterceptionTouchdowns);
  Sum(c.KickReturns, s.KickReturns);
  Sum(c.KickReturnYardage, s.KickReturnYardage);
  Largest(c.KickReturnLong, s.KickReturnLong);
  Sum(c.KickReturnTouchdowns, s.KickReturnTouchdowns);
  Sum(c.PuntReturns, s.PuntReturns);
  Sum(c.PuntReturnYards, s.PuntReturnYards);
  Sum(c.FairCatches, s.FairCatches);
  Sum(c.PuntReturnTouchdowns, s.PuntReturnTouchdowns);
  Largest(c.PuntReturnLong, s.PuntReturnLong);
  Sum(c.ExtraPointsAttempted, s.ExtraPointsAttempted);
  Sum(c.ExtraPointsMade, s.ExtraPointsMade);
  Sum(c.FieldGoalsAttempted, s.FieldGoalsAttempted);
  Sum(c.FieldGoalsMade, s.FieldGoalsMade);
  Largest(c.FieldGoalLong, s.FieldGoalLong);
  Sum(c.FieldGoalsMade40Plus, s.FieldGoalsMade40Plus);
  Sum(c.FieldGoalsAttempted40Plus, s.FieldGoalsAttempted40Plus);
  Sum(c.FieldGoalsMade50Plus, s.FieldGoalsMade50Plus);
  Sum(c.FieldGoalsAttempted50Plus, s.FieldGoalsAttempted50Plus);
  Sum(c.Punts, s.Punts);
  Sum(c.PuntYardage, s.PuntYardage);
  Largest(c.PuntLong, s.PuntLong);
  Sum(c.PuntTouchbacks, s.PuntTouchbacks);
  Sum(c.PuntsBlocked, s.PuntsBlocked);
  Sum(c.PuntsReturned, s.PuntsReturned);
  Sum(c.PuntReturnYardsAllowed, s.PuntReturnYardsAllowed);
  Sum(c.PuntsInside20, s.PuntsInside20);
  Sum(c.TwoPointConversionsMade, s.TwoPointConversionsMade);
  Sum(c.ForcedFumbles, s.ForcedFumbles);
}

// The lines of one kind being built, with the lines of each grouping key in line order, so
// that a player-season is compared only with the lines of its own name (and team): the first
// of those that matches is the first of all lines that would.
struct KindBuild {
  // Refers to the index's own vector, so the careers are built in place and the index must outlive
  // the build.
  std::vector<CareerRecord>& Lines;
  // Holds positions and not pointers, because the vector may move its elements when it grows.
  std::unordered_map<std::string, std::vector<std::size_t>> ByKey;

  // Finds the career a season belongs to, or starts one, then adds the figures. The key must
  // already hold the team when byTeam is set, since the team is not compared here.
  void Add(const PlayerSeasonBlock& b, const std::string& key, int birthYear, bool byTeam) {
    std::vector<std::size_t>& same = ByKey[key];
    CareerRecord* line = nullptr;
    for (std::size_t i : same) {
      const int stored = Lines[i].BirthYear;
      // The birth year compared is that of the career's first season in the file and does not
      // shift later. With 1950 stored, a season giving 1970 joins (20 apart) and one giving 1980
      // (30 apart) starts a new career under the same name.
      if (stored != 0 && std::abs(stored - birthYear) <= 25) {
        line = &Lines[i];
        break;
      }
    }
    if (line == nullptr) {
      // When the kind is full, a new career is dropped, while seasons of careers already present
      // still add up.
      if (static_cast<long>(Lines.size()) >= kMaxCareerLines) return;
      // Taken before the line is appended, so the size equals the position the new line gets.
      same.push_back(Lines.size());
      line = &Lines.emplace_back();
      *line = CareerRecord{};
      // Names, positions and birth year come from the first season met; later seasons add figures
      // but leave these as they are.
      line->FullName = b.Player.FullName.Raw();
      line->ShortName = b.Player.ShortName.Raw();
      line->OffPosition = b.Player.OffPosition.Raw();
      line->DefPosition = b.Player.DefPosition.Raw();
      line->StPosition = b.Player.StPosition.Raw();
      line->BirthYear = birthYear;
      // Careers over all teams carry three spaces in place of a team.
      line->Abbreviation = byTeam ? b.Extra.LoadedTeam.Raw() : std::string(3, ' ');
    }
    // A line of 41 games or more is left out of the sums. Real and replay are judged apart, so one
    // may count while the other does not.
    if (b.Real.Games < 41) AddSeason(line->Real, b.Real);
    if (b.Replay.Games < 41) AddSeason(line->Replay, b.Replay);
  }
};

}  // namespace

SeasonsIncluded BuildSeasonsIncludedList(const World& w) {
  std::map<int, long> players, teams;
  PlayerSeasonFile(w).ForEach([&players](long, const PlayerSeasonBlock& b) {
    const int code = b.Real.SeasonYearCode;
    // Code 135, for example, is counted under 1985.
    if (b.Real.Games != 0 && b.Player.PlayerTeam >= 1 && b.Player.PlayerTeam <= kMaxTeams && code >= 50 && code <= 250)
      ++players[code + 1850];
    return true;
  });
  for (const TeamRecord& t : ReadTeamSeasons(w))
    if (t.SeasonYear >= kFirstListedYear && t.SeasonYear <= kLastListedYear) ++teams[t.SeasonYear];
  SeasonsIncluded out;
  // The map is ordered, so years come out ascending. A year known from team-seasons alone gets no
  // entry.
  for (const auto& [year, count] : players) {
    if (year < kFirstListedYear || year > kLastListedYear) continue;
    // Indexing the map gives 0 for a year without team-seasons, which then reads "0 Teams".
    out.Years.push_back(TrimStr(year) + " (" + TrimStr(count) + " Players, " + TrimStr(teams[year]) + " Teams)");
  }
  // Copied before the summary entry is appended, so Years keeps year entries alone.
  out.Entries = out.Years;
  if (!out.Years.empty()) {
    const std::string n = TrimStr(static_cast<long>(out.Years.size()));
    out.Entries.push_back("Seasons: All " + n);
    out.Text = "Seasons: " + n;
  } else {
    out.Entries.push_back("None");
    out.Text = "None";
  }
  return out;
}

namespace {

void BuildBothKinds(World& w, CareerIndex& index, const CareerProgress& progress) {
  for (auto& lines : index.Lines) lines.clear();
  index.CareerLinesBuilt = 1;
  KindBuild totals{index.Lines[kCareerTotals], {}};
  KindBuild byTeam{index.Lines[kCareerByTeam], {}};
  const PlayerSeasonFile file(w);
  const long n = file.Count();
  // Both kinds are built in one pass over the file; each kind draws once for each
  // player-season, as building them one after the other does.
  file.ForEach([&](long k, const PlayerSeasonBlock& b) {
    for (int kind = 1; kind <= 2; ++kind) {
      // The draw stands before the progress test, so it is made for every player-season, even
      // those skipped below, and the random sequence does not depend on whether a caption is
      // shown.
      if (RandomUpTo(*w.program.Random, 100) == 1 && progress)
        progress(" Building career database, please wait.." +
                 Format(static_cast<double>(k) / static_cast<double>(n + 1) * 100, "##0") + "% ");
    }
    if (b.Real.Games == 0 && b.Replay.Games == 0) return true;
    // Team codes of 193 and up are left out; codes below 1 stay in, unlike in the season list.
    if (b.Player.PlayerTeam >= 193) return true;
    if (b.Player.OffPosition.IsBlank() && b.Player.DefPosition.IsBlank() && b.Player.StPosition.IsBlank()) return true;
    const int year = b.Real.SeasonYearCode + 1850;
    int age = b.Player.Age;
    // An age outside 15 to 99 is taken as 32, so a 1985 season with age 0 gives birth year 1953.
    if (age < 15 || age > 99) age = 32;
    const int birthYear = year - age;
    const std::string name = UCase(b.Player.FullName.Get());
    totals.Add(b, name, birthYear, false);
    // The line break keeps name and team apart within the key.
    byTeam.Add(b, name + '\n' + UCase(b.Extra.LoadedTeam.Get()), birthYear, true);
    return true;
  });
  // With no encyclopedia in use the careers stay in memory and nothing is written.
  if (const auto files = CurrentEncyclopediaFiles(w)) {
    RunEncyclopediaUpdate(w, [&] {
      WriteCareerLines(*files, kCareerTotals, index.Lines[kCareerTotals]);
      WriteCareerLines(*files, kCareerByTeam, index.Lines[kCareerByTeam]);
    });
  }
}

}  // namespace

void BuildCareerEnc(World& w, CareerIndex& index, const CareerProgress& progress, MousePointer* pointer) {
  // Stands in for the window's pointer when the caller gives none.
  MousePointer none;
  WithHourglass(pointer != nullptr ? *pointer : none, [&] { BuildBothKinds(w, index, progress); });
}

void LoadCareerData(World& w, CareerIndex& index, bool anyTeam, const CareerProgress& progress, MousePointer* pointer) {
  index.CareerKind = anyTeam ? kCareerByTeam : kCareerTotals;
  index.CareerFileSuffix = anyTeam ? "ABBREV" : "TOT";
  const auto files = CurrentEncyclopediaFiles(w);
  // The count comes from the file's length, before any line is read.
  const long count = files ? CareerLineCountOf(FileLengthOrZero(files->Career(index.CareerKind))) : 0;
  if (count < 1) {
    const int kind = index.CareerKind;
    BuildCareerEnc(w, index, progress, pointer);
    index.CareerKind = kind;
    return;
  }
  // Tested after the file's count, so a career file that has been emptied is rebuilt even when an
  // earlier build set the flag.
  if (index.CareerLinesBuilt == 1) return;
  if (progress) progress(" Loading career encyclopedia..");
  MousePointer none;
  MousePointer& shown = pointer != nullptr ? *pointer : none;
  const bool before = shown;
  // The destructor puts the former pointer back on leaving, also when the reading throws.
  struct Restore {
    MousePointer& Pointer;
    bool Before;
    ~Restore() { Pointer = Before; }
  } restore{shown, before};
  shown = true;
  // Both kinds are cleared but one is read, so the other stays empty until it is loaded in turn.
  for (auto& lines : index.Lines) lines.clear();
  std::vector<CareerRecord> lines = ReadCareerLines(w, index.CareerKind);
  if (static_cast<long>(lines.size()) > kMaxCareerLines) lines.resize(static_cast<std::size_t>(kMaxCareerLines));
  index.Lines[static_cast<std::size_t>(index.CareerKind)] = std::move(lines);
  if (progress) progress("");
}

}  // namespace tf
