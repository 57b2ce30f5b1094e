/*
 * Keeps one set of display properties for an edit table and converts it to and from attribute
 * texts and a binary stream. Named choices sit as masked bit fields in two flag words; small
 * tables translate them, and the default choice is left out of its table and supplied as the
 * fallback. GetAttribute and SetAttribute are mirror images, so a new attribute needs a case in
 * both. ApplyPadding asks GetPadding for each side, which chooses among four padding sets by
 * selection state. Write and Read must handle the fields in the same order, because the stream
 * carries no field names.
 */
#include "controls/edittable/Appearance.h"

#include <cwchar>
#include <initializer_list>

#include "controls/edittable/FontRecord.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELBuffer.h"
#include "core/helpers/ZELReader.h"
#include "core/helpers/ZELDelimiters.h"

namespace {

// One choice of a bit field. Input may use the full name or the short code; output uses the full
// name.
struct Name {
  DWORD bits;
  LPCWSTR name;
  LPCWSTR code;
};

// Case is ignored, so "full", "FULL" and "ful" all pick the same protection entry.
bool Is(const CString& text, const Name& n) {
  return text.CompareNoCase(n.name) == 0 || text.CompareNoCase(n.code) == 0;
}

// The bits of the first entry the text names, else dwOther.
DWORD FindBits(const CString& text, const Name* names, int nCount, DWORD dwOther) {
  for (int i = 0; i < nCount; ++i)
    if (Is(text, names[i])) return names[i].bits;
  return dwOther;
}

// The whole masked field must equal an entry, not just share a bit with it. A combination that the
// table does not list therefore reads as lpszOther.
LPCWSTR FindName(DWORD dwFlags, DWORD dwMask, const Name* names, int nCount, LPCWSTR lpszOther) {
  for (int i = 0; i < nCount; ++i)
    if ((dwFlags & dwMask) == names[i].bits) return names[i].name;
  return lpszOther;
}

const Name kProtection[] = {{kAppProtectFull, L"Full", L"FUL"},
                            {kAppProtectSelectable, L"Selectable", L"SEL"},
                            {kAppProtectReadOnly, L"Read Only", L"RO"}};
// A second way to write the protection, tried only after the names. The digit is given twice
// because Is compares with both texts.
const Name kProtectionDigits[] = {{kAppProtectFull, L"1", L"1"},
                                  {kAppProtectSelectable, L"2", L"2"},
                                  {kAppProtectReadOnly, L"3", L"3"}};
const Name kVert[] = {{kAppVertTop, L"Top", L"T"}, {kAppVertBottom, L"Bottom", L"B"}};
const Name kHorz[] = {{kAppHorzLeft, L"Left", L"L"}, {kAppHorzRight, L"Right", L"R"}};
const Name kImagePos[] = {{kAppImageRight, L"Right", L"R"},
                          {kAppImageTop, L"Top", L"T"},
                          {kAppImageBottom, L"Bottom", L"B"},
                          {kAppImageWatermark, L"Watermark", L"W"}};
const Name kEditMode[] = {{kAppEditCurrent, L"Current", L"C"}, {kAppEditEdit, L"Edit", L"E"}};
// Overwrite has no entry: SetAttribute passes its bits as the fallback and GetAttribute its name.
const Name kTyping[] = {{kAppTypeInsert, L"Insert", L"I"}};
const Name kLayout[] = {{kAppLayoutStretch, L"Stretch", L"S"},
                        {kAppLayoutTile, L"Tile", L"T"},
                        {kAppLayoutThumbnail, L"Thumbnail", L"TH"}};
const Name kCase[] = {{kAppCaseLower, L"Lower", L"L"}, {kAppCaseUpper, L"Upper", L"U"}};
// The two prompt tables serve SetAttribute only; GetAttribute tests the prompt bits directly.
const Name kPromptHorz[] = {{kApp2PromptCenter, L"Center", L"C"},
                            {kApp2PromptRight, L"Right", L"R"}};
const Name kPromptVert[] = {{kApp2PromptVCenter, L"Center", L"C"},
                            {kApp2PromptBottom, L"Bottom", L"B"}};

// Taking the array by reference lets the compiler supply the size. A plain pointer would not
// compile, so a wrong count cannot slip in.
template <size_t N>
int Count(const Name (&)[N]) {
  return static_cast<int>(N);
}

// Clears the field, then sets the new value: flags 1101 with mask 0110 and bits 0010 give 1011.
// The bits are not masked here, so the caller must pass only bits that lie inside dwMask.
void Replace(DWORD& dwFlags, DWORD dwMask, DWORD dwBits) { dwFlags = (dwFlags & ~dwMask) | dwBits; }

void SetBit(DWORD& dwFlags, DWORD dwBit, bool bOn) {
  if (bOn)
    dwFlags |= dwBit;
  else
    dwFlags &= ~dwBit;
}

CString Flag(DWORD dwFlags, DWORD dwBit) { return (dwFlags & dwBit) ? L"1" : L"0"; }

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

int ToInt(const CString& text) { return ArgToInt(text); }

// GetString takes a non-const pointer, hence the cast. SetAttribute parses fonts with the same
// subvalue mark, so both places must change together.
CString FontText(const CZELFont& font) {
  return CZELFont::GetString(const_cast<CZELFont*>(&font), g_chSVM);
}

// Writes the four sides by index, separated by value marks. A side that holds kPaddingUnset
// appears as that number, not as an empty value.
CString PaddingText(const BYTE (&pad)[4]) {
  CString s;
  s.Format(L"%d%c%d%c%d%c%d", pad[0], g_chVM, pad[1], g_chVM, pad[2], g_chVM, pad[3]);
  return s;
}

// Only the first non-empty value is applied, to its own side.
void SetPadding(BYTE (&pad)[4], const CString& text) {
  // The position of a value names its side: two value marks followed by 5 set pad[2] to 5 and
  // leave the other three alone. To set all four sides takes four calls.
  CStringArgs parts(text, g_chVM);
  for (int i = 0; i < 4 && i < parts.GetCount(); ++i) {
    CString part = parts.GetAt(i);
    part.Trim();
    // Skipping an empty value rather than storing 0 is what lets a caller address a later side.
    if (part.IsEmpty()) continue;
    // The cast keeps the low eight bits, so 300 would be stored as 44.
    pad[i] = static_cast<BYTE>(ToInt(part));
    return;
  }
}

// Each object needs a font of its own, so the font is rebuilt from its description instead of
// sharing the handle. If the description cannot be read, the target keeps the font it has.
void CopyFont(CZELFont& to, const CZELFont& from) {
  LOGFONT lf;
  if (GetFontLog(from, lf)) RecreateFont(to, lf);
}

}  // namespace

LOGFONT CAppearance::DefaultLogFont() {
  // Zeroed first, so the structure is defined even if the system call fails. The height is then
  // overridden in either case; a negative lfHeight asks for character height rather than cell
  // height.
  LOGFONT lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  lf.lfHeight = -11;
  return lf;
}

CAppearance::CAppearance() {
  // Colours whose default is "None" read "None"; the none state of the
  // fills reads "None" by itself.
  for (CColorString* p : {&m_textColor, &m_selRowText, &m_selColText, &m_curCellText, &m_headerText,
                          &m_frameColor, &m_promptColor})
    p->Parse(L"None");
  const LOGFONT lf = DefaultLogFont();
  m_font.CreateFontIndirect(&lf);
  m_promptFont.CreateFontIndirect(&lf);
}

// The reference count m_nRefs is not taken over, since it belongs to the source object and not to
// its look. A new member has to be added here, in operator== and, if it is stored, in Write and
// Read.
CAppearance::CAppearance(const CAppearance& o)
    : m_dwFlags(o.m_dwFlags),
      m_dwFlags2(o.m_dwFlags2),
      m_nImageGap(o.m_nImageGap),
      m_backFill(o.m_backFill),
      m_textColor(o.m_textColor),
      m_selRowFill(o.m_selRowFill),
      m_selRowText(o.m_selRowText),
      m_selColFill(o.m_selColFill),
      m_selColText(o.m_selColText),
      m_curCellFill(o.m_curCellFill),
      m_curCellText(o.m_curCellText),
      m_bottomLine(o.m_bottomLine),
      m_rightLine(o.m_rightLine),
      m_headerFill(o.m_headerFill),
      m_headerText(o.m_headerText),
      m_frameColor(o.m_frameColor),
      m_promptColor(o.m_promptColor),
      m_strPattern(o.m_strPattern),
      m_strConversion(o.m_strConversion),
      m_strMessage(o.m_strMessage),
      m_strPrompt(o.m_strPrompt) {
  // Arrays cannot be copied in the initialiser list, and the fonts need CopyFont, so both are
  // handled in the body.
  memcpy(m_padding, o.m_padding, 4);
  memcpy(m_curPadding, o.m_curPadding, 4);
  memcpy(m_rowPadding, o.m_rowPadding, 4);
  memcpy(m_colPadding, o.m_colPadding, 4);
  CopyFont(m_font, o.m_font);
  CopyFont(m_promptFont, o.m_promptFont);
}

CAppearance::~CAppearance() = default;

// Compares the same members that the copy constructor copies, so a fresh copy differs only if a
// font could not be rebuilt. The reference count is ignored. The fonts come last, and && skips
// them once anything else differs; the casts are there because IsEqual takes non-const pointers.
bool CAppearance::operator==(const CAppearance& o) const {
  return m_dwFlags == o.m_dwFlags && m_dwFlags2 == o.m_dwFlags2 && m_nImageGap == o.m_nImageGap &&
         memcmp(m_padding, o.m_padding, 4) == 0 && memcmp(m_curPadding, o.m_curPadding, 4) == 0 &&
         memcmp(m_rowPadding, o.m_rowPadding, 4) == 0 &&
         memcmp(m_colPadding, o.m_colPadding, 4) == 0 && m_backFill == o.m_backFill &&
         m_textColor == o.m_textColor && m_selRowFill == o.m_selRowFill &&
         m_selRowText == o.m_selRowText && m_selColFill == o.m_selColFill &&
         m_selColText == o.m_selColText && m_curCellFill == o.m_curCellFill &&
         m_curCellText == o.m_curCellText && m_bottomLine == o.m_bottomLine &&
         m_rightLine == o.m_rightLine && m_headerFill == o.m_headerFill &&
         m_headerText == o.m_headerText && m_frameColor == o.m_frameColor &&
         m_promptColor == o.m_promptColor && m_strPattern == o.m_strPattern &&
         m_strConversion == o.m_strConversion && m_strMessage == o.m_strMessage &&
         m_strPrompt == o.m_strPrompt &&
         CZELFont::IsEqual(const_cast<CZELFont*>(&m_font), const_cast<CZELFont*>(&o.m_font)) &&
         CZELFont::IsEqual(const_cast<CZELFont*>(&m_promptFont),
                           const_cast<CZELFont*>(&o.m_promptFont));
}

// Returns 1 for lower, 2 for upper and 0 for neither. Lower is tested first and wins if both bits
// are set.
int CAppearance::GetCase() const {
  if (m_dwFlags & kAppCaseLower) return 1;
  if (m_dwFlags & kAppCaseUpper) return 2;
  return 0;
}

// The group decides which set of cases dwAttr is looked up in, so it must be tested before the
// attribute. Only group 4 has its own set; other group numbers share the second switch. An unknown
// attribute gives an empty text.
CString CAppearance::GetAttribute(int nGroup, DWORD dwAttr) const {
  const DWORD f = m_dwFlags;
  if (nGroup == 4) {
    const DWORD f2 = m_dwFlags2;
    switch (dwAttr) {
      case kAttr2ImageLayout:
        // The image layout is asked for in group 4 but kept in the first flag word, hence f and
        // not f2. The same holds for kAttr2Case.
        return FindName(f, kAppLayoutMask, kLayout, Count(kLayout), L"Clip");
      case kAttr2PromptText:
        return m_strPrompt;
      case kAttr2PromptFont:
        return FontText(m_promptFont);
      case kAttr2PromptColor:
        return m_promptColor.GetText();
      case kAttr2PromptHorz:
        // Center is tested before Right, and with neither bit set the answer is Left.
        return (f2 & kApp2PromptCenter) ? L"Center" : (f2 & kApp2PromptRight) ? L"Right" : L"Left";
      case kAttr2PromptVert:
        return (f2 & kApp2PromptVCenter)  ? L"Center"
               : (f2 & kApp2PromptBottom) ? L"Bottom"
                                          : L"Top";
      case kAttr2PromptOnlyEmpty:
        return Flag(f2, kApp2PromptOnlyEmpty);
      case kAttr2PromptVisibility: {
        const DWORD v = f2 & (kApp2PromptColumn | kApp2PromptRow);
        if (v == (kApp2PromptColumn | kApp2PromptRow)) return L"Both";
        if (v == kApp2PromptColumn) return L"Col";
        if (v == kApp2PromptRow) return L"Row";
        return L"None";
      }
      case kAttr2CurText:
        return m_curCellText.GetText();
      case kAttr2CurFill:
        return m_curCellFill.GetText();
      case kAttr2RowText:
        return m_selRowText.GetText();
      case kAttr2RowFill:
        return m_selRowFill.GetText();
      case kAttr2ColText:
        return m_selColText.GetText();
      case kAttr2ColFill:
        return m_selColFill.GetText();
      case kAttr2CurPadding:
        return PaddingText(m_curPadding);
      case kAttr2RowPadding:
        return PaddingText(m_rowPadding);
      case kAttr2ColPadding:
        return PaddingText(m_colPadding);
      case kAttr2Case:
        return FindName(f, kAppCaseMask, kCase, Count(kCase), L"None");
      default:
        return CString();
    }
  }
  switch (dwAttr) {
    case kAttrMultiline:
      return Flag(f, kAppMultiline);
    case kAttrMultiline2:
      return Flag(f, kAppMultiline2);
    case kAttrProtected:
      // Protected and ReadOnly are two views of one field, so they are never both "1". With
      // Selectable both read "0", and only kAttrProtection tells it apart from no protection.
      return (f & kAppProtectMask) == kAppProtectFull ? L"1" : L"0";
    case kAttrReadOnly:
      return (f & kAppProtectMask) == kAppProtectReadOnly ? L"1" : L"0";
    case kAttrProtection:
      return FindName(f, kAppProtectMask, kProtection, Count(kProtection), L"None");
    case kAttrVertAlign:
      return FindName(f, kAppVertMask, kVert, Count(kVert), L"Center");
    case kAttrHorzAlign:
      return FindName(f, kAppHorzMask, kHorz, Count(kHorz), L"Center");
    case kAttrImagePos:
      return FindName(f, kAppImageMask, kImagePos, Count(kImagePos), L"Left");
    case kAttrPadLeft:
      return Number(m_padding[kPadLeft]);
    case kAttrPadTop:
      return Number(m_padding[kPadTop]);
    case kAttrPadRight:
      return Number(m_padding[kPadRight]);
    case kAttrPadBottom:
      return Number(m_padding[kPadBottom]);
    case kAttrImageGap:
      return Number(m_nImageGap);
    case kAttrTextColor:
      return m_textColor.GetText();
    case kAttrBackFill:
      return m_backFill.GetText();
    case kAttrRightLine:
      return m_rightLine.GetText();
    case kAttrBottomLine:
      return m_bottomLine.GetText();
    case kAttrHeaderText:
      return m_headerText.GetText();
    case kAttrHeaderFill:
      return m_headerFill.GetText();
    case kAttrFrameColor:
      return m_frameColor.GetText();
    case kAttrFont:
      return FontText(m_font);
    case kAttrEditMode:
      return FindName(f, kAppEditMask, kEditMode, Count(kEditMode), L"Navigation");
    case kAttrTypingMode:
      return FindName(f, kAppTypeMask, kTyping, Count(kTyping), L"Overwrite");
    case kAttrPattern:
      // An empty pattern is shown as "None", and SetAttribute turns that word back into an empty
      // text. The conversion works the same way.
      return m_strPattern.IsEmpty() ? CString(L"None") : m_strPattern;
    case kAttrConversion:
      return m_strConversion.IsEmpty() ? CString(L"None") : m_strConversion;
    case kAttrMessage:
      return m_strMessage;
    case kAttrShowMessage:
      return Flag(f, kAppShowMessage);
    case kAttrCancel2:
      return Flag(f, kAppMessageCancel2);
    case kAttrValidationOff:
      return Flag(f, kAppValidationOff);
    case kAttrFlatHeader:
      return Flag(f, kAppFlatHeader);
    default:
      return CString();  // the line bits the engine reads from neighbours
  }
}

// An unknown attribute is ignored, but an unknown name for a known choice is not: it resets the
// field to its default. A horizontal alignment of "xyz" thus becomes Center, whatever was set
// before.
void CAppearance::SetAttribute(int nGroup, DWORD dwAttr, const CString& v) {
  DWORD& f = m_dwFlags;
  if (nGroup == 4) {
    DWORD& f2 = m_dwFlags2;
    switch (dwAttr) {
      case kAttr2ImageLayout:
        Replace(f, kAppLayoutMask, FindBits(v, kLayout, Count(kLayout), 0));
        break;
      case kAttr2PromptText:
        m_strPrompt = v;
        break;
      case kAttr2PromptFont:
        m_promptFont.FromString(v, g_chSVM);
        break;
      case kAttr2PromptColor:
        m_promptColor.Parse(v);
        break;
      case kAttr2PromptHorz:
        // Both bits form the mask, so choosing one clears the other. "Left" is not in the table
        // and gives 0, which GetAttribute reads as Left.
        Replace(f2, kApp2PromptCenter | kApp2PromptRight,
                FindBits(v, kPromptHorz, Count(kPromptHorz), 0));
        break;
      case kAttr2PromptVert:
        Replace(f2, kApp2PromptVCenter | kApp2PromptBottom,
                FindBits(v, kPromptVert, Count(kPromptVert), 0));
        break;
      case kAttr2PromptOnlyEmpty:
        SetBit(f2, kApp2PromptOnlyEmpty, ToInt(v) != 0);
        break;
      case kAttr2PromptVisibility: {
        // Only the first letter counts, in either case: "Col", "c" and "Column" all set the column
        // bit alone. An empty text or another letter clears both bits.
        const wchar_t c = v.IsEmpty() ? 0 : static_cast<wchar_t>(towupper(v[0]));
        DWORD bits = 0;
        if (c == L'B') bits = kApp2PromptColumn | kApp2PromptRow;
        if (c == L'C') bits = kApp2PromptColumn;
        if (c == L'R') bits = kApp2PromptRow;
        Replace(f2, kApp2PromptColumn | kApp2PromptRow, bits);
        break;
      }
      case kAttr2CurText:
        m_curCellText.Parse(v);
        break;
      case kAttr2CurFill:
        // Fills are parsed with ParseText and plain colours with Parse, here as in Read.
        m_curCellFill.ParseText(v);
        break;
      case kAttr2RowText:
        m_selRowText.Parse(v);
        break;
      case kAttr2RowFill:
        m_selRowFill.ParseText(v);
        break;
      case kAttr2ColText:
        m_selColText.Parse(v);
        break;
      case kAttr2ColFill:
        m_selColFill.ParseText(v);
        break;
      case kAttr2CurPadding:
        // Changes one side per call and keeps the other three.
        SetPadding(m_curPadding, v);
        break;
      case kAttr2RowPadding:
        SetPadding(m_rowPadding, v);
        break;
      case kAttr2ColPadding:
        SetPadding(m_colPadding, v);
        break;
      case kAttr2Case:
        Replace(f, kAppCaseMask, FindBits(v, kCase, Count(kCase), 0));
        break;
      default:
        break;
    }
    return;
  }
  switch (dwAttr) {
    case kAttrMultiline:
      // On unless the text starts with 0, so an empty text switches it on. The flags further down
      // use the numeric value instead, so the two kinds of test are not interchangeable.
      SetBit(f, kAppMultiline, v.IsEmpty() || v[0] != L'0');
      break;
    case kAttrMultiline2:
      SetBit(f, kAppMultiline2, v.IsEmpty() || v[0] != L'0');
      break;
    case kAttrProtected:
      // Replaces the whole protection field. Setting Protected to "0" therefore also clears a
      // Selectable or Read Only set earlier. The DWORD braces give both branches of the
      // conditional the same type.
      Replace(f, kAppProtectMask, (!v.IsEmpty() && v[0] == L'1') ? DWORD{kAppProtectFull} : 0u);
      break;
    case kAttrReadOnly:
      Replace(f, kAppProtectMask, (!v.IsEmpty() && v[0] == L'1') ? DWORD{kAppProtectReadOnly} : 0u);
      break;
    case kAttrProtection: {
      DWORD bits = FindBits(v, kProtection, Count(kProtection), 0);
      // The digits are tried only if no name matched, so "2" ends as Selectable. Zero serves as
      // the sign for no match, so no entry of kProtection may have zero bits.
      if (!bits) bits = FindBits(v, kProtectionDigits, Count(kProtectionDigits), 0);
      Replace(f, kAppProtectMask, bits);
      break;
    }
    case kAttrVertAlign:
      // The default is passed by its constant here, while the group 4 fields pass 0.
      Replace(f, kAppVertMask, FindBits(v, kVert, Count(kVert), kAppVertCenter));
      break;
    case kAttrHorzAlign:
      Replace(f, kAppHorzMask, FindBits(v, kHorz, Count(kHorz), kAppHorzCenter));
      break;
    case kAttrImagePos:
      Replace(f, kAppImageMask, FindBits(v, kImagePos, Count(kImagePos), kAppImageLeft));
      break;
    case kAttrPadLeft:
      // Stored as one byte, so only 0 to 255 survive unchanged. The same goes for the other sides
      // and the image gap.
      m_padding[kPadLeft] = static_cast<BYTE>(ToInt(v));
      break;
    case kAttrPadTop:
      m_padding[kPadTop] = static_cast<BYTE>(ToInt(v));
      break;
    case kAttrPadRight:
      m_padding[kPadRight] = static_cast<BYTE>(ToInt(v));
      break;
    case kAttrPadBottom:
      m_padding[kPadBottom] = static_cast<BYTE>(ToInt(v));
      break;
    case kAttrImageGap:
      m_nImageGap = static_cast<BYTE>(ToInt(v));
      break;
    case kAttrTextColor:
      m_textColor.Parse(v);
      break;
    case kAttrBackFill:
      m_backFill.ParseText(v);
      break;
    case kAttrRightLine:
      m_rightLine.Parse(v);
      break;
    case kAttrBottomLine:
      m_bottomLine.Parse(v);
      break;
    case kAttrHeaderText:
      m_headerText.Parse(v);
      break;
    case kAttrHeaderFill:
      m_headerFill.ParseText(v);
      break;
    case kAttrFrameColor:
      m_frameColor.Parse(v);
      break;
    case kAttrFont:
      m_font.FromString(v, g_chSVM);
      break;
    case kAttrEditMode:
      Replace(f, kAppEditMask, FindBits(v, kEditMode, Count(kEditMode), kAppEditNavigation));
      break;
    case kAttrTypingMode:
      Replace(f, kAppTypeMask, FindBits(v, kTyping, Count(kTyping), kAppTypeOverwrite));
      break;
    case kAttrPattern:
      // "None" in any case clears the pattern, so that word itself cannot be stored as one. The
      // message below has no such rule and is taken literally.
      m_strPattern = v.CompareNoCase(L"None") == 0 ? CString() : v;
      break;
    case kAttrConversion:
      m_strConversion = v.CompareNoCase(L"None") == 0 ? CString() : v;
      break;
    case kAttrMessage:
      m_strMessage = v;
      break;
    case kAttrShowMessage:
      SetBit(f, kAppShowMessage, ToInt(v) != 0);
      break;
    case kAttrCancel2:
      SetBit(f, kAppMessageCancel2, ToInt(v) != 0);
      break;
    case kAttrValidationOff:
      SetBit(f, kAppValidationOff, ToInt(v) != 0);
      break;
    case kAttrFlatHeader:
      SetBit(f, kAppFlatHeader, ToInt(v) != 0);
      break;
    default:
      break;
  }
}

// Each side is resolved on its own, from the most specific set to the general one. If a cell in
// the selected row and column has its current-cell left unset and a row left of 6, the left is 6,
// while its right may still come from m_padding.
int CAppearance::GetPadding(int nSide, BOOL bInSelRow, BOOL bInSelCol) const {
  // A side outside the arrays gives 0 instead of reading past them.
  if (nSide < 0 || nSide > 3) return 0;
  // The current-cell set applies only where the selected row and column meet. If it is unset
  // there, the row is asked before the column.
  if (bInSelRow && bInSelCol && m_curPadding[nSide] != kPaddingUnset) return m_curPadding[nSide];
  if (bInSelRow && m_rowPadding[nSide] != kPaddingUnset) return m_rowPadding[nSide];
  if (bInSelCol && m_colPadding[nSide] != kPaddingUnset) return m_colPadding[nSide];
  return m_padding[nSide];
}

// Moves all four edges inwards: a rectangle from 0 to 100 with 4 on the left and 6 on the right
// becomes 4 to 94. The change is made in place, so a second call would shrink it again.
void CAppearance::ApplyPadding(RECT& rc, BOOL bInSelRow, BOOL bInSelCol) const {
  rc.left += GetPadding(kPadLeft, bInSelRow, bInSelCol);
  rc.top += GetPadding(kPadTop, bInSelRow, bInSelCol);
  rc.right -= GetPadding(kPadRight, bInSelRow, bInSelCol);
  rc.bottom -= GetPadding(kPadBottom, bInSelRow, bInSelCol);
}

// The order of the fields is the stream format and must match Read. Once a write fails, && skips
// all later ones and the result is false, so the buffer may then hold only part of the record.
bool CAppearance::Write(CZELBuffer& w) {
  bool ok = w.WriteInt(m_nRefs) && w.WriteDWord(m_dwFlags) && w.Write(m_padding, 4) &&
            w.WriteByte(m_nImageGap);
  // The loop takes addresses to avoid copying the texts, so GetText must return a reference to a
  // text that outlives the loop.
  for (const CString* s : std::initializer_list<const CString*>{
           &m_backFill.GetText(), &m_textColor.GetText(), &m_bottomLine.GetText(),
           &m_rightLine.GetText(), &m_headerFill.GetText(), &m_headerText.GetText(),
           &m_frameColor.GetText(), &m_strPattern, &m_strConversion, &m_strMessage})
    ok = ok && w.WriteString(*s, TRUE);
  // The first font closes the part that every version has. From m_curPadding on come the fields
  // that Read expects only from version 2; Write has no version argument and puts them out each
  // time.
  ok = ok && WriteFontRecord(w, m_font) && w.Write(m_curPadding, 4) && w.Write(m_rowPadding, 4) &&
       w.Write(m_colPadding, 4) && w.WriteDWord(m_dwFlags2);
  for (const CString* s : std::initializer_list<const CString*>{
           &m_selRowFill.GetText(), &m_selRowText.GetText(), &m_selColFill.GetText(),
           &m_selColText.GetText(), &m_curCellFill.GetText(), &m_curCellText.GetText(),
           &m_promptColor.GetText(), &m_strPrompt})
    ok = ok && w.WriteString(*s, TRUE);
  return ok && WriteFontRecord(w, m_promptFont);
}

// Follows Write field by field; a change of order on one side alone would shift every later value.
// Nothing is returned, so a caller learns nothing here about a short or damaged stream.
void CAppearance::Read(CZELReader& r, int nVersion) {
  m_nRefs = r.ReadInt();
  m_dwFlags = r.ReadDWord(m_dwFlags);
  r.Read(m_padding, 4);
  m_nImageGap = r.ReadByte(m_nImageGap);
  // Colours and fills are stored as text and go through the same parsers as in SetAttribute, so
  // the parsed state and the text stay in step.
  m_backFill.ParseText(r.ReadString(m_backFill.GetText()));
  m_textColor.Parse(r.ReadString(m_textColor.GetText()));
  m_bottomLine.Parse(r.ReadString(m_bottomLine.GetText()));
  m_rightLine.Parse(r.ReadString(m_rightLine.GetText()));
  m_headerFill.ParseText(r.ReadString(m_headerFill.GetText()));
  m_headerText.Parse(r.ReadString(m_headerText.GetText()));
  m_frameColor.Parse(r.ReadString(m_frameColor.GetText()));
  m_strPattern = r.ReadString();
  m_strConversion = r.ReadString();
  m_strMessage = r.ReadString();
  ReadFontRecord(r, m_font);
  // Older records end here. The selection paddings and colours, the second flag word and the
  // prompt then keep what the object already had, which for a new one are the constructor's
  // defaults.
  if (nVersion < 2) return;
  r.Read(m_curPadding, 4);
  r.Read(m_rowPadding, 4);
  r.Read(m_colPadding, 4);
  m_dwFlags2 = r.ReadDWord(m_dwFlags2);
  m_selRowFill.ParseText(r.ReadString(m_selRowFill.GetText()));
  m_selRowText.Parse(r.ReadString(m_selRowText.GetText()));
  m_selColFill.ParseText(r.ReadString(m_selColFill.GetText()));
  m_selColText.Parse(r.ReadString(m_selColText.GetText()));
  m_curCellFill.ParseText(r.ReadString(m_curCellFill.GetText()));
  m_curCellText.Parse(r.ReadString(m_curCellText.GetText()));
  m_promptColor.Parse(r.ReadString(m_promptColor.GetText()));
  m_strPrompt = r.ReadString();
  // The prompt font closes the record, as it does in Write.
  ReadFontRecord(r, m_promptFont);
}
