// The Tree control's ids. Its GUIDs (CLSID_ZELTree, DIID__DZELTree,
// DIID__DZELTreeEvents) are typed in ZELTree.idl alone and reach the
// sources generated.
#pragma once

// Its type name (string) and toolbox bitmap, and the group cursor of a
// refused drop of tree items, in ZELTree.rc; macros, as the resource
// compiler reads them too. The cursor of an allowed drop is one of the
// library's shared cursors.
#define IDS_ZELTREE 23
#define IDB_ZELTREE 22
#define IDC_ZELTREEDROPREFUSED 4
#include "server/shared/ZELSharedCursors.h"
// The close-button cross, a 16 x 16 PNG with alpha. The library holds it
// once, with the Editor's images (resources/make_editor_images.py).
#define IDR_ZELTREE_CROSS 5308

#ifndef RC_INVOKED
// Its row of the control table (ZELControlTable.cpp).
inline constexpr int ZEL_CONTROL_ID_TREE = 14;
#endif  // RC_INVOKED
