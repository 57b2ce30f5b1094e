/*
 * Turns the transport header text of a message into address records, lists and plain values, and
 * decodes encoded words. The constructor first collects unfolded name and value pairs in a table,
 * then hands each pair to SetHeader, which picks the member by name. Encoded words are found by a
 * scanner that builds position tables once per text; adjacent words are joined before any is
 * decoded. The address helpers also serve the sender and recipient records of the message.
 */
#include "controls/tree/outlook/OutlookMsgMessageHeader.h"

#include <wchar.h>

#include <regex>
#include <string>

#include "core/helpers/Payload.h"

namespace {

// Character classes as std::wregex sees them (its traits on the global
// locale), so the scanners agree with the patterns character for character.
class CharClasses {
 public:
  // Asks the locale once for each ASCII character and keeps the answers as bits, 1 for word and 2
  // for space; other characters go to the traits on each call.
  CharClasses() {
    const std::regex_traits<wchar_t> traits;
    const wchar_t w[] = L"w";
    const wchar_t s[] = L"s";
    m_word = traits.lookup_classname(w, w + 1);
    m_space = traits.lookup_classname(s, s + 1);
    for (wchar_t c = 0; c < 128; ++c) {
      m_ascii[c] = static_cast<unsigned char>((traits.isctype(c, m_word) ? 1 : 0) |
                                              (traits.isctype(c, m_space) ? 2 : 0));
    }
  }
  bool IsWord(wchar_t c) const {
    return c < 128 ? (m_ascii[c] & 1) != 0 : m_traits.isctype(c, m_word);
  }
  bool IsSpace(wchar_t c) const {
    return c < 128 ? (m_ascii[c] & 2) != 0 : m_traits.isctype(c, m_space);
  }

 private:
  std::regex_traits<wchar_t> m_traits;
  std::regex_traits<wchar_t>::char_class_type m_word{}, m_space{};
  unsigned char m_ascii[128]{};
};

const CharClasses& Classes() {
  // Built on first use and shared afterwards, so a later change of the global locale has no effect
  // here.
  static const CharClasses classes;
  return classes;
}

// Marks "no such place" in the position tables. It is larger than any index, so it must be tested
// before it is used as one.
constexpr unsigned kNone = 0xFFFFFFFFu;

// Local part or domain of the e-mail pattern: word runs separated by single
// characters of separators, starting and ending with a word character.
bool IsWordRunList(LPCWSTR begin, LPCWSTR end, LPCWSTR separators, bool needDot) {
  // An empty part is no match, which rejects texts such as "@x.org" and "a@".
  if (begin >= end) return false;
  const CharClasses& classes = Classes();
  bool lastWasWord = false;
  bool sawDot = false;
  for (LPCWSTR p = begin; p < end; ++p) {
    if (classes.IsWord(*p)) {
      // A separator is accepted only straight after a word character: "a.b" passes, "a..b" and
      // ".a" fail, and "a." fails at the final return.
      lastWasWord = true;
    } else if (*p != 0 && wcschr(separators, *p) && lastWasWord) {
      lastWasWord = false;
      if (*p == L'.') sawDot = true;
    } else {
      return false;
    }
  }
  return lastWasWord && (!needDot || sawDot);
}

// The code page of a charset the decoder converts from, or 0.
UINT CharsetCodePage(CString charset) {
  // The comparisons below are case-sensitive, so the name is brought to upper case first.
  charset.MakeUpper();
  if (charset == L"UTF-8") return CP_UTF8;
  if (charset == L"US-ASCII") return 20127;
  if (charset.GetLength() > 9 && charset.Left(9) == L"ISO-8859-") {
    const CString digits = charset.Mid(9);
    // At most two digits are accepted, which also keeps _wtoi far from overflow.
    if (digits.SpanIncluding(L"0123456789") != digits || digits.GetLength() > 2) return 0;
    const int part = _wtoi(digits);
    if (part < 1 || part > 15) return 0;
    // ISO-8859-15 gives 28590 + 15 = 28605. Part 11 is Thai and uses code page 874 instead.
    return part == 11 ? 874u : 28590u + part;
  }
  if (charset.GetLength() == 12 && charset.Left(11) == L"WINDOWS-125") {
    const wchar_t last = charset[11];
    // The last digit selects the page: "WINDOWS-1252" gives 1250 + 2 = 1252.
    if (last >= L'0' && last <= L'8') return 1250u + (last - L'0');
  }
  return 0;
}

CString DecodeBWord(const CString& charset, LPCWSTR text, size_t length) {
  std::string ascii;
  ascii.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    // Characters outside ASCII cannot be Base64 and are left out before decoding.
    if (text[i] < 0x80) ascii.push_back(static_cast<char>(text[i]));
  }
  const std::shared_ptr<zel::Payload> bytes = zel::Base64Decode(std::string_view(ascii));
  // MultiByteToWideChar takes the byte count as an int, hence the upper limit.
  if (!bytes || bytes->empty() || bytes->size() > 0x7FFFFFFF) return CString();
  const UINT codePage = CharsetCodePage(charset);
  if (codePage) {
    const auto* source = reinterpret_cast<LPCSTR>(bytes->data());
    const int count = static_cast<int>(bytes->size());
    // The first call only measures, the second converts into a buffer of that size. A result of 0
    // falls through to the UTF-16 reading below.
    const int chars = ::MultiByteToWideChar(codePage, 0, source, count, nullptr, 0);
    if (chars > 0) {
      CString result;
      const int written = ::MultiByteToWideChar(codePage, 0, source, count,
                                                result.GetBufferSetLength(chars), chars);
      result.ReleaseBufferSetLength(written > 0 ? written : 0);
      return result;
    }
  }
  // Any other charset (or one this system cannot convert): UTF-16LE.
  const int chars = static_cast<int>(bytes->size() / 2);
  CString result;
  if (chars > 0) {
    memcpy(result.GetBufferSetLength(chars), bytes->data(), chars * sizeof(WCHAR));
    result.ReleaseBufferSetLength(chars);
  }
  return result;
}

}  // namespace

namespace OutlookMsg {

// For every position the next place where something the patterns need
// begins, filled from the right; a match at a start is then found in
// constant time (see WordAt), which keeps every scan linear.
CEncodedWordScanner::CEncodedWordScanner(LPCWSTR text, size_t length) : m_text(text), m_n(length) {
  const CharClasses& classes = Classes();
  const size_t n = m_n;
  // Each table has one extra entry for the end of the text, so a lookup at k + 1, or at k + 3 once
  // opens(k) holds, stays inside it. The value n means the run or line reaches the end.
  m_runEnd.assign(n + 1, static_cast<unsigned>(n));
  m_nextLine.assign(n + 1, static_cast<unsigned>(n));
  m_nextClose.assign(n + 1, kNone);
  m_nextWord.assign(n + 1, kNone);
  m_nextNonSpace.assign(n + 1, static_cast<unsigned>(n));
  m_nextPairClose.assign(n + 1, kNone);
  m_nextPairWord.assign(n + 1, kNone);
  auto at = [&](size_t i) -> wchar_t { return i < n ? m_text[i] : 0; };
  // Going from right to left, each entry either names its own position or copies the answer of its
  // right neighbour.
  for (size_t k = n; k-- > 0;) {
    const wchar_t c = m_text[k];
    const bool space = classes.IsSpace(c);
    m_runEnd[k] = space ? static_cast<unsigned>(k) : m_runEnd[k + 1];
    m_nextNonSpace[k] = space ? m_nextNonSpace[k + 1] : static_cast<unsigned>(k);
    m_nextLine[k] = (c == L'\n' || c == L'\r') ? static_cast<unsigned>(k) : m_nextLine[k + 1];
    m_nextClose[k] =
        (c == L'?' && at(k + 1) == L'=') ? static_cast<unsigned>(k) : m_nextClose[k + 1];
  }
  // "?" word-character "?" then the encoded text up to the first "?=" on
  // the same line.
  auto opens = [&](size_t i) {
    // The bound i + 2 < n also guarantees that the lookups at k + 3 stay within the tables.
    return at(i) == L'?' && i + 2 < n && classes.IsWord(at(i + 1)) && at(i + 2) == L'?';
  };
  for (size_t k = n; k-- > 0;) {
    // The closing "?=" must come before the next line break, so encoded text never spans lines.
    const bool word =
        opens(k) && m_nextClose[k + 3] != kNone && m_nextClose[k + 3] < m_nextLine[k + 3];
    m_nextWord[k] = word ? static_cast<unsigned>(k) : m_nextWord[k + 1];
  }
  // A "?=" after which white space and a whole encoded word follow.
  EncodedWordMatch second;
  // WordAt reads m_nextWord, m_nextClose and m_runEnd, so this pass can run only after the two
  // loops above are complete.
  for (size_t k = n; k-- > 0;) {
    bool close = at(k) == L'?' && at(k + 1) == L'=' && k + 2 < n && classes.IsSpace(at(k + 2));
    if (close) close = WordAt(m_nextNonSpace[k + 2], second);
    m_nextPairClose[k] = close ? static_cast<unsigned>(k) : m_nextPairClose[k + 1];
  }
  // Same test as for single words, but with the closing places that have another word behind them,
  // so it needs the pass above.
  for (size_t k = n; k-- > 0;) {
    const bool word =
        opens(k) && m_nextPairClose[k + 3] != kNone && m_nextPairClose[k + 3] < m_nextLine[k + 3];
    m_nextPairWord[k] = word ? static_cast<unsigned>(k) : m_nextPairWord[k + 1];
  }
}

// The groups of a word that starts at s, whose charset ends at the "?" at
// i and whose encoded text ends at the "?=" at close.
void CEncodedWordScanner::FillWord(size_t s, size_t i, size_t close, EncodedWordMatch& match) {
  // In "=?utf-8?B?QQ==?=" with s = 0, i = 7 and close = 14, the charset is 2 to 7, the encoding
  // letter is at 8, the text is 10 to 14 and the word ends at 16. End positions are exclusive.
  match.start = s;
  match.charsetStart = s + 2;
  match.charsetEnd = i;
  match.encoding = i + 1;
  match.textStart = i + 3;
  match.textEnd = close;
  match.end = close + 2;
}

// "=?" then the shortest charset (non-space characters) whose "?"-led tail
// matches: the first opening at or after the second charset character that
// lies within the run of non-space characters.
bool CEncodedWordScanner::WordAt(size_t s, EncodedWordMatch& match) const {
  if (s + 2 >= m_n || m_text[s] != L'=' || m_text[s + 1] != L'?') return false;
  const size_t p = s + 2;
  // The search starts at p + 1, so the charset has at least one character.
  const unsigned i = m_nextWord[p + 1];
  // An opening beyond the end of the non-space run would put white space into the charset, so it
  // is refused.
  if (i == kNone || i > m_runEnd[p]) return false;
  FillWord(s, i, m_nextClose[i + 3], match);
  // A single word has no second part; both fields are set to its end so that none is left unset.
  match.firstEnd = match.secondStart = match.end;
  return true;
}

// Matches a word, white space and a second word. The first word's text runs to the first "?=" that
// has such a follower, so it may pass over an earlier "?=" where two words already touch.
bool CEncodedWordScanner::PairAt(size_t s, EncodedWordMatch& match) const {
  if (s + 2 >= m_n || m_text[s] != L'=' || m_text[s + 1] != L'?') return false;
  const size_t p = s + 2;
  const unsigned i = m_nextPairWord[p + 1];
  if (i == kNone || i > m_runEnd[p]) return false;
  const unsigned close = m_nextPairClose[i + 3];
  EncodedWordMatch second;
  // The tables already promise this match; the call is repeated to get the second word's
  // positions.
  if (!WordAt(m_nextNonSpace[close + 2], second)) return false;
  FillWord(s, i, close, match);
  match.firstEnd = match.end;
  // The white space between firstEnd and secondStart is what the joining step leaves out. It may
  // hold line breaks.
  match.secondStart = second.start;
  match.end = second.end;
  return true;
}

// Returns the leftmost match at or after from; on false the caller should not use match.
bool CEncodedWordScanner::FindWord(size_t from, EncodedWordMatch& match) const {
  for (size_t s = from; s < m_n; ++s) {
    if (WordAt(s, match)) return true;
  }
  return false;
}

bool CEncodedWordScanner::FindPair(size_t from, EncodedWordMatch& match) const {
  for (size_t s = from; s < m_n; ++s) {
    if (PairAt(s, match)) return true;
  }
  return false;
}

CString JoinAdjacentEncodedWords(const CString& text) {
  const size_t n = static_cast<size_t>(text.GetLength());
  // Text over the limit comes back unchanged, which also bounds the size of the position tables.
  if (n == 0 || n > kMaxEncodedWordText) return text;
  const CEncodedWordScanner scanner(text.GetString(), n);
  std::wstring joined;
  joined.reserve(n);
  size_t copied = 0;
  EncodedWordMatch match;
  while (scanner.FindPair(copied, match)) {
    // Copies up to the end of the first word, then the second word, and so drops the gap between
    // them.
    joined.append(text.GetString() + copied, match.firstEnd - copied);
    joined.append(text.GetString() + match.secondStart, match.end - match.secondStart);
    // The search goes on behind the second word, so the gap between that word and a third one is
    // left standing in this pass.
    copied = match.end;
  }
  // A match always ends past 0, so 0 here means that no pair was found.
  if (copied == 0) return text;
  joined.append(text.GetString() + copied, n - copied);
  return CString(joined.c_str(), static_cast<int>(joined.size()));
}

CString DecodeEncodedWords(LPCWSTR text) {
  if (!text || !*text) return CString();
  const size_t length = wcslen(text);
  if (length > kMaxEncodedWordText) return CString(text);
  // Two passes are needed for longer runs: with words A, B and C the first pass joins A and B, and
  // the second closes the gap before C.
  const CString joined = JoinAdjacentEncodedWords(JoinAdjacentEncodedWords(CString(text)));
  // Each word is replaced where it stands; decoded text is never scanned
  // again, so it cannot turn into further words.
  const size_t n = static_cast<size_t>(joined.GetLength());
  const CEncodedWordScanner scanner(joined.GetString(), n);
  std::wstring result;
  result.reserve(n);
  size_t copied = 0;
  EncodedWordMatch match;
  while (scanner.FindWord(copied, match)) {
    // Text between the words is carried over as it stands.
    result.append(joined.GetString() + copied, match.start - copied);
    const wchar_t encoding = joined[static_cast<int>(match.encoding)];
    if (encoding == L'B' || encoding == L'b') {
      const CString charset(joined.GetString() + match.charsetStart,
                            static_cast<int>(match.charsetEnd - match.charsetStart));
      const CString decoded = DecodeBWord(charset, joined.GetString() + match.textStart,
                                          match.textEnd - match.textStart);
      result.append(decoded.GetString(), static_cast<size_t>(decoded.GetLength()));
    }
    copied = match.end;
  }
  result.append(joined.GetString() + copied, n - copied);
  return CString(result.c_str(), static_cast<int>(result.size()));
}

// Removes one pair of equal quotes, single or double. A lone quote or a mismatched pair stays, and
// a text of just two equal quotes becomes empty.
CString Unquote(const CString& text) {
  const int n = text.GetLength();
  if (n < 2) return text;
  const wchar_t first = text[0];
  if ((first == L'"' || first == L'\'') && text[n - 1] == first) return text.Mid(1, n - 2);
  return text;
}

bool IsEmailAddress(LPCWSTR text) {
  if (!text || !*text) return false;
  // Splits at the first "@"; a second one lands in the domain part and fails there.
  LPCWSTR at = wcschr(text, L'@');
  if (!at) return false;
  LPCWSTR end = text + wcslen(text);
  return IsWordRunList(text, at, L"-+.", false) && IsWordRunList(at + 1, end, L"-.", true);
}

// Returns a new object even for null or empty input; the caller takes ownership.
COutlookMsgRfcMailAddress* ParseRfcMailAddress(LPCWSTR source) {
  const CString original(source ? source : L"");
  if (original.IsEmpty()) return new COutlookMsgRfcMailAddress(original);
  CString text = original;

  // Doubled angle brackets collapse to one pair.
  int lt = text.ReverseFind(L'<');
  int gt = text.ReverseFind(L'>');
  if (lt > 0) {
    int l = lt, g = gt;
    while (l > 0 && g > 0 && text[l - 1] == L'<' && text[g - 1] == L'>') {
      --l;
      --g;
    }
    if (l < lt) text = text.Left(l) + text.Mid(lt, g >= lt ? g - lt + 1 : 0);
  }

  // Searched again because the text may have been shortened above.
  lt = text.ReverseFind(L'<');
  gt = text.ReverseFind(L'>');
  if (lt >= 0 && gt >= 0) {
    CString name = lt > 0 ? text.Left(lt) : CString();
    name.Trim();
    CString address = gt > lt ? text.Mid(lt + 1, gt - lt - 1) : CString();
    address.Trim();
    if (!address.IsEmpty()) return new COutlookMsgRfcMailAddress(address, Unquote(name), text);
  }
  // Reached when there is no bracket pair or nothing between the brackets; the whole text then
  // goes into the record.
  if (text.Find(L'@') > 0) return new COutlookMsgRfcMailAddress(text);
  return new COutlookMsgRfcMailAddress(original);
}

void ParseRfcMailAddressList(LPCWSTR text, COutlookMsgRfcMailAddressList& list) {
  if (!text || !*text) return;
  // Split as SplitString splits, but only as far as the list may grow.
  LPCWSTR part = text;
  // The limit counts entries already in the list, not just those of this call.
  while (list.GetSize() < COutlookMsgMessageHeader::kMaxListAddresses) {
    LPCWSTR comma = wcschr(part, L',');
    const int length = comma ? static_cast<int>(comma - part) : static_cast<int>(wcslen(part));
    list.Add(ParseRfcMailAddress(CString(part, length)));
    if (!comma) break;
    part = comma + 1;
  }
}

}  // namespace OutlookMsg

COutlookMsgMessageHeader::COutlookMsgMessageHeader(LPCWSTR text) {
  CZELStringMap table;
  // The table lives only during construction; values that are needed later are taken over by
  // SetHeader.
  ParseHeaders(text, table);
  ApplyHeaders(table);
}

COutlookMsgMessageHeader::~COutlookMsgMessageHeader() {
  // These four records are owned here and may be null, which delete accepts.
  delete m_pFrom;
  delete m_pReplyTo;
  delete m_pSender;
  delete m_pReturnPath;
}

void COutlookMsgMessageHeader::ParseHeaders(LPCWSTR text, CZELStringMap& table) {
  if (!text) return;
  bool building = false;
  std::wstring name, value;
  // Stores the header collected so far, trimmed, and resets the state. It does nothing before the
  // first header has begun.
  auto end = [&]() {
    if (!building) return;
    CString n(name.c_str(), static_cast<int>(name.size()));
    CString v(value.c_str(), static_cast<int>(value.size()));
    table.SetValue(n.Trim(), v.Trim());
    name.clear();
    value.clear();
    building = false;
  };
  std::wstring line;
  LPCWSTR p = text;
  for (;;) {
    const wchar_t c = *p;
    if (c != L'\n' && c != 0) {
      // Carriage returns are dropped, so CRLF and LF line ends read the same.
      if (c != L'\r') line.push_back(c);
      ++p;
      continue;
    }
    // A line that starts with a blank or tab continues the header above: "Subject: Hello" followed
    // by " world" gives "Hello world". Without a header above it is ignored.
    if (!line.empty() && (line[0] == L' ' || line[0] == L'\t')) {
      if (building) value += line;
    } else {
      end();
      building = true;
      const size_t colon = line.find(L':');
      // Only the first colon separates, so a value may contain more. A line without one is kept
      // under an empty name.
      if (colon == std::wstring::npos) {
        value = line;
      } else {
        name = line.substr(0, colon);
        value = line.substr(colon + 1);
      }
    }
    line.clear();
    // The terminator also ends a line, so this test comes after the line is handled and before p
    // would move past the end of the text.
    if (c == 0) break;
    ++p;
  }
  // The last header has no following line to close it, so it is stored here.
  end();
}

void COutlookMsgMessageHeader::ApplyHeaders(const CZELStringMap& table) {
  // Headers arrive in the order of the map, so SetHeader must not rely on their order in the text.
  for (const auto* pair = table.PGetFirstAssoc(); pair; pair = table.PGetNextAssoc(pair))
    SetHeader(pair->key, pair->value);
}

void COutlookMsgMessageHeader::SetHeader(const CString& name, const CString& value) {
  using namespace OutlookMsg;
  // For headers that hold one address: a new value replaces the old record, while the list headers
  // append to theirs.
  auto replace = [&](COutlookMsgRfcMailAddress*& member) {
    delete member;
    member = ParseRfcMailAddress(value);
  };
  if (name.CompareNoCase(L"TO") == 0) {
    ParseRfcMailAddressList(value, m_arrTo);
  } else if (name.CompareNoCase(L"CC") == 0) {
    ParseRfcMailAddressList(value, m_arrCc);
  } else if (name.CompareNoCase(L"BCC") == 0) {
    ParseRfcMailAddressList(value, m_arrBcc);
  } else if (name.CompareNoCase(L"FROM") == 0) {
    replace(m_pFrom);
  } else if (name.CompareNoCase(L"REPLY-TO") == 0) {
    replace(m_pReplyTo);
  } else if (name.CompareNoCase(L"SENDER") == 0) {
    replace(m_pSender);
  } else if (name.CompareNoCase(L"IMPORTANCE") == 0) {
    // "5" or "high" gives 2, "1" or "low" gives 1, and any other text gives 0.
    if (value.CompareNoCase(L"5") == 0 || value.CompareNoCase(L"HIGH") == 0)
      m_nImportance = 2;
    else if (value.CompareNoCase(L"1") == 0 || value.CompareNoCase(L"LOW") == 0)
      m_nImportance = 1;
    else
      m_nImportance = 0;
  } else if (name.CompareNoCase(L"DISPOSITION-NOTIFICATION-TO") == 0) {
    ParseRfcMailAddressList(value, m_arrDispositionNotificationTo);
  } else if (name.CompareNoCase(L"MIME-VERSION") == 0) {
    m_strMimeVersion = value;
    m_strMimeVersion.Trim();
  } else if (name.CompareNoCase(L"SUBJECT") == 0) {
    // The subject is kept as received; of the values handled here only the content description has
    // its encoded words decoded.
    m_strSubject = value;
  } else if (name.CompareNoCase(L"RETURN-PATH") == 0) {
    replace(m_pReturnPath);
  } else if (name.CompareNoCase(L"CONTENT-DESCRIPTION") == 0) {
    m_strContentDescription = DecodeEncodedWords(value);
  } else {
    // Unrecognised headers are kept under their own name, including lines that had no name.
    m_mapOtherHeaders.SetValue(name, value);
  }
}
