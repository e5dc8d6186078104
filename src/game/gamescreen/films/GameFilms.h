#pragma once
// Game films: the list of the league folder's films (FbGameFilmList, "Available Game Films")
// and the viewer that steps through one film's plays (FBFILM, "GAME FILM"). A film is one
// 900-byte play record a play; it comes from the league folder, which may hold files made
// elsewhere, so its name and size are checked before anything is read from it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;
struct PlayLogRecord;

// The plays a film of `bytes` bytes holds: a partial last record counts as a play.
int FilmRecordCountOf(std::uint64_t bytes);

// Reads the film `name` of the league folder into the play log (records 1..FilmRecordCount).
// A name that is not a plain file of the league folder, or a film with more plays than the log
// holds, is refused with "The game film <name> is corrupt!" and nothing is read; false then.
bool LoadGameFilm(World& w, const std::string& name);

// The report viewer's link to a box score's film: the film the box names (FilmFileName) is
// loaded and the viewer FBFILM shown at FilmStartPlay. A film refused by LoadGameFilm shows
// nothing; false then.
bool ShowBoxScoreFilm(World& w);

// The names of the regular files of `folder` that the file list's pattern "*.<ext>*" shows
// (any case), sorted; a link is not listed, whatever it names.
std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& ext);

// The texts a play shows.
std::string FilmDownText(const PlayLogRecord& r);   // "3rd and 6", empty without a down
std::string FilmClockText(long seconds);            // Str(minutes) ":" two-digit seconds
std::string FilmBallOnText(int spot);               // "Opp 30", "50", "Own 30", empty

// The viewer FBFILM.
class GameFilmForm {
 public:
  explicit GameFilmForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  // The scroll bar moved to `value` (its value is kept before the play is drawn).
  void HScroll_Change(int value);
  void ShowPlay();
  void ViewPrintCommand_Click();
  void Command1_Click();  // "&Cancel"

  std::string Caption = "GAME FILM";
  bool Loaded = false;
  bool Visible = false;
  int HScrollMin = 0;
  int HScrollMax = 0;
  int HScrollValue = 0;
  int FilmPlay = 0;
  Arr<Control, 1, 2> TeamLabel{};
  Arr<Control, 1, 2> TeamScore{};
  Control QuarterLabel;
  Control ClockLabel;
  Control DownLabel;
  Control BallOnLabel;
  Control FinePrintOffenseLabel;
  Control FinePrintDefenseLabel;
  Control PlayLabel;
  Control PauseCheck;  // "PBP Pause"
  int PauseCheckValue = 0;
  Control ViewPrintCommand;
  Control Command1;
  // The text printed on the window below the defence's label, line by line.
  std::vector<std::string> PrintedLines;
  // Whether the report viewer is showing (the film was opened from it); the program sets it.
  std::function<bool()> ReportViewerShowing;
  // Called after each printed line, so a window can show the line before the pause.
  std::function<void()> LinePrinted;

 private:
  void Print(const std::string& line);
  World& w_;
};

// The film list FbGameFilmList.
class GameFilmListForm {
 public:
  explicit GameFilmListForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  // A click on row `index` of the file list opens the viewer on that film.
  void File1_Click(int index);
  void Command1_Click();  // "Ok"

  std::string Caption = "Available Game Films";
  bool Visible = false;
  ListControl File1;
  Control Label1;
  Control Label2;
  Control Command1;
  // The viewer the list opens (its scroll bar is set back before a film loads), and what shows
  // it modally; the program sets both (tests drive the viewer's form instead).
  GameFilmForm* Viewer = nullptr;
  std::function<void()> ShowViewer;

 private:
  World& w_;
};

}  // namespace tf
