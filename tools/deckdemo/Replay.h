// The demo driven from standard input instead of a display: the same form, headless, given
// the input a real window would get, and captured on request. A test compares these
// pictures with what a real window of the demo shows after the same input.
#pragma once

#include <vcl/Forms.h>

#include <cstdio>

// Reads commands, one per line, until the input ends, and answers each with one line:
//   move X Y | leave                the pointer, in window coordinates (frame included)
//   click X Y                       the left button pressed and released there (no move)
//   key VK                          a press and release, typing a space for VK_SPACE
//   size W H                        the window resized, as a window system resizes it
//   place X Y                       the window moved on the screen, as a window system moves it
//   headers                         "x,y ..." : the centre of every deck header, in window
//                                   coordinates, in the order of the form's components
//   repaint                         every window invalidated, frames included, and painted now
//   flat-decks                      "window page header ...;..." : each shown flat deck's
//                                   rectangles, four numbers each, in window coordinates
//   capture PATH                    the window's pixels to PATH: "W H" then 0x00BBGGRR rows
// Input is delivered and painted before the answer ("ok", or "error: ...").
int RunReplay(vcl::TForm* form, std::FILE* in, std::FILE* out);
