// COutlookMsgMessage: the few values of a dropped Outlook message that the
// Tree passes on (sender, recipients, subject, body, sent time), read from
// its root storage, and the message written out as a compound file.
#pragma once

#include "controls/tree/outlook/OutlookMsgMessageHeader.h"
#include "controls/tree/outlook/OutlookMsgStorage.h"

namespace OutlookMsg {

// The address-pair rule of the sender and recipient records: a name that is
// the e-mail address swaps in, and a name equal to the address goes.
void NormalizeAddressPair(CString& email, CString& name);

}  // namespace OutlookMsg

class COutlookMsgSender : public COutlookMsgStorage {
 public:
  void Set(const CString& email, const CString& name);
  CString GetEmail() const { return m_strEmail; }
  CString GetName() const { return m_strName; }

 protected:
  CString m_strEmail;
  CString m_strName;
};

class COutlookMsgSenderRepresenting : public COutlookMsgStorage {
 public:
  void Set(const CString& addressType, const CString& email, const CString& name);
  CString GetEmail() const { return m_strEmail; }
  CString GetName() const { return m_strName; }
  CString GetAddressType() const { return m_strAddressType; }

 protected:
  CString m_strAddressType;
  CString m_strEmail;
  CString m_strName;
};

// The received-by record: kept in the message, never filled.
class COutlookMsgReceivedBy : public COutlookMsgStorage {
 protected:
  int m_nFlags = 1;
  CString m_strAddressType;
  CString m_strEmail;
  CString m_strName;
};

class COutlookMsgRecipient : public COutlookMsgStorage {
 public:
  // Recipient types; any other stored value is passed on as it is.
  enum { kTo = 1, kCc = 2, kBcc = 3, kRoom = 5 };

  // Opens the recipient sub-storage (one reference held) and reads it.
  explicit COutlookMsgRecipient(IStorage* pStorage);

  CString GetEmail() const { return m_strEmail; }
  CString GetName() const { return m_strName; }
  CString GetAddressType() const { return m_strAddressType; }
  int GetType() const { return m_nType; }

 protected:
  CString m_strEmail;
  CString m_strName;
  CString m_strAddressType;
  int m_nType = 0;
};

class COutlookMsgMessage : public COutlookMsgStorage {
 public:
  // More recipient storages than this are not read: a crafted file's
  // flood of them would hold the drop for as long as it takes.
  static constexpr int kMaxRecipients = 16384;

  // Reads everything but the subject, body and sent time, which are read on
  // first request. The caller keeps its own reference to the storage.
  explicit COutlookMsgMessage(IStorage* pStorage);
  ~COutlookMsgMessage() override;

  void Open(IStorage* pStorage) override;

  // E-mail addresses of the recipients of that type, joined by ",".
  CString GetRecipients(int type) const;
  CString GetSubject();
  CString GetBody();
  // The client submit time, else the provider submit time, in local time;
  // 0.0 (valid) when the message has neither.
  COleDateTime GetSentDate();
  const COutlookMsgSender& GetSender() const { return m_sender; }
  const COutlookMsgSenderRepresenting& GetSenderRepresenting() const {
    return m_senderRepresenting;
  }
  const COutlookMsgMessageHeader* GetHeader() const { return m_pHeader; }

  // Writes the message storage as a compound file of exactly its own size;
  // silently does nothing when a step fails.
  void SaveToFile(LPCWSTR path) const;

 protected:
  void ReadRecipients();
  void ReadTransportHeaders();
  void ReadSender();
  void ReadNamedPropertyTable();

  CZELPtrArray<COutlookMsgRecipient*> m_arrRecipients;
  COleDateTime m_dtSent;
  CString m_strSubject;
  CString m_strBody;
  COutlookMsgReceivedBy m_receivedBy;
  COutlookMsgSender m_sender;
  COutlookMsgSenderRepresenting m_senderRepresenting;
  COutlookMsgMessageHeader* m_pHeader = nullptr;

  friend class COutlookMsgTestAccess;
};
