// One exchange method saved and loaded through every store: each value
// type, the default rules both ways, sections, enumerators, objects by
// class, embedded archives and the 64-bit item data.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mfc/win/App.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeRegistry.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/TempDir.h"

// Objects exchanged by class.
class CTestShape : public CObject {
  DECLARE_SERIAL(CTestShape)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << m_nSize << m_strName;
    else
      ar >> m_nSize >> m_strName;
  }
  int m_nSize = 0;
  CString m_strName;
};
class CTestCircle : public CTestShape {
  DECLARE_SERIAL(CTestCircle)
};
class CTestOther : public CObject {
  DECLARE_SERIAL(CTestOther)
};
IMPLEMENT_SERIAL(CTestShape, CObject, 1)
IMPLEMENT_SERIAL(CTestCircle, CTestShape, 1)
IMPLEMENT_SERIAL(CTestOther, CObject, 1)

namespace {

using zel::testing::Bytes;

// A store that one exchange saves into and a later one loads from.
class Store {
 public:
  virtual ~Store() = default;
  virtual CXTPPropExchange* Open(BOOL bLoading) = 0;
  // Releases the root (after a save, what it wrote is kept).
  virtual void Close(CXTPPropExchange* pPX) { pPX->InternalRelease(); }
  // Which types the store keeps.
  virtual bool Keeps(VARTYPE vt) const = 0;
  // Whether a saver's defaults can leave values out.
  virtual bool SkipsDefaults() const { return true; }
};

class ArchiveStore : public Store {
 public:
  CXTPPropExchange* Open(BOOL bLoading) override {
    if (bLoading) {
      m_copy = m_bytes;
      m_copy.push_back(0);
      m_file = std::make_unique<CMemFile>(m_copy.data(), static_cast<UINT>(m_bytes.size()));
    } else {
      m_file = std::make_unique<CMemFile>();
    }
    m_ar = std::make_unique<CArchive>(m_file.get(), bLoading ? CArchive::load : CArchive::store);
    return new CXTPPropExchangeArchive(*m_ar);
  }
  void Close(CXTPPropExchange* pPX) override {
    const BOOL bLoading = pPX->IsLoading();
    pPX->InternalRelease();
    m_ar->Close();
    if (!bLoading) m_bytes = zel::testing::FileBytes(*m_file);
    m_ar.reset();
    m_file.reset();
  }
  bool Keeps(VARTYPE vt) const override { return vt != VT_BSTR; }
  bool SkipsDefaults() const override { return false; }

 private:
  Bytes m_bytes, m_copy;
  std::unique_ptr<CMemFile> m_file;
  std::unique_ptr<CArchive> m_ar;
};

class IniStore : public Store {
 public:
  CXTPPropExchange* Open(BOOL bLoading) override {
    auto* p = new CXTPPropExchangeIniFile(bLoading, nullptr, L"Root");
    p->AssignFile((m_dir / L"store.ini").c_str());
    return p;
  }
  bool Keeps(VARTYPE vt) const override { return vt != VT_BSTR && vt != VT_CY; }

 private:
  zel::testing::TempDir m_dir;
};

class RegistryStore : public Store {
 public:
  RegistryStore() {
    wchar_t name[80];
    swprintf(name, 80, L"Software\\ZelTests\\XtpPropExchange%lu", GetCurrentProcessId());
    m_path = name;
    RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &m_hKey, nullptr);
  }
  ~RegistryStore() override {
    RegCloseKey(m_hKey);
    AfxDelRegTreeHelper(HKEY_CURRENT_USER, m_path.c_str());
  }
  CXTPPropExchange* Open(BOOL bLoading) override {
    return new CXTPPropExchangeRegistry(bLoading, m_hKey, L"Root");
  }
  bool Keeps(VARTYPE vt) const override {
    return vt != VT_BSTR && vt != VT_CY && vt != VT_DATE && vt != VT_VARIANT;
  }

 private:
  std::wstring m_path;
  HKEY m_hKey = nullptr;
};

class XmlStore : public Store {
 public:
  explicit XmlStore(BOOL bCompact) : m_bCompact(bCompact) {}
  CXTPPropExchange* Open(BOOL bLoading) override {
    auto* p = new CXTPPropExchangeXMLNode(bLoading, nullptr, L"Root");
    if (bLoading)
      p->LoadFromFile(Path().c_str());
    else
      p->m_bCompactMode = m_bCompact;
    return p;
  }
  void Close(CXTPPropExchange* pPX) override {
    if (pPX->IsStoring()) {
      EXPECT_EQ(static_cast<CXTPPropExchangeXMLNode*>(pPX)->SaveToFile(Path().c_str()), S_OK);
    }
    pPX->InternalRelease();
  }
  bool Keeps(VARTYPE vt) const override { return vt != VT_CY; }

 private:
  std::wstring Path() const { return m_dir / L"store.xml"; }
  BOOL m_bCompact;
  zel::testing::TempDir m_dir;
};

struct StoreCase {
  const char* name;
  std::function<std::unique_ptr<Store>()> make;
};

std::string CaseName(const ::testing::TestParamInfo<StoreCase>& info) { return info.param.name; }

// One value of every type.
struct Values {
  short i2 = 0;
  LONG i4 = 0;
  float r4 = 0;
  double r8 = 0;
  CY cy = {};
  COleDateTime date;
  BSTR bstr = nullptr;
  BOOL b = FALSE;
  COleVariant var;
  BYTE ui1 = 0;
  CString str;
  RECT rc = {};
  POINT pt = {};

  Values() = default;
  Values(const Values&) = delete;
  ~Values() { SysFreeString(bstr); }
};

void Fill(Values& v, int k) {
  v.i2 = static_cast<short>(-1 - k);  // -1: the text stores write 65535
  v.i4 = -123456 - k;
  v.r4 = 1.5f + k;
  v.r8 = -2.25 - k;
  v.cy.int64 = 0x123456789ALL + k;
  v.date = COleDateTime(2020, 12, 25, 14, 30 + k, 0);
  SysFreeString(v.bstr);
  v.bstr = SysAllocString(k ? L"other" : L"wide\ttext\\n");
  v.b = k ? FALSE : TRUE;
  v.var = k ? L"variant other" : L"variant text";
  v.ui1 = static_cast<BYTE>(200 + k);
  v.str = k ? L"other" : L"line one\nline two\\ \t\r tabbed";
  v.rc = {-1 - k, 2, 300, -40000};
  v.pt = {7, -8 - k};
}

void Exchange(CXTPPropExchange* px, Values& v, const Values* d, std::map<VARTYPE, BOOL>* results) {
  auto run = [&](LPCTSTR name, VARTYPE vt, void* p, const void* def) {
    BOOL ok = px->ExchangeProp(name, vt, p, def);
    if (results) (*results)[vt] = ok;
  };
  run(L"I2", VT_I2, &v.i2, d ? &d->i2 : nullptr);
  run(L"I4", VT_I4, &v.i4, d ? &d->i4 : nullptr);
  run(L"R4", VT_R4, &v.r4, d ? &d->r4 : nullptr);
  run(L"R8", VT_R8, &v.r8, d ? &d->r8 : nullptr);
  run(L"CY", VT_CY, &v.cy, d ? &d->cy : nullptr);
  run(L"Date", VT_DATE, &v.date, d ? &d->date : nullptr);
  run(L"Bstr", VT_BSTR, &v.bstr, d ? static_cast<const void*>(d->bstr) : nullptr);
  run(L"Bool", VT_BOOL, &v.b, d ? &d->b : nullptr);
  run(L"Variant", VT_VARIANT, &v.var, d ? &d->var : nullptr);
  run(L"UI1", VT_UI1, &v.ui1, d ? &d->ui1 : nullptr);
  run(L"Str", VT_LPSTR, &v.str, d ? d->str.GetString() : nullptr);
  run(L"Rect", VT_PX_RECT, &v.rc, d ? &d->rc : nullptr);
  run(L"Point", VT_PX_POINT, &v.pt, d ? &d->pt : nullptr);
}

// Whether the value of type vt in a equals the one in b.
bool Same(VARTYPE vt, const Values& a, const Values& b) {
  switch (vt) {
    case VT_I2: return a.i2 == b.i2;
    case VT_I4: return a.i4 == b.i4;
    case VT_R4: return a.r4 == b.r4;
    case VT_R8: return a.r8 == b.r8;
    case VT_CY: return a.cy.int64 == b.cy.int64;
    case VT_DATE: return a.date == b.date;
    case VT_BSTR: return wcscmp(a.bstr ? a.bstr : L"", b.bstr ? b.bstr : L"") == 0;
    case VT_BOOL: return a.b == b.b;
    case VT_VARIANT: return a.var == b.var;
    case VT_UI1: return a.ui1 == b.ui1;
    case VT_LPSTR: return a.str == b.str;
    case VT_PX_RECT: return memcmp(&a.rc, &b.rc, sizeof(RECT)) == 0;
    case VT_PX_POINT: return memcmp(&a.pt, &b.pt, sizeof(POINT)) == 0;
  }
  return false;
}

const VARTYPE kTypes[] = {VT_I2,   VT_I4,      VT_R4,  VT_R8,     VT_CY,      VT_DATE,    VT_BSTR,
                          VT_BOOL, VT_VARIANT, VT_UI1, VT_LPSTR, VT_PX_RECT, VT_PX_POINT};

class PropExchangeRoundTrip : public ::testing::TestWithParam<StoreCase> {
 protected:
  void SetUp() override { m_store = GetParam().make(); }

  // Saves through save(px), then loads through load(px).
  void SaveThenLoad(const std::function<void(CXTPPropExchange*)>& save,
                    const std::function<void(CXTPPropExchange*)>& load) {
    CXTPPropExchange* px = m_store->Open(FALSE);
    save(px);
    m_store->Close(px);
    px = m_store->Open(TRUE);
    load(px);
    m_store->Close(px);
  }

  std::unique_ptr<Store> m_store;
};

TEST_P(PropExchangeRoundTrip, EveryTypeTheStoreKeepsReadsBackAndTheOthersFail) {
  Values saved, loaded;
  Fill(saved, 0);
  std::map<VARTYPE, BOOL> savedOk, loadedOk;
  SaveThenLoad([&](CXTPPropExchange* px) { Exchange(px, saved, nullptr, &savedOk); },
               [&](CXTPPropExchange* px) { Exchange(px, loaded, nullptr, &loadedOk); });
  for (VARTYPE vt : kTypes) {
    if (m_store->Keeps(vt)) {
      EXPECT_TRUE(savedOk[vt]) << "type " << vt;
      EXPECT_TRUE(loadedOk[vt]) << "type " << vt;
      EXPECT_TRUE(Same(vt, saved, loaded)) << "type " << vt;
    } else if (m_store->SkipsDefaults()) {
      // The binary stream passes such types over; the other stores fail them.
      EXPECT_FALSE(savedOk[vt]) << "type " << vt;
    }
  }
}

// A value equal to its default is left out: loading with other defaults
// gives those. With the saver's defaults switched off everything is written;
// with the loader's off, a missing value leaves the variable alone.
TEST_P(PropExchangeRoundTrip, DefaultsLeaveValuesOutAndBothSwitchesTurnThemOff) {
  Values a, b;
  Fill(a, 0);
  Fill(b, 1);
  for (BOOL bSaveDefaults : {TRUE, FALSE}) {
    Values saved, loaded;
    Fill(saved, 0);
    SaveThenLoad(
        [&](CXTPPropExchange* px) {
          px->UseDefaultOnSave(bSaveDefaults);
          Exchange(px, saved, &a, nullptr);
        },
        [&](CXTPPropExchange* px) { Exchange(px, loaded, &b, nullptr); });
    const bool bLeftOut = bSaveDefaults && m_store->SkipsDefaults();
    for (VARTYPE vt : kTypes) {
      if (!m_store->Keeps(vt)) continue;
      EXPECT_TRUE(Same(vt, loaded, bLeftOut ? b : a))
          << "type " << vt << (bSaveDefaults ? " with" : " without") << " saving defaults";
    }
  }
  if (!m_store->SkipsDefaults()) return;
  Values saved, loaded;
  Fill(saved, 0);
  Fill(loaded, 1);
  SaveThenLoad([&](CXTPPropExchange* px) { Exchange(px, saved, &a, nullptr); },
               [&](CXTPPropExchange* px) {
                 px->UseDefaultOnLoad(FALSE);
                 Exchange(px, loaded, &a, nullptr);
               });
  for (VARTYPE vt : kTypes)
    if (m_store->Keeps(vt)) {
      EXPECT_TRUE(Same(vt, loaded, b)) << "type " << vt;
    }
}

// Nested sections, the numbered enumerator (compact and by "Count") and
// the store's own enumerator, with a value after each to show that the
// reader stays in step.
TEST_P(PropExchangeRoundTrip, SectionsAndEnumeratorsNestAndCount) {
  // The item names around the length an enumerator keeps in place (31
  // characters) and one longer.
  struct List {
    LPCWSTR pszSection, pszItem;
    BOOL bCompact;
  };
  const List lists[] = {
      {L"Compact", L"Item", TRUE},
      {L"Counted", L"Entry", FALSE},
      {L"Longest", L"ItemNameOfThirtyOneCharactersXY", TRUE},
      {L"Longer", L"ItemNameOfThirtyTwoCharactersXYZ", FALSE},
      {L"Long", L"AnItemNameMuchLongerThanAnyNameKeptInPlace", TRUE},
  };
  constexpr int kLists = static_cast<int>(sizeof(lists) / sizeof(lists[0]));
  constexpr int kValues = 1 + 3 * kLists;
  auto exchange = [&](CXTPPropExchange* px, int* values, DWORD& nCount, int& nAfter) {
    px->ExchangeSchemaProp();
    {
      CXTPPropExchangeSection child(px->GetSection(L"Child"));
      CXTPPropExchangeSection grand(child->GetSection(L"Grand"));
      grand->ExchangeProp(L"Deep", VT_I4, &values[0]);
    }
    for (int k = 0; k < kLists; ++k) {
      // Each list in a section of its own: both kinds may count as "Count".
      const List& l = lists[k];
      CXTPPropExchangeSection list(px->GetSection(l.pszSection));
      CXTPPropExchangeEnumeratorPtr e(list->CreateEnumerator(l.pszItem));
      POSITION pos = e->Start(nCount, l.bCompact);
      DWORD i = 0;
      while (pos) {
        CXTPPropExchangeSection item(e->Next(pos));
        if (i < 3) item->ExchangeProp(L"Value", VT_I4, &values[1 + i + 3 * k]);
        ++i;
        if (px->IsStoring() && i == nCount) break;
      }
      if (px->IsLoading()) {
        EXPECT_EQ(i, 3u) << l.pszItem;
      }
    }
    px->ExchangeProp(L"After", VT_I4, &nAfter);
  };
  int saved[kValues] = {};
  for (int i = 0; i < kValues; ++i) saved[i] = 11 + 7 * i;
  int loaded[kValues] = {};
  DWORD nThree = 3, nAny = 0;
  int nAfter = 99, nAfterLoaded = 0;
  SaveThenLoad([&](CXTPPropExchange* px) { exchange(px, saved, nThree, nAfter); },
               [&](CXTPPropExchange* px) {
                 exchange(px, loaded, nAny, nAfterLoaded);
                 EXPECT_EQ(px->GetSchema(), XTP_PROPEXCHANGE_SCHEMA);
               });
  for (int i = 0; i < kValues; ++i) EXPECT_EQ(loaded[i], saved[i]) << "value " << i;
  EXPECT_EQ(nAfterLoaded, 99);
}

// An object by class: the stored class comes back, an unknown or foreign
// class fails and leaves the pointer alone, and embedded archives carry the
// object's own serialisation.
TEST_P(PropExchangeRoundTrip, ObjectsByClassAndEmbeddedArchives) {
  CTestCircle circle;
  circle.m_nSize = 5;
  circle.m_strName = L"round";
  ULONGLONG data = 0x0123456789ABCDEFull;
  CObject* pLoaded = nullptr;
  CTestShape copy;
  ULONGLONG dataLoaded = 0;
  SaveThenLoad(
      [&](CXTPPropExchange* px) {
        CXTPPropExchangeSection obj(px->GetSection(L"Object"));
        CObject* p = &circle;
        EXPECT_TRUE(obj->ExchangeObject(p, RUNTIME_CLASS(CTestShape)));
        EXPECT_TRUE(PX_SerializeObject(obj, L"Serialized", &circle));
        EXPECT_TRUE(PX_ItemData(obj, &data));
      },
      [&](CXTPPropExchange* px) {
        CXTPPropExchangeSection obj(px->GetSection(L"Object"));
        EXPECT_TRUE(obj->ExchangeObject(pLoaded, RUNTIME_CLASS(CTestShape)));
        EXPECT_TRUE(PX_SerializeObject(obj, L"Serialized", &copy));
        EXPECT_TRUE(PX_ItemData(obj, &dataLoaded));
      });
  ASSERT_NE(pLoaded, nullptr);
  EXPECT_EQ(pLoaded->GetRuntimeClass(), RUNTIME_CLASS(CTestCircle));
  delete pLoaded;
  EXPECT_EQ(copy.m_nSize, 5);
  EXPECT_EQ(copy.m_strName, L"round");
  EXPECT_EQ(dataLoaded, data);
}

// Numbered values after a count: a text store tells how far they reach, so
// a count beyond what it holds ends there unless the values it lacks, which
// savers leave out as defaults, are few; the stream cannot tell and keeps
// the count.
TEST_P(PropExchangeRoundTrip, NumberedValuesBoundTheirCount) {
  auto save = [](CXTPPropExchange* px) {
    CXTPPropExchangeSection items(px->GetSection(L"Items"));
    items->StoreCount(3);
    const struct {
      LPCWSTR pszName;
      int nValue;
    } values[] = {{L"Item0", 1}, {L"Item5", 2}, {L"ItemData7", 3}, {L"Item9x", 4},
                  {L"Itemize", 5}, {L"Item", 6}, {L"Other12", 7}};
    for (const auto& v : values) {
      int nValue = v.nValue, nZero = 0;
      items->ExchangeProp(v.pszName, VT_I4, &nValue, &nZero);
    }
  };
  constexpr DWORD kTail = XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL;
  SaveThenLoad(save, [&](CXTPPropExchange* px) {
    CXTPPropExchangeSection items(px->GetSection(L"Items"));
    EXPECT_EQ(items->LoadCount(), 3u);
    const bool bStream = !m_store->SkipsDefaults();
    EXPECT_EQ(items->NumberedValueLimit(L"Item"), bStream ? 0xFFFFFFFF : 6u);
    EXPECT_EQ(items->NumberedValueLimit(L"ItemData"), bStream ? 0xFFFFFFFF : 8u);
    EXPECT_EQ(items->NumberedValueLimit(L"Missing"), bStream ? 0xFFFFFFFF : 0u);
    const struct {
      DWORD nCount;
      LPCWSTR pszOther;
      DWORD nText;
    } cases[] = {
        {0, nullptr, 0},
        {3, nullptr, 3},
        {6 + kTail, nullptr, 6 + kTail},
        {7 + kTail, nullptr, 6},
        {0x7FFFFFFF, nullptr, 6},
        {7 + kTail, L"ItemData", 7 + kTail},
        {9 + kTail, L"ItemData", 8},
    };
    for (const auto& c : cases) {
      EXPECT_EQ(items->CountNumberedValues(c.nCount, L"Item", c.pszOther),
                bStream ? c.nCount : c.nText)
          << c.nCount << (c.pszOther ? " with item data" : "");
    }
  });
}

// How far numbered names reach, as values and as sections: numbers missing
// before a held one (items left out as defaults) share one allowance of
// the tail's length, so a damaged name's huge number ends the list at the
// held one before it; a name the lists never ask for counts for nothing.
TEST_P(PropExchangeRoundTrip, NumberedNamesReachNoFurtherThanTheirGapsAllow) {
  constexpr DWORD kTail = XTP_PROPEXCHANGE_MAX_SECTIONLESS_TAIL;
  const struct {
    std::vector<std::wstring> names;
    DWORD nReach;
  } rows[] = {
      {{L"Item0", L"Item1", L"Item2"}, 3},
      {{}, 0},
      {{L"Item0", L"Item65536"}, 1},
      {{L"Item0", L"Item" + std::to_wstring(kTail + 1)}, kTail + 2},
      {{L"Item0", L"Item" + std::to_wstring(kTail + 2)}, 1},
      {{L"Item" + std::to_wstring(kTail)}, kTail + 1},
      {{L"Item" + std::to_wstring(kTail + 1), L"Item" + std::to_wstring(kTail + 2)}, 0},
      {{L"Item0", L"Item4294967294"}, 1},
      {{L"Item0", L"Item4294967295"}, 1},
      {{L"Item0", L"Item02", L"Item002"}, 1},
      {{L"Item0", L"Item-1", L"Item-2", L"Item3x"}, 1},
      // 2000, 2999, 3998 and then 5997 numbers missing in all.
      {{L"Item2000", L"Item4000", L"Item6000", L"Item3000"}, 4001},
  };
  SaveThenLoad(
      [&](CXTPPropExchange* px) {
        for (size_t r = 0; r < std::size(rows); ++r) {
          CXTPPropExchangeSection row(px->GetSection((L"Row" + std::to_wstring(r)).c_str()));
          for (const std::wstring& name : rows[r].names) {
            int nValue = 1, nZero = 0;
            row->ExchangeProp(name.c_str(), VT_I4, &nValue, &nZero);
            CXTPPropExchangeSection item(row->GetSection(name.c_str()));
            item->ExchangeProp(L"V", VT_I4, &nValue, &nZero);
          }
        }
      },
      [&](CXTPPropExchange* px) {
        const bool bStream = !m_store->SkipsDefaults();
        for (size_t r = 0; r < std::size(rows); ++r) {
          CXTPPropExchangeSection row(px->GetSection((L"Row" + std::to_wstring(r)).c_str()));
          const DWORD nExpected = bStream ? 0xFFFFFFFF : rows[r].nReach;
          EXPECT_EQ(row->NumberedValueLimit(L"Item"), nExpected) << "values of row " << r;
          EXPECT_EQ(row->NumberedSectionLimit(L"Item"), nExpected) << "sections of row " << r;
        }
      });
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PropExchangeRoundTrip,
    ::testing::Values(StoreCase{"Archive", [] { return std::make_unique<ArchiveStore>(); }},
                      StoreCase{"Ini", [] { return std::make_unique<IniStore>(); }},
                      StoreCase{"Registry", [] { return std::make_unique<RegistryStore>(); }},
                      StoreCase{"XmlCompact", [] { return std::make_unique<XmlStore>(TRUE); }},
                      StoreCase{"XmlElements", [] { return std::make_unique<XmlStore>(FALSE); }}),
    CaseName);

// The text stores know classes by name: a name the module does not know, or
// a class of another kind, fails and leaves the pointer as it was; no
// stored class makes one of the expected class.
TEST(PropExchangeClasses, UnknownOrForeignClassFailsAndNoneGivesTheExpected) {
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"classes.ini";
  dir.Write(L"classes.ini", "[R\\Unknown]\r\nClass=CNoSuchClass\r\n[R\\Foreign]\r\nClass=CTestOther\r\n");
  CXTPPropExchangeIniFile px(TRUE, nullptr, L"R");
  px.AssignFile(path.c_str());
  CObject* const pSentinel = reinterpret_cast<CObject*>(0x10);
  for (const wchar_t* name : {L"Unknown", L"Foreign"}) {
    CXTPPropExchangeSection s(px.GetSection(name));
    CObject* p = pSentinel;
    EXPECT_FALSE(s->ExchangeObject(p, RUNTIME_CLASS(CTestShape))) << name;
    EXPECT_EQ(p, pSentinel) << name;
  }
  CXTPPropExchangeSection none(px.GetSection(L"None"));
  CObject* p = nullptr;
  ASSERT_TRUE(none->ExchangeObject(p, RUNTIME_CLASS(CTestShape)));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->GetRuntimeClass(), RUNTIME_CLASS(CTestShape));
  delete p;
}

// The enumerator with no items gives no position and, in a text store,
// stores no count (0 is the default).
TEST(PropExchangeEnumerator, EmptyGivesNoPositionAndStoresNoCount) {
  zel::testing::TempDir dir;
  {
    CXTPPropExchangeIniFile px(FALSE, nullptr, L"R");
    px.AssignFile((dir / L"e.ini").c_str());
    CXTPPropExchangeEnumeratorPtr e(px.CreateEnumerator(L"Item"));
    EXPECT_EQ(e->Start(0, FALSE), nullptr);
    DWORD n = 0;
    px.ExchangeProp(L"Other", VT_I4, &n, nullptr);  // makes the file
  }
  EXPECT_EQ(dir.Read(L"e.ini").find("Count"), std::string::npos);
}

}  // namespace
