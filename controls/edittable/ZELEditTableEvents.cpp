// Events the host fires through the control (FireEvent), the ClickOption
// method and the drop-down list kept with its cell.
#include "server/combo/ComboPopup.h"
#include "controls/edittable/ZELEditTableCtrl.h"
#include "core/helpers/ZELDelimiters.h"
#include "server/shared/ZELMessages.h"

namespace {

struct FireEventName {
  const wchar_t* name;
  int code;
};
const FireEventName kFireEventNames[] = {
    {L"AfterDeleteRecords", 1},   {L"AfterNewRecords", 2},     {L"AfterUpdate", 3},
    {L"BeforeDeleteRecords", 4},  {L"BeforeNewRecords", 5},    {L"BeforeUpdate", 6},
    {L"GotFocus", 7},             {L"HScroll", 8},             {L"LostFocus", 9},
    {L"OnClick", 10},             {L"OnDblClick", 11},         {L"OnMouseMove", 14},
    {L"PosChanged", 15},          {L"PosChanging", 16},        {L"VScroll", 17},
    {L"OnOptionClick", 18},       {L"OnHyperClick", 19},       {L"BeforeInsertRecords", 20},
    {L"AfterInsertRecords", 21},  {L"OnInvalidData", 22},      {L"OnButtonClick", 23},
    {L"OnChar", 24},              {L"OnHeaderClick", 25},      {L"OnHeaderDblClick", 26},
    {L"OnHeaderHyperClick", 27},  {L"BeforeEdit", 28},
};

// An integer item: leading digits with an optional sign, 0 without any.
long ItemToLong(const CString& item) {
  const wchar_t* p = item.GetString();
  bool bNegative = false;
  if (*p == L'+' || *p == L'-') bNegative = *p++ == L'-';
  long long n = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    n = n * 10 + (*p - L'0');
    if (n > 0x80000000LL) n = 0x80000000LL;
  }
  if (bNegative) n = -n;
  if (n > 0x7FFFFFFFLL) n = 0x7FFFFFFFLL;
  return static_cast<long>(n);
}

}  // namespace

// --- FireEvent ---

void CZELEditTableCtrl::FireEventMethod(LPCTSTR lpszEvent, LPCTSTR lpszParams) {
  m_strFireEventParams = lpszParams ? lpszParams : L"";
  CString name(lpszEvent ? lpszEvent : L"");
  for (const FireEventName& e : kFireEventNames) {
    if (name.CompareNoCase(e.name) != 0) continue;
    if (m_hWnd) PostMessage(ZEL_WM_EDITTABLEFIREEVENT, static_cast<WPARAM>(e.code), 0);
    return;
  }
}

LRESULT CZELEditTableCtrl::OnFireEventMessage(WPARAM wParam, LPARAM) {
  // The parameters of the last call, as they are now.
  CStringArgs items(m_strFireEventParams, g_chFM);
  items.Trim();
  const auto s = [&](int i) { return items.GetAt(i); };
  const auto n = [&](int i) { return ItemToLong(items.GetAt(i)); };
  switch (static_cast<int>(wParam)) {
    case 1:
      FireAfterDeleteRecords(n(0), n(1));
      break;
    case 2:
      FireAfterNewRecords(n(0), n(1), s(2));
      break;
    case 3:
      FireAfterUpdate(s(0), s(1), s(2), s(3));
      break;
    case 4:
      FireBeforeDeleteRecords(n(0), n(1));
      break;
    case 5:
      FireBeforeNewRecords(n(0), n(1), s(2));
      break;
    case 6:
      FireBeforeUpdate(s(0), s(1), s(2), s(3), s(4));
      break;
    case 7:
      FireGotFocus();
      break;
    case 8:
      FireHScroll();
      break;
    case 9:
      FireLostFocus();
      break;
    case 10:
      FireOnClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 11:
      FireOnDblClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 14:
      FireOnMouseMove(s(0), s(1), s(2), n(3), n(4), s(5));
      break;
    case 15:
      FirePosChanged(s(0), s(1), s(2), n(3));
      break;
    case 16:
      FirePosChanging(s(0), s(1), s(2), n(3));
      break;
    case 17:
      FireVScroll();
      break;
    case 18:
      FireOnOptionClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 19:
      FireOnHyperClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 20:
      FireBeforeInsertRecords(n(0));
      break;
    case 21:
      FireAfterInsertRecords(n(0));
      break;
    case 22:
      FireOnInvalidData(s(0), s(1), s(2), s(3));
      break;
    case 23:
      FireOnButtonClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 24:
      FireOnChar(s(0), s(1), s(2));
      break;
    case 25:
      FireOnHeaderClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 26:
      FireOnHeaderDblClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 27:
      FireOnHeaderHyperClick(s(0), s(1), s(2), n(3), n(4));
      break;
    case 28:
      FireBeforeEdit(s(0), s(1));
      break;
    default:
      break;
  }
  return 0;
}

// --- ClickOption ---

void CZELEditTableCtrl::ClickOption(LPCTSTR lpszCell) {
  CStringArgs parts(lpszCell ? lpszCell : L"", g_chFM);
  parts.Trim();
  if (!parts.GetAt(0).IsEmpty() || !parts.GetAt(1).IsEmpty()) {
    // A named cell is located and left as it is.
    RecordToGrid(ArgToInt(parts.GetAt(0)), ArgToInt(parts.GetAt(1)));
    return;
  }
  CCell* pCell = GetCell(m_selPos.m_nCol, m_selPos.m_nRow);
  if (!pCell || !IsCellShown(m_selPos.m_nCol, m_selPos.m_nRow) ||
      IsHeaderCell(m_selPos.m_nCol, m_selPos.m_nRow))
    return;
  if (m_cellPopup.IsVisible()) m_cellPopup.Hide();
  const int nKind = GetCellType(pCell)->m_nType;
  if (m_pressState != 4 &&
      (nKind == kCellOption || (nKind == kCellCombo && IsComboOptionList(pCell)))) {
    m_pressState = 4;
    m_bDropDownPressed = 1;
    InvalidateCell(m_selPos.m_nCol, m_selPos.m_nRow, FALSE);
  } else if (nKind == kCellCombo) {
    BeginCellEdit(m_selPos, L"ClickOption Method", nullptr, TRUE, FALSE);
  }
}

// --- The drop-down list with its cell ---

void CZELEditTableCtrl::OnRefreshNotice() {
  if (!m_pComboPopup || !m_pComboPopup->GetSafeHwnd() || m_pComboPopup->m_bHiddenByHide ||
      !m_comboPos.IsValid())
    return;
  const CCellPosition pos = m_comboPos;
  CCell* pCell = GetCell(pos.m_nCol, pos.m_nRow);
  const CRect rc = pCell ? GetCellRectangle(pos.m_nCol, pos.m_nRow) : CRect(-1, -1, -1, -1);
  if (pCell && rc.left >= 0 && IsCellInView(pos.m_nCol, pos.m_nRow) &&
      IsCellShown(pos.m_nCol, pos.m_nRow) && ::GetActiveWindow() == m_hWndForm) {
    CPoint pt(rc.left - 1, rc.bottom - 1);
    ClientToScreen(&pt);
    m_pComboPopup->ShowAt(pt.x, pt.y, rc.Width(), rc.Height(),
                          reinterpret_cast<int*>(&pCell->m_nFlags), nullptr, TRUE,
                          GetCellComboRows(pCell), FALSE);
  } else {
    CloseComboPopup();
  }
}
