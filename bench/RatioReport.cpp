/*
 * Gathers each benchmark's median counters as its runs are reported, then prints them against
 * fixed limits and tells whether all were kept. ReportRuns fills figures_ while the benchmarks run
 * and printRatios only reads it, so printing belongs after the last run. A benchmark that was
 * filtered out has no figure, and that counts as a miss.
 */
#include "bench/RatioReport.h"

#include <cstdio>

namespace keyvane::bench {
namespace {

constexpr double FloorTarget = 1.25;
// 1024 entries are 8 times 128, so a load linear in the entries grows about 8 times and passes,
// while a quadratic one would grow about 64 times.
constexpr double GrowthTarget = 10.0;

std::string row(const std::string& name, double core, double floor, double ratio, double target)
{
    char text[160];
    std::snprintf(text, sizeof text, "%-22s %11.1f %12.1f %8.2f   <= %5.2f  %s\n", name.c_str(), core, floor, ratio,
                  target, ratio <= target ? "met" : "MISSED");
    return text;
}

} // namespace

void RatioReport::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Aggregate rows, such as the mean of repetitions, are passed over. With repetitions, a
        // later run of the same name overwrites the earlier figure.
        if (run.run_type != Run::RT_Iteration || run.error_occurred) {
            continue;
        }
        const auto counter = [&run](const char* name) {
            const auto found = run.counters.find(name);
            return found == run.counters.end() ? 0.0 : static_cast<double>(found->second);
        };
        figures_[run.run_name.function_name + "/" + run.run_name.args] = {counter("core_us"), counter("floor_us"),
                                                                          counter("ratio")};
    }
    ConsoleReporter::ReportRuns(runs);
}

bool RatioReport::printRatios(std::ostream& out) const
{
    bool allMet = true;
    out << "\nMedians of paired runs (core and floor back to back), in microseconds:\n"
        << "figure                   core (us)   floor (us)    ratio   target\n";
    for (const char* what : {"Load", "WriteBack"}) {
        for (const char* entries : {"8", "128", "1024"}) {
            const std::string name = std::string(what) + "/" + entries;
            const auto found = figures_.find(name);
            // A run without the counters is stored as zeros, and a zero ratio would otherwise pass
            // as within the target.
            if (found == figures_.end() || found->second.ratio <= 0) {
                out << name << ": not measured\n";
                allMet = false;
                continue;
            }
            const Figure& figure = found->second;
            allMet = allMet && figure.ratio <= FloorTarget;
            out << row(name, figure.coreMicroseconds, figure.floorMicroseconds, figure.ratio, FloorTarget);
        }
    }

    const auto large = figures_.find("Load/1024");
    const auto small = figures_.find("Load/128");
    // The last test also keeps the division below from a zero denominator.
    if (large == figures_.end() || small == figures_.end() || small->second.coreMicroseconds <= 0) {
        out << "Load growth: not measured\n";
        return false;
    }
    const double growth = large->second.coreMicroseconds / small->second.coreMicroseconds;
    allMet = allMet && growth <= GrowthTarget;
    out << "\nLoad growth, time at 1024 entries / time at 128:\n"
        << row("Load/1024 : Load/128", large->second.coreMicroseconds, small->second.coreMicroseconds, growth,
               GrowthTarget);
    return allMet;
}

} // namespace keyvane::bench
