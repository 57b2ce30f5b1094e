// Ids of the kit's own resources (XTPCommon.rc); macros, as the resource
// compiler reads them too.
#pragma once

// Cursors, loaded through the resource manager.
#define XTP_IDC_DRAGCOPY 9308
#define XTP_IDC_DRAGMOVE 9309
#define XTP_IDC_DRAGNONE 9310
#define XTP_IDC_VSPLITBAR 9970
#define XTP_IDC_HSPLITBAR 9971
#define XTP_IDC_RESIZE 9972  // a divider dragged left or right
#define XTP_IDC_HAND 9973
