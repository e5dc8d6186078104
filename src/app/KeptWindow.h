#pragma once
// A window loaded at its first showing and only hidden afterwards, so that its page, lists and
// choices stay between showings for the program's run.

#include <QWidget>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"

namespace tf {

// Registers the window `id`: `make` builds its form model at the first showing (then loaded);
// each showing activates it and shows its dialog over `mainWindow`, and a modal window opened
// over the dialog activates it again as it closes. `hidden` runs when the
// dialog has closed, however it closed (its own buttons, its close box, or the game window's
// play clock in its last seconds).
template <typename Form, typename Dialog>
void RegisterKeptWindow(WindowRegistry& windows, FormId id, QWidget* mainWindow,
                        std::function<std::unique_ptr<Form>(World&)> make,
                        std::function<void(Form&, World&)> hidden = {}) {
  auto held = std::make_shared<std::unique_ptr<Form>>();
  windows.Register(id, [mainWindow, held, make, hidden, id](World& world) {
    if (!*held) {
      *held = make(world);
      (*held)->Form_Load();
    }
    Form& form = **held;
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

}  // namespace tf
