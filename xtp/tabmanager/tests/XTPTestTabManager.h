// A concrete tab strip for the tests: a real window, a paint manager of its
// own, a record of what the manager notified, and icons drawn through the
// item's DrawImage.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabThemeOffice2000.h"

// What a test fills its DIB with before drawing, to tell the pixels the
// drawing left alone: as the DIB holds it and as a colour.
const std::uint32_t kUntouched = 0xFF123456;
const COLORREF kUntouchedColour = RGB(0x12, 0x34, 0x56);

// The Office 2000 look with fixed tab lengths (an item's m_dwData, when
// set) and a record of the order the tabs are drawn in.
class CXTPTestTabAppearance : public CXTPTabThemeOffice2000 {
 public:
  int GetButtonLength(CDC* pDC, CXTPTabManagerItem* pItem) override;
  void DrawSingleButton(CDC* pDC, CXTPTabManagerItem* pItem) override;
  void DrawText(CDC* pDC, CXTPTabManager* pManager, const CString& str, LPRECT lpRect,
                UINT nFormat) override;

  BOOL m_bDraw = FALSE;  // draw for real after recording
  std::vector<int> m_arrDrawn;
  std::vector<std::pair<CString, UINT>> m_arrTexts;  // drawn, not measured
};

class CXTPTestTabManager : public CXTPTabManager {
 public:
  CXTPTestTabManager();
  ~CXTPTestTabManager() override;

  void Reposition() override;
  void RedrawControl(LPCRECT lpRect, BOOL bAnimate) override;
  CXTPTabPaintManager* GetPaintManager() const override { return m_pPaintManager; }
  BOOL DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                CSize& szIcon) const override;
  void OnItemClick(CXTPTabManagerItem* pItem) override;
  void OnSwapItems(CXTPTabManagerItem* pItem, CXTPTabManagerItem* pOther) override;
  void OnItemReordered(CXTPTabManagerItem* pItem, int nOldIndex, int nNewIndex) override;
  void OnNavigateButtonClick(UINT nID) override;
  BOOL IsMouseLocked() const override { return m_bMouseLocked; }
  BOOL IsDrawFocusRect() const override { return m_bDrawFocusRect; }

  // Adds count tabs captioned "Tab 0", "Tab 1", ...
  void AddTabs(int nCount);
  // Lays out in rcControl with the screen DC.
  void Layout(CRect rcControl);
  // Gives every tab a fixed rectangle of nLength along a top strip and
  // makes that the header; no paint manager involved.
  void PlaceTabsInRow(int nLength, int nHeight = 20);
  // An icon of one colour for image index nImage.
  void SetIconColor(int nImage, COLORREF clr);
  void ClearRecord();
  // Installs a CXTPTestTabAppearance; the paint manager owns it.
  CXTPTestTabAppearance* UseTestAppearance();
  // Adds tabs of the given fixed lengths (0: hidden).
  void AddTabsOfLength(const std::vector<int>& arrLengths);

  HWND m_hWnd = nullptr;
  CXTPTabPaintManager* m_pPaintManager;
  CRect m_rcLayout{0, 0, 400, 200};
  BOOL m_bMouseLocked = FALSE;
  BOOL m_bDrawFocusRect = FALSE;
  BOOL m_bLayoutOnReposition = FALSE;

  int m_nRepositions = 0;
  std::vector<std::pair<CRect, BOOL>> m_arrRedraws;  // empty rect for "all"
  std::vector<int> m_arrClicks;
  std::vector<std::pair<int, int>> m_arrSwaps;  // indexes after each swap
  std::vector<std::vector<int>> m_arrReorders;  // old, new
  std::vector<UINT> m_arrButtonClicks;
  std::map<int, std::unique_ptr<CXTPImageManagerIcon>> m_mapIcons;
};

// A screen DC for layouts, released at the end of the scope.
class CXTPTestScreenDC {
 public:
  CXTPTestScreenDC() { m_dc.Attach(::GetDC(nullptr)); }
  ~CXTPTestScreenDC() { ::ReleaseDC(nullptr, m_dc.Detach()); }
  CDC* operator&() { return &m_dc; }

 private:
  CDC m_dc;
};
