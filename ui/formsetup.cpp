// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The form's set-up, compiled once per layout: TRAPELKA_FORM_HEADER names the class that
// uic generates from that layout's form description.
#include "ui/formcontrols.h"

#include TRAPELKA_FORM_HEADER

#include <type_traits>

namespace ui {

FormControls setUpForm(QMainWindow& window)
{
    Ui::TForm1 form;
    form.setupUi(&window);
    FormControls controls;
    // A control that the layout lacks, or has of another class, stops the compilation.
#define TRAPELKA_FORM_CONTROL_TAKE(type, name)                                                  \
    static_assert(std::is_same_v<decltype(Ui::TForm1::name), type*>, #name " is not a " #type); \
    controls.name = form.name;
    TRAPELKA_FORM_CONTROLS(TRAPELKA_FORM_CONTROL_TAKE)
#undef TRAPELKA_FORM_CONTROL_TAKE
    return controls;
}

} // namespace ui
