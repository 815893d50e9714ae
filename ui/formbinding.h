#pragma once
// The one place where the rules' model meets the form: the model written onto the
// controls, and the letter keys' buttons in the order of the rules' table of keys.
#include <array>

#include "game/game.h"
#include "game/model.h"
#include "ui/formcontrols.h"

class QPushButton;

namespace ui {

// The 33 letter buttons in the order of game::LetterKeys.
std::array<QPushButton*, game::KeyCount> letterButtons(const FormControls& form);

// Brings every control of `form` up to date with `model`, so that the player sees exactly
// what the rules have set: the mask and its place, the figure, the sun, the keys, the
// counters, and what assistive technology reads of them for `difficulty`.
void showModel(const FormControls& form, const game::Model& model, game::Difficulty difficulty);

} // namespace ui
