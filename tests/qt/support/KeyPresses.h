#pragma once

#include <Qt>

class QWidget;

namespace keyvane::qt::testing {

// A key of a US keyboard as X11 and Wayland report it: the native key code is the Linux
// input code plus 8.
struct XKey {
    unsigned nativeKeyCode = 0;
    Qt::Key key = Qt::Key_unknown;
};

namespace xkey {
inline constexpr XKey A{38, Qt::Key_A};
inline constexpr XKey W{25, Qt::Key_W};
inline constexpr XKey S{39, Qt::Key_S};
inline constexpr XKey Return{36, Qt::Key_Return};
inline constexpr XKey Tab{23, Qt::Key_Tab};
inline constexpr XKey Space{65, Qt::Key_Space};
inline constexpr XKey LeftCtrl{37, Qt::Key_Control};
inline constexpr XKey RightCtrl{105, Qt::Key_Control};
inline constexpr XKey LeftAlt{64, Qt::Key_Alt};
inline constexpr XKey Up{111, Qt::Key_Up};
inline constexpr XKey Down{116, Qt::Key_Down};
inline constexpr XKey Left{113, Qt::Key_Left};
inline constexpr XKey C{54, Qt::Key_C};
inline constexpr XKey Escape{9, Qt::Key_Escape};
inline constexpr XKey Right{114, Qt::Key_Right};
inline constexpr XKey PageDown{117, Qt::Key_PageDown};
inline constexpr XKey Keypad2{88, Qt::Key_Down};
inline constexpr XKey KeypadEnter{104, Qt::Key_Enter};
inline constexpr XKey NumLock{77, Qt::Key_NumLock};
inline constexpr XKey Pause{127, Qt::Key_Pause};
inline constexpr XKey Print{107, Qt::Key_Print};
inline constexpr XKey F17{195, Qt::Key_F17};
} // namespace xkey

// A key press as the window system delivers it: to the window, which hands it on to its
// focus widget.
void pressKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false);
void releaseKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers = {});
// A press and its release.
void typeKey(QWidget* window, XKey key, Qt::KeyboardModifiers modifiers = {});

} // namespace keyvane::qt::testing
