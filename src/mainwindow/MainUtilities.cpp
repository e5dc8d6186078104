/*
 * Carries out main window commands directly on the shared World, mostly in one pattern: ask, work,
 * report through the prompt service. The commands that touch players or teams go through the
 * team-loop helpers, which hand each team in use to a callback as a Side. Saving and restoring
 * photos are two halves of one scheme, joined by the player's name and the number from
 * IdentitySum. The picture clean-up first collects paths and then deletes them, with
 * ForceImageClean in World deciding whether large folders are included. Web and manual commands
 * end in the shell service.
 */
#include "mainwindow/MainUtilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/PictureChoice.h"
#include "data/PlayerFiles.h"
#include "game/loading/LoadTeam.h"
#include "leaguetools/TeamLoop.h"
#include "mainwindow/Installation.h"
#include "data/TeamFiles.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// The largest value a signed 16-bit field holds; SavedIdentity derives the lower limit from it,
// -32768.
constexpr long kMaxIdentity = 32767;

// Any answer but No counts as consent here, whereas AskToDeleteFiles goes ahead only on an
// explicit Yes.
bool Ask(World& w, const std::string& question) {
  return w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Question) != MsgNo;
}

void Tell(World& w, const std::string& text) { w.services.Prompt->Tell(text, text); }

// A slot belongs to the team only when its player carries that team's number; the photo loops skip
// the others.
bool OnTeam(const Side& side, int slot, int team) { return side.Players[slot].PlayerTeam == team; }

// Clamps before the narrowing to 16 bits: 40000 becomes 32767, where a bare cast would wrap it to
// -25536. Save and restore must both use it, or a clamped record would no longer equal its player.
long SavedIdentity(long sum) { return std::min(std::max(sum, -kMaxIdentity - 1), kMaxIdentity); }

// The files of a folder, each with its length; links and sub-folders are left out, so a
// deletion never follows a link out of the folder.
struct FolderFile {
  std::string Path;
  // The size when the folder was listed; DeleteListedFiles does not look at it again.
  long long Length = 0;
};
// Uses lstat, so a link is judged as a link and not by its target. Names that BareNameInside
// rejects, and files that can't be examined, are skipped without an error.
std::vector<FolderFile> RegularFiles(const std::string& folder) {
  std::vector<FolderFile> files;
  for (const std::string& name : ListFolder(folder)) {
    const auto path = BareNameInside(folder, name);
    if (!path) continue;
    struct stat st {};
    if (::lstat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    files.push_back({*path, static_cast<long long>(st.st_size)});
  }
  return files;
}

}  // namespace


long IdentitySum(const Side& side, int slot) {
  const StatLine& line = side.StatLines[1][slot];
  const PlayerExtraRecord& extra = side.PlayerExtras[slot];
  // The cast on the first operand makes the whole sum run in long. Different figures can give the
  // same sum, so the number only helps to separate players who already share a name. Changing one
  // of these figures after a save changes the identity, and the saved record then no longer
  // matches.
  return static_cast<long>(line.RushAttempts) + line.PassAttempts + line.Receptions + line.FieldGoalsAttempted +
         line.Tackles + line.Games + extra.RunDefense + extra.PassRush + extra.PassDefense + extra.RunBlock +
         extra.PassBlock;
}

void SavePhotoAssignments(World& w) {
  if (!Ask(w, "Save player photo assignments?")) return;
  w.program.MainWindowHourglass = true;
  const std::string path = InLeagueFolder(w, kPhotoAssignmentsFileName);
  ReplaceFile(path, std::string_view{});  // emptied first: the file holds this save only
  {
    RecordFile file(path, kPhotoAssignmentRecordLength, RecordFile::Mode::ReadWrite);
    // One record is reused for every player: the zeroed reserved bytes stay as they are, and the
    // four named fields are all set anew before each write.
    PhotoAssignmentRecord rec{};
    // Counts written players across all teams, not slots, so skipped slots leave no gaps. It is
    // raised before the write, which makes the first record number 1.
    long n = 0;
    LoadEachTeamInUse(w, [&](int team, const Side& side) {
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        if (!OnTeam(side, slot, team)) continue;
        rec.FirstName.Set(side.PlayerFirstName[slot]);
        rec.LastName.Set(side.PlayerLastName[slot]);
        rec.IdentityNumber = static_cast<std::int16_t>(SavedIdentity(IdentitySum(side, slot)));
        rec.PhotoFile = side.PlayerExtras[slot].PhotoFile;
        file.Write(++n, rec);
      }
    });
  }
  ReturnToProgramFolder(w);
  w.program.MainWindowHourglass = false;
  Tell(w, "Photo assignments saved!");
}

bool RestorePhotoAssignments(World& w) {
  const std::string path = InLeagueFolder(w, kPhotoAssignmentsFileName);
  const std::uint64_t length = FileLengthOrZero(path);
  // A missing file has length 0 here, so it takes the same path as one too short to hold a record.
  if (length < 100) {
    w.services.Prompt->Tell("Photo-Assignments file not found in " + w.program.LeagueFolder + "!",
                            "Photo-Assignments file not found!");
    return false;
  }
  if (!Ask(w, "Restore player photo assignments?")) return false;
  w.program.MainWindowHourglass = true;
  // The whole file is read into memory and closed before the team loop begins, since every player
  // is compared with every record.
  std::vector<PhotoAssignmentRecord> records;
  {
    const RecordFile file(path, kPhotoAssignmentRecordLength, RecordFile::Mode::Read);
    // Rounds up, so a partial last record still counts: 450 bytes give 599 / 150 = 3 records, and
    // 451 bytes give 600 / 150 = 4.
    const long count = static_cast<long>((length + kPhotoAssignmentRecordLength - 1) / kPhotoAssignmentRecordLength);
    records.resize(static_cast<std::size_t>(count));
    for (long n = 1; n <= count; ++n) file.Read(n, records[static_cast<std::size_t>(n - 1)]);
  }
  ForEachTeamInUse(w, LineupSave::FromSide, [&](Side& side) {
    const int team = side.SideTeamNumber;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (!OnTeam(side, slot, team)) continue;
      const long identity = SavedIdentity(IdentitySum(side, slot));
      // The search does not stop at the first match, so the last one wins: if records 3 and 9 both
      // fit, the player gets the photo of record 9. A player without a match keeps the present
      // photo.
      for (const PhotoAssignmentRecord& rec : records) {
        if (rec.FirstName.View() == side.PlayerFirstName[slot] && rec.LastName.View() == side.PlayerLastName[slot] &&
            rec.IdentityNumber == identity)
          side.PlayerExtras[slot].PhotoFile = rec.PhotoFile;
      }
    }
  });
  ReturnToProgramFolder(w);
  w.program.MainWindowHourglass = false;
  Tell(w, "Player photo assignments restored!");
  return true;
}

bool IsOwnFolder(const std::string& folder) {
  struct stat st {};
  // The trailing separator has to go first: with it, lstat would follow a link to its target
  // folder, and the link would pass as a real folder. The picture folder names are stored with
  // that separator.
  return !folder.empty() && ::lstat(WithoutTrailingSep(folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> BlankImageFiles(const World& w) {
  std::vector<std::string> blank;
  const Program& p = w.program;
  for (const std::string* folder : {&p.PlayerPhotoFolder, &p.TeamLogoFolder, &p.UniformsFolder, &p.StadiumsFolder}) {
    // A picture folder that is itself a link is not cleaned: its files lie elsewhere.
    if (!IsOwnFolder(*folder)) continue;
    const std::vector<FolderFile> files = RegularFiles(*folder);
    // The limit counts all regular files of the folder, not just the blank ones: 999 files are
    // checked, 1000 are passed over unless forced.
    if (w.windows.ForceImageClean != 1 && files.size() >= 1000) continue;
    for (const FolderFile& f : files)
      if (f.Length < 10) blank.push_back(f.Path);
  }
  return blank;
}

// With 45 files the prompt shows 40 paths and "... and 5 more". Paths are converted to code page
// 1252 for the prompt text only; the list itself keeps the names used for deletion.
bool AskToDeleteFiles(World& w, const std::vector<std::string>& files, const std::string& title) {
  std::string question = "These " + std::to_string(files.size()) + " files will be deleted:\r";
  constexpr std::size_t kListed = 40;
  for (std::size_t k = 0; k < files.size() && k < kListed; ++k) question += "\r" + Utf8ToCp1252(files[k]);
  if (files.size() > kListed) question += "\r... and " + std::to_string(files.size() - kListed) + " more";
  question += "\r\rDelete them?";
  return w.services.Prompt->Ask(question, title, MsgButtons::YesNo, MsgIcon::Question) == MsgYes;
}

void DeleteListedFiles(const std::vector<std::string>& files) {
  for (const std::string& path : files) {
    struct stat st {};
    // Examined again because a question may have been open since the listing, and the path may
    // have changed meanwhile. A failed unlink is ignored and the loop goes on with the next file.
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
  }
}

// Asks nothing and honours whatever ForceImageClean holds on entry. The flag is cleared only after
// the scan has read it.
void CleanImageFiles(World& w) {
  DeleteListedFiles(BlankImageFiles(w));
  w.windows.ForceImageClean = 0;
}

void RemoveBlankImages(World& w) {
  w.program.MainWindowHourglass = true;
  // Set for this one scan and cleared before the question, so answering No doesn't leave large
  // folders included in a later clean-up.
  w.windows.ForceImageClean = 1;
  const std::vector<std::string> blank = BlankImageFiles(w);
  w.windows.ForceImageClean = 0;
  w.program.MainWindowHourglass = false;
  // What goes is listed and asked first, as the other clean-up of the picture folders does.
  if (!blank.empty() && !AskToDeleteFiles(w, blank, "Remove Blank Images")) return;
  // An empty list arrives here without a question; nothing is deleted, and the closing message
  // still appears.
  DeleteListedFiles(blank);
  Tell(w, "Blank Images Removed!");
}

void ReinstallStadiumPhotos(World& w) {
  const std::string question = "Reinstall Default Stadium Photos?";
  if (!Ask(w, question)) return;
  InstallStadiumPackage(w);
  // Cleared after the package step, as FirstRunPackages does after its own installs.
  w.program.MainWindowHourglass = false;
  w.services.Prompt->Tell("Complete!", question);
}

void ReinstallSoundFiles(World& w) {
  const std::string question = "Reinstall Default Game Sounds?";
  if (!Ask(w, question)) return;
  InstallSoundPackage(w);
  w.program.MainWindowHourglass = false;
  w.services.Prompt->Tell("Complete!", question);
}

void AssignStadiumDefaultPhotos(World& w) {
  if (!Ask(w, "Assign Default Stadium Images To Each Team?")) return;
  ForEachTeamInUse(w, LineupSave::FromSide, [&](Side& side) {
    // Receives only the World, so the picture is chosen from the state the team loop has set up
    // there, not from the side argument.
    ChooseFieldPicture(w);
    w.league.GamePlans[side.SideTeamNumber].StadiumPicturesSeasonYear = side.SideTeamHeader.SeasonYear;
  });
}

void DeleteOriginalTeamReferences(World& w) {
  if (!Ask(w, "Delete All Player Form Original Team References?")) return;
  w.program.MainWindowHourglass = true;
  ForEachTeamInUse(w, LineupSave::FromSide, [](Side& side) {
    // Clears every slot without the OnTeam test that the photo commands apply.
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) side.PlayerExtras[slot].OriginalTeam.Set("");
  });
  // The free agents keep theirs; their file is neither read nor made.
  ReturnToProgramFolder(w);
  w.program.MainWindowHourglass = false;
  Tell(w, "Deletion Complete!");
}

void OpenFirewallPort(World& w) {
  // The port in use: the installation may name another than the program's own.
  const int port = InternetGamePortSetting(w);
  w.services.Prompt->Tell(fmt::format("To host internet games, allow incoming TCP connections on port {} in this "
                                      "computer's firewall and forward that port in your router.",
                                      port),
                          fmt::format("Port {}", port));
}

bool DisconnectInternet(World& w) {
  NetState& n = w.net;
  if (n.InternetHosting != "Y" && n.InternetClientConnected != "Y") {
    Tell(w, "You are not connected to an internet opponent!");
    return false;
  }
  const std::string question = "Disconnect from the internet?";
  if (w.services.Prompt->Ask(question, question, MsgButtons::YesNo, MsgIcon::Critical) == MsgNo) return false;
  n.InternetMyTurn = 1;  // "Y"
  // ActivationSteps reads these two flags: once both are "N", it disables the chat menu and blanks
  // the host or remote label.
  n.InternetHosting = "N";
  n.InternetClientConnected = "N";
  n.InternetHostSide = 0;
  n.InternetClientSide = 0;
  return true;
}

std::string WebPageAddress(const World& w, WebPage page) {
  const InstallationSettings& s = w.program.Installation;
  const std::string* address = nullptr;
  // Every page needs a case here: the pointer starts out null and is dereferenced after the
  // switch.
  switch (page) {
    case WebPage::Shop: address = &s.ShopPage; break;
    case WebPage::MakerHome: address = &s.MakerHomePage; break;
    case WebPage::ServiceUpdates: address = &s.ServicePage; break;
    case WebPage::DeluxeStadiums: address = &s.DeluxeStadiumPage; break;
    case WebPage::InternetHelp: address = &s.InternetHelpPage; break;
    case WebPage::FindMyAddress: address = &s.FindAddressPage; break;
    case WebPage::PortForwardGuide: address = &s.PortForwardPage; break;
    case WebPage::Social: address = &s.SocialPage; break;
  }
  return IsWebAddress(*address) ? *address : std::string();
}

bool OpenWebPage(World& w, WebPage page) {
  const char* failure = "Unable To Find Find Page!";
  if (page == WebPage::Shop || page == WebPage::DeluxeStadiums) failure = "Unable To Connect To Page!";
  if (page == WebPage::InternetHelp) failure = "Unable To Find IP Address!";
  const bool hourglass = page != WebPage::PortForwardGuide;
  const std::string address = WebPageAddress(w, page);
  w.windows.ShellOpenTarget = address;
  if (hourglass) w.program.MainWindowHourglass = true;
  // An address that was refused gives 0 without calling the shell, and so takes the failure path
  // below.
  const long result = address.empty() ? 0 : w.services.Shell->Open(address);
  w.windows.ShellOpenResult = result;
  w.program.MainWindowHourglass = false;
  // Follows the Windows ShellExecute convention, where results above 32 mean success. The help
  // page returns false even when it opened, so it asks for no repaint.
  if (result > 32) return page != WebPage::InternetHelp;
  // When this page fails to open, the machine's local address is shown in place of an error; the
  // port forwarding guide fails without a message.
  if (page == WebPage::FindMyAddress) {
    w.services.Prompt->Tell("Your current IP address is " + w.services.Shell->LocalAddress(), "Current IP Address");
  } else if (page != WebPage::PortForwardGuide) {
    Tell(w, failure);
  }
  return false;
}

void OpenManual(World& w) {
  // The edition year is part of the file name, so the manual in the program folder has to match
  // EditionYear to be found.
  const std::string year = Trim(std::to_string(w.program.EditionYear));
  OpenProgramDocument(w, year + " Kavrel Football Manual.pdf",
               "Unable to locate " + year + " Kavrel Football Manual.pdf in " + w.program.ProgramFolder);
}

void OpenStrategyGuide(World& w) {
  OpenProgramDocument(w, "KavrelRA Zivareda Strategy Guide.pdf",
               "Unable to locate 'KavrelRA Zivareda Strategy Guide.pdf' in " + w.program.ProgramFolder);
}

}  // namespace tf
