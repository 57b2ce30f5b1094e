// An item of a group: a link, a text or a hosted child window.
#pragma once

#include "xtp/taskpanel/XTPTaskPanelItem.h"

// Holds one entry of a group and the state for its three forms. The group is not stored but found
// through the owning collection, so an item outside a group returns empty rectangles and null.
// Derived classes can replace layout, painting and drag text through the added virtual functions.
class CXTPTaskPanelGroupItem : public CXTPTaskPanelItem {
  DECLARE_SERIAL(CXTPTaskPanelGroupItem)
 public:
  CXTPTaskPanelGroupItem();
  ~CXTPTaskPanelGroupItem() override;

  BOOL IsItemSelected() const { return m_bSelected; }
  void SetItemSelected(BOOL bSelected);
  BOOL IsBold() const { return m_bBold; }
  void SetBold(BOOL bBold) { m_bBold = bBold; }
  HWND GetControlHandle() const { return m_hwndControl; }
  // Only stores the handle; RepositionControl places and shows the window.
  void SetControlHandle(HWND hWnd) { m_hwndControl = hWnd; }
  CSize GetSize() const { return m_szItem; }
  // A size of (0, 0) lets the paint manager measure a link or text item.
  void SetSize(CSize sz) { m_szItem = sz; }
  BOOL IsAutoHeight() const { return m_bAutoHeight; }
  void SetAutoHeight(BOOL b) { m_bAutoHeight = b; }
  COLORREF GetTextColor() const { return m_clrText; }
  void SetTextColor(COLORREF clr) { m_clrText = clr; }
  void SetDragText(LPCTSTR lpszText) { m_strDragText = lpszText; }
  CRect GetItemRect() const { return m_rcItem; }
  // The item's rectangle as the panel's client shows it.
  CRect GetClientItemRect() const;
  void RepositionControl();
  void TakeSnapshot(CWnd* pWnd, CBitmap* pBitmap);
  COLORREF GetBackColor() const;
  BOOL HasSnapshot() const { return m_bmpPreview.GetSafeHandle() != nullptr; }

  CXTPTaskPanelGroup* GetItemGroup() const override;
  CRect GetHitTestRect() const override;
  // The item paints nothing outside its hit area, so one rectangle serves both.
  CRect GetInvalidateRect() const override { return GetHitTestRect(); }
  void DoPropExchange(CXTPPropExchange* pPX) override;
  HRESULT GetAccessibleState(VARIANT varChild, VARIANT* pvarState) override;
  HRESULT AccessibleSelect(long flagsSelect, VARIANT varChild) override;
  HRESULT GetAccessibleDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) override;
  HRESULT AccessibleDoDefaultAction(VARIANT varChild) override;

  // --- The added virtual operations, in slot order ---
  virtual CRect OnReposition(CRect rc);
  virtual void OnDrawItem(CDC* pDC, CRect rc);
  virtual CString GetDragText();

  CRect m_rcMargins;
  // Set by OnReposition, without the vertical group position and scrolling.
  CRect m_rcItem;
  BOOL m_bBold = FALSE;
  BOOL m_bSelected = FALSE;
  HWND m_hwndControl = nullptr;
  CSize m_szItem = CSize(0, 0);
  CBitmap m_bmpPreview;
  // Control size for which m_bmpPreview was taken; another size makes the picture stale.
  CSize m_szPreview = CSize(0, 0);
  CString m_strDragText;
  BOOL m_bAutoHeight = FALSE;
  COLORREF m_clrText = static_cast<COLORREF>(-1);
};
