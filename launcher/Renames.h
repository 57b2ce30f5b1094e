// Extension renames in the current directory before OpenInsight starts.
#pragma once

#include "mfc/Core.h"

namespace zel::launcher {

// Splits both lists at ";" and trims every item; false (nothing renamed) when
// the lists differ in length. Otherwise, pair by pair, every "*.<source>" file
// of the current directory gets the destination extension in place of the
// part after its last "." (a file of the new name is replaced; the old one is
// deleted only when the copy succeeded).
bool RenameExtensions(const CString& strSourceList, const CString& strDestinationList);

}  // namespace zel::launcher
