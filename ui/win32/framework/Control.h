#pragma once

#include "ui/win32/framework/WindowObject.h"

#include <optional>
#include <string>

namespace keyvane::win32 {

// A control on a form: a thin owner of one child window.
class TControl : public WindowObject {
  public:
    // Left and top in the client area of the parent window.
    void SetBounds(int left, int top, int width, int height) const;
    void SetCaption(const std::string& caption) const;
    [[nodiscard]] std::string Caption() const;
    void SetEnabled(bool enabled) const;
    [[nodiscard]] bool Enabled() const;
    // Hidden, with the controls it holds.
    void SetVisible(bool visible) const;
    void SetFont(HFONT font) const;
    [[nodiscard]] HFONT Font() const;
    void SetTabStop(bool tabStop) const;
    // The child window's id, by which outside tools find it.
    void SetId(int id) const;

    // The control behind a child window that a form made, or null.
    [[nodiscard]] static TControl* From(HWND window) noexcept;
    // WM_CTLCOLOR*: the brush to paint the control with, or null for the default.
    [[nodiscard]] virtual HBRUSH CtlColor(HDC dc);
    // WM_COMMAND from the control.
    virtual void Command(WORD notification);
    // WM_NOTIFY from the control: the answer to it, or nothing for the default one.
    [[nodiscard]] virtual std::optional<LRESULT> Notify(const NMHDR& header);
    // A control next to it (the one after it, or one it holds) was enabled or disabled: a
    // text that shows that control's state draws itself again.
    virtual void NeighbourEnabledChanged() {}

  protected:
    // Creates the child window on `parent` (a form's window or a control that holds
    // others).
    TControl(HWND parent, const char* windowClass, DWORD style, DWORD exStyle = 0);

    [[nodiscard]] static HINSTANCE InstanceOf(HWND window) noexcept;

    // For a control that holds others: their notifications and colour requests come to it,
    // and it hands them on to its parent, up to the form that routes them to their controls.
    // The result of that, or nothing for any other message.
    [[nodiscard]] std::optional<LRESULT> PassChildMessageUp(UINT message, WPARAM wParam, LPARAM lParam) const;
};

} // namespace keyvane::win32
