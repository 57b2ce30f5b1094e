// The window-less logic of a strip of tabs: the tabs, the selected, hot and
// pressed ones, hit tests, the click and reorder loops, keys, tooltips and
// the strip's navigate buttons. Layout and drawing belong to the paint
// manager; a concrete owner derives from this class.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/tabmanager/XTPTabManagerAtom.h"
#include "xtp/tabmanager/XTPTabManagerItem.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtons.h"

class CXTPTabPaintManager;
class CXTPMarkupContext;

// Strip positions.
enum XTPTabPosition {
  xtpTabPositionTop = 0,
  xtpTabPositionLeft = 1,
  xtpTabPositionBottom = 2,
  xtpTabPositionRight = 3,
};

// First palette id that AddItem gives a tab; eight follow.
const COLORREF xtpTabColorBlue = 0x1000000;

// The rows of a multi-row strip: first and last tab index of each.
class CXTPTabManagerRows {
 public:
  struct ROW {
    int nFirstItem;
    // Inclusive: a row from 3 to 5 holds three tabs, and a last index below the first means no
    // tabs.
    int nLastItem;
  };
  explicit CXTPTabManagerRows(CXTPTabManager* pManager) : m_pManager(pManager) {}

  int GetCount() const { return static_cast<int>(m_arrRows.size()); }
  // The row index is not checked; it must be below GetCount().
  const ROW& operator[](int nRow) const { return m_arrRows[nRow]; }
  ROW& operator[](int nRow) { return m_arrRows[nRow]; }
  // A negative count is taken as 0. Rows added by growing are zeroed, which reads as a row holding
  // tab 0, so give each its range with SetRow.
  void SetSize(int nCount) { m_arrRows.resize(nCount > 0 ? nCount : 0); }
  void SetRow(int nRow, int nFirst, int nLast) { m_arrRows[nRow] = ROW{nFirst, nLast}; }

 private:
  std::vector<ROW> m_arrRows;
  CXTPTabManager* m_pManager;
};

// Abstract: a concrete owner supplies Reposition, GetPaintManager, RedrawControl and DrawIcon, and
// the logic here reaches the window and the layout only through such virtuals.
class CXTPTabManager : public CXTPTabManagerAtom {
 public:
  class CNavigateButtonArrow;
  class CNavigateButtonArrowLeft;
  class CNavigateButtonArrowRight;
  class CNavigateButtonClose;
  class CNavigateButtonTabClose;

  CXTPTabManager();
  ~CXTPTabManager() override;

  virtual CString GetItemCaption(const CXTPTabManagerItem* pItem) const;
  virtual HICON GetItemIcon(const CXTPTabManagerItem* pItem) const;
  virtual COLORREF GetItemColor(const CXTPTabManagerItem* pItem) const;
  virtual CString GetItemTooltip(const CXTPTabManagerItem* pItem) const;
  // An override should call this version too, or the tabs' cached indexes no longer match the
  // list.
  virtual void OnItemsChanged();
  // Null clears the selection. Choosing the tab that is already selected does nothing, not even a
  // new layout.
  virtual void SetSelectedItem(CXTPTabManagerItem* pItem);
  virtual void ClickItem(CXTPTabManagerItem* pItem);
  virtual void GetItemMetrics(CSize* lpszNormal, CSize* lpszMin, CSize* lpszMax) const;
  virtual int GetItemsLength() const;
  // Must not be called while the base constructor or destructor runs, since the derived part that
  // answers it does not exist then.
  virtual CXTPTabPaintManager* GetPaintManager() const = 0;
  // No caller in this system; kept in its place.
  virtual void OnEmptyHook1(void*) {}
  // lpRect may be null: a navigate button's press loop passes null when it ends.
  virtual void RedrawControl(LPCRECT lpRect, BOOL bAnimate) = 0;
  virtual BOOL IsAllowReorder() const { return m_bAllowReorder; }
  virtual void SetAllowReorder(BOOL bAllowReorder) { m_bAllowReorder = bAllowReorder; }
  virtual BOOL IsDrawStaticFrame() const;
  virtual BOOL DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                        CSize& szIcon) const = 0;
  virtual int GetPosition() const;
  // TRUE moves towards the last tab, which makes the scroll offset more negative.
  virtual void OnScroll(BOOL bForward);
  virtual INT_PTR PerformToolHitTest(HWND hWnd, CPoint point, TOOLINFO* pTI);
  virtual BOOL PerformKeyDown(HWND hWnd, UINT nChar);
  virtual BOOL DrawParentBackground(CDC* pDC, CRect rc);
  virtual CXTPMarkupContext* GetMarkupContext() const { return m_pMarkupContext; }
  virtual BOOL IsNavigateButtonAutoVisible(CXTPTabManagerNavigateButton* pButton) const;
  virtual BOOL IsNavigateButtonVisible(CXTPTabManagerNavigateButton* pButton) const;
  virtual void OnItemClick(CXTPTabManagerItem* pItem);
  virtual BOOL OnBeforeItemClick(CXTPTabManagerItem* pItem);
  virtual void ReOrder(HWND hWnd, CPoint pt, CXTPTabManagerItem* pItem);
  virtual void OnSwapItems(CXTPTabManagerItem* pItem, CXTPTabManagerItem* pOther);
  virtual void OnItemReordered(CXTPTabManagerItem* pItem, int nOldIndex, int nNewIndex);
  // Overriding just one of these two overloads hides the other from calls made through the derived
  // class.
  virtual void OnNavigateButtonClick(UINT nID);
  virtual void OnNavigateButtonClick(CXTPTabManagerNavigateButton* pButton);
  virtual BOOL IsMouseLocked() const { return FALSE; }
  // While this returns FALSE, CXTPTabManagerItem::IsFocused is FALSE even for the selected tab.
  virtual BOOL IsDrawFocusRect() const { return FALSE; }
  // No caller in this system; kept in its place.
  virtual void OnEmptyHook3(void*, void*, void*) {}

  CXTPTabManagerItem* AddItem(int nItem, CXTPTabManagerItem* pItem = nullptr);
  BOOL DeleteItem(int nItem);
  void MoveSelectionAfterDelete(int nItem);
  void DeleteAllItems();
  CXTPTabManagerItem* HitTest(CPoint point) const;
  CXTPTabManagerItem* FindNextFocusable(int nIndex, int nDirection) const;
  void SetScrollOffset(int nScrollOffset);
  int GetScrollOffset() const { return m_nScrollDelta; }
  CXTPTabManagerNavigateButton* HitTestNavigateButton(BOOL bStripOnly, int* pnIndex,
                                                      CPoint point) const;
  BOOL PerformClick(HWND hWnd, CPoint pt);
  void PerformMouseMove(HWND hWnd, CPoint pt);
  void TrackClick(HWND hWnd, CXTPTabManagerItem* pItem, CPoint pt);
  BOOL IsHorizontalPosition() const;

  int GetItemCount() const { return static_cast<int>(m_arrItems.size()); }
  // An index out of range gives null, so the -1 of a tab that was never added can be passed.
  CXTPTabManagerItem* GetItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemCount() ? m_arrItems[nIndex] : nullptr;
  }
  CXTPTabManagerItem* GetSelectedItem() const { return m_pSelected; }
  CXTPTabManagerItem* GetHighlightedItem() const { return m_pHighlighted; }
  CXTPTabManagerItem* GetPressedItem() const { return m_pPressed; }
  CXTPTabManagerNavigateButtons* GetNavigateButtons() { return &m_arrNavigateButtons; }
  // Searches the strip's own buttons and not those inside the tabs; null if none has the id.
  CXTPTabManagerNavigateButton* FindNavigateButton(UINT nID) const;
  CXTPTabManagerRows* GetRows() const { return m_pRows; }
  int GetRowCount() const { return m_pRows->GetCount(); }
  BOOL IsActive() const { return m_bActive; }
  // Only stores the flag; the caller asks for any redraw.
  void SetActive(BOOL bActive) { m_bActive = bActive; }
  // AddItem reads the mode, so it affects tabs added later and leaves existing ones as they are. 0
  // means no button; another value becomes the new button's flags.
  void SetCloseButtonMode(int nMode) { m_nCloseButtonMode = nMode; }
  CRect GetHeaderRect() const { return m_rcHeaderRect; }
  CRect GetControlRect() const { return m_rcControl; }
  CRect GetClientRect() const { return m_rcClient; }

  // These three are plain pointers without references, so whatever removes a tab must clear them
  // first. Writing m_pSelected directly skips the layout and scrolling that SetSelectedItem does.
  CXTPTabManagerItem* m_pSelected = nullptr;
  CXTPTabManagerItem* m_pHighlighted = nullptr;
  CXTPTabManagerItem* m_pPressed = nullptr;
  // May be a button of the strip or of a tab; a button clears it in its destructor.
  CXTPTabManagerNavigateButton* m_pHighlightedNavigateButton = nullptr;
  // Zero or negative: -40 means the tabs are scrolled 40 pixels towards the last one.
  int m_nScrollDelta = 0;
  BOOL m_bAllowReorder = TRUE;
  BOOL m_bActive = TRUE;
  int m_nCloseButtonMode = 0;
  CRect m_rcHeaderRect;
  CRect m_rcControl;
  CRect m_rcClient;
  // Each entry stands for one reference, given up with InternalRelease on removal.
  std::vector<CXTPTabManagerItem*> m_arrItems;
  CXTPTabManagerNavigateButtons m_arrNavigateButtons;
  // Owned; created in the constructor and deleted in the destructor.
  CXTPTabManagerRows* m_pRows;
  // Pixels per repeat tick of a held arrow: three ticks forward from 0 give -60.
  int m_nScrollStep = 20;
  // Null means captions are not parsed as markup. The destructor releases it, so whoever sets it
  // hands over a reference.
  CXTPMarkupContext* m_pMarkupContext = nullptr;

 private:
  // Redraws what loses (TRUE) or gains (FALSE) the hover look.
  void RedrawItemDrawRect(CXTPTabManagerItem* pItem, BOOL bAnimate);
};
