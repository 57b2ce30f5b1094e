// Captions come from the host as any text: measuring and drawing them in
// every way the strip can (ellipses, vertical, prefixes, markup) neither
// crashes nor hangs, and a measured tab is never shorter than its margins.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/tabmanager/XTPTabManager.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibDC.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

// The check returns an empty string for a pass and a message for a failure. The drawing itself has
// no expected result here: getting through it is the test, and the measured length is the one
// value compared.
TEST(TabCaptionFuzzTest, AnyCaptionMeasuresAndDraws) {
  CXTPTestTabManager m;
  CXTPTabPaintManager* pm = m.GetPaintManager();
  m.SetCloseButtonMode(xtpTabNavigateButtonAlways);
  m.AddTabs(2);
  m.SetSelectedItem(m.GetItem(0));
  m.m_bDrawFocusRect = TRUE;
  zel::testing::DibTarget dib(160, 160);
  zel::testing::DibDC dc(dib);
  zel::testing::FuzzOptions options;
  options.count = 1500;
  options.grammar.delimiters = L"&\\ .";
  // Counts inputs and selects the settings like a binary number, so 64 inputs in a row cover all
  // four positions with all 16 flag combinations. Input 37 gives position 1, path ellipsis on (37
  // / 4 = 9, odd), both prefix flags off and top-to-bottom text on.
  int nInput = 0;
  auto check = [&](const std::wstring& text) -> std::string {
    ++nInput;
    // Each input meets another combination of the settings that shape text.
    pm->SetPosition(nInput % 4);
    pm->m_bDrawTextPathEllipsis = (nInput / 4) % 2;
    pm->m_bDrawTextNoPrefix = (nInput / 8) % 2;
    pm->m_bDrawTextHidePrefix = (nInput / 16) % 2;
    pm->m_bVerticalTextTopToBottom = (nInput / 32) % 2;
    CXTPTabManagerItem* pItem = m.GetItem(nInput % 2);
    // Passing c_str() ends the caption at the first embedded null character.
    pItem->m_strCaption = text.c_str();
    // FALSE asks for the length without drawing, so the empty rectangle does not matter.
    int nLength = pm->DrawSingleButtonIconAndText(&dc, pItem, CRect(), FALSE);
    if (nLength < pm->m_rcButtonTextPadding.left + pm->m_rcButtonTextPadding.right)
      return "measured shorter than its gaps";
    // Narrow rectangles make the ellipses cut hardest.
    CRect rc(10, 10, 10 + (nInput % 90), 40);
    // On a vertical strip the tab runs along y, so the varying length moves there and the
    // thickness stays 30.
    if (!m.IsHorizontalPosition()) rc = CRect(10, 10, 40, 10 + (nInput % 90));
    pItem->m_rcItem = rc;
    // No layout runs here, so the lengths are set by hand to match the rectangle. Every 90th input
    // gives length 0, a tab with no room at all.
    pItem->m_nLength = pItem->m_nContentLength = nInput % 90;
    pm->DrawSingleButtonIconAndText(&dc, pItem, rc, TRUE);
    pm->DrawTextEllipsis(&dc, &m, pItem->m_strCaption, DT_SINGLELINE, rc);
    return "";
  };
  zel::testing::FuzzText({L"Document", L"&Save && close", L"c:\\dir\\file.txt",
                          L"A long caption that will not fit", L""},
                         check, options);
}

TEST(TabCaptionFuzzTest, AnyMarkupCaptionParsesMeasuresAndDraws) {
  CXTPTestTabManager m;
  // Set before the tabs are added, so their captions are handled with a markup context from the
  // start.
  m.m_pMarkupContext = new CXTPMarkupContext();
  CXTPTabPaintManager* pm = m.GetPaintManager();
  m.AddTabs(2);
  m.SetSelectedItem(m.GetItem(0));
  zel::testing::DibTarget dib(200, 60);
  zel::testing::DibDC dc(dib);
  zel::testing::FuzzOptions options;
  options.count = 2000;
  options.grammar.brackets = L"<>\"\"''";
  options.grammar.delimiters = L" =/&;";
  options.grammar.words = {L"TextBlock", L"Bold", L"Run", L"Border", L"StackPanel",
                           L"Foreground", L"FontSize", L"Orientation", L"&lt;", L"&#65;"};
  int nInput = 0;
  auto check = [&](const std::wstring& text) -> std::string {
    ++nInput;
    pm->SetLayout(nInput % 2 ? xtpTabLayoutAutoSize : xtpTabLayoutSizeToFit);
    CXTPTabManagerItem* pItem = m.GetItem(nInput % 2);
    // Uses SetCaption, not a direct write to m_strCaption as in the plain test, so the setter's
    // own work on a new text is exercised too.
    pItem->SetCaption(text.c_str());
    int nLength = pm->DrawSingleButtonIconAndText(&dc, pItem, CRect(), FALSE);
    if (nLength < pm->m_rcButtonTextPadding.left + pm->m_rcButtonTextPadding.right)
      return "measured shorter than its gaps";
    // The width runs from 10 to 199, which keeps the rectangle inside the 200-pixel bitmap.
    CRect rc(0, 0, 10 + nInput % 190, 30);
    pItem->m_rcItem = rc;
    pItem->m_nLength = pItem->m_nContentLength = rc.Width();
    pm->DrawSingleButtonIconAndText(&dc, pItem, rc, TRUE);
    return "";
  };
  zel::testing::FuzzText({L"<TextBlock>Save <Bold>all</Bold></TextBlock>",
                          L"<StackPanel Orientation='Horizontal'><Run Foreground='Red'>A</Run>"
                          L"<TextBlock FontSize='20'>B</TextBlock></StackPanel>",
                          L"<Border><TextBlock>x &amp; y</TextBlock></Border>", L"plain"},
                         check, options);
}

}  // namespace
