// One side of a site: the toolbars docked there, kept in rows. The row
// layout honours where each bar was dropped, lets newer bars push older
// ones aside, shrinks bars by hiding controls and wraps what still does not
// fit onto extra rows that exist on screen only.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPCommandBar.h"

class CXTPCommandBars;
class CXTPToolBar;

// Bar flags the docking reads.
enum XTPToolBarFlags {
  xtpFlagAlignTop = 0x1,
  xtpFlagAlignBottom = 0x2,
  xtpFlagAlignLeft = 0x4,
  xtpFlagAlignRight = 0x8,
  xtpFlagAlignAny = 0xF,
  xtpFlagFloating = 0x10,
  xtpFlagHideWrap = 0x20,
  xtpFlagStretched = 0x40,
  xtpFlagStretchedShared = 0x100000,
};

// Layout mode: hide the controls that do not fit.
#ifndef LM_HIDEWRAP
#define LM_HIDEWRAP 0x80
#endif

// The layout mode of a docked toolbar in a horizontal or vertical row:
// stretched and hide-wrap bars add their bits.
DWORD XTPDockingLayoutMode(const CXTPToolBar* pBar, BOOL bHorz);

class CXTPDockBar : public CWnd {
  DECLARE_DYNCREATE(CXTPDockBar)

 public:
  // One bar of a row while it is laid out.
  struct DOCK_INFO {
    CXTPToolBar* pBar = nullptr;
    CRect rcBar = CRect(0, 0, 0, 0);
    CRect rcMRUPos = CRect(0, 0, 0, 0);  // the rectangle as first built
    int nIndex = 0;   // place in the row: smaller is newer in the row
    int nMinWidth = 0;
    int nTotal = 0;   // minimum lengths of the bars before it
  };
  typedef CArray<DOCK_INFO, DOCK_INFO&> CDockInfoArray;
  typedef CArray<CXTPToolBar*, CXTPToolBar*> CToolBarArray;

  CXTPDockBar();
  ~CXTPDockBar() override;

  // A visible child of the site with the dock style (0x2800, 0x8200, 0x1400
  // or 0x4100); FALSE when the window cannot be made.
  BOOL CreateDockBar(CXTPCommandBars* pCommandBars, CWnd* pParent, DWORD dwDockStyle, UINT nID,
                     LPCTSTR lpszTitle);
  XTPBarPosition GetPosition() const;
  BOOL IsHorizontal() const { return (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }

  // The first index other than nExclude holding the bar, or -1.
  int FindBar(CXTPToolBar* pBar, int nExclude = -1) const;
  BOOL RemoveCommandBar(CXTPToolBar* pBar, int nExclude = -1);
  // lpRect is in screen coordinates; without one the bar takes a new last row.
  void DockCommandBar(CXTPToolBar* pBar, LPCRECT lpRect = nullptr);
  // The bar's new index: a row is chosen by the point across the rows.
  int Insert(CXTPToolBar* pBar, CRect rc, CPoint pt);
  // The size of the dock bar; with a deferred-position handle the bars are
  // placed too.
  CSize CalcLayout(int nLength, DWORD dwMode, AFX_SIZEPARENTPARAMS* pLayout);
  // The visible bars of the entry's row in their order on screen.
  void GetVisibleRowBars(int nIndex, CToolBarArray& arrBars) const;

  int GetCount() const { return static_cast<int>(m_arrBars.GetSize()); }
  CXTPToolBar* GetAt(int nIndex) const;
  CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }

  DWORD m_dwStyle = 0;
  CToolBarArray m_arrBars;  // not owned; null ends a row
  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned

 protected:
  int WrapRow(CToolBarArray& arrRow, int nLength, BOOL bHorz, AFX_SIZEPARENTPARAMS* pLayout,
              int nX, int nY);
  int AdjustRow(CToolBarArray& arrRow, int nLength, BOOL bHorz, AFX_SIZEPARENTPARAMS* pLayout,
                int& nBarIndex, int nX, int nY);

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  HDWP m_hDWP = nullptr;  // the batch of the layout in progress
};
