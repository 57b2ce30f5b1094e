// CToolTipCtrl: the common controls' tooltip window (balloons included).
//
// The TOOLINFO records this class fills carry the size without the reserved
// pointer (TTTOOLINFO_V2_SIZE), which every version of the common controls
// accepts; the tools of a window are told apart by (window, id), and id 0
// means the window itself (TTF_IDISHWND).
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "mfc/win/Wnd.h"

// A TOOLINFO with room for the text GetToolInfo answers.
class CToolInfo : public TOOLINFO {
 public:
  TCHAR szText[256];
};

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  CToolTipCtrl() = default;
  ~CToolTipCtrl() override;

  // A popup TOOLTIPS_CLASS window owned by pParentWnd, with WS_POPUP and
  // dwStyle (TTS_ALWAYSTIP, TTS_NOPREFIX, TTS_BALLOON, TTS_CLOSE, ...).
  // Registers the tooltip class first (InitCommonControlsEx).
  virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
  virtual BOOL CreateEx(CWnd* pParentWnd, DWORD dwStyle = 0, DWORD dwStyleEx = 0);

  // --- Tools ---
  // A tool of pWnd (nIDTool 0: the whole window) with a text, a string
  // resource id or LPSTR_TEXTCALLBACK (TTN_GETDISPINFO asks). Without
  // lpRectTool an id tool covers pWnd's client area.
  BOOL AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr,
               UINT_PTR nIDTool = 0);
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  int GetToolCount() const;
  BOOL GetToolInfo(CToolInfo& ToolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  void SetToolInfo(LPTOOLINFO lpToolInfo);
  void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
  void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  // The tool under the point of pWnd's client area, into *lpToolInfo.
  BOOL HitTest(CWnd* pWnd, CPoint pt, LPTOOLINFO lpToolInfo) const;

  // --- Showing ---
  void Activate(BOOL bActivate);
  // Mouse messages of the tools' windows, which the tooltip needs to see.
  void RelayEvent(LPMSG lpMsg);
  void Pop();
  void Popup();
  void Update();
  // Tracking tools (TTF_TRACK): shown at TrackPosition while active.
  void TrackActivate(BOOL bActivate, LPTOOLINFO lpToolInfo);
  void TrackPosition(int xPos, int yPos);  // screen coordinates

  // --- Look ---
  // TTI_NONE, TTI_INFO, TTI_WARNING, TTI_ERROR or an HICON.
  BOOL SetTitle(UINT uIcon, LPCTSTR lpstrTitle);
  // The previous width; -1 for none (one line).
  int SetMaxTipWidth(int iWidth);
  int GetMaxTipWidth() const;
  // TTDT_INITIAL.
  void SetDelayTime(UINT nDelay);
  // TTDT_AUTOPOP, TTDT_INITIAL, TTDT_RESHOW or TTDT_AUTOMATIC.
  void SetDelayTime(DWORD dwDuration, int iTime);
  int GetDelayTime(DWORD dwDuration) const;
  void SetTipBkColor(COLORREF clr);
  COLORREF GetTipBkColor() const;
  void SetTipTextColor(COLORREF clr);
  COLORREF GetTipTextColor() const;
  void SetMargin(LPRECT lprc);
  void GetMargin(LPRECT lprc) const;
  // Between the window rectangle and the text rectangle.
  BOOL AdjustRect(LPRECT lprc, BOOL bLarger = TRUE);

 protected:
  // The record of (pWnd, nIDTool) with the size and identity filled in.
  void FillInToolInfo(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};
