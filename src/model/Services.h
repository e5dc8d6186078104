#pragma once
// Services the logic asks of the platform. The logic layers call these interfaces; app/
// wires the Qt and libzip implementations of platform/, and tests wire the headless ones.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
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

// The printer, as reports print: lines of text one below the other in the font set before
// each, the pages broken by the printer itself. A document starts with BeginDoc and goes to the
// printer at EndDoc.
//
// Sheets laid out by position (the printed player cards) use the page operations below
// instead: positions and sizes in twips (1440 to the inch) from the top left corner of the
// sheet, which is the whole paper (letter) in the orientation chosen; text prints with its top
// at the current position.
enum class PageOrientation { Portrait, Landscape };

class PrintOut {
 public:
  virtual ~PrintOut() = default;
  struct Result {
    bool Printed = false;  // the document went to a printer
    std::string PdfPath;   // with no printer installed: the PDF file it went to instead
    std::string Error;     // why nothing came out, for the user ("" when something did)
  };
  // `pdfPath`: where the document goes as a PDF when the machine has no printer. Each
  // document starts in portrait.
  virtual void BeginDoc(const std::string& pdfPath) = 0;
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual void SetFontBold(bool bold) = 0;
  virtual void SetFontUnderline(bool underline) = 0;
  // Prints one line (Windows-1252 text) and moves below it; "" prints an empty line. Lines
  // go down the printable area of the printer's paper, in the orientation set before the first.
  virtual void PrintLine(const std::string& text) = 0;
  // The width in twips that printed lines have across the paper in the current orientation.
  virtual double LineWidth() = 0;
  virtual Result EndDoc() = 0;

  // ---- Page operations ----
  // The orientation of the next sheet (set before anything is printed on it).
  virtual void SetOrientation(PageOrientation orientation) = 0;
  // The sheet's width and height in twips in the current orientation.
  virtual double PageWidth() = 0;
  virtual double PageHeight() = 0;
  virtual void SetFontItalic(bool italic) = 0;
  virtual void SetCurrentX(double x) = 0;
  virtual void SetCurrentY(double y) = 0;
  virtual double CurrentX() = 0;
  virtual double CurrentY() = 0;
  // Prints the text at the current position. Ending the line moves the position to the left
  // edge of the next line (x 0, y one text height lower); otherwise x moves past the text.
  virtual void PrintText(const std::string& text, bool endLine) = 0;
  // The width and height of the text in the current font, in twips.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;
  // A picture file's own width and height in twips (15 a pixel), as a picture holder shows
  // it; none when the file cannot be read as a picture.
  struct PictureExtent {
    double Width = 0;
    double Height = 0;
  };
  virtual std::optional<PictureExtent> PictureSize(const std::string& path) = 0;
  // Paints the picture file into the rectangle; a file that cannot be read paints nothing.
  virtual void PaintPicture(const std::string& path, double x, double y, double width, double height) = 0;
};

// Prints nothing; keeps each line with the font it was printed in, and counts the documents.
// The page operations are kept too, in order over every document (`Ops`), measured as a
// fixed-pitch face: a character 12 twips wide and a line 24 twips high per point of the font's
// size, on a letter sheet of 12240 x 15840 twips (turned for landscape) that lines print
// across from edge to edge.
class RecordingPrintOut : public PrintOut {
 public:
  struct Line {
    std::string Text;
    std::string FontName;
    double FontSize = 0;
    bool Bold = false;
    bool Underline = false;
    bool Italic = false;
    PageOrientation Orientation = PageOrientation::Portrait;  // the sheet's
  };
  void BeginDoc(const std::string& pdfPath) override {
    Lines.clear();
    PdfPath = pdfPath;
    PdfPaths.push_back(pdfPath);
    orientation_ = PageOrientation::Portrait;
  }
  void SetFontName(const std::string& name) override { font_.FontName = name; }
  void SetFontSize(double points) override { font_.FontSize = points; }
  void SetFontBold(bool bold) override { font_.Bold = bold; }
  void SetFontUnderline(bool underline) override { font_.Underline = underline; }
  void PrintLine(const std::string& text) override {
    Line line = font_;
    line.Text = text;
    line.Orientation = orientation_;
    Lines.push_back(std::move(line));
  }
  double LineWidth() override { return PageWidth(); }
  Result EndDoc() override {
    ++Documents;
    PageOp op;
    op.What = PageOp::EndOfDoc;
    Ops.push_back(std::move(op));
    x_ = y_ = 0;
    return {true, {}, {}};
  }

  // ---- Page operations ----
  struct PageOp {
    enum Kind { PrintedText, PaintedPicture, EndOfDoc } What = PrintedText;
    double X = 0, Y = 0;
    double Width = 0, Height = 0;  // a picture's
    std::string Text;              // a text's, or a picture's path
    bool EndLine = false;
    Line Font;                     // a text's
    PageOrientation Orientation = PageOrientation::Portrait;
  };
  void SetOrientation(PageOrientation orientation) override { orientation_ = orientation; }
  double PageWidth() override { return orientation_ == PageOrientation::Portrait ? 12240 : 15840; }
  double PageHeight() override { return orientation_ == PageOrientation::Portrait ? 15840 : 12240; }
  void SetFontItalic(bool italic) override { font_.Italic = italic; }
  void SetCurrentX(double x) override { x_ = x; }
  void SetCurrentY(double y) override { y_ = y; }
  double CurrentX() override { return x_; }
  double CurrentY() override { return y_; }
  void PrintText(const std::string& text, bool endLine) override {
    Ops.push_back({PageOp::PrintedText, x_, y_, 0, 0, text, endLine, font_, orientation_});
    if (endLine) {
      x_ = 0;
      y_ += TextHeight(text);
    } else {
      x_ += TextWidth(text);
    }
  }
  double TextWidth(const std::string& text) override { return static_cast<double>(text.size()) * 12 * font_.FontSize; }
  double TextHeight(const std::string&) override { return 24 * font_.FontSize; }
  std::optional<PictureExtent> PictureSize(const std::string& path) override {
    const auto it = Pictures.find(path);
    if (it == Pictures.end()) return std::nullopt;
    return it->second;
  }
  void PaintPicture(const std::string& path, double x, double y, double width, double height) override {
    Ops.push_back({PageOp::PaintedPicture, x, y, width, height, path, false, font_, orientation_});
  }

  std::vector<Line> Lines;  // of the last document
  std::string PdfPath;
  std::vector<std::string> PdfPaths;  // of every document begun
  int Documents = 0;
  std::vector<PageOp> Ops;
  // The pictures the recording printer can read, by path, with their own sizes in twips.
  std::map<std::string, PictureExtent> Pictures;

 private:
  Line font_;
  PageOrientation orientation_ = PageOrientation::Portrait;
  double x_ = 0, y_ = 0;
};

// Shows the league folder's report work file the way the preferences ask: in the program's
// report viewer, in the user's text editor, or as an HTML page in the user's browser. Every
// report command writes the file, sets ReportKind and calls StatReportXXX; it returns once the
// viewer has closed or the file has been handed to the desktop.
class ReportDisplay {
 public:
  virtual ~ReportDisplay() = default;
  virtual void StatReportXXX(World& w) = 0;
  // Hands a file the program wrote to the desktop's program for it (ShellOpenTarget and
  // ShellOpenResult keep the call); false when the desktop could not open it.
  virtual bool OpenOnDesktop(World& w, const std::string& path);
  // Shows the report work file in the program's report viewer as a report of ReportKind,
  // whatever the preferences ask: where the desktop cannot open a report, the program shows it.
  virtual void ShowInViewer(World& w) { StatReportXXX(w); }
};

// Shows nothing; counts the reports and keeps the kind of the last one.
class CountingReportDisplay final : public ReportDisplay {
 public:
  void StatReportXXX(World& w) override;
  int Shown = 0;
  std::string LastKind;
};

// Reads and writes zip archives.
class Archive {
 public:
  virtual ~Archive() = default;
  struct Result {
    bool Ok = false;
    std::string Message;      // why it failed, for the user
    int FilesExtracted = 0;
    int FilesAdded = 0;
  };
  // A file to put in an archive: the entry's bare name and the file it is read from.
  struct Member {
    std::string Name;
    std::string SourcePath;
  };
  // Writes a new archive at archivePath holding the members in their order, each under its
  // bare name (a name with a folder, "..", a drive or a control character fails the whole
  // archive). A member whose file is missing, or is not a regular file of its own (a link, a
  // folder, a device), is left out; a member of a name already added replaces it. Anything at
  // archivePath is replaced only once the new archive is complete; an archive that holds no
  // member is not written. With fixedTimes every entry
  // carries the same stamp (1 January 1980), so the same files always give the same bytes;
  // otherwise each entry carries its file's modification time.
  virtual Result WriteArchive(const std::string& archivePath, const std::vector<Member>& members,
                              bool fixedTimes) = 0;
  // Extracts every regular file of the archive into targetFolder (created when missing).
  // Entries with absolute names, "..", drive names or links are refused, and so is an archive
  // above the implementation's limits of entries and unpacked bytes, and one that holds two
  // entries of one name (repeated, or differing only in letter case); nothing is ever written
  // outside targetFolder, and an archive that fails part-way leaves the folder as it was.
  virtual Result ExtractAll(const std::string& archivePath, const std::string& targetFolder) = 0;

  // Limits a caller fits to what it unpacks (a league is far smaller than an add-on package).
  // The implementation's own limits still hold where they are lower.
  struct Limits {
    std::uint64_t MaxEntries = 0;  // files and folders
    std::uint64_t MaxBytes = 0;    // all files once unpacked
    // The most bytes a file of the given name (its last component) may unpack to; when
    // empty, MaxBytes.
    std::function<std::uint64_t(const std::string& name)> MaxFileBytes;
    // Names no file of the archive may carry (letter case aside), e.g. a file the program
    // itself keeps in the folder.
    std::vector<std::string> RefusedNames;
  };
  // ExtractAll within the given limits, each checked on the sizes the archive declares before
  // anything is written and again on the bytes unpacked. An implementation that cannot check
  // them refuses every archive.
  virtual Result ExtractAllWithin(const std::string& archivePath, const std::string& targetFolder,
                                  const Limits& limits);
};

// Mail to league members through the desktop's mail program, started with an argument vector
// (never a shell line). Recipients are e-mail addresses; attachments are full file paths.
class MailOut {
 public:
  virtual ~MailOut() = default;
  struct Message {
    std::vector<std::string> Recipients;
    std::string Subject;
    std::string Body;
    std::vector<std::string> Attachments;
  };
  struct Result {
    bool Sent = false;
    std::string Error;  // why nothing went, for the user ("" when it went)
  };
  // Whether the machine has a mail program to hand messages to.
  virtual bool Available() const = 0;
  virtual Result Send(const Message& message) = 0;
};

// Sends nothing; keeps every message handed to it. `Present` false stands for a machine
// without a mail program, `Fails` for one whose program refuses the message.
class RecordingMailOut final : public MailOut {
 public:
  bool Available() const override { return Present; }
  Result Send(const Message& message) override {
    Sent.push_back(message);
    if (Fails) return {false, "refused"};
    return {true, {}};
  }
  bool Present = true;
  bool Fails = false;
  std::vector<Message> Sent;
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
