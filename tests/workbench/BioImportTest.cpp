/*
 * Runs ImportBiographies over a small test league and checks what it stores for rostered players,
 * a free agent and the team record. The fixture writes a 1970 league to the data files, and each
 * test then puts season CSV files into the history folder before importing. Results are read back
 * from the league's records, so the checks cover what was saved as well as the returned outcome. A
 * separate table test covers BioTeamKey, which turns a team abbreviation and a season into the
 * team key used by the season files.
 */
#include "workbench/BioImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/SaveTeam.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;
using test::StoredSide;

// A row of a season file: team, last, first and second first name, birth date, height, weight,
// college, uniform number.
std::string BioLine(const std::string& team, const std::string& last, const std::string& first,
                    const std::string& goesBy, const std::string& birth, const std::string& height,
                    const std::string& weight, const std::string& college, const std::string& uniform) {
  // Values are joined without quoting, so none may contain a comma. Counting from 1, the birth
  // date is field 8, the height 9 and the weight 10, the numbers the refusal messages quote.
  return "1," + team + ",x,x," + last + "," + first + "," + goesBy + "," + birth + "," + height + "," + weight + "," +
         college + "," + uniform + "\r\n";
}
const std::string kHeader = "Id,Team,a,b,Last,First,Goes,Born,Ht,Wt,College,No\r\n";

// Two teams of the 1970 season and a free agent of 1970.
class BioImport : public ::testing::Test {
 protected:
  // folders_ is built from *league_, so league_ has to stay declared before it: members are
  // initialised in declaration order.
  BioImport() : league_(2), folders_(*league_) {
    World& w = *league_;
    CreateFolderTree(folders_.Path(WorkbenchFolder::HistoryData));
    // The season goes into both team records before LoadLeague runs, so the league is loaded as a
    // 1970 one.
    for (int team : {1, 2}) {
      TeamRecord header = ReadTeamRecord(w, team);
      header.SeasonYear = 1970;
      WriteTeamRecord(w, team, header);
    }
    LoadLeague(w);
    league_.LoadIntoSideOne(1);
    const char* names[] = {"Moss,Raymond", "Hill,Bo", "Cole,Tim", "Dunn,Al"};
    for (int s = 1; s <= 4; ++s) {
      w.sides[1].Players[s].FullName = names[s - 1];
      // A known college in every slot lets a test tell a player the import filled in from one it
      // left alone.
      w.sides[1].PlayerUsage[s].College = "Before";
    }
    SaveTeam(w);
    PlayerBlock agent;
    agent.Player.PlayerTeam = 255;
    agent.Player.FullName = "Free,Fred";
    agent.Player.OffPosition = "WR";
    // Season codes count from 1850, so 120 is 1970.
    agent.Line1.SeasonYearCode = 120;
    WriteAgentBlock(w, 1, agent);
  }
  void Put(int season, const std::string& rows) {
    AdminLeague::PutText(folders_.Path(WorkbenchFolder::HistoryData), BioFileName(season), kHeader + rows);
  }
  AdminLeague league_;
  WorkbenchFolders folders_;
};

// Each player's row read back: by his names, by the name he went by, a season later; a free
// agent under any team. A January birthday makes him a year older in the season.
TEST_F(BioImport, PlayersCompletedFromTheirSeasons) {
  World& w = *league_;
  // Hill is stored as "Hill,Bo" while his first name here is Robert, so only the second first name
  // can match him. The PIN rows also give the second team a presence in the file, without which
  // the import would stop at it.
  Put(1970, BioLine("HAR", "Moss", "Raymond", "Ray", "01/15/1950", "6-2", "215", "North U", "33") +
                BioLine("HAR", "Hill", "Robert", "Bo", "02/03/1950", "5-11", "190", "South U", "21") +
                BioLine("PIN", "Free", "Fred", "", "03/01/1945", "6-0", "200", "Free U", "80") +
                BioLine("PIN", "Nobody", "Else", "", "03/01/1945", "6-0", "200", "U", "1"));
  // Cole has no 1970 row and is found here, yet his age is still expected for 1970: 1970 - 1948 =
  // 22, not 23.
  Put(1971, BioLine("HAR", "Cole", "Tim", "", "12/30/1948", "6-4", "250", "East U", "77"));
  const ImportOutcome out = ImportBiographies(w, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "Import Complete!");
  struct Want {
    int Slot;
    const char* College;
    int Age, Feet, Inches, Weight, Uniform;
  };
  const Want wants[] = {
      {1, "North U", 21, 6, 2, 215, 33},
      {2, "South U", 20, 5, 11, 190, 21},
      {3, "East U", 22, 6, 4, 250, 77},
      {4, "Before", -1, 0, 0, 0, 0},
  };
  const std::unique_ptr<Side> side = StoredSide(w, 1);
  for (const Want& want : wants) {
    const PlayerUsageRecord& u = side->PlayerUsage[want.Slot];
    EXPECT_EQ(u.College.Get(), want.College) << want.Slot;
    EXPECT_EQ(side->StatLines[1][want.Slot].SeasonYearCode, 120) << want.Slot;
    if (want.Age < 0) continue;
    EXPECT_EQ(side->Players[want.Slot].Age, want.Age) << want.Slot;
    EXPECT_EQ(u.HeightFeet, want.Feet) << want.Slot;
    EXPECT_EQ(u.HeightInches, want.Inches) << want.Slot;
    EXPECT_EQ(u.Weight, want.Weight) << want.Slot;
    EXPECT_EQ(side->Players[want.Slot].UniformNumber, want.Uniform) << want.Slot;
  }
  EXPECT_EQ(ReadTeamRecord(w, 1).Nickname.Get(), ReadTeamRecord(w, 1).City.Get());
  const PlayerBlock agent = ReadAgentBlock(w, 1);
  EXPECT_EQ(agent.Usage.College.Get(), "Free U");
  EXPECT_EQ(agent.Player.Age, 25);
}

// A bad line refuses the import with its file and line; a team its season's file lacks stops
// the import there, the teams before it kept.
TEST_F(BioImport, RefusalsAndAMissingTeam) {
  World& w = *league_;
  const std::string before = AdminLeague::Read(w.program.LeagueFolder + "FB3.1");
  Put(1970, BioLine("HAR", "Moss", "Raymond", "", "01/15/1950", "6-2", "heavy", "U", "33"));
  EXPECT_EQ(ImportBiographies(w, folders_).Message, "1970RSR.csv line 2: field 10 is not a weight from 0 to 999");
  Put(1970, BioLine("HAR", "Moss", "Raymond", "", "Jan 1950x", "6-2", "200", "U", "33"));
  EXPECT_EQ(ImportBiographies(w, folders_).Message, "1970RSR.csv line 2: field 8 is not a birth date ending in its year");
  // Both refusals must leave the team's file byte for byte as it was, so a bad row is caught
  // before anything is written.
  EXPECT_EQ(AdminLeague::Read(w.program.LeagueFolder + "FB3.1"), before);

  Put(1970, BioLine("HAR", "Moss", "Raymond", "", "01/15/1950", "6-2", "215", "North U", "33"));
  const ImportOutcome out = ImportBiographies(w, folders_);
  EXPECT_FALSE(out.Imported);
  EXPECT_EQ(out.Message, "PIN is not a team of the 1970 season (1970RSR.csv in " +
                             folders_.Path(WorkbenchFolder::HistoryData) + ")");
  // Team 1 was already stored when the import stopped at team 2, so a false Imported does not mean
  // that nothing changed.
  EXPECT_EQ(StoredSide(w, 1)->PlayerUsage[1].College.Get(), "North U");

  // No history folder: nothing, and nothing said.
  std::filesystem::remove_all(folders_.Path(WorkbenchFolder::HistoryData));
  const ImportOutcome none = ImportBiographies(w, folders_);
  EXPECT_FALSE(none.Imported);
  EXPECT_EQ(none.Message, "");
}

TEST(BioTeamKey, Translations) {
  struct Case {
    const char* Abbreviation;
    int Season;
    const char* Key;
  };
  // The season matters as well as the abbreviation: LA gives SL in 2016 but LA in 2015, and CHI
  // gives CHIB in 1959 but CHI in 1960. Lower case and a trailing blank are accepted, and GB
  // passes through unchanged.
  const Case cases[] = {{"LA", 2016, "SL"}, {"la ", 2015, "LA"}, {"NYN", 1970, "NYG"}, {"NYA", 1970, "NYJ"},
                        {"AZ", 1990, "ARZ"}, {"ARI", 1990, "ARZ"}, {"STL", 1970, "SL"}, {"DAT", 1960, "DALT"},
                        {"CHC", 1950, "CHIC"}, {"CHI", 1959, "CHIB"}, {"CHI", 1960, "CHI"}, {"CHH", 1950, "CHIH"},
                        {"GB", 1970, "GB"}};
  for (const Case& c : cases) EXPECT_EQ(BioTeamKey(c.Abbreviation, c.Season), c.Key) << c.Abbreviation << c.Season;
}

}  // namespace
}  // namespace tf
