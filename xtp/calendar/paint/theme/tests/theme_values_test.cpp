// The customizable values of the theme parts: which layer wins, the
// owned-value rule, the archive forms the value snapshots use, and the
// property exchange that keeps them in settings files.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "xtp/calendar/paint/theme/tests/CalendarThemeTesting.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

using zel::testing::ArchiveBytes;
using zel::testing::ArchiveCause;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

// The flags and members a test reads directly.
template <class TValue>
struct Exposed : TValue {
  using TValue::m_bIsCustomSet;
  using TValue::m_bIsStandardSet;
  using TValue::m_ValueCustom;
  using TValue::m_ValueStandard;
};

// Counts the values it is asked to destroy.
struct CountingInt : CXTPCalendarThemeIntValue {
  void DestroyValue(int* pValue) override {
    ++nDestroyed;
    *pValue = -1;
  }
  int nDestroyed = 0;
};

// The same table for every kind, with two values a and b of the kind.
template <class V, class T>
void CheckEffectiveValues(const char* kind, const T& a, const T& b) {
  struct Row {
    const char* name;
    std::function<void(V&)> steps;
    T value;
    bool bEmpty, bStandard, bCustom;
  };
  const Row rows[] = {
      {"nothing set", [](V&) {}, T(), true, false, false},
      {"standard only", [&](V& v) { v.SetStandardValue(a); }, a, false, true, false},
      {"custom only", [&](V& v) { v.SetCustomValue(b); }, b, false, false, true},
      {"both", [&](V& v) { v.SetStandardValue(a); v.SetCustomValue(b); }, b, false, false, true},
      {"custom reset", [&](V& v) { v.SetStandardValue(a); v.SetCustomValue(b); v.ResetCustomValue(); },
       a, false, true, false},
      {"reset without a standard keeps the custom",
       [&](V& v) { v.SetCustomValue(b); v.ResetCustomValue(); }, b, false, false, true},
      {"a new standard under a custom", [&](V& v) { v.SetCustomValue(b); v.SetStandardValue(a); },
       b, false, false, true},
  };
  for (const Row& row : rows) {
    V value;
    row.steps(value);
    EXPECT_TRUE(value.GetValue() == row.value) << kind << ": " << row.name;
    EXPECT_TRUE(*value.GetValuePtr() == row.value) << kind << ": " << row.name;
    EXPECT_EQ(!!value.IsEmpty(), row.bEmpty) << kind << ": " << row.name;
    EXPECT_EQ(!!value.IsStandardValue(), row.bStandard) << kind << ": " << row.name;
    EXPECT_EQ(!!value.IsCustomValue(), row.bCustom) << kind << ": " << row.name;
  }
}

TEST(ThemeValues, TheCustomValueWinsWhileSet) {
  CheckEffectiveValues<CXTPCalendarThemeIntValue, int>("int", 5, 7);
  CheckEffectiveValues<CXTPCalendarThemeBOOLValue, int>("BOOL", FALSE, TRUE);
  CheckEffectiveValues<CXTPCalendarThemeStringValue, CString>("string", CString(L"standard"),
                                                              CString(L"custom"));
  CheckEffectiveValues<CXTPCalendarThemeRectValue, CRect>("rect", CRect(5, 6, 7, 8), CRect(1, 2, 3, 4));
}

TEST(ThemeValues, ANullTextIsAnEmptyStandardValueThatIsSet) {
  CXTPCalendarThemeStringValue str;
  str.SetStandardValue(L"old", TRUE);
  str.SetStandardValue(nullptr, FALSE);
  EXPECT_TRUE(str.IsStandardValue());
  EXPECT_TRUE(str.GetValue().IsEmpty());
  str.SetCustomValue(nullptr);
  EXPECT_TRUE(str.IsCustomValue());
  EXPECT_TRUE(str.GetValue().IsEmpty());
}

TEST(ThemeValues, OnlyAnOwnedValueIsDestroyedWhenReplaced) {
  CountingInt value;
  value.SetStandardValue(1, FALSE);
  value.SetStandardValue(2);  // keeps "not owned"
  EXPECT_EQ(value.nDestroyed, 0);
  value.SetStandardValue(3, TRUE);
  value.SetStandardValue(4);  // the owned 3 goes
  EXPECT_EQ(value.nDestroyed, 1);
  EXPECT_EQ(value.GetValue(), 4);
  value.SetCustomValue(5, TRUE);
  value.ResetCustomValue();
  EXPECT_EQ(value.nDestroyed, 2);
  EXPECT_FALSE(value.IsCustomValue());
}

Bytes Words(std::initializer_list<int> words) {
  return ArchiveBytes([&](CArchive& ar) {
    for (int w : words) ar << w;
  });
}

TEST(ThemeValueArchive, IntegerValuesAreFourWordsFlagsFirst) {
  CXTPCalendarThemeIntValue value;
  value.SetStandardValue(14);
  EXPECT_EQ(ArchiveBytes([&](CArchive& ar) { value.Serialize(ar); }), Words({1, 0, 14, 0}));
  CXTPCalendarThemeBOOLValue flag;
  flag.SetCustomValue(TRUE);
  const Bytes bytes = ArchiveBytes([&](CArchive& ar) { flag.Serialize(ar); });
  EXPECT_EQ(bytes, Words({0, 1, 0, 1}));
  CXTPCalendarThemeBOOLValue loaded;
  LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded.IsCustomValue());
  EXPECT_FALSE(loaded.IsStandardValue());
  EXPECT_EQ(loaded.GetValue(), TRUE);
}

TEST(ThemeValueArchive, ARectangleIsFortyBytesWithBothRectangles) {
  CXTPCalendarThemeRectValue value;
  value.SetCustomValue(CRect(1, 2, 3, 4));
  const Bytes bytes = ArchiveBytes([&](CArchive& ar) { value.Serialize(ar); });
  ASSERT_EQ(bytes.size(), 40u);
  EXPECT_EQ(bytes, Words({0, 1, 0, 0, 0, 0, 1, 2, 3, 4}));

  Exposed<CXTPCalendarThemeRectValue> loaded;
  loaded.SetStandardValue(CRect(9, 9, 9, 9));
  LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetValue(), CRect(1, 2, 3, 4));
  EXPECT_FALSE(loaded.m_bIsStandardSet);
  EXPECT_EQ(loaded.GetStandardValue(), CRect(0, 0, 0, 0));

  // A rectangle cut short ends the load and changes nothing.
  Exposed<CXTPCalendarThemeRectValue> cut;
  cut.SetStandardValue(CRect(9, 9, 9, 9));
  const Bytes shortBytes(bytes.begin(), bytes.begin() + 36);
  EXPECT_EQ(ArchiveCause([&] { LoadArchive(shortBytes, [&](CArchive& ar) { cut.Serialize(ar); }); }),
            CArchiveException::endOfFile);
  EXPECT_EQ(cut.GetValue(), CRect(9, 9, 9, 9));
  EXPECT_TRUE(cut.m_bIsStandardSet);
}

TEST(ThemeValueArchive, AStringIsTheTwoFlagsThenTwoArchiveStrings) {
  CXTPCalendarThemeStringValue value;
  value.SetStandardValue(L"Previous");
  value.SetCustomValue(L"Zurück");
  const Bytes bytes = ArchiveBytes([&](CArchive& ar) { value.Serialize(ar); });
  const Bytes expected = ArchiveBytes([](CArchive& ar) {
    ar << 1 << 1;
    ar << CString(L"Previous") << CString(L"Zurück");
  });
  EXPECT_EQ(bytes, expected);
  CXTPCalendarThemeStringValue loaded;
  LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetStandardValue(), L"Previous");
  EXPECT_EQ(loaded.GetValue(), L"Zurück");
}

// Every kind through a settings file and back; an unset layer is written
// as the zero value and the object holds it after the save.
TEST(ThemeValueExchange, EveryKindRoundTripsThroughAFile) {
  theme_testing::XmlSettings file;
  Exposed<CXTPCalendarThemeIntValue> number;
  number.SetStandardValue(13);
  number.m_ValueCustom = 99;  // not set: must not be written
  file.Store([&](CXTPPropExchange* pPX) {
    CXTPCalendarThemeBOOLValue flag;
    flag.SetCustomValue(TRUE);
    CXTPCalendarThemeStringValue text;
    text.SetStandardValue(L"dddd, MMMM dd");
    CXTPCalendarThemeRectValue rect;
    rect.SetStandardValue(CRect(2, 2, 2, 2));
    rect.SetCustomValue(CRect(1, 0, 4, 3));
    flag.DoPropExchange(pPX, L"Flag");
    number.DoPropExchange(pPX, L"Number");
    text.DoPropExchange(pPX, L"Text");
    rect.DoPropExchange(pPX, L"Rect");
  });
  EXPECT_EQ(number.m_ValueCustom, 0) << "cleared by the save";

  ASSERT_TRUE(file.Load([](CXTPPropExchange* pPX) {
    CXTPPropExchangeSection px(pPX->GetSection(L"Number"));
    BOOL bCustomSet = TRUE;
    int nCustom = -1, nStandard = -1;
    px->ExchangeProp(L"IsCustomSet", VT_BOOL, &bCustomSet);
    px->ExchangeProp(L"Custom", VT_I4, &nCustom);
    px->ExchangeProp(L"Standard", VT_I4, &nStandard);
    EXPECT_FALSE(bCustomSet);
    EXPECT_EQ(nCustom, 0);
    EXPECT_EQ(nStandard, 13);
  }));

  Exposed<CXTPCalendarThemeBOOLValue> flag;
  flag.SetStandardValue(TRUE);
  Exposed<CXTPCalendarThemeIntValue> loadedNumber;
  loadedNumber.SetCustomValue(5);
  CXTPCalendarThemeStringValue text;
  CXTPCalendarThemeRectValue rect;
  ASSERT_TRUE(file.Load([&](CXTPPropExchange* pPX) {
    flag.DoPropExchange(pPX, L"Flag");
    loadedNumber.DoPropExchange(pPX, L"Number");
    text.DoPropExchange(pPX, L"Text");
    rect.DoPropExchange(pPX, L"Rect");
  }));
  EXPECT_FALSE(flag.m_bIsStandardSet) << "the stored FALSE flag is loaded";
  EXPECT_EQ(flag.m_ValueStandard, 0);
  EXPECT_TRUE(flag.IsCustomValue());
  EXPECT_EQ(flag.GetValue(), TRUE);
  EXPECT_FALSE(loadedNumber.IsCustomValue()) << "IsCustomSet FALSE: the standard value again";
  EXPECT_EQ(loadedNumber.GetValue(), 13);
  EXPECT_TRUE(text.IsStandardValue());
  EXPECT_EQ(text.GetValue(), L"dddd, MMMM dd");
  EXPECT_EQ(rect.GetStandardValue(), CRect(2, 2, 2, 2));
  EXPECT_EQ(rect.GetValue(), CRect(1, 0, 4, 3));
}

TEST(ThemeValueExchange, ANullExchangeOrNameDoesNothing) {
  CXTPCalendarThemeIntValue number;
  number.SetStandardValue(3);
  number.DoPropExchange(nullptr, L"Number");
  theme_testing::XmlSettings file;
  file.Store([&](CXTPPropExchange* pPX) { number.DoPropExchange(pPX, nullptr); });
  EXPECT_EQ(number.GetValue(), 3);
  EXPECT_EQ(file.Text().find("IsStandardSet"), std::string::npos);
}

}  // namespace
