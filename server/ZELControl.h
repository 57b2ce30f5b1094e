// The pattern every control of the library follows; its .cpp then holds
// behaviour only. A control folder controls/<name>/ has:
//   ZEL<Name>.idl         dispinterfaces and coclass: each GUID typed there
//                         alone (the build makes CLSID_ZEL<Name>,
//                         DIID__DZEL<Name> and DIID__DZEL<Name>Events)
//   ZEL<Name>Members.h    the member list: properties, methods and events
//   ZEL<Name>Ids.h        control id; type-name string and toolbox bitmap
//                         as macros (the resource compiler reads them; the
//                         C++ part stands under #ifndef RC_INVOKED)
//   ZEL<Name>.rc          that string and bitmap (resources/toolbox/<Name>.bmp
//                         from resources/make_toolbox_bitmaps.py)
//   ZEL<Name>Ctrl.h/.cpp  the class, declared and implemented as below
// Private messages of the control's window go in ZELMessages.h.
//
//   class CZELThingCtrl : public CZELOleBase {
//     DECLARE_ZEL_CONTROL(CZELThingCtrl)
//    protected:
//   #include "mfc/ole/MembersFire.h"   // DISPID_<Event>, Fire<Event>(...)
//   #include "ZELThingMembers.h"
//    public:
//     CZELThingCtrl();                  // InitializeIIDs(&DIID__DZELThing, ...)
//     int GetControlId() override { return ZEL_CONTROL_ID_THING; }
//     ...
//    protected:
//     // state
//    private:
//     friend struct CZELThingCtrlTestAccess;  // defined by the tests
//     DECLARE_MESSAGE_MAP()
//   };
//
//   // ZELThingCtrl.cpp
//   IMPLEMENT_ZEL_CONTROL(CZELThingCtrl, "ZEL.Thing.1", CLSID_ZELThing, IDS_ZELTHING,
//                         IDB_ZELTHING)
//   #define ZEL_CONTROL_CLASS CZELThingCtrl
//   #define ZEL_CONTROL_MEMBERS "controls/thing/ZELThingMembers.h"
//   #include "ZELControlMaps.h"              // dispatch and event tables
//   BEGIN_MESSAGE_MAP(CZELThingCtrl, CZELOleBase) ... END_MESSAGE_MAP()
#pragma once

#include <type_traits>

#include "server/ZELFactories.h"
#include "server/shared/ZELMessages.h"
#include "server/ZELOleBase.h"
#include "mfc/ole/Dispatch.h"
#include "mfc/ole/EventMap.h"
#include "mfc/ole/Members.h"
#include "mfc/ole/TypeInfo.h"

// Run-time class, factory and class id, type library, dispatch and event
// tables. Leaves the declaration public.
#define DECLARE_ZEL_CONTROL(theClass)     \
  DECLARE_DYNCREATE(theClass)             \
  DECLARE_ZEL_CONTROL_FACTORY(theClass)   \
  DECLARE_OLETYPELIB(theClass)            \
  DECLARE_DISPATCH_MAP()                  \
  DECLARE_EVENT_MAP()                     \
 public:

// The OLEMISC bits a control registers: ZEL_CONTROL_MISC_STATUS unless its
// class declares `static constexpr DWORD kMiscStatus` (the Editor does).
template <class T, class = void>
struct ZELControlMiscStatus {
  static constexpr DWORD value = ZEL_CONTROL_MISC_STATUS;
};
template <class T>
struct ZELControlMiscStatus<T, std::void_t<decltype(T::kMiscStatus)>> {
  static constexpr DWORD value = T::kMiscStatus;
};

// The control's registration row (tools/show-controls reads the ProgIDs of
// these lines) and its type library.
#define IMPLEMENT_ZEL_CONTROL(theClass, progId, clsid, idTypeName, idBitmap)                  \
  IMPLEMENT_DYNCREATE(theClass, CZELOleBase)                                                  \
  IMPLEMENT_ZEL_CONTROL_FACTORY(theClass, progId, clsid, idTypeName, idBitmap,                \
                                ZELControlMiscStatus<theClass>::value)                        \
  IMPLEMENT_OLETYPELIB(theClass, LIBID_ZelControlsLib, ZEL_TYPELIB_MAJOR, ZEL_TYPELIB_MINOR)
