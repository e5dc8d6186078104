// The import of team colours, nicknames and logos: the presentation of the source folder's
// slot with the same city, the highest such slot winning, put on the league's team; everything
// else of the team stays, and a team without a match is not written at all.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "data/TeamFiles.h"
#include "exchange/ExchangeWorld.h"
#include "exchange/TeamLooksImport.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/TempFolder.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ExchangeWorld;

// The source folder: TEAMS, TEAMMISC and FbGamePlan records written by hand.
struct Source {
  test::TempFolder folder;
  // Writes one team into the same slot of all three source files, since the looks are spread over
  // TEAMS, TEAMMISC and FbGamePlan. Most values are built from the nickname or the colour, so a
  // value found in the league later tells which slot it came from.
  void Team(int slot, const std::string& city, const std::string& nickname, const std::string& abbreviation,
            int colour) {
    TeamRecord t{};
    t.City = city;
    t.Nickname = nickname;
    t.Abbreviation = abbreviation;
    // The coach's name here, the 99 wins and the streak of 9 below are values the import must not
    // carry over; each is unlike what a test expects to find afterwards.
    t.CoachName = "Source Coach";
    t.OldParkNumber = 7;
    t.HomePark = 77;
    t.LegacyForeColorNumber = 3;
    t.LegacyBackColorNumber = 4;
    t.CoachAddress = "1 " + nickname + " Road";
    t.CoachState = "NY";
    t.CoachZip = "12345";
    t.CoachEmail = nickname + "@mail";
    t.CoachCity = "Town";
    t.CoachPhone = "555-0100";
    t.Wins = 99;
    RecordFile(folder.Path() + "TEAMS", 420, RecordFile::Mode::ReadWrite).Write(slot, t);
    TeamMiscRecord m{};
    // The five colours are consecutive, so a mix-up between fields shows: colour 200 gives 203 for
    // the road background and 204 for the third colour.
    m.HomeForeColor = colour;
    m.HomeBackColor = colour + 1;
    m.RoadForeColor = colour + 2;
    m.RoadBackColor = colour + 3;
    m.ThirdColor = colour + 4;
    m.LogoFile = nickname + ".bmp";
    // Entries 1 and 3 are filled and entry 2 stays empty, which lets a test see that an empty
    // source name arrives as empty.
    m.HorizontalFieldFiles[1] = nickname + " dry";
    m.HorizontalFieldFiles[3] = nickname + " snow";
    m.StreakCount = 9;
    RecordFile(folder.Path() + "TEAMMISC", 1000, RecordFile::Mode::ReadWrite).Write(slot, m);
    GamePlanRecord p{};
    p.VerticalFieldFiles[2] = nickname + " rain";
    RecordFile(folder.Path() + "FbGamePlan", 10000, RecordFile::Mode::ReadWrite).Write(slot, p);
  }
};

TEST(ImportTeamLooks, TheHighestSlotWithTheCityGivesItsLooksAndNothingElseChanges) {
  ExchangeWorld world;
  World& w = *world;
  const std::string city1 = Trim(world.League().Team(1).CityName);
  Source source;
  // Slots 3 and 5 both name the city of league team 1, slot 3 in capitals with blanks around it.
  // Taking the first match would give the Hawks; the highest gives the Eagles. Slot 6 is higher
  // still, but its city is another one.
  source.Team(3, "  " + UpperAscii(city1) + " ", "Hawks", "HWK", 100);
  source.Team(5, city1, "Eagles", "EGL", 200);
  source.Team(6, "Nowhere", "Owls", "OWL", 300);
  const std::string league = w.program.LeagueFolder;
  // These copies must be taken before the import, because it rewrites the same league files that
  // are read again below.
  const TeamRecord before1 = ReadTeamRecord(w, 1);
  const TeamMiscRecord misc1 = ReadTeamMiscRecord(w, 1);
  const auto teamsBefore = ReadWholeFile(league + "TEAMS");

  ImportTeamLooksForm form(w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.CurrentLeagueLabel.Caption, league);
  ASSERT_TRUE(form.Dir1.SetPath(source.folder.Path()));
  // The answer is queued before the click, as the question is asked and answered inside
  // Command2_Click.
  world.Prompter.Expect(MsgYes);
  form.Command2_Click();
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  const std::string ask = "Import from " + WithoutTrailingSep(source.folder.Path());
  EXPECT_EQ(world.Prompter.Shown()[0].Text, ask);
  EXPECT_EQ(world.Prompter.Shown()[0].Title, ask);
  EXPECT_FALSE(form.Visible);

  const TeamRecord t = ReadTeamRecord(w, 1);
  EXPECT_EQ(t.Nickname.Get(), "Eagles");
  EXPECT_EQ(t.Abbreviation.Get(), "EGL");
  EXPECT_EQ(t.OldParkNumber, 7);
  EXPECT_EQ(t.HomePark, 77);
  EXPECT_EQ(t.LegacyForeColorNumber, 3);
  EXPECT_EQ(t.LegacyBackColorNumber, 4);
  EXPECT_EQ(t.CoachAddress.Get(), "1 Eagles Road");
  EXPECT_EQ(t.CoachEmail.Get(), "Eagles@mail");
  EXPECT_EQ(t.CoachPhone.Get(), "555-0100");
  // Raw compares the stored field as it stands, while the checks above use Get for the text.
  EXPECT_EQ(t.City.Raw(), before1.City.Raw());          // the city and coach stay
  EXPECT_EQ(t.CoachName.Raw(), before1.CoachName.Raw());
  EXPECT_EQ(t.Wins, before1.Wins);
  const TeamMiscRecord m = ReadTeamMiscRecord(w, 1);
  EXPECT_EQ(m.HomeForeColor, 200);
  EXPECT_EQ(m.RoadBackColor, 203);
  EXPECT_EQ(m.ThirdColor, 204);
  EXPECT_EQ(m.LogoFile.Get(), "Eagles.bmp");
  EXPECT_EQ(m.HorizontalFieldFiles[1].Get(), "Eagles dry");
  EXPECT_EQ(m.HorizontalFieldFiles[2].Get(), "");
  EXPECT_EQ(m.StreakCount, misc1.StreakCount);
  EXPECT_EQ(ReadGamePlan(w, 1).VerticalFieldFiles[2].Get(), "Eagles rain");
  // Teams without a match keep every byte of their records.
  for (int team = 2; team <= 4; ++team) {
    RecordFile teams(league + "TEAMS", 420, RecordFile::Mode::Read);
    TeamRecord now = teams.Read<TeamRecord>(team);
    // Slots count from 1 and each record takes 420 bytes, so team 2 starts at byte 420 of the
    // saved image and team 4 at byte 1260.
    TeamRecord old{};
    std::memcpy(&old, teamsBefore.data() + (team - 1) * 420, sizeof old);
    EXPECT_EQ(std::memcmp(&now, &old, sizeof old), 0) << team;
  }
}

TEST(ImportTeamLooks, NoLeavesTheLeagueAndASourceLinkIsNotRead) {
  ExchangeWorld world;
  World& w = *world;
  Source source;
  source.Team(5, Trim(world.League().Team(1).CityName), "Eagles", "EGL", 200);
  // An image of the whole league folder is compared after the No, so a write to a file other than
  // the three team files would show as well.
  const test::FolderImage before = test::ImageOf(w.program.LeagueFolder);
  ImportTeamLooksForm form(w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_TRUE(form.Dir1.SetPath(source.folder.Path()));
  world.Prompter.Expect(MsgNo);
  form.Command2_Click();
  EXPECT_EQ(test::ImageOf(w.program.LeagueFolder), before);
  EXPECT_TRUE(form.Visible);

  // The source's TEAMS a link to a team file elsewhere: not read, so no team matches.
  test::TempFolder elsewhere;
  // The file is moved away first because symlink fails when the name already exists. Only TEAMS
  // becomes a link; the other two source files stay ordinary ones.
  ASSERT_EQ(::rename((source.folder.Path() + "TEAMS").c_str(), (elsewhere.Path() + "TEAMS").c_str()), 0);
  ASSERT_EQ(::symlink((elsewhere.Path() + "TEAMS").c_str(), (source.folder.Path() + "TEAMS").c_str()), 0);
  // The import is called directly here, without form or question. The linked file still holds slot
  // 5 with the matching city, so following the link would give a match and a result other than 0.
  EXPECT_EQ(ImportTeamLooks(w, source.folder.Path()), 0);
  EXPECT_EQ(ReadTeamRecord(w, 1).Nickname.Raw(), world.League().Team(1).Header.Nickname.Raw());
}

}  // namespace
}  // namespace tf
