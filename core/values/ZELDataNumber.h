// CZELDataNumber: a typed value holding a decimal number (zel::Number). The
// text it was last set from is kept and given back by the text forms, so
// "1.50" reads back as "1.50"; every other change of the value drops it.
#pragma once

#include "core/values/Number.h"
#include "core/values/ZELData.h"

class CZELDataNumber : public CZELData {
  DECLARE_SERIAL(CZELDataNumber)

 public:
  CZELDataNumber();  // 0, not null
  explicit CZELDataNumber(const zel::Number& value);
  CZELDataNumber(const CZELDataNumber& other);
  CZELDataNumber& operator=(const CZELDataNumber& other);
  CZELDataNumber& operator=(const zel::Number& value);

  // The decimal value (also when null).
  const zel::Number& GetValue() const { return m_value; }

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeNumber; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override { return GetISO(); }
  void SetInternal(LPCWSTR text) override { SetISO(text); }
  CString GetISO() const override;
  void SetISO(LPCWSTR text) override;
  // The text the value was last set from, without a copy; empty when the
  // value changed since (GetISO then builds the text).
  const CString& GetSetText() const { return m_strText; }
  // zel::Number::Format with the conversion as a number mask.
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  // The value's text with all digits.
  CString ValueText() const;
  void SetValueText(const CString& text);

  zel::Number m_value;
  CString m_strText;  // the text last set, or empty
};
