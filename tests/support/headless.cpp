// Every test program runs without a screen and without a sound device, under
// CTest or started alone; a value set outside wins.

#include <cstdlib>

namespace {

[[maybe_unused]] const bool kHeadless = [] {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

}  // namespace
