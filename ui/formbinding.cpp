// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the rules' model meets the form's controls.
#include "ui/formbinding.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/gauge.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/picture.h"
#include "words/cp1250.h"

namespace {

// Each byte of a Windows-1250 text is one character, while the UTF-8 that QString::fromStdString
// reads may take several, so a text is cut to length before it comes here.
QString unicode(const std::string& cp1250) { return QString::fromStdString(words::fromCp1250(cp1250)); }

// The most characters of the mask that Label2 is given: many times what its width shows,
// yet few enough that the word of a line of megabytes does not stall the window for
// seconds at every guess. A centred mask keeps its middle, a left-aligned one its start.
constexpr std::size_t ShownMaskLength = 2048;

std::string shownMask(const std::string& mask, game::Alignment alignment)
{
    // A mask of exactly 2048 characters still goes out whole. Past this test the subtraction below
    // cannot wrap round, although std::size_t is unsigned.
    if (mask.size() <= ShownMaskLength)
        return mask;
    // A centred mask of 5001 characters starts at (5001 - 2048) / 2 = 1476: 1476 characters go
    // from the front and 1477 from the end, which takes the odd one.
    const std::size_t start = alignment == game::Alignment::Left ? 0 : (mask.size() - ShownMaskLength) / 2;
    return mask.substr(start, ShownMaskLength);
}

} // namespace

namespace ui {

// Writes every value whether or not it changed, so a repeated call is harmless and a handler that
// failed halfway still leaves the window matching the model. The pointers in `form` are used
// unchecked: setUpForm must have filled them.
void showModel(const FormControls& form, const game::Model& model)
{
    form.Label2->setText(unicode(shownMask(model.mask, model.maskAlignment)));
    // The model gives only the vertical place; x stays as the form has it, and so it does for
    // Image12 below.
    form.Label2->move(form.Label2->x(), model.maskTop);
    form.Label2->setAlignment(Qt::AlignTop
                              | (model.maskAlignment == game::Alignment::Left ? Qt::AlignLeft : Qt::AlignHCenter));
    // Indexed by part number, so the order matters. IMAGE0 only fills index 0, which the loop
    // skips: the scene is never hidden here. Twelve entries allow a LastPart of 11 at most.
    Picture* const parts[] = {form.IMAGE0, form.Image1, form.Image2, form.Image3, form.Image4,  form.Image5,
                              form.Image6, form.Image7, form.Image8, form.Image9, form.Image10, form.Image11};
    for (int k = 1; k <= game::LastPart; ++k)
        parts[k]->setVisible(model.parts[k]);
    form.Image11->resize(model.lastPartWidth, form.Image11->height());
    form.Image15->setVisible(model.extraPart);
    form.Label4->setVisible(model.patches[game::OverPart8]);
    form.Label5->setVisible(model.patches[game::OverPart9]);
    form.Label6->setVisible(model.patches[game::OverPart10]);
    form.Label7->setVisible(model.patches[game::OverExtraPart]);
    form.Label8->setVisible(model.lastStepGuard);
    form.Image12->move(form.Image12->x(), model.sunTop);
    form.Image14->setVisible(model.sunFace);
    // The same index serves model.keys, because formcontrols.h checks at compile time that both
    // follow the rules' table.
    const std::array<QPushButton*, game::KeyCount> keys = letterButtons(form);
    for (int i = 0; i < game::KeyCount; ++i) {
        // A focused key that hides itself hands the focus to the window.
        if (!model.keys[i] && keys[i]->hasFocus())
            keys[i]->window()->setFocus(Qt::OtherFocusReason);
        // Comes after the focus has moved: Qt would pass the focus of a key being hidden along the
        // tab chain.
        keys[i]->setVisible(model.keys[i]);
    }
    form.Label3->setText(QString::number(model.finished));
    form.Gauge1->setMaxValue(model.wonGauge.maxValue());
    form.Gauge1->setProgress(model.wonGauge.progress());
    form.Gauge2->setMaxValue(model.finishedGauge.maxValue());
    form.Gauge2->setProgress(model.finishedGauge.progress());
}

QAction* categoryItem(const FormControls& form, game::Category category)
{
    // With no default label, a compiler that checks switches can report a category added without
    // its item.
    switch (category) {
    case game::Category::Words: return form.Slova1;
    case game::Category::Cities: return form.Msta1;
    case game::Category::Names: return form.Jmna1;
    case game::Category::Computers: return form.Pota1;
    case game::Category::Nature: return form.Faunaaflra1;
    case game::Category::Custom: return form.Vlastn1;
    case game::Category::Proverbs: return form.Pslov1;
    }
    // Reached only by a value that matches no case, so a listed category never yields null.
    return nullptr;
}

QAction* difficultyItem(const FormControls& form, game::Difficulty difficulty)
{
    // The items' names don't tell the number of misses: Obtnost1 stands for fifteen, while
    // Obtnost2 is a menu.
    switch (difficulty) {
    case game::Difficulty::TwoMisses: return form.Prolidskslovnk1;
    case game::Difficulty::SevenMisses: return form.Prognie1;
    case game::Difficulty::ElevenMisses: return form.Prodti1;
    case game::Difficulty::FifteenMisses: return form.Obtnost1;
    }
    return nullptr;
}

EditorControls editorControls(const FormControls& form) { return {form.GroupBox2, form.Memo1, form.Edit1, form.Memo2}; }

SceneControls sceneControls(const FormControls& form)
{
    // Matched by position: swapping the two gauges, or the two group boxes, would still compile.
    return {form.IMAGE0, form.Label2, form.Gauge1, form.Gauge2, {form.GroupBox3, form.GroupBox1}};
}

AccessibleControls accessibleControls(const FormControls& form)
{
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {
        .scene = sceneControls(form),
        .decorations = {form.Label1, form.Label3, form.Label4, form.Label5, form.Label6, form.Label7, form.Label8},
        .letterKeys = letterButtons(form),
        .editorIcons = {form.Image17, form.Image18, form.Image16},
        .wordCount = form.SpinEdit1,
        .words = form.Memo1,
        .fileName = form.Edit1,
        .help = form.Memo2,
    };
}

} // namespace ui
