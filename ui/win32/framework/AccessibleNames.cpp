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

AccessibleNames::~AccessibleNames()
{
    if (!services_) {
        return;
    }
    MSAAPROPID name = PROPID_ACC_NAME;
    for (const auto& [control, given] : given_) {
        if (IsWindow(control) != 0) {
            services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
        }
    }
}

void AccessibleNames::Set(HWND control, const std::wstring& name)
{
    if (!services_) {
        return;
    }
    const auto given = given_.find(control);
    if (given != given_.end() && given->second == name) {
        return;
    }
    // A service that refuses one name refuses them all (Wine's does): the captions go on
    // naming the controls, which costs a screen reader the action but nothing else.
    if (FAILED(services_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                         name.c_str()))) {
        services_.reset();
        given_.clear();
        return;
    }
    given_[control] = name;
}

} // namespace keyvane::win32
