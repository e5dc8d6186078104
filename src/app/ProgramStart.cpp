#include "app/ProgramStart.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Program.h"
#include "mainwindow/Installation.h"
#include "mainwindow/MainMenu.h"
#include "platform/PrintOutQt.h"
#include "platform/QtDesktop.h"
#include "platform/QtFormClock.h"
#include "platform/QtMailOut.h"
#include "platform/QtPacer.h"
#include "platform/QtPlainText.h"
#include "platform/QtPrompter.h"
#include "platform/SoundOutQt.h"
#include "platform/SpeechOutQt.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"
#include "ui/common/FormSkin.h"
#include "ui/common/WindowPlacement.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/reports/StatReportWindow.h"

namespace tf {

int RunProgram(QApplication& app, const ProgramStartHooks& hooks) {
  QApplication::setApplicationName(QStringLiteral("Trevalon Football"));
  InstallPlainTextGuard(app);
  KeepWindowsClearOfMenus(app);

  std::unique_ptr<World> world = MakeWorld();
  World& w = *world;
  Program& p = w.program;
  std::error_code error;
  p.ProgramFolder = WithTrailingSep(std::filesystem::current_path(error).string());
  p.CurrentFolder = p.ProgramFolder;
  p.DefaultDrive = HomeFolder();
  LoadInstallationSettings(w);

  QtPrompter prompter;
  QtPacer pacer;
  QtFormClock clock;
  QtScreenMeasures screen;
  QtFontCatalog fonts;
  QtPictureFiles pictures;
  QtMountedDrives drives;
  QtShellOpen shell;
  ZipArchive zip;
  QtPrintOut printer;
  QtSoundOut sound;
  QtSpeechOut speech;
  QtMailOut mail;
  Services& s = w.services;
  s.Prompt = &prompter;
  s.Pace = &pacer;
  s.Clock = &clock;
  s.Screen = &screen;
  s.Fonts = &fonts;
  s.Pictures = &pictures;
  s.Drives = &drives;
  s.Shell = &shell;
  s.Zip = &zip;
  s.Printer = &printer;
  s.Sound = &sound;
  s.Speech = &speech;
  s.Mail = &mail;

  MainMenuForm form(w);
  MainWindow window(form, w);
  form.EndProcess = [&pacer] {
    pacer.Abort();
    QCoreApplication::exit(0);
  };
  const ProgramVersion version = BuildVersion();
  w.program.VersionText = VersionCaption(version);
  RegisterProgramWindows(w, &window, version);
  RegisterLeagueFolderProcs(w, form);
  RegisterLeagueReportWindows(w, &window, form);
  ProgramReportLinks reportLinks(w.services.Windows);
  QtReportDisplay reports(reportLinks, &window);
  reports.Host.Windows = &w.services.Windows;  // the game window's play clock may close the viewer
  s.Reports = &reports.Pipeline;
  form.RefreshAvailability();

  // The window opens over the screen's free area (maximized where a window manager keeps
  // one) and lays itself out for whatever size it gets. It is on the screen while the program
  // loads, so the splash shows, but takes no input until the load has ended.
  window.BeginLoad();
  if (const QScreen* primary = QGuiApplication::primaryScreen()) window.setGeometry(primary->availableGeometry());
  window.showMaximized();
  RunEvent(prompter, [&] {
    form.Form_Initialize();
    form.Form_Load();
  });
  window.EndLoad();
  if (hooks.AfterLoad) hooks.AfterLoad(window, form, w);
  window.Refresh();
  if (hooks.BeforeActivation) hooks.BeforeActivation(window, form, w);
  // The window activates once its first layout has run.
  QTimer::singleShot(0, &window, [&] {
    RunEvent(prompter, [&] { form.Form_Activate(); });
    window.Refresh();
    if (hooks.AfterActivation) hooks.AfterActivation(window, form, w);
  });
  if (form.Ended) return 0;
  return QApplication::exec();
}

}  // namespace tf
