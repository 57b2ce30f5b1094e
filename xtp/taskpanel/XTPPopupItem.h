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

class CXTPPopupItem : public CCmdTarget {
 public:
  CXTPPopupItem() = default;
  ~CXTPPopupItem() override = default;

  CString GetCaption() const { return m_strCaption; }
  // The hot text colour while this is its control's hot item and that
  // colour is set; else the text colour (possibly unset).
  COLORREF GetTextColor() const;
  // The own font when it has a handle or there is no control (or no paint
  // manager); else the paint manager's font.
  virtual CFont* GetFont();
  // The item's icon in its control's image manager; null when none. The
  // image manager arrives with the popup window itself: until then no item
  // has an icon.
  virtual CXTPImageManagerIcon* GetImage() const;

  BOOL IsHot() const;

  CRect m_rcItem{0, 0, 0, 0};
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
  CXTPPopupControl* m_pControl = nullptr;
};
