// The tokenizer under the markup builder: one character of look-ahead, one
// token per call, only the lexical grammar (no namespaces, no document type
// declarations, no validation of names).
#pragma once

#include <windows.h>

class CXTPMarkupParser {
 public:
  enum TokenType {
    TokenError = -1,
    TokenEnd = 0,
    TokenStartElement = 1,
    TokenEndElement = 2,
    TokenAttribute = 3,
    TokenText = 4,
    TokenWhitespace = 5,
    TokenData = 6,
    TokenCommentStart = 7,
    TokenCommentEnd = 8,
    TokenCDataStart = 9,
    TokenCDataEnd = 10,
    TokenPIStart = 11,
    TokenPIEnd = 12,
  };

  CXTPMarkupParser();
  virtual ~CXTPMarkupParser();
  CXTPMarkupParser(const CXTPMarkupParser&) = delete;
  CXTPMarkupParser& operator=(const CXTPMarkupParser&) = delete;

  // The character a numeric reference ("#65", "#x41") names, or 0.
  virtual WCHAR ResolveCharacterReference(LPCWSTR lpszName, int nLength);

  // A terminated wide text.
  void SetText(LPCWSTR lpszText);
  // Wide text without a terminator, or bytes in the parser's code page.
  void SetBuffer(LPCWSTR lpszStart, LPCWSTR lpszEnd);
  void SetBuffer(const BYTE* pStart, const BYTE* pEnd);

  // Skips whitespace; TRUE when a "<" follows (left to read).
  BOOL SkipToFirstTag();
  TokenType NextToken();

  LPCWSTR GetValue() const { return m_lpszValue; }
  int GetValueLength() const { return m_nValueLength; }
  LPCWSTR GetTagName() const { return m_szTagName; }
  LPCWSTR GetAttributeName() const { return m_szAttributeName; }
  int GetLine() const { return m_nLine; }
  int GetPosition() const { return m_nPosition; }
  // 0 is the system's default code page; 65001 is UTF-8 (the parser's own).
  UINT GetEncoding() const { return m_nCodePage; }
  void SetEncoding(UINT nCodePage) { m_nCodePage = nCodePage; }

 private:
  enum ScanState { ScanBody, ScanAttributes, ScanComment, ScanCData, ScanPI };

  // Inline: the scanner reads every character through it.
  WCHAR GetChar() {
    WCHAR c = m_chLookAhead;
    if (c) {
      m_chLookAhead = 0;
      return c;
    }
    if (m_bWide) {
      if (m_pWideCurrent >= m_pWideEnd) return 0;
      c = *m_pWideCurrent;
      if (!c) return EndAtZero();
      ++m_pWideCurrent;
    } else {
      c = ReadInputChar();
      if (!c) return 0;
    }
    CountChar(c, m_nLine, m_nPosition);
    return c;
  }
  // Moves the line and position past c. Always inlined: otherwise the
  // wide reader's copies of them, passed by reference, leave registers.
  __attribute__((always_inline)) static void CountChar(WCHAR c, int& nLine, int& nPosition) {
    ++nPosition;
    if (c == L'\r' || c == L'\n') {
      ++nLine;
      nPosition = 0;
    }
  }
  WCHAR ReadInputChar();
  // A zero code unit: the end of a terminated text, where reading stays;
  // in a buffer with an end of its own it is read past.
  WCHAR EndAtZero() {
    if (m_pWideEnd != NoEnd()) ++m_pWideCurrent;
    return 0;
  }
  // The end of a terminated text: its terminator ends it, so SetText need
  // not measure it first.
  static LPCWSTR NoEnd() { return reinterpret_cast<LPCWSTR>(~static_cast<UINT_PTR>(1)); }
  void PushBack(WCHAR c) { m_chLookAhead = c; }
  WCHAR SkipWhitespace();
  static bool IsWhitespace(WCHAR c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f';
  }
  // What ends a tag name: the end of input, whitespace, "/" or ">". Name
  // characters are mostly letters, above all of them: one test each.
  static bool IsTagNameEnd(WCHAR c) {
    return c <= L'>' && (c == 0 || c == L'/' || c == L'>' || IsWhitespace(c));
  }

  void ClearValue() { m_nValueLength = 0; m_lpszValue[0] = 0; }
  void AppendValue(WCHAR c) {
    if (m_nValueLength + 1 >= m_nValueCapacity) GrowValue();
    m_lpszValue[m_nValueLength++] = c;
    m_lpszValue[m_nValueLength] = 0;
  }
  void GrowValue();
  TokenType ReportError(LPCWSTR lpszMessage);
  WCHAR ScanEntity();

  TokenType ScanBodyToken();
  TokenType ScanTag();
  void SetTagName(const WCHAR* pName, int nLength);
  struct WideReader;
  struct CharReader;
  // The rest of a text or whitespace run.
  template <class TReader>
  void ScanRun(bool bWhitespace);
  // The rest of a tag name from c; the character after it, with pSection
  // set when the name opened a comment or character data.
  template <class TReader>
  WCHAR ScanTagName(WCHAR c, TokenType* pSection);
  // The same for a name starting with "!", which may open a comment or
  // character data.
  template <class TReader>
  WCHAR ScanDeclarationName(WCHAR c, TokenType* pSection);
  TokenType ScanAttribute();
  TokenType ScanSection(LPCWSTR lpszTerminator, TokenType endToken, bool bDropWhitespace);

  ScanState m_state = ScanBody;

  LPWSTR m_lpszValue;
  int m_nValueLength = 0;
  int m_nValueCapacity;

  WCHAR m_szTagName[128];
  int m_nTagLength = 0;
  WCHAR m_szAttributeName[128];

  WCHAR m_chLookAhead = 0;
  bool m_bSectionEnd = false;
  // Characters of a section terminator that ended a full chunk, carried
  // into the next chunk so a terminator split between chunks still ends it.
  WCHAR m_szCarry[2] = {};
  int m_nCarry = 0;

  int m_nLine = 0;
  int m_nPosition = 0;

  bool m_bWide = true;
  UINT m_nCodePage = 0;
  LPCWSTR m_pWideCurrent = nullptr;
  LPCWSTR m_pWideEnd = nullptr;
  const BYTE* m_pByteCurrent = nullptr;
  const BYTE* m_pByteEnd = nullptr;
};
