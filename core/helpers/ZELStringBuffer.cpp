#include "core/helpers/ZELStringBuffer.h"

#include <oleauto.h>
#include <wchar.h>

#include <vector>

#include "core/helpers/ZELDecimal.h"
#include "mfc/core/Exceptions.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/OleVariant.h"

IMPLEMENT_DYNAMIC(CZELStringBuffer, CZELBuffer)

namespace {

// The value itself, or for a by-reference variant the value it points to
// (zero when the pointer is null).
template <typename T>
T ValueOf(const VARIANT* v, bool byRef, T direct) {
  if (!byRef) return direct;
  const T* p = static_cast<const T*>(v->byref);
  return p ? *p : T();
}

}  // namespace

bool CZELStringBuffer::WriteUInt64(ULONGLONG value) {
  CString text;
  text.Format(L"%I64u", value);
  return WriteString(text);
}

bool CZELStringBuffer::WriteInt64(__int64 value) {
  CString text;
  text.Format(L"%I64d", value);
  return WriteString(text);
}

bool CZELStringBuffer::WriteDouble(double value) {
  CString text;
  text.Format(L"%f", value);
  return WriteString(text);
}

bool CZELStringBuffer::WriteUInt(UINT value) {
  CString text;
  text.Format(L"%u", value);
  return WriteString(text);
}

bool CZELStringBuffer::WriteInt(int value) {
  wchar_t digits[zel::kDecimalChars];
  const int at = zel::WriteDecimal(value, digits);
  return Append(digits + at, static_cast<UINT>(zel::kDecimalChars - at) * sizeof(wchar_t));
}

bool CZELStringBuffer::WriteChar(char value) {
  WCHAR unit = 0;
  if (::MultiByteToWideChar(CP_THREAD_ACP, 0, &value, 1, &unit, 1) != 1)
    unit = static_cast<BYTE>(value);
  return WriteWChar(unit);
}

bool CZELStringBuffer::WriteString(LPCWSTR text, BOOL) {
  if (!text) return false;
  const size_t n = wcslen(text);
  if (n > 0x7FFFFFFF) return false;
  return Append(text, static_cast<UINT>(n * 2));
}

bool CZELStringBuffer::WriteElement(VARTYPE vt, const void* element) {
  VARIANT v;
  ::VariantInit(&v);
  v.vt = vt;
  switch (vt) {
    case VT_BSTR:
      v.bstrVal = *static_cast<BSTR const*>(element);
      break;
    case VT_UNKNOWN:
      v.punkVal = *static_cast<IUnknown* const*>(element);
      break;
    case VT_DISPATCH:
      v.pdispVal = *static_cast<IDispatch* const*>(element);
      break;
    default:
      return false;
  }
  bool ok;
  try {
    ok = WriteVariant(&v);
  } catch (...) {
    ::VariantClear(&v);
    throw;
  }
  ::VariantClear(&v);  // the copy SafeArrayGetElement made
  return ok;
}

bool CZELStringBuffer::WriteSafeArray(SAFEARRAY* array) {
  if (!array) return false;
  const USHORT features = array->fFeatures;
  if (features & FADF_RECORD) return false;
  VARTYPE owned = VT_EMPTY;  // element type whose copies must be freed
  if (features & FADF_BSTR)
    owned = VT_BSTR;
  else if (features & FADF_VARIANT)
    owned = VT_VARIANT;
  else if (features & FADF_DISPATCH)
    owned = VT_DISPATCH;
  else if (features & FADF_UNKNOWN)
    owned = VT_UNKNOWN;

  const UINT dims = ::SafeArrayGetDim(array);
  if (dims == 0) return true;
  std::vector<LONG> lower(dims), upper(dims), index(dims);
  for (UINT d = 0; d < dims; ++d) {
    if (FAILED(::SafeArrayGetLBound(array, d + 1, &lower[d])) ||
        FAILED(::SafeArrayGetUBound(array, d + 1, &upper[d])))
      return false;
    if (upper[d] < lower[d]) return true;  // no elements
    index[d] = lower[d];
  }
  const UINT size = ::SafeArrayGetElemsize(array);
  if (size == 0) return false;
  // Room for a VARIANT at least, aligned for one.
  std::vector<VARIANT> element((size + sizeof(VARIANT) - 1) / sizeof(VARIANT));

  for (;;) {
    if (FAILED(::SafeArrayGetElement(array, index.data(), element.data()))) return false;
    bool ok;
    if (owned == VT_EMPTY) {
      ok = Append(element.data(), size);
    } else if (owned == VT_VARIANT) {
      try {
        ok = WriteVariant(element.data());
      } catch (...) {
        ::VariantClear(element.data());
        throw;
      }
      ::VariantClear(element.data());
    } else {
      ok = WriteElement(owned, element.data());
    }
    if (!ok) return false;

    // Next index tuple, the last dimension fastest.
    UINT d = dims;
    while (d > 0) {
      --d;
      if (index[d] < upper[d]) {
        ++index[d];
        break;
      }
      index[d] = lower[d];
      if (d == 0) return true;
    }
  }
}

bool CZELStringBuffer::WriteVariant(const VARIANT* value) {
  if (!value) return false;
  const VARTYPE vt = value->vt;
  const bool byRef = (vt & VT_BYREF) != 0;
  if (vt & VT_ARRAY) {
    SAFEARRAY* array = byRef ? (value->pparray ? *value->pparray : nullptr) : value->parray;
    return WriteSafeArray(array);
  }
  switch (vt & VT_TYPEMASK) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_I2:
      return WriteShort(ValueOf<SHORT>(value, byRef, value->iVal));
    case VT_I4:
      return WriteLong(ValueOf<LONG>(value, byRef, value->lVal));
    case VT_ERROR:
      return WriteLong(ValueOf<SCODE>(value, byRef, value->scode));
    case VT_R4:
      return WriteFloat(ValueOf<FLOAT>(value, byRef, value->fltVal));
    case VT_R8:
      return WriteDouble(ValueOf<DOUBLE>(value, byRef, value->dblVal));
    case VT_CY:
    case VT_DATE: {
      CString text;
      try {
        if ((vt & VT_TYPEMASK) == VT_CY)
          text = zel::mfc::CurrencyText(ValueOf<CY>(value, byRef, value->cyVal), 0,
                                        LANG_USER_DEFAULT);
        else
          text = COleDateTime(ValueOf<DATE>(value, byRef, value->date)).Format(0, LANG_USER_DEFAULT);
      } catch (COleException* e) {  // no text for this value
        e->Delete();
        return false;
      }
      return WriteString(text);
    }
    case VT_BSTR: {
      // A null BSTR is the empty string.
      const BSTR text = ValueOf<BSTR>(value, byRef, value->bstrVal);
      return WriteString(text ? text : L"");
    }
    case VT_BOOL:
      return WriteBool(ValueOf<VARIANT_BOOL>(value, byRef, value->boolVal) != 0);
    case VT_UNKNOWN:
      return WriteString(L"<object>");
    case VT_I1:
      return WriteChar(ValueOf<CHAR>(value, byRef, value->cVal));
    case VT_UI1:
      return WriteByte(ValueOf<BYTE>(value, byRef, value->bVal));
    case VT_UI2:
      return WriteWord(ValueOf<USHORT>(value, byRef, value->uiVal));
    case VT_UI4:
      return WriteDWord(ValueOf<ULONG>(value, byRef, value->ulVal));
    case VT_I8:
      return WriteInt64(ValueOf<LONGLONG>(value, byRef, value->llVal));
    case VT_UI8:
      return WriteUInt64(ValueOf<ULONGLONG>(value, byRef, value->ullVal));
    default:  // IDispatch, VARIANT, DECIMAL, 15 and every type above VT_UI8
      return false;
  }
}
