#pragma once
// The game preview FbPreGame ("Game Preview"): shown once before a game's first snap, it
// introduces both teams with their records, coaches, logos and starting quarterbacks, the
// stadium, the weather and the betting line, and the starting offense and defense of each side
// with a statistic or a rating beside every player. Clicking a player opens his card.
//
// The preview reads the game as it stands and changes nothing the game goes on with: the
// working values the slot checks and the passer rating leave behind are put back once the
// window is filled, so a watched game plays the same with the preview as without it. Only a
// "Dome" wind or sky is cleared for the rest of the game, as the coin toss does too.

#include <string>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/World.h"
#include "support/Bounded.h"

namespace tf {

// The cell an offensive lineman's blocking shows, from his run and pass blocking ratings:
// the sum halved ("7.5"), "10+" past 20, and "*" when he plays out of position (an
// out-of-position centre loses a tenth first, every out-of-position lineman a quarter).
std::string PreviewBlockingCell(int runBlock, int passBlock, bool fits, bool centre);

// What a defender's rating reads: run defense D, pass defense C and pass rush K of a player
// whose own position is `position`, placed in slot `slot` (label `slotLabel`) of a formation
// with `linemen` down linemen and `linebackers` linebackers; "10+" past 10, "*" when out of
// position.
struct PreviewDefender {
  int RunDefense = 0;
  int PassDefense = 0;
  int PassRush = 0;
  std::string Position;
  std::string SlotLabel;
  int Slot = 1;
  int Linemen = 4;
  int Linebackers = 3;
  bool Fits = true;
};
std::string PreviewDefenderCell(const PreviewDefender& d);

class GamePreviewForm {
 public:
  explicit GamePreviewForm(World& w) : w_(w) {}
  // Lays the window out on the screen and clears its captions.
  void Form_Load();
  // Sets the weather picture, starts the pre-game music and fills the window.
  void Form_Activate();
  void OpeningTextSetup();
  // A click on a row of a side's grid opens that player's card; the header row and an empty
  // slot do nothing.
  void OffenseGrid_Click(int side, int row);
  void DefenseGrid_Click(int side, int row);
  // "Play": the game goes on.
  void HideOpeningScreen_Click();

  std::string Caption = "Game Preview";
  double Width = 0;
  double Height = 0;
  Arr<Control, 1, 2> TeamLabel{};
  Arr<std::string, 1, 2> TeamFontName;
  Arr<Control, 1, 2> CoachLabel{};
  Arr<Control, 1, 2> QBLabel{};
  // A quarterback image without a picture shows the generic quarterback.
  Arr<Control, 1, 2> QbImage{};
  Arr<Control, 1, 2> OpenTeamImage{};
  Arr<GridControl, 1, 2> OffenseGrid{};
  Arr<GridControl, 1, 2> DefenseGrid{};
  Control StadiumLabel;
  Control WeatherLabel;
  // The weather picture's place: its caption names the picture (the program has no pictures).
  Control WeatherImage;
  Control PointSpreadLabel;
  Control HideOpeningScreen;
  bool Visible = false;

  // The design size in twips.
  static constexpr double kDesignWidth = 13680;
  static constexpr double kDesignHeight = 9240;

 private:
  void FillSide(int side);
  void FillOffenseGrid(int side, int statLine);
  void FillDefenseGrid(int side, int statLine);
  void ShowLogo(int side);
  void ShowQuarterback(int side);
  void PlayPregameMusic();
  void OpenPlayer(int side, int player);

  World& w_;
};

}  // namespace tf
