/*
 * Runs CZELTheme against a table of counting uxtheme fakes, and in one test against the system's
 * own library. Start installs the table and then initializes; after that the tests build theme
 * objects for a hidden window and a class list and look in the shared g_fake for the calls that
 * got through. They pin down the handle cache shared between objects, the balance of Initialize
 * and Terminate, the fallback values when theming or a function is missing, and the reopening of
 * cached handles on WM_THEMECHANGED. The animation tests at the end use the same fake durations to
 * see which pair of states was asked for.
 */
#include "core/graphics/ZELTheme.h"

#include <gtest/gtest.h>
#include <vssym32.h>

#include <vector>

#include "core/graphics/ZELAnimationState.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"

using zel::testing::DibTarget;

namespace {

using zel::testing::DibDC;

// A uxtheme stand-in: handles are numbered by open call, and every call is counted.
struct FakeUxTheme {
  // Read by both themed queries and by FakeOpen, so clearing it in the middle of a test turns the
  // whole fake to the classic look.
  BOOL bThemed = TRUE;
  const wchar_t* pszColor = L"Blue";
  int nOpenCalls = 0;
  // Handles are only compared, never dereferenced. The first open gives 0x100, the next 0x101.
  int nNextHandle = 0x100;
  bool bSameHandle = false;  // every class list gets the same handle
  // Keeps every close in order, so a handle closed twice shows up as a second entry.
  std::vector<HTHEME> closed;
};
// Global because the uxtheme signatures have no context argument to carry it; SetUp resets it for
// each test.
FakeUxTheme g_fake;

HTHEME H(int n) { return reinterpret_cast<HTHEME>(static_cast<INT_PTR>(n)); }

BOOL WINAPI FakeIsThemed() { return g_fake.bThemed; }
HRESULT WINAPI FakeThemeName(LPWSTR f, int cf, LPWSTR c, int cc, LPWSTR s, int cs) {
  lstrcpynW(f, L"light.msstyles", cf);
  lstrcpynW(c, g_fake.pszColor, cc);
  lstrcpynW(s, L"NormalSize", cs);
  return S_OK;
}
HTHEME WINAPI FakeOpen(HWND, LPCWSTR) {
  // Counted before the themed check, so opens that return null are counted as well.
  ++g_fake.nOpenCalls;
  if (!g_fake.bThemed) return nullptr;  // the classic look
  return H(g_fake.bSameHandle ? 0x100 : g_fake.nNextHandle++);
}
HRESULT WINAPI FakeClose(HTHEME h) {
  g_fake.closed.push_back(h);
  return S_OK;
}
// Paints red whatever the handle, part or state, so a single pixel tells whether the call was
// made.
HRESULT WINAPI FakeDrawBackground(HTHEME, HDC hDC, int, int, const RECT* pRect, const RECT*) {
  HBRUSH hBrush = ::CreateSolidBrush(RGB(255, 0, 0));
  ::FillRect(hDC, pRect, hBrush);
  ::DeleteObject(hBrush);
  return S_OK;
}
HRESULT WINAPI FakeContentRect(HTHEME, HDC, int, int, const RECT* pBounds, RECT* pContent) {
  *pContent = *pBounds;
  ::InflateRect(pContent, -3, -2);
  return S_OK;
}
HRESULT WINAPI FakeMargins(HTHEME, HDC, int, int, int nProp, const RECT*, MARGINS* pMargins) {
  // Rejecting other properties makes a wrapper that asks for the wrong one visible as a failure.
  if (nProp != TMT_CONTENTMARGINS) return E_INVALIDARG;
  *pMargins = {1, 3, 2, 4};  // left, right, top, bottom
  return S_OK;
}
// Only TS_DRAW gives 13 by 11, so that result proves which size the wrapper requested.
HRESULT WINAPI FakePartSize(HTHEME, HDC, int, int, const RECT*, THEMESIZE eSize, SIZE* pSize) {
  *pSize = eSize == TS_DRAW ? SIZE{13, 11} : SIZE{1, 1};
  return S_OK;
}
// from*10 + to; part 2 fails like the parts without transitions.
HRESULT WINAPI FakeDuration(HTHEME, int nPart, int nFrom, int nTo, int nProp, DWORD* pDuration) {
  // The order of the states shows in the number: 1 to 2 gives 12, while 2 to 1 would give 21.
  if (nPart == 2 || nProp != TMT_TRANSITIONDURATIONS) return E_FAIL;
  *pDuration = static_cast<DWORD>(nFrom * 10 + nTo);
  return S_OK;
}
HRESULT WINAPI FakeColor(HTHEME, int, int, int nProp, COLORREF* pColor) {
  if (nProp != TMT_BORDERCOLORHINT) return E_FAIL;
  *pColor = RGB(1, 2, 3);
  return S_OK;
}

// A field left unassigned stands for a function the library lacks; DrawThemeText is one that no
// table here supplies.
ZEL_UXTHEME_FUNCTIONS FullTable() {
  ZEL_UXTHEME_FUNCTIONS fn;
  fn.pfnIsAppThemed = &FakeIsThemed;
  fn.pfnIsThemeActive = &FakeIsThemed;
  fn.pfnGetCurrentThemeName = &FakeThemeName;
  fn.pfnOpenThemeData = &FakeOpen;
  fn.pfnCloseThemeData = &FakeClose;
  fn.pfnDrawThemeBackground = &FakeDrawBackground;
  fn.pfnGetThemeBackgroundContentRect = &FakeContentRect;
  fn.pfnGetThemeMargins = &FakeMargins;
  fn.pfnGetThemePartSize = &FakePartSize;
  fn.pfnGetThemeTransitionDuration = &FakeDuration;
  fn.pfnGetThemeColor = &FakeColor;
  return fn;
}

// Counts the Initialize calls still open, so TearDown can balance them even when a failed
// assertion ends a test early.
class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_fake = FakeUxTheme();
    m_table = FullTable();
    // A real window is needed because the tests send WM_THEMECHANGED to it. It is never shown.
    m_hWnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(nullptr, m_hWnd);
    m_pWnd = CWnd::FromHandle(m_hWnd);
  }
  void TearDown() override {
    while (m_nStarted-- > 0) CZELTheme::Terminate();
    // Only after the last Terminate, which still closes cached handles through the installed
    // table.
    CZELTheme::OverrideBinding(nullptr);
    ::DestroyWindow(m_hWnd);
    zel::mfc::FreeTemporaryGdiObjects();
  }
  void Start(const ZEL_UXTHEME_FUNCTIONS* pTable) {
    // Has to precede Initialize, which binds the functions.
    CZELTheme::OverrideBinding(pTable);
    CZELTheme::Initialize();
    ++m_nStarted;
  }
  void End() {
    CZELTheme::Terminate();
    // Keeps TearDown from terminating a second time for the same Start.
    --m_nStarted;
  }

  ZEL_UXTHEME_FUNCTIONS m_table;
  HWND m_hWnd = nullptr;
  CWnd* m_pWnd = nullptr;
  int m_nStarted = 0;
};

}  // namespace

TEST_F(ThemeTest, ControlsAskingForOneClassListShareOneHandle) {
  Start(&m_table);
  CZELTheme first(m_pWnd, L"BUTTON");
  CZELTheme second(m_pWnd, L"BUTTON");
  CZELTheme other(m_pWnd, L"TOOLBAR");
  // Three objects but two class lists, hence two opens: 0x100 for BUTTON and 0x101 for TOOLBAR.
  EXPECT_EQ(2, g_fake.nOpenCalls);
  EXPECT_EQ(H(0x100), first.GetHandle());
  EXPECT_EQ(first.GetHandle(), second.GetHandle());
  EXPECT_NE(first.GetHandle(), other.GetHandle());
  EXPECT_EQ(2, CZELTheme::GetCachedCount());
  End();
  EXPECT_EQ(2u, g_fake.closed.size());
  EXPECT_EQ(0, CZELTheme::GetCachedCount());
}

TEST_F(ThemeTest, NestedInitializeBindsOnceAndTerminateClosesSharedHandlesOnce) {
  // Two cache entries will now hold one handle value, so closing once per entry would close it
  // twice.
  g_fake.bSameHandle = true;
  Start(&m_table);
  Start(&m_table);
  CZELTheme a(m_pWnd, L"BUTTON");
  CZELTheme b(m_pWnd, L"BUTTON;TOOLBAR");
  End();
  EXPECT_TRUE(g_fake.closed.empty()) << "an inner Terminate must keep the cache";
  EXPECT_EQ(2, CZELTheme::GetCachedCount());
  End();
  ASSERT_EQ(1u, g_fake.closed.size());
  EXPECT_EQ(H(0x100), g_fake.closed[0]);
}

TEST_F(ThemeTest, WithThemingOnTheWrappersReachTheTheme) {
  Start(&m_table);
  EXPECT_TRUE(CZELTheme::IsThemed());
  // The identity joins theme file, color scheme and size name with "~"; theme changes are detected
  // by comparing it.
  EXPECT_EQ(CString(L"light.msstyles~Blue~NormalSize"), CZELTheme::GetCurrentThemeIdentity());
  CZELTheme theme(m_pWnd, L"BUTTON");
  DibTarget target(20, 20);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  theme.DrawBackground(&dc, 1, 1, CRect(2, 2, 8, 8), nullptr);
  EXPECT_TRUE(target.IsUniform(CRect(2, 2, 8, 8), RGB(255, 0, 0)));
  EXPECT_EQ(RGB(255, 255, 255), target.Pixel(9, 9));
  // The fake takes 3 off left and right and 2 off top and bottom: (10,10,40,30) becomes
  // (13,12,37,28).
  EXPECT_EQ(CRect(13, 12, 37, 28), theme.GetBackgroundContentRect(nullptr, 1, 1, CRect(10, 10, 40, 30)));
  // MARGINS is ordered left, right, top, bottom but RECT left, top, right, bottom. The fake's four
  // different values show up a copy made without reordering.
  RECT margins = theme.GetContentMargins(&dc, 1, 1);
  EXPECT_EQ(1, margins.left);
  EXPECT_EQ(2, margins.top);
  EXPECT_EQ(3, margins.right);
  EXPECT_EQ(4, margins.bottom);
  EXPECT_EQ(CSize(13, 11), theme.GetPartSize(nullptr, 1, 1, nullptr));
  EXPECT_EQ(12u, theme.GetTransitionDuration(1, 1, 2));
  EXPECT_EQ(0u, theme.GetTransitionDuration(2, 1, 2)) << "a failed call gives 0";
  EXPECT_EQ(RGB(1, 2, 3), theme.GetColor(1, 1, TMT_BORDERCOLORHINT));
  // FakeColor fails for this property. The all-ones fallback cannot be mistaken for a color, since
  // RGB leaves the top byte 0.
  EXPECT_EQ(0xFFFFFFFFu, theme.GetColor(1, 1, TMT_FILLCOLOR));
}

TEST_F(ThemeTest, WithThemingOffNullHandlesAreCachedAndEverythingFallsBack) {
  g_fake.bThemed = FALSE;
  Start(&m_table);
  EXPECT_FALSE(CZELTheme::IsThemed());
  // FakeThemeName would still answer with a name, so the empty text has to come from the themed
  // check.
  EXPECT_TRUE(CZELTheme::GetCurrentThemeIdentity().IsEmpty());
  CZELTheme theme(m_pWnd, L"BUTTON");
  CZELTheme again(m_pWnd, L"BUTTON");
  EXPECT_EQ(nullptr, theme.GetHandle());
  EXPECT_EQ(1, g_fake.nOpenCalls) << "the null handle is cached too";
  DibTarget target(10, 10);
  target.Fill(0xFFFFFFFF);
  DibDC dc(target);
  // The fake would paint red even for a null handle; a target that stays white proves it was not
  // called.
  theme.DrawBackground(&dc, 1, 1, CRect(0, 0, 10, 10), nullptr);
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 10, 10), RGB(255, 255, 255)));
  EXPECT_TRUE(theme.GetBackgroundContentRect(&dc, 1, 1, CRect(0, 0, 10, 10)).IsRectNull());
  EXPECT_EQ(CSize(0, 0), theme.GetPartSize(&dc, 1, 1, nullptr));
  EXPECT_EQ(0u, theme.GetTransitionDuration(1, 1, 2));
  End();
  EXPECT_TRUE(g_fake.closed.empty()) << "null handles are never closed";
}

TEST_F(ThemeTest, MissingLibraryOrFunctionsFallBackSilently) {
  ZEL_UXTHEME_FUNCTIONS partial;
  partial.pfnIsAppThemed = &FakeIsThemed;  // IsThemeActive missing
  partial.pfnOpenThemeData = &FakeOpen;
  Start(&partial);
  // IsThemed needs both query functions, so one missing is enough for FALSE, while opening a
  // handle below depends on OpenThemeData alone.
  EXPECT_FALSE(CZELTheme::IsThemed());
  CZELTheme theme(m_pWnd, L"BUTTON");
  EXPECT_NE(nullptr, theme.GetHandle());
  EXPECT_EQ(0u, theme.GetTransitionDuration(1, 1, 2));
  EXPECT_EQ(CSize(0, 0), theme.GetPartSize(nullptr, 1, 1, nullptr));
  EXPECT_EQ(0xFFFFFFFFu, theme.GetColor(1, 1, TMT_BORDERCOLORHINT));
  CString strText(L"x");
  DibTarget target(4, 4);
  DibDC dc(target);
  // There is nothing to compare here; the test passes if the call returns normally.
  theme.DrawText(&dc, 1, 1, strText, DT_LEFT, CRect(0, 0, 4, 4));  // no DrawThemeText: nothing
}

TEST_F(ThemeTest, NullWindowOrEmptyClassListOpensNothing) {
  Start(&m_table);
  CZELTheme noWindow(nullptr, L"BUTTON");
  CZELTheme noClass(m_pWnd, L"");
  CZELTheme nullClass(m_pWnd, nullptr);
  EXPECT_EQ(nullptr, noWindow.GetHandle());
  EXPECT_EQ(nullptr, noClass.GetHandle());
  EXPECT_EQ(nullptr, nullClass.GetHandle());
  EXPECT_EQ(0, g_fake.nOpenCalls);
}

TEST_F(ThemeTest, ThemeChangeReopensChangedEntriesOnceThroughTheHook) {
  Start(&m_table);
  // The temporary object is gone after this line, but the handle stays open because it belongs to
  // the cache.
  HTHEME hOld = CZELTheme(m_pWnd, L"BUTTON").GetHandle();
  ::SendMessageW(m_hWnd, WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(1, g_fake.nOpenCalls) << "an unchanged identity reopens nothing";

  // Changes the identity from light.msstyles~Blue~NormalSize to
  // light.msstyles~Metallic~NormalSize. The first message reopens the entry and stores the new
  // identity, so the second finds nothing changed. Repeats are normal, as Windows sends the
  // message to every top-level window.
  g_fake.pszColor = L"Metallic";
  ::SendMessageW(m_hWnd, WM_THEMECHANGED, 0, 0);
  ::SendMessageW(m_hWnd, WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(2, g_fake.nOpenCalls) << "only the first delivery reopens";
  ASSERT_EQ(1u, g_fake.closed.size());
  EXPECT_EQ(hOld, g_fake.closed[0]);
  HTHEME hNew = CZELTheme(m_pWnd, L"BUTTON").GetHandle();
  EXPECT_NE(hOld, hNew);
  EXPECT_NE(nullptr, hNew);
  EXPECT_EQ(1, CZELTheme::GetCachedCount()) << "replaced, not added";

  g_fake.pszColor = L"metallic";  // identities compare without case
  ::SendMessageW(m_hWnd, WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(2, g_fake.nOpenCalls);
}

TEST_F(ThemeTest, SwitchingToClassicReopensAsNull) {
  Start(&m_table);
  CZELTheme(m_pWnd, L"BUTTON");
  // The reopen triggered by the message now gets null from FakeOpen, and that null must replace
  // the old handle in the cache.
  g_fake.bThemed = FALSE;
  ::SendMessageW(m_hWnd, WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(nullptr, CZELTheme(m_pWnd, L"BUTTON").GetHandle());
  EXPECT_FALSE(CZELTheme::IsThemed());
}

TEST_F(ThemeTest, TerminateRemovesTheHook) {
  Start(&m_table);
  CZELTheme(m_pWnd, L"BUTTON");
  End();
  // With the hook still in place this new identity would cause a second open.
  g_fake.pszColor = L"Silver";
  ::SendMessageW(m_hWnd, WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(1, g_fake.nOpenCalls);
}

TEST_F(ThemeTest, VersionFlagsFollowTheSystemVersion) {
  Start(&m_table);
  EXPECT_EQ(CZELTheme::IsWindowsVersionAtLeast(6, 0), CZELTheme::IsVistaOrGreater());
  EXPECT_EQ(CZELTheme::IsWindowsVersionAtLeast(6, 1), CZELTheme::IsWin7OrGreater());
  EXPECT_TRUE(CZELTheme::IsWindowsVersionAtLeast(5, 1));
  EXPECT_FALSE(CZELTheme::IsWindowsVersionAtLeast(99, 0));
}

// The real uxtheme of the running system (Wine ships a theme switched on).
TEST_F(ThemeTest, RealLibraryDrawsAThemedButtonAndGivesItsFade) {
  Start(nullptr);
  if (!CZELTheme::IsThemed()) GTEST_SKIP() << "visual styles are off on this system";
  CZELTheme theme(m_pWnd, L"BUTTON");
  ASSERT_NE(nullptr, theme.GetHandle());
  DibTarget target(40, 24);
  // Green is a color the themed button is not expected to use, so remaining green means unpainted.
  // Fewer than 480 of the 960 pixels may keep it, which leaves room for transparent corners.
  target.Fill(0xFF00FF00);
  DibDC dc(target);
  theme.DrawBackground(&dc, BP_PUSHBUTTON, PBS_NORMAL, CRect(0, 0, 40, 24), nullptr);
  EXPECT_LT(target.CountColor(CRect(0, 0, 40, 24), RGB(0, 255, 0)), 40 * 24 / 2);
  EXPECT_GT(theme.GetTransitionDuration(BP_PUSHBUTTON, PBS_NORMAL, PBS_HOT), 0u);
  EXPECT_GT(theme.GetPartSize(nullptr, BP_CHECKBOX, CBS_UNCHECKEDNORMAL, nullptr).cx, 0);
}

// --- state transitions --------------------------------------------------------

TEST_F(ThemeTest, AnimationStateDurationComesFromThePreviousToTheCurrentState) {
  Start(&m_table);
  CZELTheme theme(m_pWnd, L"BUTTON");
  CZELAnimationState state;
  state.m_nPrevState = 1;
  state.m_nState = 2;
  EXPECT_EQ(12u, state.GetTransitionDuration(&theme, 1));
  EXPECT_EQ(0u, state.GetTransitionDuration(nullptr, 1));
  EXPECT_EQ(0u, state.GetTransitionDuration(&theme, 2));
  state.m_nPrevState = 2;
  // The fake would answer 22 for 2 to 2, so the 0 comes from comparing the states first.
  EXPECT_EQ(0u, state.GetTransitionDuration(&theme, 1)) << "equal states";
}

TEST_F(ThemeTest, AnimationStateExceptSkipsListedStates) {
  Start(&m_table);
  CZELTheme theme(m_pWnd, L"BUTTON");
  struct Case {
    int nPrev, nCur;
    // State 3 is in the skip list, so it gives 0 both as the previous and as the current state.
    // The other pairs reach the fake: 1 to 2 gives 12 and 4 to 1 gives 41.
    DWORD dwExpected;
  } cases[] = {{1, 2, 12}, {3, 2, 0}, {2, 3, 0}, {4, 1, 41}};
  for (const Case& c : cases) {
    CZELAnimationState state;
    state.m_nPrevState = c.nPrev;
    state.m_nState = c.nCur;
    EXPECT_EQ(c.dwExpected, state.GetTransitionDurationExcept(&theme, 1, 3, 5, 0))
        << c.nPrev << "->" << c.nCur;
  }
}
