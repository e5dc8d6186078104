// Edit Year For All Players: the year's range, the question, and the byte every player slot
// of every team with a city gets in its roster file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "rosterwindow/EditPlayerYear.h"
#include "rosterwindow/RosterWorld.h"

namespace tf {
namespace {

using test::RosterWorld;

// The byte as the team's roster file holds it (the loader restamps low codes, so the file is
// read as it stands).
int YearCodeInFile(World& w, int team, int slot) {
  StatLine line{};
  RosterImage::Load(w, team).Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Line1), line);
  return line.SeasonYearCode;
}

TEST(EditPlayerYear, TheYearsRangeAndTheStoredByte) {
  struct Case {
    const char* Typed;
    int Answer;                     // to the question; 0 when none is asked
    std::vector<std::string> Shown;  // text | title
    int Code;                       // in every slot afterwards; -1 unchanged
  };
  const std::vector<Case> cases = {
      {"1919", 0, {"Invalid Year! | Invalid Year!"}, -1},
      {"2101", 0, {"Invalid Year! | Invalid Year!"}, -1},
      {"abc", 0, {"Invalid Year! | Invalid Year!"}, -1},
      {"1920", MsgYes, {"Change all player years to 1920? | Change all player years to 1920?"}, 70},
      {"2100", MsgYes, {"Change all player years to 2100? | Change all player years to 2100?"}, 250},
      {" 1985abc", MsgYes, {"Change all player years to 1985? | Change all player years to 1985?"}, 135},
      {"1987.5", MsgYes, {"Change all player years to 1987.5? | Change all player years to 1987.5?"}, 138},
      {"1986.5", MsgYes, {"Change all player years to 1986.5? | Change all player years to 1986.5?"}, 136},
      {"1990", MsgNo, {"Change all player years to 1990? | Change all player years to 1990?"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    RosterWorld world;
    World& w = *world;
    const std::vector<int> before = {YearCodeInFile(w, 1, 1), YearCodeInFile(w, 1, 45), YearCodeInFile(w, 1, 100)};
    EditPlayerYearForm form(w);
    form.Form_Load();
    form.Form_Activate();
    form.YearText.Caption = c.Typed;
    if (c.Answer != 0) world.Prompter.Expect(c.Answer);
    form.EditLeagueCommand_Click();
    std::vector<std::string> shown;
    for (const auto& s : world.Prompter.Shown()) shown.push_back(s.Text + " | " + s.Title);
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(form.Visible, c.Code < 0);
    const std::vector<int> slots = {1, 45, 100};
    for (int team : {1, 4})
      for (std::size_t k = 0; k < slots.size(); ++k)
        EXPECT_EQ(YearCodeInFile(w, team, slots[k]), c.Code < 0 ? before[k] : c.Code) << team << "/" << slots[k];
  }
}

TEST(EditPlayerYear, TeamsWithoutACityAreSkipped) {
  RosterWorld world;
  World& w = *world;
  const int team2 = YearCodeInFile(w, 2, 1);
  w.league.CityNames[2].clear();
  EditPlayerYearForm form(w);
  form.Form_Load();
  form.YearText.Caption = "2001";
  world.Prompter.Expect(MsgYes);
  form.EditLeagueCommand_Click();
  EXPECT_EQ(w.scratch.LoopSide, 1);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 4);
  EXPECT_EQ(YearCodeInFile(w, 1, 1), 151);
  EXPECT_EQ(YearCodeInFile(w, 3, 1), 151);
  EXPECT_EQ(YearCodeInFile(w, 2, 1), team2);
}

}  // namespace
}  // namespace tf
