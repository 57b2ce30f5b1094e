// Property exchange: a control's DoPropExchange names each persistent property
// once (PX_Long(pPX, L"Width", m_nWidth, 100)); the exchange object decides
// whether that loads, saves or resets the value.
//
// ExchangeProp types (pvProp points to the C++ type, pvDefault to the same
// type, except VT_BSTR whose default is an LPCTSTR):
//   VT_BOOL BOOL, VT_I2 short, VT_UI2 USHORT, VT_I4 long (also OLE_COLOR),
//   VT_UI4 ULONG, VT_R4 float, VT_R8 double, VT_BSTR CString.
// Another type makes ExchangeProp return FALSE (E_INVALIDARG as the result).
//
// Loading (IsLoading TRUE):
//   - an entry that is present is converted to the property's type when it
//     was stored as another one (VariantChangeType), so a property that
//     changed from short to long still loads old data;
//   - a missing entry gives the default and TRUE when there is one, else
//     leaves the value unchanged and returns FALSE;
//   - an entry that cannot be converted gives the default (or leaves the
//     value) and returns FALSE. It does not fail the exchange as a whole, so
//     one bad property does not lose a control's other settings.
// Saving writes the value whatever the default is.
// GetResult() is S_OK or the first failure of the exchange itself (a stream
// that cannot be read or written, a bag that refuses a write, no memory).
#pragma once

#include <windows.h>

#include <ocidl.h>
#include <oleauto.h>

#include <map>
#include <string>
#include <vector>

#include "mfc/core/OleVariant.h"
#include "mfc/core/String.h"

class CPropExchange {
 public:
  virtual ~CPropExchange() = default;
  CPropExchange(const CPropExchange&) = delete;
  CPropExchange& operator=(const CPropExchange&) = delete;

  BOOL IsLoading() const { return m_bLoading; }
  // The version loaded (or written) by the last ExchangeVersion; 0 before.
  DWORD GetVersion() const { return m_dwVersion; }

  // The version is the ULONG property "_Version".
  //   Loading: dwVersionLoaded receives the stored version, dwVersionDefault
  //            when the set has none.
  //   Saving:  writes dwVersionDefault when bConvert is TRUE, else the
  //            dwVersionLoaded passed in (the data keeps the version it was
  //            loaded with); dwVersionLoaded then holds what was written.
  //   Reset:   dwVersionLoaded receives dwVersionDefault.
  // GetVersion() answers the same value afterwards.
  virtual BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert);

  virtual BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp,
                            const void* pvDefault = nullptr) = 0;

  // S_OK or the first failure (see above).
  virtual HRESULT GetResult() const { return m_hrResult; }

 protected:
  explicit CPropExchange(BOOL bLoading) : m_bLoading(bLoading) {}

  // Records hr when it is the first failure.
  void NoteResult(HRESULT hr) {
    if (FAILED(hr) && SUCCEEDED(m_hrResult)) m_hrResult = hr;
  }

  BOOL m_bLoading;
  DWORD m_dwVersion = 0;
  HRESULT m_hrResult = S_OK;
};

BOOL PX_Bool(CPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue);
BOOL PX_Bool(CPropExchange* pPX, LPCTSTR pszPropName, BOOL& bValue, BOOL bDefault);
BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue);
BOOL PX_Short(CPropExchange* pPX, LPCTSTR pszPropName, short& sValue, short sDefault);
BOOL PX_UShort(CPropExchange* pPX, LPCTSTR pszPropName, USHORT& usValue);
BOOL PX_UShort(CPropExchange* pPX, LPCTSTR pszPropName, USHORT& usValue, USHORT usDefault);
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue);
BOOL PX_Long(CPropExchange* pPX, LPCTSTR pszPropName, long& lValue, long lDefault);
BOOL PX_ULong(CPropExchange* pPX, LPCTSTR pszPropName, ULONG& ulValue);
BOOL PX_ULong(CPropExchange* pPX, LPCTSTR pszPropName, ULONG& ulValue, ULONG ulDefault);
BOOL PX_Float(CPropExchange* pPX, LPCTSTR pszPropName, float& floatValue);
BOOL PX_Float(CPropExchange* pPX, LPCTSTR pszPropName, float& floatValue, float floatDefault);
BOOL PX_Double(CPropExchange* pPX, LPCTSTR pszPropName, double& doubleValue);
BOOL PX_Double(CPropExchange* pPX, LPCTSTR pszPropName, double& doubleValue,
               double doubleDefault);
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue);
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue,
               LPCTSTR lpszDefault);
BOOL PX_String(CPropExchange* pPX, LPCTSTR pszPropName, CString& strValue,
               const CString& strDefault);
// Stored as a VT_I4 (the bits of the OLE_COLOR).
BOOL PX_Color(CPropExchange* pPX, LPCTSTR pszPropName, OLE_COLOR& clrValue);
BOOL PX_Color(CPropExchange* pPX, LPCTSTR pszPropName, OLE_COLOR& clrValue,
              OLE_COLOR clrDefault);

// A new control's state: IsLoading is TRUE, every PX with a default yields
// the default (and TRUE), one without a default leaves the value (and TRUE).
class CResetPropExchange : public CPropExchange {
 public:
  CResetPropExchange();

  BOOL ExchangeVersion(DWORD& dwVersionLoaded, DWORD dwVersionDefault, BOOL bConvert) override;
  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp,
                    const void* pvDefault = nullptr) override;
};

// Our stream layout, little-endian:
//   DWORD magic 0x5358505A ("ZPXS")
//   DWORD format version, 1
//   entries, each:
//     WORD  name length in UTF-16 units (1..65535), then the name (no NUL)
//     WORD  VARTYPE of the value
//     DWORD value size in bytes (at most kMaxValueBytes), then the value:
//           VT_BOOL 2 (VARIANT_BOOL), VT_I2/VT_UI2 2, VT_I4/VT_UI4/VT_R4 4,
//           VT_R8 8, VT_BSTR the UTF-16 text (even size, no NUL)
//   WORD  0, the end marker (a name length of 0).
// A fixed-size type with another size is a corrupt stream. An entry of a type
// this version does not know is skipped by its size. When a name occurs twice
// the later entry holds. Names match exactly.
//
// Loading reads the whole set in the constructor, stopping after the end
// marker (data behind it stays for the caller), so PX calls may come in any
// order; entries no PX call asks for are ignored. A bad header, a short read,
// an impossible size or a missing end marker fail the load as a whole:
// GetResult() is the failure (STG_E_INVALIDHEADER, STG_E_READFAULT,
// STG_E_DOCFILECORRUPT or the stream's own error), no entry is kept, and every
// PX call afterwards yields its default (or leaves the value) and returns
// FALSE. Reading never asks for more than the layout says is there, and no
// buffer is grown beyond what the stream actually delivered.
//
// Saving buffers the entries in the order of the PX calls (a name exchanged
// twice keeps its first place and its last value) and writes the set at
// Commit(), or at destruction when Commit was not called (a write failure
// then goes unreported: call Commit to learn it). Nothing is written when a
// PX call failed before (an incomplete set is worse than none: the result
// says so). PX calls after Commit fail with E_UNEXPECTED.
class CStreamPropExchange : public CPropExchange {
 public:
  static constexpr DWORD kMagic = 0x5358505A;
  static constexpr DWORD kFormatVersion = 1;
  static constexpr DWORD kMaxValueBytes = 0x04000000;  // 64 MiB

  CStreamPropExchange(IStream* pStm, BOOL bLoading);
  ~CStreamPropExchange() override;

  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp,
                    const void* pvDefault = nullptr) override;

  // Saving: writes the buffered set once and returns GetResult(). Loading:
  // returns GetResult().
  HRESULT Commit();

 private:
  struct Entry {
    std::wstring name;
    COleVariant value;
  };

  HRESULT ReadSet();
  HRESULT WriteSet();

  IStream* m_pStm;  // referenced for the exchange's lifetime
  bool m_bCommitted = false;
  std::vector<Entry> m_entries;           // saving, in call order
  std::map<std::wstring, size_t> m_index;  // name -> position in m_entries
  std::map<std::wstring, COleVariant> m_loaded;
};

// Exchange through a container's property bag: one Read or Write per
// property, with a VARIANT of the property's type (strings as VT_BSTR);
// answers of another type are converted. pLog (may be null) is handed to
// IPropertyBag::Read; a value that cannot be converted is also reported to it
// (AddError with the property name and the conversion's HRESULT).
//
// Saving writes every property, also when it equals its default, whatever
// bSaveAllProperties says: a host that reads the bag (or another tool that
// does) must find every property, and loading then needs no knowledge of the
// defaults the data was saved with. The flag is kept for callers to query.
//
// A failed Write is the exchange's result (the saved data is incomplete); a
// failed Read counts as a missing entry.
class CPropbagPropExchange : public CPropExchange {
 public:
  CPropbagPropExchange(IPropertyBag* pPropBag, IErrorLog* pErrorLog, BOOL bLoading,
                       BOOL bSaveAllProperties = FALSE);
  ~CPropbagPropExchange() override;

  BOOL ExchangeProp(LPCTSTR pszPropName, VARTYPE vtProp, void* pvProp,
                    const void* pvDefault = nullptr) override;

  BOOL GetSaveAllProperties() const { return m_bSaveAllProperties; }

 private:
  IPropertyBag* m_pPropBag;  // referenced for the exchange's lifetime
  IErrorLog* m_pErrorLog;    // referenced, may be null
  BOOL m_bSaveAllProperties;
};
