/*
 * Reads the sender, recipients and named-property ids of an Outlook message from its compound-file
 * storage, and can write that storage to disk. Constructing a message runs Open, which reads the
 * recipients, transport headers, sender records and tag mappings in that order; the sender step
 * can fall back on the headers parsed just before it. Subject, body and sent time wait for their
 * first getter call and are then kept in members. Address and name pairs go through one shared
 * normalising rule before they are stored.
 */
#include "controls/tree/outlook/OutlookMsgMessage.h"

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "controls/tree/outlook/OutlookMsgTags.h"
#include "core/helpers/ZELStringBuffer.h"

using namespace OutlookMsgTag;
using OutlookMsg::IsEmailAddress;
using OutlookMsg::Unquote;

namespace {

// Type EX marks an Exchange address, whose e-mail property holds a directory name rather than an
// SMTP address.
bool IsExchange(const CString& addressType) { return addressType.CompareNoCase(L"EX") == 0; }

// Case-sensitive, and false for a null text, so storage names can be passed in unchecked.
bool StartsWithExactly(LPCWSTR text, LPCWSTR prefix) {
  return text && wcsncmp(text, prefix, wcslen(prefix)) == 0;
}

}  // namespace

void OutlookMsg::NormalizeAddressPair(CString& email, CString& name) {
  const bool emailIsAddress = IsEmailAddress(email);
  const bool nameIsAddress = IsEmailAddress(name);
  if (!emailIsAddress && nameIsAddress)
    std::swap(email, name);
  else if (emailIsAddress && nameIsAddress)
    email = name;
  if (email.CompareNoCase(name) == 0) name.Empty();
}

void COutlookMsgSender::Set(const CString& email, const CString& name) {
  // Quotes go first: IsEmailAddress rejects a quote character, so a quoted address would otherwise
  // not be recognised by the pair rule.
  m_strEmail = Unquote(email);
  m_strName = Unquote(name);
  OutlookMsg::NormalizeAddressPair(m_strEmail, m_strName);
}

void COutlookMsgSenderRepresenting::Set(const CString& addressType, const CString& email,
                                        const CString& name) {
  m_strAddressType = addressType;
  m_strEmail = Unquote(email);
  m_strName = Unquote(name);
  OutlookMsg::NormalizeAddressPair(m_strEmail, m_strName);
}

COutlookMsgRecipient::COutlookMsgRecipient(IStorage* pStorage) {
  Open(pStorage);
  // The property stream of a recipient storage starts with an 8-byte header, so the size is set
  // before any value is read.
  m_nPropHeaderSize = 8;
  m_strAddressType = GetString(PidTagAddressType);
  CString email;
  // For Exchange the SMTP property is tried first, for other types the plain e-mail property; each
  // serves as the other's fallback.
  if (IsExchange(m_strAddressType)) {
    email = GetString(PidTagSmtpAddress);
    if (email.IsEmpty()) email = GetString(PidTagEmailAddress);
  } else {
    email = GetString(PidTagEmailAddress);
    if (email.IsEmpty()) email = GetString(PidTagSmtpAddress);
  }
  if (email.IsEmpty()) email = GetString(PidTagRecipientAddressFallback);
  m_strEmail = Unquote(email);
  m_strName = Unquote(GetString(PidTagDisplayName));
  OutlookMsg::NormalizeAddressPair(m_strEmail, m_strName);
  // Display type 7 is a room and overrides the stored recipient type, so GetRecipients(kTo) leaves
  // rooms out.
  m_nType =
      GetLong(PidTagDisplayTypeEx) == 7 ? static_cast<int>(kRoom) : GetLong(PidTagRecipientType);
}

COutlookMsgMessage::COutlookMsgMessage(IStorage* pStorage) {
  try {
    // Inside the constructor this virtual call runs this class's own Open. Exceptions caught below
    // do not leave the constructor, so the object stays usable and its destructor still runs.
    Open(pStorage);
  } catch (CException* e) {
    // Out of memory part-way: what was read stays, the rest is empty.
    e->Delete();
  } catch (const std::exception&) {
  }
}

COutlookMsgMessage::~COutlookMsgMessage() {
  delete m_pHeader;
  m_pHeader = nullptr;
  m_arrRecipients.RemoveAll();
}

void COutlookMsgMessage::Open(IStorage* pStorage) {
  COutlookMsgStorage::Open(pStorage);
  if (!m_pStorage) return;
  // ReadTransportHeaders must come before ReadSender, which looks into m_pHeader.
  ReadRecipients();
  ReadTransportHeaders();
  ReadSender();
  ReadNamedPropertyTable();
}

void COutlookMsgMessage::ReadRecipients() {
  // In the order of the number in their names, whatever order the
  // storage lists them in.
  std::vector<std::pair<ULONG, CString>> names;
  for (const auto* p = m_mapStorages.PGetFirstAssoc(); p; p = m_mapStorages.PGetNextAssoc(p)) {
    LPCWSTR name = p->value.pwcsName;
    if (!StartsWithExactly(name, RecipientStoragePrefix)) continue;
    // The digits after the prefix are a hexadecimal number and become the sort key; the full name
    // is kept for opening the storage.
    names.emplace_back(OutlookMsg::ParseHex(name + wcslen(RecipientStoragePrefix)), CString(name));
  }
  // The name breaks ties between equal numbers, so the order does not depend on the map.
  std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.Compare(b.second) < 0;
  });
  // Cutting after the sort keeps the lowest-numbered recipients.
  if (names.size() > static_cast<size_t>(kMaxRecipients)) names.resize(kMaxRecipients);
  for (const auto& entry : names) {
    IStorage* storage = nullptr;
    // A recipient storage that cannot be opened is skipped and the others are still read.
    if (FAILED(m_pStorage->OpenStorage(entry.second, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                       nullptr, 0, &storage)) ||
        !storage)
      continue;
    std::unique_ptr<COutlookMsgRecipient> recipient;
    try {
      recipient = std::make_unique<COutlookMsgRecipient>(storage);
    } catch (...) {
      // The reference from OpenStorage belongs to this loop, so it is released here too before the
      // exception travels on to the constructor.
      storage->Release();
      throw;
    }
    storage->Release();
    // The unique_ptr lets go only after Add has succeeded; if Add throws, the recipient is still
    // freed.
    m_arrRecipients.Add(recipient.get());
    recipient.release();
  }
}

void COutlookMsgMessage::ReadTransportHeaders() {
  // Frees the header of an earlier Open; m_pHeader stays null when the message has no header text.
  delete m_pHeader;
  m_pHeader = nullptr;
  const CString text = GetString(PidTagTransportMessageHeaders);
  if (!text.IsEmpty()) m_pHeader = new COutlookMsgMessageHeader(text);
}

void COutlookMsgMessage::ReadSender() {
  CString email = GetString(PidTagSenderEmailAddress);
  // A sender address without "@" is no SMTP address, so the SMTP property replaces it, and the
  // account name is the last choice.
  if (email.IsEmpty() || email.Find(L'@') < 0) {
    email = GetString(PidTagSenderSmtpAddress);
    if (email.IsEmpty()) email = GetString(PidLidInternetAccountName);
  }
  std::unique_ptr<COutlookMsgMessageHeader> exchangeHeader;
  // The header stream is parsed only for an Exchange sender that still has no "@" address, and its
  // From line is used only if the address is empty.
  if ((email.IsEmpty() || email.Find(L'@') < 0) && IsExchange(GetString(PidTagSenderAddressType))) {
    const CString text = ReadStreamText(TransportHeadersStream);
    if (!text.IsEmpty()) exchangeHeader = std::make_unique<COutlookMsgMessageHeader>(text);
  }
  email = Unquote(email);
  const CString name = Unquote(GetString(PidTagSenderName));
  if (email.IsEmpty() && exchangeHeader && exchangeHeader->m_pFrom) {
    email = Unquote(exchangeHeader->m_pFrom->m_strAddress);
    // A bare address in a From line is kept as its display name.
    if (email.IsEmpty() && m_pHeader && m_pHeader->m_pFrom) email = m_pHeader->m_pFrom->m_strName;
  }
  m_sender.Set(email, name);
  m_senderRepresenting.Set(GetString(PidTagSentRepresentingAddressType),
                           Unquote(GetString(PidTagSentRepresentingEmailAddress)),
                           Unquote(GetString(PidTagSentRepresentingName)));
}

void COutlookMsgMessage::ReadNamedPropertyTable() {
  const STATSTG* nameid = FindStorage(NamedPropertiesStorage);
  if (!nameid) return;
  CZELStringArray ids;
  std::set<CString> listed;
  auto add = [&](const CString& id) {
    // The set remembers what was added, so an id found both as a stream and as a fixed entry is
    // listed once.
    if (listed.insert(id).second) ids.Add(id);
  };
  auto inRange = [](ULONG id) {
    // Ids from 0x8000 to 0xFFFE are the named properties, whose meaning is defined by the
    // message's own mapping table.
    const WORD id16 = static_cast<WORD>(id);
    return id16 >= 0x8000 && id16 <= 0xFFFE;
  };
  const int prefixLength = static_cast<int>(wcslen(SubstgPrefix));
  for (const auto* p = m_mapStreams.PGetFirstAssoc(); p; p = m_mapStreams.PGetNextAssoc(p)) {
    const CString name(p->value.pwcsName);
    if (!StartsWithExactly(name, SubstgBase)) continue;
    // The four hexadecimal digits after the prefix are the property id.
    const CString id = name.Mid(prefixLength, 4);
    if (inRange(OutlookMsg::ParseHex(id))) add(id);
  }
  std::vector<BYTE> fixed;
  if (ReadStreamData(FixedPropertiesStream, fixed)) {
    // Entries are 16 bytes each and follow the header; an incomplete entry at the end is not read.
    for (size_t offset = static_cast<size_t>(m_nPropHeaderSize); offset + 16 <= fixed.size();
         offset += 16) {
      // The id is the upper half of the little-endian tag: bytes 05 80 at offsets 2 and 3 give
      // 0x8005, listed as "8005".
      const WORD id = static_cast<WORD>(fixed[offset + 2] | (fixed[offset + 3] << 8));
      if (!inRange(id)) continue;
      CString text;
      text.Format(L"%X", id);
      add(text);
    }
  }
  if (ids.GetSize() == 0) return;
  IStorage* storage = nullptr;
  if (FAILED(m_pStorage->OpenStorage(nameid->pwcsName, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                                     nullptr, 0, &storage)) ||
      !storage)
    return;
  {
    const COutlookMsgStorage table(storage);
    // The table object holds its own reference, so the one from OpenStorage can go at once.
    storage->Release();
    table.ReadNamedProperties(ids, m_arrTagMappings);
  }
}

CString COutlookMsgMessage::GetRecipients(int type) const {
  CZELStringBuffer buffer(4096);
  for (INT_PTR i = 0; i < m_arrRecipients.GetSize(); ++i) {
    const COutlookMsgRecipient* recipient = m_arrRecipients[i];
    if (recipient->GetType() != type) continue;
    // Only once the text is not empty: an empty first address adds no comma.
    if (buffer.m_nByteCount > 0) buffer.WriteWChar(L',');
    buffer.WriteString(recipient->GetEmail());
  }
  return buffer.GetString();
}

CString COutlookMsgMessage::GetSubject() {
  // Empty also means not read yet, so a message without a subject is asked again on each call.
  if (m_strSubject.IsEmpty()) m_strSubject = GetString(PidTagSubject);
  return m_strSubject;
}

CString COutlookMsgMessage::GetBody() {
  if (m_strBody.IsEmpty()) m_strBody = GetString(PidTagBody);
  return m_strBody;
}

COleDateTime COutlookMsgMessage::GetSentDate() {
  // Zero stands for not read yet; the second property is asked only if the first left the date at
  // zero.
  if (static_cast<DATE>(m_dtSent) == 0.0) m_dtSent = GetDate(PidTagClientSubmitTime);
  if (static_cast<DATE>(m_dtSent) == 0.0) m_dtSent = GetDate(PidTagProviderSubmitTime);
  return m_dtSent;
}

void COutlookMsgMessage::SaveToFile(LPCWSTR path) const {
  if (!m_pStorage || !path) return;
  ILockBytes* lockBytes = nullptr;
  // TRUE ties the memory block to the lock bytes, so their final Release frees it.
  if (FAILED(::CreateILockBytesOnHGlobal(nullptr, TRUE, &lockBytes)) || !lockBytes) return;
  IStorage* copy = nullptr;
  if (SUCCEEDED(::StgCreateDocfileOnILockBytes(
          lockBytes, STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, &copy)) &&
      copy) {
    HGLOBAL memory = nullptr;
    STATSTG stat{};
    // Commit and Flush come before the size and the handle are taken, so that the block holds the
    // finished copy.
    if (SUCCEEDED(m_pStorage->CopyTo(0, nullptr, nullptr, copy)) &&
        SUCCEEDED(copy->Commit(STGC_DEFAULT)) && SUCCEEDED(lockBytes->Flush()) &&
        SUCCEEDED(lockBytes->Stat(&stat, STATFLAG_NONAME)) &&
        SUCCEEDED(::GetHGlobalFromILockBytes(lockBytes, &memory)) && memory) {
      // The compound file's own size: the block may be larger.
      const SIZE_T size = std::min<ULONGLONG>(stat.cbSize.QuadPart, ::GlobalSize(memory));
      if (const void* bytes = ::GlobalLock(memory)) {
        // An existing file at this path is overwritten.
        const HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
          const BYTE* next = static_cast<const BYTE*>(bytes);
          SIZE_T left = size;
          while (left > 0) {
            DWORD written = 0;
            // WriteFile takes a 32-bit count, so large copies go out in pieces of at most 1 GiB:
            // 2.5 GiB takes three writes of 1, 1 and 0.5 if each is written in full.
            const DWORD chunk = static_cast<DWORD>(std::min<SIZE_T>(left, 1u << 30));
            if (!::WriteFile(file, next, chunk, &written, nullptr) || written == 0) break;
            next += written;
            left -= written;
          }
          ::CloseHandle(file);
        }
        ::GlobalUnlock(memory);
      }
    }
    copy->Release();
  }
  lockBytes->Release();
}
