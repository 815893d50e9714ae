#pragma once
// Which sound file a cue plays.
#include <array>
#include <string_view>
#include "random.h"

namespace game {

// The 30 wave files: TRP1..TRP15, TRPJO0..TRPJO9, TRPWIN1..TRPWIN3, TRPKILL, TRPTRP.
extern const std::array<std::string_view, 30> SoundFileNames;
inline constexpr std::string_view MusicFileName = "TRAPELKA.MID";

// Re-seeds random from the clock, then picks the file of cue 1..5 (an index into
// SoundFileNames); -1 for any other cue number.
int cueFileIndex(int cue, Random& random);

} // namespace game
