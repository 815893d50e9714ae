#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fake_host.h"
#include "words/builtin.h"

using namespace game;
using namespace testing_game;

namespace {

class PuzzleStart : public GameFixture, public ::testing::Test {
protected:
    // Makes the next puzzle start's first draw below n give index.
    void firstDrawGives(std::uint32_t index, std::uint32_t n) { clockValue = clockForFirstDraw(index, n); }
};

struct CategoryList {
    Item item;
    const char* name;
    std::vector<std::string_view> entries;
};

std::vector<std::string_view> slots(const std::string_view* first, int count)
{
    return {first, first + count};
}

std::vector<CategoryList> builtInLists()
{
    return {
        {Item::Slova1, "Slova", slots(words::WordAndCityList.data(), words::WordListSize)},
        {Item::Msta1, "Mesta", slots(words::WordAndCityList.data() + words::CityListOffset, words::CityListSize)},
        {Item::Jmna1, "Jmena", slots(words::NameList.data(), words::NameListSize)},
        {Item::Pota1, "Pocitac", slots(words::ComputerList.data(), words::ComputerListSize)},
        {Item::Faunaaflra1, "Fauna", slots(words::NatureList.data(), words::NatureListSize)},
        {Item::Pslov1, "Proverbs", slots(words::ProverbList.data(), words::ProverbListSize)},
    };
}

} // namespace

TEST_F(PuzzleStart, DrawsFromTheCheckedCategoryAtTheDrawnIndex)
{
    struct Case { Item item; std::uint32_t n; std::uint32_t index; const char* word; };
    const Case cases[] = {
        {Item::Slova1, 131, 0, "SLOVO"},
        {Item::Slova1, 131, 130, "MÍSTNOST"},
        {Item::Msta1, 71, 0, "PRHA"},                // CityList starts at table position 131
        {Item::Msta1, 71, 65, "VÍDEŇ"},
        {Item::Jmna1, 131, 0, "JANA"},
        {Item::Pota1, 71, 0, "TISKÁRNA"},
        {Item::Faunaaflra1, 71, 1, "VůL"},
        {Item::Pslov1, 39, 0, "KDO ŠETŘÍ, MÁ ZA TŘI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        host.choose(c.item);
        firstDrawGives(c.index, c.n);
        game.FormActivate();
        EXPECT_EQ(game.currentWord(), cp1250(c.word));
    }
}

TEST_F(PuzzleStart, EveryIndexOfEveryBuiltInListCanBeDrawn)
{
    for (const CategoryList& list : builtInLists()) {
        host.choose(list.item);
        const auto n = static_cast<std::uint32_t>(list.entries.size());
        for (std::uint32_t index = 0; index < n; ++index) {
            firstDrawGives(index, n);
            game.FormActivate();
            ASSERT_EQ(game.currentWord(), list.entries[index]) << list.name << " index " << index;
        }
    }
}

TEST_F(PuzzleStart, TheLastFiveCitySlotsGiveTheEmptyWord)
{
    host.choose(Item::Msta1);
    for (std::uint32_t index = 66; index <= 70; ++index) {
        game.setCurrentWord("KOLO");
        firstDrawGives(index, 71);
        game.FormActivate();
        EXPECT_EQ(game.currentWord(), "") << index;
        EXPECT_EQ(game.model().label2, "") << index;
        EXPECT_EQ(words::WordAndCityList[131 + index], "");
    }
}

TEST_F(PuzzleStart, CustomWordsAreDrawnBelowTheirCountAndSlotZeroWhenNoneAreLoaded)
{
    host.choose(Item::Vlastn1);
    custom.words[0] = "PRVNI";
    custom.words[1] = "DRUHE";
    custom.words[2] = "TRETI";
    custom.count = 3;
    firstDrawGives(2, 3);
    game.FormActivate();
    EXPECT_EQ(game.currentWord(), "TRETI");

    custom.count = 0; // a slot left by an earlier load is still drawn
    game.FormActivate();
    EXPECT_EQ(game.currentWord(), "PRVNI");
}

TEST_F(PuzzleStart, EachCheckedCategoryDrawsInTurnAndNoneKeepsTheWord)
{
    host.checked = {Item::Slova1, Item::Pslov1, Item::Prodti1};
    clockValue = 4242;
    game.FormActivate();
    const std::uint32_t afterWord = nextSeed(nextSeed(4242)); // the proverb draws second
    EXPECT_EQ(game.currentWord(), words::ProverbList[scaled(afterWord, 39)]);
    EXPECT_EQ(random.seed(), afterWord);

    host.checked = {Item::Prodti1};
    game.setCurrentWord("NECHANE");
    game.FormActivate();
    EXPECT_EQ(game.currentWord(), "NECHANE");
    EXPECT_EQ(game.model().label2, "???????");
    EXPECT_EQ(random.seed(), 4242u); // re-seeded, nothing drawn
}

TEST_F(PuzzleStart, TheMaskShowsSpacesDigitsAndSignsAndHidesEverythingElse)
{
    struct Case { const char* word; const char* mask; };
    const Case cases[] = {
        {"", ""},
        {"NEW YORK", "??? ????"},
        {"KDO ŠETŘÍ, MÁ ZA TŘI", "??? ?????, ?? ?? ???"},
        {"A*B+C,D-E.F/G", "?*?+?,?-?.?/?"},
        {"0123456789", "0123456789"},
        {")*9:", "?*9?"},       // 41 and 58 lie just outside 42..57
        {"?", "?"},
        {"DůM", "???"},
        {"kolo", "????"},
        {"ÄÖ!", "???"},
    };
    host.choose(Item::Vlastn1);
    custom.count = 1;
    for (const Case& c : cases) {
        custom.words[0] = cp1250(c.word);
        game.FormActivate();
        EXPECT_EQ(game.model().label2, cp1250(c.mask)) << c.word;
    }
}

TEST_F(PuzzleStart, ProverbsAreLeftAlignedLowerAndOtherWordsCentred)
{
    host.choose(Item::Pslov1);
    game.FormActivate();
    EXPECT_EQ(game.model().label2Top, 72);
    EXPECT_EQ(game.model().label2Alignment, Alignment::Left);

    host.choose(Item::Msta1);
    game.FormActivate();
    EXPECT_EQ(game.model().label2Top, 24);
    EXPECT_EQ(game.model().label2Alignment, Alignment::Center);
}

TEST_F(PuzzleStart, ResetsTheFigureAndKeysButLeavesTheLossPropertiesAndGauges)
{
    Model& m = game.model();
    m.image.fill(true);
    m.image15 = m.label4 = m.label5 = m.label6 = m.label7 = true;
    m.label8 = false;
    m.image12Top = 3;
    m.keys.fill(false);
    m.image14 = true;
    m.image11Width = 77;
    m.gauge1.setMaxValue(20);
    m.gauge1.setProgress(4);
    m.gauge2.setMaxValue(30);
    m.gauge2.setProgress(6);
    m.label3 = "6";

    game.FormActivate();

    EXPECT_EQ(figure(m), "L8");
    EXPECT_TRUE(m.image[0]);
    EXPECT_EQ(m.image12Top, 301);
    for (int k = 0; k < KeyCount; ++k)
        EXPECT_TRUE(m.keys[k]) << k;
    EXPECT_TRUE(m.image14);
    EXPECT_EQ(m.image11Width, 77);
    EXPECT_EQ(m.gauge1.maxValue(), 20);
    EXPECT_EQ(m.gauge1.progress(), 4);
    EXPECT_EQ(m.gauge2.maxValue(), 30);
    EXPECT_EQ(m.gauge2.progress(), 6);
    EXPECT_EQ(m.label3, "6");
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(PuzzleStart, SoundIsSetUpOnceAndAgainAfterTheMarkerIsCleared)
{
    game.FormActivate();
    EXPECT_EQ(game.initMarker(), "Postup");
    game.FormActivate();
    game.clearInitMarker();
    game.FormActivate();
    EXPECT_EQ(host.trace(), "start init start start init");
}

TEST_F(PuzzleStart, AFailedSoundSetUpStopsTheStartAndIsRetriedNextTime)
{
    startWith("KOLO");
    press("K");
    game.clearInitMarker();
    nextWord("JARO");
    host.initSoundFails = true;
    host.log.clear();

    EXPECT_THROW(game.FormActivate(), std::runtime_error);
    EXPECT_EQ(host.trace(), "start init");
    EXPECT_EQ(game.initMarker(), "");
    EXPECT_EQ(game.currentWord(), "KOLO");       // no word drawn
    EXPECT_EQ(game.model().label2, "K???");      // no mask rebuilt
    EXPECT_FALSE(game.model().keys[keyIndex("K")]);

    host.initSoundFails = false;
    host.log.clear();
    game.FormActivate();
    EXPECT_EQ(host.trace(), "start init");
    EXPECT_EQ(game.initMarker(), "Postup");
    EXPECT_EQ(game.currentWord(), "JARO");
    EXPECT_EQ(game.model().label2, "????");
}

namespace {

struct EndCase {
    int won;
    int maxValue;
    const char* score;
};

const EndCase EndCases[] = {
    {7, 10, "70"}, {2, 3, "66"}, {1, 20, "5"}, {0, 10, "0"}, {10, 10, "100"},
    {9, 10, "90"}, {1, 3, "33"},
    {0, 0, "100"}, // MaxValue 0 holds Progress 0, so no division takes place
};

} // namespace

TEST_F(PuzzleStart, GameEndReportsTheScoreThenResetsTheCounters)
{
    for (const EndCase& c : EndCases) {
        SCOPED_TRACE(std::to_string(c.won) + " of " + std::to_string(c.maxValue));
        host.log.clear();
        Model& m = game.model();
        m.gauge1.setMaxValue(c.maxValue);
        m.gauge1.setProgress(c.won);
        m.gauge2.setMaxValue(10);
        m.gauge2.setProgress(10);
        m.label3 = "10";
        host.spin = 10;

        game.FormActivate();

        const auto messages = host.messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MessageKind::Custom);
        EXPECT_EQ(messages[0].text, cp1250(std::string("Vyhráls na ") + c.score + "%. A jedeme znovu."));
        // Counters are reset only once the message has been closed.
        EXPECT_EQ(messages[0].model.label3, "10");
        EXPECT_EQ(messages[0].model.gauge1.progress(), c.won);
        EXPECT_EQ(m.label3, "0");
        EXPECT_EQ(m.gauge1.progress(), 0);
        EXPECT_EQ(m.gauge2.progress(), 0);
        EXPECT_EQ(m.gauge1.maxValue(), c.maxValue);
        EXPECT_EQ(m.gauge2.maxValue(), 10);
    }
}

TEST_F(PuzzleStart, GameEndIsDecidedByTheSpinEditAndScoredByTheGauge)
{
    struct Case { const char* label3; int spin; int gaugeMax; int won; const char* score; };
    const Case cases[] = {
        {"9", 10, 10, 9, nullptr},
        {"10", 10, 10, 9, "90"},
        {"12", 10, 10, 9, "90"},
        {"2", 3, 10, 2, nullptr},
        {"3", 3, 10, 3, "30"},       // ends at the spin edit's 3, scored out of 10
        {"5", 5, 3, 5, "100"},       // 5 won are clamped to the gauge's 3
        {"1", 1, 1, 0, "0"},
        {"1", 1, 1, 1, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label3) + " of " + std::to_string(c.spin));
        host.log.clear();
        game.model().gauge1.setMaxValue(c.gaugeMax);
        game.model().gauge1.setProgress(c.won);
        game.model().label3 = c.label3;
        host.spin = c.spin;
        game.FormActivate();
        const auto messages = host.messages();
        if (!c.score) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(game.model().label3, c.label3);
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, cp1250(std::string("Vyhráls na ") + c.score + "%. A jedeme znovu."));
    }
}

TEST_F(PuzzleStart, TheWordDrawnBeforeTheGameEndMessageStays)
{
    host.choose(Item::Slova1);
    game.model().label3 = "10";
    firstDrawGives(0, 131);
    game.FormActivate();

    const auto messages = host.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].word, "SLOVO");
    EXPECT_EQ(messages[0].model.label2, "?????");
    EXPECT_EQ(host.trace(), "start init msg:custom"); // one start, one draw
    EXPECT_EQ(game.currentWord(), "SLOVO");
    EXPECT_EQ(game.model().label2, "?????");
}

TEST_F(PuzzleStart, WordCountOkSetsBothGaugesAndStartsNothing)
{
    Model& m = game.model();
    m.gauge1.setProgress(5);
    m.gauge2.setProgress(7);
    m.label3 = "7";
    host.spin = 6;
    game.applyWordCount();
    EXPECT_EQ(m.gauge1.maxValue(), 6);
    EXPECT_EQ(m.gauge2.maxValue(), 6);
    EXPECT_EQ(m.gauge1.progress(), 5);
    EXPECT_EQ(m.gauge2.progress(), 6); // lowered with its MaxValue
    EXPECT_EQ(m.label3, "7");
    EXPECT_EQ(host.trace(), "");
}

TEST_F(PuzzleStart, ZnovuResetsTheGaugesButNotLabel3AndStartsAPuzzle)
{
    startWith("KOLO");
    press("B");
    Model& m = game.model();
    m.gauge1.setProgress(2);
    m.gauge2.setProgress(2);
    m.label3 = "2";
    host.spin = 20;
    host.log.clear();

    game.restart();

    EXPECT_EQ(host.trace(), "start");
    EXPECT_EQ(m.gauge2.maxValue(), 20);
    EXPECT_EQ(m.gauge1.maxValue(), 10); // only the word-count OK sets it
    EXPECT_EQ(m.gauge1.progress(), 0);
    EXPECT_EQ(m.gauge2.progress(), 0);
    EXPECT_EQ(m.label3, "2");
    EXPECT_EQ(figure(m), "L8");
    EXPECT_EQ(m.label2, "????");

    // The finished puzzles still count: with Label3 at the spin edit's value "Znovu" ends the game.
    m.label3 = "20";
    game.restart();
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(m.label3, "0");
}

TEST(BuiltInWords, EveryEntryIsMaskedToItsLengthAndEveryHiddenCharacterHasAKey)
{
    std::set<char> revealable;
    for (const auto& key : LetterKeys)
        revealable.insert(key.reveal.begin(), key.reveal.end());

    FakeHost host;
    host.choose(Item::Vlastn1);
    words::CustomWords custom;
    custom.count = 1;
    Random random;
    Game game(host, random, custom);
    for (const CategoryList& list : builtInLists()) {
        for (std::size_t i = 0; i < list.entries.size(); ++i) {
            const std::string entry(list.entries[i]);
            custom.words[0] = entry;
            game.FormActivate();
            const std::string& mask = game.model().label2;
            ASSERT_EQ(mask.size(), entry.size()) << list.name << " " << i;
            for (std::size_t p = 0; p < entry.size(); ++p) {
                EXPECT_TRUE(mask[p] == entry[p] || (mask[p] == '?' && revealable.count(entry[p])))
                    << list.name << " " << i << " position " << p;
            }
        }
    }
}
