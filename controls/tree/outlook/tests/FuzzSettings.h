// Seed and number of inputs of the robustness tests that build their own
// inputs: fixed by default, set by ZEL_FUZZ_SEED and ZEL_FUZZ_COUNT to
// reproduce or widen a run, as the shared harness reads them.
#pragma once

#include "zel/testing/Fuzz.h"

struct FuzzSettings {
  unsigned seed;
  int iterations;

  static FuzzSettings FromEnvironment(unsigned seed, int iterations) {
    zel::testing::FuzzOptions options;
    options.seed = seed;
    options.count = static_cast<size_t>(iterations);
    options = zel::testing::FromEnvironment(options);
    return {static_cast<unsigned>(options.seed), static_cast<int>(options.count)};
  }
};
