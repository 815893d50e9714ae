// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu command with a check mark, as assistive technology reads it.
class QAccessibleInterface;
class QAction;

namespace ui {

// The interface of `action`, a checkable command of a menu: a check box inside the menu
// that tells "checked" or "not checked" by its role, where the toolkit's own menu item tells
// only the check mark that is set; pressed, it runs the command. Null when `action` is no
// checkable command of a menu.
QAccessibleInterface* checkMenuItemInterface(QAction* action);

} // namespace ui
