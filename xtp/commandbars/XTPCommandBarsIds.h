// Resource ids of the command bars, readable by the resource compiler.
#pragma once

#define XTP_IDS_SHORTCUT_SECONDKEY 9187
// The caption a control takes when it opens customisation.
#define XTP_IDS_CUSTOMIZE 9161
