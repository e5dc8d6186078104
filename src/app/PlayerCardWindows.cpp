// The player card and the player windows beside it: the card (kept loaded and only hidden, so
// its page and lists stay between showings), the game-log window (kept the same way), and the
// ratings windows the card, the quick substitution and the roster window open.

#include <QWidget>
#include <memory>

#include "app/KeptWindow.h"
#include "app/Program.h"
#include "ui/common/FormSkin.h"
#include "ui/common/ModalCloser.h"
#include "ui/playercard/PlayerCardWindows.h"

namespace tf {
namespace {

// A window kept loaded (app/KeptWindow.h) whose form model is made from the world alone.
template <typename Form, typename Dialog>
void RegisterKept(WindowRegistry& windows, FormId id, QWidget* mainWindow, std::function<void(Form&, World&)> hidden = {}) {
  RegisterKeptWindow<Form, Dialog>(
      windows, id, mainWindow, [](World& world) { return std::make_unique<Form>(world); }, std::move(hidden));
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
  // No window opens the ratings' abbreviations; they are registered like the program's others.
  RegisterFresh<PlayerRatingsDescriptionsForm, PlayerRatingsDescriptionsDialog>(
      windows, FormId::FbPlayerRatingsDescriptions, mainWindow);
}

}  // namespace tf
