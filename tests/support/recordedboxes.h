// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's boxes for tests: every box goes to a function instead of the screen,
// which runs while the box would be open; the window goes on once it returns.
#include <functional>
#include <memory>

#include "ui/messages.h"

namespace testsupport {

class RecordedBoxes : public ui::Boxes {
public:
    using Handler = std::function<void(const ui::BoxRequest&)>;
    explicit RecordedBoxes(Handler handler) : m_handler(std::move(handler)) {}
    void show(const ui::BoxRequest& request) override
    {
        if (m_handler)
            m_handler(request);
    }

private:
    Handler m_handler;
};

inline std::unique_ptr<ui::Boxes> boxesTo(RecordedBoxes::Handler handler)
{
    return std::make_unique<RecordedBoxes>(std::move(handler));
}

} // namespace testsupport
