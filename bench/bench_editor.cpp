// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark of the editor's open. The read with its one pass over the line ends
// must grow linearly with the file, so 40 MB of short lines take about twice the time of
// 20 MB; the whole open into a shown memo of the window's size (Windows-1250 to Unicode,
// the wrap chosen, the text control laid out and painted) must stay well under a second
// for every shape of text the memo holds; and a file beyond the memo's capacity is
// refused at once.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <string>
#include <unistd.h>

#include "ui/widgets/memo.h"
#include "words/cp1250.h"
#include "words/editorfile.h"
#include "words/errors.h"

namespace {

constexpr std::size_t MB = 1000 * 1000;

// A file of that name and text in the temporary folder, made at the first call and
// removed at exit.
const std::string& benchFile(const std::string& name, const std::function<std::string()>& text)
{
    static std::map<std::string, std::string> paths;
    auto [it, made] = paths.try_emplace(name);
    if (made) {
        it->second = (std::filesystem::temp_directory_path()
                      / ("trapelka-bench-" + std::to_string(::getpid()) + "-" + name + ".KIL"))
                         .string();
        std::ofstream(it->second, std::ios::binary) << text();
        if (paths.size() == 1)
            std::atexit([] {
                for (const auto& p : paths)
                    std::remove(p.second.c_str());
            });
    }
    return it->second;
}

// A file of `bytes` bytes of "PES" CR LF lines.
const std::string& shortLines(std::size_t bytes)
{
    return benchFile(std::to_string(bytes), [bytes] {
        std::string text;
        text.reserve(bytes);
        while (text.size() + 5 <= bytes)
            text += "PES\r\n";
        return text;
    });
}

// The read and the line ends, with room for any size.
void ReadEditorText(benchmark::State& state)
{
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * MB;
    const std::string& path = shortLines(bytes);
    for (auto _ : state) {
        std::string text = words::readEditorText(path, 4 * bytes, SIZE_MAX);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(ReadEditorText)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

// Texts that fill the memo, each in the shape that costs the text control most in its way.
enum Shape { ShortLines, EmptyLines, OneStretch, LongLinesOfWords };

const std::string& filledMemo(Shape shape)
{
    return benchFile("shape" + std::to_string(int(shape)), [shape] {
        const std::size_t lines = words::EditorLineCapacity;
        const std::size_t chars = words::EditorCapacity;
        std::string text;
        switch (shape) {
        case ShortLines: // every line the memo holds, with as many letters as it allows
            for (std::size_t i = 0; i + 1 < lines; ++i)
                text += "KOCKA12\r\n";
            break;
        case EmptyLines:
            for (std::size_t i = 0; i + 1 < lines; ++i)
                text += "\r\n";
            break;
        case OneStretch: text.assign(chars, 'W'); break;
        case LongLinesOfWords: // proverbs of 650 letters a line
            while (text.size() + 652 <= chars) {
                for (int i = 0; i < 50; ++i)
                    text += "KDO SETRI, MA";
                text += "\r\n";
            }
            break;
        }
        return text;
    });
}

// The editor's open of a file the memo holds, until the memo is painted: the time the
// window is held.
void OpenIntoTheMemo(benchmark::State& state, Shape shape)
{
    const std::string& path = filledMemo(shape);
    Memo memo;
    memo.resize(258, 289); // the standard layout's memo
    memo.show();
    QApplication::processEvents();
    for (auto _ : state) {
        const std::string text = words::readEditorText(path);
        memo.setMemoText(QString::fromStdString(words::fromCp1250(text)));
        memo.repaint();
        state.PauseTiming();
        memo.clear();
        memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(OpenIntoTheMemo, all_lines_of_7_letters, ShortLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenIntoTheMemo, all_lines_empty, EmptyLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenIntoTheMemo, one_stretch_of_512k, OneStretch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenIntoTheMemo, lines_of_650_with_spaces, LongLinesOfWords)->Unit(benchmark::kMillisecond);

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
BENCHMARK(RefuseBeyondTheCapacity)->Arg(20)->Arg(40)->Arg(200)->Unit(benchmark::kMicrosecond);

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
