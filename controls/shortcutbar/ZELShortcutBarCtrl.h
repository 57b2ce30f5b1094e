// The ShortcutBar control: a bar of collapsible groups of links, text items
// and embedded host forms, owning one task panel window that fills it; its
// looks by name, a small persisted set of properties, and the panel's clicks
// as OnClick events.
#pragma once

#include <windows.h>

#include <vector>

#include "controls/shortcutbar/ZELShortcutBarIds.h"
#include "core/graphics/ZELImage.h"
#include "server/ZELControl.h"
#include "xtp/taskpanel/XTPTaskPanel.h"

class CXTPTaskPanelGroup;
class CXTPTaskPanelGroupItem;
class CXTPTaskPanelItem;

// One embedded host window and what it was before embedding.
struct EMBEDDED_FORM_DATA {
  int nGroup;
  HWND hWnd;
  LONG lStyle;
  LONG lExStyle;
};

class CZELShortcutBarCtrl : public CZELOleBase {
  DECLARE_ZEL_CONTROL(CZELShortcutBarCtrl)
 protected:
#include "mfc/ole/MembersFire.h"
#include "controls/shortcutbar/ZELShortcutBarMembers.h"

 public:
  CZELShortcutBarCtrl();
  ~CZELShortcutBarCtrl() override;

  int GetControlId() override { return ZEL_CONTROL_ID_SHORTCUTBAR; }
  void DoPropExchange(CPropExchange* pPX) override;

  // --- Dispatch members ---
  long GetAcceptFocus();
  void SetAcceptFocus(long nValue);
  BSTR GetAnimation();
  void SetAnimation(LPCTSTR lpszValue);
  long GetAutoReposition();
  void SetAutoReposition(long nValue);
  BSTR GetBehavior();
  void SetBehavior(LPCTSTR lpszValue);
  long GetGroupCount();
  void SetGroupCount(long nValue);
  BSTR GetGroupFont();
  void SetGroupFont(LPCTSTR lpszValue);
  BSTR GetHotTrackStyle();
  void SetHotTrackStyle(LPCTSTR lpszValue);
  BSTR GetImageList();
  void SetImageList(LPCTSTR lpszValue);
  BSTR GetItemFont();
  void SetItemFont(LPCTSTR lpszValue);
  BSTR GetLayout();
  void SetLayout(LPCTSTR lpszValue);
  BSTR GetLIST();
  void SetLIST(LPCTSTR lpszValue);
  BSTR GetMargins();
  void SetMargins(LPCTSTR lpszValue);
  BSTR GetSelectBehavior();
  void SetSelectBehavior(LPCTSTR lpszValue);
  BSTR GetSelection();
  void SetSelection(LPCTSTR lpszValue);
  BSTR GetTheme();
  void SetTheme(LPCTSTR lpszValue);

  BSTR GetGroupCaption(LPCTSTR lpszIndex);
  void SetGroupCaption(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetGroupCaptionVisible(LPCTSTR lpszIndex);
  void SetGroupCaptionVisible(LPCTSTR lpszIndex, long nValue);
  long GetGroupEnabled(LPCTSTR lpszIndex);
  void SetGroupEnabled(LPCTSTR lpszIndex, long nValue);
  long GetGroupExpandable(LPCTSTR lpszIndex);
  void SetGroupExpandable(LPCTSTR lpszIndex, long nValue);
  long GetGroupExpanded(LPCTSTR lpszIndex);
  void SetGroupExpanded(LPCTSTR lpszIndex, long nValue);
  BSTR GetGroupImage(LPCTSTR lpszIndex);
  void SetGroupImage(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetGroupItemCount(LPCTSTR lpszIndex);
  void SetGroupItemCount(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetGroupSelection(LPCTSTR lpszIndex);
  void SetGroupSelection(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetGroupSpecial(LPCTSTR lpszIndex);
  void SetGroupSpecial(LPCTSTR lpszIndex, long nValue);
  BSTR GetGroupToolTip(LPCTSTR lpszIndex);
  void SetGroupToolTip(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetItemBold(LPCTSTR lpszIndex);
  void SetItemBold(LPCTSTR lpszIndex, long nValue);
  BSTR GetItemCaption(LPCTSTR lpszIndex);
  void SetItemCaption(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  long GetItemEnabled(LPCTSTR lpszIndex);
  void SetItemEnabled(LPCTSTR lpszIndex, long nValue);
  BSTR GetItemImage(LPCTSTR lpszIndex);
  void SetItemImage(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetItemToolTip(LPCTSTR lpszIndex);
  void SetItemToolTip(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  BSTR GetItemType(LPCTSTR lpszIndex);
  void SetItemType(LPCTSTR lpszIndex, LPCTSTR lpszValue);
  void Clear();
  void ClearGroup(long nGroup);
  void EmbedWindow(long nGroup, long nHandle);
  void EnsureVisible(long nGroup, long nItem);
  void InsertGroup(long nIndex, LPCTSTR lpszNewValue);
  void InsertItem(long nGroup, long nItem, LPCTSTR lpszNewValue);
  void RemoveGroup(long nIndex);
  void RemoveItem(long nGroup, long nItem);

  CXTPTaskPanelEx& GetPanel() { return m_wndTaskPanel; }
  const CArray<EMBEDDED_FORM_DATA*, EMBEDDED_FORM_DATA*>& GetEmbeddedForms() const { return m_arrEmbedded; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetGroupCount(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  void OnControlGotFocus(CWnd* pOldWnd) override;
  void OnControlLostFocus(CWnd* pNewWnd) override;

  BYTE m_bMarginsDefault = 1;
  BYTE m_bSuppressClicks = 0;
  CZELImage m_imgGroups;
  CZELImage m_imgItems;
  CString m_strTheme;
  CXTPTaskPanelEx m_wndTaskPanel;
  int m_nMargins[5] = {0, 0, 0, 0, static_cast<int>(0x80000000)};
  int m_nSelectWithin = 0;
  int m_nSelectAcross = 0;
  int m_nAnimation = 0;
  int m_nBehavior = 0;
  int m_nHotTrackStyle = 0;
  int m_nLayout = 0;
  long m_nPxAcceptFocus = 1;
  long m_nPxGroupCount = 0;
  CString m_strPxAnimation;
  CString m_strPxBehavior;
  CString m_strPxBorder;
  CString m_strPxHotTrackStyle;
  CString m_strPxLayout;
  CString m_strPxTheme;
  CArray<EMBEDDED_FORM_DATA*, EMBEDDED_FORM_DATA*> m_arrEmbedded;

  // Set once a stream or property bag was loaded: only then does the
  // window apply the loaded group count.
  BYTE m_bLoaded = 0;
  // The base fires no focus events while set (AcceptFocus 0).
  BYTE m_bNoFocusEvents = 0;

 private:
  // Holds the panel's layout while groups or items are added or removed
  // one by one: each would lay out the whole panel again.
  class LayoutLock {
   public:
    explicit LayoutLock(CXTPTaskPanel& panel) : m_panel(panel) { ++m_panel.m_nLockRedraw; }
    ~LayoutLock() { --m_panel.m_nLockRedraw; }
    LayoutLock(const LayoutLock&) = delete;
    LayoutLock& operator=(const LayoutLock&) = delete;

   private:
    CXTPTaskPanel& m_panel;
  };

  // No text or "": the setters given it keep their value.
  static bool IsEmptyText(LPCTSTR lpszText) { return lpszText == nullptr || *lpszText == 0; }
  void InvalidatePanel(BOOL bErase = TRUE);
  void RepositionPanel();
  // Clears the selection of every item of the group.
  static void DeselectGroup(CXTPTaskPanelGroup* pGroup);
  // Selects the group's item of a 1-based number; nothing out of range.
  static void SelectItemNumber(CXTPTaskPanelGroup* pGroup, int nItem);
  // Keeps only the selections the two behaviours allow.
  void ApplySelectBehavior();
  // A click's change of the selection.
  void SelectClicked(CXTPTaskPanelGroupItem* pItem);
  // Puts the embedded windows back on the desktop before the panel goes.
  void ReleaseEmbeddedForms();
  void DeleteEmbeddedRecords();
  CXTPTaskPanelGroup* Group(int nIndex) const;
  // The groups an index specification addresses, in order.
  std::vector<CXTPTaskPanelGroup*> GroupsOf(LPCTSTR lpszIndex) const;
  // The items an item specification addresses, per group of its range.
  std::vector<std::vector<CXTPTaskPanelGroupItem*>> ItemsOf(LPCTSTR lpszIndex) const;
};
