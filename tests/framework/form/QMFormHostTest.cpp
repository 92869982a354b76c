#include <memory>
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QToolTip>

#include "framework/form/QMForm.h"
#include "platform/base/MavuError.h"
#include "tests/framework/FormFixture.h"

#include "tests/support/LabelledCase.h"

using mavu::host::HostMessageEvent;
namespace HostEvent = mavu::host::HostEvent;

namespace {

class QMFormHostTest : public FormFixture {
protected:
    /// A visible, enabled host window.
    std::unique_ptr<QWidget> hostWindow() {
        auto window = std::make_unique<QWidget>();
        window->show();
        return window;
    }
};

struct ModalCase : testsupport::LabelledCase {
    bool dialogRaises;
};

class ModalHostWindowsTest : public QMFormHostTest, public testing::WithParamInterface<ModalCase> {};

TEST_P(ModalHostWindowsTest, DisablesTheVisibleEnabledHostWindowsUntilTheDialogCloses) {
    useNewHost();
    auto enabled = hostWindow();
    auto disabled = hostWindow();
    disabled->setEnabled(false);
    auto hidden = std::make_unique<QWidget>();
    m_host.main = enabled.get();
    TQMForm form;
    bool enabledDuring = true;
    bool hiddenDuring = false;
    m_ui.pushDialog([&](QDialog&) {
        enabledDuring = enabled->isEnabled();
        hiddenDuring = hidden->isEnabled();
        if (GetParam().dialogRaises)
            throw MavuError(QStringLiteral("对话框出错"));
    });
    if (GetParam().dialogRaises)
        EXPECT_THROW(form.ShowModal(), MavuError);
    else
        form.ShowModal();
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(hiddenDuring);
    EXPECT_TRUE(enabled->isEnabled());
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_TRUE(hidden->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cases, ModalHostWindowsTest,
                         testing::Values(ModalCase{"Closes", false}, ModalCase{"Raises", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(QMFormHostTest, AnInnerDialogLeavesTheOuterDialogsWindowsDisabled) {
    useNewHost();
    auto host = hostWindow();
    TQMForm outer;
    TQMForm inner;
    bool hostEnabledAfterInner = true;
    bool outerDisabledDuringInner = false;
    m_ui.pushDialog([&](QDialog&) {
        m_ui.pushDialog([&](QDialog&) { outerDisabledDuringInner = !outer.isEnabled(); });
        inner.ShowModal();
        hostEnabledAfterInner = host->isEnabled();
    });
    outer.ShowModal();
    EXPECT_TRUE(outerDisabledDuringInner);
    EXPECT_FALSE(hostEnabledAfterInner);
    EXPECT_TRUE(host->isEnabled());
    EXPECT_TRUE(outer.isEnabled());
}

TEST_F(QMFormHostTest, TheClassicHostDisablesNothing) {
    auto host = hostWindow();
    TQMForm form;
    bool enabledDuring = false;
    m_ui.pushDialog([&](QDialog&) { enabledDuring = host->isEnabled(); });
    form.ShowModal();
    EXPECT_TRUE(enabledDuring);
}

struct MessageCase : testsupport::LabelledCase {
    bool newHost;
    QEvent::Type type;
    qint64 value;
    qint64 value2;
    QRect expected;
};

class HostMessageTest : public QMFormHostTest, public testing::WithParamInterface<MessageCase> {};

TEST_P(HostMessageTest, ZoomAndSizeMessagesActOnlyInTheNewHost) {
    if (GetParam().newHost)
        useNewHost();
    TQMForm form;
    form.setGeometry(20, 40, 200, 100);
    HostMessageEvent message(GetParam().type, GetParam().value, GetParam().value2);
    QCoreApplication::sendEvent(&form, &message);
    EXPECT_EQ(form.geometry(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostMessageTest,
    testing::Values(MessageCase{"ZoomNewHost", true, HostEvent::SetZoom, 150, 0, QRect(0, 0, 300, 150)},
                    MessageCase{"ZoomClassicHost", false, HostEvent::SetZoom, 150, 0, QRect(20, 40, 200, 100)},
                    MessageCase{"SizeNewHost", true, HostEvent::SetSize, 320, 240, QRect(0, 0, 320, 240)},
                    MessageCase{"SizeClassicHost", false, HostEvent::SetSize, 320, 240, QRect(20, 40, 200, 100)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(QMFormHostTest, TheShowMessageShowsAHiddenForm) {
    TQMForm form;
    HostMessageEvent message(HostEvent::ShowForm);
    QCoreApplication::sendEvent(&form, &message);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(QMFormHostTest, AFormDockedOnAPageShowsOnlyWhenTheHostShowsThatPage) {
    m_host.frame = true;
    QWidget hostForm;
    auto* page = new QWidget(&hostForm);
    auto* form = new TQMForm(page);
    form->setWindowFlags(Qt::Widget);
    form->show();
    hostForm.show();
    QWidget otherForm;
    m_host.active = &otherForm;
    EXPECT_FALSE(form->IsShowingInHost());
    m_host.active = &hostForm;
    EXPECT_TRUE(form->IsShowingInHost());
    m_host.frame = false;
    m_host.active = nullptr;
    EXPECT_TRUE(form->IsShowingInHost());
}

/// The new host without skins: the form shows its controls' hints itself.
TEST_F(QMFormHostTest, AFormFirstShowsWhereItsPositionAsks) {
    QWidget mainWindow;
    mainWindow.setGeometry(40, 60, 500, 400);
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    const auto centreOf = [&](TFormPosition position, bool withMainWindow) {
        m_host.window = withMainWindow ? std::optional<QWidget*>(&mainWindow) : std::nullopt;
        TQMForm form;
        form.setFixedSize(200, 100);
        form.move(0, 0);
        form.SetPosition(position);
        form.show();
        return form.pos() + form.rect().center();
    };
    EXPECT_EQ(centreOf(poDesigned, true), QPoint(0, 0) + QRect(0, 0, 200, 100).center());
    EXPECT_EQ(centreOf(poScreenCenter, true), screenCentre);
    EXPECT_EQ(centreOf(poMainFormCenter, true), mainWindow.frameGeometry().center());
    EXPECT_EQ(centreOf(poMainFormCenter, false), screenCentre);
}

class OwnHintsTest : public QMFormHostTest {
protected:
    void SetUp() override {
        QMFormHostTest::SetUp();
        useNewHost();
        form = std::make_unique<TQMForm>();
        form->setGeometry(100, 100, 300, 200);
        code = new QLabel(QStringLiteral("代码"), form.get());
        code->setObjectName(QStringLiteral("lblCode"));
        code->setToolTip(QStringLiteral("证券代码"));
        code->setGeometry(10, 10, 80, 20);
        name = new QLabel(QStringLiteral("名称"), form.get());
        name->setObjectName(QStringLiteral("lblName"));
        name->setGeometry(10, 60, 80, 20);
        form->show();
    }
    void TearDown() override {
        form.reset();
        QMFormHostTest::TearDown();
    }

    QPoint centreOf(const QWidget* control) const { return control->mapToGlobal(control->rect().center()); }
    const QLabel* hintWindow() const { return form->findChild<QLabel*>(QStringLiteral("HintWindow")); }

    std::unique_ptr<TQMForm> form;
    QLabel* code;
    QLabel* name;
};

TEST_F(OwnHintsTest, TheControlsWithHintsAreTheFormsToShow) {
    EXPECT_EQ(form->HintControlNames(), QStringList{QStringLiteral("lblCode")});
    QHelpEvent toolTip(QEvent::ToolTip, code->rect().center(), centreOf(code));
    EXPECT_TRUE(QCoreApplication::sendEvent(code, &toolTip));
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(OwnHintsTest, AHintShowsAfterTheCursorRestsOneSecondAndHidesOnTheNextControl) {
    form->HintTimerTick(centreOf(code), 0);
    form->HintTimerTick(centreOf(code), 900);
    ASSERT_NE(hintWindow(), nullptr);
    EXPECT_FALSE(hintWindow()->isVisible());
    form->HintTimerTick(centreOf(code), 1000);
    EXPECT_TRUE(hintWindow()->isVisible());
    EXPECT_EQ(hintWindow()->text(), QStringLiteral("证券代码"));
    EXPECT_EQ(hintWindow()->pos(), centreOf(code) + QPoint(14, 12));
    form->HintTimerTick(centreOf(name), 1100);
    EXPECT_FALSE(hintWindow()->isVisible());
}

} // namespace
