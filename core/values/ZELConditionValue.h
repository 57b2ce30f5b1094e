// CZELConditionValue: the typed operand of a condition (none, flag, number
// or text) with its text form, truth, order and text matching. Values are
// immutable once made, so copies share their decimal number.
#pragma once

#include <memory>

#include "mfc/Core.h"
#include "core/values/Number.h"

class CZELConditionValue : public CObject {
  DECLARE_DYNAMIC(CZELConditionValue)

 public:
  enum : BYTE { TypeNone = 0, TypeFlag = 1, TypeNumber = 2, TypeText = 3 };

  CZELConditionValue() noexcept {}
  CZELConditionValue(bool value) noexcept : m_nType(TypeFlag), m_nFlag(value ? 1 : 0) {}
  CZELConditionValue(long value) noexcept : m_nType(TypeNumber), m_nNumber(value) {}
  // An int (or a BOOL) is a number; number 0 and 1 behave exactly as the
  // flags in every comparison, text form and truth test.
  CZELConditionValue(int value) noexcept : CZELConditionValue(static_cast<long>(value)) {}
  // "1" and "0" give flags, a numeric text (optional leading '-' characters
  // before at least one digit, nothing but digits after; or the empty text)
  // a number, anything else a text. The text is kept in every case; null is
  // the empty text.
  CZELConditionValue(LPCWSTR text);
  // The same, sharing the string's buffer.
  CZELConditionValue(const CString& text);

  CZELConditionValue(const CZELConditionValue& other);
  CZELConditionValue(CZELConditionValue&& other) noexcept;
  CZELConditionValue& operator=(const CZELConditionValue& other);
  CZELConditionValue& operator=(CZELConditionValue&& other) noexcept;
  ~CZELConditionValue() override = default;

  BYTE GetType() const noexcept { return m_nType; }
  bool GetFlag() const noexcept { return m_nFlag != 0; }
  // The number's value; 0 unless the type is number.
  zel::Number GetNumber() const;
  // The text the value was made from; empty for values not made from text.
  const CString& GetSourceText() const noexcept { return m_strText; }

  // The source text when not empty; else "1"/"0" for a flag, the number
  // rounded half away from zero to a whole number, or "" for none.
  CString GetText() const;
  // Flag: its value; number: not 0; text: not empty and not starting with
  // '0'; none: false.
  bool IsTrue() const;
  // Negative, 0 or positive. None sorts first; flags and numbers compare by
  // value; anything against a text compares the text forms ignoring case.
  int Compare(const CZELConditionValue& other) const;
  // On the upper-cased text forms; an empty other matches everything.
  bool StartsWith(const CZELConditionValue& other) const;
  bool EndsWith(const CZELConditionValue& other) const;
  bool Contains(const CZELConditionValue& other) const;

  // Whether a text makes a number by the rule above.
  static bool IsNumericText(LPCWSTR text);

 private:
  friend class CZELConditionEngine;

  void Classify();
  // Makes this value the flag, in place (the evaluator's results).
  void AssignFlag(bool value) {
    m_nType = TypeFlag;
    m_nFlag = value ? 1 : 0;
    m_nNumber = 0;
    if (m_pNumber) m_pNumber.reset();
    if (!m_strText.IsEmpty()) m_strText.Empty();
  }

  // Numbers that fit a long are kept inline (m_pNumber null); others,
  // read from long digit texts, are shared between copies.
  bool HasInlineNumber() const noexcept { return !m_pNumber; }
  int CompareNumbers(const CZELConditionValue& other) const;

  BYTE m_nType = TypeNone;
  BYTE m_nFlag = 0;
  long m_nNumber = 0;
  std::shared_ptr<const zel::Number> m_pNumber;
  CString m_strText;
};
