// The record of a host MDI client: it paints the workspace in the colours
// of the process-wide command-bar theme with an optional centred image,
// switches that theme by name and gives MDI children made afterwards the
// themed frame of command bars.
#pragma once

#include "controls/subclass/ZELSub.h"
#include "core/graphics/ZELImage.h"

// One row of the MDI theme table: what a theme name selects.
struct ZEL_MDI_THEME {
  BOOL bWindows10;       // a new Windows 10 paint manager, else nTheme
  int nTheme;            // the CXTPPaintManager::CreateTheme number
  LPCWSTR lpszIni;       // theme INI resources (null: the default INI)
  LPCWSTR lpszIni2;
  LPCWSTR lpszName;      // what MdiTheme reads back
};
// The row for a name, matched in upper case by the pieces it contains.
ZEL_MDI_THEME ZELMdiThemeFor(LPCWSTR lpszName);

class CZELSubMdiClient : public CZELSub {
  DECLARE_DYNAMIC(CZELSubMdiClient)

 public:
  CZELSubMdiClient() = default;
  ~CZELSubMdiClient() override = default;

  UINT GetType() override { return kSubTypeMdiClient; }

  // The theme applied process-wide (paint manager, theme resources); the
  // client is redrawn.
  void SetMdiTheme(const CString& strName);
  CString GetMdiTheme() const { return m_strTheme; }
  void SetMdiImage(LPCWSTR lpszReference);
  CString GetMdiImage() const { return m_imgBackground.GetSource(); }

  // The workspace of rcClient and the centred image into pDC (what the
  // paint composes off screen).
  void DrawBackground(CDC* pDC, const CRect& rcClient);

  CZELImage m_imgBackground;
  CString m_strTheme;

 protected:
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg LRESULT OnMdiCreate(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};
