// The visual-styles wrapper and the desktop composition functions with the
// real system libraries, with injected answers (styles on/off, composition
// on) and with the libraries missing; the Windows version record.
#include <gtest/gtest.h>

#include <windows.h>

#include "xtp/base/XTPWinThemeWrapper.h"

namespace {

// Checks the wrapper and the composition functions mostly through fakes that record their calls in
// the globals here, which the tests then compare with what they passed in. A binding is
// process-wide, so each fixture unbinds in TearDown, and the tests cannot run in parallel within
// one process. The tests of the real libraries bind nothing and skip themselves where the system
// cannot give the expected answer.
int g_opened = 0, g_closed = 0;
HTHEME g_lastClosed = nullptr;
BOOL g_active = TRUE;
// Gives a new non-null handle for each call, 0x101 and then 0x102 after SetUp, so that a test can
// tell which one was closed. The handles point at nothing and may go only to the fakes.
HTHEME WINAPI FakeOpen(HWND, LPCWSTR) { return reinterpret_cast<HTHEME>(UINT_PTR(0x100 + ++g_opened)); }
HRESULT WINAPI FakeClose(HTHEME h) {
  ++g_closed;
  g_lastClosed = h;
  return S_OK;
}
BOOL WINAPI FakeActive() { return g_active; }
BOOL WINAPI FakeAppThemed() { return g_active; }
int g_sizes[3];
// Records the sizes and leaves the buffers unwritten, so a caller must not read them afterwards.
HRESULT WINAPI FakeName(LPWSTR, int a, LPWSTR, int b, LPWSTR, int c) {
  g_sizes[0] = a, g_sizes[1] = b, g_sizes[2] = c;
  return S_OK;
}

class ThemeWrapper : public ::testing::Test {
 protected:
  // Fills the table without binding it, so each test chooses between the fakes and the real
  // library. g_active is not reset here; a test that depends on it sets it first.
  void SetUp() override {
    g_opened = g_closed = 0;
    g_lastClosed = nullptr;
    fake.pfnOpenThemeData = FakeOpen;
    fake.pfnCloseThemeData = FakeClose;
    fake.pfnIsThemeActive = FakeActive;
    fake.pfnIsAppThemed = FakeAppThemed;
    fake.pfnGetCurrentThemeName = FakeName;
  }
  void TearDown() override { CXTPWinThemeWrapper::OverrideBinding(nullptr); }
  XTP_UXTHEME_FUNCTIONS fake;
};

TEST_F(ThemeWrapper, RealUxThemeUnderThisSystem) {
  CXTPWinThemeWrapper w;
  EXPECT_FALSE(w.IsAppThemed());  // nothing open yet
  w.OpenThemeData(nullptr, L"BUTTON");
  if (!w.IsThemeDataOpen()) GTEST_SKIP() << "visual styles are off on this system";
  EXPECT_TRUE(w.IsThemeActive());
  SIZE sz{};
  EXPECT_EQ(w.GetThemePartSize(nullptr, 1 /*BP_PUSHBUTTON*/, 1, nullptr, TS_TRUE, &sz), S_OK);
  WCHAR f[MAX_PATH] = {}, c[MAX_PATH] = {}, s[MAX_PATH] = {};
  EXPECT_EQ(w.GetCurrentThemeName(f, MAX_PATH, c, MAX_PATH, s, MAX_PATH), S_OK);
  EXPECT_NE(f[0], 0);
  w.CloseThemeData();
  EXPECT_FALSE(w.IsThemeDataOpen());
}

TEST_F(ThemeWrapper, ThemingOnAndOffInjected) {
  CXTPWinThemeWrapper::OverrideBinding(&fake);
  for (BOOL on : {TRUE, FALSE}) {
    g_active = on;
    CXTPWinThemeWrapper w;
    EXPECT_EQ(w.IsThemeActive(), on);
    EXPECT_FALSE(w.IsAppThemed());  // no data open, even when themed
    w.OpenThemeData(nullptr, L"TREEVIEW");
    // FakeOpen returns a handle in both rounds, so the FALSE of the second round comes from
    // FakeAppThemed and not from missing theme data.
    EXPECT_EQ(w.IsAppThemed(), on);
  }
}

TEST_F(ThemeWrapper, ReopeningClosesTheFirstHandleAndTheDestructorTheLast) {
  CXTPWinThemeWrapper::OverrideBinding(&fake);
  {
    // The inner block ends the wrapper's life while the fakes are still bound, so its destructor's
    // close is counted before the last check: one close from reopening plus one from the
    // destructor makes 2.
    CXTPWinThemeWrapper w;
    w.OpenThemeData(nullptr, L"BUTTON");
    const HTHEME first = w.GetThemeHandle();
    w.OpenThemeData(nullptr, L"EDIT");
    EXPECT_EQ(g_closed, 1);
    EXPECT_EQ(g_lastClosed, first);
    EXPECT_NE(w.GetThemeHandle(), first);
  }
  EXPECT_EQ(g_closed, 2);
}

TEST_F(ThemeWrapper, ThemeNamePassesTheCallersSizes) {
  CXTPWinThemeWrapper::OverrideBinding(&fake);
  CXTPWinThemeWrapper w;
  // Three different sizes, so that swapped arguments would show.
  WCHAR f[40], c[20], s[10];
  EXPECT_EQ(w.GetCurrentThemeName(f, 40, c, 20, s, 10), S_OK);
  EXPECT_EQ(g_sizes[0], 40);
  EXPECT_EQ(g_sizes[1], 20);
  EXPECT_EQ(g_sizes[2], 10);
}

TEST_F(ThemeWrapper, MissingLibraryGivesTheFixedResults) {
  // With every member null, each call has to take its fallback path; the preset values 7,7,7 and 5
  // below show that outputs stay untouched on failure.
  XTP_UXTHEME_FUNCTIONS none;
  CXTPWinThemeWrapper::OverrideBinding(&none);
  CXTPWinThemeWrapper w;
  w.OpenThemeData(nullptr, L"BUTTON");
  EXPECT_FALSE(w.IsThemeDataOpen());
  EXPECT_FALSE(w.IsThemeActive());
  EXPECT_FALSE(w.IsAppThemed());
  COLORREF clr = RGB(7, 7, 7);
  EXPECT_EQ(w.GetThemeColor(0, 0, 3801, &clr), E_FAIL);
  EXPECT_EQ(clr, RGB(7, 7, 7));
  EXPECT_EQ(w.GetThemeSysColor(), 0xFFFFFFFFu);
  EXPECT_FALSE(w.GetThemeSysBool());
  int n = 5;
  EXPECT_EQ(w.GetThemeInt(1, 2, &n), E_FAIL);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(w.SetWindowTheme(nullptr), E_FAIL);
  EXPECT_EQ(w.DrawThemeBackground(nullptr, 1, 1, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(w.DrawThemeTextEx(nullptr, 1, 1, L"x", 0, nullptr, nullptr), E_FAIL);
  HDC hdc = nullptr;
  EXPECT_EQ(w.BeginBufferedPaint(nullptr, nullptr, &hdc), nullptr);
  // Has no result to check; the test passes here if the call returns at all.
  w.EndBufferedPaint(nullptr);
  WCHAR f[MAX_PATH], c[MAX_PATH], s[MAX_PATH];
  EXPECT_EQ(w.GetCurrentThemeName(f, MAX_PATH, c, MAX_PATH, s, MAX_PATH), E_FAIL);
}

BOOL g_composition = FALSE;
HRESULT WINAPI FakeComposition(BOOL* p) {
  *p = g_composition;
  return S_OK;
}
MARGINS g_margins;
HRESULT WINAPI FakeExtend(HWND, const MARGINS* m) {
  // Copies the structure, because the pointer need not stay valid after the call.
  g_margins = *m;
  return S_OK;
}

class DwmApi : public ::testing::Test {
 protected:
  void TearDown() override { CXTPDwmApi::OverrideBinding(nullptr); }
};

TEST_F(DwmApi, RealDwmReportsNoCompositionUnderWine) {
  // Wine's dwmapi answers S_OK with composition off; Windows 8 and later always on.
  const OSVERSIONINFOW& v = XTPOsVersionRecord();
  // Windows 8 is version 6.2, so 6.1 goes on while 6.2 and 10.0 skip. A process without a
  // compatibility manifest is told 6.2 on later systems, which skips as well.
  if (v.dwMajorVersion > 6 || (v.dwMajorVersion == 6 && v.dwMinorVersion >= 2))
    GTEST_SKIP() << "composition cannot be off on this version";
  // Wine's ntdll exports this name and that of Windows does not, so a null result means real
  // Windows.
  if (!::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
    GTEST_SKIP() << "composition depends on the desktop settings of this Windows";
  EXPECT_FALSE(CXTPDwmApi::IsCompositionEnabled());
}

TEST_F(DwmApi, CompositionOnAndOffInjected) {
  XTP_DWM_FUNCTIONS fake;
  fake.pfnDwmIsCompositionEnabled = FakeComposition;
  fake.pfnDwmExtendFrameIntoClientArea = FakeExtend;
  CXTPDwmApi::OverrideBinding(&fake);
  for (BOOL on : {TRUE, FALSE}) {
    g_composition = on;
    EXPECT_EQ(CXTPDwmApi::IsCompositionEnabled(), on);
  }
  EXPECT_EQ(CXTPDwmApi::ExtendFrameIntoClientArea(nullptr, 31), S_OK);
  EXPECT_EQ(g_margins.cyTopHeight, 31);
  EXPECT_EQ(g_margins.cxLeftWidth + g_margins.cxRightWidth + g_margins.cyBottomHeight, 0);
  // RECT lists left, top, right, bottom, so 12 is the top margin and the 5 on the left must be
  // dropped.
  EXPECT_EQ(CXTPDwmApi::ExtendFrameIntoClientArea(nullptr, RECT{5, 12, 6, 7}), S_OK);
  EXPECT_EQ(g_margins.cyTopHeight, 12);
  EXPECT_EQ(g_margins.cxLeftWidth, 0);
  LRESULT lr = 0;
  EXPECT_EQ(CXTPDwmApi::DefWindowProc(nullptr, WM_NCHITTEST, 0, 0, &lr), E_FAIL);  // not bound
}

TEST_F(DwmApi, MissingLibrary) {
  XTP_DWM_FUNCTIONS none;
  CXTPDwmApi::OverrideBinding(&none);
  EXPECT_FALSE(CXTPDwmApi::IsCompositionEnabled());
  EXPECT_EQ(CXTPDwmApi::ExtendFrameIntoClientArea(nullptr, 10), E_FAIL);
}

// Has no fixture to clean up after it, so it resets the record itself at both ends. v refers to
// the shared record, so it is checked before the replacement and the function is called afresh
// afterwards.
TEST(OsVersionRecord, FilledFromTheSystemAndReplaceable) {
  XTPSetOsVersionRecordForTesting(nullptr);
  const OSVERSIONINFOW& v = XTPOsVersionRecord();
  EXPECT_EQ(v.dwOSVersionInfoSize, sizeof(OSVERSIONINFOW));
  EXPECT_EQ(v.dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
  EXPECT_GE(v.dwMajorVersion, 5u);
  OSVERSIONINFOW fake{};
  // Differs from VER_PLATFORM_WIN32_NT, so the last check can pass only if the system was read
  // again.
  fake.dwPlatformId = 1;
  fake.dwMajorVersion = 4;
  fake.dwMinorVersion = 10;
  XTPSetOsVersionRecordForTesting(&fake);
  EXPECT_EQ(XTPOsVersionRecord().dwMinorVersion, 10u);
  XTPSetOsVersionRecordForTesting(nullptr);
  EXPECT_EQ(XTPOsVersionRecord().dwPlatformId, DWORD(VER_PLATFORM_WIN32_NT));
}

}  // namespace
