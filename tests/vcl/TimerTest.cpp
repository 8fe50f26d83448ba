// Timers through the message loop, on the manual clock: when WM_TIMER comes, how enabling and
// the interval change it, several timers side by side, and TTimer in form files.
#include "ControlsFixture.h"
#include "platform/Platform.h"
#include "vcl/Streams.h"

namespace vcl::ctltest {
namespace {

class TimerTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    win32::UseManualClock(1000);
  }
  void TearDown() override {
    win32::UseSteadyClock();
    FormTest::TearDown();
  }
  // Moves the clock and lets the loop run what is due.
  void Wait(DWORD ms) {
    win32::AdvanceManualClock(ms);
    Application->ProcessMessages();
  }
  TTimer* Counting(Cardinal interval, Integer& count) {
    auto* timer = new TTimer(FForm);
    timer->SetInterval(interval);
    timer->SetOnTimer([&count](TObject*) { ++count; });
    return timer;
  }
};

TEST_F(TimerTest, FiresThroughTheLoopOncePerPeriodAndOnceWhenLate) {
  Integer ticks = 0;
  TTimer* timer = Counting(100, ticks);
  EXPECT_TRUE(timer->IsRunning());
  const struct {
    DWORD wait;
    Integer total;
  } steps[] = {{0, 0}, {99, 0}, {1, 1}, {50, 1}, {50, 2}, {1000, 3}, {99, 3}, {1, 4}};
  for (const auto& step : steps) {
    Wait(step.wait);
    EXPECT_EQ(ticks, step.total) << "after waiting " << step.wait;
  }
  // Nothing fires outside the loop, however late.
  win32::AdvanceManualClock(500);
  EXPECT_EQ(ticks, 4);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 5);
}

TEST_F(TimerTest, DisablingStopsItAndEnablingOrANewIntervalStartsAWholePeriod) {
  Integer ticks = 0;
  TTimer* timer = Counting(100, ticks);
  Wait(60);
  timer->SetEnabled(false);
  EXPECT_FALSE(timer->IsRunning());
  Wait(500);
  EXPECT_EQ(ticks, 0);
  timer->SetEnabled(true);
  Wait(60);
  EXPECT_EQ(ticks, 0);  // the period began again when it was enabled
  Wait(40);
  EXPECT_EQ(ticks, 1);
  timer->SetInterval(300);
  Wait(200);
  EXPECT_EQ(ticks, 1);
  Wait(100);
  EXPECT_EQ(ticks, 2);
  // Without an interval or a handler no platform timer runs.
  timer->SetInterval(0);
  EXPECT_FALSE(timer->IsRunning());
  timer->SetInterval(100);
  timer->SetOnTimer(nullptr);
  EXPECT_FALSE(timer->IsRunning());
}

TEST_F(TimerTest, SeveralTimersKeepTheirOwnPeriods) {
  Integer fast = 0, slow = 0;
  Counting(100, fast);
  TTimer* second = Counting(250, slow);
  for (int i = 0; i < 10; ++i) Wait(50);  // 500 ms in all
  EXPECT_EQ(fast, 5);
  EXPECT_EQ(slow, 2);
  // A timer freed while it is due never reaches its handler.
  win32::AdvanceManualClock(250);
  delete second;
  Application->ProcessMessages();
  EXPECT_EQ(slow, 2);
  EXPECT_EQ(fast, 6);
}

TEST_F(TimerTest, AWindowTimerSendsWmTimerToItsWindowUntilKilled) {
  auto* probe = Add<Probe>(FForm, Bounds(0, 0, 10, 10));
  ShowForm();
  HWND hwnd = probe->GetHandle();
  EXPECT_EQ(SetTimer(hwnd, 7, 5, nullptr), 7u);  // below 10 ms counts as 10
  Wait(9);
  EXPECT_EQ(probe->Count(WM_TIMER), 0);
  Wait(1);
  ASSERT_EQ(probe->Count(WM_TIMER), 1);
  EXPECT_EQ(probe->Last(WM_TIMER)->WParam, 7u);
  EXPECT_TRUE(KillTimer(hwnd, 7));
  EXPECT_FALSE(KillTimer(hwnd, 7));
  Wait(100);
  EXPECT_EQ(probe->Count(WM_TIMER), 1);
  EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x7777), 1, 10, nullptr), 0u);  // a stale window
}

TEST_F(TimerTest, AFormFileKeepsItsTimerAndAReadTimerStartsOnceLoaded) {
  const std::string text =
      "object TimerForm: TForm\n"
      "  Left = 0\n"
      "  Top = 0\n"
      "  Caption = 'T'\n"
      "  ClientHeight = 100\n"
      "  ClientWidth = 100\n"
      "  Font.Charset = DEFAULT_CHARSET\n"
      "  Font.Color = clWindowText\n"
      "  Font.Height = -11\n"
      "  Font.Name = 'MS Sans Serif'\n"
      "  Font.Style = []\n"
      "  object TimerWaiting: TTimer\n"
      "    Enabled = False\n"
      "    Interval = 900\n"
      "    Left = 56\n"
      "    Top = 40\n"
      "  end\n"
      "  object Timer1: TTimer\n"
      "    Left = 8\n"
      "  end\n"
      "end\n";
  TForm form(nullptr);
  ReadFormData(text, &form);
  auto* waiting = As<TTimer>(form.FindComponent("TimerWaiting"));
  auto* plain = As<TTimer>(form.FindComponent("Timer1"));
  ASSERT_NE(waiting, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(waiting->GetEnabled());
  EXPECT_EQ(waiting->GetInterval(), 900u);
  EXPECT_EQ(plain->GetInterval(), 1000u);
  EXPECT_EQ(FormFileRewritten(&form, true), text);
  Integer ticks = 0;
  plain->SetOnTimer([&](TObject*) { ++ticks; });
  Wait(1000);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace vcl::ctltest
