// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gallows.h"

#include <QAction>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

#include <exception>

#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/formbinding.h"
#include "ui/messages.h"
#include "ui/soundinterface.h"
#include "ui/style.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/picture.h"
#include "words/editorfile.h"
#include "words/errors.h"

namespace {

// Gives the controls of the form, as the form set-up builds them, the installed face that
// shows for the face the form names (ui::shownFace), and each its pixel font height as soon
// as the set-up hands the height over. The set-up measures some text right after it sets a
// face or before it sets a height (a panel's caption, the spin edit's number), and text
// measured in a face or at a height that the control never shows costs a look-up and a font
// of its own.
class FormFonts : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto& widget = *static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FontChange)
            showFace(widget);
        else if (event->type() == QEvent::DynamicPropertyChange
                 && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontHeight")
            applyHeight(widget);
        return false;
    }

private:
    // A control that changes its font shows the face of the nearest control, itself or a
    // parent, that was given a face. That control gets the face that shows before `widget`
    // lays out its text: a parent's change reaches its children before itself.
    void showFace(QWidget& widget)
    {
        QWidget* given = &widget;
        while (given && !given->testAttribute(Qt::WA_SetFont))
            given = given->parentWidget();
        if (!given)
            return;
        QFont font = given->font();
        const QString face = font.family();
        auto shown = m_shownFaces.constFind(face);
        if (shown == m_shownFaces.cend())
            shown = m_shownFaces.insert(face, ui::shownFace(face));
        if (*shown == face)
            return;
        font.setFamily(*shown);
        given->setFont(font);
    }

    static void applyHeight(QWidget& widget)
    {
        QFont font = widget.font();
        font.setPixelSize(-widget.property("fontHeight").toInt());
        widget.setFont(font);
    }

    QHash<QString, QString> m_shownFaces; // each face the form names, looked up once
};

} // namespace

TForm1::TForm1(std::unique_ptr<ui::Boxes> boxes, std::unique_ptr<ui::SoundInterface> sound, game::Random::Clock clock,
               QWidget* parent)
    : QMainWindow(parent), m_sound(std::move(sound)), m_boxes(std::move(boxes)), m_random(std::move(clock)),
      m_game(*this, m_random, m_custom)
{
    ui::installFontSubstitutes();
    {
        FormFonts fonts;
        qApp->installEventFilter(&fonts);
        m_form = ui::setUpForm(*this);
        qApp->removeEventFilter(&fonts);
    }
    m_editor.emplace(*this, ui::editorControls(m_form));
    applyFormProperties();
    ui::applyLook(*this);

    for (QObject* child : m_form.ClientArea->children())
        if (auto* button = qobject_cast<QPushButton*>(child))
            m_pushButtons.append(button);
    m_pushButtons << m_form.Button1 << m_form.Button2 << m_form.Button3;
    for (QPushButton* button : std::as_const(m_pushButtons))
        button->installEventFilter(this);
    m_form.ClientArea->installEventFilter(this);

    setWindowIcon(ui::windowIcon());
    connectHandlers();
    ui::describeForAccessibility(ui::accessibleControls(m_form));
    m_accessibility.emplace(ui::sceneControls(m_form));
    m_accessibility->update(m_game.model(), difficulty());
    m_form.A->setFocus();

    // The media players open their starting files once the window is built.
    m_sound->openStartingFiles();
}

TForm1::~TForm1()
{
    // The base class still moves the focus while it tears down the controls.
    disconnect(qApp, nullptr, this, nullptr);
}

// Applies what the form description stores as dynamic properties, other than the pixel
// font heights (FormFonts): background and text colours, controls hidden at start, the
// window's place and size.
void TForm1::applyFormProperties()
{
    QList<QWidget*> widgets{this};
    widgets += findChildren<QWidget*>();
    for (QWidget* widget : std::as_const(widgets)) {
        const QVariant background = widget->property("color");
        const QVariant foreground = widget->property("fontColor");
        if (background.isValid() || foreground.isValid()) {
            QPalette palette = widget->palette();
            if (background.isValid()) {
                palette.setColor(QPalette::Window, QColor(background.toString()));
                widget->setAutoFillBackground(true);
            }
            if (foreground.isValid()) {
                const QColor color(foreground.toString());
                for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                    palette.setColor(role, color);
            }
            widget->setPalette(palette);
        }
        // A group box paints its whole area, so a panel hides what lies beneath it.
        if (qobject_cast<QGroupBox*>(widget))
            widget->setAutoFillBackground(true);
        if (widget->property("startHidden").toBool())
            widget->hide();
    }
    m_form.IMAGE0->setAutoSize(false);
    const int width = property("clientWidth").toInt();
    const int height = property("clientHeight").toInt();
    resize(width, height + menuBar()->sizeHint().height());
    move(property("formLeft").toInt(), property("formTop").toInt());
}

void TForm1::connectHandlers()
{
    // Each key's handler guards itself.
#define TRAPELKA_KEY_CONNECTION(type, name) connect(m_form.name, &QPushButton::clicked, this, &TForm1::name##Click);
    TRAPELKA_LETTER_KEYS(TRAPELKA_KEY_CONNECTION)
#undef TRAPELKA_KEY_CONNECTION
    const auto onClick = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([=, this] { (this->*handler)(); }); });
    };
    onClick(m_form.Button1, &QPushButton::clicked, &TForm1::Button1Click);
    onClick(m_form.Button2, &QPushButton::clicked, &TForm1::Button2Click);
    onClick(m_form.Button3, &QPushButton::clicked, &TForm1::Button3Click);
    onClick(m_form.Image17, &Picture::clicked, &TForm1::Panel1Click);
    onClick(m_form.Image18, &Picture::clicked, &TForm1::Panel2Click);
    onClick(m_form.Image16, &Picture::clicked, &TForm1::Panel3Click);

    const std::pair<QAction*, void (TForm1::*)()> commands[] = {
        {m_form.Odzatku1, &TForm1::Odzatku1Click},
        {m_form.Vytvoitvlastn1, &TForm1::Vytvoitvlastn1Click},
        {m_form.Zvuky1, &TForm1::Zvuky1Click},
        {m_form.Hudba1, &TForm1::Hudba1Click},
        {m_form.Konec1, &TForm1::Konec1Click},
        {m_form.Slova1, &TForm1::Slova1Click},
        {m_form.Msta1, &TForm1::Msta1Click},
        {m_form.Jmna1, &TForm1::Jmna1Click},
        {m_form.Pota1, &TForm1::Pota1Click},
        {m_form.Pslov1, &TForm1::Pslov1Click},
        {m_form.Faunaaflra1, &TForm1::Faunaaflra1Click},
        {m_form.Vlastn1, &TForm1::Vlastn1Click},
        {m_form.Obtnost1, &TForm1::Obtnost1Click},
        {m_form.Prodti1, &TForm1::Prodti1Click},
        {m_form.Prognie1, &TForm1::Prognie1Click},
        {m_form.Prolidskslovnk1, &TForm1::Prolidskslovnk1Click},
        {m_form.Kolikslovbudehdat1, &TForm1::Kolikslovbudehdat1Click},
        {m_form.Nvod1, &TForm1::Nvod1Click},
        {m_form.About1, &TForm1::About1Click},
    };
    // Plain names rather than a structured binding: clang before 16 cannot capture those.
    for (const auto& command : commands) {
        QAction* const action = command.first;
        const auto handler = command.second;
        connect(action, &QAction::triggered, this, [this, action, handler] {
            // The toolkit flips a check mark before the command runs; the commands set
            // their marks themselves, so the flip is undone first.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            guarded([=, this] { (this->*handler)(); });
        });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { updateDefaultFrames(now); });
    // F10 opens the menu bar at its first menu, as on the desktop.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });

    // The editor takes by a paste or a drop no more than it opens from a file.
    m_form.Memo1->setCapacity(qsizetype(words::EditorCapacity), qsizetype(words::EditorLineCapacity));
    connect(m_form.Memo1, &Memo::capacityExceeded, this, [this] { guarded([] { throw words::ETextTooLarge(); }); });
}

bool TForm1::event(QEvent* event)
{
    // The keys that edit a text stay the file-name field's, read-only as it is, as they stay
    // the other texts' of the editor: Ctrl+X there never ends the game and its unsaved words.
    if (event->type() == QEvent::ShortcutOverride && QApplication::focusWidget() == m_form.Edit1) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (auto editing : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo}) {
            if (key->matches(editing)) {
                event->accept();
                return true;
            }
        }
    }
    const bool handled = QMainWindow::event(event);
    // The first activation starts the first puzzle; later activations (after dialogs,
    // focus switches, minimising) start nothing.
    if (event->type() == QEvent::WindowActivate && !m_activated) {
        m_activated = true;
        guarded([this] { FormActivate(); });
    }
    return handled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.ClientArea && event->type() == QEvent::Resize) {
        m_form.IMAGE0->resize(m_form.ClientArea->size()); // the scene always fills the client area
    } else if (auto* button = qobject_cast<QPushButton*>(watched);
               button && m_pushButtons.contains(button) && event->type() == QEvent::KeyPress) {
        // The arrows move among the buttons' siblings by the form's rule alone; the toolkit's
        // own way (Left and Right through the whole window, Up and Down nowhere) never runs.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down)) {
            moveFocusAmongSiblings(button, true);
            return true;
        }
        if (plain && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up)) {
            moveFocusAmongSiblings(button, false);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Moves the focus to the next (or previous) shown control of the same parent in tab order,
// from the last one on to the first; the focus stays when `from` is the only one.
void TForm1::moveFocusAmongSiblings(QWidget* from, bool forward)
{
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == from->parentWidget() && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Enter that no focused control takes presses the first shown push button. A memo takes
    // Enter itself, the read-only help text too, where it does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()))
            return;
        for (QPushButton* button : std::as_const(m_pushButtons)) {
            if (button->isVisibleTo(this)) {
                button->click();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

// The focused push button carries the default frame; with none focused, every one does.
void TForm1::updateDefaultFrames(QWidget* focused)
{
    auto* focusedButton = qobject_cast<QPushButton*>(focused);
    if (focusedButton && !m_pushButtons.contains(focusedButton))
        focusedButton = nullptr;
    for (QPushButton* button : std::as_const(m_pushButtons))
        button->setDefault(!focusedButton || button == focusedButton);
}

void TForm1::showModel()
{
    ui::showModel(m_form, m_game.model());
    m_accessibility->update(m_game.model(), difficulty());
}

// No exception crosses Qt's frames: every handler runs in here.
void TForm1::guarded(const std::function<void()>& handler)
{
    try {
        handler();
        showModel();
    } catch (const std::exception& error) {
        showModel();
        m_boxes->show(ui::errorBox(QString::fromUtf8(error.what())));
    }
}

void TForm1::FormActivate() { m_game.startPuzzle(); }

// Each program carries its own line breaks of the help text under the same name.
void TForm1::loadHelpText()
{
    QFile file(QStringLiteral(":/help/navod.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The file ends its last line with a line end; the memo shows no empty line after it.
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    m_form.Memo2->setPlainText(text);
}
