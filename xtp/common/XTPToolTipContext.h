// The tooltip settings of one XTP window and the tooltip window it owns.
// The host hands every message to FilterToolTipMessage and answers
// OnToolHitTest; the context keeps the tool under the cursor registered with
// its window and talks to it only through the tooltip-control messages, so
// the system control and the owner-drawn window are driven alike.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPImageManager;

// Answered with 1 by child windows that tooltips treat as their parent.
constexpr UINT WM_XTP_TOOLTIPCHILD = 0x2A48;
// lParam: the CXTPImageManagerIcon of the next tips (null: none).
constexpr UINT WM_XTP_SETTOOLIMAGE = 0x2A49;

// The TOOLINFO up to its lParam (no reserved pointer): the size the context
// hands out, and the one whose lParam points to a TOOLINFO_EXTRA; the
// shorter one ends at the text. The tooltip control reads the records at
// these sizes, 44 and 40 bytes in 32-bit code, more where pointers are
// wider.
constexpr UINT XTP_TOOLINFO_EXTENDED_SIZE = offsetof(TTTOOLINFOW, lParam) + sizeof(LPARAM);
constexpr UINT XTP_TOOLINFO_SIZE = offsetof(TTTOOLINFOW, lpszText) + sizeof(LPWSTR);
static_assert(sizeof(void*) != 4 || (XTP_TOOLINFO_EXTENDED_SIZE == 44 && XTP_TOOLINFO_SIZE == 40));

// Behind the lParam of a 44-byte TOOLINFO during one filter call.
struct TOOLINFO_EXTRA {
  LPWSTR lpszDescription;  // CXTPToolTipContext::AllocToolText, freed by the filter
  LPWSTR lpszTitle;        // the same
  CXTPImageManager* pImageManager;  // not owned
  RECT rcAnchor;  // client coordinates of the tool's window; empty: at the cursor
};

class CXTPToolTipContext : public CCmdTarget {
 public:
  enum TipStyle {
    xtpToolTipStandard = 0,
    xtpToolTipBalloon = 1,
    xtpToolTipFlat = 2,
    xtpToolTipRichEdit = 3,
    xtpToolTipLuna = 4,
    xtpToolTipOffice = 5,
    xtpToolTipHTML = 6,
    xtpToolTipMarkup = 7,
    xtpToolTipOffice2013 = 8,
  };
  // Window style bits of the owner-drawn window, beside the TTS_ bits.
  enum {
    tipStyleLightFrame = 0x1000,  // top-left frame edges in the button face colour
    tipStyleNoShadow = 0x2000,    // no drop shadow
    tipStyleRounded = 0x4000,     // corners cut off, dark grey text
  };
  // TOOLINFO flag: shown even while the host's top level is inactive.
  static constexpr UINT ttfShowInactive = 0x40000000;

  class CStandardToolTip;
  class CLunaToolTip;
  class COfficeToolTip;
  class COffice2013ToolTip;
  class CRichEditToolTip;
  class CHTMLToolTip;
  class CMarkupToolTip;

  // Makes the Markup style's window; the markup library, which sits above
  // this one, installs it. Without one the Office window stands in.
  typedef CWnd* (*PFNCREATEMARKUPTOOLTIP)(CXTPToolTipContext* pContext);
  static void SetMarkupToolTipCreator(PFNCREATEMARKUPTOOLTIP pfnCreate);
  static PFNCREATEMARKUPTOOLTIP GetMarkupToolTipCreator();

  CXTPToolTipContext();
  ~CXTPToolTipContext() override;
  CXTPToolTipContext(const CXTPToolTipContext&) = delete;
  CXTPToolTipContext& operator=(const CXTPToolTipContext&) = delete;

  // The class of the window object for the style; null for none.
  virtual CWnd* CreateToolTip(CWnd* pOwner);
  // The hit code, -1 when no tool lies at point (client coordinates).
  virtual INT_PTR OnToolHitTest(CWnd* pWnd, CPoint point, TOOLINFO* pToolInfo);

  // pMsg->pt: the cursor in screen coordinates.
  void FilterToolTipMessage(CWnd* pWnd, MSG* pMsg);
  // The same with the message built from its parts and the cursor position
  // (screen coordinates; the current one when not given).
  void FilterToolTipMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);
  void FilterToolTipMessage(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam,
                            POINT ptCursor);
  // Hides a shown tip at once.
  void CancelToolTips();
  void DeactivateToolTip() { CancelToolTips(); }

  // A new style destroys the window; the next message builds the new one.
  void SetStyle(TipStyle toolStyle);
  TipStyle GetStyle() const { return m_toolStyle; }
  // The window style bits; a change of any bit destroys the window.
  void SetToolTipStyle(DWORD dwStyle);
  DWORD GetToolTipStyle() const { return m_dwToolTipStyle; }

  COLORREF GetTipTextColor() const;
  COLORREF GetTipBackColor() const;
  // Fill, one-pixel frame and the text colour, for tips drawn by the host too.
  void DrawBackground(CDC* pDC, CRect rc);
  void FillBackground(CDC* pDC, CRect rc) { DrawBackground(pDC, rc); }

  // For hit tests: window, id, rectangle and a copy of the text, when the
  // TOOLINFO has at least 40 bytes.
  static void SetToolInfo(TOOLINFO* pToolInfo, HWND hWnd, CRect rc, INT_PTR nID,
                          LPCTSTR lpszText);
  // Title, description and image manager into the block of a 44-byte
  // TOOLINFO; the texts only when both are non-empty.
  static void SetToolInfoExtended(TOOLINFO* pToolInfo, LPCTSTR lpszTitle,
                                  LPCTSTR lpszDescription, CXTPImageManager* pImageManager);
  static void FillInToolInfo(TOOLINFO* pToolInfo, LPCTSTR lpszTitle, LPCTSTR lpszDescription,
                             CXTPImageManager* pImageManager) {
    SetToolInfoExtended(pToolInfo, lpszTitle, lpszDescription, pImageManager);
  }

  // The one allocator pair of tool texts: hit tests allocate, the filter frees.
  static LPWSTR AllocToolText(LPCWSTR lpszText);
  static void FreeToolText(LPWSTR lpszText);
  // Cuts a trailing "..." from a text of at least four characters.
  static void StripEllipsis(LPWSTR lpszText);

  CWnd* GetToolTip() const { return m_pToolTip; }
  CFont* GetFont() { return &m_fnt; }
  CFont* GetTitleFont() { return &m_fntTitle; }

  // Settings, read by the windows every time they measure or paint.
  BOOL m_bShowTitleAndDescription = FALSE;
  BOOL m_bShowImage = FALSE;
  int m_nImageWidth = 1;
  int m_nImageBase = 0;

 protected:
  TipStyle m_toolStyle = xtpToolTipStandard;

 public:
  DWORD m_nComCtlVersion;
  int m_nTitleIcon = TTI_INFO;
  int m_nMaxTipWidth;  // -1: the screen width

 protected:
  DWORD m_dwToolTipStyle = TTS_NOPREFIX;

 public:
  CRect m_rcMargin;
  int m_nDelayInitial = -1;
  int m_nDelayReshow = -1;
  int m_nDelayAutoPop = -1;

 protected:
  CWnd* m_pToolTip = nullptr;
  TOOLINFOW m_lastTool;

 public:
  COLORREF m_clrBack = static_cast<COLORREF>(-1);
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  CFont m_fnt;
  CFont m_fntTitle;
  BOOL m_bStripEllipsis = TRUE;

  // Seams: the top-level question and the mouse-button state.
  BOOL (*m_pfnIsTopLevelActive)(HWND hWnd);
  SHORT(WINAPI* m_pfnGetKeyState)(int nVirtKey) = ::GetKeyState;

 protected:
  void DestroyToolTip();
  // Creates and configures the window of the object; FALSE when there is none.
  BOOL EnsureToolTipWindow(CWnd* pOwner);
  void RelayToolTipMessage(CWnd* pToolTip, MSG* pMsg);
  void FreeToolInfoTexts(TOOLINFOW& ti, TOOLINFO_EXTRA& extra);
};
