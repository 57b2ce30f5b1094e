// The Sketch control's ids. Its GUIDs (CLSID_ZELSketch, DIID__DZELSketch,
// DIID__DZELSketchEvents) are typed in ZELSketch.idl alone and reach the
// sources generated; its window's private messages are in ZELMessages.h.
#pragma once

// Its type name (string) and toolbox bitmap, in ZELSketch.rc; macros, as the
// resource compiler reads them too.
#define IDS_ZELSKETCH 18
#define IDB_ZELSKETCH 17

// The predrawn-object properties dialog and its controls.
#define IDD_SKETCH_PREDRAWN_PROPS 15100
#define IDC_SKETCH_PD_BLOCKS_BEHIND 15000
#define IDC_SKETCH_PD_ALLOW_DELETE 15001
#define IDC_SKETCH_PD_RESIZE_HEIGHT 15002
#define IDC_SKETCH_PD_ALLOW_MODIFY 15003
#define IDC_SKETCH_PD_RESIZE_WIDTH 15004
#define IDC_SKETCH_PD_INFLATE_BOTTOM 15006
#define IDC_SKETCH_PD_INFLATE_LEFT 15007
#define IDC_SKETCH_PD_INFLATE_RIGHT 15008
#define IDC_SKETCH_PD_INFLATE_TOP 15009
#define IDC_SKETCH_PD_NAME 15010
#define IDC_SKETCH_PD_HOTSPOT_X 15011
#define IDC_SKETCH_PD_HOTSPOT_Y 15012
#define IDC_SKETCH_PD_HOTSPOT_GROUP 15013
#define IDC_SKETCH_PD_INFLATE_GROUP 15014
#define IDC_SKETCH_PD_MORE 15016
#define IDC_SKETCH_PD_SPIN_BOTTOM 15019
#define IDC_SKETCH_PD_SPIN_LEFT 15020
#define IDC_SKETCH_PD_SPIN_RIGHT 15021
#define IDC_SKETCH_PD_SPIN_TOP 15022
#define IDC_SKETCH_PD_SPIN_X 15023
#define IDC_SKETCH_PD_SPIN_Y 15024

// The library's PNG images (resources/sketch/, made by
// resources/make_sketch_images.py), resource type "PNG", language 1033.
#define IDR_SKETCH_HALF_PAGE 15301
#define IDR_SKETCH_FULL_PAGE 15302
#define IDR_SKETCH_INSERT_POINTS 15303
#define IDR_SKETCH_SELECT 15304
#define IDR_SKETCH_EDIT_POINTS 15305
#define IDR_SKETCH_CURVE 15306
#define IDR_SKETCH_INVERSE_CURVE 15307
#define IDR_SKETCH_ERASER 15308
#define IDR_SKETCH_GRID 15309
#define IDR_SKETCH_LINE 15310
#define IDR_SKETCH_SHAPE 15311
#define IDR_SKETCH_OVAL 15312
#define IDR_SKETCH_RECTANGLE 15313
#define IDR_SKETCH_TEXT_BOX 15314
#define IDR_SKETCH_ALIGN_CENTRE 15315
#define IDR_SKETCH_FONT 15316
#define IDR_SKETCH_ALIGN_LEFT 15317
#define IDR_SKETCH_ALIGN_RIGHT 15318

// The cursors over the paper (resources/cursors/, made by
// resources/make_cursors.py).
#define IDC_SKETCH_ERASER 6
#define IDC_SKETCH_TEXT 12

// The toolbar's pickers.
#define IDC_SKETCH_ZOOM 15200
#define IDC_SKETCH_LINE_WIDTH 15201
#define IDC_SKETCH_LINE_STYLE 15202
#define IDC_SKETCH_PAGE_SIZE 15203

// The scroll bars of the pane column and of the canvas.
#define IDC_SKETCH_PANES_SCROLL 15015
#define IDC_SKETCH_HORZ_SCROLL 15017
#define IDC_SKETCH_VERT_SCROLL 15018

// The in-place text editor: its window, its toolbar buttons and its edits
// (all three edits share one id).
#define IDC_SKETCH_EDIT_BOX 15204
#define IDC_SKETCH_EDIT_CENTRE 15205
#define IDC_SKETCH_EDIT_FONT 15206
#define IDC_SKETCH_EDIT_LEFT 15207
#define IDC_SKETCH_EDIT_RIGHT 15208
#define IDC_SKETCH_EDIT 5

#ifndef RC_INVOKED
#include <windows.h>

// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_SKETCH = 22;

#endif  // RC_INVOKED
