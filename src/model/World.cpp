#include "model/World.h"

#include <array>
#include <mutex>
#include <new>

#include <sanitizer/asan_interface.h>

#include "support/Paths.h"

namespace tf {

namespace {

// The blocks of the last worlds dropped, while no world uses them. A test often holds two or
// three worlds at once (a fixture's and the one it loads or reloads), so one kept block left
// the others to be mapped and page-faulted anew at every test. While kept a block is poisoned
// for the address sanitizer, so a use of a dropped world is still caught.
constexpr std::size_t kKeptBlocks = 4;
std::mutex keptMutex;
std::array<void*, kKeptBlocks> keptBlocks{};
std::array<std::size_t, kKeptBlocks> keptSizes{};

}  // namespace

void* World::operator new(std::size_t size) {
  {
    const std::lock_guard<std::mutex> lock(keptMutex);
    for (std::size_t i = 0; i < kKeptBlocks; ++i) {
      if (keptBlocks[i] != nullptr && keptSizes[i] == size) {
        void* block = keptBlocks[i];
        keptBlocks[i] = nullptr;
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        return block;
      }
    }
  }
  return ::operator new(size);
}

void World::operator delete(void* block, std::size_t size) noexcept {
  {
    const std::lock_guard<std::mutex> lock(keptMutex);
    for (std::size_t i = 0; i < kKeptBlocks; ++i) {
      if (keptBlocks[i] == nullptr) {
        ASAN_POISON_MEMORY_REGION(block, size);
        keptBlocks[i] = block;
        keptSizes[i] = size;
        return;
      }
    }
  }
  ::operator delete(block, size);
}

std::unique_ptr<World> MakeWorld() {
  auto w = std::make_unique<World>();
  w->program.DefaultDrive = HomeFolder();
  return w;
}

}  // namespace tf
