#pragma once

// The controls of the system's own window classes that Keyvane's forms use.

#include "ui/win32/framework/Control.h"
#include "ui/win32/framework/SubclassedControl.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace keyvane::win32 {

class TForm;

class TButton final : public TControl {
  public:
    explicit TButton(TForm& form);
    TButton(TForm& form, HWND parent);
    // The width that shows its caption whole.
    [[nodiscard]] int FittingWidth() const;
    std::function<void(TButton& sender)> OnClick;
    void Command(WORD notification) override;
};

// One of a group of choices, of which one is checked; the first of each group starts it.
class TRadioButton final : public TControl {
  public:
    TRadioButton(TForm& form, HWND parent, bool firstOfGroup);
    // The user checked it (or Alt with its underlined letter did).
    std::function<void(TRadioButton& sender)> OnClick;
    void Command(WORD notification) override;
    [[nodiscard]] bool Checked() const;
    void SetChecked(bool checked) const;
};

// A text of the system's static class, its words wrapped at its width. A text with a
// mnemonic ("&" before a letter) is the label of the control made after it, which Alt with
// that letter focuses, which a screen reader names after the text, and whose state the
// text shows: it is drawn disabled while that control is. Any other text shows its "&" as
// it is. The text wraps where its measure says, with room for how the system draws it.
class TStaticText final : public TSubclassedControl {
  public:
    TStaticText(TForm& form, HWND parent, bool mnemonic);
    // The height of its text wrapped at `width`.
    [[nodiscard]] int FittingHeight(int width) const;
    // The width of its text's longest line.
    [[nodiscard]] int FittingWidth() const;
    void NeighbourEnabledChanged() override;

  private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint() const;
    [[nodiscard]] bool shownEnabled() const;

    bool mnemonic_;
};

// A captioned frame that holds other controls. Its caption has the room its measure says,
// and is drawn disabled while every control in it that takes input is disabled.
class TGroupBox final : public TSubclassedControl {
  public:
    explicit TGroupBox(TForm& form);
    // Where the box's inside starts, below its caption, from its top.
    [[nodiscard]] int ContentTop() const;
    void NeighbourEnabledChanged() override;

  private:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint() const;
    [[nodiscard]] bool shownEnabled() const;
};

// A read-only edit painted in the scroll-bar colour, focused or not; its text can be
// selected and copied.
class TReadOnlyEdit final : public TControl {
  public:
    TReadOnlyEdit(TForm& form, HWND parent);
    HBRUSH CtlColor(HDC dc) override;
};

struct IconDeleter {
    void operator()(HICON icon) const noexcept { DestroyIcon(icon); }
};

// A picture showing the program's icon resource `iconId` at `size` pixels square, drawn
// from the resource's nearest image; the application's icon if the resource is missing.
class TImage final : public TControl {
  public:
    TImage(TForm& form, int iconId, int size);

  private:
    std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter> icon_;
};

} // namespace keyvane::win32
