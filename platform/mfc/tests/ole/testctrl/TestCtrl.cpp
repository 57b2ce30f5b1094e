// The end-to-end test control and the entries of its DLL.
#include "TestCtrl.h"

#include <olectl.h>

#include <string>
#include <vector>

#include "TestCtrlRes.h"
#include "mfc/ole/ControlModule.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/Register.h"
#include "zel/testing/ProbeDll.h"

// Implements a COleControl whose dispatch and event maps are both filled from TestCtrlMembers.h. A
// property put stores the new value, passes through NoteChange to count it and mark the control
// modified, and then repaints or fires an event where the property needs it. DoPropExchange moves
// the same members to and from storage without going through the setters. The exported check
// compares the dispatch map with the DLL's type library.
IMPLEMENT_DYNCREATE(CTestCtrl, COleControl)

IMPLEMENT_OLECREATE_EX(CTestCtrl, "ZelTest.TestCtrl.1", 0xA9B8C636, 0xEFD1, 0x4C92, 0x99, 0xEE,
                       0xD4, 0x9E, 0x0D, 0x1E, 0x25, 0x48)

IMPLEMENT_OLECTLTYPE(CTestCtrl, IDS_TESTCTRL_TYPE, testctrl::kMiscStatus)

IMPLEMENT_OLETYPELIB(CTestCtrl, testctrl::kLibId, testctrl::kVerMajor, testctrl::kVerMinor)

BEGIN_DISPATCH_MAP(CTestCtrl, COleControl)
#define ZEL_MEMBERS_OF CTestCtrl
#include "mfc/ole/MembersTable.h"
#include "TestCtrlMembers.h"
#undef ZEL_MEMBERS_OF
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CTestCtrl, COleControl)
#include "mfc/ole/MembersEvents.h"
#include "TestCtrlMembers.h"
END_EVENT_MAP()

BOOL CTestCtrl::CTestCtrlFactory::UpdateRegistry(BOOL bRegister) {
  if (!bRegister) return AfxOleUnregisterClass(m_clsid, m_lpszProgID);
  return AfxOleRegisterControlClass(AfxGetInstanceHandle(), m_clsid, m_lpszProgID,
                                    IDS_TESTCTRL_TYPE, IDB_TESTCTRL, afxRegApartmentThreading,
                                    testctrl::kMiscStatus, testctrl::kLibId, testctrl::kVerMajor,
                                    testctrl::kVerMinor);
}

CTestCtrl::CTestCtrl() {
  InitializeIIDs(&testctrl::kDiidTestCtrl, &testctrl::kDiidTestCtrlEvents);
  m_dwControlVersion = testctrl::kVersion;
  SetInitialSize(120, 40);
}

void CTestCtrl::DoPropExchange(CPropExchange* pPX) {
  ExchangeVersion(pPX, testctrl::kVersion);
  ExchangeExtent(pPX);
  // The PX_ calls write the members directly, so a load fires no ValueChanged and adds nothing to
  // the change count.
  PX_String(pPX, L"Caption", m_strCaption, testctrl::kDefaultCaption);
  PX_Color(pPX, L"BackColor", m_clrBack, testctrl::kDefaultBackColor);
  PX_Long(pPX, L"Value", m_nValue, testctrl::kDefaultValue);
  PX_Short(pPX, L"Level", m_nLevel, testctrl::kDefaultLevel);
  PX_Double(pPX, L"Ratio", m_dRatio, testctrl::kDefaultRatio);
  PX_Bool(pPX, L"Checked", m_bChecked, testctrl::kDefaultChecked);
  // Enabled has no PX_ line above; it is saved and loaded here with the stock properties.
  ExchangeStockProps(pPX);
}

void CTestCtrl::OnDraw(CDC* pDC, const CRect& rcBounds, const CRect&) {
  COLORREF clrBack = RGB(255, 255, 255);
  // An OLE_COLOR may name a system colour, such as 0x80000005, which must become an RGB value
  // before GDI can use it; a value that cannot be translated is painted white.
  if (FAILED(::OleTranslateColor(m_clrBack, nullptr, &clrBack))) clrBack = RGB(255, 255, 255);
  pDC->FillSolidRect(rcBounds, clrBack);
  HBRUSH hFrame =
      ::CreateSolidBrush(GetEnabled() ? testctrl::kFrameColor : testctrl::kDisabledFrameColor);
  ::FrameRect(pDC->GetSafeHdc(), &rcBounds, hFrame);
  ::DeleteObject(hFrame);
}

// Called once the new value is stored. Nothing compares old and new, so putting the same value
// again counts too. The count is not exchanged and starts at 0 in each instance.
void CTestCtrl::NoteChange() {
  ++m_nChangeCount;
  SetModifiedFlag();
}

BSTR CTestCtrl::GetCaption() { return m_strCaption.AllocSysString(); }

void CTestCtrl::SetCaption(LPCTSTR lpszCaption) {
  m_strCaption = lpszCaption;
  NoteChange();
  InvalidateControl();
}

// BackColor has no setter: the dispatch code writes m_clrBack itself and then calls this.
void CTestCtrl::OnBackColorChanged() {
  NoteChange();
  InvalidateControl();
}

long CTestCtrl::GetValue() { return m_nValue; }

void CTestCtrl::SetValue(long nValue) {
  m_nValue = nValue;
  NoteChange();
  // Fired after the store, so a handler that reads Value back gets the new number.
  FireValueChanged(nValue);
}

short CTestCtrl::GetLevel() { return m_nLevel; }

void CTestCtrl::SetLevel(short nLevel) {
  // ThrowError does not return, so a refused level such as 12 leaves both the old level and the
  // change count alone.
  if (nLevel < 0 || nLevel > 9) ThrowError(CTL_E_INVALIDPROPERTYVALUE, IDS_TESTCTRL_BAD_LEVEL);
  m_nLevel = nLevel;
  NoteChange();
}

double CTestCtrl::GetRatio() { return m_dRatio; }

void CTestCtrl::SetRatio(double dRatio) {
  m_dRatio = dRatio;
  NoteChange();
}

BOOL CTestCtrl::GetChecked() { return m_bChecked; }

void CTestCtrl::SetChecked(BOOL bChecked) {
  m_bChecked = bChecked ? TRUE : FALSE;
  NoteChange();
}

long CTestCtrl::GetChangeCount() { return m_nChangeCount; }

BSTR CTestCtrl::Repeat(LPCTSTR lpszText, short nCount) {
  if (nCount < 0) ThrowError(CTL_E_ILLEGALFUNCTIONCALL);
  CString s;
  for (short i = 0; i < nCount; ++i) s += lpszText;
  return s.AllocSysString();
}

BOOL CTestCtrl::Normalize(BSTR* pText, long* pLength) {
  // A null BSTR is a valid empty string, so it is read as one.
  CString before(*pText ? *pText : L"");
  CString after(before);
  after.Trim();
  after.MakeUpper();
  *pLength = after.GetLength();
  // The length is already set here, so the caller gets it even when the text stays as it was.
  if (after == before) return FALSE;
  // Allocated before the old text is freed, so a failed allocation leaves the caller's string
  // intact.
  BSTR bstr = after.AllocSysString();
  ::SysFreeString(*pText);
  *pText = bstr;
  return TRUE;
}

void CTestCtrl::Notify(LPCTSTR lpszText, long nCode) { FireNotice(lpszText, nCode); }

void CTestCtrl::FireValueChanged(long nValue) {
  FireEvent(testctrl::kEventValueChanged, EVENT_PARAM(VTS_I4), nValue);
}

void CTestCtrl::FireNotice(LPCTSTR lpszText, long nCode) {
  // FireEvent takes variable arguments: the VTS_ list must match them in number, type and order,
  // as the compiler does not check it.
  FireEvent(testctrl::kEventNotice, EVENT_PARAM(VTS_BSTR VTS_I4), lpszText, nCode);
}

namespace {

class CTestCtrlModule : public COleControlModule {};

CTestCtrlModule theModule;

}  // namespace

ZEL_PROBE_DLL_ENTRIES(testctrl::kLibId, testctrl::kVerMajor, testctrl::kVerMinor)

extern "C" HRESULT WINAPI TestCtrlCheckTables(wchar_t* pszProblems, UINT cchProblems) {
  return zel::testing::Guarded([&]() -> HRESULT {
    if (pszProblems && cchProblems > 0) pszProblems[0] = 0;
    LPTYPELIB pLib = nullptr;
    HRESULT hr =
        zel::mfc::GetModuleTypeLib(reinterpret_cast<HMODULE>(&__ImageBase), testctrl::kLibId,
                                   testctrl::kVerMajor, testctrl::kVerMinor, &pLib);
    if (FAILED(hr)) return hr;
    LPTYPEINFO pInfo = nullptr;
    hr = pLib->GetTypeInfoOfGuid(testctrl::kDiidTestCtrl, &pInfo);
    // The type info keeps its library alive, so the library can go before the result is looked at.
    pLib->Release();
    if (FAILED(hr)) return hr;
    std::vector<std::wstring> problems;
    hr = zel::mfc::CheckDispatchMapAgainstTypeInfo(CTestCtrl::GetThisDispatchMap(), pInfo,
                                                   &problems);
    pInfo->Release();
    std::wstring text;
    for (const std::wstring& line : problems) text += line + L"\n";
    if (pszProblems && cchProblems > 0) lstrcpynW(pszProblems, text.c_str(), cchProblems);
    return hr;
  });
}
