#include "bench/RatioReport.h"

#include <cstdio>
#include <optional>

namespace keyvane::bench {
namespace {

constexpr double FloorTarget = 1.25;
constexpr double GrowthTarget = 10.0;

std::string line(const char* format, const std::string& name, double a, double b, double ratio, double medianRatio,
                 double target)
{
    char text[200];
    std::snprintf(text, sizeof text, format, name.c_str(), a, b, ratio, medianRatio, target,
                  ratio <= target ? "met" : "MISSED");
    return text;
}

} // namespace

void RatioReport::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Aggregate || run.error_occurred) {
            continue;
        }
        const std::string name = run.run_name.function_name + "/" + run.run_name.args;
        if (run.aggregate_name == "min") {
            times_[name].minimum = run.GetAdjustedRealTime();
        } else if (run.aggregate_name == "median") {
            times_[name].median = run.GetAdjustedRealTime();
        }
    }
    ConsoleReporter::ReportRuns(runs);
}

bool RatioReport::printRatios(std::ostream& out) const
{
    const auto find = [this](const std::string& name) -> std::optional<Times> {
        const auto found = times_.find(name);
        if (found == times_.end() || found->second.minimum <= 0 || found->second.median <= 0) {
            return std::nullopt;
        }
        return found->second;
    };

    bool allMet = true;
    out << "\nRatios, from each figure's fastest repetition (the median's ratio beside it):\n"
        << "figure                 core (us)   floor (us)   ratio   (median)   target\n";
    const char* format = "%-20s %11.1f %12.1f %7.2f   (%6.2f)   <= %.2f %s\n";
    for (const char* what : {"Load", "WriteBack"}) {
        for (const char* entries : {"8", "128", "1024"}) {
            const std::string name = std::string(what) + "/" + entries;
            const auto core = find(name);
            const auto floor = find(std::string(what) + "Floor/" + entries);
            if (!core || !floor) {
                out << name << ": not measured\n";
                allMet = false;
                continue;
            }
            const double ratio = core->minimum / floor->minimum;
            allMet = allMet && ratio <= FloorTarget;
            out << line(format, name, core->minimum, floor->minimum, ratio, core->median / floor->median, FloorTarget);
        }
    }

    const auto large = find("Load/1024");
    const auto small = find("Load/128");
    if (large && small) {
        const double growth = large->minimum / small->minimum;
        allMet = allMet && growth <= GrowthTarget;
        out << line(format, "Load/1024 : Load/128", large->minimum, small->minimum, growth,
                    large->median / small->median, GrowthTarget)
            << "(for the growth, the two columns are the loads of 1024 and 128 entries)\n";
    } else {
        allMet = false;
    }
    return allMet;
}

} // namespace keyvane::bench
