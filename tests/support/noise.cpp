// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes SIZE bytes of the tests' noise for SEED to standard output: the shell tests damage
// files with the same bytes as the C++ tests.
#include "tests/support/noise.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: noise SIZE SEED\n");
        return 2;
    }
    const std::string bytes = testsupport::noise(std::strtoul(argv[1], nullptr, 10),
                                                 static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
