// The common controls: the page control with its tab sheets, and the status bar.
#pragma once

#include <vector>

#include "vcl/Collection.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/ImgList.h"

namespace vcl {

class TPageControl;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
using TTabChangingEvent = TClosure<TObject*, bool&>;

// One page of a page control: the page control places it, shows it while it is the active page,
// and draws its tab; a file therefore stores neither its bounds nor its visibility.
class TTabSheet : public TCustomControl {
  VCL_DECLARE_CLASS(TTabSheet, TCustomControl)
 public:
  explicit TTabSheet(TComponent* owner);
  ~TTabSheet() override;
  TPageControl* GetPageControl() const { return FPageControl; }
  void SetPageControl(TPageControl* value);
  Integer GetPageIndex() const;  // -1 outside a page control
  void SetPageIndex(Integer value);
  Integer GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer value) { FImageIndex = value; }
  bool GetTabVisible() const { return FTabVisible; }
  void SetTabVisible(bool value);
  bool GetHighlighted() const { return FHighlighted; }
  void SetHighlighted(bool value);
  void SetParent(TWinControl* parent) override;
  const TNotifyEvent& GetOnShow() const { return FOnShow; }
  void SetOnShow(const TNotifyEvent& e) { FOnShow = e; }
  const TNotifyEvent& GetOnHide() const { return FOnHide; }
  void SetOnHide(const TNotifyEvent& e) { FOnHide = e; }

 protected:
  void Paint() override;
  void Dispatch(TMessage& message) override;

 private:
  friend class TPageControl;
  void CMTextChanged(TMessage& message);  // the tab shows the caption: laid out again
  TPageControl* FPageControl = nullptr;
  Integer FImageIndex = 0;
  bool FTabVisible = true;
  bool FHighlighted = false;
  TNotifyEvent FOnShow, FOnHide;
};

// Pages behind a row of tabs. A click on a tab, Ctrl+Tab and Ctrl+Shift+Tab (from anywhere inside
// it) and, while it has the focus, the arrow keys change the active page: OnChanging may refuse,
// OnChange follows. MultiLine wraps the tabs into rows, the active tab's row next to the page.
// TabPosition puts the tabs on any side (left and right ones in rows, their captions turned);
// Style draws them as buttons over no frame; HotTrack marks the tab under the mouse. In the
// designer a click on a tab other than the active one switches pages (CM_DESIGNHITTEST).
class TPageControl : public TCustomControl {
  VCL_DECLARE_CLASS(TPageControl, TCustomControl)
 public:
  explicit TPageControl(TComponent* owner);
  ~TPageControl() override;
  Integer GetPageCount() const { return static_cast<Integer>(FPages.size()); }
  TTabSheet* GetPage(Integer index) const;
  TTabSheet* GetActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* page);  // no events: the program's choice
  Integer GetActivePageIndex() const;
  void SetActivePageIndex(Integer index);
  // The next (or previous) page whose tab shows, wrapping round; asks OnChanging, fires OnChange.
  void SelectNextPage(bool forward);
  // The tab under a point of the client area; -1 on none.
  Integer IndexOfTabAt(Integer x, Integer y);
  TRect TabRect(Integer index);  // empty for a page whose tab does not show
  TRect GetDisplayRect();        // where the pages go
  void GetChildren(TGetChildProc proc, TComponent* root) override;  // the pages in page order first
  // One row of tabs wider than the control scrolls: the arrows at its right end show the tabs
  // before or after, and the active tab is kept in view.
  bool IsScrollingTabs();
  Integer GetFirstVisibleTab() const { return FFirstTab; }  // among the tabs that show
  TRect ScrollButtonRect(bool forward);                     // empty while not scrolling
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value);
  // The images a tab shows before its caption, by its page's ImageIndex.
  TImageList* GetImages() const { return FImages; }
  void SetImages(TImageList* value);
  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  Integer GetHotTab() const { return FHotTab; }  // the page index under the mouse, -1 for none
  TTabPosition GetTabPosition() const { return FTabPosition; }
  void SetTabPosition(TTabPosition value);
  TTabStyle GetStyle() const { return FStyle; }
  void SetStyle(TTabStyle value);
  Integer GetTabHeight() const { return FTabHeight; }
  void SetTabHeight(Integer value);
  Integer GetTabWidth() const { return FTabWidth; }
  void SetTabWidth(Integer value);
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }
  const TTabChangingEvent& GetOnChanging() const { return FOnChanging; }
  void SetOnChanging(const TTabChangingEvent& e) { FOnChanging = e; }

 protected:
  void Paint() override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;

 private:
  friend class TTabSheet;
  bool IsVertical() const { return FTabPosition == tpLeft || FTabPosition == tpRight; }
  // A rectangle laid out as if the tabs were on top (x along the strip, y from the control's
  // edge inwards) where it is for the TabPosition.
  TRect FromStrip(const TRect& r);
  TRect StripSide(Integer thickness);  // the strip's part of the client area
  void PaintTabEdges(HDC dc, const TRect& r, bool active);
  void PaintTurnedCaption(HDC dc, const TRect& r, const String& caption, bool enabled, TColor color);
  void SetHotTab(Integer index);
  void CMMouseLeave(TMessage& message);
  void CMDesignHitTest(TMessage& message);
  struct TabPlace {
    TTabSheet* page;
    TRect rect;
  };
  void PaintTab(TCanvas* canvas, const TabPlace& tab, bool active);
  void InsertPage(TTabSheet* page);
  void RemovePage(TTabSheet* page);
  void PagesChanged();                     // tabs laid out again, pages placed, repaint
  bool ChangeActivePage(TTabSheet* page);  // with OnChanging and OnChange; false when refused
  void ShowActivePage();
  const std::vector<TabPlace>& Tabs();
  Integer RowHeight();
  Integer ImageRoom(Integer imageIndex) const;  // what a tab's image takes of its width
  void ScrollTabs(bool forward);
  void RevealActiveTab();
  void PaintScrollButtons(TCanvas* canvas);
  void CMDialogKey(TMessage& message);
  void CMDialogChar(TMessage& message);  // Alt and a tab's accelerator: its page
  void WMGetDlgCode(TMessage& message);
  void CMFontChanged(TMessage& message);
  std::vector<TTabSheet*> FPages;
  std::vector<TabPlace> FTabs;
  Integer FRows = 1;
  Integer FFirstTab = 0;
  bool FScrolling = false;
  bool FTabsValid = false;
  TTabSheet* FActivePage = nullptr;
  TImageList* FImages = nullptr;
  bool FMultiLine = false;
  bool FHotTrack = false;
  Integer FHotTab = -1;
  TTabPosition FTabPosition = tpTop;
  TTabStyle FStyle = tsTabs;
  Integer FTabHeight = 0;
  Integer FTabWidth = 0;
  TNotifyEvent FOnChange;
  TTabChangingEvent FOnChanging;
};

enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum TStatusPanelStyle { psText, psOwnerDraw };

// One panel of a status bar: its text, width, alignment and frame.
class TStatusPanel : public TCollectionItem {
  VCL_DECLARE_CLASS(TStatusPanel, TCollectionItem)
 public:
  explicit TStatusPanel(TCollection* collection) : TCollectionItem(collection) {}
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TStatusPanelBevel GetBevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel value);
  TStatusPanelStyle GetStyle() const { return FStyle; }
  void SetStyle(TStatusPanelStyle value);
  String GetText() const { return FText; }
  void SetText(const String& value);
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer value);

 private:
  TAlignment FAlignment = taLeftJustify;
  TStatusPanelBevel FBevel = pbLowered;
  TStatusPanelStyle FStyle = psText;
  String FText;
  Integer FWidth = 50;
};

class TStatusBar;
using TDrawPanelEvent = TClosure<TStatusBar*, TStatusPanel*, const TRect&>;

// A bar along the bottom of a form: its panels side by side (the last one reaching the right
// edge), or one simple panel showing SimpleText, and the size grip in the corner.
class TStatusBar : public TCustomControl {
  VCL_DECLARE_CLASS(TStatusBar, TCustomControl)
 public:
  explicit TStatusBar(TComponent* owner);
  ~TStatusBar() override;
  TCollection* GetPanels() const { return FPanels; }
  TStatusPanel* AddPanel(const String& text, Integer width);
  TStatusPanel* GetPanel(Integer index) const;
  bool GetSimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool value);
  String GetSimpleText() const { return FSimpleText; }
  void SetSimpleText(const String& value);
  bool GetSizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool value);
  // AutoHint: the hint of the control under the mouse in the same form (the part after '|', or
  // the nearest parent's) goes to SimpleText, or to the first panel's text when there are panels
  // and SimplePanel is off. Not in the designer.
  bool GetAutoHint() const { return FAutoHint; }
  void SetAutoHint(bool value);
  void ShowHintText(const String& text);
  bool GetUseSystemFont() const { return FUseSystemFont; }
  void SetUseSystemFont(bool value) { FUseSystemFont = value; }
  TRect PanelRect(Integer index);  // in client coordinates; the simple panel is index 0
  Integer PanelAt(Integer x);      // -1 past the panels or in simple mode
  const TDrawPanelEvent& GetOnDrawPanel() const { return FOnDrawPanel; }
  void SetOnDrawPanel(const TDrawPanelEvent& e) { FOnDrawPanel = e; }

 protected:
  void Paint() override;

 private:
  void DrawPanel(const TRect& rect, const String& text, TAlignment alignment, TStatusPanelBevel bevel);
  bool IsSimple() const;  // SimplePanel, or no panels: SimpleText across the bar
  TCollection* FPanels;
  bool FSimplePanel = false;
  String FSimpleText;
  bool FSizeGrip = true;
  bool FAutoHint = false;
  bool FUseSystemFont = true;
  TDrawPanelEvent FOnDrawPanel;
};

}  // namespace vcl
