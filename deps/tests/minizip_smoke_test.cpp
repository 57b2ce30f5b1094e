// minizip reads an archive that the test writes itself (zlib's raw deflate for
// the data), through the Win32 file functions of iowin32.
#include <gtest/gtest.h>

#include <windows.h>

#include <zlib.h>
#include <minizip/unzip.h>
// iowin32.h relies on the declarations of unzip.h (ioapi.h, zlib.h).
#include <minizip/iowin32.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string name;
  std::string text;
  bool deflate;
};

// Zip fields are little-endian, so the low byte goes first; bits above 16 are dropped.
void Put16(std::string &out, unsigned v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string &out, std::uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

std::string RawDeflate(const std::string &text) {
  z_stream s{};
  // The negative window size asks for raw deflate without zlib's header and checksum, which is
  // what a zip entry holds.
  EXPECT_EQ(deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY),
            Z_OK);
  // deflateBound gives room for the worst case, so one deflate call with Z_FINISH can complete the
  // stream; total_out then trims the rest. Empty text still produces a few bytes.
  std::string out(deflateBound(&s, text.size()), '\0');
  s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(text.data()));
  s.avail_in = static_cast<uInt>(text.size());
  s.next_out = reinterpret_cast<Bytef *>(out.data());
  s.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&s, Z_FINISH), Z_STREAM_END);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// A zip archive: local headers with data, central directory, end record.
// crcDelta corrupts the recorded CRC of every entry.
std::string MakeZip(const std::vector<Entry> &entries, std::uint32_t crcDelta = 0) {
  const unsigned dosTime = (12u << 11) | (30u << 5);
  const unsigned dosDate = ((2020u - 1980u) << 9) | (5u << 5) | 17u;
  // The central records are collected separately while the local entries are written, because they
  // have to follow all of the entries in the archive.
  std::string zip, central;
  for (const Entry &e : entries) {
    const std::string data = e.deflate ? RawDeflate(e.text) : e.text;
    // The CRC is taken over the uncompressed text, whichever method stores it.
    const std::uint32_t crc =
        crc32(0, reinterpret_cast<const Bytef *>(e.text.data()), static_cast<uInt>(e.text.size())) +
        crcDelta;
    const unsigned method = e.deflate ? Z_DEFLATED : 0;
    // Must be read before the local header is appended, because the central record points to the
    // header's first byte.
    const auto offset = static_cast<std::uint32_t>(zip.size());

    Put32(zip, 0x04034b50);
    Put16(zip, 20);
    Put16(zip, 0);
    Put16(zip, method);
    Put16(zip, dosTime);
    Put16(zip, dosDate);
    Put32(zip, crc);
    Put32(zip, static_cast<std::uint32_t>(data.size()));
    Put32(zip, static_cast<std::uint32_t>(e.text.size()));
    Put16(zip, static_cast<unsigned>(e.name.size()));
    Put16(zip, 0);
    zip += e.name;
    zip += data;

    Put32(central, 0x02014b50);
    Put16(central, 20);
    Put16(central, 20);
    Put16(central, 0);
    Put16(central, method);
    Put16(central, dosTime);
    Put16(central, dosDate);
    Put32(central, crc);
    Put32(central, static_cast<std::uint32_t>(data.size()));
    Put32(central, static_cast<std::uint32_t>(e.text.size()));
    Put16(central, static_cast<unsigned>(e.name.size()));
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put32(central, 0);
    Put32(central, offset);
    central += e.name;
  }
  // Taken before central is appended, so that it marks where the directory starts.
  const auto centralOffset = static_cast<std::uint32_t>(zip.size());
  zip += central;
  Put32(zip, 0x06054b50);
  Put16(zip, 0);
  Put16(zip, 0);
  Put16(zip, static_cast<unsigned>(entries.size()));
  Put16(zip, static_cast<unsigned>(entries.size()));
  Put32(zip, static_cast<std::uint32_t>(central.size()));
  Put32(zip, centralOffset);
  Put16(zip, 0);
  return zip;
}

class TempZip {
public:
  explicit TempZip(const std::string &bytes) {
    wchar_t dir[MAX_PATH];
    wchar_t file[MAX_PATH];
    EXPECT_NE(GetTempPathW(MAX_PATH, dir), 0u);
    // A unique number of 0 makes Windows choose a free name and create the file, which reserves
    // the name until the stream below overwrites it.
    EXPECT_NE(GetTempFileNameW(dir, L"zip", 0, file), 0u);
    path_ = file;
    // Binary mode keeps line feed bytes unchanged. The stream closes at the end of the
    // constructor, so the data is on disk before Open is called.
    std::ofstream out(path_.c_str(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // Archives should be closed before this runs, as Windows may refuse to delete a file that is
  // still open.
  ~TempZip() { DeleteFileW(path_.c_str()); }
  TempZip(const TempZip &) = delete;
  TempZip &operator=(const TempZip &) = delete;

  // The path is passed as wide characters, so the function table must be the W variant. The caller
  // closes the returned handle.
  unzFile Open() const {
    zlib_filefunc64_def functions{};
    fill_win32_filefunc64W(&functions);
    return unzOpen2_64(path_.c_str(), &functions);
  }

private:
  std::wstring path_;
};

std::string Repeat(const std::string &line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line + std::to_string(i) + "\n";
  return out;
}

// Covers a stored entry, a well compressible one, an empty one and one with NUL bytes. The length
// 13 of the last takes in the literal's closing NUL.
const std::vector<Entry> kEntries = {
    {"first.txt", "stored, not compressed", false},
    {"docs/readme.txt", Repeat("The quick brown fox jumps over the lazy dog ", 40), true},
    {"docs/empty.txt", "", true},
    {"last.bin", std::string("nul\0inside\xff\x01", 13), true},
};

TEST(MinizipSmoke, ReadsEveryEntryOfAnArchiveWrittenWithRawDeflate) {
  TempZip zip(MakeZip(kEntries));
  unzFile zf = zip.Open();
  ASSERT_NE(zf, nullptr);

  unz_global_info64 global{};
  ASSERT_EQ(unzGetGlobalInfo64(zf, &global), UNZ_OK);
  EXPECT_EQ(global.number_entry, kEntries.size());

  for (const Entry &e : kEntries) {
    SCOPED_TRACE(e.name);
    // The 1 asks for a case-sensitive name match.
    ASSERT_EQ(unzLocateFile(zf, e.name.c_str(), 1), UNZ_OK);
    unz_file_info64 info{};
    char name[64] = {};
    ASSERT_EQ(unzGetCurrentFileInfo64(zf, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
    EXPECT_EQ(std::string(name), e.name);
    EXPECT_EQ(info.uncompressed_size, e.text.size());
    EXPECT_EQ(info.compression_method, e.deflate ? static_cast<uLong>(Z_DEFLATED) : 0u);
    EXPECT_EQ(info.crc, crc32(0, reinterpret_cast<const Bytef *>(e.text.data()),
                              static_cast<uInt>(e.text.size())));
    // Compressing again with the same settings gives the same size, so no number has to be
    // hard-coded.
    EXPECT_EQ(info.compressed_size, e.deflate ? RawDeflate(e.text).size() : e.text.size());

    ASSERT_EQ(unzOpenCurrentFile(zf), UNZ_OK);
    // The 16 spare bytes let an entry that yields too much data show up as a longer text instead
    // of being cut off.
    std::string text(e.text.size() + 16, '\0');
    const int got = unzReadCurrentFile(zf, text.data(), static_cast<unsigned>(text.size()));
    ASSERT_GE(got, 0);
    text.resize(static_cast<size_t>(got));
    EXPECT_EQ(text, e.text);
    EXPECT_EQ(unzCloseCurrentFile(zf), UNZ_OK);
  }
  EXPECT_EQ(unzLocateFile(zf, "docs/missing.txt", 1), UNZ_END_OF_LIST_OF_FILE);
  EXPECT_EQ(unzClose(zf), UNZ_OK);
}

TEST(MinizipSmoke, ReportsAWrongCrc) {
  TempZip zip(MakeZip({kEntries[1]}, 1));
  unzFile zf = zip.Open();
  ASSERT_NE(zf, nullptr);
  ASSERT_EQ(unzLocateFile(zf, kEntries[1].name.c_str(), 1), UNZ_OK);
  ASSERT_EQ(unzOpenCurrentFile(zf), UNZ_OK);
  std::string text(kEntries[1].text.size(), '\0');
  // The data itself is intact, so the read succeeds. minizip compares the CRC on close, and only
  // once the whole entry has been read, so this read must reach the end.
  EXPECT_EQ(unzReadCurrentFile(zf, text.data(), static_cast<unsigned>(text.size())),
            static_cast<int>(text.size()));
  EXPECT_EQ(text, kEntries[1].text);
  EXPECT_EQ(unzCloseCurrentFile(zf), UNZ_CRCERROR);
  unzClose(zf);
}

TEST(MinizipSmoke, RejectsAFileThatIsNoArchive) {
  TempZip zip("this is not a zip archive at all");
  EXPECT_EQ(zip.Open(), nullptr);
}

}  // namespace
