// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology learns about the main window: Czech names for the controls
// that carry meaning, the gauges as values, the mask as text, and the figure with the sun
// as one description that tells how many misses are left.
#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "game/game.h"
#include "game/model.h"

class GaugeWidget;
class Picture;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class SpinEdit;

namespace ui {

// The controls that tell how the game stands, by their role.
struct SceneControls {
    Picture* gallows; // the whole scene, whose description tells the misses left
    QLabel* mask;
    GaugeWidget* wonGauge;
    GaugeWidget* finishedGauge;
    // The panels that open beside the game without taking the focus, announced as they open.
    std::vector<QGroupBox*> quietPanels;
};

// Every control that assistive technology learns a name or a role for, by its role.
struct AccessibleControls {
    SceneControls scene;
    std::vector<QLabel*> decorations; // the labels that only paint
    std::array<QPushButton*, game::KeyCount> letterKeys;
    std::vector<Picture*> editorIcons; // clickable; their tooltips say what they do
    SpinEdit* wordCount;
    QPlainTextEdit* words;
    QLineEdit* fileName;
    QPlainTextEdit* help;
};

// Names the controls for assistive technology; runs once the window is built.
void describeForAccessibility(const AccessibleControls& controls);

// What assistive technology hears of the running game: the figure's description, the mask's
// length in its name, the mask and the gauges announced when they differ from what it was
// told last, and the result of each guess and each quiet panel that opens spoken at once,
// wherever the focus is.
class AccessibleState {
public:
    explicit AccessibleState(const SceneControls& scene);

    // Brings the figure's description and the mask's name up to date with the rules' model,
    // tells listening assistive technology when the mask or a gauge has changed, and
    // announces a guess made or a panel opened since the last update.
    void update(const game::Model& model, game::Difficulty difficulty);

private:
    void announce(const QString& message);

    SceneControls m_scene;
    QString m_announcedMask;
    std::optional<int> m_announcedWon;
    std::optional<int> m_announcedFinished;
    std::optional<int> m_keysShown; // of the puzzle at the last update
    int m_misses = 0;
    std::vector<bool> m_panelsShown;
    // A notification of no size that appears anew with each message; screen readers speak
    // a notification as it appears. The window owns it.
    QWidget* m_notification = nullptr;
};

} // namespace ui
