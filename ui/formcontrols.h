// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the main window as both form descriptions (gallows.ui, Obes.ui) name
// them: one list of class and name, from which the window's struct of controls is made and
// against which each layout's generated form class is checked when its set-up compiles.
// What each name means for the player: ui/FORM-NAMES.md.
#include <array>
#include <string_view>

#include "game/keys.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class GaugeWidget;
class Memo;
class Picture;
class SpinEdit;

// The 33 letter keys, each as its control (class and name), in the order of the rules'
// table of keys (game::LetterKeys, held against this list below). The form's list takes
// them in; the window makes from them each key's handler, its connection and its button.
// clang-format off
#define TRAPELKA_LETTER_KEYS(KEY)                                                                  \
    KEY(QPushButton, A) KEY(QPushButton, B) KEY(QPushButton, C) KEY(QPushButton, CW)               \
    KEY(QPushButton, D) KEY(QPushButton, DW) KEY(QPushButton, E) KEY(QPushButton, F)               \
    KEY(QPushButton, G) KEY(QPushButton, H) KEY(QPushButton, I) KEY(QPushButton, J)                \
    KEY(QPushButton, K) KEY(QPushButton, l) KEY(QPushButton, M) KEY(QPushButton, N)                \
    KEY(QPushButton, NW) KEY(QPushButton, O) KEY(QPushButton, P) KEY(QPushButton, Q)               \
    KEY(QPushButton, R) KEY(QPushButton, RW) KEY(QPushButton, S) KEY(QPushButton, SW)              \
    KEY(QPushButton, T) KEY(QPushButton, TW) KEY(QPushButton, U) KEY(QPushButton, V)               \
    KEY(QPushButton, W) KEY(QPushButton, X) KEY(QPushButton, Y) KEY(QPushButton, Z)                \
    KEY(QPushButton, ZW)
// clang-format on

// Every object of the form: its class and its name.
// clang-format off
#define TRAPELKA_FORM_CONTROLS(CONTROL)                                                             \
    CONTROL(QWidget, ClientArea) CONTROL(QMenuBar, MainMenu1) CONTROL(Picture, IMAGE0)              \
    CONTROL(Picture, Image1) CONTROL(Picture, Image2) CONTROL(Picture, Image3)                      \
    CONTROL(Picture, Image4) CONTROL(Picture, Image5) CONTROL(Picture, Image6)                      \
    CONTROL(Picture, Image7) CONTROL(Picture, Image8) CONTROL(Picture, Image9)                      \
    CONTROL(Picture, Image10) CONTROL(Picture, Image11) CONTROL(Picture, Image12)                   \
    CONTROL(Picture, Image13) CONTROL(Picture, Image14) CONTROL(Picture, Image15)                   \
    CONTROL(Picture, Image16) CONTROL(Picture, Image17) CONTROL(Picture, Image18)                   \
    CONTROL(QLabel, Label1) CONTROL(QLabel, Label2) CONTROL(QLabel, Label3) CONTROL(QLabel, Label4) \
    CONTROL(QLabel, Label5) CONTROL(QLabel, Label6) CONTROL(QLabel, Label7) CONTROL(QLabel, Label8) \
    CONTROL(GaugeWidget, Gauge1) CONTROL(GaugeWidget, Gauge2) CONTROL(QGroupBox, GroupBox1)         \
    CONTROL(SpinEdit, SpinEdit1) CONTROL(QPushButton, Button1) CONTROL(QGroupBox, GroupBox2)        \
    CONTROL(Memo, Memo1) CONTROL(QLineEdit, Edit1) CONTROL(QFrame, Panel1) CONTROL(QFrame, Panel2)  \
    CONTROL(QFrame, Panel3) CONTROL(QPushButton, Button2) CONTROL(QGroupBox, GroupBox3)             \
    CONTROL(QPlainTextEdit, Memo2) CONTROL(QPushButton, Button3) TRAPELKA_LETTER_KEYS(CONTROL)      \
    CONTROL(QMenu, Soubor1) CONTROL(QMenu, Hra1) CONTROL(QMenu, Obtnost2)                        \
    CONTROL(QMenu, Npovda1) CONTROL(QAction, Odzatku1) CONTROL(QAction, Vytvoitvlastn1)             \
    CONTROL(QAction, N1) CONTROL(QAction, Zvuky1) CONTROL(QAction, Hudba1) CONTROL(QAction, N2)     \
    CONTROL(QAction, Konec1) CONTROL(QAction, Slova1) CONTROL(QAction, Msta1)                       \
    CONTROL(QAction, Jmna1) CONTROL(QAction, Pota1) CONTROL(QAction, Pslov1)                        \
    CONTROL(QAction, Faunaaflra1) CONTROL(QAction, N5) CONTROL(QAction, Vlastn1)                    \
    CONTROL(QAction, Obtnost1) CONTROL(QAction, Prodti1) CONTROL(QAction, Prognie1)                 \
    CONTROL(QAction, Prolidskslovnk1) CONTROL(QAction, N3) CONTROL(QAction, Kolikslovbudehdat1)     \
    CONTROL(QAction, Nvod1) CONTROL(QAction, N4) CONTROL(QAction, About1)
// clang-format on

namespace ui {

// The form's controls, owned by the window they were built on.
struct FormControls {
#define TRAPELKA_FORM_CONTROL_MEMBER(type, name) type* name = nullptr;
    TRAPELKA_FORM_CONTROLS(TRAPELKA_FORM_CONTROL_MEMBER)
#undef TRAPELKA_FORM_CONTROL_MEMBER
};

// Each letter key's index in the table of keys, by its button's name: KeyIndex::CW.
struct KeyIndex {
#define TRAPELKA_KEY_INDEX(type, name) name,
    enum : int { TRAPELKA_LETTER_KEYS(TRAPELKA_KEY_INDEX) Count };
#undef TRAPELKA_KEY_INDEX
};

// The letter keys' names in the order of the list, as the rules' table names them.
inline constexpr std::string_view LetterKeyNames[] = {
#define TRAPELKA_KEY_NAME(type, name) #name,
    TRAPELKA_LETTER_KEYS(TRAPELKA_KEY_NAME)
#undef TRAPELKA_KEY_NAME
};

static_assert(KeyIndex::Count == game::KeyCount, "the window has as many letter keys as the rules");
static_assert(
    [] {
        for (int i = 0; i < game::KeyCount; ++i)
            if (LetterKeyNames[i] != game::LetterKeys[i].name)
                return false;
        return true;
    }(),
    "the window's letter keys stand in the order of the rules' table of keys, under its names");

// The 33 letter buttons in the order of the table of keys.
inline std::array<QPushButton*, KeyIndex::Count> letterButtons(const FormControls& form)
{
#define TRAPELKA_KEY_BUTTON(type, name) form.name,
    return {TRAPELKA_LETTER_KEYS(TRAPELKA_KEY_BUTTON)};
#undef TRAPELKA_KEY_BUTTON
}

// Builds `window` from the form description of the layout the program carries and returns
// its controls. Defined once per layout (ui/formsetup.cpp), the one source that differs
// between the two programs.
FormControls setUpForm(QMainWindow& window);

} // namespace ui
