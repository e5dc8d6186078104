// The window drives' program: the game's own program, started as a person starts it
// (app/ProgramStart.h), with a drive through its windows.
//
//   trevalon-football-drives [--self-test <picture.png> [--self-test-scheduled <picture.png>]] [--self-test-seed N]
//   trevalon-football-drives --self-test-windows|--self-test-roster|--self-test-coach|--self-test-resume|--self-test-watch|--self-test-reports
//                            |--self-test-teamadmin|--self-test-exchange|--self-test-workbench|--self-test-draft
//                            |--self-test-backup|--self-test-extras|--self-test-season <folder>
//                            [--self-test-seed N]
//
// With --self-test the program starts as usual, saves a picture of its main window once the
// window is painted, prints the standings it shows, and leaves through its Exit button; with
// --self-test-scheduled it first opens the Scheduled Games window, plays the shown week and keeps
// a picture of that window. The other options each run one drive through the windows
// (drives/SelfTestDrives.h), keeping the pictures in the folder given. A self-test reseeds the
// random source once the main window has loaded and prints "seed: N" (drives/SelfTestOptions.h).

#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/ProgramStart.h"
#include "drives/SelfTest.h"
#include "drives/SelfTestDrive.h"
#include "drives/SelfTestDrives.h"
#include "drives/SelfTestOptions.h"
#include "model/World.h"
#include "ui/mainwindow/MainWindow.h"

int main(int argc, char** argv) {
  using namespace tf;
  QApplication app(argc, argv);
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

  ProgramStartHooks hooks;
  // The load seeded the random source from the clock; a self-test plays the same games on
  // every run.
  hooks.AfterLoad = [&](MainWindow&, MainMenuForm&, World& w) {
    if (options->Seed) {
      w.program.RandomGenerator.Seed(*options->Seed);
      std::printf("seed: %llu\n", static_cast<unsigned long long>(*options->Seed));
      std::fflush(stdout);
    }
  };
  hooks.BeforeActivation = [&](MainWindow& window, MainMenuForm&, World&) {
    if (!startPicture.empty()) AnswerStartWindows(&window, startPicture);
  };
  hooks.AfterActivation = [&](MainWindow& window, MainMenuForm& form, World& w) {
    if (addDrive != nullptr) {
      auto* drive = new SelfTestDrive(window, form, w, driveFolder);
      drive->Then("the main window", [] { return true; }, [drive] { drive->Picture(drive->Window(), "MainWindow"); });
      addDrive(*drive);
      drive->Start();
    } else if (!selfTestPicture.empty()) {
      StartSelfTest(window, form, selfTestPicture, skedPicture);
    }
  };
  return RunProgram(app, hooks);
}
