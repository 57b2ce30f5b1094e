/*
 * Supplies event categories and their list, filled with defaults from a fixed colour table. Each
 * category keeps one base colour, from which the tints are computed on every call and the
 * background gradient once, on first use. The list numbers the defaults by table position, and its
 * ID lookup takes advantage of that before falling back to a scan.
 */
#include "xtp/calendar/model/XTPCalendarEventCategory.h"

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/common/XTPDrawHelpers.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNCREATE(CXTPCalendarEventCategory, CCmdTarget)
IMPLEMENT_DYNCREATE(CXTPCalendarEventCategories, CCmdTarget)

namespace {

// Colours are COLORREFs, so the bytes read blue, green, red: 0x4138DC is red DC, green 38, blue
// 41.
struct DefaultCategory {
  UINT nColorNameID;
  COLORREF clrColor;
  COLORREF clrBorder;
};

// In ID order from 1.
constexpr DefaultCategory kDefaultCategories[] = {
    {XTP_IDS_CALENDAR_COLOR_YELLOW, 0x9BFBFF, 0x19959A},
    {XTP_IDS_CALENDAR_COLOR_GREEN, 0x52C260, 0x2D7E37},
    {XTP_IDS_CALENDAR_COLOR_RED, 0x4138DC, 0x231DA7},
    {XTP_IDS_CALENDAR_COLOR_PINK, 0xE0A4B8, 0x8D314D},
    {XTP_IDS_CALENDAR_COLOR_ORANGE, 0x89BBF7, 0x0D4DAD},
    {XTP_IDS_CALENDAR_COLOR_BLUE, 0xE8B79F, 0x8E5128},
};

// The localised format string takes the localised colour name as its one argument, so both
// resources must agree on that placeholder.
CString CategoryName(UINT nColorNameID) {
  CString strFormat, strColor;
  XTPResourceManager()->LoadString(&strFormat, XTP_IDS_CALENDAR_CATEGORY_FORMAT);
  XTPResourceManager()->LoadString(&strColor, nColorNameID);
  CString strName;
  strName.Format(strFormat, strColor.GetString());
  return strName;
}

}  // namespace

CXTPCalendarEventCategory::CXTPCalendarEventCategory(UINT nID, LPCTSTR pcszName,
                                                     COLORREF clrBorder, COLORREF clrColor)
    : m_nID(nID), m_strName(pcszName ? pcszName : L""), m_clrBorder(clrBorder),
      m_clrColor(clrColor) {}

// All four values must be unset for the derivation to run, so a gradient with even one value set
// by a caller is returned as it stands. The result is a reference to the member, and changes made
// through it persist.
CXTPPaintManagerColorGradient& CXTPCalendarEventCategory::GetBackgroundColor() {
  CXTPPaintManagerColor& clrLight = m_grclrBackground.clrLight_;
  CXTPPaintManagerColor& clrDark = m_grclrBackground.clrDark_;
  if (clrLight.m_clrStandardValue == XTP_COLOR_UNSET && clrLight.m_clrCustomValue == XTP_COLOR_UNSET &&
      clrDark.m_clrStandardValue == XTP_COLOR_UNSET && clrDark.m_clrCustomValue == XTP_COLOR_UNSET) {
    clrLight.SetStandardValue(CXTPDrawHelpers::LightenColor(156, m_clrColor));
    clrDark.SetStandardValue(CXTPDrawHelpers::LightenColor(56, m_clrColor));
  }
  return m_grclrBackground;
}

COLORREF CXTPCalendarEventCategory::GetPaleTint() const {
  return CXTPDrawHelpers::LightenColor(185, m_clrColor);
}

COLORREF CXTPCalendarEventCategory::GetMediumTint() const {
  return CXTPDrawHelpers::LightenColor(115, m_clrColor);
}

COLORREF CXTPCalendarEventCategory::GetSlightTint() const {
  return CXTPDrawHelpers::LightenColor(45, m_clrColor);
}

CXTPCalendarEventCategories::CXTPCalendarEventCategories() { InitDefaultValues(); }

void CXTPCalendarEventCategories::InitDefaultValues() {
  // Emptied first, so that a repeated call does not list the defaults twice.
  RemoveAll();
  UINT nID = 1;
  for (const DefaultCategory& def : kDefaultCategories) {
    // IDs follow the table order, so the entry at position 2 gets ID 3. Reordering the table
    // changes which colour a stored ID means.
    Add(new CXTPCalendarEventCategory(nID, CategoryName(def.nColorNameID), def.clrBorder,
                                      def.clrColor));
    ++nID;
  }
}

CXTPCalendarEventCategory* CXTPCalendarEventCategories::Find(UINT nID) const {
  const int nIndex = FindIndex(nID);
  return nIndex >= 0 ? GetAt(nIndex) : nullptr;
}

int CXTPCalendarEventCategories::FindIndex(UINT nID) const {
  const int nCount = GetCount();
  // Unsigned: ID 0 wraps past every position.
  const UINT nPosition = nID - 1;
  // With the defaults, ID 3 is found at position 2 at once. If the first category has been
  // removed, position 2 holds ID 4, and the scan below finds ID 3 at position 1.
  if (nPosition < static_cast<UINT>(nCount)) {
    const CXTPCalendarEventCategory* pCategory = GetAt(static_cast<int>(nPosition));
    if (pCategory && pCategory->m_nID == nID) return static_cast<int>(nPosition);
  }
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarEventCategory* pCategory = GetAt(i);
    if (pCategory && pCategory->m_nID == nID) return i;
  }
  return -1;
}
