// The events of the control types that completion offers after "EVENT
// <control>.": the lists the host gives (EventData) and those read from an
// ActiveX control's type library, shared by every Editor of the process and
// used on the user-interface thread only.
#pragma once

#include <windows.h>

#include "controls/editor/ZELWordList.h"
#include "core/helpers/ZELMap.h"

// Control type to its event names (@SVM words, "|" list); owning.
extern CZELPtrMap<CZELWordList*> g_mapEventLists;
// Control type + "*" + event name to the event's "(A, B)" parameter text.
extern CZELStringMap g_mapEventSignatures;

// Replaces both tables by the host's text: @FM records, each @VM value 0 the
// type, value 1 the event names and value 2 their parameter lists (@SVM).
void SetEventData(LPCWSTR lpszText);
// Fills the tables for "OLECONTROL.<ProgID>" from the class's registered
// type library (its default source interface). Only a class without one is
// created, in-process, to ask it for its class information; no server
// process is ever started. The type's list is stored first and stays, empty
// on any failure, so a type is tried once until the next SetEventData.
void LoadControlEvents(LPCWSTR lpszType);
// The stored parameter text of the type's event, "()" when there is none.
CString GetEventSignature(LPCWSTR lpszType, LPCWSTR lpszEvent);
