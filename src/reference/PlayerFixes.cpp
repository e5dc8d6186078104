/*
 * Runs twelve numbered general rules over one player's season data, with the name-keyed rules for
 * that stage called before the first and after each of them. The order matters: later rules see
 * the names, positions and ratings that earlier ones changed. Position tests read the codes in the
 * scratch data, which are copied from the player record at the start and again after each applied
 * named rule. Two marker values in the usage record keep the stamina and older-name steps from
 * being repeated for a player.
 */
#include "reference/PlayerFixes.h"

#include <string>
#include <string_view>

#include "reference/PlayerCorrections.h"
#include "reference/PlayerFixTables.h"
#include "reference/Salary.h"
#include "support/Numbers.h"

namespace tf {
namespace {

constexpr int kSeasonBase = 1850;

// The stamina letter is kept as its character code.
constexpr int kStaminaC = 'c';
constexpr int kStaminaD = 'd';
// The codes rise from c to e, so letters can be compared with less-than when a minimum is applied.
constexpr int kStaminaE = 'e';

// Markers are compared for equality, so any other value in the field counts as not yet done.
constexpr int kPlaysStaminaMarker = 99;
constexpr int kNameFixMarker = 22;

struct CollegeSpelling {
  std::string_view Read;
  std::string_view Stored;
};

// Whole-name matches. No stored spelling is also a read spelling, so a converted name passes
// through again unchanged.
constexpr CollegeSpelling kCollegeSpellings[] = {
    {"Ohio University", "Ohio"},
    {"Nevada-Reno", "Nevada"},
    {"Southeast Louisiana", "Southeastern Louisiana"},
    {"BYU", "Brigham Young"},
    {"Northwestern State", "Northwestern State (LA)"},
    {"Wayne State", "Wayne State (MI)"},
    {"Pittsburg S. (KS)", "Pittsburg State"},
    {"Abilene Chrisitian", "Abilene Christian"},
    {"Concordia", "Concordia (QB)"},
    {"Monmouth (NJ)", "Monmouth"},
    {"St. Mary's", "St. Mary's (CA)"},
    {"Towson State", "Towson"},
    {"East Central", "East Central (OK)"},
    {"Tenneessee", "Tennessee"},
    {"Missouri Western State", "Missouri Western"},
    {"Regina (Canada)", "Regina"},
    {"UC Davis", "California Davis"},
    {"Missouri Southern", "Missouri Southern State"},
    {"UTEP", "Texas-El Paso"},
    {"Tennessee-Chattanooga", "Chattanooga"},
};

bool IsKickerCode(ShortCode code) { return code == "K" || code == "P" || code == "K-P"; }

// Has to follow any change to the record's positions, or the position tests would work on the old
// codes.
void CopyPositions(World& w, const PlayerRecord& p) {
  w.scratch.OffensePosition = PositionCode(p.OffPosition);
  w.scratch.DefensePosition = PositionCode(p.DefPosition);
  w.scratch.SpecialPosition = PositionCode(p.StPosition);
}

std::string KeyOf(const PlayerRecord& p, FixKey key) {
  switch (key) {
    case FixKey::FullName:
      return p.FullName.Get();
    case FixKey::ShortName:
      return p.ShortName.Get();
    case FixKey::FullNameStart:
      return Left(p.FullName.Get(), 5);
  }
  return {};
}

// A condition left at 0 or empty is skipped. The player's real-life season and the season of his
// team are separate tests, and a rule may set both.
bool NamedFixHolds(const PlayerFixTarget& t, const NamedPlayerFix& fix) {
  if (KeyOf(t.player, fix.Key) != fix.Name) return false;
  if (fix.Season != 0 && t.real.SeasonYearCode + kSeasonBase != fix.Season) return false;
  const TeamRecord& header = t.side.SideTeamHeader;
  if (fix.TeamSeason != 0 && header.SeasonYear != fix.TeamSeason) return false;
  if (!fix.TeamCity.empty() && Trim(t.w.league.CityNames[t.w.scratch.TeamNumber]) != fix.TeamCity) return false;
  if (!fix.TeamAbbreviation.empty() && header.Abbreviation.Get() != fix.TeamAbbreviation) return false;
  return true;
}

// The name-keyed rules that follow general rule `afterRule`, in table order; each sees the
// changes of the ones before it.
void RunNamedFixes(PlayerFixTarget& t, std::span<const NamedPlayerFix> fixes, int afterRule) {
  for (const NamedPlayerFix& fix : fixes) {
    // Rules for other stages, and rules without an action, are passed over.
    if (fix.AfterRule != afterRule || fix.Apply == nullptr || !NamedFixHolds(t, fix)) continue;
    fix.Apply(t);
    CopyPositions(t.w, t.player);
  }
}

// A role from the list of the season; roles 2 and 3 change the salary at once.
void SetRoleFromList(PlayerFixTarget& t, std::span<const SpecialTeamsRoleRow> roles, bool salaryForHigherRoles) {
  const std::string name = t.player.FullName.Get();
  for (const SpecialTeamsRoleRow& row : roles) {
    if (row.Name != name) continue;
    // A failed position test moves on to the next row instead of ending the search, so two rows
    // can share a name and differ by position.
    if (!row.DefPosition.empty() && t.w.scratch.DefensePosition != row.DefPosition) continue;
    t.usage.SpecialTeamsLevel = row.Role;
    if (salaryForHigherRoles && row.Role > 1) SetPlayerSalary(t.w);
    return;
  }
}

int StaminaFromPlays(const PlayerFixTarget& t) {
  const Scratch& s = t.w.scratch;
  // Divides by games played, so the caller must rule out 0 first. With 600 offensive and 40
  // defensive plays in 16 games the rate is 40, which gives d.
  const double perGame =
      static_cast<double>(t.usage.RealOffensivePlays + t.usage.RealDefensivePlays) / t.real.Games;
  int letter = perGame >= 60 ? kStaminaE : (perGame >= 40 ? kStaminaD : kStaminaC);
  // A minimum for quarterbacks and kickers: c is raised to d, and e is kept.
  if (letter < kStaminaD && (s.OffensePosition == "QB" || IsKickerCode(s.SpecialPosition))) letter = kStaminaD;
  // With neither an offensive nor a defensive position the letter is d whatever the rate, even
  // where that lowers an e.
  if (s.OffensePosition.empty() && s.DefensePosition.empty()) letter = kStaminaD;
  return letter;
}

}  // namespace

std::string NormalizeCollegeName(std::string_view college) {
  std::string name(college);
  // Cuts four characters, the space included: "Iowa St." becomes "Iowa State". This precedes the
  // table so that "Wayne St." can go on to "Wayne State (MI)".
  if (name.ends_with("St.")) name = Left(name, static_cast<long>(name.size()) - 4) + " State";
  for (const CollegeSpelling& s : kCollegeSpellings) {
    if (name == s.Read) return std::string(s.Stored);
  }
  return name;
}

void ApplyPlayerFixes(World& w, const PlayerFixTables& tables) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  // The target holds references into the side tables, so a named rule that writes through it
  // changes the stored data directly.
  PlayerFixTarget t{w,
                    side,
                    slot,
                    side.Players[slot],
                    side.StatLines[1][slot],
                    side.PlayerExtras[slot],
                    side.PlayerRatings[slot],
                    side.PlayerUsage[slot]};
  PlayerRecord& p = t.player;
  StatLine& real = t.real;
  Scratch& s = w.scratch;
  CopyPositions(w, p);
  auto named = [&](int afterRule) { RunNamedFixes(t, tables.NamedFixes, afterRule); };

  named(0);
  // 1. A single kick return's long is its yardage.
  if (real.KickReturns == 1 && real.KickReturnLong >= 0) real.KickReturnLong = real.KickReturnYardage.Get();
  named(1);

  // 2. Pure passers and kickers are never of the lowest stamina.
  if (t.ratings.UsageClass == kStaminaC) {
    // The other two position codes must be empty, so a quarterback who also has a defensive
    // position is not raised by this rule.
    const bool purePasser = StartsWith(s.OffensePosition, "QB") && s.DefensePosition.empty() && s.SpecialPosition.empty();
    const bool pureKicker = (StartsWith(s.SpecialPosition, "P") || StartsWith(s.SpecialPosition, "K")) &&
                            s.OffensePosition.empty() && s.DefensePosition.empty();
    if (purePasser || pureKicker) t.ratings.UsageClass = kStaminaD;
  }
  named(2);

  // 3.
  if (p.KickReturnAdjustment > 20) p.KickReturnAdjustment = 0;
  named(3);

  // 4. Stamina from the plays of seasons from 2018, once per player.
  if (real.SeasonYearCode > 2017 - kSeasonBase && t.usage.PlayerFixMarker != kPlaysStaminaMarker &&
      side.SideTeamHeader.TeamKind.Get() != "C" &&
      (t.usage.RealOffensivePlays > 9 || t.usage.RealDefensivePlays > 9) && real.Games != 0) {
    // Marked before the letter is computed, so later runs leave the stamina alone and a change
    // made to it afterwards survives this rule.
    t.usage.PlayerFixMarker = kPlaysStaminaMarker;
    t.ratings.UsageClass = StaminaFromPlays(t);
  }
  named(4);

  // 5. Kick ratings of players who do not kick.
  if (!IsKickerCode(s.SpecialPosition) && s.SpecialPosition != "ALL") {
    // Applies to players whose special-teams code is neither a kicking code nor "ALL", and
    // overwrites what rule 3 left in the return adjustment.
    p.KickReturnAdjustment = 5;
    p.KickoffDistance = 40;
  }
  named(5);

  // 6.
  if (real.SeasonYearCode <= 2016 - kSeasonBase) ApplyOlderSeasonNameFixes(w, tables.OlderNames);
  named(6);

  // 7.
  if (real.SeasonYearCode == 2019 - kSeasonBase) SetRoleFromList(t, tables.Roles2019, true);
  named(7);

  // 8.
  RepairNamedPlayerData(w);
  // The repairs just run may have respelled the full name, so named rules from this stage on must
  // be keyed by the corrected spelling.
  named(8);

  // 9.
  t.usage.College = NormalizeCollegeName(t.usage.College.Get());
  // From here on a named rule that tests the college sees the normalized spelling.
  named(9);

  // 10.
  if (real.SeasonYearCode == 2017 - kSeasonBase) {
    SetRoleFromList(t, tables.Roles2017, false);
    // The list lookup was told not to touch the salary, because this test covers it. It also
    // recomputes the salary of an unlisted player who already had a level above 1.
    if (t.usage.SpecialTeamsLevel > 1) SetPlayerSalary(w);
  }
  named(10);

  // 11. Running backs who carry the ball also block.
  if (s.OffensePosition == "RB" || s.OffensePosition == "RB-WR") {
    // Fills in ratings that are 0 and leaves others alone: 31 rushes give a run block of 1, and it
    // takes 101 to give a pass block of 1 as well.
    if (t.extra.RunBlock == 0 && real.RushAttempts > 30) t.extra.RunBlock = 1;
    if (t.extra.PassBlock == 0 && real.RushAttempts > 100) t.extra.PassBlock = 1;
  }
  named(11);

  // 12. Kicker and punter codes from the statistics.
  std::string special = s.SpecialPosition.Str();
  // A K-P without punts becomes K, a K with punts becomes K-P, and a P with field goal or extra
  // point attempts becomes K-P. Other codes pass through.
  if (special == "K-P" && real.Punts == 0) {
    special = "K";
  } else if ((special == "K" && real.Punts != 0) ||
             (special == "P" && (real.FieldGoalsAttempted != 0 || real.ExtraPointsAttempted != 0))) {
    special = "K-P";
  }
  // Record and scratch copy are written together, so that the last named rules see the new code in
  // both.
  if (special != s.SpecialPosition) {
    p.StPosition = special;
    s.SpecialPosition = special;
  }
  named(12);
}

void ApplyOlderSeasonNameFixes(World& w, std::span<const OlderNameFix> table) {
  Side& side = w.CurrentSide();
  const int slot = w.scratch.PlayerIndex;
  PlayerRecord& p = side.Players[slot];
  PlayerUsageRecord& usage = side.PlayerUsage[slot];
  // The marker is set before the search, so a player without an entry is also finished after one
  // run, and rows added later do not reach him.
  if (usage.NameFixMarker == kNameFixMarker) return;
  usage.NameFixMarker = kNameFixMarker;

  const std::string name = p.FullName.Get();
  const int season = side.StatLines[1][slot].SeasonYearCode + kSeasonBase;
  for (const OlderNameFix& e : table) {
    // The first key is compared even when empty, which lets an entry stand for a blank name. Empty
    // second and third keys are ignored.
    const bool listed = e.Keys[0] == name || (!e.Keys[1].empty() && e.Keys[1] == name) ||
                        (!e.Keys[2].empty() && e.Keys[2] == name);
    if (!listed) continue;
    // The first entry that lists the name decides: if one of its conditions fails the search ends,
    // and later entries with the same name are not tried.
    if (!e.College.empty() && usage.College.Get() != e.College) return;
    // Returns when the position test disagrees with what the entry wants. For "QB" with
    // NotOffPosition set, a QB is turned away and an RB goes on.
    if (!e.OffPosition.empty() && (p.OffPosition.Get() == e.OffPosition) == e.NotOffPosition) return;
    // Both bounds are inclusive, and a bound of 0 leaves that end open.
    if ((e.FirstSeason != 0 && season < e.FirstSeason) || (e.LastSeason != 0 && season > e.LastSeason)) return;
    if (!e.KeepsName) p.FullName = e.NewName;
    if (!e.NewCollege.empty()) usage.College = e.NewCollege;
    return;
  }
}

void ApplyPlayerFixes(World& w) { ApplyPlayerFixes(w, BuiltInPlayerFixes()); }
void ApplyOlderSeasonNameFixes(World& w) { ApplyOlderSeasonNameFixes(w, BuiltInPlayerFixes().OlderNames); }

}  // namespace tf
