// CPageSetupDialog: PageSetupDlg with a hook that subclasses the system
// dialog for the object while it is open.
#include "mfc/win/PageSetupDialog.h"

#include "WinState.h"
#include "mfc/core/Exceptions.h"

IMPLEMENT_DYNAMIC(CPageSetupDialog, CDialog)

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : m_psd{} {
  m_pParentWnd = pParentWnd;
  m_psd.lStructSize = sizeof(m_psd);
  m_psd.Flags = dwFlags;
}

CPageSetupDialog::~CPageSetupDialog() = default;

UINT_PTR CALLBACK CPageSetupDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return 0;
  auto* pThis =
      reinterpret_cast<CPageSetupDialog*>(reinterpret_cast<LPPAGESETUPDLGW>(lParam)->lCustData);
  // The hook is called from the system's dialog procedure: nothing may
  // escape it.
  return zel::mfc::CallAtBoundary(UINT_PTR(TRUE), [&]() -> UINT_PTR {
    if (pThis->m_hWnd == nullptr && !pThis->SubclassWindow(hWnd)) return TRUE;
    return pThis->OnInitDialog();
  });
}

INT_PTR CPageSetupDialog::DoModal() {
  if (m_hWnd != nullptr) return IDCANCEL;
  m_psd.lStructSize = sizeof(m_psd);
  m_psd.hwndOwner = zel::mfc::detail::DialogOwner(m_pParentWnd);
  m_psd.Flags |= PSD_ENABLEPAGESETUPHOOK;
  m_psd.lpfnPageSetupHook = &HookProc;
  m_psd.lCustData = reinterpret_cast<LPARAM>(this);
  if (m_psd.hInstance == nullptr && (m_psd.Flags & PSD_ENABLEPAGESETUPTEMPLATE))
    m_psd.hInstance = AfxGetResourceHandle();
  const BOOL bOK = ::PageSetupDlgW(&m_psd);
  // The dialog is gone: nothing of it may stay in the map.
  if (m_hWnd != nullptr) Detach();
  return bOK ? IDOK : IDCANCEL;
}

BOOL CPageSetupDialog::OnInitDialog() {
  // Members into controls; the system has set its own fields already.
  UpdateData(FALSE);
  return TRUE;
}

void CPageSetupDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  Default();
}

void CPageSetupDialog::OnCancel() { Default(); }

CString CPageSetupDialog::GetDeviceName() const {
  CString strName;
  if (m_psd.hDevNames == nullptr) return strName;
  if (auto* pNames = static_cast<LPDEVNAMES>(::GlobalLock(m_psd.hDevNames))) {
    strName = reinterpret_cast<LPCWSTR>(pNames) + pNames->wDeviceOffset;
    ::GlobalUnlock(m_psd.hDevNames);
  }
  return strName;
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const {
  if (lpRectMargins) *lpRectMargins = m_psd.rtMargin;
  if (lpRectMinMargins) *lpRectMinMargins = m_psd.rtMinMargin;
}
