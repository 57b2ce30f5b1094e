// Completion's readings of the line being typed, without a window: the words
// of the statement before the caret, where the typed word starts, and the
// call and arguments the caret stands in.
#pragma once

#include <windows.h>

#include <vector>

#include "controls/editor/ZELEditorExport.h"
#include "mfc/Core.h"

// Ends a word for completion: CR, LF, blank, tab and * / = # [ ] { , } + - :
// < > ( ) !
BOOL IsCompletionDelimiter(UINT32 ch);

// The words (a-z upper-cased) of the statement that ends at the end of the
// text, in order. Only a word with a blank, tab or line end before it
// counts: the statement's first word after a ";" or at the start of the
// text is dropped, and nothing before a ";" or a line end is read.
void GetStatementWords(const wchar_t* pText, int nLength, CStringArray& words);

// The index after the last completion delimiter before nEnd; 0 when none.
int FindCompletionWordStart(const std::vector<ZELStyledChar>& chars, int nEnd);

// The call the caret stands in: chars are the caret's line up to and with
// the character at the caret (when there is one), nCaret the caret's index
// in them. Commas and parentheses styled as strings are passed over, nested
// calls skipped. *pFunction is the name before the call's parenthesis,
// empty when the caret is in no call on its line; args get every argument
// up to the caret, trimmed, the one being typed last.
void FindCallArguments(const std::vector<ZELStyledChar>& chars, int nCaret, CString* pFunction,
                       CStringArray& args);

// The characters [nStart, nEnd) as UTF-16.
CString StyledCharsToText(const std::vector<ZELStyledChar>& chars, int nStart, int nEnd);

// The text between a leading and trailing quotation mark (or apostrophe);
// otherwise the text itself.
CString Unquote(const CString& strText);
