// Keeping the entity tree in step with the model: the appointments under
// each entity, and an appointment item moved from one entity to another.
// The control calls these with its own item list and the view's range.
#pragma once

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include "ZELScheduleTree.h"
#include "core/values/ZELDataDateTime.h"
#include "mfc/core/Array.h"

class CZELScheduleAppt;
class CZELScheduleEntity;
class CZELScheduleItem;

// The image of appointment items in the control's state image list.
inline constexpr int kZELScheduleApptImage = 2;

// Under every entity of pItems: exactly the appointments of its shown
// range list that overlap [from, to], sorted by text; items of others and
// items without data are removed. Redraws the tree at once.
void ZELRefreshTreeAppts(CZELScheduleTree& tree,
                         const CArray<CZELScheduleItem*, CZELScheduleItem*>& items,
                         CZELDataDateTime from, CZELDataDateTime to);

// Brings the text, check state (only of items with a check box) and text
// colour of every entity's item up to date; redraws the tree at once when
// an item was renewed, which it answers.
bool ZELRefreshTreeEntities(CZELScheduleTree& tree,
                            const CArray<CZELScheduleItem*, CZELScheduleItem*>& items);

// Moves the appointment of hDrag under the entity of hTarget, in the tree
// and in the model: nothing unless both carry them and the appointment's
// entity is another. An appointment without an entity came from the
// "Unassigned" root item, which goes once it is empty. Answers the new
// item, selected, or null when nothing moved.
HTREEITEM ZELMoveApptItem(CZELScheduleTree& tree, HTREEITEM hDrag, HTREEITEM hTarget);
