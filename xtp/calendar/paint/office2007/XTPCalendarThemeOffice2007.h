// The Office 2007 calendar theme: the eight top-level parts, the named
// colours derived from the base colour, the pictures bound to bitmap ids,
// and the link to the library's shared resource set. While the base
// colour is standard, colours and pictures come from the shared set's
// current style; with a custom base colour from the theme's own set.
#pragma once

#include "xtp/calendar/paint/theme/XTPCalendarTheme.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeFontColorSetValue.h"
#include "xtp/calendar/paint/theme/XTPCalendarThemeHeader.h"

class CXTPNotifySink;
class CTOPrevNextEventButtons;

class CXTPCalendarThemeOffice2007 : public CXTPCalendarTheme {
  DECLARE_DYNCREATE(CXTPCalendarThemeOffice2007)
 public:
  class CTOHeader;
  class CTOEvent;
  class CTODayView;
  class CTODayViewTimeScale;
  class CTODayViewHeader;
  class CTODayViewDayGroup;
  class CTODay;
  // The day view's day column and the group column's event parts.
  class CTODayViewDay;
  // The day view's event part, base of the group column's two.
  class CTODayViewEvent;
  class CTODayViewEvent_MultiDay;
  class CTODayViewEvent_SingleDay;
  // Their classes come with the views' own parts; until then the hooks
  // give none and every drawing path goes without them.
  class CTOMonthView;
  class CTOWeekView;
  // The week view's day cell and its date header.
  class CTOWeekViewDay;
  class CTOWeekViewDayHeader;
  // Its event parts: the view's "Event" part and the day's two drawing
  // parts.
  class CTOWeekViewEvent;
  class CTOWeekViewEvent_MultiDay;
  class CTOWeekViewEvent_SingleDay;
  // The day view's day and group headers, time cells and all-day area,
  // and the long events' tint of cells (child 6).
  class CTODayViewDayHeader;
  class CTODayViewDayGroupHeader;
  class CTODayViewDayGroupCell;
  class CTODayViewDayGroupAllDayEvents;
  class CTOCellDynBackground;
  // The month view's day, its header, the week-day names row, the week
  // header column and the event parts its day draws with.
  class CTOMonthViewDay;
  class CTOMonthViewDayHeader;
  class CTOMonthViewWeekDayHeader;
  class CTOMonthViewWeekHeader;
  class CTOMonthViewEvent;
  class CTOMonthViewEvent_MultiDay;
  class CTOMonthViewEvent_SingleDay;

  CXTPCalendarThemeOffice2007();
  ~CXTPCalendarThemeOffice2007() override;

  using CXTPCalendarTheme::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  void SetCalendarControl(CXTPCalendarControl* pControl) override;

  CXTPCalendarThemePart* CreateChild0() override;
  CXTPCalendarThemePart* CreateChild1() override;
  CXTPCalendarThemePart* CreateChild2() override;
  CXTPCalendarThemePart* CreateChild3() override;
  // The month view part, "MonthView".
  CXTPCalendarThemePart* CreateChild4() override;
  // Child 5, "WeekView".
  CXTPCalendarThemePart* CreateChild5() override;
  CXTPCalendarThemePart* CreateChild6() override;
  // The previous and next event buttons (child 7) and the views' calls
  // into them.
  CXTPCalendarThemePart* CreateChild7() override;
  int HitTestPrevNextEventButtons(CPoint point) override;
  // The day view's all-day areas have this theme's buttons.
  BOOL HasDayViewAllDayButtons() const override { return TRUE; }
  BOOL OnPrevNextEventButtonsLButtonDown(UINT nFlags, CPoint point) override;
  void OnPrevNextEventButtonsMouseMove(UINT nFlags, CPoint point) override;
  BOOL GetPrevNextEventButtonRects(CRect& rcFirst, CRect& rcSecond) override;

  CTOColorsSet* GetColorsSetPart() override { return m_pColorsSetPart; }
  // Standard base colour and a loaded shared INI: the INI's colour under
  // the colour's name; else derived from the base colour.
  COLORREF GetColor(int nColorID, COLORREF clrBase) const override;
  // The shared INI's colour of that key, whatever the base colour.
  COLORREF GetColorByName(LPCTSTR pcszName, COLORREF clrDefault) override;
  CXTPResourceImage* GetBitmap(LPCTSTR pcszName) override;
  CXTPCalendarTheme::CTOHeader* GetHeaderPart() override;
  CXTPCalendarTheme::CTOEvent* GetEventPart() override;
  CXTPCalendarTheme::CTODayView* GetDayViewPart() override;
  CXTPCalendarTheme::CTOWeekView* GetWeekViewPart() override;
  CXTPCalendarTheme::CTOMonthView* GetMonthViewPart() override;

  // The theme's own operations, in slot order: each part's getter just
  // before its setter.
  virtual CTOColorsSet* GetColorsSetPartX() { return m_pColorsSetPart; }
  virtual void SetColorsSetPart(CTOColorsSet* pPart);
  // No custom value, or a custom value equal to the standard one.
  virtual BOOL IsBaseColorStandard() const;
  virtual CTOHeader* GetHeaderPartX() { return m_pHeaderPart; }
  virtual void SetHeaderPart(CTOHeader* pPart);
  virtual CTOEvent* GetEventPartX() { return m_pEventPart; }
  virtual void SetEventPart(CTOEvent* pPart);
  virtual CTODayView* GetDayViewPartX() { return m_pDayViewPart; }
  virtual void SetDayViewPart(CTODayView* pPart);
  virtual CTOMonthView* GetMonthViewPartX() { return m_pMonthViewPart; }
  virtual void SetMonthViewPart(CTOMonthView* pPart);
  virtual CTOWeekView* GetWeekViewPartX() { return m_pWeekViewPart; }
  virtual void SetWeekViewPart(CTOWeekView* pPart);
  virtual CTOCellDynBackground* GetCellDynBackgroundPart() { return m_pCellDynBackgroundPart; }
  virtual CTOCellDynBackground* GetCellDynBackgroundPartX() { return m_pCellDynBackgroundPart; }
  virtual void SetCellDynBackgroundPart(CTOCellDynBackground* pPart);
  virtual CXTPCalendarThemePart* GetPrevNextEventButtonsPart();
  virtual CTOPrevNextEventButtons* GetPrevNextEventButtonsPartX() {
    return m_pPrevNextEventButtonsPart;
  }
  virtual void SetPrevNextEventButtonsPart(CTOPrevNextEventButtons* pPart);
  // Subject, location and body on their own lines when two lines fit,
  // else subject and location on one line.
  virtual CSize DrawEventTextParts(CDC* pDC, LPCTSTR pcszSubject, LPCTSTR pcszLocation,
                                   LPCTSTR pcszBody, CThemeFontColorSetValue* pSet1,
                                   CThemeFontColorSetValue* pSet2, CThemeFontColorSetValue* pSet3,
                                   const CRect& rc, LPCTSTR pcszSeparator, UINT uFormat);
  // The part drawing the event; null while the views' parts are missing.
  virtual CXTPCalendarTheme::CTOEvent* GetThemePartForEvent(CXTPCalendarViewEvent* pViewEvent);
  // Asks the window's handlers (10663) for the text of an item whose kind
  // the theme asks for; they may replace *pstrText.
  virtual void SendAskItemText(DWORD dwItem, CString* pstrText, CCmdTarget* pObject);
  // The light edge along an event box's top and left side from the
  // background's colours (nothing in the flat style); y2 0x7FFFFFFF: the
  // top line only. nCorner 3 cuts the top-left corner.
  virtual void DrawEventHighlight(CDC* pDC, int x1, int y1, int x2,
                                  const CXTPPaintManagerColorGradient* pgrclrBackground,
                                  int nCorner, int y2 = 0x7FFFFFFF, BOOL bTopRightCorner = FALSE);
  // 10575 only: a refresh and a redraw of the window.
  virtual void OnResourceImagesChanged(DWORD nCode, WPARAM wParam, LPARAM lParam);

  // The in-place subject editor over the box's subject rectangle, in the
  // colours and subject font of the event part drawing the box (the
  // theme's own event part while the views' parts are missing); null
  // without a window or an event part.
  CWnd* StartEditSubject(CXTPCalendarViewEvent* pViewEvent) override;

  // The event shape in the theme's style: flat, or rounded (corner 7 x 7).
  void DrawEventShape(CDC* pDC, const CRect& rc, COLORREF clrBorder, BOOL bDoubleBorder,
                      CXTPPaintManagerColorGradient* pBackground);
  // Nothing without a background or a brush; clrBorder -1: no border.
  static void DrawRoundedEventShape(CDC* pDC, const CRect& rc, COLORREF clrBorder,
                                    BOOL bDoubleBorder, CXTPPaintManagerColorGradient* pBackground,
                                    CBrush* pBrush = nullptr);
  static void DrawFlatEventShape(CDC* pDC, const CRect& rc, COLORREF clrBorder, BOOL bDoubleBorder,
                                 CXTPPaintManagerColorGradient* pBackground);
  static void DrawFlatEventShapeBrush(CDC* pDC, const CRect& rc, COLORREF clrBorder,
                                      BOOL bDoubleBorder, CBrush* pBrush);
  // nWidth lines inward on each side asked for.
  static void DrawBorderLines(CDC* pDC, const CRect& rc, COLORREF clr, int nWidth, BOOL bLeft,
                              BOOL bTop, BOOL bRight, BOOL bBottom);
  // A diagonal hatch over rc on clrBack (-1: the DC's background).
  static void FillHatch(CDC* pDC, const CRect& rc, COLORREF clrBack, COLORREF clrHatch);
  // A printing DC gets the blend of the gradient's colours.
  static void FillGradientWithBorders(CDC* pDC, const CRect& rc, COLORREF clrBorder, BOOL bThick,
                                      CXTPPaintManagerColorGradient* pBackground, BOOL bLeft,
                                      BOOL bTop, BOOL bRight, BOOL bBottom);
  // One line: text1 in set1, text2 in set2; the width and height taken.
  static CSize DrawTwoTexts(CDC* pDC, LPCTSTR pcszText1, LPCTSTR pcszText2,
                            CThemeFontColorSetValue* pSet1, CThemeFontColorSetValue* pSet2,
                            const CRect& rc, UINT uFormat1, UINT uFormat2);
  // A 15 x 15 clock face showing the time; the width used, 0 when rc is
  // too small.
  static int DrawClockGlyph(CDC* pDC, COleDateTime dtTime, CRect rc);
  // Each channel c becomes c + c^dPower x dFactor, truncated and clamped.
  static COLORREF DarkenColorByRoot(COLORREF clr, double dFactor = -7.5, double dPower = 0.25);

  BOOL IsFlatStyle() const { return m_bFlatStyle; }
  // The flat style is the variant: the window reports paint-theme
  // version 4 with it, else 3.
  BOOL IsVersionVariant() const override { return m_bFlatStyle; }

 protected:
  // Stores pPart at child nIndex under its name; the list takes the
  // caller's reference.
  void SetPartAt(int nIndex, CXTPCalendarThemePart* pPart, LPCTSTR pcszName);
  // The user action posted to the calendar's window; FALSE without the
  // window or when the post failed.
  static BOOL PostUserAction(CXTPCalendarControl* pControl, WPARAM wAction, LPARAM lParam);

  CTOColorsSet* m_pColorsSetPart;
  CTOHeader* m_pHeaderPart;
  CTOEvent* m_pEventPart;
  CTODayView* m_pDayViewPart;
  CTOMonthView* m_pMonthViewPart;
  CTOWeekView* m_pWeekViewPart;
  CTOCellDynBackground* m_pCellDynBackgroundPart;
  CTOPrevNextEventButtons* m_pPrevNextEventButtonsPart;
  BOOL m_bFlatStyle;
  CXTPNotifySink* m_pSink;
};

// The Office 2007 header: the base header's metrics in the theme's header
// colours, with its height formula as child 0.
class CXTPCalendarThemeOffice2007::CTOHeader : public virtual CXTPCalendarTheme::CTOHeader {
 public:
  // The view day's layout flag of a hot header.
  static constexpr int kDayHeaderHot = 0x2;

  CTOHeader() = default;
  ~CTOHeader() override = default;

  // Whether the cursor is over the day's header; the day's layout keeps
  // the answer as kDayHeaderHot, so that leaving the header redraws.
  BOOL UpdateDayHeaderHot(CXTPCalendarViewDay* pViewDay);

  virtual CTOFormula_MulDivC* GetHeightFormulaX();
  virtual void SetHeightFormula(CTOFormula_MulDivC* pFormula);

  using CXTPCalendarTheme::CTOHeader::RefreshMetrics;
  void RefreshMetrics(BOOL bRefreshChildren) override;
  CXTPCalendarThemePart* CreateChild0() override;
  CTOFormula_MulDivC* GetHeightFormula() override { return GetHeightFormulaX(); }
};
