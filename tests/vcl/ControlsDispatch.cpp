// Message dispatch: the most derived handler gets the message, the inherited handling runs
// where the handler calls it, and what nobody handles reaches DefaultHandler.
#include "ControlsFixture.h"

namespace vcl::ctltest {
namespace {

using Log = std::vector<std::string>;

// Handles WM_SIZE around the inherited handling, which fires OnResize.
class SizeLogger : public TCustomControl {
 public:
  SizeLogger(TComponent* owner, Log* log) : TCustomControl(owner), FLog(log) {}

 protected:
  void Dispatch(TMessage& message) override {
    // Anything but WM_SIZE goes straight to the inherited handling and leaves no entry, so the log
    // shows sizing alone.
    if (message.Msg != WM_SIZE) return inherited::Dispatch(message);
    FLog->push_back("before");
    inherited::Dispatch(message);
    // The width is read after the inherited call, so the entry also shows that the new size is
    // already in place when that call returns.
    FLog->push_back("after:" + std::to_string(GetWidth()));
  }

 private:
  Log* FLog;
};

class TextBase : public TCustomControl {
 public:
  TextBase(TComponent* owner, Log* log) : TCustomControl(owner), FLog(log) {}

 protected:
  void Dispatch(TMessage& message) override {
    // Logs and then passes the message on, unlike TextDerived, so a "base" entry caused by a
    // derived object would mean the message had travelled up the chain.
    if (message.Msg == CM_TEXTCHANGED) FLog->push_back("base");
    inherited::Dispatch(message);
  }
  // Not owned. It is protected so that TextDerived writes to the same list and the order across
  // both classes can be compared.
  Log* FLog;
};

// Answers CM_TEXTCHANGED itself and never passes it on.
class TextDerived : public TextBase {
 public:
  using TextBase::TextBase;

 protected:
  void Dispatch(TMessage& message) override {
    if (message.Msg != CM_TEXTCHANGED) return inherited::Dispatch(message);
    FLog->push_back("derived");
  }
};

class DefaultRecorder : public TControl {
 public:
  explicit DefaultRecorder(TComponent* owner) : TControl(owner) {}
  // Doesn't call the inherited version, so a message ends here and Perform returns the 42 set
  // below. That number is how a caller can tell the message came this far.
  void DefaultHandler(TMessage& message) override {
    reached.push_back(message.Msg);
    message.Result = 42;
  }
  std::vector<UINT> reached;
};

// A handler table mixing records, one handler a base's: each handler gets its own record read
// from the message, and what it writes to Result reaches the message.
struct RecordBase {
  // Overwritten by each handler, so it names the last one that ran and the values it read.
  std::string seen;
  // The address of this handler is a pointer to a member of RecordBase, not of RecordTable, so a
  // table entry has to accept handlers of a base class too.
  void OnKey(TWMKey& m) {
    seen = "key " + std::to_string(m.CharCode) + " " + std::to_string(m.KeyData);
    m.Result = 3;
  }
};

struct RecordTable : RecordBase {
  void OnMouse(TWMMouse& m) {
    seen = "mouse " + std::to_string(m.Keys) + " " + std::to_string(m.XPos) + "," + std::to_string(m.YPos);
    m.Result = 1;
  }
  void OnSize(TWMSize& m) {
    seen =
        "size " + std::to_string(m.SizeType) + " " + std::to_string(m.Width) + "x" + std::to_string(m.Height);
    m.Result = 2;
  }
  void OnRaw(TMessage& m) {
    seen = "raw " + std::to_string(m.WParam) + " " + std::to_string(m.LParam);
    m.Result = 4;
  }
  // The identifier is read through Msg and the result written through Base, so both have to refer
  // to the same message for the caller to see 5.
  void OnNothing(TWMNoParams& m) {
    seen = "none " + std::to_string(m.Msg == CM_MOUSEENTER);
    m.Base.Result = 5;
  }
  bool Dispatch(TMessage& message) {
    // Built once and shared by all RecordTable objects. That works because the entries hold only
    // message numbers and member pointers; the object is handed over separately as *this.
    static const MessageEntry<RecordTable> kMessages[] = {
        {WM_MOUSEMOVE, &RecordTable::OnMouse},    {WM_SIZE, &RecordTable::OnSize},
        {WM_KEYDOWN, &RecordBase::OnKey},         {WM_USER, &RecordTable::OnRaw},
        {CM_MOUSEENTER, &RecordTable::OnNothing},
    };
    // True when an entry matched. For a message without an entry it returns false and leaves
    // Result alone.
    return DispatchByTable(kMessages, *this, message);
  }
};

TEST(MessageTable, EachHandlerGetsItsOwnRecordAndItsResultReachesTheMessage) {
  struct Case {
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
    const char* seen;
    LRESULT result;
  };
  // The cast turns -5 into the WORD 65531, which the mouse record must read back as -5, while
  // 0xFFFF in a size stays 65535. The key data 0x1E0001 is 30 * 65536 + 1 = 1966081.
  const Case cases[] = {
      // The point's halves are signed, a size's are not.
      {WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(static_cast<WORD>(-5), 300), "mouse 4 -5,300", 1},
      {WM_SIZE, SIZE_RESTORED, MAKELPARAM(0xFFFF, 20), "size 0 65535x20", 2},
      {WM_KEYDOWN, 0x41, 0x1E0001, "key 65 1966081", 3},
      {WM_USER, 7, -8, "raw 7 -8", 4},
      {CM_MOUSEENTER, 0, 0, "none 1", 5},
  };
  RecordTable table;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.seen);
    // Result starts at 0 and every handler writes a value from 1 to 5, so a result that wasn't
    // carried back to the message fails the comparison.
    TMessage message{k.msg, k.wParam, k.lParam, 0};
    ASSERT_TRUE(table.Dispatch(message));
    EXPECT_EQ(table.seen, k.seen);
    EXPECT_EQ(message.Result, k.result);
  }
  // No handler writes 9, so finding it afterwards shows that the failed lookup left the message as
  // it was.
  TMessage unlisted{WM_PAINT, 0, 0, 9};
  EXPECT_FALSE(table.Dispatch(unlisted));
  EXPECT_EQ(unlisted.Result, 9);
}

TEST_F(FormTest, InheritedHandlingRunsWhereTheDerivedHandlerCallsIt) {
  ShowForm();
  Log log;
  auto* c = new SizeLogger(FForm, &log);
  c->SetParent(FForm);
  c->SetOnResize([&](TObject* sender) { log.push_back(sender == c ? "OnResize" : "wrong sender"); });
  // Parenting the control may already have sent WM_SIZE. Clearing here leaves only what SetBounds
  // causes.
  log.clear();

  c->SetBounds(0, 0, 80, 30);

  EXPECT_EQ(log, (Log{"before", "OnResize", "after:80"}));
}

TEST_F(FormTest, TheMostDerivedHandlerWins) {
  Log log;
  auto* base = new TextBase(FForm, &log);
  auto* derived = new TextDerived(FForm, &log);

  base->SetText("a");
  derived->SetText("b");
  derived->SetText("b");  // unchanged: no notification

  // One entry for each control: TextDerived doesn't call TextBase for this message, so no "base"
  // comes with its "derived", and the repeated "b" adds nothing.
  EXPECT_EQ(log, (Log{"base", "derived"}));
}

TEST_F(FormTest, UnhandledMessagesReachDefaultHandler) {
  auto* c = new DefaultRecorder(FForm);
  const UINT custom = WM_USER + 17;

  // The 42 is the Result written by DefaultHandler, returned through Perform.
  EXPECT_EQ(c->Perform(custom, 0, 0), 42);
  c->SetColor(clRed);  // handled by the control: not passed on

  // The braces make a list of one element, not a vector of that size. A colour notification passed
  // on by the control would appear as a second entry.
  EXPECT_EQ(c->reached, std::vector<UINT>{custom});
}

// The right and the middle button fire only the mouse events: no click, no capture state.
TEST_F(FormTest, TheRightAndMiddleButtonsFireMouseDownAndUpOnly) {
  struct Case {
    UINT msg;
    const char* expected;
  };
  const Case cases[] = {
      {WM_RBUTTONDOWN, "down 1 shift"}, {WM_RBUTTONUP, "up 1 shift"}, {WM_RBUTTONDBLCLK, "down 1 shift dbl"},
      {WM_MBUTTONDOWN, "down 2 shift"}, {WM_MBUTTONUP, "up 2 shift"}, {WM_MBUTTONDBLCLK, "down 2 shift dbl"},
  };
  auto* c = Add<Probe>(FForm, Bounds(0, 0, 50, 50));
  std::vector<std::string> events;
  // The position is added only when it differs from the 7,9 that is sent, so the expected strings
  // stay short and a wrong point still shows, as in "down 1 shift at 0,0".
  auto describe = [](const char* kind, TMouseButton b, TShiftState shift, Integer x, Integer y) {
    std::string s = std::string(kind) + " " + std::to_string(b);
    if (shift.Contains(ssShift)) s += " shift";
    if (shift.Contains(ssDouble)) s += " dbl";
    if (x != 7 || y != 9) s += " at " + std::to_string(x) + "," + std::to_string(y);
    return s;
  };
  c->SetOnMouseDown([&](TObject*, TMouseButton b, TShiftState shift, Integer x, Integer y) {
    events.push_back(describe("down", b, shift, x, y));
  });
  c->SetOnMouseUp([&](TObject*, TMouseButton b, TShiftState shift, Integer x, Integer y) {
    events.push_back(describe("up", b, shift, x, y));
  });
  // Neither handler should run. They are set so that a stray click adds an entry and breaks the
  // comparison with a single expected string.
  c->SetOnClick([&](TObject*) { events.push_back("click"); });
  c->SetOnDblClick([&](TObject*) { events.push_back("dblclick"); });

  for (const Case& k : cases) {
    SCOPED_TRACE(k.msg);
    events.clear();
    c->Perform(k.msg, MK_SHIFT, MAKELPARAM(7, 9));
    EXPECT_EQ(events, std::vector<std::string>{k.expected});
  }
  // With this style the same six messages must fire nothing, although the handlers are still
  // assigned.
  c->SetControlStyle(c->GetControlStyle() + csNoStdEvents);
  events.clear();
  for (const Case& k : cases) c->Perform(k.msg, 0, MAKELPARAM(7, 9));
  EXPECT_TRUE(events.empty());
}

TEST_F(FormTest, AControlAnswersTheHitTestWithItsClientArea) {
  auto* label = new TLabel(FForm);
  EXPECT_EQ(label->Perform(CM_HITTEST, 0, 0), HTCLIENT);
}

TEST_F(FormTest, NotificationsComeOnlyOnChange) {
  auto* probe = Add<Probe>(FForm, Bounds(0, 0, 20, 20));
  probe->seen.clear();

  // Of these five calls two change something: the first SetEnabled(false) and SetColor(clRed). The
  // others set the value already held, so each notification is counted once.
  probe->SetEnabled(true);
  probe->SetEnabled(false);
  probe->SetEnabled(false);
  probe->SetColor(probe->GetColor());
  probe->SetColor(clRed);

  EXPECT_EQ(probe->Count(CM_ENABLEDCHANGED), 1);
  EXPECT_EQ(probe->Count(CM_COLORCHANGED), 1);
  EXPECT_FALSE(probe->GetParentColor());
}

TEST_F(FormTest, ChildrenFollowTheirParentsColourAndFont) {
  auto* panel = Add<TPanel>(FForm, Bounds(0, 0, 100, 100));
  auto* follower = Add<Probe>(panel, Bounds(0, 0, 10, 10));
  auto* own = Add<Probe>(panel, Bounds(20, 0, 10, 10));
  // Setting a colour or font of its own ends the following, so it has to happen before the panel
  // changes for the test to show that the own values survive.
  own->SetColor(clBlue);
  TFont big;
  big.SetHeight(-20);
  own->SetFont(&big);

  panel->SetColor(clYellow);
  TFont font;
  font.SetName("Arial");
  panel->SetFont(&font);

  EXPECT_EQ(follower->GetColor(), clYellow);
  // Taking over the parent's colour must not count as setting one. If it cleared this flag, the
  // control would follow the first change and miss the next.
  EXPECT_TRUE(follower->GetParentColor());
  EXPECT_EQ(follower->GetFont()->GetName(), "Arial");
  EXPECT_TRUE(follower->GetParentFont());
  EXPECT_EQ(own->GetColor(), clBlue);
  EXPECT_EQ(own->GetFont()->GetHeight(), -20);
  EXPECT_FALSE(own->GetParentFont());
}

}  // namespace
}  // namespace vcl::ctltest
