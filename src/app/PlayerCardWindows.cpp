// The player card and the player windows beside it: the card (kept loaded and only hidden, so
// its page and lists stay between showings), the game-log window (kept the same way), and the
// ratings windows the card, the quick substitution and the roster window open.

#include <QWidget>
#include <memory>

#include "app/Program.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"
#include "ui/playercard/PlayerCardWindows.h"

namespace tf {
namespace {

// A window loaded at its first showing and hidden afterwards; `hidden` runs when its dialog has
// closed, however it closed (its own buttons, its close box, or the game window's play clock).
template <typename Form, typename Dialog>
void RegisterKept(WindowRegistry& windows, FormId id, QWidget* mainWindow, std::function<void(Form&, World&)> hidden = {}) {
  auto held = std::make_shared<std::unique_ptr<Form>>();
  windows.Register(id, [mainWindow, held, hidden, id](World& world) {
    if (!*held) {
      *held = std::make_unique<Form>(world);
      (*held)->Form_Load();
    }
    Form& form = **held;
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    {
      Dialog dialog(form, *world.services.Prompt, mainWindow);
      const ModalCloser closer(world.services.Windows, id, dialog);
      dialog.exec();
    }
    form.Visible = false;
    if (hidden) hidden(form, world);
  });
}

// A window made afresh at each showing.
template <typename Form, typename Dialog>
void RegisterFresh(WindowRegistry& windows, FormId id, QWidget* mainWindow) {
  windows.Register(id, [mainWindow](World& world) {
    Form form(world);
    form.Form_Load();
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    Dialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });
}

}  // namespace

void RegisterPlayerCardWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  RegisterKept<PlayerCardForm, PlayerCardDialog>(windows, FormId::PLAYERFORM, mainWindow,
                                                 [](PlayerCardForm&, World& world) { world.windows.PlayerCardShown = false; });
  RegisterKept<GameLogForm, GameLogDialog>(windows, FormId::FBGAMELOG, mainWindow);
  RegisterFresh<RatingsHelpForm, RatingsHelpDialog>(windows, FormId::FbRatingsHelpForm, mainWindow);
  RegisterFresh<PlayerBaseYearForm, PlayerBaseYearDialog>(windows, FormId::FBPLAYERBASEYEAR, mainWindow);
  RegisterFresh<DefaultRatingsForm, DefaultRatingsDialog>(windows, FormId::FBRATINGSFORM, mainWindow);
}

}  // namespace tf
