// What a fuzzer answers before it starts: libFuzzer reads the options of one
// dash (-max_total_time=60, -help=1) and passes over those of two, so "--help"
// gives the fuzzer's usage and any other option of two dashes the usage and a
// refusal; either way nothing is fuzzed.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

inline void answer_options(int argc, char** argv, const char* usage) {
  for (int k = 1; k < argc; ++k) {
    const std::string_view option = argv[k];
    if (option == "--help") {
      std::fputs(usage, stdout);
      std::exit(0);
    }
    if (option.starts_with("--")) {
      std::fprintf(stderr, "unknown option %s\n%s", argv[k], usage);
      std::exit(2);
    }
  }
}

}  // namespace fuzz
