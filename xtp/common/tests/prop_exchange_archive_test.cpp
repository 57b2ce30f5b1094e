// The binary store: the byte layouts of every value, counts, blocks, the
// schema marker and the archive's own class and object records; streams cut
// short or damaged end in FALSE or the archive's exception.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"

class CArchivedShape : public CObject {
  DECLARE_SERIAL(CArchivedShape)
 public:
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring())
      ar << m_nSize;
    else
      ar >> m_nSize;
  }
  LONG m_nSize = 0;
};
class CArchivedSquare : public CArchivedShape {
  DECLARE_SERIAL(CArchivedSquare)
};
class CArchivedStranger : public CObject {
  DECLARE_SERIAL(CArchivedStranger)
};
IMPLEMENT_SERIAL(CArchivedShape, CObject, 1)
IMPLEMENT_SERIAL(CArchivedSquare, CArchivedShape, 5 | VERSIONABLE_SCHEMA)
IMPLEMENT_SERIAL(CArchivedStranger, CObject, 1)

namespace {

using zel::testing::ArchiveBytes;
using zel::testing::ArchiveCause;
using zel::testing::Bytes;
using zel::testing::LoadArchive;

Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<BYTE>(v));
  return out;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string Hex(const Bytes& b) {
  std::string s;
  char h[4];
  for (size_t i = 0; i < b.size() && i < 64; ++i) {
    wsprintfA(h, "%02X ", b[i]);
    s += h;
  }
  if (b.size() > 64) s += "... (" + std::to_string(b.size()) + " bytes)";
  return s;
}

#define EXPECT_BYTES(expected, actual) \
  EXPECT_TRUE((expected) == (actual)) << "expected " << Hex(expected) << "\n  actual " << Hex(actual)

// The bytes that save(px) writes through a storing exchange.
template <class F>
Bytes Saved(F&& save) {
  return ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    save(px);
  });
}

struct LayoutCase {
  const char* name;
  VARTYPE vt;
  std::function<void*()> value;  // a fresh value, kept alive by the case
  Bytes bytes;
};

// Each type's layout; names and defaults play no part.
TEST(PropExchangeArchive, EachTypeHasItsLayout) {
  static short i2 = -2;
  static LONG i4 = 0x01020304;
  static float r4 = 1.0f;
  static double r8 = -2.0;
  static CY cy;
  cy.int64 = 0x0000000200000001LL;
  static COleDateTime date;
  date.m_dt = 1.0;
  static BSTR bstr = SysAllocString(L"ignored");
  static BOOL b = TRUE;
  static COleVariant var(5L);
  static BYTE ui1 = 0xAB;
  static CString str = L"ab";
  static RECT rc = {1, -1, 0x100, 2};
  static POINT pt = {3, 4};
  const LayoutCase cases[] = {
      {"I2", VT_I2, [] { return static_cast<void*>(&i2); }, B({0xFE, 0xFF})},
      {"I4", VT_I4, [] { return static_cast<void*>(&i4); }, B({4, 3, 2, 1})},
      {"R4", VT_R4, [] { return static_cast<void*>(&r4); }, B({0, 0, 0x80, 0x3F})},
      {"R8", VT_R8, [] { return static_cast<void*>(&r8); }, B({0, 0, 0, 0, 0, 0, 0, 0xC0})},
      {"CY", VT_CY, [] { return static_cast<void*>(&cy); }, B({1, 0, 0, 0, 2, 0, 0, 0})},
      {"DATE", VT_DATE, [] { return static_cast<void*>(&date); },
       B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"BSTR", VT_BSTR, [] { return static_cast<void*>(&bstr); }, Bytes{}},
      {"BOOL", VT_BOOL, [] { return static_cast<void*>(&b); }, B({1, 0, 0, 0})},
      {"VARIANT", VT_VARIANT, [] { return static_cast<void*>(&var); }, B({3, 0, 5, 0, 0, 0})},
      {"UI1", VT_UI1, [] { return static_cast<void*>(&ui1); }, B({0xAB})},
      {"LPSTR", VT_LPSTR, [] { return static_cast<void*>(&str); },
       B({0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b', 0})},
      {"RECT", VT_PX_RECT, [] { return static_cast<void*>(&rc); },
       B({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0, 0, 2, 0, 0, 0})},
      {"POINT", VT_PX_POINT, [] { return static_cast<void*>(&pt); }, B({3, 0, 0, 0, 4, 0, 0, 0})},
  };
  for (const LayoutCase& c : cases) {
    Bytes bytes = Saved([&](CXTPPropExchange& px) {
      EXPECT_TRUE(px.ExchangeProp(L"Name", c.vt, c.value(), c.value()));  // default = value
    });
    EXPECT_BYTES(c.bytes, bytes) << c.name;
  }
}

TEST(PropExchangeArchive, LongStringsAndCountsTakeTheirLongerForms) {
  CString str;
  for (int i = 0; i < 300; ++i) str.AppendChar(L'x');
  Bytes bytes = Saved([&](CXTPPropExchange& px) {
    px.ExchangeProp(L"S", VT_LPSTR, &str);
    px.StoreCount(0xFFFE);
    px.StoreCount(70000);
  });
  ASSERT_EQ(bytes.size(), 6u + 600u + 2u + 6u);
  EXPECT_BYTES(B({0xFF, 0xFE, 0xFF, 0xFF, 0x2C, 0x01}), Bytes(bytes.begin(), bytes.begin() + 6));
  EXPECT_BYTES(B({0xFE, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}), Bytes(bytes.end() - 8, bytes.end()));
}

// The compact enumerator of 70000 items: the word 0xFFFF and the doubleword
// before the items, which follow in order with nothing of their names.
TEST(PropExchangeArchive, SeventyThousandItemsCountAsWordAndDoubleword) {
  const DWORD n = 70000;
  Bytes bytes = Saved([&](CXTPPropExchange& px) {
    CXTPPropExchangeEnumeratorPtr e(px.CreateEnumerator(L"Item"));
    POSITION pos = e->Start(n);
    for (DWORD i = 0; i < n; ++i) {
      CXTPPropExchangeSection item(e->Next(pos));
      WORD w = static_cast<WORD>(i);
      item->ExchangeProp(L"Value", VT_I2, &w);
    }
    EXPECT_EQ(pos, nullptr);
  });
  ASSERT_EQ(bytes.size(), 6u + 2u * n);
  EXPECT_BYTES(B({0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00, 0, 0, 1, 0}), Bytes(bytes.begin(), bytes.begin() + 10));
  DWORD nRead = 0, nItems = 0;
  bool bInOrder = true;
  LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    CXTPPropExchangeEnumeratorPtr e(px.CreateEnumerator(L"Item"));
    POSITION pos = e->Start(0);
    nRead = e->ItemCount();
    while (pos) {
      CXTPPropExchangeSection item(e->Next(pos));
      WORD w = 0;
      item->ExchangeProp(L"Value", VT_I2, &w);
      bInOrder = bInOrder && w == static_cast<WORD>(nItems);
      ++nItems;
    }
  });
  EXPECT_EQ(nRead, n);
  EXPECT_EQ(nItems, n);
  EXPECT_TRUE(bInOrder);
}

TEST(PropExchangeArchive, SchemaMarkerIsPeekedAndAnOldStreamReadsAsSeventeen) {
  Bytes bytes = Saved([](CXTPPropExchange& px) { px.ExchangeSchemaProp(); });
  EXPECT_BYTES(B({0xBF, 0xAD, 0xF0, 0x0F, 39, 0, 0, 0}), bytes);
  LoadArchive(bytes + B({7, 0, 0, 0}), [](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = 0;
    px.ExchangeSchemaProp();
    EXPECT_EQ(px.GetSchema(), 39);
    LONG n = 0;
    px.ExchangeProp(L"N", VT_I4, &n);
    EXPECT_EQ(n, 7);
  });
  // Without the marker nothing is consumed; also when fewer than four bytes
  // are left.
  for (const Bytes& old : {B({5, 0, 0, 0}), B({5, 0})}) {
    LoadArchive(old, [&](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      px.ExchangeSchemaProp();
      EXPECT_EQ(px.GetSchema(), 17);
      BYTE first = 0;
      EXPECT_EQ(px.ReadBlock(L"", &first, 1), 1u);
      EXPECT_EQ(first, 5);
    });
  }
}

// A block is its count and its bytes; a count the data do not back fails
// the exchange and a caller's buffer too small for the block is refused.
TEST(PropExchangeArchive, BlocksAreCountedAndShortDataFail) {
  BYTE data[] = {0, 0xFF, 0x3C};
  Bytes bytes = Saved([&](CXTPPropExchange& px) {
    BYTE* p = data;
    DWORD n = sizeof(data);
    EXPECT_TRUE(px.ExchangeBlock(L"B", p, n));
    px.WriteBlock(L"Raw", data, 2);
  });
  EXPECT_BYTES(B({3, 0, 0, 0xFF, 0x3C, 0, 0xFF}), bytes);
  LoadArchive(bytes, [](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    BYTE* p = nullptr;
    DWORD n = 0;
    ASSERT_TRUE(px.ExchangeBlock(L"B", p, n));
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(p[2], 0x3C);
    free(p);
  });
  LoadArchive(bytes, [](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    BYTE small[2];
    BYTE* p = small;
    DWORD n = sizeof(small);
    EXPECT_FALSE(px.ExchangeBlock(L"B", p, n));
  });
  // A count of 0xFFFFFFFE over three bytes: FALSE, without the allocation.
  LoadArchive(B({0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 1, 2, 3}), [](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    BYTE* p = nullptr;
    DWORD n = 0;
    EXPECT_FALSE(px.ExchangeBlock(L"B", p, n));
    EXPECT_EQ(p, nullptr);
  });
}

// Classes are the archive's own records: a new class with its schema and
// 8-bit name, later a back-reference; the object takes the next index, so a
// later write of it through the archive is a reference to it.
TEST(PropExchangeArchive, ClassRecordsAndTheObjectMapAreTheArchives) {
  CArchivedSquare square;
  square.m_nSize = 9;
  Bytes bytes = Saved([&](CXTPPropExchange& px) {
    CObject* p = &square;
    EXPECT_TRUE(px.ExchangeObject(p, RUNTIME_CLASS(CArchivedShape)));
    EXPECT_TRUE(PX_SerializeObject(&px, L"Inline", &square));
    CRuntimeClass* pClass = RUNTIME_CLASS(CArchivedSquare);
    EXPECT_TRUE(px.ExchangeClass(L"Again", pClass, nullptr));
    *px.OpenArchive(L"") << static_cast<const CObject*>(&square);
  });
  const Bytes name = {'C', 'A', 'r', 'c', 'h', 'i', 'v', 'e', 'd', 'S', 'q', 'u', 'a', 'r', 'e'};
  EXPECT_BYTES(B({0xFF, 0xFF, 5, 0, 15, 0}) + name + B({9, 0, 0, 0}) + B({0x01, 0x80}) +
                   B({0x02, 0x00}),
               bytes);

  LoadArchive(bytes, [](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    CObject* p = nullptr;
    ASSERT_TRUE(px.ExchangeObject(p, RUNTIME_CLASS(CArchivedShape)));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetRuntimeClass(), RUNTIME_CLASS(CArchivedSquare));
    EXPECT_EQ(px.GetSchema(), 5);  // the class record's
    EXPECT_TRUE(PX_SerializeObject(&px, L"Inline", p));
    EXPECT_EQ(static_cast<CArchivedSquare*>(p)->m_nSize, 9);
    CRuntimeClass* pClass = nullptr;
    EXPECT_TRUE(px.ExchangeClass(L"Again", pClass, nullptr));
    EXPECT_EQ(pClass, RUNTIME_CLASS(CArchivedSquare));
    CObject* pAgain = nullptr;
    ar >> pAgain;
    EXPECT_EQ(pAgain, p);
    delete p;
  });
}

TEST(PropExchangeArchive, UnknownOrForeignClassRaisesBadClass) {
  Bytes stranger = Saved([](CXTPPropExchange& px) {
    CArchivedStranger s;
    CObject* p = &s;
    px.ExchangeObject(p, nullptr);
  });
  Bytes unknown = B({0xFF, 0xFF, 1, 0, 4, 0, 'C', 'N', 'o', 'p'});
  for (const Bytes& bytes : {stranger, unknown}) {
    LoadArchive(bytes, [](CArchive& ar) {
      CXTPPropExchangeArchive px(ar);
      CObject* p = nullptr;
      EXPECT_EQ(ArchiveCause([&] { px.ExchangeObject(p, RUNTIME_CLASS(CArchivedShape)); }),
                CArchiveException::badClass);
      EXPECT_EQ(p, nullptr);
    });
  }
}

TEST(PropExchangeArchive, SectionsShareTheStreamAndTheQueriesAnswer) {
  CArchivedShape owner;
  Bytes bytes = Saved([&](CXTPPropExchange& px) {
    px.m_pOwner = &owner;
    px.UseDefaultOnSave(FALSE);
    EXPECT_FALSE(px.MaySkipDefaults());
    EXPECT_TRUE(px.StoresBinaryNatively());
    CXTPPropExchangeSection s(px.GetSection(L"Ignored"));
    EXPECT_EQ(s->m_pOwner, &owner);
    EXPECT_FALSE(s->m_bDefaultsOnSave);
    EXPECT_FALSE(s->IsLoading());
    LONG n = 1;
    s->ExchangeProp(L"A", VT_I4, &n);
    n = 2;
    px.ExchangeProp(L"B", VT_I4, &n);
  });
  EXPECT_BYTES(B({1, 0, 0, 0, 2, 0, 0, 0}), bytes);
}

// The reader of the robustness runs: every operation, the way a consumer
// reads a file of its own.
void ReadEverything(CArchive& ar) {
  CXTPPropExchangeArchive px(ar);
  px.ExchangeSchemaProp();
  short i2;
  LONG i4;
  float r4;
  double r8;
  CY cy;
  COleDateTime date;
  COleVariant var;
  BYTE ui1;
  CString str;
  RECT rc;
  POINT pt;
  px.ExchangeProp(L"", VT_I2, &i2);
  px.ExchangeProp(L"", VT_I4, &i4);
  px.ExchangeProp(L"", VT_R4, &r4);
  px.ExchangeProp(L"", VT_R8, &r8);
  px.ExchangeProp(L"", VT_CY, &cy);
  px.ExchangeProp(L"", VT_DATE, &date);
  px.ExchangeProp(L"", VT_VARIANT, &var);
  px.ExchangeProp(L"", VT_UI1, &ui1);
  px.ExchangeProp(L"", VT_LPSTR, &str);
  px.ExchangeProp(L"", VT_PX_RECT, &rc);
  px.ExchangeProp(L"", VT_PX_POINT, &pt);
  BYTE* pBlock = nullptr;
  DWORD nBlock = 0;
  if (px.ExchangeBlock(L"", pBlock, nBlock)) free(pBlock);
  CObject* pObject = nullptr;
  if (px.ExchangeObject(pObject, RUNTIME_CLASS(CArchivedShape))) delete pObject;
  CXTPPropExchangeEnumeratorPtr e(px.CreateEnumerator(L"Item"));
  POSITION pos = e->Start(0);
  // Items cost at least a byte each: a bogus count ends at the data's end.
  while (pos) {
    CXTPPropExchangeSection item(e->Next(pos));
    BYTE b;
    item->ExchangeProp(L"", VT_UI1, &b);
  }
}

Bytes RichStream() {
  return Saved([](CXTPPropExchange& px) {
    px.ExchangeSchemaProp();
    short i2 = -1;
    LONG i4 = 77;
    float r4 = 2.5f;
    double r8 = 3.25;
    CY cy;
    cy.int64 = 12345;
    COleDateTime date(2020, 12, 25, 14, 30, 0);
    COleVariant var(L"text");
    BYTE ui1 = 7;
    CString str = L"string";
    RECT rc = {1, 2, 3, 4};
    POINT pt = {5, 6};
    px.ExchangeProp(L"", VT_I2, &i2);
    px.ExchangeProp(L"", VT_I4, &i4);
    px.ExchangeProp(L"", VT_R4, &r4);
    px.ExchangeProp(L"", VT_R8, &r8);
    px.ExchangeProp(L"", VT_CY, &cy);
    px.ExchangeProp(L"", VT_DATE, &date);
    px.ExchangeProp(L"", VT_VARIANT, &var);
    px.ExchangeProp(L"", VT_UI1, &ui1);
    px.ExchangeProp(L"", VT_LPSTR, &str);
    px.ExchangeProp(L"", VT_PX_RECT, &rc);
    px.ExchangeProp(L"", VT_PX_POINT, &pt);
    BYTE block[] = {1, 2, 3};
    BYTE* p = block;
    DWORD n = 3;
    px.ExchangeBlock(L"", p, n);
    CArchivedSquare square;
    CObject* pObject = &square;
    px.ExchangeObject(pObject, RUNTIME_CLASS(CArchivedShape));
    CXTPPropExchangeEnumeratorPtr e(px.CreateEnumerator(L"Item"));
    POSITION pos = e->Start(2);
    for (int i = 0; i < 2; ++i) {
      CXTPPropExchangeSection item(e->Next(pos));
      BYTE b = static_cast<BYTE>(i);
      item->ExchangeProp(L"", VT_UI1, &b);
    }
  });
}

// What must hold for any input: the read ends normally or with an archive
// exception (end of file, bad class, bad index, bad schema, a string that
// no string can hold).
std::string ReadsSafely(const Bytes& bytes) {
  try {
    LoadArchive(bytes, ReadEverything);
  } catch (CArchiveException* e) {
    e->Delete();
  } catch (CException* e) {
    e->Delete();
    return "a framework exception other than the archive's";
  }
  return std::string();
}

TEST(PropExchangeArchiveRobustness, EveryCutOfARichStreamEndsInEndOfFile) {
  const Bytes full = RichStream();
  EXPECT_EQ(ReadsSafely(full), "");
  EXPECT_EQ(ArchiveCause([&] { LoadArchive(full, ReadEverything); }), -1);
  for (size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + n);
    // Only the block may fail quietly; every other short read is the
    // archive's end of file.
    const int cause = ArchiveCause([&] { LoadArchive(cut, ReadEverything); });
    EXPECT_EQ(cause, CArchiveException::endOfFile) << "cut at " << n;
  }
}

TEST(PropExchangeArchiveRobustness, MutatedStreamsEndInTheArchivesError) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzBytes({RichStream()}, ReadsSafely, zel::testing::FromEnvironment(options));
}

}  // namespace
