#include "cli/platform/Arguments.h"

namespace keyvane::cli {

std::vector<std::string> commandLineArguments(int argc, char** argv)
{
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
}

} // namespace keyvane::cli
