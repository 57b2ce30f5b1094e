// COleControl's persistence: DoPropExchange and its helpers, and
// IPersistStreamInit, IPersistPropertyBag and IPersistStorage on top of the
// property exchanges.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include "ControlImpl.h"
#include "mfc/ole/Control.h"

namespace {

// Loads, saves and resets a control's properties by running the same DoPropExchange over different
// exchange objects: a stream, a property bag or a reset. The exchange object carries the
// direction, so one piece of code both reads and writes. Stream and storage persistence meet in
// LoadFromStream and SaveToStream, the storage variant only opening or creating the named stream
// around them. A load that fails puts the defaults back, and loading ends with the control
// unmodified either way. A save clears the modified flag only after success: at once if the caller
// asks for it, or in SaveCompleted for a storage.
constexpr wchar_t kContentsStream[] = L"Contents";

}  // namespace

// The version goes first, so that m_dwVersionLoaded is known to whatever is exchanged after it.
void COleControl::DoPropExchange(CPropExchange* pPX) {
  ExchangeVersion(pPX, m_dwControlVersion);
  ExchangeExtent(pPX);
  ExchangeStockProps(pPX);
}

BOOL COleControl::ExchangeVersion(CPropExchange* pPX, DWORD dwVersionDefault, BOOL bConvert) {
  return pPX->ExchangeVersion(m_dwVersionLoaded, dwVersionDefault, bConvert);
}

BOOL COleControl::ExchangeExtent(CPropExchange* pPX) {
  long cx = m_sizeExtent.cx;
  long cy = m_sizeExtent.cy;
  BOOL bOk = PX_Long(pPX, L"_ExtentX", cx, m_sizeExtent.cx);
  // The call stands left of && so that the second value is exchanged even when the first one
  // failed.
  bOk = PX_Long(pPX, L"_ExtentY", cy, m_sizeExtent.cy) && bOk;
  // Only a size with both sides positive is taken over: a loaded 0 by 500 leaves the current
  // extent whole.
  if (pPX->IsLoading() && cx > 0 && cy > 0) {
    m_sizeExtent.cx = cx;
    m_sizeExtent.cy = cy;
  }
  return bOk;
}

void COleControl::ExchangeStockProps(CPropExchange* pPX) {
  const AFX_DISPMAP* pMap = GetDispatchMap();
  // A control whose dispatch map lacks the Enabled property neither reads nor writes it.
  if (pMap == nullptr || zel::mfc::FindDispEntry(pMap, DISPID_ENABLED) == nullptr) return;
  BOOL bEnabled = m_bEnabled;
  PX_Bool(pPX, L"Enabled", bEnabled, TRUE);
  // Compared as truth values, because any nonzero BOOL means enabled: 1 and -1 are no change and
  // must not fire OnEnabledChanged.
  if (pPX->IsLoading() && (bEnabled != FALSE) != (m_bEnabled != FALSE)) {
    m_bEnabled = bEnabled ? TRUE : FALSE;
    if (m_hWnd != nullptr) EnableWindow(m_bEnabled);
    OnEnabledChanged();
  }
}

// Leaves the modified flag alone; the load and InitNew paths clear it after this call.
void COleControl::OnResetState() {
  CResetPropExchange px;
  DoPropExchange(&px);
  InvalidateControl();
}

HRESULT COleControl::LoadFromStream(IStream* pStm) {
  HRESULT hr = S_OK;
  try {
    CStreamPropExchange px(pStm, TRUE);
    DoPropExchange(&px);
    hr = px.GetResult();
  } catch (...) {
    // An exception can leave the properties half loaded, so they are reset before it travels on to
    // ControlEntry, which turns it into an HRESULT.
    OnResetState();
    SetModifiedFlag(FALSE);
    throw;
  }
  // What a failed load left is not trusted: back to the defaults.
  if (FAILED(hr)) OnResetState();
  // Comes after the exchange and the reset, so a flag set by property code during either does not
  // survive.
  SetModifiedFlag(FALSE);
  InvalidateControl();
  return hr;
}

HRESULT COleControl::SaveToStream(IStream* pStm, BOOL bClearDirty) {
  CStreamPropExchange px(pStm, FALSE);
  DoPropExchange(&px);
  HRESULT hr = px.Commit();
  // A failed commit keeps the control modified, so the container can still see that there is
  // something to save.
  if (SUCCEEDED(hr) && bClearDirty) SetModifiedFlag(FALSE);
  return hr;
}

// --- IPersistStreamInit (also IPersistStream and IPersist) ---

HRESULT COleControl::XPersistStreamInit::GetClassID(CLSID* pClassID) {
  if (pClassID == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({ return m_pThis->GetClassID(pClassID); });
}

HRESULT COleControl::XPersistStreamInit::IsDirty() {
  return m_pThis->m_bModified ? S_OK : S_FALSE;
}

HRESULT COleControl::XPersistStreamInit::Load(LPSTREAM pStm) {
  if (pStm == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({ return m_pThis->LoadFromStream(pStm); });
}

HRESULT COleControl::XPersistStreamInit::Save(LPSTREAM pStm, BOOL fClearDirty) {
  if (pStm == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({ return m_pThis->SaveToStream(pStm, fClearDirty); });
}

// Measures by saving into a temporary memory stream. The FALSE passed to SaveToStream keeps the
// modified flag, since nothing has really been saved.
HRESULT COleControl::XPersistStreamInit::GetSizeMax(ULARGE_INTEGER* pCbSize) {
  if (pCbSize == nullptr) return E_POINTER;
  pCbSize->QuadPart = 0;
  return ZEL_CONTROL_ENTRY({
    // The size of what Save would write now.
    IStream* pStm = nullptr;
    HRESULT hr = ::CreateStreamOnHGlobal(nullptr, TRUE, &pStm);
    if (FAILED(hr)) return hr;
    struct Release {
      // Released by the destructor, so each return below and an exception from SaveToStream free
      // the stream and its memory.
      IStream* p;
      ~Release() { p->Release(); }
    } release{pStm};
    hr = m_pThis->SaveToStream(pStm, FALSE);
    if (FAILED(hr)) return hr;
    STATSTG stat = {};
    hr = pStm->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr)) return hr;
    *pCbSize = stat.cbSize;
    return S_OK;
  });
}

HRESULT COleControl::XPersistStreamInit::InitNew() {
  return ZEL_CONTROL_ENTRY({
    m_pThis->OnResetState();
    m_pThis->SetModifiedFlag(FALSE);
    return S_OK;
  });
}

// --- IPersistPropertyBag ---

HRESULT COleControl::XPersistPropertyBag::GetClassID(CLSID* pClassID) {
  return m_pThis->m_xPersistStreamInit.GetClassID(pClassID);
}

HRESULT COleControl::XPersistPropertyBag::InitNew() {
  return m_pThis->m_xPersistStreamInit.InitNew();
}

HRESULT COleControl::XPersistPropertyBag::Load(IPropertyBag* pPropBag, IErrorLog* pErrorLog) {
  if (pPropBag == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({
    HRESULT hr = S_OK;
    try {
      CPropbagPropExchange px(pPropBag, pErrorLog, TRUE);
      m_pThis->DoPropExchange(&px);
      hr = px.GetResult();
    } catch (...) {
      // The same recovery as in LoadFromStream: defaults, unmodified, then on to the barrier.
      m_pThis->OnResetState();
      m_pThis->SetModifiedFlag(FALSE);
      throw;
    }
    if (FAILED(hr)) m_pThis->OnResetState();
    m_pThis->SetModifiedFlag(FALSE);
    m_pThis->InvalidateControl();
    return hr;
  });
}

HRESULT COleControl::XPersistPropertyBag::Save(IPropertyBag* pPropBag, BOOL fClearDirty,
                                               BOOL fSaveAllProperties) {
  if (pPropBag == nullptr) return E_POINTER;
  // Commit is not used here; the outcome is read from GetResult after the exchange has run.
  return ZEL_CONTROL_ENTRY({
    CPropbagPropExchange px(pPropBag, nullptr, FALSE, fSaveAllProperties);
    m_pThis->DoPropExchange(&px);
    HRESULT hr = px.GetResult();
    if (SUCCEEDED(hr) && fClearDirty) m_pThis->SetModifiedFlag(FALSE);
    return hr;
  });
}

// --- IPersistStorage: the stream "Contents" ---

HRESULT COleControl::XPersistStorage::GetClassID(CLSID* pClassID) {
  return m_pThis->m_xPersistStreamInit.GetClassID(pClassID);
}

HRESULT COleControl::XPersistStorage::IsDirty() { return m_pThis->m_xPersistStreamInit.IsDirty(); }

HRESULT COleControl::XPersistStorage::InitNew(IStorage* pStg) {
  if (pStg == nullptr) return E_POINTER;
  return m_pThis->m_xPersistStreamInit.InitNew();
}

HRESULT COleControl::XPersistStorage::Load(IStorage* pStg) {
  if (pStg == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({
    IStream* pStm = nullptr;
    HRESULT hr = pStg->OpenStream(kContentsStream, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                  &pStm);
    if (FAILED(hr)) {
      // Without the stream the control still ends in a defined state, its defaults, but the error
      // goes back to the container.
      m_pThis->OnResetState();
      m_pThis->SetModifiedFlag(FALSE);
      return hr;
    }
    struct Release {
      IStream* p;
      ~Release() { p->Release(); }
    } release{pStm};
    return m_pThis->LoadFromStream(pStm);
  });
}

HRESULT COleControl::XPersistStorage::Save(IStorage* pStgSave, BOOL) {
  if (pStgSave == nullptr) return E_POINTER;
  // STGM_CREATE replaces a stream of that name, so saving again into the same storage leaves no
  // old data behind.
  return ZEL_CONTROL_ENTRY({
    IStream* pStm = nullptr;
    HRESULT hr = pStgSave->CreateStream(
        kContentsStream, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &pStm);
    if (FAILED(hr)) return hr;
    struct Release {
      IStream* p;
      ~Release() { p->Release(); }
    } release{pStm};
    hr = m_pThis->SaveToStream(pStm, FALSE);
    // The dirty state clears when the container confirms (SaveCompleted).
    m_pThis->m_bSavedStorage = SUCCEEDED(hr);
    return hr;
  });
}

HRESULT COleControl::XPersistStorage::SaveCompleted(IStorage*) {
  if (m_pThis->m_bSavedStorage) m_pThis->SetModifiedFlag(FALSE);
  // Used up by one call, so a later SaveCompleted without a new successful Save can't clear newer
  // changes.
  m_pThis->m_bSavedStorage = FALSE;
  return S_OK;
}

// Load and Save release their stream before they return and keep no storage pointer, so there is
// nothing to let go of.
HRESULT COleControl::XPersistStorage::HandsOffStorage() { return S_OK; }
