// A document view hosting a calendar window (id 100) with an optional
// caption bar (id 101) above it and a host's scroll bar at its side, which
// prints and previews the calendar page by page.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/PrintInfo.h"
#include "mfc/win/View.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarControl.h"
#include "xtp/calendar/views/XTPCalendarControl.h"

class CXTPNotifySink;
class CXTPCalendarControlViewPrintOptions;

class CXTPCalendarControlView : public CView {
  DECLARE_DYNCREATE(CXTPCalendarControlView)
 public:
  // The day view's scale interval and first visible row, kept over a job.
  class CDayViewState {
   public:
    CDayViewState() { Clear(); }
    void Clear() {
      m_bSaved = FALSE;
      m_spanScaleInterval = COleDateTimeSpan(0.0);
      m_nTopRow = 0;
    }
    void Save(CXTPCalendarControlView* pView);
    void Restore(CXTPCalendarControlView* pView);

    BOOL m_bSaved;
    COleDateTimeSpan m_spanScaleInterval;
    int m_nTopRow;
  };

  // The children come with OnCreate; a calendar object and the print
  // options exist from here on.
  CXTPCalendarControlView();
  ~CXTPCalendarControlView() override;

  // --- Framework overrides ---
  CScrollBar* GetScrollBarCtrl(int nBar) const override;
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
  // The children paint themselves.
  void OnDraw(CDC* pDC) override;
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  // --- The view's own ---
  virtual CXTPCalendarControl* GetCalendarCtrl() const;
  virtual CXTPCalendarCaptionBarControl* GetCaptionBarCtrl();
  // Destroys (and deletes, when owned) the current calendar, takes the new
  // one (may be null) and follows its theme changes.
  virtual void SetCalendarCtrl(CXTPCalendarControl* pCalendar, BOOL bAutoDelete = TRUE);
  virtual BOOL IsShowCaptionBar() const;
  virtual void ShowCaptionBar(BOOL bShow);
  // Caption bar on top, calendar and scroll bar below it.
  virtual void UpdateLayout();
  virtual void DrawDateHeader(BOOL bCalculateOnly, CDC* pDC, CRect* prcHeader);
  virtual void DrawMonthCalendar(BOOL bCalculateOnly, CDC* pDC, COleDateTime dtMonth,
                                 CRect* prcMonth);
  // The number of month calendars the date header shows.
  virtual int GetDateHeaderInfo(COleDateTime& dtFirst, COleDateTime& dtSecond, CString& strText1,
                                CString& strText2, CString& strText3);
  virtual CRect LayoutCalendarForPage(CDC* pDC, CRect rcArea, CPrintInfo* pInfo);
  virtual void DrawPage(CDC* pDC, CPrintInfo* pInfo, CRect rcArea);
  virtual void OnCalendarThemeChanged();

  // --- The print job's steps ---
  void RenderPage(CDC* pDC, CPrintInfo* pInfo);
  void PrepareDayViewPage(CDC* pDC, CPrintInfo* pInfo);
  void PrepareMonthViewPage(CPrintInfo* pInfo);
  void NextDayViewPage(CPrintInfo* pInfo);
  int GetMonthPageCount();
  // A printed day job's pages, laid out ahead without drawing.
  int CountDayViewPages(CDC* pDC, CPrintInfo* pInfo);
  // The page inside its margins, and what of it the header, footer and date
  // header leave to the calendar (drawing them unless measuring).
  CRect GetPageArea(CDC* pDC, CPrintInfo* pInfo);
  CRect LayoutPageBands(CDC* pDC, CPrintInfo* pInfo, CRect rcArea, BOOL bCalculateOnly);

  // Installed as the calendar's handler: shows or hides the caption bar of
  // a print view among the calendar's parents.
  static BOOL ShowCaptionBarOfParent(CWnd* pParent, BOOL bShow);
  // The same for the calendar's timeline redraw and the bar's layout.
  static CWnd* CaptionBarOfParent(CWnd* pParent);
  static void UpdateLayoutOfParent(CWnd* pParent);
  // Null unless pWnd is a print view.
  static CXTPCalendarControlView* AsPrintView(CWnd* pWnd);

  // --- The job and its page (fields in this order) ---
  COleDateTime m_dtPrintFrom;
  COleDateTime m_dtPrintTo;
  CDayViewState m_dayViewState;
  CRect m_rcHeader;
  CRect m_rcDateHeader;
  CRect m_rcCalendar;
  CRect m_rcFooter;
  CRect m_rcBody;
  CXTPCalendarControl::CUpdateContext* m_pUpdateContext;
  CBitmap m_bmpPage;
  CXTPNotifySink* m_pSink;
  CXTPCalendarControlViewPrintOptions* m_pPrintOptions;  // one reference
  BOOL m_bShowCaptionBar;
  CXTPCalendarCaptionBarControl m_wndCaptionBar;
  CXTPCalendarControl* m_pCalendar;
  BOOL m_bAutoDeleteCalendar;
  CWnd* m_pVScrollBar;  // a host's; not owned
  BOOL m_bDayViewPrint;
  BOOL m_bDirectPrint;
  BOOL m_bLayoutEnabled;
  BOOL m_bJobWholeScale;
  BOOL m_bDrawPageDecorations;
  BOOL m_bDateHeaderOnEveryPage;
  BOOL m_bJobOwnScaleInterval;
  COleDateTime m_dtSavedScaleMax;
  COleDateTime m_dtSavedScaleMin;
  int m_nFirstRow;
  int m_nLastRow;  // inclusive
  int m_nCurrentRow;
  int m_nRowsPerPage;
  int m_nSavedTopRow;
  // In preview, entry i is the first row of page i + 1.
  CUIntArray m_arPageStartRows;
  COleDateTimeSpan m_spanSavedScaleInterval;
  COleDateTime m_dtMonthPrintFrom;
  COleDateTime m_dtMonthPrintTo;
  COleDateTime m_dtSavedGridBegin;
  BOOL m_bMonthViewPrint;

  static constexpr UINT kCalendarID = 100;
  static constexpr UINT kCaptionBarID = 101;
  // The calendar's notification that its paint theme changed.
  static constexpr DWORD kThemeChangedCode = 10666;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnPaint();
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnFilePageSetup();
  afx_msg void OnEditUndo();
  afx_msg void OnEditCut();
  afx_msg void OnEditCopy();
  afx_msg void OnEditPaste();
  afx_msg void OnEditSelectAll();
  afx_msg void OnUpdateEditCommand(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void OnThemeChangedNotify(DWORD dwNotifyCode, WPARAM wParam, LPARAM lParam);
  // Sends the command to the focused window, else the clipboard message.
  void ForwardEditCommand(UINT nID, UINT nFallbackMessage);
};
