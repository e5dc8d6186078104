#pragma once
// What the league-folder and exchange windows' skins share: list boxes and folder lists on Qt
// list widgets, buttons and check boxes with their captions, and the window's background.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <string>

#include "leaguetools/FolderList.h"
#include "model/FormControls.h"
#include "ui/common/FormSkin.h"

namespace tf {

// Places the list and shows the model's items and selected row (items are replaced only when
// they differ, so a user's scrolling stays).
void ApplyList(QListWidget* list, const ListControl& c, const TwipScale& scale);

// Places a combo box and shows the model's items and selected row; a combo with no row
// selected shows the model's text in grey.
void ApplyCombo(QComboBox* combo, const ListControl& c, const TwipScale& scale);

// A folder box over a drive list: the box names the folder shown (its path, whole folders left
// out in the middle where it is wider than the box, whole in its tool tip); its list offers the
// drives, the one chosen marked, and choosing one is the combo's own activation.
void ApplyFolderBox(QComboBox* combo, const ListControl& drives, const std::string& folder, const TwipScale& scale);

// A folder list: the way down to the folder shown (from the root of its drive), the folder shown
// chosen, then its sub-folders; a double-click goes to that folder (the model's change handler
// runs) and then calls the owner's refresh. When the model
// offers drives, their list (Drive1) stands at the top of the folder list's place, and choosing
// one runs the model's drive change and the owner's refresh.
class FolderListView final : public QListWidget {
  Q_OBJECT

 public:
  FolderListView(FolderListControl& folders, QWidget* parent = nullptr);
  // Lists the folder shown now, and the drives with the chosen one.
  void Sync();
  QComboBox* DriveList() const { return drives_; }

 Q_SIGNALS:
  void Entered();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceDriveList();
  FolderListControl& folders_;
  std::string shown_;
  QComboBox* drives_;
};

class FormDialog;

// A window's folder choice: a folder list over the model's folders, a child of the window, whose
// step into a folder refreshes the whole window (the labels and lists that follow the folder).
FolderListView* AddFolderChoice(FormDialog* window, FolderListControl& folders);
// Places a folder list (white, as a list box) and lists the folder shown.
void ApplyFolderList(FolderListView* list, const Control& c, const TwipScale& scale);
// Places a frame and shows its caption as its title.
void ApplyFrame(QGroupBox* frame, const Control& c, const TwipScale& scale);
// Places a button or check box and shows its caption.
void ApplyButton(QAbstractButton* button, const Control& c, const TwipScale& scale);
// Places a check box or option button with its caption and value; its tick is drawn dark in
// its white box, whatever colour its caption takes.
void ApplyCheck(QAbstractButton* box, const Control& c, bool checked, const TwipScale& scale);
// Fills a window's background with a colour, or with a picture file (tiled) where one is given
// and can be read.
void PaintBackground(QWidget* window, long rgb, const std::string& picture = {});

}  // namespace tf
