#include "cli/Cli.h"
#include "cli/platform/Arguments.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ProfileReader.h"

#include <iostream>

int main(int argc, char** argv)
{
    using namespace keyvane;
    const auto arguments = cli::commandLineArguments(argc, argv);
    return static_cast<int>(
        cli::runCli(arguments, {std::cin, std::cout, std::cerr}, systemFileSystem(), systemProfileReader()));
}
