// The windows around the player card: the player search (searchform) from the main window's
// Organize menu, the player research (FbPlayerResearch) from its Reports menu, and the card
// printer (FBPrintPlayerCards) from the roster window's Roster Tools menu. Each is loaded at
// its first showing and only hidden by its own button; its title bar's close unloads it.

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/Program.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/playerwindows/PlayerWindows.h"

namespace tf {

namespace {

template <typename Form, typename Dialog>
void RegisterKept(WindowRegistry& windows, FormId id, std::function<QWidget*()> over,
                  std::function<void(Form&)> prepare = {}) {
  auto held = std::make_shared<std::unique_ptr<Form>>();
  windows.Register(id, [over, held, prepare, id](World& world) {
    if (!*held) {
      *held = std::make_unique<Form>(world);
      if (prepare) prepare(**held);
      if (!RunEvent(*world.services.Prompt, [&held] { (*held)->Form_Load(); })) {
        held->reset();
        return;
      }
    }
    Form& form = **held;
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    {
      Dialog dialog(form, *world.services.Prompt, over());
      const ActivateOnReturn again(world.services.Windows, id, dialog, [&form] { form.Form_Activate(); });
      dialog.exec();
    }
    if (form.Unloaded) held->reset();
  });
}

}  // namespace

void RegisterPlayerWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  auto over = [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };
  RegisterKept<PlayerSearchForm, PlayerSearchDialog>(windows, FormId::searchform, over);
  RegisterKept<PlayerResearchForm, PlayerResearchDialog>(windows, FormId::FbPlayerResearch, over);
  RegisterKept<PrintPlayerCardsForm, PrintPlayerCardsDialog>(windows, FormId::FBPrintPlayerCards, over,
                                                             [](PrintPlayerCardsForm& form) {
                                                               form.Image2.Picture = CardFootballPicture().toStdString();
                                                               form.LogoPicture = CardLogoPicture().toStdString();
                                                             });
}

}  // namespace tf
