// CZELImage loading, frames, transparent colour and metadata. Every fixture
// image is made here with FreeImage and written to a temporary folder, into a
// zip archive or into the resources of a copy of this program.
#include <gtest/gtest.h>

#include <windows.h>

#include <FreeImage.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/graphics/ZELImage.h"
#include "core/graphics/ZELImageFrame.h"

namespace {

using Bytes = std::vector<BYTE>;

// Set once by SetUpTestSuite, so PathOf is valid only inside tests of the ImageTest fixture.
// ImageMemory is a plain TEST and builds its own path instead.
std::wstring g_dir;

std::wstring PathOf(const std::wstring& name) { return g_dir + L"\\" + name; }

// CREATE_ALWAYS lets a loop reuse one name, as claims.bmp and cut.bin do: the old contents are
// replaced. The ASSERT leaves only this helper, not the calling test, and it is the reason the
// function returns void.
void WriteBytes(const std::wstring& path, const Bytes& bytes) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
}

// A file that cannot be opened gives an empty vector rather than a test failure, so callers that
// slice the result check its size first.
Bytes ReadBytes(const std::wstring& path) {
  Bytes bytes;
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(GetFileSize(h, nullptr));
  DWORD read = 0;
  ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(h);
  return bytes;
}

// A strip of equally wide columns in the given colours (top-down as seen).
FIBITMAP* MakeStrip(int columnWidth, int height, int bpp, const std::vector<RGBQUAD>& colours) {
  // The width follows from the colours: columns of 8 in two colours make a picture 16 wide. The
  // caller owns the bitmap and must unload it.
  FIBITMAP* dib = FreeImage_Allocate(columnWidth * static_cast<int>(colours.size()), height, bpp);
  for (int x = 0; x < columnWidth * static_cast<int>(colours.size()); ++x)
    for (int y = 0; y < height; ++y) {
      // Integer division picks the column: with columns of 8, x = 7 gives colour 0 and x = 8 gives
      // colour 1. Whole columns are filled, so FreeImage's bottom-up rows make no difference here.
      RGBQUAD c = colours[x / columnWidth];
      FreeImage_SetPixelColor(dib, x, y, &c);
    }
  return dib;
}

// RGBQUAD lists blue, green, red and then the reserved byte, which serves as alpha here. So {0, 0,
// 255, 255} is opaque red.
constexpr RGBQUAD kRed = {0, 0, 255, 255};
constexpr RGBQUAD kGreen = {0, 255, 0, 255};
constexpr RGBQUAD kBlue = {255, 0, 0, 255};
constexpr RGBQUAD kHalfWhite = {255, 255, 255, 128};

// The frame's pixel at x, y counted from the top.
RGBQUAD FramePixel(CZELImageFrame* frame, int x, int y) {
  // FreeImage counts rows from the bottom, so y is flipped: in a frame 3 high, y = 2 is row 0.
  // Frames are 32-bit even when cut from a 24-bit picture, so the colour can be read without a
  // palette.
  RGBQUAD q = {};
  FIBITMAP* pixels = frame->GetPixels();
  FreeImage_GetPixelColor(pixels, x, FreeImage_GetHeight(pixels) - 1 - y, &q);
  return q;
}

// Works on the whole loaded picture, which may still have a palette. FreeImage_GetPixelColor does
// not read palette bitmaps, so up to 8 bits per pixel the index is looked up in the palette by
// hand.
RGBQUAD ImagePixel(CZELImage& image, int x, int y) {
  RGBQUAD q = {};
  FIBITMAP* dib = image.GetBitmap();
  const unsigned row = FreeImage_GetHeight(dib) - 1 - y;
  BYTE index = 0;
  if (FreeImage_GetBPP(dib) <= 8 && FreeImage_GetPixelIndex(dib, x, row, &index))
    q = FreeImage_GetPalette(dib)[index];
  else
    FreeImage_GetPixelColor(dib, x, row, &q);
  return q;
}

// For colours that went through JPEG or palette quantisation and are not exact. The bytes are
// promoted to int before the subtraction, so nothing wraps: a difference of 39 passes and 40 does
// not.
bool Near(BYTE a, BYTE b) { return (a > b ? a - b : b - a) < 40; }

// An EXIF block (as the JPEG APP1 payload) with only the Orientation tag.
Bytes ExifWithOrientation(WORD orientation) {
  // The "Exif" marker with two zero bytes, then a little-endian TIFF header ("II", 42) whose
  // offset 8 points just past itself to the directory, then a count of one entry.
  Bytes b = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0};
  // Tag 0x0112 is Orientation, type 3 a 16-bit number, count 1. The value sits in the entry
  // itself, low byte first, and only that byte is filled, so orientation must stay below 256.
  const BYTE entry[] = {0x12, 0x01, 3, 0, 1, 0, 0, 0, static_cast<BYTE>(orientation), 0, 0, 0};
  b.insert(b.end(), entry, entry + sizeof(entry));
  // A zero offset to the next directory ends the chain.
  b.insert(b.end(), 4, 0);
  return b;
}

// A 16 x 8 JPEG, red on the left half and blue on the right, with an EXIF
// orientation and a comment.
std::wstring WriteExifJpeg(const std::wstring& name, WORD orientation) {
  FIBITMAP* dib = MakeStrip(8, 8, 24, {kRed, kBlue});
  Bytes exif = ExifWithOrientation(orientation);
  // The type, count and length have to be set before the value, because FreeImage_SetTagValue
  // checks them against each other and copies that many bytes.
  FITAG* tag = FreeImage_CreateTag();
  FreeImage_SetTagKey(tag, "ExifRaw");
  FreeImage_SetTagType(tag, FIDT_BYTE);
  FreeImage_SetTagCount(tag, static_cast<DWORD>(exif.size()));
  FreeImage_SetTagLength(tag, static_cast<DWORD>(exif.size()));
  FreeImage_SetTagValue(tag, exif.data());
  FreeImage_SetMetadata(FIMD_EXIF_RAW, dib, "ExifRaw", tag);
  // FreeImage_SetMetadata stored its own copy in the bitmap, so this tag is still ours to delete.
  FreeImage_DeleteTag(tag);
  FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, dib, "Comment", "made by the test");
  const std::wstring path = PathOf(name);
  // EXPECT and not ASSERT: an ASSERT cannot be used in a function that returns a value. After a
  // failed save the path is still returned, and the test then fails at its load.
  EXPECT_TRUE(FreeImage_SaveU(FIF_JPEG, dib, path.c_str(), JPEG_QUALITYSUPERB));
  FreeImage_Unload(dib);
  return path;
}

// --- Zip archives written by the test ---------------------------------------

void Put16(Bytes& out, unsigned v) {
  // Low byte first, as zip files store numbers; the cast drops whatever lies above it. 0x1234 is
  // written as 34 12.
  out.push_back(static_cast<BYTE>(v));
  out.push_back(static_cast<BYTE>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Zip entries hold a bare deflate stream. The negative window size leaves out the zlib header and
// checksum that would otherwise surround it.
Bytes RawDeflate(const Bytes& data) {
  z_stream s{};
  deflateInit2(&s, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the largest possible result, so a single deflate call with Z_FINISH can
  // complete the stream without a loop. The buffer is cut to the real length afterwards.
  Bytes out(deflateBound(&s, static_cast<uLong>(data.size())));
  s.next_in = const_cast<Bytef*>(data.data());
  s.avail_in = static_cast<uInt>(data.size());
  s.next_out = out.data();
  s.avail_out = static_cast<uInt>(out.size());
  deflate(&s, Z_FINISH);
  out.resize(s.total_out);
  deflateEnd(&s);
  return out;
}

// One file to be packed by MakeZip. The last two members let a test make the headers lie about the
// data while the packed bytes themselves stay intact.
struct ZipEntry {
  std::string name;
  Bytes data;
  std::uint32_t declaredSize = 0;  // 0: the real size
  // Added to the true CRC: 0 keeps the entry sound, 1 is enough for a mismatch.
  std::uint32_t crcDelta = 0;
};

// Builds the archive in memory: a local header and packed data for each entry, then the central
// directory, then the end record. The directory is collected on the side in the same pass, since
// it can only be appended once the entries are in place.
Bytes MakeZip(const std::vector<ZipEntry>& entries) {
  Bytes zip, central;
  for (const ZipEntry& e : entries) {
    const Bytes packed = RawDeflate(e.data);
    // The CRC and the size describe the unpacked data. Both headers get the same values, so a
    // false size or CRC is found only by comparing it with the data, not by comparing the headers.
    const std::uint32_t crc = crc32(0, e.data.data(), static_cast<uInt>(e.data.size())) + e.crcDelta;
    const std::uint32_t size = e.declaredSize ? e.declaredSize : static_cast<std::uint32_t>(e.data.size());
    // Must be taken before the local header is appended: the directory entry points to where that
    // header starts.
    const auto offset = static_cast<std::uint32_t>(zip.size());
    // The two headers share most of their fields in the same order. The conditions on local add
    // what only the directory entry has, making it 46 bytes long against 30.
    for (Bytes* out : {&zip, &central}) {
      const bool local = out == &zip;
      Put32(*out, local ? 0x04034b50 : 0x02014b50);
      if (!local) Put16(*out, 20);
      Put16(*out, 20);
      Put16(*out, 0);
      Put16(*out, Z_DEFLATED);
      Put16(*out, 0);
      Put16(*out, 0x5021);
      Put32(*out, crc);
      Put32(*out, static_cast<std::uint32_t>(packed.size()));
      Put32(*out, size);
      Put16(*out, static_cast<unsigned>(e.name.size()));
      Put16(*out, 0);
      // Only in the directory: comment length, disk number, two attribute fields, and the position
      // of the local header.
      if (!local) {
        Put16(*out, 0);
        Put16(*out, 0);
        Put16(*out, 0);
        Put32(*out, 0);
        Put32(*out, offset);
      }
      out->insert(out->end(), e.name.begin(), e.name.end());
      // The packed data follows the local header only; the directory entry ends with the name.
      if (local) out->insert(out->end(), packed.begin(), packed.end());
    }
  }
  // Taken before the directory is appended, for the same reason as the offset of each entry.
  const auto centralOffset = static_cast<std::uint32_t>(zip.size());
  zip.insert(zip.end(), central.begin(), central.end());
  Put32(zip, 0x06054b50);
  // Two 16-bit disk numbers in one write, both zero for an archive in one piece.
  Put32(zip, 0);
  // Written twice: the entries on this disk and the entries in total. The fields have 16 bits, so
  // an archive made here can hold at most 65535 entries.
  Put16(zip, static_cast<unsigned>(entries.size()));
  Put16(zip, static_cast<unsigned>(entries.size()));
  Put32(zip, static_cast<std::uint32_t>(central.size()));
  Put32(zip, centralOffset);
  Put16(zip, 0);
  return zip;
}

// The pointer from FreeImage_AcquireMemory belongs to the memory stream, so the bytes are copied
// out before the stream is closed. The bitmap stays with the caller.
Bytes EncodePng(FIBITMAP* dib) {
  FIMEMORY* mem = FreeImage_OpenMemory();
  FreeImage_SaveToMemory(FIF_PNG, dib, mem, 0);
  BYTE* data = nullptr;
  DWORD size = 0;
  FreeImage_AcquireMemory(mem, &data, &size);
  Bytes bytes(data, data + size);
  FreeImage_CloseMemory(mem);
  return bytes;
}

// Shared set-up for the tests that write fixtures: it starts FreeImage and creates the folder
// behind g_dir once for the suite. Tests share that folder, so a fixture name used twice is
// overwritten.
class ImageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FreeImage_Initialise(FALSE);
    // Sends FreeImage's own messages to stderr, so a fixture that cannot be saved or a picture
    // that is refused leaves its reason in the test output.
    FreeImage_SetOutputMessage([](FREE_IMAGE_FORMAT fif, const char* message) {
      fprintf(stderr, "FreeImage (%d): %s\n", static_cast<int>(fif), message);
    });
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process number keeps two runs at the same time out of each other's files. GetTempPathW
    // ends its result with a backslash, so none is added before the folder name.
    g_dir = std::wstring(temp) + L"zel_image_test_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(g_dir.c_str(), nullptr);
  }
  static void TearDownTestSuite() { FreeImage_DeInitialise(); }
};

// --- Formats -------------------------------------------------------------------

struct FormatCase {
  FREE_IMAGE_FORMAT fif;
  const wchar_t* file;
  // 8 makes WriteFormat draw in 24 bits and quantise; other depths are drawn directly.
  int bpp;  // of the fixture
  int flags;
  bool lossless;
  bool alpha;  // comes back with 32 bits per pixel
};

// Tests pick entries by position: 0 is the PNG, 2 the GIF and 5 the BMP. Add new formats at the
// end or adjust those indices.
const FormatCase kFormats[] = {
    {FIF_PNG, L"alpha.png", 32, 0, true, true},      {FIF_JPEG, L"plain.jpg", 24, JPEG_QUALITYSUPERB, false, false},
    {FIF_GIF, L"plain.gif", 8, 0, true, false},      {FIF_TIFF, L"plain.tif", 24, 0, true, false},
    {FIF_ICO, L"icon.ico", 32, 0, true, true},       {FIF_BMP, L"plain.bmp", 24, 0, true, false},
    {FIF_WEBP, L"plain.webp", 24, WEBP_LOSSLESS, true, false},
};

// Saves a 16 x 16 picture whose right half is red. The left half is half-transparent white where
// the format keeps alpha and green otherwise, so one set of pixel checks serves the whole table.
std::wstring WriteFormat(const FormatCase& c) {
  FIBITMAP* dib = MakeStrip(8, 16, c.bpp == 8 ? 24 : c.bpp, {c.alpha ? kHalfWhite : kGreen, kRed});
  if (c.bpp == 8) {
    // FreeImage_SetPixelColor cannot draw into a palette bitmap, so the strip is made in 24 bits
    // and reduced here. The quantiser returns a new bitmap, and the 24-bit one must be unloaded
    // separately.
    FIBITMAP* quantized = FreeImage_ColorQuantizeEx(dib, FIQ_NNQUANT, 16);
    FreeImage_Unload(dib);
    dib = quantized;
  }
  const std::wstring path = PathOf(c.file);
  EXPECT_TRUE(FreeImage_SaveU(c.fif, dib, path.c_str(), c.flags)) << c.file;
  FreeImage_Unload(dib);
  return path;
}

// Loads each fixture once by path and once from its bytes. The two must agree on the size, but
// only the load by path leaves a source behind.
TEST_F(ImageTest, EveryFormatLoadsFromFileAndMemory) {
  for (const FormatCase& c : kFormats) {
    SCOPED_TRACE(testing::Message() << "file " << CStringA(c.file).GetString());
    const std::wstring path = WriteFormat(c);
    EXPECT_TRUE(CZELImage::IsImageFile(path.c_str()));
    CZELImage image;
    ASSERT_TRUE(image.Load(path.c_str()));
    EXPECT_EQ(image.GetSource(), CString(path.c_str()));
    EXPECT_EQ(image.GetFrameWidth(), 16);
    EXPECT_EQ(image.GetHeight(), 16);
    EXPECT_EQ(image.Is32Bit(), c.alpha);
    // Column 12 lies in the right half (8 to 15), which is red in each format. Near is needed for
    // JPEG and for the quantised GIF.
    const RGBQUAD right = ImagePixel(image, 12, 3);
    EXPECT_TRUE(Near(right.rgbRed, 255) && Near(right.rgbGreen, 0) && Near(right.rgbBlue, 0));
    // The alpha is compared exactly: the formats marked so, PNG and ICO, store it without loss.
    if (c.alpha) {
      EXPECT_EQ(ImagePixel(image, 2, 2).rgbReserved, 128);
    }

    const Bytes bytes = ReadBytes(path);
    CZELImage fromMemory;
    ASSERT_TRUE(fromMemory.LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())));
    EXPECT_EQ(fromMemory.GetFrameWidth(), 16);
    EXPECT_TRUE(fromMemory.GetSource().IsEmpty());
  }
}

// One image object takes the damaged inputs of a format in turn. A failed load therefore also has
// to drop whatever an earlier, tolerated input left in it.
TEST_F(ImageTest, DamagedDataFailsWithoutCrashing) {
  for (const FormatCase& c : kFormats) {
    SCOPED_TRACE(testing::Message() << "file " << CStringA(c.file).GetString());
    const Bytes bytes = ReadBytes(WriteFormat(c));
    // The slices below reach 12 bytes in and the noise starts at 16, so a shorter fixture would
    // make them meaningless or run past its end.
    ASSERT_GT(bytes.size(), 32u);
    CZELImage image;
    // The signature alone, or the header cut short.
    for (DWORD size : {DWORD{4}, DWORD{12}}) {
      EXPECT_FALSE(image.LoadFromMemory(bytes.data(), size)) << size;
      EXPECT_TRUE(image.IsEmpty());
    }
    // Cut in the middle, and overwritten after the header: the result may be
    // a partial picture for forms that tolerate it, but a loaded image is whole.
    Bytes half(bytes.begin(), bytes.begin() + bytes.size() / 2);
    Bytes noisy = bytes;
    // A fixed pattern rather than random bytes, so a failure repeats. The first 16 bytes stay,
    // which lets the format still be recognised: byte 16 becomes 2103 mod 256 = 55.
    for (size_t i = 16; i < noisy.size(); ++i) noisy[i] = static_cast<BYTE>(i * 131 + 7);
    for (const Bytes* damaged : {&half, &noisy}) {
      if (image.LoadFromMemory(damaged->data(), static_cast<DWORD>(damaged->size()))) {
        EXPECT_GT(image.GetFrameWidth(), 0);
        EXPECT_GT(image.GetHeight(), 0);
      } else {
        EXPECT_TRUE(image.IsEmpty());
      }
    }
    // A truncated file does too, and so does a file of noise.
    const std::wstring cut = PathOf(L"cut.bin");
    WriteBytes(cut, Bytes(bytes.begin(), bytes.begin() + 12));
    EXPECT_FALSE(image.Load(cut.c_str()));
    EXPECT_TRUE(image.IsEmpty());
  }
  // PNG checks every chunk: a truncated PNG never loads.
  const Bytes png = ReadBytes(WriteFormat(kFormats[0]));
  CZELImage image;
  EXPECT_FALSE(image.LoadFromMemory(png.data(), static_cast<DWORD>(png.size() / 2)));
}

// A header that claims more pixels than a picture of its size can hold (past
// 1024 x 1024, 1024 pixels a byte) is refused before anything is allocated,
// from memory and from a file alike.
TEST_F(ImageTest, AHeaderClaimingTooManyPixelsIsRefused) {
  // The file has 102 bytes, and 102 x 1024 is far below 1024 x 1024, so 1048576 pixels is the
  // bound in force. 1025 x 1024 = 1049600 lies just past it. 3 x 0x7FFFFFFF = 6442450941 does not
  // fit in 32 bits, so a product that wraps could slip under the bound.
  const struct {
    LONG width, height;
    bool loads;
  } cases[] = {{5, 3, true},           {0x04000005, 3, false}, {0x7FFF, 0x7FFF, false},
               {3, 0x7FFFFFFF, false}, {5, 0x00BE0003, false}, {1025, 1024, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // A 24-bit BMP with the pixels of 5 x 3 whatever the header says.
    Bytes bmp(14 + 40 + 48, 0);
    // The pixels start at 54 = 14 + 40. A row of 5 pixels takes 15 bytes and is padded to 16, so 3
    // rows fill the 48 bytes reserved above.
    BITMAPFILEHEADER file = {0x4D42, static_cast<DWORD>(bmp.size()), 0, 0, 54};
    BITMAPINFOHEADER info = {40, c.width, c.height, 1, 24, BI_RGB, 0, 2835, 2835, 0, 0};
    memcpy(bmp.data(), &file, 14);
    memcpy(bmp.data() + 14, &info, 40);
    CZELImage image;
    // The double negation turns a BOOL into a bool, so that it compares with the expected value
    // whatever nonzero number it holds.
    EXPECT_EQ(!!image.LoadFromMemory(bmp.data(), static_cast<DWORD>(bmp.size())), c.loads);
    EXPECT_EQ(!!image.IsEmpty(), !c.loads);
    const std::wstring path = PathOf(L"claims.bmp");
    WriteBytes(path, bmp);
    // The same bytes again as a file, because a check made only on the way from memory would not
    // cover this one.
    EXPECT_EQ(!!image.Load(path.c_str()), c.loads);
  }
}

// A GIF frame larger than the bound is refused, whatever the screen size says.
TEST_F(ImageTest, AGifFrameClaimingTooManyPixelsIsRefused) {
  // The screen stays 5 x 3 in both rounds and only the frame grows. A check of the screen size
  // alone would accept 65535 x 65535, which is more than four thousand million pixels.
  for (const WORD side : {WORD{3}, WORD{0xFFFF}}) {
    SCOPED_TRACE(side);
    const bool loads = side == 3;
    // A 5 x 3 screen with a two-colour table, one frame of side x side.
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 5, 0, 3, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
    const Bytes frame = {
        0x2C, 0, 0,    0,    0, BYTE(side), BYTE(side >> 8), BYTE(side), BYTE(side >> 8), 0,
        2,    2, 0x44, 0x01, 0, 0x3B};
    gif.insert(gif.end(), frame.begin(), frame.end());
    CZELImage image;
    EXPECT_EQ(!!image.LoadFromMemory(gif.data(), static_cast<DWORD>(gif.size())), loads);
    const std::wstring path = PathOf(L"claims.gif");
    WriteBytes(path, gif);
    EXPECT_EQ(!!image.Load(path.c_str()), loads);
  }
}

// --- References ----------------------------------------------------------------

TEST_F(ImageTest, EmptyTextClearsAndDirectoryKeepsTheImage) {
  // Load returns false in three cases here with different effects: a directory leaves the old
  // picture and source alone, while empty text and a missing file clear them. The result alone
  // does not tell a caller whether the image is still there.
  const std::wstring path = WriteFormat(kFormats[5]);
  CZELImage image;
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_FALSE(image.Load(g_dir.c_str()));
  EXPECT_FALSE(image.IsEmpty());
  EXPECT_EQ(image.GetSource(), CString(path.c_str()));
  EXPECT_FALSE(image.Load(L""));
  EXPECT_TRUE(image.IsEmpty());
  EXPECT_TRUE(image.GetSource().IsEmpty());
  // A failed load leaves the image empty too.
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_FALSE(image.Load(PathOf(L"missing.png").c_str()));
  EXPECT_TRUE(image.IsEmpty());
}

// A '#' normally separates a container from the entry inside it. Here the whole text names an
// existing file, and that reading must win, or "icon" would be taken for the container.
TEST_F(ImageTest, FileNameWithHashLoadsAsAFile) {
  FIBITMAP* dib = MakeStrip(4, 4, 24, {kRed});
  const std::wstring path = PathOf(L"icon#1.png");
  ASSERT_TRUE(FreeImage_SaveU(FIF_PNG, dib, path.c_str(), 0));
  FreeImage_Unload(dib);
  CZELImage image;
  EXPECT_TRUE(image.Load(path.c_str()));
  EXPECT_EQ(image.GetFrameWidth(), 4);
  EXPECT_TRUE(CZELImage::IsImageFile(path.c_str()));
  const std::wstring text = PathOf(L"notes.txt");
  WriteBytes(text, {'h', 'e', 'l', 'l', 'o'});
  EXPECT_FALSE(CZELImage::IsImageFile(text.c_str()));
  // The extension is not enough: a file that does not exist is no image file even when it is
  // called .png.
  EXPECT_FALSE(CZELImage::IsImageFile(PathOf(L"missing.png").c_str()));
  EXPECT_FALSE(image.Load(text.c_str()));
}

// The reference gives only a file name, so folders inside the archive are ignored. The two
// save.png entries differ in width (6 and 5), which shows which one was taken, and save.txt stands
// first to show that the extension counts.
TEST_F(ImageTest, ZipEntryIsFoundByFileNameWithoutCase) {
  FIBITMAP* red = MakeStrip(6, 3, 24, {kRed});
  FIBITMAP* blue = MakeStrip(5, 3, 24, {kBlue});
  const std::wstring zipPath = PathOf(L"icons.zip");
  WriteBytes(zipPath, MakeZip({{"readme/save.txt", {'x'}}, {"toolbar/save.png", EncodePng(red)},
                               {"other/save.png", EncodePng(blue)}}));
  CZELImage image;
  ASSERT_TRUE(image.Load((zipPath + L"#Save.PNG").c_str()));
  EXPECT_EQ(image.GetFrameWidth(), 6);  // the first matching entry
  // The source keeps the reference as it was asked for, not the spelling of the entry found.
  EXPECT_EQ(image.GetSource(), CString((zipPath + L"#Save.PNG").c_str()));
  EXPECT_FALSE(image.Load((zipPath + L"#missing.png").c_str()));
  EXPECT_TRUE(image.IsEmpty());

  // Damaged entries: a CRC that does not match, a size declared far beyond
  // the archive, and a declared size smaller than the data.
  const Bytes png = EncodePng(red);
  // The initialisers follow ZipEntry: name, data, declared size, CRC delta. Exactly one of the
  // last two is false in each archive, so each refusal has a single cause.
  const struct {
    const wchar_t* name;
    ZipEntry entry;
  } kBad[] = {
      {L"crc.zip", {"a.png", png, 0, 1}},
      {L"huge.zip", {"a.png", png, 0x7FFF0000u, 0}},
      {L"short.zip", {"a.png", png, static_cast<std::uint32_t>(png.size() / 2), 0}},
  };
  for (const auto& bad : kBad) {
    const std::wstring path = PathOf(bad.name);
    WriteBytes(path, MakeZip({bad.entry}));
    EXPECT_FALSE(image.Load((path + L"#a.png").c_str())) << CStringA(bad.name).GetString();
    EXPECT_TRUE(image.IsEmpty());
  }
  FreeImage_Unload(red);
  FreeImage_Unload(blue);
}

// Relies on resources linked into this test program: 101 and LOGO must both be 2 pixels wide, blue
// then red. A number after '#' is taken as a resource number, other text as a name.
TEST_F(ImageTest, ResourcesOfThisProgramLoadByNumberAndName) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  for (const wchar_t* name : {L"101", L"LOGO"}) {
    CZELImage image;
    ASSERT_TRUE(image.Load((std::wstring(exe) + L"#" + name).c_str())) << CStringA(name).GetString();
    EXPECT_EQ(image.GetFrameWidth(), 2);
    EXPECT_EQ(ImagePixel(image, 0, 0).rgbBlue, 255);
    EXPECT_EQ(ImagePixel(image, 1, 0).rgbRed, 255);
  }
  CZELImage image;
  EXPECT_TRUE(image.LoadFromResource(GetModuleHandleW(nullptr), 101u));
  EXPECT_FALSE(image.LoadFromResource(GetModuleHandleW(nullptr), 999u));
  EXPECT_FALSE(image.Load((std::wstring(exe) + L"#NOSUCH").c_str()));
}

// A header-less DIB as RT_BITMAP and RT_ICON keep it: header, colours, pixels.
Bytes Dib(DWORD headerSize, WORD bpp, DWORD colours, int width, int height, const Bytes& pixels) {
  // A BITMAPV5HEADER begins with the same fields as a BITMAPINFOHEADER. Filling the long one and
  // copying only headerSize bytes therefore gives either kind of header.
  Bytes dib(headerSize, 0);
  BITMAPV5HEADER h = {};
  h.bV5Size = headerSize;
  h.bV5Width = width;
  h.bV5Height = height;
  h.bV5Planes = 1;
  h.bV5BitCount = bpp;
  h.bV5Compression = BI_RGB;
  h.bV5ClrUsed = colours;
  h.bV5CSType = 0x73524742;  // LCS_sRGB
  memcpy(dib.data(), &h, headerSize);
  const RGBQUAD palette[4] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}, {255, 255, 255, 0}};
  // Copies the first entries of the table of red, green, blue and white. At most 4 colours can be
  // asked for; 0 leaves the table out.
  dib.insert(dib.end(), reinterpret_cast<const BYTE*>(palette), reinterpret_cast<const BYTE*>(palette) + colours * 4);
  dib.insert(dib.end(), pixels.begin(), pixels.end());
  return dib;
}

TEST_F(ImageTest, GeneratedResourcesOfEveryTypeLoad) {
  wchar_t exe[MAX_PATH];
  GetModuleFileNameW(nullptr, exe, MAX_PATH);
  const std::wstring module = PathOf(L"resources.exe");
  // The resources go into a copy, because the file of a running program cannot be rewritten.
  ASSERT_TRUE(CopyFileW(exe, module.c_str(), FALSE));

  FIBITMAP* green = MakeStrip(3, 3, 24, {kGreen});
  const Bytes png = EncodePng(green);
  FreeImage_Unload(green);
  // 4 x 1, 8 bits, a 4-colour table: the pixels do not start at 54.
  const Bytes paletted = Dib(sizeof(BITMAPINFOHEADER), 8, 4, 4, 1, {0, 1, 2, 3});
  // 2 x 1, 24 bits behind a V5 header.
  const Bytes v5 = Dib(sizeof(BITMAPV5HEADER), 24, 0, 2, 1, {0, 0, 255, 255, 0, 0, 0, 0});
  // 2 x 2 icon image, 32 bits, colour then AND mask; the height counts both.
  Bytes iconPixels;
  // Four opaque green pixels, blue byte first. The mask after them has 2 rows of 2 bits, each
  // padded to 4 bytes, which gives the 8 zero bytes.
  for (int i = 0; i < 4; ++i) iconPixels.insert(iconPixels.end(), {0, 255, 0, 255});
  iconPixels.insert(iconPixels.end(), 8, 0);
  const Bytes icon = Dib(sizeof(BITMAPINFOHEADER), 32, 0, 2, 4, iconPixels);

  // FALSE keeps the resources the copy already has and adds the new ones to them.
  HANDLE update = BeginUpdateResourceW(module.c_str(), FALSE);
  ASSERT_NE(update, nullptr);
  const WORD lang = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
  auto put = [&](LPCWSTR type, LPCWSTR name, const Bytes& data) {
    EXPECT_TRUE(UpdateResourceW(update, type, name, lang, const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size())));
  };
  put(L"PNG", L"PICT", png);
  put(RT_BITMAP, MAKEINTRESOURCEW(200), paletted);
  put(RT_BITMAP, MAKEINTRESOURCEW(201), v5);
  put(RT_ICON, MAKEINTRESOURCEW(300), icon);
  // The file is written only here, so loads from the module must come after this call. FALSE
  // commits the changes, TRUE would discard them.
  ASSERT_TRUE(EndUpdateResourceW(update, FALSE));

  CZELImage image;
  // No type is given in the reference, so the name alone has to find a resource of the custom type
  // "PNG".
  ASSERT_TRUE(image.Load((module + L"#PICT").c_str()));
  EXPECT_EQ(ImagePixel(image, 1, 1).rgbGreen, 255);

  ASSERT_TRUE(image.Load((module + L"#200").c_str()));
  ASSERT_EQ(image.GetFrameWidth(), 4);
  const RGBQUAD expected[4] = {kRed, kGreen, kBlue, {255, 255, 255, 0}};
  for (int x = 0; x < 4; ++x) {
    const RGBQUAD q = ImagePixel(image, x, 0);
    // Compared without the fourth byte, which is 255 in the constants and 0 in the resource's
    // colour table. A wrong start of the pixels would shift the colours: they begin at 40 + 16 =
    // 56.
    EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), RGB(expected[x].rgbRed, expected[x].rgbGreen, expected[x].rgbBlue))
        << x;
  }

  ASSERT_TRUE(image.Load((module + L"#201").c_str()));
  ASSERT_EQ(image.GetFrameWidth(), 2);
  EXPECT_EQ(ImagePixel(image, 0, 0).rgbRed, 255);
  EXPECT_EQ(ImagePixel(image, 1, 0).rgbBlue, 255);

  ASSERT_TRUE(image.Load((module + L"#300").c_str()));
  EXPECT_EQ(image.GetFrameWidth(), 2);
  // The header says 4, which counts colour rows and mask rows together; the picture itself has
  // half of that.
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(ImagePixel(image, 0, 0).rgbGreen, 255);
}

// --- Raw memory from the host --------------------------------------------------

TEST_F(ImageTest, RawAddressesAreCheckedBeforeReading) {
  // A 16 x 16 BMP with 24 bits takes 54 + 16 x 48 = 822 bytes, which fits into one page, as the
  // block below needs.
  const Bytes bmp = ReadBytes(WriteFormat(kFormats[5]));
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  const DWORD page = info.dwPageSize;
  // Two pages, the second not accessible: the image ends exactly at the edge.
  BYTE* block = static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  ASSERT_NE(block, nullptr);
  ASSERT_LE(bmp.size(), page);
  DWORD old = 0;
  ASSERT_TRUE(VirtualProtect(block + page, page, PAGE_NOACCESS, &old));
  // Placed so that the last byte of the picture is the last accessible byte. Reading one byte
  // further would raise an access violation instead of going unnoticed.
  BYTE* start = block + page - bmp.size();
  memcpy(start, bmp.data(), bmp.size());

  CZELImage image;
  EXPECT_TRUE(image.LoadFromAddress(reinterpret_cast<INT_PTR>(start), static_cast<long>(bmp.size())));
  EXPECT_EQ(image.GetFrameWidth(), 16);
  // One byte too many reaches the inaccessible page: nothing is read.
  EXPECT_FALSE(image.LoadFromAddress(reinterpret_cast<INT_PTR>(start), static_cast<long>(bmp.size() + 1)));
  EXPECT_TRUE(image.IsEmpty());
  EXPECT_FALSE(CZELImage::IsReadableMemory(block + page, 1));
  EXPECT_TRUE(CZELImage::IsReadableMemory(block, page));
  // A null address, a zero size and a negative size are refused as well, without regard to what
  // the memory holds.
  EXPECT_FALSE(image.LoadFromAddress(0, 100));
  EXPECT_FALSE(image.LoadFromAddress(reinterpret_cast<INT_PTR>(start), 0));
  EXPECT_FALSE(image.LoadFromAddress(reinterpret_cast<INT_PTR>(start), -5));
  // Start plus size is 0x80000000, one more than the largest signed 32-bit number, so the end of
  // the range has to be worked out without overflow.
  EXPECT_FALSE(image.LoadFromAddress(static_cast<INT_PTR>(0x7FFF0000), 0x10000));
  // Reserved but not committed.
  BYTE* reserved = static_cast<BYTE*>(VirtualAlloc(nullptr, page, MEM_RESERVE, PAGE_READWRITE));
  EXPECT_FALSE(image.LoadFromAddress(reinterpret_cast<INT_PTR>(reserved), 64));
  // MEM_RELEASE requires a size of 0 and frees the whole reservation.
  VirtualFree(reserved, 0, MEM_RELEASE);
  VirtualFree(block, 0, MEM_RELEASE);
}

// A BMP whose header asks for pixels of more than 2 GB, at the edge of an
// inaccessible page: the block is read no further than its end, and so many
// pixels are not allocated.
TEST(ImageMemory, AHeaderAskingForGigabytesReadsNoFurtherThanTheBlock) {
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  const DWORD page = info.dwPageSize;
  BYTE* block = static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
  ASSERT_NE(block, nullptr);
  DWORD old = 0;
  ASSERT_TRUE(VirtualProtect(block + page, page, PAGE_NOACCESS, &old));
  // 250 bytes in all, matching the 0xFA in the header's size field. The bytes after the header are
  // filler, so the claimed pixels are not there.
  std::vector<BYTE> bmp(250, 0x63);
  const BYTE header[54] = {'B', 'M', 0xFA, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                           0x09, 0, 0, 0x08,  // width 0x08000009
                           7, 0, 0, 0, 1, 0, 24, 0};
  // 0x08000009 x 7 is 939524159 pixels, and at 3 bytes each about 2.8 thousand million bytes, past
  // what a signed 32-bit size can hold.
  memcpy(bmp.data(), header, sizeof(header));
  BYTE* start = block + page - bmp.size();
  memcpy(start, bmp.data(), bmp.size());
  // 939 million pixels are more than a picture may have: refused at once.
  CZELImage image;
  EXPECT_FALSE(image.LoadFromMemory(start, static_cast<DWORD>(bmp.size())));
  EXPECT_TRUE(image.IsEmpty());
  // The same header as a file.
  wchar_t dir[MAX_PATH];
  GetTempPathW(MAX_PATH, dir);
  const std::wstring path = std::wstring(dir) + L"zel-huge-header.bmp";
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(f, bmp.data(), static_cast<DWORD>(bmp.size()), &written, nullptr);
  CloseHandle(f);
  // LoadFile is called directly here, while the other file tests go through Load.
  EXPECT_FALSE(image.LoadFile(path.c_str()));
  DeleteFileW(path.c_str());
  VirtualFree(block, 0, MEM_RELEASE);
}

// --- Metafiles -----------------------------------------------------------------

Bytes MakeEmfBytes() {
  // With no file name the metafile is recorded in memory. CloseEnhMetaFile turns the device
  // context into a handle, which must be deleted once its bits are copied.
  HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
  Rectangle(dc, 0, 0, 40, 20);
  HENHMETAFILE emf = CloseEnhMetaFile(dc);
  // The first call, with no buffer, only returns the size needed; the second one fills the vector.
  Bytes bytes(GetEnhMetaFileBits(emf, 0, nullptr));
  GetEnhMetaFileBits(emf, static_cast<UINT>(bytes.size()), bytes.data());
  DeleteEnhMetaFile(emf);
  return bytes;
}

// A metafile stays a metafile: GetMetaFile returns a handle while GetBitmap, the frame bitmaps and
// the metadata stay empty. Code that uses GetBitmap must expect null for such an image.
TEST_F(ImageTest, MetafilesLoadAndDamagedHeadersAreRefused) {
  const Bytes emf = MakeEmfBytes();
  CZELImage image;
  ASSERT_TRUE(image.LoadFromMemory(emf.data(), static_cast<DWORD>(emf.size())));
  EXPECT_NE(image.GetMetaFile(), nullptr);
  EXPECT_EQ(image.GetBitmap(), nullptr);
  // Lower bounds only, because the size of the drawn 40 x 20 rectangle passes through the units of
  // the reference device.
  EXPECT_GT(image.GetFrameWidth(), 30);
  EXPECT_GT(image.GetHeight(), 10);
  EXPECT_FALSE(image.Is32Bit());
  EXPECT_EQ(image.GetFrameBitmap(0), nullptr);
  EXPECT_TRUE(image.GetMetadataModels(L'|').IsEmpty());
  EXPECT_TRUE(image.GetMetadataTag(1, L"Orientation", L'|').IsEmpty());

  const std::wstring file = PathOf(L"shape.emf");
  WriteBytes(file, emf);
  EXPECT_TRUE(image.Load(file.c_str()));
  EXPECT_NE(image.GetMetaFile(), nullptr);

  std::unique_ptr<CZELImage> copy(image.Clone());
  EXPECT_NE(copy->GetMetaFile(), nullptr);
  // The clone needs a handle of its own, otherwise clearing one image would take the picture from
  // the other.
  EXPECT_NE(copy->GetMetaFile(), image.GetMetaFile());
  EXPECT_EQ(copy->GetFrameWidth(), image.GetFrameWidth());

  // A Windows metafile, plain from memory and placeable from a file.
  HDC wdc = CreateMetaFileW(nullptr);
  Rectangle(wdc, 0, 0, 30, 30);
  HMETAFILE hwmf = CloseMetaFile(wdc);
  Bytes wmfBits(GetMetaFileBitsEx(hwmf, 0, nullptr));
  GetMetaFileBitsEx(hwmf, static_cast<UINT>(wmfBits.size()), wmfBits.data());
  DeleteMetaFile(hwmf);
  EXPECT_TRUE(image.LoadFromMemory(wmfBits.data(), static_cast<DWORD>(wmfBits.size())));
  EXPECT_NE(image.GetMetaFile(), nullptr);
  // The 22-byte header that makes a metafile placeable: the key in two words, a handle, the box 0,
  // 0, 30, 30, the units per inch, two reserved words and the checksum.
  WORD placeable[11] = {0xCDD7, 0x9AC6, 0, 0, 0, 30, 30, 1440, 0, 0, 0};
  // The checksum is the XOR of the ten words before it. It starts at 0 in the table, so it can be
  // built up in place.
  for (int i = 0; i < 10; ++i) placeable[10] ^= placeable[i];
  Bytes withHeader(reinterpret_cast<BYTE*>(placeable), reinterpret_cast<BYTE*>(placeable) + 22);
  withHeader.insert(withHeader.end(), wmfBits.begin(), wmfBits.end());
  const std::wstring wmfFile = PathOf(L"shape.wmf");
  WriteBytes(wmfFile, withHeader);
  EXPECT_TRUE(image.Load(wmfFile.c_str()));
  EXPECT_NE(image.GetMetaFile(), nullptr);
  EXPECT_TRUE(image.LoadFromMemory(withHeader.data(), static_cast<DWORD>(withHeader.size())));
  // Cut short, the placeable one is refused.
  EXPECT_FALSE(image.LoadFromMemory(withHeader.data(), static_cast<DWORD>(withHeader.size() - 6)));

  // The header claims more bytes than there are.
  EXPECT_FALSE(image.LoadFromMemory(emf.data(), static_cast<DWORD>(emf.size() - 8)));
  // A bare 18-byte header that claims 0xFFFF words, or 131070 bytes. The size field counts words,
  // not bytes.
  Bytes wmf = {1, 0, 9, 0, 0, 3, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(image.LoadFromMemory(wmf.data(), static_cast<DWORD>(wmf.size())));
  EXPECT_TRUE(image.IsEmpty());
}

// --- Frames and the transparent colour -----------------------------------------

TEST_F(ImageTest, FrameCountFollowsTheWidth) {
  // An empty image does not remember a requested count: it stays at one frame, and the count must
  // be set after loading.
  CZELImage image;
  image.SetFrameCount(3);
  EXPECT_EQ(image.GetFrameCount(), 1);  // nothing loaded
  FIBITMAP* narrow = MakeStrip(8, 2, 24, {kRed});
  const Bytes png = EncodePng(narrow);
  FreeImage_Unload(narrow);
  ASSERT_TRUE(image.LoadFromMemory(png.data(), static_cast<DWORD>(png.size())));
  const struct {
    // The strip is 8 wide. Asking for 3 gives frames of 8 / 3 = 2 and leaves two columns over,
    // which is accepted. Asking for 5 would leave frames one pixel wide and falls back to a single
    // frame, as zero and negative counts do.
    int asked, count, width;
  } kCases[] = {{5, 1, 8}, {4, 4, 2}, {0, 1, 8}, {-2, 1, 8}, {3, 3, 2}};
  for (const auto& c : kCases) {
    image.SetFrameCount(c.asked);
    EXPECT_EQ(image.GetFrameCount(), c.count) << c.asked;
    EXPECT_EQ(image.GetFrameWidth(), c.width) << c.asked;
    EXPECT_EQ(image.GetFrameRect(), CRect(0, 0, c.width, 2));
  }
}

TEST_F(ImageTest, FramesAreCutFromTheStripAndCached) {
  FIBITMAP* strip = MakeStrip(4, 3, 24, {kRed, kGreen, kBlue, kRed});
  const Bytes png = EncodePng(strip);
  FreeImage_Unload(strip);
  CZELImage image;
  ASSERT_TRUE(image.LoadFromMemory(png.data(), static_cast<DWORD>(png.size())));
  // The first and last columns are red, the colour at the top left. Without "None" the automatic
  // colour could make them transparent.
  image.SetTransparentColor(L"None");
  image.SetFrameCount(4);
  EXPECT_EQ(image.GetFrame(4), nullptr);
  EXPECT_EQ(image.GetFrame(-1), nullptr);
  CZELImageFrame* third = image.GetFrame(2);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(FreeImage_GetWidth(third->GetPixels()), 4u);
  EXPECT_EQ(FreeImage_GetBPP(third->GetPixels()), 32u);
  // Pixel 3, 2 of the frame is column 2 x 4 + 3 = 11 of the strip, and 11 / 4 = 2 is the blue one.
  // The last column and the bottom row also catch a cut that is off by one.
  EXPECT_EQ(FramePixel(third, 3, 2).rgbBlue, 255);
  EXPECT_EQ(FramePixel(third, 3, 2).rgbReserved, 255);
  // GetFrame returns the object held in the cache, so the pointer is not the caller's to delete.
  EXPECT_EQ(image.GetFrames().GetAt(2), third);
  HBITMAP bitmap = image.GetFrameBitmap(1);
  EXPECT_NE(bitmap, nullptr);
  // Unlike a frame, the bitmap handle belongs to the caller.
  DeleteObject(bitmap);
  EXPECT_EQ(image.GetFrameBitmap(7), nullptr);
  image.SetFrameCount(2);
  EXPECT_EQ(image.GetFrames().GetAt(2), nullptr);  // a new count empties the cache
}

TEST_F(ImageTest, TransparentColourAppliesOnlyWithoutOwnAlpha) {
  FIBITMAP* opaque = MakeStrip(2, 2, 24, {kGreen, kRed});
  const Bytes png24 = EncodePng(opaque);
  FreeImage_Unload(opaque);
  CZELImage image;
  EXPECT_EQ(image.GetTransparentColor(), CString(L"Auto"));
  // Load detects the automatic colour from the top-left pixel.
  const std::wstring path = PathOf(L"opaque.png");
  WriteBytes(path, png24);
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_TRUE(image.HasTransparentColor());
  EXPECT_EQ(image.GetTransparentColorValue(), RGB(0, 255, 0));
  CZELImageFrame* frame = image.GetFrame(0);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(FramePixel(frame, 0, 0).rgbReserved, 0);
  EXPECT_EQ(FramePixel(frame, 3, 0).rgbReserved, 255);

  // The colour is given as a decimal COLORREF, which has red in its low byte, so "255" is pure
  // red. Empty text means the same as "Auto" and reads back as such.
  const struct {
    const wchar_t* set;
    const wchar_t* get;
    bool inForce;
  } kTexts[] = {{L"None", L"None", false}, {L"255", L"255", true}, {L"Auto", L"Auto", true}, {L"", L"Auto", true}};
  for (const auto& c : kTexts) {
    image.SetTransparentColor(c.set);
    EXPECT_EQ(image.GetTransparentColor(), CString(c.get)) << CStringA(c.set).GetString();
    EXPECT_EQ(image.HasTransparentColor() != 0, c.inForce) << CStringA(c.set).GetString();
  }
  image.SetTransparentColor(L"255");
  // Frame 0 was already cut with green transparent. These two checks pass only if the change of
  // colour makes the frame be cut again.
  EXPECT_EQ(FramePixel(image.GetFrame(0), 3, 0).rgbReserved, 0);   // red now
  EXPECT_EQ(FramePixel(image.GetFrame(0), 0, 0).rgbReserved, 255);

  // A 32-bit bitmap keeps its own alpha whatever the colour says.
  FIBITMAP* alpha = MakeStrip(2, 2, 32, {kHalfWhite, kRed});
  const Bytes png32 = EncodePng(alpha);
  FreeImage_Unload(alpha);
  CZELImage image32;
  ASSERT_TRUE(image32.LoadFromMemory(png32.data(), static_cast<DWORD>(png32.size())));
  image32.SetTransparentColor(L"255");
  EXPECT_FALSE(image32.HasTransparentColor());
  // Red is the colour just set, yet this red pixel stays opaque: the alpha stored in the picture
  // decides.
  EXPECT_EQ(FramePixel(image32.GetFrame(0), 3, 0).rgbReserved, 255);
  EXPECT_EQ(FramePixel(image32.GetFrame(0), 0, 0).rgbReserved, 128);
}

// Drawing takes a cached frame as it is: a colour set after "None" must not
// leave frames cut without it in the cache.
TEST_F(ImageTest, AColourSetAfterNoneReachesTheFramesAlreadyCut) {
  FIBITMAP* opaque = MakeStrip(2, 2, 24, {kGreen, kRed});
  const Bytes png24 = EncodePng(opaque);
  FreeImage_Unload(opaque);
  CZELImage image;
  ASSERT_TRUE(image.LoadFromMemory(png24.data(), static_cast<DWORD>(png24.size())));
  image.SetTransparentColor(L"None");
  ASSERT_NE(image.GetFrame(0), nullptr);  // cut and cached without a colour
  // "255" names the red right half, so column 3 turns transparent; "Auto" takes green from the top
  // left, so column 0 does.
  const struct {
    const wchar_t* set;
    int column;  // the pixel that the colour makes transparent
  } kCases[] = {{L"255", 3}, {L"Auto", 0}};
  for (const auto& c : kCases) {
    // Cuts a frame without a colour again in each round, so that the second case also starts with
    // an outdated frame in the cache.
    image.SetTransparentColor(L"None");
    ASSERT_NE(image.GetFrame(0), nullptr);
    image.SetTransparentColor(c.set);
    // Looks into the cache first, as drawing does. An empty slot is fine, since GetFrame then cuts
    // a new frame; an old opaque frame still lying there would fail the check below.
    CZELImageFrame* drawn = image.GetFrames().GetAt(0);
    if (drawn == nullptr) drawn = image.GetFrame(0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(FramePixel(drawn, c.column, 0).rgbReserved, 0) << CStringA(c.set).GetString();
  }
}

// The loaded GIF keeps its 8 bits, so finding the top-left colour has to go through the palette.
// Near allows for the quantiser's choice of green.
TEST_F(ImageTest, PaletteImagesDetectTheirTopLeftColour) {
  const FormatCase gif = kFormats[2];
  CZELImage image;
  ASSERT_TRUE(image.Load(WriteFormat(gif).c_str()));
  EXPECT_EQ(FreeImage_GetBPP(image.GetBitmap()), 8u);
  const COLORREF c = image.DetectTransparentColor();
  EXPECT_TRUE(Near(GetRValue(c), 0) && Near(GetGValue(c), 255) && Near(GetBValue(c), 0));
}

TEST_F(ImageTest, CloneCopiesSettingsAndPicture) {
  FIBITMAP* strip = MakeStrip(4, 2, 24, {kRed, kGreen});
  const std::wstring path = PathOf(L"clone.png");
  FreeImage_SaveU(FIF_PNG, strip, path.c_str(), 0);
  FreeImage_Unload(strip);
  CZELImage image;
  ASSERT_TRUE(image.Load(path.c_str()));
  image.SetFrameCount(2);
  image.SetTransparentColor(L"123");
  // Puts a frame into the original's cache, so that the empty cache of the copy below shows that
  // frames are not cloned.
  image.GetFrame(0);
  std::unique_ptr<CZELImage> copy(image.Clone());
  EXPECT_EQ(copy->GetSource(), image.GetSource());
  EXPECT_EQ(copy->GetFrameCount(), 2);
  EXPECT_EQ(copy->GetFrameWidth(), 4);
  EXPECT_EQ(copy->GetTransparentColor(), CString(L"123"));
  EXPECT_NE(copy->GetBitmap(), image.GetBitmap());
  EXPECT_EQ(copy->GetFrames().GetSize(), 0);
  // The original is emptied first: the copy must still have its whole strip of 8 pixels, not just
  // a frame.
  image.Clear();
  EXPECT_EQ(FreeImage_GetWidth(copy->GetBitmap()), 8u);
}

// --- EXIF orientation and metadata -----------------------------------------------

TEST_F(ImageTest, ExifOrientationIsAppliedToFilesOnly) {
  // Orientation 6 asks for a quarter turn clockwise, so the stored 16 x 8 becomes 8 x 16.
  const std::wstring path = WriteExifJpeg(L"turned.jpg", 6);
  CZELImage image;
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_EQ(image.GetFrameWidth(), 8);
  EXPECT_EQ(image.GetHeight(), 16);
  // Turned a quarter clockwise: the red left half is now on top.
  const RGBQUAD top = ImagePixel(image, 4, 2), bottom = ImagePixel(image, 4, 13);
  EXPECT_TRUE(Near(top.rgbRed, 255) && Near(top.rgbBlue, 0));
  EXPECT_TRUE(Near(bottom.rgbBlue, 255) && Near(bottom.rgbRed, 0));

  const Bytes bytes = ReadBytes(path);
  // The same bytes from memory stay 16 wide: the orientation is applied only on the way from a
  // file.
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), static_cast<DWORD>(bytes.size())));
  EXPECT_EQ(image.GetFrameWidth(), 16);

  // 3 is a half turn, which moves red to the right; 8 is a quarter turn the other way, which
  // brings blue to the top. Valid values end at 8, so 9 leaves the picture as it is.
  const struct {
    WORD v;
    int width;
    bool redOnTop;   // at 4, 2 of the result
  } kCases[] = {{1, 16, true}, {3, 16, false}, {8, 8, false}, {9, 16, true}};
  for (const auto& c : kCases) {
    ASSERT_TRUE(image.Load(WriteExifJpeg(L"o.jpg", c.v).c_str()));
    EXPECT_EQ(image.GetFrameWidth(), c.width) << c.v;
    EXPECT_EQ(Near(ImagePixel(image, 4, 2).rgbRed, 255), c.redOnTop) << c.v;
  }
}

// Names match without case and by their beginning: "Ex" gives 1, and "c" gives Comments rather
// than custom, the lower number. A longer text such as "EXIFMAKERNOTE" still finds "ExifMaker".
// The numbers are FreeImage's own model values.
TEST_F(ImageTest, MetadataModelNames) {
  const struct {
    const wchar_t* name;
    int model;
  } kNames[] = {{L"exifgps", 3}, {L"Foo", -1}, {L"Exif", 1}, {L"Ex", 1}, {L"EXIFMAKERNOTE", 4}, {L"custom", 10},
                {L"Comments", 0}, {L"c", 0}, {L"iptc", 6}, {L"xmp", 7}, {L"GeoTiff", 8}, {L"anim", 9},
                {L"ExifInterop", 5}, {L"ExifAdvanced", 2}, {L"", -1}};
  for (const auto& c : kNames) EXPECT_EQ(CZELImage::GetMetadataModel(c.name), c.model) << CStringA(c.name).GetString();
  EXPECT_EQ(CZELImage::GetMetadataModelName(4), CString(L"ExifMaker"));
  EXPECT_EQ(CZELImage::GetMetadataModelName(11), CString(L"None"));
  EXPECT_EQ(CZELImage::GetMetadataModelName(-1), CString(L"None"));
  // Each name has to lead back to its own number, although several begin with "Exif" and a short
  // text can match more than one.
  for (int model = 0; model <= 10; ++model)
    EXPECT_EQ(CZELImage::GetMetadataModel(CZELImage::GetMetadataModelName(model)), model);
}

TEST_F(ImageTest, MetadataOfAJpegReadsBack) {
  CZELImage image;
  EXPECT_TRUE(image.GetMetadataModels(L'|').IsEmpty());
  ASSERT_TRUE(image.Load(WriteExifJpeg(L"meta.jpg", 1).c_str()));
  // The fixture stored one raw EXIF block and a comment; after loading, the block appears as the
  // parsed model ExifMain.
  EXPECT_EQ(image.GetMetadataModels(L'|'), CString(L"Comments|ExifMain"));

  // The result is the value, the delimiter and the description; the value is FreeImage's text for
  // orientation 1, not the number.
  const CString tag = image.GetMetadataTag(1, L"Orientation", L'|');
  const int bar = tag.Find(L'|');
  ASSERT_GT(bar, 0);
  EXPECT_EQ(tag.Left(bar), CString(L"top, left side"));
  EXPECT_FALSE(tag.Mid(bar + 1).IsEmpty());
  EXPECT_TRUE(image.GetMetadataTag(1, L"NoSuchKey", L'|').IsEmpty());
  // 12 lies outside the known models and gives empty text, like an unknown key.
  EXPECT_TRUE(image.GetMetadataTag(12, L"Orientation", L'|').IsEmpty());

  // key, D - 1, value, D - 1, description.
  const CString tags = image.GetMetadataTags(1, L'}');
  EXPECT_EQ(tags.Find(L'}'), -1);  // one tag only
  // The parts of a tag are joined with the character before the given delimiter: '|' comes just
  // before '}', so both levels can be split apart.
  EXPECT_EQ(tags.Left(tags.Find(L'|')), CString(L"Orientation"));
  // The comment has no description, but its separator is still written, so a tag always splits
  // into three parts.
  EXPECT_EQ(image.GetMetadataTags(0, L'}'), CString(L"Comment|made by the test|"));
  EXPECT_TRUE(image.GetMetadataTags(6, L'}').IsEmpty());
}

TEST_F(ImageTest, AnimatedGifLoadsItsFirstFrameWithAnimationData) {
  const std::wstring path = PathOf(L"anim.gif");
  FIMULTIBITMAP* multi = FreeImage_OpenMultiBitmap(FIF_GIF, CStringA(path.c_str()).GetString(), TRUE, FALSE, FALSE, 0);
  ASSERT_NE(multi, nullptr);
  for (const RGBQUAD& c : {kRed, kBlue}) {
    FIBITMAP* page24 = MakeStrip(6, 4, 24, {c});
    // GIF pages need a palette, so each 24-bit strip is quantised first.
    FIBITMAP* page = FreeImage_ColorQuantize(page24, FIQ_WUQUANT);
    FreeImage_AppendPage(multi, page);
    // The multi-page file keeps its own copy of an appended page, so both bitmaps are still ours
    // to unload.
    FreeImage_Unload(page);
    FreeImage_Unload(page24);
  }
  // Closing completes the file on disk; it must come before the load.
  FreeImage_CloseMultiBitmap(multi, 0);
  CZELImage image;
  ASSERT_TRUE(image.Load(path.c_str()));
  EXPECT_EQ(image.GetFrameWidth(), 6);
  RGBQUAD q = {};
  RGBQUAD* palette = FreeImage_GetPalette(image.GetBitmap());
  BYTE index = 0;
  FreeImage_GetPixelIndex(image.GetBitmap(), 0, 0, &index);
  q = palette[index];
  // The first page is red and the second blue, so red shows that the first one was loaded.
  EXPECT_EQ(q.rgbRed, 255);
  EXPECT_NE(image.GetMetadataModels(L'|').Find(L"Animation"), -1);
  EXPECT_FALSE(image.GetMetadataTags(9, L'|').IsEmpty());
}

}  // namespace
