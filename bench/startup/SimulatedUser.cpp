#include "bench/startup/SimulatedUser.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace keyvane::bench {

void SimulatedUser::typeIntoAndConfirm(Window window, std::string_view text) const
{
    Display* display = connection_.display();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    // Without a window manager the focus follows the pointer for some toolkits and is set
    // by the program for others: give both.
    XTestFakeMotionEvent(display, DefaultScreen(display), attributes.x + attributes.width / 2,
                         attributes.y + attributes.height / 2, CurrentTime);
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    for (const char character : text) {
        // Latin-1 key symbols are the characters' own codes.
        tap(static_cast<unsigned char>(character));
    }
    tap(XK_Return);
    XFlush(display);
}

void SimulatedUser::tap(unsigned long keySymbol) const
{
    Display* display = connection_.display();
    const KeyCode key = XKeysymToKeycode(display, keySymbol);
    if (key == 0) {
        return;
    }
    // A symbol that is not on the key's first level needs Shift.
    const bool shifted = XkbKeycodeToKeysym(display, key, 0, 0) != keySymbol;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted) {
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
}

void SimulatedUser::askToClose(Window window) const
{
    Display* display = connection_.display();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace keyvane::bench
