/*
 * Supplies event labels and their list, with a fixed table of default colours and names read from
 * resources. Construction leaves the list empty; InitDefaultValues fills it, placing each label at
 * the position equal to its ID. FindIndex tries that position first, and ApplyDefaultColors
 * recolours by position.
 */
#include "xtp/calendar/model/XTPCalendarEventLabel.h"

#include "xtp/calendar/XTPCalendarResourceIds.h"
#include "xtp/common/XTPResourceManager.h"

IMPLEMENT_DYNAMIC(CXTPCalendarEventLabel, CCmdTarget)
IMPLEMENT_DYNAMIC(CXTPCalendarEventLabels, CCmdTarget)

namespace {

constexpr int kDefaultLabelCount = 11;
constexpr COLORREF kDefaultLabelColors[kDefaultLabelCount] = {
    0xFFFFFF, 0x8494FF, 0xE79C84, 0x63DEA5, 0xD6E7E7, 0x73B5FF,
    0xF7EF84, 0x84CED6, 0xF7A5C6, 0xC6CEA5, 0x73E7FF,
};

}  // namespace

CXTPCalendarEventLabel::CXTPCalendarEventLabel(int nID, COLORREF clrColor, LPCTSTR pcszName)
    : m_nLabelID(nID), m_clrColor(clrColor), m_strName(pcszName ? pcszName : L"") {}

CXTPCalendarEventLabels::CXTPCalendarEventLabels() : m_bDefaultValues(TRUE) {}

void CXTPCalendarEventLabels::InitDefaultValues() {
  m_bDefaultValues = TRUE;
  RemoveAll();
  for (int nID = 0; nID < kDefaultLabelCount; ++nID) {
    CString strName;
    // The label names must have consecutive resource IDs in the order of the colour table,
    // starting with the one for label 0.
    XTPResourceManager()->LoadString(&strName, XTP_IDS_CALENDAR_EVENT_LABEL_NONE + nID);
    InsertAt(nID, new CXTPCalendarEventLabel(nID, kDefaultLabelColors[nID], strName));
  }
}

int CXTPCalendarEventLabels::FindIndex(int nLabelID) const {
  const int nCount = GetCount();
  if (nLabelID >= 0 && nLabelID < nCount) {
    const CXTPCalendarEventLabel* pLabel = GetAt(nLabelID);
    if (pLabel && pLabel->m_nLabelID == nLabelID) return nLabelID;
  }
  for (int i = 0; i < nCount; ++i) {
    const CXTPCalendarEventLabel* pLabel = GetAt(i);
    if (pLabel && pLabel->m_nLabelID == nLabelID) return i;
  }
  return -1;
}

void CXTPCalendarEventLabels::ApplyDefaultColors(const COLORREF* pclrColors) {
  // The count check also bounds the loop, but the caller's array must hold eleven colours, as its
  // length cannot be checked here.
  if (!pclrColors || !m_bDefaultValues || GetCount() != kDefaultLabelCount) return;
  for (int i = 0; i < kDefaultLabelCount; ++i)
    if (CXTPCalendarEventLabel* pLabel = GetAt(i)) pLabel->m_clrColor = pclrColors[i];
}
