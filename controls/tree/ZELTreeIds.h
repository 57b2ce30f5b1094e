// The Tree control's ids.
#pragma once

// The group cursors of a drag of tree items, in ZELTree.rc; macros, as the
// resource compiler reads them too.
#define IDC_ZELTREEDROPALLOWED 3
#define IDC_ZELTREEDROPREFUSED 4
