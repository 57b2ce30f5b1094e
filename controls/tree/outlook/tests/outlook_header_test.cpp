// Transport headers, addresses, the e-mail test and encoded words: tables
// of cases, the scanners against std::wregex on short texts, long texts and
// mutated header blocks.
#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <string>

#include "controls/tree/outlook/OutlookMsgMessageHeader.h"
#include "controls/tree/outlook/tests/FuzzSettings.h"

using namespace OutlookMsg;

namespace {

// The explicit length keeps any null characters inside the CString, and the std::wstring result
// lets EXPECT_EQ compare by value with a wide literal.
std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

// Packs three bytes into 24 bits and emits them as four 6-bit digits; a tail of one or two bytes
// is padded with "==" or "=". The single byte 0x80 gives v = 0x800000, digits 32 and 0, so "gA==".
// The BYTE casts matter because a signed char such as 0xC3 would otherwise sign-extend and set
// bits belonging to its neighbours.
std::string Base64(const std::string& bytes) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Adding to i rather than subtracting from size() avoids unsigned wrap-around when the input has
  // fewer than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (BYTE(bytes[i]) << 16) | (BYTE(bytes[i + 1]) << 8) | BYTE(bytes[i + 2]);
    for (int k = 3; k >= 0; --k) out += alphabet[(v >> (6 * k)) & 63];
  }
  if (bytes.size() - i == 1) {
    const unsigned v = BYTE(bytes[i]) << 16;
    out += alphabet[v >> 18];
    out += alphabet[(v >> 12) & 63];
    out += "==";
  } else if (bytes.size() - i == 2) {
    const unsigned v = (BYTE(bytes[i]) << 16) | (BYTE(bytes[i + 1]) << 8);
    out += alphabet[v >> 18];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// Widens char by char with no code page, so it suits ASCII only. The callers here pass Base64
// output, which meets that.
std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Copies the characters as they lie in memory, which relies on the two-byte wchar_t of Windows.
// There "Hello" becomes ten bytes, 48 00 65 00 and so on, low byte first.
std::string Utf16Bytes(const std::wstring& s) {
  return std::string(reinterpret_cast<const char*>(s.data()), s.size() * 2);
}

}  // namespace

// --- Header block ---------------------------------------------------------

TEST(OutlookHeader, ContinuationLinesKeepTheirLeadingBlanks) {
  // Unfolding drops the line break and nothing else: the two blanks before "World" and the tab
  // before "b" both survive in the values.
  COutlookMsgMessageHeader header(L"Subject: Hello\n  World\nX-Other: a\n\tb\n");
  EXPECT_EQ(L"Hello  World", W(header.m_strSubject));
  EXPECT_EQ(L"a\tb", W(header.m_mapOtherHeaders.GetValue(L"X-Other")));
}

TEST(OutlookHeader, WindowsLineEndsGiveTheSameModel) {
  // The second text is derived from this one by putting a CR before each LF, so the line ends are
  // the sole difference between the two models.
  const wchar_t* lf =
      L"From: \"A\" <a@x.com>\nTo: b@y.com,\n c@z.com\nSubject: s\n t\nMIME-Version:  1.0 \n";
  std::wstring crlf;
  for (const wchar_t* p = lf; *p; ++p) {
    if (*p == L'\n') crlf += L'\r';
    crlf += *p;
  }
  COutlookMsgMessageHeader a(lf), b(crlf.c_str());
  ASSERT_TRUE(a.m_pFrom && b.m_pFrom);
  EXPECT_EQ(W(a.m_pFrom->m_strAddress), W(b.m_pFrom->m_strAddress));
  EXPECT_EQ(L"a@x.com", W(b.m_pFrom->m_strAddress));
  ASSERT_EQ(2, b.m_arrTo.GetSize());
  EXPECT_EQ(L" c@z.com", W(b.m_arrTo[1]->m_strName));
  EXPECT_EQ(W(a.m_strSubject), W(b.m_strSubject));
  EXPECT_EQ(L"s t", W(b.m_strSubject));
  EXPECT_EQ(L"1.0", W(b.m_strMimeVersion));
}

TEST(OutlookHeader, TheLastHeaderOfANameWins) {
  COutlookMsgMessageHeader header(
      L"To: a@x.com, b@x.com\nReceived: one\nto: c@x.com\nReceived: two\n");
  // The second To header replaces the list instead of adding to it, hence one entry and not three.
  // The keys "to" and "RECEIVED" also show that header names are matched without regard to case.
  ASSERT_EQ(1, header.m_arrTo.GetSize());
  EXPECT_EQ(L"c@x.com", W(header.m_arrTo[0]->m_strName));
  EXPECT_EQ(L"two", W(header.m_mapOtherHeaders.GetValue(L"RECEIVED")));
}

TEST(OutlookHeader, LinesWithoutAHeaderNameGoUnderTheEmptyName) {
  COutlookMsgMessageHeader header(L"  stray continuation\nnot a header\nX-A: 1");
  // Two lines here have no header name, yet the empty key holds just the second of them. With X-A
  // that makes two map entries, not three. X-A also shows that a last line without a line break is
  // still stored.
  EXPECT_EQ(L"not a header", W(header.m_mapOtherHeaders.GetValue(L"")));
  EXPECT_EQ(L"1", W(header.m_mapOtherHeaders.GetValue(L"X-A")));
  EXPECT_EQ(2, header.m_mapOtherHeaders.GetCount());
}

TEST(OutlookHeader, ImportanceValues) {
  // High and 5 give 2, low and 1 give 1, and everything else, the empty value included, gives 0.
  // The input digit is not the result: "2" yields 0.
  const struct {
    const wchar_t* value;
    int importance;
  } cases[] = {{L"high", 2}, {L"HIGH", 2}, {L"5", 2}, {L"normal", 0},
               {L"1", 1},    {L"Low", 1},  {L"2", 0}, {L"", 0}};
  for (const auto& c : cases) {
    const std::wstring text = std::wstring(L"Importance: ") + c.value + L"\n";
    COutlookMsgMessageHeader header(text.c_str());
    EXPECT_EQ(c.importance, header.m_nImportance)
        << "Importance: " << testing::PrintToString(std::wstring(c.value));
  }
}

TEST(OutlookHeader, AddressHeadersFillTheirMembers) {
  COutlookMsgMessageHeader header(
      L"Reply-To: R <r@x.com>\nSender: s@x.com\nReturn-Path: <p@x.com>\nCc: c1@x.com,c2@x.com\n"
      L"Bcc: b@x.com\nDisposition-Notification-To: d@x.com\nContent-Description: plain text\n");
  ASSERT_TRUE(header.m_pReplyTo && header.m_pSender && header.m_pReturnPath);
  EXPECT_EQ(L"r@x.com", W(header.m_pReplyTo->m_strAddress));
  // An address without angle brackets lands in m_strName and leaves m_strAddress empty, so code
  // that wants the sender's address has to look at both members.
  EXPECT_EQ(L"s@x.com", W(header.m_pSender->m_strName));
  EXPECT_EQ(L"p@x.com", W(header.m_pReturnPath->m_strAddress));
  EXPECT_EQ(2, header.m_arrCc.GetSize());
  EXPECT_EQ(1, header.m_arrBcc.GetSize());
  EXPECT_EQ(1, header.m_arrDispositionNotificationTo.GetSize());
  EXPECT_EQ(L"plain text", W(header.m_strContentDescription));
  // A header that does not occur leaves its pointer null, so callers must test it before use.
  EXPECT_EQ(nullptr, header.m_pFrom);
  EXPECT_TRUE(header.m_mapOtherHeaders.IsEmpty() || !header.m_mapOtherHeaders.Exists(L"REPLY-TO"));
}

TEST(OutlookHeader, NullAndEmptyTexts) {
  COutlookMsgMessageHeader none(nullptr), empty(L"");
  EXPECT_EQ(nullptr, none.m_pFrom);
  EXPECT_TRUE(none.m_mapOtherHeaders.IsEmpty());
  EXPECT_EQ(0, empty.m_nImportance);
}

// --- Addresses ------------------------------------------------------------

TEST(OutlookAddress, ParseTable) {
  const struct {
    const wchar_t* text;
    const wchar_t* address;
    const wchar_t* name;
    const wchar_t* parsed;  // m_strText
  } cases[] = {
      {L"\"John Doe\" <john@example.com>", L"john@example.com", L"John Doe", nullptr},
      {L"'Jo' < jo@x.com >", L"jo@x.com", L"Jo", nullptr},
      {L"john@example.com", L"", L"john@example.com", nullptr},
      {L"Name <<a@b.com>>", L"a@b.com", L"Name", L"Name <a@b.com>"},
      {L"Name <<<a@b.com>>> rest", L"a@b.com", L"Name", L"Name <a@b.com>"},
      {L"<a@b.com>", L"a@b.com", L"", nullptr},
      {L"<>", L"", L"<>", nullptr},
      {L"<<>>", L"", L"<<>>", nullptr},
      {L"Name <a@b.com> trailing", L"a@b.com", L"Name", nullptr},
      {L"plain", L"", L"plain", nullptr},
      {L"@lead", L"", L"@lead", nullptr},
      {L"x>><<", L"", L"x>><<", nullptr},
      {L"", L"", L"", nullptr},
  };
  for (const auto& c : cases) {
    // The parser hands back an object that the caller must delete. It does so for null text as
    // well, which is why the check after the loop can read its members directly.
    std::unique_ptr<COutlookMsgRfcMailAddress> a(ParseRfcMailAddress(c.text));
    const std::wstring label = c.text;
    ASSERT_TRUE(a) << testing::PrintToString(label);
    EXPECT_EQ(c.address, W(a->m_strAddress)) << testing::PrintToString(label);
    EXPECT_EQ(c.name, W(a->m_strName)) << testing::PrintToString(label);
    EXPECT_EQ(c.parsed ? c.parsed : c.text, W(a->m_strText)) << testing::PrintToString(label);
  }
  std::unique_ptr<COutlookMsgRfcMailAddress> none(ParseRfcMailAddress(nullptr));
  EXPECT_TRUE(none->m_strName.IsEmpty() && none->m_strAddress.IsEmpty());
}

TEST(OutlookAddress, ListsSplitAtEveryComma) {
  // Quotes do not protect a comma: "Doe, John" in quotes splits into two parts, each keeping its
  // one unpaired quote. Nor are empty parts dropped, so a trailing comma adds an entry and a lone
  // comma gives two.
  const struct {
    const wchar_t* text;
    std::vector<std::wstring> names;      // m_strName of each part
    std::vector<std::wstring> addresses;  // m_strAddress of each part
  } cases[] = {
      {L"a@x.com, b@y.com", {L"a@x.com", L" b@y.com"}, {L"", L""}},
      {L"a@x.com,b@y.com,", {L"a@x.com", L"b@y.com", L""}, {L"", L"", L""}},
      {L"\"Doe, John\" <j@x.com>", {L"\"Doe", L"John\""}, {L"", L"j@x.com"}},
      {L",", {L"", L""}, {L"", L""}},
  };
  for (const auto& c : cases) {
    COutlookMsgRfcMailAddressList list;
    ParseRfcMailAddressList(c.text, list);
    ASSERT_EQ(c.names.size(), static_cast<size_t>(list.GetSize()))
        << testing::PrintToString(std::wstring(c.text));
    for (size_t i = 0; i < c.names.size(); ++i) {
      EXPECT_EQ(c.names[i], W(list[i]->m_strName)) << i;
      EXPECT_EQ(c.addresses[i], W(list[i]->m_strAddress)) << i;
    }
  }
  // Empty and null text add no entry at all, unlike the lone comma above.
  COutlookMsgRfcMailAddressList empty;
  ParseRfcMailAddressList(L"", empty);
  ParseRfcMailAddressList(nullptr, empty);
  EXPECT_EQ(0, empty.GetSize());
}

TEST(OutlookAddress, ALongListKeepsItsFirstAddressesOnly) {
  std::wstring text;
  // The text holds 100 addresses more than the limit; the surplus is dropped without an error, and
  // the list ends up exactly at the limit.
  for (int i = 0; i < COutlookMsgMessageHeader::kMaxListAddresses + 100; ++i) text += L"a@b.cd,";
  COutlookMsgRfcMailAddressList list;
  ParseRfcMailAddressList(text.c_str(), list);
  EXPECT_EQ(COutlookMsgMessageHeader::kMaxListAddresses, list.GetSize());
}

TEST(OutlookAddress, UnquoteTable) {
  // One matching outer pair is removed, not more: doubled quotes around x leave a single pair. A
  // lone quote character is not its own partner and stays, as do quotes of different kinds.
  const struct {
    const wchar_t* text;
    const wchar_t* result;
  } cases[] = {{L"\"a b\"", L"a b"},
               {L"'a'", L"a"},
               {L"\"", L"\""},
               {L"'", L"'"},
               {L"\"a'", L"\"a'"},
               {L"\"\"", L""},
               {L"\"\"x\"\"", L"\"x\""},
               {L"abc", L"abc"},
               {L"", L""}};
  for (const auto& c : cases)
    EXPECT_EQ(c.result, W(Unquote(c.text))) << testing::PrintToString(std::wstring(c.text));
}

TEST(OutlookAddress, EmailTestTable) {
  const struct {
    const wchar_t* text;
    bool email;
  } cases[] = {{L"john.doe@mail-host.example.com", true},
               {L"a+b-c@x.io", true},
               {L"A_B@X.CO.UK", true},
               {L"john@localhost", false},
               {L" john@x.com", false},
               {L"john@x.com ", false},
               {L"\"John\" <john@x.com>", false},
               {L"john..doe@x.com", false},
               {L".john@x.com", false},
               {L"john@x..com", false},
               {L"john@x.com.", false},
               {L"a@b@c.com", false},
               {L"@x.com", false},
               {L"john@x+y.com", false},
               {L"", false}};
  for (const auto& c : cases)
    EXPECT_EQ(c.email, IsEmailAddress(c.text)) << testing::PrintToString(std::wstring(c.text));
  EXPECT_FALSE(IsEmailAddress(nullptr));
}

// The scanner gives std::wregex's answer (whole match, ignoring case) on
// every short text over an alphabet of the pattern's characters.
TEST(OutlookAddress, EmailTestAgreesWithTheRegularExpression) {
  const std::wregex pattern(kEmailPattern,
                            std::regex_constants::ECMAScript | std::regex_constants::icase);
  const wchar_t* pieces[] = {L"a", L"Z9",     L"_",      L".",      L"-",   L"+",     L"@",
                             L" ", L"\x00e9", L"\x0416", L"\x2028", L"b.c", L"x@y.z", L"q"};
  // The fixed seed makes the engine repeat its sequence on each run, so a failure comes back.
  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> length(1, 8), pick(0, static_cast<int>(std::size(pieces)) - 1);
  int matches = 0;
  for (int i = 0; i < 20000; ++i) {
    std::wstring text;
    for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
    const bool expected = std::regex_match(text, pattern);
    matches += expected;
    ASSERT_EQ(expected, IsEmailAddress(text.c_str())) << testing::PrintToString(text);
  }
  EXPECT_GT(matches, 20);  // the alphabet reaches the accepting paths
}

// --- Encoded words --------------------------------------------------------

TEST(OutlookEncodedWords, DecodeTable) {
  // The payload is UTF-16 bytes, and the table uses it under the charsets "unknown", "x" and
  // "utf-16" alike: a charset name that is not recognised is read as UTF-16.
  const std::wstring hello = Widen(Base64(Utf16Bytes(L"Hello")));
  const std::wstring world = Widen(Base64(Utf16Bytes(L"World")));
  const struct {
    std::wstring text;
    std::wstring decoded;
  } cases[] = {
      {L"=?unknown?B?" + hello + L"?=", L"Hello"},
      {L"=?UTF-8?B?" + Widen(Base64("caf\xc3\xa9")) + L"?=", L"caf\x00e9"},
      {L"=?utf-8?b?" + Widen(Base64("\xe2\x82\xac")) + L"?= x", L"\x20ac x"},
      {L"=?ISO-8859-1?B?" + Widen(Base64("\xe9t\xe9")) + L"?=", L"\x00e9t\x00e9"},
      {L"=?windows-1252?B?" + Widen(Base64("\x80")) + L"?=", L"\x20ac"},
      {L"=?us-ascii?B?" + Widen(Base64("plain")) + L"?=", L"plain"},
      {L"=?utf-16?B?" + hello + L"?= and =?x?B?" + world + L"?=", L"Hello and World"},
      {L"=?x?B?" + hello + L"?= \r\n =?x?B?" + world + L"?=", L"HelloWorld"},
      {L"=?x?B?" + hello + L"?=\t=?x?B?" + world + L"?= =?x?B?" + hello + L"?=",
       L"HelloWorldHello"},
      {L"a =?iso-8859-1?Q?caf=E9?= b", L"a  b"},
      {L"=?x?B?!!!?=", L""},
      {L"no encoded words here", L"no encoded words here"},
      {L"=?broken?B?abc", L"=?broken?B?abc"},
      {L"", L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.decoded, W(DecodeEncodedWords(c.text.c_str()))) << testing::PrintToString(c.text);
  EXPECT_TRUE(DecodeEncodedWords(nullptr).IsEmpty());
}

TEST(OutlookEncodedWords, ContentDescriptionIsDecodedAndSubjectIsNot) {
  const std::wstring word = L"=?x?B?" + Widen(Base64(Utf16Bytes(L"Hi"))) + L"?=";
  const std::wstring text = L"Subject: " + word + L"\nContent-Description: " + word + L"\n";
  COutlookMsgMessageHeader header(text.c_str());
  // The same word sits in both headers, yet the subject stays encoded. A caller that wants
  // readable text has to pass m_strSubject through DecodeEncodedWords itself.
  EXPECT_EQ(word, W(header.m_strSubject));
  EXPECT_EQ(L"Hi", W(header.m_strContentDescription));
}

// The word and pair scans give std::wregex's matches, groups included, and
// one join pass gives regex_replace's text, on short texts over an alphabet
// of the pattern's characters.
TEST(OutlookEncodedWords, ScannersAgreeWithTheRegularExpressions) {
  const std::wstring word = kEncodedWordPattern;
  const std::wregex single(word);
  const std::wregex pair(L"(" + word + L")\\s+(" + word + L")");
  // Complete words are among the pieces so that matches are frequent. The last one ends in a
  // blank, so drawing it twice in a row already makes a pair.
  const wchar_t* pieces[] = {
      L"=?", L"?=", L"?B?",    L"?q?",          L"?",         L"=", L"a", L"B", L"_", L" ", L"\t",
      L"\n", L"\r", L"\x00e9", L"=?x?B?QQA=?=", L"=?a?Q?b?= "};
  std::mt19937 random(4711);
  std::uniform_int_distribution<int> length(0, 10),
      pick(0, static_cast<int>(std::size(pieces)) - 1);
  int words = 0, pairs = 0;
  for (int i = 0; i < 20000; ++i) {
    std::wstring text;
    for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
    const CEncodedWordScanner scanner(text.c_str(), text.size());
    // Every word, in the order of a regex iterator.
    size_t from = 0;
    EncodedWordMatch match;
    for (std::wsregex_iterator it(text.begin(), text.end(), single), end; it != end; ++it) {
      ++words;
      ASSERT_TRUE(scanner.FindWord(from, match)) << testing::PrintToString(text);
      ASSERT_EQ(static_cast<size_t>(it->position(0)), match.start) << testing::PrintToString(text);
      ASSERT_EQ(static_cast<size_t>(it->length(0)), match.end - match.start)
          << testing::PrintToString(text);
      ASSERT_EQ(static_cast<size_t>(it->position(1)), match.charsetStart);
      ASSERT_EQ(static_cast<size_t>(it->length(1)), match.charsetEnd - match.charsetStart);
      ASSERT_EQ(static_cast<size_t>(it->position(2)), match.encoding);
      ASSERT_EQ(static_cast<size_t>(it->position(3)), match.textStart);
      ASSERT_EQ(static_cast<size_t>(it->length(3)), match.textEnd - match.textStart);
      // The regex iterator also resumes at the end of the previous match, so both walks have to
      // step in the same way to stay aligned.
      from = match.end;
    }
    // Once the regular expression has run out of matches the scanner must find none either;
    // without this, surplus words would go unnoticed.
    ASSERT_FALSE(scanner.FindWord(from, match)) << testing::PrintToString(text);
    std::wsmatch found;
    if (std::regex_search(text, found, pair)) ++pairs;
    // Groups 1 and 5 are the two whole words (each word has three groups).
    const std::wstring replaced = std::regex_replace(text, pair, L"$1$5");
    ASSERT_EQ(replaced,
              W(JoinAdjacentEncodedWords(CString(text.c_str(), static_cast<int>(text.size())))))
        << testing::PrintToString(text);
  }
  // These minimums keep the comparison from passing merely because the random texts held no words
  // or pairs.
  EXPECT_GT(words, 100);
  EXPECT_GT(pairs, 20);
}

// --- Long and mutated texts ----------------------------------------------

TEST(OutlookHeaderRobustness, LongTextsFinishInLinearTime) {
  const size_t n = 1 << 20;
  const auto start = std::chrono::steady_clock::now();
  std::wstring local(n, L'a');
  local += L"@x";
  EXPECT_FALSE(IsEmailAddress(local.c_str()));
  std::wstring runs;
  while (runs.size() < n) runs += L"a.";
  EXPECT_FALSE(IsEmailAddress((runs + L"@x.y.").c_str()));
  // Each "=?" could open a word, but none is ever completed. Searching to the end of the text from
  // each of the 524,288 openings would take quadratic time.
  std::wstring opens;
  while (opens.size() < n) opens += L"=?";
  EXPECT_EQ(opens, W(DecodeEncodedWords(opens.c_str())));
  // QQBCAA== decodes to the bytes 41 00 42 00, which is "AB" in UTF-16. At 17 characters a word
  // the text holds some 61,000 adjacent words, which strains the joining as well as the decoding.
  std::wstring words;
  while (words.size() < n) words += L"=?a?B?QQBCAA==?= ";
  const CString decoded = DecodeEncodedWords(words.c_str());
  EXPECT_EQ(L"AB", W(decoded.Left(2)));
  std::wstring brackets = L"x";
  // Half a million brackets on each side would make it costly to strip one pair at a time and copy
  // the text each time.
  brackets += std::wstring(n / 2, L'<');
  brackets += L"a@b.c";
  brackets += std::wstring(n / 2, L'>');
  std::unique_ptr<COutlookMsgRfcMailAddress> address(ParseRfcMailAddress(brackets.c_str()));
  EXPECT_EQ(L"a@b.c", W(address->m_strAddress));
  // Each fold adds three characters and keeps two of them, so the subject comes to about two
  // thirds of n, above the n / 2 checked below.
  std::wstring folded = L"Subject: s";
  while (folded.size() < n) folded += L"\n x";
  COutlookMsgMessageHeader header(folded.c_str());
  EXPECT_GT(header.m_strSubject.GetLength(), static_cast<int>(n / 2));
  // A second each would be slow; minutes would mean a quadratic path.
  EXPECT_LT(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start)
          .count(),
      60);
}

TEST(OutlookHeaderRobustness, MutatedHeaderBlocks) {
  const std::wstring word = L"=?utf-8?B?" + Widen(Base64("caf\xc3\xa9")) + L"?=";
  // The starting block already holds the awkward forms: a folded Received line, doubled brackets,
  // a comma within quotes, and two encoded words separated by a fold.
  const std::wstring valid =
      L"Return-Path: <r@x.com>\r\nReceived: from a by b;\r\n\tThu, 1 Jan 2026 10:00:00 +0000\r\n"
      L"From: \"Sender, The\" <<s@x.com>>\r\nTo: a@x.com, \"B\" <b@y.com>\r\nCc: c@z.com\r\n"
      L"Subject: " +
      word +
      L"\r\nImportance: high\r\nMIME-Version: 1.0\r\n"
      L"Content-Description: " +
      word + L" \r\n " + word + L"\r\nReply-To: r@x.com\r\n\r\n";
  const wchar_t specials[] = L"<>\"',@:=?\r\n\t BbQq.-+";
  const FuzzSettings settings = FuzzSettings::FromEnvironment(1217, 3000);
  // One engine feeds all the inputs, so input i depends on each draw before it. To get it again,
  // run from the same seed up to i.
  std::mt19937 random(settings.seed);
  for (int i = 0; i < settings.iterations; ++i) {
    SCOPED_TRACE(testing::Message() << "seed " << settings.seed << " input " << i);
    std::wstring text = valid;
    const int edits = 1 + static_cast<int>(random() % 8);
    // An erase can remove the last characters, and the modulo by text.size() below would then
    // divide by zero.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      switch (random() % 5) {
        case 0:
          text[at] = specials[random() % wcslen(specials)];
          break;
        case 1:
          text.erase(at, 1 + random() % 16);
          break;
        case 2:
          // substr returns a separate copy, so the text can be inserted into itself; a length
          // beyond the end is clipped.
          text.insert(at, text.substr(random() % text.size(), random() % 64));
          break;
        case 3:
          // The value may be half of a surrogate pair or zero. A zero ends the text early for the
          // parsers, since they receive c_str().
          text[at] = static_cast<wchar_t>(random() & 0xFFFF);
          break;
        default:
          text.insert(at, std::wstring(1 + random() % 200, specials[random() % wcslen(specials)]));
          break;
      }
    }
    // No values are checked from here on, because a mutated block has no known right answer. The
    // calls just have to return without crashing or hanging.
    COutlookMsgMessageHeader header(text.c_str());
    // Mutation can destroy the From header, which leaves this pointer null.
    if (header.m_pFrom) IsEmailAddress(header.m_pFrom->m_strAddress);
    for (INT_PTR k = 0; k < header.m_arrTo.GetSize(); ++k) Unquote(header.m_arrTo[k]->m_strName);
    DecodeEncodedWords(text.c_str());
  }
}
