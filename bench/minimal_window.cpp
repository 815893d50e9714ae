// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the smallest Qt Widgets program that shows a
// window. Its background is the game's sky blue, so that the same test tells when
// either has painted.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x00, 0xFF));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(275, 400);
    window.show();
    return application.exec();
}
