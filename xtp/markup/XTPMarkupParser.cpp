#include "xtp/markup/XTPMarkupParser.h"

#include <cwchar>

#include "xtp/markup/XTPMarkupCrt.h"

namespace {
const int kChunkLength = 1022;
const int kMaxNameLength = 127;
const int kMaxMessageLength = 1023;
const WCHAR kExpectedQuote[] = L"Unexpected token. The expected token is '\"' or '''";
}  // namespace

CXTPMarkupParser::CXTPMarkupParser() : m_nValueCapacity(1024) {
  m_lpszValue = new WCHAR[m_nValueCapacity];
  m_lpszValue[0] = 0;
  m_szTagName[0] = 0;
  m_szAttributeName[0] = 0;
}

CXTPMarkupParser::~CXTPMarkupParser() { delete[] m_lpszValue; }

void CXTPMarkupParser::SetText(LPCWSTR lpszText) {
  if (!lpszText) lpszText = L"";
  SetBuffer(lpszText, NoEnd());
}

void CXTPMarkupParser::SetBuffer(LPCWSTR lpszStart, LPCWSTR lpszEnd) {
  m_bWide = true;
  m_pWideCurrent = lpszStart;
  m_pWideEnd = lpszEnd;
}

void CXTPMarkupParser::SetBuffer(const BYTE* pStart, const BYTE* pEnd) {
  m_bWide = false;
  m_pByteCurrent = pStart;
  m_pByteEnd = pEnd;
}

WCHAR CXTPMarkupParser::ReadInputChar() {
  if (m_bWide) {
    if (m_pWideCurrent >= m_pWideEnd) return 0;
    WCHAR c = *m_pWideCurrent;
    if (!c) return EndAtZero();
    ++m_pWideCurrent;
    return c;
  }
  if (m_pByteCurrent >= m_pByteEnd) return 0;
  BYTE b = *m_pByteCurrent++;
  if (b < 0x80) return b;
  if (m_nCodePage == CP_UTF8) {
    int nFollowing = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 0;
    if (nFollowing == 0 || m_pByteEnd - m_pByteCurrent < nFollowing) {
      // Not a sequence this reader takes: the input ends here.
      m_pByteCurrent = m_pByteEnd;
      return 0;
    }
    unsigned c = b & (nFollowing == 1 ? 0x1F : 0x0F);
    while (nFollowing--) c = c << 6 | (*m_pByteCurrent++ & 0x3F);
    return static_cast<WCHAR>(c);
  }
  WCHAR c = 0;
  if (MultiByteToWideChar(m_nCodePage, 0, reinterpret_cast<LPCSTR>(&b), 1, &c, 1) != 1 || c == 0) {
    m_pByteCurrent = m_pByteEnd;
    return 0;
  }
  return c;
}

WCHAR CXTPMarkupParser::SkipWhitespace() {
  WCHAR c;
  do c = GetChar();
  while (IsWhitespace(c));
  return c;
}

void CXTPMarkupParser::GrowValue() {
  int nCapacity = m_nValueCapacity * 2;
  LPWSTR lpszValue = new WCHAR[nCapacity];
  wmemcpy(lpszValue, m_lpszValue, m_nValueLength);
  delete[] m_lpszValue;
  m_lpszValue = lpszValue;
  m_nValueCapacity = nCapacity;
}

CXTPMarkupParser::TokenType CXTPMarkupParser::ReportError(LPCWSTR lpszMessage) {
  ClearValue();
  for (int i = 0; lpszMessage[i] && i < kMaxMessageLength; ++i) AppendValue(lpszMessage[i]);
  return TokenError;
}

WCHAR CXTPMarkupParser::ResolveCharacterReference(LPCWSTR lpszName, int nLength) {
  if (nLength < 2 || lpszName[0] != L'#') return 0;
  WCHAR szName[32];
  if (nLength > 31) nLength = 31;
  wmemcpy(szName, lpszName, nLength);
  szName[nLength] = 0;
  unsigned nValue = 0;
  if (nLength >= 3 && szName[1] == L'x') {
    if (XTPMarkupScanW(szName + 2, L"%x", &nValue) != 1) return 0;
  } else {
    int nSigned = 0;
    if (XTPMarkupScanW(szName + 1, L"%i", &nSigned) != 1) return 0;
    nValue = static_cast<unsigned>(nSigned);
  }
  return static_cast<WCHAR>(nValue & 0xFFFF);
}

// After "&": the character the entity stands for, or (unresolved) ";" with
// "&" and the name already in the value, so the text keeps it as written.
// 0 when the input ends inside it.
WCHAR CXTPMarkupParser::ScanEntity() {
  WCHAR szName[32];
  int nLength = 0;
  while (nLength < 31) {
    WCHAR c = GetChar();
    if (!c) return 0;
    if (c == L';') break;
    szName[nLength++] = c;
  }
  szName[nLength] = 0;
  static const struct {
    LPCWSTR lpszName;
    WCHAR c;
  } kNamed[] = {{L"gt", L'>'}, {L"lt", L'<'}, {L"amp", L'&'}, {L"apos", L'\''}, {L"quot", L'"'}};
  for (const auto& named : kNamed)
    if (wcscmp(szName, named.lpszName) == 0) return named.c;
  if (WCHAR c = ResolveCharacterReference(szName, nLength)) return c;
  AppendValue(L'&');
  for (int i = 0; i < nLength; ++i) AppendValue(szName[i]);
  return L';';
}

// Reads the wide input through locals and writes them back when done, so
// the scanner's loops keep the position in registers; the same accounting
// as GetChar. Only while no character is pushed back.
struct CXTPMarkupParser::WideReader {
  explicit WideReader(CXTPMarkupParser& parser)
      : m_parser(parser),
        m_p(parser.m_pWideCurrent),
        m_pEnd(parser.m_pWideEnd),
        m_nLine(parser.m_nLine),
        m_nPosition(parser.m_nPosition) {}
  WideReader(const WideReader&) = delete;
  WideReader& operator=(const WideReader&) = delete;
  ~WideReader() { Commit(); }
  WCHAR Get() {
    if (m_p >= m_pEnd) return 0;
    WCHAR c = *m_p;
    if (!c) {
      if (m_pEnd != NoEnd()) ++m_p;
      return 0;
    }
    ++m_p;
    CountChar(c, m_nLine, m_nPosition);
    return c;
  }
  void Commit() {
    m_parser.m_pWideCurrent = m_p;
    m_parser.m_nLine = m_nLine;
    m_parser.m_nPosition = m_nPosition;
  }

  CXTPMarkupParser& m_parser;
  LPCWSTR m_p;
  LPCWSTR m_pEnd;
  int m_nLine;
  int m_nPosition;
};

struct CXTPMarkupParser::CharReader {
  explicit CharReader(CXTPMarkupParser& parser) : m_parser(parser) {}
  WCHAR Get() { return m_parser.GetChar(); }
  void Commit() {}

  CXTPMarkupParser& m_parser;
};

template <class TReader>
void CXTPMarkupParser::ScanRun(bool bWhitespace) {
  TReader reader(*this);
  for (;;) {
    WCHAR c = reader.Get();
    if (!c) break;
    if (c == L'<' || c == L'&' || IsWhitespace(c) != bWhitespace) {
      reader.Commit();
      PushBack(c);
      break;
    }
    AppendValue(c);
  }
}

template <class TReader>
WCHAR CXTPMarkupParser::ScanTagName(WCHAR c, TokenType* pSection) {
  *pSection = TokenError;
  if (c == L'!') return ScanDeclarationName<TReader>(c, pSection);
  TReader reader(*this);
  // Straight into the tag buffer: the reader's position is a local, which
  // stores of characters cannot touch.
  WCHAR* pName = m_szTagName;
  int nLength = 0;
  while (!IsTagNameEnd(c)) {
    if (nLength < kMaxNameLength) pName[nLength++] = c;
    c = reader.Get();
  }
  reader.Commit();
  pName[nLength] = 0;
  m_nTagLength = nLength;
  return c;
}

template <class TReader>
WCHAR CXTPMarkupParser::ScanDeclarationName(WCHAR c, TokenType* pSection) {
  TReader reader(*this);
  // Collected in a local buffer: stores into it cannot touch the scanner's
  // own fields.
  WCHAR szName[kMaxNameLength + 1];
  int nLength = 0;
  int nCollected = 0;
  *pSection = TokenError;
  while (c && !IsWhitespace(c) && c != L'/' && c != L'>') {
    if (nLength < kMaxNameLength) szName[nLength++] = c;
    ++nCollected;
    if (nCollected == 3 && szName[0] == L'!' && szName[1] == L'-' && szName[2] == L'-') {
      *pSection = TokenCommentStart;
      break;
    }
    if (nCollected == 8 && wmemcmp(szName, L"![CDATA[", 8) == 0) {
      *pSection = TokenCDataStart;
      break;
    }
    c = reader.Get();
  }
  reader.Commit();
  SetTagName(szName, nLength);
  return c;
}

CXTPMarkupParser::TokenType CXTPMarkupParser::ScanBodyToken() {
  ClearValue();
  WCHAR c = GetChar();
  if (!c) return TokenEnd;
  if (c == L'<') return ScanTag();
  bool bWhitespace = false;
  if (c == L'&') {
    c = ScanEntity();
    if (!c) return m_nValueLength ? TokenText : TokenEnd;
  } else {
    bWhitespace = IsWhitespace(c);
  }
  AppendValue(c);
  if (m_bWide && !m_chLookAhead)
    ScanRun<WideReader>(bWhitespace);
  else
    ScanRun<CharReader>(bWhitespace);
  return bWhitespace ? TokenWhitespace : TokenText;
}

void CXTPMarkupParser::SetTagName(const WCHAR* pName, int nLength) {
  // Names are short: a loop beats a call.
  for (int i = 0; i < nLength; ++i) m_szTagName[i] = pName[i];
  m_szTagName[nLength] = 0;
  m_nTagLength = nLength;
}

CXTPMarkupParser::TokenType CXTPMarkupParser::ScanTag() {
  m_nTagLength = 0;
  m_szTagName[0] = 0;
  WCHAR c = GetChar();
  bool bEndTag = false;
  if (c == L'/') {
    bEndTag = true;
    c = GetChar();
  } else if (c == L'?') {
    m_state = ScanPI;
    m_bSectionEnd = false;
    m_nCarry = 0;
    return TokenPIStart;
  }
  TokenType section = TokenError;
  if (m_bWide && !m_chLookAhead)
    c = ScanTagName<WideReader>(c, &section);
  else
    c = ScanTagName<CharReader>(c, &section);
  if (section == TokenCommentStart || section == TokenCDataStart) {
    m_state = section == TokenCommentStart ? ScanComment : ScanCData;
    m_bSectionEnd = false;
    m_nCarry = 0;
    return section;
  }
  if (!c) return ReportError(L"Unexpected end of file has occurred.");
  if (IsWhitespace(c)) c = SkipWhitespace();
  if (!bEndTag) {
    PushBack(c);
    m_state = ScanAttributes;
    return TokenStartElement;
  }
  if (c != L'>') return ReportError(L"Unexpected token. The expected token is '>'");
  return TokenEndElement;
}

CXTPMarkupParser::TokenType CXTPMarkupParser::ScanAttribute() {
  WCHAR c = SkipWhitespace();
  if (c == L'>') {
    m_state = ScanBody;
    return ScanBodyToken();
  }
  if (c == L'/') {
    if (GetChar() != L'>') return ReportError(L"Unexpected token. The expected token is '>'");
    m_state = ScanBody;
    return TokenEndElement;
  }
  int nLength = 0;
  m_szAttributeName[0] = 0;
  while (c != L'=') {
    if (!c) return TokenEnd;
    if (c == L'>') return ReportError(L"'>' is an unexpected token. The expected token is '='");
    if (c == L'<') return ReportError(L"'<' is an unexpected token. The expected token is '='");
    if (IsWhitespace(c)) {
      if (SkipWhitespace() != L'=')
        return ReportError(L"Unexpected token. The expected token is '='");
      break;
    }
    if (nLength < kMaxNameLength) {
      m_szAttributeName[nLength++] = c;
      m_szAttributeName[nLength] = 0;
    }
    c = GetChar();
  }
  c = SkipWhitespace();
  if (c != L'"' && c != L'\'') return ReportError(kExpectedQuote);
  WCHAR chQuote = c;
  ClearValue();
  for (;;) {
    c = GetChar();
    if (!c) return ReportError(kExpectedQuote);
    if (c == chQuote) break;
    if (c == L'&') {
      c = ScanEntity();
      if (!c) return ReportError(kExpectedQuote);
    }
    AppendValue(c);
  }
  return TokenAttribute;
}

CXTPMarkupParser::TokenType CXTPMarkupParser::ScanSection(LPCWSTR lpszTerminator,
                                                          TokenType endToken,
                                                          bool bDropWhitespace) {
  if (m_bSectionEnd) {
    m_bSectionEnd = false;
    m_state = ScanBody;
    return endToken;
  }
  ClearValue();
  for (int i = 0; i < m_nCarry; ++i) AppendValue(m_szCarry[i]);
  m_nCarry = 0;
  const int nTerminator = static_cast<int>(wcslen(lpszTerminator));
  for (;;) {
    if (m_nValueLength >= kChunkLength) {
      // Keep back an unfinished terminator for the next chunk.
      for (int k = nTerminator - 1; k >= 1; --k) {
        if (wmemcmp(m_lpszValue + m_nValueLength - k, lpszTerminator, k) != 0) continue;
        wmemcpy(m_szCarry, m_lpszValue + m_nValueLength - k, k);
        m_nCarry = k;
        m_nValueLength -= k;
        m_lpszValue[m_nValueLength] = 0;
        break;
      }
      return TokenData;
    }
    WCHAR c = GetChar();
    if (!c) return TokenEnd;
    if (bDropWhitespace && IsWhitespace(c)) continue;
    AppendValue(c);
    if (m_nValueLength >= nTerminator &&
        wmemcmp(m_lpszValue + m_nValueLength - nTerminator, lpszTerminator, nTerminator) == 0) {
      m_nValueLength -= nTerminator;
      m_lpszValue[m_nValueLength] = 0;
      m_bSectionEnd = true;
      return TokenData;
    }
  }
}

BOOL CXTPMarkupParser::SkipToFirstTag() {
  WCHAR c = SkipWhitespace();
  PushBack(c);
  return c == L'<';
}

CXTPMarkupParser::TokenType CXTPMarkupParser::NextToken() {
  switch (m_state) {
    case ScanAttributes: return ScanAttribute();
    case ScanComment: return ScanSection(L"-->", TokenCommentEnd, false);
    case ScanCData: return ScanSection(L"]]>", TokenCDataEnd, false);
    case ScanPI: return ScanSection(L"?>", TokenPIEnd, true);
    case ScanBody:
    default: return ScanBodyToken();
  }
}
