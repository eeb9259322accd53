#pragma once

// A game's settings file written and read field by field, as the games' own write() and
// read() calls do on a PC: integers little-endian, character arrays at their full size.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace keyvane::testing::games {

class FieldWriter {
  public:
    template <typename Integer> void integer(Integer value)
    {
        const auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
        for (std::size_t i = 0; i < sizeof(Integer); ++i) {
            bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        }
    }

    // A char array of `size` holding `text` and zeros after it, as a string copied into a
    // zeroed struct leaves it.
    void text(std::string_view text, std::size_t size)
    {
        if (text.size() >= size) {
            throw std::logic_error("\"" + std::string(text) + "\" does not fit its array");
        }
        bytes_ += text;
        bytes_.append(size - text.size(), '\0');
    }

    [[nodiscard]] std::string take() { return std::move(bytes_); }

  private:
    std::string bytes_;
};

class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    template <typename Integer> Integer integer()
    {
        std::make_unsigned_t<Integer> bits = 0;
        const std::string_view field = take(sizeof(Integer));
        for (std::size_t i = sizeof(Integer); i-- > 0;) {
            bits = static_cast<decltype(bits)>((bits << 8) | static_cast<std::uint8_t>(field[i]));
        }
        return static_cast<Integer>(bits);
    }

    // A char array of `size`, up to its first zero.
    std::string text(std::size_t size)
    {
        const std::string_view field = take(size);
        return std::string(field.substr(0, field.find('\0')));
    }

    void skip(std::size_t size) { take(size); }

    [[nodiscard]] bool atEnd() const noexcept { return next_ == bytes_.size(); }

  private:
    std::string_view take(std::size_t size)
    {
        if (bytes_.size() - next_ < size) {
            throw std::runtime_error("the file ends inside a field the game reads");
        }
        const std::string_view field = bytes_.substr(next_, size);
        next_ += size;
        return field;
    }

    std::string_view bytes_;
    std::size_t next_ = 0;
};

} // namespace keyvane::testing::games
