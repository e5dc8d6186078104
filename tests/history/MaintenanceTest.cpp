// The encyclopedia's repairs: deleting a year, deleting the whole encyclopedia, rebuilding the
// career index, renaming the encyclopedias, renaming a player and changing a team abbreviation.

#include "history/EncyclopediaEditors.h"

#include <gtest/gtest.h>

#include "fixtures/PointerTrace.h"
#include "history/EncyclopediaFormWorld.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::EncyclopediaWindow;
using test::EncyclopediaWorld;

// Lists the stored names in file order, blanked slots included as empty strings, so a test sees
// both what was erased and that nothing moved up. Entry i of the result is record i + 1, because
// the file counts its records from 1.
std::vector<std::string> NamesInFile(const World& w) {
  std::vector<std::string> names;
  PlayerSeasonFile(w).ForEach([&names](long, const PlayerSeasonBlock& b) {
    names.push_back(b.Player.FullName.Get());
    return true;
  });
  return names;
}

// The fixture holds eight player slots, the last with a blank name, and four team seasons.
// Deleting 1991 has to hit player records 2 and 3 and the second and third team seasons alone, and
// leave the blanked slots in place so that the other records keep their numbers.
TEST(DeleteYear, BlanksTheYearsPlayerAndTeamSeasonsWhereTheyStand) {
  EncyclopediaWorld w;
  w.WriteThreeSeasons();
  DeleteYearForm form(w.operator*());
  form.Form_Load();
  // No answer is queued for these three, since the year is checked before any question is put: the
  // complaint is the last box shown.
  for (const char* year : {"1875", "2051", "abc"}) {
    form.YearText_Change(year);
    form.DeleteCommand_Click();
    EXPECT_EQ(w.Prompter.Shown().back().Text, "Enter A Valid Year!") << year;
    EXPECT_EQ(w.Prompter.Shown().back().Title, "Invalid Choice!");
  }
  // Only the leading number counts, so text after the year does no harm and the button names the
  // bare year.
  form.YearText_Change("1991 season");
  EXPECT_EQ(form.DeleteCommand.Caption, "Delete 1991?");
  // A No to either question deletes nothing.
  w.Prompter.Expect(MsgYes);
  // Queued answers are used up in order: the Yes goes to the first question, the No to the second.
  // The last box is therefore the second question, with no closing message after it.
  w.Prompter.Expect(MsgNo);
  form.DeleteCommand_Click();
  EXPECT_EQ(w.Prompter.Shown().back().Text, "Please Confirm. Delete all found records?");
  EXPECT_EQ(NamesInFile(*w).size(), 8u);
  EXPECT_EQ(NamesInFile(*w)[1], "Smith,John");
  bool refreshed = false;
  form.YearDeleted = [&refreshed] { refreshed = true; };
  w.Prompter.Expect(MsgYes);
  w.Prompter.Expect(MsgYes);
  form.DeleteCommand_Click();
  // A completed deletion shows three boxes: the question with the year, the confirmation and the
  // closing message. Counting three back from the end gives the first of them.
  EXPECT_EQ(w.Prompter.Shown()[w.Prompter.Shown().size() - 3].Text, "Delete all found records for 1991?");
  EXPECT_EQ(w.Prompter.Shown().back().Text, "Year Deleted!");
  EXPECT_TRUE(refreshed);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(NamesInFile(*w), (std::vector<std::string>{"Smith,John", "", "", "Jones,Bob", "Jones,Bob", "Brown,Al", "Green,Cy", ""}));
  // Read counts from 1, so this is the slot seen as entry 1 of the names: Smith's 1991 season.
  const PlayerSeasonBlock deleted = PlayerSeasonFile(*w).Read(2);
  EXPECT_EQ(deleted.Player.PlayerTeam, 0);
  EXPECT_TRUE(deleted.Player.OffPosition.IsBlank());
  EXPECT_EQ(deleted.Real.SeasonYearCode, 0);
  // Only the fields that identify the season are cleared. Its statistics stay in the slot, here
  // the 120 rushes, so a reader has to go by the blank name or zero year and not by empty numbers.
  EXPECT_EQ(deleted.Real.RushAttempts, 120);
  const std::vector<TeamRecord> teams = ReadTeamSeasons(*w);
  EXPECT_EQ(teams[1].SeasonYear, 0);
  EXPECT_EQ(teams[2].SeasonYear, 0);
  EXPECT_EQ(teams[0].SeasonYear, 1990);
  // The summary leaves the blanked slots out: 1991 is gone as a year, 1990 keeps Smith and Jones,
  // and 1992 keeps Jones, Brown and Green.
  EXPECT_EQ(BuildSeasonsIncludedList(*w).Years,
            (std::vector<std::string>{"1990 (2 Players, 1 Teams)", "1992 (3 Players, 1 Teams)"}));
  // A year not present changes nothing and still ends with the message.
  const auto bytes = ReadWholeFile(w.Files().Players);
  form.YearText_Change("1980");
  w.Prompter.Expect(MsgYes);
  w.Prompter.Expect(MsgYes);
  form.DeleteCommand_Click();
  EXPECT_EQ(w.Prompter.Shown().back().Text, "Year Deleted!");
  EXPECT_EQ(ReadWholeFile(w.Files().Players), bytes);
}

// Deletion touches the season files but not the career index, so the two can disagree until the
// index is rebuilt. Jones shows it: his only rushes are in 1992, and his 1990 season is a
// kicker's.
TEST(EncyclopediaMenus, DeleteTheEncyclopediaAndRebuildTheCareerIndex) {
  EncyclopediaWindow e;
  // The career index as built before a year is deleted stays until the rebuild.
  e.Report("Rushing", true);
  EXPECT_EQ(e.Names(), (std::vector<std::string>{"Smith,John", "Jones,Bob"}));
  DeleteYearForm year(*e.World);
  year.Form_Load();
  year.YearText_Change("1992");
  e.World.Prompter.Expect(MsgYes);
  e.World.Prompter.Expect(MsgYes);
  year.DeleteCommand_Click();
  // Even with this count zeroed the next search still lists Jones, so the careers come from the
  // stored index and not from the seasons left in the player file.
  e->Careers.CareerLinesBuilt = 0;
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Names(), (std::vector<std::string>{"Smith,John", "Jones,Bob"}));
  e.World.Prompter.Expect(MsgYes);
  e->RebuildCareerMenu_Click();
  const auto& shown = e.World.Prompter.Shown();
  EXPECT_EQ(shown[shown.size() - 2].Text, "Rebuild FbEncyclopedia-Career");
  EXPECT_EQ(shown[shown.size() - 2].Title, "Rebuild Career Encyclopedia?");
  EXPECT_EQ(shown.back().Text, "Rebuild Complete!");
  // Two careers of 500 bytes remain. Jones keeps a career through his 1990 season, but without
  // rushes he drops out of the rushing list below, which leaves Smith alone.
  EXPECT_EQ(FileLengthOrZero(e.World.Files().CareerTotals), 2u * 500u);
  e->SEARCHVIEWCommand_Click();
  EXPECT_EQ(e.Names(), (std::vector<std::string>{"Smith,John"}));
  // The whole encyclopedia: two questions; the player and team files emptied, the career files
  // left as they are.
  e.World.Prompter.Expect(MsgYes);
  e.World.Prompter.Expect(MsgNo);
  e->DeleteEncyclopediaMenu_Click();
  EXPECT_EQ(e.World.Prompter.Shown().back().Text, "Confirm...Delete the entire encyclopedia: FbEncyclopedia?");
  EXPECT_EQ(e.World.Prompter.Shown().back().Title, "Encyclopedia Erased!");
  // Still 8 although the 1992 seasons were deleted: blanked slots go on counting as records. Only
  // deleting the whole encyclopedia brings the file down to no bytes.
  EXPECT_EQ(PlayerSeasonFile(*e.World).Count(), 8);
  e.World.Prompter.Expect(MsgYes);
  e.World.Prompter.Expect(MsgYes);
  e->DeleteEncyclopediaMenu_Click();
  EXPECT_EQ(FileLengthOrZero(e.World.Files().Players), 0u);
  EXPECT_EQ(FileLengthOrZero(e.World.Files().Teams), 0u);
  EXPECT_EQ(FileLengthOrZero(e.World.Files().CareerTotals), 2u * 500u);
  EXPECT_EQ(e->SeasonsIncludedList.Items, std::vector<std::string>{"None"});
  // One row is the heading row alone, so the grid no longer shows seasons that have been deleted.
  EXPECT_EQ(e->Grid.Rows(), 1);
}

TEST(EncyclopediaNames, ANameFromThe3OnReplacesOneAndTakesItsFilesAlong) {
  EncyclopediaWorld w;
  w.WriteThreeSeasons();
  // Read before the rename, to compare byte for byte with both the copy and the old file
  // afterwards.
  const auto players = ReadWholeFile(w.Files().Players);
  EncyclopediaNamesForm form(*w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.EncText[1].Caption, "FbEncyclopedia");
  EXPECT_EQ(form.EncLabel[10].Caption, "10");
  // Names are compared as text, and "C" sorts after "3", so this one is accepted.
  form.EncText[1].Caption = "Classic Seasons";
  form.EncText[2].Caption = "2nd Try";          // before "3": the old name stays
  form.EncText[3].Caption = "";                 // empty: stays
  form.EncText[4].Caption = "Classic Seasons";  // the name another encyclopedia takes
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
  const SetupRecord& s = w->program.BBsetup;
  EXPECT_EQ(s.EncName[1].Get(), "Classic Seasons");
  EXPECT_EQ(s.EncName[2].Get(), form.OldNames[2]);
  EXPECT_EQ(s.EncName[3].Get(), form.OldNames[3]);
  // The renamed one's player and team files are copied (the old ones stay); none is copied
  // over the files of the name another encyclopedia holds.
  const auto renamed = EncyclopediaFilesNamed(*w, "Classic Seasons");
  ASSERT_TRUE(renamed.has_value());
  // Equal bytes also show that encyclopedia 4, which asks for the same name, did not put its own
  // files over this copy.
  EXPECT_EQ(ReadWholeFile(renamed->Players), players);
  EXPECT_EQ(ReadTeamSeasons(*w).size(), 4u);
  EXPECT_EQ(ReadWholeFile(EncyclopediaFilesNamed(*w, "FbEncyclopedia")->Players), players);
  EXPECT_FALSE(FileExists(renamed->CareerTotals));
}

// The form takes first and last name apart, while the file stores them as "Last,First". Blanks
// around the typed parts are dropped, but capitals count, so "smith,john" in record 3 is left
// alone.
TEST(EncyclopediaPlayerNames, RenamesEveryPlayerSeasonOfTheExactName) {
  EncyclopediaWorld w;
  w.WriteThreeSeasons();
  EncyclopediaPlayerNamesForm form(*w);
  form.Form_Load();
  // Both names are still empty here, and the first name is complained about first; each later
  // click gets one check further.
  form.EditCommand_Click();
  EXPECT_EQ(w.Prompter.Shown().back().Text, "You Must Specify A First Name!");
  form.FirstNameText0_Change("John ");
  form.EditCommand_Click();
  EXPECT_EQ(w.Prompter.Shown().back().Text, "You Must Specify A Last Name!");
  form.LastNameText0_Change(" Smith");
  // The old last name is carried over into the box for the new one, so changing only the first
  // name needs no second typing.
  EXPECT_EQ(form.LastNameText[1].Caption, "Smith");
  form.FirstNameText[1].Caption = "Jack";
  w.Prompter.Expect(MsgYes);
  form.EditCommand_Click();
  EXPECT_EQ(w.Prompter.Shown()[w.Prompter.Shown().size() - 2].Text, "Confirm: Change All Players With 'John Smith' to 'Jack Smith'");
  EXPECT_EQ(w.Prompter.Shown().back().Text, "Modification Complete!");
  // The small-letter spelling is not the same name.
  EXPECT_EQ(NamesInFile(*w), (std::vector<std::string>{"Smith,Jack", "Smith,Jack", "smith,john", "Jones,Bob", "Jones,Bob",
                                                       "Brown,Al", "Green,Cy", ""}));
  // No answer is queued, since an empty new name is refused before the question is put.
  form.FirstNameText[1].Caption = "";
  form.EditCommand_Click();
  EXPECT_EQ(w.Prompter.Shown().back().Text, "You Must Specify A New First Name!");
}

// Player records 1, 2, 4 and 7 are DAL, in 1990, 1991, 1990 and 1992. The range 0 to 0 changes all
// four, 1991 to 1991 only the second, and 1995 to 2000 none; the team seasons follow the same
// range.
TEST(EncyclopediaAbbreviations, ChangesTheClubInTheYearsGiven) {
  struct Case {
    const char* First;
    const char* Last;
    std::vector<std::string> Players;  // the abbreviations of player-seasons 1..7
    std::vector<std::string> Teams;
  };
  const Case cases[] = {
      {"0", "0", {"Dal", "Dal", "NYG", "Dal", "NYG", "NYG", "Dal"}, {"Dal", "Dal", "NYG", "NYG"}},
      {"1991", "1991", {"DAL", "Dal", "NYG", "DAL", "NYG", "NYG", "DAL"}, {"DAL", "Dal", "NYG", "NYG"}},
      {"1995", "2000", {"DAL", "DAL", "NYG", "DAL", "NYG", "NYG", "DAL"}, {"DAL", "DAL", "NYG", "NYG"}},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh encyclopedia, as the change is written to the files and would carry
    // over to the next case.
    EncyclopediaWorld w;
    w.WriteThreeSeasons();
    EncyclopediaAbbreviationsForm form(*w);
    form.Form_Load();
    EXPECT_EQ(form.FirstYearText.Caption, "0");
    EXPECT_EQ(form.LastYearText.Caption, "9999");
    form.EditCommand_Click();
    EXPECT_EQ(w.Prompter.Shown().back().Text, "You Must Specify A New Abbreviation!");
    // The old abbreviation is trimmed and matched in any case, so " dal " finds DAL. The new one
    // is stored just as typed.
    form.OldText.Caption = " dal ";
    form.NewText.Caption = "Dal";
    form.FirstYearText.Caption = c.First;
    form.LastYearText.Caption = c.Last;
    w.Prompter.Expect(MsgYes);
    form.EditCommand_Click();
    EXPECT_EQ(w.Prompter.Shown()[w.Prompter.Shown().size() - 2].Text, "Confirm: Change All Players With 'dal' to 'Dal?");
    std::vector<std::string> players, teams;
    PlayerSeasonFile(*w).ForEach([&players](long k, const PlayerSeasonBlock& b) {
      // Slot 8 has no name and is left out of the comparison.
      if (k <= 7) players.push_back(b.Extra.LoadedTeam.Get());
      return true;
    });
    for (const TeamRecord& t : ReadTeamSeasons(*w)) teams.push_back(t.Abbreviation.Get());
    EXPECT_EQ(players, c.Players) << c.First;
    EXPECT_EQ(teams, c.Teams) << c.First;
  }
}

// The renames rewrite the encyclopedia under the hourglass, between the person's Yes and the
// closing message, which is read with the normal pointer.
TEST(EncyclopediaRenames, RewriteUnderTheHourglassAndTellTheEndWithTheNormalPointer) {
  {
    EncyclopediaWorld w;
    w.WriteThreeSeasons();
    EncyclopediaPlayerNamesForm form(*w);
    form.Form_Load();
    form.FirstNameText0_Change("John");
    form.LastNameText0_Change("Smith");
    form.FirstNameText[1].Caption = "Jack";
    // The trace starts once the form is filled in, so its events are those of the click alone. It
    // records boxes and pointer changes in one list, which is what proves their order.
    test::PointerTrace trace(*w, form.Hourglass);
    w.Prompter.Expect(MsgYes);
    form.EditCommand_Click();
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"box: Confirm: Change All Players With 'John Smith' to 'Jack Smith'",
                                                      "hourglass", "normal", "box: Modification Complete!"}));
  }
  {
    EncyclopediaWorld w;
    w.WriteThreeSeasons();
    EncyclopediaAbbreviationsForm form(*w);
    form.Form_Load();
    // The fixture already stores DAL, so this change leaves the abbreviation as it was, yet it
    // goes through the same question, hourglass and message.
    form.OldText.Caption = "Dal";
    form.NewText.Caption = "DAL";
    test::PointerTrace trace(*w, form.Hourglass);
    w.Prompter.Expect(MsgYes);
    form.EditCommand_Click();
    EXPECT_EQ(trace.Events, (std::vector<std::string>{"box: Confirm: Change All Players With 'Dal' to 'DAL?", "hourglass",
                                                      "normal", "box: Modification Complete!"}));
  }
}

}  // namespace
}  // namespace tf
