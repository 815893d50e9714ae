// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a program that holds several Qt test classes: `program NAME [Qt Test options]`.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tests/support/testentry.h"

namespace {

// Built on first use, as the entries are added while the program's statics are made.
std::map<std::string, testentry::Main>& entries()
{
    static std::map<std::string, testentry::Main> all;
    return all;
}

const char* runningName = "";

} // namespace

const char* testentry::running() { return runningName; }

bool testentry::add(const char* source, Main main)
{
    const std::string file = source;
    const std::string name = file.substr(0, file.rfind('.'));
    if (!entries().emplace(name, main).second) {
        // Two sources under one name: the program could not tell them apart.
        std::fprintf(stderr, "two tests are named %s\n", name.c_str());
        std::exit(2);
    }
    return true;
}

int main(int argc, char** argv)
{
    const auto entry = argc > 1 ? entries().find(argv[1]) : entries().end();
    if (entry == entries().end()) {
        std::fprintf(stderr, "usage: %s TEST [Qt Test options]\nTEST is one of:", argv[0]);
        for (const auto& [name, main] : entries())
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    runningName = argv[1];
    // The test sees the program's name and the options after the test's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    return entry->second(int(arguments.size()) - 1, arguments.data());
}
