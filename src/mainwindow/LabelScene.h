#pragma once
// A panel of the main window as one scene of painted labels: each label's text, rectangle in
// twips of the panel, colours, font and the click it carries (its kind and number), with the
// frames and pictures drawn over them. One widget paints a scene and hit-tests it; the form
// model never reads a widget back.

#include <string>
#include <vector>

#include "model/FormControls.h"

namespace tf {

struct SceneLabel {
  Control Look;
  std::string Name;  // the control array or control the label stands for ("Slab", "Llab", "TeamLabel")
  int Index = 0;     // its index in the array (0 for a single control)
  int Kind = 0;      // what a click opens: 1 a team, 2 a player, 3 a game's box score; 0 nothing
  long Number = 0;   // the team, league player or box-score number
};

struct LabelScene {
  double Width = 0;
  double Height = 0;
  std::vector<SceneLabel> Labels;  // in paint order
  std::vector<Control> Frames;     // borders around tables
  std::vector<Control> Pictures;   // photos and logos, over the labels

  // The label under a point of the panel (twips), the last painted first; -1 for none.
  int HitTest(double x, double y) const;
};

// The scene as text, one line a label (then a line a frame and a picture): the click, the
// rectangle, the colours, the font and the caption, so a changed order, tie, format or
// position shows as a changed line.
std::string SceneText(const LabelScene& scene);

}  // namespace tf
