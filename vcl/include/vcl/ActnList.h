// Actions: commands with a caption, a state and a handler, shared by the menu items and controls
// that name them, and the lists that hold them in a form.
#pragma once

#include <vector>

#include "vcl/Classes.h"
#include "vcl/Controls.h"

namespace vcl {

using TShortCut = Word;
class TBasicAction;
class TCustomActionList;

// What a client (a menu item, a control) holds to follow an action: the action tells each of
// its links when it changes, and a link is cut when either side goes.
class TActionLink {
 public:
  explicit TActionLink(TComponent* client, std::function<void()> changed);
  ~TActionLink();
  TActionLink(const TActionLink&) = delete;
  TActionLink& operator=(const TActionLink&) = delete;
  TBasicAction* GetAction() const { return FAction; }
  void SetAction(TBasicAction* action);
  void Changed() { FChanged(); }

 private:
  friend class TBasicAction;
  TComponent* FClient;
  TBasicAction* FAction = nullptr;
  std::function<void()> FChanged;
};

// An action: OnExecute runs it, OnUpdate lets the program set its state before it is used.
class TBasicAction : public TComponent {
  VCL_DECLARE_CLASS(TBasicAction, TComponent)
 public:
  explicit TBasicAction(TComponent* owner);
  ~TBasicAction() override;
  // OnExecute (or the list's OnExecute first, which may take it); false when nothing ran.
  virtual bool Execute();
  // OnUpdate (or the list's OnUpdate first); false when nobody handles it.
  virtual bool Update();
  const TNotifyEvent& GetOnExecute() const { return FOnExecute; }
  void SetOnExecute(const TNotifyEvent& e);
  const TNotifyEvent& GetOnUpdate() const { return FOnUpdate; }
  void SetOnUpdate(const TNotifyEvent& e) { FOnUpdate = e; }
  Integer ClientCount() const { return static_cast<Integer>(FLinks.size()); }

 protected:
  void Change();  // tells every linked client

 private:
  friend class TActionLink;
  std::vector<TActionLink*> FLinks;
  TNotifyEvent FOnExecute, FOnUpdate;
};

// An action that belongs to a list and a category.
class TContainedAction : public TBasicAction {
  VCL_DECLARE_CLASS(TContainedAction, TBasicAction)
 public:
  explicit TContainedAction(TComponent* owner);
  ~TContainedAction() override;
  TCustomActionList* GetActionList() const { return FActionList; }
  void SetActionList(TCustomActionList* list);
  const String& GetCategory() const { return FCategory; }
  void SetCategory(const String& value);
  Integer GetIndex() const;
  bool Execute() override;
  bool Update() override;
  TComponent* GetParentComponent() const override;

 protected:
  void ReadState(TReader* reader) override;  // the list it is read in takes it

 private:
  TCustomActionList* FActionList = nullptr;
  String FCategory;
};

// The action with the state its clients show: caption, checked, enabled, hint, image, shortcut,
// visibility. A change reaches every client at once.
class TCustomAction : public TContainedAction {
  VCL_DECLARE_CLASS(TCustomAction, TContainedAction)
 public:
  explicit TCustomAction(TComponent* owner);
  const String& GetCaption() const { return FCaption; }
  void SetCaption(const String& value);
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool value);  // a checked one of a group unchecks the others of its list
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  const String& GetHint() const { return FHint; }
  void SetHint(const String& value);
  Integer GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer value);
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool value) { FAutoCheck = value; }
  Integer GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Integer value);
  THelpContext GetHelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext value) { FHelpContext = value; }
  const String& GetHelpKeyword() const { return FHelpKeyword; }
  void SetHelpKeyword(const String& value) { FHelpKeyword = value; }
  // AutoCheck toggles Checked first; a disabled action does not run.
  bool Execute() override;

 private:
  String FCaption, FHint, FHelpKeyword;
  bool FChecked = false, FEnabled = true, FVisible = true, FAutoCheck = false;
  Integer FImageIndex = -1, FGroupIndex = 0;
  TShortCut FShortCut = 0;
  THelpContext FHelpContext = 0;
};

// What an action gives its clients, as one value: a client compares it with its own state to
// tell which properties still follow the action.
struct TActionState {
  String Caption, Hint;
  bool Checked = false, Enabled = true, Visible = true;
  Integer ImageIndex = -1, GroupIndex = 0;
  TShortCut ShortCut = 0;
  THelpContext HelpContext = 0;
  static TActionState Of(const TCustomAction* action);
};

class TAction : public TCustomAction {
  VCL_DECLARE_CLASS(TAction, TCustomAction)
 public:
  explicit TAction(TComponent* owner) : TCustomAction(owner) {}
};

enum TActionListState { asNormal, asSuspended, asSuspendedEnabled };
using TActionEvent = TClosure<TBasicAction*, bool&>;

// A list of actions, a component of the form; its actions are written inside it.
class TCustomActionList : public TComponent {
  VCL_DECLARE_CLASS(TCustomActionList, TComponent)
 public:
  explicit TCustomActionList(TComponent* owner);
  ~TCustomActionList() override;
  Integer GetActionCount() const { return static_cast<Integer>(FActions.size()); }
  TContainedAction* GetAction(Integer index) const { return FActions.at(static_cast<size_t>(index)); }
  Integer IndexOfAction(const TContainedAction* action) const;
  // The action whose ShortCut is `shortCut`, run (enabled, visible or not: the client's state
  // follows the action's): true when one was found and ran.
  bool IsShortCut(TShortCut shortCut);
  // OnUpdate of every action (what a program does when the application is idle).
  void UpdateActions();
  TComponent* GetImages() const { return FImages; }
  void SetImages(TComponent* value);  // cleared when the image list goes
  TActionListState GetState() const { return FState; }
  void SetState(TActionListState value) { FState = value; }
  const TActionEvent& GetOnExecute() const { return FOnExecute; }
  void SetOnExecute(const TActionEvent& e) { FOnExecute = e; }
  const TActionEvent& GetOnUpdate() const { return FOnUpdate; }
  void SetOnUpdate(const TActionEvent& e) { FOnUpdate = e; }
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }
  void GetChildren(TGetChildProc proc, TComponent* root) override;
  // Where the form designer shows the component (a file's Left and Top).
  Integer GetDesignLeft() const { return FDesignLeft; }
  void SetDesignLeft(Integer v) { FDesignLeft = v; }
  Integer GetDesignTop() const { return FDesignTop; }
  void SetDesignTop(Integer v) { FDesignTop = v; }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TContainedAction;
  std::vector<TContainedAction*> FActions;
  TComponent* FImages = nullptr;
  TActionListState FState = asNormal;
  TActionEvent FOnExecute, FOnUpdate;
  TNotifyEvent FOnChange;
  Integer FDesignLeft = 0, FDesignTop = 0;
};

class TActionList : public TCustomActionList {
  VCL_DECLARE_CLASS(TActionList, TCustomActionList)
 public:
  explicit TActionList(TComponent* owner) : TCustomActionList(owner) {}
};

}  // namespace vcl
