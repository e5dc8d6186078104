#include "workbench/ProProjection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/loading/LoadLeague.h"
#include "support/Paths.h"
#include "support/Random.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWorld.h"
#include "workbench/DeveloperTools.h"
#include "workbench/SeasonFolderFixture.h"
#include "workbench/SeasonFolderVisit.h"

namespace tf {
namespace {

using test::AdminLeague;

// One entry of a roster text: its eleven lines.
std::string RosterTextEntry(const std::string& uniform, const std::string& names, const std::string& position,
                  const std::string& age = "25", const std::string& height = "6' 2\"", const std::string& weight = "200",
                  const std::string& college = "State") {
  return uniform + "\r\n" + names + "\r\n" + position + "\r\n" + "-\r\n" + age + "\r\n" + height + "\r\n" + weight +
         "\r\n" + college + "\r\n\r\n\r\n\r\n";
}

std::string RosterTextEntries(int count, const std::string& position = "QB") {
  std::string text;
  for (int i = 1; i <= count; ++i) text += RosterTextEntry(std::to_string(i), "Last" + std::to_string(i) + ", First", position);
  return text;
}

TEST(ProProjectionRoster, PositionTable) {
  const std::map<std::string, std::string> cases = {
      {"LS", "C"},     {"OLC", "C"},     {"OG", "G"},      {"OT", "T"},       {"OC/OG", "C-G"}, {"OG/OC", "C-G"},
      {"OT/OC", "C-T"}, {"OG/OT", "G-T"}, {"OT/OG", "OL"},  {"OLG", "G"},      {"OT/DE", "T"},   {"OLT", "T"},
      {"TE/QB", "QB"}, {"FB/TE", "HB"},  {"HB", "TE"},     {"FB", "RB"},      {"RB/FB", "RB"},  {"WR/RS", "WR"},
      {"TE/WR", "TE-WR"}, {"RB/WR", "RB-WR"}, {"DE/DT", "DL"}, {"NT", "DT"},  {"DE/FB", "DE"},  {"LB/FB", "LB"},
      {"S/LB", "LB-S"}, {"MLB", "ILB"},  {"LBI", "ILB"},   {"OLB/D", "OLB"},  {"OB/DE", "OLB"}, {"SS/CB", "DB"},
      {"DBS", "S"},    {"CB/WR", "CB"},  {"PK", "K"},      {"PT", "P"},       {"OL", "OL"},     {"ILB", "ILB"},
      {"K", "K"},      {"P", "P"},
  };
  for (const auto& [code, mapped] : cases) EXPECT_EQ(ProjectionPositionCode(code).value_or("?"), mapped) << code;
  for (const char* unknown : {"", "XX", "C-G", "RB-WR", "qb", " QB", "LB-S"})
    EXPECT_FALSE(ProjectionPositionCode(unknown).has_value()) << unknown;
}

// The entries read back: names trimmed, the height's first character and last three, an empty
// number as 0; a blank line puts the last entry's code through the table again ("FB/TE" becomes
// "HB", then "TE") and skips the line after it; the nameless entry ends the file, counted.
TEST(ProProjectionRoster, EntriesReadBack) {
  const std::string text = RosterTextEntry("12", " Moss ,  Ray ", "FB/TE", "27", "6' 2\"", "231", " Texas A&M ") + "\r\n" +
                           "anything\r\n" + RosterTextEntry("7", "Boot,Pat", "PK", "", "5 11", "") +
                           RosterTextEntry("0", ", Nobody", "QB") + RosterTextEntry("99", "After,End", "XX");
  const ProjectionRoster roster = ReadProjectionRoster(text, "Harbor City.txt", "Harbor City");
  ASSERT_TRUE(roster.Ok) << roster.Error;
  EXPECT_EQ(roster.Entries, 3);
  ASSERT_EQ(roster.Players.size(), 2u);
  struct Want {
    long Line;
    int Uniform;
    const char *Last, *First, *Position;
    int Age, Feet, Inches, Weight;
    const char* College;
  };
  const Want wants[] = {{1, 12, "Moss", "Ray", "TE", 27, 6, 2, 231, "Texas A&M"},
                        {14, 7, "Boot", "Pat", "K", 0, 5, 11, 0, "State"}};
  for (std::size_t i = 0; i < 2; ++i) {
    const ProjectionRosterEntry& e = roster.Players[i];
    const Want& w = wants[i];
    EXPECT_EQ(e.Line, w.Line) << i;
    EXPECT_EQ(e.Uniform, w.Uniform) << i;
    EXPECT_EQ(e.Last, w.Last) << i;
    EXPECT_EQ(e.First, w.First) << i;
    EXPECT_EQ(e.Position, w.Position) << i;
    EXPECT_EQ(e.Age, w.Age) << i;
    EXPECT_EQ(e.Feet, w.Feet) << i;
    EXPECT_EQ(e.Inches, w.Inches) << i;
    EXPECT_EQ(e.Weight, w.Weight) << i;
    EXPECT_EQ(e.College, w.College) << i;
  }
  // Without the blank line the code stays "HB".
  const ProjectionRoster once = ReadProjectionRoster(RosterTextEntry("12", "Moss,Ray", "FB/TE"), "f.txt", "c");
  ASSERT_TRUE(once.Ok) << once.Error;
  EXPECT_EQ(once.Players[0].Position, "HB");

  // 120 entries: all counted and checked, the first 100 kept.
  const ProjectionRoster many = ReadProjectionRoster(RosterTextEntries(120), "f.txt", "c");
  ASSERT_TRUE(many.Ok) << many.Error;
  EXPECT_EQ(many.Entries, 120);
  ASSERT_EQ(many.Players.size(), 100u);
  EXPECT_EQ(many.Players[99].Last, "Last100");
}

// Each bad line refuses the file with its line number; the unknown position with the old tool's
// stop message, its code, the city and the entry's name.
TEST(ProProjectionRoster, RefusalsWithTheirLine) {
  struct Case {
    std::string Text;
    std::string Error;
  };
  const std::string stop = "Missing Position OR BLANL UNIFORM! ";
  const Case cases[] = {
      {RosterTextEntry("12", "Moss,Ray", "QB") + RosterTextEntry("x", "Boot,Pat", "K"), "line 12: is not a uniform number from 0 to 255"},
      {RosterTextEntry("256", "Moss,Ray", "QB"), "line 1: is not a uniform number from 0 to 255"},
      {RosterTextEntry("12", "Moss Ray", "QB"), "line 2: is not a last name and a first name, a comma between them"},
      {RosterTextEntry("12", "Moss,Ray,Jr", "QB"), "line 2: is not a last name and a first name, a comma between them"},
      {RosterTextEntry("12", "Moss,Ray", "QB", "2x"), "line 5: is not an age from 0 to 255"},
      {RosterTextEntry("12", "Moss,Ray", "QB", "25", "6-02"), "line 6: is not a height of feet and inches"},
      {RosterTextEntry("12", "Moss,Ray", "QB", "25", "6' 2\"", "1000"), "line 7: is not a weight from 0 to 999"},
      {RosterTextEntry("12", "Moss,Ray", "XX"), "line 3: " + stop + "XX  Harbor City  Moss,Ray"},
      {RosterTextEntry("12", "Moss,Ray", "OC/OG") + "\r\n", "line 12: " + stop + "C-G  Harbor City  Moss,Ray"},
      {"\r\n" + RosterTextEntry("12", "Moss,Ray", "QB"), "line 1: " + stop + "  Harbor City  "},
      {"12\r\nMoss,Ray\r\nQB\r\n-\r\n25\r\n6-2\r\n", "line 1: the entry ends before its college line"},
      {"12\r\n", "line 1: the entry has no name line"},
      {RosterTextEntry("12", "Moss,Ray", "QB", "25", "6' 2\"", "200", "St\x01te"), "line 8: holds a control character"},
      {RosterTextEntry("12", "Moss,Ray", "QB", "25", "6' 2\"", "200", std::string(121, 'a')),
       "line 8: is longer than 120 characters"},
  };
  for (const Case& c : cases) {
    const ProjectionRoster roster = ReadProjectionRoster(c.Text, "Harbor City.txt", "Harbor City");
    EXPECT_FALSE(roster.Ok) << c.Error;
    EXPECT_EQ(roster.Error, "Harbor City.txt " + c.Error);
    EXPECT_TRUE(roster.Players.empty());
  }
}

// A history season of a player.
struct HistorySeason {
  int Year;
  int PassAttempts, RushAttempts, Receptions, RushLong, Games, RunBlock;
};

SeasonPlayer HistoryPlayer(const std::string& name, const HistorySeason& s) {
  SeasonPlayer p;
  p.Player.FullName = name;
  p.Player.RushingStyle = "I";
  p.Player.KickoffDistance = 40;
  p.Real.SeasonYearCode = s.Year - 1850;
  p.Real.PassAttempts = s.PassAttempts;
  p.Real.RushAttempts = s.RushAttempts;
  p.Real.Receptions = s.Receptions;
  p.Real.RushLong = s.RushLong;
  p.Real.Games = s.Games;
  p.Extra.RunBlock = s.RunBlock;
  return p;
}

class ProjectedPlayers : public ::testing::Test {
 protected:
  ProjectedPlayers() : league_(1) {
    World& w = *league_;
    w.program.Random = &random_;
    w.era.EraReceptionNorm[1][kProProjectionYear] = 34;  // two catches a game over 17 games
    w.era.SeasonGames[1][kProProjectionYear] = 17;
    w.sides[1].SideTeamNumber = 1;
  }
  ProjectionRosterEntry RosterEntry(const std::string& last, const std::string& first, const std::string& code,
                                    int age) const {
    ProjectionRosterEntry e;
    e.Uniform = 21;
    e.Last = last;
    e.First = first;
    e.Position = *ProjectionPositionCode(code);
    e.Age = age;
    e.Feet = 6;
    e.Inches = 1;
    e.Weight = 215;
    e.College = "Coastal";
    return e;
  }
  AdminLeague league_;
  ScriptedRandom random_;
};

// The weighted average of a player's seasons (rounded into each field at every addition), with
// the age factors, the second-year jump of a player with the base season alone, the games (at
// least 12) and their durability, the long gains capped after a short history, and the
// receiving rating against the projection year's league.
TEST_F(ProjectedPlayers, HistoryAverages) {
  World& w = *league_;
  const std::vector<SeasonPlayer> history = {
      HistoryPlayer("Vet,Vic", {2020, 0, 100, 0, 30, 16, 3}),
      HistoryPlayer("Old,Otto", {2020, 0, 100, 0, 30, 16, 3}),
      HistoryPlayer("Two,Tom", {2020, 0, 0, 30, 80, 16, 0}),
      HistoryPlayer("Vet,Vic", {2021, 0, 200, 0, 30, 16, 5}),
      HistoryPlayer("Old,Otto", {2021, 0, 200, 0, 30, 16, 5}),
      HistoryPlayer("Two,Tom", {2021, 0, 0, 30, 80, 16, 0}),
      HistoryPlayer("Vet,Vic", {2022, 0, 300, 0, 30, 16, 9}),
      HistoryPlayer("Old,Otto", {2022, 0, 300, 0, 30, 16, 9}),
      HistoryPlayer("Second,Sam", {2022, 40, 0, 0, 70, 16, 0}),
      HistoryPlayer("Young,Yul", {2022, 250, 0, 0, 0, 16, 0}),
      HistoryPlayer("Wide,Will", {2022, 0, 0, 20, 0, 16, 0}),
      HistoryPlayer("Back,Bo", {2022, 0, 120, 0, 0, 10, 0}),
      HistoryPlayer("Back,Ben", {2022, 0, 120, 0, 0, 10, 0}),
  };
  struct Case {
    const char *Last, *First, *Code;
    int Age;
    int Pass, Rush, Receptions, RushLong, Games, RunBlock, Durability, Receiving, Kickoff;
  };
  // The kickoff distance (40 each season) takes the same factors as the statistics.
  const Case cases[] = {
      // 15, then 81, then 237 over weights summing to 1; run blocking 0, 2, 7; games 12, 38, 80.
      {"Vet", "Vic", "RB", 28, 0, 237, 0, 30, 16, 7, 5, 0, 40},
      // The same seasons at 36: 0.96 of them.
      {"Old", "Otto", "RB", 36, 0, 228, 0, 29, 16, 7, 5, 0, 38},
      // 2020 and 2021 only (0.48): 4.5 -> 4 and 14 catches, 29 a season; the long 79 capped.
      {"TWO", "TOM", "WR", 30, 0, 0, 29, 65, 15, 0, 4, 5, 40},
      // A second-year quarterback of 26 to 30: 40 x 0.52 is 21, 21 x 3 / 0.52 is 121; his long
      // gain 70 comes back at 208 and is capped.
      {"Second", "Sam", "QB", 27, 121, 0, 0, 65, 16, 0, 5, 0, 121},
      // At 22: 130 x 1.2 x 1.3 / 0.52.
      {"Young", "Yul", "QB", 22, 390, 0, 0, 0, 16, 0, 5, 0, 63},
      // A second-year receiver of 20 catches: 10 x 1.8 / 0.52; q = 35 / 16 / 2 -> 5.
      {"Wide", "Will", "WR", 26, 0, 0, 35, 0, 16, 0, 5, 5, 73},
      // A second-year runner of 120 carries: 62 x 1.3 / 0.52; 10 games make the minimum 12.
      {"Back", "Bo", "RB", 27, 0, 155, 0, 0, 12, 0, 3, 0, 52},
      // The same as a receiver-tight end: no second-year factor for his code.
      {"Back", "Ben", "TE/WR", 27, 0, 119, 0, 0, 12, 0, 3, 0, 40},
  };
  int slot = 0;
  for (const Case& c : cases) {
    ++slot;
    BuildProjectedPlayer(w, slot, RosterEntry(c.Last, c.First, c.Code, c.Age), history);
    const Side& side = w.sides[1];
    const StatLine& real = side.StatLines[1][slot];
    const std::string who = c.Last;
    EXPECT_EQ(real.PassAttempts, c.Pass) << who;
    EXPECT_EQ(real.RushAttempts, c.Rush) << who;
    EXPECT_EQ(real.Receptions, c.Receptions) << who;
    EXPECT_EQ(real.RushLong, c.RushLong) << who;
    EXPECT_EQ(real.Games, c.Games) << who;
    EXPECT_EQ(side.PlayerExtras[slot].RunBlock, c.RunBlock) << who;
    EXPECT_EQ(side.Players[slot].DurabilityScale5, c.Durability) << who;
    EXPECT_EQ(side.PlayerExtras[slot].Receiving, c.Receiving) << who;
    EXPECT_EQ(side.Players[slot].RushingStyle.Get(), "I") << who;
    EXPECT_EQ(side.Players[slot].KickoffDistance, c.Kickoff) << who;
  }
  EXPECT_EQ(random_.Drawn(), 0);
  EXPECT_EQ(w.sides[1].Players[8].OffPosition.Get(), "TE-WR");
}

// A player without history: the rookie figures by position, the draws in the order given.
TEST_F(ProjectedPlayers, RookieFigures) {
  World& w = *league_;
  random_.PushUpTo(10, 4);  // kicker: extra points tried 34
  random_.PushUpTo(2, 2);   // made 32
  random_.PushUpTo(20, 5);  // punter: 75 punts
  random_.PushUpTo(2, 1);
  random_.Push(0.5);        // 75 x 40.5 = 3037.5 -> 3038
  random_.PushUpTo(10, 3);  // long 63
  random_.PushUpTo(3, 2);
  random_.Push(0.25);       // 60 returned x 9.25 = 555
  random_.PushUpTo(2, 1);   // none blocked
  random_.PushUpTo(10, 7);  // end: 7 tackles
  random_.PushUpTo(10, 2);  // outside linebacker: 12
  random_.PushUpTo(10, 10); // corner: 15
  random_.PushUpTo(10, 1);  // safety: 6
  struct Case {
    const char* Code;
    const char *Off, *Def, *St;
    int Tackles, Sacks, RunDefense, PassRush, PassDefense, RunBlockCopy, PassBlockCopy, ShortYardage, Breakaway;
    const char* Style;
  };
  const Case cases[] = {
      {"PK", "", "", "K", 0, 0, 0, 0, 0, 0, 0, 1, 1, "O"},
      {"PT", "", "", "P", 0, 0, 0, 0, 0, 0, 0, 1, 1, "O"},
      {"DE/OL", "", "DE", "", 7, 1, 3, 1, 0, 0, 0, 1, 1, "O"},
      {"LBO", "", "OLB", "", 12, 0, 3, 0, 1, 0, 0, 1, 1, "O"},
      {"DBC", "", "CB", "", 15, 0, 0, 0, 3, 0, 0, 1, 1, "O"},
      {"FS", "", "S", "", 6, 0, 1, 0, 2, 0, 0, 1, 1, "O"},
      {"FB", "RB", "", "", 0, 0, 0, 0, 0, 1, 0, 3, 3, "B"},
      {"WR", "WR", "", "", 0, 0, 0, 0, 0, 0, 0, 1, 3, "O"},
      {"TE", "TE", "", "", 0, 0, 0, 0, 0, 2, 0, 1, 1, "O"},
      {"OLG", "G", "", "", 0, 0, 0, 0, 0, 3, 3, 1, 1, "O"},
      {"S/LB", "", "LB-S", "", 0, 0, 0, 0, 0, 0, 0, 1, 1, "O"},
  };
  int slot = 0;
  for (const Case& c : cases) {
    ++slot;
    BuildProjectedPlayer(w, slot, RosterEntry("Rook", c.Code, c.Code, 21), {});
    const Side& side = w.sides[1];
    const PlayerRecord& p = side.Players[slot];
    const StatLine& real = side.StatLines[1][slot];
    const PlayerExtraRecord& x = side.PlayerExtras[slot];
    const std::string who = c.Code;
    EXPECT_EQ(p.OffPosition.Get(), c.Off) << who;
    EXPECT_EQ(p.DefPosition.Get(), c.Def) << who;
    EXPECT_EQ(p.StPosition.Get(), c.St) << who;
    EXPECT_EQ(real.Tackles, c.Tackles) << who;
    EXPECT_EQ(real.Sacks, c.Sacks) << who;
    EXPECT_EQ(x.RunDefense, c.RunDefense) << who;
    EXPECT_EQ(x.PassRush, c.PassRush) << who;
    EXPECT_EQ(x.PassDefense, c.PassDefense) << who;
    EXPECT_EQ(p.BaseRunBlock, c.RunBlockCopy) << who;
    EXPECT_EQ(p.BasePassBlock, c.PassBlockCopy) << who;
    EXPECT_EQ(p.ShortYardageScale5, c.ShortYardage) << who;
    EXPECT_EQ(p.BreakawayScale5, c.Breakaway) << who;
    EXPECT_EQ(p.RushingStyle.Get(), c.Style) << who;
    EXPECT_EQ(real.Games, 14) << who;
    EXPECT_EQ(p.DurabilityScale5, 4) << who;
    EXPECT_EQ(side.PlayerRatings[slot].Durability, 8) << who;
    EXPECT_EQ(p.AudibleScale5, 1) << who;
    EXPECT_EQ(side.PlayerRatings[slot].Pressure, 1) << who;
  }
  const Side& side = w.sides[1];
  EXPECT_EQ(side.StatLines[1][1].ExtraPointsAttempted, 34);
  EXPECT_EQ(side.StatLines[1][1].ExtraPointsMade, 32);
  EXPECT_EQ(side.StatLines[1][1].FieldGoalLong, 50);
  EXPECT_EQ(side.Players[1].KickoffDistance, 61);
  EXPECT_EQ(side.Players[1].KickReturnAdjustment, 2);
  EXPECT_EQ(side.Players[2].KickoffDistance, 50);
  const StatLine& punter = side.StatLines[1][2];
  EXPECT_EQ(punter.Punts, 75);
  EXPECT_EQ(punter.PuntYardage, 3038);
  EXPECT_EQ(punter.PuntLong, 63);
  EXPECT_EQ(punter.PuntsReturned, 60);
  EXPECT_EQ(punter.PuntReturnYardsAllowed, 555);
  EXPECT_EQ(punter.PuntsBlocked, 0);
  EXPECT_EQ(random_.Remaining(), 0u);
}

// What every projected player carries: his roster data, the projection's season and league, no
// lineup or role, the counters of an unplayed season, and his usage record kept but for them.
TEST_F(ProjectedPlayers, RosterDataAndClearedRoles) {
  World& w = *league_;
  Side& side = w.sides[1];
  side.Players[3].IsPunter = 1;
  side.Players[3].PlayerOption1 = 7;
  side.PlayerRatings[3].DepthQB = 2;
  side.PlayerRatings[3].IsPuntReturner2 = 1;
  side.PlayerUsage[3].DraftRound = 4;
  side.PlayerUsage[3].RealOffensivePlays = 600;
  side.PlayerUsage[3].FirstGame = 5;
  side.OffenseSlotByPlayer[2][3] = 4;
  side.OffenseLineups[2][4] = 3;
  side.DefenseLineups[15][11] = 9;
  side.StatLines[2][3].RushYards = 99;
  side.PlayerExtras[3].OffenseSlots[2] = 4;
  BuildProjectedPlayer(w, 3, RosterEntry("Moss", "Ray", "QB", 27), {});
  const PlayerRecord& p = side.Players[3];
  EXPECT_EQ(p.PlayerTeam, 1);
  EXPECT_EQ(p.FullName.Get(), "Moss,Ray");
  EXPECT_EQ(p.ShortName.Get(), "Moss");
  EXPECT_EQ(p.UniformNumber, 21);
  EXPECT_EQ(p.Age, 27);
  EXPECT_EQ(p.LeagueCode, 1);
  EXPECT_EQ(p.IsPunter, 0);
  EXPECT_EQ(p.PlayerOption1, 3);
  EXPECT_EQ(side.StatLines[1][3].SeasonYearCode, kProProjectionYear - 1850);
  EXPECT_EQ(side.StatLines[2][3].RushYards, 0);
  EXPECT_EQ(side.PlayerExtras[3].RatingsMarker, 32033);
  EXPECT_EQ(side.PlayerExtras[3].OffenseSlots[2], 0);
  EXPECT_EQ(side.PlayerRatings[3].DepthQB, 0);
  EXPECT_EQ(side.PlayerRatings[3].IsPuntReturner2, 0);
  EXPECT_EQ(side.PlayerRatings[3].RatingsScaleMarker, 1);
  EXPECT_EQ(side.OffenseSlotByPlayer[2][3], 0);
  EXPECT_EQ(side.OffenseLineups[2][4], 0);
  EXPECT_EQ(side.DefenseLineups[15][11], 0);
  const PlayerUsageRecord& u = side.PlayerUsage[3];
  EXPECT_EQ(u.College.Get(), "Coastal");
  EXPECT_EQ(u.HeightFeet, 6);
  EXPECT_EQ(u.HeightInches, 1);
  EXPECT_EQ(u.Weight, 215);
  EXPECT_EQ(u.FirstGame, 1);
  EXPECT_EQ(u.LastGame, 99);
  EXPECT_EQ(u.RealOffensivePlays, 0);
  EXPECT_EQ(u.DraftRound, 4);  // the usage record is not blanked
}

// Three history seasons, the base season the last of them, and the projection folder, each a
// season folder of two fixture teams; the roster texts and the projection's work files in their
// folders; the active league another league.
class ProSeasons : public ::testing::Test {
 protected:
  ProSeasons() : league_(1), folders_(*league_) {
    seasons_ = folders_.Path(WorkbenchFolder::Seasons);
    for (int year = 2020; year <= 2023; ++year)
      test::PutSeasonFolder(Folder(year), {.Teams = 2, .PlayersPerTeam = 12, .Seed = 5, .SeasonYear = std::min(year, 2022)});
    CreateFolderTree(folders_.Path(WorkbenchFolder::ProjectionFiles));
    CreateFolderTree(folders_.Path(WorkbenchFolder::RosterTexts));
    VisitLeagueFolder(*league_, Folder(2022), [this] {
      for (int t = 1; t <= 2; ++t) cities_[t] = Trim(league_->league.CityNames[t]);
    });
  }
  std::string Folder(int year) const {
    return seasons_ + (year == 2023 ? ProProjectionFolderName(2023) : ProSeasonFolderName(year)) + "/";
  }
  void PutRoster(int team, const std::string& text) const {
    ReplaceFile(folders_.Path(WorkbenchFolder::RosterTexts) + cities_[team] + ".txt", std::string_view(text));
  }
  // Changes team 1 of a season folder.
  void Change(int year, const std::function<void(Side&)>& change) {
    VisitLeagueFolder(*league_, Folder(year), [&] {
      league_.LoadIntoSideOne(1);
      change(league_->sides[1]);
      SaveTeam(*league_);
    });
  }
  // Every file of the projection folder, its bytes' digest by name.
  std::map<std::string, std::size_t> ProjectionFiles() const {
    std::map<std::string, std::size_t> files;
    for (const std::string& name : ListFolder(Folder(2023))) {
      const std::vector<std::uint8_t> bytes = ReadWholeFile(Folder(2023) + name);
      files[name] = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    return files;
  }

  AdminLeague league_;
  WorkbenchFolders folders_;
  std::string seasons_;
  std::string cities_[3];
};

// The run: the projection folder takes the base season's teams with their new rosters, becomes
// the active league, and says "Complete!!!!!"; a team of 9 entries is left without players.
TEST_F(ProSeasons, ProjectionBuildsTheNewSeason) {
  for (int year = 2020; year <= 2022; ++year)
    Change(year, [year](Side& side) {
      side.Players[1].FullName = "Vet,Vic";
      side.StatLines[1][1].SeasonYearCode = year - 1850;
      side.StatLines[1][1].RushAttempts = 100 * (year - 2019);
    });
  PutRoster(1, RosterTextEntry("33", "Vet, Vic", "RB", "28") + RosterTextEntry("7", "New, Ned", "PK", "21") + RosterTextEntries(8, "OT") +
                   RosterTextEntry("0", ", ", "QB"));
  PutRoster(2, RosterTextEntries(9));
  league_.Prompter.Expect(MsgYes);
  std::vector<std::string> shown;
  const ProProjectionOutcome out =
      ProProjection(*league_, folders_, [&shown](const std::string& city) { shown.push_back(city); });
  ASSERT_TRUE(out.Done) << out.Message;
  EXPECT_EQ(out.Message, "Complete!!!!!");
  EXPECT_EQ(shown, (std::vector<std::string>{cities_[1], cities_[2]}));
  ASSERT_EQ(league_.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league_.Prompter.Shown()[0].Text, "Create Projection?");
  World& w = *league_;
  EXPECT_EQ(w.program.LeagueFolder, Folder(2023));
  EXPECT_EQ(w.program.BBsetup.LastLeagueFolder.Get(), Folder(2023));

  const std::unique_ptr<Side> one = test::StoredSide(w, 1);
  EXPECT_EQ(one->Players[1].FullName.Get(), "Vet,Vic");
  EXPECT_EQ(one->Players[1].UniformNumber, 33);
  EXPECT_EQ(one->StatLines[1][1].RushAttempts, 237);
  EXPECT_EQ(one->Players[2].FullName.Get(), "New,Ned");
  EXPECT_EQ(one->Players[2].StPosition.Get(), "K");
  EXPECT_EQ(one->Players[10].OffPosition.Get(), "T");
  // The closing nameless entry counted the team to 11 entries but is no player.
  EXPECT_EQ(one->Players[11].PlayerTeam, 0);
  EXPECT_EQ(one->Players[12].PlayerTeam, 0);
  for (int slot = 1; slot <= 12; ++slot) {
    EXPECT_EQ(one->PlayerUsage[slot].GameRangeMarker, 199) << slot;
    EXPECT_EQ(one->PlayerUsage[slot].DraftYear, 0) << slot;
  }
  const std::unique_ptr<Side> two = test::StoredSide(w, 2);
  for (int slot = 1; slot <= 12; ++slot) EXPECT_EQ(two->Players[slot].PlayerTeam, 0) << slot;
  for (int t = 1; t <= 2; ++t) {
    const TeamRecord header = ReadTeamRecord(w, t);
    EXPECT_EQ(header.SeasonYear, kProProjectionYear) << t;
    EXPECT_EQ(header.City.Get(), cities_[t]) << t;
    const TeamMiscRecord misc = ReadTeamMiscRecord(w, t);
    EXPECT_EQ(misc.LogoFile.Get(), cities_[t] + ".jpg") << t;
    EXPECT_EQ(misc.RealWins, 0) << t;
  }
  // The history scratch file: three seasons of two teams of 12, six records a player.
  EXPECT_EQ(FileLengthOrZero(folders_.Path(WorkbenchFolder::ProjectionFiles) + kProjectionHistoryFileName),
            3u * 24 * 600);
}

// A bad line of any roster text, or a missing folder, refuses the projection before anything
// changes: the projection folder's files as they were, the active league still active.
TEST_F(ProSeasons, RefusalsChangeNothing) {
  const auto before = ProjectionFiles();
  const std::string active = league_->program.LeagueFolder;
  struct Case {
    std::function<void()> Setup;
    std::string Message;
  };
  const Case cases[] = {
      {[this] {
         PutRoster(1, RosterTextEntries(12));
         PutRoster(2, RosterTextEntries(3) + RosterTextEntry("4", "Moss,Ray", "QB", "old"));
       },
       cities_[2] + ".txt line 38: is not an age from 0 to 255"},
      {[this] { PutRoster(2, RosterTextEntries(2) + RosterTextEntry("3", "Moss,Ray", "WR/XX")); },
       cities_[2] + ".txt line 25: Missing Position OR BLANL UNIFORM! WR/XX  " + cities_[2] + "  Moss,Ray"},
      {[this] { std::filesystem::remove_all(folders_.Path(WorkbenchFolder::RosterTexts)); },
       WithoutTrailingSep(folders_.Path(WorkbenchFolder::RosterTexts)) + ": the folder is missing"},
      {[this] { std::filesystem::remove_all(Folder(2021)); },
       seasons_ + ProSeasonFolderName(2021) + ": the season folder is missing"},
  };
  for (const Case& c : cases) {
    c.Setup();
    league_.Prompter.Expect(MsgYes);
    const ProProjectionOutcome out = ProProjection(*league_, folders_);
    EXPECT_FALSE(out.Done);
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(ProjectionFiles(), before) << c.Message;
    EXPECT_EQ(league_->program.LeagueFolder, active);
  }
  // "No" asks nothing more and says nothing.
  league_.Prompter.Expect(MsgNo);
  const ProProjectionOutcome no = ProProjection(*league_, folders_);
  EXPECT_FALSE(no.Done);
  EXPECT_EQ(no.Message, "");
}

// The tools window's button runs the projection: its question, its closing message (a refusal's
// too), and the window's and the button's captions as they were.
TEST_F(ProSeasons, TheWindowsButtonRunsIt) {
  PutRoster(1, RosterTextEntries(10));
  PutRoster(2, RosterTextEntries(1) + RosterTextEntry("2", "Moss Ray", "QB"));
  DeveloperToolsForm form(*league_);
  form.Form_Load();
  ASSERT_TRUE(form.ImportRosterCommand.Enabled);
  league_.Prompter.Expect(MsgYes);
  form.Button_Click(form.ImportRosterCommand);
  ASSERT_EQ(league_.Prompter.Shown().size(), 2u);
  EXPECT_EQ(league_.Prompter.Shown()[1].Text, cities_[2] + ".txt line 13: is not a last name and a first name, a comma between them");

  PutRoster(2, RosterTextEntries(10));
  league_.Prompter.Expect(MsgYes);
  form.Button_Click(form.ImportRosterCommand);
  ASSERT_EQ(league_.Prompter.Shown().size(), 4u);
  EXPECT_EQ(league_.Prompter.Shown()[3].Text, "Complete!!!!!");
  EXPECT_EQ(league_->program.LeagueFolder, Folder(2023));
  EXPECT_EQ(form.Caption, "Vorn's Tools");
  EXPECT_EQ(form.ImportRosterCommand.Caption, "PRO Projection: 3 Year +  Import NFL ");
  EXPECT_FALSE(form.BusyPointer);
}

}  // namespace
}  // namespace tf
