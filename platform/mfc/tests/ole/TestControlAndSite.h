// A small control and a fake container for the control tests. The classes'
// tables are defined here: include this header from one source file of a
// test program only.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "ControlTestGuids.h"
#include "ControlTestIds.h"
#include "mfc/ole/Control.h"
#include "mfc/ole/TypeInfo.h"

namespace zel::testing {

// Made from ControlTest.idl, where each GUID is typed.
inline constexpr GUID kLibId = LIBID_ZelControlTestLib;
inline constexpr IID kIidDispatch = DIID__DTestControl;
inline constexpr IID kIidEvents = DIID__DTestControlEvents;
inline constexpr CLSID kClsid = CLSID_TestControl;

constexpr DISPID kDispColor = 1;
constexpr DISPID kDispCaption = 2;
constexpr DISPID kDispFireClick = 3;
constexpr DISPID kDispFailWith = 4;
// May equal kDispColor because the event set is a separate interface with its own numbering.
constexpr DISPID kEventClick = 1;

// RGB puts red in the lowest byte, so this is 0x00281EC8, or 2629320 when read through the Color
// property.
constexpr long kDefaultColor = RGB(200, 30, 40);
constexpr wchar_t kDefaultCaption[] = L"hello";
// Serves both as the control's m_dwControlVersion and as the version written by DoPropExchange, so
// the two agree.
constexpr DWORD kVersion = 0x00020003;

}  // namespace zel::testing

// Fills its bounds with its colour; exchanges "Color", "Caption", its
// version and the stock properties.
class CTestControl : public COleControl {
  DECLARE_DYNCREATE(CTestControl)
 public:
  // The interface ids are handed to the base class here, before any client can ask the control for
  // its dispatch or event interface.
  CTestControl() {
    ++s_nLive;
    InitializeIIDs(&zel::testing::kIidDispatch, &zel::testing::kIidEvents);
    m_dwControlVersion = zel::testing::kVersion;
  }
  ~CTestControl() override { --s_nLive; }

  // Controls alive in the whole program, for checks that a released control is really destroyed.
  // It is a plain int, so controls should be made and destroyed on one thread.
  static inline int s_nLive = 0;

  long m_nColor = zel::testing::kDefaultColor;
  CString m_strCaption = zel::testing::kDefaultCaption;
  int m_nDraws = 0;
  CRect m_rcLastBounds;
  CRect m_rcLastInvalid;
  std::vector<BOOL> m_freezes;  // OnFreezeEvents calls
  int m_nEnabledChanges = 0;
  int m_nSiteChanges = 0;       // OnSetClientSite calls
  int m_nExchangeThrows = 0;    // so many DoPropExchange calls raise a memory exception
  bool m_bThrowInDraw = false;  // OnDraw raises an OLE exception E_ACCESSDENIED

  // The version comes first because later exchanges may depend on the version being loaded. The
  // defaults match the member initialisers, so a property absent from the stored data gets the
  // value of a new control.
  void DoPropExchange(CPropExchange* pPX) override {
    ExchangeVersion(pPX, zel::testing::kVersion);
    ExchangeExtent(pPX);
    if (m_nExchangeThrows > 0) {
      // Lowered before the throw: with 1, the first exchange fails and the next succeeds. Version
      // and extent have already been exchanged when it throws.
      --m_nExchangeThrows;
      AfxThrowMemoryException();
    }
    PX_Long(pPX, L"Color", m_nColor, zel::testing::kDefaultColor);
    PX_String(pPX, L"Caption", m_strCaption, zel::testing::kDefaultCaption);
    ExchangeStockProps(pPX);
  }

  void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid) override {
    ++m_nDraws;
    m_rcLastBounds = rcBounds;
    m_rcLastInvalid = rcInvalid;
    // Thrown after the recording, so a failed draw still counts, and before the brush is made, so
    // none is left behind.
    if (m_bThrowInDraw) AfxThrowOleException(E_ACCESSDENIED);
    // Fills all of rcBounds rather than rcInvalid alone; m_nColor already has the COLORREF layout.
    HBRUSH hBrush = ::CreateSolidBrush(static_cast<COLORREF>(m_nColor));
    ::FillRect(pDC->GetSafeHdc(), &rcBounds, hBrush);
    ::DeleteObject(hBrush);
  }

  void OnFreezeEvents(BOOL bFreeze) override { m_freezes.push_back(bFreeze); }
  void OnEnabledChanged() override { ++m_nEnabledChanges; }
  void OnSetClientSite() override { ++m_nSiteChanges; }

  long GetColor() { return m_nColor; }
  // Does not compare with the old value, so putting the same colour again still marks the control
  // modified and repaints it. Writing m_nColor directly does neither.
  void SetColor(long nColor) {
    m_nColor = nColor;
    SetModifiedFlag();
    InvalidateControl();
  }
  BSTR GetCaption() { return ::SysAllocString(m_strCaption); }
  // No repaint is requested, since OnDraw does not show the caption.
  void SetCaption(LPCTSTR lpsz) {
    m_strCaption = lpsz;
    SetModifiedFlag();
  }
  // EVENT_PARAM must describe the variadic arguments exactly, here one long, because the compiler
  // cannot check them against it.
  void FireClick(long n) { FireEvent(zel::testing::kEventClick, EVENT_PARAM(VTS_I4), n); }
  // Automation has no HRESULT argument here, so the code arrives as a signed long: E_FAIL is
  // -2147467259. The message is a string resource, which the test program must therefore contain.
  void FailWith(long sc) { ThrowError(static_cast<SCODE>(sc), IDS_TEST_ERROR); }

  // Test access to protected members.
  using COleControl::OnMouseActivate;
  DWORD VersionDefault() const { return m_dwControlVersion; }

  DECLARE_DISPATCH_MAP()
  DECLARE_EVENT_MAP()
  DECLARE_OLETYPELIB(CTestControl)
};

IMPLEMENT_DYNCREATE(CTestControl, COleControl)

BEGIN_DISPATCH_MAP(CTestControl, COleControl)
DISP_PROPERTY_EX_ID(CTestControl, "Color", zel::testing::kDispColor, GetColor, SetColor, VT_I4)
DISP_PROPERTY_EX_ID(CTestControl, "Caption", zel::testing::kDispCaption, GetCaption, SetCaption, VT_BSTR)
DISP_FUNCTION_ID(CTestControl, "FireClick", zel::testing::kDispFireClick, FireClick, VT_EMPTY, VTS_I4)
DISP_FUNCTION_ID(CTestControl, "FailWith", zel::testing::kDispFailWith, FailWith, VT_EMPTY, VTS_I4)
DISP_STOCKPROP_ENABLED()
DISP_STOCKPROP_HWND()
DISP_STOCKFUNC_REFRESH()
END_DISPATCH_MAP()

BEGIN_EVENT_MAP(CTestControl, COleControl)
EVENT_CUSTOM_ID("Click", zel::testing::kEventClick, FireClick, VTS_I4)
END_EVENT_MAP()

IMPLEMENT_OLETYPELIB(CTestControl, zel::testing::kLibId, 1, 0)

// The test control's factory: its class id for GetClassID's lookup.
inline COleObjectFactory g_testControlFactory(zel::testing::kClsid, RUNTIME_CLASS(CTestControl), FALSE,
                                              nullptr);

namespace zel::testing {

// A COM object with a reference count that tests can read.
template <class Derived>
class RefCounted {
 public:
  // Plain arithmetic, not interlocked, so objects built on this class must be used from one thread
  // at a time.
  ULONG AddRefImpl() { return static_cast<ULONG>(++m_cRef); }
  ULONG ReleaseImpl() {
    // Copied to a local because the object, m_cRef included, may be gone by the return statement.
    LONG n = --m_cRef;
    if (n == 0) delete static_cast<Derived*>(this);
    return static_cast<ULONG>(n);
  }
  LONG RefCount() const { return m_cRef; }

 private:
  // The creator starts with one reference and must release it.
  LONG m_cRef = 1;
};

// The container's frame (and document) window object: records SetActiveObject.
class FakeFrame final : public IOleInPlaceFrame, public RefCounted<FakeFrame> {
 public:
  explicit FakeFrame(HWND hWnd) : m_hWnd(hWnd) {}
  HWND m_hWnd;
  IOleInPlaceActiveObject* m_pActive = nullptr;  // not referenced
  int m_nSetActive = 0;

  // The interfaces form one inheritance chain, so a single pointer serves all four ids.
  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IOleWindow) ||
        ::IsEqualIID(iid, IID_IOleInPlaceUIWindow) || ::IsEqualIID(iid, IID_IOleInPlaceFrame)) {
      *ppv = static_cast<IOleInPlaceFrame*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return AddRefImpl(); }
  STDMETHOD_(ULONG, Release)() override { return ReleaseImpl(); }
  STDMETHOD(GetWindow)(HWND* phwnd) override {
    *phwnd = m_hWnd;
    return S_OK;
  }
  STDMETHOD(ContextSensitiveHelp)(BOOL) override { return E_NOTIMPL; }
  // Grants no room for toolbars, here and in RequestBorderSpace, as a container without border
  // space would.
  STDMETHOD(GetBorder)(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHOD(RequestBorderSpace)(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  STDMETHOD(SetBorderSpace)(LPCBORDERWIDTHS) override { return S_OK; }
  // The pointer is stored without a reference, so read it only while the object lives; a null one
  // records that the active object was cleared.
  STDMETHOD(SetActiveObject)(IOleInPlaceActiveObject* pActive, LPCOLESTR) override {
    ++m_nSetActive;
    m_pActive = pActive;
    return S_OK;
  }
  STDMETHOD(InsertMenus)(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  STDMETHOD(SetMenu)(HMENU, HOLEMENU, HWND) override { return S_OK; }
  STDMETHOD(RemoveMenus)(HMENU) override { return E_NOTIMPL; }
  STDMETHOD(SetStatusText)(LPCOLESTR) override { return S_OK; }
  STDMETHOD(EnableModeless)(BOOL) override { return S_OK; }
  // S_FALSE tells the caller that the key was not used.
  STDMETHOD(TranslateAccelerator)(LPMSG, WORD) override { return S_FALSE; }

 private:
  // The base deletes the object as its derived type, which needs access to the private destructor.
  // Keeping that private rules out stack instances and a direct delete elsewhere.
  friend class RefCounted<FakeFrame>;
  ~FakeFrame() = default;
};

// A container's site: IOleClientSite, IOleInPlaceSite and IOleControlSite,
// each call recorded by name in m_log.
class FakeSite final : public IOleClientSite,
                       public IOleInPlaceSite,
                       public IOleControlSite,
                       public IDispatch,
                       public RefCounted<FakeSite> {
 public:
  // The clip rectangle starts equal to the position; set m_rcClip afterwards to test clipping.
  FakeSite(HWND hWnd, RECT rcPos) : m_hWnd(hWnd), m_rcPos(rcPos), m_rcClip(rcPos) {
    m_pFrame = new FakeFrame(hWnd);
  }

  HWND m_hWnd;
  RECT m_rcPos;
  RECT m_rcClip;
  // Set to false to make the site refuse in-place activation.
  bool m_bCanActivate = true;
  bool m_bControlSite = true;  // answers IOleControlSite
  // The ambient MessageReflect: -1 the site has no ambient properties
  // (no IDispatch), else the value answered.
  int m_nMessageReflect = -1;
  // Returned by the site's TranslateAccelerator: S_FALSE for a key not taken, S_OK to act as a
  // container that used it.
  HRESULT m_hrTranslate = S_FALSE;
  std::vector<std::string> m_log;
  // Owned through the frame's initial reference, which the destructor gives back. Public, so tests
  // can read what the frame recorded.
  FakeFrame* m_pFrame;

  // Compares whole entries: "OnFocus(1)" is found, while "OnFocus" alone counts 0.
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& s : m_log) n += s == what ? 1 : 0;
    return n;
  }

  // IUnknown is reached through several bases, so it is answered through IOleClientSite each time;
  // COM requires one stable identity pointer. The two switches are read at query time, so changing
  // them later does not withdraw an interface already handed out.
  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    *ppv = nullptr;
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IOleClientSite))
      *ppv = static_cast<IOleClientSite*>(this);
    else if (::IsEqualIID(iid, IID_IOleWindow) || ::IsEqualIID(iid, IID_IOleInPlaceSite))
      *ppv = static_cast<IOleInPlaceSite*>(this);
    else if (m_bControlSite && ::IsEqualIID(iid, IID_IOleControlSite))
      *ppv = static_cast<IOleControlSite*>(this);
    else if (m_nMessageReflect >= 0 && ::IsEqualIID(iid, IID_IDispatch))
      *ppv = static_cast<IDispatch*>(this);
    if (*ppv == nullptr) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  STDMETHOD_(ULONG, AddRef)() override { return AddRefImpl(); }
  STDMETHOD_(ULONG, Release)() override { return ReleaseImpl(); }

  // IOleClientSite
  STDMETHOD(SaveObject)() override {
    m_log.push_back("SaveObject");
    return S_OK;
  }
  STDMETHOD(GetMoniker)(DWORD, DWORD, IMoniker** ppmk) override {
    *ppmk = nullptr;
    return E_NOTIMPL;
  }
  // Reports that the site belongs to no reachable container object.
  STDMETHOD(GetContainer)(IOleContainer** ppContainer) override {
    *ppContainer = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD(ShowObject)() override { return S_OK; }
  STDMETHOD(OnShowWindow)(BOOL) override { return S_OK; }
  STDMETHOD(RequestNewObjectLayout)() override { return E_NOTIMPL; }

  // IOleInPlaceSite
  STDMETHOD(GetWindow)(HWND* phwnd) override {
    *phwnd = m_hWnd;
    return S_OK;
  }
  STDMETHOD(ContextSensitiveHelp)(BOOL) override { return E_NOTIMPL; }
  STDMETHOD(CanInPlaceActivate)() override {
    m_log.push_back("CanInPlaceActivate");
    // S_FALSE is a success code, so a caller must compare with S_OK to notice the refusal; FAILED
    // would miss it.
    return m_bCanActivate ? S_OK : S_FALSE;
  }
  STDMETHOD(OnInPlaceActivate)() override {
    m_log.push_back("OnInPlaceActivate");
    return S_OK;
  }
  STDMETHOD(OnUIActivate)() override {
    m_log.push_back("OnUIActivate");
    return S_OK;
  }
  STDMETHOD(GetWindowContext)
  (IOleInPlaceFrame** ppFrame, IOleInPlaceUIWindow** ppDoc, LPRECT lprcPosRect, LPRECT lprcClipRect,
   LPOLEINPLACEFRAMEINFO) override {
    // The frame pointer is handed out with its own reference, which the caller releases. The null
    // document window tells the control that the frame window is also the document window.
    m_pFrame->AddRef();
    *ppFrame = m_pFrame;
    *ppDoc = nullptr;
    *lprcPosRect = m_rcPos;
    *lprcClipRect = m_rcClip;
    return S_OK;
  }
  STDMETHOD(Scroll)(SIZE) override { return E_NOTIMPL; }
  STDMETHOD(OnUIDeactivate)(BOOL) override {
    m_log.push_back("OnUIDeactivate");
    return S_OK;
  }
  STDMETHOD(OnInPlaceDeactivate)() override {
    m_log.push_back("OnInPlaceDeactivate");
    return S_OK;
  }
  STDMETHOD(DiscardUndoState)() override { return S_OK; }
  STDMETHOD(DeactivateAndUndo)() override { return S_OK; }
  // Only records the request: m_rcPos stays unchanged and the object is not told of new
  // rectangles. A test that wants the move carried out must do that itself.
  STDMETHOD(OnPosRectChange)(LPCRECT lprcPosRect) override {
    m_log.push_back("OnPosRectChange");
    m_rcLastPosChange = *lprcPosRect;
    return S_OK;
  }
  RECT m_rcLastPosChange = {};

  // IOleControlSite
  STDMETHOD(OnControlInfoChanged)() override { return S_OK; }
  STDMETHOD(LockInPlaceActive)(BOOL) override { return S_OK; }
  STDMETHOD(GetExtendedControl)(IDispatch** ppDisp) override {
    *ppDisp = nullptr;
    return E_NOTIMPL;
  }
  STDMETHOD(TransformCoords)(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
  STDMETHOD(TranslateAccelerator)(MSG*, DWORD) override {
    m_log.push_back("TranslateAccelerator");
    return m_hrTranslate;
  }
  STDMETHOD(OnFocus)(BOOL fGotFocus) override {
    // The argument is part of the entry, so gaining and losing focus can be counted separately.
    m_log.push_back(fGotFocus ? "OnFocus(1)" : "OnFocus(0)");
    return S_OK;
  }
  STDMETHOD(ShowPropertyFrame)() override { return E_NOTIMPL; }

  // IDispatch: the ambient properties.
  STDMETHOD(GetTypeInfoCount)(UINT* pctinfo) override {
    *pctinfo = 0;
    return S_OK;
  }
  STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo** ppTInfo) override {
    *ppTInfo = nullptr;
    return E_NOTIMPL;
  }
  STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  STDMETHOD(Invoke)(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* pResult, EXCEPINFO*,
                    UINT*) override {
    // Logged before the check, so requests for unsupported properties show too: asking for the
    // background colour leaves "Ambient(-701)".
    m_log.push_back("Ambient(" + std::to_string(dispid) + ")");
    if (dispid != DISPID_AMBIENT_MESSAGEREFLECT || pResult == nullptr) return DISP_E_MEMBERNOTFOUND;
    V_VT(pResult) = VT_BOOL;
    // 0 answers false and a positive value true; with -1 the QueryInterface above does not offer
    // this interface at all.
    V_BOOL(pResult) = m_nMessageReflect ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }

 private:
  friend class RefCounted<FakeSite>;
  // Gives up only the site's own reference; a control that still holds the frame keeps it alive.
  ~FakeSite() { m_pFrame->Release(); }
};

// A view sink: counts OnViewChange and OnClose.
class FakeAdviseSink final : public IAdviseSink, public RefCounted<FakeAdviseSink> {
 public:
  // These counts tell whether a control reported a change; the aspect passed with it is not kept.
  int m_nViewChanges = 0;
  int m_nCloses = 0;

  // Adds a reference on success, so whoever connects the sink has to release it; a test can check
  // that with RefCount.
  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IAdviseSink)) {
      *ppv = static_cast<IAdviseSink*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return AddRefImpl(); }
  STDMETHOD_(ULONG, Release)() override { return ReleaseImpl(); }
  STDMETHOD_(void, OnDataChange)(FORMATETC*, STGMEDIUM*) override {}
  STDMETHOD_(void, OnViewChange)(DWORD, LONG) override { ++m_nViewChanges; }
  STDMETHOD_(void, OnRename)(IMoniker*) override {}
  STDMETHOD_(void, OnSave)() override {}
  STDMETHOD_(void, OnClose)() override { ++m_nCloses; }

 private:
  friend class RefCounted<FakeAdviseSink>;
  ~FakeAdviseSink() = default;
};

// A visible top-level window of a plain class: the container's window.
inline HWND CreateHostWindow(int cx = 400, int cy = 300) {
  // The static makes registration happen once, on the first call; registering the same class name
  // again in this module would fail.
  static ATOM atom = [] {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZelControlTestHost";
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    return ::RegisterClassW(&wc);
  }();
  (void)atom;
  // cx and cy are the outer size, so the client area is smaller by the caption and borders.
  // WS_CLIPCHILDREN keeps the host's white background from painting over the control. The caller
  // destroys the window.
  return ::CreateWindowExW(0, L"ZelControlTestHost", L"host",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, cx, cy,
                           nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

inline std::wstring ClassOf(HWND hWnd) {
  // Zeroed, so an invalid window gives an empty string.
  wchar_t sz[256] = {};
  ::GetClassNameW(hWnd, sz, 256);
  return sz;
}

// The child of hWndParent whose class starts with "AfxOleControl", or null.
inline HWND FindControlWindow(HWND hWndParent) {
  // Looks at direct children only, in z-order, and returns the first match.
  for (HWND h = ::GetWindow(hWndParent, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
    wchar_t sz[256] = {};
    ::GetClassNameW(h, sz, 256);
    // Compares just the 13 characters of the prefix, so any suffix on the class name is accepted.
    if (wcsncmp(sz, L"AfxOleControl", 13) == 0) return h;
  }
  return nullptr;
}

// A new test control as its IUnknown (one reference); the C++ object in *pp.
inline IUnknown* NewTestControl(CTestControl** pp = nullptr) {
  auto* p = new CTestControl;
  // *pp carries no reference of its own: it is valid only while the returned IUnknown, or another
  // reference, is held.
  if (pp) *pp = p;
  return p->GetControllingUnknown();
}

template <class I>
I* Query(IUnknown* pUnk, REFIID iid) {
  I* p = nullptr;
  pUnk->QueryInterface(iid, reinterpret_cast<void**>(&p));
  return p;
}

}  // namespace zel::testing
