// The Editor's renderings of its coloured text, without a window: the HTML
// and message-board forms (for the HTML property, the clipboard copies and
// pasting into web pages) and the tagged print text the host prints. The
// control reads the characters and styles from its component and hands
// them here with its fixed default style set.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "controls/editor/ZELEditorOptions.h"
#include "core/helpers/ZELStringBuffer.h"

// One character of the document: its code point (beyond U+FFFF too) and the
// style of its last byte.
struct ZELStyledChar {
  UINT32 nChar;
  BYTE nStyle;
};

// Decodes the component's styled cells (text byte, style byte) into
// characters; a byte that starts no valid UTF-8 sequence is U+FFFD.
std::vector<ZELStyledChar> DecodeStyledCells(const char* pCells, size_t nCells);

struct ZELHtmlSource {
  std::vector<ZELStyledChar> chars;
  // 32 entries.
  const EDITOR_STYLE* pStyles = nullptr;
  int nTabWidth = 4;
  // The column of the first character on its line.
  int nStartColumn = 0;
  BOOL bRecordMode = FALSE;
  // Record mode: the layout entries of the lines the stretch covers.
  std::vector<CString> entries;
};

// Appends the rendering; board mode writes every tag in square brackets and
// passes "<", ">" and "&" through.
void RenderHtml(CZELStringBuffer& out, const ZELHtmlSource& source, BOOL bBoard);

struct ZELPrintSource {
  // The whole document.
  std::vector<ZELStyledChar> chars;
  const EDITOR_STYLE* pStyles = nullptr;
  int nTabWidth = 4;
  int nLineCount = 1;
  BOOL bRecordMode = FALSE;
  BOOL bLineNumbers = FALSE;
  // Record mode: each line's entry padded to the longest one plus a blank.
  std::vector<CString> labels;
  // The lines that are record headers.
  std::vector<bool> headers;
  int nSelStartLine = 0;
  int nSelEndLine = 0;
  BOOL bStartIsCaret = FALSE;
  BOOL bEndIsCaret = FALSE;
};

void RenderPrintFormat(CZELStringBuffer& out, const ZELPrintSource& source);

// The block stored as "HTML Format": the byte offsets header, then the
// fragment (UTF-8) between its comments, NUL-terminated.
std::string BuildHtmlClipboardBlock(const std::string& fragment);
