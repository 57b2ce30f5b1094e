// The system's date formatting, handed a picture it cannot read past.
#pragma once

#include <windows.h>

// GetDateFormatW with the same arguments and result. Wine looks ahead from
// a month name ("MMM", "MMMM") for a day in steps of the name piece's
// length, past the terminating NUL when no step lands on it, and so reads
// what follows the picture (faulting at the end of the heap); the picture
// goes to it followed by as many NULs as it is long, which stops every such
// step on a NUL (a step is never longer than the picture).
int XTPSystemDateFormat(LCID lcid, DWORD dwFlags, const SYSTEMTIME* pst, LPCWSTR pszPicture,
                        LPWSTR pszBuffer, int cchBuffer);
