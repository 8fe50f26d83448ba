// Menus: the items tree, the form's main menu (its bar) and pop-up menus, and shortcuts.
#pragma once

#include <memory>
#include <vector>

#include "vcl/ActnList.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"

namespace vcl {

class EMenuError : public Exception {
 public:
  using Exception::Exception;
};

// A shortcut is a virtual key with the scShift, scCtrl and scAlt bits; form files store the
// number (Ctrl+S is 16467).
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(Word key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, Word& key, TShiftState& shift);
// "Ctrl+S", "Shift+Del", "F5"; "" for 0.
String ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(const String& text);  // 0 when the text names no shortcut

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };
enum TMenuItemAutoFlag { maAutomatic, maManual, maParent };
enum TPopupAlignment { paLeft, paRight, paCenter };
enum TTrackButton { tbRightButton, tbLeftButton };
enum TMenuAnimations { maLeftToRight, maRightToLeft, maTopToBottom, maBottomToTop, maNone };
using TMenuAnimation = Set<TMenuAnimations>;
enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TMenu;

// One item of a menu: a command, a separator (Caption '-') or a sub-menu (it has items). Items
// are components of the form; a form file writes each inside its parent item or menu.
class TMenuItem : public TComponent {
  VCL_DECLARE_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;  // frees its items, leaves its parent

  Integer GetCount() const { return static_cast<Integer>(FItems.size()); }
  TMenuItem* GetItem(Integer index) const;  // raises EListError for a bad index
  void Add(TMenuItem* item);
  void Insert(Integer index, TMenuItem* item);  // leaves a parent it had
  void Remove(TMenuItem* item);
  void Delete(Integer index);  // removes without freeing
  void Clear();                // frees the items
  Integer IndexOf(const TMenuItem* item) const;
  TMenuItem* GetParentItem() const { return FParent; }
  TMenu* GetParentMenu() const;  // the menu at the top of the tree
  Integer GetMenuIndex() const;
  bool IsLine() const { return FCaption == "-"; }
  // The visible item whose accelerator is `letter` (upper case); nullptr when none.
  TMenuItem* FindAccelerator(char32_t letter) const;

  const String& GetCaption() const { return FCaption; }
  void SetCaption(const String& value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool value);  // a checked radio item unchecks the others of its group
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  Integer GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer value);  // 0..255, as the byte the class library keeps
  const String& GetHint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  Integer GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer value);
  bool GetRadioItem() const { return FRadioItem; }
  void SetRadioItem(bool value);
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool value) { FAutoCheck = value; }
  TMenuBreak GetBreak() const { return FBreak; }
  void SetBreak(TMenuBreak value);
  THelpContext GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext value) { FHelpContext = value; }
  TMenuItemAutoFlag GetAutoHotkeys() const { return FAutoHotkeys; }
  void SetAutoHotkeys(TMenuItemAutoFlag value) { FAutoHotkeys = value; }
  TMenuItemAutoFlag GetAutoLineReduction() const { return FAutoLineReduction; }
  void SetAutoLineReduction(TMenuItemAutoFlag value) { FAutoLineReduction = value; }
  TComponent* GetSubMenuImages() const { return FSubMenuImages; }
  void SetSubMenuImages(TComponent* value);
  // A picture of the item's own, drawn in its check column when no image list gives one; kept
  // as read in a form file.
  TBitmap* GetBitmap() const { return FBitmap.get(); }
  void SetBitmap(TBitmap* value);
  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(const TNotifyEvent& e) { FOnClick = e; }
  // The action whose caption, state and handler the item takes (Caption, Checked, Enabled,
  // Hint, ImageIndex, ShortCut, Visible and HelpContext follow it; a form file stores them
  // only where the item differs from the action).
  TBasicAction* GetAction() const { return FLink.GetAction(); }
  void SetAction(TBasicAction* value);
  // The storage tests of the properties an action gives.
  bool IsCaptionStored() const;
  bool IsCheckedStored() const;
  bool IsEnabledStored() const;
  bool IsHintStored() const;
  bool IsImageIndexStored() const;
  bool IsShortCutStored() const;
  bool IsVisibleStored() const;
  bool IsHelpContextStored() const;
  bool IsOnClickStored() const;
  bool HasOwnOnClick() const;

  // AutoCheck toggles Checked; then OnClick, or the action's OnExecute when the item has an
  // action and no OnClick of its own (or one equal to the action's).
  virtual void Click();

  void GetChildren(TGetChildProc proc, TComponent* root) override;
  TComponent* GetParentComponent() const override;

 protected:
  void ReadState(TReader* reader) override;  // the item or menu it is read in takes it
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ActionChanged();  // takes the linked action's properties
  void Changed();        // the menu showing it redraws
  TCustomAction* LinkedAction() const;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on the root item of a menu
  String FCaption, FHint;
  bool FChecked = false, FDefault = false, FEnabled = true, FRadioItem = false, FVisible = true;
  bool FAutoCheck = false;
  Integer FGroupIndex = 0, FImageIndex = -1;
  TShortCut FShortCut = 0;
  TMenuBreak FBreak = mbNone;
  THelpContext FHelpContext = 0;
  TMenuItemAutoFlag FAutoHotkeys = maParent, FAutoLineReduction = maParent;
  TComponent* FSubMenuImages = nullptr;
  std::unique_ptr<TBitmap> FBitmap;
  TNotifyEvent FOnClick;
  TActionLink FLink;
  TActionState FLinked;  // what the action last gave the item
  bool FLinkedKnown = false;
  friend class TMenu;
};

// A menu: a root item (not in the form) holding the items a form file writes inside the menu.
class TMenu : public TComponent {
  VCL_DECLARE_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;
  TMenuItem* GetItems() const { return FItems; }
  TComponent* GetImages() const { return FImages; }
  void SetImages(TComponent* value);
  TMenuItemAutoFlag GetAutoHotkeys() const { return FAutoHotkeys; }
  void SetAutoHotkeys(TMenuItemAutoFlag value) { FAutoHotkeys = value; }
  TMenuItemAutoFlag GetAutoLineReduction() const { return FAutoLineReduction; }
  void SetAutoLineReduction(TMenuItemAutoFlag value) { FAutoLineReduction = value; }
  bool GetOwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool value) { FOwnerDraw = value; }
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value) { FBiDiMode = value; }
  bool GetParentBiDiMode() const { return FParentBiDiMode; }
  void SetParentBiDiMode(bool value) { FParentBiDiMode = value; }
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }
  // The enabled item, anywhere in the tree and shown, whose ShortCut is `shortCut`; nullptr.
  TMenuItem* FindShortCut(TShortCut shortCut) const;
  // Clicks the item FindShortCut finds: true when there was one.
  bool IsShortCut(TShortCut shortCut);
  // Where the form designer shows the component (a file's Left and Top).
  Integer GetDesignLeft() const { return FDesignLeft; }
  void SetDesignLeft(Integer v) { FDesignLeft = v; }
  Integer GetDesignTop() const { return FDesignTop; }
  void SetDesignTop(Integer v) { FDesignTop = v; }
  void GetChildren(TGetChildProc proc, TComponent* root) override;
  // An item of the tree changed: what shows the menu redraws (a main menu: its form's bar).
  virtual void MenuChanged();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TMenuItem* FItems;
  TComponent* FImages = nullptr;
  TMenuItemAutoFlag FAutoHotkeys = maAutomatic, FAutoLineReduction = maAutomatic;
  bool FOwnerDraw = false, FParentBiDiMode = true;
  TBiDiMode FBiDiMode = bdLeftToRight;
  TNotifyEvent FOnChange;
  Integer FDesignLeft = 0, FDesignTop = 0;
};

// The menu a form shows as its bar (the form's Menu): the bar is drawn under the form's
// caption and the form's client area is what is left below it.
class TMainMenu : public TMenu {
  VCL_DECLARE_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
  bool GetAutoMerge() const { return FAutoMerge; }
  void SetAutoMerge(bool value) { FAutoMerge = value; }
  void MenuChanged() override;  // the forms showing it lay out and redraw their bar

 private:
  bool FAutoMerge = false;
};

// A menu that opens where it is asked to (a control's PopupMenu opens it on a right click).
class TPopupMenu : public TMenu {
  VCL_DECLARE_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
  // Runs OnPopup, then opens the menu at a point of the screen (its Alignment says which corner
  // the point is); it stays open until an item is chosen, Escape, or a click elsewhere.
  virtual void Popup(Integer x, Integer y);
  TPopupAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment value) { FAlignment = value; }
  bool GetAutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool value) { FAutoPopup = value; }
  TTrackButton GetTrackButton() const { return FTrackButton; }
  void SetTrackButton(TTrackButton value) { FTrackButton = value; }
  THelpContext GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext value) { FHelpContext = value; }
  TMenuAnimation GetMenuAnimation() const { return FMenuAnimation; }
  void SetMenuAnimation(TMenuAnimation value) { FMenuAnimation = value; }
  // The control the menu was last opened for (nullptr when opened by the program).
  TComponent* GetPopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* value);
  const TNotifyEvent& GetOnPopup() const { return FOnPopup; }
  void SetOnPopup(const TNotifyEvent& e) { FOnPopup = e; }
  // The controls whose PopupMenu this is: TControl::SetPopupMenu keeps the list, and the menu
  // clears their reference when it goes.
  void AddClient(TControl* control);
  void RemoveClient(TControl* control);
  ~TPopupMenu() override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::vector<TControl*> FClients;
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
  TTrackButton FTrackButton = tbRightButton;
  THelpContext FHelpContext = 0;
  TMenuAnimation FMenuAnimation;
  TComponent* FPopupComponent = nullptr;
  TNotifyEvent FOnPopup;
};

// Whether a menu (a bar or a pop-up) is open anywhere, and closes it.
bool MenuIsOpen();
void CloseMenus();

}  // namespace vcl
