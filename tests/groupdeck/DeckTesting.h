// Test-only access to the deck's inner state: the two values a paint caches, the pending slide,
// and the flags the drawing keeps. The deck names this struct as a friend; only tests include
// this header.
#pragma once

#include "groupdeck/deck/GroupDeck.h"

namespace groupdeck {

struct TGroupDeckTesting {
  // Stores what a paint caches (header thickness and paint rectangle), so drawing and hit
  // tests can be driven without painting.
  static void SetPaintCache(TCustomGroupDeck* deck, vcl::Integer groupHeight, const vcl::TRect& paintRect) {
    deck->FGroupHeight = groupHeight;
    deck->FPaintRect = paintRect;
  }
  // Leaves a slide from `prev` pending, as an activation does until the next paint (also an
  // index that names no group, as after groups went away in between).
  static void SetPendingSlide(TCustomGroupDeck* deck, vcl::Integer prev) { deck->FPrevGroupIndex = prev; }

  static vcl::Integer PrevGroupIndex(const TCustomGroupDeck* deck) { return deck->FPrevGroupIndex; }
  static bool MouseInside(const TCustomGroupDeck* deck) { return deck->FMouseInside; }
  static vcl::TRect CachedPaintRect(const TCustomGroupDeck* deck) { return deck->FPaintRect; }
  static vcl::Integer StoredGroupHeight(const TCustomGroupDeck* deck) { return deck->FGroupHeight; }
};

}  // namespace groupdeck
