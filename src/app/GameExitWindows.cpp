// The windows around a game's end and its keeping: the game-over dialog the engine shows when
// a game ends, the film list and viewer, and "Resume Game" with its list of saved games.

#include <QWidget>

#include "app/Program.h"
#include "season/ResumeGame.h"
#include "ui/common/FormSkin.h"
#include "ui/game/GameExitDialogs.h"

namespace tf {

void RegisterGameExitWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;

  windows.Register(FormId::GAMEDONEFORM, [mainWindow](World& world) {
    GameOverForm form(world);
    form.Form_Load();
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    GameOverDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });

  // The viewer over the play log as loaded; opened through the registry only by the report
  // viewer, which is then showing (View\Print is disabled).
  windows.Register(FormId::FBFILM, [mainWindow](World& world) {
    GameFilmForm viewer(world);
    viewer.ReportViewerShowing = [] { return true; };
    viewer.Form_Load();
    if (!RunEvent(*world.services.Prompt, [&viewer] { viewer.Form_Activate(); })) return;
    GameFilmDialog dialog(viewer, *world.services.Prompt, mainWindow);
    dialog.exec();
  });

  windows.Register(FormId::FbGameFilmList, [mainWindow](World& world) {
    GameFilmForm viewer(world);
    viewer.Form_Load();
    GameFilmListForm list(world);
    list.Viewer = &viewer;
    list.Form_Load();
    list.ShowViewer = [&world, &viewer, mainWindow] {
      if (!RunEvent(*world.services.Prompt, [&viewer] { viewer.Form_Activate(); })) return;
      GameFilmDialog dialog(viewer, *world.services.Prompt, mainWindow);
      dialog.exec();
    };
    if (!RunEvent(*world.services.Prompt, [&list] { list.Form_Activate(); })) return;
    GameFilmListDialog dialog(list, *world.services.Prompt, mainWindow);
    dialog.exec();
  });

  windows.Register(FormId::RESUMECHOICES, [mainWindow](World& world) {
    ResumeChoicesForm form(world);
    form.Form_Load();
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Activate(); })) return;
    ResumeChoicesDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });

  windows.Register(ProcId::ResumeGame, [](World& world, const std::string&) {
    RunEvent(*world.services.Prompt, [&world] {
      ResumeSavedGame(world, [&world] { world.services.Windows.Open(world, FormId::RESUMECHOICES); });
    });
  });
}

}  // namespace tf
