#pragma once
// The controls of the main window as both form descriptions (gallows.ui, Obes.ui) name
// them: one list of class and name, from which the window's struct of controls is made and
// against which each layout's generated form class is checked when its set-up compiles.
// What each name means for the player: ui/FORM-NAMES.md.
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
    CONTROL(QPlainTextEdit, Memo2) CONTROL(QPushButton, Button3) CONTROL(QPushButton, A)            \
    CONTROL(QPushButton, B) CONTROL(QPushButton, C) CONTROL(QPushButton, CW) CONTROL(QPushButton, D)\
    CONTROL(QPushButton, DW) CONTROL(QPushButton, E) CONTROL(QPushButton, F) CONTROL(QPushButton, G)\
    CONTROL(QPushButton, H) CONTROL(QPushButton, I) CONTROL(QPushButton, J) CONTROL(QPushButton, K) \
    CONTROL(QPushButton, l) CONTROL(QPushButton, M) CONTROL(QPushButton, N) CONTROL(QPushButton, NW)\
    CONTROL(QPushButton, O) CONTROL(QPushButton, P) CONTROL(QPushButton, Q) CONTROL(QPushButton, R) \
    CONTROL(QPushButton, RW) CONTROL(QPushButton, S) CONTROL(QPushButton, SW)                       \
    CONTROL(QPushButton, T) CONTROL(QPushButton, TW) CONTROL(QPushButton, U) CONTROL(QPushButton, V)\
    CONTROL(QPushButton, W) CONTROL(QPushButton, X) CONTROL(QPushButton, Y) CONTROL(QPushButton, Z) \
    CONTROL(QPushButton, ZW) CONTROL(QMenu, Soubor1) CONTROL(QMenu, Hra1) CONTROL(QMenu, Obtnost2)  \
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

// Builds `window` from the form description of the layout the program carries and returns
// its controls. Defined once per layout (ui/formsetup.cpp), the one source that differs
// between the two programs.
FormControls setUpForm(QMainWindow& window);

} // namespace ui
