// Keeps docs/guide.md true: every code block in it is either a file of the repo, copied in
// verbatim, lines that stand as they are in a script that runs them, or the output of running
// one of the guide's samples, and every sample is both shown and run.
//
//   guide_check GUIDE ROOT WORKDIR TOOLDIR NAME=EXE...
//
// A block follows a marker line: "<!-- include: PATH -->" (PATH from ROOT), "<!-- excerpt:
// PATH -->" (the block's lines stand one after another in PATH, a script that runs them where
// the suite cannot, such as the package check) or "<!-- output: NAME -->" (NAME a sample given
// as NAME=EXE, or a shell script in docs/guide/samples/ run with TOOLDIR first on PATH). Each sample runs in a fresh folder under
// WORKDIR holding copies of the samples' form files.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int failures = 0;

void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  ++failures;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text after `prefix` and before " -->" when `line` is such a marker, else "".
std::string MarkerValue(const std::string& line, const std::string& prefix) {
  const std::string end = " -->";
  if (line.rfind(prefix, 0) != 0 || line.size() < prefix.size() + end.size()) return "";
  if (line.compare(line.size() - end.size(), end.size(), end) != 0) return "";
  return line.substr(prefix.size(), line.size() - prefix.size() - end.size());
}

struct Block {
  std::size_t line;  // of the marker, 1-based
  std::string kind;  // "include", "excerpt" or "output"
  std::string value;
  std::string text;  // the lines between the fences, each ending in '\n'
};

std::vector<Block> ReadBlocks(const std::string& guidePath) {
  std::vector<Block> blocks;
  std::ifstream in(guidePath);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string where = guidePath + ":" + std::to_string(i + 1);
    if (lines[i].rfind("```", 0) == 0) {
      Fail(where, "a code block without a marker line (<!-- include: PATH -->, <!-- excerpt: PATH --> or "
                  "<!-- output: NAME -->)");
      while (++i < lines.size() && lines[i] != "```") {
      }
      continue;
    }
    Block block{i + 1, "", "", ""};
    if (std::string v = MarkerValue(lines[i], "<!-- include: "); !v.empty()) {
      block.kind = "include";
      block.value = v;
    } else if (std::string v = MarkerValue(lines[i], "<!-- excerpt: "); !v.empty()) {
      block.kind = "excerpt";
      block.value = v;
    } else if (std::string v = MarkerValue(lines[i], "<!-- output: "); !v.empty()) {
      block.kind = "output";
      block.value = v;
    } else {
      continue;
    }
    if (i + 1 >= lines.size() || lines[i + 1].rfind("```", 0) != 0) {
      Fail(where, "the marker is not followed by a code block");
      continue;
    }
    std::size_t j = i + 2;
    for (; j < lines.size() && lines[j] != "```"; ++j) block.text += lines[j] + "\n";
    if (j >= lines.size()) Fail(where, "the code block is not closed");
    blocks.push_back(block);
    i = j;
  }
  return blocks;
}

// Runs `command` in `dir`; returns its exit status, with its output in `out` and `err`.
int Run(const std::string& command, const fs::path& dir, std::string& out, std::string& err) {
  const std::string full = "cd '" + dir.string() + "' && " + command + " >stdout.txt 2>stderr.txt";
  const int status = std::system(full.c_str());
  out = ReadFile(dir / "stdout.txt");
  err = ReadFile(dir / "stderr.txt");
  return status;
}

fs::path FreshFolder(const fs::path& work, const std::string& name, const fs::path& samples) {
  const fs::path dir = work / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(samples))
    if (entry.path().extension() == ".dfm") fs::copy_file(entry.path(), dir / entry.path().filename());
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: guide_check GUIDE ROOT WORKDIR TOOLDIR NAME=EXE...\n");
    return 2;
  }
  const std::string guide = argv[1];
  const fs::path root = argv[2];
  const fs::path work = argv[3];
  const std::string toolDir = argv[4];
  const fs::path samples = root / "docs/guide/samples";
  std::map<std::string, std::string> programs;
  for (int i = 5; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "guide_check: not NAME=EXE: '%s'\n", arg.c_str());
      return 2;
    }
    programs[arg.substr(0, eq)] = arg.substr(eq + 1);
  }

  std::set<std::string> included, run;
  for (const Block& block : ReadBlocks(guide)) {
    const std::string where = guide + ":" + std::to_string(block.line);
    if (block.kind == "include") {
      const fs::path file = root / block.value;
      if (!fs::exists(file)) {
        Fail(where, "no such file: " + block.value);
      } else if (ReadFile(file) != block.text) {
        Fail(where, "the block differs from " + block.value + " (copy the file into the guide again)");
      }
      included.insert(fs::path(block.value).lexically_normal().string());
      continue;
    }
    if (block.kind == "excerpt") {
      const fs::path file = root / block.value;
      if (!fs::exists(file)) {
        Fail(where, "no such file: " + block.value);
      } else if (block.text.empty() || ("\n" + ReadFile(file)).find("\n" + block.text) == std::string::npos) {
        Fail(where, "these lines do not stand, one after another, in " + block.value);
      }
      continue;
    }
    std::string command;
    if (block.value.ends_with(".sh")) {
      command = "PATH='" + toolDir + "':\"$PATH\" sh '" + (samples / block.value).string() + "'";
    } else if (auto it = programs.find(block.value); it != programs.end()) {
      command = "'" + it->second + "'";
    } else {
      Fail(where, "no sample named " + block.value);
      continue;
    }
    run.insert(block.value);
    std::string out, err;
    const int status = Run(command, FreshFolder(work, block.value, samples), out, err);
    if (status != 0) Fail(where, block.value + " failed (status " + std::to_string(status) + "): " + err);
    if (out != block.text)
      Fail(where, block.value + " printed:\n" + out + "but the guide shows:\n" + block.text);
  }

  for (const auto& entry : fs::directory_iterator(samples)) {
    const std::string relative = fs::relative(entry.path(), root).lexically_normal().string();
    if (!included.contains(relative)) Fail(relative, "a sample the guide does not show");
    if (entry.path().extension() == ".sh" && !run.contains(entry.path().filename().string()))
      Fail(relative, "a script the guide does not run");
  }
  for (const auto& [name, exe] : programs)
    if (!run.contains(name)) Fail(name, "a sample the guide does not run (<!-- output: " + name + " -->)");

  if (failures == 0) std::printf("guide_check: every block of %s holds\n", guide.c_str());
  return failures == 0 ? 0 : 1;
}
