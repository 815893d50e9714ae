// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font dialog of the editor and the help text: the toolkit's choice of face, style,
// size and effects, with a row of the sixteen text colours beside it.
#include <QColor>
#include <QDialog>
#include <QFont>

#include <memory>

class QComboBox;
class QDialogButtonBox;
class QFontDialog;

namespace ui {

class FontChooser : public QDialog {
    Q_OBJECT

public:
    // Offers the window's small regular font and `textColour` until the player chooses.
    FontChooser(QWidget* parent, const QColor& textColour);
    ~FontChooser() override;

    // Shows the font and the colour chosen last (what was picked and then cancelled is
    // forgotten); true when the player took the ones shown, which font() and colour() then give.
    bool choose();
    QFont font() const { return m_font; }
    // Invalid when the dialog was taken with none of the sixteen colours chosen.
    QColor colour() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFontDialog* m_fonts;
    // The toolkit's own OK and Cancel, out of the dialog's tree.
    std::unique_ptr<QDialogButtonBox> m_ownButtons;
    QComboBox* m_colours;
    QFont m_font;
    QColor m_colour; // offered at the next choice
};

} // namespace ui
