/*
 * The roster grid's players are offered for ticking, and the ticked ones become a CardPrintJob for
 * the large or the small card printer. Each activation reads the setup again and rebuilds the
 * list, so earlier ticks are lost. PlayerList, PlayerSelected and the shared CardListSlots are
 * filled in step, and one line index serves all three. LoopSide decides whose team is shown, so it
 * must be set before the window is activated.
 */
#include "playerwindows/PrintPlayerCards.h"

#include <algorithm>

#include "data/Setup.h"
#include "model/Services.h"
#include "support/Numbers.h"

namespace tf {

// The index of each button is also the value stored as PlayerCardSize, so swapping the two would
// change the meaning of saved setups.
PrintPlayerCardsForm::PrintPlayerCardsForm(World& w) : w_(w) {
  CardOption[0] = CheckControl{{.Caption = "Small ( 2 x 3.5 - Avery 8376)", .Left = 4080, .Top = 3000,
                                .Width = 3120, .Height = 315, .FontSize = 8}};
  CardOption[1] = CheckControl{{.Caption = "Large ( 5.5 x 4.25 - Avery 8387)", .Left = 4080, .Top = 3360,
                                .Width = 3120, .Height = 315, .FontSize = 8}};
}

void PrintPlayerCardsForm::Form_Load() {
  World& w = w_;
  const ScreenSize screen = w.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.5);
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&TeamLabel, &Label1, &PlayerList, &SelectAllCommand, &UnselectCommand, &InvertCommand,
                        &Frame1, &CardOption[0], &CardOption[1], &Zlist, &PrintCommand, &Command1});
}

void PrintPlayerCardsForm::Form_Activate() {
  World& w = w_;
  Visible = true;
  // The order matters: PrintCommand_Click adds 1 to the chosen index to get the job's StatLine, 0
  // giving the real-life line and 1 the replayed one.
  Zlist.Items = {"Real Statistics", "Replay Statistics"};
  Zlist.ListIndex = 0;
  // Must run before PlayerCardSize is read below, so that the stored choice is the one shown.
  LoadSetup(w);
  Image1.Left = -9999;
  const std::string city = w.sides[w.scratch.LoopSide].SideTeamHeader.City.Get();
  TeamLabel.Caption = "  " + city + " Player Cards  ";
  Caption = "Print player cards for " + city;
  SetupRecord& setup = w.program.BBsetup;
  // Any other stored value falls back to large cards; SetCardOption would ignore an index outside
  // 0 and 1.
  if (setup.PlayerCardSize != 0 && setup.PlayerCardSize != 1) setup.PlayerCardSize = 1;
  SetCardOption(setup.PlayerCardSize);
  DisplayRoster();
}

void PrintPlayerCardsForm::DisplayRoster() {
  World& w = w_;
  PlayerList.Items.clear();
  PlayerList.ListIndex = -1;
  PlayerSelected.clear();
  w.windows.CardListSlots.clear();
  const std::vector<RosterListing::Row>& rows = w.windows.RosterPage.Rows;
  // Takes the smaller of the two counts so that the row index stays valid: a CardListCount of 40
  // with 35 rows lists 35.
  const int count = std::min(w.windows.CardListCount, static_cast<int>(rows.size()));
  const Side& side = w.sides[w.scratch.LoopSide];
  for (int k = 1; k <= count; ++k) {
    const int slot = rows[static_cast<std::size_t>(k - 1)].Slot;
    // A row without a valid roster slot is left out of all three lists at once. Rows with slots 4,
    // 0 and 9 give two lines and CardListSlots {4, 9}, so a line number need not equal its grid
    // row.
    if (slot < 1 || slot > kPlayersPerTeam) continue;
    w.windows.CardListSlots.push_back(slot);
    w.scratch.PlayerIndex = slot;
    PlayerList.Items.push_back(side.Players[slot].FullName.GetRightTrimmed());
    PlayerSelected.push_back(false);
  }
}

// Reassigning at the present size changes the ticks but not the length, which must stay equal to
// the number of lines.
void PrintPlayerCardsForm::SelectAllCommand_Click() { PlayerSelected.assign(PlayerSelected.size(), true); }

void PrintPlayerCardsForm::UnselectCommand_Click() { PlayerSelected.assign(PlayerSelected.size(), false); }

void PrintPlayerCardsForm::InvertCommand_Click() { PlayerSelected.flip(); }

void PrintPlayerCardsForm::CardOption_Click(int index) {
  if (index < 0 || index > 1) return;
  // Checking one button unchecks the other, so exactly one size is chosen after a click.
  for (int i = 0; i <= 1; ++i) CardOption[i].Checked = i == index;
  w_.program.BBsetup.PlayerCardSize = index;
  SaveSetup(w_);
}

void PrintPlayerCardsForm::SetCardOption(int index) {
  // Leaving when the option is already checked spares a needless write of the setup record when
  // the window is shown again.
  if (index < 0 || index > 1 || CardOption[index].Checked) return;
  CardOption_Click(index);
}

int PrintPlayerCardsForm::SelectedCount() const {
  int n = 0;
  for (const bool selected : PlayerSelected) n += selected ? 1 : 0;
  return n;
}

void PrintPlayerCardsForm::PrintCommand_Click() {
  World& w = w_;
  Prompter& prompt = *w.services.Prompt;
  const int n = SelectedCount();
  if (n == 0) {
    prompt.Tell(kNoCardsSelected, kNoCardsSelected);
    return;
  }
  const bool large = CardOption[1].Checked;
  const std::string question = "Print" + Str(n) + " " + (large ? "large" : "small") + " cards?";
  if (prompt.Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;

  CardPrintJob job;
  // Slots are collected in list order, and ticked lines after the first kMostCardsPrinted are left
  // out of the job.
  for (std::size_t line = 0; line < PlayerSelected.size() && line < w.windows.CardListSlots.size(); ++line)
    if (PlayerSelected[line] && job.Slots.size() < kMostCardsPrinted) job.Slots.push_back(w.windows.CardListSlots[line]);
  // With no line selected, ListIndex is -1 and the sum is 0, which the clamp raises to 1, the
  // real-life line.
  job.StatLine = std::clamp(Zlist.ListIndex + 1, 1, 2);
  job.PlaceholderPicture = Image2.Picture;
  job.LogoPicture = LogoPicture;
  const std::vector<PrintOut::Result> sheets = large ? PrintCardsPostcard(w, job) : PrintCardsBusinessCards(w, job);

  // Where the sheets went when there is no printer, and why a sheet failed.
  std::string pdfs;
  std::string failure;
  // A sheet with a PDF path counts as saved whatever its Printed flag says. Of the sheets that
  // failed, only the first non-empty error is kept for the message.
  for (const PrintOut::Result& sheet : sheets) {
    if (!sheet.PdfPath.empty()) pdfs += "\n" + sheet.PdfPath;
    else if (!sheet.Printed && failure.empty()) failure = sheet.Error;
  }
  if (!pdfs.empty())
    prompt.Tell("No printer is installed, so the cards were saved as PDF files:" + pdfs, "Cards Saved As PDF");
  // Checked after the PDF message, so a job with both outcomes reports both; a failure then
  // returns before the completion message.
  if (!failure.empty()) {
    prompt.Tell("The cards could not be printed: " + failure, "Cards Not Printed!");
    return;
  }
  prompt.Tell(kPrintingComplete, kPrintingComplete);
}

}  // namespace tf
