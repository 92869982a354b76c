#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "framework/form/QMForm.h"
#include "framework/skin/QmTitleButton.h"
#include "framework/skin/SkinResManager.h"
#include "platform/base/MavuError.h"
#include "tests/framework/FormFixture.h"

#include "tests/support/LabelledCase.h"

namespace {

/// Skins on, with the caption-button pictures in the skin folder: each button's pictures of its own size, each
/// picture of its own colour.
class QMFormSkinTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        m_host.skins = true;
        const std::pair<const char*, QSize> buttons[] = {
            {"close", QSize(30, 20)}, {"normal", QSize(28, 20)},  {"max", QSize(28, 20)},
            {"min", QSize(26, 20)},   {"menubtn", QSize(24, 20)},
        };
        for (const auto& [name, size] : buttons) {
            for (const char* state : {"normal", "down", "hover"})
                writePicture(QStringLiteral("png.common.button.%1.%2").arg(name, state), size,
                             SkinPartColour(QStringLiteral("png.common.button.%1.%2").arg(name, state)));
        }
    }

    static bool pictureIs(const QPixmap* picture, const char* part) {
        return picture && picture == LoadSkinPicture(QString::fromLatin1(part));
    }

    /// The colour of the form's rendering at the centre of a button.
    static std::string colourAt(TQMForm& form, const TQmTitleButton& button) {
        return form.grab().toImage().pixelColor(button.GetButtonRect().center()).name().toStdString();
    }
    static std::string colourOf(const char* part) {
        return SkinPartColour(QString::fromLatin1(part)).name().toStdString();
    }

    /// The centre of a button in screen coordinates.
    static QPoint centreOf(const TQMForm& form, const TQmTitleButton& button) {
        return form.mapToGlobal(button.GetButtonRect().center());
    }
};

TEST_F(QMFormSkinTest, CaptionButtonsTakeTheirPicturesAndChainFromTheRightEdge) {
    TQMForm form;
    ASSERT_TRUE(form.Skinned());
    EXPECT_EQ(form.CaptionHeight(), 30);
    EXPECT_EQ(form.SkinBorderWidth(), 1);
    EXPECT_TRUE(pictureIs(form.CloseButton()->PngNormal(), "png.common.button.close.normal"));
    EXPECT_TRUE(pictureIs(form.CloseButton()->PngDown(), "png.common.button.close.down"));
    EXPECT_TRUE(pictureIs(form.CloseButton()->PngHover(), "png.common.button.close.hover"));
    EXPECT_TRUE(pictureIs(form.MaximizeButton()->PngNormal(), "png.common.button.normal.normal"));
    EXPECT_EQ(form.CloseButton()->Width(), 30);
    EXPECT_EQ(form.CloseButton()->RightMargin(), 30);
    EXPECT_EQ(form.MaximizeButton()->RightMargin(), 58);
    EXPECT_EQ(form.MinimizeButton()->RightMargin(), 84);
    EXPECT_EQ(form.MenuButton()->RightMargin(), 118);
    EXPECT_FALSE(form.MenuButton()->Visible());
}

TEST_F(QMFormSkinTest, CaptionButtonsPaintThePictureOfTheirState) {
    TQMForm form;
    form.show();
    EXPECT_EQ(colourAt(form, *form.CloseButton()), colourOf("png.common.button.close.normal"));
    EXPECT_EQ(colourAt(form, *form.MinimizeButton()), colourOf("png.common.button.min.normal"));
    int hit = HitTest::Caption;
    form.CloseButton()->NCHitTest(centreOf(form, *form.CloseButton()), hit);
    EXPECT_EQ(colourAt(form, *form.CloseButton()), colourOf("png.common.button.close.hover"));
}

struct BorderCase : testsupport::LabelledCase {
    TFormBorderStyle style;
    TBorderIcons icons;
    bool close;
    bool maximize;
    bool minimize;
};

class BorderButtonsTest : public QMFormSkinTest, public testing::WithParamInterface<BorderCase> {};

TEST_P(BorderButtonsTest, ShowsTheButtonsTheBorderOffers) {
    TQMForm form;
    form.SetBorderStyle(GetParam().style);
    form.SetBorderIcons(GetParam().icons);
    EXPECT_EQ(form.CloseButton()->Visible(), GetParam().close);
    EXPECT_EQ(form.MaximizeButton()->Visible(), GetParam().maximize);
    EXPECT_EQ(form.MinimizeButton()->Visible(), GetParam().minimize);
    EXPECT_FALSE(form.MenuButton()->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BorderButtonsTest,
    testing::Values(BorderCase{"Dialog", bsDialog, biSystemMenu | biMinimize | biMaximize, true, false, false},
                    BorderCase{"DialogWithoutSystemMenu", bsDialog, {}, true, false, false},
                    BorderCase{"SizeableAll", bsSizeable, biSystemMenu | biMinimize | biMaximize, true, true, true},
                    BorderCase{"MaximizeOnly", bsSingle, biSystemMenu | biMaximize, true, true, false},
                    BorderCase{"NoSystemMenu", bsSizeable, biMinimize | biMaximize, false, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(QMFormSkinTest, ANoneBorderHasNoCaptionBandButKeepsItsButtons) {
    TQMForm form;
    form.SetBorderStyle(bsNone);
    EXPECT_EQ(form.CaptionHeight(), 0);
    EXPECT_NE(form.CloseButton(), nullptr);
}

TEST_F(QMFormSkinTest, MaximizingSwapsTheMaximizePicturesAndRestoringSwapsBack) {
    TQMForm form;
    form.show();
    form.showMaximized();
    EXPECT_TRUE(pictureIs(form.MaximizeButton()->PngNormal(), "png.common.button.max.normal"));
    EXPECT_TRUE(pictureIs(form.MaximizeButton()->PngDown(), "png.common.button.max.down"));
    EXPECT_TRUE(pictureIs(form.MaximizeButton()->PngHover(), "png.common.button.max.hover"));
    EXPECT_EQ(form.CloseButton()->GetButtonRect().top(), 4);
    form.showNormal();
    EXPECT_TRUE(pictureIs(form.MaximizeButton()->PngNormal(), "png.common.button.normal.normal"));
    EXPECT_EQ(form.CloseButton()->GetButtonRect().top(), 0);
}

TEST_F(QMFormSkinTest, OnlyTheFirstModalShowAddsTheCaptionBand) {
    TQMForm form;
    const int height = form.height();
    form.ShowModal();
    EXPECT_EQ(form.height(), height + 30);
    form.ShowModal();
    EXPECT_EQ(form.height(), height + 30);
}

TEST_F(QMFormSkinTest, AMissingSkinLibraryRaisesAndNoFormIsCreated) {
    QDir(skinFolder()).removeRecursively();
    const qsizetype windows = QApplication::topLevelWidgets().size();
    std::unique_ptr<TQMForm> form;
    try {
        form = std::make_unique<TQMForm>();
        FAIL() << "the form was created";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), u'[' + skinFolder() + QStringLiteral("]文件不存在!"));
    }
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST_F(QMFormSkinTest, ClickingTheCloseButtonClosesTheForm) {
    TQMForm form;
    form.show();
    const QPoint centre = form.CloseButton()->GetButtonRect().center();
    QTest::mouseMove(&form, centre);
    QTest::mouseClick(&form, Qt::LeftButton, {}, centre);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(QMFormSkinTest, ReleasingOutsideAPressedButtonDoesNotClick) {
    TQMForm form;
    form.show();
    int clicks = 0;
    TQmTitleButton& button = *form.CloseButton();
    button.SetOnClick([&clicks] { ++clicks; });
    button.NCMouseDown(centreOf(form, button));
    EXPECT_EQ(button.CurrentState(), TQmTitleButton::Pressed);
    button.MouseUp(form.mapToGlobal(QPoint(5, 100)));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.CurrentState(), TQmTitleButton::Normal);
}

TEST_F(QMFormSkinTest, HoveringAHeldButtonKeepsItPressed) {
    TQMForm form;
    form.show();
    TQmTitleButton& button = *form.CloseButton();
    int hit = HitTest::Caption;
    button.NCHitTest(centreOf(form, button), hit);
    EXPECT_EQ(button.CurrentState(), TQmTitleButton::Hover);
    EXPECT_EQ(hit, HitTest::NoArea);
    button.NCMouseDown(centreOf(form, button));
    hit = HitTest::Caption;
    button.NCHitTest(centreOf(form, button), hit);
    EXPECT_EQ(button.CurrentState(), TQmTitleButton::Pressed);
}

TEST_F(QMFormSkinTest, AButtonWithAClickAndAMenuOnlyClicks) {
    TQMForm form;
    form.show();
    QMenu menu;
    menu.addAction(QStringLiteral("关于"));
    int clicks = 0;
    TQmTitleButton& button = *form.CloseButton();
    button.SetOnClick([&clicks] { ++clicks; });
    button.SetPopupMenu(&menu);
    button.NCMouseDown(centreOf(form, button));
    button.MouseUp(centreOf(form, button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(button.CurrentState(), TQmTitleButton::Hover);
}

TEST_F(QMFormSkinTest, WithoutSkinsThereAreNoCaptionButtons) {
    m_host.skins = false;
    TQMForm form;
    EXPECT_FALSE(form.Skinned());
    EXPECT_EQ(form.CloseButton(), nullptr);
}

} // namespace
