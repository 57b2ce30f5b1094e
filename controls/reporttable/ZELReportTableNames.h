// The words of the ReportTable's properties: alignments, item types, data
// sources, formulas, grid styles and themes, read and written.
#pragma once

#include "mfc/Core.h"

// The check-box alignment bits of a column's alignment word; its low byte is
// the text alignment (0 Left, 1 Center, 2 Right).
inline constexpr int ZEL_CHECKBOX_ALIGN_LEFT = 0x100000;
inline constexpr int ZEL_CHECKBOX_ALIGN_CENTER = 0x200000;
inline constexpr int ZEL_CHECKBOX_ALIGN_RIGHT = 0x400000;
inline constexpr int ZEL_CHECKBOX_ALIGN_MASK = 0x700000;

namespace zel::reporttable {

// A property's text as a new BSTR; a null text read as empty.
inline BSTR Alloc(const CString& s) { return s.AllocSysString(); }
inline CString TextOf(LPCTSTR lpsz) { return CString(lpsz ? lpsz : L""); }

// "Left", "Center", "Right" or their codes L, C, R in any case; else Left.
int ParseAlignment(LPCWSTR lpszText);
CString AlignmentName(int nAlignment);
// The check-box bit by the first character (upper case only): C, R, else
// Left; the name of a word's bit ("Center", "Right", else "Left").
int ParseCheckBoxAlignment(LPCWSTR lpszText);
CString CheckBoxAlignmentName(int nAlignmentWord);

// An item type by name or code in any case; anything else is Preview.
int ParseItemType(LPCWSTR lpszText);
CString ItemTypeName(int nType);

// ColumnDataSource's reading by contained words; nothing for an empty
// text (-1).
int ParseDataSourceWords(LPCWSTR lpszText);
// ColumnList's reading by the first upper-case letter: B Both, C CheckBox,
// else Text.
int ParseDataSourceLetter(LPCWSTR lpszText);
// "CheckBox", "Both", "Image", "TextImage", else "Text".
CString DataSourceName(int nDataSource);

// 1 SUM, 2 AVG, 3 MIN, 4 MAX by the first letters; 0 none.
int ParseFormula(LPCWSTR lpszText);
CString FormulaName(int nFormula);

// The grid-line style (0 None, 1 DotSmall, 2 DotLarge, 3 Dash, 4 Solid)
// a text names, vertical and horizontal rules.
int ParseGridStyle(LPCWSTR lpszText, BOOL bVertical);
CString GridStyleName(int nStyle);

// The theme a text selects by its key substrings.
enum ThemeKind {
  kThemeOffice2010Black,
  kThemeOffice2010Silver,
  kThemeOffice2010Blue,
  kThemeOffice2007Black,
  kThemeOffice2007Silver,
  kThemeOffice2007Aqua,
  kThemeOffice2007Blue,
  kThemeWindows7,
  kThemeFlat,
  kThemeExplorer,
  kThemeOffice2003,
  kThemeCustom,
  kThemeShaded,
};
ThemeKind ParseTheme(LPCWSTR lpszText);
CString ThemeName(ThemeKind kind);

}  // namespace zel::reporttable
