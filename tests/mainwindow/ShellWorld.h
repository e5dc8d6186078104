#pragma once
// A fixture league with a main window's form model on it, its services headless and
// scripted: message boxes from a script, a fixed 1920 x 1080 screen, the shell recorded, and
// an archive service that records each package it is asked to unpack.

#include <memory>
#include <string>
#include <vector>

#include "fixtures/LeagueFixture.h"
#include "mainwindow/MainMenu.h"
#include "model/World.h"

namespace tf::test {

class RecordingArchive final : public Archive {
 public:
  Result WriteArchive(const std::string&, const std::vector<Member>&, bool) override { return {}; }
  Result ExtractAll(const std::string& archivePath, const std::string& targetFolder) override {
    Extracted.push_back(archivePath);
    if (OnExtract) OnExtract();
    (void)targetFolder;
    return {true, "", 0};
  }
  std::vector<std::string> Extracted;
  std::function<void()> OnExtract;
};

class ShellWorld {
 public:
  explicit ShellWorld(LeagueOptions options = {}) : league_(std::move(options)), w_(league_.MakeWorld()) {
    w_->services.Prompt = &Prompter;
    w_->services.Zip = &Zip;
    Form = std::make_unique<MainMenuForm>(*w_);
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }

  // Creation and load, as the program starts.
  void Start() {
    Form->Form_Initialize();
    Form->Form_Load();
  }
  // A window that records its openings and does nothing else.
  void Register(FormId form) {
    w_->services.Windows.Register(form, [](World&) {});
    Form->RefreshAvailability();
  }

  ScriptedPrompter Prompter;
  RecordingArchive Zip;

 private:
  LeagueFixture league_;
  std::unique_ptr<World> w_;

 public:
  // Made after the world and gone before it.
  std::unique_ptr<MainMenuForm> Form;
};

}  // namespace tf::test
