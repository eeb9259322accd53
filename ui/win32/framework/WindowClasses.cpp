#include "ui/win32/framework/WindowClasses.h"

#include "ui/win32/framework/WindowObject.h"

namespace keyvane::win32 {

const char* registerWindowClass(HINSTANCE instance, const char* name, const WindowClassLook& look)
{
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExA(instance, name, &existing) != 0) {
        return name;
    }
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = look.style;
    windowClass.lpfnWndProc = &WindowObject::Procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = look.icon;
    windowClass.hIconSm = look.icon;
    windowClass.hCursor = LoadCursor(nullptr, look.cursor);
    windowClass.hbrBackground = look.background;
    windowClass.lpszClassName = name;
    RegisterClassExA(&windowClass);
    return name;
}

} // namespace keyvane::win32
