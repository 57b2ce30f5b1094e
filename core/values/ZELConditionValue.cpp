#include "core/values/ZELConditionValue.h"

#include <string.h>
#include <wchar.h>

IMPLEMENT_DYNAMIC(CZELConditionValue, CObject)

namespace {

bool IsAscii(const CString& text) {
  for (const wchar_t* p = text.GetString(); *p; ++p) {
    if (*p >= 0x80) return false;
  }
  return true;
}

wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

bool EqualUpper(const wchar_t* a, const wchar_t* b, int count) {
  for (int i = 0; i < count; ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// The text forms of a and b, and whether both are ASCII: then the
// upper-casing maps a to z only and is done while comparing.
struct MatchTexts {
  MatchTexts(const CZELConditionValue& left, const CZELConditionValue& right)
      : a(left.GetText()), b(right.GetText()), ascii(IsAscii(a) && IsAscii(b)) {
    if (!ascii) {
      a.MakeUpper();
      b.MakeUpper();
    }
  }
  bool At(int index) const {
    const int count = b.GetLength();
    if (index < 0 || index + count > a.GetLength()) return false;
    const wchar_t* pa = a.GetString() + index;
    return ascii ? EqualUpper(pa, b.GetString(), count) : wmemcmp(pa, b.GetString(), count) == 0;
  }

  CString a;
  CString b;
  bool ascii;
};

}  // namespace

bool CZELConditionValue::IsNumericText(LPCWSTR text) {
  if (!text || !*text) return true;
  const wchar_t* p = text;
  while (*p == L'-') ++p;
  // The '-' characters must stand before a digit.
  if (*p < L'0' || *p > L'9') return false;
  for (; *p; ++p) {
    if (*p < L'0' || *p > L'9') return false;
  }
  return true;
}

CZELConditionValue::CZELConditionValue(LPCWSTR text) : m_strText(text) { Classify(); }

CZELConditionValue::CZELConditionValue(const CString& text) : m_strText(text) { Classify(); }

void CZELConditionValue::Classify() {
  const wchar_t* p = m_strText.GetString();
  if (p[0] == L'1' && p[1] == 0) {
    m_nType = TypeFlag;
    m_nFlag = 1;
    return;
  }
  if (p[0] == L'0' && p[1] == 0) {
    m_nType = TypeFlag;
    return;
  }
  if (!IsNumericText(p)) {
    m_nType = TypeText;
    return;
  }
  m_nType = TypeNumber;
  // One sign and up to nine digits fit a long exactly: read them here rather
  // than through the decimal's text reader, which gives the same value.
  const bool negative = p[0] == L'-';
  const wchar_t* digits = negative ? p + 1 : p;
  const size_t count = wcslen(digits);
  if (count <= 9 && (count == 0 || digits[0] != L'-')) {
    long value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 10 + (digits[i] - L'0');
    m_nNumber = negative ? -value : value;
    return;
  }
  m_pNumber = std::make_shared<const zel::Number>(zel::StringBase<char>(p));
}

CZELConditionValue::CZELConditionValue(const CZELConditionValue& other)
    : CObject(),
      m_nType(other.m_nType),
      m_nFlag(other.m_nFlag),
      m_nNumber(other.m_nNumber),
      m_pNumber(other.m_pNumber),
      m_strText(other.m_strText) {}

CZELConditionValue::CZELConditionValue(CZELConditionValue&& other) noexcept
    : CObject(),
      m_nType(other.m_nType),
      m_nFlag(other.m_nFlag),
      m_nNumber(other.m_nNumber),
      m_pNumber(std::move(other.m_pNumber)),
      m_strText(std::move(other.m_strText)) {}

CZELConditionValue& CZELConditionValue::operator=(const CZELConditionValue& other) {
  m_nType = other.m_nType;
  m_nFlag = other.m_nFlag;
  m_nNumber = other.m_nNumber;
  m_pNumber = other.m_pNumber;
  m_strText = other.m_strText;
  return *this;
}

CZELConditionValue& CZELConditionValue::operator=(CZELConditionValue&& other) noexcept {
  m_nType = other.m_nType;
  m_nFlag = other.m_nFlag;
  m_nNumber = other.m_nNumber;
  m_pNumber = std::move(other.m_pNumber);
  m_strText = std::move(other.m_strText);
  return *this;
}

zel::Number CZELConditionValue::GetNumber() const {
  if (m_nType != TypeNumber) return zel::Number();
  return m_pNumber ? *m_pNumber : zel::Number(m_nNumber);
}

CString CZELConditionValue::GetText() const {
  if (!m_strText.IsEmpty()) return m_strText;
  switch (m_nType) {
    case TypeFlag:
      return m_nFlag ? CString(L"1") : CString(L"0");
    case TypeNumber: {
      if (HasInlineNumber()) {
        CString text;
        text.Format(L"%ld", m_nNumber);
        return text;
      }
      return CString(m_pNumber->ToString(0).c_str());
    }
    default:
      return CString();
  }
}

bool CZELConditionValue::IsTrue() const {
  switch (m_nType) {
    case TypeFlag:
      return m_nFlag != 0;
    case TypeNumber:
      return HasInlineNumber() ? m_nNumber != 0 : m_pNumber->Compare(zel::Number()) != 0;
    case TypeText:
      return !m_strText.IsEmpty() && m_strText[0] != L'0';
    default:
      return false;
  }
}

int CZELConditionValue::CompareNumbers(const CZELConditionValue& other) const {
  // A flag takes part as the number 0 or 1.
  const long left = m_nType == TypeFlag ? m_nFlag : m_nNumber;
  const long right = other.m_nType == TypeFlag ? other.m_nFlag : other.m_nNumber;
  const bool leftInline = m_nType == TypeFlag || HasInlineNumber();
  const bool rightInline = other.m_nType == TypeFlag || other.HasInlineNumber();
  if (leftInline && rightInline) return left < right ? -1 : (left > right ? 1 : 0);
  const zel::Number a = leftInline ? zel::Number(left) : *m_pNumber;
  const zel::Number b = rightInline ? zel::Number(right) : *other.m_pNumber;
  return a.Compare(b);
}

int CZELConditionValue::Compare(const CZELConditionValue& other) const {
  if (m_nType == TypeNone) return other.m_nType == TypeNone ? 0 : -1;
  if (other.m_nType == TypeNone) return 1;
  if (m_nType == TypeText || other.m_nType == TypeText) return GetText().CompareNoCase(other.GetText());
  if (m_nType == TypeFlag && other.m_nType == TypeFlag) return m_nFlag - other.m_nFlag;
  return CompareNumbers(other);
}

bool CZELConditionValue::StartsWith(const CZELConditionValue& other) const {
  return MatchTexts(*this, other).At(0);
}

bool CZELConditionValue::EndsWith(const CZELConditionValue& other) const {
  const MatchTexts texts(*this, other);
  return texts.At(texts.a.GetLength() - texts.b.GetLength());
}

bool CZELConditionValue::Contains(const CZELConditionValue& other) const {
  const MatchTexts texts(*this, other);
  if (texts.b.IsEmpty()) return true;
  if (!texts.ascii) return texts.a.Find(texts.b.GetString()) >= 0;
  for (int i = 0; i + texts.b.GetLength() <= texts.a.GetLength(); ++i) {
    if (texts.At(i)) return true;
  }
  return false;
}
