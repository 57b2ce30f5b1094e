// The task panel: a child window with a vertical column of collapsible
// groups of items, scrolled as a whole (Explorer) or showing one open group
// that scrolls its own items (List, Toolbox). Drawing goes to its paint
// manager; every user action goes to its owner as XTPWM_TASKPANEL_NOTIFY.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/DragDrop.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/common/XTPScrollBarContainer.h"
#include "xtp/taskpanel/XTPTaskPanelAnimation.h"
#include "xtp/taskpanel/XTPTaskPanelDefines.h"

class CXTPImageManager;
class CXTPToolTipContext;
class CXTPTaskPanelGroup;
class CXTPTaskPanelGroupItem;
class CXTPTaskPanelGroups;
class CXTPTaskPanelItem;
class CXTPTaskPanelPaintManager;
class CZELImage;

class CXTPTaskPanel : public CXTPScrollBarContainer<CWnd>, public CXTPAccessible {
  DECLARE_DYNAMIC(CXTPTaskPanel)
 public:
  class CPanelDropTarget : public COleDropTarget {
   public:
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                          CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                CPoint point) override;
  };

  CXTPTaskPanel();
  ~CXTPTaskPanel() override;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  void SetTheme(int nTheme);
  void SetCustomTheme(CXTPTaskPanelPaintManager* pPaintManager);
  CXTPTaskPanelPaintManager* GetPaintManager() const { return m_pPaintManager; }
  int GetCurrentTheme() const { return m_nTheme; }

  CXTPTaskPanelGroup* AddGroup(UINT nID);
  CXTPTaskPanelGroups* GetGroups() const { return m_pGroups; }
  CXTPTaskPanelGroup* GetAt(int nIndex) const;
  int GetGroupCount() const;

  void Reposition(BOOL bAnimate = TRUE);
  // One step of the groups (bCheckDirty: only those not at their place);
  // TRUE when one moved.
  BOOL AnimateGroups(BOOL bCheckDirty);
  void ScrollTo(int nPos);
  int GetScrollOffset() const;
  int GetClientHeight() const { return m_nClientHeight; }
  void EnsureVisible(CXTPTaskPanelItem* pItem);
  void EnsureRectVisible(CRect rc);
  CXTPTaskPanelItem* GetFocusedItem() const { return m_pItemFocused; }
  void SetHotItem(CXTPTaskPanelItem* pItem);
  CXTPTaskPanelItem* GetHotItem() const { return m_pItemHot; }
  BOOL IsDrawFocusRect() const;
  int GetHotTrackStyle() const;
  CXTPTaskPanelGroup* GetActiveGroup() const { return m_pActiveGroup; }
  int GetBehaviour() const { return m_nBehaviour; }
  void SetBehaviour(int nBehaviour);
  int GetItemLayout() const { return m_nItemLayout; }
  void SetItemLayout(int nLayout);
  BOOL IsExplorerBehaviour() const { return m_nBehaviour == xtpTaskPanelBehaviourExplorer; }
  CSize GetItemIconSize() const { return m_szItemIcon; }
  CSize GetGroupIconSize() const { return m_szGroupIcon; }
  void SetMargins(long nLeft, long nTop, long nRight, long nBottom, long nGroupSpacing);
  void LockRedraw();
  void UnlockRedraw();
  BOOL IsLocked() const { return m_nLockRedraw > 0; }
  CXTPTaskPanelAnimation* GetAnimation() const { return m_pAnimation; }
  XTP_TASKPANEL_SCROLLBUTTON* GetScrollButton(BOOL bUp) const {
    return m_pScrollButton[bUp ? 1 : 0];
  }
  CXTPToolTipContext* GetToolTipContext() const { return m_pToolTipContext; }
  CXTPImageManager* GetImageManager() const { return m_pImageManager; }
  // The DC the layout measures with: the client DC of the running layout.
  CDC* GetLayoutDC();

  CXTPTaskPanelGroup* HitTestGroup(CPoint point, BOOL* pbCaption = nullptr) const;
  CXTPTaskPanelItem* HitTestItem(CPoint point) const;
  XTP_TASKPANEL_SCROLLBUTTON* HitTestScrollButton(CPoint point) const;
  void PressScrollButton(XTP_TASKPANEL_SCROLLBUTTON* pScrollButton);
  void RepositionScrollButtons();
  void UpdateScrollButtons();
  CXTPTaskPanelGroupItem* FindControlItem(HWND hWnd) const;
  CXTPTaskPanelGroup* GetNextVisibleGroup(int nIndex, int nDirection = 1) const;
  // The next item of the focus order (captions, then their shown items)
  // that accepts the focus; null when the walk runs out.
  CXTPTaskPanelItem* GetNextFocusItem(CXTPTaskPanelItem* pItem, int nDirection, BOOL bSkipItems,
                                      BOOL bUseRows) const;
  // The dialog's tab stop after (before) the panel; null for none.
  CWnd* GetNextTabWindow(BOOL bPrevious);
  // The drag flags in force for an item or group: its own, else its
  // group's, else the panel's, else move and copy anywhere (0xCC).
  int GetItemDragFlags(const CXTPTaskPanelItem* pItem) const;
  // 1-based accessible child ids: each group, then its items.
  long GetAccessibleChildId(const CXTPTaskPanelItem* pItem) const;
  CXTPTaskPanelItem* GetAccessibleChildItem(long nChildId) const;

  // --- The virtual operations of its own, in slot order ---
  virtual void SetFocusedItem(CXTPTaskPanelItem* pItem, BOOL bDrawFocusRect = FALSE,
                              BOOL bSetFocus = TRUE);
  virtual void OnClick(CXTPTaskPanelItem* pItem);
  virtual void ExpandGroup(CXTPTaskPanelGroup* pGroup, BOOL bExpanded);
  virtual void OnDraw(CDC* pDC, CRect rcClip);
  virtual LRESULT NotifyOwner(WPARAM wParam, LPARAM lParam);
  virtual void OnStartItemDrag(CXTPTaskPanelItem* pItem);
  virtual void OnStartGroupDrag(CXTPTaskPanelItem* pGroup);
  virtual void RenameItem(CXTPTaskPanelItem* pItem, LPCTSTR lpszCaption);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual void OnItemRemoved(CXTPTaskPanelItem* pItem);
  virtual void UpdateScrollBar();
  virtual void OnClientHeightChanged();

  CCmdTarget* GetAccessible() override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

  HRESULT GetAccessibleParent(IDispatch** ppdispParent) override;
  HRESULT GetAccessibleChildCount(long* pcountChildren) override;
  HRESULT GetAccessibleChild(VARIANT varChild, IDispatch** ppdispChild) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT AccessibleDoDefaultAction(VARIANT varChild) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  HRESULT AccessibleSelect(long flagsSelect, VARIANT varChild) override;

  // --- The members hosts read and write ---
  CXTPTaskPanelGroups* m_pGroups;
  CXTPTaskPanelAnimation* m_pAnimation;
  CXTPTaskPanelPaintManager* m_pPaintManager = nullptr;
  int m_nTheme = 2;
  BOOL m_bPreSubclass = TRUE;
  int m_nLockRedraw = 0;
  int m_nClientHeight = 0;
  int m_nOldClientHeight = 0;
  CRect m_rcMargins;
  int m_nGroupSpacing = XTP_TASKPANEL_DEFAULT;
  BOOL m_bScrollVisible = FALSE;
  CXTPTaskPanelItem* m_pItemHot = nullptr;
  CXTPTaskPanelItem* m_pItemFocused = nullptr;
  CXTPTaskPanelItem* m_pItemPressed = nullptr;
  CPoint m_ptPressed;
  CXTPTaskPanelItem* m_pItemDragging = nullptr;
  CXTPTaskPanelItem* m_pItemDragOver = nullptr;
  BOOL m_bAnimation = TRUE;
  int m_eAnimation = xtpTaskPanelAnimationYes;
  HCURSOR m_hHandCursor = nullptr;
  UINT_PTR m_nAnimateTimer = 0;
  int m_nAnimationStep = XTP_TASKPANEL_ANIMATION_STEPS;
  CXTPImageManager* m_pImageManager = nullptr;
  CZELImage* m_pGroupIconStrip = nullptr;
  CZELImage* m_pItemIconStrip = nullptr;
  BOOL m_bExpandable = TRUE;
  BOOL m_bAcceptFocus = TRUE;
  BOOL m_bDrawFocusRect = FALSE;
  CSize m_szItemIcon = CSize(16, 16);
  CSize m_szGroupIcon = CSize(32, 32);
  int m_nAllowDrag = 0;
  BOOL m_bAllowDrop = TRUE;
  int m_nItemLayout = xtpTaskItemLayoutDefault;
  int m_nHotTrackStyle = xtpTaskPanelHighlightDefault;
  int m_nBehaviour = xtpTaskPanelBehaviourExplorer;
  CXTPTaskPanelGroup* m_pActiveGroup = nullptr;
  CPanelDropTarget* m_pDropTarget = nullptr;
  BOOL m_bDragHoverTimer = FALSE;
  XTP_TASKPANEL_SCROLLBUTTON* m_pScrollButton[2] = {nullptr, nullptr};
  CXTPToolTipContext* m_pToolTipContext = nullptr;
  BOOL m_bInUpdateScrollBar = FALSE;
  // Set while SetFocusedItem takes the focus itself.
  BOOL m_bPreventSetFocus = FALSE;

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void PreSubclassWindow() override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSysColorChange();
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CDC* m_pLayoutDC = nullptr;
  CDC m_dcMeasure;  // when no layout runs

  // Puts an item into one of the panel's held references.
  static void SetItemReference(CXTPTaskPanelItem*& pRef, CXTPTaskPanelItem* pItem);
  void SetActiveGroup(CXTPTaskPanelGroup* pGroup);
  void CheckScrollButtonsHot(CPoint point);
  // The group of a caption hit, else the item under the point.
  CXTPTaskPanelItem* HitTestCandidate(CPoint point) const;
  // Whether a link's group shows its items in the current behaviour.
  BOOL IsFocusReachable(CXTPTaskPanelItem* pItem) const;
  void OnDragHoverTimer();
  void SetDragHoverTimer(BOOL bRun);
  BOOL ScrollActiveGroup(XTP_TASKPANEL_SCROLLBUTTON* pButton);
  friend class CXTPTaskPanelGroup;
};

// The ShortcutBar hosts this subclass: every press reports to the owner
// (code 1 at once for what takes no focus, 2 for the right button, 3 for the
// middle one), and a focusable hit reports code 1 on its release.
class CXTPTaskPanelEx : public CXTPTaskPanel {
  DECLARE_DYNAMIC(CXTPTaskPanelEx)
 public:
  CXTPTaskPanelEx() = default;

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  // Focuses the hit when it takes the focus, else nothing; the hit.
  CXTPTaskPanelItem* FocusHit(CPoint point);
};
