// Event tables: entries, the chain to the base class's table and look-up.
#include <windows.h>

#include <cstring>

#include <gtest/gtest.h>

#include "mfc/ole/EventMap.h"
#include "mfc/win/CmdTarget.h"

namespace {

// Three classes in one line of inheritance declare event tables, and the tests check how the
// tables link up and how an event is found by DISPID. Each table points to its base's through
// pfnGetBaseMap, null at the root, and ends with an entry whose name is null. FindEventEntry
// starts at the map it is given and goes on towards the root, so the nearest entry for a DISPID
// wins.
class CRootEvents : public CCmdTarget {
  DECLARE_EVENT_MAP()
};

BEGIN_EVENT_MAP_ROOT(CRootEvents)
  EVENT_CUSTOM_ID("Click", 1, FireClick, VTS_NONE)
  EVENT_CUSTOM_ID("Change", 2, FireChange, VTS_I4)
END_EVENT_MAP()

// Replaces "Change" with other parameters and adds one event.
class CDerivedEvents : public CRootEvents {
  DECLARE_EVENT_MAP()
};

// Change keeps its name and DISPID 2, so only the parameter string tells this entry from the
// root's.
BEGIN_EVENT_MAP(CDerivedEvents, CRootEvents)
  EVENT_CUSTOM_ID("Change", 2, FireChange, VTS_BSTR)
  EVENT_CUSTOM_ID("Moved", -7, FireMoved, VTS_I4 VTS_BOOL VTS_PR8)
END_EVENT_MAP()

// A class whose own table is empty.
class CEmptyEvents : public CDerivedEvents {
  DECLARE_EVENT_MAP()
};

// With no events written, the terminator is the first entry, and a search has to carry on to the
// base table from there.
BEGIN_EVENT_MAP(CEmptyEvents, CDerivedEvents)
END_EVENT_MAP()

TEST(EventMapTest, TablesChainToTheBase) {
  const AFX_EVENTMAP* root = CRootEvents::GetThisEventMap();
  const AFX_EVENTMAP* derived = CDerivedEvents::GetThisEventMap();
  const AFX_EVENTMAP* empty = CEmptyEvents::GetThisEventMap();
  EXPECT_EQ(root->pfnGetBaseMap, nullptr);
  ASSERT_NE(derived->pfnGetBaseMap, nullptr);
  EXPECT_EQ(derived->pfnGetBaseMap(), root);
  ASSERT_NE(empty->pfnGetBaseMap, nullptr);
  EXPECT_EQ(empty->pfnGetBaseMap(), derived);
  EXPECT_EQ(empty->lpEntries[0].pszName, nullptr);

  // Entries keep the written order, names, DISPIDs and parameter strings.
  const AFX_EVENTMAP_ENTRY* e = derived->lpEntries;
  EXPECT_STREQ(e[0].pszName, L"Change");
  EXPECT_EQ(e[0].dispid, 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(e[0].pbParams), VTS_BSTR);
  EXPECT_STREQ(e[1].pszName, L"Moved");
  EXPECT_EQ(e[1].dispid, -7);
  // The three adjacent VTS literals join into one byte string. Comparing 4 bytes takes in the
  // closing zero, so a further parameter would be noticed as well as a wrong one.
  const BYTE moved[] = {VT_I4, VT_BOOL, VT_R8 | VT_MFCBYREF, 0};
  EXPECT_EQ(std::memcmp(e[1].pbParams, moved, sizeof moved), 0);
  EXPECT_EQ(e[2].pszName, nullptr);
}

TEST(EventMapTest, TheVirtualAnswersTheMostDerivedTable) {
  CEmptyEvents obj;
  // The call goes through a pointer to the root class, so the answer comes from the object's real
  // type and not from the type of the pointer.
  CRootEvents* p = &obj;
  EXPECT_EQ(p->GetEventMap(), CEmptyEvents::GetThisEventMap());
  CRootEvents root;
  EXPECT_EQ(root.GetEventMap(), CRootEvents::GetThisEventMap());
}

TEST(EventMapTest, FindEventEntry) {
  struct Case {
    const char* what;
    const AFX_EVENTMAP* map;
    DISPID dispid;
    const wchar_t* name;  // null: not found
    // Null leaves the parameters unchecked, as in the row for DISPID -7, whose bytes the chain
    // test compares.
    const char* params;
  } cases[] = {
      {"root's own", CRootEvents::GetThisEventMap(), 2, L"Change", VTS_I4},
      {"derived replaces the base's", CDerivedEvents::GetThisEventMap(), 2, L"Change", VTS_BSTR},
      {"inherited from the base", CDerivedEvents::GetThisEventMap(), 1, L"Click", VTS_NONE},
      {"negative DISPID", CDerivedEvents::GetThisEventMap(), -7, L"Moved", nullptr},
      {"through an empty table", CEmptyEvents::GetThisEventMap(), 1, L"Click", VTS_NONE},
      {"derived's seen through an empty table", CEmptyEvents::GetThisEventMap(), 2, L"Change",
       VTS_BSTR},
      {"base does not see derived's", CRootEvents::GetThisEventMap(), -7, nullptr, nullptr},
      {"unknown", CEmptyEvents::GetThisEventMap(), 3, nullptr, nullptr},
      {"no table", nullptr, 1, nullptr, nullptr},
  };
  // For DISPID 2 from the empty table, the search passes that table, meets the derived entry with
  // VTS_BSTR and stops before the root's VTS_I4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AFX_EVENTMAP_ENTRY* e = zel::mfc::FindEventEntry(c.map, c.dispid);
    if (c.name == nullptr) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->pszName, c.name);
    EXPECT_EQ(e->dispid, c.dispid);
    if (c.params) {
      EXPECT_STREQ(reinterpret_cast<const char*>(e->pbParams), c.params);
    }
  }
}

}  // namespace
