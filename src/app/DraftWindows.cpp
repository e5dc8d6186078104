// The draft's windows: the draft window (kept loaded and only hidden, so its sort choice and
// lists stay between openings) and the three windows it opens over itself, the draft order,
// the general managers and the draft eligibility, each made anew at every opening; and the
// league modelling window of the Utilities menu.

#include <QApplication>
#include <QWidget>
#include <memory>

#include "app/Program.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/common/KeptForm.h"
#include "ui/draft/DraftRoomWindows.h"

namespace tf {
namespace {

// The window on top (a modal one, else the main window): the draft's windows lie over it.
QWidget* DraftWindowOnTop(QWidget* mainWindow) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : mainWindow;
}

// Activates the form (its errors told) and shows its dialog as window `id` until it closes,
// unless the activation hid the form; a window opened over it activates it again as it closes.
template <typename Form, typename Dialog>
void ShowDraftForm(World& w, FormId id, Form& form, QWidget* parent) {
  form.Visible = true;
  if (!RunEvent(*w.services.Prompt, [&form] { form.Form_Activate(); })) return;
  if (!form.Visible) return;
  Dialog dialog(form, *w.services.Prompt, parent);
  const ActivateOnReturn again(w.services.Windows, id, dialog, [&form] { form.Form_Activate(); });
  dialog.exec();
}

template <typename Form, typename Dialog>
void RegisterDraftFresh(WindowRegistry& windows, FormId id, QWidget* mainWindow) {
  windows.Register(id, [mainWindow, id](World& w) {
    Form form(w);
    form.Form_Load();
    ShowDraftForm<Form, Dialog>(w, id, form, DraftWindowOnTop(mainWindow));
  });
}

}  // namespace

void RegisterDraftWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  auto draft = std::make_shared<KeptForm<DraftForm>>();
  windows.Register(FormId::FBdraft, [mainWindow, draft](World& world) {
    const std::shared_ptr<DraftForm> shown = draft->Show(world);
    if (shown == nullptr) return;
    ShowDraftForm<DraftForm, DraftDialog>(world, FormId::FBdraft, *shown, DraftWindowOnTop(mainWindow));
  });
  windows.Register(ProcId::EmptyAgentTables, [draft](World&, const std::string&) {
    if (DraftForm* kept = draft->Kept()) kept->Pool.Clear();
  });
  RegisterDraftFresh<DraftOrderForm, DraftOrderDialog>(windows, FormId::FBDRAFTORDER, mainWindow);
  RegisterDraftFresh<GeneralManagersForm, GeneralManagersDialog>(windows, FormId::FBDRAFTGENERALMANAGERS, mainWindow);
  RegisterDraftFresh<DraftEligibilityForm, DraftEligibilityDialog>(windows, FormId::FbDraftEligibility, mainWindow);
  // League modelling keeps its working lists between openings.
  auto model = std::make_shared<KeptForm<LeagueModelForm>>();
  windows.Register(FormId::FBMODEL, [mainWindow, model](World& world) {
    const std::shared_ptr<LeagueModelForm> shown = model->Show(world);
    if (shown == nullptr) return;
    ShowDraftForm<LeagueModelForm, LeagueModelDialog>(world, FormId::FBMODEL, *shown, DraftWindowOnTop(mainWindow));
  });
}

}  // namespace tf
