#include "controls/subclass/ZELSubclassCtrl.h"

#include "controls/subclass/ZELSubMdiClient.h"

#include "controls/subclass/ZELSubCombo.h"
#include "controls/subclass/ZELSubEdit.h"
#include "core/graphics/ColorString.h"
#include "core/graphics/ZELDraw.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELDelimiters.h"
#include "mfc/ole/Members.h"

IMPLEMENT_ZEL_CONTROL(CZELSubclassCtrl, "ZEL.Subclass.1", CLSID_ZELSubclass, IDS_ZELSUBCLASS,
                      IDB_ZELSUBCLASS)

#define ZEL_CONTROL_CLASS CZELSubclassCtrl
#define ZEL_CONTROL_MEMBERS "controls/subclass/ZELSubclassMembers.h"
#include "server/ZELControlMaps.h"

BEGIN_MESSAGE_MAP(CZELSubclassCtrl, CZELOleBase)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_MESSAGE(ZEL_WM_SUB_NOTIFY, OnSubNotify)
END_MESSAGE_MAP()

namespace {
HWND ToWindow(long hWnd) { return reinterpret_cast<HWND>(static_cast<LONG_PTR>(hWnd)); }
}  // namespace

CString CommonText(const CZELSubIterator& records, CString (*get)(CZELSub*)) {
  CString strCommon;
  bool bFirst = true;
  for (POSITION pos = records.m_list.GetHeadPosition(); pos;) {
    const CString strValue = get(records.m_list.GetNext(pos));
    if (bFirst) {
      strCommon = strValue;
      bFirst = false;
    } else if (strValue.CompareNoCase(strCommon) != 0) {
      return CString();
    }
  }
  return strCommon;
}

long CommonNumber(const CZELSubIterator& records, long (*get)(CZELSub*)) {
  long nCommon = 0;
  bool bFirst = true;
  for (POSITION pos = records.m_list.GetHeadPosition(); pos;) {
    const long nValue = get(records.m_list.GetNext(pos));
    if (bFirst) {
      nCommon = nValue;
      bFirst = false;
    } else if (nValue != nCommon) {
      return 2;
    }
  }
  return nCommon;
}

CZELSubclassCtrl::CZELSubclassCtrl() {
  InitializeIIDs(&DIID__DZELSubclass, &DIID__DZELSubclassEvents);
}

CZELSubclassCtrl::~CZELSubclassCtrl() = default;

// --- Window life ---

int CZELSubclassCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CZELOleBase::OnCreate(lpCreateStruct) == -1) return -1;
  if (g_nSubclassHookRef++ == 0)
    g_hSubclassHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CZELSub::CallWndProcHook, nullptr,
                                          ::GetCurrentThreadId());
  return 0;
}

void CZELSubclassCtrl::OnDestroy() {
  if (g_nSubclassHookRef > 0 && --g_nSubclassHookRef == 0 && g_hSubclassHook) {
    ::UnhookWindowsHookEx(g_hSubclassHook);
    g_hSubclassHook = nullptr;
  }
  ReleaseOwnerSubclasses(this);
  CZELOleBase::OnDestroy();
}

// --- Addressing ---

CZELSubIterator* CZELSubclassCtrl::Address(LPCTSTR lpszCtrlId, UINT nTypeMask) {
  g_strCurrentWindow = m_strCurrentWindow;
  return GetSubclasses(this, lpszCtrlId, nTypeMask);
}

CZELSub* CZELSubclassCtrl::FindOwnWindowSubclass(LPCTSTR lpszCtrlId) {
  if (!::IsWindow(m_hWnd)) return nullptr;
  g_strCurrentWindow = m_strCurrentWindow;
  return FindSubclass(lpszCtrlId);
}

// --- Properties ---

BSTR CZELSubclassCtrl::GetCurrentWindow() { return m_strCurrentWindow.AllocSysString(); }
void CZELSubclassCtrl::SetCurrentWindow(LPCTSTR lpszValue) {
  m_strCurrentWindow = lpszValue ? lpszValue : L"";
}

BSTR CZELSubclassCtrl::GetCustomColors(LPCTSTR lpszCtrlId) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  const CString strValue =
      CommonText(*pRecords, [](CZELSub* p) { return p->GetCustomColors(g_chFM); });
  delete pRecords;
  return strValue.AllocSysString();
}

void CZELSubclassCtrl::SetCustomColors(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    pRecords->m_list.GetNext(pos)->SetCustomColors(lpszValue ? lpszValue : L"", g_chFM);
  delete pRecords;
}

BSTR CZELSubclassCtrl::GetEditMask(LPCTSTR lpszCtrlId) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  const CString strValue = CommonText(
      *pRecords, [](CZELSub* p) { return static_cast<CZELSubEdit*>(p)->GetEditMaskSpec(g_chFM); });
  delete pRecords;
  return strValue.AllocSysString();
}

void CZELSubclassCtrl::SetEditMask(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    static_cast<CZELSubEdit*>(pRecords->m_list.GetNext(pos))
        ->SetEditMaskSpec(lpszValue ? lpszValue : L"", g_chFM);
  delete pRecords;
}

long CZELSubclassCtrl::EditNumber(LPCTSTR lpszCtrlId, long (*get)(CZELSub*)) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  const long nValue = CommonNumber(*pRecords, get);
  delete pRecords;
  return nValue;
}

CString CZELSubclassCtrl::EditText(LPCTSTR lpszCtrlId, CString (*get)(CZELSub*)) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  const CString strValue = CommonText(*pRecords, get);
  delete pRecords;
  return strValue;
}

template <class F>
void CZELSubclassCtrl::ForEachEdit(LPCTSTR lpszCtrlId, F apply) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    apply(static_cast<CZELSubEdit*>(pRecords->m_list.GetNext(pos)));
  delete pRecords;
}

namespace {
CZELSubEdit* AsEdit(CZELSub* p) { return static_cast<CZELSubEdit*>(p); }
}  // namespace

long CZELSubclassCtrl::GetOptionButton(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long((AsEdit(p)->m_btnOption.m_nState & kSubBtnShown) != 0); });
}
void CZELSubclassCtrl::SetOptionButton(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->SetOptionButton(nValue != 0); });
}
long CZELSubclassCtrl::GetOptionEnabled(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long(AsEdit(p)->m_bOptionEnabled); });
}
void CZELSubclassCtrl::SetOptionEnabled(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->SetOptionEnabled(nValue != 0); });
}
BSTR CZELSubclassCtrl::GetOptionImage(LPCTSTR lpszCtrlId) {
  return EditText(lpszCtrlId, [](CZELSub* p) { return AsEdit(p)->GetOptionImage(g_chFM); }).AllocSysString();
}
void CZELSubclassCtrl::SetOptionImage(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  ForEachEdit(lpszCtrlId, [&strValue](CZELSubEdit* p) { p->SetOptionImage(strValue, g_chFM); });
}
long CZELSubclassCtrl::GetOptionOnFocus(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long(AsEdit(p)->m_bOptionOnFocus); });
}
void CZELSubclassCtrl::SetOptionOnFocus(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->SetOptionOnFocus(nValue != 0); });
}
long CZELSubclassCtrl::GetSpinButton(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long(AsEdit(p)->IsSpinShown()); });
}
void CZELSubclassCtrl::SetSpinButton(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->SetSpinButton(nValue != 0); });
}
BSTR CZELSubclassCtrl::GetSpinRange(LPCTSTR lpszCtrlId) {
  return EditText(lpszCtrlId, [](CZELSub* p) { return AsEdit(p)->GetSpinRange(); }).AllocSysString();
}
void CZELSubclassCtrl::SetSpinRange(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  ForEachEdit(lpszCtrlId, [&strValue](CZELSubEdit* p) { p->SetSpinRange(strValue); });
}
long CZELSubclassCtrl::GetFilterEnabled(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long(AsEdit(p)->m_bFilterEnabled); });
}
void CZELSubclassCtrl::SetFilterEnabled(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->m_bFilterEnabled = nValue != 0; });
}
BSTR CZELSubclassCtrl::GetFilterFields(LPCTSTR lpszCtrlId) {
  return EditText(lpszCtrlId, [](CZELSub* p) { return AsEdit(p)->GetFilterFields(); }).AllocSysString();
}
void CZELSubclassCtrl::SetFilterFields(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  ForEachEdit(lpszCtrlId, [&strValue](CZELSubEdit* p) { p->SetFilterFields(strValue); });
}

BSTR CZELSubclassCtrl::GetCombo(LPCTSTR lpszCtrlId) {
  return EditText(lpszCtrlId, [](CZELSub* p) { return AsEdit(p)->GetListDefinition(); }).AllocSysString();
}
void CZELSubclassCtrl::SetCombo(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  ForEachEdit(lpszCtrlId, [&strValue](CZELSubEdit* p) { p->SetListDefinition(strValue); });
}
BSTR CZELSubclassCtrl::GetComboData(LPCTSTR lpszCtrlId) {
  return EditText(lpszCtrlId, [](CZELSub* p) { return AsEdit(p)->GetListData(); }).AllocSysString();
}
void CZELSubclassCtrl::SetComboData(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  const CString strValue = lpszValue ? lpszValue : L"";
  ForEachEdit(lpszCtrlId, [&strValue](CZELSubEdit* p) { p->SetListData(strValue); });
}
long CZELSubclassCtrl::GetComboDropDown(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long(AsEdit(p)->IsListVisible() ? 1 : 0); });
}
void CZELSubclassCtrl::SetComboDropDown(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->ShowList(nValue != 0); });
}
BSTR CZELSubclassCtrl::GetComboRowData(LPCTSTR lpszCtrlId) {
  return EditText(lpszCtrlId, [](CZELSub* p) { return AsEdit(p)->GetListRowData(); }).AllocSysString();
}
void CZELSubclassCtrl::SetComboRowData(LPCTSTR, LPCTSTR) { SetNotSupported(); }
long CZELSubclassCtrl::GetComboSelPos(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) { return long(AsEdit(p)->m_nSel) + 1; });
}
void CZELSubclassCtrl::SetComboSelPos(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->SetListSelPos(static_cast<int>(nValue)); });
}
long CZELSubclassCtrl::GetAutoFillListBox(LPCTSTR lpszCtrlId) {
  return EditNumber(lpszCtrlId, [](CZELSub* p) {
    return static_cast<long>(reinterpret_cast<LONG_PTR>(AsEdit(p)->m_hWndFillList));
  });
}
void CZELSubclassCtrl::SetAutoFillListBox(LPCTSTR lpszCtrlId, long nValue) {
  ForEachEdit(lpszCtrlId, [nValue](CZELSubEdit* p) { p->m_hWndFillList = ToWindow(nValue); });
}

long CZELSubclassCtrl::GetMouseWheelDisabled(LPCTSTR lpszCtrlId) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeCombo);
  const long nValue = CommonNumber(
      *pRecords, [](CZELSub* p) { return static_cast<long>(static_cast<CZELSubCombo*>(p)->m_bNoWheel); });
  delete pRecords;
  return nValue;
}

void CZELSubclassCtrl::SetMouseWheelDisabled(LPCTSTR lpszCtrlId, long nValue) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeCombo);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    static_cast<CZELSubCombo*>(pRecords->m_list.GetNext(pos))->m_bNoWheel = nValue != 0;
  delete pRecords;
}

BSTR CZELSubclassCtrl::GetPrompt(LPCTSTR lpszCtrlId) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  const CString strValue = CommonText(*pRecords, [](CZELSub* p) { return p->GetPrompt(g_chFM); });
  delete pRecords;
  return strValue.AllocSysString();
}

void CZELSubclassCtrl::SetPrompt(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeEdit);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    pRecords->m_list.GetNext(pos)->SetPrompt(lpszValue ? lpszValue : L"", g_chFM);
  delete pRecords;
}

BSTR CZELSubclassCtrl::GetMdiTheme(LPCTSTR lpszCtrlId) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeMdiClient);
  const CString strValue =
      CommonText(*pRecords, [](CZELSub* p) { return static_cast<CZELSubMdiClient*>(p)->GetMdiTheme(); });
  delete pRecords;
  return strValue.AllocSysString();
}

void CZELSubclassCtrl::SetMdiTheme(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeMdiClient);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    static_cast<CZELSubMdiClient*>(pRecords->m_list.GetNext(pos))->SetMdiTheme(lpszValue ? lpszValue : L"");
  delete pRecords;
}

BSTR CZELSubclassCtrl::GetMdiImage(LPCTSTR lpszCtrlId) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeMdiClient);
  const CString strValue =
      CommonText(*pRecords, [](CZELSub* p) { return static_cast<CZELSubMdiClient*>(p)->GetMdiImage(); });
  delete pRecords;
  return strValue.AllocSysString();
}

void CZELSubclassCtrl::SetMdiImage(LPCTSTR lpszCtrlId, LPCTSTR lpszValue) {
  CZELSubIterator* pRecords = Address(lpszCtrlId, kSubTypeMdiClient);
  for (POSITION pos = pRecords->m_list.GetHeadPosition(); pos;)
    static_cast<CZELSubMdiClient*>(pRecords->m_list.GetNext(pos))->SetMdiImage(lpszValue ? lpszValue : L"");
  delete pRecords;
}

// --- Methods ---

void CZELSubclassCtrl::HideBalloonTooltip(LPCTSTR lpszCtrlId) {
  if (CZELSub* pSub = FindOwnWindowSubclass(lpszCtrlId)) pSub->HideBalloon();
}

void CZELSubclassCtrl::ShowBalloonTooltip(LPCTSTR lpszCtrlId, LPCTSTR lpszConfig) {
  CZELSub* pSub = FindOwnWindowSubclass(lpszCtrlId);
  if (!pSub || !pSub->GetHandle()) return;
  RECT rc{};
  ::GetClientRect(pSub->GetHandle(), &rc);
  POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ::ClientToScreen(pSub->GetHandle(), &pt);
  pSub->ShowBalloon(lpszConfig, pt.x, pt.y);
}

long CZELSubclassCtrl::StringToColor(LPCTSTR lpszColor) {
  CColorString clr(COLOR_WINDOW, TRUE);
  clr.Parse(lpszColor ? lpszColor : L"");
  return static_cast<long>(clr.GetColor());
}

void CZELSubclassCtrl::Subclass(long hWnd, LPCTSTR lpszName) {
  AttachSubclass(this, ToWindow(hWnd), lpszName);
}

void CZELSubclassCtrl::ApplyListRecord(const CString& strRecord) {
  CStringArgs fields(strRecord, g_chFM);
  const CString strName = fields.GetAt(1);
  AttachSubclass(this, ToWindow(_wtoi(fields.GetAt(0))), strName);
  if (!::IsWindow(m_hWnd)) return;
  CZELSub* pSub = FindSubclass(strName);
  if (!pSub) return;
  const CString strOption = fields.GetAt(2);
  if (strOption.CompareNoCase(L"NOWHEEL") == 0) {
    if (pSub->GetType() == kSubTypeCombo) static_cast<CZELSubCombo*>(pSub)->m_bNoWheel = 1;
  }
  if (pSub->GetType() != kSubTypeEdit) return;
  auto* pEdit = static_cast<CZELSubEdit*>(pSub);
  if (strOption.CompareNoCase(L"OPT") == 0) {
    pEdit->SetOptionButton(TRUE);
    pEdit->SetOptionImage(fields.GetAt(3) + g_chFM + fields.GetAt(4), g_chFM);
    if (!fields.GetAt(5).IsEmpty()) pEdit->SetOptionOnFocus(_wtoi(fields.GetAt(5)) != 0);
  } else if (strOption.CompareNoCase(L"SPN") == 0) {
    pEdit->SetSpinButton(TRUE);
  } else if (strOption.CompareNoCase(L"COB") == 0) {
    CString strDefinition;
    strDefinition.Format(L"1%c%s", g_chFM, static_cast<LPCWSTR>(fields.GetAt(3)));
    pEdit->SetListDefinition(strDefinition);
  }
}

void CZELSubclassCtrl::SubclassList(LPCTSTR lpszList) {
  CStringArgs records(lpszList ? lpszList : L"", g_chRM);
  for (int i = 0; i < records.GetCount(); ++i) ApplyListRecord(records.GetAt(i));
}

void CZELSubclassCtrl::SubclassMdiFrame(long, LPCTSTR) {}

void CZELSubclassCtrl::Unsubclass(LPCTSTR lpszName) { ReleaseSubclass(this, lpszName); }

void CZELSubclassCtrl::UnsubclassWindow(long hWnd) { ReleaseFormSubclasses(ToWindow(hWnd)); }

BSTR CZELSubclassCtrl::CompileFilter(LPCTSTR lpszCtrlId) {
  CZELSub* pSub = FindOwnWindowSubclass(lpszCtrlId);
  if (!pSub || pSub->GetType() != kSubTypeEdit) return CString().AllocSysString();
  return static_cast<CZELSubEdit*>(pSub)->CompileFilter().AllocSysString();
}

// --- Notifications ---

LRESULT CZELSubclassCtrl::OnSubNotify(WPARAM wParam, LPARAM) {
  const auto* pNotify = reinterpret_cast<const CZELSubNotify*>(wParam);
  if (!pNotify) return 0;
  const CString strId = pNotify->GetCtrlId();
  switch (pNotify->m_nCode) {
    case CZELSubNotify::kOption:
      FireOnOptionClick(strId);
      break;
    case CZELSubNotify::kBalloon:
      FireOnBalloonClick(strId, zel::CallOutButtonName(pNotify->m_bClose, pNotify->m_nMessage),
                         pNotify->m_bShift ? 1 : 0, pNotify->m_bCtrl ? 1 : 0);
      break;
    case CZELSubNotify::kComboItem:
      FireOnComboClick(strId, pNotify->m_nSel + 1, pNotify->m_strText);
      break;
    case CZELSubNotify::kSpin:
      FireOnSpinClick(strId, pNotify->m_nValue);
      break;
    case CZELSubNotify::kComboVirtual:
      FireOnComboVirtualData(strId, pNotify->m_strText, pNotify->m_strOldText, pNotify->m_nValue);
      break;
    default:
      break;
  }
  return 0;
}

// --- Drawing ---

void CZELSubclassCtrl::DrawControl(CDC* pDC, const CRect& rcBounds, const CRect&) {
  if (!m_bDesignForm) return;
  CRect rc = rcBounds;
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DHILIGHT), ::GetSysColor(COLOR_3DSHADOW));
  rc.DeflateRect(1, 1);
  pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_3DSHADOW), ::GetSysColor(COLOR_3DHILIGHT));
  rc.DeflateRect(1, 1);
  CFont font;
  font.CreatePointFont(80, L"Tahoma", pDC);
  CFont* pOldFont = pDC->SelectObject(&font);
  const int nOldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF clrOld = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
  pDC->DrawText(L"ZEL Subclass Control", -1, &rc,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  pDC->SetTextColor(clrOld);
  pDC->SetBkMode(nOldMode);
  pDC->SelectObject(pOldFont);
}
