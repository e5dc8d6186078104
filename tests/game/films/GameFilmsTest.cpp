#include "game/gamescreen/films/GameFilms.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "fixtures/LeagueWorld.h"
#include "model/World.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Counts the pauses the viewer makes between its lines.
class PauseLog final : public Pacer {
 public:
  void Pause(int ms) override { Pauses.push_back(ms); }
  void Pump() override {}
  bool WaitUntil(const std::function<bool()>& done) override { return done(); }
  std::vector<int> Pauses;
};

PlayLogRecord Play(int quarter, int clock, int down, int toGo, int spot, std::vector<std::string> lines) {
  PlayLogRecord r{};
  r.VisitorName = "Metro";
  r.HomeName = "Harbor";
  r.LogQuarter = quarter;
  r.LogClock = clock;
  r.LogScore[1] = 7;
  r.LogScore[2] = 10;
  r.LogDown = down;
  r.LogYardsToGo = toGo;
  r.LogYardsToGoal = spot;
  r.LogLineCount = static_cast<int>(lines.size());
  for (std::size_t k = 0; k < lines.size(); ++k) r.LogLines[static_cast<int>(k) + 1] = lines[k];
  r.LogOffenseCode = "MET";
  r.LogOffenseCallText = "Off Tackle Right";
  r.LogDefenseCode = "43";
  r.LogDefenseCallText = "Run Defense";
  return r;
}

// Writes `plays` whole records and `extra` bytes of one more into the league folder.
void WriteFilm(World& w, const std::string& name, const std::vector<PlayLogRecord>& plays, std::size_t extra = 0) {
  fs::create_directories(w.program.LeagueFolder);
  std::ofstream out(w.program.LeagueFolder + name, std::ios::binary);
  for (const PlayLogRecord& r : plays) out.write(reinterpret_cast<const char*>(&r), sizeof r);
  const PlayLogRecord last = Play(4, 0, 0, 0, 0, {"The final gun sounds."});
  out.write(reinterpret_cast<const char*>(&last), static_cast<std::streamsize>(extra));
}

TEST(GameFilms, RecordCountCountsAPartialLastRecord) {
  struct Case {
    std::uint64_t Bytes;
    int Plays;
  };
  const Case cases[] = {{0, 0}, {900, 1}, {9 * 900 + 300, 10}, {9 * 900 + 90, 10}, {9 * 900 + 89, 9}, {251 * 900, 251}};
  for (const Case& c : cases) EXPECT_EQ(FilmRecordCountOf(c.Bytes), c.Plays) << c.Bytes;
}

// A film of 9 whole records and 300 bytes of a tenth shows 10 plays, the tenth read as far as
// the file holds it.
TEST(GameFilms, PartialLastRecordIsAPlay) {
  test::LeagueWorld w;
  std::vector<PlayLogRecord> plays(9, Play(1, 900, 1, 10, 75, {"Kickoff."}));
  WriteFilm(*w, "Metro at Harbor.flm", plays, 300);
  ASSERT_TRUE(LoadGameFilm(*w, "Metro at Harbor.flm"));
  EXPECT_EQ(w->game.FilmRecordCount, 10);
  const PlayLogRecord& tenth = w->game.PlayLog[10];
  EXPECT_EQ(tenth.VisitorName.Get(), "Metro");
  EXPECT_EQ(tenth.LogQuarter.Get(), 4);
  EXPECT_EQ(tenth.LogLines[1].Get(), "The final gun sounds.");  // bytes 39..78, inside the 300
  EXPECT_EQ(tenth.LogLines[7].Get(), "");                       // bytes 279..318: past the end
  EXPECT_EQ(tenth.LogOffenseCode.Get(), "");
}

// A film the log cannot hold whole, or a name that leaves the league folder, is refused with
// its message before anything is read; the log keeps the film it had.
TEST(GameFilms, FilmOfTheWrongSizeIsRefused) {
  struct Case {
    const char* What;
    const char* Name;
    int Records;
    std::size_t Extra;
  };
  const Case cases[] = {
      {"one record too many", "long.flm", 251, 90},
      {"far too long", "huge.flm", 400, 0},
      {"a path, not a name", "../elsewhere.flm", 1, 0},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    if (std::string(c.Name).find('/') == std::string::npos)
      WriteFilm(*w, c.Name, std::vector<PlayLogRecord>(static_cast<std::size_t>(c.Records), Play(1, 900, 1, 10, 75, {"x"})), c.Extra);
    w->game.FilmRecordCount = 2;
    w->game.PlayLog[1].LogQuarter = 3;
    EXPECT_FALSE(LoadGameFilm(*w, c.Name)) << c.What;
    const std::string message = std::string("The game film ") + c.Name + " is corrupt!";
    ASSERT_EQ(w->services.HeadlessPrompter.Shown().size(), 1u) << c.What;
    EXPECT_EQ(w->services.HeadlessPrompter.Shown()[0].Text, message) << c.What;
    EXPECT_EQ(w->game.FilmRecordCount, 2) << c.What;
    EXPECT_EQ(w->game.PlayLog[1].LogQuarter.Get(), 3) << c.What;
  }
}

TEST(GameFilms, PlayTexts) {
  struct Case {
    int Down, ToGo, Spot;
    long Clock;
    const char* DownText;
    const char* BallOn;
    const char* ClockText;
  };
  const Case cases[] = {
      {1, 10, 50, 900, "1st and 10", "50", " 15:00"},
      {2, 7, 30, 65, "2nd and 7", "Opp 30", " 1:05"},
      {3, 1, 70, 9, "3rd and 1", "Own 30", " 0:09"},
      {4, 12, 1, 600, "4th and 12", "Opp 1", " 10:00"},
      {0, 0, 0, 0, "", "", " 0:00"},
      {5, 3, 99, 60, "", "Own 1", " 1:00"},
  };
  for (const Case& c : cases) {
    const PlayLogRecord r = Play(1, static_cast<int>(c.Clock), c.Down, c.ToGo, c.Spot, {});
    EXPECT_EQ(FilmDownText(r), c.DownText) << c.Down;
    EXPECT_EQ(FilmBallOnText(c.Spot), c.BallOn) << c.Spot;
    EXPECT_EQ(FilmClockText(c.Clock), c.ClockText) << c.Clock;
  }
}

struct ViewerFixture : ::testing::Test {
  test::LeagueWorld w;
  GameFilmForm viewer{*w};
  void SetUp() override {
    w->game.FilmRecordCount = 3;
    w->game.PlayLog[1] = Play(1, 900, 1, 10, 75, {"Kickoff by Lane.", "Returned to the 25."});
    w->game.PlayLog[2] = Play(2, 65, 3, 6, 30, {"Pass complete to Ross."});
    w->game.PlayLog[3] = Play(4, 0, 0, 0, 0, {});
    w->game.PlayLog[3].LogLineCount = 21;  // beyond 20: no lines shown
    w->completion.FilmFileName = "Metro at Harbor.flm";
    viewer.Form_Load();
  }
};

TEST_F(ViewerFixture, LoadShowsAnEmptyBoard) {
  EXPECT_EQ(viewer.ClockLabel.Caption, "0:00");
  EXPECT_EQ(viewer.TeamLabel[1].Caption, "");
  EXPECT_EQ(viewer.BallOnLabel.Caption, "");
}

// Activation draws no play unless a start play within the film is given; the bar's move
// draws one.
TEST_F(ViewerFixture, ActivationDrawsTheStartPlayOnly) {
  struct Case {
    int Start;
    const char* PlayLabel;
  };
  const Case cases[] = {{0, ""}, {4, ""}, {-1, ""}, {2, " 2 of  3"}, {3, " 3 of  3"}};
  for (const Case& c : cases) {
    GameFilmForm v(*w);
    v.Form_Load();
    w->windows.FilmStartPlay = c.Start;
    v.Form_Activate();
    EXPECT_EQ(v.HScrollMax, 3) << c.Start;
    EXPECT_EQ(v.PlayLabel.Caption, c.PlayLabel) << c.Start;
  }
}

TEST_F(ViewerFixture, ShowPlayDrawsTheRecord) {
  viewer.Form_Activate();
  viewer.HScroll_Change(2);
  EXPECT_EQ(viewer.TeamLabel[1].Caption, "Metro");
  EXPECT_EQ(viewer.TeamLabel[2].Caption, "Harbor");
  EXPECT_EQ(viewer.TeamScore[1].Caption, "7");
  EXPECT_EQ(viewer.TeamScore[2].Caption, "10");
  EXPECT_EQ(viewer.QuarterLabel.Caption, "2");
  EXPECT_EQ(viewer.ClockLabel.Caption, " 1:05");
  EXPECT_EQ(viewer.DownLabel.Caption, "3rd and 6");
  EXPECT_EQ(viewer.BallOnLabel.Caption, "Opp 30");
  EXPECT_EQ(viewer.FinePrintOffenseLabel.Caption, " Offense: MET Off Tackle Right");
  EXPECT_EQ(viewer.FinePrintDefenseLabel.Caption, " Defense: 43 Run Defense");
  EXPECT_EQ(viewer.PlayLabel.Caption, " 2 of  3");
  EXPECT_EQ(viewer.Caption, "Game Film: Metro at Harbor.flm");
  const std::vector<std::string> text{"   Pass complete to Ross." + std::string(18, ' '), ""};
  EXPECT_EQ(viewer.PrintedLines, text);
}

// The last play ends with "   Game Over"; a line count beyond 20 prints no lines; the bar at 0
// shows play 1.
TEST_F(ViewerFixture, LastPlayAndBarAtZero) {
  viewer.Form_Activate();
  viewer.HScroll_Change(3);
  EXPECT_EQ(viewer.PrintedLines, (std::vector<std::string>{"", "   Game Over"}));
  viewer.HScroll_Change(0);
  EXPECT_EQ(viewer.FilmPlay, 1);
  EXPECT_EQ(viewer.PlayLabel.Caption, " 1 of  3");
  ASSERT_EQ(viewer.PrintedLines.size(), 3u);
  EXPECT_EQ(viewer.PrintedLines[0].substr(0, 19), "   Kickoff by Lane.");
}

// "PBP Pause" waits Int(pause length / 14 x 1000) ms after each line.
TEST_F(ViewerFixture, PauseAfterEachLine) {
  PauseLog pacer;
  w->services.Pace = &pacer;
  w->program.BBsetup.PbpPauseLength = 3;
  viewer.Form_Activate();
  viewer.PauseCheckValue = 1;
  viewer.HScroll_Change(1);
  EXPECT_EQ(pacer.Pauses, (std::vector<int>{214, 214}));
  w->program.BBsetup.PbpPauseLength = 7;
  viewer.PauseCheckValue = 0;
  viewer.HScroll_Change(2);
  EXPECT_EQ(pacer.Pauses.size(), 2u);
  viewer.PauseCheckValue = 1;
  viewer.HScroll_Change(1);
  EXPECT_EQ(pacer.Pauses.back(), 500);
}

TEST_F(ViewerFixture, ViewPrintIsDisabledUnderTheReportViewer) {
  viewer.ReportViewerShowing = [] { return true; };
  viewer.Form_Activate();
  EXPECT_FALSE(viewer.ViewPrintCommand.Enabled);
  viewer.ReportViewerShowing = [] { return false; };
  viewer.Form_Activate();
  EXPECT_TRUE(viewer.ViewPrintCommand.Enabled);
}

TEST_F(ViewerFixture, FilmReport) {
  fs::create_directories(w->program.LeagueFolder);
  w->game.FilmRecordCount = 2;
  viewer.Form_Activate();
  viewer.ViewPrintCommand_Click();
  const std::vector<std::uint8_t> bytes = ReadWholeFile(w->program.LeagueFolder + "TEMPKVX.TXT");
  const std::string text(bytes.begin(), bytes.end());
  const std::string rule(80, '_');
  const std::string expected =
      "Metro 7 Harbor 10                 1  15:00  Own 25  1st and 10             *\r\n"
      "Offense: MET Off Tackle Right     Defense: 43      Run Defense          \r\n"
      "\r\n"
      "Kickoff by Lane.                        \r\n"
      "Returned to the 25.                     \r\n" +
      rule + "\r\n" +
      "Metro 7 Harbor 10                 2  1:05  Opp 30  3rd and 6               *\r\n"
      "Offense: MET Off Tackle Right     Defense: 43      Run Defense          \r\n"
      "\r\n"
      "Pass complete to Ross.                  \r\n" +
      rule + "\r\n";
  EXPECT_EQ(text, expected);
  const auto& shown = static_cast<CountingReportDisplay&>(*w->services.Reports);
  EXPECT_EQ(shown.LastKind, "GAMEFILM");
  EXPECT_EQ(shown.Shown, 1);
}

// The list shows the league folder's films only (the pattern "*.flm*" in any case, regular
// files of its own: no link, pipe or folder); a click loads the film and opens the viewer on it.
TEST(GameFilmList, ListsFilmsAndOpensTheViewer) {
  test::LeagueWorld w;
  WriteFilm(*w, "Metro 7 Harbor 10.flm", {Play(1, 900, 1, 10, 75, {"Kickoff."}), Play(1, 880, 1, 10, 80, {"Run."})});
  WriteFilm(*w, "Old Game.FLM", {Play(1, 900, 1, 10, 75, {"x"})});
  WriteFilm(*w, "Copy.flm.bak", {});
  WriteFilm(*w, "notes.txt", {});
  fs::create_directories(w->program.LeagueFolder + "Folder.flm");
  // Neither a link (to a film outside the league folder) nor a named pipe is a film of the
  // folder: opening the pipe would wait for a writer.
  const std::string outside = w->program.ProgramFolder + "Outside.flm";
  fs::copy_file(w->program.LeagueFolder + "Metro 7 Harbor 10.flm", outside);
  fs::create_symlink(outside, w->program.LeagueFolder + "Linked.flm");
  ASSERT_EQ(::mkfifo((w->program.LeagueFolder + "Piped.flm").c_str(), 0644), 0);
  GameFilmForm viewer(*w);
  viewer.Form_Load();
  GameFilmListForm list(*w);
  list.Viewer = &viewer;
  int shown = 0;
  list.ShowViewer = [&] {
    ++shown;
    viewer.Form_Activate();
  };
  list.Form_Load();
  w->windows.FilmStartPlay = 5;
  list.Form_Activate();
  EXPECT_EQ(w->windows.FilmStartPlay, 0);
  EXPECT_EQ(list.File1.Items, (std::vector<std::string>{"Copy.flm.bak", "Metro 7 Harbor 10.flm", "Old Game.FLM"}));
  EXPECT_EQ(list.Label2.Caption, "Games in " + w->program.LeagueFolder);
  EXPECT_EQ(list.Label1.Caption, "Double-click to view game.");
  w->program.CurrentFolder = w->program.LeagueFolder;
  list.File1_Click(1);
  EXPECT_EQ(shown, 1);
  // The film read, the current folder is the program's again.
  EXPECT_EQ(w->program.CurrentFolder, w->program.ProgramFolder);
  EXPECT_EQ(w->completion.FilmFileName, "Metro 7 Harbor 10.flm");
  EXPECT_EQ(w->game.FilmRecordCount, 2);
  EXPECT_EQ(viewer.HScrollMax, 2);
  EXPECT_EQ(viewer.PlayLabel.Caption, "");  // nothing drawn until the bar moves
  viewer.HScroll_Change(2);
  EXPECT_EQ(viewer.PrintedLines.back(), "   Game Over");
  // Another film: the bar goes back to 0 first, and the viewer opens on the new film.
  list.File1_Click(2);
  EXPECT_EQ(viewer.HScrollValue, 0);
  EXPECT_EQ(viewer.HScrollMax, 1);
  EXPECT_EQ(w->completion.FilmFileName, "Old Game.FLM");
  list.Command1_Click();
  EXPECT_FALSE(list.Visible);
}

// The report viewer's link: the film the box score names is loaded and the viewer opens at
// the clicked line's play. A missing film reads as no plays, so the viewer opens drawing none;
// a name that is no plain file of the league folder is refused and nothing opens.
TEST(BoxScoreFilm, LoadsTheBoxsFilmAndOpensTheViewerAtThePlay) {
  struct Case {
    const char* What;
    const char* Name;
    bool Written;
    bool Opens;
    int Plays;
    const char* PlayLabel;
    const char* Message;
  };
  const Case cases[] = {
      {"the box's film", "Metro 7 Harbor 10.flm", true, true, 3, " 2 of  3", nullptr},
      {"a film not kept", "Metro 3 Harbor 0.flm", false, true, 0, "", nullptr},
      {"a path from the box file", "../Metro 7 Harbor 10.flm", false, false, 5, "",
       "The game film ../Metro 7 Harbor 10.flm is corrupt!"},
  };
  for (const Case& c : cases) {
    test::LeagueWorld w;
    if (c.Written) {
      WriteFilm(*w, c.Name, {Play(1, 900, 1, 10, 75, {"Kickoff."}), Play(1, 880, 2, 4, 70, {"Run."}), Play(2, 30, 3, 1, 1, {"TD"})});
    }
    w->game.FilmRecordCount = 5;  // another game's film in memory
    w->completion.FilmFileName = c.Name;
    w->windows.FilmStartPlay = 2;
    std::string drawn = "not opened";
    w->services.Windows.Register(FormId::FBFILM, [&drawn](World& world) {
      GameFilmForm viewer(world);
      viewer.Form_Load();
      viewer.Form_Activate();
      drawn = viewer.PlayLabel.Caption;
    });
    EXPECT_EQ(ShowBoxScoreFilm(*w), c.Opens) << c.What;
    EXPECT_EQ(drawn, c.Opens ? c.PlayLabel : "not opened") << c.What;
    EXPECT_EQ(w->game.FilmRecordCount, c.Plays) << c.What;
    const auto& shown = w->services.HeadlessPrompter.Shown();
    EXPECT_EQ(shown.size(), c.Message != nullptr ? 1u : 0u) << c.What;
    if (c.Message != nullptr && !shown.empty()) {
      EXPECT_EQ(shown[0].Text, c.Message) << c.What;
    }
  }
}

}  // namespace
}  // namespace tf
