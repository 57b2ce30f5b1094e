// One field of the report: which record item it shows, its caption, its
// width rules, alignments, what the user may do with it and its sort
// direction. Held by reference count in the control's column collection.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/report/XTPReportDefines.h"

class CXTPReportColumnDisplayOptions;

// The rows a column's best fit measures.
enum XTPReportColumnBestFitMode {
  xtpColumnBestFitModeVisibleData = 0,  // the page from the top row
  xtpColumnBestFitModeAllData = 1,
};

class CXTPReportColumn : public CCmdTarget {
 public:
  CXTPReportColumn(int nItemIndex, LPCTSTR pszCaption, int nWidth, BOOL bAutoSize = TRUE,
                   int nIconId = -1, BOOL bSortable = TRUE, BOOL bVisible = TRUE);
  ~CXTPReportColumn() override;

  virtual CString GetFooterText();
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  // Asks the control to scroll the column into view.
  virtual void EnsureVisible();

  CString GetCaption() const { return m_strCaption; }
  void SetCaption(LPCTSTR pszCaption);
  CString GetInternalName() const { return m_strInternalName; }
  void SetInternalName(LPCTSTR pszName) { m_strInternalName = pszName; }
  CString GetTooltip() const { return m_strTooltip; }
  void SetTooltip(LPCTSTR pszTooltip) { m_strTooltip = pszTooltip; }
  CXTPMarkupUIElement* GetMarkupUIElement() const { return m_pMarkupUIElement; }
  // Parses the caption again with the control's current markup context.
  void ResetMarkupUIElement();

  void SetFooterText(LPCTSTR pszText) { m_strFooterText = pszText; }
  void SetFooterFont(CFont* pFont);
  CFont* GetFooterFont() { return &m_fntFooter; }

  int GetItemIndex() const { return m_nItemIndex; }
  int GetIconID() const { return m_nIconID; }
  void SetIconID(int nIconId) { m_nIconID = nIconId; }

  int GetAlignment() const { return m_nAlignment; }
  void SetAlignment(int nAlignment) { m_nAlignment = nAlignment; }
  int GetHeaderAlignment() const;
  void SetHeaderAlignment(int nAlignment) { m_nHeaderAlignment = nAlignment; }
  int GetFooterAlignment() const;
  void SetFooterAlignment(int nAlignment) { m_nFooterAlignment = nAlignment; }

  int GetIndent() const;
  int GetWidth() const;
  // Sets the user width and the width in use; returns the old width in use.
  int SetWidth(int nNewWidth);
  int GetMinWidth() const;
  void SetMinWidth(int nMinWidth) { m_nMinWidth = nMinWidth; }
  int GetMaxWidth() const { return m_nMaxWidth; }
  void SetMaxWidth(int nMaxWidth) { m_nMaxWidth = nMaxWidth; }
  // This column's width when the visible columns share nTotalWidth.
  int GetAutoSizeWidth(int nTotalWidth) const;
  // The width a double click on the divider gives: the caption's needs or
  // the widest cell, whichever is larger.
  int GetBestFitWidth();
  int GetBestFitContentWidth() const { return m_nBestFitContentWidth; }
  void SetBestFitContentWidth(int nWidth) { m_nBestFitContentWidth = nWidth; }
  int GetBestFitMode() const { return m_nBestFitMode; }
  void SetBestFitMode(int nMode) { m_nBestFitMode = nMode; }
  BOOL IsAutoSize() const { return m_bAutoSize; }
  void SetAutoSize(BOOL bAutoSize) { m_bAutoSize = bAutoSize; }
  BOOL IsResizable() const { return m_bIsResizable; }
  void EnableResize(BOOL bResizable) { m_bIsResizable = bResizable; }

  BOOL IsSortedExplicitly() const;
  BOOL IsSorted() const;
  BOOL IsSortedIncreasing() const { return m_bSortIncreasing; }
  void SetSortIncreasing(BOOL bIncreasing) { m_bSortIncreasing = bIncreasing; }
  BOOL IsSortable() const { return m_bSortable; }
  void SetSortable(BOOL bSortable) { m_bSortable = bSortable; }
  BOOL IsGroupable() const { return m_bGroupable; }
  void SetGroupable(BOOL bGroupable) { m_bGroupable = bGroupable; }

  BOOL IsVisible() const { return m_bVisible; }
  void SetVisible(BOOL bVisible = TRUE);
  int GetOldVisibleIndex() const { return m_nOldVisibleIndex; }
  BOOL IsPlusMinus() const { return m_bPlusMinus; }
  void SetPlusMinus(BOOL bPlusMinus) { m_bPlusMinus = bPlusMinus; }
  int GetNextVisualBlock() const { return m_nNextVisualBlock; }
  void SetNextVisualBlock(int nNext) { m_nNextVisualBlock = nNext; }
  BOOL IsExpanded() const { return m_bExpanded; }
  // Hides (TRUE) or shows again (FALSE) the block beside the column.
  void SetExpanded(BOOL bExpanded);

  int GetIndex() const;
  int GetVisibleIndex() const;
  CXTPReportColumns* GetColumns() const { return m_pColumns; }
  CXTPReportControl* GetControl() const;
  CXTPReportColumnDisplayOptions* GetDisplayOptions() const { return m_pDisplayOptions; }
  CXTPReportRecordItemEditOptions* GetEditOptions() const { return m_pEditOptions; }

  CString m_strInternalName;
  CString m_strCaption;
  CString m_strTooltip;
  int m_nItemIndex;
  CString m_strFooterText;
  CFont m_fntFooter;
  BOOL m_bDrawFooterDivider = TRUE;
  BOOL m_bDrawHeaderDivider = TRUE;
  BOOL m_bShowRowNumber = FALSE;
  BOOL m_bFlagC = TRUE;  // kept as given; nothing reads it
  BOOL m_bSortIncreasing = TRUE;
  BOOL m_bSortable;
  BOOL m_bGroupable = TRUE;
  BOOL m_bAutoSortWhenGrouped = TRUE;
  BOOL m_bFlagD = FALSE;  // kept as given; nothing reads it
  BOOL m_bFrozen = FALSE;
  BOOL m_bFilterable = TRUE;
  BOOL m_bPlusMinus = FALSE;
  BOOL m_bExpanded = FALSE;
  int m_nNextVisualBlock = 0;
  BOOL m_bAllowDrag = TRUE;
  BOOL m_bAllowRemove = TRUE;
  CXTPReportColumns* m_pColumns = nullptr;
  int m_nIconID;
  BOOL m_bVisible;
  int m_nOldVisibleIndex = -1;
  BOOL m_bIsResizable;
  CRect m_rcColumn;
  CRect m_rcGroupBy;
  int m_nMinWidth = 10;
  int m_nMaxWidth = 0;
  int m_nBestFitContentWidth = 0;
  int m_nBestFitMode = xtpColumnBestFitModeVisibleData;
  int m_nAlignment = 0;
  int m_nHeaderAlignment = -1;
  int m_nFooterAlignment = -1;
  int m_nColumnAutoWidth;
  int m_nColumnStaticWidth;
  BOOL m_bAutoSize;
  BOOL m_bFlagF = TRUE;  // kept as given; nothing reads it
  BOOL m_bEditable = TRUE;
  BOOL m_bDrawGridFirst = TRUE;   // vertical grid line in grid mode 1
  BOOL m_bDrawGridSecond = TRUE;  // vertical grid line in grid mode 2
  BOOL m_bFlagJ = FALSE;  // kept as given; nothing reads it
  // Owned: made by the constructor, released by the destructor.
  CXTPReportRecordItemEditOptions* m_pEditOptions = nullptr;
  CXTPReportColumnDisplayOptions* m_pDisplayOptions;
  CXTPMarkupUIElement* m_pMarkupUIElement = nullptr;

  CXTPReportColumn(const CXTPReportColumn&) = delete;
  CXTPReportColumn& operator=(const CXTPReportColumn&) = delete;

 protected:
  void NotifyColumnsChanged(DWORD dwReason);
};
