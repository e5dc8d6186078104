/*
 * Declares one dialog per league report form. Each dialog holds a reference to its form model and
 * a ReportWindowBinding, which keeps pairs of model control and widget and copies the control side
 * onto the widget side in Apply. User clicks travel to the model through the callbacks handed to
 * the binding, and the model's state travels back through Refresh. The forms are held by
 * reference, so they must outlive their windows.
 */
#pragma once
// The skins of the league report windows: the report header, the quick league report, the game
// recaps, the week reports, the box search and the league web site. Each copies its form
// model's controls onto widgets and forwards the user's events to the model's procedures.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <utility>
#include <vector>

#include "leaguereports/BoxSearch.h"
#include "leaguereports/GameRecaps.h"
#include "leaguereports/LeagueWebsite.h"
#include "leaguereports/QuickLeagueReport.h"
#include "leaguereports/WeekReports.h"
#include "reports/ReportHeader.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"

namespace tf {

class GridView;

// The widgets a league report window binds to its model's controls.
class ReportWindowBinding {
 public:
  void Label(QWidget* parent, Control& c);
  QPushButton* Button(QWidget* parent, Control& c, std::function<void()> click);
  QCheckBox* Check(QWidget* parent, CheckControl& c, std::function<void()> click);
  QLineEdit* Text(QWidget* parent, Control& c);
  QGroupBox* Frame(QWidget* parent, Control& c);
  // Copies every bound control onto its widget.
  void Apply(const TwipScale& scale);
  bool Refreshing = false;

 private:
  // Raw pointers that own nothing: dropping the binding deletes neither side, and the model's
  // controls must stay in place for as long as Apply can run.
  std::vector<std::pair<Control*, QLabel*>> labels_;
  std::vector<std::pair<Control*, QPushButton*>> buttons_;
  std::vector<std::pair<CheckControl*, QCheckBox*>> checks_;
  std::vector<std::pair<Control*, QLineEdit*>> texts_;
  std::vector<std::pair<Control*, QGroupBox*>> frames_;
};

// The plainest of the windows: unlike the other five it has no pointer binding and does not
// override reject().
class ReportHeaderDialog final : public FormDialog {
  Q_OBJECT
 public:
  ReportHeaderDialog(ReportHeaderForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 private:
  ReportHeaderForm& form_;
  ReportWindowBinding bind_;
};

class QuickLeagueReportDialog final : public FormDialog {
  Q_OBJECT
 public:
  QuickLeagueReportDialog(QuickLeagueReportForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 protected:
  // Escape reaches a Qt dialog through reject(), so whatever this override does applies to that
  // key as well as to a button.
  void reject() override;

 private:
  QuickLeagueReportForm& form_;
  ReportWindowBinding bind_;
  // Members are initialised in declaration order, so form_ must stay above this line: form_.Busy
  // is used while the pointer binding is built.
  PointerBinding pointer_{this, form_.Busy};
};

class GameRecapsDialog final : public FormDialog {
  Q_OBJECT
 public:
  GameRecapsDialog(GameRecapsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Games() const { return boxList_; }

 protected:
  void reject() override;

 private:
  GameRecapsForm& form_;
  ReportWindowBinding bind_;
  PointerBinding pointer_{this, form_.Busy};
  // These pointers have no default value, so the constructor must set them before anything that
  // reads them runs, Refresh and Games() included.
  QComboBox* teamList_;
  QComboBox* fileType_;
  QListWidget* boxList_;
};

class WeekReportsDialog final : public FormDialog {
  Q_OBJECT
 public:
  WeekReportsDialog(WeekReportsForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;
  QListWidget* Weeks() const { return weeks_; }

 protected:
  void reject() override;

 private:
  WeekReportsForm& form_;
  ReportWindowBinding bind_;
  PointerBinding pointer_{this, form_.Busy};
  QListWidget* weeks_;
};

class BoxSearchDialog final : public FormDialog {
  Q_OBJECT
 public:
  BoxSearchDialog(BoxSearchForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 protected:
  void reject() override;

 private:
  BoxSearchForm& form_;
  ReportWindowBinding bind_;
  PointerBinding pointer_{this, form_.Busy};
  QComboBox* views_;
  GridView* header_;
  GridView* grid_;
};

class LeagueWebsiteDialog final : public FormDialog {
  Q_OBJECT
 public:
  LeagueWebsiteDialog(LeagueWebsiteForm& form, Prompter& prompter, QWidget* parent = nullptr);
  void Refresh() override;

 protected:
  void reject() override;

 private:
  LeagueWebsiteForm& form_;
  ReportWindowBinding bind_;
  PointerBinding pointer_{this, form_.Busy};
  QComboBox* games_;
  QComboBox* schedule_;
};

}  // namespace tf
