#include "cues.h"

namespace game {

const std::array<std::string_view, 30> SoundFileNames{
    "TRP1.WAV", "TRP2.WAV", "TRP3.WAV", "TRP4.WAV", "TRP5.WAV",
    "TRP6.WAV", "TRP7.WAV", "TRP8.WAV", "TRP9.WAV", "TRP10.WAV",
    "TRP11.WAV", "TRP12.WAV", "TRP13.WAV", "TRP14.WAV", "TRP15.WAV",
    "TRPJO0.WAV", "TRPJO1.WAV", "TRPJO2.WAV", "TRPJO3.WAV", "TRPJO4.WAV",
    "TRPJO5.WAV", "TRPJO6.WAV", "TRPJO7.WAV", "TRPJO8.WAV", "TRPJO9.WAV",
    "TRPWIN1.WAV", "TRPWIN2.WAV", "TRPWIN3.WAV",
    "TRPKILL.WAV", "TRPTRP.WAV",
};

namespace {

constexpr int FirstMissFile = 0;   // TRP1
constexpr int FirstFoundFile = 15; // TRPJO0
constexpr int FirstWinFile = 25;   // TRPWIN1
constexpr int KillFile = 28;
constexpr int TrapFile = 29;

// A draw below n that is repeated while it gives 0, so the result is 1 .. n-1.
int drawNonZero(Random& random, std::uint32_t n)
{
    std::uint32_t value = 0;
    while (value == 0)
        value = random.draw(n);
    return static_cast<int>(value);
}

} // namespace

int cueFileIndex(Cue cue, Random& random)
{
    random.randomize();
    switch (cue) {
    case Cue::Miss:
        return FirstMissFile + drawNonZero(random, 16) - 1;
    case Cue::Found:
        return FirstFoundFile + static_cast<int>(random.draw(10));
    case Cue::Won:
        return FirstWinFile + drawNonZero(random, 4) - 1;
    case Cue::Lost:
        return KillFile;
    case Cue::Trap:
        return TrapFile;
    }
    return -1;
}

} // namespace game
