/*
 * Tests how a form rescales itself and its controls to a percentage, and what it does with
 * repeated, zero and negative values or a control that throws. The fixture places a label and a
 * probe at known positions; the probe records whether the form was visible when its font was set.
 * Rates are relative to the last one applied, so several tests set two or three in a row.
 */
#include <optional>

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

#include "framework/form/ZoomForm.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmComboBox.h"

#include "tests/support/LabelledCase.h"

namespace {

/// A control with a font property of its own that notes whether its form was visible when the pass set it,
/// and fails on request.
class ProbeControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ font WRITE setProbeFont)
public:
    using QWidget::QWidget;

    // Records visibility before it may throw, so the failing test can still read it. The throw
    // comes before setFont, which leaves the font as it was.
    void setProbeFont(const QFont& font) {
        formVisibleDuringPass = window()->isVisible();
        if (fail)
            throw MavuError(QStringLiteral("字体无效"));
        setFont(font);
    }

    bool fail = false;
    // Empty until a pass reaches this control, which keeps "not touched" apart from "touched while
    // hidden".
    std::optional<bool> formVisibleDuringPass;
};

class ZoomFormTest : public testing::Test {
protected:
    // The sizes are chosen to scale without rounding at 125: 8 becomes 10, 24 becomes 30 and 320
    // becomes 400. The form owns both controls.
    void SetUp() override {
        form.setGeometry(40, 80, 400, 320);
        label = new QLabel(QStringLiteral("代码"), &form);
        label->setGeometry(8, 16, 80, 24);
        QFont font = label->font();
        font.setPointSize(8);
        label->setFont(font);
        probe = new ProbeControl(&form);
        probe->setGeometry(100, 40, 120, 32);
    }

    TZoomForm form;
    QLabel* label;
    ProbeControl* probe;
};

TEST_F(ZoomFormTest, ScalesPositionsSizesAndFontsAndBackAgain) {
    form.SetResolutionRate(125);
    EXPECT_EQ(form.geometry(), QRect(50, 100, 500, 400));
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(probe->geometry(), QRect(125, 50, 150, 40));
    EXPECT_EQ(label->font().pointSize(), 10);
    // ResolutionRate is the factor of the last step, 125 / 100; OldResolutionRate is the
    // percentage itself. Going back to 100 therefore gives 100 / 125 = 0.8, and 50 * 0.8 = 40
    // restores the left edge.
    EXPECT_DOUBLE_EQ(form.ResolutionRate(), 1.25);
    EXPECT_DOUBLE_EQ(form.OldResolutionRate(), 125);
    EXPECT_FALSE(form.AutoResolution());

    form.SetResolutionRate(100);
    EXPECT_EQ(form.geometry(), QRect(40, 80, 400, 320));
    EXPECT_EQ(label->geometry(), QRect(8, 16, 80, 24));
    EXPECT_EQ(label->font().pointSize(), 8);
    EXPECT_DOUBLE_EQ(form.ResolutionRate(), 0.8);
}

TEST_F(ZoomFormTest, ScalesAComboBoxsItemHeight) {
    auto* combo = new TQmComboBox(&form);
    combo->SetItemHeight(16);
    form.SetResolutionRate(150);
    EXPECT_EQ(combo->ItemHeight(), 24);
}

struct RepeatCase : testsupport::LabelledCase {
    double second;
};

class ZoomRepeatTest : public ZoomFormTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(ZoomRepeatTest, LeavesTheFormAsItIs) {
    form.SetResolutionRate(125);
    form.SetResolutionRate(GetParam().second);
    EXPECT_EQ(label->geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(label->font().pointSize(), 10);
    EXPECT_DOUBLE_EQ(form.OldResolutionRate(), 125);
}

// None of these second values may start a pass: 125.00001 differs from 125 by less than four
// decimals show, and zero or negative rates are ignored. The stored rate stays 125.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomRepeatTest,
                         testing::Values(RepeatCase{"SameValue", 125}, RepeatCase{"SameToFourDecimals", 125.00001},
                                         RepeatCase{"Zero", 0}, RepeatCase{"Negative", -50}),
                         [](const auto& info) { return std::string(info.param.label); });

// Had zero been stored as the old rate, the next factor would be 100 / 0. The step from 125 to 100
// must work as if zero had not been set.
TEST_F(ZoomFormTest, AZeroLeavesTheNextSettingWorking) {
    form.SetResolutionRate(125);
    form.SetResolutionRate(0);
    form.SetResolutionRate(100);
    EXPECT_EQ(label->geometry(), QRect(8, 16, 80, 24));
}

TEST_F(ZoomFormTest, OneHundredOnANewFormDoesNothing) {
    form.SetResolutionRate(100);
    EXPECT_EQ(label->geometry(), QRect(8, 16, 80, 24));
    EXPECT_TRUE(form.AutoResolution());
    // Tests the optional itself: it must be empty, as no pass ran.
    EXPECT_FALSE(probe->formVisibleDuringPass);
}

TEST_F(ZoomFormTest, AVisibleFormIsHiddenDuringThePass) {
    form.show();
    form.SetResolutionRate(125);
    // Compares the held value: an empty optional is not equal to false, so this also proves that
    // the pass reached the probe.
    EXPECT_EQ(probe->formVisibleDuringPass, false);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(ZoomFormTest, AFailingPassRaisesAndShowsTheFormAgain) {
    form.show();
    probe->fail = true;
    try {
        form.SetResolutionRate(125);
        FAIL() << "the pass did not raise";
    } catch (const MavuError& error) {
        // The raised message is a fixed prefix followed directly by the text of the probe's own
        // error.
        EXPECT_EQ(error.message(), QStringLiteral("进行窗体自适应调整时出现错误字体无效"));
    }
    EXPECT_EQ(probe->formVisibleDuringPass, false);
    // The form was visible before the pass, so it must be visible again even when the pass ends by
    // an exception.
    EXPECT_TRUE(form.isVisible());
}

} // namespace

#include "ZoomFormTest.moc"
