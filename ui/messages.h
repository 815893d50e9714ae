// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's modal boxes: message dialog, error box and the last-resort report.
#include <QString>

#include <exception>

class QWidget;

namespace ui {

enum class BoxKind { Warning, Information, Custom, Error, LastResort };

struct BoxRequest {
    BoxKind kind;
    QString caption;
    QString text;
};

// The program file's name without folder and extension, every letter after the first
// in lower case.
QString applicationTitle();

// Shows a modal box with the single button OK (Enter and Esc close it), the text wrapped
// at half the screen width, centred on the screen, silent. Returns once it is closed.
void showBox(const BoxRequest& request);

// Warning "Warning", Information "Information", Custom: the application title, no icon.
BoxRequest messageDialog(BoxKind kind, const QString& text);
// The box for an error that left an event handler: stop icon, application title,
// the message followed by a full stop.
BoxRequest errorBox(const QString& message);
// The report for a failure while the main window is created: "Application Error";
// also written to standard error so that a terminal user sees it.
void showLastResortReport(const std::exception& error);

// Where the main window's boxes go; each call returns once its box is closed.
class Boxes {
public:
    virtual ~Boxes() = default;
    virtual void show(const BoxRequest& request) = 0;
};

// The boxes on the screen.
class ScreenBoxes final : public Boxes {
public:
    void show(const BoxRequest& request) override { showBox(request); }
};

} // namespace ui
