// The --set argument of ZelHostForm: names with and without an index, the
// host's delimiter names in values, and mutated arguments (outside input);
// the same for --native, --form, --call and @hwnd(NAME) in values.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "NativeArguments.h"
#include "PropertySet.h"
#include "zel/testing/Fuzz.h"

using zel::host::ExpandDelimiterNames;
using zel::host::ParsePropertySet;
using zel::host::PropertySet;

// Only a bracket before the first equals sign opens an index; later ones belong to the value, as
// in the Background case. An index may itself hold an equals sign or brackets: Item((1))=x(y)
// gives index (1) and value x(y). The closing bracket must stand directly before the equals sign,
// so a space between them is refused.
TEST(HostFormSet, NamesValuesAndIndexes)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        const wchar_t* name;
        // Kept apart from the index text because Item()=x has an index that is empty, while
        // Color=255 has none. Both give an empty index string.
        bool indexed;
        const wchar_t* index;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"Color=255", true, L"Color", false, L"", L"255"},
        {L"Caption=", true, L"Caption", false, L"", L""},
        {L"Expr=a=b", true, L"Expr", false, L"", L"a=b"},
        {L"Background=Vertical(Gradient(White, Blue))", true, L"Background", false, L"",
         L"Vertical(Gradient(White, Blue))"},
        {L"CellColors(1;1)=Red", true, L"CellColors", true, L"1;1", L"Red"},
        {L"CellColors(All;All)=", true, L"CellColors", true, L"All;All", L""},
        {L"Item(a=b)=c", true, L"Item", true, L"a=b", L"c"},
        {L"Item()=x", true, L"Item", true, L"", L"x"},
        {L"Item((1))=x(y)", true, L"Item", true, L"(1)", L"x(y)"},
        {L"=255", false, L"", false, L"", L""},
        {L"Color", false, L"", false, L"", L""},
        {L"(1)=2", false, L"", false, L"", L""},
        {L"Cell(1;1=Red", false, L"", false, L"", L""},
        {L"Cell(1;1) =Red", false, L"", false, L"", L""},
    };
    for (const Case& c : cases) {
        PropertySet set;
        ASSERT_EQ(ParsePropertySet(c.text, &set), c.ok) << testing::PrintToString(c.text);
        // After a refusal the contents of set are not looked at, so the last three fields of a
        // refused case carry no expectation.
        if (!c.ok)
            continue;
        EXPECT_EQ(set.name, c.name);
        EXPECT_EQ(set.indexed, c.indexed);
        EXPECT_EQ(set.index, c.index);
        EXPECT_EQ(set.value, c.value);
    }
}

TEST(HostFormSet, DelimiterNamesBecomeTheHostsMarksAndLineBreaks)
{
    // The literal is split before the 6 because a hex escape takes in every hex digit after it:
    // \xFE6 would be one character.
    EXPECT_EQ(ExpandDelimiterNames(L"4@FM6", false), L"4\xFE" L"6");
    EXPECT_EQ(ExpandDelimiterNames(L"4@FM6", true), L"4\xF0FE" L"6");
    EXPECT_EQ(ExpandDelimiterNames(L"@RM@FM@VM@SVM@TM@STM", false), L"\xFF\xFE\xFD\xFC\xFB\xFA");
    // The high marks are the low ones plus 0xF000, so 0xFE becomes 0xF0FE.
    EXPECT_EQ(ExpandDelimiterNames(L"@RM@FM@VM@SVM@TM@STM", true),
              L"\xF0FF\xF0FE\xF0FD\xF0FC\xF0FB\xF0FA");
    // Other '@' texts stay as they are.
    EXPECT_EQ(ExpandDelimiterNames(L"a@b @fm @F @", false), L"a@b @fm @F @");
    // The first @ begins no name and stays, the scan finds @FM at the second, and the last M is
    // ordinary text.
    EXPECT_EQ(ExpandDelimiterNames(L"@@FMM", false), L"@\xFEM");
    // A line break, between marks and at either end; other cases are no token.
    EXPECT_EQ(ExpandDelimiterNames(L"@CRLFa@CRLF@FMb@CRLF", false), L"\r\na\r\n\xFE" L"b\r\n");
    EXPECT_EQ(ExpandDelimiterNames(L"@crlf @CRL @CR", false), L"@crlf @CRL @CR");
    // Today's host day number; the text after it stays.
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    // The expected number is worked out from the local date, so the test holds on whatever day it
    // runs.
    const std::wstring today =
        std::to_wstring(zel::host::HostDayNumber(now.wYear, now.wMonth, now.wDay));
    // Only the name is replaced: on 1 January 2000, @TODAY.375 would become 11689.375.
    EXPECT_EQ(ExpandDelimiterNames(L"@TODAY.375@FM@TODAY", false), today + L".375\xFE" + today);
    EXPECT_EQ(ExpandDelimiterNames(L"@today @TODA", false), L"@today @TODA");
    // The host form presents no engine module: the older, lower marks.
    EXPECT_FALSE(zel::host::UsesHighDelimiters());
}

TEST(HostFormSet, HostDayNumbersCountFromTheLastDayOf1967)
{
    struct Case {
        int year, month, day, number;
    };
    // The cases cross leap days. 1 March 1968 is 31 + 29 + 1 = 61. 1 January 2000 is 32 years of
    // 365 days, 8 leap days and 1, which makes 11689. The last two lie 61 days apart because 1900
    // had no 29 February. Dates before day 0 count down below zero.
    const Case cases[] = {{1967, 12, 31, 0},   {1968, 1, 1, 1},     {1967, 12, 26, -5},
                          {1968, 3, 1, 61},    {2000, 1, 1, 11689}, {2000, 3, 1, 11749},
                          {2028, 1, 1, 21916}, {1900, 3, 1, -24776}, {1899, 12, 30, -24837}};
    for (const Case& c : cases)
        EXPECT_EQ(zel::host::HostDayNumber(c.year, c.month, c.day), c.number)
            << c.year << "-" << c.month << "-" << c.day;
}

TEST(HostFormSet, MutatedArgumentsParseOrFailCleanly)
{
    const std::wstring seeds[] = {L"CellColors(1;1)=Red@FMYellow", L"Dimension=4@FM6",
                                  L"Item(a=b)=c", L"Caption=x"};
    // The characters that divide an argument, letters that build or break mark names, and a mark
    // already in its final form.
    const std::wstring pool = L"()=;@FMRVSTx1 \xFE";
    // The fixed seed gives the same arguments in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        // The 4 is the number of seeds and has to change with the array.
        std::wstring s = seeds[rng() % 4];
        for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) {
            const size_t at = rng() % (s.size() + 1);
            // A position at the end of the text always means an insertion, so text can be appended
            // and an emptied string can grow again.
            if (rng() % 2 && at < s.size())
                s.erase(at, 1);
            else
                s.insert(at, 1, pool[rng() % pool.size()]);
        }
        PropertySet set;
        // Refusing a mutated argument is a valid result; the checks below apply to the accepted
        // ones.
        if (!ParsePropertySet(s, &set))
            continue;
        ASSERT_FALSE(set.name.empty()) << testing::PrintToString(s);
        // The parts are the text again.
        const std::wstring back =
            set.indexed ? set.name + L"(" + set.index + L")=" + set.value : set.name + L"=" + set.value;
        // Joining the parts must give the exact input, so the parser may not trim, drop or move a
        // character. Item(a=b)=c comes back from Item, a=b and c.
        ASSERT_EQ(back, s);
        const std::wstring expanded = ExpandDelimiterNames(set.value, i % 2 == 0);
        // A mark name has three or four characters and becomes one, so expanding these values can
        // never lengthen them.
        ASSERT_LE(expanded.size(), set.value.size());
    }
}

// --- Native windows, second forms and window names in values ---

using zel::host::ExpandWindowNames;
using zel::host::FormSpec;
using zel::host::NativeSpec;
using zel::host::ParseFormSpec;
using zel::host::ParseNativeSpec;

// A spec is a class with optional styles after bars, then name, x, y, width, height and optional
// text. Text runs to the end and keeps its commas. Without styles the class gets its defaults;
// naming any replaces them all, so Edit|ES_MULTILINE has neither the tab stop nor ES_AUTOHSCROLL
// unless they are listed.
TEST(HostFormNative, SpecsGiveClassStylesNameRectangleAndText)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* cls;
        DWORD style;
        DWORD ex;
        // Holds edges, whereas the spec gives a size: -5,-6,1,1 becomes left -5, top -6, right -4,
        // bottom -5.
        RECT rect;
        const wchar_t* textOut;
    };
    const Case cases[] = {
        {L"Edit,E1,1,2,30,40", L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
         {1, 2, 31, 42}, L""},
        {L"edit,E.1,-5,-6,1,1,a, b,c", L"Edit", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE,
         {-5, -6, -4, -5}, L"a, b,c"},
        {L"ComboBox,C_1,0,0,10,100,", L"ComboBox", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, 0,
         {0, 0, 10, 100}, L""},
        {L"Button,B-1,0,0,10,10,OK", L"Button", WS_TABSTOP | BS_PUSHBUTTON, 0, {0, 0, 10, 10}, L"OK"},
        {L"Button|BS_GROUPBOX,G,0,0,10,10,Group", L"Button", BS_GROUPBOX, 0, {0, 0, 10, 10},
         L"Group"},
        {L"BUTTON|BS_DEFPUSHBUTTON|WS_TABSTOP,D,0,0,10,10", L"Button",
         BS_DEFPUSHBUTTON | WS_TABSTOP, 0, {0, 0, 10, 10}, L""},
        {L"Edit|ES_MULTILINE|WS_VSCROLL|WS_EX_CLIENTEDGE,M,0,0,32767,10", L"Edit",
         ES_MULTILINE | WS_VSCROLL, WS_EX_CLIENTEDGE, {0, 0, 32767, 10}, L""},
        {L"Static,S,0,0,10,10,@CRLF", L"Static", SS_LEFT, 0, {0, 0, 10, 10}, L"@CRLF"},
        {L"ListBox|LBS_NOTIFY,L,0,0,10,10", L"ListBox", LBS_NOTIFY, 0, {0, 0, 10, 10}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        NativeSpec spec;
        std::wstring error;
        ASSERT_TRUE(ParseNativeSpec(c.text, &spec, &error)) << testing::PrintToString(error);
        EXPECT_EQ(spec.className, c.cls);
        // Styles are compared whole, not masked, so an extra default bit fails the case as surely
        // as a missing one. WS_EX_ names must land in exStyle instead.
        EXPECT_EQ(spec.style, c.style);
        EXPECT_EQ(spec.exStyle, c.ex);
        EXPECT_TRUE(EqualRect(&spec.rect, &c.rect));
        EXPECT_EQ(spec.text, c.textOut);
    }
}

TEST(HostFormNative, BadSpecsAreRefusedWithTheirReason)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* reason; // a part of the reason
    };
    // Style names are case-sensitive and belong to a class, so Edit refuses BS_GROUPBOX, though
    // class names ignore case. Numbers allow a leading minus but no plus or space, and 32768 is
    // one past the largest taken. A zero or negative size reads as a number and is refused later,
    // for a different reason.
    const Case cases[] = {
        {L"", L"field"},
        {L"Edit,E1,1,2,30", L"field"},
        {L"Edit", L"field"},
        {L"Fancy,E1,1,2,30,40", L"no native class"},
        {L"SysListView32,E1,1,2,30,40", L"no native class"},
        {L",E1,1,2,30,40", L"no native class"},
        {L"Edit|BS_GROUPBOX,E1,1,2,30,40", L"no style"},
        {L"Edit|es_multiline,E1,1,2,30,40", L"no style"},
        {L"Edit|WS_NOPE,E1,1,2,30,40", L"no style"},
        {L"Edit|,E1,1,2,30,40", L"no style"},
        {L"Edit,,1,2,30,40", L"no window name"},
        {L"Edit,E 1,1,2,30,40", L"no window name"},
        {L"Edit,E@1,1,2,30,40", L"no window name"},
        {L"Edit,E1,x,2,30,40", L"no number"},
        {L"Edit,E1,1,2,+30,40", L"no number"},
        {L"Edit,E1, 1,2,30,40", L"no number"},
        {L"Edit,E1,1,2,32768,40", L"no number"},
        {L"Edit,E1,1,2,99999999999,40", L"no number"},
        {L"Edit,E1,1,2,-,40", L"no number"},
        {L"Edit,E1,1,2,0,40", L"positive"},
        {L"Edit,E1,1,2,30,-40", L"positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        NativeSpec spec;
        std::wstring error;
        EXPECT_FALSE(ParseNativeSpec(c.text, &spec, &error));
        EXPECT_NE(error.find(c.reason), std::wstring::npos) << testing::PrintToString(error);
    }
    // The longest window name is 64 characters: 65 are refused, and the same name with one removed
    // is accepted.
    std::wstring name(65, L'n');
    NativeSpec spec;
    std::wstring error;
    EXPECT_FALSE(ParseNativeSpec(L"Edit," + name + L",1,2,3,4", &spec, &error));
    EXPECT_TRUE(ParseNativeSpec(L"Edit," + name.substr(1) + L",1,2,3,4", &spec, &error));
}

TEST(HostFormNative, FormSpecsAndMethodNames)
{
    FormSpec form;
    std::wstring error;
    ASSERT_TRUE(ParseFormSpec(L"SECOND.FORM,300,200", &form, &error));
    EXPECT_EQ(form.name, L"SECOND.FORM");
    EXPECT_EQ(form.client.cx, 300);
    EXPECT_EQ(form.client.cy, 200);
    // Both ends of the size range, 1 and 4096, are accepted; 0 and 4097 are among the refused
    // sizes below.
    EXPECT_TRUE(ParseFormSpec(L"F,4096,1", &form, &error));
    for (const wchar_t* bad : {L"", L"F", L"F,300", L"F,300,200,1", L",300,200", L"F,0,200",
                               L"F,4097,200", L"F,-1,200", L"F,3x,200", L"F G,3,2"}) {
        EXPECT_FALSE(ParseFormSpec(bad, &form, &error)) << testing::PrintToString(std::wstring(bad));
        EXPECT_FALSE(error.empty());
    }
    for (const wchar_t* good : {L"SubclassList", L"_x1", L"AddCtrls"})
        EXPECT_TRUE(zel::host::IsMemberName(good));
    // Member names are stricter than window names: a dot is refused here, though SECOND.FORM is a
    // good form name.
    for (const wchar_t* bad : {L"", L"1st", L"Add Ctrls", L"a.b", L"x(1)"})
        EXPECT_FALSE(zel::host::IsMemberName(bad)) << testing::PrintToString(std::wstring(bad));
}

namespace {

// Lookup handed to ExpandWindowNames. It returns false for an unknown name and leaves *window
// untouched. The handles are plain numbers that belong to no real window, which is enough because
// they are only printed: 0x10062 is 65634 in decimal.
bool TwoWindows(const std::wstring& name, HWND* window)
{
    if (name == L"E1")
        *window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(0x10062));
    else if (name == L"FORM.2")
        *window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(7));
    else
        return false;
    return true;
}

} // namespace

// Only @hwnd followed by an opening bracket starts a name; without it, or in capitals, the text
// stays. Marks such as @FM pass through unexpanded. One unknown, empty or unclosed name refuses
// the whole value, and names do not nest.
TEST(HostFormNative, WindowNamesBecomeDecimalHandles)
{
    const struct {
        const wchar_t* value;
        bool ok;
        const wchar_t* out;
    } cases[] = {
        {L"@hwnd(E1)", true, L"65634"},
        {L"@hwnd(E1)@FMA.B@RM@hwnd(FORM.2)@FMC", true, L"65634@FMA.B@RM7@FMC"},
        {L"x@hwnd(E1)y@hwnd(E1)", true, L"x65634y65634"},
        {L"no names @hwnd @HWND(E1) @hwnd", true, L"no names @hwnd @HWND(E1) @hwnd"},
        {L"", true, L""},
        {L"@hwnd(e1)", false, L""},       // names are case-sensitive
        {L"@hwnd(NOPE)", false, L""},
        {L"@hwnd()", false, L""},
        {L"@hwnd(E 1)", false, L""},
        {L"@hwnd(E1", false, L""},
        {L"@hwnd(E1@hwnd(E1))", false, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.value)));
        std::wstring out, error;
        ASSERT_EQ(ExpandWindowNames(c.value, TwoWindows, &out, &error), c.ok);
        if (c.ok)
            EXPECT_EQ(out, c.out);
        else
            EXPECT_FALSE(error.empty());
    }
}

// The texts come from the command line and show.properties files.
TEST(HostFormNative, MutatedArgumentsParseOrFailCleanly)
{
    // The words include whole class and style names and numbers at the limits, which random single
    // characters would seldom produce.
    zel::testing::FuzzOptions options;
    options.count = 20000;
    options.grammar.delimiters = L",|()@";
    options.grammar.words = {L"Edit", L"ComboBox", L"Button", L"Static", L"ListBox", L"BS_GROUPBOX",
                             L"WS_TABSTOP", L"WS_EX_CLIENTEDGE", L"@hwnd(", L"E1", L"-32767",
                             L"32767", L"4096"};
    // Each seed suits one of the three parsers, but every mutated text goes through all of them,
    // so each also meets input meant for another. The callback returns an empty string when the
    // text passes, otherwise what went wrong.
    zel::testing::FuzzText(
        {L"Edit|ES_MULTILINE|WS_VSCROLL,E1,10,-20,150,24,text, with commas",
         L"Button|BS_DEFPUSHBUTTON,OK,0,0,80,24,OK", L"SECOND,300,200",
         L"@hwnd(E1)@FMNAME@RM@hwnd(FORM.2)"},
        [](const std::wstring& text) -> std::string {
            NativeSpec native;
            std::wstring error;
            if (ParseNativeSpec(text, &native, &error)) {
                if (!zel::host::IsWindowName(native.name))
                    return "a native with a bad name";
                // An accepted size is at least 1 each way, so right and bottom must lie beyond
                // left and top.
                if (native.rect.right <= native.rect.left || native.rect.bottom <= native.rect.top)
                    return "a native without size";
            } else if (error.empty()) {
                return "a native refused without a reason";
            }
            FormSpec form;
            // Only accepted forms are checked here; a refusal passes whatever its reason.
            if (ParseFormSpec(text, &form, &error) &&
                (form.client.cx < 1 || form.client.cy < 1 || form.client.cx > 4096 ||
                 form.client.cy > 4096 || !zel::host::IsWindowName(form.name)))
                return "a form out of bounds";
            std::wstring out;
            if (ExpandWindowNames(text, TwoWindows, &out, &error)) {
                // After success no opening @hwnd( may remain, since each one is either replaced by
                // digits or refuses the value.
                if (out.find(L"@hwnd(") != std::wstring::npos)
                    return "a window name left in the value";
            } else if (error.empty()) {
                return "a value refused without a reason";
            }
            return {};
        },
        options);
}
