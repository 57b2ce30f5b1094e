// COleControl's IOleObject: the client site, verbs, extents, advise sinks
// and the user type.
#include <windows.h>

#include <ole2.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "ControlImpl.h"
#include "mfc/ole/Control.h"

namespace {

// Answers a container's object-level calls: verbs, client site, closing, extent, advise sinks,
// user type and status. A verb is looked up first in the entries CollectVerbs gathers from the
// message maps, and only when none matches does DoVerb fall back to built-in activation, hiding or
// the property frame. EnumVerbs lists from the same collection, so the numbers a container sees
// are the ones DoVerb understands. The size is held in HIMETRIC in m_sizeExtent and turned into
// pixels when a caller or a window needs them. Strings handed out are COM task memory that the
// caller frees.
struct VerbEntry {
  LONG lVerb;
  UINT nNameId;  // 0 for a standard verb entry
  const AFX_MSGMAP_ENTRY* pEntry;
};

// The verb entries of the control's tables, the most derived first; a verb
// a derived table handles hides the base's entry.
std::vector<VerbEntry> CollectVerbs(const AFX_MSGMAP* pMap) {
  std::vector<VerbEntry> verbs;
  // Runs on through the whole chain of maps: two named entries in the derived table get 1 and 2,
  // and a named entry in its base gets 3. Adding or reordering entries therefore renumbers the
  // verbs after them.
  LONG nNext = 1;
  for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->pfn != nullptr; ++p) {
      if (p->nMessage != ZEL_MFC_OLEVERB_MESSAGE || p->nCode != CN_OLEVERB ||
          p->pnRegisteredMessage != nullptr)
        continue;
      VerbEntry verb{0, 0, p};
      // An nLastID of 1 marks an entry whose nID is the verb number itself; otherwise nID is the
      // string id of the verb's name and the number is assigned here.
      if (p->nLastID == 1) {
        verb.lVerb = static_cast<LONG>(p->nID);
      } else {
        verb.nNameId = p->nID;
        // The properties verb keeps its standard number and uses up none of the running ones.
        verb.lVerb = p->nID == AFX_IDS_VERB_PROPERTIES ? OLEIVERB_PROPERTIES : nNext++;
      }
      bool bHidden = false;
      for (const VerbEntry& v : verbs) bHidden = bHidden || v.lVerb == verb.lVerb;
      if (!bHidden) verbs.push_back(verb);
    }
  }
  return verbs;
}

// A missing string resource is no error: the properties verb gets a built-in text, and another
// verb is listed with an empty name.
std::wstring VerbName(UINT nNameId) {
  CString s;
  if (s.LoadString(nNameId)) return s.GetString();
  if (nNameId == AFX_IDS_VERB_PROPERTIES) return L"&Properties...";
  return std::wstring();
}

// The size counts the terminator, so "Ok" takes (2 + 1) * 2 = 6 bytes. Null means out of memory;
// otherwise the caller owns the copy and frees it with CoTaskMemFree.
LPOLESTR CoTaskCopy(const wchar_t* psz) {
  size_t cb = (wcslen(psz) + 1) * sizeof(wchar_t);
  auto* p = static_cast<LPOLESTR>(::CoTaskMemAlloc(cb));
  if (p != nullptr) memcpy(p, psz, cb);
  return p;
}

// The verbs of a control's tables.
class CVerbEnum final : public IEnumOLEVERB {
 public:
  // The text lives beside the OLEVERB, whose own name pointer stays null in the stored list; Next
  // puts a fresh copy into each element it hands out.
  struct Verb {
    OLEVERB verb;
    std::wstring name;
  };
  explicit CVerbEnum(std::vector<Verb> verbs) : m_verbs(std::move(verbs)) {}

  STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (::IsEqualIID(iid, IID_IUnknown) || ::IsEqualIID(iid, IID_IEnumOLEVERB)) {
      *ppv = static_cast<IEnumOLEVERB*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHOD_(ULONG, AddRef)() override { return static_cast<ULONG>(++m_cRef); }
  STDMETHOD_(ULONG, Release)() override {
    LONG n = --m_cRef;
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
  }
  STDMETHOD(Next)(ULONG celt, LPOLEVERB rgelt, ULONG* pceltFetched) override {
    // The count may be left out only when at most one element is asked for, since the return code
    // then tells whether it came.
    if (rgelt == nullptr || (celt > 1 && pceltFetched == nullptr)) return E_POINTER;
    ULONG n = 0;
    for (; n < celt && m_nPos < m_verbs.size(); ++n, ++m_nPos) {
      rgelt[n] = m_verbs[m_nPos].verb;
      rgelt[n].lpszVerbName = CoTaskCopy(m_verbs[m_nPos].name.c_str());
      if (rgelt[n].lpszVerbName == nullptr) {
        // Entries before n already own copied names; they are freed because the caller is told
        // that it received nothing.
        for (ULONG i = 0; i < n; ++i) ::CoTaskMemFree(rgelt[i].lpszVerbName);
        if (pceltFetched) *pceltFetched = 0;
        return E_OUTOFMEMORY;
      }
    }
    if (pceltFetched) *pceltFetched = n;
    // With three verbs, Next(2) gives two and S_OK, and a second Next(2) gives one and S_FALSE.
    return n == celt ? S_OK : S_FALSE;
  }
  STDMETHOD(Skip)(ULONG celt) override {
    // Comparing with what is left avoids the sum m_nPos + celt, which could overflow for a huge
    // celt. m_nPos never passes the size, so the difference can't wrap.
    size_t nLeft = m_verbs.size() - m_nPos;
    if (celt > nLeft) {
      m_nPos = m_verbs.size();
      return S_FALSE;
    }
    m_nPos += celt;
    return S_OK;
  }
  STDMETHOD(Reset)() override {
    m_nPos = 0;
    return S_OK;
  }
  STDMETHOD(Clone)(IEnumOLEVERB** ppEnum) override {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = nullptr;
    // This class does not run behind ControlEntry, so an allocation failure while copying the list
    // is turned into an HRESULT here.
    try {
      auto* p = new CVerbEnum(m_verbs);
      // A clone goes on from the current position, not from the start.
      p->m_nPos = m_nPos;
      *ppEnum = p;
      return S_OK;
    } catch (...) {
      return E_OUTOFMEMORY;
    }
  }

 private:
  // Private, so that the object can only live on the heap and end through Release.
  ~CVerbEnum() = default;
  // The creator holds the first reference, which is why EnumVerbs and Clone hand the new object
  // out without an AddRef.
  LONG m_cRef = 1;
  std::vector<Verb> m_verbs;
  size_t m_nPos = 0;
};

}  // namespace

// --- Verbs ---

HRESULT COleControl::DoVerbEntry(LONG iVerb, LPMSG lpMsg, HWND hWndParent, LPCRECT lpRect,
                                 BOOL* pbFound) {
  *pbFound = FALSE;
  for (const VerbEntry& v : CollectVerbs(GetMessageMap())) {
    if (v.lVerb != iVerb) continue;
    *pbFound = TRUE;
    // Lives on the stack and reaches the handler through pExtra, so it is valid only during the
    // call.
    zel::mfc::OleVerbCall args{lpMsg, hWndParent, lpRect};
    zel::mfc::MsgCall call;
    call.nMessage = ZEL_MFC_OLEVERB_MESSAGE;
    call.nID = v.pEntry->nID;
    call.nCode = CN_OLEVERB;
    call.pExtra = &args;
    v.pEntry->pfn(this, call);
    // A handler that answers zero still counts as found: DoVerb returns E_NOTIMPL and does not try
    // its built-in action.
    return call.lResult ? S_OK : E_NOTIMPL;
  }
  // S_OK here only means that no entry matched; the caller has to look at *pbFound before using
  // the result.
  return S_OK;
}

BOOL COleControl::OnProperties(LPMSG, HWND hWndParent, LPCRECT) {
  ULONG cPages = 0;
  LPCLSID pPages = GetPropPageIDs(cPages);
  // A control without property pages has nothing to show, and DoVerb reports the FALSE as
  // E_NOTIMPL.
  if (cPages == 0 || pPages == nullptr) return FALSE;
  CString strCaption;
  LPOLESTR pszUserType = nullptr;
  // The name is only a caption: if it can't be had, the frame still opens with an empty one.
  if (SUCCEEDED(m_xOleObject.GetUserType(USERCLASSTYPE_SHORT, &pszUserType)) && pszUserType) {
    strCaption = pszUserType;
    ::CoTaskMemFree(pszUserType);
  }
  IUnknown* pUnk = GetControllingUnknown();
  HRESULT hr = ::OleCreatePropertyFrame(hWndParent, 0, 0, strCaption, 1, &pUnk, cPages, pPages,
                                        ::GetUserDefaultLCID(), 0, nullptr);
  return SUCCEEDED(hr);
}

// Table entries come first, so a control can replace even a standard verb. An unknown negative
// verb ends in E_NOTIMPL, while an unknown positive one activates the control.
HRESULT COleControl::XOleObject::DoVerb(LONG iVerb, LPMSG lpmsg, IOleClientSite*, LONG,
                                        HWND hwndParent, LPCRECT lprcPosRect) {
  return ZEL_CONTROL_ENTRY({
    BOOL bFound = FALSE;
    HRESULT hr = m_pThis->DoVerbEntry(iVerb, lpmsg, hwndParent, lprcPosRect, &bFound);
    if (bFound) return hr;
    switch (iVerb) {
      case OLEIVERB_PRIMARY:
      case OLEIVERB_SHOW:
      case OLEIVERB_UIACTIVATE:
        return m_pThis->OnActivateInPlace(TRUE, lpmsg);
      case OLEIVERB_INPLACEACTIVATE:
        return m_pThis->OnActivateInPlace(FALSE, lpmsg);
      case OLEIVERB_HIDE:
        // The frame and document let go of the active object before the window disappears. The
        // control stays in-place active, so a later show need not ask the site again.
        if (m_pThis->m_bUIActive) m_pThis->UIDeactivate();
        if (m_pThis->m_hWnd != nullptr) m_pThis->ShowWindow(SW_HIDE);
        return S_OK;
      case OLEIVERB_PROPERTIES:
        return m_pThis->OnProperties(lpmsg, hwndParent, lprcPosRect) ? S_OK : E_NOTIMPL;
      default:
        break;
    }
    // An unknown positive verb runs the primary one.
    if (iVerb > 0) {
      hr = m_pThis->OnActivateInPlace(TRUE, lpmsg);
      // A success code that tells the container the verb was unknown although the control was
      // activated; a failed activation keeps its own error.
      return FAILED(hr) ? hr : OLEOBJ_S_INVALIDVERB;
    }
    return E_NOTIMPL;
  });
}

HRESULT COleControl::XOleObject::EnumVerbs(IEnumOLEVERB** ppEnumOleVerb) {
  if (ppEnumOleVerb == nullptr) return E_POINTER;
  *ppEnumOleVerb = nullptr;
  return ZEL_CONTROL_ENTRY({
    std::vector<CVerbEnum::Verb> verbs;
    for (const VerbEntry& v : CollectVerbs(m_pThis->GetMessageMap())) {
      // Entries without a name have no text for a menu, so they are not listed, yet DoVerb still
      // runs them. If none remain, the registry supplies the verbs.
      if (v.nNameId == 0) continue;
      OLEVERB verb = {v.lVerb, nullptr, 0, OLEVERBATTRIB_ONCONTAINERMENU};
      verbs.push_back({verb, VerbName(v.nNameId)});
    }
    if (!verbs.empty()) {
      *ppEnumOleVerb = new CVerbEnum(std::move(verbs));
      return S_OK;
    }
    CLSID clsid;
    HRESULT hr = m_pThis->GetClassID(&clsid);
    if (FAILED(hr)) return OLEOBJ_E_NOVERBS;
    return ::OleRegEnumVerbs(clsid, ppEnumOleVerb);
  });
}

// --- Site ---

HRESULT COleControl::XOleObject::SetClientSite(IOleClientSite* pClientSite) {
  // Deactivation comes first, while the old site is still held. The new site is referenced before
  // the old one is released, so setting the same site again can't drop its last reference.
  // OnSetClientSite runs after the member has changed, also when it is now null.
  return ZEL_CONTROL_ENTRY({
    if (pClientSite == nullptr && m_pThis->m_bInPlaceActive) m_pThis->InPlaceDeactivate();
    if (pClientSite) pClientSite->AddRef();
    m_pThis->ReleaseClientSite();
    m_pThis->m_pClientSite = pClientSite;
    m_pThis->OnSetClientSite();
    return S_OK;
  });
}

HRESULT COleControl::XOleObject::GetClientSite(IOleClientSite** ppClientSite) {
  if (ppClientSite == nullptr) return E_POINTER;
  *ppClientSite = m_pThis->m_pClientSite;
  // The caller gets a reference of its own; having no site is answered with null and S_OK.
  if (*ppClientSite) (*ppClientSite)->AddRef();
  return S_OK;
}

HRESULT COleControl::XOleObject::SetHostNames(LPCOLESTR, LPCOLESTR) { return S_OK; }

// In-place deactivation already destroys the window, so the second test is for one that exists
// without activation. Both saving options save a modified control without asking the user, and the
// sinks hear of the close only after that.
HRESULT COleControl::XOleObject::Close(DWORD dwSaveOption) {
  return ZEL_CONTROL_ENTRY({
    if (m_pThis->m_bInPlaceActive) m_pThis->InPlaceDeactivate();
    if (m_pThis->m_hWnd != nullptr) m_pThis->DestroyWindow();
    if ((dwSaveOption == OLECLOSE_SAVEIFDIRTY || dwSaveOption == OLECLOSE_PROMPTSAVE) &&
        m_pThis->m_bModified && m_pThis->m_pClientSite != nullptr)
      m_pThis->m_pClientSite->SaveObject();
    if (m_pThis->m_pOleAdviseHolder) m_pThis->m_pOleAdviseHolder->SendOnClose();
    return S_OK;
  });
}

HRESULT COleControl::XOleObject::SetMoniker(DWORD, IMoniker*) { return E_NOTIMPL; }

HRESULT COleControl::XOleObject::GetMoniker(DWORD, DWORD, IMoniker** ppmk) {
  if (ppmk) *ppmk = nullptr;
  return E_NOTIMPL;
}

HRESULT COleControl::XOleObject::InitFromData(IDataObject*, BOOL, DWORD) { return E_NOTIMPL; }

HRESULT COleControl::XOleObject::GetClipboardData(DWORD, IDataObject** ppDataObject) {
  if (ppDataObject) *ppDataObject = nullptr;
  return E_NOTIMPL;
}

HRESULT COleControl::XOleObject::Update() { return S_OK; }

HRESULT COleControl::XOleObject::IsUpToDate() { return S_OK; }

HRESULT COleControl::XOleObject::GetUserClassID(CLSID* pClsid) {
  if (pClsid == nullptr) return E_POINTER;
  return ZEL_CONTROL_ENTRY({ return m_pThis->GetClassID(pClsid); });
}

// The control's own string wins and is the same for each dwFormOfType; only the registry fallback
// tells the forms apart.
HRESULT COleControl::XOleObject::GetUserType(DWORD dwFormOfType, LPOLESTR* pszUserType) {
  if (pszUserType == nullptr) return E_POINTER;
  *pszUserType = nullptr;
  return ZEL_CONTROL_ENTRY({
    UINT nId = m_pThis->GetUserTypeNameID();
    CString strName;
    if (nId != 0 && strName.LoadString(nId)) {
      *pszUserType = CoTaskCopy(strName);
      return *pszUserType ? S_OK : E_OUTOFMEMORY;
    }
    CLSID clsid;
    HRESULT hr = m_pThis->GetClassID(&clsid);
    if (FAILED(hr)) return hr;
    return ::OleRegGetUserType(clsid, dwFormOfType, pszUserType);
  });
}

// --- Extent ---

void COleControl::SetExtentInternal(const SIZEL& sizel, bool bModify) {
  // Compared before the new size is stored, so setting an equal size leaves the control
  // unmodified. SetObjectRects and SetExtent pass false because the container made the change;
  // SetControlSize passes true.
  if (bModify && (m_sizeExtent.cx != sizel.cx || m_sizeExtent.cy != sizel.cy)) SetModifiedFlag();
  m_sizeExtent = sizel;
}

// OnSetExtent works on a copy, so it can adjust or refuse the size without touching the caller's
// value.
HRESULT COleControl::XOleObject::SetExtent(DWORD dwDrawAspect, SIZEL* psizel) {
  if (psizel == nullptr) return E_POINTER;
  if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  return ZEL_CONTROL_ENTRY({
    SIZEL sizel = *psizel;
    if (!m_pThis->OnSetExtent(&sizel)) return E_FAIL;
    m_pThis->SetExtentInternal(sizel, false);
    // In place the site decides the window's rectangle (SetObjectRects).
    if (m_pThis->m_hWnd != nullptr && !m_pThis->m_bInPlaceActive) {
      int cx = 0, cy = 0;
      zel::mfc::HimetricToPixels(sizel, &cx, &cy);
      m_pThis->SetWindowPos(nullptr, 0, 0, cx, cy,
                            SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return S_OK;
  });
}

HRESULT COleControl::XOleObject::GetExtent(DWORD dwDrawAspect, SIZEL* psizel) {
  if (psizel == nullptr) return E_POINTER;
  if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
  *psizel = m_pThis->m_sizeExtent;
  return S_OK;
}

BOOL COleControl::OnSetExtent(LPSIZEL) { return TRUE; }

// One inch is 2540 HIMETRIC, so at 96 dpi an extent of 2540 comes out as 96 pixels.
void COleControl::GetControlSize(int* pcx, int* pcy) {
  zel::mfc::HimetricToPixels(m_sizeExtent, pcx, pcy);
}

// Writes the extent directly: OnSetExtent is not asked, the control is not marked modified and no
// window is resized.
void COleControl::SetInitialSize(int cx, int cy) {
  zel::mfc::PixelsToHimetric(cx, cy, &m_sizeExtent);
}

BOOL COleControl::SetControlSize(int cx, int cy) {
  SIZEL sizel;
  zel::mfc::PixelsToHimetric(cx, cy, &sizel);
  // A refusal leaves the extent, the modified flag and the window as they were.
  if (!OnSetExtent(&sizel)) return FALSE;
  SetExtentInternal(sizel, true);
  if (m_bInPlaceActive && m_pInPlaceSite != nullptr) {
    // In place this is only a request, which the site answers through SetObjectRects. At position
    // (10,20) a size of 100 by 50 asks for (10,20,110,70).
    CRect rc(m_rcPos.left, m_rcPos.top, m_rcPos.left + cx, m_rcPos.top + cy);
    m_pInPlaceSite->OnPosRectChange(&rc);
  } else if (m_hWnd != nullptr) {
    SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;
}

// --- Advise sinks ---

HRESULT COleControl::XOleObject::Advise(IAdviseSink* pAdvSink, DWORD* pdwConnection) {
  if (pdwConnection == nullptr) return E_POINTER;
  *pdwConnection = 0;
  return ZEL_CONTROL_ENTRY({
    if (m_pThis->m_pOleAdviseHolder == nullptr) {
      // The holder is made on the first Advise, which is why Unadvise, EnumAdvise and Close have
      // to cope with a null one.
      HRESULT hr = ::CreateOleAdviseHolder(&m_pThis->m_pOleAdviseHolder);
      if (FAILED(hr)) return hr;
    }
    return m_pThis->m_pOleAdviseHolder->Advise(pAdvSink, pdwConnection);
  });
}

HRESULT COleControl::XOleObject::Unadvise(DWORD dwConnection) {
  if (m_pThis->m_pOleAdviseHolder == nullptr) return OLE_E_NOCONNECTION;
  return ZEL_CONTROL_ENTRY({ return m_pThis->m_pOleAdviseHolder->Unadvise(dwConnection); });
}

HRESULT COleControl::XOleObject::EnumAdvise(IEnumSTATDATA** ppenumAdvise) {
  if (ppenumAdvise == nullptr) return E_POINTER;
  *ppenumAdvise = nullptr;
  if (m_pThis->m_pOleAdviseHolder == nullptr) return E_FAIL;
  return ZEL_CONTROL_ENTRY({ return m_pThis->m_pOleAdviseHolder->EnumAdvise(ppenumAdvise); });
}

// The control itself answers for the content aspect; other aspects are looked up in the registry
// under its class id.
HRESULT COleControl::XOleObject::GetMiscStatus(DWORD dwAspect, DWORD* pdwStatus) {
  if (pdwStatus == nullptr) return E_POINTER;
  *pdwStatus = 0;
  return ZEL_CONTROL_ENTRY({
    if (dwAspect == DVASPECT_CONTENT) {
      *pdwStatus = m_pThis->GetMiscStatus();
      return S_OK;
    }
    CLSID clsid;
    HRESULT hr = m_pThis->GetClassID(&clsid);
    if (FAILED(hr)) return hr;
    return ::OleRegGetMiscStatus(clsid, dwAspect, pdwStatus);
  });
}

HRESULT COleControl::XOleObject::SetColorScheme(LOGPALETTE*) { return E_NOTIMPL; }
