/*
 * Drives TCombiEditForm the way a user would: open it, fill in the controls, press OK. A save is
 * then checked from several sides: the fields of the recorded service call, the notices on the
 * bus, the rows in the database and the text in tsystemlog. Message boxes go to a scripted
 * backend, which supplies queued answers and keeps the texts, so refusals can be compared word for
 * word. The database, the bus and the list of boxes live for one test and are shared by the
 * dialogs opened in it.
 */
#include "structure/combi/CombiEdit.h"

#include <memory>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "common/messaging/ServerServices.h"
#include "common/syspublic/SysPublic.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/CombiServices.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/QueryRows.h"
#include "tests/structure/RecordingBus.h"
#include "tests/support/RefusedWrites.h"

namespace {

class CombiEditTest : public HoldingsFixture {
protected:
    CombiEditTest() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/combis.sql")) {}

    // The base class comes first because the rest builds on its database, and TearDown undoes the
    // steps with the base class last. The bus is given the names of the two services whose calls
    // the tests look up.
    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        registerCombiServices();
        m_bus = std::make_unique<TRecordingBus>(
            QStringList{QStringLiteral("svc_combi_add"), QStringLiteral("svc_combi_state")});
    }
    void TearDown() override {
        m_bus.reset();
        unregisterServerServices();
        unregisterCombiServices();
        // The backend was set to the address of a member, so it has to be cleared before the
        // fixture object goes away.
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    // Opens the dialog for one combi. Mode and ids are set before show() because the tests read
    // filled controls as soon as this returns. Adding takes the asset unit and an empty combi id;
    // modifying takes the combi id and leaves the unit empty.
    static std::unique_ptr<TCombiEditForm> open(TEditMode mode, const char* asset, const char* combi) {
        auto dialog = std::make_unique<TCombiEditForm>();
        dialog->Mode = mode;
        dialog->AssetId = QString::fromLatin1(asset);
        dialog->CombiId = QString::fromLatin1(combi);
        if (mode == TEditMode::Modify) {
            // The old number and name are read from the table at opening time, so they follow
            // updates made earlier in the same test. value(0) gives an empty string if the combi
            // has no row.
            dialog->OldCombiNo =
                QueryRows(QStringLiteral("select vc_combi_no from tcombi where l_combi_id = ") + dialog->CombiId)
                    .value(0);
            dialog->OldCombiName =
                QueryRows(QStringLiteral("select vc_combi_name from tcombi where l_combi_id = ") + dialog->CombiId)
                    .value(0);
        }
        dialog->show();
        return dialog;
    }

    mavu::host::ScriptedUiBackend m_ui;
    std::unique_ptr<TRecordingBus> m_bus;
};

TEST_F(CombiEditTest, AddingSendsTheRatioAsAFractionAndAnnouncesTheNewCombiAndItsRights) {
    auto dialog = open(TEditMode::Add, "11", "");
    EXPECT_TRUE(dialog->fmDictStatus->isHidden());
    EXPECT_TRUE(dialog->fmDictInvestType->isHidden());
    // A new combi starts with a number already filled in; the test replaces it.
    EXPECT_EQ(dialog->edtCombiNo->text(), QStringLiteral("A11"));
    dialog->edtCombiNo->setText(QStringLiteral("N1"));
    dialog->edtCombiName->setText(QStringLiteral("新组合"));
    dialog->fmDictCombiClass->SetValue(QStringLiteral("1"));
    // An empty futures invest type is not sent as such: the call below carries "a".
    dialog->fmdctFuturesInvestType->SetValue(QString());
    // The box takes a percentage and the service gets a fraction, 12.5 / 100 = 0.125. The log
    // shows the fraction too.
    dialog->edtFundValueRatio->SetAsString(QStringLiteral("12.5"));
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    const TRecordingBus::Call* add = m_bus->first(QStringLiteral("svc_combi_add"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->field("en_fund_value_ratio"), QStringLiteral("0.125"));
    EXPECT_EQ(add->field("c_futures_invest_type"), QStringLiteral("a"));
    EXPECT_EQ(add->field("l_param_id"), QStringLiteral("0"));
    EXPECT_EQ(add->field("c_combi_type"), QStringLiteral("1"));
    // The dialog takes over the id of the new combi, so a caller can read it after closing.
    EXPECT_EQ(dialog->CombiId, QStringLiteral("10001"));
    // The number after the colon differs by action: 1 here for adding, 3 in the test for
    // modifying.
    EXPECT_TRUE(m_bus->notices().contains(QStringLiteral("TCombi|10001:1")))
        << m_bus->notices().join(u' ').toStdString();
    const QStringList log =
        QueryRows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '新增投资组合'"));
    ASSERT_EQ(log.size(), 1);
    // The log line contains the new id, so it can only be written once the service has answered.
    EXPECT_TRUE(log[0].contains(QStringLiteral("序号：1,资产单元：11,组合序号：10001,组合代码：N1,组合名称：新组合,")))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral(",净值比例：0.125,"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("公共模板：空."))) << log[0].toStdString();
    // Saving also gives rights on the new combi, one row for each of two operators.
    EXPECT_EQ(QueryRows(QStringLiteral("select l_operator_no from topfundright where l_basecombi_id = 10001 "
                                       "order by 1")),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
}

TEST_F(CombiEditTest, AFailingRiskGroupBlockKeepsTheCombiOutOfTheGroupAndSaysSo) {
    ExecuteSQLCmd(QStringLiteral("insert into tsysparameter (l_serial_no, vc_value) values (60765, '1')"));
    // Writes to the group table fail from here on, while those to the other tables still work,
    // which separates saving the combi from putting it into its group.
    testsupport::RefuseWrites("tgroupfundcombi");
    auto dialog = open(TEditMode::Add, "11", "");
    dialog->edtCombiNo->setText(QStringLiteral("N1"));
    dialog->edtCombiName->setText(QStringLiteral("新组合"));
    dialog->fmDictCombiClass->SetValue(QStringLiteral("1"));
    // The picker takes its items as id|name; the test supplies group 7 itself instead of relying
    // on a query.
    dialog->fmdRiskGroup->SetItems({QStringLiteral("7|风控组")});
    dialog->fmdRiskGroup->SetValue(QStringLiteral("7"));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted) << "the combi itself is saved";
    const QStringList boxes = m_ui.boxTexts();
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(u"组合已保存，但风控组合组未设置：")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(u"refused by the test")) << boxes[0].toStdString();
    EXPECT_EQ(QueryRows(QStringLiteral("select count(*) from tgroupfundcombi where l_basecombi_id = 10001")),
              QStringList({"0"}));
    // A notice would make other windows reload a membership that was not written, so none may name
    // this table, in whatever case.
    for (const QString& notice : m_bus->notices()) {
        EXPECT_FALSE(notice.startsWith(u"TGroupfundcombi", Qt::CaseInsensitive)) << notice.toStdString();
    }
}

TEST_F(CombiEditTest, ANumberUsedInTheOrganisationAndDepartmentIsRefusedWhenTheFieldIsLeft) {
    struct Case {
        const char* org;
        // C111 is taken in organisation 1 but free in organisation 2, so the same number passes
        // once the organisation changes.
        const char* number;
        bool refused;
    } cases[] = {{"1", "C111", true}, {"1", "N9", false}, {"2", "C111", false}};
    for (const Case& c : cases) {
        // The organisation comes from a process-wide environment variable, so it is set before
        // each dialog opens and removed at the end. The loop uses EXPECT, not ASSERT, so a failed
        // check still reaches the removal.
        qputenv("l_org_id", c.org);
        auto dialog = open(TEditMode::Add, "11", "");
        dialog->edtCombiNo->setText(QString::fromLatin1(c.number));
        EXPECT_EQ(dialog->edtCombiNoValidate(), !c.refused) << c.org << c.number;
        if (c.refused) {
            EXPECT_EQ(m_ui.boxTexts().value(0), QStringLiteral("已存在编号为[C111]的组合，请重新输入！"));
        }
    }
    qunsetenv("l_org_id");
}

TEST_F(CombiEditTest, UsedNumbersAndNamesOfTheFundAreRefusedOnSave) {
    // With the name of 114 set to null, the case with an empty name has something to collide with:
    // an empty name counts as equal to a missing one.
    ExecuteSQLCmd(QStringLiteral("update tcombi set vc_combi_name = null where l_combi_id = 114"));
    // The third case repeats both a used number and a used name and expects the message about the
    // name, so the name takes precedence over the number.
    struct Case {
        const char* number;
        const char* name;
        const char* refusal;
    } cases[] = {
        {"C111", "别名", "基金：[成长基金]，组合编号：[C111]已经存在！请重新录入。"},
        {"N2", "", "基金：[成长基金]，组合：[]已经存在！请重新录入。"},
        {"C111", "自有模板组合", "基金：[成长基金]，组合：[自有模板组合]已经存在！请重新录入。"},
    };
    for (const Case& c : cases) {
        auto dialog = open(TEditMode::Add, "11", "");
        dialog->edtCombiNo->setText(QString::fromLatin1(c.number));
        dialog->edtCombiName->setText(QString::fromUtf8(c.name));
        dialog->fmDictCombiClass->SetValue(QStringLiteral("1"));
        dialog->btnOkClick();
        EXPECT_NE(dialog->result(), QDialog::Accepted) << c.number;
        ASSERT_FALSE(m_ui.boxes().empty());
        // Boxes pile up over the loop, so the last one belongs to this case. endsWith leaves room
        // for text before the message.
        EXPECT_TRUE(m_ui.boxes().back().text.endsWith(QString::fromUtf8(c.refusal)))
            << m_ui.boxes().back().text.toStdString();
    }
    EXPECT_EQ(m_bus->first(QStringLiteral("svc_combi_add")), nullptr);
}

TEST_F(CombiEditTest, OnlyAClassChangeFromTwoToOneAsks) {
    struct Case {
        const char* combi;
        const char* newClass;
        int questions;
    } cases[] = {{"111", "1", 1}, {"113", "2", 0}, {"111", "2", 0}};
    for (const Case& c : cases) {
        const size_t before = m_ui.boxes().size();
        auto dialog = open(TEditMode::Modify, "", c.combi);
        dialog->fmDictCombiClass->SetValue(QString::fromLatin1(c.newClass));
        // An answer is queued even where no question is expected; a stray question would then show
        // up in the count below.
        m_ui.pushAnswer(6);
        dialog->btnOkClick();
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.combi << m_ui.boxTexts().join(u'\n').toStdString();
        EXPECT_EQ(static_cast<int>(m_ui.boxes().size() - before), c.questions) << c.combi;
    }
}

TEST_F(CombiEditTest, ExpiringACombiWithATradingSeatIsRefusedBeforeAnyQuestion) {
    auto dialog = open(TEditMode::Modify, "", "113");
    dialog->fmDictStatus->SetValue(QStringLiteral("2"));
    dialog->btnOkClick();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    // The full list is compared, so the refusal must be the only box: no question may come before
    // it.
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList{QStringLiteral("组合[C113]已设置交易席位，要过期该组合，需要首先删除交易席位中的数据！")});
    EXPECT_EQ(m_bus->first(QStringLiteral("svc_combi_state")), nullptr);
}

TEST_F(CombiEditTest, ModifyingLoadsTheCombiAndLogsItBeforeAndAfter) {
    auto dialog = open(TEditMode::Modify, "", "111");
    EXPECT_EQ(dialog->edtCombiNo->text(), QStringLiteral("C111"));
    // The ratio is shown as a percentage, the reverse of the conversion made on saving.
    EXPECT_EQ(dialog->edtFundValueRatio->GetAsFloat(), 25.0);
    EXPECT_FALSE(dialog->fmDictStatus->isHidden());
    dialog->edtCombiName->setText(QStringLiteral("新名"));
    dialog->btnOkClick();
    ASSERT_EQ(dialog->result(), QDialog::Accepted) << m_ui.boxTexts().join(u'\n').toStdString();
    const TRecordingBus::Call* state = m_bus->first(QStringLiteral("svc_combi_state"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->field("l_combi_id"), QStringLiteral("111"));
    // Combi 111 sends -1 here, where the newly added combi without a template sent 0.
    EXPECT_EQ(state->field("l_param_id"), QStringLiteral("-1"));
    // The call is not just recorded: the new name has reached the table.
    EXPECT_EQ(QueryRows(QStringLiteral("select vc_combi_name from tcombi where l_combi_id = 111")),
              QStringList{QStringLiteral("新名")});
    EXPECT_TRUE(m_bus->notices().contains(QStringLiteral("TCombi|111:3")));
    const QStringList log =
        QueryRows(QStringLiteral("select vc_remarks from tsystemlog where vc_opcontent = '修改投资组合'"));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("修改前:"))) << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("组合名称：自有模板组合,"))) << log[0].toStdString();
    // One or two spaces after the semicolon are accepted.
    EXPECT_TRUE(log[0].contains(QStringLiteral(";  修改后:")) || log[0].contains(QStringLiteral("; 修改后:")))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral("组合名称：新名,"))) << log[0].toStdString();
}

} // namespace
