// What groups and group items of a task panel have in common: caption,
// tooltip, identifier, icon, state flags, persistence and drag data.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "mfc/ole/ComIdentity.h"
#include "mfc/ole/DataObject.h"
#include "mfc/ole/InterfaceMap.h"
#include "xtp/common/XTPAccessible.h"
#include "xtp/taskpanel/XTPTaskPanelDefines.h"

class CXTPPropExchange;
class CXTPTaskPanelItems;

class CXTPTaskPanelItem : public CCmdTarget, public zel::mfc::CComIdentity, public CXTPAccessible {
  DECLARE_DYNCREATE(CXTPTaskPanelItem)
  // IAccessible beside the automation IDispatch (XTPTaskPanelAutomation.cpp).
  DECLARE_INTERFACE_MAP()

 public:
  CXTPTaskPanelItem();
  ~CXTPTaskPanelItem() override;

  // Identifier and the string resource of the same number: "caption\ntooltip".
  void SetID(UINT nID);
  UINT GetID() const { return m_nID; }
  void SetCaption(LPCTSTR lpszCaption);
  CString GetCaption() const { return m_strCaption; }
  void SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip; }
  CString GetTooltip() const { return m_strTooltip; }
  int GetType() const { return m_typeItem; }
  void SetType(int nType) { m_typeItem = nType; }
  int GetIconIndex() const { return m_nIconIndex; }
  void SetIconIndex(int nIndex) { m_nIconIndex = nIndex; }
  BOOL IsEnabled() const { return m_bEnabled; }
  void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
  BOOL IsVisible() const { return m_bVisible; }
  void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
  DWORD_PTR GetItemData() const { return m_dwData; }
  void SetItemData(DWORD_PTR dwData) { m_dwData = dwData; }
  CXTPTaskPanel* GetTaskPanel() const { return m_pPanel; }
  CXTPTaskPanelItems* GetParentItems() const { return m_pItems; }
  // By class, not by the type field, which stored data may set to anything.
  BOOL IsGroup() const;

  int GetIndex() const;
  BOOL IsItemHot() const;
  BOOL IsItemFocused() const;
  BOOL IsItemPressed() const;
  BOOL IsItemDragOver() const;
  BOOL IsItemDragging() const;
  BOOL IsAllowDrop() const;
  void RedrawPanel(BOOL bAnimate = FALSE);

  // The item (class, then its keys) in a shared block under the panel's
  // clipboard format, and its drag text as CF_TEXT when bText.
  BOOL CacheDragData(COleDataSource* pSource, BOOL bText = TRUE);
  // A new item from such a block, or null for anything else.
  static CXTPTaskPanelItem* CreateFromOleData(COleDataObject* pDataObject);
  // The same from the block's bytes.
  static CXTPTaskPanelItem* CreateFromBlock(const BYTE* pData, SIZE_T nSize);
  static CLIPFORMAT GetClipboardFormat();

  // --- The virtual operations, in slot order ---
  virtual BOOL IsAcceptFocus();
  virtual CXTPTaskPanelGroup* GetItemGroup() const;
  virtual CRect GetHitTestRect() const;
  virtual CRect GetInvalidateRect() const;
  virtual CSize GetCaptionTextSize(CDC* pDC, CRect rc, UINT nFormat);
  virtual void DrawCaptionText(CDC* pDC, CRect rc, UINT nFormat);
  virtual void DoPropExchange(CXTPPropExchange* pPX);
  virtual void OnRemoved();
  virtual void OnInserted();

  // --- Accessibility ---
  HRESULT GetAccessibleParent(IDispatch** ppdispParent) override;
  HRESULT GetAccessibleName(VARIANT varChild, BSTR* pszName) override;
  HRESULT GetAccessibleDescription(VARIANT varChild, BSTR* pszDescription) override;
  HRESULT GetAccessibleRole(VARIANT varChild, VARIANT* pvarRole) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT AccessibleLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight,
                             VARIANT varChild) override;
  HRESULT AccessibleHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
  HRESULT AccessibleSelect(long flagsSelect, VARIANT varChild) override;
  HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT AccessibleDoDefaultAction(VARIANT varChild) override;
  CCmdTarget* GetAccessible() override { return this; }

  CXTPTaskPanel* m_pPanel = nullptr;
  CString m_strCaption;
  CString m_strTooltip;
  UINT m_nID = 0;
  int m_typeItem = xtpTaskItemTypeLink;
  CXTPTaskPanelItems* m_pItems = nullptr;
  int m_nIconIndex = -1;
  BOOL m_bEnabled = TRUE;
  BOOL m_bAllowDrop = TRUE;
  int m_nAllowDrag = 1;
  CRect m_rcText;
  UINT m_nTextFormat = 0;
  BOOL m_bVisible = TRUE;
  CRect m_rcIconPadding;
  DWORD_PTR m_dwData = 0;

 protected:
  // The state bits every item answers with.
  long GetCommonAccessibleState();
};
