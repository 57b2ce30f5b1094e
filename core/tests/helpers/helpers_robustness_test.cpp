// The helpers' readers of outside input over mutated input: function texts,
// delimited lists, Base64 text (both decoders) and binary blocks from the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/helpers/Payload.h"
#include "core/helpers/StringArgs.h"
#include "core/helpers/ZELBinaryBuffer.h"
#include "core/helpers/ZELBinaryReader.h"
#include "core/helpers/ZELFunctionParser.h"
#include "zel/testing/Fuzz.h"

using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::FuzzOptions;
using zel::testing::FuzzText;
using zel::testing::GuardedBuffer;

namespace {

// Returning std::string gives the fuzz callbacks one return type on their several paths, as their
// lambdas deduce it. An empty string stands for a pass.
std::string Fail(const char* what) { return what; }

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Built from a text pointer alone, the reader decodes Base64, and GetSize is the decoded size. A
// short read comes back as ordinary text, which then goes through the comparisons like decoded
// bytes.
std::string ByReader(const char* text) {
  CZELBinaryReader reader(text);
  std::string bytes(reader.GetSize(), '\0');
  if (!bytes.empty() && reader.Read(bytes.data(), reader.GetSize()) != reader.GetSize())
    return "(short read)";
  return bytes;
}

// The length is passed along with the pointer, so a NUL inside the text does not end it as it does
// for the reader.
std::string ByPayload(const Bytes& text) {
  const auto payload =
      zel::Base64Decode(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
  return std::string(reinterpret_cast<const char*>(payload->data()), payload->size());
}

}  // namespace

TEST(HelpersRobustness, FunctionTexts) {
  GuardedBuffer buffer;
  FuzzOptions options;
  options.grammar.brackets = L"(){}[]";
  options.grammar.delimiters = L",;'\" \t";
  options.grammar.words = {L"Vertical", L"Gradient", L"Border", L"'a,b'"};
  FuzzText(
      {L"Vertical(Gradient(3DFace, White, 30%), Border(3DShadow, 3DHilight))",
       L"F('a,b', \"c\") rest", L"RGB{255, 128, 0}"},
      [&](const std::wstring& text) {
        // The parser gets a bare pointer, so the terminator is its only bound. The explicit Parse
        // repeats the constructor's work on mutated text as well.
        CZELFunctionParser parser(buffer.PlaceText(text));
        parser.Parse();
        // Everything found is a piece of the text.
        const int length = static_cast<int>(wcslen(text.c_str()));
        // The limit is measured up to the first NUL, because that is as far as the parser can see.
        // Trimming and taking off quotes can only shorten a piece, so even the whole text as a
        // single argument stays within it.
        if (parser.m_strName.GetLength() > length || parser.m_strTail.GetLength() > length)
          return Fail("a part longer than the text");
        for (int i = 0; i < parser.GetCount(); ++i)
          if (parser.GetArg(i).GetLength() > length)
            return Fail("an argument longer than the text");
        return std::string();
      },
      options);
}

TEST(HelpersRobustness, DelimitedLists) {
  const WCHAR fm = 0xF0FE;
  FuzzOptions options;
  options.grammar.delimiters = std::wstring(1, fm) + L",";
  FuzzText(
      {std::wstring(L"a") + fm + L"b" + fm + fm + L" c ", L"1,2,,3"},
      [&](const std::wstring& text) {
        const CString source(text.c_str());
        CStringArray items;
        SplitString(source, fm, items);
        CStringArgs args(source, fm);
        args.Trim();
        // Only the counts are compared, since Trim has changed the blanks in one of the lists.
        // Trimming must not drop items that become empty.
        if (args.GetCount() != items.GetSize()) return Fail("the two splits disagree");
        // The items joined again are the text.
        CString joined;
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
          // The separator goes before each item but the first. The join gives the text back only
          // if SplitString keeps empty items and blanks: the first sample must yield "a", "b", ""
          // and " c ".
          if (i) joined += fm;
          joined += items[i];
        }
        if (joined != source) return Fail("the items do not join back to the text");
        while (args.Next()) ArgToInt(args.GetCurrent());
        CString rest = source;
        // The result is not compared; the call just has to get through the mutated text. It works
        // on a copy, so the source stays as it was.
        SplitFirst(rest, fm);
        return std::string();
      },
      options);
}

TEST(HelpersRobustness, Base64BothDecoders) {
  GuardedBuffer buffer;
  std::vector<Bytes> samples;
  for (const std::string& plain :
       {std::string("hello world"), std::string("\0\xFF\x10\x80", 4), std::string(40, 'z')}) {
    CZELBinaryBuffer writer;
    writer.Write(plain.data(), static_cast<UINT>(plain.size()));
    const CStringA text = writer.GetBase64();
    samples.push_back(ToBytes(text.GetString()));
  }
  // Line breaks between groups and after the padding belong to the accepted input: this sample
  // decodes to "hello".
  samples.push_back(ToBytes("aGVs\r\nbG8=\r\n"));
  FuzzBytes(samples, [&](const Bytes& text) {
    // The reader takes a NUL-terminated text: one ending at the guard page.
    Bytes terminated(text.begin(), text.end());
    // The terminator becomes the last byte before the guard page, so a decoder that reads one byte
    // further faults at once.
    terminated.push_back(0);
    const char* guarded = reinterpret_cast<const char*>(buffer.Place(terminated));
    const std::string viaReader = ByReader(guarded);
    // The payload decoder reads exactly the text's bytes, NULs included.
    const std::string viaPayload = ByPayload(Bytes(text.begin(), text.end()));
    // With a NUL in the text the two see different input, the reader up to the NUL and the payload
    // decoder the whole, so their results are compared only without one.
    if (std::find(text.begin(), text.end(), BYTE(0)) == text.end() && viaReader != viaPayload)
      return Fail("the two decoders disagree");
    // What decodes encodes again to text that decodes to the same bytes.
    CZELBinaryBuffer writer;
    writer.Write(viaReader.data(), static_cast<UINT>(viaReader.size()));
    const CStringA again = writer.GetBase64();
    // Bytes are compared, not texts, because encoding normalizes the text: the sample with line
    // breaks comes back as "aGVsbG8=".
    if (ByReader(again.GetString()) != viaReader) return Fail("the bytes do not round-trip");
    return std::string();
  });
}

TEST(HelpersRobustness, BinaryBlocks) {
  GuardedBuffer buffer;
  CZELBinaryBuffer writer;
  writer.WriteInt(3);
  writer.WriteString(L"abc", TRUE);
  writer.WriteArchiveStringLength(2);
  writer.Write("hi", 2);
  writer.WriteDouble(1.5);
  writer.WriteInt(4);
  writer.WriteString(L"wxyz", FALSE);
  writer.WriteUInt64(~0ull);
  // The unmutated sample is 48 bytes: 4 + 10 + 4 + 2 + 8 + 4 + 8 + 8 in the order of the writes.
  Bytes sample(writer.m_nByteCount);
  writer.CopyTo(sample.data(), writer.m_nByteCount);
  FuzzBytes({sample}, [&](const Bytes& bytes) {
    const BYTE* data = buffer.Place(bytes);
    CZELBinaryReader reader(data, static_cast<UINT>(bytes.size()));
    UINT left = reader.GetBytesLeft();
    if (left != bytes.size()) return Fail("the reader does not start at the block's size");
    // Runs one read and checks that the bytes left did not grow. The count is unsigned, so a read
    // past the end that wrapped it round to a huge value would be caught too. An equal count is
    // accepted, as a read may consume nothing.
    auto step = [&](auto&& read) {
      read();
      const UINT now = reader.GetBytesLeft();
      const bool forward = now <= left;
      left = now;
      return forward;
    };
    bool forward = step([&] { reader.ReadInt(); });
    // With &= the later reads still run after a failed step, which && would skip.
    forward &= step([&] { reader.ReadString(L"default"); });
    forward &= step([&] { reader.ReadArchiveString(); });
    forward &= step([&] { reader.ReadDouble(); });
    // This read bypasses step because its value is needed. The variable left keeps the older
    // count, so the next step judges both reads together.
    const int count = reader.ReadInt();
    // Mutation can make the count negative, which is turned into zero here. A huge positive one is
    // passed on as it is, so the reader has to cope with more characters than the block holds.
    forward &= step([&] { reader.ReadChars(count < 0 ? 0 : count, L"dflt"); });
    forward &= step([&] { reader.ReadUInt64(); });
    forward &= step([&] { reader.ReadString(); });
    if (!forward) return Fail("a read moved backwards");
    return std::string();
  });
}
