// The classic calendar painter, in the least form the window and the views
// reach: its control part fills and frames a view, its day header part
// draws a day's caption. The classic painting issues complete the class.
#pragma once

#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/calendar/views/XTPCalendarPainter.h"

class CXTPCalendarViewDay;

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

  CXTPCalendarPaintManager();
  ~CXTPCalendarPaintManager() override;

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

  CControlPart* GetControlPart() const { return m_pControlPart; }
  CDayViewHeaderPart* GetDayViewHeaderPart() const { return m_pDayViewHeaderPart; }
  // The clock and event glyphs' size.
  CSize GetClockSize() const { return CSize(15, 15); }

  DWORD m_dwPaintStyle = 0;

 protected:
  int m_nPaintTheme;
  CControlPart* m_pControlPart;
  CDayViewHeaderPart* m_pDayViewHeaderPart;
};
