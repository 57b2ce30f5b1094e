// The field layout of record mode: for every document line the position in
// the record where that line begins ("  <3,2>": field 3, value 2), or empty
// for a line that continues the item above it. Window-free; lines 0-based.
#pragma once

#include <algorithm>
#include <vector>

#include "mfc/Core.h"

class CRecLayout {
 public:
  static constexpr int kLevels = 5;

  CRecLayout() = default;
  virtual ~CRecLayout() = default;

  // Counters below 0 count as 0; the deepest counter >= 1 decides the form.
  static CString FormatPosition(const int counters[kLevels]);

  void SetPosition(int nLine, int nField, int nValue = 0, int nSubValue = 0, int nText = 0,
                   int nSubText = 0);
  void SetPosition(int nLine, const int counters[kLevels]);
  void InsertPosition(int nLine, const int counters[kLevels]);
  void InsertLines(int nFirstLine, int nCount, const int counters[kLevels]);
  void RemoveLines(int nFirstLine, int nCount);
  // Zeros for an empty entry or a line outside the array.
  void GetPosition(int nLine, int counters[kLevels]) const;
  void RecalcLongest();
  // After a batch: the full scan only when one was left for its end; every
  // other change keeps the longest entry as it goes.
  void UpdateLongest() {
    if (m_bLongestStale) RecalcLongest();
  }
  CString GetEntry(int nLine) const;
  void SetEntry(int nLine, const CString& strEntry);
  CString GetLongestEntry() const;
  CString GetPaddedEntry(int nLine) const;
  int GetDepth(int nLine) const;
  int GetCounter(int nLine, int nLevel) const;
  void RenumberAfterRemoval(int nLine, const int amounts[kLevels]);
  void ShiftAfterInsert(int nLine, int nLevel, int nAmount);

  // The level of the delimiter in front of the line when the record is
  // rebuilt (0 field ... 4 subtext), -1 for an empty entry: the line break
  // in front of it stays.
  int GetDelimiterLevel(int nLine) const;
  // Empties the layout and builds it from a record of nLength characters:
  // *pDocument gets the text with a CR LF for every field or record mark.
  // U+F0FE and U+F0FF always mark fields and records; chFM and chRM (the
  // process's own marks) do too, or a record from an old host engine,
  // marked with those, would load as one line. TRUE when a record mark was
  // seen.
  BOOL BuildFromRecord(LPCWSTR pText, int nLength, WCHAR chFM, WCHAR chRM, CString* pDocument);
  // A field or record mark of BuildFromRecord, which the document has as
  // CR LF.
  static bool IsFieldMark(WCHAR ch, WCHAR chFM) { return ch == 0xF0FE || ch == chFM; }
  static bool IsRecordMark(WCHAR ch, WCHAR chRM) { return ch == 0xF0FF || ch == chRM; }
  // The lowest unit IsFieldMark or IsRecordMark takes for a mark: every
  // unit below it is none.
  static WCHAR LowestMark(WCHAR chFM, WCHAR chRM) {
    return std::min<WCHAR>({0xF0FE, chFM, chRM});
  }

  void BeginBatch() { ++m_nBatchDepth; }
  void EndBatch() {
    if (m_nBatchDepth > 0) --m_nBatchDepth;
  }
  void Clear() {
    m_aEntries.clear();
    m_nLongest = -1;
    m_bLongestStale = false;
  }
  int GetCount() const { return static_cast<int>(m_aEntries.size()); }
  int GetLongestIndex() const { return m_nLongest; }

 private:
  // The entry at nLine became non-empty or longer: it may be the longest.
  void ConsiderLongest(int nLine);

  int m_nBatchDepth = 0;
  int m_nLongest = -1;
  // A scan was asked for inside a batch.
  bool m_bLongestStale = false;
  std::vector<CString> m_aEntries;
};
