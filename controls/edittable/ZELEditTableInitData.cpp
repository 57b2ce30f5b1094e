// The init data: the control's whole run-time state as one binary block the
// host fetches by address (GetInitData, GetInitDataSize) and hands back
// (SetInitData). A block is read whole and checked before it replaces
// anything.
#include <string.h>

#include "controls/edittable/FontRecord.h"
#include "controls/edittable/InitData.h"
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

void WritePos(CZELBuffer& w, const CCellPosition& pos) {
  w.WriteInt(pos.m_nCol);
  w.WriteInt(pos.m_nRow);
}

// The column is read in a statement of its own because C++ does not fix the order in which
// arguments are evaluated; two reads in one call could swap column and row.
CCellPosition ReadPos(CZELReader& r) {
  const int nCol = r.ReadInt();
  return CCellPosition(nCol, r.ReadInt());
}

// Turns a list position, which has meaning only in this run, into a number that can be stored.
// Null and a position not in the list both give -1. It walks the list from its head, once for each
// call.
template <typename T>
int IndexOf(const CList<T*>& list, POSITION at) {
  if (!at) return -1;
  int n = 0;
  for (POSITION pos = list.GetHeadPosition(); pos; ++n) {
    if (pos == at) return n;
    list.GetNext(pos);
  }
  return -1;
}

}  // namespace

// Ends the life of the address GetInitData returned. The size goes back to 0 with it, so the two
// stay in step.
void CZELEditTableCtrl::FreeInitData() {
  delete[] m_pInitData;
  m_pInitData = nullptr;
  m_nInitDataSize = 0;
}

// Pairs the twelve look texts of the block with their members. In each slot exactly one of the two
// arrays is non-null: slot 0 is a fill, slot 2 a colour. The slot order is the order of the
// strings in the block, so moving an entry would misread stored blocks.
void CZELEditTableCtrl::GetLookTexts(CColorFill* fills[12], CColorString* colours[12]) {
  CColorFill* const f[12] = {&m_autoFill1,   &m_autoFill2,  nullptr,       nullptr,
                             &m_curCellFill, &m_selRowFill, &m_selColFill, nullptr,
                             nullptr,        nullptr,       nullptr,       &m_workspaceFill};
  CColorString* const c[12] = {nullptr,       nullptr,       &m_autoText1,  &m_autoText2,
                               nullptr,       nullptr,       nullptr,       &m_curCellText,
                               &m_selRowText, &m_selColText, &m_frameColor, nullptr};
  for (int i = 0; i < 12; ++i) {
    fills[i] = f[i];
    colours[i] = c[i];
  }
}

// Gives 0 until GetInitData has built a block, so the host has to ask for the address first and
// the size second.
long CZELEditTableCtrl::GetInitDataSize() { return m_nInitDataSize; }

// Builds a new block on each call. The control keeps ownership: the address holds until
// FreeInitData runs again, and the host must copy the bytes and not free them.
long CZELEditTableCtrl::GetInitData() {
  FreeInitData();
  CZELBinaryBuffer out(4096);
  if (!WriteInitData(out)) AfxThrowMemoryException();
  auto* p = new BYTE[out.m_nByteCount ? out.m_nByteCount : 1];
  out.CopyTo(p, out.m_nByteCount);
  m_pInitData = p;
  m_nInitDataSize = static_cast<long>(out.m_nByteCount);
  return static_cast<long>(reinterpret_cast<INT_PTR>(p));
}

// The order of the writes is the format. ReadInitData takes the fields in the same order, so a new
// field belongs at a place the reader can tell by version or by the bytes left.
bool CZELEditTableCtrl::WriteInitData(CZELBuffer& w) {
  // Combo rows are numbered as a reader rebuilds them: each Combo type's own
  // rows in type order, then the rows cells were given one by one.
  std::vector<CComboData*> comboOrder;
  // A reader gives every Combo type with a list rows of its own, even where
  // the list shows none now.
  for (POSITION pos = m_cellTypes.GetHeadPosition(); pos;) {
    const CComboPopup* pPopup = m_cellTypes.GetNext(pos)->GetComboPopup();
    if (pPopup) comboOrder.push_back(pPopup->GetData());
  }
  // Splits comboOrder: numbers below nTypeData belong to Combo types, the rest go into the tail.
  // With types owning D1 and D2 and m_comboData holding D2 and X, the order is D1, D2, X; X gets
  // number 2 and the tail holds one entry.
  const size_t nTypeData = comboOrder.size();
  for (POSITION pos = m_comboData.GetHeadPosition(); pos;) {
    CComboData* p = m_comboData.GetNext(pos);
    bool bOwned = false;
    for (size_t i = 0; i < nTypeData && !bOwned; ++i) bOwned = comboOrder[i] == p;
    if (!bOwned) comboOrder.push_back(p);
  }
  // The number is the place in comboOrder, not in m_comboData, as a reader rebuilds the rows in
  // that order.
  auto comboIndex = [&](POSITION at) {
    if (!at) return -1;
    CComboData* p = m_comboData.GetAt(at);
    for (size_t i = 0; i < comboOrder.size(); ++i)
      if (comboOrder[i] == p) return static_cast<int>(i);
    return -1;
  };

  // These two integers make up the 8 bytes ReadInitData demands before it reads anything.
  bool ok = w.WriteInt(GetControlId()) && w.WriteInt(kInitDataVersion);
  w.WriteByte(m_bKeepSelection);
  w.WriteByte(m_bShowToolTips);
  // The second tip byte: tips only while the control has the focus.
  w.WriteByte(m_bShowCellTextPopups ? 1 : 0);
  w.WriteByte(m_bMouseMoveEvents);
  w.WriteDWord(m_navKeys);
  w.WriteInt(m_nFieldCount);
  w.WriteByte(m_hScrollStep);
  w.WriteByte(m_vScrollStep);
  w.WriteByte(m_nMinCellSize);
  WritePos(w, m_freezePos);
  WritePos(w, m_savedPos);
  WritePos(w, m_scrollPos);
  WritePos(w, m_selPos);
  WritePos(w, m_anchorPos);
  w.WriteByte(m_colHeaderRowFlags);
  w.WriteByte(m_rowHeaderColFlags);
  // A filler byte; ReadInitData reads it and drops it, so it must stay for the later fields to
  // line up.
  w.WriteByte(0);
  w.WriteByte(static_cast<BYTE>(m_autoColorsMode));
  w.WriteInt(m_autoColorsInterval);
  ok = ok && m_headerRows.Write(w) && m_headerCols.Write(w);

  ok = ok && w.WriteInt(static_cast<int>(m_appearances.GetCount()));
  for (POSITION pos = m_appearances.GetHeadPosition(); ok && pos;) {
    CAppearance* p = m_appearances.GetNext(pos);
    // The byte in front tells a reader whether an object follows. A null entry still takes its
    // place in the list, which keeps the numbers the cells store correct.
    ok = w.WriteByte(p ? 1 : 0) && (!p || p->Write(w));
  }
  ok = ok && w.WriteInt(static_cast<int>(m_cellTypes.GetCount()));
  for (POSITION pos = m_cellTypes.GetHeadPosition(); ok && pos;) {
    CCellType* p = m_cellTypes.GetNext(pos);
    ok = w.WriteByte(p ? 1 : 0) && (!p || p->Write(w));
  }
  ok = ok && w.WriteInt(GetRowCount());
  for (int r = 0; ok && r < GetRowCount(); ++r) {
    CCellRow* pRow = m_rows[r];
    ok = w.WriteByte(1) && w.WriteInt(static_cast<int>(pRow->GetSize()));
    for (INT_PTR c = 0; ok && c < pRow->GetSize(); ++c) {
      CCell* pCell = pRow->GetAt(c);
      // Each cell names its appearance, Combo rows and type by number, with -1 for none. Objects
      // shared by many cells are thus written once.
      ok = w.WriteByte(1) && w.WriteByte(pCell->IsHeader() ? 1 : 0) && pCell->Write(w) &&
           w.WriteInt(IndexOf(m_appearances, pCell->m_pAppearance)) &&
           w.WriteInt(comboIndex(pCell->m_pComboData)) &&
           w.WriteInt(IndexOf(m_cellTypes, pCell->m_pType));
    }
  }

  for (int key : m_functionKeys) w.WriteInt(key);
  w.WriteInt(m_rowNumberKind);
  w.WriteInt(m_rowNumberStart);
  w.WriteInt(m_colNumberKind);
  w.WriteInt(m_colNumberStart);
  // The flags array in ReadInitData lists the same twelve members in the same order; the two must
  // change together.
  for (BYTE b : {m_bAllowDeletions, m_bAllowInserts, m_bResetSelPos, m_bTrimOutput,
                 m_bHideBorderGrid, m_bQuickTabOut, m_bDblClickToEdit, m_bSingleEscape,
                 m_bPassEnterKey, m_bAllowXPTheme, m_bRemoveBlankRows, m_bAddBlankRow})
    w.WriteByte(b);
  w.WriteDWord(m_selFontFlags);
  w.WriteInt(m_nToolTipDelay);
  w.WriteInt(m_nMultilineDelim);
  w.WriteInt(m_frameWidth);
  w.WriteInt(m_nNewRowCount);
  w.WriteInt(m_nRowsToRecords);
  w.WriteInt(m_nDefaultCancelBehavior);
  w.WriteInt(GetBorderType());
  w.WriteInt(m_vScrollBarMode);
  w.WriteInt(m_hScrollBarMode);
  w.WriteByte(static_cast<BYTE>(m_selectionMode));
  CColorFill* fills[12];
  CColorString* colours[12];
  GetLookTexts(fills, colours);
  for (int i = 0; i < 12; ++i)
    w.WriteString(fills[i] ? fills[i]->GetText() : colours[i]->GetText(), TRUE);
  w.WriteString(m_imageList.GetSource(), TRUE);
  w.WriteInt(m_imageList.GetFrameCount());
  w.WriteString(m_imageList.GetTransparentColor(), TRUE);
  WriteFontRecord(w, m_curCellFont);
  WriteFontRecord(w, m_selRowFont);
  WriteFontRecord(w, m_selColFont);
  // Versions from 2 on carry this byte. In a version 1 block the third font is the last field.
  w.WriteByte(m_bFrameOverButton);

  // The tail: the rows no Combo type owns, numbered after the types' own.
  w.WriteInt(static_cast<int>(comboOrder.size() - nTypeData));
  // Starts at nTypeData because a reader gets the earlier rows from the Combo types themselves.
  for (size_t i = nTypeData; i < comboOrder.size(); ++i) {
    CZELStringBuffer text;
    comboOrder[i]->Write(text, g_chTM, g_chSTM);
    w.WriteByte(comboOrder[i]->m_bColumnOriented ? 1 : 0);
    w.WriteString(text.GetString(), TRUE);
  }
  return ok;
}

namespace {

// The layout's fields outside the grid, held until the block passed.
struct CInitFields {
  BYTE bKeepSelection, bShowToolTips, bFocusTips, bMouseMoveEvents;
  DWORD navKeys;
  int nFieldCount;
  BYTE hStep, vStep, minCellSize;
  CCellPosition freeze, saved, scroll, sel, anchor;
  BYTE colHeaderRowFlags, rowHeaderColFlags;
  int autoColorsMode, autoColorsInterval;
  int functionKeys[12];
  int numbers[4];
  BYTE flags[12];
  DWORD selFontFlags;
  int toolTipDelay, multilineDelim, frameWidth, newRowCount, rowsToRecords, cancelBehavior;
  int border, vMode, hMode, selectionMode;
  CString texts[12];
  CString imageSource, imageTransparent;
  int imageFrames;
  LOGFONT fonts[3];
  bool fontRead[3];
  BYTE bFrameOverButton;
};

// The border codes of blocks before version 3.
int OldBorderType(int nCode) {
  // The old code is the index: code 2 becomes border type 4. An unknown code gives -1, on which
  // ReadInitData leaves the border as it is.
  static const int kTypes[] = {0, 1, 4, 7, 8};
  return nCode >= 0 && nCode <= 4 ? kTypes[nCode] : -1;
}

}  // namespace

void CZELEditTableCtrl::SetInitData(long pData, long nSize) {
  FreeInitData();
  if (pData && nSize > 0) {
    const auto* p = reinterpret_cast<const BYTE*>(static_cast<INT_PTR>(pData));
    CZELBinaryReader r(p, static_cast<UINT>(nSize));
    if (ReadInitData(r)) {
      // Without a window the raw bytes are kept as well, in m_blockBeforeWindow; a block taken
      // while the window exists drops that copy.
      if (m_hWnd)
        m_blockBeforeWindow.clear();
      else
        m_blockBeforeWindow.assign(p, p + nSize);
    }
  }
  // Runs for a refused block too; the state is then the old one and the result is just a fresh
  // layout and repaint.
  RecalcScrollMetrics(TRUE);
  if (m_bRedraw) InvalidateControl(nullptr, TRUE);
}

// Works in two halves. Up to TakeInitGrid everything goes into f and grid, and a false return
// leaves the control's state as it was. From there on the members are overwritten and no step
// returns false, so new checks belong in the first half.
bool CZELEditTableCtrl::ReadInitData(CZELReader& r) {
  if (r.GetBytesLeft() < 8 || r.ReadInt() != GetControlId()) return false;
  const int v = r.ReadInt();
  if (v < 1 || v > kInitDataVersion) return false;
  CInitFields f = {};
  f.bKeepSelection = r.ReadByte();
  f.bShowToolTips = r.ReadByte();
  f.bFocusTips = r.ReadByte();
  f.bMouseMoveEvents = r.ReadByte();
  f.navKeys = r.ReadDWord();
  f.nFieldCount = r.ReadInt();
  f.hStep = r.ReadByte();
  f.vStep = r.ReadByte();
  f.minCellSize = r.ReadByte();
  f.freeze = ReadPos(r);
  f.saved = ReadPos(r);
  f.scroll = ReadPos(r);
  f.sel = ReadPos(r);
  f.anchor = ReadPos(r);
  f.colHeaderRowFlags = r.ReadByte();
  f.rowHeaderColFlags = r.ReadByte();
  r.ReadByte();
  f.autoColorsMode = r.ReadByte();
  f.autoColorsInterval = r.ReadInt();

  CInitDataGrid grid;
  // The lists must be read before the grid, as they precede it in the block and the cells refer to
  // them by number.
  if (!grid.ReadLists(r, v, m_hWnd) || !grid.ReadGrid(r, v)) return false;

  for (int& key : f.functionKeys) key = r.ReadInt();
  for (int& n : f.numbers) n = r.ReadInt();
  for (BYTE& b : f.flags) b = r.ReadByte();
  f.selFontFlags = r.ReadDWord();
  f.toolTipDelay = r.ReadInt();
  f.multilineDelim = r.ReadInt();
  f.frameWidth = r.ReadInt();
  f.newRowCount = r.ReadInt();
  f.rowsToRecords = r.ReadInt();
  f.cancelBehavior = r.ReadInt();
  f.border = r.ReadInt();
  f.vMode = r.ReadInt();
  f.hMode = r.ReadInt();
  f.selectionMode = r.ReadByte();
  for (CString& s : f.texts) s = r.ReadString();
  f.imageSource = r.ReadString();
  f.imageFrames = r.ReadInt();
  f.imageTransparent = r.ReadString();
  for (int i = 0; i < 3; ++i) {
    // The last field must be whole: every short read ends the reader.
    if (i == 2 && v < 2 && r.GetBytesLeft() < sizeof(LOGFONT)) return false;
    // A font that was cut short is not applied later; the control then keeps the font it has.
    f.fontRead[i] = r.Read(&f.fonts[i], sizeof(LOGFONT)) == sizeof(LOGFONT);
    // The name comes from the block and may fill the whole array, so its last character is forced
    // to zero to end the string.
    f.fonts[i].lfFaceName[LF_FACESIZE - 1] = 0;
  }
  // The same test as for version 1's last font: if this byte is there, the reads before it were
  // whole.
  if (v >= 2) {
    if (r.GetBytesLeft() < 1) return false;
    f.bFrameOverButton = r.ReadByte();
  }
  // A current block may end right before the tail and is still accepted; a tail that is there must
  // read without error.
  if (v == kInitDataVersion && r.GetBytesLeft() > 0 && !grid.ReadComboTail(r)) return false;
  if (!grid.Check()) return false;
  // Rows named past the types' own and the tail's are none.
  for (auto& row : grid.m_rows)
    for (CInitCell& c : row)
      if (c.nComboData >= static_cast<int>(grid.m_comboData.size())) c.nComboData = -1;

  TakeInitGrid(grid);

  m_bKeepSelection = f.bKeepSelection ? 1 : 0;
  m_bShowToolTips = f.bShowToolTips ? 1 : 0;
  m_bShowCellTextPopups = f.bFocusTips ? 1 : 0;
  m_bMouseMoveEvents = f.bMouseMoveEvents ? 1 : 0;
  m_navKeys = f.navKeys;
  // Values the setters keep in range are kept there.
  auto clamp = [](int n, int lo, int hi) { return n < lo ? lo : n > hi ? hi : n; };
  m_hScrollStep = static_cast<BYTE>(clamp(f.hStep, 1, 128));
  m_vScrollStep = static_cast<BYTE>(clamp(f.vStep, 1, 128));
  m_nMinCellSize = static_cast<BYTE>(clamp(f.minCellSize, 1, 127));
  m_savedPos = f.saved;
  m_colHeaderRowFlags = f.colHeaderRowFlags;
  m_rowHeaderColFlags = f.rowHeaderColFlags;
  m_autoColorsMode = f.autoColorsMode;
  m_autoColorsInterval = f.autoColorsInterval < 1 ? 1 : f.autoColorsInterval;
  memcpy(m_functionKeys, f.functionKeys, sizeof(m_functionKeys));
  m_rowNumberKind = f.numbers[0];
  m_rowNumberStart = f.numbers[1];
  m_colNumberKind = f.numbers[2];
  m_colNumberStart = f.numbers[3];
  BYTE* const flags[] = {&m_bAllowDeletions, &m_bAllowInserts,    &m_bResetSelPos,
                         &m_bTrimOutput,     &m_bHideBorderGrid,  &m_bQuickTabOut,
                         &m_bDblClickToEdit, &m_bSingleEscape,    &m_bPassEnterKey,
                         &m_bAllowXPTheme,   &m_bRemoveBlankRows, &m_bAddBlankRow};
  // A stored byte may hold another value than 0 or 1; members get 1 for anything but zero.
  for (int i = 0; i < 12; ++i) *flags[i] = f.flags[i] ? 1 : 0;
  m_selFontFlags = f.selFontFlags;
  m_nToolTipDelay = f.toolTipDelay;
  m_nMultilineDelim = f.multilineDelim;
  m_frameWidth = f.frameWidth;
  m_nNewRowCount = f.newRowCount;
  m_nRowsToRecords = f.rowsToRecords < 0 ? 0 : f.rowsToRecords;
  m_nDefaultCancelBehavior = f.cancelBehavior;
  // Border codes changed meaning with version 3, so older ones are translated first: 3 becomes 7.
  const int nBorder = v >= 3 ? f.border : OldBorderType(f.border);
  if (nBorder >= 0) SetBorderType(nBorder);
  RecalcFrame();
  m_vScrollBarMode = f.vMode;
  m_hScrollBarMode = f.hMode;
  m_selectionMode = f.selectionMode;
  CColorFill* fills[12];
  CColorString* colours[12];
  GetLookTexts(fills, colours);
  for (int i = 0; i < 12; ++i)
    fills[i] ? fills[i]->ParseText(f.texts[i]) : colours[i]->Parse(f.texts[i]);
  m_imageList.Load(f.imageSource);
  m_imageList.SetFrameCount(f.imageFrames);
  m_imageList.SetTransparentColor(f.imageTransparent);
  CFont* const fonts[] = {&m_curCellFont, &m_selRowFont, &m_selColFont};
  for (int i = 0; i < 3; ++i)
    if (f.fontRead[i]) RecreateFont(*fonts[i], f.fonts[i]);
  if (v >= 2) m_bFrameOverButton = f.bFrameOverButton ? 1 : 0;

  // Positions outside the new grid name no cell or are clamped.
  const int nCols = GetColCount(), nRows = GetRowCount();
  // Row 0 and column 0 cannot hold the current cell, so with 5 columns and 4 rows the accepted
  // range is 1..4 by 1..3. The freeze and scroll positions may be 0 and are clamped instead.
  auto inside = [&](const CCellPosition& p) {
    return p.m_nCol >= 1 && p.m_nRow >= 1 && p.m_nCol < nCols && p.m_nRow < nRows;
  };
  m_selPos = inside(f.sel) ? f.sel : CCellPosition(-1, -1);
  m_anchorPos = inside(f.anchor) ? f.anchor : CCellPosition(-1, -1);
  m_freezePos =
      CCellPosition(clamp(f.freeze.m_nCol, 0, nCols - 1), clamp(f.freeze.m_nRow, 0, nRows - 1));
  m_scrollPos =
      CCellPosition(clamp(f.scroll.m_nCol, 0, nCols - 1), clamp(f.scroll.m_nRow, 0, nRows - 1));
  // Follows TakeInitGrid and the setting of m_nRowsToRecords, so the recount sees the new grid and
  // record size.
  m_nFieldCount = f.nFieldCount;
  RecalcFieldCount();
  return true;
}

// Moves the objects out of grid into the control. Each slot taken is set to null so that an object
// has one owner. The numbers index the vectors directly, so grid must have passed Check and its
// rows past the end must have been set to -1.
void CZELEditTableCtrl::TakeInitGrid(CInitDataGrid& grid) {
  // An open list or editor belongs to a cell of the old grid, so both are closed before
  // DestroyGrid.
  CloseComboPopup();
  AbortCellEdit();
  DestroyGrid();
  m_headerRows.m_arr.Copy(grid.m_headerRows.m_arr);
  m_headerCols.m_arr.Copy(grid.m_headerCols.m_arr);

  // Counts come from the cells; objects no cell names are not kept.
  std::vector<int> appRefs(grid.m_appearances.size()), typeRefs(grid.m_cellTypes.size()),
      dataRefs(grid.m_comboData.size());
  for (auto& row : grid.m_rows)
    for (CInitCell& c : row) {
      if (c.nAppearance >= 0) appRefs[c.nAppearance]++;
      if (c.nType >= 0) typeRefs[c.nType]++;
      if (c.nComboData >= 0) dataRefs[c.nComboData]++;
    }
  // Maps the block's numbers to positions in the control's lists. Entries start null and stay so
  // for objects that are not kept.
  std::vector<POSITION> apps(appRefs.size()), types(typeRefs.size()), data(dataRefs.size());
  for (size_t i = 0; i < apps.size(); ++i) {
    CAppearance* p = grid.m_appearances[i];
    grid.m_appearances[i] = nullptr;
    if (!p || !appRefs[i]) {
      delete p;
      continue;
    }
    // The count equals the cells that name the object: three cells storing number 0 give the first
    // appearance a count of 3.
    p->m_nRefs = appRefs[i];
    apps[i] = m_appearances.AddTail(p);
  }
  for (size_t i = 0; i < types.size(); ++i) {
    CCellType* p = grid.m_cellTypes[i];
    grid.m_cellTypes[i] = nullptr;
    if (!p) continue;
    if (!typeRefs[i]) {
      // The settings are released explicitly before the type itself is deleted.
      p->DeleteSettings();
      delete p;
      continue;
    }
    p->m_nRefs = typeRefs[i];
    types[i] = m_cellTypes.AddTail(p);
    RegisterFlashing(p);
  }
  for (size_t i = 0; i < data.size(); ++i) {
    CComboData* p = grid.m_comboData[i];
    grid.m_comboData[i] = nullptr;
    if (!dataRefs[i]) {
      // Rows no cell holds go, as they go when their last cell leaves them.
      ReleaseComboData(p);
      continue;
    }
    p->m_nRefCount = dataRefs[i];
    data[i] = m_comboData.AddTail(p);
  }
  for (auto& row : grid.m_rows) {
    CCellRow* pRow = TakeRowArray();
    for (CInitCell& c : row) {
      CCell* pCell = c.pCell;
      c.pCell = nullptr;
      // A number of 0 or more was counted in the first loop, so the object it names was kept and
      // its entry is filled.
      pCell->m_pAppearance = c.nAppearance >= 0 ? apps[c.nAppearance] : nullptr;
      pCell->m_pType = c.nType >= 0 ? types[c.nType] : nullptr;
      pCell->m_pComboData = c.nComboData >= 0 ? data[c.nComboData] : nullptr;
      pRow->Add(pCell);
    }
    m_rows.Add(pRow);
  }
  grid.m_rows.clear();
  // The cast is not checked at run time: the first cell of row 0 has to be a CHeader.
  m_pDefaultHeader = static_cast<CHeader*>(m_rows[0]->GetAt(0));
}
