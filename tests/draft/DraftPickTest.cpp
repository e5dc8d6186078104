// The pick loop against computer general managers: a seeded draft is the same draft every
// time, each pick a signing that moves one agent from the pool to one roster and marks the pick
// made; and a draft killed at moments spread over it leaves, once the league is opened again,
// every drafted agent on exactly one roster and taken in the pool, every other agent on none,
// and the log agreeing, after which the draft goes on to its end.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "DraftTestKit.h"
#include "data/DraftLog.h"
#include "data/PlayerFiles.h"
#include "data/Setup.h"
#include "draft/DraftOrder.h"
#include "draft/DraftWindow.h"
#include "fixtures/CrashPoints.h"
#include "game/loading/LoadLeague.h"
#include "support/CsvExportGrid.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kTeams = 4;
constexpr int kRounds = 3;
constexpr int kPicks = kTeams * kRounds;

// A pool of 24 agents of every kind of position, each named uniquely.
std::vector<PlayerBlock> DraftPool() {
  struct Kind {
    const char* Off;
    const char* Def;
    const char* St;
  };
  const Kind kinds[] = {{"QB", "", ""}, {"RB", "", "KR"}, {"WR", "", "PR"}, {"TE", "", ""}, {"C", "", ""},
                        {"G", "", ""},  {"T", "", ""},    {"", "DE", ""},   {"", "DT", ""}, {"", "LB", ""},
                        {"", "CB", ""}, {"", "S", ""}};
  std::vector<PlayerBlock> pool;
  for (int n = 1; n <= 24; ++n) {
    const Kind& k = kinds[(n - 1) % 12];
    PlayerBlock b = test::MakeAgent("Pick" + std::to_string(n) + ",Agent", k.Off, k.Def, k.St, 21 + n % 9);
    b.Line1.RushAttempts = 10 * n;
    b.Line1.RushYards = 45 * n;
    b.Line1.Receptions = 2 * n;
    b.Line1.ReceivingYards = 25 * n;
    b.Line1.PassAttempts = k.Off[0] == 'Q' ? 300 + n : 0;
    b.Line1.Completions = k.Off[0] == 'Q' ? 180 + n : 0;
    b.Line1.PassingYards = k.Off[0] == 'Q' ? 2000 + 10 * n : 0;
    b.Extra.RunBlock = n % 8 + 1;
    b.Extra.PassBlock = n % 7 + 1;
    b.Extra.TotalDefense = n % 9 + 1;
    pool.push_back(b);
  }
  return pool;
}

// A league of four teams of 40 players, the pool, and a plan of three rounds in which team p
// holds pick p, every general manager a computer, "Round-By-Round" and "After Draft".
struct DraftLeague {
  test::LeagueFixture League{{.Teams = kTeams, .PlayersPerTeam = 40, .LeagueFolderName = "DraftRoom"}};

  DraftLeague() {
    auto w = Opened();
    test::WritePool(*w, DraftPool());
    DraftLogRecord& log = w->league.DraftLogState;
    log.DraftRounds = kRounds;
    log.DraftMode = 2;
    log.OrderStyle = 2;
    log.PauseMode = 3;
    for (int r = 1; r <= kRounds; ++r)
      for (int p = 1; p <= kTeams; ++p) SetPickTeam(*w, r, p, p);
    for (int t = 1; t <= kTeams; ++t) log.GeneralManagerKinds[t] = 1;
    SaveDraftLog(*w);
  }
  // The league opened as the program opens it (which puts back an unfinished update).
  std::unique_ptr<World> Opened() const {
    auto w = League.MakeWorld();
    LoadSetup(*w);
    LoadLeague(*w);
    LoadDraftLog(*w);
    return w;
  }
};

// Opens the draft window on the league as the main window's "Draft Players" does.
void OpenDraftWindow(World& w, DraftForm& form) {
  w.windows.DraftPickTeam = 0;
  w.windows.DraftFormReady = 0;
  w.windows.SelectedPlayer = 0;
  form.Form_Load();
  form.Form_Activate();
}

// Runs the draft to its end (or as far as a kill lets it) under seed 5.
void RunDraft(const DraftLeague& league) {
  auto w = league.Opened();
  w->program.RandomGenerator.Seed(5);
  DraftForm form(*w);
  OpenDraftWindow(*w, form);
  form.ContinueCommand_Click();
}

// The picks made so far, "round-pick text" with the text trimmed.
std::vector<std::string> MadePicks(World& w) {
  LoadDraftLog(w);
  std::vector<std::string> made;
  for (int r = 1; r <= kRounds; ++r)
    for (int p = 1; p <= kTeams; ++p)
      if (PickMade(w, r, p)) made.push_back(std::to_string(r) + "-" + std::to_string(p) + " " + Trim(PickText(w, r, p)));
  return made;
}

// Every agent taken in the pool is on exactly one roster (that of the team his pick names),
// every available agent on none, and the log's made picks are the taken agents. Returns the
// number of agents taken.
int CheckConsistent(World& w) {
  std::map<std::string, std::vector<int>> rostered;  // agent name -> the teams that hold him
  for (int t = 1; t <= kTeams; ++t) {
    const RosterImage roster = RosterImage::Load(w, t);
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      PlayerRecord p{};
      roster.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Player), p);
      if (p.PlayerTeam == t && p.FullName.Get().starts_with("Pick")) rostered[p.FullName.Get()].push_back(t);
    }
  }
  int taken = 0;
  const long agents = CountFreeAgents(w);
  EXPECT_EQ(agents, 24);
  for (long n = 1; n <= agents; ++n) {
    const PlayerBlock b = ReadAgentBlock(w, n);
    const std::string name = b.Player.FullName.Get();
    const auto it = rostered.find(name);
    const std::size_t teams = it == rostered.end() ? 0 : it->second.size();
    if (b.Player.PlayerTeam == 0) {
      ++taken;
      EXPECT_EQ(teams, 1u) << name << " taken from the pool";
    } else {
      EXPECT_EQ(b.Player.PlayerTeam, kAvailableAgent) << name;
      EXPECT_EQ(teams, 0u) << name << " still in the pool";
    }
  }
  const std::vector<std::string> made = MadePicks(w);
  EXPECT_EQ(static_cast<int>(made.size()), taken);
  // Each made pick names a rostered agent of its own team.
  for (int r = 1; r <= kRounds; ++r)
    for (int p = 1; p <= kTeams; ++p) {
      if (!PickMade(w, r, p)) continue;
      const std::string text = Trim(PickText(w, r, p));
      EXPECT_TRUE(text.starts_with(Trim(w.league.CityNames[p]) + ": ")) << text;
    }
  return taken;
}

TEST(DraftPickLoop, ASeededDraftIsPinnedAndMovesEachPickFromThePoolToOneRoster) {
  const DraftLeague league;
  RunDraft(league);
  auto w = league.Opened();
  EXPECT_EQ(CheckConsistent(*w), kPicks);
  const std::vector<std::string> made = MadePicks(*w);
  ASSERT_EQ(made.size(), static_cast<std::size_t>(kPicks));
  // Pinned: the draft of seed 5 (changing a draw, a weight or the order of the scoring moves it).
  const std::vector<std::string> pinned{
      "1-1 Harbor City: Pick14 RB KR", "1-2 Pine Falls: Pick15 WR PR", "1-3 Red Mesa: Pick24 S",
      "1-4 Stone Ridge: Pick2 RB KR",  "2-1 Harbor City: Pick22 LB",   "2-2 Pine Falls: Pick3 WR PR",
      "2-3 Red Mesa: Pick10 LB",       "2-4 Stone Ridge: Pick12 S",    "3-1 Harbor City: Pick19 T",
      "3-2 Pine Falls: Pick21 DT",     "3-3 Red Mesa: Pick11 CB",      "3-4 Stone Ridge: Pick20 DE"};
  EXPECT_EQ(made, pinned);
  // The same seed gives the same draft.
  const DraftLeague again;
  RunDraft(again);
  auto w2 = again.Opened();
  EXPECT_EQ(MadePicks(*w2), made);
}

// "After Each Pick" makes one pick a click and shows the next team on the clock; a human
// general manager stops the loop with "Draft Player" enabled.
TEST(DraftPickLoop, PausesAndAHumanTeam) {
  const DraftLeague league;
  auto w = league.Opened();
  w->league.DraftLogState.GeneralManagerKinds[3] = 0;
  SaveDraftLog(*w);
  DraftForm form(*w);
  OpenDraftWindow(*w, form);
  form.PauseOption_Click(1);
  form.ContinueCommand_Click();
  EXPECT_EQ(MadePicks(*w).size(), 1u);
  EXPECT_EQ(w->windows.DraftPickTeam, 2);
  EXPECT_EQ(form.PickLabel.Caption, "Round:1");
  form.ContinueCommand_Click();
  EXPECT_EQ(MadePicks(*w).size(), 2u);
  form.ContinueCommand_Click();  // team 3's person is on the clock
  EXPECT_EQ(MadePicks(*w).size(), 2u);
  EXPECT_EQ(w->windows.DraftPickTeam, 3);
  EXPECT_TRUE(form.DraftCommand.Enabled);
  // The person picks the first listed agent; the loop goes on at once and pauses after one.
  // The window lists the quarterbacks by rating: the heading and the pool's two, Pick13 first.
  ASSERT_EQ(form.Grid.Rows(), 3);
  form.Grid_MouseDown(1, false);
  const long chosen = w->windows.SelectedPlayer;
  ASSERT_EQ(chosen, 13);
  form.DraftCommand_Click();
  EXPECT_EQ(ReadAgentBlock(*w, chosen).Player.PlayerTeam, 0);
  const std::vector<std::string> made = MadePicks(*w);
  ASSERT_EQ(made.size(), 4u);
  EXPECT_TRUE(made[2].starts_with("1-3 " + Trim(w->league.CityNames[3]) + ": ")) << made[2];
  EXPECT_EQ(CheckConsistent(*w), 4);
}

// "CSV" hands the listed grid whole (every cell, the heading row too, and each column's width
// in whole twips) to the CSV export dialog, then opens it.
TEST(DraftWindowCsv, HandsTheGridToTheCsvDialog) {
  const DraftLeague league;
  auto w = league.Opened();
  int opened = 0;
  CsvExportGrid handed;
  w->services.Windows.Register(FormId::FbCsv, [&](World& world) {
    ++opened;
    handed = world.windows.CsvGrid;
  });
  DraftForm form(*w);
  OpenDraftWindow(*w, form);
  ASSERT_EQ(form.Grid.Rows(), 3);  // the heading and the pool's two quarterbacks
  const long last = form.Grid.Cols() - 1;
  form.Grid.ColWidth(last) = 1234.6;  // a width between twips goes to the nearest
  form.CsvCommand_Click();
  ASSERT_EQ(opened, 1);
  ASSERT_EQ(handed.Grid.Rows(), form.Grid.Rows());
  ASSERT_EQ(handed.Grid.Cols(), form.Grid.Cols());
  ASSERT_EQ(handed.ColumnTwips.size(), static_cast<std::size_t>(form.Grid.Cols()));
  EXPECT_EQ(handed.ColumnTwips.back(), 1235);
  for (long c = 0; c < form.Grid.Cols(); ++c) {
    EXPECT_EQ(handed.ColumnTwips[static_cast<std::size_t>(c)],
              std::lround(form.Grid.ColWidths.at(static_cast<std::size_t>(c)))) << c;
    for (long r = 0; r < form.Grid.Rows(); ++r) EXPECT_EQ(handed.Grid.Cell(r, c), form.Grid.TextMatrix(r, c)) << r << "," << c;
  }
  EXPECT_NE(handed.Grid.Cell(2, last), "");
}

// A double click on a listed agent, and "View Player", show him on the player card from the
// scratch slot 101 of the current side, copied from the pool with the card's format markers; the
// window's chosen agent comes back afterwards (and, for "View Player", the player index too).
TEST(DraftWindowCard, ShowsTheChosenAgentFromTheScratchSlot) {
  const DraftLeague league;
  auto w = league.Opened();
  DraftForm form(*w);
  OpenDraftWindow(*w, form);
  struct Shown {
    int Opened = 0, Slot = 0, Single = 0, ScaleMarker = 0, RatingsMarker = 0;
    std::string Name;
  } shown;
  w->services.Windows.Register(FormId::PLAYERFORM, [&shown](World& world) {
    ++shown.Opened;
    shown.Slot = world.scratch.PlayerIndex;
    shown.Single = world.windows.PlayerCardSinglePlayer;
    const Side& side = world.CurrentSide();
    shown.Name = side.Players[shown.Slot].FullName.Get();
    shown.ScaleMarker = side.PlayerRatings[shown.Slot].RatingsScaleMarker;
    shown.RatingsMarker = side.PlayerExtras[shown.Slot].RatingsMarker;
  });
  // Nothing chosen: the card stays shut.
  form.Grid_DblClick();
  EXPECT_EQ(shown.Opened, 0);
  ASSERT_FALSE(w->services.HeadlessPrompter.Shown().empty());
  EXPECT_EQ(w->services.HeadlessPrompter.Shown().back().Text, "You must highlight a free agent to view!");
  // The quarterbacks by rating: the heading, Pick13, Pick1.
  ASSERT_EQ(form.Grid.Rows(), 3);
  form.Grid_MouseDown(1, false);
  const int chosen = w->windows.SelectedPlayer;
  ASSERT_EQ(chosen, 13);
  const std::string name = ReadAgentBlock(*w, chosen).Player.FullName.Get();
  struct Case {
    const char* Command;
    int PlayerIndexAfter;
  };
  for (const Case& c : {Case{"double click", kDraftScratchSlot}, Case{"View Player", chosen}}) {
    SCOPED_TRACE(c.Command);
    shown = Shown{};
    form.DraftReturnFromCard = "N";
    if (std::string(c.Command) == "double click") form.Grid_DblClick();
    else form.Command4_Click();
    EXPECT_EQ(shown.Opened, 1);
    EXPECT_EQ(shown.Slot, kDraftScratchSlot);
    EXPECT_EQ(shown.Name, name);
    EXPECT_EQ(shown.Single, 1);
    EXPECT_EQ(shown.ScaleMarker, 22);
    EXPECT_EQ(shown.RatingsMarker, 32033);
    EXPECT_EQ(w->windows.PlayerCardSinglePlayer, 0);
    EXPECT_EQ(w->windows.SelectedPlayer, chosen);
    EXPECT_EQ(w->scratch.PlayerIndex, c.PlayerIndexAfter);
    EXPECT_EQ(form.DraftReturnFromCard, "Y");
  }
}

// Killed at moments spread over the whole draft, the league opened again is consistent, and
// the draft then runs to its end with every pick made once.
TEST(DraftPickLoop, AKillBetweenOrInsidePicksLeavesTheLeagueConsistent) {
  static int points = 0;
  {
    const DraftLeague counting;
    SetCrashPointHook(+[](const char*) { ++points; });
    RunDraft(counting);
    SetCrashPointHook(nullptr);
  }
  ASSERT_GT(points, kPicks);
  int midDraft = 0;  // kills that left the draft part made
  for (int k : {1, points / 7, 2 * points / 7, 3 * points / 7, 4 * points / 7, 5 * points / 7, 6 * points / 7,
                points - 1}) {
    SCOPED_TRACE("killed at point " + std::to_string(k) + " of " + std::to_string(points));
    const DraftLeague league;
    ASSERT_EQ(test::RunKilledAt({.Number = k}, [&] { RunDraft(league); }), test::ChildEnd::Killed);
    {
      auto w = league.Opened();
      const int taken = CheckConsistent(*w);
      if (taken > 0 && taken < kPicks) ++midDraft;
    }
    RunDraft(league);
    auto w = league.Opened();
    EXPECT_EQ(CheckConsistent(*w), kPicks);
  }
  EXPECT_GE(midDraft, 4);
}

}  // namespace
}  // namespace tf
