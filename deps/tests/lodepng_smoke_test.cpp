// LodePNG decodes a small RGBA image, made with Python's zlib and struct:
// 4x3 pixels, rows filtered with None, Sub and Up.
#include <gtest/gtest.h>

#include <lodepng.h>

#include <array>
#include <vector>

namespace {

// The image is embedded as bytes, so the tests need no file on disk and can damage a copy of it.
const std::vector<unsigned char> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52,
    0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x08, 0x06, 0x00, 0x00, 0x00, 0xb4, 0xf4, 0xae,
    0xc6, 0x00, 0x00, 0x00, 0x37, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
    0x1f, 0x0c, 0x19, 0xfe, 0x83, 0x00, 0x03, 0x23, 0x97, 0x88, 0x9c, 0xc6, 0xbe, 0x00, 0x91, 0x08,
    0xcb, 0x79, 0x17, 0x5b, 0xfe, 0xff, 0xfb, 0xfb, 0x9b, 0xe9, 0x6b, 0xce, 0x23, 0x09, 0xcf, 0x7d,
    0x8c, 0x47, 0x7e, 0xfe, 0x60, 0x3a, 0x12, 0xb5, 0x45, 0x97, 0x09, 0x00, 0x77, 0x48, 0x19, 0x15,
    0x32, 0xdb, 0x3a, 0x45, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

constexpr unsigned kWidth = 4;
constexpr unsigned kHeight = 3;
using Rgba = std::array<unsigned char, 4>;
// The pixels the image was made from, row by row.
const Rgba kPixels[kHeight][kWidth] = {
    {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 0}},
    {{10, 20, 30, 40}, {200, 100, 50, 128}, {1, 2, 3, 4}, {0, 0, 0, 255}},
    {{255, 128, 0, 64}, {17, 34, 51, 68}, {250, 250, 5, 200}, {90, 180, 45, 1}},
};

TEST(LodePNGSmoke, DecodesEveryPixelAsRgba) {
  std::vector<unsigned char> image;
  unsigned w = 0, h = 0;
  // The size checks below are ASSERTs as well, because the loops index the buffer and must not run
  // on a short one. 4 x 3 pixels at 4 bytes give 48.
  ASSERT_EQ(lodepng::decode(image, w, h, kPng), 0u);
  ASSERT_EQ(w, kWidth);
  ASSERT_EQ(h, kHeight);
  ASSERT_EQ(image.size(), size_t{kWidth} * kHeight * 4);
  for (unsigned y = 0; y < kHeight; ++y) {
    for (unsigned x = 0; x < kWidth; ++x) {
      // Rows follow each other without padding: pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
      const unsigned char *p = &image[(y * kWidth + x) * 4];
      EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), kPixels[y][x]) << "pixel " << x << "," << y;
    }
  }
}

TEST(LodePNGSmoke, ReportsTheStoredFormatAndConvertsToRgb) {
  lodepng::State state;
  // info_raw is the format asked for and has to be set before decoding; info_png is filled in by
  // the decoder with the format found in the data.
  state.info_raw.colortype = LCT_RGB;
  std::vector<unsigned char> image;
  unsigned w = 0, h = 0;
  ASSERT_EQ(lodepng::decode(image, w, h, state, kPng), 0u);
  EXPECT_EQ(state.info_png.color.colortype, LCT_RGBA);
  EXPECT_EQ(state.info_png.color.bitdepth, 8u);
  ASSERT_EQ(image.size(), size_t{kWidth} * kHeight * 3);
  for (unsigned y = 0; y < kHeight; ++y) {
    for (unsigned x = 0; x < kWidth; ++x) {
      const unsigned char *p = &image[(y * kWidth + x) * 3];
      // Alpha is dropped, not blended in: the fully transparent pixel (3, 0) must still come back
      // as white.
      for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(p[c], kPixels[y][x][c]) << "pixel " << x << "," << y << " channel " << c;
      }
    }
  }
}

TEST(LodePNGSmoke, RejectsDamagedData) {
  const size_t idatData = 41;  // 8 signature + 25 IHDR + 8 IDAT length and type
  // The three places are the signature, the first data byte of IHDR and the compressed data. Each
  // round flips one bit in a fresh copy, so the errors cannot mask each other.
  for (size_t at : {size_t{0}, size_t{16}, idatData + 5}) {
    std::vector<unsigned char> damaged = kPng;
    damaged[at] ^= 0x20;
    std::vector<unsigned char> image;
    unsigned w = 0, h = 0;
    // Any error code will do, since the test does not fix which check notices the damage.
    EXPECT_NE(lodepng::decode(image, w, h, damaged), 0u) << "byte " << at;
  }
}

}  // namespace
