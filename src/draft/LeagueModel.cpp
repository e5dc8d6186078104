/*
 * Builds a new league from an old one and a folder of newer player data. The window collects the
 * folders; Command1_Click checks them and runs the steps of Run in a fixed order. The players of
 * the new data are gathered in ModelPlayerList, Match lets each player of the old league claim a
 * fitting entry, and claimed entries become rosters while those still available become free
 * agents. The steps find their files through Program.LeagueFolder or an explicit path, and write
 * to a hidden staging folder. That folder is swapped into place last, so a run that fails earlier
 * leaves the target untouched.
 */
#include "draft/LeagueModel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>

#include <fmt/format.h>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "data/TeamFiles.h"
#include "draft/AgentPool.h"
#include "draft/RecordBytes.h"
#include "game/loading/LoadLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "leaguetools/LeagueResets.h"
#include "leaguetools/LeagueSwitch.h"
#include "reference/PlayerCorrections.h"
#include "support/Cp1252.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/ReportWriter.h"
#include "support/ScopedValue.h"

namespace tf {
namespace {

constexpr const char* kMissingFolder = "Missing folder";
constexpr const char* kTip =
    "The Model League form may be used to quickly update a draft league with player data from a new season file. "
    "The Original League folder must be the league you would like to model with new data. TIP: Before modeling "
    "open the New Data folder, use Tools to release all players and then Draft\\Draft Players and select "
    "Tools\\Delete Partial Players.";
constexpr const char* kReportTitle = "Players Not Moved Forward To New League";

// ---- The new folder beside its target ----

// A fresh hidden folder inside parent; "" when none can be made.
std::string MakeStagingFolder(const std::string& parent) {
  // Eight random hex digits make the name. mkdir tests and takes a name in one step: one already
  // in use leads to another try, up to 100, and a different error ends the search, since another
  // name would not help.
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = JoinPath(parent, fmt::format(".tf-model-{:08x}", rd()));
    if (::mkdir(path.c_str(), 0755) == 0) return WithTrailingSep(path);
    if (errno != EEXIST) break;
  }
  return {};
}

void RemoveFolderQuietly(const std::string& path) {
  // The error code keeps a failed removal from throwing. This also runs in the catch block of
  // Command1_Click, where a second exception would replace the first.
  std::error_code ec;
  std::filesystem::remove_all(WithoutTrailingSep(path), ec);
}

// Puts the finished folder in the target's place. A folder already there (the user let the
// run overwrite it) goes aside under a hidden name first and is removed once the new one
// stands; should the new one not take its place, the old one is put back. Throws IoError.
void SwapIntoPlace(const std::string& staging, const std::string& target) {
  const std::string to = WithoutTrailingSep(target);
  std::error_code ec;
  std::string aside;
  // symlink_status looks at the entry itself, so a link standing at the target counts as present
  // even when what it points to is gone, and it is the link that is moved aside.
  if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) {
    // MakeStagingFolder serves here to find a free name; the empty folder is removed again so that
    // rename can take that name. It lies in the target's own parent, which keeps the move within
    // one folder.
    aside = MakeStagingFolder(ParentFolder(to));
    if (aside.empty() || ::rmdir(WithoutTrailingSep(aside).c_str()) != 0 ||
        ::rename(to.c_str(), WithoutTrailingSep(aside).c_str()) != 0)
      throw IoError(fmt::format("The folder \"{}\" cannot be replaced.", to));
  }
  if (::rename(WithoutTrailingSep(staging).c_str(), to.c_str()) != 0) {
    if (!aside.empty()) ::rename(WithoutTrailingSep(aside).c_str(), to.c_str());
    throw IoError(fmt::format("The folder \"{}\" cannot be written.", to));
  }
  if (!aside.empty()) RemoveFolderQuietly(aside);
}

bool HoldsAnyFile(const std::string& folder) { return FolderExists(folder) && !ListFolder(folder).empty(); }

// ---- Reading the other leagues as they stand ----

// The city names of a league folder, read straight from its CITY (opening the league would
// write to it).
Arr<std::string, 1, kTransferSlot> CityNamesOf(World& w, const std::string& folder) {
  // ReadAllCityNames takes its folder from LeagueFolder, so that points at the asked folder for
  // this one read and goes back on leaving, also when the read throws. Names made of blanks become
  // empty, so the callers can test empty() for a number without a team.
  const ScopedValue<std::string> at(w.program.LeagueFolder, folder);
  Arr<std::string, 1, kTransferSlot> names;
  ReadAllCityNames(w, names);
  for (std::string& name : names)
    if (Trim(name).empty()) name.clear();
  return names;
}

// A copy of a folder's files in a fresh hidden folder beside `parent`'s staging; "" when it
// cannot be made. A team load writes some of its league's files (its game plan, the first
// time); the modelling loads its teams from such copies, so that the current league and the
// new data are only ever read.
std::string ReadingCopy(const std::string& folder, const std::string& parent);

// Team t of a league folder into side 1 as stored (no corrections).
void RawLoadTeam(World& w, const std::string& folder, int team) {
  // The team lands in side 1 and replaces what the previous call left there, so GatherTeams and
  // Match must finish with one team before they load the next. The folder and the raw flag are set
  // back on return.
  const ScopedValue<std::string> at(w.program.LeagueFolder, folder);
  const ScopedValue<std::string> raw(w.scratch.RawTeamLoad, std::string("Y"));
  w.scratch.LoopSide = 1;
  w.scratch.TeamNumber = team;
  w.sides[1].SideTeamNumber = team;
  LoadTeam(w);
}

std::string ReadingCopy(const std::string& folder, const std::string& parent) {
  const std::string copy = MakeStagingFolder(parent);
  if (copy.empty()) return copy;
  // Subfolders are passed over. The copy belongs to the caller: Command1_Click removes it after
  // the run, whether that succeeds or fails.
  for (const std::string& name : ListFolder(folder)) {
    const std::string from = WithTrailingSep(folder) + name;
    if (FileExists(from)) ReplaceFile(WithTrailingSep(copy) + name, ReadWholeFile(from));
  }
  return WithTrailingSep(copy);
}

std::string Upper(std::string_view s) { return UCase(s); }

// "Last, First" is taken as "Last,First": the characters before the first comma, one comma,
// and the later ones without commas or the blank after the comma.
std::string RebuiltName(const std::string& stored) {
  // "Smith, Al, Jr" becomes "Smith,Al Jr". A name without a comma, or without a blank after its
  // first one, comes back as stored, untrimmed.
  const std::string name = Trim(stored);
  const std::size_t comma = name.find(',');
  if (comma == std::string::npos || comma + 1 >= name.size() || name[comma + 1] != ' ') return stored;
  std::string rest;
  for (std::size_t k = comma + 2; k < name.size(); ++k)
    if (name[k] != ',') rest += name[k];
  return name.substr(0, comma) + "," + rest;
}

// A gathered player leaves every setting of his old team behind.
void ClearTeamSettings(PlayerBlock& b) {
  // Command1_Click runs this over the whole list before Match, so that the contract, team and
  // value Match copies in afterwards are not wiped.
  SetRecordBytes(b.Extra, 59, 85, 0);
  SetRecordBytes(b.Extra, 38, 39, 0);
  for (std::size_t offset : {43, 47, 48, 79, 80, 81, 82}) SetRecordBytes(b.Player, offset, offset, 0);
  SetRecordBytes(b.Ratings, 97, 97, 0);
  SetRecordBytes(b.Ratings, 0, 4, 0);
  SetRecordBytes(b.Ratings, 56, 64, 0);
  b.Player.InjuryGames = 0;
  b.Player.InjuryStatus = 0;
  SetRecordBytes(b.Player, 91, 93, 3);
}

// A roster file in the current layout gives the whole block; an older one only what its
// usage record's place holds.
PlayerBlock ReadModelBlock(const RosterImage& image, int slot, bool currentLayout) {
  if (currentLayout) return ReadRosterBlock(image, slot);
  PlayerBlock b;
  image.Read(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Usage), b.Usage);
  return b;
}

}  // namespace

// ---- The matching ----

bool ModelNameMatches(const ModelPlayerKey& p, const std::string& candidateName) {
  // Gathers the spellings under which the same man may be stored, and accepts the candidate when
  // his upper-case name equals one of them. Whole names are compared, so a common beginning is not
  // enough.
  const std::string n = Upper(Trim(candidateName));
  const std::string l = Upper(p.LastName);
  const std::string f = Upper(p.FirstName);
  const std::string comma = "," + f;
  std::vector<std::string> forms{Upper(Trim(p.Name))};
  // Initials are tried both ways: first name JT adds "SMITH,J.T.", and J.T. adds "SMITH,JT".
  if (f.size() == 2) forms.push_back(l + "," + f.substr(0, 1) + "." + f.substr(1, 1) + ".");
  if (f.size() == 4) forms.push_back(l + "," + f.substr(0, 1) + f.substr(2, 1));
  // Adds a full stop to the last name, so that "SMITH JR" finds "SMITH JR.".
  forms.push_back(Trim(l) + "." + comma);
  // "SMITH JR." less one character gives "SMITH JR", and less three gives "SMITH" once the blank
  // is trimmed. The loop after this goes the other way, from "SMITH" to the names with a suffix.
  if (l.ends_with(" JR.") || l.ends_with(" SR.")) {
    forms.push_back(Trim(l.substr(0, l.size() - 1)) + comma);
    forms.push_back(Trim(l.substr(0, l.size() - 3)) + comma);
  }
  for (const char* suffix : {" JR.", " JR", " SR.", " SR"}) forms.push_back(l + suffix + comma);
  // Four characters come off for " III" and three for " II" or " IV". "SMITH III" does not pass as
  // " II", because the blank is part of the test.
  if (l.ends_with(" III")) forms.push_back(Trim(l.substr(0, l.size() - 4)) + comma);
  if (l.ends_with(" II") || l.ends_with(" IV")) forms.push_back(Trim(l.substr(0, l.size() - 3)) + comma);
  for (const char* suffix : {" III", " II", " IV"}) forms.push_back(l + suffix + comma);
  return std::find(forms.begin(), forms.end(), n) != forms.end();
}

bool ModelPositionMatches(const ModelPlayerKey& p, const PlayerRecord& c) {
  // A running back fits a candidate of any position. Otherwise the candidate may not have an
  // offensive or defensive position where the current player has none; the reverse, a position the
  // candidate lacks, is accepted.
  if (Trim(p.Offense) == "RB") return true;
  if (Trim(p.Offense).empty() && !c.OffPosition.Get().empty()) return false;
  if (Trim(p.Defense).empty() && !c.DefPosition.Get().empty()) return false;
  return true;
}

bool ModelAgeMatches(const ModelPlayerKey& p, const PlayerRecord& c, const StatLine& line) {
  // A player of 25 matches candidates of 24 to 27. Outside that range an age of 0 on either side
  // still passes, and so does a season code below 146 on either side, that is a season before 1850
  // + 146 = 1996.
  const int a = c.Age;
  if (a == p.Age || a == p.Age + 1 || a == p.Age + 2 || a == p.Age - 1) return true;
  if (a == 0 || p.Age == 0) return true;
  return line.SeasonYearCode < 146 || p.SeasonCode < 146;
}

// ---- The window ----

LeagueModelForm::LeagueModelForm(World& w) : w_(w) {}

void LeagueModelForm::Form_Load() {
  struct Place {
    Control* C;
    double Left, Top, Width, Height;
  };
  const Place places[] = {
      {&Frame1, 240, 120, 9360, 1560},  {&OldDrive, 480, 420, 2400, 315},      {&OldText, 3000, 420, 6360, 315},
      {&OldDirBox, 480, 840, 8880, 660}, {&Frame2, 240, 1800, 9360, 2880},     {&FromDrive, 480, 2100, 2400, 315},
      {&SourceText, 3000, 2100, 6360, 315}, {&FromDirBox, 480, 2520, 8880, 1980}, {&Frame3, 240, 4800, 9360, 1680},
      {&NewDrive, 480, 5100, 2400, 315}, {&NewDirBox, 3000, 5100, 6360, 600},   {&NewText1, 480, 5880, 5760, 315},
      {&NewText2, 6280, 5850, 3080, 315}, {&Label1, 240, 6600, 6000, 1320},    {&Command1, 6480, 6840, 1500, 480},
      {&CancelCommand, 8100, 6840, 1500, 480},
  };
  // The same table is gone through again for the scaling, so a new control has to be entered in it
  // to get both its place and its scale.
  for (const Place& p : places) {
    p.C->Left = p.Left;
    p.C->Top = p.Top;
    p.C->Width = p.Width;
    p.C->Height = p.Height;
    p.C->FontSize = 9;
  }
  for (Control* c : {&Frame1, &Frame2, &Frame3, &NewText1, &Label1}) {
    c->ForeColor = kWhite;
    c->FontBold = true;
  }
  Label1.FontSize = 8;
  OldText.Enabled = false;
  OldDirBox.Enabled = false;
  NewDirBox.Enabled = false;
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.75);
  Width = scale.Width;
  Height = scale.Height;
  for (const Place& p : places) ScaleControls(scale, {p.C});
  // A change in a folder list is copied to the text beside it, and Command1_Click reads the texts,
  // not the lists.
  OldDir.Change = [this] { OldText.Caption = OldDir.Path(); };
  FromDir.Change = [this] { SourceText.Caption = FromDir.Path(); };
}

void LeagueModelForm::Form_Activate() {
  Program& p = w_.program;
  w_.game.GameInProgress = "N";
  w_.windows.LeagueModelShown = true;
  for (ListControl* drive : {&OldDrive, &FromDrive, &NewDrive}) {
    drive->Items = {p.DataDrive};
    drive->ListIndex = 0;
    drive->Text = p.DataDrive;
  }
  FromDrive_Change();
  NewDrive_Change();
  OldText.Caption = p.LeagueFolder;
  OldDir.SetPath(p.LeagueFolder);
  const std::string seasons = SeasonsFolderOn(p.DataDrive);
  FromDir.SetPath(seasons);
  NewDir.SetPath(seasons);
  NewText1.Caption = seasons;
  NewText2.Caption = "FB-NewFolder";
  if (p.BBsetup.ModelTipShown != 99) {
    // The mark is saved before the message appears, so the tip pops up once for a setup; the label
    // carries the same text each time.
    p.BBsetup.ModelTipShown = 99;
    SaveSetup(w_);
    w_.services.Prompt->Tell(Trim(kTip), "Did you know?");
  }
  Label1.Caption = kTip;
}

void LeagueModelForm::FromDrive_Change() { FromDir.SetPath(SeasonsFolderOn(FromDrive.Text)); }

void LeagueModelForm::NewDrive_Change() {
  NewText1.Caption = SeasonsFolderOn(NewDrive.Text);
  NewText2.Caption = "FB-NewFolder";
  // Follows the new-data folder once one is set, and falls back to the drive's seasons folder
  // before that.
  NewDir.SetPath(FromDir.Path().empty() ? NewText1.Caption : FromDir.Path());
}

std::string LeagueModelForm::NewPath() const { return NewText1.Caption + NewText2.Caption; }

// The steps of one run, in the order they go.
struct LeagueModelForm::Run {
  LeagueModelForm& f;
  World& w;
  // Staging is the hidden folder in which the new league is built, and Target the place it is
  // moved to at the end. Each of these paths ends in a separator.
  std::string Old{}, Source{}, Target{}, Staging{};
  // The copies of Old and Source whose teams are loaded (a load may write).
  std::string OldRead{}, SourceRead{};
  // Indexed by team number. An empty name means that there is no such team, and the steps that go
  // by these names pass the number over.
  Arr<std::string, 1, kTransferSlot> OldNames{}, SourceNames{};

  void TeamFiles();
  void Rules();
  void GatherTeams();
  void GatherAgents();
  void Match();
  void WriteRosters();
  void WriteAgents();
  void ResetGamePlans();
  void RemoveDuplicates();
  void WriteReport();
};

void LeagueModelForm::Run::TeamFiles() {
  // Two folders take turns here: a team's records are read with LeagueFolder at the old league,
  // then the inner ScopedValue turns it to the staging folder until the end of the pass, so that
  // the next team is read from the old league again.
  const ScopedValue<std::string> at(w.program.LeagueFolder, Old);
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (OldNames[t].empty()) continue;
    const TeamMiscRecord misc = ReadTeamMiscRecord(w, t);
    TeamRecord header = ReadTeamRecord(w, t);
    // The team starts one season later at 0-0-0. Its header gets the current roster format because
    // WriteRosters lays the players out anew, whatever the old file's layout was.
    header.RosterFormatMarker = kCurrentRosterFormat;
    header.SeasonYear = header.SeasonYear + 1;
    header.Wins = 0;
    header.Losses = 0;
    header.Ties = 0;
    const ScopedValue<std::string> into(w.program.LeagueFolder, Staging);
    WriteTeamMiscRecord(w, t, misc);
    WriteTeamRecord(w, t, header);
    // WriteRosters saves a roster for teams with at least one claimed player; creating the file
    // here gives the other teams one as well.
    const std::string roster = InLeagueFolder(w, RosterFileName(t));
    if (!CreateFileIfMissing(roster)) throw IoError("cannot create " + roster);
  }
}

void LeagueModelForm::Run::Rules() {
  LeagueRulesRecord rules;
  {
    const RecordFile old(ResolveIn(Old, kRulesFileName), kRulesRecordLength, RecordFile::Mode::Read);
    old.Read(1, rules);
  }
  // The new folder's own name, when it is longer than two characters, names the league.
  const std::string name = LastComponent(Target);
  // A folder "FB-NewFolder" gives the league that name, while one called "FB" leaves the old
  // league's name in place.
  if (name.size() > 2) rules.LeagueName.Set(name);
  RecordRewrite file(ResolveIn(Staging, kRulesFileName), kRulesRecordLength);
  file.Put(1, rules);
  file.Commit();
}

void LeagueModelForm::Run::GatherTeams() {
  const long stamp22 = 22;
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (SourceNames[t].empty()) continue;
    RawLoadTeam(w, SourceRead, t);
    const Side& side = w.sides[1];
    const bool current = side.SideTeamHeader.RosterFormatMarker == kCurrentRosterFormat;
    RosterImage image;
    {
      // The loaded side tells who is on the team and which layout the file has; the blocks
      // themselves are taken from the roster image of the source folder.
      const ScopedValue<std::string> at(w.program.LeagueFolder, Source);
      image = RosterImage::Load(w, t);
    }
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      if (side.Players[p].PlayerTeam != t) continue;
      PlayerBlock b = ReadModelBlock(image, p, current);
      // Season codes above 171, seasons after 2021, take the edition year less 2022, so 2024 gives
      // 2; the others take 22. A player who already bears his stamp keeps his original team, and
      // one who does not gets the team he is read from.
      const long stamp = b.Line1.SeasonYearCode > 171 ? w.program.EditionYear - 2022 : stamp22;
      if (b.Extra.OriginalTeamMarker != stamp) {
        b.Extra.OriginalTeamMarker = stamp;
        b.Extra.OriginalTeam.Set(side.SideTeamHeader.Abbreviation.Get());
      }
      b.Player.FullName.Set(RebuiltName(b.Player.FullName.Get()));
      // Players enter the list unattached, since Match and WriteAgents look for kAvailableAgent. A
      // block with team 0 keeps the 0, and is then neither matched nor written.
      if (b.Player.PlayerTeam != 0) b.Player.PlayerTeam = kAvailableAgent;
      // Entry 0 is a placeholder, so the size is one more than the players held. A size above the
      // capacity means that the list is full and this player would be one too many.
      if (static_cast<long>(f.ModelPlayerList.size()) > kModelPlayerCapacity)
        throw IoError(fmt::format("The new data holds more than {} players.", kModelPlayerCapacity));
      f.ModelPlayerList.push_back(b);
    }
  }
}

void LeagueModelForm::Run::GatherAgents() {
  const std::string agentsPath = ResolveIn(Source, kAgentsFileName);
  const long count = CountFreeAgents(FileLengthOrZero(agentsPath));
  // Tested for the whole file before an agent is read; the 1 taken off is the placeholder entry.
  if (static_cast<long>(f.ModelPlayerList.size()) - 1 + count > kModelPlayerCapacity)
    throw IoError(fmt::format("The new data holds more than {} players.", kModelPlayerCapacity));
  const RecordImageBuilder agents(kRosterRecordLength, ReadWholeFile(agentsPath));
  const RecordImageBuilder usage(kRosterRecordLength, ReadWholeFile(ResolveIn(Source, kAgentUsageFileName)));
  for (long i = 1; i <= count; ++i) {
    PlayerBlock b;
    // An agent has seven records in a row, agent 2 those numbered 8 to 14, while the usage file
    // has one record for each agent under his own number. WriteAgents uses the same places, and
    // the two must stay alike.
    agents.Get(7 * i - 6, b.Player);
    agents.Get(7 * i - 5, b.Line1);
    agents.Get(7 * i - 4, b.Line2);
    agents.Get(7 * i - 3, b.PassingSplits);
    agents.Get(7 * i - 2, b.RushReceiveSplits);
    agents.Get(7 * i - 1, b.Extra);
    agents.Get(7 * i, b.Ratings);
    usage.Get(i, b.Usage);
    f.ModelPlayerList.push_back(b);
  }
}

void LeagueModelForm::Run::Match() {
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (OldNames[t].empty()) continue;
    RawLoadTeam(w, OldRead, t);
    Side& side = w.sides[1];
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      // SplitPlayerName finds its player through PlayerIndex. It has to run before the keys are
      // made, because they use the separate last and first names of side 1.
      w.scratch.PlayerIndex = p;
      SplitPlayerName(w);
    }
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      const PlayerRecord& current = side.Players[p];
      if (current.PlayerTeam != t) continue;
      const ModelPlayerKey key{.Name = current.FullName.Get(),
                               .LastName = side.PlayerLastName[p],
                               .FirstName = side.PlayerFirstName[p],
                               .Offense = current.OffPosition.Get(),
                               .Defense = current.DefPosition.Get(),
                               .Age = current.Age,
                               .SeasonCode = side.StatLines[1][p].SeasonYearCode};
      bool found = false;
      // The first fitting entry wins. Claiming it sets its team, so it is no longer available and
      // cannot be claimed twice; where several players fit one entry, the lower team number and
      // then the lower slot takes it.
      for (std::size_t e = 1; e < f.ModelPlayerList.size() && !found; ++e) {
        PlayerBlock& c = f.ModelPlayerList[e];
        if (c.Player.PlayerTeam != kAvailableAgent || !ModelNameMatches(key, c.Player.FullName.Get()) ||
            !ModelPositionMatches(key, c.Player) || !ModelAgeMatches(key, c.Player, c.Line1))
          continue;
        // The contract and the player's value come from the old league, while ratings and
        // statistics stay those of the new data.
        c.Extra.Contract = side.PlayerExtras[p].Contract;
        c.Player.PlayerTeam = t;
        c.Usage.PlayerValue = side.PlayerUsage[p].PlayerValue;
        found = true;
      }
      if (found) continue;
      auto padded = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
      };
      // A player without an entry is not taken into the new league; he gets a report line of 56
      // characters, 20 + 2 + 15 + 2 + 5 + 1 + 5 + 1 + 5.
      f.NotFoundLines.push_back(padded(current.FullName.Raw(), 20) + "  " + padded(side.SideTeamHeader.City.Raw(), 15) +
                                "  " + padded(current.OffPosition.Raw(), 5) + " " + padded(current.DefPosition.Raw(), 5) +
                                " " + padded(current.StPosition.Raw(), 5));
      // Raw fields can carry zero bytes; blanks in their place keep the line plain text with its
      // columns aligned.
      std::replace(f.NotFoundLines.back().begin(), f.NotFoundLines.back().end(), '\0', ' ');
    }
  }
}

void LeagueModelForm::Run::WriteRosters() {
  std::map<int, RosterImage> rosters;
  std::map<int, int> used;
  std::vector<std::pair<int, int>> places(f.ModelPlayerList.size());  // team and slot of each claimed entry
  for (std::size_t e = 1; e < f.ModelPlayerList.size(); ++e) {
    const int team = f.ModelPlayerList[e].Player.PlayerTeam;
    if (team == 0 || team == kAvailableAgent) continue;
    // A team new to the map starts at 0, so its first player gets slot 1 and the others follow
    // without gaps, in list order.
    const int slot = ++used[team];
    places[e] = {team, slot};
    WriteRosterBlock(rosters[team], slot, f.ModelPlayerList[e]);
  }
  // A second pass, made once the blocks are in their images, puts each usage record at its place
  // in the Blocks800 layout. Team 0 in places marks an entry that has no roster slot.
  for (std::size_t e = 1; e < f.ModelPlayerList.size(); ++e) {
    const auto [team, slot] = places[e];
    if (team == 0) continue;
    rosters[team].Write(RosterRecordNumber(RosterLayout::Blocks800, slot, BlockPart::Usage), f.ModelPlayerList[e].Usage);
  }
  const ScopedValue<std::string> at(w.program.LeagueFolder, Staging);
  for (const auto& [team, image] : rosters) image.Save(w, team);
}

void LeagueModelForm::Run::WriteAgents() {
  RecordImageBuilder agents(kRosterRecordLength);
  RecordImageBuilder usage(kRosterRecordLength);
  long n = 0;
  for (std::size_t e = 1; e < f.ModelPlayerList.size(); ++e) {
    // This is a copy, so the usage bytes cleared further down change in the file and not in the
    // list.
    PlayerBlock b = f.ModelPlayerList[e];
    if (b.Player.PlayerTeam != kAvailableAgent) continue;
    // n counts the agents written, not the entries seen, so claimed entries leave no holes: the
    // third agent gets records 15 to 21 and usage record 3.
    ++n;
    agents.Put(7 * n - 6, b.Player);
    agents.Put(7 * n - 5, b.Line1);
    agents.Put(7 * n - 4, b.Line2);
    agents.Put(7 * n - 3, b.PassingSplits);
    agents.Put(7 * n - 2, b.RushReceiveSplits);
    agents.Put(7 * n - 1, b.Extra);
    agents.Put(7 * n, b.Ratings);
    b.Usage.UsageListMarker = 0;
    SetRecordBytes(b.Usage, 35, 39, 0);
    SetRecordBytes(b.Usage, 45, 49, 0);
    usage.Put(n, b.Usage);
  }
  ReplaceFile(ResolveIn(Staging, kAgentsFileName), agents.Bytes());
  ReplaceFile(ResolveIn(Staging, kAgentUsageFileName), usage.Bytes());
}

void LeagueModelForm::Run::ResetGamePlans() {
  const ScopedValue<std::string> at(w.program.LeagueFolder, Staging);
  // Runs over the team numbers with and without a city, so each number has a plan in the new
  // folder.
  for (int t = 1; t <= kMaxTeams; ++t) {
    GamePlanRecord plan = ReadGamePlan(w, t);
    plan.PlanInitMarker = 0;
    plan.PlayoffUsageMarker = 99;
    WriteGamePlan(w, t, plan);
  }
}

void LeagueModelForm::Run::RemoveDuplicates() {
  for (int t = 1; t <= kMaxTeams; ++t) {
    // Goes by the city names in memory and loads from LeagueFolder, so it must run after
    // LoadLeague and while that folder is still the staging folder.
    if (Trim(w.league.CityNames[t]).empty()) continue;
    w.scratch.LoopSide = 1;
    w.scratch.TeamNumber = t;
    w.sides[1].SideTeamNumber = t;
    LoadTeam(w);
    Side& s = w.sides[1];
    for (int j = 1; j <= kPlayersPerTeam; ++j)
      for (int i = 1; i <= kPlayersPerTeam; ++i) {
        // Each pair comes up in both orders, so testing one direction is enough: the entry with
        // fewer games goes. Clearing its team takes it out of later pairs. Of three entries with
        // 16, 10 and 4 games the one with 16 stays; with equal games both stay.
        if (i == j || s.Players[i].PlayerTeam != t || s.Players[j].PlayerTeam != t) continue;
        if (Upper(s.Players[i].FullName.Get()) != Upper(s.Players[j].FullName.Get()) ||
            s.Players[i].Age != s.Players[j].Age || s.StatLines[1][i].Games >= s.StatLines[1][j].Games)
          continue;
        PlayerRecord& p = s.Players[i];
        p.PlayerTeam = 0;
        p.FullName.Set("");
        p.ShortName.Set("");
        p.OffPosition.Set("");
        p.DefPosition.Set("");
        p.StPosition.Set("");
        s.StatLines[1][i] = StatLine{};
        s.StatLines[2][i] = StatLine{};
        s.PassingSplits[2][i] = PassingSplitsRecord{};
        s.RushReceiveSplits[2][i] = RushReceiveSplitsRecord{};
        s.PlayerRatings[i] = PlayerRatingsRecord{};
      }
    // The names are split again so that the separate first and last names agree with the slots
    // just emptied before the team is saved.
    for (int p = 1; p <= kPlayersPerTeam; ++p) {
      w.scratch.PlayerIndex = p;
      SplitPlayerName(w);
    }
    SaveTeam(w);
  }
}

void LeagueModelForm::Run::WriteReport() {
  ReportWriter notFound;
  notFound.Print({kReportTitle});
  notFound.EndLine();
  for (const std::string& line : f.NotFoundLines) notFound.Print({line});
  // The same lines go into two files: this one stays with the league, and the work file, which
  // also says where this one lies, is what Command1_Click has shown. The text names Target
  // although the files are written to Staging, because the folder is moved there afterwards.
  notFound.SaveTo(ResolveIn(Staging, kModelNotFoundFileName));
  ReportWriter report;
  report.Print({kReportTitle});
  report.EndLine();
  report.Print({std::string(kModelNotFoundFileName) + " file is saved in " + Target + "."});
  report.EndLine();
  for (const std::string& line : f.NotFoundLines) report.Print({line});
  report.SaveTo(ResolveIn(Staging, kReportWorkFileName));
}

void LeagueModelForm::Command1_Click() {
  Prompter& prompt = *w_.services.Prompt;
  Program& p = w_.program;
  // The text may end in a separator, so it is tested with and without it. This catches the seasons
  // folder itself, as opposed to a league's folder inside it.
  if (UCase(Right(SourceText.Caption, 7)) == "SEASONS" ||
      UCase(Right(WithoutTrailingSep(SourceText.Caption), 7)) == "SEASONS") {
    prompt.Tell("You must select a 'New Data' folder!", "You must select a 'New Data' folder!", MsgIcon::Critical);
    return;
  }
  w_.game.GameInProgress = "N";
  if (Trim(OldText.Caption).empty()) {
    prompt.Tell("You must specify an 'Original' folder for the new league file!", kMissingFolder);
    return;
  }
  if (RTrim(SourceText.Caption).empty()) {
    prompt.Tell("You must specify a folder to obtain data from!", kMissingFolder);
    return;
  }
  if (RTrim(NewText2.Caption).empty() || RTrim(NewPath()).empty()) {
    prompt.Tell("You must specify a folder for the new league file!", kMissingFolder);
    return;
  }
  // The new folder's name is a bare name of the seasons folder, and the new league never
  // replaces the league it comes from or the data it takes.
  // The boxes' folders as typed (or as the window put them there), named on disk in UTF-8.
  const std::optional<std::string> inside = BareNameInside(TextToUtf8(NewText1.Caption), TextToUtf8(Trim(NewText2.Caption)));
  if (!inside) {
    prompt.Tell("The folder name \"" + Trim(NewText2.Caption) +
                    "\" must be a plain name, without \\, /, \"..\" or control characters!",
                kMissingFolder, MsgIcon::Exclamation);
    return;
  }
  Run run{*this, w_};
  run.Old = WithTrailingSep(ResolveNoCase(TextToUtf8(OldText.Caption)));
  run.Source = WithTrailingSep(ResolveNoCase(TextToUtf8(SourceText.Caption)));
  run.Target = WithTrailingSep(*inside);
  // Compares the folders on disk, so two spellings of one folder, or a link to it, count as the
  // same. When a folder does not exist the answer is false, as it is for a target still to be
  // made.
  auto same = [](const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(WithoutTrailingSep(a), WithoutTrailingSep(b), ec);
  };
  if (same(run.Target, run.Old) || same(run.Target, run.Source) || same(run.Old, run.Source)) {
    prompt.Tell("The new league folder must be another folder than the original league and the new data!",
                kMissingFolder, MsgIcon::Exclamation);
    return;
  }
  // An existing but empty folder is replaced without a question.
  if (HoldsAnyFile(run.Target)) {
    const std::string q = run.Target + " already exists, overwrite?";
    if (prompt.Ask(q, q, MsgButtons::YesNo, MsgIcon::Critical) != MsgYes) return;
  }
  // Staging sits beside the target because SwapIntoPlace renames it, and a rename cannot cross
  // file systems.
  run.Staging = MakeStagingFolder(ParentFolder(WithoutTrailingSep(run.Target)));
  if (run.Staging.empty()) {
    prompt.Tell(fmt::format("The folder \"{}\" cannot be written.", ParentFolder(WithoutTrailingSep(run.Target))),
                kMissingFolder, MsgIcon::Critical);
    return;
  }

  Hourglass = true;
  w_.windows.AgentsLoaded = "N";
  // Entry 0 stays blank, and the loops over the list begin at 1. Both lists start afresh, so a
  // second run in the same window carries nothing over from the first.
  ModelPlayerList.assign(1, PlayerBlock{});
  NotFoundLines.clear();
  const std::string remembered = p.LeagueFolder;
  const std::string parent = ParentFolder(WithoutTrailingSep(run.Target));
  auto removeCopies = [&run] {
    if (!run.OldRead.empty()) RemoveFolderQuietly(run.OldRead);
    if (!run.SourceRead.empty()) RemoveFolderQuietly(run.SourceRead);
  };
  try {
    run.OldRead = ReadingCopy(run.Old, parent);
    run.SourceRead = ReadingCopy(run.Source, parent);
    if (run.OldRead.empty() || run.SourceRead.empty())
      throw IoError(fmt::format("The folder \"{}\" cannot be written.", parent));
    // Both flags fall back as the try block is left, before the catch block runs, so the reload
    // there happens with their former values.
    const ScopedValue<bool> busy(w_.league.LeagueBusy, true);
    const ScopedValue<bool> making(w_.league.TeamsBeingMade, true);
    for (auto& name : w_.league.CityNames) name.clear();
    run.OldNames = CityNamesOf(w_, run.Old);
    run.SourceNames = CityNamesOf(w_, run.Source);
    // From here on LeagueFolder is the staging folder, and what is saved through it belongs to the
    // new league, beginning with the old league's city names.
    p.LeagueFolder = run.Staging;
    w_.league.CityNames = run.OldNames;
    SaveCityNames(w_);
    run.TeamFiles();
    run.Rules();
    run.GatherTeams();
    run.GatherAgents();
    for (std::size_t e = 1; e < ModelPlayerList.size(); ++e) ClearTeamSettings(ModelPlayerList[e]);
    run.Match();
    p.LeagueFolder = run.Staging;
    run.WriteRosters();
    run.WriteAgents();
    ResetStats(w_);
    run.ResetGamePlans();
    LoadLeague(w_);
    SaveCityNames(w_);
    w_.windows.NewsNeedsRefresh = "Y";
    run.RemoveDuplicates();
    run.WriteReport();
    ReturnToProgramFolder(w_);
    removeCopies();
    // The target is touched here for the first time, when the new league is complete.
    SwapIntoPlace(run.Staging, run.Target);
  } catch (...) {
    // Undoes the run: the copies and the staging folder go, and LeagueFolder returns to the league
    // that was open. That league is loaded again because the steps have overwritten the city names
    // and side 1. The exception then passes on to the caller.
    removeCopies();
    RemoveFolderQuietly(run.Staging);
    p.LeagueFolder = remembered;
    ReturnToProgramFolder(w_);
    Hourglass = false;
    LoadLeague(w_);
    throw;
  }
  MadeFolder = run.Target;
  // After the swap the staging path no longer exists, so LeagueFolder must move to the target
  // before the report's path is built from it.
  p.LeagueFolder = run.Target;
  p.BBsetup.LastLeagueFolder.Set(run.Target);
  SaveSetup(w_);
  Hourglass = false;
  w_.report.ReportKind = "DATA";
  w_.report.WorkFilePath = InLeagueFolder(w_, kReportWorkFileName);
  w_.services.Reports->StatReportXXX(w_);
  PromoteLeagueFolder(w_, run.Target);
  SaveRecentLeagues(w_);
  Visible = false;
}

}  // namespace tf
