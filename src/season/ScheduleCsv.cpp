/*
 * Exports the schedule as a three-column grid and reads a comma-separated file back in as a new
 * schedule. An import has two stages: the text is split into items and checked while the league
 * stays unchanged, then an accepted list of games replaces the schedule in memory and on disk. The
 * form supplies the file: a drive choice moves the folder list, the folder list refills the file
 * list, and Import takes the selected name through both stages.
 */
#include "season/ScheduleCsv.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/Folders.h"
#include "data/Schedule.h"
#include "leaguetools/DriveList.h"
#include "season/ScheduleModel.h"
#include "support/FolderFiles.h"
#include "support/TextLines.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

constexpr int kItemsPerGame = 3;

// The line number travels with the item because games are cut from one flat list, three items at a
// time, and a refusal still has to name the line an item came from.
struct CsvItem {
  std::string Text;
  long Line = 0;
};

// The items of the text, each with its line number (from 1). A line's items are read as the
// sequential reader reads them; an empty line holds none.
std::vector<CsvItem> ReadItems(const std::string& text) {
  std::vector<CsvItem> items;
  long lineNumber = 0;
  for (const std::string& lineText : TextLines(text)) {
    ++lineNumber;
    SeqReader line(lineText);
    while (!line.AtEnd()) items.push_back({line.ReadItem(), lineNumber});
  }
  return items;
}

// The first line holding a number of items that is not a whole number of games.
long FirstRaggedLine(const std::vector<CsvItem>& items, long& itemsOnLine) {
  std::size_t i = 0;
  while (i < items.size()) {
    const long line = items[i].Line;
    long count = 0;
    for (; i < items.size() && items[i].Line == line; ++i) ++count;
    if (count % kItemsPerGame != 0) {
      itemsOnLine = count;
      return line;
    }
  }
  return 0;
}

ScheduleImportCheck Refuse(std::string message, std::string title) {
  ScheduleImportCheck check;
  check.Message = std::move(message);
  check.Title = std::move(title);
  return check;
}

// The files of a folder the file list's pattern "*.csv*;*.txt*" shows, in name order.
std::vector<std::string> ScheduleFilesOf(const std::string& folder) {
  std::vector<std::string> files;
  for (const std::string& name : ListRegularFiles(folder)) {
    const std::string upper = UCase(name);
    if (upper.find(".CSV") != std::string::npos || upper.find(".TXT") != std::string::npos) files.push_back(name);
  }
  return files;
}

// A control at its design place (twips) with its caption.
void PlaceControl(Control& c, const char* caption, double left, double top, double width, double height) {
  c.Caption = caption;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = 9;
}

std::string LineNote(long line) { return fmt::format("\r\nLine {} of the file.", line); }

// A week item: a number that rounds to a week 1..50; 0 when it is not one.
int WeekOf(const std::string& item) {
  const std::optional<double> value = ParseNumber(item);
  if (!value) return 0;
  // Rounding comes before the range test, so "50.3" is taken as week 50 while "51" gives 0.
  const int week = CInt(*value);
  return week >= kFirstScheduleWeek && week <= kLastScheduleWeek ? week : 0;
}

}  // namespace

// Starts with no rows and adds one for each game kept, so row and game numbers differ once a game
// is skipped. Rows are not sorted by week.
CsvExportGrid ScheduleExportGrid(const World& w) {
  CsvExportGrid out{Table(0, 3, 0), std::vector<long>(3, kScheduleCsvColumnTwips)};
  const League& l = w.league;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    const ScheduleGameRecord& game = l.Schedule[g];
    if (!IsScheduledGame(game)) continue;
    const long row = out.Grid.AddRow();
    out.Grid.SetCell(row, 0, std::to_string(game.Week.Get()));
    out.Grid.SetCell(row, 1, Trim(ScheduleCityName(w, game.VisitorTeam)));
    out.Grid.SetCell(row, 2, Trim(ScheduleCityName(w, game.HomeTeam)));
  }
  return out;
}

int FindTeamByCityName(const World& w, const std::string& name) {
  const std::string wanted = UCase(Trim(name));
  if (wanted.empty()) return 0;  // a blank name is no team, not a free slot
  int found = 0;
  // The loop does not stop at a match: a later one overwrites an earlier one, which makes the
  // highest slot win when two teams share a city name.
  for (int team = 1; team <= kMaxTeams; ++team)
    if (UCase(Trim(w.league.CityNames[team])) == wanted) found = team;
  return found;
}

ScheduleImportCheck CheckScheduleImport(const World& w, const std::string& text) {
  const std::vector<CsvItem> items = ReadItems(text);
  // Only the total counts: a game with two items on one line and the third on the next passes. The
  // test also keeps items[i + 1] and items[i + 2] in range in the loop below. A text without items
  // passes with no games.
  if (items.size() % kItemsPerGame != 0) {
    long count = 0;
    const long line = FirstRaggedLine(items, count);
    return Refuse(fmt::format("{}\r\nLine {} holds {} items; each game takes three: {}.", kNotProperFormat, line,
                              count, kScheduleFileFormat),
                  kNotProperFormat);
  }
  const std::size_t games = items.size() / kItemsPerGame;
  // ReplaceScheduleWithImport appends without a room test of its own, so the limit has to be
  // enforced here.
  if (games > static_cast<std::size_t>(League::MaxScheduleGames)) {
    return Refuse(fmt::format("This file holds {} games; a schedule holds at most {}.", games, League::MaxScheduleGames),
                  kImportScheduleCaption);
  }
  ScheduleImportCheck check;
  for (std::size_t i = 0; i < items.size(); i += kItemsPerGame) {
    const CsvItem& week = items[i];
    const CsvItem& visitor = items[i + 1];
    const CsvItem& home = items[i + 2];
    ImportedGame game;
    game.Week = WeekOf(week.Text);
    if (game.Week == 0) {
      return Refuse(fmt::format("Invalid Week: {}\r\nLine {}: weeks run from {} to {}.", week.Text, week.Line,
                                kFirstScheduleWeek, kLastScheduleWeek),
                    kImportScheduleCaption);
    }
    game.VisitorTeam = FindTeamByCityName(w, visitor.Text);
    if (game.VisitorTeam == 0) return Refuse("Invalid Team: " + visitor.Text + LineNote(visitor.Line), kImportScheduleCaption);
    game.HomeTeam = FindTeamByCityName(w, home.Text);
    if (game.HomeTeam == 0) return Refuse("Invalid Team: " + home.Text + LineNote(home.Line), kImportScheduleCaption);
    if (game.HomeTeam == game.VisitorTeam) {
      return Refuse("Home and Visiting teams must be different!" + LineNote(home.Line), kImportScheduleCaption);
    }
    check.Games.push_back(game);
  }
  check.Ok = true;
  return check;
}

// Expects games that passed CheckScheduleImport. The reload replaces memory with what the files
// now hold, so the count compared at the end is the saved one: 120 games given and 120 read back
// return true.
bool ReplaceScheduleWithImport(World& w, const std::vector<ImportedGame>& games) {
  ClearScheduleTables(w.league);
  // The home team is passed before the visitor here, the reverse of the order in the file.
  for (const ImportedGame& game : games) AppendScheduledGame(w, game.Week, game.HomeTeam, game.VisitorTeam);
  SaveSchedule(w);
  LoadSchedule(w);
  return w.league.SkedGameCount == static_cast<long>(games.size());
}

// The handler keeps a pointer to this form, so the form must stay at one address; a copy's folder
// list would still call the original.
ImportScheduleForm::ImportScheduleForm(World& w) : w_(w) {
  Dir1.Change = [this] { Dir1_Change(); };
}

void ImportScheduleForm::Form_Load() {
  World& w = w_;
  PlaceControl(Label2, "Required File Format:", 240, 240, 3360, 285);
  PlaceControl(Label1, kScheduleFileFormat, 240, 555, 3360, 285);
  PlaceControl(Label4, "File Format Notes:", 3840, 240, 3480, 285);
  PlaceControl(Label3, "Note: Team name must be the full city name used in your game folder.", 3840, 555, 3480, 570);
  for (Control* label : {&Label1, &Label2, &Label3, &Label4}) label->ForeColor = kWhite;
  Label2.FontBold = Label4.FontBold = true;
  PlaceControl(Drive1, "", 240, 1260, 3360, 315);
  PlaceControl(Dir1Box, "", 240, 1680, 3360, 2880);
  PlaceControl(File1, "", 3840, 1260, 3480, 3300);
  PlaceControl(ImportCommand, "Import", 240, 4800, 2160, 450);
  PlaceControl(SaveCommand, "Save", 2700, 4800, 2160, 450);
  PlaceControl(CancelCommand, "Cancel", 5160, 4800, 2160, 450);
  // The design places above must be set first, since ScaleControls works on them. The screen width
  // is turned into twips to match the design size: 1920 pixels at 15 twips each make 28800.
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.7);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Label1, &Label2, &Label3, &Label4, &Drive1, &Dir1Box, &File1, &ImportCommand, &SaveCommand,
                        &CancelCommand});
}

void ImportScheduleForm::Form_Activate() {
  World& w = w_;
  Visible = true;
  ShowDrivesAt(w, w.program.LeagueFolder);
  Dir1_Change();
}

void ImportScheduleForm::Drive1_Change(int index) {
  if (index < 0 || index >= static_cast<int>(DriveFolders.size())) return;
  // The second test accepts a folder list that already stands at the drive's folder when SetPath
  // returns false. Both sides get a trailing separator, so the same folder written with or without
  // one compares equal.
  if (Dir1.SetPath(DriveFolders[static_cast<std::size_t>(index)]) || WithTrailingSep(Dir1.Path()) == WithTrailingSep(DriveFolders[static_cast<std::size_t>(index)])) {
    Drive1.ListIndex = index;
    return;
  }
  w_.services.Prompt->Beep();
  const std::string home = WithoutTrailingSep(DriveOf(w_, w_.program.ProgramFolder));
  const auto it = std::find(DriveFolders.begin(), DriveFolders.end(), home);
  Drive1.ListIndex = it == DriveFolders.end() ? -1 : static_cast<int>(it - DriveFolders.begin());
}

void ImportScheduleForm::Dir1_Change() {
  FolderPath = Dir1.Path().empty() ? std::string() : WithTrailingSep(Dir1.Path());
  File1.Items = FolderPath.empty() ? std::vector<std::string>{} : ScheduleFilesOf(FolderPath);
  File1.ListIndex = -1;
  // Without this, Import could join a file name from the former folder to the new FolderPath.
  FileName.clear();
  Dir1Box.ToolTip = Dir1.Path();
}

void ImportScheduleForm::File1_Click(int index) {
  if (index < 0 || index >= static_cast<int>(File1.Items.size())) return;
  File1.ListIndex = index;
  FileName = File1.Items[static_cast<std::size_t>(index)];
}

void ImportScheduleForm::IMPORTCommand_Click() {
  Prompter& prompt = *w_.services.Prompt;
  if (FileName.empty()) {
    prompt.Tell("Please select a file to import!", kImportScheduleCaption, MsgIcon::Exclamation);
    return;
  }
  const std::string question = "Import " + FileName + " from " + WithoutTrailingSep(FolderPath) + "?";
  if (prompt.Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;

  const std::string path = JoinPath(FolderPath, FileName);
  w_.report.WorkFilePath = path;
  if (!FileExists(path)) {
    prompt.Tell("Can't find " + path + "!", kImportScheduleCaption, MsgIcon::Exclamation);
    return;
  }
  const auto bytes = ReadWholeFile(path);
  const ScheduleImportCheck check = CheckScheduleImport(w_, std::string(bytes.begin(), bytes.end()));
  if (!check.Ok) {
    prompt.Tell(check.Message, check.Title, MsgIcon::Exclamation);
    return;
  }
  // The schedule is untouched up to here. On false the window stays open and no count of games is
  // told.
  if (!ReplaceScheduleWithImport(w_, check.Games)) return;
  prompt.Tell("Imported" + Str(static_cast<long>(check.Games.size())) + " games!", kImportScheduleCaption);
  Visible = false;
}

}  // namespace tf
