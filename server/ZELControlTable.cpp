/*
 * Maps a control id to its display name and ProgID by using the id directly as the row index. A
 * row's position is therefore its meaning: inserting or removing one would shift the ids of the
 * rows after it, which is why ids without a class still hold a row. Both lookups check the range
 * before they index and return a CString copy.
 */
#include "server/ZELControlTable.h"

// Ids 15, 18, 19, 21 and 24 name control types this library does not contain;
// no class answers them.
const ZEL_CONTROL_TABLE_ROW g_ZELControlTable[ZEL_CONTROL_TABLE_SIZE] = {
    {L"ZEL Button Control", L"ZEL.Button.1"},
    {L"ZEL Editor Control", L"ZEL.Editor.1"},
    {L"ZEL EditTable Control", L"ZEL.EditTable.1"},
    {L"ZEL Hyperlink Control", L"ZEL.HyperLink.1"},
    {L"ZEL Picture Control", L"ZEL.Picture.1"},
    {L"ZEL StatusBar Control", L"ZEL.StatusBar.1"},
    {L"ZEL Tab Control", L"ZEL.Tab.1"},
    {L"ZEL ShortcutBar Control", L"ZEL.ShortcutBar.1"},
    {L"ZEL ReportTable Control", L"ZEL.ReportTable.1"},
    {L"ZEL Popup Control", L"ZEL.Popup.1"},
    {L"ZEL Launcher Control", L"ZEL.Launcher.1"},
    {L"ZEL Subclass Control", L"ZEL.Subclass.1"},
    {L"ZEL Schedule Control", L"ZEL.Schedule.1"},
    {L"ZEL DatePicker Control", L"ZEL.DatePicker.1"},
    {L"ZEL Tree Control", L"ZEL.Tree.1"},
    {L"ZEL Reserved15 Control", L"ZEL.Reserved15.1"},
    {L"ZEL DirectConnect Control", L"ZEL.DirectConnect.1"},
    {L"ZEL Splitter Control", L"ZEL.Splitter.1"},
    {L"ZEL Reserved18 Control", L"ZEL.Reserved18.1"},
    {L"ZEL Reserved19 Control", L"ZEL.Reserved19.1"},
    {L"ZEL Panel Control", L"ZEL.Panel.1"},
    {L"ZEL Reserved21 Control", L"ZEL.Reserved21.1"},
    {L"ZEL Sketch Control", L"ZEL.Sketch.1"},
    {L"ZEL Signature Control", L"ZEL.Signature.1"},
    {L"ZEL Reserved24 Control", L"ZEL.Reserved24.1"},
    {L"ZEL Calendar Control", L"ZEL.Calendar.1"},
    {L"ZEL Ribbon Control", L"ZEL.Ribbon.1"},
    {L"ZEL Preview Control", L"ZEL.Preview.1"},
};

CString GetControlTableName(int nId) {
  // Valid ids run from 0 to 27: id 6 gives "ZEL Tab Control", id 27 the Preview row, and 28 an
  // empty string.
  if (nId < 0 || nId >= ZEL_CONTROL_TABLE_SIZE) return CString();
  return CString(g_ZELControlTable[nId].szName);
}

CString GetControlTableProgId(int nId) {
  // The same range test as for names, so an id has either both texts or neither.
  if (nId < 0 || nId >= ZEL_CONTROL_TABLE_SIZE) return CString();
  return CString(g_ZELControlTable[nId].szProgId);
}

CString GetLibraryVersionText() { return CString(ZEL_LIBRARY_VERSION_TEXT); }
CString GetLibraryBuildText() { return CString(ZEL_LIBRARY_BUILD_TEXT); }
