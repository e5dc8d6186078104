#include "model/World.h"

#include "support/Paths.h"

namespace tf {

std::unique_ptr<World> MakeWorld() {
  auto w = std::make_unique<World>();
  w->program.DefaultDrive = HomeFolder();
  return w;
}

}  // namespace tf
