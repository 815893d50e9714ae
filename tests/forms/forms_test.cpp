// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks one form description (the layout is the one the program is linked with) control by
// control: class, parent, geometry, visibility at start, drawing and tab order, texts, fonts
// and the menu.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "tests/support/controls.h"
#include "tests/support/layout.h"
#include "tests/support/testentry.h"
#include "ui/formcontrols.h"

namespace {

// Compares the window that ui::setUpForm builds with tables written out by hand. Each row names a
// control and reaches it through an accessor or by its object name, and Qt Test runs one body for
// each row its _data function adds. Rows carry values for a standard and a large layout where the
// two differ, and byLayout picks one by Large. Large is defined first because the Looks table
// reads it during its own initialisation. The one window is built in initTestCase and shared by
// the test functions, which only read it.
const bool Large = testsupport::largeLayout();

// Both arguments must have the same type T, and both are evaluated; only the result depends on the
// layout.
template <typename T> T byLayout(T standard, T large) { return Large ? large : standard; }

using Member = QObject* (*)(const wintest::Controls&);
// The member's name as text and an accessor, so that every row also proves the member exists.
#define MEMBER(name) #name, [](const wintest::Controls& ui) -> QObject* { return ui.name; }

enum Start { Shown, Hidden };

// A row's name serves three times: as the member in the accessor, as the expected object name and
// as the data tag by which the test body finds the control.
struct Control {
    const char* name;
    // A function instead of a pointer, because the tables are built before the window and its
    // controls exist.
    Member member;
    const char* className;
    // The parent's object name. The creation order test also groups the rows by it, so the order
    // of rows with the same parent matters.
    const char* parent;
    QRect standard;
    // Positions in both layouts are relative to the parent: Button1 at 50, 40 is inside GroupBox1,
    // not on the window.
    QRect large;
    Start start;
};

// Every control but the letter keys, each parent's children in creation order; on the window
// that is the drawing order of the standard layout.
const Control Controls[] = {
    {MEMBER(IMAGE0), "Picture", "ClientArea", {0, 0, 275, 400}, {0, 0, 338, 419}, Shown},
    {MEMBER(Label2), "QLabel", "ClientArea", {0, 24, 265, 17}, {0, 30, 326, 20}, Shown},
    {MEMBER(Label1), "QLabel", "ClientArea", {0, 1, 275, 17}, {0, 1, 338, 21}, Shown},
    {MEMBER(Image1), "Picture", "ClientArea", {8, 287, 58, 13}, {11, 288, 58, 13}, Hidden},
    {MEMBER(Image2), "Picture", "ClientArea", {34, 98, 7, 190}, {37, 100, 7, 190}, Hidden},
    {MEMBER(Image3), "Picture", "ClientArea", {34, 90, 104, 9}, {43, 100, 104, 9}, Hidden},
    {MEMBER(Image4), "Picture", "ClientArea", {41, 99, 41, 41}, {44, 109, 41, 41}, Hidden},
    {MEMBER(Image5), "Picture", "ClientArea", {115, 89, 11, 84}, {126, 99, 11, 84}, Hidden},
    {MEMBER(Image6), "Picture", "ClientArea", {110, 146, 22, 27}, {120, 160, 22, 27}, Hidden},
    {MEMBER(Image7), "Picture", "ClientArea", {109, 146, 23, 84}, {119, 160, 23, 84}, Hidden},
    {MEMBER(Image8), "Picture", "ClientArea", {104, 146, 28, 126}, {114, 160, 28, 126}, Hidden},
    {MEMBER(Image9), "Picture", "ClientArea", {121, 230, 16, 42}, {131, 244, 16, 42}, Hidden},
    {MEMBER(Image10), "Picture", "ClientArea", {97, 146, 35, 76}, {107, 160, 35, 76}, Hidden},
    {MEMBER(Image11), "Picture", "ClientArea", {109, 146, 35, 76}, {119, 160, 35, 76}, Hidden},
    {MEMBER(Image12), "Picture", "ClientArea", {206, 304, 68, 68}, {254, 302, 68, 68}, Shown},
    {MEMBER(Image13), "Picture", "ClientArea", {200, 301, 75, 83}, {247, 300, 75, 107}, Shown},
    {MEMBER(Image14), "Picture", "ClientArea", {206, 3, 68, 68}, {254, 4, 68, 68}, Hidden},
    {MEMBER(Gauge1), "GaugeWidget", "ClientArea", {2, 383, 135, 15}, {2, 399, 167, 19}, Shown},
    {MEMBER(Label3), "QLabel", "ClientArea", {0, 120, 6, 13}, {0, 148, 7, 16}, Shown},
    {MEMBER(Label4), "QLabel", "ClientArea", {104, 266, 15, 13}, {112, 280, 20, 16}, Hidden},
    {MEMBER(Label5), "QLabel", "ClientArea", {122, 266, 15, 13}, {132, 280, 20, 16}, Hidden},
    {MEMBER(Label6), "QLabel", "ClientArea", {91, 216, 15, 13}, {96, 230, 20, 16}, Hidden},
    {MEMBER(Image15), "Picture", "ClientArea", {110, 146, 33, 76}, {120, 160, 33, 76}, Hidden},
    {MEMBER(Label7), "QLabel", "ClientArea", {134, 216, 15, 13}, {141, 230, 20, 16}, Hidden},
    {MEMBER(Label8), "QLabel", "ClientArea", {8, 152, 9, 13}, {10, 187, 3, 16}, Shown},
    {MEMBER(Gauge2), "GaugeWidget", "ClientArea", {139, 383, 135, 15}, {171, 399, 166, 19}, Shown},
    {MEMBER(GroupBox1), "QGroupBox", "ClientArea", {65, 21, 129, 60}, {80, 18, 159, 74}, Hidden},
    {MEMBER(SpinEdit1), "SpinEdit", "GroupBox1", {24, 16, 89, 22}, {30, 20, 109, 26}, Shown},
    {MEMBER(Button1), "QPushButton", "GroupBox1", {50, 40, 33, 17}, {62, 49, 40, 21}, Shown},
    {MEMBER(GroupBox2), "QGroupBox", "ClientArea", {0, 400, 275, 380}, {0, 500, 338, 396}, Hidden},
    {MEMBER(Memo1), "Memo", "GroupBox2", {8, 16, 258, 289}, {10, 20, 317, 293}, Shown},
    {MEMBER(Edit1), "QLineEdit", "GroupBox2", {8, 312, 258, 21}, {10, 320, 317, 24}, Shown},
    {MEMBER(Image17), "Picture", "GroupBox2", {16, 340, 32, 32}, {28, 356, 32, 32}, Shown},
    {MEMBER(Image18), "Picture", "GroupBox2", {89, 340, 32, 32}, {118, 356, 32, 32}, Shown},
    {MEMBER(Image16), "Picture", "GroupBox2", {163, 340, 32, 32}, {201, 356, 32, 32}, Shown},
    {MEMBER(Panel1), "QFrame", "GroupBox2", {56, 348, 17, 17}, {69, 364, 21, 21}, Hidden},
    {MEMBER(Panel2), "QFrame", "GroupBox2", {128, 348, 17, 17}, {158, 364, 20, 21}, Hidden},
    {MEMBER(Panel3), "QFrame", "GroupBox2", {200, 348, 17, 17}, {238, 364, 21, 21}, Hidden},
    {MEMBER(Button2), "QPushButton", "GroupBox2", {215, 344, 49, 25}, {265, 359, 60, 31}, Shown},
    {MEMBER(GroupBox3), "QGroupBox", "ClientArea", {0, 400, 275, 310}, {0, 500, 338, 307}, Hidden},
    {MEMBER(Memo2), "QPlainTextEdit", "GroupBox3", {8, 15, 257, 273}, {10, 18, 316, 255}, Shown},
    {MEMBER(Button3), "QPushButton", "GroupBox3", {107, 290, 57, 17}, {132, 277, 70, 21}, Shown},
};

// The row and column are indexes into the position arrays below, so a key needs no rectangle of
// its own in either layout.
struct Key {
    const char* name;
    Member member;
    // UTF-8 text that can differ from the member's name, as with CW for "Č", so name and caption
    // are checked separately.
    const char* caption;
    int row;
    int column;
};

// The letter keys in creation and tab order: row by row from the left, `Q` last.
// clang-format off
const Key Keys[] = {
    {MEMBER(A), "A", 0, 0}, {MEMBER(B), "B", 0, 1}, {MEMBER(C), "C", 0, 2}, {MEMBER(CW), "Č", 0, 3},
    {MEMBER(D), "D", 0, 4}, {MEMBER(DW), "Ď", 0, 5}, {MEMBER(E), "E", 0, 6}, {MEMBER(F), "F", 0, 7},
    {MEMBER(G), "G", 0, 8}, {MEMBER(H), "H", 0, 9}, {MEMBER(I), "I", 0, 10},
    {MEMBER(J), "J", 1, 0}, {MEMBER(K), "K", 1, 1}, {MEMBER(l), "L", 1, 2}, {MEMBER(M), "M", 1, 3},
    {MEMBER(N), "N", 1, 4}, {MEMBER(NW), "Ň", 1, 5}, {MEMBER(O), "O", 1, 6}, {MEMBER(P), "P", 1, 7},
    {MEMBER(R), "R", 1, 9}, {MEMBER(RW), "Ř", 1, 10},
    {MEMBER(S), "S", 2, 0}, {MEMBER(SW), "Š", 2, 1}, {MEMBER(T), "T", 2, 2}, {MEMBER(TW), "Ť", 2, 3},
    {MEMBER(U), "U", 2, 4}, {MEMBER(V), "V", 2, 5}, {MEMBER(W), "W", 2, 6}, {MEMBER(X), "X", 2, 7},
    {MEMBER(Y), "Y", 2, 8}, {MEMBER(Z), "Z", 2, 9}, {MEMBER(ZW), "Ž", 2, 10},
    {MEMBER(Q), "Q", 1, 8},
};
// clang-format on

constexpr int StandardLefts[] = {0, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250};
// Eleven columns of 25 fill the standard client width: the last starts at 250 and ends at 275.
constexpr int StandardWidths[] = {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25};
// Rows are 24 apart but keys are 25 high, so neighbouring rows share one pixel line: the first row
// covers 309 to 333, where the second begins.
constexpr int StandardTops[] = {309, 333, 357};
// Each left edge is the one before plus its width, such as 62 + 30 = 92, and the last column ends
// at 308 + 30 = 338, the large client width. A change here needs the matching change in
// LargeWidths.
constexpr int LargeLefts[] = {0, 31, 62, 92, 123, 154, 185, 215, 246, 277, 308};
constexpr int LargeWidths[] = {31, 31, 30, 31, 31, 31, 30, 31, 31, 31, 30};
// The steps are 30 and 29 for keys 31 high, so the rows overlap by one and then two pixels. The
// last row ends at 398, just above the gauges at 399.
constexpr int LargeTops[] = {308, 338, 367};

// Combines a key's column and row with the arrays of the layout in use. `Q` in row 1, column 8
// gives 200, 333, 25, 25 in the standard layout and 246, 338, 31, 31 in the large one.
QRect keyGeometry(const Key& key)
{
    if (Large)
        return {LargeLefts[key.column], LargeTops[key.row], LargeWidths[key.column], 31};
    return {StandardLefts[key.column], StandardTops[key.row], StandardWidths[key.column], 25};
}

// Items of one menu must stay in display order, because menuBarHoldsTheFourMenus takes the
// expected order from these rows.
struct MenuItem {
    const char* name;
    Member member;
    // The object name of the menu that holds the item; it must equal a name in Menus, or the item
    // is missing from that menu's expected list.
    const char* menu;
    const char* caption; // nullptr for a separator
    // Text for QKeySequence; an empty string gives an empty sequence, which equals that of an
    // action without a shortcut.
    const char* shortcut;
    bool checkable;
    bool checked;
};

// The drop-down menus' items in display order.
const MenuItem MenuItems[] = {
    {MEMBER(Odzatku1), "Soubor1", "Znovu", "Ctrl+N", false, false},
    {MEMBER(Vytvoitvlastn1), "Soubor1", "Vytvořit vlastní", "", false, false},
    {MEMBER(N1), "Soubor1", nullptr, "", false, false},
    {MEMBER(Zvuky1), "Soubor1", "Zvuky", "Ctrl+S", true, true},
    {MEMBER(Hudba1), "Soubor1", "Hudba", "Ctrl+M", true, false},
    {MEMBER(N2), "Soubor1", nullptr, "", false, false},
    {MEMBER(Konec1), "Soubor1", "Konec", "Ctrl+X", false, false},
    {MEMBER(Slova1), "Hra1", "Slova", "", true, true},
    {MEMBER(Msta1), "Hra1", "Města", "", true, false},
    {MEMBER(Jmna1), "Hra1", "Jména", "", true, false},
    {MEMBER(Pota1), "Hra1", "Počítač", "", true, false},
    {MEMBER(Pslov1), "Hra1", "Přísloví", "", true, false},
    {MEMBER(Faunaaflra1), "Hra1", "Fauna a flóra", "", true, false},
    {MEMBER(N5), "Hra1", nullptr, "", false, false},
    {MEMBER(Vlastn1), "Hra1", "Vlastní", "", true, false},
    {MEMBER(Obtnost1), "Obtnost2", "Pro neandrtálce", "", true, false},
    {MEMBER(Prodti1), "Obtnost2", "Pro dítě", "", true, true},
    {MEMBER(Prognie1), "Obtnost2", "Pro chytrého", "", true, false},
    {MEMBER(Prolidskslovnk1), "Obtnost2", "Pro lidský slovník", "", true, false},
    {MEMBER(N3), "Obtnost2", nullptr, "", false, false},
    {MEMBER(Kolikslovbudehdat1), "Obtnost2", "Kolik slov budeš hádat?", "", false, false},
    {MEMBER(Nvod1), "Npovda1", "Návod", "Ctrl+H", false, false},
    {MEMBER(N4), "Npovda1", nullptr, "", false, false},
    {MEMBER(About1), "Npovda1", "About...", "Ctrl+A", false, false},
};

// One entry of the menu bar; the position of the row in Menus is the position expected in the bar.
struct Menu {
    const char* name;
    Member member;
    // The `&` marks the letter that opens the menu from the keyboard, and it is part of the title
    // that is compared.
    const char* title;
};

const Menu Menus[] = {
    {MEMBER(Soubor1), "&Soubor"},
    {MEMBER(Hra1), "&Co hádat"},
    {MEMBER(Obtnost2), "&Obtížnost"},
    {MEMBER(Npovda1), "&Nápověda"},
};
#undef MEMBER

// What the form stores for the code that applies pixel font heights and colours; an empty
// family means the control has no font of its own.
struct Look {
    const char* name;
    const char* family;
    bool bold;
    int standardHeight;
    int largeHeight;
    // nullptr becomes an empty string in the test data, which equals the text of a property that
    // was never set.
    const char* color;
    const char* fontColor;
};

// With an empty family the bold flag and the heights are not compared. Button3 shows this: in the
// standard layout it has no font of its own, so its `true` and 0 have no effect, while the large
// layout checks both.
const Look Looks[] = {
    {"TForm1", "MS Sans Serif", false, -11, -14, nullptr, nullptr},
    {"Label1", "MS Sans Serif", true, -11, -15, "#0000FF", "#FF0000"},
    {"Label2", "MS Sans Serif", true, -11, -15, "#0000FF", "#00FF00"},
    {"Label3", "MS Sans Serif", false, -11, -15, "#0000FF", "#0000FF"},
    {"Label4", "MS Sans Serif", false, -11, -15, "#0000FF", "#0000FF"},
    {"Label5", "MS Sans Serif", false, -11, -15, "#0000FF", "#0000FF"},
    {"Label6", "MS Sans Serif", false, -11, -15, "#0000FF", "#0000FF"},
    {"Label7", "MS Sans Serif", false, -11, -15, "#0000FF", "#0000FF"},
    {"Label8", "MS Sans Serif", false, -11, -15, "#0000FF", "#0000FF"},
    {"GroupBox1", "MS Sans Serif", false, -11, -15, "#0000FF", "#C0C0C0"},
    {"SpinEdit1", "MS Sans Serif", false, -11, -15, nullptr, "#000000"},
    {"Button1", "MS Sans Serif", true, -11, -15, nullptr, "#000000"},
    {"Button2", "Arial CE", true, -12, -15, nullptr, "#FF0000"},
    {"Button3", Large ? "MS Sans Serif" : "", true, 0, -13, nullptr, Large ? "#000000" : nullptr},
    {"GroupBox2", "", false, 0, 0, nullptr, nullptr},
    {"GroupBox3", "", false, 0, 0, nullptr, nullptr},
    {"Memo1", "", false, 0, 0, nullptr, nullptr},
    {"Memo2", "", false, 0, 0, nullptr, nullptr},
    {"Edit1", "", false, 0, 0, nullptr, nullptr},
    {"Gauge1", "", false, 0, 0, nullptr, nullptr},
    {"Gauge2", "", false, 0, 0, nullptr, nullptr},
    {"IMAGE0", "", false, 0, 0, nullptr, nullptr},
    {"ClientArea", "", false, 0, 0, nullptr, nullptr},
};

// The name is used twice: to find the control and as the name of the picture it must show.
struct PictureSetting {
    const char* name;
    bool standardAutoSize;
    bool largeAutoSize;
    const char* toolTip;
};

const PictureSetting Pictures[] = {
    {"IMAGE0", false, false, ""}, // follows the client area instead
    {"Image1", true, true, ""},          {"Image2", true, true, ""},
    {"Image3", true, true, ""},          {"Image4", true, true, ""},
    {"Image5", true, true, ""},          {"Image6", true, true, ""},
    {"Image7", true, true, ""},          {"Image8", true, true, ""},
    {"Image9", true, true, ""},          {"Image10", true, true, ""},
    {"Image11", false, false, ""},       {"Image12", true, true, ""},
    {"Image13", false, true, ""},        {"Image14", true, true, ""},
    {"Image15", true, true, ""},         {"Image16", false, true, "Uložit"},
    {"Image17", false, true, "Otevřít"}, {"Image18", false, true, "Nastavení textu"},
};

// children() lists more than controls, such as layouts and actions, and Qt's own helper widgets
// may have no name. Only named widgets are kept, in the order of the list, which is also the order
// Qt stacks them in.
QStringList namesOf(const QObjectList& objects)
{
    QStringList names;
    for (const QObject* object : objects)
        if (object->isWidgetType() && !object->objectName().isEmpty())
            names << object->objectName();
    return names;
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, calling initTestCase first and a
// slot ending in _data before the test it belongs to. The data functions may therefore use m_ui,
// which is filled by then.
class FormsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void windowIsTheFormWithItsStoredSettings();
    void controlHasItsClassParentGeometryAndStartVisibility_data();
    void controlHasItsClassParentGeometryAndStartVisibility();
    void letterKeyHasItsCaptionGeometryAndFont_data();
    void letterKeyHasItsCaptionGeometryAndFont();
    void childrenAreCreatedInDrawingOrder_data();
    void childrenAreCreatedInDrawingOrder();
    void tabOrderRunsThroughKeysThenBoxes();
    void controlCarriesItsFontAndColours_data();
    void controlCarriesItsFontAndColours();
    void pictureNamesItsResourceAndSizing_data();
    void pictureNamesItsResourceAndSizing();
    void controlShowsItsText_data();
    void controlShowsItsText();
    void pushButtonsAreDefaultButtons();
    void labelsKeepTheirAlignmentAndSize();
    void gaugesStartEmptyOfTenWords();
    void editorsHaveTheirScrollBarsAndLimits();
    void menuBarHoldsTheFourMenus();
    void menuItemIsInPlaceWithCaptionShortcutAndCheckMark_data();
    void menuItemIsInPlaceWithCaptionShortcutAndCheckMark();

private:
    QWidget* widget(const QString& name) const;

    // Owns the controls as its child widgets; m_ui only points at them, so the window has to last
    // as long as the tests use m_ui.
    QMainWindow m_window;
    wintest::Controls m_ui; // the controls as ui::setUpForm returns them
};

// Fills the window and keeps its controls in the form the accessors take. The later tests depend
// on this step.
void FormsTest::initTestCase() { m_ui = wintest::Controls::of(ui::setUpForm(m_window)); }

// findChild searches below the window but does not look at the window itself, so "TForm1" needs
// its own case. An unknown name gives nullptr.
QWidget* FormsTest::widget(const QString& name) const
{
    // The const_cast is needed because this method is const, while the result type has to fit the
    // non-const pointers that findChild returns.
    if (name == m_window.objectName())
        return const_cast<QMainWindow*>(&m_window);
    return m_window.findChild<QWidget*>(name);
}

void FormsTest::windowIsTheFormWithItsStoredSettings()
{
    QCOMPARE(m_window.objectName(), QStringLiteral("TForm1"));
    QCOMPARE(m_window.windowTitle(), QStringLiteral("Trapelka - Slova"));
    QCOMPARE(m_window.centralWidget(), m_ui.ClientArea);
    QCOMPARE(m_ui.ClientArea->objectName(), QStringLiteral("ClientArea"));
    QCOMPARE(m_window.menuBar(), m_ui.MainMenu1);
    QCOMPARE(m_ui.MainMenu1->objectName(), QStringLiteral("MainMenu1"));
    // A missing property would read as 0. None of the four values expected here is 0 in either
    // layout, so a property that was not stored fails too.
    QCOMPARE(m_window.property("clientWidth").toInt(), byLayout(275, 338));
    QCOMPARE(m_window.property("clientHeight").toInt(), byLayout(400, 419));
    QCOMPARE(m_window.property("formLeft").toInt(), byLayout(200, 209));
    QCOMPARE(m_window.property("formTop").toInt(), byLayout(-1, 60));
    // Matches the geometry table, where IMAGE0 covers the whole client area: 275 by 400, or 338 by
    // 419.
    QCOMPARE(m_ui.IMAGE0->property("alignClient").toBool(), true);
}

void FormsTest::controlHasItsClassParentGeometryAndStartVisibility_data()
{
    // The column types must be the ones named in QFETCH, and each row must supply its values in
    // this order.
    QTest::addColumn<QObject*>("member");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("hidden");
    // The row is tagged with the control's name, which the test reads back as the expected object
    // name.
    for (const Control& control : Controls)
        QTest::newRow(control.name) << control.member(m_ui) << control.className << control.parent
                                    << byLayout(control.standard, control.large) << (control.start == Hidden);
}

void FormsTest::controlHasItsClassParentGeometryAndStartVisibility()
{
    QFETCH(QObject*, member);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, hidden);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // The cast gives nullptr for an empty member as well as for an object that is no widget, so
    // the next line covers both.
    auto* control = qobject_cast<QWidget*>(member);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // Finds the control a second time by name from the window. A different result would mean that
    // the member is not in this window or that another widget of the same name comes first.
    QCOMPARE(widget(name), control);
    // Takes the exact class, where a cast would also accept a derived one: Memo1 must be a Memo,
    // Memo2 a plain QPlainTextEdit.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->geometry(), geometry);
    // isHidden tells whether the control itself was hidden. isVisible would be false for each
    // control here, because the window is never shown.
    QCOMPARE(control->isHidden(), hidden);
    // The stored property has to agree with the actual state; a property that is absent reads as
    // false and so fits a shown control.
    QCOMPARE(control->property("startHidden").toBool(), hidden);
}

void FormsTest::letterKeyHasItsCaptionGeometryAndFont_data()
{
    QTest::addColumn<QObject*>("member");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // Captions go through fromUtf8 because several of them have letters outside ASCII.
    for (const Key& key : Keys)
        QTest::newRow(key.name) << key.member(m_ui) << QString::fromUtf8(key.caption) << keyGeometry(key);
}

void FormsTest::letterKeyHasItsCaptionGeometryAndFont()
{
    QFETCH(QObject*, member);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    auto* key = qobject_cast<QPushButton*>(member);
    QVERIFY(key);
    QCOMPARE(key->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(key->parentWidget(), m_ui.ClientArea);
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->geometry(), geometry);
    QVERIFY(!key->isHidden());
    QVERIFY(!key->property("startHidden").toBool());
    // Without this attribute the family and weight could simply be inherited from a parent; it
    // proves that the key was given a font.
    QVERIFY(key->testAttribute(Qt::WA_SetFont));
    QCOMPARE(key->font().family(), QStringLiteral("System"));
    QVERIFY(key->font().bold());
    QCOMPARE(key->property("fontHeight").toInt(), byLayout(-13, -17));
    QCOMPARE(key->property("fontColor").toString(), QStringLiteral("#000000"));
    // Asks for the absence of the property, not for an empty value: a key stores a font colour but
    // no background colour.
    QVERIFY(!key->property("color").isValid());
}

void FormsTest::childrenAreCreatedInDrawingOrder_data()
{
    QTest::addColumn<QStringList>("expected");
    // Table order is not quite creation order on the window. The group boxes are left out at first
    // and added after the letter keys. In the large layout Image11 moves from index 13 to index
    // 25, where Gauge2 stood; Gauge2 slips to 24, so Image11 comes right after it.
    QStringList window;
    for (const Control& control : Controls)
        if (QByteArrayView(control.parent) == "ClientArea"
            && QByteArrayView(control.name).startsWith("GroupBox") == false)
            window << control.name;
    // The large-font layout draws Image11 last of all graphic controls.
    if (Large)
        window.move(window.indexOf("Image11"), window.indexOf("Gauge2"));
    // The keys come after the graphic controls, in the order of their own table, with `Q` at the
    // end.
    for (const Key& key : Keys)
        window << key.name;
    window << "GroupBox1"
           << "GroupBox2"
           << "GroupBox3";
    QTest::newRow("ClientArea") << window;
    // Inside a group box no reordering is needed in either layout: the table's rows for that
    // parent already are the expected list.
    for (const char* box : {"GroupBox1", "GroupBox2", "GroupBox3"}) {
        QStringList children;
        for (const Control& control : Controls)
            if (QByteArrayView(control.parent) == box)
                children << control.name;
        QTest::newRow(box) << children;
    }
}

void FormsTest::childrenAreCreatedInDrawingOrder()
{
    QFETCH(QStringList, expected);
    const QWidget* parent = widget(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(parent);
    // The lists are compared whole, so a named widget too many fails just like a missing or
    // misplaced one.
    QCOMPARE(namesOf(parent->children()), expected);
}

void FormsTest::tabOrderRunsThroughKeysThenBoxes()
{
    QStringList expected;
    for (const Key& key : Keys)
        expected << key.name;
    // The controls in the boxes follow the 33 keys box by box. This differs from creation order:
    // Button2 is created after the pictures and panels, which do not appear here.
    expected << "SpinEdit1"
             << "Button1"
             << "Memo1"
             << "Edit1"
             << "Button2"
             << "Memo2"
             << "Button3";

    // Qt links the widgets of a window in a closed ring that also holds labels, pictures and inner
    // parts of editors. Names that are not expected are passed over, so only the relative order of
    // the listed controls counts.
    QStringList chain;
    QWidget* at = m_ui.A;
    // The condition is tested after the step because the walk starts and ends at the same key; a
    // test before it would stop at once.
    do {
        if (expected.contains(at->objectName()) && !chain.contains(at->objectName()))
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != m_ui.A);
    QCOMPARE(chain, expected);
    // The ring contains widgets whether or not Tab may stop at them, so a right order alone does
    // not prove that a control can be reached.
    for (const QString& name : std::as_const(expected))
        QVERIFY2(widget(name)->focusPolicy() & Qt::TabFocus, qPrintable(name));
}

void FormsTest::controlCarriesItsFontAndColours_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("fontColor");
    // Colours that are nullptr in the table arrive as empty strings, so they need no column of
    // their own.
    for (const Look& look : Looks)
        QTest::newRow(look.name) << look.family << look.bold << byLayout(look.standardHeight, look.largeHeight)
                                 << look.color << look.fontColor;
}

void FormsTest::controlCarriesItsFontAndColours()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(int, height);
    QFETCH(QString, color);
    QFETCH(QString, fontColor);
    const QWidget* control = widget(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // The table's empty family asks for proof that no font was set: neither Qt's attribute nor the
    // stored height may exist. Comparing font() would prove little, since it also returns an
    // inherited font.
    if (family.isEmpty()) {
        QVERIFY(!control->testAttribute(Qt::WA_SetFont));
        QVERIFY(!control->property("fontHeight").isValid());
    } else {
        QVERIFY(control->testAttribute(Qt::WA_SetFont));
        QCOMPARE(control->font().family(), family);
        QCOMPARE(control->font().bold(), bold);
        // Heights are compared as stored, with their minus sign: Label1 has -11 in the standard
        // layout and -15 in the large one.
        QCOMPARE(control->property("fontHeight").toInt(), height);
    }
    // Stands outside the branch, so controls without a font of their own are also checked for
    // stray colours.
    QCOMPARE(control->property("color").toString(), color);
    QCOMPARE(control->property("fontColor").toString(), fontColor);
}

void FormsTest::pictureNamesItsResourceAndSizing_data()
{
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<QString>("toolTip");
    // Tooltips have accented letters, as in "Otevřít", and so are read as UTF-8.
    for (const PictureSetting& picture : Pictures)
        QTest::newRow(picture.name) << byLayout(picture.standardAutoSize, picture.largeAutoSize)
                                    << QString::fromUtf8(picture.toolTip);
}

void FormsTest::pictureNamesItsResourceAndSizing()
{
    QFETCH(bool, autoSize);
    QFETCH(QString, toolTip);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Searches by class as well as by name, so a control of the right name but another class is
    // not found and fails on the next line.
    const auto* picture = m_window.findChild<Picture*>(name);
    QVERIFY(picture);
    // The picture's resource has the same name as its control, which is why the table has no
    // column for it.
    QCOMPARE(picture->picture(), name);
    QCOMPARE(picture->autoSize(), autoSize);
    QCOMPARE(picture->toolTip(), toolTip);
}

void FormsTest::controlShowsItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << QStringLiteral("Hledané slovo:");
    // A null QString equals an empty one in the comparison, so this row asks for a label without
    // text.
    QTest::newRow("Label2") << QString();
    QTest::newRow("Label3") << QStringLiteral("0");
    QTest::newRow("Label4") << QStringLiteral("-----");
    QTest::newRow("Label5") << QStringLiteral("-----");
    QTest::newRow("Label6") << QStringLiteral("-----");
    QTest::newRow("Label7") << QStringLiteral("-----");
    QTest::newRow("Label8") << QString();
    QTest::newRow("GroupBox1") << QStringLiteral("Kolik slov budeš hádat?");
    // The two layouts have different wording here, and the standard text ends with a colon and a
    // space that belong to the comparison.
    QTest::newRow("GroupBox2") << byLayout(QStringLiteral("Zde pod sebe zadávej svá slova psaná velkými písmeny: "),
                                           QStringLiteral("Pod sebe zadávej svá slova psaná velkými písmeny"));
    QTest::newRow("GroupBox3") << QStringLiteral("Nápověda neboli HELP");
    QTest::newRow("Button1") << QStringLiteral("OK");
    QTest::newRow("Button2") << QStringLiteral("Hotovo");
    QTest::newRow("Button3") << QStringLiteral("OK");
    QTest::newRow("Memo1") << QString();
    QTest::newRow("Edit1") << QString();
}

void FormsTest::controlShowsItsText()
{
    QFETCH(QString, text);
    const QWidget* control = widget(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    // The text is under a different property in each kind of control. Memo1 takes the "plainText"
    // branch although its class is Memo, because the cast accepts derived classes; labels, line
    // edits and buttons fall through to "text".
    const char* property = qobject_cast<const QGroupBox*>(control)        ? "title"
                           : qobject_cast<const QPlainTextEdit*>(control) ? "plainText"
                                                                          : "text";
    QCOMPARE(control->property(property).toString(), text);
}

void FormsTest::pushButtonsAreDefaultButtons()
{
    // The search goes down through the group boxes too, so it finds the 33 letter keys and also
    // Button1, Button2 and Button3. A button added to the form changes this count.
    const QList<QPushButton*> buttons = m_ui.ClientArea->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 33 + 3);
    for (const QPushButton* button : buttons) {
        // The flag is read from each button by itself, and all 36 must have it at the same time.
        QVERIFY2(button->isDefault(), qPrintable(button->objectName()));
        QVERIFY2(button->autoDefault(), qPrintable(button->objectName()));
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        // In a button's text `&` would mark a shortcut letter and not be drawn, so its absence
        // means that the stored text is what the user sees.
        QVERIFY2(!button->text().contains(QLatin1Char('&')), qPrintable(button->objectName()));
    }
}

void FormsTest::labelsKeepTheirAlignmentAndSize()
{
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    QCOMPARE(m_ui.Label1->alignment(), centred);
    QCOMPARE(m_ui.Label2->alignment(), centred);
    QVERIFY(!m_ui.Label2->wordWrap());
    // An absent property also reads as false, so these two lines only rule out a label that is
    // marked to fit its text.
    QVERIFY(!m_ui.Label1->property("autoSize").toBool());
    QVERIFY(!m_ui.Label2->property("autoSize").toBool());
    // These six must store autoSize as true; here a missing property fails, unlike for the two
    // labels above.
    for (QLabel* label : {m_ui.Label3, m_ui.Label4, m_ui.Label5, m_ui.Label6, m_ui.Label7, m_ui.Label8}) {
        QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QVERIFY2(label->property("autoSize").toBool(), qPrintable(label->objectName()));
        QVERIFY(!label->wordWrap());
    }
}

void FormsTest::gaugesStartEmptyOfTenWords()
{
    // The foreground colour is the only setting in which the two gauges differ: white for the
    // first and pure green for the second. The loop checks what they share.
    QCOMPARE(m_ui.Gauge1->foreColor(), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(m_ui.Gauge2->foreColor(), QColor(0x00, 0xFF, 0x00));
    for (const GaugeWidget* gauge : {m_ui.Gauge1, m_ui.Gauge2}) {
        QCOMPARE(gauge->backColor(), QColor(0, 0, 0));
        // The same 10 is the value SpinEdit1 starts with, as editorsHaveTheirScrollBarsAndLimits
        // checks; a change to one default calls for a look at the other.
        QCOMPARE(gauge->maxValue(), 10);
        QCOMPARE(gauge->progress(), 0);
        QVERIFY(gauge->toolTip().isEmpty());
    }
}

void FormsTest::editorsHaveTheirScrollBarsAndLimits()
{
    // Both ends belong to the range, so the box itself takes no 0 and no negative number.
    QCOMPARE(m_ui.SpinEdit1->minimum(), 1);
    QCOMPARE(m_ui.SpinEdit1->maximum(), 10000);
    QCOMPARE(m_ui.SpinEdit1->value(), 10);
    QVERIFY(!m_ui.SpinEdit1->hasFrame());
    // Of the text fields only Memo1 can be typed into; Edit1 and Memo2 just show text.
    QVERIFY(m_ui.Edit1->isReadOnly());
    QVERIFY(!m_ui.Memo1->isReadOnly());
    QVERIFY(m_ui.Memo2->isReadOnly());
    // The cast gives both list entries the same type, which the braced list needs: Memo1 is
    // declared with a derived class.
    for (const QPlainTextEdit* memo : {static_cast<QPlainTextEdit*>(m_ui.Memo1), m_ui.Memo2}) {
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
}

void FormsTest::menuBarHoldsTheFourMenus()
{
    const QList<QAction*> entries = m_ui.MainMenu1->actions();
    // The sizes are compared first because the loop uses the position in the bar as an index into
    // Menus.
    QCOMPARE(entries.size(), int(std::size(Menus)));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* menu = qobject_cast<QMenu*>(Menus[i].member(m_ui));
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QString::fromLatin1(Menus[i].name));
        // Comparing the action itself proves the position: the entry must be the one that opens
        // this very menu, not another with the same title.
        QCOMPARE(entries[i], menu->menuAction());
        QCOMPARE(menu->title(), QString::fromUtf8(Menus[i].title));

        QStringList expected;
        // Collects this menu's rows in table order, so the comparison below covers the items'
        // order as well as their presence.
        for (const MenuItem& item : MenuItems)
            if (QByteArrayView(item.menu) == Menus[i].name)
                expected << item.name;
        QStringList items;
        // Separators are actions with object names of their own, such as N1, and therefore count
        // in the order.
        for (const QAction* action : menu->actions())
            items << action->objectName();
        QCOMPARE(items, expected);
    }
}

void FormsTest::menuItemIsInPlaceWithCaptionShortcutAndCheckMark_data()
{
    QTest::addColumn<QObject*>("member");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    // A row without a caption stands for a separator: its separator column is true and its
    // expected text is empty. The nullptr has to be replaced before the conversion, as the test
    // compares text for separators too.
    for (const MenuItem& item : MenuItems)
        QTest::newRow(item.name) << item.member(m_ui) << item.menu << (item.caption == nullptr)
                                 << QString::fromUtf8(item.caption ? item.caption : "")
                                 << QKeySequence(QString::fromLatin1(item.shortcut)) << item.checkable << item.checked;
}

void FormsTest::menuItemIsInPlaceWithCaptionShortcutAndCheckMark()
{
    QFETCH(QObject*, member);
    QFETCH(QString, menu);
    QFETCH(bool, separator);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    auto* action = qobject_cast<QAction*>(member);
    QVERIFY(action);
    QCOMPARE(action->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    // Only membership is checked here; the position within the menu is covered by
    // menuBarHoldsTheFourMenus.
    QVERIFY(widget(menu)->actions().contains(action));
    QCOMPARE(action->isSeparator(), separator);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->isCheckable(), checkable);
    // This is the state at start: one item is checked in Hra1 and one in Obtnost2, and in Soubor1
    // Zvuky1 is on while Hudba1 is off.
    QCOMPARE(action->isChecked(), checked);
    QVERIFY(action->isEnabled());
    // Without an action group Qt does not clear the other check marks when one item is checked, so
    // whoever handles a choice in these menus has to do it.
    QVERIFY(!action->actionGroup());
}

// The .moc file included below has the meta-object code for FormsTest. It is needed here because
// the class with Q_OBJECT is declared in a source file, not in a header.
TRAPELKA_TEST_MAIN(FormsTest);
#include "forms_test.moc"
