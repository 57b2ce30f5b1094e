// OLE container documents: the primary selected item of a view, item
// states and kinds, and the edit menu's verb entry built from a fake
// object's verbs.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "mfc/Win.h"
#include "mfc/ole/OleDocument.h"

namespace {

// The verbs of a fake object, handed out by EnumVerbs.
class CFakeVerbs : public IEnumOLEVERB {
 public:
  explicit CFakeVerbs(std::vector<OLEVERB> verbs) : m_verbs(std::move(verbs)) {}
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IEnumOLEVERB) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_nRef; }
  STDMETHODIMP_(ULONG) Release() override {
    const ULONG n = --m_nRef;
    if (n == 0) delete this;
    return n;
  }
  // Copies up to celt verbs and moves on. S_OK means the full number was delivered, S_FALSE that
  // the list ran out: with five verbs asked for in threes, the first call gives 3 and S_OK, the
  // second 2 and S_FALSE.
  STDMETHODIMP Next(ULONG celt, OLEVERB* rgelt, ULONG* pceltFetched) override {
    ULONG n = 0;
    for (; n < celt && m_nNext < m_verbs.size(); ++n, ++m_nNext) {
      // The whole struct is copied first, then its name pointer is replaced by a copy from the
      // task allocator. The caller frees that name, and the stored pointers refer to string
      // literals that must not be freed.
      rgelt[n] = m_verbs[m_nNext];
      const size_t cb = (wcslen(m_verbs[m_nNext].lpszVerbName) + 1) * sizeof(wchar_t);
      rgelt[n].lpszVerbName = static_cast<LPOLESTR>(::CoTaskMemAlloc(cb));
      memcpy(rgelt[n].lpszVerbName, m_verbs[m_nNext].lpszVerbName, cb);
    }
    if (pceltFetched) *pceltFetched = n;
    return n == celt ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG) override { return E_NOTIMPL; }
  STDMETHODIMP Reset() override {
    m_nNext = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumOLEVERB**) override { return E_NOTIMPL; }

 private:
  std::vector<OLEVERB> m_verbs;
  size_t m_nNext = 0;
  // Starts at 1, the reference EnumVerbs hands to its caller without an AddRef; the caller's
  // Release then deletes the enumerator.
  ULONG m_nRef = 1;
};

// Only what the edit menu asks: the verbs and the short type name.
class CFakeObject : public IOleObject {
 public:
  explicit CFakeObject(std::vector<OLEVERB> verbs) : m_verbs(std::move(verbs)) {}
  // Public so that a test can read it. The 1 stands for the test's own variable; an item holding
  // the object makes it 2, and it must be back at 1 once the item lets go.
  ULONG m_nRef = 1;
  STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
    if (riid == IID_IUnknown || riid == IID_IOleObject) {
      *ppv = this;
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return ++m_nRef; }
  STDMETHODIMP_(ULONG) Release() override { return --m_nRef; }  // on the stack
  // Every call with verbs gives a new enumerator over a copy of the list, so a menu built a second
  // time starts again at the first verb. An empty list gives the error code and a null pointer.
  STDMETHODIMP EnumVerbs(IEnumOLEVERB** ppEnum) override {
    if (m_verbs.empty()) {
      *ppEnum = nullptr;
      return OLEOBJ_E_NOVERBS;
    }
    *ppEnum = new CFakeVerbs(m_verbs);
    return S_OK;
  }
  STDMETHODIMP GetUserType(DWORD dwForm, LPOLESTR* pszUserType) override {
    // Other forms are refused, so "Sheet" in a menu text shows that the short name was asked for.
    // The sizes below include the terminator: six characters, 12 bytes, which the caller frees.
    if (dwForm != USERCLASSTYPE_SHORT) return E_INVALIDARG;
    *pszUserType = static_cast<LPOLESTR>(::CoTaskMemAlloc(sizeof L"Sheet"));
    memcpy(*pszUserType, L"Sheet", sizeof L"Sheet");
    return S_OK;
  }
  STDMETHODIMP SetClientSite(IOleClientSite*) override { return E_NOTIMPL; }
  STDMETHODIMP GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
  STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
  STDMETHODIMP Close(DWORD) override { return S_OK; }
  STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  STDMETHODIMP DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override {
    return E_NOTIMPL;
  }
  STDMETHODIMP Update() override { return E_NOTIMPL; }
  STDMETHODIMP IsUpToDate() override { return E_NOTIMPL; }
  STDMETHODIMP GetUserClassID(CLSID*) override { return E_NOTIMPL; }
  STDMETHODIMP SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
  STDMETHODIMP Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP Unadvise(DWORD) override { return E_NOTIMPL; }
  STDMETHODIMP EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  STDMETHODIMP GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
  STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

 private:
  std::vector<OLEVERB> m_verbs;
};

const DWORD kOnMenu = OLEVERBATTRIB_ONCONTAINERMENU;
// OLEVERB holds the menu flags before the attributes, the reverse of the parameters here. The name
// stays a pointer to the caller's literal.
OLEVERB Verb(LONG lVerb, const wchar_t* pszName, DWORD grfAttribs = kOnMenu, DWORD fuFlags = 0) {
  return {lVerb, const_cast<LPOLESTR>(pszName), fuFlags, grfAttribs};
}

struct Entry {
  CString strText;
  UINT nID;
  UINT nState;
  HMENU hSubMenu;
};

// Reads an entry by position, since an entry with a submenu is not reliably found by a command ID.
// The buffer starts empty and the struct zeroed, so a failed call gives an empty text, ID 0 and no
// submenu.
Entry EntryAt(HMENU hMenu, UINT nPos) {
  wchar_t sz[128] = L"";
  MENUITEMINFOW mii = {sizeof mii};
  mii.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING | MIIM_FTYPE;
  mii.dwTypeData = sz;
  mii.cch = 128;
  ::GetMenuItemInfoW(hMenu, nPos, TRUE, &mii);
  return {sz, mii.wID, mii.fState, mii.hSubMenu};
}

// A menu "Cut", <placeholder>, "Paste".
HMENU EditMenu() {
  HMENU hMenu = ::CreatePopupMenu();
  ::AppendMenuW(hMenu, MF_STRING, 1, L"Cut");
  ::AppendMenuW(hMenu, MF_STRING, 2, L"<object>");
  ::AppendMenuW(hMenu, MF_STRING, 3, L"Paste");
  return hMenu;
}

class CTestItem : public COleClientItem {
 public:
  using COleClientItem::COleClientItem;
  void SetState(UINT nState) { m_nItemState = nState; }
};

TEST(OleEditMenu, TwoVerbsMakeASubmenuOfTheVerbCommands) {
  // Edit, Open and Print belong in the submenu. Hidden has a negative number and Elsewhere has no
  // container menu attribute; Print's MF_GRAYED must reach its entry.
  CFakeObject object({Verb(0, L"&Edit"), Verb(-1, L"Hidden"), Verb(1, L"&Open"),
                      Verb(2, L"Elsewhere", 0), Verb(3, L"&Print", kOnMenu, MF_GRAYED)});
  CTestItem item;
  item.m_lpObject = &object;
  // m_lpObject is set directly, so the reference that the item later releases is added by hand.
  object.AddRef();
  CMenu menu;
  menu.Attach(EditMenu());
  AfxOleSetEditMenu(&item, &menu, 1, ID_OLE_VERB_FIRST, ID_OLE_VERB_LAST);
  ASSERT_EQ(menu.GetMenuItemCount(), 3);
  const Entry entry = EntryAt(menu, 1);
  EXPECT_EQ(entry.strText, CString(L"Sheet &Object"));
  ASSERT_NE(entry.hSubMenu, nullptr);
  ASSERT_EQ(::GetMenuItemCount(entry.hSubMenu), 3) << "verbs off the container menu or negative";
  const Entry edit = EntryAt(entry.hSubMenu, 0);
  const Entry open = EntryAt(entry.hSubMenu, 1);
  const Entry print = EntryAt(entry.hSubMenu, 2);
  EXPECT_EQ(edit.strText, CString(L"&Edit"));
  EXPECT_EQ(edit.nID, static_cast<UINT>(ID_OLE_VERB_FIRST));
  EXPECT_EQ(open.nID, ID_OLE_VERB_FIRST + 1u);
  // A command ID is the first ID plus the verb's number, not its position: Print stands at
  // position 2 but is verb 3.
  EXPECT_EQ(print.nID, ID_OLE_VERB_FIRST + 3u);
  EXPECT_TRUE(print.nState & MFS_GRAYED);
  EXPECT_EQ(EntryAt(menu, 0).strText, CString(L"Cut"));
  EXPECT_EQ(EntryAt(menu, 2).strText, CString(L"Paste"));

  // A verb range that ends early drops the verbs beyond it; a convert
  // command keeps the submenu even for one verb.
  AfxOleSetEditMenu(&item, &menu, 1, ID_OLE_VERB_FIRST, ID_OLE_VERB_FIRST, 0xE202);
  // The range now holds only the first ID. Open would need the ID after it and Print the one three
  // further, so both drop out, while Edit stays at position 0 and the convert command stands at 2
  // with the ID passed in.
  const Entry withConvert = EntryAt(menu, 1);
  ASSERT_NE(withConvert.hSubMenu, nullptr);
  ASSERT_EQ(::GetMenuItemCount(withConvert.hSubMenu), 3);
  EXPECT_EQ(EntryAt(withConvert.hSubMenu, 0).nID, static_cast<UINT>(ID_OLE_VERB_FIRST));
  EXPECT_EQ(EntryAt(withConvert.hSubMenu, 2).nID, 0xE202u);
  EXPECT_EQ(EntryAt(withConvert.hSubMenu, 2).strText, CString(L"&Convert..."));
  // This lets go of the OLE object and takes its count from 2 back to 1; it does not count
  // references to the item.
  item.Release();
  EXPECT_EQ(object.m_nRef, 1u) << "the item kept its reference";
}

TEST(OleEditMenu, OneVerbNoVerbsAndNoItem) {
  struct Case {
    const char* name;
    std::vector<OLEVERB> verbs;
    bool bItem;
    const wchar_t* pszText;
    UINT nID;
    bool bGrayed;
  };
  // None of these cases makes a submenu. A single verb is put before the type name without its
  // ampersand, which leaves "&Object" as the only mnemonic, and it keeps the ID of its number even
  // when that is not 0. With no verb or no item the entry is grayed.
  const Case cases[] = {
      {"one verb", {Verb(0, L"&Edit")}, true, L"Edit Sheet &Object", ID_OLE_VERB_FIRST, false},
      {"second verb only", {Verb(1, L"&Open")}, true, L"Open Sheet &Object", ID_OLE_VERB_FIRST + 1,
       false},
      {"no verbs", {}, true, L"Sheet &Object", ID_OLE_VERB_FIRST, true},
      {"no item", {}, false, L"&Object", ID_OLE_VERB_FIRST, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the item, so the item is destroyed first and can still release the object.
    CFakeObject object(c.verbs);
    CTestItem item;
    if (c.bItem) {
      item.m_lpObject = &object;
      object.AddRef();
    }
    CMenu menu;
    menu.Attach(EditMenu());
    AfxOleSetEditMenu(c.bItem ? &item : nullptr, &menu, 1, ID_OLE_VERB_FIRST, ID_OLE_VERB_LAST);
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    const Entry entry = EntryAt(menu, 1);
    EXPECT_EQ(entry.hSubMenu, nullptr);
    EXPECT_EQ(entry.strText, CString(c.pszText));
    EXPECT_EQ(entry.nID, c.nID);
    EXPECT_EQ((entry.nState & MFS_GRAYED) != 0, c.bGrayed);
  }
}

class CSelectingView : public CView {
 public:
  std::set<const CObject*> selected;
  void OnDraw(CDC*) override {}
  // The view answers from the set, so a test selects items by putting their pointers into it; no
  // window is needed.
  BOOL IsSelected(const CObject* pDocItem) const override { return selected.count(pDocItem) != 0; }
};

TEST(OleDocument, PrimarySelectedItemStatesAndKinds) {
  auto* pDoc = new COleDocument;
  auto* pFirst = new CTestItem(pDoc);
  auto* pSecond = new CTestItem(pDoc);
  auto* pDocObject = new COleDocObjectItem(pDoc);
  EXPECT_EQ(pFirst->GetDocument(), pDoc);
  EXPECT_EQ(pFirst->GetItemState(), static_cast<UINT>(COleClientItem::emptyState));
  EXPECT_TRUE(pDocObject->IsKindOf(RUNTIME_CLASS(COleClientItem)));
  EXPECT_FALSE(pFirst->IsKindOf(RUNTIME_CLASS(COleDocObjectItem)));
  EXPECT_TRUE(pDoc->IsKindOf(RUNTIME_CLASS(CDocument)));

  CSelectingView view;
  struct Case {
    std::vector<CDocItem*> selected;
    COleClientItem* pExpected;
  };
  // Only a single selected item is primary. The third case also shows that a document object item
  // counts in the selection like any other.
  const Case cases[] = {
      {{}, nullptr},
      {{pSecond}, pSecond},
      {{pFirst, pDocObject}, nullptr},  // more than one
  };
  for (const Case& c : cases) {
    view.selected.clear();
    for (CDocItem* p : c.selected) view.selected.insert(p);
    EXPECT_EQ(pDoc->GetPrimarySelectedItem(&view), c.pExpected);
  }
  EXPECT_EQ(pDoc->GetPrimarySelectedItem(nullptr), nullptr);

  pSecond->SetState(COleClientItem::activeState);
  // activeState is compared as a plain number to hold the enumeration to its value.
  EXPECT_EQ(pSecond->GetItemState(), 3u);
  delete pSecond;  // leaves the document
  // GetNextItem returns an item and moves the position on, and the position is null after the
  // last. Two calls therefore show that just these two items remain, in the order they were made.
  POSITION pos = pDoc->GetStartPosition();
  EXPECT_EQ(pDoc->GetNextItem(pos), pFirst);
  EXPECT_EQ(pDoc->GetNextItem(pos), pDocObject);
  EXPECT_EQ(pos, nullptr);
  delete pDoc;  // and its items
}

}  // namespace
