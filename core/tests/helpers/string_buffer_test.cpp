// CZELStringBuffer: text forms of the typed writes, variants and safe arrays.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <string>
#include <vector>

#include "core/helpers/ZELStringBuffer.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/OleVariant.h"

namespace {

CString Text(const CZELBuffer& buffer) { return buffer.GetString(); }

// Counts its references, to see that copies handed out are given back.
class CCountingObject : public IDispatch {
 public:
  ULONG refs = 1;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IDispatch) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs; }
  ULONG STDMETHODCALLTYPE Release() override { return --refs; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }
};

TEST(ZELStringBuffer, NumbersAndCharactersAsText) {
  struct Case {
    const char* name;
    std::function<bool(CZELStringBuffer&)> write;
    const wchar_t* text;
  };
  const std::vector<Case> cases = {
      {"Int -5", [](auto& b) { return b.WriteInt(-5); }, L"-5"},
      {"UInt max", [](auto& b) { return b.WriteUInt(0xFFFFFFFFu); }, L"4294967295"},
      {"Int64 -2^40", [](auto& b) { return b.WriteInt64(-(1ll << 40)); }, L"-1099511627776"},
      {"UInt64 max", [](auto& b) { return b.WriteUInt64(~0ull); }, L"18446744073709551615"},
      {"Double 1.5", [](auto& b) { return b.WriteDouble(1.5); }, L"1.500000"},
      {"Float 0.1", [](auto& b) { return b.WriteFloat(0.1f); }, L"0.100000"},
      {"Bool 7", [](auto& b) { return b.WriteBool(7); }, L"1"},
      {"Bool false", [](auto& b) { return b.WriteBool(false); }, L"0"},
      {"Short 0xFFFF", [](auto& b) { return b.WriteShort(static_cast<short>(0xFFFF)); }, L"-1"},
      {"Word 0xFFFF", [](auto& b) { return b.WriteWord(0xFFFF); }, L"65535"},
      {"Byte 200", [](auto& b) { return b.WriteByte(200); }, L"200"},
      {"DWord", [](auto& b) { return b.WriteDWord(3000000000u); }, L"3000000000"},
      {"Long", [](auto& b) { return b.WriteLong(-2147483647L - 1); }, L"-2147483648"},
      {"WChar", [](auto& b) { return b.WriteWChar(L'\x20AC'); }, L"\x20AC"},
      {"Char", [](auto& b) { return b.WriteChar('A'); }, L"A"},
      {"String", [](auto& b) { return b.WriteString(L"text"); }, L"text"},
      {"empty String", [](auto& b) { return b.WriteString(L""); }, L""},
  };
  for (const Case& c : cases) {
    CZELStringBuffer buffer(4096);
    EXPECT_TRUE(c.write(buffer)) << c.name;
    EXPECT_TRUE(Text(buffer) == c.text) << c.name << ": " << CStringA(Text(buffer)).GetString();
  }
}

TEST(ZELStringBuffer, NullTextAppendsNothingAndFails) {
  CZELStringBuffer buffer(4096);
  buffer.WriteString(L"ab");
  EXPECT_FALSE(buffer.WriteString(nullptr));
  EXPECT_TRUE(Text(buffer) == L"ab");
  EXPECT_EQ(buffer.m_nByteCount, 4u);
}

TEST(ZELStringBuffer, CharacterWritesKeepTheTextAligned) {
  CZELStringBuffer buffer(5);  // odd blocks as well
  buffer.WriteString(L"a");
  buffer.WriteChar('b');
  buffer.WriteString(L"cd");
  buffer.WriteChar('\xE9');
  buffer.WriteInt(12);
  wchar_t e9[2] = {};
  MultiByteToWideChar(CP_THREAD_ACP, 0, "\xE9", 1, e9, 1);
  EXPECT_TRUE(Text(buffer) == CString(L"abcd") + e9 + L"12");
  EXPECT_EQ(buffer.m_nByteCount % 2, 0u);
}

TEST(ZELStringBuffer, ListBuiltPieceByPiece) {
  CZELStringBuffer buffer(16);
  for (int i = 0; i < 100; ++i) {
    if (i) buffer.WriteWChar(0xFE);
    buffer.WriteInt(i * 37);
  }
  CString expected;
  for (int i = 0; i < 100; ++i) expected.AppendFormat(i ? L"\xFE%d" : L"%d", i * 37);
  EXPECT_TRUE(Text(buffer) == expected);
  BSTR bstr = buffer.AllocSysString();
  EXPECT_EQ(SysStringLen(bstr), static_cast<UINT>(expected.GetLength()));
  EXPECT_TRUE(expected == bstr);
  SysFreeString(bstr);
}

VARIANT Make(VARTYPE vt) {
  VARIANT v;
  VariantInit(&v);
  v.vt = vt;
  return v;
}

TEST(ZELStringBuffer, VariantsByType) {
  CCountingObject object;
  LONG longValue = -42;
  BSTR nullBstr = nullptr;
  struct Case {
    const char* name;
    VARIANT value;
    const wchar_t* text;
    bool result;
  };
  auto with = [](VARTYPE vt, auto&& set) {
    VARIANT v = Make(vt);
    set(v);
    return v;
  };
  BSTR text = SysAllocString(L"hello");
  const std::vector<Case> cases = {
      {"empty", Make(VT_EMPTY), L"", true},
      {"null", Make(VT_NULL), L"", true},
      {"bool true", with(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; }), L"1", true},
      {"bool false", with(VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_FALSE; }), L"0", true},
      {"I2", with(VT_I2, [](VARIANT& v) { v.iVal = -7; }), L"-7", true},
      {"I4", with(VT_I4, [](VARIANT& v) { v.lVal = 123456; }), L"123456", true},
      {"ERROR", with(VT_ERROR, [](VARIANT& v) { v.scode = -2147352572; }), L"-2147352572", true},
      {"R4", with(VT_R4, [](VARIANT& v) { v.fltVal = 0.25f; }), L"0.250000", true},
      {"R8", with(VT_R8, [](VARIANT& v) { v.dblVal = -1.5; }), L"-1.500000", true},
      {"BSTR", with(VT_BSTR, [&](VARIANT& v) { v.bstrVal = text; }), L"hello", true},
      {"null BSTR", with(VT_BSTR, [](VARIANT& v) { v.bstrVal = nullptr; }), L"", true},
      {"I1", with(VT_I1, [](VARIANT& v) { v.cVal = 'Z'; }), L"Z", true},
      {"UI1", with(VT_UI1, [](VARIANT& v) { v.bVal = 255; }), L"255", true},
      {"UI2", with(VT_UI2, [](VARIANT& v) { v.uiVal = 65535; }), L"65535", true},
      {"UI4", with(VT_UI4, [](VARIANT& v) { v.ulVal = 4294967295u; }), L"4294967295", true},
      {"I8", with(VT_I8, [](VARIANT& v) { v.llVal = -(1ll << 40); }), L"-1099511627776", true},
      {"UI8", with(VT_UI8, [](VARIANT& v) { v.ullVal = 1ull << 63; }), L"9223372036854775808", true},
      {"UNKNOWN", with(VT_UNKNOWN, [&](VARIANT& v) { v.punkVal = &object; }), L"<object>", true},
      {"DISPATCH", with(VT_DISPATCH, [&](VARIANT& v) { v.pdispVal = &object; }), L"", false},
      {"DECIMAL", Make(VT_DECIMAL), L"", false},
      {"VARIANT", Make(VT_VARIANT), L"", false},
      {"type 15", Make(15), L"", false},
      {"INT (above UI8)", with(VT_INT, [](VARIANT& v) { v.intVal = 5; }), L"", false},
      {"by reference I4", with(VT_I4 | VT_BYREF, [&](VARIANT& v) { v.plVal = &longValue; }), L"-42", true},
      {"by reference, null I4", with(VT_I4 | VT_BYREF, [](VARIANT& v) { v.plVal = nullptr; }), L"0", true},
      {"by reference, null BOOL", with(VT_BOOL | VT_BYREF, [](VARIANT& v) { v.pboolVal = nullptr; }), L"0", true},
      {"by reference, null BSTR", with(VT_BSTR | VT_BYREF, [](VARIANT& v) { v.pbstrVal = nullptr; }), L"", true},
      {"by reference BSTR", with(VT_BSTR | VT_BYREF, [&](VARIANT& v) { v.pbstrVal = &text; }), L"hello", true},
      {"by reference, null value BSTR", with(VT_BSTR | VT_BYREF, [&](VARIANT& v) { v.pbstrVal = &nullBstr; }), L"", true},
  };
  for (const Case& c : cases) {
    CZELStringBuffer buffer(4096);
    EXPECT_EQ(buffer.WriteVariant(&c.value), c.result) << c.name;
    EXPECT_TRUE(Text(buffer) == c.text) << c.name << ": " << CStringA(Text(buffer)).GetString();
  }
  CZELStringBuffer buffer(4096);
  EXPECT_FALSE(buffer.WriteVariant(nullptr));
  EXPECT_EQ(object.refs, 1u);
  SysFreeString(text);
}

TEST(ZELStringBuffer, CurrencyAndDateUseTheUsersLocaleText) {
  VARIANT cy = Make(VT_CY);
  cy.cyVal.int64 = 12345678;  // 1234.5678
  VARIANT date = Make(VT_DATE);
  date.date = 45292.75;  // 1 January 2024, 18:00
  CZELStringBuffer buffer(4096);
  EXPECT_TRUE(buffer.WriteVariant(&cy));
  const CString cyText = zel::mfc::CurrencyText(cy.cyVal, 0, LANG_USER_DEFAULT);
  EXPECT_FALSE(cyText.IsEmpty());
  EXPECT_TRUE(Text(buffer) == cyText);

  CZELStringBuffer dates(4096);
  EXPECT_TRUE(dates.WriteVariant(&date));
  const CString dateText = COleDateTime(45292.75).Format(0, LANG_USER_DEFAULT);
  EXPECT_NE(dateText.Find(L"2024"), -1);
  EXPECT_TRUE(Text(dates) == dateText);
}

SAFEARRAY* IntMatrix() {
  SAFEARRAYBOUND bounds[2] = {{2, 1}, {3, -1}};  // [1..2][-1..1]
  SAFEARRAY* array = SafeArrayCreate(VT_I4, 2, bounds);
  for (LONG i = 1; i <= 2; ++i) {
    for (LONG j = -1; j <= 1; ++j) {
      LONG index[2] = {i, j};
      LONG value = i * 10 + (j + 1);
      SafeArrayPutElement(array, index, &value);
    }
  }
  return array;
}

TEST(ZELStringBuffer, SafeArrayRawElementsLastDimensionFastest) {
  SAFEARRAY* array = IntMatrix();
  CZELStringBuffer buffer(4096);
  EXPECT_TRUE(buffer.WriteSafeArray(array));
  std::vector<LONG> got(buffer.m_nByteCount / 4);
  buffer.CopyTo(reinterpret_cast<BYTE*>(got.data()), buffer.m_nByteCount);
  EXPECT_EQ(got, (std::vector<LONG>{10, 11, 12, 20, 21, 22}));

  // The same through a variant, directly and by reference.
  VARIANT v = Make(VT_ARRAY | VT_I4);
  v.parray = array;
  CZELStringBuffer direct(4096);
  EXPECT_TRUE(direct.WriteVariant(&v));
  EXPECT_EQ(direct.m_nByteCount, 24u);
  VARIANT r = Make(VT_ARRAY | VT_I4 | VT_BYREF);
  r.pparray = &array;
  CZELStringBuffer byRef(4096);
  EXPECT_TRUE(byRef.WriteVariant(&r));
  EXPECT_EQ(byRef.m_nByteCount, 24u);
  SafeArrayDestroy(array);

  CZELStringBuffer none(4096);
  EXPECT_FALSE(none.WriteSafeArray(nullptr));
  SAFEARRAY* nullArray = nullptr;
  r.pparray = &nullArray;
  EXPECT_FALSE(none.WriteVariant(&r));

  SAFEARRAYBOUND emptyBounds = {0, 0};
  SAFEARRAY* empty = SafeArrayCreate(VT_I2, 1, &emptyBounds);
  EXPECT_TRUE(none.WriteSafeArray(empty));
  EXPECT_EQ(none.m_nByteCount, 0u);
  SafeArrayDestroy(empty);
}

TEST(ZELStringBuffer, SafeArrayOfStringsWritesTheirTextNotPointers) {
  SAFEARRAYBOUND bounds = {3, 0};
  SAFEARRAY* array = SafeArrayCreate(VT_BSTR, 1, &bounds);
  const wchar_t* words[3] = {L"ab", L"", L"cd"};
  for (LONG i = 0; i < 3; ++i) {
    BSTR s = SysAllocString(words[i]);
    SafeArrayPutElement(array, &i, s);
    SysFreeString(s);
  }
  CZELStringBuffer buffer(4096);
  EXPECT_TRUE(buffer.WriteSafeArray(array));
  EXPECT_TRUE(Text(buffer) == L"abcd");
  SafeArrayDestroy(array);
}

TEST(ZELStringBuffer, SafeArrayGivesBackTheElementCopies) {
  CCountingObject object;
  SAFEARRAYBOUND bounds = {4, 0};

  SAFEARRAY* unknowns = SafeArrayCreate(VT_UNKNOWN, 1, &bounds);
  for (LONG i = 0; i < 4; ++i) SafeArrayPutElement(unknowns, &i, static_cast<IUnknown*>(&object));
  const ULONG held = object.refs;
  CZELStringBuffer buffer(4096);
  EXPECT_TRUE(buffer.WriteSafeArray(unknowns));
  EXPECT_TRUE(Text(buffer) == L"<object><object><object><object>");
  EXPECT_EQ(object.refs, held);

  SAFEARRAY* dispatches = SafeArrayCreate(VT_DISPATCH, 1, &bounds);
  for (LONG i = 0; i < 4; ++i) SafeArrayPutElement(dispatches, &i, static_cast<IDispatch*>(&object));
  const ULONG heldBoth = object.refs;
  CZELStringBuffer none(4096);
  EXPECT_FALSE(none.WriteSafeArray(dispatches));
  EXPECT_EQ(none.m_nByteCount, 0u);
  EXPECT_EQ(object.refs, heldBoth);

  SAFEARRAY* variants = SafeArrayCreate(VT_VARIANT, 1, &bounds);
  for (LONG i = 0; i < 4; ++i) {
    COleVariant element;
    if (i % 2) {
      element = static_cast<long>(i);
    } else {
      element.vt = VT_UNKNOWN;
      element.punkVal = &object;
      object.AddRef();
    }
    SafeArrayPutElement(variants, &i, &element);
  }
  const ULONG heldAll = object.refs;
  CZELStringBuffer mixed(4096);
  EXPECT_TRUE(mixed.WriteSafeArray(variants));
  EXPECT_TRUE(Text(mixed) == L"<object>1<object>3");
  EXPECT_EQ(object.refs, heldAll);

  SafeArrayDestroy(variants);
  SafeArrayDestroy(dispatches);
  SafeArrayDestroy(unknowns);
  EXPECT_EQ(object.refs, 1u);
}

}  // namespace
