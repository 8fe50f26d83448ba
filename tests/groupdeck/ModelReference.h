// A reference model of one deck: the group list, activation, enabling, the pending slide, the
// stored header thickness and paint cache, page visibility, hot tracking and the geometry. It is
// written from the documented rules, not from the deck's code. The platform decides only
// whether a paint ran; the harness tells the model so, and the model applies what a paint does.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck::model {

struct Rect64 {
  Int64 Left = 0, Top = 0, Right = 0, Bottom = 0;
  TRect Saturated() const {
    return Rect(SaturateInteger(Left), SaturateInteger(Top), SaturateInteger(Right), SaturateInteger(Bottom));
  }
};

// The extent a control keeps for an origin: never negative, and origin + extent fits 32 bits.
inline Integer StoredExtent(Integer origin, Integer extent) {
  if (extent < 0) return 0;
  return static_cast<Integer>(std::min<Int64>(extent, std::max<Int64>(Int64{INT32_MAX} - origin, 0)));
}

struct ModelPage {
  int id;  // which real page this is, for the harness
  std::string caption;
  bool enabled = true;
  bool visible = false;
};

class DeckModel {
 public:
  explicit DeckModel(Integer fontHeight) : FFontHeight(fontHeight) {}

  // ---- state -------------------------------------------------------------------------------
  std::vector<ModelPage> pages;
  Integer active = -1;
  Integer prev = -1;
  Integer groupHeight = 0;  // FGroupHeight: the property, and what a paint stores
  TRect paintCache{};       // FPaintRect as the last paint left it
  TGroupPosition position = tgVertical;
  TGroupJustification justification = tjLeftText;
  bool flat = false;
  bool singleBorder = false;  // BorderStyle bsSingle
  Integer scrollSpeed = 0;
  Integer left = 0, top = 0, width = 150, height = 300;
  Integer hot = -1;
  bool mouseInside = false;
  Integer changes = 0;  // OnChangeActiveGroup calls
  int nextId = 0;

  Integer Count() const { return static_cast<Integer>(pages.size()); }
  bool Valid(Integer i) const { return i >= 0 && i < Count(); }

  // ---- geometry ----------------------------------------------------------------------------
  Integer EffectiveHeight() const {
    return groupHeight != 0 ? groupHeight : SaturateInteger(Int64{FFontHeight} + 4);
  }
  TRect PaintRect() const {
    Rect64 r{left, top, Int64{left} + width, Int64{top} + height};
    if (singleBorder) r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    return r.Saturated();
  }
  TRect PageRect() const {
    const TRect p = PaintRect();
    const Int64 w = Int64{p.Right} - p.Left, h = Int64{p.Bottom} - p.Top;
    const Int64 gh = EffectiveHeight(), n = Count(), a = active;
    Rect64 r{0, 0, w, h};
    if (position == tgVertical) {
      r.Top = gh * (a + 1);
      r.Bottom = h - gh * (n - a - 1);
    } else {
      r.Left = gh * (a + 1);
      r.Right = w - gh * (n - a - 1);
    }
    if (flat) r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    return r.Saturated();
  }
  TRect GroupRect(Integer index) const {
    if (!Valid(index)) return TRect{};
    const Int64 gh = groupHeight, n = Count(), i = index;
    const bool leading = index <= active;
    if (position == tgVertical) {
      const Int64 t = leading ? i * gh : (Int64{paintCache.Bottom} - paintCache.Top) - (n - i) * gh;
      return Rect64{0, t, width, t + gh}.Saturated();
    }
    const Int64 l = leading ? i * gh : (Int64{paintCache.Right} - paintCache.Left) - (n - i) * gh;
    return Rect64{l, 0, l + gh, height}.Saturated();
  }
  // A point hits a header where that header is drawn; the later header wins where they overlap.
  Integer GroupAtPos(TPoint p) const {
    if (groupHeight <= 0) return -1;
    const TRect control = Rect(0, 0, width, height);
    if (!PtInRect(&control, p)) return -1;
    for (Integer i = Count() - 1; i >= 0; --i) {
      const TRect r = GroupRect(i);
      if (PtInRect(&r, p)) return i;
    }
    return -1;
  }

  // ---- operations, as the documented rules give them --------------------------------------
  void Rebuild() {
    if (pages.empty()) return;
    for (Integer i = 0; i < Count(); ++i) pages[static_cast<size_t>(i)].visible = i == active;
  }
  // What one paint does to the state (the harness calls it when the deck painted).
  void Painted() {
    if (pages.empty()) return;
    groupHeight = EffectiveHeight();
    paintCache = PaintRect();
    if (active != prev && prev != -1 && active != -1) {
      if (scrollSpeed == 0) scrollSpeed = 1;  // an unset speed becomes one pixel per step
      prev = -1;
      Rebuild();
    }
  }
  void SetActive(Integer value) {
    if (value == active) return;
    const bool valid = Valid(value);
    if (valid && !pages[static_cast<size_t>(value)].enabled) return;
    prev = active;
    active = valid ? value : 0;
    ++changes;
  }
  Integer Add() {
    pages.push_back(ModelPage{nextId++, "Group" + std::to_string(pages.size() + 1)});
    if (active == -1) active = 0;
    Rebuild();
    return Count() - 1;
  }
  // DeleteGroup of the page at `index`, and a page freed directly: the same effect.
  void Remove(Integer index) {
    pages.erase(pages.begin() + index);
    active = -1;
    if (index < Count()) {
      SetActive(index);
    } else if (index > 0 && index - 1 < Count()) {
      SetActive(index - 1);
    }
    Rebuild();
  }
  // Returns false when the exchange fails; the activation is then as it was.
  bool Move(Integer a, Integer b) {
    if (!Valid(a) || !Valid(b)) return false;
    const Integer saved = active;
    std::swap(pages[static_cast<size_t>(a)], pages[static_cast<size_t>(b)]);
    active = -1;
    SetActive(saved);
    Rebuild();
    return true;
  }
  void SetEnabled(Integer index, bool value) {
    pages[static_cast<size_t>(index)].enabled = value;
    if (!Valid(active) || active != index) return;
    for (Integer i = active; i < Count(); ++i) {
      if (pages[static_cast<size_t>(i)].enabled) return SetActive(i);
    }
    for (Integer i = active - 1; i >= 0; --i) {
      if (pages[static_cast<size_t>(i)].enabled) return SetActive(i);
    }
  }
  void SetGroupHeight(Integer value) {
    if (value == groupHeight) return;
    groupHeight = value;
    Rebuild();
  }
  void SetPosition(TGroupPosition value) {
    if (value == position) return;
    position = value;
    Rebuild();
  }
  void SetScrollSpeed(Integer value) {
    if (value > 0) scrollSpeed = value;
  }
  // The deck rebuilds when the window's client size changes (WM_SIZE); the harness tells.
  void SetBounds(Integer l, Integer t, Integer w, Integer h) {
    width = StoredExtent(l, w);
    height = StoredExtent(t, h);
    left = l;
    top = t;
  }
  void MouseMove(Integer x, Integer y) {  // x, y: the unsigned halves of the message
    const Integer hit = GroupAtPos(Point(x, y));
    hot = Valid(hit) ? hit : -1;
  }
  void MouseLeave() {
    if (Valid(hot)) hot = -1;
    if (flat) mouseInside = false;
  }
  void MouseEnter() {
    if (flat) mouseInside = true;
  }
  void MouseDown(Integer x, Integer y) {  // x, y: the signed halves
    const Integer hit = GroupAtPos(Point(x, y));
    if (hit != active && hit != -1) SetActive(hit);
  }

 private:
  Integer FFontHeight;
};

}  // namespace groupdeck::model
