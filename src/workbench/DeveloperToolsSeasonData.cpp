// The tools window's college imports, college projection, printed rosters, projection
// biographies and history collection.

#include "devtools/HiddenTools.h"
#include "workbench/CollegeImports.h"
#include "workbench/CollegeProjection.h"
#include "workbench/DeveloperTools.h"
#include "workbench/HistoryCollection.h"
#include "workbench/PrintedRosters.h"
#include "workbench/ProjectionBiographies.h"

namespace tf {

// An empty message shows nothing. The refused icon counts only when done is false; a finished
// tool's message appears without an icon.
void DeveloperToolsForm::TellOutcome(const std::string& message, bool done, MsgIcon refused) {
  if (message.empty()) return;
  w_.services.Prompt->Tell(message, kWorkbenchTitle, done ? MsgIcon::None : refused);
}

// The map is keyed by each button's address and the lambdas hold this, so the form must stay where
// it was built once its tools are bound. Nothing runs here; a tool starts when its button is
// pressed.
void DeveloperToolsForm::BindCollegeAndHistoryTools() {
  tools_[&CollegeImportPlayerNamesCommand] = [this] {
    const CollegeImportOutcome out = ImportCollegeRosters(w_, Folders);
    TellOutcome(out.Message, out.Imported);
  };
  tools_[&ImportCollegePlayerCommand] = [this] {
    const CollegeImportOutcome out = ImportCollegeStatistics(w_, Folders);
    TellOutcome(out.Message, out.Imported);
  };
  tools_[&RenameCollegeSeasonsCommand] = [this] {
    const CollegeToolOutcome out = RenameCollegeSeasons(w_, Folders);
    // These outcomes bring their own icon for a refusal, where the imports above fall back on the
    // exclamation mark.
    TellOutcome(out.Message, out.Done, out.Icon);
  };
  tools_[&CollegeProjectionCommand] = [this] {
    const CollegeToolOutcome out = CollegeProjection(w_, Folders);
    TellOutcome(out.Message, out.Done, out.Icon);
  };
  tools_[&PrintRostersWithCollegeCommand] = [this] { PrintRostersWithCollege(w_); };
  tools_[&Command3] = [this] {
    const BiographyOutcome out = ImportProjectionBiographies(w_, Folders);
    TellOutcome(out.Message, out.Imported);
  };
  tools_[&FBCreateFootballHistoryCommand] = [this] {
    if (w_.services.Prompt->Ask("Create FBHistory-Collection?", kWorkbenchTitle, MsgButtons::YesNo, MsgIcon::None) !=
        MsgYes)
      return;
    // The caption names each composite while it is built, and comes back afterwards.
    const std::string caption = FBCreateFootballHistoryCommand.Caption;
    // The destructor puts the caption back on each way out, an exception included. It refers to
    // caption, which is declared first and so outlives it. It runs at the end of the tool, so the
    // closing message appears while the button still shows the last progress text.
    struct Restore {
      Control& button;
      const std::string& caption;
      ~Restore() { button.Caption = caption; }
    } restore{FBCreateFootballHistoryCommand, caption};
    const HistoryOutcome out = BuildHistoryCollection(
        w_, Folders, [this](const std::string& text) { FBCreateFootballHistoryCommand.Caption = text; });
    TellOutcome(out.Message, out.Built);
  };
}

}  // namespace tf
