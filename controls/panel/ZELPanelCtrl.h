// The Panel control: a scrolling container on a host form that takes over
// single controls of other forms (giving them back at their old places
// later) or whole forms, made borderless and shown one at a time by name.
// It follows the keyboard focus into view, colours its static and button
// children and joins the host form's close query.
//
// Sources: ZELPanelCtrl.cpp (object, window life, messages, properties,
// persistence, drawing), ZELPanelChildren.cpp (controls taken over and
// their placing), ZELPanelForms.cpp (forms and named forms),
// ZELPanelScroll.cpp (scroll bars, user scrolling, following the focus).
// User-interface thread only; the process-wide focus map is not locked.
#pragma once

#include <windows.h>

#include "controls/panel/ZELPanelIds.h"
#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/helpers/ZELMap.h"
#include "server/ZELControl.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CZELPanelCtrl;
class CZELParentWnd;

// One control taken over from another form; deleting it gives the window
// back to its former parent at its former rectangle.
class CZELPanelChild {
 public:
  CZELPanelChild(CZELPanelCtrl* pPanel, HWND hWnd, int nLeft, int nTop, int nWidth, int nHeight,
                 LPCWSTR lpszTextColor);
  virtual ~CZELPanelChild();

  HWND m_hWnd = nullptr;
  CColorString m_clrText;
  int m_nLeft = 0;
  int m_nTop = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
  HWND m_hWndParent = nullptr;
  RECT m_rcOriginal = {0, 0, 0, 0};
};

// Where a child goes in a Panel whose content is cx by cy (each below 1
// already replaced by the client size): negative values count from the far
// edge. Scroll positions are not applied.
RECT ZELPanelChildRect(int nLeft, int nTop, int nWidth, int nHeight, int cx, int cy);

// The controls a Panel holds; it owns them.
class CZELPanelChildren : public CObject {
 public:
  CZELPanelChildren() : m_list(10) {}
  ~CZELPanelChildren() override { RemoveAll(); }

  CZELPanelChild* Add(HWND hWnd, int nLeft, int nTop, int nWidth, int nHeight, LPCWSTR lpszTextColor);
  void Remove(CZELPanelChild* pChild);
  void RemoveAll();
  CZELPanelChild* Find(HWND hWnd) const;
  // Places every child by its placement values (ZELPanelChildRect) less
  // the Panel's scroll positions.
  void Layout();

  CList<CZELPanelChild*, CZELPanelChild*> m_list;
  CZELPanelCtrl* m_pPanel = nullptr;
};

// A form the Panel holds, with its styles from before.
struct CZELPanelForm {
  CZELPanelForm() = default;
  HWND m_hWnd = nullptr;
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;
  BYTE m_bFitWidth = 0;
  BYTE m_bFitHeight = 0;
};

// The styles a form gets in a Panel from its styles before: as is keeps its
// frame; otherwise caption, borders and popup bits go (ZELPanelForms.cpp).
DWORD ZELPanelFormStyle(DWORD dwStyle, BOOL bAsIs);
DWORD ZELPanelFormExStyle(DWORD dwExStyle, BOOL bAsIs);

// Every window inside a Panel (controls taken over, descendants of its
// forms) to its Panel, and the Panel whose windows are being entered.
class CZELPanelFocusCtrls {
 public:
  CMap<HWND, HWND, CZELPanelCtrl*, CZELPanelCtrl*> m_map;
  CZELPanelCtrl* m_pCurrent = nullptr;
};
CZELPanelFocusCtrls& ZELPanelFocusCtrls();
extern int g_nPanelHookRef;
extern HHOOK g_hPanelHook;
// The Panels' WH_CBT hook: a window inside a Panel that gets the focus is
// scrolled into view.
LRESULT CALLBACK ZELPanelCbtHook(int nCode, WPARAM wParam, LPARAM lParam);

class CZELPanelCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELPanelCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/panel/ZELPanelMembers.h"

 public:
  CZELPanelCtrl();
  ~CZELPanelCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_PANEL; }
  void DoPropExchange(CPropExchange* pPX) override;
  void DrawControl(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override;
  void OnControlGotFocus(CWnd* pOldWnd) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // --- Dispatch members ---
  BSTR GetBackground();
  void SetBackground(LPCTSTR lpszValue);
  long GetCancel();
  void SetCancel(long nValue);
  long GetHeight();
  void SetHeight(long nValue);
  long GetLeft();
  void SetLeft(long nValue);
  long GetTop();
  void SetTop(long nValue);
  long GetWidth();
  void SetWidth(long nValue);
  BSTR GetActiveForm();
  void SetActiveForm(LPCTSTR lpszValue);
  void AddCtrls(LPCTSTR lpszCtrls);
  void RemoveCtrls(LPCTSTR lpszCtrls);
  void RemoveForm(long bDestroy);
  void SetForm(long hwndForm, long bFitWidthToPanel, long bFitHeightToPanel);
  void SetFormAsIs(long hwndForm, long bFitWidthToPanel, long bFitHeightToPanel);
  void AddNamedForm(long hwndForm, LPCTSTR lpszName, long bFitWidthToPanel, long bFitHeightToPanel);
  void RemoveNamedForm(LPCTSTR lpszName, long bDestroy);
  void RemoveAllNamedForms(long bDestroy);

  // --- Layout and scrolling (ZELPanelScroll.cpp) ---
  int GetVirtualWidth() const;
  int GetVirtualHeight() const;
  void UpdateScrollBars();
  void PositionActiveForm();
  // Brings a window inside the Panel into view (the focus hook).
  void EnsureVisible(HWND hWnd);
  // Whether the window may be taken in: a window of this thread that is
  // neither the Panel nor one of its ancestors.
  BOOL CanTakeWindow(HWND hWnd) const;

  BYTE m_bCancel = FALSE;
  CColorFill m_fillBackground{L"3DFace"};
  int m_nHeight = 0;
  int m_nWidth = 0;
  CZELPanelChildren m_children;
  CZELParentWnd* m_pParentWnd = nullptr;
  CZELMap<CZELPanelForm> m_forms;
  CString m_strActiveForm;
  BYTE m_bNamedForms = FALSE;

 protected:
  // Scrolls to nPos on the bar (SB_HORZ, SB_VERT): position set with
  // redraw, content moved by the difference.
  void ScrollTo(int nBar, int nPos);
  void OnScroll(int nBar, UINT nSBCode);
  // The form filled for PrepareForm; the Panel's focus entries for its
  // descendants are made.
  CZELPanelForm PrepareForm(HWND hWndForm, BOOL bFitWidth, BOOL bFitHeight, BOOL bAsIs);
  void SetOneForm(long hwndForm, long bFitWidth, long bFitHeight, BOOL bAsIs);
  // Gives back a form (destroying it when asked); the map entry stays.
  void ReleaseForm(const CZELPanelForm& form, BOOL bDestroy);
  void EnterDescendants(HWND hWndForm);
  void ForgetDescendants(HWND hWndForm);
  void RemoveAllChildren();
  // A window given back leaves the window maps and the focus map.
  void ForgetChildWindow(HWND hWnd);
  // Places the active form in named-form mode, else the children.
  void PlaceContent();
  void ForgetAllWindows();

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnQueryClose(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  HBRUSH m_hBrush = nullptr;
  COLORREF m_clrBrush = 0;
  BOOL m_bHookCounted = FALSE;
  // Scroll positions loaded before the window existed (-1: none).
  int m_nPendingLeft = -1;
  int m_nPendingTop = -1;
};
