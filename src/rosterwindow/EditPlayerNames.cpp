/*
 * Lays out 75 name boxes beside one-row copies of the roster grid, fills them at each showing and
 * writes the typed names back to the side's player records. Form_Load must run first, because
 * Form_Activate only refills and shows the rows it placed. Form_Activate records each row's roster
 * slot in RowSlots, and SaveCommand_Click relies on those slots rather than on the grid. After
 * saving, the split names of the whole side are worked out again.
 */
#include "rosterwindow/EditPlayerNames.h"

#include "model/Services.h"
#include "reference/PlayerCorrections.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

constexpr double kNameTop = 360;  // below the headings strip
constexpr double kNameHeight = 285;
constexpr double kGap = 60;
// The program's own name, the title of its boxes that name nothing else.
constexpr const char* kApplicationTitle = "Trevalon Football";

// The columns a strip hides: status and name (1, 2 and 4), unheaded ones and the age.
bool HiddenColumn(const FormGrid& roster, long col) {
  const std::string heading = Trim(roster.Cells.Cell(0, col));
  return col == 1 || col == 2 || col == 4 || heading.empty() || heading == "Age";
}

}  // namespace

void EditPlayerNamesForm::Form_Load() {
  const ScreenSize screen = w.services.Screen->Primary();
  Top = 0;
  Height = 0.92 * screen.HeightPixels * screen.TwipsPerPixelY;
  SaveCommand.Top = Height - 3 * SaveCommand.Height;
  CancelCommand.Top = SaveCommand.Top;
  SaveCommand.Left = kNameWidth + 2 * kGap;
  CancelCommand.Left = SaveCommand.Right() + 2 * kGap;
  NameText[1] = Control{.Caption = "Last, First", .Left = kGap, .Top = kNameTop, .Width = kNameWidth,
                        .Height = kNameHeight, .FontSize = 8};
  // Each box is copied from the one above it and moved down by 1.07 heights, so row 2 stands at
  // 360 + 1.07 * 285 = 664.95. Row 1 must therefore be complete before the loop starts.
  for (int i = 2; i <= kRows; ++i) {
    NameText[i] = NameText[i - 1];
    NameText[i].Top = NameText[i - 1].Top + 1.07 * NameText[i - 1].Height;
    NameText[i].Visible = false;
  }
  Grid[0].Left = NameText[1].Right() + kGap;
  // The headings strip ends where the first name box begins: 360 - 285 = 75.
  Grid[0].Top = kNameTop - kNameHeight;
  Grid[0].Height = kNameHeight;
  for (int i = 1; i <= kRows; ++i) {
    Grid[i].Left = Grid[0].Left;
    Grid[i].Top = NameText[i].Top;
    Grid[i].Height = NameText[i].Height;
    Grid[i].FontSize = NameText[1].FontSize;
    Grid[i].Visible = false;
  }
}

void EditPlayerNamesForm::Form_Activate() {
  Visible = true;
  Grid[0].ForeColor = roster_.ForeColorFixed;
  Grid[0].BackColor = roster_.BackColorFixed;
  const long cols = roster_.Cells.Cols();
  for (FormGrid& strip : Grid) {
    strip.Reset(1, cols);
    // Hidden columns stay in the strip with width 0, so a column number means the same here as in
    // the roster grid.
    strip.ColWidth.assign(static_cast<std::size_t>(cols), 0);
    for (long c = 0; c < cols && c < static_cast<long>(roster_.ColWidth.size()); ++c)
      strip.ColWidth[static_cast<std::size_t>(c)] = HiddenColumn(roster_, c) ? 0 : roster_.ColWidth[static_cast<std::size_t>(c)];
  }
  for (long c = 0; c < cols; ++c) Grid[0].Cells.SetCell(0, c, roster_.Cells.Cell(0, c));
  const Side& side = w.sides[w.scratch.LoopSide];
  // A page longer than the window's rows shows (and saves) its first 75 players.
  RowCount = static_cast<int>(std::min<long>(roster_.Cells.Rows() - 1, kRows));
  for (int i = 1; i <= kRows; ++i) {
    const bool shown = i <= RowCount;
    NameText[i].Visible = shown;
    Grid[i].Visible = shown;
    // Cleared before the skip, so a row beyond RowCount keeps no slot from an earlier, longer
    // showing.
    RowSlots[i] = 0;
    if (!shown) continue;
    const int slot = static_cast<int>(Val(roster_.Cells.Cell(i, 0)));
    // A slot outside 1..kPlayersPerTeam becomes 0; the row then shows an empty name and saving
    // passes over it.
    RowSlots[i] = slot >= 1 && slot <= kPlayersPerTeam ? slot : 0;
    NameText[i].Caption = RowSlots[i] != 0 ? side.Players[RowSlots[i]].FullName.Get() : std::string();
    for (long c = 0; c < cols; ++c) Grid[i].Cells.SetCell(0, c, roster_.Cells.Cell(i, c));
  }
}

void EditPlayerNamesForm::SaveCommand_Click() {
  const int sideNumber = w.scratch.LoopSide;
  Side& side = w.sides[sideNumber];
  for (int i = 1; i <= RowCount; ++i) {
    const int slot = RowSlots[i];
    if (slot == 0) continue;
    const std::string name = Trim(NameText[i].Caption);
    PlayerRecord& pr = side.Players[slot];
    pr.FullName = name;
    // The short name is the text before the first comma: "Smith,John" gives "Smith". Without a
    // comma, find returns npos and the whole name is taken.
    pr.ShortName = name.substr(0, name.find(','));
  }
  // Runs over the whole side, not just the listed rows, because the pass below compares the
  // surnames of all slots.
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    w.scratch.PlayerIndex = p;
    SplitPlayerName(w);
  }
  // Two players of the team with one surname are told apart by their first initial.
  const int team = w.scratch.TeamNumber;
  for (int p = 1; p <= kPlayersPerTeam; ++p) {
    if (side.Players[p].PlayerTeam != team) continue;
    for (int q = 1; q <= kPlayersPerTeam; ++q) {
      if (q == p || side.Players[q].PlayerTeam != team || side.PlayerLastName[p] != side.PlayerLastName[q]) continue;
      // Both players of a pair get their turn as p, so Smith,John and Smith,Paul become "Smith,J"
      // and "Smith,P".
      side.PlayerDisplayName[p] = Trim(side.PlayerLastName[p]) + "," + side.PlayerFirstName[p].substr(0, 1);
    }
  }
  Visible = false;
}

void EditPlayerNamesForm::CancelCommand_Click() {
  const std::string exit = "Exit without saving?";
  if (w.services.Prompt->Ask(exit, kApplicationTitle, MsgButtons::YesNo, MsgIcon::Critical) == MsgYes)
    Visible = false;
}

}  // namespace tf
