#include "zel/testing/PrintedPages.h"

#include <gtest/gtest.h>

#include <string>

#include "zel/testing/Fuzz.h"

namespace {

using zel::testing::Bytes;
using zel::testing::FuzzBytes;
using zel::testing::ParsePgm;
using zel::testing::PrintedPage;

std::string Pgm(const std::string& header, const std::string& pixels) { return header + pixels; }

TEST(PrintedPages, PgmHeadersAreReadOrRefused) {
  struct Case {
    std::string bytes;
    bool ok;
    int width, height;
  };
  const Case cases[] = {
      {Pgm("P5\n2 1\n255\n", std::string("\x00\xff", 2)), true, 2, 1},
      {Pgm("P5 2 1 255 ", "\x10\x20"), true, 2, 1},
      {Pgm("P5\n# made by a test\n1 2\n255\n", "ab"), true, 1, 2},
      {Pgm("P6\n1 1\n255\n", "abc"), false, 0, 0},      // colour
      {Pgm("P5\n2 2\n255\n", "abc"), false, 0, 0},      // short of pixels
      {Pgm("P5\n2 2\n65535\n", "abcdefgh"), false, 0, 0},  // 16 bits
      {Pgm("P5\n0 2\n255\n", ""), false, 0, 0},
      {Pgm("P5\n2\n", ""), false, 0, 0},
      {Pgm("P5\n99999999 99999999\n255\n", "a"), false, 0, 0},
  };
  for (const Case& c : cases) {
    PrintedPage page;
    EXPECT_EQ(ParsePgm(c.bytes, page), c.ok) << c.bytes;
    EXPECT_EQ(page.width, c.width) << c.bytes;
    EXPECT_EQ(page.height, c.height) << c.bytes;
  }
  PrintedPage page;
  ASSERT_TRUE(ParsePgm(Pgm("P5\n2 1\n255\n", std::string("\x00\xff", 2)), page));
  EXPECT_EQ(page.At(0, 0), 0);
  EXPECT_EQ(page.At(1, 0), 255);
  EXPECT_EQ(page.At(5, 5), 255);
}

TEST(PrintedPages, AnyPgmBytesAreReadWithinThePicture) {
  const std::string sample = Pgm("P5\n3 2\n255\n", "abcdef");
  FuzzBytes({Bytes(sample.begin(), sample.end())}, [](const Bytes& bytes) {
    PrintedPage page;
    const bool ok = ParsePgm(std::string(bytes.begin(), bytes.end()), page);
    if (!ok) return page.grey.empty() ? std::string() : std::string("pixels kept on failure");
    if (page.grey.size() != static_cast<size_t>(page.width) * page.height)
      return std::string("pixel count differs from width times height");
    return std::string();
  });
}

// The run's queue prints what a printer DC draws where the page puts it.
TEST(PrintedPages, APrintedRectangleAndTextComeBackWhereTheyWereDrawn) {
  HDC hdc = zel::testing::CreateDefaultPrinterDC();
  ASSERT_NE(hdc, nullptr) << "no default printer: the run's queue is missing";
  const int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
  const int offX = GetDeviceCaps(hdc, PHYSICALOFFSETX), offY = GetDeviceCaps(hdc, PHYSICALOFFSETY);
  DeleteDC(hdc);
  ASSERT_GT(dpi, 0);
  // One inch in from the printable area's corner, two inches by one.
  const RECT rc = {dpi, dpi, 3 * dpi, 2 * dpi};
  const std::wstring doc = zel::testing::PrintDocName(L"probe");
  ASSERT_TRUE(zel::testing::PrintOnePage(doc, [&](HDC dc) {
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
    TextOutW(dc, dpi, 3 * dpi, L"Printed probe", 13);
  }));
  const zel::testing::PrintedJob job = zel::testing::ReadPrintedJob(doc);
  ASSERT_TRUE(job.ok()) << job.error;
  ASSERT_EQ(job.pages.size(), 1u);
  const PrintedPage& page = job.pages[0];
  auto px = [&](int device, int offset) { return (device + offset) * 96 / dpi; };
  // Inside the box black, a few pixels outside it white.
  EXPECT_LT(page.At(px(2 * dpi, offX), px(dpi + dpi / 2, offY)), 64);
  EXPECT_GT(page.At(px(rc.left, offX) - 3, px(dpi + dpi / 2, offY)), 192);
  EXPECT_GT(page.At(px(rc.right, offX) + 3, px(dpi + dpi / 2, offY)), 192);
  EXPECT_GT(page.At(px(2 * dpi, offX), px(rc.top, offY) - 3), 192);
  EXPECT_NE(job.text.find("Printed probe"), std::string::npos) << job.text;
}

}  // namespace
