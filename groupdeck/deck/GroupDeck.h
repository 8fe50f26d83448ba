// The group deck: a panel that stacks captioned groups, shows the active group's page between
// the leading and the trailing stack of headers, and slides from one page to the next.
#pragma once

#include <vcl/Classes.h>
#include <vcl/Controls.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Graphics.h>
#include <vcl/Messages.h>
#include <vcl/SysUtils.h>

#include <cstdint>
#include <vector>

namespace groupdeck {

// Every error the package raises itself.
class EdeckException : public vcl::Exception {
 public:
  using Exception::Exception;
};

enum TGroupPosition : vcl::Byte { tgHorizontal, tgVertical };
enum TGroupJustification : vcl::Byte { tjLeftText, tjCenterText, tjRightText };

const vcl::TTypeInfo* TypeInfoGroupPosition();
const vcl::TTypeInfo* TypeInfoGroupJustification();

class TCustomGroupDeck;
struct TDeckLayout;

// The page of one group. Its caption is the control text; it is owned by its deck and is a
// child window of it.
class TDeckPage : public vcl::TCustomControl {
  VCL_DECLARE_CLASS(TDeckPage, TCustomControl)
 public:
  explicit TDeckPage(vcl::TComponent* owner);
  ~TDeckPage() override;

  vcl::String GetCaption() const;
  void SetCaption(const vcl::String& value);  // redraws the group's header
  bool GetEnabled() const override;
  void SetEnabled(bool value) override;  // moves the activation off a disabled active page

  // Published storage: Width, Height, TabOrder and Visible are never stored.
  bool IsCaptionStored() const { return !GetCaption().empty(); }

  // A panel labelled by its group's header, for screen readers (access/).
  void DescribeAccessible(vcl::TAccessibleDescription& description) override;

 protected:
  void ReadState(vcl::TReader* reader) override;  // appends itself to the deck's group list
  void Paint() override;                          // the designer's dashed frame
  void Dispatch(vcl::TMessage& message) override;
  void VisibleChanging() override;               // tells the deck a hidden page may show
  void WMNCHitTest(vcl::TWMNCHitTest& message);  // transparent at run time

 private:
  friend class TCustomGroupDeck;
  // Where the page was last seen in its deck's group list; checked before it is trusted.
  mutable vcl::Integer FGroupIndex = -1;
  TCustomGroupDeck* FListedIn = nullptr;  // the deck whose group list holds the page
  bool FMayShow = false;                  // in that deck's FMayShow
};

class TCustomGroupDeck : public vcl::TCustomPanel {
  VCL_DECLARE_CLASS(TCustomGroupDeck, TCustomPanel)
 public:
  explicit TCustomGroupDeck(vcl::TComponent* owner);
  ~TCustomGroupDeck() override;

  // Group list and activation (Groups.cpp). Every change of the active group goes through
  // SetActiveGroupIndex, which fires OnChangeActiveGroup and repaints, sliding to the new page.
  TDeckPage* GetGroup(vcl::Integer index) const;  // nullptr for an index that names no group
  vcl::Integer GetGroupCount() const;
  vcl::Integer GetActiveGroupIndex() const { return FActiveGroupIndex; }
  void SetActiveGroupIndex(vcl::Integer value);
  vcl::Integer AddGroup();  // the new group's index
  void DeleteGroup(TDeckPage* page);
  void MoveGroup(vcl::Integer index1, vcl::Integer index2);
  void SetEnabledPage(TDeckPage* page);
  void RebuildGroups();  // realigns the pages and shows only the active one
  void ShowControl(vcl::TControl* control) override;

  // Geometry (layout/): header thickness, the paint rectangle (the bounds less the single
  // border), the header rectangles as the last paint laid them out, the page rectangle between
  // the stacks, and the header under a client point (-1 for none).
  vcl::Integer GetFontHeight(vcl::TFont* font);  // measured on the screen
  vcl::Integer GetGroupHeight();                 // in force: the stored thickness, or the font's height + 4
  void SetGroupHeight(vcl::Integer value);       // 0 selects the automatic thickness
  vcl::TRect GetPaintRect();
  vcl::TRect GetGroupRect(vcl::Integer index);  // empty for an index that names no group
  vcl::TRect GetPageRect();
  vcl::Integer GetGroupAtPos(const vcl::TPoint& p);

  // Drawing (render/): the two stacks of headers, one header, the slide to the new page, and
  // the flat frame over the given region (0 for the whole frame).
  void DrawTopGroups();
  void DrawBottomGroups();
  void DrawGroup(vcl::Integer index);
  void ScrollGroup();
  void RedrawBorder(std::intptr_t region);

  // Published properties. The setters of the layout (GroupHeight, GroupPosition) rebuild the
  // groups and repaint; HotTrack, HotTrackColor and ScrollSpeed only store.
  vcl::TColor GetHotTrackColor() const { return FHotTrackColor; }
  void SetHotTrackColor(vcl::TColor value);
  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);  // the deck's own thin frame in place of the panel border
  TGroupPosition GetGroupPosition() const { return FGroupPosition; }
  void SetGroupPosition(TGroupPosition value);
  TGroupJustification GetGroupJustification() const { return FGroupJustification; }
  void SetGroupJustification(TGroupJustification value);
  vcl::TFont* GetGroupFont() const { return FGroupFont; }
  void SetGroupFont(vcl::TFont* value);  // copies the font, also into the control's Font
  vcl::Integer GetScrollSpeed() const { return FScrollSpeed; }
  void SetScrollSpeed(vcl::Integer value);  // pixels per slide step; 0 and below are ignored

  // Events; the sender is always the deck.
  const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
  void SetOnMouseEnter(const vcl::TNotifyEvent& ev) { FOnMouseEnter = ev; }
  const vcl::TNotifyEvent& GetOnMouseLeave() const { return FOnMouseLeave; }
  void SetOnMouseLeave(const vcl::TNotifyEvent& ev) { FOnMouseLeave = ev; }
  const vcl::TNotifyEvent& GetOnChangeActiveGroup() const { return FOnChangeActiveGroup; }
  void SetOnChangeActiveGroup(const vcl::TNotifyEvent& ev) { FOnChangeActiveGroup = ev; }

  // Keyboard use, off by default: the deck becomes a tab stop with a focused header, which the
  // arrow keys of the position and Home/End move and Enter or Space activate (Keyboard.cpp).
  bool GetKeyboardNavigation() const { return FKeyboardNavigation; }
  void SetKeyboardNavigation(bool value);
  vcl::Integer GetFocusedGroupIndex() const { return FFocusedGroupIndex; }

  // The header last drawn hot, -1 for none.
  vcl::Integer GetHotGroupIndex() const { return FHotGroupIndex; }
  // The colour a disabled deck gets back when it is enabled again (what its form file stores).
  vcl::TColor GetSavedColor() const { return FSavedColor; }

  // For screen readers (access/): a panel whose headers are buttons that expand their pages.
  void DescribeAccessible(vcl::TAccessibleDescription& description) override;

 protected:
  // The platform's virtual and dynamic operations the deck overrides.
  void Loaded() override;
  void ReadState(vcl::TReader* reader) override;
  void AlignControls(vcl::TControl* control, vcl::TRect& rect) override;  // the pages fill the page rectangle
  void CreateParams(vcl::TCreateParams& params) override;
  void Paint() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, vcl::Integer x, vcl::Integer y) override;
  void KeyDown(vcl::Word& key, vcl::TShiftState shift) override;
  void GetChildren(vcl::TGetChildProc proc, vcl::TComponent* root) override;
  vcl::TComponent* GetChildOwner() override;
  void Dispatch(vcl::TMessage& message) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

  // Message handlers, in the order of the message table.
  void WMSize(vcl::TWMSize& message);
  void CMEnabledChanged(vcl::TMessage& message);
  void WMFocusChange(vcl::TMessage& message);  // WM_SETFOCUS, WM_KILLFOCUS: the frame, then the header
  void CMMouseEnter(vcl::TMessage& message);
  void CMMouseLeave(vcl::TMessage& message);
  void WMMouseMove(vcl::TMessage& message);  // hot tracking
  void WMNCCalcSize(vcl::TWMNCCalcSize& message);
  void WMNCPaint(vcl::TMessage& message);
  void WMGetDlgCode(vcl::TMessage& message);
  void WMLButtonDown(vcl::TMessage& message);  // a pressed header takes the focus, then the click

 private:
  friend class TDeckPage;
  friend struct TGroupDeckTesting;                // the tests' access to the inner state
  void ActivateAfterRemoval(vcl::Integer index);  // DeleteGroup's activation once a page has left
  // The page's place in the group list (-1 when absent): O(1) while its remembered place holds.
  vcl::Integer GroupIndexOf(const TDeckPage* page) const;
  void AppendGroup(TDeckPage* page);
  void RenumberGroups(vcl::Integer from);  // after the pages from `from` on have moved
  // Every listed page that is visible is in FMayShow (hidden ones leave it when met), so that
  // rebuilding the groups finds the pages it must act on without walking all of them.
  void UnlistGroup(TDeckPage* page);
  void NoteMayShow(TDeckPage* page);
  vcl::Integer NextGroupToRebuild(vcl::Integer from);  // the active or a visible page from `from` on
  void ScrollHorizontal();
  void ScrollVertical();
  void Slide(TGroupPosition position);  // the steps both slide directions share
  void StoreScrollSpeedInForce();       // the slide's write-back: 0 becomes 1

  // The layout as the last paint cached it: headers are drawn and hit where it puts them.
  void CachePaintedLayout();  // the paint's write-back of the thickness in force, and the paint rectangle
  TDeckLayout PaintedLayout() const;
  // The layout of the current bounds and the thickness in force: the pages are aligned and the
  // slide moves in its page rectangle.
  TDeckLayout LiveLayout();

  // Keyboard navigation, called from the message table and DrawGroup.
  vcl::LRESULT KeyboardDialogCode(vcl::WPARAM key) const;  // WM_GETDLGCODE: the keys the deck keeps
  void HeaderFocusChanged(bool gained);                    // after WM_SETFOCUS and WM_KILLFOCUS
  void FocusPressedHeader(const vcl::TMessage& message);   // WM_LBUTTONDOWN, before the click
  void MoveHeaderFocus(vcl::Integer index);
  bool ShowsHeaderFocus(vcl::Integer index) const;

  // One header drawn outside a paint, by hot tracking and keyboard navigation (render/).
  void DrawGroupHot(vcl::Integer index);  // with the caption in HotTrackColor
  void RedrawHeader(vcl::Integer index);  // with the hot look when it is the hot header, then the frame

  bool FHotTrack;
  vcl::TColor FHotTrackColor;
  vcl::TColor FSavedColor = 0;
  bool FFlat = false;
  vcl::Integer FHotGroupIndex;
  bool FMouseInside = false;
  vcl::TNotifyEvent FOnMouseLeave;
  vcl::TNotifyEvent FOnMouseEnter;
  vcl::TList* FGroups = nullptr;
  std::vector<TDeckPage*> FMayShow;
  bool FMayShowExact = true;  // false once a page is listed in two decks: every page is visited
  TGroupPosition FGroupPosition;
  TGroupJustification FGroupJustification = tjLeftText;
  vcl::TRect FPaintRect;
  vcl::Integer FGroupHeight = 0;
  vcl::TFont* FGroupFont = nullptr;
  vcl::Integer FPrevGroupIndex;
  vcl::Integer FActiveGroupIndex;
  vcl::Integer FScrollSpeed;
  vcl::TNotifyEvent FOnChangeActiveGroup;
  bool FKeyboardNavigation = false;
  vcl::Integer FFocusedGroupIndex = -1;
};

// The class applications and the designer use: the same behaviour, the same published table.
class TGroupDeck : public TCustomGroupDeck {
  VCL_DECLARE_CLASS(TGroupDeck, TCustomGroupDeck)
 public:
  explicit TGroupDeck(vcl::TComponent* owner) : TCustomGroupDeck(owner) {}
};

// Whether TDeckPage has been registered by name for the form reader in this process.
bool PageClassRegistered();

// Published property tables of the package's classes (the class metadata points at them).
const vcl::TPropList* CustomGroupDeckProps();
const vcl::TPropList* GroupDeckProps();
const vcl::TPropList* DeckPageProps();

}  // namespace groupdeck
