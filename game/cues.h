#pragma once
// The sound cues and which sound file each plays.
#include <array>
#include <string_view>
#include "random.h"

namespace game {

// The numbers are the cues' own (1 .. 5).
enum class Cue { Miss = 1, Found = 2, Won = 3, Lost = 4, Trap = 5 };

// The 30 wave files in cue order: TRP1..TRP15 (a miss), TRPJO0..TRPJO9 (a letter found),
// TRPWIN1..TRPWIN3 (a word won), TRPKILL (a word lost), TRPTRP (the opening step of the
// 2- and 7-miss games). The build writes them under these names and the game opens them.
extern const std::array<std::string_view, 30> SoundFileNames;
inline constexpr std::string_view MusicFileName = "TRAPELKA.MID";

// Re-seeds random from the clock, then picks the file of the cue (an index into
// SoundFileNames); -1 for a number that is no cue.
int cueFileIndex(Cue cue, Random& random);

} // namespace game
