// CZELSplitterCtrl: a thin bar the user drags to divide a form between other
// controls. It moves nothing itself: during a drag it shows where the bar
// would go and confines the cursor so that the bar stays inside its form,
// away from its margins and from the splitters of the same form and
// orientation with an equal or higher priority; on release it reports the
// new rectangle (OnSplitterMove) and the host does the moving.
// User-interface thread only; the process-wide list is not locked.
#pragma once

#include <windows.h>

#include "server/ZELControl.h"
#include "controls/splitter/ZELSplitterIds.h"
#include "core/graphics/ColorFill.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELSplitterCtrl;


// The drag feedback in layered mode: a half-transparent popup owned by the
// splitter's window, painted with the splitter's track fill.
class CZELSplitterTrackWnd : public CWnd {
 public:
  CZELSplitterTrackWnd();
  ~CZELSplitterTrackWnd() override;

  // Creates the popup at rect (screen coordinates) and shows it without
  // activating it.
  BOOL CreateTrack(CWnd* pOwner, const RECT& rect, BOOL bLayered);

  BYTE m_bVertical = 1;
  CColorFill m_fill{L"Select", TRUE};

 protected:
  void PaintTrack(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  DECLARE_MESSAGE_MAP()
};

namespace zel {
// Another splitter of the same form as seen by the drag limit computation.
struct SplitterNeighbour {
  RECT rcWindow;
  BOOL bVertical;
  long nPriority;
};

// The cursor clip rectangle of a drag (screen coordinates): rcWindow is the
// splitter's window, rcForm the form's client area, pt the press point,
// rcMargins the four margins. Neighbours of the other orientation or of a
// lower priority are passed over; of the rest, the nearest one on each side
// whose span along the bar meets the splitter's stops it at its edge.
RECT ComputeSplitterClip(const RECT& rcWindow, const RECT& rcForm, POINT pt, BOOL bVertical,
                         long nPriority, const RECT& rcMargins,
                         const SplitterNeighbour* pNeighbours, int nNeighbours);

// The splitters whose windows exist, in creation order.
CList<CZELSplitterCtrl*, CZELSplitterCtrl*>& GetSplitterList();
}  // namespace zel

class CZELSplitterCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELSplitterCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/splitter/ZELSplitterMembers.h"

 public:
  CZELSplitterCtrl();
  ~CZELSplitterCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_SPLITTER; }
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  BOOL OnAccelerator(UINT nCommand) override;
  void DoPropExchange(CPropExchange* pPX) override;

  // Properties.
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  long GetBottomMargin();
  void SetBottomMargin(long nValue);
  long GetLeftMargin();
  void SetLeftMargin(long nValue);
  BSTR GetOrientation();
  void SetOrientation(LPCTSTR lpszValue);
  long GetPriorityLevel();
  void SetPriorityLevel(long nValue);
  long GetRightMargin();
  void SetRightMargin(long nValue);
  long GetShowGripper();
  void SetShowGripper(long nValue);
  long GetTopMargin();
  void SetTopMargin(long nValue);
  BSTR GetTrackFill();
  void SetTrackFill(LPCTSTR lpszValue);

  // A drag runs (capture taken, cursor clipped, Escape registered).
  BOOL IsTracking() const { return m_bTracking; }
  // The feedback window while a layered drag runs.
  CZELSplitterTrackWnd* GetTrackWnd() const { return m_pTrackWnd; }
  const RECT& GetTrackRect() const { return m_rcTrack; }

 protected:
  // State; the tests reach it through CZELSplitterCtrlTestAccess.
  friend struct CZELSplitterCtrlTestAccess;
  BYTE m_bShowGripper = 0;
  BYTE m_bVertical = 1;
  long m_nLeftMargin = 0;
  long m_nTopMargin = 0;
  long m_nRightMargin = 0;
  long m_nBottomMargin = 0;
  long m_nPriorityLevel = 0;
  CColorFill m_background{L"3DFace", TRUE};
  CColorFill m_trackFill{L"Select", TRUE};
  POINT m_ptAnchor = {0, 0};
  RECT m_rcTrack = {0, 0, 0, 0};
  CZELSplitterTrackWnd* m_pTrackWnd = nullptr;
  POSITION m_posEscape = nullptr;
  HCURSOR m_hCursorWE = nullptr;
  HCURSOR m_hCursorNS = nullptr;

  void BeginTrack(RECT rect);
  void MoveTrack(RECT rect);
  void InvertTrackRect(const RECT& rect);
  // Takes the feedback, the cursor clip, the capture and the Escape entry
  // away; fires OnSplitterMove when bReport. Does nothing unless a drag runs.
  void EndTrack(BOOL bReport);
  void StartDrag(CPoint ptClient);
  static BOOL IsLayeredMode();

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg LRESULT OnCancelTrack(WPARAM wParam, LPARAM lParam);

 private:
  BOOL m_bTracking = FALSE;

  DECLARE_MESSAGE_MAP()
};
