// CWnd: a C++ object over a window handle, the framework's window procedure,
// creation through a CBT hook, handle maps, reflection and the Win32 wrappers.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "mfc/core/Exceptions.h"
#include "mfc/core/Geometry.h"
#include "mfc/core/String.h"
#include "mfc/win/CmdTarget.h"
#include "mfc/win/FrameworkMessages.h"
#include "mfc/win/MessageMap.h"

// winuser.h's two-argument macro would take the member's name.
#ifdef GetNextWindow
#undef GetNextWindow
inline HWND GetNextWindow(HWND hWnd, UINT wCmd) { return ::GetWindow(hWnd, wCmd); }
#endif

class CDataExchange;
class CDC;
class CFrameWnd;
class COleDropTarget;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
struct CCreateContext;

// CWnd::m_nFlags
#define WF_TOOLTIPS 0x0001
#define WF_TEMPHIDE 0x0002
#define WF_STAYDISABLED 0x0004
#define WF_MODALLOOP 0x0008
#define WF_CONTINUEMODAL 0x0010
#define WF_STAYACTIVE 0x0020
#define WF_NOPOPMSG 0x0040
#define WF_MODALDISABLE 0x0080
#define WF_KEEPMINIACTIVE 0x0200
#define WF_TRACKINGTOOLTIPS 0x0400
#define WF_OLECTLCONTAINER 0x0100

// RunModalLoop flags
#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

// WM_CTLCOLOR entries of a table receive this in lParam (the reflected
// message 0xBC19 as well).
struct AFX_CTLCOLOR {
  HWND hWnd;  // the control
  HDC hDC;
  UINT nCtlType;  // CTLCOLOR_*
};

namespace zel::mfc {

// A handle answered by a wrapper query (GetDC, GetFont, GetMenu, ...). It is
// the raw handle, and converts to the wrapper pointer (CDC*, CFont*, CMenu*)
// through the wrapper's FromHandle when that class is complete.
template <class H>
struct HandleResult {
  H h;
  operator H() const { return h; }
  template <class W>
    requires requires(H hh) { W::FromHandle(hh); }
  operator W*() const {
    return W::FromHandle(h);
  }
};

}  // namespace zel::mfc

class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd();
  // Destroys a window that still exists (a temporary wrapper never owns one).
  ~CWnd() override;

  HWND m_hWnd;
  HWND m_hWndOwner;  // owner set by SetOwner, else GetOwner answers the parent
  UINT m_nFlags;     // WF_*
  int m_nModalResult;
  // The drop target registered for the window (mfc/ole/DragDrop.h); it is
  // revoked when the window is destroyed.
  COleDropTarget* m_pDropTarget;

  // Insert-after values for SetWindowPos.
  static const CWnd wndTop;
  static const CWnd wndBottom;
  static const CWnd wndTopMost;
  static const CWnd wndNoTopMost;

  HWND GetSafeHwnd() const;  // null for a null object as well
  operator HWND() const { return GetSafeHwnd(); }

  // --- Handle maps (per thread) ---
  // The attached object, else a temporary wrapper freed when the outermost
  // framework call (window procedure) returns; null for a null handle.
  static CWnd* FromHandle(HWND hWnd);
  // Only attached objects.
  static CWnd* FromHandlePermanent(HWND hWnd);
  // Frees all temporary wrappers of this thread now.
  static void DeleteTempMap();

  // --- Attaching ---
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Attaches and installs the framework's window procedure; the previous
  // procedure keeps the default processing.
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  // Puts the previous procedure back and detaches.
  HWND UnsubclassWindow();

  // --- Creation and destruction ---
  // A null lpszClassName uses the framework's default class ("AfxWnd...").
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                      const RECT& rect, CWnd* pParentWnd, UINT nID,
                      CCreateContext* pContext = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                        HMENU nIDorHMenu, LPVOID lpParam = nullptr);
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName,
                        DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();

  // --- Framework virtuals ---
  // Before CreateWindowEx; FALSE cancels the creation (PostNcDestroy runs).
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // Once the object is attached: from the creation hook before WM_NCCREATE,
  // or from SubclassWindow.
  virtual void PreSubclassWindow();
  // TRUE: the message was handled and is not dispatched. Default FALSE.
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // After WM_NCDESTROY detached the object. Default: nothing.
  virtual void PostNcDestroy();
  void OnFinalRelease() override;

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Reflection first, then WM_COMMAND/WM_NOTIFY routing, then the tables.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The subclassed original procedure, or the system's default.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A notification this control sent to its parent, offered before the parent
  // handles it. The default runs ReflectChildNotify.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // Dispatches a reflected notification to this object's reflected entries.
  BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // The current message offered to the attached object of hWndChild.
  static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = nullptr);
  BOOL SendChildNotifyLastMsg(LRESULT* pResult = nullptr);

  // Re-dispatches the current message to DefWindowProc.
  LRESULT Default();
  // The message being handled on this thread (time and point filled in).
  static const MSG* GetCurrentMessage();
  // PreTranslateMessage of pMsg->hwnd and its parents up to hWndStop.
  static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

  virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
  virtual CScrollBar* GetScrollBarCtrl(int nBar) const;

  // --- The framework's tool tips (one tip window per thread) ---
  // Sets or clears WF_TOOLTIPS; a window that stops loses its shown tool.
  // Answers whether they were enabled before.
  BOOL EnableToolTips(BOOL bEnable = TRUE);
  // The tool-tip filter of a window whose tool tips are enabled: a mouse
  // message asks OnToolHitTest at the message's point (pMsg->pt, screen)
  // and adds, keeps or removes the thread tip's tool, then relays the
  // message to the tip; a key press hides the tip. A text the hit test
  // allocated (new[]) is freed here. The message loop's pre-translation does
  // not bring mouse messages of a control hosted in a container here: such
  // a window relays its own messages.
  void FilterToolTipMessage(MSG* pMsg);
  // Hides the thread's tip now.
  static void CancelToolTips();
  enum AdjustType { adjustBorder = 0, adjustOutside = 1 };
  virtual void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder);
  virtual BOOL IsFrameWnd() const { return FALSE; }

  // --- Bar layout (mfc/win/BarLayout.h) ---
  enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2 };
  // Sends WM_SIZEPARENT to the children with ids nIDFirst to nIDLast, in
  // z-order, over lpRectClient (null: the client rectangle), then gives the
  // child nIDLeftOver what they left. reposQuery moves nothing and answers in
  // lpRectParam what is left (bStretch) or the bars' total size (!bStretch);
  // reposExtra first takes lpRectParam's edges off the left-over rectangle.
  void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlags = reposDefault,
                      LPRECT lpRectParam = nullptr, LPCRECT lpRectClient = nullptr,
                      BOOL bStretch = TRUE);

  // --- Dialog data exchange (mfc/win/DataExchange.h) ---
  // FALSE moves the members into the controls; TRUE moves the controls into
  // the members and validates them. FALSE when a check failed (the user was
  // told) or the exchange threw (reported).
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // The DDX_ and DDV_ calls of the class. Default: none.
  virtual void DoDataExchange(CDataExchange* pDX);
  // Routes an update-command request for every child window's id to
  // pTarget, which enables, checks or names the child through its handlers;
  // with bDisableIfNoHndler a child whose id has no handler is disabled
  // (auto check boxes and radio buttons excepted, they work alone).
  void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

  // --- Modal loop ---
  virtual int RunModalLoop(DWORD dwFlags = 0);
  virtual BOOL ContinueModal();
  virtual void EndModalLoop(int nResult);

  // --- Styles ---
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  // With nFlags non-zero SetWindowPos(SWP_NOSIZE|SWP_NOMOVE|SWP_NOZORDER|SWP_NOACTIVATE|nFlags).
  static BOOL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
  static BOOL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

  // --- Relations ---
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* pWndNewParent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* pOwnerWnd);
  CWnd* GetTopLevelParent() const;
  // The nearest frame window (IsFrameWnd) among the parents; null without one.
  CFrameWnd* GetParentFrame() const;
  // The outermost frame window above or at this window (an MDI child answers
  // its MDI frame); null when neither this nor a parent is a frame.
  CFrameWnd* GetTopLevelFrame() const;
  CWnd* GetParentOwner() const;
  CWnd* GetWindow(UINT nCmd) const;
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
  CWnd* GetTopWindow() const;
  BOOL IsChild(const CWnd* pWnd) const;
  CWnd* GetDlgItem(int nID) const;
  void GetDlgItem(int nID, HWND* phWnd) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int nID);
  // The descendant (any depth) with that id; with bOnlyPerm only attached ones.
  CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
  CWnd* ChildWindowFromPoint(POINT point) const;
  CWnd* ChildWindowFromPoint(POINT point, UINT nFlags) const;
  static CWnd* WindowFromPoint(POINT point);
  static CWnd* GetDesktopWindow();
  static CWnd* FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName);
  static CWnd* FindWindowEx(HWND hwndParent, HWND hwndChildAfter, LPCTSTR lpszClass,
                            LPCTSTR lpszWindow);

  // --- Text ---
  void SetWindowText(LPCTSTR lpszString);
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const;
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const;
  void SetDlgItemText(int nID, LPCTSTR lpszString);
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
  int GetDlgItemText(int nID, CString& rString) const;
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
  void CheckDlgButton(int nIDButton, UINT nCheck);
  void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
  UINT IsDlgButtonChecked(int nIDButton) const;
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // --- Geometry ---
  void GetClientRect(LPRECT lpRect) const;
  void GetWindowRect(LPRECT lpRect) const;
  void ClientToScreen(LPPOINT lpPoint) const;
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const;
  void ScreenToClient(LPRECT lpRect) const;
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
  BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  void BringWindowToTop();

  // --- State ---
  BOOL ShowWindow(int nCmdShow);
  BOOL IsWindowVisible() const;
  BOOL IsWindowEnabled() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  BOOL IsIconic() const;
  BOOL IsZoomed() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  CWnd* SetCapture();
  static CWnd* GetCapture();
  CWnd* SetActiveWindow();
  static CWnd* GetActiveWindow();
  BOOL SetForegroundWindow();
  static CWnd* GetForegroundWindow();
  BOOL FlashWindow(BOOL bInvert);
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

  // --- Painting ---
  void Invalidate(BOOL bErase = TRUE);
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
  void InvalidateRgn(HRGN hRgn, BOOL bErase = TRUE);
  template <class R>
    requires requires(R* p) { p->GetSafeHandle(); }
  void InvalidateRgn(R* pRgn, BOOL bErase = TRUE) {
    InvalidateRgn(static_cast<HRGN>(pRgn ? pRgn->GetSafeHandle() : nullptr), bErase);
  }
  void ValidateRect(LPCRECT lpRect);
  void ValidateRgn(HRGN hRgn);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, HRGN hrgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  template <class R>
    requires requires(R* p) { p->GetSafeHandle(); }
  BOOL RedrawWindow(LPCRECT lpRectUpdate, R* prgnUpdate,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return RedrawWindow(lpRectUpdate,
                        static_cast<HRGN>(prgnUpdate ? prgnUpdate->GetSafeHandle() : nullptr),
                        flags);
  }
  BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
  void SetRedraw(BOOL bRedraw = TRUE);
  BOOL LockWindowUpdate();
  void UnlockWindowUpdate();
  int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
  int GetWindowRgn(HRGN hRgn) const;
  // Window DCs: release with ReleaseDC. The result converts to HDC and, with
  // mfc/win/Dc.h included, to a temporary CDC*.
  zel::mfc::HandleResult<HDC> GetDC();
  zel::mfc::HandleResult<HDC> GetWindowDC();
  zel::mfc::HandleResult<HDC> GetDCEx(HRGN hrgnClip, DWORD flags);
  int ReleaseDC(HDC hDC);
  template <class D>
    requires requires(D* p) { p->GetSafeHdc(); }
  int ReleaseDC(D* pDC) {
    return pDC ? ReleaseDC(pDC->GetSafeHdc()) : 0;
  }
  void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr,
                    LPCRECT lpClipRect = nullptr);
  int ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, HRGN hrgnUpdate,
                     LPRECT lpRectUpdate, UINT flags);

  // --- Messages and timers ---
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
  // To all children (with bDeep all descendants; with bOnlyPerm only attached ones).
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                BOOL bDeep = TRUE, BOOL bOnlyPerm = FALSE);
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                    void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
  BOOL KillTimer(UINT_PTR nIDEvent);

  // --- Fonts, icons, menus ---
  void SetFont(HFONT hFont, BOOL bRedraw = TRUE);
  template <class F>
    requires requires(F* p) { p->GetSafeHandle(); }
  void SetFont(F* pFont, BOOL bRedraw = TRUE) {
    SetFont(static_cast<HFONT>(pFont ? pFont->GetSafeHandle() : nullptr), bRedraw);
  }
  // Converts to HFONT and, with the GDI wrappers included, to CFont*.
  zel::mfc::HandleResult<HFONT> GetFont() const;
  HICON SetIcon(HICON hIcon, BOOL bBigIcon);
  HICON GetIcon(BOOL bBigIcon) const;
  zel::mfc::HandleResult<HMENU> GetMenu() const;
  BOOL SetMenu(HMENU hMenu);
  template <class M>
    requires requires(M* p) { p->GetSafeHmenu(); }
  BOOL SetMenu(M* pMenu) {
    return SetMenu(pMenu ? pMenu->GetSafeHmenu() : nullptr);
  }
  void DrawMenuBar();
  zel::mfc::HandleResult<HMENU> GetSystemMenu(BOOL bRevert) const;
  void DragAcceptFiles(BOOL bAccept = TRUE);

  // --- Scroll bars (of the window, or the control GetScrollBarCtrl answers) ---
  int GetScrollPos(int nBar) const;
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
  BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
  // nMax - max(nPage - 1, 0).
  int GetScrollLimit(int nBar);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
  BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH);

 protected:
  // Wraps a handle without attaching it (temporary objects, the wndXxx values).
  explicit CWnd(HWND hWnd);

  // Where the procedure that DefWindowProc calls is kept.
  virtual WNDPROC* GetSuperWndProcAddr();
  WNDPROC m_pfnSuper;

  // --- Default handlers: each runs the default processing of the message ---
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  // Default processing, restores the original procedure when it is still the
  // framework's, detaches, then PostNcDestroy.
  afx_msg void OnNcDestroy();
  afx_msg void OnClose();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnMoving(UINT fwSide, LPRECT pRect);
  afx_msg void OnPaint();
  afx_msg void OnNcPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnXButtonDown(UINT nFlags, UINT nButton, CPoint point);
  afx_msg void OnXButtonUp(UINT nFlags, UINT nButton, CPoint point);
  afx_msg void OnXButtonDblClk(UINT nFlags, UINT nButton, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnMouseHWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnMouseLeave();
  afx_msg void OnMouseHover(UINT nFlags, CPoint point);
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnNcMouseLeave();
  afx_msg void OnNcMouseHover(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcRButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnNcMButtonDown(UINT nHitTest, CPoint point);
  afx_msg void OnNcMButtonUp(UINT nHitTest, CPoint point);
  afx_msg void OnNcMButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysDeadChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg BOOL OnNcActivate(BOOL bActive);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnCancelMode();
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnSysColorChange();
  afx_msg LRESULT OnThemeChanged();
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  afx_msg int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
  afx_msg void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg BOOL OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyDataStruct);
  afx_msg void OnDropFiles(HDROP hDropInfo);
  afx_msg void OnParentNotify(UINT message, LPARAM lParam);
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu);
  afx_msg void OnEnterMenuLoop(BOOL bIsTrackPopupMenu);
  afx_msg void OnExitMenuLoop(BOOL bIsTrackPopupMenu);
  afx_msg void OnEnterSizeMove();
  afx_msg void OnExitSizeMove();
  afx_msg void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg BOOL OnHelpInfo(HELPINFO* lpHelpInfo);
  afx_msg BOOL OnQueryEndSession();
  afx_msg void OnEndSession(BOOL bEnding);

 private:
  friend LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
  friend struct CWndAccess;

  DECLARE_MESSAGE_MAP()
};

// --- The window procedure and the creation hook ---

// The framework's window procedure: the attached object's WindowProc.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
WNDPROC AfxGetAfxWndProc();
// One dispatch to pWnd with the current-message record set, the exception
// barrier, and the temporary maps freed when it is the outermost call.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);
// The next window created on this thread is attached to pWnd (CreateEx does this).
void AfxHookWindowCreate(CWnd* pWnd);
// FALSE when the hooked object was never attached (creation failed early).
BOOL AfxUnhookWindowCreate();
// This thread's current-message record; code that sends messages on behalf
// of another may save, replace and restore it.
MSG* AfxGetCurrentMessage();

// --- Window classes ---
// Name of the framework's default class of windows created without one.
#define AFX_WND L"AfxWnd"
// Prefix of the classes of ActiveX control windows.
#define AFX_WNDOLECONTROL L"AfxOleControl"
// "Afx:<instance>:<style>:<cursor>:<brush>:<icon>"; the same arguments give the
// same (registered) name. The pointer stays valid. Throws CResourceException
// when the class cannot be registered.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                            HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
// TRUE when the class exists already (its hInstance is used as given).
BOOL AfxRegisterClass(WNDCLASS* lpWndClass);

namespace zel::mfc {

// Registers (once) the framework's default window class and answers its name.
LPCTSTR RegisterDefaultWndClass();
// Registers (once) the class of control windows, "AfxOleControl", with the
// framework's window procedure, and answers its name.
LPCTSTR RegisterOleControlClass();
// Unregisters the classes the framework registered (module unload).
void UnregisterWndClasses();

// --- Exception barrier ---
// Called when a handler threw; answers the message's result. An unknown C++
// exception arrives as a CException whose message says so.
using WndProcExceptionFn = LRESULT (*)(CException* pException, const MSG* pMsg);
WndProcExceptionFn SetWndProcExceptionFn(WndProcExceptionFn pfn);  // returns the previous
// The default: ReportError (not for CUserException), then -1 for WM_CREATE and
// WM_NCCREATE, 0 otherwise (WM_PAINT validates the window first).
LRESULT DefaultWndProcException(CException* pException, const MSG* pMsg);

// --- Framework calls and temporary wrappers ---
// Window procedures (and later COM entries) are framework calls; temporary
// wrappers made inside one are freed when the outermost one returns. Those
// made outside any stay until CWnd::DeleteTempMap.
class FrameworkCallScope {
 public:
  FrameworkCallScope();
  ~FrameworkCallScope();
  FrameworkCallScope(const FrameworkCallScope&) = delete;
  FrameworkCallScope& operator=(const FrameworkCallScope&) = delete;
};
int GetFrameworkCallDepth();
// Other wrapper kinds (DCs, GDI objects, menus) free their temporaries here:
// bAll false when the outermost framework call returns (free those made inside
// a call), true from CWnd::DeleteTempMap. Called on the owning thread.
using TempMapCleanupFn = void (*)(bool bAll);
void AddTempMapCleanup(TempMapCleanupFn pfn);

// Sizes of this thread's window handle maps (tests).
struct HandleMapCounts {
  size_t nPermanent;
  size_t nTemporary;
};
HandleMapCounts GetWndHandleMapCounts();

// Called when WM_NCDESTROY ends the window of an object whose m_pDropTarget
// is set, before the object is detached (the OLE layer revokes the target).
using DropTargetRevokeFn = void (*)(CWnd* pWnd);
void SetDropTargetRevokeFn(DropTargetRevokeFn pfn);

// One message of a modal loop: get, pre-translate, dispatch. FALSE on WM_QUIT
// (which is posted again). The application object may install its own.
using ModalPumpFn = BOOL (*)(CWnd* pModalWnd);
ModalPumpFn SetModalPumpFn(ModalPumpFn pfn);  // returns the previous

}  // namespace zel::mfc

#include "mfc/win/MessageEntries.h"
