#pragma once
// What the window tests share: the real main window with every box recorded instead of
// shown, a clock that the test sets, a word that the test chooses, its keys pressed, and
// answers to the window's modal dialogs given from inside their loops. The helpers return
// what they found; the tests assert it.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/keys.h"
#include "tests/support/controls.h"
#include "tests/support/recordedboxes.h"
#include "tests/ui/formprobe.h"
#include "ui/gallows.h"
#include "ui/messages.h"
#include "words/cp1250.h"

namespace wintest {

inline QString unicode(const std::string& cp1250) { return QString::fromStdString(words::fromCp1250(cp1250)); }

class Window {
public:
    std::unique_ptr<TForm1> w;
    QList<ui::BoxRequest> boxes;
    // Runs for every box right after it is recorded, while the box would be open.
    std::function<void(const ui::BoxRequest&)> onBox;
    // What the game's clock reads; every read is counted.
    std::uint32_t clock = 4242;
    int clockCalls = 0;

    // Builds the window in the current directory; nothing is drawn before show().
    void create()
    {
        boxes.clear();
        clockCalls = 0;
        clock = 4242;
        w = std::make_unique<TForm1>(testsupport::boxesTo([this](const ui::BoxRequest& box) {
            boxes.append(box);
            if (onBox)
                onBox(box);
        }));
        random().setClock([this] {
            ++clockCalls;
            return clock;
        });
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
    }

    // The form's controls, typed and named as the form names them.
    Controls& f() { return m_controls; }
    bool large() const { return w->property("clientWidth").toInt() == 338; }
    QString mask() { return f().Label2->text(); }
    QString word() const { return unicode(TForm1Probe::rules(*w).currentWord()); }

    // What the window keeps to itself, reached through the probe.
    game::Game& rules() { return TForm1Probe::rules(*w); }
    game::Random& random() { return TForm1Probe::random(*w); }
    words::CustomWords& customWords() { return TForm1Probe::customWords(*w); }
    bool isActivated() const { return TForm1Probe::isActivated(*w); }
    sound::MediaPlayer& cues() { return TForm1Probe::cues(*w); }
    sound::MediaPlayer& music() { return TForm1Probe::music(*w); }
    auto& soundPaths() { return TForm1Probe::soundPaths(*w); }
    std::string& musicPath() { return TForm1Probe::musicPath(*w); }
    void syncFromModel() { TForm1Probe::syncFromModel(*w); }
    template <class F> void guarded(F&& handler) { TForm1Probe::guarded(*w, std::forward<F>(handler)); }

    // Starts a new puzzle with "Znovu" whose word is `word`, the one entry of a custom list.
    [[nodiscard]] bool startWith(const QString& word)
    {
        customWords().words[0] = words::toCp1250(word.toStdString());
        customWords().count = 1;
        for (QAction* a : {f().Slova1, f().Msta1, f().Jmna1, f().Pota1, f().Pslov1, f().Faunaaflra1})
            a->setChecked(false);
        f().Vlastn1->setChecked(true);
        f().Odzatku1->trigger();
        return this->word() == word;
    }

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // The letter key of that name in the table of keys ("A", "CW", "l", ...).
    QPushButton* key(std::string_view name)
    {
        return w->findChild<QPushButton*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    QPushButton* key(int index) { return key(game::LetterKeys.at(index).name); }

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

} // namespace wintest
