/*
 * Checks the markup reader through its public calls, mostly with tables of small documents and
 * expected answers. The navigation tests replay scripted moves and compare a printed form of the
 * main and child positions after each one, so a move that returns the right answer but lands in
 * the wrong place still fails. Other tests cover attribute and text decoding, name matching, the
 * accept or refuse decision of SetDoc, and the empty state after a refusal. Long attribute lists
 * and very deep nesting exercise the parser's handling of size.
 */
#include "markup/Markup.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Copies by length instead of stopping at a NUL, and gives a type that the tests can join and
// compare with wide literals.
std::wstring W(const CString& s)
{
    return std::wstring(static_cast<LPCWSTR>(s), static_cast<size_t>(s.GetLength()));
}

// "Tag#id/ChildTag#id", "-" for a missing position: shows both positions at once.
std::wstring Where(const CMarkup& m)
{
    const auto one = [](const CString& tag, const CString& id) {
        // An empty tag name is how the reader reports that a position is not set, as no accepted
        // element has an empty name.
        if (tag.GetLength() == 0)
            return std::wstring(L"-");
        return id.GetLength() == 0 ? W(tag) : W(tag) + L"#" + W(id);
    };
    return one(m.GetTagName(), m.GetAttrib(L"id")) + L"/" + one(m.GetChildTagName(), m.GetChildAttrib(L"id"));
}

enum class Op { Find, FindChild, Into, Out, Reset, ResetMain, ResetChild };

// One move and what must hold after it: the value the call returns, and both positions in the
// notation of Where. A failed move is listed with the positions it must leave untouched.
struct Step
{
    Op op;
    const wchar_t* name;
    bool result;
    const wchar_t* where;
};

// Runs one step on the reader and returns the answer of the call, so a script can be written as
// plain data.
bool Apply(CMarkup& m, const Step& s)
{
    switch (s.op) {
    case Op::Find: return m.FindElem(s.name);
    case Op::FindChild: return m.FindChildElem(s.name);
    case Op::Into: return m.IntoElem();
    case Op::Out: return m.OutOfElem();
    // The reset calls have no answer to pass on, so they count as true and scripts list true for
    // them.
    case Op::Reset: m.ResetPos(); return true;
    case Op::ResetMain: m.ResetMainPos(); return true;
    case Op::ResetChild: m.ResetChildPos(); return true;
    }
    return false;
}

// Equal names stand apart here, with B between the two A and y1 between the two X, so a search by
// name shows whether it went on from the current position or began again. a2 holds text but no
// elements, which makes it a level that can be entered and has nothing to find.
const wchar_t kNavDoc[] =
    L"<Root id=\"r\">"
    L"<A id=\"a1\"><X id=\"x1\"/><Y id=\"y1\"/><X id=\"x2\"/></A>"
    L"<B id=\"b1\"/>"
    L"<A id=\"a2\">text</A>"
    L"</Root>";

// A titled run of steps that starts on a freshly read kNavDoc; later steps depend on the positions
// left by earlier ones.
struct Script
{
    const char* title;
    std::vector<Step> steps;
};

TEST(Markup, NavigationSequences)
{
    // The scripts fix these rules. A find goes on behind the current position, so child "A" after
    // b1 gives a2 and not a1, and a miss moves nothing. A null or empty name matches any element.
    // Into makes the child position the main one; without a child it enters the level with no main
    // position, so the next find starts at the first element there. Out makes the parent the main
    // position and the element just left its child, so a child search then goes on behind it.
    // ResetMain stays on the level, while Reset returns to the top.
    const Script scripts[] = {
        {"top level and child finds",
         {{Op::Find, L"A", false, L"-/-"},
          {Op::Find, nullptr, true, L"Root#r/-"},
          {Op::Find, nullptr, false, L"Root#r/-"},
          {Op::FindChild, L"B", true, L"Root#r/B#b1"},
          {Op::FindChild, L"A", true, L"Root#r/A#a2"},
          {Op::FindChild, L"A", false, L"Root#r/A#a2"},
          {Op::FindChild, L"", false, L"Root#r/A#a2"},
          {Op::ResetChild, nullptr, true, L"Root#r/-"},
          {Op::FindChild, L"A", true, L"Root#r/A#a1"},
          {Op::FindChild, L"", true, L"Root#r/B#b1"}}},
        {"into and out of two levels",
         {{Op::Find, L"Root", true, L"Root#r/-"},
          {Op::FindChild, L"A", true, L"Root#r/A#a1"},
          {Op::Into, nullptr, true, L"A#a1/-"},
          {Op::FindChild, L"X", true, L"A#a1/X#x1"},
          {Op::FindChild, L"X", true, L"A#a1/X#x2"},
          {Op::Into, nullptr, true, L"X#x2/-"},
          {Op::Find, L"Y", false, L"X#x2/-"},
          {Op::ResetMain, nullptr, true, L"-/-"},
          {Op::Find, L"Y", true, L"Y#y1/-"},
          {Op::Out, nullptr, true, L"A#a1/Y#y1"},
          {Op::Out, nullptr, true, L"Root#r/A#a1"},
          {Op::Out, nullptr, false, L"Root#r/A#a1"},
          {Op::FindChild, L"A", true, L"Root#r/A#a2"}}},
        {"into without a child position searches the level from its start",
         {{Op::Find, nullptr, true, L"Root#r/-"},
          {Op::Into, nullptr, true, L"-/-"},
          {Op::Find, L"B", true, L"B#b1/-"},
          {Op::Find, L"A", true, L"A#a2/-"},
          {Op::Find, L"A", false, L"A#a2/-"},
          {Op::Find, nullptr, false, L"A#a2/-"},
          {Op::Out, nullptr, true, L"Root#r/A#a2"},
          {Op::Into, nullptr, true, L"A#a2/-"},
          {Op::Into, nullptr, true, L"-/-"},
          {Op::Find, nullptr, false, L"-/-"},
          {Op::Out, nullptr, true, L"A#a2/-"}}},
        {"nothing to enter or leave",
         {{Op::Into, nullptr, false, L"-/-"},
          {Op::FindChild, nullptr, false, L"-/-"},
          {Op::Out, nullptr, false, L"-/-"}}},
        {"a find clears the child position; resets",
         {{Op::Find, nullptr, true, L"Root#r/-"},
          {Op::FindChild, L"B", true, L"Root#r/B#b1"},
          {Op::Into, nullptr, true, L"B#b1/-"},
          {Op::Find, L"A", true, L"A#a2/-"},
          {Op::ResetMain, nullptr, true, L"-/-"},
          {Op::Find, nullptr, true, L"A#a1/-"},
          {Op::FindChild, L"Y", true, L"A#a1/Y#y1"},
          {Op::Find, nullptr, true, L"B#b1/-"},
          {Op::Reset, nullptr, true, L"-/-"},
          {Op::Out, nullptr, false, L"-/-"},
          {Op::Find, L"Root", true, L"Root#r/-"}}},
    };
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.title);
        // A new reader for each script keeps positions from leaking from one script into the next.
        CMarkup m;
        ASSERT_TRUE(m.SetDoc(kNavDoc));
        int index = 0;
        for (const Step& step : script.steps) {
            SCOPED_TRACE(testing::Message() << "step " << index++);
            // EXPECT lets the remaining steps run after a mismatch, so the trace also shows how
            // later positions were affected.
            EXPECT_EQ(Apply(m, step), step.result);
            EXPECT_EQ(Where(m), step.where);
        }
    }
}

TEST(Markup, SetDocResetsThePosition)
{
    CMarkup m(kNavDoc);
    // Moves the old reader one level down, so that the new document would be searched on the wrong
    // level if only the position and not the level were reset.
    ASSERT_TRUE(m.FindElem() && m.FindChildElem(L"B") && m.IntoElem());
    ASSERT_TRUE(m.SetDoc(L"<Other id=\"o\"><B id=\"b\"/></Other>"));
    EXPECT_EQ(Where(m), L"-/-");
    // Succeeds only when the search starts at the top level of the new document.
    EXPECT_TRUE(m.FindElem(L"Other"));
    EXPECT_TRUE(m.FindChildElem(L"B"));
    EXPECT_EQ(Where(m), L"Other#o/B#b");
}

// How the controls read a "Border" section: the four colour sets are looked
// for in a fixed order, each search going on from the set found last, and the
// position is left on "Border" for the sections read after it.
std::wstring ReadBorderSets(const wchar_t* doc)
{
    CMarkup m;
    // A refused document, one without elements and one with another root name all give "unread",
    // so the expected strings cannot tell these apart.
    if (!m.SetDoc(doc) || !m.FindElem() || W(m.GetTagName()) != L"Control")
        return L"unread";
    std::wstring read;
    if (m.FindChildElem(L"Border")) {
        // Border becomes the main position and there is no child position yet, so the first search
        // starts at the first set.
        m.IntoElem();
        for (const wchar_t* set : {L"NormalColors", L"FocusColors", L"HotColors", L"DisabledColors"}) {
            // A miss adds nothing and leaves the child position where it was, so the next name is
            // searched from the last set that was found.
            if (m.FindChildElem(set))
                read += W(m.GetChildAttrib(L"Outer")) + L";";
        }
        // Leaving makes Border the child position again, wherever the search inside it had
        // stopped.
        m.OutOfElem();
    }
    // The tail of the result records the position after the sets, then whether a Commands element
    // can be found behind it.
    read += L"/" + W(m.GetChildTagName());
    read += m.FindChildElem(L"Commands") ? L"/commands" : L"/-";
    return read;
}

// Pins the effect of reading in a fixed order when the document has another order. With Hot,
// Normal, Focus, Disabled the result is "n;f;d;": Normal is found second and Focus third, Hot then
// lies behind the position and is missed, and Disabled is still found from Focus.
TEST(Markup, BorderSetsAreReadInOrderAndAMissDoesNotMove)
{
    struct Case { const wchar_t* sets; const wchar_t* expected; };
    const Case cases[] = {
        {L"<NormalColors Outer='n'/><FocusColors Outer='f'/><HotColors Outer='h'/><DisabledColors Outer='d'/>",
         L"n;f;h;d;/Border/commands"},
        {L"<NormalColors Outer='n'/><HotColors Outer='h'/><DisabledColors Outer='d'/>", L"n;h;d;/Border/commands"},
        {L"<HotColors Outer='h'/>", L"h;/Border/commands"},
        {L"<HotColors Outer='h'/><NormalColors Outer='n'/><FocusColors Outer='f'/><DisabledColors Outer='d'/>",
         L"n;f;d;/Border/commands"},
        {L"<DisabledColors Outer='d'/><NormalColors Outer='n'/>", L"n;/Border/commands"},
        {L"<DisabledColors Outer='d'/><FocusColors Outer='f'/><HotColors Outer='h'/>", L"f;h;/Border/commands"},
        {L"<Other/><FocusColors Outer='f'/><Other/><DisabledColors Outer='d'/>", L"f;d;/Border/commands"},
        {L"", L"/Border/commands"},
    };
    for (const Case& c : cases) {
        // The sets are wrapped in a full document with Commands after Border, so each row also
        // checks that the section that follows can still be read.
        const std::wstring doc = std::wstring(L"<Control><Border Type='Flat'>") + c.sets +
                                 L"</Border><Commands/></Control>";
        // Narrowing character by character is enough for the message because these documents are
        // plain ASCII.
        SCOPED_TRACE(testing::Message() << std::string(doc.begin(), doc.end()));
        EXPECT_EQ(ReadBorderSets(doc.c_str()), c.expected);
    }
    // Without Border there is no child position, so the tag part is empty and the search for
    // Commands starts at the first child.
    EXPECT_EQ(ReadBorderSets(L"<Control><Commands/></Control>"), L"//commands");
    // Commands stands before Border here, and a search that goes on from Border does not turn back
    // to it.
    EXPECT_EQ(ReadBorderSets(L"<Control><Commands/><Border/></Control>"), L"/Border/-");
    EXPECT_EQ(ReadBorderSets(L"<Ctrl><Border/></Ctrl>"), L"unread");
    EXPECT_EQ(ReadBorderSets(L"<Control><Border></Control>"), L"unread");
}

TEST(Markup, AttributeValues)
{
    struct Case { const wchar_t* attributes; const wchar_t* name; const wchar_t* expected; };
    // Values come back with references decoded exactly once, so "&amp;amp;" gives "&amp;" and not
    // "&". White space, line ends included, is kept as written. A name that is absent or empty
    // gives an empty string, the same answer as an attribute with an empty value. The decimal
    // 128512 and the hexadecimal 1F600 are the same code point and must give the same surrogate
    // pair.
    const Case cases[] = {
        {L"a=\"x\"", L"a", L"x"},
        {L"a='x'", L"a", L"x"},
        {L"a=\"it's\"", L"a", L"it's"},
        {L"a='say \"hi\"'", L"a", L"say \"hi\""},
        {L"a=\"\"", L"a", L""},
        {L"a=\"x\"", L"b", L""},
        {L"a=\"x\"", L"", L""},
        {L"a = \"x\"", L"a", L"x"},
        {L"a=\"  padded  \"", L"a", L"  padded  "},
        {L"a=\"&lt;&gt;&amp;&quot;&apos;\"", L"a", L"<>&\"'"},
        {L"a=\"A&amp;B\" b='&amp;amp;'", L"b", L"&amp;"},
        {L"a=\"&#65;&#x42;&#x00e9;&#xE9;\"", L"a", L"AB\u00e9\u00e9"},
        {L"a=\"&#x1F600;|&#128512;\"", L"a", L"\xD83D\xDE00|\xD83D\xDE00"},
        {L"a=\"1\r\n2\"", L"a", L"1\r\n2"},
        {L"a=\"1>2\"", L"a", L"1>2"},
        {L"ab=\"1\" a=\"2\"", L"a", L"2"},
        {L"a=\"1\" ab=\"2\"", L"ab", L"2"},
        {L"x:a=\"1\"", L"x:a", L"1"},
    };
    for (const Case& c : cases) {
        const std::wstring doc = std::wstring(L"<e ") + c.attributes + L"/>";
        SCOPED_TRACE(testing::Message() << std::string(doc.begin(), doc.end()));
        CMarkup m;
        ASSERT_TRUE(m.SetDoc(doc.c_str()));
        ASSERT_TRUE(m.FindElem());
        EXPECT_EQ(W(m.GetAttrib(c.name)), c.expected);
    }
    // The reader holds an accepted document but has no position, so the attribute is there and
    // still cannot be read until FindElem has succeeded.
    CMarkup m(L"<e a='1'/>");
    EXPECT_EQ(W(m.GetAttrib(L"a")), L"") << "no main position yet";
    ASSERT_TRUE(m.FindElem());
    EXPECT_EQ(W(m.GetAttrib(nullptr)), L"");
    // The main position is set but no child was looked up, and the child getter does not fall back
    // to the main element.
    EXPECT_EQ(W(m.GetChildAttrib(L"a")), L"");
}

TEST(Markup, NthAttribIteratesInDocumentOrder)
{
    CMarkup m(L"<r><e z=\"1\" a='2' m=\"&amp;\"/><f/></r>");
    // The preset text stands in for whatever a caller's variables hold before the first call.
    CString name = L"unchanged", value = L"unchanged";
    EXPECT_FALSE(m.GetNthAttrib(0, name, value));
    ASSERT_TRUE(m.FindElem() && m.IntoElem() && m.FindElem(L"e"));
    std::wstring seen;
    int n = 0;
    // The usual loop: count up from 0 until the call fails, with no separate query for the number
    // of attributes.
    while (m.GetNthAttrib(n, name, value)) {
        seen += W(name) + L"=" + W(value) + L";";
        ++n;
    }
    // The order z, a, m is that of the document and not an alphabetical one, and the value of m
    // arrives decoded.
    EXPECT_EQ(seen, L"z=1;a=2;m=&;");
    EXPECT_FALSE(m.GetNthAttrib(-1, name, value));
    ASSERT_TRUE(m.FindElem(L"f"));
    EXPECT_FALSE(m.GetNthAttrib(0, name, value));
    // The failed calls left the output alone, so the name of the last attribute read is still
    // there. A caller has to go by the return value and not by the strings.
    EXPECT_EQ(W(name), L"m");
}

TEST(Markup, ElementText)
{
    struct Case { const wchar_t* doc; const wchar_t* expected; };
    // References are decoded in text but not in CDATA, so "&amp;" inside such a section stays as
    // five characters. The pieces around comments, processing instructions and child elements are
    // joined without a separator. In the row with two CDATA sections the first is empty and the
    // second holds "]>", which does not close it, hence "ab]>c".
    const Case cases[] = {
        {L"<e>plain</e>", L"plain"},
        {L"<e/>", L""},
        {L"<e></e>", L""},
        {L"<e>  spaced  </e>", L"  spaced  "},
        {L"<e>a &lt;b&gt; &amp; &#x263A;&#65;</e>", L"a <b> & \u263AA"},
        {L"<e><![CDATA[<raw> &amp; ]]></e>", L"<raw> &amp; "},
        {L"<e>a<![CDATA[]]>b<![CDATA[]>]]>c</e>", L"ab]>c"},
        {L"<e>one<!-- <c>x</c> -->two<?pi x?>three</e>", L"onetwothree"},
        // Mixed content: only the text directly inside the element.
        {L"<e>head<c>child</c>mid<c/>tail</e>", L"headmidtail"},
        {L"<e>\r\n  <c>x</c>\r\n</e>", L"\r\n  \r\n"},
        {L"<e><c><d>deep</d></c></e>", L""},
    };
    for (const Case& c : cases) {
        // c refers to an element of the array, so the pointer difference is its row number.
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        CMarkup m;
        ASSERT_TRUE(m.SetDoc(c.doc));
        EXPECT_EQ(W(m.GetData()), L"") << "no main position yet";
        ASSERT_TRUE(m.FindElem());
        EXPECT_EQ(W(m.GetData()), c.expected);
    }
}

TEST(Markup, ChildTextOfEveryItem)
{
    CMarkup m(L"<Combo><Item>one</Item><Other>no</Other><Item>t&amp;wo</Item><Item/></Combo>");
    ASSERT_TRUE(m.FindElem());
    std::wstring items;
    // Each find goes on behind the Item found before, so the loop visits all three and passes over
    // Other. The empty Item adds a bar with nothing before it, hence the two bars at the end.
    while (m.FindChildElem(L"Item"))
        items += W(m.GetChildData()) + L"|";
    EXPECT_EQ(items, L"one|t&wo||");
    // The find that ended the loop failed without moving, so the child getters still speak of the
    // last Item, whose text is empty.
    EXPECT_EQ(W(m.GetChildData()), L"");
    EXPECT_EQ(W(m.GetChildTagName()), L"Item");
}

TEST(Markup, IgnoreCaseAppliesToElementAndAttributeNames)
{
    struct Case
    {
        bool ignore;
        const wchar_t* element;
        const wchar_t* child;
        const wchar_t* attribute;
        bool elementFound;
        bool childFound;
        const wchar_t* value;
    };
    // With the setting off, one wrong letter is a miss. With it on, case no longer matters but the
    // whole name still has to match, so "Contro" does not find "Control". When the element itself
    // is missed there is no main position, so the child search fails as well and the value is
    // empty.
    const Case cases[] = {
        {false, L"Control", L"Border", L"Type", true, true, L"Flat"},
        {false, L"control", L"Border", L"Type", false, false, L""},
        {false, L"Control", L"BORDER", L"Type", true, false, L""},
        {false, L"Control", L"Border", L"type", true, true, L""},
        {true, L"CONTROL", L"border", L"tYPE", true, true, L"Flat"},
        {true, L"Contro", L"Borders", L"Typ", false, false, L""},
        {true, L"Control", L"Borders", L"Type", true, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        CMarkup m;
        m.SetIgnoreCase(c.ignore);
        ASSERT_TRUE(m.SetDoc(L"<Control><Other/><Border Type=\"Flat\"/></Control>"));
        EXPECT_EQ(m.FindElem(c.element), c.elementFound);
        EXPECT_EQ(m.FindChildElem(c.child), c.childFound);
        if (c.childFound) {
            EXPECT_EQ(W(m.GetChildTagName()), L"Border") << "names are returned as written";
        }
        // Also run after a missed child, where the expected value is empty because there is no
        // child position to read from.
        EXPECT_EQ(W(m.GetChildAttrib(c.attribute)), c.value);
    }

    CMarkup m;
    EXPECT_FALSE(m.GetIgnoreCase());
    m.SetIgnoreCase(true);
    EXPECT_FALSE(m.SetDoc(L"<a></A>")) << "well-formedness stays case-sensitive";
    // The duplicate check tells A from a, so this document is accepted even though a lookup that
    // ignores case matches both.
    EXPECT_TRUE(m.SetDoc(L"<a A='1' a='2'/>"));
    ASSERT_TRUE(m.FindElem(L"A"));
    EXPECT_EQ(W(m.GetAttrib(L"a")), L"1") << "the first match in document order";
    // The setting outlived one refused and one accepted document.
    EXPECT_TRUE(m.GetIgnoreCase());
}

// A document and the answer SetDoc must give for it.
struct ParseCase
{
    const wchar_t* doc;
    bool wellFormed;
};

// Each rule has rejected documents next to accepted ones that differ only in
// the point the rule is about.
const ParseCase kParseCases[] = {
    // No element.
    {L"", false},
    {L"  \r\n\t", false},
    {L"<!-- only a comment -->", false},
    {L"<?xml version=\"1.0\"?>", false},
    {L"<r/>", true},
    // Prolog and epilog.
    {L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<!-- c -->\r\n<!DOCTYPE r SYSTEM \"r.dtd\">\r\n"
     L"<?pi data?>\r\n<r/>\r\n<!-- after -->\r\n<?pi?>  ",
     true},
    {L"\xFEFF<r/>", true},
    {L"<!DOCTYPE r SYSTEM \"a>b\"><r/>", true},
    {L"<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>", false},
    {L"<!DOCTYPE r []><r/>", false},
    {L"<!DOCTYPE r><!DOCTYPE r><r/>", false},
    {L"<r/><!DOCTYPE r>", false},
    {L"<!DOCTYPE r", false},
    {L"<!DOCTYPEr><r/>", false},
    {L"<!ELEMENT r><r/>", false},
    {L"<?\?><r/>", false},
    // Unclosed and mismatched.
    {L"<r>", false},
    {L"<r><c></r>", false},
    {L"<r><c>", false},
    {L"<r><c></c></r>", true},
    {L"<r></s>", false},
    {L"<r></rr>", false},
    {L"<rr></r>", false},
    {L"<r><c></r></c>", false},
    {L"</r>", false},
    {L"<r/></r>", false},
    {L"<r></r \r\n>", true},
    {L"<r><//r>", false},
    {L"<r/ >", false},
    {L"< r/>", false},
    {L"<1r/>", false},
    {L"<a.b-c_d:e1/>", true},
    {L"<\u00e9l\u00e9ment/>", true},
    // Attribute syntax.
    {L"<r a/>", false},
    {L"<r a=1/>", false},
    {L"<r a=\"1/>", false},
    {L"<r a=\"1'/>", false},
    {L"<r a=\"1\"b=\"2\"/>", false},
    {L"<r a=\"1\" b=\"2\"/>", true},
    {L"<r ='1'/>", false},
    {L"<r a='<'/>", false},
    {L"<r a='&gt;'/>", true},
    {L"<r a=\"1\" a=\"2\"/>", false},
    {L"<r a=\"1\" A=\"2\"/>", true},
    // Text and elements outside the root.
    {L"x<r/>", false},
    {L"<r/>x", false},
    {L"<r/>&amp;", false},
    {L"<![CDATA[x]]><r/>", false},
    {L"<r><![CDATA[x]]></r>", true},
    {L"<r/><r/>", false},
    {L"<r></r><s/>", false},
    {L"<r><s/><s/></r>", true},
    // Truncated.
    {L"<", false},
    {L"<r", false},
    {L"<r a", false},
    {L"<r a=", false},
    {L"<r a=\"1\"", false},
    {L"<r/", false},
    {L"<r></r", false},
    {L"<r><!-- x", false},
    {L"<r><!-- x -></r>", false},
    {L"<r><![CDATA[x", false},
    {L"<r><?pi", false},
    {L"<?xml", false},
    {L"<r>&amp", false},
    // References.
    {L"<r>&lt;&gt;&amp;&quot;&apos;&#65;&#x41;&#x10FFFF;</r>", true},
    {L"<r>&unknown;</r>", false},
    {L"<r>&AMP;</r>", false},
    {L"<r>a & b</r>", false},
    {L"<r>&;</r>", false},
    {L"<r>&#;</r>", false},
    {L"<r>&#x;</r>", false},
    {L"<r>&#X41;</r>", false},
    {L"<r>&#12a;</r>", false},
    {L"<r>&#0;</r>", false},
    {L"<r>&#xD800;</r>", false},
    {L"<r>&#x110000;</r>", false},
    {L"<r>&#99999999999999999999;</r>", false},
    {L"<r>&#00000000000000000065;</r>", true},
    {L"<r a='&bogus;'/>", false},
    {L"<r a='&amp'/>", false},
    // Other markup inside.
    {L"<r><!foo></r>", false},
    {L"<r><!----></r>", true},
};

TEST(Markup, WellFormedness)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - kParseCases));
        CMarkup m;
        // Four views of the same outcome have to agree: the answer of SetDoc, the stored state,
        // whether a first element can be found, and whether that element has a name. A refused
        // document therefore must not expose elements parsed before the error.
        EXPECT_EQ(m.SetDoc(c.doc), c.wellFormed);
        EXPECT_EQ(m.IsWellFormed(), c.wellFormed);
        EXPECT_EQ(m.FindElem(), c.wellFormed);
        EXPECT_EQ(m.GetTagName().GetLength() != 0, c.wellFormed);
    }
}

TEST(Markup, EveryTruncationFails)
{
    // Holds most constructs the parser knows, and its last character is the '>' that closes the
    // root. Any shorter prefix thus leaves the root open or has no root yet, and must be refused
    // wherever the cut falls.
    const std::wstring doc =
        L"<?xml version='1.0'?><!DOCTYPE r SYSTEM 'r.dtd'><!-- c --><r a='1' b=\"&amp;&#x1F600;\">"
        L"<c>t&lt;x<![CDATA[<&>]]><?pi q?></c><e/><f\r\n g = 'h' /></r >";
    // Makes sure the full text is accepted; otherwise the loop below would pass for a document
    // that is wrong from the start.
    ASSERT_TRUE(CMarkup().SetDoc(doc.c_str()));
    // Runs from the empty text up to one character short of the whole.
    for (size_t length = 0; length < doc.size(); ++length) {
        SCOPED_TRACE(testing::Message() << "length " << length);
        EXPECT_FALSE(CMarkup().SetDoc(doc.substr(0, length).c_str()));
    }
}

TEST(Markup, AFailedDocumentLeavesTheReaderEmpty)
{
    CMarkup m(kNavDoc);
    ASSERT_TRUE(m.IsWellFormed());
    // Sets both positions in the good document, so that leftovers would show after the refusal.
    ASSERT_TRUE(m.FindElem() && m.FindChildElem());
    // The end tag meets the open A, so the parser gives up after it has already recorded two
    // elements.
    EXPECT_FALSE(m.SetDoc(L"<Root><A></Root>"));
    EXPECT_FALSE(m.IsWellFormed());
    EXPECT_EQ(Where(m), L"-/-");
    EXPECT_FALSE(m.FindElem());
    EXPECT_FALSE(m.IntoElem());
    // A null document is refused like a malformed one and leaves the reader just as empty.
    EXPECT_FALSE(m.SetDoc(nullptr));
    EXPECT_FALSE(m.FindElem());
    // A reader that was given no document is in the same state as one that refused its document.
    CMarkup fresh;
    EXPECT_FALSE(fresh.IsWellFormed());
    EXPECT_FALSE(fresh.FindElem());
}

TEST(Markup, LongAttributeListsAreCheckedForDuplicates)
{
    // The parser compares up to 16 names pairwise and sorts longer lists, so 3 and 40 take one
    // path each, also with the extra attribute that makes them 4 and 41.
    for (int count : {3, 40}) {
        // -1 adds no duplicate. The others repeat the first or the last name at the end of the
        // list, so the equal pair is either far apart or adjacent.
        for (int duplicate : {-1, 0, count - 1}) {
            SCOPED_TRACE(testing::Message() << count << " attributes, duplicate of " << duplicate);
            std::wstring doc = L"<e";
            for (int k = 0; k < count; ++k)
                doc += L" a" + std::to_wstring(k) + L"='" + std::to_wstring(k) + L"'";
            if (duplicate >= 0)
                doc += L" a" + std::to_wstring(duplicate) + L"='x'";
            doc += L"/>";
            CMarkup m;
            ASSERT_EQ(m.SetDoc(doc.c_str()), duplicate < 0);
            if (duplicate < 0) {
                ASSERT_TRUE(m.FindElem());
                // Reads the last attribute, a39 in the long list, to show that sorting for the
                // check did not disturb the stored order of names and values.
                EXPECT_EQ(W(m.GetAttrib((L"a" + std::to_wstring(count - 1)).c_str())), std::to_wstring(count - 1));
            }
        }
    }
}

TEST(Markup, DeepNestingNeedsNoCallStack)
{
    // Deep enough that a parser or a walk with one call per level would be likely to exhaust a
    // usual call stack.
    constexpr int kDepth = 100000;
    std::wstring open, close;
    for (int k = 0; k < kDepth; ++k) {
        open += L"<d>";
        close += L"</d>";
    }
    CMarkup m;
    ASSERT_TRUE(m.SetDoc((open + L"x" + close).c_str()));
    ASSERT_TRUE(m.FindElem(L"d"));
    // The outermost element is already the main position, so the count starts at 1.
    int depth = 1;
    // The find has to come first: IntoElem without a child position would enter the level with no
    // main position and spoil the count.
    while (m.FindChildElem(L"d") && m.IntoElem())
        ++depth;
    EXPECT_EQ(depth, kDepth);
    EXPECT_EQ(W(m.GetData()), L"x");
    int levels = 0;
    while (m.OutOfElem())
        ++levels;
    // The way out ends on the outermost element, so there is one step fewer than there are
    // elements.
    EXPECT_EQ(levels, kDepth - 1);
    // The root is the main position again and has no sibling to go on to.
    EXPECT_FALSE(m.FindElem());

    // substr(4) drops one "</d>", so a single element stays open at the end.
    EXPECT_FALSE(m.SetDoc((open + close.substr(4)).c_str()));
    // The number of end tags is right here, but the innermost one has the wrong name.
    EXPECT_FALSE(m.SetDoc((open + L"</e>" + close.substr(4)).c_str()));
}

TEST(Markup, CrLfLineEnds)
{
    // Callers turn their field delimiters into CR LF before parsing.
    CMarkup m(L"<Control>\r\n<Border\r\nType=\"Flat\">\r\n<HotColors Outer=\"Highlight\"\r\n Inner=\"Window\"/>\r\n"
              L"</Border>\r\n<Caption>line 1\r\nline 2</Caption>\r\n</Control>\r\n");
    ASSERT_TRUE(m.IsWellFormed());
    ASSERT_TRUE(m.FindElem(L"Control"));
    ASSERT_TRUE(m.FindChildElem(L"Border"));
    // The line end between the tag name and Type serves as the white space that has to stand
    // before an attribute.
    EXPECT_EQ(W(m.GetChildAttrib(L"Type")), L"Flat");
    ASSERT_TRUE(m.IntoElem());
    ASSERT_TRUE(m.FindChildElem(L"HotColors"));
    EXPECT_EQ(W(m.GetChildAttrib(L"Inner")), L"Window");
    // Border becomes the child position again, so the search for Caption goes on behind it.
    ASSERT_TRUE(m.OutOfElem());
    ASSERT_TRUE(m.FindChildElem(L"Caption"));
    // Line ends in text come back as CR LF and are not reduced to LF.
    EXPECT_EQ(W(m.GetChildData()), L"line 1\r\nline 2");
}

}  // namespace
