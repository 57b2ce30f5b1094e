/*
 * Sets up the editor's options and style table and converts them to and from nested text: @FM
 * between options, @VM between style entries, @SVM between the fields of a style. Entry 0 of a
 * reset table holds full values, while the others start out inheriting, which the text shows as an
 * empty field. InitEditorOptions lays down the defaults, OptionsFromText writes over them, and
 * OptionsToText gives the fields back in the same order, so the two must change together.
 * FillDefaultStyleSet builds a separate kind of table in which nothing inherits.
 */
#include "controls/editor/ZELEditorOptions.h"

#include <cstring>
#include <cwchar>

#include "core/helpers/StringArgs.h"
#include "core/helpers/StringBase.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// wcstol's reading of base 10: blanks, a sign, digits; 0 without digits.
long ReadDecimal(const CString& strText) {
  return std::wcstol(static_cast<LPCWSTR>(strText), nullptr, 10);
}

// Colours are written unsigned; reading them as wcstoul does gives every
// written colour back (wcstol would stop at 0x7FFFFFFF) and the same value
// as wcstol for everything else that fits.
COLORREF ReadColor(const CString& strText) {
  return static_cast<COLORREF>(std::wcstoul(static_cast<LPCWSTR>(strText), nullptr, 10));
}

CString FormatUnsigned(DWORD dw) {
  CString s;
  s.Format(L"%u", dw);
  return s;
}

CString FormatSigned(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// An inheriting colour becomes an empty field, which StyleFromText turns back into the entry's
// reset value when it replaces.
CString FormatColorField(COLORREF clr) {
  return clr == ZEL_EDITOR_INHERIT_COLOR ? CString() : FormatUnsigned(clr);
}

// Negative means inherit, so it is written as empty; 0 is a real setting and is written as "0".
CString FormatNumberField(int n) { return n < 0 ? CString() : FormatSigned(n); }

LPCWSTR BoolText(BYTE b) { return b ? L"1" : L"0"; }

// Goes by the number, not the word: "2" gives 1, while "yes" has no digits and gives 0.
BYTE ReadBool(const CString& strText) { return ReadDecimal(strText) != 0 ? 1 : 0; }

int Clamp(int n, int nLow, int nHigh) { return n < nLow ? nLow : (n > nHigh ? nHigh : n); }

// Limits the level to 0 to 3 while it is still a long: 7 gives 3 and -1 gives 0.
int LevelFromNumber(long n) {
  if (n >= 3) return 3;
  if (n == 2 || n == 1) return static_cast<int>(n);
  return 0;
}

void SetStyle(EDITOR_STYLE& style, COLORREF clrFore, COLORREF clrBack) {
  style.clrFore = clrFore;
  style.clrBack = clrBack;
}

// Entry 0's reset values when bBase, else every field inheriting.
void ResetStyle(EDITOR_STYLE& style, bool bBase) {
  std::memset(&style, 0, sizeof(style));
  if (bBase) {
    SetStyle(style, 0x000000, 0xFFFFFF);
    SetStyleFace(style, L"Courier New");
    style.nSize = 10;
    return;
  }
  SetStyle(style, ZEL_EDITOR_INHERIT_COLOR, ZEL_EDITOR_INHERIT_COLOR);
  // The face needs no mark of its own: the empty text left by the memset is its inheriting form.
  style.nSize = style.nCase = style.nUnderline = style.nBold = style.nItalic = -1;
}

// The colours and bold of a new block's style table; kKeep leaves a field.
constexpr COLORREF kKeep = 0xFFFFFFFF;
// A bold of -2 leaves the field alone, because -1 is already taken for inheriting. A null face
// does the same for the font.
struct DefaultStyle {
  int nEntry;
  COLORREF clrFore;
  COLORREF clrBack;
  int nBold;
  LPCWSTR pszFace;
};
// Colours are COLORREFs, 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red. Entries without a
// row keep what the table held before.
constexpr DefaultStyle kDefaultStyles[] = {
    {1, 0xFF0000, kKeep, -2, nullptr},  {2, 0xFF0000, kKeep, -2, nullptr},
    {3, 0x000080, kKeep, -2, nullptr},  {4, 0x000080, kKeep, -2, nullptr},
    {5, 0x008000, kKeep, -2, nullptr},  {6, 0x008000, kKeep, -2, nullptr},
    {8, 0xFF0000, kKeep, -2, nullptr},  {10, 0x0000FF, kKeep, 1, nullptr},
    {14, 0x000080, kKeep, -2, nullptr}, {15, 0x008000, kKeep, -2, nullptr},
    {16, 0x008000, kKeep, -2, nullptr}, {17, 0x808080, kKeep, -2, nullptr},
    {21, 0xFF0000, kKeep, -2, nullptr}, {22, 0x000000, 0xF0F0F0, -2, nullptr},
    {23, 0x0000FF, kKeep, 1, nullptr},  {24, 0xFF0000, kKeep, 1, nullptr},
    {25, kKeep, kKeep, -2, L"Tahoma"},  {26, kKeep, 0xC40FC4, -2, nullptr},
    {27, kKeep, 0xFF7F7F, -2, nullptr}, {28, kKeep, 0xFF0F0F, -2, nullptr},
    {29, kKeep, 0x0FC40F, -2, nullptr}, {30, kKeep, 0x0F0FFF, -2, nullptr},
    {31, kKeep, 0x0FC4C4, -2, nullptr},
};

// Changes only the fields its rows name, so the table must be filled first. Over InitStyleTable's
// result the remaining fields inherit; over FillDefaultStyleSet's they hold copies of the base.
void ApplyDefaultStyles(EDITOR_STYLE* pTable) {
  for (const DefaultStyle& d : kDefaultStyles) {
    EDITOR_STYLE& style = pTable[d.nEntry];
    if (d.clrFore != kKeep) style.clrFore = d.clrFore;
    if (d.clrBack != kKeep) style.clrBack = d.clrBack;
    if (d.nBold != -2) style.nBold = d.nBold;
    if (d.pszFace != nullptr) SetStyleFace(style, d.pszFace);
  }
}

}  // namespace

void ResetStyleEntry(EDITOR_STYLE* pTable, int nEntry) {
  if (pTable == nullptr || nEntry < 0 || nEntry >= ZEL_EDITOR_STYLE_COUNT) return;
  ResetStyle(pTable[nEntry], nEntry == 0);
}

// The table must have room for ZEL_EDITOR_STYLE_COUNT entries; a null one is passed over by
// ResetStyleEntry.
void InitStyleTable(EDITOR_STYLE* pTable) {
  for (int i = 0; i < ZEL_EDITOR_STYLE_COUNT; ++i) ResetStyleEntry(pTable, i);
}

// Returns the UTF-8 bytes. The search ends at the array's size as well as at a NUL, so a face
// filling the whole array is not read past its end.
std::string GetStyleFace(const EDITOR_STYLE& style) {
  size_t n = 0;
  while (n < sizeof(style.szFace) && style.szFace[n] != '\0') ++n;
  return std::string(style.szFace, n);
}

void SetStyleFace(EDITOR_STYLE& style, const CString& strFace) {
  std::string utf8 = zel::ToUtf8(static_cast<LPCWSTR>(strFace), strFace.GetLength());
  // One byte stays free for the terminator. After a cut, n points at the first dropped byte; if
  // that is a continuation byte, n moves back to the lead byte, so a three-byte character of which
  // two bytes fit is dropped whole.
  size_t n = utf8.size() < sizeof(style.szFace) - 1 ? utf8.size() : sizeof(style.szFace) - 1;
  // Never end inside a multi-byte character.
  if (n < utf8.size()) {
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
  }
  // Clearing the whole array supplies the terminator, which the memcpy does not write, and removes
  // the tail of a longer former name.
  std::memset(style.szFace, 0, sizeof(style.szFace));
  std::memcpy(style.szFace, utf8.data(), n);
}

// Writes eight fields, each followed by @SVM, the last one too. An entry that inherits everything
// is thus eight delimiters and no other text.
CString StyleToText(const EDITOR_STYLE& style) {
  const WCHAR chSVM = g_chSVM;
  const std::string face = GetStyleFace(style);
  const std::wstring wface = zel::FromUtf8(face.data(), face.size());
  CString s;
  s += FormatColorField(style.clrFore);
  s += chSVM;
  s += FormatColorField(style.clrBack);
  s += chSVM;
  s += wface.c_str();
  s += chSVM;
  s += FormatNumberField(style.nSize);
  s += chSVM;
  s += FormatNumberField(style.nCase);
  s += chSVM;
  s += FormatNumberField(style.nUnderline);
  s += chSVM;
  s += FormatNumberField(style.nBold);
  s += chSVM;
  s += FormatNumberField(style.nItalic);
  s += chSVM;
  return s;
}

// Both ends are inclusive and are cut to the table. A first entry beyond the last gives an empty
// text.
CString StylesToText(const EDITOR_STYLE* pTable, int nFirst, int nLast) {
  if (nFirst < 0) nFirst = 0;
  if (nLast >= ZEL_EDITOR_STYLE_COUNT) nLast = ZEL_EDITOR_STYLE_COUNT - 1;
  CString s;
  for (int i = nFirst; i <= nLast; ++i) {
    if (i > nFirst) s += g_chVM;
    s += StyleToText(pTable[i]);
  }
  return s;
}

// With bReplace FALSE an empty field leaves the style as it is; with TRUE it restores the reset
// value. The text "255" therefore makes the foreground red in both cases, but only with TRUE do
// the other seven fields go back to their reset values.
void StyleFromText(const CString& strText, EDITOR_STYLE* pTable, int nEntry, BOOL bReplace) {
  if (pTable == nullptr || nEntry < 0 || nEntry >= ZEL_EDITOR_STYLE_COUNT) return;
  CStringArgs args(strText, g_chSVM);
  EDITOR_STYLE& style = pTable[nEntry];
  EDITOR_STYLE reset;
  // Entry 0 falls back to real values and the others to inheriting, so the same empty field gives
  // size 10 in entry 0 and -1 elsewhere.
  ResetStyle(reset, nEntry == 0);
  // Fields past the text count as empty.
  for (int i = 0; i < 8; ++i) {
    const CString field = args.GetAt(i);
    if (field.IsEmpty() && !bReplace) continue;
    const bool bEmpty = field.IsEmpty();
    // Serves the numeric cases from 3 on. The colours are read again from the text by ReadColor,
    // as a long would cut off their upper half.
    const long n = bEmpty ? 0 : ReadDecimal(field);
    switch (i) {
      case 0:
        style.clrFore = bEmpty ? reset.clrFore : ReadColor(field);
        break;
      case 1:
        style.clrBack = bEmpty ? reset.clrBack : ReadColor(field);
        break;
      case 2:
        if (bEmpty)
          std::memcpy(style.szFace, reset.szFace, sizeof(style.szFace));
        else
          SetStyleFace(style, field);
        break;
      case 3:
        // This and the numbers below are stored without a range check; a negative one is later
        // written as an empty field.
        style.nSize = bEmpty ? reset.nSize : static_cast<int>(n);
        break;
      case 4:
        style.nCase = bEmpty ? reset.nCase : static_cast<int>(n);
        break;
      case 5:
        style.nUnderline = bEmpty ? reset.nUnderline : static_cast<int>(n);
        break;
      case 6:
        style.nBold = bEmpty ? reset.nBold : static_cast<int>(n);
        break;
      case 7:
        style.nItalic = bEmpty ? reset.nItalic : static_cast<int>(n);
        break;
    }
  }
}

void InitEditorOptions(EDITOR_OPTIONS& o) {
  o.nViewWhitespace = 0;
  o.nTabWidth = 4;
  o.bAutoIndent = 1;
  o.bBlanksToTabs = 1;
  o.nEdgeMode = 0;
  o.nEdgeColumn = 72;
  o.clrEdge = 0xDFDFFF;
  o.bScrollPastEnd = 1;
  o.clrCaret = 0x000000;
  o.clrSelFore = 0xFFFFFF;
  o.clrSelBack = 0x6AB5FF;
  o.bCaretLineVisible = 0;
  o.clrCaretLine = 0xFFDFDF;
  // The reset must come first, since it wipes each entry and would undo the default colours.
  InitStyleTable(o.styles);
  ApplyDefaultStyles(o.styles);
  o.bBlockCompletion = 1;
  o.bLineNumbers = 0;
  o.nAutoCompleteLevel = 2;
  o.bUseTabs = 0;
  o.bUseSelFore = 0;
  o.bUseSelBack = 1;
  o.bAlignAssignments = 0;
}

// Each entry ends up complete, so a reader needs no fallback to entry 0. The base has to be
// finished before it is copied, and the defaults go on last, or the copies would cover them.
void FillDefaultStyleSet(EDITOR_STYLE* pTable) {
  EDITOR_STYLE& base = pTable[0];
  std::memset(&base, 0, sizeof(base));
  SetStyle(base, 0x000000, 0xFFFFFF);
  SetStyleFace(base, L"Consolas");
  base.nSize = 10;
  for (int i = 1; i < ZEL_EDITOR_STYLE_COUNT; ++i) pTable[i] = base;
  ApplyDefaultStyles(pTable);
}

// Limits the value on reading and leaves the stored one alone: a stored 40 is returned as 32, yet
// OptionsToText writes 40.
int GetTabWidth(const EDITOR_OPTIONS& o) { return Clamp(o.nTabWidth, 1, 32); }
int GetEdgeColumn(const EDITOR_OPTIONS& o) { return o.nEdgeColumn < 1 ? 1 : o.nEdgeColumn; }
int GetAutoCompleteLevel(const EDITOR_OPTIONS& o) { return Clamp(o.nAutoCompleteLevel, 0, 3); }

// The styles come from pStyles, not from o.styles, so the caller chooses which table is written.
CString OptionsToText(const EDITOR_OPTIONS& o, const EDITOR_STYLE* pStyles) {
  const WCHAR chFM = g_chFM;
  CString s;
  auto add = [&](const CString& field) {
    s += field;
    s += chFM;
  };
  // Values other than 1 and 2 are written as "Never", which OptionsFromText reads as 0.
  add(o.nViewWhitespace == 1 ? L"Always" : (o.nViewWhitespace == 2 ? L"After Indent" : L"Never"));
  add(FormatSigned(o.nTabWidth));
  add(BoolText(o.bAutoIndent));
  add(BoolText(o.bBlanksToTabs));
  add(o.nEdgeMode == 1 ? L"Line" : (o.nEdgeMode == 2 ? L"Background" : L"None"));
  add(FormatSigned(o.nEdgeColumn));
  add(FormatUnsigned(o.clrEdge));
  add(BoolText(o.bScrollPastEnd));
  add(FormatUnsigned(o.clrCaret));
  add(FormatUnsigned(o.clrSelFore));
  add(FormatUnsigned(o.clrSelBack));
  add(BoolText(o.bCaretLineVisible));
  add(FormatUnsigned(o.clrCaretLine));
  add(StylesToText(pStyles, 0, ZEL_EDITOR_STYLE_COUNT - 1));
  add(BoolText(o.bBlockCompletion));
  add(BoolText(o.bLineNumbers));
  const int nLevel = o.nAutoCompleteLevel;
  add(nLevel >= 1 && nLevel <= 3 ? FormatSigned(nLevel) : CString(L"0"));
  add(BoolText(o.bUseTabs));
  add(BoolText(o.bUseSelFore));
  add(BoolText(o.bUseSelBack));
  add(BoolText(o.bAlignAssignments));
  // No delimiter after the last field.
  s.Delete(s.GetLength() - 1);
  return s;
}

// Overwrites each option even when the text is short, as a missing field reads as empty: an empty
// text gives tab width 1, edge column 1, black colours and level 0. Returns whether the
// auto-complete level changed.
BOOL OptionsFromText(const CString& strText, EDITOR_OPTIONS& o) {
  CStringArgs fields(strText, g_chFM);
  // Lets the fields be numbered from 1, while GetAt counts from 0.
  auto field = [&](int n) { return fields.GetAt(n - 1); };
  const CString ws = field(1);
  o.nViewWhitespace =
      ws.CompareNoCase(L"Always") == 0 ? 1 : (ws.CompareNoCase(L"After Indent") == 0 ? 2 : 0);
  o.nTabWidth = Clamp(static_cast<int>(ReadDecimal(field(2))), 1, 32);
  o.bAutoIndent = ReadBool(field(3));
  o.bBlanksToTabs = ReadBool(field(4));
  const CString edge = field(5);
  o.nEdgeMode =
      edge.CompareNoCase(L"Line") == 0 ? 1 : (edge.CompareNoCase(L"Background") == 0 ? 2 : 0);
  const long nColumn = ReadDecimal(field(6));
  o.nEdgeColumn = nColumn < 1 ? 1 : static_cast<int>(nColumn);
  o.clrEdge = ReadColor(field(7));
  o.bScrollPastEnd = ReadBool(field(8));
  o.clrCaret = ReadColor(field(9));
  o.clrSelFore = ReadColor(field(10));
  o.clrSelBack = ReadColor(field(11));
  o.bCaretLineVisible = ReadBool(field(12));
  o.clrCaretLine = ReadColor(field(13));
  // Entries past the end of the list keep their present styles. Within a listed entry, TRUE makes
  // empty fields go back to their reset values.
  CStringArgs styles(field(14), g_chVM);
  for (int i = 0; i < styles.GetCount() && i < ZEL_EDITOR_STYLE_COUNT; ++i)
    StyleFromText(styles.GetAt(i), o.styles, i, TRUE);
  o.bBlockCompletion = ReadBool(field(15));
  o.bLineNumbers = ReadBool(field(16));
  // The level is limited before the comparison, so "5" over a stored 3 counts as no change.
  const int nLevel = LevelFromNumber(ReadDecimal(field(17)));
  const BOOL bLevelChanged = nLevel != o.nAutoCompleteLevel;
  if (bLevelChanged) o.nAutoCompleteLevel = nLevel;
  o.bUseTabs = ReadBool(field(18));
  o.bUseSelFore = ReadBool(field(19));
  o.bUseSelBack = ReadBool(field(20));
  o.bAlignAssignments = ReadBool(field(21));
  return bLevelChanged;
}
