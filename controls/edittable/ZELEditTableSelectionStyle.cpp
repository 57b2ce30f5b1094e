// The look of the current cell, row and column, and its one property.
#include "controls/edittable/ZELEditTableCtrl.h"

#include "core/graphics/ZELFont.h"
#include "core/helpers/ZELDelimiters.h"

void CZELEditTableCtrl::ParseFontText(CFont& font, const CString& strText) {
  CZELFont::FromString(&font, strText, g_chSVM);
}

CString CZELEditTableCtrl::FormatFontText(CFont& font) {
  return CZELFont::GetString(&font, g_chSVM);
}

namespace {

int ParseMode(const CString& text) {
  if (text.CompareNoCase(L"Both") == 0) return 3;
  if (text.CompareNoCase(L"Col") == 0 || text.CompareNoCase(L"Column") == 0) return 1;
  if (text.CompareNoCase(L"Row") == 0 || text.CompareNoCase(L"Rec") == 0 ||
      text.CompareNoCase(L"Record") == 0)
    return 2;
  return 0;
}

const wchar_t* ModeName(int nMode) {
  switch (nMode) {
    case 3:
      return L"Both";
    case 1:
      return L"Col";
    case 2:
      return L"Row";
    default:
      return L"None";
  }
}

}  // namespace

BSTR CZELEditTableCtrl::GetSelectionStyle() {
  CString s;
  CColorString* texts[] = {&m_curCellText, &m_selRowText, &m_selColText};
  CColorFill* fills[] = {&m_curCellFill, &m_selRowFill, &m_selColFill};
  CFont* fonts[] = {&m_curCellFont, &m_selRowFont, &m_selColFont};
  for (int i = 0; i < 3; ++i) {
    s += texts[i]->GetText();
    s += g_chVM;
    s += fills[i]->GetText();
    s += g_chVM;
    s += (m_selFontFlags & (1u << i)) ? FormatFontText(*fonts[i]) : CString(L"None");
    s += g_chFM;
  }
  s += m_frameColor.GetText();
  CString tail;
  const bool bCol = (m_colHeaderRowFlags & kHeaderHighlight) != 0;
  const bool bRow = (m_rowHeaderColFlags & kHeaderHighlight) != 0;
  const int nHighlight = (bCol ? 1 : 0) | (bRow ? 2 : 0);
  tail.Format(L"%c%d%c%s%c%s%c%d%c%d", g_chFM, m_frameWidth, g_chFM, ModeName(m_selectionMode),
              g_chFM, ModeName(nHighlight), g_chFM, m_bKeepSelection ? 1 : 0, g_chFM,
              m_bFrameOverButton ? 1 : 0);
  s += tail;
  return s.AllocSysString();
}

void CZELEditTableCtrl::SetSelectionStyle(LPCTSTR lpszValue) {
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  fields.Trim();
  CColorString* texts[] = {&m_curCellText, &m_selRowText, &m_selColText};
  CColorFill* fills[] = {&m_curCellFill, &m_selRowFill, &m_selColFill};
  CFont* fonts[] = {&m_curCellFont, &m_selRowFont, &m_selColFont};
  for (int i = 0; i < 3; ++i) {
    if (fields.GetAt(i).IsEmpty()) continue;
    CStringArgs items(fields.GetAt(i), g_chVM);
    items.Trim();
    if (!items.GetAt(0).IsEmpty()) texts[i]->Parse(items.GetAt(0));
    if (!items.GetAt(1).IsEmpty()) fills[i]->ParseText(items.GetAt(1));
    const CString font = items.GetAt(2);
    if (font.IsEmpty()) continue;
    if (font.CompareNoCase(L"None") == 0) {
      m_selFontFlags &= ~(1u << i);
    } else {
      m_selFontFlags |= 1u << i;
      ParseFontText(*fonts[i], font);
    }
  }
  if (!fields.GetAt(3).IsEmpty()) m_frameColor.Parse(fields.GetAt(3));
  if (!fields.GetAt(4).IsEmpty()) m_frameWidth = ArgToInt(fields.GetAt(4));
  if (!fields.GetAt(5).IsEmpty()) m_selectionMode = ParseMode(fields.GetAt(5));
  if (!fields.GetAt(6).IsEmpty()) {
    const int n = ParseMode(fields.GetAt(6));
    const auto set = [](BYTE& flags, bool bOn) {
      flags = static_cast<BYTE>(bOn ? (flags | kHeaderHighlight) : (flags & ~kHeaderHighlight));
    };
    set(m_colHeaderRowFlags, (n & 1) != 0);
    set(m_rowHeaderColFlags, (n & 2) != 0);
  }
  if (!fields.GetAt(7).IsEmpty()) m_bKeepSelection = ArgToInt(fields.GetAt(7)) != 0;
  if (!fields.GetAt(8).IsEmpty()) m_bFrameOverButton = ArgToInt(fields.GetAt(8)) != 0;
  if (m_selPos.IsValid()) InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
  SetModifiedFlag(TRUE);
}
