#include "bench/startup/X11Connection.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace keyvane::bench {
namespace {

// The programs create and destroy windows while they are looked at: a window gone by the
// time it is asked about is no reason to stop, where Xlib's default handler would exit.
int ignoreError(Display* /*display*/, XErrorEvent* /*error*/)
{
    return 0;
}

} // namespace

X11Connection::X11Connection() : display_(XOpenDisplay(nullptr))
{
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the X display named by DISPLAY");
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor) == False) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no XTest extension");
    }
    XSetErrorHandler(ignoreError);
}

X11Connection::~X11Connection()
{
    XCloseDisplay(display_);
}

} // namespace keyvane::bench
