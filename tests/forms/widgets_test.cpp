// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Behaviour of the two small controls: the gauge's clamping and drawing, the picture's
// clipping, transparency, sizing and click.
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/support/testentry.h"
#include "ui/widgets/gauge.h"
#include "ui/widgets/picture.h"

namespace {

// Pictures of the test resource: a 77 x 76 strip, red in columns 0-34 and green after them
// (with a drawing twice the size for dense screens), and a 32 x 32 square whose left half is opaque blue and whose right half is transparent.
const QColor StripLeft(0xFF, 0x00, 0x00);
const QColor StripRight(0x00, 0xFF, 0x00);
const QColor HoleOpaque(0x00, 0x00, 0xFF);
// Differs from the three picture colours, so a grabbed pixel of this colour shows that the picture
// left that spot unpainted.
const QColor Below(0xFF, 0xFF, 0x00);

// A parent painted in one flat colour, so that what a child leaves unpainted is known.
class Backdrop : public QWidget {
public:
    // With auto fill on, Qt fills the widget with the palette's Window colour before its children
    // paint, so what lies under a child is known.
    explicit Backdrop(QSize size)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, Below);
        setPalette(palette);
        setAutoFillBackground(true);
        resize(size);
    }
};

// Coordinates count the image's own pixels, so they match widget coordinates only while the grab
// has a device pixel ratio of 1.
QColor pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

} // namespace

// Qt Test runs the private slots in order of declaration. A slot whose name ends in _data fills a
// table, and the slot of the same name without that ending runs once per row, fetching the columns
// by name. The class is declared in a .cpp file, so its moc output has to be included at the end
// of that file.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void gaugeKeepsProgressWithinRange_data();
    void gaugeKeepsProgressWithinRange();
    void loweringMaxValueLowersProgress_data();
    void loweringMaxValueLowersProgress();
    void gaugeShowsWholeNumberPercentage_data();
    void gaugeShowsWholeNumberPercentage();
    void gaugeDrawsFramedBarWithInvertedText_data();
    void gaugeDrawsFramedBarWithInvertedText();

    void pictureIsClippedToItsControl();
    void pictureLetsTransparentPixelsShowWhatLiesBelow();
    void missingPicturePaintsNothing();
    void autoSizeMakesControlThePictureSize_data();
    void autoSizeMakesControlThePictureSize();
    void pictureClicksOnLeftReleaseInside_data();
    void pictureClicksOnLeftReleaseInside();
    void highDensityScreenTakesTheDoubleSizeDrawing();
};

void WidgetsTest::gaugeKeepsProgressWithinRange_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << 10 << 4 << 4;
    QTest::newRow("at the maximum") << 10 << 10 << 10;
    QTest::newRow("above the maximum") << 10 << 11 << 10;
    QTest::newRow("negative") << 10 << -3 << 0;
    QTest::newRow("maximum 0") << 0 << 1 << 0;
    QTest::newRow("large maximum") << 10000 << 9999 << 9999;
}

// The maximum goes in first, because a request is clamped against the maximum in force: with 10, a
// request of 11 gives 10 and -3 gives 0. The last check makes sure that a request above the
// maximum does not raise it.
void WidgetsTest::gaugeKeepsProgressWithinRange()
{
    QFETCH(int, maxValue);
    QFETCH(int, requested);
    QFETCH(int, expected);
    GaugeWidget gauge;
    gauge.setMaxValue(maxValue);
    gauge.setProgress(requested);
    QCOMPARE(gauge.progress(), expected);
    QCOMPARE(gauge.maxValue(), maxValue);
}

// Progress follows the maximum down but is neither rescaled nor raised: from 8 of 10, a new
// maximum of 5 gives 5, while 20 leaves 8. A maximum of -1 is stored as 0, which pulls progress to
// 0 too.
void WidgetsTest::loweringMaxValueLowersProgress_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("newMax");
    QTest::addColumn<int>("expectedMax");
    QTest::addColumn<int>("expectedProgress");
    QTest::newRow("below progress") << 8 << 5 << 5 << 5;
    QTest::newRow("equal to progress") << 8 << 8 << 8 << 8;
    QTest::newRow("raised") << 8 << 20 << 20 << 8;
    QTest::newRow("to 0") << 8 << 0 << 0 << 0;
    QTest::newRow("negative counts as 0") << 8 << -1 << 0 << 0;
}

void WidgetsTest::loweringMaxValueLowersProgress()
{
    QFETCH(int, progress);
    QFETCH(int, newMax);
    QFETCH(int, expectedMax);
    QFETCH(int, expectedProgress);
    GaugeWidget gauge;
    // A starting maximum of 10 lets the 8 of the rows through unclamped, so a later change can
    // come only from the second setMaxValue.
    gauge.setMaxValue(10);
    gauge.setProgress(progress);
    gauge.setMaxValue(newMax);
    QCOMPARE(gauge.maxValue(), expectedMax);
    QCOMPARE(gauge.progress(), expectedProgress);
}

// The percentage is cut off, not rounded: 2 of 3 is 66.67 and shows 66%, and 9999 of 10000 is
// 99.99 and shows 99%, so 100% appears only when progress has reached the maximum. A maximum of 0
// must give 0% and not a division by zero.
void WidgetsTest::gaugeShowsWholeNumberPercentage_data()
{
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 10 << 0 << "0%";
    QTest::newRow("three tenths") << 10 << 3 << "30%";
    QTest::newRow("one third rounds down") << 3 << 1 << "33%";
    QTest::newRow("two thirds round down") << 3 << 2 << "66%";
    QTest::newRow("all") << 7 << 7 << "100%";
    QTest::newRow("almost all") << 10000 << 9999 << "99%";
    QTest::newRow("maximum 0") << 0 << 0 << "0%";
}

void WidgetsTest::gaugeShowsWholeNumberPercentage()
{
    QFETCH(int, maxValue);
    QFETCH(int, progress);
    QFETCH(QString, text);
    GaugeWidget gauge;
    gauge.setMaxValue(maxValue);
    gauge.setProgress(progress);
    QCOMPARE(gauge.percentText(), text);
}

// The two flags say whether text pixels must turn up on the filled and on the empty part. The text
// is centred, so a half-full bar ends beneath it and both are true; at one tenth the bar stops
// left of the text, at nine tenths it ends beyond it, and just one is true.
void WidgetsTest::gaugeDrawsFramedBarWithInvertedText_data()
{
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<bool>("textOnFilled");
    QTest::addColumn<bool>("textOnEmpty");
    const QColor white(0xFF, 0xFF, 0xFF), lime(0x00, 0xFF, 0x00), black(0, 0, 0);
    QTest::newRow("white, empty") << white << black << 0 << 10 << false << true;
    QTest::newRow("white, half") << white << black << 5 << 10 << true << true;
    QTest::newRow("white, full") << white << black << 10 << 10 << true << false;
    QTest::newRow("lime, half") << lime << black << 5 << 10 << true << true;
    QTest::newRow("lime, a tenth") << lime << black << 1 << 10 << false << true;
    QTest::newRow("lime, nine tenths") << lime << black << 9 << 10 << true << false;
}

// Every pixel inside the frame is the bar's colour at its column or, where the text lies, the
// opposite one; the text shows on the filled part and on the empty part wherever it covers them.
void WidgetsTest::gaugeDrawsFramedBarWithInvertedText()
{
    QFETCH(QColor, fore);
    QFETCH(QColor, back);
    QFETCH(int, progress);
    QFETCH(int, maxValue);
    QFETCH(bool, textOnFilled);
    QFETCH(bool, textOnEmpty);

    GaugeWidget gauge;
    QFont font = gauge.font();
    font.setPixelSize(13);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias); // exact colours for the pixel checks
    gauge.setFont(font);
    gauge.setForeColor(fore);
    gauge.setBackColor(back);
    gauge.setMaxValue(maxValue);
    gauge.setProgress(progress);
    gauge.resize(135, 17);
    const QImage image = gauge.grab().toImage();
    const int w = image.width(), h = image.height();
    // A grab is measured in device pixels, so this also establishes a ratio of 1, on which the
    // pixel coordinates below depend.
    QCOMPARE(QSize(w, h), QSize(135, 17));

    for (int x = 0; x < w; ++x) {
        QCOMPARE(pixel(image, x, 0), QColor(Qt::black));
        QCOMPARE(pixel(image, x, h - 1), QColor(Qt::black));
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(pixel(image, 0, y), QColor(Qt::black));
        QCOMPARE(pixel(image, w - 1, y), QColor(Qt::black));
    }

    // The frame takes one column on either side, leaving 133 of 135 for the bar. At 5 of 10 the
    // integer division gives 133 * 5 / 10 = 66, so columns 1 to 66 are filled and 67 is the first
    // empty one; at 10 of 10 the result is 134, the frame's own column. A row with maximum 0 would
    // divide by zero here.
    const int fillEnd = 1 + (w - 2) * progress / maxValue; // first column of the empty part
    const QFontMetrics metrics(font);
    const int textWidth = metrics.horizontalAdvance(gauge.percentText());
    // Two spare pixels on either side allow for glyphs that reach past their advance width. A text
    // 30 wide, for example, may colour columns 50 to 84.
    const int textLeft = (w - textWidth) / 2 - 2, textRight = (w + textWidth) / 2 + 2;
    int seenOnFilled = 0, seenOnEmpty = 0;
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const bool filled = x < fillEnd;
            const QColor bar = filled ? fore : back, text = filled ? back : fore;
            const QColor seen = pixel(image, x, y);
            // The bar's colour is accepted everywhere, also between and inside the letters; a
            // pixel that differs must have the text colour and lie within the text's columns.
            if (seen == bar)
                continue;
            QVERIFY2(seen == text, qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(seen.name())));
            QVERIFY2(x >= textLeft && x <= textRight, qPrintable(QStringLiteral("stray pixel at %1,%2").arg(x).arg(y)));
            ++(filled ? seenOnFilled : seenOnEmpty);
        }
    }
    // Only the presence of text pixels is compared, since their number depends on the font.
    QCOMPARE(seenOnFilled > 0, textOnFilled);
    QCOMPARE(seenOnEmpty > 0, textOnEmpty);
}

void WidgetsTest::pictureIsClippedToItsControl()
{
    Backdrop below({100, 90});
    auto* picture = new Picture(&below);
    picture->setPicture(QStringLiteral("TestStrip"));
    // The control covers columns 5 to 39 and rows 6 to 81. Picture column 34, the last red one,
    // falls on window column 39, so column 40 must already show the backdrop.
    picture->setGeometry(5, 6, 35, 76);
    below.show();
    const QImage image = below.grab().toImage();
    for (int y = 6; y < 82; ++y) {
        QCOMPARE(pixel(image, 5, y), StripLeft);
        QCOMPARE(pixel(image, 39, y), StripLeft);
        QCOMPARE(pixel(image, 40, y), Below);
        QCOMPARE(pixel(image, 81, y), Below);
    }
    QCOMPARE(pixel(image, 20, 82), Below);

    // At full width the picture ends at window column 5 + 77 - 1 = 81. Picture column 35, the
    // first green one, now appears at 40, which shows that the earlier edge came from clipping and
    // not from scaling.
    picture->resize(77, 76);
    const QImage wide = below.grab().toImage();
    QCOMPARE(pixel(wide, 39, 40), StripLeft);
    QCOMPARE(pixel(wide, 40, 40), StripRight);
    QCOMPARE(pixel(wide, 81, 40), StripRight);
    QCOMPARE(pixel(wide, 82, 40), Below);
}

void WidgetsTest::pictureLetsTransparentPixelsShowWhatLiesBelow()
{
    Backdrop below({40, 40});
    auto* picture = new Picture(&below);
    picture->setAutoSize(true);
    picture->setPicture(QStringLiteral("TestHole"));
    // An opaque paint event would tell Qt that the control covers its whole area, so the backdrop
    // need not be painted beneath it; auto fill would cover the transparent half with the
    // control's own background.
    QVERIFY(!picture->testAttribute(Qt::WA_OpaquePaintEvent));
    QVERIFY(!picture->autoFillBackground());
    below.show();
    const QImage image = below.grab().toImage();
    for (int y = 0; y < 32; ++y) {
        QCOMPARE(pixel(image, 0, y), HoleOpaque);
        QCOMPARE(pixel(image, 15, y), HoleOpaque);
        QCOMPARE(pixel(image, 16, y), Below);
        QCOMPARE(pixel(image, 31, y), Below);
    }
}

void WidgetsTest::missingPicturePaintsNothing()
{
    Backdrop below({40, 40});
    auto* picture = new Picture(&below);
    picture->setGeometry(0, 0, 40, 40);
    picture->setAutoSize(true);
    picture->setPicture(QStringLiteral("NoSuchPicture"));
    QVERIFY(picture->pixmap().isNull());
    QCOMPARE(picture->picture(), QStringLiteral("NoSuchPicture"));
    // Auto size has no picture to measure here, so the control keeps its size instead of shrinking
    // to nothing; the unknown name is still stored.
    QCOMPARE(picture->size(), QSize(40, 40));
    below.show();
    const QImage image = below.grab().toImage();
    for (int y = 0; y < 40; y += 3)
        for (int x = 0; x < 40; x += 3)
            QCOMPARE(pixel(image, x, y), Below);
}

// The result must not depend on whether the name or auto size is set first. The starting size of
// 35 x 76 differs from both pictures, so the strip has to widen the control and the hole has to
// shrink it.
void WidgetsTest::autoSizeMakesControlThePictureSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("autoSizeFirst");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("strip, picture first") << "TestStrip" << true << false << QSize(77, 76);
    QTest::newRow("strip, auto size first") << "TestStrip" << true << true << QSize(77, 76);
    QTest::newRow("hole") << "TestHole" << true << false << QSize(32, 32);
    QTest::newRow("strip without auto size") << "TestStrip" << false << false << QSize(35, 76);
    QTest::newRow("missing picture") << "NoSuchPicture" << true << true << QSize(35, 76);
}

void WidgetsTest::autoSizeMakesControlThePictureSize()
{
    QFETCH(QString, name);
    QFETCH(bool, autoSize);
    QFETCH(bool, autoSizeFirst);
    QFETCH(QSize, expected);
    Picture picture;
    picture.setGeometry(10, 20, 35, 76);
    if (autoSizeFirst)
        picture.setAutoSize(autoSize);
    picture.setPicture(name);
    if (!autoSizeFirst)
        picture.setAutoSize(autoSize);
    QCOMPARE(picture.autoSize(), autoSize);
    // Comparing the whole geometry also checks that resizing leaves the top left corner at (10,
    // 20).
    QCOMPARE(picture.geometry(), QRect(QPoint(10, 20), expected));
}

// Release points are relative to the 32 x 32 control: (31, 31) is its last pixel, and x = 40 lies
// outside it.
void WidgetsTest::pictureClicksOnLeftReleaseInside_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left inside") << Qt::LeftButton << QPoint(16, 16) << 1;
    QTest::newRow("left at the last pixel") << Qt::LeftButton << QPoint(31, 31) << 1;
    QTest::newRow("left dragged off") << Qt::LeftButton << QPoint(40, 16) << 0;
    QTest::newRow("right inside") << Qt::RightButton << QPoint(16, 16) << 0;
}

void WidgetsTest::pictureClicksOnLeftReleaseInside()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, release);
    QFETCH(int, clicks);
    Backdrop below({80, 80});
    auto* picture = new Picture(&below);
    // No picture is set, so the click has to depend on the control's rectangle and not on painted
    // pixels.
    picture->setGeometry(0, 0, 32, 32);
    below.show();
    // A spy records signals from its construction on, so it has to exist before the mouse events
    // are sent.
    QSignalSpy clicked(picture, &Picture::clicked);
    QTest::mousePress(picture, button, Qt::NoModifier, QPoint(8, 8));
    QTest::mouseRelease(picture, button, Qt::NoModifier, release);
    QCOMPARE(clicked.count(), clicks);
}

// Run as well on a screen of pixel ratio 2 (see CMakeLists.txt); the strip has an "@2x"
// drawing of 154 x 152 pixels, the hole has none.
void WidgetsTest::highDensityScreenTakesTheDoubleSizeDrawing()
{
    const bool dense = qApp->devicePixelRatio() > 1;
    Picture picture;
    picture.setAutoSize(true);
    picture.setPicture(QStringLiteral("TestStrip"));
    QCOMPARE(picture.size(), QSize(77, 76));
    QCOMPARE(picture.pixmap().devicePixelRatio(), dense ? 2.0 : 1.0);
    // A pixmap's size is in device pixels and the control's in logical ones: 154 x 152 at ratio 2
    // still fills 77 x 76.
    QCOMPARE(picture.pixmap().size(), dense ? QSize(154, 152) : QSize(77, 76));

    // Auto size is still on, so the new name alone must shrink the control. Having no double-size
    // drawing, this picture keeps ratio 1 on a dense screen too.
    picture.setPicture(QStringLiteral("TestHole"));
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(picture.pixmap().devicePixelRatio(), 1.0);
}

TRAPELKA_TEST_MAIN(WidgetsTest);
#include "widgets_test.moc"
