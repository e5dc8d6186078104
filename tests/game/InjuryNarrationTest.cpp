/*
 * Runs the injury narration with a scripted random source and checks the injury type chosen, the
 * lines added to the play text and the marks that tie those lines to the hurt player. Each script
 * lists the draws in the exact order the code makes them, so adding, dropping or moving a draw in
 * the narration means changing the scripts here. InjuryWorld prepares the hurt player, Scripted
 * installs the draws, and Lines reads back what was narrated. A test ends by asking that no
 * scripted draw is left over, which shows that the expected branch was taken.
 */
#include "game/engine/InjuryNarration.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SideBuilder.h"

namespace tf {
namespace {

using Draws = std::vector<std::pair<long, long>>;  // RandomUpTo(n) returns k, in order

// The world gets a pointer to Source, so this object must stay alive until the last narration call
// of the test.
struct Scripted {
  ScriptedRandom Source;
  Scripted(World& w, const Draws& draws) {
    for (const auto& [n, k] : draws) Source.PushUpTo(n, k);
    w.program.Random = &Source;
  }
};

// Player slot 4 of side 2, the defence, surname Smith, lineup slot 7.
std::unique_ptr<World> InjuryWorld(int season = 2010, int weeks = 0) {
  auto w = test::MakeSideWorld(season, "P", 2, 2);
  test::AddPlayer(*w, 2, 4, "", "LB");
  w->sides[2].PlayerLastName[4] = "Smith";
  w->sides[2].SideTeamHeader.City = "Harbor";
  w->play.OffenseSide = 1;
  w->play.DefenseSide = 2;
  w->play.InjuredSide = 2;
  w->play.InjuredPlayer = 4;
  w->play.InjuryWeeks = weeks;
  // The narration takes the player and his lineup slot from these shared values. The 7 comes back
  // later as the slot marked beside the text line.
  w->scratch.PlayerIndex = 4;
  w->scratch.LoopI = 7;
  return w;
}

// Lines are counted from 1 and the last one is included. A start beyond the line count gives an
// empty list.
std::vector<std::string> Lines(const World& w, int from) {
  std::vector<std::string> lines;
  for (int i = from; i <= w.narration.PbpLineCount; ++i) lines.push_back(w.narration.PlayTextLines[i]);
  return lines;
}

TEST(PickInjuryType, DrawsByLengthAndSeason) {
  struct Case {
    const char* What;
    int Season, Weeks, Before;
    Draws Script;
    int Type;
  };
  // The types can be followed from the draws: a rare 9 gives 50 + 9 = 59, and a long 22 gives 79 +
  // 22 = 101. Before 2005 the long draw of 13, type 92, is drawn again up to 12, so 12 gives 91. A
  // final 1 out of 5 replaces the pick with type 2 when the player is out for long.
  const std::vector<Case> cases = {
      {"common", 2010, 0, 0, {{21, 21}, {20, 2}, {4, 1}, {5, 2}}, 21},
      {"rare", 2010, 0, 0, {{21, 3}, {20, 1}, {9, 9}, {4, 1}, {5, 2}}, 59},
      {"no long injury without weeks out", 2010, 0, 0, {{21, 3}, {20, 2}, {4, 1}, {5, 2}}, 3},
      {"long", 2010, 10, 0, {{21, 1}, {20, 2}, {4, 4}, {22, 22}, {5, 2}}, 101},
      {"not long enough", 2010, 6, 0, {{21, 1}, {20, 2}, {4, 4}, {5, 2}}, 1},
      {"concussion", 2005, 10, 0, {{21, 1}, {20, 2}, {4, 1}, {22, 13}, {5, 2}}, 92},
      {"no concussions before 2005", 2004, 10, 0, {{21, 1}, {20, 2}, {4, 1}, {22, 13}, {5, 2}, {12, 12}}, 91},
      {"knees are common", 2010, 10, 0, {{21, 1}, {20, 2}, {4, 1}, {22, 22}, {5, 1}}, 2},
      {"keeps his type", 2010, 10, 8, {}, 8},
  };
  for (const Case& c : cases) {
    auto w = InjuryWorld(c.Season, c.Weeks);
    // A type already present must survive without a single draw, which is why the last case has an
    // empty script.
    w->sides[2].Players[4].InjuryType = c.Before;
    Scripted r(*w, c.Script);
    PickInjuryType(*w);
    EXPECT_EQ(w->sides[2].Players[4].InjuryType, c.Type) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(AnnounceInjury, NamesThePlayerTheInjuryAndPauses) {
  auto w = InjuryWorld();
  w->narration.PbpLineCount = 3;
  Scripted r(*w, {{21, 3}, {20, 2}, {4, 1}, {5, 2},   // hamstring
                  {10, 2},                            // "appears to have been hurt"
                  {3, 1}, {10, 5}, {10, 9},           // said by the team instead
                  {10, 2}, {3, 3}, {5, 2},            // the type is told
                  {5, 1}, {2, 2}, {3, 1}, {3, 2}, {50, 1}, {5, 1},  // a pause
                  {5, 1}, {3, 1}, {3, 1}, {50, 1},    // but a short one
                  {10, 2}});
  // Both calls share one script and one narration. The last draw, 2 out of 10, is for the second
  // call, so the order of the calls matters.
  AnnounceInjury(*w);
  AnnouncePlayerStaysIn(*w);
  EXPECT_EQ(r.Source.Remaining(), 0u);
  const NarrationState& n = w->narration;
  EXPECT_EQ(Lines(*w, 4), (std::vector<std::string>{"injury on the play", "it's Smith from Harbor (hamstring)",
                                                     "..", "he shook it off"}));
  // The spoken sentence is kept apart from the printed lines and may word the same injury
  // differently.
  EXPECT_EQ(n.SpeechParts[16], "Smith appears to have been hurt on the play");
  for (int line = 4; line <= 7; ++line) EXPECT_EQ(n.PlayTextLineTeam[line], 1) << line;
  // Only the line that names the player carries the hurt mark; the opening line before it stays at
  // 0.
  EXPECT_EQ(n.PbpHurtSide[5], 2);
  EXPECT_EQ(n.PbpHurtSlot[5], 7);
  EXPECT_EQ(n.PbpHurtSide[4], 0);
  EXPECT_EQ(w->play.InjuredSide, 2);
  EXPECT_EQ(w->play.InjuredPlayer, 4);
}

// With a type already set, the script starts directly with the wording draws; those that pick a
// type are absent.
TEST(AnnounceInjury, AnInjuredPlayerKeepsHisType) {
  auto w = InjuryWorld();
  w->sides[2].Players[4].InjuryType = 8;
  Scripted r(*w, {{10, 7}, {3, 2}, {10, 2}, {3, 1}, {5, 2},
                  {5, 2}, {2, 2}, {3, 3}, {3, 2}, {50, 50}, {5, 1}});
  AnnounceInjury(*w);
  EXPECT_EQ(r.Source.Remaining(), 0u);
  EXPECT_EQ(Lines(*w, 1), std::vector<std::string>{"Smith was hurt on the play (finger)"});
  EXPECT_EQ(w->narration.PlayTextLineTeam[1], 1);
}

TEST(AnnounceInjury, LongNarrationLeavesOutThePause) {
  struct Case {
    int LinesBefore;
    long ClearDraw;  // the pause ends once the line count reaches 12 + this
    bool Pause;
  };
  // The injury line itself counts. With a draw of 5 the limit is 17: 16 + 1 reaches it and drops
  // the pause, while 15 + 1 = 16 keeps it. With a draw of 1 the limit is 13, so 12 and 11 lines
  // fall on either side.
  for (const Case& c : {Case{16, 5, false}, Case{15, 5, true}, Case{12, 1, false}, Case{11, 1, true}}) {
    auto w = InjuryWorld();
    w->sides[2].Players[4].InjuryType = 8;
    w->narration.PbpLineCount = c.LinesBefore;
    Draws script = {{10, 7}, {3, 2}, {10, 2}, {3, 1}, {5, 2},
                    {5, 1}, {2, 2}, {3, 3}, {3, 2}, {50, 50}, {5, c.ClearDraw}};
    // A pause costs four more draws and adds one line of its own.
    if (c.Pause) script.insert(script.end(), {{5, 5}, {3, 2}, {3, 1}, {50, 1}});
    Scripted r(*w, script);
    AnnounceInjury(*w);
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.LinesBefore;
    EXPECT_EQ(w->narration.PbpLineCount, c.LinesBefore + (c.Pause ? 2 : 1)) << c.LinesBefore;
  }
}

TEST(AnnounceInjuryExit, SeverityOnlyForRealAbsences) {
  struct Case {
    int Weeks;
    Draws Script;
    std::vector<std::string> Lines;
  };
  // Without weeks out there is one line and no word of leaving the field. From one week on a
  // second line follows, which needs one more draw.
  const std::vector<Case> cases = {
      {0, {{3, 1}, {6, 1}, {10, 1}, {10, 1}, {10, 1}, {3, 1}, {10, 4}}, {"Smith is slow getting up"}},
      {30, {{3, 1}, {6, 1}, {10, 9}, {10, 10}, {10, 2}, {3, 3}, {10, 3}, {10, 5}},
       {"Smith is in pain", "Smith coming out"}},
      {1, {{3, 2}, {6, 1}, {10, 9}, {10, 10}, {10, 1}, {3, 1}, {10, 6}, {10, 1}},
       {"doesn't look good for Smith", "Smith to the sideline"}},
  };
  for (const Case& c : cases) {
    auto w = InjuryWorld(2010, c.Weeks);
    Scripted r(*w, c.Script);
    AnnounceInjuryExit(*w);
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.Weeks;
    EXPECT_EQ(Lines(*w, 1), c.Lines) << c.Weeks;
    // The injury mark belongs on the last line written, whether one or two were added.
    const int last = w->narration.PbpLineCount;
    EXPECT_EQ(w->narration.PbpInjurySide[last], 2) << c.Weeks;
    EXPECT_EQ(w->narration.PbpInjurySlot[last], 7) << c.Weeks;
  }
}

}  // namespace
}  // namespace tf
