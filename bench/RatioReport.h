#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace keyvane::bench {

// Shows the runs as the console reporter does, keeps each benchmark's minimum and median
// time, and afterwards prints every figure as a ratio to its floor with its target.
class RatioReport final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the ratios; false when a target is missed or a figure is missing.
    bool printRatios(std::ostream& out) const;

  private:
    struct Times {
        double minimum = 0;
        double median = 0;
    };
    std::map<std::string, Times> times_; // by "<what>/<entries>", in microseconds
};

} // namespace keyvane::bench
