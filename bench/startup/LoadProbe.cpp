// The child process of the package-loading benchmark (bench/Packages.cpp): maps the deck's
// package once, the first time in its life, either with LoadPackage (`load`) or with a bare
// dlopen of the same file (`dlopen`), and prints how long that call took in nanoseconds. A
// program of its own that links only the class library, as a design host does.
#include <dlfcn.h>
#include <vcl/Packages.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "load") != 0 && std::strcmp(argv[1], "dlopen") != 0)) {
    std::fprintf(stderr, "usage: deckloadprobe load|dlopen PACKAGE\n");
    return 2;
  }
  const bool viaLoader = std::strcmp(argv[1], "load") == 0;
  const auto start = std::chrono::steady_clock::now();
  bool mapped = false;
  if (viaLoader) {
    try {
      mapped = vcl::LoadPackage(argv[2]) != nullptr;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "deckloadprobe: %s\n", e.what());
    }
  } else {
    mapped = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL) != nullptr;
  }
  const auto took = std::chrono::steady_clock::now() - start;
  if (!mapped) return 1;
  std::printf("%lld\n",
              static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()));
  return 0;
}
