// The control's bar counting the layouts it commits, and the fixture whose
// Ribbons are made with it. The header defines the bar's run-time class
// record: include it in one source file of a test program.
#pragma once

#include "controls/ribbon/tests/RibbonFormTest.h"

class CCountingRibbonBar : public CZELRibbonBarEx {
  DECLARE_DYNCREATE(CCountingRibbonBar)
 public:
  CSize CalcDockingLayout(int nLength, DWORD dwMode, int nWidth = 0) override {
    if (dwMode & LM_COMMIT) ++m_nLayouts;
    return CZELRibbonBarEx::CalcDockingLayout(nLength, dwMode, nWidth);
  }
  int m_nLayouts = 0;
};
IMPLEMENT_DYNCREATE(CCountingRibbonBar, CZELRibbonBarEx)

namespace zel::ribbontest {

class RibbonCountingTest : public RibbonFormTest {
 protected:
  void SetUp() override {
    m_pBarClass = CZELParentWnd::GetRibbonBarClass();
    CZELParentWnd::SetRibbonBarClass(RUNTIME_CLASS(CCountingRibbonBar));
  }
  void TearDown() override {
    RibbonFormTest::TearDown();
    CZELParentWnd::SetRibbonBarClass(m_pBarClass);
  }
  CCountingRibbonBar* Bar() const { return static_cast<CCountingRibbonBar*>(RibbonFormTest::Bar()); }

 private:
  CRuntimeClass* m_pBarClass = nullptr;
};

}  // namespace zel::ribbontest
