#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace keyvane::bench {

// Times the core's operation and its floor back to back in every iteration, taking turns
// at going first, so that both meet the same state of a machine that other work may share.
// Reports the median time of each and the median of the per-pair ratios as counters.
class PairedTiming {
  public:
    template <typename Core, typename Floor> static void run(benchmark::State& state, Core&& core, Floor&& floor)
    {
        std::vector<double> coreTimes;
        std::vector<double> floorTimes;
        std::vector<double> ratios;
        bool coreFirst = true;
        for (auto _ : state) {
            double coreTime = 0;
            double floorTime = 0;
            if (coreFirst) {
                coreTime = seconds(core);
                floorTime = seconds(floor);
            } else {
                floorTime = seconds(floor);
                coreTime = seconds(core);
            }
            coreFirst = !coreFirst;
            coreTimes.push_back(coreTime);
            floorTimes.push_back(floorTime);
            ratios.push_back(coreTime / floorTime);
        }
        state.counters["core_us"] = median(coreTimes) * 1e6;
        state.counters["floor_us"] = median(floorTimes) * 1e6;
        state.counters["ratio"] = median(ratios);
    }

  private:
    template <typename Operation> static double seconds(Operation& operation)
    {
        const auto start = std::chrono::steady_clock::now();
        operation();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    static double median(std::vector<double>& values)
    {
        if (values.empty()) {
            return 0;
        }
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }
};

} // namespace keyvane::bench
