// Input for the tests of the Linux program under a Wayland compositor: a virtual keyboard
// with the standard US keymap and a virtual pointer, both of the compositor's seat, so
// that the window with the focus gets their events as from a real keyboard and mouse.
//   VirtualInput WIDTHxHEIGHT   (the size of the compositor's one output)
// It reads commands from the standard input, one a line, and answers each with "ok" once
// the compositor has handled it, or with "error: WHY":
//   key NAME...   press and release each key, named by its keysym: space, Control_R, KP_Enter
//   down NAME     press a key and hold it
//   up NAME       release it
//   type TEXT     type TEXT, in ASCII (Shift held where a character needs it)
//   click X Y     click the left button at X, Y on the screen
// It ends at the end of its input.
#include "SeatConnection.h"
#include "UsKeymap.h"
#include "VirtualKeyboard.h"
#include "VirtualPointer.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using keyvane::qt::testing::KeyStroke;
using keyvane::qt::testing::ScreenSize;
using keyvane::qt::testing::SeatConnection;
using keyvane::qt::testing::UsKeymap;
using keyvane::qt::testing::VirtualKeyboard;
using keyvane::qt::testing::VirtualPointer;

ScreenSize screenSizeOf(const std::string& text)
{
    std::istringstream in(text);
    ScreenSize size;
    char by = 0;
    if (!(in >> size.width >> by >> size.height) || by != 'x' || size.width == 0 || size.height == 0 ||
        in.peek() != std::char_traits<char>::eof()) {
        throw std::invalid_argument("the screen's size is WIDTHxHEIGHT, not \"" + text + "\"");
    }
    return size;
}

class Operator {
  public:
    explicit Operator(ScreenSize screen)
        : keyboard_(connection_, keymap_), pointer_(connection_, screen), shift_(strokeNamed("Shift_L"))
    {
        connection_.sync();
    }

    void run(const std::string& command, std::istringstream& arguments)
    {
        std::string name;
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        if (command == "key") {
            while (arguments >> name) {
                strike(strokeNamed(name));
            }
        } else if (command == "down" && arguments >> name) {
            keyboard_.press(strokeNamed(name).inputCode);
        } else if (command == "up" && arguments >> name) {
            keyboard_.release(strokeNamed(name).inputCode);
        } else if (command == "type") {
            arguments.get(); // the blank after the command
            for (char character = 0; arguments.get(character);) {
                strike(strokeTyping(character));
            }
        } else if (command == "click" && arguments >> x >> y) {
            pointer_.click(x, y);
        } else {
            throw std::invalid_argument("cannot do \"" + arguments.str() + "\"");
        }
        connection_.sync();
    }

  private:
    void strike(KeyStroke stroke)
    {
        if (stroke.shifted) {
            keyboard_.press(shift_.inputCode);
        }
        keyboard_.press(stroke.inputCode);
        keyboard_.release(stroke.inputCode);
        if (stroke.shifted) {
            keyboard_.release(shift_.inputCode);
        }
    }

    KeyStroke strokeNamed(const std::string& name) const
    {
        if (const auto stroke = keymap_.keyNamed(name)) {
            return *stroke;
        }
        throw std::invalid_argument("no key of the US keyboard is named \"" + name + "\"");
    }

    KeyStroke strokeTyping(char character) const
    {
        const auto code = static_cast<unsigned char>(character);
        if (code >= 0x80) {
            throw std::invalid_argument("only ASCII text is typed");
        }
        if (const auto stroke = keymap_.keyTyping(code)) {
            return *stroke;
        }
        throw std::invalid_argument("no key of the US keyboard types \"" + std::string(1, character) + "\"");
    }

    UsKeymap keymap_;
    SeatConnection connection_;
    VirtualKeyboard keyboard_;
    VirtualPointer pointer_;
    KeyStroke shift_;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: VirtualInput WIDTHxHEIGHT\n";
        return 2;
    }
    try {
        Operator input(screenSizeOf(argv[1]));
        for (std::string line; std::getline(std::cin, line);) {
            std::istringstream arguments(line);
            std::string command;
            arguments >> command;
            try {
                input.run(command, arguments);
                std::cout << "ok" << std::endl;
            } catch (const std::invalid_argument& error) {
                std::cout << "error: " << error.what() << std::endl;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "VirtualInput: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
