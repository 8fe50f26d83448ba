// The chart of docs/PERFORMANCE.md: the cost of the deck's work against the group count.
#pragma once

#include <map>
#include <string>

namespace deckbench {

// `times`: ns per iteration by benchmark name ("RepaintAll/512", ...). Draws what is there on
// the class library's own canvas and writes a PNG to `path`.
void DrawChart(const std::map<std::string, double>& times, const std::string& path);

}  // namespace deckbench
