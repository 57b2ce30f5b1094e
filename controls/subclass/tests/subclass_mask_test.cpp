// The edit-mask text core over an in-memory box: typing, keys, re-flow on
// delete and paste, case masks, placeholder changes and undo, as tables of
// cases; and the mask texts under mutated input.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "controls/subclass/MaskText.h"
#include "zel/testing/Fuzz.h"

namespace {

// The box a real edit would be: text and selection, and the caret moves an
// edit box makes by itself for the caret keys.
class MemoryMask : public CZELMaskText {
 public:
  CString ReadBoxText() override { return m_box; }
  void WriteBoxText(const CString& s) override { m_box = s; }
  void ReadBoxSel(int& s, int& e) override {
    s = m_s;
    e = m_e;
  }
  void WriteBoxSel(int s, int e) override {
    m_s = s;
    m_e = e;
  }
  // Both kinds of rejection raise the same counter, so a test sees how many there were but not
  // which kind.
  void OnBadPosition() override { ++m_beeps; }
  void OnBadChar(WCHAR, WCHAR) override { ++m_beeps; }

  // Keys of a script: typed characters, or {BS} {DEL} {SPACE} {INS}
  // {HOME} {LEFT} {RIGHT} {END} {UNDO}.
  void Run(const std::wstring& script) {
    // A brace always starts a key name, so a script cannot type one. Each needs its closing brace:
    // without it, i would become npos, wrap to 0 on the increment and start the script over.
    for (size_t i = 0; i < script.size(); ++i) {
      if (script[i] == L'{') {
        const size_t close = script.find(L'}', i);
        Key(script.substr(i + 1, close - i - 1));
        i = close;
      } else if (TypeChar(script[i]) == CharResult::kDefault) {
        // Characters the mask hands back are recorded, not put into m_box, so a test can tell them
        // from the ones the mask took or refused.
        m_defaulted += script[i];
      }
    }
  }
  // A name that matches none of the comparisons does nothing, so mutated scripts may hold unknown
  // keys.
  void Key(const std::wstring& k) {
    const int len = m_box.GetLength();
    if (k == L"BS") KeyDown(VK_BACK, FALSE, FALSE);
    if (k == L"DEL") KeyDown(VK_DELETE, FALSE, FALSE);
    if (k == L"SPACE") KeyDown(VK_SPACE, FALSE, FALSE);
    if (k == L"INS") KeyDown(VK_INSERT, FALSE, FALSE);
    if (k == L"UNDO") Undo();
    if (k == L"HOME" || k == L"LEFT") {
      // The caret first moves as an edit box would move it, held at 0 or above, and AfterCaretKey
      // then corrects it. With the template (___) ___, Home goes to 0 and is brought to 1, the
      // first input position.
      m_s = m_e = k == L"HOME" ? 0 : std::max(0, m_s - 1);
      AfterCaretKey(k == L"HOME" ? VK_HOME : VK_LEFT, FALSE);
    }
    if (k == L"RIGHT" || k == L"END") {
      m_s = m_e = k == L"END" ? len : std::min(len, m_e + 1);
      AfterCaretKey(k == L"END" ? VK_END : VK_RIGHT, FALSE);
    }
  }
  void Select(int s, int e) {
    m_s = s;
    m_e = e;
  }

  CString m_box;
  int m_s = 0, m_e = 0;
  int m_beeps = 0;
  std::wstring m_defaulted;
};

// One case runs in this order: store the mask, run before, set the selection, run script, paste.
// The beeps are those of script and paste alone, so the letter refused in the before text 1a2 does
// not count.
struct MaskCase {
  const wchar_t* name;
  const wchar_t* mask;
  const wchar_t* templ;
  const wchar_t* before;  // script run first (empty: none)
  int selStart, selEnd;   // selection set after it (-1: keep)
  const wchar_t* script;
  const wchar_t* paste;  // pasted after the script (null: nothing)
  const wchar_t* text;
  int caret;
  int beeps;
};

// Characters flow across literals. Deleting 1 to 4 from 12-34 takes out 2 and 3 and moves the 4
// back, giving 14-__. Inserting 9 at the start of 12-34 gives 91-23, and the 4 falls off the end.
// Refused characters beep when typed but not when pasted: ab12 pastes as 12 with no beep.
const MaskCase kCases[] = {
    {L"digits skip a letter", L"000", L"___", L"", -1, -1, L"1a2", nullptr, L"12_", 2, 1},
    {L"backspace after digits", L"000", L"___", L"1a2", -1, -1, L"{BS}", nullptr, L"1__", 1, 0},
    {L"typing skips the literal", L"00-00", L"__-__", L"", -1, -1, L"1234", nullptr, L"12-34", 5, 0},
    {L"full field rejects more", L"00-00", L"__-__", L"1234", -1, -1, L"5", nullptr, L"12-34", 5, 1},
    {L"typing after right onto a literal", L"00-00", L"__-__", L"12", 0, 0, L"{RIGHT}{RIGHT}9", nullptr,
     L"12-9_", 4, 0},
    {L"left stops on the first input", L"(000) 000", L"(___) ___", L"12", -1, -1,
     L"{LEFT}{LEFT}{LEFT}{LEFT}", nullptr, L"(12_) ___", 1, 0},
    {L"end stops after the last input", L"00-00.", L"__-__.", L"1", -1, -1, L"{END}", nullptr,
     L"1_-__.", 5, 0},
    {L"leading literal: home", L"(000) 000", L"(___) ___", L"12", -1, -1, L"{HOME}", nullptr,
     L"(12_) ___", 1, 0},
    {L"leading literal: backspace at first", L"(000) 000", L"(___) ___", L"", 1, 1, L"{BS}",
     nullptr, L"(___) ___", 1, 0},
    {L"deleting a range closes the gap", L"00-00", L"__-__", L"1234", 1, 4, L"{DEL}", nullptr,
     L"14-__", 1, 0},
    {L"delete one closes the gap", L"000", L"___", L"123", 0, 0, L"{DEL}", nullptr, L"23_", 0, 0},
    {L"paste skips letters", L"00-00", L"__-__", L"", 0, 0, L"", L"ab12", L"12-__", 3, 0},
    {L"paste over a selection", L"00-00", L"__-__", L"1234", 0, 5, L"", L"98", L"98-__", 3, 0},
    {L"paste drops line breaks", L"000", L"___", L"", 0, 0, L"", L"1\r\n2", L"12_", 2, 0},
    {L"paste placeholders keep room", L"000", L"___", L"", 0, 0, L"", L"_7", L"_7_", 2, 0},
    {L"paste at the end does nothing", L"000", L"___", L"123", -1, -1, L"", L"4", L"123", 3, 0},
    {L"insert pushes the last out", L"00-00", L"__-__", L"1234", 0, 0, L"9", nullptr, L"91-23", 1, 0},
    {L"overwrite replaces", L"00-00", L"__-__", L"1234", 0, 0, L"{INS}9", nullptr, L"92-34", 1, 0},
    {L"upper case mask", L">>>", L"___", L"", -1, -1, L"ab1C", nullptr, L"ABC", 3, 1},
    {L"lower case mask", L"<<", L"__", L"", -1, -1, L"Q5z", nullptr, L"qz", 2, 1},
    {L"letters then digits", L">LL-000", L"___-___", L"", -1, -1, L"abc123", nullptr, L"Abc-123",
     7, 0},
    {L"space clears or types", L"9?0", L"___", L"", -1, -1, L"{SPACE}{SPACE}{SPACE}", nullptr,
     L"  _", 3, 0},
    {L"hex and signs", L"HX#d", L"____", L"", -1, -1, L"Gf{SPACE}-,", nullptr, L"f -,", 4, 1},
    {L"literal only template", L"--", L"ab", L"", 0, 0, L"1", nullptr, L"ab", 0, 1},
};

TEST(MaskText, TypingKeysDeletingAndPastingFollowTheMask) {
  for (const MaskCase& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
    MemoryMask m;
    ASSERT_TRUE(m.StoreEditMask(c.mask, c.templ));
    // Storing a mask that fits its template also writes the template into the box, so each case
    // starts from a blank field.
    EXPECT_EQ(std::wstring(m.m_box), std::wstring(c.templ));
    m.Run(c.before);
    if (c.selStart >= 0) m.Select(c.selStart, c.selEnd);
    const int beepsBefore = m.m_beeps;
    m.Run(c.script);
    if (c.paste) {
      // Select sets just the box's own m_s and m_e, so the selection is synchronized before the
      // paste, which then replaces the selected range.
      m.SyncSelection(TRUE);
      m.PasteFromClipboardText(c.paste);
    }
    EXPECT_EQ(std::wstring(m.m_box), std::wstring(c.text));
    // Start and end are both compared with the caret, so a selection left behind fails the case.
    EXPECT_EQ(m.m_s, c.caret);
    EXPECT_EQ(m.m_e, c.caret);
    EXPECT_EQ(m.m_beeps - beepsBefore, c.beeps);
  }
}

TEST(MaskText, MovesOntoInputPositionsBothWays) {
  MemoryMask m;
  // Input positions are 1, 2 and 4. A failed forward search stops just behind the last one, at 5,
  // and a failed backward search on the first, at 1. A start already on an input position stays
  // put, as 2 does.
  m.StoreEditMask(L"-00-0-", L"-__-_-");
  struct Row {
    int from;
    BOOL forward;
    int to;
    BOOL found;
  } rows[] = {{0, TRUE, 1, TRUE},  {3, TRUE, 4, TRUE},  {5, TRUE, 5, FALSE},
              {6, TRUE, 5, FALSE}, {3, FALSE, 2, TRUE}, {0, FALSE, 1, FALSE},
              {2, FALSE, 2, TRUE}};
  for (const Row& r : rows) {
    int p = r.from;
    EXPECT_EQ(m.MoveToInput(p, r.forward), r.found) << r.from << " " << r.forward;
    EXPECT_EQ(p, r.to) << r.from << " " << r.forward;
  }
  MemoryMask none;
  none.StoreEditMask(L"--", L"ab");
  int p = 0;
  // Without any input position the search still changes p: -1 going forward and 2, the text's
  // length, going backward. Neither is a character's index, so the result has to be checked before
  // p is used.
  EXPECT_FALSE(none.MoveToInput(p, TRUE));
  EXPECT_EQ(p, -1);
  p = 1;
  EXPECT_FALSE(none.MoveToInput(p, FALSE));
  EXPECT_EQ(p, 2);
}

TEST(MaskText, TextSetByOtherMeansIsBroughtToTheTemplatesLength) {
  MemoryMask m;
  m.StoreEditMask(L"0000", L"____");
  // Written straight into the box, behind the mask's back. The next key first pads 12 to 12__, and
  // the 3 then lands at position 2.
  m.m_box = L"12";
  m.Select(2, 2);
  m.Run(L"3");
  EXPECT_EQ(std::wstring(m.m_box), L"123_");
  // Too long this time: the text is cut to 9876 before the Backspace at 4 clears the 6.
  m.m_box = L"987654";
  m.Select(4, 4);
  m.Run(L"{BS}");
  EXPECT_EQ(std::wstring(m.m_box), L"987_");
}

TEST(MaskText, ChangingThePlaceholderKeepsTypedCharacters) {
  MemoryMask m;
  m.StoreEditMask(L"00-00", L"__-__");
  m.Run(L"12");
  // Only open positions change, in the text and the template alike; the typed 12 and the literal
  // stay.
  m.SetPlaceholder(L'#');
  EXPECT_EQ(std::wstring(m.m_box), L"12-##");
  EXPECT_EQ(std::wstring(m.m_strTemplate), L"##-##");
  // Overwrite mode puts the new placeholder back.
  m.Run(L"{INS}");
  m.Select(2, 2);
  // In overwrite mode Backspace does not close the gap but puts the placeholder back at position
  // 1, which the 7 then fills again.
  m.Run(L"{BS}");
  EXPECT_EQ(std::wstring(m.m_box), L"1#-##");
  m.Run(L"7");
  EXPECT_EQ(std::wstring(m.m_box), L"17-##");
  // The old placeholder is now an ordinary character.
  m.Run(L"_");
  // The count covers the whole test, so it also shows that none of the earlier keys were refused.
  EXPECT_EQ(m.m_beeps, 1);
}

TEST(MaskText, PlaceholderWithoutAMaskLeavesTheTextAlone) {
  MemoryMask m;
  m.m_box = L"user text";
  // No mask is stored yet, so there are no input positions to rewrite; the new placeholder is just
  // kept.
  m.SetPlaceholder(L'#');
  EXPECT_EQ(std::wstring(m.m_box), L"user text");
  EXPECT_EQ(m.m_chPlaceholder, L'#');
}

TEST(MaskText, UndoRestoresTheTextBeforeATypedRunAndRedoes) {
  MemoryMask m;
  m.StoreEditMask(L"00000", L"_____");
  m.Run(L"1");
  // The Delete at this blank position ends the run that typed the 1. The 234 after it is thus an
  // undo step of its own, and undo returns to 1____ rather than to a blank field.
  m.Select(1, 1);
  m.Run(L"{DEL}");  // a blocked commit that changes nothing
  m.Run(L"234");
  EXPECT_EQ(std::wstring(m.m_box), L"1234_");
  m.Run(L"{UNDO}");
  EXPECT_EQ(std::wstring(m.m_box), L"1____");
  // A second undo takes back the first, so one step is kept and undo switches between two texts.
  m.Run(L"{UNDO}");
  EXPECT_EQ(std::wstring(m.m_box), L"1234_");
  // A blocked change after the run is its own step.
  m.Select(0, 0);
  m.Run(L"{DEL}");
  EXPECT_EQ(std::wstring(m.m_box), L"234__");
  m.Run(L"{UNDO}");
  EXPECT_EQ(std::wstring(m.m_box), L"1234_");
}

TEST(MaskText, MismatchedLengthsAreStoredButLeaveTheText) {
  MemoryMask m;
  m.m_box = L"keep";
  // FALSE does not mean that nothing happened: the mask is stored, and only the box keeps its
  // text.
  EXPECT_FALSE(m.StoreEditMask(L"000", L"__"));
  EXPECT_EQ(std::wstring(m.m_box), L"keep");
  EXPECT_EQ(std::wstring(m.m_strMask), L"000");
}

// A mask and a template of different lengths: positions past the shorter
// take no input, and no step leaves the template's length or reads past
// either text.
struct MismatchCase {
  const wchar_t* name;
  const wchar_t* mask;
  const wchar_t* templ;
  const wchar_t* shownBefore;  // the box's text when the mask arrives
  int selStart, selEnd;
  const wchar_t* script;
  const wchar_t* paste;  // null: nothing
  const wchar_t* text;
};

// The shorter of the two texts limits input. Mask 000-000 over ___-__ takes five digits, as its
// seventh position has no place in the template; mask 000 over _____ takes three and leaves the
// last two blank. Texts brought back by undo are fitted as well: 1234567 returns as 123456, and 1
// as 1____.
const MismatchCase kMismatched[] = {
    {L"longer mask: typing", L"000-000", L"___-__", L"", 0, 0, L"12345", nullptr, L"123-45"},
    {L"longer mask: paste", L"000-000", L"___-__", L"", 0, 0, L"", L"987654", L"987-65"},
    {L"longer mask: undo of a longer text", L"000-000", L"___-__", L"1234567", 0, 0, L"9{UNDO}",
     nullptr, L"123456"},
    {L"longer mask: delete past the end", L"000-000", L"___-__", L"12-34567", 4, 9, L"{DEL}{BS}",
     nullptr, L"12_-__"},
    {L"shorter mask: typing stops at its end", L"000", L"_____", L"", 0, 0, L"12345", nullptr,
     L"123__"},
    {L"shorter mask: paste stops at its end", L"000", L"_____", L"", 0, 0, L"", L"12345", L"123__"},
    {L"shorter mask: placeholders pasted", L"00", L"____", L"", 0, 0, L"", L"____9", L"____"},
    {L"shorter mask: overwrite and backspace", L"00", L"____", L"", 0, 0, L"12{INS}{END}{BS}{BS}",
     nullptr, L"____"},
    {L"shorter mask: undo of a shorter text", L"000", L"_____", L"1", 0, 0, L"{DEL}{UNDO}", nullptr,
     L"1____"},
    {L"selection past the end", L"00", L"___", L"", 7, 9, L"1{BS}{DEL}{SPACE}", L"5", L"___"},
    {L"negative selection", L"000-", L"___", L"", -3, -1, L"{BS}4{DEL}", L"5", L"45_"},
};

TEST(MaskText, MismatchedLengthsStayInBoundsThroughPasteUndoAndDelete) {
  for (const MismatchCase& c : kMismatched) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
    MemoryMask m;
    m.m_box = c.shownBefore;
    // The undo text starts out as the same ill-fitting text, so undo can bring back a text whose
    // length differs from the template's.
    m.m_strUndo = c.shownBefore;
    EXPECT_FALSE(m.StoreEditMask(c.mask, c.templ));
    m.Select(c.selStart, c.selEnd);
    // The template, not the mask, sets the length the box must end up with.
    const int nLen = m.m_strTemplate.GetLength();
    // CString throws on an index outside its text. Catching it here reports the case by name and
    // lets the remaining ones run.
    try {
      m.Run(c.script);
      if (c.paste) {
        m.SyncSelection(TRUE);
        m.PasteFromClipboardText(c.paste);
      }
      // The pair cancels out, undo and then redo, so the expected text is the one the script and
      // paste left.
      m.Run(L"{UNDO}{UNDO}");
    } catch (...) {
      ADD_FAILURE() << "a step threw";
    }
    EXPECT_EQ(std::wstring(m.m_box), std::wstring(c.text));
    EXPECT_EQ(m.m_box.GetLength(), nLen);
    EXPECT_GE(m.m_s, 0);
    EXPECT_LE(m.m_e, nLen);
  }
}

TEST(MaskText, ControlCharactersAreLeftToTheBox) {
  MemoryMask m;
  m.StoreEditMask(L"&&", L"__");
  m.Run(std::wstring(1, L'\x01') + L"\x7f");
  // Only the first character is handed back to the box. The second is neither handed back nor
  // entered, so the mask swallows it.
  EXPECT_EQ(m.m_defaulted, std::wstring(1, L'\x01'));
  EXPECT_EQ(std::wstring(m.m_box), L"__");
}

TEST(MaskText, MutatedMasksTemplatesAndInputNeverLeaveTheTemplatesLength) {
  zel::testing::FuzzOptions options;
  options.count = 3000;
  options.grammar.delimiters = L"\x1f{}";
  // Whole key names are offered as words, since random single characters would seldom form one.
  options.grammar.words = {L"{BS}", L"{DEL}", L"{SPACE}", L"{INS}", L"{HOME}", L"{END}", L"{UNDO}"};
  // An input is mask, template and script, split by \x1f. The seed literals are broken after a
  // separator because hex digits that follow, as in 12a31, would otherwise be read as part of the
  // escape.
  zel::testing::FuzzText(
      {L"00/00/0000\x1f__/__/____\x1f" L"12a31{BS}2025", L">LL-000\x1f___-___\x1f" L"ab{DEL}1",
       L"#&09<>?AHLXad\x1f_____________\x1f" L"x1 -{SPACE}{HOME}{END}z"},
      [](const std::wstring& input) {
        const size_t a = input.find(L'\x1f');
        const size_t b = a == std::wstring::npos ? a : input.find(L'\x1f', a + 1);
        // An empty result means no failure, so an input that lost a separator is passed over.
        if (b == std::wstring::npos) return std::string();
        std::wstring script = input.substr(b + 1);
        // An unclosed brace would read no key name: close it.
        if (script.rfind(L'{') != std::wstring::npos &&
            script.find(L'}', script.rfind(L'{')) == std::wstring::npos)
          script += L'}';
        MemoryMask m;
        const BOOL ok = m.StoreEditMask(input.substr(0, a).c_str(), input.substr(a + 1, b - a - 1).c_str());
        m.Run(script);
        m.SyncSelection(TRUE);
        // The script is pasted as plain text, so its braces and key names reach the mask as
        // ordinary characters.
        m.PasteFromClipboardText(script.c_str());
        m.Run(L"{UNDO}{UNDO}");
        m.SyncSelection(FALSE);
        // The lengths are compared only if the mask was accepted, since a refused one leaves the
        // box's text as it was until a later step fits it.
        if (ok && m.m_box.GetLength() != m.m_strTemplate.GetLength())
          return std::string("the box and the template differ in length");
        return std::string();
      },
      options);
}

}  // namespace
