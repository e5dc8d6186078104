/*
 * Carries out the team-wide portions of a load as separate procedures that work on the side
 * w.scratch.LoopSide and the team w.scratch.TeamNumber. They fetch the header, settings and
 * histories, repair values out of range, convert old parks, colours and logos, and fill texts and
 * flags derived from the roster. Many conversions are guarded by a marker in the settings record
 * or game plan: it is set with the change, so later loads leave subsequent edits alone once the
 * record is written. Steps that go through the team's players need the roster in place, and
 * several depend on an order noted at them.
 */
#include "game/loading/TeamLevelSteps.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "data/PictureChoice.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "data/TeamLoadSteps.h"
#include "reference/AlternateReality.h"
#include "reference/PlayerCorrections.h"
#include "reference/TeamCorrections.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

// The built-in lists name real players and stadiums that the program's data does not give;
// they stay empty, and the steps run on whatever rows they hold.
const std::span<const NamedRatingsFix> kNevada2010RatingsFixes{};
const std::span<const std::string_view> kBostonCollege2010Kickers{};
const std::span<const std::string_view> kKickBlockerNames{};
const std::span<const std::string_view> kNewYorkFormerStadiums{};
const std::span<const std::string_view> kOldNewEnglandLogos{};

namespace {

constexpr long kWhite = 16777215;
constexpr long kBlack = 0;

int Team(const World& w) { return w.scratch.TeamNumber; }
Side& LoadSide(World& w) { return w.sides[w.scratch.LoopSide]; }
const Side& LoadSide(const World& w) { return w.sides[w.scratch.LoopSide]; }
// These shorthands return references chosen by the two scratch indices at the time of the call, so
// TeamNumber and LoopSide must be set before any step runs.
TeamRecord& H(World& w) { return LoadSide(w).SideTeamHeader; }
TeamMiscRecord& M(World& w) { return w.league.TeamMisc[Team(w)]; }
GamePlanRecord& G(World& w) { return w.league.GamePlans[Team(w)]; }

bool IsTeamPlayer(const World& w, int slot) { return LoadSide(w).Players[slot].PlayerTeam == Team(w); }

// Calls fn(slot) for each of the team's players, in slot order.
template <typename Fn>
void ForEachTeamPlayer(const World& w, Fn&& fn) {
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    if (IsTeamPlayer(w, slot)) fn(slot);
  }
}

int GamesPlayed(const TeamRecord& h) { return h.Wins + h.Losses + h.Ties; }

std::string TrimmedCity(const TeamRecord& h) { return h.City.Get(); }

bool Contains(std::span<const std::string_view> list, std::string_view s) {
  // The match is exact, case included; callers that pass an upper-case text need upper-case
  // entries. An empty list matches nothing.
  return std::find(list.begin(), list.end(), s) != list.end();
}

// The colour of a number of the old 16-colour palette.
long PaletteColour(int number) {
  switch (number) {
    // Numbers 8 apart share a colour, so 4 and 12 both give 255.
    case 1: case 9: return 16711680;
    case 2: case 10: return 65280;
    case 3: case 11: return 16776960;
    case 4: case 12: return 255;
    case 5: case 13: return 16711935;
    case 6: case 14: return 65535;
    case 7: case 15: return kWhite;
    default: return kBlack;  // 0 and 8
  }
}

}  // namespace

void ClearSideForLoad(World& w) {
  // The side is made again where it stands, as a new one is made: building a fresh side and
  // moving it over wrote every byte of it three times (cleared, moved, dropped) at every load.
  static_assert(std::is_nothrow_default_constructible_v<Side>);
  Side& side = LoadSide(w);
  // The team number, the coach type and the extra-point kicker are the only values that outlive
  // the reset; the string is moved out because destroying the side would take it along.
  const int team = side.SideTeamNumber;
  std::string coachType = std::move(side.SideCoachType);
  const int extraPointKicker = side.ExtraPointKicker;
  std::destroy_at(&side);
  // Between these two calls no Side lives at this address, so the constructor must not throw,
  // which the assertion guarantees. The reference stays usable because the new object has the same
  // type and place.
  std::construct_at(&side);
  side.SideTeamNumber = team;
  side.SideCoachType = std::move(coachType);
  side.ExtraPointKicker = extraPointKicker;
}

void ReadTeamHeader(World& w) {
  TeamRecord& h = H(w);
  // The record is stored in the side first, since CheckTeamRecord receives only w and has to find
  // it there.
  h = ReadTeamRecord(w, Team(w));
  CheckTeamRecord(w);
  if (h.TeamKind.Get() == "C" && h.HomePark < 2 && h.SeasonYear > 1998) SetCollegeStadium(w);
}

void RepairHeaderTexts(World& w) {
  TeamRecord& h = H(w);
  if (h.Abbreviation.Raw().find_first_of("/\\*!@?#=") != std::string::npos) {
    h.Abbreviation = Trim(h.City.Raw().substr(0, 3));
  }
  if (h.PassYds > 10000 || h.SackYdsLost > 10000) {
    h.PassYds = 0;
    h.SackYdsLost = 0;
  }
  if (h.CoachName.Raw().find_first_of("\\/") != std::string::npos) h.CoachName = "";
}

void ReadTeamSettingsAndHistories(World& w) {
  const int team = Team(w);
  ReadOffenseScouting(w, team, w.league.OffenseScouting[team]);
  ReadDefenseScouting(w, team, w.league.DefenseScouting[team]);
  M(w) = ReadTeamMiscRecord(w, team);
}

void DefaultLeagueCaliber(World& w) {
  TeamMiscRecord& m = M(w);
  if (m.LeagueCaliberMarker == 99) return;
  // Marked before the early return below, so a team that does not qualify is not examined again
  // either.
  m.LeagueCaliberMarker = 99;
  m.LeagueCaliber = 0;
  const TeamRecord& h = H(w);
  if (h.TeamKind.Get() != "P" || h.SeasonYear >= 1985 || w.league.LeagueCommonYear <= 0) return;
  const std::string folder = UpperAscii(WithoutTrailingSep(w.program.LeagueFolder));
  // The level is read off the end of the folder name, which is why case and a trailing separator
  // are removed first: a folder ending in 1965A or 1984U counts, one ending in 1970A does not.
  bool lowerLevel = folder.ends_with("USFL") || folder.ends_with("AAFC") || folder.ends_with("WFL");
  for (int year = 1960; year <= 1969; ++year) lowerLevel = lowerLevel || folder.ends_with(std::to_string(year) + "A");
  for (int year = 1983; year <= 1985; ++year) lowerLevel = lowerLevel || folder.ends_with(std::to_string(year) + "U");
  if (lowerLevel) m.LeagueCaliber = 1;
}

void CheckRealLifeRecord(World& w) {
  TeamMiscRecord& m = M(w);
  const auto outOfRange = [](int points) { return points < 0 || points > 1999; };
  // One bad figure drops the whole record. Fewer than two games also count as no record, so 1-0-0
  // is cleared while 1-1-0 stays.
  if (m.RealWins > 29 || m.RealLosses > 29 || m.RealTies > 29 || outOfRange(m.RealPointsFor) ||
      outOfRange(m.RealPointsAgainst) || m.RealWins + m.RealLosses + m.RealTies < 2) {
    m.RealWins = 0;
    m.RealLosses = 0;
    m.RealTies = 0;
    m.RealPointsFor = 0;
    m.RealPointsAgainst = 0;
  }
}

void UpkeepSettingsRecord(World& w) {
  TeamMiscRecord& m = M(w);
  const TeamRecord& h = H(w);
  // Every alias starts as the team's own abbreviation; the marker then protects aliases entered
  // later.
  if (m.AlsoKnownAsMarker != 99) {
    m.AlsoKnownAsMarker = 99;
    for (auto& abbreviation : m.AlsoKnownAs) abbreviation = h.Abbreviation.Get();
  }
  if (m.StreakMarker != 99) {
    m.StreakMarker = 99;
    m.StreakCount = 0;
  }
  m.SeasonYearCopy = h.SeasonYear;
  if (m.ThirdColor > kWhite) m.ThirdColor = kBlack;
}

void DefaultTouchdownMusic(World& w) {
  TeamMiscRecord& m = M(w);
  if (m.FightSongMarker == 23) return;
  m.FightSong = "Kvx Cheer 4";
  m.FightSongMarker = 23;
}

void CheckTeamColours(World& w) {
  TeamMiscRecord& m = M(w);
  const auto checkPair = [](I32& fore, I32& back) {
    // The two colours are replaced together, since resetting just one could leave both alike.
    if (fore > 20000000 || back > 20000000) {
      fore = kWhite;
      back = kBlack;
    }
  };
  checkPair(m.RoadForeColor, m.RoadBackColor);
  checkPair(m.HomeForeColor, m.HomeBackColor);
  for (U8* count : {&m.ConferenceWins, &m.ConferenceLosses, &m.ConferenceTies}) {
    if (*count > 20) *count = 0;
  }
}

void CheckLogoFile(World& w) {
  TeamMiscRecord& m = M(w);
  const std::string logo = UpperAscii(m.LogoFile.Get());
  // The last four characters are compared, so the list holds JPEG without its dot to catch names
  // ending in .jpeg.
  const std::string ending = logo.size() >= 4 ? logo.substr(logo.size() - 4) : logo;
  for (std::string_view picture : {".JPG", ".BMP", ".WMF", ".GIF", "JPEG"}) {
    if (ending == picture) return;
  }
  // RepairLogo treats this same name, city plus .jpg, as a generic one and may have a picture
  // chosen in its place.
  m.LogoFile = TrimmedCity(H(w)) + ".jpg";
}

void CheckHeaderTotals(World& w) {
  TeamRecord& h = H(w);
  if (h.Turnovers < h.PassInt) h.Turnovers = h.PassInt.Get();
  if (h.OppTurnovers < h.OppPassInt) h.OppTurnovers = h.OppPassInt.Get();
  if (h.SeasonYear < 1919 || h.SeasonYear > 2099) h.SeasonYear = 2006;
  if (h.SeasonPowerTotal < 0 || h.SeasonPowerTotal > 1999) h.SeasonPowerTotal = 0;
  if (GamesPlayed(h) > 25) {
    h.Wins = 0;
    h.Losses = 0;
    h.Ties = 0;
  }
  // Comes after the reset above, so a record of more than 25 games loses its power total as well.
  if (GamesPlayed(h) == 0) h.SeasonPowerTotal = 0;
}

void TakeOverOldParkNumber(World& w) {
  TeamMiscRecord& m = M(w);
  if (m.HeaderParkMarker == 99) return;
  m.HeaderParkMarker = 99;
  TeamRecord& h = H(w);
  // Overwrites the park in the header, so RenumberParks has to come later or its new number would
  // be lost.
  h.HomePark = h.OldParkNumber.Get();
}

void ClearCollegeUsageBaselines(World& w) {
  GamePlanRecord& g = G(w);
  if (H(w).TeamKind.Get() != "C" || g.CollegeUsageMarker == 99) return;
  g.CollegeUsageMarker = 99;
  ForEachTeamPlayer(w, [&](int slot) { LoadSide(w).PlayerExtras[slot].UsageBaselineMarker = 0; });
}

void ReadGameHighs(World& w) {
  const int team = Team(w);
  ReadTeamGameHighs(w, team);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    PlayerLastGameRecord& highs = w.league.PlayerGameHighs[team][slot];
    // Highs stay only with the marker and at least one replay game, so the replay lines of the
    // roster must be loaded before. A player without games is cleared at each load.
    if (highs.GameDataMarker == 99 && LoadSide(w).StatLines[2][slot].Games != 0) continue;
    highs.GameDataMarker = 99;
    for (long k = 1; k <= 30; ++k) {
      highs.BestGameValue[k] = 0;
      highs.BestGameOpponent[k] = 0;
      highs.LastGameValue[k] = 0;
    }
    highs.LastGameOpponent = 0;
  }
}

void RenumberParks(World& w) {
  TeamMiscRecord& m = M(w);
  // Without the marker a team later given park 117 would be moved to 11 at the next load.
  if (m.ParkRenumberMarker == 99) return;
  m.ParkRenumberMarker = 99;
  struct Renumbering {
    int From, To;
  };
  static constexpr Renumbering kRenumberings[] = {{117, 11}, {246, 139}, {110, 251}, {247, 55},
                                                  {210, 65}, {255, 72},  {243, 54},  {244, 54}};
  TeamRecord& h = H(w);
  for (const Renumbering& r : kRenumberings) {
    if (h.HomePark == r.From) {
      h.HomePark = r.To;
      return;
    }
  }
}

void ClearSalariesBeforeColourConversion(World& w) {
  // Has to run before ConvertOldColours, which sets this flag to 1. The zero salaries are filled
  // again by SetSalariesAtLoad, which computes any salary of 0 for the team's players.
  if (M(w).ColorConversionDone == 1) return;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) LoadSide(w).Players[slot].Salary = 0;
}

void CheckScheduleStrengthAndPenaltyFrequency(World& w) {
  TeamRecord& h = H(w);
  if (h.ScheduleStrength == 0 || h.ScheduleStrength > 10) h.ScheduleStrength = 5;
  if (h.TeamPenaltyFrequency == 0 || h.TeamPenaltyFrequency > 5) h.TeamPenaltyFrequency = 3;
}

void ConvertOldColours(World& w) {
  TeamMiscRecord& m = M(w);
  if (m.ColorConversionDone == 1) return;
  const TeamRecord& h = H(w);
  // Numbers beyond the palette get fixed colours instead of the black that PaletteColour returns
  // for them.
  const long fore = h.LegacyForeColorNumber > 15 ? kWhite : PaletteColour(h.LegacyForeColorNumber);
  const long back = h.LegacyBackColorNumber > 15 ? 255 : PaletteColour(h.LegacyBackColorNumber);
  m.HomeForeColor = fore;
  m.RoadForeColor = fore;
  m.HomeBackColor = back;
  m.RoadBackColor = back;
  m.LogoFile = "KVXHELM5.WMF";
  m.ColorConversionDone = 1;
}

void SumTeamPassAttempts(World& w) {
  Side& side = LoadSide(w);
  side.TeamPassAttempts = 0;
  ForEachTeamPlayer(w, [&](int slot) { side.TeamPassAttempts += side.StatLines[1][slot].PassAttempts; });
}

// Puts the plan's markers on disk; one set after this call lasts only if the plan is written
// again.
void WriteGamePlanAtLoad(World& w) { WriteGamePlan(w, Team(w), G(w)); }

void RepairLogo(World& w, std::span<const std::string_view> oldLogos) {
  TeamMiscRecord& m = M(w);
  TeamRecord& h = H(w);
  if (Contains(oldLogos, UpperAscii(m.LogoFile.Get()))) m.LogoFile = "NewEngland2.jpg";
  const std::string logo = m.LogoFile.Get();
  const bool generic = UpperAscii(logo) == "KVXHELM5.WMF" || logo.empty() || logo == TrimmedCity(h) + ".jpg";
  // A logo of any other name fails the generic test and leaves the marker open, so a picture is
  // still chosen if the logo turns generic by a later load.
  if (generic && m.LogoDefaultMarker != 99) {
    m.LogoDefaultMarker = 99;
    w.scratch.LogoRepairMode = 1;
    // Two Chicago teams share a city; the picture choice tells them apart by abbreviation.
    const Text<3> abbreviation = h.Abbreviation;
    if (TrimmedCity(h) == "Chicago") h.Abbreviation = "ChC";
    ChooseFieldPicture(w);
    h.Abbreviation = abbreviation;
  }
  if (UpperAscii(m.LogoFile.Get()) == "KVXHELM3.WMF") m.LogoFile = "KVXHELM5.WMF";
}

void SetTeamAbbreviationOnce(World& w) {
  TeamMiscRecord& m = M(w);
  if (m.IdentityFixMarker != 22) SetTeamAbbreviation(w);
  m.IdentityFixMarker = 22;
}

void CheckRedZoneCounters(World& w) {
  TeamMiscRecord& m = M(w);
  SeasonGame<U8>* const pairs[] = {&m.RedZoneTrips,         &m.RedZoneTouchdowns,         &m.RedZoneFieldGoals,
                                   &m.RedZoneTripsAllowed,  &m.RedZoneTouchdownsAllowed,  &m.RedZoneFieldGoalsAllowed,
                                   &m.FumblesLost,          &m.OppFumblesLost};
  bool clear = GamesPlayed(H(w)) == 0;
  // Only the first six counters are range-checked; the two fumble counters at the end are cleared
  // along with them.
  for (int k = 0; k < 6; ++k) clear = clear || (*pairs[k])[2] > 200;
  if (!clear) return;
  for (SeasonGame<U8>* pair : pairs) {
    (*pair)[2] = 0;
    (*pair)[3] = 0;
  }
}

void ApplyTeamSeasonCorrections(World& w, std::span<const NamedRatingsFix> nevada,
                                std::span<const std::string_view> bostonKickers) {
  const TeamRecord& h = H(w);
  if (h.SeasonYear != 2010) return;
  const std::string city = TrimmedCity(h);
  Side& side = LoadSide(w);
  if (city == "Nevada") {
    ForEachTeamPlayer(w, [&](int slot) {
      const std::string name = side.Players[slot].FullName.Get();
      for (const NamedRatingsFix& fix : nevada) {
        // The search goes on after a match, so the last entry for a name wins.
        if (fix.FullName != name) continue;
        side.PlayerRatings[slot].ShortYardage = fix.ShortYardage;
        side.PlayerRatings[slot].Breakaway = fix.Breakaway;
      }
    });
  } else if (city == "Boston College") {
    ForEachTeamPlayer(w, [&](int slot) {
      if (!Contains(bostonKickers, side.Players[slot].FullName.Get())) return;
      StatLine& line = side.StatLines[1][slot];
      line.FieldGoalsMade = 22;
      line.FieldGoalsAttempted = 25;
      line.ExtraPointsMade = 24;
      line.ExtraPointsAttempted = 25;
      line.FieldGoalLong = 49;
    });
  }
}

void SetInjuredList(World& w) {
  if (w.game.ResumedGame == "Y") return;
  Side& side = LoadSide(w);
  std::string list;
  ForEachTeamPlayer(w, [&](int slot) {
    const int games = side.Players[slot].InjuryGames;
    // A one-game absence set from the game-day list is no injury and is left out; the roster loop
    // flags it in PresetInactive.
    if (games == 0 || (games == 1 && side.PresetInactive[slot] != 0)) return;
    if (!list.empty()) list += ", ";
    list += Trim(side.PlayerLastName[slot]);
  });
  side.InjuredListText = list;
}

void SplitPlayerNames(World& w) {
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    w.scratch.PlayerIndex = slot;
    SplitPlayerName(w);
  }
}

void ApplyNameKeyedCorrections(World& w) {
  const Side& side = LoadSide(w);
  ForEachTeamPlayer(w, [&](int slot) {
    if (side.StatLines[1][slot].SeasonYearCode != 163) return;
    w.scratch.PlayerIndex = slot;
    ApplyPenaltyRatingFixes(w);
  });
  if (H(w).SeasonYear == 1955) SetSacked1955ByName(w);
}

// The per-player files hold the records of every team of the league; a load reads its own
// team's run of them in one read.
template <typename File>
Arr<typename File::Record, 1, kPlayersPerTeam> TeamRecords(const World& w) {
  Arr<typename File::Record, 1, kPlayersPerTeam> records;
  const File file(w, RecordFile::Mode::Read);
  file.ReadTeam(Team(w), std::span<typename File::Record>(records.begin(), records.end()));
  return records;
}

void ReadNicknames(World& w) {
  Side& side = LoadSide(w);
  // All slots are emptied first, so a slot not held by this team keeps no name from before.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.PlayerNicknames[slot].clear();
  const auto records = TeamRecords<NicknameFile>(w);
  ForEachTeamPlayer(w, [&](int slot) {
    const PlayerNicknameRecord& rec = records[slot];
    side.PlayerNicknames[slot] = ShownNickname(rec);
    // A record with the table marker is taken as it is and not looked up again.
    if (rec.NicknameMarker == kNicknameTableMarker) return;
    w.scratch.PlayerIndex = slot;
    ApplyPlayerNicknames(w);
  });
}

void ReadAlternateReality(World& w) {
  Side& side = LoadSide(w);
  const auto records = TeamRecords<AlternateFile>(w);
  const bool alternateLeague = w.league.LeagueRules.AlternateReality == 1;
  ForEachTeamPlayer(w, [&](int slot) {
    side.AlternateRealityFactors[slot] = records[slot];
    // Factors are built anew until the player has his first replay game; from then on the stored
    // ones stand, so they do not change during his season.
    if (side.StatLines[2][slot].Games != 0 || !alternateLeague) return;
    w.scratch.PlayerIndex = slot;
    BuildAlternateReality(w);
  });
}

bool RedoUsageClassMarker(World& w) {
  GamePlanRecord& g = G(w);
  const TeamRecord& h = H(w);
  if (h.SeasonYear > 2010 || w.league.LeagueRules.IsPlayoffLeague == 1) g.PlayoffUsageMarker = 99;
  const bool college = h.TeamKind.Get() == "C";
  // The marker in force is 77 for a college team and 99 otherwise. A 2005 team of another kind,
  // outside a playoff league and with marker 0, gets 99 and the answer true; the next load finds
  // 99 and answers false, so its role classes are redone once.
  const int inForce = college ? 77 : 99;
  if (g.PlayoffUsageMarker == inForce) return false;
  g.PlayoffUsageMarker = inForce;
  return h.SeasonYear < 2011 || college;
}

void CheckHomePark(World& w, std::span<const std::string_view> newYorkFormer) {
  TeamRecord& h = H(w);
  if (h.HomePark > kMaxParks || h.HomePark < 1) h.HomePark = 1;
  const Program& p = w.program;
  const std::string park = p.Parks[h.HomePark].ParkName.Get();
  // The last park of the table whose name starts with prefix; 0 when there is none.
  const auto lastParkNamed = [&](std::string_view prefix) {
    int found = 0;
    for (long k = 1; k <= std::min<long>(p.ParkCount, kMaxParks); ++k) {
      if (p.Parks[k].ParkName.Raw().starts_with(prefix)) found = static_cast<int>(k);
    }
    return found;
  };
  const std::string city = h.City.Raw();
  int successor = 0;
  if (city.starts_with("New York")) {
    for (std::string_view former : newYorkFormer) {
      if (park.starts_with(former)) successor = lastParkNamed("Giants");
    }
  } else if (city.starts_with("Jacksonville") && park.starts_with("Stanford")) {
    successor = lastParkNamed("ALLT");
  }
  if (successor != 0) h.HomePark = successor;
}

void MarkKickBlockers(World& w, std::span<const std::string_view> names) {
  Side& side = LoadSide(w);
  side.BlockingDefenderCount = 0;
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.BlockingDefender[slot] = 0;
  ForEachTeamPlayer(w, [&](int slot) {
    if (side.Players[slot].DefPosition.IsBlank()) return;
    // Upper-case first name, one space and upper-case last name is the form the list entries need.
    const std::string name = UpperAscii(side.PlayerFirstName[slot]) + " " + UpperAscii(side.PlayerLastName[slot]);
    if (!Contains(names, name)) return;
    side.BlockingDefender[slot] = 1;
    ++side.BlockingDefenderCount;
  });
}

void DefaultTeamFont(World& w) {
  GamePlanRecord& g = G(w);
  if (g.TeamFontMarker == 99) return;
  g.TeamFontName = "Arial";
  g.TeamFontMarker = 99;
}

void RejoinCommaNames(World& w) {
  if (w.game.GameInProgress == "Y") return;
  Side& side = LoadSide(w);
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
    const std::string name = side.Players[slot].FullName.Raw();
    const std::size_t comma = name.find(',');
    // The test for 19 also covers a name without a comma, as npos is the largest value. Reading
    // one past the comma is valid even when it ends the string, which then yields a null
    // character.
    if (comma >= 19 || name[comma + 1] != ' ') continue;
    // Joined without the space: a name split into Smith and John is stored as Smith,John.
    side.Players[slot].FullName = side.PlayerLastName[slot] + "," + side.PlayerFirstName[slot];
  }
}

void SettleTimeZoneAnthemAndCity(World& w) {
  TeamMiscRecord& m = M(w);
  if (m.TimeZoneMarker != 99) {
    m.TimeZoneMarker = 99;
    SetTeamTimeZone(w);
  }
  if (m.AnthemMarker != 99) {
    m.AnthemMarker = 99;
    static constexpr std::string_view kCanadianCities[] = {"Canada",   "Toronto", "Montreal",  "Ottawa",
                                                           "Winnipeg", "Alberta", "Vancouver", "Calgary"};
    // Settled from the city as stored, before NormalizeTeamCity below is called; the whole name
    // must match.
    m.Anthem = Contains(kCanadianCities, TrimmedCity(H(w))) ? 1 : 0;
  }
  if (m.CityNormalizedMarker != 11) NormalizeTeamCity(w);
}

}  // namespace tf
