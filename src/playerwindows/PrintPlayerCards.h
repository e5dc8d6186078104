#pragma once
// The print player cards window (FBPrintPlayerCards): the players the roster window's grid
// lists, ticked for printing, the card size (kept in the setup record) and the statistics line;
// "Print Cards" prints the ticked players' cards through the print service.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "playerwindows/PlayerCardsPrint.h"

namespace tf {

inline constexpr const char* kPrintCardsCaption = "Print Player Cards";
inline constexpr const char* kNoCardsSelected = "No players have been selected to print!";
inline constexpr const char* kPrintingComplete = "Printing Complete!";

class PrintPlayerCardsForm {
 public:
  explicit PrintPlayerCardsForm(World& w);

  void Form_Load();      // lays the window out
  // Each showing: the statistics choice starts at "Real Statistics", the setup record is read
  // again, the team's caption, the stored card size chosen, the list rebuilt from the roster grid.
  void Form_Activate();
  void DisplayRoster();
  void SelectAllCommand_Click();
  void UnselectCommand_Click();
  void InvertCommand_Click();
  void CardOption_Click(int index);  // the size chosen, stored in the setup record
  // Sets an option button by code: its click runs only when the choice changes.
  void SetCardOption(int index);
  void PrintCommand_Click();
  void Command1_Click() { Visible = false; }  // "E&xit": hidden

  std::string Caption = kPrintCardsCaption;
  bool Visible = true;
  bool Unloaded = false;  // closed by the title bar
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  Control TeamLabel{.Left = 120, .Top = 120, .Width = 7200, .Height = 420, .FontSize = 14, .FontBold = true,
                    .BackColor = kBlack, .ForeColor = kWhite};
  Control Label1{.Caption = "Select Player Cards To Print. Click 'Print Cards' When Finished.", .Left = 120,
                 .Top = 660, .Width = 7200, .Height = 285, .FontSize = 9, .FontBold = true};
  ListControl PlayerList{{.Left = 120, .Top = 1020, .Width = 3600, .Height = 5160, .FontSize = 9}};
  // The lines of PlayerList that are selected (several at once), index k - 1 for line k.
  std::vector<bool> PlayerSelected;
  Control SelectAllCommand{.Caption = "Select All Players", .Left = 3960, .Top = 1020, .Width = 3360,
                           .Height = 420, .FontSize = 9};
  Control UnselectCommand{.Caption = "Unselect All Players", .Left = 3960, .Top = 1560, .Width = 3360,
                          .Height = 420, .FontSize = 9};
  Control InvertCommand{.Caption = "Invert Selections", .Left = 3960, .Top = 2100, .Width = 3360, .Height = 420,
                        .FontSize = 9};
  Control Frame1{.Caption = "Card Preferences", .Left = 3960, .Top = 2700, .Width = 3360, .Height = 1980,
                 .FontSize = 9, .FontBold = true};
  Arr<CheckControl, 0, 1> CardOption{};  // 0 small cards, 1 large cards
  ListControl Zlist{{.Left = 4080, .Top = 3840, .Width = 3120, .Height = 315, .FontSize = 9}};
  Control PrintCommand{.Caption = "Print Cards", .Left = 3960, .Top = 4920, .Width = 3360, .Height = 480,
                       .FontSize = 10, .FontBold = true};
  Control Command1{.Caption = "E&xit", .Left = 3960, .Top = 5700, .Width = 3360, .Height = 480, .FontSize = 10};
  // The picture holders: Image1 loads pictures off the window to learn their size; Image2 holds
  // the football printed where a photo goes (84 x 75 pixels).
  Control Image1{.Left = 0, .Top = 0, .Width = 1260, .Height = 1125, .Visible = false};
  Control Image2{.Left = 0, .Top = 0, .Width = 1260, .Height = 1125, .Visible = false};
  // The program's logo on the large cards ("" when the program has none to print).
  std::string LogoPicture;

  static constexpr double kDesignWidth = 7440;
  static constexpr double kDesignHeight = 6360;

 private:
  int SelectedCount() const;
  World& w_;
};

}  // namespace tf
