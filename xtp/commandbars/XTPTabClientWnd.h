// The tabbed MDI client: the MDI children of a frame as tabs in one or more
// groups side by side or stacked. It subclasses the frame's MDI client and
// keeps one item per child in step with the children.
#pragma once

#include <vector>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/commandbars/XTPCommandBarsIds.h"
#include "xtp/tabmanager/XTPTabManager.h"

class CMDIFrameWnd;
class CXTPCommandBars;
class CXTPControlTabWorkspace;
class CXTPTabPaintManager;

class CXTPTabClientWnd : public CWnd, public CXTPTabManagerAtom {
 public:
  // One group of tabs.
  class CWorkspace : public CXTPTabManager {
   public:
    CWorkspace();
    ~CWorkspace() override;

    virtual CWnd* GetHostWindow() const;
    virtual void RequestLayout() {}
    virtual void AddNewTabItem();

    void OnPropertyChanged() override { Reposition(); }
    void Reposition() override;
    HICON GetItemIcon(const CXTPTabManagerItem* pItem) const override;
    COLORREF GetItemColor(const CXTPTabManagerItem* pItem) const override;
    CString GetItemTooltip(const CXTPTabManagerItem* pItem) const override;
    void SetSelectedItem(CXTPTabManagerItem* pItem) override;
    CXTPTabPaintManager* GetPaintManager() const override;
    void RedrawControl(LPCRECT lpRect, BOOL bAnimate) override;
    BOOL IsAllowReorder() const override;
    void SetAllowReorder(BOOL bAllowReorder) override;
    BOOL IsDrawStaticFrame() const override;
    BOOL DrawIcon(CDC* pDC, CPoint pt, CXTPTabManagerItem* pItem, BOOL bDraw,
                  CSize& szIcon) const override;
    BOOL DrawParentBackground(CDC* pDC, CRect rc) override;
    CXTPMarkupContext* GetMarkupContext() const override;
    void OnItemClick(CXTPTabManagerItem* pItem) override;
    BOOL OnBeforeItemClick(CXTPTabManagerItem* pItem) override;
    void ReOrder(HWND hWnd, CPoint pt, CXTPTabManagerItem* pItem) override;
    void OnNavigateButtonClick(CXTPTabManagerNavigateButton* pButton) override;
    BOOL IsMouseLocked() const override;

    // The item that stands for an MDI child, none when it has none.
    CXTPTabManagerItem* FindItem(HWND hWnd) const;

    CXTPTabClientWnd* m_pTabClientWnd = nullptr;  // not owned
    double m_dHeight = 100.0;                     // the group's extent along the split
    CXTPTabManagerItem* m_pNewTabItem = nullptr;  // held by the items array
  };

  CXTPTabClientWnd();
  ~CXTPTabClientWnd() override;

  // Subclasses the frame's MDI client and lists its children; FALSE when the
  // frame has no MDI client or it is taken.
  BOOL Attach(CMDIFrameWnd* pFrame);
  void Detach();
  BOOL IsAttached() const { return m_hWnd != nullptr; }

  void Reposition() override;
  // Items made, removed, renamed and ordered as the children are now.
  void Refresh();

  virtual CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
  virtual HICON GetItemIcon(const CXTPTabManagerItem* pItem) const;
  // -1: the group's default colour.
  virtual COLORREF GetItemColor(const CXTPTabManagerItem* /*pItem*/) const { return COLORREF(-1); }
  virtual CString GetItemTooltip(const CXTPTabManagerItem* pItem) const;
  virtual BOOL OnBeforeItemClick(CXTPTabManagerItem* /*pItem*/) { return TRUE; }

  // Whether the workspace command applies to the active child; its group
  // in *ppWorkspace.
  BOOL IsWorkspaceCommandEnabled(UINT nID, CWorkspace** ppWorkspace = nullptr) const;
  // Runs a workspace command on the active child; FALSE when it does not
  // apply.
  BOOL OnWorkspaceCommand(UINT nID);

  void ActivateChild(HWND hChild);
  CWorkspace* FindWorkspace(HWND hChild) const;
  int GetWorkspaceCount() const { return static_cast<int>(m_arrWorkspace.size()); }
  CWorkspace* GetWorkspace(int nIndex) const;
  int IndexOf(const CWorkspace* pWorkspace) const;
  CWorkspace* AddWorkspace(int nIndex = -1);
  void UpdateGroupSizes();

  // The group drag.
  void StartDragFeedback();
  void DrawDragFeedback(BOOL bErase);
  void EndDragFeedback();
  void TrackDropTarget(CXTPTabManagerItem* pItem, int x, int y);
  void ShowWorkspaceActionsMenu(int x, int y);
  // A tab dragged with the right button out of its strip: the drop shows
  // the workspace actions' menu.
  void TrackRightDrag(CXTPTabManagerItem* pItem, CPoint pt);
  void MoveToGroup(CXTPTabManagerItem* pItem, CWorkspace* pTarget, int nAction);

  // Whether the group's strip lies in this window (not in a toolbar).
  BOOL IsOwnGroup(const CWorkspace* pWorkspace) const;

  CXTPTabPaintManager* GetPaintManager() const { return m_pPaintManager; }
  CRect GetGroupRect(int nIndex) const;

  BOOL m_bLockUpdate = FALSE;
  BOOL m_bLockReposition = FALSE;  // a reposition is pending
  std::vector<CWorkspace*> m_arrWorkspace;  // owned, in order
  CXTPControlTabWorkspace* m_pTabWorkspace = nullptr;  // not owned
  CMDIFrameWnd* m_pFrame = nullptr;                    // not owned
  CXTPTabPaintManager* m_pPaintManager = nullptr;      // one reference
  CXTPCommandBars* m_pCommandBars = nullptr;           // not owned
  int m_nTheme = 0;
  CWorkspace* m_pActiveWorkspace = nullptr;  // not owned
  BOOL m_bHorizSplitting = FALSE;            // groups stacked one above the other
  BOOL m_bEnableGroups = FALSE;
  BOOL m_bAllowReorder = TRUE;
  int m_nSplitterSize = 5;
  CXTPMarkupContext* m_pMarkupContext = nullptr;  // not owned
  BOOL m_bShowNewWindowTab = FALSE;
  UINT m_nNewWindowTabCommand = 0xE101;  // the frame's new-window command
  CWorkspace* m_pDropWorkspace = nullptr;  // not owned
  int m_nDropAction = 0;  // 0 none, 1 menu, 2 into the group, 3 stacked, 4 side by side
  int m_nDragKind = 0;    // 1 in the client, 2 a header, 3 and 4 new groups
  CRect m_rcDrag = CRect(0, 0, 0, 0);
  CRect m_rcLastDrag = CRect(0, 0, 0, 0);
  CSize m_szLastDrag = CSize(0, 0);
  CDC* m_pDragDC = nullptr;  // the desktop's, during a group drag
  BOOL m_bDragLocked = FALSE;
  BOOL m_bRefreshing = FALSE;  // items or windows are being moved

 protected:
  void RefreshItems();
  // A free workspace control on a toolbar of the command bars, none when
  // there is none.
  CXTPControlTabWorkspace* FindWorkspaceControl() const;
  // The tabs move into the control, which becomes the only group.
  void ShowTabsIn(CXTPControlTabWorkspace* pControl);
  // The control gives its tabs back and is a button again.
  void ReleaseWorkspaceControl();
  void PlaceWindows(CWorkspace* pWorkspace, CRect rcWindows);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
