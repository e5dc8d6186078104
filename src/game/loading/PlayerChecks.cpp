/*
 * Repairs and completes player records in place, one roster slot at a time, on the side chosen by
 * LoopSide. One-time defaults are guarded by marker fields in the records: a block runs when its
 * marker differs from the expected value and stamps that value, so a later pass leaves the
 * player's settings alone. Range checks have no marker and run at each call. Some steps handle
 * just the team's own players, others all 100 slots, and the validity recheck can move a slot from
 * the first group to the second by zeroing PlayerTeam.
 */
#include "game/loading/PlayerChecks.h"

#include <algorithm>
#include <string>

#include "game/coach/PlayerCoachSettings.h"
#include "game/loading/PlayerFactors.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "support/Numbers.h"

namespace tf {

using namespace loading;

namespace {

bool AnyBoxSet(const FieldArray<U8, 5, 1>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const U8& b) { return b != 0; });
}
bool AnyBoxOne(const FieldArray<U8, 5, 1>& boxes) {
  return std::any_of(boxes.begin(), boxes.end(), [](const U8& b) { return b == 1; });
}

bool IsOffensiveLineman(const std::string& off) { return IsAnyOf(off, {"C", "G", "T", "C-G", "C-T", "OL", "G-T"}); }

// The ratings-record pairs of kicking and snap counters, one half ([2] season, [3] game).
void ClearKickingAndSnapHalf(PlayerRatingsRecord& r, int half) {
  r.FieldGoalAttemptDistance[half] = 0;
  r.FieldGoalMadeDistance[half] = 0;
  r.Kickoffs[half] = 0;
  r.KickoffTouchbacks[half] = 0;
  r.KickoffsReturned[half] = 0;
  r.KickoffReturnYardsAllowed[half] = 0;
  r.KickoffYardage[half] = 0;
  r.OffensiveSnaps[half] = 0;
  r.DefensiveSnaps[half] = 0;
  r.TeamOffensivePlays[half] = 0;
  r.TeamDefensivePlays[half] = 0;
}
void ClearCoverageHalf(PlayerRatingsRecord& r, int half) {
  r.Blitzes[half] = 0;
  r.CoverageTargets[half] = 0;
  r.CoverageCompletions[half] = 0;
  r.MissedTackles[half] = 0;
}

// Both bounds count as inside: with 0 and 5000, the value 5000 passes and 5001 does not.
bool OutOf(long v, long lo, long hi) { return v < lo || v > hi; }

}  // namespace

// Each marker value acts as a version number: changing one here makes its block run again and
// overwrite the settings of every team player still carrying the old value.
void ApplyKickingAndUsageDefaults(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    Slot s(side, i);
    PlayerUsageRecord& u = s.u;
    if (!IsAnyOf(s.St(), {"K", "K-P"}) || s.l1.ExtraPointsAttempted == 0) {
      if (side.ExtraPointKicker == i) side.ExtraPointKicker = 0;
      u.IsExtraPointKicker = 0;
    }
    if (u.HalfbackMarker != 99) {
      u.HalfbackMarker = 99;
      if (s.Off() == "HB" && s.l1.SeasonYearCode < 150) s.p.OffPosition = "RB";
    }
    if (u.NewCountersMarker != 199) {
      u.NewCountersMarker = 199;
      u.CoverageUnitSlot = 0;
      for (StatLine* l : {&s.l1, &s.l2}) {
        l->NonPositiveRuns = 0;
        l->Rushes25Plus = 0;
        l->Rushes50Plus = 0;
        l->Receptions50Plus = 0;
        l->Passes50Plus = 0;
      }
    }
    if (u.CoachDefaultsMarker != 77) {
      u.IsExtraPointKicker = 0;
      u.CoachDefaultsMarker = 77;
      const int rush = s.x.PassRush;
      const int pass = s.x.PassDefense;
      const int run = s.x.RunDefense;
      u.LimitAutoBlitzing = (rush == 0 && !s.Off().empty()) ? 1 : 0;
      // Holds a rusher out of coverage when he covers badly or rushes far better than he covers:
      // rush 3 with pass 1 gives 1, rush 5 with pass 2 gives 1, but rush 4 with pass 2 gives 0.
      u.LimitUseInCoverage = (rush > 2 && (pass < 2 || rush >= pass + 3)) ? 1 : 0;
      u.QBSpy = 0;
      if (IsAnyOf(s.Def(), {"LB", "DE-LB", "ILB", "OLB"})) {
        // Run strength beyond the other two ratings sets the level, held to 0..3: run 6, pass 1,
        // rush 1 gives 4, cut to 3. The next line lifts some zeros to 1: run 4, pass 2, rush 3
        // gives -1, clamped to 0, then 1 because run is above 1 and pass below 3.
        int spy = std::clamp(run - pass - rush, 0, 3);
        if (run - pass - rush < 1 && run > 1 && pass < 3) spy = 1;
        u.QBSpy = spy;
      }
      u.OnlyPlayInEmergencies = 0;
      // The share is compared unrounded: in a 16-game season the limit is 12.8, so 13 games
      // qualify and 12 do not.
      u.AlwaysActiveWhenHealthy = s.l1.Games >= 0.8 * RealSeasonGames(w, s.Season()) ? 1 : 0;
    }
    if (u.FictionMarker != 99) {
      u.FictionMarker = 99;
      u.IsFictional = 0;
    }
    if (u.ValueMarker != 99) {
      u.ValueMarker = 99;
      u.PlayerValue = 0;
      u.RealOffensivePlays = 0;
      u.RealDefensivePlays = 0;
      u.RealPenalties = 0;
    }
    // Besides the marker, an unusable range also triggers the reset, so a range of 5 to 3 becomes
    // 1 to 99 even on a record stamped earlier.
    if (u.GameRangeMarker != 199 || u.FirstGame == 0 || u.LastGame == 0 || u.LastGame < u.FirstGame ||
        u.LastGame > 99) {
      u.GameRangeMarker = 199;
      u.FirstGame = 1;
      u.LastGame = 99;
    }
  }
}

void SetOriginalTeams(World& w) {
  Side& side = w.CurrentSide();
  const std::string abbreviation = side.SideTeamHeader.Abbreviation.Get();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    Slot s(side, i);
    // For season codes above 171 the marker moves with EditionYear (2025 gives 3), so a new
    // edition year stamps those players with their present team again; the others keep the fixed
    // 22.
    const int marker = s.l1.SeasonYearCode > 171 ? w.program.EditionYear - 2022 : 22;
    if (s.x.OriginalTeamMarker != marker) {
      s.x.OriginalTeamMarker = marker;
      s.x.OriginalTeam = abbreviation;
    }
  }
}

void SetSharedSurnameDisplayNames(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    for (int j = 1; j <= kPlayersPerTeam; ++j) {
      // Only last names are compared and they are not altered, so each of two namesakes finds the
      // other in his own turn: John and Bob Smith become "Smith,J" and "Smith,B". Namesakes with
      // the same initial still end up with equal display names.
      if (j == i || !IsTeamPlayer(w, side, j) || side.PlayerLastName[j] != side.PlayerLastName[i]) continue;
      side.PlayerDisplayName[i] = side.PlayerLastName[i] + "," + Left(side.PlayerFirstName[i], 1);
      break;
    }
  }
}

void ApplyUsageRecordUpkeep(World& w) {
  Side& side = w.CurrentSide();
  const bool draftLeague = TeamKind(side) == "D";
  const bool college = IsCollegeTeam(side);
  const bool modelling = w.windows.LeagueModelShown;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    // The helpers called below receive only the World, so the current slot has to be published
    // here before any of them runs.
    w.scratch.PlayerIndex = i;
    Slot s(side, i);
    PlayerUsageRecord& u = s.u;
    const StatLine& l = s.l1;
    if (draftLeague && u.PreferredSideMarker != 123) {
      u.PreferredSideMarker = 123;
      u.OffensePreferredSide = 0;
      u.DefensePreferredSide = 0;
    }
    if (u.EmergencyMarker != 123) {
      u.EmergencyMarker = 123;
      const bool starterFigures = l.RushAttempts > 99 || l.PassAttempts > 99 || l.Receptions > 49 ||
                                  s.x.TotalDefense > 5 || s.x.RunBlock > 5;
      if (side.SideTeamHeader.SeasonYear <= 1999 || (s.l2.Games <= 3 && starterFigures)) u.OnlyPlayInEmergencies = 0;
    }
    // The expected marker depends on the kind of team and the season code, so a player whose
    // record moves between these groups has his usage class worked out again.
    const int factor = college ? 177 : (l.SeasonYearCode > 170 ? 199 : 99);
    if (u.FactorMarker != factor) {
      u.FactorMarker = factor;
      SetUsageClassFromStats(w);
    }
    if (u.CoverageMarker != 99) {
      u.CoverageMarker = 99;
      u.SpecialTeamsLevel = 0;
    }
    if (u.RunningStyleMarker != 11 && !modelling) SetRunningStyle(w);
    if (u.BioMarker != 123 && !modelling) {
      u.College = "";
      u.HeightFeet = 0;
      u.HeightInches = 0;
      u.Weight = 0;
    }
    // Stamped outside the condition on purpose of order: a biography kept while LeagueModelShown
    // is set counts as done and is not blanked by a later pass.
    u.BioMarker = 123;
    if (u.CoachSettingsMarker != 22) {
      u.CoachSettingsMarker = 22;
      SetPlayerCoachSettings(w);
    }
    if (u.CrunchBlowoutMarker != 123) {
      u.CrunchBlowoutMarker = 123;
      u.PlayInBlowouts = 1;
      u.PlayAtCrunchTime = 1;
    }
    if (u.PullMarker != 99) {
      u.PullMarker = 99;
      u.PullWhenOutOfPosition = 1;
    }
    const bool offBlank = s.Off().empty();
    const bool defBlank = s.Def().empty();
    const bool wrong = (offBlank && AnyBoxSet(u.OffensiveUsage)) || (defBlank && AnyBoxSet(u.DefensiveUsage));
    // Boxes set for a position the player does not have reopen the block below even when the
    // marker already reads 65.
    if (wrong) u.UsageListMarker = 0;
    if (u.UsageListMarker != 65) {
      u.UsageListMarker = 65;
      const bool missing = (!offBlank && !AnyBoxSet(u.OffensiveUsage)) || (!defBlank && !AnyBoxSet(u.DefensiveUsage));
      // A box of exactly 1 on a side he does play protects the settings. A linebacker with no
      // offensive position but offensive boxes set is rebuilt if his defensive boxes hold only 2s,
      // and left alone if one of them holds a 1.
      const bool keeps = (!offBlank && AnyBoxOne(u.OffensiveUsage)) || (!defBlank && AnyBoxOne(u.DefensiveUsage));
      if ((wrong || missing) && !keeps) SetPlayerCoachSettings(w);
    }
  }
}

void CheckUniformsPicturesAndDurabilityScale(World& w) {
  Side& side = w.CurrentSide();
  int odd = 0;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    const int number = side.Players[i].UniformNumber;
    if (IsTeamPlayer(w, side, i) && (number > 99 || number == 32)) ++odd;
  }
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    // The count must be complete before any number changes, hence the separate first loop. Eleven
    // odd numbers blank all 100 slots, while ten leave every number as it is.
    if (odd > 10) s.p.UniformNumber = 0;
    if (s.x.PhotoMarker != 22)
      s.x.PhotoFile = side.PlayerLastName[i] + "_" + side.PlayerFirstName[i] + ".JPG";
    s.x.PhotoMarker = 22;
    // Tested on every call, not just when the name was built, since a double quote cannot be part
    // of a Windows file name.
    if (s.x.PhotoFile.Raw().find('"') != std::string::npos) s.x.PhotoFile = "Blank.jpg";
    if (s.r.DurabilityScaleMarker != 13) {
      s.r.DurabilityScaleMarker = 13;
      // Halves the 1..10 rating and holds the result to 1..5: 10 gives 5, and 1 would fall to 0
      // but is raised to 1.
      s.p.DurabilityScale5 = std::clamp(SaturateTrunc<int>(Int(s.r.Durability / 2.0)), 1, 5);
    }
  }
}

void CheckAgesAndQuarterbackRatings(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    if (s.p.Age > 49) s.p.Age = 0;
    if (s.p.AudibleScale5 > 5) s.p.AudibleScale5 = 0;
    if (s.p.PressureScale5 > 5) s.p.PressureScale5 = 0;
    const std::string off = s.Off();
    if (off == "QB") {
      // Follows the range checks so that a bad value also ends at the default: a quarterback's 7
      // becomes 0 above and 3 here, while for other positions it stays 0.
      if (s.p.AudibleScale5 == 0) s.p.AudibleScale5 = 3;
      if (s.p.PressureScale5 == 0) s.p.PressureScale5 = 3;
    }
    // Looks at the first two letters only, so a combined position beginning with "QB" keeps its
    // ratings, though it does not get the default of 3.
    if (Left(off, 2) != "QB") {
      s.r.Audible = 0;
      s.r.Pressure = 0;
    }
  }
  w.league.TeamMisc[w.scratch.TeamNumber].TeamFileFormatMarker = 2000;
  AtLeast(side.SideSeasonGames, 6);
}

void RecheckLinemenEarlyBacksAndValidity(World& w) {
  Side& side = w.CurrentSide();
  const bool early = side.SideTeamHeader.SeasonYear < 1950;
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    if (IsOffensiveLineman(s.Off())) {
      AtLeast(s.x.RunBlock, 3);
      AtLeast(s.x.PassBlock, 3);
    }
    StatLine& l = s.l1;
    // Many carries in very few games point to a games figure that is too low: 45 rushes in 3 games
    // is 15 a game, so Games becomes 10. With 24 in 4 games the average is 6 and nothing changes.
    // The Games >= 1 test also keeps the division from dividing by zero.
    if (early && IsTeamPlayer(w, side, i) && l.Games >= 1 && l.Games <= 4 && l.RushAttempts > 20 &&
        static_cast<double>(l.RushAttempts) / l.Games > 10)
      l.Games = 10;
  }
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    Slot s(side, i);
    // A slot without a season or a name is taken off the team by this alone; the rest of its
    // record stays in place.
    if (s.l1.SeasonYearCode == 0 || s.p.FullName.IsBlank()) s.p.PlayerTeam = 0;
  }
}

void CheckDefensivePositions(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    if (!IsTeamPlayer(w, side, i)) continue;
    const PlayerRecord& p = side.Players[i];
    // One rating above 15 is enough to blank the position; the ratings themselves are not changed.
    if (p.BaseRunDefense > 15 || p.BasePassDefense > 15 || p.BasePassRush > 15) side.Players[i].DefPosition = "";
  }
}

void CheckSplitAndPairRanges(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    PassingSplitsRecord& sp = side.PassingSplits[2][i];
    // The counters are judged as a group: 151 bad runs also discards the player's sacks, holes and
    // penalties, because one impossible value makes the others doubtful.
    if (sp.BadRuns > 150 || sp.SacksAllowed > 50 || sp.BigHoles > 100 || sp.Penalties > 50 || sp.KicksBlocked > 10) {
      sp.BadRuns = 0;
      sp.BigHoles = 0;
      sp.SacksAllowed = 0;
      sp.Penalties = 0;
      sp.PenaltyYardage = 0;
      sp.KicksBlocked = 0;
    }
    PlayerRatingsRecord& r = side.PlayerRatings[i];
    const bool noGames = side.StatLines[2][i].Games == 0;
    for (int half = 2; half <= 3; ++half) {
      if (OutOf(r.FieldGoalAttemptDistance[half], 0, 5000) || noGames || r.FieldGoalMadeDistance[half] < 0 ||
          r.Kickoffs[half] > 200 || r.KickoffTouchbacks[half] > 200 || OutOf(r.KickoffReturnYardsAllowed[half], 0, 8000) ||
          OutOf(r.KickoffYardage[half], 0, 8000))
        ClearKickingAndSnapHalf(r, half);
      if (OutOf(r.Blitzes[half], 0, 1000) || noGames) ClearCoverageHalf(r, half);
    }
  }
}

// Narrower than the pair check that LoadTeam runs earlier: 150 touchbacks or 6000 kickoff yards
// pass there and become 0 here. Values are dropped one by one, not as a group.
void CheckKickingCounters(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    PlayerRatingsRecord& r = side.PlayerRatings[i];
    AtMost(r.Kickoffs[2], 200);
    if (r.KickoffTouchbacks[2] > 100) r.KickoffTouchbacks[2] = 0;
    if (r.KickoffsReturned[2] > 200) r.KickoffsReturned[2] = 0;
    for (I16* v : {&r.KickoffReturnYardsAllowed[2], &r.KickoffYardage[2], &r.FieldGoalMadeDistance[2],
                   &r.FieldGoalAttemptDistance[2]})
      if (OutOf(*v, 0, 5000)) *v = 0;
  }
}

void ClearGameHalvesAndDepthCharts(World& w) {
  Side& side = w.CurrentSide();
  for (int i = 1; i <= kPlayersPerTeam; ++i) {
    PlayerRatingsRecord& r = side.PlayerRatings[i];
    ClearKickingAndSnapHalf(r, 3);
    ClearCoverageHalf(r, 3);
    r.OffensiveStarts[3] = 0;
    r.DefensiveStarts[3] = 0;
    for (U8* depth : {&r.DepthQB, &r.DepthRB, &r.DepthRB2, &r.DepthWR, &r.DepthTE, &r.DepthG, &r.DepthC, &r.DepthT,
                      &r.DepthDE, &r.DepthDT, &r.DepthILB, &r.DepthOLB, &r.DepthCB, &r.DepthS})
      if (*depth > 10) *depth = 0;
  }
}

}  // namespace tf
