/*
 * Creates compound files in global memory and fills them with the streams and sub-storages a
 * message consists of, then hands out their raw bytes. The stream writers all end in the
 * WriteStream that takes a pointer and a count, and the recipient and named-property writers first
 * make a sub-storage with CreateChild. Platform calls that fail while building throw through
 * Check. The directory functions work on the bytes from Storage::Bytes instead, so a test can
 * alter an entry and open the result with the second Storage constructor.
 */
#include "controls/tree/outlook/tests/MsgBuilder.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <stdexcept>

namespace msgtest {

namespace {

void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) {
    char text[128];
    snprintf(text, sizeof text, "%s failed: 0x%08lX", what, static_cast<unsigned long>(hr));
    throw std::runtime_error(text);
  }
}

}  // namespace

Storage::Storage() {
  // TRUE makes the lock bytes free their memory on the last release. The root is the later member,
  // so it is released before the lock bytes it writes to.
  Check(::CreateILockBytesOnHGlobal(nullptr, TRUE, m_lockBytes.out()), "CreateILockBytesOnHGlobal");
  Check(
      ::StgCreateDocfileOnILockBytes(
          m_lockBytes.get(), STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, m_root.out()),
      "StgCreateDocfileOnILockBytes");
}

Storage::Storage(const std::vector<BYTE>& bytes) {
  // A movable block of size 0 has no memory behind it, so empty input still asks for one byte.
  HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
  if (!memory) throw std::runtime_error("GlobalAlloc");
  if (!bytes.empty()) {
    memcpy(::GlobalLock(memory), bytes.data(), bytes.size());
    ::GlobalUnlock(memory);
  }
  Check(::CreateILockBytesOnHGlobal(memory, TRUE, m_lockBytes.out()), "CreateILockBytesOnHGlobal");
  ULARGE_INTEGER size;
  // The global block may be larger than requested, and the lock bytes take their size from it.
  // Setting the size restores the exact length of the input.
  size.QuadPart = bytes.size();
  m_lockBytes->SetSize(size);
  // Bytes that do not open are an expected outcome here, so this leaves a null root for the caller
  // to test instead of throwing.
  if (FAILED(::StgOpenStorageOnILockBytes(
          m_lockBytes.get(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, m_root.out())))
    m_root.Reset();
}

// Needs a non-null root. The commit comes first so that pending changes reach the lock bytes
// before their size is taken.
std::vector<BYTE> Storage::Bytes() const {
  m_root->Commit(STGC_DEFAULT);
  STATSTG stat{};
  Check(m_lockBytes->Stat(&stat, STATFLAG_NONAME), "ILockBytes::Stat");
  std::vector<BYTE> bytes(static_cast<size_t>(stat.cbSize.QuadPart));
  ULARGE_INTEGER at{};
  ULONG read = 0;
  Check(m_lockBytes->ReadAt(at, bytes.data(), static_cast<ULONG>(bytes.size()), &read),
        "ILockBytes::ReadAt");
  bytes.resize(read);
  return bytes;
}

// STGM_CREATE replaces an element of the same name, so the last write wins. A count of 0 still
// creates the stream, empty, and bytes is not read.
void WriteStream(IStorage* storage, const std::wstring& name, const void* bytes, size_t count) {
  Ref<IStream> stream;
  Check(storage->CreateStream(name.c_str(), STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                              stream.out()),
        "CreateStream");
  ULONG written = 0;
  if (count) Check(stream->Write(bytes, static_cast<ULONG>(count), &written), "IStream::Write");
}

void WriteStream(IStorage* storage, const std::wstring& name, const std::string& bytes) {
  WriteStream(storage, name, bytes.data(), bytes.size());
}

void WriteUnicode(IStorage* storage, const std::wstring& tag8, const std::wstring& text) {
  WriteStream(storage, L"__substg1.0_" + tag8, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void WriteAnsi(IStorage* storage, const std::wstring& tag8, const std::string& text) {
  WriteStream(storage, L"__substg1.0_" + tag8, text.c_str(), text.size() + 1);
}

// Entry i starts at headerSize + 16 * i, with the type at 0, the id at 2, the flags at 4 and the
// value at 8. With a 32-byte header the second entry starts at 48 and the stream is 64 bytes long.
void WriteFixed(IStorage* storage, size_t headerSize, const std::vector<FixedEntry>& entries) {
  std::vector<BYTE> bytes(headerSize + 16 * entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    BYTE* entry = bytes.data() + headerSize + 16 * i;
    memcpy(entry, &entries[i].type, 2);
    memcpy(entry + 2, &entries[i].id, 2);
    const DWORD flags = 6;
    memcpy(entry + 4, &flags, 4);
    memcpy(entry + 8, &entries[i].value, 8);
  }
  WriteStream(storage, L"__properties_version1.0", bytes.data(), bytes.size());
}

Ref<IStorage> CreateChild(IStorage* parent, const std::wstring& name) {
  Ref<IStorage> child;
  Check(parent->CreateStorage(name.c_str(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                              0, child.out()),
        "CreateStorage");
  return child;
}

void AddRecipient(IStorage* root, unsigned index,
                  const std::vector<std::pair<std::wstring, std::wstring>>& strings,
                  const std::vector<FixedEntry>& fixed) {
  wchar_t name[64];
  // The index is written as eight upper-case hex digits, so 10 gives "#0000000A". Using an index
  // twice replaces the earlier recipient.
  swprintf(name, 64, L"__recip_version1.0_#%08X", index);
  Ref<IStorage> recipient = CreateChild(root, name);
  for (const auto& [tag, text] : strings) WriteUnicode(recipient.get(), tag, text);
  WriteFixed(recipient.get(), 8, fixed);
}

void WriteNamedProperties(IStorage* root, const std::vector<NamedEntry>& entries,
                          const std::vector<BYTE>& strings) {
  Ref<IStorage> nameid = CreateChild(root, L"__nameid_version1.0");
  size_t count = 0;
  // An entry's place is its id less 0x8000, so ids must not be below 0x8000. Ids 8003 and 8005
  // give 6 entries, 48 bytes, with 8005 at offset 40 and the gaps left zero.
  for (const NamedEntry& e : entries) count = std::max<size_t>(count, (e.id - 0x8000u) + 1);
  std::vector<BYTE> bytes(count * 8);
  for (const NamedEntry& e : entries) {
    BYTE* entry = bytes.data() + (e.id - 0x8000u) * 8;
    memcpy(entry, &e.identifier, 4);
    // The kind lands in byte 4 and the index in the upper 16 bits: id 8003 of kind 5 gives
    // 0x00030005.
    const DWORD second = e.kind | (static_cast<DWORD>(e.id - 0x8000u) << 16);
    memcpy(entry + 4, &second, 4);
  }
  WriteStream(nameid.get(), L"__substg1.0_00020102", "", 0);
  WriteStream(nameid.get(), L"__substg1.0_00030102", bytes.data(), bytes.size());
  WriteStream(nameid.get(), L"__substg1.0_00040102", strings.data(), strings.size());
}

// The length counts the name's bytes without the padding. "abc" takes 4 + 6 bytes and is padded to
// 12, where the next name starts.
DWORD AppendName(std::vector<BYTE>& strings, const std::wstring& name) {
  const DWORD offset = static_cast<DWORD>(strings.size());
  const DWORD length = static_cast<DWORD>(name.size() * 2);
  strings.insert(strings.end(), reinterpret_cast<const BYTE*>(&length),
                 reinterpret_cast<const BYTE*>(&length) + 4);
  strings.insert(strings.end(), reinterpret_cast<const BYTE*>(name.data()),
                 reinterpret_cast<const BYTE*>(name.data()) + length);
  while (strings.size() % 4) strings.push_back(0);
  return offset;
}

std::vector<size_t> DirectoryEntries(const std::vector<BYTE>& file) {
  std::vector<size_t> entries;
  // The header fills the first 512 bytes and entries are 128 bytes long. The scan covers the whole
  // file rather than following the directory's sectors, so stream data of the same form would be
  // listed too.
  for (size_t at = 512; at + 128 <= file.size(); at += 128) {
    WORD length = 0;
    memcpy(&length, &file[at + 64], 2);
    const BYTE type = file[at + 66];
    // The length is in bytes and includes the terminator, so "ab" states 6. Types 1 and 2 are
    // storage and stream; the root entry has another type and is left out.
    if (length < 4 || length > 64 || length % 2 || (type != 1 && type != 2)) continue;
    // A name of printable characters ending in its terminator.
    bool name = file[at + length - 2] == 0 && file[at + length - 1] == 0;
    for (size_t c = 0; name && c + 2 < length; c += 2)
      name = file[at + c] >= 0x20 && file[at + c + 1] == 0;
    if (name) entries.push_back(at);
  }
  return entries;
}

// The match is exact in case and returns the first in file order, which matters for names that
// recur in several recipients. 0 can mean "not found" because the scan starts at 512.
size_t FindDirectoryEntry(const std::vector<BYTE>& file, const std::wstring& name) {
  for (size_t at : DirectoryEntries(file)) {
    WORD length = 0;
    memcpy(&length, &file[at + 64], 2);
    if (length == (name.size() + 1) * 2 && memcmp(&file[at], name.c_str(), name.size() * 2) == 0)
      return at;
  }
  return 0;
}

// The size is the last 8 bytes of the 128-byte entry. The stream's data stays as it was, so the
// two disagree. An entry of 0 would overwrite the file header.
void SetStatedSize(std::vector<BYTE>& file, size_t entry, unsigned long long size) {
  memcpy(&file[entry + 120], &size, 8);
}

// The parts are taken as UTC; no time zone is applied.
FILETIME FileTimeOf(int year, int month, int day, int hour, int minute, int second) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(year);
  system.wMonth = static_cast<WORD>(month);
  system.wDay = static_cast<WORD>(day);
  system.wHour = static_cast<WORD>(hour);
  system.wMinute = static_cast<WORD>(minute);
  system.wSecond = static_cast<WORD>(second);
  FILETIME time{};
  ::SystemTimeToFileTime(&system, &time);
  return time;
}

unsigned long long Bits(const FILETIME& time) {
  return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Copies the representation, where a cast would convert the number: 1.5 gives 0x3FF8000000000000,
// not 1.
unsigned long long Bits(double value) {
  unsigned long long bits;
  memcpy(&bits, &value, 8);
  return bits;
}

}  // namespace msgtest
