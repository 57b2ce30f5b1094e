// The appearance of a strip: where header and client lie, the thickness of a
// row, the margins, the backgrounds and the outline of one tab. The base
// gives the geometry and draws no tab.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPTabManager;
class CXTPTabManagerItem;
class CXTPTabPaintManager;
class CXTPTabPaintManagerColorSet;

class CXTPTabPaintManagerTheme {
 public:
  CXTPTabPaintManagerTheme() = default;
  virtual ~CXTPTabPaintManagerTheme() = default;
  CXTPTabPaintManagerTheme(const CXTPTabPaintManagerTheme&) = delete;
  CXTPTabPaintManagerTheme& operator=(const CXTPTabPaintManagerTheme&) = delete;

  virtual void RefreshMetrics();
  virtual CRect GetHeaderRect(CRect rcControl, CXTPTabManager* pTabManager);
  virtual CRect GetHeaderClipBox(CDC* pDC, CXTPTabManager* pTabManager);
  virtual CRect GetClientRect(CRect rcControl, CXTPTabManager* pTabManager);
  virtual CRect GetHeaderMargin();
  virtual CRect GetClientMargin();
  virtual int GetButtonLength(CDC* pDC, CXTPTabManagerItem* pItem);
  virtual int GetButtonHeight(const CXTPTabManager* pTabManager);
  virtual CRect GetButtonDrawRect(const CXTPTabManagerItem* pItem);
  virtual void DrawTabControl(CXTPTabManager* pTabManager, CDC* pDC, CRect rcControl);
  virtual CRect FillClient(CDC* pDC, CRect rcControl, CXTPTabManager* pTabManager);
  virtual void RepositionTabControl(CXTPTabManager* pTabManager, CDC* pDC, CRect rcClient);
  virtual void AdjustClientRect(CXTPTabManager* pTabManager, CRect& rcClient);
  virtual void DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem);
  // The two operations after DrawSingleButton have no caller; kept in place.
  virtual void OnUnusedFramePart(CDC*) {}
  virtual int GetUnusedStyle() { return 0xFFFF; }
  virtual int GetDefaultColorStyle() { return 1; }
  virtual void DrawText(CDC* pDC, CXTPTabManager* pManager, const CString& str, LPRECT lpRect,
                        UINT nFormat);

  int GetHeaderThickness(const CXTPTabManager* pTabManager);
  static void DeflateRectForPosition(CRect& rc, int nPosition, CRect rcMargins);
  // Paints the item's face inside the polygon only; answers the face colour.
  COLORREF FillTabPolygon(CDC* pDC, CXTPTabManagerItem* pItem, const POINT* pts, int nCount);
  // Lines from point to point; nothing in no colour.
  static void DrawOutline(CDC* pDC, COLORREF clr, const POINT* pts, int nCount);
  // The client rectangle's edge on the tab side: in clrA for top and left
  // strips, in clrB for bottom and right ones.
  static void DrawClientSideLine(CDC* pDC, CRect rc, int nPosition, COLORREF clrA, COLORREF clrB);
  CXTPTabPaintManagerColorSet* GetColorSet() const;
  CXTPTabPaintManager* GetPaintManager() const { return m_pPaintManager; }
  int GetRowHeight() const { return m_nRowHeight; }

  CRect m_rcHeaderMargin{0, 0, 0, 0};
  int m_nRowMargin = -2;
  int m_nRowHeight = 0;
  CXTPTabPaintManager* m_pPaintManager = nullptr;
  BOOL m_bButtonsReverseZOrder = FALSE;
};
