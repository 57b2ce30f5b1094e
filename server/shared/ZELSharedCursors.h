// The cursors that several controls show, one id each in the library's
// resources (ZELSharedCursors.rc): the open and closed hands of a pan or a
// drag (the Picture, the Schedule's views) and the arrow over a dotted box
// of a drop that is allowed (the Tree, the Schedule's views). Macros, as
// the resource compiler reads them too.
#pragma once

#define IDC_ZELDROPALLOWED 3
#define IDC_ZELHANDCLOSED 7
#define IDC_ZELHANDOPEN 8
