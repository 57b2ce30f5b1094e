// The BASIC+ tokenizer: cuts UTF-16 source into tokens, one per Next, and
// gives each a token class, which is the style the Editor colours it with.
// It keeps the running line number, the flags of the statement and line it
// is in, and marks for the precompiler dialect's tokens and for the window
// name after #WINDOW. It reads the fixed vocabularies and the built-in
// signature table (ZELEditorVocabulary.h) and never changes the text.
#pragma once

#include <windows.h>

#include "mfc/Core.h"

enum ZELTokenClass : int {
  kTokenDefault = 0,
  kTokenDelimiter = 1,
  kTokenKeyword = 2,
  kTokenNumber = 3,
  kTokenString = 4,
  kTokenCommentStar = 5,
  kTokenCommentBlock = 6,
  kTokenOperator = 7,
  kTokenSystemVariable = 8,
  kTokenWhitespace = 9,
  kTokenDebug = 10,
  kTokenLabel = 11,
  kTokenGoSubLabel = 12,
  kTokenFunction = 13,
  kTokenHex = 14,
  kTokenCommentBang = 15,
  kTokenCommentSlash = 16,
  kTokenIdentifierDollar = 18,
  kTokenIdentifierAt = 19,
  kTokenIdentifierPercent = 20,
  kTokenDirective = 21,
};

// Where a piece of text starts: inside nothing, a block comment, a string
// continued from the line above (its quote given), or a star comment
// continued from the line above.
enum ZELParserState : int {
  kParseNormal = 0,
  kParseBlockComment = 1,
  kParseString = 2,
  kParseStarComment = 3,
};

class CZELEditorParser {
 public:
  // The text must stay unchanged while the parser lives; null is empty.
  CZELEditorParser(LPCWSTR lpszText, int nFirstLine = 0, int nState = kParseNormal,
                   WCHAR chQuote = 0);
  virtual ~CZELEditorParser() = default;
  CZELEditorParser(const CZELEditorParser&) = delete;
  CZELEditorParser& operator=(const CZELEditorParser&) = delete;

  // Takes the next token; its length in characters, 0 at the end.
  int Next();
  // Next until the token is not whitespace.
  int NextNonBlank();

  CString GetToken() const;
  BOOL IsNumber() const;
  // The line's first word before the token (cut at a blank); empty when the
  // token is the first thing on its line.
  CString GetFirstWordOfLine() const;
  BOOL FirstWordOfLineIs(LPCWSTR lpszWord) const;
  // What follows a character index on its line.
  BOOL IsIdentifierNext(int nIndex) const;
  BOOL IsAssignOrCallNext(int nIndex) const;
  BOOL IsValueNext(int nIndex) const;
  BOOL IsRestOfLineBlank(int nIndex) const;

  int GetTokenStart() const { return m_nTokenStart; }
  int GetTokenLength() const { return m_nTokenLength; }
  // The token's length in UTF-8, as the component's document holds it.
  int GetTokenBytes() const { return m_nTokenBytes; }
  int GetClass() const { return m_nClass; }
  int GetLine() const { return m_nLine; }
  int GetState() const { return m_nState; }
  int GetLength() const { return m_nLength; }
  // The last token that was not whitespace, a-z upper-cased.
  CString GetPreviousToken() const;
  int GetReturnLine() const { return m_nReturnLine; }
  BOOL IsDebugSeen() const { return m_bDebugSeen; }
  BOOL IsLabelSeen() const { return m_bLabelSeen; }
  BOOL IsGotoMode() const { return m_bGotoMode; }
  BOOL IsStatementStarted() const { return m_bStatementStarted; }
  BOOL IsDirectiveLine() const { return m_bDirectiveLine; }
  BOOL IsHeaderLine() const { return m_bHeaderLine; }
  BOOL HasPrecompilerMark() const { return m_bPrecompilerMark; }
  BOOL HasWindowNameMark() const { return m_bWindowNameMark; }

 protected:
  int LineEndLength(int nIndex) const;
  int CountLineEnds(int nFrom, int nTo) const;
  int Utf8Length(int nFrom, int nTo) const;
  BOOL IsPreviousToken(LPCWSTR lpszUpper) const;
  void ClearStatementFlags();

  int TakeBlockComment(int nStart, BOOL bContinued);
  int TakeLineComment(int nStart, int nClass);
  int TakeString(int nStart);
  int TakeBackslash(int nStart);
  int TakeWord(int nStart, BOOL bStatementStart);
  void ClassifyWord(int nStart, int nEnd, BOOL bStatementStart);
  BOOL IsLabelDefinitionAt(int nIndex) const;
  int TakeOperator(int nStart, BOOL bStatementStart);

  const wchar_t* m_pszText;
  int m_nLength;
  WCHAR m_chQuote;
  int m_nTokenStart = 0;
  int m_nTokenLength = 0;
  int m_nTokenBytes = 0;
  int m_nLine;
  int m_nState;
  int m_nReturnLine = -1;
  int m_nClass = kTokenDefault;
  // The previous token, as a place in the text.
  int m_nPreviousStart = 0;
  int m_nPreviousLength = 0;
  // Per statement (cleared at ";" and line ends).
  BOOL m_bGotoMode = FALSE;
  BOOL m_bStatementStarted = FALSE;
  BOOL m_bDirectiveLine = FALSE;
  BOOL m_bHeaderLine = FALSE;
  BOOL m_bTestHeader = FALSE;
  // Per line.
  BOOL m_bDebugSeen = FALSE;
  BOOL m_bLabelSeen = FALSE;
  // Per token.
  BOOL m_bPrecompilerMark = FALSE;
  BOOL m_bWindowNameMark = FALSE;
};
