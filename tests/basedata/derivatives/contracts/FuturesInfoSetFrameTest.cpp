// The foreign futures list: contracts with their extension rows, the delete of both rows, and the valuation push of
// adds and deletes with system parameter 60208.
#include "basedata/derivatives/contracts/FuturesInfoSetFrame.h"

#include <QToolButton>
#include <gtest/gtest.h>

#include "basedata/derivatives/contracts/FuturesInfoEdit.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/basedata/derivatives/ForeignContractsFixture.h"

namespace {

// Opens the futures list on the fixture's contracts and drives it through its own buttons, then
// checks the tables, notices and service calls left behind. The base SetUp has to run first,
// because the frame is initialised and queried against what it prepares.
class FuturesInfoSetFrameTest : public ForeignContractsFixture {
protected:
    void SetUp() override {
        ForeignContractsFixture::SetUp();
        m_frame.InitFrame(QStringLiteral("3303;0;19;"));
        m_frame.RefreshQuery();
    }
    // Walks the dataset behind the grid, not the grid itself. The cursor is left at the end, so
    // code that needs a current row must locate it again afterwards.
    QStringList listed() {
        QStringList codes;
        for (m_frame.queryInfo->First(); !m_frame.queryInfo->Eof(); m_frame.queryInfo->Next()) {
            codes.append(m_frame.queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
        }
        return codes;
    }
    // The answer is queued before the click, because the confirmation is raised while the click is
    // being handled. LocateKey takes the field name and the value joined by a bar.
    void deleteEsh7(int answer) {
        m_frame.LocateKey(QStringLiteral("VC_INTER_CODE|80000001"));
        m_ui.pushAnswer(answer);
        m_frame.btnDelete->click();
    }
    // Each row comes back as flag, code and multiple joined by bars; the tests expect flag 1 for
    // an add and 3 for a delete.
    QStringList valuationRows() {
        return rows(QStringLiteral("select c_operate_flag, vc_report_code, l_multiple from tifstock"));
    }

    TFuturesInfoSetFrameForm m_frame;
};

TEST_F(FuturesInfoSetFrameTest, OnlyContractsWithAnExtensionRowAreListed) {
    EXPECT_EQ(listed(), QStringList{QStringLiteral("80000001")});
    // Cells are addressed by column position, so moving a grid column means changing these
    // indexes.
    const QModelIndex code = m_frame.dbgridEhInfo->model().index(0, 6);
    EXPECT_EQ(code.data().toString(), QStringLiteral("ESH7"));
    EXPECT_EQ(m_frame.dbgridEhInfo->model().index(0, 8).data().toString(), QStringLiteral("2027-03"));
}

TEST_F(FuturesInfoSetFrameTest, ADeleteTakesTheExtensionAndKeepsTheHistory) {
    // The history row is put in first so that there is something the delete must leave alone.
    execute(QStringLiteral("insert into thisfuturesinfo (vc_inter_code, l_date) values ('80000001', 20261223)"));
    deleteEsh7(mavu::host::MbResult::Yes);
    EXPECT_EQ(rows("select count(1) from tfuturesinfo where vc_inter_code = '80000001'"), QStringList{"0"});
    EXPECT_EQ(rows("select count(1) from tmavufuturesinfo where vc_inter_code = '80000001'"), QStringList{"0"});
    EXPECT_EQ(historyDates("thisfuturesinfo", "80000001"), QStringList{QStringLiteral("20261223")});
    EXPECT_TRUE(notices().contains(QStringLiteral("TFuturesInfo|80000001:2"))) << notices().join(u' ').toStdString();
    // Parameter 60208 is not set in this test, so the delete must not call the push.
    EXPECT_EQ(pushes(), 0);
}

TEST_F(FuturesInfoSetFrameTest, WithTheValuationPushADeleteIsPushedAfterTheRowWent) {
    setParameter(60208, QStringLiteral("1"));
    // No count can be -1, so the last check also fails when the import service is never called.
    int contractRowsAtPush = -1;
    // Counting inside the callback fixes the order: 0 rows at the moment of the push means the
    // contract was already gone. The lambda holds a local by reference, so the push has to happen
    // while this test body runs.
    m_onCall = [&](const RecordedCall& call) {
        if (call.service == u"svc_data_import") {
            contractRowsAtPush = rows("select count(1) from tfuturesinfo where vc_inter_code = '80000001'")[0].toInt();
        }
    };
    deleteEsh7(mavu::host::MbResult::Yes);
    EXPECT_EQ(valuationRows(), QStringList{QStringLiteral("3|ESH7|50")});
    EXPECT_EQ(pushes(), 1);
    EXPECT_EQ(contractRowsAtPush, 0);
}

TEST_F(FuturesInfoSetFrameTest, DecliningTheDeleteWritesAndPushesNothing) {
    setParameter(60208, QStringLiteral("1"));
    deleteEsh7(mavu::host::MbResult::No);
    EXPECT_EQ(valuationRows(), QStringList());
    EXPECT_EQ(pushes(), 0);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("80000001")});
}

TEST_F(FuturesInfoSetFrameTest, WithTheValuationPushAnAddIsPushedAsAnAdd) {
    setParameter(60208, QStringLiteral("1"));
    // The dialog script is queued before the add, which opens the dialog and runs it.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TFuturesInfoEditForm&>(dialog);
        chooseFutures(form, "8", "11", "GEH7");
        form.btnOk->click();
    });
    m_frame.btnAddClick();
    EXPECT_EQ(valuationRows(), QStringList{QStringLiteral("1|GEH7|25")});
    EXPECT_EQ(pushes(), 1);
    // The test does not refresh the list itself, so the add must have brought the new contract
    // into it.
    EXPECT_EQ(listed(), QStringList({"80000001", "80000011"}));
}

TEST_F(FuturesInfoSetFrameTest, WithoutTheValuationPushNothingIsPushed) {
    deleteEsh7(mavu::host::MbResult::Yes);
    EXPECT_EQ(valuationRows(), QStringList());
    EXPECT_EQ(pushes(), 0);
}

} // namespace
