// The game-over dialog. Its views write the report work file with the box-score printers and
// hand it to the report display; its mail goes through the desktop's mail program, after the
// person has seen who it goes to (the addresses come from the league's address book, a file
// that may have come from anyone).

#include "game/gamescreen/films/GameOverDialog.h"

#include <algorithm>

#include "data/DraftLog.h"
#include "data/Folders.h"
#include "game/engine/completion/GameCompletion.h"
#include "game/gamescreen/InGameDialogs.h"
#include "game/gamescreen/window/InGameReports.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/TextLines.h"

namespace tf {
namespace {

constexpr const char* kTempBoxFile = "TempBoxFile";
constexpr const char* kMailFailed = "Unable to send boxscore!";
// With 9 plays SaveGameFilmText only tells that nothing is available; with 10 it goes on to write.
constexpr int kFilmTextMinimumPlays = 10;

// The empty first entry lets option numbers 1 to 3 index the table directly. PrintChosenLayout
// compares against these exact spellings, so a change here has to be made there as well; a
// spelling it does not know prints side by side.
const char* const kBoxTypes[] = {"", "TRADITIONA", "EXPANDED2", "SIDEBYSIDE"};

std::string WorkFile(const World& w) { return InLeagueFolder(w, kReportWorkFileName); }

// The visitor's city and score, one blank, the home city and score: "Metro 17 Harbor 20".
std::string ScoreLine(const World& w) {
  // Str puts a blank before a score that is not negative, which is why none is added between city
  // and score. The result serves as mail subject and also as the base of the .xbx and .zip file
  // names.
  return RTrim(w.sides[1].SideTeamHeader.City.Get()) + Str(w.game.Score[1]) + " " +
         RTrim(w.sides[2].SideTeamHeader.City.Get()) + Str(w.game.Score[2]);
}

// A reference into the world's copy of the book: both mail commands call LoadAddressBook before
// they use it.
const AddressBookRecord& Book(const World& w) { return w.league.AddressBook[1]; }

bool MemberInUse(const AddressBookRecord& b, int m) { return b.MemberInUse[m] == 1; }
bool MemberHasEmail(const AddressBookRecord& b, int m) { return Trim(b.MemberEmails[m].Get()).size() > 6; }
bool MemberHasName(const AddressBookRecord& b, int m) { return Trim(b.MemberNames[m].Get()).size() > 2; }

}  // namespace

void GameOverForm::Form_Load() {
  Label1.FontBold = Label2.FontBold = true;
  BoxTypeFrame.Caption = "Boxscore Type";
  BoxTypeOption[1].Caption = "&Traditional";
  BoxTypeOption[2].Caption = "&Expanded";
  BoxTypeOption[3].Caption = "&Side-By-Side";
  EmailFrame.Caption = "Email Options";
  SendBoxScoreCommand.Caption = "Send Box To League Members";
  StatisticianCommand.Caption = "Send Game Data To League Statistician";
  Command2.Caption = "&Boxscore";
  Command3.Caption = "&Play-By-Play";
  Command4.Caption = "&View Both";
  Command1.Caption = "E&xit";
}

void GameOverForm::Form_Activate() {
  Visible = true;
  PutFinishedGameToRest(w_);
  // Mail is offered only when no internet client is connected and the game is not of kind "E". The
  // two flags below then keep each mail from being offered again once its command has run.
  const bool mail = w_.net.InternetClientConnected != "Y" && w_.game.GameKind != "E";
  EmailFrame.Enabled = mail;
  SendBoxScoreCommand.Enabled = mail && w_.completion.BoxScoreMailed != 1;
  StatisticianCommand.Enabled = mail && w_.completion.GameDataMailed != 1;
  Label1.Caption = Trim(w_.sides[1].SideTeamHeader.City.Get());
  Label2.Caption = Trim(w_.sides[2].SideTeamHeader.City.Get());
  Label3.Caption = LTrim(Str(w_.game.Score[1]));
  Label4.Caption = LTrim(Str(w_.game.Score[2]));
  // The rule maps a stored choice to its option; the choice is empty here, so Side-By-Side.
  const std::string stored;
  // This runs on each activation, so a layout picked earlier is replaced by Side-By-Side when the
  // dialog comes back.
  BoxTypeOption_Click(stored == "EXPANDED2" ? 2 : stored == "TRADITIONA" ? 1 : 3);
}

void GameOverForm::BoxTypeOption_Click(int index) {
  // An index outside 1 to 3 changes nothing, so the selected option and the stored choice stay in
  // step and the table is not read past its ends.
  if (index < 1 || index > 3) return;
  BoxTypeSelected = index;
  w_.completion.BoxTypeChoice = kBoxTypes[index];
}

// Adds to whatever BoxReport already holds, so callers start with a fresh ReportWriter and save it
// afterwards.
void GameOverForm::PrintChosenLayout() {
  PrintBoxScoreSummary(w_);
  const std::string& choice = w_.completion.BoxTypeChoice;
  if (choice == "EXPANDED2") {
    for (int side = 1; side <= 2; ++side) {
      // PrintExpandedPlayerStats takes no side as an argument; the side to print is passed through
      // the world's scratch area and has to be set before each call.
      w_.scratch.LoopSide = side;
      PrintExpandedPlayerStats(w_);
    }
  } else if (choice == "TRADITIONA") {
    PrintGameLeaders(w_);
  } else {
    PrintSideBySidePlayerStats(w_);
  }
}

void GameOverForm::ShowReport(const char* kind) {
  w_.report.ReportKind = kind;
  w_.report.WorkFilePath = WorkFile(w_);
  // The game counts as not in progress while the report is displayed, except for kind "E", where
  // the flag is left as it stands. After the display it is "Y" for every kind.
  if (w_.game.GameKind != "E") w_.game.GameInProgress = "N";
  w_.services.Reports->StatReportXXX(w_);
  w_.game.GameInProgress = "Y";
}

// Works in two passes: the chosen layout is printed and saved, then the box score is stored as
// TempBoxFile, read back as report lines, and those lines replace the work file. What the display
// shows is therefore the stored box, not the first print.
void GameOverForm::Command2_Click() {
  w_.scratch.StatLineMode = 3;
  ReportWriter& out = w_.completion.BoxReport;
  out = ReportWriter{};
  PrintChosenLayout();
  out.SaveTo(WorkFile(w_));
  // SaveBoxScore writes to the file BoxFileName names, so the name must be set first. It stays
  // TempBoxFile afterwards.
  w_.completion.BoxFileName = kTempBoxFile;
  SaveBoxScore(w_);
  w_.report.ReportFilmOpen = 0;
  const std::vector<std::string> lines = BoxReportLines(StoredBoxLines(InLeagueFolder(w_, kTempBoxFile)));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  ReplaceFile(WorkFile(w_), std::string_view(text));
  w_.report.ReportScrolling = 0;
  w_.report.ReportFilmOpen = 0;
  ShowReport("BOXSCORE");
  // Both are cleared again after the display returns, so that nothing set while the report was
  // open carries over into a later one.
  w_.report.ReportScrolling = 0;
  w_.report.ReportFilmOpen = 0;
}

void GameOverForm::Command3_Click() {
  ReportWriter& out = w_.completion.BoxReport;
  out = ReportWriter{};
  PrintPlayList(w_);
  out.SaveTo(WorkFile(w_));
  ShowReport("FINEPRINT");
}

void GameOverForm::Command4_Click() {
  ReportWriter& out = w_.completion.BoxReport;
  out = ReportWriter{};
  // Both parts go into one report, and the box here is the side-by-side one whatever layout is
  // selected.
  PrintBoxScoreSummary(w_);
  PrintSideBySidePlayerStats(w_);
  out.EndLine();
  out.EndLine();
  PrintPlayList(w_);
  out.SaveTo(WorkFile(w_));
  ShowReport("BOXSCORE-BOTH");
}

void GameOverForm::SetBusy(bool on) {
  // Only a real change reaches the callback, so MailFailed can clear the pointer even when it was
  // never set or is already back to normal.
  if (BusyPointer == on) return;
  BusyPointer = on;
  if (Busy) Busy(on);
}

void GameOverForm::MailFailed(Control& button) {
  // An exception thrown while sending arrives here with the pointer still busy, so it is cleared
  // before the message box opens.
  SetBusy(false);
  w_.services.Prompt->Tell(kMailFailed, kMailFailed);
  button.Enabled = false;
}

void GameOverForm::SendAfterConfirming(const MailOut::Message& message, Control& button) {
  // Nothing goes out before the person has seen where it goes; a No sends nothing and leaves
  // the button as the missing-recipients messages do.
  std::string text = "This mail goes to:";
  for (const std::string& r : message.Recipients) text += "\r" + r;
  text += "\r\rSend it?";
  // Any answer other than Yes ends here, before the pointer changes and before the mail service is
  // asked for anything.
  if (w_.services.Prompt->Ask(text, "Please Confirm!", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  SetBusy(true);
  // Send is not tried when no mail program is available; both cases count as not sent. The button
  // goes off after a failure as well as after a success.
  const bool sent = w_.services.Mail->Available() && w_.services.Mail->Send(message).Sent;
  SetBusy(false);
  if (!sent) return MailFailed(button);
  button.Enabled = false;
}

void GameOverForm::SendBoxScoreCommand_Click() {
  CompletionState& c = w_.completion;
  // Set before any work is done, so a declined, empty or failed mail counts too: the next
  // activation of the dialog disables the button.
  c.BoxScoreMailed = 1;
  try {
    MailOut::Message message;
    message.Subject = ScoreLine(w_);
    ReportWriter& out = c.BoxReport;
    out = ReportWriter{};
    PrintChosenLayout();
    PrintPlayList(w_);
    out.SaveTo(WorkFile(w_));
    // The body is read back from the saved work file, so the mail carries the same text. Each line
    // is preceded by a line break, which makes the body begin with an empty line.
    std::vector<std::uint8_t> bytes = ReadWholeFile(WorkFile(w_));
    for (const std::string& line : TextLines(std::string(bytes.begin(), bytes.end()))) message.Body += "\r\n" + line;
    message.Body += std::string(12, ' ');

    LoadAddressBook(w_);
    const AddressBookRecord& book = Book(w_);
    bool anyone = false;
    for (int m = 1; m <= kAddressBookMembers; ++m) {
      // One member with a name is enough to go on. The name is not asked for again when the
      // recipients are gathered below, so a nameless member with an address is then included.
      if (MemberInUse(book, m) && book.MemberAutoReports[m] == 1 && MemberHasEmail(book, m) && MemberHasName(book, m))
        anyone = true;
    }
    if (!anyone) {
      const std::string text = "No members are specified to receive game boxes!";
      w_.services.Prompt->Tell(text, text);
      return;
    }
    for (int m = 1; m <= kAddressBookMembers; ++m) {
      if (MemberInUse(book, m) && book.MemberAutoReports[m] == 1 && MemberHasEmail(book, m))
        message.Recipients.push_back(RTrim(book.MemberEmails[m].Get()));
    }
    SendAfterConfirming(message, SendBoxScoreCommand);
  } catch (const std::exception&) {
    MailFailed(SendBoxScoreCommand);
  }
}

void GameOverForm::StatisticianCommand_Click() {
  CompletionState& c = w_.completion;
  c.GameDataMailed = 1;
  try {
    LoadAddressBook(w_);
    const AddressBookRecord& book = Book(w_);
    const int keeper = book.LeagueStatistician;
    bool anyone = false;
    for (int m = 1; m <= kAddressBookMembers; ++m) {
      if (MemberInUse(book, m) && MemberHasEmail(book, m) && MemberHasName(book, m)) anyone = true;
    }
    // The statistician is a member number and indexes MemberEmails further down, so it must lie
    // within the book before anything is written.
    if (keeper < 1 || keeper > kAddressBookMembers || !anyone) {
      const std::string text = "You must specify a statistician in your league address book!";
      w_.services.Prompt->Tell(text, text);
      return;
    }
    const std::string game = ScoreLine(w_);
    const std::string xbx = game + ".xbx";
    // The name comes from the teams' cities: one that would not stay a plain file of the
    // league folder is not written.
    if (!IsBareName(xbx)) return MailFailed(StatisticianCommand);
    LoadBoxScore(w_);
    // SaveBoxScore takes its target from BoxFileName, so the name is switched to the .xbx file for
    // this one call and then put back for the code that still needs the earlier one.
    const std::string kept = c.BoxFileName;
    c.BoxFileName = xbx;
    SaveBoxScore(w_);
    c.BoxFileName = kept;
    const std::string zipPath = InLeagueFolder(w_, game + ".zip");
    if (w_.services.Zip != nullptr) w_.services.Zip->WriteArchive(zipPath, {{xbx, InLeagueFolder(w_, xbx)}}, false);

    MailOut::Message message;
    message.Subject = game + " .xbx game file";
    message.Body = "Attached please find the following .xbx file in zipped format:\r\n " +
                   Trim(w_.league.LeagueRules.LeagueName.Get()) + " " + game + std::string(4, ' ');
    message.Attachments.push_back(zipPath);
    message.Recipients.push_back(RTrim(book.MemberEmails[keeper].Get()));
    SendAfterConfirming(message, StatisticianCommand);
  } catch (const std::exception&) {
    MailFailed(StatisticianCommand);
  }
}

void GameOverForm::Command1_Click() {
  GameOverExitClick(w_);
  Visible = false;
}

void SaveGameFilmText(World& w) {
  const int plays = w.game.PlayCount;
  if (plays < kFilmTextMinimumPlays) {
    const std::string text = "Play-By-Play is not available!";
    w.services.Prompt->Tell(text, text);
    return;
  }
  const auto abbreviation = [&w](int side) { return RTrim(Left(w.sides[side].SideTeamHeader.Abbreviation.Get(), 3)); };
  // Two teams MET and HAR at 17 to 20 give "MET 17  HAR 20 .VID". The abbreviations are team data,
  // so a name that would not stay a plain file of the folder ends the save without a message.
  const std::string name = abbreviation(1) + " " + TrimStr(w.game.Score[1]) + "  " + abbreviation(2) + " " +
                           TrimStr(w.game.Score[2]) + " .VID";
  if (!IsBareName(name)) return;
  std::string text;
  for (int play = 1; play <= std::min(plays, kMaxPlayNumber); ++play) {
    for (int line = 1; line <= 20; ++line) text += RTrim(w.narration.PlayTextHistory[play][line]) + "\r\n";
  }
  ReplaceFile(InLeagueFolder(w, name), std::string_view(text));
  const std::string told = "Game film has been saved as " + name;
  w.services.Prompt->Tell(told, told);
}

}  // namespace tf
