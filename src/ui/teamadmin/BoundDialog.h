#pragma once
// The skin the team administration's windows share: a modal dialog whose widgets are each
// bound to one control of the form model. A binding makes its widget, forwards the user's
// event to the model's procedure (through FormDialog::Run, which repaints the dialog from the
// model afterwards) and copies the control onto the widget at every repaint. A window's skin
// is its list of bindings, made in the order the widgets lie on top of one another (frames
// first).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/GridControl.h"
#include "teamadmin/AdminWindows.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QResizeEvent;
class QScrollBar;
class QTabBar;

namespace tf {

class FolderListControl;
class FolderListView;
class GridView;

class BoundDialog : public FormDialog {
  Q_OBJECT

 public:
  void Refresh() override;
  // The widget bound to a control (nullptr when none is).
  QWidget* WidgetOf(const void* control) const;
  QPushButton* ButtonOf(const Control& c) const;

 protected:
  // caption, width, height and visible are the model's; background its window colour (or
  // kNoColor for the desktop's).
  BoundDialog(Prompter& prompter, const std::string& caption, const double& width, const double& height,
              const bool& visible, long background, QWidget* parent);

  QGroupBox* Frame(const Control& c);
  // A label; with `click`, one that answers a click.
  QLabel* Label(const Control& c, std::function<void()> click = {});
  // A picture box: the model's picture fitted in, or its caption when it names none.
  QLabel* Picture(const Control& c);
  QPushButton* Button(const Control& c, std::function<void()> click);
  // A check box or option button: a click stores its state in the model, then runs `click`.
  QCheckBox* Check(CheckControl& c, std::function<void()> click = {});
  QRadioButton* Option(CheckControl& c, std::function<void()> click);
  // A combo box: a choice stores the row (and its text) in the model, then runs `click`.
  QComboBox* Combo(ListControl& c, std::function<void()> click = {});
  // A list box of one choice: a click stores the row, then runs `click`.
  QListWidget* List(ListControl& c, std::function<void()> click = {});
  // A list box of several choices: a change of the selection is stored, then `changed` runs.
  QListWidget* MultiList(SelectListControl& c, std::function<void()> changed = {});
  // A text box: typing stores the text, then runs `changed`; leaving it runs `left`.
  QLineEdit* Edit(TextBoxControl& c, std::function<void()> changed = {}, std::function<void()> left = {});
  // A horizontal scroll bar: a change of value is stored, then runs `changed`; letting the
  // thumb go or leaving the bar runs `left`.
  QScrollBar* Bar(ScrollBarControl& c, std::function<void()> changed, std::function<void()> left = {});
  // A grid: a click on a cell runs `click` with its row and column.
  GridView* Grid(const GridControl& c, std::function<void(long row, long col)> click = {});
  // A folder list placed as `box`, over the model's folders.
  FolderListView* Folders(FolderListControl& folders, const Control& box);
  // A tab strip (its captions and the tab on show): a click runs `click` with the tab.
  QTabBar* Tabs(const Control& c, const std::vector<std::string>& captions, const int& tab,
               std::function<void(int)> click);

  // Whether the bindings are being copied from the model (events then change nothing).
  bool Refreshing() const { return refreshing_; }
  // What the close box runs (as a button of the window); without it the close box closes the
  // dialog and leaves the model as it is.
  std::function<void()> CloseBox;
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;
  // Extra work of a skin at each repaint, after the bindings.
  std::function<void(const TwipScale&)> AfterRefresh;
  // Shows the model's mouse pointer on the dialog, when the model has one.
  void BindPointer(MousePointer& pointer) { pointer_ = std::make_unique<PointerBinding>(this, pointer); }

 private:
  void Bind(const void* control, QWidget* widget, std::function<void(const TwipScale&)> apply);

  const std::string& caption_;
  const double& width_;
  const double& height_;
  bool refreshing_ = false;
  struct Binding {
    const void* Control;
    QWidget* Widget;
    std::function<void(const TwipScale&)> Apply;
  };
  std::vector<Binding> bindings_;
  std::unique_ptr<PointerBinding> pointer_;
};

}  // namespace tf
