#include "core/platform/win32/WideText.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace keyvane {
namespace {

int lengthOf(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX)) {
        throw std::length_error("a text too long to convert");
    }
    return static_cast<int>(size);
}

std::wstring toWide(UINT codePage, std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    const int length = MultiByteToWideChar(codePage, 0, text.data(), lengthOf(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), lengthOf(text.size()), wide.data(), length);
    return wide;
}

std::string fromWide(UINT codePage, std::wstring_view text)
{
    if (text.empty()) {
        return {};
    }
    const int length =
        WideCharToMultiByte(codePage, 0, text.data(), lengthOf(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), lengthOf(text.size()), narrow.data(), length, nullptr, nullptr);
    return narrow;
}

} // namespace

std::wstring wideFromUtf8(std::string_view text)
{
    return toWide(CP_UTF8, text);
}

std::string utf8FromWide(std::wstring_view text)
{
    return fromWide(CP_UTF8, text);
}

std::wstring wideFromAnsi(std::string_view text)
{
    return toWide(CP_ACP, text);
}

std::string ansiFromWide(std::wstring_view text)
{
    return fromWide(CP_ACP, text);
}

} // namespace keyvane
