// The font face and size combo boxes on a toolbar of a site that records
// the character formats they send: the face cache and its rules, faces that
// are not installed, the twips arithmetic as tables, the sizes of a raster
// face (through the enumeration seam) and of a TrueType face, the format
// asked before the list opens, the message boxes of bad sizes, and a
// robustness run over typed sizes.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <string>
#include <vector>

#include "mfc/core/Archive.h"
#include "mfc/core/File.h"
#include "mfc/win/Dc.h"
#include "mfc/win/Module.h"
#include "xtp/commandbars/XTPCommandBars.h"
#include "xtp/commandbars/XTPControlFontComboBox.h"
#include "xtp/commandbars/XTPControls.h"
#include "xtp/commandbars/XTPToolBar.h"
#include "xtp/commandbars/tests/CommandBarsTestSite.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "zel/testing/Fuzz.h"
#include "zel/testing/ModalDialogDriver.h"

namespace {

using zel::testing::ModalDialogDriver;
using CFontDesc = CXTPControlFontComboBoxList::CFontDesc;

// A toolbar holding one combo box; the formats of 0x1000 it receives.
template <class TCombo>
class CFormatTestBed {
 public:
  static constexpr int kId = 660;
  // The bar gets the combo as a raw pointer. The same rectangle, 150 wide, serves both kinds of
  // combo, yet the size combo reports a width of 50, so the widths are the controls' own.
  CFormatTestBed() {
    combo = new TCombo;
    bed.Add(kId, CRect(10, 2, 160, 24), combo);
    bed.site.AddCommandHandler(kId);
    bed.site.onMessage = [this](const CCommandBarsTestSite::Message& m) {
      if (m.message != XTPWM_CONTROLNOTIFY || !m.lParam) return;
      auto* pNM = reinterpret_cast<NMXTPCHARHDR*>(m.lParam);
      if (pNM->hdr.hdr.code == XTP_FN_SETFORMAT) formats.push_back(pNM->cf);
      // The callback gets the format by reference inside the sender's own structure, so what it
      // writes is what the combo reads back as the site's answer.
      if (pNM->hdr.hdr.code == XTP_FN_GETFORMAT && onGetFormat) onGetFormat(pNM->cf);
    };
  }
  // Popups are closed while the observer still works. It is then cut off by hand, because members
  // are destroyed in reverse order: formats and onGetFormat go before bed, and a notification sent
  // while bed comes down would reach a dead vector.
  ~CFormatTestBed() {
    bed.pCommandBars->ClosePopups();
    bed.site.onMessage = nullptr;
  }
  CXTPControlComboBoxList* List() const {
    return dynamic_cast<CXTPControlComboBoxList*>(combo->GetCommandBar());
  }
  std::vector<std::wstring> Items() const {
    std::vector<std::wstring> items;
    for (int i = 0; i < List()->GetCount(); ++i) {
      CString s;
      List()->GetText(i, s);
      items.push_back(static_cast<LPCWSTR>(s));
    }
    return items;
  }

  CCommandBarsTestBed bed;
  TCombo* combo = nullptr;  // held by the bar
  std::vector<CHARFORMATW> formats;
  std::function<void(CHARFORMATW&)> onGetFormat;
};

TEST(FontComboTest, TheListShowsTheCachedFacesOnceEachWithoutVerticalOnes) {
  CFormatTestBed<CXTPControlFontComboBox> t;
  EXPECT_EQ(t.combo->GetWidth(), 150);
  EXPECT_EQ(t.List()->m_nWidth, 250);
  EXPECT_TRUE(t.combo->GetDropDown());
  EXPECT_TRUE(t.combo->m_bAutoComplete);
  EXPECT_TRUE(::GetWindowLongW(t.List()->GetSafeHwnd(), GWL_STYLE) & LBS_SORT);
  auto& cache = CXTPControlFontComboBoxList::GetFontCache();
  ASSERT_GT(cache.GetSize(), 0);
  EXPECT_EQ(t.List()->GetCount(), static_cast<int>(cache.GetSize()));
  for (INT_PTR i = 0; i < cache.GetSize(); ++i) {
    SCOPED_TRACE(static_cast<LPCWSTR>(cache[i]->strFaceName));
    EXPECT_NE(cache[i]->strFaceName[0], L'@');
    EXPECT_NE(cache[i]->nCharSet, MAC_CHARSET);
    if (i > 0) {
      // Strictly less than zero proves two rules at once: the cache is in ordinal order and no
      // face is in it twice.
      EXPECT_LT(wcscmp(cache[i - 1]->strFaceName, cache[i]->strFaceName), 0);
    }
    const int nItem = t.List()->FindStringExact(-1, cache[i]->strFaceName);
    ASSERT_GE(nItem, 0);
    // The item carries the address of the cache's own entry, not a copy, so an entry has to
    // outlive the lists that were filled from it.
    EXPECT_EQ(t.List()->GetItemData(nItem), reinterpret_cast<DWORD_PTR>(cache[i]));
  }
}

TEST(FontComboTest, AddFontSkipsVerticalMacintoshAndRepeatedFacesAndKeepsTheOrder) {
  CXTPControlFontComboBoxList::EnumerateFonts();
  auto& cache = CXTPControlFontComboBoxList::GetFontCache();
  // The cache is static and shared by the tests of the process, so its size is compared with this
  // count and not with a fixed number.
  const INT_PTR nBefore = cache.GetSize();
  CXTPControlFontComboBoxList::AddFont(L"@Zel Vertical Face", L"", ANSI_CHARSET, 0, 0);
  CXTPControlFontComboBoxList::AddFont(L"Zel Mac Face", L"", MAC_CHARSET, 0, 0);
  EXPECT_EQ(cache.GetSize(), nBefore);
  CXTPControlFontComboBoxList::AddFont(L"Zel Test Face", L"Greek", GREEK_CHARSET, FF_SWISS, 0x200);
  CXTPControlFontComboBoxList::AddFont(L"Zel Test Face", L"Western", ANSI_CHARSET, FF_ROMAN, 0);
  // Ordinal: upper case sorts before lower case.
  CXTPControlFontComboBoxList::AddFont(L"Zel test face", L"", ANSI_CHARSET, 0, 0);
  // Three calls add two entries: the second has the name of the first and is dropped although its
  // script differs, so the first description wins. The third differs in case and counts as another
  // face.
  ASSERT_EQ(cache.GetSize(), nBefore + 2);
  INT_PTR nAt = -1;
  for (INT_PTR i = 0; i < cache.GetSize(); ++i)
    if (cache[i]->strFaceName == L"Zel Test Face") nAt = i;
  ASSERT_GE(nAt, 0);
  EXPECT_EQ(cache[nAt]->nCharSet, GREEK_CHARSET);
  EXPECT_EQ(cache[nAt]->strScript, L"Greek");
  EXPECT_EQ(cache[nAt]->dwFlags, 0x200u);
  ASSERT_LT(nAt + 1, cache.GetSize());
  EXPECT_EQ(cache[nAt + 1]->strFaceName, L"Zel test face");
}

TEST(FontComboTest, ExecutingReportsTheFaceAndItsCharacterSet) {
  CXTPControlFontComboBoxList::EnumerateFonts();
  CXTPControlFontComboBoxList::AddFont(L"Zel Greek Face", L"Greek", GREEK_CHARSET, FF_SWISS, 0);
  CFormatTestBed<CXTPControlFontComboBox> t;
  // A cached face reports its own character set and family, any other text DEFAULT_CHARSET and 0.
  // The third name is cut to 31 characters, because szFaceName has 32 places and the last one is
  // for the terminating null.
  const struct {
    const wchar_t* text;
    const wchar_t* face;
    BYTE nCharSet, nPitchAndFamily;
  } cases[] = {{L"Zel Greek Face", L"Zel Greek Face", GREEK_CHARSET, FF_SWISS},
               {L"No Such Face Installed", L"No Such Face Installed", DEFAULT_CHARSET, 0},
               {L"A face name longer than thirty-one characters",
                L"A face name longer than thirty-", DEFAULT_CHARSET, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    t.formats.clear();
    t.combo->SetEditText(c.text);
    t.combo->OnExecute();
    ASSERT_EQ(t.formats.size(), 1u);
    EXPECT_EQ(t.formats[0].dwMask, static_cast<DWORD>(CFM_FACE | CFM_CHARSET));
    EXPECT_STREQ(t.formats[0].szFaceName, c.face);
    EXPECT_EQ(t.formats[0].bCharSet, c.nCharSet);
    EXPECT_EQ(t.formats[0].bPitchAndFamily, c.nPitchAndFamily);
  }
  EXPECT_EQ(t.bed.site.m_commandCalls[CFormatTestBed<CXTPControlFontComboBox>::kId], 3);
  // An empty text sends nothing but still executes.
  t.formats.clear();
  t.combo->SetEditText(L"");
  t.combo->OnExecute();
  EXPECT_TRUE(t.formats.empty());
  EXPECT_EQ(t.bed.site.m_commandCalls[CFormatTestBed<CXTPControlFontComboBox>::kId], 4);
  // An item without its description ends the execution at once.
  const int nItem = t.List()->FindStringExact(-1, L"Zel Greek Face");
  ASSERT_GE(nItem, 0);
  t.List()->SetItemData(nItem, 0);
  t.combo->SetEditText(L"Zel Greek Face");
  t.combo->OnExecute();
  EXPECT_TRUE(t.formats.empty());
  // Still 4: with the item found but its data 0, not even the command reaches the site, unlike the
  // empty text above.
  EXPECT_EQ(t.bed.site.m_commandCalls[CFormatTestBed<CXTPControlFontComboBox>::kId], 4);
}

TEST(FontComboTest, CopiesAndLoadedListsRefillFromTheCache) {
  CXTPControlFontComboBoxList::EnumerateFonts();
  const int nCached = static_cast<int>(CXTPControlFontComboBoxList::GetFontCache().GetSize());
  CXTPControlFontComboBox source;
  auto* pSourceList = dynamic_cast<CXTPControlFontComboBoxList*>(source.GetCommandBar());
  ASSERT_NE(pSourceList, nullptr);
  pSourceList->m_nListStyle = 7;
  pSourceList->AddString(L"Only in the source");
  CXTPControl* pClone = source.Clone();
  auto* pCloneList = dynamic_cast<CXTPControlFontComboBoxList*>(pClone->GetCommandBar());
  ASSERT_NE(pCloneList, nullptr);
  EXPECT_NE(pCloneList, pSourceList);
  // The style is copied to the clone, the strings are not: its list is built from the cache, so
  // the count is that of the cache and the extra string is missing.
  EXPECT_EQ(pCloneList->m_nListStyle, 7);
  EXPECT_EQ(pCloneList->GetCount(), nCached);
  EXPECT_LT(pCloneList->FindStringExact(-1, L"Only in the source"), 0);
  pClone->InternalRelease();

  CMemFile file;
  {
    // The block ends the archive before the file is rewound: a CArchive buffers what it stores and
    // writes the rest out when it is destroyed.
    CArchive ar(&file, CArchive::store);
    CXTPPropExchangeArchive px(ar);
    pSourceList->DoPropExchange(&px);
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  CXTPPropExchangeArchive px(ar);
  CXTPControlFontComboBox loaded;
  auto* pLoadedList = dynamic_cast<CXTPControlFontComboBoxList*>(loaded.GetCommandBar());
  pLoadedList->AddString(L"Only before loading");
  pLoadedList->DoPropExchange(&px);
  EXPECT_EQ(pLoadedList->m_nListStyle, 7);
  // The count equals the cache again, so loading drops the string added before it instead of
  // appending to it.
  EXPECT_EQ(pLoadedList->GetCount(), nCached);
}

TEST(SizeComboTest, TwipsAndTextConvertBothWays) {
  // A point is 20 twips and the text is rounded to half points: 244 is 12.2 and reads 12, 230 is
  // 11.5 exactly, INT_MAX is 107374182.35 and reads 107374182.5. A negative value has no text.
  const struct {
    int nTwips;
    const wchar_t* text;
  } toText[] = {{240, L"12"}, {250, L"12.5"},           {244, L"12"}, {230, L"11.5"}, {0, L"0"},
                {-1, L""},    {INT_MAX, L"107374182.5"}};
  for (const auto& c : toText)
    EXPECT_EQ(CXTPControlSizeComboBox::TwipsToText(c.nTwips), c.text) << c.nTwips;
  // Two codes stand beside the sizes: -1 for an empty or blank text, -2 for one that is not a
  // number as a whole, such as 12pt or nan. A negative number becomes 0, one too large for an int
  // stops at INT_MAX, and 8.04, which is 160.8 twips, gives 160.
  const struct {
    const wchar_t* text;
    int nTwips;
  } toTwips[] = {{L"11.5", 230}, {L" \t12 ", 240}, {L"0.5", 10},        {L"2000", 40000},
                 {L"12pt", -2},  {L"", -1},        {L" \t ", -1},       {L"-4", 0},
                 {L"abc", -2},   {L"nan", -2},     {L"1e300", INT_MAX}, {L"8.04", 160}};
  for (const auto& c : toTwips)
    EXPECT_EQ(CXTPControlSizeComboBox::TextToTwips(c.text), c.nTwips) << c.text;
}

TEST(SizeComboTest, ExecutingSendsTheHeightOrShowsWhyNot) {
  CFormatTestBed<CXTPControlSizeComboBox> t;
  EXPECT_EQ(t.combo->GetWidth(), 50);
  EXPECT_TRUE(t.combo->GetDropDown());
  const std::wstring caption = AfxGetAppName();
  // The limits of 1 and 1638 points are 20 and 32760 twips, both still accepted; 0.5 is 10 twips
  // and 2000 is 40000, so both fall outside. -3 gets the range message, in line with TextToTwips
  // giving 0 for negative numbers. An empty text sends and shows nothing.
  const struct {
    const wchar_t* text;
    int nHeight;             // 0: no format sent
    const wchar_t* message;  // null: no message box
  } cases[] = {{L"11.5", 230, nullptr},
               {L"1", 20, nullptr},
               {L"1638", 32760, nullptr},
               {L"0.5", 0, L"The number must be between 1 and 1638."},
               {L"2000", 0, L"The number must be between 1 and 1638."},
               {L"-3", 0, L"The number must be between 1 and 1638."},
               {L"12pt", 0, L"This is not a valid number."},
               {L"", 0, nullptr}};
  int nExecuted = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    t.formats.clear();
    t.combo->SetEditText(c.text);
    std::wstring shown;
    {
      // The driver has to be in place before OnExecute, which does not return while a message box
      // is open: the steps read its text and then answer it. With no box, shown stays empty and
      // the driver counts 0.
      ModalDialogDriver drive(caption,
                              {[&](HWND h) { shown = ModalDialogDriver::MessageBoxText(h); },
                               [](HWND h) { ModalDialogDriver::Answer(h, IDOK); }},
                              5000);
      t.combo->OnExecute();
      EXPECT_EQ(drive.DialogsSeen(), c.message ? 1 : 0);
      EXPECT_FALSE(drive.TimedOut());
    }
    EXPECT_EQ(shown, c.message ? c.message : L"");
    if (c.nHeight) {
      ASSERT_EQ(t.formats.size(), 1u);
      EXPECT_EQ(t.formats[0].dwMask, static_cast<DWORD>(CFM_SIZE));
      EXPECT_EQ(t.formats[0].yHeight, c.nHeight);
    } else {
      EXPECT_TRUE(t.formats.empty());
    }
    // The command reaches the site in every case.
    EXPECT_EQ(t.bed.site.m_commandCalls[CFormatTestBed<CXTPControlSizeComboBox>::kId], ++nExecuted);
  }
}

// A face of three raster fonts whose character heights are 20, 13 and 16.
int WINAPI EnumRasterFace(HDC, LPCWSTR, FONTENUMPROCW proc, LPARAM lParam) {
  // The heights come out of order to show that the list sorts them. tmHeight includes the internal
  // leading, so height 20 is given as 23 with a leading of 3, which has to be taken off again.
  for (int nHeight : {20, 13, 16}) {
    LOGFONTW lf = {};
    TEXTMETRICW tm = {};
    tm.tmHeight = nHeight + 3;
    tm.tmInternalLeading = 3;
    if (!proc(&lf, &tm, RASTER_FONTTYPE, lParam)) return 0;
  }
  return 1;
}

TEST(SizeComboTest, ARasterFaceListsItsSizesInOrderAndATrueTypeFaceTheStandardOnes) {
  CFormatTestBed<CXTPControlSizeComboBox> t;
  HDC hScreen = ::GetDC(nullptr);
  CDC dc;
  dc.Attach(hScreen);
  // The expected numbers hold at 96 pixels per inch, where a pixel is 1440 / 96 = 15 twips: 13
  // gives 195, 16 gives 240 and 20 gives 300.
  ASSERT_EQ(::GetDeviceCaps(hScreen, LOGPIXELSY), 96);
  auto* pfnOld = CXTPControlSizeComboBox::s_pfnEnumFontFamilies;
  CXTPControlSizeComboBox::s_pfnEnumFontFamilies = EnumRasterFace;
  t.combo->FillSizes(&dc, L"Zel Raster");
  CXTPControlSizeComboBox::s_pfnEnumFontFamilies = pfnOld;
  EXPECT_EQ(t.Items(), (std::vector<std::wstring>{L"10", L"12", L"15"}));
  std::vector<DWORD_PTR> data;
  for (int i = 0; i < t.List()->GetCount(); ++i) data.push_back(t.List()->GetItemData(i));
  // The data keeps the exact twips while the text is rounded: 195 is 9.75 points and is listed as
  // 10.
  EXPECT_EQ(data, (std::vector<DWORD_PTR>{195, 240, 300}));
  // A size already listed by its text is not added again.
  t.combo->AddSize(241);
  EXPECT_EQ(t.List()->GetCount(), 3);
  t.combo->AddSize(220);
  EXPECT_EQ(t.Items(), (std::vector<std::wstring>{L"10", L"11", L"12", L"15"}));

  // A face of the system: a TrueType (or other outline) face lists the 16
  // standard sizes.
  t.combo->FillSizes(&dc, L"Zel Raster");  // no such face: nothing
  t.combo->FillSizes(&dc, L"");
  // The four sizes from before are gone too, so FillSizes empties the list even when it finds
  // nothing to put in.
  EXPECT_EQ(t.List()->GetCount(), 0);
  CString strOutline;
  for (INT_PTR i = 0; i < CXTPControlFontComboBoxList::GetFontCache().GetSize(); ++i) {
    CFontDesc* pDesc = CXTPControlFontComboBoxList::GetFontCache()[i];
    // Other tests put invented faces into the shared cache, and one of them carries the 0x200
    // flag; the prefix test keeps it out, as a face that is not installed would list no sizes.
    if ((pDesc->dwFlags & 0x200) && pDesc->strFaceName.Left(4) != L"Zel ")
      strOutline = pDesc->strFaceName;
  }
  if (strOutline.IsEmpty()) {
    CXTPControlFontComboBoxList::EnumerateFonts();
    for (INT_PTR i = 0; i < CXTPControlFontComboBoxList::GetFontCache().GetSize(); ++i)
      if (CXTPControlFontComboBoxList::GetFontCache()[i]->dwFlags & 0x200)
        strOutline = CXTPControlFontComboBoxList::GetFontCache()[i]->strFaceName;
  }
  ASSERT_FALSE(strOutline.IsEmpty());
  t.combo->FillSizes(&dc, strOutline);
  EXPECT_EQ(t.Items(),
            (std::vector<std::wstring>{L"8", L"9", L"10", L"11", L"12", L"14", L"16", L"18", L"20",
                                       L"22", L"24", L"26", L"28", L"36", L"48", L"72"}));
  // Detached first, because a CDC that still holds its handle deletes it in its destructor, and a
  // handle from GetDC has to go to ReleaseDC.
  dc.Detach();
  ::ReleaseDC(nullptr, hScreen);
}

TEST(SizeComboTest, OpeningAsksTheSiteForTheFormatFirst) {
  CFormatTestBed<CXTPControlSizeComboBox> t;
  t.combo->AddString(L"kept");
  // A site that does not answer leaves the list as it was.
  ASSERT_TRUE(t.bed.pBar->SetOpenPopup(t.combo->GetIndex(), FALSE));
  EXPECT_EQ(t.Items(), (std::vector<std::wstring>{L"kept"}));
  t.bed.pBar->SetOpenPopup(-1, FALSE);
  // One that does fills the sizes of its face.
  int nAsked = 0;
  t.onGetFormat = [&](CHARFORMATW& cf) {
    ++nAsked;
    EXPECT_EQ(cf.cbSize, sizeof(CHARFORMATW));
    EXPECT_EQ(cf.dwMask, 0u);
    cf.dwMask = CFM_FACE | CFM_CHARSET;
    wcscpy(cf.szFaceName, L"Zel Raster");
  };
  auto* pfnOld = CXTPControlSizeComboBox::s_pfnEnumFontFamilies;
  CXTPControlSizeComboBox::s_pfnEnumFontFamilies = EnumRasterFace;
  ASSERT_TRUE(t.bed.pBar->SetOpenPopup(t.combo->GetIndex(), FALSE));
  CXTPControlSizeComboBox::s_pfnEnumFontFamilies = pfnOld;
  EXPECT_EQ(nAsked, 1);
  EXPECT_EQ(t.Items(), (std::vector<std::wstring>{L"10", L"12", L"15"}));
  t.bed.pBar->SetOpenPopup(-1, FALSE);
}

TEST(SizeComboTest, TypedSizesAlwaysGiveAValueOrACode) {
  zel::testing::FuzzOptions options;
  options.count = 20000;
  options.grammar.delimiters = L" \t.,+-eE";
  zel::testing::FuzzText(
      {L"11.5", L" 12 ", L"0.5", L"1e3", L"-4", L"72"},
      [](const std::wstring& text) {
        const int nTwips = CXTPControlSizeComboBox::TextToTwips(text.c_str());
        CString strTrimmed = text.c_str();
        strTrimmed.Trim(L" \t");
        // Both directions are checked: -1 for a text with something in it fails, and so does any
        // other value for a blank one.
        if ((nTwips == -1) != (strTrimmed.IsEmpty() != 0))
          return std::string("-1 is for empty texts only");
        if (nTwips < -2) return std::string("a twips value below -2");
        // A size that comes out of typed text, INT_MAX included, has to be showable again; an
        // empty text is the answer for a negative value.
        if (nTwips >= 0 && CXTPControlSizeComboBox::TwipsToText(nTwips).IsEmpty())
          return std::string("no text for a size");
        return std::string();
      },
      options);
}

}  // namespace
