// The Ribbon control made in the test process in an "RTIOLECONTROL" host on
// the host form stand-in (run and design forms): creation and its ribbon bar,
// the design placeholder, Init documents, tabs and groups from markup, keys
// and removal, commands, shortcut texts, accelerators, notifications, themes
// and the form's children moving with the flat look.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <string>
#include <vector>

#include "controls/ribbon/backstage/ZELBackstagePage.h"
#include "controls/ribbon/ZELDateTimeCtrl.h"
#include "controls/ribbon/ZELRibbonBarEx.h"
#include "controls/ribbon/ZELRibbonCommand.h"
#include "controls/ribbon/ZELRibbonCtrl.h"
#include "controls/ribbon/tests/RibbonFormTest.h"
#include "server/formsite/ZELParentWnd.h"
#include "markup/Markup.h"
#include "platform/openinsight/hostform/HostForm.h"
#include "xtp/commandbars/XTPControl.h"
#include "xtp/commandbars/XTPControlComboBox.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPPaintManager.h"
#include "xtp/commandbars/XTPToolTipRouter.h"
#include "xtp/common/XTPImageManager.h"
#include "xtp/common/XTPImageManagerIcon.h"
#include "xtp/common/XTPResourceImages.h"
#include "xtp/backstage/XTPRibbonBackstageView.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeOffice2013.h"
#include "xtp/backstage/XTPRibbonBackstageViewThemeResource.h"
#include "xtp/ribbon/XTPRibbonControlSystemButton.h"
#include "xtp/ribbon/XTPRibbonGroup.h"
#include "xtp/ribbon/XTPRibbonGroups.h"
#include "xtp/ribbon/XTPRibbonTab.h"
#include "xtp/themes/ZELCommandBarsWin10Theme.h"
#include "zel/testing/ControlTesting.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/BmpFile.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::host::FormMode;
using zel::testing::DibTarget;

using zel::ribbontest::AcceleratorsOf;
using zel::ribbontest::Fired;
using zel::ribbontest::kOnCheckBoxCheck;
using zel::ribbontest::kOnComboSelChange;
using zel::ribbontest::kOnCommand;
using zel::ribbontest::kOnEditFieldLostFocus;
using zel::ribbontest::kOnGroupOptionClick;
using zel::ribbontest::kOnMinimizeChange;

// The base fixture supplies the form, the control m_p, Bar(), Init and Events; this class adds
// what the theme and geometry tests measure with. Positions come from RectOf in the form's client
// coordinates, so two readings can be compared directly.
class RibbonOnForm : public zel::ribbontest::RibbonFormTest {
 protected:
  // GetTheme returns a BSTR, which may be null for an empty text; a std::wstring makes the
  // comparisons simple and prints readably on failure.
  std::wstring Theme() { return zel::ribbontest::Take(m_p->GetTheme()); }

  // A native child of the form at (x, y), 100 x 30, of a presentation style.
  HWND Child(int x, int y, WORD wStyle = 0) {
    // RECT holds edges, not a size, hence x + 100 and y + 30. A style of 0 is not set on the form
    // at all, so such a child keeps whatever the form gives it by default.
    HWND h = m_form.AddNativeControl(L"Static", L"", 0, 0, RECT{x, y, x + 100, y + 30});
    if (wStyle) m_form.SetPresentationStyle(h, wStyle);
    return h;
  }
  // GetWindowRect answers in screen coordinates. Mapping from the null window treats the RECT as
  // two points and makes them relative to the form's client area, so a reading does not depend on
  // where the form stands on the screen.
  RECT RectOf(HWND h) const {
    RECT rc;
    ::GetWindowRect(h, &rc);
    ::MapWindowPoints(nullptr, m_form.hwnd(), reinterpret_cast<POINT*>(&rc), 2);
    return rc;
  }
};

// --- Creation -------------------------------------------------------------------

TEST_F(RibbonOnForm, CreationPutsTheBarOnTheFormWithItsFileButtonAndHidesTheWindow) {
  // The fatal ASSERT is needed because the following lines dereference m_p and the bar; an EXPECT
  // would go on and crash the test process.
  ASSERT_NE(Make(), nullptr);
  ASSERT_NE(Bar(), nullptr);
  EXPECT_TRUE(Bar()->IsKindOf(RUNTIME_CLASS(CZELRibbonBarEx)));
  EXPECT_EQ(::GetParent(Bar()->GetSafeHwnd()) != nullptr, true);
  // The link is checked both ways: the control points at the parent-window object found by the
  // form's handle, and that object points back at the bar. Closing and the frame theme go through
  // this object in later tests.
  EXPECT_EQ(m_p->m_pParentWnd, CZELParentWnd::Find(m_form.hwnd()));
  EXPECT_EQ(m_p->m_pParentWnd->m_pRibbonBar, Bar());
  EXPECT_EQ(Bar()->GetOwnerSite(), m_p) << "the control routes the bar's commands";
  EXPECT_EQ(Theme(), L"System");

  // The system button "File" first, then the five built-in controls.
  CXTPControls* pControls = Bar()->GetControls();
  // The class names are collected first so that a wrong count or order below reports which
  // controls were found, not just a number.
  std::string types;
  for (int i = 0; i < pControls->GetCount(); ++i)
    types += pControls->GetAt(i)->GetRuntimeClass()->m_lpszClassName + std::string(" ");
  ASSERT_EQ(pControls->GetCount(), 6) << types;
  ASSERT_NE(m_p->m_pSystemButton, nullptr);
  EXPECT_EQ(pControls->GetAt(0), m_p->m_pSystemButton) << types;
  EXPECT_EQ(m_p->m_pSystemButton->GetCaption(), CString(L"File"));
  EXPECT_EQ(Bar()->GetTabCount(), 0);

  // Alt+F with parameter 0 is the control's one entry.
  const std::vector<_ACCEL_INFO> accels = AcceleratorsOf(m_p);
  // Parameter 0 is the value that OnAccelerator takes to open the system button's popup. The
  // ASSERT on the size protects the accels[0] reads that follow.
  ASSERT_EQ(accels.size(), 1u);
  EXPECT_EQ(accels[0].nKey, static_cast<UINT>('F'));
  EXPECT_TRUE(accels[0].bAlt && !accels[0].bCtrl && !accels[0].bShift);
  EXPECT_EQ(accels[0].nCommand, 0u);
  EXPECT_EQ(::GetWindowLongW(m_p->GetSafeHwnd(), GWL_STYLE) & WS_BORDER, 0);

  // The destruction removes every entry of the control.
  Init(L"<Control><Commands><Command Key='c' Shortcut='Ctrl+K'/></Commands></Control>");
  // Two entries are the built-in Alt+F plus Ctrl+K from the document. Without this second entry
  // the check after the destruction would prove the removal of the built-in one alone.
  EXPECT_EQ(AcceleratorsOf(m_p).size(), 2u);
  // DestroyWindow ends the window but m_p is still used as the key of the accelerator query, so
  // the control object has to outlive its window here.
  m_p->DestroyWindow();
  EXPECT_TRUE(AcceleratorsOf(m_p).empty());
}

TEST_F(RibbonOnForm, DesignModeDrawsThePlaceholderAndGivesTheRibbonOneTab) {
  // In design mode the ribbon gets a placeholder tab captioned "Tab" without any Init document; at
  // run time the count after creation is 0.
  ASSERT_NE(Make(FormMode::Design), nullptr);
  EXPECT_EQ(Bar()->GetTabCount(), 1);
  ASSERT_NE(Bar()->GetTab(0), nullptr);
  EXPECT_EQ(Bar()->GetTab(0)->GetCaption(), CString(L"Tab"));

  // Opaque magenta in ARGB order: alpha FF, red FF, green 00, blue FF. A pixel that still has this
  // value was not painted, which is how the test tells an untouched inside from one filled with
  // some background colour.
  constexpr std::uint32_t kSentinel = 0xFFFF00FF;
  DibTarget dib(120, 40);
  dib.Fill(kSentinel);
  ::SetTextColor(dib.dc(), RGB(0, 0, 0));
  const CRect rc(0, 0, 120, 40);
  m_p->DrawControl(CDC::FromHandle(dib.dc()), rc, rc);
  // The edge colours are read from the system instead of being written as constants, so the
  // expectations follow the colour scheme of the machine that runs the test.
  const COLORREF hi = ::GetSysColor(COLOR_BTNHIGHLIGHT), sh = ::GetSysColor(COLOR_BTNSHADOW);
  // Raised outer edge, sunken inner edge.
  EXPECT_EQ(dib.Pixel(0, 0), hi);
  // The last pixel of a 120 x 40 bitmap is (119, 39). The outer edge is light at the top left and
  // dark at the bottom right, and the inner edge one pixel further in has the two colours
  // exchanged.
  EXPECT_EQ(dib.Pixel(119, 39), sh);
  EXPECT_EQ(dib.Pixel(1, 1), sh);
  EXPECT_EQ(dib.Pixel(118, 38), hi);
  EXPECT_EQ(dib.Pixel(1, 20), sh);
  EXPECT_EQ(dib.Argb(2, 2), kSentinel) << "the inside is not filled";
  // The text in the DC's colour, centred on one line with an end ellipsis.
  int nText = 0, nLeft = 120, nRight = 0, nTop = 40, nBottom = 0;
  // The scan starts at 2 and stops before 118 and 38 to leave out the two-pixel edge on each side.
  // It builds the bounding box of the pure black pixels; the start values 120/0 and 40/0 are
  // turned inside out so that the first hit sets both ends.
  for (int y = 2; y < 38; ++y)
    for (int x = 2; x < 118; ++x)
      if (dib.Pixel(x, y) == RGB(0, 0, 0)) {
        ++nText;
        nLeft = std::min(nLeft, x), nRight = std::max(nRight, x);
        nTop = std::min(nTop, y), nBottom = std::max(nBottom, y);
      }
  EXPECT_GT(nText, 20);
  // Centres are compared with a tolerance since the glyph shapes depend on the font. Text in rows
  // 14 to 25, for example, has its middle at 39 / 2 = 19, one away from 20, and a height
  // difference of 11, which is below the limit of 14 for one line.
  EXPECT_LT(std::abs((nTop + nBottom) / 2 - 20), 4) << "centred vertically";
  EXPECT_LT(nBottom - nTop, 14) << "one line";
  EXPECT_LT(std::abs((nLeft + nRight) / 2 - 60), 6) << "centred horizontally";

  // At run time nothing is drawn.
  ASSERT_TRUE(m_p->GetSafeHwnd());
  // This control has neither a window nor a form, so DrawControl has no design mode to draw for
  // and must leave the bitmap as it was filled.
  CZELRibbonCtrl run;
  DibTarget blank(60, 20);
  blank.Fill(kSentinel);
  run.DrawControl(CDC::FromHandle(blank.dc()), CRect(0, 0, 60, 20), CRect(0, 0, 60, 20));
  EXPECT_EQ(blank.Argb(0, 0), kSentinel);
  EXPECT_EQ(blank.Argb(30, 10), kSentinel);
}

// These calls can arrive before the window exists. The setter is dropped without being remembered,
// the accelerators report "not handled", and Init leaves its one-time flag down.
TEST_F(RibbonOnForm, WithoutAWindowTheMembersDoNothing) {
  CZELRibbonCtrl p;
  p.SetTheme(L"Office2013");
  BSTR b = p.GetTheme();
  // A null BSTR is a valid empty string, but std::wstring may not be built from a null pointer,
  // hence the conditional. SysFreeString accepts null.
  EXPECT_EQ(std::wstring(b ? b : L""), L"");
  ::SysFreeString(b);
  EXPECT_FALSE(p.OnAccelerator(0));
  // 1000000 is the first id of the command range, so this goes down the command lookup, while 0 in
  // the line before goes down the system button's path.
  EXPECT_FALSE(p.OnAccelerator(1000000));
  CMarkup xml(L"<Control Theme='Office2013'/>");
  // InitFromMarkup reads the element the parser stands on, so the cursor has to be moved to the
  // root first.
  xml.FindElem(L"Control");
  p.InitFromMarkup(xml);
  EXPECT_FALSE(p.m_bInitDone);
}

// --- Init ------------------------------------------------------------------------

TEST(RibbonBoolAttrib, ReadsTrueInAnyCaseOrANonZeroNumber) {
  // In the rows with a non-empty attribute the default is the opposite of the expected value, so a
  // result cannot come from the default by accident. 'yes' is neither "true" nor a non-zero number
  // and gives FALSE even against a TRUE default. An empty attribute counts like a missing one and
  // gives the default.
  const struct {
    LPCWSTR xml;
    BOOL bDefault, expected;
  } cases[] = {
      {L"<C A='TRUE'/>", FALSE, TRUE},  {L"<C A='true'/>", FALSE, TRUE},
      {L"<C A='5'/>", FALSE, TRUE},     {L"<C A='-1'/>", FALSE, TRUE},
      {L"<C A='yes'/>", TRUE, FALSE},   {L"<C A='false'/>", TRUE, FALSE},
      {L"<C A='0'/>", TRUE, FALSE},     {L"<C/>", TRUE, TRUE},
      {L"<C/>", FALSE, FALSE},          {L"<C A=''/>", TRUE, TRUE},
  };
  for (const auto& c : cases) {
    CMarkup xml(c.xml);
    // GetBoolAttrib reads from the current element; FindElem without a name moves from the start
    // of the document to its root, whatever it is called.
    ASSERT_TRUE(xml.FindElem());
    EXPECT_EQ(GetBoolAttrib(xml, L"A", c.bDefault), c.expected) << ::testing::PrintToString(c.xml);
  }
}

TEST_F(RibbonOnForm, InitReadsTheControlElementOnceUntilCleared) {
  ASSERT_NE(Make(), nullptr);
  // A root that is not "Control" leaves everything as it was.
  Init(L"<Ribbon Theme='Office2013' AllowMinimize='0'/>");
  // The flag stays down after a refused root, which is what lets a correct document be applied
  // later in this test.
  EXPECT_FALSE(m_p->m_bInitDone);
  EXPECT_EQ(Theme(), L"System");
  EXPECT_TRUE(Bar()->IsAllowMinimize());

  Init(L"<control theme='Office2013' allowminimize='0' systembuttoncaption='Start'>"
       L"<tabs><tab caption='Home' key='home'/></tabs></control>");
  // Names without case (the root as the common Init finds it is "Control").
  EXPECT_FALSE(m_p->m_bInitDone) << "the common Init finds only \"Control\"";
  Init(L"<Control Theme='Office2013' AllowMinimize='0' SystemButtonCaption='Start'>"
       L"<tabs><TAB Caption='Home' KEY='home'/></tabs></Control>");
  // Below the root, element and attribute names match without regard to case: 'tabs', 'TAB' and
  // 'KEY' here are read just like 'Tabs', 'Tab' and 'Key'.
  EXPECT_TRUE(m_p->m_bInitDone);
  EXPECT_EQ(Theme(), L"Office2013");
  EXPECT_FALSE(Bar()->IsAllowMinimize());
  EXPECT_EQ(m_p->m_pSystemButton->GetCaption(), CString(L"Start"));
  EXPECT_EQ(Bar()->GetTabCount(), 1);
  EXPECT_TRUE(m_p->m_bLayoutReady);

  // A second Init changes nothing.
  Init(L"<Control Theme='Office2010Black' AllowMinimize='1'>"
       L"<Tabs><Tab Caption='View' Key='view'/></Tabs></Control>");
  // The raised flag stops the whole document, not just some attributes: neither the theme nor the
  // minimise setting changes, and the tab "View" is not added to the one already there.
  EXPECT_EQ(Theme(), L"Office2013");
  EXPECT_FALSE(Bar()->IsAllowMinimize());
  EXPECT_EQ(Bar()->GetTabCount(), 1);

  // After the definitions are gone and the flag is down it applies again.
  Bar()->RemoveAll();
  // Init applies a document only while this flag is down. The test lowers it itself and so does
  // not depend on RemoveAll doing that.
  m_p->m_bInitDone = FALSE;
  Init(L"<Control Theme='Office2010Black'><Tabs><Tab Caption='View' Key='view'/></Tabs></Control>");
  EXPECT_EQ(Theme(), L"Office2010Black");
  EXPECT_TRUE(Bar()->IsAllowMinimize()) << "absent: TRUE";
  EXPECT_EQ(m_p->m_pSystemButton->GetCaption(), CString(L"")) << "absent: an empty caption";
  EXPECT_EQ(Bar()->GetTabCount(), 1);
  // The tab was defined with the key 'view' and is found as "VIEW": lookups in the key maps ignore
  // case.
  EXPECT_NE(Bar()->m_mapTabs.GetValue(L"VIEW"), nullptr);
}

TEST_F(RibbonOnForm, CommandsAreReadOnlyAfterTheBorderSectionAndTabsAnywhere) {
  ASSERT_NE(Make(), nullptr);
  // The three rows fix how the reading order matters. With a Border element, commands standing
  // before it are passed over and commands after it are read; without a Border they are read from
  // where they stand. Tabs are found in each of these arrangements, before or after the others.
  const struct {
    LPCWSTR xml;
    bool bCommand, bTab;
  } cases[] = {
      {L"<Control><Commands><Command Key='a'/></Commands><Border Type='None'/>"
       L"<Tabs><Tab Key='t'/></Tabs></Control>",
       false, true},
      {L"<Control><Tabs><Tab Key='t'/></Tabs><Border Type='None'/>"
       L"<Commands><Command Key='a'/></Commands></Control>",
       true, true},
      {L"<Control><Commands><Command Key='a'/></Commands><Tabs><Tab Key='t'/></Tabs></Control>",
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.xml));
    // The control is shared by the rows, so its definitions and its one-time flag are reset each
    // time. Otherwise the key 'a' or 't' of an earlier row could satisfy the lookup of a later
    // one.
    Bar()->RemoveAll();
    m_p->m_bInitDone = FALSE;
    Init(c.xml);
    EXPECT_EQ(Bar()->m_mapCommands.GetValue(L"a") != nullptr, c.bCommand);
    EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"t") != nullptr, c.bTab);
  }
}

TEST_F(RibbonOnForm, MutatedDefinitionsBuildWithoutFailing) {
  ASSERT_NE(Make(), nullptr);
  // The grammar lists the markup's delimiters and the element and attribute names that matter to
  // the builder, all of them present in the seed document below.
  zel::testing::FuzzOptions options;
  options.count = 1000;
  zel::testing::TextGrammar& grammar = options.grammar;
  grammar.delimiters = L"<>/='\" ";
  grammar.words = {L"Commands", L"Command", L"Tabs", L"Tab", L"Group", L"Key", L"Caption",
                   L"Shortcut", L"KeyboardTip", L"ContextColor", L"Visible", L"OptionButton"};
  zel::testing::FuzzText(
      {L"<Control><Commands><Command Key='a' Shortcut='Ctrl+F5' KeyboardTip='A'>A</Command>"
       L"</Commands><Tabs><Tab Caption='Home' Key='h' KeyboardTip='H' ContextColor='Y' "
       L"Visible='1'><Group Caption='G' Key='g' OptionButton='1'/><Group Key='G'/></Tab>"
       L"<Tab Key='H'/></Tabs></Control>"},
      [this](const std::wstring& text) {
        // One bar serves the whole run, so each text starts from an empty one. The accelerators
        // are removed by a separate call, as they belong to the control and would pile up from
        // text to text.
        Bar()->RemoveAll();
        m_p->RemoveShortcutAccelerators();
        // An empty string means "passed" to the fuzzer. A text for which AddSections returns false
        // is passed at once; the consistency checks are for documents that built something.
        if (!AddSections(text, L"Tabs", &CZELRibbonBarEx::AddTabs)) return std::string();
        // Every key names an object that is still there.
        for (POSITION pos = Bar()->m_mapTabs.GetStartPosition(); pos;) {
          // The pointer from the map is compared with the bar's tabs without being dereferenced,
          // so a key left behind for a deleted tab is reported as a failure instead of being
          // followed.
          CXTPRibbonTab* pTab = Bar()->m_mapTabs.GetNextValue(pos);
          bool found = false;
          for (int i = 0; i < Bar()->GetTabCount(); ++i) found = found || Bar()->GetTab(i) == pTab;
          if (!found) return std::string("a tab key names no tab");
        }
        for (POSITION pos = Bar()->m_mapCommands.GetStartPosition(); pos;) {
          // The round trip goes from key to record to id and back to a record. It fails when a
          // repeated key, as mutated texts readily contain, leaves an id pointing at a replaced
          // record.
          CZELRibbonCommand* pCommand = Bar()->m_mapCommands.GetNextValue(pos);
          if (Bar()->GetCommandById(pCommand->m_nId) != pCommand)
            return std::string("a command's id names another record");
        }
        return std::string();
      },
      options);
}

// --- Tabs and groups ------------------------------------------------------------

TEST_F(RibbonOnForm, TabsFromMarkupTakeTheirKeysColoursAndVisibility) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Tabs>"
       L"<Tab Caption='One' Key='same'/>"
       L"<Tab Caption='Two' Key='SAME'/>"
       L"<Tab Caption='Loose'><Group Caption='Unread' Key='g0'/></Tab>"
       L"<Tab Caption='Yellow' Key='y' ContextColor=' yellow' ContextCaption='Tools'/>"
       L"<Tab Caption='Shown' Key='shown' ContextColor='g' Visible=' 1 '/>"
       L"<Tab Caption='Plain' Key='plain' ContextColor='x'/>"
       L"<Tab Caption='Hidden' Key='hidden' Visible='no' Tooltip='tip'/>"
       L"</Tabs></Control>");
  // Seven elements give seven tabs, including the two that share a key and the one that has none.
  // A key decides whether a tab can be found later, not whether it is made.
  ASSERT_EQ(Bar()->GetTabCount(), 7);
  // Both tabs exist; the key names the second.
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"Same"), Bar()->GetTab(1));
  // A tab without a key keeps its caption and reads no groups.
  EXPECT_EQ(Bar()->GetTab(2)->GetCaption(), CString(L"Loose"));
  EXPECT_EQ(Bar()->GetTab(2)->GetGroups()->GetCount(), 0);
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"g0"), nullptr);

  // The colour text ignores leading blanks and may be a single letter: ' yellow' gives 2, 'g'
  // gives 3, and the unknown 'x' gives 0. A tab with a colour starts hidden unless Visible says
  // otherwise, so tab 3 is hidden and tab 4 is shown. Tab 5 has colour 0, counts as a plain tab
  // and is visible by default.
  const struct {
    int nTab, nColor;
    BOOL bVisible;
  } cases[] = {{3, 2, FALSE}, {4, 3, TRUE}, {5, 0, TRUE}, {6, 0, FALSE}, {0, 0, TRUE}};
  for (const auto& c : cases) {
    CXTPRibbonTab* pTab = Bar()->GetTab(c.nTab);
    EXPECT_EQ(pTab->GetContextColor(), c.nColor) << c.nTab;
    EXPECT_EQ(pTab->IsVisible(), c.bVisible) << c.nTab;
  }
  EXPECT_EQ(Bar()->GetTab(3)->GetContextCaption(), CString(L"Tools"));
  EXPECT_EQ(Bar()->GetTab(6)->GetTooltip(), CString(L"tip"));
}

TEST_F(RibbonOnForm, GroupsFromMarkupTakeIdsKeysOptionsAndVisibility) {
  ASSERT_NE(Make(), nullptr);
  // The counter belongs to the class, not to one bar, so the ids depend on which tests ran
  // earlier. The test draws one id and expects the groups to continue from it: after 77780 they
  // would take 77781, 77782 and 77783.
  const int nFirst = CZELRibbonBarEx::NextGroupId() + 1;
  Init(L"<Control><Tabs><Tab Caption='Home' Key='home'>"
       L"<Group Caption='Clip' Key='clip' OptionButton='1' Tooltip='More' Icon='Z:\\missing.png'/>"
       L"<Group Caption='Bare'/>"
       L"<Group Caption='Off' Key='off' Visible='0' GroupControls='true'/>"
       L"</Tab></Tabs></Control>");
  CXTPRibbonTab* pTab = Bar()->m_mapTabs.GetValue(L"HOME");
  ASSERT_NE(pTab, nullptr);
  ASSERT_EQ(pTab->GetGroups()->GetCount(), 3);
  CXTPRibbonGroup* pClip = pTab->GetGroups()->GetAt(0);
  // Every Group element takes an id, the keyless one too.
  EXPECT_EQ(pClip->GetID(), nFirst);
  EXPECT_EQ(pTab->GetGroups()->GetAt(1)->GetID(), nFirst + 1);
  EXPECT_EQ(pTab->GetGroups()->GetAt(2)->GetID(), nFirst + 2);
  // GetKeyById gives the key in upper case although the document wrote 'clip'. An id that was
  // handed out to a keyless group gives an empty text, the same as an unknown id.
  EXPECT_EQ(Bar()->GetKeyById(nFirst), L"CLIP");
  EXPECT_EQ(Bar()->GetKeyById(nFirst + 1), L"") << "no key";
  EXPECT_EQ(Bar()->GetKeyById(nFirst + 2), L"OFF");
  EXPECT_TRUE(pClip->IsOptionButtonVisible());
  EXPECT_EQ(pClip->GetControlGroupPopup()->GetTooltip(), CString(L"More"));
  // The manual-update flag keeps the command bars' idle update from changing the state of the
  // group's popup, whose id has no command behind it.
  EXPECT_TRUE(pClip->GetControlGroupPopup()->GetFlags() & xtpFlagManualUpdate);
  // A missing icon file is ignored.
  EXPECT_EQ(Bar()->GetIconManager()->GetImage(static_cast<UINT>(nFirst), 32), nullptr);
  CXTPRibbonGroup* pOff = pTab->GetGroups()->GetAt(2);
  EXPECT_FALSE(pOff->m_bVisible);
  // GroupControls='true' ends up in the group's own grouping switch; it is independent of Visible,
  // which is 0 on the same element.
  EXPECT_TRUE(pOff->m_bControlsGrouping);
  EXPECT_TRUE(pTab->GetGroups()->GetAt(1)->m_bVisible);

  // AddGroups adds to known tabs only.
  CMarkup xml(L"<Tabs><Tab Key='Home'><Group Caption='More' Key='more'/></Tab>"
              L"<Tab Key='nowhere'><Group Caption='Lost' Key='lost'/></Tab></Tabs>");
  ASSERT_TRUE(xml.FindElem());
  // AddGroups starts at the current Tabs element and looks each Tab up by key, ignoring case.
  // 'Home' gains a fourth group; 'nowhere' matches nothing, so neither a tab nor the group 'lost'
  // is made.
  Bar()->AddGroups(xml);
  EXPECT_EQ(pTab->GetGroups()->GetCount(), 4);
  EXPECT_EQ(Bar()->GetTabCount(), 1);
  EXPECT_NE(Bar()->m_mapGroups.GetValue(L"more"), nullptr);
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"lost"), nullptr);
}

TEST_F(RibbonOnForm, RemovingTabsAndGroupsLeavesNoStaleKey) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='cut'/><Command Key='copy'/></Commands>"
       L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='A' Key='ga'/>"
       L"<Group Caption='B' Key='gb'/></Tab><Tab Caption='View' Key='view'/></Tabs></Control>");
  CXTPRibbonGroup* pA = Bar()->m_mapGroups.GetValue(L"ga");
  CXTPRibbonGroup* pB = Bar()->m_mapGroups.GetValue(L"gb");
  ASSERT_TRUE(pA && pB);
  // The id is saved while the group still exists, because it is needed for a lookup after
  // RemoveGroup, when pA may no longer be used.
  const int nIdA = pA->GetID();
  // The third argument is the command's key and the fourth the control's own key. Having both lets
  // the test see that a removal cleans the control map as well as the command's list of controls.
  AddGroupControl(pA, xtpControlButton, L"cut", L"btn.cut");
  AddGroupControl(pB, xtpControlButton, L"copy", L"btn.copy");
  CZELRibbonCommand* pCut = Bar()->m_mapCommands.GetValue(L"cut");
  CZELRibbonCommand* pCopy = Bar()->m_mapCommands.GetValue(L"copy");

  // Unknown keys change nothing.
  Bar()->RemoveGroup(L"nothing");
  Bar()->RemoveTab(L"nothing");
  EXPECT_EQ(Bar()->GetTabCount(), 2);

  // The group was defined as 'ga'; removing by "GA" shows that removal ignores case as the lookups
  // do.
  Bar()->RemoveGroup(L"GA");
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"ga"), nullptr);
  EXPECT_EQ(Bar()->GetKeyById(nIdA), L"");
  EXPECT_EQ(Bar()->m_mapControls.GetValue(L"btn.cut"), nullptr);
  EXPECT_EQ(pCut->m_arrControls.GetSize(), 0) << "the command forgets the removed control";
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"home")->GetGroups()->GetCount(), 1);

  // Removing a tab takes everything below it along: its remaining group, that group's id, and the
  // control in the group with its key and its place in the command's list. Each would otherwise
  // hold a pointer or id of something deleted.
  Bar()->RemoveTab(L"Home");
  EXPECT_EQ(Bar()->GetTabCount(), 1);
  EXPECT_EQ(Bar()->m_mapTabs.GetValue(L"home"), nullptr);
  EXPECT_EQ(Bar()->m_mapGroups.GetValue(L"gb"), nullptr);
  // The id map answers 0 for a missing key. That cannot be confused with a real group, as group
  // ids start at 77777.
  EXPECT_EQ(Bar()->m_mapGroupIds.GetValue(L"gb"), 0);
  EXPECT_EQ(Bar()->m_mapControls.GetValue(L"btn.copy"), nullptr);
  EXPECT_EQ(pCopy->m_arrControls.GetSize(), 0);
  // The commands stay and still work without controls.
  pCopy->SetEnabled(FALSE);
  // SetEnabled and Hide walk the command's list of controls. Had the removal left the deleted
  // button in that list, these two calls would reach into freed memory.
  pCopy->Hide();

  // RemoveAll keeps exactly one system button.
  CXTPRibbonControlSystemButton* pSystem = m_p->m_pSystemButton;
  // The system button's pointer is taken before this call so that the checks below can tell the
  // same button kept from a new one made in its place.
  Bar()->RemoveAll();
  EXPECT_EQ(Bar()->GetTabCount(), 0);
  EXPECT_EQ(Bar()->m_mapCommands.GetValue(L"cut"), nullptr);
  EXPECT_EQ(Bar()->GetSystemButton(), pSystem);
  // Asking for a system button while there is one returns the existing button, so repeated calls
  // do not add a second.
  EXPECT_EQ(Bar()->AddSystemButton(), pSystem);
  // Besides it only the bar's own structural controls are left, and the
  // caption buttons the themed frame (on after Init) puts back.
  int nSystemButtons = 0;
  CXTPControls* pControls = Bar()->GetControls();
  for (int i = 0; i < pControls->GetCount(); ++i) {
    CXTPControl* pControl = pControls->GetAt(i);
    nSystemButtons += pControl == pSystem;
    // The caption buttons use the window menu's SC_ codes as ids. The range from SC_SIZE to
    // SC_CONTEXTHELP takes in minimise, maximise, restore and close, and lies well below the ids
    // of groups and commands.
    const bool bCaptionButton = pControl->GetID() >= SC_SIZE && pControl->GetID() <= SC_CONTEXTHELP;
    EXPECT_TRUE(pControl == pSystem || pControls->IsControlProtected(pControl) || bCaptionButton)
        << pControl->GetRuntimeClass()->m_lpszClassName << " id " << pControl->GetID();
  }
  EXPECT_EQ(nSystemButtons, 1);
}

TEST_F(RibbonOnForm, KeysByIdAreCommandsFromTheFirstControlIdAndGroupsBelowIt) {
  ASSERT_NE(Make(), nullptr);
  // Each id in both registries: the range alone picks the registry.
  for (const int nId : {kRibbonFirstGroupId, kRibbonFirstControlId - 1, kRibbonFirstControlId}) {
    // The letter in front records which map an entry came from, so the text returned below shows
    // which registry was asked. With id 999999, for instance, the maps hold g999999 and c999999,
    // and the answer G999999 proves the group side.
    Bar()->m_mapGroupIds.SetValue((L"g" + std::to_wstring(nId)).c_str(), nId);
    Bar()->m_mapCommandIds.SetValue((L"c" + std::to_wstring(nId)).c_str(), nId);
  }
  const struct {
    int nId;
    LPCWSTR lpszKey;
  } cases[] = {{kRibbonFirstGroupId, L"G77777"},
               {kRibbonFirstControlId - 1, L"G999999"},
               {kRibbonFirstControlId, L"C1000000"},
               {kRibbonFirstControlId + 1, L""},
               {-1, L""}};
  // The border lies at 1000000: one below is looked up as a group, the number itself as a command.
  // 1000001 was put in neither map and -1 is no id at all; both give an empty key instead of
  // failing.
  for (const auto& c : cases) EXPECT_EQ(Bar()->GetKeyById(c.nId), c.lpszKey) << c.nId;
}

// --- Commands --------------------------------------------------------------------

TEST_F(RibbonOnForm, CommandsTakeConsecutiveIdsAndAReplacedKeyANewOne) {
  ASSERT_NE(Make(), nullptr);
  // The four elements cover a caption from text content, a caption from the attribute, an element
  // without a key, and a key that repeats the first one in another case.
  Init(L"<Control><Commands>"
       L"<Command Key='open'>Open</Command>"
       L"<Command Key='save' Caption='Save' Enabled='0' KeyboardTip='S' Tooltip='Keep it'/>"
       L"<Command Caption='no key'/>"
       L"<Command Key='OPEN' Caption='Open again'/>"
       L"</Commands></Control>");
  CZELRibbonCommand* pOpen = Bar()->m_mapCommands.GetValue(L"open");
  CZELRibbonCommand* pSave = Bar()->m_mapCommands.GetValue(L"save");
  ASSERT_TRUE(pOpen && pSave);
  EXPECT_EQ(pOpen->m_strCaption, CString(L"Open again"));
  EXPECT_EQ(pSave->m_strCaption, CString(L"Save"));
  EXPECT_FALSE(pSave->m_bEnabled);
  EXPECT_EQ(pSave->m_strKeyboardTip, CString(L"S"));
  EXPECT_EQ(pSave->m_strTooltip, CString(L"Keep it"));
  EXPECT_GE(pSave->m_nId, kRibbonFirstControlId);
  // Suppose "open" takes 1000000 and "save" 1000001. The keyless element makes no record and uses
  // up no id, so the repeated "OPEN" takes 1000002, exactly one more than "save". Groups differ
  // here: a keyless group does take an id.
  EXPECT_EQ(pOpen->m_nId, pSave->m_nId + 1) << "the replacing record has a new id";
  EXPECT_EQ(Bar()->GetKeyById(pOpen->m_nId), L"OPEN");
  EXPECT_EQ(Bar()->GetKeyById(pSave->m_nId - 1), L"") << "the replaced record's id is gone";
  EXPECT_EQ(Bar()->GetCommandById(pSave->m_nId), pSave);
  // The replaced record must also be gone from the lookup by id. An accelerator or notification
  // still carrying the old number then finds nothing instead of a deleted record.
  EXPECT_EQ(Bar()->GetCommandById(pSave->m_nId - 1), nullptr);

  // The caption from the text content when the attribute is missing.
  CMarkup xml(L"<Commands><Command Key='x'>Text</Command></Commands>");
  ASSERT_TRUE(xml.FindElem());
  // AddCommands returns a command record it made, or null when none of the elements had a key, so
  // callers have to test the result.
  CZELRibbonCommand* pLast = Bar()->AddCommands(xml);
  ASSERT_NE(pLast, nullptr);
  EXPECT_EQ(pLast->m_strCaption, CString(L"Text"));
  CMarkup none(L"<Commands><Command Caption='no key'/></Commands>");
  ASSERT_TRUE(none.FindElem());
  EXPECT_EQ(Bar()->AddCommands(none), nullptr);
}

TEST_F(RibbonOnForm, AnElementsCommandIsTheNamedOneElseItsLastOwnCommandChild) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='cut' Caption='Cut'/></Commands></Control>");
  CZELRibbonCommand* pCut = Bar()->m_mapCommands.GetValue(L"cut");
  ASSERT_NE(pCut, nullptr);
  // The rows fix the order of choice. A Command attribute that names a known command wins, in any
  // case. A missing, unknown or empty name falls back to the Command children, where the last one
  // with a key counts: 'a' then 'b' gives b. Children that are not commands, such as the inner
  // Button, are passed over.
  struct Case {
    LPCWSTR lpszXml;
    LPCWSTR lpszKey;  // the command's key, null for none
  } cases[] = {
      {L"<Button Command='CUT'><Command Key='own'/></Button>", L"cut"},
      {L"<Button Command='missing'/>", nullptr},
      {L"<Button Command='missing'><Command Key='a'/><Command Key='b'/></Button>", L"b"},
      {L"<Button><Command Caption='no key'/></Button>", nullptr},
      {L"<Button Command=''><Command Key='c'/><Button Key='x'/></Button>", L"c"},
  };
  for (const Case& c : cases) {
    CMarkup xml(c.lpszXml);
    xml.SetIgnoreCase(true);
    ASSERT_TRUE(xml.FindElem());
    // This call can build commands as a side effect: the children 'a', 'b' and 'c' become records
    // of the bar when no named command is found.
    CZELRibbonCommand* pCommand = Bar()->GetElementCommand(xml);
    if (!c.lpszKey) {
      EXPECT_EQ(pCommand, nullptr) << CStringA(c.lpszXml).GetString();
      // Rows without a command skip the check on the children below, since one of them has no
      // child element to find.
      continue;
    }
    EXPECT_EQ(pCommand, Bar()->m_mapCommands.GetValue(c.lpszKey)) << CStringA(c.lpszXml).GetString();
    // The builder then reads the element's children from the start.
    EXPECT_TRUE(xml.FindChildElem()) << CStringA(c.lpszXml).GetString();
  }
  EXPECT_EQ(Bar()->m_mapCommands.GetValue(L"own"), nullptr) << "a named command builds no child";
}

TEST_F(RibbonOnForm, CaptionEnabledAndHideReachEveryControlOfTheCommand) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='bold' Caption='Bold'/><Command Key='ital'/></Commands>"
       L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='A' Key='a'/><Group Caption='B' Key='b'/>"
       L"</Tab><Tab Caption='View' Key='view'><Group Caption='C' Key='c'/></Tab></Tabs></Control>");
  CXTPRibbonGroup* pA = Bar()->m_mapGroups.GetValue(L"a");
  CXTPRibbonGroup* pB = Bar()->m_mapGroups.GetValue(L"b");
  CXTPRibbonGroup* pC = Bar()->m_mapGroups.GetValue(L"c");
  // Two controls of one command are put into different groups, so a change made on the command
  // must travel through its list of controls and cannot be the work of a single group.
  CXTPControl* p1 = AddGroupControl(pA, xtpControlButton, L"bold", nullptr);
  CXTPControl* p2 = AddGroupControl(pB, xtpControlButton, L"bold", nullptr);
  AddGroupControl(pB, xtpControlButton, L"ital", nullptr);
  AddGroupControl(pC, xtpControlButton, L"ital", nullptr);
  CZELRibbonCommand* pBold = Bar()->m_mapCommands.GetValue(L"bold");
  pBold->SetCaption(L"Strong");
  EXPECT_EQ(p1->GetCaption(), CString(L"Strong"));
  EXPECT_EQ(p2->GetCaption(), CString(L"Strong"));
  pBold->SetEnabled(FALSE);
  EXPECT_FALSE(p1->GetEnabled());
  EXPECT_FALSE(p2->GetEnabled());

  // Group A held only "bold": it goes; B keeps "ital" and stays.
  pBold->Hide();
  // Hide works from the controls upwards: it flags the command's controls, then a group with
  // nothing visible left goes, and a tab with no visible group left goes too. Home stays for now
  // because group B still shows "ital".
  EXPECT_TRUE(p1->GetHideFlags() & xtpHideGeneric);
  EXPECT_FALSE(pA->m_bVisible);
  EXPECT_TRUE(pB->m_bVisible);
  EXPECT_TRUE(Bar()->m_mapTabs.GetValue(L"home")->IsVisible());
  // Hiding "ital" empties every group of both tabs.
  Bar()->m_mapCommands.GetValue(L"ital")->Hide();
  EXPECT_FALSE(pB->m_bVisible);
  EXPECT_FALSE(pC->m_bVisible);
  EXPECT_FALSE(Bar()->m_mapTabs.GetValue(L"home")->IsVisible());
  EXPECT_FALSE(Bar()->m_mapTabs.GetValue(L"view")->IsVisible());
}

// The sizes at which an id has an icon of its own, among 16, 24, 32 and 48.
std::vector<int> IconSizes(CXTPImageManager* pManager, int nId) {
  // The result keeps the order 16, 24, 32, 48, so it can be compared with a plain list. An id
  // without an icon set gives an empty list.
  std::vector<int> sizes;
  CXTPImageManagerIconSet* pSet = pManager->GetIconSet(static_cast<UINT>(nId));
  for (int w : {16, 24, 32, 48}) {
    CXTPImageManagerIcon* pIcon = pSet ? pSet->GetIcon(static_cast<UINT>(w), FALSE) : nullptr;
    // The manager may answer with an icon of a different width than the one asked for. Comparing
    // the width counts an icon only at its own size.
    if (pIcon && pIcon->GetWidth() == w) sizes.push_back(w);
  }
  return sizes;
}

TEST_F(RibbonOnForm, CommandAndGroupIconsAreRegisteredAtTheirSizes) {
  ASSERT_NE(Make(), nullptr);
  zel::testing::TempDir dir;
  dir.Write(L"i16.bmp", zel::testing::StripBmp(16, 16, {RGB(200, 0, 0)}));
  dir.Write(L"i32.bmp", zel::testing::StripBmp(32, 32, {RGB(0, 200, 0)}));
  dir.Write(L"i48.bmp", zel::testing::StripBmp(48, 48, {RGB(0, 0, 200)}));
  // The large icon's file, none.bmp, is deliberately not written, while i16, i32 and i48 are. Each
  // attribute thus points at a file of a different size, and the sizes registered below show which
  // attribute supplied which icon.
  const std::wstring xml =
      L"<Control><Commands><Command Key='all' LargeIcon='" + (dir / L"none.bmp") + L"' Icon='" +
      (dir / L"i32.bmp") + L"' SmallIcon='" + (dir / L"i16.bmp") + L"' Image='" +
      (dir / L"i48.bmp") + L"'/><Command Key='bare' Icon='" + (dir / L"none.bmp") +
      L"'/></Commands><Tabs><Tab Caption='Home' Key='home'><Group Caption='G' Key='g' Icon='" +
      (dir / L"i32.bmp") + L"'/></Tab></Tabs></Control>";
  Init(xml);
  CXTPImageManager* pManager = Bar()->GetIconManager();
  CZELRibbonCommand* pAll = Bar()->m_mapCommands.GetValue(L"all");
  ASSERT_NE(pAll, nullptr);
  // The missing large icon falls back to "Icon"; "Image" at its own 48.
  EXPECT_EQ(IconSizes(pManager, pAll->m_nId), (std::vector<int>{16, 32, 48}));
  // The large image remembers the file it was really loaded from, the fallback, and not the
  // missing one that the attribute named. WriteText depends on this below.
  EXPECT_EQ(std::wstring(pAll->m_imgLarge.GetSource()), dir / L"i32.bmp");
  // A command whose picture is missing works without an icon.
  EXPECT_TRUE(IconSizes(pManager, Bar()->m_mapCommands.GetValue(L"bare")->m_nId).empty());
  // The group's picture is stored at 32 for the group's id.
  EXPECT_EQ(IconSizes(pManager, Bar()->m_mapGroups.GetValue(L"g")->GetID()),
            (std::vector<int>{32}));

  // The list form: the caption and the two references.
  CString text;
  // The command has no caption, so the text starts directly with the separator. The 48-pixel
  // "Image" has no field in this form and does not appear.
  pAll->WriteText(text, L'|');
  EXPECT_EQ(std::wstring(text), L"|" + (dir / L"i32.bmp") + L"|" + (dir / L"i16.bmp"));
}

TEST(RibbonCommandText, TheListFormIsCaptionAndTheTwoImageReferences) {
  // The record is used by itself here, without a bar. That is enough for ReadText and WriteText,
  // which deal with the caption and two image references between separators.
  CZELRibbonCommand command(L"k");
  command.ReadText(L"Paste\x00FD" L"Z:\\none\\large.png\x00FDZ:\\none\\small.png", 0x00FD, nullptr);
  EXPECT_EQ(command.m_strCaption, CString(L"Paste"));
  // With a null image manager ReadText has no place to register pictures, so the record keeps the
  // id 0.
  EXPECT_EQ(command.m_nId, 0) << "no image manager: no id";
  CString out;
  command.WriteText(out, 0x00FD);
  // Images that did not load have no reference.
  EXPECT_EQ(out, CString(L"Paste\x00FD\x00FD"));
}

// --- Shortcuts and accelerators -------------------------------------------------

TEST(RibbonShortcut, TextsNameTheirKeyAndModifiers) {
  // The separators are plus, minus, comma and blank. Modifiers may come in any case, and a single
  // character is taken in upper case, so 's' gives 83. Function keys are 111 plus their number: F5
  // is 116 and F12 is 123. A later key replaces an earlier one (A+B gives B), but an unknown word
  // changes nothing: 'A F13' keeps A, and 'F13' alone gives 0. Modifiers without a key still set
  // their flags.
  const struct {
    LPCWSTR text;
    UINT nKey;
    BOOL bShift, bCtrl, bAlt;
  } cases[] = {
      {L"Ctrl+F5", 116, FALSE, TRUE, FALSE},
      {L"Shift+F12", 123, TRUE, FALSE, FALSE},
      {L"Alt+Home", 36, FALSE, FALSE, TRUE},
      {L"Ctrl+Shift+PageDown", 34, TRUE, TRUE, FALSE},
      {L"CTRL SHIFT S", 'S', TRUE, TRUE, FALSE},
      {L"ctrl-shift-s", 'S', TRUE, TRUE, FALSE},
      {L"Ctrl+s", 83, FALSE, TRUE, FALSE},
      {L"F13", 0, FALSE, FALSE, FALSE},
      {L"A F13", 'A', FALSE, FALSE, FALSE},
      {L"F1", 112, FALSE, FALSE, FALSE},
      {L"F10", 121, FALSE, FALSE, FALSE},
      {L"F11", 122, FALSE, FALSE, FALSE},
      {L"F9x", 120, FALSE, FALSE, FALSE},
      {L"Escape", 27, FALSE, FALSE, FALSE},
      {L"BackSpace", 8, FALSE, FALSE, FALSE},
      {L"Space", 32, FALSE, FALSE, FALSE},
      {L"PageUp", 33, FALSE, FALSE, FALSE},
      {L"Page", 0, FALSE, FALSE, FALSE},
      {L"End", 35, FALSE, FALSE, FALSE},
      {L"Left", 37, FALSE, FALSE, FALSE},
      {L"Right", 39, FALSE, FALSE, FALSE},
      {L"Up", 38, FALSE, FALSE, FALSE},
      {L"Down", 40, FALSE, FALSE, FALSE},
      {L"Insert", 45, FALSE, FALSE, FALSE},
      {L"Ctrl+Del", 46, FALSE, TRUE, FALSE},
      {L"Ctrl Plus", VK_OEM_PLUS, FALSE, TRUE, FALSE},
      {L"Ctrl Minus", VK_OEM_MINUS, FALSE, TRUE, FALSE},
      {L"Alt,Comma", VK_OEM_COMMA, FALSE, FALSE, TRUE},
      {L"Ctrl+A+B", 'B', FALSE, TRUE, FALSE},
      {L"7", '7', FALSE, FALSE, FALSE},
      {L"Ctrl", 0, FALSE, TRUE, FALSE},
      {L"", 0, FALSE, FALSE, FALSE},
  };
  // The fields are compared one by one and each message repeats the text, so a failure names both
  // the row and the part that was misread.
  for (const auto& c : cases) {
    const ZELRibbonShortcut s = ParseRibbonShortcut(c.text);
    EXPECT_EQ(s.nKey, c.nKey) << ::testing::PrintToString(c.text);
    EXPECT_EQ(s.bShift, c.bShift) << ::testing::PrintToString(c.text);
    EXPECT_EQ(s.bCtrl, c.bCtrl) << ::testing::PrintToString(c.text);
    EXPECT_EQ(s.bAlt, c.bAlt) << ::testing::PrintToString(c.text);
  }
}

TEST(RibbonShortcut, MutatedTextsAreReadWithoutFailing) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  zel::testing::FuzzText(
      {L"Ctrl+Shift+PageDown", L"F12 Alt-Home", L"ctrl,minus"},
      [](const std::wstring& text) {
        // wchar_t has 16 bits on Windows, so one character gives at most 0xFFFF. A larger value
        // would mean that several characters had been combined into one code.
        const ZELRibbonShortcut s = ParseRibbonShortcut(text.c_str());
        // A key code is a virtual key or the code of one character.
        return s.nKey < 0x10000u ? std::string() : std::string("key code out of range");
      },
      options);
}

TEST_F(RibbonOnForm, ShortcutsAndTabTipsBecomeTheControlsAccelerators) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='save' Shortcut='Ctrl+S'/><Command Key='none'/>"
       L"</Commands><Tabs><Tab Caption='Home' Key='home' KeyboardTip='H'/>"
       L"<Tab Caption='View' Key='view' KeyboardTip='v'/></Tabs></Control>");
  // The id is read from the record, as the counter is shared by the process and its current value
  // is not known here.
  const int nSave = Bar()->m_mapCommands.GetValue(L"save")->m_nId;
  const std::vector<_ACCEL_INFO> accels = AcceleratorsOf(m_p);
  ASSERT_EQ(accels.size(), 4u);
  // A command's accelerator carries the command's id, a tab's tip carries 7777 plus the tab's
  // index, and the built-in Alt+F carries 0. OnAccelerator tells the three kinds apart by these
  // ranges alone. The command 'none' has no shortcut and adds no entry.
  const struct {
    UINT nKey, nCommand;
    BYTE bCtrl, bAlt;
  } expected[] = {{'F', 0, 0, 1},
                  {'S', static_cast<UINT>(nSave), 1, 0},
                  {'H', 7777, 0, 1},
                  {'v', 7778, 0, 1}};
  for (const auto& e : expected) {
    bool found = false;
    // The entries are searched without regard to order, and Shift and the extra flag must be
    // clear. Together with the exact size of 4 checked above, this leaves no room for an
    // unexpected entry.
    for (const auto& a : accels)
      found = found || (a.nKey == e.nKey && a.nCommand == e.nCommand && a.bCtrl == e.bCtrl &&
                        a.bAlt == e.bAlt && !a.bShift && !a.bExtra);
    EXPECT_TRUE(found) << e.nKey << " " << e.nCommand;
  }
  // The control's own list holds the three entries that came from the document. Alt+F is not among
  // them, so removing the document's accelerators can leave it in place.
  EXPECT_EQ(m_p->m_arrShortcutAccels.GetSize(), 3);
}

TEST_F(RibbonOnForm, AcceleratorsFireCommandsToggleCheckBoxesAndSelectTabs) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='plain'/><Command Key='check'/><Command Key='combo'/>"
       L"<Command Key='button'/></Commands>"
       L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='G' Key='g'/></Tab>"
       L"<Tab Caption='View' Key='view'/></Tabs></Control>");
  CXTPRibbonGroup* pGroup = Bar()->m_mapGroups.GetValue(L"g");
  CXTPControl* pCheck = AddGroupControl(pGroup, xtpControlCheckBox, L"check", L"chk");
  AddGroupControl(pGroup, xtpControlComboBox, L"combo", L"cmb");
  AddGroupControl(pGroup, xtpControlButton, L"button", L"btn");
  auto id = [this](LPCWSTR key) { return Bar()->m_mapCommands.GetValue(key)->m_nId; };
  // Events returns what was fired since the last call and empties the list. Calling it here
  // discards whatever building the ribbon may have fired.
  Events();

  // A command without a single control still fires, so an accelerator does not need a button on
  // the ribbon.
  EXPECT_TRUE(m_p->OnAccelerator(id(L"plain")));
  EXPECT_TRUE(m_p->OnAccelerator(id(L"check")));
  EXPECT_TRUE(pCheck->GetChecked());
  EXPECT_TRUE(m_p->OnAccelerator(id(L"check")));
  EXPECT_FALSE(pCheck->GetChecked());
  // For a combo box the accelerator is reported as handled but fires nothing, as no selection was
  // made; the expected list below has no entry for "combo".
  EXPECT_TRUE(m_p->OnAccelerator(id(L"combo")));
  EXPECT_TRUE(m_p->OnAccelerator(id(L"button")));
  EXPECT_FALSE(m_p->OnAccelerator(id(L"button") + 100)) << "no command of that id";
  // The command's key as it was written (notifications give the key
  // registered for the id).
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"plain|"},
                                          {kOnCheckBoxCheck, L"check|1"},
                                          {kOnCheckBoxCheck, L"check|0"},
                                          {kOnCommand, L"button|"}}));

  // Tab tips select the tab, clamped to the tabs there are.
  EXPECT_TRUE(m_p->OnAccelerator(7778));
  // 7778 minus the base 7777 is the index 1, the second tab. 7777 + 50 asks for index 50 and is
  // clamped to the last tab, again 1.
  EXPECT_EQ(Bar()->GetCurSel(), 1);
  EXPECT_TRUE(m_p->OnAccelerator(7777));
  EXPECT_EQ(Bar()->GetCurSel(), 0);
  EXPECT_TRUE(m_p->OnAccelerator(7777 + 50));
  EXPECT_EQ(Bar()->GetCurSel(), 1);
  // 5000 is not 0, lies below the tab range and is no command id, so it is refused and the key can
  // go on to others. Selecting tabs fires no event either, as the next line checks.
  EXPECT_FALSE(m_p->OnAccelerator(5000));
  EXPECT_TRUE(Events().empty());

  // Alt+F's parameter opens the system button's popup.
  ASSERT_NE(m_p->m_pSystemButton, nullptr);
  EXPECT_TRUE(m_p->OnAccelerator(0));
  CXTPCommandBar* pPopup = m_p->m_pSystemButton->GetCommandBar();
  ASSERT_NE(pPopup, nullptr);
  EXPECT_TRUE(pPopup->IsTrackingMode());
  ASSERT_EQ(pPopup, Bar()->m_pBackstage);
  // The view and the keyboard tips opened by the accelerator are taken down again, since the check
  // box step that follows should not run with the backstage still open.
  Bar()->m_pBackstage->Close();
  if (CXTPCommandBars* pCommandBars = Bar()->GetCommandBars()) pCommandBars->HideKeyboardTips();

  // BlockEvents drops the events; the toggle still happens.
  m_p->SetBlockEvents(1);
  EXPECT_TRUE(m_p->OnAccelerator(id(L"check")));
  // The two toggles above left the box unchecked, so one more toggle must leave it checked,
  // whether or not its event is delivered.
  EXPECT_TRUE(pCheck->GetChecked());
  EXPECT_TRUE(Events().empty());
}

// --- Notifications ------------------------------------------------------------

TEST_F(RibbonOnForm, ControlNotificationsThroughTheBarBecomeEvents) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='paste'/></Commands>"
       L"<Tabs><Tab Caption='Home' Key='home'><Group Caption='Clip' Key='clip' OptionButton='1'/>"
       L"</Tab></Tabs></Control>");
  CXTPRibbonGroup* pGroup = Bar()->m_mapGroups.GetValue(L"clip");
  CXTPControl* pButton = AddGroupControl(pGroup, xtpControlButton, L"paste", L"btn");
  // Controls without a command report under their own key. The button "paste" has both and reports
  // the command's key.
  CXTPControl* pCheck = AddGroupControl(pGroup, xtpControlCheckBox, nullptr, L"chk.key");
  CXTPControl* pEdit = AddGroupControl(pGroup, xtpControlEdit, nullptr, L"edit.key");
  // With neither a command nor a key there is no name to report, so executing this button gives no
  // event.
  CXTPControl* pLoose = AddGroupControl(pGroup, xtpControlButton, nullptr, nullptr);
  auto* pCombo = static_cast<CXTPControlComboBox*>(
      AddGroupControl(pGroup, xtpControlComboBox, nullptr, L"combo.key"));
  pCombo->AddString(L"Small");
  pCombo->AddString(L"Large");
  pCombo->SetCurSel(1);
  // Filling the combo box and setting its selection may already have fired something; the list is
  // emptied so that it holds just the notifications sent below.
  Events();

  Notify(pButton, CBN_XTP_EXECUTE);
  // The group's option button carries the group's id.
  ASSERT_NE(pGroup->GetControlGroupOption(), nullptr);
  Notify(pGroup->GetControlGroupOption(), CBN_XTP_EXECUTE);
  // Executing a check box through the bar toggles it as well, so the event carries the new state 1
  // and not the state before the click.
  Notify(pCheck, CBN_XTP_EXECUTE);
  Notify(pEdit, EN_KILLFOCUS);
  Notify(pEdit, EN_CHANGE);
  Notify(pLoose, CBN_XTP_EXECUTE);
  // Enter in the combo box's edit part gives the edit text; other combo
  // notifications nothing.
  pCombo->SetDropDown(TRUE);
  // The edit text differs from the selected item "Large" on purpose. The two combo events can then
  // be told apart by their text: 'typed' for Enter, 'Large' for the selection change.
  pCombo->SetEditText(L"typed");
  Notify(pCombo, CBN_XTP_EXECUTE);
  Notify(pCombo, CBN_DROPDOWN);
  // A selection change gives the selected item's text, not the edit's.
  Notify(pCombo, CBN_SELCHANGE);
  // Nine notifications give six events. EN_CHANGE, CBN_DROPDOWN and the button without a key are
  // the silent ones. The keys are in upper case here because they come from the lookup by id.
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnCommand, L"PASTE|"},
                                          {kOnGroupOptionClick, L"CLIP"},
                                          {kOnCheckBoxCheck, L"CHK.KEY|1"},
                                          {kOnEditFieldLostFocus, L"EDIT.KEY|"},
                                          {kOnComboSelChange, L"COMBO.KEY|typed"},
                                          {kOnComboSelChange, L"COMBO.KEY|Large"}}));
  EXPECT_TRUE(pCheck->GetChecked());

  // A record from another thread is not read.
  NMXTPCONTROL nm = {};
  nm.pControl = pButton;
  // The flag is written by the sender and read by this thread's loop, so it has to be atomic.
  std::atomic<bool> done{false};
  HWND hBar = Bar()->GetSafeHwnd();
  // SendMessage to a window of another thread blocks the sender until that thread handles the
  // message. The lambda captures nm, hBar and done by reference, so they must live until the join.
  std::thread sender([&] {
    ::SendMessageW(hBar, XTPWM_CONTROLNOTIFY, pButton->GetID(), reinterpret_cast<LPARAM>(&nm));
    done = true;
  });
  // The message from the other thread is delivered while this one pumps.
  for (int i = 0; i < 5000 && !done; ++i) {
    // PeekMessage also delivers messages sent from other threads, even when it finds none in the
    // queue. Without this loop the sender would wait for ever and the join would not return.
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::Sleep(1);
  }
  sender.join();
  EXPECT_TRUE(Events().empty());
}

TEST_F(RibbonOnForm, MinimisingFiresOnMinimizeChangeAndTheMenuCommandsToggleIt) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Tabs><Tab Caption='Home' Key='home'/></Tabs></Control>");
  Events();
  // Both menu command ids do the same: the first message minimises the ribbon and the second
  // restores it. Each row therefore starts from the restored state.
  for (UINT nId : {9606u, 9612u}) {
    ::SendMessageW(Bar()->GetSafeHwnd(), WM_COMMAND, nId, 0);
    EXPECT_TRUE(Bar()->IsRibbonMinimized()) << nId;
    ::SendMessageW(Bar()->GetSafeHwnd(), WM_COMMAND, nId, 0);
    EXPECT_FALSE(Bar()->IsRibbonMinimized()) << nId;
  }
  // Two ids with two toggles each give four events, with the new state as text: "1" for minimised,
  // "0" for restored.
  EXPECT_EQ(Events(), (std::vector<Fired>{{kOnMinimizeChange, L"1"},
                                          {kOnMinimizeChange, L"0"},
                                          {kOnMinimizeChange, L"1"},
                                          {kOnMinimizeChange, L"0"}}));
}

TEST_F(RibbonOnForm, TheCloseQueryIsNeverRefusedAndCommandsUpdateByTheirState) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='on'/><Command Key='off' Enabled='0'/></Commands></Control>");
  // Zero and FALSE are the answers that let the form close. The message is asked of the control
  // directly, and QueryClose on the parent window asks the same from the form's side.
  EXPECT_EQ(::SendMessageW(m_p->GetSafeHwnd(), ZEL_WM_QUERYCLOSE, 0, 0), 0);
  EXPECT_FALSE(m_p->m_pParentWnd->QueryClose());

  // The probe takes the place of a menu item or button in MFC's command update. It records what
  // Enable was called with, and -1 shows that it was not called at all.
  struct Probe : CCmdUI {
    int nEnabled = -1;
    void Enable(BOOL bOn) override { nEnabled = bOn ? 1 : 0; }
  };
  for (const auto& [key, expected] : {std::pair{L"on", 1}, std::pair{L"off", 0}}) {
    Probe probe;
    probe.m_nID = static_cast<UINT>(Bar()->m_mapCommands.GetValue(key)->m_nId);
    EXPECT_TRUE(m_p->OnCmdMsg(probe.m_nID, CN_UPDATE_COMMAND_UI, &probe, nullptr));
    EXPECT_EQ(probe.nEnabled, expected);
  }
  Probe other;
  // 4242 lies outside the ribbon's id ranges. The return value is left unchecked, as it depends on
  // the rest of the routing; what matters is that the control does not touch the state.
  other.m_nID = 4242;
  m_p->OnCmdMsg(other.m_nID, CN_UPDATE_COMMAND_UI, &other, nullptr);
  EXPECT_EQ(other.nEnabled, -1);
  // An id of the range that names no command is handled and left alone.
  Probe counter;
  // Drawing an id from the counter gives a number inside the command range that no record holds,
  // without guessing one.
  counter.m_nID = static_cast<UINT>(CZELRibbonBarEx::NextControlId());
  EXPECT_TRUE(m_p->OnCmdMsg(counter.m_nID, CN_UPDATE_COMMAND_UI, &counter, nullptr));
  EXPECT_EQ(counter.nEnabled, -1);
}

TEST_F(RibbonOnForm, TheIdleUpdateLeavesControlsWithoutACommandEnabled) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Tabs><Tab Key='t'><Group Key='g'>"
       L"<DateField Key='due'/><CheckBox Key='check' Caption='Check'/>"
       L"<ComboBox Key='combo' Caption='Combo'><Item>one</Item></ComboBox>"
       L"</Group></Tab></Tabs></Control>");
  CXTPControl* pDue = Bar()->m_mapControls.GetValue(L"due");
  ASSERT_NE(pDue, nullptr);
  // A date control has a child window of its own on the bar. Its enabled state is separate from
  // the control object's, so both are checked after the update.
  CWnd* pField = Bar()->GetDateField(pDue);
  ASSERT_NE(pField, nullptr);
  // The field has to be enabled beforehand; otherwise the same check after the idle message would
  // not show what the update did to it.
  ASSERT_TRUE(::IsWindowEnabled(pField->GetSafeHwnd()));
  // As the form's idle time does: the bar updates its controls and child
  // windows, which disables those whose id has no handler.
  ::SendMessageW(Bar()->GetSafeHwnd(), WM_IDLEUPDATECMDUI, TRUE, 0);
  // The message's wParam TRUE asks MFC to disable whatever has no command handler. These controls
  // have no command, so without special treatment the user could not type or choose in them after
  // the first idle moment.
  EXPECT_TRUE(::IsWindowEnabled(pField->GetSafeHwnd()));
  for (LPCWSTR key : {L"due", L"check", L"combo"})
    EXPECT_TRUE(Bar()->m_mapControls.GetValue(key)->GetEnabled()) << CStringA(key).GetString();
}

TEST_F(RibbonOnForm, ClosingTheFormGivesTheEmbeddedWindowsBackAndNeverCancels) {
  ASSERT_NE(Make(), nullptr);
  // A top-level window of the host, embedded in a backstage page.
  HWND hEmbedded = ::CreateWindowExW(0, L"Static", L"host window", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                     100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hEmbedded, nullptr);
  CMarkup xml(L"<Page/>");
  ASSERT_TRUE(xml.FindElem());
  // The page is made with new and handed over to the bar's page map. RemoveAll deletes it at the
  // end, so the test must not delete it as well.
  auto* pPage = new CZELBackstagePage;
  ASSERT_TRUE(pPage->Create(xml, CWnd::FromHandle(m_form.hwnd())));
  Bar()->m_mapPages.SetValue(L"page", pPage);
  pPage->EmbedWindow(hEmbedded);
  ASSERT_EQ(::GetParent(hEmbedded), pPage->GetSafeHwnd());

  // Asking whether the form may close is what triggers the release. Windows destroys child windows
  // with their parent, so an embedded window still inside the page would be lost with the form
  // although it belongs to the host.
  EXPECT_FALSE(m_p->m_pParentWnd->QueryClose()) << "the Ribbon never cancels";
  EXPECT_EQ(pPage->GetEmbeddedWindow(), nullptr);
  EXPECT_NE(::GetParent(hEmbedded), pPage->GetSafeHwnd());
  EXPECT_EQ(::GetWindowLongW(hEmbedded, GWL_STYLE) & WS_CHILD, 0) << "its own styles back";
  // Once released, the window is the test's own again and has to be destroyed by it; the check
  // covers the case that it has already gone.
  if (::IsWindow(hEmbedded)) ::DestroyWindow(hEmbedded);
  // RemoveAll deletes the pages.
  Bar()->RemoveAll();
  EXPECT_EQ(Bar()->m_mapPages.GetValue(L"page"), nullptr);
}

TEST_F(RibbonOnForm, ATabsAcceleratorPutsTheRibbonIntoKeyboardTipMode) {
  ASSERT_NE(Make(), nullptr);
  Init(L"<Control><Commands><Command Key='go' Caption='Go'/></Commands>"
       L"<Tabs><Tab Caption='Home' Key='home' KeyboardTip='H'/>"
       L"<Tab Caption='View' Key='view' KeyboardTip='V'><Group Caption='G' Key='g'/></Tab>"
       L"</Tabs></Control>");
  // The selected tab's tips (level 2) are its groups' controls'.
  CXTPControl* pGo = AddGroupControl(Bar()->m_mapGroups.GetValue(L"g"), xtpControlButton, L"go",
                                     nullptr);
  ASSERT_NE(pGo, nullptr);
  pGo->SetCaption(L"Go");
  CXTPCommandBars* pCommandBars = Bar()->GetCommandBars();
  ASSERT_NE(pCommandBars, nullptr);
  // Level 2 means that the tips of the selected tab's group controls are shown, and 0 that none
  // are. A minimised ribbon shows no group controls, so selecting a tab starts the tracking but
  // has no tips to offer.
  const struct {
    const char* what;
    BOOL bMinimized, bUseCues;
    int nTipsLevel;
  } cases[] = {
      {"shown", FALSE, FALSE, 2},
      {"cues shown only on use are shown", FALSE, TRUE, 2},
      {"minimised: tracking without tips", TRUE, FALSE, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row leaves the ribbon in keyboard mode, so tips, tracking, minimising and the keyboard
    // state are all put back first. Without this the checks after OnAccelerator could pass on what
    // the row before had left.
    pCommandBars->HideKeyboardTips();
    Bar()->SetTrackingMode(FALSE);
    Bar()->SetRibbonMinimized(c.bMinimized);
    pCommandBars->m_bUseKeyboardCues = c.bUseCues;
    // When cues are shown only on use, they start hidden. The accelerator itself must then make
    // them visible, which is what the second row proves.
    pCommandBars->m_bKeyboardCuesVisible = !c.bUseCues;
    pCommandBars->m_nKeyboardState = 0;
    ASSERT_FALSE(Bar()->IsTrackingMode());

    // The parameter is the base plus the tab's index, so this selects the second tab, "View",
    // whose group holds the button that supplies a tip.
    EXPECT_TRUE(m_p->OnAccelerator(kRibbonTabTipParam + 1));
    EXPECT_EQ(Bar()->GetCurSel(), 1);
    EXPECT_TRUE(Bar()->IsTrackingMode());
    EXPECT_EQ(pCommandBars->m_nKeyboardState, 3);
    EXPECT_TRUE(pCommandBars->IsKeyboardCuesVisible());
    EXPECT_EQ(pCommandBars->GetKeyboardTipsLevel(Bar()), c.nTipsLevel);
    // The list of tips must be filled exactly when a level is active: a level without tips, or
    // tips left over at level 0, both fail.
    EXPECT_EQ(pCommandBars->m_keyboardTips.GetSize() > 0, c.nTipsLevel != 0);
    // The ribbon is already in tracking mode at this point, and a tab's accelerator must still
    // work there and change the selection.
    EXPECT_TRUE(m_p->OnAccelerator(kRibbonTabTipParam));
    EXPECT_EQ(Bar()->GetCurSel(), 0);
  }
  pCommandBars->HideKeyboardTips();
  Bar()->SetTrackingMode(FALSE);
  Bar()->SetRibbonMinimized(FALSE);
}

// --- Backstage -------------------------------------------------------------------

// The counted references an object holds now.
DWORD RefsOf(CCmdTarget* p) {
  // InternalAddRef returns the count after adding, so one less is the count before: with two
  // holders it returns 3 and the result is 2. The release puts the count back. The object needs at
  // least one holder, or this release would be the last and delete it.
  const DWORD n = p->InternalAddRef();
  p->InternalRelease();
  return n - 1;
}

TEST_F(RibbonOnForm, TheSystemButtonOpensTheEmptyBackstageViewAndAltFIsIgnoredThen) {
  ASSERT_NE(Make(), nullptr);
  CXTPRibbonBackstageView* pView = Bar()->m_pBackstage;
  ASSERT_NE(pView, nullptr) << "made at creation";
  CXTPRibbonControlSystemButton* pButton = m_p->m_pSystemButton;
  ASSERT_NE(pButton, nullptr);
  EXPECT_EQ(pButton->GetCommandBar(), pView) << "the view is the button's popup";
  EXPECT_EQ(RefsOf(pView), 2u) << "one for the bar, one for the button";
  EXPECT_EQ(pView->GetCommandBars(), Bar()->GetCommandBars());
  EXPECT_EQ(pView->GetControlCount(), 0);
  EXPECT_EQ(pButton->GetCaption(), CString(L"File"));

  // A click on the button opens the view over the form below the ribbon.
  const CPoint at = pButton->GetRect().CenterPoint();
  ::SendMessageW(Bar()->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  ::SendMessageW(Bar()->GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  // The ASSERT stops the test before the view's window handle is used, which is meaningful only
  // once the view is open.
  ASSERT_TRUE(Bar()->IsBackstageViewVisible());
  HWND hView = pView->GetSafeHwnd();
  ASSERT_NE(hView, nullptr);
  EXPECT_EQ(::GetParent(hView), m_form.hwnd());
  EXPECT_TRUE(::IsWindowVisible(hView));
  EXPECT_GT(RectOf(hView).top, 0) << "the ribbon's caption and tabs stay above the view";
  EXPECT_TRUE(::IsWindowVisible(Bar()->GetSafeHwnd()));

  // Alt+F's entry is not handled while the view is open; the view stays.
  EXPECT_FALSE(m_p->OnAccelerator(0));
  // The same window handle shows that the view was neither closed and reopened nor built anew by
  // the refused accelerator.
  EXPECT_EQ(pView->GetSafeHwnd(), hView);
  EXPECT_TRUE(Bar()->IsBackstageViewVisible());

  // Closed, Alt+F opens it again.
  pView->Close();
  EXPECT_FALSE(Bar()->IsBackstageViewVisible());
  EXPECT_TRUE(m_p->OnAccelerator(0));
  EXPECT_TRUE(Bar()->IsBackstageViewVisible());
  pView->Close();
  if (CXTPCommandBars* pCommandBars = Bar()->GetCommandBars()) pCommandBars->HideKeyboardTips();
}

TEST_F(RibbonOnForm, ANewBackstageViewReplacesTheButtonsPopupAndNeedsASystemButton) {
  ASSERT_NE(Make(), nullptr);
  CXTPRibbonBackstageView* pOld = Bar()->m_pBackstage;
  ASSERT_NE(pOld, nullptr);
  pOld->InternalAddRef();  // kept to see its references go
  Bar()->CreateBackstage();
  CXTPRibbonBackstageView* pNew = Bar()->m_pBackstage;
  ASSERT_NE(pNew, nullptr);
  EXPECT_NE(pNew, pOld);
  EXPECT_EQ(m_p->m_pSystemButton->GetCommandBar(), pNew);
  EXPECT_EQ(RefsOf(pNew), 2u);
  // The old view had three references: the bar's, the button's and the one added above. One left
  // means that both owners let go, and the test's own reference is what keeps the pointer valid
  // for this check.
  EXPECT_EQ(RefsOf(pOld), 1u) << "the bar and the button let the old view go";
  pOld->InternalRelease();

  // Emptied, the bar makes a view again for its system button.
  Bar()->RemoveAll();
  // RemoveAll drops the view although the system button itself stays, so CreateBackstage has to be
  // called again before the button has a view to open.
  EXPECT_EQ(Bar()->m_pBackstage, nullptr);
  Bar()->CreateBackstage();
  ASSERT_NE(Bar()->m_pBackstage, nullptr);
  EXPECT_EQ(m_p->m_pSystemButton->GetCommandBar(), Bar()->m_pBackstage);

  // A bar without a system button makes none.
  auto* pBare = new CZELRibbonBarEx;
  // This bar was made without a window and without a system button. The view is the button's
  // popup, so there is nothing to attach it to and the member stays null.
  pBare->CreateBackstage();
  EXPECT_EQ(pBare->m_pBackstage, nullptr);
  // Command targets are reference counted and start with one reference, so this release deletes
  // the bar; a plain delete would bypass the counting.
  pBare->InternalRelease();
}

// --- Themes ----------------------------------------------------------------------

TEST(RibbonThemeMatch, TextsSelectTheFirstMatchingRow) {
  // A row matches when its words occur in the text, without regard to case or blanks. The order of
  // the rows decides between several matches, so '2010 silver black' gives Black. A year without a
  // colour gives Blue, while a colour without a year is not enough and gives System, as do an
  // empty and a null text. Windows 10 carries no toolkit theme number; it has a paint manager
  // class of its own.
  const struct {
    LPCWSTR text, name, ini;
    int nTheme;
    BOOL bFlat;
  } cases[] = {
      {L"Windows 10", L"Windows10", L"OFFICE2013WHITE_INI", 0, TRUE},
      {L"win10", L"Windows10", L"OFFICE2013WHITE_INI", 0, TRUE},
      {L"WINDOWS10", L"Windows10", L"OFFICE2013WHITE_INI", 0, TRUE},
      {L"Win2013", L"Office2013", L"OFFICE2013WHITE_INI", xtpThemeOffice2013, TRUE},
      {L"office 2013", L"Office2013", L"OFFICE2013WHITE_INI", xtpThemeOffice2013, TRUE},
      {L"Office2010", L"Office2010Blue", L"OFFICE2010BLUE_INI", xtpThemeRibbon, FALSE},
      {L"Office2010 Silver", L"Office2010Silver", L"OFFICE2010SILVER_INI", xtpThemeRibbon, FALSE},
      {L"office 2010 black", L"Office2010Black", L"OFFICE2010BLACK_INI", xtpThemeRibbon, FALSE},
      {L"2010 silver black", L"Office2010Black", L"OFFICE2010BLACK_INI", xtpThemeRibbon, FALSE},
      {L"Office2007", L"Office2007Blue", L"OFFICE2007BLUE.INI", xtpThemeRibbon, FALSE},
      {L"2007 aqua", L"Office2007Aqua", L"OFFICE2007AQUA_INI", xtpThemeRibbon, FALSE},
      {L"2007 silver", L"Office2007Silver", L"OFFICE2007SILVER_INI", xtpThemeRibbon, FALSE},
      {L"2007 Black", L"Office2007Black", L"OFFICE2007BLACK_INI", xtpThemeRibbon, FALSE},
      {L"Windows7", L"Windows7", L"WINDOWS7BLUE_INI", xtpThemeRibbon, FALSE},
      {L"windows 7", L"Windows7", L"WINDOWS7BLUE_INI", xtpThemeRibbon, FALSE},
      {L"Blue", L"System", nullptr, xtpThemeOfficeXP, FALSE},
      {L"", L"System", nullptr, xtpThemeOfficeXP, FALSE},
      {nullptr, L"System", nullptr, xtpThemeOfficeXP, FALSE},
  };
  for (const auto& c : cases) {
    const ZELRibbonThemeRow& row = MatchRibbonTheme(c.text);
    const std::string what = ::testing::PrintToString(c.text ? c.text : L"(null)");
    EXPECT_STREQ(row.lpszName, c.name) << what;
    EXPECT_EQ(row.nTheme, c.nTheme) << what;
    EXPECT_EQ(row.bFlat, c.bFlat) << what;
    // The flat rows are exactly those that use the 2013 look for the backstage, so the one
    // expected value serves for both fields.
    EXPECT_EQ(row.bBackstage2013, c.bFlat) << what;
    if (c.ini)
      EXPECT_STREQ(row.lpszIni, c.ini) << what;
    else
      EXPECT_EQ(row.lpszIni, nullptr) << what;
  }
}

TEST_F(RibbonOnForm, TheThemePropertyInstallsTheLookAndReadsBackItsName) {
  ASSERT_NE(Make(), nullptr);
  // The theme reads back as the matched row's name and not as the text that was set: 'win10'
  // becomes "Windows10" and 'nothing' becomes "System".
  const struct {
    LPCWSTR text, name;
    BOOL bFlat;
  } cases[] = {
      {L"office 2010 black", L"Office2010Black", FALSE}, {L"win10", L"Windows10", TRUE},
      {L"Office2013", L"Office2013", TRUE},              {L"Office2007", L"Office2007Blue", FALSE},
      {L"nothing", L"System", FALSE},
  };
  for (const auto& c : cases) {
    m_p->SetTheme(c.text);
    EXPECT_EQ(Theme(), c.name);
    EXPECT_EQ(Bar()->m_bFlatStyle, c.bFlat) << ::testing::PrintToString(c.text);
  }
  // Each installs its paint manager process-wide.
  m_p->SetTheme(L"Windows10");
  // XTPPaintManager returns the one manager of the process, so a theme set on one Ribbon affects
  // other command bars in it too.
  EXPECT_TRUE(XTPPaintManager()->IsKindOf(RUNTIME_CLASS(CZELCommandBarsWin10Theme)));
  m_p->SetTheme(L"Office2013");
  // IsKindOf also accepts derived classes, so the positive check that follows could pass with a
  // more special theme still installed. This line rules out the Windows 10 one.
  EXPECT_FALSE(XTPPaintManager()->IsKindOf(RUNTIME_CLASS(CZELCommandBarsWin10Theme)));
  EXPECT_TRUE(XTPPaintManager()->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOffice2013Theme)));
  // The system look: the image options and, on Vista and later, Segoe UI.
  m_p->SetTheme(L"");
  CXTPPaintManager* pSystem = XTPPaintManager();
  EXPECT_TRUE(pSystem->IsKindOf(RUNTIME_CLASS(CXTPCommandBarsOfficeXPTheme)));
  EXPECT_TRUE(pSystem->m_bUseDisabledIcons);
  EXPECT_FALSE(pSystem->m_bEnableFadedIcons);
  EXPECT_FALSE(pSystem->m_bEnableIconsShadow);
  EXPECT_EQ(pSystem->m_strOfficeFont, CString(L"Segoe UI"));
  EXPECT_EQ(pSystem->m_nFontHeight, 12);

  // The backstage view made at creation takes the row's painter.
  ASSERT_NE(Bar()->m_pBackstage, nullptr);
  // The rows alternate between the two painters, so each step has to replace the painter of a view
  // that already exists.
  const struct {
    LPCWSTR text;
    bool b2013;
  } painters[] = {{L"Office2013", true}, {L"Office2010Black", false}, {L"win10", true},
                  {L"", false}};
  for (const auto& c : painters) {
    m_p->SetTheme(c.text);
    CXTPRibbonBackstagePaintManager* pPainter = Bar()->m_pBackstage->GetBackstagePaintManager();
    ASSERT_NE(pPainter, nullptr);
    EXPECT_EQ(dynamic_cast<CXTPRibbonBackstageViewThemeOffice2013*>(pPainter) != nullptr, c.b2013)
        << ::testing::PrintToString(c.text);
    // Both casts are checked so that the painter belongs to exactly one of the two families, and
    // not to some third class.
    EXPECT_EQ(dynamic_cast<CXTPRibbonBackstageViewThemeResource*>(pPainter) != nullptr, !c.b2013)
        << ::testing::PrintToString(c.text);
  }
}

TEST_F(RibbonOnForm, TheFlatLookMovesTheChildrenFiveWithoutTheFrameTheme) {
  ASSERT_NE(Make(), nullptr);
  // Without the frame theme the flat look moves children down by 5 and not sideways. With it other
  // offsets apply, so this has to hold before anything is measured.
  ASSERT_FALSE(Bar()->IsFrameThemeEnabled());
  HWND hChild = Child(20, 200);
  const RECT before = RectOf(hChild);
  m_p->SetTheme(L"Office2010Black");
  EXPECT_EQ(RectOf(hChild).top, before.top) << "not flat to not flat";
  m_p->SetTheme(L"Office2013");
  // Only a change between flat and not flat moves the children. A child at top 200 goes to 205
  // here, stays at 205 for the repeated theme and for Windows 10, and is back at 200 after
  // Office2010Black.
  EXPECT_EQ(RectOf(hChild).top, before.top + 5);
  m_p->SetTheme(L"Office2013");
  EXPECT_EQ(RectOf(hChild).top, before.top + 5) << "once for a repeated theme";
  m_p->SetTheme(L"Windows10");
  EXPECT_EQ(RectOf(hChild).top, before.top + 5) << "flat to flat";
  m_p->SetTheme(L"Office2010Black");
  const RECT after = RectOf(hChild);
  // The whole rectangle is compared at the end, so a shift to the side or a changed size would
  // show as well.
  EXPECT_TRUE(::EqualRect(&after, &before));
}

TEST(RibbonThemeOffsets, TheFrameThemeAndTheQuickAccessRowChooseTheOffsets) {
  // Without the frame the top moves by 5 and the sides stay. With it the sides move by 6 and the
  // top by 2, or by 2 + 5 = 7 when the quick access row lies below the ribbon. Switching off gives
  // the same numbers with the opposite sign, which is what brings the children back.
  const struct {
    BOOL bFrame, bOn, bBelow;
    ZELRibbonThemeOffsets d;
  } cases[] = {
      {FALSE, TRUE, FALSE, {5, 0, 0, 0, 0}},   {FALSE, FALSE, TRUE, {-5, 0, 0, 0, 0}},
      {TRUE, TRUE, FALSE, {2, 6, 6, 6, 6}},    {TRUE, TRUE, TRUE, {7, 6, 6, 6, 6}},
      {TRUE, FALSE, FALSE, {-2, -6, -6, -6, -6}}, {TRUE, FALSE, TRUE, {-7, -6, -6, -6, -6}},
  };
  for (const auto& c : cases) {
    const ZELRibbonThemeOffsets d = RibbonThemeOffsets(c.bFrame, c.bOn, c.bBelow);
    EXPECT_EQ(d.nTop, c.d.nTop);
    EXPECT_EQ(d.nLeft, c.d.nLeft);
    EXPECT_EQ(d.nAnchored, c.d.nAnchored);
    EXPECT_EQ(d.nRight, c.d.nRight);
    EXPECT_EQ(d.nBottom, c.d.nBottom);
  }
}

TEST_F(RibbonOnForm, AFlatCycleWithTheFrameThemeReturnsEveryChild) {
  ASSERT_NE(Make(), nullptr);
  // The frame theme is turned on through the parent-window object. Where the bar does not report
  // it as enabled the test is skipped, since the offsets measured below would be the ones without
  // a frame.
  m_p->m_pParentWnd->EnableFrameTheme(TRUE);
  if (!Bar()->IsFrameThemeEnabled()) GTEST_SKIP() << "the frame theme could not be turned on";
  // The children differ in their presentation style so that a style-dependent movement is covered
  // too. The first has style 0, is used to measure the shift, and the others are checked for their
  // return.
  const std::vector<HWND> children = {Child(20, 200, 0x0000), Child(140, 200, 0x8000),
                                      Child(260, 200, 0x2000), Child(380, 200, 0x000F)};
  std::vector<RECT> before;
  // The positions are taken after the frame theme is on, so whatever turning it on did to the
  // children is not counted as part of the cycle.
  for (HWND h : children) before.push_back(RectOf(h));
  for (BOOL bBelow : {FALSE, TRUE}) {
    SCOPED_TRACE(bBelow ? "quick access below" : "quick access above");
    // The setting is changed while the look is not flat and stays the same through one cycle. Were
    // it changed in between, the way out and back would differ: 200 + 2 - 7 = 195 instead of 200.
    Bar()->m_bShowQuickAccessBelow = bBelow;
    m_p->SetTheme(L"Office2013");
    const RECT moved = RectOf(children[0]);
    // Measured on the first child: from top 200 it goes to 202 with the quick access row above and
    // to 207 with it below.
    EXPECT_EQ(moved.top - before[0].top, bBelow ? 7 : 2);
    // Windows7 is not a flat theme, so this takes the offsets back and also leaves the second
    // round starting from the original positions.
    m_p->SetTheme(L"Windows7");
    for (size_t i = 0; i < children.size(); ++i) {
      const RECT now = RectOf(children[i]);
      EXPECT_TRUE(::EqualRect(&now, &before[i])) << i;
    }
  }
}

}  // namespace
