#pragma once
// What the two settings windows (the preferences and the league rules) share: a tab strip over
// page frames, and named controls (labels, check boxes, option buttons, lists, text boxes,
// scroll bars, buttons, pictures) placed on the pages at their design positions in twips.
//
// Setting a control's value from code runs its change handling exactly as the user's change
// does, and only when the shown value actually changes; the windows rely on this (the weather
// draw, the interlocks, the usage levels). The skin reports the user's changes through the
// User* procedures, which go the same way.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/World.h"

namespace tf {

enum class SettingKind { Label, Check, Option, List, MultiList, Text, Scroll, Command, Picture };

struct SettingControl : ListControl {
  std::string Name{};
  SettingKind Kind = SettingKind::Label;
  int Page = -1;  // the page frame that holds it; -1 outside the pages
  int Value = 0;  // a check box or option button (0/1), a scroll bar's position
  int Min = 0;    // a scroll bar's range
  int Max = 0;
  std::vector<int> Selected{};  // a list of several selections: 1 per selected row
  bool DropDown = true;         // a list shown as a drop-down keeps its height when scaled
  std::string Frame{};          // the frame inside the page that holds it (its heading's name)
};

class SettingsForm {
 public:
  explicit SettingsForm(World& w) : w_(w) {}
  virtual ~SettingsForm() = default;
  SettingsForm(const SettingsForm&) = delete;
  SettingsForm& operator=(const SettingsForm&) = delete;

  std::string Caption;
  bool Visible = false;
  // The title bar closed the window and unloaded it: the next showing loads it afresh.
  bool Unloaded = false;
  double Width = 0;  // the window in twips
  double Height = 0;
  Control Tab{};     // the tab strip's place
  std::vector<std::string> TabCaptions;
  int CurrentTab = 0;
  bool TabEnabled = true;
  std::vector<Control> PageFrames;  // one a tab, shown only while its tab is current

  std::vector<SettingControl> Controls;
  // The picture the window is painted over (the program folder's texture), empty for none.
  std::string BackgroundPicture;

  SettingControl& operator[](const std::string& name);
  const SettingControl& operator[](const std::string& name) const;
  bool Has(const std::string& name) const { return index_.count(name) != 0; }
  // Enabled, and so is the frame that holds it: what the user can change.
  bool Usable(const std::string& name) const;

  // The user's changes, as the skin reports them: each stores the value and runs the control's
  // handling when the value changed.
  void UserCheck(const std::string& name, int value);
  void UserOption(const std::string& name);
  void UserSelect(const std::string& name, int index);
  void UserMultiSelect(const std::string& name, int row, bool selected);
  void UserText(const std::string& name, const std::string& text);
  void UserScroll(const std::string& name, int value);
  void UserCommand(const std::string& name);
  void Tab_Click(int tab);

  // The text a list shows for its selection ("" without one).
  std::string ListText(const std::string& name) const;

 protected:
  // Values set from code: the control's handling runs only when the value changes.
  void SetCheck(const std::string& name, int value);
  void SetOption(const std::string& name);  // selects it and clears the others of its group
  void ClearOptions(const std::string& group);
  void SetList(const std::string& name, int index);
  void SetText(const std::string& name, const std::string& text);
  void SetScroll(const std::string& name, int value);
  // Selects the entry whose text equals text; no selection when none does. Returns the index.
  int SetListText(const std::string& name, const std::string& text);
  int Check(const std::string& name) const { return (*this)[name].Value; }
  int ListIndex(const std::string& name) const { return (*this)[name].ListIndex; }
  bool OptionOn(const std::string& name) const { return (*this)[name].Value != 0; }
  void Enable(const std::string& name, bool on) { (*this)[name].Enabled = on; }
  void Show(const std::string& name, bool on) { (*this)[name].Visible = on; }
  void FillList(const std::string& name, std::vector<std::string> items);

  // The window's background: the program folder's texture where it is there and can be shown.
  void TakeTexture();

  // The handling of a control's change (a click, a selection, a text change, a scroll).
  void On(const std::string& name, std::function<void()> handler) { handlers_[name] = std::move(handler); }

  // Design layout: controls flow down the columns of a page, one row each unless told. A page
  // frame with a caption shows it on its border, and its rows start below it.
  void BeginPage(int page, int columns, const std::string& caption = "");
  void NextColumn();
  SettingControl& Add(SettingKind kind, const std::string& name, const std::string& caption, int rows = 1);
  // A caption on the left of the row and the control on the right (a list, a text box, a
  // scroll bar), as one row.
  SettingControl& AddLabelled(SettingKind kind, const std::string& name, const std::string& caption,
                              const std::string& label);
  // A heading over the rows that follow (a frame's caption). A named heading stands for its
  // frame: the controls added after it belong to the frame until EndFrame, and disabling the
  // heading disables them.
  void AddHeading(const std::string& caption, const std::string& frameName = "");
  void EndFrame() { frame_.clear(); }
  // Option buttons of one group side by side in one row, after their heading when it is given.
  void AddOptions(const std::string& group, const std::string& heading,
                  const std::vector<std::pair<std::string, std::string>>& options);
  // A label just after the caption of the control added last, on its row.
  SettingControl& AddBeside(const std::string& name, const std::string& caption, double width);
  // Outside the pages (buttons and labels below the tab strip).
  SettingControl& AddOutside(SettingKind kind, const std::string& name, const std::string& caption, double left,
                             double top, double width, double height);

  // Sizes the window to the screen: its width is the screen width x f (the window keeps its
  // shape), every control is scaled by the window's factors except those that keep their
  // design size; the page frames are centred across the tab strip when centreFrames holds for
  // the page.
  void ScaleToScreen(double f, const std::function<bool(int page)>& centreFrames);

  World& w_;
  double designWidth_ = 0;
  double designHeight_ = 0;
  double widthFactor_ = 1;
  double heightFactor_ = 1;

 private:
  void Changed(const std::string& name);
  std::map<std::string, std::size_t> index_;
  std::map<std::string, std::function<void()>> handlers_;
  std::map<std::string, std::vector<std::string>> groups_;
  std::map<std::string, std::string> groupOf_;
  // Layout cursor.
  int page_ = -1;
  int columns_ = 1;
  int column_ = 0;
  double rowTop_ = 0;
  double pageTop_ = 0;  // where the rows of the page's columns start
  std::string frame_;
};

// The twips of the design: one row of controls, the pages' margins.
inline constexpr double kSettingsRowHeight = 330;
inline constexpr double kSettingsFontSize = 8;

}  // namespace tf
