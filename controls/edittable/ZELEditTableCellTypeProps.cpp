// The host's view of cell types: the CellType and HeaderType texts, how
// their setters build, share and assign types, and the per-cell check and
// button states.
#include <map>
#include <new>
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

bool IsTypeFlagOn(const CString& text) { return ArgToInt(text) != 0; }

// Setters take the long name or the short one in either case; the getters write the long one.
bool IsTypeKind(const CString& text, LPCWSTR lpszName, LPCWSTR lpszShort) {
  return text.CompareNoCase(lpszName) == 0 || text.CompareNoCase(lpszShort) == 0;
}

CString TypeNumber(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// Non-empty fields 3 to 6 replace the fills the copy brought along.
void ParseFills(CCellType& type, const CStringArgs& fields) {
  // Fields count from 0 here, so field 3 is index 2 and fills m_fills[0]. An empty field keeps the
  // fill of the type that was copied.
  for (int i = 0; i < 4; ++i)
    if (!fields.GetAt(2 + i).IsEmpty()) type.m_fills[i].ParseText(fields.GetAt(2 + i));
}

// Each part brings its delimiter in front, so the result is appended straight after the second
// field: the fills land in fields 3 to 6, where ParseFills reads them, and the colour in field 7.
CString FillsAndColour(const CCellType& type) {
  CString s;
  for (const CColorFill& fill : type.m_fills) s += g_chFM + fill.GetText();
  return s + g_chFM + type.m_typeColor.GetText();
}

// Field 1 the font, field 2 the link colour, as both setters read them.
CHyperlinkSettings* NewHyperlink(const CStringArgs& parts) {
  auto* p = new CHyperlinkSettings;
  CString font = parts.GetAt(0);
  // The default font, underlined.
  if (font.IsEmpty()) font = CString(g_chSVM, 4) + L"1";
  CZELEditTableCtrl::ParseFontText(p->m_font, font);
  p->m_linkColor.Parse(parts.GetAt(1));
  return p;
}

// An empty part keeps the default from the constructor, so the kind name alone is enough to make a
// flashing type.
CFlashingSettings* NewFlashing(const CStringArgs& parts) {
  auto* p = new CFlashingSettings;
  if (!parts.GetAt(0).IsEmpty()) p->m_flashColor.Parse(parts.GetAt(0));
  if (!parts.GetAt(1).IsEmpty()) p->m_nInterval = ArgToInt(parts.GetAt(1));
  if (!parts.GetAt(2).IsEmpty()) p->m_bFade = IsTypeFlagOn(parts.GetAt(2)) ? 1 : 0;
  return p;
}

CString HyperlinkText(const CHyperlinkSettings& link) {
  // The cast is there because FormatFontText takes a non-const font.
  return CZELEditTableCtrl::FormatFontText(const_cast<CFont&>(link.m_font)) + g_chVM +
         link.m_linkColor.GetText();
}

CString FlashingText(const CFlashingSettings& flash) {
  CString s;
  s.Format(L"%s%c%d%c%d", flash.m_flashColor.GetText().GetString(), g_chVM, flash.m_nInterval,
           g_chVM, flash.m_bFade ? 1 : 0);
  return s;
}

// Items joined by @RM.
class CTypeItemJoin {
 public:
  void Add(const CString& item) {
    // The count decides on the delimiter, not the text: a first item that is empty still gets one
    // after it, so items keep their places.
    if (m_nCount++ > 0) m_strText += g_chRM;
    m_strText += item;
  }
  const CString& GetText() const { return m_strText; }
  // Makes a new BSTR, which the caller must free. Despite the name, the joined text stays here.
  BSTR Detach() const { return m_strText.AllocSysString(); }

 private:
  CString m_strText;
  int m_nCount = 0;
};

}  // namespace

// --- Building types ---

CCellType* CZELEditTableCtrl::NewCellType(const CCellType& source) {
  if (s_nAllocationsBeforeFailure == 0) AfxThrowMemoryException();
  if (s_nAllocationsBeforeFailure > 0) --s_nAllocationsBeforeFailure;
  return new CCellType(source);
}

// Takes over pNew and returns the position of the type to use: an equal one already in the list,
// or pNew itself, newly added. After the call pNew may be gone, so callers work with the position
// only. pPosData goes both ways: it names the rows made with pNew and may come back naming those
// of the shared list.
POSITION CZELEditTableCtrl::ShareCellType(CCellType* pNew, POSITION* pPosData) {
  if (POSITION pos = FindCellType(*pNew)) {
    // Cells of the shared list hold the rows it shows, so that giving them
    // equal rows never leaves the list without any.
    const CComboPopup* pShared = m_cellTypes.GetAt(pos)->GetComboPopup();
    const POSITION posShown =
        pShared && pShared->GetData() ? m_comboData.Find(pShared->GetData()) : nullptr;
    // All three must be there. If the shared list shows no rows that the control holds, the new
    // rows stay and the caller hands them out.
    if (pPosData && *pPosData && posShown) {
      delete m_comboData.GetAt(*pPosData);
      m_comboData.RemoveAt(*pPosData);
      *pPosData = posShown;
    }
    // By now pNew has a payload of its own, so freeing it does not touch the type it was copied
    // from.
    pNew->DeleteSettings();
    delete pNew;
    return pos;
  }
  const POSITION pos = m_cellTypes.AddTail(pNew);
  // Only a type that enters the list is registered; an equal one found above went through here
  // when it was added by this method.
  RegisterFlashing(pNew);
  return pos;
}

// Writes the parsed kind into t, a copy whose m_data still belongs to its source. Each accepted
// kind therefore replaces m_data, without freeing the old value. On false, t is unchanged and
// still names the foreign payload, so the caller deletes it without DeleteSettings. posNewData is
// set only for a Combo whose rows were made.
bool CZELEditTableCtrl::ParseCellType(CCellType& t, const CStringArgs& f, POSITION& posNewData) {
  posNewData = nullptr;
  const CString kind = f.GetAt(0);
  CStringArgs parts(f.GetAt(1), g_chVM);
  parts.Trim();
  if (IsTypeKind(kind, L"Text", L"TXT")) {
    t.m_nType = kCellText;
    // The copy's payload belongs to the type it came from: kept, it would be
    // stored as a number with the record and read as one by a later kind.
    t.m_data = 0;
  } else if (IsTypeKind(kind, L"Option", L"OPT") && IsIndexNumber(f.GetAt(1))) {
    t.m_nType = kCellOption;
    const int n = ArgToInt(f.GetAt(1));
    const int nFrames = m_imageList.GetFrameCount();
    // The text counts images from 1, the type from 0, and -1 means none. With 5 frames, 3 becomes
    // 2, 9 is cut to 4, and 0 becomes -1. Without frames the result is -1 as well.
    const int nImage = (n < nFrames ? n : nFrames) - 1;
    t.m_data = nImage < -1 ? -1 : nImage;
    ParseFills(t, f);
  } else if (IsTypeKind(kind, L"Hyperlink", L"HYP")) {
    t.m_nType = kCellHyperlink;
    CHyperlinkSettings* p = NewHyperlink(parts);
    if (!parts.GetAt(2).IsEmpty()) p->m_bEnabled = IsTypeFlagOn(parts.GetAt(2)) ? 1 : 0;
    if (!parts.GetAt(3).IsEmpty()) p->m_bUnlocked = IsTypeFlagOn(parts.GetAt(3)) ? 1 : 0;
    t.m_data = reinterpret_cast<INT_PTR>(p);
  } else if (IsTypeKind(kind, L"Check Box", L"CHB")) {
    t.m_nType = kCellCheckBox;
    DWORD bits = 0;
    // The defaults differ: an empty first part means not flat, but an empty second part means
    // enabled.
    if (!parts.GetAt(0).IsEmpty() && IsTypeFlagOn(parts.GetAt(0))) bits |= kCheckFlat;
    if (parts.GetAt(1).IsEmpty() || IsTypeFlagOn(parts.GetAt(1))) bits |= kCellTypeEnabled;
    t.m_data = static_cast<INT_PTR>(bits);
  } else if (IsTypeKind(kind, L"Push Button", L"PUB")) {
    t.m_nType = kCellPushButton;
    DWORD bits = 0;
    // With all parts empty the caption is copied, Enter does not press, and the button is enabled.
    if (parts.GetAt(0).IsEmpty() || IsTypeFlagOn(parts.GetAt(0))) bits |= kButtonCaptionCopied;
    if (!parts.GetAt(1).IsEmpty() && IsTypeFlagOn(parts.GetAt(1))) bits |= kButtonEnterPresses;
    if (parts.GetAt(2).IsEmpty() || IsTypeFlagOn(parts.GetAt(2))) bits |= kCellTypeEnabled;
    t.m_data = static_cast<INT_PTR>(bits);
    ParseFills(t, f);
    if (!f.GetAt(6).IsEmpty()) t.m_typeColor.Parse(f.GetAt(6));
  } else if (IsTypeKind(kind, L"Flashing", L"FLS")) {
    t.m_nType = kCellFlashing;
    t.m_data = reinterpret_cast<INT_PTR>(NewFlashing(parts));
  } else if (IsTypeKind(kind, L"Combo", L"COB")) {
    t.m_nType = kCellCombo;
    t.m_data = 0;
    auto* pPopup = new CComboPopup;
    CComboData* pData = nullptr;
    if (pPopup->Create(m_hWnd, f.GetAt(1), &pData) && pData) {
      // The list belongs to the type, its rows to m_comboData. The caller learns their position
      // through posNewData and gives them to the cells.
      t.m_data = reinterpret_cast<INT_PTR>(pPopup);
      posNewData = m_comboData.AddTail(pData);
    } else {
      // Without a window to own it the type has no list.
      if (pPopup->GetSafeHwnd()) pPopup->DestroyWindow();
      delete pPopup;
    }
    ParseFills(t, f);
  } else {
    return false;
  }
  return true;
}

// --- CellType ---

void CZELEditTableCtrl::SetCellTypeProp(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  fields.Trim();
  std::map<POSITION, POSITION> types, data;
  bool bAny = false;
  try {
    bool bStopped = false;
    WalkCellRange(lpszIndex, [&](int c, int r, CCell* pCell) {
      bAny = true;
      POSITION pos = nullptr;
      // Looked up by the type the cell has now. The entry must also be stored before
      // AssignCellType, which changes that key.
      const auto known = types.find(pCell->m_pType);
      if (known != types.end()) {
        pos = known->second;
      } else {
        CCellType* pNew = NewCellType(*GetCellType(pCell));
        POSITION posData = nullptr;
        bool bParsed = false;
        try {
          bParsed = ParseCellType(*pNew, fields, posData);
        } catch (...) {
          // The copy still names its source's payload.
          delete pNew;
          throw;
        }
        // Refusal depends on the fields alone, not on the cell. It therefore comes at the first
        // cell, before one was changed, and the property is left as it was.
        if (!bParsed) {
          delete pNew;
          bStopped = true;
          return false;
        }
        pos = ShareCellType(pNew, &posData);
        if (posData) data.emplace(pCell->m_pComboData, posData);
        types[pCell->m_pType] = pos;
      }
      AssignCellType(pCell, pos);
      // Still the cell's old rows, as AssignCellType went before and AssignComboData comes after.
      // Cells that shared rows get the same new ones.
      const auto moved = data.find(pCell->m_pComboData);
      if (moved != data.end())
        AssignComboData(pCell, moved->second, m_comboPos == CCellPosition(c, r));
      // A cell that left the Combo kind gives its rows up.
      if (GetCellType(pCell)->m_nType != kCellCombo) AssignComboData(pCell, nullptr, FALSE);
      return true;
    });
    if (bStopped) return;
  } catch (CMemoryException* e) {
    e->Delete();
    ReportMemory(L"SetCellType");
    return;
  } catch (const std::bad_alloc&) {
    ReportMemory(L"SetCellType");
    return;
  }
  // A range without cells only marks the control as modified.
  if (!bAny) {
    SetModifiedFlag(TRUE);
    return;
  }
  Changed();
}

// Writes what ParseCellType reads, with the defaults spelled out. A flat, disabled check box gives
// Check Box, @FM, 1, @VM, 0.
CString CZELEditTableCtrl::FormatCellType(const CCellType& t) const {
  switch (t.m_nType) {
    case kCellText:
      return L"Text";
    case kCellOption:
      // The parentheses are needed here and below: a literal plus a single character would be
      // pointer arithmetic, whereas the delimiter plus a CString makes a string first. The stored
      // image 2 is written as 3, and none, -1, as 0.
      return L"Option" + (g_chFM + TypeNumber(static_cast<int>(t.m_data) + 1)) + FillsAndColour(t);
    case kCellCheckBox:
      return L"Check Box" + (g_chFM + TypeNumber((t.m_data & kCheckFlat) ? 1 : 0)) + g_chVM +
             TypeNumber((t.m_data & kCellTypeEnabled) ? 1 : 0);
    case kCellCombo: {
      // A Combo type has no list when there was no window to make it for; its definition is then
      // empty.
      const CComboPopup* p = t.GetComboPopup();
      return L"Combo" + (g_chFM + (p ? p->GetDefinition() : CString())) + FillsAndColour(t);
    }
    case kCellHyperlink: {
      // Stands in when the type has no settings object, so that the text keeps its shape.
      const CHyperlinkSettings defaults;
      const CHyperlinkSettings* p = t.GetHyperlink() ? t.GetHyperlink() : &defaults;
      return L"Hyperlink" + (g_chFM + HyperlinkText(*p)) + g_chVM +
             TypeNumber(p->m_bEnabled ? 1 : 0) + g_chVM + TypeNumber(p->m_bUnlocked ? 1 : 0);
    }
    case kCellPushButton:
      return L"Push Button" + (g_chFM + TypeNumber((t.m_data & kButtonCaptionCopied) ? 1 : 0)) +
             g_chVM + TypeNumber((t.m_data & kButtonEnterPresses) ? 1 : 0) + g_chVM +
             TypeNumber((t.m_data & kCellTypeEnabled) ? 1 : 0) + FillsAndColour(t);
    case kCellFlashing: {
      const CFlashingSettings defaults;
      const CFlashingSettings* p = t.GetFlashing() ? t.GetFlashing() : &defaults;
      return L"Flashing" + (g_chFM + FlashingText(*p));
    }
    default:
      return CString();
  }
}

BSTR CZELEditTableCtrl::GetCellTypeProp(LPCTSTR lpszIndex) {
  CTypeItemJoin join;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    join.Add(FormatCellType(*GetCellType(pCell)));
    return true;
  });
  return join.Detach();
}

// --- HeaderType ---

void CZELEditTableCtrl::SetHeaderType(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  // The list comes by reference, so the cells are copied out before types are assigned.
  CList<CHeader*>& list = GetHeaderCells(lpszIndex);
  std::vector<CHeader*> cells;
  for (POSITION p = list.GetHeadPosition(); p;) cells.push_back(list.GetNext(p));
  // Unlike SetCellTypeProp, an empty range leaves even the modified flag alone.
  if (cells.empty()) return;
  CStringArgs fields(lpszValue ? lpszValue : L"", g_chFM);
  fields.Trim();
  CStringArgs parts(fields.GetAt(1), g_chVM);
  parts.Trim();
  const CString kind = fields.GetAt(0);
  std::map<POSITION, POSITION> types;
  try {
    for (CHeader* pCell : cells) {
      const auto known = types.find(pCell->m_pType);
      if (known != types.end()) {
        AssignCellType(pCell, known->second);
        continue;
      }
      CCellType* pNew = NewCellType(*GetCellType(pCell));
      try {
        // Only font and link colour are read for headers; the enabled and unlocked parts that
        // cells know are ignored.
        if (IsTypeKind(kind, L"Hyperlink", L"HYP")) {
          pNew->m_nType = kCellHyperlink;
          pNew->m_data = reinterpret_cast<INT_PTR>(NewHyperlink(parts));
        } else if (IsTypeKind(kind, L"Flashing", L"FLS")) {
          pNew->m_nType = kCellFlashing;
          pNew->m_data = reinterpret_cast<INT_PTR>(NewFlashing(parts));
        } else {
          // Unknown and empty kinds are not refused here: they turn the header back into a plain
          // one.
          pNew->m_nType = kCellText;
          pNew->m_data = 0;
        }
      } catch (...) {
        delete pNew;
        throw;
      }
      const POSITION pos = ShareCellType(pNew);
      // Stored under the old type, so this has to come before the cell gets the new one.
      types[pCell->m_pType] = pos;
      AssignCellType(pCell, pos);
    }
  } catch (CMemoryException* e) {
    e->Delete();
    ReportMemory(L"SetHeaderType");
    return;
  } catch (const std::bad_alloc&) {
    ReportMemory(L"SetHeaderType");
    return;
  }
  Changed();
}

CString CZELEditTableCtrl::FormatHeaderType(const CCellType& t) const {
  if (const CHyperlinkSettings* p = t.GetHyperlink())
    return L"Hyperlink" + (g_chFM + HyperlinkText(*p));
  if (const CFlashingSettings* p = t.GetFlashing())
    return L"Flashing" + (g_chFM + FlashingText(*p));
  return L"Header";
}

// Lists each distinct text once, in the order of first appearance, where GetCellTypeProp gives one
// item per cell. Two plain headers and a flashing one yield two items.
BSTR CZELEditTableCtrl::GetHeaderType(LPCTSTR lpszIndex) {
  CList<CHeader*>& cells = GetHeaderCells(lpszIndex);
  std::vector<CString> seen;
  CTypeItemJoin join;
  for (POSITION pos = cells.GetHeadPosition(); pos;) {
    const CString item = FormatHeaderType(*GetCellType(cells.GetNext(pos)));
    bool bListed = false;
    for (const CString& s : seen) bListed = bListed || s == item;
    if (bListed) continue;
    seen.push_back(item);
    join.Add(item);
  }
  return join.Detach();
}

// --- Check and button states ---

void CZELEditTableCtrl::SetCellFlagBits(LPCTSTR lpszIndex, int nKind, DWORD dwMask, DWORD dwBits) {
  bool bAny = false;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    bAny = true;
    if (nKind < 0 || GetCellType(pCell)->m_nType == nKind)
      pCell->m_nFlags = (pCell->m_nFlags & ~dwMask) | (dwBits & dwMask);
    return true;
  });
  if (bAny) Changed();
}

CString CZELEditTableCtrl::GetCellFlagBits(LPCTSTR lpszIndex, DWORD dwMask, int nShift) {
  CTypeItemJoin join;
  WalkCellRange(lpszIndex, [&](int, int, CCell* pCell) {
    // The shift brings the masked bits down to a plain number: flags 0xC with mask 0x8 and shift 3
    // give 1.
    join.Add(TypeNumber(static_cast<int>((pCell->m_nFlags & dwMask) >> nShift)));
    return true;
  });
  return join.GetText();
}

void CZELEditTableCtrl::SetCellCheck(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const int n = ArgToInt(lpszValue ? lpszValue : L"");
  // The state fills bits 0 and 1 and is confined to 0 to 2: 7 is stored as 2, -1 as 0.
  const DWORD dwState = static_cast<DWORD>(n < 0 ? 0 : n > 2 ? 2 : n);
  SetCellFlagBits(lpszIndex, -1, 0x3, dwState);
}

BSTR CZELEditTableCtrl::GetCellCheck(LPCTSTR lpszIndex) {
  return GetCellFlagBits(lpszIndex, 0x3, 0).AllocSysString();
}

void CZELEditTableCtrl::SetCellCheckEnabled(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const bool bOn = ArgToInt(lpszValue ? lpszValue : L"") != 0;
  // Bit 2 lets the mouse press the box; OnLButtonDown tests it as 4. Cells of other kinds keep
  // theirs.
  SetCellFlagBits(lpszIndex, kCellCheckBox, 0x4, bOn ? 0x4 : 0);
}

BSTR CZELEditTableCtrl::GetCellCheckEnabled(LPCTSTR lpszIndex) {
  return GetCellFlagBits(lpszIndex, 0x4, 2).AllocSysString();
}

void CZELEditTableCtrl::SetCellButtonEnabled(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const bool bOn = ArgToInt(lpszValue ? lpszValue : L"") != 0;
  // Bit 3 does the same for push buttons, tested as 8 in OnLButtonDown.
  SetCellFlagBits(lpszIndex, kCellPushButton, 0x8, bOn ? 0x8 : 0);
}

BSTR CZELEditTableCtrl::GetCellButtonEnabled(LPCTSTR lpszIndex) {
  return GetCellFlagBits(lpszIndex, 0x8, 3).AllocSysString();
}
