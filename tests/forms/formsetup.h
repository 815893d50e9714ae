#pragma once
// The one part of the form tests that is built per form description.
#include <QMainWindow>

#include "tests/support/controls.h"

// True for the large-font layout.
bool formIsLarge();
// Builds `window` from the form description and returns the form class's members.
wintest::Controls setUpForm(QMainWindow& window);
