#include "controls/editor/ZELCompletion.h"

#include "controls/editor/ZELEditorParser.h"

namespace {

BOOL IsWordBlank(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\r' || ch == L'\n'; }

BOOL IsFunctionNameChar(UINT32 ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
         ch == '_' || ch == '.' || ch == '$' || ch == '%' || ch == '@';
}

void AppendChar(CString& str, UINT32 ch) {
  if (ch < 0x10000) {
    str += static_cast<wchar_t>(ch);
  } else {
    ch -= 0x10000;
    str += static_cast<wchar_t>(0xD800 + (ch >> 10));
    str += static_cast<wchar_t>(0xDC00 + (ch & 0x3FF));
  }
}

CString TrimmedRange(const std::vector<ZELStyledChar>& chars, int nStart, int nEnd) {
  CString str = StyledCharsToText(chars, nStart, nEnd);
  str.Trim();
  return str;
}

}  // namespace

CString StyledCharsToText(const std::vector<ZELStyledChar>& chars, int nStart, int nEnd) {
  CString str;
  for (int i = nStart; i < nEnd; ++i) AppendChar(str, chars[static_cast<size_t>(i)].nChar);
  return str;
}

BOOL IsCompletionDelimiter(UINT32 ch) {
  switch (ch) {
    case '\r':
    case '\n':
    case ' ':
    case '\t':
    case '*':
    case '/':
    case '=':
    case '#':
    case '[':
    case ']':
    case '{':
    case ',':
    case '}':
    case '+':
    case '-':
    case ':':
    case '<':
    case '>':
    case '(':
    case ')':
    case '!':
      return TRUE;
    default:
      return FALSE;
  }
}

void GetStatementWords(const wchar_t* pText, int nLength, CStringArray& words) {
  words.RemoveAll();
  CString strWord;
  wchar_t chPrevious = 0;
  for (int i = nLength - 1; i >= 0; --i) {
    if (chPrevious == L';' || chPrevious == L'\r' || chPrevious == L'\n') break;
    wchar_t ch = pText[i];
    chPrevious = ch;
    if (IsWordBlank(ch)) {
      if (!strWord.IsEmpty()) words.InsertAt(0, strWord);
      strWord.Empty();
      continue;
    }
    if (ch >= L'a' && ch <= L'z') ch = static_cast<wchar_t>(ch - 32);
    strWord.Insert(0, ch);
  }
  // What is left had no blank before it.
}

int FindCompletionWordStart(const std::vector<ZELStyledChar>& chars, int nEnd) {
  for (int i = nEnd - 1; i >= 0; --i)
    if (IsCompletionDelimiter(chars[static_cast<size_t>(i)].nChar)) return i + 1;
  return 0;
}

void FindCallArguments(const std::vector<ZELStyledChar>& chars, int nCaret, CString* pFunction,
                       CStringArray& args) {
  pFunction->Empty();
  args.RemoveAll();
  const int nCount = static_cast<int>(chars.size());
  if (nCaret < 0 || nCaret > nCount) return;
  int i = nCaret;
  int nDepth = 0;
  const UINT32 chAtCaret = nCaret < nCount ? chars[static_cast<size_t>(nCaret)].nChar : 0;
  if (chAtCaret == '(')
    --i;
  else if (chAtCaret == ')')
    nDepth = -1;
  // At the end of the text nothing stands at the caret.
  if (i >= nCount) i = nCount - 1;
  int nArgEnd = nCaret;
  int nStop = -1;
  BOOL bCall = FALSE;
  for (; i >= 0; --i) {
    const ZELStyledChar& c = chars[static_cast<size_t>(i)];
    if (c.nChar == '\n') {
      nStop = i;
      break;
    }
    const BOOL bString = c.nStyle == kTokenString;
    if (c.nChar == '(' && !bString) {
      if (nDepth < 1) {
        nStop = i;
        bCall = TRUE;
        break;
      }
      --nDepth;
    } else if (c.nChar == ')' && !bString) {
      ++nDepth;
    } else if (c.nChar == ',' && !bString && nDepth < 1) {
      // Empty arguments count too: the position is the number of commas;
      // skipping them would give a later argument an earlier one's role.
      args.InsertAt(0, TrimmedRange(chars, i + 1, nArgEnd));
      nArgEnd = i;
    }
  }
  if (!bCall) {
    args.RemoveAll();
    return;
  }
  args.InsertAt(0, TrimmedRange(chars, nStop + 1, nArgEnd));
  int nNameStart = nStop;
  while (nNameStart > 0 && IsFunctionNameChar(chars[static_cast<size_t>(nNameStart - 1)].nChar))
    --nNameStart;
  *pFunction = StyledCharsToText(chars, nNameStart, nStop);
}

CString Unquote(const CString& strText) {
  const int n = strText.GetLength();
  if (n > 1) {
    const wchar_t chFirst = strText[0];
    if ((chFirst == L'"' || chFirst == L'\'') && strText[n - 1] == chFirst)
      return strText.Mid(1, n - 2);
  }
  return strText;
}
