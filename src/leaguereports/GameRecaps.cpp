/*
 * Builds the list of played games for one team or for all, and turns the selected ones into a
 * single recap text. Activation loads the rules and the schedule, restores the saved options and
 * fills the game list; choosing another team fills it again. Games, the lines of BoxList and
 * Selected run in parallel by index, so they must be rebuilt together. The options live in the
 * league rules, while RecapFileText reads the check boxes themselves. Creating a recap checks the
 * input, asks before overwriting, writes the file and opens it, with the report viewer as the
 * fallback.
 */
#include "leaguereports/GameRecaps.h"

#include <algorithm>

#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Schedule.h"
#include "game/engine/completion/GameEndSteps.h"
#include "leaguereports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "reports/ReportHtml.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "reports/ControlPlacement.h"

namespace tf {

namespace {

// Value of RecapMarker that says the recap defaults have already been put into the league's rules;
// with another value the next activation sets them.
constexpr unsigned char kRecapDefaultsSet = 99;
const std::string kRecapRule(100, '_');
// A line number counted from 1, so the last line looked at is box[98].
constexpr long kLastScoringLine = 99;

}  // namespace

GameRecapsForm::GameRecapsForm(World& w) : w_(w) {
  PlaceControl(TeamListLabel, "Display Boxes For:", 240, 180, 2400, 300);
  PlaceControl(TeamList, "", 240, 480, 3000, 360);
  PlaceControl(BoxListLabel, "Select Games To Include", 240, 960, 4200, 300);
  PlaceControl(BoxList, "", 240, 1260, 5400, 4560);
  BoxList.FontSize = 8;
  PlaceControl(SelectAllCommand, "Select All", 240, 5940, 1500, 420);
  PlaceControl(ClearCommand, "Clear", 1860, 5940, 1500, 420);
  PlaceControl(IncludeLabel, "Include:", 6000, 1260, 1800, 300);
  PlaceControl(GameScoringPlaysCheck, "Scoring Plays", 6000, 1620, 3000, 300);
  PlaceControl(BoxScoreCheck, "Stat Leaders", 6000, 1980, 3000, 300);
  PlaceControl(FileTypeLabel, "File Type", 6000, 2520, 1800, 300);
  PlaceControl(RecapFileTypeList, "", 6000, 2820, 2400, 360);
  PlaceControl(FileNameLabel, "File Name", 6000, 3360, 1800, 300);
  PlaceControl(RecapText, "", 6000, 3660, 2400, 360);
  PlaceControl(FileExtLabel, ".txt", 8460, 3690, 720, 300);
  PlaceControl(NoteLabel, kRecapNote, 6000, 4200, 3120, 1500);
  PlaceControl(CreateRecapReportCommand, "Create Recap Report", 6000, 5940, 2040, 420);
  PlaceControl(ExitCommand, "Exit", 8160, 5940, 960, 420);
  RecapFileTypeList.Items = {"Text File", "Html file!"};
  for (Control* c : std::initializer_list<Control*>{&TeamListLabel, &BoxListLabel, &IncludeLabel, &GameScoringPlaysCheck,
                                                    &BoxScoreCheck, &FileTypeLabel, &FileNameLabel, &FileExtLabel, &NoteLabel})
    c->ForeColor = kWhite;
}

void GameRecapsForm::Form_Load() { Loaded = true; }

void GameRecapsForm::Form_Activate() {
  Visible = true;
  // Set by CreateRecapReportCommand_Click. The next activation then leaves the list alone, since a
  // rebuild would clear the user's selection and typed file name. The flag works once.
  if (SkipActivateGameRecaps == 1) {
    SkipActivateGameRecaps = 0;
    return;
  }
  LoadRules(w_);
  LoadSchedule(w_);
  LeagueRulesRecord& rules = w_.league.LeagueRules;
  // A stored type other than 0 or 1 would match no line of the file type list, so it becomes 0,
  // text.
  if (rules.RecapFileType != 0 && rules.RecapFileType != 1) rules.RecapFileType = 0;
  RecapFileTypeList.ListIndex = rules.RecapFileType;
  RecapFileTypeList_Click();
  RecapText.Caption = "Recap-" + LastComponent(w_.program.LeagueFolder) + " " + GameDateText(w_);

  ListedTeams.clear();
  for (int slot = 1; slot <= kMaxTeams; ++slot)
    if (OccupiedSlot(w_, slot)) ListedTeams.push_back(slot);
  // Exchange sort by city name. The order matters beyond display: line n of TeamList, with n from
  // 1, is ListedTeams[n - 1], and BuildBoxList relies on that to get back to the slot.
  for (std::size_t j = 0; j < ListedTeams.size(); ++j)
    for (std::size_t i = j; i < ListedTeams.size(); ++i)
      if (w_.league.CityNames[ListedTeams[i]] < w_.league.CityNames[ListedTeams[j]]) std::swap(ListedTeams[i], ListedTeams[j]);
  TeamList.Items = {"All Teams"};
  for (const int slot : ListedTeams) TeamList.Items.push_back(w_.league.CityNames[slot]);

  // First use in this league: all teams and scoring plays on. RecapStatLeaders is not touched and
  // keeps the value the rules hold.
  if (rules.RecapMarker != kRecapDefaultsSet) {
    rules.RecapMarker = kRecapDefaultsSet;
    rules.RecapTeamIndex = 0;
    rules.RecapScoringPlays = 1;
  }
  // The saved line may lie past the end when the league now has fewer teams. With 10 teams the
  // list has 11 lines, so 10 is the highest index kept and 11 falls back to "All Teams".
  if (rules.RecapTeamIndex >= TeamList.Items.size()) rules.RecapTeamIndex = 0;
  TeamList.ListIndex = rules.RecapTeamIndex;
  BuildBoxList();
  GameScoringPlaysCheck.Checked = rules.RecapScoringPlays == 1;
  BoxScoreCheck.Checked = rules.RecapStatLeaders == 1;
  SaveRules(w_);
  ReturnToProgramFolder(w_);
}

void GameRecapsForm::TeamList_Click() { BuildBoxList(); }

// Rebuilds the games and drops the old selection, which would otherwise point at different games.
// It also overwrites the World's TeamIncludeFlags, the same flags DivisionChoiceForm sets on Ok.
void GameRecapsForm::BuildBoxList() {
  BoxList.Items.clear();
  BoxList.ListIndex = -1;
  Games.clear();
  Selected.clear();
  Arr<int, 1, kMaxTeams>& include = w_.windows.TeamIncludeFlags;
  const int index = TeamList.ListIndex;
  for (int slot = 1; slot <= kMaxTeams; ++slot) include[slot] = index == 0 ? 1 : 0;
  if (index >= 1 && index <= static_cast<int>(ListedTeams.size())) include[ListedTeams[static_cast<std::size_t>(index - 1)]] = 1;
  // The range test comes first because the team numbers come from score records and are used as an
  // index into the flags.
  const auto included = [&include](int slot) { return slot >= 1 && slot <= kMaxTeams && include[slot] == 1; };
  // One flagged side is enough: a team's games are listed whether it stands as ScoreTeam or as
  // ScoreOpponent.
  Games = PlayedGameList(w_, [&](const GameScoreRecord& r) { return included(r.ScoreTeam) || included(r.ScoreOpponent); });
  ReturnToProgramFolder(w_);
  for (const PlayedGame& g : Games) BoxList.Items.push_back(g.Text);
  Selected.assign(Games.size(), false);
}

void GameRecapsForm::SelectAllCommand_Click() {
  if (Games.empty()) return w_.services.Prompt->Beep();
  Selected.assign(Games.size(), true);
}

void GameRecapsForm::ClearCommand_Click() {
  if (Games.empty()) return w_.services.Prompt->Beep();
  Selected.assign(Games.size(), false);
}

void GameRecapsForm::GameScoringPlaysCheck_Click() {
  w_.league.LeagueRules.RecapScoringPlays = GameScoringPlaysCheck.Checked ? 1 : 0;
  SaveRules(w_);
  ReturnToProgramFolder(w_);
}

void GameRecapsForm::BoxScoreCheck_Click() { w_.league.LeagueRules.RecapStatLeaders = BoxScoreCheck.Checked ? 1 : 0; }

void GameRecapsForm::RecapFileTypeList_Click() {
  const int type = RecapFileTypeList.ListIndex == 1 ? 1 : 0;
  FileExtLabel.Caption = type == 1 ? ".htm" : ".txt";
  w_.league.LeagueRules.RecapFileType = static_cast<std::uint8_t>(type);
  SaveRules(w_);
  ReturnToProgramFolder(w_);
}

void GameRecapsForm::ExitCommand_Click() {
  SaveRules(w_);
  ReturnToProgramFolder(w_);
  Visible = false;
}

std::string GameRecapsForm::RecapFileText(bool html) {
  std::string text;
  // Text goes through line, which escapes it for HTML; markup goes through tag, which does not.
  // Box text sent through tag would reach the page unescaped.
  const auto line = [&text, html](const std::string& l) { text += (html ? HtmlEscape(l) : l) + "\r\n"; };
  const auto tag = [&text](const char* t) { text += std::string(t) + "\r\n"; };
  if (html)
    for (const char* t : {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>", "</HEAD>", "<BODY>", "<PRE>"}) tag(t);
  bool first = true;
  const bool scoring = GameScoringPlaysCheck.Checked;
  // Runs from the last listed game to the first: with three games k takes 2, 1, 0. The test comes
  // before the decrement because k is unsigned and could never fall below zero.
  for (std::size_t k = Games.size(); k-- > 0;) {
    if (!Selected[k]) continue;
    const PlayedGame& game = Games[k];
    BoxFileWeek(w_, game.BoxFile);
    const std::vector<std::string> box = BoxFileTextLines(w_, game.BoxFile);
    w_.report.ReportLines = box;
    // Only the first recap gets a rule above it, since each recap ends with one. Two games
    // therefore give three rules, and no selected game gives none.
    if (first) line(kRecapRule);
    first = false;
    for (std::size_t n = 0; n < 5; ++n) line(box[n]);
    line("");
    if (scoring) {
      // Here n counts from 1, so the scan starts at box[6]. It ends at the first line beginning
      // with "Drive" and drops lines of two characters or fewer once trimmed. Without a "Drive"
      // line it reads up to box[98], so box must hold 99 entries.
      for (long n = 7; n <= kLastScoringLine; ++n) {
        const std::string trimmed = Trim(box[static_cast<std::size_t>(n - 1)]);
        if (trimmed.starts_with("Drive")) break;
        if (trimmed.size() > 2) line(box[static_cast<std::size_t>(n - 1)]);
      }
    }
    if (BoxScoreCheck.Checked) {
      // Finds the schedule game through its box number: 12 gives "BOX12.BOX", compared without
      // regard to case. A result of 0 means no such game, and the leader summaries are then left
      // out.
      const long sked = LastScheduleGame(w_, [&](const ScheduleGameRecord& g) {
        return UCase("BOX" + std::to_string(g.BoxScoreNumber.Get()) + ".BOX") == UCase(game.BoxFile);
      });
      if (sked != 0) {
        if (scoring) line("");
        const char* const headings[] = {" Passing ", " Rushing ", " Receiving ", " Defense ", " Injuries ", " Misc "};
        // Number of the first of two successive summary lines under each heading: Passing takes 5
        // and 6, Rushing 1 and 2, Misc 11 and 12. The order must match headings.
        const int firstLines[] = {5, 1, 3, 7, 9, 11};
        for (int part = 0; part < 6; ++part) {
          line(headings[part]);
          line(GameSummaryLine(w_, sked, firstLines[part]));
          line(GameSummaryLine(w_, sked, firstLines[part] + 1));
          if (part < 5) line("");
        }
      }
    }
    line(kRecapRule);
  }
  if (html) {
    tag("</BODY>");
    tag("</HTML>");
  }
  return text;
}

void GameRecapsForm::CreateRecapReportCommand_Click() {
  // Trimmed names of one or two characters are refused as well as empty ones.
  if (Trim(RecapText.Caption).size() <= 2) {
    const char* text = "Please specify a recap file name!";
    w_.services.Prompt->Tell(text, text);
    return;
  }
  if (std::find(Selected.begin(), Selected.end(), true) == Selected.end()) {
    w_.services.Prompt->Tell("You must select at least one game!", "Invalid Selection!");
    return;
  }
  // Set before any message or desktop program can take the focus, so that coming back to this
  // window does not rebuild the list.
  SkipActivateGameRecaps = 1;
  const HourglassHeld hourglass(Busy);
  const auto failed = [this] {
    Busy = false;
    w_.services.Prompt->Tell("Invalid file name! Path not required. Text file name only!", "Invalid File Name!");
  };
  const std::string name = Trim(RecapText.Caption) + FileExtLabel.Caption;
  // Tested with its extension and before it is joined to the folder, so a refused name never
  // becomes a path.
  if (!IsBareName(name)) return failed();
  try {
    const std::string path = ResolveNoCase(JoinPath(w_.program.LeagueFolder, TextToUtf8(name)));
    // A missing file and an empty one both give 0 and are written without a question.
    if (FileLengthOrZero(path) > 0) {
      // Asked under the normal pointer; Yes goes on under the hourglass.
      const char* question = "Overwrite existing file?";
      Busy = false;
      if (w_.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
      Busy = true;
    }
    ReplaceFile(path, RecapFileText(FileExtLabel.Caption == ".htm"));
    ReturnToProgramFolder(w_);
    const bool opened = w_.services.Reports->OpenOnDesktop(w_, path);
    Busy = false;
    if (!opened) {
      // No program on the desktop for it: the recap's text in the program's report viewer.
      ReplaceFile(ReportFilePath(w_), RecapFileText(false));
      w_.report.ReportKind = "";
      w_.services.Reports->ShowInViewer(w_);
    }
  } catch (const std::exception&) {
    // Any exception while building, writing or opening ends here and shows the file name message,
    // whatever the cause.
    ReturnToProgramFolder(w_);
    failed();
  }
}

}  // namespace tf
