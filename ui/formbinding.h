// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one place where the rules' model meets the form's controls: the model written onto
// them, the menu items of the categories and the difficulties, and the small views of the
// controls by role that the editor panel and the accessibility code take. Free functions of the
// controls only; the window (ui/gallows.h) calls them.
#include "game/game.h"
#include "game/model.h"
#include "ui/accessibility.h"
#include "ui/editorpanel.h"
#include "ui/formcontrols.h"

class QAction;

namespace ui {

// Brings every control of `form` up to date with `model`, so that the player sees exactly
// what the rules have set: the mask and its place, the figure, the sun, the keys, the
// counters.
void showModel(const FormControls& form, const game::Model& model);

// The menu item that chooses `category` ("Co hádat") or `difficulty` ("Obtížnost").
QAction* categoryItem(const FormControls& form, game::Category category);
QAction* difficultyItem(const FormControls& form, game::Difficulty difficulty);

// The editor panel's controls among the form's.
EditorControls editorControls(const FormControls& form);
// The controls that assistive technology is told about, and those that tell how the game stands.
AccessibleControls accessibleControls(const FormControls& form);
SceneControls sceneControls(const FormControls& form);

} // namespace ui
