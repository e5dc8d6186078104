/*
 * Connects the window's commands to the season data routines, which do the work themselves. A
 * bound handler asks its question if it has one, calls its routine and shows the result through
 * the prompt service. Routines returning an ImportOutcome have their own message shown, while the
 * ratings repairs get a fixed text or a count put together here. The handlers keep pointers to the
 * World and to the form's folders, so both must outlive the bindings.
 */
#include "workbench/SeasonDataTools.h"

#include <filesystem>
#include <string>

#include "devtools/HiddenTools.h"
#include "support/Numbers.h"
#include "workbench/BioImport.h"
#include "workbench/DataChecks.h"
#include "workbench/OutsideStats.h"
#include "workbench/RatingsRepairs.h"
#include "workbench/SupplierSeason.h"

namespace tf {

namespace {

// Any answer but MsgYes counts as a refusal, and the handlers then return without a message.
bool Asked(World& w, const std::string& question, MsgIcon icon = MsgIcon::None) {
  return w.services.Prompt->Ask(question, kWorkbenchTitle, MsgButtons::YesNo, icon) == MsgYes;
}

void Told(World& w, const std::string& message) { w.services.Prompt->Tell(message, kWorkbenchTitle, MsgIcon::None); }

// The exclamation icon marks an outcome that imported nothing; the text is the routine's own.
void ToldOutcome(World& w, const ImportOutcome& out) {
  w.services.Prompt->Tell(out.Message, kWorkbenchTitle, out.Imported ? MsgIcon::None : MsgIcon::Exclamation);
}

}  // namespace

void BindSeasonDataTools(DeveloperToolsForm& form, World& w) {
  const WorkbenchFolders& folders = form.Folders;
  const std::string s = kSupplierAbbreviation;
  // The handlers run after this function has returned, so they copy these pointers and the string
  // s instead of referring to its locals.
  World* wp = &w;
  const WorkbenchFolders* fp = &folders;
  form.BindTool(form.ImportSupplierPlayerDataCommand, [wp, fp, s] {
    if (!Asked(*wp, "Import " + s + " Player Data?", MsgIcon::Critical)) return;
    ToldOutcome(*wp, ImportSupplierSeason(*wp, *fp));
  });
  form.BindTool(form.CorrectSupplierGamesPlaysCommand, [wp, fp] {
    if (!Asked(*wp, "Correct G,GS,Plays")) return;
    // The correction can put a question of its own midway: the callback shows the text it is
    // handed and gives the yes or no back to it.
    ToldOutcome(*wp, CorrectSupplierSeason(*wp, *fp, [wp](const std::string& missing) { return Asked(*wp, missing); }));
  });
  form.BindTool(form.ImportSupplierWeeklyCommand, [wp, fp, s] {
    if (!Asked(*wp, "Import " + s + " Weekly As-Played and Starting QBs?", MsgIcon::Critical)) return;
    ToldOutcome(*wp, ImportSupplierWeekly(*wp, *fp));
  });
  form.BindTool(form.ImportSTATSPlayDataCommand, [wp, fp] { ToldOutcome(*wp, ImportOutsidePlayData(*wp, *fp)); });
  form.BindTool(form.STATSSalaryCommand, [wp, fp] { ToldOutcome(*wp, ImportOutsideSalaries(*wp, *fp)); });
  form.BindTool(form.CONVERSIONCommand, [wp] {
    // Here the callback just shows the text and returns no answer, so the user cannot stop the
    // conversion from it.
    ToldOutcome(*wp, ConvertOutsideSeason(*wp, [wp](const std::string& missing) { Told(*wp, missing); }));
  });
  form.BindTool(form.ReceiverRatingsResetCommand, [wp] {
    if (!Asked(*wp, "Reset RECEIVER ratings?")) return;
    // The closing message stands after the call, so an exception from the repair skips it.
    ResetReceiverRatings(*wp);
    Told(*wp, "DONE!");
  });
  form.BindTool(form.CorrectDurabilityCommand, [wp] {
    CorrectDurability(*wp);
    Told(*wp, "Done!");
  });
  form.BindTool(form.GenerateDefaultRatingsCommand, [wp] {
    if (!Asked(*wp, "Are you sure?")) return;
    GenerateDefaultRatings(*wp);
    Told(*wp, "Done!");
  });
  form.BindTool(form.CombinedPlayerDraftPlaySalaryDataCommand, [wp] {
    const long agents = CombinePlayerDraftData(*wp);
    Told(*wp, Str(agents) + " Free Agents Updated. Check a FREE AGENT!");
  });
  form.BindTool(form.ComboReceiverCommand, [wp] {
    const long agents = CombinePlayerRatings(*wp);
    Told(*wp, "Done" + Str(agents) + " Free Agents!");
  });
  // This handler and the next show no closing message of their own.
  form.BindTool(form.ValidStuffCheckCommand, [wp] { SuspiciousDataReport(*wp); });
  form.BindTool(form.Command2, [wp] { PrintStarterLists(*wp); });
  form.BindTool(form.HistoryBioImportCommand, [wp, fp] {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so a missing
    // history folder ends the tool before its question.
    if (!std::filesystem::is_directory(fp->Path(WorkbenchFolder::HistoryData), ec)) return;
    // Asks the service directly because the title is not kWorkbenchTitle, which Asked always uses.
    if (wp->services.Prompt->Ask("Import Bio Data?", "Import Bio Data?", MsgButtons::YesNo, MsgIcon::Critical) != MsgYes)
      return;
    ToldOutcome(*wp, ImportBiographies(*wp, *fp));
  });
  form.BindTool(form.CreateComboListCommand, [wp, fp] {
    WritePossibleCombinedPlayers(*wp, *fp);
    Told(*wp, "Done - VB98");
  });
}

}  // namespace tf
