// A small glyph button of a tab strip (scroll arrows, close): when it shows,
// where it goes, its press loop with auto-repeat and its glyph.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPTabManager;
class CXTPTabManagerItem;

// Display modes of a navigate button.
enum XTPTabNavigateButtonFlags {
  xtpTabNavigateButtonNone = 0,
  xtpTabNavigateButtonAutomatic = 1,
  xtpTabNavigateButtonAlways = 2,
};

// Ids of the strip's buttons.
enum XTPTabNavigateButton {
  xtpTabNavigateButtonLeft = 0,
  xtpTabNavigateButtonRight = 1,
  xtpTabNavigateButtonClose = 2,
};

class CXTPTabManagerNavigateButton {
 public:
  CXTPTabManagerNavigateButton(CXTPTabManager* pManager, UINT nID, int dwFlags);
  virtual ~CXTPTabManagerNavigateButton();

  virtual void AdjustWidth(int& nWidth);
  virtual CSize GetSize() const;
  virtual void PerformClick(HWND hWnd, CPoint pt);
  virtual void Reposition(CRect& rcNavigateButtons);
  virtual void DrawEntry(CDC* pDC, CRect rc) = 0;
  virtual void OnExecute(BOOL bTick);

  UINT GetID() const { return m_nID; }
  int GetFlags() const { return m_dwFlags; }
  void SetFlags(int dwFlags) { m_dwFlags = dwFlags; }
  CRect GetRect() const { return m_rcButton; }
  BOOL IsEnabled() const { return m_bEnabled; }
  void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
  BOOL IsPressed() const { return m_bPressed; }
  BOOL IsHighlighted() const;
  CString GetTooltip() const { return m_strToolTip; }
  void SetTooltip(LPCTSTR lpszTooltip) { m_strToolTip = lpszTooltip; }
  CXTPTabManagerItem* GetItem() const { return m_pItem; }
  CXTPTabManager* GetTabManager() const { return m_pManager; }

  UINT m_nID;
  int m_dwFlags;
  CXTPTabManager* m_pManager;
  CRect m_rcButton;
  BOOL m_bEnabled = TRUE;
  BOOL m_bPressed = FALSE;
  CString m_strToolTip;
  CXTPTabManagerItem* m_pItem = nullptr;
};
