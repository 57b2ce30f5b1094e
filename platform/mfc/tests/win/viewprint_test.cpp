// The view's print loop, the least preview and the application's printer:
// which pages a job draws for its page range and continue flag, what the
// preview draws and when it ends the job, and which printer handles a new
// selection frees.
#include <gtest/gtest.h>

#include <vector>

#include "mfc/Win.h"
#include "mfc/win/PrintPreview.h"

namespace {

// A view recording the printing calls; the job may raise its maximum page
// when it begins and clear the continue flag after a given page.
class JobView : public CView {
 public:
  void OnDraw(CDC*) override {}
  void OnBeginPrinting(CDC*, CPrintInfo* pInfo) override {
    m_calls.push_back(L"begin");
    if (m_nRaisedMaxPage) pInfo->SetMaxPage(m_nRaisedMaxPage);
  }
  void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override {
    if (m_bBasePrepare) CView::OnPrepareDC(pDC, pInfo);
  }
  void OnPrint(CDC*, CPrintInfo* pInfo) override {
    m_pages.push_back(pInfo->m_nCurPage);
    m_previewFlags.push_back(pInfo->m_bPreview);
    m_rects.push_back(pInfo->m_rectDraw);
    if (pInfo->m_nCurPage == m_nLastPage) pInfo->m_bContinuePrinting = FALSE;
    if (m_bNumbersOwnPages && pInfo->m_bContinuePrinting) ++pInfo->m_nCurPage;
  }
  void OnEndPrinting(CDC*, CPrintInfo*) override { m_calls.push_back(L"end"); }

  UINT m_nRaisedMaxPage = 0;
  UINT m_nLastPage = 0;  // 0: never clears the flag
  BOOL m_bBasePrepare = FALSE;
  BOOL m_bNumbersOwnPages = FALSE;
  std::vector<UINT> m_pages;
  std::vector<BOOL> m_previewFlags;
  std::vector<CRect> m_rects;
  std::vector<const wchar_t*> m_calls;
};

class MemoryDC : public CDC {
 public:
  MemoryDC() {
    CreateCompatibleDC(nullptr);
    m_bPrinting = TRUE;
  }
};

struct LoopCase {
  const char* name;
  UINT nMaxPage;        // as the dialog was shown
  UINT nFrom, nTo;      // the dialog's answer
  BOOL bChosenRange;    // PD_PAGENUMS
  UINT nRaisedMaxPage;  // set by the job when it begins (0: none)
  UINT nLastPage;       // the job clears the flag after it (0: never)
  BOOL bBasePrepare;
  std::vector<UINT> expected;
};

TEST(ViewPrintLoop, PagesFollowTheRangeAndTheContinueFlag) {
  const LoopCase cases[] = {
      {"all pages of a known count", 3, 1, 3, FALSE, 0, 0, FALSE, {1, 2, 3}},
      {"a chosen range", 5, 2, 3, TRUE, 0, 0, FALSE, {2, 3}},
      {"the flag ends the job early", 4, 1, 4, FALSE, 0, 2, FALSE, {1, 2}},
      {"a job that grew goes on until its flag", 1, 1, 1, FALSE, 3, 5, FALSE, {1, 2, 3, 4, 5}},
      {"a chosen range bounds a grown job", 4, 1, 2, TRUE, 6, 0, FALSE, {1, 2}},
      {"an unknown count prints one page", 0xFFFF, 1, 0xFFFF, FALSE, 0, 0, TRUE, {1}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    JobView view;
    view.m_nRaisedMaxPage = c.nRaisedMaxPage;
    view.m_nLastPage = c.nLastPage;
    view.m_bBasePrepare = c.bBasePrepare;
    CPrintInfo info;
    info.SetMaxPage(c.nMaxPage);
    info.m_pd.nFromPage = WORD(c.nFrom);
    info.m_pd.nToPage = WORD(c.nTo);
    if (c.bChosenRange) info.m_pd.Flags |= PD_PAGENUMS;
    MemoryDC dc;
    EXPECT_EQ(view.PrintJobPages(&dc, &info, FALSE), int(c.expected.size()));
    EXPECT_EQ(view.m_pages, c.expected);
    ASSERT_EQ(view.m_calls.size(), 2u);
    EXPECT_STREQ(view.m_calls.front(), L"begin");
    EXPECT_STREQ(view.m_calls.back(), L"end");
  }
}

TEST(ViewPrintLoop, EachPageGetsTheDrawingRectangleOfTheDevice) {
  JobView view;
  CPrintInfo info;
  info.SetMaxPage(1);
  info.m_pd.nToPage = 1;
  MemoryDC dc;
  // Two logical units per device pixel.
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(2, 2);
  dc.SetViewportExt(1, 1);
  view.PrintJobPages(&dc, &info, FALSE);
  ASSERT_EQ(view.m_rects.size(), 1u);
  EXPECT_EQ(view.m_rects[0],
            CRect(0, 0, 2 * dc.GetDeviceCaps(HORZRES), 2 * dc.GetDeviceCaps(VERTRES)));
  EXPECT_FALSE(view.m_previewFlags[0]);
}

struct PreviewFixture {
  JobView view;
  CPrintPreviewWnd* pPreview = nullptr;
  explicit PreviewFixture(UINT nMaxPage) {
    auto* pInfo = new CPrintInfo;
    pInfo->SetMaxPage(nMaxPage);
    pPreview = new CPrintPreviewWnd(&view, pInfo, ::CreateCompatibleDC(nullptr));
  }
};

TEST(ViewPrintPreview, PagesAreDrawnWithThePreviewFlagAndTheJobEndsOnce) {
  PreviewFixture f(2);
  ASSERT_TRUE(f.pPreview->CreatePreview(nullptr));
  HWND hWnd = f.pPreview->GetSafeHwnd();
  EXPECT_EQ(f.pPreview->GetCurrentPage(), 1u);
  EXPECT_TRUE(f.pPreview->HasNextPage());
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(f.pPreview->GetCurrentPage(), 2u);
  EXPECT_FALSE(f.pPreview->HasNextPage());
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_NEXT, 0);  // past the end: stays
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_EQ(f.pPreview->GetCurrentPage(), 1u);
  EXPECT_EQ(f.view.m_pages, (std::vector<UINT>{1, 2, 1}));
  for (BOOL b : f.view.m_previewFlags) EXPECT_TRUE(b);
  EXPECT_EQ(f.view.m_calls, (std::vector<const wchar_t*>{L"begin"}));
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);  // the window deletes itself
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(f.view.m_calls.size(), 2u);
}

TEST(ViewPrintPreview, AJobNumberingItsOwnPagesGoesPastItsMaximumPage) {
  PreviewFixture f(1);
  f.view.m_bNumbersOwnPages = TRUE;
  f.view.m_nLastPage = 3;
  ASSERT_TRUE(f.pPreview->CreatePreview(nullptr));
  HWND hWnd = f.pPreview->GetSafeHwnd();
  EXPECT_TRUE(f.pPreview->HasNextPage());
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_NEXT, 0);
  ::SendMessageW(hWnd, WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(f.pPreview->GetCurrentPage(), 3u);
  EXPECT_FALSE(f.pPreview->HasNextPage());
  ::DestroyWindow(hWnd);
}

HGLOBAL NewHandle() { return ::GlobalAlloc(GMEM_MOVEABLE, 16); }
bool IsLive(HANDLE h) { return ::GlobalFlags(h) != GMEM_INVALID_HANDLE; }

TEST(AppPrinter, SelectingAPrinterFreesOnlyTheHandlesItReplaces) {
  CWinApp app(L"Printer App");
  HGLOBAL hNames = NewHandle(), hMode = NewHandle();
  app.SelectPrinter(hNames, hMode);
  // The same handles again (a dialog handing back what it was given).
  app.SelectPrinter(hNames, hMode, TRUE);
  EXPECT_TRUE(IsLive(hNames));
  EXPECT_TRUE(IsLive(hMode));
  // A new mode only: the names stay, the old mode goes.
  HGLOBAL hMode2 = NewHandle();
  app.SelectPrinter(hNames, hMode2, TRUE);
  EXPECT_TRUE(IsLive(hNames));
  EXPECT_FALSE(IsLive(hMode));
  // Without freeing, the replaced ones are the caller's.
  HGLOBAL hNames3 = NewHandle(), hMode3 = NewHandle();
  app.SelectPrinter(hNames3, hMode3, FALSE);
  EXPECT_TRUE(IsLive(hNames));
  EXPECT_TRUE(IsLive(hMode2));
  PRINTDLGW pd = {};
  EXPECT_TRUE(app.GetPrinterDeviceDefaults(&pd));
  EXPECT_EQ(pd.hDevNames, hNames3);
  EXPECT_EQ(pd.hDevMode, hMode3);
  ::GlobalFree(hNames);
  ::GlobalFree(hMode2);
}

TEST(AppPrinter, DefaultsAreTheSystemsPrinterKeptByTheApplication) {
  CWinApp app(L"Printer App");
  PRINTDLGW pd = {};
  if (!app.GetPrinterDeviceDefaults(&pd)) {
    EXPECT_EQ(pd.hDevNames, nullptr);
    EXPECT_EQ(pd.hDevMode, nullptr);
    GTEST_SKIP() << "no printer on this machine: only the answer without one was checked";
  }
  ASSERT_NE(pd.hDevNames, nullptr);
  PRINTDLGW again = {};
  EXPECT_TRUE(app.GetPrinterDeviceDefaults(&again));
  EXPECT_EQ(again.hDevNames, pd.hDevNames);
  EXPECT_EQ(again.hDevMode, pd.hDevMode);
}

}  // namespace
