#include "controls/popup/ZELPopupItem.h"

#include "controls/popup/ZELPopupTheme.h"
#include "core/graphics/ZELDraw.h"
#include "core/graphics/ZELFont.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"
#include "xtp/common/XTPGdiObjectDC.h"
#include "xtp/taskpanel/XTPPopupControl.h"
#include "xtp/taskpanel/XTPPopupPaintManager.h"

namespace {

constexpr UINT kPopupHorzBits = DT_CENTER | DT_RIGHT;
constexpr UINT kPopupVertBits = DT_VCENTER | DT_BOTTOM;

CString PopupItemInt(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

}  // namespace

CZELPopupItem::CZELPopupItem() : m_clrTextColor(L"None") {
  m_bHyperLink = FALSE;
  m_bButton = FALSE;
  LOGFONT lf = {};
  lf.lfHeight = -11;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  wcscpy_s(lf.lfFaceName, LF_FACESIZE, L"Tahoma");
  m_fntItem.CreateFontIndirect(&lf);
}

CZELPopupItem::~CZELPopupItem() = default;

void CZELPopupItem::InvalidateOwner() {
  if (m_pControl && m_pControl->GetSafeHwnd()) m_pControl->Invalidate(FALSE);
}

void CZELPopupItem::SetProperties(const CString& strText, WCHAR chDelim) {
  const WCHAR chPart = static_cast<WCHAR>(chDelim - 1);
  CStringArgs fields(strText, chDelim);

  const CString strPlace = fields.GetAt(0);
  if (!strPlace.IsEmpty()) {
    CStringArgs parts(strPlace, chPart);
    parts.Trim();
    if (!parts.GetAt(0).IsEmpty()) m_rcItem.left = _wtoi(parts.GetAt(0));
    if (!parts.GetAt(1).IsEmpty()) m_rcItem.top = _wtoi(parts.GetAt(1));
    if (!parts.GetAt(2).IsEmpty()) m_rcItem.right = m_rcItem.left + _wtoi(parts.GetAt(2));
    if (!parts.GetAt(3).IsEmpty()) m_rcItem.bottom = m_rcItem.top + _wtoi(parts.GetAt(3));
  }

  const CString strContent = fields.GetAt(1);
  if (!strContent.IsEmpty()) {
    // An earlier picture must not hide the caption that replaces it.
    if (!m_image.Load(strContent)) {
      m_image.Clear();
      m_strCaption = strContent;
    }
  }

  const CString strColors = fields.GetAt(2);
  if (!strColors.IsEmpty()) {
    CStringArgs parts(strColors, chPart);
    if (!parts.GetAt(0).IsEmpty()) m_clrTextColor.Parse(parts.GetAt(0));
    if (!parts.GetAt(1).IsEmpty()) m_fill.ParseText(parts.GetAt(1));
  }

  const CString strFont = fields.GetAt(3);
  if (!strFont.IsEmpty()) {
    CZELFont::FromString(&m_fntItem, strFont, g_chSVM);
    LOGFONT lf = {};
    if (m_fntItem.GetLogFont(&lf)) {
      if (lf.lfWeight >= FW_BOLD) {
        m_bBold = TRUE;
        InvalidateOwner();
      }
      if (lf.lfUnderline) {
        m_bUnderlineOnHover = TRUE;
        InvalidateOwner();
      }
    }
  }

  const CString strAlign = fields.GetAt(4);
  if (!strAlign.IsEmpty()) {
    CStringArgs parts(strAlign, chPart);
    parts.Trim();
    if (!parts.GetAt(0).IsEmpty())
      m_nFormat = (m_nFormat & ~kPopupHorzBits) | CZELDraw::ParseHorzAlign(parts.GetAt(0));
    if (!parts.GetAt(1).IsEmpty())
      m_nFormat = (m_nFormat & ~kPopupVertBits) | CZELDraw::ParseVertAlign(parts.GetAt(1));
  }

  if (!fields.GetAt(5).IsEmpty()) m_bHyperLink = _wtoi(fields.GetAt(5)) != 0;
  if (!fields.GetAt(6).IsEmpty()) m_bButton = _wtoi(fields.GetAt(6)) != 0;
}

CString CZELPopupItem::GetProperties(WCHAR chDelim) {
  const WCHAR chPart = static_cast<WCHAR>(chDelim - 1);
  CString s;
  s += PopupItemInt(m_rcItem.left) + chPart + PopupItemInt(m_rcItem.top) + chPart +
       PopupItemInt(m_rcItem.Width()) + chPart + PopupItemInt(m_rcItem.Height());
  s += chDelim;
  s += m_image.IsEmpty() ? m_strCaption : m_image.GetSource();
  s += chDelim;
  s += m_clrTextColor.GetText() + chPart + m_fill.GetText();
  s += chDelim;
  s += CZELFont::GetString(&m_fntItem, g_chSVM);
  s += chDelim;
  s += CZELDraw::FormatHorzAlign(m_nFormat) + chPart + CZELDraw::FormatVertAlign(m_nFormat);
  s += chDelim;
  s += m_bHyperLink ? L"1" : L"0";
  s += chDelim;
  s += m_bButton ? L"1" : L"0";
  return s;
}

void CZELPopupItem::WriteProperties(CZELStringBuffer& buffer, WCHAR chDelim) {
  buffer.WriteString(GetProperties(chDelim), FALSE);
}

void CZELPopupItem::Draw(CDC* pDC) {
  CXTPPopupPaintManager* pPaintManager = m_pControl ? m_pControl->GetPaintManager() : nullptr;
  if (!pPaintManager || !pDC || !pDC->GetSafeHdc()) return;
  m_fill.Draw(pDC, m_rcItem);
  const BOOL bHot = IsHot();
  const BOOL bPressed = IsPressed();

  if (!m_image.IsEmpty()) {
    if (m_bButton && (bHot || bPressed)) pPaintManager->DrawButton(pDC, this);
    const int cx = m_image.GetFrameWidth();
    const int cy = m_image.GetHeight();
    const int x = m_rcItem.left + (m_rcItem.Width() - cx) / 2;
    const int y = m_rcItem.top + (m_rcItem.Height() - cy) / 2;
    const CRect rcImage(x, y, x + cx, y + cy);
    m_image.Draw(0, pDC, &rcImage);
    return;
  }

  if (m_bButton) pPaintManager->DrawButton(pDC, this);
  if (m_strCaption.IsEmpty()) return;

  CFont* pFont = &m_fntItem;
  CFont fntMade;  // outlives the font DC below
  const BOOL bUnderline = bHot && m_bHyperLink;
  if (bUnderline || m_bBold) {
    LOGFONT lf = {};
    if (m_fntItem.GetLogFont(&lf)) {
      lf.lfUnderline = bUnderline ? 1 : 0;
      lf.lfWeight = m_bBold ? FW_BOLD : FW_NORMAL;
      if (fntMade.CreateFontIndirect(&lf)) pFont = &fntMade;
    }
  }

  const BOOL bFillFramed = !m_fill.IsNone() && m_fill.GetBandCount() > 0;
  CRect rcText(m_rcItem);
  if (bFillFramed || m_bButton) rcText.DeflateRect(1, 1);
  const CColorFill* pBorders = &m_fill;
  auto* pCustom = dynamic_cast<CZELPopupTheme*>(pPaintManager);
  if (m_bButton && !bFillFramed && pCustom) pBorders = &pCustom->m_fillHot;
  RECT rc = rcText;
  pBorders->DeflateRect(rc);

  CXTPFontDC fontDC(pDC, pFont->GetSafeHandle() ? pFont : nullptr);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(m_clrTextColor.IsNone() ? pPaintManager->m_clrText : m_clrTextColor.GetColor());
  CZELDraw::DrawText(pDC, m_strCaption, &rc, m_nFormat | DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS);
}
