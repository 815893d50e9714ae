#include "game.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "keys.h"
#include "words/builtin.h"
#include "words/kil.h"

namespace game {

namespace {

const std::string InitDoneMarker = "Postup";

// "Vyhráls na " ... "%. A jedeme znovu."
const std::string ScorePrefix = "Vyhr\xE1ls na ";
const std::string ScoreSuffix = "%. A jedeme znovu.";
// "Cha chá! Neuhád! Mělo to znít takhle: "
const std::string LossPrefix = "Cha ch\xE1! Neuh\xE1" "d! M\xECl" "o to zn\xEDt takhle: ";
// "Tentokrát se ti podařilo přežít, ale příště tě dostanu!"
const std::string WinText = "Tentokr\xE1t se ti poda\xF8ilo p\xF8" "e\x9E\xEDt, ale p\xF8\xED\x9At\xEC t\xEC dostanu!";

constexpr char Blank = ' ';
constexpr char Hidden = '?';

// Leading blanks, an optional sign and the digits up to the first other character;
// 0 when there are none. Label3 only ever holds our own decimal text.
long long labelNumber(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    long long value = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

void addOne(std::string& label)
{
    label = std::to_string(labelNumber(label) + 1);
}

// Space and the codes 42..57 (* + , - . / 0..9) stand as themselves in the mask.
bool shownInMask(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return c == Blank || (code >= 42 && code <= 57);
}

// Builds the mask in place, reusing its buffer: a word may be a line of a gigabyte.
void maskInto(const std::string& word, std::string& mask)
{
    static const auto maskChar = [] {
        std::array<char, 256> table{};
        for (int code = 0; code < 256; ++code)
            table[code] = shownInMask(static_cast<char>(code)) ? static_cast<char>(code) : Hidden;
        return table;
    }();
    mask.resize(word.size());
    std::transform(word.begin(), word.end(), mask.begin(), [](char c) { return maskChar[static_cast<unsigned char>(c)]; });
}

template <std::size_t N>
std::string drawFrom(const std::array<std::string_view, N>& list, int size, Random& random, int offset = 0)
{
    return std::string(list[offset + random.draw(static_cast<std::uint32_t>(size))]);
}

} // namespace

Game::Game(Host& host, Random& random, const words::CustomWords& custom)
    : m_host(host), m_random(random), m_custom(custom)
{
}

void Game::FormActivate()
{
    m_random.randomize();
    if (m_initMarker != InitDoneMarker) {
        // A failing initialisation throws before the marker is set, so the next start retries.
        m_host.initSound();
        m_initMarker = InitDoneMarker;
    }

    // Every checked category draws; with one checked, exactly one draw happens.
    if (m_host.isChecked(Item::Slova1))
        m_currentWord = drawFrom(words::WordAndCityList, words::WordListSize, m_random);
    if (m_host.isChecked(Item::Msta1))
        m_currentWord = drawFrom(words::WordAndCityList, words::CityListSize, m_random, words::CityListOffset);
    if (m_host.isChecked(Item::Jmna1))
        m_currentWord = drawFrom(words::NameList, words::NameListSize, m_random);
    if (m_host.isChecked(Item::Pota1))
        m_currentWord = drawFrom(words::ComputerList, words::ComputerListSize, m_random);
    if (m_host.isChecked(Item::Faunaaflra1))
        m_currentWord = drawFrom(words::NatureList, words::NatureListSize, m_random);
    if (m_host.isChecked(Item::Vlastn1)) {
        // With no entry loaded the draw gives 0, the slot a previous load may have left.
        const auto index = m_random.draw(static_cast<std::uint32_t>(std::max(m_custom.count, 0)));
        m_currentWord = m_custom.words.at(index);
    }
    if (m_host.isChecked(Item::Pslov1))
        m_currentWord = drawFrom(words::ProverbList, words::ProverbListSize, m_random);

    if (m_host.isChecked(Item::Pslov1)) {
        m_model.label2Top = 72;
        m_model.label2Alignment = Alignment::Left;
    } else {
        m_model.label2Top = 24;
        m_model.label2Alignment = Alignment::Center;
    }

    m_model.label4 = m_model.label5 = m_model.label6 = m_model.label7 = false;
    maskInto(m_currentWord, m_model.label2);

    m_model.image12Top = MarkerTops[0];
    m_model.label8 = true;
    std::fill(m_model.image.begin() + 1, m_model.image.end(), false);
    m_model.image15 = false;
    m_model.keys.fill(true);

    if (labelNumber(m_model.label3) >= m_host.spinEditValue()) {
        const Gauge& won = m_model.gauge1;
        std::string score;
        // The gauge keeps 0 <= Progress <= MaxValue, so a MaxValue of 0 takes the first
        // branch and the division only ever sees MaxValue > Progress >= 0.
        if (won.progress() == won.maxValue())
            score = "100";
        else
            score = std::to_string(100LL * won.progress() / won.maxValue());
        m_host.showMessage(MessageKind::Custom, ScorePrefix + score + ScoreSuffix);
        m_model.label3 = "0";
        m_model.gauge2.setProgress(0);
        m_model.gauge1.setProgress(0);
    }
}

void Game::click(int key)
{
    const LetterKey& letters = LetterKeys.at(key);
    m_model.keys[key] = false;
    NE(letters.missTest[0], letters.missTest[1], letters.missTest[2]);
    // A visible key means the guess ended its puzzle and the next one has started.
    if (m_model.keys[key])
        return;
    for (char letter : letters.reveal) {
        Jo(letter);
        if (m_model.keys[key])
            return;
    }
}

void Game::NE(char base, char variant1, char variant2)
{
    // One fast scan per letter (find is memchr), for words of any length.
    const auto occurs = [this](char c) { return m_currentWord.find(c) != std::string::npos; };
    const bool hit = occurs(base) || (variant1 != Blank && occurs(variant1)) || (variant2 != Blank && occurs(variant2));

    const bool sounds = m_host.isChecked(Item::Zvuky1);
    auto& image = m_model.image;
    auto& m = m_model;
    auto markerAt = [&m](int index) { m.image12Top = MarkerTops[index]; };

    if (!hit) {
        const bool twoMisses = m_host.isChecked(Item::Prolidskslovnk1);
        const bool sevenMisses = m_host.isChecked(Item::Prognie1);
        const bool elevenMisses = m_host.isChecked(Item::Prodti1);
        const bool fifteenMisses = m_host.isChecked(Item::Obtnost1);
        bool trapCuePlayed = false;

        // Each test reads the visibility the tests before it have left.
        if (twoMisses && !image[11] && image[5]) {
            for (int k = 6; k <= 11; ++k)
                image[k] = true;
            markerAt(11);
        }

        if (!image[5] && (twoMisses || sevenMisses)) {
            if (twoMisses)
                image[5] = true;
            for (int k = 1; k <= 4; ++k)
                image[k] = true;
            markerAt(5);
            if (sounds) {
                m_host.hrej(5);
                trapCuePlayed = true;
            }
        }

        if (elevenMisses || sevenMisses) {
            for (int k = 11; k >= 1; --k) {
                if (!image[k] && image[k - 1]) {
                    markerAt(k);
                    image[k] = true;
                }
            }
        }

        if (fifteenMisses) {
            if (!image[11] && m.image15 && m.label7) {
                m.label7 = false;
                image[11] = true;
                m.image15 = false;
                m.label8 = false; // keeps the next test from showing Image15 again in this miss
            }
            if (m.label8 && !m.image15 && image[10] && !m.label6) {
                markerAt(11);
                m.image15 = true;
                m.label7 = true;
            }
            if (!m.image15 && image[10] && m.label6)
                m.label6 = false;
            if (!image[10] && image[9] && !m.label5) {
                markerAt(10);
                image[10] = true;
                m.label6 = true;
            }
            if (!image[10] && image[9] && m.label5)
                m.label5 = false;
            if (!image[9] && image[8] && !m.label4) {
                markerAt(9);
                image[9] = true;
                m.label5 = true;
            }
            if (!image[9] && image[8] && m.label4)
                m.label4 = false;
            if (!image[8] && image[7]) {
                markerAt(8);
                image[8] = true;
                m.label4 = true;
            }
            for (int k = 7; k >= 1; --k) {
                if (!image[k] && image[k - 1]) {
                    markerAt(k);
                    image[k] = true;
                }
            }
        }

        if (!trapCuePlayed && sounds)
            m_host.hrej(1);
    }

    if (image[11]) {
        addOne(m.label3);
        m.image14 = true;
        m.image11Width = 77;
        m.gauge2.setProgress(m.gauge2.progress() + 1);
        if (sounds)
            m_host.hrej(4);
        m_host.showMessage(MessageKind::Custom, LossPrefix + m_currentWord);
        m.image14 = false;
        m.image11Width = 35;
        FormActivate();
    }
}

void Game::Jo(char letter)
{
    const bool sounds = m_host.isChecked(Item::Zvuky1);
    std::string& mask = m_model.label2;
    for (std::size_t p = m_currentWord.find(letter); p != std::string::npos; p = m_currentWord.find(letter, p + 1)) {
        if (sounds)
            m_host.hrej(2);
        // The mask is built from the word, so it is as long; the bound only guards that.
        if (p < mask.size())
            mask[p] = letter;
    }

    const std::string_view tested = std::string_view(mask).substr(0, m_currentWord.size());
    const bool solved = tested.find(Hidden) == std::string_view::npos;
    if (solved && !m_model.image[11]) {
        if (sounds)
            m_host.hrej(3);
        m_host.showMessage(MessageKind::Warning, WinText);
        m_model.gauge2.setProgress(m_model.gauge2.progress() + 1);
        m_model.gauge1.setProgress(m_model.gauge1.progress() + 1);
        addOne(m_model.label3);
        FormActivate();
    }
}

void Game::applyWordCount()
{
    const int words = m_host.spinEditValue();
    m_model.gauge1.setMaxValue(words);
    m_model.gauge2.setMaxValue(words);
}

void Game::restart()
{
    m_model.gauge2.setMaxValue(m_host.spinEditValue());
    m_model.gauge2.setProgress(0);
    m_model.gauge1.setProgress(0);
    FormActivate();
}

} // namespace game
