// The window of every drop-down menu, sub-menu, context menu and drop-down
// panel: its place beside the opening control within the work area.
#pragma once

#include "xtp/commandbars/XTPCommandBar.h"

class CXTPControlPopup;
class CXTPToolBar;

// The tear-off gripper's hover timer.
constexpr UINT_PTR XTP_TID_TEAROFF_HOVER = 5003;
// Resting on the expand button shows the rest after a delay.
constexpr UINT_PTR XTP_TID_EXPAND_DELAY = 5004;

// How a popup opens.
enum XTPPopupFlags {
  xtpPopupLeft = 0x1,  // towards the left
  xtpPopupFlip = 0x2,  // may flip vertically around the exclude rectangle
  xtpPopupUp = 0x4,    // upwards from the point
};

constexpr int XTP_ID_POPUPBAR_EXPAND = 9150;

class CXTPPopupBar : public CXTPCommandBar {
  DECLARE_SERIAL(CXTPPopupBar)

 public:
  // The button at the bottom of a collapsed popup: it shows the rest.
  class CControlExpandButton : public CXTPControlButton {
   public:
    CControlExpandButton();
    // Measured and drawn as the look's popup expand button.
    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnExecute() override;
  };

  CXTPPopupBar();

  BOOL IsPopupBar() const override { return TRUE; }
  CXTPCommandBar* GetParentCommandBar() const override;
  BOOL SetTrackingMode(int bMode, BOOL bSelectFirst = TRUE, BOOL bKeyboard = FALSE) override;
  // Opens beside the control, or at the stored point without one.
  BOOL Popup(CXTPControl* pControl, BOOL bSelectFirst) override;
  BOOL IsVisible() const override;
  // Hides the hosted child windows and gives them to the site first.
  BOOL DestroyWindow() override;
  CRect GetBorders() override;
  void Copy(CXTPCommandBar* pCommandBar, BOOL bRecursive = FALSE) override;
  CXTPCommandBar* Clone(BOOL bRecursive = FALSE) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
  // The bar record, then the popup's own keys.
  void DoPropExchange(CXTPPropExchange* pPX) override;

  // The window, created once; TRUE when it exists.
  virtual BOOL Create();
  virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
  // Flags, exclude rectangle and point from the opening control.
  virtual void UpdateLocation();
  virtual void AdjustExcludeRect(CRect& rc, BOOL bVertical);
  BOOL PopupAt(int x, int y, LPCRECT lpExclude = nullptr);
  // 2 unfold, 3 slide, 4 fade, 5 none: the options' kind, the system's for 0.
  int GetAnimationType() const;
  // Plays the opening animation when the parent asked for it (or there is
  // no parent).
  virtual void AnimateShow();
  // The index of the first visible default item, or -1.
  int GetDefaultItem() const;
  // Hides the rarely used controls unless all are, or the bar is expanded.
  void UpdateExpandingState();
  // Shows the hidden controls.
  void ExpandBar();
  BOOL IsExpanded() const { return m_bExpanded; }
  // Two icon columns: check marks in the first, icons in the second.
  BOOL IsDoubleGripper() const { return m_bDoubleGripper; }
  void SetDoubleGripper(BOOL bDouble) { m_bDoubleGripper = bDouble; }
  BOOL HasHiddenItems() const { return m_bCollapsed; }
  CXTPControl* GetExpandButton() const;
  void OnRecalcLayout() override;
  // Places the controls that fit from the first scroll index (or up to
  // the end index) and the scroll buttons.
  void UpdateScrollLayout(CSize sz, BOOL bFromBottom = FALSE, BOOL bRedraw = FALSE);
  // The controls that scroll: all but a trailing expand button.
  int GetScrollCount() const;
  // One control further; FALSE at the end.
  BOOL ScrollDown();
  BOOL ScrollUp();
  // The keyboard scrolls a selected control into view.
  BOOL SetSelected(int nSelected, int nMethod = 0) override;
  void DrawCommandBar(CDC* pDC, CRect rcClipBox) override;
  // Down at the wrap and Ctrl+Down expand a collapsed popup.
  int OnHookKeyDown(UINT nChar, LPARAM lParam) override;

  // A new popup bar of the manager.
  static CXTPPopupBar* CreatePopupBar(CXTPCommandBars* pCommandBars);

  // --- Tearing off ----------------------------------------------------------------
  // Gives the popup a tear-off gripper; tearing it off shows the toolbar of
  // the id, or makes one with the caption, id and width.
  void SetTearOffPopup(LPCTSTR lpszCaption, UINT nID, int nWidth = 400);
  BOOL IsTearOffPopup() const { return m_bTearOffPopup; }
  // The drag loop on the captured mouse that follows a press on the
  // gripper; TRUE when a toolbar was torn off.
  BOOL TrackTearOff();
  // Shows (or makes) the torn-off toolbar, tells the site (0x2867) and
  // sizes the bar for its horizontal layout; null without a manager.
  CXTPToolBar* SwitchTearOff();

  // A popup redraws at once what a bar would mark for a later redraw.
  void DelayRedraw() override { Redraw(); }

  // --- Resizing a gallery --------------------------------------------------------
  // 0 none; bit 1 the width, bit 2 the height may change.
  virtual int GetResizeMode() const { return m_nResizeMode; }
  // The first visible gallery that allows resizing, or null.
  CXTPControl* GetResizableControl() const;
  // The bottom border a mode adds.
  static int GetResizeGripperHeight(int nMode);
  // Where a press starts the resize: the gripper for height only, else
  // the square at its right end.
  CRect GetResizeGripperActiveRect() const;
  // The drag loop on the captured mouse; Escape restores the size.
  void TrackResize();

  // The screen rectangle for the point and size; may switch scrolling on
  // and change the flags.
  CRect CalcPopupRect(CPoint ptPopup, CSize sz);
  // Where the popup's window goes when it opens or re-lays out: the
  // placement above unless a popup places itself.
  virtual CRect GetPopupRect(CPoint ptPopup, CSize sz) { return CalcPopupRect(ptPopup, sz); }
  // The work area W and monitor M at the point, or at the rectangle when it
  // is not empty.
  virtual void GetMonitorAreas(CPoint pt, const CRect& rcExclude, CRect& rcWork,
                               CRect& rcMonitor) const;

  CXTPControlPopup* m_pControlPopup = nullptr;  // not owned
  BOOL m_bRightToLeft = FALSE;  // its window is laid out right to left
  BOOL m_bExpanded = FALSE;
  BOOL m_bCollapsed = FALSE;  // rare items are hidden behind the expand button
  BOOL m_bExpanding = FALSE;  // the next re-layout grows the popup, animated
  BOOL m_bInLayout = FALSE;   // re-layout requests meanwhile are ignored
  CRect m_rcBorders = CRect(2, 4, 2, 4);  // popup toolbars only
  int m_nReserved1 = 0;
  int m_nReserved2 = 0;
  CPoint m_ptPopup = CPoint(0, 0);
  CRect m_rcExclude = CRect(0, 0, 0, 0);
  DWORD m_popupFlags = 0;
  BOOL m_bShowShadow = TRUE;
  BOOL m_bDoubleGripper = FALSE;
  int m_nMaxHeight = 0;     // 0: none
  int m_nMinPopupWidth = 0;  // while shown with a wider mini toolbar
  BOOL m_bColumns = FALSE;  // the controls are laid out in more than one column
  BOOL m_bScrolling = FALSE;
  int m_nScrollFirst = 0;
  int m_nScrollLast = 0;  // the index after the last control shown
  CRect m_rcScrollDown = CRect(0, 0, 0, 0);
  CRect m_rcScrollUp = CRect(0, 0, 0, 0);
  UINT_PTR m_nScrollTimer = 0;  // the id of the scroll button's running timer, or 0
  BOOL m_bTearOffPopup = FALSE;
  CRect m_rcTearOffGripper = CRect(0, 0, 0, 0);  // client
  BOOL m_bTearOffSelected = FALSE;              // the pointer is over the gripper
  UINT_PTR m_nTearOffTimer = 0;
  BOOL m_bTearOffTracking = FALSE;
  CSize m_szTearOffBar = CSize(0, 0);
  CXTPToolBar* m_pTearOffBar = nullptr;  // not owned
  CString m_strTearOffCaption;
  UINT m_nTearOffID = 0;
  int m_nTearOffWidth = 0;
  CRect m_rcResizeGripper = CRect(0, 0, 0, 0);  // client
  int m_nResizeMode = 0;
  // One of the manager's context menus; kept for the saved layout.
  BOOL m_bContextMenu = FALSE;
  BOOL m_bResizeTracking = FALSE;
  BOOL m_bResizeCancelled = FALSE;  // Escape during the drag

 private:
  // Places and shows the window for the size.
  void UpdatePosition(CSize sz);
  void ReleaseRedrawLock();
  // Deactivates the bar's tooltip window (TTM_ACTIVATE FALSE).
  void CancelToolTip();
  // The pointer inside: the parent keeps the opening control selected.
  void KeepOpeningControlSelected(CPoint pt);
  // The gripper's hover: TRUE when the point (client) is on it.
  BOOL OnTearOffMouseMove(CPoint pt);
  // The resize cursor over the gripper's active part.
  BOOL OnResizeSetCursor();
  // Lays the popup out again from its top-left (top-right when mirrored).
  void ApplyResize(CPoint ptAnchor, BOOL bRTL);
  void DrawScrollArrows(CDC* pDC);
  // Keys during the resize drag: TRUE when taken.
  BOOL OnResizeKeyDown(UINT nChar);
};

// A popup laid out as a toolbar.
class CXTPPopupToolBar : public CXTPPopupBar {
  DECLARE_SERIAL(CXTPPopupToolBar)

 public:
  CXTPPopupToolBar() { m_barType = xtpBarTypeNormal; }
};
