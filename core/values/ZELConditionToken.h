// One token of a condition text, as the condition engine's tokenizer stores
// it. The text is always upper case.
#pragma once

#include "mfc/Core.h"

class CZELConditionToken : public CObject {
  DECLARE_DYNAMIC(CZELConditionToken)

 public:
  enum : int {
    TokenNone = 0,         // the empty token read past the end
    TokenWord = 1,         // ASCII letter, then ASCII letters and digits
    TokenNumber = 2,       // digits 0 to 9
    TokenOperator = 3,     // a run of ! < > = # & |
    TokenText = 4,         // the characters between two quotes, never empty
    TokenQuote = 5,        // one ' or "
    TokenParenthesis = 6,  // one ( or )
  };

  CZELConditionToken() = default;
  CZELConditionToken(int type, const CString& text) : m_strText(text), m_nType(type) {}
  CZELConditionToken(const CZELConditionToken& other) : CObject(), m_strText(other.m_strText), m_nType(other.m_nType) {}
  CZELConditionToken& operator=(const CZELConditionToken& other) {
    m_strText = other.m_strText;
    m_nType = other.m_nType;
    return *this;
  }
  ~CZELConditionToken() override = default;

  CString m_strText;
  int m_nType = TokenNone;
};
