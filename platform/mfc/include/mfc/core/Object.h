// Root object class and run-time class records.
#pragma once

#include <windows.h>

class CArchive;
class CObject;

// Or-ed into a schema: the class reads older schemas itself (GetObjectSchema).
#define VERSIONABLE_SCHEMA 0x80000000u

// One record per class with a run-time class. Records are constant-initialized
// (constinit), so other static constructors may use RUNTIME_CLASS before the
// record's registration has run.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;  // 8-bit, as archives store class names
  int m_nObjectSize;
  UINT m_wSchema;  // 0xFFFF: not serializable
  CObject* (*m_pfnCreateObject)();  // null unless dynamically creatable
  CRuntimeClass* m_pBaseClass;  // null only for CObject
  CRuntimeClass* m_pNextClass;  // registry link

  // A new object, or null when the class is not creatable or memory ran out.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

  // Registered classes by exact (case-sensitive) name; null if none.
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
  static CRuntimeClass* FromName(LPCWSTR lpszClassName);
  static CObject* CreateObject(LPCSTR lpszClassName);
  static CObject* CreateObject(LPCWSTR lpszClassName);
};

// Adds a record to the registry walked by CRuntimeClass::FromName.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* pNewClass);
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

class CObject {
 public:
  virtual ~CObject() = default;

  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  // The default stores and loads nothing.
  virtual void Serialize(CArchive& ar);

  virtual void AssertValid() const {}

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;

 public:
  // Objects of the framework are not copyable unless a class says so.
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define DECLARE_DYNAMIC(class_name) \
 public:                            \
  static CRuntimeClass class##class_name; \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

// The record, its registration and GetRuntimeClass. The registration object
// sits in an unnamed namespace so several classes may share a file.
#define ZEL_MFC_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
  constinit CRuntimeClass class_name::class##class_name = {                            \
      #class_name, static_cast<int>(sizeof(class_name)), static_cast<UINT>(wSchema),   \
      pfnNew, RUNTIME_CLASS(base_class_name), nullptr};                                 \
  namespace {                                                                          \
  AFX_CLASSINIT zelClassInit_##class_name(RUNTIME_CLASS(class_name));                  \
  }                                                                                    \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  ZEL_MFC_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)             \
  CObject* class_name::CreateObject() { return new class_name; }      \
  ZEL_MFC_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, \
                                 class_name::CreateObject)

// Everything of IMPLEMENT_SERIAL except the extraction operator, which needs
// the complete CArchive.
#define ZEL_MFC_IMPLEMENT_SERIAL_CLASS(class_name, base_class_name, wSchema)  \
  CObject* class_name::CreateObject() { return new class_name; }               \
  ZEL_MFC_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema,         \
                                 class_name::CreateObject)

// Needs mfc/core/Archive.h included before it.
#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                   \
  ZEL_MFC_IMPLEMENT_SERIAL_CLASS(class_name, base_class_name, wSchema)           \
  CArchive& operator>>(CArchive& ar, class_name*& pOb) {                         \
    pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));    \
    return ar;                                                                   \
  }
