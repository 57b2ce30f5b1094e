// Test support shared by the tooltip tests.
#pragma once

#include <windows.h>

#include "xtp/common/XTPImageManagerIcon.h"
#include "zel/testing/TestImages.h"

namespace zel::testing {

// An image-manager icon of one colour, nSize pixels square.
struct SolidTipIcon {
  SolidTipIcon(int nSize, Bgra color) : icon(1, nSize, nSize) {
    icon.GetIcon().SetIcon(MakeIcon(nSize, nSize, [color](int, int) { return color; }));
  }
  CXTPImageManagerIcon icon;
};

}  // namespace zel::testing
