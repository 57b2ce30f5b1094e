// GDI+ for the tests of one program, and a minimal drawing object.
#pragma once

#include <gtest/gtest.h>

#include "controls/sketch/ZELSketchObject.h"

namespace sketch_test {

// Started once per program, as the library's application object does.
class GdiplusEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&m_token, &input, nullptr), Gdiplus::Ok);
  }
  void TearDown() override { Gdiplus::GdiplusShutdown(m_token); }

 private:
  ULONG_PTR m_token = 0;
};

}  // namespace sketch_test
