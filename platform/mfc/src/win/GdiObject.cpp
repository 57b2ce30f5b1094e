#include "HandleMaps.h"
#include "mfc/win/GdiObjects.h"

using zel::mfc::detail::PermanentGdiObjects;

IMPLEMENT_DYNCREATE(CGdiObject, CObject)

namespace {

// The temporary wrapper's class follows the object, so that code may ask
// for the pen of a handle through CGdiObject::FromHandle as well.
CGdiObject* NewWrapperOfType(DWORD type) {
  switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      return new CPen;
    case OBJ_BRUSH:
      return new CBrush;
    case OBJ_FONT:
      return new CFont;
    case OBJ_BITMAP:
      return new CBitmap;
    case OBJ_REGION:
      return new CRgn;
    case OBJ_PAL:
      return new CPalette;
    default:
      return new CGdiObject;
  }
}

const CRuntimeClass* ClassOfType(DWORD type) {
  switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      return RUNTIME_CLASS(CPen);
    case OBJ_BRUSH:
      return RUNTIME_CLASS(CBrush);
    case OBJ_FONT:
      return RUNTIME_CLASS(CFont);
    case OBJ_BITMAP:
      return RUNTIME_CLASS(CBitmap);
    case OBJ_REGION:
      return RUNTIME_CLASS(CRgn);
    case OBJ_PAL:
      return RUNTIME_CLASS(CPalette);
    default:
      return RUNTIME_CLASS(CGdiObject);
  }
}

}  // namespace

CGdiObject::~CGdiObject() {
  DeleteObject();
  if (m_hMapped) PermanentGdiObjects().Remove(m_hMapped, this);
}

HGDIOBJ CGdiObject::GetSafeHandle() const {
  const CGdiObject* self = zel::mfc::detail::MaybeNull(this);
  return self == nullptr ? nullptr : self->m_hObject;
}

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ hObject) {
  if (hObject == nullptr) return nullptr;
  if (CObject* p = PermanentGdiObjects().Find(hObject)) return static_cast<CGdiObject*>(p);
  const DWORD type = ::GetObjectType(hObject);
  return zel::mfc::detail::FindOrMakeTemporary(
      zel::mfc::detail::ThreadTempMaps().gdi, hObject,
      [&](CGdiObject* p) {
        // A handle value may come back for an object of another kind.
        return p->m_hObject == hObject && p->GetRuntimeClass() == ClassOfType(type);
      },
      [&] {
        CGdiObject* p = NewWrapperOfType(type);
        p->m_hObject = hObject;
        return p;
      });
}

void PASCAL CGdiObject::DeleteTempMap() { zel::mfc::FreeTemporaryGdiObjects(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
  if (hObject == nullptr || m_hObject != nullptr) return FALSE;
  if (m_hMapped) PermanentGdiObjects().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  PermanentGdiObjects().Set(hObject, this);
  m_hMapped = hObject;
  m_hObject = hObject;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ hObject = m_hObject;
  if (m_hMapped) PermanentGdiObjects().Remove(m_hMapped, this);
  m_hMapped = nullptr;
  m_hObject = nullptr;
  return hObject;
}

BOOL CGdiObject::DeleteObject() {
  if (m_hObject == nullptr) return FALSE;
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::AttachCreated(HGDIOBJ hObject) {
  if (hObject == nullptr) return FALSE;
  try {
    if (Attach(hObject)) return TRUE;
  } catch (...) {
    ::DeleteObject(hObject);
    throw;
  }
  ::DeleteObject(hObject);
  return FALSE;
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const {
  return ::GetObjectW(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const {
  return m_hObject == nullptr ? 0 : static_cast<UINT>(::GetObjectType(m_hObject));
}

BOOL CGdiObject::CreateStockObject(int nIndex) { return Attach(::GetStockObject(nIndex)); }

BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }
