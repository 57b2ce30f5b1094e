// The storage reader on compound files built by the tests: element tables,
// stream reads, variable-size and fixed-size properties, the named-property
// table and the kept storage copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/tree/outlook/OutlookMsgStorage.h"
#include "controls/tree/outlook/tests/MsgBuilder.h"

using namespace msgtest;

namespace {

std::wstring W(const CString& s) { return std::wstring(s.GetString(), s.GetLength()); }

std::vector<std::wstring> Strings(const COleVariant& value) {
  std::vector<std::wstring> out;
  if (value.vt != (VT_ARRAY | VT_BSTR)) return out;
  LONG low = 0, high = -1;
  SafeArrayGetLBound(value.parray, 1, &low);
  SafeArrayGetUBound(value.parray, 1, &high);
  for (LONG i = low; i <= high; ++i) {
    BSTR item = nullptr;
    SafeArrayGetElement(value.parray, &i, &item);
    out.emplace_back(item ? item : L"", item ? SysStringLen(item) : 0);
    SysFreeString(item);
  }
  return out;
}

}  // namespace

TEST(OutlookStorage, ListsStreamsAndStoragesByNameWhateverTheCase) {
  Storage msg;
  WriteUnicode(msg.root(), L"0037001f", L"lower-case digits");
  WriteAnsi(msg.root(), L"1000001E", "body");
  CreateChild(msg.root(), L"__recip_version1.0_#00000000");
  COutlookMsgStorage reader(msg.root());
  EXPECT_EQ(2, COutlookMsgTestAccess::StreamCount(reader));
  EXPECT_EQ(1, COutlookMsgTestAccess::StorageCount(reader));
  EXPECT_EQ(36u, reader.GetStreamSize(L"__SUBSTG1.0_0037001F"));
  EXPECT_EQ(5u, reader.GetStreamSize(L"__substg1.0_1000001e"));
  EXPECT_EQ(0u, reader.GetStreamSize(L"__recip_version1.0_#00000000"));
  EXPECT_EQ(0u, reader.GetStreamSize(L"missing"));
  // The tag's case does not matter, nor the case of the stream's digits.
  EXPECT_EQ(L"lower-case digits", W(reader.GetString(L"0037")));
  EXPECT_EQ(L"lower-case digits", W(reader.GetString(L"0037001f")));
  EXPECT_EQ(L"body", W(reader.GetString(L"1000")));
}

TEST(OutlookStorage, EmptyReaderAnswersEmpty) {
  COutlookMsgStorage empty;
  COutlookMsgStorage opened(nullptr);
  for (const COutlookMsgStorage* reader : {&empty, &opened}) {
    EXPECT_EQ(VT_EMPTY, reader->GetProperty(L"0037").vt);
    EXPECT_TRUE(reader->GetString(L"0037").IsEmpty());
    EXPECT_EQ(0, reader->GetLong(L"0E07"));
    EXPECT_EQ(0.0, static_cast<DATE>(reader->GetDate(L"0039")));
    EXPECT_EQ(COleDateTime::valid, reader->GetDate(L"0039").GetStatus());
    EXPECT_EQ(0u, reader->GetStreamSize(L"x"));
  }
}

TEST(OutlookStorage, StreamReads) {
  Storage msg;
  const char bytes[] = {'a', 0, 'b', 0, 0, 0, 'c', 0};
  WriteStream(msg.root(), L"Data", bytes, sizeof bytes);
  WriteStream(msg.root(), L"Odd", "xyz", 3);
  COutlookMsgStorage reader(msg.root());
  const CStringA raw = reader.ReadStreamBytes(L"data");
  ASSERT_EQ(8, raw.GetLength());
  EXPECT_EQ(0, memcmp(raw.GetString(), bytes, 8));
  // UTF-16LE up to the first zero character.
  EXPECT_EQ(L"ab", W(reader.ReadStreamText(L"DATA")));
  char copy[8] = {};
  reader.ReadStream(L"Data", copy);
  EXPECT_EQ(0, memcmp(copy, bytes, 8));
  EXPECT_EQ(L"\x7978", W(reader.ReadStreamText(L"Odd")));  // the odd byte is dropped
  EXPECT_TRUE(reader.ReadStreamBytes(L"none").IsEmpty());
  EXPECT_TRUE(reader.ReadStreamText(L"none").IsEmpty());
}

TEST(OutlookStorage, AStreamThatReadsShortReadsAsAbsent) {
  Storage msg;
  const char bytes[] = {'a', 0, 'b', 0, 'c', 0, 'd', 0};
  WriteStream(msg.root(), L"__substg1.0_0037001F", bytes, sizeof bytes);
  COutlookMsgStorage reader(msg.root());
  ASSERT_EQ(L"abcd", W(reader.GetString(L"0037")));
  // The table records more bytes than the stream holds: the read in one
  // piece fails, and no part of the stream is taken for all of it.
  COutlookMsgTestAccess::SetRecordedSize(reader, L"__substg1.0_0037001F", 16);
  EXPECT_TRUE(reader.ReadStreamBytes(L"__substg1.0_0037001F").IsEmpty());
  EXPECT_TRUE(reader.ReadStreamText(L"__substg1.0_0037001F").IsEmpty());
  char copy[16] = {'x'};
  reader.ReadStream(L"__substg1.0_0037001F", copy);
  EXPECT_EQ('x', copy[0]);
  EXPECT_EQ(VT_BSTR, reader.GetProperty(L"0037").vt);
  EXPECT_TRUE(reader.GetString(L"0037").IsEmpty());
}

TEST(OutlookStorage, StringPropertiesTable) {
  Storage msg;
  WriteStream(msg.root(), L"__substg1.0_0E1D001F",
              std::string("a\0b\0\0\0c\0", 8));  // embedded zero
  WriteAnsi(msg.root(), L"0E1E001E", "ansi \xe9");
  WriteStream(msg.root(), L"__substg1.0_0E20001E", std::string("no zero"));
  WriteUnicode(msg.root(), L"3FFA001F", L"");
  COutlookMsgStorage reader(msg.root());
  const struct {
    const wchar_t* tag;
    const wchar_t* text;
  } cases[] = {{L"0E1D", L"ab"},          {L"0E1D001F", L"ab"},
               {L"0E1E", L"ansi \x00e9"}, {L"0e1e001e", L"ansi \x00e9"},
               {L"0E20", L"no zero"},     {L"3FFA", L""},
               {L"0E1D001E", L""},        {L"9999", L""}};
  for (const auto& c : cases)
    EXPECT_EQ(c.text, W(reader.GetString(c.tag))) << testing::PrintToString(std::wstring(c.tag));
  EXPECT_EQ(VT_BSTR, reader.GetProperty(L"3FFA").vt);
  EXPECT_EQ(VT_EMPTY, reader.GetProperty(L"0E1D001E").vt);
}

TEST(OutlookStorage, EightBitAndUnicodeOfOneId) {
  Storage msg;
  WriteAnsi(msg.root(), L"0037001E", "eight-bit");
  WriteUnicode(msg.root(), L"0037001F", L"unicode");
  COutlookMsgStorage reader(msg.root());
  // The four-digit tag takes whichever comes first in the table.
  const std::wstring either = W(reader.GetString(L"0037"));
  EXPECT_TRUE(either == L"eight-bit" || either == L"unicode") << testing::PrintToString(either);
  EXPECT_EQ(L"unicode", W(reader.GetString(L"0037001F")));
  EXPECT_EQ(L"eight-bit", W(reader.GetString(L"0037001E")));
}

TEST(OutlookStorage, MultiValuedStringsInTheOrderOfTheirIndex) {
  Storage msg;
  // Written out of order, with an index above 9 (the names sort apart).
  const int order[] = {10, 2, 0, 1};
  for (int index : order) {
    wchar_t name[64];
    swprintf(name, 64, L"__substg1.0_8001101F-%08X", index);
    const std::wstring text = L"value " + std::to_wstring(index);
    WriteStream(msg.root(), name, text.c_str(), text.size() * 2);
    swprintf(name, 64, L"__substg1.0_8002101E-%08x", index);
    const std::string ansi = "v" + std::to_string(index);
    WriteStream(msg.root(), name, ansi);
  }
  WriteStream(msg.root(), L"__substg1.0_8001101F", "", 0);
  WriteStream(msg.root(), L"__substg1.0_8002101E", "", 0);
  COutlookMsgStorage reader(msg.root());
  const COleVariant unicode = reader.GetProperty(L"8001101F");
  ASSERT_EQ(VT_ARRAY | VT_BSTR, unicode.vt);
  EXPECT_EQ((std::vector<std::wstring>{L"value 0", L"value 1", L"value 2", L"value 10"}),
            Strings(unicode));
  const COleVariant ansi = reader.GetProperty(L"8002101E");
  EXPECT_EQ((std::vector<std::wstring>{L"v0", L"v1", L"v2", L"v10"}), Strings(ansi));
  EXPECT_EQ(L"value 0value 1value 2value 10", W(reader.GetString(L"8001101F")));
}

TEST(OutlookStorage, BinaryProperty) {
  Storage msg;
  const BYTE bytes[] = {0, 1, 2, 0xFF};
  WriteStream(msg.root(), L"__substg1.0_0FFF0102", bytes, sizeof bytes);
  WriteStream(msg.root(), L"__substg1.0_0FF90102", "", 0);
  COutlookMsgStorage reader(msg.root());
  const COleVariant value = reader.GetProperty(L"0FFF");
  ASSERT_EQ(VT_ARRAY | VT_UI1, value.vt);
  ASSERT_EQ(1u, SafeArrayGetDim(value.parray));
  LONG low = -1, high = -1;
  SafeArrayGetLBound(value.parray, 1, &low);
  SafeArrayGetUBound(value.parray, 1, &high);
  EXPECT_EQ(0, low);
  EXPECT_EQ(3, high);
  EXPECT_EQ(0, memcmp(value.parray->pvData, bytes, 4));
  const COleVariant empty = reader.GetProperty(L"0FF9");
  ASSERT_EQ(VT_ARRAY | VT_UI1, empty.vt);
  SafeArrayGetUBound(empty.parray, 1, &high);
  EXPECT_EQ(-1, high);
}

TEST(OutlookStorage, ObjectPropertyIsAKeptCopyOfTheSubStorage) {
  Storage msg;
  {
    Ref<IStorage> object = CreateChild(msg.root(), L"__substg1.0_3701000D");
    WriteUnicode(object.get(), L"0037001F", L"inner");
    Ref<IStorage> deeper = CreateChild(object.get(), L"nested");
    WriteStream(deeper.get(), L"s", "abc");
  }
  COutlookMsgStorage reader(msg.root());
  const INT_PTR keptBefore = g_arrKeptStorages.GetSize();
  COleVariant value = reader.GetProperty(L"3701");
  ASSERT_EQ(VT_STORAGE, value.vt);
  ASSERT_NE(nullptr, value.punkVal);
  IStorage* copy = static_cast<IStorage*>(value.punkVal);
  EXPECT_EQ(keptBefore + 1, g_arrKeptStorages.GetSize());
  EXPECT_GE(g_arrKeptStorages.Find(copy), 0);
  {
    COutlookMsgStorage inner(copy);
    EXPECT_EQ(L"inner", W(inner.GetString(L"0037")));
  }
  Ref<IStorage> nested;
  ASSERT_EQ(S_OK, copy->OpenStorage(L"nested", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr,
                                    0, nested.out()));
  // The kept list holds the pointer once, whoever asks again.
  COutlookMsgStorage::KeepStorageAlive(copy);
  EXPECT_EQ(keptBefore + 1, g_arrKeptStorages.GetSize());
  // The value's own reference is its receiver's to release.
  copy->Release();
  value.vt = VT_EMPTY;
}

TEST(OutlookStorage, ObjectPropertyBeyondTheNestingBoundReadsAsAbsent) {
  Storage msg;
  {
    std::vector<Ref<IStorage>> levels;
    levels.push_back(CreateChild(msg.root(), L"__substg1.0_3701000D"));
    for (int depth = 0; depth <= COutlookMsgStorage::kMaxStorageDepth; ++depth)
      levels.push_back(CreateChild(levels.back().get(), L"n"));
    while (!levels.empty()) levels.pop_back();
  }
  COutlookMsgStorage reader(msg.root());
  EXPECT_EQ(VT_EMPTY, reader.GetProperty(L"3701").vt);
  // No object without its sub-storage.
  Storage plain;
  WriteStream(plain.root(), L"__substg1.0_3702000D", "not a storage");
  COutlookMsgStorage other(plain.root());
  EXPECT_EQ(VT_EMPTY, other.GetProperty(L"3702").vt);
}

// Sizes as the storage states them: one beyond the bound reads as absent
// (nothing is allocated for it), a shorter one reads only what it states,
// and an object whose streams state more than the bound is not copied.
TEST(OutlookStorage, StatedSizesAreBounded) {
  Storage built;
  WriteUnicode(built.root(), L"0037001F", L"subject");
  WriteUnicode(built.root(), L"1000001F", L"body text");
  {
    Ref<IStorage> object = CreateChild(built.root(), L"__substg1.0_3701000D");
    WriteUnicode(object.get(), L"0E1D001F", L"inner");
  }
  std::vector<BYTE> bytes = built.Bytes();
  const size_t subject = FindDirectoryEntry(bytes, L"__substg1.0_0037001F");
  const size_t body = FindDirectoryEntry(bytes, L"__substg1.0_1000001F");
  const size_t inner = FindDirectoryEntry(bytes, L"__substg1.0_0E1D001F");
  ASSERT_TRUE(subject && body && inner);
  SetStatedSize(bytes, subject, COutlookMsgStorage::kMaxStreamSize + 1ull);
  SetStatedSize(bytes, body, 8);
  SetStatedSize(bytes, inner, 0xFFFFFFFFull);
  Storage damaged(bytes);
  ASSERT_NE(nullptr, damaged.root());
  COutlookMsgStorage reader(damaged.root());
  EXPECT_EQ(0u, reader.GetStreamSize(L"__substg1.0_0037001F"));
  EXPECT_EQ(VT_EMPTY, reader.GetProperty(L"0037001E").vt);
  EXPECT_TRUE(reader.GetString(L"0037").IsEmpty());
  EXPECT_EQ(8u, reader.GetStreamSize(L"__substg1.0_1000001F"));
  EXPECT_EQ(L"body", W(reader.GetString(L"1000")));
  EXPECT_EQ(VT_EMPTY, reader.GetProperty(L"3701").vt);
}

TEST(OutlookStorage, FixedPropertiesTable) {
  Storage msg;
  WriteFixed(msg.root(), 32,
             {{0x0002, 0x0E10, 0xFFFE},          // -2
              {0x0003, 0x0E08, 123456},          // I4
              {0x0005, 0x0E09, Bits(2.5)},       // R8
              {0x0007, 0x0E0A, Bits(45000.25)},  // OLE date as stored
              {0x000B, 0x0E1B, 1},               // boolean 1
              {0x0014, 0x0E0B, 99},              // 64-bit: passed over
              {0x0003, 0x0E0B, 7},               // same id, later
              {0x001F, 0x0E0C, 0}});             // variable size: not here
  COutlookMsgStorage reader(msg.root());
  const COleVariant i2 = reader.GetFixedProperty(L"0E10");
  EXPECT_EQ(VT_I2, i2.vt);
  EXPECT_EQ(-2, reader.GetLong(L"0E10"));
  EXPECT_EQ(123456, reader.GetLong(L"0e08"));
  const COleVariant r8 = reader.GetProperty(L"0E09");
  ASSERT_EQ(VT_R8, r8.vt);
  EXPECT_EQ(2.5, r8.dblVal);
  EXPECT_EQ(45000.25, static_cast<DATE>(reader.GetDate(L"0E0A")));
  const COleVariant flag = reader.GetProperty(L"0E1B");
  ASSERT_EQ(VT_BOOL, flag.vt);
  EXPECT_EQ(1, flag.boolVal);
  EXPECT_EQ(7, reader.GetLong(L"0E0B"));
  EXPECT_EQ(VT_EMPTY, reader.GetProperty(L"0E0C").vt);
  EXPECT_EQ(0, reader.GetLong(L"0E99"));
  // The fixed-size read takes the low 16 bits of the tag.
  EXPECT_EQ(123456, reader.GetFixedProperty(L"12340E08").lVal);
}

TEST(OutlookStorage, FixedHeaderSizeAndCutOffEntries) {
  Storage msg;
  std::vector<BYTE> bytes(8 + 16 + 10, 0);
  const WORD type = 3, id = 0x0C15;
  memcpy(&bytes[8], &type, 2);
  memcpy(&bytes[10], &id, 2);
  bytes[16] = 2;
  // A cut-off entry after it whose id would match.
  const WORD other = 0x3905;
  memcpy(&bytes[24], &type, 2);
  memcpy(&bytes[26], &other, 2);
  WriteStream(msg.root(), L"__properties_version1.0", bytes.data(), bytes.size());
  COutlookMsgStorage reader(msg.root());
  // With the message's 32-byte header the entry is inside the header.
  EXPECT_EQ(0, reader.GetLong(L"0C15"));
  COutlookMsgTestAccess::SetHeaderSize(reader, 8);
  EXPECT_EQ(2, reader.GetLong(L"0C15"));
  EXPECT_EQ(VT_EMPTY, reader.GetProperty(L"3905").vt);
}

TEST(OutlookStorage, SystemTimeReadsAsLocalTime) {
  const FILETIME utc = FileTimeOf(2024, 1, 15, 12, 0, 0);
  Storage msg;
  WriteFixed(msg.root(), 32, {{0x0040, 0x0039, Bits(utc)}});
  COutlookMsgStorage reader(msg.root());
  // The conversion uses the zone's bias now (the CTest entry runs in a
  // zone 5 h 30 min east of UTC without daylight time).
  TIME_ZONE_INFORMATION zone{};
  const DWORD state = GetTimeZoneInformation(&zone);
  LONG bias = zone.Bias + (state == TIME_ZONE_ID_DAYLIGHT   ? zone.DaylightBias
                           : state == TIME_ZONE_ID_STANDARD ? zone.StandardBias
                                                            : 0);
  const COleDateTime expected =
      COleDateTime(2024, 1, 15, 12, 0, 0) - COleDateTimeSpan(0, 0, bias, 0);
  const COleDateTime date = reader.GetDate(L"0039");
  EXPECT_NEAR(static_cast<DATE>(expected), static_cast<DATE>(date), 0.5 / 86400) << "bias " << bias;
  if (getenv("ZEL_OUTLOOK_FIXED_ZONE")) {
    EXPECT_EQ(-330, bias);
    EXPECT_EQ(17, date.GetHour());
    EXPECT_EQ(30, date.GetMinute());
  }
}

TEST(OutlookStorage, NamedPropertyTable) {
  Storage msg;
  std::vector<BYTE> strings(4, 0);  // the first name does not start at 0
  const DWORD keywords = AppendName(strings, L"Keywords");
  WriteNamedProperties(msg.root(),
                       {{0x8003, 0x8580, 0x04},    // numeric name in a property set
                        {0x8005, 0x0020, 0x00},    // one-byte identifier: two digits
                        {0x8007, keywords, 0x05},  // string name
                        {0x8009, 0x7000, 0x05}},   // string offset beyond the stream
                       strings);
  Ref<IStorage> nameid;
  ASSERT_EQ(S_OK,
            msg.root()->OpenStorage(L"__nameid_version1.0", nullptr,
                                    STGM_READ | STGM_SHARE_EXCLUSIVE, nullptr, 0, nameid.out()));
  COutlookMsgStorage table(nameid.get());
  CZELStringArray ids;
  for (LPCWSTR id : {L"8003", L"8005", L"8007", L"8009", L"9000", L"8004"}) ids.Add(id);
  CZELPtrArray<COutlookMsgMapiTagMapping*> mappings;
  table.ReadNamedProperties(ids, mappings);
  std::vector<std::pair<std::wstring, std::wstring>> got;
  for (INT_PTR i = 0; i < mappings.GetSize(); ++i)
    got.emplace_back(W(mappings[i]->m_strTag), W(mappings[i]->m_strName));
  // 9000 lies beyond the entry stream; 8004 is an all-zero entry.
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"8003", L"8580"}, {L"8005", L"20"}, {L"8007", L"Keywords"}, {L"8004", L"00"}};
  EXPECT_EQ(expected, got);
}

TEST(OutlookStorage, NamedStringsAreReadOnlyWhenTheyLieInsideTheStringStream) {
  const struct {
    DWORD length;
    size_t streamSize;  // bytes of the string stream
    bool read;
  } cases[] = {{8, 12, true},
               {8, 11, false},
               {0x7FFFFFF0, 12, false},
               {0xFFFFFFFF, 12, false},
               {0, 4, true}};
  for (const auto& c : cases) {
    Storage msg;
    std::vector<BYTE> strings(c.streamSize, 'x');
    memcpy(strings.data(), &c.length, 4);
    WriteNamedProperties(msg.root(), {{0x8000, 0, 0x05}}, strings);
    Ref<IStorage> nameid;
    msg.root()->OpenStorage(L"__nameid_version1.0", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                            nullptr, 0, nameid.out());
    COutlookMsgStorage table(nameid.get());
    CZELStringArray ids;
    ids.Add(L"8000");
    CZELPtrArray<COutlookMsgMapiTagMapping*> mappings;
    table.ReadNamedProperties(ids, mappings);
    EXPECT_EQ(c.read ? 1 : 0, mappings.GetSize())
        << "length " << c.length << " in " << c.streamSize;
  }
}

TEST(OutlookStorage, EmptyEntryStreamGivesNoMappings) {
  Storage msg;
  WriteNamedProperties(msg.root(), {}, {});
  Ref<IStorage> nameid;
  msg.root()->OpenStorage(L"__nameid_version1.0", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE,
                          nullptr, 0, nameid.out());
  COutlookMsgStorage table(nameid.get());
  CZELStringArray ids;
  for (int i = 0; i < 100; ++i) ids.Add(L"8000");
  CZELPtrArray<COutlookMsgMapiTagMapping*> mappings;
  table.ReadNamedProperties(ids, mappings);
  EXPECT_EQ(0, mappings.GetSize());
}

TEST(OutlookStorage, MappedTagsReadTheStreamsOfTheMessagesId) {
  Storage msg;
  WriteUnicode(msg.root(), L"8003001F", L"account@x.com");
  WriteUnicode(msg.root(), L"8580001F", L"unmapped");
  COutlookMsgStorage reader(msg.root());
  // Before the table exists the tag is taken as it is.
  EXPECT_EQ(L"unmapped", W(reader.GetString(L"8580")));
  COutlookMsgTestAccess::AddTagMapping(reader, L"8003", L"8580");
  EXPECT_EQ(L"account@x.com", W(reader.GetString(L"8580")));
  // Names are compared exactly.
  COutlookMsgTestAccess::AddTagMapping(reader, L"8003", L"abcd");
  EXPECT_EQ(L"", W(reader.GetString(L"ABCD")));
}
