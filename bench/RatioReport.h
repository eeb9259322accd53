#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace keyvane::bench {

// Shows the runs as the console reporter does, keeps the paired figures of each, and
// afterwards prints every figure as a ratio to its floor with its target.
class RatioReport final : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // Prints the ratios; false when a target is missed or a figure is missing.
    bool printRatios(std::ostream& out) const;

  private:
    struct Figure {
        double coreMicroseconds = 0;
        double floorMicroseconds = 0;
        double ratio = 0; // the median of the pairs' ratios
    };
    std::map<std::string, Figure> figures_; // by "<what>/<entries>"
};

} // namespace keyvane::bench
