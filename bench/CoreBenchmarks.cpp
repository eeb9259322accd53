// The core's load and write-back, each against its floor: the system calls that any
// program doing the same work must make. RatioReport prints the pairs as ratios.
#include "bench/BenchWorkspace.h"
#include "bench/PairedTiming.h"

#include "core/BindingTable.h"
#include "core/Configuration.h"
#include "core/platform/FileSystem.h"
#include "core/platform/KeyboardLayout.h"
#include "core/platform/ProfileReader.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace keyvane::bench {
namespace {

int entriesOf(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

[[noreturn]] void fail(const char* what)
{
    throw std::runtime_error(what);
}

// Core: the load as the programs do it, one parse of Keyvane.ini and one open of the
// target for all key bytes. Floor: a bare open, one-byte positioned read and close per entry.
void Load(benchmark::State& state)
{
    const std::string& ini = workspace().iniPath(entriesOf(state));
    const auto& offsets = workspace().offsets(entriesOf(state));
    const char* target = workspace().targetPath().c_str();
    PairedTiming::run(
        state,
        [&] {
            BindingTable table(systemFileSystem(), systemKeyboardLayout());
            table.load(Configuration(systemProfileReader(), ini), workspace().targetPath());
            benchmark::DoNotOptimize(table.entryCount());
        },
        [&] {
            for (const std::int32_t offset : offsets) {
                const int fd = ::open(target, O_RDONLY | O_CLOEXEC);
                char keyByte = 0;
                if (fd < 0 || ::pread(fd, &keyByte, 1, offset) != 1) {
                    fail("cannot read the target file");
                }
                ::close(fd);
                benchmark::DoNotOptimize(keyByte);
            }
        });
}

// Core: Button2Click of a loaded table, every entry's byte written all or nothing and
// flushed. Floor: one open, one positioned write per byte, one flush, of the same bytes.
void WriteBack(benchmark::State& state)
{
    const auto& offsets = workspace().offsets(entriesOf(state));
    const char* target = workspace().targetPath().c_str();
    BindingTable table(systemFileSystem(), systemKeyboardLayout());
    table.load(Configuration(systemProfileReader(), workspace().iniPath(entriesOf(state))), workspace().targetPath());
    std::vector<char> keyBytes;
    for (const BindingEntry& entry : table.entries()) {
        keyBytes.push_back(static_cast<char>(entry.value)); // one byte each, the default width
    }
    PairedTiming::run(
        state,
        [&] {
            if (table.save().outcome != WriteOutcome::Written) {
                fail("the write-back was refused");
            }
        },
        [&] {
            const int fd = ::open(target, O_RDWR | O_CLOEXEC);
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                if (::pwrite(fd, &keyBytes[i], 1, offsets[i]) != 1) {
                    fail("cannot write the target file");
                }
            }
            if (::fsync(fd) != 0) {
                fail("cannot flush the target file");
            }
            ::close(fd);
        });
}

void entryCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(8)->Arg(128)->Arg(1024)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Load)->Apply(entryCounts);
BENCHMARK(WriteBack)->Apply(entryCounts);

} // namespace
} // namespace keyvane::bench
