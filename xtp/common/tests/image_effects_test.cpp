// Icon effects: faded, shadow and generated disabled icons on both the icon
// and the alpha path, greyed DC rectangles, silhouettes and rescaling; and
// the demonstration picture of every effect.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "FormImage.h"
#include "xtp/base/XTPColorManager.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPOSVersion.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::Bgra;
using zel::testing::Dib32;
using zel::testing::DibTarget;

std::string Hex(COLORREF c) {
  char s[16];
  wsprintfA(s, "%06X", static_cast<unsigned>(c));
  return s;
}

HICON SolidIcon(Bgra color) {
  return zel::testing::MakeIcon(8, 8, [color](int x, int) {
    return x == 0 ? Bgra{0, 0, 0, 0} : color;  // column 0 transparent
  });
}

// The colour the icon's derived image shows at (4, 4) on a white target.
COLORREF DrawnAt(CXTPImageManagerIcon& icon, CXTPImageManagerImageHandle& image, int x = 4) {
  DibTarget target(8, 8);
  target.Fill(0xFFFFFFFF);
  icon.Draw(CDC::FromHandle(target.dc()), CPoint(0, 0), image, CSize(8, 8));
  return target.Pixel(x, 4);
}

// A premultiplied one-pixel alpha image, read back after fn made a variant.
Bgra AlphaVariant(Bgra premultiplied, void (CXTPImageManagerIcon::*create)(),
                  CXTPImageManagerImageHandle CXTPImageManagerIcon::*variant) {
  CXTPImageManagerIcon icon(1, 1, 1);
  Dib32 dib(1, 1);
  dib.Fill([&](int, int) { return premultiplied; });
  LPBYTE bits = nullptr;
  HBITMAP copy = CXTPImageManager::Copy32BitBitmap(dib.bitmap(), &bits);
  icon.m_hNormal.SetAlphaBitmap(copy, bits);
  (icon.*create)();
  CXTPImageManagerImageHandle& out = icon.*variant;
  const BYTE* p = out.GetBits();
  if (!p) return Bgra{1, 2, 3, 4};
  return Bgra{p[0], p[1], p[2], p[3]};
}

TEST(XTPImageEffects, FadedMovesThirtyPercentTowardsWhite) {
  HICON source = SolidIcon(Bgra{0, 100, 200, 255});  // RGB(200, 100, 0)
  CXTPImageManagerIcon icon(1, 8, 8);
  icon.m_hNormal.SetIcon(source);
  icon.CreateFadedIcon();
  EXPECT_EQ(DrawnAt(icon, icon.m_hFaded), RGB(216, 146, 76)) << Hex(DrawnAt(icon, icon.m_hFaded));
  EXPECT_EQ(DrawnAt(icon, icon.m_hFaded, 0), RGB(255, 255, 255));  // still transparent

  const Bgra faded = AlphaVariant(Bgra{100, 50, 0, 128}, &CXTPImageManagerIcon::CreateFadedIcon,
                                  &CXTPImageManagerIcon::m_hFaded);
  EXPECT_EQ(faded.b, 108);
  EXPECT_EQ(faded.g, 73);
  EXPECT_EQ(faded.r, 38);
  EXPECT_EQ(faded.a, 128);

  CXTPImageManagerIcon unshared(1, 8, 8);
  unshared.m_hNormal.SetIcon(SolidIcon(Bgra{0, 0, 255, 255}));
  unshared.m_hNormal.m_bShareable = FALSE;
  EXPECT_EQ(&unshared.GetFadedIcon(), &unshared.m_hNormal);  // no variant: the normal image
}

TEST(XTPImageEffects, ShadowTakesThreeQuartersOfColourThirtyOne) {
  CXTPColorManager* colors = XTPColorManager();
  colors->SetColor(31, RGB(128, 128, 128));
  CXTPImageManagerIcon icon(1, 8, 8);
  icon.m_hNormal.SetIcon(SolidIcon(Bgra{10, 200, 30, 255}));
  icon.CreateShadowIcon();
  EXPECT_EQ(DrawnAt(icon, icon.m_hShadow), RGB(96, 96, 96)) << Hex(DrawnAt(icon, icon.m_hShadow));

  struct Case {
    Bgra in, out;
  } cases[] = {
      {{40, 80, 120, 255}, {96, 96, 96, 255}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{10, 10, 10, 51}, {96 * 51 / 255, 96 * 51 / 255, 96 * 51 / 255, 51}},
  };
  for (const Case& c : cases) {
    const Bgra out = AlphaVariant(c.in, &CXTPImageManagerIcon::CreateShadowIcon,
                                  &CXTPImageManagerIcon::m_hShadow);
    EXPECT_EQ(out.b, c.out.b);
    EXPECT_EQ(out.g, c.out.g);
    EXPECT_EQ(out.r, c.out.r);
    EXPECT_EQ(out.a, c.out.a);
  }
  colors->SetColor(31, COLORREF(-1));
}

TEST(XTPImageEffects, DisabledGreyAndTwoColourModes) {
  struct Case {
    const char* name;
    COLORREF in;
    COLORREF light, dark;
    BYTE grey;
  } cases[] = {
      {"black stays black", RGB(0, 0, 0), COLORREF(-1), COLORREF(-1), 0},
      {"white stays white", RGB(255, 255, 255), COLORREF(-1), COLORREF(-1), 255},
      {"luminance 0.25", RGB(64, 64, 64), COLORREF(-1), COLORREF(-1), 127},
      {"square root of the luminance", RGB(200, 100, 0), COLORREF(-1), COLORREF(-1), 173},
      {"white to black ramp is linear", RGB(200, 100, 0), RGB(255, 255, 255), RGB(0, 0, 0), 118},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManagerIcon icon(1, 8, 8);
    icon.m_hNormal.SetIcon(
        SolidIcon(Bgra{GetBValue(c.in), GetGValue(c.in), GetRValue(c.in), 255}));
    icon.CreateDisabledIcon(c.light, c.dark);
    EXPECT_EQ(DrawnAt(icon, icon.m_hDisabledAuto), RGB(c.grey, c.grey, c.grey))
        << Hex(DrawnAt(icon, icon.m_hDisabledAuto));

    // The alpha path undoes and redoes the premultiplication around it.
    CXTPImageManagerIcon alpha(1, 1, 1);
    Dib32 dib(1, 1);
    dib.Fill([&](int, int) { return Bgra{GetBValue(c.in), GetGValue(c.in), GetRValue(c.in), 255}; });
    LPBYTE bits = nullptr;
    HBITMAP copy = CXTPImageManager::Copy32BitBitmap(dib.bitmap(), &bits);
    alpha.m_hNormal.SetAlphaBitmap(copy, bits);
    alpha.CreateDisabledIcon(c.light, c.dark);
    ASSERT_NE(alpha.m_hDisabledAuto.GetBits(), nullptr);
    EXPECT_EQ(alpha.m_hDisabledAuto.GetBits()[0], c.grey);
    EXPECT_EQ(alpha.m_hDisabledAuto.GetBits()[2], c.grey);
  }
  // Half alpha: white becomes premultiplied white.
  CXTPImageManagerIcon half(1, 1, 1);
  Dib32 dib(1, 1);
  dib.Fill([](int, int) { return Bgra{128, 128, 128, 128}; });
  LPBYTE bits = nullptr;
  HBITMAP copy = CXTPImageManager::Copy32BitBitmap(dib.bitmap(), &bits);
  half.m_hNormal.SetAlphaBitmap(copy, bits);
  EXPECT_FALSE(half.HasDisabledIcon());
  CXTPImageManagerImageHandle& disabled = half.GetDisabledIcon();
  EXPECT_TRUE(half.HasDisabledIcon());
  ASSERT_NE(disabled.GetBits(), nullptr);
  EXPECT_EQ(disabled.GetBits()[1], 128);
  EXPECT_EQ(disabled.GetBits()[3], 128);
}

TEST(XTPImageEffects, GreyingRectanglesOfADC) {
  struct Case {
    const char* name;
    COLORREF in;
    int mode;  // -2: DisableBitmap, else GreyOutLightened's nBlend
    COLORREF out;
  } cases[] = {
      {"disabled white", RGB(255, 255, 255), -2, 0xFAFAFA},
      {"disabled black", RGB(0, 0, 0), -2, 0x808080},
      {"plain integer grey", RGB(200, 100, 0), 0, RGB(118, 118, 118)},
      {"lightened to white", RGB(200, 100, 0), 255, RGB(255, 255, 255)},
      {"half way", RGB(0, 0, 0), 128, RGB(128, 128, 128)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DibTarget target(10, 10);
    target.Fill(0xFF000000 | (GetRValue(c.in) << 16) | (GetGValue(c.in) << 8) | GetBValue(c.in));
    const RECT rc = {2, 2, 6, 6};
    const BOOL ok = c.mode == -2 ? CXTPImageManager::DisableBitmap(target.dc(), rc)
                                 : CXTPImageManager::GreyOutLightened(target.dc(), rc, c.mode);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(target.IsUniform(rc, c.out)) << Hex(target.Pixel(3, 3));
    EXPECT_EQ(target.Pixel(8, 8), c.in);  // outside the rectangle
  }
  DibTarget target(4, 4);
  target.Fill(0xFF00FF00);
  const RECT all = {0, 0, 4, 4};
  ASSERT_TRUE(XTPDrawGrayscaleDC(target.dc(), &all, 0));
  EXPECT_EQ(target.Pixel(1, 1), RGB(149, 149, 149));  // 587 * 255 / 1000
  EXPECT_FALSE(XTPDrawGrayscaleDC(target.dc(), nullptr, 0));
  Dib32 dib(2, 2);
  HBITMAP ddb = CreateBitmap(2, 2, 1, 1, nullptr);
  EXPECT_FALSE(CXTPImageManager::DisableDIBPixels(ddb, COLORREF(-1), COLORREF(-1), -1));
  EXPECT_TRUE(CXTPImageManager::DisableDIBPixels(dib.bitmap(), COLORREF(-1), COLORREF(-1), -1));
  DeleteObject(ddb);
}

TEST(XTPImageEffects, MonoSilhouetteOfIconsOnly) {
  HICON source = zel::testing::MakeIcon(8, 8, [](int x, int) {
    return x < 4 ? Bgra{0, 0, 0, 0} : Bgra{30, 60, 90, 255};
  });
  CXTPImageManagerIcon icon(1, 8, 8);
  icon.m_hNormal.SetIcon(source);
  DibTarget target(8, 8);
  target.Fill(0xFFFFFFFF);
  icon.DrawMono(CDC::FromHandle(target.dc()), CPoint(0, 0), icon.m_hNormal, CSize(0, 0),
                RGB(200, 0, 0));
  EXPECT_EQ(target.Pixel(6, 3), RGB(200, 0, 0)) << Hex(target.Pixel(6, 3));
  EXPECT_EQ(target.Pixel(1, 3), RGB(255, 255, 255));

  Dib32 dib(8, 8);
  dib.Fill([](int, int) { return Bgra{0, 0, 0, 255}; });
  CXTPImageManagerImageHandle bitmap(dib.bitmap());
  target.Fill(0xFFFFFFFF);
  icon.DrawMono(CDC::FromHandle(target.dc()), CPoint(0, 0), bitmap, CSize(8, 8), RGB(200, 0, 0));
  EXPECT_TRUE(target.IsUniform({0, 0, 8, 8}, RGB(255, 255, 255)));
}

TEST(XTPImageEffects, ScaleIconAndAlphaIconTest) {
  HICON source = SolidIcon(Bgra{0, 0, 255, 255});
  EXPECT_EQ(CXTPImageManager::ScaleIcon(source, 16, CSize(0, 0)), nullptr);
  HICON same = CXTPImageManager::ScaleIcon(source, 8, CSize(8, 8));
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(CXTPImageManagerImageHandle::IconSize(same), CSize(8, 8));
  HICON scaled = CXTPImageManager::ScaleIcon(source, 16, CSize(8, 4));
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(CXTPImageManagerImageHandle::IconSize(scaled), CSize(16, 8));
  DestroyIcon(same);
  DestroyIcon(scaled);

  HICON alpha = zel::testing::MakeIcon(
      8, 8, [](int x, int) { return Bgra{0, 0, 255, static_cast<BYTE>(x < 4 ? 255 : 90)}; }, true);
  EXPECT_FALSE(CXTPImageManager::IsAlphaIcon(nullptr));
  EXPECT_TRUE(CXTPImageManager::IsAlphaIcon(alpha));  // Wine reports NT 6.x
  DestroyIcon(alpha);
  DestroyIcon(source);
}

// One alpha and one masked icon in every look, on white and on a dark face.
TEST(XTPImageEffects, WritesTheEffectsPicture) {
  CXTPImageManager manager;
  HICON masked = zel::testing::MakeIcon(16, 16, [](int x, int y) {
    const int dx = x - 8, dy = y - 8;
    if (dx * dx + dy * dy > 49) return Bgra{0, 0, 0, 0};
    return x < 8 ? Bgra{0, 140, 240, 255} : Bgra{200, 60, 20, 255};
  });
  Dib32 alphaDib(16, 16);
  alphaDib.Fill([](int x, int y) {
    return Bgra{static_cast<BYTE>(x * 16), 120, static_cast<BYTE>(255 - y * 12),
                static_cast<BYTE>(x < 2 ? 0 : 40 + y * 13)};
  });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(masked, TRUE), 1, 0, CSize(16, 16)));
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(alphaDib.bitmap()), 2, 0, CSize(16, 16)));
  const int cell = 24;
  DibTarget target(cell * 8, cell * 4);
  target.Fill(0xFFFFFFFF);
  RECT dark = {0, cell * 2, cell * 8, cell * 4};
  HBRUSH face = CreateSolidBrush(RGB(45, 45, 60));
  FillRect(target.dc(), &dark, face);
  DeleteObject(face);
  CDC* pDC = CDC::FromHandle(target.dc());
  for (int background = 0; background < 2; ++background) {
    for (UINT id = 1; id <= 2; ++id) {
      CXTPImageManagerIcon* icon = manager.GetImage(id, 16);
      ASSERT_NE(icon, nullptr);
      const int y = (background * 2 + static_cast<int>(id) - 1) * cell + 4;
      int x = 4;
      auto next = [&]() { return CPoint((x += cell) - cell, y); };
      icon->Draw(pDC, next(), icon->GetIcon(), CSize(16, 16));
      icon->Draw(pDC, next(), icon->GetHotIcon(), CSize(16, 16));
      icon->Draw(pDC, next(), icon->GetDisabledIcon(), CSize(16, 16));
      icon->m_hDisabledAuto.Clear();
      icon->CreateDisabledIcon(RGB(250, 250, 250), RGB(128, 128, 128));
      icon->Draw(pDC, next(), icon->m_hDisabledAuto, CSize(16, 16));
      icon->Draw(pDC, next(), icon->GetFadedIcon(), CSize(16, 16));
      const CPoint shadow = next();
      icon->Draw(pDC, shadow + CPoint(2, 2), icon->GetShadowIcon(), CSize(16, 16));
      icon->Draw(pDC, shadow, icon->GetIcon(), CSize(16, 16));
      manager.m_nMirrorMode = 1;
      icon->Draw(pDC, next(), icon->GetIcon(), CSize(16, 16));
      manager.m_nMirrorMode = 2;
      icon->m_hDisabledAuto.Clear();
    }
  }
  // The masked icon's left half is orange (240, 140, 0), its mirror shows it right.
  EXPECT_EQ(target.Pixel(4 + 5, 4 + 8), RGB(240, 140, 0));
  EXPECT_EQ(target.Pixel(4 + 6 * cell + 11, 4 + 8), RGB(240, 140, 0));
  const std::wstring path = zel::testing::ScreenshotPath(L"xtp-image-effects");
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(zel::host::SaveDibPng(target.bitmap(), path.c_str()));
  EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  DestroyIcon(masked);
}

}  // namespace
