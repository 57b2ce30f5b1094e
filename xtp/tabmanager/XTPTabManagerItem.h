// One tab of a strip: its state, texts, colour and the buttons drawn
// inside it. Reference counted; the manager holds one reference.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"
#include "xtp/tabmanager/XTPTabManagerNavigateButtons.h"

class CXTPTabManager;
class CXTPImageManagerIcon;
class CXTPMarkupUIElement;

class CXTPTabManagerItem : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPTabManagerItem)

 public:
  CXTPTabManagerItem();
  ~CXTPTabManagerItem() override;

  virtual CString GetCaption() const;
  virtual void SetVisible(BOOL bVisible);
  virtual void OnRemoved();

  void SetCaption(LPCTSTR lpszCaption);
  // The icon in its state image at rc's corner and size; on side strips a
  // square icon may be turned a quarter turn.
  void DrawImage(CDC* pDC, CXTPImageManagerIcon* pImage, CRect rc);
  BOOL DrawRotatedImage(CDC* pDC, CXTPImageManagerIcon* pImage, CRect rc);
  CString GetTooltip() const { return m_strToolTip; }
  void SetTooltip(LPCTSTR lpszTooltip) { m_strToolTip = lpszTooltip; }
  BOOL IsVisible() const { return m_bVisible; }
  BOOL IsEnabled() const { return m_bEnabled; }
  void SetEnabled(BOOL bEnabled) { m_bEnabled = bEnabled; }
  BOOL IsClosable() const { return m_bClosable; }
  void SetClosable(BOOL bClosable) { m_bClosable = bClosable; }
  BOOL IsSelected() const;
  BOOL IsHighlighted() const;
  BOOL IsPressed() const;
  BOOL IsFocused() const;
  int GetIndex() const { return m_nIndex; }
  CRect GetRect() const { return m_rcItem; }
  // Also empties the rectangles of the tab's own buttons: the layout places
  // them again.
  void SetRect(const CRect& rc);
  int GetLength() const { return m_nLength; }
  int GetContentLength() const { return m_nContentLength; }
  int GetImageIndex() const { return m_nImage; }
  void SetImageIndex(int nImage) { m_nImage = nImage; }
  COLORREF GetColor() const { return m_clrItem; }
  void SetColor(COLORREF clr) { m_clrItem = clr; }
  CXTPTabManager* GetTabManager() const { return m_pTabManager; }
  CXTPTabManagerNavigateButtons* GetNavigateButtons() { return &m_arrNavigateButtons; }

  int m_nLength = 0;
  int m_nContentLength = 0;
  int m_nImage = -1;
  int m_nIndex = -1;
  BOOL m_bEnabled = TRUE;
  BOOL m_bVisible = TRUE;
  HWND m_hWnd = nullptr;
  HICON m_hIcon = nullptr;
  DWORD_PTR m_dwData = 0;
  CRect m_rcItem;
  CString m_strCaption;
  CString m_strToolTip;
  COLORREF m_clrItem = 0;
  CXTPTabManager* m_pTabManager = nullptr;
  int m_nItemRow = 0;
  BOOL m_bClosable = TRUE;
  CXTPTabManagerNavigateButtons m_arrNavigateButtons;
  CXTPMarkupUIElement* m_pMarkupUIElement = nullptr;
  DWORD_PTR m_dwReserved = 0;
};
