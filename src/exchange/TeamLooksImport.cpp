/*
 * Copies the look of teams from another league folder onto the active league's teams, pairing them
 * by city name rather than by slot. ImportTeamLooks reads the three source files into one
 * SourceTables, then loads, matches, overwrites and saves the league's teams one at a time through
 * side 1 of the world. The journal is opened before the first save and committed after the last.
 * The form only picks the folder, asks for confirmation and shows the busy pointer around that
 * call.
 */
#include "exchange/TeamLooksImport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "exchange/OwnFiles.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// A league file larger than this is no league file, and is not read.
constexpr std::uint64_t kLargestSourceFile = std::uint64_t{256} << 20;

// Records 1..192 of a file of the source folder: only a regular file of its own is read; a
// missing or shorter file leaves blank records.
template <typename R, std::size_t Length>
void ReadSourceRecords(const std::string& folder, const char* name, Arr<R, 1, kMaxTeams>& records) {
  // Length is the distance between records on disk and R may be shorter, so the copy below stays
  // inside its own slot, the last one included.
  static_assert(sizeof(R) <= Length);
  std::vector<std::uint8_t> bytes = ReadOwnRegularFile(ResolveIn(folder, name), kLargestSourceFile).value_or(
      std::vector<std::uint8_t>{});
  // Growing pads with zeros and a longer file is never cut. A TEAMS file of 1,000 bytes becomes
  // 80,640: slots 1 and 2 are whole, slot 3 has its first 160 bytes, the rest are zero.
  bytes.resize(std::max(bytes.size(), Length * kMaxTeams));
  for (int t = 1; t <= kMaxTeams; ++t) std::memcpy(&records[t], bytes.data() + (t - 1) * Length, sizeof(R));
}

// One slot number addresses the same team in all three tables, so a match found in Teams also
// picks its Misc and Plans records.
struct SourceTables {
  Arr<TeamRecord, 1, kMaxTeams> Teams{};
  Arr<TeamMiscRecord, 1, kMaxTeams> Misc{};
  Arr<GamePlanRecord, 1, kMaxTeams> Plans{};
};

std::string CityKey(const TeamRecord& t) { return UpperAscii(Trim(t.City.Get())); }

// The highest source slot with the team's city, or 0.
int MatchingSlot(const SourceTables& source, const TeamRecord& team) {
  const std::string city = CityKey(team);
  // Counting down settles duplicates: with the same city in slots 3 and 90, 90 is returned.
  for (int t = kMaxTeams; t >= 1; --t)
    if (CityKey(source.Teams[t]) == city) return t;
  return 0;
}

// The slot must be 1 or higher, since 0 means no match. Fields not listed here, the city among
// them, keep the league's values.
void CopyLooks(const SourceTables& source, int from, TeamRecord& t, TeamMiscRecord& m, GamePlanRecord& p) {
  const TeamRecord& st = source.Teams[from];
  t.Nickname = st.Nickname;
  t.OldParkNumber = st.OldParkNumber;
  t.HomePark = st.HomePark;
  t.Abbreviation = st.Abbreviation;
  t.LegacyForeColorNumber = st.LegacyForeColorNumber;
  t.LegacyBackColorNumber = st.LegacyBackColorNumber;
  t.CoachAddress = st.CoachAddress;
  t.CoachState = st.CoachState;
  t.CoachZip = st.CoachZip;
  t.CoachEmail = st.CoachEmail;
  t.CoachCity = st.CoachCity;
  t.CoachPhone = st.CoachPhone;
  const TeamMiscRecord& sm = source.Misc[from];
  m.ThirdColor = sm.ThirdColor;
  m.HomeForeColor = sm.HomeForeColor;
  m.HomeBackColor = sm.HomeBackColor;
  m.RoadForeColor = sm.RoadForeColor;
  m.RoadBackColor = sm.RoadBackColor;
  m.LogoFile = sm.LogoFile;
  m.HorizontalFieldFiles = sm.HorizontalFieldFiles;
  p.VerticalFieldFiles = source.Plans[from].VerticalFieldFiles;
}

}  // namespace

int ImportTeamLooks(World& w, const std::string& folder) {
  // The tables can reach about 2.2 MB, so they are kept off the stack.
  auto source = std::make_unique<SourceTables>();
  ReadSourceRecords<TeamRecord, 420>(folder, "TEAMS", source->Teams);
  ReadSourceRecords<TeamMiscRecord, 1000>(folder, "TEAMMISC", source->Misc);
  ReadSourceRecords<GamePlanRecord, 10000>(folder, "FbGamePlan", source->Plans);
  int changed = 0;
  WriteJournal journal(w.program.LeagueFolder);
  w.scratch.LoopSide = 1;
  Side& s = w.sides[1];
  for (int t = 1; t <= kMaxTeams; ++t) {
    if (RTrim(w.league.CityNames[t]).empty()) continue;
    // LoadTeam and SaveTeam receive only the world, so side and team number must be set before
    // them.
    w.scratch.TeamNumber = t;
    s.SideTeamNumber = t;
    LoadTeam(w);
    const int from = MatchingSlot(*source, s.SideTeamHeader);
    if (from == 0) continue;
    CopyLooks(*source, from, s.SideTeamHeader, w.league.TeamMisc[t], w.league.GamePlans[t]);
    SaveTeam(w);
    // Counts matched teams, even where the copied values equal the old ones.
    ++changed;
  }
  journal.Commit();
  return changed;
}

void ImportTeamLooksForm::Form_Load() {
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.6);
  Width = scale.Width;
  Height = scale.Height;
}

void ImportTeamLooksForm::Form_Activate() {
  CurrentLeagueLabel.Caption = w_.program.LeagueFolder;
  JumpToSeasonsFolder(w_, Dir1);
}

void ImportTeamLooksForm::Command2_Click() {
  const std::string folder = WithoutTrailingSep(Dir1.Path());
  const std::string ask = "Import from " + folder;
  if (w_.services.Prompt->Ask(ask, ask, MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  BusyPointer = true;
  try {
    ImportTeamLooks(w_, folder);
  } catch (...) {
    // The pointer is reset before the error passes on, and the window stays open.
    BusyPointer = false;
    throw;
  }
  BusyPointer = false;
  Visible = false;
}

}  // namespace tf
