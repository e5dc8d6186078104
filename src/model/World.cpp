#include "model/World.h"

#include <mutex>
#include <new>

#include <sanitizer/asan_interface.h>

#include "support/Paths.h"

namespace tf {

namespace {

// The block of the last world dropped, while no world uses it. While kept it is poisoned for
// the address sanitizer, so a use of a dropped world is still caught.
std::mutex keptMutex;
void* keptBlock = nullptr;
std::size_t keptSize = 0;

}  // namespace

void* World::operator new(std::size_t size) {
  {
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (keptBlock != nullptr && keptSize == size) {
      void* block = keptBlock;
      keptBlock = nullptr;
      ASAN_UNPOISON_MEMORY_REGION(block, size);
      return block;
    }
  }
  return ::operator new(size);
}

void World::operator delete(void* block, std::size_t size) noexcept {
  {
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (keptBlock == nullptr) {
      ASAN_POISON_MEMORY_REGION(block, size);
      keptBlock = block;
      keptSize = size;
      return;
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
