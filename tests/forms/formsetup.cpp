// Built once per form description: TRAPELKA_FORM_HEADER names its generated class.
#include "tests/forms/formsetup.h"

#include TRAPELKA_FORM_HEADER

bool formIsLarge() { return TRAPELKA_LARGE_LAYOUT; }

wintest::Controls setUpForm(QMainWindow& window)
{
    Ui::TForm1 form;
    form.setupUi(&window);
    return wintest::Controls::of(form);
}
