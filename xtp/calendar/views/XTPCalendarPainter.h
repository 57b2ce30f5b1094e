// What the calendar window, its views and its tip call of a painter: the
// classic paint manager and the theme objects of xtp/calendar/paint/ derive
// from this base, so the painters include the views and never the reverse.
// The window makes its painters through the two creators at the end, which
// the painters' own files define.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/CmdTarget.h"

class CXTPCalendarControl;
class CXTPCalendarData;
class CXTPCalendarDayView;
class CXTPCalendarDayViewDay;
class CXTPCalendarDayViewEvent;
class CXTPCalendarDayViewGroup;
class CXTPCalendarMonthView;
class CXTPCalendarMonthViewDay;
class CXTPCalendarMonthViewEvent;
class CXTPCalendarTimeLineView;
class CXTPCalendarTimeLineViewEvent;
class CXTPCalendarTimeLineViewGroup;
class CXTPCalendarViewPart;
struct XTP_CALENDAR_DAY_CELL_INFO;
class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;
class CXTPCalendarView;
class CXTPCalendarViewEvent;
class CXTPCalendarWeekView;
class CXTPCalendarWeekViewDay;
class CXTPCalendarWeekViewEvent;

// CCmdTarget is virtual: a theme painter is also the root of its part tree,
// and both hold the one reference count.
class CXTPCalendarPainter : public virtual CCmdTarget {
  DECLARE_DYNAMIC(CXTPCalendarPainter)
 public:
  CXTPCalendarPainter() = default;
  ~CXTPCalendarPainter() override = default;

  // The window the painter draws for (null detaches it).
  virtual void SetCalendarControl(CXTPCalendarControl* pControl) { m_pControl = pControl; }
  CXTPCalendarControl* GetCalendarControl() const { return m_pControl; }
  // Fonts, colours and sizes from the system.
  virtual void RefreshMetrics() = 0;
  virtual int GetPaintTheme() const = 0;
  virtual void SetPaintTheme(int /*nTheme*/) {}
  // The item texts the painter asks the application for (notification
  // 10663).
  DWORD GetAskItemTextFlags() const { return m_dwAskItemTextFlags; }
  // The size kept for a time text; the multi-day bars reserve it for their
  // times. The painting computes it.
  virtual CSize GetTimeTextSize() const { return m_szTimeText; }
  // The glyph of a day whose events do not all fit.
  virtual CSize GetExpandSignSize() const { return m_szExpandSign; }
  // The window data provider's event labels in the painter's colours.
  virtual void SetDefaultLabelColors() {}
  // Whether the theme is the variant that reports version 4.
  virtual BOOL IsVersionVariant() const { return FALSE; }
  // The classic painter's root part, whose text font the cell tooltip
  // takes; themes have none.
  virtual CXTPCalendarViewPart* GetControlPart() const { return nullptr; }

  // Drawing the views call.
  virtual void DrawBackground(CDC* pDC, const CRect& rc) = 0;
  virtual void DrawFrame(CDC* pDC, const CRect& rc) = 0;
  virtual void DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) = 0;
  // An event box with its subject.
  virtual void DrawEvent(CDC* /*pDC*/, CXTPCalendarViewEvent* /*pViewEvent*/) {}

  // The day view's parts. A painter without the day header part answers
  // FALSE, and the day view then lays out no day.
  virtual BOOL HasDayViewHeaderPart() const { return FALSE; }
  virtual CFont* GetDayViewHeaderFont() { return nullptr; }
  virtual void DrawDayViewHeader(CDC* /*pDC*/, CXTPCalendarViewDay* /*pViewDay*/,
                                 const CRect& /*rcHeader*/, const CString& /*strCaption*/) {}
  // The work (TRUE) or non-work cell part, null when the painter has
  // none; the part fills in a cell's default colour, then draws the cell.
  virtual CXTPCalendarViewPart* GetDayViewCellPart(BOOL /*bWork*/) { return nullptr; }
  virtual void GetDayViewCellParams(CDC* /*pDC*/, CXTPCalendarViewPart* /*pPart*/,
                                    CXTPCalendarDayViewGroup* /*pGroup*/,
                                    XTP_CALENDAR_DAY_CELL_INFO* /*pInfo*/) {}
  virtual void DrawDayViewCell(CDC* /*pDC*/, CXTPCalendarViewPart* /*pPart*/,
                               CXTPCalendarDayViewGroup* /*pGroup*/, const CRect& /*rcCell*/,
                               XTP_CALENDAR_DAY_CELL_INFO* /*pInfo*/) {}
  virtual BOOL HasDayViewGroupHeaderPart() const { return FALSE; }
  virtual void DrawDayViewGroupHeader(CDC* /*pDC*/, CXTPCalendarDayViewGroup* /*pGroup*/,
                                      const CRect& /*rcHeader*/, const CString& /*strCaption*/) {}
  virtual BOOL HasDayViewAllDayEventsPart() const { return FALSE; }
  virtual void DrawDayViewAllDayEvents(CDC* /*pDC*/, CXTPCalendarDayViewGroup* /*pGroup*/,
                                       const CRect& /*rcAllDay*/, BOOL /*bSelected*/) {}
  // The two scroll buttons of a group's all-day area.
  virtual BOOL HasDayViewAllDayScrollIconsPart() const { return FALSE; }
  virtual void DrawDayViewAllDayScrollIcons(CDC* /*pDC*/, CXTPCalendarDayViewGroup* /*pGroup*/,
                                            BOOL /*bShowUp*/, BOOL /*bShowDown*/,
                                            const CRect& /*rcUp*/, const CRect& /*rcDown*/,
                                            BOOL /*bUpEnabled*/, BOOL /*bDownEnabled*/) {}
  // The day-view event part: it draws through DrawEvent, and its text
  // font measures bar texts and is the subject editor's font.
  virtual CXTPCalendarViewPart* GetDayViewEventPart() { return nullptr; }
  // The month view's day-of-week header strip and grid lines.
  virtual BOOL HasMonthViewHeaderPart() const { return FALSE; }
  virtual CFont* GetMonthViewHeaderFont() { return nullptr; }
  virtual void DrawMonthViewHeader(CDC* /*pDC*/, CXTPCalendarMonthView* /*pView*/,
                                   const CRect& /*rc*/, int /*nCol*/, const CString& /*strText*/) {}
  virtual BOOL HasMonthViewGridPart() const { return FALSE; }
  virtual void DrawMonthViewGrid(CDC* /*pDC*/, CXTPCalendarMonthView* /*pView*/) {}
  virtual BOOL HasMonthViewEventPart() const { return FALSE; }
  virtual CFont* GetMonthViewEventFont() { return nullptr; }
  virtual void DrawMonthViewDateCaption(CDC* /*pDC*/, const CRect& /*rc*/, BOOL /*bToday*/,
                                       BOOL /*bSelected*/, BOOL /*bBold*/,
                                       const CString& /*strDate*/) {}
  virtual void DrawMonthViewEvent(CDC* /*pDC*/, CXTPCalendarMonthViewEvent* /*pViewEvent*/) {}
  // A theme's month view part, with its day part and the day's event
  // parts. A painter without the view part answers FALSE to
  // HasThemeMonthViewPart, and the month view then lays out and draws as
  // with the classic painter; without the day part it answers FALSE to
  // HasThemeMonthViewDayPart, and a day's groups take the whole cell. The
  // mouse handlers answer TRUE when they took the press.
  virtual BOOL HasThemeMonthViewPart() { return FALSE; }
  virtual void AdjustThemeMonthViewLayout(CDC* /*pDC*/, const CRect& /*rcView*/,
                                          BOOL /*bCallPostAdjustLayout*/) {}
  virtual void DrawThemeMonthView(CDC* /*pDC*/) {}
  virtual BOOL OnThemeMonthViewLButtonDown(CXTPCalendarMonthView* /*pView*/, UINT /*nFlags*/,
                                           CPoint /*point*/) {
    return FALSE;
  }
  virtual void OnThemeMonthViewMouseMove(CXTPCalendarMonthView* /*pView*/, UINT /*nFlags*/,
                                         CPoint /*point*/) {}
  virtual BOOL HasThemeMonthViewDayPart() { return FALSE; }
  virtual void AdjustThemeMonthViewDayLayout(CXTPCalendarMonthViewDay* /*pDay*/, CDC* /*pDC*/,
                                             const CRect& /*rcDay*/) {}
  virtual BOOL OnThemeMonthViewDayLButtonDown(CXTPCalendarMonthViewDay* /*pDay*/, UINT /*nFlags*/,
                                              CPoint /*point*/) {
    return FALSE;
  }
  virtual void OnThemeMonthViewDayMouseMove(CXTPCalendarMonthViewDay* /*pDay*/, UINT /*nFlags*/,
                                            CPoint /*point*/) {}
  // Whether the point is on the day's expand button.
  virtual BOOL HitTestThemeMonthViewDayExpandButton(CXTPCalendarMonthViewDay* /*pDay*/,
                                                    CPoint /*point*/) {
    return FALSE;
  }
  // A bar piece (bMultiDay) or a single-day box in its row rectangle.
  virtual void AdjustThemeMonthViewEventLayout(CXTPCalendarMonthViewEvent* /*pViewEvent*/,
                                               CDC* /*pDC*/, const CRect& /*rcEventMax*/,
                                               int /*nPlace*/, BOOL /*bMultiDay*/) {}

  // A bitmap resource of the calendar drawn into rc; its width, 0 for none.
  virtual int DrawBitmap(UINT /*nIDBitmap*/, CDC* /*pDC*/, CRect /*rc*/) { return 0; }
  // The clock and event glyphs' size; none without glyphs.
  virtual CSize GetGlyphSize() const { return CSize(0, 0); }

  // A theme's day-view group part: layout, button press (TRUE handled),
  // mouse move and hit test (0 for nothing). A painter without the part
  // answers FALSE to HasDayViewGroupPart.
  virtual BOOL HasDayViewGroupPart() const { return FALSE; }
  virtual void AdjustDayViewGroupLayout(CXTPCalendarDayViewGroup* /*pGroup*/, CDC* /*pDC*/,
                                        const CRect& /*rcGroup*/) {}
  virtual BOOL OnDayViewGroupLButtonDown(CXTPCalendarDayViewGroup* /*pGroup*/, UINT /*nFlags*/,
                                         CPoint /*point*/) {
    return FALSE;
  }
  virtual void OnDayViewGroupMouseMove(CXTPCalendarDayViewGroup* /*pGroup*/, UINT /*nFlags*/,
                                       CPoint /*point*/) {}
  // A theme's day part follows the mouse over a day of the day view.
  virtual void OnDayViewDayMouseMove(CXTPCalendarDayViewDay* /*pDay*/, UINT /*nFlags*/,
                                     CPoint /*point*/) {}
  virtual int HitTestDayViewGroup(CXTPCalendarDayViewGroup* /*pGroup*/, CPoint /*point*/) {
    return 0;
  }
  // The Office 2007 theme's day-view buttons: whether the painter is that
  // theme, whose all-day areas have buttons; whether a point lies on the
  // visible pixels of its up or down arrow placed in rc; and the hit code
  // of its previous/next-event buttons at a point (0 for none).
  virtual BOOL HasDayViewAllDayButtons() const { return FALSE; }
  virtual BOOL HitTestExpandArrow(const CPoint& /*pt*/, const CRect& /*rc*/, BOOL /*bUp*/) {
    return FALSE;
  }
  virtual int HitTestPrevNextEventButtons(CPoint /*point*/) { return 0; }
  // A view's click (TRUE when a button took it) and mouse move over the
  // previous/next-event buttons, in the window's client coordinates.
  virtual BOOL OnPrevNextEventButtonsLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    return FALSE;
  }
  virtual void OnPrevNextEventButtonsMouseMove(UINT /*nFlags*/, CPoint /*point*/) {}
  // The rectangles of the two previous/next-event button parts, which
  // trim a cell tooltip's hover rectangle; FALSE without the buttons.
  virtual BOOL GetPrevNextEventButtonRects(CRect& /*rcFirst*/, CRect& /*rcSecond*/) {
    return FALSE;
  }
  // A window timer that neither the window nor its view knows: one the
  // painter's parts started (TRUE when one of them took it).
  virtual BOOL OnPainterTimer(UINT_PTR /*uTimerID*/) { return FALSE; }
  // A theme's day-view event parts: each lays out a bar (multi-day part)
  // or a box (single-day part); the multi-day part also gives the bar
  // rectangle of a place. FALSE without the parts.
  virtual BOOL HasDayViewEventParts() const { return FALSE; }
  virtual void AdjustDayViewEventLayout(CXTPCalendarDayViewEvent* /*pViewEvent*/, CDC* /*pDC*/,
                                        const CRect& /*rcEventMax*/, int /*nPlace*/,
                                        BOOL /*bMultiDay*/) {}
  virtual void CalcDayViewEventPlaceRect(CRect& /*rc*/, int /*nPlace*/) {}
  // A theme's day-view part: it lays out the whole view and each of its
  // days and draws the view; the view then runs its finishing pass and,
  // after its post-layout pass, the part's own. A painter without the
  // part answers FALSE, and the day view keeps its classic geometry and
  // drawing order.
  virtual BOOL HasDayViewPart() const { return FALSE; }
  virtual BOOL AdjustDayViewLayout(CXTPCalendarDayView* /*pView*/, CDC* /*pDC*/,
                                   const CRect& /*rcView*/) {
    return FALSE;
  }
  virtual void AfterDayViewLayout(CXTPCalendarDayView* /*pView*/) {}
  virtual BOOL AdjustDayViewDayLayout(CXTPCalendarDayViewDay* /*pDay*/, CDC* /*pDC*/,
                                      const CRect& /*rcDay*/) {
    return FALSE;
  }
  virtual BOOL DrawDayView(CXTPCalendarDayView* /*pView*/, CDC* /*pDC*/) { return FALSE; }

  // The time scale's header part: the caption cell, the current-time mark
  // (a background pass before the labels, then over them) and the arrows of
  // timed events hidden above or below the visible cells.
  virtual void DrawTimeScaleCaption(CDC* /*pDC*/, CXTPCalendarDayView* /*pView*/,
                                    const CRect& /*rc*/, const CString& /*strCaption*/) {}
  virtual void DrawTimeScaleCurrentTime(CDC* /*pDC*/, CXTPCalendarDayView* /*pView*/,
                                        const CRect& /*rcLabels*/, int /*y*/,
                                        BOOL /*bBackground*/) {}
  virtual void DrawTimeScaleExpandSigns(CDC* /*pDC*/, CXTPCalendarDayView* /*pView*/,
                                        const CRect& /*rcLabels*/) {}
  // The time scale's cell part: a row label, an hour block, and the width
  // a scale needs; -1 from a painter without the part.
  virtual void DrawTimeScaleRowCell(CDC* /*pDC*/, const CRect& /*rcCell*/,
                                    const CString& /*strLabel*/, BOOL /*bFillBackground*/,
                                    BOOL /*bCurrent*/) {}
  virtual void DrawTimeScaleHourCell(CDC* /*pDC*/, const CRect& /*rcCell*/,
                                     const CString& /*strHour*/, const CString& /*strMinutes*/,
                                     int /*nRowsPerHour*/, BOOL /*bFillBackground*/,
                                     BOOL /*bCurrent*/) {}
  virtual int CalcTimeScaleCellWidth(CDC* /*pDC*/, const CString& /*strHour*/,
                                     const CString& /*strMinutes*/, int /*nHourHeight*/) {
    return -1;
  }

  // The week view's hooks: the classic week part (its text font sizes the
  // day headers and draws the view) and event part (its font sizes the
  // rows and draws a box), then the theme's week, day and event parts.
  virtual BOOL HasWeekViewPart() const { return FALSE; }
  virtual CFont* GetWeekViewFont() { return nullptr; }
  virtual void DrawWeekView(CDC* /*pDC*/, CXTPCalendarWeekView* /*pView*/) {}
  virtual BOOL HasWeekViewEventPart() const { return FALSE; }
  virtual CFont* GetWeekViewEventFont() { return nullptr; }
  virtual void DrawWeekViewEvent(CDC* /*pDC*/, CXTPCalendarWeekViewEvent* /*pViewEvent*/) {}
  // A theme without a week part leaves the week view to its classic
  // layout and drawing.
  virtual BOOL HasThemeWeekViewPart() { return FALSE; }
  virtual void AdjustWeekViewLayout(CXTPCalendarWeekView* /*pView*/, CDC* /*pDC*/,
                                    const CRect& /*rcView*/, BOOL /*bCallPostAdjustLayout*/) {}
  virtual void DrawWeekView2(CDC* /*pDC*/, CXTPCalendarWeekView* /*pView*/) {}
  virtual void AdjustWeekViewDayLayout(CXTPCalendarWeekViewDay* /*pDay*/, CDC* /*pDC*/,
                                       const CRect& /*rcDay*/) {}
  virtual BOOL HitTestWeekViewDayExpandButton(CXTPCalendarWeekViewDay* /*pDay*/,
                                              CPoint /*point*/) {
    return FALSE;
  }
  virtual BOOL OnWeekViewDayLButtonDown(CXTPCalendarWeekViewDay* /*pDay*/, UINT /*nFlags*/,
                                        CPoint /*point*/) {
    return FALSE;
  }
  virtual void OnWeekViewDayMouseMove(CXTPCalendarWeekViewDay* /*pDay*/, UINT /*nFlags*/,
                                      CPoint /*point*/) {}
  virtual int GetWeekViewDayExpandButtonHeight() { return 0; }
  // A single-day box (bMultiDay FALSE) or a bar piece placed already.
  virtual void AdjustWeekViewEventLayout(CXTPCalendarWeekViewEvent* /*pViewEvent*/, CDC* /*pDC*/,
                                         const CRect& /*rcEventMax*/, int /*nPlace*/,
                                         BOOL /*bMultiDay*/) {}

  // What the tip's themed style asks of a theme. A theme derives the
  // colour from the second argument as its base colour (-1: its own).
  virtual COLORREF GetColor(int /*nIndex*/, COLORREF clrDefault) const { return clrDefault; }
  virtual COLORREF GetBaseColor() const { return RGB(0, 0, 0); }
  virtual CFont* GetTipFont() { return nullptr; }
  // A border of clrBorder around a vertical gradient from clrLight to
  // clrDark meeting at the middle.
  virtual void DrawTipRect(CDC* /*pDC*/, const CRect& /*rc*/, COLORREF /*clrBorder*/,
                           COLORREF /*clrLight*/, COLORREF /*clrDark*/) {}
  virtual void SetTipRegion(CWnd* /*pTipWnd*/) {}
  // The theme's in-place subject editor for a box, its window created
  // over the box; none by default.
  virtual CWnd* CreateSubjectEditor(CXTPCalendarViewEvent* /*pViewEvent*/) { return nullptr; }

  // The timeline view's parts: the box part (a box's size, a group's
  // boxes drawn with their drawn rectangles stored) and the time-scale
  // part of a scale ID (1 day, 2 week, 3 month). Null parts without them.
  virtual CXTPCalendarViewPart* GetTimeLineViewPart() { return nullptr; }
  virtual CSize CalcTimeLineEventSize(CDC* /*pDC*/, CXTPCalendarTimeLineViewEvent* /*pViewEvent*/) {
    return CSize(0, 0);
  }
  virtual void DrawTimeLineViewGroup(CDC* /*pDC*/, CXTPCalendarTimeLineViewGroup* /*pGroup*/,
                                     const CRect& /*rcGroup*/) {}
  virtual CXTPCalendarViewPart* GetTimeLineTimeScalePart(int /*nScaleID*/) { return nullptr; }
  virtual int CalcTimeLineTimeScaleHeight(CDC* /*pDC*/, CXTPCalendarViewPart* /*pPart*/) {
    return 68;
  }
  virtual void DrawTimeLineTimeScale(CDC* /*pDC*/, CXTPCalendarViewPart* /*pPart*/,
                                     const CRect& /*rc*/, CXTPCalendarTimeLineView* /*pView*/) {}

  // The painters the window makes: the classic paint manager, and the
  // Office 2007 theme (each with one reference for the caller).
  static CXTPCalendarPainter* CreatePaintManager();
  static CXTPCalendarPainter* CreateThemeOffice2007();

  DWORD m_dwAskItemTextFlags = 0;
  CSize m_szTimeText = CSize(0, 0);
  CSize m_szExpandSign = CSize(20, 8);

 protected:
  CXTPCalendarControl* m_pControl = nullptr;
};
