#pragma once
// The tests' way into the main window: its dialogs, which the window offers to no one else.
#include "ui/gallows.h"

class TForm1Probe {
public:
    // The common dialogs, made at their first use and kept.
    static QFileDialog* OpenDialog1(TForm1& w) { return w.OpenDialog1(); }
    static QFileDialog* OpenDialog2(TForm1& w) { return w.OpenDialog2(); }
    static QFileDialog* SaveDialog1(TForm1& w) { return w.SaveDialog1(); }
    static QFontDialog* FontDialog1(TForm1& w) { return w.FontDialog1(); }
};
