// The command-bar site of a host form: one per form window, which it
// subclasses. It owns the form's command bars, paints the form background
// for the controls on it, keeps the form's own children in place when the
// space above them changes and asks the registered controls before the
// form closes. Kept in a process-wide map by form window while the form
// lives; the objects themselves live until DeleteAll (library exit).
#pragma once

#include <windows.h>

#include "server/shared/ZELMessages.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBarsSiteBase.h"

class CZELRibbonSiteBar;

class CZELParentWnd : public CXTPCommandBarsSiteBase<CWnd> {
  DECLARE_DYNAMIC(CZELParentWnd)

 public:
  // Registers the sites with the control base (ZELFormSite.h).
  CZELParentWnd();
  // Ends the attachment to a form still open: its previous procedure comes
  // back when ours is the current one; otherwise ours stays in the chain
  // and only passes the messages on.
  ~CZELParentWnd() override;

  // The form's site, made (subclassing and redrawing the form) when it has
  // none; null for a handle that is no window or cannot be subclassed.
  static CZELParentWnd* Attach(HWND hWndForm);
  // The form's site, or null; never makes one.
  static CZELParentWnd* Find(HWND hWndForm);
  // Deletes every site and empties the map (library shut-down).
  static void DeleteAll();

  // Rebuilds the icons and every bar, then repaints the form and its frame.
  void RecalcLayout();
  // Moves the form's children by the edge deltas their presentation-style
  // words select (ZEL_PSS_*); dock bars and children off the client area
  // stay.
  void ShiftChildren(int dy, int dx, int dyAnchored, int dxRight, int dyBottom);
  // Paints the form's background into pDC (whose window origin the caller
  // moved to its control's place): the visible Tab controls' pages, each then
  // clipped out, and the rest with the form's own procedure.
  void PaintBackground(CDC* pDC);
  // Sends ZEL_WM_QUERYCLOSE to every registered window that is still a
  // descendant of the form, all of them even after an objection; TRUE when
  // one objected.
  BOOL QueryClose();
  // The close query of every site on the form's MDI client's children.
  BOOL QueryCloseMdiChildren();
  // Registers a window for the close query.
  void AddCloseQueryWindow(HWND hWnd) { m_arrCloseQuery.Add(hWnd); }

  // The run-time class of the ribbon bar the site makes (the module's
  // start-up hands it over, so the site needs no control's code).
  static void SetRibbonBarClass(CRuntimeClass* pClass) { s_pRibbonBarClass = pClass; }
  static CRuntimeClass* GetRibbonBarClass() { return s_pRibbonBarClass; }
  // Makes the ribbon bar at the top of the command bars for the owner
  // control, giving the form's menu room to the bar; none without command
  // bars or when the class makes no CZELRibbonSiteBar.
  CZELRibbonSiteBar* CreateRibbonBar(CWnd* pOwnerControl, BOOL bFrameTheme);
  // Takes the ribbon bar CreateRibbonBar made off the form (its themed frame
  // off first), as its control goes: a form that makes and removes Ribbon
  // controls keeps no bar of a control gone. FALSE, touching nothing, when
  // pBar is not the form's bar (the command bars went before).
  BOOL RemoveRibbonBar(CZELRibbonSiteBar* pBar);
  CZELRibbonSiteBar* GetRibbonBar() const { return m_pCommandBars ? m_pRibbonBar : nullptr; }
  // Turns the ribbon's themed frame on or off (when it changes) and moves
  // the children by the frame's size; nothing without a ribbon bar.
  void EnableFrameTheme(BOOL bEnable);

  // Installs a command-bar theme: the library's module (else the process's)
  // to the theme images, with the INI names when given, then the theme's
  // paint manager process-wide, reporting nTheme.
  void SetTheme(int nTheme, LPCWSTR lpszIni = nullptr, LPCWSTR lpszIni2 = nullptr);

  // The edge deltas of the frame theme turned on (negate them for off):
  // dy t, dx fx, dyAnchored fy, dxRight fx, dyBottom fy.
  struct ShiftDeltas {
    int dy, dx, dyAnchored, dxRight, dyBottom;
  };
  static ShiftDeltas FrameThemeDeltas(BOOL bFlatStyle, BOOL bQuickAccessBelow);
  // h: what the top-anchored children move by on the first size after the
  // form was minimised, with the frame theme on.
  static int RestoredDelta(BOOL bFlatStyle);
  // q: what a move of the quick access row below the ribbon shifts by.
  static int QuickAccessDelta(BOOL bFlatStyle, BOOL bFrameTheme);

  // Whether the thread's idle and pre-translation driver is installed (while
  // a site of the thread is attached).
  static BOOL HasMessageDriver();

  // What the site asks the system (tests replace them and put them back).
  struct SystemCalls {
    SHORT(WINAPI* pfnGetAsyncKeyState)(int nKey);
    DWORD(WINAPI* pfnGetTickCount)();
  };
  static SystemCalls& GetSystemCalls();

  // Form window to its site, while the form lives; controls only read it.
  static CMap<HWND, HWND, CZELParentWnd*, CZELParentWnd*> s_mapForms;

  DWORD m_dwLastNcClick = 0;                       // GetTickCount of the last WM_NCLBUTTONDOWN
  CArray<HWND, HWND> m_arrCloseQuery;              // never shortened
  CWnd* m_pOwnerControl = nullptr;                 // the Ribbon control, once it made the bar
  CZELRibbonSiteBar* m_pRibbonBar = nullptr;         // held by the command bars

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg LRESULT OnIdentity(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg LRESULT OnRibbonMinimizeChanged(WPARAM wParam, LPARAM lParam);
  afx_msg void OnQuickAccessPosition(UINT nId);
  afx_msg void OnNcDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  friend class CZELParentWndDriver;
  // The form went away or the site stops: out of the map, the library's
  // lock and the thread's driver released.
  void EndAttachment(HWND hWndForm);

  BOOL IsFlatStyle() const;
  BOOL IsRibbonFrameThemeEnabled() const;

  static inline CRuntimeClass* s_pRibbonBarClass = nullptr;
  // Up from a SIZE_MINIMIZED to the next size of a site's form that is not
  // iconic, whichever site that is.
  static inline BOOL s_bRestoredFromMinimized = FALSE;

  BOOL m_bAttached = FALSE;     // holds the map entry, the lock and a driver count
  BOOL m_bIdlePending = FALSE;  // a 0x36A is posted and not yet handled
};
