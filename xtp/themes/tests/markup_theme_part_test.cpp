// The markup theme parts: every part of the three style archives parses in
// the markup engine and holds the names its painter sets, none carries an
// event attribute, and loading and the caption setters keep to their rules.
#include <gtest/gtest.h>

#include <windows.h>

#include <minizip/unzip.h>

#include <string>
#include <vector>

#include "xtp/markup/XTPMarkupBrush.h"
#include "xtp/markup/XTPMarkupContext.h"
#include "xtp/markup/XTPMarkupEntryFunctions.h"
#include "xtp/markup/XTPMarkupObject.h"
#include "xtp/markup/XTPMarkupTextBlock.h"
#include "xtp/markup/XTPMarkupTextElement.h"
#include "xtp/markup/XTPMarkupUIElement.h"
#include "xtp/markup/XTPMarkupValues.h"
#include "xtp/themes/XTPMarkupThemePart.h"
#include "xtp/themes/XTPStyleArchive.h"
#include "zel/testing/DibTarget.h"
#include "zel/testing/Fuzz.h"

namespace {

// name is the path inside the archive and text the unpacked bytes. The first test passes name back
// to LoadPart and searches text for attribute names.
struct Entry {
  std::wstring name;
  std::string text;
};

// Every entry of an open archive with its bytes.
std::vector<Entry> ReadEntries(unzFile hZip) {
  std::vector<Entry> entries;
  // The walk ends at the first code other than UNZ_OK, be it the end of the list or an error, so a
  // directory that breaks off gives a shorter vector. The caller notices this by comparing the
  // size with nParts.
  for (int rc = unzGoToFirstFile(hZip); rc == UNZ_OK; rc = unzGoToNextFile(hZip)) {
    // The call below is told of one byte less than the buffer has. minizip writes no terminator
    // when a name fills the space it was given, so the zeroed last byte is what ends a name of 259
    // bytes or more.
    char szName[260] = {};
    unz_file_info64 info = {};
    if (unzGetCurrentFileInfo64(hZip, &info, szName, sizeof(szName) - 1, nullptr, 0, nullptr, 0) !=
        UNZ_OK)
      break;
    Entry entry;
    // One byte becomes one wide character, which is exact for ASCII names.
    for (const char* p = szName; *p; ++p) entry.name += static_cast<wchar_t>(*p);
    entry.text.resize(static_cast<size_t>(info.uncompressed_size));
    // The text has its full length before the entry is opened, so an entry that does not open is
    // still listed, with zero characters for its text. An entry of length zero skips the read.
    if (unzOpenCurrentFile(hZip) == UNZ_OK) {
      if (!entry.text.empty()) unzReadCurrentFile(hZip, entry.text.data(), unsigned(entry.text.size()));
      unzCloseCurrentFile(hZip);
    }
    entries.push_back(entry);
  }
  return entries;
}

bool EndsWith(const std::wstring& s, const wchar_t* suffix) {
  const std::wstring t(suffix);
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
// rfind from position 0 can match at the start and nowhere else, so this tests the prefix without
// searching the rest of the string.
bool StartsWith(const std::wstring& s, const wchar_t* prefix) { return s.rfind(prefix, 0) == 0; }

// The names a part must hold, by what its painter sets.
std::vector<const wchar_t*> RequiredNames(LPCWSTR lpszArchive, const std::wstring& path) {
  // Going through std::wstring compares the text, not the pointers. The Frame/ rules hold for the
  // Office 2013 and VS 2012 archives: there Frame/ButtonClose.xaml must hold Border, Canvas and
  // Fill, and Frame/BorderTop.xaml just Border. A path that matches no rule gives an empty list.
  const bool bModern = std::wstring(lpszArchive) != L"XTP_IDR_OFFICE2007SYSTEM_STYLE";
  if (path == L"RibbonGroupNormal.xaml" || path == L"RibbonGroupHighlighted.xaml")
    return {L"CaptionText"};
  if (StartsWith(path, L"RibbonFrameSystemMenu")) return {L"Caption"};
  if (bModern && StartsWith(path, L"Frame/Border")) return {L"Border"};
  if (bModern && StartsWith(path, L"Frame/Button")) return {L"Border", L"Canvas", L"Fill"};
  return {};
}

// Each test gets a context of its own. TearDown runs after the test body has ended, so the parts
// declared in a body are destroyed before the fixture gives up its reference to the context they
// were loaded with.
class MarkupThemeParts : public ::testing::Test {
 protected:
  void SetUp() override { m_pContext = new CXTPMarkupContext(); }
  void TearDown() override { m_pContext->Release(); }
  CXTPMarkupContext* m_pContext = nullptr;
};

}  // namespace

TEST_F(MarkupThemeParts, EveryPartOfEachArchiveParsesAndHoldsItsNames) {
  // nParts is an exact count: a part added to or taken from an archive needs its number changed
  // here.
  const struct {
    LPCWSTR lpszArchive;
    size_t nParts;
  } archives[] = {{L"XTP_IDR_OFFICE2007SYSTEM_STYLE", 78},
                  {L"XTP_IDR_OFFICE2013_STYLE", 64},
                  {L"XTP_IDR_VS2012_STYLE", 8}};
  for (const auto& a : archives) {
    SCOPED_TRACE(testing::Message() << "archive " << std::string(a.lpszArchive, a.lpszArchive + wcslen(a.lpszArchive)));
    CXTPStyleArchive archive;
    // A null module name means the running executable, so the style archives must be linked into
    // the test program as resources.
    ASSERT_TRUE(archive.Open(::GetModuleHandleW(nullptr), a.lpszArchive));
    // The list is complete before the first LoadPart, which works on the same handle. A walk mixed
    // with the loads would depend on which entry LoadPart leaves current.
    const std::vector<Entry> entries = ReadEntries(archive.GetHandle());
    EXPECT_EQ(entries.size(), a.nParts);
    size_t nNamed = 0;
    for (const Entry& entry : entries) {
      SCOPED_TRACE(std::string(entry.name.begin(), entry.name.end()));
      CXTPMarkupThemePart part;
      EXPECT_TRUE(part.LoadPart(archive.GetHandle(), entry.name.c_str(), m_pContext));
      // This one must stop the test, because the name checks below go through GetElement. The
      // markup is printed to show what did not parse.
      ASSERT_TRUE(part.HasElement()) << entry.text;
      for (const wchar_t* pszName : RequiredNames(a.lpszArchive, entry.name)) {
        EXPECT_NE(part.GetElement()->FindName(pszName), nullptr)
            << std::string(pszName, pszName + wcslen(pszName));
        ++nNamed;
      }
      // Event attributes fail in this markup engine by design: no part
      // may carry one.
      for (const char* pszEvent : {"Click=", "MouseEnter=", "MouseLeave=", "MouseMove=",
                                   "MouseLeftButtonDown=", "MouseLeftButtonUp=",
                                   "MouseRightButtonDown=", "MouseRightButtonUp=", "Checked=",
                                   "Unchecked=", "Indeterminate=", "GotFocus=", "LostFocus="})
        EXPECT_EQ(entry.text.find(pszEvent), std::string::npos) << pszEvent;
    }
    // Guards against an empty pass: if the paths no longer matched any rule in RequiredNames, the
    // name checks would run zero times and report nothing.
    EXPECT_GT(nNamed, 0u);
  }
}

TEST_F(MarkupThemeParts, LoadingKeepsTheElementWithoutArchiveOrEntry) {
  CXTPStyleArchive archive;
  ASSERT_TRUE(archive.Open(::GetModuleHandleW(nullptr), L"XTP_IDR_VS2012_STYLE"));
  CXTPMarkupThemePart part;
  EXPECT_FALSE(part.LoadPart(nullptr, L"Frame/BorderTop.xaml", m_pContext));
  EXPECT_FALSE(part.HasElement());
  ASSERT_TRUE(part.LoadPart(archive.GetHandle(), L"Frame/BorderTop.xaml", m_pContext));
  // Kept to compare identity: after the three failed loads below the part must hold this same
  // object, not an equal one parsed again.
  CXTPMarkupUIElement* pElement = part.GetElement();
  ASSERT_NE(pElement, nullptr);
  EXPECT_FALSE(part.LoadPart(nullptr, L"Frame/BorderTop.xaml", m_pContext));
  EXPECT_FALSE(part.LoadPart(archive.GetHandle(), L"Frame/NoSuchPart.xaml", m_pContext));
  // Differs from the path that loaded in letter case alone, so entry names are matched with case.
  EXPECT_FALSE(part.LoadPart(archive.GetHandle(), L"frame/bordertop.xaml", m_pContext));
  EXPECT_EQ(part.GetElement(), pElement);
  // A missing resource or bytes that are no archive open nothing.
  CXTPStyleArchive missing;
  EXPECT_FALSE(missing.Open(::GetModuleHandleW(nullptr), L"XTP_IDR_NO_SUCH_STYLE"));
  EXPECT_EQ(missing.GetHandle(), nullptr);
  const char szJunk[] = "not a zip archive at all, not even close";
  EXPECT_FALSE(missing.OpenMemory(szJunk, sizeof(szJunk)));
}

TEST_F(MarkupThemeParts, CaptionSettersChangeOnlyTheirTextBlock) {
  CXTPStyleArchive archive;
  ASSERT_TRUE(archive.Open(::GetModuleHandleW(nullptr), L"XTP_IDR_OFFICE2007SYSTEM_STYLE"));
  // One part with CaptionText, one with Caption, one with neither name, and one that is never
  // loaded.
  CXTPMarkupThemePart group, menu, plain, empty;
  ASSERT_TRUE(group.LoadPart(archive.GetHandle(), L"RibbonGroupNormal.xaml", m_pContext));
  ASSERT_TRUE(menu.LoadPart(archive.GetHandle(), L"RibbonFrameSystemMenuNormal.xaml", m_pContext));
  ASSERT_TRUE(plain.LoadPart(archive.GetHandle(), L"RibbonGroupRect.xaml", m_pContext));

  auto TextOf = [](CXTPMarkupThemePart& part, LPCWSTR lpszName) -> std::wstring {
    auto* pText = MarkupDynamicCast<CXTPMarkupTextBlock>(part.GetElement()->FindName(lpszName));
    if (!pText) return L"<none>";
    auto* pValue = MarkupDynamicCast<CXTPMarkupString>(pText->GetValue(CXTPMarkupTextBlock::m_pTextProperty));
    return pValue ? std::wstring(static_cast<LPCWSTR>(*pValue)) : L"";
  };
  group.SetCaptionText(L"Clipboard");
  group.SetCaption(L"ignored");  // the group part has no "Caption"
  EXPECT_EQ(TextOf(group, L"CaptionText"), L"Clipboard");
  group.SetCaptionColor(RGB(10, 20, 30));
  auto* pText = MarkupDynamicCast<CXTPMarkupTextBlock>(group.GetElement()->FindName(L"CaptionText"));
  auto* pBrush = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(
      pText->GetValue(CXTPMarkupTextElement::m_pForegroundProperty));
  ASSERT_NE(pBrush, nullptr);
  // The mask drops the top byte and leaves the three colour bytes of a COLORREF; RGB(10, 20, 30)
  // is 0x1E140A.
  EXPECT_EQ(pBrush->GetColor() & 0xFFFFFF, RGB(10, 20, 30));

  menu.SetCaption(L"File");
  menu.SetCaptionText(L"ignored");
  EXPECT_EQ(TextOf(menu, L"Caption"), L"File");
  EXPECT_EQ(TextOf(menu, L"CaptionText"), L"<none>");

  // Parts without the names, or without an element, change nothing.
  plain.SetCaptionText(L"x");
  plain.SetCaptionColor(RGB(1, 2, 3));
  plain.SetCaption(L"x");
  EXPECT_EQ(TextOf(plain, L"CaptionText"), L"<none>");
  empty.SetCaptionText(L"x");
  empty.SetCaption(L"x");
  EXPECT_FALSE(empty.HasElement());
  zel::testing::DibTarget target(20, 20);
  // Fill takes the colour as alpha, red, green, blue, while RGB() puts red in the lowest byte,
  // hence the two spellings of one colour here and below.
  target.Fill(0xFF123456);
  empty.Render(CDC::FromHandle(target.dc()), CRect(0, 0, 20, 20));
  EXPECT_TRUE(target.IsUniform(CRect(0, 0, 20, 20), RGB(0x12, 0x34, 0x56)));
  // A part renders into its rectangle only.
  plain.Render(CDC::FromHandle(target.dc()), CRect(5, 5, 15, 15));
  // Proves that at least one pixel inside the rectangle changed, not what was drawn. The pixel at
  // (2, 2) lies outside the rectangle and must keep the fill.
  EXPECT_FALSE(target.IsUniform(CRect(5, 5, 15, 15), RGB(0x12, 0x34, 0x56)));
  EXPECT_EQ(target.Pixel(2, 2), RGB(0x12, 0x34, 0x56));
}

// A part over a tree given directly, without an archive.
struct CPartOverText : CXTPMarkupThemePart {
  // The old element is released before the new one takes its place, so Parse can be called again
  // on the same part. When XTPMarkupParse returns null the part ends without an element, whereas
  // LoadPart keeps its element if the archive or entry is missing.
  BOOL Parse(CXTPMarkupContext* pContext, LPCWSTR lpszMarkup) {
    XTPMarkupRelease(m_pElement);
    m_pElement = XTPMarkupParse(pContext, lpszMarkup);
    return m_pElement != nullptr;
  }
};

TEST_F(MarkupThemeParts, CaptionSettersTouchOnlyATextBlockFoundFirst) {
  struct Case {
    const char* pszName;
    LPCWSTR lpszMarkup;
    bool bSet;  // the TextBlock named CaptionText gets text and colour
  } cases[] = {
      {"text block", L"<Border><TextBlock Name='CaptionText'/></Border>", true},
      {"a border of that name", L"<Border Name='CaptionText'><TextBlock/></Border>", false},
      // Depth first: the border inside the first child comes before the
      // text block that follows it.
      {"a border found first",
       L"<StackPanel><Border><Border Name='CaptionText'/></Border>"
       L"<TextBlock Name='CaptionText'/></StackPanel>",
       false},
  };
  for (const Case& c : cases) {
    CPartOverText part;
    ASSERT_TRUE(part.Parse(m_pContext, c.lpszMarkup)) << c.pszName;
    part.SetCaptionText(L"Clipboard");
    part.SetCaptionColor(RGB(10, 20, 30));
    // FindName returns the first object of that name whatever its type, so in the second and third
    // case this is a Border. The properties are then read from that same object, to show that the
    // setters left it alone.
    CXTPMarkupObject* pFound = part.GetElement()->FindName(L"CaptionText");
    ASSERT_NE(pFound, nullptr) << c.pszName;
    auto* pText = MarkupDynamicCast<CXTPMarkupString>(
        pFound->GetLocalValue(CXTPMarkupTextBlock::m_pTextProperty));
    auto* pBrush = MarkupDynamicCast<CXTPMarkupSolidColorBrush>(
        pFound->GetLocalValue(CXTPMarkupTextElement::m_pForegroundProperty));
    EXPECT_EQ(pText != nullptr, c.bSet) << c.pszName;
    EXPECT_EQ(pBrush != nullptr, c.bSet) << c.pszName;
    if (pText) EXPECT_STREQ(static_cast<LPCWSTR>(*pText), L"Clipboard");
    if (pBrush) EXPECT_EQ(pBrush->GetColor() & 0xFFFFFF, RGB(10, 20, 30));
  }
  // The later text block of the last case stays as it was.
  CPartOverText part;
  // Taken by index: a row put in before the third one must move this number too.
  ASSERT_TRUE(part.Parse(m_pContext, cases[2].lpszMarkup));
  part.SetCaptionText(L"Clipboard");
  CXTPMarkupObject* pPanel = part.GetElement();
  ASSERT_EQ(pPanel->GetLogicalChildCount(), 2);
  EXPECT_EQ(pPanel->GetLogicalChild(1)->GetLocalValue(CXTPMarkupTextBlock::m_pTextProperty), nullptr);
}

// A theme module of the host may bring its own style archive: damaged
// archives and parts load what they can and nothing else.
TEST_F(MarkupThemeParts, DamagedArchivesLoadWithoutHarm) {
  HMODULE hModule = ::GetModuleHandleW(nullptr);
  HRSRC hRes = ::FindResourceW(hModule, L"XTP_IDR_VS2012_STYLE", L"STYLE");
  ASSERT_NE(hRes, nullptr);
  const BYTE* pData = static_cast<const BYTE*>(::LockResource(::LoadResource(hModule, hRes)));
  // The resource memory belongs to the module and is not freed here; the sample is a copy that the
  // fuzzer can vary.
  const zel::testing::Bytes sample(pData, pData + ::SizeofResource(hModule, hRes));
  zel::testing::GuardedBuffer guarded;
  zel::testing::FuzzOptions options;
  options.count = 1500;
  const wchar_t* const kNames[] = {L"Frame/BorderLeft.xaml", L"Frame/BorderTop.xaml",
                                   L"Frame/ButtonClose.xaml", L"Frame/ButtonRestore.xaml"};
  zel::testing::FuzzBytes({sample}, [&](const zel::testing::Bytes& input) -> std::string {
    CXTPStyleArchive archive;
    // A refused input is as good an outcome as an opened one, and the results of LoadPart are not
    // compared either: what counts is that the calls return. The archive is local to the callback,
    // so it is gone before the next input goes into the shared buffer.
    if (!archive.OpenMemory(guarded.Place(input), DWORD(input.size()))) return {};
    for (const wchar_t* pszName : kNames) {
      CXTPMarkupThemePart part;
      part.LoadPart(archive.GetHandle(), pszName, m_pContext);
    }
    return {};
  }, options);
}
