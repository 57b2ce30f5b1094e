// What the print job's and the page's tests share: a print view on a hidden
// parent with the clock fixed, a letter-size page of a 100-DPI printer
// drawn into a DIB, and a print or preview run through the view's printing
// calls that records what each page showed.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "xtp/calendar/views/XTPCalendarControl.h"
#include "xtp/calendar/views/XTPCalendarControlView.h"
#include "xtp/calendar/views/XTPCalendarControlViewPrintOptions.h"
#include "xtp/calendar/views/XTPCalendarDayView.h"
#include "xtp/calendar/views/XTPCalendarMonthView.h"
#include "xtp/calendar/views/XTPCalendarMonthViewGrid.h"
#include "xtp/calendar/views/tests/CalendarViewsTesting.h"
#include "xtp/common/XTPPrintPageHeaderFooter.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

namespace print_testing {

// A print view that records the month calendars the date header draws.
class RecordingPrintView : public CXTPCalendarControlView {
 public:
  struct Month {
    int nYear;
    int nMonth;
    CRect rc;
  };
  void DrawMonthCalendar(BOOL bCalculateOnly, CDC* pDC, COleDateTime dtMonth,
                         CRect* prcMonth) override {
    CXTPCalendarControlView::DrawMonthCalendar(bCalculateOnly, pDC, dtMonth, prcMonth);
    if (!bCalculateOnly) m_months.push_back({dtMonth.GetYear(), dtMonth.GetMonth(), *prcMonth});
  }
  // The page number and first row of every page drawn.
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override {
    const UINT nPage = pInfo ? pInfo->m_nCurPage : 0;
    CXTPCalendarControlView::OnPrint(pDC, pInfo);
    CXTPCalendarDayView* pDayView = GetCalendarCtrl() ? GetCalendarCtrl()->GetDayView() : nullptr;
    m_printed.push_back({nPage, pDayView ? pDayView->GetTopRow() : 0,
                         pDayView ? pDayView->GetVisibleRowCount() : 0});
  }
  struct Printed {
    UINT nPage;
    int nTopRow;
    int nVisibleRows;
  };
  std::vector<Month> m_months;
  std::vector<Printed> m_printed;
};

// A DC over a DIB that records what is written with DrawText and in which
// font height.
class TextRecordingDC : public zel::testing::DibDC {
 public:
  struct Text {
    std::wstring strText;
    CRect rc;
    LONG nFontHeight;
  };
  using DibDC::DibDC;
  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) override {
    LOGFONTW lf = {};
    ::GetObjectW(::GetCurrentObject(m_hDC, OBJ_FONT), sizeof(lf), &lf);
    const std::wstring strText =
        nCount < 0 ? std::wstring(lpszString) : std::wstring(lpszString, size_t(nCount));
    m_texts.push_back({strText, *lpRect, std::labs(lf.lfHeight)});
    return CDC::DrawText(lpszString, nCount, lpRect, nFormat);
  }
  std::vector<Text> m_texts;
};

// The view as a child of a hidden parent; the window deletes the view.
class PrintViewFixture {
 public:
  explicit PrintViewFixture(CSize size = CSize(500, 400)) {
    m_pView = new RecordingPrintView;
    m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(CPoint(0, 0), size), &m_parent,
                    AFX_IDW_PANE_FIRST);
  }
  ~PrintViewFixture() {
    if (m_pView->GetSafeHwnd()) m_pView->DestroyWindow();
  }
  PrintViewFixture(const PrintViewFixture&) = delete;
  PrintViewFixture& operator=(const PrintViewFixture&) = delete;

  RecordingPrintView& view() { return *m_pView; }
  CXTPCalendarControl& calendar() { return *m_pView->GetCalendarCtrl(); }
  CXTPCalendarDayView* dayView() { return calendar().GetDayView(); }
  CXTPCalendarMonthView* monthView() { return calendar().GetMonthView(); }
  CXTPCalendarControlViewPrintOptions& options() { return *m_pView->m_pPrintOptions; }

  // The day view active, showing the days from dtFirst.
  void ShowDays(const COleDateTime& dtFirst, int nDays) {
    CXTPCalendarDayView* pDayView = dayView();
    calendar().SetActiveView(pDayView);
    pDayView->ShowDays(dtFirst, dtFirst + COleDateTimeSpan(double(nDays - 1)));
    Refresh();
  }
  // The view's height in which the day view shows nRows rows on screen.
  void FitVisibleRows(int nRows) {
    CRect rc;
    m_pView->GetClientRect(&rc);
    for (int i = 0; i < 8 && dayView()->GetVisibleRowCount() != nRows; ++i) {
      const int nRowHeight = std::max(1, dayView()->GetRowHeight());
      rc.bottom += (nRows - dayView()->GetVisibleRowCount()) * nRowHeight;
      m_pView->SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOMOVE);
      Refresh();
    }
  }
  void Refresh() {
    calendar().Populate();
    calendar().AdjustLayout();
  }

  calendar_testing::ClockScope m_clock;
  calendar_testing::HiddenParent m_parent;
  RecordingPrintView* m_pView;
};

// A letter-size page of a 100-DPI printer (850 x 1100 dots) on white.
class PrinterPage {
 public:
  explicit PrinterPage(CSize dots = CSize(850, 1100)) : m_dots(dots), m_dib(dots.cx, dots.cy) {
    Clear();
    m_dc.m_bPrinting = TRUE;
  }
  PrinterPage(const PrinterPage&) = delete;
  PrinterPage& operator=(const PrinterPage&) = delete;

  void Clear() { m_dib.Fill(0xFFFFFFFF); }
  // The framework's steps before a page: the view's mapping, then the
  // drawing rectangle in logical units. A memory DC reports the screen's
  // resolution, so the printer's 100 dots per inch are put in afterwards.
  void Prepare(CXTPCalendarControlView& view, CPrintInfo& info) {
    ::SetLayout(m_dc.m_hDC, 0);
    view.OnPrepareDC(&m_dc, &info);
    m_dc.SetViewportExt(100, 100);
    info.m_rectDraw.SetRect(0, 0, m_dots.cx, m_dots.cy);
    m_dc.DPtoLP(&info.m_rectDraw);
  }
  // The page pixel of a logical point.
  COLORREF At(CPoint pt) const {
    m_dc.LPtoDP(&pt);
    return m_dib.Pixel(pt.x, pt.y);
  }
  CRect ToDots(CRect rc) const {
    m_dc.LPtoDP(&rc);
    return rc;
  }

  CSize m_dots;
  zel::testing::DibTarget m_dib;
  zel::testing::DibDC m_dc{m_dib};
};

// What one page showed of the day view and of the page.
struct PageRecord {
  UINT nPage;
  int nTopRow;
  int nVisibleRows;
  CRect rcCalendar;
  CRect rcBody;
};

// Runs a job the way the framework does: printing goes on page by page up
// to the print dialog's to-page (1, as the dialog had it) unless the job's
// page count grew past it, while the view lets it; a preview shows page
// after page while the view says there is a next one. At most nLimit pages.
class JobRun {
 public:
  JobRun(CXTPCalendarControlView& view, PrinterPage& page, BOOL bPreview)
      : m_view(view), m_page(page) {
    m_info.m_bPreview = bPreview;
    m_info.SetMaxPage(1);
    m_info.m_pd.nToPage = 1;
  }
  void Begin() {
    m_view.OnBeginPrinting(&m_page.m_dc, &m_info);
    m_nMaxPageAtStart = m_info.GetMaxPage();
  }
  // One page drawn as page nPage; in preview the page is asked afresh.
  PageRecord PrintPage(UINT nPage) {
    m_info.m_nCurPage = nPage;
    if (m_info.m_bPreview) m_info.m_bContinuePrinting = TRUE;
    m_page.Clear();
    m_page.Prepare(m_view, m_info);
    m_view.OnPrint(&m_page.m_dc, &m_info);
    PageRecord record{nPage, 0, 0, m_view.m_rcCalendar, m_view.m_rcBody};
    if (CXTPCalendarDayView* pDayView = m_view.GetCalendarCtrl()->GetDayView()) {
      record.nTopRow = pDayView->GetTopRow();
      record.nVisibleRows = pDayView->GetVisibleRowCount();
    }
    return record;
  }
  std::vector<PageRecord> Run(int nLimit = 40) {
    Begin();
    for (UINT nPage = 1; m_pages.size() < size_t(nLimit); ++nPage) {
      if (!m_info.m_bPreview && nPage > m_info.m_pd.nToPage &&
          m_info.m_pd.nToPage >= m_info.GetMaxPage())
        break;
      m_pages.push_back(PrintPage(nPage));
      const BOOL bNext =
          m_info.m_bPreview ? m_info.m_nCurPage > nPage || nPage < m_info.GetMaxPage() : TRUE;
      if (!m_info.m_bContinuePrinting || !bNext) break;
    }
    return m_pages;
  }
  void End() { m_view.OnEndPrinting(&m_page.m_dc, &m_info); }

  CXTPCalendarControlView& m_view;
  PrinterPage& m_page;
  CPrintInfo m_info;
  UINT m_nMaxPageAtStart = 0;
  std::vector<PageRecord> m_pages;
};

}  // namespace print_testing
