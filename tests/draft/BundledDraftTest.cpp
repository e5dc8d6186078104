// A draft as a person who builds a league runs it: a new draft league made from the bundled
// league (its 32 teams, emptied, and every one of its players in the pool), a random order of
// seven rounds in "Loop" style, every general manager a computer, "Round-By-Round" run to the
// end under one seed. The first two rounds are pinned; every team ends with seven players and
// the pool with those players taken. The person then sets the order's rounds to the most the
// plan holds and lets the computers fill the rosters, makes the schedule with the schedule
// window's computer scheduler, and the season is autoplayed; its results are pinned.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/DraftLog.h"
#include "data/PlayerFiles.h"
#include "draft/DraftOrder.h"
#include "draft/DraftWindow.h"
#include "draft/GeneralManagers.h"
#include "draft/NewDraftLeague.h"
#include "fixtures/GameDriver.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/TempFolder.h"
#include "leaguebuild/BundledLeague.h"
#include "season/ScheduleMenu.h"
#include "season/ScheduledGames.h"
#include "season/SeasonAutoplay.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kBundledRounds = 7;
// The plan's most rounds: the order the person sets to fill the rosters.
constexpr int kFullRounds = kDraftRounds;
constexpr int kBundledTeams = 32;

class BundledDraft : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = std::make_unique<test::TempFolder>();
    BundledLeagueInputs in;
    in.SourceDataFolder = TF_BUNDLED_LEAGUE_DATA;
    in.WorkFolder = folder_->Sub("work");
    in.OutputFolder = folder_->Sub("out");
    built_ = std::make_unique<BundledLeagueResult>(BuildBundledLeague(in));
  }
  static void TearDownTestSuite() {
    built_.reset();
    folder_.reset();
  }
  static std::unique_ptr<test::TempFolder> folder_;
  static std::unique_ptr<BundledLeagueResult> built_;
};

std::unique_ptr<test::TempFolder> BundledDraft::folder_;
std::unique_ptr<BundledLeagueResult> BundledDraft::built_;

// The made picks of rounds `from`..`to`, one "round-pick text" each.
std::vector<std::string> Picks(World& w, int from, int to) {
  std::vector<std::string> made;
  for (int r = from; r <= to; ++r)
    for (int p = 1; p <= kDraftTeams; ++p)
      if (PickMade(w, r, p)) made.push_back(std::to_string(r) + "-" + std::to_string(p) + " " + Trim(PickText(w, r, p)));
  return made;
}

// The draft league of one run: its program and data tree, the world, the kept draft window.
struct DraftRoom {
  std::unique_ptr<test::LeagueFixture> Home;
  std::unique_ptr<World> W;
  std::unique_ptr<DraftForm> Draft;
};

// Every team holds `rounds` drafted players and the pool has exactly those taken.
void ExpectRostersOf(World& w, int rounds) {
  LoadDraftLog(w);
  int teams = 0;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (Trim(w.league.CityNames[t]).empty()) continue;
    ++teams;
    const RosterImage roster = RosterImage::Load(w, t);
    int drafted = 0;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      PlayerRecord p{};
      roster.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Player), p);
      if (p.PlayerTeam == t) ++drafted;
    }
    EXPECT_EQ(drafted, rounds) << t;
  }
  EXPECT_EQ(teams, kBundledTeams);
  long taken = 0;
  for (long n = 1; n <= CountFreeAgents(w); ++n)
    if (ReadAgentBlock(w, n).Player.PlayerTeam == 0) ++taken;
  EXPECT_EQ(taken, kBundledTeams * rounds);
  EXPECT_EQ(Picks(w, 1, rounds).size(), static_cast<std::size_t>(kBundledTeams * rounds));
}

// The new draft league and its seven seeded rounds, drafted through the windows.
DraftRoom RunSeededDraft(const std::string& bundledLeague) {
  DraftRoom room;
  // A program and data tree of their own, with the bundled league in its seasons folder.
  room.Home = std::make_unique<test::LeagueFixture>(test::LeagueOptions{.Teams = 1, .PlayersPerTeam = 0});
  room.W = room.Home->MakeWorld();
  World* w = room.W.get();
  const std::string seasons = SeasonsFolder(*w);
  const std::string source = seasons + "Fiction/";
  EXPECT_TRUE(CreateFolderTree(source));
  for (const std::string& name : ListFolder(bundledLeague))
    if (FileExists(WithTrailingSep(bundledLeague) + name))
      ReplaceFile(source + name, ReadWholeFile(WithTrailingSep(bundledLeague) + name));

  // The new draft league: the bundled teams, emptied, and all their players in the pool.
  NewDraftLeagueForm create(*w);
  create.Form_Load();
  create.Form_Activate();
  create.LeagueFolderLabel.Caption = "Draft Room";
  create.TeamOption_Click(1);
  create.PlayerOptions_Click(1);
  for (ListControl* list : {&create.TeamFolderList, &create.PlayerFolderList})
    for (std::size_t i = 0; i < list->Items.size(); ++i)
      if (list->Items[i] == "Fiction") list->ListIndex = static_cast<int>(i);
  create.CreateCommand_Click();
  EXPECT_EQ(w->program.LeagueFolder, seasons + "Draft Room/");
  EXPECT_EQ(CountFreeAgents(*w), kBundledTeams * 53);

  w->program.RandomGenerator.Seed(53);
  ScriptedPrompter& prompt = w->services.HeadlessPrompter;
  // The order: seven rounds, "Loop", a random order.
  DraftOrderForm order(*w);
  order.Form_Load();
  order.Form_Activate();
  order.RoundsList_Click(kBundledRounds - 1);
  order.DraftStyle_Click(1);
  prompt.Expect(MsgYes);
  order.SetRandomDraftOrder_Click();
  order.Command1_Click();
  // Every general manager a computer.
  GeneralManagersForm managers(*w);
  managers.Form_Load();
  managers.Form_Activate();
  managers.AllComputerGeneralManagers_Click();
  managers.Command1_Click();
  // The draft window, as the main window's "Draft Players" opens it.
  LoadDraftLog(*w);
  w->windows.DraftPickTeam = 0;
  w->windows.DraftFormReady = 0;
  w->windows.SelectedPlayer = 0;
  room.Draft = std::make_unique<DraftForm>(*w);
  DraftForm& draft = *room.Draft;
  draft.Form_Load();
  draft.Form_Activate();
  draft.DraftOption_Click(2);
  draft.PauseOption_Click(3);
  draft.ContinueCommand_Click();
  EXPECT_EQ(prompt.Shown().back().Text, "Round-By-Round Draft Is Complete!");
  // Every team holds its seven picks; the pool has them taken.
  ExpectRostersOf(*w, kBundledRounds);
  return room;
}

// The person reopens the order, sets the plan's most rounds (the random order already runs
// through them) and goes on with the draft in the kept window until the computers are done.
void FillRosters(DraftRoom& room) {
  World& w = *room.W;
  DraftOrderForm order(w);
  order.Form_Load();
  order.Form_Activate();
  order.RoundsList_Click(kFullRounds - 1);
  order.Command1_Click();
  LoadDraftLog(w);
  w.windows.DraftPickTeam = 0;
  w.windows.SelectedPlayer = 0;
  room.Draft->Form_Activate();
  room.Draft->ContinueCommand_Click();
  EXPECT_EQ(w.services.HeadlessPrompter.Shown().back().Text, "Round-By-Round Draft Is Complete!");
  ExpectRostersOf(w, kFullRounds);
}

// The schedule window's computer scheduler with its own boxes, saved; then the season played
// headless through the Scheduled Games window's queue.
SeasonRunResult ScheduleAndAutoplay(World& w) {
  w.scratch.CurrentWeek = 1;  // as the main window's "Schedule" opens the window
  EXPECT_TRUE(ScheduleOpeningCheck(w));
  ScheduleMenuForm schedule(w);
  schedule.Form_Activate();
  schedule.GENERATECommand_Click();
  EXPECT_EQ(w.services.HeadlessPrompter.Shown().back().Text, "Schedule complete");
  schedule.SAVESKED_Click();
  test::OpenForInstantGames(w);
  ScheduledGamesForm games(w);
  games.LaunchAutoplay();
  return AutoplayQueuedSeason(games, w);
}

TEST_F(BundledDraft, ASeededSevenRoundDraftIsTheSameDraftEveryTime) {
  DraftRoom room = RunSeededDraft(built_->LeagueFolder);
  const std::vector<std::string> first = Picks(*room.W, 1, 2);
  // Pinned: rounds 1 and 2 of seed 53 (the random order, then the computers' choices; the
  // second round mirrors the first in "Loop" style). A changed draw, weight or step moves it.
  const std::vector<std::string> pinned{
      "1-1 Washington: David QB",
      "1-2 Birmingham: Pitts QB",
      "1-3 Vancouver: Bradshaw QB",
      "1-4 Jacksonville: Frye QB",
      "1-5 Baton Rouge: Lambert QB",
      "1-6 Houston: Cortes QB",
      "1-7 Tucson: Nava QB",
      "1-8 Grand Rapids: Bowers QB",
      "1-9 Regina: Nolan QB",
      "1-10 St. Louis: Reyna QB",
      "1-11 Nashville: Cain QB",
      "1-12 Rochester: Orozco QB",
      "1-13 San Jose: Robles QB",
      "1-14 Edmonton: Bruce QB",
      "1-15 Ottawa: Arnold QB",
      "1-16 Memphis: Benson QB",
      "1-17 Louisville: Harris QB",
      "1-18 Albuquerque: McClure QB",
      "1-19 Seattle: Russo QB",
      "1-20 Sacramento: O'Connell QB",
      "1-21 Tulsa: Stone QB",
      "1-22 Des Moines: Liu QB",
      "1-23 Cincinnati: Wright QB",
      "1-24 Providence: Holt QB",
      "1-25 Tampa: Valdez QB",
      "1-26 Montreal: Booth QB",
      "1-27 Charleston: Hardin QB",
      "1-28 Saskatoon: Sims QB",
      "1-29 Kansas City: Woods QB",
      "1-30 San Diego: Cameron S",
      "1-31 Norfolk: Fletcher DB",
      "1-32 Indianapolis: Walker OLB",
      "2-1 Indianapolis: Villegas DB",
      "2-2 Norfolk: Warren DT",
      "2-3 San Diego: Mendoza DE",
      "2-4 Kansas City: Fischer C-G",
      "2-5 Saskatoon: Grimes DB",
      "2-6 Charleston: Koch G",
      "2-7 Montreal: Grimes ILB",
      "2-8 Tampa: Walter CB",
      "2-9 Providence: Pace CB",
      "2-10 Cincinnati: Nielsen C-T",
      "2-11 Des Moines: Jaramillo C",
      "2-12 Tulsa: Bravo CB",
      "2-13 Sacramento: Wood DE",
      "2-14 Seattle: Fletcher DT",
      "2-15 Albuquerque: Wise DB",
      "2-16 Louisville: Lane C-G",
      "2-17 Memphis: Lawrence DT",
      "2-18 Ottawa: Villa C-T",
      "2-19 Edmonton: Roth DB",
      "2-20 San Jose: Kirby CB RET",
      "2-21 Rochester: Jones T",
      "2-22 Nashville: Harris G",
      "2-23 St. Louis: Pacheco RB",
      "2-24 Regina: Finley OLB",
      "2-25 Grand Rapids: Pennington",
      "2-26 Tucson: Jimenez S",
      "2-27 Houston: Wilcox C-G",
      "2-28 Baton Rouge: Mitchell G",
      "2-29 Jacksonville: Nava DB",
      "2-30 Vancouver: Ramsey DT",
      "2-31 Birmingham: Murphy T",
      "2-32 Washington: Vang DT"};
  EXPECT_EQ(first, pinned);

  // The rosters filled by the draft, a schedule made and the season autoplayed on it. Pinned:
  // the games, their points and the digest of every result and record (the draft's later
  // rounds, the scheduler's draws and every game's draws move them).
  FillRosters(room);
  World& w = *room.W;
  const SeasonRunResult season = ScheduleAndAutoplay(w);
  // Sixteen games a team over 32 teams, every one played.
  EXPECT_EQ(season.GamesQueued, 256);
  EXPECT_EQ(season.GamesPlayed, 256);
  EXPECT_EQ(season.Points, 11256);
  EXPECT_EQ(ScheduleResultsDigest(w), 12591033712585003735u);
}

}  // namespace
}  // namespace tf
