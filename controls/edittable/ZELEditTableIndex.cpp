// The three index syntaxes of the EditTable's arguments.
#include "controls/edittable/ZELEditTableCtrl.h"

#include <cwchar>

#include "core/helpers/StringArgs.h"

namespace {

// Nothing marks text in none of the three syntaxes; Resolve turns it into -1, -1.
enum class Form { Number, All, Range, Nothing };

struct Part {
  Form form = Form::Nothing;
  int a = 0;
  int b = 0;
};

// Digits with one optional leading '-' (the empty text and a lone '-' read 0).
bool IsNumber(const CString& s) {
  const int n = s.GetLength();
  for (int i = 0; i < n; ++i) {
    const wchar_t c = s[i];
    if (c == L'-' && i == 0) continue;
    if (c < L'0' || c > L'9') return false;
  }
  return true;
}

int ToNumber(const CString& s) { return ArgToInt(s); }

// The number test comes first, so "-3" is the number -3 and not a range with an empty left side,
// while "3-5" fails it and splits at its first dash into 3 and 5.
Part Classify(CString s) {
  s.Trim();
  Part p;
  if (IsNumber(s)) {
    p.form = Form::Number;
    p.a = p.b = ToNumber(s);
  } else if (s.CompareNoCase(L"All") == 0) {
    p.form = Form::All;
  } else if (s.Find(L'-') >= 0) {
    const int nAt = s.Find(L'-');
    p.form = Form::Range;
    p.a = ToNumber(s.Left(nAt));
    p.b = ToNumber(s.Mid(nAt + 1));
  }
  return p;
}

int Clamp(int n, int lo, int hi) { return n < lo ? lo : n > hi ? hi : n; }

// A range counted from 1 (results from nBase: 1 or 0) over nMax things.
void Resolve(const Part& p, int nMax, int nBase, int& nFirst, int& nLast) {
  nFirst = nLast = -1;
  switch (p.form) {
    case Form::Number:
      // A number outside 1..nMax names nothing, while a range is cut to fit: over 10 things with
      // nBase 0, "12" gives -1, -1 but "8-12" gives 7, 9.
      if (p.a >= 1 && p.a <= nMax) nFirst = nLast = p.a - 1 + nBase;
      break;
    case Form::All:
      if (nMax >= 1) {
        nFirst = nBase;
        nLast = nMax - 1 + nBase;
      }
      break;
    case Form::Range: {
      // With nothing to count, Clamp's bounds would be 1 and 0 and yield a position that does not
      // exist.
      if (nMax < 1) break;
      int a = Clamp(p.a, 1, nMax), b = Clamp(p.b, 1, nMax);
      if (b < a) std::swap(a, b);
      nFirst = a - 1 + nBase;
      nLast = b - 1 + nBase;
      break;
    }
    case Form::Nothing:
      break;
  }
}

CString StripC(CString s) {
  s.Trim();
  if (!s.IsEmpty() && (s[0] == L'C' || s[0] == L'c')) {
    s = s.Mid(1);
    s.Trim();
  }
  return s;
}

}  // namespace

void CZELEditTableCtrl::ParseCellIndex(const CString& strField, const CString& strRecord,
                                       CRecPosition& first, CRecPosition& last) {
  first = CRecPosition(-1, -1);
  last = CRecPosition(-1, -1);
  CString f = strField, r = strRecord;
  f.Trim();
  r.Trim();
  // Both positions stay -1, -1 here. Further down, column and record resolve apart, so one may be
  // -1 while the other is found.
  if (f.IsEmpty() || r.IsEmpty() || GetRowCount() == 0) return;
  if (m_nRowsToRecords >= 1 && m_nRowsToRecords >= GetRowCount()) AfxThrowInvalidArgException();
  const int nFields = m_nRowsToRecords < 1 ? GetDataColumnCount() : m_nFieldCount;
  Resolve(Classify(f), nFields, 1, first.m_nCol, last.m_nCol);
  Resolve(Classify(r), GetRecordCount(), 1, first.m_nRec, last.m_nRec);
}

void CZELEditTableCtrl::ParseLineIndex(const CString& strText, int& nFirst, int& nLast,
                                       int nOptions) const {
  CString s = strText;
  s.Trim();
  // Empty text leaves nFirst and nLast as the caller set them; other text sets them, to -1 where
  // it names no line.
  if (s.IsEmpty()) return;
  const bool bColumns = (nOptions & kLineColumns) != 0;
  const bool bHeaders = (nOptions & kLineHeaders) != 0;
  if (bColumns && bHeaders) s = StripC(s);
  int nCount;
  if (bColumns)
    nCount = bHeaders ? GetHeaderColCount() : GetDataColumnCount();
  else
    nCount = bHeaders ? GetHeaderRowCount() : GetDataRowCount();
  if (GetRowCount() == 0) nCount = 0;
  Resolve(Classify(s), nCount, 0, nFirst, nLast);
}

int CZELEditTableCtrl::ParseHeaderIndex(const CString& strFirst, const CString& strSecond,
                                        int bounds[4]) const {
  for (int i = 0; i < 4; ++i) bounds[i] = -1;
  CString a = strFirst, b = strSecond;
  a.Trim();
  b.Trim();
  if (a.IsEmpty() || b.IsEmpty() || GetRowCount() == 0) return 0;
  const int R = m_nRowsToRecords;
  const int nPer = R < 1 ? 1 : R;
  int nKind;
  CString strLines, strPositions;
  int nMaxLines, nMaxPositions;
  const Part firstPart = Classify(a);
  if (a[0] == L'C' || a[0] == L'c' || (firstPart.form == Form::Number && firstPart.a == 1)) {
    nKind = kHeaderIndexColumns;
    strLines = StripC(a);
    strPositions = b;
    nMaxLines = GetHeaderColCount();
    nMaxPositions = GetRowCount() / nPer;
  } else {
    nKind = kHeaderIndexRows;
    strLines = b;
    strPositions = a;
    nMaxLines = GetHeaderRowCount() / nPer;
    // Position 1 is the corner, so with records of several rows the fields count from 2 and the
    // limit is one above m_nFieldCount.
    nMaxPositions = R == 0 ? GetColCount() : m_nFieldCount + 1;
  }
  const Part lines = Classify(strLines);
  const Part positions = Classify(strPositions);
  const bool bLinesAll = lines.form == Form::All, bPositionsAll = positions.form == Form::All;
  if (bLinesAll || bPositionsAll) nKind |= kHeaderIndexCorner;
  // The bounds stay -1 here; the flag alone tells the caller that everything is meant.
  if (bLinesAll && bPositionsAll) return nKind | kHeaderIndexAllBoth;

  Resolve(lines, nMaxLines, 1, bounds[0], bounds[1]);
  if (positions.form == Form::Number && positions.a == 1) {
    // Position 1 is the corner.
    if (bounds[0] != -1) nKind |= kHeaderIndexCorner;
  } else {
    // "0-3" sets the corner flag, and Resolve then clamps it to positions 1 to 3.
    if (positions.form == Form::Range && (positions.a == 0 || positions.b == 0))
      nKind |= kHeaderIndexCorner;
    Resolve(positions, nMaxPositions, 1, bounds[2], bounds[3]);
  }
  return nKind;
}

bool CZELEditTableCtrl::IsIndexNumber(const CString& text) { return IsNumber(text); }
