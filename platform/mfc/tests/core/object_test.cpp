/*
 * Checks the run-time class records that the DECLARE_ and IMPLEMENT_ macros attach to classes
 * derived from CObject. A small hierarchy covers the levels of support, from type identity through
 * creation to serialization, and the tests compare record fields, walk base chains, look classes
 * up by name and create objects from what they find. Records are found by bare class name, without
 * a namespace, so the test classes need names that are distinct across the program. Serial
 * extraction runs against a minimal archive class in serial_probe.
 */
#include <gtest/gtest.h>

#include <memory>

#include "mfc/core/Exceptions.h"
#include "mfc/core/Object.h"

namespace {
// Counts runs of the CTestCircle constructor, which includes those for each CTestRing. Several
// tests create such objects, so a test compares with a value taken beforehand and not with a fixed
// total.
int g_constructed = 0;
}

// A small hierarchy: dynamic only, creatable, serializable, versionable.
class CTestShape : public CObject {
  // Gives the class a record but no creator, so creating an object from it answers null.
  DECLARE_DYNAMIC(CTestShape)
};
IMPLEMENT_DYNAMIC(CTestShape, CObject)

class CTestCircle : public CTestShape {
  // The macro adds a static creator as a member of the class, which is why it can reach the
  // protected constructor.
  DECLARE_DYNCREATE(CTestCircle)
 protected:
  CTestCircle() { ++g_constructed; }  // creation by name needs no public constructor
 public:
  // Set only by construction, so reading 7 back shows that the constructor really ran.
  int m_radius = 7;
};
IMPLEMENT_DYNCREATE(CTestCircle, CTestShape)

class CTestRing : public CTestCircle {
  DECLARE_SERIAL(CTestRing)
 public:
  CTestRing() = default;
  double m_inner = 0;
};
// The last argument is the schema number stored in the record. Only the class part is implemented
// here, without the extraction operator that IMPLEMENT_SERIAL adds.
ZEL_MFC_IMPLEMENT_SERIAL_CLASS(CTestRing, CTestCircle, 2)

class CTestVersioned : public CObject {
  DECLARE_SERIAL(CTestVersioned)
};
// The flag is the top bit and shares the field with the number: 39 is 0x27, so the record holds
// 0x80000027.
ZEL_MFC_IMPLEMENT_SERIAL_CLASS(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 39)

// Creation fails inside the constructor.
class CTestNoMemory : public CObject {
  DECLARE_DYNCREATE(CTestNoMemory)
 public:
  CTestNoMemory() { AfxThrowMemoryException(); }
};
IMPLEMENT_DYNCREATE(CTestNoMemory, CObject)

// IMPLEMENT_SERIAL in full, against a stand-in archive in its own namespace
// (the real archive's tests do the round trip).
namespace serial_probe {
// The macro below names CArchive without a namespace, so inside serial_probe it picks this class.
// The operator it defines needs nothing more than ReadObject.
class CArchive {
 public:
  // Notes which class was asked for and answers the object the test put in place. Ownership does
  // not change hands.
  CObject* ReadObject(const CRuntimeClass* pClass) {
    requested = pClass;
    return next;
  }
  const CRuntimeClass* requested = nullptr;
  CObject* next = nullptr;
};

class CProbeItem : public CObject {
  DECLARE_SERIAL(CProbeItem)
};
IMPLEMENT_SERIAL(CProbeItem, CObject, 1)
}  // namespace serial_probe

namespace {

// Without its own run-time class, a derived class answers its base's record.
class CPlainDerived : public CTestShape {};

struct RecordCase {
  const CRuntimeClass* record;
  const char* name;
  int size;
  UINT schema;
  const CRuntimeClass* base;
  bool creatable;
  bool serializable;
};

TEST(RuntimeClass, RecordsDescribeTheirClass) {
  // Schema 0xFFFF marks a class without serialization, so it appears in just the rows whose last
  // column is false.
  const RecordCase cases[] = {
      {RUNTIME_CLASS(CObject), "CObject", sizeof(CObject), 0xFFFF, nullptr, false, false},
      {RUNTIME_CLASS(CTestShape), "CTestShape", sizeof(CTestShape), 0xFFFF,
       RUNTIME_CLASS(CObject), false, false},
      {RUNTIME_CLASS(CTestCircle), "CTestCircle", sizeof(CTestCircle), 0xFFFF,
       RUNTIME_CLASS(CTestShape), true, false},
      {RUNTIME_CLASS(CTestRing), "CTestRing", sizeof(CTestRing), 2, RUNTIME_CLASS(CTestCircle),
       true, true},
      {RUNTIME_CLASS(CTestVersioned), "CTestVersioned", sizeof(CTestVersioned), 0x80000027u,
       RUNTIME_CLASS(CObject), true, true},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(c.record->m_lpszClassName, c.name);
    EXPECT_EQ(c.record->m_nObjectSize, c.size);
    EXPECT_EQ(c.record->m_wSchema, c.schema);
    EXPECT_EQ(c.record->m_pBaseClass, c.base);
    EXPECT_EQ(c.record->m_pfnCreateObject != nullptr, c.creatable);
    EXPECT_EQ(c.record->FromName(c.name), c.record);
    // Owns the new object, or holds null for a class that cannot be created. The assertion after
    // it stops the test if that does not match the table.
    std::unique_ptr<CObject> made(c.record->CreateObject());
    ASSERT_EQ(made != nullptr, c.creatable);
    if (made) {
      EXPECT_EQ(made->GetRuntimeClass(), c.record);
      EXPECT_EQ(made->IsSerializable() != FALSE, c.serializable);
    }
  }
}

TEST(RuntimeClass, IsKindOfFollowsTheBaseChainOnly) {
  CTestRing ring;
  // Asking through the base type shows that the record comes from a virtual call and not from the
  // static type.
  const CObject& asObject = ring;
  EXPECT_EQ(asObject.GetRuntimeClass(), RUNTIME_CLASS(CTestRing));
  for (const CRuntimeClass* base : {RUNTIME_CLASS(CTestRing), RUNTIME_CLASS(CTestCircle),
                                    RUNTIME_CLASS(CTestShape), RUNTIME_CLASS(CObject)}) {
    EXPECT_TRUE(asObject.IsKindOf(base)) << base->m_lpszClassName;
  }
  // The two classes share only CObject, and a common base does not make them kin.
  EXPECT_FALSE(asObject.IsKindOf(RUNTIME_CLASS(CTestVersioned)));

  std::unique_ptr<CObject> circle(RUNTIME_CLASS(CTestCircle)->CreateObject());
  EXPECT_TRUE(circle->IsKindOf(RUNTIME_CLASS(CTestShape)));
  EXPECT_FALSE(circle->IsKindOf(RUNTIME_CLASS(CTestRing)));
  // The relation runs from derived to base, never the other way; a null base answers FALSE.
  EXPECT_FALSE(RUNTIME_CLASS(CTestShape)->IsDerivedFrom(RUNTIME_CLASS(CTestCircle)));
  EXPECT_FALSE(RUNTIME_CLASS(CTestShape)->IsDerivedFrom(nullptr));

  CPlainDerived plain;
  // The class has no macro of its own, so it inherits the virtual function of CTestShape and
  // cannot be told apart from it by record.
  EXPECT_EQ(plain.GetRuntimeClass(), RUNTIME_CLASS(CTestShape));
  EXPECT_FALSE(plain.IsSerializable());
}

TEST(RuntimeClass, FromNameIsExactAndCaseSensitive) {
  EXPECT_EQ(CRuntimeClass::FromName("CTestCircle"), RUNTIME_CLASS(CTestCircle));
  EXPECT_EQ(CRuntimeClass::FromName(L"CTestCircle"), RUNTIME_CLASS(CTestCircle));
  EXPECT_EQ(CRuntimeClass::FromName(L"CObject"), RUNTIME_CLASS(CObject));
  // These differ from real names by case, a missing last letter or a trailing blank, or name
  // nothing at all.
  for (const char* name : {"ctestcircle", "CTestCircl", "CTestCircle ", "", "CNoSuchClass"}) {
    EXPECT_EQ(CRuntimeClass::FromName(name), nullptr) << '"' << name << '"';
  }
  EXPECT_EQ(CRuntimeClass::FromName(L"CTEST\u00C9Circle"), nullptr);
  // The casts choose the overload; a bare nullptr would fit both.
  EXPECT_EQ(CRuntimeClass::FromName(static_cast<LPCSTR>(nullptr)), nullptr);
  EXPECT_EQ(CRuntimeClass::FromName(static_cast<LPCWSTR>(nullptr)), nullptr);
}

TEST(RuntimeClass, CreateObjectByName) {
  const int before = g_constructed;
  std::unique_ptr<CObject> circle(CRuntimeClass::CreateObject("CTestCircle"));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetRuntimeClass(), RUNTIME_CLASS(CTestCircle));
  // The cast is valid because the class was checked just before.
  EXPECT_EQ(static_cast<CTestCircle*>(circle.get())->m_radius, 7);
  // Checked before the ring is created, since that runs the same constructor again.
  EXPECT_EQ(g_constructed, before + 1);

  std::unique_ptr<CObject> ring(CRuntimeClass::CreateObject(L"CTestRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->IsKindOf(RUNTIME_CLASS(CTestRing)));

  // Dynamic-only classes and unknown names give no object.
  EXPECT_EQ(CRuntimeClass::CreateObject("CTestShape"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject(L"CObject"), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("CNoSuchClass"), nullptr);
}

TEST(RuntimeClass, CreateObjectAnswersNullWhenMemoryRunsOut) {
  // The constructor throws a memory exception, and CreateObject turns it into null instead of
  // passing it on.
  EXPECT_EQ(RUNTIME_CLASS(CTestNoMemory)->CreateObject(), nullptr);
  EXPECT_EQ(CRuntimeClass::CreateObject("CTestNoMemory"), nullptr);
}

TEST(RuntimeClass, SerialExtractionReadsAnObjectOfTheClass) {
  using serial_probe::CProbeItem;
  const CRuntimeClass* record = CRuntimeClass::FromName("CProbeItem");
  // An assertion, because the record is dereferenced next.
  ASSERT_EQ(record, RUNTIME_CLASS(CProbeItem));
  EXPECT_EQ(record->m_wSchema, 1u);

  serial_probe::CArchive ar;
  // Lives on the stack: extraction hands back this very pointer, so nothing may delete it.
  CProbeItem item;
  ar.next = &item;
  CProbeItem* read = nullptr;
  // The operator returns the archive itself, which is what allows several extractions in a row.
  serial_probe::CArchive& chained = ar >> read;
  EXPECT_EQ(&chained, &ar);
  EXPECT_EQ(ar.requested, RUNTIME_CLASS(CProbeItem));
  EXPECT_EQ(read, &item);
}

TEST(RuntimeClass, LibraryClassesAreRegistered) {
  // The exception classes live in the library and register like any other.
  const CRuntimeClass* file = CRuntimeClass::FromName("CFileException");
  ASSERT_EQ(file, RUNTIME_CLASS(CFileException));
  EXPECT_TRUE(file->IsDerivedFrom(RUNTIME_CLASS(CException)));
  // CFileException can be identified by its record but not created from it.
  EXPECT_EQ(file->CreateObject(), nullptr);
}

}  // namespace
