// Turns the ZEL_EVENT lines of a member list into typed members of the class
// whose body includes it: for ZEL_EVENT(Name, dispid, ZEL_Pn(type, arg, ...))
//   static constexpr DISPID DISPID_Name = dispid;
//   void FireName(<C++ type> arg, ...);   // FireEvent with the list's types
// so an argument of the wrong type does not compile and no DISPID is written
// twice. Used inside the class declaration; no include guard on purpose:
//   #include "mfc/ole/Members.h"
//   class CThing : public COleControl {
//    protected:
//   #include "mfc/ole/MembersFire.h"
//   #include "ThingMembers.h"
//   ...
// A list that ends by including its base class's list skips that part while
// ZEL_MEMBERS_OWN_ONLY is defined (this header defines it): the base class
// declares those members from its own list. A base class that includes its
// own list undefines it after including this header. The file including the
// class declaration includes mfc/ole/Members.h first, at namespace scope.
#ifndef ZEL_P0
#error "mfc/ole/Members.h must be included before the class declaration"
#endif

#include "mfc/ole/MembersReset.h"

#define ZEL_MEMBERS_OWN_ONLY
#include "mfc/ole/MembersEventsOnly.h"
#define ZEL_EVENT(Name, dispid, params) \
  ZEL_FIRE_APPLY_(ZEL_FIRE_MEMBER_, Name, dispid, params, ZEL_FIRE_##params)

#ifndef ZEL_FIRE_MEMBER_
// The C++ type FireEvent reads for each VT_ token of an event parameter.
#define ZEL_FIRE_CT_VT_I2 short
#define ZEL_FIRE_CT_VT_I4 long
#define ZEL_FIRE_CT_VT_R4 float
#define ZEL_FIRE_CT_VT_R8 double
#define ZEL_FIRE_CT_VT_DATE DATE
#define ZEL_FIRE_CT_VT_CY CY
#define ZEL_FIRE_CT_VT_BSTR LPCTSTR
#define ZEL_FIRE_CT_VT_BOOL BOOL
#define ZEL_FIRE_CT_VT_DISPATCH LPDISPATCH
#define ZEL_FIRE_CT_VT_UNKNOWN LPUNKNOWN
#define ZEL_FIRE_CT_VT_VARIANT const VARIANT*
#define ZEL_FIRE_CT_VT_UI1 BYTE
#define ZEL_FIRE_CT_VT_ERROR SCODE
#define ZEL_FIRE_CT_VT_COLOR OLE_COLOR
#define ZEL_FIRE_CT_VT_FONT LPDISPATCH
#define ZEL_FIRE_CT_VT_PICTURE LPDISPATCH
#define ZEL_FIRE_CT_VT_PI2 short*
#define ZEL_FIRE_CT_VT_PI4 long*
#define ZEL_FIRE_CT_VT_PR4 float*
#define ZEL_FIRE_CT_VT_PR8 double*
#define ZEL_FIRE_CT_VT_PBSTR BSTR*
#define ZEL_FIRE_CT_VT_PBOOL VARIANT_BOOL*
#define ZEL_FIRE_CT_VT_PVARIANT VARIANT*
#define ZEL_FIRE_CT_VT_PDISPATCH LPDISPATCH*

// ZEL_FIRE_ZEL_Pn: (declared parameters), (forwarded arguments).
#define ZEL_FIRE_ZEL_P0() (), ()
#define ZEL_FIRE_ZEL_P1(t1, n1) (ZEL_FIRE_CT_##t1 n1), (n1)
#define ZEL_FIRE_ZEL_P2(t1, n1, t2, n2) (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2), (n1, n2)
#define ZEL_FIRE_ZEL_P3(t1, n1, t2, n2, t3, n3) \
  (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2, ZEL_FIRE_CT_##t3 n3), (n1, n2, n3)
#define ZEL_FIRE_ZEL_P4(t1, n1, t2, n2, t3, n3, t4, n4)                              \
  (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2, ZEL_FIRE_CT_##t3 n3, ZEL_FIRE_CT_##t4 n4), \
      (n1, n2, n3, n4)
#define ZEL_FIRE_ZEL_P5(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5)                       \
  (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2, ZEL_FIRE_CT_##t3 n3, ZEL_FIRE_CT_##t4 n4, \
   ZEL_FIRE_CT_##t5 n5),                                                              \
      (n1, n2, n3, n4, n5)
#define ZEL_FIRE_ZEL_P6(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6)               \
  (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2, ZEL_FIRE_CT_##t3 n3, ZEL_FIRE_CT_##t4 n4, \
   ZEL_FIRE_CT_##t5 n5, ZEL_FIRE_CT_##t6 n6),                                         \
      (n1, n2, n3, n4, n5, n6)
#define ZEL_FIRE_ZEL_P7(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6, t7, n7)         \
  (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2, ZEL_FIRE_CT_##t3 n3, ZEL_FIRE_CT_##t4 n4, \
   ZEL_FIRE_CT_##t5 n5, ZEL_FIRE_CT_##t6 n6, ZEL_FIRE_CT_##t7 n7),                     \
      (n1, n2, n3, n4, n5, n6, n7)
#define ZEL_FIRE_ZEL_P8(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6, t7, n7, t8, n8)   \
  (ZEL_FIRE_CT_##t1 n1, ZEL_FIRE_CT_##t2 n2, ZEL_FIRE_CT_##t3 n3, ZEL_FIRE_CT_##t4 n4, \
   ZEL_FIRE_CT_##t5 n5, ZEL_FIRE_CT_##t6 n6, ZEL_FIRE_CT_##t7 n7, ZEL_FIRE_CT_##t8 n8), \
      (n1, n2, n3, n4, n5, n6, n7, n8)

#define ZEL_FIRE_APPLY_(m, ...) m(__VA_ARGS__)
#define ZEL_FIRE_ARGS_(...) __VA_OPT__(, ) __VA_ARGS__
// FireEvent is the class's own (a control base may drop events there).
#define ZEL_FIRE_MEMBER_(Name, dispid, vts, decl, args) \
  static constexpr DISPID DISPID_##Name = dispid;       \
  void Fire##Name decl { FireEvent(dispid, EVENT_PARAM(vts) ZEL_FIRE_ARGS_ args); }
#endif
