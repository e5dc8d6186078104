#pragma once
// The pictures of the game window's field: the field picture under the lines and boxes (the
// stadiums folder's picture for the layout, the home park's surface, the home team's season and
// the weather, or the home team's own) and the home logo at midfield.

#include <string>

namespace tf {

struct World;
struct FieldScene;

// The field picture's path in the stadiums folder for the vertical or the horizontal field;
// empty when neither the home team's own picture nor the built-in one can be shown.
std::string FieldBackgroundPicture(const World& w, bool vertical);

// Puts the field picture and, on the horizontal field with the midfield logo chosen, the home
// logo (a square 0.09 of the window's height, centred on the field) into `scene`. Nothing
// changes once the game is over or while its display is skipped: the field keeps its picture.
void AddFieldPictures(const World& w, FieldScene& scene, long windowHeight);

}  // namespace tf
