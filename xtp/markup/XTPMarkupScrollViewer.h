// A content control that shows its content through a viewport, with the
// scroll bars it makes as their visibility settings need them.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupContentControl.h"

class CXTPMarkupScrollBar;
class CXTPMarkupScrollBarGripper;

class CXTPMarkupScrollViewer : public CXTPMarkupContentControl {
  DECLARE_MARKUPCLASS(CXTPMarkupScrollViewer)

 public:
  enum { visibilityDisabled = 0, visibilityAuto = 1, visibilityVisible = 2 };
  enum { kLineStep = 16, kWheelStep = 48 };

  CXTPMarkupScrollViewer();
  ~CXTPMarkupScrollViewer() override;

  int GetVisualChildrenCount() const override;
  CXTPMarkupVisual* GetVisualChild(int nIndex) const override;
  CSize MeasureOverride(CXTPMarkupDrawingContext* pDC, CSize szAvailable) override;
  CSize ArrangeOverride(CSize szFinal) override;
  void OnMouseWheel(CXTPMarkupMouseWheelEventArgs* pArgs) override;

  // A bar's command (SB_ value) for its orientation.
  void OnScroll(BOOL bVertical, int nCommand, int nTrackPos);
  void SetOffset(BOOL bVertical, int nOffset);
  int GetOffset(BOOL bVertical) const { return bVertical ? m_nVerticalOffset : m_nHorizontalOffset; }
  int GetMaxOffset(BOOL bVertical) const;
  // Borrowed, or null while the viewer needs none.
  CXTPMarkupScrollBar* GetScrollBar(BOOL bVertical) const { return bVertical ? m_pVerticalBar : m_pHorizontalBar; }
  CXTPMarkupScrollBarGripper* GetGripper() const { return m_pGripper; }

  static CXTPMarkupDependencyProperty* m_pVerticalScrollBarVisibilityProperty;
  static CXTPMarkupDependencyProperty* m_pHorizontalScrollBarVisibilityProperty;

 private:
  int GetVisibilityValue(CXTPMarkupDependencyProperty* pProperty, int nDefault) const;
  CXTPMarkupScrollBar* CreateBar(BOOL bVertical);
  static void ReleaseElement(CXTPMarkupUIElement* pElement);

  CXTPMarkupScrollBar* m_pVerticalBar = nullptr;
  CXTPMarkupScrollBar* m_pHorizontalBar = nullptr;
  CXTPMarkupScrollBarGripper* m_pGripper = nullptr;
  int m_nHorizontalOffset = 0;
  int m_nVerticalOffset = 0;
};
