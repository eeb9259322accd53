#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TApplication;

// The common open-file dialog, in UTF-16 throughout, so that a name in any alphabet comes
// back whole.
class TOpenDialog {
  public:
    struct FileType {
        std::wstring description;
        std::wstring pattern; // one or more patterns separated by ";"
    };

    explicit TOpenDialog(TApplication& application) : application_(application) {}

    std::wstring Title;
    std::vector<FileType> Filter;
    std::wstring FileName;
    std::function<void(TOpenDialog& sender, HWND dialog)> OnShow;

    // Runs the dialog modally; FileName is the chosen name, empty after Cancel.
    bool Execute(HWND owner);

  private:
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    TApplication& application_;
};

} // namespace keyvane::win32
