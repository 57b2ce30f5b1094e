// Proves in the target that the static FreeImage and its codec libraries are
// linked and work: in-memory round trips through each codec, EXIF (with a maker
// note) read back from a JPEG, a DNG decoded by LibRaw, the RAW and JPEG-XR
// plugins' registration, and the toolkit.
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The message callback receives no user data, so the text has to be kept in a global. It is not
// cleared between tests, so it may still hold the message of an earlier operation.
std::string g_lastMessage;

void DLL_CALLCONV RememberMessage(FREE_IMAGE_FORMAT, const char* message)
{
  g_lastMessage = message ? message : "";
}

// The static library has no DLL entry point to register its plugins.
class FreeImageEnvironment : public ::testing::Environment {
 public:
  // Runs once before the first test, so each test can count on registered plugins and on failures
  // leaving their text in g_lastMessage.
  void SetUp() override
  {
    FreeImage_Initialise(FALSE);
    FreeImage_SetOutputMessage(RememberMessage);
  }
  void TearDown() override { FreeImage_DeInitialise(); }
};
// The initialiser runs before main, so the environment is registered by the time the tests start.
// GoogleTest takes ownership of the object; the pointer must not be deleted here.
const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new FreeImageEnvironment);

// Lets unique_ptr release a bitmap through the library that allocated it. unique_ptr skips the
// deleter for a null pointer, so a failed load can be held in a Bitmap and tested like a bool.
struct BitmapDeleter {
  void operator()(FIBITMAP* dib) const { FreeImage_Unload(dib); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

struct MemoryDeleter {
  void operator()(FIMEMORY* mem) const { FreeImage_CloseMemory(mem); }
};
using Memory = std::unique_ptr<FIMEMORY, MemoryDeleter>;

constexpr int kWidth = 64;  // OpenJPEG cannot save images under 32 px a side
constexpr int kHeight = 48;

// A smooth pattern (lossy codecs keep it close) that still differs per pixel.
BYTE Red(int x, int) { return static_cast<BYTE>(x * 4); }
// y ends at 47, so green falls from 255 to 20; red reaches 252 and blue 174. No channel wraps in a
// BYTE, which would put hard edges into the pattern and push lossy codecs past their tolerance.
// Recheck this when changing the image size.
BYTE Green(int, int y) { return static_cast<BYTE>(255 - y * 5); }
BYTE Blue(int x, int y) { return static_cast<BYTE>(64 + (x + y)); }
float RedF(int x, int) { return x / 16.0f; }  // exact in half and float
float GreenF(int, int y) { return 1.0f - y / 64.0f; }
// Red and blue climb to 3.9375, well above 1, so a codec that clamps or scales to the usual 0 to 1
// range shows up as a difference.
float BlueF(int x, int y) { return (x + y) / 32.0f + 0.5f; }

// Pixels are set by coordinate and by named channel, so neither the row order nor the byte order
// in memory matters as long as MaxDifference reads them back the same way.
Bitmap MakeRgb24()
{
  Bitmap dib(FreeImage_Allocate(kWidth, kHeight, 24));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      RGBQUAD c{};
      c.rgbRed = Red(x, y);
      c.rgbGreen = Green(x, y);
      c.rgbBlue = Blue(x, y);
      FreeImage_SetPixelColor(dib.get(), x, y, &c);
    }
  }
  return dib;
}

Bitmap MakeRgbFloat()
{
  Bitmap dib(FreeImage_AllocateT(FIT_RGBF, kWidth, kHeight));
  for (int y = 0; y < kHeight; ++y) {
    // The row address is asked for on each line, because the storage may pad rows and a single
    // running pointer would drift.
    auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(dib.get(), y));
    for (int x = 0; x < kWidth; ++x) {
      line[x] = FIRGBF{RedF(x, y), GreenF(x, y), BlueF(x, y)};
    }
  }
  return dib;
}

// Largest difference of any channel of any pixel from the pattern.
double MaxDifference(FIBITMAP* dib)
{
  // Both branches walk kWidth by kHeight pixels without asking the image for its size, so the
  // argument must be at least that large. Alpha is not compared.
  double worst = 0;
  if (FreeImage_GetImageType(dib) == FIT_RGBF) {
    for (int y = 0; y < kHeight; ++y) {
      const auto* line = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(dib, y));
      for (int x = 0; x < kWidth; ++x) {
        worst = std::max({worst, std::fabs(double(line[x].red) - RedF(x, y)),
                          std::fabs(double(line[x].green) - GreenF(x, y)),
                          std::fabs(double(line[x].blue) - BlueF(x, y))});
      }
    }
    return worst;
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      RGBQUAD c{};
      // An unreadable pixel returns a value beyond every tolerance, so an unexpected pixel format
      // fails the test instead of passing as a difference of 0.
      if (!FreeImage_GetPixelColor(dib, x, y, &c)) return 1e9;
      worst = std::max({worst, std::fabs(double(c.rgbRed) - Red(x, y)),
                        std::fabs(double(c.rgbGreen) - Green(x, y)),
                        std::fabs(double(c.rgbBlue) - Blue(x, y))});
    }
  }
  return worst;
}

// One parameter set of the round-trip test. saveFlags means something different for each format;
// for J2K it carries the compression rate.
struct Codec {
  const char* name;
  FREE_IMAGE_FORMAT fif;
  bool floating;     // FIT_RGBF source instead of 24-bit RGB
  int saveFlags;
  double tolerance;  // 0: lossless, every pixel must come back exact
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Codec& codec, std::ostream* os) { *os << codec.name; }

// Saves the pattern to memory, checks the stream is recognised as the format,
// loads it back and returns it.
Bitmap RoundTrip(const Codec& codec, FIBITMAP* source, DWORD* encodedSize)
{
  // Uses EXPECT rather than ASSERT because an ASSERT can only return from a void function; the
  // caller checks the returned bitmap for null. Of the codec, only fif and saveFlags are used
  // here.
  Memory mem(FreeImage_OpenMemory());
  EXPECT_TRUE(FreeImage_SaveToMemory(codec.fif, source, mem.get(), codec.saveFlags))
      << g_lastMessage;
  BYTE* data = nullptr;
  *encodedSize = 0;
  // Gives a view of the stream's own buffer, not a copy, so data must not be freed or used after
  // mem closes. Only the size is passed on.
  FreeImage_AcquireMemory(mem.get(), &data, encodedSize);
  // Saving leaves the position at the end of the stream, and both detection and loading start at
  // the current position. Without the rewinds they would find no header.
  FreeImage_SeekMemory(mem.get(), 0, SEEK_SET);
  EXPECT_EQ(FreeImage_GetFileTypeFromMemory(mem.get(), 0), codec.fif);
  FreeImage_SeekMemory(mem.get(), 0, SEEK_SET);
  return Bitmap(FreeImage_LoadFromMemory(codec.fif, mem.get(), 0));
}

class FreeImageRoundTrip : public ::testing::TestWithParam<Codec> {};

TEST_P(FreeImageRoundTrip, SavesAndReloadsInMemory)
{
  const Codec& codec = GetParam();
  ASSERT_TRUE(FreeImage_FIFSupportsWriting(codec.fif)) << codec.name;
  // The pattern has to match the codec, because MaxDifference later chooses float or byte
  // comparison by the type of the reloaded image.
  Bitmap source = codec.floating ? MakeRgbFloat() : MakeRgb24();
  ASSERT_TRUE(source);

  DWORD encodedSize = 0;
  Bitmap reloaded = RoundTrip(codec, source.get(), &encodedSize);
  ASSERT_TRUE(reloaded) << g_lastMessage;
  EXPECT_GT(encodedSize, 16u);
  EXPECT_EQ(FreeImage_GetWidth(reloaded.get()), unsigned(kWidth));
  EXPECT_EQ(FreeImage_GetHeight(reloaded.get()), unsigned(kHeight));
  EXPECT_EQ(FreeImage_GetImageType(reloaded.get()), codec.floating ? FIT_RGBF : FIT_BITMAP);

  const double difference = MaxDifference(reloaded.get());
  // A tolerance of 0 is the marker for a lossless codec and gets its own failure text.
  if (codec.tolerance == 0) {
    EXPECT_EQ(difference, 0) << codec.name << " must be lossless";
  } else {
    EXPECT_LE(difference, codec.tolerance) << codec.name;
  }
  // One pixel spelled out, so that a failure shows what came back.
  if (!codec.floating) {
    // The expected colour at (40, 30) is red 160, green 105, blue 134. Float images are left out
    // because an RGBQUAD holds bytes.
    RGBQUAD c{};
    ASSERT_TRUE(FreeImage_GetPixelColor(reloaded.get(), 40, 30, &c));
    EXPECT_NEAR(c.rgbRed, Red(40, 30), codec.tolerance);
    EXPECT_NEAR(c.rgbGreen, Green(40, 30), codec.tolerance);
    EXPECT_NEAR(c.rgbBlue, Blue(40, 30), codec.tolerance);
  }
}

// The final lambda turns each codec's name into the test name, so names must be unique and made of
// letters, digits or underscores. JPEG is saved without chroma subsampling to stay within 8
// levels, and EXRHalf can demand 0 because the float pattern fits a half exactly.
INSTANTIATE_TEST_SUITE_P(
    Codecs, FreeImageRoundTrip,
    ::testing::Values(Codec{"PNG", FIF_PNG, false, PNG_DEFAULT, 0},
                      Codec{"BMP", FIF_BMP, false, BMP_DEFAULT, 0},
                      Codec{"TIFF", FIF_TIFF, false, TIFF_DEFAULT, 0},
                      Codec{"JPEG", FIF_JPEG, false, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444, 8},
                      Codec{"WebPLossless", FIF_WEBP, false, WEBP_LOSSLESS, 0},
                      Codec{"WebP", FIF_WEBP, false, WEBP_DEFAULT, 16},
                      Codec{"J2KLossless", FIF_J2K, false, 1, 0},  // rate 1:1
                      Codec{"JP2", FIF_JP2, false, JP2_DEFAULT, 12},
                      Codec{"EXRFloat", FIF_EXR, true, EXR_FLOAT | EXR_ZIP, 0},
                      Codec{"EXRHalf", FIF_EXR, true, EXR_DEFAULT, 0},
                      Codec{"JXRLossless", FIF_JXR, false, JXR_LOSSLESS, 0},
                      Codec{"JXR", FIF_JXR, false, JXR_DEFAULT, 12}),
    [](const ::testing::TestParamInfo<Codec>& info) { return std::string(info.param.name); });

// A little-endian TIFF structure, as an EXIF block holds it.
class TiffWriter {
 public:
  // One directory entry before it is laid out. It takes 12 bytes in the IFD: tag, type, count and
  // a 4-byte slot for the value or its offset. count is in units of the type, not in bytes, except
  // where a unit is one byte.
  struct Entry {
    uint16_t tag;
    uint16_t type;  // 2 ASCII, 4 LONG, 7 UNDEFINED
    uint32_t count;
    std::vector<uint8_t> value;  // empty: the offset of the next block appended
  };

  // The header names offset 8, the first byte after itself, as the place of the first IFD. The
  // first append must therefore be that IFD.
  TiffWriter() : bytes_{'I', 'I', 0x2A, 0, 8, 0, 0, 0} {}

  static Entry Ascii(uint16_t tag, const std::string& text)
  {
    std::vector<uint8_t> v(text.begin(), text.end());
    // The terminating NUL is part of an ASCII value and of its count: a five-letter text has count
    // 6.
    v.push_back(0);
    return Entry{tag, 2, uint32_t(v.size()), v};
  }
  // BYTE (1), SHORT (3), LONG (4) or SRATIONAL (10: numerator, denominator
  // pairs) values.
  static Entry Numbers(uint16_t tag, uint16_t type, std::vector<uint32_t> values)
  {
    // An SRATIONAL is written as two 4-byte numbers, so its width is 4 per number while its count
    // is half the numbers. Nine fractions arrive as 18 values and give 72 bytes with count 9.
    const size_t width = type == 1 ? 1 : type == 3 ? 2 : 4;
    std::vector<uint8_t> v;
    for (uint32_t n : values) {
      for (size_t i = 0; i < width; ++i) v.push_back(uint8_t(n >> (8 * i)));
    }
    const size_t count = type == 10 ? values.size() / 2 : values.size();
    return Entry{tag, type, uint32_t(count), v};
  }
  // The empty value is the mark that makes AppendIfd fill in an offset. The count is left to the
  // caller, because for an UNDEFINED block it has to be the block's size in bytes.
  static Entry PointerToNext(uint16_t tag, uint16_t type, uint32_t count)
  {
    return Entry{tag, type, count, {}};
  }

  // Must follow the same layout as AppendIfd, which relies on it for the offset of the next block.
  // The maker note has one entry with a 16-byte text, so its size is 2 + 12 + 4 + 16 = 34.
  static uint32_t IfdSize(const std::vector<Entry>& entries)
  {
    uint32_t size = 2 + 12 * uint32_t(entries.size()) + 4;
    for (const Entry& e : entries) {
      // Values of up to 4 bytes sit inside the entry and add nothing; longer ones are rounded up
      // to an even size, so 17 bytes take 18.
      if (e.value.size() > 4) size += uint32_t((e.value.size() + 1) & ~size_t(1));
    }
    return size;
  }

  // Appends an IFD and its out-of-line values; offsets count from the header.
  void AppendIfd(const std::vector<Entry>& entries)
  {
    // Offsets are worked out before anything is written. In the EXIF test the first IFD starts at
    // 8 and has three entries, so its long values start at 8 + 42 = 50; they take 6 and 18 bytes,
    // and the next block begins at 74. Entries are written in the order given, and TIFF wants them
    // in ascending tag order, so the caller has to sort them.
    const uint32_t start = uint32_t(bytes_.size());
    const uint32_t end = start + IfdSize(entries);
    uint32_t data = start + 2 + 12 * uint32_t(entries.size()) + 4;
    std::vector<uint8_t> outOfLine;
    Put16(uint16_t(entries.size()));
    for (const Entry& e : entries) {
      Put16(e.tag);
      Put16(e.type);
      Put32(e.count);
      if (e.value.empty()) {
        // Points just past this IFD and its values. Two such entries in one IFD would get the same
        // offset, so each IFD can lead to only one following block.
        Put32(end);
      } else if (e.value.size() <= 4) {
        std::vector<uint8_t> v = e.value;
        // A short value fills the slot from its first byte, with zeros after it.
        v.resize(4, 0);
        bytes_.insert(bytes_.end(), v.begin(), v.end());
      } else {
        Put32(data);
        outOfLine.insert(outOfLine.end(), e.value.begin(), e.value.end());
        if (e.value.size() % 2) outOfLine.push_back(0);
        data += uint32_t((e.value.size() + 1) & ~size_t(1));
      }
    }
    // No next IFD in the chain; later blocks are reached only through the pointer entries.
    Put32(0);
    bytes_.insert(bytes_.end(), outOfLine.begin(), outOfLine.end());
  }

  void AppendBytes(const std::vector<uint8_t>& data)
  {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
  }

  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  void Put16(uint16_t v)
  {
    // Written by shifting, low byte first, so the result matches the 'II' header whatever the byte
    // order of the host.
    bytes_.push_back(uint8_t(v));
    bytes_.push_back(uint8_t(v >> 8));
  }
  void Put32(uint32_t v)
  {
    Put16(uint16_t(v));
    Put16(uint16_t(v >> 16));
  }
  std::vector<uint8_t> bytes_;
};

// Returns a visible marker for a missing tag or value, so a failed comparison says which of them
// happened. Reads the value as NUL-terminated text, so it suits ASCII tags only. The tag belongs
// to the bitmap and is not deleted here.
std::string TagText(FIBITMAP* dib, FREE_IMAGE_MDMODEL model, const char* key)
{
  FITAG* tag = nullptr;
  if (!FreeImage_GetMetadata(model, dib, key, &tag) || !tag) return "<missing>";
  const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
  return value ? std::string(value) : "<null>";
}

TEST(FreeImageExif, ReadsMainExifAndMakerNoteTagsFromJpeg)
{
  // IFD0 -> Exif IFD -> maker note IFD, in the order they are appended.
  const std::vector<TiffWriter::Entry> makerNote = {
      TiffWriter::Ascii(0x0006, "ZEL SMOKE IMAGE")};
  TiffWriter tiff;
  tiff.AppendIfd({TiffWriter::Ascii(0x010F, "Canon"),
                  TiffWriter::Ascii(0x0110, "Zel Smoke Camera"),
                  TiffWriter::PointerToNext(0x8769, 4, 1)});
  // The maker note entry counts bytes, so its 34 has to be known before the note is appended; that
  // is why the makerNote entries are built first.
  tiff.AppendIfd({TiffWriter::Ascii(0x9003, "2024:05:06 07:08:09"),
                  TiffWriter::PointerToNext(0x927C, 7, TiffWriter::IfdSize(makerNote))});
  tiff.AppendIfd(makerNote);

  // The six-byte EXIF prefix comes before the TIFF header and is not counted in the offsets, so it
  // is added only after the structure is complete.
  std::vector<uint8_t> exif = {'E', 'x', 'i', 'f', 0, 0};
  exif.insert(exif.end(), tiff.bytes().begin(), tiff.bytes().end());

  Bitmap source = MakeRgb24();
  FITAG* raw = FreeImage_CreateTag();
  ASSERT_TRUE(raw);
  FreeImage_SetTagKey(raw, "ExifRaw");
  // Type, count and length must be set before the value, because FreeImage_SetTagValue uses them
  // to check and copy the data.
  FreeImage_SetTagType(raw, FIDT_BYTE);
  FreeImage_SetTagCount(raw, DWORD(exif.size()));
  FreeImage_SetTagLength(raw, DWORD(exif.size()));
  FreeImage_SetTagValue(raw, exif.data());
  ASSERT_TRUE(FreeImage_SetMetadata(FIMD_EXIF_RAW, source.get(), "ExifRaw", raw));
  // The bitmap keeps its own copy of the tag, so this one still has to be deleted.
  FreeImage_DeleteTag(raw);

  DWORD encodedSize = 0;
  Bitmap reloaded = RoundTrip(Codec{"JPEG", FIF_JPEG, false, JPEG_QUALITYGOOD, 0},
                              source.get(), &encodedSize);
  ASSERT_TRUE(reloaded) << g_lastMessage;

  EXPECT_EQ(TagText(reloaded.get(), FIMD_EXIF_MAIN, "Make"), "Canon");
  EXPECT_EQ(TagText(reloaded.get(), FIMD_EXIF_MAIN, "Model"), "Zel Smoke Camera");
  EXPECT_EQ(TagText(reloaded.get(), FIMD_EXIF_EXIF, "DateTimeOriginal"), "2024:05:06 07:08:09");
  EXPECT_EQ(TagText(reloaded.get(), FIMD_EXIF_MAKERNOTE, "CanonImageType"), "ZEL SMOKE IMAGE");
  // The saved block is kept whole, too.
  FITAG* reloadedRaw = nullptr;
  ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_RAW, reloaded.get(), "ExifRaw", &reloadedRaw));
  EXPECT_EQ(FreeImage_GetTagLength(reloadedRaw), DWORD(exif.size()));
}

// Bayer samples of the raw test image.
constexpr int kRawSide = 64;
// Values run from 1000 to 2260, so each needs both bytes: swapped bytes or a cut to 8 bits would
// change each sample. The different steps for x and y expose swapped axes.
uint16_t RawSample(int x, int y) { return uint16_t(1000 + 7 * x + 13 * y); }

TEST(FreeImageRaw, DecodesUncompressedDngThroughLibRaw)
{
  std::vector<uint8_t> pixels;
  for (int y = 0; y < kRawSide; ++y) {
    for (int x = 0; x < kRawSide; ++x) {
      pixels.push_back(uint8_t(RawSample(x, y)));
      pixels.push_back(uint8_t(RawSample(x, y) >> 8));
    }
  }
  using W = TiffWriter;
  const uint32_t side = kRawSide;
  std::vector<uint32_t> identity;  // ColorMatrix1
  for (int i = 0; i < 9; ++i) {
    // Indexes 0, 4 and 8 are the diagonal of the 3x3 matrix. Each number is followed by its
    // denominator 1, as SRATIONAL pairs require.
    identity.push_back(i % 4 == 0 ? 1 : 0);
    identity.push_back(1);
  }
  // A minimal uncompressed DNG: one IFD with an RGGB pattern, then the samples.
  TiffWriter tiff;
  // The strip offset 0x0111 is a pointer entry, so the samples must be appended directly after
  // this IFD. All rows form one strip, whose byte count of 8192 goes into 0x0117.
  tiff.AppendIfd({W::Numbers(0x00FE, 4, {0}), W::Numbers(0x0100, 4, {side}),
                  W::Numbers(0x0101, 4, {side}), W::Numbers(0x0102, 3, {16}),
                  W::Numbers(0x0103, 3, {1}), W::Numbers(0x0106, 3, {32803}),
                  W::Ascii(0x010F, "Zel"), W::Ascii(0x0110, "Smoke DNG"),
                  W::PointerToNext(0x0111, 4, 1), W::Numbers(0x0115, 3, {1}),
                  W::Numbers(0x0116, 4, {side}),
                  W::Numbers(0x0117, 4, {uint32_t(pixels.size())}),
                  W::Numbers(0x011C, 3, {1}), W::Numbers(0x828D, 3, {2, 2}),
                  W::Numbers(0x828E, 1, {0, 1, 1, 2}), W::Numbers(0xC612, 1, {1, 4, 0, 0}),
                  W::Ascii(0xC614, "Zel Smoke DNG"), W::Numbers(0xC621, 10, identity)});
  tiff.AppendBytes(pixels);

  // FreeImage_OpenMemory reads straight from this buffer without copying, so file has to outlive
  // mem; declaring it first ensures that. The copy is needed because bytes() is const and the call
  // takes a writable pointer.
  std::vector<uint8_t> file = tiff.bytes();
  Memory mem(FreeImage_OpenMemory(file.data(), DWORD(file.size())));
  EXPECT_EQ(FreeImage_GetFileTypeFromMemory(mem.get(), 0), FIF_RAW);
  FreeImage_SeekMemory(mem.get(), 0, SEEK_SET);
  // RAW_UNPROCESSED returns the sensor samples as they are; a developed image would be
  // interpolated and could not be compared with RawSample.
  Bitmap raw(FreeImage_LoadFromMemory(FIF_RAW, mem.get(), RAW_UNPROCESSED));
  ASSERT_TRUE(raw) << g_lastMessage;
  ASSERT_EQ(FreeImage_GetImageType(raw.get()), FIT_UINT16);
  ASSERT_EQ(FreeImage_GetWidth(raw.get()), side);
  ASSERT_EQ(FreeImage_GetHeight(raw.get()), side);
  // The first and last rows and columns would reveal a crop or shift, and the odd positions inside
  // fall on other cells of the colour pattern.
  for (int y : {0, 17, kRawSide - 1}) {
    // FreeImage stores the bottom row first.
    const auto* line = reinterpret_cast<const uint16_t*>(
        FreeImage_GetScanLine(raw.get(), kRawSide - 1 - y));
    for (int x : {0, 5, kRawSide - 1}) {
      EXPECT_EQ(line[x], RawSample(x, y)) << x << "," << y;
    }
  }
}

TEST(FreeImagePlugins, FindsRawAndJxrPlugins)
{
  const struct {
    const char* format;
    FREE_IMAGE_FORMAT fif;
    const char* file;
  } plugins[] = {{"RAW", FIF_RAW, "photo.nef"}, {"JPEG-XR", FIF_JXR, "photo.jxr"}};
  for (const auto& p : plugins) {
    SCOPED_TRACE(p.format);
    EXPECT_EQ(FreeImage_GetFIFFromFormat(p.format), p.fif);
    // Only the extension is looked at, so the named files need not exist.
    EXPECT_EQ(FreeImage_GetFIFFromFilename(p.file), p.fif);
    // The call returns -1 for an unknown format, which would count as true, hence the explicit
    // comparison with TRUE.
    EXPECT_TRUE(FreeImage_IsPluginEnabled(p.fif) == TRUE);
    EXPECT_TRUE(FreeImage_FIFSupportsReading(p.fif));
  }
  // Plugins registered at all: the built-in ones plus every codec.
  EXPECT_GE(FreeImage_GetFIFCount(), FIF_JXR + 1);
}

TEST(FreeImageToolkit, RescalesAndConverts)
{
  Bitmap source = MakeRgb24();
  Bitmap half(FreeImage_Rescale(source.get(), kWidth / 2, kHeight / 2, FILTER_BILINEAR));
  ASSERT_TRUE(half);
  EXPECT_EQ(FreeImage_GetWidth(half.get()), unsigned(kWidth / 2));
  EXPECT_EQ(FreeImage_GetHeight(half.get()), unsigned(kHeight / 2));
  RGBQUAD c{};
  ASSERT_TRUE(FreeImage_GetPixelColor(half.get(), 10, 10, &c));
  // The target pixel (10, 10) blends source pixels around 20 and 21. One source pixel changes red
  // by 4 and green by 5, so 6 allows for the half-pixel shift of the centre but not for a wrong
  // position.
  EXPECT_NEAR(c.rgbRed, Red(20, 20), 6);
  EXPECT_NEAR(c.rgbGreen, Green(20, 20), 6);

  Bitmap grey(FreeImage_ConvertToGreyscale(source.get()));
  ASSERT_TRUE(grey);
  EXPECT_EQ(FreeImage_GetBPP(grey.get()), 8u);
  BYTE g = 0;
  ASSERT_TRUE(FreeImage_GetPixelIndex(grey.get(), 5, 7, &g));
  // For pixel (5, 7) the channels are 20, 220 and 76, which gives a luma of about 167.1. The
  // margin of 2 covers rounding.
  const double luma = 0.2126 * Red(5, 7) + 0.7152 * Green(5, 7) + 0.0722 * Blue(5, 7);
  EXPECT_NEAR(g, luma, 2);

  Bitmap rgba(FreeImage_ConvertTo32Bits(source.get()));
  ASSERT_TRUE(rgba);
  EXPECT_EQ(FreeImage_GetBPP(rgba.get()), 32u);
  EXPECT_EQ(MaxDifference(rgba.get()), 0);
}

}  // namespace
