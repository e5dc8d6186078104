#pragma once
// The state of a window's controls as its form model holds it: what each control shows, where
// it stands and whether it is seen and usable. Positions and sizes are in twips of the
// container's scale (15 twips a logical pixel at a scale equal to the size); font sizes are
// points. Colours are RGB values as the records store them (red + green * 256 + blue * 65536).
// The Qt skins copy these onto widgets; they decide nothing.

#include <initializer_list>
#include <string>
#include <vector>


namespace tf {

constexpr long Rgb(int red, int green, int blue) { return red + green * 256L + blue * 65536L; }
inline constexpr long kBlack = 0;
inline constexpr long kWhite = Rgb(255, 255, 255);
inline constexpr long kNoColor = -1;  // the control's own colour, or transparent
// The internet status light: this machine's call, the opponent's.
inline constexpr long kStatusGreen = Rgb(0, 192, 0);
inline constexpr long kStatusRed = Rgb(255, 0, 0);
// The game clock's labels on the play-calling panels: green while the clock runs.
inline constexpr long kClockRunningGreen = Rgb(0, 255, 0);
// Twips in one logical pixel of a window at its own scale.
inline constexpr int kTwipsPerPixel = 15;

enum class TextAlign { Left, Right, Center };

struct Control {
  std::string Caption{};
  std::string ToolTip{};
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  double FontSize = 8;
  bool FontBold = false;
  bool Visible = true;
  bool Enabled = true;
  long BackColor = kNoColor;
  long ForeColor = kBlack;
  TextAlign Alignment = TextAlign::Left;
  bool Border = false;
  std::string Picture{};  // the picture file shown; empty for none
  std::string FontName{};  // the face of the caption; empty for the window's own
  bool FontItalic = false;

  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  // Centres this control on another (both in the same container).
  void CentreOn(const Control& other) {
    Left = other.Left + other.Width / 2 - Width / 2;
    Top = other.Top + other.Height / 2 - Height / 2;
  }
};

// A list or combo box: its items and the selected row (-1 none); Text is a combo's edit text.
struct ListControl : Control {
  std::vector<std::string> Items{};
  int ListIndex = -1;
  std::string Text{};
};

// A check box or option button: its control and whether it is set.
struct CheckControl : Control {
  bool Checked = false;
};

// A menu item: its control name, caption ("&" before the access key), and whether it can be
// used. Available is false when the window or procedure behind the item is not part of this
// program; such an item is shown and disabled whatever Enabled says.
struct MenuItem {
  std::string Name{};
  std::string Caption{};
  bool Enabled = true;
  bool Visible = true;
  bool Available = true;
  bool Checked = false;  // the item's check mark
  std::vector<MenuItem> Items{};

  bool Usable() const { return Enabled && Available; }
  // The access key: the character after the first single "&" (upper case); 0 when none.
  char AccessKey() const;
  // The caption without the access-key marks ("&&" is one "&").
  std::string PlainCaption() const;
};

// The shared layout of a window from its design size: its width is the screen's width times
// the smaller of cap and factor x (design width / design height) / the screen's aspect ratio,
// its height keeps the design ratio. Wf and H scale the controls' left and width, and their
// top, height and font size.
struct FormScale {
  double Width = 0;
  double Height = 0;
  double Wf = 1;
  double H = 1;
};
FormScale ScaleForm(double screenWidthTwips, double screenAspectRatio, double designWidth, double designHeight,
                    double factor, double cap = 0.95);
void ScaleControls(const FormScale& scale, std::initializer_list<Control*> controls);

}  // namespace tf
