// The currency text of the OLE conversions, as the framework's currency type
// gives it (no class of that kind is needed here).
#include "mfc/core/Exceptions.h"
#include "mfc/core/OleVariant.h"

namespace zel::mfc {

CString CurrencyText(const CY& cy, DWORD dwFlags, LCID lcid) {
  BSTR text = nullptr;
  const HRESULT hr = ::VarBstrFromCy(cy, lcid, dwFlags, &text);
  if (hr == E_OUTOFMEMORY) AfxThrowMemoryException();
  if (FAILED(hr)) AfxThrowOleException(hr);
  CString result = FromBSTR(text);
  ::SysFreeString(text);
  return result;
}

}  // namespace zel::mfc
