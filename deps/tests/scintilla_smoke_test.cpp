// Static Scintilla registers its window classes under our names, edits UTF-8
// text, and takes the HTML lexer from our trimmed Lexilla.
#include <gtest/gtest.h>

#include <windows.h>

#include <Scintilla.h>
#include <SciLexer.h>
#include <ILexer.h>
#include <Lexilla.h>

#include <set>
#include <string>
#include <vector>

namespace {

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

bool ClassExists(const wchar_t *name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  return GetClassInfoExW(Instance(), name, &wc) != 0;
}

// One editor as a child of a message-only window, so nothing is ever shown.
class Editor {
public:
  Editor() {
    parent_ = CreateWindowExW(0, L"STATIC", L"parent", 0, 0, 0, 0, 0, HWND_MESSAGE,
                              nullptr, Instance(), nullptr);
    if (parent_) {
      hwnd_ = CreateWindowExW(0, L"ZelScintilla", L"", WS_CHILD, 0, 0, 400, 300, parent_,
                              nullptr, Instance(), nullptr);
    }
  }
  ~Editor() {
    if (hwnd_) DestroyWindow(hwnd_);
    if (parent_) DestroyWindow(parent_);
  }
  Editor(const Editor &) = delete;
  Editor &operator=(const Editor &) = delete;

  HWND hwnd() const { return hwnd_; }
  sptr_t Send(UINT message, uptr_t w = 0, sptr_t l = 0) const {
    return SendMessageW(hwnd_, message, w, l);
  }
  std::string Text() const {
    const auto length = static_cast<size_t>(Send(SCI_GETLENGTH));
    std::string text(length + 1, '\0');
    const auto got = static_cast<size_t>(Send(SCI_GETTEXT, length + 1,
                                              reinterpret_cast<sptr_t>(text.data())));
    text.resize(got);
    return text;
  }

private:
  HWND parent_ = nullptr;
  HWND hwnd_ = nullptr;
};

// Scintilla registers its classes once per process (the call tip and list box
// classes only with the first editor, through std::call_once), so the suite
// registers once and the release test comes last.
class ScintillaSmoke : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registered_ = Scintilla_RegisterClasses(Instance()) != 0; }
  static void TearDownTestSuite() {
    if (registered_) Scintilla_ReleaseResources();
    registered_ = false;
  }
  void SetUp() override { ASSERT_TRUE(registered_) << "Scintilla_RegisterClasses failed"; }

  static bool registered_;
};
bool ScintillaSmoke::registered_ = false;

TEST_F(ScintillaSmoke, RegistersItsClassesUnderOurNames) {
  EXPECT_TRUE(ClassExists(L"ZelScintilla"));
  EXPECT_FALSE(ClassExists(L"Scintilla"));

  Editor editor;
  ASSERT_NE(editor.hwnd(), nullptr) << GetLastError();
  wchar_t name[64] = {};
  ASSERT_GT(GetClassNameW(editor.hwnd(), name, 64), 0);
  EXPECT_STREQ(name, L"ZelScintilla");

  // The call tip and list box classes come with the first editor window.
  EXPECT_TRUE(ClassExists(L"ZelCallTip"));
  EXPECT_TRUE(ClassExists(L"ZELListBoxX"));
  EXPECT_FALSE(ClassExists(L"CallTip"));
  EXPECT_FALSE(ClassExists(L"ListBoxX"));
}

size_t CodePoints(const std::string &utf8) {
  size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xc0) != 0x80;
  return n;
}

std::wstring Wide(const std::string &utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                    nullptr, 0);
  std::wstring out(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

TEST_F(ScintillaSmoke, Utf8TextRoundTrips) {
  Editor editor;
  ASSERT_NE(editor.hwnd(), nullptr);
  editor.Send(SCI_SETCODEPAGE, SC_CP_UTF8);
  ASSERT_EQ(editor.Send(SCI_GETCODEPAGE), SC_CP_UTF8);

  const std::vector<std::string> texts = {
      "plain ASCII",
      "Gr\xc3\xbc\xc3\x9f" "e, Stra\xc3\x9f" "e \xe2\x80\x93 caf\xc3\xa9",
      "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae\xe3\x83\x86\xe3\x82\xad\xe3\x82\xb9\xe3\x83\x88",
      "emoji \xf0\x9f\x98\x80 outside the BMP\r\nsecond line\nthird",
      "",
  };
  for (const std::string &text : texts) {
    SCOPED_TRACE(text);
    editor.Send(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(text.c_str()));
    EXPECT_EQ(editor.Send(SCI_GETLENGTH), static_cast<sptr_t>(text.size()));
    EXPECT_EQ(editor.Text(), text);
    EXPECT_EQ(editor.Send(SCI_COUNTCHARACTERS, 0, static_cast<sptr_t>(text.size())),
              static_cast<sptr_t>(CodePoints(text)));

    // The Win32 side hands the same text out as UTF-16.
    const std::wstring wide = Wide(text);
    ASSERT_EQ(editor.Send(WM_GETTEXTLENGTH), static_cast<sptr_t>(wide.size()));
    std::wstring got(wide.size() + 1, L'\0');
    const auto n = editor.Send(WM_GETTEXT, got.size(), reinterpret_cast<sptr_t>(got.data()));
    got.resize(static_cast<size_t>(n));
    EXPECT_EQ(got, wide);
  }
}

TEST_F(ScintillaSmoke, LexillaHoldsOnlyTheHtmlLexers) {
  std::set<std::string> names;
  const int count = GetLexerCount();
  for (int i = 0; i < count; ++i) {
    char name[64] = {};
    GetLexerName(static_cast<unsigned>(i), name, sizeof name);
    names.insert(name);
  }
  EXPECT_EQ(names, (std::set<std::string>{"hypertext", "xml", "phpscript"}));
  EXPECT_EQ(CreateLexer("cpp"), nullptr);
  EXPECT_EQ(CreateLexer("no such lexer"), nullptr);
}

TEST_F(ScintillaSmoke, HtmlLexerStylesMarkup) {
  Editor editor;
  ASSERT_NE(editor.hwnd(), nullptr);
  Scintilla::ILexer5 *lexer = CreateLexer("hypertext");
  ASSERT_NE(lexer, nullptr);
  EXPECT_EQ(lexer->GetIdentifier(), SCLEX_HTML);
  editor.Send(SCI_SETILEXER, 0, reinterpret_cast<sptr_t>(lexer));
  EXPECT_EQ(editor.Send(SCI_GETLEXER), SCLEX_HTML);
  char language[32] = {};
  editor.Send(SCI_GETLEXERLANGUAGE, 0, reinterpret_cast<sptr_t>(language));
  EXPECT_STREQ(language, "hypertext");

  editor.Send(SCI_SETKEYWORDS, 0, reinterpret_cast<sptr_t>("p class"));
  const std::string html = "<p class=\"x\">hi &amp; bye</p><zz>";
  editor.Send(SCI_SETTEXT, 0, reinterpret_cast<sptr_t>(html.c_str()));
  editor.Send(SCI_COLOURISE, 0, -1);

  struct Expect {
    const char *at;
    int style;
  };
  const Expect expected[] = {
      {"p class", SCE_H_TAG},     {"class", SCE_H_ATTRIBUTE}, {"\"x\"", SCE_H_DOUBLESTRING},
      {"hi", SCE_H_DEFAULT},      {"&amp;", SCE_H_ENTITY},    {"/p>", SCE_H_TAG},
      {"zz", SCE_H_TAGUNKNOWN},
  };
  for (const Expect &e : expected) {
    const size_t pos = html.find(e.at);
    ASSERT_NE(pos, std::string::npos);
    EXPECT_EQ(editor.Send(SCI_GETSTYLEAT, pos), e.style) << "at \"" << e.at << "\"";
  }
}

TEST_F(ScintillaSmoke, ReleaseResourcesUnregistersTheClasses) {
  {
    Editor editor;
    ASSERT_NE(editor.hwnd(), nullptr);
  }
  ASSERT_TRUE(ClassExists(L"ZELListBoxX"));
  EXPECT_NE(Scintilla_ReleaseResources(), 0);
  registered_ = false;
  EXPECT_FALSE(ClassExists(L"ZelScintilla"));
  EXPECT_FALSE(ClassExists(L"ZelCallTip"));
  EXPECT_FALSE(ClassExists(L"ZELListBoxX"));
}

}  // namespace
