// Ids of the calendar's resources (XTPCalendar.rc); macros, as the
// resource compiler reads them too.
#pragma once

// The default event labels' names, label 0 to 10.
#define XTP_IDS_CALENDAR_EVENT_LABEL_NONE 9060
#define XTP_IDS_CALENDAR_EVENT_LABEL_IMPORTANT 9061
#define XTP_IDS_CALENDAR_EVENT_LABEL_BUSINESS 9062
#define XTP_IDS_CALENDAR_EVENT_LABEL_PERSONAL 9063
#define XTP_IDS_CALENDAR_EVENT_LABEL_VACATION 9064
#define XTP_IDS_CALENDAR_EVENT_LABEL_MUSTATTEND 9065
#define XTP_IDS_CALENDAR_EVENT_LABEL_TRAVELREQUIRED 9066
#define XTP_IDS_CALENDAR_EVENT_LABEL_NEEDSPREPARATION 9067
#define XTP_IDS_CALENDAR_EVENT_LABEL_BIRTHDAY 9068
#define XTP_IDS_CALENDAR_EVENT_LABEL_ANNIVERSARY 9069
#define XTP_IDS_CALENDAR_EVENT_LABEL_PHONECALL 9070

// The words before the dates at the cut ends of an Office 2007 day view
// bar.
#define XTP_IDS_CALENDAR_FROM 9013
#define XTP_IDS_CALENDAR_TO 9014

// The options' default text of the add-new tooltip.
#define XTP_IDS_CALENDAR_CLICK_TO_ADD_NEW_EVENT 9091

// The Office 2007 theme's previous and next event buttons' captions.
#define XTP_IDS_CALENDAR_PREV_EVENT_BUTTON 9092
#define XTP_IDS_CALENDAR_NEXT_EVENT_BUTTON 9093

// The default categories' names: this format filled with a colour name.
#define XTP_IDS_CALENDAR_CATEGORY_FORMAT 9094

// The colour names the categories use are the kit's strings of the colour
// picker (xtp/commandbars/XTPCommandBars.rc); the calendar defines no
// second entry for them.
#define XTP_IDS_CALENDAR_COLOR_ORANGE 9909
#define XTP_IDS_CALENDAR_COLOR_GREEN 9911
#define XTP_IDS_CALENDAR_COLOR_BLUE 9913
#define XTP_IDS_CALENDAR_COLOR_RED 9916
#define XTP_IDS_CALENDAR_COLOR_PINK 9924
#define XTP_IDS_CALENDAR_COLOR_YELLOW 9926

// The cursors of a dragged event: moved and copied.
#define XTP_IDC_CALENDAR_DRAGMOVE 9009
#define XTP_IDC_CALENDAR_DRAGCOPY 9010

// The occurrence-or-series question: title, the two choices and the
// question, separated by new lines.
#define XTP_IDS_CALENDAR_OCURR_SERIES_DELETE 9011

// The occurrence-or-series dialog and its controls.
#define XTP_IDD_CALENDAR_DIALOG_OCURR_SERIES 9080

// The busy pattern of tentative events (8 x 8, 24 bits).
#define XTP_IDB_CALENDAR_TENTATIVE_PATTERN 9007

// The Office 2007 theme's tentative hatch (8 x 8, 1 bit: the brush paints
// its 0 pixels in the DC's text colour, its 1 pixels in its background).
#define XTP_IDB_CALENDAR_TENTATIVE_HATCH 9008

// The classic painter's kit pictures: the expand signs (down, up; 20 x 8,
// 16 colours, magenta mask), the same signs in 24 bits with a black mask
// for paint theme 3, and the five event icons (bell, recurrence, exception,
// meeting, key; 16 x 11 each, 16 colours, magenta mask).
#define XTP_IDB_CALENDAR_EXPANDSIGNDOWN 9004
#define XTP_IDB_CALENDAR_EXPANDSIGNUP 9005
#define XTP_IDB_CALENDAR_EVENT_GLYPHS 9006
#define XTP_IDB_CALENDAR_EXPANDSIGNDOWN_24 9094
#define XTP_IDB_CALENDAR_EXPANDSIGNUP_24 9095

// The caption bar's view buttons and week-kind choices.
#define XTP_IDS_CALENDAR_CAPTIONBAR_DAY 9086
#define XTP_IDS_CALENDAR_CAPTIONBAR_WEEK 9087
#define XTP_IDS_CALENDAR_CAPTIONBAR_MONTH 9088
#define XTP_IDS_CALENDAR_CAPTIONBAR_WORKWEEK 9089
#define XTP_IDS_CALENDAR_CAPTIONBAR_FULLWEEK 9090

// The print view's page setup: the margins group's caption by measure and
// the dialog template that extends the system's page setup dialog.
#define XTP_IDS_CALENDAR_MARGINS_MM 9058
#define XTP_IDS_CALENDAR_MARGINS_INCH 9059
#define XTP_IDD_CALENDAR_PRINT_PAGE_SETUP 9081
