#pragma once
// "Box": a picture of the game in sides 1 and 2: the title with both clubs' logos, then each
// club's passers and runners side by side in grids of this game's statistics, the caption rows
// in the club's colours. The picture scrolls vertically by a per-cent scroll bar. Nothing in the
// program opens it; it can be shown at any time after a game or a box score is in the sides.

#include <functional>
#include <string>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "support/Bounded.h"

namespace tf {

struct World;

class BoxPictureForm {
 public:
  explicit BoxPictureForm(World& w);
  void Form_Load();
  void Form_Activate();
  // The scroll bar's value, 0..100: the share of the picture scrolled away, per cent.
  void VScroll_Change(int value);
  void BoxPicture_Click() { ScrollFocused = true; }
  void ExitCommand_Click() { Visible = false; }

  // Grid elements of a side's sections.
  static int PassingElement(int side) { return side * 11 - 10; }
  static int RushingElement(int side) { return side * 11 - 9; }

  // Width in twips of a text in the window's face at a size; the skin measures with its
  // fonts, the default estimates.
  std::function<double(const std::string& text, double points, bool bold)> MeasureText;

  std::string Caption = "Box";
  double Width = 0;  // twips, the window's inside
  double Height = 0;
  bool Visible = true;
  long BackColor = kWhite;  // the picture's colour, which the window takes
  Control BoxPicture;
  Control VScroll;
  int ScrollValue = 0;
  bool ScrollFocused = false;
  Control TeamLabel;
  Arr<Control, 1, 2> NicknameLabel;
  Arr<Control, 1, 2> LogoImage;
  Control HeaderSpaceLine;  // a line: Left/Top one end, Width/Height the other's offset
  Arr<GridControl, 1, 20> HeaderGrid;
  Arr<GridControl, 1, 20> Grid;
  Control ExitCommand;

  static constexpr double kScrollBarWidth = 255;
  static constexpr double kLogoWidth = 1200;
  static constexpr double kRowHeight = 300;  // one grid row at the grids' font size 10

 private:
  void PlaceTitle();
  void FillPassing(int side, double top);
  void FillRushing(int side, double top);
  World& w_;
};

}  // namespace tf
