// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 33 letter keys as the player knows them, written out once: the oracle that the rules'
// tests and the window's tests both run through, each checking what its layer adds (the
// table of keys and its guesses; the buttons, their captions and their clicks). Texts are
// UTF-8.
namespace testsupport {

struct ExpectedKey {
    const char* name;    // the button's name
    const char* caption; // what the button shows
    const char* letters; // the letters it reveals, in the order it reveals them
    const char* word;    // a word with those letters
    const char* mask;    // that word's mask after this key alone
};

// clang-format off
inline constexpr ExpectedKey ExpectedKeys[] = {
    {"A",  "A", "AÁ",  "MÁMA",       "?Á?A"},
    {"B",  "B", "B",   "BOB",        "B?B"},
    {"C",  "C", "C",   "CENA",       "C???"},
    {"CW", "Č", "Č",   "ČAS",        "Č??"},
    {"D",  "D", "D",   "DŮM",        "D??"},
    {"DW", "Ď", "Ď",   "ĎÁBEL",      "Ď????"},
    {"E",  "E", "EĚÉ", "PĚKNÉ LETO", "?Ě??É ?E??"},
    {"F",  "F", "F",   "FÍK",        "F??"},
    {"G",  "G", "G",   "GUMA",       "G???"},
    {"H",  "H", "H",   "HRAD",       "H???"},
    {"I",  "I", "IÍ",  "PIVNÍ",      "?I??Í"},
    {"J",  "J", "J",   "JEŽ",        "J??"},
    {"K",  "K", "K",   "KOLO",       "K???"},
    {"l",  "L", "L",   "KOLO",       "??L?"},
    {"M",  "M", "M",   "MÍČ",        "M??"},
    {"N",  "N", "N",   "NOS",        "N??"},
    {"NW", "Ň", "Ň",   "KŮŇ",        "??Ň"},
    {"O",  "O", "OÓ",  "ÓDA NOVÁ",   "Ó?? ?O??"},
    {"P",  "P", "P",   "PES",        "P??"},
    {"Q",  "Q", "Q",   "QUIZ",       "Q???"},
    {"R",  "R", "R",   "RYBA",       "R???"},
    {"RW", "Ř", "Ř",   "ŘEKA",       "Ř???"},
    {"S",  "S", "S",   "SŮL",        "S??"},
    {"SW", "Š", "Š",   "ŠKOLA",      "Š????"},
    {"T",  "T", "T",   "TÁTA",       "T?T?"},
    {"TW", "Ť", "Ť",   "ŤUK",        "Ť??"},
    {"U",  "U", "UÚů", "ÚTULNÝ DůM", "Ú?U??? ?ů?"},
    {"V",  "V", "V",   "VODA",       "V???"},
    {"W",  "W", "W",   "WEB",        "W??"},
    {"X",  "X", "X",   "XENON",      "X????"},
    {"Y",  "Y", "YÝ",  "MÝTY",       "?Ý?Y"},
    {"Z",  "Z", "Z",   "ZUB",        "Z??"},
    {"ZW", "Ž", "Ž",   "ŽÁBA",       "Ž???"},
};
// clang-format on

} // namespace testsupport
