// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word-count box: a spin box that takes any whole number while the player types and
// brings a number outside its range to the nearer bound only when the focus moves on.
#include <QSpinBox>

// While the box has the focus its text may be any run of digits with an optional sign;
// when the focus moves to another control, a number outside minimum..maximum becomes the
// nearer bound, while a text with no digits stays as typed and reads as the minimum. A menu
// or another window taking the focus for a while, or the window going to the taskbar,
// leaves the text as typed; Enter is left to the window. The arrows step within the range
// as in any spin box.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The whole number the text holds now, saturated at the limits of int; the minimum
    // when the text holds no whole number.
    int typedValue() const;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // True when the text holds a whole number, within the range or not.
    bool holdsNumber() const;

    // Set while the focus is away only for a while: fixup() then keeps the typed text.
    bool m_keepText = false;
};
