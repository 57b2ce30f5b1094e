#include "mfc/win/PropertyPage.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return GetSafeHwnd() ? UpdateData(TRUE) : TRUE; }
