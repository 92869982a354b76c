// The freeze list on real widgets offscreen: what it lists, the pending-cancellation mark, the refusals of a
// cancellation and a batch of cancellations with their result list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "framework/form/ShowSQLDlg.h"
#include "holdings/cash/dialogs/CashFrozenList.h"
#include "holdings/dialogs/CancelFrozen.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/QMQuery.h"
#include "tests/holdings/cash/CashFrozenFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

// Cancellations open further dialogs inside btnCancelFrozenClick, so tests queue the handlers for
// them in m_ui before calling it.
class CashFrozenListTest : public CashFrozenFixture {
protected:
    /// The list as the host shows it.
    std::unique_ptr<TfrmCashFrozenList> openList() {
        auto list = std::make_unique<TfrmCashFrozenList>(nullptr, QStringLiteral("3801"));
        list->show();
        return list;
    }
    static QStringList listed(const TfrmCashFrozenList& list, const char* field = "l_serial_no") {
        QStringList values;
        // Record numbers start at 1, so the loop includes the count itself.
        for (int recNo = 1; recNo <= list.qryFrozen->RecordCount(); ++recNo) {
            values.append(
                list.qryFrozen->RecordText(recNo, list.qryFrozen->FieldByName(QLatin1String(field))->Index()));
        }
        return values;
    }
    // Marks the given records and puts the cursor on the first of them. The list must not be
    // empty, since its first element is read at the end.
    static void select(TfrmCashFrozenList& list, std::initializer_list<int> recNos) {
        list.dbehFrozen->ClearSelection();
        for (const int recNo : recNos) {
            list.dbehFrozen->MarkRow(recNo);
        }
        list.qryFrozen->setRecNo(*recNos.begin());
    }
    /// Answers the cancellation's confirmation with OK on the date (yyyymmdd) and the remark.
    void confirm(const QString& date, const QString& memo) {
        // The date is captured by value because the handler runs later, when the dialog opens, and
        // the arguments of this call are gone by then.
        m_ui.pushDialog([date, memo](QDialog& dialog) {
            // The cast is unchecked, so the next dialog to open must be the cancellation's
            // confirmation.
            auto& confirm = static_cast<TfrCancelFrozen&>(dialog);
            // Selects one entry after another until the third column shows the wanted date. If
            // none matches, the last entry stays selected.
            for (int i = 0; i < confirm.cboDate->count(); ++i) {
                confirm.cboDate->SetItemIndex(i);
                if (confirm.cboDate->ColumnText(2) == date) {
                    break;
                }
            }
            static_cast<void>(memo);
            dialog.accept();
        });
    }
    void pendingCancellation(int frozenNo) {
        // Writes a business row of code 105 whose l_frozen_no points to the freeze record. This
        // link is how the list recognises that a cancellation is already waiting.
        execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_batch_no, l_date, vc_busin_opflag, l_fund_id, "
                               "l_asset_id, en_occur_balance, vc_currency_no, l_operator_no, c_check_flag, "
                               "c_del_status, c_deal_flag, l_frozen_no) values (8001, 8001, 20261224, '105', 1, 11, "
                               "300, 'CNY', 1002, '1', '0', '0', %1)")
                    .arg(frozenNo));
    }
};

TEST_F(CashFrozenListTest, WithoutAFinderOnlyManualRecordsInForceWithAnExpiryAreListed) {
    const auto list = openList();
    EXPECT_EQ(listed(*list), (QStringList{QStringLiteral("7001"), QStringLiteral("7002")}));
    EXPECT_EQ(listed(*list, "vc_check_flag"), (QStringList{QStringLiteral("正常"), QStringLiteral("正常")}));
    EXPECT_TRUE(list->btnCancelFrozen->isEnabled());

    list->chkNonManual->setChecked(true);
    // The non-manual record 7005 comes between the two others, so the list is not ordered by
    // serial number. Tests that choose by record number depend on this order.
    EXPECT_EQ(listed(*list), (QStringList{QStringLiteral("7001"), QStringLiteral("7005"), QStringLiteral("7002")}));
}

TEST_F(CashFrozenListTest, TheListRunsWhenItIsFirstShownAndNotAgainWhenShownAgain) {
    // Built without openList, which would already show it, so that the inactive query can be
    // checked first.
    TfrmCashFrozenList list(nullptr, QStringLiteral("3801"));
    EXPECT_FALSE(list.qryFrozen->Active());
    list.show();
    ASSERT_EQ(listed(list), (QStringList{QStringLiteral("7001"), QStringLiteral("7002")}));
    // Moving to the second record leaves a trace: if it is still current after hiding and showing,
    // the query has not run again.
    list.qryFrozen->setRecNo(2);
    list.hide();
    list.show();
    EXPECT_EQ(list.qryFrozen->RecNo(), 2);
}

TEST_F(CashFrozenListTest, TheExpiryFlagIsNamedOnEveryRecord) {
    const auto list = openList();
    TGridRecords& model = list->dbehFrozen->model();
    int column = -1;
    for (int i = 0; i < model.columns().size(); ++i) {
        // Columns are searched by field name, so the test does not depend on their position in the
        // grid.
        if (model.columns()[i].FieldName.compare(u"c_enable_flag", Qt::CaseInsensitive) == 0) {
            column = i;
        }
    }
    // The index stays -1 if the column is missing, and the test must stop before using it.
    ASSERT_GE(column, 0);
    ASSERT_EQ(listed(*list), (QStringList{QStringLiteral("7001"), QStringLiteral("7002")}));
    // The grid model counts rows from 0, unlike the query's record numbers. Row 0 is 7001 and row
    // 1 is 7002.
    EXPECT_EQ(model.displayText(0, column), QStringLiteral("到期后影响可用"));
    EXPECT_EQ(model.displayText(1, column), QStringLiteral("到期后不影响可用"));
}

TEST_F(CashFrozenListTest, ARecordWithAPendingCancellationIsMarkedAndRefused) {
    pendingCancellation(7001);
    const auto list = openList();
    EXPECT_EQ(listed(*list, "vc_check_flag"), (QStringList{QStringLiteral("待复核"), QStringLiteral("正常")}));
    // The record stays in the list and can be selected; the refusal comes when the cancellation is
    // requested, before any confirmation.
    select(*list, {1});
    list->btnCancelFrozenClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该记录已经在复核队列中")});
}

struct DigitCase : testsupport::LabelledCase {
    // Replaces the complete rights of menu 3801, so a case holds this one digit and nothing else.
    const char* digits;
    int recNo;
    const char* box; ///< the refusal, or "" when the confirmation is asked
};

class CashFrozenDigitTest : public CashFrozenListTest, public testing::WithParamInterface<DigitCase> {};

TEST_P(CashFrozenDigitTest, EachDigitAloneCancelsOnlyItsKind) {
    // Changes the rights of the same menu number that openList passes to the list.
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '%1' where vc_menu_no = '3801'")
                .arg(QString::fromLatin1(GetParam().digits)));
    // Drops the tables held in memory, so that the changed rights are read from the database. It
    // has to happen before the list is opened.
    mavu::memtable::clearAll();
    // A permitted case gets as far as the confirmation, which is rejected here, so no record is
    // cancelled and no box appears.
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    const auto list = openList();
    select(*list, {GetParam().recNo});
    list->btnCancelFrozenClick();
    EXPECT_EQ(m_ui.boxTexts().value(0), QString::fromUtf8(GetParam().box));
}

// Record 1 is the freeze 7001 (60101), record 2 the unfreeze 7002 (60103).
INSTANTIATE_TEST_SUITE_P(Digits, CashFrozenDigitTest,
                         testing::Values(DigitCase{{"EightOnFreeze"}, "8", 1, ""},
                                         DigitCase{{"EightOnUnfreeze"}, "8", 2, "你没有取消资金解冻的权限"},
                                         DigitCase{{"BOnUnfreeze"}, "b", 2, ""},
                                         DigitCase{{"BOnFreeze"}, "b", 1, "您没有取消资金冻结的权限"},
                                         DigitCase{{"Neither"}, "1", 1, "您没有取消冻结解冻记录的权限"}),
                         testsupport::byLabel);

TEST_F(CashFrozenListTest, ACancellationBeforeTheRecordsDateIsRefused) {
    const auto list = openList();
    select(*list, {2}); // 7002 of 20261224; the fund's clearing date 20261223 is offered too
    // One day before the record's own 20261224. The confirmation accepts the date, so the check
    // that refuses it comes afterwards.
    confirm(QStringLiteral("20261223"), QString());
    list->btnCancelFrozenClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("发生日期不能小于初始冻结/解冻日期")});
    // The refusal must come before anything is written.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness")), QStringList{QStringLiteral("0")});
}

TEST_F(CashFrozenListTest, ABatchListsEachRecordsOutcome) {
    // Turns 7005 into a manual freeze, so the default list shows three records: two freezes with
    // the unfreeze 7002 after them.
    execute(QStringLiteral("update tcashfrozendetail set c_busin_type = '4', l_busin_flag = 60101 where l_serial_no = "
                           "7005"));
    // Digit 8 alone permits cancelling the two freezes but not the unfreeze, which gives the batch
    // a mixed outcome.
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '8' where vc_menu_no = '3801'"));
    mavu::memtable::clearAll();
    const auto list = openList();
    ASSERT_EQ(listed(*list).size(), 3);
    select(*list, {1, 2, 3});
    // The handlers are queued in the order the dialogs open: one confirmation for the whole batch,
    // then the list of results.
    confirm(QStringLiteral("20261224"), QString());
    // Filled by reference from the handler, so it has to be declared outside it and outlive the
    // click.
    QString shown;
    m_ui.pushDialog([&shown](QDialog& dialog) {
        shown = static_cast<TfrmShowSQLDlg&>(dialog).moSQLText->toPlainText();
        dialog.accept();
    });
    list->btnCancelFrozenClick();
    // The plain text of the edit separates lines with \n, so the expected \r\n are converted
    // before the comparison. The lines follow the order of the list, not the serial numbers.
    EXPECT_EQ(shown, QStringLiteral("对序号为7001的记录取消成功(操作成功);\r\n"
                                    "对序号为7005的记录取消成功(操作成功);\r\n"
                                    "对序号为7002的记录取消失败(你没有取消资金解冻的权限);\r\n")
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // One refused record does not undo the others: both freezes reach status 2, while 7002 keeps
    // status 1.
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no, c_status from tcashfrozendetail where l_serial_no in "
                                  "(7001, 7002, 7005) order by l_serial_no")),
              (QStringList{QStringLiteral("7001|2"), QStringLiteral("7002|1"), QStringLiteral("7005|2")}));
    // The list has been read again after the batch and no longer contains the cancelled records.
    EXPECT_EQ(listed(*list), QStringList{QStringLiteral("7002")});
}

} // namespace
