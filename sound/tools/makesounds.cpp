// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's cue sounds and its music into the folder named on the command line,
// one file for each entry of the game's table of cue files.
// The output is the same, byte for byte, on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "game/cuefiles.h"
#include "sound/tools/cuesounds.h"
#include "sound/tools/tune.h"

namespace fs = std::filesystem;
using namespace makesounds;

namespace {

// Writes beside the target and renames, so a failed run never leaves a half-written file.
bool writeFile(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    const fs::path target = folder / name;
    const fs::path temporary = folder / (name + ".part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "makesounds: cannot write %s\n", temporary.c_str());
            return false;
        }
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) {
        std::fprintf(stderr, "makesounds: cannot write %s: %s\n", target.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

// The recipe of a cue's file; a numbered group's recipe takes the file's number.
Samples soundOf(const game::CueFile& file)
{
    switch (file.cue) {
    case game::Cue::Miss: return missSound(file.number.value());
    case game::Cue::Found: return hitSound(file.number.value());
    case game::Cue::Won: return winSound(file.number.value());
    case game::Cue::Lost: return lossSound();
    case game::Cue::Trap: return openingMissSound();
    }
    throw std::out_of_range("no recipe for a cue");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "makesounds: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }

    bool ok = true;
    for (const game::CueFile& file : game::CueFiles)
        ok = writeFile(folder, std::string(file.name), waveFile(soundOf(file))) && ok;
    ok = writeFile(folder, std::string(game::MusicFileName), tuneMidiFile()) && ok;
    return ok ? 0 : 1;
}
