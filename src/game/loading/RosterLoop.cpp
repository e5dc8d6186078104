/*
 * Walks the roster of the team being loaded, slot by slot, and repairs each record as it goes.
 * RunRosterLoop loads the roster into an image once, then takes each slot's master record from it
 * and checks that first, because its team byte, name and positions decide what follows. A valid
 * player has the rest of his block read and his injuries, counters and ratings settled; an invalid
 * slot with a foreign team byte is cleared out of the lineups instead. The steps share LoopContext
 * and pass the slot to outside procedures through w.scratch.PlayerIndex.
 */
#include <algorithm>
#include <string>

#include "data/PlayerFiles.h"
#include "game/coach/PlayerCoachSettings.h"
#include "game/engine/InjuryNarration.h"
#include "game/loading/LineupUpkeep.h"
#include "game/loading/PlayerChecks.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "game/loading/PlayerRatings.h"
#include "reference/PlayerFixes.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {

using namespace loading;

namespace {

constexpr int kChartGames = 20;  // games the starting-quarterback chart and game-day list cover

bool IsKnownOffensivePosition(const std::string& off) {
  return IsAnyOf(off, {"QB", "QB-RB", "QB-WR", "TE", "HB", "RB", "RB-WR", "WR", "TE-WR", "C", "G", "T", "OL", "C-G",
                       "C-T", "G-T", "C-G-T"});
}

// The roster-loop context: the team, its header and plan, and the game about to be played.
struct LoopContext {
  World& w;
  Side& side;
  const TeamRecord& h;
  GamePlanRecord& g;
  int team;
  int played;  // W + L + T
  int next;    // the league game about to be played
  RosterImage image;
  RosterLayout layout;
};

// Games a player missed in the real season, and games he has missed so far in the replay.
long RealGamesMissed(const LoopContext& c, const Slot& s) { return RealSeasonGames(c.w, s.Season()) - s.l1.Games; }
// More games on the replay line than the team has played count as none missed, so the result never
// goes below 0.
long ReplayGamesMissed(const LoopContext& c, const Slot& s) {
  return s.l2.Games > c.played ? 0 : c.played - s.l2.Games;
}

bool IsChartStarter(const LoopContext& c, int slot) {
  return c.next <= kChartGames && c.g.StartingQbChart[c.next] == slot;
}

// Master-record checks every slot gets, valid or not.
void CheckMasterRecord(LoopContext& c, Slot& s) {
  PlayerRecord& p = s.p;
  if (ExhibitionInProgress(c.w)) {
    p.InjuryGames = 0;
    s.r.InjuryReportLetter = "";
  }
  if (c.g.StartingQbsSet != 0 && IsChartStarter(c, s.i) && p.InjuryGames == 0) p.InjuryStatus = 0;
  if (p.InjuryGames != 0) p.InjuryStatus = 99;
  if (s.St() == "KR-PR") p.StPosition = "RET";
  // The status was set to 99 just above from the same count, so both are taken back together.
  if (p.InjuryGames > 52) {
    p.InjuryGames = 0;
    p.InjuryStatus = 0;
  }
  if (p.InjuryGames != 0 && p.PlayerTeam == c.team && p.InjuryType == 0) {
    c.w.play.InjuryWeeks = p.InjuryGames;
    c.w.play.InjuredPlayer = s.i;
    c.w.play.InjuredSide = c.w.scratch.LoopSide;
    PickInjuryType(c.w);
  }
  const std::string off = s.Off();
  if (!off.empty() && !IsKnownOffensivePosition(off)) p.OffPosition = "";
  if (s.Off() == "C-G-T") p.OffPosition = "OL";
  // Has to follow the blanking of unknown offensive positions, which can leave a player with no
  // position at all.
  if (s.Off().empty() && s.Def().empty() && s.St().empty()) p.PlayerTeam = 0;
  if (IsAnyOf(s.St(), {"K", "K-P"}) && p.KickoffDistance < 50) p.KickoffDistance = 55;
  if (!IsAnyOf(p.PenaltyRating.Get(), {"-", "+", ""})) p.PenaltyRating = "";
  if (p.LeagueCode != 1 && p.LeagueCode != 2) p.LeagueCode = 1;
  // Rests on the league's first city name and the header's season, not on the player, so it comes
  // out alike for every slot.
  if (TeamKind(c.side) == "P") {
    const std::string city = Trim(c.w.league.CityNames[1]);
    const int year = c.h.SeasonYear;
    if ((city == "Boston" && year >= 1960 && year <= 1967) || (city == "Houston" && year == 1967) ||
        (city == "New York" && year == 1968) || (city == "Oakland" && year == 1969))
      p.LeagueCode = 2;
  }
  for (Text<5>* pos : {&p.OffPosition, &p.DefPosition, &p.StPosition})
    if (pos->Get() == "-") *pos = "";
  for (U8* flag : {&p.IsHolder, &p.IsLongSnapper, &p.CanHold, &p.CanLongSnap})
    if (*flag > 1) *flag = 0;
  if (c.h.SeasonYear < 1929 && s.Off() == "HB") p.OffPosition = "RB";
}

// The team byte may differ from the team being loaded: any value but 0 and 255 passes, and
// CheckValidPlayer then writes the loaded team's number over it.
bool IsValidPlayer(const Slot& s) {
  const int team = s.p.PlayerTeam;
  return team != 0 && team != 255 && !s.p.ShortName.IsBlank() &&
         !(s.Off().empty() && s.Def().empty() && s.St().empty());
}

// A slot that holds no valid player of another team byte: released or emptied, and taken out
// of every lineup and job. Its other records are not read; the release test reads the slot's
// stored replay line rather than whatever the side held for the slot before.
void SettleInvalidSlot(LoopContext& c, Slot& s) {
  PlayerRecord& p = s.p;
  StatLine stored{};
  // A layout without replay lines leaves stored at zero, so games is 0 and the slot is emptied
  // below.
  if (LayoutHolds(c.layout, BlockPart::Line2)) c.image.Read(RosterRecordNumber(c.layout, s.i, BlockPart::Line2), stored);
  const int games = stored.Games;
  // Byte 0 with replay games becomes 255 and the positions stay; without games the slot is wiped
  // below.
  if (p.PlayerTeam == 0 && games != 0 && c.played > 0 && c.played >= games && Trim(p.FullName.Get()).size() > 4)
    p.PlayerTeam = 255;
  if (games == 0) {
    p.PlayerTeam = 0;
    p.OffPosition = "";
    p.DefPosition = "";
    p.StPosition = "";
  }
  for (U8& b : s.x.OffenseSlots) b = 0;
  for (U8& b : s.x.DefenseSlots) b = 0;
  s.x.Formation13Slot = 0;
  s.x.Formation16Slot = 0;
  for (U8* depth : {&s.r.DepthQB, &s.r.DepthRB, &s.r.DepthRB2, &s.r.DepthWR, &s.r.DepthTE}) *depth = 0;
  p.IsFieldGoalKicker = 0;
  p.IsKickoffKicker = 0;
  p.KickReturnerSlot = 0;
  p.IsPuntReturner1 = 0;
  p.IsPunter = 0;
  p.CanHold = 0;
  p.CanLongSnap = 0;
}

// A blank special-teams position from the real-life kicking and return figures.
void DeriveSpecialPosition(Slot& s) {
  if (!s.St().empty()) return;
  const StatLine& l = s.l1;
  const int returns = l.PuntReturns + l.KickReturns;
  const char* st = "";
  // Later tests overrule earlier ones: 3 punt returns and 4 kick returns pass through PR and KR to
  // RET, and one punt with one field goal attempt ends as K-P whatever came before.
  if (l.PuntReturns > 2) st = "PR";
  if (l.KickReturns > 2) st = "KR";
  if (l.KickReturns > 1 && l.PuntReturns > 1) st = "RET";
  if (l.Punts > returns + 1) st = "P";
  if (l.FieldGoalsAttempted + l.ExtraPointsAttempted > returns + 1) st = "K";
  if (l.Punts > 0 && l.FieldGoalsAttempted > 0) st = "K-P";
  s.p.StPosition = st;
}

void CheckSeasonCounters(Slot& s) {
  PlayerRatingsRecord& r = s.r;
  const int games = s.l2.Games;
  AtMost(r.OffensiveStarts[2], games);
  AtMost(r.DefensiveStarts[2], games);
  if (r.Kickoffs[3] > 20) r.Kickoffs[3] = 0;
  // Kickoffs are settled before the touchbacks and returns that are measured against them: a count
  // of 130 becomes 0, and any touchbacks then fall with it.
  if (r.Kickoffs[2] > 120) r.Kickoffs[2] = 0;
  for (I16* v : {&r.FieldGoalAttemptDistance[2], &r.FieldGoalMadeDistance[2], &r.KickoffReturnYardsAllowed[2],
                 &r.KickoffYardage[2]})
    if (*v > 4000) *v = 0;
  if (r.KickoffsReturned[2] > 200) r.KickoffsReturned[2] = 0;
  if (r.KickoffTouchbacks[2] > r.Kickoffs[2]) r.KickoffTouchbacks[2] = 0;
  if (r.KickoffsReturned[2] > r.Kickoffs[2]) {
    r.KickoffsReturned[2] = 0;
    r.KickoffReturnYardsAllowed[2] = 0;
    r.KickoffYardage[2] = 0;
  }
  // Team plays must be settled before the snaps below are compared with them. Without replay games
  // all four drop to 0.
  for (I16* v : {&r.TeamOffensivePlays[2], &r.TeamDefensivePlays[2], &r.OffensiveSnaps[2], &r.DefensiveSnaps[2]})
    if (*v > 2000 || *v < 0 || games == 0) *v = 0;
  if (r.DefensiveSnaps[2] > r.TeamDefensivePlays[2]) r.DefensiveSnaps[2] = 0;
  if (r.OffensiveSnaps[2] > r.TeamOffensivePlays[2]) r.OffensiveSnaps[2] = 0;
  if (r.OffensiveStarts[2] > 30) r.OffensiveStarts[2] = 0;
  if (r.DefensiveStarts[2] > 30) r.DefensiveStarts[2] = 0;
  if (r.Blitzes[2] > 1000 || r.Blitzes[2] < 0) r.Blitzes[2] = 0;
}

// Injury of a player out for exactly this league game: by his report letter he may play.
void SettleOneGameInjury(LoopContext& c, Slot& s) {
  PlayerRecord& p = s.p;
  if (!LeagueGameInProgress(c.w) || p.InjuryGames != 1) return;
  const std::string letter = s.r.InjuryReportLetter.Get();
  int below = 0;
  if (letter == "p") below = 76;
  else if (letter == "q") below = 51;
  else if (letter == "d") below = 26;
  else s.r.InjuryReportLetter = "o";
  // RandomUpTo draws from 1 to 100, so the strict comparison lets p play in 75 cases of 100, q in
  // 50 and d in 25.
  if (below > 0 && RandomUpTo(*c.w.program.Random, 100) < below) {
    p.InjuryGames = 0;
    p.InjuryStatus = 0;
  }
  // A resumed game overrides the draw, so the player stays out and gets the letter o below.
  if (c.w.game.ResumedGame == "Y") p.InjuryGames = 1;
  s.l3.InjuryMark = p.InjuryGames;
  if (p.InjuryGames == 1) s.r.InjuryReportLetter = "o";
  p.InjuryStatus = p.InjuryGames != 0 ? 99 : 0;
}

void CheckValidPlayer(LoopContext& c, Slot& s) {
  World& w = c.w;
  PlayerRecord& p = s.p;
  PlayerUsageRecord& u = s.u;
  // The checks before this call had only the master record to go by; the statistics, ratings and
  // usage records used below are filled here.
  ReadPlayerBlockRest(c.image, c.layout, s.i, c.side);

  if (c.h.SeasonYear < 2019 && u.OldSeasonSettingsMarker != 123) {
    u.OldSeasonSettingsMarker = 123;
    SetPlayerCoachSettings(w);
    if (TeamKind(c.side) == "D") {
      u.OffensePreferredSide = 0;
      u.DefensePreferredSide = 0;
      for (U8& box : u.OffensiveUsage) box = s.Off().empty() ? 0 : 1;
      for (U8& box : u.DefensiveUsage) box = s.Def().empty() ? 0 : 1;
    }
  }
  w.scratch.OffensePosition = PositionCodeOf(s.Off());
  w.scratch.DefensePosition = PositionCodeOf(s.Def());
  w.scratch.SpecialPosition = PositionCodeOf(s.St());
  DeriveSpecialPosition(s);
  if (s.r.IsPuntReturner2 > 1) s.r.IsPuntReturner2 = 0;
  if (s.r.UsageClass < 98 || s.r.UsageClass > 101 || (s.Off().empty() && s.Def().empty())) s.r.UsageClass = 100;
  if (s.l1.SeasonYearCode < 51 || s.l1.SeasonYearCode > 179) s.l1.SeasonYearCode = c.h.SeasonYear - kSeasonCodeBase;
  if (p.FullName.IsBlank()) p.PlayerTeam = 0;
  if (p.InjuryGames != 0) {
    if (s.r.InjuryReportLetter.IsBlank()) s.r.InjuryReportLetter = "q";
  } else {
    s.r.InjuryReportLetter = "";
    s.l1.InjuryMark = 0;
    s.l2.InjuryMark = 0;
  }
  const bool limitMisses = w.league.LeagueRules.LimitGamesMissed != 0;
  // A player with 13 of 16 real games may miss 3. Once the replay has cost him 3, as with 7 games
  // out of 10 played, a running injury is ended.
  if (limitMisses && p.InjuryGames != 0 && ReplayGamesMissed(c, s) >= RealGamesMissed(c, s)) {
    p.InjuryStatus = 0;
    p.InjuryGames = 0;
    s.r.InjuryReportLetter = "";
    s.l3.GameInjuryKind = "";
    s.l3.InjuryMark = 1;
  }
  if (s.l1.SeasonYearCode <= 90 && s.r.EarlyBackStyleMarker == 0 && s.l1.RushAttempts > 9 &&
      IsAnyOf(s.Off(), {"RB", "QB-RB"})) {
    p.RushingStyle = "B";
    s.r.EarlyBackStyleMarker = 1;
  }
  if (w.league.LeagueRules.PresetGameDayActives != 0 && c.g.UseGameDayList != 0 && GameInProgress(w) &&
      w.game.GameKind != "E" && w.game.PlayoffGame != "Y") {
    c.side.PresetInactive[s.i] = 0;
    if (c.next <= kChartGames) {
      const bool starter = IsChartStarter(c, s.i);
      if (starter) {
        s.r.GameDayList[c.next] = 0;
        p.InjuryStatus = 0;
      }
      // Sitting out by the game-day list is carried as a one-game injury. PresetInactive tells it
      // from a real one, and SetInjuredList uses that to leave the player out of its text.
      if (s.r.GameDayList[c.next] == 13 && p.InjuryGames < 2 && !starter) {
        c.side.PresetInactive[s.i] = 1;
        p.InjuryGames = 1;
        p.InjuryStatus = 99;
      }
    }
  }
  CheckSeasonCounters(s);
  if (c.h.SeasonYear == 2003 && s.Off() != "QB" && p.DurabilityScale5 > 3 && s.l1.Games < 8) p.DurabilityScale5 = 3;
  p.PlayerTeam = c.team;
  s.x.LoadedTeam = c.h.Abbreviation.Get();
  ApplyPlayerFixes(w);
  w.scratch.PlayerIndex = s.i;  // the fixes may use the shared index as their own
  CheckPlayerRecordRanges(w);
  if (ExhibitionInProgress(w)) {
    p.InjuryGames = 0;
    p.InjuryStatus = 0;
  }
  SetSideSeasonFigures(w);
  // Tested again because the game-day list can have set a one-game absence since the first test.
  if (limitMisses && p.InjuryGames == 1 && ReplayGamesMissed(c, s) >= RealGamesMissed(c, s)) {
    p.InjuryStatus = 0;
    p.InjuryGames = 0;
    s.l3.InjuryMark = 0;
    s.r.InjuryReportLetter = "";
  }
  SettleOneGameInjury(c, s);
  LoadPlayerLineupSlots(w);
  if (p.Salary < 0 || p.Salary > 32000) p.Salary = 0;
  if (!IsAnyOf(p.RushingStyle.Get(), {"O", "I", "B"})) p.RushingStyle = "O";
  for (U8* scale : {&p.ShortYardageScale5, &p.BreakawayScale5})
    if (*scale == 0 || *scale > 5) *scale = 1;
  for (U8* rating : {&s.r.ShortYardage, &s.r.Breakaway})
    if (*rating == 0 || *rating > 10) *rating = 1;
  // Breakaway 1 is also what the range check above writes for a bad value. A back with a real
  // workload, say 30 carries, has his scale marker cleared so that a season before 2008 is
  // converted again.
  if (s.Off() == "RB" && s.r.Breakaway == 1 &&
      ((IsCollegeTeam(c.side) && s.Season() < 2002) || s.l1.RushAttempts > 29 || s.l1.RushLong > 29))
    s.r.RatingsScaleMarker = 0;
  if (s.r.RatingsScaleMarker != 22 && s.Season() < 2008) ConvertOldScaleRatings(w);
  // Stamped even when nothing was converted, so later loads skip the conversion unless the test
  // above clears the marker.
  s.r.RatingsScaleMarker = 22;
}

}  // namespace

void RunRosterLoop(World& w) {
  const int team = w.scratch.TeamNumber;
  Side& side = w.CurrentSide();
  const TeamRecord& h = side.SideTeamHeader;
  LoopContext c{w,
                side,
                h,
                w.league.GamePlans[team],
                team,
                GamesPlayed(side),
                GamesPlayed(side) + 1,
                RosterImage::Load(w, team),
                RosterLayoutOf(h.RosterFormatMarker)};
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    w.scratch.PlayerIndex = i;
    ReadPlayerRecord(c.image, c.layout, i, side);
    Slot s(side, i);
    CheckMasterRecord(c, s);
    // A slot that fails the test but carries this team's number is left as it stands after
    // CheckMasterRecord.
    if (IsValidPlayer(s)) CheckValidPlayer(c, s);
    else if (s.p.PlayerTeam != team) SettleInvalidSlot(c, s);
  }
}

}  // namespace tf
