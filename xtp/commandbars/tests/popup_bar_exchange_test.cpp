// The popup bar's own keys in the saved layout: a round trip through a
// binary archive and through sections, the keys older schemas lack, and
// damaged binary records.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "mfc/Core.h"
#include "mfc/win/BarLayout.h"
#include "xtp/commandbars/XTPControlPopup.h"
#include "xtp/commandbars/XTPPopupBar.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeIniFile.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/TempDir.h"

namespace {

using zel::testing::Bytes;

// A popup whose every saved value differs from its default.
CXTPPopupBar* MakeChanged() {
  // The caller owns the returned bar and must give it back with InternalRelease. The values here
  // and the checks in ExpectChanged form a pair: a property added to one belongs in the other too.
  auto* pBar = new CXTPPopupBar;
  pBar->SetTearOffPopup(L"Tools", 700, 250);
  pBar->m_rcBorders = CRect(1, 2, 3, 5);
  pBar->m_bShowShadow = FALSE;
  pBar->m_bDoubleGripper = TRUE;
  pBar->m_bContextMenu = TRUE;
  return pBar;
}

// The schema goes in before DoPropExchange because the exchange reads it to decide which keys take
// part; 39 is above the highest step tested below, 20, so the full set is written.
Bytes StoreBinary(CXTPPopupBar* pBar) {
  return zel::testing::ArchiveBytes([&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = 39;
    pBar->DoPropExchange(&px);
  });
}

// Reads with the schema StoreBinary wrote by default. Exceptions raised by a damaged record are
// not caught here but pass to the caller, which the damage test relies on.
void LoadBinary(CXTPPopupBar* pBar, const Bytes& bytes, int nSchema = 39) {
  zel::testing::LoadArchive(bytes, [&](CArchive& ar) {
    CXTPPropExchangeArchive px(ar);
    px.m_nSchema = nSchema;
    pBar->DoPropExchange(&px);
  });
}

void ExpectChanged(const CXTPPopupBar* pBar) {
  EXPECT_TRUE(pBar->IsTearOffPopup());
  EXPECT_EQ(pBar->m_strTearOffCaption, CString(L"Tools"));
  EXPECT_EQ(pBar->m_nTearOffID, 700u);
  EXPECT_EQ(pBar->m_nTearOffWidth, 250);
  EXPECT_EQ(pBar->m_rcBorders, CRect(1, 2, 3, 5));
  EXPECT_FALSE(pBar->m_bShowShadow);
  EXPECT_TRUE(pBar->m_bDoubleGripper);
  EXPECT_TRUE(pBar->m_bContextMenu);
  // MakeChanged never touches this style bit. It is cleared by loading itself, which happens from
  // schema 20 on, as the table in the next test shows.
  EXPECT_FALSE(pBar->m_dwStyle & CBRS_GRIPPER);
}

TEST(PopupBarExchangeTest, TheBinaryRecordRoundTrips) {
  CXTPPopupBar* pSaved = MakeChanged();
  Bytes bytes = StoreBinary(pSaved);
  auto* pLoaded = new CXTPPopupBar;
  LoadBinary(pLoaded, bytes);
  ExpectChanged(pLoaded);
  pLoaded->InternalRelease();
  pSaved->InternalRelease();
}

// Sections name their keys, so a record read under an older schema skips
// the keys that schema did not have and keeps their defaults.
TEST(PopupBarExchangeTest, OlderSchemasSkipTheKeysTheyLacked) {
  zel::testing::TempDir dir;
  std::wstring strIni = dir / L"popup.ini";
  CXTPPopupBar* pSaved = MakeChanged();
  {
    // The first argument chooses the direction: FALSE stores, TRUE loads further down. The
    // enclosing block destroys the section before the file's text is read back and checked.
    auto* pIni = new CXTPPropExchangeIniFile(FALSE, nullptr, L"Popup");
    pIni->AssignFile(strIni.c_str());
    CXTPPropExchangeSection px(pIni);
    px->m_nSchema = 39;
    pSaved->DoPropExchange(px);
  }
  pSaved->InternalRelease();
  std::string strFile = dir.Read(L"popup.ini");
  EXPECT_NE(strFile.find("TearOffCaption=Tools"), std::string::npos) << strFile;

  // The file is written once at schema 39, so only the reader's schema varies. Going down the
  // rows, 4 adds the borders and shadow, 9 the double gripper, 19 the context menu flag, and 20
  // drops the gripper style. The tear-off keys are already read at 3.
  const struct {
    int nSchema;
    BOOL bBorders;  // borders and shadow
    BOOL bDoubleGripper;
    BOOL bContextMenu;
    BOOL bGripperStyle;
  } cases[] = {{3, FALSE, FALSE, FALSE, TRUE},
               {4, TRUE, FALSE, FALSE, TRUE},
               {9, TRUE, TRUE, FALSE, TRUE},
               {19, TRUE, TRUE, TRUE, TRUE},
               {20, TRUE, TRUE, TRUE, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nSchema);
    auto* pLoaded = new CXTPPopupBar;
    auto* pIni = new CXTPPropExchangeIniFile(TRUE, nullptr, L"Popup");
    pIni->AssignFile(strIni.c_str());
    CXTPPropExchangeSection px(pIni);
    px->m_nSchema = c.nSchema;
    pLoaded->DoPropExchange(px);
    EXPECT_TRUE(pLoaded->IsTearOffPopup());
    EXPECT_EQ(pLoaded->m_nTearOffID, 700u);
    // A skipped key leaves the constructor's value. At schema 3 the borders stay (2, 4, 2, 4) and
    // the shadow stays on; at schema 4 the saved (1, 2, 3, 5) and FALSE replace them, hence the
    // negated flag on the next check.
    EXPECT_EQ(pLoaded->m_rcBorders, c.bBorders ? CRect(1, 2, 3, 5) : CRect(2, 4, 2, 4));
    EXPECT_EQ(pLoaded->m_bShowShadow, !c.bBorders);
    EXPECT_EQ(pLoaded->m_bDoubleGripper, c.bDoubleGripper);
    EXPECT_EQ(pLoaded->m_bContextMenu, c.bContextMenu);
    EXPECT_EQ((pLoaded->m_dwStyle & CBRS_GRIPPER) != 0, c.bGripperStyle != FALSE);
    pLoaded->InternalRelease();
  }
}

// Each of the 3000 altered records has two good outcomes: it loads, or it raises
// CArchiveException. A returned non-empty string reports a fault.
TEST(PopupBarExchangeTest, DamagedBinaryRecordsLoadCleanlyOrRaiseTheArchiveException) {
  CXTPPopupBar* pSaved = MakeChanged();
  const std::vector<Bytes> samples = {StoreBinary(pSaved)};
  pSaved->InternalRelease();
  zel::testing::FuzzOptions fuzz;
  fuzz.count = 3000;
  zel::testing::FuzzBytes(samples, [](const Bytes& bytes) -> std::string {
    auto* pLoaded = new CXTPPopupBar;
    std::string strFault;
    // CArchiveException derives from CException, so its handler has to come first or the general
    // one would report it as a fault. MFC exceptions are caught by pointer and freed with Delete.
    try {
      LoadBinary(pLoaded, bytes);
    } catch (CArchiveException* e) {
      e->Delete();
    } catch (CException* e) {
      e->Delete();
      strFault = "a framework exception other than the archive's";
    }
    // A stored character takes at least one byte, so a caption with more characters than the
    // record has bytes cannot have come from it. This also runs after an exception, when the bar
    // may be half loaded.
    if (pLoaded->m_strTearOffCaption.GetLength() > static_cast<int>(bytes.size()))
      strFault = "a caption longer than the record";
    pLoaded->InternalRelease();
    return strFault;
  }, fuzz);
}

// The popup control saves its bar's id and reads it back as the pending
// id the layout resolves; old schemas also carried its style, which a
// named store holds under the key the control record reads from schema 18.
TEST(PopupBarExchangeTest, APopupControlKeepsItsBarsIdAndOldStyle) {
  zel::testing::TempDir dir;
  std::wstring strIni = dir / L"control.ini";
  {
    CXTPControlPopup* pSaved = CXTPControlPopup::CreatePopupControl(xtpControlPopup);
    auto* pBar = new CXTPPopupBar;
    pBar->m_nBarID = 1234;
    pSaved->SetCommandBar(pBar);
    // Drops the test's own reference. The control still needs the bar when DoPropExchange saves
    // its id, 1234, a few lines on.
    pBar->InternalRelease();
    pSaved->m_buttonStyle = xtpButtonIconAndCaption;
    auto* pIni = new CXTPPropExchangeIniFile(FALSE, nullptr, L"Control");
    pIni->AssignFile(strIni.c_str());
    CXTPPropExchangeSection px(pIni);
    px->m_nSchema = 10;
    pSaved->DoPropExchange(px);
    pSaved->InternalRelease();
  }
  // The file was written at schema 10, which includes the style. A reader at 4 does not look for
  // it and keeps the automatic style; 5 and 17 read it as the popup's own key, 18 through the
  // control record.
  const struct {
    int nSchema;
    XTPButtonStyle expected;
  } cases[] = {{4, xtpButtonAutomatic}, {5, xtpButtonIconAndCaption},
               {17, xtpButtonIconAndCaption}, {18, xtpButtonIconAndCaption}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nSchema);
    auto* pLoaded = new CXTPControlPopup;
    auto* pIni = new CXTPPropExchangeIniFile(TRUE, nullptr, L"Control");
    pIni->AssignFile(strIni.c_str());
    CXTPPropExchangeSection px(pIni);
    px->m_nSchema = c.nSchema;
    pLoaded->DoPropExchange(px);
    EXPECT_EQ(pLoaded->m_nCommandBarId, 1234u);
    EXPECT_EQ(pLoaded->m_buttonStyle, c.expected);
    pLoaded->InternalRelease();
  }
}

}  // namespace
