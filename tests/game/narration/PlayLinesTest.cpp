// The lines of scripted plays, with every draw written out.

#include <gtest/gtest.h>

#include "NarrationTestKit.h"
#include "data/Phrases.h"
#include "game/narration/Narration.h"
#include "game/narration/NarrationInternal.h"

namespace tf {
namespace {

using test::Draws;
using test::Lines;
using test::ScriptedDraws;
using Texts = std::vector<std::string>;

TEST(NarrationLineBuffer, KeepsItsBounds) {
  auto w = test::MakeNarrationWorld();
  for (int i = 1; i <= kNarrationLines; ++i) AppendLine(*w, "L" + std::to_string(i));
  AppendLine(*w, "one too many");
  AppendLine(*w, "two too many");
  EXPECT_EQ(w->narration.PbpLineCount, kNarrationLines + 1);
  EXPECT_EQ(LineText(*w, kNarrationLines), "L49");
  EXPECT_EQ(CurrentLine(*w), "");
  StepBackLine(*w);
  EXPECT_EQ(CurrentLine(*w), "L49");
  WriteLineAt(*w, kNarrationLines + 10, "past the end");
  WriteLineAt(*w, 0, "before the start");
  EXPECT_EQ(LineText(*w, 0), "");
  SetLineTeamFrom(*w, 40, 100, 1);
  EXPECT_EQ(w->narration.PlayTextLineTeam[39], 0);
  EXPECT_EQ(w->narration.PlayTextLineTeam[kNarrationLines], 1);
  ClearNarrationLines(*w);
  StepBackLine(*w);
  EXPECT_EQ(w->narration.PbpLineCount, 0);
}

// A line written from pieces reads as the pieces joined; extending appends to the line as it
// stands; past the buffer's end every writer drops its text.
TEST(NarrationLineBuffer, WritesPiecesIntoTheLine) {
  auto w = test::MakeNarrationWorld();
  const std::string name = "Harrington";
  AppendLine(*w, name, " gains ", 12L, '!');
  EXPECT_EQ(CurrentLine(*w), "Harrington gains 12!");
  ExtendLine(*w, " to the ", std::string_view("35"));
  EXPECT_EQ(CurrentLine(*w), "Harrington gains 12! to the 35");
  WriteLine(*w, "loss of ", -3);
  EXPECT_EQ(CurrentLine(*w), "loss of -3");
  AppendLine(*w, "second");
  WriteLineAt(*w, 1, "first ", 1);
  EXPECT_EQ(LineText(*w, 1), "first 1");
  EXPECT_EQ(LineText(*w, 2), "second");
  // A line rewritten from a copy of itself keeps what it held.
  WriteLine(*w, CurrentLine(*w), " again");
  EXPECT_EQ(CurrentLine(*w), "second again");
  while (w->narration.PbpLineCount < kNarrationSinkLine) AdvanceLine(*w);
  WriteLine(*w, "dropped ", 1);
  ExtendLine(*w, "dropped too");
  WriteLineAt(*w, kNarrationSinkLine, "dropped");
  EXPECT_EQ(CurrentLine(*w), "");
  EXPECT_EQ(LineText(*w, kNarrationLines), "");
}

// A line trimmed and extended in place reads as its trimmed text joined with the pieces, as
// Trim(CurrentLine) written back with them would; past the buffer's end it is dropped.
TEST(NarrationLineBuffer, TrimsTheLineInPlaceBeforeExtendingIt) {
  const struct {
    const char* Line;
    const char* Kept;
  } cases[] = {
      {"  Jones at the 35  ", "Jones at the 35!"}, {"Jones at the 35", "Jones at the 35!"},
      {"   ", "!"},                                  {"", "!"},
      {" a", "a!"},                                  {"b ", "b!"},
      {"the longest line of all, well past the short string", "the longest line of all, well past the short string!"},
  };
  for (const auto& c : cases) {
    auto w = test::MakeNarrationWorld();
    AppendLine(*w, "first");
    AppendLine(*w, c.Line);
    TrimAndExtendLine(*w, "!");
    EXPECT_EQ(CurrentLine(*w), c.Kept) << '"' << c.Line << '"';
    EXPECT_EQ(CurrentLineView(*w), std::string_view(c.Kept)) << '"' << c.Line << '"';
    EXPECT_EQ(LineText(*w, 1), "first");
  }
  auto w = test::MakeNarrationWorld();
  AppendLine(*w, " pass ");
  TrimAndExtendLine(*w, " to ", std::string("Smith"), ' ', 12L, "!");
  EXPECT_EQ(CurrentLine(*w), "pass to Smith 12!");
  while (w->narration.PbpLineCount < kNarrationSinkLine) AdvanceLine(*w);
  TrimAndExtendLine(*w, "dropped");
  EXPECT_EQ(CurrentLineView(*w), "");
  EXPECT_EQ(LineText(*w, kNarrationLines), "");
}

// The sacker, Jones, is player 5 of the home side; the passer is Smith.
std::unique_ptr<World> SackWorld(int yardsToGoal, int gained) {
  auto w = test::MakeNarrationWorld();
  test::AddPlayer(*w, 2, 5, "", "DE");
  test::Name(*w, 2, 5, "Jones");
  PlayState& p = w->play;
  p.Sacker = 5;
  p.Tackler = 5;
  p.SackerName = "Jones";
  p.TacklerName = "Jones";
  p.YardsToGoal = yardsToGoal;
  p.YardsGained = gained;
  p.Down = 2;
  p.PassResultCode = "K";
  w->narration.PasserName = "Smith";
  return w;
}

// The opening of a league game judges both teams by their records. In a league's playoff folder
// the records count the playoff games alone, where every team still playing is unbeaten: two
// 3-0 teams there are not "a battle of undefeated teams".
TEST(DescribeGameIntro, TheRecordsSpeakOnlyOutsideAPlayoffFolder) {
  struct Case {
    int PlayoffLeague;
    Texts Told;
  } cases[] = {{0, {"Metro against Harbor", "a battle of undefeated teams today"}}, {1, {"Metro against Harbor"}}};
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    w->league.LeagueRules.IsPlayoffLeague = static_cast<std::uint8_t>(c.PlayoffLeague);
    for (int side = 1; side <= 2; ++side) w->sides[side].SideTeamHeader.Wins = 3;
    ScriptedDraws draws(*w, {{10, 6}});
    DescribeGameIntro(*w);
    EXPECT_EQ(Lines(*w), c.Told) << c.PlayoffLeague;
    EXPECT_EQ(draws.Source.Remaining(), 0U) << c.PlayoffLeague;
  }
}

TEST(DescribeSack, TellsTheSackAndWhereItEnded) {
  struct Case {
    const char* What;
    int ToGoal, Gained;
    bool Short;
    Draws Script;
    Texts Expected;
  };
  // alias, strip, wording (and its pick), coverage sack, safety question, two chants, dance
  // and age, coach.
  const std::vector<Case> cases = {
      {"short play-by-play", 60, -5, true, {}, {"sacked by Jones"}},
      {"plain", 60, -5, false, {{5, 2}, {10, 7}, {100, 50}, {10, 2}, {3, 2}, {4, 2}, {3, 2}, {3, 2}, {30, 2}, {12, 1}, {30, 2}}, {"sacked by Jones!"}},
      {"the passer is sacked", 60, -5, false, {{5, 2}, {10, 7}, {100, 15}, {2, 2}, {3, 2}, {4, 2}, {3, 2}, {3, 2}, {30, 2}, {12, 1}, {30, 2}},
       {"Smith is sacked!", "sacked by Jones!"}},
      {"just out of the end zone", 95, -4, false, {{5, 2}, {10, 7}, {100, 50}, {10, 2}, {3, 2}, {4, 1}, {3, 2}, {3, 2}, {30, 2}, {12, 1}, {30, 2}},
       {"sacked by Jones!", "did he make it out of the end zone?", "yes, barely!"}},
      {"on the goal line", 96, -4, false, {{5, 2}, {10, 7}, {100, 50}, {10, 2}, {3, 2}, {4, 1}, {3, 2}, {3, 2}, {30, 2}, {12, 1}, {30, 2}},
       {"sacked by Jones!", "did he make it out of the end zone?", "nope!"}},
      {"deeper gets no question", 95, -8, false, {{5, 2}, {10, 7}, {100, 50}, {10, 2}, {3, 2}, {4, 1}, {3, 2}, {3, 2}, {30, 2}, {12, 1}, {30, 2}},
       {"sacked by Jones!"}},
  };
  for (const Case& c : cases) {
    auto w = SackWorld(c.ToGoal, c.Gained);
    w->program.BBsetup.ShortPlayByPlay = c.Short ? 1 : 0;
    ScriptedDraws r(*w, c.Script);
    DescribeSack(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(DecideInterference, ChanceByMarkerTeamAndSeason) {
  struct Case {
    const char* What;
    const char* Marker;
    const char* Kind;
    int Season, PassDefense, PassRush;
    long Rush, Roll;
    int Drawn;
  };
  const std::vector<Case> cases = {
      {"clean player at 7", "+", "P", 2015, 0, 0, 1, 7, 1},
      {"clean player over 7", "+", "P", 2015, 0, 0, 1, 8, 0},
      {"flagged player at 45", "-", "P", 2015, 0, 0, 1, 45, 1},
      {"flagged player over 45", "-", "P", 2015, 0, 0, 1, 46, 0},
      {"draft team's flagged rusher 30 + 15", "-", "D", 2015, 0, 3, 3, 45, 1},
      {"draft team's flagged rusher over 45", "-", "D", 2015, 0, 3, 3, 46, 0},
      {"old season: 25 + 3 - 2 (half to even)", "", "P", 2000, 5, 0, 1, 26, 1},
      {"old season over 26", "", "P", 2000, 5, 0, 1, 27, 0},
      {"old season: 25 + 3 - 4", "", "P", 2000, 7, 0, 1, 24, 1},
      {"modern season stays 25", "", "P", 2012, 7, 0, 1, 25, 1},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld(2015);
    w->sides[2].SideTeamHeader.TeamKind = c.Kind;
    test::AddPlayer(*w, 2, 6, "", "CB", c.Season);
    w->sides[2].Players[6].PenaltyRating = c.Marker;
    w->sides[2].PlayerExtras[6].PassDefense = c.PassDefense;
    w->sides[2].PlayerExtras[6].PassRush = c.PassRush;
    w->play.BallCarrier = 3;
    w->play.CoveredBy[3] = 6;
    ScriptedDraws r(*w, {{5, c.Rush}, {100, c.Roll}});
    DecideInterference(*w);
    EXPECT_EQ(w->narration.InterferenceDrawn, c.Drawn) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

std::unique_ptr<World> PassWorld() {
  auto w = test::MakeNarrationWorld();
  NarrationState& n = w->narration;
  n.BallCarrierName = "Smith";
  n.CatchSpotPhrase = " at the 30";
  n.CatchSpotYards = 30;
  PlayState& p = w->play;
  p.OffensivePlayCall = "SHORT";
  p.PassResultCode = "C";
  p.PassAirYards = 6;
  p.YardsToGo = 10;
  p.YardsToGoal = 50;
  return w;
}

TEST(DescribeCatch, NamesTheTargetOnceWithTheSpot) {
  struct Case {
    const char* What;
    int Gained;
    Draws Script;
    Texts Expected;
  };
  // simultaneous, ricochet, jumped route, wording, first-down wording, first-down line
  const std::vector<Case> cases = {
      {"short of the first down", 8, {{5000, 2}, {30000, 2}, {500, 2}, {10, 5}, {3, 2}, {5, 2}}, {"caught by Smith at the 30"}},
      {"with the catch", 8, {{5000, 2}, {30000, 2}, {500, 2}, {10, 2}, {3, 2}, {5, 2}}, {"Smith with the catch at the 30"}},
      {"a first down", 15, {{5000, 2}, {30000, 2}, {500, 2}, {10, 5}, {3, 1}, {10, 2}, {5, 1}}, {"caught for a first down by Smith"}},
      {"the first down told after", 15, {{5000, 2}, {30000, 2}, {500, 2}, {10, 5}, {3, 2}, {5, 1}, {10, 5}},
       {"caught by Smith at the 30", "he's got the first down"}},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    w->play.YardsGained = c.Gained;
    ScriptedDraws r(*w, c.Script);
    DescribeCatch(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(w->narration.SpeechParts[4], c.Expected.front()) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(DescribeDrop, TellsTheDrop) {
  struct Case {
    const char* What;
    const char* Target;
    int Named;
    Draws Script;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      {"named target", "Smith", 1, {{10, 1}}, {"he dropped it"}},
      {"no name", "", 0, {{10, 3}}, {"it's dropped!"}},
      {"a bobble", "Smith", 0, {{10, 6}, {10, 5}}, {"Smith bobbles it", "and he lost it"}},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    w->play.PassResultCode = "X";
    w->narration.BallCarrierName = c.Target;
    w->narration.ReceiverNamed = c.Named;
    ScriptedDraws r(*w, c.Script);
    DescribeDrop(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

// A pass praised: the plain praise by one draw from 5, the great pass when the completion
// chance lies below 0.1 + 0.15 u on a catch, a drop or one time in two; the throw is then good.
TEST(DescribeNicePass, PraiseByTheChanceOfTheCatch) {
  struct Case {
    const char* What;
    const char* Result;
    const char* Dropped;
    double Chance;
    Draws Script;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      {"by the passer", "C", "N", 0.6, {{5, 1}, {0, 500}, {2, 2}}, {"nice pass by Jones"}},
      {"the phrase", "C", "N", 0.6, {{5, 2}, {0, 500}, {2, 2}}, {"what a pass"}},
      {"plain", "X", "N", 0.6, {{5, 4}, {0, 500}, {2, 1}}, {"nice pass"}},
      {"an unlikely catch", "C", "N", 0.17, {{5, 3}, {0, 500}, {2, 2}, {10, 3}}, {"perfect pass from Jones!"}},
      {"just above the chance", "C", "N", 0.176, {{5, 3}, {0, 500}, {2, 2}}, {"nice pass"}},
      {"an unlikely miss, one in two", "X", "N", 0.05, {{5, 5}, {0, 0}, {2, 1}, {10, 1}}, {"nice pass by Jones!"}},
      {"an unlikely miss, not this time", "X", "N", 0.05, {{5, 5}, {0, 0}, {2, 2}}, {"nice pass"}},
      {"an unlikely drop", "X", "Y", 0.05, {{5, 5}, {0, 0}, {2, 2}, {10, 4}}, {"great pass from Jones!"}},
      {"great pass by", "C", "N", 0.05, {{5, 5}, {0, 0}, {2, 2}, {10, 6}}, {"great pass by Jones!"}},
      {"nice pass from", "C", "N", 0.05, {{5, 5}, {0, 0}, {2, 2}, {10, 2}}, {"nice pass from Jones!"}},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    w->narration.PasserName = "Jones";
    w->narration.PlayPhrases[86] = "what a pass";
    w->play.PassResultCode = c.Result;
    w->play.DroppedPass = c.Dropped;
    w->play.PassCompletionChance = c.Chance;
    w->play.BadPassThrown = "Y";
    ScriptedDraws r(*w, c.Script);
    DescribeNicePass(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(w->play.BadPassThrown, "N") << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
  auto w = PassWorld();
  w->program.BBsetup.ShortPlayByPlay = 1;
  w->play.BadPassThrown = "Y";
  ScriptedDraws none(*w, {});
  DescribeNicePass(*w);
  EXPECT_EQ(Lines(*w), Texts{});
  EXPECT_EQ(w->play.BadPassThrown, "N");
}

// The leap for the ball: "he ..." by one draw, the target named under tight coverage; nothing
// after a throw-away or with the short play-by-play.
TEST(DescribeLeapAttempt, TheLeapByTheCoverage) {
  struct Case {
    int Tight;
    long Draw;
    const char* Expected;
  };
  const std::vector<Case> cases = {
      {0, 1, "he jumps"},          {0, 2, "he goes up"},       {0, 3, "he stretches"},    {0, 4, "he leaps"},
      {1, 1, "Smith stretches"},   {1, 2, "Smith goes up"},    {1, 3, "Smith jumps"},     {1, 4, "Smith elevates"},
      {1, 5, "Smith leaps"},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    w->play.TightCoverage = c.Tight;
    ScriptedDraws r(*w, {{10, c.Draw}});
    DescribeLeapAttempt(*w);
    EXPECT_EQ(Lines(*w), Texts{c.Expected}) << c.Tight << " " << c.Draw;
    EXPECT_EQ(w->narration.LeapingEffortTold, 1);
    EXPECT_EQ(r.Source.Remaining(), 0u);
  }
  for (const bool thrownAway : {true, false}) {
    auto w = PassWorld();
    w->narration.ThrownAway = thrownAway ? 1 : 0;
    w->program.BBsetup.ShortPlayByPlay = thrownAway ? 0 : 1;
    ScriptedDraws none(*w, {});
    DescribeLeapAttempt(*w);
    EXPECT_EQ(Lines(*w), Texts{});
    EXPECT_EQ(w->narration.LeapingEffortTold, 0);
  }
}

// A catch ruled out: out of bounds before it, on an out, sideline or fly route only; a ball
// thrown past the goal line is first a touchdown, with the home offence's sound on it.
TEST(DescribeSteppedOutCatch, TheCatchRuledOut) {
  struct Case {
    const char* Route;
    int Air;
    int Offence;
    Texts Expected;
    int TouchdownLine;
    int Sound;
  };
  const Texts ruling = {"hold on", "they're ruling he stepped out", "before the catch", "incomplete"};
  auto with = [&ruling](Texts first) {
    first.insert(first.end(), ruling.begin(), ruling.end());
    return first;
  };
  const std::vector<Case> cases = {
      {"OUT", 12, 1, with({"complete", "out of bounds", "gain of 12"}), 0, 0},
      {"SIDELINE", 12, 1, with({"complete", "out of bounds", "gain of 12"}), 0, 0},
      {"FLY", 55, 2, with({"complete", "out of bounds", "Touchdown!"}), 3, 60},
      {"FLY", 55, 1, with({"complete", "out of bounds", "Touchdown!"}), 3, 0},
      {"SLANT", 12, 1, {}, 0, 0},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    w->play.PassRoute = c.Route;
    w->play.PassAirYards = c.Air;
    w->play.OffenseSide = c.Offence;
    w->play.DefenseSide = 3 - c.Offence;
    w->narration.PbpLineCount = c.Expected.empty() ? 0 : 1;
    ScriptedDraws none(*w, {});
    DescribeSteppedOutCatch(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.Route << " " << c.Air;
    EXPECT_EQ(w->narration.TouchdownLabelLine, c.TouchdownLine) << c.Route;
    EXPECT_EQ(w->narration.PbpSoundCode[3], c.Sound) << c.Route << " " << c.Offence;
  }
}

// An inaccurate pass after the throw line: the three draws of a ball thrown to a defender come
// first (none taken on a miss), then the lands-incomplete chance, the nobody-near chance, the
// overthrow's coin, and the bad pass itself.
TEST(DescribeBadThrow, TheMissByWhatWasAroundTheBall) {
  const Draws kNotToADefender = {{3, 2}, {3, 2}, {0, 500}};
  struct Case {
    const char* What;
    const char* Call;
    const char* Route;
    int Named;
    int HitAsHeThrows;
    const char* Target;
    Draws Script;
    Texts Expected;
    int ThrownAway;
  };
  const std::vector<Case> cases = {
      {"hit as he throws: it lands incomplete", "SHORT", "OUT", 0, 1, "Smith", test::Joined({kNotToADefender, {{10, 5}, {10, 1}}}),
       {"and it lands incomplete"}, 0},
      {"nobody near it, thrown away", "SHORT", "OUT", 0, 0, "Smith",
       test::Joined({kNotToADefender, {{10, 9}, {100, 60}, {10, 5}, {10, 2}, {20, 5}, {2, 1}, {10, 3}, {2, 1}}}),
       {"Garvey throws", "nobody in the vicinity", "incomplete", "looks like Garvey just threw it away"}, 1},
      {"nobody near it, not on the same page (a long line split in two)", "SHORT", "OUT", 0, 0, "Montgomery",
       test::Joined({kNotToADefender, {{10, 9}, {100, 1}, {10, 7}, {10, 3}, {20, 6}, {2, 1}, {10, 5}}}),
       {"Garvey throws", "nobody there", "and it falls incomplete", "Garvey and Montgomery", "were not on the same page"}, 0},
      {"overthrown deep", "LONG", "FLY", 1, 0, "Smith",
       test::Joined({kNotToADefender, {{10, 9}, {100, 61}, {2, 1}, {4, 1}, {2, 1}, {3, 1}, {2, 2}}}),
       {"Garvey throws", "he's wide open!", "incomplete", "Smith had a step on Dawson", "but the ball was overthrown"}, 0},
      {"a bad pass to a leaping target is a high throw", "MEDIUM", "CROSS", 1, 0, "Smith",
       test::Joined({kNotToADefender, {{10, 9}, {100, 61}, {2, 1}, {10, 1}, {3, 1}}}), {"Garvey throws", "high throw"}, 0},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    PlayState& p = w->play;
    NarrationState& n = w->narration;
    p.PassResultCode = "X";
    p.OffensivePlayCall = c.Call;
    p.PassRoute = c.Route;
    p.Quarter = 1;
    w->game.QuarterSecondsLeft = 600;
    n.PasserName = "Garvey";
    n.BallCarrierName = c.Target;
    n.AssignedDefenderName = "Dawson";
    n.ReceiverNamed = c.Named;
    n.HitAsHeThrowsTold = c.HitAsHeThrows;
    n.CatchStyle = "LEAP";
    n.PlayPhrases[83] = "bad throw by";
    n.PbpLineCount = 1;
    n.PlayTextLines[1] = "Garvey throws";
    ScriptedDraws r(*w, c.Script);
    DescribeBadThrow(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(n.ThrownAway, c.ThrownAway) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

// How an incomplete pass ends: a throw-away, a reach for the ball, a near interception (the
// leap line replaced when the ball went through his hands), the ordinary incompletion, and the
// old rule that spotted a fourth-down pass into the end zone at the 20.
TEST(DescribeIncompletion, HowTheMissEnds) {
  struct Case {
    const char* What;
    int ThrownAway;
    int Extra;
    int Season;
    int Down;
    Draws Script;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      {"thrown away", 1, 0, 2010, 1, {}, {"Garvey throws", "incomplete"}},
      {"a reach for the ball", 0, 1, 2010, 1, {{300, 2}, {10, 3}, {15, 2}}, {"Garvey throws", "but he can't pull it in", "incomplete"}},
      {"nearly picked off, through his hands", 0, 0, 2010, 1,
       {{300, 2}, {10, 1}, {2, 2}, {2, 1}, {10, 9}, {10, 2}, {3, 1}, {5, 1}, {10, 1}, {10, 1}, {100, 5}},
       {"Garvey throws", "bobbled and dropped by Dawson!", "but he can't make the pick", "that's incomplete"}},
      {"ordinary", 0, 0, 2010, 1, {{300, 2}, {10, 2}, {10, 4}, {100, 2}}, {"Garvey throws", "incomplete pass"}},
      {"fourth down into the end zone before 1975", 0, 0, 1970, 4, {{300, 2}, {10, 2}, {10, 7}, {100, 2}},
       {"Garvey throws", "incomplete", "they'll spot the ball on the 20"}},
      {"fourth down into the end zone since 1975", 0, 0, 1975, 4, {{300, 2}, {10, 2}, {10, 7}, {100, 2}},
       {"Garvey throws", "incomplete"}},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    PlayState& p = w->play;
    NarrationState& n = w->narration;
    p.PassResultCode = "X";
    p.PassRoute = "SLANT";
    p.PassAirYards = 55;
    p.Down = c.Down;
    p.BallCarrier = 3;
    p.CoveredBy[3] = 5;
    test::Name(*w, 2, 5, "Dawson");
    w->league.LeagueRules.SeasonYear = c.Season;
    n.PasserName = "Garvey";
    n.ReceiverNamed = 1;
    n.ThrownAway = c.ThrownAway;
    n.ExtraEffortCatch = c.Extra;
    n.PbpLineCount = 1;
    n.PlayTextLines[1] = "Garvey throws";
    ScriptedDraws r(*w, c.Script);
    DescribeIncompletion(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(DescribeInterception, ShortPlayByPlayTellsThePickAndTheReturn) {
  struct Case {
    int Return;
    Texts Expected;
  };
  // Caught 10 yards downfield from the offence's 40: 50 yards to score.
  const std::vector<Case> cases = {{12, {"intercepted by Brown", "return of 12"}}, {50, {"intercepted by Brown", "Touchdown"}}};
  for (const Case& c : cases) {
    auto w = PassWorld();
    w->program.BBsetup.ShortPlayByPlay = 1;
    w->play.PassResultCode = "I";
    w->play.CoveringDefenderName = "Brown";
    w->play.YardsToGoal = 60;
    w->play.InterceptionDepth = 10;
    w->play.InterceptionReturnYards = c.Return;
    ScriptedDraws r(*w, {});
    DescribeInterception(*w);
    DescribeInterceptionReturn(*w);
    EXPECT_EQ(Lines(*w), c.Expected);
    EXPECT_EQ(w->narration.PlayTextLineTeam[1], 1);
    EXPECT_EQ(w->narration.PlayTextLineTeam[2], 1);
  }
}

// The visitors kick; Long snaps, Hold holds; the home side's first kick returner is Fast.
std::unique_ptr<World> FieldGoalWorld(const char* result, int distance) {
  auto w = test::MakeNarrationWorld(1990);
  w->narration.SnapperName = "Long";
  w->narration.HolderName = "Hold";
  w->kick.FieldGoalResult = result;
  w->kick.KickDistance = distance;
  w->kick.FieldGoalChance = 0.9;
  w->play.Quarter = 2;
  w->game.QuarterSecondsLeft = 300;
  test::AddPlayer(*w, 2, 7, "", "CB");
  test::Name(*w, 2, 7, "Fast");
  w->sides[2].KickReturners[1] = 7;
  return w;
}

// The miss-return chance drawn for every result, switched off here.
const Draws kNoMissReturn = {{10, 1}, {3, 2}, {10, 1}, {3, 2}, {3, 1}, {10, 1}, {5, 2}};

Draws Then(Draws a, const Draws& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DescribeFieldGoal, MadeAndMissedKicks) {
  {
    SCOPED_TRACE("made from 30");
    auto w = FieldGoalWorld("G", 30);
    // good snap, snap line and its wording, bad snaps, low kick, pauses, short kick and its
    // wording, what-a-kick, crowd level and its lift
    ScriptedDraws r(*w, Then({{2, 2}, {3, 1}, {10, 1}, {30, 2}, {200, 2}, {30, 2}, {10, 1}, {10, 1}, {7, 1}, {100, 50}, {5, 1}, {10, 1}, {2, 2}, {0, 500}, {10, 5}},
                             kNoMissReturn));
    DescribeFieldGoal(*w);
    EXPECT_EQ(Lines(*w), (Texts{"Long with the snap", "the kick is up", "it's good"}));
    EXPECT_EQ(w->narration.PbpSoundCode[1], 5);
    EXPECT_EQ(w->narration.PbpCrowdCode[3], 70);
    EXPECT_DOUBLE_EQ(w->narration.PbpCrowdLevel[3], 0.2);
    EXPECT_EQ(w->narration.SpeechParts[11], "it's good");
    EXPECT_EQ(w->coach.GameSecondsLeft, 999);
    EXPECT_EQ(r.Source.Remaining(), 0u);
  }
  {
    SCOPED_TRACE("missed on the chalkboard");
    auto w = FieldGoalWorld("M", 40);
    w->program.BBsetup.ChalkboardOn = 1;
    w->program.BBsetup.FieldLayout = 0;
    ScriptedDraws r(*w, Then({{10, 2}, {3, 2}, {30, 2}, {100, 2}, {0, 500}, {50, 2}, {30, 2}, {10, 1}, {10, 1}}, kNoMissReturn));
    DescribeFieldGoal(*w);
    EXPECT_EQ(Lines(*w), (Texts{"the kick is up", "no good"}));
    EXPECT_EQ(w->kick.MissedKickReturn, 0);
    EXPECT_EQ(r.Source.Remaining(), 0u);
  }
  {
    SCOPED_TRACE("short from 50 and run back");
    auto w = FieldGoalWorld("M", 50);
    w->program.BBsetup.ShortPlayByPlay = 1;
    // long kick, dead centre and short, returnable, easy-kick remark; the chance draws; catch
    // spot, return, extra, breakaway, room
    ScriptedDraws r(*w, {{5, 1}, {100, 70}, {10, 1}, {3, 1}, {15, 1}, {10, 1},
                         {10, 1}, {3, 2}, {10, 1}, {3, 2}, {3, 1}, {10, 1}, {5, 2},
                         {9, 5}, {15, 10}, {15, 10}, {10, 5}, {3, 2}, {10, 2}, {20, 1}, {10, 1}, {20, 1}});
    DescribeFieldGoal(*w);
    EXPECT_EQ(Lines(*w), (Texts{"it's dead center", "but it's short", "Fast will try and return it!", "has room to run", "he's tackled at the 35"}));
    EXPECT_EQ(w->kick.MissedKickReturn, 1);
    EXPECT_EQ(w->kick.MissedKickCatchSpot, 105);
    EXPECT_EQ(w->kick.MissedKickReturnYards, 40);
    EXPECT_EQ(r.Source.Remaining(), 0u);
  }
}

TEST(DescribeKickoff, ShortPlayByPlayTouchdownReturn) {
  auto w = test::MakeNarrationWorld();
  w->program.BBsetup.ShortPlayByPlay = 1;
  w->play.OffensivePlayCall = "KICKOFF";
  w->play.YardsToGoal = 80;
  w->play.YardsGained = 80;
  w->play.TouchdownFlag = "Y";
  // crowd level; a marker draw for each of the seven marks; the false touchdown
  ScriptedDraws r(*w, {{0, 500}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {1000, 2}, {20, 1}});
  DescribeKickoff(*w);
  EXPECT_EQ(Lines(*w), (Texts{"Touchdown!"}));
  EXPECT_EQ(w->narration.TouchdownLabelLine, 1);
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

// A short play-by-play punt starts from the empty buffer the punt routine leaves (it writes no
// lines before the snap then): the kick is line 1 and the outcome follows it, with no blank
// line between them.
TEST(DescribePunt, ShortKickAndWhereTheBallEnds) {
  struct Case {
    const char* What;
    const char* Result;
    Draws Script;
    Texts Expected;
  };
  // the rolling ball hitting a player, its room; the wording
  const std::vector<Case> cases = {
      {"touchback", "TB", {{30, 2}, {5, 1}}, {"Jones kicks", "touchback"}},
      {"out of bounds", "OB", {{30, 2}, {5, 1}, {3, 2}}, {"Jones kicks", "it's out at the 15"}},
      {"rolls dead", "RD", {{30, 2}, {5, 1}, {3, 1}}, {"Jones kicks", "it rolls dead at the 15"}},
      // the catch sound, the wording, not a long punt, no bobble (1 in 100, fumbles, 1 in 50
      // twice)
      {"returned for a touchdown", "RET", {{30, 2}, {5, 1}, {5, 2}, {10, 1}, {10, 1}, {100, 2}, {5, 1}, {50, 2}, {50, 2}},
       {"Jones kicks", "Fast at the 15", "Touchdown!"}},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    w->program.BBsetup.ShortPlayByPlay = 1;
    w->narration.PunterName = "Jones";
    w->narration.ReturnerName = "Fast";
    w->play.YardsToGoal = 60;
    w->play.Quarter = 1;
    w->play.FumbleFlag = "N";
    w->play.TouchdownFlag = std::string(c.Result) == "RET" ? "Y" : "N";
    w->kick.PuntYards = 45;
    w->kick.KickReturnYards = 85;
    w->kick.KickResult = c.Result;
    w->kick.PuntReturnCall = "RETURN";
    ScriptedDraws r(*w, c.Script);
    DescribePuntKick(*w);
    DescribePuntReturn(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(ShowPlayByPlay, HeadlessPlayKeepsHistoryResultAndDraws) {
  auto w = test::MakeNarrationWorld();
  AppendLine(*w, "the snap");
  SetLineSound(*w, 1, 11);
  AppendLine(*w, "Smith up the middle   ");
  AppendLine(*w, "gain of 5");
  SetLineCrowd(*w, 3, 60, 0.5);
  w->play.PlayCategory = 1;
  w->play.YardsGained = 5;
  w->play.YardsToGo = 10;
  w->play.Quarter = 2;
  w->game.QuarterSecondsLeft = 0;
  w->game.PlayCategories[1] = 1;
  // the block sound of line 2; after the exchange the home side has the ball: its big-gain
  // and big-loss draws
  test::ScriptedDraws r(*w, {{2, 1}, {10, 1}, {7, 1}});
  ShowPlayByPlay(*w);
  EXPECT_EQ(w->game.PlayCount, 1);
  EXPECT_EQ(w->narration.PlayTextHistory[1][1], " the snap");
  EXPECT_EQ(w->narration.PlayTextHistory[1][2], " Smith up the middle");
  EXPECT_EQ(w->game.PlayResultText[1], "5");
  EXPECT_EQ(w->play.OffenseSide, 2);  // the half ended: possession exchanged
  EXPECT_EQ(w->narration.PbpSoundCode[2], 0);  // sounds are erased after the showing
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(BlockedPunt, ASideWithNobodyInItsLineupsCreditsNobodyAndTheDrawEnds) {
  auto w = test::MakeNarrationWorld();
  w->program.BBsetup.ShortPlayByPlay = 1;
  w->narration.PunterName = "Jones";
  w->play.YardsToGoal = 60;
  w->kick.PuntYards = 0;
  w->kick.KickResult = "BK";
  w->kick.PuntReturnCall = "BLOCK";
  DescribePuntKick(*w);
  DescribePuntReturn(*w);
  EXPECT_EQ(w->kick.KickBlockedBy, 0);
  const std::string last = Lines(*w).back();
  EXPECT_TRUE(last == "it's blocked by !" || last == "blocked by !") << last;
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(DescribeTargetCoverage, TheCoverageLineByMode) {
  struct Case {
    const char* What;
    int Mode;
    const char* Call;
    int Blitzing;
    test::Draws Script;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      // skip draw, wording, man-coverage draws (zone here)
      {"covered", 2, "SHORT", 0, {{2, 2}, {10, 1}, {2, 1}, {6, 6}}, {"covered by Brown"}},
      // wording, deep backs, 1 in 3, depth, by result
      {"double covered, never skipped", 3, "SHORT", 0, {{10, 2}, {2, 1}, {3, 1}, {10, 1}, {50, 1}}, {"he's double covered"}},
      {"triple covered on a Hail Mary", 4, "HAILMARY", 0, {{2, 2}}, {"triple covered!", ".."}},
      {"a blitzing defender is not named", 2, "SHORT", 1, {{2, 2}}, {}},
      {"skipped one time in two", 2, "SHORT", 0, {{2, 1}}, {}},
  };
  for (const Case& c : cases) {
    auto w = PassWorld();
    test::AddPlayer(*w, 2, 6, "", "CB");
    test::Name(*w, 2, 6, "Brown");
    w->narration.PlayPhrases[175] = "triple covered!";
    w->narration.TargetCoverageMode = c.Mode;
    w->play.OffensivePlayCall = c.Call;
    w->play.CoverageType = "ZONE";
    w->play.PassAirYards = 10;
    w->play.BallCarrier = 3;
    w->play.CoveredBy[3] = 6;
    w->play.Blitzing[6] = c.Blitzing;
    test::ScriptedDraws r(*w, c.Script);
    DescribeTargetCoverage(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(DescribeInterception, APlainPickWithItsSpot) {
  auto w = PassWorld();
  w->play.PassResultCode = "I";
  w->play.CoveringDefenderName = "Brown";
  w->play.CoveringDefender = 6;
  w->play.InterceptionDepth = 10;
  // jumped route (its chance, the long-call draw), simultaneous catch, screen spot, quick
  // pick, bobble, acrobatic (uniform), wording, repeat, spot left off (two draws), wrestled
  test::ScriptedDraws r(*w, {{100, 50}, {2, 2}, {100, 2}, {2, 2}, {5, 2}, {100, 2}, {0, 500}, {10, 5}, {3, 2}, {2, 2}, {20, 1}, {20, 2}});
  DescribeInterception(*w);
  EXPECT_EQ(Lines(*w), (Texts{"intercepted by Brown at the 40!"}));
  EXPECT_EQ(w->narration.PlayTextLineTeam[1], 1);
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(DescribePredictableRoutes, OnceAGameForAReceiverWhoseCatchesGiveHimAway) {
  struct Case {
    const char* What;
    int DepthClass;
    int SeasonTargets, GameTargets;
    int ShortCatches;  // on the two shortest lengths, split over season and game
    const char* Call;
    int Told;
    const char* Expected;  // empty: nothing said
  };
  const std::vector<Case> cases = {
      {"deep, few short catches", 3, 30, 10, 5, "LONG", 0, "Smith is running predictable routes(downfield)"},
      {"deeper class, lower bar", 4, 30, 10, 4, "LONG", 0, ""},
      {"deeper class under its bar", 4, 30, 10, 3, "LONG", 0, "Smith is running predictable routes(downfield)"},
      {"39 targets are too few", 3, 30, 9, 0, "LONG", 0, ""},
      {"short catcher on a short call", 3, 30, 10, 35, "SHORT", 0, "Smith is running predictable routes(short/med)"},
      {"short catcher on another call", 3, 30, 10, 35, "LONG", 0, ""},
      {"already told this game", 3, 30, 10, 5, "LONG", 1, ""},
      {"not a deep receiver", 2, 30, 10, 0, "LONG", 0, ""},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    Side& s = w->sides[1];
    w->play.BallCarrier = 7;
    w->play.OffensivePlayCall = c.Call;
    w->narration.BallCarrierName = "Smith";
    w->narration.PredictableRoutesTold[1][7] = c.Told;
    s.ReceiverDepthClass[7] = c.DepthClass;
    s.StatLines[2][7].Targets = c.SeasonTargets;
    s.StatLines[3][7].Targets = c.GameTargets;
    s.RushReceiveSplits[2][7].SplitReceptions[1] = c.ShortCatches / 2;
    s.RushReceiveSplits[3][7].SplitReceptions[2] = c.ShortCatches - c.ShortCatches / 2;
    s.RushReceiveSplits[2][7].SplitReceptions[3] = 20;  // longer passes do not count
    DescribePredictableRoutes(*w);
    const bool said = std::string(c.Expected).size() > 0;
    EXPECT_EQ(Lines(*w), said ? Texts{c.Expected} : Texts{}) << c.What;
    EXPECT_EQ(w->narration.PredictableRoutesTold[1][7], said || c.Told ? 1 : 0) << c.What;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

using test::Draws;
using test::Lines;
using test::ScriptedDraws;
using Texts = std::vector<std::string>;

// A bad snap on a run or pass: 1 in BadSnapOdds (here 100), from the shotgun on a pass ×2 for
// a completion, ×1.1 incomplete, ×0.6 intercepted, ×0.3 sacked and ×0.5 again after a fumble,
// never below 10. A draw (n, 2) would be a bad snap at odds below 2n / 3, so the no-snap cases
// catch odds that were not raised.
TEST(DescribeBadSnapChance, OddsAndLines) {
  struct Case {
    const char* What;
    int Kind;
    const char* Result;
    const char* Shotgun;
    const char* Call;
    int Odds;
    const char* Fumble;
    Draws Script;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      {"under centre", 1, "", "N", "DIVE", 100, "N", {{100, 1}}, {"bad snap", "but he's got it"}},
      {"none under centre", 1, "", "N", "DIVE", 100, "N", {{100, 2}}, {}},
      {"over the passer's head: told once", 2, "C", "Y", "PASS", 100, "N", {{200, 1}, {3, 1}},
       {"snapped over the head of Smith!", "but he's got it"}},
      {"shotgun, a completion halves the chance", 2, "C", "Y", "PASS", 100, "N", {{200, 2}}, {}},
      {"shotgun, a plain bad snap", 2, "X", "Y", "PASS", 100, "N", {{110, 1}, {3, 2}}, {"bad snap!", "but he's got it"}},
      {"shotgun, incomplete", 2, "X", "Y", "PASS", 100, "N", {{110, 2}}, {}},
      {"shotgun, intercepted: odds 60", 2, "I", "Y", "PASS", 100, "N", {{60, 1}, {3, 2}}, {"bad snap!", "but he's got it"}},
      {"shotgun, a sack with a fumble: odds 15", 2, "K", "Y", "PASS", 100, "Y", {{15, 1}, {3, 2}},
       {"bad snap!", "but he's got it"}},
      {"the odds never below 10", 1, "", "N", "DIVE", 4, "N", {{10, 2}}, {}},
      {"the called bad snap tells its own", 1, "", "N", "BADSNAP", 100, "N", {{100, 1}}, {}},
      {"a punt draws but tells nothing", 3, "", "N", "PUNT", 100, "N", {{100, 1}}, {}},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    test::AddPlayer(*w, 1, 6, "QB", "");
    test::Name(*w, 1, 6, "Smith");
    w->sides[1].OffenseLineups[1][6] = 6;
    w->narration.PlayPhrases[147] = "bad snap!";
    w->narration.PlayPhrases[161] = "but he's got it";
    PlayState& p = w->play;
    p.OffensiveFormation = 1;
    p.PlayCategory = c.Kind;
    p.PassResultCode = c.Result;
    p.ShotgunFlag = c.Shotgun;
    p.OffensivePlayCall = c.Call;
    p.FumbleFlag = c.Fumble;
    w->kick.BadSnapOdds = c.Odds;
    ScriptedDraws r(*w, c.Script);
    DescribeBadSnapChance(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}


// Smith's pass is deflected at the line by Moss (the play's deflecting defender), meant for
// Gray; Brown covers. Draws: the arm strip (1 in 15), the deflection wording, the tip (1 in 3,
// forced by a catch, a pick or a deflection call) and its wording, then the outcome's.
TEST(DescribeLineDeflection, TheTipAndWhatBecameOfTheBall) {
  struct Case {
    const char* What;
    const char* Call;
    const char* Result;
    const char* Reached;
    Draws Script;
    Texts Expected;
  };
  const std::vector<Case> cases = {
      {"knocked down", "PASS", "X", "N", {{15, 2}, {10, 5}, {3, 2}}, {"Smith throws", "Moss knocks it down!", "incomplete"}},
      {"a strip drawn after the rusher got there", "PASS", "X", "Y", {{15, 1}, {10, 4}, {3, 2}},
       {"Smith throws", "Moss hits it at the line", "incomplete"}},
      {"back to the passer, dropped", "DEFLECTQB", "X", "N", {{15, 2}, {10, 6}, {3, 2}, {10, 1}},
       {"Smith throws", "Moss tipped it", "it came right back to Gray!", "but he can't hang on", "incomplete"}},
      {"a lineman's catch", "DEFLECTL", "C", "N", {{15, 2}, {10, 1}, {3, 2}, {10, 2}, {10, 1}},
       {"Smith throws", "batted up by Moss", "Gray caught it!", "a lineman's dream!"}},
      {"caught after the tip", "PASS", "C", "N", {{15, 2}, {10, 7}, {3, 2}, {10, 4}, {10, 5}},
       {"Smith throws", "Moss tipped it at the line", "it's caught by Gray"}},
      // the pick, the 1-in-50 tussle, then a pick in the end zone: tackle wording, its "finally"
      // test, "he won't return it"
      {"picked off", "PASS", "I", "N", {{15, 2}, {10, 3}, {3, 2}, {10, 3}, {10, 5}, {50, 2}, {10, 1}, {10, 1}, {10, 3}},
       {"Smith throws", "Moss tipped it up", "intercepted by Brown!", "he won't return it"}},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    w->narration.PasserName = "Smith";
    w->narration.BallCarrierName = "Gray";
    w->narration.PlayPhrases[8] = "great catch by";
    w->narration.PlayPhrases[76] = "bats it down!";
    PlayState& p = w->play;
    p.DeflectingDefenderName = "Moss";
    p.CoveringDefenderName = "Brown";
    p.OffensivePlayCall = c.Call;
    p.PassResultCode = c.Result;
    p.QuarterbackHurried = c.Reached;
    p.PassDeflected = "Y";
    p.YardsToGoal = 5;
    p.InterceptionDepth = 5;
    p.InterceptionReturnYards = 0;
    p.YardsGained = 3;
    p.FumbleFlag = "N";
    ScriptedDraws r(*w, c.Script);
    DescribeLineDeflection(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
    EXPECT_EQ(p.PassDeflected, "Y") << c.What;
  }
}

// The strip of the throwing arm: an incomplete pass, no rusher at the passer yet. The
// deflector becomes the play's pass rusher and the pass no longer counts as deflected.
TEST(DescribeLineDeflection, TheArmStripChangesWhoIsCredited) {
  auto w = test::MakeNarrationWorld();
  w->narration.PasserName = "Smith";
  PlayState& p = w->play;
  p.DeflectingDefenderName = "Moss";
  p.PassDefender = 7;
  p.PassRusher = 3;
  p.OffensivePlayCall = "PASS";
  p.PassResultCode = "X";
  p.QuarterbackHurried = "N";
  p.PassDeflected = "Y";
  ScriptedDraws r(*w, {{15, 1}, {10, 6}, {2, 1}, {10, 8}});
  DescribeLineDeflection(*w);
  EXPECT_EQ(Lines(*w), (Texts{"he's stripped by Moss!", "Moss with the recovery!", "but Smith's arm was coming forward", "incomplete"}));
  EXPECT_EQ(w->narration.PlayTextLineTeam[2], 1);
  EXPECT_EQ(p.QuarterbackHurried, "Y");
  EXPECT_EQ(p.PassRusher, 7);
  EXPECT_EQ(p.PassDefender, 0);
  EXPECT_EQ(p.PassDeflected, "N");
  EXPECT_EQ(r.Source.Remaining(), 0u);
}


// Jones punts 45 yards from Metro's 40 (60 to the goal) for Harbor's Fast to return 8 yards
// from the 15. No tackler is named, so the tackle itself is not told.
TEST(DescribePunt, AReturnedPuntFromTheSnapToTheReturn) {
  auto w = test::MakeNarrationWorld();
  w->narration.PunterName = "Jones";
  w->narration.SnapperName = "Long";
  w->narration.ReturnerName = "Fast";
  test::AddPlayer(*w, 2, 7, "", "CB");
  PlayState& p = w->play;
  p.OffensivePlayCall = "PUNTDEEP";
  p.YardsToGoal = 60;
  p.Quarter = 1;
  p.SafetyFlag = "N";
  p.FumbleFlag = "N";
  p.TouchdownFlag = "N";
  KickState& k = w->kick;
  k.KickResult = "RET";
  k.PuntReturnCall = "RETURN";
  k.PuntYards = 45;
  k.KickReturnYards = 8;
  k.PuntReturnerIndex = 7;
  const Draws kick = {
      {10, 5},                              // "the snap from Long"
      {200, 2}, {0, 500}, {50, 2},          // no bad snap, dry or wet
      {100, 50},                            // no rush (2 in 100 from here)
      {10, 5},                              // "Jones punts it"
      {4, 2},                               // not tipped
      {12, 12}, {15, 1}, {10, 10},          // no "..", not long, not short
      {10, 9}, {4, 1}, {5, 3}, {2, 2},      // hang time: 8 below 9 and 1 in 4
      {10, 1},                              // 45 yards are not below 26
      {10, 3},                              // "high kick", then ".."
      {2, 2},                               // he does not let it go
  };
  const Draws back = {
      {30, 2}, {5, 1},                      // the ball hits nobody
      {5, 2},                               // catch sound 2
      {10, 8},                              // "Fast catches it at the 15"
      {10, 1},                              // not a long punt
      {100, 2}, {5, 1}, {50, 2}, {50, 2},   // no bobble
      {30, 2}, {10, 5}, {5, 2}, {9, 1},     // no bounce
      {10, 3},                              // "nowhere to go"
      {3, 1}, {10, 5},                      // 8 ≥ 2: "not much room to run"
      {5, 1}, {10, 3},                      // 8 ≥ 6: "he has an opening"
      {3, 1}, {7, 1}, {5, 1}, {15, 1},      // no daylight, clear, crowd or long gain
      {300, 2}, {10, 2}, {30, 1},           // no call-back, no one man to beat
      {10, 1}, {10, 1},                     // "8 yard return", without "!"
  };
  ScriptedDraws r(*w, kick);
  DescribePuntKick(*w);
  EXPECT_EQ(Lines(*w), (Texts{"the snap from Long", "Jones punts it", "high kick", ".."}));
  EXPECT_EQ(r.Source.Remaining(), 0u);
  ScriptedDraws r2(*w, back);
  DescribePuntReturn(*w);
  EXPECT_EQ(Lines(*w), (Texts{"the snap from Long", "Jones punts it", "high kick", "..", "Fast catches it at the 15", "he has an opening", "8 yard return"}));
  EXPECT_EQ(w->narration.PbpSoundCode[2], 5);
  EXPECT_EQ(w->narration.PbpSoundCode[4], 2);
  EXPECT_EQ(w->narration.PbpSoundCode[6], 1);
  EXPECT_EQ(w->narration.KickSpeechLine, 5);
  EXPECT_EQ(w->narration.PlayTextLineTeam[4], 0);
  EXPECT_EQ(w->narration.PlayTextLineTeam[5], 1);
  EXPECT_EQ(w->narration.PlayTextLineTeam[7], 1);
  EXPECT_EQ(r2.Source.Remaining(), 0u);
}

// Metro's Fast takes the kickoff at his 2 and goes 98 yards: the room, "at the 20", the
// visitors' crowd, a told marker from 70 down to 10, and the touchdown.
TEST(DescribeKickoff, ALongTouchdownReturnPassesTheMarkers) {
  auto w = test::MakeNarrationWorld();
  test::AddPlayer(*w, 1, 7, "RB", "");
  w->narration.BallCarrierName = "Fast";
  PlayState& p = w->play;
  p.OffensivePlayCall = "KICKOFF";
  p.BallCarrier = 7;
  p.YardsToGoal = 98;
  p.YardsGained = 98;
  p.TouchdownFlag = "Y";
  p.FumbleFlag = "N";
  // Each marker: its d2, wording, (above 49: the hole), the cut, the two number tests, the
  // hurdle and on-his-feet tests, one man to beat, gone.
  const Draws script = test::Joined({
      // a weak catcher (no real returns) who neither slips nor bobbles
      {{0, 500}, {2, 2}, {300, 2}, {0, 500}, {2, 2}, {300, 2}, {100, 2}},
      // no bobble; not below 7, nor 18; above 26: "has room to run"
      {{50, 2}, {10, 1}, {200, 2}, {50, 2}, {500, 2}, {6, 1}, {7, 1}, {10, 1}, {50, 2}, {10, 6}},
      {{0, 500}},  // the crowd's level
      {{2, 2}, {10, 8}, {4, 2}, {5, 2}, {2, 2}, {10, 2}, {100, 2}, {5, 2}, {3, 2}, {40, 1}},
      {{2, 2}, {10, 5}, {4, 1}, {10, 3}, {5, 2}, {2, 2}, {10, 2}, {100, 2}, {5, 2}, {3, 2}, {40, 1}},
      // the 50: on his feet, then one man to beat, and he fell: the runner is gone
      {{2, 2}, {10, 6}, {4, 2}, {5, 2}, {2, 2}, {10, 2}, {100, 2}, {5, 1}, {3, 1}, {10, 3}, {2, 1}},
      {{2, 2}, {10, 7}, {5, 2}, {2, 2}, {10, 2}},
      {{2, 2}, {10, 9}, {5, 2}, {2, 2}, {10, 2}, {10, 1}},
      {{2, 2}, {10, 9}, {5, 2}, {2, 2}, {10, 2}, {10, 5}},
      {{2, 2}, {10, 9}, {5, 2}, {2, 2}, {10, 2}, {10, 5}},
      {{1000, 2}, {20, 1}},  // no false touchdown
  });
  ScriptedDraws r(*w, script);
  DescribeKickoff(*w);
  EXPECT_EQ(Lines(*w), (Texts{"has room to run", "at the 20", "at the 30", "through a hole to the 40", "still on his feet at the 50",
                              "one man to beat!", "and that man fell down!", "40", "30", "20", "10", "Touchdown!"}));
  EXPECT_EQ(w->narration.PbpCrowdCode[2], 70);
  EXPECT_DOUBLE_EQ(w->narration.PbpCrowdLevel[2], 0.45);
  EXPECT_EQ(w->narration.TouchdownLabelLine, 12);
  EXPECT_EQ(w->narration.PbpSoundCode[12], 0);  // the visitors scored
  EXPECT_EQ(r.Source.Remaining(), 0u);
}


// The draws that pick a player until one fits end when nobody can: a rolling punt that hits a
// receiver of a side with nobody on its roster, a missed tackle with nobody in the defence's
// lineup. Past the scripted draws the values come from a fixed run.
TEST(DrawLoops, EndWhenNoPlayerFits) {
  {
    SCOPED_TRACE("the player the punt hits");
    auto w = test::MakeNarrationWorld();
    w->narration.ReturnerName = "Fast";
    w->play.YardsToGoal = 60;
    w->play.Quarter = 1;
    w->play.FumbleFlag = "N";
    w->kick.KickResult = "RD";
    w->kick.PuntReturnCall = "RETURN";
    w->kick.PuntYards = 45;
    test::CountingRandom rest;
    ScriptedDraws r(*w, {{30, 1}, {5, 1}});  // it hits someone: 45 + 1 + 5 is short of 60
    r.Source.ContinueWith(&rest);
    DescribePuntReturn(*w);
    EXPECT_EQ(w->kick.PuntHitFlag, 1);
    EXPECT_EQ(w->kick.PuntHitPlayer, 0);
    EXPECT_EQ(w->play.FumbleFlag, "Y");
    EXPECT_EQ(rest.Count, 2000);  // one roster draw an attempt, none of them a player
  }
  {
    SCOPED_TRACE("the missed tackler");
    auto w = test::MakeNarrationWorld();
    w->play.PlayCategory = 1;
    w->play.YardsGained = 5;
    test::CountingRandom rest;
    w->program.Random = &rest;
    DescribeMissedTackle(*w);
    EXPECT_EQ(w->narration.PbpLineCount, 0);
    EXPECT_EQ(w->narration.MissedTackleCount, 0);
    EXPECT_EQ(w->play.MissedTackler, 0);
    EXPECT_EQ(rest.Count, 7205);  // a thousand attempts of seven or more draws
  }
}

// The scramble yards of an earlier play must not lengthen a later dump-off: the pass story
// clears them for every call but a throw to the secondary receiver, which keeps the scramble
// it follows.
TEST(DescribePassPlay, ScrambleYardsLiveOnlyForTheSecondaryThrow) {
  for (const char* call : {"SHORT", "SECONDARY"}) {
    auto w = PassWorld();
    Generator random(3);
    w->program.Random = &random;
    w->play.OffensivePlayCall = call;
    w->play.ScrambleYards = 12;
    DescribePassPlay(*w);
    EXPECT_EQ(w->play.ScrambleYards, std::string(call) == "SECONDARY" ? 12 : 0) << call;
  }
}


// Metro in formation 1 throws to Smith (12, slot 2) on a ladder; slot 3 is empty and slots 1,
// 4 and 5 hold Hand, Quick and Long.
std::unique_ptr<World> LadderWorld() {
  auto w = PassWorld();
  PlayState& p = w->play;
  p.OffensivePlayCall = "MEDIUM";
  p.PassRoute = "LADDER";
  p.OffensiveFormation = 1;
  p.BallCarrier = 12;
  const std::pair<int, const char*> slots[] = {{11, "Hand"}, {12, "Smith"}, {0, ""}, {14, "Quick"}, {15, "Long"}};
  for (int slot = 1; slot <= 5; ++slot) {
    const auto& [man, surname] = slots[slot - 1];
    w->sides[1].OffenseLineups[1][slot] = man;
    if (man != 0) test::Name(*w, 1, man, surname);
  }
  return w;
}

// The man who takes the pitch is the one the pass formulas named, or one drawn from the first
// five slots until the slot holds a player other than the target; the statistics credit him.
TEST(DecideLadderPitchMan, NamedOrDrawnAndCredited) {
  struct Case {
    const char* What;
    int Named;
    Draws Script;
    int Expected;
  };
  const std::vector<Case> cases = {
      {"named by the pass formulas: no draw", 15, {}, 15},
      {"slot 4 at once", 0, {{5, 4}}, 14},
      {"the target's slot, then slot 5", 0, {{5, 2}, {5, 5}}, 15},
      {"the empty slot, then slot 1", 0, {{5, 3}, {5, 1}}, 11},
  };
  for (const Case& c : cases) {
    auto w = LadderWorld();
    w->play.LadderReceiver = c.Named;
    ScriptedDraws r(*w, c.Script);
    DecideLadderPitchMan(*w);
    EXPECT_EQ(w->narration.LadderPitchMan, c.Expected) << c.What;
    EXPECT_EQ(w->play.LadderReceiver, c.Expected) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

// A formation with nobody but the target in its first five slots gives no pitch man: the draw
// ends after its thousand attempts, and the completion is told without a pitch.
TEST(DecideLadderPitchMan, TheDrawEndsWhenOnlyTheTargetStands) {
  auto w = LadderWorld();
  for (int slot : {1, 4, 5}) w->sides[1].OffenseLineups[1][slot] = slot == 5 ? 0 : 12;
  test::CountingRandom rest;
  w->program.Random = &rest;
  DecideLadderPitchMan(*w);
  EXPECT_EQ(rest.Count, 1000);
  EXPECT_EQ(w->narration.LadderPitchMan, 0);
  EXPECT_EQ(w->play.LadderReceiver, 0);
}

// A completed ladder tells the pitch after the catch, and the man who took it carries the ball
// in the lines that follow; with nobody to take it the catch is told without a pitch. The
// draws come from a fixed generator (the pitch man is named, so the ladder draws none).
TEST(DescribePassPlay, ALadderCompletionTellsThePitch) {
  struct Case {
    const char* What;
    bool Nobody;
    Texts Expected;
    const char* Carrier;
  };
  const std::vector<Case> cases = {
      {"pitched to Quick", false,
       {"Ace fades back to pass", "out pass to Smith at the 42", "open", "complete", "he's got the first down", "he pitched it to Quick!",
        "Quick has an opening", "across the 30"},
       "Quick"},
      {"nobody to take it", true,
       {"Ace fades back to pass", "out pass to Smith at the 42", "complete", "Smith has an opening", "across the 30"}, "Smith"},
  };
  for (const Case& c : cases) {
    auto w = LadderWorld();
    if (c.Nobody)
      for (int slot : {1, 4, 5}) w->sides[1].OffenseLineups[1][slot] = 0;
    w->play.LadderReceiver = c.Nobody ? 0 : 14;
    w->narration.PasserName = "Ace";
    FillPhraseTable(*w);
    for (int category = 1; category <= 200; ++category) w->narration.PlayPhrases[category] = Trim(w->narration.DefaultPhrases[category]);
    w->play.YardsGained = 25;
    w->play.PassAirYardsExact = 8;
    Generator random(5);
    w->program.Random = &random;
    DescribePassPlay(*w);
    EXPECT_EQ(Lines(*w), c.Expected) << c.What;
    EXPECT_EQ(w->narration.BallCarrierName, c.Carrier) << c.What;
  }
}

}  // namespace
}  // namespace tf
