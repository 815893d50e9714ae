// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the main window's form, typed and named as the form names them (the one
// list in ui/formcontrols.h), for the tests that are built once and run against either
// layout. A window's set is found by object name; the form tests take it from the
// generated form class itself.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QWidget>

#include "ui/formcontrols.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/spinedit.h"

namespace wintest {

// The window's own struct of controls, so that a test can hand them to the product's
// functions that take them (ui/formbinding.h).
struct Controls : ui::FormControls {
    // The controls of `window` found by object name; `missing` gets the names of those
    // not found with their class.
    static Controls find(const QObject& window, QStringList* missing = nullptr)
    {
        Controls controls;
#define TRAPELKA_CONTROL_FIND(type, name)                           \
    controls.name = window.findChild<type*>(QStringLiteral(#name)); \
    if (!controls.name && missing)                                  \
        *missing << QStringLiteral(#name);
        TRAPELKA_FORM_CONTROLS(TRAPELKA_CONTROL_FIND)
#undef TRAPELKA_CONTROL_FIND
        return controls;
    }

    // The same controls as the generated form class's members hold them.
    template <class Form> static Controls of(const Form& form)
    {
        Controls controls;
#define TRAPELKA_CONTROL_TAKE(type, name) controls.name = form.name;
        TRAPELKA_FORM_CONTROLS(TRAPELKA_CONTROL_TAKE)
#undef TRAPELKA_CONTROL_TAKE
        return controls;
    }
};

} // namespace wintest
