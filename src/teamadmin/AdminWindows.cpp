/*
 * Supplies the parts the team administration windows are built from: ready-styled controls, the
 * sorted team list, form sizes, and file names checked against their folder. The control builders
 * layer on one another, a base builder giving the common style and the caller overriding what
 * differs. File names leave here as Windows-1252 text through ListedFiles and come back through
 * FileInFolder, which turns them into UTF-8 paths again; PreviewPicture rests on that lookup.
 */
#include "teamadmin/AdminWindows.h"

#include <sys/stat.h>

#include <algorithm>

#include "data/TeamFiles.h"
#include "game/loading/LoadTeam.h"
#include "model/Windows.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/Sort.h"

namespace tf {

Control WhiteCaption(const std::string& caption, double left, double top, double width, double height) {
  return {.Caption = caption, .Left = left, .Top = top, .Width = width, .Height = height, .FontSize = 9,
          .FontBold = true, .ForeColor = kWhite};
}

Control CommandButton(const std::string& caption, double left, double top, double width, double fontSize) {
  return {.Caption = caption, .Left = left, .Top = top, .Width = width, .Height = 375, .FontSize = fontSize};
}

ListControl WhiteList(double left, double top, double width, double height, double fontSize) {
  return ListControl{
      {.Left = left, .Top = top, .Width = width, .Height = height, .FontSize = fontSize, .BackColor = kWhite}};
}

CheckControl WhiteCheck(const std::string& caption, double left, double top, double width, double fontSize) {
  CheckControl check;
  // Assigning through the base reference fills only the Control part, so the check box's own
  // fields keep their defaults. The height is WhiteCaption's default of 285.
  static_cast<Control&>(check) = WhiteCaption(caption, left, top, width);
  check.FontSize = fontSize;
  return check;
}

Control FrameCaption(const std::string& caption, double left, double top, double width, double height) {
  Control frame = WhiteCaption(caption, left, top, width, height);
  frame.Border = true;
  return frame;
}

Control SmallButton(const std::string& caption, double left, double top, double width, double height) {
  Control button = CommandButton(caption, left, top, width, 8);
  // CommandButton fixes the height at 375, so it is replaced afterwards.
  button.Height = height;
  return button;
}

TextBoxControl TextBox(double left, double top, double width, int maxLength, const std::string& text) {
  TextBoxControl box;
  static_cast<Control&>(box) = {.Caption = text, .Left = left, .Top = top, .Width = width, .Height = 315,
                                .FontSize = 9, .BackColor = kWhite};
  box.MaxLength = maxLength;
  return box;
}

ScrollBarControl HorizontalBar(double left, double top, double width, int min, int max) {
  ScrollBarControl bar;
  static_cast<Control&>(bar) = {.Left = left, .Top = top, .Width = width, .Height = 255};
  bar.Min = min;
  bar.Max = max;
  return bar;
}

void SelectListControl::SetItems(std::vector<std::string> items) {
  Items = std::move(items);
  // Sized from Items, because the parameter has already been moved from. One flag per row must
  // hold here, or SelectedCount and IsSelected would answer for rows of the old list.
  Selected.assign(Items.size(), false);
  ListIndex = -1;
}

void SelectListControl::SelectAll(bool selected) { Selected.assign(Items.size(), selected); }

int SelectListControl::SelectedCount() const {
  return static_cast<int>(std::count(Selected.begin(), Selected.end(), true));
}

std::vector<TeamLine> TeamsByName(const World& w) {
  std::vector<TeamLine> lines;
  for (int team = 1; team <= kMaxTeams; ++team) {
    // The slot number travels with the name, since after sorting a line's position no longer tells
    // which slot it came from.
    std::string city = RTrim(w.league.CityNames[team]);
    if (!city.empty()) lines.push_back({team, std::move(city)});
  }
  // The sort takes first and last index, so an empty list would pass -1 as its last; it is
  // skipped.
  if (!lines.empty())
    ExchangeSortBy(lines, 0, static_cast<long>(lines.size()) - 1, [](const TeamLine& l) { return l.City; },
                   SortOrder::Ascending);
  return lines;
}

void LoadTeamIntoSideOne(World& w, int team) {
  // LoadTeam is handed only the world, so side and team must be set before the call.
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = team;
  w.sides[1].SideTeamNumber = team;
  LoadTeam(w);
}

FormScale ScaleAdminForm(const World& w, double designWidth, double designHeight, double cap) {
  return ScaleAdminForm(w, designWidth, designHeight, cap, cap);
}

FormScale ScaleAdminForm(const World& w, double designWidth, double designHeight, double factor, double cap) {
  const ScreenSize screen = w.services.Screen->Primary();
  // The width is passed in twips, not pixels: 1920 pixels at 15 twips each give 28800.
  return ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX, w.program.ScreenAspectRatio,
                   designWidth, designHeight, factor, cap);
}

bool EndsInOneOf(const std::string& name, const std::vector<std::string>& endings) {
  // "team.jpg" yields ".JPG", while "photo.jpeg" yields "JPEG" without its dot. Endings must
  // therefore be upper case and no longer than four characters to match.
  const std::string last = UpperAscii(name.size() > 4 ? name.substr(name.size() - 4) : name);
  return std::find(endings.begin(), endings.end(), last) != endings.end();
}

std::vector<std::string> ListedFiles(const std::string& folder, const std::vector<std::string>& endings) {
  std::vector<std::string> names;
  if (folder.empty()) return names;
  for (const std::string& entry : ListFolder(folder)) {
    const auto path = BareNameInside(folder, entry);
    if (!path) continue;
    struct stat st {};
    // lstat reports a link itself rather than its target, so links fail the regular-file test. An
    // entry that can't be examined is skipped too.
    if (::lstat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    std::string name = Utf8ToCp1252(entry);
    if (endings.empty() || EndsInOneOf(name, endings)) names.push_back(std::move(name));
  }
  return names;
}

std::optional<std::string> FileInFolder(const std::string& folder, const std::string& name) {
  if (folder.empty()) return std::nullopt;
  const std::string bare = Cp1252ToUtf8(name);
  // The bare-name test comes before ResolveIn, so a name with a path in it is never looked up.
  if (!BareNameInside(folder, bare)) return std::nullopt;
  return ResolveIn(folder, bare);
}

std::string PreviewPicture(const World& w, const std::string& folder, const std::string& name) {
  const auto path = FileInFolder(folder, name);
  // The path is tested first, so CanShow is asked only about a name that passed FileInFolder.
  if (!path || !w.services.Pictures->CanShow(*path)) return {};
  return *path;
}

}  // namespace tf
