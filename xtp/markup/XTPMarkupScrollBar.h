// The scroll bar a scroll viewer makes for itself: the geometry, hit codes
// and modal mouse tracking of a system scroll bar, drawn with the
// "SCROLLBAR" visual style or classic frame controls. It reports scroll
// commands to the viewer that is its logical parent.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupControl.h"

class CXTPMarkupScrollViewer;

class CXTPMarkupScrollBar : public CXTPMarkupControl {
  DECLARE_MARKUPCLASS(CXTPMarkupScrollBar)

 public:
  enum {
    htNone = 0,
    htArrowFirst = 60,
    htArrowSecond = 61,
    htPageFirst = 62,
    htPageSecond = 63,
    htThumb = 64,
    htPopup = 65
  };
  enum { kRepeatTimerId = 23345 };

  struct SCROLLINFO_VALUES {
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
  };
  // Recomputed at every arrange, in the bar's own coordinates.
  struct POSITIONINFO {
    int nMin = 0, nMax = 0, nPage = 0, nPos = 0;
    int nTrackStart = 0, nTrackEnd = 0;  // along the bar
    int nCrossStart = 0, nCrossEnd = 0;
    int nThumbLength = 0;
    int nArrowEnd = 0;     // end of the first arrow
    int nArrowStart = 0;   // start of the second arrow
    int nThumbStartTracking = 0;
    int nThumbStart = 0, nThumbEnd = 0;
    int nPopupPos = 0;
    int nTrackLength = 0;
    int nTrackOrigin = 0;
    CRect rcBound;
    int nHot = htNone;
    BOOL bVertical = TRUE;
    BOOL bSizeBox = FALSE;
  };

  CXTPMarkupScrollBar();
  ~CXTPMarkupScrollBar() override;

  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
  void OnMouseMove(CXTPMarkupMouseEventArgs* pArgs) override;
  void OnMouseLeave(CXTPMarkupMouseEventArgs* pArgs) override;
  void OnMouseLeftButtonDown(CXTPMarkupMouseButtonEventArgs* pArgs) override;

  void SetOrientation(BOOL bVertical) { m_bVertical = bVertical; }
  BOOL IsVertical() const { return m_bVertical; }
  void SetScrollInfo(const SCROLLINFO_VALUES& info);
  const SCROLLINFO_VALUES& GetScrollInfo() const { return m_si; }
  const POSITIONINFO& GetPositionInfo() const { return m_spi; }
  BOOL CanScroll() const { return m_si.nMax - m_si.nPage - m_si.nMin + 1 > 0; }
  BOOL IsTracking() const { return m_pTracking != nullptr; }
  // Bar coordinates.
  int HitTest(CPoint point) const;
  // The modal tracking from a button press at a point of the bar; bDirect
  // (Shift held) drags the thumb from a page area.
  void StartTracking(HWND hWnd, CPoint point, BOOL bDirect);

 private:
  struct TRACKINGINFO;

  void CalcScrollBarInfo(CRect rc);
  int PositionForPixel(int nPixel) const;
  int Along(CPoint point) const { return m_bVertical ? point.y : point.x; }
  // The point of a host-window client position in this bar's coordinates.
  CPoint FromHostClient(CPoint point) const;
  void SendCommand(int nCommand, int nTrackPos);
  void UpdatePartRect();
  void ContinueTracking(UINT message, CPoint point);
  void MoveThumb(UINT message, WPARAM wParam, CPoint point);
  void RepeatStep();
  void EndTracking();
  void Repaint();
  CXTPMarkupScrollViewer* GetViewer() const;

  BOOL m_bVertical = TRUE;
  SCROLLINFO_VALUES m_si;
  POSITIONINFO m_spi;
  TRACKINGINFO* m_pTracking = nullptr;
};

// The corner between the two bars of a scroll viewer.
class CXTPMarkupScrollBarGripper : public CXTPMarkupUIElement {
  DECLARE_MARKUPCLASS(CXTPMarkupScrollBarGripper)

 public:
  void OnRender(CXTPMarkupDrawingContext* pDC) override;
};
