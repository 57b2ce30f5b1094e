// The Office 2007 day view's part tree: the day view header that only
// carries settings.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewHeader.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFormula.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibTarget.h"

namespace {

using DayViewHeader = CXTPCalendarThemeOffice2007::CTODayViewHeader;

class Office2007DayViewTree : public ::testing::Test {
 protected:
  Office2007DayViewTree() {
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new CXTPCalendarThemeOffice2007();
  }
  ~Office2007DayViewTree() override { m_pTheme->InternalRelease(); }
  CXTPCalendarThemeOffice2007* m_pTheme;
};

TEST_F(Office2007DayViewTree, TheDayViewHeaderStartsFromTheThemesHeaderAndDrawsNothing) {
  auto* pHeader = new DayViewHeader();
  pHeader->SetTheme(m_pTheme, m_pTheme);
  CXTPCalendarThemeOffice2007::CTOHeader* pThemeHeader = m_pTheme->GetHeaderPartX();
  pThemeHeader->m_TextCenter.fcsetToday.m_clrColor.SetCustomValue(RGB(1, 2, 3));
  pThemeHeader->m_clrTodayBaseColor.SetCustomValue(RGB(4, 5, 6));
  pThemeHeader->GetHeightFormula()->m_Constant.SetCustomValue(7);
  pHeader->m_TextLeftRight.fcsetNormal.m_clrColor.SetCustomValue(RGB(8, 9, 10));
  pHeader->RefreshMetrics(TRUE);
  EXPECT_EQ(pHeader->m_TextCenter.fcsetToday.m_clrColor.GetStandardColor(), RGB(1, 2, 3));
  EXPECT_EQ(pHeader->m_clrTodayBaseColor.GetColor(), RGB(4, 5, 6));
  ASSERT_NE(pHeader->GetHeightFormula(), nullptr) << "the Office 2007 header's child";
  EXPECT_EQ(pHeader->GetHeightFormula()->m_Constant.GetValue(), 7);
  EXPECT_EQ(pHeader->m_TextLeftRight.fcsetNormal.GetColor(), RGB(8, 9, 10)) << "its own custom";

  zel::testing::DibTarget dib(80, 30);
  dib.Fill(0xFFFFFFFF);
  CDC* pDC = CDC::FromHandle(dib.dc());
  pHeader->Draw(pDC, CRect(0, 0, 80, 30), 0, L"left", L"centre", L"right");
  EXPECT_TRUE(dib.IsUniform(RECT{0, 0, 80, 30}, RGB(255, 255, 255)));

  // Another theme: nothing is refreshed.
  auto* pLoose = new DayViewHeader();
  pLoose->RefreshMetrics(TRUE);
  EXPECT_EQ(pLoose->m_clrTodayBaseColor.GetColor(), COLORREF(-1));
  pLoose->InternalRelease();
  pHeader->InternalRelease();
}

}  // namespace
