// The MDI client record in the test process on the host's MDI frame: the
// theme table, the process-wide paint manager and theme resources it
// installs, the workspace and its centred image at pixels, and the site
// and themed frame of children made after a theme. Every test puts the
// previous paint manager and theme resources back.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "controls/subclass/ZELSub.h"
#include "controls/subclass/ZELSubMdiClient.h"
#include "controls/subclass/ZELSubclassCtrl.h"
#include "server/formsite/ZELParentWnd.h"
#include "platform/openinsight/hostform/FormImage.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPPaintManagerCreators.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/ribbon/XTPRibbonCreators.h"
#include "xtp/themes/XTPThemeCreators.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/DispatchDriver.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/MessagePump.h"
#include "zel/testing/ScreenshotPath.h"
#include "zel/testing/TempDir.h"
#include "zel/testing/WindowClass.h"

namespace {

using zel::testing::DibTarget;

// The popup is created without WS_VISIBLE, so it never shows; it exists to give the record an
// owner with a window. The destructor ends the window itself, while the object is still an Owner
// and before the CWnd base goes.
class Owner : public CWnd {
 public:
  Owner() { CreateEx(0, nullptr, L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
  ~Owner() override {
    if (m_hWnd) DestroyWindow();
  }
};

// Each test starts with a frame whose client already has its record under the id MAIN.MDI. The
// state the tests change, the paint manager and the theme resources, is global to the process, so
// a new test here has to leave its restoring to TearDown.
class MdiClientRecord : public ::testing::Test {
 protected:
  // The creators go in once for the suite, before any fixture object exists. The looks with theme
  // number 6 depend on the ribbon's creator being found.
  static void SetUpTestSuite() {
    XTPRegisterThemeCreators();
    XTPRegisterRibbonCreators();
  }
  void SetUp() override {
    // The theme is process-wide: keep what was installed to put it back.
    m_pPrevious = XTPPaintManager();
    // Installing a look replaces the global manager. This extra reference keeps the old one alive
    // until TearDown hands it to SetGlobalTheme again.
    m_pPrevious->InternalAddRef();
    m_hPrevModule = XTPResourceImages()->GetResourceModule();
    m_strPrevIni = XTPResourceImages()->GetIniName();
    ASSERT_TRUE(m_frame.Create(::GetModuleHandleW(nullptr)));
    AttachSubclass(&m_owner, m_frame.client(), L"MAIN.MDI");
    ASSERT_TRUE(LookupSubclass(L"MAIN.MDI", m_pSub));
    // The type is checked before the cast below, because static_cast verifies nothing: 16 is the
    // record type of MDI clients. A failed ASSERT in SetUp skips the test body, but TearDown still
    // runs.
    ASSERT_EQ(m_pSub->GetType(), 16u);
    m_pMdi = static_cast<CZELSubMdiClient*>(m_pSub);
  }
  void TearDown() override {
    // The record goes first, while the client window and the owner still exist: both are members
    // and are destroyed after TearDown. The globals follow once no record is left that could use
    // them.
    ReleaseOwnerSubclasses(&m_owner);
    CXTPPaintManager::SetGlobalTheme(m_pPrevious);
    // A CString cannot hold null, so an empty saved name stands for none and is passed back as
    // null.
    XTPResourceImages()->SetResourceModule(m_hPrevModule, m_strPrevIni.IsEmpty() ? nullptr : m_strPrevIni.GetString());
  }
  // Compares managers by the name in their MFC runtime class, so a test can expect a class without
  // including its declaration.
  static const char* ClassOf(CObject* p) { return p->GetRuntimeClass()->m_lpszClassName; }
  // Draws the background into a bitmap of the client's size. The bitmap starts out magenta, so a
  // pixel that DrawBackground leaves untouched stands out against the workspace colour.
  // Coordinates in the result are client coordinates.
  std::unique_ptr<DibTarget> Paint() {
    CRect rc;
    ::GetClientRect(m_frame.client(), &rc);
    auto dib = std::make_unique<DibTarget>(rc.Width(), rc.Height());
    dib->Fill(0xFFFF00FF);
    m_pMdi->DrawBackground(CDC::FromHandle(dib->dc()), rc);
    return dib;
  }

  CXTPPaintManager* m_pPrevious = nullptr;
  HMODULE m_hPrevModule = nullptr;
  CString m_strPrevIni;
  zel::host::MdiFrame m_frame;
  Owner m_owner;
  // Both pointers name the same record, which the registry holds. After a release they must not be
  // used until the id has been looked up again.
  CZELSub* m_pSub = nullptr;
  CZELSubMdiClient* m_pMdi = nullptr;
};

// One row: the text given to SetMdiTheme, then what can be seen afterwards, namely the name read
// back, the manager's theme number and the name of the resource ini.
struct ThemeCase {
  const wchar_t* text;
  const wchar_t* name;
  int theme;
  const wchar_t* ini;
  const char* manager;  // the paint manager's class; null: theme 6's
};

TEST_F(MdiClientRecord, NamesSelectTheirRowByThePiecesTheyContain) {
  // Matching ignores case and the order of the pieces, and the rows with several pieces fix which
  // one wins. "2010 black silver" gives black, "Office 2013 in 2010 colours" gives 2013, and
  // "windows 2013 10" gives Windows 10, since "win" with "10" goes before 2013. A year without a
  // colour means blue; a text with no known piece, the empty one included, means System.
  const ThemeCase cases[] = {
      {L"Office2010Silver", L"Office2010Silver", 6, L"OFFICE2010SILVER_INI", nullptr},
      {L"office 2010 silver", L"Office2010Silver", 6, L"OFFICE2010SILVER_INI", nullptr},
      {L"2010 si", L"Office2010Silver", 6, L"OFFICE2010SILVER_INI", nullptr},
      {L"2010 black silver", L"Office2010Black", 6, L"OFFICE2010BLACK_INI", nullptr},
      {L"2010", L"Office2010Blue", 6, L"OFFICE2010BLUE_INI", nullptr},
      {L"Office2007Black", L"Office2007Black", 6, L"OFFICE2007BLACK_INI", nullptr},
      {L"2007 silver", L"Office2007Silver", 6, L"OFFICE2007SILVER_INI", nullptr},
      {L"07 aqua", L"Office2007Aqua", 6, L"OFFICE2007AQUA_INI", nullptr},
      {L"office 2007", L"Office2007Blue", 6, L"OFFICE2007BLUE_INI", nullptr},
      {L"win 7", L"Windows7", 6, L"WINDOWS7BLUE_INI", nullptr},
      {L"2013", L"Office2013", 12, L"OFFICE2013WHITE_INI", "CXTPCommandBarsOffice2013Theme"},
      {L"Office 2013 in 2010 colours", L"Office2013", 12, L"OFFICE2013WHITE_INI", "CXTPCommandBarsOffice2013Theme"},
      // Installed directly: the number of a theme set globally.
      {L"WIN10", L"Windows10", 10, L"OFFICE2013WHITE_INI", "CZELCommandBarsWin10Theme"},
      {L"10 and then some win", L"Windows10", 10, L"OFFICE2013WHITE_INI", "CZELCommandBarsWin10Theme"},
      {L"windows 2013 10", L"Windows10", 10, L"OFFICE2013WHITE_INI", "CZELCommandBarsWin10Theme"},
      {L"", L"System", 1, L"OFFICE2007BLUE_INI", "CXTPCommandBarsOfficeXPTheme"},
      {L"Plain", L"System", 1, L"OFFICE2007BLUE_INI", "CXTPCommandBarsOfficeXPTheme"},
  };
  // The rows run on one record without a reset, so each also tests the change from the look before
  // it.
  for (const ThemeCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    m_pMdi->SetMdiTheme(c.text);
    EXPECT_EQ(m_pMdi->GetMdiTheme(), c.name);
    EXPECT_EQ(XTPPaintManager()->m_nTheme, c.theme);
    EXPECT_EQ(XTPResourceImages()->GetIniName(), c.ini);
    EXPECT_TRUE(XTPResourceImages()->IsLoaded());
    // The null module handle is the test executable, so the theme resources have to be linked into
    // it.
    EXPECT_EQ(XTPResourceImages()->GetResourceModule(), ::GetModuleHandleW(nullptr));
    // Rows without a class check the number alone. The class behind theme 6 has its own test,
    // which can skip when no creator is registered.
    if (c.manager) {
      EXPECT_STREQ(ClassOf(XTPPaintManager()), c.manager);
    }
  }
}

// The host sets the name; every text selects one of the table's looks.
TEST_F(MdiClientRecord, MutatedNamesSelectALook) {
  // These are the names in the table above; a look added there has to be added here too, or its
  // texts count as failures.
  const std::wstring names[] = {L"Windows10", L"Office2013", L"Office2010Black", L"Office2010Silver",
                                L"Office2010Blue", L"Office2007Black", L"Office2007Silver", L"Office2007Aqua",
                                L"Office2007Blue", L"Windows7", L"System"};
  zel::testing::FuzzOptions options;
  options.count = 200;
  // The callback returns an empty string for a text that passes and a message for one that fails.
  // The empty seed starts some mutations from the System look.
  zel::testing::FuzzText(
      {L"Office 2010 Silver", L"win 10", L"2007 aqua", L""},
      [&](const std::wstring& text) -> std::string {
        m_pMdi->SetMdiTheme(text.c_str());
        const std::wstring got(m_pMdi->GetMdiTheme().GetString());
        for (const std::wstring& n : names)
          if (got == n) return std::string();
        return "not a look of the table";
      },
      options);
}

TEST_F(MdiClientRecord, TheResourceLooksInstallTheRibbonPaintManager) {
  // Theme number 6 comes with the ribbon's resource look.
  if (!XTPFindThemeCreator(xtpThemeRibbon)) GTEST_SKIP() << "no creator is registered for theme 6";
  for (const wchar_t* text : {L"2010 silver", L"2007", L"win 7"}) {
    m_pMdi->SetMdiTheme(text);
    EXPECT_STREQ(ClassOf(XTPPaintManager()), "CXTPRibbonTheme") << testing::PrintToString(std::wstring(text));
  }
}

TEST_F(MdiClientRecord, TheSystemLookSetsItsIconOptionsAndFont) {
  m_pMdi->SetMdiTheme(L"System");
  CXTPPaintManager* p = XTPPaintManager();
  // These options live on the paint manager, not on the record, so they are read from the
  // installed manager after the look is set.
  EXPECT_FALSE(p->m_bEnableFadedIcons);
  EXPECT_TRUE(p->m_bUseDisabledIcons);
  EXPECT_FALSE(p->m_bEnableIconsShadow);
  // Wine reports a version from Vista on.
  EXPECT_TRUE(p->m_bUseOfficeFont);
  EXPECT_EQ(p->m_strOfficeFont, L"Segoe UI");
  EXPECT_EQ(p->m_nFontHeight, 12);
  // Another look keeps its own options.
  m_pMdi->SetMdiTheme(L"2013");
  // The manager is fetched anew: p belongs to the look that has just been replaced and may be
  // gone.
  EXPECT_NE(XTPPaintManager()->m_strOfficeFont, L"Segoe UI");
}

TEST_F(MdiClientRecord, AClientWithoutAParentIsLeftAlone) {
  HWND hLone = ::CreateWindowExW(0, L"MDIClient", nullptr, WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                                 nullptr);
  ASSERT_NE(hLone, nullptr);
  // This record is attached directly and lives on the stack, outside the registry's lookup. It
  // must be released before it goes out of scope, or the window would keep calling into it.
  CZELSubMdiClient lone;
  ASSERT_TRUE(lone.Attach(&m_owner, hLone, L"LONE"));
  CXTPPaintManager* pBefore = XTPPaintManager();
  lone.SetMdiTheme(L"2013");
  // With no parent window the call stops before it stores or installs anything: the name stays
  // empty and the global manager is the same object as before.
  EXPECT_EQ(lone.GetMdiTheme(), L"");
  EXPECT_EQ(XTPPaintManager(), pBefore);
  lone.Release(&m_owner);
  ::DestroyWindow(hLone);
}

TEST_F(MdiClientRecord, PaintsTheWorkspaceAndCentresTheImageOnTheWindow) {
  m_pMdi->SetMdiTheme(L"");
  ::MoveWindow(m_frame.client(), 0, 0, 300, 200, TRUE);
  RECT rcWindow;
  ::GetWindowRect(m_frame.client(), &rcWindow);
  // The image is centred by the size of the whole window, edges included, while the bitmap from
  // Paint has the client's size. Taking the client's size here would move the expected columns if
  // the two differ.
  const int wx = rcWindow.right - rcWindow.left;
  const int wy = rcWindow.bottom - rcWindow.top;
  const COLORREF workspace = XTPPaintManager()->GetColor(COLOR_APPWORKSPACE);
  zel::testing::TempDir dir;
  // The image: a green, a red and a blue frame of fw x h side by side; its
  // top-left colour (green) is the automatic transparent one.
  struct Case {
    int fw, h;
  };
  // In a 300 x 200 window the first image is 60 wide and starts at column 120: green 120 to 139,
  // red 140 to 159, blue 160 to 179. The second is 450 wide and starts at -75, so red covers 75 to
  // 224 and blue runs past the right edge.
  const Case cases[] = {{20, 30}, {150, 500}};
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  for (const Case& c : cases) {
    // Both cases write to the same path, so setting an unchanged path has to load the file again;
    // a cached picture would fail the second case.
    dir.Write(L"image.bmp", zel::testing::StripBmp(c.fw, c.h, {RGB(0, 255, 0), red, blue}));
    m_pMdi->SetMdiImage((dir / L"image.bmp").c_str());
    ASSERT_FALSE(m_pMdi->m_imgBackground.IsEmpty());
    EXPECT_EQ(std::wstring(m_pMdi->GetMdiImage().GetString()), dir / L"image.bmp");
    auto dib = Paint();
    const int cx = 3 * c.fw;
    const int left = (wx - cx) / 2;
    // The middle row of the image: for a height of 30 in 200 that is 85 + 15 = 100.
    const int y = (wy - c.h) / 2 + c.h / 2;
    SCOPED_TRACE(c.fw);
    // The last green column shows the workspace through it, which proves the automatic transparent
    // colour.
    EXPECT_EQ(dib->Pixel(left + c.fw - 1, y), workspace);
    EXPECT_EQ(dib->Pixel(left + c.fw, y), red);
    EXPECT_EQ(dib->Pixel(left + 2 * c.fw - 1, y), red);
    EXPECT_EQ(dib->Pixel(left + 2 * c.fw, y), blue);
    // True for the small image, whose right end is at 180. For the large one it is -75 + 450 =
    // 375, beyond the bitmap, so there is no workspace to the right of it to test.
    if (left + cx < dib->width()) {
      EXPECT_EQ(dib->Pixel(left + cx - 1, y), blue);
      EXPECT_EQ(dib->Pixel(left + cx, y), workspace);
      EXPECT_EQ(dib->Pixel(left + c.fw, (wy - c.h) / 2 - 1), workspace);
    } else {
      // Larger than the client: drawn whole, clipped at the edges.
      EXPECT_EQ(dib->Pixel(dib->width() - 1, 0), blue);
      // The large image covers rows -150 to 349, so its blue frame must reach both the top and the
      // bottom corner on the right.
      EXPECT_EQ(dib->Pixel(dib->width() - 1, dib->height() - 1), blue);
    }
  }
  // An image that cannot be loaded leaves the workspace alone.
  m_pMdi->SetMdiImage((dir / L"missing.bmp").c_str());
  EXPECT_TRUE(m_pMdi->m_imgBackground.IsEmpty());
  auto dib = Paint();
  EXPECT_EQ(dib->Pixel(wx / 2, wy / 2), workspace);
  // A nonzero answer tells Windows that the background is done, so no default erasing follows over
  // the image.
  EXPECT_EQ(::SendMessageW(m_frame.client(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dib->dc()), 0), TRUE);
}

TEST_F(MdiClientRecord, ChildrenMadeAfterAThemeGetASiteWithAThemedFrame) {
  // A form the client made before it had its record.
  ReleaseOwnerSubclasses(&m_owner);
  zel::host::HostForm* before = m_frame.AddForm(true);
  ASSERT_NE(before, nullptr);
  AttachSubclass(&m_owner, m_frame.client(), L"MAIN.MDI");
  // The release above ended the record that SetUp found, so both pointers are taken again from the
  // new one.
  ASSERT_TRUE(LookupSubclass(L"MAIN.MDI", m_pSub));
  m_pMdi = static_cast<CZELSubMdiClient*>(m_pSub);
  m_pMdi->SetMdiTheme(L"Office 2010 Blue");
  zel::host::HostForm* after = m_frame.AddForm(true);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(m_frame.ActiveChild(), after->hwnd());
  // The record acts on WM_MDICREATE as it passes through the client. This form was created while
  // no record was there, and a later theme does not give it a site.
  EXPECT_EQ(CZELParentWnd::Find(before->hwnd()), nullptr);
  CZELParentWnd* pSite = CZELParentWnd::Find(after->hwnd());
  ASSERT_NE(pSite, nullptr);
  ASSERT_NE(pSite->GetCommandBars(), nullptr);
  EXPECT_NE(pSite->GetCommandBars()->GetFrameHook(), nullptr);
  EXPECT_EQ(::SendMessageW(after->hwnd(), 0x7B77, 0, 0), 0x5A504E57);
  // A form the host made itself, without WM_MDICREATE, passes the client by.
  zel::host::HostForm* direct = m_frame.AddForm(false);
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(CZELParentWnd::Find(direct->hwnd()), nullptr);
}

// The Subclass control's MdiTheme and MdiImage reach the record by its id.
TEST_F(MdiClientRecord, TheControlsPropertiesReachTheRecord) {
  zel::testing::RegisterClassOnce(L"RTI_PrCl");
  zel::testing::RegisterClassOnce(L"RTIOLECONTROL");
  HWND hForm = ::CreateWindowExW(0, L"RTI_PrCl", L"Form", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  HWND hHost = ::CreateWindowExW(0, L"RTIOLECONTROL", L"", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, hForm, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
  auto* pCtrl = new CZELSubclassCtrl;
  ASSERT_TRUE(pCtrl->CreateControlWindow(hHost, CRect(0, 0, 40, 20)));
  zel::testing::DispatchDriver d(pCtrl->GetIDispatch(FALSE));
  // Window handles have 32 significant bits even in a 64-bit process, so the handle survives the
  // trip through a long argument.
  const long hClient = static_cast<long>(reinterpret_cast<INT_PTR>(m_frame.client()));
  // A window that already has a record keeps its first owner. The fixture's record has to go first
  // for the control to own the new one.
  ReleaseOwnerSubclasses(&m_owner);
  ASSERT_TRUE(d.Call(L"Subclass", {zel::testing::VariantArg(hClient), zel::testing::VariantArg(L"MAIN.MDI")}).ok());
  ASSERT_TRUE(d.SetIndexed(L"MdiTheme", L"MAIN.MDI", L"win 7").ok());
  // The property reads back the name of the look chosen, not the text that was set.
  EXPECT_EQ(d.GetIndexed(L"MdiTheme", L"MAIN.MDI").Text(), L"Windows7");
  EXPECT_EQ(XTPResourceImages()->GetIniName(), L"WINDOWS7BLUE_INI");
  zel::testing::TempDir dir;
  dir.Write(L"image.bmp", zel::testing::StripBmp(8, 8, {RGB(0, 0, 0), RGB(255, 0, 0)}));
  ASSERT_TRUE(d.SetIndexed(L"MdiImage", L"MAIN.MDI", (dir / L"image.bmp").c_str()).ok());
  EXPECT_EQ(d.GetIndexed(L"MdiImage", L"MAIN.MDI").Text(), dir / L"image.bmp");
  // An id naming no MDI client reads empty.
  EXPECT_EQ(d.GetIndexed(L"MdiTheme", L"MAIN.OTHER").Text(), L"");
  pCtrl->DestroyWindow();
  // The control is reference-counted, so it ends by giving up its reference, after its window is
  // gone, and not by delete.
  pCtrl->ExternalRelease();
  ::DestroyWindow(hForm);
}

TEST_F(MdiClientRecord, WritesThePictureOfThreeLooks) {
  ::MoveWindow(m_frame.client(), 0, 0, 240, 160, TRUE);
  zel::testing::TempDir dir;
  // The first frame is magenta, the top-left colour, and therefore transparent. It must not show
  // in the picture.
  dir.Write(L"image.bmp", zel::testing::StripBmp(20, 60, {RGB(255, 0, 255), RGB(200, 40, 40), RGB(40, 40, 140)}));
  m_pMdi->SetMdiImage((dir / L"image.bmp").c_str());
  const wchar_t* looks[] = {L"System", L"Office2010Blue", L"Windows10"};
  CRect rc;
  ::GetClientRect(m_frame.client(), &rc);
  // Three pictures with a gap of 4 around and between them. For a client of 240 x 160 the sheet is
  // 736 x 168 and the pictures start at columns 4, 248 and 492.
  DibTarget sheet(rc.Width() * 3 + 16, rc.Height() + 8);
  sheet.Fill(0xFFFFFFFF);
  for (int i = 0; i < 3; ++i) {
    m_pMdi->SetMdiTheme(looks[i]);
    auto dib = Paint();
    ::BitBlt(sheet.dc(), 4 + i * (rc.Width() + 4), 4, rc.Width(), rc.Height(), dib->dc(), 0, 0, SRCCOPY);
    // The workspace was painted everywhere outside the image.
    EXPECT_NE(dib->Pixel(1, 1), RGB(255, 0, 255)) << i;
  }
  EXPECT_TRUE(zel::host::SaveDibPng(sheet.bitmap(), zel::testing::ScreenshotPath(L"mdi-client-looks").c_str()));
}

}  // namespace
