// Groups, items and their collections through their COM identity: the
// IDispatch they hand out, its reference count and the IAccessible beside it.
#include <gtest/gtest.h>

#include <oleacc.h>

#include <functional>
#include <string>

#include "mfc/ole/ComIdentity.h"
#include "xtp/taskpanel/tests/TaskPanelTesting.h"

using namespace taskpanel_testing;

namespace {

const IID kIIDAccessibleProbe = {
    0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

template <class T>
T* Query(IUnknown* p, REFIID iid) {
  void* pv = nullptr;
  if (FAILED(p->QueryInterface(iid, &pv))) return nullptr;
  return static_cast<T*>(pv);
}

// A link that tells when it is destroyed.
class WatchedItem : public CXTPTaskPanelGroupItem {
 public:
  explicit WatchedItem(bool* pbDestroyed) : m_pbDestroyed(pbDestroyed) {}
  ~WatchedItem() override { *m_pbDestroyed = true; }

 private:
  bool* m_pbDestroyed;
};

struct ObjectCase {
  const char* name;
  std::function<CCmdTarget*(CXTPTaskPanel&, CXTPTaskPanelGroup*)> pick;
};

}  // namespace

// Every kind of object answers one IDispatch that maps back to it, shares
// the object's identity and count, and declares no members of its own.
TEST(TaskPanelAutomation, EveryObjectHasOneDispatchIdentity) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(2);
  const ObjectCase cases[] = {
      {"group", [](CXTPTaskPanel&, CXTPTaskPanelGroup* g) -> CCmdTarget* { return g; }},
      {"group item",
       [](CXTPTaskPanel&, CXTPTaskPanelGroup* g) -> CCmdTarget* { return g->GetAt(1); }},
      {"groups",
       [](CXTPTaskPanel& p, CXTPTaskPanelGroup*) -> CCmdTarget* { return p.GetGroups(); }},
      {"group items",
       [](CXTPTaskPanel&, CXTPTaskPanelGroup* g) -> CCmdTarget* { return g->GetItems(); }},
  };
  for (const ObjectCase& c : cases) {
    SCOPED_TRACE(c.name);
    CCmdTarget* pTarget = c.pick(f.m_panel, pGroup);
    ASSERT_NE(pTarget, nullptr);
    zel::mfc::CComIdentity* pIdentity = zel::mfc::GetComIdentity(pTarget);
    ASSERT_NE(pIdentity, nullptr);
    IDispatch* pDisp = pIdentity->GetIDispatch(FALSE);
    ASSERT_NE(pDisp, nullptr);
    ASSERT_EQ(zel::mfc::CComIdentity::FromIDispatch(pDisp), pIdentity);
    EXPECT_EQ(pIdentity->GetCmdTarget(), pTarget);

    const long nRef = pTarget->m_dwRef;
    IUnknown* pUnk = Query<IUnknown>(pDisp, IID_IUnknown);
    ASSERT_NE(pUnk, nullptr);
    EXPECT_EQ(pUnk, pIdentity->GetControllingUnknown());
    EXPECT_EQ(pTarget->m_dwRef, nRef + 1);
    IDispatch* pAgain = Query<IDispatch>(pUnk, IID_IDispatch);
    EXPECT_EQ(pAgain, pDisp);
    if (pAgain) pAgain->Release();
    pUnk->Release();
    EXPECT_EQ(pTarget->m_dwRef, nRef);

    LPOLESTR name = const_cast<LPOLESTR>(L"Caption");
    DISPID id = 0;
    EXPECT_EQ(pDisp->GetIDsOfNames(IID_NULL, &name, 1, 0, &id), DISP_E_UNKNOWNNAME);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT result;
    ::VariantInit(&result);
    EXPECT_EQ(pDisp->Invoke(DISPID_VALUE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result,
                            nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
  }
}

// A client's reference keeps a removed item alive; its last release through
// IDispatch destroys it.
TEST(TaskPanelAutomation, ClientReferenceOutlivesRemoval) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(0);
  bool bDestroyed = false;
  auto* pItem = new WatchedItem(&bDestroyed);
  pGroup->GetItems()->Add(pItem, 0);
  pItem->SetCaption(L"Watched");
  IDispatch* pDisp = pItem->GetIDispatch(TRUE);
  ASSERT_NE(pDisp, nullptr);

  pGroup->GetItems()->Remove(pItem);
  ASSERT_EQ(pGroup->GetItems()->GetCount(), 0);
  ASSERT_FALSE(bDestroyed);
  EXPECT_EQ(pItem->GetCaption(), CString(L"Watched"));
  EXPECT_EQ(pDisp->Release(), 0u);
  EXPECT_TRUE(bDestroyed);
}

// A panel destroyed while a client holds its groups, a group's items or a
// removed item releases only its own references and leaves none of them
// pointing at it: changes made afterwards must not reach the dead panel.
TEST(TaskPanelAutomation, ObjectsHeldByClientOutliveThePanel) {
  IDispatch* pGroupDisp = nullptr;
  IDispatch* pGroupsDisp = nullptr;
  IDispatch* pItemsDisp = nullptr;
  IDispatch* pRemovedDisp = nullptr;
  CXTPTaskPanelGroup* pGroup = nullptr;
  CXTPTaskPanelGroupItem* pRemoved = nullptr;
  {
    PanelFixture f;
    pGroup = f.AddGroup(3, L"Kept");
    pRemoved = f.AddGroup(1)->GetAt(0);
    pGroupDisp = pGroup->GetIDispatch(TRUE);
    pGroupsDisp = f.m_panel.GetGroups()->GetIDispatch(TRUE);
    pItemsDisp = pGroup->GetItems()->GetIDispatch(TRUE);
    pRemovedDisp = pRemoved->GetIDispatch(TRUE);
    pRemoved->GetItemGroup()->GetItems()->Remove(pRemoved);
    EXPECT_EQ(pRemoved->GetTaskPanel(), nullptr);
  }
  auto* pGroups = static_cast<CXTPTaskPanelItems*>(
      zel::mfc::CComIdentity::FromIDispatch(pGroupsDisp)->GetCmdTarget());
  EXPECT_EQ(pGroups->GetCount(), 0);
  EXPECT_EQ(pGroups->GetTaskPanel(), nullptr);
  EXPECT_EQ(pGroups->GetOwner(), nullptr);
  EXPECT_EQ(pGroup->GetTaskPanel(), nullptr);
  EXPECT_EQ(pGroup->GetItems()->GetCount(), 0);
  EXPECT_EQ(pGroup->GetItems()->GetTaskPanel(), nullptr);
  pGroup->SetCaption(L"Renamed");
  pRemoved->SetCaption(L"Renamed");
  pGroup->GetItems()->Add(new CXTPTaskPanelGroupItem(), 0);
  EXPECT_EQ(pGroup->GetItems()->GetCount(), 1);
  EXPECT_EQ(pGroup->GetAt(0)->GetItemGroup(), pGroup);

  EXPECT_EQ(pRemovedDisp->Release(), 0u);
  EXPECT_EQ(pGroupDisp->Release(), 0u);
  // The group's items were the group's: the collection now stands alone.
  auto* pItems = static_cast<CXTPTaskPanelItems*>(
      zel::mfc::CComIdentity::FromIDispatch(pItemsDisp)->GetCmdTarget());
  EXPECT_EQ(pItems->GetCount(), 0);
  EXPECT_EQ(pItems->GetOwner(), nullptr);
  EXPECT_EQ(pItemsDisp->Release(), 0u);
  EXPECT_EQ(pGroupsDisp->Release(), 0u);
}

// The IDispatch an accessibility client receives leads to the item's
// IAccessible, and back to the same identity.
TEST(TaskPanelAutomation, DispatchLeadsToAccessible) {
  PanelFixture f;
  CXTPTaskPanelGroup* pGroup = f.AddGroup(1, L"Tasks");
  CXTPTaskPanelGroupItem* pLink = pGroup->GetAt(0);
  pLink->SetCaption(L"Open");
  struct Case {
    CXTPTaskPanelItem* pItem;
    const wchar_t* name;
  };
  for (const Case& c : {Case{pGroup, L"Tasks"}, Case{pLink, L"Open"}}) {
    SCOPED_TRACE(testing::Message() << static_cast<const void*>(c.pItem));
    IDispatch* pDisp = c.pItem->GetIDispatch(FALSE);
    IAccessible* pAcc = Query<IAccessible>(pDisp, kIIDAccessibleProbe);
    ASSERT_NE(pAcc, nullptr);
    EXPECT_EQ(pAcc, static_cast<IAccessible*>(&c.pItem->m_xAccessible));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    ASSERT_EQ(pAcc->get_accName(self, &name), S_OK);
    EXPECT_EQ(std::wstring(name), c.name);
    ::SysFreeString(name);
    IDispatch* pBack = Query<IDispatch>(pAcc, IID_IDispatch);
    EXPECT_EQ(pBack, pDisp);
    if (pBack) pBack->Release();
    IUnknown* pUnk = Query<IUnknown>(pAcc, IID_IUnknown);
    EXPECT_EQ(pUnk, c.pItem->GetControllingUnknown());
    if (pUnk) pUnk->Release();
    pAcc->Release();
  }
  // The parent is the panel's accessible object.
  IDispatch* pParent = nullptr;
  ASSERT_EQ(pLink->m_xAccessible.get_accParent(&pParent), S_OK);
  ASSERT_NE(pParent, nullptr);
  EXPECT_EQ(pParent, static_cast<IDispatch*>(&f.m_panel.m_xAccessible));
  pParent->Release();
}
