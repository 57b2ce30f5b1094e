// CFontDialog: ChooseFont with a hook that attaches the object while the
// dialog is open.
#include "mfc/win/FontDialog.h"

#include "WinState.h"
#include "mfc/win/Dc.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

CFontDialog::CFontDialog(LPLOGFONT lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : m_cf{}, m_lf{} {
  m_pParentWnd = pParentWnd;
  m_cf.lStructSize = sizeof(m_cf);
  m_cf.lpLogFont = &m_lf;
  m_cf.Flags = dwFlags;
  if (lplfInitial != nullptr) {
    m_lf = *lplfInitial;
    m_cf.Flags |= CF_INITTOLOGFONTSTRUCT;
  }
  if (pdcPrinter != nullptr) {
    m_cf.hDC = pdcPrinter->GetSafeHdc();
    m_cf.Flags |= CF_PRINTERFONTS;
  }
}

CFontDialog::~CFontDialog() = default;

UINT_PTR CALLBACK CFontDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_INITDIALOG) return 0;
  // Attached, not subclassed: the dialog keeps the system's procedure.
  auto* pThis = reinterpret_cast<CFontDialog*>(reinterpret_cast<LPCHOOSEFONT>(lParam)->lCustData);
  try {
    if (pThis->m_hWnd == nullptr) pThis->Attach(hWnd);
  } catch (...) {
    // No memory for the map entry: GetCurrentFont answers the last choice.
  }
  return 0;  // the dialog sets its own focus
}

INT_PTR CFontDialog::DoModal() {
  if (m_hWnd != nullptr) return IDCANCEL;
  // A copy, so that a failed or cancelled dialog leaves m_lf as it was.
  LOGFONT lf = m_lf;
  CHOOSEFONT cf = m_cf;
  cf.lStructSize = sizeof(cf);
  cf.lpLogFont = &lf;
  cf.hwndOwner = zel::mfc::detail::DialogOwner(m_pParentWnd);
  cf.Flags |= CF_ENABLEHOOK;
  cf.lpfnHook = &HookProc;
  cf.lCustData = reinterpret_cast<LPARAM>(this);
  const BOOL bOK = ::ChooseFontW(&cf);
  // The dialog is gone: nothing of it may stay in the map.
  if (m_hWnd != nullptr) Detach();
  if (!bOK) return IDCANCEL;
  m_lf = lf;
  m_cf.iPointSize = cf.iPointSize;
  m_cf.rgbColors = cf.rgbColors;
  m_cf.nFontType = cf.nFontType;
  return IDOK;
}

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) {
  if (m_hWnd != nullptr)
    SendMessage(WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(lplf));
  else
    *lplf = m_lf;
}
