// Runs the core benchmarks and prints each figure as a ratio to its floor. Any Google
// Benchmark option may be given; these defaults come first, so the options given win.
#include "bench/RatioReport.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Long enough for dozens of pairs even where one write-back's flush takes milliseconds.
    std::vector<std::string> defaults{"--benchmark_min_time=2"};
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults) {
        arguments.push_back(option.data());
    }
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }
    keyvane::bench::RatioReport report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return report.printRatios(std::cout) ? 0 : 1;
}
