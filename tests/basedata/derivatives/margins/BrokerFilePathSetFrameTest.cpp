// The broker margin-file paths: the organisation's entries, the fund choice, the question on an unset mapping,
// the time stamp of the entries of a file and broker type (in the save's block), and the mapping that goes with the
// last entry.
#include "basedata/derivatives/margins/BrokerFilePathSetFrame.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include "basedata/derivatives/margins/BrokerFilePathEdit.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/derivatives/BrokerFilesFixture.h"
#include "tests/support/NativeSql.h"

namespace {

// Drives the broker path frame and its edit dialog against seeded tables, then checks what the
// user is asked and what is stored. SetUp stores two path entries and one mapping under the same
// key, and open() builds and loads a frame over them. A test queues the dialog script or message
// answer first and then triggers the button that uses it. The database is read directly
// afterwards, so the checks do not depend on the frame's own list. Logins, refused writes and
// extra rows must be in place before open() or the click they should affect.
class BrokerFilePathSetFrameTest : public BrokerFilesFixture {
protected:
    void SetUp() override {
        BrokerFilesFixture::SetUp();
        // Both entries share the key 2/1/4 with the mapping below and differ in broker id and
        // organisation (0 and 7). The old stamp makes a later restamp visible.
        entry("B1", 0, "2000/01/01 00:00:00");
        entry("B2", 7, "2000/01/01 00:00:00");
        execute(QStringLiteral("insert into tbrokerexcelmapping values ('2', '1', '4', 1, 4, 0, null, null, 0, 2)"));
    }
    void entry(const char* brokers, int org, const char* stamp) {
        // The two-argument arg() fills %1 with the broker and %2 with the stamp in one pass, and
        // the second call puts the organisation into %3. The C++ literal 'C:\\' reaches the
        // database with a single backslash.
        execute(QStringLiteral("insert into tmavubrokerfilepath values ('2', '1', '4', '%1', '-1', 'C:\\', "
                               "'/data/YYYYMMDD/*.xlsx', '1', '1', null, '%2', %3)")
                    .arg(QLatin1String(brokers), QLatin1String(stamp))
                    .arg(org));
    }
    // Replaces an earlier frame, so a test can log in as someone else and call this again to see
    // the list under the new operator.
    void open() {
        m_frame = std::make_unique<TBrokerFilePathSetFrameForm>();
        m_frame->InitFrame(QStringLiteral("3312;0;43;"));
        m_frame->RefreshQuery();
    }
    /// Adds an entry of broker B2 for fund 1 in the dialog.
    void add(const char* upMargin) {
        // The script is queued before the click that opens the dialog. The cast relies on that
        // dialog being the path edit form.
        m_ui.pushDialog([upMargin](QDialog& dialog) {
            auto& form = static_cast<TBrokerFilePathEditForm&>(dialog);
            form.fmFileType->SetValue(QStringLiteral("1"));
            form.fmBroker->SetValue(QStringLiteral("4"));
            form.cmbBrokerIds->SetID(QStringLiteral("B2"));
            form.fmFunds->SetValue(QStringLiteral("1"));
            form.edtImportPath->SetAsString(QStringLiteral("/data/JWQHBZJ.xlsx"));
            form.cmbUseFlag->setValueAsString(QStringLiteral("1"));
            form.cmbUpMargin->setValueAsString(QLatin1String(upMargin));
            form.btnOk->click();
        });
        m_frame->btnAddClick();
    }
    // Sorting by broker and then organisation puts a new B2 entry of organisation 0 ahead of the
    // seeded B2 entry of organisation 7.
    QStringList entries() {
        return rows(QStringLiteral("select vc_brokerids, vc_fundids, c_up_margin, vc_output_path, l_org_id from "
                                   "tmavubrokerfilepath order by vc_brokerids, l_org_id"));
    }
    QString mappingCount() { return rows(QStringLiteral("select count(*) from tbrokerexcelmapping")).value(0); }
    // Row numbers start at 1. The Yes for the confirmation has to be queued before the click.
    void deleteRow(int row) {
        m_frame->queryInfo->setRecNo(row);
        m_ui.pushAnswer(mavu::host::MbResult::Yes);
        m_frame->btnDelete->click();
    }

    std::unique_ptr<TBrokerFilePathSetFrameForm> m_frame;
};

TEST_F(BrokerFilePathSetFrameTest, AnOperatorOfAnOrganisationSeesOnlyItsEntries) {
    open();
    EXPECT_EQ(m_frame->queryInfo->RecordCount(), 2);
    // The second open() lists the entry of organisation 7 and no longer the one of organisation 0.
    login(1003);
    open();
    ASSERT_EQ(m_frame->queryInfo->RecordCount(), 1);
    EXPECT_EQ(m_frame->queryInfo->FieldByName(QStringLiteral("VC_BROKERIDS"))->AsString(), QStringLiteral("B2"));
    EXPECT_TRUE(m_frame->pnlSearch->isHidden());
}

TEST_F(BrokerFilePathSetFrameTest, AllFundsTogetherWithOthersFallBackToAllFunds) {
    open();
    QString funds;
    m_ui.pushDialog([&funds](QDialog& dialog) {
        auto& form = static_cast<TBrokerFilePathEditForm&>(dialog);
        EXPECT_EQ(form.fmFunds->Items(), QStringList({"-1|所有基金", "1|全球精选"}));
        // SetValue puts in the mixed choice and change() runs the check that reduces "-1,1" to
        // "-1". The value is read while the dialog is still up.
        form.fmFunds->SetValue(QStringLiteral("-1,1"));
        form.fmFunds->change();
        funds = form.fmFunds->GetValue();
        dialog.reject();
    });
    m_frame->btnAddClick();
    EXPECT_EQ(funds, QStringLiteral("-1"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("基金-1和其他基金不能同时选择！")});
}

TEST_F(BrokerFilePathSetFrameTest, TheBrokerListHoldsTheForeignFuturesBrokersTheOperatorMaySee) {
    open();
    QStringList brokers;
    // The ids are copied out while the form exists, and reject() then leaves without saving.
    m_ui.pushDialog([&brokers](QDialog& dialog) {
        for (const TSearchItem& item : static_cast<TBrokerFilePathEditForm&>(dialog).cmbBrokerIds->Items()) {
            brokers.append(item.id);
        }
        dialog.reject();
    });
    m_frame->btnAddClick();
    EXPECT_EQ(brokers, QStringList({"B1", "B2"}));
}

TEST_F(BrokerFilePathSetFrameTest, ChangingTheRaiseRatioChoiceAsksForTheMappingAgain) {
    open();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TBrokerFilePathEditForm&>(dialog);
        // The seeded entries hold '1', so '0' is a real change of the choice.
        form.cmbUpMargin->setValueAsString(QStringLiteral("0"));
        form.cmbUpMargin->change();
        dialog.reject();
    });
    m_frame->btnModifyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("请重新配置导入设置！")});
}

TEST_F(BrokerFilePathSetFrameTest, AnEntryOpenedAndSavedUnchangedAsksNothing) {
    open();
    // Leaves out the time stamp, because a save may renew it without changing the entry. Both
    // seeded rows are equal in these four columns, so their tie in the sort order does not matter.
    const QStringList before = rows(QStringLiteral("select c_file_type, vc_broker, c_up_margin, vc_import_path from "
                                                   "tmavubrokerfilepath order by 1, 2"));
    bool saved = false;
    m_ui.pushDialog([&saved](QDialog& dialog) {
        static_cast<TBrokerFilePathEditForm&>(dialog).btnOk->click();
        // Accepted right after the click shows that the OK button closed the dialog itself,
        // without a further question.
        saved = dialog.result() == QDialog::Accepted;
    });
    m_frame->btnModifyClick();
    EXPECT_TRUE(saved);
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select c_file_type, vc_broker, c_up_margin, vc_import_path from "
                                  "tmavubrokerfilepath order by 1, 2")),
              before);
}

TEST_F(BrokerFilePathSetFrameTest, AChangedRaiseRatioChoiceAsksWhetherTheMappingIsSetAndNoStops) {
    open();
    // Answers the question whether the mapping is set. The seeded entries hold '1', so adding one
    // with '0' raises it, and No leaves the two seeded entries as they were.
    m_ui.pushAnswer(mavu::host::MbResult::No);
    add("0");
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("导入设置是否已设置完成！")});
    EXPECT_EQ(entries().size(), 2);
}

TEST_F(BrokerFilePathSetFrameTest, SavingStampsEveryEntryOfTheFileAndBrokerType) {
    open();
    add("1");
    EXPECT_EQ(entries(), QStringList({"B1|-1|1|C:\\|0", "B2|1|1|C:\\|0", "B2|-1|1|C:\\|7"}));
    // Three entries with one distinct stamp mean that the two seeded entries were stamped together
    // with the new one.
    const QStringList stamps = rows(QStringLiteral("select distinct d_lastupdate from tmavubrokerfilepath"));
    ASSERT_EQ(stamps.size(), 1);
    EXPECT_TRUE(QDateTime::fromString(stamps.first(), QStringLiteral("yyyy/MM/dd HH:mm:ss")).isValid());
}

TEST_F(BrokerFilePathSetFrameTest, AStampThatFailsTakesTheNewEntryBackWithIt) {
    // Refuses updates of the stamp column, so the insert can go through and the following stamp
    // fails. The new entry must then be gone and the old stamps unchanged, which holds when both
    // writes share one transaction.
    testsupport::refuse(
        database(), {.table = "tmavubrokerfilepath", .write = testsupport::Write::Update, .setting = "d_lastupdate"});
    open();
    add("1");
    EXPECT_EQ(entries(), QStringList({"B1|-1|1|C:\\|0", "B2|-1|1|C:\\|7"}));
    EXPECT_EQ(rows(QStringLiteral("select distinct d_lastupdate from tmavubrokerfilepath")),
              QStringList{QStringLiteral("2000/01/01 00:00:00")});
}

TEST_F(BrokerFilePathSetFrameTest, TheMappingGoesOnlyWithTheLastEntryOfItsKey) {
    open();
    // The other entry still uses the key 2/1/4, so the mapping stays. The second deletion removes
    // the last user of the key and the mapping with it.
    deleteRow(1);
    EXPECT_EQ(entries().size(), 1);
    EXPECT_EQ(mappingCount(), QStringLiteral("1"));
    deleteRow(1);
    EXPECT_EQ(entries(), QStringList());
    EXPECT_EQ(mappingCount(), QStringLiteral("0"));
}

TEST_F(BrokerFilePathSetFrameTest, AFailedMappingDeleteLeavesTheEntryAndTheMapping) {
    testsupport::refuse(database(), {.table = "tbrokerexcelmapping", .write = testsupport::Write::Delete});
    // Leaves B1 as the last entry of the key, so that deleting it also reaches the refused mapping
    // delete.
    execute(QStringLiteral("delete from tmavubrokerfilepath where vc_brokerids = 'B2'"));
    open();
    deleteRow(1);
    // The confirmation is recorded as a box too, so the error message is the second one.
    ASSERT_EQ(m_ui.boxTexts().size(), 2);
    EXPECT_TRUE(m_ui.boxTexts().last().startsWith(QStringLiteral("删除境外券商保证金导入映射表导入配置报错：")));
    EXPECT_EQ(entries().size(), 1);
    EXPECT_EQ(mappingCount(), QStringLiteral("1"));
}

} // namespace
