#pragma once
// The Modify Player window (MODIFYPLAYER) as a form model: one player of the side LoopSide,
// his general information, his ratings and one of his two stored statistics lines (real life
// or replay), each in a text box. The roster window opens it for the selected player or, with
// the caption "Create A New Player", for a new player of the shown team.
//
// Save checks the boxes and writes the side's records in memory only; the roster window
// writes the team file afterwards. Cancel (or the close box) asks first and leaves the
// records as they were. The window is hidden between showings, so its boxes keep their last
// contents (create mode keeps some of them on purpose).
//
// The projection steppers scale the statistics boxes with a draw per box. They draw from the
// window's own generator, never the game's, so a game plays the same with this window used
// as without it.

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"
#include "support/Numbers.h"
#include "support/Random.h"

namespace tf {

inline constexpr const char* kModifyPlayerCaption = "Modify Player";
inline constexpr const char* kCreatePlayerCaption = "Create A New Player";
inline constexpr const char* kDataEntryTitle = "Data entry error!";
inline constexpr const char* kExitWithoutSaving = "Exit without saving?";

// A labelled text box: Box.Caption is the text in the box.
struct EditBox {
  std::string Name;
  Control Label;
  Control Box;
};

// A control of an editor window at its design place, in twips.
Control EditorControl(double left, double top, double width, double height, std::string caption = {});

// Whether a code is one of a list (exactly, case included).
bool OneOfCodes(std::string_view code, std::initializer_list<std::string_view> list);

// The durability modifier letters the ratings record keeps.
inline constexpr int kDurabilityMinus = 'c';
inline constexpr int kDurabilityNone = 'd';
inline constexpr int kDurabilityPlus = 'e';

// The level 1..5 the master record keeps for a 1..10 rating.
int RatingLevel5(double rating);
// The overall defence rating from run defence, pass defence and pass rush.
int OverallDefense(int runDefense, int passDefense, int passRush);
// What every save of an editor ends a player with: his overall defence rating, the defence
// ratings cleared when he has no defensive position, and the master record's rating copies.
void FinishDefenseRatings(Side& s, int p);

class ModifyPlayerForm {
 public:
  // The client area in twips; the projection frame lies beyond its right edge.
  static constexpr double kDesignWidth = 10530;
  static constexpr double kDesignHeight = 8520;
  static constexpr int kSteppers = 6;

  explicit ModifyPlayerForm(World& w);

  void Form_Load();
  void Form_Activate();
  // Fills every box from player SelectedPlayer of side LoopSide and the line ModifyStatType.
  void LoadStats();
  void Option1_Click();  // "Real Life"
  void Option2_Click();  // "Replay Season"
  void ProjectionToolCommand_Click();
  void Command2_Click();  // Save
  void Command1_Click();  // Cancel
  // The close box: the cancel question; true when the window may close.
  bool QueryUnload();
  void AddCommand_Click(int index);
  void SubtractCommand_Click(int index);
  // What the roster window does before showing the window for a new player.
  void PrepareNewPlayer();

  // The box of a name (FTEXT, RNATTEXT, ...); an unknown name is a programming fault.
  EditBox& Item(std::string_view name);
  std::string& Text(std::string_view name) { return Item(name).Box.Caption; }

  World& w;
  bool Visible = false;
  std::string Caption = kModifyPlayerCaption;
  double Width = kDesignWidth;
  double Height = kDesignHeight;

  std::vector<EditBox> Boxes;
  // Section captions and the statistics column headers.
  std::vector<Control> Captions;
  Control Command1, Command2, ProjectionToolCommand;
  Control Frame1, Option1, Option2;
  bool Option1Value = true;
  Control ProjectionFrame;
  std::array<Control, kSteppers> AddCommand{}, SubtractCommand{}, Label37{};

  int ModifyStatType = 1;
  std::string ModifyPlayerLoaded = "N";
  // The message the last refused save showed ("" when the save passed).
  std::string LastMessage;

  // Where the steppers draw; the window's own generator unless a test gives another.
  RandomSource* Random;

 private:
  void BuildControls();
  void Step(int index, double factor);
  std::string CheckBoxes();
  void Write(int slot);
  double Value(std::string_view name) { return Val(Text(name)); }
  std::unique_ptr<Generator> generator_;
};

}  // namespace tf
