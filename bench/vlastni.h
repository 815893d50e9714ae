// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window benchmarks do as the player does: wait for the first puzzle, and load a
// word file with "Vlastní", its open dialog answered from inside its loop.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

#include "tests/support/controls.h"

namespace bench {

// Processes events until the window's first puzzle shows its mask.
inline void waitForTheFirstPuzzle(const wintest::Controls& form)
{
    while (form.Label2->text().isEmpty())
        QApplication::processEvents();
}

// Loads the word file at `path` with "Vlastní": the dialog takes the name as typed and is
// accepted, as Enter accepts it.
inline void loadWords(const wintest::Controls& form, const QString& path)
{
    QTimer::singleShot(0, form.Vlastn1, [path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->setFocus(); // a focused name field keeps its text against selectFile()
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    form.Vlastn1->trigger();
}

} // namespace bench
