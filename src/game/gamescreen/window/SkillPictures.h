#pragma once
// The pictures beside the offence's player boxes while a play is called: the six skill
// players of the called formation (slots 1 to 5 and the quarterback in slot 6), each the
// team's uniform, the player's photo or a stock picture of his position group, placed by the
// formation and the field's orientation. Also the store of the two teams' uniform pictures,
// loaded once a game. The pictures are rebuilt from the game state and the field scene; the
// game itself is only read (the picture group works on a scratch value that is put back).

#include <string>

#include "game/gamescreen/window/FieldScene.h"
#include "model/FormControls.h"
#include "support/Bounded.h"

namespace tf {

struct World;

// The hidden store of the current game's uniform pictures: a side's image is visible when a
// usable uniform picture is loaded into it (Picture is then the file).
struct HiddenUniformView {
  Arr<Control, 1, 2> HiddenUniform;
  HiddenUniformView() {
    for (int k = 1; k <= 2; ++k) HiddenUniform[k].Visible = false;
  }
};

// Loads both sides' uniforms, once a game (the game's preparation clears the mark).
void DisplayHiddenGameUniforms(World& w, HiddenUniformView& v);
// Loads the uniform picture of game side `side` from its team's game plan.
void DisplayHiddenUniform(const World& w, HiddenUniformView& v, int side);

// The photo file of a player of a side, or "" when he has none that can be shown: a bare
// name ending in ".BMP", ".GIF", ".JPG" or "JPEG" (any case) whose base does not end in "_",
// of a file in the player-photo folder holding more than 50 bytes.
std::string PlayerPhotoPath(const World& w, int side, int player);

// SkillImage 1..6: Picture is the file shown, Caption the stock picture's name when the
// picture is a stand-in (its position group's picture of the image store).
struct SkillPictureView {
  Arr<Control, 1, 6> SkillImage;
  SkillPictureView() {
    for (int k = 1; k <= 6; ++k) SkillImage[k].Visible = false;
  }
};

// Chooses and places the six pictures on the field scene of the coming snap (the boxes, the
// ball and the ball's line as the scene drew them); `windowWidth` is the game window's width
// in twips, which sets the vertical field's receiver margin.
void DisplaySkillPlayerImages(World& w, const FieldScene& scene, const HiddenUniformView& uniforms,
                              double windowWidth, SkillPictureView& v);

}  // namespace tf
