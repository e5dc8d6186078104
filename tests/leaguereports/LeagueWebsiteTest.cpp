// The league web site: the pages a build writes, their text (every name and report line
// escaped, checked by reading the pages back as markup), the links of the home page, and the
// folder the pages go into.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstring>
#include <unistd.h>

#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "fixtures/Golden.h"
#include "fixtures/PointerLog.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaders/LeadersWindow.h"
#include "leaguereports/LeagueWebsite.h"
#include "leaguereports/ReportLeague.h"
#include "reports/ReportFile.h"
#include "reports/ReportHtml.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextLines.h"

namespace tf {
namespace {

using test::FileText;
using test::ReportLeague;
using test::ReportText;

// A page read back as markup: every tag must be one the site writes and every "&" must begin an
// entity; Text is what a browser shows, entities decoded, tags removed.
struct ParsedPage {
  std::string Text;
  std::vector<std::string> Tags;
  std::vector<std::string> Links;
  std::string Error;
};

ParsedPage Parse(const std::string& page) {
  static const std::vector<std::string> kTags = {"HTML", "HEAD", "TITLE", "HR", "FONT", "H1", "H2", "BODY",
                                                 "PRE", "BASEFONT", "A", "P", "ADDRESS"};
  ParsedPage p;
  for (std::size_t i = 0; i < page.size();) {
    const char c = page[i];
    if (c == '<') {
      const std::size_t end = page.find('>', i);
      if (end == std::string::npos) {
        p.Error = "a tag never closed at " + std::to_string(i);
        return p;
      }
      const std::string tag = page.substr(i + 1, end - i - 1);
      std::string name = UpperAscii(tag.substr(tag.starts_with('/') ? 1 : 0));
      name = name.substr(0, name.find_first_of(" \r\n"));
      if (std::find(kTags.begin(), kTags.end(), name) == kTags.end()) {
        p.Error = "an unknown tag <" + tag + ">";
        return p;
      }
      p.Tags.push_back(name);
      if (name == "A" && !tag.starts_with('/')) {
        std::string target = tag.substr(tag.find('=') + 1);
        while (!target.empty() && (target.front() == '\r' || target.front() == '\n')) target.erase(0, 1);
        p.Links.push_back(target);
      }
      i = end + 1;
    } else if (c == '&') {
      bool known = false;
      for (const auto& [entity, text] : {std::pair{"&amp;", "&"}, std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""}}) {
        if (page.compare(i, std::strlen(entity), entity) == 0) {
          p.Text += text;
          i += std::strlen(entity);
          known = true;
          break;
        }
      }
      if (!known) {
        p.Error = "a bare & at " + std::to_string(i);
        return p;
      }
    } else if (c == '>' || c == '"') {
      p.Error = std::string("a bare ") + c + " at " + std::to_string(i);
      return p;
    } else {
      p.Text += c;
      ++i;
    }
  }
  return p;
}

// The report texts of the leaders, team and comparison windows, as stand-ins.
WebsiteReportSources Sources() {
  const auto add = [](World& w, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    AppendToFile(ReportFilePath(w), text);
  };
  WebsiteReportSources s;
  s.LeagueLeaders = [add](World& w) {
    add(w, {" Fixture League Rushing Leaders", "Rowe & <Sons>      HAR   120", "  League Leaders \"all\""});
  };
  s.TeamReport = [add](World& w) {
    add(w, {Trim(w.sides[1].SideTeamHeader.City.Get()) + " Team <Stats> & \"more\"", ".ROSTER", "Roster & <depth>"});
  };
  s.CompareCharts = [add](World& w, const std::string& category) { add(w, {category + " Rankings <1> & 2"}); };
  return s;
}

struct SiteWorld {
  ReportLeague league;
  std::unique_ptr<World> world = league.Open();
  World& w = *world;
  LeagueWebsiteForm form{w, Sources()};
  SiteWorld() {
    form.Form_Load();
    form.Form_Activate();
  }
  std::string Folder() const { return w.program.LeagueFolder + "WEBSITE/"; }
  std::string Page(const std::string& name) const { return FileText(Folder() + name); }
};

TEST(LeagueWebsite, EveryPageEscapedAndLinked) {
  SiteWorld s;
  s.form.TeamCompareCheck.Checked = s.form.LeadersCheck.Checked = s.form.TeamPagesCheck.Checked = true;
  s.form.GameList.ListIndex = 1;  // "Last 10"
  s.form.SkedList.ListIndex = 2;  // "Start with week 2"
  s.w.services.HeadlessPrompter.AutoOk = true;
  s.form.Command1_Click();
  // The message says where the pages were written.
  EXPECT_EQ(s.w.services.HeadlessPrompter.Shown().back().Text,
            "Website finished!\r\n\r\nIts pages are in " + s.Folder() + " (the home page: Index.htm).");
  EXPECT_EQ(s.w.services.HeadlessPrompter.Shown().back().Title, "Website finished!");
  EXPECT_FALSE(s.form.Visible);
  test::ExpectGolden("leaguereports/WebsiteIndex.htm", s.Page("Index.htm"));
  test::ExpectGolden("leaguereports/WebsiteRecords.htm", s.Page("records.htm"));
  test::ExpectGolden("leaguereports/WebsiteLeaders.htm", s.Page("leaders.htm"));
  test::ExpectGolden("leaguereports/WebsiteTeamPage2.htm", s.Page("teamPage2.htm"));
  test::ExpectGolden("leaguereports/WebsiteBox23.htm", s.Page("box23.htm"));

  for (const std::string& name : s.form.PagesWritten) {
    const ParsedPage page = Parse(s.Page(name));
    EXPECT_EQ(page.Error, "") << name;
    for (const std::string& link : page.Links) EXPECT_TRUE(FileExists(s.Folder() + link)) << name << " links " << link;
    // Every page leads back to the home page.
    if (name != "Index.htm") {
      EXPECT_EQ(std::count(page.Links.begin(), page.Links.end(), std::string("Index.htm")), 1) << name;
    }
    struct stat st {};
    ASSERT_EQ(::lstat((s.Folder() + name).c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
  }
  const ParsedPage home = Parse(s.Page("Index.htm"));
  EXPECT_NE(home.Text.find(UCase(test::kOddLeagueName)), std::string::npos) << "the rules keep the name in capitals";
  EXPECT_NE(home.Text.find("Pine & <Falls>"), std::string::npos);
  EXPECT_NE(home.Text.find("Pine & <Falls>  \"Pines\""), std::string::npos) << "the team list's label";
  EXPECT_EQ(std::count(home.Links.begin(), home.Links.end(), std::string("box23.htm")), 1);
  const ParsedPage team = Parse(s.Page("teamPage2.htm"));
  EXPECT_NE(team.Text.find("Pine & <Falls> Team <Stats> & \"more\""), std::string::npos);
  EXPECT_EQ(std::count(team.Tags.begin(), team.Tags.end(), std::string("HR")), 3) << "a kind-marker line becomes a rule";
  const ParsedPage leaders = Parse(s.Page("leaders.htm"));
  EXPECT_NE(leaders.Text.find("  League Leaders \"all\""), std::string::npos);
  EXPECT_EQ(Parse(s.Page("offense.htm")).Text.find("Offense Rankings <1> & 2") != std::string::npos, true);
  EXPECT_EQ(Parse(s.Page("defense.htm")).Text.find("Defense Rankings <1> & 2") != std::string::npos, true);
  // "Last 10" of 24 score lines: records 25 (none), 23, 21 ... 5, newest first.
  std::vector<std::string> boxes;
  for (const std::string& link : home.Links)
    if (link.starts_with("box")) boxes.push_back(link);
  EXPECT_EQ(boxes, std::vector<std::string>({"box23.htm", "box21.htm", "box19.htm", "box17.htm", "box15.htm", "box13.htm",
                                             "box11.htm", "box9.htm", "box7.htm", "box5.htm"}));
}

// The pages are written under the window's hourglass; "Website finished!" is told under the
// normal pointer.
TEST(LeagueWebsite, TheMessageComesUnderTheNormalPointer) {
  SiteWorld s;
  s.w.services.HeadlessPrompter.AutoOk = true;
  test::PointerLog log(s.w, {{"window", &s.form.Busy}});
  s.form.Command1_Click();
  EXPECT_EQ(log.Events, std::vector<std::string>({"window hourglass", "window normal", "box Website finished!"}));
}

TEST(LeagueWebsite, GameRecordsShown) {
  EXPECT_EQ(WebsiteGameRecords(36, 1), std::vector<long>({37, 35, 33, 31, 29, 27, 25, 23, 21, 19, 17}));
  EXPECT_EQ(WebsiteGameRecords(6, 6).size(), 4u) << "all games: records 7, 5, 3, 1";
  EXPECT_TRUE(WebsiteGameRecords(36, 0).empty());
}

// The body of a page between "<PRE>"'s base-font line and "</PRE>".
std::string PageBody(const std::string& page) {
  const std::size_t from = page.find("\r\n", page.find("<BASEFONT")) + 2;
  return page.substr(from, page.find("</PRE>") - from);
}

// A box file of 100-character lines: the layout marker in record 15 of 10000 bytes, and the
// given lines at their 100-byte record numbers.
void WriteBox(const std::string& path, std::uint8_t marker, const std::vector<std::pair<long, std::string>>& lines) {
  std::string bytes(200000, '\0');
  bytes[14 * 10000] = static_cast<char>(marker);
  for (const auto& [record, text] : lines) bytes.replace(static_cast<std::size_t>(record - 1) * 100, text.size(), text);
  ReplaceFile(path, bytes);
}

TEST(LeagueWebsite, BoxPagesStopAtTheGameLineAndSkipAnOlderLayoutsGaps) {
  ReportLeague league;
  std::unique_ptr<World> w = league.Open();
  GameScoreRecord game{};
  game.ScoreTeam = 2;
  game.ScoreOpponent = 1;
  game.ScoreTeamPoints = 21;
  game.ScoreOpponentPoints = 7;
  const std::string path = w->program.LeagueFolder + "BOX901.BOX";
  const std::string pad(95, ' ');

  // The current layout: lines 1..500 from record 1501; the 40th line begins "Game", so it ends
  // the body without an end of line.
  WriteBox(path, 99, {{1501, "Fixture & <Box>"}, {1539, "ENDBOX"}, {1540, "Game Notes"}, {1541, "never shown"}});
  std::string page = WebsiteBoxPage(*w, game, "BOX901.BOX");
  EXPECT_NE(page.find("<H1>Pine &amp; &lt;Falls&gt; 21 "), std::string::npos) << "the visitor's line gives the title";
  std::string body = PageBody(page);
  EXPECT_TRUE(body.starts_with("Fixture &amp; &lt;Box&gt;" + std::string(85, ' ') + "\r\n"));
  EXPECT_TRUE(body.ends_with("<HR>\r\nGame Notes" + std::string(90, ' '))) << body.substr(body.size() - 40);
  EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 39) << "38 lines and the rule, then the Game line";

  // An older layout: records 35..434; "ENDBOX" at record 40 goes on at record 160 and
  // "ENDFINEPRINT" at record 200 at record 380, neither shown.
  WriteBox(path, 0,
           {{35, "first"}, {39, "before the box's end"}, {40, "ENDBOX"}, {41, "skipped"}, {160, "fine print"},
            {200, "ENDFINEPRINT"}, {201, "skipped too"}, {380, "last part"}, {434, "last record"}});
  body = PageBody(WebsiteBoxPage(*w, game, "BOX901.BOX"));
  EXPECT_EQ(body.find("ENDBOX"), std::string::npos);
  EXPECT_EQ(body.find("ENDFINEPRINT"), std::string::npos);
  EXPECT_EQ(body.find("skipped"), std::string::npos);
  EXPECT_EQ(body.find("<HR>"), std::string::npos);
  const auto at = [&body](const std::string& text) { return body.find(text + std::string(100 - text.size(), ' ') + "\r\n"); };
  EXPECT_EQ(at("first"), 0u);
  EXPECT_EQ(at("before the box's end"), 4 * 102u);
  EXPECT_EQ(at("fine print"), 5 * 102u);
  EXPECT_EQ(at("last part"), (5 + 40) * 102u);
  EXPECT_EQ(at("last record"), (5 + 40 + 54) * 102u);
  EXPECT_EQ(body.size(), (5 + 40 + 55) * 102u);
}

// The schedule excerpt: three weeks from the chosen one, unplayed ("U") and "P" games in
// schedule order, a heading only for a week that has one.
TEST(LeagueWebsite, ScheduleExcerptOfThreeWeeks) {
  ReportLeague league;
  std::unique_ptr<World> w = league.Open();
  struct G {
    const char* Status;
    int Week, Visitor, Home;
  };
  const std::vector<G> games = {{"U", 15, 1, 3}, {"U", 16, 4, 5}, {"N", 16, 6, 7}, {"E", 17, 8, 9},
                                {"P", 17, 2, 1}, {"U", 16, 10, 11}, {"U", 19, 12, 1}};
  w->league.SkedGameCount = static_cast<long>(games.size());
  for (std::size_t i = 0; i < games.size(); ++i) {
    ScheduleGameRecord& g = w->league.Schedule[static_cast<long>(i + 1)];
    g = ScheduleGameRecord{};
    g.Status = games[i].Status;
    g.Week = games[i].Week;
    g.VisitorTeam = games[i].Visitor;
    g.HomeTeam = games[i].Home;
  }
  const std::string page = WebsiteHomePage(*w, 0, 16, false);
  const std::size_t from = page.find("<H1>Upcoming Games</H1>\r\n</FONT>\r\n");
  ASSERT_NE(from, std::string::npos);
  const std::string excerpt = page.substr(from, page.find("<HR>", from) - from);
  const auto city = [&w](int slot) { return HtmlEscape(Trim(w->league.CityNames[slot])); };
  EXPECT_EQ(excerpt, "<H1>Upcoming Games</H1>\r\n</FONT>\r\n \r\nWeek 16\r\n" + city(4) + " @ " + city(5) + "\r\n" + city(10) +
                         " @ " + city(11) + "\r\n \r\nWeek 17\r\n" + city(2) + " @ " + city(1) + "\r\n");
}

TEST(LeagueWebsite, PagesGoOnlyIntoAFolderOfTheLeaguesOwn) {
  SiteWorld s;
  const std::string outside = s.w.program.ProgramFolder + "outside/";
  CreateFolderTree(outside);
  ASSERT_EQ(::symlink(outside.c_str(), (s.w.program.LeagueFolder + "WEBSITE").c_str()), 0);
  s.form.Command1_Click();
  EXPECT_TRUE(ListFolder(outside).empty()) << "nothing written through the link";
  EXPECT_EQ(s.w.services.HeadlessPrompter.Shown().back().Title, "Create League Website");

  // A page that is a link is replaced by a page of its own; the link's target stays.
  ::unlink((s.w.program.LeagueFolder + "WEBSITE").c_str());
  CreateFolderTree(s.Folder());
  ReplaceFile(outside + "target.htm", std::string("untouched"));
  ASSERT_EQ(::symlink((outside + "target.htm").c_str(), (s.Folder() + "records.htm").c_str()), 0);
  s.form.Command1_Click();
  EXPECT_EQ(FileText(outside + "target.htm"), "untouched");
  struct stat st {};
  ASSERT_EQ(::lstat((s.Folder() + "records.htm").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
}

// The window takes 0.7 x its proportions against the screen's of the screen's width, at most
// 95 % of it, keeps its proportions, and its controls and fonts grow with it.
TEST(LeagueWebsite, WindowSizedToTheScreen) {
  struct Case {
    const char* Name;
    int ScreenWidth, ScreenHeight;
    double Width, Height, ButtonLeft, ButtonTop, FontSize;
  };
  const Case cases[] = {
      {"a wide screen: 70 % of the width, scaled by the two ratios", 1920, 1080, 15750, 11340, 9765, 1417.5, 23.625},
      {"a tall screen: 95 % of its width", 1024, 1280, 14592, 10506.24, 9047.04, 1313.28, 21.888},
  };
  for (const Case& c : cases) {
    ReportLeague league;
    std::unique_ptr<World> w = league.Open();
    w->services.HeadlessScreen.Size.WidthPixels = c.ScreenWidth;
    w->services.HeadlessScreen.Size.HeightPixels = c.ScreenHeight;
    LeagueWebsiteForm form(*w, WebsiteReportSources{});
    form.Form_Load();
    EXPECT_DOUBLE_EQ(form.Width, c.Width) << c.Name;
    EXPECT_DOUBLE_EQ(form.Height, c.Height) << c.Name;
    EXPECT_DOUBLE_EQ(form.Command1.Left, c.ButtonLeft) << c.Name;
    EXPECT_DOUBLE_EQ(form.Command1.Top, c.ButtonTop) << c.Name;
    EXPECT_DOUBLE_EQ(form.Label1.FontSize, c.FontSize) << c.Name;
  }
}

// The program's own builders: the leaders window's report of all fourteen categories, the
// comparison charts of every team (all of them in the main chart, five in each ranked list),
// and each team's sheet, player statistics and roster on the replayed season, every name
// escaped. Team 2's first player carries a name a page must escape.
TEST(LeagueWebsite, TheProgramsBuildersFeedTheLeadersComparisonAndTeamPages) {
  constexpr const char* kOddPlayer = "Ro<&\"e>";
  ReportLeague league;
  {
    std::unique_ptr<World> w = league.Open();
    w->scratch.LoopSide = 1;
    w->scratch.TeamNumber = 2;
    w->sides[1].SideTeamNumber = 2;
    LoadTeam(*w);
    w->sides[1].Players[1].ShortName = kOddPlayer;
    w->sides[1].Players[1].FullName = std::string(kOddPlayer) + ",Al";
    SaveTeam(*w);
    // Yards to rank the teams by; the last team has none, so only the site's own count puts it
    // in the main chart.
    for (int slot = 1; slot < test::kReportTeams; ++slot) {
      TeamRecord team = ReadTeamRecord(*w, slot);
      team.RushAtt = static_cast<std::int16_t>(40 + slot);
      team.RushYds = static_cast<std::int16_t>(150 + 10 * slot);
      team.OppRushAtt = static_cast<std::int16_t>(50 - slot);
      team.OppRushYds = static_cast<std::int16_t>(200 - 5 * slot);
      WriteTeamRecord(*w, slot, team);
    }
  }
  std::unique_ptr<World> world = league.Open();
  World& w = *world;
  // The user's leaders on the replayed line (with blocking and penalties), and ranked lists of
  // two places, which the site raises to five.
  w.program.BBsetup.LeaderMinimumList = 1;
  w.program.BBsetup.CompareSecondaryCount = 2;
  SaveSetup(w);
  LeagueWebsiteForm form(w, ProgramWebsiteSources());
  form.Form_Load();
  for (CheckControl* box : {&form.LeadersCheck, &form.TeamCompareCheck, &form.TeamPagesCheck}) {
    EXPECT_TRUE(box->Enabled) << box->Caption;
    box->Checked = true;
  }
  w.services.HeadlessPrompter.AutoOk = true;
  form.Command1_Click();
  EXPECT_EQ(w.services.HeadlessPrompter.Shown().back().Title, "Website finished!");
  std::vector<std::string> expected = {"Index.htm", "records.htm", "leaders.htm", "offense.htm", "defense.htm"};
  const std::string folder = w.program.LeagueFolder + "WEBSITE/";
  const auto page = [&folder](const std::string& name) { return FileText(folder + name); };
  for (const std::string& name : form.PagesWritten) EXPECT_EQ(Parse(page(name)).Error, "") << name;
  for (int slot = 1; slot <= test::kReportTeams; ++slot)
    EXPECT_NE(std::find(form.PagesWritten.begin(), form.PagesWritten.end(), "teamPage" + std::to_string(slot) + ".htm"),
              form.PagesWritten.end())
        << slot;
  EXPECT_EQ(std::vector<std::string>(form.PagesWritten.begin(), form.PagesWritten.begin() + 5), expected);

  // The leaders page wraps the leaders window's own report of every category.
  {
    LeadersForm leaders(w);
    leaders.Form_Load();
    for (int tab = 0; tab < kLeaderCategories; ++tab) leaders.ReportBox[tab].Checked = true;
    leaders.ViewCommandRoutine();
    const std::vector<std::string> lines = ReadReportLines(ReportFilePath(w));
    EXPECT_EQ(page("leaders.htm"), WebsiteLeadersPage(w, lines));
    std::size_t sections = 0;
    for (const std::string& line : lines) sections += line.find("Leaders") != std::string::npos ? 1 : 0;
    EXPECT_EQ(sections, 14u) << "every category's section";
  }
  const ParsedPage leaders = Parse(page("leaders.htm"));
  EXPECT_NE(leaders.Text.find(LeftAlign(kOddPlayer, 10) + " "), std::string::npos) << leaders.Text;

  // The charts: a heading, every team of the league in the main chart, and the ranked lists.
  for (const auto& [name, heading] : {std::pair{"offense.htm", " Offense"}, std::pair{"defense.htm", " Defense"}}) {
    const ParsedPage charts = Parse(page(name));
    const std::vector<std::string> lines = TextLines(charts.Text);
    const auto body = std::find(lines.begin(), lines.end(), UCase(test::kOddLeagueName) + heading);
    ASSERT_NE(body, lines.end()) << name << charts.Text;
    EXPECT_TRUE((body + 2)->starts_with(std::string(heading).substr(1))) << name << ": the main chart's heading row";
    std::size_t teams = 0;
    for (auto line = body + 3; line != lines.end() && !line->empty(); ++line) ++teams;
    EXPECT_EQ(teams, static_cast<std::size_t>(test::kReportTeams)) << name << " lists every team";
    EXPECT_NE(charts.Text.find("Pine & <Falls>"), std::string::npos) << name;
    // Five places in each ranked list: the first group's fifth row follows its heading.
    const auto ranked = std::find_if(body, lines.end(), [](const std::string& l) { return l.starts_with("     Net Yards"); });
    ASSERT_NE(ranked, lines.end()) << name << charts.Text;
    EXPECT_TRUE((ranked + 5)->starts_with("    5 ")) << *(ranked + 5);
    EXPECT_EQ(Trim(*(ranked + 6)), "") << *(ranked + 6);
  }

  // Team 2's page: its escaped title and the replayed season's sheet, statistics and roster.
  const ParsedPage team = Parse(page("teamPage2.htm"));
  EXPECT_NE(page("teamPage2.htm").find("<TITLE>Pine &amp; &lt;Falls&gt; - Team Statistics</TITLE></HEAD>"), std::string::npos);
  const std::size_t sheet = team.Text.find("Score By Quarter");
  const std::size_t players = team.Text.find(std::string(kOddPlayer) + "      56  14  25.0  220");
  const std::size_t roster = team.Text.find("QB    " + std::string(kOddPlayer) + ",Al");
  EXPECT_NE(players, std::string::npos) << "the replayed season's passing line\n" << team.Text;
  EXPECT_NE(roster, std::string::npos) << team.Text;
  EXPECT_TRUE(sheet < players && players < roster) << "the sheet, the players, the roster";
}

// With no team that has played, the comparison pages are written and say so.
TEST(LeagueWebsite, ComparisonPagesWithoutGames) {
  ReportLeague league;
  std::unique_ptr<World> w = league.Open();
  for (int slot = 1; slot <= test::kReportTeams; ++slot) {
    TeamRecord team = ReadTeamRecord(*w, slot);
    team.Wins = team.Losses = team.Ties = 0;
    WriteTeamRecord(*w, slot, team);
  }
  LeagueWebsiteForm form(*w, ProgramWebsiteSources());
  form.Form_Load();
  form.TeamCompareCheck.Checked = true;
  w->services.HeadlessPrompter.AutoOk = true;
  form.Command1_Click();
  EXPECT_EQ(form.PagesWritten, std::vector<std::string>({"Index.htm", "records.htm", "offense.htm", "defense.htm"}));
  for (const char* name : {"offense.htm", "defense.htm"})
    EXPECT_NE(Parse(FileText(w->program.LeagueFolder + "WEBSITE/" + name)).Text.find("No games played."), std::string::npos)
        << name;
}

TEST(LeagueWebsite, ReportsTheProgramCannotMakeAreDisabled) {
  ReportLeague league;
  std::unique_ptr<World> w = league.Open();
  LeagueWebsiteForm form(*w, WebsiteReportSources{});
  form.Form_Load();
  EXPECT_FALSE(form.LeadersCheck.Enabled);
  EXPECT_FALSE(form.TeamPagesCheck.Enabled);
  EXPECT_FALSE(form.TeamCompareCheck.Enabled);
  form.Command1_Click();
  EXPECT_EQ(form.PagesWritten, std::vector<std::string>({"Index.htm", "records.htm"}));
}

}  // namespace
}  // namespace tf
