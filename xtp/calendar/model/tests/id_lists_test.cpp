// The ID lists of an event: the array operations, the text form, the
// persistence through both stores, and the two kinds of index error.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "CalendarTestStore.h"
#include "xtp/calendar/model/XTPCalendarUIntArray.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"

namespace {

// Checks the ID array and its two persisted leaves through their public calls, comparing whole
// lists rather than single elements. Fill sets up a list, Values reads it back through GetAt, and
// Raised turns an exception into a number so that refusals can be compared like results. The store
// tests run twice, with the XML store and with the archive. Both openings use the same store
// object, so the saving exchange has to be closed before the loading one is opened.
std::vector<UINT> Values(CXTPCalendarUIntArray& ar) {
  std::vector<UINT> v;
  for (int i = 0; i < ar.GetSize(); ++i) v.push_back(ar.GetAt(i));
  return v;
}

// Duplicates stay, because Add appends without a search: {2, 5, 2} gives three elements. Emptying
// first lets a test reuse one array.
void Fill(CXTPCalendarUIntArray& ar, std::initializer_list<UINT> values) {
  ar.RemoveAll();
  for (UINT u : values) ar.Add(u);
}

// What an operation raised: 0 nothing, 1 the invalid-argument exception,
// else the SCODE of the COM error.
long Raised(const std::function<void()>& f) {
  // MFC exceptions are thrown as pointers, so they are caught as pointers and freed with Delete.
  // Other exception types pass through and fail the test.
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return 1;
  } catch (COleException* e) {
    // Copied before Delete, which ends the life of the exception object.
    const long sc = e->m_sc;
    e->Delete();
    return sc;
  }
  return 0;
}

// The saved text has its own field because reading normalises: "1,,2" is saved as "1,0,2", so
// input and output can differ.
struct TextCase {
  const wchar_t* pszText;
  std::vector<UINT> values;
  const wchar_t* pszSaved;
};

// An empty or non-numeric token counts as 0, while a trailing comma adds nothing. Numbers are read
// as signed and stop at the largest long, so 4294967295 becomes 0x7FFFFFFF, yet -1 is kept as
// 0xFFFFFFFF and is written as -1 again.
TEST(IdLists, TextFormsReadLaxlyAndWriteSigned) {
  const TextCase kCases[] = {
      {L"", {}, L""},
      {L"4", {4}, L"4"},
      {L"1,3,12", {1, 3, 12}, L"1,3,12"},
      {L"1,,2", {1, 0, 2}, L"1,0,2"},
      {L",5", {0, 5}, L"0,5"},
      {L"7,", {7}, L"7"},
      {L"x", {0}, L"0"},
      {L" 8, -1,+9z", {8, 0xFFFFFFFF, 9}, L"8,-1,9"},
      {L"4294967295", {0x7FFFFFFF}, L"2147483647"},
      {L"2,2", {2, 2}, L"2,2"},
  };
  for (const TextCase& tc : kCases) {
    CXTPCalendarUIntArray ar;
    ar.Add(99);  // replaced, not appended to
    ar.LoadFromString(tc.pszText);
    EXPECT_EQ(Values(ar), tc.values) << "text \"" << CStringA(tc.pszText).GetString() << "\"";
    EXPECT_STREQ(ar.SaveToString(), tc.pszSaved);
  }
  CXTPCalendarUIntArray ar;
  ar.Add(0x80000000u);
  EXPECT_STREQ(ar.SaveToString(), L"-2147483648") << "2^31 and above as negatives";
}

TEST(IdLists, AddIfNeedFindAndRemoveValue) {
  CXTPCalendarUIntArray ar;
  ar.LoadFromString(L"2,2");
  // The result is the index of the first match, and the list stays at two elements. For the
  // missing 5 it is the index of the new element, 2.
  EXPECT_EQ(ar.AddIfNeed(2), 0);
  EXPECT_EQ(ar.GetCount(), 2);
  EXPECT_EQ(ar.AddIfNeed(5), 2);
  EXPECT_EQ(ar.Find(5), 2);
  EXPECT_EQ(ar.Find(6), -1);

  Fill(ar, {2, 5, 2});
  // Removes all matches, not just the first: {2, 5, 2} becomes {5}. This is why RemoveID finds no
  // 2 afterwards.
  EXPECT_TRUE(ar.RemoveValue(2));
  EXPECT_EQ(Values(ar), std::vector<UINT>({5}));
  EXPECT_FALSE(ar.RemoveID(2));
  ar.RemoveAll();
  EXPECT_FALSE(ar.RemoveValue(2));
}

TEST(IdLists, ArrayOperationsGrowInsertAndCopy) {
  CXTPCalendarUIntArray ar, other;
  Fill(ar, {1, 2, 3});
  ar.InsertAt(1, 9, 2);
  EXPECT_EQ(Values(ar), std::vector<UINT>({1, 9, 9, 2, 3}));
  ar.InsertAt(7, 4);  // past the end: extends with zeros
  EXPECT_EQ(Values(ar), std::vector<UINT>({1, 9, 9, 2, 3, 0, 0, 4}));
  // Taking out both nines leaves {1, 2, 3, 0, 0, 4}. Setting index 7 then grows the list from six
  // to eight elements, with a zero at index 6.
  ar.RemoveAt(1, 2);
  ar.SetAtGrow(7, 8);
  EXPECT_EQ(Values(ar), std::vector<UINT>({1, 2, 3, 0, 0, 4, 0, 8}));
  ar.SetSize(2);
  ar.ElementAt(1) = 20;
  ar.SetAt(0, 10);
  EXPECT_EQ(Values(ar), std::vector<UINT>({10, 20}));

  Fill(other, {5, 6});
  // Append returns the index of the first element added, which is the old size, 2.
  EXPECT_EQ(ar.Append(other), 2);
  ar.InsertListAt(0, &other);
  ar.InsertListAt(0, nullptr);
  EXPECT_EQ(Values(ar), std::vector<UINT>({5, 6, 10, 20, 5, 6}));
  // Copying a list onto itself must keep its elements; a copy that emptied the target first would
  // lose them.
  ar.Copy(ar);
  EXPECT_EQ(ar.GetSize(), 6);
  other.Copy(ar);
  EXPECT_EQ(Values(other), Values(ar));
  EXPECT_EQ(ar.GetData()[2], 10u);
}

TEST(IdLists, IndexErrorsOfPlainAndAutomationAccessors) {
  CXTPCalendarUIntArray ar;
  Fill(ar, {7, 8});
  const long kInvalidArg = 1;
  EXPECT_EQ(Raised([&] { ar.GetAt(-1); }), kInvalidArg);
  EXPECT_EQ(Raised([&] { ar.GetAt(2); }), kInvalidArg);
  EXPECT_EQ(Raised([&] { ar.SetAt(2, 1); }), kInvalidArg);
  EXPECT_EQ(Raised([&] { ar.ElementAt(-1); }), kInvalidArg);
  EXPECT_EQ(Raised([&] { ar.SetAtGrow(-1, 1); }), kInvalidArg);
  EXPECT_EQ(Raised([&] { ar.InsertAt(-1, 1); }), kInvalidArg);
  EXPECT_EQ(Raised([&] { ar.InsertAt(0, 1, 0); }), kInvalidArg);
  // The index is valid but the range is not: 1 + 2 is past the size of 2.
  EXPECT_EQ(Raised([&] { ar.RemoveAt(1, 2); }), kInvalidArg);
  // Appending a list to itself is refused, unlike copying it onto itself.
  EXPECT_EQ(Raised([&] { ar.Append(ar); }), kInvalidArg);

  EXPECT_EQ(Raised([&] { ar.AutomationGetAt(-1); }), DISP_E_BADINDEX);
  EXPECT_EQ(Raised([&] { ar.AutomationGetAt(2); }), DISP_E_BADINDEX);
  EXPECT_EQ(Raised([&] { ar.AutomationSetAt(2, 1); }), DISP_E_BADINDEX);
  EXPECT_EQ(Raised([&] { ar.AutomationRemoveAt(-1); }), DISP_E_BADINDEX);
  EXPECT_EQ(Values(ar), std::vector<UINT>({7, 8})) << "failed calls change nothing";

  EXPECT_EQ(ar.AutomationGetAt(1), 8);
  ar.AutomationSetAt(0, -1);
  ar.AutomationAdd(3);
  ar.AutomationRemoveAt(1);
  EXPECT_EQ(Values(ar), std::vector<UINT>({0xFFFFFFFF, 3}));
  ar.AutomationRemoveAll();
  EXPECT_EQ(ar.GetSize(), 0);
}

// Both stores: what one list saves another loads, under the names of
// each leaf.
class IdListStores : public ::testing::TestWithParam<bool> {
 protected:
  std::unique_ptr<zel::testing::ExchangeStore> MakeStore() {
    return GetParam() ? zel::testing::MakeXmlStore() : zel::testing::MakeArchiveStore();
  }
};

TEST_P(IdListStores, LeavesRoundTripUnderTheirOwnNames) {
  auto store = MakeStore();
  CXTPCalendarEventCategoryIDs categories;
  CXTPCalendarIconIDs icons;
  categories.LoadFromString(L"4,1,4,-5");
  icons.LoadFromString(L"12");
  {
    CXTPPropExchange* pPX = store->Open(FALSE);
    categories.DoPropExchange(pPX);
    icons.DoPropExchange(pPX);
    // A null exchange and a null section name are both ignored. Neither may disturb what was
    // already saved, which the read below confirms.
    categories.DoPropExchange(nullptr);
    categories.DoPropExchange(pPX, nullptr, L"CategoryID");
    store->Close(pPX);
  }
  CXTPCalendarEventCategoryIDs categoriesRead;
  CXTPCalendarIconIDs iconsRead;
  categoriesRead.Add(77);  // loading replaces
  {
    CXTPPropExchange* pPX = store->Open(TRUE);
    categoriesRead.DoPropExchange(pPX);
    iconsRead.DoPropExchange(pPX);
    store->Close(pPX);
  }
  EXPECT_STREQ(categoriesRead.SaveToString(), L"4,1,4,-5");
  EXPECT_STREQ(iconsRead.SaveToString(), L"12");
}

// Writes the section by hand with version 2 and one readable value, 3. The load must drop that
// value and also the 1 already in the list, so an unknown version ends as an empty list.
TEST_P(IdListStores, OtherVersionsLoadEmpty) {
  auto store = MakeStore();
  {
    CXTPPropExchange* pPX = store->Open(FALSE);
    CXTPPropExchangeSection sec(pPX->GetSection(L"EventCategories"));
    long nVersion = 2;
    sec->ExchangeProp(L"Version", VT_I4, &nVersion);
    CXTPPropExchangeEnumeratorPtr pEnum(sec->GetEnumerator(L"CategoryID"));
    POSITION pos = pEnum->GetPosition(1);
    CXTPPropExchangeSection secItem(pEnum->GetNext(pos));
    long nValue = 3;
    secItem->ExchangeProp(L"Value", VT_I4, &nValue);
    store->Close(pPX);
  }
  CXTPCalendarEventCategoryIDs read;
  read.Add(1);
  CXTPPropExchange* pPX = store->Open(TRUE);
  read.DoPropExchange(pPX);
  store->Close(pPX);
  EXPECT_EQ(read.GetSize(), 0);
}

INSTANTIATE_TEST_SUITE_P(Stores, IdListStores, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Xml" : "Archive");
                         });

TEST(IdLists, XmlLayoutInsideTheSection) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"ids.xml";
  CXTPCalendarIconIDs icons;
  icons.LoadFromString(L"3,9");
  {
    auto* pPX = new CXTPPropExchangeXMLNode(FALSE, nullptr, L"Calendar");
    icons.DoPropExchange(pPX);
    EXPECT_EQ(pPX->SaveToFile(path.c_str()), S_OK);
    pPX->InternalRelease();
  }
  auto* pPX = new CXTPPropExchangeXMLNode(TRUE, nullptr, L"Calendar");
  ASSERT_TRUE(pPX->LoadFromFile(path.c_str()));
  {
    CXTPPropExchangeSection sec(pPX->GetSection(L"CustomIcons"));
    // "Version" 1 equals its default, which the XML store leaves out.
    long nVersion = 0;
    // A default of -1 tells a missing property from a stored 1: the property reads as -1 only when
    // the file does not hold it.
    const long nMissing = -1;
    sec->ExchangeProp(L"Version", VT_I4, &nVersion, &nMissing);
    EXPECT_EQ(nVersion, -1);
    CXTPPropExchangeEnumeratorPtr pEnum(sec->GetEnumerator(L"IconID"));
    POSITION pos = pEnum->GetPosition(0);
    std::vector<long> values;
    while (pos) {
      CXTPPropExchangeSection secItem(pEnum->GetNext(pos));
      // Reset for each item, so an item without a value would show up as -1 instead of repeating
      // the one before.
      long nValue = -1;
      secItem->ExchangeProp(L"Value", VT_I4, &nValue);
      values.push_back(nValue);
    }
    EXPECT_EQ(values, std::vector<long>({3, 9}));
  }
  pPX->InternalRelease();
}

}  // namespace
