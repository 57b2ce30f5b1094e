// One keyboard tip: the small label with the letters that execute a control
// or activate a toolbar. The manager lists them; the window lets the mouse
// through and never takes the focus.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;

// Placement of a tip relative to its anchor; 0 puts its top-left there.
enum XTPKeyboardTipAlign {
  xtpKeyboardTipAlignCenterX = 0x1,
  xtpKeyboardTipAlignLeft = 0x2,  // right edge at the anchor
  xtpKeyboardTipAlignCenterY = 0x4,
  xtpKeyboardTipAlignTop = 0x8,  // bottom edge at the anchor
};

class CXTPCommandBarKeyboardTip : public CWnd {
 public:
  // The anchor is in the bar's client coordinates for a control, in screen
  // coordinates for a toolbar.
  CXTPCommandBarKeyboardTip(CXTPCommandBars* pCommandBars, CCmdTarget* pOwner,
                            LPCTSTR lpszCaption, CPoint pt, int nAlign, BOOL bEnabled);

  CString m_strTip;      // the letters to type, upper case
  CString m_strCaption;  // the owner's caption or title
  CString m_strPrefix;   // used for a tip without its own letters when set
  CCmdTarget* m_pOwner;  // not owned: a control or a toolbar
  CPoint m_pt;
  BOOL m_bEnabled;
  BOOL m_bVisible = TRUE;  // only visible tips get a window
  CXTPCommandBars* m_pCommandBars;  // not owned
  int m_nAlign;
  BOOL m_bExplicit = FALSE;  // the letters were given, not derived

 protected:
  afx_msg void OnPaint();
  afx_msg LRESULT OnNcHitTest(CPoint point);
  DECLARE_MESSAGE_MAP()
};
