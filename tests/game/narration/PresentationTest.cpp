// What the showing of a play keeps and says: the game film's entry, the call summaries and
// the narrator's word on the situation before the lines.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "NarrationTestKit.h"
#include "game/narration/NarrationInternal.h"
#include "game/narration/PlayPanels.h"

namespace tf {
namespace {

using test::ScriptedDraws;

// Metro (side 1) runs against Harbor's "4-3 Normal" (formation 3); Brown is the offence's
// player 1, Green its player 2. The game window is shown.
std::unique_ptr<World> ShownWorld() {
  auto w = test::MakeNarrationWorld();
  w->game.SkipGameDisplay = "N";
  w->program.Formations.DefenseFormationNames[3] = "4-3 Normal";
  test::Name(*w, 1, 1, "Brown");
  test::Name(*w, 1, 2, "Green");
  w->sides[1].Players[1].ShortName = "Brown";
  PlayState& p = w->play;
  p.DefensiveFormation = 3;
  p.OffensiveFormation = 5;
  p.BallCarrierSlot = 1;
  p.CoverageType = "MAN";
  w->game.DefensiveCall = "RUN";
  w->game.GameSituation = "OFFENSE";
  w->narration.PbpFirstNewLine = 1;
  return w;
}

TEST(ShowPlayByPlay, TheFilmEntryKeepsLinesKindFormationsAndCalls) {
  auto w = ShownWorld();
  GameState& g = w->game;
  PlayState& p = w->play;
  AppendLine(*w, "Brown up the middle");
  AppendLine(*w, "gain of 5");
  p.PlayCategory = 1;
  g.PlayCategories[1] = 1;
  p.YardsGained = 5;
  p.Down = 2;
  p.YardsToGo = 7;
  p.Quarter = 1;
  p.SnapOffenseSide = 1;
  p.KeyedRunner = 1;
  p.SlotCoverageDepth[1] = "DEEP";
  p.LinePlay = "INSIDE";
  p.DefensiveStyle = "AGGRESSIVE";
  g.FilmRecordCount = 1;
  g.SummaryLineCount = 1;
  PlaySummaryRecord& row = g.PlaySummaryLines[1];
  row.OffenseFormationCode = "---";
  row.OffenseCallCaption = "Dive Left";
  row.DefenseFormationCode = "4-3  M";
  row.DefenseCallCaption = "Run";
  // the home defence's loss test
  ScriptedDraws r(*w, {{3, 2}});
  ShowPlayByPlay(*w);
  const PlayLogRecord& log = g.PlayLog[1];
  EXPECT_EQ(log.VisitorName.Get(), "Metro");
  EXPECT_EQ(log.HomeName.Get(), "Harbor");
  EXPECT_EQ(log.LogLineCount.Get(), 2);
  EXPECT_EQ(log.LogLines[1].Get(), "Brown up the middle");
  EXPECT_EQ(log.LogLines[2].Get(), "gain of 5");
  EXPECT_EQ(w->narration.CallSummaryText, "4-3 Normal 'RUN'-Brown d-man line-I aggressive");
  EXPECT_EQ(log.LogLines[20].Get(), "4-3 Normal 'RUN'-Brown d-man line-I aggr");  // a film line holds 40
  EXPECT_EQ(log.LogPlayCategory.Get(), 1);
  EXPECT_EQ(log.LogOffenseFormation.Get(), 5);
  EXPECT_EQ(log.LogDefenseFormation.Get(), 3);
  EXPECT_EQ(log.LogOffenseCode.Get(), "");
  EXPECT_EQ(log.LogOffenseCallText.Get(), "Dive Left");
  EXPECT_EQ(log.LogDefenseCode.Get(), "4-3  M");
  EXPECT_EQ(log.LogDefenseCallText.Get(), "Run");
  EXPECT_EQ(log.LogOffenseSide.Get(), 1);
  EXPECT_EQ(log.LogDown.Get(), 2);
  EXPECT_EQ(log.LogYardsToGo.Get(), 7);
  EXPECT_EQ(r.Source.Remaining(), 0u);
}

// The play-by-play panel as the game window keeps it: a line shown stays until the panel's
// stack is emptied, a marker beside a line until the markers are hidden.
struct PanelView final : HeadlessGameView {
  std::map<int, std::string> Shown;
  bool MarkersShown = true;
  void ShowNarrationLine(World& w, int line) override { Shown[line] = w.narration.PlayTextLines[line]; }
  void ClearNarrationLines(World&) override {
    Shown.clear();
    MarkersShown = false;
  }
  void HideNarrationMarkers(World&) override { MarkersShown = false; }
};

// A play's first showing empties the panel, so a shorter play does not stand over the end of
// a longer one; a later showing of the same play (the punt's lines after the returner's
// decision) goes on under the lines it already shows. Either showing takes down the markers
// that stood beside the lines before it.
TEST(ShowPlayByPlay, APlaysFirstShowingEmptiesThePanel) {
  struct Case {
    const char* Name;
    int FirstNewLine;
    std::map<int, std::string> Shown;
  };
  const std::string shown = "a line the panel shows";
  for (const Case& c : {Case{"FirstShowing", 1, {{1, "Brown up the middle"}, {2, "gain of 5"}}},
                        Case{"LaterShowing", 2, {{1, shown}, {2, "gain of 5"}, {3, shown}, {4, shown}}}}) {
    SCOPED_TRACE(c.Name);
    auto w = ShownWorld();
    PanelView panel;
    w->services.View = &panel;
    for (int line = 1; line <= 4; ++line) panel.Shown[line] = shown;
    AppendLine(*w, "Brown up the middle");
    AppendLine(*w, "gain of 5");
    w->play.PlayCategory = 1;
    w->game.PlayCategories[1] = 1;
    w->play.YardsGained = 5;
    w->narration.PbpFirstNewLine = c.FirstNewLine;
    ScriptedDraws r(*w, {{3, 2}});  // the home defence's loss test
    ShowPlayByPlay(*w);
    EXPECT_EQ(panel.Shown, c.Shown);
    EXPECT_FALSE(panel.MarkersShown);
    w->services.View = &w->services.HeadlessView;
  }
}

// A live play's showing ends the replay of the play before, whether or not it is animated
// itself (with the chalkboard off nothing records it); a past play's review leaves the replay.
TEST(ShowPlayByPlay, ALivePlayEndsTheLastPlaysReplay) {
  struct Case {
    const char* Name;
    const char* Reviewing;
    long Frames;
  };
  for (const Case& c : {Case{"LivePlay", "N", 0}, Case{"PastPlayReviewed", "Y", 46}}) {
    SCOPED_TRACE(c.Name);
    auto w = ShownWorld();
    w->program.BBsetup.ChalkboardOn = 0;
    w->screen.ReplayFrameCount = 46;
    AppendLine(*w, "Brown up the middle");
    w->play.PlayCategory = 1;
    w->game.PlayCategories[1] = 1;
    w->play.YardsGained = 5;
    w->narration.ReviewingPastPlay = c.Reviewing;
    w->narration.ReviewPlayNumber = 1;
    ScriptedDraws r(*w, {{3, 2}});  // the home defence's loss test
    ShowPlayByPlay(*w);
    EXPECT_EQ(w->screen.ReplayFrameCount, c.Frames);
  }
}

// A hidden game played from the Scheduled Games window hands each play's lines to the window's
// Live page: the window shown, two computer coaches, no game window, and the page's panel set
// up for the game or the page itself shown.
TEST(ShowPlayByPlay, AHiddenGamesLinesGoToTheScheduledGamesLivePage) {
  struct FeedView final : HeadlessGameView {
    int Fed = 0;
    void FeedNowPlaying(World&) override { ++Fed; }
  };
  struct Case {
    const char* Name;
    bool Shown;
    const char* HomeCoach;
    int GameWindowShown;
    int PanelReady;
    int LeaderTab;
    int Fed;
  };
  const Case cases[] = {
      {"panel set up", true, "C", 0, 1, 0, 1},
      {"the Live page shown", true, "C", 0, 0, WindowFlags::kAutoplaySkedLivePage, 1},
      {"neither", true, "C", 0, 0, 0, 0},
      {"the window not shown", false, "C", 0, 1, WindowFlags::kAutoplaySkedLivePage, 0},
      {"a person coaches", true, "H", 0, 1, WindowFlags::kAutoplaySkedLivePage, 0},
      {"the game window shown", true, "C", 1, 1, WindowFlags::kAutoplaySkedLivePage, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = test::MakeNarrationWorld();
    FeedView view;
    w->services.View = &view;
    w->game.SkipGameDisplay = "Y";
    w->sides[1].SideCoachType = "C";
    w->sides[2].SideCoachType = c.HomeCoach;
    w->windows.AutoplaySkedShown = c.Shown;
    w->windows.AutoplaySkedLeaderTab = c.LeaderTab;
    w->screen.GameWindowShown = c.GameWindowShown;
    w->completion.NowPlayingPanelReady = c.PanelReady;
    w->narration.PbpFirstNewLine = 1;
    AppendLine(*w, "Brown up the middle");
    ShowPlayByPlay(*w);
    EXPECT_EQ(view.Fed, c.Fed);
    w->services.View = &w->services.HeadlessView;
  }
}

// With the full-play narrator on, each line is read as it is revealed (and paces the lines in
// place of the line pause); not a ".." line, not a line of the play's first call, not with the
// chalkboard on the horizontal field, whose animation reads the lines, and not in an internet
// game whose rules keep the narrator out.
TEST(ShowNextPbpLine, TheFullPlayNarratorReadsEachLine) {
  struct Case {
    const char* Name;
    std::function<void(World&)> Set;
    std::vector<std::pair<std::string, int>> Said;
  };
  const Case cases[] = {
      {"read", [](World&) {}, {{" Brown up the middle", 2}}},
      {"a pause line", [](World& w) { w.narration.PlayTextLines[2] = " .. "; }, {}},
      {"the narrator off", [](World& w) { w.program.BBsetup.NarratorFullPbp = 0; }, {}},
      {"no volume", [](World& w) { w.program.BBsetup.NarratorVolume = 0; }, {}},
      {"a line shown before", [](World& w) { w.narration.PbpFirstNewLine = 3; }, {}},
      {"the chalkboard on the horizontal field", [](World& w) { w.program.BBsetup.ChalkboardOn = 1; }, {}},
      {"the chalkboard on the vertical field",
       [](World& w) {
         w.program.BBsetup.ChalkboardOn = 1;
         w.program.BBsetup.FieldLayout = 1;
       },
       {{" Brown up the middle", 2}}},
      {"an internet game without the narrator", [](World& w) { w.net.InternetClientSide = 2; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = ShownWorld();
    test::RecordingSpeech speech;
    test::RecordingPacer pacer;
    w->services.Speech = &speech;
    w->services.Pace = &pacer;
    SetupRecord& s = w->program.BBsetup;
    s.NarratorFullPbp = 1;
    s.NarratorVolume = 10;
    s.ChalkboardOn = 0;
    s.FieldLayout = 0;
    s.PbpPauseLength = 5;
    w->league.LeagueRules.AllowNarratorFullPbp = 0;
    w->narration.PlayTextLines[2] = " Brown up the middle ";
    w->narration.PbpLineCount = 2;
    w->narration.PbpLineCursor = 2;
    c.Set(*w);
    ShowNextPbpLine(*w);
    EXPECT_EQ(speech.Said, c.Said);
    w->services.Speech = &w->services.HeadlessSpeech;
    w->services.Pace = &w->services.HeadlessPace;
  }
}

// A live play shown on the game window covers the play-calling area: " Viewing play.. " while
// its result is held back, " Viewing Play.. " while its lines come (the calls of the play when
// the lines stand over the play calls), and the cover goes when the play has been shown. A play
// shown again, a hidden game and an internet game (whose cover is the wait for the opponent)
// leave it alone.
TEST(ShowPlayByPlay, ALivePlayCoversThePlayCalls) {
  struct CoverView final : HeadlessGameView {
    std::vector<std::string> Seen;
    void ShowCoverPanel(World&, const std::string& caption) override { Seen.push_back("show" + caption); }
    void HideCoverPanel(World&) override { Seen.push_back("hide"); }
  };
  struct Case {
    const char* Name;
    std::function<void(World&)> Set;
    std::vector<std::string> Seen;
  };
  const Case cases[] = {
      {"a live play", [](World&) {}, {"show Viewing play.. ", "show Viewing Play.. ", "hide"}},
      {"the lines over the play calls", [](World& w) { w.program.BBsetup.PbpLocation = 1; },
       {"show Viewing play.. ", "show Viewing Play.. ", "show CALLS ", "hide"}},
      {"a play shown again", [](World& w) { w.narration.ReviewingPastPlay = "Y"; }, {}},
      {"no game window", [](World& w) { w.screen.GameWindowShown = 0; }, {}},
      {"an internet game", [](World& w) { w.net.InternetClientSide = 2; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto w = ShownWorld();
    CoverView view;
    w->services.View = &view;
    w->screen.GameWindowShown = 1;
    AppendLine(*w, "Brown up the middle");
    w->play.PlayCategory = 1;
    w->game.PlayCategories[1] = 1;
    w->play.YardsGained = 5;
    c.Set(*w);
    ScriptedDraws r(*w, {{3, 2}});  // the home defence's loss test
    ShowPlayByPlay(*w);
    std::vector<std::string> seen = view.Seen;
    // The call summary's own text is another test's.
    for (std::string& s : seen)
      if (s.starts_with("show ") && s != "show Viewing play.. " && s != "show Viewing Play.. ") s = "show CALLS ";
    EXPECT_EQ(seen, c.Seen);
    w->services.View = &w->services.HeadlessView;
  }
}

// With the chalkboard on, the play's animation reveals its lines; a play with nothing to
// animate (the clock ran out before the snap, the game's last "play") is not animated, so its
// lines show as with the chalkboard off: the window showed the play before it under the
// game-over window.
TEST(ShowPlayByPlay, APlayWithNothingToAnimateShowsItsLines) {
  struct Case {
    const char* Name;
    int Chalkboard;
    std::map<int, std::string> Shown;
  };
  const std::map<int, std::string> all = {{1, "Tulsa in a hurry up"}, {2, "Tulsa can't get a play off"}, {3, "Game Over"}};
  for (const Case& c : {Case{"chalkboard off", 0, all}, Case{"chalkboard on", 1, all}}) {
    SCOPED_TRACE(c.Name);
    auto w = ShownWorld();
    PanelView panel;
    w->services.View = &panel;
    w->program.BBsetup.ChalkboardOn = static_cast<std::uint8_t>(c.Chalkboard);
    w->program.BBsetup.FieldLayout = 0;
    for (const auto& [line, text] : all) AppendLine(*w, text);
    w->play.PlayCategory = 0;
    w->play.BreakInPlay = 1;
    w->play.PlayNotRun = 1;
    ShowPlayByPlay(*w);
    EXPECT_EQ(panel.Shown, c.Shown);
    w->services.View = &w->services.HeadlessView;
  }
}

TEST(ShowPlayByPlay, AKickFilmEntryKeepsItsDownAndBorrowsTheDefenceCall) {
  auto w = ShownWorld();
  GameState& g = w->game;
  w->play.PlayCategory = 3;
  w->play.OffensivePlayCall = "PUNT";
  w->play.Down = 4;
  g.GameSituation = "PUNT";
  g.PlayCategories[1] = 3;
  w->kick.PuntReturnCall = "FAIRCATCH";
  AppendLine(*w, "Jones back to punt");
  g.FilmRecordCount = 2;
  g.SummaryLineCount = 1;
  g.PlaySummaryLines[1].DefenseCallCaption = "---";
  g.PlaySummaryLines[2].DefenseCallCaption = "Punt Return Middle";
  g.PlayLog[2].LogDown = 1;
  g.PlayLog[2].LogYardsToGo = 10;
  ShowPlayByPlay(*w);
  const PlayLogRecord& log = g.PlayLog[2];
  EXPECT_EQ(log.LogLines[20].Get(), "Punt: faircatch");
  EXPECT_EQ(log.LogPlayCategory.Get(), 3);
  // the last 18 of the other row's 21 characters
  EXPECT_EQ(log.LogDefenseCallText.Get(), "t Return Middle");
  EXPECT_EQ(log.LogDown.Get(), 1);
  EXPECT_EQ(log.LogYardsToGo.Get(), 10);
}

TEST(PlayPanels, DefenceAndCallSummaries) {
  struct Case {
    const char* What;
    int Kind;
    const char* Call;
    const char* Depth;
    const char* Situation;
    const char* Defence;
    const char* Summary;
  };
  const std::vector<Case> cases = {
      {"keyed, doubled, two blitzers", 1, "BASIC", "TIGHT", "OFFENSE", " 4-3 Normal  'BASIC' Tight-M/In Key:Brown Dbl:Green  2 Blitzers",
       "4-3 Normal 'BASIC' Bz2 Key-Brown Dbl-Green t-man-in"},
      {"a key call reads basic; deep has no word", 2, "KEY", "DEEP", "OFFENSE", " 4-3 Normal  'BASIC' -M/In Key:Brown Dbl:Green  2 Blitzers",
       "4-3 Normal 'KEY' Bz2 d-man-in"},
      {"punt", 3, "PUNT", "NORMAL", "PUNT", " Punt", "Punt: return-in"},
      {"field goal", 4, "FG", "NORMAL", "FIELDGOAL", " Field Goal", "Field Goal Attempt-in"},
      {"extra point", 6, "XP", "NORMAL", "EXTRAPOINT", " Extra Point Attempt", "Extra Point"},
  };
  for (const Case& c : cases) {
    auto w = ShownWorld();
    PlayState& p = w->play;
    w->game.PlayCount = 1;
    w->game.PlayCategories[1] = c.Kind;
    w->narration.ShownPlayNumber = 1;
    w->game.DefensiveCall = c.Call;
    w->game.GameSituation = c.Situation;
    w->kick.PuntReturnCall = "RETURN";
    p.SlotCoverageDepth[1] = c.Depth;
    p.CoverSpread = "IN";
    p.KeyedRunner = 1;
    p.DoubleCoveredReceivers[1] = 2;
    p.BlitzerCount = 2;
    ShowDefenseSummary(*w);
    BuildCallSummary(*w);
    EXPECT_EQ(w->narration.DefenseSummaryText, c.Defence) << c.What;
    EXPECT_EQ(w->narration.CallSummaryText, c.Summary) << c.What;
  }
}

TEST(ShowPlayByPlay, TheNarratorAnnouncesTheSituation) {
  struct Case {
    const char* What;
    const char* Situation;
    int Quarter;
    long SecondsLeft;
    int ToGoal;
    int Announced;
    const char* Goalposts;
    int Season;
    test::Draws Script;
    const char* Said;  // empty: nothing said
  };
  const std::vector<Case> cases = {
      {"drive start", "DEFENSE", 1, 900, 75, 0, "ENDLINE", 2005, {{10, 3}}, "Metro starts from the  25"},
      {"drive start, second period", "DEFENSE", 2, 900, 40, 0, "ENDLINE", 2005, {{10, 8}, {3, 1}, {10, 2}}, "Metro takes over at the  40"},
      {"drive already announced", "DEFENSE", 1, 900, 75, 1, "ENDLINE", 2005, {}, ""},
      {"late drive of a team behind", "DEFENSE", 4, 300, 80, 1, "ENDLINE", 2005, {{10, 9}, {3, 2}},
       "Metro will start first and ten from the  20"},
      {"punt", "PUNT", 1, 900, 60, 0, "ENDLINE", 2005, {{10, 4}}, "Jones will punt it away for Metro"},
      {"goal-line posts, 2023", "FIELDGOAL", 1, 900, 20, 0, "GOALLINE", 2023, {{10, 5}}, "Ames will try a 28 yard field goal for Metro"},
      {"end-line posts, 2005", "FIELDGOAL", 1, 900, 20, 0, "ENDLINE", 2005, {{10, 1}}, "Ames to attempt a 37 yard field goal for Metro"},
  };
  for (const Case& c : cases) {
    auto w = ShownWorld();
    test::RecordingSpeech speech;
    w->services.Speech = &speech;
    w->program.BBsetup.PrePlayComments = 1;
    w->sides[1].SideCoachType = "H";
    w->sides[2].SideCoachType = "C";
    test::Name(*w, 1, 3, "Jones");
    test::Name(*w, 1, 4, "Ames");
    w->sides[1].Punter = 3;
    w->sides[1].FieldGoalKicker = 4;
    PlayState& p = w->play;
    GameState& g = w->game;
    g.GameSituation = c.Situation;
    p.Quarter = c.Quarter;
    g.QuarterSecondsLeft = c.SecondsLeft;
    p.YardsToGoal = c.ToGoal;
    p.YardsToGo = 10;
    g.Score[2] = 3;
    w->narration.DriveStartAnnounced[1] = c.Announced;
    w->league.LeagueRules.GoalpostLocation = c.Goalposts;
    w->league.LeagueRules.SeasonYear = c.Season;
    ScriptedDraws r(*w, c.Script);
    ShowPlayByPlay(*w);
    if (std::string(c.Said).empty()) {
      EXPECT_TRUE(speech.Said.empty()) << c.What;
    } else {
      ASSERT_EQ(speech.Said.size(), 1u) << c.What;
      EXPECT_EQ(speech.Said[0].first, PrepareSpeechText(*w, c.Said)) << c.What;
      EXPECT_EQ(speech.Said[0].second, 2) << c.What;
    }
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

using Grid = std::vector<std::pair<std::string, std::string>>;

Grid Rows(const World& w, int last) {
  Grid rows;
  for (int row = 0; row <= last; ++row) rows.emplace_back(w.narration.AnalysisGrid[row][1], w.narration.AnalysisGrid[row][2]);
  return rows;
}

TEST(FillPlayAnalysis, RunAndPassChancesBadSnapAndResult) {
  auto w = ShownWorld();
  GameState& g = w->game;
  g.PlayCount = 1;
  w->narration.ShownPlayNumber = 1;
  g.PlayResultText[1] = "5";
  w->kick.BadSnapOdds = 200;

  g.PlayCategories[1] = 1;
  g.PlayRunAverage[1] = 4.25;
  g.PlayRunGainPct[1] = 61.2;
  g.PlayRunFirstDownPct[1] = 100;
  g.PlayRunTdPct[1] = 0;
  g.PlayFumblePct[1] = 1.5;
  g.PlayRunTdPctDelta[1] = 0.04;
  g.PlayRunAvgDelta[1] = -1.2;
  g.PlayRunGainPctDelta[1] = 2;
  FillPlayAnalysis(*w);
  EXPECT_EQ(Rows(*w, 5), (Grid{{"   Avg", "  4.3"}, {" Gain%", " 61.2"}, {"   FD%", "100.0"}, {"   Td%", " <0.1"}, {"  Fmb%", "  1.5"}, {"Bad Snap", "  0.5"}}));
  EXPECT_EQ(w->narration.AnalysisGrid[10][1], " Result");
  EXPECT_EQ(w->narration.AnalysisGrid[10][2], "   5");
  EXPECT_EQ(w->narration.ImpactGrid[0][2], " -1.2");
  EXPECT_EQ(w->narration.ImpactGrid[1][2], " +2.0");
  EXPECT_EQ(w->narration.ImpactGrid[3][2], "  0.0");  // no "+" up to 0.04

  g.PlayCategories[1] = 2;
  g.PlayPassAttemptPct[1] = 100.4;
  g.PlayPassCompPct[1] = 12.5;
  g.PlayPassTdPct[1] = 20;
  g.PlayInterceptPct[1] = 0;
  FillPlayAnalysis(*w);
  EXPECT_EQ(w->narration.AnalysisGrid[0][2], " 100%");
  EXPECT_EQ(w->narration.AnalysisGrid[2][2], "  <.1");
  EXPECT_EQ(w->narration.AnalysisGrid[3][2], " 12.5");  // lowered to the completion chance
  EXPECT_EQ(g.PlayPassTdPct[1], 12.5);
  EXPECT_EQ(w->narration.AnalysisGrid[9][1], "Bad Snap");

  w->play.OffensivePlayCall = "BADSNAP";
  FillPlayAnalysis(*w);
  EXPECT_EQ(g.PlayCategories[1], 7);
  EXPECT_EQ(w->narration.AnalysisGrid[0][2], "");
}

// The narrator's comments once an animated play is over: a play with Harbor (home) on
// defence, the display off, so the only draws are the crowd's and the flag's.
TEST(ShowPlayByPlay, CommentsAfterTheVideo) {
  struct Case {
    const char* What;
    std::function<void(World&)> Setup;
    test::Draws Script;
    std::vector<std::pair<std::string, int>> Said;
  };
  auto kickoff = [](long gain, const char* touchback) {
    return [=](World& w) { w.play.PlayCategory = 5; w.play.YardsGained = gain; w.kick.KickoffTouchback = touchback; };
  };
  auto punt = [](const char* result, long returned) {
    return [=](World& w) { w.play.PlayCategory = 3; w.kick.KickResult = result; w.kick.PuntYards = 40; w.kick.KickReturnYards = returned; };
  };
  auto scrimmage = [](int kind, const char* result, long gain) {
    return [=](World& w) { w.play.PlayCategory = kind; w.play.PassResultCode = result; w.play.YardsGained = gain; w.play.YardsToGo = 10; };
  };
  const std::vector<Case> cases = {
      {"a kickoff return", kickoff(23, "N"), {}, {{" , return of 23", 1}}},
      {"a kickoff touchback", kickoff(0, "Y"), {}, {{" touch back", 1}}},
      {"a kickoff return of nothing is not told", kickoff(0, "N"), {}, {}},
      {"a punt returned", punt("RET", 12), {}, {{" punt of 40 yards , return of 12", 1}}},
      {"a punt returned for a loss", punt("RET", -3), {}, {{" punt of 40 yards , return of minus 3", 1}}},
      {"a punt returned for nothing", punt("RET", 0), {}, {{" punt of 40 yards , no return", 1}}},
      {"a fair catch", punt("FC", 0), {}, {{" punt of 40 yards", 1}}},
      {"a punt touchback", punt("TB", 0), {}, {{" touchback", 1}}},
      {"a blocked punt", punt("BK", 0), {}, {}},
      {"an extra point", [](World& w) { w.play.PlayCategory = 6; w.narration.SpeechParts[10] = "the kick is good"; }, {},
       {{" the kick is good", 1}}},
      {"a field goal without its synopsis", [](World& w) { w.play.PlayCategory = 4; w.kick.FieldGoalResult = "G"; }, {}, {{" it's good", 1}}},
      {"a missed field goal's synopsis",
       [](World& w) { w.play.PlayCategory = 4; w.kick.FieldGoalResult = "M"; w.narration.SpeechParts[11] = "Smith misses from 45"; }, {},
       {{" Smith misses from 45", 1}}},
      {"a run past the sticks", scrimmage(1, "", 12), {{3, 1}}, {{" a gain of 12", 1}, {" first down", 2}}},
      {"a run for a loss", scrimmage(1, "", -3), {{3, 3}}, {{" loss of 3", 1}}},
      {"an incompletion", scrimmage(2, "X", 0), {{3, 1}}, {{" no gain", 1}, {" incomplete", 2}}},
      {"an interception, and the hurt line", [&](World& w) { scrimmage(2, "I", 0)(w); w.narration.SpeechParts[16] = "Moss is hurt"; },
       {{3, 1}}, {{" Moss is hurt", 2}}},
      {"a sack", scrimmage(2, "K", -7), {{3, 1}}, {}},
      {"a touchdown", [&](World& w) { scrimmage(1, "", 4)(w); w.play.TouchdownFlag = "Y"; }, {{3, 1}}, {{" touchdown", 2}}},
      {"a two-point try made", [&](World& w) { scrimmage(2, "C", 2)(w); w.play.TouchdownFlag = "Y"; w.game.GameSituation = "EXTRAPOINT"; },
       {{3, 1}}, {{" they convert the two", 2}}},
      {"a flag shown in the video", [&](World& w) { scrimmage(1, "", 4)(w); w.screen.VideoFlagShown = 1; }, {{3, 1}, {10, 1}},
       {{" a gain of 4", 1}, {" flag on the field", 2}}},
      {"a flag, said as a penalty", [&](World& w) { scrimmage(1, "", 4)(w); w.screen.VideoFlagShown = 1; }, {{3, 1}, {10, 2}},
       {{" a gain of 4", 1}, {" penalty", 2}}},
      {"the synopsis speaks instead", [&](World& w) { scrimmage(1, "", 4)(w); w.program.BBsetup.NarratorSynopsis = 1; }, {{3, 1}}, {}},
      {"not after a kick's second showing", [&](World& w) { kickoff(23, "N")(w); w.game.GameSituation = "KICKRETURN-2"; }, {}, {}},
      {"no comments without the animation", [&](World& w) { kickoff(23, "N")(w); w.program.BBsetup.ChalkboardOn = 0; }, {}, {}},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    test::RecordingSpeech speech;
    test::RecordingPacer pace;
    w->services.Speech = &speech;
    w->services.Pace = &pace;
    SetupRecord& s = w->program.BBsetup;
    s.ChalkboardOn = 1;
    s.CommentsDuringVideo = 1;
    s.GameActionSound = 0;
    w->play.FumbleFlag = "N";
    w->play.TouchdownFlag = "N";
    w->game.GameSituation = "OFFENSE";
    w->narration.PlayPhrases[143] = "it's good";
    c.Setup(*w);
    ScriptedDraws r(*w, c.Script);
    ShowPlayByPlay(*w);
    EXPECT_EQ(speech.Said, c.Said) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
    EXPECT_EQ(r.Source.Drawn(), static_cast<long>(c.Script.size())) << c.What;
    // The comments come in a game without its display too (their draws are the game's), but the
    // half second before them is a viewer's, and such a game has none.
    ASSERT_EQ(w->game.SkipGameDisplay, "Y");
    EXPECT_EQ(pace.Waited, 0) << c.What;

    // An out that says nothing is handed nothing, and the same draws are made.
    auto silent = test::MakeNarrationWorld();
    silent->program.BBsetup = s;
    silent->play.FumbleFlag = "N";
    silent->play.TouchdownFlag = "N";
    silent->game.GameSituation = "OFFENSE";
    c.Setup(*silent);
    ScriptedDraws same(*silent, c.Script);
    ShowPlayByPlay(*silent);
    EXPECT_EQ(same.Source.Remaining(), 0u) << c.What << ", said to nobody";
    EXPECT_EQ(same.Source.Drawn(), static_cast<long>(c.Script.size())) << c.What << ", said to nobody";
  }
}

// The internet peer: the messages it was asked to send.
struct RecordingPeer final : HeadlessPeerLink {
  int PlaysSent = 0;
  std::vector<std::string> Messages;
  void SendMessage(World&, const std::string& kind, const std::string& payload) override { Messages.push_back(kind + "|" + payload); }
  void SendPlayByPlay(World&) override { PlaysSent += 1; }
};

// Waits as the message loop answers them: the client's receipt, then its report that it has
// seen the play, arrive during the waits.
struct PeerAnsweringPacer final : Pacer {
  World* W = nullptr;
  std::vector<std::string> Waits;
  void Pause(int) override {}
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override {
    Waits.push_back(std::to_string(W->net.ClientReceivedPbp) + std::to_string(W->net.ClientViewedPbp));
    if (W->net.ClientReceivedPbp == 0) W->net.ClientReceivedPbp = 1;
    else W->net.ClientViewedPbp = 1;
    return done();
  }
};

TEST(ShowPlayByPlay, TheHostWaitsForTheClientAndTheClientReports) {
  for (const bool host : {true, false}) {
    auto w = test::MakeNarrationWorld();
    RecordingPeer peer;
    PeerAnsweringPacer pace;
    pace.W = w.get();
    w->services.Peer = &peer;
    w->services.Pace = &pace;
    (host ? w->net.InternetHosting : w->net.InternetClientConnected) = "Y";
    w->net.ClientReceivedPbp = 1;  // left over from the play before
    w->net.ClientViewedPbp = 1;
    w->game.PlayCount = 7;
    w->play.PlayCategory = 3;
    w->narration.PbpHurtSide[1] = 2;
    w->narration.PbpInjurySlot[1] = 4;
    AppendLine(*w, "Jones punts");
    ShowPlayByPlay(*w);
    if (host) {
      EXPECT_EQ(peer.PlaysSent, 1);
      EXPECT_TRUE(peer.Messages.empty());
      // the receipt waited for after both marks were cleared; the report, then the report again
      EXPECT_EQ(pace.Waits, (std::vector<std::string>{"00", "10", "11"}));
      EXPECT_EQ(w->game.PlayCount, 8);
      EXPECT_EQ(w->narration.PbpHurtSide[1], 2);
    } else {
      EXPECT_EQ(peer.PlaysSent, 0);
      EXPECT_EQ(peer.Messages, (std::vector<std::string>{"CLIENT-VIEWED-PBP|"}));
      EXPECT_TRUE(pace.Waits.empty());
      EXPECT_EQ(w->game.PlayCount, 7);  // the host's count stands
      EXPECT_EQ(w->narration.PbpHurtSide[1], 0);
      EXPECT_EQ(w->narration.PbpInjurySlot[1], 0);
    }
  }
}

// The narrator reads the play's summary after the lines, with time for it: 0.07 s a
// character, 2 s more for a flag, 0.5 s for a challengeable play, 2 s at most.
TEST(ShowPlayByPlay, TheSynopsisAfterThePlay) {
  struct Case {
    const char* What;
    std::function<void(World&)> Setup;
    test::Draws Script;
    std::vector<std::pair<std::string, int>> Said;
    long Waited;
  };
  auto homeTouchdown = [](int songVolume) {
    return [=](World& w) {
      w.play.OffenseSide = 2;
      w.play.DefenseSide = 1;
      w.play.PlayCategory = 1;
      w.play.YardsGained = 12;
      w.play.TouchdownFlag = "Y";
      w.program.BBsetup.FightSongVolume = songVolume;
      w.program.BBsetup.TouchdownFightSongs = 1;
    };
  };
  const std::vector<Case> cases = {
      {"the summary", [](World&) {}, {}, {{" Moss 12 yard run", 1}}, 1120},
      {"a flag: two seconds at most", [](World& w) { w.penalty.PenaltyFlag = "Y"; }, {}, {{" Moss 12 yard run", 1}}, 2000},
      {"a challengeable play", [](World& w) { w.game.ChallengeablePlayKind = "RUN"; }, {}, {{" Moss 12 yard run", 1}}, 1620},
      {"a cheered home touchdown with the fight song", homeTouchdown(5), {{10, 1}, {7, 7}}, {{" Moss 12 yard run", 2}}, 1120},
      {"the fight song silent", homeTouchdown(0), {{10, 1}, {7, 7}}, {{" Moss 12 yard run", 1}}, 1120},
      {"a summary of three characters", [](World& w) { w.play.PlaySummaryText = " TD! "; }, {}, {}, 0},
      {"the synopsis off", [](World& w) { w.program.BBsetup.NarratorSynopsis = 0; }, {}, {}, 0},
      {"the narrator silent", [](World& w) { w.program.BBsetup.NarratorVolume = 0; }, {}, {}, 0},
      {"an internet game without the synopsis", [](World& w) { w.net.InternetHostSide = 1; }, {}, {}, 0},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    test::RecordingSpeech speech;
    test::RecordingPacer pace;
    w->services.Speech = &speech;
    w->services.Pace = &pace;
    w->program.BBsetup.NarratorSynopsis = 1;
    w->program.BBsetup.NarratorVolume = 10;
    w->program.BBsetup.GameActionSound = 0;
    w->play.PlaySummaryText = "Moss 12 yard run ";
    w->play.TouchdownFlag = "N";
    w->play.FumbleFlag = "N";
    c.Setup(*w);
    ScriptedDraws r(*w, c.Script);
    ShowPlayByPlay(*w);
    EXPECT_EQ(speech.Said, c.Said) << c.What;
    EXPECT_EQ(pace.Waited, c.Waited) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(CallOutPenaltyFlag, TheNarratorCallsTheFlag) {
  struct Case {
    long Draw;
    const char* Said;
  };
  for (const Case& c : std::vector<Case>{{2, " flag on the play"}, {3, " flag on the field"}, {5, " penalty flag"}, {6, " penalty on the play"}}) {
    auto w = test::MakeNarrationWorld();
    test::RecordingSpeech speech;
    w->services.Speech = &speech;
    w->program.BBsetup.NarratorFullPbp = 1;
    w->program.BBsetup.NarratorVolume = 10;
    ScriptedDraws r(*w, {{10, c.Draw}});
    CallOutPenaltyFlag(*w);
    EXPECT_EQ(speech.Said, (std::vector<std::pair<std::string, int>>{{c.Said, 2}})) << c.Draw;
    EXPECT_EQ(r.Source.Remaining(), 0u);
  }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// The game window's calls that the pacing of a play touches.
struct PacingView final : HeadlessGameView {
  std::vector<std::string> Calls;
  void DisplayScoreboard(World&) override { Calls.push_back("scoreboard"); }
  void AnimatePlay(World&) override { Calls.push_back("animate"); }
  void SetGameWindowEnabled(World&, bool enabled) override { Calls.push_back(enabled ? "enable" : "disable"); }
};

// The pauses of a shown play with no result pause and no sound: the line's pause
// (PbpPauseLength / 14 s, and PbpPauseLength × 40 ms before the lines with a human coach), the pause between plays ((PauseBetweenPlays / 5 + 0.5 for a
// spectator) × 500 ms) and half a second after a touchdown with a human coach; settings out of
// range are repaired first. The play is of no kind, so the crowd draws nothing.
TEST(ShowPlayByPlay, PausesScoreboardAndWindowAfterThePlay) {
  struct Case {
    const char* What;
    std::function<void(World&)> Setup;
    long Waited;
    std::vector<std::string> Calls;
    int PauseLength;
    int PauseBetween;
  };
  // The line's pause holds the window (the first "disable"), the pause between plays again but
  // for a spectator; the presentation gives the window back at its end.
  const std::vector<Case> cases = {
      {"the pause between plays", [](World&) {}, 500, {"scoreboard", "disable", "disable", "enable"}, 0, 5},
      {"a pause between plays past 10 is 3", [](World& w) { w.program.BBsetup.PauseBetweenPlays = 11; }, 300,
       {"scoreboard", "disable", "disable", "enable"}, 0, 3},
      {"a line pause past 50 is 5", [](World& w) { w.program.BBsetup.PbpPauseLength = 51; }, 357 + 500,
       {"scoreboard", "disable", "disable", "enable"}, 5, 5},
      {"a spectator keeps the window between plays and waits half a second more", [](World& w) { w.game.SpectatorMode = "Y"; }, 750,
       {"scoreboard", "disable", "enable"}, 0, 5},
      {"a zoom does not pause", [](World& w) { w.game.ZoomTarget = "240"; }, 0, {"scoreboard", "disable", "enable"}, 0, 5},
      {"a touchdown with a human coach", [](World& w) { w.play.TouchdownFlag = "Y"; w.sides[1].SideCoachType = "H"; }, 1000,
       {"scoreboard", "disable", "disable", "enable"}, 0, 5},
      {"a human coach waits the line pause twice, once at 40 ms a step before the lines",
       [](World& w) { w.program.BBsetup.PbpPauseLength = 5; w.sides[2].SideCoachType = "H"; }, 200 + 357 + 500,
       {"scoreboard", "disable", "disable", "enable"}, 5, 5},
      {"a touchdown between computers", [](World& w) { w.play.TouchdownFlag = "Y"; }, 500, {"scoreboard", "disable", "disable", "enable"}, 0, 5},
      {"the animation draws its own scoreboard", [](World& w) { w.program.BBsetup.ChalkboardOn = 1; w.program.BBsetup.CommentsDuringVideo = 0; }, 500,
       {"disable", "enable"}, 0, 5},
      {"a replayed play neither pauses nor draws", [](World& w) { w.narration.ReviewingPastPlay = "Y"; }, 0, {"enable"}, 0, 5},
  };
  for (const Case& c : cases) {
    auto w = ShownWorld();
    test::RecordingPacer pace;
    PacingView view;
    w->services.Pace = &pace;
    w->services.View = &view;
    SetupRecord& s = w->program.BBsetup;
    s.ResultPauseScrimmage = 0;
    s.ResultPauseSpecialTeams = 0;
    s.PbpPauseLength = 0;
    s.PauseBetweenPlays = 5;
    s.GameActionSound = 0;
    w->sides[1].SideCoachType = "C";
    w->sides[2].SideCoachType = "C";
    w->play.PlayCategory = 0;
    w->play.TouchdownFlag = "N";
    AppendLine(*w, "Brown up the middle");
    c.Setup(*w);
    ScriptedDraws r(*w, {});
    ShowPlayByPlay(*w);
    EXPECT_EQ(pace.Waited, c.Waited) << c.What;
    EXPECT_EQ(view.Calls, c.Calls) << c.What;
    EXPECT_EQ(s.PbpPauseLength, c.PauseLength) << c.What;
    EXPECT_EQ(s.PauseBetweenPlays, c.PauseBetween) << c.What;
  }
}

// The pointer and the spectator's "Pause" as each of the presentation's pauses finds them
// ("H" the hourglass, "P" the button usable), and as the presentation leaves them.
struct PointerView final : HeadlessGameView {
  bool Hourglass = false;
  bool PauseUsable = true;
  void ShowHourglass(World&, bool on) override {
    Hourglass = on;
    EverShown = EverShown || on;
  }
  bool EverShown = false;
  void SetSpectatorPauseEnabled(World&, bool enabled) override { PauseUsable = enabled; }
  std::string State() const { return std::string(Hourglass ? "H" : "-") + (PauseUsable ? "P" : "-"); }
};
struct PointerPacer final : Pacer {
  const PointerView* View = nullptr;
  std::vector<std::string> Seen;
  void Pause(int milliseconds) override { Seen.push_back(std::to_string(milliseconds) + " " + View->State()); }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
};

// A live play is shown under the hourglass from before its first pause to its end, the
// spectator's "Pause" taken away until the pause between plays; afterwards the normal pointer
// and the button are back. A play shown again from the history, or in a game played without its
// display (the instant games of a season, thousands of plays), sets no hourglass.
TEST(ShowPlayByPlay, ALivePlayIsShownUnderTheHourglass) {
  struct Case {
    const char* What;
    std::function<void(World&)> Setup;
    std::vector<std::string> Pauses;  // each pause's length, pointer and button
    bool Hourglass;                   // shown at some moment
  };
  const std::vector<Case> cases = {
      {"a person's game", [](World& w) { w.sides[2].SideCoachType = "H"; },
       {"1000 H-", "200 H-", "357 H-", "500 H-"}, true},
      {"a watched game", [](World& w) { w.game.SpectatorMode = "Y"; }, {"1000 H-", "357 H-", "750 HP"}, true},
      {"a play shown again", [](World& w) { w.narration.ReviewingPastPlay = "Y"; }, {}, false},
      {"a game without its display", [](World& w) { w.game.SkipGameDisplay = "Y"; }, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = ShownWorld();
    PointerView view;
    PointerPacer pace;
    pace.View = &view;
    w->services.Pace = &pace;
    w->services.View = &view;
    SetupRecord& s = w->program.BBsetup;
    s.ResultPauseSpecialTeams = 1;
    s.PbpPauseLength = 5;
    s.PauseBetweenPlays = 5;
    s.GameActionSound = 0;
    w->sides[1].SideCoachType = "C";
    w->sides[2].SideCoachType = "C";
    w->play.PlayCategory = 0;  // no kind: the crowd draws nothing
    w->play.TouchdownFlag = "N";
    AppendLine(*w, "Brown up the middle");
    c.Setup(*w);
    ScriptedDraws r(*w, {});
    ShowPlayByPlay(*w);
    EXPECT_EQ(pace.Seen, c.Pauses);
    EXPECT_EQ(view.EverShown, c.Hourglass);
    EXPECT_EQ(view.State(), "-P");
  }
}

// The defensive call of a live play is kept for the next play's panels; a replay keeps none.
TEST(ShowPlayByPlay, KeepsTheDefenceCallForTheNextPlay) {
  for (const bool reviewing : {false, true}) {
    auto w = ShownWorld();
    PlayState& p = w->play;
    w->game.DefensiveCall = "PASS";
    p.CoverageType = "ZONE";
    p.CoverageDepth = "DEEP";
    p.LinePlay = "STUNT";
    w->narration.ReviewingPastPlay = reviewing ? "Y" : "N";
    ShowPlayByPlay(*w);
    EXPECT_EQ(p.PreviousDefensiveCall, reviewing ? "BASIC" : "PASS");
    EXPECT_EQ(p.PreviousCoverageType, reviewing ? "MAN" : "ZONE");
    EXPECT_EQ(p.PreviousCoverageDepth, reviewing ? "NORMAL" : "DEEP");
    EXPECT_EQ(p.PreviousLinePlay, reviewing ? "NORMAL" : "STUNT");
  }
}

// The home team's touchdown song plays from the sounds folder under its team file's name when
// the home crowd cheered a touchdown; a name that reaches outside the folder plays nothing.
TEST(ShowPlayByPlay, TheHomeTouchdownSong) {
  struct Case {
    const char* What;
    const char* Song;
    std::function<void(World&)> Setup;
    std::vector<std::string> Calls;
  };
  const std::vector<std::string> played = {"volume action 40", "play action /snd/Kvx Cheer 4.wav"};
  const std::vector<Case> cases = {
      {"the song", " Kvx Cheer 4 ", [](World&) {}, played},
      {"songs off", "Kvx Cheer 4", [](World& w) { w.program.BBsetup.TouchdownFightSongs = 0; }, {}},
      {"song volume 0", "Kvx Cheer 4", [](World& w) { w.program.BBsetup.FightSongVolume = 0; }, {}},
      {"no touchdown", "Kvx Cheer 4", [](World& w) { w.play.TouchdownFlag = "N"; }, {}},
      {"a name up the tree", "../../win.ini", [](World&) {}, {}},
      {"a name with a folder", "music/song", [](World&) {}, {}},
      {"a name with a backslash", "C:\\song", [](World&) {}, {}},
      {"no name", "   ", [](World&) {}, {}},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    test::RecordingSound out;
    w->services.Sound = &out;
    w->program.SoundsFolder = "/snd";
    w->league.TeamMisc[2].FightSong = c.Song;
    SetupRecord& s = w->program.BBsetup;
    s.GameActionSound = 0;
    s.FightSongVolume = 40;
    s.TouchdownFightSongs = 1;
    PlayState& p = w->play;
    p.OffenseSide = 2;
    p.DefenseSide = 1;
    p.PlayCategory = 1;
    p.YardsGained = 12;
    p.TouchdownFlag = "Y";
    p.FumbleFlag = "N";
    c.Setup(*w);
    // the home offence's big-gain and big-loss draws
    ScriptedDraws r(*w, {{10, 1}, {7, 7}});
    ShowPlayByPlay(*w);
    EXPECT_EQ(out.Calls, c.Calls) << c.What;
    EXPECT_EQ(r.Source.Remaining(), 0u) << c.What;
  }
}

TEST(PlayPanels, ThePlayByPlayBorderInTheOffenceColours) {
  struct Case {
    const char* What;
    int TeamColors;
    long Third;
    long Expected;
  };
  const std::vector<Case> cases = {
      {"its border colour", 1, 0x123456, 0x123456},
      {"white reads as the alternate back colour", 1, 0xFFFFFF, 0x00AA00},
      {"past white reads as black", 1, 0x1000000, 0},
      {"no team colours", 0, 0x123456, -1},
  };
  for (const Case& c : cases) {
    auto w = test::MakeNarrationWorld();
    w->program.BBsetup.TeamColorPbp = c.TeamColors;
    w->league.TeamMisc[1].ThirdColor = c.Third;
    w->league.TeamMisc[1].RoadBackColor = 0x00AA00;
    EXPECT_EQ(PbpBorderColor(*w), c.Expected) << c.What;
  }
}


// The game window's narration lines shown.
struct LineView final : HeadlessGameView {
  std::vector<int> Shown;
  void ShowNarrationLine(World&, int line) override { Shown.push_back(line); }
};

// A play of 50 lines (one past the buffer) with the snap count on line 1, sounds on: shown
// live it keeps 49 lines and 30 of them in the history. With the display off no line is
// formatted for the window, but the same draws are made and the same history kept.
TEST(ShowPlayByPlay, TheDisplayChangesNoDrawAndTheBufferKeepsItsBounds) {
  std::vector<long> draws;
  for (const bool shown : {false, true}) {
    auto w = test::MakeNarrationWorld();
    test::CountingRandom random;
    LineView view;
    w->program.Random = &random;
    w->services.View = &view;
    w->game.SkipGameDisplay = shown ? "N" : "Y";
    SetupRecord& s = w->program.BBsetup;
    s.GameActionSound = 1;
    s.GameActionVolume = 50;
    s.CrowdReactionVolume = 50;
    for (int i = 1; i <= kNarrationLines + 1; ++i) AppendLine(*w, "L" + std::to_string(i) + "  ");
    SetLineSound(*w, 1, 11);
    SetLineCrowd(*w, 3, 60, 0.5);
    PlayState& p = w->play;
    p.PlayCategory = 1;
    p.YardsGained = 25;
    p.YardsToGo = 10;
    p.FumbleFlag = "N";
    p.TouchdownFlag = "N";
    w->game.PlayCategories[1] = 1;
    w->narration.PbpFirstNewLine = 1;
    ShowPlayByPlay(*w);
    const auto& history = w->narration.PlayTextHistory[1];
    EXPECT_EQ(w->narration.PbpLineCount, kNarrationLines) << shown;
    EXPECT_EQ(history[1], " L1") << shown;
    EXPECT_EQ(history[30], " L30") << shown;
    EXPECT_EQ(history[31], "") << shown;
    EXPECT_EQ(history[24], "L24") << shown;  // the line after the play's end, capped at 24
    EXPECT_EQ(w->game.PlayResultText[1], "25") << shown;
    EXPECT_EQ(view.Shown.size(), shown ? static_cast<std::size_t>(kNarrationLines) : 0u) << shown;
    draws.push_back(random.Count);
  }
  EXPECT_EQ(draws[0], draws[1]);
}

// The film entry copies the summary row's captions as they stand on the left: leading blanks
// are kept, trailing blanks and a never-written row's zero bytes are not.
TEST(ShowPlayByPlay, AFilmEntryKeepsTheCaptionsLeadingBlanks) {
  struct Case {
    const char* Caption;  // nullptr: the row's caption never written
    const char* Stored;   // the entry's 21 bytes
  };
  for (const Case& c : {Case{"Dive Left", "Dive Left            "}, Case{"  Dive Left ", "  Dive Left          "},
                        Case{"   ", "                     "}, Case{nullptr, "                     "}}) {
    SCOPED_TRACE(c.Caption ? c.Caption : "(never written)");
    auto w = ShownWorld();
    GameState& g = w->game;
    AppendLine(*w, "Brown up the middle");
    w->play.PlayCategory = 1;
    g.PlayCategories[1] = 1;
    g.FilmRecordCount = 1;
    g.SummaryLineCount = 1;
    PlaySummaryRecord& row = g.PlaySummaryLines[1];
    if (c.Caption) row.OffenseCallCaption = c.Caption;
    row.DefenseCallCaption = " Run";
    ScriptedDraws r(*w, {{3, 2}});  // the home defence's loss test
    ShowPlayByPlay(*w);
    EXPECT_EQ(g.PlayLog[1].LogOffenseCallText.Raw(), c.Stored);
    EXPECT_EQ(g.PlayLog[1].LogDefenseCallText.Raw(), " Run                 ");
  }
}

}  // namespace
}  // namespace tf
