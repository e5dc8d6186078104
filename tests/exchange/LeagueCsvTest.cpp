// The league data export: the file's bytes for the fixture league (its teams in slot order,
// then the free agents), the columns of one player from every record they come from, cells a
// spreadsheet would run as formulas, and the window's choice and messages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerFiles.h"
#include "data/Rules.h"
#include "exchange/ExchangeWorld.h"
#include "exchange/LeagueCsvExport.h"
#include "fixtures/Golden.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::ExchangeWorld;

std::vector<std::string> Split(const std::string& text, const std::string& by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(by, from)) != std::string::npos; from = at + by.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadWholeFile(path);
  return {b.begin(), b.end()};
}

struct CsvWorld {
  ExchangeWorld world;
  World& w = *world;
  CsvWorld() { LoadRules(w); }
  // Two free agents from team 2's backups: one plain, one named like a formula; and a released
  // player in the pool who is no free agent.
  void WriteAgents() {
    PlayerBlock agent = world.League().Player(2, 25);
    agent.Player.PlayerTeam = 255;
    agent.Player.FullName = "Agent,Free";
    WriteAgentBlock(w, 1, agent);
    agent.Player.FullName = "=Formula,Al";
    agent.Player.OffPosition = "-QB";
    WriteAgentBlock(w, 2, agent);
    agent.Player.PlayerTeam = 0;
    WriteAgentBlock(w, 3, agent);
  }
};

TEST(LeagueCsv, TheFixtureLeaguesFileByteForByte) {
  CsvWorld f;
  f.WriteAgents();
  ExportLeagueDataForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_EQ(form.TeamList.Items.size(), 5u);
  EXPECT_EQ(form.TeamList.Items[0], "Complete League");
  form.TeamList.ListIndex = 0;
  form.TeamList_Click();
  EXPECT_EQ(f.w.scratch.TeamNumber, kCompleteLeague);
  EXPECT_EQ(form.Text1.Caption, "Complete League");
  form.Command2_Click();
  const std::string done = "Export complete! File is located in " + f.w.program.LeagueFolder;
  ASSERT_EQ(f.world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(f.world.Prompter.Shown()[0].Text, done);
  EXPECT_EQ(f.world.Prompter.Shown()[0].Title, done);
  EXPECT_FALSE(form.Visible);
  const std::string text = ReadText(f.w.program.LeagueFolder + "Complete League.csv");
  test::ExpectGolden("exchange/LeagueData.csv", text);

  const std::vector<std::string> lines = Split(text, "\r\n");
  ASSERT_EQ(lines.size(), 1u + 4 * 45 + 2 + 1);  // the header, four teams of 45, two agents, the end
  EXPECT_EQ(lines.front(), LeagueCsvHeader());
  EXPECT_EQ(Split(lines[0], ",").size(), 100u);
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_EQ(Split(lines[i], ",").size(), 100u) << i;
  EXPECT_EQ(lines.back(), "");
  // Teams in slot order, then the free agents; a formula-like text is kept as text.
  EXPECT_TRUE(lines[1].starts_with(Trim(f.world.League().Team(1).Header.Abbreviation.Get()) + ","));
  EXPECT_TRUE(lines[136].starts_with(Trim(f.world.League().Team(4).Header.Abbreviation.Get()) + ","));
  EXPECT_TRUE(lines[181].starts_with("FA,"));
  EXPECT_EQ(Split(lines[181], ",")[2], "Free");
  EXPECT_EQ(Split(lines[181], ",")[3], "Agent");
  EXPECT_EQ(Split(lines[182], ",")[3], "'=Formula");
  EXPECT_EQ(Split(lines[182], ",")[6], "'-QB");
}

TEST(LeagueCsv, OneTeamIsFollowedByTheFreeAgents) {
  CsvWorld f;
  f.WriteAgents();
  const std::string path = ExportLeagueData(f.w, 3, 1, "Team/Three");
  EXPECT_EQ(LastComponent(path), "Team-Three.csv");  // a bare name of the league folder
  const std::vector<std::string> lines = Split(ReadText(path), "\r\n");
  ASSERT_EQ(lines.size(), 1u + 45 + 2 + 1);
  EXPECT_TRUE(lines[1].starts_with(Trim(f.world.League().Team(3).Header.Abbreviation.Get()) + ","));
  EXPECT_TRUE(lines[46].starts_with("FA,"));
}

TEST(LeagueCsv, EachColumnFromItsRecord) {
  CsvWorld f;
  Side& s = f.w.sides[1];
  SetSlotBlock(s, 1, f.world.League().Player(1, 1));
  s.PlayerExtras[1].PassRush = 12;
  s.PlayerExtras[1].RunBlock = 7;
  s.PlayerExtras[1].PassBlock = 10;
  s.PlayerExtras[1].Receiving = 11;
  s.PlayerExtras[1].OriginalTeam = "AB";
  s.PlayerExtras[1].Contract = "-5";
  s.StatLines[1][1].Games = 16;
  s.StatLines[2][1].Games = 3;
  s.StatLines[2][1].RushYards = -4;
  s.PassingSplits[2][1].BigHoles = 6;
  s.PassingSplits[2][1].KicksBlocked = 2;
  s.Players[1].CanLongSnap = 1;
  s.Players[1].IsLongSnapper = 0;
  s.Players[1].CanHold = 0;
  s.Players[1].Salary = 750;
  s.PlayerUsage[1].PlayerValue = 1200;
  s.PlayerUsage[1].SpecialTeamsLevel = 2;
  const auto cells = [&](int line) { return Split(LeagueCsvLine(f.w, 1, 1, line, "ABC", "Al", "+Bo", "Nick"), ","); };
  const std::vector<std::string> real = cells(1);
  const std::vector<std::string> replay = cells(2);
  ASSERT_EQ(real.size(), 100u);
  struct Case {
    std::size_t Column;
    std::string Real;
    std::string Replay;
  };
  const Case cases[] = {
      {0, "ABC", "ABC"},   {1, "AB ", "AB "},  {2, "Al", "Al"},     {3, "'+Bo", "'+Bo"}, {4, "Nick", "Nick"},
      {9, "7", "7"},       {10, "10", "10"},   {13, "10+", "10+"},  {19, "10+", "10+"},  {21, " 750 ", " 750 "},
      {22, "-5    ", "-5    "},                {26, " 16 ", " 3 "}, {28, real[28], "-4 "},
      {74, " 6 ", " 6 "},  {77, " 2 ", " 2 "}, {97, " 1 ", " 1 "},  {98, " 0 ", " 0 "},  {99, " 2 ", " 2 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(real[c.Column], c.Real) << c.Column;
    EXPECT_EQ(replay[c.Column], c.Replay) << c.Column;
  }
  f.w.league.LeagueRules.SalaryValueDisplay = 1;
  EXPECT_EQ(cells(1)[21], " 1200 ");
  // A nickname from a received league holding a comma stays one cell, so the part behind the
  // comma never starts a cell of its own that a spreadsheet would run.
  const std::string line = LeagueCsvLine(f.w, 1, 1, 1, "ABC", "Al", "Bo", "Ace,=HYPERLINK(1)");
  EXPECT_NE(line.find(",Bo,\"Ace,=HYPERLINK(1)\","), std::string::npos) << line;
}

TEST(LeagueCsv, NothingChosenIsTold) {
  CsvWorld f;
  ExportLeagueDataForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  f.w.scratch.TeamNumber = 0;
  form.Command2_Click();
  ASSERT_EQ(f.world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(f.world.Prompter.Shown()[0].Text, "You must select a team or complete league to export!");
  EXPECT_TRUE(form.Visible);
  for (const std::string& name : ListFolder(f.w.program.LeagueFolder)) EXPECT_FALSE(name.ends_with(".csv")) << name;
}

}  // namespace
}  // namespace tf
