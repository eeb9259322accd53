#include "ui/win32/framework/WindowClasses.h"

namespace keyvane::win32 {

void registerWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure, const WindowClassLook& look)
{
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, name, &existing) != 0) {
        return;
    }
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = look.style;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = look.icon;
    windowClass.hIconSm = look.icon;
    windowClass.hCursor = LoadCursor(nullptr, look.cursor);
    windowClass.hbrBackground = look.background;
    windowClass.lpszClassName = name;
    RegisterClassExA(&windowClass);
}

} // namespace keyvane::win32
