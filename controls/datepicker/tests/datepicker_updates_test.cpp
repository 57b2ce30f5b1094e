// How often the DatePicker lays its date picker out and draws it: once for
// its creation, once for a resize, once for a list of day styles. The
// control is made in the test process on a shown host form, its picker
// given a painter that counts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "controls/datepicker/ZELDatePickerCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/datepicker/XTPDatePickerPaintManager.h"

namespace {

// Every automatic layout measures a month once; every drawing starts with
// the background.
class CountingPainter : public CXTPDatePickerPaintManager {
 public:
  CSize CalcMonthSize(CDC* pDC) override {
    ++m_nLayouts;
    return CXTPDatePickerPaintManager::CalcMonthSize(pDC);
  }
  void DrawBackground(CDC* pDC, CRect rc) override {
    ++m_nDraws;
    CXTPDatePickerPaintManager::DrawBackground(pDC, rc);
  }
  int m_nLayouts = 0;
  int m_nDraws = 0;
};

class DatePickerUpdates : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_form.Create(::GetModuleHandleW(nullptr)));
    ::ShowWindow(m_form.hwnd(), SW_SHOWNA);
    m_hHost = ::CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 10, 10,
                                420, 220, m_form.hwnd(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(m_hHost, nullptr);
    m_p = new CZELDatePickerCtrl;
    m_painter = new CountingPainter;
    m_p->GetPicker().SetPaintManager(m_painter);
    m_painter->m_nLayouts = m_painter->m_nDraws = 0;
  }
  void TearDown() override {
    if (m_p) {
      if (m_p->GetSafeHwnd()) m_p->DestroyWindow();
      m_p->ExternalRelease();
    }
    if (m_form.hwnd()) ::DestroyWindow(m_form.hwnd());
  }
  // The form's pending paints, done now.
  void Paint() { ::RedrawWindow(m_form.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }
  void Reset() { m_painter->m_nLayouts = m_painter->m_nDraws = 0; }

  zel::host::HostForm m_form;
  HWND m_hHost = nullptr;
  CZELDatePickerCtrl* m_p = nullptr;
  CountingPainter* m_painter = nullptr;  // owned by the picker
};

TEST_F(DatePickerUpdates, CreationResizeAndStyleListsLayOutAndDrawOnce) {
  ASSERT_TRUE(m_p->CreateControlWindow(m_hHost, CRect(0, 0, 400, 200)));
  // Shown as the container shows it once it is in place.
  ::ShowWindow(m_p->GetSafeHwnd(), SW_SHOWNA);
  Paint();
  EXPECT_EQ(m_painter->m_nLayouts, 1) << "creation";
  EXPECT_EQ(m_painter->m_nDraws, 1) << "creation";

  const struct {
    int cx, cy;
  } sizes[] = {{401, 200}, {400, 200}, {400, 380}};
  for (const auto& s : sizes) {
    Reset();
    ::SetWindowPos(m_p->GetSafeHwnd(), nullptr, 0, 0, s.cx, s.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The resize paints at once; the form's paint after it draws nothing more.
    EXPECT_EQ(m_painter->m_nDraws, 1) << s.cx << " x " << s.cy;
    Paint();
    EXPECT_EQ(m_painter->m_nLayouts, 1) << s.cx << " x " << s.cy;
    EXPECT_EQ(m_painter->m_nDraws, 1) << s.cx << " x " << s.cy;
  }

  Reset();
  const std::wstring days = L"19480" + std::wstring(1, g_chFM) + L"19481" + g_chFM + L"19482";
  m_p->SetDayStyles(L"Red", days.c_str());
  Paint();
  EXPECT_EQ(m_painter->m_nLayouts, 0) << "day styles";
  EXPECT_EQ(m_painter->m_nDraws, 1) << "day styles";
}

}  // namespace
