// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Google Benchmark of a guess that finds its letter 10 000 times, through the real window
// and the real cue player (SDL's silent dummy output): with "Zvuky" on, each position
// opens and plays a cue, as the rules ask; with it off, none. The sounds are read and
// decoded once; what each cue still costs is its draw, one stat of its file to see that
// it is unchanged, and the restart of the sound in the mixer.
// Run it in the folder of the sound files (build/app).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/vlastni.h"
#include "game/cues.h"
#include "game/random.h"
#include "tests/support/controls.h"
#include "tests/support/recordedboxes.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/windowsound.h"

namespace {

constexpr int Hits = 10000;

// The window's real sound, with the cues it is asked to play counted on the way.
class CountedSound : public ui::WindowSound {
public:
    explicit CountedSound(long long& cues) : m_cues(cues) {}
    void playCue(std::size_t file) override
    {
        ++m_cues;
        WindowSound::playCue(file);
    }

private:
    long long& m_cues;
};

void GuessThatFindsItsLetter10000Times(benchmark::State& state)
{
    const bool sounds = state.range(0) != 0;
    long long cues = 0;
    // Every box answered at once.
    auto window = std::make_unique<TForm1>(testsupport::boxesTo({}), std::make_unique<CountedSound>(cues));
    window->show();
    const wintest::Controls form = wintest::Controls::find(*window);
    bench::waitForTheFirstPuzzle(form);
    // A word of 10 000 letters A, the one entry of a word list.
    const QString file = QDir::temp().filePath(QStringLiteral("trapelka-bench-cues-%1.KIL").arg(getpid()));
    QFile list(file);
    if (!list.open(QIODevice::WriteOnly) || list.write(QByteArray(Hits, 'A')) != Hits) {
        state.SkipWithError("cannot write the word list");
        return;
    }
    list.close();
    bench::loadWords(form, file);
    QFile::remove(file);
    form.Zvuky1->setChecked(sounds);
    for (auto _ : state) {
        state.PauseTiming();
        form.Odzatku1->trigger(); // a new puzzle with the word of 10 000 letters A
        cues = 0;
        state.ResumeTiming();
        form.A->click();
        state.PauseTiming();
        // Every position found asks for its cue, and the win one more.
        if (cues != (sounds ? Hits + 1 : 0))
            state.SkipWithError("not one cue per position");
        state.ResumeTiming();
    }
    window.reset();
}
BENCHMARK(GuessThatFindsItsLetter10000Times)->ArgName("sounds")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The part of those cues that the rules themselves ask for, before any file or sound: each
// cue re-seeds from the clock and draws its file. The floor under the guess with sounds.
void TenThousandCueDraws(benchmark::State& state)
{
    game::Random random;
    for (auto _ : state)
        for (int i = 0; i < Hits; ++i)
            benchmark::DoNotOptimize(game::cueFileIndex(game::Cue::Found, random));
}
BENCHMARK(TenThousandCueDraws)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("SDL_AUDIODRIVER").isEmpty())
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
