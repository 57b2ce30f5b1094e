// Test support shared by the scroll-bar look tests.
#pragma once

#include <windows.h>

#include "xtp/common/XTPScrollBase.h"

namespace zel::testing {

// A windowless scroll base of a vertical bar 17 x 200, range 0..99, page
// 10, at 45; the tests set its look, enabled state, rectangle and range.
struct ScrollBarStub : CXTPScrollBase {
  CXTPScrollBarPaintManager* pm = nullptr;
  BOOL enabled = TRUE;
  RECT rc = {0, 0, 17, 200};
  SCROLLINFO si = {sizeof(SCROLLINFO), 0, 0, 99, 10, 45};
  SCROLLBAR_TRACKING track{};

  CWnd* GetParentWindow() const override { return nullptr; }
  BOOL IsScrollBarEnabled() const override { return enabled; }
  CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return pm; }
  void GetScrollBarRect(RECT* p) const override { *p = rc; }
  void GetScrollInfo(SCROLLINFO* p) const override {
    p->nMin = si.nMin;
    p->nMax = si.nMax;
    p->nPage = si.nPage;
    p->nPos = si.nPos;
  }
  void RedrawScrollBar() override {}
  void DoScroll(int, int) override {}

  // Pressed parts are the hot part while a press is tracked.
  void Press(int part) {
    m_pSBTrack = part ? &track : nullptr;
    m_spi.hotPart = part;
  }
};

}  // namespace zel::testing
