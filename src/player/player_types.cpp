/*
 * Names a play state by indexing kNames with the enum's ordinal.
 */
#include "player/player_types.h"

namespace orbanu {

const char* PlayStateName(TPlayState state) {
  static const char* const kNames[] = {"Play", "Pause", "Resume", "Step", "Stop", "End"};
  return kNames[static_cast<int>(state)];
}

}  // namespace orbanu
