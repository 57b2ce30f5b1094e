/* Turns a member list (mfc/ole/Members.h) into IDL text. Run by the
   preprocessor at build time (zel_generate_member_idl), never compiled:
     -DZEL_MEMBER_LIST="list.h" and ZEL_IDL_DISPATCH (the body of the
     dispinterface: properties and methods) or ZEL_IDL_EVENTS (the body of
     the events dispinterface).
   ZEL_IDL_ONLY(ZEL_IDL_PROPERTY_GETPUT(Name, dispid, vtGetIdl, vtPutIdl)) in
   a member list declares a property whose get and put the type library
   gives different types (the table's entry then is ZEL_DISP_TABLE_ONLY). */

#define ZEL_IDL_VT_EMPTY void
#define ZEL_IDL_VT_I2 short
#define ZEL_IDL_VT_I4 long
#define ZEL_IDL_VT_R4 float
#define ZEL_IDL_VT_R8 double
#define ZEL_IDL_VT_DATE DATE
#define ZEL_IDL_VT_CY CURRENCY
#define ZEL_IDL_VT_BSTR BSTR
#define ZEL_IDL_VT_BOOL VARIANT_BOOL
#define ZEL_IDL_VT_DISPATCH IDispatch*
#define ZEL_IDL_VT_UNKNOWN IUnknown*
#define ZEL_IDL_VT_VARIANT VARIANT
#define ZEL_IDL_VT_I1 char
#define ZEL_IDL_VT_UI1 unsigned char
#define ZEL_IDL_VT_UI4 unsigned long
#define ZEL_IDL_VT_ERROR SCODE
#define ZEL_IDL_VT_COLOR OLE_COLOR
#define ZEL_IDL_VT_HANDLE OLE_HANDLE
#define ZEL_IDL_VT_FONT IFontDisp*
#define ZEL_IDL_VT_PICTURE IPictureDisp*

#define ZEL_IDLP_VT_I2 [in] short
#define ZEL_IDLP_VT_I4 [in] long
#define ZEL_IDLP_VT_R4 [in] float
#define ZEL_IDLP_VT_R8 [in] double
#define ZEL_IDLP_VT_DATE [in] DATE
#define ZEL_IDLP_VT_CY [in] CURRENCY
#define ZEL_IDLP_VT_BSTR [in] BSTR
#define ZEL_IDLP_VT_BOOL [in] VARIANT_BOOL
#define ZEL_IDLP_VT_DISPATCH [in] IDispatch*
#define ZEL_IDLP_VT_UNKNOWN [in] IUnknown*
#define ZEL_IDLP_VT_VARIANT [in] VARIANT
#define ZEL_IDLP_VT_VARIANT_OPT [in, optional] VARIANT
#define ZEL_IDLP_VT_UI1 [in] unsigned char
#define ZEL_IDLP_VT_UI4 [in] unsigned long
#define ZEL_IDLP_VT_ERROR [in] SCODE
#define ZEL_IDLP_VT_COLOR [in] OLE_COLOR
#define ZEL_IDLP_VT_HANDLE [in] OLE_HANDLE
#define ZEL_IDLP_VT_FONT [in] IFontDisp*
#define ZEL_IDLP_VT_PICTURE [in] IPictureDisp*
#define ZEL_IDLP_VT_PI2 [in, out] short*
#define ZEL_IDLP_VT_PI4 [in, out] long*
#define ZEL_IDLP_VT_PR4 [in, out] float*
#define ZEL_IDLP_VT_PR8 [in, out] double*
#define ZEL_IDLP_VT_PBSTR [in, out] BSTR*
#define ZEL_IDLP_VT_PBOOL [in, out] VARIANT_BOOL*
#define ZEL_IDLP_VT_PVARIANT [in, out] VARIANT*
#define ZEL_IDLP_VT_PDISPATCH [in, out] IDispatch**

#define ZEL_P0()
#define ZEL_P1(t1, n1) ZEL_IDLP_##t1 n1
#define ZEL_P2(t1, n1, t2, n2) ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2
#define ZEL_P3(t1, n1, t2, n2, t3, n3) ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2, ZEL_IDLP_##t3 n3
#define ZEL_P4(t1, n1, t2, n2, t3, n3, t4, n4) \
  ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2, ZEL_IDLP_##t3 n3, ZEL_IDLP_##t4 n4
#define ZEL_P5(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5) \
  ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2, ZEL_IDLP_##t3 n3, ZEL_IDLP_##t4 n4, ZEL_IDLP_##t5 n5
#define ZEL_P6(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6)                            \
  ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2, ZEL_IDLP_##t3 n3, ZEL_IDLP_##t4 n4, ZEL_IDLP_##t5 n5, \
      ZEL_IDLP_##t6 n6
#define ZEL_P7(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6, t7, n7)                  \
  ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2, ZEL_IDLP_##t3 n3, ZEL_IDLP_##t4 n4, ZEL_IDLP_##t5 n5, \
      ZEL_IDLP_##t6 n6, ZEL_IDLP_##t7 n7
#define ZEL_P8(t1, n1, t2, n2, t3, n3, t4, n4, t5, n5, t6, n6, t7, n7, t8, n8)               \
  ZEL_IDLP_##t1 n1, ZEL_IDLP_##t2 n2, ZEL_IDLP_##t3 n3, ZEL_IDLP_##t4 n4, ZEL_IDLP_##t5 n5, \
      ZEL_IDLP_##t6 n6, ZEL_IDLP_##t7 n7, ZEL_IDLP_##t8 n8

#define ZEL_DISP_TABLE_ONLY(entry)
#define ZEL_IDL_ONLY(entry) entry

#if defined(ZEL_IDL_DISPATCH)

properties:
#define ZEL_IDL_PROPERTY_GETPUT(Name, dispid, vtGetIdl, vtPutIdl)
#define ZEL_DISP_FUNCTION(Name, dispid, pfn, vtRet, vtRetIdl, params)
#define ZEL_DISP_PROPERTY_EX(Name, dispid, pfnGet, pfnSet, vt, vtIdl) [id(dispid)] ZEL_IDL_##vtIdl Name;
#define ZEL_DISP_PROPERTY_RO(Name, dispid, pfnGet, vt, vtIdl) [id(dispid), readonly] ZEL_IDL_##vtIdl Name;
#define ZEL_DISP_PROPERTY_NOTIFY(Name, dispid, member, pfnAfterSet, vt, vtIdl) [id(dispid)] ZEL_IDL_##vtIdl Name;
#define ZEL_DISP_PROPERTY(Name, dispid, member, vt, vtIdl) [id(dispid)] ZEL_IDL_##vtIdl Name;
#define ZEL_DISP_PROPERTY_PARAM(Name, dispid, pfnGet, pfnSet, vt, vtIdl, params)
#define ZEL_EVENT(Name, dispid, params)
#include ZEL_MEMBER_LIST
#include "MembersReset.h"

methods:
#undef ZEL_IDL_PROPERTY_GETPUT
#define ZEL_IDL_PROPERTY_GETPUT(Name, dispid, vtGetIdl, vtPutIdl) [id(dispid), propget] ZEL_IDL_##vtGetIdl Name(); [id(dispid), propput] void Name(ZEL_IDLP_##vtPutIdl rhs);
#define ZEL_DISP_TABLE_ONLY(entry)
#define ZEL_IDL_ONLY(entry) entry
#define ZEL_EVENT(Name, dispid, params)
#define ZEL_DISP_FUNCTION(Name, dispid, pfn, vtRet, vtRetIdl, params) [id(dispid)] ZEL_IDL_##vtRetIdl Name(params);
#define ZEL_DISP_PROPERTY_EX(Name, dispid, pfnGet, pfnSet, vt, vtIdl)
#define ZEL_DISP_PROPERTY_RO(Name, dispid, pfnGet, vt, vtIdl)
#define ZEL_DISP_PROPERTY_NOTIFY(Name, dispid, member, pfnAfterSet, vt, vtIdl)
#define ZEL_DISP_PROPERTY(Name, dispid, member, vt, vtIdl)
#define ZEL_DISP_PROPERTY_PARAM(Name, dispid, pfnGet, pfnSet, vt, vtIdl, params) [id(dispid), propget] ZEL_IDL_##vtIdl Name(params); [id(dispid), propput] void Name(params, [in] ZEL_IDL_##vtIdl rhs);
#include ZEL_MEMBER_LIST

#elif defined(ZEL_IDL_EVENTS)

properties:
methods:
#include "MembersReset.h"
#include "MembersEventsOnly.h"
#define ZEL_EVENT(Name, dispid, params) [id(dispid)] void Name(params);
#include ZEL_MEMBER_LIST

#endif
