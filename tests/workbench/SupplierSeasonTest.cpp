#include "workbench/SupplierSeason.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/PlayerLoadHelpers.h"
#include "game/loading/SaveTeam.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::StoredSide;

// The supplier's 97 columns: those a tool reads placed where a supplier might put them (the
// team in column 2, the name in 3 and 4 as the correction file has them), the rest filler.
const std::vector<std::string>& SupplierHeaders() {
  static const std::vector<std::string> headers = [] {
    std::vector<std::string> h = {"PlayerId", "Team", "LastName", "FirstName", "Position", "Games",
                                  "GamesStarted", "Age", "Year", "Jersey", "Height", "Weight", "College",
                                  "DraftYear", "DraftRound", "DraftPick", "OffPlays", "DefPlays", "STPlays",
                                  "Penalties", "Rush_Att", "PositiveRuns", "Rush_Yd", "Rec_Rec", "Rec_Yd",
                                  "SoloTackles", "AssistedTackles", "Sacks", "Int", "K_Ret", "P_Ret", "FG_Att",
                                  "Xpt_Att", "Punts", "Pass_Att", "Pass_Comp", "PuntYds"};
    while (h.size() < kSupplierSeasonFields) h.push_back("Unused" + std::to_string(h.size() + 1));
    return h;
  }();
  return headers;
}

// One line of the file: the named columns' values, "0" elsewhere but in the filler columns.
std::string SupplierLine(const std::map<std::string, std::string>& values) {
  std::string line;
  for (const std::string& h : SupplierHeaders()) {
    if (!line.empty()) line += ',';
    const auto it = values.find(h);
    line += it != values.end() ? it->second : (h.rfind("Unused", 0) == 0 ? "x" : "0");
  }
  return line + "\r\n";
}
std::string HeaderLine() {
  std::string line;
  for (const std::string& h : SupplierHeaders()) line += (line.empty() ? "" : ",") + h;
  return line + "\r\n";
}

class SupplierSeasonImport : public ::testing::Test {
 protected:
  SupplierSeasonImport() : league_(3), folders_(*league_) {
    World& w = *league_;
    CreateFolderTree(folders_.Path(WorkbenchFolder::Supplier));
    WriteCityName(w, 3, "New York (N)");
    LoadLeague(w);
    // The reference season: the league as installed, with a linebacker listed as an outside
    // linebacker and his draft data, and a back listed as a runner-receiver.
    league_.LoadIntoSideOne(1);
    Side& side = w.sides[1];
    side.Players[1].FullName = "Stone,Alan";
    side.Players[1].DefPosition = "OLB";
    side.PlayerUsage[1].DraftYear = 2015;
    side.PlayerUsage[1].DraftRound = 3;
    side.PlayerUsage[1].DraftPick = 17;
    side.Players[2].FullName = "Hart,Cole";
    side.Players[2].OffPosition = "RB-WR";
    side.PlayerUsage[2].DraftYear = 0;
    side.PlayerUsage[2].DraftRound = 0;
    side.PlayerUsage[2].DraftPick = 0;
    SaveTeam(w);
    const std::string reference = folders_.Path(WorkbenchFolder::Seasons) + SupplierReferenceFolderName();
    CreateFolderTree(reference);
    std::filesystem::copy(w.program.LeagueFolder, reference, std::filesystem::copy_options::recursive);
    TeamMiscRecord misc = ReadTeamMiscRecord(w, 2);
    misc.RealWins = 9;
    WriteTeamMiscRecord(w, 2, misc);
    LoadLeague(w);
    AdminLeague::PutText(w.program.LeagueFolder, "AGENTS", std::string(1400, 'a'));
  }
  void PutFile(const std::string& rows) {
    AdminLeague::PutText(folders_.Path(WorkbenchFolder::Supplier), SupplierSeasonFileName(), HeaderLine() + rows);
  }
  std::string LeagueFiles() const {
    std::string all;
    for (const char* f : {"SKED", "AGENTS", "FB3.1", "FB3.2", "FB3.3", "TEAMS"})
      if (std::filesystem::exists(league_->program.LeagueFolder + f)) all += AdminLeague::Read(league_->program.LeagueFolder + f);
    return all;
  }
  AdminLeague league_;
  WorkbenchFolders folders_;
};

// Each line's player read back from the league's files, with the edge cases of the import.
TEST_F(SupplierSeasonImport, PlayersReadBack) {
  World& w = *league_;
  const std::string harbor = "Harbor City Gulls";
  const std::string pine = "Pine Falls Lumberjacks";
  PutFile(SupplierLine({{"Team", harbor}, {"LastName", "Moss Jr"}, {"FirstName", "Ray"}, {"Position", "FB"},
                        {"Games", "16"}, {"GamesStarted", "12"}, {"Age", "27"}, {"Year", "1999"}, {"Jersey", "33"},
                        {"Height", "74"}, {"Weight", "231"}, {"College", "\"Texas A&M, Main\""},
                        {"DraftYear", "2016"}, {"DraftRound", "2"}, {"DraftPick", "40"}, {"Rush_Att", "150.5"},
                        {"PositiveRuns", "120"}, {"Rush_Yd", "NULL"}, {"Rec_Rec", "12"}}) +
          SupplierLine({{"Team", harbor}, {"LastName", "SmithJr"}, {"FirstName", "Al"}, {"Position", "LS"}}) +
          SupplierLine({{"Team", harbor}, {"LastName", "Stone"}, {"FirstName", "Alan"}, {"Position", "LB"},
                        {"DraftYear", "1899"}, {"DraftRound", "0"}, {"DraftPick", "51"}, {"SoloTackles", "40"},
                        {"AssistedTackles", "22"}, {"STPlays", "300"}, {"DefPlays", "300"}, {"GamesStarted", "2"}}) +
          SupplierLine({{"Team", pine}, {"LastName", "Foot"}, {"FirstName", "Kip"}, {"Position", "K"},
                        {"FG_Att", "30"}, {"Punts", "4"}, {"DraftYear", "2101"}}) +
          SupplierLine({{"Team", pine}, {"LastName", "Boot"}, {"FirstName", "Pat"}, {"Position", "K"},
                        {"Xpt_Att", "30"}, {"K_Ret", "2"}}) +
          SupplierLine({{"Team", pine}, {"LastName", "Quick"}, {"FirstName", "Ed"}, {"Position", "WR"},
                        {"K_Ret", "20"}, {"P_Ret", "15"}, {"Rush_Att", "20"}}) +
          SupplierLine({{"Team", "New York Giants"}, {"LastName", "Slow"}, {"FirstName", "Ed"}, {"Position", "WR"},
                        {"Rush_Att", "19"}, {"P_Ret", "3"}}) +
          SupplierLine({{"Team", harbor}, {"LastName", "Hart"}, {"FirstName", "Cole"}, {"Position", "RB"},
                        {"Rush_Att", "10"}, {"Rec_Rec", "10"}}) +
          SupplierLine({{"Team", "Tot"}, {"LastName", "Moss Jr"}, {"FirstName", "Ray"}, {"Position", "S"},
                        {"Games", "17"}, {"STPlays", "250"}, {"DefPlays", "100"}, {"SoloTackles", "12"}}));
  const ImportOutcome out = ImportSupplierSeason(w, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "DONE!");

  struct Want {
    int Team, Slot;
    const char* Name;
    const char* Short;
    const char* Off;
    const char* Def;
    const char* St;
    int LongSnap, DraftYear, DraftRound, DraftPick, Coverage;
  };
  const Want wants[] = {
      {1, 1, "Moss Jr.,Ray", "Moss Jr.", "RB", "", "", 0, 2016, 2, 40, 0},
      {1, 2, "SmithJr,Al", "SmithJr", "C", "", "", 1, 0, 0, 0, 0},
      // The reference season's outside linebacker and draft data; 255 special-teams plays.
      {1, 3, "Stone,Alan", "Stone", "", "OLB", "", 0, 2015, 3, 17, 1},
      {1, 4, "Hart,Cole", "Hart", "RB-WR", "", "", 0, 0, 0, 0, 0},
            // No season of his name in the reference: his draft year stays.
      {2, 1, "Foot,Kip", "Foot", "", "", "K-P", 0, 2101, 0, 0, 0},
      {2, 2, "Boot,Pat", "Boot", "", "", "K", 0, 0, 0, 0, 0},
      {2, 3, "Quick,Ed", "Quick", "RB-WR", "", "RET", 0, 0, 0, 0, 0},
      {3, 1, "Slow,Ed", "Slow", "WR", "", "PR", 0, 0, 0, 0, 0},
  };
  for (const Want& want : wants) {
    const std::unique_ptr<Side> side = StoredSide(w, want.Team);
    const PlayerRecord& p = side->Players[want.Slot];
    const PlayerUsageRecord& u = side->PlayerUsage[want.Slot];
    const std::string who = want.Name;
    EXPECT_EQ(p.PlayerTeam, want.Team) << who;
    EXPECT_EQ(p.FullName.Get(), want.Name) << who;
    EXPECT_EQ(p.ShortName.Get(), want.Short) << who;
    EXPECT_EQ(p.OffPosition.Get(), want.Off) << who;
    EXPECT_EQ(p.DefPosition.Get(), want.Def) << who;
    EXPECT_EQ(p.StPosition.Get(), want.St) << who;
    EXPECT_EQ(p.CanLongSnap, want.LongSnap) << who;
    EXPECT_EQ(u.DraftYear, want.DraftYear) << who;
    EXPECT_EQ(u.DraftRound, want.DraftRound) << who;
    EXPECT_EQ(u.DraftPick, want.DraftPick) << who;
    EXPECT_EQ(u.SpecialTeamsLevel, want.Coverage) << who;
    EXPECT_EQ(u.BioMarker, 123) << who;
    EXPECT_EQ(u.NewCountersMarker, 199) << who;
    EXPECT_EQ(side->PlayerExtras[want.Slot].RatingsMarker, 32033) << who;
    EXPECT_EQ(side->StatLines[1][want.Slot].SeasonYearCode, 172) << who;
  }
  // The first player's figures: rounding, "NULL", the runs without gain, height and college.
  const std::unique_ptr<Side> one = StoredSide(w, 1);
  EXPECT_EQ(one->StatLines[1][1].RushAttempts, 150);  // 150.5 rounds to the even 150
  EXPECT_EQ(one->StatLines[1][1].NonPositiveRuns, 30);
  EXPECT_EQ(one->StatLines[1][1].RushYards, 0);
  EXPECT_EQ(one->StatLines[1][1].Games, 16);
  EXPECT_EQ(one->Players[1].RealGamesStarted, 12);
  EXPECT_EQ(one->Players[1].Age, 27);
  EXPECT_EQ(one->Players[1].UniformNumber, 33);
  EXPECT_EQ(one->PlayerUsage[1].HeightFeet, 6);
  EXPECT_EQ(one->PlayerUsage[1].HeightInches, 2);
  EXPECT_EQ(one->PlayerUsage[1].Weight, 231);
  EXPECT_EQ(one->PlayerUsage[1].College.Get(), "Texas A&M, Main");
  EXPECT_EQ(one->StatLines[1][3].Tackles, 62);
  EXPECT_EQ(one->PlayerRatings[3].RealSpecialTeamsPlays, 255);
  // The old players left their slots; the league has no schedule and one free agent.
  EXPECT_EQ(one->Players[5].PlayerTeam, 0);
  EXPECT_EQ(ReadTeamRecord(w, 2).SeasonYear, kSupplierImportYear);
  EXPECT_EQ(ReadTeamMiscRecord(w, 2).RealWins, 0);
  EXPECT_EQ(std::filesystem::file_size(w.program.LeagueFolder + "SKED"), 0u);
  ASSERT_EQ(CountFreeAgents(w), 1);
  const PlayerBlock agent = ReadAgentBlock(w, 1);
  EXPECT_EQ(agent.Player.PlayerTeam, 255);
  EXPECT_EQ(agent.Player.FullName.Get(), "Moss Jr.,Ray");
  EXPECT_EQ(agent.Player.DefPosition.Get(), "S");
  EXPECT_EQ(agent.Line1.Games, 17);
  EXPECT_EQ(agent.Extra.OriginalTeam.Get(), "");
}

// A bad line refuses the file with its line, and nothing of the league changes.
TEST_F(SupplierSeasonImport, BadLinesRefusedWithTheirLine) {
  World& w = *league_;
  const std::string good = SupplierLine({{"Team", "Harbor City Gulls"}, {"LastName", "A"}, {"Position", "QB"}});
  std::string short96 = good;
  short96.erase(short96.rfind(','), short96.size() - short96.rfind(',') - 2);
  const std::string file = SupplierSeasonFileName();
  std::string hundredAndOne;
  for (int i = 0; i < 101; ++i) hundredAndOne += good;
  struct Case {
    std::string Rows;
    std::string Message;
  };
  const Case cases[] = {
      {good + short96, file + " line 3: 96 fields, 97 expected"},
      {good + SupplierLine({{"Team", "Harbor City Gulls"}, {"Position", "QB"}, {"Games", "ten"}}),
       file + " line 3: field 6 is not a number"},
      {good + SupplierLine({{"Team", "Harbor City Gulls"}, {"Position", "QB"}, {"Sacks", "256"}}),
       file + " line 3: field 28 is out of its field's range"},
      {good + SupplierLine({{"Team", "Harbor City Gulls"}, {"Position", "QB"}, {"Rush_Att", "40000"}}),
       file + " line 3: field 21 is out of its field's range"},
      {good + SupplierLine({{"Team", "Harbor City Gulls"}, {"Position", "QB"}, {"Height", "120"}}),
       file + " line 3: field 11 is not a height from 0 to 119 inches"},
      {good + SupplierLine({{"Team", "Harbor City Gulls"}, {"Position", "NT"}}), file + " line 3: Missing Position:NT"},
      {good + SupplierLine({{"Team", "Gotham Knights"}, {"LastName", "Nobody"}, {"Position", "QB"}}),
       file + " line 3: Missing team: 2 Nobody Gotham Knights"},
      {hundredAndOne, file + " line 102: more than 100 players of Harbor City"},
  };
  const std::string before = LeagueFiles();
  for (const Case& c : cases) {
    PutFile(c.Rows);
    const ImportOutcome out = ImportSupplierSeason(w, folders_);
    EXPECT_FALSE(out.Imported);
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(LeagueFiles(), before);
  }
  PutFile(good);
  std::filesystem::remove_all(folders_.Path(WorkbenchFolder::Seasons) + SupplierReferenceFolderName());
  EXPECT_EQ(ImportSupplierSeason(w, folders_).Message, "FB2022: the reference season is not installed");
  std::filesystem::remove(folders_.Path(WorkbenchFolder::Supplier) + file);
  EXPECT_EQ(ImportSupplierSeason(w, folders_).Message, file + ": the file is missing");
  EXPECT_EQ(LeagueFiles(), before);
}

// The correction and weekly files over team 1 of a fixture league, its players renamed.
class SupplierFinish : public ::testing::Test {
 protected:
  SupplierFinish() : league_(2), folders_(*league_) {
    CreateFolderTree(folders_.Path(WorkbenchFolder::Supplier));
    league_.LoadIntoSideOne(1);
    Side& side = league_->sides[1];
    const char* names[] = {"Moss,Raymond", "Hill,Ramon", "Cole,Tim", "Cole,Timothy", "Dee,A.J.", "Bench,Ben"};
    for (int s = 1; s <= 6; ++s) {
      side.Players[s].FullName = names[s - 1];
      side.Players[s].OffPosition = "WR";
      side.Players[s].DefPosition = "";
      side.PlayerExtras[s].RatingsMarker = 32033;  // no ratings figured again at each load
      side.StatLines[1][s].Games = 10;
    }
    side.StatLines[1][6] = StatLine{};
    SaveTeam(*league_);
  }
  // A correction line: team, last and first name in columns 2 to 4 as the file has them.
  static std::string Line(const std::string& last, const std::string& first, const std::string& games,
                          const std::string& offPlays, const std::string& penalties = "0") {
    return SupplierLine({{"Team", "Harbor City Gulls"}, {"LastName", last}, {"FirstName", first}, {"Games", games},
                         {"OffPlays", offPlays}, {"Penalties", penalties}, {"College", "State"},
                         {"Position", "NOT READ"}, {"Age", "NOT READ"}});
  }
  AdminLeague league_;
  WorkbenchFolders folders_;
};

// Each correction line's player and his durability and its modifier read back; the league's
// last name is a prefix of the line's, the first names agree in three letters.
TEST_F(SupplierFinish, CorrectionFindsPlayersAndRatesDurability) {
  World& w = *league_;
  ASSERT_EQ(loading::RealSeasonGames(w, w.program.EditionYear - 1), 17);
  AdminLeague::PutText(folders_.Path(WorkbenchFolder::Supplier), SupplierCorrectionFileName(w),
                       HeaderLine() + Line("Moss Jr.", "Ray", "17", "1036") +  // a suffix after the league's last name
                           Line("Hill", "Ramsey", "3", "182") +   // first names agreeing in three letters
                           Line("Hill", "Rax", "3", "182") +      // a third letter differing: missing
                           Line("Cole", "Tim", "2", "121") +      // both Coles match: the higher slot
                           Line("Nobody", "Here", "1", "0") + Line("Dee", "A.J.", "3", "116", "1"));
  std::vector<std::string> asked;
  const ImportOutcome out = CorrectSupplierSeason(w, folders_, [&asked](const std::string& q) {
    asked.push_back(q);
    return true;
  });
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(asked, (std::vector<std::string>{"Missing Hill,Rax Harbor City", "Missing Nobody,Here Harbor City"}));
  struct Want {
    int Slot, Games, Durability, Modifier;
    const char* College;
  };
  const std::unique_ptr<Side> side = StoredSide(w, 1);
  const Want wants[] = {
      {1, 17, 10, 101, "State"},  // 17 of 17 games; (1036 + 1) / 17 = 61 plays a game
      {2, 3, 2, 101, "State"},    // Int(30 / 17 + 0.5) = 2; (182 + 1) / 3 = 61 plays a game
      {3, 10, -1, -1, nullptr},   // the lower of the two Coles keeps his figures
      {4, 2, 1, 100, "State"},    // 1.18 rounds to 1; 61 plays a game over 2 games stays 100
      {5, 3, 2, 99, "State"},     // (116 + 1) / 3 = 39 plays a game
  };
  for (const Want& want : wants) {
    EXPECT_EQ(side->StatLines[1][want.Slot].Games, want.Games) << want.Slot;
    if (want.College == nullptr) continue;
    EXPECT_EQ(side->PlayerRatings[want.Slot].Durability, want.Durability) << want.Slot;
    EXPECT_EQ(side->PlayerRatings[want.Slot].UsageClass, want.Modifier) << want.Slot;
    EXPECT_EQ(side->PlayerUsage[want.Slot].College.Get(), want.College) << want.Slot;
  }
  // One penalty in 117 plays: "-"; the names, ages and positions are not read.
  EXPECT_EQ(side->Players[5].PenaltyRating.Get(), "-");
  EXPECT_EQ(side->Players[1].FullName.Get(), "Moss,Raymond");

  // Answering No at a missing player stops there: the lines before it are kept.
  AdminLeague::PutText(folders_.Path(WorkbenchFolder::Supplier), SupplierCorrectionFileName(w),
                       HeaderLine() + Line("Moss", "Ray", "0", "0") + Line("Nobody", "Here", "1", "0") +
                           Line("Hill", "Ramon", "5", "0"));
  CorrectSupplierSeason(w, folders_, [](const std::string&) { return false; });
  const std::unique_ptr<Side> after = StoredSide(w, 1);
  EXPECT_EQ(after->StatLines[1][1].Games, 0);
  EXPECT_EQ(after->PlayerRatings[1].Durability, 1);
  EXPECT_EQ(after->StatLines[1][2].Games, 3);
  // "NULL" is no number in the correction file.
  AdminLeague::PutText(folders_.Path(WorkbenchFolder::Supplier), SupplierCorrectionFileName(w),
                       HeaderLine() + Line("Moss", "Ray", "NULL", "0"));
  EXPECT_EQ(CorrectSupplierSeason(w, folders_, {}).Message,
            SupplierCorrectionFileName(w) + " line 2: field 6 is not a number");
}

// The weekly file: game-day lists and the starting-quarterback chart.
TEST_F(SupplierFinish, WeeklyGameDaysAndStarters) {
  World& w = *league_;
  const auto week = [](int wk, const std::string& name, const std::string& team, const std::string& starter) {
    return "1," + std::to_string(wk) + ",x," + name + ",x," + team + ",x,x,x," + starter + "\r\n";
  };
  AdminLeague::PutText(folders_.Path(WorkbenchFolder::Supplier), SupplierWeeklyFileName(),
                       "Id,Week,Game,Player,Pos,Team,a,b,c,Started\r\n" +
                           week(1, "Raymond Moss", "Harbor City Gulls", "0") +
                           week(5, "Raymond Moss", "Harbor City Gulls", "1") +
                           week(2, "A.J Dee", "Harbor City Gulls", "0") +  // the initials' final period left off
                           week(3, "Raymond Moss", "Pine Falls Lumberjacks", "1") +  // another team's game
                           week(4, "Ramon Hill", "Harbor City Gulls", "1") + week(5, "Ramon Hill", "Harbor City Gulls", "1"));
  const ImportOutcome out = ImportSupplierWeekly(w, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "DONE");
  const std::unique_ptr<Side> side = StoredSide(w, 1);
  const auto days = [&side](int slot) {
    std::string d;
    for (int g = 1; g <= 20; ++g) d += side->PlayerRatings[slot].GameDayList[g] == 0 ? '.' : 'x';
    return d;
  };
  // Games after the 17th stay active, as do all of a player without real-life games.
  EXPECT_EQ(days(1), ".xxx.xxxxxxxxxxxx...");
  EXPECT_EQ(days(2), "xxx..xxxxxxxxxxxx...");
  EXPECT_EQ(days(5), "x.xxxxxxxxxxxxxxx...");
  EXPECT_EQ(days(6), "....................");
  const GamePlanRecord plan = ReadGamePlan(w, 1);
  std::string chart;
  for (int g = 1; g <= 20; ++g) chart += std::to_string(plan.StartingQbChart[g]) + " ";
  // A later slot overwrites an earlier one's start in the same week.
  EXPECT_EQ(chart, "0 0 0 2 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");
  EXPECT_EQ(ReadGamePlan(w, 2).StartingQbChart[3], 0);
}

}  // namespace
}  // namespace tf
