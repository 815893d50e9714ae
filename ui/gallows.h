// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: shows the rules' model in the controls of the form description and
// routes every event of the window to the rules. What the form's names (the controls, the
// handlers) mean for the player: ui/FORM-NAMES.md.
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "game/random.h"
#include "ui/accessibility.h"
#include "ui/editorpanel.h"
#include "ui/filechooser.h"
#include "ui/formcontrols.h"
#include "ui/messages.h"
#include "words/wordfile.h"

class QAction;
class QPushButton;

namespace ui {
class SoundInterface;
}

class TForm1 : public QMainWindow, private game::Host {
    Q_OBJECT

public:
    // Builds the window from its form description and has `sound` open its starting files;
    // throws sound::EMCIDeviceError when a starting sound file cannot be opened. Every
    // message, error and About box goes to `boxes`; every cue and the music to `sound`;
    // every puzzle start and cue re-seeds the random generator from `clock`.
    explicit TForm1(std::unique_ptr<ui::Boxes> boxes, std::unique_ptr<ui::SoundInterface> sound,
                    game::Random::Clock clock = game::utcMillisecondsOfDay, QWidget* parent = nullptr);
    ~TForm1() override;

    // The activation event's handler: starts a puzzle.
    void FormActivate();

    // Letter keys: AClick, BClick, ... ZWClick, one for each key of the list, connected to
    // the button named after it.
#define TRAPELKA_KEY_HANDLER(type, name) void name##Click();
    TRAPELKA_LETTER_KEYS(TRAPELKA_KEY_HANDLER)
#undef TRAPELKA_KEY_HANDLER

    // clang-format off
    // Menu "Soubor".
    void Odzatku1Click();
    void Vytvoitvlastn1Click();
    void Zvuky1Click();
    void Hudba1Click();
    void Konec1Click();
    // Menu "Co hádat".
    void Slova1Click(); void Msta1Click(); void Jmna1Click(); void Pota1Click();
    void Pslov1Click(); void Faunaaflra1Click(); void Vlastn1Click();
    // Menu "Obtížnost".
    void Obtnost1Click(); void Prodti1Click(); void Prognie1Click(); void Prolidskslovnk1Click();
    void Kolikslovbudehdat1Click();
    void Button1Click();
    // Menu "Nápověda" and the help panel.
    void Nvod1Click();
    void Button3Click();
    void About1Click();
    // Editor panel.
    void Panel1Click();
    void Panel2Click();
    void Panel3Click();
    void Button2Click();
    // clang-format on

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a handler with the window's error guard: an error that leaves it is shown in
    // the error box and the program goes on; either way the controls are brought up to date.
    void guarded(const std::function<void()>& handler);
    // Shows the rules' model in the controls and tells assistive technology what changed.
    void showModel();

    // game::Host, answered from the form's controls.
    void message(game::MessageKind kind, std::string_view text, std::string_view word) override;
    void cue(game::Cue cue) override;
    void setUpSound() override;
    bool isChecked(game::Category category) const override;
    game::Difficulty difficulty() const override;
    bool soundsOn() const override;
    int wordCount() const override;

    void applyFormProperties();
    void connectHandlers();
    // The common body of the letter keys' handlers: a guess of the key at `index` in the
    // table of keys. It guards itself: the keys' handlers are connected straight to the
    // buttons, and no exception may pass Qt's frames.
    void letterClick(int index);
    // Checks the category's menu item and clears the others.
    void checkCategory(game::Category category);
    void chooseCategory(game::Category category);
    void chooseDifficulty(game::Difficulty difficulty);
    void updateDefaultFrames(QWidget* focused);
    void moveFocusAmongSiblings(QWidget* from, bool forward);
    void loadHelpText();

    // The sound comes first, so its players outlive every control.
    std::unique_ptr<ui::SoundInterface> m_sound;
    ui::FormControls m_form; // the controls built from this program's layout; the window owns them
    std::unique_ptr<ui::Boxes> m_boxes;
    game::Random m_random;
    words::CustomWords m_custom;
    game::Game m_game;
    QList<QPushButton*> m_pushButtons; // in creation order
    bool m_activated = false;
    ui::FileChooser m_openDialog1{*this, "OpenDialog1", ui::FileChooser::Purpose::Open}; // of "Vlastní"
    // Made once the controls exist.
    std::optional<ui::EditorPanel> m_editor;
    std::optional<ui::AccessibleState> m_accessibility;
};
