#include "reports/ReportSave.h"

#include "data/Folders.h"
#include "reports/ReportFile.h"
#include "reports/ReportHtml.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/TextCase.h"

namespace tf {

namespace {

constexpr const char* kBlankLines = "\r\n\r\n";

// Asks the file dialog; false after Cancel. SaveFolder and SaveFileName hold the choice.
bool ChooseFile(World& w, ReportSaveDialogs& dialogs, const char* extension) {
  ReportState& r = w.report;
  r.SaveFileExtension = extension;
  r.SaveFolder = WithTrailingSep(w.program.LeagueFolder);
  r.SaveFileName.clear();
  const ReportSaveDialogs::Choice choice = dialogs.ChooseSaveFile(r.SaveFileExtension, r.SaveFolder);
  const std::string name = Trim(choice.Name);
  if (choice.Folder.empty() || name.empty()) {
    r.SaveFolder.clear();
    r.SaveFileName.clear();
    return false;
  }
  r.SaveFolder = WithTrailingSep(choice.Folder);
  r.SaveFileName = name + r.SaveFileExtension;
  return true;
}

// The file to write: the chosen name in capitals with the extension made sure of, named on disk
// in UTF-8, found in the chosen folder without regard to case. The name is upper-cased as the
// disk names it, character by character: the league files' byte-by-byte upper case would break
// its letters of several bytes.
std::string SavePath(World& w, const char* upperExtension, const char* appended) {
  ReportState& r = w.report;
  std::string name = UpperUtf8(TextToUtf8(RTrim(r.SaveFileName)));
  if (!name.ends_with(upperExtension)) name += appended;
  r.WorkFilePath = ResolveIn(r.SaveFolder, name);
  return r.WorkFilePath;
}

// "OUTPUT" when the file holds less than 20 bytes, else the user's answer.
std::string WriteMode(World& w, const std::string& path, ReportSaveDialogs& dialogs) {
  if (FileLengthOrZero(path) < kSaveFileHoldsSomething) {
    w.report.DiskChoiceAnswer = "OUTPUT";
  } else {
    w.report.DiskChoiceAnswer = dialogs.AskDiskChoice();
  }
  return w.report.DiskChoiceAnswer;
}

// Replaces the file with `text`, or adds two empty lines and `text` to it.
void WriteReport(const std::string& path, const std::string& mode, const std::string& text) {
  if (mode == "APPEND") {
    AppendToFile(path, kBlankLines + text);
  } else {
    ReplaceFile(path, text);
  }
}

void TellNotSaved(World& w, const IoError& e) {
  w.services.Prompt->Tell(std::string("The report could not be saved: ") + e.what(), "Report Not Saved!");
}

}  // namespace

std::string SaveNameWithoutExtension(const std::string& fileName, const std::string& extension) {
  if (fileName.size() >= extension.size() && UCase(Right(fileName, static_cast<long>(extension.size()))) == UCase(extension))
    return Left(fileName, static_cast<long>(fileName.size()) - 4);
  return fileName;
}

bool DiskStatReportChoice(World& w, ReportSaveDialogs& dialogs) {
  if (!ChooseFile(w, dialogs, ".txt")) return false;
  const std::string path = SavePath(w, ".TXT", ".TXT");
  const std::string mode = WriteMode(w, path, dialogs);
  ReturnToProgramFolder(w);
  if (mode == "CANCEL") return true;
  const ReportState& r = w.report;
  std::string text;
  if (!r.ReportHeaderText.empty()) text += r.ReportHeaderText + "\r\n";
  for (const std::string& line : r.ReportLines)
    if (!line.starts_with(".")) text += line + "\r\n";
  if (!r.ReportFooterText.empty()) text += r.ReportFooterText + "\r\n";
  try {
    WriteReport(path, mode, text);
  } catch (const IoError& e) {
    TellNotSaved(w, e);
  }
  return true;
}

void HtmlStatReportChoice(World& w, ReportSaveDialogs& dialogs, long lineCount) {
  if (!ChooseFile(w, dialogs, ".htm")) return;
  const std::string path = SavePath(w, ".HTM", ".htm");
  const std::string mode = WriteMode(w, path, dialogs);
  ReturnToProgramFolder(w);
  if (mode == "CANCEL") return;
  w.report.HtmlLineCount = lineCount;
  try {
    WriteReport(path, mode, HtmlStatReport(w));
  } catch (const IoError& e) {
    TellNotSaved(w, e);
  }
}

}  // namespace tf
