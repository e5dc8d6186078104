// Every window the main window opens, by its name. To hang a new window on the main window,
// register its FormId here with a function that makes the window's form model and skin and
// shows it; the menu items and buttons that open it become usable at once.

#include <QWidget>
#include <optional>

#include "app/Program.h"
#include "mainwindow/KeyLegend.h"
#include "ui/game/GameWindowHost.h"
#include "ui/mainwindow/SmallWindows.h"

namespace tf {

void RegisterProgramWindows(World& w, QWidget* mainWindow, const ProgramVersion& version) {
  WindowRegistry& windows = w.services.Windows;

  windows.Register(FormId::FBabout, [mainWindow, version](World& world) {
    AboutBoxForm form(world, version);
    form.Form_Load();
    form.Form_Activate();
    AboutDialog dialog(form, mainWindow);
    dialog.exec();
  });

  windows.Register(FormId::FbAboutKEY, [mainWindow](World& world) {
    KeyLegendForm form(world);
    form.Form_Load();
    KeyLegendDialog dialog(form, mainWindow);
    dialog.exec();
  });

  // The game window (GAMEFORM): modeless; the engine draws on it through the program's game
  // screen, and showing the game screen opens it.
  auto* gameWindow = new GameWindowHost(w, mainWindow);
  w.services.View = &gameWindow->View();
  windows.Register(FormId::GAMEFORM, [gameWindow](World&) { gameWindow->Open(); }, false);
}

namespace {

// The registered window a viewer command opens; the header, mail and box-information windows
// are not part of the program yet.
std::optional<FormId> LinkedForm(ReportViewerLinks::Window window) {
  switch (window) {
    case ReportViewerLinks::Window::GamePreferences:
      return FormId::GAMESETUP;
    case ReportViewerLinks::Window::KeyLegend:
      return FormId::FbAboutKEY;
    default:
      return std::nullopt;
  }
}

}  // namespace

bool ProgramReportLinks::Available(Window window) const {
  const std::optional<FormId> form = LinkedForm(window);
  return form && windows_.Has(*form);
}

void ProgramReportLinks::Show(World& w, Window window) {
  if (const std::optional<FormId> form = LinkedForm(window)) w.services.Windows.Open(w, *form);
}

ProgramVersion BuildVersion() {
  // __DATE__ reads "Mmm dd yyyy".
  static constexpr const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const std::string date = __DATE__;
  ProgramVersion v;
  v.Minor = static_cast<int>(std::string(kMonths).find(date.substr(0, 3)) / 3) + 1;
  v.Revision = std::stoi(date.substr(4, 2));
  v.Major = std::stoi(date.substr(7, 4));
  return v;
}

}  // namespace tf
