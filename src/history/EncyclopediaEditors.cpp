/*
 * Turns the buttons of four dialogs into rewrites of encyclopedia records or files. The year,
 * player and abbreviation edits check the typed text, ask for confirmation, and then change
 * matching records inside one RunEncyclopediaUpdate. In those edits the callback given to
 * RewritePlayerSeasons returns 0 for a block left alone and otherwise a value for what it changed.
 * Team-seasons are read before the update and written back by their position counted from 1. The
 * names dialog works on whole files and relies on the names it noted when it was activated.
 */
#include "history/EncyclopediaEditors.h"

#include <set>

#include "data/Encyclopedia.h"
#include "data/Setup.h"
#include "history/HistoryControls.h"
#include "support/Numbers.h"
#include "support/RecordIO.h"

namespace tf {

using namespace history;

namespace {

// The number a text begins with, as a whole number (0 when none).
long LeadingNumber(const std::string& text) { return static_cast<long>(Val(text)); }

}  // namespace

// ---- Delete Year ----

void DeleteYearForm::Form_Load() {
  Place(Label1, "Year To Delete:", 240, 300, 1500, 285);
  Place(YearText, "", 1800, 270, 1200, 315);
  // The caption agrees with the empty year box, which reads as 0.
  Place(DeleteCommand, "Delete 0?", 240, 1080, 1740, 500, 10);
  Place(CancelCommand, "Cancel", 2160, 1080, 1740, 500, 10);
}

// Shows the year as DeleteCommand_Click will read it, so typing "1985x" offers "Delete 1985?".
void DeleteYearForm::YearText_Change(const std::string& text) {
  YearText.Caption = text;
  DeleteCommand.Caption = "Delete " + TrimStr(LeadingNumber(text)) + "?";
}

void DeleteYearForm::DeleteCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  const long year = LeadingNumber(YearText.Caption);
  // Also turns away an empty or non-numeric box, which reads as 0.
  if (year < 1876 || year > 2050) {
    prompt.Tell("Enter A Valid Year!", "Invalid Choice!");
    return;
  }
  // Two separate confirmations; any answer but Yes to either one ends the method before a file is
  // touched.
  const std::string first = "Delete all found records for " + TrimStr(year) + "?";
  if (prompt.Ask(first, first, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  const std::string second = "Please Confirm. Delete all found records?";
  if (prompt.Ask(second, second, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  if (const auto files = CurrentEncyclopediaFiles(w)) {
    const std::vector<TeamRecord> teams = ReadTeamSeasons(w);
    RunEncyclopediaUpdate(w, [&] {
      // The stored year code counts from 1850, so 1985 matches code 135.
      RewritePlayerSeasons(*files, [year](long, PlayerSeasonBlock& b) {
        return b.Real.SeasonYearCode + 1850 == year ? BlankPlayerSeason(b) : 0U;
      });
      for (std::size_t j = 0; j < teams.size(); ++j) {
        if (teams[j].SeasonYear != year) continue;
        TeamRecord t = teams[j];
        // The record keeps its place in the file, so the positions of the others stay valid. Year
        // 0 lies outside the years the team grid accepts.
        t.SeasonYear = 0;
        WriteTeamSeason(*files, static_cast<long>(j) + 1, t);
      }
    });
  }
  MarkEncyclopediaChanged(w);
  SaveSetup(w);
  // The callback is optional; it runs after the files and the setup have been dealt with.
  if (YearDeleted) YearDeleted();
  prompt.Tell("Year Deleted!", "Year Deleted!");
  Visible = false;
}

// ---- Encyclopedia names ----

void EncyclopediaNamesForm::Form_Load() {
  World& w = w_;
  // The arrays have eleven elements so that encyclopedia i sits at index i; element 0 is not used.
  for (int i = 1; i <= 10; ++i) {
    const double top = 240 + 390.0 * (i - 1);
    Place(EncLabel[static_cast<std::size_t>(i)], "", 240, top + 30, 500, 285);
    EncLabel[static_cast<std::size_t>(i)].ForeColor = kWhite;
    Place(EncText[static_cast<std::size_t>(i)], "", 840, top, 4320, 315);
  }
  Place(Command1, "Save", 840, 4260, 1980, 500, 10);
  Place(Command2, "Cancel", 3180, 4260, 1980, 500, 10);
  // Scaling comes after all controls have been placed, and the same scale gives the form its size.
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.6);
  Width = scale.Width;
  Height = scale.Height;
  for (int i = 1; i <= 10; ++i)
    ScaleControls(scale, {&EncLabel[static_cast<std::size_t>(i)], &EncText[static_cast<std::size_t>(i)]});
  ScaleControls(scale, {&Command1, &Command2});
}

// Reloads the boxes on each activation, which discards text typed but not saved. OldNames is what
// Save later compares with to find the renamed encyclopedias.
void EncyclopediaNamesForm::Form_Activate() {
  Visible = true;
  for (int i = 1; i <= 10; ++i) {
    EncLabel[static_cast<std::size_t>(i)].Caption = TrimStr(i);
    OldNames[static_cast<std::size_t>(i)] = EncyclopediaNameAt(w_.program.BBsetup, i);
    EncText[static_cast<std::size_t>(i)].Caption = OldNames[static_cast<std::size_t>(i)];
  }
}

void EncyclopediaNamesForm::Command1_Click() {
  World& w = w_;
  SetupRecord& setup = w.program.BBsetup;
  // A name that does not begin at "3" or after in character order (an empty box, a blank,
  // most punctuation, the digits 0 to 2) never replaces one.
  for (int i = 1; i <= 10; ++i) {
    // The trimmed text is tested, but the text is stored as typed. "1990s" begins below "3" and
    // leaves the old name; "80s League" replaces it.
    const std::string typed = EncText[static_cast<std::size_t>(i)].Caption;
    if (Trim(typed) >= std::string("3")) setup.EncName[i] = typed;
  }
  SaveSetup(w);
  // A renamed encyclopedia takes its player and team files along under the new name (copies;
  // the old files stay); its career index is built at its first use. Files are never copied
  // over those of a name an encyclopedia held before, or took by an earlier copy of this save.
  std::set<std::string> holding;
  // Filled with all ten old names before any copy. If two encyclopedias swap names A and B, both
  // new names are already held and neither file is overwritten.
  for (int i = 1; i <= 10; ++i) holding.insert(UCase(Trim(OldNames[static_cast<std::size_t>(i)])));
  RunEncyclopediaUpdate(w, [&] {
    for (int i = 1; i <= 10; ++i) {
      const std::string& oldName = OldNames[static_cast<std::size_t>(i)];
      // Read back from the setup, so a box whose text was not accepted gives the old name here and
      // is passed over.
      const std::string newName = EncyclopediaNameAt(setup, i);
      // A change of case alone counts as the same name and copies nothing.
      if (UCase(newName) == UCase(Trim(oldName))) continue;
      const auto from = EncyclopediaFilesNamed(w, oldName), to = EncyclopediaFilesNamed(w, newName);
      // The insert both tests and reserves the new name: when two encyclopedias are renamed to the
      // same text, only the first one gets as far as copying.
      if (!holding.insert(UCase(newName)).second || !from || !to) continue;
      // A file of 10 bytes or fewer is not copied, and the players and teams files are judged
      // separately.
      if (FileLengthOrZero(from->Players) > 10) ReplaceFile(to->Players, ReadWholeFile(from->Players));
      if (FileLengthOrZero(from->Teams) > 10) ReplaceFile(to->Teams, ReadWholeFile(from->Teams));
    }
  });
  Visible = false;
}

// ---- Player names ----

void EncyclopediaPlayerNamesForm::Form_Load() {
  Place(Label1, "Edit Current Encyclopedia Player Names", 240, 120, 6120, 300, 10);
  Label1.FontBold = true;
  Place(FirstLabel, "First Name", 1200, 600, 2400, 285);
  Place(LastLabel, "Last Name", 3720, 600, 2400, 285);
  Place(CurrentLabel, "Current", 240, 930, 900, 285);
  Place(NewLabel, "New", 240, 1410, 900, 285);
  // Index 0 is the current name and index 1 the new one, for first and last names alike.
  Place(FirstNameText[0], "", 1200, 900, 2400, 315);
  Place(LastNameText[0], "", 3720, 900, 2400, 315);
  Place(FirstNameText[1], "", 1200, 1380, 2400, 315);
  Place(LastNameText[1], "", 3720, 1380, 2400, 315);
  Place(NoteLabel, "Note: Names Are Case Sensitive", 1200, 1860, 4920, 285);
  Place(EditCommand, "Make Changes", 1200, 2340, 2160, 500, 10);
  Place(Command1, "Exit", 3720, 2340, 2160, 500, 10);
}

// Typing the current name also fills in the new one, so a user needs to alter only the part that
// differs. It replaces whatever the new box held.
void EncyclopediaPlayerNamesForm::LastNameText0_Change(const std::string& text) {
  LastNameText[0].Caption = text;
  LastNameText[1].Caption = Trim(text);
}

void EncyclopediaPlayerNamesForm::FirstNameText0_Change(const std::string& text) {
  FirstNameText[0].Caption = text;
  FirstNameText[1].Caption = Trim(text);
}

void EncyclopediaPlayerNamesForm::EditCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  const std::string first = Trim(FirstNameText[0].Caption), last = Trim(LastNameText[0].Caption);
  const std::string newFirst = Trim(FirstNameText[1].Caption), newLast = Trim(LastNameText[1].Caption);
  // Returning the call both shows the message and leaves the method, so the first empty box found
  // is the one reported.
  const auto refuse = [&prompt](const char* text) { prompt.Tell(text, text); };
  if (first.empty()) return refuse("You Must Specify A First Name!");
  if (last.empty()) return refuse("You Must Specify A Last Name!");
  if (newFirst.empty()) return refuse("You Must Specify A New First Name!");
  if (newLast.empty()) return refuse("You Must Specify A New Last Name!");
  const std::string question =
      "Confirm: Change All Players With '" + first + " " + last + "' to '" + newFirst + " " + newLast + "'";
  if (prompt.Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  // Full names are compared as last name, comma, first name, with no blank after the comma. The
  // match is exact, including case.
  const std::string oldName = last + "," + first;
  WithHourglass(Hourglass, [&] {
    if (const auto files = CurrentEncyclopediaFiles(w)) {
      RunEncyclopediaUpdate(w, [&] {
        RewritePlayerSeasons(*files, [&](long, PlayerSeasonBlock& b) {
          if (b.Player.FullName.Get() != oldName) return 0U;
          b.Player.FullName = newLast + "," + newFirst;
          return static_cast<unsigned>(kPlayerPart);
        });
      });
    }
  });
  MarkEncyclopediaChanged(w);
  prompt.Tell("Modification Complete!", "Modification Complete!");
}

// ---- Team abbreviations ----

void EncyclopediaAbbreviationsForm::Form_Load() {
  Place(Label1, "Edit Current Encyclopedia Team Abbreviations", 240, 120, 5520, 300, 10);
  Label1.FontBold = true;
  Place(OldLabel, "Current Abbreviation", 240, 630, 2400, 285);
  Place(OldText, "", 2760, 600, 900, 315);
  Place(NewLabel, "Change To", 240, 1050, 2400, 285);
  Place(NewText, "", 2760, 1020, 900, 315);
  Place(YearsLabel, "For The Years", 240, 1470, 2400, 285);
  Place(FirstYearText, "0", 2760, 1440, 900, 315);
  Place(ToLabel, "To", 3780, 1470, 420, 285);
  Place(LastYearText, "9999", 4320, 1440, 900, 315);
  Place(EditCommand, "Make Changes", 240, 2040, 2400, 500, 10);
  Place(Command1, "Exit", 2880, 2040, 2400, 500, 10);
}

void EncyclopediaAbbreviationsForm::EditCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  OldText.Caption = Trim(OldText.Caption);
  if (OldText.Caption.empty()) {
    prompt.Tell("You Must Specify A New Abbreviation!", "You Must Specify A New Abbreviation!");
    return;
  }
  if (prompt.Ask("Confirm: Change All Players With '" + OldText.Caption + "' to '" + Trim(NewText.Caption) + "?",
                 "Please Confirm!", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes)
    return;
  const double firstYear = Val(FirstYearText.Caption), lastYear = Val(LastYearText.Caption);
  // Two zeros mean every year; otherwise both ends are included. The initial 0 to 9999 also admits
  // every season, while 1990 to 0 admits none.
  const auto inRange = [firstYear, lastYear](double year) {
    return (firstYear == 0 && lastYear == 0) || (firstYear <= year && year <= lastYear);
  };
  // The old abbreviation is matched without regard to case, but the new one is stored as typed.
  const std::string old = UCase(OldText.Caption);
  const std::string typed = NewText.Caption;
  WithHourglass(Hourglass, [&] {
    if (const auto files = CurrentEncyclopediaFiles(w)) {
      const std::vector<TeamRecord> teams = ReadTeamSeasons(w);
      RunEncyclopediaUpdate(w, [&] {
        RewritePlayerSeasons(*files, [&](long, PlayerSeasonBlock& b) {
          if (!inRange(b.Real.SeasonYearCode + 1850) || UCase(b.Extra.LoadedTeam.Get()) != old) return 0U;
          b.Extra.LoadedTeam = typed;
          return static_cast<unsigned>(kExtraPart);
        });
        // Each changed team-season goes back to the position it was read from, j + 1, in the same
        // update as the player records.
        for (std::size_t j = 0; j < teams.size(); ++j) {
          if (!inRange(teams[j].SeasonYear) || UCase(teams[j].Abbreviation.Get()) != old) continue;
          TeamRecord t = teams[j];
          t.Abbreviation = typed;
          WriteTeamSeason(*files, static_cast<long>(j) + 1, t);
        }
      });
    }
  });
  MarkEncyclopediaChanged(w);
  prompt.Tell("Modification Complete!", "Modification Complete!");
}

}  // namespace tf
