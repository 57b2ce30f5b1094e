// COleControl: the base class of ActiveX controls.
//
// A control is a window object (CWnd) with a COM identity. Its interfaces:
//   IUnknown, IDispatch and the primary dispatch IID (the automation layer's,
//   from the dispatch map), IOleObject, IOleInPlaceObject (also as
//   IOleWindow), IOleInPlaceActiveObject, IOleControl, IViewObject,
//   IViewObject2, IViewObjectEx, IPersist, IPersistStreamInit (also answered
//   for IPersistStream: same layout plus InitNew), IPersistPropertyBag,
//   IPersistStorage, IProvideClassInfo, IProvideClassInfo2,
//   IConnectionPointContainer (the event interface and IPropertyNotifySink)
//   and ISpecifyPropertyPages.
// Every COM method runs in a framework call scope and catches every C++
// exception: COleException answers its scode, a COleDispatchException its
// failing m_scError, CMemoryException E_OUTOFMEMORY, the others what
// COleException::Process maps them to (E_UNEXPECTED at last).
//
// Life of a control: the factory creates it; the container calls
// SetClientSite, then IPersist*::InitNew or Load (property exchange through
// DoPropExchange), then DoVerb(OLEIVERB_INPLACEACTIVATE or _UIACTIVATE),
// which runs OnActivateInPlace: the site is asked and told, and the control
// window (class "AfxOleControl" unless PreCreateWindow chooses another) is
// created as a child of the site's window at the site's position. Close or
// InPlaceDeactivate destroys the window; the object stays until its last
// reference goes, when the connections are dropped, a window that still
// exists is destroyed and the object is deleted.
//
// Verbs (IOleObject::DoVerb): an entry of the control's message map for the
// verb (ON_OLEVERB / ON_STDOLEVERB) runs first; its handler's TRUE answers
// S_OK, FALSE E_NOTIMPL. Otherwise PRIMARY, SHOW and UIACTIVATE activate in
// place with the user interface, INPLACEACTIVATE without it, HIDE ends the UI
// activation and hides the window, PROPERTIES runs OnProperties; an unknown
// positive verb runs the primary verb and answers OLEOBJ_S_INVALIDVERB, an
// unknown negative one E_NOTIMPL. EnumVerbs lists the ON_OLEVERB entries,
// else the registry's verbs of the class (OleRegEnumVerbs).
//
// Persistence: the stream form (IPersistStreamInit, and the stream named
// "Contents" of an IPersistStorage storage) is CStreamPropExchange's; the
// property bag form is CPropbagPropExchange's. InitNew runs OnResetState
// (every exchanged value takes its default). A load that fails answers the
// exchange's error and resets the control to its defaults again.
//
// Sizes: the extent is kept in HIMETRIC (IOleObject::GetExtent); the
// pixel helpers convert with the screen's logical pixels per inch.
// IOleObject::SetExtent keeps the new extent (and resizes a window that is
// not in place); in place, the site's SetObjectRects moves and sizes the
// window, clips it to the clip rectangle (a window region) and makes the
// extent follow the window's size. SetControlSize sets the modified flag;
// the container's own sizes do not.
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <olectl.h>

#include <cstdarg>

#include "mfc/core/Exceptions.h"
#include "mfc/core/Geometry.h"
#include "mfc/core/String.h"
#include "mfc/ole/ConnectionPoint.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/EventMap.h"
#include "mfc/ole/Factory.h"
#include "mfc/ole/PropExchange.h"
#include "mfc/ole/Vts.h"
#include "mfc/win/Dc.h"
#include "mfc/win/Wnd.h"

class COleControl;

// The string id of the properties verb's name in a control's message map.
// The name is loaded through the resource search; "&Properties..." when no
// module has it.
#define AFX_IDS_VERB_PROPERTIES 0xF1E0

// Marker message of verb entries in message maps (never a window message:
// the entries carry CN_OLEVERB as their code).
#define ZEL_MFC_OLEVERB_MESSAGE 0xC002

namespace zel::mfc {

// What a verb handler receives (IOleObject::DoVerb's arguments).
struct OleVerbCall {
  LPMSG lpMsg;
  HWND hWndParent;
  LPCRECT lpRect;
};

namespace thunk {
// BOOL fn(LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect)
template <class T, auto pmf>
BOOL OleVerb(CCmdTarget* p, MsgCall& c) {
  auto* pCall = static_cast<OleVerbCall*>(c.pExtra);
  c.lResult = (HandlerTarget<BOOL(LPMSG, HWND, LPCRECT), T, pmf>(p)->*pmf)(
      pCall->lpMsg, pCall->hWndParent, pCall->lpRect);
  return TRUE;
}
}  // namespace thunk

// Pixels <-> HIMETRIC with the screen's logical pixels per inch.
void PixelsToHimetric(int cx, int cy, SIZEL* pSizel);
void HimetricToPixels(const SIZEL& sizel, int* pcx, int* pcy);

}  // namespace zel::mfc

// Verb entries of a control's message map: BOOL memberFxn(LPMSG, HWND, LPCRECT).
// ON_OLEVERB names a verb by its string id; such verbs are numbered 1, 2, ...
// in table order (the control's table first), except the properties verb
// (AFX_IDS_VERB_PROPERTIES), which is OLEIVERB_PROPERTIES. ON_STDOLEVERB
// handles one standard (or explicitly numbered) verb.
#define ON_OLEVERB(idsVerbName, memberFxn)                                         \
  {ZEL_MFC_OLEVERB_MESSAGE, CN_OLEVERB, (UINT)(idsVerbName), 0, nullptr,          \
   &::zel::mfc::thunk::OleVerb<ThisClass, &ThisClass::memberFxn>},
#define ON_STDOLEVERB(iVerb, memberFxn)                                            \
  {ZEL_MFC_OLEVERB_MESSAGE, CN_OLEVERB, (UINT)(iVerb), 1, nullptr,                \
   &::zel::mfc::thunk::OleVerb<ThisClass, &ThisClass::memberFxn>},

// A control's type name (string id) and OLEMISC status, answered to
// IOleObject::GetUserType and GetMiscStatus.
#define DECLARE_OLECTLTYPE(class_name) \
  UINT GetUserTypeNameID() override;   \
  DWORD GetMiscStatus() override;

#define IMPLEMENT_OLECTLTYPE(class_name, idsUserTypeName, dwOleMisc) \
  UINT class_name::GetUserTypeNameID() { return idsUserTypeName; }   \
  DWORD class_name::GetMiscStatus() { return dwOleMisc; }

// A nested class factory named <class>Factory (static member `factory`), the
// class id `guid` and GetClassID answering it. BEGIN_OLEFACTORY/END_OLEFACTORY
// let the factory declare more members (UpdateRegistry is always declared
// and must be defined by the control).
#define BEGIN_OLEFACTORY(class_name)                                                  \
 protected:                                                                          \
  class class_name##Factory : public COleObjectFactoryEx {                           \
   public:                                                                           \
    class_name##Factory(REFCLSID clsid, CRuntimeClass* pRuntimeClass, BOOL bMultiInstance, \
                        LPCTSTR lpszProgID)                                          \
        : COleObjectFactoryEx(clsid, pRuntimeClass, bMultiInstance, lpszProgID) {}   \
    BOOL UpdateRegistry(BOOL bRegister) override;

#define END_OLEFACTORY(class_name)            \
  };                                          \
  friend class class_name##Factory;           \
  static class_name##Factory factory;         \
                                              \
 public:                                      \
  static const GUID guid;                     \
  HRESULT GetClassID(LPCLSID pclsid) override;

#define DECLARE_OLECREATE_EX(class_name) \
  BEGIN_OLEFACTORY(class_name)           \
  END_OLEFACTORY(class_name)

#define IMPLEMENT_OLECREATE_EX(class_name, external_name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, \
                               b8)                                                              \
  const GUID class_name::guid = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};                 \
  HRESULT class_name::GetClassID(LPCLSID pclsid) {                                              \
    *pclsid = guid;                                                                             \
    return S_OK;                                                                                \
  }                                                                                             \
  class_name::class_name##Factory class_name::factory(class_name::guid,                         \
                                                      RUNTIME_CLASS(class_name), FALSE,         \
                                                      TEXT(external_name));

class COleControl : public CWnd, public zel::mfc::CComIdentity {
  DECLARE_DYNAMIC(COleControl)
 public:
  // Automation is enabled; the extent starts at 100 x 50 pixels; enabled.
  COleControl();
  ~COleControl() override;

  // --- Identity ---
  // The primary dispatch IID (GetDispatchIID) and the event interface (the
  // first connection point, then IID_IPropertyNotifySink). Call once, from
  // the constructor. Either may be null.
  void InitializeIIDs(const IID* piidPrimary, const IID* piidEvents);
  BOOL GetDispatchIID(IID* pIID) override;
  LPUNKNOWN GetInterface(REFIID iid) override;
  // The class id: the default finds the module's factory whose run-time
  // class is this object's (exactly); E_FAIL without one.
  virtual HRESULT GetClassID(LPCLSID pclsid);
  // Type name string id (0: none, the registry's is answered) and OLEMISC
  // bits (the default answers the registry's MiscStatus for the class).
  virtual UINT GetUserTypeNameID();
  virtual DWORD GetMiscStatus();

  // Drops every connection, destroys a window that still exists, deletes
  // the object.
  void OnFinalRelease() override;

  // --- Drawing ---
  // From WM_PAINT (client rectangle, paint rectangle), WM_PRINTCLIENT and
  // IViewObject::Draw (the container's rectangle, twice). Default: nothing.
  virtual void OnDraw(CDC* pDC, const CRect& rcBounds, const CRect& rcInvalid);
  // IViewObject::Draw into a metafile DC. Default: OnDraw(rcBounds, rcBounds).
  virtual void OnDrawMetafile(CDC* pDC, const CRect& rcBounds);
  // With a window: invalidates lpRect (the whole client when null). Without
  // one: tells the view sink (IViewObject::SetAdvise) the picture changed.
  void InvalidateControl(LPCRECT lpRect = nullptr, BOOL bErase = TRUE);

  // --- Persistence ---
  // Default: ExchangeVersion(m_dwControlVersion), ExchangeExtent,
  // ExchangeStockProps.
  virtual void DoPropExchange(CPropExchange* pPX);
  // DoPropExchange through a CResetPropExchange, then InvalidateControl.
  virtual void OnResetState();
  void SetModifiedFlag(BOOL bModified = TRUE);
  BOOL IsModified();
  // The version the last load found ("_Version"), the default when absent.
  DWORD GetVersionLoaded() const { return m_dwVersionLoaded; }

  // --- Site and activation ---
  // The container's client site (no reference added), or null.
  LPOLECLIENTSITE GetClientSite();
  // After SetClientSite stored a new site (or null). Default: nothing.
  virtual void OnSetClientSite();
  // In-place activation with the site: CanInPlaceActivate, OnInPlaceActivate,
  // GetWindow, GetWindowContext; the window is created (or re-parented) at
  // the position rectangle and shown. With bUIActivate also OnUIActivate,
  // the focus and SetActiveObject on the frame and the document window.
  // E_UNEXPECTED without a site, E_NOINTERFACE without IOleInPlaceSite,
  // E_FAIL when the site refuses or the window cannot be made.
  virtual HRESULT OnActivateInPlace(BOOL bUIActivate, LPMSG pMsg);
  BOOL IsInPlaceActive() const { return m_bInPlaceActive; }
  BOOL IsUIActive() const { return m_bUIActive; }
  // The properties verb. With pages (GetPropPageIDs) the system's property
  // frame is shown over them (modal) and TRUE answered; with no pages there
  // is nothing to show: FALSE, which DoVerb answers as E_NOTIMPL.
  virtual BOOL OnProperties(LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect);
  // The property pages' class ids (ISpecifyPropertyPages). Default: none.
  virtual LPCLSID GetPropPageIDs(ULONG& cPropPages);
  // Asked before a new extent (HIMETRIC) is taken; FALSE refuses it
  // (IOleObject::SetExtent answers E_FAIL). Default TRUE.
  virtual BOOL OnSetExtent(LPSIZEL lpSizeL);
  // The control's size in pixels (from the extent).
  void GetControlSize(int* pcx, int* pcy);
  // Sets the extent; an in-place active control asks its site to move it
  // (IOleInPlaceSite::OnPosRectChange), otherwise its window is resized.
  BOOL SetControlSize(int cx, int cy);
  // The extent before any load (constructor use).
  void SetInitialSize(int cx, int cy);

  // --- Events ---
  // Calls every sink of the event interface (DISPATCH_METHOD), in connection
  // order; nothing while events are frozen or without an event interface.
  void FireEvent(DISPID dispid, const BYTE* pbParams, ...);
  void FireEventV(DISPID dispid, const BYTE* pbParams, va_list argList);
  // IPropertyNotifySink::OnChanged / OnRequestEdit of every sink (TRUE when
  // all allow the edit or none is connected).
  void BoundPropertyChanged(DISPID dispid);
  BOOL BoundPropertyRequestEdit(DISPID dispid);
  // The container froze events (IOleControl::FreezeEvents count above 0).
  BOOL AreEventsFrozen() const { return m_nFreezeEvents > 0; }
  // On the 0 -> 1 (TRUE) and 1 -> 0 (FALSE) edges of the freeze count.
  virtual void OnFreezeEvents(BOOL bFreeze);
  zel::mfc::CConnectionPoints& GetConnectionPoints() { return m_xConnectionPoints; }

  // --- Stock members ---
  BOOL GetEnabled();
  // When it changes: the state, EnableWindow, SetModifiedFlag,
  // OnEnabledChanged, then BoundPropertyChanged(DISPID_ENABLED).
  void SetEnabled(BOOL bEnabled);
  virtual void OnEnabledChanged();
  OLE_HANDLE GetHwnd();
  // Invalidates the whole control and repaints it at once.
  void Refresh();
  // The write function of read-only properties: ThrowError(CTL_E_SETNOTSUPPORTED).
  [[noreturn]] void SetNotSupported();
  // Raises the automation layer's dispatch exception (m_scError = sc); a
  // null description takes the framework's text for the code.
  [[noreturn]] void ThrowError(SCODE sc, LPCTSTR lpszDescription = nullptr, UINT nHelpID = 0);
  [[noreturn]] void ThrowError(SCODE sc, UINT nDescriptionID, UINT nHelpID = (UINT)-1);

  // --- Window ---
  // The window-less aware DC request: our controls always have a window, so
  // this is the window's DC (null without a window); lprcRect and dwFlags
  // (OLEDC_*) matter only to window-less controls. Release it with ReleaseDC.
  using CWnd::GetDC;
  CDC* GetDC(LPCRECT lprcRect, DWORD dwFlags = OLEDC_PAINTBKGND);
  // Class: zel::mfc::RegisterOleControlClass() unless one is set.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Creates the window (child of hWndParent, WS_CLIPSIBLINGS |
  // WS_CLIPCHILDREN, disabled when the control is) at rcPos, or moves an
  // existing one there; clipped to prcClip; not shown yet. A subclassed
  // control whose container does not reflect gets a reflector between.
  virtual BOOL CreateControlWindow(HWND hWndParent, const CRect& rcPos,
                                   LPCRECT prcClip = nullptr);
  // TRUE for a control whose window is of another window class (a system
  // or component class) that tells its parent what happens in it
  // (WM_NOTIFY, WM_COMMAND): the control receives those as OCM_NOTIFY and
  // OCM_COMMAND, from a container that says it reflects (ambient
  // MessageReflect TRUE) or else from a reflector window that the framework
  // makes the window's parent; the reflector sits at the control's place and
  // follows it. Default FALSE.
  virtual BOOL IsSubclassedControl();
  // The reflector window, null while the container reflects or there is none.
  HWND GetReflectorWindow() const { return m_hWndReflector; }
  // The container's ambient MessageReflect; FALSE when it does not answer.
  BOOL AmbientMessageReflect();

 protected:
  // ExchangeVersion through pPX into m_dwVersionLoaded.
  BOOL ExchangeVersion(CPropExchange* pPX, DWORD dwVersionDefault, BOOL bConvert = TRUE);
  // "_ExtentX" / "_ExtentY" (HIMETRIC), defaults the current extent.
  BOOL ExchangeExtent(CPropExchange* pPX);
  // The stock properties the dispatch map names: "Enabled" (default TRUE).
  void ExchangeStockProps(CPropExchange* pPX);

  // The version DoPropExchange's default exchanges.
  DWORD m_dwControlVersion = 0x00010000;
  DWORD m_dwVersionLoaded = 0;

  // WM_MOUSEACTIVATE: UI activation first when not UI-active.
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  // WM_SETFOCUS: UI activation when in-place active but not UI-active, then
  // IOleControlSite::OnFocus(TRUE). WM_KILLFOCUS: OnFocus(FALSE).
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENT_MAP()

 private:
  friend struct ControlAccess;

  // Releases the sites and frame objects of an in-place activation.
  void ReleaseInPlaceObjects();
  void ReleaseClientSite();
  HRESULT DoVerbEntry(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect, BOOL* pbFound);
  HRESULT InPlaceDeactivate();
  HRESULT UIDeactivate();
  void SetObjectRects(LPCRECT lprcPosRect, LPCRECT lprcClipRect);
  void SendViewChange();
  // bModify: the control chose the size (the container's sizes do not make
  // it dirty: the container keeps them itself).
  void SetExtentInternal(const SIZEL& sizel, bool bModify);
  IOleControlSite* QueryControlSite();  // with a reference, or null
  // The reflector: made as a child of hWndParent at rcPos (null when it
  // cannot be made), destroyed with the control's window.
  HWND CreateReflector(HWND hWndParent, const CRect& rcPos);
  void DestroyReflector();
  static LRESULT CALLBACK ReflectorProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  HRESULT LoadFromStream(IStream* pStm);
  HRESULT SaveToStream(IStream* pStm, BOOL bClearDirty);

  const IID* m_piidPrimary = nullptr;
  const IID* m_piidEvents = nullptr;
  zel::mfc::CConnectionPoints m_xConnectionPoints;

  LPOLECLIENTSITE m_pClientSite = nullptr;
  IOleInPlaceSite* m_pInPlaceSite = nullptr;
  IOleInPlaceFrame* m_pInPlaceFrame = nullptr;
  IOleInPlaceUIWindow* m_pInPlaceDoc = nullptr;
  IOleAdviseHolder* m_pOleAdviseHolder = nullptr;
  IAdviseSink* m_pViewAdviseSink = nullptr;
  DWORD m_dwViewAdviseAspects = 0;
  DWORD m_dwViewAdviseFlags = 0;

  BOOL m_bInPlaceActive = FALSE;
  BOOL m_bUIActive = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bModified = FALSE;
  BOOL m_bSavedStorage = FALSE;  // IPersistStorage::Save waits for SaveCompleted
  int m_nFreezeEvents = 0;
  DWORD m_dwViewFreeze = 0;     // last IViewObject::Freeze cookie
  int m_nViewFreezes = 0;
  SIZEL m_sizeExtent = {0, 0};  // HIMETRIC
  HWND m_hWndReflector = nullptr;
  CRect m_rcPos;                // in the site's window

  // The interfaces: each forwards to the control (ControlOleObject.cpp,
  // ControlInPlace.cpp, ControlView.cpp, ControlPersist.cpp, Control.cpp).
  template <class I>
  struct XInterface : I {
    COleControl* m_pThis = nullptr;
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
      return m_pThis->ExternalQueryInterface(&iid, ppv);
    }
    STDMETHOD_(ULONG, AddRef)() override { return m_pThis->ExternalAddRef(); }
    STDMETHOD_(ULONG, Release)() override { return m_pThis->ExternalRelease(); }
  };

  struct XOleObject : XInterface<IOleObject> {
    STDMETHOD(SetClientSite)(IOleClientSite* pClientSite) override;
    STDMETHOD(GetClientSite)(IOleClientSite** ppClientSite) override;
    STDMETHOD(SetHostNames)(LPCOLESTR szContainerApp, LPCOLESTR szContainerObj) override;
    STDMETHOD(Close)(DWORD dwSaveOption) override;
    STDMETHOD(SetMoniker)(DWORD dwWhichMoniker, IMoniker* pmk) override;
    STDMETHOD(GetMoniker)(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) override;
    STDMETHOD(InitFromData)(IDataObject* pDataObject, BOOL fCreation, DWORD dwReserved) override;
    STDMETHOD(GetClipboardData)(DWORD dwReserved, IDataObject** ppDataObject) override;
    STDMETHOD(DoVerb)(LONG iVerb, LPMSG lpmsg, IOleClientSite* pActiveSite, LONG lindex,
                      HWND hwndParent, LPCRECT lprcPosRect) override;
    STDMETHOD(EnumVerbs)(IEnumOLEVERB** ppEnumOleVerb) override;
    STDMETHOD(Update)() override;
    STDMETHOD(IsUpToDate)() override;
    STDMETHOD(GetUserClassID)(CLSID* pClsid) override;
    STDMETHOD(GetUserType)(DWORD dwFormOfType, LPOLESTR* pszUserType) override;
    STDMETHOD(SetExtent)(DWORD dwDrawAspect, SIZEL* psizel) override;
    STDMETHOD(GetExtent)(DWORD dwDrawAspect, SIZEL* psizel) override;
    STDMETHOD(Advise)(IAdviseSink* pAdvSink, DWORD* pdwConnection) override;
    STDMETHOD(Unadvise)(DWORD dwConnection) override;
    STDMETHOD(EnumAdvise)(IEnumSTATDATA** ppenumAdvise) override;
    STDMETHOD(GetMiscStatus)(DWORD dwAspect, DWORD* pdwStatus) override;
    STDMETHOD(SetColorScheme)(LOGPALETTE* pLogpal) override;
  } m_xOleObject;

  struct XOleInPlaceObject : XInterface<IOleInPlaceObject> {
    STDMETHOD(GetWindow)(HWND* phwnd) override;
    STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
    STDMETHOD(InPlaceDeactivate)() override;
    STDMETHOD(UIDeactivate)() override;
    STDMETHOD(SetObjectRects)(LPCRECT lprcPosRect, LPCRECT lprcClipRect) override;
    STDMETHOD(ReactivateAndUndo)() override;
  } m_xOleInPlaceObject;

  struct XOleInPlaceActiveObject : XInterface<IOleInPlaceActiveObject> {
    STDMETHOD(GetWindow)(HWND* phwnd) override;
    STDMETHOD(ContextSensitiveHelp)(BOOL fEnterMode) override;
    STDMETHOD(TranslateAccelerator)(LPMSG lpmsg) override;
    STDMETHOD(OnFrameWindowActivate)(BOOL fActivate) override;
    STDMETHOD(OnDocWindowActivate)(BOOL fActivate) override;
    STDMETHOD(ResizeBorder)(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                            BOOL fFrameWindow) override;
    STDMETHOD(EnableModeless)(BOOL fEnable) override;
  } m_xOleInPlaceActiveObject;

  struct XOleControl : XInterface<IOleControl> {
    STDMETHOD(GetControlInfo)(CONTROLINFO* pCI) override;
    STDMETHOD(OnMnemonic)(MSG* pMsg) override;
    STDMETHOD(OnAmbientPropertyChange)(DISPID dispID) override;
    STDMETHOD(FreezeEvents)(BOOL bFreeze) override;
  } m_xOleControl;

  struct XViewObject : XInterface<IViewObjectEx> {
    STDMETHOD(Draw)(DWORD dwDrawAspect, LONG lindex, void* pvAspect, DVTARGETDEVICE* ptd,
                    HDC hdcTargetDev, HDC hdcDraw, LPCRECTL lprcBounds, LPCRECTL lprcWBounds,
                    BOOL(STDMETHODCALLTYPE* pfnContinue)(ULONG_PTR dwContinue),
                    ULONG_PTR dwContinue) override;
    STDMETHOD(GetColorSet)(DWORD dwDrawAspect, LONG lindex, void* pvAspect, DVTARGETDEVICE* ptd,
                           HDC hicTargetDev, LOGPALETTE** ppColorSet) override;
    STDMETHOD(Freeze)(DWORD dwDrawAspect, LONG lindex, void* pvAspect, DWORD* pdwFreeze) override;
    STDMETHOD(Unfreeze)(DWORD dwFreeze) override;
    STDMETHOD(SetAdvise)(DWORD aspects, DWORD advf, IAdviseSink* pAdvSink) override;
    STDMETHOD(GetAdvise)(DWORD* pAspects, DWORD* pAdvf, IAdviseSink** ppAdvSink) override;
    STDMETHOD(GetExtent)(DWORD dwDrawAspect, LONG lindex, DVTARGETDEVICE* ptd,
                         LPSIZEL lpsizel) override;
    STDMETHOD(GetRect)(DWORD dwAspect, LPRECTL pRect) override;
    STDMETHOD(GetViewStatus)(DWORD* pdwStatus) override;
    STDMETHOD(QueryHitPoint)(DWORD dwAspect, LPCRECT pRectBounds, POINT ptlLoc, LONG lCloseHint,
                             DWORD* pHitResult) override;
    STDMETHOD(QueryHitRect)(DWORD dwAspect, LPCRECT pRectBounds, LPCRECT pRectLoc,
                            LONG lCloseHint, DWORD* pHitResult) override;
    STDMETHOD(GetNaturalExtent)(DWORD dwAspect, LONG lindex, DVTARGETDEVICE* ptd,
                                HDC hicTargetDev, DVEXTENTINFO* pExtentInfo,
                                LPSIZEL pSizel) override;
  } m_xViewObject;

  struct XPersistStreamInit : XInterface<IPersistStreamInit> {
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
    STDMETHOD(IsDirty)() override;
    STDMETHOD(Load)(LPSTREAM pStm) override;
    STDMETHOD(Save)(LPSTREAM pStm, BOOL fClearDirty) override;
    STDMETHOD(GetSizeMax)(ULARGE_INTEGER* pCbSize) override;
    STDMETHOD(InitNew)() override;
  } m_xPersistStreamInit;

  struct XPersistPropertyBag : XInterface<IPersistPropertyBag> {
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
    STDMETHOD(InitNew)() override;
    STDMETHOD(Load)(IPropertyBag* pPropBag, IErrorLog* pErrorLog) override;
    STDMETHOD(Save)(IPropertyBag* pPropBag, BOOL fClearDirty, BOOL fSaveAllProperties) override;
  } m_xPersistPropertyBag;

  struct XPersistStorage : XInterface<IPersistStorage> {
    STDMETHOD(GetClassID)(CLSID* pClassID) override;
    STDMETHOD(IsDirty)() override;
    STDMETHOD(InitNew)(IStorage* pStg) override;
    STDMETHOD(Load)(IStorage* pStg) override;
    STDMETHOD(Save)(IStorage* pStgSave, BOOL fSameAsLoad) override;
    STDMETHOD(SaveCompleted)(IStorage* pStgNew) override;
    STDMETHOD(HandsOffStorage)() override;
  } m_xPersistStorage;

  struct XProvideClassInfo : XInterface<IProvideClassInfo2> {
    STDMETHOD(GetClassInfo)(ITypeInfo** ppTI) override;
    STDMETHOD(GetGUID)(DWORD dwGuidKind, GUID* pGUID) override;
  } m_xProvideClassInfo;

  struct XSpecifyPropertyPages : XInterface<ISpecifyPropertyPages> {
    STDMETHOD(GetPages)(CAUUID* pPages) override;
  } m_xSpecifyPropertyPages;
};
