// The image manager's store: icon lookup and its tie rules, the rules of
// storing by state, strips cut into icons with separators, registered image
// lists, and the derived images dropped when an image is stored.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "xtp/common/XTPImageManager.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::Bgra;
using zel::testing::Dib32;
using zel::testing::DibTarget;

HICON Square(int size, Bgra color) {
  return zel::testing::MakeIcon(size, size, [color](int, int) { return color; });
}

// Stores a plain icon of that width for the id.
void Store(CXTPImageManager& manager, UINT id, int width, int state = 0) {
  HICON icon = Square(width, Bgra{0, 0, 200, 255});
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(icon, TRUE), id, state,
                              CSize(width, width)));
  DestroyIcon(icon);
}

int WidthOf(CXTPImageManagerIcon* icon) { return icon ? icon->GetWidth() : -1; }

TEST(XTPImageManager, LookupPicksByWidthAndBreaksTiesByMapOrder) {
  CXTPImageManager manager;
  EXPECT_EQ(manager.m_mapIconSets.GetHashTableSize(), 127u);
  Store(manager, 7, 16);
  Store(manager, 7, 32);
  Store(manager, 8, 16);
  Store(manager, 8, 24);  // shares 16's bucket, stored later
  struct Case {
    UINT id;
    int width;
    int expected;
  } cases[] = {
      {7, 0, 16}, {7, 1, 32}, {7, 24, 16}, {7, 20, 16}, {7, 32, 32}, {7, 100, 32},
      {8, 20, 24}, {8, 0, 16}, {8, 1, 24}, {9, 16, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WidthOf(manager.GetImage(c.id, c.width)), c.expected) << c.id << " @" << c.width;
  EXPECT_FALSE(manager.HasIcon(7, 20));
  EXPECT_TRUE(manager.HasIcon(7, 32));
  EXPECT_TRUE(manager.HasIcon(7, 0));
  EXPECT_FALSE(manager.HasIcon(9, 0));
}

TEST(XTPImageManager, StatesOnlyJoinAnExistingSet) {
  CXTPImageManager manager;
  HICON icon = Square(16, Bgra{0, 200, 0, 255});
  CXTPImageManagerImageHandle handle(icon, TRUE);
  EXPECT_FALSE(manager.SetIcon(handle, 5, xtpImageHot, CSize(16, 16)));
  EXPECT_EQ(manager.GetIconSet(5), nullptr);
  EXPECT_TRUE(manager.SetIcon(handle, 5, xtpImageNormal, CSize(0, 0)));  // the handle's size
  EXPECT_TRUE(manager.SetIcon(handle, 5, xtpImageHot, CSize(16, 16)));
  EXPECT_TRUE(manager.SetIcon(handle, 5, 9, CSize(16, 16)));  // unknown state: nothing, TRUE
  CXTPImageManagerIcon* stored = manager.GetImage(5, 16);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetWidth(), 16);
  EXPECT_EQ(stored->GetHeight(), 16);
  EXPECT_FALSE(stored->m_hHot.IsEmpty());
  EXPECT_EQ(&stored->GetCheckedIcon(), &stored->m_hHot);
  EXPECT_EQ(&stored->GetPressedIcon(), &stored->m_hHot);
  EXPECT_EQ(&stored->GetStateIcon(42), &stored->m_hNormal);
  // Packed into the manager's strip of that size.
  ASSERT_NE(stored->m_hNormal.GetSlot(), nullptr);
  EXPECT_EQ(stored->m_hNormal.GetSlot()->pStrip, manager.GetStrip(16, 16));
  EXPECT_FALSE(manager.SetIcon(CXTPImageManagerImageHandle(), 6));
  DestroyIcon(icon);
}

TEST(XTPImageManager, AlphaStripsFollowTheSeparatorRule) {
  struct Case {
    const char* name;
    int pictures;
    std::vector<UINT> ids;
    std::vector<UINT> withIcon;
    std::vector<UINT> without;
  } cases[] = {
      {"ids and pictures agree: 0 is an id", 3, {10, 0, 11}, {10, 0, 11}, {}},
      {"fewer pictures: 0 is a separator", 2, {10, 0, 11}, {10, 11}, {0}},
      {"the marker id too", 2, {10, XTP_IMAGEMANAGER_SEPARATOR_ID, 11}, {10, 11},
       {XTP_IMAGEMANAGER_SEPARATOR_ID}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManager manager;
    Dib32 strip(16 * c.pictures, 16);
    strip.Fill([](int x, int) { return Bgra{static_cast<BYTE>(x / 16 * 100), 0, 0, 255}; });
    CBitmap bitmap;
    bitmap.Attach(strip.Release());
    ASSERT_TRUE(manager.SetIcons(bitmap, c.ids.data(), static_cast<int>(c.ids.size()),
                                 CSize(16, 16), TRUE));
    for (UINT id : c.withIcon) EXPECT_TRUE(manager.HasIcon(id, 16)) << id;
    for (UINT id : c.without) EXPECT_FALSE(manager.HasIcon(id, 16)) << id;
    // Picture 1 (blue 100) went to id 11 when 0 was skipped.
    CXTPImageManagerIcon* icon = manager.GetImage(11, 16);
    ASSERT_NE(icon, nullptr);
    DibTarget target(16, 16);
    target.Fill(0xFF000000);
    icon->Draw(CDC::FromHandle(target.dc()), CPoint(0, 0));
    EXPECT_EQ(GetBValue(target.Pixel(8, 8)), c.pictures == 3 ? 200 : 100);
  }
  CXTPImageManager manager;
  Dib32 odd(40, 16);
  CBitmap bitmap;
  bitmap.Attach(odd.Release());
  EXPECT_FALSE(manager.SetIcons(bitmap, nullptr, 0, CSize(16, 16), TRUE));
  EXPECT_FALSE(manager.SetIcons(bitmap, nullptr, 0, CSize(0, 0), TRUE));
}

TEST(XTPImageManager, MaskedStripsUseTheTransparentColour) {
  // The unused fourth byte of a plain picture does not decide its mask:
  // loaded pictures come as 32-bit bitmaps with that byte at 255.
  for (const BYTE unused : {BYTE{0}, BYTE{255}}) {
    CXTPImageManager manager;
    // Magenta ground with a green square in each of two pictures.
    Dib32 strip(32, 16);
    strip.Fill([unused](int x, int y) {
      return (x % 16) >= 4 && (x % 16) < 12 && y >= 4 && y < 12 ? Bgra{0, 180, 0, unused}
                                                                 : Bgra{255, 0, 255, unused};
    });
    CBitmap bitmap;
    bitmap.Attach(strip.Release());
    const UINT ids[] = {20, 21};
    ASSERT_TRUE(manager.SetIcons(bitmap, ids, 2, CSize(0, 0), FALSE));
    CXTPImageManagerIcon* icon = manager.GetImage(21, 16);
    ASSERT_NE(icon, nullptr);
    DibTarget target(16, 16);
    target.Fill(0xFFFFFFFF);
    icon->Draw(CDC::FromHandle(target.dc()), CPoint(0, 0));
    EXPECT_EQ(target.Pixel(8, 8), RGB(0, 180, 0)) << int(unused);
    EXPECT_EQ(target.Pixel(1, 1), RGB(255, 255, 255)) << int(unused);
    EXPECT_EQ(target.CountColor({0, 0, 16, 16}, RGB(255, 0, 255)), 0) << int(unused);
  }
}

TEST(XTPImageManager, ImageListsAnswerForIdsWithoutSets) {
  CXTPImageManager manager;
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1);
  for (int i = 0; i < 3; ++i) {
    HICON icon = Square(16, Bgra{0, 0, static_cast<BYTE>(100 + i * 50), 255});
    ImageList_AddIcon(list, icon);
    DestroyIcon(icon);
  }
  manager.AddImageList(list, 100, TRUE);
  EXPECT_EQ(manager.FindImageList(99), nullptr);
  EXPECT_NE(manager.FindImageList(102), nullptr);
  EXPECT_EQ(manager.FindImageList(103), nullptr);
  CXTPImageManagerIcon* icon = manager.GetImage(101, 48);  // any width
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon, manager.GetImage(101, 16));  // cached
  EXPECT_EQ(icon->GetWidth(), 16);
  EXPECT_TRUE(manager.HasIcon(101, 0));
  EXPECT_TRUE(manager.HasIcon(101, 16));
  EXPECT_FALSE(manager.HasIcon(101, 24));
  DibTarget target(16, 16);
  target.Fill(0xFFFFFFFF);
  icon->Draw(CDC::FromHandle(target.dc()), CPoint(0, 0));
  EXPECT_EQ(target.Pixel(8, 8), RGB(150, 0, 0));
  // A set of the id wins over the list.
  Store(manager, 101, 24);
  EXPECT_EQ(WidthOf(manager.GetImage(101, 16)), 24);
  manager.DropDerivedImages();  // empties the list's cache
  EXPECT_NE(manager.GetImage(102, 16), nullptr);
}

TEST(XTPImageManager, StoringDropsDerivedImages) {
  CXTPImageManager manager;
  Store(manager, 3, 16);
  Store(manager, 3, 24);
  CXTPImageManagerIcon* small = manager.GetImage(3, 16);
  CXTPImageManagerIcon* large = manager.GetImage(3, 24);
  ASSERT_TRUE(small && large);
  auto derive = [&]() {
    for (CXTPImageManagerIcon* icon : {small, large}) {
      icon->GetFadedIcon();
      icon->GetShadowIcon();
      icon->GetDisabledIcon();
      ASSERT_FALSE(icon->m_hFaded.IsEmpty());
      ASSERT_FALSE(icon->m_hShadow.IsEmpty());
      ASSERT_FALSE(icon->m_hDisabledAuto.IsEmpty());
    }
  };
  derive();
  Store(manager, 3, 24, xtpImageHot);  // only that width
  EXPECT_TRUE(large->m_hFaded.IsEmpty());
  EXPECT_TRUE(large->m_hDisabledAuto.IsEmpty());
  EXPECT_FALSE(small->m_hFaded.IsEmpty());
  derive();
  Store(manager, 3, 16);  // a normal image: every icon of the id
  EXPECT_TRUE(small->m_hShadow.IsEmpty());
  EXPECT_TRUE(large->m_hShadow.IsEmpty());
  EXPECT_TRUE(large->m_hFaded.IsEmpty());
  EXPECT_FALSE(large->m_hHot.IsEmpty());  // stored images stay
  derive();
  manager.DropDerivedImages();
  EXPECT_TRUE(small->m_hDisabledAuto.IsEmpty());
}

TEST(XTPImageManager, RemoveAllEmptiesSetsAndStrips) {
  CXTPImageManager manager;
  Store(manager, 1, 16);
  Store(manager, 2, 16);
  CXTPImageManagerResource* strip = manager.GetStrip(16, 16);
  EXPECT_EQ(strip->GetUsedCount(), 2);
  manager.RemoveAll();
  EXPECT_EQ(manager.GetImage(1, 16), nullptr);
  EXPECT_EQ(manager.m_mapStrips.GetCount(), 0);
  EXPECT_NE(XTPImageManager(), nullptr);
  EXPECT_EQ(XTPImageManager(), XTPImageManager());
  EXPECT_NE(CXTPImageManager::m_nImageClipFormat, 0);
  EXPECT_NE(CXTPImageManager::m_nAlphaClipFormat, 0);
  EXPECT_EQ(CXTPImageManager::m_nImageClipFormat, RegisterClipboardFormatW(L"Quorvel ToolBar Image"));
  EXPECT_EQ(CXTPImageManager::m_nAlphaClipFormat, RegisterClipboardFormatW(L"Alpha Bitmap Image"));
}


// Which image each state draws: its own, else the chain's next; an explicit
// disabled image is used as it is, and a generated one is made only once.
TEST(XTPImageManager, StateImagesFallBackAndAnExplicitDisabledImageWins) {
  using Member = CXTPImageManagerImageHandle CXTPImageManagerIcon::*;
  struct Case {
    const char* name;
    std::vector<int> stored;  // states stored besides the normal image
    Member hot, checked, pressed, disabled;
  } cases[] = {
      {"normal only", {}, &CXTPImageManagerIcon::m_hNormal, &CXTPImageManagerIcon::m_hNormal,
       &CXTPImageManagerIcon::m_hNormal, &CXTPImageManagerIcon::m_hDisabledAuto},
      {"hot", {xtpImageHot}, &CXTPImageManagerIcon::m_hHot, &CXTPImageManagerIcon::m_hHot,
       &CXTPImageManagerIcon::m_hHot, &CXTPImageManagerIcon::m_hDisabledAuto},
      {"checked and pressed without hot", {xtpImageChecked, xtpImagePressed},
       &CXTPImageManagerIcon::m_hNormal, &CXTPImageManagerIcon::m_hChecked,
       &CXTPImageManagerIcon::m_hPressed, &CXTPImageManagerIcon::m_hDisabledAuto},
      {"explicit disabled", {xtpImageDisabled}, &CXTPImageManagerIcon::m_hNormal,
       &CXTPImageManagerIcon::m_hNormal, &CXTPImageManagerIcon::m_hNormal,
       &CXTPImageManagerIcon::m_hDisabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManager manager;
    Store(manager, 4, 16);
    for (int state : c.stored) Store(manager, 4, 16, state);
    CXTPImageManagerIcon* icon = manager.GetImage(4, 16);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->HasDisabledIcon(), c.disabled == &CXTPImageManagerIcon::m_hDisabled);
    EXPECT_EQ(&icon->GetStateIcon(xtpImageHot), &(icon->*c.hot));
    EXPECT_EQ(&icon->GetStateIcon(xtpImageChecked), &(icon->*c.checked));
    EXPECT_EQ(&icon->GetStateIcon(xtpImagePressed), &(icon->*c.pressed));
    EXPECT_EQ(&icon->GetStateIcon(xtpImageDisabled), &(icon->*c.disabled));
    EXPECT_FALSE(icon->GetStateIcon(xtpImageDisabled).IsEmpty());
    // Nothing is generated beside an explicit disabled image.
    EXPECT_EQ(icon->m_hDisabledAuto.IsEmpty(), c.disabled == &CXTPImageManagerIcon::m_hDisabled);
    EXPECT_TRUE(icon->HasDisabledIcon());
    // A generated image stays until an image is stored: the themes' own
    // colours do not replace it.
    icon->CreateDisabledIcon();
    XTP_IMAGERESOURCE_INFO* generated = icon->m_hDisabledAuto.GetSlot();
    ASSERT_NE(generated, nullptr);
    icon->CreateDisabledIcon(RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(icon->m_hDisabledAuto.GetSlot(), generated);
  }
}

// Silhouettes of the icons a manager stores: masked icons (kept in a strip
// slot, with no icon handle) draw in the colour; alpha pictures draw nothing.
TEST(XTPImageManager, StoredMaskedIconsDrawAsSilhouettes) {
  CXTPImageManager manager;
  HICON masked = zel::testing::MakeIcon(16, 16, [](int x, int) {
    return x < 8 ? Bgra{0, 0, 0, 0} : Bgra{30, 60, 90, 255};
  });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(masked, TRUE), 1, 0, CSize(16, 16)));
  DestroyIcon(masked);
  Dib32 alpha(16, 16);
  alpha.Fill([](int, int) { return Bgra{30, 60, 90, 255}; });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(alpha.bitmap()), 2, 0, CSize(16, 16)));
  struct Case {
    UINT id;
    int silhouette;  // pixels drawn in the colour
  } cases[] = {{1, 8 * 16}, {2, 0}};
  for (const Case& c : cases) {
    CXTPImageManagerIcon* icon = manager.GetImage(c.id, 16);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetIcon().GetSlot(), nullptr) << c.id;
    ASSERT_EQ(icon->GetIcon().GetIcon(), nullptr) << c.id;
    DibTarget target(24, 24);
    target.Fill(0xFFFFFFFF);
    icon->DrawMono(CDC::FromHandle(target.dc()), CPoint(4, 4), icon->GetIcon(), CSize(0, 0),
                   RGB(200, 0, 0));
    EXPECT_EQ(target.CountColor({0, 0, 24, 24}, RGB(200, 0, 0)), c.silhouette) << c.id;
    EXPECT_EQ(target.CountColor({0, 0, 24, 24}, RGB(255, 255, 255)), 24 * 24 - c.silhouette)
        << c.id;
  }
}

// Emptying the manager lets go of registered lists and their icons; dropping
// the derived images rebuilds a list's icons on the next request.
TEST(XTPImageManager, ListIconsAreReleasedAndBuiltAgain) {
  CXTPImageManager manager;
  HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1);
  HICON square = Square(16, Bgra{0, 0, 150, 255});
  ImageList_AddIcon(list, square);
  ImageList_AddIcon(list, square);
  DestroyIcon(square);
  manager.AddImageList(list, 50, FALSE);
  CXTPImageManagerIcon* cached = manager.GetImage(51, 16);
  ASSERT_NE(cached, nullptr);
  cached->InternalAddRef();
  manager.DropDerivedImages();
  CXTPImageManagerIcon* rebuilt = manager.GetImage(51, 16);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, cached);
  EXPECT_EQ(rebuilt->GetImageList(), manager.FindImageList(51));
  EXPECT_EQ(cached->InternalRelease(), 0u) << "the list let go of it";

  // A set of the id answers, even an empty one: the list is not asked.
  EXPECT_NE(manager.GetImage(50, 16), nullptr);
  manager.m_mapIconSets.SetAt(50, new CXTPImageManagerIconSet(50, &manager));
  EXPECT_EQ(manager.GetImage(50, 16), nullptr);

  rebuilt->InternalAddRef();
  manager.RemoveAll();
  EXPECT_EQ(manager.FindImageList(51), nullptr);
  EXPECT_EQ(manager.GetImage(51, 16), nullptr);
  EXPECT_EQ(rebuilt->InternalRelease(), 0u);
  EXPECT_EQ(ImageList_GetImageCount(list), 2) << "a list the manager does not own stays";
  ImageList_Destroy(list);
}

// A state image drawn at its icon's size, or at a given width with the
// height that keeps the icon's proportions, or at a given size.
TEST(XTPImageManager, DrawSizesFollowTheIconsProportions) {
  CXTPImageManager manager;
  HICON wide = zel::testing::MakeIcon(16, 8, [](int, int) { return Bgra{0, 0, 200, 255}; });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(wide, TRUE), 3, 0, CSize(16, 8)));
  DestroyIcon(wide);
  CXTPImageManagerIcon* icon = manager.GetImage(3, 0);
  ASSERT_NE(icon, nullptr);
  ASSERT_EQ(icon->GetHeight(), 8);
  struct Case {
    CSize size;
    CRect covered;
  } cases[] = {
      {CSize(0, 0), CRect(2, 2, 18, 10)},
      {CSize(32, 0), CRect(2, 2, 34, 18)},
      {CSize(8, 12), CRect(2, 2, 10, 14)},
  };
  for (const Case& c : cases) {
    DibTarget target(40, 40);
    target.Fill(0xFFFFFFFF);
    icon->Draw(CDC::FromHandle(target.dc()), CPoint(2, 2), icon->GetHotIcon(), c.size);
    EXPECT_EQ(target.CountColor(c.covered, RGB(200, 0, 0)), c.covered.Width() * c.covered.Height())
        << c.size.cx << "x" << c.size.cy;
    EXPECT_EQ(target.CountColor({0, 0, 40, 40}, RGB(200, 0, 0)), c.covered.Width() * c.covered.Height())
        << c.size.cx << "x" << c.size.cy;
  }
}

}  // namespace
