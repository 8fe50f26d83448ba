// The backends add themselves to the platform's registry; the window manager finds them only
// there, so a backend whose registration is lost (a file left out of the library) shows here.
#include <gtest/gtest.h>
#include <link.h>

#include <string>

#include "WindowFixture.h"
#include "platform/Platform.h"

namespace vcl::win32 {
namespace {

Backend* NoBackend() { return nullptr; }

TEST(WindowBackend, EachBuiltBackendIsRegisteredUnderItsName) {
  BackendFactory headless = FindBackend("headless");
  ASSERT_NE(headless, nullptr);
#ifdef VCL_HAVE_SDL
  EXPECT_NE(FindBackend("sdl"), nullptr);
#else
  EXPECT_EQ(FindBackend("sdl"), nullptr);
#endif
  EXPECT_EQ(FindBackend("wayland"), nullptr);

  // A second registration under a taken name does not replace the backend's own factory.
  RegisterBackend("headless", NoBackend);
  EXPECT_EQ(FindBackend("headless"), headless);
}

TEST(WindowBackend, TheSuiteRunsOnTheHeadlessBackend) {
  // ctest sets VCL_BACKEND=headless for every test binary.
  EXPECT_STREQ(CurrentBackend().Name(), "headless");
}

class WindowBackendMapsTest : public wmtest::WindowTest {};

// The library does not link SDL2 (its calls live in a module mapped when the sdl backend
// starts): a program on the headless backend, a window shown and painted, maps none of it.
TEST_F(WindowBackendMapsTest, AHeadlessProgramMapsNoSdl) {
  HWND top = Create(wmtest::kTop, {0, 0, 40, 40}, nullptr, wmtest::kWhiteClass);
  ASSERT_NE(top, nullptr);
  UpdateWindow(top);
  std::string mapped;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* out) {
        *static_cast<std::string*>(out) += std::string(info->dlpi_name) + "\n";
        return 0;
      },
      &mapped);
  EXPECT_EQ(mapped.find("libSDL2"), std::string::npos) << mapped;
  EXPECT_EQ(mapped.find("libvclsdl"), std::string::npos) << mapped;
}

class WindowTitleTest : public wmtest::WindowTest {};

TEST_F(WindowTitleTest, IsTheStoredTextAndRunsNoWindowProcedure) {
  HWND top = Create(WS_POPUP, {0, 0, 50, 50});
  ASSERT_TRUE(SetWindowTextA(top, "Заказы"));
  log().clear();
  EXPECT_EQ(WindowTitle(top), "Заказы");
  EXPECT_TRUE(log().empty());
  DestroyWindow(top);
  EXPECT_EQ(WindowTitle(top), "");
}

}  // namespace
}  // namespace vcl::win32
