// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests share: the real main window with every box and every sound request
// recorded instead of shown and played, a clock that the test sets, a word that the test
// chooses and the word played out, its keys pressed, and answers to the window's modal
// dialogs given from inside their loops. The helpers return what they found; the tests
// assert it.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/random.h"
#include "tests/support/controls.h"
#include "tests/support/filebytes.h"
#include "tests/support/keyindex.h"
#include "tests/support/layout.h"
#include "tests/support/recordedboxes.h"
#include "tests/support/recordedsound.h"
#include "ui/formbinding.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "words/cp1250.h"

namespace wintest {

class Window {
public:
    std::unique_ptr<TForm1> w;
    QList<ui::BoxRequest> boxes;
    // What the window asked of its recorded sound, and the requests that are to fail.
    testsupport::SoundLog sound;
    // Runs for every box right after it is recorded, while the box would be open.
    std::function<void(const ui::BoxRequest&)> onBox;
    // What the game's clock reads; every read is counted. The window is given this clock.
    std::uint32_t clock = 4242;
    int clockCalls = 0;

    // Builds the window in the current directory; nothing is drawn before show(). Its sound
    // is `realSound`, or else a recorder that writes every request into `sound`.
    void create(std::unique_ptr<ui::SoundInterface> realSound = nullptr)
    {
        boxes.clear();
        sound.requests.clear();
        clockCalls = 0;
        clock = 4242;
        const auto record = [this](const ui::BoxRequest& box) {
            boxes.append(box);
            if (onBox)
                onBox(box);
        };
        const auto readClock = [this] {
            ++clockCalls;
            return clock;
        };
        w = std::make_unique<TForm1>(testsupport::boxesTo(record),
                                     realSound ? std::move(realSound) : testsupport::soundTo(sound), readClock);
        QStringList missing;
        m_controls = Controls::find(*w, &missing);
        if (!missing.isEmpty())
            qFatal("the window lacks the controls %s", qPrintable(missing.join(QLatin1Char(' '))));
    }

    // Shows the window; its first activation starts the first puzzle.
    [[nodiscard]] bool show()
    {
        w->show();
        return QTest::qWaitForWindowActive(w.get());
    }

    void destroy()
    {
        w.reset();
        m_controls = {};
        onBox = nullptr;
        sound = {};
        m_words.reset();
    }

    // The form's controls, typed and named as the form names them.
    Controls& f() { return m_controls; }
    static bool large() { return testsupport::largeLayout(); }
    QString mask() { return f().Label2->text(); }
    // True once the activation has started the first puzzle: its mask is shown.
    bool isActivated() { return !mask().isEmpty(); }

    // Starts a new puzzle with "Znovu" whose word is `word`: the one entry of a word list
    // loaded with "Vlastní", its open dialog answered as the player answers it. True when
    // the list was taken without a box and the new mask has a character for each of the
    // word's (the label shows 2048 of a longer one).
    [[nodiscard]] bool startWith(const QString& word);

    // Plays the running puzzle to its end, key after key in the order of the table of
    // keys, and returns its word as the player learns it: the mask while the win message
    // is open, or the word that the loss message names. The next puzzle has started then.
    QString solution()
    {
        static const QString lost = QStringLiteral("Cha chá! Neuhád! Mělo to znít takhle: ");
        const qsizetype before = boxes.size();
        QString maskAtEnd;
        const std::function<void(const ui::BoxRequest&)> theTests = onBox;
        onBox = [&](const ui::BoxRequest& box) {
            if (boxes.size() == before + 1)
                maskAtEnd = mask();
            if (theTests)
                theTests(box);
        };
        for (QPushButton* letter : ui::letterButtons(f()))
            if (boxes.size() == before && letter->isVisible())
                click(letter);
        onBox = theTests;
        if (boxes.size() == before)
            return QStringLiteral("<the puzzle did not end>");
        const QString& text = boxes[before].text;
        return text.startsWith(lost) ? text.mid(lost.size()) : maskAtEnd;
    }

    // A clock reading at which a puzzle start draws entry `index` of a list of `count`.
    static std::uint32_t clockDrawing(std::uint32_t index, std::uint32_t count)
    {
        for (std::uint32_t reading = 0;; ++reading) {
            game::Random random([reading] { return reading; });
            random.randomize();
            if (random.draw(count) == index)
                return reading;
        }
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // The letter key of that name in the table of keys ("A", "CW", "l", ...).
    QPushButton* key(std::string_view name) { return key(testsupport::keyIndex(name)); }
    QPushButton* key(int index) { return ui::letterButtons(f()).at(std::size_t(index)); }

    // Clicks the letter key and returns the mask that it leaves.
    QString press(QPushButton* letterKey)
    {
        click(letterKey);
        return mask();
    }

    // Types `text` into `control` key by key; "\n" is the Enter key. Unlike
    // QTest::keyClicks this also types letters beyond Latin-1.
    static void type(QWidget* control, const QString& text)
    {
        for (QChar c : text) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(control, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

private:
    Controls m_controls;
    std::unique_ptr<QTemporaryDir> m_words; // the folder of the word lists that startWith loads
};

// Where a key that the player presses goes: an open popup (a completion list) takes it
// before the focused control.
inline QWidget* keyReceiver()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::focusWidget();
}

// The window's modal dialog of that object name ("OpenDialog1", "FontDialog1" ...) while it
// is open; null when another one, or none, is open.
template <class Dialog> Dialog* openDialog(const char* name)
{
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    return dialog && dialog->objectName() == QLatin1String(name) && dialog->isVisible() ? dialog : nullptr;
}

// Runs `open`, which brings up the file dialog named `dialogName`, and answers it from
// inside its modal loop as a player does: `whileOpen` sees it open, then `fileName` is typed
// over the name offered and Enter pressed, or Escape when `fileName` is empty; `afterAccept`
// runs once the dialog has closed, before the window goes on. True when the dialog came up
// and took the answer; a dialog that does not take the name is cancelled.
[[nodiscard]] inline bool answerFile(const char* dialogName, const QString& fileName, const std::function<void()>& open,
                                     const std::function<void(QFileDialog*)>& whileOpen = {},
                                     const std::function<void()>& afterAccept = {})
{
    bool answered = false;
    QTimer answer; // goes with this call: a dialog that never opened leaves no answer behind
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QFileDialog* dialog = openDialog<QFileDialog>(dialogName);
        if (!dialog)
            return;
        // The player types once the dialog has come up in front, with the keyboard's focus.
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            dialog->reject();
            return;
        }
        if (whileOpen)
            whileOpen(dialog);
        QWidget* name = QApplication::focusWidget();
        if (fileName.isEmpty()) {
            QTest::keyClick(keyReceiver(), Qt::Key_Escape);
            answered = !dialog->isVisible();
            if (!answered)
                dialog->reject();
            return;
        }
        // The dialog opens with its name field focused and the name offered selected.
        if (!qobject_cast<QLineEdit*>(name)) {
            dialog->reject();
            return;
        }
        for (QChar c : fileName)
            QTest::sendKeyEvent(QTest::Click, keyReceiver(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::keyClick(keyReceiver(), Qt::Key_Return);
        if (dialog->isVisible()) {
            dialog->reject();
            return;
        }
        answered = true;
        if (afterAccept)
            afterAccept();
    });
    answer.start(0);
    open();
    return answered;
}

// The same for the font dialog: `font` is picked in it, then the dialog is taken with Enter,
// or cancelled with Escape when `accept` is false. `shown` receives the font that the
// dialog shows when it is answered.
[[nodiscard]] inline bool answerFont(const QFont& font, bool accept, const std::function<void()>& open,
                                     const std::function<void(QDialog*)>& whileOpen = {}, QFont* shown = nullptr)
{
    bool answered = false;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = openDialog<QDialog>("FontDialog1");
        auto* fonts = dialog ? dialog->findChild<QFontDialog*>() : nullptr;
        if (!fonts)
            return;
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
            dialog->reject();
            return;
        }
        if (whileOpen)
            whileOpen(dialog);
        fonts->setCurrentFont(font);
        if (shown)
            *shown = fonts->currentFont();
        QTest::keyClick(keyReceiver(), accept ? Qt::Key_Return : Qt::Key_Escape);
        answered = !dialog->isVisible();
        if (!answered)
            dialog->reject();
    });
    answer.start(0);
    open();
    return answered;
}

// The toolkit's font choice inside the font dialog.
inline QFontDialog* fontsOf(QDialog* dialog) { return dialog->findChild<QFontDialog*>(); }

inline bool Window::startWith(const QString& word)
{
    if (!m_words)
        m_words = std::make_unique<QTemporaryDir>();
    const QString file = m_words->filePath(QStringLiteral("slovo.KIL"));
    if (!testsupport::writeFileBytes(file, QByteArray::fromStdString(words::toCp1250(word.toStdString()) + "\r\n")))
        return false;
    const qsizetype before = boxes.size();
    if (!answerFile("OpenDialog1", file, [this] { f().Vlastn1->trigger(); }))
        return false;
    // A window manager gives the window back its activation, and with it the focus, once
    // the dialog has gone; the offscreen platform leaves that to the application.
    if (w->isVisible()) {
        w->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == w.get(); }))
            return false;
    }
    f().Odzatku1->trigger();
    return boxes.size() == before && mask().size() == std::min<qsizetype>(word.size(), 2048);
}

} // namespace wintest
