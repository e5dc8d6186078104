/*
 * Lists the league's played games from the scores file, lets the user mark them and writes each
 * marked game to its own file in the chosen folder. Form_Activate loads the scores and builds a
 * mark for each game, and the click handlers change marks and have the list redrawn from them.
 * Scores, marks and list lines share one order, with game i at index i - 1, so a clicked line
 * leads straight to its game. Command3_Click then passes the game numbers to WriteGameFile.
 */
#include "exchange/ExportGames.h"

#include <algorithm>

#include "data/Folders.h"
#include "data/Setup.h"
#include "exchange/GameFile.h"
#include "game/engine/completion/GameEndSteps.h"
#include "model/Services.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The window lists at most this many games: SCORES comes with the league, and a longer file
// is no season's.
constexpr long kMostListedGames = 10000;
constexpr unsigned char kHintShown = ',';

std::string CityOf(const World& w, int team) {
  // A team number outside 1 to kMaxTeams gives an empty name, so an odd score record never indexes
  // past CityNames.
  return team >= 1 && team <= kMaxTeams ? RTrim(w.league.CityNames[team]) : std::string();
}

}  // namespace

long ScoredGameCount(const World& w) {
  const double length = static_cast<double>(FileLengthOrZero(InLeagueFolder(w, kGameScoresFile)));
  // Each game takes 80 bytes, and adding 0.5 rounds to the nearest game: 800 bytes give 10, 830
  // still give 10 and 840 give 11. The length counts as zero when FileLengthOrZero finds none,
  // which gives no games.
  return static_cast<long>(Int(length / 80 + 0.5));
}

ExportGamesForm::ExportGamesForm(World& w) : w_(w) {
  Dir1.Change = [this] { Dir1_Change(); };
}

void ExportGamesForm::Form_Load() {
  Dir1.SetPath(w_.program.LeagueFolder);
  OfferDrives(w_, Dir1, DriveChoice::Move);
  const ScreenSize screen = w_.services.Screen->Primary();
  // The screen's width is turned from pixels into twips, the unit of the design size.
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.9);
  Width = scale.Width;
  Height = scale.Height;
}

void ExportGamesForm::Form_Activate() {
  ExportGameMarks.clear();
  ExportListPosition = 0;
  ExportGameCount = std::min(ScoredGameCount(w_), kMostListedGames);
  ExportGameScores.assign(static_cast<std::size_t>(ExportGameCount), GameScoreRecord{});
  {
    // The inner block closes the scores file before the folder is changed below. A game fills two
    // records and only the first is read: game 1 is record 1, game 3 is record 5.
    const RecordFile scores(InLeagueFolder(w_, kGameScoresFile), kGameScoreRecordLength, RecordFile::Mode::Read);
    for (long i = 1; i <= ExportGameCount; ++i) scores.Read(2 * i - 1, ExportGameScores[static_cast<std::size_t>(i - 1)]);
  }
  // Marks are made anew at each activation, so earlier choices do not carry over.
  ExportGameMarks.assign(static_cast<std::size_t>(ExportGameCount), 0);
  ReturnToProgramFolder(w_);
  Dir1.SetPath(w_.program.ProgramFolder);
  Dir1.SetPath(w_.program.LeagueFolder);
  DISPLAYGAMELIST();
  SetupRecord& setup = w_.program.BBsetup;
  const std::string screenName = Trim(setup.ScreenName.Get());
  ExportName.Caption = w_.league.LeagueFolderName + " " + screenName;
  // The flag is set and saved before the question is asked, so the hint comes once whatever the
  // answer. The name is compared in capitals, so "MyName" and "myname" both count as unchanged.
  if (setup.ScreenNameHintShown != kHintShown && UpperAscii(screenName) == "MYNAME") {
    setup.ScreenNameHintShown = kHintShown;
    SaveSetup(w_);
    if (w_.services.Prompt->Ask("To change your screen name (MyName) go to the setup sceen.",
                                "Change Your Screen Name?", MsgButtons::YesNo, MsgIcon::Question) == MsgYes &&
        ShowScreenNameSetup)
      ShowScreenNameSetup();
  }
}

void ExportGamesForm::DISPLAYGAMELIST() {
  List1.Items.clear();
  for (long i = 1; i <= ExportGameCount; ++i) {
    const GameScoreRecord& s = ExportGameScores[static_cast<std::size_t>(i - 1)];
    const bool marked = ExportGameMarks[static_cast<std::size_t>(i - 1)] == 1;
    List1.Items.push_back(std::string(marked ? "* " : "  ") + "Week " + TrimStr(s.ScoreWeek) + " " +
                          CityOf(w_, s.ScoreTeam) + " " + TrimStr(s.ScoreTeamPoints) + "  " +
                          CityOf(w_, s.ScoreOpponent) + " " + TrimStr(s.ScoreOpponentPoints));
  }
  // The highlight is the line last double-clicked; until one is, no line shows as chosen (the
  // marks alone say what is chosen for export).
  List1.ListIndex = ExportListPosition >= 1 && ExportListPosition <= static_cast<int>(List1.Items.size())
                        ? ExportListPosition - 1
                        : -1;
}

void ExportGamesForm::List1_DblClick(int index) {
  if (index < 0 || index >= static_cast<int>(ExportGameMarks.size())) return;
  // The position counts from 1 so that 0 can mean no line clicked yet; the first line, index 0,
  // becomes 1.
  ExportListPosition = index + 1;
  int& mark = ExportGameMarks[static_cast<std::size_t>(index)];
  mark = mark == 1 ? 0 : 1;
  DISPLAYGAMELIST();
}

void ExportGamesForm::Command1_Click() {
  std::fill(ExportGameMarks.begin(), ExportGameMarks.end(), 1);
  DISPLAYGAMELIST();
}

void ExportGamesForm::Command2_Click() {
  std::fill(ExportGameMarks.begin(), ExportGameMarks.end(), 0);
  DISPLAYGAMELIST();
}

void ExportGamesForm::Command4_Click() {
  PleaseWaitLabel.Visible = false;
  // Only the scores are dropped; the count and the marks stay until Form_Activate sets all three
  // again.
  ExportGameScores.clear();
  Visible = false;
}

void ExportGamesForm::DownloadsFolderCommand_Click() {
  JumpToGameFolder(w_, Dir1);
  JumpToDownloadsFolder(w_, Dir1);
}

void ExportGamesForm::Dir1_Change() { Label6.Caption = Dir1.Path(); }

void ExportGamesForm::Command3_Click() {
  Prompter& prompt = *w_.services.Prompt;
  // With no mark set, the export ends here, before the pointer, the label or the work path is
  // touched.
  if (std::find(ExportGameMarks.begin(), ExportGameMarks.end(), 1) == ExportGameMarks.end()) {
    prompt.Tell("There are no boxes marked for export!", "No boxes selected!");
    return;
  }
  BusyPointer = true;
  const std::string folder = WithTrailingSep(Dir1.Path());
  w_.report.WorkFilePath = folder;
  PleaseWaitLabel.Visible = true;
  // The loop below runs without returning to the window, so the wait label has to be painted now.
  // An empty callback is skipped, as calling it would throw.
  if (ShowProgress) ShowProgress();
  // The date is taken once, so all files of one export carry the same text.
  const std::string date = GameDateText(w_);
  for (long i = 1; i <= ExportGameCount; ++i) {
    if (ExportGameMarks[static_cast<std::size_t>(i - 1)] != 1) continue;
    try {
      WriteGameFile(w_, i, folder, ExportName.Caption, date);
    } catch (const IoError&) {
      // The files written so far stay; the rest are not exported and the window stays open.
      PleaseWaitLabel.Visible = false;
      BusyPointer = false;
      ReturnToProgramFolder(w_);
      const std::string failed = "Files corrupted, unable to export!";
      prompt.Tell(failed, failed, MsgIcon::Critical);
      return;
    }
    ReturnToProgramFolder(w_);
  }
  BusyPointer = false;
  prompt.Tell("Export files are located in " + Dir1.Path(), "Export Complete!");
  // The Cancel handler also serves as the normal close: it hides the wait label, drops the scores
  // and hides the window.
  Command4_Click();
}

}  // namespace tf
