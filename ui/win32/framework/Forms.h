#pragma once

// The small part of a window framework that Keyvane's windows need, in plain Win32: an
// application object with its message loop, hook and error boxes, and forms (top-level
// windows that own their controls and route the controls' events to handlers).

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include "ui/win32/framework/UniqueFont.h"

#include "core/UserMessages.h"

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TForm;

// Modal results.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The resource id of the program's icon.
inline constexpr int MainIconId = 1;

class TApplication {
  public:
    // Every message that the application's loops take, before it is dispatched; the
    // hook sets `handled` to keep a message from its dispatch.
    using MessageEvent = std::function<void(MSG& message, bool& handled)>;

    TApplication() = default;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    // Registers the window classes and creates the application window, which is never
    // larger than nothing: it stands for the program on the taskbar, titled Title.
    void Initialize(HINSTANCE instance);
    void SetTitle(const std::string& title);
    [[nodiscard]] const std::string& Title() const noexcept { return title_; }
    [[nodiscard]] HINSTANCE Instance() const noexcept { return instance_; }
    [[nodiscard]] HWND Handle() const noexcept { return handle_; }
    [[nodiscard]] HICON Icon() const noexcept { return icon_; }

    // Creates a form owned by the application; the first one is the main form.
    template <class Form, class... Args> Form* CreateForm(Args&&... args)
    {
        auto form = std::make_unique<Form>(*this, std::forward<Args>(args)...);
        Form* created = form.get();
        adopt(std::move(form));
        created->Created();
        return created;
    }
    [[nodiscard]] TForm* MainForm() const noexcept { return mainForm_; }

    MessageEvent OnMessage;

    // Shows the main form and runs the message loop until the main form is closed.
    void Run();
    // Takes one message from the queue (waiting for it), passes it to OnMessage and then,
    // unless handled, on to TranslateMessage and DispatchMessage.
    void HandleMessage();
    void Terminate() noexcept;
    [[nodiscard]] bool Terminated() const noexcept { return terminated_; }

    // A message box with an OK button, owned by the active form.
    // A message box; true for OK or Yes.
    bool MessageBox(const UserMessage& message) const;
    // The application's error box for an error that escaped an event handler: the
    // program goes on.
    void HandleException(const std::exception& error) const;
    // Runs an event handler; what escapes it goes to HandleException.
    void Guard(const std::function<void()>& handler) const;

  private:
    friend class TForm;
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void adopt(std::unique_ptr<TForm> form);
    int showBox(const std::string& text, const std::string& caption, UINT flags) const;
    [[nodiscard]] HWND activeFormHandle() const noexcept;

    HINSTANCE instance_ = nullptr;
    HWND handle_ = nullptr;
    HICON icon_ = nullptr;
    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
};

// Shows the platform's fatal-error box for an error that escaped before the message loop
// ran ("Application Error": class, module, code address, message).
void ShowFatalException(const std::exception& error);

class TControl;

// A top-level window of its own class, owned by the application window. Its designed
// parts and run-time controls are owned by it and destroyed with it.
class TForm {
  public:
    // `className` names the window class (see WindowClasses.h).
    TForm(TApplication& application, const char* className);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm();

    [[nodiscard]] HWND Handle() const noexcept { return handle_; }
    [[nodiscard]] TApplication& Application() const noexcept { return application_; }

    void SetCaption(const std::string& caption) const;
    // The outer size: frame and title bar included.
    void SetOuterSize(int width, int height) const;
    // The client size; the outer size follows from the window's frame.
    void SetClientSize(int width, int height) const;
    void SetFont(UniqueFont font) noexcept { font_ = std::move(font); }
    [[nodiscard]] HFONT Font() const noexcept { return font_.get(); }

    void Show();
    void Hide() const;
    // Closes the form: the main form ends the program, any other is hidden (and its modal
    // loop, if any, ends).
    void Close();
    // Shows the form modally: the other forms are disabled while the application's loop
    // runs for it, until ModalResult is set.
    int ShowModal();
    int ModalResult = mrNone;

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
    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    friend class TApplication;
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Created();
    void centre() const;

    TApplication& application_;
    HWND handle_ = nullptr;
    UniqueFont font_;
    Position position_ = Position::ScreenCenter;
    bool shownOnce_ = false;
    bool modal_ = false;
    std::vector<std::unique_ptr<TControl>> controls_;
};

// The flags of a message box's icon.
[[nodiscard]] UINT messageBoxIcon(MessageIcon icon) noexcept;

// The "MS Sans Serif" font at a character height in pixels.
[[nodiscard]] UniqueFont CreateSansSerifFont(int characterHeight, bool bold = false, bool underline = false);

// True while the system draws controls with visual styles (the manifest's common controls
// version 6 in use, and the theme active).
[[nodiscard]] bool ThemesEnabled();

} // namespace keyvane::win32
