// Text tests' shared support: a context whose default font is pinned, a
// builder run that keeps the error text, and the extents of texts in that
// font as GDI measures them, to compare layouts against.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "xtp/markup/XTPMarkupBuilder.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupDrawingContext.h"
#include "xtp/markup/XTPMarkupParser.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupType.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/tests/MarkupBuildTesting.h"

class MarkupTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pContext = new CXTPMarkupContext();
    m_pContext->m_bEnableGdiPlus = FALSE;
    m_pContext->m_logFont = PinnedFont();
    m_hFont = ::CreateFontIndirectW(&m_pContext->m_logFont);
    m_hDC = ::CreateCompatibleDC(nullptr);
    m_hOldFont = ::SelectObject(m_hDC, m_hFont);
  }
  void TearDown() override {
    ::SelectObject(m_hDC, m_hOldFont);
    ::DeleteDC(m_hDC);
    ::DeleteObject(m_hFont);
    m_pContext->Release();
  }

  static LOGFONTW PinnedFont() {
    LOGFONTW lf = {};
    lf.lfHeight = -13;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpyW(lf.lfFaceName, L"Tahoma");
    return lf;
  }

  // The tree, or null with the builder's reason in m_strError.
  CXTPMarkupUIElement* Build(const std::wstring& text) {
    CXTPMarkupBuilder builder(m_pContext);
    return MarkupBuildText(builder, text, &m_strError);
  }
  CXTPMarkupTextBlock* BuildBlock(const std::wstring& text) {
    CXTPMarkupUIElement* pRoot = Build(text);
    EXPECT_NE(pRoot, nullptr) << "error: " << std::string(m_strError.begin(), m_strError.end());
    return MarkupDynamicCast<CXTPMarkupTextBlock>(pRoot);
  }

  // The extent of the text in the pinned font.
  CSize Extent(const std::wstring& text) const {
    SIZE sz = {};
    ::GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &sz);
    return CSize(sz);
  }
  int LineHeight() const { return Extent(L" ").cy; }

  // Measured and arranged into (0, 0, cx, cy) on a measuring DC.
  void LayOut(CXTPMarkupUIElement* pRoot, int cx, int cy = 1000) {
    CXTPMarkupDrawingContext dc(m_pContext);
    pRoot->Measure(&dc, CSize(cx, cy));
    pRoot->Arrange(CRect(0, 0, cx, cy));
  }

  CXTPMarkupContext* m_pContext = nullptr;
  std::wstring m_strError;
  HFONT m_hFont = nullptr;
  HDC m_hDC = nullptr;
  HGDIOBJ m_hOldFont = nullptr;
};
