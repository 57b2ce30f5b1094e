// Dialog data exchange: CDataExchange, the DDX_/DDV_ functions and UpdateData.
#include "mfc/win/DataExchange.h"

#include <cwctype>

#include "mfc/win/MessageBox.h"

namespace {

constexpr const wchar_t* kIntegerMessage = L"Please enter an integer.";

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Blanks, an optional sign, decimal digits, blanks: nothing else, and the
// value within nMin..nMax.
bool ParseInteger(const wchar_t* psz, long long nMin, long long nMax, long long& nValue) {
  while (IsBlank(*psz)) ++psz;
  bool bNegative = false;
  if (*psz == L'-' || *psz == L'+') bNegative = *psz++ == L'-';
  if (*psz < L'0' || *psz > L'9') return false;
  long long n = 0;
  for (; *psz >= L'0' && *psz <= L'9'; ++psz) {
    n = n * 10 + (*psz - L'0');
    if (n > nMax + 1) return false;  // already out of either range
  }
  while (IsBlank(*psz)) ++psz;
  if (*psz != L'\0') return false;
  if (bNegative) n = -n;
  if (n < nMin || n > nMax) return false;
  nValue = n;
  return true;
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long nMin, long long nMax,
                     const wchar_t* pszFormat) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    CString text;
    CWnd::FromHandle(hWndCtrl)->GetWindowText(text);
    long long n = 0;
    if (!ParseInteger(text, nMin, nMax, n)) {
      AfxMessageBox(kIntegerMessage, MB_ICONEXCLAMATION);
      pDX->Fail();
    }
    value = static_cast<T>(n);
  } else {
    CString text;
    text.Format(pszFormat, value);
    ::SetWindowTextW(hWndCtrl, text);
  }
}

// Only when saving: outside minVal..maxVal shows the range message.
template <class T>
void CheckRange(CDataExchange* pDX, T value, T minVal, T maxVal, const wchar_t* pszFormat) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString strMin, strMax;
  strMin.Format(pszFormat, minVal);
  strMax.Format(pszFormat, maxVal);
  AfxMessageBox(L"Please enter an integer between " + strMin + L" and " + strMax + L".",
                MB_ICONEXCLAMATION);
  pDX->Fail();
}

}  // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate),
      m_pDlgWnd(pDlgWnd),
      m_idLastControl(0),
      m_bEditLastControl(FALSE) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
  HWND hWndCtrl = nullptr;
  m_pDlgWnd->GetDlgItem(nIDC, &hWndCtrl);
  if (hWndCtrl == nullptr) AfxThrowNotSupportedException();
  m_idLastControl = static_cast<UINT>(nIDC);
  m_bEditLastControl = FALSE;
  return hWndCtrl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  HWND hWndCtrl = PrepareCtrl(nIDC);
  m_bEditLastControl = TRUE;
  return hWndCtrl;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl != 0) {
    HWND hWndLast = nullptr;
    m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl), &hWndLast);
    if (hWndLast != nullptr) {
      ::SetFocus(hWndLast);
      if (m_bEditLastControl) ::SendMessageW(hWndLast, EM_SETSEL, 0, -1);
    }
  }
  AfxThrowUserException();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    CWnd::FromHandle(hWndCtrl)->GetWindowText(value);
  else
    ::SetWindowTextW(hWndCtrl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, L"%d");
}

void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, L"%u");
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0));
  } else {
    if (value < 0 || value > 2) value = BST_UNCHECKED;
    ::SendMessageW(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  CheckRange(pDX, value, minVal, maxVal, L"%d");
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  CheckRange(pDX, value, minVal, maxVal, L"%u");
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (CUserException* e) {
    e->Delete();  // the user has been told
  } catch (CException* e) {
    e->ReportError(MB_ICONEXCLAMATION | MB_OK);
    e->Delete();
  }
  return FALSE;
}
