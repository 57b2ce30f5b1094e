// The --set argument of ZelHostForm: names with and without an index, the
// host's delimiter names in values, and mutated arguments (outside input).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PropertySet.h"

using zel::host::ExpandDelimiterNames;
using zel::host::ParsePropertySet;
using zel::host::PropertySet;

TEST(HostFormSet, NamesValuesAndIndexes)
{
    struct Case {
        const wchar_t* text;
        bool ok;
        const wchar_t* name;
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
    EXPECT_EQ(ExpandDelimiterNames(L"4@FM6", false), L"4\xFE" L"6");
    EXPECT_EQ(ExpandDelimiterNames(L"4@FM6", true), L"4\xF0FE" L"6");
    EXPECT_EQ(ExpandDelimiterNames(L"@RM@FM@VM@SVM@TM@STM", false), L"\xFF\xFE\xFD\xFC\xFB\xFA");
    EXPECT_EQ(ExpandDelimiterNames(L"@RM@FM@VM@SVM@TM@STM", true),
              L"\xF0FF\xF0FE\xF0FD\xF0FC\xF0FB\xF0FA");
    // Other '@' texts stay as they are.
    EXPECT_EQ(ExpandDelimiterNames(L"a@b @fm @F @", false), L"a@b @fm @F @");
    EXPECT_EQ(ExpandDelimiterNames(L"@@FMM", false), L"@\xFEM");
    // A line break, between marks and at either end; other cases are no token.
    EXPECT_EQ(ExpandDelimiterNames(L"@CRLFa@CRLF@FMb@CRLF", false), L"\r\na\r\n\xFE" L"b\r\n");
    EXPECT_EQ(ExpandDelimiterNames(L"@crlf @CRL @CR", false), L"@crlf @CRL @CR");
    // The host form presents no engine module: the older, lower marks.
    EXPECT_FALSE(zel::host::UsesHighDelimiters());
}

TEST(HostFormSet, MutatedArgumentsParseOrFailCleanly)
{
    const std::wstring seeds[] = {L"CellColors(1;1)=Red@FMYellow", L"Dimension=4@FM6",
                                  L"Item(a=b)=c", L"Caption=x"};
    const std::wstring pool = L"()=;@FMRVSTx1 \xFE";
    std::mt19937 rng(7);
    for (int i = 0; i < 20000; ++i) {
        std::wstring s = seeds[rng() % 4];
        for (int k = 1 + static_cast<int>(rng() % 4); k > 0; --k) {
            const size_t at = rng() % (s.size() + 1);
            if (rng() % 2 && at < s.size())
                s.erase(at, 1);
            else
                s.insert(at, 1, pool[rng() % pool.size()]);
        }
        PropertySet set;
        if (!ParsePropertySet(s, &set))
            continue;
        ASSERT_FALSE(set.name.empty()) << testing::PrintToString(s);
        // The parts are the text again.
        const std::wstring back =
            set.indexed ? set.name + L"(" + set.index + L")=" + set.value : set.name + L"=" + set.value;
        ASSERT_EQ(back, s);
        const std::wstring expanded = ExpandDelimiterNames(set.value, i % 2 == 0);
        ASSERT_LE(expanded.size(), set.value.size());
    }
}
