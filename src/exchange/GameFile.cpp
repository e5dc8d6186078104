/*
 * Turns a played game of the league into one file to send, and takes such a file apart again on
 * receipt. WriteGameFile reads the box and the film it names, builds the name with GameFileName
 * and the contents with GameFileBytes, and replaces the target. ReadGameFile goes the other way
 * and returns nullopt for contents it refuses. Both read fixed offsets through CopyOut, which
 * gives zeros past the end, so a short image needs no special case.
 */
#include "exchange/GameFile.h"

#include <algorithm>
#include <cstring>

#include "data/Folders.h"
#include "exchange/OwnFiles.h"
#include "model/BoxRecords.h"
#include "support/Cp1252.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr std::string_view kDroppedFromLeague = " ?/\\|@$#&*.!";
constexpr std::size_t kLeaguePartLength = 20;
constexpr std::size_t kBoxLineLength = 100;
// Records count from 1, so the block starts at 14 * 10000 = 140000.
constexpr std::uint64_t kBlockStart = (kGameFileBlockRecord - 1) * kGameFileBlockLength;
// The most film records an export copies: more would make a file the import refuses.
constexpr std::uint64_t kMostFilmBytes =
    (kGameFileLongest / kGameFilmRecordLength - kGameFileFilmBase) * kGameFilmRecordLength;

// A character a bare file name of this system cannot hold.
bool Unfit(char c) {
  // Without the cast, a letter above 0x7F could be negative where char is signed and would pass
  // for a control character.
  const auto u = static_cast<unsigned char>(c);
  return c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F;
}

std::string FitForName(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (Unfit(c)) c = '-';
  return out;
}

// The bytes of a regular file of its own of at most `longest` bytes. Throws IoError otherwise.
std::vector<std::uint8_t> ReadOwnFile(const std::string& path, std::uint64_t longest) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadOwnRegularFile(path, longest);
  // WriteGameFile lets this error through to its caller; ReadGameFile turns it into nullopt.
  if (!bytes) throw IoError("cannot read \"" + path + "\": it is no file of its own");
  return std::move(*bytes);
}

// Bytes [offset, offset + n) of an image; past its end they read as zeros, as a file's do.
void CopyOut(const std::vector<std::uint8_t>& bytes, std::uint64_t offset, void* dest, std::size_t n) {
  std::memset(dest, 0, n);
  // This test comes first because the subtraction below is unsigned and would wrap. For 10000
  // bytes from 140000 of a 145000-byte image, 5000 are copied and the other 5000 stay zero.
  if (offset >= bytes.size()) return;
  const std::size_t have = std::min<std::uint64_t>(n, bytes.size() - offset);
  std::memcpy(dest, bytes.data() + offset, have);
}

template <typename R>
R RecordAt(const std::vector<std::uint8_t>& bytes, std::uint64_t offset) {
  // Only a type that is a plain image of its bytes may be filled by copying over it.
  static_assert(IsRecordImage<R>);
  R rec;
  CopyOut(bytes, offset, &rec, sizeof rec);
  return rec;
}

bool EndsInFilm(const std::string& name) { return name.size() >= 3 && UpperAscii(Right(name, 3)) == "FLM"; }

}  // namespace

std::string GameFileLeaguePart(std::string_view leagueName) {
  std::string raw(leagueName);
  // Zero bytes become blanks, which the loop below drops with the other unwanted characters.
  std::replace(raw.begin(), raw.end(), '\0', ' ');
  const std::size_t positions = Trim(raw).size();
  std::string part;
  for (std::size_t i = 0; i < positions && i < raw.size() && part.size() < kLeaguePartLength; ++i)
    if (kDroppedFromLeague.find(raw[i]) == std::string_view::npos) part += raw[i];
  return part;
}

std::string GameFileName(std::string_view prefix, std::string_view leagueName, std::string_view date, int week,
                         std::string_view scoreLine) {
  const std::string head = Trim(std::string(prefix));
  // Weeks 0 to 9 get a leading zero, so week 7 reads "07" and week 12 stays "12".
  const std::string weekText = week < 10 && week >= 0 ? "0" + std::to_string(week) : std::to_string(week);
  const std::string name = (head.empty() ? "" : head + " ") + GameFileLeaguePart(leagueName) + " " + std::string(date) +
                           " Week " + weekText + " " + Trim(std::string(scoreLine)) + ".XBX";
  // The cleaning runs over the finished name, so a separator typed in the prefix or held in the
  // score line is caught too.
  return FitForName(name);
}

std::string WriteGameFile(World& w, long game, const std::string& folder, const std::string& prefix,
                          const std::string& date) {
  const std::string boxName = "BOX" + std::to_string(game) + ".BOX";
  std::vector<std::uint8_t> bytes = ReadOwnFile(InLeagueFolder(w, boxName), kGameFileLongest);
  const auto title = RecordAt<BoxGameRecord>(bytes, 0);
  const auto head = RecordAt<BoxHeaderRecord>(bytes, 3 * kBoxLineLength);
  const auto info = RecordAt<BoxInfoBlock>(bytes, kBlockStart);

  // The film the box names, when it names one: only a bare name of the league folder.
  const std::string filmName = Trim(info.FilmFileName.Get());
  std::vector<std::uint8_t> film;
  if (EndsInFilm(filmName)) {
    // The film name comes out of the box file, so a path in it is refused before it is joined to
    // the league folder.
    if (!IsBareName(filmName)) throw IoError("the box \"" + boxName + "\" names no film of the league folder");
    film = ReadOwnFile(InLeagueFolder(w, filmName), kMostFilmBytes);
  }

  // The typed prefix and the league's text, named on disk in UTF-8.
  const std::string name = TextToUtf8(
      GameFileName(prefix, w.league.LeagueRules.LeagueName.Raw(), date, head.HeadWeek, title.BoxScoreText.Raw()));
  // BareNameInside gives no target when the name does not fit the folder, and nothing has been
  // written by then.
  const std::optional<std::string> target = BareNameInside(folder, name);
  if (!target) throw IoError("cannot write \"" + name + "\" into \"" + folder + "\"");
  // The box bytes are moved away here; title, head and info are copies taken earlier and stay
  // usable.
  ReplaceFile(*target, GameFileBytes(std::move(bytes), film));
  return name;
}

std::vector<std::uint8_t> GameFileBytes(std::vector<std::uint8_t> box, const std::vector<std::uint8_t>& film) {
  std::vector<std::uint8_t> block(kGameFileBlockLength);
  // The block is copied out before the box is moved into the builder. Writing it back stretches a
  // shorter box to 150000 bytes.
  CopyOut(box, kBlockStart, block.data(), block.size());
  // A last partial record of fewer than 90 bytes is no play.
  const long filmRecords = static_cast<long>(Int(static_cast<double>(film.size()) / kGameFilmRecordLength + 0.9));
  RecordImageBuilder image(1, std::move(box));
  image.PutBytes(static_cast<long>(kBlockStart) + 1, block.data(), block.size());
  std::vector<std::uint8_t> record(kGameFilmRecordLength);
  // With 1850 film bytes, Int(2.06 + 0.9) gives 2 records and the last 50 bytes are dropped. With
  // 1900 it gives 3, the third filled up with zeros.
  for (long k = 1; k <= filmRecords; ++k) {
    CopyOut(film, static_cast<std::uint64_t>(k - 1) * kGameFilmRecordLength, record.data(), record.size());
    // PutBytes counts positions from 1, so record 1 goes to 334 * 900 + 1 = 300601.
    image.PutBytes(static_cast<long>((kGameFileFilmBase + k - 1) * kGameFilmRecordLength) + 1, record.data(),
                   record.size());
  }
  return image.Bytes();
}

std::optional<ReceivedGame> ReadGameFile(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadOwnFile(path, kGameFileLongest);
  } catch (const IoError&) {
    return std::nullopt;
  }
  ReceivedGame game;
  game.Length = bytes.size();
  if (game.Length < kGameFileShortest) return std::nullopt;
  // A file shorter than 140000 bytes reads as an all-zero block here: no film records and no
  // injury notes.
  const auto info = RecordAt<BoxInfoBlock>(bytes, kBlockStart);
  game.Teams = {RecordAt<BoxTeamRecord>(bytes, kBoxLineLength), RecordAt<BoxTeamRecord>(bytes, 2 * kBoxLineLength)};
  game.Head = RecordAt<BoxHeaderRecord>(bytes, 3 * kBoxLineLength);

  const int count = info.FilmRecordCount;
  // A negative count must go before the cast to an unsigned size below, where it would become
  // huge.
  if (count < 0) return std::nullopt;
  game.FilmRecordCount = std::min(count, kGameFileMostFilmRecords);
  game.FilmFileName = Trim(info.FilmFileName.Get());
  game.HasFilm = EndsInFilm(game.FilmFileName);
  if (game.HasFilm) {
    if (!IsBareName(game.FilmFileName)) return std::nullopt;
    // The file's length tells the two layouts apart, as film in the newer one begins at byte
    // 300600, beyond the older limit of 299999.
    const long base = game.Length > kOlderGameFileLongest ? kGameFileFilmBase : kOlderGameFileFilmBase;
    const std::uint64_t first = static_cast<std::uint64_t>(base) * kGameFilmRecordLength;
    const std::uint64_t size = static_cast<std::uint64_t>(game.FilmRecordCount) * kGameFilmRecordLength;
    // The bounds are checked before the iterators are formed. In the newer layout 100 plays need
    // 300600 + 90000 = 390600 bytes.
    if (first + size > game.Length) return std::nullopt;  // cut short: the film it names is not all there
    game.Film.assign(bytes.begin() + static_cast<std::ptrdiff_t>(first),
                     bytes.begin() + static_cast<std::ptrdiff_t>(first + size));
  }
  const int notes = std::min<int>(info.InjuryNoteCount, kGameFileMostInjuryNotes);
  // Notes are numbered from 1, and a negative count runs the loop no times.
  for (long k = 1; k <= notes; ++k) game.InjuryNotes.push_back(info.InjuryNotes[k].Raw());
  return game;
}

}  // namespace tf
