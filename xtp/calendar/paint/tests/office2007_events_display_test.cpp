// Single-day events drawn with the Office 2007 event part for a person to
// look at, written as calendar-office2007-events.png: each busy status, a
// label, a category and a selection, with glyphs, in the boxes the day
// view laid out. The day view's cells are still those its Office 2007
// parts leave to the classic painter; each box is drawn from the event
// part's colours, busy bar, light edge and icons.
#include <gtest/gtest.h>

#include <windows.h>

#include "FormImage.h"
#include "Office2007EventsTesting.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "zel/testing/ScreenshotPath.h"

using namespace office2007_testing;

namespace {

class Office2007EventsOnScreen : public Office2007Events {
 protected:
  // One box as the event part draws it; the busy bar's width.
  int DrawBox(CDC* pDC, CXTPCalendarViewEvent* pBox) {
    const CRect rc = pBox->GetEventRect();
    COLORREF clrBorder = 0, clrBorderNotSel = 0;
    CXTPPaintManagerColorGradient grc;
    m_pPart->GetEventColors(pDC, pBox, clrBorder, clrBorderNotSel, grc);
    const BOOL bSelected = pBox->IsSelected();
    m_pTheme->DrawEventShape(pDC, rc, clrBorder, bSelected, &grc);
    m_pTheme->DrawEventHighlight(pDC, rc.left + 1, rc.top + 1, rc.right - 1, &grc, 3,
                                 rc.bottom - 1);
    int nBar = 0;
    m_pPart->DrawBusyStatusBar(pDC, pBox, m_pTheme, rc, &nBar);
    const CRect rcIcons(rc.left + nBar + 4, rc.top + 2, rc.right - 3, rc.top + 15);
    const CSize szIcons = m_pPart->DrawIcons(pBox, pDC, rcIcons, FALSE);
    CRect rcText(rc.left + nBar + 4, rc.top + 2, rc.right - 3 - szIcons.cx, rc.bottom - 2);
    CXTPCalendarTheme::CThemeFontColorSetValue& subject =
        bSelected ? m_pPart->m_fcsetSelected.fcsetSubject : m_pPart->m_fcsetNormal.fcsetSubject;
    CXTPFontDC fnt(pDC, subject.GetFont(), subject.GetColor());
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(pBox->GetEvent()->GetSubject(), &rcText, DT_WORDBREAK | DT_NOPREFIX);
    return nBar;
  }
};

TEST_F(Office2007EventsOnScreen, EachStatusLabelCategoryAndSelection) {
  x.calendar().MoveWindow(0, 0, 420, 480);
  struct Row {
    LPCWSTR pcszSubject;
    int nStartHour, nEndHour, nBusyStatus;
    BOOL bLabel, bCategory, bReminder, bMeeting, bPrivate, bSelected;
    COLORREF clrBar;  // a pixel inside the busy bar; -1: not probed
  } rows[] = {
      {L"Free", 8, 9, 0, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, kWhite},
      {L"Tentative", 9, 10, 1, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, COLORREF(-1)},
      {L"Busy", 10, 11, 2, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, COLORREF(-1)},
      {L"Out of office", 11, 12, 3, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, RGB(132, 0, 132)},
      {L"Label", 12, 13, 3, TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, RGB(132, 0, 132)},
      {L"Category", 13, 14, 0, FALSE, TRUE, TRUE, TRUE, TRUE, FALSE, kWhite},
      {L"Selected", 14, 15, 3, TRUE, FALSE, FALSE, TRUE, FALSE, TRUE, RGB(132, 0, 132)},
  };
  for (const Row& r : rows) {
    CXTPCalendarEventPtr ptrEvent = NewEvent(r.pcszSubject, r.nStartHour, r.nEndHour);
    ptrEvent->SetBusyStatus(r.nBusyStatus);
    if (r.bLabel) ptrEvent->SetLabelID(Label(RGB(255, 0, 0)));
    if (r.bCategory) ptrEvent->GetCategories()->Add(4);
    ptrEvent->SetReminder(r.bReminder);
    ptrEvent->SetMeeting(r.bMeeting);
    ptrEvent->SetPrivate(r.bPrivate);
    data()->AddEvent(ptrEvent.GetInterfacePtr());
  }
  x.Refresh();
  x.view->SetTopRow(16);
  x.Refresh();
  for (const Row& r : rows)
    if (r.bSelected) x.Box(r.pcszSubject)->SetSelected(TRUE);

  Picture pic(420, 480);
  // The theme has no day-view part yet: the cells as the classic order
  // draws them, the boxes over them.
  x.view->DrawClassic(&pic.dc);
  for (const Row& r : rows) {
    SCOPED_TRACE(CStringA(r.pcszSubject).GetString());
    CXTPCalendarViewEvent* pBox = x.Box(r.pcszSubject);
    ASSERT_NE(pBox, nullptr);
    ASSERT_GT(pBox->GetEventRect().Height(), 15) << "a row or more in sight";
    const int nBar = DrawBox(&pic.dc, pBox);
    EXPECT_EQ(nBar, r.nBusyStatus == 2 ? 0 : 6) << "busy draws no bar";
    const CRect rc = pBox->GetEventRect();
    if (r.clrBar != COLORREF(-1)) {
      EXPECT_EQ(pic.dib.Pixel(rc.left + 3, rc.CenterPoint().y), r.clrBar);
    }
    const int nGlyphs = r.bReminder + r.bMeeting + r.bPrivate;
    EXPECT_EQ(pic.dib.CountColor(rc, kGlyphColor) > 0, nGlyphs > 0);
  }
  const std::wstring path = zel::testing::ScreenshotPath(L"calendar-office2007-events");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(pic.dib.bitmap(), path.c_str()));
}

}  // namespace
