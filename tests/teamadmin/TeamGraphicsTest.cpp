// The team graphics editor: which files each list offers, which pictures preview, what each
// assign and clear stores and which of them write the team at once, and the league-wide team
// list.

#include "teamadmin/TeamGraphics.h"

#include <gtest/gtest.h>

#include "AdminWorld.h"
#include "data/TeamFiles.h"

namespace tf {
namespace {

using test::AdminLeague;

// Each test starts with team 1 in side one and a few small files in the logo, uniform, stadium and
// sound folders. Form_Load has run but Form_Activate has not, so a test can still change records
// and files before the first display.
class TeamGraphics : public ::testing::Test {
 protected:
  TeamGraphics() : form(*league) {
    const Program& p = league->program;
    AdminLeague::Put(p.TeamLogoFolder, "Gulls.jpg", 400);
    // 19 bytes is one short of the 20 a logo needs for a preview from the list;
    // PreviewsFollowTheNameAndTheFile relies on this size.
    AdminLeague::Put(p.TeamLogoFolder, "Tiny.gif", 19);
    AdminLeague::Put(p.TeamLogoFolder, "Old.WMF", 400);
    AdminLeague::Put(p.TeamLogoFolder, "Photo.png", 400);
    AdminLeague::Put(p.UniformsFolder, "Road.bmp", 400);
    AdminLeague::Put(p.UniformsFolder, "Road.gif", 400);
    AdminLeague::Put(p.StadiumsFolder, "Dry.jpg", 400);
    AdminLeague::Put(p.StadiumsFolder, "Rain.jpg", 400);
    AdminLeague::Put(p.SoundsFolder, "Fight.wav", 400);
    league->game.CallingContext = "ROSTER";
    league.LoadIntoSideOne(1);
    form.Form_Load();
  }
  TeamMiscRecord& Misc() { return league->league.TeamMisc[1]; }
  GamePlanRecord& Plan() { return league->league.GamePlans[1]; }
  // Returns the line counted from 0, or -1 when the name is not listed. Choose passes that -1 on
  // as the ListIndex, so a misspelt name behaves like no chosen line and does not stop the test.
  int Line(const ListControl& list, const std::string& name) {
    for (std::size_t i = 0; i < list.Items.size(); ++i)
      if (list.Items[i] == name) return static_cast<int>(i);
    return -1;
  }
  void Choose(ListControl& list, const std::string& name) { list.ListIndex = Line(list, name); }
  // Declared before form because members are built in this order and the form's constructor takes
  // *league.
  AdminLeague league;
  TeamGraphicsForm form;
};

TEST_F(TeamGraphics, ListsOfferTheirFolderFilesOfTheirKinds) {
  form.Form_Activate();
  // Photo.png is left out, while Old.WMF shows that an ending in capitals is accepted.
  EXPECT_EQ(form.File1.Items, (std::vector<std::string>{"Gulls.jpg", "Old.WMF", "Tiny.gif"}));
  EXPECT_EQ(form.UniformFileList[1].Items, (std::vector<std::string>{"Road.bmp"}));
  EXPECT_EQ(form.UniformFileList[2].Items, form.UniformFileList[1].Items);
  EXPECT_EQ(form.FieldFile[5].Items, (std::vector<std::string>{"Dry.jpg", "Rain.jpg"}));
  EXPECT_EQ(form.WavFile.Items.back(), "Fight.wav");
  // The coach photos are listed only when their tab opens.
  AdminLeague::Put(league->program.PlayerPhotoFolder, "Coach.jpg", 400);
  EXPECT_TRUE(form.File2.Items.empty());
  form.SSTab2 = TeamGraphicsForm::CoachTab;
  // Coach.jpg was added after Form_Activate, so finding it proves that the click reads the folder
  // at that moment.
  form.SSTab2_Click();
  EXPECT_EQ(form.File2.Items, (std::vector<std::string>{"Coach.jpg"}));
  EXPECT_TRUE(form.File2.Visible);
  EXPECT_FALSE(form.File1.Visible);
  EXPECT_FALSE(form.MusicFrame.Visible);
}

// The window is sized as the team information editor: 0.97 of the width its proportions give
// on the screen (1920 x 1080 here).
// Showing a team takes the hourglass and disables the window until its last step; listing the
// coaches' photo folder shows "Loading Photos.." (with the hourglass) for as long as it takes,
// also from the tab.
TEST_F(TeamGraphics, ShowingATeamDisablesTheWindowUnderTheHourglass) {
  // Each event pairs what is on show with the state of the window at that moment. In DisplayTeam
  // the hourglass comes while the window is still enabled, and the window is enabled again before
  // the pointer returns to normal. SSTab2_Click lists the photos without disabling the window.
  struct Case {
    const char* what;
    int tab;
    void (TeamGraphicsForm::*action)();
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"the logo tab", 0, &TeamGraphicsForm::DisplayTeam, {"hourglass, enabled", "normal, enabled"}},
      {"the coach tab",
       TeamGraphicsForm::CoachTab,
       &TeamGraphicsForm::DisplayTeam,
       {"hourglass, enabled", "Loading Photos.. shown, disabled, hourglass", "normal, enabled"}},
      {"opening the coach tab",
       TeamGraphicsForm::CoachTab,
       &TeamGraphicsForm::SSTab2_Click,
       {"hourglass, enabled", "Loading Photos.. shown, enabled, hourglass", "normal, enabled"}},
  };
  form.Form_Activate();
  for (const Case& c : cases) {
    std::vector<std::string> events;
    const auto enabled = [this] { return form.Enabled ? "enabled" : "disabled"; };
    // Both callbacks append to one vector, so their relative order is tested, and comparing the
    // whole vector also catches an extra pointer change.
    form.BusyPointer.Shown = [&](bool hourglass) {
      events.push_back(std::string(hourglass ? "hourglass, " : "normal, ") + enabled());
    };
    form.ShowProgress = [&] {
      events.push_back(form.PleaseWaitLabel.Caption + (form.PleaseWaitLabel.Visible ? " shown, " : " hidden, ") +
                       enabled() + (form.BusyPointer ? ", hourglass" : ", normal"));
    };
    form.SSTab2 = c.tab;
    (form.*c.action)();
    EXPECT_EQ(events, c.events) << c.what;
    EXPECT_FALSE(form.PleaseWaitLabel.Visible) << c.what;
    // The callbacks refer to events, which ends with this pass of the loop while the form lives
    // on; left in place they would write to a dead vector.
    form.BusyPointer.Shown = nullptr;
    form.ShowProgress = nullptr;
  }
}

TEST_F(TeamGraphics, TakesTheTeamEditorsShareOfTheScreen) {
  const double ratio = TeamGraphicsForm::kDesignWidth / TeamGraphicsForm::kDesignHeight;
  // The design's ratio cancels out of the height: 1920 * 15 * 0.97 / (1920 / 1080) = 15714, which
  // is 0.97 of 1080 * 15 = 16200. The width is that height times the ratio.
  const double width = 1920.0 * 15 * 0.97 * ratio / (1920.0 / 1080.0);
  EXPECT_NEAR(form.Width, width, 0.01);
  EXPECT_NEAR(form.Height, width / ratio, 0.01);
}

TEST_F(TeamGraphics, PreviewsFollowTheNameAndTheFile) {
  const std::string logos = league->program.TeamLogoFolder;
  Misc().LogoFile = "Gulls.jpg";
  form.Form_Activate();
  EXPECT_EQ(form.Image1.Picture, logos + "Gulls.jpg");
  EXPECT_EQ(form.LogoNameLabel.Caption, "Gulls.jpg");
  // A logo file under 20 bytes is never previewed from the list.
  Choose(form.File1, "Tiny.gif");
  form.File1_Click();
  EXPECT_EQ(form.Image1.Picture, "");
  // The same line stays chosen and the file is rewritten one byte larger, so the size alone
  // decides whether a picture appears.
  AdminLeague::Put(logos, "Tiny.gif", 20);
  form.File1_Click();
  EXPECT_EQ(form.Image1.Picture, logos + "Tiny.gif");
  // A stored name that is not a bare file name shows nothing.
  Misc().LogoFile = "../Gulls.jpg";
  // Tiny.gif was on show until here, so the empty result also proves that a refused name removes
  // the former picture.
  form.DisplayLogo();
  EXPECT_EQ(form.Image1.Picture, "");
}

TEST_F(TeamGraphics, ALogoThatIsMissingIsProbedNeverCreated) {
  Misc().LogoFile = "Missing.jpg";
  form.Form_Activate();
  EXPECT_FALSE(FileExists(league->program.TeamLogoFolder + "Missing.jpg"));
  EXPECT_EQ(form.Image1.Picture, "");
}

TEST_F(TeamGraphics, AssigningALogoWantsAChosenLineAndWritesTheTeam) {
  form.Form_Activate();
  form.USELOGOCommand_Click();
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, kHighlightLogo);
  EXPECT_EQ(league.Prompter.Shown()[0].Title, kHighlightLogo);
  Choose(form.File1, "Gulls.jpg");
  form.USELOGOCommand_Click();
  EXPECT_EQ(form.LogoNameLabel.Caption, "Gulls.jpg");
  // Reopen looks at the files and not at the league in memory, so the click itself must have
  // written the name.
  EXPECT_EQ(league.Reopen(1)->league.TeamMisc[1].LogoFile.Get(), "Gulls.jpg");
  form.Command4_Click();
  // The loader would name a default logo for a blank one: the record itself is read.
  EXPECT_EQ(ReadTeamMiscRecord(*league, 1).LogoFile.Get(), "");
  // Without a team the button only beeps.
  league->scratch.TeamNumber = 0;
  form.USELOGOCommand_Click();
  EXPECT_EQ(league.Prompter.Beeps, 1);
}

TEST_F(TeamGraphics, NamesLongerThanTheirFieldsAreCut) {
  // With its ending the name has 49 characters. The logo field keeps 40 and the uniform field 30,
  // so both lose the ".jpg" and the cut name no longer matches a file to preview.
  const std::string name(45, 'L');
  AdminLeague::Put(league->program.TeamLogoFolder, name + ".jpg", 400);
  AdminLeague::Put(league->program.UniformsFolder, name + ".jpg", 400);
  form.Form_Activate();
  Choose(form.File1, name + ".jpg");
  form.USELOGOCommand_Click();
  EXPECT_EQ(Misc().LogoFile.Raw(), std::string(40, 'L'));
  Choose(form.UniformFileList[2], name + ".jpg");
  form.AssignUniformCommand_Click(2);
  EXPECT_EQ(Plan().HomeUniformFile.Raw(), std::string(30, 'L'));
  form.DisplayUniformHome();
  EXPECT_EQ(form.UniformImage[2].Picture, "");
  // No line chosen clears the field.
  form.UniformFileList[1].ListIndex = -1;
  Plan().RoadUniformFile = "Road.bmp";
  form.AssignUniformCommand_Click(1);
  EXPECT_EQ(league.Reopen(1)->league.GamePlans[1].RoadUniformFile.Get(), "");
}

TEST_F(TeamGraphics, FieldsAreStoredByWeatherAndOnlyTheDryRemoveWritesAtOnce) {
  form.Form_Activate();
  form.UseField_Click(2);
  EXPECT_EQ(league.Prompter.Shown().back().Text, kHighlightField);
  // Buttons 1 and 2 store in TeamMisc under their own number; button 6 goes to the game plan's
  // vertical files as number 3.
  for (int i : {1, 2, 6}) {
    Choose(form.FieldFile[i], i == 1 ? "Dry.jpg" : "Rain.jpg");
    form.UseField_Click(i);
  }
  EXPECT_EQ(Misc().HorizontalFieldFiles[1].Get(), "Dry.jpg");
  EXPECT_EQ(Misc().HorizontalFieldFiles[2].Get(), "Rain.jpg");
  EXPECT_EQ(Plan().VerticalFieldFiles[3].Get(), "Rain.jpg");
  form.RemoveField_Click(2);
  form.RemoveField_Click(6);
  EXPECT_EQ(Misc().HorizontalFieldFiles[2].Get(), "");
  EXPECT_EQ(Plan().VerticalFieldFiles[3].Get(), "");
  // The disk still has Rain.jpg in both places: UseField_Click wrote it at once, while these two
  // removals changed only the memory.
  auto onDisk = league.Reopen(1);
  EXPECT_EQ(onDisk->league.TeamMisc[1].HorizontalFieldFiles[2].Get(), "Rain.jpg");
  EXPECT_EQ(onDisk->league.GamePlans[1].VerticalFieldFiles[3].Get(), "Rain.jpg");
  form.RemoveField_Click(1);
  EXPECT_EQ(ReadTeamMiscRecord(*league, 1).HorizontalFieldFiles[1].Get(), "");
  EXPECT_EQ(form.FieldImage[1].Picture, "");
}

TEST_F(TeamGraphics, TheTouchdownMusicIsTheSoundsNameWithoutItsEnding) {
  form.Form_Activate();
  Choose(form.WavFile, "Fight.wav");
  form.Command7_Click();
  EXPECT_EQ(Misc().FightSong.Get(), "Fight");
  EXPECT_EQ(form.FightSongLabel.Caption, "Fight");
  // Right after the assignment the label repeats the stored name; a full display adds the ending,
  // so the caption changes although the record does not.
  form.DisplayTeam();
  EXPECT_EQ(form.FightSongLabel.Caption, "Fight.wav");
}

TEST_F(TeamGraphics, LeagueWideContextSavesTheFirstTeamAndSwitches) {
  league->game.CallingContext = "MODIFY-ALL";
  league->scratch.TeamNumber = 0;
  league->league.CityNames[3] = "Albany";
  Misc().LogoFile = "Gulls.jpg";
  // With no team chosen, Form_Activate has to pick one itself: the first line of the list, Albany
  // in slot 3.
  league->scratch.TeamNumber = 0;
  form.Form_Activate();
  EXPECT_EQ(form.TeamListSlots, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(league->scratch.TeamNumber, 3);
  EXPECT_EQ(form.TeamList.ListIndex, 0);
  Choose(form.File1, "Old.WMF");
  form.USELOGOCommand_Click();
  form.TeamList.ListIndex = 1;
  form.TeamList_Click();
  EXPECT_EQ(league->scratch.TeamNumber, 1);
  EXPECT_EQ(league.Reopen(3)->league.TeamMisc[3].LogoFile.Get(), "Old.WMF");
}

TEST_F(TeamGraphics, ALeagueWithoutTeamsShowsNothing) {
  // A blank city name marks a slot as open, so blanking all of them leaves no team to list.
  for (int t = 1; t <= kMaxTeams; ++t) league->league.CityNames[t] = "";
  league->game.CallingContext = "MODIFY-ALL";
  league->scratch.TeamNumber = 0;
  form.Form_Activate();
  EXPECT_TRUE(form.TeamList.Items.empty());
  EXPECT_EQ(league->scratch.TeamNumber, 0);
  EXPECT_EQ(form.LogoNameLabel.Caption, "");
  // Closing must work with TeamNumber still 0, when there is no team to write.
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
}

}  // namespace
}  // namespace tf
