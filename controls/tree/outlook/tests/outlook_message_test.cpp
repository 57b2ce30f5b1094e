// The message model on messages the tests build: the sender chain and its
// fall-backs, recipients by type, the sent time, subject and body, the
// named-property table and the saved file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tree/outlook/OutlookMsgMessage.h"
#include "controls/tree/outlook/tests/MsgBuilder.h"
#include "zel/testing/TempDir.h"

using namespace msgtest;

namespace {

std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

using Props = std::vector<std::pair<std::wstring, std::wstring>>;

void WriteProps(IStorage* storage, const Props& props) {
  for (const auto& [tag, text] : props) WriteUnicode(storage, tag, text);
}

}  // namespace

TEST(OutlookMessage, SenderTable) {
  const struct {
    const char* label;
    Props props;
    const wchar_t* email;
    const wchar_t* name;
  } cases[] = {
      {"smtp address", {{L"0C1F001F", L"s@x.com"}, {L"0C1A001F", L"Sam"}}, L"s@x.com", L"Sam"},
      {"Exchange address falls back to the SMTP address",
       {{L"0C1F001F", L"/O=ORG/CN=SAM"},
        {L"5D01001F", L"sam@x.com"},
        {L"0C1E001F", L"EX"},
        {L"0C1A001F", L"Sam"}},
       L"sam@x.com",
       L"Sam"},
      {"empty address, name is an address", {{L"0C1A001F", L"n@x.com"}}, L"n@x.com", L""},
      {"same address in both, any case",
       {{L"0C1F001F", L"A@x.com"}, {L"0C1A001F", L"a@X.com"}},
       L"a@X.com",
       L""},
      {"two different addresses: the name's wins",
       {{L"0C1F001F", L"a@x.com"}, {L"0C1A001F", L"b@x.com"}},
       L"b@x.com",
       L""},
      {"quoted", {{L"0C1F001F", L"'q@x.com'"}, {L"0C1A001F", L"\"Q Q\""}}, L"q@x.com", L"Q Q"},
      {"internet account name",
       {{L"0C1F001F", L"nothing"}, {L"8580001F", L"acct@x.com"}},
       L"acct@x.com",
       L""},
      {"Exchange sender, From header with brackets",
       {{L"0C1F001F", L"/O=ORG"},
        {L"0C1E001F", L"ex"},
        {L"007D001F", L"From: \"Disp\" <disp@x.com>\r\n"}},
       L"disp@x.com",
       L""},
      {"Exchange sender, bare From header",
       {{L"0C1F001F", L""}, {L"0C1E001F", L"EX"}, {L"007D001F", L"From: bare@x.com\r\n"}},
       L"bare@x.com",
       L""},
      {"Exchange sender with a display name, From header",
       {{L"0C1E001F", L"EX"}, {L"0C1A001F", L"Ex Sender"}, {L"007D001F", L"From: <e@x.com>\r\n"}},
       L"e@x.com",
       L"Ex Sender"},
      {"not Exchange: the From header is not consulted",
       {{L"0C1E001F", L"SMTP"}, {L"0C1A001F", L"Who"}, {L"007D001F", L"From: f@x.com\r\n"}},
       L"",
       L"Who"},
      {"nothing", {}, L"", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Storage msg;
    WriteProps(msg.root(), c.props);
    COutlookMsgMessage message(msg.root());
    EXPECT_EQ(c.email, W(message.GetSender().GetEmail()));
    EXPECT_EQ(c.name, W(message.GetSender().GetName()));
  }
}

TEST(OutlookMessage, RepresentedSender) {
  Storage msg;
  WriteProps(msg.root(),
             {{L"0064001F", L"SMTP"}, {L"0065001F", L"\"rep@x.com\""}, {L"0042001F", L"'Rep'"}});
  COutlookMsgMessage message(msg.root());
  EXPECT_EQ(L"SMTP", W(message.GetSenderRepresenting().GetAddressType()));
  EXPECT_EQ(L"rep@x.com", W(message.GetSenderRepresenting().GetEmail()));
  EXPECT_EQ(L"Rep", W(message.GetSenderRepresenting().GetName()));
  EXPECT_TRUE(message.GetSender().GetEmail().IsEmpty());
}

TEST(OutlookMessage, RecipientAddressesByAddressType) {
  const struct {
    const char* label;
    Props props;
    const wchar_t* email;
    const wchar_t* name;
  } cases[] = {
      {"Exchange: SMTP address first",
       {{L"3002001F", L"EX"},
        {L"3003001F", L"/O=ORG"},
        {L"39FE001F", L"smtp@x.com"},
        {L"3001001F", L"Smith"}},
       L"smtp@x.com",
       L"Smith"},
      {"Exchange without SMTP address",
       {{L"3002001F", L"ex"}, {L"3003001F", L"/O=ORG"}},
       L"/O=ORG",
       L""},
      {"SMTP: e-mail address first",
       {{L"3002001F", L"SMTP"}, {L"3003001F", L"a@x.com"}, {L"39FE001F", L"b@x.com"}},
       L"a@x.com",
       L""},
      {"SMTP without e-mail address",
       {{L"3002001F", L"SMTP"}, {L"39FE001F", L"b@x.com"}},
       L"b@x.com",
       L""},
      {"last fall-back", {{L"403E001F", L"c@x.com"}, {L"3001001F", L"C"}}, L"c@x.com", L"C"},
      {"display name is the address", {{L"3001001F", L"'d@x.com'"}}, L"d@x.com", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Storage msg;
    AddRecipient(msg.root(), 0, c.props, {{0x0003, 0x0C15, 1}});
    COutlookMsgMessage message(msg.root());
    ASSERT_EQ(1, COutlookMsgTestAccess::RecipientCount(message));
    const COutlookMsgRecipient* r = COutlookMsgTestAccess::Recipient(message, 0);
    EXPECT_EQ(c.email, W(r->GetEmail()));
    EXPECT_EQ(c.name, W(r->GetName()));
    EXPECT_EQ(1, r->GetType());
    EXPECT_EQ(c.email, W(message.GetRecipients(1)));
  }
}

TEST(OutlookMessage, RecipientListsByType) {
  Storage msg;
  // Created out of order: the lists follow the numbers in the names.
  AddRecipient(msg.root(), 0x10, {{L"3003001F", L"to3@x.com"}}, {{0x0003, 0x0C15, 1}});
  AddRecipient(msg.root(), 2, {{L"3003001F", L"to2@x.com"}}, {{0x0003, 0x0C15, 1}});
  AddRecipient(msg.root(), 1, {{L"3001001F", L"No Address"}}, {{0x0003, 0x0C15, 1}});
  AddRecipient(msg.root(), 0, {{L"3003001F", L"to0@x.com"}}, {{0x0003, 0x0C15, 1}});
  AddRecipient(msg.root(), 3, {{L"3003001F", L"cc@x.com"}}, {{0x0003, 0x0C15, 2}});
  AddRecipient(msg.root(), 4, {{L"3003001F", L"bcc@x.com"}}, {{0x0003, 0x0C15, 3}});
  AddRecipient(msg.root(), 5, {{L"3003001F", L"room@x.com"}},
               {{0x0003, 0x0C15, 1}, {0x0003, 0x3905, 7}});
  AddRecipient(msg.root(), 6, {{L"3003001F", L"orig@x.com"}}, {{0x0003, 0x0C15, 0}});
  // Not a recipient: another prefix, and the prefix in another case.
  {
    Ref<IStorage> other = CreateChild(msg.root(), L"__RECIP_version1.0_#00000007");
    WriteUnicode(other.get(), L"3003001F", L"x@x.com");
    WriteFixed(other.get(), 8, {{0x0003, 0x0C15, 1}});
  }
  {
    Ref<IStorage> attach = CreateChild(msg.root(), L"__attach_version1.0_#00000000");
    WriteUnicode(attach.get(), L"3003001F", L"attach@x.com");
  }
  COutlookMsgMessage message(msg.root());
  // A recipient without address leaves two commas in a row.
  EXPECT_EQ(L"to0@x.com,,to2@x.com,to3@x.com", W(message.GetRecipients(1)));
  EXPECT_EQ(L"cc@x.com", W(message.GetRecipients(2)));
  EXPECT_EQ(L"bcc@x.com", W(message.GetRecipients(3)));
  EXPECT_EQ(L"room@x.com", W(message.GetRecipients(5)));
  EXPECT_EQ(L"orig@x.com", W(message.GetRecipients(0)));
  EXPECT_EQ(L"", W(message.GetRecipients(4)));
}

TEST(OutlookMessage, ALeadingRecipientWithoutAddressLeavesNoLeadingComma) {
  Storage msg;
  AddRecipient(msg.root(), 0, {}, {{0x0003, 0x0C15, 1}});
  AddRecipient(msg.root(), 1, {{L"3003001F", L"a@x.com"}}, {{0x0003, 0x0C15, 1}});
  AddRecipient(msg.root(), 2, {{L"3003001F", L"b@x.com"}}, {{0x0003, 0x0C15, 1}});
  COutlookMsgMessage message(msg.root());
  EXPECT_EQ(L"a@x.com,b@x.com", W(message.GetRecipients(1)));
}

TEST(OutlookMessage, SentTimeFallsBackToTheProviderSubmitTime) {
  const FILETIME client = FileTimeOf(2025, 3, 1, 8, 0, 0);
  const FILETIME provider = FileTimeOf(2025, 3, 1, 9, 30, 0);
  auto local = [](const FILETIME& utc) {
    FILETIME l;
    SYSTEMTIME s;
    FileTimeToLocalFileTime(&utc, &l);
    FileTimeToSystemTime(&l, &s);
    return COleDateTime(s);
  };
  const struct {
    const char* label;
    std::vector<FixedEntry> fixed;
    DATE expected;
  } cases[] = {
      {"both", {{0x0040, 0x0039, Bits(client)}, {0x0040, 0x0048, Bits(provider)}}, local(client)},
      {"provider only", {{0x0040, 0x0048, Bits(provider)}}, local(provider)},
      {"neither", {}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Storage msg;
    WriteFixed(msg.root(), 32, c.fixed);
    COutlookMsgMessage message(msg.root());
    const COleDateTime sent = message.GetSentDate();
    EXPECT_NEAR(c.expected, static_cast<DATE>(sent), 0.5 / 86400);
    EXPECT_EQ(COleDateTime::valid, sent.GetStatus());
    EXPECT_EQ(static_cast<DATE>(sent), static_cast<DATE>(message.GetSentDate()));
  }
}

TEST(OutlookMessage, SubjectAndBody) {
  Storage msg;
  WriteUnicode(msg.root(), L"0037001F", L"Subject line");
  std::string body(100000, 'b');
  WriteAnsi(msg.root(), L"1000001E", body);
  COutlookMsgMessage message(msg.root());
  EXPECT_EQ(L"Subject line", W(message.GetSubject()));
  EXPECT_EQ(L"Subject line", W(message.GetSubject()));
  EXPECT_EQ(std::wstring(body.begin(), body.end()), W(message.GetBody()));
  Storage empty;
  COutlookMsgMessage none(empty.root());
  EXPECT_TRUE(none.GetSubject().IsEmpty());
  EXPECT_TRUE(none.GetSubject().IsEmpty());
  EXPECT_TRUE(none.GetBody().IsEmpty());
  EXPECT_EQ(nullptr, none.GetHeader());
}

TEST(OutlookMessage, TransportHeadersModel) {
  Storage msg;
  WriteUnicode(msg.root(), L"007D001F",
               L"From: \"A\" <a@x.com>\r\nTo: b@x.com\r\nSubject: hi\r\n\r\n");
  COutlookMsgMessage message(msg.root());
  ASSERT_NE(nullptr, message.GetHeader());
  ASSERT_NE(nullptr, message.GetHeader()->m_pFrom);
  EXPECT_EQ(L"a@x.com", W(message.GetHeader()->m_pFrom->m_strAddress));
  EXPECT_EQ(L"hi", W(message.GetHeader()->m_strSubject));
}

TEST(OutlookMessage, NamedPropertyTableIsBuiltAfterTheSender) {
  Storage msg;
  std::vector<BYTE> strings;
  const DWORD keywords = AppendName(strings, L"Keywords");
  WriteNamedProperties(msg.root(),
                       {{0x8003, 0x8580, 0x04}, {0x8005, keywords, 0x05}, {0x8010, 0x1234, 0x00}},
                       strings);
  WriteUnicode(msg.root(), L"8003001F", L"account@x.com");
  WriteUnicode(msg.root(), L"8005001F", L"tag words");
  // An id from the fixed-size stream joins the list too.
  WriteFixed(msg.root(), 32, {{0x0003, 0x8010, 42}});
  COutlookMsgMessage message(msg.root());
  // The sender read "8580" before the table existed.
  EXPECT_TRUE(message.GetSender().GetEmail().IsEmpty());
  EXPECT_EQ(3, COutlookMsgTestAccess::TagMappingCount(message));
  EXPECT_EQ(L"account@x.com", W(message.GetString(L"8580")));
  EXPECT_EQ(L"tag words", W(message.GetString(L"Keywords")));
  EXPECT_EQ(42, message.GetLong(L"1234"));
}

TEST(OutlookMessage, SaveToFileWritesTheWholeMessage) {
  Storage msg;
  WriteUnicode(msg.root(), L"0037001F", L"Saved subject");
  AddRecipient(msg.root(), 0, {{L"3003001F", L"to@x.com"}}, {{0x0003, 0x0C15, 1}});
  std::string body(70000, 'z');
  WriteAnsi(msg.root(), L"1000001E", body);
  COutlookMsgMessage message(msg.root());
  zel::testing::TempDir dir;
  const std::wstring path = dir.Path() + L"\\saved.msg";
  // An existing longer file is truncated.
  {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    std::vector<char> junk(1 << 20, 'j');
    DWORD written = 0;
    WriteFile(file, junk.data(), static_cast<DWORD>(junk.size()), &written, nullptr);
    CloseHandle(file);
  }
  message.SaveToFile(path.c_str());
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  ASSERT_TRUE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes));
  EXPECT_LT(attributes.nFileSizeLow, 1u << 20);
  EXPECT_EQ(0u, attributes.nFileSizeLow % 512);  // whole sectors, nothing after
  Ref<IStorage> saved;
  ASSERT_EQ(S_OK, StgOpenStorage(path.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr,
                                 0, saved.out()));
  COutlookMsgMessage reread(saved.get());
  EXPECT_EQ(L"Saved subject", W(reread.GetSubject()));
  EXPECT_EQ(L"to@x.com", W(reread.GetRecipients(1)));
  EXPECT_EQ(static_cast<int>(body.size()), reread.GetBody().GetLength());
  // A path that cannot be written fails silently.
  message.SaveToFile((dir.Path() + L"\\missing\\folder\\x.msg").c_str());
  message.SaveToFile(nullptr);
}
