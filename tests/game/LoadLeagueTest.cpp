/*
 * Builds small leagues in temporary folders, opens them and compares the world and the files with
 * worked results. A case describes its teams in memory, writes them out and then loads, because
 * the load takes its teams from the folder. Cases that loop over several leagues give each a new
 * folder but keep one world, so values of the previous pass are still there when the next load
 * starts. The remaining tests cover division names, city names, the free-agent pool and the team
 * pass rating, some through LoadLeague and some by calling the function directly.
 */
#include "game/loading/LoadLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueWorld.h"
#include "fixtures/TempFolder.h"
#include "game/loading/TeamPassRate.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// headers_ and cities_ only describe the league; no team is on file until WriteLeague runs. A slot
// counts as used when its city name is not empty, so both arrays must be filled together, which
// AddTeam does.
class LoadLeagueTest : public ::testing::Test {
 protected:
  // The folder name has to end in its separator, because the file name is appended as it is.
  std::string Path(std::string_view name) const { return w_->program.LeagueFolder + std::string(name); }

  // A used slot: its CITY record and a header of a pro team of the season.
  TeamRecord& AddTeam(int slot, const std::string& city, int seasonYear = 1999, const char* kind = "P") {
    // The caller gets the entry itself, so a test can go on setting totals on it. Such changes
    // must come before WriteLeague to reach the file.
    TeamRecord& h = headers_[slot];
    h.City = city;
    h.TeamKind = kind;
    h.SeasonYear = seasonYear;
    h.Abbreviation = city.substr(0, 3);
    cities_[slot] = city;
    return h;
  }
  // Free slots get neither a header nor a settings record, but they do take part in the CITY write
  // as empty names.
  void WriteLeague() {
    for (int slot = 1; slot <= kMaxTeams; ++slot) {
      if (cities_[slot].empty()) continue;
      WriteTeamRecord(*w_, slot, headers_[slot]);
      TeamMiscRecord m{};
      // 99 is the value the load itself leaves once it has defaulted the settings, so teams
      // written here are passed over by that step. A test that wants the defaults writes a record
      // with marker 0 over this one.
      m.GeneralManagerMarker = 99;
      // The colours depend on the slot so that a record read into the wrong place shows: slot 2
      // has 102 and 202, slot 4 has 104 and 204.
      m.HomeForeColor = 100 + slot;
      m.HomeBackColor = 200 + slot;
      WriteTeamMiscRecord(*w_, slot, m);
    }
    WriteAllCityNames(*w_, cities_);
  }

  // Starts a new league in a folder of root.
  void StartLeague(const test::TempFolder& root) {
    w_->program.LeagueFolder = root.Sub("League");
    headers_ = {};
    // The names must go too, not just the headers: WriteLeague goes by them, and a leftover name
    // would bring a team of the previous pass into the new league with a blank header.
    for (auto& city : cities_) city.clear();
  }

  test::LeagueWorld w_;
  Arr<TeamRecord, 1, kMaxTeams> headers_{};
  Arr<std::string, 1, kTransferSlot> cities_;
};

// An empty folder is a valid league. The load creates CITY with 192 records of 15 blanks, 2880
// bytes in all, and the division names come out as a complete file of 18 quoted lines.
TEST_F(LoadLeagueTest, ANewLeagueFolderGetsBlankSlotNamesAndTheDefaultDivisions) {
  LoadLeague(*w_);
  LoadDivisionNames(*w_);
  const std::vector<std::uint8_t> city = ReadWholeFile(Path("CITY"));
  EXPECT_EQ(city, std::vector<std::uint8_t>(192 * 15, ' '));
  const auto division = ReadWholeFile(Path("DIVISION"));
  std::string expected = "\"East\"\r\n\"Central\"\r\n\"West\"\r\n\"East\"\r\n\"Central\"\r\n\"West\"\r\n";
  // Only the first six divisions have default names; 7 to 18 are written as empty quoted strings,
  // so the file still has a line for each division.
  for (int k = 7; k <= 18; ++k) expected += "\"\"\r\n";
  EXPECT_EQ(std::string(division.begin(), division.end()), expected);
  EXPECT_EQ(w_->league.DivisionNames[2], "Central");
  EXPECT_EQ(w_->league.DivisionNames[18], "");
  EXPECT_EQ(w_->league.LeagueTeamCount, 0);
  // With no team there is no season to share, which gives 0 and not the -99 of a mixed league.
  EXPECT_EQ(w_->league.LeagueCommonYear, 0);
  EXPECT_EQ(w_->game.GameInProgress, "N");
}

// A CITY file shorter than 750 bytes that holds every team's name (each team of TEAMS named in
// it) is padded with blank records, keeping the names.
TEST_F(LoadLeagueTest, AShortCityFileIsPaddedAndKeepsItsNames) {
  test::TempFolder root;
  StartLeague(root);
  for (const auto& [slot, city] : {std::pair{1, "Boston"}, {2, "Chicago"}, {3, "Dallas"}}) AddTeam(slot, city);
  WriteLeague();
  // This replaces the CITY file of WriteLeague by one of three records, 45 bytes. The headers and
  // settings records stay, so each team is still named in the short file.
  ReplaceFile(Path("CITY"), std::string_view("Boston         Chicago        Dallas         "));
  LoadLeague(*w_);
  EXPECT_EQ(FileLengthOrZero(Path("CITY")), 192u * 15);
  EXPECT_EQ(w_->league.CityNames[1], "Boston");
  EXPECT_EQ(w_->league.CityNames[2], "Chicago");
  EXPECT_EQ(w_->league.CityNames[3], "Dallas");
  EXPECT_EQ(ReadCityName(*w_, 3), "Dallas");
  // The padding is blanks, and a blank record reads back as an empty name.
  EXPECT_EQ(ReadCityName(*w_, 4), "");
}

// 750 bytes are 50 records of 15. That length is the limit: a shorter file is padded to 2880
// bytes, one of exactly 750 keeps its length.
TEST_F(LoadLeagueTest, ACityFileOf750BytesIsReadWithoutBeingFilled) {
  test::TempFolder root;
  StartLeague(root);
  AddTeam(50, "Omaha");
  WriteLeague();
  std::string fifty(750, ' ');
  // Record 50 starts at byte 49 * 15 = 735 and is the last one in the file, so the team is found
  // only if the file is read to its end.
  fifty.replace(49 * 15, 5, "Omaha");
  ReplaceFile(Path("CITY"), fifty);
  LoadLeague(*w_);
  EXPECT_EQ(FileLengthOrZero(Path("CITY")), 750u);
  EXPECT_EQ(w_->league.CityNames[50], "Omaha");
  EXPECT_EQ(w_->league.LeagueTeamCount, 1);
}

TEST_F(LoadLeagueTest, AMissingLeagueFolderIsOfferedForCreation) {
  for (int answer : {MsgNo, MsgYes}) {
    SCOPED_TRACE(answer);
    test::TempFolder root;
    const std::string folder = root.Path() + "Gone" + std::to_string(answer) + "/";
    w_->program.LeagueFolder = folder;
    // A name left from an earlier league must not survive, whichever answer is given. It is set
    // again in each pass because the load clears it.
    w_->league.CityNames[4] = "Stale";
    auto& prompt = w_->services.HeadlessPrompter;
    // The answer has to be queued before the load, which asks its question while it runs.
    prompt.Expect(answer);
    LoadLeague(*w_);
    ASSERT_FALSE(prompt.Shown().empty());
    EXPECT_EQ(prompt.Shown().back().Text, "Can't Find " + folder + "!\r\nCreate It Now?");
    EXPECT_EQ(prompt.Shown().back().Title, "Missing League Folder!");
    EXPECT_EQ(FolderExists(folder), answer == MsgYes);
    EXPECT_EQ(w_->league.CityNames[4], "") << "the names are cleared and nothing else is read";
    // Even after Yes only the folder is created; CITY is not written by the same load.
    EXPECT_FALSE(FileExists(folder + "CITY"));
  }
}

// City is the name as entered, Title the expected text of 18 characters with its trailing blanks.
struct TitleCase {
  const char* City;
  const char* Title;
};

// A city field keeps 15 characters, so "1985 Los Angeles" is stored as "1985 Los Angele" and the
// title restores the missing letter. That happens only behind a plausible season year: "Los
// Angele" and "0999 Los Angele" are merely padded to 18. "Philadelphia Phi" has 16 characters,
// loses its last one in the field and is not completed either.
TEST_F(LoadLeagueTest, TitlesCompleteSeasonCitiesCutAtFifteenCharacters) {
  const TitleCase cases[] = {
      {"1985 N. England", "1985 New England  "}, {"2001 N. Orleans", "2001 New Orleans  "},
      {"1985 Los Angele", "1985 Los Angeles  "}, {"1960 Philadelph", "1960 Philadelphia "},
      {"1950 San Franci", "1950 San Francisco"}, {"1962 Kansas Cit", "1962 Kansas City  "},
      {"1999 Jacksonvil", "1999 Jacksonville "}, {"Los Angele", "Los Angele        "},
      {"0999 Los Angele", "0999 Los Angele   "}, {"Philadelphia Phi", "Philadelphia Ph   "},
  };
  int slot = 0;
  for (const TitleCase& c : cases) AddTeam(++slot, c.City);
  WriteLeague();
  LoadLeague(*w_);
  // The second pass counts the slots again in the same order, so each title is compared with the
  // case that filled its slot.
  slot = 0;
  for (const TitleCase& c : cases) EXPECT_EQ(w_->league.TeamTitles[++slot], c.Title) << c.City;
}

struct CommonYearCase {
  const char* What;
  std::vector<std::pair<int, const char*>> Teams;  // season year, kind
  // -99 stands for a league without a common year.
  int CommonYear;
};

// One team that is not of kind "P" is enough for -99, wherever it stands, and so is one differing
// season. A league of draft-league teams alone gives -99 as well, although its seasons agree.
TEST_F(LoadLeagueTest, TheCommonYearIsTheSeasonAllProTeamsShare) {
  const CommonYearCase cases[] = {
      {"all pro teams of one season", {{1999, "P"}, {1999, "P"}, {1999, "P"}}, 1999},
      {"one college team", {{1999, "P"}, {1999, "C"}, {1999, "P"}}, -99},
      {"a college team first", {{1999, "C"}, {1999, "P"}}, -99},
      {"two seasons", {{1999, "P"}, {2000, "P"}, {1999, "P"}}, -99},
      {"a draft-league team", {{1999, "D"}}, -99},
  };
  for (const CommonYearCase& c : cases) {
    SCOPED_TRACE(c.What);
    test::TempFolder root;
    StartLeague(root);
    int slot = 10;
    for (const auto& [year, kind] : c.Teams) {
      // The teams land in slots 13, 16 and 19, so the free slots before and between them must be
      // skipped without affecting the year or the count.
      slot += 3;
      AddTeam(slot, "City" + std::to_string(slot), year, kind);
    }
    WriteLeague();
    LoadLeague(*w_);
    EXPECT_EQ(w_->league.LeagueCommonYear, c.CommonYear);
    EXPECT_EQ(w_->league.LeagueTeamCount, static_cast<int>(c.Teams.size()));
  }
}

// Denver's row can be worked out by hand. 10 wins and 6 losses are 16 games; net passing is 2100 -
// 200 = 1900 yards, or 6.3 for each of 300 attempts; with 1800 rushing yards that makes 3700,
// shown as 231.3 a game. Plays are 400 + 300 + 30 sacks = 730, so 5.1 yards a play.
TEST_F(LoadLeagueTest, TheTeamGridsHoldOneRowPerTeamThatHasPlayed) {
  TeamRecord& h = AddTeam(3, "Denver");
  h.Wins = 10;
  h.Losses = 6;
  h.RushAtt = 400;
  h.RushYds = 1800;
  h.RushTD = 12;
  h.PassAtt = 300;
  h.PassCmp = 180;
  h.PassYds = 2100;
  h.SackYdsLost = 200;
  h.Sacked = 30;
  h.PassInt = 10;
  h.PassTD = 15;
  h.ThirdDownConv = 50;
  h.ThirdDownAtt = 125;
  h.Turnovers = 24;
  h.PointsFor = 320;
  h.PointsAgainst = 288;
  h.OppPassAtt = 100;
  h.OppPassCmp = 20;
  h.OppPassYds = 800;
  h.OppPassTD = 5;
  h.OppPassInt = 1;
  AddTeam(5, "Unplayed");
  // 51 wins are taken as no games at all: the team gets no row in either grid and its game count
  // stays 0.
  AddTeam(6, "Too Many").Wins = 51;
  TeamRecord& yards = AddTeam(7, "Big Yards");
  yards.Wins = 1;
  yards.PassYds = 10000;
  WriteLeague();
  LoadLeague(*w_);

  const Table& off = w_->windows.OffGrid;
  // Row 0 is not a team's row, so two rows mean one team. Denver is in row 1.
  ASSERT_EQ(off.Rows(), 2);
  EXPECT_EQ(off.Cols(), 25);
  const std::vector<std::pair<int, std::string>> offCells = {
      {0, "Denver         "}, {1, "400"},  {2, "1800"},  {3, "4.5"},   {4, "12"},    {5, "300"},   {6, "180"},
      {7, "60.0"},            {8, "1900"}, {9, "6.3"},   {10, "10"},   {11, "3.3"},  {12, "15"},   {13, "5.0"},
      {14, "84.0"},           {15, "112.5"}, {16, "118.8"}, {17, "231.3"}, {18, "5.1"}, {19, ""}, {20, ""},
      {21, "40.0"},           {22, "1.5"}, {23, "20.0"}, {24, "3"}};
  for (const auto& [col, text] : offCells) EXPECT_EQ(off.Cell(1, col), text) << "offence column " << col;

  const Table& def = w_->windows.DefGrid;
  ASSERT_EQ(def.Rows(), 3) << "the team of 10000 passing yards is in the defence grid only";
  // The defence rating uses the opponents' passing: 20 of 100 for 800 yards, 5 touchdowns and 1
  // interception give 64.6.
  EXPECT_EQ(def.Cell(1, 14), "64.6");
  EXPECT_EQ(def.Cell(1, 23), "18.0");
  // The last column holds the slot number, which ties a row to its team, as rows are numbered
  // without the skipped teams.
  EXPECT_EQ(def.Cell(2, 24), "7");
  EXPECT_EQ(w_->league.CompareTeamGames[3], 16);
  EXPECT_EQ(w_->league.CompareTeamGames[6], 0);
}

// The attempts column is filled before the limit is applied and still shows 3001. After that,
// attempts and sacks count as 0, so yards per play are 40 / 10 = 4.0; with them the divisor would
// be 3021.
TEST_F(LoadLeagueTest, PassAttemptsAbove3000CountAsNoneFromTheYardsPerPlayOn) {
  TeamRecord& h = AddTeam(1, "Oddity");
  h.Wins = 1;
  h.RushAtt = 10;
  h.RushYds = 40;
  h.PassAtt = 3001;
  h.Sacked = 10;
  WriteLeague();
  LoadLeague(*w_);
  EXPECT_EQ(w_->windows.OffGrid.Cell(1, 5), "3001");
  EXPECT_EQ(w_->windows.OffGrid.Cell(1, 18), "4.0");
  EXPECT_EQ(w_->league.CompareTeams[1].PassAtt, 0);
  EXPECT_EQ(w_->league.CompareTeams[1].Sacked, 0);
}

TEST_F(LoadLeagueTest, SettingsRecordsOfUsedSlotsAreReadAndTheGeneralManagerDefaultedOnce) {
  AddTeam(2, "Miami");
  AddTeam(4, "Tampa");
  WriteLeague();
  // This overwrites the settled record of slot 4 with one whose marker is 0. The 9 shows that
  // defaulting replaces a value already there and does not only fill zeros.
  TeamMiscRecord fresh{};
  fresh.GeneralManagerSettings[3] = 9;
  WriteTeamMiscRecord(*w_, 4, fresh);
  // Only used slots are read from the file, so a free slot has to be cleared or it would keep the
  // value of an earlier league.
  w_->league.TeamMisc[8].RealWins = 12;  // a free slot
  LoadLeague(*w_);
  EXPECT_EQ(w_->league.TeamListForeColors[2], 102);
  EXPECT_EQ(w_->league.TeamListBackColors[2], 202);
  // The record is read from the file again to show that the defaults and their marker were written
  // back, not just set in memory.
  const TeamMiscRecord onFile = ReadTeamMiscRecord(*w_, 4);
  EXPECT_EQ(onFile.GeneralManagerMarker, 99);
  for (const auto& setting : onFile.GeneralManagerSettings) EXPECT_EQ(setting, 5);
  EXPECT_EQ(w_->league.TeamMisc[4].GeneralManagerSettings[3], 5);
  EXPECT_EQ(w_->league.TeamMisc[8].RealWins, 0);
  EXPECT_EQ(w_->sides[1].SideTeamHeader.City.Get(), "Tampa") << "side 1 holds the last used slot's header";
}

struct ShareCase {
  int SeasonYear;
  int DraftTeams;
  int Share;
};

// Both the season and the number of draft-league teams matter: 60 teams give 25 in 1950 but 50 in
// 1996. Without a draft-league team the share is 1, and a small league of two reaches 100.
TEST_F(LoadLeagueTest, TheDraftShareFollowsTheLeagueSizeOfTheSeason) {
  const ShareCase cases[] = {{1999, 0, 1},  {1999, 2, 100}, {1970, 40, 65}, {1962, 20, 70},
                             {1968, 24, 67}, {1950, 60, 25}, {1990, 100, 28}, {1996, 60, 50}};
  for (const ShareCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.SeasonYear) + " " + std::to_string(c.DraftTeams));
    test::TempFolder root;
    StartLeague(root);
    AddTeam(1, "Pro", c.SeasonYear, "P");
    // Slot 1 belongs to the pro team, so the draft-league teams start at slot 2; 100 of them reach
    // slot 101.
    for (int k = 1; k <= c.DraftTeams; ++k) AddTeam(1 + k, "Draft" + std::to_string(k), c.SeasonYear, "D");
    WriteLeague();
    LoadLeague(*w_);
    EXPECT_EQ(w_->league.DraftTeamShare, c.Share);
  }
}

// While the league is busy, the load refreshes what lists show and leaves the rest alone. The odd
// values 42 and "X" make that visible: a full load would set the count to 1 and the game flag to
// "N".
TEST_F(LoadLeagueTest, ABusyLeagueReadsOnlyNamesHeadersAndTitles) {
  AddTeam(1, "Boston").Wins = 3;
  WriteLeague();
  w_->league.LeagueBusy = true;
  w_->league.LeagueTeamCount = 42;
  w_->game.GameInProgress = "X";
  LoadLeague(*w_);
  EXPECT_EQ(w_->league.CityNames[1], "Boston");
  EXPECT_EQ(w_->league.TeamTitles[1], "Boston            ");
  EXPECT_EQ(w_->league.TeamAbbreviations[1], "Bos");
  EXPECT_EQ(w_->league.LeagueTeamCount, 42);
  EXPECT_EQ(w_->windows.OffGrid.Rows(), 0);
  EXPECT_EQ(w_->game.GameInProgress, "X");
}

// "Y" stops the load before the names are read, earlier than LeagueBusy does.
TEST_F(LoadLeagueTest, NothingIsLoadedWhileAGameIsInProgress) {
  AddTeam(1, "Boston");
  WriteLeague();
  w_->game.GameInProgress = "Y";
  LoadLeague(*w_);
  EXPECT_EQ(w_->league.CityNames[1], "");
}

// Slots 1 to 48 lie in blocks of eight that go to divisions 1, 4, 2, 5, 3 and 6 in that order.
// From 49 on the blocks have twelve slots and the divisions rise in step: slot 180 is 7 + (180 -
// 49) / 12 = 17, and 181 starts division 18.
TEST(DivisionOfSlotTest, SlotsFallIntoTheirDivisions) {
  const std::pair<int, int> cases[] = {{1, 1},   {8, 1},   {9, 4},   {16, 4},  {17, 2},   {25, 5},  {33, 3},
                                       {41, 6},  {48, 6},  {49, 7},  {60, 7},  {61, 8},   {72, 8},  {180, 17},
                                       {181, 18}, {192, 18}};
  for (const auto& [slot, division] : cases) EXPECT_EQ(DivisionOfSlot(slot), division) << slot;
}

TEST_F(LoadLeagueTest, DivisionNamesOfAFileAreKeptAndAShortFileIsCompletedByTheDefaults) {
  ReplaceFile(Path("DIVISION"), std::string_view("\"North\"\r\n\"South\"\r\n\"Lakes\""));
  LoadDivisionNames(*w_);
  // The defaults are appended from their beginning, not from the matching position: after three
  // names of the file, the fourth division is "East" again, and the list is cut at 18.
  const std::vector<std::string> expected = {"North", "South", "Lakes", "East", "Central", "West", "East", "Central",
                                             "West",  "",      "",      "",     "",        "",     "",     "",
                                             "",      ""};
  for (int k = 1; k <= 18; ++k) EXPECT_EQ(w_->league.DivisionNames[k], expected[k - 1]) << k;

  w_->league.DivisionNames[18] = "Far North";
  SaveDivisionNames(*w_);
  LoadDivisionNames(*w_);
  EXPECT_EQ(w_->league.DivisionNames[1], "North");
  EXPECT_EQ(w_->league.DivisionNames[18], "Far North");
  const auto bytes = ReadWholeFile(Path("DIVISION"));
  // Eighteen line ends mean that saving writes one line per division and replaces the old
  // three-line file.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18) << "the defaults appended on reading are not kept";
}

// Both calls must cope with a folder that is not there: reading falls back to the defaults, and
// saving does nothing instead of creating the folder.
TEST_F(LoadLeagueTest, DivisionNamesOfAMissingFolderAreTheDefaultsAndNothingIsWritten) {
  w_->program.LeagueFolder += "Missing/";
  LoadDivisionNames(*w_);
  EXPECT_EQ(w_->league.DivisionNames[1], "East");
  SaveDivisionNames(*w_);
  EXPECT_FALSE(FolderExists(w_->program.LeagueFolder));
}

// The first and the last slot are checked because a record shifted by one would show at either
// end.
TEST_F(LoadLeagueTest, SaveCityNamesWritesEverySlotPadded) {
  w_->league.CityNames[1] = "Green Bay";
  w_->league.CityNames[192] = "Last";
  SaveCityNames(*w_);
  EXPECT_EQ(FileLengthOrZero(Path("CITY")), 192u * 15);
  EXPECT_EQ(ReadCityName(*w_, 1), "Green Bay");
  EXPECT_EQ(ReadCityName(*w_, 192), "Last");
}

// ---- The free-agent pool ----

PlayerBlock FreeAgent(const char* name, int seasonYearCode, int ratingsMarker) {
  PlayerBlock b;
  b.Player.PlayerTeam = 255;
  b.Player.FullName = name;
  b.Player.ShortName = name;
  b.Player.OffPosition = "RB";
  // The season code decides whether an unrated agent may be rated: 140 and 141 are accepted below,
  // 170 lies after 2005 and is not.
  b.Line1.SeasonYearCode = seasonYearCode;
  b.Line1.Games = 16;
  b.Line1.RushAttempts = 200;
  b.Line1.RushYards = 900;
  b.Line1.Receptions = 20;
  b.Line1.ReceivingYards = 150;
  b.Extra.RatingsMarker = ratingsMarker;
  b.Extra.RunBlock = 4;
  b.Extra.PassBlock = 4;
  b.Extra.Receiving = 5;
  b.Ratings.Durability = 8;
  b.Usage.College = "Ohio State";
  b.Usage.Weight = 215;
  return b;
}

// The file is compared byte for byte, so even rewriting an agent with slightly different ratings
// would fail. Agent 2 is of a late season but carries the marker, and so does not start a rating
// either.
TEST_F(LoadLeagueTest, AFreeAgentPoolRatedTheCurrentWayIsLeftAsItIs) {
  AddTeam(1, "Boston");
  WriteLeague();
  WriteAgentBlock(*w_, 1, FreeAgent("Rated,One", 140, 32033));
  WriteAgentBlock(*w_, 2, FreeAgent("Rated,Two", 170, 32033));
  const auto agents = ReadWholeFile(Path("AGENTS"));
  LoadLeague(*w_);
  EXPECT_EQ(ReadWholeFile(Path("AGENTS")), agents);
}

// Agent 2 alone calls for the rating, and agent 1, already rated, goes through it too. Names,
// season line, usage and durability must come out unchanged.
TEST_F(LoadLeagueTest, AnUnratedFreeAgentHasThePoolRatedAgainWithoutLosingARecord) {
  AddTeam(1, "Boston");
  WriteLeague();
  WriteAgentBlock(*w_, 1, FreeAgent("Old,Rated", 140, 32033));
  WriteAgentBlock(*w_, 2, FreeAgent("Old,Unrated", 141, 0));
  WriteAgentBlock(*w_, 3, FreeAgent("New,Unrated", 170, 0));
  LoadLeague(*w_);
  for (long agent : {1, 2}) {
    SCOPED_TRACE(agent);
    // 139 + agent rebuilds the season codes 140 and 141 written above. The marker 0 given here
    // plays no part, since only the kept fields are compared.
    const PlayerBlock before = FreeAgent(agent == 1 ? "Old,Rated" : "Old,Unrated", 139 + agent, 0);
    const PlayerBlock after = ReadAgentBlock(*w_, agent);
    EXPECT_EQ(after.Extra.RatingsMarker, 32033);
    EXPECT_EQ(after.Player.FullName.Get(), before.Player.FullName.Get());
    EXPECT_EQ(std::memcmp(&after.Line1, &before.Line1, sizeof before.Line1), 0);
    EXPECT_EQ(std::memcmp(&after.Usage, &before.Usage, sizeof before.Usage), 0);
    EXPECT_EQ(after.Ratings.Durability, 8);
  }
  EXPECT_EQ(ReadAgentBlock(*w_, 3).Extra.RatingsMarker, 0) << "a season after 2005 is not rated again";
  // The mode used while the pool is rated must be back at 0, or later rating work would still run
  // in it.
  EXPECT_EQ(w_->scratch.FreeAgentRatingMode, 0);
}

struct PassRateCase {
  long Attempts, Completions, Yards, Touchdowns, Interceptions;
  double Rating;
};

TEST(TeamPassRateTest, RatesTheTeamsPassingTotals) {
  const PassRateCase cases[] = {
      {0, 0, 0, 0, 0, 0},           {300, 180, 2100, 15, 10, 84.0}, {10, 10, 300, 5, 0, 158.3},
      {100, 20, 800, 5, 1, 64.6},  // the completion part below 0 lowers the rating
      {100, 20, 150, 0, 12, 0},     // never below 0
  };
  auto w = MakeWorld();
  for (const PassRateCase& c : cases) {
    Side& side = w->sides[1];
    side.PassAttemptsToday = c.Attempts;
    side.PassCompletionsToday = c.Completions;
    side.PassYardsToday = c.Yards;
    side.PassTouchdownsToday = c.Touchdowns;
    side.InterceptionsThrownToday = c.Interceptions;
    // The totals go in through side 1 and the result comes back in scratch.CalcValue, rounded to
    // one decimal. No attempts must give 0 and not a division by zero.
    TeamPassRate(*w);
    EXPECT_DOUBLE_EQ(w->scratch.CalcValue, c.Rating) << c.Attempts << " " << c.Completions;
  }
}

}  // namespace
}  // namespace tf
