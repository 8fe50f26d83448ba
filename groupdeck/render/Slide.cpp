// The slide from the old active group to the new one: the old picture is captured once and
// moved step by step on the control's canvas, without asking any page to paint.
#include <vcl/Forms.h>

#include <memory>

#include "groupdeck/deck/GroupDeck.h"
#include "groupdeck/layout/DeckLayout.h"
#include "groupdeck/render/SlidePlan.h"

namespace groupdeck {

using namespace vcl;
namespace {

// A flat deck's page is inset by a pixel, so the slide's steps never reach the pixels between
// it and the headers or the client's edge: they would keep the old picture. They get the
// background a paint gives them, with the brush the steps fill with.
void FillAroundPage(TCanvas* canvas, const TDeckLayout& layout, const TRect& client) {
  HDC dc = canvas->GetHandle();
  const TRect page = layout.PageRect();
  ExcludeClipRect(dc, page.Left, page.Top, page.Right, page.Bottom);
  for (Integer i = 0; i < layout.GroupCount; ++i) {
    const TRect g = layout.GroupRect(i);
    ExcludeClipRect(dc, g.Left, g.Top, g.Right, g.Bottom);
  }
  canvas->FillRect(client);
  SelectClipRgn(dc, nullptr);
}

}  // namespace

void TCustomGroupDeck::ScrollGroup() {
  const TAliveCheck alive(this);  // the horizontal slide processes messages
  if (FGroupPosition == tgHorizontal) {
    ScrollHorizontal();
  } else if (FGroupPosition == tgVertical) {
    ScrollVertical();
  }
  if (alive.Alive()) RebuildGroups();
}

void TCustomGroupDeck::ScrollHorizontal() { Slide(tgHorizontal); }

void TCustomGroupDeck::ScrollVertical() { Slide(tgVertical); }

// The speed in force goes back into the stored ScrollSpeed, which is what reading the property
// shows: a deck whose speed was never set reads 1 from its first slide on.
void TCustomGroupDeck::StoreScrollSpeedInForce() { FScrollSpeed = ScrollSpeedInForce(FScrollSpeed); }

void TCustomGroupDeck::Slide(TGroupPosition position) {
  const Integer prev = FPrevGroupIndex;
  const Integer active = FActiveGroupIndex;
  const TDeckLayout layout = LiveLayout();
  const TSlidePlan plan =
      PlanSlide(position, prev, active, layout.GroupHeight, FScrollSpeed, layout.PageRect(), GetClientRect());
  StoreScrollSpeedInForce();

  // Under reduced motion the new page shows at once: no picture is taken and no step runs.
  const bool animate = Application == nullptr || !Application->GetReducedMotion();

  TCanvas* canvas = GetCanvas();
  auto bitmap = std::make_unique<TBitmap>();
  try {
    bitmap->SetWidth(plan.Width);
    bitmap->SetHeight(plan.Height);
  } catch (const EOutOfResources&) {
    // Larger than any bitmap the platform makes: the new page shows at once, without steps,
    // rather than every paint failing on the same slide again.
    FPrevGroupIndex = -1;
    return;
  }
  if (animate && plan.Width > 0 && plan.Height > 0) {
    BitBlt(bitmap->GetCanvas()->GetHandle(), 0, 0, plan.Width, plan.Height, canvas->GetHandle(),
           plan.Capture.Left, plan.Capture.Top, SRCCOPY);
  }
  canvas->GetBrush()->SetColor(GetColor());
  canvas->SetFont(FGroupFont);
  // The old page goes before the first step so the copies show where it was. The index may
  // name no group any more if groups went away since the activation; then nothing is hidden.
  if (TDeckPage* old = GetGroup(prev)) old->SetVisible(false);

  if (animate && plan.StepCount > 0) {
    HDC source = bitmap->GetCanvas()->GetHandle();
    for (Integer i = 0; i < plan.StepCount; ++i) {
      const TSlideStep step = SlideStepAt(plan, i);
      BitBlt(canvas->GetHandle(), step.Dst.X, step.Dst.Y, step.Size.cx, step.Size.cy, source, step.Src.X,
             step.Src.Y, SRCCOPY);
      canvas->FillRect(step.Fill);
    }
  }

  if (FFlat) FillAroundPage(canvas, layout, GetClientRect());

  FPrevGroupIndex = -1;
  const TAliveCheck alive(this);
  if (active < prev) {
    DrawBottomGroups();
  } else {
    DrawTopGroups();
  }
  if (!alive.Alive()) return;
  FPrevGroupIndex = -1;
}

}  // namespace groupdeck
