#pragma once

#include "ui/win32/framework/Application.h"
#include "ui/win32/framework/Fonts.h"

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
    void SetFont(UniqueFont font) noexcept { font_ = std::move(font); }
    [[nodiscard]] HFONT Font() const noexcept { return font_.get(); }

    void Show();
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
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    friend class TApplication;
    void Created();
    void Hide() const;
    void centre() const;

    TApplication& application_;
    UniqueFont font_;
    Position position_ = Position::ScreenCenter;
    bool shownOnce_ = false;
    bool modal_ = false;
    std::vector<std::unique_ptr<TControl>> controls_;
};

} // namespace keyvane::win32
