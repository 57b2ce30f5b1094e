// Seed and number of inputs of the robustness tests: fixed by default, set
// by ZEL_FUZZ_SEED and ZEL_FUZZ_ITERATIONS to reproduce or widen a run.
#pragma once

#include <stdlib.h>

struct FuzzSettings {
  unsigned seed;
  int iterations;

  static FuzzSettings FromEnvironment(unsigned seed, int iterations) {
    FuzzSettings settings{seed, iterations};
    if (const char* text = getenv("ZEL_FUZZ_SEED"); text && *text)
      settings.seed = static_cast<unsigned>(strtoul(text, nullptr, 10));
    if (const char* text = getenv("ZEL_FUZZ_ITERATIONS"); text && *text)
      settings.iterations = atoi(text);
    return settings;
  }
};
