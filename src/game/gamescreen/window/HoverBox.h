#pragma once
// The card the game window shows beside a player box under the mouse: photo, name, team,
// age and size, college and draft, the ratings he brings to his slot, a statistics table and
// whom he covers or who covers him. Filled from the game state; the ratings are worked out
// on scratch values that are put back, so showing a card never changes the game.

#include <functional>
#include <string>

#include "game/gamescreen/window/UsagePage.h"
#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

struct HoverBoxView {
  HoverBoxView() {
    PlayerPictureBox.Visible = false;
    MouseOverUsageWarningLabel.Visible = false;
  }
  Control PlayerPictureBox;  // the card; its children are placed in its own twips
  Control PlayerImage;       // Picture: the photo file, or the stand-in group's name in Caption
  Control PhotoFrame;
  Control PlayerNameLabel;
  Control PlayerPositionLabel;
  // The face of the name and position labels: the team's font (its game plan's TeamFontName,
  // trimmed) where the desktop has it, else "" for the window's own.
  std::string LabelFontName;
  Control DefendedLabel;
  Arr<Control, 0, 4> PlayerRatingLabel;
  Arr<Control, 0, 3> PlayerStatLabel;
  Control MouseOverUsageWarningLabel;
  int Side = 0;    // the player shown (LoopSide, PlayerIndex)
  int Player = 0;
  int Slot = 0;
};

// Who is hovered and where the card should go (twips of the field picture), with the sizes
// the card's place depends on.
struct HoverRequest {
  int Side = 0;
  int Player = 0;
  int Slot = 0;        // 1..11
  double Left = 0;     // HoverBoxLeft, HoverBoxTop
  double Top = 0;
  double WindowHeight = 12000;
  double FieldImageHeight = 5600;
};

// Fills and places the card; hides it where the game shows none (a league that hides real
// statistics, a phase other than a snap's play calling, both sides coached by the computer,
// a zoom under way).
void DisplayMouseOverPlayer(World& w, HoverBoxView& v, const HoverRequest& r);

// A skill player's or quarterback's usage as the card's warning reads it: his penalty levels
// and the uses left before level 1 of each limit.
struct UsageLook {
  int RushingPenaltyLevel = 0;
  int ReceivingPenaltyLevel = 0;
  int PassingPenaltyLevel = 0;
  long RushingUsageLeft = 0;
  long ReceivingUsageLeft = 0;
  long PassingUsageLeft = 0;
};
// The card's usage warning for the slot's position ("RB", "WR", "TE", "QB"): a penalty level
// first, else the "Use" page's cell (`cells`) when few uses are left (under 10 carries, 5
// catches, 20 passes); empty when neither.
std::string UsageWarningText(const std::string& slotCode, const UsageLook& look,
                             const std::function<UsageCells()>& cells);

// The picture group of the stand-in picture shown for a player without a usable photo.
std::string GenericPictureFor(const std::string& group);
// Whether a photo file name can be shown: ".BMP", ".GIF", ".JPG" or "JPEG" at its end (any
// case); the file must also hold more than 50 bytes.
bool PhotoNameUsable(const std::string& name);

}  // namespace tf
