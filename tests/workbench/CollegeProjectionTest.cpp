#include "workbench/CollegeProjection.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/loading/LoadLeague.h"
#include "support/Paths.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/SeasonFolderFixture.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {
namespace {

using test::AdminLeague;

TEST(CollegeRenaming, GroupCodes) {
  struct Case {
    const char* Off;
    const char* Def;
    const char* St;
    int Pass, Rush, Rec, Kicks, Punts;
    const char* Group;
  };
  const Case cases[] = {
      {"QB-RB", "", "", 100, 130, 0, 0, 0, "RB"}, {"QB-RB", "", "", 100, 120, 0, 0, 0, "QB"},
      {"QB-WR", "", "", 10, 0, 13, 0, 0, "WR"},   {"QB-WR", "", "", 10, 0, 12, 0, 0, "QB"},
      {"RB-WR", "", "", 0, 9, 10, 0, 0, "WR"},    {"RB-WR", "", "", 0, 10, 10, 0, 0, "RB"},
      {"C-G", "DT", "", 0, 0, 0, 0, 0, "G"},      {"C-T", "", "", 0, 0, 0, 0, 0, "T"},
      {"G-T", "", "", 0, 0, 0, 0, 0, "G"},        {"C-G-T", "", "", 0, 0, 0, 0, 0, "C"},
      {"", "DL", "", 0, 0, 0, 0, 0, "DT"},        {"", "LB", "K", 0, 0, 0, 0, 0, "ILB"},
      {"", "DB", "", 0, 0, 0, 0, 0, "CB"},        {"", "DE-LB", "", 0, 0, 0, 0, 0, "DE-LB"},
      {"", "", "K-P", 0, 0, 0, 3, 4, "P"},        {"", "", "K-P", 0, 0, 0, 4, 4, "K"},
      {"", "", "RET", 0, 0, 0, 0, 0, "RET"},      {"", "", "", 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    PlayerRecord p{};
    p.OffPosition = c.Off;
    p.DefPosition = c.Def;
    p.StPosition = c.St;
    StatLine s{};
    s.PassAttempts = c.Pass;
    s.RushAttempts = c.Rush;
    s.Receptions = c.Rec;
    s.ExtraPointsAttempted = c.Kicks;
    s.Punts = c.Punts;
    EXPECT_EQ(CollegeGroupCode(p, s), c.Group) << c.Off << "/" << c.Def << "/" << c.St;
  }
}

// A team's players numbered by falling measure within their group: those whose measure + 5
// reaches the group's start share the first numbers in slot order.
TEST(CollegeRenaming, NumbersByGroupAndMeasure) {
  auto side = std::make_unique<Side>();
  side->SideTeamNumber = 1;
  side->SideTeamHeader.Abbreviation = "WIS";
  struct Slot {
    int Number;
    const char* Off;
    const char* Def;
    int Pass, RunBlock, PassBlock;
    const char* Name;
  };
  const Slot slots[] = {
      {1, "QB", "", 250, 0, 0, "WIS-QB-3"},     {3, "QB", "", 350, 0, 0, "WIS-QB-1"},
      {7, "QB", "", 400, 0, 0, "WIS-QB-2"},     {9, "QB", "", 10, 0, 0, "WIS-QB-4"},
      {10, "G", "", 0, 5, 4, "WIS-G-2"},        {11, "G", "", 0, 9, 9, "WIS-G-1"},
      {13, "", "DE-LB", 0, 0, 0, "WIS-DE-LB-1"}, {14, "XX", "", 0, 0, 0, "Kept,Name"},
  };
  for (const Slot& s : slots) {
    side->Players[s.Number].PlayerTeam = 1;
    side->Players[s.Number].FullName = "Kept,Name";
    side->Players[s.Number].OffPosition = s.Off;
    side->Players[s.Number].DefPosition = s.Def;
    side->StatLines[1][s.Number].PassAttempts = s.Pass;
    side->PlayerExtras[s.Number].RunBlock = s.RunBlock;
    side->PlayerExtras[s.Number].PassBlock = s.PassBlock;
  }
  side->Players[20].PlayerTeam = 2;  // a player of another team
  side->Players[20].FullName = "Kept,Name";
  side->Players[20].OffPosition = "QB";
  RenameCollegeTeam(*side);
  for (const Slot& s : slots) {
    EXPECT_EQ(side->Players[s.Number].FullName.Get(), s.Name) << s.Number;
    EXPECT_EQ(side->Players[s.Number].ShortName.Get(), s.Number == 14 ? "" : Left(s.Name, 10)) << s.Number;
  }
  EXPECT_EQ(side->Players[20].FullName.Get(), "Kept,Name");
  EXPECT_EQ(CollegeProjectionWeight(1), 0.52);
  EXPECT_EQ(CollegeProjectionWeight(2), 0.33);
  EXPECT_EQ(CollegeProjectionWeight(3), 0.15);
  EXPECT_EQ(CollegeProjectionWeight(4), 0.0);
}

// Three college seasons and the projection as season folders of one fixture team (the same
// players in each), the active league another league.
class CollegeSeasons : public ::testing::Test {
 protected:
  CollegeSeasons() : league_(1), folders_(*league_) {
    seasons_ = folders_.Path(WorkbenchFolder::Seasons);
    for (int year = 2017; year <= 2019; ++year)
      test::PutSeasonFolder(Folder(year), {.Teams = 1, .PlayersPerTeam = 12, .Seed = 3, .SeasonYear = year,
                                           .TeamKind = kCollegeTeam});
    test::PutSeasonFolder(Folder(2020),
                          {.Teams = 1, .PlayersPerTeam = 12, .Seed = 3, .SeasonYear = 2019, .TeamKind = kCollegeTeam});
    CreateFolderTree(folders_.Path(WorkbenchFolder::WorkFiles));
  }
  std::string Folder(int year) const {
    return seasons_ + (year == 2020 ? CollegeProjectionFolderName(2020) : CollegeSeasonFolderName(year)) + "/";
  }
  // Changes team 1 of a season folder.
  void Change(int year, const std::function<void(Side&)>& change) {
    VisitLeagueFolder(*league_, Folder(year), [&] {
      league_.LoadIntoSideOne(1);
      change(league_->sides[1]);
      SaveTeam(*league_);
    });
  }
  // Team 1 of a season folder as it loads.
  std::unique_ptr<Side> Read(int year) {
    auto side = std::make_unique<Side>();
    VisitLeagueFolder(*league_, Folder(year), [&] {
      league_.LoadIntoSideOne(1);
      *side = league_->sides[1];
    });
    return side;
  }

  AdminLeague league_;
  WorkbenchFolders folders_;
  std::string seasons_;
};

// Each player of the projection the weighted average of his name's three seasons, rounded at
// every step: a player of the last season only has his figures divided back by 0.52; games
// five times weighted, at least 8; durability from the games; a new name keeps his season.
TEST_F(CollegeSeasons, ProjectionAveragesTheThreeSeasons) {
  struct Season {
    int Year, Rush, RunBlock, Games;
  };
  for (const Season& s : {Season{2017, 100, 9, 12}, Season{2018, 200, 5, 6}, Season{2019, 300, 3, 3}}) {
    Change(s.Year, [&](Side& side) {
      if (s.Year != 2019) side.Players[1].FullName = "Other,Name";
      side.StatLines[1][1].RushTouchdowns = 7;
      side.StatLines[1][2].RushAttempts = s.Rush;
      side.PlayerExtras[2].RunBlock = s.RunBlock;
      for (int slot : {3, 4, 5}) side.StatLines[1][slot].Games = slot == 3 ? 12 : slot == 4 ? 9 : 3;
    });
  }
  Change(2020, [](Side& side) {
    side.Players[6].FullName = "New,Guy";
    side.StatLines[1][6].RushAttempts = 77;
  });
  league_.Prompter.Expect(MsgYes);
  const CollegeToolOutcome out = CollegeProjection(*league_, folders_);
  ASSERT_TRUE(out.Done) << out.Message;
  EXPECT_EQ(out.Message, "DONE!");
  EXPECT_EQ(league_->program.LeagueFolder, league_.Fixture().LeagueFolder());
  const std::unique_ptr<Side> p = Read(2020);
  EXPECT_EQ(p->StatLines[1][1].RushTouchdowns, 8);  // 0.52 x 7 = 3.64 -> 4; 4 / 0.52 = 7.7 -> 8
  EXPECT_EQ(p->StatLines[1][2].RushAttempts, 237);  // 15, then 81, then 237
  EXPECT_EQ(p->PlayerExtras[2].RunBlock, 5);        // 1, then 3, then 5 (not 4.56's whole part)
  EXPECT_EQ(p->PlayerExtras[2].RatingsMarker, 32033);
  struct Games {
    int Slot, Games, Durability;
  };
  // Durability over a college season of 11 games (16 - 5): 120 / 11 -> 10, 90 / 11 + 0.5 -> 8.
  for (const Games& g : {Games{3, 12, 10}, Games{4, 9, 8}, Games{5, 8, -1}}) {
    EXPECT_EQ(static_cast<int>(p->StatLines[1][g.Slot].Games), g.Games) << g.Slot;
    if (g.Durability > 0) {
      EXPECT_EQ(static_cast<int>(p->PlayerRatings[g.Slot].Durability), g.Durability) << g.Slot;
    }
  }
  EXPECT_EQ(p->StatLines[1][6].RushAttempts, 77);
  EXPECT_EQ(FileLengthOrZero(folders_.Path(WorkbenchFolder::WorkFiles) + kCollegeAgentsFileName), 36u * 6 * 100);
  EXPECT_EQ(FileLengthOrZero(folders_.Path(WorkbenchFolder::WorkFiles) + kZeroRecordFileName), 102u);
}

// The renaming runs only in the projection folder; there it stamps the projection's season and
// gives the same place the same name in all four seasons. A missing season changes nothing.
TEST_F(CollegeSeasons, RenamingInTheProjectionFolder) {
  league_.Prompter.Expect(MsgYes);
  CollegeToolOutcome out = RenameCollegeSeasons(*league_, folders_);
  EXPECT_FALSE(out.Done);
  EXPECT_EQ(out.Message, "Needs Correcting: PlayerDir$ Should be: " + Folder(2020));
  EXPECT_EQ(out.Icon, MsgIcon::Critical);

  league_->program.LeagueFolder = Folder(2020);
  LoadLeague(*league_);
  const std::string abbreviation = league_->sides[1].SideTeamHeader.Abbreviation.Get();
  league_.Prompter.Expect(MsgYes);
  out = RenameCollegeSeasons(*league_, folders_);
  ASSERT_TRUE(out.Done) << out.Message;
  EXPECT_EQ(out.Message, "Done Renaming!");
  EXPECT_EQ(league_->program.LeagueFolder, Folder(2020));
  for (int year = 2017; year <= 2020; ++year) {
    const std::unique_ptr<Side> side = Read(year);
    EXPECT_EQ(side->Players[1].FullName.Get(), abbreviation + "-QB-1") << year;
    if (year == 2020) {
      EXPECT_EQ(side->SideTeamHeader.SeasonYear, 2020);
      EXPECT_EQ(side->StatLines[1][1].SeasonYearCode, 170);
    }
  }
  std::filesystem::remove_all(Folder(2018));
  league_.Prompter.Expect(MsgYes);
  out = RenameCollegeSeasons(*league_, folders_);
  EXPECT_FALSE(out.Done);
  EXPECT_EQ(out.Message, seasons_ + CollegeSeasonFolderName(2018) + ": the season folder is missing");
}

}  // namespace
}  // namespace tf
