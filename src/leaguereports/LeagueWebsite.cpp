/*
 * Builds a folder of static HTML pages for one league and runs the window that chooses which of
 * them to make. The page functions return whole pages as text, and the form's writers store them
 * through WritePage. The report pages share one report work file: a report is written there, read
 * back as lines and wrapped in HTML, so each must be finished before the next begins.
 * Command1_Click sets the order: schedule, standings, home page, then the other pages, whose file
 * names must match the links on the home page.
 */
#include "leaguereports/LeagueWebsite.h"

#include <sys/stat.h>

#include <algorithm>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "data/TeamFiles.h"
#include "game/gamescreen/window/InGameReports.h"
#include "game/loading/LoadTeam.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "reports/ReportHtml.h"
#include "season/ScoreLines.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "reports/ControlPlacement.h"

namespace tf {

namespace {

constexpr int kScheduleWeeksShown = 3;
// The marker byte that selects the current box layout; any other value sends WebsiteBoxLines to
// the older one.
constexpr int kWebsiteBoxMarker = 99;
constexpr std::size_t kSiteBoxInfoLength = 10000;
// Counted in records of kSiteBoxInfoLength bytes, not in the 100-byte records that the three
// ranges below use.
constexpr long kSiteBoxInfoRecord = 15;
constexpr long kOldTextFirst = 35;
constexpr long kOldTextLast = 434;
constexpr long kOldBoxResume = 160;
constexpr long kOldFinePrintResume = 380;

// A page built line by line: each item ends its line.
class SitePage {
 public:
  void Line(std::string_view text) {
    text_ += text;
    text_ += "\r\n";
  }
  // Leaves the line open, so the caller decides whether a line end follows; WebsiteBoxPage relies
  // on this for its last line.
  void Text(std::string_view text) { text_ += text; }
  // The page's end; every page but the home page leads back to it in its footer line.
  void Tail(bool homePage = false) {
    const char* footer = homePage ? kWebsiteFooter : kWebsiteHomeLinkFooter;
    // The footer goes out unescaped because the one used away from the home page holds a link.
    for (const char* t : {"</PRE>", "</FONT>", "<HR>", "<ADDRESS>", footer, "</ADDRESS>", "</BODY>", "</htmL>"}) Line(t);
  }
  const std::string& Str() const { return text_; }

 private:
  std::string text_;
};

// The result is already escaped, so callers put it straight into markup; escaping it again would
// turn "&amp;" into "&amp;amp;".
std::string LeagueTitle(const World& w) { return HtmlEscape(Trim(w.league.LeagueRules.LeagueName.Get())); }

std::vector<std::string> ReportWorkLines(const World& w) { return ReadReportLines(ReportFilePath(w)); }

// Called before report sources that add to the work file; without it a page would begin with the
// text of the page before.
void EmptyReportWork(const World& w) { ReplaceFile(ReportFilePath(w), std::string_view()); }

// Returns plain text that callers must escape. A slot outside 1..kTransferSlot gives an empty name
// instead of an index outside CityNames.
std::string SlotCity(const World& w, int slot) {
  return slot >= 1 && slot <= kTransferSlot ? Trim(w.league.CityNames[slot]) : std::string();
}

// The occupied slots by city name, exchange sort by character code.
std::vector<int> TeamsByCityName(const World& w) {
  std::vector<int> slots;
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (OccupiedSlot(w, slot)) slots.push_back(slot);
  // After pass j, slots[j] holds the smallest name still left. Denver, Boston, Austin becomes
  // Austin, Denver, Boston after the first pass and Austin, Boston, Denver after the second.
  for (std::size_t j = 0; j < slots.size(); ++j)
    for (std::size_t i = j + 1; i < slots.size(); ++i)
      if (w.league.CityNames[slots[i]] < w.league.CityNames[slots[j]]) std::swap(slots[i], slots[j]);
  return slots;
}

// The frame of the report pages: head, the page's own head lines, the preformatted body.
void PageHead(SitePage& page, std::initializer_list<std::string> ownLines, const char* baseFont) {
  page.Line("<htmL>");
  page.Line("<HEAD>");
  // The caller's lines are written as they come, because they contain tags; league text inside
  // them must be escaped beforehand.
  for (const std::string& line : ownLines) page.Line(line);
  page.Line("<FONT   FACE=COURIER NEW>");
  page.Line("<BODY>");
  page.Line("<PRE>");
  page.Line(baseFont);
}

// The text lines of a box file: the current layout's 500 records, or an older layout's
// records 35..434 with its section jumps.
std::vector<std::string> WebsiteBoxLines(const World& w, const std::string& boxFile) {
  const std::string path = InLeagueFolder(w, boxFile);
  std::uint8_t marker = 0;
  // One byte decides the layout, and the same path is then opened again with the record length
  // that layout needs.
  RecordFile(path, kSiteBoxInfoLength, RecordFile::Mode::Read).ReadBytes(kSiteBoxInfoRecord, &marker, 1);
  if (marker == kWebsiteBoxMarker) return StoredBoxLines(path);
  const RecordFile file(path, 100, RecordFile::Mode::Read);
  std::vector<std::string> lines;
  for (long record = kOldTextFirst; record <= kOldTextLast; ++record) {
    char bytes[100];
    file.ReadBytes(record, bytes, sizeof bytes);
    std::string line(bytes, sizeof bytes);
    // Zero bytes become blanks before the trim, since otherwise a zero-padded "ENDBOX" would not
    // equal the bare word.
    for (char& c : line)
      if (c == '\0') c = ' ';
    const std::string text = RTrim(line);
    // The marker line is dropped and the unused records after it are passed over. "ENDBOX" at
    // record 80 sets record to 159, and the loop's own increment moves on to 160. The test on
    // record means a marker found later cannot send the loop backwards and make it repeat.
    if (text == "ENDBOX" && record < 159) {
      record = kOldBoxResume - 1;
      continue;
    }
    // The same jump for the second section: a marker at record 200 continues at 380.
    if (text == "ENDFINEPRINT" && record < 379) {
      record = kOldFinePrintResume - 1;
      continue;
    }
    // The untrimmed line is kept, so its column spacing survives inside the page's PRE block.
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::vector<long> WebsiteGameRecords(long scoreRecords, int gameListIndex) {
  std::vector<long> records;
  // List position 0 is "None".
  if (gameListIndex <= 0) return records;
  // Each game has two score records, so position 1, "Last 10", spans 20 records; position 6 spans
  // them all.
  const long shown = gameListIndex >= 6 ? scoreRecords + 1 : 20L * gameListIndex;
  // Stepping by two stays on the first record of each game. With 100 records and position 1, k
  // runs 101, 99, ... 81. The first number lies past the end, and callers drop it, which leaves
  // the ten games 99 to 81. With no records the result is just 1, dropped the same way.
  for (long k = scoreRecords + 1; k >= scoreRecords + 1 - shown && k > 0; k -= 2) records.push_back(k);
  return records;
}

// Loads neither the standings nor the schedule: it prints whatever the work file and
// w.league.Schedule hold, so the caller must have prepared both.
std::string WebsiteHomePage(World& w, int gameListIndex, int scheduleStartWeek, bool teamPages) {
  SitePage page;
  const std::string name = LeagueTitle(w);
  for (const std::string& line : {std::string("<htmL>"), std::string("<HEAD>"), "<TITLE>" + name + "</TITLE>",
                                  std::string("</HEAD>"), std::string("<HR>"), std::string("<FONT  COLOR=BLUE>"),
                                  "<H1>" + name + "</H1>", std::string("</FONT>"), std::string("<HR>"),
                                  std::string("<FONT   FACE=COURIER NEW>"), std::string("<BODY>"), std::string("<PRE>"),
                                  std::string("<BASEFONT FACE=COURIER NEW>")})
    page.Line(line);
  for (const std::string& line : ReportWorkLines(w)) page.Line(HtmlEscape(line));
  page.Line("<HR>");
  // A line end falls between HREF= and its value, where HTML allows white space. Each of these
  // links therefore begins on one line and gets its address at the start of the next, so the lines
  // cannot be reordered singly.
  page.Line("<A HREF=");
  page.Line("records.htm>League Record Book</A>       <A HREF=");
  page.Line("leaders.htm>League Leaders</A>       <A HREF=");
  page.Line("offense.htm>Team Offense</A>       <A HREF=");
  page.Line("defense.htm>Team Defense");
  page.Line("</A></P>");
  page.Line("<HR>");

  if (gameListIndex > 0) {
    page.Line("<FONT  COLOR=BLUE FACE=ARIAL>");
    page.Line("<H1>Recent Games</H1>");
    page.Line("</FONT>");
    const std::vector<GameScoreRecord> lines = ReadScoreLines(w);
    for (const long k : WebsiteGameRecords(static_cast<long>(lines.size()), gameListIndex)) {
      // Drops the number one past the end that WebsiteGameRecords starts with.
      if (k > static_cast<long>(lines.size())) continue;
      const GameScoreRecord& r = lines[static_cast<std::size_t>(k - 1)];
      // A record with team 0 names no game; BoxScoresHtmL skips the same ones, so no link is made
      // for a page that it passes over.
      if (r.ScoreTeam == 0) continue;
      page.Line("");
      page.Line("<A HREF=");
      // The page is named after the score record k, not the box number. BoxScoresHtmL builds the
      // same name from the same k, and both must change together.
      page.Line("box" + std::to_string(k) + ".htm>" + HtmlEscape(SlotCity(w, r.ScoreTeam)) + " " +
                std::to_string(r.ScoreTeamPoints.Get()) + " " + HtmlEscape(SlotCity(w, r.ScoreOpponent)) + " " +
                std::to_string(r.ScoreOpponentPoints.Get()) + "</A>");
    }
    page.Line("<HR>");
  }

  if (scheduleStartWeek > 0) {
    page.Line("<FONT  COLOR=BLUE FACE=ARIAL>");
    page.Line("<H1>Upcoming Games</H1>");
    page.Line("</FONT>");
    // A start week of 5 shows weeks 5, 6 and 7.
    for (int week = scheduleStartWeek; week < scheduleStartWeek + kScheduleWeeksShown; ++week) {
      bool headed = false;
      // The whole schedule is scanned again for each week, which groups the games by week while
      // keeping schedule order within it.
      for (long g = 1; g <= w.league.SkedGameCount; ++g) {
        const ScheduleGameRecord& game = w.league.Schedule[g];
        const std::string status = game.Status.Get();
        if (game.Week != week || (status != "U" && status != "P")) continue;
        // The heading waits for the first matching game, so a week without one leaves no empty
        // heading.
        if (!headed) {
          page.Line(" ");
          // Str puts a blank before a positive number, which gives "Week 5".
          page.Line("Week" + Str(week));
          headed = true;
        }
        page.Line(HtmlEscape(SlotCity(w, game.VisitorTeam) + " @ " + SlotCity(w, game.HomeTeam)));
      }
    }
    page.Line("<HR>");
  }

  if (teamPages) {
    for (const int slot : TeamsByCityName(w)) {
      const TeamRecord h = ReadTeamRecord(w, slot);
      const std::string city = Trim(w.league.CityNames[slot]);
      const std::string nickname = h.Nickname.Get();
      std::string label = city + " ";
      // A nickname equal to the city is not repeated. City "Northtown" with nickname "Hawks" gives
      // "Northtown  Hawks", then two blanks and the coach; with nickname "Northtown" the city
      // stands alone.
      if (nickname != city) label += " " + nickname;
      label += "  " + h.CoachName.Get();
      page.Line("<A HREF=");
      page.Line("teamPage" + std::to_string(slot) + ".htm>" + HtmlEscape(label));
      page.Line("</A>");
    }
  }
  page.Tail(true);
  return page.Str();
}

// Unlike the leaders, rankings and team pages, this one makes its own report: BuildRecords runs
// here and its lines are read back from the work file, replacing what the home page used.
// RecordsFolder stays set to the league folder afterwards.
std::string WebsiteRecordsPage(World& w) {
  w.league.RecordsFolder = w.program.LeagueFolder;
  BuildRecords(w, kRecordsWebsite);
  const std::string name = LeagueTitle(w);
  SitePage page;
  PageHead(page,
           {"<TITLE>" + name + "</TITLE>", "</HEAD>", "<FONT  COLOR=BLUE>", "<H1>" + name + " Records</H1>", "</FONT>", "<HR>"},
           "<BASEFONT FACE=COURIER NEW>");
  for (const std::string& line : ReportWorkLines(w)) page.Line(HtmlEscape(line));
  page.Tail();
  return page.Str();
}

std::string WebsiteLeadersPage(World& w, const std::vector<std::string>& lines) {
  const std::string name = LeagueTitle(w);
  SitePage page;
  PageHead(page, {"<TITLE>" + name + "</TITLE>", "<FONT  COLOR=BLUE>", "<H1>" + name + " Leaders</H1>", "</FONT>"},
           "<BASEFONT FACE=COURIER NEW>");
  for (const std::string& line : lines) {
    // Leading blanks are ignored only for the test; the heading keeps the line as it came. Section
    // titles are recognised by this text alone, so a change of wording in the leaders report would
    // turn them into ordinary lines.
    if (LTrim(line).starts_with("League Le")) {
      page.Line("<HR>");
      page.Line("<FONT COLOR=RED FACE=ARIAL>");
      page.Line("<H2>  " + HtmlEscape(line) + "</H2>");
      page.Line("</FONT>");
      page.Line("");
    } else {
      page.Line(HtmlEscape(line));
    }
  }
  page.Tail();
  return page.Str();
}

std::string WebsiteRankingsPage(World& w, const std::vector<std::string>& lines) {
  const std::string name = LeagueTitle(w);
  SitePage page;
  PageHead(page, {"<TITLE>" + name + "</TITLE>", "</HEAD>", "<FONT  COLOR=BLUE>", "<H1>" + name + " Team Rankings</H1>", "</FONT>"},
           "<BASEFONT FACE=COURIER NEW>");
  for (const std::string& line : lines) page.Line(HtmlEscape(line));
  page.Tail();
  return page.Str();
}

// The team number indexes CityNames directly, so it must be a valid slot; TeamhtmL passes only
// occupied ones.
std::string WebsiteTeamPage(World& w, int team, const std::vector<std::string>& lines) {
  const std::string city = HtmlEscape(Trim(w.league.CityNames[team]));
  const TeamRecord h = ReadTeamRecord(w, team);
  SitePage page;
  page.Line("<htmL>");
  page.Line("<HEAD>");
  page.Line("<TITLE>" + city + " - Team Statistics</TITLE></HEAD>");
  page.Line("<FONT  COLOR=BLUE>");
  page.Line("<H1>" + city + " - Team Statistics    </H1></FONT>");
  page.Line("<H1>" + HtmlEscape(LeftAlign(h.CoachName.GetRightTrimmed(), 20)) + "</H1>");
  for (const char* t : {"<HR>", "<FONT   FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW COLOR=NAVY>"}) page.Line(t);
  // A line whose first visible character is a dot is a separator: it becomes a rule and the rest
  // of its text is dropped.
  for (const std::string& line : lines) page.Line(LTrim(line).starts_with('.') ? std::string("<HR>") : HtmlEscape(line));
  page.Tail();
  return page.Str();
}

std::string WebsiteBoxPage(World& w, const GameScoreRecord& record, const std::string& boxFile) {
  // Built from plain text and escaped once as a whole when it goes into the heading.
  const std::string title = SlotCity(w, record.ScoreTeam) + " " + std::to_string(record.ScoreTeamPoints.Get()) + " " +
                            SlotCity(w, record.ScoreOpponent) + " " + std::to_string(record.ScoreOpponentPoints.Get());
  SitePage page;
  PageHead(page, {"<H1>" + HtmlEscape(title) + "</H1>", "</HEAD>", "<HR>"}, "<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
  for (const std::string& line : WebsiteBoxLines(w, boxFile)) {
    const std::string trimmed = Trim(line);
    // Markers still among the lines become rules between the sections. Lines from the older layout
    // have mostly lost theirs already in WebsiteBoxLines.
    if (trimmed.starts_with("ENDBOX") || trimmed.starts_with("ENDFINEPRINT")) {
      page.Line("<HR>");
      continue;
    }
    page.Text(HtmlEscape(line));
    // A line starting with "GAME", in upper or lower case, is the last one shown. It is written
    // before the break and gets no line end of its own, so the closing tags follow directly.
    if (UCase(Left(line, 4)) == "GAME") break;
    page.Text("\r\n");
  }
  page.Tail();
  return page.Str();
}

// ---- the window -----------------------------------------------------------------------------

LeagueWebsiteForm::LeagueWebsiteForm(World& w, WebsiteReportSources sources) : w_(w), sources_(std::move(sources)) {
  // The numbers are left, top, width and height in the 6000 by 4320 design space; SizeToScreen
  // scales them later.
  PlaceControl(ReportsFrame, "Reports To Include", 240, 240, 3240, 1560);
  PlaceControl(TeamCompareCheck, "Team Compare Charts", 420, 540, 2880, 300);
  PlaceControl(LeadersCheck, "League Leaders", 420, 900, 2880, 300);
  PlaceControl(TeamPagesCheck, "Team Pages", 420, 1260, 2880, 300);
  PlaceControl(GameListLabel, "Boxscores", 240, 1980, 1320, 300);
  PlaceControl(GameList, "", 1620, 1950, 1860, 360);
  PlaceControl(SkedListLabel, "Schedule", 240, 2460, 1320, 300);
  PlaceControl(SkedList, "", 1620, 2430, 1860, 360);
  PlaceControl(Label1, "Note: Standings are included on the league home page.", 240, 3000, 5520, 300);
  PlaceControl(Command1, "&Build Website", 3720, 540, 2040, 480);
  PlaceControl(Command2, "&Cancel", 3720, 1200, 2040, 480);
  for (Control* c : std::initializer_list<Control*>{&ReportsFrame, &TeamCompareCheck, &LeadersCheck, &TeamPagesCheck,
                                                    &GameListLabel, &SkedListLabel, &Label1}) {
    c->BackColor = BackColor;
    c->ForeColor = kWhite;
  }
  Command1.ForeColor = Command2.ForeColor = kBlack;
  GameList.ForeColor = SkedList.ForeColor = kBlack;
  // The position in this list is passed to WebsiteGameRecords as it stands, 1 to 5 for tens of
  // games and 6 for all, so entries cannot be reordered or inserted without changing that
  // function.
  GameList.Items = {"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50", "All Games"};
  SkedList.Items = {"None"};
  // With "None" at position 0, position n is week n, and ListIndex serves directly as the start
  // week.
  for (int week = 1; week <= 20; ++week) SkedList.Items.push_back("Start with week" + Str(week));
  GameList.ListIndex = 0;
  SkedList.ListIndex = 0;
}

void LeagueWebsiteForm::Form_Load() {
  Loaded = true;
  SizeToScreen();
  // A report the program cannot make leaves its box disabled.
  const auto offer = [](CheckControl& box, bool available) {
    box.Enabled = available;
    if (!available) box.Checked = false;
  };
  // An empty std::function converts to false. Command1_Click tests Enabled as well as Checked, so
  // a source that is not there is never called.
  offer(TeamCompareCheck, static_cast<bool>(sources_.CompareCharts));
  offer(LeadersCheck, static_cast<bool>(sources_.LeagueLeaders));
  offer(TeamPagesCheck, static_cast<bool>(sources_.TeamReport));
}

// The window keeps its own proportions and takes 70 % of the screen's width when the screen is
// as wide for its height as the window (at most 95 % of it); the controls and their fonts grow
// with it.
void LeagueWebsiteForm::SizeToScreen() {
  const ScreenSize screen = w_.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  const double screenHeight = static_cast<double>(screen.HeightPixels) * screen.TwipsPerPixelY;
  // A screen that reports no size leaves the window and its controls at their design size.
  if (screenWidth <= 0 || screenHeight <= 0) return;
  const double ratio = kDesignWidth / kDesignHeight;
  // The window is 1.389 times as wide as high. On a screen of 28800 by 16200 twips the factor is
  // 0.7 * 1.389 / 1.778 = 0.547, giving a width of 15750 and a height of 11340, which is 70 % of
  // the screen's height. The 0.95 limit takes over only on screens that are nearly square or
  // taller than wide.
  Width = screenWidth * std::min(0.95, 0.7 * ratio / (screenWidth / screenHeight));
  Height = Width / ratio;
  // Height was derived from Width by the design ratio, so x and y come out equal, 2.625 in the
  // example above, and nothing is distorted.
  const double x = Width / kDesignWidth;
  const double y = Height / kDesignHeight;
  for (Control* c : std::initializer_list<Control*>{&ReportsFrame, &TeamCompareCheck, &LeadersCheck, &TeamPagesCheck,
                                                    &GameListLabel, &GameList, &SkedListLabel, &SkedList, &Label1,
                                                    &Command1, &Command2}) {
    // The factors multiply the present values, so this expects controls still at the positions the
    // constructor gave them.
    c->Left *= x;
    c->Width *= x;
    c->Top *= y;
    c->Height *= y;
    c->FontSize *= y;
  }
}

void LeagueWebsiteForm::Form_Activate() { Visible = true; }

void LeagueWebsiteForm::Command2_Click() { Visible = false; }

std::string LeagueWebsiteForm::WebsiteFolder() const {
  const std::string folder = ResolveNoCase(JoinPath(w_.program.LeagueFolder, kWebsiteFolderName));
  struct stat st {};
  // lstat describes a link itself where stat would describe its target; the link test below
  // depends on that.
  if (::lstat(folder.c_str(), &st) != 0) {
    // The second lstat fills st for the new folder, which the type test then reads; a failure in
    // either step returns an empty path.
    if (!CreateFolderQuietly(folder) || ::lstat(folder.c_str(), &st) != 0) return {};
  }
  // Pages go only into a folder of the league's own: never through a link.
  if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) return {};
  return WithTrailingSep(folder);
}

void LeagueWebsiteForm::WritePage(const std::string& folder, const std::string& name, const std::string& text) {
  ReplaceFile(JoinPath(folder, name), text);
  // Reached only when ReplaceFile has not thrown, so the list names just the pages that were
  // stored.
  PagesWritten.push_back(name);
}

void LeagueWebsiteForm::Command1_Click() {
  // Cleared before the folder is checked, so a refused build does not leave the previous build's
  // list.
  PagesWritten.clear();
  const std::string folder = WebsiteFolder();
  if (folder.empty()) {
    const std::string text = "The web site's folder " + JoinPath(w_.program.LeagueFolder, kWebsiteFolderName) +
                             " is not a folder of the league's own; no page was written.";
    w_.services.Prompt->Tell(text, "Create League Website", MsgIcon::Exclamation);
    return;
  }
  {
    // The pages are written under the hourglass; the message after them under the normal pointer.
    const HourglassHeld hourglass(Busy);
    // The home page's game list reads the schedule from memory, so it is loaded first.
    LoadSchedule(w_);
    // Leaves the standings in the work file, where WebsiteHomePage picks them up. No other report
    // may come between the two.
    BuildStandings(w_);
    // Decided once, so the links on the home page and the team pages themselves follow the same
    // choice.
    const bool teamPages = TeamPagesCheck.Checked && TeamPagesCheck.Enabled;
    // Not wrapped by the handler below: an exception here ends the build, and neither the other
    // pages nor the closing message follow.
    WritePage(folder, "Index.htm", WebsiteHomePage(w_, GameList.ListIndex, SkedList.ListIndex, teamPages));
    // The pages after the home page are written with errors passed over: one that fails leaves
    // the others.
    const auto quietly = [this](void (LeagueWebsiteForm::*writer)(const std::string&), const std::string& f) {
      // Only exceptions derived from std::exception are held back.
      try {
        (this->*writer)(f);
      } catch (const std::exception&) {
      }
    };
    quietly(&LeagueWebsiteForm::RecordshtmL, folder);
    if (LeadersCheck.Checked && LeadersCheck.Enabled) quietly(&LeagueWebsiteForm::LeadershtmL, folder);
    if (TeamCompareCheck.Checked && TeamCompareCheck.Enabled) quietly(&LeagueWebsiteForm::TeamCompareHTML, folder);
    if (teamPages) quietly(&LeagueWebsiteForm::TeamhtmL, folder);
    // Uses the same list position as the home page, so both choose the same games.
    if (GameList.ListIndex > 0) quietly(&LeagueWebsiteForm::BoxScoresHtmL, folder);
    ReturnToProgramFolder(w_);
  }
  // Where the pages are: with no program on the desktop to open them the person finds the
  // folder himself.
  w_.services.Prompt->Tell("Website finished!\r\n\r\nIts pages are in " + folder + " (the home page: Index.htm).",
                           "Website finished!");
  Visible = false;
}

void LeagueWebsiteForm::RecordshtmL(const std::string& folder) { WritePage(folder, "records.htm", WebsiteRecordsPage(w_)); }

void LeagueWebsiteForm::LeadershtmL(const std::string& folder) {
  EmptyReportWork(w_);
  // Every division and team is switched on, so an earlier choice held in these flags does not
  // narrow the page. The flags stay on afterwards.
  for (int d = 1; d <= 18; ++d) w_.windows.DivisionIncludeFlags[d] = 1;
  for (int t = 1; t <= kMaxTeams; ++t) w_.windows.TeamIncludeFlags[t] = 1;
  sources_.LeagueLeaders(w_);
  WritePage(folder, "leaders.htm", WebsiteLeadersPage(w_, ReportWorkLines(w_)));
}

void LeagueWebsiteForm::TeamCompareHTML(const std::string& folder) {
  w_.report.ReportLines.clear();
  for (int d = 1; d <= 18; ++d) w_.windows.DivisionIncludeFlags[d] = 1;
  for (int t = 1; t <= kMaxTeams; ++t) w_.windows.TeamIncludeFlags[t] = 1;
  for (const auto& [category, page] : {std::pair{"Offense", "offense.htm"}, std::pair{"Defense", "defense.htm"}}) {
    // Emptied for each category, because the charts add to the file and defense.htm would
    // otherwise begin with the offense charts.
    EmptyReportWork(w_);
    sources_.CompareCharts(w_, category);
    WritePage(folder, page, WebsiteRankingsPage(w_, ReportWorkLines(w_)));
  }
}

void LeagueWebsiteForm::TeamhtmL(const std::string& folder) {
  // The misc records of all occupied slots are in memory before the first team report runs.
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (OccupiedSlot(w_, slot)) w_.league.TeamMisc[slot] = ReadTeamMiscRecord(w_, slot);
  w_.scratch.StatLineMode = 2;
  for (const int team : TeamsByCityName(w_)) {
    // LoadTeam and the report work on side 1, so the side and the team number are set before the
    // load.
    w_.scratch.LoopSide = 1;
    w_.scratch.TeamNumber = team;
    w_.sides[1].SideTeamNumber = team;
    LoadTeam(w_);
    w_.report.ReportLines.clear();
    EmptyReportWork(w_);
    // Set again after LoadTeam, so each report runs in mode 2 whatever the load left there.
    w_.scratch.StatLineMode = 2;
    sources_.TeamReport(w_);
    // An exception for one team ends this loop and leaves out the teams after it; pages already
    // written remain.
    WritePage(folder, "teamPage" + std::to_string(team) + ".htm", WebsiteTeamPage(w_, team, ReportWorkLines(w_)));
  }
}

void LeagueWebsiteForm::BoxScoresHtmL(const std::string& folder) {
  const std::vector<GameScoreRecord> lines = ReadScoreLines(w_);
  for (const long k : WebsiteGameRecords(static_cast<long>(lines.size()), GameList.ListIndex)) {
    if (k > static_cast<long>(lines.size())) continue;
    const GameScoreRecord& r = lines[static_cast<std::size_t>(k - 1)];
    if (r.ScoreTeam == 0) continue;
    // The source file goes by box number and the page by record number: record 41 with box number
    // 21 reads BOX21.BOX and writes box41.htm.
    const std::string boxFile = "BOX" + std::to_string(r.ScoreBoxNumber.Get()) + ".BOX";
    // Caught for each game, so one unreadable box file costs only its own page.
    try {
      WritePage(folder, "box" + std::to_string(k) + ".htm", WebsiteBoxPage(w_, r, boxFile));
    } catch (const std::exception&) {
    }
  }
}

}  // namespace tf
