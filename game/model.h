#pragma once
// The state of the running puzzle and of the game, one field per window element.
#include <array>
#include <string>

namespace game {

// Vertical positions of the marker (the sun): index 0 at a puzzle start, index K once
// figure part K is shown.
inline constexpr std::array<int, 12> MarkerTops{301, 273, 246, 219, 192, 165, 140, 115, 100, 86, 30, 3};
inline constexpr int KeyCount = 33;

// A progress gauge: Progress always stays within 0..MaxValue.
class Gauge {
public:
    explicit Gauge(int maxValue = 10) : m_maxValue(maxValue) {}
    int progress() const { return m_progress; }
    int maxValue() const { return m_maxValue; }
    void setProgress(int value);
    // Lowering MaxValue below Progress lowers Progress with it.
    void setMaxValue(int value);

private:
    int m_progress = 0;
    int m_maxValue;
};

enum class Alignment { Left, Center };

struct Model {
    std::string label2;                  // the mask, Windows-1250
    int label2Top = 24;
    Alignment label2Alignment = Alignment::Center;
    std::array<bool, 12> image{true};    // image[K]: ImageK visible; image[0] is IMAGE0, always shown
    bool image15 = false;
    bool label4 = false, label5 = false, label6 = false, label7 = false;
    bool label8 = true;                  // guard flag of the 15-miss chain
    int image12Top = MarkerTops[0];      // the marker
    bool image14 = false;                // the sun's face, only while the loss message is open
    int image11Width = 35;
    std::array<bool, KeyCount> keys = filledKeys(); // visible = not yet guessed; index as LetterKeys
    std::string label3 = "0";            // puzzles finished in this game
    Gauge gauge1;                        // puzzles won
    Gauge gauge2;                        // puzzles finished

private:
    static std::array<bool, KeyCount> filledKeys()
    {
        std::array<bool, KeyCount> keys{};
        keys.fill(true);
        return keys;
    }
};

} // namespace game
