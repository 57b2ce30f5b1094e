#include "controls/schedule/views/ZELSchedule.h"

#include <algorithm>

#include "controls/schedule/model/ZELScheduleEntity.h"
#include "controls/schedule/model/ZELScheduleGroup.h"
#include "controls/schedule/views/ZELScheduleDatePickerControlEx.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"

IMPLEMENT_DYNAMIC(CZELSchedule, CWnd)

namespace {

void MakeFont(CFont& font, LONG nHeight, LONG nWeight = -1, BYTE bItalic = 0) {
  LOGFONT lf = ZELIconTitleLogFont(nHeight);
  if (nWeight >= 0) lf.lfWeight = nWeight;
  if (bItalic) lf.lfItalic = TRUE;
  ZELCreateFont(font, lf);
}

// A copy of font with another height, weight or slant.
void Derive(CFont& font, LONG nHeight, LONG nWeight, BYTE bItalic) {
  LOGFONT lf;
  if (!font.m_hObject || !font.GetLogFont(&lf)) lf = ZELIconTitleLogFont(-11);
  if (nHeight) lf.lfHeight = nHeight;
  if (nWeight >= 0) lf.lfWeight = nWeight;
  if (bItalic) lf.lfItalic = TRUE;
  ZELCreateFont(font, lf);
}

void CopyFont(CZELFont& to, const CZELFont& from) {
  if (from.m_hObject) to.CopyFrom(const_cast<CZELFont&>(from));
}

// The drag windows are layered only where the system binds the function.
BOOL LayeredWindowsBound() { return CZELDraw::m_pfnSetLayeredWindowAttributes != nullptr; }

}  // namespace

BOOL (*CZELSchedule::s_pfnHasLayeredWindows)() = &LayeredWindowsBound;

CZELSchedule::CZELSchedule() {
  InitMembers();
  m_date = CZELDataDate::Today();
  ComputeRange();
  ResetLayouts();
}

CZELSchedule::CZELSchedule(const CZELSchedule& src) : CZELBorder<CWnd>() {
  InitMembers();
  m_nBorderType = src.m_nBorderType;
  m_pDatePicker = src.m_pDatePicker;
  m_pTree = src.m_pTree;
  m_pCancel = src.m_pCancel;
  m_pContextMenuOpen = src.m_pContextMenuOpen;
  m_entities.Copy(src.m_entities);
  m_bRedraw = src.m_bRedraw;
  m_bPreventConflict = src.m_bPreventConflict;
  m_bLeftTimeBar = src.m_bLeftTimeBar;
  m_bRightTimeBar = src.m_bRightTimeBar;
  m_bAllowLeadTime = src.m_bAllowLeadTime;
  m_bAllowTrailTime = src.m_bAllowTrailTime;
  m_bMouseMoveEvents = src.m_bMouseMoveEvents;
  m_bConflictAll = src.m_bConflictAll;
  m_bConflictByClass = src.m_bConflictByClass;
  m_bLeadTrailDisplay = src.m_bLeadTrailDisplay;
  m_nInterval = src.m_nInterval;
  m_nIntervalSize = src.m_nIntervalSize;
  m_nStartMinute = src.m_nStartMinute;
  m_nEndMinute = src.m_nEndMinute;
  m_nEntityMinSize = src.m_nEntityMinSize;
  m_nFrozenEntity = src.m_nFrozenEntity;
  m_nIntervalGroup = src.m_nIntervalGroup;
  m_nCurrentTimeGlow = src.m_nCurrentTimeGlow;
  m_nApptCornerSize = src.m_nApptCornerSize;
  m_nApptTextMargin = src.m_nApptTextMargin;
  m_nDaysToScroll = src.m_nDaysToScroll;
  m_date = src.m_date;
  m_dtRangeStart = src.m_dtRangeStart;
  m_dtRangeEnd = src.m_dtRangeEnd;
  m_clrConflict = src.m_clrConflict;
  m_clrSelectBorder = src.m_clrSelectBorder;
  m_clrCurrentTime = src.m_clrCurrentTime;
  CopyFont(m_fontDateHeader, src.m_fontDateHeader);
  CopyFont(m_fontTimeBarHour, src.m_fontTimeBarHour);
  CopyFont(m_fontTimeBarMinute, src.m_fontTimeBarMinute);
  CopyFont(m_fontEntityTitle, src.m_fontEntityTitle);
  CopyFont(m_fontEntitySubtitle, src.m_fontEntitySubtitle);
  m_layout.CopyFrom(src.m_layout);
  m_leadLayout.CopyFrom(src.m_leadLayout);
  m_trailLayout.CopyFrom(src.m_trailLayout);
  m_strDateHeaderFormat = src.m_strDateHeaderFormat;
  m_nGuides = src.m_nGuides;
  m_nAutosize = src.m_nAutosize;
  m_nHoverTime = src.m_nHoverTime;
}

CZELSchedule::~CZELSchedule() = default;

void CZELSchedule::InitMembers() {
  MakeFont(m_fontDateHeader, CZELFont::PointsToHeight(16));
  MakeFont(m_fontTimeBarHour, CZELFont::PointsToHeight(16));
  MakeFont(m_fontTimeBarMinute, -11);
  MakeFont(m_fontEntityTitle, -11, FW_BOLD);
  MakeFont(m_fontEntitySubtitle, -11);
  UINT nHover = 0;
  if (::SystemParametersInfoW(SPI_GETMOUSEHOVERTIME, 0, &nHover, 0))
    m_nHoverTime = static_cast<int>(nHover);
}

void CZELSchedule::UpdateDatePicker() {
  if (m_pDatePicker && m_pDatePicker->GetSafeHwnd()) m_pDatePicker->RedrawControl();
}

// --- Entities ---

void CZELSchedule::AddEntity(CZELScheduleEntity* pEntity) {
  if (!pEntity || HasEntity(pEntity)) return;
  m_entities.Add(pEntity);
}

BOOL CZELSchedule::HasEntity(CZELScheduleEntity* pEntity) const {
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
    if (m_entities[i] == pEntity) return TRUE;
  return FALSE;
}

void CZELSchedule::SetEntitiesFromGroup(CZELScheduleGroup* pRoot) {
  m_entities.RemoveAll();
  AddGroupEntities(pRoot);
}

void CZELSchedule::AddGroupEntities(CZELScheduleGroup* pGroup) {
  if (!pGroup) return;
  for (INT_PTR i = 0; i < pGroup->m_arrChildren.GetSize(); ++i) {
    CZELScheduleItem* pItem = pGroup->m_arrChildren[i];
    if (!pItem) continue;
    if (pItem->IsGroup())
      AddGroupEntities(static_cast<CZELScheduleGroup*>(pItem));
    else
      AddEntity(static_cast<CZELScheduleEntity*>(pItem));
  }
}

// --- Date and range ---

void CZELSchedule::ComputeRange() {
  auto at = [this](int nMinute) {
    nMinute = std::clamp(nMinute, 0, 1439);
    CZELDataDateTime value(m_date, CZELDataTime(nMinute / 60, nMinute % 60));
    return value;
  };
  m_dtRangeStart = at(m_nStartMinute);
  m_dtRangeEnd = at(m_nEndMinute);
}

void CZELSchedule::SetDate(CZELDataDate date, BOOL bRefresh) {
  m_date = date;
  ComputeRange();
  if (bRefresh) {
    OnRangeChanged();
    Refresh();
  }
}

void CZELSchedule::SetTimeRange(int nStartHour, int nEndHour, int nIntervalGroup) {
  nStartHour = std::clamp(nStartHour, 0, 23);
  nEndHour = std::clamp(nEndHour, 1, 24);
  if (nEndHour <= nStartHour) nEndHour = nStartHour + 1;
  m_nStartMinute = nStartHour * 60;
  m_nEndMinute = nEndHour * 60;
  ComputeRange();
  m_nIntervalGroup = nIntervalGroup < 1 ? 1 : nIntervalGroup;
  OnRangeChanged();
}

CZELDataTime CZELSchedule::RoundTimeToInterval(const CZELDataTime& time) const {
  const int nInterval = m_nInterval > 0 ? m_nInterval : 1;
  int m = (time - CZELDataTime(0, 0)).GetMinutes();
  const int r = m % nInterval;
  m = r > nInterval / 2 ? m - r + nInterval : m - r;
  m = std::clamp(m, 0, 1439);
  return CZELDataTime(m / 60, m % 60);
}

// --- Settings in text form ---

CString CZELSchedule::GetFrozenEntityId() const {
  if (m_nFrozenEntity < 0 || m_nFrozenEntity >= m_entities.GetSize()) return CString();
  return m_entities[m_nFrozenEntity]->GetID();
}

void CZELSchedule::SetFrozenEntity(LPCWSTR lpszId) {
  m_nFrozenEntity = -1;
  const CString id(lpszId ? lpszId : L"");
  for (INT_PTR i = 0; i < m_entities.GetSize(); ++i)
    if (m_entities[i]->GetID().CompareNoCase(id) == 0) {
      m_nFrozenEntity = static_cast<int>(i);
      break;
    }
  Refresh();
}

CZELFont* CZELSchedule::FontAt(int i) {
  CZELFont* fonts[] = {&m_fontTimeBarHour, &m_fontTimeBarMinute, &m_fontEntityTitle,
                       &m_fontEntitySubtitle, &m_fontDateHeader};
  return i >= 0 && i < 5 ? fonts[i] : nullptr;
}

CString CZELSchedule::GetFontsText() {
  CString text;
  for (int i = 0; i < 5; ++i) {
    if (i) text += g_chFM;
    text += FontAt(i)->ToString(g_chSVM);
  }
  return text;
}

void CZELSchedule::SetFontsText(LPCWSTR lpszText) {
  CStringArgs fields(lpszText ? lpszText : L"", g_chFM);
  for (int i = 0; i < 5; ++i) {
    const CString field = fields.GetAt(i);
    if (!field.IsEmpty()) FontAt(i)->FromString(field, g_chSVM);
  }
  if (GetSafeHwnd()) Invalidate(FALSE);
}

CString CZELSchedule::GetApptMetricsText() const {
  CString text;
  text.Format(L"%d%c%d", m_nApptCornerSize, g_chFM, m_nApptTextMargin);
  return text;
}

void CZELSchedule::SetApptMetricsText(LPCWSTR lpszText) {
  CStringArgs fields(lpszText ? lpszText : L"", g_chFM);
  if (!fields.GetAt(0).IsEmpty()) m_nApptCornerSize = _wtoi(fields.GetAt(0));
  if (!fields.GetAt(1).IsEmpty()) m_nApptTextMargin = _wtoi(fields.GetAt(1));
  if (GetSafeHwnd()) Invalidate(FALSE);
}

void CZELSchedule::ResetLayouts() {
  m_layout.RemoveAll();
  m_leadLayout.RemoveAll();
  m_trailLayout.RemoveAll();
  using L = CZELScheduleLayout;
  auto add = [](CZELScheduleLayoutManager& manager, int nItem, RECT pos) {
    auto* pItem = new CZELScheduleLayoutAppt;
    pItem->m_nItem = nItem;
    pItem->m_rcPos = pos;
    manager.Add(pItem);
    return pItem;
  };
  auto timeItem = [&](int nItem, RECT pos, LPCWSTR lpszPattern, LPCWSTR lpszSameDay) {
    CZELScheduleLayoutAppt* pItem = add(m_layout, nItem, pos);
    pItem->m_nStyle = L::styleSunken;
    Derive(pItem->m_font, CZELFont::PointsToHeight(7), -1, TRUE);
    pItem->m_strPattern = lpszPattern;
    pItem->m_strPatternSameDay = lpszSameDay;
    pItem->m_nFormat |= L::kCenter | L::kVCenter;
  };
  timeItem(CZELScheduleLayoutAppt::itemStart, {0, 0, -1, 16}, L"\"Start:\" MM/DD/YY h:mm aa",
           L"\"Start:\" h:mm aa");
  CZELScheduleLayoutAppt* pName = add(m_layout, CZELScheduleLayoutAppt::itemName, {0, 21, -1, 39});
  Derive(pName->m_font, 0, FW_BOLD, FALSE);
  pName->m_nFormat |= L::kCenter;
  CZELScheduleLayoutAppt* pDesc = add(m_layout, CZELScheduleLayoutAppt::itemDesc, {0, 42, -1, -40});
  pDesc->m_nFormat &= ~(UINT)L::kSingleLine;
  timeItem(CZELScheduleLayoutAppt::itemEnd, {0, -17, -1, -1}, L"\"End:\" MM/DD/YY h:mm aa",
           L"\"End:\" h:mm aa");

  auto partItem = [&](CZELScheduleLayoutManager& manager, int nItem, LPCWSTR lpszPattern) {
    CZELScheduleLayoutAppt* pItem = add(manager, nItem, {0, 0, -1, -1});
    pItem->m_nFormat |= L::kCenter | L::kVCenter;
    pItem->m_nFormat &= ~(UINT)L::kSingleLine;
    pItem->m_strPattern = lpszPattern;
  };
  partItem(m_leadLayout, CZELScheduleLayoutAppt::itemLead, L"\"Lead Time\r\n\" mmm \"mins\"");
  partItem(m_trailLayout, CZELScheduleLayoutAppt::itemTrail, L"\"Trail Time\r\n\" mmm \"mins\"");
  // The default body's texts are kept off its labels; the lead and trail
  // parts hold one item each.
  m_layout.SetPlaceTexts(true);
}
