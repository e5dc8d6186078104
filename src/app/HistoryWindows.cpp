// The encyclopedia (FBENCYCLOPEDIA) with its add window and repair dialogs, the CSV export
// every result grid saves through (FbCsv), the player database (FBDATABASE) and the loading of
// its league-wide player table (LoadDataForDatabaseReports), which its openers run first.
//
// Each window is loaded at its first showing and only hidden afterwards, so its lists, filter
// and grid stay as they were until the next showing; the encyclopedia's dialogs and the CSV
// export keep their boxes too (a name typed once stays for the next export).

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "history/DatabaseTables.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"
#include "ui/history/DatabaseWindow.h"
#include "ui/history/EncyclopediaWindows.h"

namespace tf {

namespace {

// A form loaded at its first showing, shown modally by its dialog each time the opener runs.
template <typename Form>
class Kept {
 public:
  template <typename... Args>
  Form& Get(World& world, Args&... args) {
    if (!form_) {
      form_ = std::make_unique<Form>(world, args...);
      form_->Form_Load();
    }
    return *form_;
  }

 private:
  std::unique_ptr<Form> form_;
};

template <typename Dialog, typename Form>
void ShowModal(Form& form, World& world, QWidget* parent) {
  Dialog dialog(form, *world.services.Prompt, parent);
  dialog.exec();
}

// Shows one of the encyclopedia window's repair dialogs; the window activates again as the
// dialog closes.
template <typename Dialog, typename Form>
void ShowRepair(Form& child, EncyclopediaForm& window, World& world, QWidget* parent) {
  child.Form_Activate();
  ShowModal<Dialog>(child, world, parent);
  window.Form_Activate();
}

}  // namespace

void RegisterHistoryWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  auto over = [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };

  // The CSV export: the caller's grid copied in, the dialog shown.
  auto csv = std::make_shared<Kept<CsvForm>>();
  windows.Register(FormId::FbCsv, [csv, over](World& world) {
    CsvForm& form = csv->Get(world);
    form.Grid = world.windows.CsvGrid;
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    ShowModal<CsvDialog>(form, world, over());
  });

  // The encyclopedia and the dialogs of its menus.
  auto encyclopedia = std::make_shared<Kept<EncyclopediaForm>>();
  auto add = std::make_shared<Kept<AddEncyclopediaForm>>();
  auto deleteYear = std::make_shared<Kept<DeleteYearForm>>();
  auto names = std::make_shared<Kept<EncyclopediaNamesForm>>();
  auto playerNames = std::make_shared<Kept<EncyclopediaPlayerNamesForm>>();
  auto abbreviations = std::make_shared<Kept<EncyclopediaAbbreviationsForm>>();
  windows.Register(FormId::FBENCYCLOPEDIA, [=](World& world) {
    EncyclopediaForm& form = encyclopedia->Get(world);
    EncyclopediaForm* shown = &form;
    form.ShowAddData = [=, &world] {
      AddEncyclopediaForm& child = add->Get(world);
      child.ClearEncyclopediaGrid = [shown] {
        shown->Grid.Clear();
        shown->Grid.SetRows(1);
      };
      if (RunEvent(*world.services.Prompt, [&child] { child.Form_Activate(); })) ShowModal<AddEncyclopediaDialog>(child, world, over());
      shown->Form_Activate();  // the window activates again as its dialog closes
    };
    form.ShowDeleteYear = [=, &world] {
      DeleteYearForm& child = deleteYear->Get(world);
      child.YearDeleted = [shown] {
        shown->BuildSeasonsList();
        shown->Grid.Clear();
        shown->Grid.SetRows(1);
      };
      ShowRepair<DeleteYearDialog>(child, *shown, world, over());
    };
    form.ShowEditNames = [=, &world] { ShowRepair<EncyclopediaNamesDialog>(names->Get(world), *shown, world, over()); };
    form.ShowEditPlayerNames = [=, &world] {
      ShowRepair<EncyclopediaPlayerNamesDialog>(playerNames->Get(world), *shown, world, over());
    };
    form.ShowEditAbbreviations = [=, &world] {
      ShowRepair<EncyclopediaAbbreviationsDialog>(abbreviations->Get(world), *shown, world, over());
    };
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    EncyclopediaDialog dialog(form, *world.services.Prompt, over());
    const ModalCloser closer(world.services.Windows, FormId::FBENCYCLOPEDIA, dialog);
    const ActivateOnReturn again(world.services.Windows, FormId::FBENCYCLOPEDIA, dialog, [&form] { form.Form_Activate(); });
    dialog.exec();
  });

  // The player database and its table.
  auto tables = std::make_shared<DatabaseTables>();
  windows.Register(ProcId::LoadDataForDatabaseReports,
                   [tables](World& world, const std::string&) { LoadDataForDatabaseReports(world, *tables); });
  auto database = std::make_shared<Kept<DatabaseForm>>();
  windows.Register(FormId::FBDATABASE, [database, tables, over](World& world) {
    DatabaseForm& form = database->Get(world, *tables);
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    DatabaseDialog dialog(form, *world.services.Prompt, over());
    const ModalCloser closer(world.services.Windows, FormId::FBDATABASE, dialog);
    const ActivateOnReturn again(world.services.Windows, FormId::FBDATABASE, dialog, [&form] { form.Form_Activate(); });
    dialog.exec();
  });
}

}  // namespace tf
