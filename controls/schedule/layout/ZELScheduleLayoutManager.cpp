#include "controls/schedule/layout/ZELScheduleLayoutManager.h"

#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELStringBuffer.h"
#include "server/ZELDelimiters.h"

CZELScheduleLayoutManager::~CZELScheduleLayoutManager() { CZELScheduleLayoutManager::RemoveAll(); }

void CZELScheduleLayoutManager::RemoveAll() {
  for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i) delete m_arrLayouts[i];
  m_arrLayouts.RemoveAll();
}

void CZELScheduleLayoutManager::SetText(CString strText) {
  RemoveAll();
  const WCHAR chVM = g_chVM, chSVM = g_chSVM;
  CStringArgs definitions(strText, g_chFM);
  for (int d = 0; d < definitions.GetCount(); ++d) {
    CStringArgs fields(definitions.GetAt(d), chVM);
    const CString kind = fields.GetAt(0);
    CZELScheduleLayout* pItem = nullptr;
    if (kind.CompareNoCase(L"APPTDATA") == 0)
      pItem = new CZELScheduleLayoutAppt;
    else if (kind.CompareNoCase(L"FLAGS") == 0)
      pItem = new CZELScheduleLayoutStateImages;
    else
      continue;
    CStringArgs pos(fields.GetAt(1), chSVM);
    pItem->m_rcPos = {_wtoi(pos.GetAt(0)), _wtoi(pos.GetAt(1)), _wtoi(pos.GetAt(2)),
                      _wtoi(pos.GetAt(3))};
    pItem->SetName(fields.GetAt(2));
    pItem->SetData(fields.GetAt(3), chSVM);
    pItem->m_font.FromString(fields.GetAt(4), chSVM);

    UINT& f = pItem->m_nFormat;
    const CString horz = fields.GetAt(5), vert = fields.GetAt(6);
    f &= ~(UINT)(CZELScheduleLayout::kCenter | CZELScheduleLayout::kRight);
    if (horz.CompareNoCase(L"Center") == 0)
      f |= CZELScheduleLayout::kCenter;
    else if (horz.CompareNoCase(L"Right") == 0)
      f |= CZELScheduleLayout::kRight;
    f &= ~(UINT)(CZELScheduleLayout::kVCenter | CZELScheduleLayout::kBottom);
    if (vert.CompareNoCase(L"Center") == 0)
      f |= CZELScheduleLayout::kVCenter;
    else if (vert.CompareNoCase(L"Bottom") == 0)
      f |= CZELScheduleLayout::kBottom;
    if (_wtoi(fields.GetAt(7)) == 0)
      f |= CZELScheduleLayout::kSingleLine;
    else
      f &= ~(UINT)CZELScheduleLayout::kSingleLine;
    const CString frame = fields.GetAt(8);
    pItem->m_nStyle = frame.CompareNoCase(L"Sunken") == 0   ? CZELScheduleLayout::styleSunken
                      : frame.CompareNoCase(L"Raised") == 0 ? CZELScheduleLayout::styleRaised
                                                            : CZELScheduleLayout::styleNone;
    if (_wtoi(fields.GetAt(9)) != 0)
      f |= CZELScheduleLayout::kWordBreak;
    else
      f &= ~(UINT)CZELScheduleLayout::kWordBreak;
    m_arrLayouts.Add(pItem);
  }
}

CString CZELScheduleLayoutManager::GetText() const {
  const WCHAR chFM = g_chFM, chVM = g_chVM, chSVM = g_chSVM;
  CZELStringBuffer buf(4096);
  for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i) {
    CZELScheduleLayout* pItem = m_arrLayouts[i];
    if (i) buf.WriteWChar(chFM);
    buf.WriteString(pItem->GetLayoutType() == CZELScheduleLayout::typeText ? L"APPTDATA" : L"FLAGS",
                    FALSE);
    buf.WriteWChar(chVM);
    const RECT& p = pItem->m_rcPos;
    const LONG parts[] = {p.left, p.top, p.right, p.bottom};
    for (int k = 0; k < 4; ++k) {
      if (k) buf.WriteWChar(chSVM);
      buf.WriteInt(parts[k]);
    }
    buf.WriteWChar(chVM);
    buf.WriteString(pItem->GetName(), FALSE);
    buf.WriteWChar(chVM);
    pItem->WriteData(buf, chSVM);
    buf.WriteWChar(chVM);
    buf.WriteString(pItem->m_font.ToString(chSVM), FALSE);
    buf.WriteWChar(chVM);
    const UINT f = pItem->m_nFormat;
    const UINT horz = f & (CZELScheduleLayout::kCenter | CZELScheduleLayout::kRight);
    const UINT vert = f & (CZELScheduleLayout::kVCenter | CZELScheduleLayout::kBottom);
    buf.WriteString(horz == CZELScheduleLayout::kCenter  ? L"Center"
                    : horz == CZELScheduleLayout::kRight ? L"Right"
                                                         : L"Left",
                    FALSE);
    buf.WriteWChar(chVM);
    buf.WriteString(vert == CZELScheduleLayout::kVCenter  ? L"Center"
                    : vert == CZELScheduleLayout::kBottom ? L"Bottom"
                                                          : L"Top",
                    FALSE);
    buf.WriteWChar(chVM);
    buf.WriteWChar(f & CZELScheduleLayout::kSingleLine ? L'0' : L'1');
    buf.WriteWChar(chVM);
    buf.WriteString(pItem->m_nStyle == CZELScheduleLayout::styleSunken   ? L"Sunken"
                    : pItem->m_nStyle == CZELScheduleLayout::styleRaised ? L"Raised"
                                                                         : L"",
                    FALSE);
    buf.WriteWChar(chVM);
    buf.WriteWChar(f & CZELScheduleLayout::kWordBreak ? L'1' : L'0');
  }
  return buf.GetString();
}

void CZELScheduleLayoutManager::Draw(CDC* pDC, RECT rc, CZELScheduleAppt* pAppt,
                                     const CZELDataDate* pDate, COLORREF clrFrame,
                                     COLORREF clrText) {
  for (INT_PTR i = 0; i < m_arrLayouts.GetSize(); ++i)
    m_arrLayouts[i]->Draw(pDC, rc, pAppt, pDate, clrFrame, clrText);
}

void CZELScheduleLayoutManager::CopyFrom(const CZELScheduleLayoutManager& other) {
  if (&other == this) return;
  RemoveAll();
  for (INT_PTR i = 0; i < other.m_arrLayouts.GetSize(); ++i) {
    const CZELScheduleLayout* pItem = other.m_arrLayouts[i];
    if (pItem->GetLayoutType() != CZELScheduleLayout::typeText) continue;
    auto* pCopy = new CZELScheduleLayoutAppt;
    pCopy->CopyFrom(*static_cast<const CZELScheduleLayoutAppt*>(pItem));
    m_arrLayouts.Add(pCopy);
  }
}
