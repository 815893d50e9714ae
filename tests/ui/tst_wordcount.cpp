// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-count box of the real window, typed into key by key: while it has the focus it
// takes any whole number and the rules read that number; when the focus moves on, a number
// outside 1..10000 becomes the nearer bound, and the game ends at the count the box shows. A
// text that is no number stays as typed and counts as 1.
#include <QMenu>
#include <QSpinBox>

#include <algorithm>
#include <climits>

#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"

using wintest::Window;

namespace {

struct Typing {
    const char* name;
    const char* keys;       // typed one by one into the emptied box
    const char* shown;      // the box's text while it still has the focus
    int read;               // what the rules read then
    const char* shownAfter; // the box's text once the focus has moved on
    int readAfter;          // what the rules read then
};

const Typing Typings[] = {
    {"five digits above the range", "20000", "20000", 20000, "10000", 10000},
    {"zero", "0", "0", 0, "1", 1},
    {"a negative number", "-5", "-5", -5, "1", 1},
    {"digits too many for an int", "99999999999999999999", "99999999999999999999", INT_MAX, "10000", 10000},
    {"a negative run too long for an int", "-99999999999999999999", "-99999999999999999999", INT_MIN, "1", 1},
    {"just above the range", "10001", "10001", 10001, "10000", 10000},
    {"the maximum", "10000", "10000", 10000, "10000", 10000},
    {"the minimum", "1", "1", 1, "1", 1},
    {"a number within the range", "250", "250", 250, "250", 250},
    {"a plus sign", "+7", "+7", 7, "7", 7},
    {"leading zeros", "0042", "0042", 42, "42", 42},
    {"letters and spaces are refused", "2a 5x0", "250", 250, "250", 250},
    {"a sign inside the digits is refused", "12-3", "123", 123, "123", 123},
    {"nothing typed", "", "", 1, "", 1},
    {"a sign alone", "-", "-", 1, "-", 1},
    {"a plus sign alone", "+", "+", 1, "+", 1},
    {"a sign alone after letters", "x-", "-", 1, "-", 1},
};

bool isGameEnd(const ui::BoxRequest& box)
{
    return box.kind == ui::BoxKind::Custom && box.text.startsWith(QStringLiteral("Vyhráls na "));
}

} // namespace

class WordCountTest : public QObject {
    Q_OBJECT

    Window fx;
    QList<ui::BoxRequest> seen;

    wintest::Controls& f() { return fx.f(); }
    QSpinBox* box() { return f().SpinEdit1; }

    // Opens the word-count box and gives it the focus as Tab does, which selects its text.
    [[nodiscard]] bool focusTheBox()
    {
        f().Kolikslovbudehdat1->trigger();
        box()->setFocus(Qt::TabFocusReason);
        return f().GroupBox1->isVisible() && box()->hasFocus();
    }

    // Empties the focused box, whose text the focus selected, and types `keys` into it one by one.
    void typeIntoTheBox(const QString& keys)
    {
        QTest::keyClick(box(), Qt::Key_Backspace);
        Window::type(box(), keys);
    }

    // The most puzzles that a check plays to find where the game ends: more than the
    // largest count that a row reaches. A larger count shows in the finished gauge.
    static constexpr int MostPlayed = 260;

    // The rules read `count` words: "Znovu" gives the count to the finished gauge, and the
    // game ends at a puzzle start that finds that many finished and not one before. The
    // puzzles are won with Enter in the box, which presses the first letter key, "A", and
    // leaves the box its focus and its text.
    void checkTheRulesRead(int count)
    {
        int finished = f().Label3->text().toInt();
        seen.clear();
        f().Odzatku1->trigger();
        QCOMPARE(f().Gauge2->maxValue(), std::max(count, 0));
        bool ended = std::any_of(seen.begin(), seen.end(), isGameEnd);
        QVERIFY2(ended == (finished >= count), ended ? "the game ended early" : "the game did not end at the count");
        if (ended)
            finished = 0;
        for (int played = 0; played < MostPlayed && !ended; ++played) {
            seen.clear();
            QTest::keyClick(box(), Qt::Key_Return);
            ++finished;
            QVERIFY2(!seen.isEmpty() && seen[0].kind == ui::BoxKind::Warning, "Enter won no puzzle");
            ended = std::any_of(seen.begin(), seen.end(), isGameEnd);
            QVERIFY2(ended == (finished >= count),
                     ended ? "the game ended early" : "the game did not end at the count");
        }
    }

private slots:
    void init()
    {
        seen.clear();
        fx.create();
        fx.onBox = [this](const ui::BoxRequest& request) { seen.append(request); };
        QVERIFY(fx.show());
        f().Zvuky1->setChecked(false);
        QVERIFY(fx.startWith(QStringLiteral("A"))); // one key wins each puzzle
    }

    void cleanup() { fx.destroy(); }

    void theBoxTakesAnyWholeNumberAndCorrectsItWhenTheFocusLeaves_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<int>("readAfter");
        for (const Typing& row : Typings)
            QTest::newRow(row.name) << QString::fromLatin1(row.keys) << QString::fromLatin1(row.shown) << row.read
                                    << QString::fromLatin1(row.shownAfter) << row.readAfter;
    }

    void theBoxTakesAnyWholeNumberAndCorrectsItWhenTheFocusLeaves()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, read);
        QFETCH(QString, shownAfter);
        QFETCH(int, readAfter);

        QVERIFY(focusTheBox());
        typeIntoTheBox(keys);
        QCOMPARE(box()->text(), shown);

        // Read while the focus stays in the box: the number as typed.
        checkTheRulesRead(read);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(box()->hasFocus());
        QCOMPARE(box()->text(), shown);

        QTest::keyClick(box(), Qt::Key_Tab);
        QVERIFY(!box()->hasFocus());
        QCOMPARE(box()->text(), shownAfter);
        bool isNumber = false;
        shownAfter.toInt(&isNumber);
        if (isNumber)
            QCOMPARE(box()->value(), readAfter);
        checkTheRulesRead(readAfter);
        if (QTest::currentTestFailed())
            return;

        // "OK" gives both gauges the number that the box shows, and the box keeps its text.
        Window::click(f().Button1);
        QVERIFY(f().GroupBox1->isHidden());
        QCOMPARE(f().Gauge1->maxValue(), readAfter);
        QCOMPARE(f().Gauge2->maxValue(), readAfter);
        QCOMPARE(box()->text(), shownAfter);
        f().Kolikslovbudehdat1->trigger();
        QCOMPARE(box()->text(), shownAfter);
    }

    void everyWayOfMovingTheFocusOnCorrectsTheNumber_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after"); // the box's text once the focus has moved on
        QTest::addColumn<int>("read");      // what "OK" and the rules read then
        for (const char* way : {"Tab", "Shift+Tab", "a click on OK", "a click on a letter key"}) {
            const QString name = QString::fromLatin1(way);
            QTest::newRow(way) << name << QStringLiteral("20000") << QStringLiteral("10000") << 10000;
            QTest::addRow("%s, a sign alone", way) << name << QStringLiteral("-") << QStringLiteral("-") << 1;
            QTest::addRow("%s, nothing typed", way) << name << QString() << QString() << 1;
        }
    }

    void everyWayOfMovingTheFocusOnCorrectsTheNumber()
    {
        QFETCH(QString, way);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(int, read);
        QVERIFY(focusTheBox());
        typeIntoTheBox(typed);
        QCOMPARE(box()->text(), typed);

        if (way == QLatin1String("Tab")) {
            QTest::keyClick(box(), Qt::Key_Tab);
        } else if (way == QLatin1String("Shift+Tab")) {
            QTest::keyClick(box(), Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (way == QLatin1String("a click on OK")) {
            Window::click(f().Button1);
            QCOMPARE(f().Gauge1->maxValue(), read);
            QCOMPARE(f().Gauge2->maxValue(), read);
        } else {
            const qsizetype before = fx.boxes.size();
            Window::click(f().A); // a guess, which wins "A"
            // A game of one word ends with that win: its score is shown and the count starts again.
            QCOMPARE(fx.boxes.size(), before + (read == 1 ? 2 : 1));
            QCOMPARE(f().Label3->text(), read == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        }
        QVERIFY(!box()->hasFocus());
        QCOMPARE(box()->text(), after);
        if (read > 1)
            QCOMPARE(box()->value(), read);
        checkTheRulesRead(read);
    }

    // Enter in the box presses the first letter key, as with no button focused, and leaves
    // the number as typed.
    void enterLeavesTheTypedNumberAlone()
    {
        QVERIFY(focusTheBox());
        typeIntoTheBox(QStringLiteral("20000"));
        QCOMPARE(f().Label3->text(), QStringLiteral("0"));
        QTest::keyClick(box(), Qt::Key_Return);
        QCOMPARE(f().Label3->text(), QStringLiteral("1")); // "A" was pressed, and won the word "A"
        QVERIFY(box()->hasFocus());
        QCOMPARE(box()->text(), QStringLiteral("20000"));
        checkTheRulesRead(20000);
    }

    // A menu opened over the window, another window in front and the taskbar take the focus
    // only for a while: the number stays as typed until the focus moves to another control.
    void aMenuAnotherWindowOrTheTaskbarLeaveTheTypedNumberAlone()
    {
        QVERIFY(focusTheBox());
        typeIntoTheBox(QStringLiteral("20000"));

        QMenu* menu = f().Soubor1;
        menu->popup(fx.w->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(box()->text(), QStringLiteral("20000"));
        menu->hide();
        QVERIFY(box()->hasFocus());
        QCOMPARE(box()->text(), QStringLiteral("20000"));

        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(box()->text(), QStringLiteral("20000"));
        fx.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.w.get()));
        QVERIFY(box()->hasFocus());
        QCOMPARE(box()->text(), QStringLiteral("20000"));

        // Sent to the taskbar and back: the controls are hidden meanwhile, the focus stays.
        fx.w->showMinimized();
        QCOMPARE(box()->text(), QStringLiteral("20000"));
        fx.w->showNormal();
        fx.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx.w.get()));
        QVERIFY(box()->hasFocus());
        QCOMPARE(box()->text(), QStringLiteral("20000"));
        checkTheRulesRead(20000);

        QTest::keyClick(box(), Qt::Key_Tab);
        QCOMPARE(box()->text(), QStringLiteral("10000"));
    }

    // The arrows step within the range; from a number outside it they go to the nearer bound.
    void theArrowsStayWithinTheRange_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("shown");
        const struct {
            const char* name;
            const char* keys;
            Qt::Key arrow;
            const char* shown;
        } rows[] = {
            {"up from 10", "10", Qt::Key_Up, "11"},
            {"down from 10", "10", Qt::Key_Down, "9"},
            {"up at the maximum", "10000", Qt::Key_Up, "10000"},
            {"down at the minimum", "1", Qt::Key_Down, "1"},
            {"up from above the range", "20000", Qt::Key_Up, "10000"},
            {"down from zero", "0", Qt::Key_Down, "1"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.keys) << int(row.arrow)
                                    << QString::fromLatin1(row.shown);
    }

    void theArrowsStayWithinTheRange()
    {
        QFETCH(QString, keys);
        QFETCH(int, arrow);
        QFETCH(QString, shown);
        QVERIFY(focusTheBox());
        typeIntoTheBox(keys);
        QTest::keyClick(box(), Qt::Key(arrow));
        QCOMPARE(box()->text(), shown);
        QTest::keyClick(box(), Qt::Key_Tab);
        QCOMPARE(box()->text(), shown);
    }
};

TRAPELKA_TEST_MAIN(WordCountTest);
#include "tst_wordcount.moc"
