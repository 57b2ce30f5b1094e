/*
 * Translates between property texts and the numbers that stand for them, through free functions
 * that share only constant tables. The Parse functions never fail: null or unknown text gives a
 * fixed result. The Name functions turn a number back into one standard word. Alignments and item
 * types compare whole words in a table, where an entry's position is its value, so reordering a
 * table changes what the numbers mean. Data sources, grid styles and themes look for fragments in
 * upper-cased text, so there the order of the tests decides the result.
 */
#include "controls/reporttable/ZELReportTableNames.h"

#include "controls/reporttable/ZELReportTypes.h"

namespace zel::reporttable {

namespace {
CString Upper(LPCWSTR lpszText) {
  CString s(lpszText ? lpszText : L"");
  s.MakeUpper();
  return s;
}
bool Has(const CString& s, LPCWSTR lpszPart) { return s.Find(lpszPart) >= 0; }
WCHAR First(LPCWSTR lpszText) { return lpszText ? lpszText[0] : L'\0'; }

struct NameCode {
  LPCWSTR name;
  LPCWSTR code;
};
constexpr NameCode kAlignments[] = {{L"Left", L"L"}, {L"Center", L"C"}, {L"Right", L"R"}};
// The order must follow the ROW_ITEM_TYPE_ constants from Preview to Bool, because the parser
// returns the position as the type and ItemTypeName uses the type as the position.
constexpr NameCode kItemTypes[] = {{L"Preview", L"P"}, {L"Text", L"T"},     {L"Number", L"N"},
                                   {L"Date", L"D"},    {L"Time", L"TI"},    {L"DateTime", L"DT"},
                                   {L"Bool", L"B"}};

template <size_t N>
int ParseNameCode(LPCWSTR lpszText, const NameCode (&table)[N], int nDefault) {
  // Null becomes empty text, which equals no name or code and so ends at nDefault. The comparison
  // covers the whole text, so "t" is Text while "ti" is Time.
  const CString s(lpszText ? lpszText : L"");
  for (size_t i = 0; i < N; i++)
    if (s.CompareNoCase(table[i].name) == 0 || s.CompareNoCase(table[i].code) == 0)
      return static_cast<int>(i);
  return nDefault;
}
}  // namespace

int ParseAlignment(LPCWSTR lpszText) { return ParseNameCode(lpszText, kAlignments, 0); }

CString AlignmentName(int nAlignment) {
  // Drops the check-box bits that share the word: 0x400001 leaves 1, which is Center.
  const int n = nAlignment & 0xFF;
  return (n >= 0 && n <= 2) ? kAlignments[n].name : L"Left";
}

int ParseCheckBoxAlignment(LPCWSTR lpszText) {
  switch (First(lpszText)) {
    case L'C': return ZEL_CHECKBOX_ALIGN_CENTER;
    case L'R': return ZEL_CHECKBOX_ALIGN_RIGHT;
    default: return ZEL_CHECKBOX_ALIGN_LEFT;
  }
}

CString CheckBoxAlignmentName(int nAlignmentWord) {
  // Center is tested first, so a word with both bits set reads as Center.
  if (nAlignmentWord & ZEL_CHECKBOX_ALIGN_CENTER) return L"Center";
  if (nAlignmentWord & ZEL_CHECKBOX_ALIGN_RIGHT) return L"Right";
  return L"Left";
}

int ParseItemType(LPCWSTR lpszText) {
  return ParseNameCode(lpszText, kItemTypes, ROW_ITEM_TYPE_PREVIEW);
}

CString ItemTypeName(int nType) {
  return (nType >= 0 && nType <= ROW_ITEM_TYPE_BOOL) ? kItemTypes[nType].name : L"Preview";
}

int ParseDataSourceWords(LPCWSTR lpszText) {
  if (lpszText == nullptr || lpszText[0] == 0) return -1;
  const CString s = Upper(lpszText);
  // CHECK and BOTH win over the image words, whatever else the text holds. IMAGE then splits on
  // TEXT: "TextImage" gives the combined source, "Image" the plain one.
  if (Has(s, L"CHECK")) return ZEL_DATA_SOURCE_CHECKBOX;
  if (Has(s, L"BOTH")) return ZEL_DATA_SOURCE_BOTH;
  if (Has(s, L"IMAGE")) return Has(s, L"TEXT") ? ZEL_DATA_SOURCE_TEXTIMAGE : ZEL_DATA_SOURCE_IMAGE;
  return ZEL_DATA_SOURCE_TEXT;
}

int ParseDataSourceLetter(LPCWSTR lpszText) {
  switch (First(lpszText)) {
    case L'B': return ZEL_DATA_SOURCE_BOTH;
    case L'C': return ZEL_DATA_SOURCE_CHECKBOX;
    default: return ZEL_DATA_SOURCE_TEXT;
  }
}

CString DataSourceName(int nDataSource) {
  switch (nDataSource) {
    case ZEL_DATA_SOURCE_CHECKBOX: return L"CheckBox";
    case ZEL_DATA_SOURCE_BOTH: return L"Both";
    case ZEL_DATA_SOURCE_IMAGE: return L"Image";
    case ZEL_DATA_SOURCE_TEXTIMAGE: return L"TextImage";
    default: return L"Text";
  }
}

int ParseFormula(LPCWSTR lpszText) {
  CString s = Upper(lpszText);
  s.Trim();
  if (s.IsEmpty()) return 0;
  switch (s[0]) {
    case L'S': return 1;
    case L'A': return 2;
    case L'M':
      if (s.GetLength() > 1 && s[1] == L'I') return 3;
      // A lone "M" counts as MAX; any other second letter, as in "MED", means no formula.
      if (s.GetLength() == 1 || s[1] == L'A') return 4;
      return 0;
    default: return 0;
  }
}

CString FormulaName(int nFormula) {
  switch (nFormula) {
    case 1: return L"SUM";
    case 2: return L"AVG";
    case 3: return L"MIN";
    case 4: return L"MAX";
    default: return CString();
  }
}

int ParseGridStyle(LPCWSTR lpszText, BOOL bVertical) {
  const CString s = Upper(lpszText);
  // The two directions differ in their fallback: unknown or empty text gives None (0) for vertical
  // lines and Solid (4) for horizontal ones. Each therefore tests first for the word that its
  // fallback would not give.
  if (bVertical) {
    if (Has(s, L"SOL")) return 4;
  } else if (Has(s, L"NON")) {
    return 0;
  }
  if (Has(s, L"DOT")) return Has(s, L"LAR") ? 2 : 1;
  if (Has(s, L"DAS")) return 3;
  return bVertical ? 0 : 4;
}

CString GridStyleName(int nStyle) {
  constexpr LPCWSTR kNames[] = {L"None", L"DotSmall", L"DotLarge", L"Dash", L"Solid"};
  return (nStyle >= 0 && nStyle <= 4) ? kNames[nStyle] : L"";
}

ThemeKind ParseTheme(LPCWSTR lpszText) {
  const CString s = Upper(lpszText);
  // The year tests come first, since colour words only count within a year: "Office2010 Silver"
  // gives the 2010 silver theme, and "2007" with no known colour gives blue.
  if (Has(s, L"10")) {
    if (Has(s, L"BLA")) return kThemeOffice2010Black;
    if (Has(s, L"SI")) return kThemeOffice2010Silver;
    return kThemeOffice2010Blue;
  }
  if (Has(s, L"07")) {
    if (Has(s, L"BLA")) return kThemeOffice2007Black;
    if (Has(s, L"SI")) return kThemeOffice2007Silver;
    if (Has(s, L"AQ")) return kThemeOffice2007Aqua;
    return kThemeOffice2007Blue;
  }
  if (Has(s, L"WIN") && Has(s, L"7")) return kThemeWindows7;
  if (Has(s, L"FL")) return kThemeFlat;
  if (Has(s, L"EX")) return kThemeExplorer;
  if (Has(s, L"03")) return kThemeOffice2003;
  if (Has(s, L"CUSTOM")) return kThemeCustom;
  return kThemeShaded;
}

CString ThemeName(ThemeKind kind) {
  constexpr LPCWSTR kNames[] = {L"Office2010Black", L"Office2010Silver", L"Office2010Blue",
                                L"Office2007Black", L"Office2007Silver", L"Office2007Aqua",
                                L"Office2007Blue",  L"Windows7",         L"Flat",
                                L"Explorer",        L"Office2003",       L"Custom",
                                L"Shaded"};
  // Indexed without a range check, so the names must stay in the order of ThemeKind and kind must
  // be one of its values.
  return kNames[kind];
}

}  // namespace zel::reporttable
