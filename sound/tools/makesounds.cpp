// Writes the game's 30 cue sounds and its music into the folder named on the command line.
// The output is the same, byte for byte, on every run.
#include "cuesounds.h"
#include "game/cues.h"
#include "tune.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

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

    // One recipe per file, in the order of the game's table of sound files.
    std::vector<Samples> sounds;
    for (int n = 1; n <= 15; ++n)
        sounds.push_back(missSound(n));
    for (int n = 0; n <= 9; ++n)
        sounds.push_back(hitSound(n));
    for (int n = 1; n <= 3; ++n)
        sounds.push_back(winSound(n));
    sounds.push_back(lossSound());
    sounds.push_back(openingMissSound());
    if (sounds.size() != game::SoundFileNames.size()) {
        std::fprintf(stderr, "makesounds: %zu recipes for %zu files\n", sounds.size(), game::SoundFileNames.size());
        return 1;
    }

    bool ok = true;
    for (std::size_t i = 0; i < sounds.size(); ++i)
        ok = writeFile(folder, std::string(game::SoundFileNames[i]), waveFile(sounds[i])) && ok;
    ok = writeFile(folder, std::string(game::MusicFileName), tuneMidiFile()) && ok;
    return ok ? 0 : 1;
}
