// The roster window's reports: the salary columns and total, the injury lines, the printed
// roster's widths, the injury history's matching, the History page's seasons and the player
// card's stand-in.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "model/Windows.h"
#include "rosterwindow/RosterWorld.h"
#include "support/Fault.h"
#include "support/Numbers.h"

namespace tf {
namespace {

using test::RosterWorld;

// Splits a report at each CR LF pair, keeping empty lines, so "a\r\n\r\nb" gives "a", "" and "b".
// A closing line end adds no further entry: the loop stops once start reaches the text's length.
// An empty text gives no lines, and a lone "\n" stays inside its line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A side with `salaries.size()` players of team 1 named P1, P2, ... earning the salaries.
void SetPlayers(World& w, const std::vector<long>& salaries) {
  Side& s = w.sides[1];
  // Every slot is emptied first, so neither the fixture's roster nor the players of an earlier
  // case get into the report. Only the fields set below change; the rest of each record stays as
  // it was loaded.
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot) s.Players[slot].PlayerTeam = 0;
  for (std::size_t k = 0; k < salaries.size(); ++k) {
    PlayerRecord& p = s.Players[static_cast<int>(k) + 1];
    p.PlayerTeam = 1;
    p.ShortName.Set("P" + TrimStr(static_cast<long>(k) + 1));
    // Salaries are in thousands: 400 here prints as 400,000, and the total of 400 + 300 + 200 +
    // 100 prints as 1,000,000.
    p.Salary = static_cast<std::int32_t>(salaries[k]);
  }
  w.scratch.TeamNumber = 1;
  s.SideTeamNumber = 1;
  s.SideTeamHeader.City.Set("Boston");
}

TEST(SalaryReport, ColumnsTopToBottomAndTheTotal) {
  RosterWorld world;
  World& w = *world;
  struct Case {
    const char* Name;
    std::vector<long> Salaries;
    std::vector<std::string> Lines;
  };
  // Up to three columns are filled top to bottom, with a third of the players, rounded up, in
  // each. Seven players make three rows: P1 to P3, P4 to P6, then P7 alone. Two or three players
  // make one row. Names follow the salary order, not the slot order, as the "highest first" case
  // shows.
  const std::vector<Case> cases = {
      {"four players: two rows, entries 1 and 3, 2 and 4",
       {400, 300, 200, 100},
       {"Boston Salary Report", "", " P1                 400,000    P3               200,000",
        " P2                 300,000    P4               100,000", "", " Total Payroll:   1,000,000"}},
      {"seven players: three rows",
       {7, 6, 5, 4, 3, 2, 1},
       {"Boston Salary Report", "",
        " P1                   7,000    P4                 4,000        P7                 1,000",
        " P2                   6,000    P5                 3,000", " P3                   5,000    P6                 2,000",
        "", " Total Payroll:      28,000"}},
      {"no players", {}, {"Boston Salary Report", "", "", " Total Payroll:       0,000"}},
      // The second column's player earns nothing: the row ends after the first column and
      // the missing third column adds an empty line.
      {"nothing in the second column",
       {500, 0},
       {"Boston Salary Report", "", " P1                 500,000", "", "", " Total Payroll:     500,000"}},
      {"a first column earning nothing", {0, 0, 0}, {"Boston Salary Report", "", " P1                   0,000", "", "", " Total Payroll:       0,000"}},
      {"highest first", {100, 300, 200}, {"Boston Salary Report", "", " P2                 300,000    P3               200,000        P1               100,000", "", " Total Payroll:     600,000"}},
      {"a total of 123,456 thousands without leading blanks",
       {100000, 23456},
       {"Boston Salary Report", "", " P1              100,000,000   P2            23,456,000", "", " Total Payroll:  123,456,000"}},
  };
  // All cases share one world, which works because SetPlayers resets the roster each time.
  for (const Case& c : cases) {
    SetPlayers(w, c.Salaries);
    EXPECT_EQ(Lines(SalaryReportText(w)), c.Lines) << c.Name;
  }
}

TEST(InjuryReport, LengthsByStatusLetterAndTheInjuryName) {
  RosterWorld world;
  World& w = *world;
  SetPlayers(w, {1, 1, 1, 1});
  Side& s = w.sides[1];
  s.SideTeamHeader.Abbreviation.Set("BOS");
  w.program.Formations.InjuryNames[3] = "knee";
  // Fills one slot for the report. The status letter is kept in PlayerRatings and the other fields
  // in the player record, so both must be set. Only slot 4 gets a special teams position, to show
  // the second position column.
  auto player = [&](int slot, const char* name, const char* off, int games, const char* letter, int type) {
    PlayerRecord& p = s.Players[slot];
    p.FullName.Set(name);
    p.OffPosition.Set(off);
    p.DefPosition.Set("");
    p.StPosition.Set(slot == 4 ? "KR" : "");
    p.InjuryGames = static_cast<std::uint8_t>(games);
    p.InjuryType = static_cast<std::uint8_t>(type);
    s.PlayerRatings[slot].InjuryReportLetter.Set(letter);
  };
  player(1, "Lane,Pat", "QB", 1, "q", 3);
  player(2, "Moss,Ray", "WR", 1, "Q", 0);  // an upper-case letter is not "q": out
  player(3, "Ford,Al", "RB", 0, " ", 0);
  player(4, "Hale,Jo", "WR", 12, " ", 0);
  // Players come in slot order. Ford is left out because he misses 0 games. One game reads "week"
  // and twelve read "weeks"; injury type 3 prints its name with a capital, while type 0 adds
  // nothing.
  const std::vector<std::string> expected = {
      "Boston Injury Report",
      "",
      "Lane,Pat-BOS            QB         1 week (questionable)  Knee",
      "Moss,Ray-BOS            WR         1 week (out)",
      "Hale,Jo-BOS             WR  KR    12 weeks",
  };
  EXPECT_EQ(Lines(InjuryReportText(w)), expected);
  // Only the games are cleared. Lane keeps his "q" and injury type 3, so it is the number of games
  // that decides who is listed.
  for (int slot = 1; slot <= 4; ++slot) s.Players[slot].InjuryGames = 0;
  EXPECT_EQ(Lines(InjuryReportText(w)), (std::vector<std::string>{"Boston Injury Report", "", "No injured players"}));
}

TEST(RosterPrint, WidthsFromTwipsAndTextOrFigureColumns) {
  RosterWorld world;
  World& w = *world;
  w.sides[1].SideTeamHeader.City.Set("Boston");
  FormGrid grid;
  grid.Reset(2, 8);
  // The headings, the row below them and the column widths are parallel lists and need one entry
  // for each of the grid's eight columns.
  const std::vector<std::string> headings = {"", "", "Status", "Pos", "Player", " Yds", "College", "Wide"};
  const std::vector<std::string> row = {"1", "99", "S", "QB", "Lane,Pat", "1234", "State", "12345678"};
  for (long c = 0; c < 8; ++c) {
    grid.Cells.SetCell(0, c, headings[static_cast<std::size_t>(c)]);
    grid.Cells.SetCell(1, c, row[static_cast<std::size_t>(c)]);
  }
  // 450 twips are 4 characters and 550 are 6 (halves to even); at least 2, at most 45.
  grid.ColWidth = {0, 0, 700, 450, 550, 350, 100, 9000};
  // The first three columns are not printed, not even Status with its width of 700. A text column
  // is a blank and then the text cut to the width; a figure column is set to the right with no
  // blank before it, so "Lane,P" touches "1234". The 350 twips of " Yds" give 3.5, rounded to the
  // even 4; 100 is raised to 2 and 9000 lowered to 45.
  const std::vector<std::string> expected = {
      "Boston Roster",
      "",
      " Pos  Player Yds Co                                         Wide",
      " QB   Lane,P1234 St                                     12345678",
  };
  EXPECT_EQ(Lines(RosterPrintText(w, grid)), expected);
}

TEST(InjuryHistory, ItemsOfTheTeamsCity) {
  RosterWorld world;
  World& w = *world;
  w.scratch.TeamNumber = 1;
  w.league.CityNames[1] = "Boston";
  // The city stands at a fixed place in an item, from its 18th character, after the date and week.
  const std::string mine = "10-03-2023 Week 5Boston          Lane,Pat            knee";
  const std::string other = "10-03-2023 Week 5Chicago         Moss,Ray            ankle";
  const std::string shortItem = "Boston";
  // The item "Boston" is too short to reach the city's place and is dropped, although it holds the
  // name. The same item given twice is listed twice.
  EXPECT_EQ(Lines(InjuryHistoryText(w, {mine, other, shortItem, mine})),
            (std::vector<std::string>{"Boston Injury History", mine, mine}));
}

// A named pipe in place of the league's injury history is refused at once, not waited on (in a
// child process that a five-second alarm ends, so a reader that blocks fails the test).
TEST(InjuryHistory, APipeInPlaceOfTheFileIsRefused) {
  RosterWorld world;
  World& w = *world;
  const std::string path = w.program.LeagueFolder + "FBInjuryHistory.txt";
  // mkfifo fails if the path exists, so any file there must go first. A missing file is fine, so
  // the result is not checked.
  std::remove(path.c_str());
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // The child's exit code tells the outcomes apart: 0 for the expected error, 2 for an IoError
  // with another text, 3 when the click returns without an error. The alarm ends the child by a
  // signal, which does not count as exit code 0.
  EXPECT_EXIT(
      {
        ::alarm(5);
        try {
          world.Form->InjuryHistoryMenu_Click();
        } catch (const IoError& e) {
          std::_Exit(std::string(e.what()) == "cannot read \"" + path + "\": it is not a file" ? 0 : 2);
        }
        std::_Exit(3);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(PlayerCardLink, TheCardOfTheSlotWithThePagesPlayersAndViewPlayerNeedsAPlayer) {
  RosterWorld world;
  World& w = *world;
  w.program.BBsetup.RosterTipShown = 99;
  world.Open();
  std::vector<int> listed;
  int team = 0;
  // Stands in for the card's window and notes the team and the listed players at the moment it
  // opens, when they must already be in place.
  w.services.Windows.Register(FormId::PLAYERFORM, [&](World& ww) {
    team = ww.scratch.TeamNumber;
    for (const RosterListing::Row& row : ww.windows.RosterPage.Rows) listed.push_back(row.Slot);
  });
  world.Form->OpenPlayerCard(7);
  EXPECT_EQ(w.scratch.PlayerIndex, 7);
  EXPECT_EQ(w.windows.SelectedPlayer, 7);
  EXPECT_EQ(team, w.sides[1].SideTeamNumber);
  ASSERT_FALSE(w.services.Windows.Opened.empty());
  EXPECT_EQ(w.services.Windows.Opened.back(), FormId::PLAYERFORM);
  // The card lists the grid's players in the grid's order.
  ASSERT_EQ(static_cast<long>(listed.size()), world.Form->Grid.Cells.Rows() - 1);
  // Row 0 of the grid is the heading, and column 0 of a player's row holds his slot.
  EXPECT_EQ(listed.front(), static_cast<int>(Val(world.Form->Grid.Cells.Cell(1, 0))));
  // View Player without a chosen player.
  w.windows.SelectedPlayer = 0;
  // Opening the card left slot 7 selected, so the selection has to be cleared before this click.
  world.Form->VIEWPLAYERMENU_Click();
  ASSERT_FALSE(world.Prompter.Shown().empty());
  EXPECT_EQ(world.Prompter.Shown().back().Text, kSelectPlayerToView);
}

TEST(HistorySeasonsList, ByCityAbbreviationOrAnotherAbbreviation) {
  RosterWorld world;
  World& w = *world;
  TeamRecord& head = w.sides[1].SideTeamHeader;
  head.City.Set("Boston");
  head.Abbreviation.Set("BOS");
  w.sides[1].SideTeamNumber = 1;
  w.league.TeamMisc[1].AlsoKnownAs[1].Set("BSN");
  // Losses and ties stay 0, so a season with 0 wins counts as one without games.
  auto season = [](const char* city, const char* abbreviation, int year, int won) {
    TeamRecord t{};
    t.City.Set(city);
    t.Abbreviation.Set(abbreviation);
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.Wins = static_cast<std::uint8_t>(won);
    return t;
  };
  // Each of the first three seasons matches the club in one way only. The next three match by city
  // and abbreviation alike, so only the year or the missing games can keep them out.
  const std::vector<TeamRecord> file = {
      season("boston ", "XXX", 1990, 5),   // the city, ignoring case and blanks
      season("Hartford", "bos", 1991, 5),  // the abbreviation
      season("Hartford", "BSN", 1992, 5),  // another abbreviation
      season("Boston", "BOS", 1917, 5),    // too early
      season("Boston", "BOS", 2101, 5),    // too late
      season("Boston", "BOS", 1995, 0),    // no games
      season("Chicago", "CHI", 1996, 5),   // another club
  };
  std::vector<int> years;
  // The years are all different, so they show both which seasons were kept and that the file's
  // order stays.
  for (const TeamRecord& t : HistorySeasons(w, 1, file)) years.push_back(t.SeasonYear);
  EXPECT_EQ(years, (std::vector<int>{1990, 1991, 1992}));
}

}  // namespace
}  // namespace tf
