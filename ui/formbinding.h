#pragma once
// The one place where the rules' model meets the form: the model written onto the
// controls.
#include "game/game.h"
#include "game/model.h"
#include "ui/formcontrols.h"

namespace ui {

// Brings every control of `form` up to date with `model`, so that the player sees exactly
// what the rules have set: the mask and its place, the figure, the sun, the keys, the
// counters, and what assistive technology reads of them for `difficulty`.
void showModel(const FormControls& form, const game::Model& model, game::Difficulty difficulty);

} // namespace ui
