#pragma once

// The small part of a window framework that Keyvane's windows need, in plain Win32: the
// application object with its message loop, hook and error boxes.

#include "ui/win32/framework/WindowObject.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace keyvane::win32 {

class TForm;

// The resource id of the program's icon.
inline constexpr int MainIconId = 1;

class TApplication final : public WindowObject {
  public:
    // Every message that the application's loops take, before it is dispatched; the
    // hook sets `handled` to keep a message from its dispatch.
    using MessageEvent = std::function<void(MSG& message, bool& handled)>;
    using ExceptionEvent = std::function<void(const std::exception& error)>;

    TApplication() = default;
    ~TApplication() override;

    // Registers the application window's class and creates the window, which is never
    // larger than nothing: it stands for the program on the taskbar, titled Title.
    void Initialize(HINSTANCE instance);
    void SetTitle(const std::string& title);
    [[nodiscard]] const std::string& Title() const noexcept { return title_; }
    [[nodiscard]] HINSTANCE Instance() const noexcept { return instance_; }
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
    // Shows an error that escaped an event handler; the program goes on. Without it, a box
    // shows the error's message.
    ExceptionEvent OnException;

    // Shows the main form and runs the message loop until the main form is closed.
    void Run();
    // Takes one message from the queue (waiting for it), passes it to OnMessage and then,
    // unless handled, on to TranslateMessage and DispatchMessage.
    void HandleMessage();
    void Terminate() noexcept;
    [[nodiscard]] bool Terminated() const noexcept { return terminated_; }

    // A message box owned by the active form; returns the button chosen.
    int MessageBox(const std::string& text, const std::string& caption, UINT flags) const;
    void HandleException(const std::exception& error) const;
    // Runs an event handler; what escapes it goes to HandleException.
    void Guard(const std::function<void()>& handler) const;

  private:
    friend class TForm;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void adopt(std::unique_ptr<TForm> form);
    [[nodiscard]] HWND activeFormHandle() const noexcept;

    HINSTANCE instance_ = nullptr;
    HICON icon_ = nullptr;
    std::string title_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
    bool terminated_ = false;
};

} // namespace keyvane::win32
