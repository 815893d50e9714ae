// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A word file of one line of a gigabyte (bench/hugeword [MB], default 1024), through the
// real window: how long the load, a puzzle start and a guess take, and the peak resident
// memory after each against the file's size. Not a Google Benchmark: one round is all a
// gigabyte allows. The line repeats "ABCDEFGHIJ", so the guess "A" finds a tenth of it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/vlastni.h"
#include "tests/support/controls.h"
#include "tests/support/recordedboxes.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/windowsound.h"

namespace {

// The peak resident memory of the process so far, in MB.
double peakMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0.0;
}

// The peak is shown whole and as what the word added to the window's own memory.
template <class Step> void timed(const char* what, double fileMB, double baseMB, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double peak = peakMB();
    std::printf("%-14s %8.3f s   peak RSS %8.1f MB (%.2fx the file; %.2fx above the window's own)\n", what,
                took.count(), peak, peak / fileMB, (peak - baseMB) / fileMB);
}

} // namespace

int main(int argc, char** argv)
{
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 1024;
    const std::size_t size = static_cast<std::size_t>(megabytes) << 20;
    const std::string path = "/tmp/trapelka-hugeword-" + std::to_string(::getpid()) + ".KIL";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string block = [] {
            std::string b;
            while (b.size() < (1 << 20))
                b += "ABCDEFGHIJ";
            return b.substr(0, 1 << 20);
        }();
        for (long i = 0; i < megabytes; ++i)
            out << block;
    }
    {
        // On disk before any timing, so that the write-back does not run beside the steps.
        const int fd = ::open(path.c_str(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int boxes = 0;
    auto window = std::make_unique<TForm1>(testsupport::boxesTo([&boxes](const ui::BoxRequest&) { ++boxes; }),
                                           std::make_unique<ui::WindowSound>());
    window->show();
    const wintest::Controls form = wintest::Controls::find(*window);
    bench::waitForTheFirstPuzzle(form);
    form.Zvuky1->setChecked(false);
    const double fileMB = static_cast<double>(size) / (1 << 20);
    const double baseMB = peakMB();
    std::printf("one line of %.0f MB; before: peak RSS %.1f MB\n", fileMB, baseMB);

    timed("load", fileMB, baseMB, [&] { bench::loadWords(form, QString::fromStdString(path)); });
    std::remove(path.c_str());
    timed("puzzle start", fileMB, baseMB, [&] { form.Odzatku1->trigger(); });
    // The label shows 2048 characters of a longer mask; a word of a gigabyte has no "?".
    if (boxes != 0 || form.Label2->text().size() != qsizetype(std::min<std::size_t>(size, 2048)))
        std::printf("the word was not drawn\n");
    timed("guess (hit)", fileMB, baseMB, [&] { form.A->click(); });
    timed("guess (miss)", fileMB, baseMB, [&] { form.Z->click(); });
    std::printf("mask shown: %lld characters\n", static_cast<long long>(form.Label2->text().size()));
    for (QPushButton* key : {form.B, form.C, form.D, form.E, form.F, form.G, form.H, form.I})
        key->click();
    // The last letter wins the word: its cue and box, then the next puzzle on the same word.
    timed("winning guess", fileMB, baseMB, [&] { form.J->click(); });
    if (boxes != 1)
        std::printf("the word was not won\n");
    // Misses up to the one that loses: its box names the whole word, then the next puzzle.
    for (QPushButton* key : {form.K, form.l, form.M, form.N, form.O, form.P, form.R, form.S, form.T, form.U, form.V,
                             form.W, form.X, form.Y, form.Q}) {
        if (boxes > 1)
            break;
        const std::string name = key->objectName().toStdString();
        timed(("miss " + name).c_str(), fileMB, baseMB, [&] { key->click(); });
    }
    if (boxes != 2)
        std::printf("the word was not lost\n");
    window.reset();
    return 0;
}
