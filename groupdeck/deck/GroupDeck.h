// The group deck: a panel that stacks captioned groups, shows the active group's page between
// the leading and the trailing stack of headers, and slides from one page to the next.
#pragma once

#include <vcl/Buttons.h>
#include <vcl/Classes.h>
#include <vcl/Controls.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/Graphics.h>
#include <vcl/Messages.h>
#include <vcl/SysUtils.h>

namespace groupdeck {

using namespace vcl;

// Every error the package raises itself.
class EdeckException : public Exception {
 public:
  using Exception::Exception;
};

enum TGroupPosition : Byte { tgHorizontal, tgVertical };
enum TGroupJustification : Byte { tjLeftText, tjCenterText, tjRightText };

const TTypeInfo* TypeInfoGroupPosition();
const TTypeInfo* TypeInfoGroupJustification();

class TCustomGroupDeck;

// The page of one group. Its caption is the control text; it is owned by its deck and is a
// child window of it.
class TDeckPage : public TCustomControl {
  VCL_DECLARE_CLASS(TDeckPage, TCustomControl)
 public:
  explicit TDeckPage(TComponent* owner);

  String GetCaption() const;
  void SetCaption(const String& value);  // redraws the group's header
  bool GetEnabled() const override;
  void SetEnabled(bool value) override;  // moves the activation off a disabled active page

  // Published storage: Width, Height, TabOrder and Visible are never stored.
  bool IsCaptionStored() const { return !GetCaption().empty(); }

 protected:
  void ReadState(TReader* reader) override;  // appends itself to the deck's group list
  void Paint() override;                     // the designer's dashed frame
  void Dispatch(TMessage& message) override;
  void WMNCHitTest(TWMNCHitTest& message);  // transparent at run time
};

class TCustomGroupDeck : public TCustomPanel {
  VCL_DECLARE_CLASS(TCustomGroupDeck, TCustomPanel)
 public:
  explicit TCustomGroupDeck(TComponent* owner);
  ~TCustomGroupDeck() override;

  // Group list and activation.
  TDeckPage* GetGroup(Integer index) const;
  Integer GetGroupCount() const;
  Integer GetActiveGroupIndex() const { return FActiveGroupIndex; }
  void SetActiveGroupIndex(Integer value);
  Integer AddGroup();
  void DeleteGroup(TDeckPage* page);
  void MoveGroup(Integer index1, Integer index2);
  void SetEnabledPage(TDeckPage* page);
  void RebuildGroups();
  void ShowControl(TControl* control) override;

  // Geometry.
  Integer GetFontHeight(TFont* font);
  Integer GetGroupHeight();
  void SetGroupHeight(Integer value);
  TRect GetPaintRect();
  TRect GetGroupRect(Integer index);
  TRect GetPageRect();
  Integer GetGroupAtPos(const TPoint& p);

  // Drawing.
  void DrawTopGroups();
  void DrawBottomGroups();
  void DrawGroup(Integer index);
  void ScrollGroup();
  void RedrawBorder(std::intptr_t region);

  // Properties.
  TColor GetHotTrackColor() const { return FHotTrackColor; }
  void SetHotTrackColor(TColor value);
  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  TGroupPosition GetGroupPosition() const { return FGroupPosition; }
  void SetGroupPosition(TGroupPosition value);
  TGroupJustification GetGroupJustification() const { return FGroupJustification; }
  void SetGroupJustification(TGroupJustification value);
  TFont* GetGroupFont() const { return FGroupFont; }
  void SetGroupFont(TFont* value);
  Integer GetScrollSpeed() const { return FScrollSpeed; }
  void SetScrollSpeed(Integer value);

  const TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
  void SetOnMouseEnter(const TNotifyEvent& ev) { FOnMouseEnter = ev; }
  const TNotifyEvent& GetOnMouseLeave() const { return FOnMouseLeave; }
  void SetOnMouseLeave(const TNotifyEvent& ev) { FOnMouseLeave = ev; }
  const TNotifyEvent& GetOnChangeActiveGroup() const { return FOnChangeActiveGroup; }
  void SetOnChangeActiveGroup(const TNotifyEvent& ev) { FOnChangeActiveGroup = ev; }

  // Keyboard use, off by default: the deck becomes a tab stop with a focused header, which the
  // arrow keys of the position and Home/End move and Enter or Space activate (Keyboard.cpp).
  bool GetKeyboardNavigation() const { return FKeyboardNavigation; }
  void SetKeyboardNavigation(bool value);
  Integer GetFocusedGroupIndex() const { return FFocusedGroupIndex; }

  // Read-only views of the state the drawing and the tests look at.
  Integer GetPrevGroupIndex() const { return FPrevGroupIndex; }
  Integer GetHotGroupIndex() const { return FHotGroupIndex; }
  bool GetMouseInside() const { return FMouseInside; }
  TColor GetSavedColor() const { return FSavedColor; }
  TRect GetCachedPaintRect() const { return FPaintRect; }
  Integer GetStoredGroupHeight() const { return FGroupHeight; }

 protected:
  void Loaded() override;
  void ReadState(TReader* reader) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void KeyDown(Word& key, TShiftState shift) override;
  void GetChildren(TGetChildProc proc, TComponent* root) override;
  TComponent* GetChildOwner() override;
  void Dispatch(TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;

  // Message handlers, in the order of the message table.
  void WMSize(TWMSize& message);
  void CMEnabledChanged(TMessage& message);
  void WMFocusChange(TMessage& message);  // WM_SETFOCUS, WM_KILLFOCUS: the two below, then the header
  void WMSetFocus(TWMSetFocus& message);
  void WMKillFocus(TWMKillFocus& message);
  void CMMouseEnter(TMessage& message);
  void CMMouseLeave(TMessage& message);
  void CMMouseMove(TMessage& message);
  void WMNCCalcSize(TWMNCCalcSize& message);
  void WMNCPaint(TMessage& message);
  void WMGetDlgCode(TMessage& message);
  void WMLButtonDown(TMessage& message);  // a pressed header takes the focus, then the click

  // Test hook: stores the two values a paint caches (header thickness and paint rectangle), so
  // the geometry can be checked without painting. Only tests call it, through a subclass.
  void SetPaintCache(Integer groupHeight, const TRect& paintRect) {
    FGroupHeight = groupHeight;
    FPaintRect = paintRect;
  }
  // Test hook: leaves a slide from `prev` pending, as an activation does until the next paint
  // (also an index that names no group, as after groups went away in between).
  void SetPendingSlide(Integer prev) { FPrevGroupIndex = prev; }

 private:
  friend class TDeckPage;
  void ActivateAfterRemoval(Integer index);  // DeleteGroup's activation once a page has left
  void ScrollHorizontal();
  void ScrollVertical();
  void Slide(TGroupPosition position);  // the steps both slide directions share

  // Keyboard navigation, called from the message table and DrawGroup.
  LRESULT KeyboardDialogCode(WPARAM key) const;      // WM_GETDLGCODE: the keys the deck keeps
  void HeaderFocusChanged(bool gained);              // after WM_SETFOCUS and WM_KILLFOCUS
  void FocusPressedHeader(const TMessage& message);  // WM_LBUTTONDOWN, before the click
  void MoveHeaderFocus(Integer index);
  void RedrawHeader(Integer index);  // with the hot look when it is the hot header
  bool ShowsHeaderFocus(Integer index) const;

  bool FHotTrack;
  TColor FHotTrackColor;
  TColor FSavedColor = 0;
  bool FFlat = false;
  Integer FHotGroupIndex;
  bool FMouseInside = false;
  TNotifyEvent FOnMouseLeave;
  TNotifyEvent FOnMouseEnter;
  TList* FGroups = nullptr;
  TGroupPosition FGroupPosition;
  TGroupJustification FGroupJustification = tjLeftText;
  TRect FPaintRect;
  Integer FGroupHeight = 0;
  TFont* FGroupFont = nullptr;
  Integer FPrevGroupIndex;
  Integer FActiveGroupIndex;
  Integer FScrollSpeed;
  TNotifyEvent FOnChangeActiveGroup;
  bool FKeyboardNavigation = false;
  Integer FFocusedGroupIndex = -1;
};

// The class applications and the designer use: the same behaviour, the same published table.
class TGroupDeck : public TCustomGroupDeck {
  VCL_DECLARE_CLASS(TGroupDeck, TCustomGroupDeck)
 public:
  explicit TGroupDeck(TComponent* owner) : TCustomGroupDeck(owner) {}
};

// Whether TDeckPage has been registered by name for the form reader in this process.
bool PageClassRegistered();

// Published property tables of the package's classes (the class metadata points at them).
const TPropList* CustomGroupDeckProps();
const TPropList* GroupDeckProps();
const TPropList* DeckPageProps();

}  // namespace groupdeck
