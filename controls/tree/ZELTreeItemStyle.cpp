/*
 * Builds, copies, compares and archives the appearance values of a tree item. Both constructors
 * first give the object a font made from a LOGFONTW; the copy constructor then leaves the other
 * members to CopyFrom. Equality is by value, which is what lets the style manager find a listed
 * style to share.
 */
#include "controls/tree/ZELTreeItemStyle.h"

#include "core/values/ZELData.h"

// The schema number here is MFC's; the layout of the data is versioned by the kArchiveVersion
// integer that Serialize writes first.
IMPLEMENT_SERIAL(CZELTreeItemStyle, CObject, 1)

namespace {

bool ReadLogFont(const CFont& font, LOGFONTW& lf) {
  // Cleared first, so a failed read leaves zeros instead of stack contents.
  ZeroMemory(&lf, sizeof(lf));
  return font.m_hObject && ::GetObjectW(font.m_hObject, sizeof(lf), &lf) != 0;
}

}  // namespace

CZELTreeItemStyle::CZELTreeItemStyle() : m_fillBack(L"Window"), m_nDataType(CZELData::typeText) {
  m_fillBack.SetNone(TRUE);
  LOGFONTW lf = {};
  ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
  // A negative height asks for character height, not cell height: -11 means characters 11 units
  // high.
  lf.lfHeight = kDefaultFontHeight;
  m_font.Attach(::CreateFontIndirectW(&lf));
}

CZELTreeItemStyle::CZELTreeItemStyle(const CZELTreeItemStyle& source)
    : CObject(), m_fillBack(L"Window"), m_nDataType(CZELData::typeText) {
  m_fillBack.SetNone(TRUE);
  // Every style change makes a copy: the source's font is created once
  // rather than the default font first.
  LOGFONTW lf;
  if (!ReadLogFont(source.m_font, lf)) {
    ::SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
    lf.lfHeight = kDefaultFontHeight;
  }
  m_font.Attach(::CreateFontIndirectW(&lf));
  CopyFrom(source);
}

CZELTreeItemStyle::~CZELTreeItemStyle() = default;

// A source whose font cannot be read leaves the present font in place; all other appearance
// members are still taken over.
void CZELTreeItemStyle::CopyFrom(const CZELTreeItemStyle& source) {
  if (&source == this) return;
  m_nHeight = source.m_nHeight;
  m_fillBack = source.m_fillBack;
  m_clrText = source.m_clrText;
  m_nFlags = source.m_nFlags;
  m_nSwatchWidth = source.m_nSwatchWidth;
  m_nSwatchHeight = source.m_nSwatchHeight;
  LOGFONTW mine, theirs;
  // The copy constructor has just made this very font.
  if (ReadLogFont(source.m_font, theirs) &&
      !(ReadLogFont(m_font, mine) && memcmp(&mine, &theirs, sizeof(mine)) == 0))
    m_font.CopyFrom(const_cast<CZELFont&>(source.m_font));
  m_strConversion = source.m_strConversion;
  m_nAlignment = source.m_nAlignment;
  m_nDataType = source.m_nDataType;
}

// Find in the style manager shares styles on this result, so a new appearance member must be
// compared here too, or items that differ in it would end up with one style.
bool CZELTreeItemStyle::operator==(const CZELTreeItemStyle& other) const {
  if (&other == this) return true;
  return m_nHeight == other.m_nHeight && m_fillBack == other.m_fillBack &&
         m_clrText == other.m_clrText && m_nFlags == other.m_nFlags &&
         m_nSwatchWidth == other.m_nSwatchWidth && m_nSwatchHeight == other.m_nSwatchHeight &&
         CZELFont::IsEqual(const_cast<CZELFont*>(&m_font), const_cast<CZELFont*>(&other.m_font)) &&
         m_strConversion == other.m_strConversion && m_nAlignment == other.m_nAlignment &&
         m_nDataType == other.m_nDataType;
}

// Other bits stay as they are: from the default 0x10B1, setting kSorted gives 0x10B3 and clearing
// kVisible gives 0x10A1.
void CZELTreeItemStyle::SetFlag(WORD flag, BOOL on) {
  if (on)
    m_nFlags = static_cast<WORD>(m_nFlags | flag);
  else
    m_nFlags = static_cast<WORD>(m_nFlags & ~flag);
}

// Loading must read the same types in the same order as storing writes them; a new field belongs
// at the end, behind a higher version.
void CZELTreeItemStyle::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(kArchiveVersion);
    // Flags take a full DWORD in the archive, and loading narrows them back to a WORD.
    ar << static_cast<DWORD>(m_nFlags);
    ar << m_nHeight;
    ar << m_strConversion;
    ar << m_nAlignment;
    m_fillBack.Serialize(ar);
    m_clrText.Serialize(ar);
    ar << m_nSwatchWidth;
    ar << m_nSwatchHeight;
  } else {
    int nVersion = 0;
    DWORD dwFlags = 0;
    ar >> nVersion;
    ar >> dwFlags;
    m_nFlags = static_cast<WORD>(dwFlags);
    ar >> m_nHeight;
    ar >> m_strConversion;
    ar >> m_nAlignment;
    m_fillBack.Serialize(ar);
    m_clrText.Serialize(ar);
    // A version 1 archive has no swatch fields, so reading them would eat into the data that
    // follows. The object keeps the sizes it had, 13 by 13 when newly constructed.
    if (nVersion >= 2) {
      ar >> m_nSwatchWidth;
      ar >> m_nSwatchHeight;
    }
  }
}
