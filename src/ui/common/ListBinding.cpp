#include "ui/common/ListBinding.h"

#include <QBrush>
#include <QPixmap>
#include <QResizeEvent>

#include "platform/QtText.h"
#include "ui/common/FormDialog.h"

namespace tf {

void ApplyList(QListWidget* list, const ListControl& c, const TwipScale& scale) {
  ApplyControl(list, c, scale);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, Qt::white);
  list->setPalette(palette);
  bool same = list->count() == static_cast<int>(c.Items.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == ToQt(c.Items[static_cast<std::size_t>(i)]);
  if (!same) {
    const QSignalBlocker block(list);
    list->clear();
    for (const std::string& item : c.Items) list->addItem(ToQt(item));
  }
  if (list->currentRow() != c.ListIndex) {
    const QSignalBlocker block(list);
    list->setCurrentRow(c.ListIndex);
  }
  if (c.ListIndex >= 0 && c.ListIndex < list->count()) list->scrollToItem(list->item(c.ListIndex));
}

void ApplyCombo(QComboBox* combo, const ListControl& c, const TwipScale& scale) {
  ApplyControl(combo, c, scale);
  QStringList items;
  for (const std::string& item : c.Items) items << ToQt(item);
  bool same = combo->count() == items.size();
  for (int i = 0; same && i < items.size(); ++i) same = combo->itemText(i) == items[i];
  const QSignalBlocker block(combo);
  if (!same) {
    combo->clear();
    combo->addItems(items);
  }
  combo->setPlaceholderText(ToQt(c.Text));
  combo->setCurrentIndex(c.ListIndex);
}

void ApplyCheck(QAbstractButton* box, const Control& c, bool checked, const TwipScale& scale) {
  ApplyButton(box, c, scale);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Button, Qt::white);
  // Without a colour of its own the box is not painted, and the style fills an unticked box
  // with the window's colour.
  if (c.BackColor == kNoColor) palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  box->setPalette(palette);
  box->setChecked(checked);
}

FolderListView::FolderListView(FolderListControl& folders, QWidget* parent) : QListWidget(parent), folders_(folders) {
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const std::string name = item->data(Qt::UserRole).toString().toStdString();
    if (folders_.Enter(name)) Q_EMIT Entered();
  });
  drives_ = new QComboBox(this);
  drives_->setObjectName(QStringLiteral("Drive1"));
  drives_->hide();
  connect(drives_, &QComboBox::activated, this, [this](int index) {
    if (folders_.DriveChange) folders_.DriveChange(index);
    // The list shows the drive of the folder shown, whatever the change did.
    Q_EMIT Entered();
    Sync();
  });
}

void FolderListView::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  PlaceDriveList();
}

void FolderListView::PlaceDriveList() {
  const bool offered = !folders_.Drives.empty();
  const int height = offered ? drives_->sizeHint().height() : 0;
  setViewportMargins(0, height, 0, 0);
  if (!offered) {
    drives_->hide();
    return;
  }
  const QRect inside = contentsRect();
  drives_->setGeometry(inside.left(), inside.top(), inside.width(), height);
  drives_->show();
}

void FolderListView::Sync() {
  QStringList drives;
  for (const std::string& root : folders_.Drives) drives << ToQt(root);
  bool same = drives_->count() == drives.size();
  for (int i = 0; same && i < drives.size(); ++i) same = drives_->itemText(i) == drives[i];
  {
    const QSignalBlocker block(drives_);
    if (!same) {
      drives_->clear();
      drives_->addItems(drives);
    }
    drives_->setCurrentIndex(folders_.DriveIndex);
  }
  PlaceDriveList();
  if (shown_ == folders_.Path() && count() > 0) return;
  shown_ = folders_.Path();
  clear();
  auto add = [this](const QString& text, const std::string& name) {
    auto* item = new QListWidgetItem(text, this);
    item->setData(Qt::UserRole, QString::fromStdString(name));
  };
  add(QStringLiteral("[..]"), "..");
  for (const std::string& name : folders_.SubFolders()) add(QStringLiteral("[") + QString::fromStdString(name) + "]", name);
}

FolderListView* AddFolderChoice(FormDialog* window, FolderListControl& folders) {
  auto* list = new FolderListView(folders, window);
  QObject::connect(list, &FolderListView::Entered, window, [window] { window->Refresh(); });
  return list;
}

void ApplyFrame(QGroupBox* frame, const Control& c, const TwipScale& scale) {
  ApplyControl(frame, c, scale);
  frame->setTitle(ToQt(c.Caption));
}

void ApplyFolderList(FolderListView* list, const Control& c, const TwipScale& scale) {
  ApplyControl(list, c, scale);
  QPalette palette = list->palette();
  palette.setColor(QPalette::Base, Qt::white);
  list->setPalette(palette);
  list->Sync();
}

void ApplyButton(QAbstractButton* button, const Control& c, const TwipScale& scale) {
  ApplyControl(button, c, scale);
  button->setText(ToQt(c.Caption));
}

void PaintBackground(QWidget* window, long rgb, const std::string& picture) {
  QPalette palette = window->palette();
  const QPixmap texture = picture.empty() ? QPixmap() : QPixmap(QString::fromStdString(picture));
  if (texture.isNull()) palette.setColor(QPalette::Window, ToColor(rgb));
  else palette.setBrush(QPalette::Window, QBrush(texture));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

}  // namespace tf
