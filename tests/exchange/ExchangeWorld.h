#pragma once
// A fixture league whose world has the real zip service (with limits a test may lower) and a
// scripted prompter, and a helper that writes zip archives exactly as a test describes them,
// hostile names and links included.

#include <zip.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Setup.h"
#include "fixtures/LeagueFixture.h"
#include "game/loading/LoadLeague.h"
#include "model/World.h"
#include "platform/ZipArchive.h"
#include "support/Paths.h"

namespace tf::test {

struct ZipItem {
  std::string Name;
  std::string Content;
  std::optional<unsigned> UnixMode{};  // type and permission bits
};

inline void BuildZip(const std::string& path, const std::vector<ZipItem>& items) {
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(za, nullptr) << err;
  for (const ZipItem& item : items) {
    zip_source_t* src = zip_source_buffer(za, item.Content.data(), item.Content.size(), 0);
    ASSERT_NE(src, nullptr);
    const zip_int64_t index = zip_file_add(za, item.Name.c_str(), src, ZIP_FL_ENC_GUESS | ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0) << item.Name;
    if (item.UnixMode) {
      ASSERT_EQ(zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                                 static_cast<zip_uint32_t>(*item.UnixMode) << 16),
                0);
    }
  }
  ASSERT_EQ(zip_close(za), 0);
}

// The entry names of an archive, in order.
inline std::vector<std::string> ZipNames(const std::string& path) {
  std::vector<std::string> names;
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (za == nullptr) return names;
  const zip_int64_t n = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < n; ++i) names.emplace_back(zip_get_name(za, static_cast<zip_uint64_t>(i), 0));
  zip_discard(za);
  return names;
}

class ExchangeWorld {
 public:
  explicit ExchangeWorld(LeagueOptions options = {}, ArchiveLimits limits = kPackageLimits)
      : league_(std::move(options)), zip_(limits), w_(league_.MakeWorld()) {
    w_->services.Prompt = &Prompter;
    w_->services.Zip = &zip_;
    LoadSetup(*w_);
    LoadLeague(*w_);
  }
  World& operator*() const { return *w_; }
  World* operator->() const { return w_.get(); }
  const LeagueFixture& League() const { return league_; }
  std::string Seasons() const { return ResolveIn(w_->program.DataDrive, "trevalon-data/football/Seasons/"); }

  ScriptedPrompter Prompter;

 private:
  LeagueFixture league_;
  ZipArchive zip_;
  std::unique_ptr<World> w_;
};

}  // namespace tf::test
