// The Office 2007 day part of the week and month views: where a day's
// expand button is hit.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Day.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"

using namespace calendar_testing;

namespace {

// Records the rectangle the rectangle form is asked with.
class RecordingDay : public CXTPCalendarThemeOffice2007::CTODay {
 public:
  using CXTPCalendarThemeOffice2007::CTODay::HitTestExpandButton;
  // Answers with a hit whatever the point, so the result shows only whether the point form passed
  // the call on. The using-declaration keeps that form visible beside this override.
  int HitTestExpandButton(CXTPCalendarViewDay* /*pViewDay*/, const CRect& rc,
                          const POINT* pPoint) override {
    m_rc = rc;
    m_pPoint = pPoint;
    ++m_nCalls;
    return kHitExpandButton;
  }
  CRect m_rc;
  const POINT* m_pPoint = nullptr;
  int m_nCalls = 0;
};

TEST(Office2007Day, TheExpandButtonIsHitFivePixelsInsideTheDaysRightAndBottom) {
  XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
  LocaleScope locale{1033};
  InteractionFixture x{2, CSize(400, 300)};
  auto* pTheme = new CXTPCalendarThemeOffice2007();
  auto* pDay = new RecordingDay();
  pDay->SetTheme(pTheme, pTheme);
  CXTPCalendarViewDay* pViewDay = x.view->GetViewDay(1);
  const POINT pt = {10, 10};
  // The theme is not installed in the calendar yet, and the point form returns 0 without asking
  // the rectangle form.
  EXPECT_EQ(pDay->HitTestExpandButton(pViewDay, &pt), 0) << "no window";
  EXPECT_EQ(pDay->m_nCalls, 0);

  // SetTheme takes over one reference; this extra one keeps the theme alive until the test's own
  // release, after the day part that refers to it.
  pTheme->InternalAddRef();
  x.calendar().SetTheme(pTheme);
  const CRect rcDay = pViewDay->GetDayRect();
  ASSERT_FALSE(rcDay.IsRectEmpty());
  EXPECT_EQ(pDay->HitTestExpandButton(pViewDay, &pt), RecordingDay::kHitExpandButton);
  // A day from (0, 0) to (200, 280) is asked with (0, 0, 195, 275); left and top stay.
  EXPECT_EQ(pDay->m_rc, CRect(rcDay.left, rcDay.top, rcDay.right - 5, rcDay.bottom - 5));
  EXPECT_EQ(pDay->m_pPoint, &pt);
  EXPECT_EQ(pDay->HitTestExpandButton(nullptr, &pt), 0);
  // Still one: a null day is turned away before the rectangle form is reached.
  EXPECT_EQ(pDay->m_nCalls, 1);
  x.calendar().SetTheme(nullptr);
  pDay->InternalRelease();
  pTheme->InternalRelease();
}

}  // namespace
