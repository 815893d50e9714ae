#pragma once
// What assistive technology learns about the main window: Czech names for the controls
// that carry meaning, the gauges as values, the mask as text, and the figure with the sun
// as one description that tells how many misses are left.
#include <QString>

#include "game/game.h"
#include "ui/formcontrols.h"

namespace ui {

// The figure's description for `left` misses still allowed, in Czech: "Zbývají 3 chyby".
QString missesLeftText(int left);

// Names the form's controls for assistive technology; runs once the window is built.
void describeForAccessibility(const FormControls& form);

// Brings the figure's description up to date with the rules' model and tells listening
// assistive technology when the mask or a gauge has changed.
void updateAccessibleState(const FormControls& form, const game::Model& model, game::Difficulty difficulty);

} // namespace ui
