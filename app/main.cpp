// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The standard-layout and the large-font programs share this start-up.
#include <QApplication>

#include <fontconfig/fontconfig.h>
#include <memory>
#include <thread>

#include "ui/gallows.h"
#include "ui/messages.h"
#include "ui/startup.h"
#include "ui/windowsound.h"

int main(int argc, char* argv[])
{
    // fontconfig reads its configuration, the largest single step before the first paint,
    // while the application object connects to the display; the window's first text is
    // measured only after it has finished, so the toolkit never reads it a second time.
    std::jthread fontConfiguration([] { FcInit(); });
    const std::unique_ptr<QApplication> application = ui::openApplication(argc, argv);
    fontConfiguration.join();
    if (!application) {
        // No window will measure text: the configuration read for it is released.
        FcFini();
        return 1;
    }
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAPELKA_DESKTOP_ID));
    ui::installToolkitTranslation(*application);
    std::unique_ptr<TForm1> window;
    try {
        window = std::make_unique<TForm1>(std::make_unique<ui::ScreenBoxes>(), std::make_unique<ui::WindowSound>());
    } catch (const std::exception& error) {
        // A window that cannot be built is never shown.
        ui::showLastResortReport(error);
        return 1;
    }
    window->show();
    window->activateWindow();
    return QApplication::exec();
}
