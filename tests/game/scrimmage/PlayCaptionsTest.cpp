/*
 * Checks the texts and numbers a called play leaves behind: short summary captions, longer play
 * analysis captions, scouting entries and call tallies. Each test sets a call and its options on a
 * ScrimmageGame, runs one writer and compares what was stored. The last test runs RecordTheCall,
 * where order counts: captions come from the call as made, and only then do KEY and DOUBLE turn
 * into BASIC. The summary tests work on an open entry, which Opened provides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScrimmageFixture.h"
#include "game/engine/scrimmage/ScrimmageSteps.h"

namespace tf {
namespace {

using namespace scrimmage;
using test::ScrimmageGame;

using test::Setter;

// A game whose play has its summary entry open (entry 1).
ScrimmageGame Opened() {
  ScrimmageGame g;
  g->game.SummaryLineCount = 1;
  return g;
}

TEST(SummaryCaptions, Offence) {
  struct Case {
    const char* What;
    Setter Set;
    const char* Caption;
  };
  // A pass caption is the first letter of the call, a dash and the route, followed by tags; a run
  // caption is a name and, for some runs, the direction. Unknown names do not fail: a route
  // without a caption leaves "S-", and a run outside the table appears in lower case.
  const std::vector<Case> cases = {
      {"short slant", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "SLANT"); }, "S-Slant"},
      {"long post", [](ScrimmageGame& g) { g.Call("LONG", 2, 3, "POST"); }, "L-Post"},
      {"bomb fly", [](ScrimmageGame& g) { g.Call("BOMB", 2, 3, "FLY"); }, "B-Fly"},
      {"a route without a caption", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "IN"); }, "S-"},
      {"a medium hitch turned into a ladder", [](ScrimmageGame& g) {
         g.Call("MEDIUM", 2, 3, "LADDER");
         // With this flag set the caption shows the original route, so the conversion is not given
         // away; the next case has the same call and route without the flag and reads "M-Ladder".
         g->play.LadderConverted = 1;
         g->play.LadderOriginalRoute = "HITCH";
       }, "M-Hitch"},
      {"a ladder called as such", [](ScrimmageGame& g) { g.Call("MEDIUM", 2, 3, "LADDER"); }, "M-Ladder"},
      {"hail mary", [](ScrimmageGame& g) { g.Call("HAILMARY", 2, 3, "FLY"); }, "Hail Mary"},
      {"fake field goal", [](ScrimmageGame& g) { g.Call("FAKEPASS-HOLDER", 2, 5); }, "Fake FG"},
      {"another pass: first letter and the route", [](ScrimmageGame& g) { g.Call("QBPASS", 2, 3, "FLAT"); }, "Q-flat"},
      {"tipped at the line", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         // Changing the play call after Call imitates a tip at the line. The caption still comes
         // from the call as made and only gains "/tip".
         g->play.OffensivePlayCall = "DEFLECTL";
       }, "S-Slant/tip"},
      {"a scramble pitch keeps the pass caption", [](ScrimmageGame& g) {
         g.Call("MEDIUM", 2, 3, "OUT");
         g->play.OffensivePlayCall = "SCRAMBLE-PITCH";
         // The play now counts as a run, but the caption must still be built as a pass caption
         // from the called play.
         g->play.PlayCategory = 1;
       }, "M-Out/pitch"},
      {"combo and route plus", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         g->play.ComboPassOn = 1;
         g->play.RoutePlusFlag = 1;
       }, "S-Slant/combo+"},
      {"pass tags", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         // Tags come out in a fixed order, not in the order set here: ND stands before MP. The
         // number after BK counts the flags that are set, here 1 and 4, so 2.
         g->play.QbMustPass = "Y";
         g->play.ExtraBlockerFlags[1] = 1;
         g->play.ExtraBlockerFlags[4] = 1;
         g->play.NdPassOption = "Y";
       }, "S-Slant/ND/MP/BK2"},
      {"sweep left", [](ScrimmageGame& g) {
         g.Call("SWEEP", 1);
         g->play.PlayDirection = "L";
       }, "Sweep-L"},
      {"off tackle right", [](ScrimmageGame& g) {
         g.Call("OFFTACKLE", 1);
         g->play.PlayDirection = "R";
       }, "Off Tackle-R"},
      {"kneel-down", [](ScrimmageGame& g) { g.Call("QBKNEEL", 1, 6); }, "QbKneel"},
      {"a run the table does not name", [](ScrimmageGame& g) { g.Call("FAKERUN", 1); }, "fakerun"},
      {"a bad snap on a sweep drops the direction", [](ScrimmageGame& g) {
         g.Call("SWEEP", 1);
         g->play.OffensivePlayCall = "BADSNAP";
         // The direction is set on purpose: a bad snap must leave it out, where the same sweep
         // without one reads "Sweep-L".
         g->play.PlayDirection = "L";
       }, "Sweep"},
      {"run tags", [](ScrimmageGame& g) {
         g.Call("SWEEP", 1);
         g->play.PlayDirection = "L";
         g->play.AudibleTriggered = 1;
         g->play.ShotgunFlag = "Y";
         g->play.PlayActionFlag = "Y";
         g->play.RbWideFlags[2] = 1;
       }, "Sweep-L/A/SG/PA/RBw"},
      {"cut at 21 characters", [](ScrimmageGame& g) {
         // "Hail Mary" takes 9 characters, /A brings it to 11, /SG to 14, /PI to 17 and /HO to 20,
         // so only the slash of the next tag fits within 21.
         g.Call("HAILMARY", 2, 3);
         g->play.AudibleTriggered = 1;
         g->play.ShotgunFlag = "Y";
         g->play.PistolFlag = 1;
         g->play.HeadOutOfBounds = "Y";
         g->play.StayIn = 1;
         g->play.PlaySafe = 1;
       }, "Hail Mary/A/SG/PI/HO/"},
      {"fumbled punt snap", [](ScrimmageGame& g) {
         g.Call("FUMBLEPUNT", 1, 6);
         // For a fumbled punt snap the caption is made from the kind of punt that was called, not
         // from the play call.
         g->kick.PuntKindCalled = "PUNTDEEP";
       }, "Pt-deep"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g = Opened();
    c.Set(g);
    WriteSummaryCaptions(*g);
    // The caption is a padded field, so the blanks on its right are trimmed before comparing.
    EXPECT_EQ(g->game.PlaySummaryLines[1].OffenseCallCaption.GetRightTrimmed(), c.Caption) << c.What;
  }
  ScrimmageGame punt = Opened();
  punt.Call("FUMBLEPUNT-RUN", 1, 6);
  punt->game.PlaySummaryLines[1].OffenseFormationCode = "2W2";
  WriteSummaryCaptions(*punt);
  // A fumbled punt snap that turns into a run wipes the formation code. Raw is compared so that
  // the three blanks themselves are checked.
  EXPECT_EQ(punt->game.PlaySummaryLines[1].OffenseFormationCode.Raw(), "   ");
}

TEST(SummaryCaptions, Defence) {
  struct Case {
    const char* What;
    Setter Set;
    const char* Caption;
    int Doubled;
  };
  // Builds a setter that changes nothing but the defensive call. It captures the pointer and not
  // the text, which works because it is handed string literals, and those live as long as the
  // program.
  auto call = [](const char* c) { return [c](ScrimmageGame& g) { g->game.DefensiveCall = c; }; };
  const std::vector<Case> cases = {
      {"basic", call("BASIC"), "Basic", 0},
      {"basic with a keyed runner", [](ScrimmageGame& g) { g->play.KeyedRunner = 1; }, "Key-Off1", 0},
      {"basic with a double-covered receiver, who wins over the key", [](ScrimmageGame& g) {
         g->play.KeyedRunner = 1;
         // With a key and a double both set under BASIC, the double takes the caption.
         // RecordTheCall's test below depends on this rule.
         g->play.DoubleCoveredReceivers[2] = 3;
       }, "Dbl-Off3", 1},
      {"pass doubling two", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "PASS";
         g->play.DoubleCoveredReceivers[1] = 3;
         // PASS lists the doubled receivers by name, whereas DOUBLE with two of them gives only
         // their number, "Dbl-2".
         g->play.DoubleCoveredReceivers[2] = 4;
       }, "Pass-Off3/Off4", 2},
      {"run keying a back by his short name", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "RUN";
         g->play.KeyedRunner = 1;
         // A short name replaces the usual one: without it the same runner appears as Off1.
         g->sides[1].Players[1].ShortName = "O.One";
       }, "Run-O.One", 0},
      {"double on one", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "DOUBLE";
         g->play.DoubleCoveredReceivers[1] = 4;
       }, "Dbl-Off4", 1},
      {"double on two", [](ScrimmageGame& g) {
         g->game.DefensiveCall = "DOUBLE";
         g->play.DoubleCoveredReceivers[1] = 3;
         // The entries in use need not be adjacent: 1 and 3 are filled, 2 is empty, and the count
         // is still 2.
         g->play.DoubleCoveredReceivers[3] = 4;
       }, "Dbl-2", 2},
      {"key without a runner", call("KEY"), "Basic", 0},
      {"prevent", call("PREVENT"), "Prevent", 0},
      {"goal line", call("GOALLINE"), "Goalline", 0},
      {"blitz, spy, line and style", [](ScrimmageGame& g) {
         g->play.BlitzerCount = 2;
         g->play.QbSpyPlayer[2] = 26;
         // The spy is stored as a player number of the defending side, so his name is looked up in
         // sides[2].
         g->sides[2].PlayerDisplayName[26] = "D6";
         g->play.LinePlay = "LEFT";
         g->play.DefensiveStyle = "AGGRESSIVE";
       }, "Basic/Bz2/Spy-D6/Ll/A", 0},
      {"watching for the fake", [](ScrimmageGame& g) {
         g->play.BlitzerCount = 2;
         // Watching for the fake replaces the whole caption: the two blitzers set above leave no
         // tag.
         g->kick.WatchFake = "Y";
       }, "Watch-Fake", 0},
      {"the punt return call on a fumbled punt snap", [](ScrimmageGame& g) {
         g.Call("FUMBLEPUNT", 1, 6);
         // On a fumbled punt snap the return call supplies the caption and the defensive call is
         // not shown.
         g->kick.PuntReturnCall = "BLOCK";
       }, "Block", 0},
  };
  for (const Case& c : cases) {
    ScrimmageGame g = Opened();
    // The default play for the cases that set only the defence; a case that needs another play
    // calls again in its setup.
    g.Call("DIVE", 1);
    c.Set(g);
    WriteSummaryCaptions(*g);
    EXPECT_EQ(g->game.PlaySummaryLines[1].DefenseCallCaption.GetRightTrimmed(), c.Caption) << c.What;
    // The writer also stores the number of doubled receivers, so a caption function changes play
    // state here.
    EXPECT_EQ(g->play.DoubledReceiverCount, c.Doubled) << c.What;
  }
}

TEST(PlayAnalysisCaptions, OffenceAndDefence) {
  struct Case {
    const char* What;
    Setter Set;
    const char* Offence;
    const char* Defence;
  };
  // The parts of a text are separated by \r. The offence gives formation, call with route or
  // direction, player and then options; the defence gives formation, call, coverage and then
  // extras. A dive shows no direction and a spike no player.
  const std::vector<Case> cases = {
      {"a plain short slant", [](ScrimmageGame& g) { g.Call("SHORT", 2, 3, "SLANT"); },
       "2 WR - 2 RB\rShort/Slant\rJoe Off3", "4-3 Basic\rBasic\rNormal/Zone"},
      {"pass options", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         g->play.PlayActionFlag = "Y";
         g->play.ShotgunFlag = "Y";
         g->play.ExtraBlockerFlags[2] = 1;
         g->play.ExtraBlockerFlags[3] = 1;
         g->play.ReadOption = 1;
         g->play.ComboPassOn = 1;
       }, "2 WR - 2 RB\rShort/Slant/Combo\rJoe Off3\rPlay Action\rShotgun\rPassBlock 2\rOption",
       "4-3 Basic\rBasic\rNormal/Zone"},
      {"a sweep with a counter", [](ScrimmageGame& g) {
         g.Call("SWEEP", 1);
         g->play.PlayDirection = "L";
         g->play.RunCounterFlag = "Y";
         // Play action is set but has no line of its own on this run, unlike in the summary
         // captions, where a sweep does get /PA.
         g->play.PlayActionFlag = "Y";
       }, "2 WR - 2 RB\rSweep/L\rJoe Off1\rCounter", "4-3 Basic\rBasic\rNormal/Zone"},
      {"off tackle", [](ScrimmageGame& g) {
         g.Call("OFFTACKLE", 1);
         g->play.PlayDirection = "R";
       }, "2 WR - 2 RB\rOff Tackle/R\rJoe Off1", "4-3 Basic\rBasic\rNormal/Zone"},
      {"a dive has no direction", [](ScrimmageGame& g) { g.Call("DIVE", 1); }, "2 WR - 2 RB\rDive\rJoe Off1",
       "4-3 Basic\rBasic\rNormal/Zone"},
      {"a spike", [](ScrimmageGame& g) { g.Call("SPIKE", 2, 6); }, "2 WR - 2 RB\rSpike", "4-3 Basic\rBasic\rNormal/Zone"},
      {"a busy defence", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         // KEY is written as Basic in the call line; the keyed runner gets a separate line further
         // down.
         g->game.DefensiveCall = "KEY";
         g->play.DefensiveStyle = "AGGRESSIVE";
         g->play.CoverageDepth = "CUSTOM";
         g->play.CoverageType = "MAN";
         // With CUSTOM depth the text shows the depth set for the target's slot, here slot 3, and
         // marks the coverage with "C-", giving "Tight/C-Man".
         g->play.SlotCoverageDepth[3] = "TIGHT";
         g->play.CoverageTightness = 1;
         g->play.LinePlay = "INSIDE";
         g->play.BlitzerCount = 2;
         // Option 1 adds "/delay" to the line of the blitzers. Option 2, used below without any
         // blitzers, gives the line "Show Blitz" instead.
         g->play.BlitzOption = 1;
         g->play.KeyedRunner = 1;
         g->play.DoubleCoveredReceivers[1] = 4;
         g->play.QbSpyPlayer[2] = 26;
         g->kick.WatchFake = "Y";
       }, "2 WR - 2 RB\rShort/Slant\rJoe Off3",
       "4-3 Basic\rBasic\rAggressive\rTight/C-Man/Show Tight\rDefensive Line/inside\r2 Blitzer(s)/delay\rKey:Off1"
       "\rDbl: Off4\rSpy-Def6\rWatch-Fake"},
      {"custom depth, a normal target: no depth line", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3, "SLANT");
         g->play.CoverageDepth = "CUSTOM";
         g->play.SlotCoverageDepth[3] = "NORMAL";
         g->play.CoverSpread = "OUT";
       }, "2 WR - 2 RB\rShort/Slant\rJoe Off3", "4-3 Basic\rBasic\rNormal/C-Zone/Out"},
      {"a shown blitz and a deep zone", [](ScrimmageGame& g) {
         g.Call("DIVE", 1);
         g->play.CoverageDepth = "DEEP";
         g->play.BlitzOption = 2;
       }, "2 WR - 2 RB\rDive\rJoe Off1", "4-3 Basic\rBasic\rDeep/Zone\rShow Blitz"},
      {"a throw to the secondary has no route", [](ScrimmageGame& g) { g.Call("SECONDARY", 2, 3, "SLANT"); },
       "2 WR - 2 RB\r-Secondary\rSecondary\rJoe Off3",
       "4-3 Basic\rBasic\rNormal/Zone"},
      {"a medium out: rollout, must pass, pistol, a route plus", [](ScrimmageGame& g) {
         g.Call("MEDIUM", 2, 4, "OUT");
         g->play.QbRollout = "Y";
         g->play.QbMustPass = "Y";
         g->play.PistolFlag = 1;
         g->play.RoutePlusFlag = 1;
         g->game.DefensiveCall = "PREVENT";
         g->play.CoverageTightness = 2;
         // The spread is set but not shown: the coverage line ends with "Show Normal" from the
         // tightness. The next case has the same spread without a tightness and does show "/In".
         g->play.CoverSpread = "IN";
         g->play.BlitzerCount = 1;
       }, "2 WR - 2 RB\rMedium/Out+\rJoe Off4\rRollout\rQB Must Pass\rPistol",
       "4-3 Basic\rPrevent\rNormal/Zone/Show Normal\r1 Blitzer(s)"},
      {"a pass with no route, a run's option", [](ScrimmageGame& g) {
         g.Call("SHORT", 2, 3);
         // The triple option gives the same "Option" line as the read option, on a pass as well.
         g->play.TripleOption = 1;
         g->game.DefensiveCall = "DOUBLE";
         g->play.CoverSpread = "IN";
         // A NORMAL line play adds no line, unlike INSIDE and OUTSIDE in other cases.
         g->play.LinePlay = "NORMAL";
         g->play.DoubleCoveredReceivers[2] = 3;
         g->play.DoubleCoveredReceivers[5] = 4;
       }, "2 WR - 2 RB\rShort/\rJoe Off3\rOption",
       "4-3 Basic\rBasic\rNormal/Zone/In\rDbl: Off3\rDbl: Off4"},
      {"a delay of game", [](ScrimmageGame& g) {
         g.Call("DELAY", 0);
         // The shotgun flag must leave no trace: a delay of game has its own closing line and no
         // formation options.
         g->play.ShotgunFlag = "Y";
       }, "2 WR - 2 RB\rDelay\rJoe Off1\rDelay Of Game",
       "4-3 Basic\rBasic\rNormal/Zone"},
      {"a trap with no direction set", [](ScrimmageGame& g) {
         g.Call("TRAP", 1);
         // The trap above is given no direction, so its text ends in a bare slash, "Trap/".
         g->game.DefensiveCall = "GOALLINE";
         g->play.CoverageTightness = 3;
         g->play.LinePlay = "OUTSIDE";
       }, "2 WR - 2 RB\rTrap/\rJoe Off1",
       "4-3 Basic\rGoalline\rNormal/Zone/Show Loose\rDefensive Line/outside"},
  };
  for (const Case& c : cases) {
    ScrimmageGame g;
    c.Set(g);
    WritePlayAnalysisCaptions(*g);
    EXPECT_EQ(g->game.PlayOffenseCallText[1], c.Offence) << c.What;
    EXPECT_EQ(g->game.PlayDefenseCallText[1], c.Defence) << c.What;
    EXPECT_EQ(g->game.PlayCategories[1], g->play.PlayCategory) << c.What;
  }
}

TEST(ScoutingEntries, OffenceAndDefence) {
  ScrimmageGame g;
  g.Call("SHORT", 2, 3, "SLANT");
  g->play.Down = 3;
  g->play.YardsToGo = 7;
  g->play.YardsToGoal = 25;
  g->game.BlowoutFlag = "Y";
  g->game.DefensiveCall = "PASS";
  g->play.CoverageType = "MAN";
  g->play.SlotCoverageDepth[3] = "TIGHT";
  g->play.BlitzerCount = 2;
  g->play.KeyedRunner = 1;
  g->play.DoubleCoveredReceivers[5] = 4;
  g->play.DefensiveStyle = "AGGRESSIVE";
  g->game.OffensivePlayCount[1] = 150;  // the 151st play overwrites entry 150
  WriteScoutingEntries(*g);
  EXPECT_EQ(g->game.OffensivePlayCount[1], 151);
  const ScoutingEntry& o = g->game.OffensivePlayLog[1][150];
  const int offence[] = {o.Down, o.ToGoBucket, o.FieldZone, o.EntryFormation, o.CallCodes[4], o.CallCodes[5],
                         o.CallCodes[6], o.CallCodes[7]};
  // The first three numbers are third down, 7 yards to go in bucket 3 and 25 yards to the goal in
  // zone 2. The short slant is then coded as 22 and 2.
  EXPECT_EQ(std::vector<int>(std::begin(offence), std::end(offence)), (std::vector<int>{3, 3, 2, 1, 22, 2, 0, 1}));
  // The defence's entry goes to place 1 of its own log, although the offence's count stood at 150.
  const ScoutingEntry& d = g->game.GameDefenseCalls[2][1];
  const int defence[] = {d.Down, d.ToGoBucket, d.FieldZone, d.EntryFormation, d.CallCodes[4], d.CallCodes[5],
                         d.CallCodes[6], d.CallCodes[7], d.CallCodes[8], d.CallCodes[9]};
  EXPECT_EQ(std::vector<int>(std::begin(defence), std::end(defence)), (std::vector<int>{3, 3, 2, 1, 3, 5, 2, 2, 1, 1}));

  struct Case {
    int ToGo, Goal, Bucket, Zone;
  };
  // The values sit on the edges of the ranges. To go: 1 is bucket 1, 2 to 4 bucket 2, 5 starts
  // bucket 3, 11 is in 4 and 12 in 5. Distance to the goal: 30 or more is zone 1, 29 to 10 zone 2,
  // and 9 down to 0 zone 3.
  for (const Case& c : std::vector<Case>{{1, 30, 1, 1}, {2, 29, 2, 2}, {4, 10, 2, 2}, {5, 9, 3, 3}, {11, 0, 4, 3}, {12, 50, 5, 1}}) {
    ScrimmageGame r;
    r.Call("SWEEP", 1);
    r->play.PlayDirection = "R";
    r->play.YardsToGo = c.ToGo;
    r->play.YardsToGoal = c.Goal;
    WriteScoutingEntries(*r);
    const ScoutingEntry& e = r->game.OffensivePlayLog[1][1];
    EXPECT_EQ(e.ToGoBucket, c.Bucket) << c.ToGo;
    EXPECT_EQ(e.FieldZone, c.Zone) << c.Goal;
    // The sweep has code 5 here and in the run tallies below, but index 3 in GameRunsByKind; the
    // two numberings must not be mixed. A run has 0 where a pass has its route, and direction R is
    // stored as 2.
    EXPECT_EQ(e.CallCodes[4], 5);
    EXPECT_EQ(e.CallCodes[5], 0);
    EXPECT_EQ(e.CallCodes[6], 2);
  }
  ScrimmageGame kick;
  kick.Call("KICKOFF", 5);
  WriteScoutingEntries(*kick);
  EXPECT_EQ(kick->game.OffensivePlayCount[1], 0) << "only runs and passes are scouted";
}

TEST(CallTallies, SeasonAndGame) {
  ScrimmageGame g;
  g.Call("SWEEP", 1);
  g->play.PlayDirection = "L";
  g->play.Down = 3;
  g->play.YardsToGo = 12;
  g->game.DefensiveCall = "RUN";
  g->play.CoverageType = "MAN";
  g->play.BallCarrierSlot = 1;
  g->play.SlotCoverageDepth[1] = "DEEP";
  g->play.BlitzerCount = 1;
  g->play.LinePlay = "LEFT";
  g->play.DefensiveStyle = "CONSERVATIVE";
  CountCallTallies(*g);
  const TeamMiscRecord& o = g->league.TeamMisc[1];
  const TeamMiscRecord& d = g->league.TeamMisc[2];
  // One call must raise the same counters in both rows, 2 and 3, by one each.
  for (int line : {2, 3}) {
    EXPECT_EQ(o.TeamRunCalls[line], 1);
    EXPECT_EQ(o.TeamRunKindCalls[line][5], 1);
    EXPECT_EQ(o.RunsLeftRight[line][1], 1);
    EXPECT_EQ(o.CounterGridA[line][12], 1) << "9..13 to go on third down";
    // The pass counter is checked as well, so a run that also counted as a pass would be noticed.
    EXPECT_EQ(o.TeamPassCalls[line], 0);
    EXPECT_EQ(d.DefenseCallsByKind[line][1], 1);
    EXPECT_EQ(d.DefenseCallsByKind[line][2], 0);
    EXPECT_EQ(d.DefenseCallsByKind[line][3], 1);
    EXPECT_EQ(d.RunDefenseCalls[line], 1);
    EXPECT_EQ(d.CounterPairs[1][line], 1);
    EXPECT_EQ(d.CounterPairs[5][line], 1);
    EXPECT_EQ(d.RunBlitzCalls[line], 1);
  }

  ScrimmageGame p;
  p.Call("MEDIUM", 2, 3, "POST");
  p->play.Down = 4;
  p->play.YardsToGo = 1;
  // KEY has no tallies of its own here: it is counted as a basic defence, and its blitz as a basic
  // blitz.
  p->game.DefensiveCall = "KEY";
  p->play.SlotCoverageDepth[3] = "SHORT";
  p->play.BlitzerCount = 2;
  CountCallTallies(*p);
  const TeamMiscRecord& po = p->league.TeamMisc[1];
  const TeamMiscRecord& pd = p->league.TeamMisc[2];
  EXPECT_EQ(po.TeamPassCalls[3], 1);
  EXPECT_EQ(po.TeamPassKindCalls[3][3], 1);
  EXPECT_EQ(po.TeamPassRouteCalls[3][1], 1);
  EXPECT_EQ(po.CounterGridB[3][3], 1) << "fourth down counts as third";
  EXPECT_EQ(pd.BasicDefenseCalls[3], 1);
  EXPECT_EQ(pd.CounterPairs[2][3], 1);
  EXPECT_EQ(pd.CounterPairs[3][3], 1);
  // Counts calls with a blitz, not blitzers: two blitzers still add only 1.
  EXPECT_EQ(pd.BasicBlitzCalls[3], 1);
  EXPECT_EQ(pd.DefenseCallsByKind[3][1], 0);
}

TEST(RecordTheCall, KeyAndDoubleBecomeBasicAfterTheCaptions) {
  for (const char* call : {"KEY", "DOUBLE"}) {
    ScrimmageGame g = Opened();
    g.Call("DIVE", 1);
    g->game.DefensiveCall = call;
    g->play.KeyedRunner = 1;
    // Key and double are both set in each round on purpose. Under BASIC the double would win the
    // caption, so "Key-Off1" can only appear if the captions are written before KEY is replaced by
    // BASIC.
    g->play.DoubleCoveredReceivers[1] = 3;
    g->game.Score[1] = 7;
    g->game.Score[2] = 10;
    g->play.SafetyFlag = "Y";
    g->narration.PbpLineCount = 5;
    g->narration.PlayTextLines[5] = "old";
    g->narration.PbpFirstNewLine = 3;
    RecordTheCall(*g);
    EXPECT_EQ(g->game.DefensiveCall, "BASIC") << call;
    EXPECT_EQ(g->game.PlaySummaryLines[1].DefenseCallCaption.Get(), std::string(call) == "KEY" ? "Key-Off1" : "Dbl-Off3")
        << call;
    // Only the name of the call changes; the key and the double stay in force for the play itself.
    EXPECT_EQ(g->play.KeyedRunner, 1) << call;
    EXPECT_EQ(g->play.DoubleCoveredReceivers[1], 3) << call;
    // The margin is seen from the offence: 7 - 10 = -3.
    EXPECT_EQ(g->game.ScoreMargin, -3) << call;
    EXPECT_EQ(g->play.SafetyFlag, "N") << call;
    EXPECT_EQ(g->narration.PbpLineCount, 0) << call;
    EXPECT_EQ(g->narration.PbpFirstNewLine, 1) << call;
    // Text left from the previous play is emptied too, not merely hidden by setting the line count
    // to 0.
    EXPECT_EQ(g->narration.PlayTextLines[5], "") << call;
    // Shows that the scouting entry is written as part of the same step, exactly once.
    EXPECT_EQ(g->game.OffensivePlayCount[1], 1) << call;
  }
}

}  // namespace
}  // namespace tf
