// The texts behind the Editor's call tips: the host's answers to
// FunctionNeeded, the lookup in the built-in and supplied signature tables,
// and the signature of a service dispatcher built from its metadata and the
// arguments typed so far. No window; user-interface thread only.
#pragma once

#include <windows.h>

#include <vector>

#include "controls/editor/ZELEditorMetaData.h"
#include "mfc/Core.h"

// The host's answer to FunctionNeeded, trimmed: its name before the first "("
// re-cased ("MY_FUNC(A)" as "My_Func(A)", "ZEL" kept in capitals) and stored
// under the upper-cased name, replacing an earlier one. FALSE, and nothing
// stored, for a text without "(" or without a name.
BOOL StoreSuppliedSignature(LPCWSTR lpszText);
// The signature of a function (upper-case name) from the built-in table, else
// the supplied one; FALSE when neither has it.
BOOL LookUpSignature(const CString& strName, CString* pSignature);
// Text without the quotation marks or apostrophes it is wrapped in.
CString UnquoteArgument(const CString& strText);
// The signature of the service named by the typed arguments (trimmed and
// unquoted, those whose comma has been typed), in the record found through
// the typed module when one is given: strTyped "(" ["\"module\", "] the
// leading names with the service in its place, the service's parameters ")".
// FALSE when no such service is known.
BOOL BuildServiceSignature(const CString& strTyped, const CZELEditorMetaData& record,
                           const std::vector<CString>& arguments, CString* pSignature);
