// The size a template dialog opens at, its scroll box and its title band.
#include "framework/templates/TemplateLayout.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/framework/templates/EditDialogFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// The height of the screen's free area less `less`: contents taller or shorter than the screen.
struct ScreenHeight {
    // Subtracted from the free height, so a negative number means taller than the screen: with
    // 1040 pixels free, 400 gives 640 and -400 gives 1440.
    int less;
    int value() const { return QGuiApplication::primaryScreen()->availableGeometry().height() - less; }
};

struct SizeCase : LabelledCase {
    QSize clientSize;      ///< the dialog's own, invalid: none
    ScreenHeight controls; ///< height of the controls in pnlCtl
    bool scrolls;
    QSize size; ///< expected, when valid
};

class DialogSizeTest : public EditDialogFixture, public testing::WithParamInterface<SizeCase> {};

// The last lambda prepares the form, the first one checks it once it is up. The flag shown proves
// that the checks ran; without it a dialog that never opened would pass.
TEST_P(DialogSizeTest, OpensAtItsSizeAndScrollsWhatDoesNotFitWithTheButtonsInView) {
    const SizeCase& c = GetParam();
    bool shown = false;
    show(
        2,
        [&](TTestCurrencyEditForm& form) {
            shown = true;
            // The window system's answer to the size given at the show.
            QCoreApplication::processEvents();
            const QRect screen = form.screen()->availableGeometry();
            // frameGeometry() includes the window's frame and title bar, which size() leaves out.
            EXPECT_TRUE(screen.contains(form.frameGeometry())) << "the dialog stays on its screen";
            if (c.size.isValid()) {
                EXPECT_EQ(form.size(), c.size);
            } else {
                // With no size given the result depends on the screen and the controls, so just a
                // lower bound is checked.
                EXPECT_GE(form.width(), 423);
                EXPECT_GE(form.height(), 273);
            }
            EXPECT_EQ(form.sbxCtl->verticalScrollBar()->isVisible(), c.scrolls);
            for (QWidget* button : {static_cast<QWidget*>(form.btnOk), static_cast<QWidget*>(form.btnCancel)}) {
                EXPECT_TRUE(button->isVisible());
                // The button's position is relative to its own parent, so it is mapped to the form
                // before the comparison. A button pushed below the edge would still report itself
                // visible.
                EXPECT_TRUE(form.rect().contains(QRect(button->mapTo(&form, QPoint(0, 0)), button->size())))
                    << button->objectName().toStdString() << " lies inside the dialog";
            }
        },
        [&](TTestCurrencyEditForm& form) {
            auto* tall = new QWidget;
            tall->setObjectName(QStringLiteral("tall"));
            tall->setMinimumHeight(c.controls.value());
            // Through the panel's layout the minimum height counts towards the contents of the
            // scroll box; a bare child widget would not make it grow.
            form.pnlCtl->layout()->addWidget(tall);
            form.SetClientSize(c.clientSize);
        });
    EXPECT_TRUE(shown);
}

// A control as high as the free screen cannot fit a dialog of 320, so the first case scrolls. In
// the second, 9999 exceeds the usual screen height, the result is negative and the extra control
// asks for no height.
INSTANTIATE_TEST_SUITE_P(
    Sizes, DialogSizeTest,
    testing::Values(SizeCase{{"GivenSizeHoldsAndTallerControlsScroll"}, QSize(500, 320), {0}, true, QSize(500, 320)},
                    SizeCase{{"GivenSizeHoldsForControlsThatFit"}, QSize(700, 560), {9999}, false, QSize(700, 560)},
                    SizeCase{{"WithoutASizeTheDialogTakesTheControlsHeight"}, QSize(), {400}, false, QSize()},
                    SizeCase{{"ControlsTallerThanTheScreenScroll"}, QSize(), {-400}, true, QSize()}),
    byLabel);

class TitleBandTest : public EditDialogFixture {};

TEST_F(TitleBandTest, ADetailWiderThanTheBandWrapsAndTheBandGrows) {
    // Set before show(), because the detail text is made from it: the word 增加 followed by this
    // caption. It is long enough to need more than one line.
    params.EntityCaption = QStringLiteral("根据公告信息录入即将发行的新股信息，在录入时同步维护证券资料信息");
    show(1, [](TTestCurrencyEditForm& form) {
        QCoreApplication::processEvents();
        const QLabel* detail = form.Title.lblTitleDetail;
        EXPECT_TRUE(detail->text().startsWith(QStringLiteral("增加根据公告")));
        EXPECT_LE(detail->geometry().right(), form.Title.pnlTitle->width()) << "the detail stays in the band";
        // heightForWidth() is the height the wrapped text needs at the label's present width, so a
        // smaller label would cut off its last line.
        EXPECT_GE(detail->height(), detail->heightForWidth(detail->width())) << "every line of it shows";
        // Two lines less two pixels of tolerance: with a font height of 16 the label must be
        // higher than 30, which one line cannot reach.
        EXPECT_GT(detail->height(), 2 * detail->fontMetrics().height() - 2) << "it wraps";
        EXPECT_LE(detail->geometry().bottom(), form.Title.pnlTopInfo->height()) << "the band holds it";
        // The growing band must not move the title or the left edge of the detail.
        EXPECT_EQ(form.Title.lblTitle->geometry().topLeft(), QPoint(72, 14));
        EXPECT_EQ(detail->geometry().left(), 100);
    });
}

TEST_F(TitleBandTest, ADetailSetByTheDialogShowsWhole) {
    show(2, [](TTestCurrencyEditForm& form) {
        QLabel* detail = form.Title.lblTitleDetail;
        detail->setText(QStringLiteral("证券资料行情信息证券资料行情信息"));
        // setText() merely posts a layout request; activating the layout applies it at once, so
        // the width read next is the new one.
        form.layout()->activate();
        // The advance of the whole text is its width on one line, so a label at least that wide
        // shows it without wrapping or clipping.
        EXPECT_GE(detail->width(), detail->fontMetrics().horizontalAdvance(detail->text()));
    });
}

} // namespace
