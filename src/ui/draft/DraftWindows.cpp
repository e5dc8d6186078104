/*
 * Creates and repaints the dialogs for a new draft league, fictional players and the league
 * options. A constructor makes the widgets once and connects them; Refresh then copies the form
 * model onto them. A user's choice is written to the model first, and what the window shows is
 * taken from there. Choices that only set a value call Refresh directly or need no repaint, while
 * those with a model handler go through Run. Many widgets are matched to their controls by array
 * index, so the orders of the arrays must agree.
 */
#include "ui/draft/DraftWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/QtText.h"
#include "ui/common/FormSkin.h"

namespace tf {

namespace {

// The first call finds an empty combo, say 0 entries against 12 items, and fills it. Later calls
// with the same number of items leave the entries in place and set only the position and the
// selection.
void FillCombo(QComboBox* combo, const ListControl& list, const TwipScale& scale) {
  ApplyControl(combo, list, scale);
  if (combo->count() != static_cast<int>(list.Items.size())) {
    combo->clear();
    for (const std::string& item : list.Items) combo->addItem(ToQt(item));
  }
  // This follows the refill because adding the first entry to an empty combo selects it. An index
  // of -1 shows no selection. The dialogs listen to `activated`, which a selection made by code
  // does not emit, so no handler runs from here.
  combo->setCurrentIndex(list.ListIndex);
}

// The object name is the model's own name for the control, so the widget can be found by it. The
// parent owns the combo and deletes it.
QComboBox* MakeCombo(QWidget* parent, const char* name) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->setMaxVisibleItems(12);
  return combo;
}

// Takes the common button base class, so push buttons, radio buttons and check boxes can all be
// passed. The checked state is left to the caller.
void ApplyButton(QAbstractButton* button, const Control& c, const TwipScale& scale) {
  ApplyControl(button, c, scale);
  button->setText(ToQt(c.Caption));
}

// Makes the button without text or action: ApplyButton sets the caption at each repaint and the
// caller connects the click.
QPushButton* MakeButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// The dialog's title and fixed size, as its form gives them.
template <typename Form>
void FitDialog(QDialog* dialog, const Form& form) {
  // Any form type with a Caption, Width and Height will do; the forms need no common base for
  // this.
  dialog->setWindowTitle(ToQt(form.Caption));
  // The form measures in twips, and the cast drops a fraction of a pixel. As the size is fixed,
  // the Refresh methods can use a default TwipScale instead of fitting one to the window.
  dialog->setFixedSize(static_cast<int>(form.Width / kTwipsPerPixel), static_cast<int>(form.Height / kTwipsPerPixel));
}

}  // namespace

// The closing Refresh touches all the widgets made here, so a new one has to be created before
// that call.
NewDraftLeagueDialog::NewDraftLeagueDialog(NewDraftLeagueForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  // The loop variable is a reference to the pointer, so the assignment fills the array itself.
  // Titles and places come later, from Refresh.
  for (QGroupBox*& frame : frames_) frame = new QGroupBox(this);
  for (QLabel*& label : labels_) label = new QLabel(this);
  folder_ = new QLineEdit(this);
  folder_->setObjectName(QStringLiteral("LeagueFolderLabel"));
  years_ = MakeCombo(this, "YearList");
  for (std::size_t i = 0; i < teamOptions_.size(); ++i) {
    teamOptions_[i] = new QRadioButton(this);
    teamOptions_[i]->setObjectName(QStringLiteral("TeamOption%1").arg(i));
    // `clicked` comes from the user and not from setChecked, so the repaint cannot set off
    // TeamOption_Click. `i` is captured by value: the third button passes 2.
    connect(teamOptions_[i], &QRadioButton::clicked, this,
            [this, i] { Run([this, i] { form_.TeamOption_Click(static_cast<int>(i)); }); });
  }
  for (std::size_t i = 0; i < playerOptions_.size(); ++i) {
    playerOptions_[i] = new QRadioButton(this);
    playerOptions_[i]->setObjectName(QStringLiteral("PlayerOptions%1").arg(i));
    connect(playerOptions_[i], &QRadioButton::clicked, this,
            [this, i] { Run([this, i] { form_.PlayerOptions_Click(static_cast<int>(i)); }); });
  }
  // The two option groups are apart, as they are in their frames.
  for (QRadioButton* option : teamOptions_) option->setAutoExclusive(false);
  // All five radio buttons have the dialog as parent, so Qt would treat them as one group and a
  // player option would clear the team option. Without that grouping a click on a chosen button
  // can also untick it, until Refresh sets it again from the model.
  for (QRadioButton* option : playerOptions_) option->setAutoExclusive(false);
  teamFolders_ = MakeCombo(this, "TeamFolderList");
  divisions_ = MakeCombo(this, "DivisionsList");
  teams_ = MakeCombo(this, "TeamsList");
  playerFolders_ = MakeCombo(this, "PlayerFolderList");
  create_ = MakeButton(this, "CreateCommand");
  cancel_ = MakeButton(this, "CancelCommand");

  // Only stores the name. The box already shows what was typed, so no repaint is needed.
  connect(folder_, &QLineEdit::textEdited, this,
          [this](const QString& text) { form_.LeagueFolderLabel.Caption = FromQt(text); });
  // `list` is itself a reference, so the inner lambda's capture refers to the form's member and
  // stays valid after bindList has returned. The form must outlive the dialog for the same reason.
  auto bindList = [this](QComboBox* combo, ListControl& list) {
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, &list](int index) {
      list.ListIndex = index;
      Refresh();
    });
  };
  bindList(years_, form_.YearList);
  bindList(teamFolders_, form_.TeamFolderList);
  bindList(divisions_, form_.DivisionsList);
  bindList(teams_, form_.TeamsList);
  bindList(playerFolders_, form_.PlayerFolderList);
  connect(create_, &QPushButton::clicked, this, [this] { Run([this] { form_.CreateCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });

  FitDialog(this, form_);
  Refresh();
}

// Copies the whole model onto the widgets, so it can be called after any change without knowing
// what changed. It does not write to the form.
void NewDraftLeagueDialog::Refresh() {
  const TwipScale scale;
  const NewDraftLeagueForm& f = form_;
  const std::array<const Control*, 3> frames{&f.LeagueFolderFrame, &f.TeamsFrame, &f.PlayersFrame};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    ApplyControl(frames_[i], *frames[i], scale);
    frames_[i]->setTitle(ToQt(frames[i]->Caption));
    // The frames are siblings of the controls drawn inside them, not their parents. Keeping them
    // at the bottom stops them from covering those controls and taking their clicks.
    frames_[i]->lower();
  }
  const std::array<const Control*, 4> labels{&f.NewFolderNameLabel, &f.YearLabel, &f.DivisionsLabel, &f.TeamsLabel};
  // Label i of the window shows control i of the list above. A new label needs an entry there and
  // a larger labels_ array.
  for (std::size_t i = 0; i < labels.size(); ++i) ApplyLabel(labels_[i], *labels[i], scale);
  ApplyControl(folder_, f.LeagueFolderLabel, scale);
  // Text that already matches is not set again, since setText would move the caret to the end.
  if (FromQt(folder_->text()) != f.LeagueFolderLabel.Caption) folder_->setText(ToQt(f.LeagueFolderLabel.Caption));
  FillCombo(years_, f.YearList, scale);
  for (std::size_t i = 0; i < teamOptions_.size(); ++i) {
    ApplyButton(teamOptions_[i], f.TeamOption[i], scale);
    // The model alone decides which option is marked, as the buttons no longer exclude one
    // another.
    teamOptions_[i]->setChecked(f.TeamOption[i].Value);
  }
  for (std::size_t i = 0; i < playerOptions_.size(); ++i) {
    ApplyButton(playerOptions_[i], f.PlayerOptions[i], scale);
    playerOptions_[i]->setChecked(f.PlayerOptions[i].Value);
  }
  FillCombo(teamFolders_, f.TeamFolderList, scale);
  FillCombo(divisions_, f.DivisionsList, scale);
  FillCombo(teams_, f.TeamsList, scale);
  FillCombo(playerFolders_, f.PlayerFolderList, scale);
  ApplyButton(create_, f.CreateCommand, scale);
  ApplyButton(cancel_, f.CancelCommand, scale);
}

// Of the three lists only the position has a handler in the model; quantity and quality are stored
// and then repainted.
FictionalPlayerDialog::FictionalPlayerDialog(FictionalPlayerForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  for (QLabel*& label : labels_) label = new QLabel(this);
  quantity_ = MakeCombo(this, "QuantityPlayerList");
  position_ = MakeCombo(this, "PositionPlayerList");
  quality_ = MakeCombo(this, "QualityPlayerList");
  create_ = MakeButton(this, "CreateCommand");
  cancel_ = MakeButton(this, "CancelCommand");
  connect(quantity_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    form_.QuantityPlayerList.ListIndex = index;
    Refresh();
  });
  connect(position_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    // The new index is stored before the handler runs, because PositionPlayerList_Click gets no
    // argument and can learn the choice only from the model.
    form_.PositionPlayerList.ListIndex = index;
    Run([this] { form_.PositionPlayerList_Click(); });
  });
  connect(quality_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    form_.QualityPlayerList.ListIndex = index;
    Refresh();
  });
  connect(create_, &QPushButton::clicked, this, [this] { Run([this] { form_.CreateCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });
  FitDialog(this, form_);
  Refresh();
}

// Repaints all three lists after each choice, so whatever the position handler did to another
// list's selection is shown too.
void FictionalPlayerDialog::Refresh() {
  const TwipScale scale;
  const FictionalPlayerForm& f = form_;
  const std::array<const Control*, 3> labels{&f.QuantityLabel, &f.PositionLabel, &f.QualityLabel};
  for (std::size_t i = 0; i < labels.size(); ++i) ApplyLabel(labels_[i], *labels[i], scale);
  FillCombo(quantity_, f.QuantityPlayerList, scale);
  FillCombo(position_, f.PositionPlayerList, scale);
  FillCombo(quality_, f.QualityPlayerList, scale);
  ApplyButton(create_, f.CreateCommand, scale);
  ApplyButton(cancel_, f.CancelCommand, scale);
}

}  // namespace tf

namespace tf {

namespace {

// Returns pointers to the form's own controls, so writing through them changes the model. The
// order must be that of kCheckNames: index 2 is RetirementsCheck in both.
std::array<OptionControl*, 6> Checks(LeagueOptionsForm& f) {
  return {&f.MoveForwardCheck,    &f.ResetStatsCheck,     &f.RetirementsCheck,
          &f.VeteranAgentsCheck, &f.FictionalTeamsCheck, &f.FictionalPlayersCheck};
}
std::array<Control*, 2> Texts(LeagueOptionsForm& f) { return {&f.NewFolderText, &f.BlankFolderText}; }
// The order must be that of kListNames, since the constructor names and binds lists_[i] by the
// same index.
std::array<ListControl*, 6> Lists(LeagueOptionsForm& f) {
  return {&f.TeamNamesList,      &f.CreateDivisionsList, &f.CreateTeamsPerDivisionList,
          &f.QuantityPlayerList, &f.PositionPlayerList,  &f.QualityPlayerList};
}
// An entry too many here does not compile, but one too few leaves a null pointer at the end, so
// the names and Checks have to grow together.
constexpr std::array<const char*, 6> kCheckNames{"MoveForwardCheck",    "ResetStatsCheck",     "RetirementsCheck",
                                                 "VeteranAgentsCheck", "FictionalTeamsCheck", "FictionalPlayersCheck"};
constexpr std::array<const char*, 2> kTextNames{"NewFolderText", "BlankFolderText"};
constexpr std::array<const char*, 6> kListNames{"TeamNamesList",      "CreateDivisionsList", "CreateTeamsPerDivisionList",
                                                "QuantityPlayerList", "PositionPlayerList",  "QualityPlayerList"};

}  // namespace

// Connects checks, texts and lists in loops over the helper arrays, so a further control of these
// kinds needs an entry in the arrays and not a new connect.
LeagueOptionsDialog::LeagueOptionsDialog(LeagueOptionsForm& form, Prompter& prompter, QWidget* parent)
    : FormDialog(prompter, form.Visible, parent), form_(form) {
  for (QGroupBox*& frame : frames_) frame = new QGroupBox(this);
  for (QLabel*& label : labels_) label = new QLabel(this);
  for (std::size_t i = 0; i < teamOptions_.size(); ++i) {
    teamOptions_[i] = new QRadioButton(this);
    teamOptions_[i]->setObjectName(QStringLiteral("TeamOption%1").arg(i));
    // The model says which option is chosen.
    teamOptions_[i]->setAutoExclusive(false);
    connect(teamOptions_[i], &QRadioButton::clicked, this,
            [this, i] { Run([this, i] { form_.TeamOption_Click(static_cast<int>(i)); }); });
  }
  const std::array<OptionControl*, 6> checks = Checks(form_);
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    checks_[i] = new QCheckBox(this);
    checks_[i]->setObjectName(QString::fromLatin1(kCheckNames[i]));
    // The pointer is copied out of the local array, which ends with the constructor. The lambda
    // then holds the address of the form's control, not of the array element.
    OptionControl* check = checks[i];
    connect(checks_[i], &QCheckBox::clicked, this, [this, check](bool ticked) {
      // The tick goes straight into the model; no model method is called, so Run is not needed.
      check->Value = ticked;
      Refresh();
    });
  }
  const std::array<Control*, 2> texts = Texts(form_);
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    texts_[i] = new QLineEdit(this);
    texts_[i]->setObjectName(QString::fromLatin1(kTextNames[i]));
    Control* text = texts[i];
    // `this` is only the context object here: it ends the connection when the dialog is destroyed.
    connect(texts_[i], &QLineEdit::textEdited, this, [text](const QString& typed) { text->Caption = FromQt(typed); });
  }
  const std::array<ListControl*, 6> lists = Lists(form_);
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    lists_[i] = MakeCombo(this, kListNames[i]);
    ListControl* list = lists[i];
    connect(lists_[i], qOverload<int>(&QComboBox::activated), this, [this, list](int index) {
      list->ListIndex = index;
      Refresh();
    });
  }
  execute_ = MakeButton(this, "ExecuteCommand");
  cancel_ = MakeButton(this, "CancelCommand");
  connect(execute_, &QPushButton::clicked, this, [this] { Run([this] { form_.ExecuteCommand_Click(); }); });
  connect(cancel_, &QPushButton::clicked, this, [this] { Run([this] { form_.CancelCommand_Click(); }); });

  FitDialog(this, form_);
  Refresh();
}

void LeagueOptionsDialog::Refresh() {
  const TwipScale scale;
  // Not const, unlike in the other two Refresh methods, because Checks, Texts and Lists take a
  // changeable form. It is only read here.
  LeagueOptionsForm& f = form_;
  const std::array<const Control*, 2> frames{&f.LeagueFrame, &f.PlayersFrame};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    ApplyControl(frames_[i], *frames[i], scale);
    frames_[i]->setTitle(ToQt(frames[i]->Caption));
    frames_[i]->lower();
  }
  const std::array<const Control*, 5> labels{&f.DivisionsLabel, &f.TeamsLabel, &f.QuantityLabel, &f.PositionLabel,
                                             &f.QualityLabel};
  for (std::size_t i = 0; i < labels.size(); ++i) ApplyLabel(labels_[i], *labels[i], scale);
  for (std::size_t i = 0; i < teamOptions_.size(); ++i) {
    ApplyButton(teamOptions_[i], f.TeamOption[i], scale);
    teamOptions_[i]->setChecked(f.TeamOption[i].Value);
  }
  const std::array<OptionControl*, 6> checks = Checks(f);
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    ApplyButton(checks_[i], *checks[i], scale);
    // Sets the tick without emitting `clicked`, so the lambda that writes the model does not run
    // during a repaint.
    checks_[i]->setChecked(checks[i]->Value);
  }
  const std::array<Control*, 2> texts = Texts(f);
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    ApplyControl(texts_[i], *texts[i], scale);
    if (FromQt(texts_[i]->text()) != texts[i]->Caption) texts_[i]->setText(ToQt(texts[i]->Caption));
  }
  const std::array<ListControl*, 6> lists = Lists(f);
  // Uses the same order as the constructor: lists_[3] shows QuantityPlayerList and writes its
  // index back there.
  for (std::size_t i = 0; i < lists_.size(); ++i) FillCombo(lists_[i], *lists[i], scale);
  ApplyButton(execute_, f.ExecuteCommand, scale);
  ApplyButton(cancel_, f.CancelCommand, scale);
}

}  // namespace tf
