// The pictures of the differential test: the replay's captures and answers read back, and two
// pictures compared, everywhere or only where drawing in steps can leave something behind.
#pragma once

#include <vcl/Testing.h>

#include <string>
#include <vector>

namespace e2e {

using vcl::TPoint;
using vcl::TRect;

// A capture the replay wrote: "W H\n", then 0x00BBGGRR rows.
bool ReadCapture(const std::string& path, vcl::testing::Image& image);

// "x,y x,y ..." (the replay's headers answer).
std::vector<TPoint> ParsePoints(const std::string& text);

// A flat deck's rectangles in window coordinates (the replay's flat-decks answer).
struct FlatDeck {
  TRect window, page;
  std::vector<TRect> headers;
  // Where only drawing in steps can leave something the state does not explain: the frame's
  // three rings, and what lies outside the page and the headers. The headers' insides are
  // left out: a repaint draws the hot header's caption in the plain colour until the pointer
  // next moves, by design.
  bool Covers(vcl::Integer x, vcl::Integer y) const;
};

std::vector<FlatDeck> ParseFlatDecks(const std::string& text);

// "" when equal (where `only` says, if given), else how many pixels differ and their bounds.
std::string Difference(const vcl::testing::Image& shown, const vcl::testing::Image& expected,
                       const std::vector<FlatDeck>* only = nullptr);

// The differing pixels in red over a faded copy of the expected picture.
vcl::testing::Image DifferenceImage(const vcl::testing::Image& shown, const vcl::testing::Image& expected);

}  // namespace e2e
