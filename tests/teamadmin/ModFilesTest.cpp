// Team reference mod files: the 547-byte record byte for byte, the file names, the export of
// selected teams, the import's matching and its summary, an assignment with files missing, and
// names that would lead outside their folders.

#include "teamadmin/ModFiles.h"

#include <gtest/gtest.h>

#include <cstring>

#include "AdminWorld.h"
#include "data/TeamFiles.h"
#include "fixtures/PointerTrace.h"
#include "game/loading/SaveTeam.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

using test::AdminLeague;

// SampleMod supplies the record that the tests write to files, often with a few fields changed to
// make or break a match. The first two tests check the file format and the file name alone. The
// others use the ModTools fixture and share one path: write files into ModFolder, call
// UpdateModFolder so that the list shows them, choose a file with ListIndex and ModFiles_Click or
// a team with Select, then run a command. Results are read back from the league's records, the
// report, MissingFilesText or the last box shown. Where a command asks a question, its answer must
// be queued with Expect first.
ModRecord SampleMod() {
  ModRecord mod{};
  mod.City = "Harbor City";
  mod.Nickname = "Gulls";
  mod.Abbreviation = "HAR";
  mod.FirstYear = 1990;
  mod.LastYear = 1999;
  mod.AlsoKnownAs[1] = "HBC";
  mod.RoadForeColor = 0x010203;
  mod.RoadBackColor = 0x040506;
  mod.HomeForeColor = 0x070809;
  mod.HomeBackColor = 0x0A0B0C;
  mod.ThirdColor = 0x0D0E0F;
  mod.TeamFont = "Courier New";
  mod.LogoFile = "gulls.jpg";
  mod.RoadUniformFile = "road.jpg";
  mod.HomeUniformFile = "home.jpg";
  mod.CoachPhotoFile = "coach.jpg";
  mod.FightSong = "anthem";
  mod.HorizontalFieldFiles[2] = "h-rain.jpg";
  mod.VerticalFieldFiles[3] = "v-snow.jpg";
  return mod;
}

TEST(ModFile, TheRecordIsWrittenAndReadBackByteForByte) {
  AdminLeague league(2);
  const std::string path = league->program.LeagueFolder + "Harbor.ZUR";
  const ModRecord mod = SampleMod();
  WriteModFile(path, mod);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  ASSERT_EQ(bytes.size(), 547u);
  // The struct has the same layout in memory as in the file, with no padding between fields, so
  // the two can be compared directly. A change to its fields or packing changes the file format.
  EXPECT_EQ(std::memcmp(bytes.data(), &mod, 547), 0);
  // Fields at their offsets, little-endian, blank-padded.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 15), "Harbor City    ");
  // 1990 = 7 x 256 + 198, so byte 33 is 198 and byte 34 is 7.
  EXPECT_EQ(bytes[33], 1990 % 256);
  EXPECT_EQ(bytes[34], 1990 / 256);
  // Byte 46 is the low byte of RoadForeColor, 0x010203, and byte 62 that of ThirdColor, 0x0D0E0F.
  // The 16 bytes from one to the other give each of the four colours before ThirdColor 4 bytes.
  EXPECT_EQ(bytes[46], 0x03);
  EXPECT_EQ(bytes[62], 0x0F);
  EXPECT_EQ(std::string(bytes.begin() + 117, bytes.begin() + 126), "gulls.jpg");
  EXPECT_EQ(std::string(bytes.begin() + 307, bytes.begin() + 317), "h-rain.jpg");
  EXPECT_EQ(bytes[116], 0);
  EXPECT_EQ(bytes[546], 0);
  const ModRecord back = ReadModFile(path).value();
  EXPECT_EQ(std::memcmp(&back, &mod, 547), 0);
  // Writing the record just read must give the same file, so reading may not drop or alter the
  // padding of short names.
  WriteModFile(path, back);
  EXPECT_EQ(ReadWholeFile(path), bytes);
  // A file shorter than the record is no MOD file; a longer one holds the record at its start.
  for (const std::size_t length : {0u, 3u, 546u}) {
    // 546 is one byte short of the record and pins the limit; 0 stands for an empty file.
    ReplaceFile(path, std::string(length, 'A'));
    EXPECT_FALSE(ReadModFile(path).has_value()) << length;
  }
  ReplaceFile(path, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()) + "tail");
  ASSERT_TRUE(ReadModFile(path).has_value());
  EXPECT_EQ(ReadModFile(path)->City.Get(), "Harbor City");
}

TEST(ModFile, TheNameCarriesCityAbbreviationYearsAndDescription) {
  struct Case {
    int first, last;
    const char* description;
    std::string name;
  };
  // An empty description still leaves its blank before the extension, and a description loses its
  // outer blanks. A year of 0 is written as 0000 when it is the first year, but as 0999 when it is
  // the last.
  const Case cases[] = {{1990, 1999, "Classic", "Harbor City HAR 1990-1999 Classic.ZUR"},
                        {1990, 1999, "", "Harbor City HAR 1990-1999 .ZUR"},
                        {0, 0, "", "Harbor City HAR 0000-0999 .ZUR"},
                        {2005, 2005, "  Pale  ", "Harbor City HAR 2005-2005 Pale.ZUR"}};
  for (const Case& c : cases) {
    ModRecord mod = SampleMod();
    mod.FirstYear = c.first;
    mod.LastYear = c.last;
    EXPECT_EQ(ModFileName("Harbor City", mod, c.description), c.name);
  }
}

class ModTools : public ::testing::Test {
 protected:
  ModTools() : league(3), form(*league) {
    league->program.BBsetup.ModToolsInfoShown = 199;
    form.Form_Load();
    form.Form_Activate();
  }
  // Marks only the row of the given slot and clears the others. TeamListSlots gives the slot
  // behind each row, since a row's index is not a team number. The mouse handler is called by hand
  // because setting Selected does not run it; a slot that is not listed leaves nothing selected.
  void Select(int team) {
    for (std::size_t row = 0; row < form.TeamListSlots.size(); ++row)
      form.TeamList.Selected[row] = form.TeamListSlots[row] == team;
    form.TeamList_MouseUp();
  }
  std::string City(int team) const { return league->league.CityNames[team]; }
  std::string Report() const { return AdminLeague::Read(InLeagueFolder(*league, kReportWorkFileName)); }
  AdminLeague league;
  ModToolsForm form;
};

TEST_F(ModTools, ExportsOneFilePerSelectedTeam) {
  Select(2);
  // With this option the team's own season year is used for both years of the name, as the
  // expected name below shows.
  form.YearOption_Click(0);
  form.DescriptionText.Caption = "Home";
  form.CreateModsCommand_Click();
  const TeamRecord h = ReadTeamRecord(*league, 2);
  const std::string year = std::to_string(h.SeasonYear.Get());
  // Raw gives the abbreviation at its full stored width, so a short one would carry its padding
  // into the file name.
  const std::string name = City(2) + " " + h.Abbreviation.Raw() + " " + year + "-" + year + " Home.ZUR";
  ASSERT_EQ(form.ModFiles.Items, std::vector<std::string>{name});
  const ModRecord mod = ReadModFile(form.ModFolder + name).value();
  EXPECT_EQ(mod.Nickname.Get(), h.Nickname.Get());
  EXPECT_EQ(mod.HomeBackColor, ReadTeamMiscRecord(*league, 2).HomeBackColor);
}

TEST_F(ModTools, ImportTakesTheTeamsFilesThatMatchAndSummarises) {
  World& w = *league;
  const TeamRecord h = ReadTeamRecord(w, 1);
  const int year = h.SeasonYear;
  ModRecord mod = SampleMod();
  mod.Abbreviation = LCase(h.Abbreviation.Raw());  // letter case does not count
  mod.Nickname = h.Nickname.Get();
  mod.FirstYear = year;
  mod.LastYear = year;  // both bounds count
  mod.HomeBackColor = 0x0000AA;
  WriteModFile(form.ModFolder + City(1) + " a.ZUR", mod);
  mod.Nickname = "Strangers";  // fails the nickname test
  // Differs from the first file's colour, so the colour stored for team 1 afterwards tells which
  // of the two files was applied.
  mod.HomeBackColor = 0x00BB00;
  WriteModFile(form.ModFolder + City(1) + " b.ZUR", mod);
  // Its file name starts with none of the cities, so no team may take it.
  WriteModFile(form.ModFolder + "Nobody x.ZUR", mod);
  form.UpdateModFolder();
  Select(1);
  // All three rows are selected, so two teams go through the import without finding a file.
  form.TeamList.Selected[0] = form.TeamList.Selected[1] = form.TeamList.Selected[2] = true;
  form.ImportZUrFilesCommand_Click();
  EXPECT_EQ(ReadTeamMiscRecord(w, 1).HomeBackColor, 0x0000AA);
  EXPECT_EQ(ReadTeamRecord(w, 1).Nickname.Get(), h.Nickname.Get());
  EXPECT_EQ(w.report.ReportKind, "DATABASE");
  const std::string city = Trim(City(1));
  // One pair per file taken with the running count; the other teams took no file: no line.
  EXPECT_EQ(Report().substr(0, Report().find(city + " missing")),
            "ZUR MOD Import Summary\r\n\r\n\r\n" + city + ": 1 file found\r\n\r\n" + city + ": 1 file found\r\n");
  EXPECT_NE(Report().find(city + " missing files: "), std::string::npos);
  // The teams are worked through under the hourglass; the summary is read with the normal
  // pointer.
  test::PointerTrace trace(w, form.BusyPointer);
  // The files are still in the folder, so the import can run again with only the order of events
  // under test.
  form.ImportZUrFilesCommand_Click();
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", "report"}));
}

TEST_F(ModTools, AssignmentAppliesThePresentFilesAndListsTheMissingOnes) {
  World& w = *league;
  const Program& p = w.program;
  // A file counts as present by its size as well as its name: those of 100 bytes do, while the 5
  // bytes of road.jpg do not.
  AdminLeague::Put(p.TeamLogoFolder, "gulls.jpg", 100);
  AdminLeague::Put(p.UniformsFolder, "home.jpg", 100);
  AdminLeague::Put(p.UniformsFolder, "road.jpg", 5);  // a placeholder: missing
  // The record names the song without an extension, so the assignment has to match "anthem" with
  // anthem.wav.
  AdminLeague::Put(p.SoundsFolder, "anthem.wav", 100);
  AdminLeague::Put(p.StadiumsFolder, "h-rain.jpg", 100);
  ModRecord mod = SampleMod();
  mod.TeamFont = "No Such Face";
  WriteModFile(form.ModFolder + "Harbor.ZUR", mod);
  form.UpdateModFolder();
  form.ModFiles.ListIndex = 0;
  form.ModFiles_Click();
  // The font named in the file is not installed, so the preview falls back to this one.
  EXPECT_EQ(form.DisplayFont, "Arial");
  EXPECT_EQ(form.ModImageNotAvailableLabel[0].Caption, "Logo\rgulls.jpg");
  EXPECT_EQ(form.ModImageNotAvailableLabel[1].Caption, "Coach NA\rcoach.jpg");
  EXPECT_EQ(form.AbbreviationLabel.Caption, "Abbreviation: HAR");
  EXPECT_EQ(form.AKALabel.Caption, "AKA: HBC");
  Select(3);
  EXPECT_TRUE(form.AssignToTeamCommand.Enabled);
  league.Prompter.Expect(MsgYes);
  form.AssignToTeamCommand_Click();
  const TeamMiscRecord m = ReadTeamMiscRecord(w, 3);
  const GamePlanRecord plan = ReadGamePlan(w, 3);
  EXPECT_EQ(m.LogoFile.Get(), "gulls.jpg");
  EXPECT_EQ(plan.HomeUniformFile.Get(), "home.jpg");
  // road.jpg counts as missing, so the team keeps the road uniform it had.
  EXPECT_NE(plan.RoadUniformFile.Get(), "road.jpg");
  EXPECT_EQ(m.FightSong.Get(), "anthem");
  EXPECT_EQ(m.HorizontalFieldFiles[2].Get(), "h-rain.jpg");
  EXPECT_EQ(plan.TeamFontName.Get(), "Arial");  // not installed: the team's font as it was
  EXPECT_EQ(m.HomeForeColor, 0x070809);
  EXPECT_EQ(ReadTeamRecord(w, 3).Nickname.Get(), "Gulls");
  EXPECT_EQ(ReadTeamRecord(w, 3).City.Get(), league.Fixture().Team(3).Header.City.Get());  // never applied
  // Each entry has a blank on both sides, hence two blanks between neighbours. The field files are
  // tried in pairs by index: 1 has neither name and lists both, 2 finds h-rain.jpg and lists only
  // the vertical one, and 3 lists both, because v-snow.jpg is named but not on disk.
  EXPECT_EQ(form.MissingFilesText,
            " *road.jpg*  *No Such Face*  *Coach*  *Horizontal Field*  *Vertical Field*  *Vertical Field*  "
            "*Horizontal Field*  *Vertical Field* ");
}

TEST_F(ModTools, NamesThatLeaveTheirFolderAreNeverAppliedOrWritten) {
  World& w = *league;
  // The file exists and is large enough to count as present, so only a check of the name itself
  // can keep it out.
  AdminLeague::Put(league.DataTree(), "evil.jpg", 100);  // beside the logo folder
  ModRecord mod = SampleMod();
  mod.LogoFile = "../evil.jpg";
  mod.CoachPhotoFile = "/etc/passwd";
  WriteModFile(form.ModFolder + "Harbor.ZUR", mod);
  form.UpdateModFolder();
  form.ModFiles.ListIndex = 0;
  form.ModFiles_Click();
  Select(1);
  league.Prompter.Expect(MsgYes);
  form.AssignToTeamCommand_Click();
  EXPECT_NE(ReadTeamMiscRecord(w, 1).LogoFile.Get(), "../evil.jpg");
  // A refused logo is listed under the name in the file, a refused coach photo under the word
  // "Coach".
  EXPECT_NE(form.MissingFilesText.find(" *../evil.jpg* "), std::string::npos);
  EXPECT_NE(form.MissingFilesText.find(" *Coach* "), std::string::npos);
  // A city that is no file name makes no file.
  TeamRecord header = ReadTeamRecord(w, 2);
  header.City = "A/B";
  WriteTeamRecord(w, 2, header);
  // The city is held both in the team's record and in CityNames; changing both means it does not
  // matter which one the export reads.
  league->league.CityNames[2] = "A/B";
  Select(2);
  form.CreateModsCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Title, "MOD Files Not Made!");
  // The list still holds only the file written above, so the refused export left nothing behind.
  EXPECT_EQ(form.ModFiles.Items, std::vector<std::string>{"Harbor.ZUR"});
}

TEST_F(ModTools, AFileShorterThanTheRecordIsRefusedByNameAndNothingIsApplied) {
  World& w = *league;
  // The team once loaded and saved, as the import's own load and save leave it.
  league.LoadIntoSideOne(1);
  SaveTeam(w);
  for (const std::size_t length : {0u, 3u}) {
    SCOPED_TRACE(length);
    // Starting the name with the team's city makes the import treat the file as one of this
    // team's.
    const std::string name = City(1) + " short.ZUR";
    ReplaceFile(form.ModFolder + name, std::string(length, 'x'));
    form.UpdateModFolder();
    // Taken afresh for each length, just before the commands run, so the comparisons below cover
    // this round alone.
    const TeamRecord header = ReadTeamRecord(w, 1);
    const TeamMiscRecord misc = ReadTeamMiscRecord(w, 1);
    // Viewed: refused by name, and the assignment has no file to apply.
    form.ModFiles.ListIndex = 0;
    form.ModFiles_Click();
    EXPECT_EQ(league.Prompter.Shown().back().Text, name + " is not a ZUR MOD file!");
    Select(1);
    // The line is still highlighted, but no record could be read from it. The command stops at its
    // message before asking anything, which is why no answer is queued.
    form.AssignToTeamCommand_Click();
    EXPECT_EQ(league.Prompter.Shown().back().Text, "You must highlight a MOD file!");
    // Imported: named in the summary, the team as it was.
    form.ImportAbbreviationCheck.Checked = form.ImportNicknameCheck.Checked = form.ImportYearCheck.Checked = false;
    // With the three checks off, the file name alone makes the file this team's, so only its
    // length can keep it from being applied.
    form.ImportZUrFilesCommand_Click();
    EXPECT_NE(Report().find(name + " is not a ZUR MOD file!"), std::string::npos) << Report();
    EXPECT_EQ(ReadTeamRecord(w, 1).Nickname.Get(), header.Nickname.Get());
    EXPECT_EQ(ReadTeamMiscRecord(w, 1).HomeBackColor, misc.HomeBackColor);
    // Raw compares the whole stored field, so even a change in the padding would be noticed.
    EXPECT_EQ(ReadTeamMiscRecord(w, 1).AlsoKnownAs[1].Raw(), misc.AlsoKnownAs[1].Raw());
    EXPECT_EQ(ReadTeamMiscRecord(w, 1).LogoFile.Raw(), misc.LogoFile.Raw());
  }
}

TEST_F(ModTools, RefusalsOfTheCommands) {
  form.CreateModsCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "No Teams Selected!");
  // There is neither a selected team nor a file here, and the message shows that the import looks
  // for files first.
  form.ImportZUrFilesCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text,
            "No ZUR MOD files Available in " + UpperAscii(form.ModFolder) + "!");
  form.DeleteModCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "You must select a mod to delete!");
  form.DeleteAllModsCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "There are no ZUR files in this folder!");
  // The assignment takes its team from this shared state, not from the list, and 0 means no team.
  // With both team and file lacking, the team is asked for first; once it is set, the file is.
  league->scratch.TeamNumber = 0;
  form.AssignToTeamCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "You must highlight a TEAM!");
  league->scratch.TeamNumber = 1;
  form.AssignToTeamCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Text, "You must highlight a MOD file!");
}

TEST_F(ModTools, DeletesOneFileOrAllOfTheFolder) {
  WriteModFile(form.ModFolder + "One.ZUR", SampleMod());
  // The lower-case extension checks that letter case does not keep a file off the list.
  WriteModFile(form.ModFolder + "Two.zur", SampleMod());
  form.UpdateModFolder();
  ASSERT_EQ(form.ModFiles.Items.size(), 2u);
  form.ModFiles.ListIndex = 0;
  league.Prompter.Expect(MsgYes);
  form.DeleteModCommand_Click();
  EXPECT_EQ(league.Prompter.Shown().back().Title, "Delete Mod?");
  // The test does not call UpdateModFolder after the deletion, so the command itself must bring
  // the list up to date.
  EXPECT_EQ(form.ModFiles.Items, std::vector<std::string>{"Two.zur"});
  league.Prompter.Expect(MsgYes);
  form.DeleteAllModsCommand_Click();
  EXPECT_TRUE(form.ModFiles.Items.empty());
}

}  // namespace
}  // namespace tf
