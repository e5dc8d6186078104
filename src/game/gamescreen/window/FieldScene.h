#pragma once
// The field of the game window as a scene: every item the field widget paints (the field's
// stripes and end zones, the ball, the markers, the 22 player boxes with their captions and
// statistics lines), each with its place in twips inside the field picture, its colours and
// its text. The scene is computed from the game state before each snap, for the horizontal or
// the vertical field, and never changes the game: the coverage and ratings it shows are those
// the engine left, so a game draws the same numbers whether a window shows it or not.

#include <string>
#include <vector>

#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;
struct PlayState;
struct FormationTables;
struct Side;

// A colour as the game's records hold it: red in the low byte, then green, then blue.
using WinColor = long;

struct SceneItem {
  // "stripe", "endzone", "endzonelabel", "midlogo", "ball", "down", "firstdown", "post", "olab", "dlab",
  // "ostat", "dstat" (a midfield logo's text is its picture's path)
  std::string Kind;
  int Index = 0;      // the slot of a player box or statistics line
  long Left = 0;
  long Top = 0;
  long Width = 0;
  long Height = 0;
  std::string Text;
  WinColor Fore = kBlack;
  WinColor Back = kWhite;
  bool Bold = false;
  int FontPoints = 8;
  double FontSize = 0;   // points of a box's caption or a statistics line (0: sized to the box)
  long StandardWidth = 0;   // a player box's size before its player's weight is applied (0: not
  long StandardHeight = 0;  // sized by weight)
  std::string FontName;  // the face of the text; empty for the field's own face
  bool Visible = true;  // a hurt player's box is hidden between its blinks
};

// The start spot of a player box in the horizontal field's path units (frame 0 of the play
// paths): depth along the field, lateral across it.
struct StartSpot {
  double Lateral = -99;
  double Depth = -99;
};

struct FieldScene {
  bool Vertical = false;
  long Width = 0;          // the field picture, twips
  long Height = 0;
  long ImageTop = 0;       // the field image inside it (the vertical field scrolls)
  long ImageHeight = 0;
  std::string BallHashSpot;
  double BallLateral = 0;
  double BallWidth = 0;
  std::vector<SceneItem> Items;
  Arr<StartSpot, 1, 11> OffenseSpots;
  Arr<StartSpot, 1, 11> DefenseSpots;
  // The places of the vertical field (offset in box widths, row): -99 unplaced.
  Arr<double, 1, 11> OffenseBoxLateral;
  Arr<long, 1, 11> OffenseBoxDepth;
  Arr<double, 1, 11> DefenseBoxLateral;
  Arr<long, 1, 11> DefenseBoxDepth;
  // The faces the vertical field's box captions show (a team's field font once it could be
  // applied; empty for the field's own face). A face that cannot be applied leaves the one
  // shown before.
  std::string OffenseFontName;
  std::string DefenseFontName;
  // The offence's skill-player pictures stay hidden for the snap (the kicks).
  bool SkillImagesHidden = false;
  // The field picture painted under the items (a path); empty: the field's plain green.
  std::string BackgroundPicture;

  const SceneItem* Find(const std::string& kind, int index = 0) const;
  // One line an item: kind, index, place, size, colours and text; the golden form of a scene.
  std::string ToText() const;
};

// The player boxes' captions in the chosen player font size (one point more, times the
// window's scale, which grows by a quarter for each 11175 twips of height past the first and is
// never below 1) and the statistics lines one point larger; on the horizontal field each side's
// captions in its team's own font where its plan asks for it and the machine has it.
void SetBoxCaptionFonts(const World& w, FieldScene& scene, long windowHeight);

// With "Player Size" chosen for the horizontal field, the player boxes of a scrimmage down grow
// with their player's weight (over 220 and under 500 pounds) in both sides by the square root
// of weight / 220, to at most 1.3 times; the offensive line's boxes are at least 1.15 times the
// standard. A box keeps its left and top; a box kept from the field shown is sized from its
// standard. The vertical field's boxes keep their sizes.
void SizeBoxesByWeight(const World& w, FieldScene& scene);

// The sizes the scene is computed for: the field picture and the game window, twips.
struct FieldFrame {
  long FieldWidth = 13440;
  long FieldHeight = 4500;
  long WindowWidth = 16800;
  long WindowHeight = 12000;
  long ScreenHeight = 16200;  // the screen's height in twips
};

// The offence's start spots of a scrimmage play in formation table `index` (the lane "M", "L",
// "R", "L+" or "R+" of the ball), as the call's options (shotgun, pistol, strong side, special
// formation, backs and tight ends split wide) and the backs' preferred sides in `offense`'s
// lineup place them; without a side the backs keep their places and no tight end is wide.
void ScrimmageStartSpots(const PlayState& p, const FormationTables& f, const Side* offense, int index,
                         const std::string& spot, Arr<StartSpot, 1, 11>& at);

// The field before the coming snap, for the orientation the setup's FieldLayout chooses. The
// world is only read: ratings are worked out on a copy of the scratch values they use.
// `shown` is the scene on the window now: a field keeps its boxes where a slot of the called
// formation is empty, and the vertical one its box faces where a team's font cannot be applied.
FieldScene ComputeFieldScene(World& w, const FieldFrame& frame, const FieldScene* shown = nullptr);
FieldScene ComputeHorizontalField(World& w, const FieldFrame& frame, const FieldScene* shown = nullptr);
FieldScene ComputeVerticalField(World& w, const FieldFrame& frame, const FieldScene* shown = nullptr);

}  // namespace tf
