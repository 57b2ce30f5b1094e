// CZELDataBool: a typed value holding true or false. A new Bool is false and
// not null. Its text forms are "1" and "0"; a text sets it by its leading
// integer (not 0 = true).
#pragma once

#include "core/values/ZELData.h"

class CZELDataBool : public CZELData {
  DECLARE_SERIAL(CZELDataBool)

 public:
  CZELDataBool();
  CZELDataBool(const CZELDataBool& other);
  CZELDataBool& operator=(const CZELDataBool& other);

  void Serialize(CArchive& ar) override;
  int GetType() const override { return typeBool; }
  int Compare(const CZELData* other) const override;
  CString GetInternal() const override { return GetISO(); }
  void SetInternal(LPCWSTR text) override { SetISO(text); }
  CString GetISO() const override;
  void SetISO(LPCWSTR text) override;
  // "[shown when true|shown when false]" choices; see ZELDataFormat.cpp.
  CString Format(LPCWSTR conversion) const override;
  void Write(CZELBuffer& buffer) const override;
  void Read(CZELReader& reader) override;

 protected:
  BYTE m_bValue;  // 0 or 1
};
