// Image loaders and stored icons: .ico files (valid, foreign, damaged and
// mutated), icon and bitmap resources of a stand-in module, bitmap files,
// strip splitting, and the icon sets' stored form through the binary store.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPResourceManager.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/TestImages.h"

namespace {

using zel::testing::ArchiveBytes;
using zel::testing::ArchiveCause;
using zel::testing::Bgra;
using zel::testing::Bytes;
using zel::testing::Dib32;
using zel::testing::DibTarget;
using zel::testing::IcoEntry;

// Column 0 is transparent and the rest opaque, so one picture tests both mask and colour. Values
// follow the position: pixel (5, 3) has blue 35, green 15 and red 200. The cast lets blue wrap on
// the widest icon, where column 47 gives 329 - 256 = 73.
Bgra Pattern(int x, int y) {
  if (x == 0) return Bgra{0, 0, 0, 0};
  return Bgra{static_cast<BYTE>(x * 7), static_cast<BYTE>(y * 5), 200, 255};
}

// The tests below patch this file by offset: a 6-byte header, then three 16-byte directory
// entries, so the first entry's fields start at byte 6. The 16-pixel image must stay first,
// because the damage is aimed at it and the expected survivors are 32 and 48.
Bytes ValidIco() {
  return zel::testing::IcoFileBytes({
      {16, 16, zel::testing::IconImageBytes(16, 16, 32, Pattern)},
      {32, 32, zel::testing::IconImageBytes(32, 32, 24, Pattern)},
      {48, 48, zel::testing::IconImageBytes(48, 48, 32, Pattern)},
  });
}

// The unqualified name would find this helper, so the Win32 function is called with a leading
// "::". The file is opened without sharing, hence the handle has to be closed before a loader can
// open it.
void WriteFile(const std::wstring& path, const Bytes& bytes) {
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  ::WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(f);
}

// Loads the DLL once, from the directory of the test executable rather than through the search
// path. The static keeps the result for later calls, a null one included, so callers assert on it
// before use.
HMODULE StandIn() {
  static HMODULE module = [] {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path);
    dir.resize(dir.find_last_of(L'\\') + 1);
    return LoadLibraryW((dir + L"xtp_standin_en_de.dll").c_str());
  }();
  return module;
}

constexpr UINT kStandInIcon = 320;    // 16, 32 and 48 pixels, 32 bits
constexpr UINT kStandInBitmap = 330;  // 48 x 15, 32 bits

TEST(XTPImageLoaders, IcoFilesStoreTheirEntries) {
  zel::testing::TempDir dir;
  WriteFile(dir / L"three.ico", ValidIco());
  CXTPImageManager manager;
  // A size of 0 x 0 stores every entry of the file under the id, while a given size picks the
  // matching entry alone. If no entry matches, as with 24 x 24, the call returns FALSE.
  ASSERT_TRUE(manager.SetIconFromIcoFile((dir / L"three.ico").c_str(), 1, 0, CSize(0, 0)));
  for (int width : {16, 32, 48}) EXPECT_TRUE(manager.HasIcon(1, width)) << width;
  ASSERT_TRUE(manager.SetIconFromIcoFile((dir / L"three.ico").c_str(), 2, 0, CSize(32, 32)));
  EXPECT_TRUE(manager.HasIcon(2, 32));
  EXPECT_FALSE(manager.HasIcon(2, 16));
  EXPECT_FALSE(manager.SetIconFromIcoFile((dir / L"three.ico").c_str(), 3, 0, CSize(24, 24)));
  EXPECT_FALSE(manager.SetIconFromIcoFile((dir / L"missing.ico").c_str(), 3, 0, CSize(0, 0)));

  // The 32-bit entry keeps its alpha; the 24-bit one draws through its mask.
  for (int width : {16, 32}) {
    CXTPImageManagerIcon* icon = manager.GetImage(1, width);
    ASSERT_NE(icon, nullptr);
    DibTarget target(width, width);
    target.Fill(0xFFFFFFFF);
    icon->Draw(CDC::FromHandle(target.dc()), CPoint(0, 0));
    // Column 0 is transparent in the pattern and must leave the white background; (5, 3) must show
    // the pattern's exact colour in both depths.
    EXPECT_EQ(target.Pixel(0, 3), RGB(255, 255, 255)) << width;
    EXPECT_EQ(target.Pixel(5, 3), RGB(200, 15, 35)) << width;
  }
}

// Damage to the header or directory rejects the whole file. Damage confined to one entry drops
// that entry, and the call still returns TRUE because the other two were stored.
TEST(XTPImageLoaders, ForeignAndDamagedIcoFilesStoreNothing) {
  Bytes cursor = ValidIco();
  // Bytes 2 and 3 hold the type, which is 1 for icons and 2 for cursors.
  cursor[2] = 2;
  Bytes empty = zel::testing::IcoFileBytes({});
  Bytes shortDirectory = ValidIco();
  // Leaves room for two directory entries while the header still announces three.
  shortDirectory.resize(6 + 16 * 2);
  Bytes pastTheEnd = ValidIco();
  pastTheEnd[6 + 12] = 0xF0;  // first entry's offset far beyond the file
  Bytes oversized = ValidIco();
  oversized[6 + 8 + 2] = 0x10;  // first entry claims a megabyte
  Bytes tallHeader = ValidIco();
  // The image offset is at byte 12 of a directory entry, and biHeight at byte 8 of the bitmap
  // header found there. Two bytes are patched because the value is little-endian.
  const DWORD firstOffset = *reinterpret_cast<DWORD*>(tallHeader.data() + 6 + 12);
  tallHeader[firstOffset + 8] = 0x00;  // biHeight 0x1000: more rows than the data holds
  tallHeader[firstOffset + 9] = 0x10;
  struct Case {
    const char* name;
    Bytes bytes;
    BOOL result;
    std::vector<int> stored;
  } cases[] = {
      {"type 2", cursor, FALSE, {}},
      {"count 0", empty, FALSE, {}},
      {"short directory", shortDirectory, FALSE, {}},
      {"entry past the end", pastTheEnd, TRUE, {32, 48}},
      {"entry larger than the file", oversized, TRUE, {32, 48}},
      {"header taller than its data", tallHeader, TRUE, {32, 48}},
  };
  zel::testing::GuardedBuffer guarded;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CXTPImageManager manager;
    const BYTE* p = guarded.Place(c.bytes);
    EXPECT_EQ(manager.SetIconFromIcoData(p, static_cast<DWORD>(c.bytes.size()), 1, 0, CSize(0, 0)),
              c.result);
    for (int width : {16, 32, 48}) {
      const bool expected = std::find(c.stored.begin(), c.stored.end(), width) != c.stored.end();
      // HasIcon returns a BOOL, so it is reduced to a real bool before being compared with the
      // expected one.
      EXPECT_EQ(manager.HasIcon(1, width) != FALSE, expected) << width;
    }
  }
}

TEST(XTPImageLoaders, MutatedIcoFilesNeverCrash) {
  zel::testing::FuzzOptions options;
  options.count = 1500;
  zel::testing::GuardedBuffer guarded;
  CXTPImageManager manager;
  zel::testing::FuzzBytes(
      {ValidIco()},
      [&](const Bytes& bytes) -> std::string {
        const BYTE* p = guarded.Place(bytes);
        const BOOL ok =
            manager.SetIconFromIcoData(p, static_cast<DWORD>(bytes.size()), 7, 0, CSize(0, 0));
        // This has to be asked before RemoveAll. The cleanup then keeps an icon from one input
        // from hiding a failure of the next, as the manager is shared by the whole run.
        const bool has = manager.GetImage(7, 0) != nullptr;
        manager.RemoveAll();
        // Besides surviving, a loader that reports success must have stored something. A non-empty
        // string is the complaint handed back to the fuzzer.
        if (ok && !has) return "TRUE without an icon";
        return {};
      },
      zel::testing::FromEnvironment(options));
}

TEST(XTPImageLoaders, GroupIconResourcesPickTheirSize) {
  HMODULE module = StandIn();
  ASSERT_NE(module, nullptr);
  CXTPImageManagerImageHandle handle;
  EXPECT_TRUE(handle.LoadIconResource(module, MAKEINTRESOURCEW(kStandInIcon), TRUE, 32, 32));
  EXPECT_EQ(handle.GetSize(), CSize(32, 32));
  EXPECT_TRUE(handle.IsAlpha());  // 32-bit entries become alpha bitmaps
  // For a single handle a size missing from the group is a failure, as is an unknown resource.
  EXPECT_FALSE(handle.LoadIconResource(module, MAKEINTRESOURCEW(kStandInIcon), TRUE, 24, 24));
  EXPECT_FALSE(handle.LoadIconResource(module, MAKEINTRESOURCEW(999), TRUE, 16, 16));

  CXTPImageManager manager;
  EXPECT_TRUE(manager.SetIconsFromGroupIcon(module, MAKEINTRESOURCEW(kStandInIcon), 4, 0,
                                            CSize(0, 0)));
  for (int width : {16, 32, 48}) EXPECT_TRUE(manager.HasIcon(4, width)) << width;
  // Unlike the .ico loader, which answers FALSE for an unmatched size, TRUE here doesn't prove
  // that an icon was stored. Callers who need to know must ask GetImage.
  EXPECT_TRUE(manager.SetIconsFromGroupIcon(module, MAKEINTRESOURCEW(kStandInIcon), 5, 0,
                                            CSize(24, 24)));  // nothing matched: still TRUE
  EXPECT_EQ(manager.GetImage(5, 0), nullptr);
}

TEST(XTPImageLoaders, BitmapResourcesAndFiles) {
  HMODULE module = StandIn();
  ASSERT_NE(module, nullptr);
  HBITMAP h32 = CXTPImageManager::Load32BitResourceBitmap(module, MAKEINTRESOURCEW(kStandInBitmap));
  ASSERT_NE(h32, nullptr);
  EXPECT_EQ(CXTPImageManagerImageHandle::BitmapSize(h32), CSize(48, 15));
  // The loaders pass ownership of the bitmap to the caller, who deletes it.
  DeleteObject(h32);
  BOOL alpha = FALSE;
  HBITMAP loaded =
      CXTPImageManager::LoadBitmapFromResource(module, MAKEINTRESOURCEW(kStandInBitmap), &alpha);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(alpha);
  EXPECT_EQ(CXTPImageManagerImageHandle::BitmapSize(loaded), CSize(48, 15));
  // Cut into three 16-pixel pictures.
  HBITMAP parts[3] = {};
  // A width of 48 in three parts gives 16 pixels each. The parts are bitmaps of their own and are
  // deleted one by one; the strip stays valid and is used again below.
  ASSERT_TRUE(CXTPImageManager::SplitAlphaBitmap(loaded, 3, parts));
  for (HBITMAP part : parts) {
    EXPECT_EQ(CXTPImageManagerImageHandle::BitmapSize(part), CSize(16, 15));
    DeleteObject(part);
  }
  EXPECT_FALSE(CXTPImageManager::SplitAlphaBitmap(loaded, 3, nullptr));
  // With 49 parts a 48-pixel strip can't give even one column to each, so the split is refused.
  EXPECT_FALSE(CXTPImageManager::SplitAlphaBitmap(loaded, 49, parts));
  DeleteObject(loaded);
  EXPECT_EQ(CXTPImageManager::Load32BitResourceBitmap(module, MAKEINTRESOURCEW(999)), nullptr);

  zel::testing::TempDir dir;
  // A 32-bit BMP file: header, info header, bottom-up pixels.
  Bytes bmp(14 + 40 + 4 * 4 * 2, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  *reinterpret_cast<DWORD*>(&bmp[2]) = static_cast<DWORD>(bmp.size());
  *reinterpret_cast<DWORD*>(&bmp[10]) = 54;
  // The sizes fit together: 14 + 40 header bytes put the pixels at offset 54, and 4 x 2 pixels of
  // 4 bytes bring the file to 86.
  BITMAPINFOHEADER bih = {sizeof(bih), 4, 2, 1, 32, BI_RGB};
  memcpy(&bmp[14], &bih, sizeof(bih));
  // The comma joins both assignments into the loop body: every pixel gets alpha 128 and red 200.
  // The partial alpha is what should make the loader report an alpha bitmap.
  for (size_t i = 54; i < bmp.size(); i += 4) bmp[i + 3] = 128, bmp[i + 2] = 200;
  WriteFile(dir / L"alpha.bmp", bmp);
  WriteFile(dir / L"junk.bmp", Bytes(100, 0x5A));
  EXPECT_TRUE(CXTPImageManager::Is32BitBitmapFile((dir / L"alpha.bmp").c_str()));
  EXPECT_FALSE(CXTPImageManager::Is32BitBitmapFile((dir / L"junk.bmp").c_str()));
  alpha = FALSE;
  HBITMAP file = CXTPImageManager::LoadBitmapFromFile((dir / L"alpha.bmp").c_str(), &alpha);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(alpha);
  EXPECT_EQ(CXTPImageManagerImageHandle::BitmapSize(file), CSize(4, 2));
  DeleteObject(file);
  for (const wchar_t* name : {L"junk.bmp", L"missing.bmp"}) {
    // Neither TRUE nor FALSE, so a write of either value on the failure path would be noticed.
    alpha = 7;
    EXPECT_EQ(CXTPImageManager::LoadBitmapFromFile((dir / name).c_str(), &alpha), nullptr);
    EXPECT_EQ(alpha, 7);  // left as it was
  }
}

// An id with a masked 16 and an alpha 24 (normal and hot).
void Fill(CXTPImageManager& manager, UINT id) {
  HICON masked = zel::testing::MakeIcon(16, 16, Pattern);
  // ASSERT macros need a function returning void. A failure here leaves this helper, not the
  // calling test.
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(masked, TRUE), id, 0, CSize(16, 16)));
  DestroyIcon(masked);
  Dib32 dib(24, 24);
  // Alpha climbs from 0 in column 0 to 230 in column 23, so a picture that loses or rescales its
  // alpha in the store looks different when drawn.
  dib.Fill([](int x, int) { return Bgra{0, 0, 250, static_cast<BYTE>(x * 10)}; });
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(dib.bitmap()), id, 0, CSize(24, 24)));
  ASSERT_TRUE(manager.SetIcon(CXTPImageManagerImageHandle(dib.bitmap()), id, 2, CSize(24, 24)));
}

// Compares icons by how they look instead of by their stored bits. Drawing over a fixed coloured
// background makes differences in mask and partial alpha visible in the pixels.
std::vector<COLORREF> Picture(CXTPImageManagerIcon* icon, CXTPImageManagerImageHandle& image) {
  DibTarget target(icon->GetWidth(), icon->GetHeight());
  target.Fill(0xFF102030);
  icon->Draw(CDC::FromHandle(target.dc()), CPoint(0, 0), image, CSize(0, 0));
  std::vector<COLORREF> out;
  for (int y = 0; y < target.height(); ++y)
    for (int x = 0; x < target.width(); ++x) out.push_back(target.Pixel(x, y));
  return out;
}

Bytes Stored(CXTPImageManager& manager) {
  return ArchiveBytes([&](CArchive& ar) { manager.Serialize(ar); });
}

TEST(XTPImageLoaders, IconSetsRoundTripThroughTheBinaryStore) {
  CXTPImageManager source;
  Fill(source, 9);
  Fill(source, 0x20000);
  const Bytes bytes = Stored(source);
  CXTPImageManager loaded;
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  // Loading has to bring the custom id counter up to the highest custom id read.
  EXPECT_EQ(loaded.m_nLastCustomId, 0x20000u);
  for (UINT id : {9u, 0x20000u}) {
    for (int width : {16, 24}) {
      CXTPImageManagerIcon* a = source.GetImage(id, width);
      CXTPImageManagerIcon* b = loaded.GetImage(id, width);
      ASSERT_TRUE(a && b) << id << " @" << width;
      EXPECT_EQ(b->GetHeight(), a->GetHeight());
      EXPECT_EQ(Picture(a, a->GetIcon()), Picture(b, b->GetIcon())) << id << " @" << width;
      // The 16-pixel icon was given no hot picture and the 24-pixel one was, and the store must
      // preserve that difference.
      EXPECT_EQ(b->m_hHot.IsEmpty(), width == 16);
    }
  }
  // Stored again: the same blocks, though widths of one bucket swap places
  // (loading adds them in stored order, and the newest comes first).
  EXPECT_EQ(Stored(loaded).size(), bytes.size());

  // The icons of one id alone, as a control record keeps them.
  const Bytes one = ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    source.DoPropExchange(9, &px);
  });
  CXTPImageManager single;
  zel::testing::LoadArchive(one, [&](CArchive& ar) {
    // The id isn't implied by the load: the same 9 is passed on both sides, and the check for
    // 0x20000 shows that the other set was not written along.
    CXTPPropExchangeArchive px(ar);
    single.DoPropExchange(9, &px);
  });
  EXPECT_NE(single.GetImage(9, 24), nullptr);
  EXPECT_EQ(single.GetImage(0x20000, 24), nullptr);
}

TEST(XTPImageLoaders, AForeignCheckSumRaisesTheArchiveError) {
  CXTPImageManager source;
  Fill(source, 9);
  Bytes bytes = Stored(source);
  // "CXTPImageManagerIcons" as stored: change its last letter.
  const std::string narrow = "ManagerIcons";
  bool changed = false;
  // Looks for the name both as single bytes and as UTF-16, where the last of the 12 letters is at
  // byte 22. The loop bound allows for the 24-byte form, so both lookups stay inside the buffer.
  for (size_t i = 0; i + narrow.size() * 2 <= bytes.size() && !changed; ++i) {
    if (memcmp(&bytes[i], narrow.data(), narrow.size()) == 0) {
      // One letter is replaced by another, so lengths and the position of the following data stay
      // the same and the check of the name is what must fail.
      bytes[i + narrow.size() - 1] = 'Z';
      changed = true;
    } else if (bytes[i] == 'M' && bytes[i + 2] == 'a' && bytes[i + 22] == 's' &&
               bytes[i + 1] == 0) {
      bytes[i + 22] = 'Z';
      changed = true;
    }
  }
  ASSERT_TRUE(changed);
  CXTPImageManager loaded;
  EXPECT_EQ(ArchiveCause([&] {
              zel::testing::LoadArchive(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
            }),
            CArchiveException::badClass);
}

TEST(XTPImageLoaders, MutatedStoredIconsFailCleanly) {
  CXTPImageManager source;
  Fill(source, 9);
  const Bytes bytes = Stored(source);
  zel::testing::FuzzOptions options;
  options.count = 600;
  zel::testing::GuardedBuffer guarded;
  zel::testing::FuzzBytes(
      {bytes},
      [&](const Bytes& input) -> std::string {
        const BYTE* p = guarded.Place(input);
        // CMemFile works directly on the given memory and doesn't free it. The const_cast is
        // tolerable because the archive is opened for loading.
        CMemFile file(const_cast<BYTE*>(p), static_cast<UINT>(input.size()));
        CXTPImageManager loaded;
        try {
          CArchive ar(&file, CArchive::load);
          loaded.Serialize(ar);
        } catch (CException* e) {
          e->Delete();
        }
        return {};
      },
      zel::testing::FromEnvironment(options));
}

// Over black, red 250 at alpha 128 shows as 250 * 128 / 255 = 125 if the stored pixels are
// straight. Schema 39 is read as already premultiplied, so the 250 appears unchanged.
TEST(XTPImageLoaders, OlderSchemasReadFewerStatesAndStraightAlpha) {
  Dib32 dib(4, 4);
  dib.Fill([](int, int) { return Bgra{0, 0, 250, 128}; });
  struct Case {
    LONG schema;
    BYTE red;  // over black
    bool checked;
  } cases[] = {{7, 125, false}, {24, 125, true}, {39, 250, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.schema);
    const Bytes bytes = ArchiveBytes([&](CArchive& ar) {
      ar << static_cast<LONG>(4) << c.schema;
      CXTPImageManager::WriteBitmap(ar, dib.bitmap());  // normal
      ar.WriteCount(0);
      for (int i = 0; i < 2; ++i) ar.WriteCount(0), ar.WriteCount(0);  // disabled, hot
      // A zero count stands for an absent bitmap, and each state takes two of them. The number of
      // blocks must match the schema: checked is written above 7 and pressed above 16, because the
      // reader has no other sign of where a state is missing.
      if (c.schema > 7) {
        CXTPImageManager::WriteBitmap(ar, dib.bitmap());  // checked
        ar.WriteCount(0);
      }
      if (c.schema > 16) ar.WriteCount(0), ar.WriteCount(0);  // pressed
    });
    CXTPImageManagerIcon icon(1, 4, 15);
    zel::testing::LoadArchive(bytes, [&](CArchive& ar) { icon.Serialize(ar); });
    EXPECT_EQ(icon.GetHeight(), 4);
    EXPECT_EQ(icon.m_hChecked.IsEmpty(), !c.checked);
    DibTarget target(4, 4);
    target.Fill(0xFF000000);
    icon.Draw(CDC::FromHandle(target.dc()), CPoint(0, 0));
    EXPECT_NEAR(GetRValue(target.Pixel(1, 1)), c.red, 1);
  }
}

TEST(XTPImageLoaders, ResourcesOfTheCurrentModule) {
  HMODULE module = StandIn();
  ASSERT_NE(module, nullptr);
  // The resource module is shared state, so the old one is remembered and put back at the end for
  // the tests that follow.
  const HMODULE previous = XTPGetResourceModule();
  XTPSetResourceModule(module);
  CXTPImageManager manager;
  EXPECT_TRUE(manager.SetIconFromResource(MAKEINTRESOURCEW(kStandInIcon), 6, 0, CSize(16, 16)));
  EXPECT_TRUE(manager.HasIcon(6, 16));
  EXPECT_FALSE(manager.HasIcon(6, 32));
  EXPECT_FALSE(manager.SetIconFromResource(MAKEINTRESOURCEW(999), 7, 0, CSize(16, 16)));
  // A 48 x 15 alpha strip cut into three icons with the ids 0, 1 and 2.
  EXPECT_TRUE(manager.SetIconsFromResource(kStandInBitmap, nullptr, 3));
  // The strip is 48 pixels wide, so three icons come out 16 wide each, which is the width asked
  // for here.
  for (UINT id : {0u, 1u, 2u}) EXPECT_TRUE(manager.HasIcon(id, 16)) << id;
  EXPECT_FALSE(manager.SetIconsFromResource(999, nullptr, 3));
  XTPSetResourceModule(previous);
}

TEST(XTPImageLoaders, BitmapBlocksRoundTripAndBadHeadersRaise) {
  Dib32 dib(5, 3);
  dib.Fill([](int x, int y) { return Bgra{static_cast<BYTE>(x), static_cast<BYTE>(y), 9, 77}; });
  const Bytes bytes = ArchiveBytes([&](CArchive& ar) {
    CXTPImageManager::WriteBitmap(ar, dib.bitmap());
    CXTPImageManager::WriteBitmap(ar, nullptr);
  });
  // Header count, 40 + 3 * 4 bytes, pixel count, 5 * 3 * 4 bytes, then one 0.
  ASSERT_EQ(bytes.size(), 2u + 52 + 2 + 60 + 2);
  // Starts as a non-null dummy, so a null afterwards must have come from ReadBitmap.
  HBITMAP back = nullptr, none = reinterpret_cast<HBITMAP>(1);
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    back = CXTPImageManager::ReadBitmap(ar);
    // The second read starts where the first one stopped, so it finds the lone zero count just if
    // the first consumed exactly its own 116 bytes.
    none = CXTPImageManager::ReadBitmap(ar);
  });
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(none, nullptr);
  DIBSECTION ds = {};
  ASSERT_EQ(GetObject(back, sizeof(ds), &ds), static_cast<int>(sizeof(ds)));
  // The far corner pixel (4, 2) carries its own coordinates in blue and green, which exposes
  // swapped or shifted rows. Alpha 77 must survive unscaled.
  const BYTE* px = zel::testing::PixelOf(static_cast<BYTE*>(ds.dsBm.bmBits), 5, 3, 4, 2);
  EXPECT_EQ(px[0], 4);
  EXPECT_EQ(px[1], 2);
  EXPECT_EQ(px[3], 77);
  DeleteObject(back);

  // The width follows the 2-byte count and the 4-byte biSize. An oversized value must be rejected
  // as badIndex, not as a read past the end of the data.
  Bytes huge = bytes;
  *reinterpret_cast<LONG*>(&huge[2 + 4]) = 100000;  // biWidth beyond any icon
  EXPECT_EQ(ArchiveCause([&] {
              zel::testing::LoadArchive(huge, [&](CArchive& ar) { CXTPImageManager::ReadBitmap(ar); });
            }),
            CArchiveException::badIndex);
  // The first 56 bytes hold both counts and the header, so 4 of the 60 pixel bytes remain. The
  // header is valid and the read fails in the middle of the pixels.
  Bytes cut(bytes.begin(), bytes.begin() + 60);
  EXPECT_EQ(ArchiveCause([&] {
              zel::testing::LoadArchive(cut, [&](CArchive& ar) { CXTPImageManager::ReadBitmap(ar); });
            }),
            CArchiveException::endOfFile);
}

}  // namespace
