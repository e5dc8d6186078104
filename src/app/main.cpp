// Trevalon Football: the main window on the desktop.
//
//   trevalon-football [--self-test <picture.png> [--self-test-scheduled <picture.png>]] [--self-test-seed N]
//   trevalon-football --self-test-windows|--self-test-roster|--self-test-coach|--self-test-resume|--self-test-watch|--self-test-reports
//                     |--self-test-teamadmin|--self-test-exchange|--self-test-workbench|--self-test-draft
//                     |--self-test-backup|--self-test-extras|--self-test-season <folder>
//                     [--self-test-seed N]
//
// The program folder is the folder the program starts in; the data drive is the user's home
// unless the program folder's data-drive file names another. With --self-test the program
// starts as usual, saves a picture of its main window once the window is painted, prints the
// standings it shows, and leaves through its Exit button; with --self-test-scheduled it first
// opens the Scheduled Games window, plays the shown week and keeps a picture of that window.
// The other self-test options each run one drive through the windows (app/SelfTestDrives.h),
// keeping the pictures in the folder given. A self-test reseeds the random source once the
// main window has loaded and prints "seed: N" (app/SelfTestOptions.h).

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/SelfTest.h"
#include "app/SelfTestDrive.h"
#include "app/SelfTestDrives.h"
#include "app/SelfTestOptions.h"
#include "mainwindow/Installation.h"
#include "mainwindow/MainMenu.h"
#include "platform/QtMailOut.h"
#include "platform/QtDesktop.h"
#include "platform/QtFormClock.h"
#include "platform/QtPacer.h"
#include "platform/PrintOutQt.h"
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

int main(int argc, char** argv) {
  using namespace tf;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Trevalon Football"));
  InstallPlainTextGuard(app);
  KeepWindowsClearOfMenus(app);
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::optional<ProgramOptions> options = ParseProgramOptions(args);
  if (!options) {
    std::fputs(ProgramUsage(argv[0]).c_str(), stderr);
    return 2;
  }
  const std::string& selfTestPicture = options->SelfTestPicture;
  const std::string& skedPicture = options->ScheduledPicture;
  const std::string& driveFolder = options->DriveFolder;
  void (*addDrive)(SelfTestDrive&) = nullptr;
  switch (options->Drive) {
    case SelfTestDriveKind::None: break;
    case SelfTestDriveKind::Windows: addDrive = AddWindowsDrive; break;
    case SelfTestDriveKind::Roster: addDrive = AddRosterDrive; break;
    case SelfTestDriveKind::InternetHost: addDrive = AddInternetHostDrive; break;
    case SelfTestDriveKind::InternetClient: addDrive = AddInternetClientDrive; break;
    case SelfTestDriveKind::InternetKillHost: addDrive = AddInternetKillHostDrive; break;
    case SelfTestDriveKind::InternetKillClient: addDrive = AddInternetKillClientDrive; break;
    case SelfTestDriveKind::InternetRefusalHost: addDrive = AddInternetRefusalHostDrive; break;
    case SelfTestDriveKind::Coach: addDrive = AddCoachDrive; break;
    case SelfTestDriveKind::Resume: addDrive = AddResumeDrive; break;
    case SelfTestDriveKind::Watch: addDrive = AddWatchDrive; break;
    case SelfTestDriveKind::Reports: addDrive = AddReportsDrive; break;
    case SelfTestDriveKind::TeamAdmin: addDrive = AddTeamAdminDrive; break;
    case SelfTestDriveKind::Exchange: addDrive = AddExchangeDrive; break;
    case SelfTestDriveKind::Workbench: addDrive = AddWorkbenchDrive; break;
    case SelfTestDriveKind::Draft: addDrive = AddDraftDrive; break;
    case SelfTestDriveKind::Backup: addDrive = AddBackupDrive; break;
    case SelfTestDriveKind::FullDisk: addDrive = AddFullDiskDrive; break;
    case SelfTestDriveKind::Extras: addDrive = AddExtrasDrive; break;
    case SelfTestDriveKind::Season: addDrive = AddSeasonDrive; break;
    case SelfTestDriveKind::Refusals: addDrive = AddRefusalsDrive; break;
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
  // The load seeded the random source from the clock; a self-test plays the same games on
  // every run.
  if (options->Seed) {
    w.program.RandomGenerator.Seed(*options->Seed);
    std::printf("seed: %llu\n", static_cast<unsigned long long>(*options->Seed));
    std::fflush(stdout);
  }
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
