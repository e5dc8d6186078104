#include "data/Playoffs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr int kOptionMarker = 99;

// The seeds of each half of a bracket.
struct SeedRange {
  int First;
  int Last;
};
constexpr SeedRange kUpperHalf{1, 8};
constexpr SeedRange kLowerHalf{9, 16};

void ReadPackedBrackets(const RecordFile& file, League& l) {
  PackedPlayoffBracketsRecord packed;
  file.Read(1, packed);
  for (long b = 0; b <= kPlayoffBrackets; ++b) l.PlayoffBrackets[b] = packed.Brackets[b];
}

// Brackets read in the current layout that hold no byte at all: the file is the older layout
// grown past its length. Brackets that were ever saved carry their option markers, so saved
// brackets without seeds (frozen standings before any seeding) stay as they were written.
bool NoBracketWritten(const League& l) {
  for (long b = 1; b <= kPlayoffBrackets; ++b) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&l.PlayoffBrackets[b]);
    if (std::any_of(bytes, bytes + sizeof(PlayoffBracketRecord), [](std::uint8_t c) { return c != 0; })) return false;
  }
  return true;
}

// A game that ended 0-0 has no points but has its winner: it was played.
bool IsSetAndUnplayed(const PlayoffBracketRecord& br, long game) {
  return br.GameHome[game] != 0 && br.GameVisitor[game] != 0 && br.GameHomeScore[game] == 0 &&
         br.GameVisitorScore[game] == 0 && br.GameWinner[game] == 0;
}

// The teams among `teams` in the order of their seeds within the half, each once.
std::vector<int> BySeed(const PlayoffBracketRecord& br, SeedRange half, const std::vector<int>& teams) {
  std::vector<int> order;
  for (int s = half.First; s <= half.Last; ++s) {
    const int team = br.SeedSlots[s];
    if (team == 0) continue;
    if (std::find(teams.begin(), teams.end(), team) == teams.end()) continue;
    if (std::find(order.begin(), order.end(), team) != order.end()) continue;
    order.push_back(team);
  }
  return order;
}

// Two second-round games of one half: the best seed at home in the first against the worst,
// the second and third best in the other. Teams that the half's seeds do not all name are
// left where they are, so no team is lost or paired twice.
void ReseedSecondRound(PlayoffBracketRecord& br, long first, long second, SeedRange half) {
  if (!IsSetAndUnplayed(br, first) || !IsSetAndUnplayed(br, second)) return;
  const std::vector<int> teams = {br.GameHome[first], br.GameVisitor[first], br.GameHome[second],
                                  br.GameVisitor[second]};
  const std::vector<int> order = BySeed(br, half, teams);
  if (order.size() != teams.size()) return;
  br.GameHome[first] = order[0];
  br.GameHome[second] = order[1];
  br.GameVisitor[second] = order[2];
  br.GameVisitor[first] = order[3];
}

// A third-round game: the better seed at home.
void ReseedThirdRound(PlayoffBracketRecord& br, long game, SeedRange half) {
  if (!IsSetAndUnplayed(br, game)) return;
  const int home = br.GameHome[game];
  const int visitor = br.GameVisitor[game];
  const std::vector<int> order = BySeed(br, half, {home, visitor});
  if (order.empty()) return;
  br.GameHome[game] = order[0];
  br.GameVisitor[game] = order[0] == home ? visitor : home;
}

}  // namespace

void LoadPlayoffs(World& w) {
  League& l = w.league;
  {
    ProgramFolderOnExit back(w);
    ChangeFolder(w, w.program.LeagueFolder);
    const RecordFile file(InLeagueFolder(w, kPlayoffsFileName), kPlayoffRecordLength, RecordFile::Mode::Read);
    if (file.LengthBytes() > static_cast<std::uint64_t>(kOldPlayoffsMaxFileBytes)) {
      for (long b = 1; b <= kPlayoffBrackets; ++b) file.Read(b, l.PlayoffBrackets[b]);
    } else {
      ReadPackedBrackets(file, l);
    }
    if (NoBracketWritten(l)) ReadPackedBrackets(file, l);
  }

  if (l.PlayoffBracketIndex > kPlayoffBrackets || l.PlayoffBracketIndex <= 0) l.PlayoffBracketIndex = 1;
  const int kept = l.PlayoffBracketIndex;
  for (int b = 1; b <= kPlayoffBrackets; ++b) {
    PlayoffBracketRecord& br = l.PlayoffBrackets[b];
    if (br.ReSeedMarker != kOptionMarker) {
      br.ReSeedMarker = kOptionMarker;
      br.ReSeedRounds = 1;
    }
    if (br.PictureMarker != kOptionMarker) {
      br.PictureMarker = kOptionMarker;
      for (auto& cell : br.BracketSeeds) cell = 0;
      for (auto& cell : br.BracketWildCards) cell = 0;
    }
    if (br.ReSeedRounds == 1) {
      l.PlayoffBracketIndex = b;
      ReseedPlayoffBracket(w);
    }
  }
  l.PlayoffBracketIndex = kept;
}

void SavePlayoffs(World& w) {
  const League& l = w.league;
  ProgramFolderOnExit back(w);
  ChangeFolder(w, w.program.LeagueFolder);
  // Each bracket is written over the start of its record, so a file written anew ends right
  // after the last bracket (4 x 5000 + 792 bytes), as the format has it.
  const std::string path = InLeagueFolder(w, kPlayoffsFileName);
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  constexpr std::size_t kBracketBytes = sizeof(PlayoffBracketRecord);
  const std::size_t end = (kPlayoffBrackets - 1) * std::size_t{kPlayoffRecordLength} + kBracketBytes;
  if (bytes.size() < end) bytes.resize(end, 0);
  for (long b = 1; b <= kPlayoffBrackets; ++b) {
    std::memcpy(bytes.data() + (b - 1) * kPlayoffRecordLength, &l.PlayoffBrackets[b], kBracketBytes);
  }
  ReplaceFile(path, bytes);
}

void ReseedPlayoffBracket(World& w) {
  PlayoffBracketRecord& br = w.league.PlayoffBrackets[w.league.PlayoffBracketIndex];
  ReseedSecondRound(br, 9, 10, kUpperHalf);
  ReseedSecondRound(br, 11, 12, kLowerHalf);
  ReseedThirdRound(br, 13, kUpperHalf);
  ReseedThirdRound(br, 14, kLowerHalf);
}

}  // namespace tf
