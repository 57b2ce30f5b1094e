// The status bar of the command bars as its painters read it: panes with
// their texts, colours, icons, alignment, padding and switches, the hot pane,
// and the bar's visibility and pane visibility in the application profile.
// Pane layout, hit testing and mouse handling are the window's own.
#pragma once

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPCommandBars;
class CXTPImageManager;
class CXTPMarkupContext;
class CXTPMarkupUIElement;

// Pane style bits.
constexpr DWORD XTP_SBPS_NOBORDERS = 0x100;
constexpr DWORD XTP_SBPS_CHECKED = 0x200;
constexpr DWORD XTP_SBPS_DISABLED = 0x4000000;
// The pane's hide flag.
constexpr DWORD xtpHideStatusPane = 0x10;

class CXTPStatusBar;

class CXTPStatusBarPane {
 public:
  // One switch of a switch pane.
  struct CSwitch {
    int nIconId = 0;
    int nWidth = 0;
    BOOL bChecked = FALSE;
    BOOL bHot = FALSE;
    BOOL bPressed = FALSE;
    BOOL bEnabled = TRUE;
    CRect rcSwitch = CRect(0, 0, 0, 0);  // placed by the last drawing
  };

  CXTPStatusBarPane() = default;
  virtual ~CXTPStatusBarPane() = default;
  CXTPStatusBarPane(const CXTPStatusBarPane&) = delete;
  CXTPStatusBarPane& operator=(const CXTPStatusBarPane&) = delete;

  BOOL IsEnabled() const { return (m_nStyle & XTP_SBPS_DISABLED) == 0; }
  BOOL IsVisible() const { return (m_dwHideFlags & xtpHideStatusPane) == 0; }
  BOOL IsChecked() const { return (m_nStyle & XTP_SBPS_CHECKED) != 0; }
  BOOL HasBorders() const { return (m_nStyle & XTP_SBPS_NOBORDERS) == 0; }
  BOOL IsSwitchPane() const { return m_arrSwitches.GetSize() > 0; }

  UINT m_nID = 0;
  DWORD m_nStyle = 0;
  CString m_strText;
  DWORD m_dwHideFlags = 0;
  COLORREF m_clrText = COLORREF(-1);      // -1: the painter's
  COLORREF m_clrTextGray = COLORREF(-1);  // -1: the grey status text colour
  COLORREF m_clrBackground = COLORREF(-1);  // -1: none
  int m_cxLeft = 0;   // left edge in the bar
  int m_cxRight = 0;  // right edge in the bar
  CFont* m_pFont = nullptr;  // null: the bar's
  int m_nIconId = 0;         // 0: no icon
  int m_nAlignment = 0;      // 0 left, 1 centre, 2 right
  CXTPMarkupUIElement* m_pMarkupUIElement = nullptr;  // not owned
  CRect m_rcPadding = CRect(0, 0, 0, 0);
  BOOL m_bButton = FALSE;
  BOOL m_bPressed = FALSE;
  BOOL m_bDark = FALSE;
  CArray<CSwitch, const CSwitch&> m_arrSwitches;
  CXTPStatusBar* m_pStatusBar = nullptr;  // the bar that holds it
};

class CXTPStatusBar : public CWnd {
 public:
  CXTPStatusBar() = default;
  ~CXTPStatusBar() override;

  // Appends a pane with this id; the bar owns it.
  CXTPStatusBarPane* AddPane(UINT nID);
  int GetPaneCount() const { return static_cast<int>(m_arrPanes.GetSize()); }
  // Null outside the panes.
  CXTPStatusBarPane* GetPane(int nIndex) const;
  // The first pane with this id, or null.
  CXTPStatusBarPane* FindPane(UINT nID) const;
  // The pane's text, upper-cased when the bar asks for it.
  CString GetPaneText(const CXTPStatusBarPane* pPane) const;
  // The command bars' image manager, else the process-wide one.
  CXTPImageManager* GetImageManager() const;

  // "StatusBar" (the bar's visibility) and, when the panes may be
  // customised, "StatusBarPanes" in the profile section.
  void SaveState(LPCTSTR lpszProfileName);
  void LoadState(LPCTSTR lpszProfileName);

  // Re-lays the panes out after a pane's visibility changed.
  virtual void RecalcLayout();

  CXTPCommandBars* m_pCommandBars = nullptr;  // not owned
  CXTPStatusBarPane* m_pHotPane = nullptr;
  BOOL m_bUpperCase = FALSE;
  BOOL m_bCustomizable = FALSE;
  CXTPMarkupContext* m_pMarkupContext = nullptr;  // not owned
  CFont* m_pFont = nullptr;                       // null: the DC's
  int m_nLastLightPane = -1;  // the last pane of the light part, for the ribbon look

 protected:
  // Sets or clears the hidden flag of each pane a "StatusBarPanes" entry
  // names; TRUE when a flag changed.
  BOOL ApplyPaneVisibility(LPCTSTR lpszPanes);

  CArray<CXTPStatusBarPane*, CXTPStatusBarPane*> m_arrPanes;  // owned
};
