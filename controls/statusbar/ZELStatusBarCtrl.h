// The StatusBar control: a row of panes along the bottom of a form, each a
// caption with an image, scrolling text, one of five progress bars, the
// status text the form's Buttons send, or a lock key's state; beside them an
// optional size gripper. The host addresses panes by number text ("1", ...)
// or "ALL".
//
// Sources: ZELStatusBarCtrl.cpp (class, properties, persistence),
// ZELStatusBarPane.cpp (panes), ZELStatusBarDraw.cpp (layout, drawing,
// timers), ZELStatusBarInput.cpp (window life, clicks, lock-key hook,
// messages, tooltips, balloons).
#pragma once

#include <windows.h>

#include "controls/statusbar/ZELStatusBarIds.h"
#include "controls/statusbar/ZELStatusBarPane.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "server/StatusBarRegistry.h"
#include "server/ZELControl.h"
#include "mfc/win/ToolTip.h"

class CZELStatusBarCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELStatusBarCtrl)
 protected:
// clang-format off
#include "mfc/ole/MembersFire.h"
#include "controls/statusbar/ZELStatusBarMembers.h"
  // clang-format on

 public:
  CZELStatusBarCtrl();
  ~CZELStatusBarCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_STATUSBAR; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnActivationNotice(BOOL bActive) override;
  void GetCallOutAnchor(POINT& pt) override;
  void OnCallOutClicked(BOOL bClosed, UINT nMessage, BOOL bShift, BOOL bCtrl) override;

  // --- Dispatch members ---
  long GetAllowXPTheme() { return m_bVisualStyle ? 1 : 0; }
  void SetAllowXPTheme(long nValue);
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  BSTR GetFont();
  void SetFont(LPCTSTR lpszValue);
  long GetIsDAParent() { return 0; }
  void SetIsDAParent(long) {}
  long GetPaneCount() { return static_cast<long>(m_panes.GetSize()); }
  void SetPaneCount(long nValue);
  long GetPaneSpacing() { return m_nPaneSpacing; }
  void SetPaneSpacing(long nValue);
  long GetResizable() { return m_bResizable ? 1 : 0; }
  void SetResizable(long nValue);
  BSTR GetResizeColor();
  void SetResizeColor(LPCTSTR lpszValue);

  BSTR GetPaneJustification(LPCTSTR strIndex);
  void SetPaneJustification(LPCTSTR strIndex, LPCTSTR lpszValue);
  long GetPaneAnimationDelay(LPCTSTR strIndex);
  void SetPaneAnimationDelay(LPCTSTR strIndex, long nValue);
  BSTR GetPaneBehavior(LPCTSTR strIndex);
  void SetPaneBehavior(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneBorder(LPCTSTR strIndex);
  void SetPaneBorder(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneCaption(LPCTSTR strIndex);
  void SetPaneCaption(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneColors(LPCTSTR strIndex);
  void SetPaneColors(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneEffect(LPCTSTR strIndex);
  void SetPaneEffect(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneFont(LPCTSTR strIndex);
  void SetPaneFont(LPCTSTR strIndex, LPCTSTR lpszValue);
  long GetPaneFrame(LPCTSTR strIndex);
  void SetPaneFrame(LPCTSTR strIndex, long nValue);
  long GetPaneFrameCount(LPCTSTR strIndex);
  void SetPaneFrameCount(LPCTSTR strIndex, long nValue);
  BSTR GetPaneImage(LPCTSTR strIndex);
  void SetPaneImage(LPCTSTR strIndex, LPCTSTR lpszValue);
  long GetPaneImageLeft(LPCTSTR strIndex);
  void SetPaneImageLeft(LPCTSTR strIndex, long nValue);
  long GetPaneMarqueeDelay(LPCTSTR strIndex);
  void SetPaneMarqueeDelay(LPCTSTR strIndex, long nValue);
  long GetPanePercent(LPCTSTR strIndex);
  void SetPanePercent(LPCTSTR strIndex, long nValue);
  long GetPaneScrollDelay(LPCTSTR strIndex);
  void SetPaneScrollDelay(LPCTSTR strIndex, long nValue);
  long GetPaneScrollIncrement(LPCTSTR strIndex);
  void SetPaneScrollIncrement(LPCTSTR strIndex, long nValue);
  BSTR GetPaneToolTip(LPCTSTR strIndex);
  void SetPaneToolTip(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneTransparentColor(LPCTSTR strIndex);
  void SetPaneTransparentColor(LPCTSTR strIndex, LPCTSTR lpszValue);
  BSTR GetPaneType(LPCTSTR strIndex);
  void SetPaneType(LPCTSTR strIndex, LPCTSTR lpszValue);
  long GetPaneVisible(LPCTSTR strIndex);
  void SetPaneVisible(LPCTSTR strIndex, long nValue);
  long GetPaneWidth(LPCTSTR strIndex);
  void SetPaneWidth(LPCTSTR strIndex, long nValue);

  void HideBalloonTooltip();
  void ShowBalloonTooltip(LPCTSTR strIndex, LPCTSTR lpszConfig);
  void StartMarqueeThread(LPCTSTR strIndex);
  void StopMarqueeThread(LPCTSTR strIndex);
  void UpdateAutoPanes();
  void UpdateMarquee(LPCTSTR strIndex);

  // --- Operations the panes use ---
  void RecalcLayout();
  void UpdateGripperRect();
  // A visible pane's strip: RedrawWindow at once, else invalidated.
  void InvalidatePane(CZELStatusBarPane* pPane, BOOL bImmediate);
  CToolTipCtrl& GetToolTip() { return m_toolTip; }
  BOOL IsStyled() const;
  int GetPaneCountValue() const { return static_cast<int>(m_panes.GetSize()); }
  CZELStatusBarPane* GetPane(int nPosition) const;
  // The last visible pane whose strip holds x, or null.
  CZELStatusBarPane* HitTest(int x) const;
  void RefreshLockPanes();

  // Keyword tables.
  static int ParseEffect(LPCTSTR lpszText);
  static CString FormatEffect(int nEffect);

  // --- Process-wide state ---
  static LRESULT CALLBACK KeyboardHookProc(int nCode, WPARAM wParam, LPARAM lParam);
  static HHOOK GetKeyboardHook();
  static int GetStatusBarCount();

 protected:
  // The pane position the text names; kAllPanes for "ALL"; -1 for none.
  static constexpr int kAllPanes = -2;
  int FindPane(LPCTSTR strIndex) const;
  // The one pane the text names, null for "ALL" or none.
  CZELStatusBarPane* PaneOf(LPCTSTR strIndex) const;
  // Applies f to the panes the text names and repaints: the one pane's strip
  // or the whole control for "ALL"; marks modified in every case.
  template <class F>
  void SetPanes(LPCTSTR strIndex, F f);
  // The same, then the layout recomputed and the whole control invalidated
  // whatever the text named.
  template <class F>
  void SetPanesAndLayout(LPCTSTR strIndex, F f);
  void AppendPane(int nType);
  void DeleteLastPane();
  void DeleteAllPanes();
  void StepMarquee(CZELStatusBarPane* pPane, BOOL bImmediate);
  void KillPaneTimers(int nIndex);
  BOOL IsFormZoomed() const;

  // Drawing steps (ZELStatusBarDraw.cpp).
  void DrawPane(CDC* pDC, CZELStatusBarPane* pPane, CRect rect, BOOL bLastVisible);
  void DrawPaneBorder(CDC* pDC, CZELStatusBarPane* pPane, CRect& rect);
  void DrawProgress(CDC* pDC, CZELStatusBarPane* pPane, CRect& rect, CRect& rcBar, BOOL bStyled,
                    BOOL bPaneStyled);
  void DrawGlowBand(CDC* pDC, CZELStatusBarPane* pPane, const CRect& rcBar);
  void DrawPaneText(CDC* pDC, CZELStatusBarPane* pPane, CRect rect, const CRect& rcBar);
  void DrawProgressBlock(CDC* pDC, CZELStatusBarPane* pPane, const CRect& rect);
  void DrawGripper(CDC* pDC, int x, int y);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg LRESULT OnStatusText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnStatusTextClear(WPARAM wParam, LPARAM lParam);
  void FireClickAt(BOOL bDouble, CPoint point, LPCTSTR lpszButton, UINT nFlags);

  // State, in declaration order; tests reach it through CZELStatusBarCtrlTestAccess.
  friend struct CZELStatusBarCtrlTestAccess;
  CObArray m_panes;
  int m_nStoredPaneCount = 1;
  int m_nPaneSpacing = 2;
  BYTE m_bResizable = 1;
  BYTE m_bVisualStyle = 0;
  CColorFill m_background{L"3DFace"};
  CColorString m_resizeColor{COLOR_BTNSHADOW, TRUE, TRUE};
  CRect m_rcGripper{0, 0, 0, 0};
  CString m_strButtonStatus;
  HWND m_hWndStatusSender = nullptr;
  CZELStatusBarPane* m_pPressedPane = nullptr;
  CZELStatusBarPane* m_pBalloonPane = nullptr;
  CToolTipCtrl m_toolTip;
  CStatusBarFileMap m_registryKey;
  int m_nLastWidth = 0;
  int m_nLastHeight = 0;

  DECLARE_MESSAGE_MAP()
};
