// When the accessibility layer starts: decided once, the first time the message loop waits, and
// without a bus nothing of it is loaded.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "access/AccessModule.h"
#include "access/AccessStartup.h"
#include "platform/Platform.h"
#include "vcl/Messages.h"

namespace vcl::access {

namespace {

TEST(AccessStartup, TheSettingTheDisplayAndTheBusDecide) {
  struct Case {
    const char* setting;
    const char* backend;
    bool busAnnounced;
    AccessMode mode;
  };
  const Case cases[] = {
      {nullptr, "sdl", true, AccessMode::Probe},    {nullptr, "sdl", false, AccessMode::Off},
      {nullptr, "headless", true, AccessMode::Off}, {"", "sdl", true, AccessMode::Probe},
      {"0", "sdl", true, AccessMode::Off},          {"1", "headless", false, AccessMode::Forced},
      {"1", "sdl", false, AccessMode::Forced},      {"yes", "sdl", false, AccessMode::Off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.setting ? c.setting : "(unset)") + " " + c.backend +
                 (c.busAnnounced ? " bus" : ""));
    EXPECT_EQ(AccessModeFor(c.setting, c.backend, c.busAnnounced), c.mode);
  }
}

// ctest runs this binary headless with no bus named: whether this test or an earlier wait of
// the loop made the decision, the module must not be mapped.
TEST(AccessStartup, WithoutABusTheFirstWaitUnhooksItAndLoadsNothing) {
  unsetenv("VCL_ACCESSIBILITY");
  if (win32::IdleHandler first = win32::CurrentIdleHandler()) first();
  EXPECT_EQ(win32::CurrentIdleHandler(), nullptr);
  // Looked up by the path it would be mapped from: the module has no soname to match.
  const String module = win32::LibraryFolder() + "/" + ModuleFileName();
  EXPECT_EQ(dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << module << " was mapped";
}

TEST(AccessStartup, TheIdleHandlerRunsOnlyWhenTheLoopIsAboutToWait) {
  const win32::IdleHandler saved = win32::CurrentIdleHandler();
  static int runs;
  runs = 0;
  win32::SetIdleHandler([] {
    ++runs;
    PostMessageA(nullptr, WM_USER, 0, 0);  // gives the waiting GetMessageA something to return
  });
  MSG msg;
  PostMessageA(nullptr, WM_USER + 1, 0, 0);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
  EXPECT_EQ(runs, 0) << "a message was waiting";
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(runs, 1);
  win32::SetIdleHandler(saved);
}

}  // namespace

}  // namespace vcl::access
