/*
 * Turns one field of an appointment into a drawn string. The item number that SetName picks
 * decides how SetData splits the definition's data, how WriteData writes it back and which value
 * GetText reads, so the name has to be set before the data. Draw resolves the item's own rectangle
 * and passes it to DrawAt, which asks GetText for the string and paints it, framed when the item
 * has a style. A caller that has chosen another place goes straight to DrawAt.
 */
#include "controls/schedule/layout/ZELScheduleLayout.h"
#include "controls/schedule/model/ZELScheduleAppt.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "core/values/ZELDataDate.h"

namespace {

// The index in this table plus one is the item number, so L"SPAN" at index 6 is item 7. The order
// has to match the item constants, since GetName and SetName convert by position alone.
const LPCWSTR kItemNames[] = {L"NAME",  L"DESC", L"START",    L"END",      L"LEAD",
                              L"TRAIL", L"SPAN", L"LEADTEXT", L"TRAILTEXT"};
constexpr int kItemCount = static_cast<int>(sizeof(kItemNames) / sizeof(kItemNames[0]));

// A non-zero number counts as set, while empty or non-numeric text reads as 0. A "7" in the data
// is therefore written back as "1".
bool Flag(const CString& field) { return _wtoi(field) != 0; }

bool OnDate(const CZELDataDateTime& value, const CZELDataDate* pDate) {
  if (!pDate || value.IsNull()) return false;
  CZELDataDate day = value.GetDate();
  return day.Compare(pDate) == 0;
}

}  // namespace

CString CZELScheduleLayoutAppt::GetName() const {
  return m_nItem >= 1 && m_nItem <= kItemCount ? CString(kItemNames[m_nItem - 1]) : CString();
}

// The match ignores case. A null or unknown name leaves the item number as it was.
void CZELScheduleLayoutAppt::SetName(const wchar_t* pszName) {
  if (!pszName) return;
  for (int i = 0; i < kItemCount; ++i)
    if (_wcsicmp(pszName, kItemNames[i]) == 0) {
      m_nItem = i + 1;
      return;
    }
}

void CZELScheduleLayoutAppt::SetData(CString strData, wchar_t chDelim) {
  // These patterns are taken whole, so a delimiter inside one stays part of it: "h~m" split by '~'
  // elsewhere is a single pattern here.
  if (m_nItem == itemLead || m_nItem == itemTrail) {
    m_strPattern = strData;
    return;
  }
  CStringArgs args(strData, chDelim);
  switch (m_nItem) {
    case itemStart:
    case itemEnd:
      m_strPattern = args.GetAt(0);
      m_strPatternSameDay = args.GetAt(1);
      (m_nItem == itemStart ? m_bLeadOption : m_bTrailOption) = Flag(args.GetAt(2));
      break;
    case itemSpan:
      m_strPattern = args.GetAt(0);
      m_bLeadOption = Flag(args.GetAt(1));
      m_bTrailOption = Flag(args.GetAt(2));
      break;
    default:
      break;
  }
}

void CZELScheduleLayoutAppt::WriteData(CZELStringBuffer& buf, wchar_t chDelim) const {
  auto flag = [&](BYTE b) { buf.WriteWChar(b ? L'1' : L'0'); };
  switch (m_nItem) {
    case itemStart:
    case itemEnd:
      buf.WriteString(m_strPattern, FALSE);
      buf.WriteWChar(chDelim);
      buf.WriteString(m_strPatternSameDay, FALSE);
      buf.WriteWChar(chDelim);
      flag(m_nItem == itemStart ? m_bLeadOption : m_bTrailOption);
      break;
    case itemSpan:
      buf.WriteString(m_strPattern, FALSE);
      buf.WriteWChar(chDelim);
      flag(m_bLeadOption);
      buf.WriteWChar(chDelim);
      flag(m_bTrailOption);
      break;
    case itemLead:
    case itemTrail:
      buf.WriteString(m_strPattern, FALSE);
      break;
    default:
      break;
  }
}

void CZELScheduleLayoutAppt::CopyFrom(const CZELScheduleLayoutAppt& other) {
  CopyBaseFrom(other);
  m_bLeadOption = other.m_bLeadOption;
  m_bTrailOption = other.m_bTrailOption;
  m_strPattern = other.m_strPattern;
  m_strPatternSameDay = other.m_strPatternSameDay;
  m_nItem = other.m_nItem;
}

CString CZELScheduleLayoutAppt::GetText(const CZELScheduleAppt* pAppt,
                                        const CZELDataDate* pDate) const {
  if (!pAppt) return CString();
  // The day test takes the time before the lead or trail adjustment. A start at 23:30 with 40
  // minutes of lead shows 12:10 am of the next day, yet on the start's own date it keeps the
  // same-day pattern. An empty same-day pattern falls back to the general one.
  auto pattern = [&](const CZELDataDateTime& unadjusted) {
    return OnDate(unadjusted, pDate) && !m_strPatternSameDay.IsEmpty() ? m_strPatternSameDay
                                                                       : m_strPattern;
  };
  switch (m_nItem) {
    case itemName:
      return pAppt->m_strText;
    case itemDesc:
      return pAppt->m_strText2;
    case itemStart: {
      CZELDataDateTime start = pAppt->m_dtStart;
      CZELDataDateTime shown = m_bLeadOption ? start + pAppt->m_spanLead : start;
      return shown.Format(pattern(start));
    }
    case itemEnd: {
      CZELDataDateTime end = pAppt->m_dtEnd;
      CZELDataDateTime shown = m_bTrailOption ? end - pAppt->m_spanTrail : end;
      return shown.Format(pattern(end));
    }
    case itemLead:
      return pAppt->m_spanLead.Format(m_strPattern);
    case itemTrail:
      return pAppt->m_spanTrail.Format(m_strPattern);
    case itemSpan: {
      // For 150 minutes with 40 of lead and 15 of trail, the trail option alone gives 135 and both
      // options give 95.
      DWORD flags = (m_bLeadOption ? CZELScheduleAppt::kWithoutLead : 0) |
                    (m_bTrailOption ? CZELScheduleAppt::kWithoutTrail : 0);
      return pAppt->GetSpan(flags).Format(m_strPattern);
    }
    case itemLeadText:
      return pAppt->m_strLeadText;
    case itemTrailText:
      return pAppt->m_strTrailText;
    default:
      return CString();
  }
}

void CZELScheduleLayoutAppt::Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt,
                                  const CZELDataDate* pDate, COLORREF clrFrame, COLORREF clrText) {
  DrawAt(pDC, GetItemRect(rc), pAppt, pDate, clrFrame, clrText);
}

void CZELScheduleLayoutAppt::DrawAt(CDC* pDC, RECT item, CZELScheduleAppt* pAppt,
                                    const CZELDataDate* pDate, COLORREF clrFrame,
                                    COLORREF clrText) {
  if (!pAppt || !pDC) return;
  const CString text = GetText(pAppt, pDate);
  if (m_nStyle != styleNone) {
    DrawFrame(pDC, item, clrFrame);
    ::InflateRect(&item, -2, -2);
  }
  // Transparent mode keeps the frame's fill visible behind the letters. Mode, colour and font are
  // put back below, so the item's font does not stay selected in the caller's DC.
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(clrText);
  CFont* pOldFont = pDC->SelectObject(&m_font);
  DrawText(pDC, text, item);
  pDC->SelectObject(pOldFont);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
}
