// A page of the Ribbon's backstage view: a plain child window that holds
// one window of the host, kept filling the page, shows "No Embedded Window"
// while it holds none, carries the separators its markup defines, and gives
// the embedded window back, with its own styles, when it is replaced, when
// the page goes or when the form closes.
#pragma once

#include "core/helpers/ZELMap.h"
#include "mfc/Core.h"
#include "mfc/Win.h"
// Complete: the owning map deletes separators wherever its virtuals are made.
#include "xtp/backstage/XTPRibbonBackstageSeparator.h"

class CMarkup;
class CXTPRibbonBackstageTab;

class CZELBackstagePage : public CWnd {
 public:
  // Style bits an embedded window drops and takes.
  static constexpr DWORD kEmbedStyleMask = 0x2D30FFFF;  // no popup, caption, frame, boxes
  static constexpr DWORD kEmbedStyleAdd = 0x52000000;   // child, visible, clip children
  static constexpr DWORD kEmbedExStyleMask = 0xFFFFFC76;
  static constexpr DWORD kEmbedExStyleAdd = WS_EX_MDICHILD;
  static constexpr UINT kSeparatorId = 0xFFFF;

  CZELBackstagePage() = default;
  ~CZELBackstagePage() override;

  // The page window under the parent, with a separator for each "Separator"
  // child of the "Page" element the document is positioned on.
  BOOL Create(CMarkup& xml, CWnd* pParentWnd);
  // Releases the window held first; a handle that is no window is ignored.
  void EmbedWindow(HWND hWnd);
  // Hides the window, gives it its styles back without WS_VISIBLE, detaches
  // it and posts it WM_CLOSE for its owner; a destroyed window is only
  // forgotten.
  void ReleaseWindow();

  HWND GetEmbeddedWindow() const { return m_hwndEmbedded; }
  CZELDblPtrMap<CXTPRibbonBackstageSeparator*>& GetSeparators() { return m_mapSeparators; }

  DWORD m_dwSavedStyle = 0;
  DWORD m_dwSavedExStyle = 0;
  CZELDblPtrMap<CXTPRibbonBackstageSeparator*> m_mapSeparators;  // owns them
  HWND m_hwndEmbedded = nullptr;
  CXTPRibbonBackstageTab* m_pBackstageTab = nullptr;  // set by the ribbon bar; not owned

 protected:
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  afx_msg void OnPaint();
  // The same picture into a given DC, for window pictures.
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void DrawPage(CDC& dc);
  void CreateSeparator(const CString& strKey, CMarkup& xml);
};
