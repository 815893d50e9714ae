// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The boundary queries that assistive technology asks of a text (the character, word,
// sentence, line or paragraph before, at or after an offset): the rule itself on chosen
// texts, and every query at every offset of every text of the real window, each of which
// must answer, with a stretch that lies in the text and that the text holds.
#include <QAccessible>
#include <QSpinBox>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "tests/support/testentry.h"
#include "tests/ui/windowfixture.h"
#include "ui/accessibletext.h"
#include "ui/widgets/memo.h"

namespace {

using Boundary = QAccessible::TextBoundaryType;
using ui::TextRelation;

// NoBoundary takes part as a unit of its own, the whole text, so the loop over this array asks for
// it as well.
const Boundary allBoundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                  QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                  QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

// These names serve only the fault and hang messages. NoBoundary has no case of its own and falls
// to the default.
const char* boundaryName(Boundary boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary: return "character";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::LineBoundary: return "line";
    case QAccessible::ParagraphBoundary: return "paragraph";
    default: return "whole text";
    }
}

const char* relationName(TextRelation relation)
{
    return relation == TextRelation::Before ? "before" : relation == TextRelation::At ? "at" : "after";
}

// A query that never returns would hang the whole test; this ends the process instead,
// once one query has run for a minute, with that query named in one line.
class HangGuard {
public:
    // The thread starts in the initialiser list and uses the other members at once, which works
    // because `watcher` is declared last and so is built after them.
    HangGuard()
        : watcher([this] {
              // The lock is held for the whole loop except while wait_for sleeps, so `running` and
              // `since` are always read as a matching pair.
              std::unique_lock lock(mutex);
              while (!done) {
                  // Each round remembers the count it began with. A changed count means a new
                  // query was asked, and the minute starts again; only a full minute with neither
                  // a change nor `done` makes wait_for return false. The minute runs from one
                  // asking() to the next, since nothing reports that an answer arrived.
                  const auto started = since;
                  if (finished.wait_for(lock, std::chrono::minutes(1), [&] { return done || since != started; }))
                      continue;
                  std::fprintf(stderr, "FAIL: no answer to %s\n", running.c_str());
                  // _Exit need not flush open streams, so the message is pushed out first.
                  std::fflush(stderr);
                  // The main thread may be stuck inside the query and can neither unwind nor be
                  // joined, so the process ends without running destructors or exit handlers.
                  std::_Exit(1);
              }
          })
    {}
    ~HangGuard()
    {
        {
            // Setting the flag under the mutex keeps the watcher from missing it between testing
            // its condition and going to sleep.
            std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_one();
        // Destroying a thread that is still joinable would call std::terminate. The join also
        // keeps the members alive until the watcher has stopped using them.
        watcher.join();
    }
    // Call this just before each query: the text given here is what the watcher prints if the
    // query does not return.
    void asking(const QString& query)
    {
        {
            std::lock_guard lock(mutex);
            running = query.toStdString();
            // The watcher compares this count and not the text, so asking the same query twice
            // still counts as progress.
            ++since;
        }
        finished.notify_one();
    }

private:
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    unsigned long since = 0; // counts the queries asked
    std::string running;
    // Must stay the last member, because its thread uses all those above from the moment it is
    // constructed.
    std::thread watcher;
};

// One reply of the interface: the text it returned and the half-open stretch from `start` to `end`
// that it reported.
struct Answer {
    QString text;
    int start;
    int end;
};

Answer ask(QAccessibleTextInterface* iface, int offset, Boundary boundary, TextRelation relation)
{
    // -7 is neither an offset in the text nor the -1 that stands for no unit. If the interface
    // leaves a position unwritten, the range check in checkEveryQuery reports it.
    Answer answer{{}, -7, -7};
    switch (relation) {
    case TextRelation::Before:
        answer.text = iface->textBeforeOffset(offset, boundary, &answer.start, &answer.end);
        break;
    case TextRelation::At: answer.text = iface->textAtOffset(offset, boundary, &answer.start, &answer.end); break;
    case TextRelation::After: answer.text = iface->textAfterOffset(offset, boundary, &answer.start, &answer.end); break;
    }
    return answer;
}

// Every query of `iface` at every offset from before the start to beyond the end (in a
// long text, its first and last 300 offsets and every 37th between them): each
// answers; a stretch lies within the text and is the text it returns; the unit at an offset
// holds it; the unit before ends and the unit after starts where the unit at does; the
// units at successive offsets cover the text without a gap. Returns the first fault found.
QString checkEveryQuery(QAccessibleTextInterface* iface, const QString& what, HangGuard& guard)
{
    // Length and text are read once and every answer is compared with them, so the text must not
    // change while the check runs.
    const int length = iface->characterCount();
    const QString all = iface->text(0, length);
    // With a length of 1000, offsets go one by one to 300, then 337, 374 and so on to 670. The
    // next step would be 707 but is cut to 700, so the last 300 offsets are not entered late. From
    // there steps are single again. A text of up to 600 characters is visited at every offset.
    const auto next = [length](int offset) {
        return offset < 300 || offset + 300 >= length ? offset + 1 : std::min(offset + 37, length - 300);
    };
    for (Boundary boundary : allBoundaries) {
        const QString kind = QString::fromLatin1(boundaryName(boundary));
        // The range takes in the special offsets -1 and -2, and on both sides offsets that lie
        // outside the text: -4 and -3, and length + 1 to length + 3.
        for (int offset = -4; offset <= length + 3; offset = next(offset)) {
            // Indexed by the numeric value of the relation. The three answers are collected first
            // because the checks after the inner loop compare them with each other.
            Answer found[3];
            for (TextRelation relation : {TextRelation::Before, TextRelation::At, TextRelation::After}) {
                const QString query = QStringLiteral("the %1 %2 offset %3 of %4 %5")
                                          .arg(kind, QLatin1String(relationName(relation)))
                                          .arg(offset)
                                          .arg(what, all.left(40));
                // Announced before the call, since a query that hangs never gets to a later line.
                guard.asking(query);
                const Answer answer = ask(iface, offset, boundary, relation);
                // Stored before the tests below, so that an answer of "no such unit" also reaches
                // the comparison of the three.
                found[int(relation)] = answer;
                // A pair of -1 means that there is no such unit, and then the text must be empty
                // too. A single -1 does not pass here and fails the range check that follows.
                if (answer.start == -1 && answer.end == -1) {
                    if (!answer.text.isEmpty())
                        return query + QStringLiteral(": text %1 without a place").arg(answer.text);
                    continue;
                }
                // This comes before the text comparison because mid() would clip a bad range or
                // read a negative length as "to the end", and could hide the fault.
                if (answer.start < 0 || answer.start > answer.end || answer.end > length)
                    return query + QStringLiteral(": stretch %1..%2").arg(answer.start).arg(answer.end);
                if (answer.text != all.mid(answer.start, answer.end - answer.start))
                    return query
                           + QStringLiteral(": %1 is not the text at %2..%3")
                                 .arg(answer.text)
                                 .arg(answer.start)
                                 .arg(answer.end);
            }
            // Two negative offsets have a meaning: -1 is the end of the text and -2 the cursor.
            // Others, such as -3, stay negative and count as outside.
            const int place = offset == -1 ? length : offset == -2 ? iface->cursorPosition() : offset;
            const Answer& at = found[int(TextRelation::At)];
            const Answer& before = found[int(TextRelation::Before)];
            const Answer& after = found[int(TextRelation::After)];
            const QString where =
                QStringLiteral("the %1 at offset %2 of %3 %4").arg(kind).arg(offset).arg(what, all.left(40));
            // An offset equal to the length is still a place in the text; only beyond it must all
            // three answers be missing. Looking at `start` is enough, as the loop above accepts -1
            // there only together with -1 as the end.
            if (place < 0 || place > length) {
                if (at.start != -1 || before.start != -1 || after.start != -1)
                    return where + QStringLiteral(": an answer outside the text");
                continue;
            }
            // The end may equal the place here, because at the end of the text the last unit, or
            // an empty one, answers: in a ten-character path, offset 10 gives 0..10.
            if (at.start < 0 || at.start > place || at.end < place)
                return where + QStringLiteral(": stretch %1..%2").arg(at.start).arg(at.end);
            // Anywhere before the end, the unit must contain the character at the place, so its
            // end has to lie beyond it.
            if (place < length && at.end == place)
                return where + QStringLiteral(": empty before the end");
            // The whole text is not one of a row of units, so the comparison with neighbours below
            // does not apply to it.
            if (boundary == QAccessible::NoBoundary)
                continue;
            if (before.start >= 0 && before.end != at.start)
                return where + QStringLiteral(": the unit before ends at %1, not %2").arg(before.end).arg(at.start);
            // The unit before may be missing only when the unit at the offset starts the text.
            if (before.start < 0 && at.start > 0)
                return where + QStringLiteral(": no unit before %1").arg(at.start);
            // A unit after may be empty: after the last of four characters comes 4..4, which still
            // starts where that character ends.
            if (after.start >= 0 && after.start != at.end)
                return where + QStringLiteral(": the unit after starts at %1, not %2").arg(after.start).arg(at.end);
            if (after.start < 0 && at.end < length)
                return where + QStringLiteral(": no unit after %1").arg(at.end);
        }
    }
    // An empty string means that no fault was found; the callers test for that and print anything
    // else.
    return {};
}

} // namespace

class AccessibleTextTest : public QObject {
    Q_OBJECT

    wintest::Window fx;
    wintest::Controls& f() { return fx.f(); }

    // Returns null when the object has no accessible interface or that interface offers no text,
    // so callers verify the result before use. Qt keeps ownership of the interface.
    static QAccessibleTextInterface* textOf(QObject* object)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        return iface ? iface->textInterface() : nullptr;
    }

private slots:
    // Qt Test runs this before every test function and every data row, so each starts with a fresh
    // window and no text or word left over from another.
    void init()
    {
        fx.create();
        QVERIFY(fx.show());
    }

    void cleanup() { fx.destroy(); }

    void theUnitOfAnOffset_data()
    {
        // The values of each row below must follow the order of these columns. Enumerations travel
        // as int and are cast back in the test; an expected -1 and -1 means no such unit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("relation");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("mask");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");

        const int before = int(TextRelation::Before), at = int(TextRelation::At), after = int(TextRelation::After);
        const int chars = QAccessible::CharBoundary, words = QAccessible::WordBoundary,
                  sentences = QAccessible::SentenceBoundary, lines = QAccessible::LineBoundary,
                  paragraphs = QAccessible::ParagraphBoundary, whole = QAccessible::NoBoundary;
        const QString hidden = QStringLiteral("????");
        // Words start at 0, 4 and 7, and the length is 11; the expected numbers of the rows using
        // this text follow from that.
        const QString two = QStringLiteral("??? ?? ????");
        const QString path = QStringLiteral("/tmp/a.KIL");
        // The sentences with their trailing spaces are 0..12, 12..20 and 20..25.
        const QString prose = QStringLiteral("Jedna věta. Druhá!  Třetí");
        // Each line includes its line feed, giving 0..6 and 6..12, and the final feed leaves an
        // empty line at 12..12.
        const QString rows = QStringLiteral("řádek\ndruhý\n");
        // clang-format off
        QTest::newRow("word at the start of a mask of question marks") << hidden << words << at << 0 << true << 0 << 4;
        QTest::newRow("word at the end of a mask of question marks") << hidden << words << at << 4 << true << 0 << 4;
        QTest::newRow("word at -1, the end") << hidden << words << at << -1 << true << 0 << 4;
        QTest::newRow("no word before the only one") << hidden << words << before << 2 << true << -1 << -1;
        QTest::newRow("no word after the only one") << hidden << words << after << 0 << true << -1 << -1;
        QTest::newRow("a mask is one sentence") << hidden << sentences << at << 0 << true << 0 << 4;
        QTest::newRow("sentence at -1 of a mask") << hidden << sentences << at << -1 << true << 0 << 4;
        QTest::newRow("a mask of words is one sentence") << two << sentences << at << 5 << true << 0 << 11;
        // Same text and offset as the row above, but read as prose: the question marks close 0..4,
        // 4..7 and 7..11, and offset 5 falls in the second.
        QTest::newRow("in prose a question mark ends a sentence") << two << sentences << at << 5 << false << 4 << 7;
        QTest::newRow("word with its space") << two << words << at << 5 << true << 4 << 7;
        QTest::newRow("the space belongs to the word before") << two << words << at << 3 << true << 0 << 4;
        QTest::newRow("word before") << two << words << before << 5 << true << 0 << 4;
        QTest::newRow("word after") << two << words << after << 5 << true << 7 << 11;
        QTest::newRow("character") << QStringLiteral("??A?") << chars << at << 2 << true << 2 << 3;
        // Characters differ from words here: the end of the text has an empty character of its
        // own, while a word query there gives the last word.
        QTest::newRow("character at the end is empty") << QStringLiteral("??A?") << chars << at << 4 << true << 4 << 4;
        QTest::newRow("character before the end") << QStringLiteral("??A?") << chars << before << 4 << true << 3 << 4;
        QTest::newRow("character after the last") << QStringLiteral("??A?") << chars << after << 3 << true << 4 << 4;
        QTest::newRow("nothing after the end") << QStringLiteral("??A?") << chars << after << 4 << true << -1 << -1;
        // The accent is a separate code unit, so offset 1 lies inside the character and the answer
        // must reach back to 0.
        QTest::newRow("a letter with a combining accent is one character") << QStringLiteral("e\u0301x") << chars << at << 1 << false << 0 << 2;
        QTest::newRow("empty text: empty word at 0") << QString() << words << at << 0 << false << 0 << 0;
        QTest::newRow("empty text: empty character at 0") << QString() << chars << at << 0 << false << 0 << 0;
        QTest::newRow("empty text: nothing before") << QString() << lines << before << 0 << false << -1 << -1;
        // In an empty text 0 is both start and end and therefore a valid place; 1 is already
        // outside.
        QTest::newRow("empty text: nothing at 1") << QString() << words << at << 1 << false << -1 << -1;
        QTest::newRow("a path is one word") << path << words << at << 0 << false << 0 << 10;
        QTest::newRow("a path at its end") << path << words << at << 10 << false << 0 << 10;
        QTest::newRow("leading spaces stand alone") << QStringLiteral("  slovo") << words << at << 0 << false << 0 << 2;
        QTest::newRow("the word after leading spaces") << QStringLiteral("  slovo") << words << at << 3 << false << 2 << 7;
        QTest::newRow("first sentence") << prose << sentences << at << 0 << false << 0 << 12;
        QTest::newRow("second sentence with its spaces") << prose << sentences << at << 14 << false << 12 << 20;
        QTest::newRow("sentence after") << prose << sentences << after << 0 << false << 12 << 20;
        QTest::newRow("sentence before") << prose << sentences << before << 20 << false << 12 << 20;
        QTest::newRow("last sentence at -1") << prose << sentences << at << -1 << false << 20 << 25;
        QTest::newRow("line with its line feed") << rows << lines << at << 0 << false << 0 << 6;
        QTest::newRow("second line") << rows << lines << at << 6 << false << 6 << 12;
        QTest::newRow("empty last line") << rows << lines << at << 12 << false << 12 << 12;
        QTest::newRow("line before the empty last") << rows << lines << before << 12 << false << 6 << 12;
        QTest::newRow("the empty last line comes after") << rows << lines << after << 6 << false << 12 << 12;
        QTest::newRow("paragraph") << rows << paragraphs << at << 3 << false << 0 << 6;
        // No punctuation ends the first line, so it is the line feed at 5 that starts a new
        // sentence at 6.
        QTest::newRow("a new line starts a sentence") << rows << sentences << at << 7 << false << 6 << 12;
        QTest::newRow("the whole text") << QStringLiteral("abc") << whole << at << 2 << false << 0 << 3;
        QTest::newRow("nothing before the whole text") << QStringLiteral("abc") << whole << before << 2 << false << -1 << -1;
        QTest::newRow("beyond the end") << QStringLiteral("abc") << words << at << 4 << false << -1 << -1;
        // -3 is the first negative offset without a special meaning.
        QTest::newRow("before the start") << QStringLiteral("abc") << chars << at << -3 << false << -1 << -1;
        // clang-format on
    }

    void theUnitOfAnOffset()
    {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(int, relation);
        QFETCH(int, offset);
        QFETCH(bool, mask);
        QFETCH(int, start);
        QFETCH(int, end);
        // The flag decides whether punctuation marks stand for hidden letters, as in the mask, or
        // end sentences, as in prose.
        const ui::TextSpan span = ui::textSpan(text, offset, Boundary(boundary), TextRelation(relation),
                                               mask ? ui::TextPunctuation::HiddenLetters : ui::TextPunctuation::Prose);
        QCOMPARE(span.start, start);
        QCOMPARE(span.end, end);
    }

    // Each text of the window in a state that a player can bring about, the mask and the
    // fields holding what made the toolkit's own answer never return.
    void everyTextOfTheWindowAnswersEveryQuery()
    {
        // One guard serves all the texts. A failing QVERIFY returns from the function, and the
        // destructor then still stops the thread.
        HangGuard guard;
        QVERIFY(fx.startWith(QStringLiteral("KOLO")));
        QAccessibleTextInterface* mask = textOf(f().Label2);
        QVERIFY(mask);
        // Confirms the state before the check, so that the queries really meet a text made of
        // nothing but question marks.
        QCOMPARE(mask->text(0, mask->characterCount()), QStringLiteral("????"));
        QString fault = checkEveryQuery(mask, QStringLiteral("the mask"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        wintest::Window::click(f().O);
        QCOMPARE(mask->text(0, mask->characterCount()), QStringLiteral("?O?O"));
        fault = checkEveryQuery(mask, QStringLiteral("the mask"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // A phrase with a space gives the mask more than one word. The interface fetched above is
        // used again, so Label2 must remain the same object across games.
        QVERIFY(fx.startWith(QStringLiteral("DVĚ SLOVA")));
        fault = checkEveryQuery(mask, QStringLiteral("the mask"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        f().Nvod1->trigger();
        QAccessibleTextInterface* help = textOf(f().Memo2);
        QVERIFY(help);
        // Beyond 600 characters checkEveryQuery starts to skip offsets; this makes sure the text
        // is long enough for that and is not an empty memo.
        QVERIFY(help->characterCount() > 1000);
        fault = checkEveryQuery(help, QStringLiteral("the help text"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        f().Vytvoitvlastn1->trigger();
        f().Memo1->setFocus();
        // Brings together question marks, a slash, a full stop inside a line, an empty line and
        // leading spaces, so that the rules for the different units meet in one text.
        wintest::Window::type(f().Memo1, QStringLiteral("?? ?\n/CESTA. DRUHÁ\n\n  ŽELVA"));
        QAccessibleTextInterface* words = textOf(f().Memo1);
        QVERIFY(words);
        fault = checkEveryQuery(words, QStringLiteral("the editor's text"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QTemporaryDir folder;
        // The field will hold this full path, a text with slashes and a dot but a length that
        // depends on the machine, so it is compared with `file` and not with a literal.
        const QString file = folder.filePath(QStringLiteral("a.KIL"));
        QVERIFY(wintest::answerFile("SaveDialog1", file, [&] { wintest::Window::click(f().Image16); }));
        QCOMPARE(f().Edit1->text(), file);
        QAccessibleTextInterface* name = textOf(f().Edit1);
        QVERIFY(name);
        QCOMPARE(name->text(0, name->characterCount()), file);
        fault = checkEveryQuery(name, QStringLiteral("the file name"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        f().Kolikslovbudehdat1->trigger();
        // Selecting all and deleting empties the field, so that the minus sign becomes its entire
        // text.
        QTest::keyClick(f().SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f().SpinEdit1, Qt::Key_Backspace);
        wintest::Window::type(f().SpinEdit1, QStringLiteral("-"));
        QAccessibleTextInterface* count = textOf(f().SpinEdit1);
        QVERIFY(count);
        // A lone minus is unfinished input and not a number; the interface must report the text as
        // typed and not the last valid value.
        QCOMPARE(count->text(0, count->characterCount()), QStringLiteral("-"));
        fault = checkEveryQuery(count, QStringLiteral("the word count"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        wintest::Window::type(f().SpinEdit1, QStringLiteral("25"));
        QCOMPARE(count->text(0, count->characterCount()), QStringLiteral("-25"));
        fault = checkEveryQuery(count, QStringLiteral("the word count"), guard);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The fields read as before: what they hold, where the cursor and the selection are,
    // the spin box's value within its bounds; an editable field takes text.
    void theFieldsReadAndTakeTextAsTheToolkitsDo()
    {
        f().Kolikslovbudehdat1->trigger();
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(f().SpinEdit1);
        QCOMPARE(box->role(), QAccessible::SpinBox);
        QCOMPARE(box->text(QAccessible::Value), QStringLiteral("10"));
        QAccessibleValueInterface* value = box->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 10);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 10000);
        value->setCurrentValue(12);
        QCOMPARE(f().SpinEdit1->value(), 12);
        QAccessibleTextInterface* text = box->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("12"));
        // Selects the stretch from 0 up to but not including 1, the "1" of "12". The first
        // argument is the index of the selection.
        text->setSelection(0, 0, 1);
        int start = 0, end = 0;
        text->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, 1));
        // Replaces only the first character, so "12" becomes "32"; the text read back through the
        // same interface shows the edit at once.
        box->editableTextInterface()->replaceText(0, 1, QStringLiteral("3"));
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("32"));

        f().Vytvoitvlastn1->trigger();
        QAccessibleInterface* name = QAccessible::queryAccessibleInterface(f().Edit1);
        QCOMPARE(name->role(), QAccessible::EditableText);
        QVERIFY(name->state().readOnly);
        QVERIFY(!name->state().editable);
        // The interface for editing exists even on this read-only field, so the call itself is
        // allowed but must leave the text unchanged.
        name->editableTextInterface()->insertText(0, QStringLiteral("x"));
        QVERIFY(f().Edit1->text().isEmpty()); // the file name is only ever the game's to set
    }
};

TRAPELKA_TEST_MAIN(AccessibleTextTest);
#include "tst_accessibletext.moc"
