/*
 * Turns a seeded generator into input steps, and a step into the text of a failure's history and
 * the key names xdotool takes. Each step is drawn from the window's current size and header count,
 * so a seed repeats its run only while these repeat too. Adding, dropping or reordering a draw
 * changes every later step of every seed.
 */
#include "DemoSteps.h"

namespace e2e {
namespace {

// The keys of keyboard navigation and of the demo's other controls.
constexpr vcl::Word kKeys[] = {vcl::VK_TAB,  vcl::VK_TAB,  vcl::VK_LEFT, vcl::VK_RIGHT,  vcl::VK_UP,
                               vcl::VK_DOWN, vcl::VK_HOME, vcl::VK_END,  vcl::VK_RETURN, vcl::VK_SPACE};

}  // namespace

std::string DemoStep::Describe() const {
  switch (kind) {
    case kClickHeader:
      return "click header " + std::to_string(header);
    case kMoveToHeader:
      return "point at header " + std::to_string(header);
    case kMove:
      return "point at " + std::to_string(x) + "," + std::to_string(y);
    case kKey:
      return std::string("key ") + KeyName(key);
    case kLeave:
      return "pointer leaves";
    case kResize:
      return "resize to " + std::to_string(x) + " x " + std::to_string(y);
  }
  return "?";
}

// Width and height must be above zero, as Below divides by them.
DemoStep DemoSteps::Next(int width, int height, int headers) {
  DemoStep s;
  const int roll = Below(100);
  // Without headers, rolls under 45 fall through to a plain move, which then takes 65 of 100
  // instead of 20.
  if (roll < 30 && headers > 0) {
    s.kind = DemoStep::kClickHeader;
    s.header = Below(headers);
  } else if (roll < 45 && headers > 0) {
    s.kind = DemoStep::kMoveToHeader;
    s.header = Below(headers);
  } else if (roll < 65) {
    s.kind = DemoStep::kMove;
    s.x = Below(width);
    s.y = Below(height);
  } else if (roll < 90) {
    s.kind = DemoStep::kKey;
    // Tab stands twice in the table, so it comes up for 2 draws in 10.
    s.key = kKeys[Below(static_cast<int>(std::size(kKeys)))];
  } else if (roll < 95) {
    s.kind = DemoStep::kLeave;
  } else {
    s.kind = DemoStep::kResize;
    // Gives 700 to 940 by 420 to 540.
    s.x = 700 + Below(241);
    s.y = 420 + Below(121);
  }
  return s;
}

// Every key in kKeys needs a case here, or Send hands xdotool an empty name.
const char* KeyName(vcl::Word key) {
  switch (key) {
    case vcl::VK_TAB:
      return "Tab";
    case vcl::VK_LEFT:
      return "Left";
    case vcl::VK_RIGHT:
      return "Right";
    case vcl::VK_UP:
      return "Up";
    case vcl::VK_DOWN:
      return "Down";
    case vcl::VK_HOME:
      return "Home";
    case vcl::VK_END:
      return "End";
    case vcl::VK_RETURN:
      return "Return";
    case vcl::VK_SPACE:
      return "space";
    default:
      return "";
  }
}

}  // namespace e2e
