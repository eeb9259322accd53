/*
 * Turns the shown addresses into link targets by putting a prefix in front, with no escaping or
 * check of the address.
 */
#include "help/HelpLinks.h"

#include <algorithm>
#include <cctype>

namespace keyvane::help {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test must come first: std::equal would read past the end of a text shorter than the
    // prefix.
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string mailLink(std::string_view address)
{
    return "MailTo:" + std::string(address);
}

std::string webLink(std::string_view webAddress)
{
    // A scheme in capitals counts too, and the address then passes through unchanged.
    if (startsWithNoCase(webAddress, "https://") || startsWithNoCase(webAddress, "http://")) {
        return std::string(webAddress);
    }
    return "https://" + std::string(webAddress);
}

} // namespace keyvane::help
