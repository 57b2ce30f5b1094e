// The text forms the INI and XML stores keep: integers through an int,
// reals by "%g", the year-day-month date checked by a round trip, escaped
// strings, rectangles and points, blocks as letters; and the default rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/common/XTPPropExchangeIniFile.h"

namespace {

// A text store for its text forms only; nothing touches a file.
struct TextForms {
  // No file is assigned to the store; the tests call its text conversion directly.
  explicit TextForms(BOOL bLoading) : px(bLoading, nullptr, L"S") {}
  CXTPPropExchangeIniFile px;
};

// Returns the text a value is saved as. No default is passed, so the value cannot be left out as
// equal to one. A failed exchange is reported as a test failure here, so cases that should fail
// call ExchangePropText themselves.
CString Save(VARTYPE vt, void* pv) {
  TextForms t(FALSE);
  CString text;
  EXPECT_TRUE(t.px.ExchangePropText(text, vt, pv, nullptr)) << "type " << vt;
  return text;
}

// Reads a value from text. The copy is needed because ExchangePropText takes one string parameter
// for both directions. Text that does not parse gives FALSE without a default, as with dates
// below, and TRUE with the default's value when there is one, as with rectangles.
BOOL Load(const wchar_t* text, VARTYPE vt, void* pv, const void* pvDefault = nullptr) {
  TextForms t(TRUE);
  CString s(text);
  return t.px.ExchangePropText(s, vt, pv, pvDefault);
}

TEST(PropExchangeText, IntegersGoThroughAZeroedInt) {
  short i2 = -1;
  EXPECT_EQ(Save(VT_I2, &i2), L"65535");
  short back = 0;
  EXPECT_TRUE(Load(L"65535", VT_I2, &back));
  EXPECT_EQ(back, -1);
  LONG i4 = -7;
  EXPECT_EQ(Save(VT_I4, &i4), L"-7");
  BYTE ui1 = 0xC8;
  EXPECT_EQ(Save(VT_UI1, &ui1), L"200");
  BOOL b = TRUE;
  EXPECT_EQ(Save(VT_BOOL, &b), L"1");
  // Only the type's own bytes are stored: the rest of the variable stays.
  LONG wide = 0x11223344;
  EXPECT_TRUE(Load(L"513", VT_I2, &wide));  // 0x0201
  // 513 is 0x0201 and replaces the low half, 0x3344; the high half 0x1122 stays.
  EXPECT_EQ(wide, 0x11220201);
}

TEST(PropExchangeText, RealsHaveSixSignificantDigits) {
  double d = 1.0 / 3;
  // Six digits do not bring back the same double: a saved real may differ slightly once loaded.
  EXPECT_EQ(Save(VT_R8, &d), L"0.333333");
  float f = 1.5e10f;
  // The three-digit exponent is the form of the Microsoft runtime's older "%g"; a runtime that
  // writes two digits would give 1.5e+10.
  EXPECT_EQ(Save(VT_R4, &f), L"1.5e+010");
  float back = 0;
  EXPECT_TRUE(Load(L"-2.25", VT_R4, &back));
  EXPECT_EQ(back, -2.25f);
}

TEST(PropExchangeText, RectanglesAndPointsNeedAllTheirIntegers) {
  RECT rc = {1, -2, 300, 40000};
  EXPECT_EQ(Save(VT_PX_RECT, &rc), L"1, -2, 300, 40000");
  POINT pt = {-5, 6};
  EXPECT_EQ(Save(VT_PX_POINT, &pt), L"-5, 6");
  const RECT def = {9, 9, 9, 9};
  RECT back = {};
  EXPECT_TRUE(Load(L"1, -2, 300, 40000", VT_PX_RECT, &back, &def));
  EXPECT_EQ(back.bottom, 40000);
  EXPECT_TRUE(Load(L"1, 2, 3", VT_PX_RECT, &back, &def));  // three of four
  // The integers that were read are not kept: left is the default's 9, not the 1 from the text.
  EXPECT_EQ(back.left, 9);
  const POINT defPt = {4, 4};
  POINT pBack = {};
  EXPECT_TRUE(Load(L"7", VT_PX_POINT, &pBack, &defPt));
  EXPECT_EQ(pBack.x, 4);
}

TEST(PropExchangeText, CurrencyAndBstrHaveNoTextForm) {
  CY cy = {};
  BSTR bstr = nullptr;
  TextForms t(FALSE);
  CString text;
  EXPECT_FALSE(t.px.ExchangePropText(text, VT_CY, &cy, nullptr));
  EXPECT_FALSE(t.px.ExchangePropText(text, VT_BSTR, &bstr, nullptr));
  EXPECT_FALSE(t.px.ExchangePropText(text, 99, &cy, nullptr));
}

TEST(PropExchangeText, DatesAreYearDayMonth) {
  const COleDateTime christmas(2020, 12, 25, 14, 30, 0);
  EXPECT_EQ(CXTPPropExchange::FormatDateText(christmas), L"2020-25-12T14:30:00");
  // A time of midnight is left out of the text, and below a value with no whole days leaves out
  // the date: 0.75 of a day is 18:00.
  EXPECT_EQ(CXTPPropExchange::FormatDateText(COleDateTime(2020, 12, 25, 0, 0, 0)), L"2020-25-12");
  EXPECT_EQ(CXTPPropExchange::FormatDateText(COleDateTime(0.75)), L"18:00:00");

  struct Case {
    const wchar_t* text;
    bool ok;
    double value;  // when ok
  };
  // The middle field is the day, so 2020-05-06 means the 5th of June. Missing seconds count as
  // zero, and a time alone is a fraction of a day: 12:30 is 12.5 / 24 = 0.52083.
  const Case cases[] = {
      {L"2020-25-12T14:30:00", true, static_cast<DATE>(christmas)},
      {L"2020-25-12T14:30", true, static_cast<DATE>(christmas)},  // five fields
      {L"2020-25-12", true, static_cast<DATE>(COleDateTime(2020, 12, 25, 0, 0, 0))},
      {L"2020-12-25", false, 0},  // day 12 of month 25
      {L"2021-31-02", false, 0},  // the 31st of February
      {L"2020-25-12T25:00:00", false, 0},
      {L"12:30", true, 0.5208333333333334},
      {L"06:00:30", true, (6 * 3600 + 30) / 86400.0},
      {L"2020-25", false, 0},
      {L"noon", false, 0},
      {L"", false, 0},
  };
  for (const Case& c : cases) {
    COleDateTime dt(123.0);
    const BOOL ok = CXTPPropExchange::ParseDateText(c.text, dt);
    EXPECT_EQ(ok != FALSE, c.ok) << "\"" << CStringA(c.text).GetString() << "\"";
    if (c.ok && ok) {
      // Times are binary fractions of a day, so they are compared with a tolerance; 1e-9 of a day
      // is under a tenth of a millisecond.
      EXPECT_NEAR(dt.m_dt, c.value, 1e-9) << CStringA(c.text).GetString();
      EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    }
  }
  COleDateTime back;
  EXPECT_TRUE(Load(L"2020-25-12T14:30:00", VT_DATE, &back));
  EXPECT_TRUE(back == christmas);
  EXPECT_FALSE(Load(L"2020-12-25", VT_DATE, &back));
}

// A locale loaded as "Locale" switches every later date to the system's
// own form for that locale, until it is set back.
TEST(PropExchangeText, TheExchangeLocaleSelectsTheSystemsDateForm) {
  // The locale is a static member shared by all exchanges. The destructor restores it even when an
  // ASSERT leaves the test early; otherwise later date tests would see the system's form.
  struct Reset {
    ~Reset() { CXTPPropExchange::m_lcidDateTime = static_cast<LCID>(-1); }
  } reset;
  const COleDateTime christmas(2020, 12, 25, 14, 30, 0);
  LCID lcid = 1033;
  {
    TextForms t(TRUE);
    CString text = L"1033";
    ASSERT_TRUE(t.px.ExchangePropText(text, VT_I4, &lcid, nullptr));
  }
  // ExchangePropText is given no property name and fills just the local variable, so the switch is
  // made by hand.
  CXTPPropExchange::m_lcidDateTime = lcid;
  COleDateTime dt = christmas;
  const CString text = Save(VT_DATE, &dt);
  EXPECT_EQ(text, christmas.Format(0, 1033));
  EXPECT_EQ(text.Find(L"2020-25-12"), -1);
  COleDateTime back;
  EXPECT_TRUE(Load(text, VT_DATE, &back));
  EXPECT_TRUE(back == christmas);
  // A date the system cannot format fails the exchange rather than raising.
  COleDateTime bad(1e300);
  // The locale is still in force here, as reset runs only at the end of the test.
  TextForms t(FALSE);
  CString out;
  EXPECT_FALSE(t.px.ExchangePropText(out, VT_DATE, &bad, nullptr));
}

TEST(PropExchangeText, VariantsOfDatesUseTheFixedForm) {
  COleVariant date(COleDateTime(2020, 12, 25, 14, 30, 0));
  EXPECT_EQ(Save(VT_VARIANT, &date), L"2020-25-12T14:30:00");
  COleVariant n(42L);
  EXPECT_EQ(Save(VT_VARIANT, &n), L"42");
  COleVariant back;
  EXPECT_TRUE(Load(L"2020-25-12T14:30:00", VT_VARIANT, &back));
  EXPECT_EQ(V_VT(&back), VT_DATE);
  // The text carries no type, so the number saved as 42 comes back as a string; text in the fixed
  // date form becomes a date.
  EXPECT_TRUE(Load(L"42", VT_VARIANT, &back));
  EXPECT_EQ(V_VT(&back), VT_BSTR);
  EXPECT_STREQ(V_BSTR(&back), L"42");
  COleVariant array;
  V_VT(&array) = VT_ARRAY | VT_I4;
  // The variant owns the array and destroys it when it goes out of scope.
  V_ARRAY(&array) = SafeArrayCreateVector(VT_I4, 0, 1);
  TextForms t(FALSE);
  CString text;
  EXPECT_FALSE(t.px.ExchangePropText(text, VT_VARIANT, &array, nullptr));
}

TEST(PropExchangeText, EscapingDoublesEachSpecialCharacter) {
  struct Case {
    const wchar_t* plain;
    const wchar_t* stored;
  };
  // The second case needs a single pass from left to right: undoing the stored \\n by replacing \n
  // first would turn a backslash and an n into a backslash and a line break.
  const Case cases[] = {
      {L"a\\b\nc\td\re", L"a\\\\b\\nc\\td\\re"},
      {L"\\n", L"\\\\n"},  // a backslash before an n stays both
      {L"\\\\", L"\\\\\\\\"},
      {L"plain", L"plain"},
      {L"", L""},
  };
  for (const Case& c : cases) {
    CString s = c.plain;
    // Works in place; FALSE escapes for saving and TRUE undoes it for loading.
    CXTPPropExchange::EscapeText(s, FALSE);
    EXPECT_EQ(s, c.stored) << CStringA(c.plain).GetString();
    CXTPPropExchange::EscapeText(s, TRUE);
    EXPECT_EQ(s, c.plain) << CStringA(c.plain).GetString();
    wchar_t buffer[64];
    wcscpy(buffer, c.stored);
    // Unescaping a plain buffer in place is possible because the result is never longer than the
    // stored text.
    CXTPPropExchange::UnescapeBuffer(buffer);
    EXPECT_STREQ(buffer, c.plain);
  }
  CString str = L"x\ny";
  EXPECT_EQ(Save(VT_LPSTR, &str), L"x\\ny");
}

TEST(PropExchangeText, BlocksAreLettersLowNibbleFirst) {
  const BYTE bytes[] = {0x00, 0xFF, 0x3C};
  EXPECT_EQ(CXTPPropExchange::BlockToLetters(bytes, 2), L"AAPP");
  // A stands for 0 and P for 15. 0x3C has the low nibble 12, M, and the high nibble 3, D, which
  // gives MD.
  EXPECT_EQ(CXTPPropExchange::BlockToLetters(bytes + 2, 1), L"MD");
  BYTE* p = nullptr;
  DWORD n = 0;
  // A null pointer asks for an allocated block, released with free; six letters make three bytes.
  ASSERT_TRUE(CXTPPropExchange::LettersToBlock(L"AAPPMD", p, n));
  ASSERT_EQ(n, 3u);
  EXPECT_EQ(memcmp(p, bytes, 3), 0);
  free(p);

  struct Bad {
    const wchar_t* text;
    DWORD nBuffer;  // 0: allocated
  };
  // In turn: an odd number of letters, letters beyond P, lower case, a control character, and two
  // bytes for a buffer said to hold one.
  const Bad bad[] = {{L"AAP", 0}, {L"AAZZ", 0}, {L"aapp", 0}, {L"A\x01", 0}, {L"AAPP", 1}};
  for (const Bad& c : bad) {
    BYTE buffer[4] = {};
    BYTE* q = c.nBuffer ? buffer : nullptr;
    DWORD nq = c.nBuffer;
    EXPECT_FALSE(CXTPPropExchange::LettersToBlock(c.text, q, nq)) << CStringA(c.text).GetString();
    if (!c.nBuffer) {
      // After a failure no block is handed out, so there is nothing to free.
      EXPECT_EQ(q, nullptr);
    }
  }
  p = nullptr;
  // The 5 shows that the size is really set to 0; an empty text is a valid block of no bytes and
  // allocates nothing.
  n = 5;
  EXPECT_TRUE(CXTPPropExchange::LettersToBlock(L"", p, n));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(p, nullptr);
}

TEST(PropExchangeText, DefaultsCompareAndCopyByType) {
  short a = 5, b = 5, c = 6;
  EXPECT_TRUE(CXTPPropExchange::EqualsDefault(VT_I2, &a, &b));
  EXPECT_FALSE(CXTPPropExchange::EqualsDefault(VT_I2, &a, &c));
  EXPECT_TRUE(CXTPPropExchange::EqualsDefault(VT_I2, nullptr, nullptr));
  EXPECT_FALSE(CXTPPropExchange::EqualsDefault(VT_I2, &a, nullptr));
  CString s = L"x";
  // The default of a string is a plain character pointer, not a CString, and case matters in the
  // comparison.
  EXPECT_TRUE(CXTPPropExchange::EqualsDefault(VT_LPSTR, &s, L"x"));
  EXPECT_FALSE(CXTPPropExchange::EqualsDefault(VT_LPSTR, &s, L"X"));
  BSTR bstr = nullptr;
  // A null BSTR counts as the empty string.
  EXPECT_TRUE(CXTPPropExchange::EqualsDefault(VT_BSTR, &bstr, L""));
  COleDateTime d1(2020, 1, 2, 3, 4, 5), d2(2020, 1, 2, 3, 4, 5);
  EXPECT_TRUE(CXTPPropExchange::EqualsDefault(VT_DATE, &d1, &d2));
  COleVariant v1(L"t"), v2(L"t"), v3(1L);
  EXPECT_TRUE(CXTPPropExchange::EqualsDefault(VT_VARIANT, &v1, &v2));
  EXPECT_FALSE(CXTPPropExchange::EqualsDefault(VT_VARIANT, &v1, &v3));

  // Without a default there is nothing to copy: the result is FALSE and the variable keeps its
  // value.
  EXPECT_FALSE(CXTPPropExchange::ApplyDefault(VT_I2, &a, nullptr));
  EXPECT_EQ(a, 5);
  EXPECT_TRUE(CXTPPropExchange::ApplyDefault(VT_I2, &a, &c));
  EXPECT_EQ(a, 6);
  // The variable receives a string of its own, which the caller frees with SysFreeString.
  EXPECT_TRUE(CXTPPropExchange::ApplyDefault(VT_BSTR, &bstr, L"copy"));
  EXPECT_STREQ(bstr, L"copy");
  SysFreeString(bstr);
  EXPECT_TRUE(CXTPPropExchange::ApplyDefault(VT_LPSTR, &s, L"y"));
  EXPECT_EQ(s, L"y");
}

}  // namespace
