#pragma once
// The error guard at the edge of every event handler. No exception crosses Qt's frames.
#include <exception>
#include <QString>
#include "ui/messages.h"

template <class F> void TForm1::guarded(F&& handler)
{
    try {
        handler();
        syncFromModel();
    } catch (const std::exception& error) {
        syncFromModel();
        m_boxes->show(ui::errorBox(QString::fromUtf8(error.what())));
    }
}
