#include "ui/common/ListBinding.h"

#include <algorithm>

#include <QBrush>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPixmap>
#include <QResizeEvent>
#include <QSignalBlocker>

#include "platform/QtText.h"
#include "support/Paths.h"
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
  // A text without a chosen entry is the box's text, as enabled as the box: drawn in the text's
  // colour, not greyed as a hint would be.
  QPalette colours = combo->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    colours.setColor(group, QPalette::PlaceholderText, colours.color(group, QPalette::ButtonText));
  combo->setPalette(colours);
  combo->setPlaceholderText(ToQt(c.Text));
  combo->setCurrentIndex(c.ListIndex);
}

namespace {

// A path shortened to fit `room` pixels by whole folders left out after its first one
// ("/home/…/Seasons/League"), or, where even its last folder does not fit, that folder cut.
QString ShortenedPath(const QString& path, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(path) <= room) return path;
  const QStringList parts = path.split(QLatin1Char('/'));  // parts[0] is empty: the path is absolute
  const QString ellipsis(QChar(0x2026));
  for (int from = 2; from < parts.size(); ++from) {
    const QString shortened = QLatin1Char('/') + parts[1] + QLatin1Char('/') + ellipsis + QLatin1Char('/') +
                              QStringList(parts.mid(from)).join(QLatin1Char('/'));
    if (metrics.horizontalAdvance(shortened) <= room) return shortened;
  }
  return metrics.elidedText(ellipsis + QLatin1Char('/') + parts.back(), Qt::ElideRight, room);
}

}  // namespace

void ApplyFolderBox(QComboBox* combo, const ListControl& drives, const std::string& folder, const TwipScale& scale) {
  ApplyCombo(combo, drives, scale);
  if (!combo->isEditable()) {
    combo->setEditable(true);
    combo->lineEdit()->setReadOnly(true);
  }
  const QString path = QString::fromStdString(folder.size() > 1 ? WithoutTrailingSep(folder) : folder);
  const int room = combo->width() - combo->height() - 8;  // the box less its arrow and margins
  const QSignalBlocker block(combo);
  combo->lineEdit()->setText(ShortenedPath(path, combo->fontMetrics(), std::max(room, 1)));
  combo->lineEdit()->setCursorPosition(0);
  combo->setToolTip(path);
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
    // A folder on the way down is held by its path, a sub-folder by its name.
    const std::string name = item->data(Qt::UserRole).toString().toStdString();
    const bool onTheWay = !name.empty() && name.front() == kSep;
    if (onTheWay ? folders_.SetPath(name) : folders_.Enter(name)) Q_EMIT Entered();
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
  // As a folder list names its folder: the way down to it, each folder a step further in, the
  // folder shown chosen; then its sub-folders, in brackets, a step further in again.
  const auto add = [this](std::size_t depth, const QString& text, const std::string& held) {
    auto* item = new QListWidgetItem(QString(static_cast<int>(depth) * 2, QLatin1Char(' ')) + text, this);
    item->setData(Qt::UserRole, QString::fromStdString(held));
    return item;
  };
  const std::vector<std::string> way = folders_.WayDown();
  for (std::size_t depth = 0; depth < way.size(); ++depth) {
    const std::string& folder = way[depth];
    const std::string name = depth == 0 ? (folder.size() > 1 ? WithoutTrailingSep(folder) : folder) : LastComponent(folder);
    QListWidgetItem* item = add(depth, QString::fromStdString(name), folder);
    if (depth + 1 == way.size()) setCurrentItem(item);
  }
  for (const std::string& name : folders_.SubFolders())
    add(way.size(), QStringLiteral("[") + QString::fromStdString(name) + "]", name);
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
