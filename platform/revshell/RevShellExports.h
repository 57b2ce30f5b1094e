// The host's shell library "REVSHE32.dll" as the EditTable calls it: four
// exports under undecorated names, 8-bit zero-terminated texts in the system
// ANSI code page, sizes by pointer, 0 for success. Shared by the control's
// bridge and the stand-in library the tests load.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#define REVSHELL_LIBRARY_NAME L"REVSHE32.dll"
// The size of the result buffer the callers hand over.
#define REVSHELL_RESULT_SIZE 4096

typedef long(__stdcall* RevValidateProc)(const char* value, const char* pattern, char* result,
                                         long* size);
typedef long(__stdcall* RevOmniRoutineProc)(const char* command, char* result, long* size);
typedef long(__stdcall* RevGetRowDelimiterProc)(char* result);
typedef long(__stdcall* RevSetRowDelimiterProc)(const char* delimiter);

#ifdef __cplusplus
}
#endif
