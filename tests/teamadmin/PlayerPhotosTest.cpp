// The player photo manager: the three photo lists, the suggestions for a player, which photo
// a choice selects, the assignments, the generated photo names and the blank-file clean-up.

#include "teamadmin/PlayerPhotos.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "AdminWorld.h"

namespace tf {
namespace {

using test::AdminLeague;

// The share i / total picks the list, and each bound belongs to the lower list: up to 0.333 is
// list 1, up to 0.666 is list 2, the rest list 3. With nine files, 3 / 9 is 0.3333 and so already
// in list 2, and 6 / 9 is 0.6667 and in list 3; that is why the split is 2, 3 and 4. A lone file
// has share 1 and lands in list 3.
TEST(PhotoLists, SplitTheTableInThirds) {
  std::vector<int> lists;
  for (long i = 1; i <= 9; ++i) lists.push_back(PhotoListOf(i, 9));
  EXPECT_EQ(lists, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(PhotoListOf(1, 1), 3);
  EXPECT_EQ(PhotoListOf(333, 1000), 1);
  EXPECT_EQ(PhotoListOf(334, 1000), 2);
  EXPECT_EQ(PhotoListOf(666, 1000), 2);
  EXPECT_EQ(PhotoListOf(667, 1000), 3);
}

// The part may stand anywhere in the file name, and the letters are compared without case on both
// sides. An empty part is held by any name, so a caller that wants no match for a missing player
// name has to test for that itself.
TEST(PhotoNames, HoldAPartAnywhereWithoutRegardToCase) {
  EXPECT_TRUE(PhotoNameHolds("JSmith.jpg", "SMITH"));
  EXPECT_TRUE(PhotoNameHolds("smith_john.jpg", "John"));
  EXPECT_FALSE(PhotoNameHolds("JSmith.jpg", "JOHN"));
  EXPECT_FALSE(PhotoNameHolds("Rodur.jpg", "Smith"));
  EXPECT_TRUE(PhotoNameHolds("a.jpg", ""));
}

// Gives each test a form over team 2 with three players in slots 1 to 3 and seven files in the
// photo folder. The constructor stops after Form_Load, so a test can still change players or set
// callbacks before it calls Form_Activate, which fills the lists.
class PlayerPhotos : public ::testing::Test {
 protected:
  PlayerPhotos() : form(*league) {
    league.LoadIntoSideOne(2);
    Side& s = side();
    Name(1, "Smith", "John");
    Name(2, "Adams", "Zed");
    Name(3, "Moore", "Al");
    s.Players[4].PlayerTeam = 3;  // on the roster file, not the team
    for (int p = 5; p <= kPlayersPerTeam; ++p) s.Players[p].PlayerTeam = 0;
    folder = league->program.PlayerPhotoFolder;
    for (const char* name : {"Smith_John.jpg", "JSmith.jpg", "Rodur.jpg", "Adams.jpg", "Moore_A.jpg", "blank.jpg"})
      AdminLeague::Put(folder, name, 200);
    // Written with 3 where the other files get 200; this is the one file the clean-up takes for
    // blank. The file called blank.jpg is an ordinary one, so the name plays no part in that
    // choice.
    AdminLeague::Put(folder, "Empty.jpg", 3);
    form.Form_Load();
  }
  Side& side() { return league->sides[1]; }
  void Name(int p, const std::string& last, const std::string& first) {
    side().PlayerLastName[p] = last;
    side().PlayerFirstName[p] = first;
    side().Players[p].PlayerTeam = 2;
  }
  // Returns -1 when the text is not listed, which as a ListIndex means that no line is chosen.
  int Line(const std::string& shown) {
    for (std::size_t i = 0; i < form.PLAYERlist.Items.size(); ++i)
      if (form.PLAYERlist.Items[i] == shown) return static_cast<int>(i);
    return -1;
  }
  // The line is set before the handler runs, because the handler has only the list's own selection
  // to tell it which player was meant.
  void ChoosePlayer(const std::string& shown) {
    form.PLAYERlist.ListIndex = Line(shown);
    form.PlayerList_Click();
  }
  std::string Photo(int p) { return side().PlayerExtras[p].PhotoFile.Get(); }
  // Members are built in the order they are declared, and the form's constructor takes *league, so
  // league must stay above form.
  AdminLeague league;
  PlayerPhotosForm form;
  std::string folder;
};

TEST_F(PlayerPhotos, ActivationListsTheTeamBySurnameAndEveryPhotoFile) {
  form.Form_Activate();
  EXPECT_EQ(form.PLAYERlist.Items, (std::vector<std::string>{"Adams,Zed", "Moore,Al", "Smith,John"}));
  // Runs parallel to the shown lines and gives the slot behind each. Slot 4 is missing because its
  // player belongs to team 3, and the slots from 5 on because their team is 0.
  EXPECT_EQ(form.ListedPlayers, (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(form.FolderLabel.Caption, "Photo Folder: " + folder);
  // One past the last slot stands for no player chosen yet; the buttons that act on a single
  // player rely on it.
  EXPECT_EQ(league->scratch.PlayerIndex, kPlayersPerTeam + 1);
  EXPECT_FALSE(form.USECommand.Visible);
  EXPECT_FALSE(form.AssignAllCommand.Enabled);
  // Seven files in name order: entries 1-2 in the first list, 3-4 in the second, 5-7 in the third.
  EXPECT_EQ(form.PhotoList[1].Items, (std::vector<std::string>{"Adams.jpg", "Empty.jpg"}));
  EXPECT_EQ(form.PhotoList[2].Items, (std::vector<std::string>{"JSmith.jpg", "Moore_A.jpg"}));
  // The order goes by character code, not by alphabet: capitals sort before small letters, so
  // blank.jpg comes after Smith_John.jpg.
  EXPECT_EQ(form.PhotoList[3].Items, (std::vector<std::string>{"Rodur.jpg", "Smith_John.jpg", "blank.jpg"}));
}

TEST_F(PlayerPhotos, ChoosingAPlayerSuggestsBothNamesFirstThenTheSurname) {
  side().PlayerExtras[1].PhotoFile = "smith_john.JPG";
  form.Form_Activate();
  ChoosePlayer("Smith,John");
  EXPECT_EQ(league->scratch.PlayerIndex, 1);
  EXPECT_EQ(form.PLAYERlabel.Caption, "John Smith");
  EXPECT_EQ(form.FileNameLabel.Caption, "File Name: smith_john.JPG");
  EXPECT_EQ(form.USECommand.Caption, "Use Photo For John Smith");
  EXPECT_TRUE(form.USECommand.Visible);
  // Smith_John.jpg holds surname and first name and leads, although JSmith.jpg comes earlier in
  // the folder. JSmith.jpg holds the surname alone, and neither file is listed twice.
  EXPECT_EQ(form.SuggestedList.Items, (std::vector<std::string>{"Smith_John.jpg", "JSmith.jpg"}));
  // The stored name is found without regard to case, in the third list, and picked.
  EXPECT_EQ(form.PhotoList[3].ListIndex, 1);
  EXPECT_EQ(form.PhotoList[1].ListIndex, -1);
  // The pick takes the spelling of the file in the list, not the stored smith_john.JPG.
  EXPECT_EQ(form.SelectedPhoto, "Smith_John.jpg");
  EXPECT_TRUE(form.AssignAllCommand.Enabled);
}

// The photo lists are built under the hourglass with the wait label shown (hidden again at the
// end); choosing a player looks his photo up under the hourglass.
TEST_F(PlayerPhotos, TheListsAndAPlayersPhotoAreLookedUpUnderTheHourglass) {
  std::vector<std::string> events;
  form.BusyPointer.Shown = [&events](bool hourglass) { events.push_back(hourglass ? "hourglass" : "normal"); };
  form.ShowProgress = [&] {
    events.push_back(form.PleaseWaitLabel.Caption + (form.PleaseWaitLabel.Visible ? " shown" : " hidden") +
                     (form.PhotoList[3].Items.empty() ? ", lists empty" : ", lists filled"));
  };
  form.Form_Activate();
  // The middle event falls between the two pointer changes and sees empty lists, so the label is
  // up before the filling starts and not after it.
  EXPECT_EQ(events, (std::vector<std::string>{"hourglass", "Loading Player Photos.. shown, lists empty", "normal"}));
  EXPECT_FALSE(form.PleaseWaitLabel.Visible);
  events.clear();
  ChoosePlayer("Smith,John");
  EXPECT_EQ(events, (std::vector<std::string>{"hourglass", "normal"}));
  // Both callbacks hold a reference to the local events, which is gone when the test body ends,
  // while the form lives until the fixture is destroyed. They are cleared so that no later call
  // can reach it.
  form.BusyPointer.Shown = nullptr;
  form.ShowProgress = nullptr;
}

TEST_F(PlayerPhotos, APlayerWithoutAListedPhotoKeepsThePreviousPick) {
  form.Form_Activate();
  form.PhotoList[1].ListIndex = 0;
  form.PhotoList_Click(1);
  EXPECT_EQ(form.SelectedPhoto, "Adams.jpg");
  // This name matches no file in the three lists, so choosing the player hides the picture and
  // shows Label1, yet SelectedPhoto stays as it was. The Use button then gives him the photo
  // picked earlier, Adams.jpg.
  side().PlayerExtras[3].PhotoFile = "Nowhere.jpg";
  ChoosePlayer("Moore,Al");
  EXPECT_FALSE(form.LOGOImage.Visible);
  EXPECT_TRUE(form.Label1.Visible);
  EXPECT_EQ(form.SelectedPhoto, "Adams.jpg");
  form.USECommand_Click();
  EXPECT_EQ(Photo(3), "Adams.jpg");
  EXPECT_TRUE(form.LOGOImage.Visible);
  // A listed picture that can no longer be read is not picked.
  std::remove((folder + "Empty.jpg").c_str());
  form.PhotoList[1].ListIndex = 1;
  form.PhotoList_Click(1);
  EXPECT_EQ(form.SelectedPhoto, "Adams.jpg");
}

TEST_F(PlayerPhotos, UsePhotoWantsAPick) {
  form.Form_Activate();
  ChoosePlayer("Adams,Zed");
  // Choosing a player does not clear an earlier pick, so the test empties it by hand to reach the
  // message.
  form.SelectedPhoto.clear();
  form.USECommand_Click();
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, "No Photo Selected!");
  EXPECT_EQ(league.Prompter.Shown()[0].Title, "Invalid Choice!");
}

TEST_F(PlayerPhotos, AssignmentsForAllAndClearing) {
  form.Form_Activate();
  // Before a player is chosen the single delete does nothing.
  side().PlayerExtras[2].PhotoFile = "Adams.jpg";
  form.DeleteCommand_Click();
  EXPECT_EQ(Photo(2), "Adams.jpg");
  // The blanks around the name are trimmed on the click; the question and the stored names further
  // down show Rodur.jpg without them.
  form.SuggestedList.Items = {"  Rodur.jpg  "};
  form.SuggestedList.ListIndex = 0;
  form.SuggestedList_Click();
  const std::string before = Photo(1);
  // The answer is queued before the click, since the handler asks and acts within the one call. A
  // No must leave the assignments alone.
  league.Prompter.Expect(MsgNo);
  form.AssignAllCommand_Click();
  EXPECT_EQ(Photo(1), before);
  league.Prompter.Expect(MsgYes);
  form.AssignAllCommand_Click();
  EXPECT_EQ(league.Prompter.Shown()[1].Text, "Assign Rodur.jpg to ALL players?");
  EXPECT_EQ(league.Prompter.Shown()[1].Title, "Please Confirm!");
  EXPECT_EQ(Photo(1), "Rodur.jpg");
  // The last slot has no player, so its new name shows that the assignment runs over the whole
  // roster and not just the listed players.
  EXPECT_EQ(Photo(kPlayersPerTeam), "Rodur.jpg");
  ChoosePlayer("Adams,Zed");
  form.DeleteCommand_Click();
  // Deleting one assignment leaves the 30-character field all blanks, whereas deleting them all
  // writes kNoPhotoName into each slot checked here. Code that looks for a missing photo has to
  // expect both forms.
  EXPECT_EQ(side().PlayerExtras[2].PhotoFile.Raw(), std::string(30, ' '));
  league.Prompter.Expect(MsgYes);
  form.DELETEALLCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Delete Photo Assignments For All Players?");
  EXPECT_EQ(Photo(2), kNoPhotoName);
  EXPECT_EQ(Photo(kPlayersPerTeam), kNoPhotoName);
}

struct DefaultCase {
  const char* name;
  int format;  // 1 Last_First, 2 First_Last, 3 Last,First, 4 First,Last
  bool prefix, suffix;
  std::string custom, type;
  // sample is the name quoted in the question, smith the one stored for slot 1; the two agree in
  // each row below.
  std::string sample, smith;
};

class PlayerPhotoDefaults : public PlayerPhotos, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(PlayerPhotoDefaults, NameEveryPlayerInTheChosenFormat) {
  const DefaultCase& c = GetParam();
  // The year is stored as a count from 1850: 1850 + 107 = 1957. It has to be set before the names
  // are built, as the prefix and suffix come from it.
  side().StatLines[1][1].SeasonYearCode = 107;  // 1957
  form.Form_Activate();
  CheckControl* formats[] = {&form.LastFirstCheck, &form.FirstLastCheck, &form.ComaLastFirstCheck,
                             &form.ComaFirstLastCheck};
  // format counts from 1, the array from 0.
  formats[c.format - 1]->Checked = true;
  form.PlayerYearPrefixCheck.Checked = c.prefix;
  form.PlayerYearSuffixCheck.Checked = c.suffix;
  form.CustomSuffixText.Caption = c.custom;
  form.PhotoTypeList.Text = c.type;
  league.Prompter.Expect(MsgYes);
  form.DefaultPhotoCommand_Click();
  const auto& shown = league.Prompter.Shown();
  // One answer is queued but two messages appear: the question, then a notice that needs no
  // answer.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, "Assign photo names in the format: " + c.sample + "?");
  EXPECT_EQ(shown[1].Text, "Player Photos Have Been Reset!");
  EXPECT_EQ(Photo(1), c.smith);
}

// The rows cover each format once with its separator, then the year on both sides. In the last row
// the custom suffix replaces the year altogether, even though the prefix box is checked.
INSTANTIATE_TEST_SUITE_P(
    Formats, PlayerPhotoDefaults,
    ::testing::Values(DefaultCase{"LastFirst", 1, false, false, "", "jpg", "Smith_John.jpg", "Smith_John.jpg"},
                      DefaultCase{"FirstLastBitmap", 2, false, false, "", "bmp", "John_Smith.bmp", "John_Smith.bmp"},
                      DefaultCase{"ComaLastFirst", 3, true, false, "", "jpg", "1957-Smith,John.jpg",
                                  "1957-Smith,John.jpg"},
                      DefaultCase{"ComaFirstLast", 4, false, true, "", "jpg", "John,Smith-1957.jpg",
                                  "John,Smith-1957.jpg"},
                      DefaultCase{"BothYears", 1, true, true, "", "jpg", "1957-Smith_John-1957.jpg",
                                  "1957-Smith_John-1957.jpg"},
                      DefaultCase{"CustomSuffixDropsTheYear", 1, true, false, "-x", "jpg", "Smith_John-x.jpg",
                                  "Smith_John-x.jpg"}),
    [](const auto& item) { return std::string(item.param.name); });

TEST_F(PlayerPhotos, DefaultNamesWantOneFormatAndCutAtThirty) {
  form.Form_Activate();
  form.DefaultPhotoCommand_Click();
  form.LastFirstCheck.Checked = form.FirstLastCheck.Checked = true;
  form.DefaultPhotoCommand_Click();
  const auto& shown = league.Prompter.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, "You must select a photo format!");
  EXPECT_EQ(shown[0].Title, "Invalid Choice!");
  EXPECT_EQ(shown[1].Text, "You may select only one photo format!");
  EXPECT_EQ(shown[1].Title, "Invalid Choice!");
  form.FirstLastCheck.Checked = false;
  side().PlayerLastName[1] = "Wolfeschlegelsteinhausen";
  // 24 letters, the underscore and 6 more make 31, one over the field's width.
  side().PlayerFirstName[1] = "Hubert";
  league.Prompter.Expect(MsgYes);
  form.DefaultPhotoCommand_Click();
  // 31 characters before the type: cut to 30, and the type appended is cut away again.
  EXPECT_EQ(Photo(1), "Wolfeschlegelsteinhausen_Huber");
  // An empty slot gets a name built from empty names.
  EXPECT_EQ(Photo(kPlayersPerTeam), "_.jpg");
}

TEST_F(PlayerPhotos, TheCleanUpRemovesBlankFilesAndListsTheFolderAgain) {
  form.Form_Activate();
  ASSERT_EQ(form.PhotoFiles.size(), 7u);
  form.DeleteBlankImageFilesCommand_Click();
  EXPECT_FALSE(FileExists(folder + "Empty.jpg"));
  // The form's own file list shrinks too, so the folder was read again and the thirds worked out
  // anew from six.
  EXPECT_EQ(form.PhotoFiles.size(), 6u);
  // Six files: 2 / 6 is above 0.333, so the first list holds one.
  EXPECT_EQ(form.PhotoList[1].Items, (std::vector<std::string>{"Adams.jpg"}));
  EXPECT_EQ(form.PhotoList[2].Items, (std::vector<std::string>{"JSmith.jpg", "Moore_A.jpg"}));
  EXPECT_EQ(league.Prompter.Shown().back().Text, "Blank Images Removed!");
  EXPECT_EQ(league.Prompter.Shown().back().Title, "Blank Images Removed!");
  EXPECT_EQ(league->windows.ForceImageClean, 0);
}

}  // namespace
}  // namespace tf
