// The two-layer values of painted parts: which layer wins, and that the
// ownership flags alone decide who deletes a font or brush (each object
// deleted once, owned copies' GDI handles freed with them).
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "zel/testing/ArchiveBytes.h"

namespace {

// Global because a font's destructor has no way to reach the running test. The tests share it, so
// both fixtures set it back to 0 in SetUp.
int g_nFontsDeleted = 0;

// Counts its deletions; the value deletes through the virtual destructor.
class CCountedFont : public CFont {
 public:
  ~CCountedFont() override { ++g_nFontsDeleted; }
};

// Starts from all zeros, so the fields not set here have a defined value. A negative height asks
// for a character height, not a cell height.
LOGFONT TestLogFont(int nHeight, const wchar_t* pszFace = L"Arial") {
  LOGFONT lf = {};
  lf.lfHeight = nHeight;
  lf.lfWeight = FW_BOLD;
  wcscpy_s(lf.lfFaceName, pszFace);
  return lf;
}

// The caller gets a heap object and must either hand it to a value with the ownership flag TRUE or
// delete it.
CCountedFont* NewCountedFont(int nHeight) {
  auto* pFont = new CCountedFont();
  const LOGFONT lf = TestLogFont(nHeight);
  pFont->CreateFontIndirect(&lf);
  return pFont;
}

// Counts the objects of the whole process, so two readings compare only if nothing else creates or
// frees GDI objects between them.
DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

// GetObjectType answers 0 for a handle that has been deleted, which lets a test ask about a font
// after its CFont is gone.
bool IsLiveFont(HGDIOBJ h) { return h && GetObjectType(h) == OBJ_FONT; }

class CustomizableValue : public ::testing::Test {
 protected:
  void SetUp() override { g_nFontsDeleted = 0; }
};

TEST_F(CustomizableValue, CustomWinsOverStandardAndResetNeedsAStandard) {
  CXTPCalendarViewPartCustomizableValueT<CFont> value;
  EXPECT_TRUE(value.IsEmpty());
  CCountedFont* pCustom = NewCountedFont(-12);
  CCountedFont* pStandard = NewCountedFont(-11);

  value.SetCustomValue(pCustom, TRUE);
  EXPECT_EQ(value.GetValue(), pCustom);
  EXPECT_EQ(value.GetStandardValue(), nullptr);
  value.ResetCustomValue();  // no standard value to fall back on
  EXPECT_EQ(value.GetValue(), pCustom);
  EXPECT_EQ(g_nFontsDeleted, 0);

  // A standard value set beneath a custom one doesn't show: GetValue still gives the custom font
  // until the reset below, which now has something to fall back on.
  value.SetStandardValue(pStandard, TRUE);
  EXPECT_FALSE(value.IsStandardValue());
  EXPECT_TRUE(value.IsCustomValue());
  value.ResetCustomValue();
  EXPECT_EQ(g_nFontsDeleted, 1) << "the owned custom font";
  EXPECT_EQ(value.GetValue(), pStandard);
  EXPECT_TRUE(value.IsStandardValue());
  EXPECT_FALSE(value.IsCustomValue());
}

// Who deletes: rows of (owned?) for the value replaced and then destroyed.
struct OwnershipCase {
  const char* name;
  BOOL bOwnFirst;
  BOOL bOwnSecond;
  // Picks the setter under test, SetCustomValue or SetStandardValue; the same deletion rules are
  // expected of both layers.
  bool bCustomLayer;
};

class Ownership : public ::testing::TestWithParam<OwnershipCase> {
 protected:
  void SetUp() override { g_nFontsDeleted = 0; }
};

TEST_P(Ownership, FlagsDecideWhoDeletes) {
  const OwnershipCase& oc = GetParam();
  CCountedFont* pFirst = NewCountedFont(-10);
  CCountedFont* pSecond = NewCountedFont(-14);
  {
    CXTPCalendarViewPartCustomizableValueT<CFont> value;
    auto set = [&](CFont* p, BOOL bOwn) {
      if (oc.bCustomLayer)
        value.SetCustomValue(p, bOwn);
      else
        value.SetStandardValue(p, bOwn);
    };
    set(pFirst, oc.bOwnFirst);
    set(pSecond, oc.bOwnSecond);
    EXPECT_EQ(g_nFontsDeleted, oc.bOwnFirst ? 1 : 0) << "replacing deletes only an owned value";
    set(pSecond, oc.bOwnSecond);  // the same object again is kept
    // Setting the pointer already held must not delete it, or the value would be left with a
    // dangling pointer that its destructor deletes again.
    EXPECT_EQ(g_nFontsDeleted, oc.bOwnFirst ? 1 : 0);
  }
  // For StandardMixed (FALSE, TRUE) the count is 0 after the replacement and 1 here; the test then
  // deletes pFirst itself and reaches 2.
  EXPECT_EQ(g_nFontsDeleted, (oc.bOwnFirst ? 1 : 0) + (oc.bOwnSecond ? 1 : 0));
  // Borrowed fonts remain the test's to delete, and only now that the value, which pointed to
  // them, is gone.
  if (!oc.bOwnFirst) delete pFirst;
  if (!oc.bOwnSecond) delete pSecond;
  EXPECT_EQ(g_nFontsDeleted, 2) << "each font deleted exactly once";
}

INSTANTIATE_TEST_SUITE_P(Layers, Ownership,
                         ::testing::Values(OwnershipCase{"StandardOwned", TRUE, TRUE, false},
                                           OwnershipCase{"StandardBorrowed", FALSE, FALSE, false},
                                           OwnershipCase{"StandardMixed", FALSE, TRUE, false},
                                           OwnershipCase{"CustomOwned", TRUE, TRUE, true},
                                           OwnershipCase{"CustomMixed", TRUE, FALSE, true}),
                         [](const ::testing::TestParamInfo<OwnershipCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(CustomizableValue, FontValueHoldsOwnCopiesAndFreesTheirHandles) {
  CCountedFont* pCaller = NewCountedFont(-13);
  // Read after the caller's font was created, so that font is in both readings and cancels out.
  const DWORD nGdiBefore = GdiObjects();
  HGDIOBJ hStandard = nullptr, hCustom = nullptr;
  {
    CXTPCalendarThemeFontValue value;
    value.SetStandardFont(pCaller);  // read only: the value makes a copy
    ASSERT_NE(value.GetStandardValue(), nullptr);
    EXPECT_NE(value.GetStandardValue(), pCaller);
    hStandard = value.GetStandardValue()->m_hObject;
    LOGFONT lf = {};
    // GetObjectW returns the number of bytes it wrote; anything but the full size means that lf
    // wasn't filled.
    ASSERT_EQ(GetObjectW(hStandard, sizeof(lf), &lf), static_cast<int>(sizeof(lf)));
    EXPECT_EQ(lf.lfHeight, -13);

    const LOGFONT lfCustom = TestLogFont(-20);
    value.SetCustomLogFont(&lfCustom);
    // The raw handle is kept because the CFont around it is deleted by the next SetCustomLogFont.
    hCustom = value.GetValue()->m_hObject;
    EXPECT_TRUE(IsLiveFont(hCustom));
    const LOGFONT lfCustom2 = TestLogFont(-22);
    value.SetCustomLogFont(&lfCustom2);  // the first copy goes
    EXPECT_FALSE(IsLiveFont(hCustom));
    hCustom = value.GetValue()->m_hObject;

    value.SetStandardFont(nullptr);
    EXPECT_FALSE(IsLiveFont(hStandard));
    EXPECT_EQ(value.GetStandardValue(), nullptr);
    // Set again so that the destructor has a font to free in both layers.
    value.SetStandardFont(pCaller);
    hStandard = value.GetStandardValue()->m_hObject;
  }
  EXPECT_FALSE(IsLiveFont(hStandard));
  EXPECT_FALSE(IsLiveFont(hCustom));
  EXPECT_TRUE(IsLiveFont(pCaller->m_hObject)) << "the caller's font is only read";
  // The value's copies are not CCountedFont objects and don't count here; 0 means that the
  // caller's font was not deleted.
  EXPECT_EQ(g_nFontsDeleted, 0);
  // Where the platform counts GDI objects, none is left behind. Wine counts
  // none (GetGuiResources answers 0): there the handles checked above tell.
  if (nGdiBefore) {
    EXPECT_EQ(GdiObjects(), nGdiBefore);
  }
  delete pCaller;
}

TEST_F(CustomizableValue, BrushValueDeletesOnlyOwnedBrushes) {
  auto* pOwned = new CBrush();
  pOwned->CreateSolidBrush(RGB(1, 2, 3));
  // Lives on the stack, so a value that deleted it despite the FALSE flag would corrupt memory.
  CBrush borrowed;
  borrowed.CreateSolidBrush(RGB(4, 5, 6));
  // Taken while the brush still exists; pOwned can't be read once the value has deleted it.
  const HGDIOBJ hOwned = pOwned->m_hObject;
  {
    CXTPCalendarViewPartBrushValue value;
    value.SetStandardValue(&borrowed, FALSE);
    value.SetCustomValue(pOwned, TRUE);
    EXPECT_EQ(value.GetValue(), pOwned);
  }
  EXPECT_EQ(GetObjectType(hOwned), 0u) << "the owned brush and its handle are gone";
  EXPECT_EQ(GetObjectType(borrowed.m_hObject), static_cast<DWORD>(OBJ_BRUSH));
}

TEST_F(CustomizableValue, FontValueSerializesBothLogFonts) {
  CXTPCalendarThemeFontValue source;
  const LOGFONT lfStandard = TestLogFont(-9, L"Tahoma");
  source.SetStandardLogFont(&lfStandard);
  const zel::testing::Bytes bytes =
      zel::testing::ArchiveBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Two fixed-size records without a header, first the standard font, then the custom one.
  ASSERT_EQ(bytes.size(), 2 * sizeof(LOGFONT));
  LOGFONT lfZero = {};
  EXPECT_EQ(memcmp(bytes.data() + sizeof(LOGFONT), &lfZero, sizeof(LOGFONT)), 0)
      << "zeros for the missing custom font";

  CXTPCalendarThemeFontValue target;
  const LOGFONT lfOldCustom = TestLogFont(-30);
  // Gives the target a custom font beforehand, so the load has something to clear.
  target.SetCustomLogFont(&lfOldCustom);
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) { target.Serialize(ar); });
  ASSERT_NE(target.GetStandardValue(), nullptr);
  LOGFONT lf = {};
  target.GetStandardValue()->GetLogFont(&lf);
  EXPECT_EQ(lf.lfHeight, -9);
  EXPECT_STREQ(lf.lfFaceName, L"Tahoma");
  EXPECT_FALSE(target.IsCustomValue()) << "a zero record clears the value";

  // A record cut short is the archive's end of file.
  zel::testing::Bytes cut(bytes.begin(), bytes.begin() + sizeof(LOGFONT) + 4);
  // The cut leaves one whole record and 4 bytes: the standard font can still be read, and the data
  // ends inside the custom one.
  EXPECT_EQ(zel::testing::ArchiveCause([&] {
              zel::testing::LoadArchive(cut, [&](CArchive& ar) { target.Serialize(ar); });
            }),
            CArchiveException::endOfFile);
}

}  // namespace
