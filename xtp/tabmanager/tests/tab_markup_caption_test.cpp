// Markup captions: parsed by SetCaption when the owner has a markup
// context, measured and drawn exactly as the same markup through the
// markup engine alone, plain text for captions that do not parse, without
// a context and for turned tabs; elements and the context released.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>

#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/tabmanager/XTPTabPaintManager.h"
#include "xtp/tabmanager/XTPTabPaintManagerColorSet.h"
#include "xtp/tabmanager/tests/XTPTestTabManager.h"
#include "zel/testing/DibTarget.h"

namespace {

using zel::testing::DibTarget;

// Bold and coloured runs are mixed into plain text, so neither the width nor the picture can be
// matched by drawing the string with its tags.
const wchar_t kMarkup[] = L"<TextBlock>Plain <Bold>bold</Bold> and <Run Foreground='Red'>red</Run></TextBlock>";

// The context is in place before a test adds its first tab, since captions are parsed at the
// moment they are set. The manager takes over the reference from new, so m_pContext is only
// borrowed unless a test adds a reference of its own.
class TabMarkupCaption : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pContext = new CXTPMarkupContext();
    m_tabs.m_pMarkupContext = m_pContext;  // the manager's reference
  }
  CXTPMarkupContext* m_pContext = nullptr;
  CXTPTestTabManager m_tabs;
};

TEST_F(TabMarkupCaption, MeasuredAsTheMarkupItself) {
  CXTPTabManagerItem* pItem = m_tabs.AddItem(0);
  pItem->SetCaption(kMarkup);
  ASSERT_NE(pItem->m_pMarkupUIElement, nullptr);
  CXTPTabPaintManager* pm = m_tabs.GetPaintManager();
  // The four margins all differ, so the sum shows which were used: left and right give 1 + 3 = 4,
  // top and bottom would give 6.
  pm->m_rcButtonMargin.SetRect(1, 2, 3, 4);
  DibTarget dib(10, 10);
  CDC dc;
  dc.Attach(dib.dc());
  // The last argument, FALSE, asks for the length without drawing, so an empty rectangle is
  // enough.
  int nLength = pm->DrawSingleButtonIconAndText(&dc, pItem, CRect(), FALSE);

  HGDIOBJ hOld = ::SelectObject(dib.dc(), pm->GetFont()->GetSafeHandle());
  // The engine takes the font from its context, not from the DC, so it must be given the tab's
  // font before it measures.
  XTPMarkupSetContextFont(m_pContext, static_cast<HFONT>(pm->GetFont()->GetSafeHandle()),
                          dc.GetTextColor());
  int cx = XTPMarkupMeasure(pItem->m_pMarkupUIElement, INT_MAX, INT_MAX).cx;
  SIZE szPlain = {0, 0};
  ::GetTextExtentPoint32W(dib.dc(), kMarkup, lstrlenW(kMarkup), &szPlain);
  ::SelectObject(dib.dc(), hOld);
  dc.Detach();
  const CRect& g = pm->m_rcButtonTextPadding;
  EXPECT_GT(cx, 0);
  EXPECT_EQ(nLength, cx + g.left + g.right + 1 + 3);
  EXPECT_LT(nLength, szPlain.cx) << "the tags are not measured as text";
}

TEST_F(TabMarkupCaption, DrawnAsTheMarkupEngineDrawsIt) {
  CXTPTabManagerItem* pItem = m_tabs.AddItem(0);
  pItem->SetCaption(kMarkup);
  ASSERT_NE(pItem->m_pMarkupUIElement, nullptr);
  CXTPTabPaintManager* pm = m_tabs.GetPaintManager();
  const CRect rcTab(0, 0, 220, 24);
  // No layout runs here, so both lengths are set by hand. Equal values mean that the caption has
  // all the room it needs.
  pItem->m_nLength = pItem->m_nContentLength = rcTab.Width();

  DibTarget tab(220, 24), alone(220, 24);
  tab.Fill(0xFFFFFFFF);
  alone.Fill(0xFFFFFFFF);
  CDC dc;
  dc.Attach(tab.dc());
  dc.SetBkMode(TRANSPARENT);
  pm->DrawSingleButtonIconAndText(&dc, pItem, rcTab, TRUE);
  // The colour is read while the DC is still attached, so that the second picture can be drawn in
  // the same one.
  COLORREF clrText = dc.GetTextColor();
  dc.Detach();

  // The rectangle the caption gets: gaps and margins off, centred to the
  // markup's height.
  const CRect& g = pm->m_rcButtonTextPadding;
  const CRect& m = pm->m_rcButtonMargin;
  CRect rc(rcTab.left + g.left + m.left, rcTab.top + m.top, rcTab.right - g.right - m.right,
           rcTab.bottom - m.bottom);
  HGDIOBJ hOld = ::SelectObject(alone.dc(), pm->GetFont()->GetSafeHandle());
  ::SetBkMode(alone.dc(), TRANSPARENT);
  XTPMarkupSetContextFont(m_pContext, static_cast<HFONT>(pm->GetFont()->GetSafeHandle()), clrText);
  int cy = XTPMarkupMeasure(pItem->m_pMarkupUIElement, rc.Width(), rc.Height()).cy;
  // A markup height of 14 in a space from 0 to 24 gives a top of (0 + 24 - 14) / 2 = 5 and a
  // bottom of 19.
  rc.top = (rc.top + rc.bottom - cy) / 2;
  rc.bottom = rc.top + cy;
  XTPMarkupRender(alone.dc(), pItem->m_pMarkupUIElement, rc);
  ::SelectObject(alone.dc(), hOld);

  int nDiffer = 0, nInk = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 220; ++x) {
      // All four channels are compared. The ink count goes with it because two blank bitmaps would
      // agree as well.
      nDiffer += tab.Argb(x, y) != alone.Argb(x, y);
      nInk += tab.Pixel(x, y) != RGB(255, 255, 255);
    }
  EXPECT_GT(nInk, 20) << "the caption shows";
  EXPECT_EQ(nDiffer, 0);
  // The red run is drawn red: markup, not its text.
  EXPECT_GT(tab.CountColor({0, 0, 220, 24}, RGB(255, 0, 0), 40), 0);
}

TEST_F(TabMarkupCaption, PlainTextWhereThereIsNoMarkup) {
  CXTPTestTabAppearance* pLook = m_tabs.UseTestAppearance();
  pLook->m_bDraw = TRUE;
  struct Case {
    const wchar_t* pszCaption;
    bool bContext;
    int nPosition;
    bool bElement;
  };
  const Case cases[] = {
      {L"Document", true, xtpTabPositionTop, false},
      {L"<TextBlock>broken", true, xtpTabPositionTop, false},
      {L"<NoSuchElement/>", true, xtpTabPositionTop, false},
      {kMarkup, false, xtpTabPositionTop, false},
      // A turned caption keeps its element but is drawn as text.
      {kMarkup, true, xtpTabPositionLeft, true},
  };
  for (const Case& c : cases) {
    // Each case has its own manager, so the recorded texts and the context of one case cannot leak
    // into the next.
    CXTPTestTabManager m;
    CXTPTestTabAppearance* p = m.UseTestAppearance();
    p->m_bDraw = TRUE;
    if (c.bContext) m.m_pMarkupContext = new CXTPMarkupContext();
    m.GetPaintManager()->SetPosition(c.nPosition);
    CXTPTabManagerItem* pItem = m.AddItem(0);
    pItem->SetCaption(c.pszCaption);
    // Broken markup, an unknown element or a missing context leaves the element null. The turned
    // tab is the one case that has an element.
    EXPECT_EQ(pItem->m_pMarkupUIElement != nullptr, c.bElement) << CStringA(c.pszCaption).GetString();
    m.Layout(CRect(0, 0, 400, 300));
    DibTarget dib(400, 300);
    CDC dc;
    dc.Attach(dib.dc());
    m.GetPaintManager()->DrawTabControl(&m, &dc, CRect(0, 0, 400, 300));
    dc.Detach();
    bool bPlain = false;
    // The appearance records each text it is asked to draw. One entry equal to the whole caption,
    // tags included, shows that the text path was taken.
    for (const auto& [str, nFormat] : p->m_arrTexts) bPlain |= str == c.pszCaption;
    EXPECT_TRUE(bPlain) << CStringA(c.pszCaption).GetString() << " drawn as text";
  }
  (void)pLook;
}

TEST_F(TabMarkupCaption, ElementsAndContextAreReleased) {
  // The count goes from 1, held by the manager, to 2.
  m_pContext->AddRef();  // the test's own reference
  CXTPTabManagerItem* pItem = m_tabs.AddItem(0);
  pItem->SetCaption(kMarkup);
  CXTPMarkupUIElement* pFirst = pItem->m_pMarkupUIElement;
  ASSERT_NE(pFirst, nullptr);
  m_tabs.m_nRepositions = 0;
  pItem->SetCaption(kMarkup);  // the same text: nothing happens
  // An unchanged pointer and no reposition show that an equal caption returns early instead of
  // being parsed again.
  EXPECT_EQ(pItem->m_pMarkupUIElement, pFirst);
  EXPECT_EQ(m_tabs.m_nRepositions, 0);
  pItem->SetCaption(L"<TextBlock>Other</TextBlock>");
  // Only null is tested for, because a new element may be given the address of the one just freed.
  EXPECT_NE(pItem->m_pMarkupUIElement, nullptr);
  pItem->SetCaption(L"plain");
  EXPECT_EQ(pItem->m_pMarkupUIElement, nullptr);
  pItem->SetCaption(kMarkup);
  {
    CXTPTestTabManager other;
    other.m_pMarkupContext = m_pContext;
    // This reference belongs to the second manager, which gives it back when the block ends.
    // Without it that manager would use up one of the other two.
    m_pContext->AddRef();
    other.AddItem(0)->SetCaption(kMarkup);
  }
  m_tabs.DeleteAllItems();
  // The field is cleared so that m_tabs does not release the context a second time. The test gives
  // back both references itself, from 2 to 1 to 0.
  m_tabs.m_pMarkupContext = nullptr;
  // Only the test's and the manager's references are left.
  EXPECT_EQ(m_pContext->Release(), 1u);
  EXPECT_EQ(m_pContext->Release(), 0u);
}

}  // namespace
