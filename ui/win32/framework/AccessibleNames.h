#pragma once

#include <windows.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace keyvane::win32 {

// Gives controls a name for screen readers other than their caption, through the system's
// annotation service (oleacc, reached through COM, which must be initialised). Where the
// system offers none, the controls keep the names their captions give them.
class AccessibleNames {
  public:
    AccessibleNames();
    // Takes the names off the controls that still exist.
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    void Set(HWND control, const std::wstring& name);

  private:
    struct Release {
        void operator()(IAccPropServices* services) const noexcept { services->Release(); }
    };
    std::unique_ptr<IAccPropServices, Release> services_;
    // The name each control was given, so that an unchanged one costs no call.
    std::unordered_map<HWND, std::wstring> given_;
};

} // namespace keyvane::win32
