// GDI object wrappers: creation, ownership, handle maps, regions.
#define OEMRESOURCE  // OBM_ ids
#include <gtest/gtest.h>

#include "GdiTesting.h"
#include "mfc/core/Exceptions.h"
#include "mfc/win/Dc.h"
#include "mfc/win/GdiObjects.h"
#include "mfc/win/Wnd.h"

namespace {

using zel::testing::GdiTest;

class GdiObjectTest : public GdiTest {};

TEST_F(GdiObjectTest, CreatedObjectsReadBackTheirDescription) {
  CPen pen(PS_DASH, 1, RGB(1, 2, 3));
  LOGPEN lp{};
  ASSERT_EQ(static_cast<int>(sizeof(LOGPEN)), pen.GetLogPen(&lp));
  EXPECT_EQ(static_cast<UINT>(PS_DASH), lp.lopnStyle);
  EXPECT_EQ(RGB(1, 2, 3), lp.lopnColor);
  EXPECT_EQ(static_cast<UINT>(OBJ_PEN), pen.GetObjectType());

  CBrush hatch(HS_CROSS, RGB(4, 5, 6));
  LOGBRUSH lb{};
  ASSERT_GT(hatch.GetLogBrush(&lb), 0);
  EXPECT_EQ(static_cast<UINT>(BS_HATCHED), lb.lbStyle);
  EXPECT_EQ(static_cast<ULONG_PTR>(HS_CROSS), lb.lbHatch);
  EXPECT_EQ(RGB(4, 5, 6), lb.lbColor);

  const LOGBRUSH geometric{BS_SOLID, RGB(7, 8, 9), 0};
  // A geometric pen takes its colour from the LOGBRUSH and can be wider than one pixel. One
  // EXTLOGPEN is large enough to read it back because the pen has no dash lengths of its own to
  // append.
  CPen wide(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 5, &geometric);
  EXTLOGPEN elp{};
  ASSERT_GT(wide.GetExtLogPen(&elp), 0);
  EXPECT_EQ(5u, elp.elpWidth);
  EXPECT_EQ(RGB(7, 8, 9), elp.elpColor);

  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(12, 7, 1, 1, nullptr));
  BITMAP bm{};
  ASSERT_GT(bitmap.GetBitmap(&bm), 0);
  EXPECT_EQ(12, bm.bmWidth);
  EXPECT_EQ(7, bm.bmHeight);
  // SetBitmapDimension returns the size set before, (0,0) on a new bitmap. This size is a note in
  // tenths of a millimetre and does not change the 12 by 7 pixels.
  EXPECT_EQ(CSize(0, 0), bitmap.SetBitmapDimension(30, 40));
  EXPECT_EQ(CSize(30, 40), bitmap.GetBitmapDimension());
}

// Runs make and tells whether it raised CResourceException. An exception of another type passes
// through and fails the calling test.
template <class F>
bool RaisesResourceException(F make) {
  try {
    make();
  } catch (CResourceException* e) {
    // Delete, not the delete operator: it frees the exception only if it was allocated for this
    // throw, and a shared one stays.
    e->Delete();
    return true;
  }
  return false;
}

TEST_F(GdiObjectTest, ConstructorsRaiseTheResourceExceptionWhenGdiRefuses) {
  CBitmap none;  // no bitmap behind it: no pattern
  EXPECT_TRUE(RaisesResourceException([&] { CBrush brush(&none); }));
  const LOGBRUSH solid{BS_SOLID, RGB(0, 0, 0), 0};
  // A user style needs its dash lengths.
  EXPECT_TRUE(RaisesResourceException(
      [&] { CPen pen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 0, nullptr); }));
  // The same style with two lengths succeeds, which shows that the refusal above came from the
  // missing lengths and not from the style.
  const DWORD dashes[] = {2, 1};
  EXPECT_FALSE(
      RaisesResourceException([&] { CPen pen(PS_COSMETIC | PS_USERSTYLE, 1, &solid, 2, dashes); }));
}

TEST_F(GdiObjectTest, CreateFailsWhenTheObjectHoldsAHandleAlready) {
  CBrush brush(RGB(1, 1, 1));
  HGDIOBJ hFirst = brush.m_hObject;
  // An object that holds a handle refuses both a new Create and an Attach and keeps the first
  // handle; replacing it would lose a brush that nobody could delete.
  EXPECT_FALSE(brush.CreateSolidBrush(RGB(2, 2, 2)));
  EXPECT_EQ(hFirst, brush.m_hObject);
  EXPECT_FALSE(brush.Attach(::GetStockObject(BLACK_BRUSH)));
  EXPECT_FALSE(CBrush().Attach(nullptr));
}

TEST_F(GdiObjectTest, TheDestructorDeletesTheObjectAndDetachGivesItUp) {
  HGDIOBJ hOwned = nullptr;
  HGDIOBJ hDetached = nullptr;
  {
    CPen owned(PS_SOLID, 1, RGB(0, 0, 0));
    hOwned = owned.m_hObject;
    CPen detached(PS_SOLID, 1, RGB(0, 0, 0));
    // Detach returns the handle and clears the member, so the destructor at the end of the block
    // finds nothing to delete.
    hDetached = detached.Detach();
    EXPECT_EQ(nullptr, detached.m_hObject);
  }
  // GetObjectType answers 0 for a handle that is no longer valid. It is asked before another
  // object is created, since GDI may give the same value out again.
  EXPECT_EQ(0u, ::GetObjectType(hOwned));
  EXPECT_EQ(static_cast<DWORD>(OBJ_PEN), ::GetObjectType(hDetached));

  CPen adopted;
  ASSERT_TRUE(adopted.Attach(hDetached));
  EXPECT_TRUE(adopted.DeleteObject());
  EXPECT_EQ(0u, ::GetObjectType(hDetached));
  EXPECT_FALSE(adopted.DeleteObject());
}

TEST_F(GdiObjectTest, FromHandleAnswersTheOwnerWhileItHoldsTheHandle) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, L"Tahoma"));
  HFONT hFont = font;
  EXPECT_EQ(&font, CFont::FromHandle(hFont));
  EXPECT_EQ(&font, CGdiObject::FromHandle(hFont));
  // The owner is found by its handle, so no temporary is made. Once Detach has removed it, the
  // same handle gets a temporary wrapper.
  EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());

  font.Detach();
  CFont* pTemp = CFont::FromHandle(hFont);
  EXPECT_NE(&font, pTemp);
  EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());
  zel::mfc::FreeTemporaryGdiObjects();
  ::DeleteObject(hFont);
}

// The temporary's class follows the object, whichever FromHandle asks.
struct KindCase {
  const char* name;
  // Making the object through a function leaves its creation to the loop. Each lambda casts to
  // HGDIOBJ because its return type must match this pointer's exactly.
  HGDIOBJ (*make)();
  CRuntimeClass* pClass;
};

const KindCase kKinds[] = {
    {"pen", [] { return HGDIOBJ(::CreatePen(PS_SOLID, 1, 0)); }, RUNTIME_CLASS(CPen)},
    {"brush", [] { return HGDIOBJ(::CreateSolidBrush(0)); }, RUNTIME_CLASS(CBrush)},
    {"font",
     [] { return HGDIOBJ(::CreateFontW(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma")); },
     RUNTIME_CLASS(CFont)},
    {"bitmap", [] { return HGDIOBJ(::CreateBitmap(2, 2, 1, 1, nullptr)); }, RUNTIME_CLASS(CBitmap)},
    {"region", [] { return HGDIOBJ(::CreateRectRgn(0, 0, 1, 1)); }, RUNTIME_CLASS(CRgn)},
};

TEST_F(GdiObjectTest, TemporariesAreOfTheObjectsClassAndDoNotOwnIt) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.name);
    HGDIOBJ h = c.make();
    ASSERT_NE(nullptr, h);
    // Asked through the base class, FromHandle must look at the object's own type to choose the
    // wrapper's class.
    CGdiObject* p = CGdiObject::FromHandle(h);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(c.pClass, p->GetRuntimeClass());
    EXPECT_EQ(h, p->GetSafeHandle());
    EXPECT_EQ(p, CGdiObject::FromHandle(h));
    EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());
    CGdiObject::DeleteTempMap();
    EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());
    EXPECT_NE(0u, ::GetObjectType(h));
    ::DeleteObject(h);
  }
}

TEST_F(GdiObjectTest, ATemporaryWhoseHandleWasDetachedIsReplacedButKeptUntilTheFree) {
  HBRUSH h = ::CreateSolidBrush(RGB(9, 9, 9));
  CBrush* pFirst = CBrush::FromHandle(h);
  pFirst->Detach();  // misuse, but the wrapper must not answer for h any more
  // pFirst no longer holds h, so a second wrapper is made. The first stays allocated until the
  // free, because its pointer may still be in use, hence the count of 2.
  CBrush* pSecond = CBrush::FromHandle(h);
  EXPECT_EQ(h, pSecond->m_hObject);
  EXPECT_EQ(2, zel::mfc::TemporaryGdiObjectCount());
  zel::mfc::FreeTemporaryGdiObjects();
  EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), ::GetObjectType(h));
  ::DeleteObject(h);
}

TEST_F(GdiObjectTest, TemporariesMadeInAFrameworkCallGoWhenTheOutermostCallReturns) {
  HBRUSH hOutside = ::CreateSolidBrush(RGB(1, 0, 0));
  HBRUSH hInside = ::CreateSolidBrush(RGB(2, 0, 0));
  HDC hScreen = ::GetDC(nullptr);
  CBrush* pOutside = CBrush::FromHandle(hOutside);
  {
    zel::mfc::FrameworkCallScope outer;
    {
      zel::mfc::FrameworkCallScope inner;
      CBrush::FromHandle(hInside);
      CDC::FromHandle(hScreen);
    }
    // The three are the wrappers for hOutside, hInside and the screen DC; device contexts are
    // counted with the GDI objects.
    EXPECT_EQ(3, zel::mfc::TemporaryGdiObjectCount());  // a nested return frees nothing
  }
  // Leaving the outer scope frees the two wrappers made inside it. pOutside, made before the
  // scope, survives and is still the one FromHandle answers.
  EXPECT_EQ(1, zel::mfc::TemporaryGdiObjectCount());
  EXPECT_EQ(pOutside, CBrush::FromHandle(hOutside));
  CWnd::DeleteTempMap();  // all of this thread's temporaries, ours included
  EXPECT_EQ(0, zel::mfc::TemporaryGdiObjectCount());
  EXPECT_EQ(static_cast<DWORD>(OBJ_BRUSH), ::GetObjectType(hInside));
  ::ReleaseDC(nullptr, hScreen);
  ::DeleteObject(hOutside);
  ::DeleteObject(hInside);
}

TEST_F(GdiObjectTest, GetSafeHandleOfANullPointerIsNull) {
  CPen* pNone = nullptr;
  EXPECT_EQ(nullptr, pNone->GetSafeHandle());
  EXPECT_EQ(nullptr, CGdiObject::FromHandle(nullptr));
}

TEST_F(GdiObjectTest, PointFontHeightIsTheCharacterHeightInLogicalUnits) {
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(120, L"Tahoma"));
  LOGFONT lf{};
  ASSERT_GT(font.GetLogFont(&lf), 0);
  HDC hScreen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(hScreen, LOGPIXELSY);
  ::ReleaseDC(nullptr, hScreen);
  // Sizes are in tenths, so 120 is 12 points. A negative lfHeight gives the character height
  // without internal leading: at 96 dots per inch MulDiv(12, 96, 72) is 16, so lfHeight is -16.
  EXPECT_EQ(-::MulDiv(12, dpi, 72), lf.lfHeight);
  EXPECT_STREQ(L"Tahoma", lf.lfFaceName);

  // On a DC that maps 1 logical unit to 2 pixels the height halves.
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  // MM_ANISOTROPIC lets the extents be set freely; MM_TEXT would ignore them. With a window of 1
  // and a viewport of 2, the 16 pixels above become 8 logical units and lfHeight is -8.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(1, 1);
  dc.SetViewportExt(2, 2);
  CFont scaled;
  ASSERT_TRUE(scaled.CreatePointFont(120, L"Tahoma", &dc));
  ASSERT_GT(scaled.GetLogFont(&lf), 0);
  EXPECT_EQ(-::MulDiv(12, dpi, 72) / 2, lf.lfHeight);
}

TEST_F(GdiObjectTest, BitmapsLoadFromTheResourceModuleAndTheSystem) {
  CBitmap cells;
  ASSERT_TRUE(cells.LoadBitmap(IDB_TEST_CELLS));
  BITMAP bm{};
  ASSERT_GT(cells.GetBitmap(&bm), 0);
  EXPECT_EQ(48, bm.bmWidth);
  EXPECT_EQ(15, bm.bmHeight);

  CBitmap missing;
  EXPECT_FALSE(missing.LoadBitmap(IDB_TEST_CELLS + 1000));
  EXPECT_EQ(nullptr, missing.m_hObject);

  CBitmap check;
  EXPECT_TRUE(check.LoadOEMBitmap(OBM_CHECK));
}

TEST_F(GdiObjectTest, PalettesCountTheirEntries) {
  // LOGPALETTE ends in an array of one entry, so three more behind it make room for the four that
  // palNumEntries promises.
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[3];
  } pal{};
  pal.header.palVersion = 0x300;
  pal.header.palNumEntries = 4;
  CPalette palette;
  ASSERT_TRUE(palette.CreatePalette(&pal.header));
  EXPECT_EQ(4, palette.GetEntryCount());
  EXPECT_TRUE(palette.ResizePalette(6));
  EXPECT_EQ(6, palette.GetEntryCount());

  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CPalette halftone;
  ASSERT_TRUE(halftone.CreateHalftonePalette(&dc));
  EXPECT_GT(halftone.GetEntryCount(), 16);
}

// --- Regions ---

TEST_F(GdiObjectTest, RegionCombinationsAndHitTests) {
  struct Case {
    const char* name;
    int mode;
    // The same value is expected from CombineRgn and GetRgnBox. A region is simple when it is a
    // single rectangle: the overlap (10,10)-(20,20) is one, the other three results are not.
    int type;
    POINT in;
    POINT out;
    RECT box;
  };
  // a = (0,0)-(20,20), b = (10,10)-(30,30)
  const Case cases[] = {
      {"and", RGN_AND, SIMPLEREGION, {15, 15}, {5, 5}, {10, 10, 20, 20}},
      {"or", RGN_OR, COMPLEXREGION, {25, 25}, {25, 5}, {0, 0, 30, 30}},
      {"xor", RGN_XOR, COMPLEXREGION, {5, 5}, {15, 15}, {0, 0, 30, 30}},
      {"diff", RGN_DIFF, COMPLEXREGION, {5, 15}, {15, 15}, {0, 0, 20, 20}},
  };
  CRgn a, b;
  ASSERT_TRUE(a.CreateRectRgn(0, 0, 20, 20));
  ASSERT_TRUE(b.CreateRectRgnIndirect(CRect(10, 10, 30, 30)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CRgn result;
    // CombineRgn writes into a region that must exist already, so an empty one is made first.
    ASSERT_TRUE(result.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(c.type, result.CombineRgn(&a, &b, c.mode));
    // The outer points tell a region from its box: for "or", (25,5) lies inside (0,0)-(30,30) but
    // in neither square.
    EXPECT_TRUE(result.PtInRegion(c.in));
    EXPECT_FALSE(result.PtInRegion(c.out.x, c.out.y));
    CRect box;
    EXPECT_EQ(c.type, result.GetRgnBox(&box));
    EXPECT_EQ(CRect(c.box), box);
  }
}

TEST_F(GdiObjectTest, RegionCopyOffsetEqualityAndShapes) {
  CRgn src;
  ASSERT_TRUE(src.CreateEllipticRgn(0, 0, 20, 20));
  CRgn copy;
  EXPECT_EQ(ERROR, copy.CopyRgn(&src));  // no region object yet
  ASSERT_TRUE(copy.CreateRectRgn(0, 0, 1, 1));
  EXPECT_NE(ERROR, copy.CopyRgn(&src));
  EXPECT_TRUE(copy.EqualRgn(&src));
  EXPECT_TRUE(copy.PtInRegion(10, 10));
  EXPECT_FALSE(copy.PtInRegion(1, 1));  // outside the ellipse, inside its box

  EXPECT_NE(ERROR, copy.OffsetRgn(CPoint(100, 0)));
  EXPECT_FALSE(copy.EqualRgn(&src));
  EXPECT_TRUE(copy.PtInRegion(110, 10));
  // RectInRegion is true when any part overlaps. The ellipse now spans x from 100 to 120, so the
  // strip from 105 to 200 hits it although most of the strip lies outside.
  EXPECT_TRUE(copy.RectInRegion(CRect(105, 5, 200, 6)));
  EXPECT_FALSE(copy.RectInRegion(CRect(0, 0, 50, 50)));

  copy.SetRectRgn(CRect(1, 2, 3, 4));
  CRect box;
  EXPECT_EQ(SIMPLEREGION, copy.GetRgnBox(&box));
  EXPECT_EQ(CRect(1, 2, 3, 4), box);

  // The long side runs along x + y = 20: (2,2) lies inside, (18,18) is beyond it.
  const POINT triangle[] = {{0, 0}, {20, 0}, {0, 20}};
  CRgn poly;
  ASSERT_TRUE(poly.CreatePolygonRgn(triangle, 3, ALTERNATE));
  EXPECT_TRUE(poly.PtInRegion(2, 2));
  EXPECT_FALSE(poly.PtInRegion(18, 18));

  CRgn round;
  // The corner ellipses are 10 by 10, which rounds the corners with a radius of 5: (10,0) is on
  // the straight part of the top edge, (0,0) is cut off.
  ASSERT_TRUE(round.CreateRoundRectRgn(0, 0, 20, 20, 10, 10));
  EXPECT_TRUE(round.PtInRegion(10, 0));
  EXPECT_FALSE(round.PtInRegion(0, 0));
}

}  // namespace
