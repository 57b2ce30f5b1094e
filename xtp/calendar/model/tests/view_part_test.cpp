// The painted parts' values: the parent chain that unset colours and fonts
// follow, and the exchanges of fonts, colours and gradients through the
// XML and binary stores.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "xtp/calendar/model/XTPCalendarThemeFontValue.h"
#include "xtp/calendar/model/XTPCalendarViewPart.h"
#include "xtp/common/XTPPropExchangeArchive.h"
#include "xtp/common/XTPPropExchangeSection.h"
#include "xtp/common/XTPPropExchangeXMLNode.h"
#include "zel/testing/ArchiveBytes.h"
#include "zel/testing/TempDir.h"

namespace {

// Checks how a view part resolves its colours and fonts, and how those values pass through the XML
// and binary stores. Lookups start at the part and climb its parents, taking a custom value before
// a standard one at each level. The exchange tests save with one object and load into another,
// often preset to different values so that a field left untouched shows up. XmlFile and
// ArchiveFile hold the stored data between the two steps.
constexpr COLORREF kUnset = XTP_COLOR_UNSET;

// A part held by reference as the painters hold theirs.
struct Part {
  explicit Part(CXTPCalendarViewPart* pParent = nullptr) : p(new CXTPCalendarViewPart(pParent)) {}
  // Gives up the reference that construction made instead of deleting, because the part is
  // reference counted.
  ~Part() { p->InternalRelease(); }
  CXTPCalendarViewPart* operator->() const { return p; }
  CXTPCalendarViewPart* p;
};

TEST(CalendarViewPart, UnsetColoursComeFromTheFirstPartOfTheChainThatHasOne) {
  struct Case {
    const char* name;
    COLORREF childStandard, childCustom, parentStandard, parentCustom, expected;
  };
  // The nearer part wins even against a custom value further up: a child standard of RGB(7, 8, 9)
  // beats the parent's custom RGB(4, 5, 6). With nothing set anywhere the result is 0, not kUnset.
  const Case cases[] = {
      {"nothing anywhere", kUnset, kUnset, kUnset, kUnset, 0},
      {"the parent's standard", kUnset, kUnset, RGB(1, 2, 3), kUnset, RGB(1, 2, 3)},
      {"the parent's custom over its standard", kUnset, kUnset, RGB(1, 2, 3), RGB(4, 5, 6),
       RGB(4, 5, 6)},
      {"the part's standard before the parent", RGB(7, 8, 9), kUnset, RGB(1, 2, 3), RGB(4, 5, 6),
       RGB(7, 8, 9)},
      {"the part's custom wins", RGB(7, 8, 9), RGB(10, 11, 12), kUnset, RGB(4, 5, 6),
       RGB(10, 11, 12)},
      {"a custom without a standard", kUnset, RGB(10, 11, 12), RGB(1, 2, 3), kUnset,
       RGB(10, 11, 12)},
  };
  for (const Case& c : cases) {
    // Declared from the top down, so the wrappers release the child first and the grandparent
    // last.
    Part grandparent, parent(grandparent.p), child(parent.p);
    // Text and background follow one rule on separate values.
    child->m_clrTextColor.SetStandardValue(c.childStandard);
    child->m_clrTextColor.SetCustomValue(c.childCustom);
    parent->m_clrTextColor.SetStandardValue(c.parentStandard);
    parent->m_clrTextColor.SetCustomValue(c.parentCustom);
    child->m_clrBackground.SetStandardValue(c.childStandard);
    child->m_clrBackground.SetCustomValue(c.childCustom);
    parent->m_clrBackground.SetStandardValue(c.parentStandard);
    parent->m_clrBackground.SetCustomValue(c.parentCustom);
    // Wherever a nearer colour is expected, the grandparent holds a different one, so a text
    // colour lookup that climbed too far would return RGB(99, 99, 99).
    grandparent->m_clrTextColor.SetStandardValue(c.expected == 0 ? kUnset : RGB(99, 99, 99));
    EXPECT_EQ(child->GetTextColor(), c.expected) << c.name;
    EXPECT_EQ(child->GetBackgroundColor(), c.expected) << c.name;
  }
}

// The name must fit LF_FACESIZE, 32 characters including the terminator. Fields not set here stay
// zero.
LOGFONT Face(const wchar_t* pName, LONG lHeight) {
  LOGFONT lf = {};
  lf.lfHeight = lHeight;
  wcscpy(lf.lfFaceName, pName);
  return lf;
}

// A missing font gives a fixed text, so callers can compare the result without a null check.
std::wstring FaceOf(CFont* pFont) {
  LOGFONT lf = {};
  if (!pFont || !pFont->GetSafeHandle()) return L"(none)";
  ::GetObjectW(pFont->GetSafeHandle(), sizeof(lf), &lf);
  return lf.lfFaceName;
}

TEST(CalendarViewPart, FontsFollowTheChainCustomBeforeStandard) {
  Part parent, child(parent.p);
  EXPECT_EQ(child->GetTextFont(), &child->m_fntStandardText) << "nothing anywhere: its own";
  EXPECT_EQ(FaceOf(child->GetTextFont()), L"(none)");
  LOGFONT lf = Face(L"Parent Standard", -11);
  parent->m_fntStandardText.CreateFontIndirect(&lf);
  // Compared by address: the lookup returns the font object of the part that owns it, not a copy.
  EXPECT_EQ(child->GetTextFont(), &parent->m_fntStandardText);
  lf = Face(L"Parent Custom", -11);
  parent->m_fntCustomText.CreateFontIndirect(&lf);
  EXPECT_EQ(child->GetTextFont(), &parent->m_fntCustomText);
  lf = Face(L"Child Standard", -11);
  child->m_fntStandardText.CreateFontIndirect(&lf);
  // The child's standard font now hides the parent's custom one, the same rule as for colours.
  EXPECT_EQ(child->GetTextFont(), &child->m_fntStandardText);
}

// A store one exchange writes and a later one reads.
class XmlFile {
 public:
  // FALSE opens the exchange for saving. The root name has to match the one in Loader, and the
  // file is written only by Save.
  std::unique_ptr<CXTPPropExchangeXMLNode> Saver() {
    return std::make_unique<CXTPPropExchangeXMLNode>(FALSE, nullptr, L"Theme");
  }
  // A failed ASSERT leaves only this method, so the calling test carries on.
  void Save(CXTPPropExchangeXMLNode& px) { ASSERT_EQ(px.SaveToFile(Path().c_str()), S_OK); }
  std::unique_ptr<CXTPPropExchangeXMLNode> Loader() {
    auto px = std::make_unique<CXTPPropExchangeXMLNode>(TRUE, nullptr, L"Theme");
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(px->LoadFromFile(Path().c_str()));
    return px;
  }
  std::string Text() const { return m_dir.Read(L"theme.xml"); }
  std::wstring Path() const { return m_dir / L"theme.xml"; }

 private:
  zel::testing::TempDir m_dir;
};

TEST(CalendarViewPartExchange, ColoursAreWrittenAsHexOrMinusOneAndReadBack) {
  XmlFile file;
  {
    auto px = file.Saver();
    CXTPPaintManagerColor clr;
    clr.SetStandardValue(RGB(255, 0, 0));  // custom stays unset
    EXPECT_TRUE(CXTPCalendarViewPart::PX_Color(px.get(), L"Text", clr));
    file.Save(*px);
  }
  const std::string text = file.Text();
  // A COLORREF keeps red in its lowest byte, so RGB(255, 0, 0) is 0x0000FF and is written with red
  // last.
  EXPECT_NE(text.find("0000FF"), std::string::npos) << text;
  EXPECT_NE(text.find("-1"), std::string::npos) << text;
  auto px = file.Loader();
  CXTPPaintManagerColor clr;
  // Set beforehand to show that a stored -1 overwrites a custom colour with unset instead of
  // leaving it.
  clr.SetCustomValue(RGB(9, 9, 9));
  EXPECT_TRUE(CXTPCalendarViewPart::PX_Color(px.get(), L"Text", clr));
  EXPECT_EQ(clr.GetStandardColor(), RGB(255, 0, 0));
  EXPECT_EQ(clr.GetCustomColor(), kUnset);
}

TEST(CalendarViewPartExchange, ColourTextsAsStoredData) {
  struct Case {
    const wchar_t* stored;  // null: the property is missing
    COLORREF expected;
  };
  // Spaces are ignored, so "00 FF 00" reads as 0x00FF00, which is green. Text that is no number
  // gives 0, while a missing property gives unset.
  const Case cases[] = {
      {L"0000FF", RGB(255, 0, 0)}, {L" -1 ", kUnset},       {L"-1", kUnset},
      {L"00 FF 00", RGB(0, 255, 0)}, {L"not a colour", 0}, {nullptr, kUnset},
  };
  for (const Case& c : cases) {
    XmlFile file;
    {
      auto px = file.Saver();
      CXTPPropExchangeSection section(px->GetSection(L"Colour"));
      CString stored = c.stored ? c.stored : L"";
      if (c.stored) section->ExchangeProp(L"Standard", VT_LPSTR, &stored);
      // Keeps the section present in the file when "Standard" is not written, so the null case
      // tests a missing property and not a missing section.
      LONG nOther = 1;
      section->ExchangeProp(L"Other", VT_I4, &nOther);
      file.Save(*px);
    }
    auto px = file.Loader();
    CXTPPropExchangeSection section(px->GetSection(L"Colour"));
    // Matches none of the expected colours, so a value the exchange left alone would fail.
    COLORREF clr = RGB(1, 1, 1);
    EXPECT_TRUE(CXTPCalendarViewPart::PX_ColorValue(section, L"Standard", clr));
    EXPECT_EQ(clr, c.expected) << (c.stored ? c.stored : L"(missing)");
  }
  COLORREF clr = 0;
  // Without an exchange the call reports FALSE.
  EXPECT_FALSE(CXTPCalendarViewPart::PX_ColorValue(nullptr, L"Standard", clr));
}

TEST(CalendarViewPartExchange, AFaceNameTooLongForTheRecordIsCut) {
  XmlFile file;
  const std::wstring strLong(40, L'F');
  {
    auto px = file.Saver();
    CXTPPropExchangeSection section(px->GetSection(L"Font"));
    CString name = strLong.c_str();
    section->ExchangeProp(L"FaceName", VT_LPSTR, &name);
    LONG nHeight = -13;
    section->ExchangeProp(L"Height", VT_I4, &nHeight);
    file.Save(*px);
  }
  auto px = file.Loader();
  LOGFONT lf;
  // Filled with junk so that the zero weight and italic below can only come from the exchange
  // clearing the record.
  memset(&lf, 0x55, sizeof(lf));
  EXPECT_TRUE(CXTPCalendarViewPart::PX_LogFont(px.get(), L"Font", lf));
  // Of the 40 stored characters 31 remain, and the terminator takes the last of the 32 places.
  EXPECT_EQ(std::wstring(lf.lfFaceName), strLong.substr(0, 31));
  EXPECT_EQ(lf.lfHeight, -13);
  // A section without "Version" reads as version 1; the rest was zeroed.
  EXPECT_EQ(lf.lfWeight, 0);
  EXPECT_EQ(lf.lfItalic, 0);
}

TEST(CalendarViewPartExchange, AnotherVersionLeavesTheFontZeroed) {
  XmlFile file;
  {
    auto px = file.Saver();
    CXTPPropExchangeSection section(px->GetSection(L"Font"));
    LONG nVersion = 2, nHeight = -13;
    section->ExchangeProp(L"Version", VT_I4, &nVersion);
    section->ExchangeProp(L"Height", VT_I4, &nHeight);
    file.Save(*px);
  }
  auto px = file.Loader();
  // Starts with real values to show that a refused version still clears the record: the height
  // becomes 0, neither the old -20 nor the stored -13.
  LOGFONT lf = Face(L"Kept?", -20);
  EXPECT_FALSE(CXTPCalendarViewPart::PX_LogFont(px.get(), L"Font", lf));
  EXPECT_EQ(lf.lfHeight, 0);
  EXPECT_EQ(lf.lfFaceName[0], 0);
}

// The binary store over a memory file.
class ArchiveFile {
 public:
  template <class F>
  void Save(F&& f) {
    CMemFile file;
    {
      CArchive ar(&file, CArchive::store);
      auto* px = new CXTPPropExchangeArchive(ar);
      f(px);
      // The exchange works through ar, so it is released before the archive closes. Close then
      // flushes to the memory file, which has to happen before the bytes are taken.
      px->InternalRelease();
      ar.Close();
    }
    m_bytes = zel::testing::FileBytes(file);
  }
  template <class F>
  void Load(F&& f) {
    // The memory file works directly on this buffer. Being declared first, the copy outlives the
    // file and the archive, and m_bytes stays unchanged for another Load.
    zel::testing::Bytes copy = m_bytes;
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    auto* px = new CXTPPropExchangeArchive(ar);
    f(px);
    px->InternalRelease();
  }
  // Filled by Save and read by Load, so Save has to come first.
  zel::testing::Bytes m_bytes;
};

TEST(CalendarViewPartExchange, FontValuesRoundTripAndAnEmptyCustomFallsBack) {
  ArchiveFile file;
  {
    CXTPCalendarThemeFontValue font;
    LOGFONT lf = Face(L"Standard Face", -12);
    font.SetStandardLogFont(&lf);
    lf = Face(L"Custom Face", -14);
    lf.lfWeight = FW_BOLD;
    font.SetCustomLogFont(&lf);
    file.Save([&](CXTPPropExchange* px) { CXTPCalendarViewPart::PX_Font(px, L"Font", font); });
  }
  CXTPCalendarThemeFontValue font;
  file.Load([&](CXTPPropExchange* px) { CXTPCalendarViewPart::PX_Font(px, L"Font", font); });
  ASSERT_TRUE(font.IsCustomValue());
  EXPECT_EQ(FaceOf(font.GetStandardValue()), L"Standard Face");
  EXPECT_EQ(FaceOf(font.GetValue()), L"Custom Face");
  LOGFONT lf = {};
  ::GetObjectW(font.GetValue()->GetSafeHandle(), sizeof(lf), &lf);
  // Bold and -14 belong to the custom font alone, which shows that the two stored fonts were not
  // mixed up.
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfHeight, -14);

  // A saved value without a custom font: loading resets the custom one.
  ArchiveFile standardOnly;
  {
    CXTPCalendarThemeFontValue saved;
    LOGFONT lfStd = Face(L"Standard Face", -12);
    saved.SetStandardLogFont(&lfStd);
    standardOnly.Save([&](CXTPPropExchange* px) { CXTPCalendarViewPart::PX_Font(px, L"Font", saved); });
  }
  // Both stores hold "Standard Face" at -12, so the second load brings no change to the standard
  // font and must keep the same CFont object, not just an equal one.
  CFont* pStandardBefore = font.GetStandardValue();
  standardOnly.Load([&](CXTPPropExchange* px) { CXTPCalendarViewPart::PX_Font(px, L"Font", font); });
  EXPECT_FALSE(font.IsCustomValue());
  EXPECT_EQ(font.GetStandardValue(), pStandardBefore) << "an unchanged value keeps its font";
}

TEST(CalendarViewPartExchange, GradientsKeepBothColoursAndTheFactor) {
  ArchiveFile file;
  {
    CXTPPaintManagerColorGradient grad(RGB(10, 20, 30), RGB(40, 50, 60), 0.25f);
    // Only the dark colour gets a custom value, so a mix-up of the two colours would show. The
    // factor 0.25 differs from the 0.5 used when nothing is stored.
    grad.clrDark_.SetCustomValue(RGB(1, 2, 3));
    file.Save([&](CXTPPropExchange* px) {
      EXPECT_TRUE(CXTPCalendarViewPart::PX_GradientColor(px, L"Fill", grad));
    });
  }
  CXTPPaintManagerColorGradient grad;
  file.Load([&](CXTPPropExchange* px) {
    EXPECT_TRUE(CXTPCalendarViewPart::PX_GradientColor(px, L"Fill", grad));
  });
  EXPECT_EQ(grad.clrLight_.GetStandardColor(), RGB(10, 20, 30));
  EXPECT_EQ(grad.clrLight_.GetCustomColor(), kUnset);
  EXPECT_EQ(grad.clrDark_.GetStandardColor(), RGB(40, 50, 60));
  EXPECT_EQ(grad.clrDark_.GetCustomColor(), RGB(1, 2, 3));
  EXPECT_FLOAT_EQ(grad.fGradientFactor_, 0.25f);

  // Nothing stored: unset colours and the factor 0.5.
  XmlFile empty;
  {
    auto px = empty.Saver();
    // Gives the file some content, so it loads normally and only the "Fill" data is missing.
    LONG n = 1;
    px->ExchangeProp(L"Something", VT_I4, &n);
    empty.Save(*px);
  }
  auto px = empty.Loader();
  // Preset colours and 0.9 show that loading from missing data resets the gradient instead of
  // keeping what it held.
  CXTPPaintManagerColorGradient missing(RGB(1, 1, 1), RGB(2, 2, 2), 0.9f);
  CXTPCalendarViewPart::PX_GradientColor(px.get(), L"Fill", missing);
  EXPECT_EQ(missing.clrLight_.GetStandardColor(), kUnset);
  EXPECT_EQ(missing.clrDark_.GetStandardColor(), kUnset);
  EXPECT_FLOAT_EQ(missing.fGradientFactor_, 0.5f);
}

}  // namespace
