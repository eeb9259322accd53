#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <string>

namespace keyvane::win32 {

// Gives controls a name for screen readers other than their caption, through the system's
// annotation service (oleacc, reached through COM, which must be initialised). Where the
// system offers none, the controls keep the names their captions give them.
class AccessibleNames {
  public:
    AccessibleNames();

    void Set(HWND control, const std::wstring& name);

  private:
    struct Release {
        void operator()(IAccPropServices* services) const noexcept { services->Release(); }
    };
    std::unique_ptr<IAccPropServices, Release> services_;
};

} // namespace keyvane::win32
