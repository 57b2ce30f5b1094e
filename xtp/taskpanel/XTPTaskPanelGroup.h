// A group of a task panel: a caption and a client area with its items,
// laid out by the group and moved towards its place by the panel's
// animation; in the List and Toolbox behaviours the active group scrolls its
// own items.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelItem.h"

class CXTPTaskPanelGroupItem;
class CXTPTaskPanelGroupItems;

class CXTPTaskPanelGroup : public CXTPTaskPanelItem {
  DECLARE_SERIAL(CXTPTaskPanelGroup)
 public:
  explicit CXTPTaskPanelGroup(CXTPTaskPanel* pPanel = nullptr);
  ~CXTPTaskPanelGroup() override;

  CXTPTaskPanelGroupItem* AddLinkItem(UINT nID);
  CXTPTaskPanelGroupItem* AddControlItem(HWND hWnd);
  CXTPTaskPanelGroupItem* GetAt(int nIndex) const;
  CXTPTaskPanelGroupItems* GetItems() const { return m_pGroupItems; }
  CSize GetIconSize() const;
  int GetItemLayout() const;
  void SetItemLayout(int nLayout) { m_nItemLayout = nLayout; }
  BOOL IsExpanded() const;
  BOOL IsExpandable() const;
  BOOL IsExpanding() const { return m_bExpanding; }
  void SetExpandable(BOOL bExpandable) { m_bExpandable = bExpandable; }
  void SetExpanded(BOOL bExpanded);
  BOOL IsSpecialGroup() const { return m_bSpecial; }
  void SetSpecialGroup(BOOL bSpecial = TRUE) { m_bSpecial = bSpecial; }
  BOOL IsCaptionVisible() const { return m_bCaptionVisible; }
  void ShowCaption(BOOL bShow) { m_bCaptionVisible = bShow; }
  int GetCaptionHeight() const { return m_nCaptionHeight; }
  int GetClientHeight() const { return m_nClientHeight; }
  int GetItemsInRow() const { return m_nItemsInRow; }
  CRect GetCaptionRect() const;
  CRect GetTargetCaptionRect() const;
  CRect GetClientRect() const;
  CRect GetTargetClientRect() const;
  CXTPTaskPanelGroupItem* HitTestItem(CPoint pt, CRect* pRect = nullptr) const;
  CXTPTaskPanelGroupItem* GetNextVisibleItem(int nIndex, int nStep = 1) const;
  CRect OnReposition(CRect rc, BOOL bAnimate);
  void OnAnimate(int nStep);
  BOOL IsDirty() const { return !::EqualRect(&m_rcGroupCurrent, &m_rcGroupTarget); }

  // Item scrolling (List and Toolbox).
  int GetFirstVisibleIndex() const;
  int GetItemsScrollOffset() const;
  BOOL CanScroll(BOOL bUp) const;
  void Scroll(int nDelta);
  void SetFirstVisibleIndex(int nIndex, BOOL bUpdateNow = TRUE);
  BOOL IsItemVisible(CXTPTaskPanelItem* pItem, BOOL bPartial) const;
  void EnsureVisible(CXTPTaskPanelItem* pItem, BOOL bUpdateNow = TRUE);
  void CheckScrollPosition();
  int GetAvailableClientHeight() const;
  void DistributeExtraHeight(int nExtra);

  // --- Overrides and the added virtual operations, in slot order ---
  BOOL IsAcceptFocus() override;
  CXTPTaskPanelGroup* GetItemGroup() const override;
  CRect GetHitTestRect() const override;
  CRect GetInvalidateRect() const override;
  void DoPropExchange(CXTPPropExchange* pPX) override;
  void OnRemoved() override;
  virtual void OnFillClient(CDC* pDC, CRect rc);
  virtual void OnCalcClientHeight(CDC* pDC, CRect rc);

  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT AccessibleDoDefaultAction(VARIANT varChild) override;

  CRect m_rcGroupTarget;
  CRect m_rcGroupCurrent;
  CRect m_rcMarginsOuter;
  CRect m_rcMarginsInner;
  int m_nCaptionHeight = 0;
  BOOL m_bSpecial = FALSE;
  BOOL m_bExpandable = TRUE;
  BOOL m_bExpanded = TRUE;
  BOOL m_bExpanding = FALSE;
  int m_nClientHeight = 0;
  BOOL m_bCaptionVisible = TRUE;
  int m_nScrollOffset = 0;
  int m_nItemsInRow = 1;
  CSize m_szItemIcon = CSize(0, 0);
  CXTPTaskPanelGroupItems* m_pGroupItems = nullptr;
  int m_nItemLayout = xtpTaskItemLayoutDefault;

 protected:
  // Aligns down to a row and clamps to the items.
  int AlignScrollIndex(int nIndex) const;
  // Snap, scroll buttons, redraw: after the first shown item changed.
  void OnScrollChanged(BOOL bUpdateNow);
  int GetVisibleItemsCount() const;
  CXTPTaskPanelGroupItem* GetLastVisibleGroupItem() const;
};
