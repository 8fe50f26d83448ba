// The component palette: the registered pages as tabs, and the classes of the chosen page as
// buttons with their palette bitmaps. A button pressed arms its class for the next click on
// the form; a second press, or placing the component, lets it up again.
#pragma once

#include <vcl/Controls.h>

#include "DesignPackages.h"

namespace deckdesigner {

using vcl::Integer;
using vcl::TClass;
using vcl::TPoint;
using vcl::TRect;

class TPaletteBar : public vcl::TCustomControl {
 public:
  static constexpr Integer kTabHeight = 20;
  static constexpr Integer kButtonSize = 28;

  TPaletteBar(vcl::TComponent* owner, const TDesignPackages& packages);

  // Reads the palette's pages and classes again (after packages registered theirs).
  void Refresh();
  TClass GetArmedClass() const { return FArmed; }
  void Disarm();

  // Where things are drawn, in client coordinates, for tests and the window's size.
  TRect TabRect(Integer page);
  TRect ButtonRect(Integer index) const;
  Integer GetPageIndex() const { return FPage; }
  // The width that shows the buttons of the fullest page.
  Integer WidthNeeded();

 protected:
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, Integer x, Integer y) override;

 private:
  void DrawTabs();
  void DrawButton(Integer index);
  const TDesignPackages& FPackages;
  std::vector<vcl::String> FPages;
  std::vector<TClass> FClasses;  // of the page shown
  Integer FPage = 0;
  TClass FArmed = nullptr;
};

}  // namespace deckdesigner
