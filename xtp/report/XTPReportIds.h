// Resource numbers of the report's own resources (XTPReport.rc); macros,
// as the resource compiler reads them too.
#pragma once

#define XTP_IDS_REPORT_NOGROUPBY 9556
#define XTP_IDS_REPORT_NOITEMS 9557
#define XTP_IDS_REPORT_NOFIELDSAVAILABLE 9558
#define XTP_IDS_REPORT_SORTBY 9559
#define XTP_IDS_REPORT_INCREASING 9564
#define XTP_IDS_REPORT_DECREASING 9565
#define XTP_IDS_REPORT_EXPANDBUTTON 9566
#define XTP_IDS_REPORT_COLLAPSEBUTTON 9567
#define XTP_IDB_REPORT_GLYPHS 9550
// Shown while a dragged column would be removed from the header.
#define XTP_IDC_REPORT_NODROP 9555
