// One item of a popup window: a text line, hyperlink, button or image.
#pragma once

#include <windows.h>

#include "mfc/Core.h"
#include "mfc/Win.h"

class CXTPPopupControl;
class CXTPRichRender;
class CXTPImageManagerIcon;

// Colour fields hold this when unset.
constexpr COLORREF XTP_POPUP_COLOR_UNSET = 0xFFFFFFFF;

// Reference counted: owners release their items rather than delete them.
class CXTPPopupItem : public CCmdTarget {
  DECLARE_DYNCREATE(CXTPPopupItem)

 public:
  CXTPPopupItem() = default;
  ~CXTPPopupItem() override = default;

  // Through the owner's paint manager; nothing without one.
  virtual void Draw(CDC* pDC);
  // The own font when it has a handle or there is no control (or no paint
  // manager); else the paint manager's font.
  virtual CFont* GetFont();
  // Called by the owner right after inserting the item.
  virtual void OnItemInserted() {}
  // The item's icon in its control's image manager (by the icon id, else
  // the index): an icon set's icon nearest the item's width, else the
  // image list's; null when none.
  virtual CXTPImageManagerIcon* GetImage() const;

  CString GetCaption() const { return m_strCaption; }
  // Repaints the owner's window when it has one.
  void SetCaption(LPCTSTR lpszCaption);
  // The hot text colour while this is its control's hot item and that
  // colour is set; else the text colour (possibly unset).
  COLORREF GetTextColor() const;

  BOOL IsHot() const;
  BOOL IsPressed() const;
  CXTPPopupControl* GetPopupControl() const { return m_pControl; }

  int m_nIndex = 0;       // position in the owner's array
  int m_nIconIndex = -1;  // image manager id; -1: the index
  CRect m_rcItem{0, 0, 0, 0};
  CPoint m_ptIconOffset{0, 0};
  COLORREF m_clrBackground = XTP_POPUP_COLOR_UNSET;
  COLORREF m_clrBorder = XTP_POPUP_COLOR_UNSET;
  COLORREF m_clrText = XTP_POPUP_COLOR_UNSET;
  COLORREF m_clrHotText = XTP_POPUP_COLOR_UNSET;
  BOOL m_bButton = FALSE;
  BOOL m_bHyperLink = TRUE;
  BOOL m_bBold = FALSE;
  BOOL m_bUnderlineOnHover = TRUE;
  UINT m_nFormat = 0;  // DrawText flags
  CString m_strCaption;
  CFont m_fntItem;                          // no handle: the paint manager's font
  CXTPRichRender* m_pRichRender = nullptr;  // not owned
  CXTPPopupControl* m_pControl = nullptr;   // the owner
};
