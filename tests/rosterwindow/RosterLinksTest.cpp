// The roster window's playoff label by the league's kind and the team's standing, and its
// items that open other windows for the shown team.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/loading/LoadTeam.h"
#include "model/Windows.h"
#include "rosterwindow/RosterWorld.h"

namespace tf {
namespace {

using test::RosterWorld;

TEST(PlayoffLabel, PlaceSeedOrWildCard) {
  struct Case {
    const char* Name;
    int PlayoffLeague;
    const char* LeagueType;
    int Games;
    std::function<void(StandingsState&)> Standing;
    bool Visible;
    const char* Caption;
  };
  const std::vector<Case> cases = {
      {"playoff module", 1, "P", 0, nullptr, true, "Playoffs"},
      {"no game yet", 0, "P", 0, nullptr, false, ""},
      {"division leader, second seed", 0, "P", 3,
       [](StandingsState& st) {
         st.DivisionPlace[1] = 1;
         st.TeamConference[1] = 1;
         st.DivisionWinnerSeeds[2][1] = 1;
       },
       true, "1st Place   Seed #2"},
      {"third place, first wild card", 0, "P", 3,
       [](StandingsState& st) {
         st.DivisionPlace[1] = 3;
         st.TeamConference[1] = 2;
         st.WildCardOrder[1][2] = 1;
         st.DivisionWinnerSeeds[1][2] = 1;  // a seed table entry does not count for a wild card
       },
       true, "3rd Place   Wild Card #1"},
      {"college league: the place only", 0, "C", 3,
       [](StandingsState& st) {
         st.DivisionPlace[1] = 1;
         st.TeamConference[1] = 1;
         st.DivisionWinnerSeeds[1][1] = 1;
       },
       true, "1st Place"},
      {"not seeded", 0, "P", 3,
       [](StandingsState& st) {
         st.DivisionPlace[1] = 2;
         st.TeamConference[1] = 1;
       },
       true, "2nd Place"},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    w.program.OrdinalTexts[1] = "1st";
    w.program.OrdinalTexts[2] = "2nd";
    w.program.OrdinalTexts[3] = "3rd";
    w.league.LeagueRules.IsPlayoffLeague = static_cast<std::uint8_t>(c.PlayoffLeague);
    w.league.LeagueRules.LeagueType = c.LeagueType;
    w.sides[1].SideTeamHeader.Wins = static_cast<std::int16_t>(c.Games);
    if (c.Standing) c.Standing(w.standings);
    world.Form->TeamButton.ForeColor = Rgb(1, 2, 3);
    world.Form->TeamButton.BackColor = Rgb(4, 5, 6);
    world.Form->ShowPlayoffLabel();
    const Control& label = world.Form->PlayoffModuleLabel;
    EXPECT_EQ(label.Visible, c.Visible) << c.Name;
    if (!c.Visible) continue;
    EXPECT_EQ(label.Caption, c.Caption) << c.Name;
    const bool playoffs = c.PlayoffLeague == 1;
    EXPECT_EQ(label.BackColor, playoffs ? Rgb(255, 0, 0) : Rgb(4, 5, 6)) << c.Name;
    EXPECT_EQ(label.ForeColor, playoffs ? kWhite : Rgb(1, 2, 3)) << c.Name;
  }
}

const MenuItem* LinkItem(const RosterForm& f, const std::string& name) {
  for (const MenuItem& top : f.Menus)
    for (const MenuItem& item : top.Items)
      if (item.Name == name) return &item;
  return nullptr;
}

// The Roster Tools menu reads "R&oster Tools" (its access key O), one menu holding the items
// the lineup commands, the player commands and the links each add.
TEST(RosterLinks, TheRosterToolsMenuReadsROsterTools) {
  RosterWorld world;
  world.Open();
  const RosterForm& f = *world.Form;
  std::vector<const MenuItem*> tools;
  for (const MenuItem& top : f.Menus)
    if (top.Name == "ROSTERTOOLSMENU") tools.push_back(&top);
  ASSERT_EQ(tools.size(), 1u);
  EXPECT_EQ(tools[0]->Caption, "R&oster Tools");
  EXPECT_EQ(tools[0]->AccessKey(), 'O');
  std::vector<std::string> items;
  for (const MenuItem& item : tools[0]->Items) items.push_back(item.Name);
  for (const char* name : {"WEEKSOFF", "DRAFTPLAYER", "ImportPlayerMenu", "RELEASEALLPLAYERS", "RESETSALARIES",
                           "RESETALLSTATS", "PrintPlayerCardsMenu", "DEFAULTRATINGS"})
    EXPECT_NE(std::find(items.begin(), items.end(), name), items.end()) << name;
}

TEST(RosterLinks, OnlyWindowsOfThisProgramOpen) {
  RosterWorld world;
  World& w = *world;
  std::vector<FormId> opened;
  // The team information window changes the working team number while it is open.
  w.services.Windows.Register(FormId::FbModifyTeamInformation, [&](World& inner) {
    opened.push_back(FormId::FbModifyTeamInformation);
    EXPECT_EQ(inner.report.SavedTeamNo, 1);
    inner.scratch.TeamNumber = 3;
  });
  w.services.Windows.Register(FormId::TEAMREPORTS, [&](World&) { opened.push_back(FormId::TEAMREPORTS); });
  world.Open();
  RosterForm& f = *world.Form;
  EXPECT_TRUE(LinkItem(f, "INFORMATIONMENU")->Usable());
  EXPECT_FALSE(LinkItem(f, "LOGOSMENU")->Usable());
  EXPECT_FALSE(LinkItem(f, "KavrelKeyMenu")->Usable());
  f.Menu_Click("LOGOSMENU");
  f.Menu_Click("INFORMATIONMENU");
  EXPECT_EQ(w.scratch.TeamNumber, 1);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 1);
  f.Menu_Click("TEAMREPORTSMENU");
  EXPECT_EQ(opened, (std::vector<FormId>{FormId::FbModifyTeamInformation, FormId::TEAMREPORTS}));
  // The "Stats" button is the same item.
  EXPECT_EQ(f.StatsCommand.Caption, "Stats");
  EXPECT_TRUE(f.StatsCommand.Enabled);
  f.StatsCommand_Click();
  EXPECT_EQ(opened.size(), 3U);
  EXPECT_EQ(opened.back(), FormId::TEAMREPORTS);
  // From the game window the team reports are off; in an exhibition game so is the team's
  // information.
  w.game.CallingContext = "GAMELINEUP";
  w.game.GameInProgress = "Y";
  w.game.GameKind = "E";
  f.EnableLinkMenus();
  EXPECT_FALSE(LinkItem(f, "TEAMREPORTSMENU")->Usable());
  EXPECT_FALSE(f.StatsCommand.Enabled);
  f.StatsCommand_Click();
  EXPECT_EQ(opened.size(), 3U);
  EXPECT_FALSE(LinkItem(f, "INFORMATIONMENU")->Usable());
  w.game.GameKind = "L";
  f.EnableLinkMenus();
  EXPECT_TRUE(LinkItem(f, "INFORMATIONMENU")->Usable());
}

TEST(RosterLinks, PlayerPhotosAreSavedWithTheTeamWhenTheirWindowCloses) {
  RosterWorld world;
  World& w = *world;
  w.services.Windows.Register(FormId::FBPHOTOS, [](World& inner) {
    EXPECT_EQ(inner.scratch.TeamNumber, 1);
    inner.sides[inner.scratch.LoopSide].PlayerExtras[2].PhotoFile = "Chosen.jpg";
  });
  world.Open();
  RosterForm& f = *world.Form;
  ASSERT_TRUE(LinkItem(f, "PLAYERPHOTOS")->Usable());
  EXPECT_EQ(LinkItem(f, "PLAYERPHOTOS")->Caption, "Player Photos");
  f.Menu_Click("PLAYERPHOTOS");
  EXPECT_EQ(w.services.Windows.Opened.back(), FormId::FBPHOTOS);
  w.sides[1].PlayerExtras[2].PhotoFile = "";
  LoadTeam(w);
  EXPECT_EQ(w.sides[1].PlayerExtras[2].PhotoFile.Get(), "Chosen.jpg");
}

// "Play Analysis" saves the team, shows the board with the roster's team offered and takes
// the roster's own team back into side 1 afterwards, whatever team the board's reports left
// in SavedTeamNo. During a game it only beeps; "Scout" opens the scouting report.
TEST(RosterLinks, PlayAnalysisGivesTheRosterItsTeamBack) {
  RosterWorld world;
  World& w = *world;
  std::vector<FormId> opened;
  w.services.Windows.Register(FormId::FbGameBoard2013, [&](World& inner) {
    opened.push_back(FormId::FbGameBoard2013);
    EXPECT_EQ(inner.windows.PlayAnalysisFromMenu, 1);
    EXPECT_EQ(inner.windows.BoardOpenedFromRoster, 1);
    EXPECT_EQ(inner.report.SavedTeamNo, 1);
    // A test report shown on the board keeps the board's last team here.
    inner.report.SavedTeamNo = 3;
    inner.scratch.TeamNumber = 3;
    inner.scratch.LoopSide = 4;
  });
  w.services.Windows.Register(FormId::FBScout, [&](World&) { opened.push_back(FormId::FBScout); });
  world.Open();
  RosterForm& f = *world.Form;
  ASSERT_TRUE(LinkItem(f, "PlayAnalysisMenu")->Usable());
  ASSERT_TRUE(LinkItem(f, "TENDENCIES")->Usable());
  f.Menu_Click("PlayAnalysisMenu");
  EXPECT_EQ(w.windows.PlayAnalysisFromMenu, 0);
  EXPECT_EQ(w.windows.BoardOpenedFromRoster, 0);
  EXPECT_EQ(w.scratch.LoopSide, 1);
  EXPECT_EQ(w.scratch.TeamNumber, 1);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 1);
  f.Menu_Click("TENDENCIES");
  EXPECT_EQ(opened, (std::vector<FormId>{FormId::FbGameBoard2013, FormId::FBScout}));
  w.game.GameInProgress = "Y";
  f.EnableLinkMenus();
  EXPECT_FALSE(LinkItem(f, "PlayAnalysisMenu")->Usable());
  const int beeps = w.services.Prompt->Beeps;
  f.OpenLinkedWindow("PlayAnalysisMenu");
  EXPECT_EQ(w.services.Prompt->Beeps, beeps + 1);
  EXPECT_EQ(opened.size(), 2u);
}

// The team buttons are enabled as their menu items are, and only when their windows are part
// of the program.
TEST(RosterLinks, TeamButtonsAreEnabledAsTheirItems) {
  struct Case {
    const char* Name;
    const char* InProgress;
    const char* Kind;
    int HideRealStats;
    bool WindowsBuilt;
    bool ModifyTeam;
    bool PlayAnalysis;
  };
  const Case cases[] = {
      {"between games", "N", "L", 0, true, true, true},
      {"league game", "Y", "L", 0, true, true, false},
      {"exhibition game", "Y", "E", 0, true, false, false},
      {"exhibition kind, no game", "N", "E", 0, true, true, true},
      {"hidden statistics", "N", "L", 1, true, true, false},
      {"windows not in the program", "N", "L", 0, false, false, false},
  };
  for (const Case& c : cases) {
    RosterWorld world;
    World& w = *world;
    if (c.WindowsBuilt) {
      w.services.Windows.Register(FormId::FbModifyTeamInformation, [](World&) {});
      w.services.Windows.Register(FormId::FbGameBoard2013, [](World&) {});
    }
    world.Open();
    RosterForm& f = *world.Form;
    EXPECT_EQ(f.ModifyTeamCommand.Caption, "Modify Team");
    EXPECT_EQ(f.PlayAnalysisCommand.Caption, "Play Analysis");
    w.game.GameInProgress = c.InProgress;
    w.game.GameKind = c.Kind;
    w.league.LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.HideRealStats);
    f.EnableLinkMenus();
    EXPECT_EQ(f.ModifyTeamCommand.Enabled, c.ModifyTeam) << c.Name;
    EXPECT_EQ(f.PlayAnalysisCommand.Enabled, c.PlayAnalysis) << c.Name;
    if (c.WindowsBuilt) {
      EXPECT_EQ(LinkItem(f, "INFORMATIONMENU")->Usable(), c.ModifyTeam) << c.Name;
      EXPECT_EQ(LinkItem(f, "PlayAnalysisMenu")->Usable(), c.PlayAnalysis) << c.Name;
    }
  }
}

// "Modify Team" opens the team information editor on the side's team in a game and does
// nothing after it closes: unlike the Information item it neither restores the working team
// number nor saves. "Play Analysis" is the menu's item: the roster's team comes back.
TEST(RosterLinks, TeamButtonsOpenTheirWindows) {
  RosterWorld world;
  World& w = *world;
  std::vector<std::pair<FormId, int>> opened;
  w.services.Windows.Register(FormId::FbModifyTeamInformation, [&](World& inner) {
    opened.emplace_back(FormId::FbModifyTeamInformation, inner.scratch.TeamNumber);
    inner.scratch.TeamNumber = 4;
  });
  w.services.Windows.Register(FormId::FbGameBoard2013, [&](World& inner) {
    opened.emplace_back(FormId::FbGameBoard2013, inner.scratch.TeamNumber);
    inner.scratch.TeamNumber = 3;
    inner.scratch.LoopSide = 4;
  });
  world.Open();
  RosterForm& f = *world.Form;
  // From the league screens the working team is the shown one.
  f.ModifyTeamCommand_Click();
  EXPECT_EQ(w.scratch.TeamNumber, 4);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 1);
  // In a game the side's team is edited, whatever the working number held.
  w.game.CallingContext = "GAME";
  w.scratch.TeamNumber = 2;
  f.ModifyTeamCommand_Click();
  EXPECT_EQ(w.scratch.TeamNumber, 4);
  // Elsewhere (the game window's lineup step) the working number is left as it is.
  w.game.CallingContext = "GAMELINEUP";
  w.scratch.TeamNumber = 2;
  f.ModifyTeamCommand_Click();
  w.game.CallingContext = "ROSTER";
  w.scratch.TeamNumber = 1;
  f.PlayAnalysisCommand_Click();
  EXPECT_EQ(w.scratch.LoopSide, 1);
  EXPECT_EQ(w.scratch.TeamNumber, 1);
  EXPECT_EQ(w.sides[1].SideTeamNumber, 1);
  EXPECT_EQ(w.windows.PlayAnalysisFromMenu, 0);
  EXPECT_EQ(opened, (std::vector<std::pair<FormId, int>>{{FormId::FbModifyTeamInformation, 1},
                                                          {FormId::FbModifyTeamInformation, 1},
                                                          {FormId::FbModifyTeamInformation, 2},
                                                          {FormId::FbGameBoard2013, 1}}));
}

}  // namespace
}  // namespace tf
