/*
 * Covers the two backends behind UiDriver. With the scripted one installed, boxes, dialogs,
 * choosers and previews are recorded and answered from what a test has queued beforehand, so
 * nothing waits for a user. The real one is checked mainly through buildMessageBox, which turns a
 * flags number into a QMessageBox without running it. The installed backend is process-wide; a
 * scripted one removes itself when destroyed, and UiDriver then supplies a QtUiBackend.
 */
#include "platform/host/UiDriver.h"

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>

namespace MbResult = mavu::host::MbResult;
using mavu::host::QtUiBackend;
using mavu::host::ScriptedUiBackend;
using mavu::host::UiDriver;

namespace {

class ScriptedUi : public ::testing::Test {
protected:
    // The backend is a member of the fixture, so each test starts with empty queues and records.
    // Its destruction also ends the installation, which is why no TearDown is needed.
    void SetUp() override { UiDriver::setBackend(&ui); }
    ScriptedUiBackend ui;
};

TEST_F(ScriptedUi, RecordsBoxesAsTheModulesRoutinesPassThem) {
    UiDriver::instance().messageBox("x", "警告", 0x40030);
    // These flags ask for Yes and No with the second button as default, so the answer without a
    // script is No.
    const int answer = UiDriver::instance().messageBox("y", "警告", 0x40134);

    ASSERT_EQ(ui.boxes().size(), 2u);
    EXPECT_EQ(ui.boxes()[0].text, "x");
    EXPECT_EQ(ui.boxes()[0].caption, "警告");
    EXPECT_EQ(ui.boxes()[0].flags, 0x40030);
    EXPECT_EQ(ui.boxes()[1].flags, 0x40134);
    EXPECT_EQ(answer, MbResult::No) << "unscripted, a box answers its default button";
}

TEST_F(ScriptedUi, AnswersInOrderAndLeavesThemToBoxesThatAsk) {
    ui.pushAnswer(MbResult::Yes);
    ui.pushAnswer(MbResult::No);
    ui.pushAnswer(MbResult::Cancel);
    auto& driver = UiDriver::instance();
    EXPECT_EQ(driver.messageBox("a", "警告", 0x40033), MbResult::Yes);
    // A box with only an OK button offers no choice and must not use up an answer. The queued No
    // is therefore still there for the next question.
    EXPECT_EQ(driver.messageBox("info", "提示", 0x40040), MbResult::Ok);
    EXPECT_EQ(driver.messageBox("b", "警告", 0x40033), MbResult::No);
    EXPECT_EQ(driver.messageBox("c", "警告", 0x40033), MbResult::Cancel);
    // All three answers are used up by now, so this box falls back to its default button, Yes.
    EXPECT_EQ(driver.messageBox("d", "警告", 0x40033), MbResult::Yes);
    EXPECT_EQ(ui.boxes().size(), 5u);
}

// The caller has to take ownership when no parent is given. The edit belongs to the dialog and is
// found by its object name.
QDialog* makeNameDialog(QWidget* parent = nullptr) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName("dlgName");
    dialog->setWindowTitle("名称");
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName("edtName");
    return dialog;
}

TEST_F(ScriptedUi, RunsTheDialogScriptInPlaceOfTheModalLoop) {
    std::unique_ptr<QDialog> dialog(makeNameDialog());
    bool shownDuringScript = false;
    // The script runs inside execDialog, so it may refer to local variables, and visibility has to
    // be noted here because the dialog is hidden again once the call returns.
    ui.pushDialog([&](QDialog& d) {
        shownDuringScript = d.isVisible();
        d.findChild<QLineEdit*>("edtName")->setText("基金A");
        d.accept();
    });

    EXPECT_EQ(UiDriver::instance().execDialog(*dialog), QDialog::Accepted);
    EXPECT_TRUE(shownDuringScript);
    EXPECT_FALSE(dialog->isVisible());
    // The dialog is hidden but not destroyed, so a caller can still read its fields after the
    // call.
    EXPECT_EQ(dialog->findChild<QLineEdit*>("edtName")->text(), "基金A");
    ASSERT_EQ(ui.dialogs().size(), 1u);
    EXPECT_EQ(ui.dialogs()[0].className, "QDialog");
    EXPECT_EQ(ui.dialogs()[0].objectName, "dlgName");
    EXPECT_EQ(ui.dialogs()[0].title, "名称");
}

// An empty script means that nothing is queued. This differs from a queued script that does
// nothing, although both end in Rejected.
struct DialogCase : testsupport::LabelledCase {
    std::optional<ScriptedUiBackend::DialogScript> script;
    int result;
};

class ScriptedDialog : public ScriptedUi, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(ScriptedDialog, ReturnsTheResultTheScriptLeaves) {
    std::unique_ptr<QDialog> dialog(makeNameDialog());
    if (GetParam().script)
        ui.pushDialog(*GetParam().script);
    EXPECT_EQ(UiDriver::instance().execDialog(*dialog), GetParam().result);
    EXPECT_FALSE(dialog->isVisible()) << "no dialog stays open after its showing";
}

// The value given to done comes back unchanged: done(6) returns 6, so a result is not narrowed to
// accepted or rejected.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedDialog,
                         ::testing::Values(DialogCase{{"NoScript"}, std::nullopt, QDialog::Rejected},
                                           DialogCase{{"ScriptLeavesItOpen"}, [](QDialog&) {}, QDialog::Rejected},
                                           DialogCase{{"Rejects"}, [](QDialog& d) { d.reject(); }, QDialog::Rejected},
                                           DialogCase{{"ModalResultYes"}, [](QDialog& d) { d.done(6); }, 6}),
                         testsupport::byLabel);

TEST_F(ScriptedUi, DialogDestroyedByItsScriptCountsAsRejected) {
    // Held by a plain pointer because the script deletes the dialog; an owning pointer would
    // delete it a second time.
    QDialog* dialog = makeNameDialog();
    ui.pushDialog([](QDialog& d) {
        d.accept();
        delete &d;
    });
    // The script accepted the dialog before deleting it, but that result is gone with the object.
    // execDialog must not touch the dialog again after the script returns.
    EXPECT_EQ(UiDriver::instance().execDialog(*dialog), QDialog::Rejected);
}

// File and folder choosers draw from the same queue, so the order of the calls decides who gets
// which name. The third call finds the queue empty.
TEST_F(ScriptedUi, ChoosersReturnTheScriptedNamesInOrder) {
    ui.pushFileName("/data/in.xls");
    ui.pushFileName("/data/out");
    auto& driver = UiDriver::instance();
    EXPECT_EQ(driver.openFileName(nullptr, "导入", "/data", "Excel(*.xls)"), "/data/in.xls");
    EXPECT_EQ(driver.existingDirectory(nullptr, "目录", "/data"), "/data/out");
    EXPECT_EQ(driver.saveFileName(nullptr, "导出", "/data", "Text(*.txt)"), "") << "cancelled when unscripted";

    ASSERT_EQ(ui.choosers().size(), 3u);
    EXPECT_EQ(ui.choosers()[0].kind, ScriptedUiBackend::ChooserKind::OpenFile);
    EXPECT_EQ(ui.choosers()[0].caption, "导入");
    EXPECT_EQ(ui.choosers()[0].filter, "Excel(*.xls)");
    EXPECT_EQ(ui.choosers()[1].kind, ScriptedUiBackend::ChooserKind::Directory);
    EXPECT_EQ(ui.choosers()[2].kind, ScriptedUiBackend::ChooserKind::SaveFile);
    EXPECT_EQ(ui.choosers()[2].dir, "/data");
}

TEST_F(ScriptedUi, PreviewPaintsThePagesAndAnswersAsScripted) {
    int painted = 0;
    const auto paint = [&](QPrinter* printer) {
        QPainter painter(printer);
        painter.drawText(100, 100, "第一页");
        ++painted;
    };
    // Only one result is queued for two previews, so the second one returns false.
    ui.pushPreviewResult(true);
    EXPECT_TRUE(UiDriver::instance().printPreview(nullptr, "报表", paint));
    QTextDocument document("报表正文");
    // This form takes a document in place of a paint function, so the painted counter must still
    // be 1 afterwards.
    EXPECT_FALSE(UiDriver::instance().printPreview(nullptr, "文档", document));
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(ui.previews(), (std::vector<QString>{"报表", "文档"}));
}

TEST(UiDriver, ADestroyedScriptedBackendUninstallsItself) {
    {
        ScriptedUiBackend ui;
        UiDriver::setBackend(&ui);
        EXPECT_EQ(&UiDriver::instance(), &ui);
    }
    // installed can be null while instance still returns a usable backend.
    EXPECT_EQ(UiDriver::installed(), nullptr);
    EXPECT_NE(dynamic_cast<QtUiBackend*>(&UiDriver::instance()), nullptr);
}

struct FlagCase : testsupport::LabelledCase {
    int flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::Icon icon;
    bool topMost;
};

class RealBox : public ::testing::TestWithParam<FlagCase> {};

TEST_P(RealBox, ShowsTheButtonsDefaultAndIconTheFlagsSay) {
    const FlagCase& c = GetParam();
    const std::unique_ptr<QMessageBox> box = QtUiBackend::buildMessageBox("正文", "标题", c.flags);
    EXPECT_EQ(box->windowTitle(), "标题");
    EXPECT_EQ(box->text(), "正文");
    EXPECT_EQ(box->standardButtons(), c.buttons);
    // The next check uses this pointer, so the test has to stop here if there is no default
    // button.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
    EXPECT_EQ(box->icon(), c.icon);
    EXPECT_EQ(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.topMost);
    // Ties the built box to messageBoxDefault, so that the two readings of the same flags cannot
    // drift apart.
    EXPECT_EQ(QtUiBackend::resultOf(c.defaultButton), mavu::host::messageBoxDefault(c.flags));
    for (QAbstractButton* button : box->buttons()) {
        const int result = QtUiBackend::resultOf(box->standardButton(button));
        const std::vector<int> offered = mavu::host::messageBoxButtons(c.flags);
        EXPECT_NE(std::find(offered.begin(), offered.end(), result), offered.end()) << result;
    }
}

using QMB = QMessageBox;
// The flags add up from separate parts. 0x40123 is 0x3 for Yes, No and Cancel, 0x20 for the
// question icon, 0x100 for the second button as default and 0x40000 for staying on top. 0x40240
// asks for the third button in a box that has only OK, so the default falls back to OK.
INSTANTIATE_TEST_SUITE_P(
    Flags, RealBox,
    ::testing::Values(
        FlagCase{{"Information"}, 0x40040, QMB::Ok, QMB::Ok, QMB::Information, true},
        FlagCase{{"Warning"}, 0x40030, QMB::Ok, QMB::Ok, QMB::Warning, true},
        FlagCase{{"Error"}, 0x40010, QMB::Ok, QMB::Ok, QMB::Critical, true},
        FlagCase{{"YesNo"}, 0x40034, QMB::Yes | QMB::No, QMB::Yes, QMB::Warning, true},
        FlagCase{{"YesNoDefaultNo"}, 0x40134, QMB::Yes | QMB::No, QMB::No, QMB::Warning, true},
        FlagCase{{"YesNoCancel"}, 0x40033, QMB::Yes | QMB::No | QMB::Cancel, QMB::Yes, QMB::Warning, true},
        FlagCase{
            {"QuestionYesNoCancelDefaultNo"}, 0x40123, QMB::Yes | QMB::No | QMB::Cancel, QMB::No, QMB::Question, true},
        FlagCase{{"OkCancelQuestion"}, 0x40021, QMB::Ok | QMB::Cancel, QMB::Ok, QMB::Question, true},
        FlagCase{{"RetryCancelDefaultCancel"}, 0x115, QMB::Retry | QMB::Cancel, QMB::Cancel, QMB::Critical, false},
        FlagCase{
            {"AbortRetryIgnoreThird"}, 0x202, QMB::Abort | QMB::Retry | QMB::Ignore, QMB::Ignore, QMB::NoIcon, false},
        FlagCase{{"DefaultBeyondTheButtons"}, 0x40240, QMB::Ok, QMB::Ok, QMB::Information, true},
        FlagCase{{"Plain"}, 0x0, QMB::Ok, QMB::Ok, QMB::NoIcon, false}),
    testsupport::byLabel);

TEST(RealBox, AnSqlErrorKeepsItsStatementInTheDetailsAndStaysOnTheScreen) {
    // The 400 repeats of 26 characters make a statement of more than 10,000 characters, which
    // would blow up the box if it were part of the main text.
    const QString statement = QStringLiteral("出错SQL: begin ") +
                              QStringLiteral("insert into t values (1); ").repeated(400) + QStringLiteral("end;");
    const std::unique_ptr<QMessageBox> box = QtUiBackend::buildMessageBox(
        QStringLiteral("函数ExecuteSQL出错!ORA-12899: value too large\r\n") + statement, "提示", 0x40010);
    // The text is split where the statement begins. The line break between the two parts appears
    // in neither of them.
    EXPECT_EQ(box->text(), "函数ExecuteSQL出错!ORA-12899: value too large");
    EXPECT_EQ(box->detailedText(), statement);
    // The box is shown before it is measured, so that the comparison uses its laid-out size and
    // the screen it is on.
    box->show();
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_LE(box->width(), screen.width());
    EXPECT_LE(box->height(), screen.height());

    // A text without a statement is not split and leaves the details empty.
    const std::unique_ptr<QMessageBox> plain = QtUiBackend::buildMessageBox("正文", "标题", 0x40);
    EXPECT_TRUE(plain->detailedText().isEmpty());
}

} // namespace
