// The window of every drop-down menu, sub-menu, context menu and drop-down
// panel: its place beside the opening control within the work area.
#pragma once

#include "xtp/commandbars/XTPCommandBar.h"

class CXTPControlPopup;

// How a popup opens.
enum XTPPopupFlags {
  xtpPopupLeft = 0x1,  // towards the left
  xtpPopupFlip = 0x2,  // may flip vertically around the exclude rectangle
  xtpPopupUp = 0x4,    // upwards from the point
};

class CXTPPopupBar : public CXTPCommandBar {
  DECLARE_SERIAL(CXTPPopupBar)

 public:
  CXTPPopupBar();

  BOOL IsPopupBar() const override { return TRUE; }
  CXTPCommandBar* GetParentCommandBar() const override;

  // A new popup bar of the manager.
  static CXTPPopupBar* CreatePopupBar(CXTPCommandBars* pCommandBars);

  // The screen rectangle for the point and size; may switch scrolling on
  // and change the flags.
  CRect CalcPopupRect(CPoint ptPopup, CSize sz);
  // The work area W and monitor M at the point, or at the rectangle when it
  // is not empty.
  virtual void GetMonitorAreas(CPoint pt, const CRect& rcExclude, CRect& rcWork,
                               CRect& rcMonitor) const;

  CXTPControlPopup* m_pControlPopup = nullptr;  // not owned
  CPoint m_ptPopup = CPoint(0, 0);
  CRect m_rcExclude = CRect(0, 0, 0, 0);
  DWORD m_popupFlags = 0;
  BOOL m_bShowShadow = TRUE;
  int m_nMaxHeight = 0;     // 0: none
  BOOL m_bColumns = FALSE;  // the controls are laid out in more than one column
  BOOL m_bScrolling = FALSE;
  int m_nScrollFirst = 0;
};
