// The shared editor options block and its text forms. Every Editor of the
// Windows session reads and writes one EDITOR_OPTIONS through the named
// mapping "ZELEditorOptions" (ZELEditorOptionsBlock.h); the functions here
// need no window and no mapping. A block may come from another process or
// an older writer: readers clamp what they use and never read past a field.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "mfc/Core.h"

inline constexpr int ZEL_EDITOR_STYLE_COUNT = 32;
// A colour field that takes the default style's colour when applied.
inline constexpr COLORREF ZEL_EDITOR_INHERIT_COLOR = 0xFE000000;
inline constexpr int ZEL_EDITOR_FACE_BYTES = 32;

#pragma pack(push, 4)
// One text style; a field below 0 (size below 1, colour 0xFE000000, empty
// face) inherits from entry 0 when the entry is applied.
struct EDITOR_STYLE {
  COLORREF clrFore;
  COLORREF clrBack;
  char szFace[ZEL_EDITOR_FACE_BYTES];  // UTF-8, zero-terminated by our writers
  int nSize;
  int nCase;
  int nUnderline;
  int nBold;
  int nItalic;
};

struct EDITOR_OPTIONS {
  int nViewWhitespace;
  int nTabWidth;
  BYTE bAutoIndent;
  BYTE bBlanksToTabs;
  BYTE reserved1[2];
  int nEdgeMode;
  int nEdgeColumn;
  COLORREF clrEdge;
  BYTE bScrollPastEnd;
  BYTE reserved2[3];
  COLORREF clrCaret;
  COLORREF clrSelFore;
  COLORREF clrSelBack;
  BYTE bCaretLineVisible;
  BYTE reserved3[3];
  COLORREF clrCaretLine;
  EDITOR_STYLE styles[ZEL_EDITOR_STYLE_COUNT];
  BYTE bBlockCompletion;
  BYTE bLineNumbers;
  BYTE reserved4[2];
  int nAutoCompleteLevel;
  BYTE bUseTabs;
  BYTE bUseSelFore;
  BYTE bUseSelBack;
  BYTE bAlignAssignments;
};
#pragma pack(pop)

static_assert(sizeof(EDITOR_STYLE) == 60, "EDITOR_STYLE is 60 bytes");
static_assert(sizeof(EDITOR_OPTIONS) == 1980, "EDITOR_OPTIONS is 1980 bytes");
static_assert(offsetof(EDITOR_OPTIONS, bScrollPastEnd) == 24);
static_assert(offsetof(EDITOR_OPTIONS, clrCaretLine) == 44);
static_assert(offsetof(EDITOR_OPTIONS, styles) == 48);
static_assert(offsetof(EDITOR_OPTIONS, bBlockCompletion) == 1968);
static_assert(offsetof(EDITOR_OPTIONS, nAutoCompleteLevel) == 1972);
static_assert(offsetof(EDITOR_OPTIONS, bAlignAssignments) == 1979);

// --- Style entries ---
// Entry 0: black on white, "Courier New" 10, no case, underline, bold or
// italic; other entries inherit everything. Numbers above 31 do nothing.
void ResetStyleEntry(EDITOR_STYLE* pTable, int nEntry);
void InitStyleTable(EDITOR_STYLE* pTable);
// The face as stored, never read beyond its 32 bytes.
std::string GetStyleFace(const EDITOR_STYLE& style);
// Stores the face as UTF-8, cut at a character boundary to at most 31 bytes.
void SetStyleFace(EDITOR_STYLE& style, const CString& strFace);
// The eight fields, each followed by @SVM.
CString StyleToText(const EDITOR_STYLE& style);
// Entries nFirst..nLast (clamped to 0..31) separated by @VM.
CString StylesToText(const EDITOR_STYLE* pTable, int nFirst, int nLast);
// Parses an entry text into pTable[nEntry]. Replace: every field is stored,
// an empty one as the entry's reset value. Merge: a non-empty field
// replaces, an empty one keeps. Numbers outside 0..31 do nothing.
void StyleFromText(const CString& strText, EDITOR_STYLE* pTable, int nEntry, BOOL bReplace);

// --- The block ---
// The defaults of a new block: fields, reset styles, then the default colours.
void InitEditorOptions(EDITOR_OPTIONS& options);
// The control's fixed style set for its exports ("Consolas" based).
void FillDefaultStyleSet(EDITOR_STYLE* pTable);

// The fields as the component may take them.
int GetTabWidth(const EDITOR_OPTIONS& options);           // 1..32
int GetEdgeColumn(const EDITOR_OPTIONS& options);         // at least 1
int GetAutoCompleteLevel(const EDITOR_OPTIONS& options);  // 0..3

// The property text: 21 fields at @FM, the styles field from pStyles.
CString OptionsToText(const EDITOR_OPTIONS& options, const EDITOR_STYLE* pStyles);
// Parses a property text into the block. TRUE when the auto-completion
// level changed (the caller rebuilds what depends on it).
BOOL OptionsFromText(const CString& strText, EDITOR_OPTIONS& options);
