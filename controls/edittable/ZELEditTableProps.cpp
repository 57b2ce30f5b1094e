// The Cell and Header attribute properties and the header line properties.
#include "controls/edittable/ZELEditTableCtrl.h"

#include "core/helpers/ZELDelimiters.h"

namespace {
constexpr int kGroup2 = 4;
}  // namespace

#define ZEL_CELL_PROPERTY(Name, dwMask, nGroup)                             \
  BSTR CZELEditTableCtrl::Get##Name(LPCTSTR lpszIndex) {                    \
    return GetCellAppearance(lpszIndex, dwMask, nGroup).AllocSysString();   \
  }                                                                         \
  void CZELEditTableCtrl::Set##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue) { \
    SetCellAppearance(lpszIndex, dwMask, lpszValue, nGroup);                \
  }

ZEL_CELL_PROPERTY(CellMultilined, 0x3, 0)
ZEL_CELL_PROPERTY(CellReadOnly, 0x8, 0)
ZEL_CELL_PROPERTY(CellAlignment, 0xE0, 0)
ZEL_CELL_PROPERTY(CellPadding, 0x1F00, 0)
ZEL_CELL_PROPERTY(CellColors, 0x386000, 0)
ZEL_CELL_PROPERTY(CellGridLines, 0x78000, 0)
ZEL_CELL_PROPERTY(CellFont, 0x400000, 0)
ZEL_CELL_PROPERTY(CellEditMode, 0x1800000, 0)
ZEL_CELL_PROPERTY(CellConv, 0x7E000000, 0)
ZEL_CELL_PROPERTY(CellImageLayout, 0x1, kGroup2)
ZEL_CELL_PROPERTY(CellPrompt, 0xFE, kGroup2)
ZEL_CELL_PROPERTY(CellSelColors, 0x3F00, kGroup2)
ZEL_CELL_PROPERTY(CellSelPadding, 0x1C000, kGroup2)
#undef ZEL_CELL_PROPERTY

BSTR CZELEditTableCtrl::GetCellCase(LPCTSTR lpszIndex) {
  return GetCellAppearance(lpszIndex, 0x20000, kGroup2).AllocSysString();
}

void CZELEditTableCtrl::SetCellCase(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (lpszValue && *lpszValue) SetCellAppearance(lpszIndex, 0x20000, lpszValue, kGroup2);
  SetModifiedFlag(TRUE);
}

BSTR CZELEditTableCtrl::GetCellProtection(LPCTSTR lpszIndex) {
  return GetCellAppearance(lpszIndex, 0x10, 0).AllocSysString();
}

void CZELEditTableCtrl::SetCellProtection(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  SetCellAppearance(lpszIndex, 0x10, lpszValue, 0);
  CheckProtectedCurrentCell();
}

BSTR CZELEditTableCtrl::GetCellProtected(LPCTSTR lpszIndex) {
  return GetCellAppearance(lpszIndex, 0x4, 0).AllocSysString();
}

void CZELEditTableCtrl::SetCellProtected(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  SetCellAppearance(lpszIndex, 0x4, lpszValue, 0);
  CheckProtectedCurrentCell();
}

void CZELEditTableCtrl::CheckProtectedCurrentCell() {
  if (GetRowCount() == 0) return;
  if (!m_selPos.IsValid()) {
    constexpr DWORD kEnterable =
        kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked | kWalkSkipMergeCovered;
    m_selPos = FindFirstCell(kEnterable, 0, 0);
    return;
  }
  const CAppearance* pApp = GetCellAppearanceAt(m_selPos.m_nCol, m_selPos.m_nRow);
  if ((pApp->m_dwFlags & kAppProtectMask) != kAppProtectFull) return;
  // A fully protected current cell gives way to the next enterable one.
  constexpr DWORD kOpen = kWalkShownOnly | kWalkExcludeHeaders | kWalkExcludeLocked |
                          kWalkExcludeSelectable | kWalkSkipMergeCovered;
  CCellPosition pos = FindFirstCell(kOpen, m_selPos.m_nCol, m_selPos.m_nRow);
  if (!pos.IsValid() || pos == m_selPos) pos = FindFirstCell(kOpen, 0, 0);
  if (!pos.IsValid()) {
    m_selPos = CCellPosition(-1, -1);
    return;
  }
  if (pos != m_selPos) SetCurrentCell(pos, TRUE, TRUE, TRUE, TRUE, L"", 0);
}

// --- Header attribute properties ---

#define ZEL_HEADER_PROPERTY(Name, dwMask)                                   \
  BSTR CZELEditTableCtrl::Get##Name(LPCTSTR lpszIndex) {                    \
    return GetHeaderAppearanceProp(lpszIndex, dwMask).AllocSysString();     \
  }                                                                         \
  void CZELEditTableCtrl::Set##Name(LPCTSTR lpszIndex, LPCTSTR lpszValue) { \
    SetHeaderAppearanceProp(lpszIndex, dwMask, lpszValue);                  \
  }

ZEL_HEADER_PROPERTY(HeaderAlignment, 0xE0)
ZEL_HEADER_PROPERTY(HeaderFont, 0x400000)
ZEL_HEADER_PROPERTY(HeaderMultilined, 0x1)
ZEL_HEADER_PROPERTY(HeaderPadding, 0x1F00)
ZEL_HEADER_PROPERTY(HeaderColors, 0x80186000)
#undef ZEL_HEADER_PROPERTY

// --- Header lines ---

CString CZELEditTableCtrl::GetHeaderLine(LPCTSTR lpszIndex, bool bColumns) {
  int nFirst = -1, nLast = -1;
  ParseLineIndex(lpszIndex ? lpszIndex : L"", nFirst, nLast,
                 kLineHeaders | (bColumns ? kLineColumns : 0));
  CString strText;
  if (nFirst < 0 || nLast < 0 || nFirst > nLast) return strText;
  CStringArray items;
  for (int n = nFirst; n <= nLast; ++n) {
    const int g = bColumns ? m_headerCols.GetAt(n) : m_headerRows.GetAt(n);
    CHeader* h = bColumns ? GetColumnHeader(g) : GetRowHeader(g);
    if (!h) continue;
    BYTE flags = h->m_nHeaderFlags;
    if (g == 0) flags |= bColumns ? m_rowHeaderColFlags : m_colHeaderRowFlags;
    CString item;
    item.Format(L"%d%c%d%c%d%c%d", static_cast<int>(bColumns ? h->m_fWidth : h->m_fHeight), g_chFM,
                (flags & kHeaderShown) ? 1 : 0, g_chFM, (flags & kHeaderResizable) ? 1 : 0, g_chFM,
                (flags & kHeaderFill) ? 1 : 0);
    // Equal lines read as one item; an item is never taken for part of another.
    bool bListed = false;
    for (INT_PTR i = 0; i < items.GetSize() && !bListed; ++i) bListed = items[i] == item;
    if (bListed) continue;
    if (!items.IsEmpty()) strText += g_chRM;
    strText += item;
    items.Add(item);
  }
  return strText;
}

void CZELEditTableCtrl::SetHeaderLine(LPCTSTR lpszIndex, LPCTSTR lpszValue, bool bColumns) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  int nFirst = -1, nLast = -1;
  ParseLineIndex(lpszIndex ? lpszIndex : L"", nFirst, nLast,
                 kLineHeaders | (bColumns ? kLineColumns : 0));
  auto setFlag = [](BYTE& flags, BYTE bit, const CString& part) {
    if (ArgToInt(part) != 0)
      flags |= bit;
    else
      flags &= static_cast<BYTE>(~bit);
  };
  bool bSized = false, bLaidOut = false;
  for (int n = nFirst; n >= 0 && n <= nLast; ++n) {
    const int g = bColumns ? m_headerCols.GetAt(n) : m_headerRows.GetAt(n);
    // A column's size lives in its cell of every header row.
    const int nCells = bColumns ? GetHeaderRowCount() : 1;
    for (int w = 0; w < nCells; ++w) {
      CCell* pCell = bColumns ? GetCell(g, m_headerRows.GetAt(w)) : GetCell(0, g);
      if (!pCell || !pCell->IsHeader()) continue;
      CHeader* h = static_cast<CHeader*>(pCell);
      BYTE& flags =
          g == 0 ? (bColumns ? m_rowHeaderColFlags : m_colHeaderRowFlags) : h->m_nHeaderFlags;
      if (!parts.GetAt(0).IsEmpty()) {
        int nSize = ArgToInt(parts.GetAt(0));
        if (nSize < m_nMinCellSize) nSize = m_nMinCellSize;
        (bColumns ? h->m_fWidth : h->m_fHeight) = static_cast<float>(nSize);
        bSized = true;
      }
      if (!parts.GetAt(1).IsEmpty()) setFlag(flags, kHeaderShown, parts.GetAt(1));
      if (!parts.GetAt(2).IsEmpty()) setFlag(flags, kHeaderResizable, parts.GetAt(2));
      if (!parts.GetAt(3).IsEmpty()) setFlag(flags, kHeaderFill, parts.GetAt(3));
      if (!parts.GetAt(1).IsEmpty() || !parts.GetAt(3).IsEmpty()) bLaidOut = true;
    }
  }
  // A size asks for the scroll bars and pages again; showing, hiding or
  // filling a line for the layout and all three scroll updates.
  if (bLaidOut) RecalcLayout();
  if (bSized || bLaidOut) UpdateScrollBars(TRUE, bLaidOut, TRUE);
  RecalcLayout();
  Changed();
}

BSTR CZELEditTableCtrl::GetHeaderColumn(LPCTSTR lpszCol) {
  return GetHeaderLine(lpszCol, true).AllocSysString();
}

void CZELEditTableCtrl::SetHeaderColumn(LPCTSTR lpszCol, LPCTSTR lpszValue) {
  SetHeaderLine(lpszCol, lpszValue, true);
}

BSTR CZELEditTableCtrl::GetHeaderRow(LPCTSTR lpszRow) {
  return GetHeaderLine(lpszRow, false).AllocSysString();
}

void CZELEditTableCtrl::SetHeaderRow(LPCTSTR lpszRow, LPCTSTR lpszValue) {
  SetHeaderLine(lpszRow, lpszValue, false);
}
