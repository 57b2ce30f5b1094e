// The classic calendar painter, in the least form the window and the views
// reach: its control part fills and frames a view, its day header part
// draws a day's caption. The classic painting issues complete the class.
#pragma once

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarDayViewGroup.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

class CXTPCalendarDayView;
class CXTPCalendarViewDay;
class CXTPCalendarViewGroup;
class CXTPCalendarViewEvent;

class CXTPCalendarPaintManager : public CXTPCalendarPainter {
  DECLARE_DYNAMIC(CXTPCalendarPaintManager)
 public:
  // The view's fill (background colour) and frame (text colour).
  class CControlPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawBackground(CDC* pDC, const CRect& rc);
    virtual void DrawFrame(CDC* pDC, const CRect& rc);
  };

  class CDayViewHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void Draw(CDC* pDC, CXTPCalendarViewDay* pViewDay, const CRect& rcHeader,
                      const CString& strCaption);
  };

  // The caption cell of a time scale, the current-time mark and the
  // arrows of hidden timed events.
  class CDayViewTimeScaleHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void Draw(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rc,
                      const CString& strCaption);
    virtual void DrawNowLine(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rcLabels, int y,
                             BOOL bBackground);
    virtual void DrawExpandSigns(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rcLabels);
    COLORREF m_clrNowLine = RGB(0, 0, 0);
    COLORREF m_clrNowBackground = RGB(0, 0, 0);
  };

  // The labels of a time scale: one per row, or an hour with its minutes.
  class CDayViewTimeScaleCellPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void DrawRow(CDC* pDC, const CRect& rc, const CString& strLabel, BOOL bFill,
                         BOOL bCurrent);
    virtual void DrawHour(CDC* pDC, const CRect& rc, const CString& strHour,
                          const CString& strMin, int nRowsPerHour, BOOL bFill, BOOL bCurrent);
    // At least 42 pixels.
    virtual int CalcWidth(CDC* pDC, const CString& strHour, const CString& strMin,
                          int nHourHeight);
    CFont m_fntHour;
  };

  // A time cell of a group: its background colour for the cell record,
  // then the filled cell with a line under it.
  class CDayViewCellPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    virtual void GetParams(CXTPCalendarDayViewGroup* pGroup, XTP_CALENDAR_DAY_CELL_INFO* pInfo);
    virtual void Draw(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                      XTP_CALENDAR_DAY_CELL_INFO* pInfo);
  };
  class CDayViewWorkCellPart : public CDayViewCellPart {
   public:
    using CDayViewCellPart::CDayViewCellPart;
    void RefreshMetrics() override;
  };
  class CDayViewNonworkCellPart : public CDayViewCellPart {
   public:
    using CDayViewCellPart::CDayViewCellPart;
    void RefreshMetrics() override;
  };
  class CDayViewGroupHeaderPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void Draw(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                      const CString& strCaption);
  };
  // The all-day area's fill, in the selection colour when selected.
  class CDayViewAllDayEventsPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void Draw(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                      BOOL bSelected);
  };
  // The all-day area's scroll buttons: framed, with an arrow in the text
  // colour when enabled and in the shadow colour when not.
  class CDayViewAllDayEventScrollIconsPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void Draw(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, BOOL bShowUp, BOOL bShowDown,
                      const CRect& rcUp, const CRect& rcDown, BOOL bUpEnabled,
                      BOOL bDownEnabled);
  };
  // A day-view box or bar: a framed fill, the time bar and the subject.
  class CDayViewEventPart : public CXTPCalendarViewPart {
   public:
    using CXTPCalendarViewPart::CXTPCalendarViewPart;
    void RefreshMetrics() override;
    virtual void Draw(CDC* pDC, CXTPCalendarViewEvent* pViewEvent);
  };

  CXTPCalendarPaintManager();
  ~CXTPCalendarPaintManager() override;

  CXTPCalendarViewPart* GetDayViewCellPart(BOOL bWork) override {
    return bWork ? static_cast<CXTPCalendarViewPart*>(m_pWorkCellPart) : m_pNonworkCellPart;
  }
  void GetDayViewCellParams(CXTPCalendarViewPart* pPart, CXTPCalendarDayViewGroup* pGroup,
                            XTP_CALENDAR_DAY_CELL_INFO* pInfo) override {
    static_cast<CDayViewCellPart*>(pPart)->GetParams(pGroup, pInfo);
  }
  void DrawDayViewCell(CDC* pDC, CXTPCalendarViewPart* pPart, CXTPCalendarDayViewGroup* pGroup,
                       const CRect& rcCell, XTP_CALENDAR_DAY_CELL_INFO* pInfo) override {
    static_cast<CDayViewCellPart*>(pPart)->Draw(pDC, pGroup, rcCell, pInfo);
  }
  BOOL HasDayViewGroupHeaderPart() const override { return TRUE; }
  void DrawDayViewGroupHeader(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                              const CString& strCaption) override {
    m_pGroupHeaderPart->Draw(pDC, pGroup, rc, strCaption);
  }
  BOOL HasDayViewAllDayEventsPart() const override { return TRUE; }
  void DrawDayViewAllDayEvents(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, const CRect& rc,
                               BOOL bSelected) override {
    m_pAllDayEventsPart->Draw(pDC, pGroup, rc, bSelected);
  }
  BOOL HasDayViewAllDayScrollIconsPart() const override { return TRUE; }
  void DrawDayViewAllDayScrollIcons(CDC* pDC, CXTPCalendarDayViewGroup* pGroup, BOOL bShowUp,
                                    BOOL bShowDown, const CRect& rcUp, const CRect& rcDown,
                                    BOOL bUpEnabled, BOOL bDownEnabled) override {
    m_pScrollIconsPart->Draw(pDC, pGroup, bShowUp, bShowDown, rcUp, rcDown, bUpEnabled,
                             bDownEnabled);
  }
  CXTPCalendarViewPart* GetDayViewEventPart() override { return m_pDayViewEventPart; }
  CSize GetGlyphSize() const override { return GetClockSize(); }

  void SetControl(CXTPCalendarControl* pControl) { SetCalendarControl(pControl); }
  void RefreshMetrics() override;
  int GetPaintTheme() const override { return m_nPaintTheme; }
  void SetPaintTheme(int nTheme) override { m_nPaintTheme = nTheme; }
  // Label i of the window's provider takes colour i of the defaults.
  void SetDefaultLabelColors() override;

  void DrawBackground(CDC* pDC, const CRect& rc) override;
  void DrawFrame(CDC* pDC, const CRect& rc) override;
  void DrawCaption(CDC* pDC, const CRect& rc, const CString& strCaption) override;
  // A framed box in the window colour with the event's subject.
  void DrawEvent(CDC* pDC, CXTPCalendarViewEvent* pViewEvent) override;

  BOOL HasDayViewHeaderPart() const override { return m_pDayViewHeaderPart != nullptr; }
  CFont* GetDayViewHeaderFont() override { return m_pDayViewHeaderPart->GetTextFont(); }
  void DrawDayViewHeader(CDC* pDC, CXTPCalendarViewDay* pViewDay, const CRect& rcHeader,
                         const CString& strCaption) override {
    m_pDayViewHeaderPart->Draw(pDC, pViewDay, rcHeader, strCaption);
  }
  void DrawTimeScaleCaption(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rc,
                            const CString& strCaption) override {
    m_pTimeScaleHeaderPart->Draw(pDC, pView, rc, strCaption);
  }
  void DrawTimeScaleCurrentTime(CDC* pDC, CXTPCalendarDayView* pView, const CRect& rcLabels,
                                int y, BOOL bBackground) override {
    m_pTimeScaleHeaderPart->DrawNowLine(pDC, pView, rcLabels, y, bBackground);
  }
  void DrawTimeScaleExpandSigns(CDC* pDC, CXTPCalendarDayView* pView,
                                const CRect& rcLabels) override {
    m_pTimeScaleHeaderPart->DrawExpandSigns(pDC, pView, rcLabels);
  }
  void DrawTimeScaleRowCell(CDC* pDC, const CRect& rcCell, const CString& strLabel, BOOL bFill,
                            BOOL bCurrent) override {
    m_pTimeScaleCellPart->DrawRow(pDC, rcCell, strLabel, bFill, bCurrent);
  }
  void DrawTimeScaleHourCell(CDC* pDC, const CRect& rcCell, const CString& strHour,
                             const CString& strMin, int nRowsPerHour, BOOL bFill,
                             BOOL bCurrent) override {
    m_pTimeScaleCellPart->DrawHour(pDC, rcCell, strHour, strMin, nRowsPerHour, bFill, bCurrent);
  }
  int CalcTimeScaleCellWidth(CDC* pDC, const CString& strHour, const CString& strMin,
                             int nHourHeight) override {
    return m_pTimeScaleCellPart->CalcWidth(pDC, strHour, strMin, nHourHeight);
  }

  CControlPart* GetControlPart() const { return m_pControlPart; }
  CDayViewTimeScaleHeaderPart* GetDayViewTimeScaleHeaderPart() const {
    return m_pTimeScaleHeaderPart;
  }
  CDayViewTimeScaleCellPart* GetDayViewTimeScaleCellPart() const { return m_pTimeScaleCellPart; }
  COLORREF m_clrSelectedCell = RGB(0, 0, 0);
  CDayViewHeaderPart* GetDayViewHeaderPart() const { return m_pDayViewHeaderPart; }
  // The clock and event glyphs' size.
  CSize GetClockSize() const { return CSize(15, 15); }

  DWORD m_dwPaintStyle = 0;

 protected:
  int m_nPaintTheme;
  CControlPart* m_pControlPart;
  CDayViewHeaderPart* m_pDayViewHeaderPart;
  CDayViewTimeScaleHeaderPart* m_pTimeScaleHeaderPart;
  CDayViewTimeScaleCellPart* m_pTimeScaleCellPart;
  CDayViewWorkCellPart* m_pWorkCellPart;
  CDayViewNonworkCellPart* m_pNonworkCellPart;
  CDayViewGroupHeaderPart* m_pGroupHeaderPart;
  CDayViewAllDayEventsPart* m_pAllDayEventsPart;
  CDayViewEventPart* m_pDayViewEventPart;
  CDayViewAllDayEventScrollIconsPart* m_pScrollIconsPart;
};
