#include "controls/tree/outlook/OutlookMsgStorage.h"

#include <oleauto.h>
#include <wchar.h>

#include <algorithm>
#include <utility>

#include "controls/tree/outlook/OutlookMsgTags.h"
#include "core/helpers/ZELStringBuffer.h"

CZELArray<IUnknown*> g_arrKeptStorages;
CCriticalSection g_csKeptStorages;

namespace {

// Declared after the list, so it runs first when the library's statics go.
struct KeptStoragesRelease {
  ~KeptStoragesRelease() {
    for (INT_PTR i = 0; i < g_arrKeptStorages.GetSize(); ++i) {
      if (g_arrKeptStorages[i]) g_arrKeptStorages[i]->Release();
    }
    g_arrKeptStorages.RemoveAll();
  }
} s_keptStoragesRelease;

void FreeElementTable(CZELMap<STATSTG>& table) {
  for (const auto* pair = table.PGetFirstAssoc(); pair; pair = table.PGetNextAssoc(pair))
    ::CoTaskMemFree(pair->value.pwcsName);
  table.RemoveAll();
}

// Stores the element under its name; an element of the same name replaces
// the earlier one, whose name is freed.
void StoreElement(CZELMap<STATSTG>& table, const STATSTG& element) {
  const CString key = table.NormalizeKey(element.pwcsName);
  if (auto* pair = table.PLookup(key)) {
    ::CoTaskMemFree(pair->value.pwcsName);
    pair->value = element;
    return;
  }
  table.SetValue(key, element);
}

bool StartsWith(const CString& text, const CString& prefix) {
  return text.GetLength() >= prefix.GetLength() &&
         wcsncmp(text.GetString(), prefix.GetString(), prefix.GetLength()) == 0;
}

template <class T>
T ReadLE(const BYTE* p) {
  T value;
  memcpy(&value, p, sizeof(T));
  return value;
}

// Total stream bytes below storage, walked to a bounded depth and element
// count; false once any bound is passed or an element cannot be opened.
bool MeasureStorage(IStorage* storage, int depth, ULONGLONG& total, int& elements) {
  if (depth > COutlookMsgStorage::kMaxStorageDepth) return false;
  IEnumSTATSTG* enumerator = nullptr;
  if (FAILED(storage->EnumElements(0, nullptr, 0, &enumerator)) || !enumerator) return false;
  bool ok = true;
  STATSTG element{};
  ULONG fetched = 0;
  while (ok && enumerator->Next(1, &element, &fetched) == S_OK && fetched == 1) {
    if (++elements > COutlookMsgStorage::kMaxElements) ok = false;
    if (ok && element.type == STGTY_STREAM) {
      total += element.cbSize.QuadPart;
      if (total > COutlookMsgStorage::kMaxStreamSize) ok = false;
    } else if (ok && element.type == STGTY_STORAGE) {
      IStorage* child = nullptr;
      if (element.pwcsName &&
          SUCCEEDED(storage->OpenStorage(element.pwcsName, nullptr,
                                         STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, &child)) &&
          child) {
        ok = MeasureStorage(child, depth + 1, total, elements);
        child->Release();
      } else {
        ok = false;
      }
    }
    ::CoTaskMemFree(element.pwcsName);
    element.pwcsName = nullptr;
  }
  enumerator->Release();
  return ok;
}

// The value index after the "-" of a multi-valued part's name.
ULONG PartIndex(const CString& name) {
  const int dash = name.ReverseFind(L'-');
  return dash < 0 ? 0 : OutlookMsg::ParseHex(name.GetString() + dash + 1);
}

}  // namespace

namespace OutlookMsg {

ULONG ParseHex(LPCWSTR text) {
  if (!text) return 0;
  return static_cast<ULONG>(wcstoul(text, nullptr, 16));
}

CString AnsiToText(const BYTE* bytes, size_t count) {
  CString text;
  if (!bytes || count == 0 || count > 0x7FFFFFFF) return text;
  const auto* source = reinterpret_cast<LPCSTR>(bytes);
  const int length = static_cast<int>(count);
  const int chars = ::MultiByteToWideChar(CP_THREAD_ACP, 0, source, length, nullptr, 0);
  if (chars <= 0) return text;
  LPWSTR buffer = text.GetBufferSetLength(chars);
  const int written = ::MultiByteToWideChar(CP_THREAD_ACP, 0, source, length, buffer, chars);
  text.ReleaseBufferSetLength(written > 0 ? written : 0);
  return text;
}

CString UnicodeToText(const BYTE* bytes, size_t count) {
  CString text;
  const size_t chars = count / 2;
  if (!bytes || chars == 0 || chars > 0x3FFFFFFF) return text;
  LPWSTR buffer = text.GetBufferSetLength(static_cast<int>(chars));
  memcpy(buffer, bytes, chars * 2);
  size_t used = 0;
  while (used < chars && buffer[used] != 0) ++used;
  text.ReleaseBufferSetLength(static_cast<int>(used));
  return text;
}

}  // namespace OutlookMsg

COutlookMsgStorage::COutlookMsgStorage(IStorage* pStorage) { COutlookMsgStorage::Open(pStorage); }

COutlookMsgStorage::~COutlookMsgStorage() {
  if (m_pStorage) m_pStorage->Release();
  m_pStorage = nullptr;
  m_arrTagMappings.RemoveAll();
  FreeElementTable(m_mapStreams);
  FreeElementTable(m_mapStorages);
}

void COutlookMsgStorage::Open(IStorage* pStorage) {
  if (!pStorage) return;
  if (m_pStorage) m_pStorage->Release();
  m_pStorage = pStorage;
  m_pStorage->AddRef();

  IEnumSTATSTG* enumerator = nullptr;
  if (FAILED(m_pStorage->EnumElements(0, nullptr, 0, &enumerator)) || !enumerator) return;
  int count = 0;
  STATSTG element{};
  ULONG fetched = 0;
  while (count < kMaxElements && enumerator->Next(1, &element, &fetched) == S_OK && fetched == 1) {
    ++count;
    if (element.pwcsName && element.type == STGTY_STORAGE)
      StoreElement(m_mapStorages, element);
    else if (element.pwcsName && element.type == STGTY_STREAM)
      StoreElement(m_mapStreams, element);
    else
      ::CoTaskMemFree(element.pwcsName);
    element = STATSTG{};
  }
  enumerator->Release();
}

const STATSTG* COutlookMsgStorage::FindStream(LPCWSTR name) const {
  const auto* pair = m_mapStreams.PLookup(m_mapStreams.NormalizeKey(name));
  return pair ? &pair->value : nullptr;
}

const STATSTG* COutlookMsgStorage::FindStorage(LPCWSTR name) const {
  const auto* pair = m_mapStorages.PLookup(m_mapStorages.NormalizeKey(name));
  return pair ? &pair->value : nullptr;
}

ULONG COutlookMsgStorage::GetStreamSize(LPCWSTR name) const {
  if (!m_pStorage) return 0;
  const STATSTG* element = FindStream(name);
  if (!element || element->cbSize.QuadPart > kMaxStreamSize) return 0;
  return element->cbSize.LowPart;
}

bool COutlookMsgStorage::ReadStreamData(LPCWSTR name, std::vector<BYTE>& out) const {
  out.clear();
  if (!m_pStorage) return false;
  const STATSTG* element = FindStream(name);
  if (!element || element->cbSize.QuadPart > kMaxStreamSize) return false;
  IStream* stream = nullptr;
  if (FAILED(m_pStorage->OpenStream(element->pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0,
                                    &stream)) ||
      !stream)
    return false;
  const ULONG size = element->cbSize.LowPart;
  bool ok = true;
  try {
    out.resize(size);
  } catch (...) {
    ok = false;
  }
  ULONG total = 0;
  while (ok && total < size) {
    ULONG read = 0;
    const HRESULT hr = stream->Read(out.data() + total, size - total, &read);
    if (FAILED(hr)) ok = false;
    if (read == 0) break;
    total += std::min(read, size - total);
  }
  stream->Release();
  // The stream is read in one piece: all of its recorded bytes or nothing.
  if (!ok || total != size) {
    out.clear();
    return false;
  }
  return true;
}

void COutlookMsgStorage::ReadStream(LPCWSTR name, void* dest) const {
  if (!dest) return;
  std::vector<BYTE> bytes;
  if (!ReadStreamData(name, bytes) || bytes.empty()) return;
  memcpy(dest, bytes.data(), bytes.size());
}

CStringA COutlookMsgStorage::ReadStreamBytes(LPCWSTR name) const {
  CStringA bytes;
  std::vector<BYTE> data;
  if (ReadStreamData(name, data) && !data.empty())
    bytes.SetString(reinterpret_cast<LPCSTR>(data.data()), static_cast<int>(data.size()));
  return bytes;
}

CString COutlookMsgStorage::ReadStreamText(LPCWSTR name) const {
  std::vector<BYTE> data;
  if (!ReadStreamData(name, data)) return CString();
  return OutlookMsg::UnicodeToText(data.data(), data.size());
}

COleVariant COutlookMsgStorage::GetProperty(LPCWSTR tag) const {
  COleVariant value;
  if (!tag) return value;
  try {
    LPCWSTR used = tag;
    for (INT_PTR i = 0; i < m_arrTagMappings.GetSize(); ++i) {
      const COutlookMsgMapiTagMapping* mapping = m_arrTagMappings[i];
      if (mapping && mapping->m_strName == tag) {
        used = mapping->m_strTag;
        break;
      }
    }
    FillSubstgProperty(used, value);
    if (value.vt == VT_EMPTY) FillFixedProperty(used, value);
  } catch (CException* e) {
    e->Delete();
    value.Clear();
  }
  return value;
}

COleVariant COutlookMsgStorage::GetSubstgProperty(LPCWSTR tag) const {
  COleVariant value;
  try {
    FillSubstgProperty(tag, value);
  } catch (CException* e) {
    e->Delete();
    value.Clear();
  }
  return value;
}

COleVariant COutlookMsgStorage::GetFixedProperty(LPCWSTR tag) const {
  COleVariant value;
  try {
    FillFixedProperty(tag, value);
  } catch (CException* e) {
    e->Delete();
    value.Clear();
  }
  return value;
}

void COutlookMsgStorage::FillSubstgProperty(LPCWSTR tag, COleVariant& value) const {
  if (!tag || !m_pStorage) return;
  CString prefix = CString(OutlookMsgTag::SubstgPrefix) + tag;
  prefix.MakeUpper();
  CString chosen;
  for (const auto* p = m_mapStreams.PGetFirstAssoc(); p && chosen.IsEmpty();
       p = m_mapStreams.PGetNextAssoc(p))
    if (StartsWith(p->key, prefix)) chosen = p->key;
  for (const auto* p = m_mapStorages.PGetFirstAssoc(); p && chosen.IsEmpty();
       p = m_mapStorages.PGetNextAssoc(p))
    if (StartsWith(p->key, prefix)) chosen = p->key;
  if (chosen.IsEmpty()) return;

  const CString tag8 = chosen.Mid(12, 8);
  const ULONG type = OutlookMsg::ParseHex(chosen.Mid(16, 4));
  const CString elementName = CString(OutlookMsgTag::SubstgPrefix) + tag8;

  switch (type) {
    case 0x001E: {
      std::vector<BYTE> data;
      ReadStreamData(elementName, data);
      value = OutlookMsg::AnsiToText(data.data(), data.size());
      break;
    }
    case 0x001F:
      value = ReadStreamText(elementName);
      break;
    case 0x000D:
      if (const STATSTG* element = FindStorage(elementName)) FillObjectProperty(*element, value);
      break;
    case 0x101E:
    case 0x101F:
      FillMultiValued(elementName, type == 0x101F, value);
      break;
    case 0x0102: {
      std::vector<BYTE> data;
      ReadStreamData(elementName, data);
      SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(data.size()));
      if (!array) AfxThrowMemoryException();
      if (!data.empty()) {
        void* target = nullptr;
        if (SUCCEEDED(::SafeArrayAccessData(array, &target))) {
          memcpy(target, data.data(), data.size());
          ::SafeArrayUnaccessData(array);
        }
      }
      value.Clear();
      value.vt = VT_ARRAY | VT_UI1;
      value.parray = array;
      break;
    }
    default:
      break;
  }
}

void COutlookMsgStorage::FillObjectProperty(const STATSTG& element, COleVariant& value) const {
  IStorage* source = nullptr;
  if (FAILED(m_pStorage->OpenStorage(element.pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                     nullptr, 0, &source)) ||
      !source)
    return;
  // A copy is made in memory only of a sub-storage within the bounds.
  ULONGLONG total = 0;
  int elements = 0;
  if (!MeasureStorage(source, 1, total, elements)) {
    source->Release();
    return;
  }
  IStorage* copy = nullptr;
  ILockBytes* lockBytes = nullptr;
  if (SUCCEEDED(::CreateILockBytesOnHGlobal(nullptr, TRUE, &lockBytes)) && lockBytes) {
    if (SUCCEEDED(::StgCreateDocfileOnILockBytes(
            lockBytes, STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, &copy)) &&
        copy) {
      if (SUCCEEDED(source->CopyTo(0, nullptr, nullptr, copy))) {
        lockBytes->Flush();
        copy->Commit(STGC_DEFAULT);
      } else {
        copy->Release();
        copy = nullptr;
      }
    }
    lockBytes->Release();
  }
  source->Release();
  value.Clear();
  value.vt = VT_STORAGE;
  value.punkVal = copy;
  if (copy) {
    copy->AddRef();
    KeepStorageAlive(copy);
  }
}

void COutlookMsgStorage::FillMultiValued(const CString& elementName, bool unicode,
                                         COleVariant& value) const {
  CString prefix = elementName + L"-";
  prefix.MakeUpper();
  std::vector<std::pair<ULONG, CString>> parts;
  for (const auto* p = m_mapStreams.PGetFirstAssoc(); p; p = m_mapStreams.PGetNextAssoc(p))
    if (StartsWith(p->key, prefix)) parts.emplace_back(PartIndex(p->key), p->key);
  for (const auto* p = m_mapStorages.PGetFirstAssoc(); p; p = m_mapStorages.PGetNextAssoc(p))
    if (StartsWith(p->key, prefix)) parts.emplace_back(PartIndex(p->key), p->key);
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.Compare(b.second) < 0;
  });
  if (parts.size() > static_cast<size_t>(kMaxMultiValues)) parts.resize(kMaxMultiValues);

  SAFEARRAY* array = ::SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(parts.size()));
  if (!array) AfxThrowMemoryException();
  std::vector<BYTE> data;
  for (LONG i = 0; i < static_cast<LONG>(parts.size()); ++i) {
    ReadStreamData(parts[i].second, data);
    const CString text = unicode ? OutlookMsg::UnicodeToText(data.data(), data.size())
                                 : OutlookMsg::AnsiToText(data.data(), data.size());
    BSTR bstr = ::SysAllocStringLen(text.GetString(), static_cast<UINT>(text.GetLength()));
    if (!bstr || FAILED(::SafeArrayPutElement(array, &i, bstr))) {
      ::SysFreeString(bstr);
      ::SafeArrayDestroy(array);
      AfxThrowMemoryException();
    }
    // SafeArrayPutElement stored a copy.
    ::SysFreeString(bstr);
  }
  value.Clear();
  value.vt = VT_ARRAY | VT_BSTR;
  value.parray = array;
}

void COutlookMsgStorage::FillFixedProperty(LPCWSTR tag, COleVariant& value) const {
  if (!tag) return;
  const WORD id = static_cast<WORD>(OutlookMsg::ParseHex(tag) & 0xFFFF);
  std::vector<BYTE> data;
  if (!ReadStreamData(OutlookMsgTag::FixedPropertiesStream, data)) return;
  const size_t header = m_nPropHeaderSize > 0 ? static_cast<size_t>(m_nPropHeaderSize) : 0;
  // Whole entries only: a cut-off last entry is no entry.
  for (size_t offset = header; offset + 16 <= data.size(); offset += 16) {
    const BYTE* entry = data.data() + offset;
    if (ReadLE<WORD>(entry + 2) != id) continue;
    const BYTE* field = entry + 8;
    switch (ReadLE<short>(entry)) {
      case 0x0002:
        value = COleVariant(ReadLE<short>(field), VT_I2);
        return;
      case 0x0003:
        value = COleVariant(ReadLE<long>(field), VT_I4);
        return;
      case 0x0005:
        value = COleVariant(ReadLE<double>(field));
        return;
      case 0x0007:
        value.Clear();
        value.vt = VT_DATE;
        value.date = ReadLE<double>(field);
        return;
      case 0x000B:
        value.Clear();
        value.vt = VT_BOOL;
        value.boolVal = ReadLE<VARIANT_BOOL>(field);
        return;
      case 0x0040: {
        const FILETIME utc = ReadLE<FILETIME>(field);
        FILETIME local{};
        SYSTEMTIME system{};
        DATE date = 0.0;
        if (!::FileTimeToLocalFileTime(&utc, &local) || !::FileTimeToSystemTime(&local, &system) ||
            !::SystemTimeToVariantTime(&system, &date))
          date = 0.0;
        value.Clear();
        value.vt = VT_DATE;
        value.date = date;
        return;
      }
      default:
        break;  // another type of this id: the scan goes on
    }
  }
}

CString COutlookMsgStorage::GetString(LPCWSTR tag) const {
  const COleVariant value = GetProperty(tag);
  if (value.vt == VT_EMPTY) return CString();
  try {
    CZELStringBuffer buffer(4096);
    buffer.WriteVariant(&value);
    return buffer.GetString();
  } catch (CException* e) {
    e->Delete();
    return CString();
  }
}

long COutlookMsgStorage::GetLong(LPCWSTR tag) const {
  const COleVariant value = GetProperty(tag);
  if (value.vt == VT_I4) return value.lVal;
  if (value.vt == VT_I2) return value.iVal;
  return 0;
}

COleDateTime COutlookMsgStorage::GetDate(LPCWSTR tag) const {
  const COleVariant value = GetProperty(tag);
  return COleDateTime(value.vt == VT_DATE ? value.date : 0.0);
}

void COutlookMsgStorage::ReadNamedProperties(
    const CZELStringArray& ids, CZELPtrArray<COutlookMsgMapiTagMapping*>& mappings) const {
  if (GetStreamSize(OutlookMsgTag::NamedEntryStream) == 0) return;
  std::vector<BYTE> entries;
  std::vector<BYTE> strings;
  if (!ReadStreamData(OutlookMsgTag::NamedEntryStream, entries)) return;
  ReadStreamData(OutlookMsgTag::NamedStringStream, strings);

  for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
    const CString& idText = ids[i];
    const size_t offset = static_cast<WORD>(OutlookMsg::ParseHex(idText) * 8);
    if (offset + 8 > entries.size()) continue;
    const BYTE* entry = entries.data() + offset;
    CString identifier;
    if (entry[1] != 0)
      identifier.Format(L"%02x%02x", entry[1], entry[0]);
    else
      identifier.Format(L"%02x", entry[0]);

    if (entry[4] == 5) {
      // A string name: its 32-bit length and the UTF-16LE bytes must both
      // lie inside the string stream.
      const size_t at = static_cast<size_t>(entry[0]) | (static_cast<size_t>(entry[1]) << 8);
      if (at + 4 > strings.size()) continue;
      const size_t length = ReadLE<DWORD>(strings.data() + at);
      if (length > strings.size() - at - 4) continue;
      const int chars = static_cast<int>(length / 2);
      CString name;
      if (chars > 0) {
        memcpy(name.GetBufferSetLength(chars), strings.data() + at + 4, chars * sizeof(WCHAR));
        name.ReleaseBufferSetLength(chars);
      }
      mappings.Add(new COutlookMsgMapiTagMapping(idText, name));
    } else {
      mappings.Add(new COutlookMsgMapiTagMapping(idText, identifier));
    }
  }
}

void COutlookMsgStorage::KeepStorageAlive(IUnknown* pUnknown) {
  if (!pUnknown) return;
  CSingleLock lock(&g_csKeptStorages, TRUE);
  if (g_arrKeptStorages.Find(pUnknown) < 0) g_arrKeptStorages.Add(pUnknown);
}
