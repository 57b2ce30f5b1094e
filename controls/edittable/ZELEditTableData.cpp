// The host's data in and out of the grid: the whole-table texts LIST, ARRAY
// and INVALUE, the record, column and title data, the shape of records
// (RowsToRecords) and of columns and rows (DataColumn, DataRow).
#include <cwchar>
#include <memory>
#include <vector>

#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

constexpr UINT kTextBlock = 4096;

// The value up to its first NUL character.
void AppendValue(CZELStringBuffer& buffer, const CString& strValue) {
  const int n = static_cast<int>(wcsnlen(strValue.GetString(), strValue.GetLength()));
  if (n > 0) buffer.Write(strValue.GetString(), static_cast<UINT>(n * sizeof(WCHAR)));
}

BSTR TakeText(const CZELStringBuffer& buffer) { return buffer.AllocSysString(); }

// Reads the items of a delimited text one after another where they stand,
// as CStringArgs and SplitString count them: an empty text has no item, n
// delimiters part n + 1 items.
class CItemReader {
 public:
  CItemReader(const wchar_t* p, const wchar_t* end, WCHAR chDelimiter)
      : m_p(p), m_end(end), m_ch(chDelimiter), m_bLeft(p != end) {}
  // The next item; false once every item was read.
  bool Next(const wchar_t*& pBegin, const wchar_t*& pEnd) {
    if (!m_bLeft) return false;
    pBegin = m_p;
    const wchar_t* q = wmemchr(m_p, m_ch, static_cast<size_t>(m_end - m_p));
    pEnd = q ? q : m_end;
    if (q)
      m_p = q + 1;
    else
      m_bLeft = false;
    return true;
  }
  CString NextText() {
    const wchar_t *b = nullptr, *e = nullptr;
    return Next(b, e) ? CString(b, static_cast<int>(e - b)) : CString();
  }
  int Count() const {
    if (!m_bLeft) return 0;
    int n = 1;
    for (const wchar_t* q = m_p; (q = wmemchr(q, m_ch, static_cast<size_t>(m_end - q))); ++q) ++n;
    return n;
  }

 private:
  const wchar_t* m_p;
  const wchar_t* m_end;
  WCHAR m_ch;
  bool m_bLeft;
};

// Writes a file in the current directory; failures are not reported.
void WriteDump(LPCWSTR lpszName, const void* pData, DWORD nBytes) {
  HANDLE h = ::CreateFileW(lpszName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD nWritten = 0;
  if (nBytes) ::WriteFile(h, pData, nBytes, &nWritten, nullptr);
  ::CloseHandle(h);
}

}  // namespace

// --- Shared steps ---

DWORD CZELEditTableCtrl::DataWalkFilter() const {
  return m_nRowsToRecords == 0 ? kWalkExcludeHeaders : kWalkExcludeHeaders | kWalkSkipMergeCovered;
}

BOOL CZELEditTableCtrl::IsDisabledActionCell(const CCell* pCell) const {
  const int nType = GetCellType(pCell)->m_nType;
  return (nType == kCellPushButton || nType == kCellHyperlink) && !IsCellEnabled(pCell);
}

int CZELEditTableCtrl::GetReportedRowCount() const {
  const int nLast = FindLastRow(DataWalkFilter());
  int nCount = nLast < 0 ? 0 : nLast + 1;
  if (m_bTrimOutput) {
    const int R = GetRowsPerRecord();
    for (int k = GetRecordCount(); k >= 1 && IsRecordBlank(k); --k) nCount -= R;
  }
  return nCount < 0 ? 0 : nCount;
}

void CZELEditTableCtrl::EndLayoutChange() {
  RecalcLayout();
  UpdateScrollBars(TRUE, TRUE, TRUE);
  Changed();
}

// --- LIST ---

BSTR CZELEditTableCtrl::GetLIST() {
  CZELStringBuffer buffer(kTextBlock);
  const DWORD f = DataWalkFilter();
  const int nCount = GetReportedRowCount();
  const int R = GetRowsPerRecord();
  int r = FindFirstRow(f, 0);
  while (r >= 0 && r < nCount) {
    int c = -1;
    bool bFirst = true;
    for (CCell* p = NextColumn(f, r, c); p; p = NextColumn(f, r, c)) {
      if (!bFirst) buffer.WriteWChar(g_chVM);
      bFirst = false;
      if (!IsDisabledActionCell(p)) AppendValue(buffer, GetCellText(p, TRUE, TRUE, FALSE));
    }
    int nNext = r;
    NextRow(f, nNext);
    // The rows of one record run on as one list of fields.
    if (nNext >= 0 && nNext < nCount)
      buffer.WriteWChar(m_nRowsToRecords >= 2 && nNext / R == r / R ? g_chVM : g_chFM);
    r = nNext;
  }
  return TakeText(buffer);
}

void CZELEditTableCtrl::SetLIST(LPCTSTR lpszValue) {
  // New data leaves nothing to undo: the step would write an old text into
  // whatever record now stands at its cell.
  ForgetUndo();
  if (GetRowCount() == 0) return;
  // The values are read where they stand in the text, record by record.
  const wchar_t* pText = lpszValue ? lpszValue : L"";
  const wchar_t* pEnd = pText + wcslen(pText);
  CItemReader records(pText, pEnd, g_chFM);
  const int nRecords = records.Count();
  CloseComboPopup();
  SetRecordCount(nRecords > 1 ? nRecords : 1);
  const DWORD f = DataWalkFilter();
  const int R = GetRowsPerRecord();
  auto fieldsOf = [&]() {
    const wchar_t *b = pEnd, *e = pEnd;
    records.Next(b, e);
    return CItemReader(b, e, g_chVM);
  };
  CItemReader fields = fieldsOf();
  for (int r = FindFirstRow(f, 0); r >= 0;) {
    int c = -1;
    for (CCell* p = NextColumn(f, r, c); p; p = NextColumn(f, r, c)) {
      const CString strValue = fields.NextText();
      if (!IsDisabledActionCell(p)) SetCellText(p, strValue, TRUE, TRUE, FALSE);
    }
    int nNext = r;
    NextRow(f, nNext);
    // A record ends with its band, also where covered rows yield nothing.
    if (m_nRowsToRecords <= 1 || nNext < 0 || nNext / R != r / R) fields = fieldsOf();
    r = nNext;
  }
  EndLayoutChange();
}

// --- ARRAY and INVALUE ---

BSTR CZELEditTableCtrl::GetFieldMajor(BOOL bConversion) const {
  CZELStringBuffer buffer(kTextBlock);
  const int nCount = GetReportedRowCount();
  const int R = GetRowsPerRecord();
  if (nCount <= R) return TakeText(buffer);
  const DWORD f = DataWalkFilter();
  const CCellPosition first = FindFirstCell(f, 0, 0);
  if (!first.IsValid()) return TakeText(buffer);
  const CRecPosition start = GridToRecord(first.m_nCol, first.m_nRow);
  if (!bConversion) return GatherFieldMajor(start, nCount);
  // The conversions run field by field, in the order the host sees them.
  for (int i = 0; i < m_nFieldCount; ++i) {
    if (i > 0) buffer.WriteWChar(g_chFM);
    const CCellPosition pos = RecordToGrid(start.m_nCol + i, start.m_nRec);
    if (!pos.IsValid()) continue;
    for (int r = pos.m_nRow; r >= 0 && r < nCount; r += R) {
      if (r != pos.m_nRow) buffer.WriteWChar(g_chVM);
      CCell* p = GetCell(pos.m_nCol, r);
      if (p && !IsDisabledActionCell(p))
        AppendValue(buffer, GetCellText(p, TRUE, TRUE, bConversion));
    }
  }
  return TakeText(buffer);
}

BSTR CZELEditTableCtrl::GatherFieldMajor(const CRecPosition& start, int nCount) const {
  // The rows are read once, in order, each field's values going to a text
  // of its own: a pass per field down every row would reach each row again
  // for every field, far apart in memory once the grid is large.
  const int R = GetRowsPerRecord();
  const int nFields = m_nFieldCount > 0 ? m_nFieldCount : 0;
  std::vector<CCellPosition> at;
  std::vector<std::unique_ptr<CZELStringBuffer>> texts;
  at.reserve(static_cast<size_t>(nFields));
  texts.reserve(static_cast<size_t>(nFields));
  for (int i = 0; i < nFields; ++i) {
    at.push_back(RecordToGrid(start.m_nCol + i, start.m_nRec));
    texts.push_back(std::make_unique<CZELStringBuffer>(kTextBlock));
  }
  for (int k = 0, nLeft = nFields; nLeft > 0; ++k) {
    nLeft = 0;
    for (int i = 0; i < nFields; ++i) {
      const CCellPosition& pos = at[static_cast<size_t>(i)];
      if (!pos.IsValid()) continue;
      const int r = pos.m_nRow + k * R;
      if (r < 0 || r >= nCount) continue;
      ++nLeft;
      CZELStringBuffer& text = *texts[static_cast<size_t>(i)];
      if (k > 0) text.WriteWChar(g_chVM);
      CCell* p = GetCell(pos.m_nCol, r);
      if (p && !IsDisabledActionCell(p)) AppendValue(text, GetCellText(p, TRUE, TRUE, FALSE));
    }
  }
  UINT nChars = nFields > 0 ? static_cast<UINT>(nFields - 1) : 0;
  for (const auto& text : texts) nChars += text->m_nByteCount / 2;
  BSTR result = ::SysAllocStringLen(nullptr, nChars);
  if (!result) AfxThrowMemoryException();
  WCHAR* out = result;
  for (int i = 0; i < nFields; ++i) {
    if (i > 0) *out++ = g_chFM;
    const CZELStringBuffer& text = *texts[static_cast<size_t>(i)];
    text.CopyTo(reinterpret_cast<BYTE*>(out), text.m_nByteCount);
    out += text.m_nByteCount / 2;
  }
  return result;
}

void CZELEditTableCtrl::SetFieldMajor(LPCTSTR lpszValue, BOOL bConversion) {
  ForgetUndo();
  if (GetRowCount() == 0) return;
  // Each field's values are read in record order where they stand.
  struct Field {
    CItemReader values;
    int nRead;
  };
  const wchar_t* pText = lpszValue ? lpszValue : L"";
  const wchar_t* pEnd = pText + wcslen(pText);
  std::vector<Field> fields;
  int n = 0;
  CItemReader parts(pText, pEnd, g_chFM);
  for (const wchar_t *b = nullptr, *e = nullptr; parts.Next(b, e);) {
    fields.push_back(Field{CItemReader(b, e, g_chVM), 0});
    const int nValues = fields.back().values.Count();
    n = nValues > n ? nValues : n;
  }
  SetRecordCount(n > 1 ? n : 1);
  const DWORD f = DataWalkFilter();
  const int R = GetRowsPerRecord();
  const int nFields = static_cast<int>(fields.size());
  int nRecord = 0, nField = 0;
  int nBand = -1;
  for (int r = FindFirstRow(f, 0); r >= 0;) {
    if (r / R != nBand) nField = 0;
    nBand = r / R;
    int c = -1;
    for (CCell* p = NextColumn(f, r, c); p; p = NextColumn(f, r, c)) {
      if (IsDisabledActionCell(p)) {
        ++nField;
        continue;
      }
      CString strValue;
      if (nField < nFields) {
        // Value number nRecord of the field; fields are read in record order.
        Field& field = fields[nField++];
        const wchar_t *b = nullptr, *e = nullptr;
        for (; field.nRead < nRecord && field.values.Next(b, e); ++field.nRead) {
        }
        if (field.nRead == nRecord && field.values.Next(b, e)) {
          ++field.nRead;
          strValue = CString(b, static_cast<int>(e - b));
        }
      }
      SetCellText(p, strValue, TRUE, TRUE, bConversion);
    }
    int nNext = r;
    NextRow(f, nNext);
    if (nNext < 0 || nNext / R != r / R) ++nRecord;
    r = nNext;
  }
  EndLayoutChange();
}

BSTR CZELEditTableCtrl::GetARRAY() { return GetFieldMajor(FALSE); }

void CZELEditTableCtrl::SetARRAY(LPCTSTR lpszValue) {
  CloseComboPopup();
  SetFieldMajor(lpszValue, FALSE);
}

BSTR CZELEditTableCtrl::GetINVALUE() { return GetFieldMajor(TRUE); }

void CZELEditTableCtrl::SetINVALUE(LPCTSTR lpszValue) { SetFieldMajor(lpszValue, TRUE); }

// --- Flags of the list outputs and of multi-line cells ---

long CZELEditTableCtrl::GetTrimOutput() { return m_bTrimOutput ? 1 : 0; }

void CZELEditTableCtrl::SetTrimOutput(long nValue) {
  m_bTrimOutput = nValue != 0;
  SetModifiedFlag(TRUE);
}

BSTR CZELEditTableCtrl::GetMultilineDelim() {
  const WCHAR ch = (m_nMultilineDelim >= 0 && m_nMultilineDelim <= 5)
                       ? SystemDelimiters[m_nMultilineDelim]
                       : L'\0';
  return ::SysAllocStringLen(&ch, 1);
}

void CZELEditTableCtrl::SetMultilineDelim(LPCTSTR lpszValue) {
  if (lpszValue) {
    const WCHAR ch = lpszValue[0];
    m_nMultilineDelim = (ch >= g_chSTM && ch <= g_chRM && ch != 0) ? g_chRM - ch : -1;
  }
  SetModifiedFlag(TRUE);
}

// --- Records, columns and titles ---

BSTR CZELEditTableCtrl::GetRecordData(LPCTSTR lpszIndex) {
  CZELStringBuffer buffer(kTextBlock);
  if (GetRowCount() == 0) return TakeText(buffer);
  CRecPosition first, last;
  ParseCellIndex(L"All", lpszIndex ? lpszIndex : L"", first, last);
  if (first.m_nCol < 0 || first.m_nRec < 0 || last.m_nCol < 0 || last.m_nRec < 0)
    return TakeText(buffer);
  const CCellPosition start = RecordToGrid(first.m_nCol, first.m_nRec);
  if (!start.IsValid()) return TakeText(buffer);
  const int R = GetRowsPerRecord();
  const int nOffset = start.m_nRow % R;
  DWORD f = kWalkExcludeHeaders;
  if (m_nRowsToRecords > 0) f |= kWalkContinue | kWalkSkipMergeCovered;
  for (int rec = first.m_nRec; rec <= last.m_nRec; ++rec) {
    if (rec > first.m_nRec) buffer.WriteWChar(g_chFM);
    const int nRow =
        (m_nRowsToRecords < 2 ? GetHeaderRowCount() - 1 + rec : m_nRowsToRecords * rec) + nOffset;
    CCellPosition pos = FindFirstCell(kWalkExcludeHeaders, start.m_nCol, nRow);
    for (int i = first.m_nCol; i <= last.m_nCol && pos.IsValid(); ++i) {
      if (i > first.m_nCol) buffer.WriteWChar(g_chVM);
      const CCellPosition at = pos;
      NextCell(f, pos);
      buffer.WriteString(GetCellText(GetCell(at.m_nCol, at.m_nRow), TRUE, TRUE, FALSE));
    }
  }
  return TakeText(buffer);
}

void CZELEditTableCtrl::SetRecordData(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  if (GetRowCount() == 0) return;
  const CStringArgs records(lpszValue ? lpszValue : L"", g_chFM);
  CRecPosition first, last;
  ParseCellIndex(L"All", lpszIndex ? lpszIndex : L"", first, last);
  const CCellPosition start =
      (first.m_nCol < 0 || first.m_nRec < 0 || last.m_nCol < 0 || last.m_nRec < 0)
          ? CCellPosition(-1, -1)
          : RecordToGrid(first.m_nCol, first.m_nRec);
  if (start.IsValid()) {
    const int R = GetRowsPerRecord();
    const int nOffset = start.m_nRow % R;
    DWORD f = kWalkExcludeHeaders;
    if (m_nRowsToRecords > 0) f |= kWalkContinue | kWalkSkipMergeCovered;
    CStringArray fields;
    for (int rec = first.m_nRec, k = 0; rec <= last.m_nRec; ++rec, ++k) {
      SplitString(records.GetAt(k), g_chVM, fields);
      const int nRow =
          (m_nRowsToRecords < 2 ? GetHeaderRowCount() - 1 + rec : m_nRowsToRecords * rec) + nOffset;
      CCellPosition pos = FindFirstCell(kWalkExcludeHeaders, start.m_nCol, nRow);
      for (int i = 0; i <= last.m_nCol - first.m_nCol && pos.IsValid(); ++i) {
        const CCellPosition at = pos;
        NextCell(f, pos);
        SetCellText(GetCell(at.m_nCol, at.m_nRow), i < fields.GetSize() ? fields[i] : CString(),
                    TRUE, TRUE, FALSE);
      }
    }
  }
  Changed();
}

BSTR CZELEditTableCtrl::GetColumnData(LPCTSTR lpszIndex) {
  CZELStringBuffer buffer(kTextBlock);
  const int R = GetRowsPerRecord();
  const int nEnd = FindLastRow(kWalkExcludeHeaders) + 1;
  if (nEnd <= R) return TakeText(buffer);
  CRecPosition first, last;
  ParseCellIndex(lpszIndex ? lpszIndex : L"", L"All", first, last);
  if (first.m_nCol < 0 || first.m_nRec < 0 || last.m_nCol < 0 || last.m_nRec < 0)
    return TakeText(buffer);
  for (int fld = first.m_nCol; fld <= last.m_nCol; ++fld) {
    if (fld > first.m_nCol) buffer.WriteWChar(g_chFM);
    const CCellPosition pos = RecordToGrid(fld, first.m_nRec);
    if (!pos.IsValid()) continue;
    for (int r = pos.m_nRow; r < nEnd; r += R) {
      if (r != pos.m_nRow) buffer.WriteWChar(g_chVM);
      buffer.WriteString(GetCellText(GetCell(pos.m_nCol, r), TRUE, TRUE, FALSE));
    }
  }
  return TakeText(buffer);
}

void CZELEditTableCtrl::SetColumnData(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  const int R = GetRowsPerRecord();
  const int nEnd = FindLastRow(kWalkExcludeHeaders) + 1;
  if (nEnd <= R) return;
  const CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  CRecPosition first, last;
  ParseCellIndex(lpszIndex ? lpszIndex : L"", L"All", first, last);
  if (first.m_nCol >= 0 && first.m_nRec >= 0 && last.m_nCol >= 0 && last.m_nRec >= 0) {
    CStringArray values;
    for (int fld = first.m_nCol, k = 0; fld <= last.m_nCol; ++fld, ++k) {
      SplitString(parts.GetAt(k), g_chVM, values);
      const CCellPosition pos = RecordToGrid(fld, first.m_nRec);
      if (!pos.IsValid()) continue;
      int i = 0;
      for (int r = pos.m_nRow; r < nEnd; r += R, ++i)
        SetCellText(GetCell(pos.m_nCol, r), i < values.GetSize() ? values[i] : CString(), TRUE,
                    TRUE, FALSE);
    }
  }
  Changed();
}

BSTR CZELEditTableCtrl::GetTitleList() {
  CZELStringBuffer buffer(kTextBlock);
  for (int w = 0; w < GetHeaderRowCount(); ++w) {
    if (w > 0) buffer.WriteWChar(m_nRowsToRecords == 0 ? g_chFM : g_chVM);
    const int r = m_headerRows.GetAt(w);
    for (int c = 1; c < GetColCount(); ++c) {
      CCell* p = GetCell(c, r);
      if (!p || (c > 1 && (p->m_nMergeCols < 0 || p->m_nMergeRows < 0))) continue;
      if (c > 1) buffer.WriteWChar(g_chVM);
      buffer.WriteString(GetCellText(p, TRUE, TRUE, FALSE));
    }
  }
  return TakeText(buffer);
}

void CZELEditTableCtrl::SetTitleList(LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  // Diagnostic dumps of the value and of the delimiters, before anything else.
  WriteDump(L"titlelistdump.txt", strValue.GetString(),
            static_cast<DWORD>(strValue.GetLength() * sizeof(WCHAR)));
  const WCHAR delimiters[6] = {g_chRM, g_chFM, g_chVM, g_chSVM, g_chTM, g_chSTM};
  WriteDump(L"delimiterdump.txt", delimiters, sizeof(delimiters));

  const CStringArgs parts(strValue, g_chFM);
  CStringArray texts;
  int nField = 0;
  for (int w = 0; w < GetHeaderRowCount(); ++w) {
    if (m_nRowsToRecords == 0 || w == 0)
      SplitString(parts.GetAt(m_nRowsToRecords == 0 ? w : 0), g_chVM, texts);
    if (m_nRowsToRecords == 0) nField = 0;
    const int r = m_headerRows.GetAt(w);
    for (int c = 1; c < GetColCount(); ++c) {
      CCell* p = GetCell(c, r);
      if (!p || p->m_nMergeCols < 0 || p->m_nMergeRows < 0) continue;
      const int i = nField++;
      SetCellText(p, i < texts.GetSize() ? texts[i] : CString(), TRUE, TRUE, FALSE);
    }
  }
  Changed();
}

// --- Columns and rows ---

CString CZELEditTableCtrl::GetDataLine(LPCTSTR lpszIndex, bool bColumns) const {
  int nFirst = -1, nLast = -1;
  ParseLineIndex(lpszIndex ? lpszIndex : L"", nFirst, nLast, bColumns ? kLineColumns : 0);
  CString strText;
  if (nFirst < 0 || nLast < 0) return strText;
  CStringArray items;
  for (int n = nFirst; n <= nLast; ++n) {
    const CHeader* h =
        bColumns ? GetColumnHeader(GetHeaderColCount() + n) : GetRowHeader(GetHeaderRowCount() + n);
    if (!h) continue;
    const BYTE flags = h->m_nHeaderFlags;
    CString item;
    item.Format(L"%d%c%d%c%d%c%d%c%d%c%d", static_cast<int>(bColumns ? h->m_fWidth : h->m_fHeight),
                g_chFM, (flags & kHeaderShown) ? 1 : 0, g_chFM, (flags & kHeaderResizable) ? 1 : 0,
                g_chFM, (flags & kHeaderFill) ? 1 : 0, g_chFM,
                static_cast<int>(bColumns ? h->m_fWidthCurrent : h->m_fHeightCurrent), g_chFM,
                (flags & kHeaderCopy) ? 1 : 0);
    bool bListed = false;
    for (INT_PTR i = 0; i < items.GetSize() && !bListed; ++i) bListed = items[i] == item;
    if (bListed) continue;
    if (!items.IsEmpty()) strText += g_chRM;
    strText += item;
    items.Add(item);
  }
  return strText;
}

void CZELEditTableCtrl::SetDataLine(LPCTSTR lpszIndex, LPCTSTR lpszValue, bool bColumns) {
  CStringArgs parts(lpszValue ? lpszValue : L"", g_chFM);
  parts.Trim();
  int nFirst = -1, nLast = -1;
  ParseLineIndex(lpszIndex ? lpszIndex : L"", nFirst, nLast, bColumns ? kLineColumns : 0);
  auto setFlag = [](BYTE& flags, BYTE bit, const CString& part) {
    if (part.IsEmpty()) return;
    if (ArgToInt(part) != 0)
      flags |= bit;
    else
      flags &= static_cast<BYTE>(~bit);
  };
  const CString &strSize = parts.GetAt(0), strShown = parts.GetAt(1);
  for (int n = nFirst; n >= 0 && n <= nLast; ++n) {
    std::vector<CHeader*> cells;
    if (bColumns) {
      for (int w = 0; w < GetHeaderRowCount(); ++w) {
        CCell* p = GetCell(GetHeaderColCount() + n, m_headerRows.GetAt(w));
        if (p && p->IsHeader()) cells.push_back(static_cast<CHeader*>(p));
      }
    } else if (CHeader* p = GetRowHeader(GetHeaderRowCount() + n)) {
      cells.push_back(p);
    }
    for (CHeader* h : cells) {
      if (!strSize.IsEmpty()) {
        int nSize = ArgToInt(strSize);
        if (nSize < m_nMinCellSize) nSize = m_nMinCellSize;
        (bColumns ? h->m_fWidth : h->m_fHeight) = static_cast<float>(nSize);
      }
      if (bColumns || m_nRowsToRecords < 2) setFlag(h->m_nHeaderFlags, kHeaderShown, strShown);
      setFlag(h->m_nHeaderFlags, kHeaderResizable, parts.GetAt(2));
      setFlag(h->m_nHeaderFlags, kHeaderFill, parts.GetAt(3));
      if (!parts.GetAt(4).IsEmpty())
        (bColumns ? h->m_fWidthCurrent : h->m_fHeightCurrent) =
            static_cast<float>(ArgToInt(parts.GetAt(4)));
      setFlag(h->m_nHeaderFlags, kHeaderCopy, parts.GetAt(5));
    }
    // Records of several rows are shown or hidden whole.
    if (!bColumns && m_nRowsToRecords >= 2 && !strShown.IsEmpty()) {
      const int R = m_nRowsToRecords;
      const int nBand = (GetHeaderRowCount() + n) / R * R;
      for (int r = nBand; r < nBand + R; ++r)
        if (CHeader* h = GetRowHeader(r)) setFlag(h->m_nHeaderFlags, kHeaderShown, strShown);
    }
  }
  EndLayoutChange();
}

BSTR CZELEditTableCtrl::GetDataColumn(LPCTSTR lpszIndex) {
  return GetDataLine(lpszIndex, true).AllocSysString();
}

void CZELEditTableCtrl::SetDataColumn(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  SetDataLine(lpszIndex, lpszValue, true);
}

BSTR CZELEditTableCtrl::GetDataRow(LPCTSTR lpszIndex) {
  return GetDataLine(lpszIndex, false).AllocSysString();
}

void CZELEditTableCtrl::SetDataRow(LPCTSTR lpszIndex, LPCTSTR lpszValue) {
  SetDataLine(lpszIndex, lpszValue, false);
}

// --- Rows per record ---

long CZELEditTableCtrl::GetRowsToRecords() { return m_nRowsToRecords; }

void CZELEditTableCtrl::ResetBandMerges(int nStep, bool bMerge) {
  for (int r = 0; nStep > 0 && r < GetRowCount(); r += nStep) {
    if (bMerge)
      MergeCells(0, r, 0, nStep - 1);
    else
      UnmergeCells(0, r);
  }
}

void CZELEditTableCtrl::SetHeaderBand(int nRows) {
  const int h = GetHeaderRowCount();
  if (h < nRows) {
    InsertRows(m_headerRows.GetAt(h - 1) + 1, nRows - h, 0, FALSE, TRUE, TRUE);
    return;
  }
  // The excess counts the header rows above the first data row (all of them
  // without data rows); grid rows 0 to nRows - 1 stay with their texts.
  const int nFirstData = FindFirstRow(kWalkExcludeHeaders, 0);
  std::vector<int> excess;
  for (int w = nRows; w < h; ++w) {
    const int r = m_headerRows.GetAt(w);
    if (nFirstData < 0 || r < nFirstData) excess.push_back(r);
  }
  for (auto it = excess.rbegin(); it != excess.rend(); ++it) DeleteRows(*it, 1, FALSE, TRUE);
}

void CZELEditTableCtrl::SetRowsToRecords(long nValue) {
  ForgetUndo();
  const int N = nValue < 0 ? 0 : nValue > 8 ? 8 : static_cast<int>(nValue);
  if (N == 0 || GetRowCount() == 0) {
    m_nRowsToRecords = N;
    RecalcFieldCount();
    return;
  }
  const int nOld = m_nRowsToRecords;
  if (N == nOld) {
    RecalcFieldCount();
    return;
  }
  if (nOld > 0) ResetBandMerges(nOld, false);
  // Exactly N header rows, whatever the grid had before.
  SetHeaderBand(N);
  const int nData = GetRowCount() - GetHeaderRowCount();
  if (nData % N != 0) InsertRows(-1, N - nData % N, 0, FALSE, FALSE, TRUE);
  ResetBandMerges(N, true);
  m_freezePos.m_nRow = N - 1 > 0 ? N - 1 : 0;
  if (m_scrollPos.m_nRow <= m_freezePos.m_nRow) m_scrollPos.m_nRow = N;
  if (N > nOld) {
    constexpr BYTE kSizing = kHeaderResizable | kHeaderFill;
    m_colHeaderRowFlags &= static_cast<BYTE>(~kSizing);
    for (int r = 1; r < GetRowCount(); ++r)
      if (CHeader* h = GetRowHeader(r)) h->m_nHeaderFlags &= static_cast<BYTE>(~kSizing);
  }

  // The settings that follow the record size, made while the stored value
  // is 0.
  m_nRowsToRecords = 0;
  m_nNewRowCount = N;
  SetModifiedFlag(TRUE);
  CString strStep;
  strStep.Format(L"%c%d", g_chFM, N);
  SetScrollStep(strStep);
  if (m_autoColorsMode & 2) m_autoColorsInterval = N;
  m_nRowsToRecords = N;
  Changed();
  RecalcFieldCount();
  if (N > nOld) EndLayoutChange();
}

// --- Header rows ---

long CZELEditTableCtrl::GetHeaderRowCountProp() { return GetHeaderRowCount(); }

void CZELEditTableCtrl::SetHeaderRowCount(long nValue) {
  const int h = GetHeaderRowCount();
  if (m_nRowsToRecords != 0 || nValue <= 0 || nValue == h || GetRowCount() == 0) return;
  ForgetUndo();
  const int n = static_cast<int>(nValue);
  if (n > h) {
    const bool bNoData = GetDataRowCount() == 0;
    InsertRows(bNoData ? -1 : h, n - h, 0, FALSE, TRUE, TRUE);
    MergeCells(0, 0, 0, n);
    m_freezePos.m_nRow += n - h;
  } else {
    UnmergeCells(0, 0);
    for (int k = h; k > n; --k) {
      const int r = m_headerRows.GetAt(k - 1);
      if (CHeader* p = GetRowHeader(r)) p->m_nHeaderFlags &= static_cast<BYTE>(~kHeaderLine);
      m_headerRows.Remove(r);
      DeleteRows(r, 1, FALSE, TRUE);
    }
    MergeCells(0, 0, 0, n);
    m_freezePos.m_nRow -= h - n;
    if (m_freezePos.m_nRow < 0) m_freezePos.m_nRow = 0;
  }
  if (m_scrollPos.m_nRow >= m_freezePos.m_nRow) m_scrollPos.m_nRow = m_freezePos.m_nRow + 1;
  EndLayoutChange();
}
