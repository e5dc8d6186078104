/*
 * Drives the college roster and statistics imports through CSV files written to disk and answers
 * queued in the prompter, then checks the outcome message, the questions shown and the rosters as
 * stored. The fixtures build on one two-college league: the roster tests write one file, the
 * statistics tests one file for each of the fourteen categories. Answers have to be queued before
 * the import is called, in the order the questions come. Tests that expect a refusal compare the
 * raw roster files with a copy taken beforehand, so a partial write would show too.
 */
#include "workbench/CollegeImports.h"

#include <gtest/gtest.h>

#include "data/TeamFiles.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "teamadmin/AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// The season in the names of the files the fixtures write. The import has to look for the same
// year, or it would not find them.
constexpr int kYear = kEditionYear - 1;

// A league of two colleges, "Texas A+M" (slot 1) and "Mississippi St." (slot 2), of `kind`.
class CollegeLeague : public ::testing::Test {
 protected:
  // Teams count from 1, hence the blank first city. The name goes both into the city names and
  // into the team record, which is read first so that its other fields survive the write. The
  // reload comes last, so that the league in memory holds the new names and kind.
  explicit CollegeLeague(const char* kind = "C") : league_(2), folders_(*league_) {
    stats_ = folders_.Path(WorkbenchFolder::CollegeStats);
    CreateFolderTree(stats_);
    const char* cities[] = {"", "Texas A+M", "Mississippi St."};
    for (int team : {1, 2}) {
      WriteCityName(*league_, team, cities[team]);
      TeamRecord header = ReadTeamRecord(*league_, team);
      header.City = cities[team];
      header.TeamKind = kind;
      WriteTeamRecord(*league_, team, header);
    }
    league_.Reload();
  }
  // Both roster files as raw text, so that comparing two results covers every field, including
  // those no test reads.
  std::string Rosters() const {
    return AdminLeague::Read(league_->program.LeagueFolder + "FB3.1") +
           AdminLeague::Read(league_->program.LeagueFolder + "FB3.2");
  }
  void PutRoster(const std::string& rows) {
    AdminLeague::PutText(stats_, CollegeRosterFileName(kYear, 2), "First,Last,College,Wt,Ht,No,Pos\r\n" + rows);
  }

  // Declared before folders_, which is built from it: members are initialised in the order of
  // their declaration.
  AdminLeague league_;
  WorkbenchFolders folders_;
  std::string stats_;
};

// The second argument decides the ending of the file name: up to 64 it is FCS, and 65 is the first
// value that gives FBS.
TEST(CollegeRosterImport, FileNamesAndPositions) {
  EXPECT_EQ(CollegeRosterFileName(2022, 64), "2022 College FB Rosters FCS.csv");
  EXPECT_EQ(CollegeRosterFileName(2022, 65), "2022 College FB Rosters FBS.csv");
  struct Case {
    const char* Field;
    const char* Code;
    int Kind;
  };
  // Kind 1 goes with offensive codes, 2 with defensive and 3 with kicking ones; 0 is a field that
  // gives no position, and -1 one the import does not know. The field is trimmed and put in
  // capitals first, so " qb " gives QB. Some codes are then replaced, as NT by DT or PK by K,
  // while an unknown one such as EDGE comes back as it stands.
  const Case cases[] = {
      {"", "", 0},       {"n", "N", 0},          {";N", ";N", 0},     {" qb ", "QB", 1},  {"C-T", "C-T", 1},
      {"OL", "OL", 1},   {"lb-s", "LB-S", 2},    {"DE-LB", "DE-LB", 2}, {"K-P", "K-P", 3}, {"PK", "K", 3},
      {"LS", "C", 1},    {"FB", "RB", 1},        {"OT", "T", 1},      {"NT", "DT", 2},    {"ATH", "RB-WR", 1},
      {"PR", "RB-WR", 1}, {"KR", "KR", -1},      {"EDGE", "EDGE", -1},
  };
  for (const Case& c : cases) {
    const CollegePosition p = CollegeRosterPosition(c.Field);
    EXPECT_EQ(p.Code, c.Code) << c.Field;
    EXPECT_EQ(p.Kind, c.Kind) << c.Field;
  }
}

class ProRoster : public CollegeLeague {
 protected:
  // A kind other than "C" makes the import ask about the year before its usual question, so tests
  // on this fixture queue one more answer.
  ProRoster() : CollegeLeague("P") {}
};

// The rows read back into their colleges' slots in file order, with the year question of a
// league that is not a college one, and the position and college questions answered Yes; the
// slots past the rows and the other college's are emptied.
TEST_F(ProRoster, RowsReadBackIntoTheirColleges) {
  // College names match whatever their letter case, and with "&" for "+". Zed's row has no
  // college: it is passed over without a question and takes no slot. The XYZ row does take one,
  // the fourth of Texas A+M, once its question is answered Yes.
  PutRoster(
      "Joe,Alpha,Texas A&M,210,74,12,qb\r\n"
      "Al,Beta,texas a+m,190.5,71,3,ATH\r\n"
      "Pat,Gamma,Texas A+M,180,70,9,LS\r\n"
      "Ken,Delta,Mississippi St.,200,72,1,PK\r\n"
      "Zed,Omega,,150,60,2,WR\r\n"
      "Bad,Pos,Texas A+M,170,69,4,XYZ\r\n"
      "Un,Known,Nowhere U,160,68,5,CB\r\n");
  // One Yes each for the year, the import itself, the position XYZ and the college Nowhere U.
  for (int i = 0; i < 4; ++i) league_.Prompter.Expect(MsgYes);
  const CollegeImportOutcome out = ImportCollegeRosters(*league_, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "Complete!");
  const auto& shown = league_.Prompter.Shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].Text, "Year should be 2022 COLLEGE teams. Continue?");
  EXPECT_EQ(shown[0].Title, shown[0].Text);
  EXPECT_EQ(shown[1].Text, "Import College Player Names?");
  EXPECT_EQ(shown[2].Text, "Invalid Import Position: XYZ  PPP= 6");
  EXPECT_EQ(shown[3].Text, "Invalid Import Team: Nowhere U  PPP= 7");
  // Roster is the team whose stored side is read, Team the number expected in the player's record.
  // They differ for the freed slot, which is looked up in roster 1 but must hold team 0.
  struct Want {
    int Roster, Team, Slot;
    const char* Name;
    const char* Short;
    int Weight, Feet, Inches, Uniform;
    // A null position is not checked, while an empty string demands that the stored one be empty.
    const char* Off;
    const char* Def;
    const char* St;
  };
  // The rosters as written (the team loader passes over a slot without positions).
  const std::unique_ptr<Side> one = test::StoredSide(*league_, 1);
  const std::unique_ptr<Side> two = test::StoredSide(*league_, 2);
  // Heights come in inches and are stored as feet and inches: 74 is 6 x 12 + 2, so 6 and 2. The
  // weight 190.5 is stored as 190.
  const Want wants[] = {
      {1, 1, 1, "Alpha,Joe", "Alpha", 210, 6, 2, 12, "QB", nullptr, nullptr},
      {1, 1, 2, "Beta,Al", "Beta", 190, 5, 11, 3, "RB-WR", nullptr, nullptr},
      {1, 1, 3, "Gamma,Pat", "Gamma", 180, 5, 10, 9, "C", nullptr, nullptr},
      // A position the import does not know writes none: the emptied slot had none left, so the
      // team's save frees it.
      {1, 0, 4, "Pos,Bad", "Pos", 170, 5, 9, 4, "", "", ""},
      {2, 2, 1, "Delta,Ken", "Delta", 200, 6, 0, 1, nullptr, nullptr, "K"},
  };
  for (const Want& want : wants) {
    const Side& side = want.Roster == 1 ? *one : *two;
    const PlayerRecord& p = side.Players[want.Slot];
    const PlayerUsageRecord& u = side.PlayerUsage[want.Slot];
    EXPECT_EQ(static_cast<int>(p.PlayerTeam), want.Team) << want.Name;
    EXPECT_EQ(p.FullName.Get(), want.Name);
    EXPECT_EQ(p.ShortName.Get(), want.Short) << want.Name;
    EXPECT_EQ(u.Weight, want.Weight) << want.Name;
    EXPECT_EQ(u.HeightFeet, want.Feet) << want.Name;
    EXPECT_EQ(u.HeightInches, want.Inches) << want.Name;
    EXPECT_EQ(u.BioMarker, 123) << want.Name;
    EXPECT_EQ(p.UniformNumber, want.Uniform) << want.Name;
    if (want.Off) {
      EXPECT_EQ(p.OffPosition.Get(), want.Off) << want.Name;
    }
    if (want.Def) {
      EXPECT_EQ(p.DefPosition.Get(), want.Def) << want.Name;
    }
    if (want.St) {
      EXPECT_EQ(p.StPosition.Get(), want.St) << want.Name;
    }
  }
  // Four rows went to the first college and one to the second, so the emptied slots begin at 5 and
  // at 2.
  for (int slot = 5; slot <= 12; ++slot) EXPECT_EQ(one->Players[slot].PlayerTeam, 0) << slot;
  for (int slot = 2; slot <= 12; ++slot) EXPECT_EQ(two->Players[slot].PlayerTeam, 0) << slot;
}

// 102 players of one college: rows 101 and 102 each replace slot 100, and each is told.
TEST_F(CollegeLeague, AboveAHundredPlayersTheLastSlotIsReplaced) {
  std::string rows;
  for (int i = 1; i <= 102; ++i) rows += "P" + std::to_string(i) + ",Last,Texas A+M,200,70,1,QB\r\n";
  PutRoster(rows);
  // A league of kind "C" gets no year question, so one answer is enough. The two notices about the
  // hundred players need none, yet they are recorded among the texts shown, which makes three.
  league_.Prompter.Expect(MsgYes);
  ASSERT_TRUE(ImportCollegeRosters(*league_, folders_).Imported);
  const auto& shown = league_.Prompter.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].Text, "Texas A+M Over 100 Players!");
  EXPECT_EQ(shown[2].Text, "Texas A+M Over 100 Players!");
  const std::unique_ptr<World> one = league_.Reopen(1);
  // Slot 99 proves that the rows before the limit stay where they were put. Slot 100 held P100,
  // then P101, and ends with P102.
  EXPECT_EQ(one->sides[1].Players[99].FullName.Get(), "Last,P99");
  EXPECT_EQ(one->sides[1].Players[100].FullName.Get(), "Last,P102");
}

// A bad line refuses the file, and a "No" to a question ends the import: no roster changes.
TEST_F(CollegeLeague, RefusalsAndNoChangeNothing) {
  const std::string file = CollegeRosterFileName(kYear, 2);
  const std::string before = Rosters();
  struct Case {
    std::string Rows;
    std::vector<int> Answers;
    std::string Message;
  };
  // The first answer is for the import question, a second one for the position or college
  // question. A bad field is reported with file and line after that first Yes; a No gives an empty
  // message, which is how the two endings can be told apart.
  const Case cases[] = {
      {"A,B,Texas A+M,heavy,70,1,QB\r\n", {MsgYes}, file + " line 2: field 4 is not a weight from 0 to 32767"},
      {"A,B,Texas A+M,200,70,1\r\n", {MsgYes}, file + " line 2: 6 fields, 7 expected"},
      {"A,B,Texas A+M,200,70,256,QB\r\n", {MsgYes}, file + " line 2: field 6 is not a uniform number from 0 to 255"},
      {"A,B,Texas A+M,200,70,1,XX\r\n", {MsgYes, MsgNo}, ""},
      {"A,B,Elsewhere,200,70,1,QB\r\n", {MsgYes, MsgNo}, ""},
      {"A,B,Texas A+M,200,70,1,QB\r\n", {MsgNo}, ""},
  };
  // The cases share one league and one earlier copy of the rosters, so a change made by one case
  // would fail the later ones as well.
  for (const Case& c : cases) {
    PutRoster(c.Rows);
    for (int answer : c.Answers) league_.Prompter.Expect(answer);
    const CollegeImportOutcome out = ImportCollegeRosters(*league_, folders_);
    EXPECT_FALSE(out.Imported) << c.Rows;
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(Rosters(), before) << c.Rows;
  }
}

TEST(CollegeStatistics, NameMatches) {
  struct Case {
    const char* Row;
    const char* First;
    const char* Last;
    bool Matches;
  };
  // The row's name is compared with first name, blank and last name. "CHRISTOPHER MONTGOME" is the
  // 20 characters that agree in the second case. A row may be shorter than the player's name but
  // not run past it, so ALPHAS is refused for ALPHA. With equal surnames the first letter of the
  // first name decides: JOHN passes for JOE, BOB does not.
  const Case cases[] = {
      {"JOE ALPHA", "JOE", "ALPHA", true},
      {"CHRISTOPHER MONTGOMERY-SMITH", "CHRISTOPHER", "MONTGOMERY-SMYTHE", true},  // the first 20 agree
      {"AL BETA", "AL", "BETA JR.", true},                                        // the beginning of the name
      {"J. ALPHA", "JOE", "ALPHA", true},                                          // initial and surname
      {"JOHN ALPHA", "JOE", "ALPHA", true},
      {"BOB ALPHA", "JOE", "ALPHA", false},
      {"JOE ALPHAS", "JOE", "ALPHA", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CollegeNameMatches(c.Row, c.First, c.Last), c.Matches) << c.Row;
  EXPECT_EQ(CollegeStatCategories().size(), 14u);
  EXPECT_EQ(CollegeStatFileName(2022, "Rushing Stats"), "2022 College FB Rushing Stats.csv");
}

class CollegeStats : public CollegeLeague {
 protected:
  // Both teams are loaded into the same side, so each has to be saved before the next one replaces
  // it.
  CollegeStats() {
    for (int team : {1, 2}) {
      league_.LoadIntoSideOne(team);
      Side& side = league_->sides[1];
      if (team == 1) {
        side.Players[1].FullName = "Alpha,Joe";
        // Stored with the suffix, so that the file's "Al Beta" has to be found through the
        // beginning of the name.
        side.Players[2].FullName = "Beta Jr.,Al";
      } else {
        side.Players[1].FullName = "Gamma,Pat";
      }
      SaveTeam(*league_);
    }
    // In the order of CollegeStatCategories(), since Put pairs heading and category by index. The
    // tests use the same indexes: 0 is rushing, 1 receiving, 2 passing, 3 the fumbles, 7 the
    // kicking long, 10 the punt long and 13 the tackles.
    const char* headers[] = {"Name,School,G,Att,Yds,TD",          "Name,School,G,Rec,Yds,TD",
                             "Name,School,G,Cmp,Att,Yds,TD,Int",  "Name,School,G,FR,Yds,TD,FF",
                             "Name,School,G,Int,Yds,TD,PD",       "Name,School,G,Ret,Yds,TD",
                             "Name,School,G,XPM,XPA,FGM,FGA",     "Name,School,FGM,FGA,Long",
                             "Name,School,G,Ret,Yds,TD",          "Name,School,G,Punts,Yds",
                             "Name,School,Punts,TB,LONG",         "Name,School,Rec,Long",
                             "Name,School,Att,Yds,Long",          "Name,School,G,Tkl,Sacks"};
    for (std::size_t c = 0; c < 14; ++c) files_.push_back(std::string(headers[c]) + "\r\n");
  }
  void Put() {
    for (std::size_t c = 0; c < 14; ++c)
      AdminLeague::PutText(stats_, CollegeStatFileName(kYear, CollegeStatCategories()[c]), files_[c]);
  }
  std::vector<std::string> files_;
};

// The figures read back into the real-life lines of their players, the unmatched rows in the
// report, the "No players found" question of the first four categories answered Yes.
TEST_F(CollegeStats, RowsReadBackAndTheMissingReported) {
  // The backslash and the text after it are no part of the name, so this row still finds Joe
  // Alpha. Nobody Here has a known college but no player, which puts him in the report.
  files_[0] += "Joe Alpha\\jalpha01,Texas A&M,10,100,500,5\r\nNobody Here,Texas A&M,1,2,3,4\r\n"
               "Pat Gamma,Mississippi State,9,9,9,9\r\n";
  files_[1] += "J. Alpha,Texas A+M,11,30,400.5,3\r\n";
  files_[2] += "Al Beta,Texas A+M,12,150,250,2000,15,7\r\nPat Gamma,Mississippi State,8,5,10,60,1,2\r\n";
  files_[3] += "Joe Alpha,Texas A+M,10,2,0,1,3\r\n";
  files_[7] += "X Y,Texas A+M,1,2,52\r\n";
  files_[10] += "Joe Alpha,Texas A+M,40,5,61\r\nZ Z,Texas A+M,40,5,61\r\n";
  Put();
  // One Yes for the import and three for Mississippi St., which has no match in rushing, receiving
  // and fumbles. Its passing row does match, and Texas A+M has a player in each of the first four
  // files.
  for (int i = 0; i < 4; ++i) league_.Prompter.Expect(MsgYes);
  const CollegeImportOutcome out = ImportCollegeStatistics(*league_, folders_);
  ASSERT_TRUE(out.Imported) << out.Message;
  EXPECT_EQ(out.Message, "DONE! Check: College Players In Data Files But Not In Season Folder.txt");
  const auto& shown = league_.Prompter.Shown();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].Text, "Import College Player STATS?");
  EXPECT_EQ(shown[1].Text, "No players found: Mississippi St. Rushing Stats");
  EXPECT_EQ(shown[2].Text, "No players found: Mississippi St. Receiving Stats");
  EXPECT_EQ(shown[3].Text, "No players found: Mississippi St. FR and FF stats");
  const std::unique_ptr<World> one = league_.Reopen(1);
  const StatLine& alpha = one->sides[1].StatLines[1][1];
  EXPECT_EQ(alpha.Games, 10);  // the last file listing him: receiving's 11, then the fumbles' 10
  EXPECT_EQ(alpha.RushAttempts, 100);
  EXPECT_EQ(alpha.RushYards, 500);
  EXPECT_EQ(alpha.RushTouchdowns, 5);
  EXPECT_EQ(alpha.Receptions, 30);
  EXPECT_EQ(alpha.ReceivingYards, 400);  // 400.5 to the even neighbour
  EXPECT_EQ(alpha.FumblesRecovered, 2);
  EXPECT_EQ(alpha.FumbleTouchdowns, 1);
  EXPECT_EQ(alpha.ForcedFumbles, 3);
  EXPECT_EQ(alpha.PuntLong, 61);
  const StatLine& beta = one->sides[1].StatLines[1][2];
  EXPECT_EQ(beta.Completions, 150);
  EXPECT_EQ(beta.PassAttempts, 250);
  EXPECT_EQ(beta.PassingYards, 2000);
  EXPECT_EQ(beta.InterceptionsThrown, 7);
  const std::unique_ptr<World> two = league_.Reopen(2);
  const StatLine& gamma = two->sides[1].StatLines[1][1];
  EXPECT_EQ(gamma.PassingYards, 60);  // "Mississippi State" is "Mississippi St." in the passing file only
  // Shows that the row's 9 was not taken, without relying on what the fixture had stored there.
  EXPECT_NE(gamma.RushAttempts, 9);
  // Every category gets its heading, even with nothing to list. Names appear in capitals, with the
  // figures labelled. Gamma's rushing row is absent because its school matches neither team there,
  // and a row like that is not reported.
  EXPECT_EQ(AdminLeague::Read(league_->program.LeagueFolder + kMissingCollegePlayersFileName),
            "\r\nRushing Stats---------------\r\n"
            "Rushing Stats Texas A+M NOBODY HERE  G=1  Att=2  Yds=3  TD=4  \r\n"
            "\r\nReceiving Stats---------------\r\n\r\nPassing Stats---------------\r\n"
            "\r\nFR and FF stats---------------\r\n\r\nInterceptions stats---------------\r\n"
            "\r\nKick Return stats---------------\r\n\r\nKicking Stats---------------\r\n"
            "\r\nKicking Long---------------\r\nKicking Long Texas A+M X Y  Field Goal Long=52  \r\n"
            "\r\nPunt Return stats---------------\r\n\r\nPunting stats---------------\r\n"
            "\r\nPunt TB and LONG---------------\r\nPunt TB and LONG Texas A+M Z Z  TB=5  LONG=61  \r\n"
            "\r\nReceiving Long---------------\r\n\r\nRushing Long---------------\r\n"
            "\r\nTackles Sacks stats---------------\r\n");
}

// A bad figure refuses the import with its file and line, changing nothing; a "No" to the
// question stops the import there, the teams done before it written.
TEST_F(CollegeStats, RefusalsAndAStop) {
  const std::string before = Rosters();
  const std::string rushing = CollegeStatFileName(kYear, "Rushing Stats");
  struct Case {
    std::size_t File;
    std::string Row;
    std::string Message;
  };
  // File is the index into files_. The last case puts the bad row in the last category, yet one
  // answer is still enough: the files are checked before the first "No players found" question can
  // come up.
  const Case cases[] = {
      {0, "Joe Alpha,Texas A+M,10,100,lots,5\r\n", rushing + " line 2: field 5 is not a number from -32768 to 32767"},
      {0, "Joe Alpha,Texas A+M,300,100,5,5\r\n", rushing + " line 2: field 3 is not a number from 0 to 255"},
      {13, "Joe Alpha,Texas A+M,10,5\r\n",
       CollegeStatFileName(kYear, "Tackles Sacks stats") + " line 2: 4 fields, 5 expected"},
  };
  for (const Case& c : cases) {
    // The row is taken out again once the files are written, so the next case starts from headings
    // alone.
    const std::string kept = files_[c.File];
    files_[c.File] += c.Row;
    Put();
    files_[c.File] = kept;
    league_.Prompter.Expect(MsgYes);
    const CollegeImportOutcome out = ImportCollegeStatistics(*league_, folders_);
    EXPECT_FALSE(out.Imported);
    EXPECT_EQ(out.Message, c.Message);
    EXPECT_EQ(Rosters(), before);
  }
  // The import goes through the categories in turn and through the teams within each. Texas A+M's
  // rushing is saved, then the No answers the question about Mississippi St. in the same category,
  // so the receiving file is never reached and its 30 receptions are not stored.
  files_[0] += "Joe Alpha,Texas A+M,10,100,500,5\r\n";
  files_[1] += "Joe Alpha,Texas A+M,11,30,400,3\r\n";
  Put();
  league_.Prompter.Expect(MsgYes);
  league_.Prompter.Expect(MsgNo);
  const CollegeImportOutcome out = ImportCollegeStatistics(*league_, folders_);
  EXPECT_FALSE(out.Imported);
  EXPECT_EQ(out.Message, "");
  // Held in a variable because alpha refers into this world, which would otherwise be destroyed at
  // the end of the statement.
  const auto reopened = league_.Reopen(1);
  const StatLine& alpha = reopened->sides[1].StatLines[1][1];
  EXPECT_EQ(alpha.RushAttempts, 100);
  EXPECT_NE(alpha.Receptions, 30);
}

}  // namespace
}  // namespace tf
