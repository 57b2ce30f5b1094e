// CZELDataText and CZELDataTextNoCase: typed values holding a text. A new
// text is null and stays so when its text is set: the null flag changes only
// when the value is loaded (Serialize, Read), and the text forms, Format and
// Compare do not look at it.
#pragma once

#include "core/values/ZELData.h"

class CZELDataText : public CZELData {
  DECLARE_SERIAL(CZELDataText)

 public:
  CZELDataText();  // null, empty

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeText; }
  // Case-sensitive, against a Text only (0 for anything else).
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override { return m_strValue; }
  void SetInternal(LPCWSTR text) override { SetISO(text); }
  CString GetISO() const override { return m_strValue; }
  // The text itself, without a copy, for writers of many values.
  const CString& GetTextRef() const { return m_strValue; }
  void SetISO(LPCWSTR text) override;
  // The conversion with every "%S%" replaced by the text.
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  CString m_strValue;
};

class CZELDataTextNoCase : public CZELDataText {
  DECLARE_SERIAL(CZELDataTextNoCase)

 public:
  CZELDataTextNoCase() = default;

  int GetType() const override { return typeTextNoCase; }
  // Without regard to case (A to Z) against a TextNoCase, case-sensitive
  // against a Text, 0 for anything else.
  int Compare(const CZELData* other) const override;
};
