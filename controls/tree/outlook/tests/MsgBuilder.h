// Builds message storages for the tests with the platform's structured
// storage (in memory): property streams, the fixed-size property stream,
// recipients and the named-property storage.
#pragma once

#include <objidl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/tree/outlook/OutlookMsgMessage.h"

namespace msgtest {

// One reference to a COM object, released at the end.
template <class T>
class Ref {
 public:
  Ref() = default;
  explicit Ref(T* p) : m_p(p) {}
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  Ref(Ref&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
  ~Ref() { Reset(); }
  void Reset() {
    if (m_p) m_p->Release();
    m_p = nullptr;
  }
  T* get() const { return m_p; }
  T** out() {
    Reset();
    return &m_p;
  }
  T* operator->() const { return m_p; }
  explicit operator bool() const { return m_p != nullptr; }

 private:
  T* m_p = nullptr;
};

struct FixedEntry {
  WORD type;
  WORD id;
  unsigned long long value;  // the 8 value bytes, little-endian
};

// A fresh compound file in memory; its root is read-write.
class Storage {
 public:
  Storage();
  // A compound file read back from bytes (null root when they do not open).
  explicit Storage(const std::vector<BYTE>& bytes);
  IStorage* root() const { return m_root.get(); }
  // The compound file's bytes as they stand (after a commit).
  std::vector<BYTE> Bytes() const;

 private:
  Ref<ILockBytes> m_lockBytes;
  Ref<IStorage> m_root;
};

void WriteStream(IStorage* storage, const std::wstring& name, const void* bytes, size_t count);
void WriteStream(IStorage* storage, const std::wstring& name, const std::string& bytes);
// "__substg1.0_" + tag8 holding text as UTF-16LE with a terminating zero.
void WriteUnicode(IStorage* storage, const std::wstring& tag8, const std::wstring& text);
// The same as 8-bit text with a terminating zero byte.
void WriteAnsi(IStorage* storage, const std::wstring& tag8, const std::string& text);
// "__properties_version1.0": a zero header of headerSize bytes, then entries.
void WriteFixed(IStorage* storage, size_t headerSize, const std::vector<FixedEntry>& entries);
Ref<IStorage> CreateChild(IStorage* parent, const std::wstring& name);
// A recipient storage "__recip_version1.0_#%08X" with the given properties
// (Unicode strings) and fixed entries (8-byte header).
void AddRecipient(IStorage* root, unsigned index,
                  const std::vector<std::pair<std::wstring, std::wstring>>& strings,
                  const std::vector<FixedEntry>& fixed);
// One entry of the named-property entry stream.
struct NamedEntry {
  WORD id;           // the property id the message uses (0x8000 + index)
  DWORD identifier;  // name identifier or string offset
  BYTE kind;         // byte 4: 5 = string name in the public strings
};
void WriteNamedProperties(IStorage* root, const std::vector<NamedEntry>& entries,
                          const std::vector<BYTE>& strings);
// Appends a string-stream entry (32-bit length, UTF-16LE) and returns its offset.
DWORD AppendName(std::vector<BYTE>& strings, const std::wstring& name);

// Offsets of the directory entries in a compound file's bytes (found by
// their form: a terminated printable name and a stream or storage type).
std::vector<size_t> DirectoryEntries(const std::vector<BYTE>& file);
// The entry of the element of that name, or 0.
size_t FindDirectoryEntry(const std::vector<BYTE>& file, const std::wstring& name);
// Sets the size an entry states for its stream.
void SetStatedSize(std::vector<BYTE>& file, size_t entry, unsigned long long size);

FILETIME FileTimeOf(int year, int month, int day, int hour, int minute, int second);
unsigned long long Bits(const FILETIME& time);
unsigned long long Bits(double value);

}  // namespace msgtest

// Reaches the reader's protected state.
class COutlookMsgTestAccess {
 public:
  static int TagMappingCount(const COutlookMsgStorage& s) {
    return static_cast<int>(s.m_arrTagMappings.GetSize());
  }
  static const COutlookMsgMapiTagMapping* TagMapping(const COutlookMsgStorage& s, int i) {
    return s.m_arrTagMappings[i];
  }
  static void AddTagMapping(COutlookMsgStorage& s, LPCWSTR tag, LPCWSTR name) {
    s.m_arrTagMappings.Add(new COutlookMsgMapiTagMapping(tag, name));
  }
  static void SetHeaderSize(COutlookMsgStorage& s, int size) { s.m_nPropHeaderSize = size; }
  // The size the element table records for a stream, as a damaged
  // directory could state it.
  static void SetRecordedSize(COutlookMsgStorage& s, LPCWSTR name, ULONG size) {
    if (auto* pair = s.m_mapStreams.PLookup(s.m_mapStreams.NormalizeKey(name)))
      pair->value.cbSize.QuadPart = size;
  }
  static int StreamCount(const COutlookMsgStorage& s) {
    return static_cast<int>(s.m_mapStreams.GetCount());
  }
  static int StorageCount(const COutlookMsgStorage& s) {
    return static_cast<int>(s.m_mapStorages.GetCount());
  }
  static int RecipientCount(const COutlookMsgMessage& m) {
    return static_cast<int>(m.m_arrRecipients.GetSize());
  }
  static const COutlookMsgRecipient* Recipient(const COutlookMsgMessage& m, int i) {
    return m.m_arrRecipients[i];
  }
};
