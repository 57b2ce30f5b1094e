// What the Office 2007 event tests share: a calendar window showing one
// day (16 March 2026) with the Office 2007 theme installed, its memory
// provider, the fixed clock, the own picture set of the test program, an
// event part with icon switches as the views' event parts have, and a
// white picture to draw into.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarEventCategory.h"
#include "xtp/calendar/model/XTPCalendarEventLabel.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayView.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewDay.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewEvents.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007DayViewGroup.h"
#include "xtp/calendar/paint/office2007/XTPCalendarThemeOffice2007Event.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeEventIcons.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPResourceImages.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace office2007_testing {

using calendar_testing::InteractionFixture;
using calendar_testing::LocaleScope;
using EventPart = CXTPCalendarThemeOffice2007::CTOEvent;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The own set's glyph colour (resources/themes/themes.toml).
constexpr COLORREF kGlyphColor = RGB(32, 66, 112);

inline COleDateTime March16(int nHour, int nMinute = 0) {
  return COleDateTime(2026, 3, 16, nHour, nMinute, 0);
}

// The theme with its flat style and its pictures under the test's hand.
class TestTheme : public CXTPCalendarThemeOffice2007 {
 public:
  void SetFlatStyle(BOOL bFlat) { m_bFlatStyle = bFlat; }
  CXTPResourceImage* GetBitmap(LPCTSTR pcszName) override {
    if (m_strHidden == pcszName) return nullptr;
    return CXTPCalendarThemeOffice2007::GetBitmap(pcszName);
  }
  CString m_strHidden;  // a picture the theme does not find
};

// An event part with icon switches (child 0), all on.
class IconsEventPart : public EventPart {
 public:
  CXTPCalendarThemePart* CreateChild0() override {
    auto* pIcons = new CXTPCalendarTheme::CTOEventIconsToDraw();
    pIcons->SetStandardValue(TRUE, TRUE, TRUE, TRUE, TRUE);
    return pIcons;
  }
  CXTPCalendarTheme::CTOEventIconsToDraw* GetEventIconsToDraw() override {
    return GetChildCount() ? dynamic_cast<CXTPCalendarTheme::CTOEventIconsToDraw*>(GetChildAt(0))
                           : nullptr;
  }
};

// A white picture drawn into through a CDC.
struct Picture : zel::testing::DibPicture {
  Picture(int cx, int cy) : DibPicture(cx, cy, RGB(255, 255, 255)) {}
};

class Office2007Events : public ::testing::Test {
 protected:
  Office2007Events() {
    // No shared style: colours and pictures of the theme's own set.
    XTPResourceImages()->SetResourceModule(::GetModuleHandleW(nullptr), L"NO_SUCH_INI");
    m_pTheme = new TestTheme();
    x.calendar().SetTheme(m_pTheme);
    m_pPart = new IconsEventPart();
    m_pPart->SetTheme(m_pTheme, m_pTheme);
    m_pPart->RefreshMetrics(TRUE);
    x.view->SetTopRow(16);
  }
  ~Office2007Events() override {
    m_pPart->InternalRelease();
    x.calendar().SetTheme(nullptr);
  }
  CXTPCalendarData* data() { return x.data(); }
  // A stored event of 16 March, laid out; its box in the day view.
  CXTPCalendarViewEvent* Box(LPCWSTR pcszSubject, int nStartHour, int nEndHour) {
    calendar_testing::StoreEvent(data(), March16(nStartHour), March16(nEndHour), pcszSubject);
    x.Refresh();
    return x.Box(pcszSubject);
  }
  CXTPCalendarViewEvent* Box(CXTPCalendarEventPtr ptrEvent) {
    data()->AddEvent(ptrEvent.GetInterfacePtr());
    x.Refresh();
    return x.Box(ptrEvent->GetSubject());
  }
  CXTPCalendarEventPtr NewEvent(LPCWSTR pcszSubject, int nStartHour = 9, int nEndHour = 10) {
    CXTPCalendarEventPtr ptrEvent = data()->NewEvent();
    ptrEvent->SetStartTime(March16(nStartHour));
    ptrEvent->SetEndTime(March16(nEndHour));
    ptrEvent->SetSubject(pcszSubject);
    return ptrEvent;
  }
  // The day view's part for timed boxes, which draws the boxes of x.
  CXTPCalendarThemeOffice2007::CTODayViewEvent_SingleDay* BoxPart() {
    CXTPCalendarThemeOffice2007::CTODayView* pDayView = m_pTheme->GetDayViewPartX();
    CXTPCalendarThemeOffice2007::CTODayViewDay* pDay = pDayView ? pDayView->GetDayPartX() : nullptr;
    CXTPCalendarThemeOffice2007::CTODayViewDayGroup* pGroup =
        pDay ? pDay->GetGroupPartX() : nullptr;
    return pGroup ? pGroup->GetSingleDayEventPartX() : nullptr;
  }
  // Label 1 in the given colour.
  int Label(COLORREF clr) {
    CXTPCalendarEventLabels* pLabels = data()->GetLabelList();
    const int nIndex = pLabels ? pLabels->FindIndex(1) : -1;
    CXTPCalendarEventLabel* pLabel = nIndex >= 0 ? pLabels->GetAt(nIndex, FALSE) : nullptr;
    if (pLabel) pLabel->m_clrColor = clr;
    return 1;
  }

  LocaleScope locale{1033};
  InteractionFixture x{1, CSize(400, 300)};
  TestTheme* m_pTheme = nullptr;
  IconsEventPart* m_pPart = nullptr;
};

}  // namespace office2007_testing
