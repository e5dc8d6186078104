#pragma once
// "Quick Sub": the window in which the person coaching a side replaces the player of one
// lineup slot (or a kick or punt returner) during a game. It lists every player of the side
// who may fill the slot, those who fit it first and the best of them on top, with the
// statistics of the slot's kind, and makes the substitution on a double click, asking first
// about a tired player, a player out of position and whether the change is permanent.
//
// The game window hands it the side (`DraftOrderTeam`), the slot (`SubstitutionSlot`), the
// returner number on a kickoff return (`ReturnerSlot`) and, in SelectedPlayer, the player now
// in the slot; the formation is the play's (OffensiveFormation or DefensiveFormation). The
// window is loaded once and afterwards only hidden and activated again.

#include <functional>
#include <string>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "support/Bounded.h"
#include "support/Fields.h"

namespace tf {

struct World;
struct SetupRecord;

// The "Global Substitutions" setting and the marker that says its default has been stored:
// the setup record's check box at 995 and its marker at 994.
U8& QuickSubGlobal(SetupRecord& setup);
U8& QuickSubGlobalMarker(SetupRecord& setup);
// 1 once the game window's roster menu has told that a click on a player's box opens this
// window: the setup record's game-window roster menu byte (1038).
U8& QuickSubHintShown(SetupRecord& setup);

// The kinds of lineup slot the list shows statistics for.
enum class QuickSubKind { None, KickReturn, PuntReturn, Defender, Lineman, Quarterback, BackOrReceiver };

class QuickSubForm {
 public:
  explicit QuickSubForm(World& w) : w_(w) {}
  void Form_Load();
  void Form_Activate();
  void QuickSubZlist_Click(int listIndex);
  // A double click on row `row` of the player list.
  void Grid_DblClick(long row);
  // "&Ok": keeps the choice of "Global Substitutions" and hides the window.
  void Command1_Click();
  void EditAllLineups_Click();
  void RatingsLabel_Click();
  // Fills the caption, the name label, the header and the player list (every activation,
  // stat-line choice and substitution).
  void DisplayQuickSubPlayers();
  // The pictures of the player being replaced: the team's logo and his photo or, without
  // one, the stock picture of his group.
  void DisplayPlayerImage();
  // Hides the window from outside (the play clock's last seconds, a penalty decision).
  void Hide();
  // Told when the window hides, so a skin's modal loop ends.
  std::function<void()> Closed;

  // What the game window hands the window before it shows it.
  int DraftOrderTeam = 1;    // the side whose lineup changes
  int SubstitutionSlot = 1;  // the lineup slot 1..11 (1 for the punt returner)
  int ReturnerSlot = 1;      // on a kickoff return: which of the three returners (1..3)
  // The game window's logos of sides 1 and 2 (their pictures and whether they are shown).
  Arr<Control, 1, 2> GameTeamImage;

  std::string Caption = "Quick Sub";
  double Width = 16950;  // design size, twips
  double Height = 8925;
  bool Loaded = false;
  bool Visible = false;
  int SkipActivateRefresh = 0;
  QuickSubKind Kind = QuickSubKind::None;

  Control EditAllLineups;
  ListControl QuickSubZlist;
  GridControl Grid;
  GridControl HeaderGrid;
  Control GlobalCheck;
  bool GlobalCheckValue = false;
  Control Command1;
  Control RatingsLabel;
  Control Label1;
  Control TeamImage;
  Control PlayerImage;
  Control Label2;
  Control Label3;
  Control Label4;
  Control Label5;
  Control Label6;
  // Which stock picture stands in for a missing photo ("QbImage"...; "" when a photo shows).
  std::string StockPicture;

 private:
  void AddPlayerRow(int p, double key);
  void ChangeLineup(int player);
  World& w_;
};

}  // namespace tf
