#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "FuzzSandbox.h"
#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/Parks.h"
#include "data/Setup.h"
#include "support/Fault.h"
#include "support/RecordIO.h"

namespace tf::fuzz {
namespace {

[[noreturn]] void Finding(const Target& target, const std::string& what) {
  std::fprintf(stderr, "\n== fuzz target %s: %s\n", target.Name, what.c_str());
  std::fflush(stderr);
  Sandbox::Get().RemoveFolder();  // the input alone reproduces the finding
  std::abort();
}

// The file the input picks and its content.
struct Input {
  const FuzzFile* File = nullptr;
  std::span<const std::uint8_t> Content;
};

Input Split(const Target& target, const std::uint8_t* data, std::size_t size) {
  if (target.Files.size() == 1) return {&target.Files[0], {data, size}};
  if (size == 0) return {&target.Files[0], {}};
  return {&target.Files[data[0] % target.Files.size()], {data + 1, size - 1}};
}

bool Within(const std::string& rel, const std::string& folder) {
  return rel == folder || (rel.size() > folder.size() && rel.compare(0, folder.size(), folder) == 0 &&
                           rel[folder.size()] == '/');
}

// What a run may change outside the league folder: the file under test, the files every
// start of the program rewrites and the target's own, each with everything below it when
// it is a folder.
std::vector<std::string> MayChange(const Sandbox& box, const World& w, const Target& target, const FuzzFile& file) {
  std::vector<std::string> allowed = {box.RelativeOf(file.League, file.Folder, file.Name)};
  for (const std::string& name : {SetupFileName(w), std::string(kEraFileName), std::string(kParksFileName)})
    allowed.push_back(box.RelativeOf(file.League, Place::Program, name));
  for (const SandboxPath& p : target.MayChange) allowed.push_back(box.RelativeOf(file.League, p.Folder, p.Name));
  return allowed;
}

std::string Describe(const std::string& rel, const EntryState* before, const EntryState* after) {
  if (before == nullptr) return "created " + rel;
  if (after == nullptr) return "deleted " + rel;
  if (before->Type != after->Type) return "replaced " + rel + " by another kind of file";
  if (before->Inode != after->Inode) return "renamed over or recreated " + rel;
  return "wrote " + rel;
}

bool Differs(const EntryState& a, const EntryState& b) {
  if (a.Type != b.Type || a.Inode != b.Inode) return true;
  // A folder's own size and time follow its entries, which are compared one by one.
  return a.Type != S_IFDIR && (a.Size != b.Size || a.MtimeNs != b.MtimeNs);
}

// Every entry of the sandbox outside the league folder and the allowed paths that was
// created, deleted or changed.
std::vector<std::string> OutsideChanges(const Snapshot& before, const Snapshot& after, const std::string& league,
                                        const std::vector<std::string>& allowed, bool dataTreeAnywhere) {
  std::vector<std::string> changes;
  auto outside = [&](const std::string& rel) {
    if (Within(rel, league)) return false;
    if (dataTreeAnywhere && ("/" + rel + "/").find("/" + std::string(kDataTreeFolder)) != std::string::npos) return false;
    for (const std::string& a : allowed)
      if (Within(rel, a)) return false;
    return true;
  };
  for (const auto& [rel, state] : after) {
    const auto it = before.find(rel);
    if (it == before.end() || Differs(it->second, state)) {
      if (outside(rel)) changes.push_back(Describe(rel, it == before.end() ? nullptr : &it->second, &state));
    }
  }
  for (const auto& [rel, state] : before) {
    if (!after.contains(rel) && outside(rel)) changes.push_back(Describe(rel, &state, nullptr));
  }
  return changes;
}

void LayIn(const std::string& path, std::span<const std::uint8_t> content) {
  // Written in place: the sandbox puts the file back from memory after the run.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || (!content.empty() && std::fwrite(content.data(), 1, content.size(), f) != content.size())) {
    std::fprintf(stderr, "fuzz: cannot lay the input in as %s\n", path.c_str());
    std::abort();
  }
  std::fclose(f);
}

}  // namespace

int RunOne(const Target& target, const std::uint8_t* data, std::size_t size) {
  Sandbox& box = Sandbox::Get();
  const Input in = Split(target, data, size);
  const FuzzFile& file = *in.File;
  LayIn(box.PathOf(file.League, file.Folder, file.Name), in.Content);

  const Snapshot before = box.Take();
  World& w = box.FreshWorld(file.League, target.Answer);
  const std::vector<std::string> allowed = MayChange(box, w, target, file);
  {
    try {
      target.Run(w, file);
    } catch (const IoError&) {
      // A file refused with a message: the loaders' answer to a file they cannot read.
    } catch (const FaultError& e) {
      Finding(target, std::string("fault: ") + e.what());
    } catch (const std::exception& e) {
      Finding(target, std::string("uncaught ") + typeid(e).name() + ": " + e.what());
    }
  }
  const Snapshot after = box.Take();

  const std::string league = box.RelativeOf(file.League, Place::League, "");
  const std::vector<std::string> changes = OutsideChanges(before, after, league, allowed, target.DataTreeAnywhere);
  if (!changes.empty()) {
    std::string what = "changed the sandbox outside the league folder " + league + ":";
    for (const std::string& c : changes) what += "\n   " + c;
    Finding(target, what);
  }
  box.Restore(after);
  return 0;
}

std::vector<std::vector<std::uint8_t>> TextSeeds(const std::vector<std::string>& texts) {
  std::vector<std::vector<std::uint8_t>> seeds;
  for (const std::string& t : texts) seeds.emplace_back(t.begin(), t.end());
  return seeds;
}

std::vector<std::vector<std::uint8_t>> Seeds(const Target& target) {
  const Sandbox& box = Sandbox::Get();
  std::vector<std::vector<std::uint8_t>> seeds;
  for (std::size_t i = 0; i < target.Files.size(); ++i) {
    const FuzzFile& f = target.Files[i];
    std::vector<std::uint8_t> seed;
    if (target.Files.size() > 1) seed.push_back(static_cast<std::uint8_t>(i));
    const std::vector<std::uint8_t> content = box.RestingContent(f.League, f.Folder, f.Name);
    seed.insert(seed.end(), content.begin(), content.end());
    seeds.push_back(std::move(seed));
  }
  if (target.MoreSeeds != nullptr)
    for (std::vector<std::uint8_t>& seed : target.MoreSeeds()) seeds.push_back(std::move(seed));
  return seeds;
}

}  // namespace tf::fuzz
