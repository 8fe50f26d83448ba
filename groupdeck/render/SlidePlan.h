// The frame arithmetic of the slide from one active group to the next: which rectangle is
// captured, and where each step copies the captured picture and which band it fills. Pure
// integer arithmetic, so the drawing code only follows it.
#pragma once

#include <vector>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

// One step: a copy from the captured bitmap to the control's canvas, then a fill with the
// control's colour. The fill is kept exactly as computed, inverted or empty ones included.
struct TSlideStep {
  vcl::TPoint Src;  // in the bitmap
  vcl::TPoint Dst;  // on the canvas
  vcl::TSize Size;
  vcl::TRect Fill;
  bool operator==(const TSlideStep&) const = default;
};

struct TSlidePlan {
  TGroupPosition Position = tgVertical;
  bool Backward = false;   // the new group lies before the old one: the picture moves down or right
  vcl::TRect Capture;      // the new page rectangle widened by Shift, cut to the client area
  vcl::Integer Shift = 0;  // the thickness of the headers that change sides
  vcl::Integer Width = 0;  // bitmap size; not positive when the headers fill the control
  vcl::Integer Height = 0;
  vcl::Integer Speed = 1;  // pixels per step, never below 1
  vcl::Integer Bound = 0;  // the loop draws the offsets 0, Speed, 2 * Speed, ... below this
  vcl::Integer StepCount = 0;
  bool Clipped = false;  // the widened rectangle did not lie inside the client area
};

// The pixels per step a stored ScrollSpeed stands for: 0, a speed never set, steps by 1.
vcl::Integer ScrollSpeedInForce(vcl::Integer stored);

// `prev` and `active` are the indexes before and after the change, `groupHeight` the header
// thickness, `scrollSpeed` the stored speed (0 stands for 1), `pageRect` the new layout's page
// rectangle and `clientRect` the control's client area.
TSlidePlan PlanSlide(TGroupPosition position, vcl::Integer prev, vcl::Integer active,
                     vcl::Integer groupHeight, vcl::Integer scrollSpeed, const vcl::TRect& pageRect,
                     const vcl::TRect& clientRect);

// Step `index` (0 <= index < plan.StepCount), drawn at offset index * plan.Speed.
TSlideStep SlideStepAt(const TSlidePlan& plan, vcl::Integer index);

std::vector<TSlideStep> SlideSteps(const TSlidePlan& plan);

}  // namespace groupdeck
