// COutlookMsgStorage: reads one storage of an Outlook message (a compound
// file): its element tables and the values of MAPI properties given as hex
// tag text, from the variable-size streams "__substg1.0_<id><type>" or from
// the fixed-size property stream. It never writes into the storage.
//
// Everything in a storage is outside input (any program can drop one), so
// every size, count and offset read from it is checked: a stream larger than
// kMaxStreamSize reads as absent, tables stop at kMaxElements, and nothing is
// read past what a read really returned. Failures are silent: an empty value,
// an empty text, 0 or a date of 0.0.
#pragma once

#include <objidl.h>
#include <windows.h>

#include <vector>

#include "core/helpers/ZELArray.h"
#include "core/helpers/ZELMap.h"
#include "core/helpers/ZELStringArray.h"
#include "mfc/Core.h"
#include "mfc/core/OleDateTime.h"
#include "mfc/core/OleVariant.h"
#include "mfc/core/Sync.h"

// A named property as this message uses it: m_strTag is the id of its
// streams ("8003"), m_strName its name identifier ("8580") or string name.
class COutlookMsgMapiTagMapping {
 public:
  COutlookMsgMapiTagMapping(const CString& tag, const CString& name)
      : m_strTag(tag), m_strName(name) {}
  virtual ~COutlookMsgMapiTagMapping() = default;

  const CString m_strTag;
  const CString m_strName;
};

// Storage copies handed out as object-valued properties, each held once with
// one reference until the library unloads. Guarded by g_csKeptStorages.
extern CZELArray<IUnknown*> g_arrKeptStorages;
extern CCriticalSection g_csKeptStorages;

class COutlookMsgStorage {
 public:
  // Bounds on what a storage may make the reader allocate or walk; each is
  // far above what real messages hold.
  static constexpr ULONG kMaxStreamSize = 64u * 1024 * 1024;
  static constexpr int kMaxElements = 65536;
  static constexpr int kMaxMultiValues = 8192;
  static constexpr int kMaxStorageDepth = 32;

  COutlookMsgStorage() = default;
  explicit COutlookMsgStorage(IStorage* pStorage);
  virtual ~COutlookMsgStorage();
  COutlookMsgStorage(const COutlookMsgStorage&) = delete;
  COutlookMsgStorage& operator=(const COutlookMsgStorage&) = delete;

  // Takes one reference and lists the streams and sub-storages. Meant to be
  // called once; a null storage changes nothing.
  virtual void Open(IStorage* pStorage);

  // Size of the named stream; 0 when it is absent or above kMaxStreamSize.
  ULONG GetStreamSize(LPCWSTR name) const;
  // Copies the stream into dest, which holds at least GetStreamSize (name)
  // bytes; nothing for an absent stream or one that reads shorter than its
  // recorded size.
  void ReadStream(LPCWSTR name, void* dest) const;
  // The stream's bytes as read; empty when absent.
  CStringA ReadStreamBytes(LPCWSTR name) const;
  // The stream as UTF-16LE up to the first zero character.
  CString ReadStreamText(LPCWSTR name) const;

  // Named-property translation, then the variable-size streams, then the
  // fixed-size stream. VT_EMPTY when not found. A VT_STORAGE value holds one
  // reference that its receiver releases (VariantClear does not).
  COleVariant GetProperty(LPCWSTR tag) const;
  COleVariant GetSubstgProperty(LPCWSTR tag) const;
  COleVariant GetFixedProperty(LPCWSTR tag) const;
  // GetProperty as text (CZELStringBuffer::WriteVariant), empty when absent.
  CString GetString(LPCWSTR tag) const;
  // lVal of VT_I4, iVal of VT_I2, else 0.
  long GetLong(LPCWSTR tag) const;
  // The date of VT_DATE, else 0.0; valid either way.
  COleDateTime GetDate(LPCWSTR tag) const;

  // On a "__nameid_version1.0" storage: appends one mapping per id (hex id
  // text) whose entry lies inside the entry stream.
  void ReadNamedProperties(const CZELStringArray& ids,
                           CZELPtrArray<COutlookMsgMapiTagMapping*>& mappings) const;

  // Holds the pointer in g_arrKeptStorages (once, taking over one reference).
  static void KeepStorageAlive(IUnknown* pUnknown);

 protected:
  // The element's STATSTG, or null.
  const STATSTG* FindStream(LPCWSTR name) const;
  const STATSTG* FindStorage(LPCWSTR name) const;
  // The whole stream into out; false (out empty) when absent, above the
  // bound, unreadable or shorter than its recorded size.
  bool ReadStreamData(LPCWSTR name, std::vector<BYTE>& out) const;
  void FillSubstgProperty(LPCWSTR tag, COleVariant& value) const;
  void FillFixedProperty(LPCWSTR tag, COleVariant& value) const;
  void FillObjectProperty(const STATSTG& element, COleVariant& value) const;
  void FillMultiValued(const CString& elementName, bool unicode, COleVariant& value) const;

  CZELMap<STATSTG> m_mapStreams;
  CZELMap<STATSTG> m_mapStorages;
  int m_nPropHeaderSize = 32;
  IStorage* m_pStorage = nullptr;
  CZELPtrArray<COutlookMsgMapiTagMapping*> m_arrTagMappings;

  friend class COutlookMsgTestAccess;
};

namespace OutlookMsg {

// The leading hex number of text as wcstoul reads it (0 when there is none).
ULONG ParseHex(LPCWSTR text);
// Bytes in the thread's ANSI code page to text, over exactly count bytes.
CString AnsiToText(const BYTE* bytes, size_t count);
// UTF-16LE bytes to text up to the first zero character (an odd byte dropped).
CString UnicodeToText(const BYTE* bytes, size_t count);

}  // namespace OutlookMsg
