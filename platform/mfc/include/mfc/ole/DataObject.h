// OLE data transfer: COleDataSource offers cached global blocks through an
// IDataObject and runs the drag loop; COleDataObject reads any IDataObject
// (a drop's, the clipboard's).
#pragma once

#include <windows.h>

#include <objidl.h>
#include <ole2.h>

#include <vector>

#include "mfc/core/Geometry.h"
#include "mfc/win/CmdTarget.h"

class CWnd;
class COleDropSource;

// A combination of DROPEFFECT_* values.
typedef DWORD DROPEFFECT;

class COleDataSource : public CCmdTarget {
  DECLARE_DYNAMIC(COleDataSource)
 public:
  COleDataSource();
  // Frees the cache. Whoever still holds the IDataObject must have let go.
  ~COleDataSource() override;

  // Offers hGlobal (GMEM_MOVEABLE or fixed) for cfFormat and takes it over;
  // an entry of the same format, aspect and index is replaced. Without
  // lpFormatEtc: DVASPECT_CONTENT, lindex -1, no target device.
  void CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc = nullptr);
  // Frees everything cached.
  void Empty();

  // The drag loop with this object's data; the effects the source allows,
  // the rectangle (screen coordinates) the pointer must leave before the drag
  // starts (null: a move of one pixel, or the system's drag delay), and the
  // drop source (null: the framework's default one). Answers the effect of
  // the drop, DROPEFFECT_NONE when cancelled or never started.
  DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                        LPCRECT lpRectStartDrag = nullptr, COleDropSource* pDropSource = nullptr);

  // The object's IDataObject (a reference added when bAddRef).
  LPDATAOBJECT GetDataObject(BOOL bAddRef = FALSE);

  // Puts the object on the OLE clipboard, which then owns it: the caller's
  // reference passes to the clipboard. When the clipboard cannot be set,
  // raises COleException and the reference stays the caller's.
  void SetClipboard();

 protected:
  struct CacheEntry {
    FORMATETC formatEtc;  // tymed TYMED_HGLOBAL, ptd null
    HGLOBAL hGlobal;
  };
  std::vector<CacheEntry> m_cache;

  // The cached entry that answers lpFormatEtc, or null (the HRESULT why).
  const CacheEntry* Lookup(const FORMATETC* lpFormatEtc, HRESULT* phr) const;

 private:
  struct XDataObject : IDataObject {
    STDMETHOD(QueryInterface)(REFIID iid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    STDMETHOD(GetData)(FORMATETC* pformatetcIn, STGMEDIUM* pmedium) override;
    STDMETHOD(GetDataHere)(FORMATETC* pformatetc, STGMEDIUM* pmedium) override;
    STDMETHOD(QueryGetData)(FORMATETC* pformatetc) override;
    STDMETHOD(GetCanonicalFormatEtc)(FORMATETC* pformatectIn, FORMATETC* pformatetcOut) override;
    STDMETHOD(SetData)(FORMATETC* pformatetc, STGMEDIUM* pmedium, BOOL fRelease) override;
    STDMETHOD(EnumFormatEtc)(DWORD dwDirection, IEnumFORMATETC** ppenumFormatEtc) override;
    STDMETHOD(DAdvise)
    (FORMATETC* pformatetc, DWORD advf, IAdviseSink* pAdvSink, DWORD* pdwConnection) override;
    STDMETHOD(DUnadvise)(DWORD dwConnection) override;
    STDMETHOD(EnumDAdvise)(IEnumSTATDATA** ppenumAdvise) override;
    COleDataSource* Outer();
  } m_xDataObject;
};

class COleDataObject {
 public:
  COleDataObject();
  ~COleDataObject();  // Release()
  COleDataObject(const COleDataObject&) = delete;
  COleDataObject& operator=(const COleDataObject&) = delete;

  // Takes lpDataObject over (the reference the caller holds); with
  // bAutoRelease, Release and the destructor release it.
  void Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease = TRUE);
  // Gives the pointer back without releasing it.
  LPDATAOBJECT Detach();
  void Release();
  LPDATAOBJECT GetIDataObject(BOOL bAddRef);
  // The OLE clipboard's data object (auto-released); FALSE when the
  // clipboard cannot be read.
  BOOL AttachClipboard();

  // The formats offered, one at a time (each FORMATETC's ptd is the
  // caller's to free with CoTaskMemFree).
  void BeginEnumFormats();
  BOOL GetNextFormat(LPFORMATETC lpFormatEtc);

  // Without lpFormatEtc: DVASPECT_CONTENT, lindex -1, any medium; with one,
  // its aspect, lindex and tymed (cfFormat is set from the argument).
  BOOL IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);
  // The medium is the caller's (ReleaseStgMedium).
  BOOL GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc = nullptr);
  // A global block the caller owns with a copy of the data (given as global
  // memory or a stream), or null.
  HGLOBAL GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc = nullptr);

 protected:
  LPDATAOBJECT m_lpDataObject;
  LPENUMFORMATETC m_lpEnumerator;
  BOOL m_bAutoRelease;
};
