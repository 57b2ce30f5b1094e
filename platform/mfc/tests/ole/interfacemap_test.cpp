// Interface maps: nested interface parts answered through QueryInterface,
// counted on the object, and inherited by derived classes.
#include <gtest/gtest.h>

#include <ocidl.h>

#include "mfc/ole/Dispatch.h"
#include "mfc/ole/InterfaceMap.h"

// Two classes expose COM interfaces through nested part objects, and the tests query from one
// interface to another while watching the reference count. A map ties each IID to a part, and a
// derived map is searched before its base's. The parts keep no count of their own: their IUnknown
// calls go to the enclosing object, which is destroyed when its m_dwRef reaches 0. A new object
// starts with one reference, which each test releases last through the controlling unknown.
const CLSID CLSID_Parts = {0x1E2D3C4B, 0x5A69, 0x4788, {0x96, 0xA5, 0xB4, 0xC3, 0xD2, 0xE1, 0xF0, 0x01}};

class CParts : public CCmdTarget, public zel::mfc::CComIdentity {
 public:
  CParts() : CComIdentity(this) {}
  // Static, so it can still be read after the object it reports on is gone.
  static int s_nDestroyed;
  ~CParts() override { ++s_nDestroyed; }

  // Declares the nested class XPersist and its member m_xPersist; the map entry and the IUnknown
  // implementation below refer to the part by the same name.
  BEGIN_INTERFACE_PART(Persist, IPersist)
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
  END_INTERFACE_PART(Persist)

  BEGIN_INTERFACE_PART(Window, IOleWindow)
    STDMETHOD(GetWindow)(HWND* phwnd) override;
    STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
  END_INTERFACE_PART(Window)

  HWND m_hWnd = reinterpret_cast<HWND>(0x1234);
  DECLARE_INTERFACE_MAP()
};
int CParts::s_nDestroyed = 0;

BEGIN_INTERFACE_MAP(CParts, CCmdTarget)
  INTERFACE_PART(CParts, IID_IPersist, Persist)
  INTERFACE_PART(CParts, IID_IOleWindow, Window)
END_INTERFACE_MAP()

IMPLEMENT_IUNKNOWN(CParts, Persist)
IMPLEMENT_IUNKNOWN(CParts, Window)

STDMETHODIMP CParts::XPersist::GetClassID(CLSID* pClassID) {
  // Works out pThis, the enclosing CParts, from the address of the nested part, so the name given
  // must be that of the part the method belongs to.
  METHOD_PROLOGUE(CParts, Persist)
  *pClassID = CLSID_Parts;
  return pThis->m_dwRef > 0 ? S_OK : E_UNEXPECTED;
}

STDMETHODIMP CParts::XWindow::GetWindow(HWND* phwnd) {
  METHOD_PROLOGUE(CParts, Window)
  *phwnd = pThis->m_hWnd;
  return S_OK;
}

STDMETHODIMP CParts::XWindow::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

// A derived class adds a part (the persist-stream one answers IPersist of
// its own, hiding the base's) and keeps the base's window part.
class CMoreParts : public CParts {
 public:
  // IPersistStreamInit derives from IPersist, so this one part can serve both IIDs.
  BEGIN_INTERFACE_PART(Stream, IPersistStreamInit)
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
    STDMETHOD(IsDirty)() override { return S_FALSE; }
    STDMETHOD(Load)(IStream*) override { return E_NOTIMPL; }
    STDMETHOD(Save)(IStream*, BOOL) override { return E_NOTIMPL; }
    STDMETHOD(GetSizeMax)(ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHOD(InitNew)() override { return S_OK; }
  END_INTERFACE_PART(Stream)
  DECLARE_INTERFACE_MAP()
};

// IPersist needs an entry of its own here; without it the search would go on to CParts and return
// the base's part. IOleWindow has none, so it is found there.
BEGIN_INTERFACE_MAP(CMoreParts, CParts)
  INTERFACE_PART(CMoreParts, IID_IPersistStreamInit, Stream)
  INTERFACE_PART(CMoreParts, IID_IPersist, Stream)
END_INTERFACE_MAP()

IMPLEMENT_IUNKNOWN(CMoreParts, Stream)

STDMETHODIMP CMoreParts::XStream::GetClassID(CLSID* pClassID) {
  METHOD_PROLOGUE(CMoreParts, Stream)
  *pClassID = CLSID_NULL;
  // Reads a member inherited from CParts, which confirms that pThis is right for a part declared
  // in the derived class.
  return pThis->m_hWnd ? S_OK : E_FAIL;
}

namespace {

template <class I>
I* Query(IUnknown* p, REFIID iid) {
  void* pv = nullptr;
  return SUCCEEDED(p->QueryInterface(iid, &pv)) ? static_cast<I*>(pv) : nullptr;
}

TEST(InterfaceMap, PartsAnswerQueryInterfaceAndReachTheirObject) {
  auto* p = new CParts;
  IUnknown* pUnk = p->GetControllingUnknown();
  IPersist* pPersist = Query<IPersist>(pUnk, IID_IPersist);
  ASSERT_EQ(pPersist, static_cast<IPersist*>(&p->m_xPersist));
  CLSID clsid;
  EXPECT_EQ(pPersist->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_Parts);
  // Asks one part for the other's interface, which works because the query is passed on to the
  // object and its map.
  IOleWindow* pWindow = Query<IOleWindow>(pPersist, IID_IOleWindow);
  ASSERT_NE(pWindow, nullptr);
  HWND h = nullptr;
  EXPECT_EQ(pWindow->GetWindow(&h), S_OK);
  EXPECT_EQ(h, p->m_hWnd);
  // Every part leads back to the one identity.
  IUnknown* pBack = Query<IUnknown>(pWindow, IID_IUnknown);
  EXPECT_EQ(pBack, pUnk);
  EXPECT_EQ(Query<IPersistStreamInit>(pWindow, IID_IPersistStreamInit), nullptr);
  void* pv = reinterpret_cast<void*>(1);
  EXPECT_EQ(pPersist->QueryInterface(IID_IDispatch, &pv), E_NOINTERFACE);
  EXPECT_EQ(pv, nullptr);

  // References taken through parts count on the object.
  EXPECT_EQ(p->m_dwRef, 4);
  EXPECT_EQ(pWindow->AddRef(), 5u);
  EXPECT_EQ(pPersist->Release(), 4u);
  pBack->Release();
  pWindow->Release();
  // The window part is released twice, once for the query and once for the AddRef above. The count
  // goes from 4 to 3 with pBack and then to 1.
  pWindow->Release();
  EXPECT_EQ(p->m_dwRef, 1);
  // Reset just before the last release, since other tests destroy CParts objects too.
  CParts::s_nDestroyed = 0;
  pUnk->Release();
  EXPECT_EQ(CParts::s_nDestroyed, 1);
}

TEST(InterfaceMap, DerivedMapsExtendAndHideTheBase) {
  auto* p = new CMoreParts;
  IUnknown* pUnk = p->GetControllingUnknown();
  IPersist* pPersist = Query<IPersist>(pUnk, IID_IPersist);
  EXPECT_EQ(pPersist, static_cast<IPersist*>(&p->m_xStream));
  IOleWindow* pWindow = Query<IOleWindow>(pUnk, IID_IOleWindow);
  EXPECT_EQ(pWindow, static_cast<IOleWindow*>(&p->m_xWindow));
  // Preset to another value, so that CLSID_NULL afterwards must have been written by the derived
  // part.
  CLSID clsid = CLSID_Parts;
  ASSERT_NE(pPersist, nullptr);
  EXPECT_EQ(pPersist->GetClassID(&clsid), S_OK);
  EXPECT_EQ(clsid, CLSID_NULL);
  pPersist->Release();
  if (pWindow) pWindow->Release();
  EXPECT_EQ(p->m_dwRef, 1);
  pUnk->Release();
}

// The dispatch interface and map parts live side by side.
TEST(InterfaceMap, AutomationAndPartsTogether) {
  auto* p = new CParts;
  IUnknown* pUnk = p->GetControllingUnknown();
  // The object refuses IDispatch until EnableAutomation is called, even though its identity
  // already exists.
  EXPECT_EQ(Query<IDispatch>(pUnk, IID_IDispatch), nullptr);
  p->EnableAutomation();
  IDispatch* pDisp = Query<IDispatch>(pUnk, IID_IDispatch);
  ASSERT_NE(pDisp, nullptr);
  // Goes from the dispatch interface to a map part, which shows that both belong to one identity.
  IPersist* pPersist = Query<IPersist>(pDisp, IID_IPersist);
  EXPECT_NE(pPersist, nullptr);
  EXPECT_EQ(zel::mfc::CComIdentity::FromIDispatch(pDisp), p);
  if (pPersist) pPersist->Release();
  pDisp->Release();
  pUnk->Release();
}

}  // namespace
