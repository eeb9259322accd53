// The GUIDs of the annotation service are defined here, once.
#include <initguid.h>

#include "ui/win32/framework/AccessibleNames.h"

namespace keyvane::win32 {

AccessibleNames::AccessibleNames()
{
    void* services = nullptr;
    if (SUCCEEDED(
            CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &services))) {
        services_.reset(static_cast<IAccPropServices*>(services));
    }
}

void AccessibleNames::Set(HWND control, const std::wstring& name)
{
    if (!services_) {
        return;
    }
    // A service that refuses the first name refuses them all: the captions go on naming
    // the controls, which costs a screen reader the action but nothing else.
    if (FAILED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                         name.c_str()))) {
        services_.reset();
    }
}

} // namespace keyvane::win32
