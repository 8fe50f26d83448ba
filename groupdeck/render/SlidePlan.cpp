#include "groupdeck/render/SlidePlan.h"

#include <vcl/Saturate.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace groupdeck {

using namespace vcl;
namespace {

struct WideRect {
  Int64 Left, Top, Right, Bottom;
};

}  // namespace

Integer ScrollSpeedInForce(Integer stored) { return stored == 0 ? 1 : stored; }

TSlidePlan PlanSlide(TGroupPosition position, Integer prev, Integer active, Integer groupHeight,
                     Integer scrollSpeed, const TRect& pageRect, const TRect& clientRect) {
  TSlidePlan plan;
  plan.Position = position;
  plan.Backward = active < prev;
  const bool horizontal = position == tgHorizontal;

  const Int64 span = prev > active ? Int64{prev} - active : Int64{active} - prev;
  Int64 shift = span * groupHeight;
  WideRect r{pageRect.Left, pageRect.Top, pageRect.Right, pageRect.Bottom};
  // The widened edge may not pass the client area's edge (a huge GroupHeight, or an old index
  // that names a group removed since): what lies beyond is not on the screen. The cut comes
  // off the headers' share, so the new page and the number of steps stay as they were.
  if (prev > active) {
    Int64& edge = horizontal ? r.Right : r.Bottom;
    const Int64 limit = std::max<Int64>(horizontal ? clientRect.Right : clientRect.Bottom, edge);
    edge += shift;
    if (shift > 0 && edge > limit) {
      shift -= edge - limit;
      edge = limit;
      plan.Clipped = true;
    }
  } else {
    Int64& edge = horizontal ? r.Left : r.Top;
    const Int64 limit = std::min<Int64>(horizontal ? clientRect.Left : clientRect.Top, edge);
    edge -= shift;
    if (shift > 0 && edge < limit) {
      shift -= limit - edge;
      edge = limit;
      plan.Clipped = true;
    }
  }

  // The capture holds only what lies in the client area: a flat control's page reaches a pixel
  // past it on the far sides, and an absurd (negative) GroupHeight makes the page larger than
  // the control, which would be allocated and stepped through on every paint. Every side is
  // cut to the client area, and the headers that change sides can be no thicker than what is
  // left of it.
  const WideRect inside{std::max<Int64>(r.Left, clientRect.Left), std::max<Int64>(r.Top, clientRect.Top),
                        std::min<Int64>(r.Right, clientRect.Right),
                        std::min<Int64>(r.Bottom, clientRect.Bottom)};
  if (inside.Left != r.Left || inside.Top != r.Top || inside.Right != r.Right || inside.Bottom != r.Bottom) {
    r = inside;
    const Int64 extent = horizontal ? r.Right - r.Left : r.Bottom - r.Top;
    shift = std::clamp<Int64>(shift, 0, std::max<Int64>(extent, 0));
    plan.Clipped = true;
  }

  // A negative GroupHeight gives headers of negative thickness; they must not add steps that
  // copy from beyond the captured picture (up to 2^31 of them).
  shift = std::max<Int64>(shift, 0);

  plan.Capture = SaturatedRect(r.Left, r.Top, r.Right, r.Bottom);
  plan.Shift = SaturateInteger(shift);
  const Int64 width = r.Right - r.Left;
  const Int64 height = r.Bottom - r.Top;
  plan.Width = SaturateInteger(width);
  plan.Height = SaturateInteger(height);
  plan.Speed = ScrollSpeedInForce(scrollSpeed);

  const Int64 extent = horizontal ? width : height;
  const Int64 bound = extent - plan.Speed - shift;
  plan.Bound = SaturateInteger(bound);
  // The stored speed is positive by its setter; a step count for anything else is meaningless.
  if (width > 0 && height > 0 && bound > 0 && plan.Speed > 0) {
    plan.StepCount = SaturateInteger((bound + plan.Speed - 1) / plan.Speed);
  }
  return plan;
}

TSlideStep SlideStepAt(const TSlidePlan& plan, Integer index) {
  const Int64 o = Int64{index} * plan.Speed;
  const Int64 s = plan.Speed;
  const TRect& r = plan.Capture;
  const Int64 bw = plan.Width;
  const Int64 bh = plan.Height;
  TSlideStep step;
  if (plan.Position == tgHorizontal) {
    step.Size = TSize{SaturateInteger(bw - o), SaturateInteger(bh)};
    if (plan.Backward) {
      step.Src = Point(0, 0);
      step.Dst = Point(SaturateInteger(r.Left + o), 0);
      step.Fill = Rect(SaturateInteger(r.Left + s), 0, SaturateInteger(r.Left + o), r.Bottom);
    } else {
      step.Src = Point(SaturateInteger(o), 0);
      step.Dst = Point(r.Left, r.Top);
      step.Fill = Rect(SaturateInteger(r.Right - o - s), 0, SaturateInteger(r.Right - o), r.Bottom);
    }
  } else {
    step.Size = TSize{SaturateInteger(bw), SaturateInteger(bh - o)};
    if (plan.Backward) {
      step.Src = Point(0, 0);
      step.Dst = Point(0, SaturateInteger(r.Top + o));
      step.Fill = Rect(0, SaturateInteger(r.Top + s), r.Right, SaturateInteger(r.Top + o));
    } else {
      step.Src = Point(0, SaturateInteger(o));
      step.Dst = Point(r.Left, r.Top);
      step.Fill = Rect(0, SaturateInteger(r.Bottom - o - s), r.Right, SaturateInteger(r.Bottom - o));
    }
  }
  return step;
}

std::vector<TSlideStep> SlideSteps(const TSlidePlan& plan) {
  std::vector<TSlideStep> steps;
  steps.reserve(static_cast<size_t>(plan.StepCount));
  for (Integer i = 0; i < plan.StepCount; ++i) steps.push_back(SlideStepAt(plan, i));
  return steps;
}

}  // namespace groupdeck
