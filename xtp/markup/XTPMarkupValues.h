// The small value classes of markup: text, integers, doubles, enumeration
// values, booleans and the resource keys that name a system colour. The
// common ones are shared instances, which must never be changed.
#pragma once

#include <windows.h>

#include "xtp/markup/XTPMarkupObject.h"

class CXTPMarkupString : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupString)

 public:
  // nLength −1: up to the terminator.
  explicit CXTPMarkupString(LPCWSTR lpszValue = nullptr, int nLength = -1);
  ~CXTPMarkupString() override;

  // The shared empty, one-space and one-line-feed texts where they fit, else
  // a new string (a new reference either way).
  static CXTPMarkupString* CreateValue(LPCWSTR lpszValue, int nLength = -1);

  operator LPCWSTR() const { return m_lpszValue; }
  int GetLength() const { return m_nLength; }

  UINT GetHash() const override;
  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;

 private:
  // Short texts (words, numbers, names: most of markup's) live inside the
  // object, which saves an allocation each.
  enum { kInlineLength = 7 };
  static void CopyShortText(LPWSTR lpszTo, LPCWSTR lpszFrom, int nLength);
  LPWSTR m_lpszValue;
  int m_nLength;
  WCHAR m_szInline[kInlineLength + 1];
};

class CXTPMarkupInt : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupInt)

 public:
  explicit CXTPMarkupInt(int nValue = 0) : m_nValue(nValue) {}

  operator int() const { return m_nValue; }

  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  // Any text: leading white space, a sign and decimal digits, as _wtoi reads.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

 private:
  int m_nValue;
};

class CXTPMarkupDouble : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupDouble)

 public:
  explicit CXTPMarkupDouble(double dValue = 0) : m_dValue(dValue) {}

  operator double() const { return m_dValue; }

  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  // The whole text one number: spaces, a sign, digits with at most one ".".
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

  // The markup number at p (spaces, sign, digits with at most one "." and at
  // least one digit, trailing spaces); p moves past it. FALSE when there is none.
  static BOOL ReadNumber(LPCWSTR& p, double& dValue);

 private:
  double m_dValue;
};

class CXTPMarkupEnum : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupEnum)

 public:
  explicit CXTPMarkupEnum(int nValue = 0) : m_nValue(nValue) {}

  // Shared for 0 to 7, else a new object (a new reference either way).
  static CXTPMarkupEnum* CreateValue(int nValue);

  operator int() const { return m_nValue; }

  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;

 private:
  int m_nValue;
};

class CXTPMarkupBool : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupBool)

 public:
  explicit CXTPMarkupBool(BOOL bValue = FALSE) : m_bValue(bValue ? 1 : 0) {}

  // The shared instance (a new reference).
  static CXTPMarkupBool* CreateValue(BOOL bValue);

  operator BOOL() const { return m_bValue; }

  UINT GetHash() const override { return static_cast<UINT>(m_bValue); }
  BOOL IsEqualTo(const CXTPMarkupObject* pObject) const override;
  // "True" or "False" without regard to case.
  CXTPMarkupObject* ConvertFrom(CXTPMarkupBuilder* pBuilder, CXTPMarkupObject* pObject) override;

 private:
  BOOL m_bValue;
};

// Resource keys that name a Windows system colour (a GetSysColor index).
class CXTPMarkupColorKey : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupColorKey)

 public:
  explicit CXTPMarkupColorKey(int nIndex = 0) : m_nIndex(nIndex) {}
  int GetIndex() const { return m_nIndex; }

 private:
  int m_nIndex;
};

class CXTPMarkupBrushKey : public CXTPMarkupObject {
  DECLARE_MARKUPCLASS(CXTPMarkupBrushKey)

 public:
  explicit CXTPMarkupBrushKey(int nIndex = 0) : m_nIndex(nIndex) {}
  int GetIndex() const { return m_nIndex; }

 private:
  int m_nIndex;
};

// Names of the markup language compared without regard to ASCII case.
BOOL XTPMarkupNameEqualNoCase(LPCWSTR lpszText, LPCWSTR lpszName);
