// One member list per automation class drives both its dispatch (and event)
// table and the members of its IDL, so the two cannot drift.
//
// A list is a header of lines, one per member, with no include guard:
//   ZEL_DISP_FUNCTION(Name, dispid, pfnMember, vtRet, vtRetIdl, params)
//   ZEL_DISP_PROPERTY_EX(Name, dispid, pfnGet, pfnSet, vt, vtIdl)
//   ZEL_DISP_PROPERTY_RO(Name, dispid, pfnGet, vt, vtIdl)   // setter SetNotSupported
//   ZEL_DISP_PROPERTY_NOTIFY(Name, dispid, memberName, pfnAfterSet, vt, vtIdl)
//   ZEL_DISP_PROPERTY(Name, dispid, memberName, vt, vtIdl)
//   ZEL_DISP_PROPERTY_PARAM(Name, dispid, pfnGet, pfnSet, vt, vtIdl, params)
//   ZEL_DISP_TABLE_ONLY(<one of the above>)   // answered by name, not in the IDL
//   ZEL_IDL_ONLY(<one of the above>)          // in the IDL alone, where the type
//                                             // library declares a member in another
//                                             // shape than the table answers it
//   ZEL_EVENT(Name, dispid, params)           // event table and events interface
// Name is the external name (an identifier); vt the table's type, vtIdl the
// type the IDL declares (normally the same; a table may deliberately take a
// different type and convert); types are VT_ tokens (VT_I2, VT_I4, VT_R4,
// VT_R8, VT_DATE, VT_CY, VT_BSTR, VT_BOOL, VT_DISPATCH, VT_UNKNOWN,
// VT_VARIANT, VT_UI1, VT_UI4, VT_COLOR, VT_HANDLE, VT_FONT, VT_PICTURE, VT_ERROR,
// VT_EMPTY for no result). params: ZEL_P0() or ZEL_Pn(type1, name1, ...),
// where a parameter type is a VT_ token, its by-reference form VT_PI2, VT_PI4,
// VT_PR4, VT_PR8, VT_PBSTR, VT_PBOOL, VT_PVARIANT, VT_PDISPATCH, or
// VT_VARIANT_OPT (an optional trailing VARIANT).
//
// The class's .cpp builds its tables from the list:
//   BEGIN_DISPATCH_MAP(CThing, CCmdTarget)
//   #define ZEL_MEMBERS_OF CThing
//   #include "mfc/ole/MembersTable.h"
//   #include "ThingMembers.h"
//   END_DISPATCH_MAP()
// (events: BEGIN_EVENT_MAP, #include "mfc/ole/MembersEvents.h", the list,
// END_EVENT_MAP). The build makes the IDL text with
// zel_generate_member_idl (cmake/ZelTypeLib.cmake), which the .idl includes
// inside its dispinterface (and events dispinterface) braces.
#pragma once

#include "mfc/ole/Dispatch.h"

// Parameter lists as VTS strings.
#define ZEL_VTS_VT_I2 VTS_I2
#define ZEL_VTS_VT_I4 VTS_I4
#define ZEL_VTS_VT_R4 VTS_R4
#define ZEL_VTS_VT_R8 VTS_R8
#define ZEL_VTS_VT_DATE VTS_DATE
#define ZEL_VTS_VT_CY VTS_CY
#define ZEL_VTS_VT_BSTR VTS_BSTR
#define ZEL_VTS_VT_BOOL VTS_BOOL
#define ZEL_VTS_VT_DISPATCH VTS_DISPATCH
#define ZEL_VTS_VT_UNKNOWN VTS_UNKNOWN
#define ZEL_VTS_VT_VARIANT VTS_VARIANT
#define ZEL_VTS_VT_VARIANT_OPT VTS_VARIANT
#define ZEL_VTS_VT_UI1 VTS_UI1
#define ZEL_VTS_VT_UI4 VTS_UI4
#define ZEL_VTS_VT_ERROR VTS_SCODE
#define ZEL_VTS_VT_COLOR VTS_COLOR
#define ZEL_VTS_VT_HANDLE VTS_HANDLE
#define ZEL_VTS_VT_FONT VTS_FONT
#define ZEL_VTS_VT_PICTURE VTS_PICTURE
#define ZEL_VTS_VT_PI2 VTS_PI2
#define ZEL_VTS_VT_PI4 VTS_PI4
#define ZEL_VTS_VT_PR4 VTS_PR4
#define ZEL_VTS_VT_PR8 VTS_PR8
#define ZEL_VTS_VT_PBSTR VTS_PBSTR
#define ZEL_VTS_VT_PBOOL VTS_PBOOL
#define ZEL_VTS_VT_PVARIANT VTS_PVARIANT
#define ZEL_VTS_VT_PDISPATCH VTS_PDISPATCH

#define ZEL_P0() VTS_NONE
#define ZEL_P1(t1, n1) ZEL_VTS_##t1
#define ZEL_P2(t1, n1, t2, n2) ZEL_VTS_##t1 ZEL_VTS_##t2
#define ZEL_P3(t1, n1, t2, n2, t3, n3) ZEL_VTS_##t1 ZEL_VTS_##t2 ZEL_VTS_##t3
#define ZEL_P4(t1, n1, t2, n2, t3, n3, t4, n4) \
  ZEL_VTS_##t1 ZEL_VTS_##t2 ZEL_VTS_##t3 ZEL_VTS_##t4
#define ZEL_P5(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5) \
  ZEL_VTS_##t1 ZEL_VTS_##t2 ZEL_VTS_##t3 ZEL_VTS_##t4 ZEL_VTS_##t5
#define ZEL_P6(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6) \
  ZEL_VTS_##t1 ZEL_VTS_##t2 ZEL_VTS_##t3 ZEL_VTS_##t4 ZEL_VTS_##t5 ZEL_VTS_##t6
#define ZEL_P7(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6, t7, n7) \
  ZEL_VTS_##t1 ZEL_VTS_##t2 ZEL_VTS_##t3 ZEL_VTS_##t4 ZEL_VTS_##t5 ZEL_VTS_##t6 ZEL_VTS_##t7
#define ZEL_P8(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6, t7, n7, t8, n8)                  \
  ZEL_VTS_##t1 ZEL_VTS_##t2 ZEL_VTS_##t3 ZEL_VTS_##t4 ZEL_VTS_##t5 ZEL_VTS_##t6 ZEL_VTS_##t7 \
      ZEL_VTS_##t8

namespace zel::mfc {
struct TableOnlyMark {};
inline constexpr TableOnlyMark tableOnly{};
constexpr AFX_DISPMAP_ENTRY operator|(TableOnlyMark, AFX_DISPMAP_ENTRY entry) {
  return TableOnly(entry);
}
}  // namespace zel::mfc
