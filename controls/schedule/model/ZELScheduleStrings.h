// Archive strings in a binary buffer, as the Schedule's binary forms write
// them: the framework archive's Unicode length prefix, then the UTF-16
// characters without terminator.
#pragma once

#include "mfc/core/String.h"

class CZELBinaryBuffer;

namespace zel::schedule {

void WriteArchiveString(CZELBinaryBuffer& buffer, const CString& text);

}  // namespace zel::schedule
