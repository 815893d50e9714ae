// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help text of both layouts: line counts, headings, indentation, facts, encoding, and how the
// large-font text is broken.
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/help/help_lines.h"

namespace {

using namespace helptext;

// One help text and the number of lines it must have. Each TEST_P below runs once for each layout.
// The counts differ by 4 because the large text breaks four standard lines in two: 147 + 4 = 151.
struct Layout {
    const char* name;
    const char* path;
    size_t lineCount;
};

// GoogleTest finds this overload through the namespace of Layout and prints the name for a failing
// parameter instead of its raw bytes.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

const Layout Layouts[] = {
    {"standard", TRAPELKA_HELP_STANDARD, 147},
    {"large", TRAPELKA_HELP_LARGE, 151},
};

// A line of the memo wider than this wraps even in the standard layout.
constexpr size_t MaxLineWidth = 45;

// The level selects both the accent of the underline and the expected indentation. The length
// counts accents, not bytes: 35 carons take 70 bytes in UTF-8.
struct ExpectedHeading {
    const char* text;
    int level;
    size_t underlineLength;
};

// Listed in the order of the text, since the test compares by position. The last entry also marks
// where the authors' section starts in the test of the line breaks, so a heading added at the end
// would move that boundary.
const ExpectedHeading Headings[] = {
    {"Jak to vlastně funguje", 1, 35}, {"Menu", 1, 9},      {"Soubor", 2, 12},
    {"Vytvořit vlastní", 3, 23},       {"Co hádat", 2, 14}, {"Obtížnost", 2, 15},
    {"Kdo to spáchal", 1, 22},
};

// Captions in the order in which the help explains them. startsAnEntry also reads this table to
// find where an entry stops, so a caption left out here would let the entry before it run on into
// the next one.
struct MenuOrder {
    const char* heading;
    std::vector<const char*> captions;
};

const MenuOrder MenuOrders[] = {
    {"Soubor", {"Znovu", "Vytvořit vlastní", "Zvuky", "Hudba", "Konec"}},
    {"Co hádat", {"Slova", "Jména", "Města", "Počítač", "Přísloví", "Fauna a flóra", "Vlastní"}},
    {"Obtížnost", {"Pro neandrtálce", "Pro dítě", "Pro chytrého", "Pro lidský slovník", "Kolik slov chceš hádat?"}},
};

// Line where the entry for a menu caption starts: the caption, " - " and the explanation, indented
// deeper than a second-level heading. For the caption that has a heading of its own, the first line
// below that heading's underline.
std::optional<size_t> entryStart(const Lines& lines, std::string_view caption)
{
    // The heading is looked up first because such a caption has no "caption - " line. Adding 2
    // steps over the heading and its underline.
    if (const std::optional<Heading> h = headingNamed(lines, caption))
        return h->line + 2;
    // Requiring the dash right after the caption keeps out body lines that merely begin with the
    // same word.
    const std::string prefix = std::string(caption) + " - ";
    for (size_t i = 0; i < lines.size(); ++i)
        if (indentation(lines[i]) > IndentOfLevel[2] && trimmed(lines[i]).starts_with(prefix))
            return i;
    return std::nullopt;
}

// Recognises only entries written as "caption - ". The entry that has its own heading is not found
// here; entryText stops before it through isHeadingOrUnderline.
bool startsAnEntry(std::string_view line)
{
    if (indentation(line) <= IndentOfLevel[2])
        return false;
    for (const MenuOrder& menu : MenuOrders)
        for (const char* caption : menu.captions)
            if (trimmed(line).starts_with(std::string(caption) + " - "))
                return true;
    return false;
}

// An entry runs from its start to the next entry, heading, empty line or line less indented than
// its start; its lines are trimmed and joined by single spaces.
std::string entryText(const Lines& lines, std::string_view caption)
{
    const std::optional<size_t> start = entryStart(lines, caption);
    if (!start)
        return {};
    // The first line sets the least indentation of the entry. A start line "   Konec - a" followed
    // by "     b" gives "Konec - a b ", with a trailing space, while a following line with two
    // spaces would end the entry.
    const size_t indent = indentation(lines[*start]);
    std::string text = std::string(trimmed(lines[*start])) + ' ';
    // The scan begins below the start line, which would itself count as the start of an entry and
    // end the loop at once.
    for (size_t i = *start + 1; i < lines.size() && !lines[i].empty() && indentation(lines[i]) >= indent
                                && !startsAnEntry(lines[i]) && !isHeadingOrUnderline(lines, i);
         ++i)
        text += std::string(trimmed(lines[i])) + ' ';
    return text;
}

class HelpText : public testing::TestWithParam<Layout> {
protected:
    // Runs before each test, so every test reads the file anew. A file that cannot be opened gives
    // an empty text rather than an error here.
    void SetUp() override
    {
        text = readFile(GetParam().path);
        lines = splitLines(text);
    }
    std::string text;
    Lines lines;
};

TEST_P(HelpText, HasItsExactNumberOfLinesEachEndedByOneNewline)
{
    // Stops the test for a missing or empty file, before text.back() is called on an empty string.
    ASSERT_FALSE(text.empty()) << GetParam().path;
    // Both counts are needed: splitLines also returns a last line without a newline, so "a\nb" has
    // two lines but only one newline.
    EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')), GetParam().lineCount);
    EXPECT_EQ(lines.size(), GetParam().lineCount);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_FALSE(text.ends_with("\n\n"));
    // readFile opens the file in binary mode, so a carriage return would still be in the text and
    // be found here.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('\t'), std::string::npos);
}

TEST_P(HelpText, HasTheHeadingsInOrderWithLevelIndentationAndUnderline)
{
    const std::vector<Heading> found = headingsOf(lines);
    // Fatal on a mismatch, because the loop uses the index of a found heading to read Headings as
    // well.
    ASSERT_EQ(found.size(), std::size(Headings));
    EXPECT_EQ(found.front().line, 0u) << "the text opens with its first heading";
    for (size_t i = 0; i < found.size(); ++i) {
        const ExpectedHeading& want = Headings[i];
        const Heading& got = found[i];
        SCOPED_TRACE(want.text);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.indent, IndentOfLevel[want.level]);
        EXPECT_EQ(got.underlineIndent, IndentOfLevel[want.level]);
        EXPECT_EQ(got.underlineLength, want.underlineLength);
        // trimmed removes leading spaces only, so a space at the end of a heading is still there
        // to be seen.
        EXPECT_NE(got.text.back(), ' ');
    }
}

TEST_P(HelpText, PutsAnEmptyLineBeforeEveryFirstLevelHeadingButTheFirst)
{
    bool first = true;
    for (const Heading& h : headingsOf(lines)) {
        SCOPED_TRACE(h.text);
        if (h.level != 1) {
            // Fatal, so that the next line cannot index before the start of the text. The line
            // above a lower heading may be body text or the underline of the heading before it,
            // but not an empty line.
            ASSERT_GT(h.line, 0u);
            EXPECT_FALSE(lines[h.line - 1].empty());
            continue;
        }
        if (first)
            EXPECT_EQ(h.line, 0u);
        else
            EXPECT_TRUE(h.line > 0 && lines[h.line - 1].empty());
        first = false;
    }
}

TEST_P(HelpText, IndentsEveryBodyLineAndTheMenuEntriesDeeper)
{
    const std::vector<Heading> found = headingsOf(lines);
    // Level of the heading the current line belongs to, 0 until the first one is met. It is
    // updated on the heading line, before headings and underlines are skipped.
    int level = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto h = std::find_if(found.begin(), found.end(), [i](const Heading& x) { return x.line == i; });
        if (h != found.end())
            level = h->level;
        if (lines[i].empty() || isHeadingOrUnderline(lines, i))
            continue;
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + lines[i]);
        EXPECT_GE(indentation(lines[i]), 1u);
        EXPECT_NE(lines[i].back(), ' ');
        // Body text under a first-level heading needs only one space; under a second- or
        // third-level heading it needs at least two.
        if (level >= 2) {
            EXPECT_GE(indentation(lines[i]), IndentOfLevel[2]);
        }
    }
}

TEST_P(HelpText, KeepsEveryLineNarrowEnoughForTheMemo)
{
    // The width is counted in code points, because an accented Czech letter takes two bytes in
    // UTF-8 but one place in the line.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_LE(codePoints(lines[i]), MaxLineWidth) << "line " << i + 1 << ": " << lines[i];
}

TEST_P(HelpText, EncodesEveryCharacterInWindows1250)
{
    // Converting line by line names the line at fault; the whole text is converted afterwards for
    // the size and accent checks.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(toCp1250(lines[i])) << "line " << i + 1 << ": " << lines[i];
    const std::optional<std::string> bytes = toCp1250(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), codePoints(text)) << "one byte per character";
    // The three underline accents have codes of their own.
    EXPECT_NE(bytes->find('\xA1'), std::string::npos);
    EXPECT_NE(bytes->find('\xA8'), std::string::npos);
    EXPECT_NE(bytes->find('\xB4'), std::string::npos);
}

// Shows that the conversion does give nothing for unsuitable input, without which the test above
// could not fail. Malformed UTF-8 is refused in the same way as a character that has no code.
TEST(HelpTextEncoding, RejectsCharactersOutsideWindows1250)
{
    EXPECT_EQ(toCp1250("\u02C7\u00A8\u00B4\u201E\u201C"), std::string("\xA1\xA8\xB4\x84\x93"));
    EXPECT_FALSE(toCp1250("\u00F8")); // ø
    EXPECT_FALSE(toCp1250("\u2192")); // arrow
    EXPECT_FALSE(toCp1250("\xC3"));   // broken UTF-8
}

TEST_P(HelpText, ListsTheEntriesOfEachMenuInTheHelpsOrderUnderTheirHeading)
{
    const std::vector<Heading> found = headingsOf(lines);
    for (const MenuOrder& menu : MenuOrders) {
        SCOPED_TRACE(menu.heading);
        const std::optional<Heading> h = headingNamed(lines, menu.heading);
        ASSERT_TRUE(h);
        // The section of a second-level heading ends at the next heading of level 1 or 2.
        size_t end = lines.size();
        // headingsOf returns headings in line order, so the first match is the nearest. Level 3 is
        // passed over because "Vytvořit vlastní" is an entry inside "Soubor" and must not end that
        // section.
        for (const Heading& other : found)
            if (other.line > h->line && other.level <= 2) {
                end = other.line;
                break;
            }
        // Starting from the heading line and moving on with each caption, the strict comparison
        // below checks the order and also rejects two captions found on one line.
        size_t previous = h->line;
        for (const char* caption : menu.captions) {
            SCOPED_TRACE(caption);
            const std::optional<size_t> start = entryStart(lines, caption);
            ASSERT_TRUE(start);
            EXPECT_GT(*start, previous);
            EXPECT_LT(*start, end);
            EXPECT_GT(indentation(lines[*start]), IndentOfLevel[2]);
            previous = *start;
        }
    }
    // The entry with a heading of its own explains itself after "- ".
    const std::optional<size_t> own = entryStart(lines, "Vytvořit vlastní");
    ASSERT_TRUE(own);
    // The caption stands in the heading, so the line below the underline opens with the dash
    // alone.
    EXPECT_TRUE(trimmed(lines[*own]).starts_with("- ")) << lines[*own];
}

struct Fact {
    const char* where; // a heading for its section's text, else a menu caption for its entry
    const char* phrase;
};

// Phrases are searched for exactly, including case and word endings. They are matched against
// lines joined by single spaces, so one phrase serves both layouts even where a line break falls
// inside it. A phrase under "Co hádat" or "Obtížnost" may also be found in the entries of that
// section, as these have no headings to end it.
const Fact Facts[] = {
    {"Jak to vlastně funguje", "„Hádané slovo:“"},
    {"Jak to vlastně funguje", "otazník"},
    {"Jak to vlastně funguje", "čárkami nebo mezerami"},
    {"Jak to vlastně funguje", "třiatřiceti tlačítek s písmeny"},
    {"Jak to vlastně funguje", "šibenice s oběšencem"},
    {"Jak to vlastně funguje", "prohrané"},
    {"Jak to vlastně funguje", "jak slovo znělo"},
    {"Jak to vlastně funguje", "tolikrát, kolikrát sis nastavil"},
    {"Jak to vlastně funguje", "v procentech"},
    {"Jak to vlastně funguje", "Levý"},
    {"Jak to vlastně funguje", "uhodl správně"},
    {"Jak to vlastně funguje", "pravý"},
    {"Jak to vlastně funguje", "Oba končí na 100 %"},
    {"Menu", "řada čtyř slov úplně nahoře"},
    {"Znovu", "počtem slov"},
    {"Znovu", "obtížností"},
    {"Znovu", "vybere slovo ze skupiny"},
    {"Vytvořit vlastní", "panel s okénkem"},
    {"Vytvořit vlastní", "jen velkými písmeny, kromě „ů“"},
    {"Vytvořit vlastní", "s háčky a čárkami"},
    {"Vytvořit vlastní", "mezery, čárky, tečky, pomlčky, lomítka, plusy, hvězdičky a číslice"},
    {"Vytvořit vlastní", "Moc dlouhá slova nepiš"},
    {"Vytvořit vlastní", "řádek se jménem souboru"},
    {"Vytvořit vlastní", "tři ikonky a tlačítko"},
    {"Vytvořit vlastní", "První ikonka otevře soubor"},
    {"Vytvořit vlastní", "Druhá nastaví písmo slov"},
    {"Vytvořit vlastní", "písmo textu, který právě čteš"},
    {"Vytvořit vlastní", "Třetí slova uloží do souboru s příponou „*.KIL“"},
    {"Vytvořit vlastní", "„Hotovo“ tě vrátí zpátky do hry"},
    {"Zvuky", "zapne nebo vypne zvuky"},
    {"Zvuky", "zvukovou kartu"},
    {"Zvuky", "fajfky před nápisem"},
    {"Hudba", "moc potichu"},
    {"Hudba", "jen jednou a pak skončí"},
    {"Hudba", "vypni ji a zase zapni"},
    {"Konec", "co nejméně"},
    {"Co hádat", "skupinu slov"},
    {"Slova", "podstatná jména nebo slovesa"},
    {"Jména", "z kalendáře"},
    {"Jména", "televizních hrdinů"},
    {"Města", "České republiky"},
    {"Města", "ze světa"},
    {"Počítač", "o počítačích"},
    {"Počítač", "programů a počítačových firem"},
    {"Přísloví", "krátkých"},
    {"Fauna a flóra", "domácích zvířat a známých květin"},
    {"Vlastní", "„*.KIL“"},
    {"Obtížnost", "změnit ji nejde"},
    {"Pro neandrtálce", "patnáckrát"},
    {"Pro dítě", "jedenáckrát"},
    {"Pro chytrého", "na sedm"},
    {"Pro lidský slovník", "nejtěžší"},
    {"Pro lidský slovník", "dvakrát"},
    {"Kolik slov chceš hádat?", "kolik slov budeš celkem hádat"},
    {"Kolik slov chceš hádat?", "ortel"},
    {"Kdo to spáchal", "partička nadšenců"},
};

TEST_P(HelpText, CarriesTheFactsOfEverySectionAndEntry)
{
    for (const Fact& fact : Facts) {
        // A first- or second-level heading names its section; a caption (or the third-level heading)
        // names its entry.
        const std::optional<Heading> h = headingNamed(lines, fact.where);
        // The third-level heading has to go through entryText. sectionText stops only at a
        // heading, so for "Vytvořit vlastní" it would run on through "Zvuky", "Hudba" and "Konec",
        // and a phrase from those entries would count as found.
        const std::string body = h && h->level <= 2 ? sectionText(lines, fact.where) : entryText(lines, fact.where);
        // An empty body means that the section or entry itself was not found, which is reported
        // apart from a missing phrase.
        ASSERT_FALSE(body.empty()) << fact.where;
        EXPECT_NE(body.find(fact.phrase), std::string::npos) << fact.where << ": " << fact.phrase;
    }
}

TEST_P(HelpText, SaysNothingAboutTheHelpMenu)
{
    // The search is case-sensitive, hence the three spellings of one stem. The stem is cut before
    // its ending so that it matches each inflected form.
    for (const char* word : {"Nápověd", "nápověd", "NÁPOVĚD", "Návod", "About", "Ctrl+H", "Ctrl+A"})
        EXPECT_EQ(text.find(word), std::string::npos) << word;
}

// The generator makes the layout's name the suffix of each test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BothLayouts, HelpText, testing::ValuesIn(Layouts),
                         [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(HelpTextLayouts, LargeTextBreaksFourLongLinesOfTheStandardBeforeTheirLastWord)
{
    const Lines standard = splitLines(readFile(TRAPELKA_HELP_STANDARD));
    const Lines large = splitLines(readFile(TRAPELKA_HELP_LARGE));
    ASSERT_FALSE(standard.empty());
    // The result holds zero-based line indices into the standard text, not the large one.
    const std::optional<std::vector<size_t>> broken = brokenLines(standard, large);
    ASSERT_TRUE(broken) << "the large text differs from the standard one by more than line breaks";
    ASSERT_EQ(broken->size(), 4u);

    const std::optional<Heading> authors = headingNamed(standard, Headings[std::size(Headings) - 1].text);
    ASSERT_TRUE(authors);
    size_t inAuthors = 0;
    size_t onCleverLine = 0;
    // Starts from the greatest width that the layout tests allow, and the loop lowers it to the
    // shortest of the broken lines.
    size_t shortestBroken = MaxLineWidth;
    for (size_t i : *broken) {
        SCOPED_TRACE(standard[i]);
        // A broken line that is neither this entry nor below the authors' heading raises neither
        // counter, so the expected 1 and 3 together account for all four.
        if (trimmed(standard[i]).starts_with("Pro chytrého - "))
            ++onCleverLine;
        else if (i > authors->line)
            ++inAuthors;
        shortestBroken = std::min(shortestBroken, codePoints(standard[i]));
    }
    EXPECT_EQ(onCleverLine, 1u);
    EXPECT_EQ(inAuthors, 3u);
    // The broken lines are the long ones: every line left whole is shorter than each of them.
    for (size_t i = 0; i < standard.size(); ++i)
        if (std::find(broken->begin(), broken->end(), i) == broken->end()) {
            // Strictly less, so a tie fails too: if the shortest broken line had 40 characters, no
            // unbroken line could have more than 39.
            EXPECT_LT(codePoints(standard[i]), shortestBroken) << "line " << i + 1 << ": " << standard[i];
        }
}

TEST(HelpTextLayouts, JoiningRejectsTextsThatDifferInMoreThanBreaks)
{
    const Lines standard = {"Nadpis", " jedno dlouhé slovo", " konec"};
    EXPECT_EQ(brokenLines(standard, {"Nadpis", " jedno dlouhé", " slovo", " konec"}), std::vector<size_t>{1});
    EXPECT_FALSE(brokenLines(standard, {"Nadpis", " jedno dlouhé", "  slovo", " konec"})); // indentation
    EXPECT_FALSE(brokenLines(standard, {"Nadpis", " jedno", " dlouhé slovo", " konec"}));  // not the last word
    EXPECT_FALSE(brokenLines(standard, {"Nadpis", " jedno dlouhé slovo", " konec", ""}));  // extra line
    EXPECT_FALSE(brokenLines(standard, {"Nadpis", " jedno dlouhé slovo"}));                // missing line
}

} // namespace
