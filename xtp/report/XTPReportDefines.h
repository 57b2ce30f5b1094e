// What every report file shares: the class names (so headers need not
// include each other), the cell alignment word, the column-change reasons
// and the notification codes the control sends its owner.
#pragma once

#include <windows.h>

class CXTPReportControl;
class CXTPReportPaintManager;
class CXTPReportColumn;
class CXTPReportColumns;
class CXTPReportColumnOrder;
class CXTPReportHeader;
class CXTPReportRow;
class CXTPReportGroupRow;
class CXTPReportRows;
class CXTPReportSection;
class CXTPReportSections;
class CXTPReportSelectedRows;
class CXTPReportRecord;
class CXTPReportRecords;
class CXTPReportRecordItem;
class CXTPReportRecordItemPreview;
class CXTPReportRecordItemEditOptions;
class CXTPReportRecordItemConstraint;
class CXTPReportRecordItemConstraints;
class CXTPReportRecordItemControl;
class CXTPReportRecordItemControls;
class CXTPReportRecordItemControlHookWnd;
class CXTPReportInplaceButton;
class CXTPReportHyperlink;
class CXTPReportHyperlinks;
class CXTPPropExchange;
class CXTPMarkupContext;
class CXTPMarkupUIElement;

struct XTP_REPORTRECORDITEM_ARGS;
struct XTP_REPORTRECORDITEM_DRAWARGS;
struct XTP_REPORTRECORDITEM_CLICKARGS;
struct XTP_REPORTRECORDITEM_METRICS;

// A row order: below 0 when pRow1 comes first, 0 equal, above 0 after.
typedef int(CALLBACK* XTPReportRowsCompareFunc)(const CXTPReportRow** pRow1,
                                                const CXTPReportRow** pRow2);

// The cell alignment word of columns, items, draw arguments and metrics:
// DrawText flags in the low bits, icon and check-box placement above.
enum XTPReportAlignment : DWORD {
  xtpReportTextCenter = DT_CENTER,      // 0x1
  xtpReportTextRight = DT_RIGHT,        // 0x2
  xtpReportTextVCenter = DT_VCENTER,    // 0x4
  xtpReportTextWordBreak = DT_WORDBREAK,  // 0x10
  xtpReportIconLeft = 0x00100000,
  xtpReportIconCenter = 0x00200000,
  xtpReportIconRight = 0x00400000,
  xtpReportIconTop = 0x01000000,
  xtpReportIconBottom = 0x04000000,
  xtpReportIconHorzMask = 0x00F00000,
  xtpReportIconVertMask = 0x0F000000,
  xtpReportIconMask = 0x0FF00000,
};

// Why the columns changed (bits, passed to the header).
enum XTPReportColumnsChangedReason : DWORD {
  xtpReportColumnsChanged = 0x0001,
  xtpReportColumnGroupOrderChanged = 0x0002,
  xtpReportColumnAdded = 0x0010,
  xtpReportColumnsLoaded = 0x0040,
  xtpReportColumnCaptionChanged = 0x0080,
  xtpReportColumnWidthChanged = 0x0100,
  xtpReportColumnShown = 0x0200,
  xtpReportColumnHidden = 0x0400,
  xtpReportColumnAddedToGroupOrder = 0x1000,
  xtpReportColumnRemovedFromGroupOrder = 0x2000,
  xtpReportColumnBackFromGroupBox = 0x8000,
};

// WM_NOTIFY codes of the control, besides NM_CLICK (-2), NM_DBLCLK (-3),
// NM_RCLICK (-5), NM_KEYDOWN (-15) and NM_CHAR (-18).
#define XTP_REPORT_NOTIFY_HEADER_RCLICK (-51)
#define XTP_REPORT_NOTIFY_SELECTION_CHANGED (-52)
#define XTP_REPORT_NOTIFY_CHECK_CHANGED (-53)
#define XTP_REPORT_NOTIFY_HYPERLINK (-54)
#define XTP_REPORT_NOTIFY_COLUMNS_CHANGED (-55)
#define XTP_REPORT_NOTIFY_SORT_ORDER_CHANGED (-56)
#define XTP_REPORT_NOTIFY_VALUE_CHANGED (-57)
#define XTP_REPORT_NOTIFY_INPLACE_BUTTON (-58)
#define XTP_REPORT_NOTIFY_ROW_EXPAND (-59)
#define XTP_REPORT_NOTIFY_ROW_LBUTTONDOWN (-60)
#define XTP_REPORT_NOTIFY_ITEM_METRICS (-61)
#define XTP_REPORT_NOTIFY_REQUEST_EDIT (-62)
#define XTP_REPORT_NOTIFY_BEFORE_COPY_TO_TEXT (-63)
#define XTP_REPORT_NOTIFY_BEFORE_PASTE_FROM_TEXT (-64)
#define XTP_REPORT_NOTIFY_BEFORE_PASTE (-65)
#define XTP_REPORT_NOTIFY_SORT_ORDER_CHANGING (-67)
#define XTP_REPORT_NOTIFY_COLUMN_WIDTH_CHANGED (-68)
#define XTP_REPORT_NOTIFY_PREVIEW_KEYDOWN (-69)
#define XTP_REPORT_NOTIFY_BEGIN_DRAG_DATA (-70)
#define XTP_REPORT_NOTIFY_DROP (-71)
#define XTP_REPORT_NOTIFY_VALIDATE_EDIT (-72)
#define XTP_REPORT_NOTIFY_CONSTRAINT_CHANGED (-73)
#define XTP_REPORT_NOTIFY_TOOLTIP_INFO (-74)
#define XTP_REPORT_NOTIFY_DROP_COMPLETED (-75)
#define XTP_REPORT_NOTIFY_FOCUS_CHANGING (-76)
#define XTP_REPORT_NOTIFY_DRAG_COMPLETED (-77)
#define XTP_REPORT_NOTIFY_BEGIN_EDIT (-78)
#define XTP_REPORT_NOTIFY_SELECTION_CHANGING (-80)
#define XTP_REPORT_NOTIFY_DRAG_OVER (-81)
#define XTP_REPORT_NOTIFY_COLUMNS_ORDER_CHANGED (-82)
#define XTP_REPORT_NOTIFY_ITEM_CONTROL (-83)
#define XTP_REPORT_NOTIFY_COLUMN_EXPAND (-84)
#define XTP_REPORT_NOTIFY_DRAG_ENTER (-85)
#define XTP_REPORT_NOTIFY_DROP_TARGET_ROW (-86)
#define XTP_REPORT_NOTIFY_SELECTION_BLOCK (-88)
#define XTP_REPORT_NOTIFY_ROW_LBUTTONUP (-89)
#define XTP_REPORT_NOTIFY_HSCROLL (-90)
#define XTP_REPORT_NOTIFY_VSCROLL (-91)
#define XTP_REPORT_NOTIFY_MOUSEMOVE (-92)
#define XTP_REPORT_NOTIFY_DRAG_FEEDBACK (-93)
#define XTP_REPORT_NOTIFY_BEGIN_DRAG (-109)
#define XTP_REPORT_NOTIFY_BEGIN_RDRAG (-111)

// The schema the report's classes are stored with.
constexpr UINT XTP_REPORT_SCHEMA = 39;
