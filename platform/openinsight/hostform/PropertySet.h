// The --set argument of ZelHostForm: "Name=Value" or "Name(Index)=Value",
// with the host's delimiter names in the value.
#pragma once

#include <string>

namespace zel::host {

struct PropertySet {
    std::wstring name;
    bool indexed = false;
    std::wstring index;
    std::wstring value;
};

// A name is required and ends at '=' or at the '(' of an index, which runs
// to the first ')' that an '=' follows. False for no name, no '=', or an index
// without its ')'.
bool ParsePropertySet(const std::wstring& text, PropertySet* out);

// "@RM", "@FM", "@VM", "@SVM", "@TM" and "@STM" become the host's record,
// field, value, sub-value, text and sub-text marks: the characters 0xFF down
// to 0xFA, or 0xF0FF down to 0xF0FA with the high delimiters; "@CRLF" becomes
// a line break (carriage return, line feed); "@TODAY" becomes today's host
// day number in decimal, so that "@TODAY.375" is today 9:00.
std::wstring ExpandDelimiterNames(const std::wstring& value, bool highDelimiters);

// The host's day number of a calendar date: days since 31 December 1967
// (1 January 1968 is day 1), negative before it.
int HostDayNumber(int year, int month, int day);

// Whether the controls of this process take the high delimiters, by the rule
// the library applies: the product version of the loaded engine module, else
// of the program itself, above 7.1.
bool UsesHighDelimiters();

} // namespace zel::host
