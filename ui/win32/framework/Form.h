#pragma once

#include "ui/win32/framework/Application.h"
#include "ui/win32/framework/Fonts.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TControl;

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// A top-level window of its own class, owned by the application window. Its designed
// parts and run-time controls are owned by it and destroyed with it.
class TForm : public WindowObject {
  public:
    // `className` names the window class (see WindowClasses.h).
    TForm(TApplication& application, const char* className);
    ~TForm() override;

    [[nodiscard]] TApplication& Application() const noexcept { return application_; }

    void SetCaption(const std::string& caption) const;
    // The outer size: frame and title bar included.
    void SetOuterSize(int width, int height) const;
    // The client size; the outer size follows from the window's frame.
    void SetClientSize(int width, int height) const;
    // What the frame and title bar add to the client size.
    [[nodiscard]] SIZE FrameSize() const;
    // The dots per inch of the form's screen: the screen's at creation, then what each
    // move to a screen of another DPI says.
    [[nodiscard]] int DotsPerInch() const noexcept { return dotsPerInch_; }
    // The form's text font; the controls that showed the one before take it too.
    void SetFont(UniqueFont font);
    [[nodiscard]] HFONT Font() const noexcept { return font_.get(); }

    void Show();
    // Closes the form, unless FormCloseQuery says no: the main form ends the program, any
    // other is hidden (and its modal loop, if any, ends).
    void Close();
    // Shows the form modally: the other forms are disabled while the application's loop
    // runs for it, until ModalResult is set.
    int ShowModal();
    int ModalResult = mrNone;

    // Runs `onTick` every `milliseconds` until StopTimer, or until the form goes; a timer of
    // the same id started before is replaced.
    void StartTimer(UINT_PTR id, UINT milliseconds, std::function<void()> onTick);
    void StopTimer(UINT_PTR id);

    // A dialog's keyboard interface over the form's controls: Tab and Shift+Tab along the
    // tab stops (into the controls that group boxes and scroll boxes hold), the arrows
    // within a group of radio buttons, Alt with a control's underlined letter, Space and
    // Enter on a button. True when `message` was the form's and has been handled so (it is
    // then translated and dispatched already).
    [[nodiscard]] bool DialogKey(MSG& message) const;

    // Controls created on the form, owned by it.
    template <class Control, class... Args> Control* Create(Args&&... args)
    {
        auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
        Control* created = control.get();
        controls_.push_back(std::move(control));
        return created;
    }

  protected:
    enum class Position { ScreenCenter, MainFormCenter };
    void SetPosition(Position position) noexcept { position_ = position; }

    // The events of the form; FormCreate runs once its window and designed parts exist.
    virtual void FormCreate() {}
    virtual void FormShow() {}
    // Asked to close (Esc, the close box, Close): whether it may. A form with work to lose
    // asks the user first.
    [[nodiscard]] virtual bool FormCloseQuery() { return true; }
    // The form moved to a screen of another DPI and took the size Windows suggests: its
    // parts are laid out again.
    virtual void FormDpiChanged() {}
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    friend class TApplication;
    void Created();
    void Hide() const;
    void centre() const;
    // WM_NEXTDLGCTL, which DialogKey sends the form, handled as a dialog handles it.
    void nextControl(WPARAM wParam, LPARAM lParam) const;
    void clickFocusedButton() const;

    TApplication& application_;
    UniqueFont font_;
    int dotsPerInch_ = USER_DEFAULT_SCREEN_DPI;
    Position position_ = Position::ScreenCenter;
    bool shownOnce_ = false;
    bool modal_ = false;
    // The control that had the focus when the form was last deactivated (by a message
    // box, say), to get it back.
    HWND focusBeforeDeactivation_ = nullptr;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::map<UINT_PTR, std::function<void()>> timers_;
};

} // namespace keyvane::win32
