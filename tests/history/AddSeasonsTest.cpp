// The add window: its refusals and questions, the seasons it appends (every roster slot, the
// year repair of a team's lines, team-seasons only of teams that played), the refusal of a
// season the encyclopedia already holds, the delete option, and an addition killed at each
// point of its update: the encyclopedia's files are then as before it or as after it, never
// part-written.

#include "history/AddEncyclopedia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/TeamFiles.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/PointerTrace.h"
#include "fixtures/TempFolder.h"
#include "history/CareerIndex.h"
#include "history/EncyclopediaEditors.h"
#include "history/EncyclopediaStats.h"
#include "history/EncyclopediaWorld.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using test::EncyclopediaWorld;

// The encyclopedia world with the fixture league copied into the data tree's seasons folder
// as season folders (team 1 given a 10-6 record in each).
class AddWindow {
 public:
  explicit AddWindow(std::vector<std::string> seasons = {"Season2022"}) {
    seasonsFolder = WithTrailingSep(JoinPath(w->program.FootballDataFolder, "Seasons"));
    for (const std::string& name : seasons) {
      const std::string folder = seasonsFolder + name;
      fs::copy(WithoutTrailingSep(w->program.LeagueFolder), folder, fs::copy_options::recursive);
      World& world = *w;
      const std::string kept = world.program.LeagueFolder;
      world.program.LeagueFolder = WithTrailingSep(folder);
      TeamRecord t = ReadTeamRecord(world, 1);
      t.Wins = 10;
      t.Losses = 6;
      WriteTeamRecord(world, 1, t);
      world.program.LeagueFolder = kept;
    }
    form = std::make_unique<AddEncyclopediaForm>(*w);
    form->Form_Load();
    form->Form_Activate();
  }
  int Index(const std::string& name) const {
    const auto& items = form->FolderList.Items;
    return static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin());
  }
  // Chooses the folders and kinds and presses Add Data, answering Yes.
  void Add(const std::vector<std::string>& folders, bool players = true, bool teams = true) {
    form->DeSelectCommand_Click();
    for (const std::string& f : folders) form->FolderList_Select(Index(f), true);
    form->PlayerDataCheck.Checked = players;
    form->TeamDataCheck.Checked = teams;
    w.Prompter.Expect(MsgYes);
    if (form->DeleteCurrentEncyCheck.Checked) w.Prompter.Expect(MsgYes);
    form->Visible = true;
    form->AddDataCommand_Click();
  }
  std::string LastMessage() const { return w.Prompter.Shown().empty() ? "" : w.Prompter.Shown().back().Text; }

  EncyclopediaWorld w;
  std::string seasonsFolder;
  std::unique_ptr<AddEncyclopediaForm> form;
};

TEST(AddSeasons, RefusesWithoutAFolderOrADataKindAndOnANo) {
  AddWindow a;
  EXPECT_EQ(a.form->Caption, "Add Data To 'FbEncyclopedia'");
  EXPECT_EQ(a.form->CurrentEncyclopediaLabel.Caption, "Current Encyclopedia: FbEncyclopedia");
  EXPECT_EQ(a.form->FolderList.Items, std::vector<std::string>{"Season2022"});
  a.form->PlayerDataCheck.Checked = true;
  a.form->AddDataCommand_Click();
  EXPECT_EQ(a.LastMessage(), "You must select at least one season folder.");
  a.form->SelectAllSeasonsCommand_Click();
  a.form->PlayerDataCheck.Checked = false;
  a.form->AddDataCommand_Click();
  EXPECT_EQ(a.w.Prompter.Shown().back().Title, "Invalid Choice!");
  a.form->PlayerDataCheck.Checked = a.form->TeamDataCheck.Checked = true;
  a.w.Prompter.Expect(MsgNo);
  a.form->AddDataCommand_Click();
  EXPECT_EQ(a.LastMessage(), "Add PLAYER and TEAM data to the encyclopedia FbEncyclopedia?");
  EXPECT_EQ(a.w.Prompter.Shown().back().Title, "Confirm Data Addition.");
  // No to deleting the current encyclopedia adds nothing and deletes nothing.
  a.w.WriteThreeSeasons();
  a.form->DeleteCurrentEncyCheck.Checked = true;
  a.w.Prompter.Expect(MsgYes);
  a.w.Prompter.Expect(MsgNo);
  a.form->AddDataCommand_Click();
  EXPECT_EQ(a.LastMessage(), "Delete Current Encyclopedia?");
  EXPECT_EQ(PlayerSeasonFile(*a.w).Count(), 8);
  EXPECT_EQ(ReadTeamSeasons(*a.w).size(), 4u);
}

// The addition works under the hourglass from the person's Yes; the question whether to empty
// the encyclopedia first, and the closing message, are answered with the normal pointer.
TEST(AddSeasons, ItsQuestionsAndItsMessageComeWithTheNormalPointer) {
  struct Case {
    int deleteAnswer;
    std::vector<std::string> events;
  };
  const std::string add = "box: Add PLAYER and TEAM data to the encyclopedia FbEncyclopedia?";
  const Case cases[] = {
      {MsgYes,
       {add, "hourglass", "normal", "box: Delete Current Encyclopedia?", "hourglass", "normal",
        "box: Encyclopedia Update Complete!"}},
      {MsgNo, {add, "hourglass", "normal", "box: Delete Current Encyclopedia?", "hourglass", "normal"}},
  };
  for (const Case& c : cases) {
    AddWindow a;
    test::PointerTrace trace(*a.w, a.form->Hourglass);
    a.form->SelectAllSeasonsCommand_Click();
    a.form->PlayerDataCheck.Checked = a.form->TeamDataCheck.Checked = true;
    a.form->DeleteCurrentEncyCheck.Checked = true;
    a.w.Prompter.Expect(MsgYes);
    a.w.Prompter.Expect(c.deleteAnswer);
    a.form->AddDataCommand_Click();
    EXPECT_EQ(trace.Events, c.events) << c.deleteAnswer;
  }
}

TEST(AddSeasons, AppendsEverySlotAndTheTeamsThatPlayed) {
  AddWindow a;
  const std::string league = a.w->program.LeagueFolder;
  a.Add({"Season2022"});
  EXPECT_EQ(a.LastMessage(), "Encyclopedia Update Complete!");
  EXPECT_FALSE(a.form->Visible);
  EXPECT_EQ(a.w->program.LeagueFolder, league);
  // Four teams of 100 slots each, the empty ones too; one team-season (only team 1 played).
  const PlayerSeasonFile file(*a.w);
  EXPECT_EQ(file.Count(), 400);
  EXPECT_EQ(FileLengthOrZero(a.w.Files().Players), 400u * 700u);
  const PlayerSeasonBlock first = file.Read(1);
  EXPECT_EQ(first.Player.FullName.Get(), a.w.League().Player(1, 1).Player.FullName.Get());
  EXPECT_EQ(first.Player.PlayerTeam, 1);
  EXPECT_EQ(file.Read(101).Player.PlayerTeam, 2);  // team 2 begins at slot 101
  EXPECT_EQ(file.Read(25).Player.FullName.Get(), "");  // an empty slot is stored too
  const std::vector<TeamRecord> teams = ReadTeamSeasons(*a.w);
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0].Wins, 10);
  EXPECT_EQ(a.form->IncludedList.Items, std::vector<std::string>{"2022 (96 Players, 1 Teams)"});
}

TEST(AddSeasons, TwentyPlayersOfTheTeamsSeasonGiveEverySlotThatSeason) {
  for (const int matching : {19, 20}) {
    AddWindow a;
    World& w = *a.w;
    const std::string kept = w.program.LeagueFolder;
    w.program.LeagueFolder = a.seasonsFolder + "Season2022/";
    // Team 3: the team's season 2022; players 1..matching carry it, the others 1999.
    for (int team : {3}) {
      w.scratch.LoopSide = 1;
      w.scratch.TeamNumber = team;
      w.sides[1].SideTeamNumber = team;
      LoadTeam(w);
      for (int p = matching + 1; p <= 24; ++p) w.sides[1].StatLines[1][p].SeasonYearCode = 1999 - 1850;
      SaveTeam(w);
    }
    w.program.LeagueFolder = kept;
    a.Add({"Season2022"}, true, false);
    const PlayerSeasonFile file(w);
    const int slot24 = file.Read(200 + 24).Real.SeasonYearCode + 1850;
    const int slot90 = file.Read(200 + 90).Real.SeasonYearCode + 1850;
    EXPECT_EQ(slot24, matching == 20 ? 2022 : 1999) << matching;
    EXPECT_EQ(slot90, matching == 20 ? 2022 : 1850) << matching;
  }
}

TEST(AddSeasons, ASeasonAlreadyPresentIsRefusedUntilItsYearIsDeleted) {
  AddWindow a({"Season2022", "Copy2022"});
  a.Add({"Season2022"});
  const std::vector<std::uint8_t> players = ReadWholeFile(a.w.Files().Players);
  const std::vector<std::uint8_t> teams = ReadWholeFile(a.w.Files().Teams);
  // The same folder again, or a copy of it: refused, nothing written.
  for (const char* folder : {"Season2022", "Copy2022"}) {
    a.Add({folder});
    EXPECT_EQ(a.LastMessage(), "The encyclopedia FbEncyclopedia already holds the 2022 season of " + std::string(folder) +
                                   ". Delete that year first to add it again.");
    EXPECT_EQ(a.w.Prompter.Shown().back().Title, "Invalid Choice!");
    EXPECT_EQ(ReadWholeFile(a.w.Files().Players), players);
    EXPECT_EQ(ReadWholeFile(a.w.Files().Teams), teams);
  }
  // Player data alone: the player-seasons' own check refuses it.
  a.Add({"Season2022"}, true, false);
  EXPECT_EQ(a.LastMessage(), "The encyclopedia FbEncyclopedia already holds the 2022 season of Season2022. "
                             "Delete that year first to add it again.");
  EXPECT_EQ(ReadWholeFile(a.w.Files().Players), players);
  // Both folders of one addition: the second in the list (Season2022 after Copy2022) repeats
  // the first.
  a.form->DeleteCurrentEncyCheck.Checked = true;
  a.Add({"Season2022", "Copy2022"});
  EXPECT_EQ(a.LastMessage(), "The encyclopedia FbEncyclopedia already holds the 2022 season of Season2022. "
                             "Delete that year first to add it again.");
  EXPECT_EQ(ReadWholeFile(a.w.Files().Players), players);
  // Deleted, the year can be added again: after the blanked seasons.
  a.form->DeleteCurrentEncyCheck.Checked = false;
  DeleteYearForm year(*a.w);
  year.Form_Load();
  year.YearText_Change("2022");
  a.w.Prompter.Expect(MsgYes);
  a.w.Prompter.Expect(MsgYes);
  year.DeleteCommand_Click();
  a.Add({"Copy2022"});
  EXPECT_EQ(a.LastMessage(), "Encyclopedia Update Complete!");
  EXPECT_EQ(PlayerSeasonFile(*a.w).Count(), 800);
  EXPECT_EQ(ReadTeamSeasons(*a.w).size(), 2u);
  EXPECT_EQ(a.form->IncludedList.Items, std::vector<std::string>{"2022 (96 Players, 1 Teams)"});
}

TEST(AddSeasons, TheDeleteOptionEmptiesTheEncyclopediaFirstAndFoldersKeepTheirOrder) {
  AddWindow a({"A2022", "B2022"});
  a.w.WriteThreeSeasons();
  CareerIndex index;
  BuildCareerEnc(*a.w, index, {});
  bool cleared = false;
  a.form->ClearEncyclopediaGrid = [&cleared] { cleared = true; };
  a.form->DeleteCurrentEncyCheck.Checked = true;
  // Two copies of one season would repeat it: the second folder is another season.
  {
    World& w = *a.w;
    const std::string kept = w.program.LeagueFolder;
    w.program.LeagueFolder = a.seasonsFolder + "B2022/";
    for (int team = 1; team <= 4; ++team) {
      w.scratch.LoopSide = 1;
      w.scratch.TeamNumber = team;
      w.sides[1].SideTeamNumber = team;
      LoadTeam(w);
      w.sides[1].SideTeamHeader.SeasonYear = 2021;
      for (int p = 1; p <= 24; ++p) w.sides[1].StatLines[1][p].SeasonYearCode = 2021 - 1850;
      SaveTeam(w);
    }
    w.program.LeagueFolder = kept;
  }
  a.Add({"A2022", "B2022"}, true, true);
  EXPECT_TRUE(cleared);
  const PlayerSeasonFile file(*a.w);
  EXPECT_EQ(file.Count(), 800);
  EXPECT_EQ(SeasonOf(file.Read(1)), 2022);
  EXPECT_EQ(SeasonOf(file.Read(401)), 2021);
  EXPECT_EQ(ReadTeamSeasons(*a.w).size(), 2u);
  // The career files are emptied with the rest.
  EXPECT_EQ(FileLengthOrZero(a.w.Files().CareerTotals), 0u);
}

// The encyclopedia's files as they stand.
std::map<std::string, std::vector<std::uint8_t>> EncyclopediaFilesOf(const EncyclopediaFiles& f) {
  std::map<std::string, std::vector<std::uint8_t>> out;
  for (const std::string* path : {&f.Players, &f.Teams, &f.CareerTotals, &f.CareerByTeam})
    out[LastComponent(*path)] = ReadWholeFile(*path);
  return out;
}

TEST(AddSeasons, AnAdditionKilledAtAnyPointOfItsUpdateLeavesTheFilesAsBeforeOrAfter) {
  for (const bool deleteFirst : {false, true}) {
    SCOPED_TRACE(deleteFirst ? "emptying the encyclopedia first" : "appending");
    AddWindow a;
    a.w.WriteThreeSeasons();
    CareerIndex index;
    BuildCareerEnc(*a.w, index, {});
    const EncyclopediaFiles files = a.w.Files();
    const auto before = EncyclopediaFilesOf(files);
    const std::string root = a.w.League().Root();
    test::TempFolder copies;
    a.form->DeleteCurrentEncyCheck.Checked = deleteFirst;
    test::KillAtEachPoint("update begins", "update made", root, [&] { a.Add({"Season2022"}); },
                          [&](int k, const std::string& name) {
                            std::ofstream(copies.Path() + "points", std::ios::app) << name << "\n";
                            fs::copy(root, copies.Path() + std::to_string(k), fs::copy_options::recursive);
                          });
    std::vector<std::string> points;
    std::ifstream listed(copies.Path() + "points");
    for (std::string line; std::getline(listed, line);) points.push_back(line);
    ASSERT_GE(points.size(), 3u);
    // Each copy opened as the program opens it: an unfinished update put back first.
    const auto opened = [&](std::size_t k) {
      test::PutImage(root, test::ImageOf(copies.Path() + std::to_string(k)));
      EXPECT_TRUE(RecoverEncyclopediaFolder(*a.w));
      EXPECT_FALSE(FileExists(JoinPath(a.w->program.FootballDataFolder, ".tf-journal")));
      return EncyclopediaFilesOf(files);
    };
    const auto after = opened(points.size());
    ASSERT_NE(after, before);
    EXPECT_EQ(opened(1), before);
    int asBefore = 0, asAfter = 0;
    for (std::size_t k = 2; k < points.size(); ++k) {
      SCOPED_TRACE("killed at point " + std::to_string(k) + " (" + points[k - 1] + ")");
      const auto state = opened(k);
      if (state == before) ++asBefore;
      else if (state == after) ++asAfter;
      else ADD_FAILURE() << "part-written";
    }
    const auto removal = std::find(points.begin(), points.end(), "journal removed");
    ASSERT_NE(removal, points.end());
    EXPECT_EQ(asBefore, removal - points.begin() - 1);
    EXPECT_EQ(asAfter, points.end() - removal - 1);
  }
}

}  // namespace
}  // namespace tf
