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
  vcl::Int64 Left = 0, Top = 0, Right = 0, Bottom = 0;
  vcl::TRect Saturated() const {
    return vcl::Rect(vcl::SaturateInteger(Left), vcl::SaturateInteger(Top), vcl::SaturateInteger(Right),
                     vcl::SaturateInteger(Bottom));
  }
};

// The extent a control keeps for an origin: never negative, and origin + extent fits 32 bits.
inline vcl::Integer StoredExtent(vcl::Integer origin, vcl::Integer extent) {
  if (extent < 0) return 0;
  return static_cast<vcl::Integer>(
      std::min<vcl::Int64>(extent, std::max<vcl::Int64>(vcl::Int64{INT32_MAX} - origin, 0)));
}

struct ModelPage {
  int id;  // which real page this is, for the harness
  std::string caption;
  bool enabled = true;
  bool visible = false;
};

class DeckModel {
 public:
  explicit DeckModel(vcl::Integer fontHeight) : FFontHeight(fontHeight) {}

  // ---- state -------------------------------------------------------------------------------
  std::vector<ModelPage> pages;
  vcl::Integer active = -1;
  vcl::Integer prev = -1;
  vcl::Integer groupHeight = 0;  // FGroupHeight: the property, and what a paint stores
  vcl::TRect paintCache{};       // FPaintRect as the last paint left it
  TGroupPosition position = tgVertical;
  TGroupJustification justification = tjLeftText;
  bool flat = false;
  bool singleBorder = false;  // BorderStyle bsSingle
  vcl::Integer scrollSpeed = 0;
  vcl::Integer left = 0, top = 0, width = 150, height = 300;
  vcl::Integer hot = -1;
  bool mouseInside = false;
  vcl::Integer changes = 0;  // OnChangeActiveGroup calls
  int nextId = 0;

  vcl::Integer Count() const { return static_cast<vcl::Integer>(pages.size()); }
  bool Valid(vcl::Integer i) const { return i >= 0 && i < Count(); }

  // ---- geometry ----------------------------------------------------------------------------
  vcl::Integer EffectiveHeight() const {
    return groupHeight != 0 ? groupHeight : vcl::SaturateInteger(vcl::Int64{FFontHeight} + 4);
  }
  vcl::TRect PaintRect() const {
    Rect64 r{left, top, vcl::Int64{left} + width, vcl::Int64{top} + height};
    if (singleBorder) r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    return r.Saturated();
  }
  vcl::TRect PageRect() const {
    const vcl::TRect p = PaintRect();
    const vcl::Int64 w = vcl::Int64{p.Right} - p.Left, h = vcl::Int64{p.Bottom} - p.Top;
    const vcl::Int64 gh = EffectiveHeight(), n = Count(), a = active;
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
  vcl::TRect GroupRect(vcl::Integer index) const {
    if (!Valid(index)) return vcl::TRect{};
    const vcl::Int64 gh = groupHeight, n = Count(), i = index;
    const bool leading = index <= active;
    if (position == tgVertical) {
      const vcl::Int64 t = leading ? i * gh : (vcl::Int64{paintCache.Bottom} - paintCache.Top) - (n - i) * gh;
      return Rect64{0, t, width, t + gh}.Saturated();
    }
    const vcl::Int64 l = leading ? i * gh : (vcl::Int64{paintCache.Right} - paintCache.Left) - (n - i) * gh;
    return Rect64{l, 0, l + gh, height}.Saturated();
  }
  // A point hits a header where that header is drawn; the later header wins where they overlap.
  vcl::Integer GroupAtPos(vcl::TPoint p) const {
    if (groupHeight <= 0) return -1;
    const vcl::TRect control = vcl::Rect(0, 0, width, height);
    if (!vcl::PtInRect(&control, p)) return -1;
    for (vcl::Integer i = Count() - 1; i >= 0; --i) {
      const vcl::TRect r = GroupRect(i);
      if (vcl::PtInRect(&r, p)) return i;
    }
    return -1;
  }

  // ---- operations, as the documented rules give them --------------------------------------
  void Rebuild() {
    if (pages.empty()) return;
    for (vcl::Integer i = 0; i < Count(); ++i) pages[static_cast<size_t>(i)].visible = i == active;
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
  void SetActive(vcl::Integer value) {
    if (value == active) return;
    const bool valid = Valid(value);
    if (valid && !pages[static_cast<size_t>(value)].enabled) return;
    prev = active;
    active = valid ? value : 0;
    ++changes;
  }
  vcl::Integer Add() {
    pages.push_back(ModelPage{nextId++, "Group" + std::to_string(pages.size() + 1)});
    if (active == -1) active = 0;
    Rebuild();
    return Count() - 1;
  }
  // DeleteGroup of the page at `index`, and a page freed directly: the same effect.
  void Remove(vcl::Integer index) {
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
  bool Move(vcl::Integer a, vcl::Integer b) {
    if (!Valid(a) || !Valid(b)) return false;
    const vcl::Integer saved = active;
    std::swap(pages[static_cast<size_t>(a)], pages[static_cast<size_t>(b)]);
    active = -1;
    SetActive(saved);
    Rebuild();
    return true;
  }
  void SetEnabled(vcl::Integer index, bool value) {
    pages[static_cast<size_t>(index)].enabled = value;
    if (!Valid(active) || active != index) return;
    for (vcl::Integer i = active; i < Count(); ++i) {
      if (pages[static_cast<size_t>(i)].enabled) return SetActive(i);
    }
    for (vcl::Integer i = active - 1; i >= 0; --i) {
      if (pages[static_cast<size_t>(i)].enabled) return SetActive(i);
    }
  }
  void SetGroupHeight(vcl::Integer value) {
    if (value == groupHeight) return;
    groupHeight = value;
    Rebuild();
  }
  void SetPosition(TGroupPosition value) {
    if (value == position) return;
    position = value;
    Rebuild();
  }
  void SetScrollSpeed(vcl::Integer value) {
    if (value > 0) scrollSpeed = value;
  }
  // The deck rebuilds when the window's client size changes (WM_SIZE); the harness tells.
  void SetBounds(vcl::Integer l, vcl::Integer t, vcl::Integer w, vcl::Integer h) {
    width = StoredExtent(l, w);
    height = StoredExtent(t, h);
    left = l;
    top = t;
  }
  void MouseMove(vcl::Integer x, vcl::Integer y) {  // x, y: the unsigned halves of the message
    const vcl::Integer hit = GroupAtPos(vcl::Point(x, y));
    hot = Valid(hit) ? hit : -1;
  }
  void MouseLeave() {
    if (Valid(hot)) hot = -1;
    if (flat) mouseInside = false;
  }
  void MouseEnter() {
    if (flat) mouseInside = true;
  }
  void MouseDown(vcl::Integer x, vcl::Integer y) {  // x, y: the signed halves
    const vcl::Integer hit = GroupAtPos(vcl::Point(x, y));
    if (hit != active && hit != -1) SetActive(hit);
  }

 private:
  vcl::Integer FFontHeight;
};

}  // namespace groupdeck::model
