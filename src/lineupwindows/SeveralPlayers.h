#pragma once
// The window that releases, deletes, deactivates or activates several players of the shown
// club at once: the players the roster window lists on its page, several of them selected.
// A release appends each player to the free-agent pool at once; everything else changes the
// side in memory, which the roster window saves after the window closes.

#include <string>
#include <vector>

#include "lineupwindows/RosterListing.h"
#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

class SeveralPlayersForm {
 public:
  static constexpr double kDesignWidth = 7200;
  static constexpr double kDesignHeight = 7800;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  SeveralPlayersForm(World& w, const RosterListing& listing);

  void Form_Load();
  void Form_Activate();
  // Lists the club's players of the roster window's page, in its order.
  void DisplayPlayers();
  void ReleaseCommand_Click();
  void DeleteCommand_Click();
  void MakeInactiveCommand_Click();
  void MakeActiveCommand_Click();
  void ExitCommand_Click() { Visible = false; }

  std::string Caption = "Delete\\Release Multiple Players";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  Control TeamLabel;
  ListControl PlayerList;
  std::vector<bool> Selected;  // one flag a row of PlayerList
  Control ReleaseCommand;
  Control DeleteCommand;
  Control MakeInactiveCommand;
  Control MakeActiveCommand;
  Control ExitCommand;
  // The roster slot of each listed row (ListedSlots[row + 1] in the window's own numbering).
  std::vector<int> ListedSlots;
  bool Visible = true;

 private:
  // The selected rows' slots in list order; empty (after the message) when none is chosen.
  std::vector<int> Chosen();
  bool Confirm(const std::string& text, MsgIcon icon);
  void SetStatus(int status, const char* word);
  void ReleaseOne(int p);
  void DeleteOne(int p);

  World& w_;
  const RosterListing& listing_;
};

// "1 Player" or the count and "Players" after a blank: the commands' questions name the
// number of players chosen this way.
std::string PlayerCountText(const std::string& head, std::size_t count, const std::string& tail);

}  // namespace tf
