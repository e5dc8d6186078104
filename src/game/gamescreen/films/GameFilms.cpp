// The film list and the film viewer. The viewer draws one play at a time from the play log
// the list (or the report viewer) loaded, and turns the whole film into a report.

#include "game/gamescreen/films/GameFilms.h"

#include <algorithm>
#include <sys/stat.h>

#include "data/Folders.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"

namespace tf {
namespace {

// Films are read as fixed-length records of exactly this struct's size, so a change to
// PlayLogRecord changes both where each play starts in a film and how many plays a file length
// stands for.
constexpr std::size_t kFilmRecordLength = sizeof(PlayLogRecord);
constexpr int kFilmLines = 20;

// A stored text as its full width, never-written bytes as blanks.
template <std::size_t N>
std::string FullText(const Text<N>& t) {
  return PadRight(t.GetRightTrimmed(), static_cast<long>(N));
}

// Hands out a reference and never fails: a play below 1, past the film's count or past the log's
// capacity gives the shared blank record. With an empty film play 1 is blank, so the viewer draws
// empty team names instead of an earlier film's leftovers. A reference into the log shows other
// plays once another film is loaded.
const PlayLogRecord& FilmRecord(const World& w, int play) {
  static const PlayLogRecord kBlank{};
  if (play < 1 || play > std::min(w.game.FilmRecordCount, kPlayLogRecords)) return kBlank;
  return w.game.PlayLog[play];
}

// The count comes from the film file, so it is checked before it bounds the loops over LogLines. A
// count outside 1 to 20 is not clipped but taken as no text: 20 shows 20 lines, 21 shows none.
int ShownLineCount(const PlayLogRecord& r) {
  const int count = r.LogLineCount;
  return count >= 1 && count <= kFilmLines ? count : 0;
}

}  // namespace

int FilmRecordCountOf(std::uint64_t bytes) {
  // Adding 0.9 before the cut rounds a longer tail up to a play. With 900-byte records, 1800 bytes
  // give 2.9 and so 2 plays, while 2000 bytes give about 3.12 and so 3.
  return static_cast<int>(Int(static_cast<double>(bytes) / kFilmRecordLength + 0.9));
}

// Name and length are checked before the world is touched, so a refused film leaves the earlier
// film's count and plays in the log.
bool LoadGameFilm(World& w, const std::string& name) {
  const auto refuse = [&] {
    const std::string text = "The game film " + name + " is corrupt!";
    w.services.Prompt->Tell(text, text, MsgIcon::Critical);
    return false;
  };
  if (!IsBareName(name)) return refuse();
  const std::string path = InLeagueFolder(w, name);
  const int count = FilmRecordCountOf(FileLengthOrZero(path));
  // The log holds as many plays as a game writes: a longer film was not written by a game.
  if (count > kPlayLogRecords) return refuse();
  const RecordFile file(path, kFilmRecordLength, RecordFile::Mode::Read);
  // Plays of a longer earlier film stay in the log beyond this count. FilmRecord relies on
  // FilmRecordCount to keep them out of sight.
  w.game.FilmRecordCount = count;
  for (int n = 1; n <= count; ++n) {
    // A fresh zeroed record for each play, so that nothing of the play before can remain in bytes
    // a read does not fill.
    PlayLogRecord r{};
    file.Read(n, r);
    w.game.PlayLog[n] = r;
  }
  return true;
}

bool ShowBoxScoreFilm(World& w) {
  if (!LoadGameFilm(w, w.completion.FilmFileName)) return false;
  w.services.Windows.Open(w, FormId::FBFILM);
  return true;
}

std::vector<std::string> FilesWithExtension(const std::string& folder, const std::string& ext) {
  const std::string wanted = "." + UpperAscii(ext);
  std::vector<std::string> names;
  for (const std::string& name : ListFolder(folder)) {
    // The extension is looked for anywhere in the name, not just at its end: with "flm" both
    // "a.FLM" and "a.flm.bak" are listed. The order is the one ListFolder gives, as nothing is
    // sorted here.
    if (UpperAscii(name).find(wanted) == std::string::npos) continue;
    // Only the folder's own files: a link may name a file anywhere (or a pipe), and the list
    // offers what it shows to be read.
    struct stat st {};
    if (::lstat(JoinPath(folder, name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(name);
  }
  return names;
}

std::string FilmDownText(const PlayLogRecord& r) {
  static const char* const kDownTexts[] = {"", "1st and ", "2nd and ", "3rd and ", "4th and "};
  const int down = r.LogDown;
  // The down comes from the film and indexes a five-entry table, so anything outside 1 to 4 ends
  // here with an empty text.
  if (down < 1 || down > 4) return {};
  return kDownTexts[down] + TrimStr(static_cast<int>(r.LogYardsToGo));
}

std::string FilmClockText(long seconds) {
  // 125 seconds give 2 whole minutes and a rest of 5, which gets a leading zero. Str puts a blank
  // before the minutes where TrimStr does not, so the text is " 2:05".
  const long minutes = static_cast<long>(Int(seconds / 60.0));
  const long rest = seconds - minutes * 60;
  return Str(minutes) + ":" + (rest < 10 ? "0" : "") + TrimStr(rest);
}

// The spot is the yards left to the goal, so the halves read from opposite ends: 30 is "Opp 30",
// while 70 is 100 - 70, "Own 30". 0 stands for no spot and gives an empty text.
std::string FilmBallOnText(int spot) {
  if (spot == 0) return {};
  if (spot == 50) return "50";
  if (spot < 50) return "Opp " + TrimStr(spot);
  return "Own " + TrimStr(100 - spot);
}

// ---- the viewer -------------------------------------------------------------------------

void GameFilmForm::Form_Load() {
  Loaded = true;
  for (int side = 1; side <= 2; ++side) {
    TeamLabel[side].Caption.clear();
    TeamScore[side].Caption.clear();
  }
  BallOnLabel.Caption.clear();
  ClockLabel.Caption = "0:00";
  PauseCheck.Caption = "PBP Pause";
  ViewPrintCommand.Caption = "View\\Print";
  Command1.Caption = "&Cancel";
}

void GameFilmForm::Form_Activate() {
  // Loading happens once, on the first activation. The scroll value outlives a closed window,
  // which is why the lines below must fit it to the film now in the log.
  if (!Loaded) Form_Load();
  Visible = true;
  // The button writes the report work file and calls the report display, so it is off while the
  // report viewer shows. An unset callback counts as not showing.
  ViewPrintCommand.Enabled = !(ReportViewerShowing && ReportViewerShowing());
  PrintedLines.clear();
  FilmPlay = 1;
  HScrollMax = std::max(w_.game.FilmRecordCount, HScrollMin);
  // A value beyond the new maximum moves to it, which is a change of the bar.
  if (HScrollValue > HScrollMax) HScroll_Change(HScrollMax);
  // The play to start at is left in the world by whoever opens the viewer. 0 asks for none, and a
  // number past the film's end is ignored; neither draws a play here.
  const int start = w_.windows.FilmStartPlay;
  if (start > 0 && start <= HScrollMax) {
    if (start != HScrollValue) HScroll_Change(start);
    else ShowPlay();  // the bar stands there already: the play is shown all the same
  }
}

void GameFilmForm::HScroll_Change(int value) {
  // The value must be stored before ShowPlay runs, because ShowPlay compares it with the maximum
  // to decide on "Game Over".
  HScrollValue = std::clamp(value, HScrollMin, HScrollMax);
  FilmPlay = HScrollValue;
  ShowPlay();
}

void GameFilmForm::Print(const std::string& line) {
  PrintedLines.push_back(line);
  if (LinePrinted) LinePrinted();
}

void GameFilmForm::ShowPlay() {
  PrintedLines.clear();
  // The bar's minimum is 0, so positions 0 and 1 both show the first play.
  if (FilmPlay < 1) FilmPlay = 1;
  const PlayLogRecord& r = FilmRecord(w_, FilmPlay);
  // The setting counts in fourteenths of a second: 7 gives 7 / 14 * 1000, a pause of 500 ms after
  // each line.
  const int pauseMs = static_cast<int>(Int(w_.program.BBsetup.PbpPauseLength / 14.0 * 1000));
  for (int k = 1; k <= ShownLineCount(r); ++k) {
    Print("   " + FullText(r.LogLines[k]));
    if (PauseCheckValue == 1) w_.services.Pace->Pause(pauseMs);
  }
  TeamLabel[1].Caption = r.VisitorName.Get();
  TeamLabel[2].Caption = r.HomeName.Get();
  DownLabel.Caption = FilmDownText(r);
  QuarterLabel.Caption = TrimStr(static_cast<int>(r.LogQuarter));
  ClockLabel.Caption = FilmClockText(r.LogClock);
  BallOnLabel.Caption = FilmBallOnText(r.LogYardsToGoal);
  FinePrintOffenseLabel.Caption = " Offense: " + r.LogOffenseCode.Get() + " " + r.LogOffenseCallText.Get();
  FinePrintDefenseLabel.Caption = " Defense: " + r.LogDefenseCode.Get() + " " + r.LogDefenseCallText.Get();
  Print("");
  if (HScrollValue == HScrollMax) Print("   Game Over");
  PlayLabel.Caption = Str(FilmPlay) + " of " + Str(w_.game.FilmRecordCount);
  Caption = "Game Film: " + w_.completion.FilmFileName;
  TeamScore[1].Caption = TrimStr(static_cast<int>(r.LogScore[1]));
  TeamScore[2].Caption = TrimStr(static_cast<int>(r.LogScore[2]));
}

void GameFilmForm::ViewPrintCommand_Click() {
  ReportWriter out;
  // Runs to HScrollMax, which the last activation took from the film's count. FilmRecord still
  // checks each number, so a count that has shrunk since gives blank plays, not stale ones.
  for (int play = 1; play <= HScrollMax; ++play) {
    const PlayLogRecord& r = FilmRecord(w_, play);
    out.Print({r.VisitorName.Get(), " ", TrimStr(static_cast<int>(r.LogScore[1])), " ", r.HomeName.Get(), " ",
               TrimStr(static_cast<int>(r.LogScore[2])), Tab{35}, TrimStr(static_cast<int>(r.LogQuarter)), " ",
               FilmClockText(r.LogClock), "  ", FilmBallOnText(r.LogYardsToGoal), "  ", FilmDownText(r), Tab{76},
               "*"});
    out.Print({"Offense: ", FullText(r.LogOffenseCode), " ", FullText(r.LogOffenseCallText), Tab{35}, "Defense: ",
               FullText(r.LogDefenseCode), " ", FullText(r.LogDefenseCallText)});
    out.EndLine();
    for (int k = 1; k <= ShownLineCount(r); ++k) out.Print({FullText(r.LogLines[k])});
    out.Print({std::string(80, '_')});
  }
  // The file must be complete before StatReportXXX is called, since the display is told only its
  // kind and path.
  out.SaveTo(InLeagueFolder(w_, kReportWorkFileName));
  w_.report.ReportKind = "GAMEFILM";
  w_.report.WorkFilePath = InLeagueFolder(w_, kReportWorkFileName);
  w_.services.Reports->StatReportXXX(w_);
}

void GameFilmForm::Command1_Click() { Visible = false; }

// ---- the list ---------------------------------------------------------------------------

void GameFilmListForm::Form_Load() {
  Label1.Caption = "Double-click to view game.";
  Command1.Caption = "Ok";
}

void GameFilmListForm::Form_Activate() {
  Visible = true;
  w_.windows.FilmStartPlay = 0;
  File1.Items = FilesWithExtension(ResolveNoCase(w_.program.LeagueFolder), "flm");
  // The items were just read anew, so an index kept from the old list could point at a different
  // film.
  File1.ListIndex = -1;
  Label2.Caption = "Games in " + w_.program.LeagueFolder;
}

void GameFilmListForm::File1_Click(int index) {
  if (index < 0 || index >= static_cast<int>(File1.Items.size())) return;
  File1.ListIndex = index;
  w_.windows.FilmStartPlay = 0;
  // The viewer's bar goes back to 0 while the earlier film is still in the log, so its position is
  // not carried over to the film about to load.
  if (Viewer != nullptr && Viewer->HScrollValue != 0) Viewer->HScroll_Change(0);
  const std::string name = File1.Items[static_cast<std::size_t>(index)];
  if (!LoadGameFilm(w_, name)) return;
  // Set only after a successful load, so the title the viewer builds from FilmFileName names the
  // film whose plays are in the log.
  w_.completion.FilmFileName = name;
  ReturnToProgramFolder(w_);
  if (ShowViewer) ShowViewer();
}

void GameFilmListForm::Command1_Click() { Visible = false; }

}  // namespace tf
