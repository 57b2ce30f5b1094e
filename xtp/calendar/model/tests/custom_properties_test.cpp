// The custom property bag: case-blind names, copies, and the round trip
// through both stores with the load conversion chain.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarCustomProperties.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"

namespace {

// The exchange locale of the process, put back after the test.
class ExchangeLocale {
 public:
  // The member initializer reads the static before the body overwrites it, so m_lcidSaved holds
  // the locale in force until then. Objects of this class must end in the reverse order of their
  // creation, as locals do, or a stale locale is put back.
  explicit ExchangeLocale(LCID lcid) : m_lcidSaved(CXTPPropExchange::m_lcidDateTime) {
    CXTPPropExchange::m_lcidDateTime = lcid;
  }
  // Runs on each way out of a test, including the early return of a failed ASSERT, so a changed
  // locale can't leak into the next test of the process.
  ~ExchangeLocale() { CXTPPropExchange::m_lcidDateTime = m_lcidSaved; }
  void Set(LCID lcid) { CXTPPropExchange::m_lcidDateTime = lcid; }

 private:
  LCID m_lcidSaved;
};

const LCID kGerman = MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT);

TEST(CustomProperties, NamesAreCaseBlind) {
  CXTPCalendarCustomProperties props;
  EXPECT_TRUE(props.SetProperty(L"Owner", COleVariant(L"Ann")));
  // The same name in another case replaces the value instead of adding a second entry: the count
  // stays 1 and the lookup below gives Bob.
  EXPECT_TRUE(props.SetProperty(L"OWNER", COleVariant(L"Bob")));
  EXPECT_EQ(props.GetCount(), 1);
  COleVariant var;
  ASSERT_TRUE(props.GetProperty(L"owner", var));
  EXPECT_STREQ(V_BSTR(&var), L"Bob");

  // Filled with 5 before a lookup that fails; still 5 afterwards, which shows that a miss leaves
  // the caller's variant as it was.
  COleVariant untouched(5L);
  EXPECT_FALSE(props.GetProperty(L"absent", untouched));
  EXPECT_EQ(V_I4(&untouched), 5);
  EXPECT_FALSE(props.RemoveProperty(L"absent"));
  EXPECT_TRUE(props.RemoveProperty(L"oWnEr"));
  EXPECT_EQ(props.GetCount(), 0);
}

TEST(CustomProperties, CopyToReplacesEverything) {
  CXTPCalendarCustomProperties source, target;
  source.SetProperty(L"a", COleVariant(1L));
  source.SetProperty(L"b", COleVariant(L"text"));
  // Exists in the target alone. A copy that merged would end with three properties; replacing
  // gives 2, and "c" is gone.
  target.SetProperty(L"c", COleVariant(3L));
  source.CopyTo(&target);
  // A null target is accepted and does nothing.
  source.CopyTo(nullptr);
  EXPECT_EQ(target.GetCount(), 2);
  COleVariant var;
  EXPECT_FALSE(target.GetProperty(L"c", var));
  ASSERT_TRUE(target.GetProperty(L"b", var));
  EXPECT_STREQ(V_BSTR(&var), L"text");
  // The copy is the target's own.
  source.SetProperty(L"b", COleVariant(L"changed"));
  // The source's "b" has changed by now, so this passes only if the string was duplicated and not
  // shared between the bags.
  ASSERT_TRUE(target.GetProperty(L"b", var));
  EXPECT_STREQ(V_BSTR(&var), L"text");
}

// The parameter picks the store: true for XML, false for the binary archive. Each TEST_P below
// runs once with either.
class PropertyStores : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<zel::testing::ExchangeStore> MakeStore() {
    return GetParam() ? zel::testing::MakeXmlStore() : zel::testing::MakeArchiveStore();
  }
  // The exchange lives just for this call. The store object outlives it and carries the content
  // over to Load, so both must be given the same store.
  void Save(zel::testing::ExchangeStore& store, CXTPCalendarCustomProperties& props) {
    CXTPPropExchange* pPX = store.Open(FALSE);
    props.DoPropExchange(pPX);
    store.Close(pPX);
  }
  void Load(zel::testing::ExchangeStore& store, CXTPCalendarCustomProperties& props) {
    CXTPPropExchange* pPX = store.Open(TRUE);
    // The same DoPropExchange serves both directions; the flag given to Open (FALSE to save, TRUE
    // to load) decides which way the values go.
    props.DoPropExchange(pPX);
    store.Close(pPX);
  }
};

TEST_P(PropertyStores, ValuesComeBackInTheirTypes) {
  ExchangeLocale locale(kGerman);  // numbers written with a decimal comma
  auto store = MakeStore();
  CXTPCalendarCustomProperties props;
  props.SetProperty(L"Owner", COleVariant(L"Ann"));
  props.SetProperty(L"Ratio", COleVariant(2.5));
  // Zero has to survive as well: the checks below want five properties and a VT_I4 of 0, so a
  // value that equals a default may not get lost on the way.
  props.SetProperty(L"Count", COleVariant(0L));
  props.SetProperty(L"Flag", COleVariant(true));
  props.SetProperty(L"When", COleVariant(COleDateTime(2024, 3, 5, 14, 30, 0)));
  Save(*store, props);

  CXTPCalendarCustomProperties read;
  read.SetProperty(L"stale", COleVariant(1L));  // loading empties the bag
  Load(*store, read);
  EXPECT_EQ(read.GetCount(), 5);
  COleVariant var;
  EXPECT_FALSE(read.GetProperty(L"stale", var));
  // Looked up in another case than it was set with, as are the four below; names that went through
  // a store must stay case-blind.
  ASSERT_TRUE(read.GetProperty(L"owner", var));
  EXPECT_EQ(V_VT(&var), VT_BSTR);
  EXPECT_STREQ(V_BSTR(&var), L"Ann");
  ASSERT_TRUE(read.GetProperty(L"RATIO", var));
  EXPECT_EQ(V_VT(&var), VT_R8);
  EXPECT_DOUBLE_EQ(V_R8(&var), 2.5);
  ASSERT_TRUE(read.GetProperty(L"count", var));
  EXPECT_EQ(V_VT(&var), VT_I4);
  EXPECT_EQ(V_I4(&var), 0);
  ASSERT_TRUE(read.GetProperty(L"flag", var));
  EXPECT_EQ(V_VT(&var), VT_BOOL);
  // VARIANT_TRUE is -1, so a flag that came back as a plain 1 would fail here.
  EXPECT_EQ(V_BOOL(&var), VARIANT_TRUE);
  ASSERT_TRUE(read.GetProperty(L"when", var));
  EXPECT_EQ(V_VT(&var), VT_DATE);
  EXPECT_EQ(COleDateTime(V_DATE(&var)), COleDateTime(2024, 3, 5, 14, 30, 0));
}

// Writes the section by hand with one well-formed item, so that the version number is the one
// thing that can make the load come out empty.
TEST_P(PropertyStores, VersionTwoLoadsEmpty) {
  auto store = MakeStore();
  {
    CXTPPropExchange* pPX = store->Open(FALSE);
    CXTPPropExchangeSection sec(pPX->GetSection(L"CustomProperties"));
    long nVersion = 2;
    sec->ExchangeProp(L"Version", VT_I4, &nVersion);
    CXTPPropExchangeEnumeratorPtr pEnum(sec->GetEnumerator(L"CustomProperty"));
    // When saving, the enumerator is told up front how many items will follow, here one.
    POSITION pos = pEnum->GetPosition(1);
    CXTPPropExchangeSection secItem(pEnum->GetNext(pos));
    CString strName = L"x";
    COleVariant varValue(7L);
    long nType = VT_I4;
    secItem->ExchangeProp(L"Name", VT_LPSTR, &strName);
    secItem->ExchangeProp(L"Value", VT_VARIANT, &varValue);
    secItem->ExchangeProp(L"VariantType", VT_I4, &nType);
    store->Close(pPX);
  }
  CXTPCalendarCustomProperties read;
  // Without this entry a load that gave up before emptying the bag would pass too; with it, the
  // count would stay 1.
  read.SetProperty(L"y", COleVariant(1L));
  Load(*store, read);
  EXPECT_EQ(read.GetCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, PropertyStores, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // gtest accepts only letters, digits and underscores in these suffixes,
                           // and they must differ. They show up as
                           // Stores/PropertyStores.VersionTwoLoadsEmpty/Xml, for example.
                           return std::string(info.param ? "Xml" : "Archive");
                         });

// Items written by hand into an XML file: the saved name is lower case, and
// each value goes through the conversion chain.
struct ConversionCase {
  const wchar_t* pszValue;
  long nType;         // -1: no "VariantType" written
  VARTYPE vtExpected;
  // Left at 0 in the string rows, which are compared with pszValue instead.
  double dExpected;   // for the numeric types
};

TEST(CustomProperties, XmlValuesAreConvertedToTheirSavedType) {
  ExchangeLocale locale(static_cast<LCID>(-1));
  // In the fallback rows the text after the number makes the locale's own conversion fail: "2,5x"
  // turns into "2.5x", and atof stops at the x and gives 2.5. The expected fractions are all exact
  // in binary, so float and double agree on them.
  const ConversionCase kCases[] = {
      {L"2.5", VT_R8, VT_R8, 2.5},
      {L"7", VT_I4, VT_I4, 7},
      {L"1.5", VT_R4, VT_R4, 1.5},
      // No locale reads this: commas become full stops, then atof.
      {L"2,5x", VT_R8, VT_R8, 2.5},
      {L"3,25#", VT_R4, VT_R4, 3.25},
      {L"45000,5;", VT_DATE, VT_DATE, 45000.5},
      {L"abc", VT_I4, VT_BSTR, 0},  // stays as read
      {L"12", -1, VT_BSTR, 0},      // no type: as the store returned it
  };
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"props.xml";
  {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Calendar");
    {
      // The inner block ends the section and enumerator objects before the file is saved and the
      // node released.
      CXTPPropExchangeSection sec(pPX->GetSection(L"CustomProperties"));
      CXTPPropExchangeEnumeratorPtr pEnum(sec->GetEnumerator(L"CustomProperty"));
      POSITION pos = pEnum->GetPosition(static_cast<DWORD>(std::size(kCases)));
      int i = 0;
      for (const ConversionCase& cc : kCases) {
        CXTPPropExchangeSection secItem(pEnum->GetNext(pos));
        CString strName;
        // Written as P0, P1 and so on but asked for as p0, p1 after the load, so the lookup must
        // ignore the case of names that came from a file too.
        strName.Format(L"P%d", i++);
        CString strValue = cc.pszValue;
        long nType = cc.nType;
        secItem->ExchangeProp(L"Name", VT_LPSTR, &strName);
        // Sent as a string whatever the row's type, so the file holds the exact text of the table
        // and the type comes from "VariantType" alone.
        secItem->ExchangeProp(L"Value", VT_LPSTR, &strValue);
        if (nType >= 0) secItem->ExchangeProp(L"VariantType", VT_I4, &nType);
      }
    }
    EXPECT_EQ(pPX->SaveToFile(path.c_str()), S_OK);
    pPX->InternalRelease();
  }
  CXTPCalendarCustomProperties read;
  {
    auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Calendar");
    ASSERT_TRUE(pPX->LoadFromFile(path.c_str()));
    read.DoPropExchange(pPX);
    pPX->InternalRelease();
  }
  ASSERT_EQ(read.GetCount(), static_cast<int>(std::size(kCases)));
  int i = 0;
  for (const ConversionCase& cc : kCases) {
    CString strName;
    strName.Format(L"p%d", i++);
    COleVariant var;
    ASSERT_TRUE(read.GetProperty(strName, var)) << CStringA(strName).GetString();
    // Names the row in a failure message, since one loop checks them all.
    const std::string label = CStringA(cc.pszValue).GetString();
    EXPECT_EQ(V_VT(&var), cc.vtExpected) << label;
    if (cc.vtExpected == VT_R8) {
      EXPECT_DOUBLE_EQ(V_R8(&var), cc.dExpected) << label;
    }
    if (cc.vtExpected == VT_R4) {
      EXPECT_FLOAT_EQ(V_R4(&var), static_cast<float>(cc.dExpected)) << label;
    }
    if (cc.vtExpected == VT_DATE) {
      EXPECT_DOUBLE_EQ(V_DATE(&var), cc.dExpected) << label;
    }
    if (cc.vtExpected == VT_I4) {
      EXPECT_EQ(V_I4(&var), static_cast<long>(cc.dExpected)) << label;
    }
    if (cc.vtExpected == VT_BSTR) {
      EXPECT_STREQ(V_BSTR(&var), cc.pszValue) << label;
    }
  }
}

TEST(CustomProperties, SavedNameIsLowerCase) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"names.xml";
  CXTPCalendarCustomProperties props;
  props.SetProperty(L"Owner", COleVariant(L"Ann"));
  {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Calendar");
    props.DoPropExchange(pPX);
    EXPECT_EQ(pPX->SaveToFile(path.c_str()), S_OK);
    pPX->InternalRelease();
  }
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Calendar");
  ASSERT_TRUE(pPX->LoadFromFile(path.c_str()));
  {
    CXTPPropExchangeSection sec(pPX->GetSection(L"CustomProperties"));
    CXTPPropExchangeEnumeratorPtr pEnum(sec->GetEnumerator(L"CustomProperty"));
    // When loading, the number of items comes from the file, so 0 is passed; a position that isn't
    // null means there is at least one.
    POSITION pos = pEnum->GetPosition(0);
    ASSERT_NE(pos, nullptr);
    CXTPPropExchangeSection secItem(pEnum->GetNext(pos));
    CString strName;
    secItem->ExchangeProp(L"Name", VT_LPSTR, &strName);
    // Read through the exchange and not through the bag, whose case-blind lookup would hide how
    // the name was spelled in the file.
    EXPECT_STREQ(strName, L"owner");
    // GetNext has moved pos on; null after the first item means that the file holds exactly one.
    EXPECT_EQ(pos, nullptr);
  }
  pPX->InternalRelease();
}

}  // namespace
