// The call tip's texts without a window: parameters, the optional part and
// the repeating last parameter of a signature, its font segments with a
// parameter highlighted, the host's answers to FunctionNeeded, the service
// signatures built from metadata, and mutated texts of both kinds.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/editor/ZELCallTipSignatures.h"
#include "controls/editor/ZELCompletion.h"
#include "controls/editor/ZELEditorCallTip.h"
#include "controls/editor/ZELEditorCtrl.h"
#include "controls/editor/ZELEditorMetaData.h"
#include "controls/editor/ZELEditorVocabulary.h"
#include "core/helpers/ZELDelimiters.h"
#include "zel/testing/Fuzz.h"

#include "MetaDataText.h"

namespace {

using editor_test::MetaText;

// These three differ in what the parser must find: four plain parameters, an optional part in
// brackets, and an optional part ending in "...", which makes the last parameter repeat. They also
// seed the mutated texts further down, so a change here changes those as well.
constexpr wchar_t kAlias[] = L"Alias_Table(LocationList, Database, TableName, AliasName)";
constexpr wchar_t kXOMethod[] = L"XOMethod(hXO, Method [, Arg1, Arg2, Arg3, Arg4, Arg5])";
constexpr wchar_t kBuildStruct[] = L"Build_Struct(StructName, Element1 [, Element2, ...])";

// A parameter's nEnd is its last character, not the one behind it, hence the + 1 in the length. In
// "F(a, b)" the first parameter has nStart and nEnd both 2 and gives "a".
std::vector<std::wstring> ParamTexts(const CZELEditorCallTip& tip) {
  std::vector<std::wstring> out;
  for (int i = 0; i < tip.GetParamCount(); ++i) {
    const CZELEditorCallTip::Range r = tip.GetParam(i);
    out.emplace_back(tip.m_strText.Mid(r.nStart, r.nEnd - r.nStart + 1).GetString());
  }
  return out;
}

// The segments as "N[...]" (normal), "B[...]" (bold), "I[...]" (italic),
// "X[...]" (bold italic), a "+" after one followed by a blank's width.
std::wstring Segments(const CZELEditorCallTip& tip) {
  // A segment's nEnd lies one behind its last character, unlike a parameter's, so the length here
  // is the plain difference.
  std::wstring out;
  for (const CZELEditorCallTip::Segment& s : tip.Layout()) {
    // The font's value is the index into "NBIX", so this relies on the order normal, bold, italic,
    // bold italic. A value of 4 would pick the terminating null character.
    out += L"NBIX"[s.font];
    out += L"[" + std::wstring(tip.m_strText.Mid(s.nStart, s.nEnd - s.nStart).GetString()) + L"]";
    if (s.bBlankAfter) out += L"+";
  }
  return out;
}

// What must hold for any text and any highlight: the segments cover the
// text once, left to right; the parameters lie in it, in order.
std::string CheckLayout(CZELEditorCallTip& tip) {
  // An empty result means that everything held; otherwise it names the first rule broken. The tip
  // comes back with the highlight of the last round below, which the caller's next Measure then
  // uses.
  const int nLength = tip.m_strText.GetLength();
  int nPrevEnd = -1;
  for (int i = 0; i < tip.GetParamCount(); ++i) {
    const CZELEditorCallTip::Range r = tip.GetParam(i);
    // Starting from -1 lets a first parameter begin at 0. Each must start behind the last
    // character of the one before and hold at least one character, so neither overlapping nor
    // empty parameters pass.
    if (r.nStart <= nPrevEnd || r.nEnd < r.nStart || r.nEnd >= nLength) return "parameter range";
    nPrevEnd = r.nEnd;
  }
  // A negative position means that the text has no optional part, so the bracket is looked at only
  // when the position is set.
  if (tip.m_nOptStart >= 0 && tip.m_strText[tip.m_nOptStart] != L'[') return "optional start";
  if (tip.m_nOptEnd >= 0 && tip.m_strText[tip.m_nOptEnd] != L']') return "optional end";
  // The indexes run from "no highlight" to two past the last parameter. With two parameters that
  // is -1 to 3, so the clamping of a repeating last one is met as well as the refusal.
  for (int k = -1; k <= tip.GetParamCount() + 1; ++k) {
    tip.m_nCurParam = tip.ResolveParam(k);
    if (tip.m_nCurParam < -1 || tip.m_nCurParam >= tip.GetParamCount()) return "resolved index";
    // Each segment must begin where the previous one ended and be at least one character long. An
    // empty text passes with no segments, since 0 is already its length.
    int nAt = 0;
    for (const CZELEditorCallTip::Segment& s : tip.Layout()) {
      if (s.nStart != nAt || s.nEnd <= s.nStart) return "segments do not follow each other";
      nAt = s.nEnd;
    }
    if (nAt != nLength) return "segments do not cover the text";
  }
  return std::string();
}

TEST(CallTipText, ParametersOptionalPartAndRepetition) {
  // Blanks before a parameter are dropped and those behind it are kept: "F(\tp1\t,p2 )" gives
  // "p1\t" and "p2 ". A parameter counts only once something closes it, so "F(a, b" yields "a"
  // alone, while "F() [, x]" still finds "x" behind the closing parenthesis.
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> params;
    bool optional;
    bool repeat;
  } cases[] = {
      {kAlias, {L"LocationList", L"Database", L"TableName", L"AliasName"}, false, false},
      {kXOMethod, {L"hXO", L"Method ", L"Arg1", L"Arg2", L"Arg3", L"Arg4", L"Arg5"}, true, false},
      // The blank before "[" belongs to Element1.
      {kBuildStruct, {L"StructName", L"Element1 ", L"Element2", L"..."}, true, true},
      {L"F(a, b)", {L"a", L"b"}, false, false},
      {L"F(x, [ ... ])", {L"x", L"... "}, true, true},
      {L"Abs()", {}, false, false},
      {L"F() [, x]", {L"x"}, true, false},
      {L"NoParenthesis", {}, false, false},
      {L"F(a, b", {L"a"}, false, false},
      {L"F(\tp1\t,p2 )", {L"p1\t", L"p2 "}, false, false},
  };
  for (const Case& c : cases) {
    CZELEditorCallTip tip;
    tip.Parse(c.text);
    EXPECT_EQ(ParamTexts(tip), c.params) << c.text;
    EXPECT_EQ(tip.HasOptionalPart() != FALSE, c.optional) << c.text;
    EXPECT_EQ(tip.m_bRepeatLast != 0, c.repeat) << c.text;
    // A freshly parsed tip highlights nothing, whatever was highlighted before. The measuring test
    // relies on this when it parses a second text into the same tip.
    EXPECT_EQ(tip.m_nCurParam, -1) << c.text;
  }
  CZELEditorCallTip tip;
  tip.Parse(kXOMethod);
  // The optional part's positions count from the start of the whole signature and point at the
  // brackets themselves, so both brackets belong to it.
  EXPECT_EQ(tip.m_nOptStart, CString(kXOMethod).Find(L'['));
  EXPECT_EQ(tip.m_nOptEnd, CString(kXOMethod).Find(L']'));
}

TEST(CallTipText, AnIndexPastTheEndHighlightsOnlyARepeatingLast) {
  // kBuildStruct has the parameters 0 to 3, the last being "...": 4 and 40 both come back as 3.
  // "F(a, b)" has no repeating last parameter, so 2 gives -1, and an empty list gives -1 even for
  // 0.
  struct Case {
    const wchar_t* text;
    int index;
    int highlighted;
  } cases[] = {
      {kBuildStruct, 2, 2}, {kBuildStruct, 3, 3}, {kBuildStruct, 4, 3}, {kBuildStruct, 40, 3},
      {L"F(a, b)", 1, 1},   {L"F(a, b)", 2, -1},  {L"F(a, b)", -1, -1}, {L"Abs()", 0, -1},
      {kAlias, 2, 2},
  };
  for (const Case& c : cases) {
    CZELEditorCallTip tip;
    tip.Parse(c.text);
    EXPECT_EQ(tip.ResolveParam(c.index), c.highlighted) << c.text << " " << c.index;
  }
}

TEST(CallTipText, SegmentsByHighlightAndOptionalPart) {
  // A highlight splits the piece it lies in into up to three. For kXOMethod and 2, the italic part
  // becomes "[, ", then "Arg1" in bold italic, then the rest with its "]". The blank's width
  // follows the last italic piece, not each of them.
  struct Case {
    const wchar_t* text;
    int param;
    const wchar_t* segments;
  } cases[] = {
      {kAlias, -1, L"N[Alias_Table(LocationList, Database, TableName, AliasName)]"},
      // The caret after "Alias_Table(a, b, ".
      {kAlias, 2, L"N[Alias_Table(LocationList, Database, ]B[TableName]N[, AliasName)]"},
      // Without a highlight no blank follows the optional part.
      {kXOMethod, -1, L"N[XOMethod(hXO, Method ]I[[, Arg1, Arg2, Arg3, Arg4, Arg5]]N[)]"},
      {kXOMethod, 0, L"N[XOMethod(]B[hXO]N[, Method ]I[[, Arg1, Arg2, Arg3, Arg4, Arg5]]+N[)]"},
      // Directly before "[": no normal piece between.
      {kXOMethod, 1, L"N[XOMethod(hXO, ]B[Method ]I[[, Arg1, Arg2, Arg3, Arg4, Arg5]]+N[)]"},
      // The caret in the third argument.
      {kXOMethod, 2, L"N[XOMethod(hXO, Method ]I[[, ]X[Arg1]I[, Arg2, Arg3, Arg4, Arg5]]+N[)]"},
      {kXOMethod, 6, L"N[XOMethod(hXO, Method ]I[[, Arg1, Arg2, Arg3, Arg4, ]X[Arg5]I[]]+N[)]"},
      {kBuildStruct, 3, L"N[Build_Struct(StructName, Element1 ]I[[, Element2, ]X[...]I[]]+N[)]"},
      // A parameter after the optional part.
      {L"F(a [, b], c)", 2, L"N[F(a ]I[[, b]]+N[, ]B[c]N[)]"},
      // "]" before "[" encloses nothing.
      {L"F(a], [b)", -1, L"N[F(a], [b)]"},
      {L"F(a], [b)", 1, L"N[F(a], []B[b]N[)]"},
  };
  for (const Case& c : cases) {
    CZELEditorCallTip tip;
    tip.Parse(c.text);
    // Layout reads m_nCurParam as it stands, so the argument's index goes through ResolveParam
    // first, and that needs the parsed text.
    tip.m_nCurParam = tip.ResolveParam(c.param);
    EXPECT_EQ(Segments(tip), c.segments) << c.text << " " << c.param;
  }
}

TEST(CallTipText, MeasuredSizeIsTheSegmentsPlusTheMargins) {
  // Measuring text needs a device context but no window, so a memory one compatible with the
  // screen serves. FromHandle only wraps the handle and does not own it, which is why it is
  // deleted by hand at the end.
  HDC hdc = ::CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  CDC* pDC = CDC::FromHandle(hdc);
  CZELEditorCallTip tip;
  // Measures a text in one font for comparison. The former font is selected again afterwards,
  // because a font must not stay selected in a device context when it is destroyed.
  const auto extent = [&](CFont& font, const wchar_t* text) {
    CFont* pOld = pDC->SelectObject(&font);
    const CSize size = pDC->GetTextExtent(text, static_cast<int>(wcslen(text)));
    pDC->SelectObject(pOld);
    return size;
  };
  tip.Parse(L"F(a, b)");
  const CSize plain = extent(tip.m_fontNormal, L"F(a, b)");
  // The margins add 4 in all to the width and 4 to the height, whatever the text.
  EXPECT_EQ(tip.Measure(pDC), CSize(plain.cx + 4, plain.cy + 4));
  tip.m_nCurParam = 0;
  // Three segments are expected here, "F(", "a" and ", b)", each measured in its own font and then
  // added. Measuring the whole text in one font would give another width as soon as bold is wider.
  EXPECT_EQ(tip.Measure(pDC).cx, extent(tip.m_fontNormal, L"F(").cx +
                                     extent(tip.m_fontBold, L"a").cx +
                                     extent(tip.m_fontNormal, L", b)").cx + 4);
  // With a highlight the italic part is followed by a blank's width;
  // without one it is not.
  tip.Parse(L"F(a[b])");
  EXPECT_EQ(tip.Measure(pDC).cx, extent(tip.m_fontNormal, L"F(a").cx +
                                     extent(tip.m_fontItalic, L"[b]").cx +
                                     extent(tip.m_fontNormal, L")").cx + 4);
  // Index 1 is "b", inside the brackets, so the optional part falls into italic, bold italic and
  // italic. The blank behind it is measured in the italic font and stands before the closing
  // parenthesis.
  tip.m_nCurParam = 1;
  EXPECT_EQ(tip.Measure(pDC).cx, extent(tip.m_fontNormal, L"F(a").cx +
                                     extent(tip.m_fontItalic, L"[").cx +
                                     extent(tip.m_fontBoldItalic, L"b").cx +
                                     extent(tip.m_fontItalic, L"]").cx +
                                     extent(tip.m_fontItalic, L" ").cx +
                                     extent(tip.m_fontNormal, L")").cx + 4);
  // Without text there are no segments, and the margins alone remain in both directions.
  tip.Parse(L"");
  EXPECT_EQ(tip.Measure(pDC), CSize(4, 4));
  ::DeleteDC(hdc);
}

// --- Signature tables ---

class CallTipSignatures : public ::testing::Test {
 protected:
  // Both tables are global and outlive a test, so they are emptied here. A test that needs a
  // built-in signature has to put it in itself.
  void TearDown() override {
    g_mapSuppliedSignatures.RemoveAll();
    g_mapFunctionSignatures.RemoveAll();
  }
  static std::wstring Supplied(const wchar_t* name) {
    CString s;
    return g_mapSuppliedSignatures.Lookup(name, s) ? s.GetString() : L"<none>";
  }
};

TEST_F(CallTipSignatures, AnswersAreTrimmedReCasedAndStoredByName) {
  // In each part between underscores the first letter keeps its case and the others become small:
  // "GetRowID" turns into "Getrowid". A dot begins no new part, and a leading "ZEL" comes out in
  // capitals even from "zel_utils". The parameters are left as they came.
  struct Case {
    const wchar_t* answer;
    const wchar_t* key;
    const wchar_t* stored;
  } cases[] = {
      {L"  MY_FUNC(A, B)  ", L"MY_FUNC", L"My_Func(A, B)"},
      {L"ZEL_UTILS(X)", L"ZEL_UTILS", L"ZEL_Utils(X)"},
      {L"zel_utils(x)", L"ZEL_UTILS", L"ZEL_utils(x)"},
      {L"GetRowID(Key, ID)", L"GETROWID", L"Getrowid(Key, ID)"},
      {L"MY_FUNC (A)", L"MY_FUNC", L"My_Func (A)"},
      {L"\tABC_DEF.GHI(Q)\r\n", L"ABC_DEF.GHI", L"Abc_Def.ghi(Q)"},
  };
  for (const Case& c : cases) {
    // Two cases share the key ZEL_UTILS, so without emptying the table the second could pass on
    // the first one's entry, and the count of 1 would prove nothing.
    g_mapSuppliedSignatures.RemoveAll();
    EXPECT_TRUE(StoreSuppliedSignature(c.answer)) << c.answer;
    EXPECT_EQ(Supplied(c.key), c.stored) << c.answer;
    EXPECT_EQ(g_mapSuppliedSignatures.GetCount(), 1) << c.answer;
  }
  g_mapSuppliedSignatures.RemoveAll();
  StoreSuppliedSignature(L"ZEL_UTILS(X)");
  EXPECT_TRUE(StoreSuppliedSignature(L"ZEL_UTILS(X, Y)"));
  EXPECT_EQ(Supplied(L"ZEL_UTILS"), L"ZEL_Utils(X, Y)") << "a later answer replaces";
  // A usable answer needs a name before a "(". Null, blanks, a missing parenthesis and an empty
  // name are refused, and the count afterwards shows that a refusal neither adds an entry nor
  // removes the one already there.
  for (const wchar_t* refused :
       std::vector<const wchar_t*>{L"", L"   ", L"NoParenthesis", L"(x)", L"  (x)", nullptr})
    EXPECT_FALSE(StoreSuppliedSignature(refused)) << (refused ? refused : L"null");
  EXPECT_EQ(g_mapSuppliedSignatures.GetCount(), 1);
}

TEST_F(CallTipSignatures, TheBuiltInTableComesFirst) {
  g_mapFunctionSignatures.SetAt(L"ABS", L"Abs(Expression)");
  // The answer for Abs is stored although a built-in signature exists; the preference is made at
  // look-up, not when storing. "Mine" is only among the supplied ones and is found there second.
  StoreSuppliedSignature(L"Abs(Other)");
  StoreSuppliedSignature(L"Mine(X)");
  CString s;
  ASSERT_TRUE(LookUpSignature(L"ABS", &s));
  EXPECT_EQ(s, CString(L"Abs(Expression)"));
  ASSERT_TRUE(LookUpSignature(L"MINE", &s));
  EXPECT_EQ(s, CString(L"Mine(X)"));
  EXPECT_FALSE(LookUpSignature(L"UNKNOWN", &s));
}

TEST_F(CallTipSignatures, TheMembersOfAnEditorWithoutAWindowStoreAndShowNothing) {
  // The control counts its references and starts with one, so it is made with new and given up
  // through ExternalRelease instead of delete or a local variable.
  CZELEditorCtrl* pCtrl = new CZELEditorCtrl;
  pCtrl->FunctionNeededResponse(L"MY_FUNC(A, B)");
  EXPECT_EQ(Supplied(L"MY_FUNC"), L"My_Func(A, B)");
  pCtrl->ShowCallTip();
  pCtrl->MoveCallTipUp();
  pCtrl->MoveCallTipDown();
  // A null answer must be ignored: the count below is still 1, so it stored nothing and did not
  // clear MY_FUNC either.
  pCtrl->FunctionNeededResponse(nullptr);
  EXPECT_FALSE(pCtrl->ShowCallTipFor(0, FALSE));
  EXPECT_EQ(g_mapSuppliedSignatures.GetCount(), 1);
  pCtrl->ExternalRelease();
}

// --- Service signatures ---

class ServiceSignatures : public ::testing::Test {
 protected:
  // As the expected texts show, the third entry is the service's place among the arguments, the
  // fourth the place of its first parameter and the fifth whether it is quoted. The seventh lists
  // the services, the eighth their parameters in the same order, and the thirteenth gives the
  // module's place.
  void SetUp() override {
    // Svc(Service, ...): the service first, its parameters after it.
    StoreMetaData(L"Svc", MetaText({L"", L"Service", L"1", L"2", L"1", L"", L"GetRow|PutRow",
                                    L"Table^Key|Table^Key^Record"}));
    // The "0" in the fifth entry is the only real difference in kind from Svc: it leaves the
    // service unquoted, giving Bare(Run, X).
    StoreMetaData(L"Bare", MetaText({L"", L"Service", L"1", L"2", L"0", L"", L"Run", L"X"}));
    // A first parameter far beyond the names the host gave.
    StoreMetaData(L"Far", MetaText({L"", L"Service^Mode", L"1", L"99999", L"1", L"", L"Run", L"X"}));
    // Disp(Caller, Module, Service, ...) hands over to the module's function.
    StoreMetaData(L"Disp", MetaText({L"", L"Caller^Module^Service", L"3", L"4", L"1", L"", L"Own",
                                     L"Z", L"", L"", L"", L"", L"2"}));
    StoreMetaData(L"Mod1_Impl",
                  MetaText({L"", L"Service", L"1", L"2", L"1", L"", L"Run", L"Arg1^Arg2"}));
    // The two lists run in parallel: Mod1 belongs to Mod1_Impl and Mod2 to Missing_Impl. No record
    // is stored under the latter, which gives the case of a known module whose function is
    // undescribed.
    AddServiceModules(MetaText({L"Mod1|Mod2", L"Mod1_Impl|Missing_Impl"}));
  }
  void TearDown() override {
    // The records are global too, so a name added in SetUp has to be added here. The module pairs
    // are not taken back.
    for (const wchar_t* name : {L"Svc", L"Bare", L"Far", L"Disp", L"Mod1_Impl"})
      StoreMetaData(name, L"");
  }
  static std::wstring Built(const wchar_t* function, std::vector<CString> args) {
    const CZELEditorMetaData* pRecord = g_mapMetaData.GetValue(function);
    if (pRecord == nullptr) return L"<no record>";
    CString s;
    if (!BuildServiceSignature(function, *pRecord, args, &s)) return L"<none>";
    return s.GetString();
  }
};

TEST_F(ServiceSignatures, TheTypedServiceGivesItsParameters) {
  // A service is found in any case but shown as typed: "putrow" matches the second service and so
  // takes the second group, Table, Key, Record. With a module, the record of the module's function
  // supplies the parameters and the caller's own first argument is left out: "me", "Mod1", "Run"
  // gives Disp("Mod1", "Run", Arg1, Arg2).
  struct Case {
    const wchar_t* function;
    std::vector<CString> args;
    const wchar_t* built;
  } cases[] = {
      {L"Svc", {L"GetRow"}, L"Svc(\"GetRow\", Table, Key)"},
      {L"Svc", {L"putrow", L"x"}, L"Svc(\"putrow\", Table, Key, Record)"},
      {L"Svc", {}, L"<none>"},
      {L"Svc", {L""}, L"<none>"},
      {L"Svc", {L"Nope"}, L"<none>"},
      {L"Bare", {L"Run"}, L"Bare(Run, X)"},
      {L"Far", {L"Run"}, L"Far(\"Run\", Mode, X)"},
      // The module's record names the service; the module is always quoted.
      {L"Disp", {L"me", L"Mod1", L"Run"}, L"Disp(\"Mod1\", \"Run\", Arg1, Arg2)"},
      {L"Disp", {L"me", L"mod1", L"Run"}, L"Disp(\"mod1\", \"Run\", Arg1, Arg2)"},
      {L"Disp", {L"me", L"Mod2", L"Run"}, L"<none>"},
      {L"Disp", {L"me", L"Mod9", L"Run"}, L"<none>"},
      // Without its module the record itself is asked.
      {L"Disp", {L"me", L"", L"Own"}, L"Disp(Caller, Module, \"Own\", Z)"},
  };
  for (const Case& c : cases) {
    std::wstring args;
    for (const CString& a : c.args) args += std::wstring(a.GetString()) + L";";
    EXPECT_EQ(Built(c.function, c.args), c.built) << c.function << " " << args;
  }
}

TEST(CallTipText, ArgumentsLoseTheirQuotes) {
  // Quotes go only as a pair: the same sign at both ends and at least two characters. A single
  // quote sign alone therefore stays, as does a mixed pair, and just one layer is taken off, so
  // ''a'' becomes 'a'.
  struct Case {
    const wchar_t* text;
    const wchar_t* unquoted;
  } cases[] = {{L"\"GetRow\"", L"GetRow"}, {L"'x'", L"x"},  {L"\"\"", L""},
               {L"\"", L"\""},             {L"'a\"", L"'a\""}, {L"plain", L"plain"},
               {L"'a", L"'a"},              {L"''a''", L"'a'"}};
  for (const Case& c : cases) EXPECT_EQ(Unquote(c.text), CString(c.unquoted)) << c.text;
}

// --- Robustness ---

TEST(CallTipRobustness, MutatedSignaturesParseAndLayOut) {
  HDC hdc = ::CreateCompatibleDC(nullptr);
  ASSERT_NE(hdc, nullptr);
  CDC* pDC = CDC::FromHandle(hdc);
  zel::testing::FuzzOptions options;
  options.count = 4000;
  // The delimiters, brackets and words are those the parser and the re-casing react to, so that
  // mutations tend to hit their special cases.
  options.grammar.delimiters = L",[]() .\t";
  options.grammar.brackets = L"()[]";
  options.grammar.words = {L"...", L"ZEL", L"_", L"Arg1"};
  zel::testing::FuzzText(
      {kAlias, kXOMethod, kBuildStruct, L"  MY_FUNC(A, B)  ", L"F(a [, b], c)", L"F()"},
      [pDC](const std::wstring& text) -> std::string {
        CZELEditorCallTip tip;
        tip.Parse(text.c_str());
        std::string failed = CheckLayout(tip);
        if (!failed.empty()) return failed;
        // This measures with the highlight CheckLayout left, which is the last parameter if it
        // repeats and none otherwise.
        if (tip.Measure(pDC).cx < 4) return "measured narrower than the margins";
        g_mapSuppliedSignatures.RemoveAll();
        if (StoreSuppliedSignature(text.c_str())) {
          // The table was emptied just before, so exactly one entry may be there after a
          // successful store.
          if (g_mapSuppliedSignatures.GetCount() != 1) return "stored under several names";
          POSITION pos = g_mapSuppliedSignatures.GetStartPosition();
          CString key, value;
          g_mapSuppliedSignatures.GetNextAssoc(pos, key, value);
          // The key must be the trimmed name before the first "(" in capitals. Find cannot fail
          // here, since an answer without a parenthesis would have been refused.
          CString name = value.Left(value.Find(L'('));
          name.Trim();
          name.MakeUpper();
          if (name != key) return "stored under another name";
        }
        return std::string();
      },
      options);
  g_mapSuppliedSignatures.RemoveAll();
  ::DeleteDC(hdc);
}

TEST(CallTipRobustness, MutatedMetadataBuildsWholeSignatures) {
  // Mod1 leads to Fz, the very record under test. When the second text is asked with Mod1 as its
  // second argument, the record hands over to itself, and building must still come to an end.
  AddServiceModules(MetaText({L"Mod1", L"Fz"}));
  // The sets cover no argument, an empty one, and a service or module in different places, since
  // mutations also change the places the record names.
  const std::vector<std::vector<CString>> argumentSets = {
      {}, {L"GetRow"}, {L"Mod1", L"GetRow"}, {L"a", L"Mod1", L"Run", L"x"}, {L""}};
  zel::testing::FuzzOptions options;
  options.count = 3000;
  zel::testing::FuzzText(
      {MetaText({L"", L"Service", L"1", L"2", L"1", L"list", L"GetRow|PutRow", L"A^B|C",
                 L"list^|", L"list", L"x^y", L"1"})
           .GetString(),
       MetaText({L"", L"Caller^Module^Service", L"3", L"4", L"1", L"", L"Run", L"Arg1^Arg2",
                 L"", L"", L"", L"", L"2"})
           .GetString()},
      [&argumentSets](const std::wstring& text) -> std::string {
        StoreMetaData(L"Fz", text.c_str());
        const CZELEditorMetaData* pRecord = g_mapMetaData.GetValue(L"Fz");
        // A mutated text may leave no record behind; that is a valid outcome and not a failure.
        if (pRecord == nullptr) return std::string();
        for (const auto& args : argumentSets) {
          CString s;
          // Refusing to build is always allowed. Only a signature reported as built is checked,
          // and it must run from the function's name to the closing parenthesis.
          if (BuildServiceSignature(L"Fz", *pRecord, args, &s) &&
              (s.Left(3) != L"Fz(" || s.Right(1) != L")"))
            return "not a whole signature";
        }
        return std::string();
      },
      options);
  StoreMetaData(L"Fz", L"");
}

}  // namespace
