// The core's load and write-back against their floors: the system calls that any program
// doing the same work must make. Names are "<what>/<entries>"; RatioReport pairs them.
#include "bench/BenchWorkspace.h"

#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyNameSource.h"
#include "core/platform/ProfileReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace keyvane::bench {
namespace {

int entriesOf(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

// The load as the programs do it: one parse of Keyvane.ini, then the table reads every
// key byte through one open of the target.
void Load(benchmark::State& state)
{
    const std::string& ini = workspace().iniPath(entriesOf(state));
    for (auto _ : state) {
        BindingTable table(systemFileSystem(), systemKeyNames());
        table.load(Configuration(systemProfileReader(), ini), workspace().targetPath());
        benchmark::DoNotOptimize(table.EntryCount());
    }
}

// One bare open, positioned read of one byte and close per entry.
void LoadFloor(benchmark::State& state)
{
    const auto& offsets = workspace().offsets(entriesOf(state));
    const char* target = workspace().targetPath().c_str();
    for (auto _ : state) {
        for (const std::int32_t offset : offsets) {
            const int fd = ::open(target, O_RDONLY | O_CLOEXEC);
            char keyByte = 0;
            if (fd < 0 || ::pread(fd, &keyByte, 1, offset) != 1) {
                state.SkipWithError("cannot read the target file");
            }
            ::close(fd);
            benchmark::DoNotOptimize(keyByte);
        }
    }
}

// Button2Click of a loaded table: every entry's byte written, all or nothing, then flushed.
void WriteBack(benchmark::State& state)
{
    BindingTable table(systemFileSystem(), systemKeyNames());
    table.load(Configuration(systemProfileReader(), workspace().iniPath(entriesOf(state))), workspace().targetPath());
    for (auto _ : state) {
        if (table.Button2Click().outcome != WriteOutcome::Written) {
            state.SkipWithError("the write-back was refused");
        }
    }
}

// One open, one positioned write per byte, one flush: the same bytes at the same places.
void WriteBackFloor(benchmark::State& state)
{
    const auto& offsets = workspace().offsets(entriesOf(state));
    const char* target = workspace().targetPath().c_str();
    std::vector<char> keyBytes(offsets.size());
    {
        const int fd = ::open(target, O_RDONLY | O_CLOEXEC);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            if (::pread(fd, &keyBytes[i], 1, offsets[i]) != 1) {
                state.SkipWithError("cannot read the target file");
            }
        }
        ::close(fd);
    }
    for (auto _ : state) {
        const int fd = ::open(target, O_RDWR | O_CLOEXEC);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            if (::pwrite(fd, &keyBytes[i], 1, offsets[i]) != 1) {
                state.SkipWithError("cannot write the target file");
            }
        }
        if (::fsync(fd) != 0) {
            state.SkipWithError("cannot flush the target file");
        }
        ::close(fd);
    }
}

double smallest(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

void entryCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(8)->Arg(128)->Arg(1024);
    benchmark->UseRealTime()->Unit(benchmark::kMicrosecond);
    // The least disturbed repetition: the machine may be busy with other work.
    benchmark->ComputeStatistics("min", smallest);
}

BENCHMARK(Load)->Apply(entryCounts);
BENCHMARK(LoadFloor)->Apply(entryCounts);
BENCHMARK(WriteBack)->Apply(entryCounts);
BENCHMARK(WriteBackFloor)->Apply(entryCounts);

} // namespace
} // namespace keyvane::bench
