// What a cell or a header cell shows: its text, its picture and a header's
// sort arrow.
#include <string>
#include <unordered_set>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// Lists each item once, in order of first occurrence; empty items are left
// out, so a range whose cells agree reads as one value.
class CDistinctItems {
 public:
  void Add(const CString& s) {
    // The set's insert reports whether the text was new, so one lookup both tests and records it.
    // The length is passed along so that a text with an embedded null character is compared whole.
    if (s.IsEmpty() || !m_seen.insert(std::wstring(s.GetString(), s.GetLength())).second) return;
    // The set already holds the new item here, so a size above 1 means another item precedes it.
    // Adding A, B, A gives A and B with one separator between them.
    if (m_seen.size() > 1) m_strText += g_chRM;
    m_strText += s;
  }
  // The string is newly allocated and belongs to the caller. With no items it is empty, not null.
  BSTR Take() const { return m_strText.AllocSysString(); }

 private:
  std::unordered_set<std::wstring> m_seen;
  CString m_strText;
};

}  // namespace

// --- Cell texts ---

BSTR CZELEditTableCtrl::GetCellTextProp(LPCTSTR lpszIndex) {
  CDistinctItems items;
  // Cells reading 5, empty and 5 give just 5, so the result can't be matched back to single cells.
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    items.Add(GetCellText(pCell, TRUE, TRUE, FALSE));
    return true;
  });
  return items.Take();
}

void CZELEditTableCtrl::SetCellTextProp(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  bool bAny = false;
  WalkCellRange(lpszIndex, [&](int c, int r, CCell* pCell) {
    SetCellText(pCell, strValue, TRUE, FALSE, FALSE);
    // An open edit window holds its own text, so it has to be given the new value as well as the
    // cell beneath it.
    if (m_selPos == CCellPosition(c, r) && m_editMgr.IsEditVisible()) {
      m_editMgr.SetText(strValue);
      if ((GetAppearance(pCell)->m_dwFlags & kAppTypeMask) == kAppTypeOverwrite)
        m_editMgr.SelectAll();
    }
    bAny = true;
    return true;
  });
  // Called once after the walk, not per cell, and not at all when the range has no cells.
  if (bAny) Changed();
}

// --- Cell pictures ---

BSTR CZELEditTableCtrl::GetCellImage(LPCTSTR lpszIndex) {
  CDistinctItems items;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    CString item;
    // A cell's own picture comes before its image-list number. Numbers are one-based for the host:
    // index 4 reads as 5, and index -1, no picture, as 0.
    if (pCell->m_pImage)
      item = pCell->m_pImage->GetSource() + g_chFM + pCell->GetPictureTransparentColor();
    else
      item.Format(L"%d", pCell->m_nImageIndex + 1);
    items.Add(item);
    return true;
  });
  return items.Take();
}

void CZELEditTableCtrl::SetCellImage(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  // The form is decided once: none, an image-list number, or a reference.
  const bool bNone = strValue.IsEmpty();
  const bool bNumber = !bNone && IsIntegerText(strValue);
  int nIndex = -1;
  if (bNumber) {
    // With three frames, 3 gives index 2, while 0 and 4 both give -1, which shows no image-list
    // picture.
    const int n = ArgToInt(strValue) - 1;
    nIndex = (n >= 0 && n < m_imageList.GetFrameCount()) ? n : -1;
  }
  CZELImage* pPicture = nullptr;
  if (!bNone && !bNumber) {
    const CStringArgs parts(strValue, g_chFM);
    pPicture = new CZELImage;
    // A reference that loads nothing still gives the cells an (empty) own
    // picture, which hides their image-list picture.
    if (pPicture->Load(parts.GetAt(0)) && !parts.GetAt(1).IsEmpty())
      pPicture->SetTransparentColor(parts.GetAt(1));
  }
  bool bAny = false;
  try {
    WalkCellRange(lpszIndex, [&](int nCol, int nRow, CCell* pCell) {
      // Each cell owns and deletes its picture, so each gets a clone. Cloning comes before the
      // delete, so a clone that throws leaves the cell with its old picture instead of a dangling
      // pointer.
      CZELImage* pCopy = pPicture ? pPicture->Clone() : nullptr;
      delete pCell->m_pImage;
      pCell->m_pImage = pCopy;
      // With a reference, the cell's image-list index is kept underneath. With a number or an
      // empty value, the own picture has just been removed, so the index decides what shows.
      if (!pPicture) pCell->m_nImageIndex = nIndex;
      InvalidateCell(nCol, nRow, FALSE);
      bAny = true;
      return true;
    });
  } catch (...) {
    // The loaded picture is only the master for the clones and must be freed on this path too.
    // Cells already visited keep their new pictures.
    delete pPicture;
    throw;
  }
  delete pPicture;
  if (bAny) SetModifiedFlag(TRUE);
}

// --- Header texts, pictures and arrows ---

BSTR CZELEditTableCtrl::GetHeaderText(LPCTSTR lpszIndex) {
  CDistinctItems items;
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  for (POSITION pos = cells.GetHeadPosition(); pos;)
    items.Add(GetCellText(cells.GetNext(pos), TRUE, TRUE, FALSE));
  return items.Take();
}

void CZELEditTableCtrl::SetHeaderText(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  // A reference that matches no header cell leaves the grid unmarked as changed.
  if (cells.IsEmpty()) return;
  for (POSITION pos = cells.GetHeadPosition(); pos;)
    SetCellText(cells.GetNext(pos), strValue, TRUE, TRUE, FALSE);
  Changed();
}

BSTR CZELEditTableCtrl::GetHeaderImage(LPCTSTR lpszIndex) {
  CDistinctItems items;
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  for (POSITION pos = cells.GetHeadPosition(); pos;) {
    CString item;
    item.Format(L"%d", cells.GetNext(pos)->m_nImageIndex + 1);
    items.Add(item);
  }
  return items.Take();
}

void CZELEditTableCtrl::SetHeaderImage(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const int n = ArgToInt(lpszValue ? lpszValue : L"") - 1;
  // Same rule as for cells: an out-of-range number clears the picture.
  const int nIndex = (n >= 0 && n < m_imageList.GetFrameCount()) ? n : -1;
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  if (cells.IsEmpty()) return;
  for (POSITION pos = cells.GetHeadPosition(); pos;) cells.GetNext(pos)->m_nImageIndex = nIndex;
  Changed();
}

BSTR CZELEditTableCtrl::GetHeaderArrow(LPCTSTR lpszIndex) {
  CDistinctItems items;
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  for (POSITION pos = cells.GetHeadPosition(); pos;) {
    const BYTE flags = cells.GetNext(pos)->m_nHeaderFlags;
    // Down wins should both flags be set. A header without an arrow adds an empty item, which the
    // list drops, so Up, none and Up read as Up.
    items.Add((flags & kHeaderSortDown) ? L"Down" : (flags & kHeaderSortUp) ? L"Up" : L"");
  }
  return items.Take();
}

void CZELEditTableCtrl::SetHeaderArrow(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  // Case is ignored, and any value other than Up or Down leaves this at 0, which removes the
  // arrow.
  BYTE arrow = 0;
  if (strValue.CompareNoCase(L"Up") == 0) arrow = kHeaderSortUp;
  if (strValue.CompareNoCase(L"Down") == 0) arrow = kHeaderSortDown;
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  if (cells.IsEmpty()) return;
  for (POSITION pos = cells.GetHeadPosition(); pos;) {
    CHeader* h = cells.GetNext(pos);
    // Both arrow bits are cleared before the new one is set, so a header never ends up with two
    // arrows from here, and its other flags survive.
    h->m_nHeaderFlags =
        static_cast<BYTE>((h->m_nHeaderFlags & ~(kHeaderSortUp | kHeaderSortDown)) | arrow);
  }
  Changed();
}
