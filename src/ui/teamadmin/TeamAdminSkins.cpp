/*
 * Builds the team administration's dialogs on top of BoundDialog. Each constructor binds the
 * controls of its form in stacking order, sets the optional hooks (CloseBox, AfterRefresh,
 * BindPointer) and ends with Refresh, which lays the window out for the first time; a hook set
 * after that call would miss the first layout. User events go through Run to the form's
 * procedures, and the repaint brings their results back to the widgets. The team boxes and the
 * draggable move list work outside the bindings, so AfterRefresh places them. The forms are held
 * by reference and must outlive their dialogs.
 */
#include "ui/teamadmin/TeamAdminSkins.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/QtText.h"
#include "ui/common/GridView.h"
#include "ui/common/ListBinding.h"

namespace tf {

namespace {

// The background passed to BoundDialog by every window here except the team list and the league
// tools, whose forms bring a kBackColor of their own.
constexpr long kDarkGreen = Rgb(0, 64, 0);

// A list box that reports the row under the pointer when a button is pressed and released
// over it (the drag of the move window).
class DragRowList final : public QListWidget {
 public:
  explicit DragRowList(QWidget* parent) : QListWidget(parent) {}
  std::function<void(int)> Pressed;
  std::function<void(int)> Released;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The base class handles the press first, so the list's current row and selection are up to
    // date when Pressed runs.
    QListWidget::mousePressEvent(event);
    // indexAt gives an invalid index over the empty space below the last row, so Pressed and
    // Released can be called with -1.
    if (Pressed && event->button() == Qt::LeftButton) Pressed(indexAt(event->position().toPoint()).row());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QListWidget::mouseReleaseEvent(event);
    // Qt sends the release to the widget that took the press, so this list hears the end of a drag
    // even outside its own area. The row comes from the point of release, not from where the drag
    // began.
    if (Released && event->button() == Qt::LeftButton) Released(indexAt(event->position().toPoint()).row());
  }
};

}  // namespace

// ---- The team boxes ---------------------------------------------------------------------------

TeamBoxPanel::TeamBoxPanel(const TeamListForm& form, QWidget* parent) : QWidget(parent), form_(form) {
  // The panel paints only the boxes. Not claiming to be opaque leaves it to Qt to fill in what
  // lies behind the rest.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Uses the same form size as the dialog. As AfterRefresh gives the panel the dialog's whole area,
// the boxes get the same scale as the bound widgets.
TwipScale TeamBoxPanel::Scale() const { return TwipScale::Fit(form_.Width, form_.Height, size()); }

// Boxes are numbered from 1, which leaves 0 free to mean that no visible box lies under the point.
// It takes the scale afresh, as paintEvent does, so clicks match what is drawn at any window size.
int TeamBoxPanel::LabelAt(const QPoint& point) const {
  const TwipScale scale = Scale();
  for (int i = 1; i <= TeamListForm::kLabels; ++i) {
    const Control& shape = form_.TeamLabelShape[i];
    if (shape.Visible && scale.Rect(shape).contains(point)) return i;
  }
  return 0;
}

// Draws straight from the model at each paint and keeps no copy, so a change in the form shows as
// soon as update() is called.
void TeamBoxPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TwipScale scale = Scale();
  for (int i = 1; i <= TeamListForm::kLabels; ++i) {
    const Control& shape = form_.TeamLabelShape[i];
    const Control& label = form_.TeamLabel[i];
    // A hidden shape takes its label with it, while a visible shape with a hidden label is still
    // drawn as an empty box.
    if (!shape.Visible) continue;
    const QRect box = scale.Rect(shape);
    painter.fillRect(box, ToColor(shape.BackColor));
    painter.setPen(QPen(ToColor(shape.ForeColor), 2));
    // The pen is two pixels wide and straddles the line it draws, so the outline is moved in by
    // one pixel to stay within the box.
    painter.drawRect(box.adjusted(1, 1, -1, -1));
    if (!label.Visible) continue;
    QFont font = ControlFont(label);
    // Leaves three pixels free on each side, which covers the outline and a small gap.
    const int room = box.width() - 6;
    const int needed = QFontMetrics(font).horizontalAdvance(ToQt(label.Caption));
    // Shrinks a caption that is too wide in proportion: in a box 106 pixels wide the room is 100,
    // so text needing 125 pixels at 10 points is drawn at 8. Text needing 300 would come to 3.3
    // points and is held at 5, where it may still overrun. The test on room keeps a very narrow
    // box from giving a zero or negative size.
    if (needed > room && room > 0) font.setPointSizeF(std::max(5.0, font.pointSizeF() * room / needed));
    painter.setFont(font);
    painter.setPen(ToColor(label.ForeColor));
    painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, ToQt(label.Caption));
  }
}

void TeamBoxPanel::mousePressEvent(QMouseEvent* event) {
  const int label = LabelAt(event->position().toPoint());
  if (label == 0) return;
  // Any button other than the right one, the middle one included, is reported as the left.
  Q_EMIT Pressed(label, event->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
}

// ---- The team list ----------------------------------------------------------------------------

TeamListDialog::TeamListDialog(TeamListForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, TeamListForm::kBackColor, parent),
      form_(form) {
  Frame(form.LeagueFrame);
  // The panel is not bound to a control, so Refresh does not place it; the AfterRefresh hook below
  // does.
  boxes_ = new TeamBoxPanel(form, this);
  connect(boxes_, &TeamBoxPanel::Pressed, this, [this](int label, MouseButton button) {
    Run([this, label, button] { form_.TeamLabel_MouseDown(label, button); });
    // The form only asks for the menu by setting this flag; the menu opens here, after Run has
    // returned. The flag is cleared before exec because exec waits until the menu closes, and a
    // flag left set would open the menu again at the next press on a box.
    if (form_.PopupSingleTeams) {
      form_.PopupSingleTeams = false;
      single_->exec(QCursor::pos());
    }
  });
  auto* name = Edit(form.MainLeagueNameText, [this] { form_.MainLeagueNameText_Change(); });
  name->setAlignment(Qt::AlignCenter);
  for (int i = 0; i <= 1; ++i) Picture(form.LeagueLogoImage[i]);
  for (int i = 1; i <= TeamListForm::kColumns; ++i) {
    // The column number is captured by value, so each box reports its own column after the loop
    // has ended.
    auto* box = Edit(form.DivLabel[i], [this, i] { form_.DivLabel_Change(i); });
    box->setAlignment(Qt::AlignCenter);
  }
  Label(form.RecentCaption);
  Combo(form.RecentList, [this] { form_.RecentList_Click(); });
  Check(form.DisplayOpenSlotsCheck, [this] { form_.DisplayOpenSlotsCheck_Click(); });
  Check(form.OpeningCheck, [this] { form_.OpeningCheck_Click(); });
  Frame(form.DivisionFrame);
  Button(form.DivisionCommand[1], [this] { form_.DivisionCommand_Click(1); });
  Button(form.DivisionCommand[2], [this] { form_.DivisionCommand_Click(2); });
  // The shape is made before the picture, so the picture lies on top of it.
  Label(form.BannerShape);
  auto* banner = Picture(form.BannerImage);
  // The gold text on black shows when the banner has no picture and its caption takes the place; a
  // picture narrower or lower than the box gets black margins.
  banner->setStyleSheet(QStringLiteral("background-color: black; color: rgb(255, 215, 0);"));
  Button(form.ExhibitionCommand, [this] { form_.ExhibitionCommand_Click(); });
  Button(form.PlayCommand, [this] { form_.PlayCommand_Click(); });
  Button(form.ScheduleCommand, [this] { form_.ScheduleCommand_Click(); });
  Button(form.RulesCommand, [this] { form_.RulesCommand_Click(); });
  Button(form.LeagueResetCommand, [this] { form_.LeagueResetCommand_Click(); });
  Button(form.FreeAgentsCommand, [this] { form_.FreeAgentsCommand_Click(); });
  Button(form.Command4, [this] { form_.Command4_Click(); });
  menuBar_ = new QMenuBar(this);
  // The menu bar in the desktop's own light colours over the window's dark green.
  menuBar_->setStyleSheet(QStringLiteral("QMenuBar { background-color: rgb(240, 240, 240); color: black; }"));
  single_ = new QMenu(this);
  BuildMenus();
  // Closing the window by its close box runs the same procedure as its Command4 button.
  CloseBox = [this] { form_.Command4_Click(); };
  BindPointer(form_.BusyPointer);
  // Places what the bindings don't cover. The panel fills the window and goes under all the other
  // widgets, since on top it would take their clicks, and the menu bar is raised above them.
  AfterRefresh = [this](const TwipScale&) {
    boxes_->setGeometry(rect());
    boxes_->lower();
    // Giving the panel the same geometry again causes no repaint, so the new state of the model
    // has to be asked for.
    boxes_->update();
    menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
    menuBar_->raise();
  };
  Refresh();
}

// Needs menuBar_ and single_ to exist already. Captions and enabled states are read from the model
// as the menus are built, and Refresh does not read them again.
void TeamListDialog::BuildMenus() {
  const auto add = [this](QMenu* menu, const MenuItem& item) {
    QAction* action = menu->addAction(ToQt(item.Caption));
    action->setObjectName(QString::fromStdString(item.Name));
    action->setEnabled(item.Usable());
    // The slot keeps its own copy of the name, so it does not depend on the MenuItem when the
    // action is triggered later.
    const std::string name = item.Name;
    connect(action, &QAction::triggered, this, [this, name] { Run([this, name] { form_.Menu_Click(name); }); });
  };
  for (const MenuItem& top : form_.Menus) {
    QMenu* menu = menuBar_->addMenu(ToQt(top.Caption));
    for (const MenuItem& item : top.Items) add(menu, item);
  }
  single_->setTitle(ToQt(form_.SingleTeamsMenu.Caption));
  // The pop-up's items go through the same helper, so they too end in Menu_Click, told apart by
  // name.
  for (const MenuItem& item : form_.SingleTeamsMenu.Items) add(single_, item);
}

// ---- Create, move, import, delete -----------------------------------------------------------------

CreateTeamsDialog::CreateTeamsDialog(CreateTeamsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Frame(form.Frame1);
  Label(form.Label1);
  Label(form.Label2);
  // Rows count from 1, and each gets a name, a choice and a label. The combo has no procedure: a
  // choice is stored in the model and the dialog is repainted.
  for (int d = 1; d <= CreateTeamsForm::kDivisionRows; ++d) {
    Label(form.DivLabel[d]);
    Combo(form.CreateTeamList[d]);
    Label(form.CurrentTeamsListLabel[d]);
  }
  Button(form.CreateCommand, [&form] { form.CreateCommand_Click(); });
  Button(form.ExitCommand, [&form] { form.ExitCommand_Click(); });
  // No CloseBox is set here, so the close box just closes the dialog and none of the form's
  // procedures run.
  Refresh();
}

MoveTeamsDialog::MoveTeamsDialog(MoveTeamsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Label(form.Label1);
  // List would report only a change of the current row. Moving a team needs the row of the press
  // and the row of the release, so this list is made by hand and is not in the bindings; WidgetOf
  // does not find it.
  auto* rows = new DragRowList(this);
  rows->setObjectName(QStringLiteral("TeamList"));
  rows->setFont(QFont(QStringLiteral("Liberation Mono")));
  // Goes through Run like a bound event, so the list is filled again from the model after each
  // half of the drag. The row may be -1.
  rows->Pressed = [this, &form](int row) { Run([&form, row] { form.TeamList_MouseDown(row); }); };
  rows->Released = [this, &form](int row) { Run([&form, row] { form.TeamList_MouseUp(row); }); };
  rows_ = rows;
  Button(form.ExitCommand, [&form] { form.ExitCommand_Click(); });
  BindPointer(form.BusyPointer);
  CloseBox = [&form] { form.ExitCommand_Click(); };
  AfterRefresh = [this, &form](const TwipScale& scale) {
    // ApplyList does for this list what a binding would have done. The fixed-width font is set
    // after it, so that this face has the last word, at the point size ControlFont gives for the
    // control.
    ApplyList(rows_, form.TeamList, scale);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPointSizeF(ControlFont(form.TeamList).pointSizeF());
    rows_->setFont(mono);
  };
  Refresh();
}

ImportTeamsDialog::ImportTeamsDialog(ImportTeamsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Label(form.Label1);
  // Dir1 holds the folders and Dir1Box the place of the list in the window.
  Folders(form.Dir1, form.Dir1Box);
  Label(form.SelectTeamsToImportLabel);
  // With no procedure given, a change of selection is only stored in the model and causes no
  // repaint.
  MultiList(form.ImportTeamList);
  Button(form.IMPORTCommand, [&form] { form.IMPORTCommand_Click(); });
  Button(form.SelectAllCommand, [&form] { form.SelectAllCommand_Click(); });
  Button(form.ClearCommand, [&form] { form.ClearCommand_Click(); });
  Button(form.CANCEL, [&form] { form.CANCEL_Click(); });
  BindPointer(form.BusyPointer);
  Refresh();
}

ImportTeamDialog::ImportTeamDialog(ImportTeamForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Frame(form.Frame1);
  Label(form.Label1);
  Folders(form.Dir1, form.Dir1Box);
  // The row is stored in the form before TEAMLIST_Click runs, so the procedure can read it from
  // there.
  List(form.TEAMLIST, [&form] { form.TEAMLIST_Click(); });
  Button(form.IMPORTCommand, [&form] { form.IMPORTCommand_Click(); });
  Button(form.CANCEL, [&form] { form.CANCEL_Click(); });
  CloseBox = [&form] { form.CANCEL_Click(); };
  Refresh();
}

DeleteTeamsDialog::DeleteTeamsDialog(DeleteTeamsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Label(form.Label1);
  Label(form.Label2);
  // The selected flags kept in the form follow every change, so they are current when a button's
  // procedure runs. SelectAll and Clear work the other way: what they change in the form reaches
  // the list by the repaint.
  MultiList(form.TeamList);
  Button(form.DeleteTeamsCommand, [&form] { form.DeleteTeamsCommand_Click(); });
  Button(form.SelectAllCommand, [&form] { form.SelectAllCommand_Click(); });
  Button(form.ClearCommand, [&form] { form.ClearCommand_Click(); });
  Button(form.Command4, [&form] { form.Command4_Click(); });
  BindPointer(form.BusyPointer);
  Refresh();
}

// ---- League tools -----------------------------------------------------------------------------

LeagueToolsDialog::LeagueToolsDialog(LeagueToolsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, LeagueToolsForm::kBackColor, parent) {
  // The form hands out its controls in groups, and the order of the groups sets the stacking:
  // frames at the bottom, then labels, check boxes and combo boxes.
  for (Control* frame : form.Frames()) Frame(*frame);
  for (Control* label : form.Labels()) Label(*label);
  for (CheckControl* box : form.Checks()) {
    // Compares addresses to pick out the four name-order boxes. They share one procedure, which is
    // told which box was clicked; the other boxes only store their state.
    const bool nameOrder = box == &form.LastFirstCheck || box == &form.FirstLastCheck || box == &form.ComaLastFirstCheck ||
                           box == &form.ComaFirstLastCheck;
    // `box` is a pointer captured by value, so the lambda keeps its own box after the loop moves
    // on. Check has already stored the new state when the procedure runs.
    if (nameOrder) Check(*box, [&form, box] { form.NameOrderCheck_Click(*box); });
    else Check(*box);
  }
  for (ListControl* list : form.Lists()) Combo(*list);
  Button(form.Command2, [&form] { form.Command2_Click(); });
  Button(form.DeletePlayoffFolderCommand, [&form] { form.DeletePlayoffFolderCommand_Click(); });
  Button(form.Command4, [&form] { form.Command4_Click(); });
  Button(form.Command3, [&form] { form.Command3_Click(); });
  Button(form.Command5, [&form] { form.Command5_Click(); });
  Button(form.ResetPlayerPhotosCommand, [&form] { form.ResetPlayerPhotosCommand_Click(); });
  Button(form.Command1, [&form] { form.Command1_Click(); });
  BindPointer(form.BusyPointer);
  // The close box acts as the Command1 button.
  CloseBox = [&form] { form.Command1_Click(); };
  Refresh();
}

// ---- Record and park editors --------------------------------------------------------------------

RecordEditorDialog::RecordEditorDialog(RecordEditorForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  List(form.RecordList, [&form] { form.RecordList_Click(); });
  Frame(form.Frame1);
  for (Control* label : {&form.Label1, &form.Label4, &form.Label3, &form.Label2}) Label(*label);
  for (int i = 1; i <= RecordEditorForm::kRanks; ++i) {
    // The four texts of a rank are bound together under the same number i. The Change procedures
    // run at each edit the user makes, not when a repaint puts new text in the box.
    Edit(form.STATText[i], [&form, i] { form.STATText_Change(i); });
    Edit(form.HOLDERText[i], [&form, i] { form.HOLDERText_Change(i); });
    Edit(form.ABBREVText[i], [&form, i] { form.AbbrevText_Change(i); });
    Edit(form.DATEtext[i], [&form, i] { form.DATEtext_Change(i); });
  }
  Button(form.Command4, [&form] { form.Command4_Click(); });
  Button(form.Command3, [&form] { form.Command3_Click(); });
  Refresh();
}

ParkEditorDialog::ParkEditorDialog(ParkEditorForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Frame(form.TemperatureFrame);
  Label(form.ParkListLabel);
  List(form.PARKLIST, [&form] { form.PARKLIST_Click(); });
  for (Control* label : {&form.StadiumLabel, &form.LocationLabel, &form.SurfaceLabel}) Label(*label);
  // The empty second argument means nothing runs while typing. The text still goes into the model
  // at each key, and the procedure runs once the box loses the focus.
  Edit(form.STADIUMTEXT, {}, [&form] { form.STADIUMTEXT_LostFocus(); });
  Edit(form.CITYTEXT, {}, [&form] { form.CITYTEXT_LostFocus(); });
  Combo(form.SurfaceList, [&form] { form.SurfaceList_Click(); });
  Label(form.WINDLABEL);
  // Change runs for each new value during a drag, LostFocus when the thumb is let go or the focus
  // moves on.
  Bar(form.WINDSCROLL, [&form] { form.WINDSCROLL_Change(); }, [&form] { form.WINDSCROLL_LostFocus(); });
  Label(form.PRECIPLABEL);
  Bar(form.PRECIPSCROLL, [&form] { form.PRECIPSCROLL_Change(); }, [&form] { form.PRECIPSCROLL_LostFocus(); });
  Label(form.ADVANTAGELABEL);
  Bar(form.ADVANTAGESCROLL, [&form] { form.ADVANTAGESCROLL_Change(); }, [&form] { form.ADVANTAGESCROLL_LostFocus(); });
  // The six temperatures count from 1 and have a Change procedure only, so letting the thumb go or
  // leaving the bar runs nothing.
  for (int m = 1; m <= 6; ++m) {
    Label(form.TemperatureLabel[m]);
    Bar(form.TemperatureScroll[m], [&form, m] { form.TemperatureScroll_Change(m); });
  }
  Button(form.Command3, [&form] { form.Command3_Click(); });
  Button(form.Command1, [&form] { form.Command1_Click(); });
  Button(form.Command2, [&form] { form.Command2_Click(); });
  Refresh();
}

VerifyTeamDataDialog::VerifyTeamDataDialog(VerifyTeamDataForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Label(form.VerifyLabel);
  Folders(form.Dir1, form.Dir1Box);
  Button(form.VerifyCommand, [&form] { form.VerifyCommand_Click(); });
  Button(form.OkCommand, [&form] { form.OkCommand_Click(); });
  Refresh();
}

// ---- Mod tools and image archives -------------------------------------------------------------------

ModToolsDialog::ModToolsDialog(ModToolsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  for (Control* frame : {&form.Frame1, &form.Frame2, &form.Frame3, &form.Frame5, &form.Frame4, &form.AvailableModsFrame})
    Frame(*frame);
  Folders(form.Dir1, form.Dir1Box);
  Button(form.LookInGameCommand, [&form] { form.LookInGameCommand_Click(); });
  Button(form.LookInLeagueFolderFolderCommand, [&form] { form.LookInLeagueFolderFolderCommand_Click(); });
  Button(form.LookInDownloadsFolderCommand, [&form] { form.LookInDownloadsFolderCommand_Click(); });
  Button(form.LookInTrevalonDataCommand, [&form] { form.LookInTrevalonDataCommand_Click(); });
  for (Control* label : {&form.ModFolderLabel, &form.Label7, &form.Label1, &form.Label8, &form.Label3, &form.Label4,
                         &form.Label6, &form.Label2, &form.Label5, &form.AbbreviationLabel, &form.AKALabel})
    Label(*label);
  // Despite its name the procedure runs at any change of the selection, made by mouse or keyboard,
  // and after the flags are stored.
  MultiList(form.TeamList, [&form] { form.TeamList_MouseUp(); });
  Button(form.SelectAllCommand, [&form] { form.SelectAllCommand_Click(); });
  Button(form.DeSelectAllTeamsCommand, [&form] { form.DeSelectAllTeamsCommand_Click(); });
  Button(form.CreateModsCommand, [&form] { form.CreateModsCommand_Click(); });
  Edit(form.DescriptionText);
  // Option does not store the click, so YearOption_Click has to set which of the two years'
  // buttons is on; the repaint then shows both from the model.
  Option(form.YearOption[0], [&form] { form.YearOption_Click(0); });
  Option(form.YearOption[1], [&form] { form.YearOption_Click(1); });
  Edit(form.FirstYearText);
  Edit(form.LastYearText);
  for (CheckControl* box : {&form.ExportCityCheck, &form.CreateNicknameCheck, &form.CreateAbbreviationCheck,
                            &form.ImportAbbreviationCheck, &form.ImportNicknameCheck, &form.ImportYearCheck})
    Check(*box);
  Button(form.ImportZUrFilesCommand, [&form] { form.ImportZUrFilesCommand_Click(); });
  List(form.ModFiles, [&form] { form.ModFiles_Click(); });
  Button(form.DeleteModCommand, [&form] { form.DeleteModCommand_Click(); });
  Button(form.DeleteAllModsCommand, [&form] { form.DeleteAllModsCommand_Click(); });
  Button(form.AssignToTeamCommand, [&form] { form.AssignToTeamCommand_Click(); });
  // Made before the three swatches so that it lies beneath them.
  Label(form.ThirdColorShape);
  for (Control* swatch : {&form.HomeColorLabel, &form.RoadColorLabel, &form.ThirdColorLabel}) Label(*swatch);
  for (int i = 0; i <= 3; ++i) {
    // Each label is made right after its picture, so where the two overlap the notice lies on top.
    Picture(form.ModImage[i]);
    Label(form.ModImageNotAvailableLabel[i]);
  }
  Button(form.ExitCommand, [&form] { form.ExitCommand_Click(); });
  BindPointer(form.BusyPointer);
  // Runs after the bindings, so the font set here replaces whatever family the labels' own binding
  // left.
  AfterRefresh = [this, &form](const TwipScale&) {
    // The colour swatches show the mod's font (Arial when it is not installed).
    for (Control* swatch : {&form.HomeColorLabel, &form.RoadColorLabel, &form.ThirdColorLabel}) {
      QWidget* label = WidgetOf(swatch);
      if (label == nullptr) continue;
      // Starts from the label's present font and changes the family alone, so size and weight stay
      // as they were.
      QFont font = label->font();
      font.setFamily(ToQt(form.DisplayFont));
      label->setFont(font);
    }
    // Drawn again at every repaint, so the border follows the model's colour: a pure red ForeColor
    // gives "border: 2px solid #ff0000;".
    if (QWidget* shape = WidgetOf(&form.ThirdColorShape))
      shape->setStyleSheet(QStringLiteral("border: 2px solid %1;").arg(ToColor(form.ThirdColorShape.ForeColor).name()));
  };
  Refresh();
}

CreateImageZipsDialog::CreateImageZipsDialog(CreateImageZipsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  for (Control* frame : {&form.Frame1, &form.Frame2, &form.Frame3}) Frame(*frame);
  Folders(form.Dir1, form.Dir1Box);
  Label(form.ModFolderLabel);
  Button(form.LookInTrevalonDataCommand, [&form] { form.LookInTrevalonDataCommand_Click(); });
  Button(form.LookInDownloadsFolderCommand, [&form] { form.LookInDownloadsFolderCommand_Click(); });
  Button(form.LookInLeagueFolderFolderCommand, [&form] { form.LookInLeagueFolderFolderCommand_Click(); });
  Button(form.LookInGameCommand, [&form] { form.LookInGameCommand_Click(); });
  MultiList(form.TeamList);
  Button(form.SelectAllCommand, [&form] { form.SelectAllCommand_Click(); });
  Button(form.DeSelectAllTeamsCommand, [&form] { form.DeSelectAllTeamsCommand_Click(); });
  // Kinds count from 0, and the box at an index stands for the archive kind of that number. A
  // click only stores the state.
  for (int kind = 0; kind < kImageArchiveKinds; ++kind) Check(form.IncludeCheck[kind]);
  Label(form.Label1);
  Edit(form.DescriptionText, [&form] { form.DescriptionText_Change(); });
  Button(form.CreateZipsCommand, [&form] { form.CreateZipsCommand_Click(); });
  Button(form.ExitCommand, [&form] { form.ExitCommand_Click(); });
  BindPointer(form.BusyPointer);
  Refresh();
}

InstallImageZipsDialog::InstallImageZipsDialog(InstallImageZipsForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  for (Control* frame : {&form.Frame1, &form.Frame2}) Frame(*frame);
  // Made before the folder list and the buttons, so it also comes first in the tab order Qt
  // derives from the order of creation.
  MultiList(form.ZipFileList);
  Folders(form.Dir1, form.Dir1Box);
  Label(form.ModFolderLabel);
  Button(form.LookInGameCommand, [&form] { form.LookInGameCommand_Click(); });
  Button(form.LookInLeagueFolderFolderCommand, [&form] { form.LookInLeagueFolderFolderCommand_Click(); });
  Button(form.LookInDownloadsFolderCommand, [&form] { form.LookInDownloadsFolderCommand_Click(); });
  Button(form.LookInTrevalonDataCommand, [&form] { form.LookInTrevalonDataCommand_Click(); });
  Button(form.InstallZipsCommand, [&form] { form.InstallZipsCommand_Click(); });
  Button(form.ExitCommand, [&form] { form.ExitCommand_Click(); });
  BindPointer(form.BusyPointer);
  Refresh();
}

PhotoAssignmentDialog::PhotoAssignmentDialog(PhotoAssignmentForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  // A click stores the row and runs File1_Click; the repaint that follows loads either picture
  // anew if its path has changed.
  List(form.File1, [&form] { form.File1_Click(); });
  Label(form.Label1);
  Picture(form.CurrentImage);
  Picture(form.TempImage);
  Button(form.AssignCommand, [&form] { form.AssignCommand_Click(); });
  Button(form.DeleteCommand, [&form] { form.DeleteCommand_Click(); });
  Button(form.InternetCommand, [&form] { form.InternetCommand_Click(); });
  Button(form.ExitCommand, [&form] { form.ExitCommand_Click(); });
  Refresh();
}

CleanFoldersDialog::CleanFoldersDialog(CleanFoldersForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent) {
  Label(form.Label1);
  Button(form.CleanCommand, [&form] { form.CleanCommand_Click(); });
  Button(form.CancelCommand, [&form] { form.CancelCommand_Click(); });
  // Ties the form's pointer to the dialog, so the model can change the mouse pointer without
  // knowing about the widget.
  BindPointer(form.BusyPointer);
  Refresh();
}

// ---- The organiser ----------------------------------------------------------------------------

OrganizerDialog::OrganizerDialog(OrganizerForm& form, Prompter& prompter, QWidget* parent)
    : BoundDialog(prompter, form.Caption, form.Width, form.Height, form.Visible, kDarkGreen, parent), form_(form) {
  // Tabs keeps a reference to this list and compares it with the strip at each repaint. A plain
  // local would be gone when the constructor returns, hence the static.
  static const std::vector<std::string> kPages = {"Divisions 1-9", "Divisions 10-18"};
  // form.Page is held by reference too, so a page set by the model moves the strip at the next
  // repaint.
  Tabs(form.SSTab1, kPages, form.Page, [&form](int page) { form.SSTab1_Click(page); });
  Edit(form.LEAGUELABEL);
  Label(form.DIRLABEL);
  // There are eighteen names but only nine grids below, so a grid's number is not by itself a
  // division's number.
  for (int d = 1; d <= 18; ++d) Edit(form.DivLabel[d], [&form, d] { form.DivLabel_Change(d); });
  for (int g = 1; g <= 9; ++g) {
    // Only the row matters; the column is dropped. The grid's number g tells the shared procedure
    // which grid was clicked.
    GridView* grid = Grid(form.TeamList[g], [&form, g](long row, long) { form.TeamList_Click(g, static_cast<int>(row)); });
    // The press picks the slot before the click loads it.
    connect(grid, &QAbstractItemView::pressed, this, [&form, g](const QModelIndex& index) {
      form.TeamList_MouseDown(g, index.row());
    });
    connect(grid, &GridView::RowDoubleClicked, this, [this, &form, g](int row) {
      Run([&form, g, row] { form.TeamList_DblClick(g, row); });
    });
  }
  Frame(form.TeamFrame);
  // The team's name and nickname are made clickable by passing a procedure; the labels after them
  // only show text.
  Label(form.TeamLabel, [&form] { form.TeamLabel_Click(); });
  Label(form.NickNameLabel, [&form] { form.NicknameLabel_Click(); });
  for (Control* label : {&form.CoachLabel, &form.RecordLabel}) Label(*label);
  Picture(form.LogoImage);
  Button(form.TEAMROSTER, [&form] { form.TEAMROSTER_Click(); });
  Button(form.CREATETEAM, [&form] { form.CREATETEAM_Click(); });
  Button(form.MODIFYTEAM, [&form] { form.MODIFYTEAM_Click(); });
  Button(form.RELOCATETEAM, [&form] { form.RELOCATETEAM_Click(); });
  Button(form.ERASETEAM, [&form] { form.ERASETEAM_Click(); });
  Button(form.IMPORTCommand, [&form] { form.IMPORTCommand_Click(); });
  Button(form.FreeAgentCommand, [&form] { form.FreeAgentCommand_Click(); });
  Button(form.EXITTEAMMENU, [&form] { form.EXITTEAMMENU_Click(); });
  // Closing by the close box ends the window through the same procedure as its exit button.
  CloseBox = [&form] { form.EXITTEAMMENU_Click(); };
  BindPointer(form.BusyPointer);
  Refresh();
}

// The window's repaint empties the calling context, as its paint procedure does; not while one
// of its own commands runs: a window that command opened is on the screen over it, and that
// window's context stands until it closes.
void OrganizerDialog::paintEvent(QPaintEvent* event) {
  if (!Running()) form_.Form_Paint();
  BoundDialog::paintEvent(event);
}

}  // namespace tf
