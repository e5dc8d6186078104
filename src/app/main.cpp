// Trevalon Football: the main window on the desktop.
//
//   trevalon-football [--self-test <picture.png> [--self-test-scheduled <picture.png>]]
//   trevalon-football --self-test-windows|--self-test-roster|--self-test-coach|--self-test-watch <folder>
//
// The program folder is the folder the program starts in; the data drive is the user's home
// unless the program folder's data-drive file names another. With --self-test the program
// starts as usual, saves a picture of its main window once the window is painted, prints the
// standings it shows, and leaves through its Exit button; with --self-test-scheduled it first
// opens the Scheduled Games window, plays the shown week and keeps a picture of that window.
// The other self-test options each run one drive through the windows (app/SelfTestDrives.h),
// keeping the pictures in the folder given.

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "app/SelfTest.h"
#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "mainwindow/Installation.h"
#include "mainwindow/MainMenu.h"
#include "platform/QtMailOut.h"
#include "platform/QtDesktop.h"
#include "platform/QtFormClock.h"
#include "platform/QtPacer.h"
#include "platform/PrintOutQt.h"
#include "platform/QtPrompter.h"
#include "platform/SoundOutQt.h"
#include "platform/SpeechOutQt.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"
#include "ui/common/FormSkin.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/reports/StatReportWindow.h"

int main(int argc, char** argv) {
  using namespace tf;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trevalon Football"));
  std::string selfTestPicture;
  std::string skedPicture;
  std::string driveFolder;
  void (*addDrive)(SelfTestDrive&) = nullptr;
  const std::pair<const char*, void (*)(SelfTestDrive&)> drives[] = {{"--self-test-windows", AddWindowsDrive},
                                                                     {"--self-test-roster", AddRosterDrive},
                                                                     {"--self-test-coach", AddCoachDrive},
                                                                     {"--self-test-watch", AddWatchDrive}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    bool known = false;
    if (arg == "--self-test" && i + 1 < argc) {
      selfTestPicture = argv[++i];
      known = true;
    } else if (arg == "--self-test-scheduled" && i + 1 < argc) {
      skedPicture = argv[++i];
      known = true;
    }
    for (const auto& [name, add] : drives) {
      if (known || arg != name || i + 1 >= argc || addDrive != nullptr) continue;
      addDrive = add;
      driveFolder = argv[++i];
      known = true;
    }
    if (!known) {
      std::fprintf(stderr,
                   "usage: %s [--self-test <picture.png> [--self-test-scheduled <picture.png>]]\n"
                   "       %s --self-test-windows|--self-test-roster|--self-test-coach|--self-test-watch <folder>\n",
                   argv[0], argv[0]);
      return 2;
    }
  }
  // A drive answers the start's windows as the self-test does, its pictures in its folder.
  const std::string startPicture = addDrive != nullptr ? driveFolder + "/MainWindow.png" : selfTestPicture;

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
  RegisterProgramWindows(w, &window, BuildVersion());
  RegisterLeagueFolderProcs(w, form);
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
  window.Refresh();
  if (!startPicture.empty()) AnswerStartWindows(&window, startPicture);
  // The window activates once its first layout has run.
  QTimer::singleShot(0, &window, [&] {
    RunEvent(prompter, [&] { form.Form_Activate(); });
    window.Refresh();
    if (addDrive != nullptr) {
      auto* drive = new SelfTestDrive(window, form, w, driveFolder);
      drive->Then("the main window", [] { return true; }, [drive] { drive->Picture(drive->Window(), "MainWindow"); });
      addDrive(*drive);
      drive->Start();
    } else if (!selfTestPicture.empty()) {
      StartSelfTest(window, form, selfTestPicture, skedPicture);
    }
  });
  if (form.Ended) return 0;
  return QApplication::exec();
}
