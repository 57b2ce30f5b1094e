// Resource numbers of the task panel's own resources.
#pragma once

// 19 x 19 expand glyphs on a flat ground, recoloured into the expand icons.
#define XTP_IDB_TASKPANEL_EXPAND_NORMAL 9850
#define XTP_IDB_TASKPANEL_EXPAND_SPECIAL 9851
