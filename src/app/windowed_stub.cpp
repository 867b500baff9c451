#include <cstdio>

#include "app/windowed.hpp"

namespace cj {

// Stands in until the SDL platform is built.
int RunWindowed(Runtime&, const AppOptions&) {
  std::fprintf(stderr, "cuckoo-junction: no window support in this build; run with --headless\n");
  return 1;
}

}  // namespace cj
