/*
 * Drives the holding adjustment frame through its button handlers and compares the listed rows
 * with the fixture's holdings. Query dialogs are answered by queued scripts, and the frame keeps
 * their conditions as one pipe-separated string that the next query and the next dialog start
 * from. Further tests cover the empty list, where most actions only warn, and the export to a
 * file. The frame is created after the database is ready and destroyed before the fixture is torn
 * down.
 */
#include "basedata/brokers/instances/HoldingAdjustfrm.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "basedata/brokers/instances/uAdjustStock.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/brokers/instances/HoldingsFixture.h"

namespace {

class HoldingAdjustfrmTest : public HoldingsFixture {
protected:
    void SetUp() override {
        HoldingsFixture::SetUp();
        // The tests read the list without a refresh of their own, so the holdings have to exist
        // before the frame is constructed.
        m_frame = std::make_unique<THoldingAdjustframe>();
    }
    void TearDown() override {
        m_frame.reset();
        HoldingsFixture::TearDown();
    }

    /// Instance and account of every listed row.
    QStringList listed() {
        QStringList lines;
        TQMQuery* query = m_frame->qmqryInfoHoldAdjust;
        // The loop leaves the cursor behind the last row, so listed() is no preparation for
        // handlers that work on the current row.
        for (query->First(); !query->Eof(); query->Next()) {
            lines.append(query->FieldByName(QStringLiteral("l_instance_id"))->AsString() + u'|' +
                         query->FieldByName(QStringLiteral("l_account_id"))->AsString() + u'|' +
                         query->FieldByName(QStringLiteral("vc_inter_code"))->AsString());
        }
        // The list is ordered by instance only.
        lines.sort();
        return lines;
    }

    /// Runs the query dialog with the instance number typed.
    void queryInstanceNo(const QString& text) {
        // The text is copied into the script, which runs later, when the handler below opens the
        // dialog.
        m_ui.pushDialog([text](QDialog& dialog) {
            auto& query = static_cast<THoldAdjustQuery&>(dialog);
            query.edtInstanceNo->setText(text);
            query.btnOK->click();
        });
        m_frame->qmbtbtnQueryClick();
    }

    std::unique_ptr<THoldingAdjustframe> m_frame;
};

TEST_F(HoldingAdjustfrmTest, TheListShowsPagesOfFiftyOfEveryVisibleHolding) {
    EXPECT_EQ(m_frame->pgdInstance->PageSize(), 50);
    // A holding appears once for each account of its group. Four holdings under accounts 21 and 24
    // make eight rows.
    EXPECT_EQ(listed(),
              QStringList({"1|21|S1", "1|21|SR", "1|24|S1", "1|24|SR", "2|21|S1", "2|24|S1", "4|21|S1", "4|24|S1"}));
}

TEST_F(HoldingAdjustfrmTest, AnInstanceNumberWithAQuoteIsSearchedLiterally) {
    queryInstanceNo(QStringLiteral("a'b"));
    // The instance number is the last of eight fields and is kept as typed, with its quote. The
    // two rows of instance 4 show that the quote does not break the search.
    EXPECT_EQ(m_frame->Conditions(), u"|||||||a'b");
    EXPECT_EQ(listed(), QStringList({"4|21|S1", "4|24|S1"}));
    // Cancel keeps the conditions; clearing them lists everything again.
    m_frame->qmbtbtnQueryClick();
    EXPECT_EQ(m_frame->Conditions(), u"|||||||a'b");
    queryInstanceNo(QString());
    EXPECT_EQ(listed().size(), 8);
}

TEST_F(HoldingAdjustfrmTest, TheQueryDialogShowsTheKeptConditions) {
    QString shownGroup;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& query = static_cast<THoldAdjustQuery&>(dialog);
        query.cbbAcountGrounp->setValueAsString(QStringLiteral("G1"));
        // The handler runs before the account is chosen, so that the account is picked under the
        // new group.
        query.cbbAcountGrounpChange();
        query.cbbAcount->setValueAsString(QStringLiteral("A9"));
        query.cbbAcountChange();
        query.btnOK->click();
    });
    m_frame->qmbtbtnQueryClick();
    // The conditions keep the ids 11 and 24, while the dialog works with the codes G1 and A9.
    // Reopening it has to translate the ids back, which the second script checks.
    EXPECT_EQ(m_frame->Conditions(), u"11|24||||||");
    EXPECT_EQ(listed(), QStringList({"1|24|S1", "1|24|SR", "2|24|S1", "4|24|S1"}));
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& query = static_cast<THoldAdjustQuery&>(dialog);
        shownGroup = query.cbbAcountGrounp->GetAsString() + u'/' + query.cbbAcount->GetAsString();
        dialog.reject();
    });
    m_frame->qmbtbtnQueryClick();
    EXPECT_EQ(shownGroup, u"G1/A9");
}

TEST_F(HoldingAdjustfrmTest, AnEmptyListWarnsForCostsProfitsPrintAndExportButOpensABlankPositionDialog) {
    execute(QStringLiteral("delete from tinstancestock"));
    // The rows were deleted behind the frame's back, so its list has to be refreshed before the
    // handlers can see that it is empty.
    m_frame->qmbtbtnRefreshClick();
    m_frame->qmbtbtnAdjustInvestClick();
    m_frame->qmbtbtnProfitClick();
    m_frame->qmbtbtnPrintClick();
    m_frame->qmbtbtnExportClick();
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({"没有可调整的记录!", "没有可调整的记录!", "没有可打印的记录!", "没有可导出的记录!"}));
    QString operation;
    m_ui.pushDialog([&](QDialog& dialog) {
        operation = static_cast<TfrmStockAdjust&>(dialog).cbbOperType->GetAsString();
        dialog.reject();
    });
    m_frame->qmbtbtnAdjustStockClick();
    // Without a holding there is nothing to decrease, and the dialog starts on 201. Opened with a
    // position it starts on 202.
    EXPECT_EQ(operation, u"201");
}

TEST_F(HoldingAdjustfrmTest, TheExportWritesAWorkbookUnderTheGivenName) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("持仓调整导出文件.xlsx"));
    // The file name is queued beforehand as the answer to the chooser that the export opens.
    m_ui.pushFileName(file);
    m_frame->qmbtbtnExportClick();
    // Asserted, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(m_ui.choosers().size(), 1U);
    // The chooser is offered a name ending in .xls, but the file must be written under the .xlsx
    // name that was chosen.
    EXPECT_EQ(m_ui.choosers()[0].dir, u"持仓调整导出文件.xls");
    EXPECT_TRUE(QFileInfo::exists(file));
}

} // namespace
