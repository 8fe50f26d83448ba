// The `--empty` run both paint probes offer: the program prints how many shared objects its
// process maps and ends at once, so a benchmark sees what linking the toolkit alone costs.
#pragma once

#include <link.h>

#include <cstdio>
#include <cstring>

// Whether the command line asks for the empty run; when it does, the count is printed.
inline bool RanEmpty(int argc, char** argv) {
  if (argc != 2 || std::strcmp(argv[1], "--empty") != 0) return false;
  int objects = 0;
  dl_iterate_phdr([](dl_phdr_info*, size_t, void* count) { return ++*static_cast<int*>(count), 0; },
                  &objects);
  std::printf("%d\n", objects);
  return true;
}
