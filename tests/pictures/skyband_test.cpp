// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sky behind the mask: Label2 paints its whole rectangle blue from row 24, or from row
// 72 for proverbs, so no cloud or bird may lie under either band or the mask would cut it.

#include <QImage>
#include <QRect>
#include <QTest>

#include "tests/support/palette.h"
#include "tests/support/testentry.h"
#include "ui/pictures/pictures.h"

namespace {

using palette::Sky;

QImage background(int scale)
{
    return QImage(pictures::file(QStringLiteral("IMAGE0"), scale)).convertToFormat(QImage::Format_RGB32);
}

// Device pixels of `area` (in logical pixels) that are not sky.
int notSky(const QImage& image, int scale, const QRect& area)
{
    int found = 0;
    for (int y = area.top() * scale; y < (area.bottom() + 1) * scale; ++y)
        for (int x = area.left() * scale; x < (area.right() + 1) * scale; ++x)
            found += image.pixel(x, y) != Sky;
    return found;
}

} // namespace

class SkyBandTest : public QObject {
    Q_OBJECT

private slots:
    void theMaskBandsArePlainSky_data()
    {
        QTest::addColumn<QRect>("band");
        // Left and width of Label2, its Tops 24 and 72, its height: 17 rows standard, 20 large.
        QTest::newRow("standard, words") << QRect(0, 24, 265, 17);
        QTest::newRow("standard, proverbs") << QRect(0, 72, 265, 17);
        QTest::newRow("large, words") << QRect(0, 24, 326, 20);
        QTest::newRow("large, proverbs") << QRect(0, 72, 326, 20);
    }

    void theMaskBandsArePlainSky()
    {
        QFETCH(QRect, band);
        for (const int scale : {1, 2})
            QCOMPARE(notSky(background(scale), scale, band), 0);
    }

    void cloudsAndBirdsStillShowInTheVisibleSky()
    {
        // Between the bands, and below the proverb band left of the sun's path.
        for (const int scale : {1, 2}) {
            const QImage image = background(scale);
            QVERIFY(notSky(image, scale, QRect(0, 44, 200, 28)) > 200 * scale * scale);
            QVERIFY(notSky(image, scale, QRect(160, 92, 40, 50)) > 10 * scale * scale);
        }
    }
};

TRAPELKA_TEST_MAIN(SkyBandTest);

#include "skyband_test.moc"
