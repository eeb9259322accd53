#include "ui/win32/HelpSupport.h"

#include "ui/win32/framework/DeviceContext.h"
#include "ui/win32/framework/Label.h"
#include "ui/win32/framework/LinkLabel.h"
#include "ui/win32/framework/WindowClasses.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace keyvane::win32 {
namespace {

std::string withWindowsLineEnds(std::string_view text)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += '\r';
        }
        converted += c;
    }
    return converted;
}

// Labels size themselves to their text, as on the platform: they keep their place and
// height and grow to fit the maker's details, which are longer or shorter from one build
// to the next, up to the right edge of what encloses them.
void fitToText(const TControl& label, HFONT font, int maxRight)
{
    RECT place{};
    GetWindowRect(label.Handle(), &place);
    MapWindowPoints(nullptr, GetParent(label.Handle()), reinterpret_cast<POINT*>(&place), 2);
    const std::string caption = label.Caption();
    RECT needed{0, 0, 0, 0};
    {
        const WindowDC window(label.Handle());
        const SelectedObject selected(window.dc(), font);
        DrawTextA(window.dc(), caption.c_str(), static_cast<int>(caption.size()), &needed,
                  DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
    }
    // A pixel or two more than the advance widths: the last glyph may reach past its own.
    const LONG fitting = needed.right + 2;
    const LONG width = std::min<LONG>(std::max<LONG>(place.right - place.left, fitting), maxRight - place.left);
    label.SetBounds(static_cast<int>(place.left), static_cast<int>(place.top), static_cast<int>(width),
                    static_cast<int>(place.bottom - place.top));
}

} // namespace

THelpSupport::THelpSupport(TApplication& application) : TForm(application, HelpDialogClass)
{
    SetFont(CreateSansSerifFont(help::HelpDialogFontHeight));
    SetPosition(Position::MainFormCenter);
    SetCaption(std::string(help::HelpDialogTitle));
    SetClientSize(help::HelpDialogClientWidth, help::HelpDialogClientHeight);

    for (const help::HelpControl& control : help::helpDialogControls()) {
        const HWND parent = control.parent.empty() ? Handle() : controlsByRole_.at(control.parent)->Handle();
        TControl* made = makeControl(control, parent);
        made->SetBounds(control.place.left, control.place.top, control.place.width, control.place.height);
        if (control.kind != help::HelpControlKind::Icon) {
            made->SetCaption(withWindowsLineEnds(control.text));
        }
        controlsByRole_.emplace(control.role, made);
    }

    // Up to the right edge of the dialog, or of the group box inside its frame.
    for (const help::HelpControl& control : help::helpDialogControls()) {
        const int maxRight =
            control.parent.empty() ? help::HelpDialogClientWidth : help::helpControl(control.parent).place.width - 2;
        const TControl& made = *controlsByRole_.at(control.role);
        switch (control.kind) {
        case help::HelpControlKind::AuthorLabel:
            fitToText(made, authorFont_.get(), maxRight);
            break;
        case help::HelpControlKind::Label:
            fitToText(made, Font(), maxRight);
            break;
        case help::HelpControlKind::Link:
            fitToText(made, dynamic_cast<const TLinkLabel&>(made).LinkFont(), maxRight);
            break;
        default:
            break;
        }
    }
}

TControl* THelpSupport::makeControl(const help::HelpControl& control, HWND parent)
{
    using enum help::HelpControlKind;
    switch (control.kind) {
    case Icon:
        return Create<TImage>(Application().Icon());
    case AuthorLabel: {
        auto* author = Create<TLabel>(parent);
        authorFont_ = CreateSansSerifFont(help::AuthorFontHeight, true);
        author->SetFont(authorFont_.get());
        return author;
    }
    case Label:
        return Create<TLabel>(parent);
    case GroupBox:
        return Create<TGroupBox>();
    case Link: {
        auto* link = Create<TLinkLabel>(parent, help::LinkFontHeight);
        link->URL = control.link;
        return link;
    }
    case ReadOnlyField:
        return Create<TReadOnlyEdit>(parent);
    case OkButton: {
        auto* ok = Create<TButton>(parent);
        ok->OnClick = [this](TButton& sender) { Button1Click(sender); };
        return ok;
    }
    }
    throw std::logic_error("unknown kind of help dialog control");
}

void THelpSupport::Button1Click(TButton& /*sender*/)
{
    // Hidden, not freed: the application owns the dialog until the program ends.
    ModalResult = mrOk;
}

void ShowHelpSupport(TApplication& application)
{
    application.CreateForm<THelpSupport>()->ShowModal();
}

} // namespace keyvane::win32
