// The tabs of a Tab control and their rows: CTab (one tab: caption, image,
// colours, fills and its measured size), CTabRow (one row of tabs, laid out
// from x = 2 with a one-pixel gap, stretched to the strip in multi-line
// mode) and CTabManager (all tabs, the rows, the selection and the layout).
//
// Rectangles are in row coordinates: tops at 2, bottoms at the row height
// + 2; the selected tab's rectangle is inflated by 2 on every side. In
// multi-line mode the rows stack upward from the front row, which lies next
// to the page. Nothing here draws or needs a window: measuring takes a DC.
#pragma once

#include <windows.h>

#include "core/graphics/ColorFill.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELImage.h"
#include "core/graphics/ZELImageEffects.h"
#include "mfc/Core.h"
#include "mfc/Win.h"

class CTab : public CObject {
 public:
  CTab();
  ~CTab() override;
  CTab(const CTab&) = delete;
  CTab& operator=(const CTab&) = delete;

  // Measure with the DC's current font (DrawText, DT_CALCRECT |
  // DT_SINGLELINE).
  void CalcWidth(CDC* pDC, BOOL bCloseButton);
  void CalcHeight(CDC* pDC, BOOL bCloseButton);
  // Store, then measure again.
  void SetCaption(LPCWSTR lpszCaption, CDC* pDC, BOOL bCloseButton);
  void SetImage(LPCWSTR lpszReference, CDC* pDC, BOOL bCloseButton);
  BOOL LoadRawImage(const BYTE* pData, DWORD dwSize, CDC* pDC, BOOL bCloseButton);

  // A bitmap or a metafile.
  BOOL HasImage() const { return !m_image.IsEmpty(); }

  // The measuring rules on given extents; a negative extent means no caption
  // (or no image).
  static int MeasureWidth(int nCaptionWidth, int nImageWidth, BOOL bCloseButton);
  static int MeasureHeight(int nCaptionHeight, int nImageHeight, BOOL bCloseButton);

  CRect m_rect{0, 0, 0, 0};
  BYTE m_bEnabled = 1;
  BYTE m_bVisible = 1;
  POSITION m_posAccel = nullptr;
  int m_nIndex = -1;
  int m_nRow = -1;
  int m_nRowPos = -1;
  // States 0 normal, 1 hot, 2 selected, 3 disabled; fill 4 is the page's.
  CColorString m_clrText[4];
  CColorFill m_fill[5];
  CZELImage m_image;
  CZELImageEffects m_effects;
  CString m_strCaption;
  int m_nWidth = 50;
  int m_nHeight = 20;
  // The tab's handle (CTabManager), 0 until the manager numbers it.
  DWORD m_dwHandle = 0;

 private:
  CSize MeasureCaption(CDC* pDC) const;
};

class CTabRow : public CObject {
 public:
  // The selected tab stands out by this much on every side.
  static constexpr int kSelectedMargin = 2;

  explicit CTabRow(BOOL bJustify);
  ~CTabRow() override = default;

  // Appends the tab and answers its position. Incremental (single-line):
  // placed after the last tab without laying the row out again.
  int AddTab(CTab* pTab, int nWidth, BOOL bIncremental, BOOL bSelected);
  void Layout(int nWidth);
  void RemoveTab(int nPos, int nWidth);
  void Reset();
  void Unselect();
  void SelectByIndex(int nIndex);
  // Binary search over the row's positions; see CTabManager::HitTest.
  CTab* HitTest(BOOL bSelect, BOOL bIncludeSelected, BOOL bCloseButtons, CTab** ppCloseHit, int x,
                int y);

  int GetCount() const { return static_cast<int>(m_arrTabs.GetSize()); }
  CTab* GetAt(int nPos) const { return m_arrTabs[nPos]; }
  // The tab at the row's selected position, or null.
  CTab* GetSelected() const;
  // Adding a tab of this width keeps the row narrower than the strip.
  BOOL Fits(int nTabWidth, int nStripWidth) const { return nTabWidth + m_nWidth < nStripWidth - 4; }

  BYTE m_bJustify;
  BYTE m_bFull = 0;
  int m_nSelected = -1;
  int m_nRow = -1;
  int m_nHeight = 0;
  int m_nWidth = 4;
  CRect m_rect{0, 0, 0, 0};
  CArray<CTab*, CTab*> m_arrTabs;
};

class CTabManager : public CObject {
 public:
  CTabManager();
  ~CTabManager() override;
  CTabManager(const CTabManager&) = delete;
  CTabManager& operator=(const CTabManager&) = delete;

  // Appends a default tab and answers its index.
  int AddTab();
  BOOL RemoveTab(int nIndex);
  void RemoveLast();
  void RemoveAll();
  void SelectTab(int nIndex);
  CTab* GetSelectedTab(int* pIndex) const;
  void ShowTab(int nIndex, BOOL bShow);
  void ShowAll(BOOL bShow);
  void SetSingleLine(BOOL bSingleLine);
  void MeasureAll(CDC* pDC);
  void SumRowHeights();
  void RecalcLayout();
  // x, y in strip coordinates (single-line: plus the control's scroll
  // offset). Disabled tabs are never hit; the selected one only with
  // bIncludeSelected.
  CTab* HitTest(int* pIndex, BOOL bSelect, BOOL bIncludeSelected, CTab** ppCloseHit, int x, int y);

  int GetCount() const { return static_cast<int>(m_arrTabs.GetSize()); }
  int GetRowCount() const { return static_cast<int>(m_arrRows.GetSize()); }
  CTab* GetTab(int nIndex) const;
  CTabRow* GetRow(int nRow) const;
  // Handles: numbers from 1, never given twice in the manager's life, so a
  // handle of a removed tab names nothing.
  CTab* FromHandle(DWORD dwHandle) const;
  int HandleToIndex(DWORD dwHandle) const;

  int m_nWidth = 0;
  CArray<CTab*, CTab*> m_arrTabs;
  CArray<CTabRow*, CTabRow*> m_arrRows;
  BYTE m_bSingleLine = 1;
  BYTE m_bCloseButtons = 0;
  int m_nSelected = -1;
  int m_nSelectedRow = 0;
  int m_nFrontRow = 0;
  int m_nTotalHeight = 0;

 private:
  // Multi-line: the first row that takes the tab, else a new one; the
  // strip's height follows. A row that is empty takes any tab, so a tab
  // wider than the strip stands in a row of its own.
  void PlaceInRows(CTab* pTab, BOOL bSelected);
  void Balance();
  int VisibleCount() const;
  void DetachFromRow(CTab* pTab);
  // A selection past the last tab moves to the last one (none without tabs):
  // one naming no tab left the strip without a selected tab.
  void ClampSelection();
  void RenumberRows();

  DWORD m_dwNextHandle = 1;
  CMap<DWORD, DWORD, CTab*, CTab*> m_mapHandles;
};
