// The player database: the league-wide player table its openers load (team players slot by
// slot, free agents with their team text and blocking floor, the one-time re-save), the report
// builder's filters, columns and default sort, the layouts' computed cells, the remembered
// settings, the heading sort, the report text and the player card of a double-clicked row.

#include "history/DatabaseForm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/Rules.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/PointerLog.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "history/DatabaseLayouts.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

constexpr int kTeams = 4;
constexpr int kPlayers = 12;

// A league of four teams of twelve (slot 1 a quarterback, 2 a running back, 3..5 receivers,
// 6 a tight end, 7..11 linemen, 12 a defensive lineman) whose replayed lines the tests write,
// and a pool of three free agents.
class DatabaseWorld {
 public:
  DatabaseWorld() : league_({.Teams = kTeams, .PlayersPerTeam = kPlayers, .Seed = 9}) {
    w_ = league_.MakeWorld();
    w_->services.Prompt = &Prompter;
    LoadSetup(*w_);
    LoadLeague(*w_);
    LoadRules(*w_);
    for (int year = 1900; year <= 2100; ++year) w_->era.SeasonGames[1][year] = 16;
    // Team 1: a passer, a runner and a kicker with replayed lines.
    Change(1, [](Side& side) {
      StatLine& qb = side.StatLines[2][1];
      qb.Games = 16;
      qb.PassAttempts = 20;
      qb.Completions = 10;
      qb.PassingYards = 150;
      qb.PassingTouchdowns = 1;
      qb.InterceptionsThrown = 1;
      StatLine& rb = side.StatLines[2][2];
      rb.Games = 16;
      rb.RushAttempts = 110;
      rb.RushYards = 440;
      side.Players[2].FullName = "Runner,Ray";
      StatLine& kicker = side.StatLines[2][12];
      kicker.FieldGoalsAttempted = 3;
      kicker.FieldGoalsMade = 2;
      kicker.FieldGoalsAttempted50Plus = 3;
      kicker.FieldGoalsMade50Plus = 2;
      kicker.Punts = 40;
      kicker.PuntYardage = 1800;
      kicker.PuntReturnYardsAllowed = 200;
      kicker.PuntTouchbacks = 5;
      side.PlayerExtras[12].TotalDefense = 12;
      side.PlayerExtras[12].PassRush = 12;
    });
    // Team 2 played 10 games, team 3 four: the replayed qualifiers compare with these.
    for (int team : {2, 3}) {
      Change(team, [team](Side& side) {
        side.SideTeamHeader.Wins = team == 2 ? 6 : 2;
        side.SideTeamHeader.Losses = team == 2 ? 4 : 2;
        StatLine& rb = side.StatLines[2][2];
        rb.Games = 4;
        rb.RushAttempts = 40;
        rb.RushYards = 200;
      });
    }
    // The pool: a guard whose ratings are below the floor, a runner of team ABC, a signed one.
    PlayerBlock guard{};
    guard.Player.FullName = "Free,Guard";
    guard.Player.OffPosition = "G";
    guard.Player.PlayerTeam = 255;
    guard.Extra.OriginalTeam = "FA";
    guard.Extra.RunBlock = 1;
    guard.Extra.PassBlock = 2;
    PlayerBlock runner = guard;
    runner.Player.FullName = "Free,Runner";
    runner.Player.OffPosition = "RB";
    runner.Extra.OriginalTeam = "ABC";
    runner.Line2.RushAttempts = 5;
    runner.Line2.RushYards = 30;
    PlayerBlock taken = guard;
    taken.Player.FullName = "Signed,Already";
    taken.Player.PlayerTeam = 0;
    WriteAgentBlock(*w_, 1, guard);
    WriteAgentBlock(*w_, 2, runner);
    WriteAgentBlock(*w_, 3, taken);
    LoadLeague(*w_);
    // The one-time re-save done: the teams' files stay as the tests wrote them.
    w_->league.LeagueRules.DatabaseResaveMarker = 99;
    SaveRules(*w_);
  }

  void Change(int team, const std::function<void(Side&)>& change) {
    World& w = *w_;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = team;
    w.sides[1].SideTeamNumber = team;
    LoadTeam(w);
    change(w.sides[1]);
    SaveTeam(w);
  }

  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }

  ScriptedPrompter Prompter;
  DatabaseTables Tables;

 private:
  test::LeagueFixture league_;
  std::unique_ptr<World> w_;
};

// The database window opened as the main window's button opens it.
class DatabaseWindow : public ::testing::Test {
 protected:
  DatabaseWindow() {
    w->windows.DatabaseLoaded = 0;
    LoadDataForDatabaseReports(*w, w.Tables);
    form = std::make_unique<DatabaseForm>(*w, w.Tables);
    form->Form_Load();
    form->Form_Activate();
  }
  int Report(const std::string& name) {
    const auto& items = form->ReportList.Items;
    const int index = static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
    form->ReportList_Click(index);
    return index;
  }
  int Entry(const ListControl& list, const std::string& text) const {
    return static_cast<int>(std::find(list.Items.begin(), list.Items.end(), text) - list.Items.begin());
  }
  // The trimmed names of the rows.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (long r = 1; r < form->Grid.Rows(); ++r) out.push_back(Trim(form->Grid.TextMatrix(r, 1)));
    return out;
  }
  // The row of a player, from column 1 on.
  std::vector<std::string> RowOf(const std::string& name) const {
    for (long r = 1; r < form->Grid.Rows(); ++r) {
      if (Trim(form->Grid.TextMatrix(r, 1)) != name) continue;
      std::vector<std::string> row;
      for (long c = 1; c < form->Grid.Cols(); ++c) row.push_back(form->Grid.TextMatrix(r, c));
      return row;
    }
    return {};
  }
  std::vector<std::string> Headings() const {
    std::vector<std::string> out;
    for (long c = 0; c < form->Grid.Cols(); ++c) out.push_back(form->Grid.TextMatrix(0, c));
    return out;
  }

  DatabaseWorld w;
  std::unique_ptr<DatabaseForm> form;
};

TEST(DatabaseTable, TeamPlayersSlotBySlotThenFreeAgents) {
  DatabaseWorld w;
  w->league.LeagueRules.DatabaseResaveMarker = 0;
  const int storedRunBlock = ReadAgentBlock(*w, 1).Extra.RunBlock;
  ASSERT_LT(storedRunBlock, 3);
  w->windows.DatabaseStartCategory = 5;
  LoadDataForDatabaseReports(*w, w.Tables);
  ASSERT_EQ(w.Tables.LeaguePlayerCount(), kTeams * kPlayers + 2);
  EXPECT_EQ(w.Tables.Player(1).TeamSlot, 1);
  EXPECT_EQ(w.Tables.Player(kPlayers + 1).TeamSlot, 2);
  EXPECT_EQ(w.Tables.Player(2).Block.Player.FullName.Get(), "Runner,Ray");
  EXPECT_EQ(w.Tables.Player(1).TeamText, Trim(w->league.CompareTeams[1].Abbreviation.Get()));
  const DatabaseEntry& guard = w.Tables.Player(kTeams * kPlayers + 1);
  EXPECT_EQ(guard.TeamSlot, 999);
  EXPECT_EQ(guard.TeamText, " * ");
  EXPECT_EQ(guard.Block.Extra.RunBlock, 3);
  EXPECT_EQ(guard.Block.Extra.PassBlock, 3);
  EXPECT_EQ(ReadAgentBlock(*w, 1).Extra.RunBlock, storedRunBlock);  // the pool keeps its figures
  EXPECT_EQ(w.Tables.Player(kTeams * kPlayers + 2).TeamText, "ABC*");
  EXPECT_EQ(w->program.BBsetup.DatabaseChoices[17], 5);
  EXPECT_EQ(w->league.LeagueRules.DatabaseResaveMarker, 99);
  EXPECT_EQ(w->windows.DatabaseLoaded, 1);
  EXPECT_EQ(w->windows.DatabaseStartCategory, 0);
  // Loaded: the next opening reuses the table.
  w.Tables.Players.pop_back();
  LoadDataForDatabaseReports(*w, w.Tables);
  EXPECT_EQ(w.Tables.LeaguePlayerCount(), kTeams * kPlayers + 1);
}

// The main window shows the hourglass while the table is read, and also when it is already
// loaded.
TEST(DatabaseTable, ReadUnderTheMainWindowsHourglass) {
  DatabaseWorld w;
  for (const char* load : {"first", "again"}) {
    SCOPED_TRACE(load);
    test::PointerLog log(*w, {{"main", &w->program.MainWindowHourglass}});
    LoadDataForDatabaseReports(*w, w.Tables);
    EXPECT_EQ(log.Events, std::vector<std::string>({"main hourglass", "main normal"}));
  }
}

// With no line remembered (a new setup record), the "Statistics" box names the line the rows
// show, the real-life line the team loads leave in force, instead of standing empty; a
// remembered line is chosen as it was.
TEST(DatabaseStatistics, WithNoLineRememberedTheBoxNamesTheLineShown) {
  struct Case {
    int Remembered;
    int InForce;
    int Entry;  // of the "Statistics" box: 0 "Real", 1 "Replay"
    int Shown;  // StatLineMode afterwards
  } cases[] = {{0, 1, 0, 1}, {0, 2, 0, 1}, {0, 3, 0, 1}, {1, 2, 0, 1}, {2, 1, 1, 2}};
  for (const Case c : cases) {
    DatabaseWorld w;
    w->program.BBsetup.DatabaseChoices[15] = static_cast<std::uint8_t>(c.Remembered);
    w->scratch.StatLineMode = c.InForce;
    w->windows.DatabaseLoaded = 0;
    LoadDataForDatabaseReports(*w, w.Tables);
    DatabaseForm form(*w, w.Tables);
    form.Form_Load();
    form.Form_Activate();
    EXPECT_EQ(form.Zlist.ListIndex, c.Entry) << c.Remembered << c.InForce;
    EXPECT_EQ(w->scratch.StatLineMode, c.Shown) << c.Remembered << c.InForce;
  }
}

// Opened again on "Replay" after another window left the real-life line in force (the main
// window's reload does): the rows follow the line the box shows, at the opening and at Refresh.
TEST_F(DatabaseWindow, OpenedAgainTheRowsFollowTheLineShown) {
  Report("Rushing");
  const std::string real = form->RecordsFoundLabel.Caption;
  form->Zlist_Click(1);
  ASSERT_EQ(form->RecordsFoundLabel.Caption, "3 Records Found");
  ASSERT_NE(real, "3 Records Found");
  form->Command1_Click();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    w->scratch.StatLineMode = 1;
    w->windows.DatabaseLoaded = 0;
    LoadDataForDatabaseReports(*w, w.Tables);
    form->Form_Activate();
    EXPECT_EQ(form->Zlist.ListIndex, 1);
    EXPECT_EQ(w->scratch.StatLineMode, 2);
    EXPECT_EQ(form->RecordsFoundLabel.Caption, "3 Records Found");
    EXPECT_EQ(Names().front(), "Runner,Ray");
    form->RefreshCommand_Click();
    EXPECT_EQ(form->RecordsFoundLabel.Caption, "3 Records Found");
    form->Command1_Click();
  }
}

TEST_F(DatabaseWindow, OpensOnAllTeamsWithTheListsFilled) {
  EXPECT_EQ(form->Caption, "Kavrel! RA Zivareda Database");
  EXPECT_EQ(form->TeamList.Items.size(), static_cast<std::size_t>(kTeams + 20));
  EXPECT_EQ(form->TeamList.ListIndex, 0);
  EXPECT_EQ(form->TeamList.Items.back(), "Free Agents Only");
  EXPECT_EQ(form->TeamList.Items[kTeams + 1].substr(0, 4), "Div:");
  EXPECT_EQ(form->ReportList.Items.size(), 23u);
  EXPECT_EQ(form->PositionList.Items.size(), 29u);
  Report("Passing");
  EXPECT_EQ(form->MinList.Items[1], "Qualifiers");
  EXPECT_EQ(form->MinList.Items[2], "50 Attempts");
  EXPECT_EQ(form->MinList.Items.back(), "500 Attempts");
  Report("Scoring");
  EXPECT_EQ(form->MinList.Items[1], "10 Points");
  Report("Skill Ratings");
  EXPECT_EQ(form->MinList.Items, std::vector<std::string>{"No Minimum"});
  EXPECT_EQ(form->PositionList.Text, "Skill Players");
}

TEST_F(DatabaseWindow, RushingRowsFiltersAndSort) {
  form->Zlist_Click(1);
  Report("Rushing");
  EXPECT_EQ(Headings(), (std::vector<std::string>{"", "Rushing", "", "   Att", "  Yds", "  Avg", "Long", "  TD", ""}));
  // The three backs with replayed rushes, by yards.
  ASSERT_EQ(Names().size(), 3u);
  EXPECT_EQ(Names().front(), "Runner,Ray");
  form->PositionList_Click(Entry(form->PositionList, "RB"));
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_EQ(RowOf("Runner,Ray"), (std::vector<std::string>{"Runner,Ray          ", RowOf("Runner,Ray")[1], "110", "440", "4.0", "0", "0", "2"}));
  EXPECT_EQ(form->RecordsFoundLabel.Caption, "3 Records Found");
  // Free agents only when asked, or through the "Free Agents Only" entry.
  form->Check_Click(form->FreeAgentCheck, true);
  EXPECT_EQ(Names().back(), "Free,Runner");
  form->Check_Click(form->FreeAgentCheck, false);
  form->TeamList_Click(static_cast<int>(form->TeamList.Items.size()) - 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Free,Runner"}));
  EXPECT_EQ(form->Grid.TextMatrix(1, 2), "ABC*");
  // One team; the name's beginning.
  const auto teamOne = std::find(form->TeamListTeams.begin(), form->TeamListTeams.end(), 1) - form->TeamListTeams.begin();
  form->TeamList_Click(static_cast<int>(teamOne) + 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Runner,Ray"}));
  form->TeamList_Click(0);
  form->SearchText_Change("run");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Runner,Ray"}));
  form->SearchText_Change("");
  // Qualifiers on the replayed line: 6.25 x the games his team has played: 110 against none
  // and 40 against 4 games (25) pass, 40 against 10 games (62.5) fails.
  form->MinList_Click(Entry(form->MinList, "Qualifiers"));
  EXPECT_EQ(Names().size(), 2u);
  form->MinList_Click(Entry(form->MinList, "100 Attempts"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Runner,Ray"}));
  EXPECT_EQ(w->program.BBsetup.DatabaseMinimums[0], Entry(form->MinList, "100 Attempts"));
}

TEST_F(DatabaseWindow, LayoutsComputedCells) {
  form->Zlist_Click(1);
  form->PositionList_Click(0);
  Report("Passing");
  EXPECT_EQ(RowOf(Trim(w.Tables.Player(1).Block.Player.FullName.Get()))[2 + 11], "70.8");
  Report("Kicking");
  std::vector<std::string> kicker = RowOf(Trim(w.Tables.Player(12).Block.Player.FullName.Get()));
  ASSERT_FALSE(kicker.empty());
  EXPECT_EQ(kicker[2 + 13], "66.7");
  Report("Punting");
  kicker = RowOf(Trim(w.Tables.Player(12).Block.Player.FullName.Get()));
  EXPECT_EQ(kicker[2 + 3], "45.0");
  EXPECT_EQ(kicker[2 + 9], "37.5");
  Report("Defensive Rating");
  kicker = RowOf(Trim(w.Tables.Player(12).Block.Player.FullName.Get()));
  EXPECT_EQ(kicker[2 + 0], "10+");
  EXPECT_EQ(kicker[2 + 3], "12");
  // Marks and texts never written show as blanks, not as the bytes they hold.
  {
    for (long n : {2L, 12L}) {
      PlayerBlock& b = w.Tables.Player(n).Block;
      reinterpret_cast<char*>(&b.Player.PenaltyRating)[0] = '\0';
      reinterpret_cast<char*>(&b.Player.RushingStyle)[0] = '\0';
      std::fill_n(reinterpret_cast<char*>(&b.Extra.Contract), sizeof b.Extra.Contract, '\0');
    }
    const std::string kickerName = Trim(w.Tables.Player(12).Block.Player.FullName.Get());
    struct Case {
      const char* Report;
      const char* Player;
      std::size_t Column;  // after the name and team columns
      const char* Cell;
    };
    for (const Case& c : {Case{"Defensive Rating", kickerName.c_str(), 4, "    "},
                          Case{"Roster Info", kickerName.c_str(), 14, "    "},
                          Case{"Skill Ratings", "Runner,Ray", 2, "    "}, Case{"Skill Ratings", "Runner,Ray", 14, "  "}}) {
      SCOPED_TRACE(std::string(c.Report) + " " + std::to_string(c.Column));
      Report(c.Report);
      const std::vector<std::string> row = RowOf(c.Player);
      ASSERT_GT(row.size(), 2 + c.Column);
      EXPECT_EQ(row[2 + c.Column], c.Cell);
    }
    form->PositionList_Click(0);
    form->Check_Click(form->ContractInfoCheck, true);
    Report("Defensive Rating");
    EXPECT_EQ(RowOf(kickerName)[2 + 6], "      ");
    form->Check_Click(form->ContractInfoCheck, false);
  }
  // The penalty and blocking statistics exist only for the replayed line.
  form->Zlist_Click(0);
  Report("Penalties");
  EXPECT_EQ(RowOf("Runner,Ray")[2 + 1], "");
  // A runner without games keys at -4.0 and has no workhorse value; no catches, no RAC.
  const DatabaseEntry& free = w.Tables.Player(kTeams * kPlayers + 2);
  const SkillFigures s = SkillFiguresOf(*w, free.Block.Line1, free.Block.Player, free.Block.Extra);
  EXPECT_EQ(s.Keyed, -4.0);
  EXPECT_EQ(s.Workhorse, 0.0);
  EXPECT_EQ(s.CatchRating, 0);
}

TEST_F(DatabaseWindow, HeadingClicksAlternateAndTheReportTextTakesTheTop) {
  form->Zlist_Click(1);
  form->Check_Click(form->FreeAgentCheck, true);
  Report("Rushing");
  ASSERT_EQ(Names().size(), 4u);
  form->HeaderGrid_Click(4);  // yards: ascending first
  EXPECT_EQ(Names().front(), "Free,Runner");
  form->HeaderGrid_Click(4);
  EXPECT_EQ(Names().front(), "Runner,Ray");
  form->HeaderGrid_Click(4);
  EXPECT_EQ(Names().front(), "Free,Runner");
  form->PrintDiskMax.ListIndex = 1;  // Top 10 of 4 rows
  form->PrintDiskCommand_Click();
  EXPECT_EQ(w->report.ReportKind, "DATABASE");
  EXPECT_EQ(w.Tables.DatabaseDisplayLock, 99);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(w->report.WorkFilePath);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "    Rushing" + std::string(18, ' ') + "Att  Yds  Avg Long   TD");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
  EXPECT_NE(text.find("\r\n   1 Free,Runner       ABC*"), std::string::npos) << text;
  // Activations after the report skip their set-up until an opener unlocks them.
  form->TeamList.ListIndex = 3;
  form->Form_Activate();
  EXPECT_EQ(form->TeamList.ListIndex, 3);
}

// A double click opens the row's player on the card: a team player from his team's slot, a free
// agent copied from the pool into the scratch slot 101 of side 1 (the first agent of the pool with
// his name, positions and former team, so a namesake opens the first of the two).
TEST_F(DatabaseWindow, ADoubleClickOpensThePlayersCard) {
  PlayerBlock namesake = ReadAgentBlock(*w, 2);
  namesake.Line2.RushAttempts = 9;
  WriteAgentBlock(*w, 4, namesake);
  w->windows.DatabaseLoaded = 0;
  LoadDataForDatabaseReports(*w, w.Tables);
  form->Form_Activate();
  struct Case {
    const char* Row;
    int Slot;
    const char* Name;
    int RushAttempts;  // of his replayed line on the card
  };
  const Case cases[] = {
      {"Runner,Ray", 2, "Runner,Ray", 110},
      {"Free,Runner", kFreeAgentSlot, "Free,Runner", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row);
    int opened = 0, slot = 0, single = 0, attempts = -1;
    std::string name;
    w->services.Windows.Register(FormId::PLAYERFORM, [&](World& world) {
      ++opened;
      slot = world.scratch.PlayerIndex;
      single = world.windows.PlayerCardSinglePlayer;
      name = world.sides[world.scratch.LoopSide].Players[slot].FullName.Get();
      attempts = world.sides[world.scratch.LoopSide].StatLines[2][slot].RushAttempts;
    });
    w.Tables.DatabaseDisplayLock = 0;
    form->Zlist_Click(1);
    form->Check_Click(form->FreeAgentCheck, true);
    Report("Rushing");
    long row = 0;
    for (long r = 1; r < form->Grid.Rows(); ++r)
      if (Trim(form->Grid.TextMatrix(r, 1)) == c.Row && row == 0) row = r;
    ASSERT_NE(row, 0);
    form->Grid_DblClick(row);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(slot, c.Slot);
    EXPECT_EQ(name, c.Name);
    EXPECT_EQ(attempts, c.RushAttempts);
    EXPECT_EQ(single, 1);
    EXPECT_EQ(w->windows.PlayerCardSinglePlayer, 0);
    EXPECT_EQ(w->windows.SelectedPlayer, c.Slot);
    EXPECT_EQ(w.Tables.DatabaseDisplayLock, 99);
  }
  // The namesake's own row opens the first of the two as well.
  long second = 0;
  for (long r = 1; r < form->Grid.Rows(); ++r)
    if (Trim(form->Grid.TextMatrix(r, 1)) == "Free,Runner" && Trim(form->Grid.TextMatrix(r, 3)) == "9") second = r;
  ASSERT_NE(second, 0);
  int attempts = -1;
  w->services.Windows.Register(FormId::PLAYERFORM,
                               [&](World& world) { attempts = world.sides[1].StatLines[2][kFreeAgentSlot].RushAttempts; });
  form->Grid_DblClick(second);
  EXPECT_EQ(attempts, 5);
}

TEST_F(DatabaseWindow, ComboSearchKeepsThePreviousRowsUntilRefresh) {
  form->Zlist_Click(1);
  Report("Rushing");
  form->Check_Click(form->ComboSearchCheck, true);
  Report("Passing");  // nothing changes until Refresh
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_EQ(Headings()[3], "   Att");
  form->RefreshCommand_Click();
  EXPECT_EQ(Names().size(), 4u);  // the three runners carried over, the passer added
  EXPECT_EQ(Headings()[4], "Comp");
}

}  // namespace
}  // namespace tf
