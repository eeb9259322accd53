// Linked into each Windows program in place of the library's default terminate handler,
// which names the escaping exception's type on a console and links a demangler and printf's
// machinery to do it: a tenth of Keyvane.exe, which has no console. Both programs report
// every exception they can in words of their own; what still ends in terminate ends as the
// default handler does after its message.
#include <cstdlib>

// NOLINTNEXTLINE(readability-identifier-naming): the library's own name, replaced at link time
namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() // NOLINT(readability-identifier-naming, bugprone-reserved-identifier)
{
    std::abort();
}

} // namespace __gnu_cxx
