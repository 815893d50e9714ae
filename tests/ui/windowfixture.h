#pragma once
// What the window tests share: the real main window with every box and every sound request
// recorded instead of shown and played, a clock that the test sets, a word that the test
// chooses, its keys pressed, and answers to the window's modal dialogs given from inside
// their loops. The helpers return what they found; the tests assert it.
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
#include "tests/support/recordedsound.h"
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
    // What the window asked of its recorded sound, and the requests that are to fail.
    testsupport::SoundLog sound;
    // Runs for every box right after it is recorded, while the box would be open.
    std::function<void(const ui::BoxRequest&)> onBox;
    // What the game's clock reads; every read is counted.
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
        auto recordedBoxes = testsupport::boxesTo([this](const ui::BoxRequest& box) {
            boxes.append(box);
            if (onBox)
                onBox(box);
        });
        w = std::make_unique<TForm1>(std::move(recordedBoxes),
                                     realSound ? std::move(realSound) : testsupport::soundTo(sound));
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
        sound = {};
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

// Runs `open`, which brings up `dialog`, and answers the dialog from inside its modal
// loop: `whileOpen` sees it open, then `fileName` is chosen and accepted, or the dialog is
// cancelled when `fileName` is empty; `afterAccept` runs once the dialog has closed, before
// the window goes on. True when the dialog came up and took the answer; a dialog that does
// not take the name is cancelled.
[[nodiscard]] inline bool answerFile(QFileDialog* dialog, const QString& fileName, const std::function<void()>& open,
                                     std::function<void()> whileOpen = {}, std::function<void()> afterAccept = {})
{
    auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(0, dialog, [dialog, fileName, whileOpen, afterAccept, answered] {
        if (!dialog->isVisible())
            return;
        if (whileOpen)
            whileOpen();
        if (fileName.isEmpty()) {
            dialog->reject();
            *answered = true;
            return;
        }
        // Typed into the name field, as the player does: selectFile() leaves a focused
        // field alone, so a dialog used before would return its previous name.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        name->setFocus();
        name->setText(fileName);
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible()) {
            dialog->reject();
            return;
        }
        *answered = true;
        if (afterAccept)
            afterAccept();
    });
    open();
    return *answered;
}

// The same for the font dialog: `font` is chosen and accepted, or the dialog is cancelled
// after `font` was picked in it when `accept` is false.
[[nodiscard]] inline bool answerFont(QFontDialog* dialog, const QFont& font, bool accept,
                                     const std::function<void()>& open, std::function<void()> whileOpen = {})
{
    auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(0, dialog, [dialog, font, accept, whileOpen, answered] {
        if (!dialog->isVisible())
            return;
        if (whileOpen)
            whileOpen();
        dialog->setCurrentFont(font);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        *answered = true;
    });
    open();
    return *answered;
}

} // namespace wintest
