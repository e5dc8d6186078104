/*
 * Builds a projected college season from the three seasons before it, in two steps the user starts
 * separately. The renaming replaces players' names in all four season folders with team, position
 * group and rank, so that a team's top quarterback has the same name in every season. The
 * projection then collects the players of the three earlier seasons and gives each player of the
 * projection folder the weighted average of those who share his name. It finds its matches by
 * these names alone, so the renaming has to come first.
 */
#include "workbench/CollegeProjection.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/TeamFiles.h"
#include "devtools/HiddenTools.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "workbench/RosterMaintenance.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {

namespace {

// ---- renaming ----------------------------------------------------------------------------

struct Group {
  const char* Code;
  // The countdown in RenameCollegeTeam begins here. Players whose measure plus 5 reaches it are
  // all taken in the first pass and ranked by slot, not by measure.
  int Start;  // the first threshold
  int (*Measure)(const PlayerRecord&, const StatLine&, const PlayerExtraRecord&);
};

int PassesAndRuns(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) {
  return s.PassAttempts + s.RushAttempts;
}
int RunsAndCatches(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) {
  return s.RushAttempts + s.Receptions;
}
int Blocking(const PlayerRecord&, const StatLine&, const PlayerExtraRecord& e) { return e.RunBlock + e.PassBlock; }
int TacklesMade(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) { return s.Tackles; }
int KickReturnsMade(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) { return s.KickReturns; }
int PuntReturnsMade(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) { return s.PuntReturns; }
int ReturnsMade(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) {
  return s.KickReturns + s.PuntReturns;
}
int KicksTried(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) {
  return s.FieldGoalsAttempted + s.ExtraPointsAttempted;
}
int PuntsMade(const PlayerRecord&, const StatLine& s, const PlayerExtraRecord&) { return s.Punts; }

// The codes must be spelled as CollegeGroupCode returns them. A player whose code is not in this
// table, such as "OL", keeps his name.
const std::array<Group, 21>& CollegeGroups() {
  static const std::array<Group, 21> groups = {{
      {"QB", 300, PassesAndRuns},  {"RB", 300, RunsAndCatches}, {"HB", 300, RunsAndCatches},
      {"WR", 100, RunsAndCatches}, {"TE", 100, RunsAndCatches}, {"G", 22, Blocking},
      {"C", 22, Blocking},         {"T", 22, Blocking},         {"DT", 100, TacklesMade},
      {"DE", 100, TacklesMade},    {"DE-LB", 100, TacklesMade}, {"ILB", 100, TacklesMade},
      {"OLB", 100, TacklesMade},   {"LB-S", 100, TacklesMade},  {"CB", 100, TacklesMade},
      {"S", 100, TacklesMade},     {"KR", 100, KickReturnsMade}, {"PR", 100, PuntReturnsMade},
      {"RET", 100, ReturnsMade},   {"K", 100, KicksTried},      {"P", 100, PuntsMade},
  }};
  return groups;
}

// ---- projection --------------------------------------------------------------------------

// The averaged fields of each record, by width.
using S = StatLine;
// Games is in neither list because Add and Average scale it differently. A statistic added to
// StatLine is averaged only if it is listed here under its width.
constexpr std::array<I16 S::*, 19> kStatWords = {
    &S::RushAttempts,      &S::RushYards,       &S::RushLong,          &S::ReceivingYards, &S::ReceivingLong,
    &S::PassAttempts,      &S::Completions,     &S::PassingYards,      &S::PassLong,       &S::InterceptionYards,
    &S::InterceptionLong,  &S::KickReturnYardage, &S::KickReturnLong,  &S::PuntReturns,    &S::PuntReturnYards,
    &S::PuntReturnLong,    &S::PuntYardage,     &S::PuntLong,          &S::PuntReturnYardsAllowed};
constexpr std::array<U8 S::*, 28> kStatBytes = {
    &S::Fumbles,          &S::FumblesRecovered,     &S::RushTouchdowns,       &S::Receptions,
    &S::ReceivingTouchdowns, &S::Drops,             &S::PassingTouchdowns,    &S::InterceptionsThrown,
    &S::TimesSacked,      &S::Tackles,              &S::Stuffs,               &S::PassesDefensed,
    &S::Hurries,          &S::Sacks,                &S::Interceptions,        &S::InterceptionTouchdowns,
    &S::KickReturns,      &S::KickReturnTouchdowns, &S::FairCatches,          &S::PuntReturnTouchdowns,
    &S::ExtraPointsAttempted, &S::ExtraPointsMade,  &S::FieldGoalsAttempted,  &S::FieldGoalsMade,
    &S::FieldGoalLong,    &S::Punts,                &S::PuntsBlocked,         &S::PuntsReturned};
using E = PlayerExtraRecord;
constexpr std::array<U8 E::*, 5> kAveragedRatings = {&E::RunDefense, &E::PassRush, &E::PassDefense, &E::RunBlock,
                                             &E::PassBlock};

// Copies of a player's records, kept because the side they come from is reused for the next team.
struct Collected {
  PlayerRecord Player;
  StatLine Real;
  PlayerExtraRecord Extra;
};

// One player's three accumulators: records of the averaged fields' widths, each sum rounded into
// its field at every step.
struct Sums {
  StatLine Real{};
  PlayerExtraRecord Extra{};
  PlayerRecord Player{};
  double Weight = 0;
};

void Add(Sums& sums, const Collected& c, double w) {
  for (auto m : kStatWords) sums.Real.*m = sums.Real.*m + w * (c.Real.*m);
  for (auto m : kStatBytes) sums.Real.*m = sums.Real.*m + w * (c.Real.*m);
  // Games are summed at five times their size because the sum is rounded into its field at every
  // step: 12 games at weight 0.15 add 9 instead of 1.8 rounded to 2. Average divides the 5 out
  // again.
  sums.Real.Games = sums.Real.Games + 5 * w * c.Real.Games;
  for (auto m : kAveragedRatings) sums.Extra.*m = sums.Extra.*m + w * (c.Extra.*m);
  sums.Player.KickoffDistance = sums.Player.KickoffDistance + w * c.Player.KickoffDistance;
  sums.Player.KickReturnAdjustment = sums.Player.KickReturnAdjustment + w * c.Player.KickReturnAdjustment;
  sums.Weight += w;
}

void Average(const Sums& sums, Side& side, int slot) {
  // Dividing by the weight actually found makes up for absent seasons: 100 attempts in the last
  // season alone sum to 52, and 52 / 0.52 gives 100 again. The weight must be above 0, which the
  // caller checks.
  const double per = 1 / sums.Weight;
  StatLine& real = side.StatLines[1][slot];
  for (auto m : kStatWords) real.*m = (sums.Real.*m) * per;
  for (auto m : kStatBytes) real.*m = (sums.Real.*m) * per;
  // Ratings are cut to a whole number by Int, while the statistics above are stored without it.
  for (auto m : kAveragedRatings) side.PlayerExtras[slot].*m = Int((sums.Extra.*m) * per);
  PlayerRecord& p = side.Players[slot];
  p.KickoffDistance = sums.Player.KickoffDistance * per;
  p.KickReturnAdjustment = sums.Player.KickReturnAdjustment * per;
  // Takes the factor 5 of Add out and sets a floor of 8 games, which the durability below is based
  // on as well.
  const double games = std::max(Int(sums.Real.Games * per / 5), 8.0);
  real.Games = games;
  // Durability is the share of the season played, in tenths and rounded: 12 of 16 games gives
  // Int(7.5 + 0.5) = 8. The clamp keeps it from 1 to 10.
  const double durability = Int(games * 10 / side.SideSeasonGames + 0.5);
  side.PlayerRatings[slot].Durability = std::clamp(durability, 1.0, 10.0);
}

// The folders of the projection and its three seasons, oldest first, the projection last; the
// message naming the first one missing.
struct SeasonFolders {
  std::vector<std::string> Earlier;
  std::string Projection;
  // Empty when all four folders were found.
  std::string Missing;
};

SeasonFolders FindSeasonFolders(const WorkbenchFolders& folders) {
  SeasonFolders found;
  const std::string& seasons = folders.Path(WorkbenchFolder::Seasons);
  const auto find = [&](const std::string& name) {
    const std::string folder = ExistingSeasonFolder(seasons, name);
    // Only the first missing folder is recorded. The search goes on, so the other paths are filled
    // in where they exist.
    if (folder.empty() && found.Missing.empty()) found.Missing = seasons + name + ": the season folder is missing";
    return folder;
  };
  for (int year = kCollegeProjectionYear - 3; year < kCollegeProjectionYear; ++year)
    found.Earlier.push_back(find(CollegeSeasonFolderName(year)));
  found.Projection = find(CollegeProjectionFolderName(kCollegeProjectionYear));
  return found;
}

bool AskProjection(World& w, const std::string& text) {
  return w.services.Prompt->Ask(text, kWorkbenchTitle, MsgButtons::YesNo, MsgIcon::None) == MsgYes;
}

}  // namespace

std::string CollegeProjectionFolderName(int projectionYear) {
  return "FB" + std::to_string(projectionYear) + "CollegeProjection";
}

std::string CollegeSeasonFolderName(int year) { return "FB" + std::to_string(year) + "College"; }

// An offensive position wins over a defensive one, and that over special teams. Combined codes are
// settled by the real-life figures: a "QB-RB" with 100 passes counts as RB from 121 rushes on, an
// "RB-WR" with as many rushes as catches stays RB, and a "K-P" with as many kicks as punts stays
// K. The result is empty if no position is set.
std::string CollegeGroupCode(const PlayerRecord& player, const StatLine& real) {
  std::string off = player.OffPosition.Get();
  if (off == "QB-RB") off = real.RushAttempts > 1.2 * real.PassAttempts ? "RB" : "QB";
  else if (off == "QB-WR") off = real.Receptions > 1.2 * real.PassAttempts ? "WR" : "QB";
  else if (off == "RB-WR") off = real.RushAttempts < real.Receptions ? "WR" : "RB";
  else if (off == "C-G") off = "G";
  else if (off == "C-T") off = "T";
  else if (off == "G-T") off = "G";
  else if (off == "C-G-T") off = "C";
  if (!off.empty()) return off;
  std::string def = player.DefPosition.Get();
  if (def == "DL") def = "DT";
  else if (def == "LB") def = "ILB";
  else if (def == "DB") def = "CB";
  if (!def.empty()) return def;
  std::string st = player.StPosition.Get();
  if (st == "K-P") st = real.ExtraPointsAttempted + real.FieldGoalsAttempted < real.Punts ? "P" : "K";
  return st;
}

// Ranks the players of each group without sorting: the threshold falls by one per pass, and a
// player gets the next number in the first pass he reaches. Higher measures therefore come first
// and equal ones go by slot.
void RenameCollegeTeam(Side& side) {
  const int team = side.SideTeamNumber;
  std::array<bool, kPlayersPerTeam + 1> done{};
  std::array<std::string, kPlayersPerTeam + 1> code;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    code[slot] = CollegeGroupCode(side.Players[slot], side.StatLines[1][slot]);
  const std::string abbreviation = side.SideTeamHeader.Abbreviation.Get();
  for (const Group& group : CollegeGroups()) {
    int counter = 0;
    for (int threshold = group.Start; threshold >= 1; --threshold) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        PlayerRecord& p = side.Players[slot];
        if (p.PlayerTeam != team || done[slot] || code[slot] != group.Code) continue;
        // The 5 added lets players without any figures be ranked too: a measure of 0 is taken at
        // threshold 5, before the countdown ends at 1.
        if (group.Measure(p, side.StatLines[1][slot], side.PlayerExtras[slot]) + 5 < threshold) continue;
        done[slot] = true;
        // The first quarterback of a team abbreviated ALA becomes "ALA-QB-1".
        const std::string name = abbreviation + "-" + group.Code + "-" + std::to_string(++counter);
        p.FullName = name;
        p.ShortName = Left(name, 10);
      }
    }
  }
}

CollegeToolOutcome RenameCollegeSeasons(World& w, const WorkbenchFolders& folders) {
  CollegeToolOutcome out;
  if (!AskProjection(w, "Create COLLEGE Projection?")) return out;
  const SeasonFolders seasons = FindSeasonFolders(folders);
  // If the projection folder is missing, its expected path is built instead, so the message below
  // can still name it.
  const std::string projection =
      seasons.Projection.empty()
          ? folders.Path(WorkbenchFolder::Seasons) + CollegeProjectionFolderName(kCollegeProjectionYear) + "/"
          : seasons.Projection;
  // The open league must be the projection itself, because the year change below is applied to
  // whichever league is open.
  if (WithTrailingSep(ResolveNoCase(w.program.LeagueFolder)) != projection) {
    out.Message = "Needs Correcting: PlayerDir$ Should be: " + projection;
    out.Icon = MsgIcon::Critical;
    return out;
  }
  if (!seasons.Missing.empty()) {
    out.Message = seasons.Missing;
    out.Icon = MsgIcon::Exclamation;
    return out;
  }
  if (w.sides[1].SideTeamHeader.SeasonYear != kCollegeProjectionYear) {
    ForEachTeamJournaled(w, [](Side& side) {
      side.SideTeamHeader.SeasonYear = kCollegeProjectionYear;
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
        side.StatLines[1][slot].SeasonYearCode = kCollegeProjectionYear - 1850;
    });
  }
  std::vector<std::string> order = seasons.Earlier;
  order.push_back(seasons.Projection);
  for (const std::string& folder : order)
    VisitLeagueFolder(w, folder, [&w] { ForEachTeamJournaled(w, RenameCollegeTeam); });
  out.Done = true;
  out.Message = "Done Renaming!";
  return out;
}

// The three weights add up to 1 and favour the latest season. Any other distance weighs 0 and so
// adds nothing to the averages.
double CollegeProjectionWeight(int yearsBefore) {
  switch (yearsBefore) {
    case 1: return 0.52;
    case 2: return 0.33;
    case 3: return 0.15;
    default: return 0;
  }
}

CollegeToolOutcome CollegeProjection(World& w, const WorkbenchFolders& folders) {
  CollegeToolOutcome out;
  if (!AskProjection(w, "Create Projection?")) return out;
  const SeasonFolders seasons = FindSeasonFolders(folders);
  const std::optional<std::string> agents = folders.FileIn(WorkbenchFolder::WorkFiles, kCollegeAgentsFileName);
  const std::optional<std::string> zero = folders.FileIn(WorkbenchFolder::WorkFiles, kZeroRecordFileName);
  if (!seasons.Missing.empty() || !FolderExists(folders.Path(WorkbenchFolder::WorkFiles))) {
    out.Message = seasons.Missing.empty()
                      ? WithoutTrailingSep(folders.Path(WorkbenchFolder::WorkFiles)) + ": the folder is missing"
                      : seasons.Missing;
    out.Icon = MsgIcon::Exclamation;
    return out;
  }

  // The players of the three seasons, oldest first, in team and slot order.
  std::vector<Collected> collected;
  // Going from the oldest season to the latest matters later: when a name matches in several
  // seasons, the last match sets the running style.
  for (const std::string& folder : seasons.Earlier)
    VisitLeagueFolder(w, folder, [&] {
      ForEachTeamLoaded(w, [&](Side& side) {
        for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
          if (side.Players[slot].PlayerTeam == side.SideTeamNumber)
            collected.push_back({side.Players[slot], side.StatLines[1][slot], side.PlayerExtras[slot]});
      });
    });
  // Checked before the work files or any team are written.
  if (static_cast<long>(collected.size()) > kMaxCollectedPlayers) {
    out.Message = "The three seasons hold more than" + Str(kMaxCollectedPlayers) + " players.";
    out.Icon = MsgIcon::Exclamation;
    return out;
  }
  ReplaceFile(ResolveNoCase(*zero), std::string_view(std::string(100, '\0') + "\r\n"));
  {
    const std::string path = ResolveNoCase(*agents);
    // Emptied first, so that no records of a longer earlier run remain behind the new ones.
    ReplaceFile(path, std::string_view());
    RecordFile file(path, 100, RecordFile::Mode::ReadWrite);
    for (std::size_t k = 1; k <= collected.size(); ++k) {
      // Each player takes six records of 100 bytes: player 1 starts at record 1, player 2 at 7.
      // His main record comes first, the statistics line from the second on, the extras in the
      // sixth.
      const long first = 6 * static_cast<long>(k) - 5;
      file.Write(first, collected[k - 1].Player);
      file.Write(first + 1, collected[k - 1].Real);
      file.Write(first + 5, collected[k - 1].Extra);
    }
  }

  VisitLeagueFolder(w, seasons.Projection, [&] {
    ForEachTeamJournaled(w, [&collected](Side& side) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        if (side.Players[slot].PlayerTeam != side.SideTeamNumber) continue;
        Sums sums;
        // The name is read before the loop and compared in its raw stored form, so letter case and
        // padding count.
        const std::string name = side.Players[slot].FullName.Raw();
        for (const Collected& c : collected) {
          if (c.Player.FullName.Raw() != name) continue;
          Add(sums, c, CollegeProjectionWeight(kCollegeProjectionYear - (c.Real.SeasonYearCode + 1850)));
          side.Players[slot].RushingStyle = c.Player.RushingStyle.Raw();
          side.PlayerExtras[slot].RatingsMarker = 32033;
        }
        // A player whose name was found in none of the seasons keeps the figures he already has.
        if (sums.Weight > 0) Average(sums, side, slot);
      }
    });
  });
  out.Done = true;
  out.Message = "DONE!";
  return out;
}

}  // namespace tf
