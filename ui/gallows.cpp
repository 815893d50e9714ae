#include "ui/gallows.h"

#include TRAPELKA_FORM_HEADER

#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>

#include "game/keys.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "words/cp1250.h"

TForm1* Form1 = nullptr;

namespace {

QString unicode(const std::string& cp1250) { return QString::fromStdString(words::fromCp1250(cp1250)); }

// The most characters of the mask that Label2 is given: many times what its width shows,
// yet few enough that the word of a line of megabytes does not stall the window for
// seconds at every guess. A centred mask keeps its middle, a left-aligned one its start.
constexpr std::size_t ShownMaskLength = 2048;

std::string shownMask(const std::string& mask, game::Alignment alignment)
{
    if (mask.size() <= ShownMaskLength)
        return mask;
    const std::size_t start = alignment == game::Alignment::Left ? 0 : (mask.size() - ShownMaskLength) / 2;
    return mask.substr(start, ShownMaskLength);
}

// The letter keys' handlers, in the order of game::LetterKeys.
constexpr std::array<void (TForm1::*)(), game::KeyCount> KeyHandlers{
    &TForm1::AClick, &TForm1::BClick, &TForm1::CClick, &TForm1::CWClick, &TForm1::DClick,
    &TForm1::DWClick, &TForm1::EClick, &TForm1::FClick, &TForm1::GClick, &TForm1::HClick,
    &TForm1::IClick, &TForm1::JClick, &TForm1::KClick, &TForm1::lClick, &TForm1::MClick,
    &TForm1::NClick, &TForm1::NWClick, &TForm1::OClick, &TForm1::PClick, &TForm1::QClick,
    &TForm1::RClick, &TForm1::RWClick, &TForm1::SClick, &TForm1::SWClick, &TForm1::TClick,
    &TForm1::TWClick, &TForm1::UClick, &TForm1::VClick, &TForm1::WClick, &TForm1::XClick,
    &TForm1::YClick, &TForm1::ZClick, &TForm1::ZWClick,
};

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()), m_game(*this, m_random, m_custom)
{
    ui::installFontSubstitutes();
    ui->setupUi(this);
    applyFormProperties();

    for (int i = 0; i < game::KeyCount; ++i)
        m_keys[i] = findChild<QPushButton*>(QString::fromLatin1(game::LetterKeys[i].name.data(),
                                                                game::LetterKeys[i].name.size()));
    for (QObject* child : ui->ClientArea->children())
        if (auto* button = qobject_cast<QPushButton*>(child))
            m_pushButtons.append(button);
    m_pushButtons << ui->Button1 << ui->Button2 << ui->Button3;
    for (QPushButton* button : std::as_const(m_pushButtons))
        button->installEventFilter(this);
    ui->ClientArea->installEventFilter(this);
    ui->SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);

    setWindowIcon(ui::windowIcon());
    loadHelpText();
    connectHandlers();
    ui::describeForAccessibility(*this);
    ui->A->setFocus();
    Form1 = this;

    // The media players open their starting files once the window is built.
    openStartingSounds();
}

TForm1::~TForm1()
{
    // The base class still moves the focus while it tears down the controls.
    disconnect(qApp, nullptr, this, nullptr);
    if (Form1 == this)
        Form1 = nullptr;
}

// Applies what the form description stores as dynamic properties: pixel font heights,
// background and text colours, controls hidden at start, the window's place and size.
void TForm1::applyFormProperties()
{
    QList<QWidget*> widgets{this};
    widgets += findChildren<QWidget*>();
    for (QWidget* widget : std::as_const(widgets)) {
        const QVariant height = widget->property("fontHeight");
        if (height.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(-height.toInt());
            widget->setFont(font);
        }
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
    ui->IMAGE0->setAutoSize(false);
    const int width = property("clientWidth").toInt();
    const int height = property("clientHeight").toInt();
    resize(width, height + menuBar()->sizeHint().height());
    move(property("formLeft").toInt(), property("formTop").toInt());
}

void TForm1::connectHandlers()
{
    for (int i = 0; i < game::KeyCount; ++i) {
        const auto handler = KeyHandlers[i];
        connect(m_keys[i], &QPushButton::clicked, this, [this, handler] { guarded([=, this] { (this->*handler)(); }); });
    }
    const auto onClick = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([=, this] { (this->*handler)(); }); });
    };
    onClick(ui->Button1, &QPushButton::clicked, &TForm1::Button1Click);
    onClick(ui->Button2, &QPushButton::clicked, &TForm1::Button2Click);
    onClick(ui->Button3, &QPushButton::clicked, &TForm1::Button3Click);
    onClick(ui->Image17, &Picture::clicked, &TForm1::Panel1Click);
    onClick(ui->Image18, &Picture::clicked, &TForm1::Panel2Click);
    onClick(ui->Image16, &Picture::clicked, &TForm1::Panel3Click);

    const std::pair<QAction*, void (TForm1::*)()> commands[] = {
        {ui->Odzatku1, &TForm1::Odzatku1Click}, {ui->Vytvoitvlastn1, &TForm1::Vytvoitvlastn1Click},
        {ui->Zvuky1, &TForm1::Zvuky1Click}, {ui->Hudba1, &TForm1::Hudba1Click},
        {ui->Konec1, &TForm1::Konec1Click}, {ui->Slova1, &TForm1::Slova1Click},
        {ui->Msta1, &TForm1::Msta1Click}, {ui->Jmna1, &TForm1::Jmna1Click},
        {ui->Pota1, &TForm1::Pota1Click}, {ui->Pslov1, &TForm1::Pslov1Click},
        {ui->Faunaaflra1, &TForm1::Faunaaflra1Click}, {ui->Vlastn1, &TForm1::Vlastn1Click},
        {ui->Obtnost1, &TForm1::Obtnost1Click}, {ui->Prodti1, &TForm1::Prodti1Click},
        {ui->Prognie1, &TForm1::Prognie1Click}, {ui->Prolidskslovnk1, &TForm1::Prolidskslovnk1Click},
        {ui->Kolikslovbudehdat1, &TForm1::Kolikslovbudehdat1Click}, {ui->Nvod1, &TForm1::Nvod1Click},
        {ui->About1, &TForm1::About1Click},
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
}

void TForm1::syncFromModel()
{
    const game::Model& model = m_game.model();
    ui->Label2->setText(unicode(shownMask(model.label2, model.label2Alignment)));
    ui->Label2->move(ui->Label2->x(), model.label2Top);
    ui->Label2->setAlignment(Qt::AlignTop
                             | (model.label2Alignment == game::Alignment::Left ? Qt::AlignLeft : Qt::AlignHCenter));
    Picture* const parts[] = {ui->IMAGE0, ui->Image1, ui->Image2, ui->Image3, ui->Image4, ui->Image5,
                              ui->Image6, ui->Image7, ui->Image8, ui->Image9, ui->Image10, ui->Image11};
    for (int k = 1; k <= 11; ++k)
        parts[k]->setVisible(model.image[k]);
    ui->Image11->resize(model.image11Width, ui->Image11->height());
    ui->Image15->setVisible(model.image15);
    ui->Label4->setVisible(model.label4);
    ui->Label5->setVisible(model.label5);
    ui->Label6->setVisible(model.label6);
    ui->Label7->setVisible(model.label7);
    ui->Label8->setVisible(model.label8);
    ui->Image12->move(ui->Image12->x(), model.image12Top);
    ui->Image14->setVisible(model.image14);
    for (int i = 0; i < game::KeyCount; ++i) {
        // A focused key that hides itself hands the focus to the window.
        if (!model.keys[i] && m_keys[i]->hasFocus())
            setFocus(Qt::OtherFocusReason);
        m_keys[i]->setVisible(model.keys[i]);
    }
    ui->Label3->setText(QString::fromStdString(model.label3));
    ui->Gauge1->setMaxValue(model.gauge1.maxValue());
    ui->Gauge1->setProgress(model.gauge1.progress());
    ui->Gauge2->setMaxValue(model.gauge2.maxValue());
    ui->Gauge2->setProgress(model.gauge2.progress());
    ui::updateAccessibleState(*this);
}

bool TForm1::event(QEvent* event)
{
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
    if (watched == ui->ClientArea && event->type() == QEvent::Resize) {
        ui->IMAGE0->resize(ui->ClientArea->size()); // the scene always fills the client area
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down))
            return moveFocusAmongSiblings(static_cast<QWidget*>(watched), true);
        if (plain && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up))
            return moveFocusAmongSiblings(static_cast<QWidget*>(watched), false);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Moves the focus to the next (or previous) shown control of the same parent in tab order.
bool TForm1::moveFocusAmongSiblings(QWidget* from, bool forward)
{
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->parentWidget() == from->parentWidget() && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Enter that no focused control takes presses the first shown push button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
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

void TForm1::showMessage(game::MessageKind kind, const std::string& text)
{
    syncFromModel(); // the player sees exactly what the rules have set so far
    const ui::BoxKind box = kind == game::MessageKind::Warning       ? ui::BoxKind::Warning
                            : kind == game::MessageKind::Information ? ui::BoxKind::Information
                                                                     : ui::BoxKind::Custom;
    ui::showMessageDialog(box, unicode(text));
}

bool TForm1::isChecked(game::Item item) const
{
    using game::Item;
    switch (item) {
    case Item::Slova1: return ui->Slova1->isChecked();
    case Item::Msta1: return ui->Msta1->isChecked();
    case Item::Jmna1: return ui->Jmna1->isChecked();
    case Item::Pota1: return ui->Pota1->isChecked();
    case Item::Faunaaflra1: return ui->Faunaaflra1->isChecked();
    case Item::Vlastn1: return ui->Vlastn1->isChecked();
    case Item::Pslov1: return ui->Pslov1->isChecked();
    case Item::Obtnost1: return ui->Obtnost1->isChecked();
    case Item::Prodti1: return ui->Prodti1->isChecked();
    case Item::Prognie1: return ui->Prognie1->isChecked();
    case Item::Prolidskslovnk1: return ui->Prolidskslovnk1->isChecked();
    case Item::Zvuky1: return ui->Zvuky1->isChecked();
    }
    return false;
}

// The integer in the spin edit's text, or 1 when the text is not a number.
int TForm1::spinEditValue() const
{
    bool ok = false;
    const int value = ui->SpinEdit1->cleanText().trimmed().toInt(&ok);
    return ok ? value : 1;
}

void TForm1::FormActivate() { m_game.FormActivate(); }
void TForm1::NE(char base, char variant1, char variant2) { m_game.NE(base, variant1, variant2); }
void TForm1::Jo(char letter) { m_game.Jo(letter); }
void TForm1::letterClick(int key) { m_game.click(key); }

void TForm1::AClick() { letterClick(0); }
void TForm1::BClick() { letterClick(1); }
void TForm1::CClick() { letterClick(2); }
void TForm1::CWClick() { letterClick(3); }
void TForm1::DClick() { letterClick(4); }
void TForm1::DWClick() { letterClick(5); }
void TForm1::EClick() { letterClick(6); }
void TForm1::FClick() { letterClick(7); }
void TForm1::GClick() { letterClick(8); }
void TForm1::HClick() { letterClick(9); }
void TForm1::IClick() { letterClick(10); }
void TForm1::JClick() { letterClick(11); }
void TForm1::KClick() { letterClick(12); }
void TForm1::lClick() { letterClick(13); }
void TForm1::MClick() { letterClick(14); }
void TForm1::NClick() { letterClick(15); }
void TForm1::NWClick() { letterClick(16); }
void TForm1::OClick() { letterClick(17); }
void TForm1::PClick() { letterClick(18); }
void TForm1::QClick() { letterClick(19); }
void TForm1::RClick() { letterClick(20); }
void TForm1::RWClick() { letterClick(21); }
void TForm1::SClick() { letterClick(22); }
void TForm1::SWClick() { letterClick(23); }
void TForm1::TClick() { letterClick(24); }
void TForm1::TWClick() { letterClick(25); }
void TForm1::UClick() { letterClick(26); }
void TForm1::VClick() { letterClick(27); }
void TForm1::WClick() { letterClick(28); }
void TForm1::XClick() { letterClick(29); }
void TForm1::YClick() { letterClick(30); }
void TForm1::ZClick() { letterClick(31); }
void TForm1::ZWClick() { letterClick(32); }
