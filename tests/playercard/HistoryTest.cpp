// The history page: earlier seasons of a player of the same name in the encyclopedia in use,
// chosen by the page's lists, his own season from the statistics grids, and the totals.

#include <gtest/gtest.h>

#include "data/Encyclopedia.h"
#include "fixtures/PointerLog.h"
#include "playercard/CardWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf::test {
namespace {

constexpr const char* kEncyclopedia = "Classic";

// One player-season of the encyclopedia.
struct Season {
  int Year;
  int Team = 1;
  int Age = 0;
  const char* Name = nullptr;  // the card player's name when null
  int Games = 16;
  int ReplayGames = 0;
  int Attempts = 0, Yards = 0, Long = 0, Touchdowns = 0, NoGain = 0;
  const char* Abbreviation = "OLD";
  int RunBlock = 2, PassBlock = 1, Durability = 8, UsageClass = 101;
};

void WriteEncyclopedia(World& w, const std::string& name, const std::vector<Season>& seasons) {
  const std::string path = JoinPath(w.program.FootballDataFolder, name);
  CreateFolderTree(w.program.FootballDataFolder);
  RecordFile file(path, 100, RecordFile::Mode::ReadWrite);
  long k = 0;
  for (const Season& s : seasons) {
    ++k;
    PlayerRecord p{};
    p.PlayerTeam = s.Team;
    p.FullName.Set(s.Name ? s.Name : w.sides[1].Players[kRB].FullName.Get());
    p.Age = s.Age;
    StatLine real{};
    real.SeasonYearCode = static_cast<std::uint8_t>(s.Year - 1850);
    real.Games = s.Games;
    real.RushAttempts = s.Attempts;
    real.RushYards = s.Yards;
    real.RushLong = s.Long;
    real.RushTouchdowns = s.Touchdowns;
    real.NonPositiveRuns = s.NoGain;
    StatLine replay = real;
    replay.Games = s.ReplayGames;
    PlayerExtraRecord x{};
    x.LoadedTeam.Set(s.Abbreviation);
    x.RunBlock = s.RunBlock;
    x.PassBlock = s.PassBlock;
    PlayerRatingsRecord r{};
    r.Durability = s.Durability;
    r.UsageClass = s.UsageClass;
    file.Write(7 * k - 6, p);
    file.Write(7 * k - 5, real);
    file.Write(7 * k - 4, replay);
    file.Write(7 * k - 3, PassingSplitsRecord{});
    file.Write(7 * k - 2, RushReceiveSplitsRecord{});
    file.Write(7 * k - 1, x);
    file.Write(7 * k, r);
  }
}

class History : public ::testing::Test {
 protected:
  History() {
    World& w = *world;
    w.program.BBsetup.EncName[1].Set(kEncyclopedia);
    w.program.BBsetup.CurrentEncyclopedia = 1;
    Side& s = world.SideOf();
    PlayerRecord& p = s.Players[kRB];
    p.Age = 27;
    StatLine& l = s.StatLines[1][kRB];
    const int year = l.SeasonYearCode;
    l = StatLine{};
    l.SeasonYearCode = static_cast<std::uint8_t>(year);
    l.Games = 16;
    l.RushAttempts = 100;
    l.RushYards = 500;
    l.NonPositiveRuns = 10;
    l.Rushes10Plus = 5;
    l.RushLong = 30;
    l.RushTouchdowns = 2;
    season_ = year + 1850;
  }
  // The history page shown with its seasons' choice and line.
  void ShowHistory(int seasons, int line) {
    World& w = *world;
    w.program.BBsetup.HistorySeasonsChoice = static_cast<std::uint8_t>(seasons);
    world.Card->EncyclopediaZlist.ListIndex = line;
    world.Card->HistoryTab.Tab = 0;
    world.ShowPage(kRB, kPageHistory);
  }
  std::vector<std::string> Years() const {
    std::vector<std::string> years;
    const CardGrid& g = world.Card->HistoryGrid[0];
    for (long r = 1; r < g.Rows(); ++r) years.push_back(g.TextMatrix(r, 0) + g.TextMatrix(r, 1));
    return years;
  }
  CardWorld world;
  int season_ = 0;
};

TEST_F(History, EarlierSeasonsOfHisNameByTheListsChoices) {
  WriteEncyclopedia(*world, kEncyclopedia,
                    {{.Year = 2019, .Age = 24, .Attempts = 200, .Yards = 900, .Long = 45, .Touchdowns = 8, .NoGain = 20},
                     {.Year = 2020, .Age = 30, .Attempts = 50, .Yards = 150, .Long = 12},
                     {.Year = season_ + 2, .Age = 29, .Attempts = 80, .Yards = 400, .Long = 20},
                     {.Year = 2018, .Name = "Someone,Else", .Attempts = 90, .Yards = 300},
                     {.Year = season_, .Attempts = 300, .Yards = 1200},
                     {.Year = 1915, .Attempts = 70, .Yards = 250},
                     {.Year = 2017, .Games = 0, .Attempts = 1, .Yards = 1},
                     {.Year = 2016, .Team = 0, .Attempts = 5, .Yards = 20}});
  const std::string own = std::to_string(season_) + " " + Trim(world.SideOf().SideTeamHeader.Abbreviation.Get());
  // Every season of his name: the namesake born five years earlier and the later season too.
  ShowHistory(0, 0);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 3");
  EXPECT_EQ(Years(), (std::vector<std::string>{"2019 OLD", "2020 OLD", std::to_string(season_ + 2) + " OLD", own, "Tot"}));
  // Previous seasons of the player himself (born within a year of him).
  world.Card->HistorySeasons_Click(1);
  EXPECT_EQ(world->program.BBsetup.HistorySeasonsChoice, 1);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 1");
  EXPECT_EQ(Years(), (std::vector<std::string>{"2019 OLD", own, "Tot"}));
  const CardGrid& rushing = world.Card->HistoryGrid[0];
  EXPECT_EQ(RowText(rushing, 1), "2019 |OLD|200|900|4.5|90.0|0|0|0|0|45|8");
  EXPECT_EQ(RowText(rushing, 2), std::to_string(season_) + " |" + Trim(world.SideOf().SideTeamHeader.Abbreviation.Get()) +
                                     "|100|500|5.0|90.0|5||||30|2");
  // Totals: sums, the longest run, the average from the totals; no career gain percentage.
  EXPECT_EQ(RowText(rushing, 3), "|Tot|300|1400|4.7||5||||45|10");
  // The ratings by season.
  const CardGrid& ratings = world.Card->HistoryGrid[11];
  EXPECT_EQ(ratings.TextMatrix(1, 0), "2019 ");
  EXPECT_EQ(ratings.TextMatrix(1, 2), "2");
  EXPECT_EQ(ratings.TextMatrix(1, 3), "2");
  EXPECT_EQ(ratings.TextMatrix(1, 13), "+8");
  // Only the grids of the tab shown.
  EXPECT_TRUE(world.Card->HistoryGrid[0].Visible);
  EXPECT_TRUE(world.Card->HistoryGrid[1].Visible);
  EXPECT_FALSE(world.Card->HistoryGrid[2].Visible);
  world.Card->HistoryTab_Click(7);
  EXPECT_TRUE(world.Card->HistoryGrid[11].Visible);
  EXPECT_FALSE(world.Card->HistoryGrid[0].Visible);
}

// The history is read under the card's hourglass.
TEST_F(History, TheHistoryIsReadUnderTheHourglass) {
  WriteEncyclopedia(*world, kEncyclopedia, {{.Year = 2019, .Age = 24, .Attempts = 200, .Yards = 900}});
  world.ShowPage(kRB, kPageHistory);
  test::PointerLog log(*world, {{"card", &world.Card->Hourglass}});
  world.Card->HistoryTab_Click(7);
  EXPECT_EQ(log.Events, std::vector<std::string>({"card hourglass", "card normal"}));
}

TEST_F(History, ReplayHistoryTakesTheReplayedSeasons) {
  WriteEncyclopedia(*world, kEncyclopedia,
                    {{.Year = 2019, .Age = 24, .ReplayGames = 10, .Attempts = 200, .Yards = 900},
                     {.Year = 2020, .Age = 25, .ReplayGames = 0, .Attempts = 50, .Yards = 150}});
  ShowHistory(1, 1);
  world.Card->EncyclopediaZlist_Click(1);
  EXPECT_EQ(world->program.BBsetup.HistoryKindChoice, 1);
  EXPECT_EQ(world->scratch.StatLineMode, 2);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 1") << "2020 has no replayed games";
}

TEST_F(History, NoEncyclopediaFileListsTheCardsSeasonAlone) {
  World& w = *world;
  ShowHistory(0, 0);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 0");
  EXPECT_EQ(Years().size(), 2U);
  EXPECT_FALSE(FileExists(JoinPath(w.program.FootballDataFolder, kEncyclopedia))) << "the page creates no file";
  // A free agent's own row carries "FA".
  world.SideOf().Players[kRB].PlayerTeam = 0;
  ShowHistory(0, 0);
  EXPECT_EQ(world.Card->HistoryGrid[0].TextMatrix(1, 1), "FA");
}

TEST_F(History, TheNameIndexIsReadOnceUntilTheEncyclopediaChanges) {
  WriteEncyclopedia(*world, kEncyclopedia, {{.Year = 2019, .Age = 24, .Attempts = 200, .Yards = 900}});
  ShowHistory(0, 0);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 1");
  EXPECT_EQ(world->windows.HistoryIndexBuilt, 1);
  // A season added behind the card's back: the index read once knows nothing of it.
  WriteEncyclopedia(*world, kEncyclopedia,
                    {{.Year = 2019, .Age = 24, .Attempts = 200, .Yards = 900}, {.Year = 2018, .Age = 23, .Attempts = 1, .Yards = 1}});
  world.Card->HistoryTab_Click(0);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 1");
  // Choosing the encyclopedia again drops the index.
  world.Card->EncyclopediaList_Click(0);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 2");
}

// Seasons the encyclopedia's own writer appends, as adding a season does: the change it marks
// makes the card read the file again, and the seasons are listed.
TEST_F(History, SeasonsTheEncyclopediaAddedAreListedAfterItsChange) {
  WriteEncyclopedia(*world, kEncyclopedia, {{.Year = 2019, .Age = 24, .Attempts = 200, .Yards = 900}});
  ShowHistory(0, 0);
  ASSERT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 1");
  World& w = *world;
  PlayerSeasonBlock added{};
  added.Player.PlayerTeam = 1;
  added.Player.FullName.Set(w.sides[1].Players[kRB].FullName.Get());
  added.Player.Age = 25;
  added.Real.SeasonYearCode = static_cast<std::uint8_t>(2020 - 1850);
  added.Real.Games = 16;
  added.Real.RushAttempts = 40;
  added.Real.RushYards = 160;
  added.Replay = added.Real;
  added.Extra.LoadedTeam.Set("NEW");
  RunEncyclopediaUpdate(w, [&] { AppendPlayerSeasons(*CurrentEncyclopediaFiles(w), std::vector<PlayerSeasonBlock>{added}); });
  MarkEncyclopediaChanged(w);
  world.Card->HistoryTab_Click(0);
  EXPECT_EQ(world.Card->HistoryLabel.Caption, "Records Found: 2");
  EXPECT_EQ(Years(), (std::vector<std::string>{"2019 OLD", "2020 NEW", std::to_string(season_) + " " +
                                                   Trim(world.SideOf().SideTeamHeader.Abbreviation.Get()), "Tot"}));
}

}  // namespace
}  // namespace tf::test
