#pragma once
// Windows loaded at their first showing and only hidden afterwards, so that their page, lists
// and choices stay between showings for the program's run.

#include <QWidget>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/common/KeptForm.h"
#include "ui/common/ModalCloser.h"

namespace tf {

// Registers the window `id` over the form `kept` holds; each showing activates it and shows its
// dialog over `mainWindow`, and a modal window opened over the dialog activates it again as it
// closes. `hidden` runs when the dialog has closed, however it closed (its own buttons, its
// close box, or the game window's play clock in its last seconds); `beforeShow` before each
// showing's activation.
template <typename Form, typename Dialog>
void RegisterKeptWindow(WindowRegistry& windows, FormId id, QWidget* mainWindow, std::shared_ptr<KeptForm<Form>> kept,
                        std::function<void(Form&, World&)> hidden = {}, std::function<void(World&)> beforeShow = {}) {
  windows.Register(id, [mainWindow, kept, hidden, beforeShow, id](World& world) {
    const std::shared_ptr<Form> shown = kept->Show(world);
    if (shown == nullptr) return;
    if (beforeShow) beforeShow(world);
    Form& form = *shown;
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    {
      Dialog dialog(form, *world.services.Prompt, mainWindow);
      const ModalCloser closer(world.services.Windows, id, dialog);
      const ActivateOnReturn again(world.services.Windows, id, dialog, [&form] { form.Form_Activate(); });
      dialog.exec();
    }
    form.Visible = false;
    if (hidden) hidden(form, world);
  });
}

// The same, its form made by `make`.
template <typename Form, typename Dialog>
void RegisterKeptWindow(WindowRegistry& windows, FormId id, QWidget* mainWindow, typename KeptForm<Form>::Make make,
                        std::function<void(Form&, World&)> hidden = {}, std::function<void(World&)> beforeShow = {}) {
  RegisterKeptWindow<Form, Dialog>(windows, id, mainWindow, std::make_shared<KeptForm<Form>>(std::move(make)),
                                   std::move(hidden), std::move(beforeShow));
}

}  // namespace tf
