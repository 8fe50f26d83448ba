// Each test binary runs against the build it was compiled for.
#include <gtest/gtest.h>

#include "vcl/System.h"

TEST(LibraryVersion, IsTheBuildThisBinaryWasCompiledFor) {
  EXPECT_EQ(vcl::VclVersion(), VCL_VERSION);
  EXPECT_EQ(vcl::VclPackageName(), VCL_VERSION == 40 ? "vcl40" : "vcl30");
}
