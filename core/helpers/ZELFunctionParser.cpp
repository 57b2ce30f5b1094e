/*
 * Splits a text into name, arguments and tail in one left-to-right scan. The constructor runs
 * Parse, which finds where the arguments start, cuts them at top-level separators and passes each
 * to AddArg. For Fill(a, "b,c") x the name is Fill, the arguments are a and b,c, and the tail is "
 * x".
 */
#include "core/helpers/ZELFunctionParser.h"

namespace {

bool IsOpening(wchar_t c) { return c == L'(' || c == L'{' || c == L'['; }
bool IsClosing(wchar_t c) { return c == L')' || c == L'}' || c == L']'; }
bool IsQuote(wchar_t c) { return c == L'\'' || c == L'"'; }

}  // namespace

CZELFunctionParser::CZELFunctionParser(LPCWSTR text) : m_strText(text) { Parse(); }

CZELFunctionParser::~CZELFunctionParser() = default;

void CZELFunctionParser::Parse() {
  const int length = m_strText.GetLength();
  if (length == 0) return;
  m_arrArgs.RemoveAll();
  m_strTail.Empty();
  m_strName.Empty();

  const wchar_t* text = m_strText.GetString();
  int pos = 0;
  while (pos < length && !IsOpening(text[pos]) && text[pos] != L';' && text[pos] != L',') ++pos;

  int start;
  if (pos < length && (text[pos] == L',' || text[pos] == L';')) {
    // A bare argument list: no name, nothing to skip.
    start = 0;
  } else {
    m_strName = m_strText.Left(pos);
    m_strName.Trim();
    if (pos == length) return;
    start = pos + 1;
  }

  int argStart = start;
  // Brackets are counted without matching their kinds; separators inside nested brackets or quotes
  // do not split.
  int depth = 0;
  wchar_t quote = 0;
  for (int i = start; i < length; ++i) {
    const wchar_t c = text[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (depth == 0 && (c == L',' || c == L';' || IsClosing(c))) {
      // Name() therefore gives one empty argument, while an unclosed text ending in a separator
      // adds none after it.
      AddArg(m_strText.Mid(argStart, i - argStart));
      argStart = i + 1;
      if (IsClosing(c)) {
        m_strTail = m_strText.Mid(i + 1);
        return;
      }
    } else if (IsOpening(c)) {
      ++depth;
    } else if (IsClosing(c)) {
      --depth;
    } else if (IsQuote(c)) {
      quote = c;
    }
  }

  // No closing bracket: what follows the last separator is the last argument
  // and also the tail.
  if (argStart < length) {
    m_strTail = m_strText.Mid(argStart);
    AddArg(m_strTail);
  }
}

void CZELFunctionParser::AddArg(CString arg) {
  arg.Trim();
  const int n = arg.GetLength();
  // Trimming comes first so that the quotes are the outermost characters; blanks inside them
  // survive.
  if (n >= 2 && IsQuote(arg[0]) && arg[n - 1] == arg[0]) arg = arg.Mid(1, n - 2);
  m_arrArgs.Add(arg);
}

CString CZELFunctionParser::GetArg(int index) const {
  if (index < 0 || index >= m_arrArgs.GetSize()) return CString();
  return m_arrArgs[index];
}
