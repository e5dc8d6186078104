#pragma once
// "Ten Minute Ticker": the scores of the week's other scheduled games that have reached the
// same part of the same quarter as the game being played, from the ticker snapshots the game
// engine last read (the window reads no file). Opened modally from the game window's menu.

#include <string>

#include "model/FormControls.h"

namespace tf {

struct World;

class TickerWindowForm {
 public:
  explicit TickerWindowForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void RefreshCommand_Click();
  void HideCommand_Click();
  // Fills the list and the label from the snapshots in memory.
  void DisplayTicker2011();

  std::string Caption = "Ten Minute Ticker";
  double Width = kDesignWidth;  // twips
  double Height = kDesignHeight;
  bool Visible = true;
  bool Unloaded = false;  // never: the window is only hidden
  long BackColor = Rgb(0, 64, 0);  // dark green
  ListControl TickerList;
  Control TickerLabel;
  Control RefreshCommand;
  Control HideCommand;

  static constexpr double kDesignWidth = 9600;
  static constexpr double kDesignHeight = 8400;

 private:
  World& w_;
};

// Whether the game window's "Ten Minute Ticker" may open the window: a scheduled game of a
// league that keeps the ticker, and no internet game on this machine.
bool TickerWindowAllowed(const World& w);

}  // namespace tf
