// The object behind the calendar's caption bar: its eleven parts, their
// layout in one or two rows, the colours, font and metrics of the paint
// theme, the bar's background and frame, and its behaviour towards the
// bound calendar window (binding, input, button commands).
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/base/XTPPaintManagerColor.h"
#include "xtp/calendar/model/XTPCalendarPtrCollectionT.h"
#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/views/XTPCalendarCaptionBarThemePart.h"
#include "xtp/calendar/views/XTPCalendarWMHandler.h"

class CXTPCalendarCaptionBarControl;
class CXTPCalendarControl;
class CXTPNotifySink;
class CXTPResourceImages;
class CXTPWinThemeWrapper;

class CXTPCalendarCaptionBarTheme : public CXTPCalendarWMHandler {
  DECLARE_DYNCREATE(CXTPCalendarCaptionBarTheme)
 public:
  // Day, Week and Month.
  class CSwitchViewButtonPart : public CXTPCalendarCaptionBarThemePart {
   public:
    using CXTPCalendarCaptionBarThemePart::CXTPCalendarCaptionBarThemePart;
    void AdjustLayout(CDC* pDC, const CRect& rc) override;
    void Draw(CDC* pDC) override;
    void RefreshMetrics() override;
  };

  // Work week and Full week; the check boxes draw the same way but for
  // their glyph.
  class CRadioButtonPart : public CXTPCalendarCaptionBarThemePart {
   public:
    using CXTPCalendarCaptionBarThemePart::CXTPCalendarCaptionBarThemePart;
    void AdjustLayout(CDC* pDC, const CRect& rc) override;
    void Draw(CDC* pDC) override;
    void RefreshMetrics() override;

   protected:
    virtual BOOL IsCheckbox() const { return FALSE; }
    CSize GetGlyphSize(BOOL bForDrawing) const;
  };

  class CCheckboxButtonPart : public CRadioButtonPart {
   public:
    using CRadioButtonPart::CRadioButtonPart;

   protected:
    BOOL IsCheckbox() const override { return TRUE; }
  };

  class CScrollDateButtonPart : public CXTPCalendarCaptionBarThemePart {
   public:
    using CXTPCalendarCaptionBarThemePart::CXTPCalendarCaptionBarThemePart;
    BOOL OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void AdjustLayout(CDC* pDC, const CRect& rc) override;
    void Draw(CDC* pDC) override;
    virtual LPCTSTR GetImageName() const;
    virtual void DrawScrollArrow(CDC* pDC, CRect rc, BOOL bLeft, COLORREF clr);
  };

  class CDateLabelPart : public CXTPCalendarCaptionBarThemePart {
   public:
    using CXTPCalendarCaptionBarThemePart::CXTPCalendarCaptionBarThemePart;
    void Draw(CDC* pDC) override;
    void RefreshMetrics() override;
    // The range in the locale's long-date picture, as the program leaves it.
    virtual CString FormatDateRange(COleDateTime dtFirst, COleDateTime dtLast, BOOL bShowDays);

    CXTPCalendarThemeFontValue m_fntDate;
  };

  class CExpandButtonPart : public CXTPCalendarCaptionBarThemePart {
   public:
    using CXTPCalendarCaptionBarThemePart::CXTPCalendarCaptionBarThemePart;
    void AdjustLayout(CDC* pDC, const CRect& rc) override;
    void Draw(CDC* pDC) override;
    virtual void DrawExpandArrow(CDC* pDC, CRect rc, BOOL bDown, COLORREF clr);
  };

  CXTPCalendarCaptionBarTheme();
  ~CXTPCalendarCaptionBarTheme() override;

  int GetChildHandlersCount() override { return m_arParts.GetCount(); }
  CXTPCalendarWMHandler* GetChildHandlerAt(int nIndex) override;
  void OnMouseMove(UINT nFlags, CPoint point) override;
  BOOL OnTimer(UINT_PTR uTimerID) override;
  void OnBeforeDestroy() override;

  virtual CRect& CalcMinRect(CRect* pResult, int nIgnored, BOOL bCompact);
  virtual void AdjustLayout(CDC* pDC, const CRect* pRect);
  virtual void RefreshMetrics();
  virtual void Redraw(BOOL bUpdateNow = FALSE);
  virtual int GetPaintTheme() const { return m_nPaintTheme; }
  virtual void SetPaintTheme(int nPaintTheme);
  virtual void Draw(CDC* pDC);
  virtual void DrawBorders(CDC* pDC, const CRect& rcWindow, const CRect& rcBorders);
  virtual const CRect& GetRect() const { return m_rcRect; }
  virtual void SetOwnerWindow(CXTPCalendarCaptionBarControl* pOwner);
  virtual void SetCalendarControl(CXTPCalendarControl* pCalendar);
  virtual CXTPCalendarControl* GetCalendarControl() const { return m_pCalendar; }
  virtual void UpdateControlsState();
  virtual COLORREF GetThemeColor(LPCTSTR pcszKey, COLORREF clrDefault);
  virtual void OnPartClick(int nPartID);
  virtual void OnKillFocus();
  virtual BOOL UpdateMouseState(BOOL* pbOutside);
  virtual void DrawTriangle(CDC* pDC, CPoint pt1, CPoint pt2, CPoint pt3, COLORREF clr);
  virtual void OnEventCalendar(DWORD dwCode, WPARAM wParam, LPARAM lParam);
  virtual void OnEventResourceImages(DWORD dwCode, WPARAM wParam, LPARAM lParam);

  // The image set of the image look, in the theme and every part; paint
  // theme 4 from then on. No redraw.
  void SetResourceImages(CXTPResourceImages* pImages);

  CXTPCalendarCaptionBarControl* GetOwnerWindow() const { return m_pOwner; }
  CXTPWinThemeWrapper* GetWinTheme() const { return m_pWinTheme; }
  CFont* GetTextFont() const { return m_fntText.GetValue(); }

  CXTPResourceImages* m_pImages;
  double m_dScale;
  BOOL m_bShowTimeLineButton;
  BOOL m_bShowMultiColumnButton;

 protected:
  // The week-kind radio buttons after a switch to a work or a full week.
  void CheckWeekKind(BOOL bWorkWeek);
  // The command of a part other than the date label and the expand button.
  void CarryOutClick(int nPartID);
  // The previous or next dates of the active view.
  void ScrollDate(BOOL bNext);

  CXTPCalendarCaptionBarControl* m_pOwner;
  CXTPCalendarControl* m_pCalendar;
  CRect m_rcRect;
  UINT_PTR m_nMouseTimer;
  int m_nPaintTheme;

 public:
  CSwitchViewButtonPart* m_pDayButton;
  CSwitchViewButtonPart* m_pWeekButton;
  CSwitchViewButtonPart* m_pMonthButton;
  CRadioButtonPart* m_pWorkWeekButton;
  CRadioButtonPart* m_pFullWeekButton;
  CCheckboxButtonPart* m_pTimeLineButton;
  CCheckboxButtonPart* m_pMultiColumnButton;
  CScrollDateButtonPart* m_pPrevDateButton;
  CScrollDateButtonPart* m_pNextDateButton;
  CDateLabelPart* m_pDateLabel;
  CExpandButtonPart* m_pExpandButton;

  BOOL m_bShowSwitchBar;
  BOOL m_bShowScrollButtons;
  BOOL m_bShowDateLabel;
  BOOL m_bShowExpandButton;
  BOOL m_bOneRow;
  int m_nScrollButtonIndent;

  CXTPPaintManagerColor m_clrSwitchBarBk;
  CXTPPaintManagerColor m_clrDateBarBk;
  CXTPCalendarThemeFontValue m_fntText;
  CXTPPaintManagerColor m_clrText;
  CXTPPaintManagerColor m_clrBorders;

  CXTPCalendarPtrCollectionT<CXTPCalendarCaptionBarThemePart> m_arParts;

 protected:
  CXTPWinThemeWrapper* m_pWinTheme;
  CXTPNotifySink* m_pSink;
};
