/*
 * Builds a window from a list of control descriptions and keeps its widgets in step with them. The
 * constructor makes the tab strip, the pages and one widget for each control, stored by name, and
 * then calls Refresh. A user's change is passed to the model under the control's name, and Refresh
 * copies position, state and content back. Signals that code can raise too are ignored while
 * refreshing_ is set. The two derived dialogs add only what closing does and, for one of them, a
 * colour chooser.
 */
#include "ui/settings/SettingsDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>

#include "game/settings/GamePreferences.h"
#include "game/settings/RulesMenu.h"
#include "platform/QtText.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ListBinding.h"

namespace tf {

SettingsDialog::SettingsDialog(SettingsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, parent), form_(form) {
  tabs_ = new QTabBar(this);
  for (const std::string& caption : form_.TabCaptions) tabs_->addTab(ToQt(caption));
  // Connected after the tabs are added, because adding the first one already changes the current
  // tab. Refresh also sets the tab from code, hence the guard.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    if (refreshing_) return;
    Run([this, tab] { form_.Tab_Click(tab); });
  });
  // Over a texture, the tab strip, the pages and the labels below them keep the desktop's
  // colours: the texture shows around them.
  if (!form_.BackgroundPicture.empty()) PaintBackground(this, 0, form_.BackgroundPicture);
  // The desktop's colours set role by role: a palette that sets none would inherit the texture.
  QPalette plain;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::WindowText, QPalette::ButtonText})
    plain.setColor(role, QApplication::palette().color(role));
  tabs_->setPalette(plain);
  // A page is a frame; one with a caption shows it on its border.
  for (std::size_t p = 0; p < form_.PageFrames.size(); ++p) {
    auto* page = new QGroupBox(this);
    page->setPalette(plain);
    page->setAutoFillBackground(!form_.BackgroundPicture.empty());
    pages_.push_back(page);
  }
  // The pages must exist by now, since c.Page is an index into them. A negative page puts the
  // control directly on the window.
  for (const SettingControl& c : form_.Controls) {
    QWidget* parentWidget = c.Page >= 0 ? static_cast<QWidget*>(pages_[static_cast<std::size_t>(c.Page)]) : this;
    QWidget* widget = MakeWidget(c, parentWidget);
    if (c.Page < 0 && c.Kind == SettingKind::Label) widget->setPalette(plain);
    widgets_[c.Name] = widget;
  }
  Refresh();
}

// Uses find because the index operator would add a null entry for an unknown name; the caller gets
// null instead.
QWidget* SettingsDialog::Widget(const std::string& name) const {
  const auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

// Creates the widget for a control's kind and connects it, leaving content and position to
// Refresh. The handlers capture the name by value and not the control, so they don't depend on
// where the model stores it.
QWidget* SettingsDialog::MakeWidget(const SettingControl& c, QWidget* parent) {
  const std::string name = c.Name;
  switch (c.Kind) {
    case SettingKind::Check: {
      auto* box = new QCheckBox(parent);
      connect(box, &QCheckBox::clicked, this, [this, name](bool on) { Run([this, name, on] { form_.UserCheck(name, on ? 1 : 0); }); });
      return box;
    }
    case SettingKind::Option: {
      auto* option = new QRadioButton(parent);
      // Qt would otherwise switch off the other buttons under the same parent by itself. Here the
      // model decides which options are on, and Refresh shows the result.
      option->setAutoExclusive(false);
      connect(option, &QRadioButton::clicked, this, [this, name] { Run([this, name] { form_.UserOption(name); }); });
      return option;
    }
    case SettingKind::List: {
      if (c.DropDown) {
        auto* combo = new QComboBox(parent);
        combo->setMaxVisibleItems(20);
        connect(combo, qOverload<int>(&QComboBox::activated), this,
                [this, name](int index) { Run([this, name, index] { form_.UserSelect(name, index); }); });
        return combo;
      }
      auto* list = new QListWidget(parent);
      // Raised by setCurrentRow and by clearing the list as well as by the user, so it needs the
      // guard that the combo box's activated signal doesn't.
      connect(list, &QListWidget::currentRowChanged, this, [this, name](int row) {
        if (refreshing_) return;
        Run([this, name, row] { form_.UserSelect(name, row); });
      });
      return list;
    }
    case SettingKind::MultiList: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode(QAbstractItemView::MultiSelection);
      connect(list, &QListWidget::itemClicked, this, [this, name, list](QListWidgetItem* item) {
        // Row and state are read before Run, because a refresh may clear the list and delete the
        // item.
        const int row = list->row(item);
        const bool selected = item->isSelected();
        Run([this, name, row, selected] { form_.UserMultiSelect(name, row, selected); });
      });
      return list;
    }
    case SettingKind::Text: {
      auto* edit = new QLineEdit(parent);
      // The textEdited signal comes only from typing, so setText in Refresh doesn't return here.
      connect(edit, &QLineEdit::textEdited, this,
              [this, name](const QString& text) { Run([this, name, text] { form_.UserText(name, FromQt(text)); }); });
      return edit;
    }
    case SettingKind::Scroll: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      // Both setRange and setValue can raise this signal, so changes made by Refresh are filtered
      // out.
      connect(bar, &QScrollBar::valueChanged, this, [this, name](int value) {
        if (refreshing_) return;
        Run([this, name, value] { form_.UserScroll(name, value); });
      });
      return bar;
    }
    case SettingKind::Command: {
      auto* button = new QPushButton(parent);
      connect(button, &QPushButton::clicked, this, [this, name] {
        Run([this, name] { form_.UserCommand(name); });
        // A command such as OK closes the form by clearing Visible, and the dialog follows.
        if (!form_.Visible) accept();
      });
      return button;
    }
    case SettingKind::Label:
    case SettingKind::Picture: {
      // Labels and pictures can be clicked too and report it as a command, but they don't close
      // the window here.
      auto* label = new ClickLabel(parent);
      label->setWordWrap(c.Kind == SettingKind::Label);
      connect(label, &ClickLabel::Clicked, this, [this, name] { Run([this, name] { form_.UserCommand(name); }); });
      return label;
    }
  }
  return nullptr;
}

void SettingsDialog::Refresh() {
  refreshing_ = true;
  setWindowTitle(ToQt(form_.Caption));
  const TwipScale scale;
  resize(static_cast<int>(form_.Width * scale.X), static_cast<int>(form_.Height * scale.Y));
  tabs_->setGeometry(scale.Rect(form_.Tab).adjusted(0, 0, 0, 0));
  // A page's Top is measured from the strip's top, so this height makes the strip end where the
  // first page begins: with the strip at 100 and Top 300, both meet at 400. Without pages it is 24
  // pixels high.
  tabs_->setFixedHeight(static_cast<int>(form_.PageFrames.empty() ? 24 : form_.PageFrames[0].Top * scale.Y));
  tabs_->setFont(ControlFont(form_.Tab));
  tabs_->setCurrentIndex(form_.CurrentTab);
  tabs_->setEnabled(form_.TabEnabled);
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    // A copy, so the shift into window coordinates isn't added to the model again at each refresh.
    Control frame = form_.PageFrames[p];
    frame.Left += form_.Tab.Left;
    frame.Top += form_.Tab.Top;
    pages_[p]->setGeometry(scale.Rect(frame));
    pages_[p]->setTitle(ToQt(frame.Caption));
    pages_[p]->setFont(ControlFont(frame));
    pages_[p]->setVisible(frame.Visible);
  }
  for (const SettingControl& c : form_.Controls) {
    // Expects each control to have been present at construction; a name added later would yield a
    // null pointer here.
    QWidget* widget = widgets_[c.Name];
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      ApplyLabel(label, c, scale);
      if (c.Page < 0 && !form_.BackgroundPicture.empty()) label->setAutoFillBackground(true);
      if (c.Kind == SettingKind::Picture) {
        label->setAlignment(Qt::AlignCenter);
        if (!c.Picture.empty()) {
          const QPixmap picture(ToQt(c.Picture));
          label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
      }
    } else {
      ApplyControl(widget, c, scale);
    }
    widget->setEnabled(form_.Usable(c.Name));
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
      box->setText(ToQt(c.Caption));
      box->setChecked(c.Value != 0);
    } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
      option->setText(ToQt(c.Caption));
      option->setChecked(c.Value != 0);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // The items are rebuilt only if their number or the first one differs. The first item is
      // read only when the counts match and aren't zero, so an empty list is no problem.
      if (combo->count() != static_cast<int>(c.Items.size()) ||
          (combo->count() > 0 && combo->itemText(0) != ToQt(c.Items.front()))) {
        combo->clear();
        for (const std::string& item : c.Items) combo->addItem(ToQt(item));
      }
      combo->setCurrentIndex(c.ListIndex);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      if (list->count() != static_cast<int>(c.Items.size()) ||
          (list->count() > 0 && list->item(0)->text() != ToQt(c.Items.front()))) {
        list->clear();
        for (const std::string& item : c.Items) list->addItem(ToQt(item));
      }
      if (c.Kind == SettingKind::MultiList) {
        // Stops at the shorter of the two, so flags and rows may differ in number.
        for (int row = 0; row < list->count() && row < static_cast<int>(c.Selected.size()); ++row)
          list->item(row)->setSelected(c.Selected[static_cast<std::size_t>(row)] != 0);
      } else {
        list->setCurrentRow(c.ListIndex);
      }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      // Setting the text moves the cursor to its end, which would disturb typing in the middle;
      // equal text is left alone.
      if (edit->text() != ToQt(c.Text)) edit->setText(ToQt(c.Text));
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
      // The range goes first because the bar clamps its value to it: 50 set under an old range of
      // 0 to 10 would become 10.
      bar->setRange(c.Min, c.Max);
      bar->setValue(c.Value);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      button->setText(ToQt(c.Caption));
    }
  }
  refreshing_ = false;
}

// Runs OnClose only if the form is still open, then closes in any case. QDialog's own handler
// isn't called, as it would go through reject and run Command1 as well.
void SettingsDialog::closeEvent(QCloseEvent* event) {
  if (form_.Visible && OnClose) Run(OnClose);
  form_.Visible = false;
  event->accept();
}

void SettingsDialog::reject() {
  // Escape is the Cancel button, where the window has one.
  if (form_.Visible && form_.Has("Command1")) Run([this] { form_.UserCommand("Command1"); });
  // Set whatever the command did, so the window closes even if there is no such button.
  form_.Visible = false;
  QDialog::reject();
}

GameSetupDialog::GameSetupDialog(GameSetupForm& form, Prompter& prompter, QWidget* parent)
    : SettingsDialog(form, prompter, parent) {
  // Lets the model ask for a colour without knowing about Qt. Cancelling gives an invalid colour,
  // reported as -1, which the model can tell from a chosen one.
  form.ChooseColor = [this](long start) -> long {
    const QColor chosen = QColorDialog::getColor(ToColor(start), this);
    if (!chosen.isValid()) return -1;
    return Rgb(chosen.red(), chosen.green(), chosen.blue());
  };
  // Captures the derived form, since the base class knows it only as a SettingsForm. It is set
  // after the base constructor has run, which doesn't need it.
  OnClose = [&form] { form.Form_Unload(); };
}

RulesMenuDialog::RulesMenuDialog(RulesMenuForm& form, Prompter& prompter, QWidget* parent)
    : SettingsDialog(form, prompter, parent) {
  // Closing by the title bar runs the form's Command1 procedure, where the other dialog unloads
  // its form.
  OnClose = [&form] { form.Command1_Click(); };
}

}  // namespace tf
