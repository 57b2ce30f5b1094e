#include "controls/editor/ZELRecLayout.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

void ParseCounters(const CString& s, int counters[CRecLayout::kLevels]) {
  for (int k = 0; k < CRecLayout::kLevels; ++k) counters[k] = 0;
  int i = 0;
  const int n = s.GetLength();
  while (i < n && s[i] == L' ') ++i;
  if (i < n && s[i] == L'<') ++i;
  for (int k = 0; k < CRecLayout::kLevels && i < n; ++k) {
    bool bNegative = false;
    if (s[i] == L'-') {
      bNegative = true;
      ++i;
    }
    long long v = 0;
    while (i < n && s[i] >= L'0' && s[i] <= L'9') {
      v = std::min<long long>(v * 10 + (s[i] - L'0'), 0x7FFFFFFF);
      ++i;
    }
    counters[k] = static_cast<int>(bNegative ? -v : v);
    while (i < n && s[i] != L',') ++i;
    if (i < n) ++i;  // the comma
  }
}

}  // namespace

namespace {

constexpr int kPositionChars = CRecLayout::kLevels * 12 + 8;

// FormatPosition's text into buffer; returns its length (0: none).
int FormatPositionTo(const int counters[CRecLayout::kLevels], wchar_t* buffer) {
  constexpr int kLevels = CRecLayout::kLevels;
  int c[kLevels];
  int nDeepest = -1;
  for (int k = 0; k < kLevels; ++k) {
    c[k] = std::max(counters[k], 0);
    if (c[k] >= 1) nDeepest = k;
  }
  if (nDeepest < 0) return 0;
  // Built by hand: one entry per record line at load.
  int n = 0;
  for (int k = 0; k <= nDeepest; ++k) buffer[n++] = L' ';
  buffer[n++] = L'<';
  for (int k = 0; k <= nDeepest; ++k) {
    if (k > 0) buffer[n++] = L',';
    wchar_t digits[12];
    int nDigits = 0;
    unsigned v = static_cast<unsigned>(c[k]);
    do {
      digits[nDigits++] = static_cast<wchar_t>(L'0' + v % 10);
      v /= 10;
    } while (v != 0);
    while (nDigits > 0) buffer[n++] = digits[--nDigits];
  }
  buffer[n++] = L'>';
  return n;
}

}  // namespace

CString CRecLayout::FormatPosition(const int counters[kLevels]) {
  wchar_t buffer[kPositionChars];
  const int n = FormatPositionTo(counters, buffer);
  return n > 0 ? CString(buffer, n) : CString();
}

void CRecLayout::SetPosition(int nLine, int nField, int nValue, int nSubValue, int nText,
                             int nSubText) {
  const int c[kLevels] = {nField, nValue, nSubValue, nText, nSubText};
  SetPosition(nLine, c);
}

void CRecLayout::SetPosition(int nLine, const int counters[kLevels]) {
  if (nLine < 0) return;
  if (nLine >= GetCount()) m_aEntries.resize(static_cast<size_t>(nLine) + 1);
  CString& entry = m_aEntries[static_cast<size_t>(nLine)];
  const int nOld = entry.GetLength();
  entry = FormatPosition(counters);
  if (nLine == m_nLongest && entry.GetLength() < nOld)
    RecalcLongest();
  else
    ConsiderLongest(nLine);
}

void CRecLayout::InsertPosition(int nLine, const int counters[kLevels]) {
  if (nLine < 0) nLine = 0;
  if (nLine >= GetCount()) {
    nLine = GetCount();
    m_aEntries.push_back(FormatPosition(counters));
  } else {
    m_aEntries.insert(m_aEntries.begin() + nLine, FormatPosition(counters));
    if (m_nLongest >= nLine) ++m_nLongest;
  }
  ConsiderLongest(nLine);
}

void CRecLayout::InsertLines(int nFirstLine, int nCount, const int counters[kLevels]) {
  if (nCount < 1) return;
  if (nFirstLine < 0) nFirstLine = 0;
  if (nFirstLine >= GetCount()) {
    m_aEntries.resize(static_cast<size_t>(nFirstLine) + static_cast<size_t>(nCount));
  } else {
    m_aEntries.insert(m_aEntries.begin() + nFirstLine, static_cast<size_t>(nCount), CString());
    if (m_nLongest >= nFirstLine) m_nLongest += nCount;
  }
  int nDeepest = -1;
  for (int k = 0; k < kLevels; ++k)
    if (counters[k] >= 1) nDeepest = k;
  if (nDeepest < 0) return;
  int c[kLevels];
  std::copy(counters, counters + kLevels, c);
  for (int i = 0; i < nCount; ++i, ++c[nDeepest]) {
    m_aEntries[static_cast<size_t>(nFirstLine + i)] = FormatPosition(c);
    ConsiderLongest(nFirstLine + i);
  }
}

void CRecLayout::RemoveLines(int nFirstLine, int nCount) {
  if (nFirstLine < 0) {
    nCount += nFirstLine;
    nFirstLine = 0;
  }
  nCount = std::min(nCount, GetCount() - nFirstLine);
  if (nCount <= 0) return;
  m_aEntries.erase(m_aEntries.begin() + nFirstLine, m_aEntries.begin() + nFirstLine + nCount);
  if (m_nLongest >= nFirstLine + nCount) {
    m_nLongest -= nCount;
  } else if (m_nLongest >= nFirstLine) {
    // Left for the end of a batch when one is open.
    m_nLongest = -1;
    RecalcLongest();
  }
}

void CRecLayout::GetPosition(int nLine, int counters[kLevels]) const {
  if (nLine < 0 || nLine >= GetCount()) {
    for (int k = 0; k < kLevels; ++k) counters[k] = 0;
    return;
  }
  ParseCounters(m_aEntries[static_cast<size_t>(nLine)], counters);
}

void CRecLayout::RecalcLongest() {
  if (m_nBatchDepth != 0) {
    m_bLongestStale = true;
    return;
  }
  m_bLongestStale = false;
  m_nLongest = -1;
  int nLength = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const int n = m_aEntries[static_cast<size_t>(i)].GetLength();
    if (n > nLength) {
      nLength = n;
      m_nLongest = i;
    }
  }
  // An array of empty entries has its first one as the longest.
  if (m_nLongest < 0 && GetCount() > 0) m_nLongest = 0;
}

void CRecLayout::ConsiderLongest(int nLine) {
  const int n = m_aEntries[static_cast<size_t>(nLine)].GetLength();
  if (n == 0) return;
  if (m_nLongest < 0 || m_nLongest >= GetCount()) {
    m_nLongest = nLine;
    return;
  }
  const int nLongest = m_aEntries[static_cast<size_t>(m_nLongest)].GetLength();
  // The first of equally long entries is the longest one.
  if (n > nLongest || (n == nLongest && nLine < m_nLongest)) m_nLongest = nLine;
}

CString CRecLayout::GetEntry(int nLine) const {
  if (nLine < 0 || nLine >= GetCount()) return CString();
  return m_aEntries[static_cast<size_t>(nLine)];
}

void CRecLayout::SetEntry(int nLine, const CString& strEntry) {
  if (strEntry.IsEmpty() || nLine < 0) return;
  if (nLine >= GetCount()) m_aEntries.resize(static_cast<size_t>(nLine) + 1);
  m_aEntries[static_cast<size_t>(nLine)] = strEntry;
  if (nLine == m_nLongest)
    RecalcLongest();
  else
    ConsiderLongest(nLine);
}

CString CRecLayout::GetLongestEntry() const {
  if (m_nLongest < 0 || m_nLongest >= GetCount()) return CString();
  return m_aEntries[static_cast<size_t>(m_nLongest)];
}

CString CRecLayout::GetPaddedEntry(int nLine) const {
  CString s = GetEntry(nLine);
  const int nWidth = GetLongestEntry().GetLength();
  while (s.GetLength() < nWidth) s += L' ';
  return s + L' ';
}

int CRecLayout::GetDepth(int nLine) const {
  if (nLine < 0 || nLine >= GetCount()) return -1;
  const CString& s = m_aEntries[static_cast<size_t>(nLine)];
  if (s.IsEmpty()) return -1;
  int n = 0;
  for (int i = 0; i < s.GetLength(); ++i) n += s[i] == L',' ? 1 : 0;
  return n;
}

int CRecLayout::GetCounter(int nLine, int nLevel) const {
  if (nLine < 0 || nLine >= GetCount() || m_aEntries[static_cast<size_t>(nLine)].IsEmpty())
    return -1;
  if (nLevel < 0 || nLevel >= kLevels) return 0;
  int c[kLevels];
  GetPosition(nLine, c);
  return c[nLevel];
}

void CRecLayout::RenumberAfterRemoval(int nLine, const int amounts[kLevels]) {
  for (int l = std::max(nLine, 0); l < GetCount(); ++l) {
    // A continuation line has no position to renumber; stopping there
    // would leave the items after a line break numbered wrongly.
    if (m_aEntries[static_cast<size_t>(l)].IsEmpty()) continue;
    int c[kLevels], n[kLevels];
    GetPosition(l, c);
    bool bSame = true, bAllBelowTwo = true;
    for (int k = 0; k < kLevels; ++k) {
      n[k] = c[k] == 0 ? 0 : std::max(c[k] - amounts[k], 1);
      bSame = bSame && n[k] == c[k];
      bAllBelowTwo = bAllBelowTwo && c[k] < 2;
    }
    if (bSame || bAllBelowTwo) return;
    SetPosition(l, n);
  }
}

void CRecLayout::ShiftAfterInsert(int nLine, int nLevel, int nAmount) {
  if (nLine < 0 || nLine >= GetCount() || nLevel < 0 || nLevel >= kLevels) return;
  int ref[kLevels];
  GetPosition(nLine, ref);
  int nPreviousValue = -1;
  for (int l = nLine; l < GetCount(); ++l) {
    // A continuation line has no position to shift: shifting it would turn
    // a line break of the record into a new field.
    if (m_aEntries[static_cast<size_t>(l)].IsEmpty()) continue;
    int c[kLevels];
    GetPosition(l, c);
    if (c[0] == 1 && nPreviousValue > c[1]) return;
    // Field 1 after the first line is the next record's first field, whose
    // numbering is its own.
    if (nLevel == 0 && c[0] == 1 && l > nLine) return;
    for (int k = 0; k < nLevel; ++k)
      if (c[k] != ref[k]) return;
    c[nLevel] += nAmount;
    SetPosition(l, c);
    nPreviousValue = c[1];
  }
}

int CRecLayout::GetDelimiterLevel(int nLine) const {
  const int d = GetDepth(nLine);
  if (d < 0) return -1;
  int c[kLevels];
  GetPosition(nLine, c);
  for (int k = d; k > 0; --k)
    if (c[k] > 1) return k;
  return 0;
}

BOOL CRecLayout::BuildFromRecord(LPCWSTR pText, int nLength, WCHAR chFM, WCHAR chRM,
                                 CString* pDocument) {
  // The entries there are written over, so a record loaded after another
  // reuses their strings instead of freeing and making one per line.
  m_nLongest = -1;
  m_bLongestStale = false;
  size_t nEntries = 0;
  const auto entry = [this, &nEntries](const wchar_t* p, int nChars) {
    if (nEntries < m_aEntries.size()) {
      CString& s = m_aEntries[nEntries];
      if (nChars > 0)
        s.SetString(p, nChars);
      else
        s.Empty();
    } else if (nChars > 0) {
      m_aEntries.emplace_back(p, nChars);
    } else {
      m_aEntries.emplace_back();
    }
    ++nEntries;
  };
  entry(L" <1>", 4);
  m_nLongest = 0;
  const int n = pText != nullptr ? std::max(nLength, 0) : 0;
  const auto isField = [chFM](WCHAR ch) { return IsFieldMark(ch, chFM); };
  const auto isRecord = [chRM](WCHAR ch) { return IsRecordMark(ch, chRM); };
  // The document is written once where it stays: every mark becomes two
  // units (CR LF), so its length is known before.
  CString strDocument;
  WCHAR* pOut = nullptr;
  int nOut = 0;
  if (pDocument != nullptr) {
    for (int i = 0; i < n; ++i) nOut += isField(pText[i]) || isRecord(pText[i]) ? 2 : 1;
    pOut = strDocument.GetBufferSetLength(nOut);
  }
  BOOL bRecordMarks = FALSE;
  int nField = 1;
  // Below every mark a unit other than the line feed is plain text.
  const WCHAR chLowest = LowestMark(chFM, chRM);
  for (int i = 0; i < n; ++i) {
    const WCHAR ch = pText[i];
    if (ch < chLowest && ch != L'\n') {
      if (pOut != nullptr) *pOut++ = ch;
      continue;
    }
    if (isField(ch) || isRecord(ch)) {
      if (pOut != nullptr) {
        *pOut++ = L'\r';
        *pOut++ = L'\n';
      }
      if (isField(ch)) {
        wchar_t buffer[kPositionChars];
        const std::array<int, kLevels> counters{++nField, 0, 0, 0, 0};
        entry(buffer, FormatPositionTo(counters.data(), buffer));
      } else {
        bRecordMarks = TRUE;
        nField = 1;
        entry(L" <1>", 4);
      }
    } else {
      if (pOut != nullptr) *pOut++ = ch;
      if (ch == L'\n') entry(nullptr, 0);
    }
  }
  m_aEntries.resize(nEntries);
  RecalcLongest();
  if (pDocument != nullptr) {
    strDocument.ReleaseBufferSetLength(nOut);
    *pDocument = strDocument;
  }
  return bRecordMarks;
}
