// Resource ids of the command bars, readable by the resource compiler.
#pragma once

#define XTP_IDS_SHORTCUT_SECONDKEY 9187
