#pragma once
// Which picture files stand for a player, a team's field and its logo when no picture of
// their own is given, and whether a picture file is usable.
//
// Picture names that come from league data are bare file names: a name with a separator, "..",
// a drive or a control character is never joined to a folder, never probed and never deleted,
// and a name built from a team's city is assigned only when it is such a name.

#include <string>

#include "model/World.h"

namespace tf {

// The generic picture group of player PlayerIndex of side LoopSide, from his position codes and
// his real-life line: display.PlayerImageGroup becomes "GENERIC", "QB", "QB-RUN", "RB", "WR",
// "OL", "DL", "LB", "DB", "K" or "P".
void GetPlayerImageGroup(World& w);

// display.PictureFound = 1 when display.PictureFolder + display.PictureFileName is a file of
// more than 9 bytes. A file of 9 bytes or less is a placeholder: it is deleted, but only when
// the name is bare and the folder lies inside one of the picture folders of the data tree
// (player photos, team logos, uniforms, stadiums). Never throws: every failure reads as 0.
void CheckPictureFile(World& w);

// Fills the vertical (game plan) and horizontal (team settings) field-picture names of the team
// of side LoopSide from its park's surface, its abbreviation and its season year, and blanks
// its two uniform pictures; a home park outside 1..3000 becomes 1 in the side's team header.
// With scratch.LogoRepairMode 1 it only names the team's generic logo picture, keeps the field
// pictures and resets the mode to 0. Changes the records in memory only.
void ChooseFieldPicture(World& w);

// The main window's background picture, which the windows over it take as theirs: the texture
// file of the current folder, or none ("") where the desktop cannot show it (a missing one is
// no error).
inline constexpr const char* kTexturePicture = "FootballTexture.jpg";
std::string MainWindowPicture(World& w);

}  // namespace tf
