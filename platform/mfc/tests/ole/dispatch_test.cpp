// The table-driven IDispatch of an object whose table comes from a member
// list: names, argument order and coercion, every entry kind, by-reference
// and optional arguments, and the errors hosts see.
#include <gtest/gtest.h>

#include "DispCall.h"
#include "DispFixture.h"
#include "mfc/win/Module.h"

using zel::testing::Bool;
using zel::testing::ByRef;
using zel::testing::DispCall;
using zel::testing::I4;
using zel::testing::Missing;
using zel::testing::R8;
using zel::testing::Str;

// The compile-time agreement of table types and C++ members.
namespace disp = zel::mfc::disp;
// The first argument is the parameter list of the table and the second the return type. The VTS
// strings are joined by writing them side by side, so two VTS_I4 describe two long parameters. A
// mismatch caught here would otherwise become a call with wrong arguments at run time.
static_assert(disp::MethodFits<long (CDispTest::*)(long, long)>(VTS_I4 VTS_I4, VT_I4));
static_assert(!disp::MethodFits<long (CDispTest::*)(long, long)>(VTS_I4 VTS_BSTR, VT_I4));
// The number of parameters has to agree as well: a list that is a correct beginning is not enough.
static_assert(!disp::MethodFits<long (CDispTest::*)(long, long)>(VTS_I4, VT_I4));
static_assert(!disp::MethodFits<long (CDispTest::*)(long)>(VTS_I4, VT_BSTR));
// A pointer parameter needs a by-reference entry. With a plain VTS_I4 the member would receive a
// number where it expects an address.
static_assert(!disp::MethodFits<void (CDispTest::*)(long*)>(VTS_I4, VT_EMPTY));
static_assert(disp::MethodFits<void (CDispTest::*)(long*)>(VTS_PI4, VT_EMPTY));
// The type pointed to must match exactly, since writing a long through the address of a short
// would touch memory behind it.
static_assert(!disp::MethodFits<void (CDispTest::*)(short*)>(VTS_PI4, VT_EMPTY));
// For a setter the second argument is the type of the property, which has to fit the last
// parameter.
static_assert(disp::SetterFits<void (CDispTest::*)(LPCTSTR)>(VTS_NONE, VT_BSTR));
static_assert(!disp::SetterFits<void (CDispTest::*)(long)>(VTS_NONE, VT_BSTR));
// A setter without any parameters fits every property type, as it never receives the value.
static_assert(disp::SetterFits<void (CDispTest::*)()>(VTS_NONE, VT_I4));
// Index parameters come first and the value last, so VTS_I4 describes the long here and VT_BSTR
// the text.
static_assert(disp::SetterFits<void (CDispTest::*)(long, LPCTSTR)>(VTS_I4, VT_BSTR));
static_assert(disp::MemberFits<CString>(VT_BSTR) && !disp::MemberFits<long>(VT_BSTR));

namespace {

// Creates the object with one reference and borrows its IDispatch: GetIDispatch with FALSE adds
// none, so the single ExternalRelease in TearDown balances everything and m_pDisp is not released.
class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pObject = new CDispTest;
    m_pDisp = m_pObject->GetIDispatch(FALSE);
    ASSERT_NE(m_pDisp, nullptr);
  }
  void TearDown() override { m_pObject->ExternalRelease(); }

  // Asks for a single name and maps every failure to DISPID_UNKNOWN, so the tests can compare ids
  // directly.
  DISPID IdOf(const wchar_t* name) {
    LPOLESTR n = const_cast<LPOLESTR>(name);
    DISPID id = 0;
    return SUCCEEDED(m_pDisp->GetIDsOfNames(IID_NULL, &n, 1, 0, &id)) ? id : DISPID_UNKNOWN;
  }

  CDispTest* m_pObject = nullptr;
  IDispatch* m_pDisp = nullptr;
  // Keeps the result, the argument index and the exception data of the last Invoke, so they have
  // to be checked before the next call.
  DispCall c;
};

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kMethod = DISPATCH_METHOD;

TEST_F(DispatchTest, NamesAreFoundWithoutRegardToCase) {
  const struct {
    const wchar_t* name;
    DISPID id;
  } cases[] = {{L"Add", 1},         {L"add", 1},   {L"CONCAT", 2},
               {L"blockEVENTS", 12}, {L"Item", 15}, {L"loadrawimage", 20}};
  for (const auto& t : cases) EXPECT_EQ(IdOf(t.name), t.id) << t.name;
}

TEST_F(DispatchTest, UnknownNamesAndParameterNames) {
  // The near misses matter: a name that is only the beginning of "Add", or one letter longer, must
  // not match, and neither must an empty one. A name that the type library has but the table lacks
  // is unknown too.
  for (const wchar_t* name : {L"Nope", L"OnlyInLibrary", L"Ad", L"Addd", L""}) {
    LPOLESTR n = const_cast<LPOLESTR>(name);
    // Starts at a value other than the expected one, to prove that a failed lookup really writes
    // DISPID_UNKNOWN.
    DISPID id = 7;
    EXPECT_EQ(m_pDisp->GetIDsOfNames(IID_NULL, &n, 1, 0, &id), DISP_E_UNKNOWNNAME) << name;
    EXPECT_EQ(id, DISPID_UNKNOWN);
  }
  // The first name is a member and the second one of its parameters. Parameter names are not
  // resolved, so the call as a whole fails, yet the member's id is still filled in.
  LPOLESTR names[] = {const_cast<LPOLESTR>(L"concat"), const_cast<LPOLESTR>(L"a")};
  DISPID ids[2] = {0, 0};
  EXPECT_EQ(m_pDisp->GetIDsOfNames(IID_NULL, names, 2, 0, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], 2);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
  // The interface id is reserved and must be IID_NULL; it is refused here although the name itself
  // is known.
  EXPECT_EQ(m_pDisp->GetIDsOfNames(IID_IUnknown, names, 1, 0, ids), DISP_E_UNKNOWNINTERFACE);
}

TEST_F(DispatchTest, ArgumentsArriveInDeclarationOrder) {
  // Joining two texts shows the order, which adding numbers would not: swapped arguments would
  // give "cdab".
  ASSERT_EQ(c.Invoke(m_pDisp, 2, kMethod, {Str(L"ab"), Str(L"cd")}), S_OK);
  ASSERT_EQ(c.result.vt, VT_BSTR);
  EXPECT_STREQ(c.result.bstrVal, L"abcd");
  ASSERT_EQ(c.Invoke(m_pDisp, 7, kMethod, {I4(3), R8(0.5)}), S_OK);
  ASSERT_EQ(c.result.vt, VT_R8);
  EXPECT_DOUBLE_EQ(c.result.dblVal, 1.5);
}

// A null BSTR arrives as an empty text that the member can tell from an
// empty BSTR; other texts and coerced values are not taken for it.
TEST(DispatchTextArgument, NullBstrIsEmptyButKnown) {
  struct Case {
    VARIANT v;
    bool bNull;
    const wchar_t* text;
  };
  VARIANT vNull = {}, vEmpty = {}, vText = {}, vNumber = {};
  vNull.vt = VT_BSTR;
  vEmpty.vt = VT_BSTR;
  vEmpty.bstrVal = ::SysAllocString(L"");
  vText.vt = VT_BSTR;
  vText.bstrVal = ::SysAllocString(L"ab");
  vNumber.vt = VT_I4;
  vNumber.lVal = 7;
  const Case cases[] = {{vNull, true, L""}, {vEmpty, false, L""}, {vText, false, L"ab"},
                        {vNumber, false, L"7"}};
  for (const Case& k : cases) {
    zel::mfc::disp::Arg<const wchar_t*> arg;
    // A flat copy that shares the BSTR with the table. The originals are cleared once after the
    // loop, so the copy must not be cleared here.
    VARIANT v = k.v;
    ASSERT_EQ(arg.Load(&v, VT_BSTR), S_OK);
    // The pointer is a usable text in each case, and only the one made from a null BSTR is
    // recognised. The number 7 is turned into the text "7" and counts as ordinary text.
    EXPECT_EQ(AfxIsNullStringArg(arg.Get()), k.bNull) << k.text;
    EXPECT_STREQ(arg.Get(), k.text);
  }
  // Neither an ordinary empty text nor a null pointer is taken for the null BSTR, so only what
  // Load produced for one is recognised.
  EXPECT_FALSE(AfxIsNullStringArg(L""));
  EXPECT_FALSE(AfxIsNullStringArg(nullptr));
  ::VariantClear(&vEmpty);
  ::VariantClear(&vText);
}

TEST_F(DispatchTest, ArgumentsAreCoercedToTheTableTypes) {
  // The text "12" becomes the long 12 before the member runs, so the sum is 15.
  ASSERT_EQ(c.Invoke(m_pDisp, 1, kMethod, {Str(L"12"), I4(3)}), S_OK);
  EXPECT_EQ(c.result.vt, VT_I4);
  EXPECT_EQ(c.result.lVal, 15);
  ASSERT_EQ(c.Invoke(m_pDisp, 1, kMethod, {R8(2.75), Bool(true)}), S_OK);
  EXPECT_EQ(c.result.lVal, 3 - 1);  // 2.75 rounds to 3, true is -1
  ASSERT_EQ(c.Invoke(m_pDisp, 7, kMethod, {Str(L"4"), Str(L"2")}), S_OK);
  EXPECT_DOUBLE_EQ(c.result.dblVal, 8.0);
  ASSERT_EQ(c.Invoke(m_pDisp, 5, kMethod, {Str(L"2")}), S_OK);
  ASSERT_EQ(c.result.vt, VT_BOOL);
  // Automation's true is -1, so the result is compared with VARIANT_TRUE; a plain 1 would not do.
  EXPECT_EQ(c.result.boolVal, VARIANT_TRUE);
  ASSERT_EQ(c.Invoke(m_pDisp, 5, kMethod, {I4(-1)}), S_OK);
  EXPECT_EQ(c.result.boolVal, VARIANT_FALSE);
}

// The table's type wins over the library's: BlockEvents is a long in the
// table and a text in the library.
TEST_F(DispatchTest, NotifyPropertyTakesTextAndCallsItsHandler) {
  ASSERT_EQ(c.Invoke(m_pDisp, 12, kPut, {Str(L"1")}), S_OK);
  EXPECT_EQ(m_pObject->m_nBlockEvents, 1);
  EXPECT_EQ(m_pObject->m_nBlockEventsChanges, 1);
  ASSERT_EQ(c.Invoke(m_pDisp, 12, kGet, {}), S_OK);
  EXPECT_EQ(c.result.vt, VT_I4);
  EXPECT_EQ(c.result.lVal, 1);
  // The conversion fails before the member is written, so the value stays and the handler count
  // below is still 1.
  EXPECT_EQ(c.Invoke(m_pDisp, 12, kPut, {Str(L"many")}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(c.argErr, 0u);
  EXPECT_EQ(m_pObject->m_nBlockEventsChanges, 1);
}

TEST_F(DispatchTest, MemberPropertiesAnswerTheirTableType) {
  ASSERT_EQ(c.Invoke(m_pDisp, 13, kPut, {Str(L"1")}), S_OK);
  // The member is a BOOL holding TRUE, which is 1, while the get below must answer VARIANT_TRUE,
  // which is -1. Both directions need the conversion.
  EXPECT_EQ(m_pObject->m_bFlag, TRUE);
  ASSERT_EQ(c.Invoke(m_pDisp, 13, kGet, {}), S_OK);
  ASSERT_EQ(c.result.vt, VT_BOOL);
  EXPECT_EQ(c.result.boolVal, VARIANT_TRUE);
  ASSERT_EQ(c.Invoke(m_pDisp, 14, kPut, {I4(0x00FF8040)}), S_OK);
  // The colour is an unsigned value in the object and a signed long for the host; the bits stay
  // the same either way.
  EXPECT_EQ(m_pObject->m_clrBack, 0x00FF8040u);
  ASSERT_EQ(c.Invoke(m_pDisp, 14, kGet, {}), S_OK);
  EXPECT_EQ(c.result.vt, VT_I4);
  EXPECT_EQ(c.result.lVal, 0x00FF8040);
}

TEST_F(DispatchTest, GetSetPropertyTurnsNumbersIntoText) {
  ASSERT_EQ(c.Invoke(m_pDisp, 10, kPut, {I4(42)}), S_OK);
  // The put value is converted to the property's type first, so the setter sees the text "42", and
  // the get answers text although a number was put.
  EXPECT_EQ(m_pObject->m_strName, L"42");
  ASSERT_EQ(c.Invoke(m_pDisp, 10, kGet, {}), S_OK);
  ASSERT_EQ(c.result.vt, VT_BSTR);
  EXPECT_STREQ(c.result.bstrVal, L"42");
}

TEST_F(DispatchTest, CallFlagsHostsUse) {
  // Script hosts: method and get together, for methods and properties.
  ASSERT_EQ(c.Invoke(m_pDisp, 11, kMethod | kGet, {}), S_OK);
  EXPECT_EQ(c.result.lVal, 7);
  ASSERT_EQ(c.Invoke(m_pDisp, 1, kMethod | kGet, {I4(1), I4(2)}), S_OK);
  EXPECT_EQ(c.result.lVal, 3);
  // A property without parameters answers a method call as a get.
  ASSERT_EQ(c.Invoke(m_pDisp, 11, kMethod, {}), S_OK);
  EXPECT_EQ(c.result.lVal, 7);
  // Put and put-by-reference together, with or without the named argument.
  ASSERT_EQ(c.Invoke(m_pDisp, 10, kPut | DISPATCH_PROPERTYPUTREF, {Str(L"x")}), S_OK);
  EXPECT_EQ(m_pObject->m_strName, L"x");
  // The false leaves out the named argument that normally marks the value of a put, and the call
  // has to be accepted all the same.
  ASSERT_EQ(c.Invoke(m_pDisp, 10, kPut, {Str(L"y")}, false), S_OK);
  EXPECT_EQ(m_pObject->m_strName, L"y");
}

TEST_F(DispatchTest, ReadOnlyPropertyRaisesSetNotSupported) {
  ASSERT_EQ(c.Invoke(m_pDisp, 11, kPut, {I4(8)}), DISP_E_EXCEPTION);
  // The failure is carried in scode and wCode stays 0, since an EXCEPINFO uses only one of the
  // two.
  EXPECT_EQ(c.info.scode, CTL_E_SETNOTSUPPORTED);
  EXPECT_EQ(c.info.wCode, 0);
  EXPECT_FALSE(c.Description().empty());
  EXPECT_EQ(c.Source(), std::wstring(AfxGetAppName()));
  // A failed call must not leave a value behind that the host could take for a result.
  EXPECT_EQ(c.result.vt, VT_EMPTY);
  // Without an EXCEPINFO the caller gets the code itself.
  EXPECT_EQ(c.Invoke(m_pDisp, 11, kPut, {I4(8)}, true, false), CTL_E_SETNOTSUPPORTED);
}

TEST_F(DispatchTest, WriteOnlyPropertyRaisesGetNotSupported) {
  ASSERT_EQ(c.Invoke(m_pDisp, 16, kPut, {Str(L"5")}), S_OK);
  // The put still works and converts the text "5"; only reading is refused.
  EXPECT_EQ(m_pObject->m_nSecret, 5);
  ASSERT_EQ(c.Invoke(m_pDisp, 16, kGet, {}), DISP_E_EXCEPTION);
  EXPECT_EQ(c.info.scode, CTL_E_GETNOTSUPPORTED);
  EXPECT_FALSE(c.Description().empty());
}

TEST_F(DispatchTest, ThrownExceptionsBecomeExcepInfo) {
  // Each kind makes the member throw something different. A row gives either wCode or scode and
  // has 0 in the other, and the description is only searched for a part of the text.
  const struct {
    long kind;
    WORD wCode;
    SCODE scode;
    const wchar_t* description;  // part of it, or null: any text
  } cases[] = {
      {1, 1234, 0, L"Custom failure"},
      {2, 0, E_ACCESSDENIED, L"No access"},
      {3, 0, E_OUTOFMEMORY, nullptr},
      {4, 0, E_INVALIDARG, nullptr},
      {5, 0, STG_E_FILENOTFOUND, nullptr},
      {6, 0, E_FAIL, nullptr},
      {9, 0, CTL_E_INVALIDPROPERTYVALUE, L"Invalid property value"},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.kind);
    ASSERT_EQ(c.Invoke(m_pDisp, 6, kMethod, {I4(t.kind)}), DISP_E_EXCEPTION);
    EXPECT_EQ(c.info.wCode, t.wCode);
    EXPECT_EQ(c.info.scode, t.scode);
    EXPECT_EQ(c.Source(), std::wstring(AfxGetAppName()));
    if (t.description) {
      EXPECT_NE(c.Description().find(t.description), std::wstring::npos);
    }
    // What the call returns when there is no EXCEPINFO to fill. A plain wCode is wrapped as a
    // control error, so 1234, which is 0x4D2, becomes 0x800A04D2; otherwise the scode itself is
    // returned.
    const SCODE alone = t.wCode ? MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, t.wCode) : t.scode;
    EXPECT_EQ(c.Invoke(m_pDisp, 6, kMethod, {I4(t.kind)}, true, false), alone);
  }
  // Other C++ exceptions stop at the boundary too.
  EXPECT_EQ(c.Invoke(m_pDisp, 6, kMethod, {I4(7)}), E_UNEXPECTED);
  EXPECT_EQ(c.Invoke(m_pDisp, 6, kMethod, {I4(8)}), E_UNEXPECTED);
  // A call that throws nothing succeeds again, so the failures before it left the object usable.
  EXPECT_EQ(c.Invoke(m_pDisp, 6, kMethod, {I4(0)}), S_OK);
}

TEST_F(DispatchTest, ByReferenceArgumentsAreWrittenBack) {
  long n = 4;
  BSTR s = ::SysAllocString(L"ab");
  VARIANT v = I4(5);
  // The long and the VARIANT come back doubled and the text repeated. The member may replace the
  // BSTR, so the pointer in s afterwards is the one to free.
  ASSERT_EQ(c.Invoke(m_pDisp, 3, kMethod,
                     {ByRef(VT_I4, &n), ByRef(VT_BSTR, &s), ByRef(VT_VARIANT, &v)}),
            S_OK);
  EXPECT_EQ(n, 8);
  EXPECT_STREQ(s, L"abab");
  EXPECT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, 10);
  ::SysFreeString(s);

  // Script variables arrive as references to VARIANTs of any type.
  VARIANT vn = Str(L"3"), vs = I4(12), vv = Str(L"6");
  ASSERT_EQ(c.Invoke(m_pDisp, 3, kMethod,
                     {ByRef(VT_VARIANT, &vn), ByRef(VT_VARIANT, &vs), ByRef(VT_VARIANT, &vv)}),
            S_OK);
  // The variable went in as the text "3" and comes back as a long: a write-back gives it the type
  // of the table's parameter. In the same way the number 12 becomes the text "12" and returns as
  // "1212".
  ASSERT_EQ(vn.vt, VT_I4);
  EXPECT_EQ(vn.lVal, 6);
  ASSERT_EQ(vs.vt, VT_BSTR);
  EXPECT_STREQ(vs.bstrVal, L"1212");
  // The third parameter is itself a VARIANT, so its type is left to the member, which answers the
  // text "6" with the number 12.
  EXPECT_EQ(vv.vt, VT_I4);
  EXPECT_EQ(vv.lVal, 12);
  ::VariantClear(&vs);

  VARIANT bad = Str(L"three");
  EXPECT_EQ(c.Invoke(m_pDisp, 3, kMethod,
                     {ByRef(VT_VARIANT, &bad), Str(L"x"), I4(1)}),
            DISP_E_TYPEMISMATCH);
  // The arguments are stored in reverse, so with three of them the first one has index 2.
  EXPECT_EQ(c.argErr, 2u);
  ::VariantClear(&bad);

  // Values passed where references are declared: the member works on copies.
  EXPECT_EQ(c.Invoke(m_pDisp, 3, kMethod, {I4(1), Str(L"x"), I4(2)}), S_OK);
}

TEST_F(DispatchTest, TrailingVariantParametersAreOptional) {
  // The expected number shows which arguments counted as present: b adds 10 and c adds 100 to the
  // first value. Leaving b out and passing c gives 1 + 100 = 101. A c of 0 still counts, because
  // being present matters and not the value.
  const struct {
    std::initializer_list<VARIANT> args;
    long expected;
  } cases[] = {
      {{I4(1)}, 1},
      {{I4(1), Str(L"b")}, 11},
      {{I4(1), Str(L"b"), I4(0)}, 111},
      {{I4(1), Missing(), I4(0)}, 101},
  };
  for (const auto& t : cases) {
    ASSERT_EQ(c.Invoke(m_pDisp, 4, kMethod, t.args), S_OK);
    EXPECT_EQ(c.result.lVal, t.expected);
  }
  // A long cannot be left out.
  EXPECT_EQ(c.Invoke(m_pDisp, 4, kMethod, {}), DISP_E_BADPARAMCOUNT);
}

TEST_F(DispatchTest, WrongArgumentCounts) {
  EXPECT_EQ(c.Invoke(m_pDisp, 1, kMethod, {I4(1)}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(c.Invoke(m_pDisp, 1, kMethod, {I4(1), I4(2), I4(3)}), DISP_E_BADPARAMCOUNT);
  // A plain property takes no index, so an extra argument is refused on a get and likewise on a
  // put.
  EXPECT_EQ(c.Invoke(m_pDisp, 11, kGet, {I4(1)}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(c.Invoke(m_pDisp, 10, kPut, {I4(1), Str(L"x")}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(c.Invoke(m_pDisp, 15, kGet, {}), DISP_E_BADPARAMCOUNT);
  // The value alone is not enough for a property with a parameter: it is not taken for the missing
  // index.
  EXPECT_EQ(c.Invoke(m_pDisp, 15, kPut, {Str(L"x")}), DISP_E_BADPARAMCOUNT);
}

TEST_F(DispatchTest, TypeMismatchNamesTheArgument) {
  // puArgErr indexes rgvarg, which is reversed.
  EXPECT_EQ(c.Invoke(m_pDisp, 1, kMethod, {I4(1), Str(L"abc")}), DISP_E_TYPEMISMATCH);
  // The failing argument is the second of two and so has index 0; in the swapped call below it is
  // the first and has index 1.
  EXPECT_EQ(c.argErr, 0u);
  EXPECT_EQ(c.Invoke(m_pDisp, 1, kMethod, {Str(L"abc"), I4(1)}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(c.argErr, 1u);
  EXPECT_EQ(c.Invoke(m_pDisp, 13, kPut, {Str(L"maybe")}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(c.argErr, 0u);
}

TEST_F(DispatchTest, ParametrisedProperty) {
  // The index comes first and the new value last, the order in which the setter declares them.
  ASSERT_EQ(c.Invoke(m_pDisp, 15, kPut, {I4(3), Str(L"three")}), S_OK);
  EXPECT_EQ(m_pObject->m_items[3], L"three");
  // The index is converted like any other argument, so the text "3" finds the entry stored under
  // 3.
  ASSERT_EQ(c.Invoke(m_pDisp, 15, kGet, {Str(L"3")}), S_OK);
  ASSERT_EQ(c.result.vt, VT_BSTR);
  EXPECT_STREQ(c.result.bstrVal, L"three");
  ASSERT_EQ(c.Invoke(m_pDisp, 15, kMethod | kGet, {I4(3)}), S_OK);
  EXPECT_STREQ(c.result.bstrVal, L"three");
}

TEST_F(DispatchTest, MissingMembersAndWrongUse) {
  EXPECT_EQ(c.Invoke(m_pDisp, 40, kMethod, {}), DISP_E_MEMBERNOTFOUND);  // library only
  EXPECT_EQ(c.Invoke(m_pDisp, 999, kGet, {}), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(c.Invoke(m_pDisp, 1, kPut, {I4(1)}), DISP_E_MEMBERNOTFOUND);  // put on a method
  // When put and get are both set, the put is carried out, with the argument as the new value.
  EXPECT_EQ(c.Invoke(m_pDisp, 10, kPut | kGet, {Str(L"x")}), S_OK);

  VARIANT arg = I4(1);
  // Names the argument with an ordinary id, while the named argument of a put has to be
  // DISPID_PROPERTYPUT.
  DISPID named = 1;
  DISPPARAMS params{&arg, &named, 1, 1};
  VARIANT result;
  ::VariantInit(&result);
  // Member 11 is read-only, but the wrong name is reported first and no exception is raised. The
  // same parameters on a method give a different code, as methods take no named arguments at all.
  EXPECT_EQ(m_pDisp->Invoke(11, IID_NULL, 0, kPut, &params, &result, nullptr, nullptr),
            DISP_E_PARAMNOTFOUND);
  EXPECT_EQ(m_pDisp->Invoke(1, IID_NULL, 0, kMethod, &params, &result, nullptr, nullptr),
            DISP_E_NONAMEDARGS);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(m_pDisp->Invoke(11, IID_IUnknown, 0, kGet, &none, &result, nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);
}

TEST_F(DispatchTest, TableOnlyMemberIsAnsweredByName) {
  // Goes the way of a host, which looks the name up first and then calls with the id it got.
  const DISPID id = IdOf(L"LoadRawImage");
  ASSERT_EQ(id, 20);
  ASSERT_EQ(c.Invoke(m_pDisp, id, kMethod, {Str(L"a.raw")}), S_OK);
  EXPECT_EQ(c.result.lVal, 5);
}

TEST_F(DispatchTest, ResultsWithoutAPlaceAreFreed) {
  DISPPARAMS params{nullptr, nullptr, 0, 0};
  // The array is filled by hand and therefore in reverse: the last argument comes first. The
  // caller owns both texts and clears them after the call.
  VARIANT args[2] = {Str(L"b"), Str(L"a")};
  params.rgvarg = args;
  params.cArgs = 2;
  // There is no place for the result, so the text that the member returns cannot be handed over,
  // and the call still has to succeed.
  EXPECT_EQ(m_pDisp->Invoke(2, IID_NULL, 0, kMethod, &params, nullptr, nullptr, nullptr), S_OK);
  ::VariantClear(&args[0]);
  ::VariantClear(&args[1]);
}

TEST_F(DispatchTest, DispatchInterfaceThroughQueryInterface) {
  IDispatch* pByIid = nullptr;
  ASSERT_EQ(m_pObject->GetControllingUnknown()->QueryInterface(
                DIID_DDispTest, reinterpret_cast<void**>(&pByIid)),
            S_OK);
  // The object's own dispatch interface id leads to the same pointer as IDispatch, with one
  // reference added for the caller.
  EXPECT_EQ(pByIid, m_pDisp);
  EXPECT_EQ(m_pObject->m_dwRef, 2);
  IDispatch* pPlain = nullptr;
  ASSERT_EQ(pByIid->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&pPlain)), S_OK);
  EXPECT_EQ(pPlain, m_pDisp);
  IUnknown* pUnk = nullptr;
  ASSERT_EQ(pPlain->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pUnk)), S_OK);
  // COM requires that IUnknown is the same pointer whichever interface is asked, since clients
  // compare it to tell objects apart.
  EXPECT_EQ(pUnk, m_pObject->GetControllingUnknown());
  pUnk->Release();
  pPlain->Release();
  pByIid->Release();
  // Each of the three queries added a reference, and the three releases leave only the one the
  // fixture holds.
  EXPECT_EQ(m_pObject->m_dwRef, 1);
  EXPECT_EQ(zel::mfc::CComIdentity::FromIDispatch(m_pDisp), m_pObject);
}

// An object without automation answers no IDispatch.
TEST(DispatchIdentity, AutomationMustBeEnabled) {
  class CPlain : public CCmdTarget, public zel::mfc::CComIdentity {
   public:
    CPlain() : CComIdentity(this) {}
  };
  auto* p = new CPlain;
  void* pv = nullptr;
  // Until EnableAutomation is called, the object answers its other interfaces but denies
  // IDispatch, both here and in the direct call below.
  EXPECT_EQ(p->GetControllingUnknown()->QueryInterface(IID_IDispatch, &pv), E_NOINTERFACE);
  EXPECT_EQ(p->GetIDispatch(FALSE), nullptr);
  p->EnableAutomation();
  IDispatch* pDisp = p->GetIDispatch(TRUE);
  ASSERT_NE(pDisp, nullptr);
  // TRUE adds a reference for the caller, so this one has to be released before the final
  // ExternalRelease ends the object.
  EXPECT_EQ(p->m_dwRef, 2);
  // No table: nothing is found, nothing is called.
  LPOLESTR name = const_cast<LPOLESTR>(L"Add");
  DISPID id = 0;
  EXPECT_EQ(pDisp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), DISP_E_UNKNOWNNAME);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(pDisp->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            DISP_E_MEMBERNOTFOUND);
  pDisp->Release();
  p->ExternalRelease();
}

// FromIDispatch knows only the framework's own IDispatch: another
// implementation, or none, maps to no object; the last release through the
// IDispatch ends the object.
TEST(DispatchIdentity, FromIDispatchKnowsOnlyItsOwn) {
  // Lives on the stack and does no counting, so its Release never ends it. It refuses every
  // interface, which gives the lookup nothing to recognise it by.
  struct CForeign : IDispatch {
    STDMETHOD(QueryInterface)(REFIID, void** ppv) override {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    STDMETHOD_(ULONG, AddRef)() override { return 1; }
    STDMETHOD_(ULONG, Release)() override { return 1; }
    STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
    STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                      UINT*) override {
      return E_NOTIMPL;
    }
  } foreign;
  EXPECT_EQ(zel::mfc::CComIdentity::FromIDispatch(&foreign), nullptr);
  EXPECT_EQ(zel::mfc::CComIdentity::FromIDispatch(nullptr), nullptr);

  // Static because a local class cannot use the automatic variables of the function around it, and
  // because the flag must outlive the object.
  static bool s_bEnded = false;
  class CEnding : public CCmdTarget, public zel::mfc::CComIdentity {
   public:
    CEnding() : CComIdentity(this) { EnableAutomation(); }
    ~CEnding() override { s_bEnded = true; }
  };
  // Set again on each run, so repeating the test in one process does not start with the result of
  // the last time.
  s_bEnded = false;
  auto* p = new CEnding;
  IDispatch* pDisp = p->GetIDispatch(FALSE);
  EXPECT_EQ(zel::mfc::CComIdentity::FromIDispatch(pDisp), p);
  // GetIDispatch with FALSE added no reference, so this release gives up the one from construction
  // and destroys the object. From here on p and pDisp are invalid, and only the flag may be read.
  EXPECT_EQ(pDisp->Release(), 0u);
  EXPECT_TRUE(s_bEnded);
}

}  // namespace
