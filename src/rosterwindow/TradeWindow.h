#pragma once
// The One Team window (ONETEAM): one team slot of the league chosen by division. With
// CallingContext "TRADEPLAYER" the roster window's chosen player moves to the chosen team;
// with any other context the team TeamNumber, which has played no games, moves to the chosen
// free slot. The window is hidden between showings, so its division choice survives.

#include <string>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// The first team slot a division lists, and how many slots it lists.
int FirstDivisionSlotOf(int division);
int DivisionSlotCount(int division);

class OneTeamForm {
 public:
  static constexpr double kDesignWidth = 6480;
  static constexpr double kDesignHeight = 5160;

  explicit OneTeamForm(World& w);

  // Activation: at every showing.
  void Form_Activate();
  void DIVlist_Click(int index);
  void LOCList_DblClick() { TRADECommand_Click(); }
  void TRADECommand_Click();
  void Command2_Click() { Visible = false; }

  // Lists the slots of the chosen division.
  void DISPLAYDIV();

  World& w;
  bool Visible = false;
  std::string Caption;
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl DIVlist;
  ListControl LOCList;
  Control TRADECommand;
  Control Command2;
  Control Label1, Label2, Label3;

  int ChosenDivision = 0;
  int FirstDivisionSlot = 1;
  int ChosenTeamSlot = 0;
  int MovingTeamNo = 0;
  int TradeFromSlot = 0;
  int TradeToSlot = 0;

 private:
  bool Trading() const { return w.game.CallingContext == "TRADEPLAYER"; }
  void Relocate();
  void Trade();
};

}  // namespace tf
