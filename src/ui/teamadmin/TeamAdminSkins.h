#pragma once
// The skins of the team list and the windows it opens (create, move, import and delete
// teams), the league tools, the record and park editors, the team data check, the mod tools,
// the image archives, the photo assignment, the picture clean-up and the team organiser: each a
// BoundDialog over its form model (teamadmin/).

#include <QWidget>

#include "teamadmin/ImageWindows.h"
#include "teamadmin/LeagueTools.h"
#include "teamadmin/ModFiles.h"
#include "teamadmin/Organizer.h"
#include "teamadmin/RecordAndParkEditors.h"
#include "teamadmin/TeamList.h"
#include "teamadmin/TeamSlotWindows.h"
#include "teamadmin/VerifyTeamData.h"
#include "ui/teamadmin/BoundDialog.h"

class QMenu;
class QMenuBar;

namespace tf {

// The team boxes of the team list, painted (not 192 widgets): each box its back colour and
// border, its label centred on it; a press reports the label under the pointer.
class TeamBoxPanel final : public QWidget {
  Q_OBJECT

 public:
  TeamBoxPanel(const TeamListForm& form, QWidget* parent);
  // The label (1..192) under a point of the panel, 0 for none.
  int LabelAt(const QPoint& point) const;

 Q_SIGNALS:
  void Pressed(int label, MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TwipScale Scale() const;
  const TeamListForm& form_;
};

class TeamListDialog final : public BoundDialog {
  Q_OBJECT

 public:
  TeamListDialog(TeamListForm& form, Prompter& prompter, QWidget* parent = nullptr);
  TeamBoxPanel* Boxes() const { return boxes_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QMenu* SingleTeams() const { return single_; }

 private:
  void BuildMenus();
  TeamListForm& form_;
  TeamBoxPanel* boxes_;
  QMenuBar* menuBar_;
  QMenu* single_;
};

class CreateTeamsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  CreateTeamsDialog(CreateTeamsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class MoveTeamsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  MoveTeamsDialog(MoveTeamsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  QListWidget* Rows() const { return rows_; }

 private:
  QListWidget* rows_;
};

class ImportTeamsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  ImportTeamsDialog(ImportTeamsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class ImportTeamDialog final : public BoundDialog {
  Q_OBJECT
 public:
  ImportTeamDialog(ImportTeamForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class DeleteTeamsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  DeleteTeamsDialog(DeleteTeamsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class LeagueToolsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  LeagueToolsDialog(LeagueToolsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class RecordEditorDialog final : public BoundDialog {
  Q_OBJECT
 public:
  RecordEditorDialog(RecordEditorForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class ParkEditorDialog final : public BoundDialog {
  Q_OBJECT
 public:
  ParkEditorDialog(ParkEditorForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class VerifyTeamDataDialog final : public BoundDialog {
  Q_OBJECT
 public:
  VerifyTeamDataDialog(VerifyTeamDataForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class ModToolsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  ModToolsDialog(ModToolsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class CreateImageZipsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  CreateImageZipsDialog(CreateImageZipsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class InstallImageZipsDialog final : public BoundDialog {
  Q_OBJECT
 public:
  InstallImageZipsDialog(InstallImageZipsForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class PhotoAssignmentDialog final : public BoundDialog {
  Q_OBJECT
 public:
  PhotoAssignmentDialog(PhotoAssignmentForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class CleanFoldersDialog final : public BoundDialog {
  Q_OBJECT
 public:
  CleanFoldersDialog(CleanFoldersForm& form, Prompter& prompter, QWidget* parent = nullptr);
};

class OrganizerDialog final : public BoundDialog {
  Q_OBJECT
 public:
  OrganizerDialog(OrganizerForm& form, Prompter& prompter, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  OrganizerForm& form_;
};

}  // namespace tf
