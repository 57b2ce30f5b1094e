// Turns the lines of a member list into dispatch table entries of
// ZEL_MEMBERS_OF (see mfc/ole/Members.h). Included once per list, right
// after BEGIN_DISPATCH_MAP; no include guard on purpose.
#include "mfc/ole/Members.h"

#include "mfc/ole/MembersReset.h"

#define ZEL_DISP_FUNCTION(Name, dispid, pfnMember, vtRet, vtRetIdl, params)              \
  zel::mfc::WithIdlType(                                                                 \
      {ZEL_DISP_TEXT(#Name), dispid, params, vtRet, vtRet, zel::mfc::dispMethod, false,            \
       zel::mfc::disp::MethodFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::pfnMember>(params, vtRet), \
       nullptr},                                                                         \
      vtRetIdl),
#define ZEL_DISP_PROPERTY_EX(Name, dispid, pfnGet, pfnSet, vt, vtIdl)                   \
  zel::mfc::WithIdlType(                                                                \
      {ZEL_DISP_TEXT(#Name), dispid, VTS_NONE, vt, vt, zel::mfc::dispProperty, false,             \
       zel::mfc::disp::GetterFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::pfnGet>(VTS_NONE, vt), \
       zel::mfc::disp::SetterFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::pfnSet>(VTS_NONE, vt)}, \
      vtIdl),
#define ZEL_DISP_PROPERTY_RO(Name, dispid, pfnGet, vt, vtIdl) \
  ZEL_DISP_PROPERTY_EX(Name, dispid, pfnGet, SetNotSupported, vt, vtIdl)
#define ZEL_DISP_PROPERTY_NOTIFY(Name, dispid, memberName, pfnAfterSet, vt, vtIdl)          \
  zel::mfc::WithIdlType(                                                                   \
      {ZEL_DISP_TEXT(#Name), dispid, VTS_NONE, vt, vt, zel::mfc::dispProperty, false,                \
       zel::mfc::disp::MemberGetFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::memberName>(vt),       \
       zel::mfc::disp::MemberSetFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::memberName,            \
                                   &ZEL_MEMBERS_OF::pfnAfterSet>(vt)},                     \
      vtIdl),
#define ZEL_DISP_PROPERTY(Name, dispid, memberName, vt, vtIdl)                                  \
  zel::mfc::WithIdlType(                                                                       \
      {ZEL_DISP_TEXT(#Name), dispid, VTS_NONE, vt, vt, zel::mfc::dispProperty, false,                    \
       zel::mfc::disp::MemberGetFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::memberName>(vt),           \
       zel::mfc::disp::MemberSetFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::memberName, nullptr>(vt)}, \
      vtIdl),
#define ZEL_DISP_PROPERTY_PARAM(Name, dispid, pfnGet, pfnSet, vt, vtIdl, params)        \
  zel::mfc::WithIdlType(                                                                \
      {ZEL_DISP_TEXT(#Name), dispid, params, vt, vt, zel::mfc::dispParamProperty, false,          \
       zel::mfc::disp::GetterFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::pfnGet>(params, vt),   \
       zel::mfc::disp::SetterFn<ZEL_MEMBERS_OF, &ZEL_MEMBERS_OF::pfnSet>(params, vt)},  \
      vtIdl),
#define ZEL_DISP_TABLE_ONLY(entry) zel::mfc::tableOnly | entry
#define ZEL_IDL_ONLY(entry)
#define ZEL_EVENT(Name, dispid, params)
