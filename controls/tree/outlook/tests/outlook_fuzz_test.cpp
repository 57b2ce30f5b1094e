// Robustness: mutated messages run through the whole path of a drop (the
// message, its accessors, SaveToFile into a temporary file and the seven
// fields of the drop's MessageInfo). Inputs are made from one small valid
// message at the level a drop delivers (elements, their names and bytes),
// and as compound files whose directory entries state wrong sizes, names
// and types. Each input comes from its own generator seeded by the run's
// seed and its index, and is named on standard output before it runs, so a
// crash or hang names the input to reproduce with ZEL_FUZZ_SEED,
// ZEL_FUZZ_FIRST and ZEL_FUZZ_COUNT.
#include <gtest/gtest.h>

#include <stdio.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "controls/tree/outlook/OutlookMsgMessage.h"
#include "controls/tree/outlook/tests/FuzzSettings.h"
#include "controls/tree/outlook/tests/MsgBuilder.h"
#include "core/values/ZELDataDateTime.h"
#include "zel/testing/TempDir.h"

using namespace msgtest;

namespace {

// An element of a message as the tests hold it before writing it out.
struct Element {
  std::wstring name;
  bool storage = false;
  std::string bytes;
  std::vector<Element> children;
};

std::string Utf16(const std::wstring& text) {
  std::string bytes(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * 2);
  return bytes;
}

std::string Fixed(size_t header, const std::vector<FixedEntry>& entries) {
  std::string bytes(header + 16 * entries.size(), '\0');
  for (size_t i = 0; i < entries.size(); ++i) {
    char* entry = bytes.data() + header + 16 * i;
    memcpy(entry, &entries[i].type, 2);
    memcpy(entry + 2, &entries[i].id, 2);
    memcpy(entry + 8, &entries[i].value, 8);
  }
  return bytes;
}

Element Stream(const std::wstring& name, const std::string& bytes) {
  return Element{name, false, bytes, {}};
}
Element Prop(const std::wstring& tag8, const std::wstring& text) {
  return Stream(L"__substg1.0_" + tag8, Utf16(text));
}

Element Recipient(unsigned index, const std::wstring& email, int type) {
  wchar_t name[64];
  swprintf(name, 64, L"__recip_version1.0_#%08X", index);
  Element r{name, true, {}, {}};
  r.children.push_back(Prop(L"3003001F", email));
  r.children.push_back(Prop(L"3001001F", L"Name " + std::to_wstring(index)));
  r.children.push_back(Prop(L"3002001F", index % 2 ? L"EX" : L"SMTP"));
  r.children.push_back(Prop(L"39FE001F", L"smtp" + std::to_wstring(index) + L"@x.com"));
  r.children.push_back(
      Stream(L"__properties_version1.0",
             Fixed(8, {{0x0003, 0x0C15, static_cast<unsigned>(type)}, {0x0003, 0x3905, 0}})));
  return r;
}

Element ValidMessage() {
  Element root{L"", true, {}, {}};
  root.children.push_back(Prop(L"0037001F", L"Quarterly figures"));
  root.children.push_back(
      Stream(L"__substg1.0_1000001E", std::string("Body text of the message.\r\n") + '\0'));
  root.children.push_back(Prop(L"0C1F001F", L"/O=ORG/OU=SITE/CN=SENDER"));
  root.children.push_back(Prop(L"0C1E001F", L"EX"));
  root.children.push_back(Prop(L"0C1A001F", L"\"Sender, The\""));
  root.children.push_back(Prop(L"0065001F", L"rep@x.com"));
  root.children.push_back(Prop(L"0064001F", L"SMTP"));
  root.children.push_back(
      Prop(L"007D001F",
           L"Return-Path: <s@x.com>\r\nFrom: \"The Sender\" <<s@x.com>>\r\n"
           L"To: a@x.com, \"B, C\" <b@x.com>\r\nSubject: =?utf-8?B?SGk=?=\r\n"
           L"Content-Description: =?x?B?SABpAA==?= \r\n =?x?B?SABpAA==?=\r\n\r\n"));
  root.children.push_back(Prop(L"8003001F", L"account@x.com"));
  root.children.push_back(Stream(L"__substg1.0_8004101F-00000000", Utf16(L"one")));
  root.children.push_back(Stream(L"__substg1.0_8004101F-00000001", Utf16(L"two")));
  root.children.push_back(Stream(L"__substg1.0_8004101F", std::string(8, '\0')));
  root.children.push_back(Stream(L"__substg1.0_0FFF0102", std::string("\x01\x02\x03\x04", 4)));
  FILETIME sent = FileTimeOf(2025, 6, 1, 10, 0, 0);
  root.children.push_back(
      Stream(L"__properties_version1.0", Fixed(32, {{0x0040, 0x0039, Bits(sent)},
                                                    {0x0040, 0x0048, Bits(sent)},
                                                    {0x0003, 0x8005, 17},
                                                    {0x000B, 0x0E1B, 1},
                                                    {0x0005, 0x0E09, Bits(1.5)}})));
  root.children.push_back(Recipient(0, L"a@x.com", 1));
  root.children.push_back(Recipient(1, L"/O=ORG/CN=B", 2));
  root.children.push_back(Recipient(2, L"c@x.com", 3));
  Element nameid{L"__nameid_version1.0", true, {}, {}};
  std::string entries(8 * 6, '\0');
  std::vector<BYTE> strings;
  const DWORD keywords = AppendName(strings, L"Keywords");
  // Ids 8003 (a numeric name), 8004 (a string name) and 8005.
  const DWORD first[] = {0x0001, 0x0002, 0x0003, 0x8580, keywords, 0x00AA};
  const BYTE kinds[] = {0, 0, 0, 4, 5, 0};
  for (int i = 0; i < 6; ++i) {
    const DWORD identifier = first[i];
    memcpy(&entries[8 * i], &identifier, 4);
    entries[8 * i + 4] = static_cast<char>(kinds[i]);
  }
  nameid.children.push_back(Stream(L"__substg1.0_00020102", std::string(16, '\x11')));
  nameid.children.push_back(Stream(L"__substg1.0_00030102", entries));
  nameid.children.push_back(
      Stream(L"__substg1.0_00040102", std::string(strings.begin(), strings.end())));
  root.children.push_back(nameid);
  Element object{L"__substg1.0_3701000D", true, {}, {}};
  object.children.push_back(Prop(L"0037001F", L"embedded"));
  root.children.push_back(object);
  return root;
}

void Write(IStorage* storage, const Element& element) {
  for (const Element& child : element.children) {
    if (child.storage) {
      Ref<IStorage> sub;
      if (FAILED(storage->CreateStorage(child.name.c_str(),
                                        STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                        sub.out())))
        continue;
      Write(sub.get(), child);
    } else {
      Ref<IStream> stream;
      if (FAILED(storage->CreateStream(child.name.c_str(),
                                       STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                       stream.out())))
        continue;
      ULONG written = 0;
      if (!child.bytes.empty())
        stream->Write(child.bytes.data(), static_cast<ULONG>(child.bytes.size()), &written);
    }
  }
}

// Every element of the tree, storages included, for picking one.
void Collect(Element& element, std::vector<Element*>& all, std::vector<Element*>& storages) {
  if (element.storage) storages.push_back(&element);
  for (Element& child : element.children) {
    all.push_back(&child);
    Collect(child, all, storages);
  }
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : m_random(seed) {}

  unsigned Next(unsigned bound) { return bound ? m_random() % bound : 0; }

  void Mutate(Element& root) {
    const int edits = 1 + static_cast<int>(Next(6));
    for (int e = 0; e < edits; ++e) {
      std::vector<Element*> all, storages;
      Collect(root, all, storages);
      if (all.empty()) return;
      Element& target = *all[Next(static_cast<unsigned>(all.size()))];
      Element& parent = *storages[Next(static_cast<unsigned>(storages.size()))];
      switch (Next(11)) {
        case 0:  // flip bytes
          for (int k = 1 + Next(8); k > 0 && !target.bytes.empty(); --k)
            target.bytes[Next(static_cast<unsigned>(target.bytes.size()))] ^=
                static_cast<char>(1 << Next(8));
          break;
        case 1:  // truncate
          target.bytes.resize(Next(static_cast<unsigned>(target.bytes.size()) + 1));
          break;
        case 2:  // extend
          for (int k = Next(300); k > 0; --k) target.bytes.push_back(static_cast<char>(Next(256)));
          break;
        case 3: {  // a length, offset, type or id field set to an extreme
          if (target.bytes.size() < 4) break;
          const DWORD values[] = {0x7FFFFFFF,
                                  0xFFFFFFFF,
                                  0x80000000,
                                  0xFFFF,
                                  0x8000,
                                  0x10000,
                                  static_cast<DWORD>(target.bytes.size()),
                                  static_cast<DWORD>(-16),
                                  0x0040,
                                  0x0102};
          const size_t at = (Next(static_cast<unsigned>(target.bytes.size() - 3))) & ~size_t(1);
          const DWORD value = values[Next(std::size(values))];
          memcpy(&target.bytes[at], &value, Next(2) ? 4 : 2);
          break;
        }
        case 4: {  // a random property name: tag, type and case
          const wchar_t* types[] = {L"001E", L"001F", L"000D", L"0102", L"101E",
                                    L"101F", L"0003", L"0040", L"ZZZZ", L""};
          wchar_t name[80];
          swprintf(name, 80, L"__substg1.0_%04X%s%s", Next(2) ? 0x8000 + Next(8) : Next(0x10000),
                   types[Next(std::size(types))], Next(3) == 0 ? L"-00000001" : L"");
          std::wstring text = name;
          for (wchar_t& c : text)
            if (Next(4) == 0) c = static_cast<wchar_t>(Next(2) ? towupper(c) : towlower(c));
          target.name = text;
          break;
        }
        case 5:  // duplicate under another name
          if (parent.children.size() < 200) {
            Element copy = target;
            copy.name += static_cast<wchar_t>(L'0' + Next(10));
            parent.children.push_back(copy);
          }
          break;
        case 6: {  // remove
          for (Element* s : storages) {
            for (size_t i = 0; i < s->children.size(); ++i) {
              if (&s->children[i] == &target) {
                s->children.erase(s->children.begin() + i);
                return;  // pointers are stale now
              }
            }
          }
          break;
        }
        case 7: {  // deep nesting
          Element chain{L"__substg1.0_3702000D", true, {}, {}};
          Element* level = &chain;
          for (int d = 2 + Next(40); d > 0; --d) {
            level->children.push_back(Element{L"n" + std::to_wstring(d), true, {}, {}});
            level = &level->children.back();
          }
          level->children.push_back(Prop(L"0037001F", L"deep"));
          parent.children.push_back(chain);
          return;
        }
        case 8: {  // many recipients
          const unsigned count = 20 + Next(300);
          for (unsigned i = 0; i < count; ++i)
            root.children.push_back(Recipient(100 + i, L"m@x.com", 1 + Next(3)));
          return;
        }
        case 9:  // a stream where a storage is expected, or the reverse
          target.storage = !target.storage;
          if (target.storage) target.bytes.clear();
          break;
        default: {  // fixed-size entries with random types and ids
          std::string bytes(Next(2) ? 32 : 8, '\0');
          for (int k = Next(20); k > 0; --k) {
            const WORD type = static_cast<WORD>(Next(2) ? Next(0x50) : Next(0x10000));
            const WORD id = static_cast<WORD>(Next(2) ? 0x8000 + Next(16) : Next(0x10000));
            std::string entry(16, '\0');
            memcpy(&entry[0], &type, 2);
            memcpy(&entry[2], &id, 2);
            for (int b = 8; b < 16; ++b) entry[b] = static_cast<char>(Next(256));
            bytes += entry;
          }
          bytes.resize(bytes.size() - std::min<size_t>(bytes.size(), Next(16)));
          parent.children.push_back(Stream(L"__properties_version1.0", bytes));
          break;
        }
      }
    }
  }

 private:
  std::mt19937 m_random;
};

// What a drop does with a message; the texts are touched so that nothing is
// optimised away.
// Without a path the message is not saved.
size_t RunDropPath(IStorage* root, const std::wstring& path) {
  COutlookMsgMessage message(root);
  if (!path.empty()) message.SaveToFile(path.c_str());
  CString sender = message.GetSender().GetEmail();
  if (sender.IsEmpty()) sender = message.GetSenderRepresenting().GetEmail();
  const CString fields[] = {sender,
                            message.GetRecipients(1),
                            message.GetRecipients(2),
                            message.GetRecipients(3),
                            message.GetSubject(),
                            message.GetBody(),
                            CZELDataDateTime(message.GetSentDate()).GetInternal()};
  size_t total = 0;
  for (const CString& field : fields) total += field.GetLength();
  // Other reads a caller may make of any tag.
  for (LPCWSTR tag : {L"8580", L"Keywords", L"8004101F", L"0FFF", L"0E1B", L"0E09", L"8005"}) {
    const COleVariant value = message.GetProperty(tag);
    total += value.vt;
  }
  COleVariant object = message.GetProperty(L"3701");
  if (object.vt == VT_STORAGE) {
    if (object.punkVal) object.punkVal->Release();
    object.vt = VT_EMPTY;
  }
  return total;
}

}  // namespace

TEST(OutlookFuzz, TheValidMessageReadsWhole) {
  Storage msg;
  Write(msg.root(), ValidMessage());
  COutlookMsgMessage message(msg.root());
  EXPECT_EQ(L"s@x.com", std::wstring(message.GetSender().GetEmail()));
  EXPECT_EQ(L"a@x.com", std::wstring(message.GetRecipients(1)));
  EXPECT_EQ(L"smtp1@x.com", std::wstring(message.GetRecipients(2)));
  EXPECT_EQ(L"c@x.com", std::wstring(message.GetRecipients(3)));
  EXPECT_EQ(L"Quarterly figures", std::wstring(message.GetSubject()));
  EXPECT_EQ(L"account@x.com", std::wstring(message.GetString(L"8580")));
  EXPECT_EQ(17, message.GetLong(L"8005"));
  ASSERT_NE(nullptr, message.GetHeader());
  EXPECT_EQ(L"HiHi", std::wstring(message.GetHeader()->m_strContentDescription));
}

TEST(OutlookFuzz, MutatedMessagesRunTheDropPath) {
  const FuzzSettings settings = FuzzSettings::FromEnvironment(38, 1200);
  const int first = getenv("ZEL_FUZZ_FIRST") ? atoi(getenv("ZEL_FUZZ_FIRST")) : 0;
  zel::testing::TempDir dir;
  const std::wstring path = dir / L"msg.tmp";
  const Element valid = ValidMessage();
  const auto start = std::chrono::steady_clock::now();
  for (int i = first; i < first + settings.iterations; ++i) {
    fprintf(stdout, "fuzz seed %u input %d\n", settings.seed, i);
    fflush(stdout);
    SCOPED_TRACE(testing::Message() << "seed " << settings.seed << " input " << i);
    Mutator mutator(settings.seed * 1000003u + static_cast<unsigned>(i));
    Element message = valid;
    mutator.Mutate(message);
    Storage storage;
    Write(storage.root(), message);
    RunDropPath(storage.root(), path);
  }
  fprintf(stderr, "%d inputs in %lld ms\n", settings.iterations,
          static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count()));
}

// Damage to the compound file's own bytes is out of reach: the platform's
// parser of those bytes is not this reader's, and under Wine it hangs on
// some damaged sector chains and reads past its memory on some stated
// sizes. What the reader trusts of those bytes is damaged here: the
// directory entries' stated sizes, names and element types, as they reach
// the reader through the platform's enumeration.
TEST(OutlookFuzz, DamagedDirectoryEntries) {
  const FuzzSettings settings = FuzzSettings::FromEnvironment(3838, 4000);
  const int first = getenv("ZEL_FUZZ_FIRST") ? atoi(getenv("ZEL_FUZZ_FIRST")) : 0;
  Storage valid;
  Write(valid.root(), ValidMessage());
  const std::vector<BYTE> bytes = valid.Bytes();
  const std::vector<size_t> entries = DirectoryEntries(bytes);
  ASSERT_GT(entries.size(), 20u);
  int opened = 0;
  for (int i = first; i < first + settings.iterations; ++i) {
    fprintf(stdout, "fuzz directory seed %u input %d\n", settings.seed, i);
    fflush(stdout);
    SCOPED_TRACE(testing::Message() << "seed " << settings.seed << " input " << i);
    Mutator mutator(settings.seed * 1000003u + static_cast<unsigned>(i));
    std::vector<BYTE> damaged = bytes;
    for (int k = 1 + mutator.Next(4); k > 0; --k) {
      BYTE* entry = &damaged[entries[mutator.Next(static_cast<unsigned>(entries.size()))]];
      WORD length = 0;
      memcpy(&length, entry + 64, 2);
      switch (mutator.Next(4)) {
        case 0: {  // stated stream size: shorter than the stream, or beyond the reader's bound
          // (a size between the two makes Wine's own stream read run past its memory)
          unsigned long long size = 0;
          memcpy(&size, entry + 120, 8);
          const unsigned long long sizes[] = {0,
                                              1,
                                              7,
                                              15,
                                              17,
                                              size / 2,
                                              size - 1,
                                              0x4000000ull + 1,
                                              0x7FFFFFFF,
                                              0xFFFFFFFF,
                                              0x100000000ull,
                                              ~0ull};
          const unsigned long long stated = sizes[mutator.Next(std::size(sizes))];
          if (stated < size || stated > COutlookMsgStorage::kMaxStreamSize)
            memcpy(entry + 120, &stated, 8);
          break;
        }
        case 1: {  // a character of the name: another digit, letter or case
          const wchar_t pool[] = L"0123456789ABCDEFabcdef_-#.xZ";
          const size_t c = 2 * mutator.Next(length / 2 - 1);
          entry[c] = static_cast<BYTE>(pool[mutator.Next(static_cast<unsigned>(wcslen(pool)))]);
          break;
        }
        case 2:  // stream and storage swapped
          entry[66] = entry[66] == 1 ? 2 : 1;
          break;
        default:  // the name cut short
          if (length > 6) {
            const WORD shorter = static_cast<WORD>(length - 2 * (1 + mutator.Next(length / 2 - 2)));
            memcpy(entry + 64, &shorter, 2);
            entry[shorter - 2] = entry[shorter - 1] = 0;
          }
          break;
      }
    }
    Storage storage(damaged);
    if (!storage.root()) continue;
    ++opened;
    // Not saved: copying a storage whose stated sizes lie is the platform's
    // work, and Wine's copy does not end on some of them.
    RunDropPath(storage.root(), std::wstring());
  }
  EXPECT_GT(opened, settings.iterations / 4);
}
