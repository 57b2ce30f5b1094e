// A command's prompt string: its parts (description, tooltip, caption,
// keyboard tip) separated by newlines.
#pragma once

#include "mfc/Core.h"

// The n-th newline-separated part of a prompt; empty past the last.
CString XTPGetPromptPart(const CString& strPrompt, int nPart);
