#pragma once
// Services the logic asks of the platform. The logic layers call these interfaces; app/
// wires the Qt and libzip implementations of platform/, and tests wire the headless ones.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tf {

struct World;

// Loads team TeamNumber with all its players into side LoopSide. The game library's team
// loader is the one procedure behind it; the data layer calls it through World::services
// where one of its own loaders needs a whole team loaded.
using TeamLoadProc = void (*)(World&);

// The team loader that every World starts with. The game library installs its loader before
// main() runs in every program that links it; a program without it gets none (nullptr).
void SetDefaultTeamLoader(TeamLoadProc loader);
TeamLoadProc DefaultTeamLoader();

// The computer coach's classification of the coming snap, which the lineup code runs during
// a game. Installed the same way by the game library; a program without it gets none.
using SituationProc = void (*)(World&);
void SetDefaultSituationClassifier(SituationProc classifier);
SituationProc DefaultSituationClassifier();

// Answers of message boxes, with the values the program compares against.
enum MsgResult : int { MsgOk = 1, MsgCancel = 2, MsgYes = 6, MsgNo = 7 };

enum class MsgButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Shows a message box with its fixed text and title; returns the button chosen.
  virtual int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) = 0;
  void Tell(const std::string& text, const std::string& title, MsgIcon icon = MsgIcon::Information) {
    Ask(text, title, MsgButtons::Ok, icon);
  }
  // The system's warning sound, as a refused command gives it.
  virtual void Beep() { ++Beeps; }
  int Beeps = 0;
};

// A prompter that answers from a script. A box the script does not expect is a fault, so a
// test sees every question the logic asks, with its text and title.
class ScriptedPrompter final : public Prompter {
 public:
  struct Seen {
    std::string Text;
    std::string Title;
  };
  void Expect(int answer) { answers_.push_back(answer); }
  int Ask(const std::string& text, const std::string& title, MsgButtons buttons, MsgIcon icon) override;
  const std::vector<Seen>& Shown() const { return shown_; }
  // Boxes with only an OK button are answered without a script entry.
  bool AutoOk = true;

 private:
  std::deque<int> answers_;
  std::vector<Seen> shown_;
};

// Unpacks zip archives.
class Archive {
 public:
  virtual ~Archive() = default;
  struct Result {
    bool Ok = false;
    std::string Message;      // why it failed, for the user
    int FilesExtracted = 0;
  };
  // Extracts every regular file of the archive into targetFolder (created when missing).
  // Entries with absolute names, "..", drive names or links are refused, and so is an archive
  // above the implementation's limits of entries and unpacked bytes; nothing is ever written
  // outside targetFolder, and an archive that fails part-way leaves the folder as it was.
  virtual Result ExtractAll(const std::string& archivePath, const std::string& targetFolder) = 0;
};

// The fonts installed on the machine, by family name (matched without regard to case, as
// font names are).
class FontCatalog {
 public:
  virtual ~FontCatalog() = default;
  virtual bool IsInstalled(const std::string& name) const = 0;
};

// The fonts every installation has: the three families the program maps to the Liberation
// faces (Arial, Courier New, Times New Roman).
class StandardFontCatalog final : public FontCatalog {
 public:
  bool IsInstalled(const std::string& name) const override;
};

}  // namespace tf
