#include "ui/win32/HelpSupport.h"
#include "ui/win32/DeviceContext.h"

#include "help/HelpLinks.h"

#include "help/MakerDetails.h"

#include <algorithm>

namespace keyvane::win32 {

THelpSupport* HelpSupport = nullptr;

namespace {

constexpr int CharacterHeight = 10;
constexpr int AuthorCharacterHeight = 19;

std::string text(std::string_view value)
{
    return std::string(value);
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

THelpSupport::THelpSupport() : TForm("THelpSupport")
{
    SetFont(CreateSansSerifFont(CharacterHeight));
    SetPosition(Position::MainFormCenter);
    SetCaption("Help / Support");
    SetClientSize(249, 312);

    Image1 = Create<TImage>(Application.Icon());
    Image1->SetBounds(8, 0, 32, 32);

    Label1 = Create<TLabel>();
    Label1->SetBounds(49, 10, 147, 24);
    Label1->SetCaption("Author: " + text(help::AuthorName));
    authorFont_ = CreateSansSerifFont(AuthorCharacterHeight, true);
    Label1->SetFont(authorFont_.get());

    GroupBox1 = Create<TGroupBox>();
    GroupBox1->SetBounds(7, 33, 234, 59);
    GroupBox1->SetCaption("Contact Info: ");

    RzURLLabel1 = Create<TRzURLLabel>(GroupBox1->Handle());
    RzURLLabel1->SetBounds(11, 14, 84, 13);
    RzURLLabel1->SetCaption(text(help::AuthorEmail));
    RzURLLabel1->URL = help::mailLink(help::AuthorEmail);

    RzURLLabel2 = Create<TRzURLLabel>(GroupBox1->Handle());
    RzURLLabel2->SetBounds(11, 33, 103, 13);
    RzURLLabel2->SetCaption(text(help::AuthorWebAddress));
    RzURLLabel2->URL = help::webLink(help::AuthorWebAddress);

    GroupBox2 = Create<TGroupBox>();
    GroupBox2->SetBounds(7, 98, 234, 182);
    GroupBox2->SetCaption("Financially support of Author: ");
    const HWND support = GroupBox2->Handle();

    RzLabel1 = Create<TLabel>(support);
    RzLabel1->SetBounds(7, 20, 161, 26);
    RzLabel1->SetCaption("You can support Author financially\r\nBank Numbers:");

    RzEdit5 = Create<TReadOnlyEdit>(support);
    RzEdit5->SetBounds(7, 52, 221, 24);
    RzEdit5->SetCaption("USD number: " + text(help::UsdAccount));

    RzEdit6 = Create<TReadOnlyEdit>(support);
    RzEdit6->SetBounds(7, 78, 221, 24);
    RzEdit6->SetCaption("Rubles number: " + text(help::RublesAccount));

    RzLabel2 = Create<TLabel>(support);
    RzLabel2->SetBounds(7, 105, 92, 13);
    RzLabel2->SetCaption("WebMoney purses:");

    RzEdit1 = Create<TReadOnlyEdit>(support);
    RzEdit1->SetBounds(7, 124, 104, 24);
    RzEdit1->SetCaption(text(help::PurseR));

    RzEdit2 = Create<TReadOnlyEdit>(support);
    RzEdit2->SetBounds(124, 124, 104, 24);
    RzEdit2->SetCaption(text(help::PurseZ));

    RzEdit4 = Create<TReadOnlyEdit>(support);
    RzEdit4->SetBounds(7, 150, 104, 24);
    RzEdit4->SetCaption(text(help::PurseU));

    RzEdit3 = Create<TReadOnlyEdit>(support);
    RzEdit3->SetBounds(124, 150, 104, 24);
    RzEdit3->SetCaption(text(help::PurseE));

    fitToText(*Label1, authorFont_.get(), 249);
    fitToText(*RzURLLabel1, RzURLLabel1->LinkFont(), 234 - 2);
    fitToText(*RzURLLabel2, RzURLLabel2->LinkFont(), 234 - 2);
    fitToText(*RzLabel1, Font(), 234 - 2);
    fitToText(*RzLabel2, Font(), 234 - 2);

    Button1 = Create<TButton>();
    Button1->SetBounds(88, 287, 65, 19);
    Button1->SetCaption("OK");
    Button1->OnClick = [this](TButton& sender) { Button1Click(sender); };
}

void THelpSupport::Button1Click(TButton& /*sender*/)
{
    // Hidden, not freed: the application owns the dialog until the program ends.
    ModalResult = mrOk;
}

void ShowHelpSupport()
{
    HelpSupport = Application.CreateForm<THelpSupport>();
    HelpSupport->ShowModal();
}

} // namespace keyvane::win32
