// Google Benchmark of the editor's open on files of many short lines ("PES" CR LF): the
// read with its one pass over the line ends must grow linearly with the file, so 40 MB
// take about twice the time of 20 MB; the whole open into the memo (Windows-1250 to
// Unicode, the text control) at 20 MB, the largest such file the memo holds; and how soon
// a file beyond the memo's capacity is refused.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <malloc.h>
#include <unistd.h>

#include "words/cp1250.h"
#include "words/errors.h"
#include "words/kil.h"

namespace {

constexpr std::size_t MB = 1000 * 1000;

// A file of `bytes` bytes of "PES" CR LF lines in the temporary folder, removed at exit.
const std::string& shortLines(std::size_t bytes)
{
    static std::map<std::size_t, std::string> paths;
    auto [it, made] = paths.try_emplace(bytes);
    if (made) {
        it->second = (std::filesystem::temp_directory_path()
                      / ("trapelka-bench-" + std::to_string(::getpid()) + "-" + std::to_string(bytes) + ".KIL")).string();
        std::string text;
        text.reserve(bytes);
        while (text.size() + 5 <= bytes)
            text += "PES\r\n";
        std::ofstream(it->second, std::ios::binary) << text;
        if (paths.size() == 1)
            std::atexit([] { for (const auto& p : paths) std::remove(p.second.c_str()); });
    }
    return it->second;
}

// The read and the line ends, with room for any size.
void ReadEditorText(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * MB;
    const std::string& path = shortLines(bytes);
    for (auto _ : state) {
        std::string text = words::readEditorText(path, 4 * bytes);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadEditorText)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// What the editor's open does with a file that fits: read, Unicode, the memo's text.
void OpenIntoTheMemo(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * MB;
    const std::string& path = shortLines(bytes);
    QPlainTextEdit memo;
    for (auto _ : state) {
        const std::string text = words::readEditorText(path);
        memo.setPlainText(QString::fromStdString(words::fromCp1250(text)));
        benchmark::DoNotOptimize(memo.document());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(OpenIntoTheMemo)->Arg(2)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// A file beyond the memo's capacity ends in "Text exceeds memo capacity".
void RefuseBeyondTheCapacity(benchmark::State& state)
{
    const std::string& path = shortLines(static_cast<std::size_t>(state.range(0)) * MB);
    for (auto _ : state) {
        try {
            words::readEditorText(path);
            state.SkipWithError("the file was opened");
        } catch (const words::ETextTooLarge&) {
        }
    }
}
BENCHMARK(RefuseBeyondTheCapacity)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // A fixed mmap threshold: every buffer of these sizes is fresh memory, as at the editor's
    // first open, rather than 20 MB coming back warm from the heap while 40 MB, above
    // glibc's adaptive threshold, never does.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
