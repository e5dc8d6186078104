#pragma once
// What the team administration windows share: the league's teams listed by city name, the
// team loaded into side 1 as the editors switch teams, their layout on the screen, and the
// picture and sound files they list, preview and name.
//
// File names picked from a list are bare names of the listed folder; a name read from a team's
// records is joined to its folder only when it is bare (support/Paths.h), so a record never
// leads a preview or a sound outside its folder.

#include <optional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

// A text box: its text is the caption; MaxLength 0 takes any length.
struct TextBoxControl : Control {
  int MaxLength = 0;
};

// A horizontal scroll bar and its value.
struct ScrollBarControl : Control {
  int Min = 0;
  int Max = 0;
  int Value = 0;
};

// A list box in which several rows may be selected: one flag a row.
struct SelectListControl : ListControl {
  std::vector<bool> Selected{};

  // Replaces the rows; none is selected.
  void SetItems(std::vector<std::string> items);
  void SelectAll(bool selected);
  int SelectedCount() const;
  bool IsSelected(std::size_t row) const { return row < Selected.size() && Selected[row]; }
};

// A statistics line stores its season as the year less this.
inline constexpr int kSeasonYearCodeBase = 1850;

// The controls of these windows as they stand on their dark green: a caption in bold white
// 9-point text, a command button, a white list or combo box, and a check box or option with a
// white caption.
Control WhiteCaption(const std::string& caption, double left, double top, double width, double height = 285);
Control CommandButton(const std::string& caption, double left, double top, double width, double fontSize = 9);
ListControl WhiteList(double left, double top, double width, double height, double fontSize = 9);
CheckControl WhiteCheck(const std::string& caption, double left, double top, double width, double fontSize = 9);

// A frame: a caption over a bordered box; a command button of a given height (small font); a
// white text box; a horizontal scroll bar from min to max.
Control FrameCaption(const std::string& caption, double left, double top, double width, double height);
Control SmallButton(const std::string& caption, double left, double top, double width, double height = 420);
TextBoxControl TextBox(double left, double top, double width, int maxLength = 0, const std::string& text = {});
ScrollBarControl HorizontalBar(double left, double top, double width, int min, int max);

// One line of a team list: the slot and its city name without trailing blanks.
struct TeamLine {
  int Team = 0;
  std::string City;
};

// Every slot 1..192 whose city name is not blank, sorted by city name in character-code order
// with an exchange sort (two slots of one city keep the order the sort leaves them in).
std::vector<TeamLine> TeamsByName(const World& w);

// Loads team into game side 1 as the editors do when they switch teams: LoopSide 1, TeamNumber
// and side 1's team number set to it, then LoadTeam.
void LoadTeamIntoSideOne(World& w, int team);

// The editors' size: the screen's width times the smaller of cap and cap x the design's
// width-to-height ratio / the screen's aspect ratio, the height keeping the design ratio.
FormScale ScaleAdminForm(const World& w, double designWidth, double designHeight, double cap);
// The same with the factor of the design ratio apart from the cap: the smaller of cap and
// factor x the design's ratio / the screen's.
FormScale ScaleAdminForm(const World& w, double designWidth, double designHeight, double factor, double cap);

// The regular files of a folder in name order whose names end (compared in upper case) in one
// of the given endings (".JPG"...); every file when none is given. Links and sub-folders are
// left out. Names are in record text (Windows-1252).
std::vector<std::string> ListedFiles(const std::string& folder, const std::vector<std::string>& endings = {});

// The path of a file named by record text inside folder, when the name is bare; an existing
// file of the name in another letter case is found.
std::optional<std::string> FileInFolder(const std::string& folder, const std::string& name);

// The picture a preview shows for a file of a folder: its path when the name is bare and the
// picture can be shown (PictureFiles), else empty.
std::string PreviewPicture(const World& w, const std::string& folder, const std::string& name);

// Whether the last four characters of a name, upper-cased, are one of the endings.
bool EndsInOneOf(const std::string& name, const std::vector<std::string>& endings);

}  // namespace tf
