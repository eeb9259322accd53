/*
 * Builds the help dialog's controls from the maker's details and keeps them as one list that
 * callers share. helpDialogControls makes the list on its first call and returns a reference to
 * it; helpControl searches the same list by role. As the list is const and built once, references
 * to its controls stay good until the program's static objects are destroyed.
 */
#include "help/HelpDialogContent.h"

#include "help/HelpLinks.h"
#include "help/MakerDetails.h"

#include <algorithm>
#include <stdexcept>

namespace keyvane::help {
namespace {

// A control with a parent is placed from its group box: EmailLink at 11, 14 in a box at 7, 33
// falls at 18, 47 in the client area. Keep a box ahead of its controls when adding to the list.
std::vector<HelpControl> makeControls()
{
    using enum HelpControlKind;
    const std::string author(AuthorName);
    const std::string email(AuthorEmail);
    const std::string web(AuthorWebAddress);
    const std::string rubles = "Rubles number: " + std::string(RublesAccount);
    return {
        {"Icon", "", Icon, {8, 0, 32, 32}, "", ""},
        {"Author", "", AuthorLabel, {49, 10, 147, 24}, "Author: " + author, ""},
        {"ContactBox", "", GroupBox, {7, 33, 234, 59}, "Contact Info: ", ""},
        {"EmailLink", "ContactBox", Link, {11, 14, 84, 13}, email, mailLink(AuthorEmail)},
        {"WebLink", "ContactBox", Link, {11, 33, 103, 13}, web, webLink(AuthorWebAddress)},
        // The odd English is kept word for word, as users know the dialog by it.
        {"SupportBox", "", GroupBox, {7, 98, 234, 182}, "Financially support of Author: ", ""},
        {"SupportText", "SupportBox", Label, {7, 20, 161, 26}, "You can support Author financially\nBank Numbers:", ""},
        {"UsdAccount", "SupportBox", ReadOnlyField, {7, 52, 221, 24}, "USD number: " + std::string(UsdAccount), ""},
        {"RublesAccount", "SupportBox", ReadOnlyField, {7, 78, 221, 24}, rubles, ""},
        {"PursesTitle", "SupportBox", Label, {7, 105, 92, 13}, "WebMoney purses:", ""},
        {"PurseR", "SupportBox", ReadOnlyField, {7, 124, 104, 24}, std::string(PurseR), ""},
        {"PurseZ", "SupportBox", ReadOnlyField, {124, 124, 104, 24}, std::string(PurseZ), ""},
        {"PurseU", "SupportBox", ReadOnlyField, {7, 150, 104, 24}, std::string(PurseU), ""},
        {"PurseE", "SupportBox", ReadOnlyField, {124, 150, 104, 24}, std::string(PurseE), ""},
        {"OkButton", "", OkButton, {88, 287, 65, 19}, "OK", ""},
    };
}

} // namespace

const std::vector<HelpControl>& helpDialogControls()
{
    static const std::vector<HelpControl> controls = makeControls();
    return controls;
}

const HelpControl& helpControl(std::string_view role)
{
    const auto& controls = helpDialogControls();
    // Compares the role of one control after another; no control has an empty role, so asking for
    // one throws too.
    const auto found = std::ranges::find(controls, role, &HelpControl::role);
    if (found == controls.end()) {
        throw std::out_of_range("no help dialog control " + std::string(role));
    }
    return *found;
}

} // namespace keyvane::help
