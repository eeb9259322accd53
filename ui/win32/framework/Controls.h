#pragma once

// The controls that Keyvane's forms are built of, each a thin owner of one child window.

#include "ui/win32/framework/Forms.h"

#include <functional>
#include <optional>
#include <string>

namespace keyvane::win32 {

class TControl {
  public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl() = default;

    [[nodiscard]] HWND Handle() const noexcept { return handle_; }
    // Left and top in the client area of the parent window.
    void SetBounds(int left, int top, int width, int height) const;
    void SetCaption(const std::string& caption) const;
    [[nodiscard]] std::string Caption() const;
    void SetEnabled(bool enabled) const;
    [[nodiscard]] bool Enabled() const;
    void SetFont(HFONT font) const;
    void SetTabStop(bool tabStop) const;
    int Tag = 0;

    // The control behind a child window that a form made, or null.
    [[nodiscard]] static TControl* From(HWND window) noexcept;
    // WM_CTLCOLOR*: the brush to paint the control with, or null for the default.
    [[nodiscard]] virtual HBRUSH CtlColor(HDC dc);
    // WM_COMMAND from the control.
    virtual void Command(WORD notification);

  protected:
    // Creates the child window on `parent` (a form's window or a group box).
    TControl(HWND parent, const char* windowClass, DWORD style, DWORD exStyle = 0);

  private:
    HWND handle_ = nullptr;
};

class TButton final : public TControl {
  public:
    explicit TButton(TForm& form);
    TButton(TForm& form, HWND parent);
    std::function<void(TButton& sender)> OnClick;
    void Command(WORD notification) override;
};

// A text label. Its background is the parent's own colour until Color is set; the colour
// fills the label while visual styles are off, and the label is transparent while they
// are on.
class TLabel final : public TControl {
  public:
    explicit TLabel(TForm& form);
    TLabel(TForm& form, HWND parent);
    void SetColor(std::optional<COLORREF> color);
    [[nodiscard]] std::optional<COLORREF> Color() const noexcept { return color_; }
    static void RegisterClass(HINSTANCE instance);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint() const;

    std::optional<COLORREF> color_;
    HFONT font_ = nullptr;
};

class TGroupBox final : public TControl {
  public:
    explicit TGroupBox(TForm& form);
};

// A child window whose children scroll up and down under a vertical scroll bar, by the
// bar or the mouse wheel. It passes its children's notifications on to the form.
class TScrollBox final : public TControl {
  public:
    explicit TScrollBox(TForm& form);
    // The height of what scrolls, in pixels from the box's top.
    void SetContentHeight(int height);
    // Scrolls so that a band of the content (top and height in content pixels) is in view.
    void ScrollIntoView(int top, int height);
    [[nodiscard]] int Position() const noexcept { return position_; }
    static void RegisterClass(HINSTANCE instance);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void scrollTo(int position);
    [[nodiscard]] int pageHeight() const;

    int contentHeight_ = 0;
    int position_ = 0;
    int wheelRemainder_ = 0;
};

// A read-only edit painted in the scroll-bar colour, focused or not; its text can be
// selected and copied.
class TReadOnlyEdit final : public TControl {
  public:
    TReadOnlyEdit(TForm& form, HWND parent);
    HBRUSH CtlColor(HDC dc) override;
};

// A picture showing an icon.
class TImage final : public TControl {
  public:
    TImage(TForm& form, HICON icon);
};

// A hyperlink label: its text in the highlight colour, underlined, purple once visited,
// a hand cursor over it; a click hands URL to the shell's "Open" verb.
class TLinkLabel final : public TControl {
  public:
    TLinkLabel(TForm& form, HWND parent);
    TLinkLabel(const TLinkLabel&) = delete;
    TLinkLabel& operator=(const TLinkLabel&) = delete;
    std::string URL;
    [[nodiscard]] bool Visited() const noexcept { return visited_; }
    void SetCharacterHeight(int height);
    [[nodiscard]] HFONT LinkFont() const noexcept { return linkFont_.get(); }
    static void RegisterClass(HINSTANCE instance);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint() const;
    void click();

    TForm& form_;
    UniqueFont linkFont_;
    bool visited_ = false;
};

// A tooltip window of a form: a text shown over each control it is given. The form's
// window owns it and destroys it with itself, as it does the controls.
class TToolTip {
  public:
    explicit TToolTip(const TForm& form);
    TToolTip(const TToolTip&) = delete;
    TToolTip& operator=(const TToolTip&) = delete;

    // From now on, the text shows over the control.
    void Add(const TControl& control, const std::string& text) const;
    // A new text for a control already added.
    void SetText(const TControl& control, const std::string& text) const;

  private:
    HWND handle_ = nullptr;
};

// The common open-file dialog.
class TOpenDialog {
  public:
    explicit TOpenDialog(TApplication& application) : application_(application) {}

    std::string Title;    // in the ANSI code page, as "Keyvane.ini" gives it
    std::string Filter;   // the same; description and pattern pairs separated by "|"
    std::string FileName; // UTF-8, as the core holds names
    std::function<void(TOpenDialog& sender, HWND dialog)> OnShow;

    // Runs the dialog modally; FileName is the chosen name, empty after Cancel.
    bool Execute(HWND owner);

  private:
    static UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    TApplication& application_;
};

} // namespace keyvane::win32
