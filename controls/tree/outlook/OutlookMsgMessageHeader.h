// The transport message headers of an Outlook message (an RFC 5322 header
// block as received), the addresses in them and RFC 2047 encoded words.
//
// Header texts are outside input: the patterns of the e-mail test and of
// encoded words are matched by linear scanners that give the results of the
// ECMAScript patterns below without backtracking, so a long text costs time
// in proportion to its length and never the stack.
#pragma once

#include <windows.h>

#include <vector>

#include "core/helpers/ZELArray.h"
#include "core/helpers/ZELMap.h"
#include "mfc/Core.h"

class COutlookMsgRfcMailAddress {
 public:
  // Name and text set to text, no address.
  explicit COutlookMsgRfcMailAddress(const CString& text) : m_strName(text), m_strText(text) {}
  COutlookMsgRfcMailAddress(const CString& address, const CString& name, const CString& text)
      : m_strAddress(address), m_strName(name), m_strText(text) {}
  virtual ~COutlookMsgRfcMailAddress() = default;

  CString m_strAddress;  // between the angle brackets; empty without them
  CString m_strName;     // the display name (unquoted), or the whole text
  CString m_strText;     // the text parsed
};

using COutlookMsgRfcMailAddressList = CZELPtrArray<COutlookMsgRfcMailAddress*>;

class COutlookMsgMessageHeader {
 public:
  // A header list longer than this keeps its first addresses only.
  static constexpr int kMaxListAddresses = 16384;

  explicit COutlookMsgMessageHeader(LPCWSTR text);
  virtual ~COutlookMsgMessageHeader();
  COutlookMsgMessageHeader(const COutlookMsgMessageHeader&) = delete;
  COutlookMsgMessageHeader& operator=(const COutlookMsgMessageHeader&) = delete;

  // Unfolds the block into name -> value (the last header of a name wins).
  static void ParseHeaders(LPCWSTR text, CZELStringMap& table);
  void ApplyHeaders(const CZELStringMap& table);
  void SetHeader(const CString& name, const CString& value);

  CZELStringMap m_mapOtherHeaders;
  COutlookMsgRfcMailAddressList m_arrTo;
  COutlookMsgRfcMailAddressList m_arrCc;
  COutlookMsgRfcMailAddressList m_arrBcc;
  COutlookMsgRfcMailAddressList m_arrDispositionNotificationTo;
  COutlookMsgRfcMailAddress* m_pFrom = nullptr;
  COutlookMsgRfcMailAddress* m_pReplyTo = nullptr;
  COutlookMsgRfcMailAddress* m_pSender = nullptr;
  COutlookMsgRfcMailAddress* m_pReturnPath = nullptr;
  int m_nImportance = 0;  // 2 high, 1 low, 0 otherwise
  CString m_strMimeVersion;
  CString m_strSubject;             // as it stands
  CString m_strContentDescription;  // encoded words decoded
};

namespace OutlookMsg {

// The patterns the scanners follow (ECMAScript grammar); the pair pattern is
// "(%s)\s+(%s)" with the encoded-word pattern in both places.
inline constexpr LPCWSTR kEmailPattern = L"\\w+([-+.]\\w+)*@\\w+([-.]\\w+)*\\.\\w+([-.]\\w+)*";
inline constexpr LPCWSTR kEncodedWordPattern = L"=\\?(\\S+?)\\?(\\w)\\?(.*?)\\?=";

// One parsed address, never null; the caller owns it.
COutlookMsgRfcMailAddress* ParseRfcMailAddress(LPCWSTR text);
// Appends one address per ","-separated part (a comma inside quotes splits
// too), at most COutlookMsgMessageHeader::kMaxListAddresses in the list.
void ParseRfcMailAddressList(LPCWSTR text, COutlookMsgRfcMailAddressList& list);
// Removes one pair of surrounding double or single quotes.
CString Unquote(const CString& text);
// Whether the whole text matches kEmailPattern, ignoring case.
bool IsEmailAddress(LPCWSTR text);
// Decodes the "B" encoded words (the other encodings give empty text). A
// text longer than kMaxEncodedWordText is returned as it stands.
inline constexpr size_t kMaxEncodedWordText = size_t(1) << 21;
CString DecodeEncodedWords(LPCWSTR text);
// One pass that removes the white space between two adjacent encoded words.
CString JoinAdjacentEncodedWords(const CString& text);

// The leftmost match of kEncodedWordPattern (or of the pair pattern) at or
// after from, as std::regex_search would find it. Offsets are in characters.
struct EncodedWordMatch {
  size_t start = 0, end = 0;  // the whole match
  size_t charsetStart = 0, charsetEnd = 0;
  size_t encoding = 0;                   // the one character of group 2
  size_t textStart = 0, textEnd = 0;     // group 3
  size_t firstEnd = 0, secondStart = 0;  // pair only: the two words' bounds
};
class CEncodedWordScanner {
 public:
  CEncodedWordScanner(LPCWSTR text, size_t length);
  bool FindWord(size_t from, EncodedWordMatch& match) const;
  bool FindPair(size_t from, EncodedWordMatch& match) const;

 private:
  bool WordAt(size_t s, EncodedWordMatch& match) const;
  bool PairAt(size_t s, EncodedWordMatch& match) const;
  static void FillWord(size_t s, size_t i, size_t close, EncodedWordMatch& match);

  LPCWSTR m_text;
  size_t m_n;
  std::vector<unsigned> m_runEnd, m_nextLine, m_nextClose, m_nextWord, m_nextNonSpace,
      m_nextPairClose, m_nextPairWord;
};

}  // namespace OutlookMsg
