// CDialog: templates, the modal loop and the dialog procedure.
#include "mfc/win/Dialog.h"

#include "WinState.h"
#include "mfc/win/App.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

namespace zel::mfc::detail {

HWND DialogOwner(CWnd* pParentWnd) {
  HWND hWnd = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
  if (hWnd == nullptr) {
    CWnd* pMainWnd = AfxGetMainWnd();
    hWnd = pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr;
  }
  if (hWnd == nullptr) hWnd = ::GetActiveWindow();
  while (hWnd != nullptr && (::GetWindowLongW(hWnd, GWL_STYLE) & WS_CHILD))
    hWnd = ::GetParent(hWnd);
  return hWnd ? ::GetLastActivePopup(hWnd) : nullptr;
}

}  // namespace zel::mfc::detail

namespace zel::mfc {

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  if (pWnd == nullptr || !pWnd->IsKindOf(RUNTIME_CLASS(CDialog))) return TRUE;
  // Called by the dialog manager: nothing may leave here. The report goes
  // where the window procedure's barrier sends its reports.
  try {
    return static_cast<CDialog*>(pWnd)->OnInitDialog();
  } catch (...) {
    MSG msg = {hWnd, message, wParam, lParam, 0, {0, 0}};
    detail::HandleCurrentException(msg);
  }
  return TRUE;
}

}  // namespace zel::mfc

CDialog::CDialog() : m_lpszTemplateName(nullptr), m_nIDHelp(0), m_pParentWnd(nullptr) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEW(nIDTemplate)),
      m_nIDHelp(nIDTemplate),
      m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_nIDHelp(0), m_pParentWnd(pParentWnd) {
  if (IS_INTRESOURCE(lpszTemplateName))
    m_nIDHelp = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
}

CDialog::~CDialog() {
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(LPCTSTR lpszTemplateName, HWND hWndOwner) {
  if (lpszTemplateName == nullptr) return FALSE;
  HINSTANCE hInst = AfxFindResourceHandle(lpszTemplateName, RT_DIALOG);
  HRSRC hResource = ::FindResourceW(hInst, lpszTemplateName, RT_DIALOG);
  if (hResource == nullptr) return FALSE;
  HGLOBAL hTemplate = ::LoadResource(hInst, hResource);
  auto* pTemplate = static_cast<LPCDLGTEMPLATEW>(::LockResource(hTemplate));
  return CreateFromTemplate(pTemplate, hInst, hWndOwner);
}

BOOL CDialog::CreateFromTemplate(LPCDLGTEMPLATE pTemplate, HINSTANCE hInst, HWND hWndOwner) {
  if (pTemplate == nullptr) return FALSE;
  AfxHookWindowCreate(this);
  HWND hWnd = ::CreateDialogIndirectParamW(hInst, pTemplate, hWndOwner, zel::mfc::AfxDlgProc, 0);
  AfxUnhookWindowCreate();
  if (hWnd == nullptr) return FALSE;
  return m_hWnd == hWnd;
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd) {
  m_lpDialogTemplate = lpDialogTemplate;
  if (pParentWnd) m_pParentWnd = pParentWnd;
  return lpDialogTemplate != nullptr;
}

INT_PTR CDialog::DoModal() {
  if (m_lpDialogTemplate == nullptr) {
    HINSTANCE hInst = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    if (m_lpszTemplateName == nullptr ||
        ::FindResourceW(hInst, m_lpszTemplateName, RT_DIALOG) == nullptr)
      return -1;
  }

  HWND hWndOwner = zel::mfc::detail::DialogOwner(m_pParentWnd);
  bool bEnableOwner = false;
  if (hWndOwner != nullptr && hWndOwner != ::GetDesktopWindow() && ::IsWindowEnabled(hWndOwner)) {
    ::EnableWindow(hWndOwner, FALSE);
    bEnableOwner = true;
  }

  auto finish = [&] {
    m_nFlags &= ~(WF_CONTINUEMODAL | WF_MODALLOOP);
    if (bEnableOwner) ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner != nullptr && m_hWnd != nullptr && ::GetActiveWindow() == m_hWnd)
      ::SetActiveWindow(hWndOwner);
    if (m_hWnd != nullptr) DestroyWindow();
  };

  m_nModalResult = -1;
  // EndDialog from OnInitDialog clears the flag: then there is no loop.
  m_nFlags |= WF_CONTINUEMODAL;
  try {
    const BOOL bCreated =
        m_lpDialogTemplate
            ? CreateFromTemplate(m_lpDialogTemplate, AfxGetResourceHandle(), hWndOwner)
            : CreateFromTemplate(m_lpszTemplateName, hWndOwner);
    if (bCreated && (m_nFlags & WF_CONTINUEMODAL)) {
      DWORD dwFlags = MLF_SHOWONIDLE;
      if (GetStyle() & DS_NOIDLEMSG) dwFlags |= MLF_NOIDLEMSG;
      RunModalLoop(dwFlags);
    }
    if (m_hWnd != nullptr)
      ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  } catch (CException* e) {
    e->Delete();
    m_nModalResult = -1;
  } catch (...) {
    finish();
    throw;
  }
  finish();
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) EndModalLoop(nResult);
  if (m_hWnd != nullptr) ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
  m_lpszTemplateName = lpszTemplateName;
  m_pParentWnd = pParentWnd;
  if (pParentWnd == nullptr) pParentWnd = AfxGetMainWnd();
  return CreateFromTemplate(lpszTemplateName, pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDHelp = nIDTemplate;
  return Create(MAKEINTRESOURCEW(nIDTemplate), pParentWnd);
}

BOOL CDialog::OnInitDialog() {
  // The members into the controls; a dialog that cannot show them ends.
  if (!UpdateData(FALSE)) {
    EndDialog(-1);
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  // A failed check keeps the dialog open, the focus on the offending control.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  if (m_hWnd == nullptr) return FALSE;
  bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
  bool bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
  if (!bKey && !bMouse) return FALSE;
  if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return FALSE;
  return ::IsDialogMessageW(m_hWnd, pMsg);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
  if (pWndCtrl != nullptr && pWndCtrl->GetSafeHwnd() != nullptr)
    SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}
void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
void CDialog::SetDefID(UINT nID) { ::SendMessageW(m_hWnd, DM_SETDEFID, nID, 0); }
DWORD CDialog::GetDefID() const {
  return static_cast<DWORD>(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0));
}
void CDialog::MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }
