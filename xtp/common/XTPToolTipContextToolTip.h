// The owner-drawn tooltip window of a tooltip context (the Flat style and
// the base of the other owner-drawn styles): its own tool list, the hover
// timing, the process' one mouse hook, placement near the cursor inside the
// work area, and painting of title, icon and text.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/core/Array.h"

class CXTPToolTipContext;
class CXTPImageManagerIcon;

class CXTPToolTipContextToolTip : public CWnd {
 public:
  struct TOOLITEM {
    TOOLITEM() { Clear(); }
    void Clear();
    // Same window and id; a cleared item matches a cleared one.
    BOOL Matches(const TOOLITEM* pItem) const;
    BOOL IsCleared() const { return hwnd == nullptr && uId == static_cast<UINT_PTR>(-1); }

    CString strText;
    BOOL bCallback;
    UINT uFlags;
    RECT rect;
    HINSTANCE hinst;
    HWND hwnd;
    UINT_PTR uId;
    RECT rcAnchor;
  };

  // What the window asks the system; tests replace them.
  struct ENVIRONMENT {
    DWORD (*pfnGetTickCount)();
    BOOL (*pfnGetCursorPos)(LPPOINT lpPoint);
    int (*pfnGetCursorHeight)();
    CRect (*pfnGetWorkArea)(POINT pt);  // of the monitor under the point
  };

  static constexpr UINT_PTR kTimerWait = 1;
  static constexpr UINT_PTR kTimerAutoPop = 3;

  explicit CXTPToolTipContextToolTip(CXTPToolTipContext* pContext);
  ~CXTPToolTipContextToolTip() override;

  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle);

  // Outer size of the tip; (0, 0): no tip.
  virtual CSize CalcToolSize(TOOLITEM* pToolItem);
  virtual void DrawEntry(CDC* pDC, TOOLITEM* pToolItem, CRect rc);
  virtual void DrawBackground(CDC* pDC, TOOLITEM* pToolItem, CRect rc);
  virtual void OnVisibleChanged(BOOL bVisible);

  // Distance from the hot spot to the bottom of the cursor's visible pixels;
  // 21 when its mask cannot be read.
  static int GetCursorHeight();
  static int GetCursorHeight(HCURSOR hCursor);

  // Keeps the tip rectangle (screen coordinates) inside the work area.
  void FitToWorkArea(CRect& rc);

  CXTPToolTipContext* GetContext() const { return m_pContext; }
  TOOLITEM* GetCurrentTool() { return &m_toolCurrent; }
  int GetToolCount() const { return static_cast<int>(m_arrTools.GetSize()); }
  TOOLITEM* GetTool(int nIndex) const { return m_arrTools[nIndex]; }
  BOOL IsTipActive() const { return m_bActive; }
  BOOL IsWaiting() const { return m_nTimerWait != 0; }
  const CString& GetTitle() const { return m_strTitle; }
  CXTPImageManagerIcon* GetIcon() const { return m_pIcon; }
  // The text of the tool, asked from its window once for a callback tool.
  CString GetToolText(TOOLITEM* pToolItem);

  ENVIRONMENT m_env;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The size of a tip with the title line, the given icon (none: nullptr)
  // and the word-wrapped text.
  CSize CalcTitledToolSize(TOOLITEM* pToolItem, CXTPImageManagerIcon* pIcon);
  // The context's widest tip; -1 there: the screen width.
  int GetMaxTipWidth() const;

  TOOLITEM* ToolFromPoint(CPoint pt);
  TOOLITEM* FindTool(const TOOLINFOW* pToolInfo);
  HWND WindowFromPoint(CPoint pt);
  void OnRelayEvent(const MSG* pMsg);
  void OnTimerMessage(UINT_PTR nIDEvent);
  void ShowTool(TOOLITEM* pToolItem);
  void KillWaitTimer();
  void KillAutoPopTimer();
  void RemoveHook();
  void InstallHook();
  void SetRoundedRegion(CSize sz);
  void DeleteAllTools();
  void OnPaintMessage();
  void OnDestroyMessage();
  // The format and near side of a tool's text (right-to-left windows).
  BOOL IsToolRTL(const TOOLITEM* pToolItem) const;

  static LRESULT CALLBACK MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

  CArray<TOOLITEM*, TOOLITEM*> m_arrTools;
  BOOL m_bActive = FALSE;
  CXTPToolTipContext* m_pContext;
  TOOLITEM m_toolCurrent;
  TOOLITEM m_toolClicked;
  TOOLITEM m_toolWaiting;
  UINT_PTR m_nTimerWait = 0;
  DWORD m_dwTickShowHide = 0;
  int m_nInitialDelay = 500;
  int m_nReshowDelay = 200;
  int m_nAutoPopDelay = 0;
  UINT_PTR m_nTimerAutoPop = 0;
  CString m_strTitle;
  CXTPImageManagerIcon* m_pIcon = nullptr;
  BOOL m_bRegionSet = FALSE;

  // Process-wide: one hook and the window that installed it.
  static HHOOK s_hHook;
  static CXTPToolTipContextToolTip* s_pHookOwner;

 public:
  // The owner of the process' mouse hook (tests).
  static CXTPToolTipContextToolTip* GetHookOwner() { return s_pHookOwner; }
  static HHOOK GetHook() { return s_hHook; }
};
