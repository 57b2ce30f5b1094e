// Shared pieces of the GDI, DC and image-list tests.
#pragma once

#include <gtest/gtest.h>

#include "TestResources.h"
#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace zel::testing {

// Colours of the cells of IDB_TEST_CELLS.
inline constexpr COLORREF kCellColors[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
inline constexpr COLORREF kMagenta = RGB(255, 0, 255);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);

// Every test starts and ends without temporary wrappers.
class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override { zel::mfc::FreeTemporaryGdiObjects(); }
  void TearDown() override {
    zel::mfc::FreeTemporaryGdiObjects();
    EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());
  }
};

}  // namespace zel::testing
