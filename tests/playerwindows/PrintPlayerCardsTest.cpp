// The print player cards window: its list in the roster grid's order, the selection buttons,
// the card size kept in the setup record, and the questions and messages of printing.

#include "playerwindows/PrintPlayerCards.h"

#include <gtest/gtest.h>

#include "data/Folders.h"
#include "playerwindows/PlayerWindowsWorld.h"

namespace tf {
namespace {

using test::PlayerLeague;

class PrintPlayerCardsTest : public ::testing::Test {
 protected:
  // The roster window's grid listing the given slots of team 1, in that order.
  void OpenOn(const std::vector<int>& slots) {
    league.LoadIntoSideOne(1);
    RosterListing listing;
    for (const int slot : slots) listing.Rows.push_back({slot, ""});
    league->windows.RosterPage = listing;
    league->windows.CardListCount = static_cast<int>(slots.size());
    league->windows.CardListSlots.clear();
    form.Form_Load();
    form.Form_Activate();
  }
  std::vector<bool> Selected(std::initializer_list<int> lines) const {
    std::vector<bool> selected(form.PlayerSelected.size(), false);
    for (const int line : lines) selected[static_cast<std::size_t>(line - 1)] = true;
    return selected;
  }

  PlayerLeague league;
  PrintPlayerCardsForm form{*league};
};

TEST_F(PrintPlayerCardsTest, ListsTheRosterGridsPlayersInItsOrder) {
  OpenOn({5, 2, 9, 1});
  EXPECT_EQ(form.PlayerList.Items,
            (std::vector<std::string>{"Plain,T1 S5", "Plain,T1 S2", "Plain,T1 S9", "Plain,T1 S1"}));
  EXPECT_EQ(league->windows.CardListSlots, (std::vector<int>{5, 2, 9, 1}));
  const std::string city = league->sides[1].SideTeamHeader.City.Get();
  EXPECT_EQ(form.TeamLabel.Caption, "  " + city + " Player Cards  ");
  EXPECT_EQ(form.Caption, "Print player cards for " + city);
  EXPECT_EQ(form.Zlist.Items, (std::vector<std::string>{"Real Statistics", "Replay Statistics"}));
  EXPECT_EQ(form.Zlist.ListIndex, 0);
}

TEST_F(PrintPlayerCardsTest, SelectAllUnselectAndInvert) {
  OpenOn({1, 2, 3, 4});
  form.PlayerSelected = Selected({1, 3});
  form.InvertCommand_Click();
  EXPECT_EQ(form.PlayerSelected, Selected({2, 4}));
  form.SelectAllCommand_Click();
  EXPECT_EQ(form.PlayerSelected, Selected({1, 2, 3, 4}));
  form.UnselectCommand_Click();
  EXPECT_EQ(form.PlayerSelected, Selected({}));
}

// A stored size other than small or large opens on the large cards and is stored as such; a
// choice made in the window is kept in the setup file.
TEST_F(PrintPlayerCardsTest, TheCardSizeIsKeptInTheSetupRecord) {
  league->program.BBsetup.PlayerCardSize = 2;
  SaveSetup(*league);
  OpenOn({1, 2});
  EXPECT_TRUE(form.CardOption[1].Checked);
  EXPECT_FALSE(form.CardOption[0].Checked);
  LoadSetup(*league);
  EXPECT_EQ(league->program.BBsetup.PlayerCardSize, 1);
  form.CardOption_Click(0);
  LoadSetup(*league);
  EXPECT_EQ(league->program.BBsetup.PlayerCardSize, 0);
  form.Command1_Click();
  form.Form_Activate();
  EXPECT_TRUE(form.CardOption[0].Checked);
  EXPECT_FALSE(form.CardOption[1].Checked);
}

TEST_F(PrintPlayerCardsTest, NothingSelectedOnlySaysSo) {
  OpenOn({1, 2, 3});
  form.PrintCommand_Click();
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, "No players have been selected to print!");
  EXPECT_EQ(league.Prompter.Shown()[0].Title, "No players have been selected to print!");
  EXPECT_EQ(league->services.HeadlessPrinter.Documents, 0);
}

TEST_F(PrintPlayerCardsTest, AnsweringNoPrintsNothing) {
  OpenOn({1, 2, 3});
  form.CardOption_Click(1);
  form.PlayerSelected = Selected({2});
  league.Prompter.Expect(MsgNo);
  form.PrintCommand_Click();
  ASSERT_EQ(league.Prompter.Shown().size(), 1u);
  EXPECT_EQ(league.Prompter.Shown()[0].Text, "Print 1 large cards?");
  EXPECT_EQ(league->services.HeadlessPrinter.Documents, 0);
}

// Twelve small cards: the question, two sheets (ten and two cards) of the ticked players in
// list order, and the completion message.
TEST_F(PrintPlayerCardsTest, TwelveSmallCardsPrintTwoSheets) {
  OpenOn({12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
  form.CardOption_Click(0);
  form.SelectAllCommand_Click();
  form.Zlist.ListIndex = 1;
  league.Prompter.Expect(MsgYes);
  form.PrintCommand_Click();
  const auto& shown = league.Prompter.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].Text, "Print 12 small cards?");
  EXPECT_EQ(shown[0].Title, "Print 12 small cards?");
  EXPECT_EQ(shown[1].Text, "Printing Complete!");
  const RecordingPrintOut& printer = league->services.HeadlessPrinter;
  EXPECT_EQ(printer.Documents, 2);
  EXPECT_EQ(printer.PdfPaths, (std::vector<std::string>{InLeagueFolder(*league, "PlayerCards1.pdf"),
                                                        InLeagueFolder(*league, "PlayerCards2.pdf")}));
  // The replayed line, and the last card is the last line's player.
  EXPECT_EQ(league->scratch.StatLineMode, 2);
  EXPECT_EQ(league->scratch.PlayerIndex, 1);
  // The first card printed is the first line's.
  ASSERT_FALSE(printer.Ops.empty());
  EXPECT_EQ(printer.Ops[0].Text, "T1 S12 Plain");
}

// Without a printer every sheet is a PDF in the league folder, and the user is told where; a
// sheet that could not be printed is told instead of the completion.
class NoPrinter final : public RecordingPrintOut {
 public:
  Result EndDoc() override {
    RecordingPrintOut::EndDoc();
    if (!Failure.empty()) return {false, {}, Failure};
    return {false, PdfPath, {}};
  }
  std::string Failure;
};

TEST_F(PrintPlayerCardsTest, WithoutAPrinterTheSheetsArePdfFiles) {
  NoPrinter printer;
  league->services.Printer = &printer;
  OpenOn({1, 2, 3, 4, 5});
  form.CardOption_Click(1);
  form.SelectAllCommand_Click();
  league.Prompter.Expect(MsgYes);
  form.PrintCommand_Click();
  const auto& shown = league.Prompter.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].Title, "Cards Saved As PDF");
  EXPECT_EQ(shown[1].Text, "No printer is installed, so the cards were saved as PDF files:\n" +
                               InLeagueFolder(*league, "PlayerCards1.pdf") + "\n" +
                               InLeagueFolder(*league, "PlayerCards2.pdf"));
  EXPECT_EQ(shown[2].Text, "Printing Complete!");
}

TEST_F(PrintPlayerCardsTest, ASheetThatFailsIsToldAndNotCalledComplete) {
  NoPrinter printer;
  printer.Failure = "the printer could not be started";
  league->services.Printer = &printer;
  OpenOn({1, 2});
  form.SelectAllCommand_Click();
  league.Prompter.Expect(MsgYes);
  form.PrintCommand_Click();
  const auto& shown = league.Prompter.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Title, "Cards Not Printed!");
  EXPECT_EQ(shown[1].Text, "The cards could not be printed: the printer could not be started");
}

}  // namespace
}  // namespace tf
