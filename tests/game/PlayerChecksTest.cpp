/*
 * Exercises the checks that repair a side's player records after loading. A test builds a
 * PlayerLoadWorld, puts players into numbered roster slots, writes odd or stale values into their
 * records, calls one check on the whole world and reads the same records back. The checks report
 * through those records alone, so every expectation looks at stored fields. Where a test loops
 * over inputs that need separate runs, the world is built inside the loop, because a check changes
 * records and markers that would leak into the next run.
 */
#include "game/loading/PlayerChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "PlayerLoadFixture.h"

namespace tf {
namespace {

using test::PlayerLoadWorld;

TEST(ApplyKickingAndUsageDefaults, ExtraPointJobStaysWithKickersWhoKicked) {
  // Both conditions must hold to keep the job: a position that includes K, and extra points
  // attempted. K-P with 12 passes, K with 0 fails on attempts, and P with 40 fails on position.
  struct Case {
    const char* St;
    int ExtraPoints;
    bool Keeps;
  } const cases[] = {{"K", 40, true}, {"K-P", 12, true}, {"K", 0, false}, {"P", 40, false}};
  for (const Case& c : cases) {
    PlayerLoadWorld w;
    w.Put(3, {"", "", c.St});
    w.L1(3).ExtraPointsAttempted = c.ExtraPoints;
    // The job is stored twice, as a slot number on the side and as a flag on the player, and both
    // must change together. A lost job leaves 0 in each.
    w.side().ExtraPointKicker = 3;
    w.side().PlayerUsage[3].CoachDefaultsMarker = 77;
    w.side().PlayerUsage[3].IsExtraPointKicker = 1;
    ApplyKickingAndUsageDefaults(*w);
    EXPECT_EQ(w.side().ExtraPointKicker, c.Keeps ? 3 : 0) << c.St << " " << c.ExtraPoints;
    EXPECT_EQ(w.side().PlayerUsage[3].IsExtraPointKicker, c.Keeps ? 1 : 0) << c.St << " " << c.ExtraPoints;
  }
}

TEST(ApplyKickingAndUsageDefaults, OneTimeDefaultsOfTheUsageRecord) {
  PlayerLoadWorld w;
  w.Put(1, {"HB", "LB", "", 1960});
  w.side().PlayerExtras[1].RunDefense = 8;
  w.side().PlayerExtras[1].PassDefense = 3;
  w.side().PlayerExtras[1].PassRush = 3;
  w.L1(1).Games = 14;  // 0.8 x 16 = 12.8
  w.L1(1).Rushes25Plus = 4;
  // This reference stays on the same record through both calls, so the second call sees the
  // markers that the first one wrote.
  PlayerUsageRecord& u = w.side().PlayerUsage[1];
  u.IsFictional = 1;
  u.PlayerValue = 900;
  // The range starts after it ends, 5 against 3, and comes back as 1 to 99. The later edit, 3 to
  // 8, is in order and must survive.
  u.FirstGame = 5;
  u.LastGame = 3;
  u.GameRangeMarker = 199;
  ApplyKickingAndUsageDefaults(*w);
  EXPECT_EQ(w.side().Players[1].OffPosition.Get(), "RB");
  EXPECT_EQ(w.L1(1).Rushes25Plus, 0);
  EXPECT_EQ(u.QBSpy, 2);
  EXPECT_EQ(u.LimitAutoBlitzing, 0);
  EXPECT_EQ(u.LimitUseInCoverage, 0);
  EXPECT_EQ(u.AlwaysActiveWhenHealthy, 1);
  EXPECT_EQ(u.IsFictional, 0);
  EXPECT_EQ(u.PlayerValue, 0);
  EXPECT_EQ(u.FirstGame, 1);
  EXPECT_EQ(u.LastGame, 99);

  // Once the markers are set, later edits stand.
  w.side().Players[1].OffPosition = "HB";
  // These values differ from what the first call produced (IsFictional 0, QBSpy 2, range 1 to 99),
  // so a default applied twice would show up as a failure.
  u.IsFictional = 1;
  u.QBSpy = 0;
  u.FirstGame = 3;
  u.LastGame = 8;
  ApplyKickingAndUsageDefaults(*w);
  EXPECT_EQ(w.side().Players[1].OffPosition.Get(), "HB");
  EXPECT_EQ(u.IsFictional, 1);
  EXPECT_EQ(u.QBSpy, 0);
  EXPECT_EQ(u.FirstGame, 3);
  EXPECT_EQ(u.LastGame, 8);
}

TEST(SetOriginalTeams, OncePerMarkerValue) {
  PlayerLoadWorld w;
  // No marker is set for this player, so his team is filled in and the marker written. BOS comes
  // from the fixture's world, not from this test.
  w.Put(1, {"QB", "", "", 1995});
  w.Put(2, {"QB", "", "", 2023});
  w.side().PlayerExtras[2].OriginalTeam = "NYG";
  w.side().PlayerExtras[2].OriginalTeamMarker = 1;  // 2023 - 2022: already set this edition
  SetOriginalTeams(*w);
  EXPECT_EQ(w.side().PlayerExtras[1].OriginalTeam.Get(), "BOS");
  EXPECT_EQ(w.side().PlayerExtras[1].OriginalTeamMarker, 22);
  EXPECT_EQ(w.side().PlayerExtras[2].OriginalTeam.Get(), "NYG");
}

TEST(SetSharedSurnameDisplayNames, OnlyTeammatesWhoShareASurname) {
  PlayerLoadWorld w;
  Side& s = w.side();
  // The two Hales share a team and gain an initial. The two Quills do not, since Ben is on team 0,
  // so the surname alone stays for both.
  const struct {
    int Slot;
    int Team;
    const char* Last;
    const char* First;
    const char* Display;
  } players[] = {
      {1, test::kTeam, "Hale", "Marcus", "Hale,M"},
      {2, test::kTeam, "Hale", "Dorian", "Hale,D"},
      {3, test::kTeam, "Quill", "Amos", "Quill"},
      {4, 0, "Quill", "Ben", "Quill"},
  };
  for (const auto& p : players) {
    w.Put(p.Slot, {"WR", "", ""});
    // Must follow Put, which leaves a player on kTeam; set earlier, the 0 for Ben would be lost.
    s.Players[p.Slot].PlayerTeam = p.Team;
    s.PlayerLastName[p.Slot] = p.Last;
    s.PlayerFirstName[p.Slot] = p.First;
    s.PlayerDisplayName[p.Slot] = p.Last;
  }
  SetSharedSurnameDisplayNames(*w);
  for (const auto& p : players) EXPECT_EQ(s.PlayerDisplayName[p.Slot], p.Display) << p.Slot;
}

TEST(ApplyUsageRecordUpkeep, BiographyAndStyleWaitForTheModellingWindow) {
  // With the window shown, the college survives and the style marker stays 0; without it, the
  // style marker becomes 11. The bio marker and the blowout, out-of-position and usage list values
  // come out the same either way.
  for (bool modelling : {false, true}) {
    PlayerLoadWorld w;
    w->windows.LeagueModelShown = modelling;
    w.Put(1, {"RB", "", ""});
    PlayerUsageRecord& u = w.side().PlayerUsage[1];
    u.HeightFeet = 6;
    u.Weight = 250;
    u.College = "Elmwood";
    w.L1(1).Games = 16;
    w.L1(1).RushAttempts = 200;
    ApplyUsageRecordUpkeep(*w);
    EXPECT_EQ(u.BioMarker, 123);
    EXPECT_EQ(u.College.Get(), modelling ? "Elmwood" : "");
    EXPECT_EQ(u.RunningStyleMarker, modelling ? 0 : 11);
    EXPECT_EQ(u.PlayInBlowouts, 1);
    EXPECT_EQ(u.PullWhenOutOfPosition, 1);
    EXPECT_EQ(u.UsageListMarker, 65);
  }
}

TEST(ApplyUsageRecordUpkeep, UsageBoxesOfAMissingSideAreRedone) {
  PlayerLoadWorld w;
  w.Put(1, {"", "LB", ""});
  PlayerUsageRecord& u = w.side().PlayerUsage[1];
  for (int k = 1; k <= 5; ++k) u.OffensiveUsage[k] = 1;  // boxes for an offence he does not play
  // The marker already holds its finished value, 65, so the record looks up to date. The boxes
  // must be redone all the same, and the marker must end at 65 again.
  u.UsageListMarker = 65;
  u.CoachSettingsMarker = 22;
  ApplyUsageRecordUpkeep(*w);
  EXPECT_EQ(u.UsageListMarker, 65);
  int set = 0;
  for (int k = 1; k <= 5; ++k) set += u.OffensiveUsage[k];
  EXPECT_EQ(set, 0);
}

TEST(CheckUniformsPicturesAndDurabilityScale, MoreThanTenOddNumbersClearTheRoster) {
  for (int odd : {10, 11}) {
    PlayerLoadWorld w;
    for (int i = 1; i <= 20; ++i) {
      w.Put(i, {"WR", "", ""});
      // With odd at 10, slots 1 to 10 get 101 to 110 and the rest get their own slot number. Slot
      // 15 is valid in both runs, so its number turning to 0 at 11 shows that the whole roster was
      // cleared, not just the bad entries.
      w.side().Players[i].UniformNumber = i <= odd ? 100 + i : i;
    }
    CheckUniformsPicturesAndDurabilityScale(*w);
    EXPECT_EQ(w.side().Players[15].UniformNumber, odd > 10 ? 0 : 15) << odd;
  }
}

TEST(CheckUniformsPicturesAndDurabilityScale, PhotoNamesAndOldDurability) {
  PlayerLoadWorld w;
  Side& s = w.side();
  w.Put(1, {"QB", "", ""});
  s.PlayerLastName[1] = "Hale";
  s.PlayerFirstName[1] = "Marcus";
  // The old rating lives in PlayerRatings and its five-step counterpart in Players: 9 becomes 4,
  // while 1 stays 1.
  s.PlayerRatings[1].Durability = 9;
  w.Put(2, {"QB", "", ""});
  s.PlayerExtras[2].PhotoMarker = 22;
  s.PlayerExtras[2].PhotoFile = "my \"best\".jpg";
  s.PlayerRatings[2].Durability = 1;
  CheckUniformsPicturesAndDurabilityScale(*w);
  EXPECT_EQ(s.PlayerExtras[1].PhotoFile.Get(), "Hale_Marcus.JPG");
  EXPECT_EQ(s.PlayerExtras[2].PhotoFile.Get(), "Blank.jpg");
  EXPECT_EQ(s.Players[1].DurabilityScale5, 4);
  EXPECT_EQ(s.Players[2].DurabilityScale5, 1);
  EXPECT_EQ(s.PlayerRatings[2].DurabilityScaleMarker, 13);
}

TEST(CheckAgesAndQuarterbackRatings, AgesScalesAndTheTeamMarkers) {
  PlayerLoadWorld w;
  Side& s = w.side();
  w.Put(1, {"QB", "", ""});
  s.Players[1].Age = 50;
  // 7 lies outside a five-step scale and is replaced by 3, whereas the 4 below is in range and
  // stands.
  s.Players[1].AudibleScale5 = 7;
  s.Players[1].PressureScale5 = 4;
  s.PlayerRatings[1].Audible = 6;
  w.Put(2, {"RB", "", ""});
  s.PlayerRatings[2].Audible = 6;
  s.PlayerRatings[2].Pressure = 6;
  // A combined position still counts as a quarterback, so this Pressure rating survives while the
  // plain RB loses both of his.
  w.Put(3, {"QB-RB", "", ""});
  s.PlayerRatings[3].Pressure = 6;
  s.SideSeasonGames = 4;
  CheckAgesAndQuarterbackRatings(*w);
  EXPECT_EQ(s.Players[1].Age, 0);
  EXPECT_EQ(s.Players[1].AudibleScale5, 3);
  EXPECT_EQ(s.Players[1].PressureScale5, 4);
  EXPECT_EQ(s.PlayerRatings[1].Audible, 6);
  EXPECT_EQ(s.PlayerRatings[2].Audible, 0);
  EXPECT_EQ(s.PlayerRatings[2].Pressure, 0);
  EXPECT_EQ(s.PlayerRatings[3].Pressure, 6);
  EXPECT_EQ(s.SideSeasonGames, 6);
  EXPECT_EQ(w->league.TeamMisc[test::kTeam].TeamFileFormatMarker, 2000);
}

TEST(RecheckLinemenEarlyBacksAndValidity, FloorsGamesAndValidity) {
  PlayerLoadWorld w;
  Side& s = w.side();
  s.SideTeamHeader.SeasonYear = 1940;
  w.Put(1, {"G", "", ""});
  s.PlayerExtras[1].RunBlock = 1;
  s.PlayerExtras[1].PassBlock = 5;
  w.Put(2, {"RB", "", "", 1940});
  w.L1(2).Games = 3;
  // 40 rushes in 3 games is 13.3 a game, too many to believe, so Games is raised to 10. The next
  // back, at 8.3, keeps his 3.
  w.L1(2).RushAttempts = 40;
  w.Put(3, {"RB", "", "", 1940});
  w.L1(3).Games = 3;
  w.L1(3).RushAttempts = 25;  // 8.3 a game
  w.Put(4, {"WR", "", ""});
  s.StatLines[1][4].SeasonYearCode = 0;
  w.Put(5, {"WR", "", ""});
  s.Players[5].FullName = "";
  RecheckLinemenEarlyBacksAndValidity(*w);
  EXPECT_EQ(s.PlayerExtras[1].RunBlock, 3);
  EXPECT_EQ(s.PlayerExtras[1].PassBlock, 5);
  EXPECT_EQ(w.L1(2).Games, 10);
  EXPECT_EQ(w.L1(3).Games, 3);
  // An invalid player is dropped by setting his team to 0; slot 1 shows that a valid one keeps his
  // team.
  EXPECT_EQ(s.Players[4].PlayerTeam, 0);
  EXPECT_EQ(s.Players[5].PlayerTeam, 0);
  EXPECT_EQ(s.Players[1].PlayerTeam, test::kTeam);
}

TEST(CheckDefensivePositions, ABaseRatingAbove15BlanksThePosition) {
  PlayerLoadWorld w;
  w.Put(1, {"", "LB", ""});
  // The limit is inclusive: 15 is accepted and 16 is not.
  w.side().Players[1].BasePassRush = 16;
  w.Put(2, {"", "LB", ""});
  w.side().Players[2].BasePassRush = 15;
  CheckDefensivePositions(*w);
  EXPECT_EQ(w.side().Players[1].DefPosition.Get(), "");
  EXPECT_EQ(w.side().Players[2].DefPosition.Get(), "LB");
}

TEST(CheckSplitAndPairRanges, ImpossibleCountersAreCleared) {
  PlayerLoadWorld w;
  Side& s = w.side();
  w.Put(1, {"K", "", "K"});
  w.L2(1).Games = 10;
  PlayerRatingsRecord& r = s.PlayerRatings[1];
  // Index 2 holds the season half and index 3 the game half, each judged separately. 3600 yards on
  // 60 kickoffs is 60 apiece and stays; 9000 on 5 is 1800 apiece, so count and yardage are both
  // cleared.
  r.Kickoffs[2] = 60;
  r.KickoffYardage[2] = 3600;
  r.Kickoffs[3] = 5;
  r.KickoffYardage[3] = 9000;  // the game half is impossible
  // One impossible counter takes its neighbours with it: 1001 blitzes also clear the 4 coverage
  // targets, and 51 sacks allowed also clear the 3 penalties.
  r.Blitzes[2] = 1001;
  r.CoverageTargets[2] = 4;
  s.PassingSplits[2][1].SacksAllowed = 51;
  s.PassingSplits[2][1].Penalties = 3;
  w.Put(2, {"LB", "", ""});  // no replayed games: every counter is cleared
  s.PlayerRatings[2].OffensiveSnaps[2] = 30;
  s.PlayerRatings[2].MissedTackles[3] = 2;
  CheckSplitAndPairRanges(*w);
  EXPECT_EQ(r.Kickoffs[2], 60);
  EXPECT_EQ(r.KickoffYardage[2], 3600);
  EXPECT_EQ(r.Kickoffs[3], 0);
  EXPECT_EQ(r.KickoffYardage[3], 0);
  EXPECT_EQ(r.Blitzes[2], 0);
  EXPECT_EQ(r.CoverageTargets[2], 0);
  EXPECT_EQ(s.PassingSplits[2][1].Penalties, 0);
  EXPECT_EQ(s.PlayerRatings[2].OffensiveSnaps[2], 0);
  EXPECT_EQ(s.PlayerRatings[2].MissedTackles[3], 0);
}

TEST(CheckKickingCounters, SeasonValues) {
  PlayerLoadWorld w;
  PlayerRatingsRecord& r = w.side().PlayerRatings[1];
  // Excess is handled differently by field: 230 kickoffs are cut to 200, but 101 touchbacks drop
  // to 0. A negative distance also becomes 0, while 5000 is still accepted.
  r.Kickoffs[2] = 230;
  r.KickoffTouchbacks[2] = 101;
  r.KickoffsReturned[2] = 90;
  r.FieldGoalMadeDistance[2] = -4;
  r.FieldGoalAttemptDistance[2] = 5000;
  CheckKickingCounters(*w);
  EXPECT_EQ(r.Kickoffs[2], 200);
  EXPECT_EQ(r.KickoffTouchbacks[2], 0);
  EXPECT_EQ(r.KickoffsReturned[2], 90);
  EXPECT_EQ(r.FieldGoalMadeDistance[2], 0);
  EXPECT_EQ(r.FieldGoalAttemptDistance[2], 5000);
}

TEST(ClearGameHalvesAndDepthCharts, GameValuesAndDepthBytes) {
  PlayerLoadWorld w;
  PlayerRatingsRecord& r = w.side().PlayerRatings[100];
  r.OffensiveSnaps[2] = 300;
  r.OffensiveSnaps[3] = 40;
  r.DefensiveStarts[3] = 1;
  r.MissedTackles[3] = 2;
  // Depth values up to 10 are kept, so 11 and 12 are reset to 0 and the 10 stays.
  r.DepthCB = 11;
  r.DepthS = 10;
  r.DepthTE = 12;
  ClearGameHalvesAndDepthCharts(*w);
  EXPECT_EQ(r.OffensiveSnaps[2], 300);
  EXPECT_EQ(r.OffensiveSnaps[3], 0);
  EXPECT_EQ(r.DefensiveStarts[3], 0);
  EXPECT_EQ(r.MissedTackles[3], 0);
  EXPECT_EQ(r.DepthCB, 0);
  EXPECT_EQ(r.DepthS, 10);
  EXPECT_EQ(r.DepthTE, 0);
}

}  // namespace
}  // namespace tf
