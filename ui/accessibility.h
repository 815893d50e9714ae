#pragma once
// What assistive technology learns about the main window: Czech names for the controls
// that carry meaning, the gauges as values, the mask as text, and the figure with the sun
// as one description that tells how many misses are left.
#include <QString>

class TForm1;
namespace game { struct Model; }

namespace ui {

// Misses made in the running puzzle, read from the figure as the rules left it; `allowed`
// is the checked difficulty's number of misses that loses the word (2, 7, 11 or 15).
int missesMade(const game::Model& model, int allowed);

// The figure's description for `left` misses still allowed, in Czech: "Zbývají 3 chyby".
QString missesLeftText(int left);

// Names the window's controls for assistive technology; runs once the window is built.
void describeForAccessibility(TForm1& window);

// Brings the figure's description up to date with the rules' model and tells listening
// assistive technology when the mask or a gauge has changed.
void updateAccessibleState(TForm1& window);

} // namespace ui
