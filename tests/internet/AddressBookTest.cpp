// The league address book window: members added at the lowest free number up to fifty,
// deleted with their statistician role, fields cut to their widths, and the book saved.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "internet/AddressBookForm.h"
#include "support/RecordIO.h"

namespace tf::net {
namespace {

struct Book {
  Book() {
    w->services.Prompt = &prompts;
    form.Form_Activate();
  }
  // Adds a member named `name` and returns his number.
  int Add(const std::string& name) {
    form.AddCommand_Click();
    form.MemberText = name;
    form.MemberText_LostFocus();
    return form.CurrentMember;
  }
  test::LeagueFixture league;
  std::unique_ptr<World> w = league.MakeWorld();
  ScriptedPrompter prompts;
  AddressBookForm form{*w};
};

TEST(AddressBook, MembersTakeTheLowestFreeNumberUpToFifty) {
  Book b;
  for (int i = 1; i <= 50; ++i) ASSERT_EQ(b.Add("Member " + std::to_string(i)), i);
  b.form.AddCommand_Click();
  ASSERT_EQ(b.prompts.Shown().size(), 1u);
  EXPECT_EQ(b.prompts.Shown()[0].Text, "The league address book is full!");
  // Member 7 leaves; the next one added takes his number.
  b.form.MemberList_Click(6);
  b.prompts.Expect(MsgYes);
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.form.MemberList.size(), 49u);
  EXPECT_EQ(b.Add("Newcomer"), 7);
  EXPECT_EQ(b.form.MemberList[6], "Newcomer");
}

TEST(AddressBook, TheStatisticianIsOneMemberAndLeavesWithHim) {
  Book b;
  const int first = b.Add("First");
  const int second = b.Add("Second");
  b.form.MemberList_Click(0);
  b.form.LeagueStatisticianCheck = true;
  b.form.LeagueStatisticianCheck_LostFocus();
  EXPECT_EQ(b.w->league.AddressBook[1].LeagueStatistician, first);
  b.form.MemberList_Click(1);
  EXPECT_FALSE(b.form.LeagueStatisticianCheck);
  b.form.LeagueStatisticianCheck = true;
  b.form.LeagueStatisticianCheck_LostFocus();
  EXPECT_EQ(b.w->league.AddressBook[1].LeagueStatistician, second) << "the role moves";
  // Deleting another member keeps the statistician; deleting him leaves none.
  b.form.MemberList_Click(0);
  b.prompts.Expect(MsgYes);
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.w->league.AddressBook[1].LeagueStatistician, second);
  b.form.MemberList_Click(0);
  b.prompts.Expect(MsgNo);
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.form.MemberList.size(), 1u) << "No keeps him";
  b.prompts.Expect(MsgYes);
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.w->league.AddressBook[1].LeagueStatistician, 0);
  // Each showing starts with no member current.
  b.form.Form_Activate();
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.prompts.Shown().back().Text, "You must highlight a member to delete!");
}

// After a Delete the member's number stays current, its boxes emptied: a second Delete asks
// again rather than asking for a member, and the next member added takes the freed number.
TEST(AddressBook, AfterADeleteTheMembersNumberStaysCurrent) {
  Book b;
  b.Add("First");
  b.Add("Second");
  b.form.MemberList_Click(0);
  b.form.EmailText = "first@example.org";
  b.form.EmailText_LostFocus();
  b.form.AutoReportCheck = true;
  b.form.AutoReportCheck_LostFocus();
  b.prompts.Expect(MsgYes);
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.form.CurrentMember, 1);
  EXPECT_EQ(b.form.MemberList, std::vector<std::string>{"Second"});
  EXPECT_EQ(b.form.MemberText, "");
  EXPECT_EQ(b.form.EmailText, "");
  EXPECT_FALSE(b.form.AutoReportCheck);
  b.prompts.Expect(MsgNo);
  b.form.DeleteCommand_Click();
  EXPECT_EQ(b.prompts.Shown().back().Text, "Delete This Member?");
  EXPECT_EQ(b.Add("Third"), 1);
  EXPECT_EQ(b.form.MemberList, (std::vector<std::string>{"Third", "Second"}));
}

// The window's load: 0.9 of the screen's width with the design's shape (11400 x 6900 twips),
// at most 0.95 of it, the font scaled with the height, over the main window's background
// picture (the texture of the current folder, when it is there).
TEST(AddressBook, TheLoadLaysTheWindowOutOnTheScreenOverTheMainWindowsPicture) {
  struct Case {
    const char* What;
    int WidthPixels, HeightPixels;
    bool Texture;
    double Width, Height;  // twips
  };
  const Case cases[] = {
      // 24000 x 0.9 x (11400 / 6900) / (16 / 9): the factor, 12150 twips high
      {"a wide screen, the texture there", 1600, 900, true, 12150 * 11400.0 / 6900, 12150},
      // 19200 x 0.9 x (11400 / 6900) / 1.25 = 22840 is past the cap: 19200 x 0.95
      {"a square screen, no texture", 1280, 1024, false, 18240, 11040},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Book b;
    b.w->services.HeadlessScreen.Size.WidthPixels = c.WidthPixels;
    b.w->services.HeadlessScreen.Size.HeightPixels = c.HeightPixels;
    b.w->program.ScreenAspectRatio = static_cast<double>(c.WidthPixels) / c.HeightPixels;
    const std::string texture = InCurrentFolder(*b.w, kTexturePicture);
    if (c.Texture) ReplaceFile(texture, std::string_view("a picture"));
    b.form.Form_Load();
    EXPECT_NEAR(b.form.Width, c.Width, 1e-6);
    EXPECT_NEAR(b.form.Height, c.Height, 1e-6);
    EXPECT_NEAR(b.form.FontSize, 9 * c.Height / 6900, 1e-9);
    EXPECT_EQ(b.form.BackColor, Rgb(0, 64, 0));
    EXPECT_EQ(b.form.Picture, c.Texture ? texture : std::string());
    EXPECT_TRUE(b.form.Loaded);
  }
}

TEST(AddressBook, FieldsAreCutToTheirWidthsAndSaved) {
  Book b;
  b.Add(std::string(80, 'n'));
  b.form.EmailText = "a@b.c";
  b.form.EmailText_LostFocus();
  b.form.IPText = "  " + std::string(30, '1') + " ";
  b.form.IPText_LostFocus();
  b.form.AutoReportCheck = true;
  b.form.AutoReportCheck_LostFocus();
  b.form.LeagueNameText = "The League  ";
  const std::string screen = b.w->program.BBsetup.ScreenName.Get();
  b.form.MemberList_Click(0);
  EXPECT_EQ(b.form.MemberText, std::string(70, 'n'));
  EXPECT_EQ(b.form.IPText, std::string(25, '1'));
  EXPECT_TRUE(b.form.AutoReportCheck);
  EXPECT_EQ(b.w->program.BBsetup.ScreenName.Get(), screen) << "showing a member leaves the user's own name";
  b.form.Command2_Click();
  EXPECT_FALSE(b.form.Visible);
  // Read again from the league folder.
  b.w->league.AddressBook[1] = AddressBookRecord{};
  LoadAddressBook(*b.w);
  const AddressBookRecord& book = b.w->league.AddressBook[1];
  EXPECT_EQ(book.LeagueName.Get(), "The League");
  EXPECT_EQ(book.MemberEmails[1].Get(), "a@b.c");
  EXPECT_EQ(book.MemberAutoReports[1], 1);
}

// The user's own internet address: shown from the setup record, stored as it is typed (trimmed,
// cut to 25), left alone by showing members, and saved with the setup record.
TEST(AddressBook, TheUsersOwnAddressIsItsOwnBox) {
  Book b;
  b.w->program.BBsetup.MyIpAddress = "10.0.0.7";
  b.form.Form_Activate();
  EXPECT_EQ(b.form.MyIpAddressText, "10.0.0.7");
  b.Add("First");
  b.form.IPText = "192.168.1.20";
  b.form.IPText_LostFocus();
  b.form.MyIpAddressText_Change("  host.example.org" + std::string(20, 'x') + " ");
  EXPECT_EQ(b.w->program.BBsetup.MyIpAddress.Get(), "host.example.org" + std::string(9, 'x'));
  b.Add("Second");
  b.form.MemberList_Click(0);
  b.form.MemberList_Click(1);
  EXPECT_EQ(b.w->program.BBsetup.MyIpAddress.Get(), "host.example.org" + std::string(9, 'x'));
  b.form.MyIpAddressText = " 203.0.113.5 ";
  b.form.Command2_Click();
  b.w->program.BBsetup.MyIpAddress = "";
  LoadSetup(*b.w);
  EXPECT_EQ(b.w->program.BBsetup.MyIpAddress.Get(), "203.0.113.5");
  EXPECT_EQ(b.w->league.AddressBook[1].MemberInternetAddresses[1].Get(), "192.168.1.20") << "the member's own stays";
}

}  // namespace
}  // namespace tf::net
