// The Image element: sizes by Stretch and the unbounded rule, sources from
// files, resources and image managers, the private manager's green mask,
// reloading at measure, refused paths, and mutated icon files.
#include <gtest/gtest.h>

#include <string>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupImage.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/markup/tests/MarkupImageFiles.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::DibTarget;
using zel::testing::TempDir;

// A handle of a square 32-bit picture in one colour, for the manager.
void AddIcon(CXTPImageManager* pManager, UINT nCommand, int nSize, COLORREF clr) {
  LPBYTE pBits = nullptr;
  HBITMAP hBitmap = CXTPImageManager::Create32BppDIBSection(nullptr, nSize, nSize, &pBits);
  for (int i = 0; i < nSize * nSize; ++i)
    reinterpret_cast<DWORD*>(pBits)[i] =
        0xFF000000 | GetRValue(clr) << 16 | GetGValue(clr) << 8 | GetBValue(clr);
  CBitmap bitmap;
  bitmap.Attach(hBitmap);
  pManager->SetIcons(bitmap, &nCommand, 1, CSize(nSize, nSize), TRUE);
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pContext = new CXTPMarkupContext();
    m_pManager = new CXTPImageManager();
    AddIcon(m_pManager, 12, 16, RGB(255, 0, 0));
    AddIcon(m_pManager, 12, 32, RGB(0, 0, 255));
    AddIcon(m_pManager, 0, 24, RGB(0, 255, 0));
    AddIcon(m_pManager, 16, 16, RGB(255, 0, 255));
    m_pContext->SetImageManager(m_pManager);
  }
  void TearDown() override { m_pContext->Release(); }

  CXTPMarkupImage* Parse(const std::wstring& text) {
    return static_cast<CXTPMarkupImage*>(XTPMarkupParse(m_pContext, text.c_str()));
  }
  // The element's own measure at an available size.
  CSize Measure(const std::wstring& source, LPCWSTR stretch, CSize szAvailable,
                CXTPMarkupImage** ppImage = nullptr) {
    CXTPMarkupImage* p = Parse(L"<Image Source='" + source + L"' Stretch='" + stretch + L"'/>");
    if (!p) return CSize(-1, -1);
    CSize sz = p->MeasureOverride(nullptr, szAvailable);
    if (ppImage)
      *ppImage = p;
    else
      p->Release();
    return sz;
  }

  CXTPMarkupContext* m_pContext = nullptr;
  CXTPImageManager* m_pManager = nullptr;
};

TEST_F(ImageTest, SizesFollowStretchAndTheUnboundedRule) {
  struct Case {
    LPCWSTR stretch;
    CSize available;
    CSize size;
  };
  const Case cases[] = {
      {L"Uniform", {100, 50}, {50, 50}},
      {L"UniformToFill", {100, 50}, {100, 100}},
      {L"Fill", {100, 50}, {100, 50}},
      {L"None", {100, 50}, {16, 16}},
      // Unbounded one way: the other way's scale serves both.
      {L"Fill", {LayoutInfinity, 32}, {32, 32}},
      {L"Uniform", {40, 32001}, {40, 40}},
      {L"Fill", {32001, 32001}, {16, 16}},
      {L"Fill", {32000, 8}, {32000, 8}},
  };
  for (const Case& c : cases) {
    // Command 16 holds one 16-pixel picture.
    EXPECT_EQ(Measure(L"16", c.stretch, c.available), c.size)
        << testing::PrintToString(std::wstring(c.stretch)) << " " << c.available.cx << "x"
        << c.available.cy;
  }
}

TEST_F(ImageTest, CommandIdsComeFromTheContextsManagerByWidth) {
  CXTPMarkupImage* p = nullptr;
  EXPECT_EQ(Measure(L"12", L"None", CSize(16, 100), &p), CSize(16, 16));
  EXPECT_EQ(p->GetImageManager(), m_pManager);
  p->Release();
  EXPECT_EQ(Measure(L"12", L"None", CSize(32, 100)), CSize(32, 32));
  // A prefix in capitals is no prefix: the text reads as id 0.
  EXPECT_EQ(Measure(L"FILE://nothing.ico", L"None", CSize(100, 100)), CSize(24, 24));
  EXPECT_EQ(Measure(L"RES://#130", L"None", CSize(100, 100)), CSize(24, 24));
  EXPECT_EQ(Measure(L"777", L"None", CSize(100, 100)), CSize(0, 0));
  // Without a context manager the process-wide one answers.
  m_pContext->SetImageManager(nullptr);
  EXPECT_EQ(Measure(L"12", L"None", CSize(16, 16), &p), CSize(0, 0));
  EXPECT_EQ(p->GetImageManager(), XTPImageManager());
  p->Release();
}

TEST_F(ImageTest, ResourcesByIdAndByName) {
  struct Case {
    LPCWSTR source;
    CSize size;
  };
  const Case cases[] = {
      {L"res://#130", {12, 6}},  {L"res://MARKUPFRAMED", {10, 10}}, {L"res://#131", {0, 0}},
      {L"res://#0", {0, 0}},     {L"res://#70000", {0, 0}},         {L"res://", {0, 0}},
      {L"res://NOSUCH", {0, 0}},
  };
  for (const Case& c : cases) {
    CXTPMarkupImage* p = nullptr;
    EXPECT_EQ(Measure(c.source, L"None", CSize(100, 100), &p), c.size)
        << testing::PrintToString(std::wstring(c.source));
    // Resources and files get a manager of their own.
    EXPECT_NE(p->GetImageManager(), m_pManager);
    EXPECT_NE(p->GetImageManager(), nullptr);
    p->Release();
  }
}

TEST_F(ImageTest, ResourcePicturesGetAManagerMaskingGreen) {
  // The picture is a red square in a green frame one pixel wide: the frame
  // is the mask colour and lets the white ground through, on GDI+ and GDI.
  for (const BOOL bGdiPlus : {TRUE, FALSE}) {
    m_pContext->m_bEnableGdiPlus = bGdiPlus;
    CXTPMarkupImage* p = Parse(L"<Image Source='res://MARKUPFRAMED'/>");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetImageManager(), nullptr);
    DibTarget target(10, 10);
    target.Fill(0xFFFFFFFF);
    CRect rc(0, 0, 10, 10);
    XTPMarkupRender(p, target.dc(), &rc);
    EXPECT_EQ(p->GetImageManager()->m_clrTransparent, RGB(0, 255, 0));
    EXPECT_TRUE(target.IsUniform(CRect(1, 1, 9, 9), RGB(255, 0, 0))) << bGdiPlus;
    EXPECT_EQ(target.CountColor(CRect(0, 0, 10, 10), RGB(0, 255, 0)), 0) << bGdiPlus;
    EXPECT_EQ(target.CountColor(CRect(0, 0, 10, 10), RGB(255, 255, 255)), 36) << bGdiPlus;
    p->Release();
  }
}

TEST_F(ImageTest, BitmapFilesLetTheirGreenThrough) {
  TempDir dir;
  // Left half green, right half red.
  dir.Write(L"halves.bmp", zel::testing::StripBmp(5, 10, {RGB(0, 255, 0), RGB(255, 0, 0)}));
  const std::wstring source = L"file://" + (dir / L"halves.bmp");
  for (const BOOL bGdiPlus : {TRUE, FALSE}) {
    m_pContext->m_bEnableGdiPlus = bGdiPlus;
    CXTPMarkupImage* p = Parse(L"<Image Source='" + source + L"'/>");
    ASSERT_NE(p, nullptr);
    DibTarget target(10, 10);
    target.Fill(0xFFFFFFFF);
    CRect rc(0, 0, 10, 10);
    XTPMarkupRender(p, target.dc(), &rc);
    EXPECT_TRUE(target.IsUniform(CRect(0, 0, 5, 10), RGB(255, 255, 255))) << bGdiPlus;
    EXPECT_TRUE(target.IsUniform(CRect(5, 0, 10, 10), RGB(255, 0, 0))) << bGdiPlus;
    p->Release();
  }
}

TEST_F(ImageTest, FilesAreReadByTheirEndingAndNetworkPathsRefused) {
  TempDir dir;
  dir.Write(L"pic.ICO", MarkupIconFileBytes(16, 0xFF0000FF));
  ASSERT_TRUE(MarkupWritePng(dir / L"pic.png", 20, 10, 0xFF00FF00));
  // A PNG named .ico goes to the icon reader and is refused there.
  ASSERT_TRUE(MarkupWritePng(dir / L"png.ico", 20, 10, 0xFF00FF00));
  struct Case {
    std::wstring source;
    CSize size;
  };
  const Case cases[] = {
      {L"file://" + (dir / L"pic.ICO"), {16, 16}},
      {L"file://" + (dir / L"pic.png"), {20, 10}},
      {L"file://" + (dir / L"png.ico"), {0, 0}},
      {L"file://" + (dir / L"missing.png"), {0, 0}},
      {L"file://", {0, 0}},
      {L"file://\\\\server\\share\\pic.png", {0, 0}},
      {L"file:////server/share/pic.png", {0, 0}},
      {L"file://\\\\.\\COM1", {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Measure(c.source, L"None", CSize(100, 100)), c.size)
        << testing::PrintToString(c.source);

  struct PathCase {
    std::wstring path;
    BOOL openable;
  };
  const PathCase paths[] = {{L"C:\\a.png", TRUE},
                            {L"a.png", TRUE},
                            {L"\\\\server\\a.png", FALSE},
                            {L"//server/a.png", FALSE},
                            {L"\\\\?\\C:\\a.png", FALSE},
                            {L"", FALSE},
                            {std::wstring(MAX_PATH, L'a'), FALSE}};
  for (const PathCase& c : paths)
    EXPECT_EQ(CXTPMarkupImage::IsOpenablePath(c.path), c.openable)
        << testing::PrintToString(c.path);
}

TEST_F(ImageTest, ThePictureIsReloadedAtEveryMeasure) {
  CXTPMarkupImage* p = Parse(L"<Image Source='12'/>");
  ASSERT_NE(p, nullptr);
  p->MeasureOverride(nullptr, CSize(16, 16));
  CXTPImageManagerIcon* pFirst = p->GetImage();
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(pFirst->GetWidth(), 16);
  p->MeasureOverride(nullptr, CSize(32, 32));
  ASSERT_NE(p->GetImage(), nullptr);
  EXPECT_EQ(p->GetImage()->GetWidth(), 32);
  // Arrange sizes without reloading.
  EXPECT_EQ(p->ArrangeOverride(CSize(16, 16)), CSize(32, 32));
  EXPECT_EQ(p->GetImage()->GetWidth(), 32);
  // Without a Source what was loaded stays.
  p->SetValue(CXTPMarkupImage::m_pSourceProperty, nullptr);
  p->MeasureOverride(nullptr, CSize(16, 16));
  ASSERT_NE(p->GetImage(), nullptr);
  EXPECT_EQ(p->GetImage()->GetWidth(), 32);
  p->SetValue(CXTPMarkupImage::m_pSourceProperty, new CXTPMarkupString(L"999"));
  p->MeasureOverride(nullptr, CSize(16, 16));
  EXPECT_EQ(p->GetImage(), nullptr);
  p->Release();
}

TEST_F(ImageTest, MutatedIconFilesNeverCrash) {
  TempDir dir;
  const std::wstring path = dir / L"fuzz.ico";
  const std::wstring source = L"<Image Source='file://" + path + L"' Stretch='Uniform'/>";
  CXTPMarkupImage* p = Parse(source);
  ASSERT_NE(p, nullptr);
  zel::testing::FuzzOptions options;
  options.count = 1500;
  std::string small = MarkupIconFileBytes(4, 0x80FF0000);
  std::string large = MarkupIconFileBytes(16, 0xFF00FF00);
  zel::testing::FuzzBytes(
      {zel::testing::Bytes(small.begin(), small.end()),
       zel::testing::Bytes(large.begin(), large.end())},
      [&](const zel::testing::Bytes& bytes) -> std::string {
        dir.Write(L"fuzz.ico", std::string(bytes.begin(), bytes.end()));
        CSize sz = p->MeasureOverride(nullptr, CSize(64, 64));
        if (sz.cx < 0 || sz.cy < 0 || sz.cx > 64 || sz.cy > 64) return "a size outside the slot";
        DibTarget target(8, 8);
        CRect rc(0, 0, 8, 8);
        p->Arrange(rc);
        XTPMarkupRender(p, target.dc(), &rc);
        return std::string();
      },
      options);
  p->Release();
}

}  // namespace
