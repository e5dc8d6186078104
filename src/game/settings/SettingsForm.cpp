// The pages and named controls of the settings windows, their change handling and their
// design layout.

#include "game/settings/SettingsForm.h"

#include <algorithm>

#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "model/Services.h"
#include "support/Fault.h"

namespace tf {
namespace {

// Holds the named controls of a settings window in one flat vector and finds them through a map
// from name to position. Building starts with BeginPage, which sets up a page and a layout cursor
// that the Add calls move down its columns; ScaleToScreen then turns the design sizes into window
// sizes. Values change along two paths: the User calls first ask whether the control is usable,
// while the Set calls they pass on to skip that test, so code can change a disabled control.
// Either path stores the new value before Changed runs the handler, so a handler reads the new
// state.
constexpr double kMargin = 120;
constexpr double kTabStripHeight = 360;

}  // namespace

// The map holds positions rather than pointers, because Controls may move its elements when it
// grows. For the same reason a returned reference must not be kept across a later Add call. An
// unknown name throws.
SettingControl& SettingsForm::operator[](const std::string& name) {
  const auto it = index_.find(name);
  if (it == index_.end()) throw FaultError("no control " + name);
  return Controls[it->second];
}

const SettingControl& SettingsForm::operator[](const std::string& name) const {
  const auto it = index_.find(name);
  if (it == index_.end()) throw FaultError("no control " + name);
  return Controls[it->second];
}

// Runs the handler at once, inside the call that changed the value. A control without a handler is
// simply stored.
void SettingsForm::Changed(const std::string& name) {
  const auto it = handlers_.find(name);
  if (it != handlers_.end()) it->second();
}

void SettingsForm::SetCheck(const std::string& name, int value) {
  SettingControl& c = (*this)[name];
  // Setting the value already held raises no change. This also ends the chain when two handlers
  // set each other's controls to values that agree.
  if (c.Value == value) return;
  c.Value = value;
  Changed(name);
}

// Leaves the whole group without a choice and runs no handler.
void SettingsForm::ClearOptions(const std::string& group) {
  for (const std::string& member : groups_[group]) (*this)[member].Value = 0;
}

void SettingsForm::SetOption(const std::string& name) {
  SettingControl& c = (*this)[name];
  if (c.Value == 1) return;
  const auto group = groupOf_.find(name);
  // The group is cleared before the new button is set, since the clearing covers that button too.
  // Only the newly chosen button raises a change; the one that loses its mark does not.
  if (group != groupOf_.end()) ClearOptions(group->second);
  c.Value = 1;
  Changed(name);
}

void SettingsForm::SetList(const std::string& name, int index) {
  SettingControl& c = (*this)[name];
  // An index outside the list becomes -1, no selection, with empty text: in a list of 3 entries, 3
  // and -5 both end as -1.
  if (index < -1 || index >= static_cast<int>(c.Items.size())) index = -1;
  if (c.ListIndex == index) return;
  c.ListIndex = index;
  c.Text = index >= 0 ? c.Items[static_cast<std::size_t>(index)] : std::string();
  Changed(name);
}

// Selects the first entry that matches exactly, including case. With no match the earlier
// selection is dropped and -1 is returned.
int SettingsForm::SetListText(const std::string& name, const std::string& text) {
  const SettingControl& c = (*this)[name];
  const auto it = std::find(c.Items.begin(), c.Items.end(), text);
  const int index = it == c.Items.end() ? -1 : static_cast<int>(it - c.Items.begin());
  SetList(name, index);
  return index;
}

void SettingsForm::SetText(const std::string& name, const std::string& text) {
  SettingControl& c = (*this)[name];
  if (c.Text == text) return;
  c.Text = text;
  Changed(name);
}

void SettingsForm::SetScroll(const std::string& name, int value) {
  SettingControl& c = (*this)[name];
  // std::clamp needs Min not above Max, so the range must be set before the value.
  value = std::clamp(value, c.Min, c.Max);
  if (c.Value == value) return;
  c.Value = value;
  Changed(name);
}

// Drops the old selection and runs no handler, so a caller that needs a selection must set it
// after filling. Selected gets one cleared mark per entry, which keeps it the same length as Items
// for UserMultiSelect.
void SettingsForm::FillList(const std::string& name, std::vector<std::string> items) {
  SettingControl& c = (*this)[name];
  c.Items = std::move(items);
  c.ListIndex = -1;
  c.Text.clear();
  c.Selected.assign(c.Items.size(), 0);
}

std::string SettingsForm::ListText(const std::string& name) const {
  const SettingControl& c = (*this)[name];
  return c.ListIndex >= 0 && c.ListIndex < static_cast<int>(c.Items.size()) ? c.Items[static_cast<std::size_t>(c.ListIndex)]
                                                                            : std::string();
}

void SettingsForm::UserCheck(const std::string& name, int value) {
  if (Usable(name)) SetCheck(name, value ? 1 : 0);
}

void SettingsForm::UserOption(const std::string& name) {
  if (Usable(name)) SetOption(name);
}

void SettingsForm::UserSelect(const std::string& name, int index) {
  if (Usable(name)) SetList(name, index);
}

// Unlike the single-value calls, this raises a change even when the row already had that mark.
void SettingsForm::UserMultiSelect(const std::string& name, int row, bool selected) {
  SettingControl& c = (*this)[name];
  if (!Usable(name) || row < 0 || row >= static_cast<int>(c.Selected.size())) return;
  c.Selected[static_cast<std::size_t>(row)] = selected ? 1 : 0;
  c.ListIndex = row;
  Changed(name);
}

void SettingsForm::UserText(const std::string& name, const std::string& text) {
  if (Usable(name)) SetText(name, text);
}

void SettingsForm::UserScroll(const std::string& name, int value) {
  if (Usable(name)) SetScroll(name, value);
}

void SettingsForm::UserCommand(const std::string& name) {
  if (Usable(name)) Changed(name);
}

void SettingsForm::TakeTexture() {
  const std::string texture = InProgramFolder(w_, kTexturePicture);
  // An empty path stands for no background when the picture cannot be shown.
  BackgroundPicture = w_.services.Pictures->CanShow(texture) ? texture : std::string();
}

void SettingsForm::Tab_Click(int tab) {
  // A disabled tab or a number without a page leaves the current page showing.
  if (!TabEnabled || tab < 0 || tab >= static_cast<int>(PageFrames.size())) return;
  CurrentTab = tab;
  for (std::size_t p = 0; p < PageFrames.size(); ++p) PageFrames[p].Visible = static_cast<int>(p) == tab;
}

void SettingsForm::BeginPage(int page, int columns, const std::string& caption) {
  // The first page sizes the tab strip from the design size; later pages reuse it, and their
  // frames are measured from it.
  if (Tab.Width <= 0) {
    Tab.Left = kMargin;
    Tab.Top = kMargin;
    Tab.Width = designWidth_ - 2 * kMargin;
    Tab.Height = designHeight_ - 900;
    Tab.FontSize = kSettingsFontSize;
  }
  while (static_cast<int>(PageFrames.size()) <= page) {
    Control frame;
    frame.Left = kMargin;
    frame.Top = kTabStripHeight;
    frame.Width = Tab.Width - 2 * kMargin;
    frame.Height = Tab.Height - kTabStripHeight - kMargin;
    frame.FontSize = kSettingsFontSize;
    // Only the first frame starts visible, matching a window that opens on its first page.
    frame.Visible = PageFrames.empty();
    PageFrames.push_back(frame);
  }
  PageFrames[static_cast<std::size_t>(page)].Caption = caption;
  page_ = page;
  columns_ = std::max(1, columns);
  column_ = 0;
  // A captioned frame starts its rows half a row lower, to keep them clear of the caption.
  pageTop_ = caption.empty() ? kMargin : kMargin + kSettingsRowHeight / 2;
  rowTop_ = pageTop_;
}

void SettingsForm::NextColumn() {
  ++column_;
  rowTop_ = pageTop_;
}

SettingControl& SettingsForm::Add(SettingKind kind, const std::string& name, const std::string& caption, int rows) {
  const Control& frame = PageFrames[static_cast<std::size_t>(page_)];
  const double height = rows * kSettingsRowHeight;
  // The second test keeps a control taller than the column at its top instead of moving it on for
  // nothing.
  if (rowTop_ + height > frame.Height - kMargin && rowTop_ > pageTop_) NextColumn();
  // The margins lie before, between and after the columns. A frame 9960 wide with 3 columns gives
  // (9960 - 480) / 3 = 3160, so the columns start at 120, 3400 and 6680 and the last ends 120
  // short of the edge.
  const double columnWidth = (frame.Width - kMargin * (columns_ + 1)) / columns_;
  SettingControl c;
  c.Name = name;
  c.Kind = kind;
  c.Caption = caption;
  c.Page = page_;
  c.Left = kMargin + column_ * (columnWidth + kMargin);
  c.Top = rowTop_;
  c.Width = columnWidth;
  c.Height = height - 30;
  c.FontSize = kSettingsFontSize;
  c.DropDown = kind == SettingKind::List;
  c.Frame = frame_;
  rowTop_ += height;
  if (index_.count(name) != 0) throw FaultError("control named twice: " + name);
  index_[name] = Controls.size();
  Controls.push_back(std::move(c));
  return Controls.back();
}

SettingControl& SettingsForm::AddLabelled(SettingKind kind, const std::string& name, const std::string& caption,
                                          const std::string& label) {
  SettingControl& labelControl = Add(SettingKind::Label, name + ".Label", label);
  const double width = labelControl.Width;
  // The label takes 55 percent less a gap of 60, the control the other 45. In a column 2000 wide
  // the label is 1040 wide and the control runs from 1100 for 900.
  labelControl.Width = width * 0.55 - 60;
  const double left = labelControl.Left + width * 0.55;
  const double top = labelControl.Top;
  SettingControl c;
  c.Name = name;
  c.Kind = kind;
  c.Caption = caption;
  c.Page = page_;
  c.Left = left;
  c.Top = top;
  c.Width = width * 0.45;
  c.Height = kSettingsRowHeight - 30;
  c.FontSize = kSettingsFontSize;
  c.DropDown = kind == SettingKind::List;
  c.Frame = frame_;
  if (index_.count(name) != 0) throw FaultError("control named twice: " + name);
  index_[name] = Controls.size();
  Controls.push_back(std::move(c));
  return Controls.back();
}

void SettingsForm::AddHeading(const std::string& caption, const std::string& frameName) {
  // Cleared first so that the heading does not belong to the previous frame. The controls added
  // next belong to this heading, or to no frame when frameName is empty.
  frame_.clear();
  SettingControl& c =
      Add(SettingKind::Label, frameName.empty() ? "Heading." + std::to_string(Controls.size()) : frameName, caption);
  c.FontBold = true;
  frame_ = frameName;
}

bool SettingsForm::Usable(const std::string& name) const {
  const SettingControl& c = (*this)[name];
  // Disabling a named heading blocks user input to every control under it without touching their
  // own Enabled flags. Only one level is followed.
  return c.Enabled && (c.Frame.empty() || (*this)[c.Frame].Enabled);
}

void SettingsForm::AddOptions(const std::string& group, const std::string& heading,
                              const std::vector<std::pair<std::string, std::string>>& options) {
  // A heading stays with its buttons: both start the next column when they do not fit below.
  const Control& frame = PageFrames[static_cast<std::size_t>(page_)];
  if (!heading.empty() && rowTop_ + 2 * kSettingsRowHeight > frame.Height - kMargin && rowTop_ > pageTop_) NextColumn();
  if (!heading.empty()) Add(SettingKind::Label, "Heading." + std::to_string(Controls.size()), heading).FontBold = true;
  // Only the first button takes a row from the layout; the others share it in equal steps. Three
  // buttons in a width of 3000 stand 1000 apart, each 940 wide. The list must not be empty, and
  // the position is copied out before the later push_back calls can invalidate the reference.
  SettingControl& first = Add(SettingKind::Option, options.front().first, options.front().second);
  const double left = first.Left;
  const double top = first.Top;
  const double width = first.Width / static_cast<double>(options.size());
  first.Width = width - 60;
  groups_[group].push_back(options.front().first);
  groupOf_[options.front().first] = group;
  for (std::size_t i = 1; i < options.size(); ++i) {
    SettingControl c;
    c.Name = options[i].first;
    c.Kind = SettingKind::Option;
    c.Caption = options[i].second;
    c.Page = page_;
    c.Left = left + static_cast<double>(i) * width;
    c.Top = top;
    c.Width = width - 60;
    c.Height = kSettingsRowHeight - 30;
    c.FontSize = kSettingsFontSize;
    c.DropDown = false;
    c.Frame = frame_;
    if (index_.count(c.Name) != 0) throw FaultError("control named twice: " + c.Name);
    index_[c.Name] = Controls.size();
    groups_[group].push_back(c.Name);
    groupOf_[c.Name] = group;
    Controls.push_back(std::move(c));
  }
}

SettingControl& SettingsForm::AddBeside(const std::string& name, const std::string& caption, double width) {
  // Works on the control added last, so it must directly follow that call. A caption of 10
  // characters narrows it to 1350, or to less if the new label needs the room.
  SettingControl& last = Controls.back();
  // Just after the caption of the control (about 95 twips a character at the design font).
  last.Width = std::min(last.Width - width, static_cast<double>(last.Caption.size()) * 95 + 400);
  SettingControl c;
  c.Name = name;
  c.Kind = SettingKind::Label;
  c.Caption = caption;
  c.Page = last.Page;
  c.Left = last.Left + last.Width;
  c.Top = last.Top;
  c.Width = width;
  c.Height = last.Height;
  c.FontSize = kSettingsFontSize;
  c.DropDown = false;
  c.Frame = last.Frame;
  if (index_.count(name) != 0) throw FaultError("control named twice: " + name);
  index_[name] = Controls.size();
  Controls.push_back(std::move(c));
  return Controls.back();
}

// Takes its position from the caller and leaves the layout cursor alone, so it can come between
// page controls. No page or frame is assigned.
SettingControl& SettingsForm::AddOutside(SettingKind kind, const std::string& name, const std::string& caption,
                                         double left, double top, double width, double height) {
  SettingControl c;
  c.Name = name;
  c.Kind = kind;
  c.Caption = caption;
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.FontSize = kSettingsFontSize;
  c.DropDown = false;
  if (index_.count(name) != 0) throw FaultError("control named twice: " + name);
  index_[name] = Controls.size();
  Controls.push_back(std::move(c));
  return Controls.back();
}

// Multiplies the stored sizes in place, so it belongs after the last Add call and must run once; a
// second run would scale the scaled sizes again. The design's proportions are kept: a 12000 by
// 9000 design given a width of 18000 becomes 13500 high, and both factors are 1.5.
void SettingsForm::ScaleToScreen(double f, const std::function<bool(int page)>& centreFrames) {
  const double aspect = designWidth_ / designHeight_;
  const double newWidth = w_.program.ScreenWidthPixels * kTwipsPerPixel * f;
  const double newHeight = newWidth / aspect;
  heightFactor_ = newHeight / designHeight_;
  widthFactor_ = newWidth / designWidth_;
  w_.program.FormHeightFactor = heightFactor_;
  w_.program.FormWidthFactor = widthFactor_;
  Width = newWidth;
  Height = newHeight;
  const double W = widthFactor_;
  const double H = heightFactor_;
  // The tab strip grows and moves with the window; its captions keep the design's font.
  Tab.Width *= W;
  Tab.Height *= H;
  Tab.Left *= W;
  Tab.Top *= H;
  for (std::size_t p = 0; p < PageFrames.size(); ++p) {
    Control& frame = PageFrames[p];
    frame.Width *= W;
    frame.Height *= H;
    frame.FontSize *= H;
    // Uses the tab width already scaled above. Frames that are not centred keep their design Left.
    if (centreFrames(static_cast<int>(p))) frame.Left = (Tab.Width - frame.Width) / 2;
  }
  for (SettingControl& c : Controls) {
    c.Left *= W;
    c.Width *= W;
    c.Top *= H;
    // Drop-down lists keep their design height, though their font still grows.
    if (!c.DropDown) c.Height *= H;
    if (c.Kind != SettingKind::Scroll) c.FontSize *= H;
  }
}

}  // namespace tf
