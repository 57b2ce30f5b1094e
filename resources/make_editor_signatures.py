#!/usr/bin/env python3
"""Writes the Editor's built-in function signatures (editor/signatures.txt,
RCDATA 5001 of the library): one line per function, the name and its
parameter list in parentheses, in the order below; ANSI text, CR LF between
lines and none after the last. Parameter lists are ours: short descriptive
names where the function's name makes its arguments plain, otherwise the
generic list. Run it again only to change a line; the file is kept in the
tree."""
import os
import sys

GENERIC = "(Arg1 [, Arg2, ...])"

NAMES = [
    "Abs", "Activate_Save_Select", "Alias_Table", "Alpha", "ANSI_UTF8", "AppNote", "Assigned",
    "ATan", "Attach_Table", "BitAnd", "BitNot", "BitOr", "BitXor", "Blank_Struct",
    "Btree.Extract", "Btree.Read", "Build_Struct", "Calculate", "CallFunction",
    "CallSubroutine", "Char", "CheckLegalUser", "Clear_Table", "CloseAllNotes", "CloseEngine",
    "CloseNote", "CloseNotesDB", "CloseRequest", "CloseQueue", "Col1", "Col2",
    "Collect.IXVals", "CompDoc", "Compute_Dict", "ContextMenu", "Control_Off", "Control_On",
    "Copy_OS_To_Row", "Copy_Row", "Copy_Row_To_OS", "Copy_Table", "Copy_OSFile", "Cos",
    "Count", "Create_Dialog", "Create_Index", "Create_Symbolic", "Create_Table",
    "Create_User", "Create_Volume", "Create_XML_XSD_Schema", "CreateEngine", "CreateNote",
    "CreateNotesDatabase", "CreateNotesForm", "CreateNotesView", "CreateQueue",
    "CreateRequest", "CreateSharedField", "Date", "DCount", "Declare_FCNS", "Define_Database",
    "Define_Struct", "Delay", "Delete", "Delete_Index", "Delete_Row", "Delete_Save_Select",
    "Delete_Table", "Delete_User", "DeleteNote", "DeleteNoteAttachment", "DeleteNoteField",
    "DeleteNotesDBUser", "Detach_Table", "Detach_Volume", "Dialog_Box", "Dict_Depend", "Dir",
    "DirList", "DosTime", "Drive", "DSGetProperty", "DSInstance", "DSMethod", "DSpace",
    "DSSetProperty", "EditFind", "End_Dialog", "End_Window", "ETMethod", "Exp", "Extract",
    "Extract_SI_Keys", "Extract_XML_Schema_Name", "Field", "FieldCount", "FieldStore",
    "Fix_LH", "Fmt", "Format", "Forward_Event", "FSMSG", "Get.RecCount", "Get.Sort.File",
    "Get_App_Info", "Get_DB_Users", "Get_Contract", "Get_Dialog_Info", "Get_Dialog_Params",
    "Get_Env", "Get_EventStatus", "Get_Printer", "Get_Property", "Get_Repos_Entities",
    "Get_SI_Values", "Get_Status", "Get_SysInfo", "Get_XML_Value", "GetANSIToUnicode",
    "GetCurrentDir", "GetDefaultCharacter", "GetEntity", "GetLanguageName", "GetMenu",
    "GetMinimumDelimiter", "GetNetworkUserName", "GetNoteAttachment", "GetNoteField",
    "GetNoteHandle", "GetNoteID", "GetPointer", "GetReply", "GetStatusText",
    "GetUnicodeToANSI", "GetValue", "IConv", "Index", "Indexc", "Index.Open", "IndexLookup",
    "IndexNotesDB", "Inet_Aborted", "Inet_Finalize", "Inet_FormLoad", "Inet_FormRead",
    "Inet_FormWrite", "Inet_Msg", "Inet_OI_XML", "Inet_QueryParam", "Inet_Repos",
    "Inet_Rlist", "Inet_Security", "Inet_Trace", "InList", "InMat", "Insert", "Int",
    "IsEventContext", "IsUnicode", "IsUTF8", "IssueNoteServerCmd", "Len", "List_Dict",
    "List_Index", "List_Index_Detailed", "List_Keys", "List_Tables", "List_Users",
    "List_Volume", "ListBasic", "ListFolderColumns", "ListFormFields", "ListNoteAttachments",
    "ListNoteFields", "ListNotesDatabases", "ListNotesDBAAgents", "ListNotesDBFolders",
    "ListNotesDBForms", "ListNotesDBMacros", "ListNotesDBRoles", "ListNotesDBUsers",
    "ListNotesDBViews", "ListNoteServers", "ListSharedFields", "ListViewColumns", "Ln",
    "Lock", "Make.List", "MAPIAddress", "MAPIDeleteMail", "MAPIDetails", "MAPILogoff",
    "MAPILogon", "MAPIOpenMail", "MAPIReadMail", "MAPISaveMail", "MAPISendDocuments",
    "MAPISendMail", "MatUnparse", "Max", "Message_Box", "Min", "MixedCase", "Mod", "Msg",
    "Name_Volume", "NameCap", "Neg", "NewEntity", "Not", "Num", "OConv", "OpenNote",
    "OpenNoteID", "OpenNotesDB", "Parse_Struct", "PollForReply", "Popup", "Pop.Select",
    "Post_Event", "Print_End", "Print_Init", "Print_SetFont", "Print_SetFooter",
    "Print_SetHeader", "Print_Text", "PrintLineFeed", "PrintNewPage", "PrintPageStatus",
    "PrintRect", "PrintSetBrush", "PrintSetMargins", "PrintSetPen", "ProcessNotesAgent",
    "ProcessNotesMacro", "Push.Select", "Pwr", "QryGetProperty", "QryInstance", "QryMethod",
    "QrySetProperty", "Quote", "Read_Column", "Read_Row", "Recompile_Proc", "Reduce", "Rem",
    "Rename_Table", "Replace", "ReplicateNoteServer", "Repository", "RetStack", "RGB",
    "RList", "Rnd", "RowExists", "RTP5", "RunNotesMacro", "Save_Env", "Save_Select",
    "Send_Event", "Send_Info", "Send_Message", "SendResponse", "Seq", "Serial",
    "Set_Bgnd_IX_Time", "Set_Dialog_Info", "Set_Dialog_Params", "Set_Env", "Set_EventStatus",
    "Set_FSError", "Set_IDXSvr", "Set_MFS", "Set_Printer", "Set_Property", "Set_Status",
    "SetANSIToUnicode", "SetDebugger", "SetDefaultCharacter", "SetInitDirOptions",
    "SetMinimumDelimiter", "SetNoteAttachment", "SetNoteField", "SetNotesDBRoles",
    "SetNotesDBUser", "SetUTF8", "Sin", "SortNotes", "Space", "Sqrt", "Start_MDIChild",
    "Start_VWForm", "Start_Window", "Status", "Str", "Struct_Flush", "Struct_Len",
    "Struct_To_Var", "Sum", "TableExists", "Tan", "Time", "TimeDate", "Transact", "Trim",
    "TrimB", "TrimF", "Unassigned", "Update_Index", "UpdateNote", "UTF8_ANSI", "Utility",
    "V119", "Validate", "ValidateNotesMacro", "Var_To_Struct", "Verify_LH",
    "VIMCloseContainer", "VIMCloseSession", "VIMDeleteMail", "VIMGetDefaultSessionInfo",
    "VIMGetMailCount", "VIMGetMailHandle", "VIMGetMailIDList", "VIMGetMailPackage",
    "VIMListAddressBooks", "VIMMarkMailAsRead", "VIMOpenContainer", "VIMOpenSession",
    "VIMReadAddressBook", "VIMReadMail", "VIMSaveFileAttachment", "VIMSendMail",
    "WaitForReply", "Write_Column", "Write_Row", "Xlate", "XML_Importer", "XOGetProperty",
    "XOInstance", "XOMethod", "XOSetProperty", "XRef", "Yield",
]

PARAMETERS = {
    "Abs": "(Expression)",
    "Alias_Table": "(LocationList, Database, TableName, AliasName)",
    "Alpha": "(Text)",
    "ANSI_UTF8": "(Text)",
    "Assigned": "(Variable)",
    "ATan": "(Number)",
    "BitAnd": "(Value1, Value2)",
    "BitNot": "(Value)",
    "BitOr": "(Value1, Value2)",
    "BitXor": "(Value1, Value2)",
    "Build_Struct": "(StructName, Element1 [, Element2, ...])",
    "CallFunction": "(Queue, ReturnValue, Function [, Arg1, ...])",
    "Char": "(Code)",
    "Clear_Table": "(TableName)",
    "Cos": "(Number)",
    "Count": "(Text, Substring)",
    "Date": "()",
    "DCount": "(Text, Delimiter)",
    "Delay": "(Seconds)",
    "Delete_Table": "(TableName)",
    "End_Window": "(WindowName)",
    "Exp": "(Number)",
    "GetCurrentDir": "()",
    "Get_Property": "(Object, Property)",
    "Int": "(Number)",
    "IsUTF8": "(Text)",
    "Len": "(Text)",
    "Ln": "(Number)",
    "Max": "(Value1, Value2)",
    "Min": "(Value1, Value2)",
    "MixedCase": "(Text)",
    "Mod": "(Dividend, Divisor)",
    "NameCap": "(Text)",
    "Neg": "(Number)",
    "Not": "(Expression)",
    "Num": "(Expression)",
    "Pwr": "(Base, Exponent)",
    "Quote": "(Text)",
    "Rem": "(Dividend, Divisor)",
    "Rename_Table": "(OldName, NewName)",
    "RGB": "(Red, Green, Blue)",
    "Rnd": "(Limit)",
    "RowExists": "(TableName, Key)",
    "Seq": "(Character)",
    "Set_Property": "(Object, Property, Value)",
    "Sin": "(Number)",
    "Space": "(Count)",
    "Sqrt": "(Number)",
    "Str": "(Text, Count)",
    "TableExists": "(TableName)",
    "Tan": "(Number)",
    "Time": "()",
    "TimeDate": "()",
    "Trim": "(Text)",
    "TrimB": "(Text)",
    "TrimF": "(Text)",
    "Unassigned": "(Variable)",
    "UTF8_ANSI": "(Text)",
    "XOMethod": "(hXO, Method [, Arg1, Arg2, Arg3, Arg4, Arg5])",
    "Yield": "()",
}


def main():
    assert len(NAMES) == 347 and len(set(NAMES)) == 347, "347 distinct names"
    unknown = set(PARAMETERS) - set(NAMES)
    assert not unknown, "parameters of no listed name: %s" % sorted(unknown)
    lines = [name + PARAMETERS.get(name, GENERIC) for name in NAMES]
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "editor", "signatures.txt")
    with open(path, "wb") as f:
        f.write("\r\n".join(lines).encode("cp1252"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
