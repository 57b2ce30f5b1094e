// The Tree's process-wide objects, made when the library loads and
// destroyed when it unloads, in this order: the style manager outlives the
// default style and the engines.
#include "controls/tree/ZELTreeAccessor.h"
#include "controls/tree/ZELTreeItem.h"
#include "controls/tree/ZELTreeItemStyleManager.h"

namespace {

CZELTreeItemStyleManager g_styleManager;
CZELTreeItemStyle g_defaultStyle;
CZELConditionEngine g_conditionEngine(CZELTreeItem::kConditionNames);
// The names of the Tree's first condition set; every Tree condition uses the
// engine above.
CZELConditionEngine g_firstConditionEngine(
    L"Checked,Enabled,Expanded,Hot,Selected,HasOnlyBranches,HasChildren,HasOnlyLeaves,Level");
IZELTreeAccessor::DragState g_dragState;

}  // namespace

CZELTreeItemStyleManager& CZELTreeItemStyleManager::Get() { return g_styleManager; }

const CZELTreeItemStyle& CZELTreeItemStyle::GetDefault() { return g_defaultStyle; }

CZELConditionEngine& CZELTreeItem::GetConditionEngine() { return g_conditionEngine; }

IZELTreeAccessor::DragState& IZELTreeAccessor::GetDragState() { return g_dragState; }
