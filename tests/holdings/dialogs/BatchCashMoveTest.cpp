/*
 * Follows a batch cash move from ticking sources to the request sent, and then its check by a
 * second operator. The helpers drive the form as a user would: choose account and target, tick
 * sources, enter ratios, press OK. The first fixture mostly replaces svc_move_asset with a
 * recorder and compares the request text and the messages. The second puts a pending batch into
 * the database, has it re-entered in the check form, and looks at the marks on both lists, the
 * return value and the booked cash.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "holdings/dialogs/BatchCashMove.h"
#include "holdings/dialogs/BatchCashMoveMenu.h"
#include "holdings/dialogs/frmBatchCashMoveCheck.h"
#include "holdings/dialogs/frmMsgWarn.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/ServiceRegistry.h"
#include "tests/holdings/dialogs/MoveFixture.h"

// Declared by hand because the function is exported with C linkage. Such names carry no parameter
// types, so the linker will not notice if this signature drifts from the definition.
extern "C" bool batchCashMoveCheckFunc(const char* batchNo);

namespace {

/// Chooses capital account ZJ01 and the target unit on the form.
void chooseTarget(TfrmBatchCashMove& form, const char* target) {
    form.cboBankAccount->SetItemIndex(1);
    form.BankAccountChanged();
    form.cboAssetIn->setValueAsString(QString::fromLatin1(target));
    form.AssetInPicked();
}

/// Ticks the source unit, with the ratio when given.
void tick(TfrmBatchCashMove& form, const char* asset, const char* ratio = nullptr) {
    for (int recNo = 1; recNo <= form.qryOut->RecordCount(); ++recNo) {
        form.qryOut->setRecNo(recNo);
        if (form.qryOut->FieldByName(QStringLiteral("L_ASSET_ID"))->AsString() == QLatin1String(asset)) {
            form.SetSourceTick(true);
            if (ratio) {
                form.EnterRatio(QString::fromLatin1(ratio));
            }
            return;
        }
    }
    // Records a failure but does not stop the test, so later expectations may fail as a
    // consequence.
    ADD_FAILURE() << "no source " << asset;
}

/// The distribution rows "source|target|ratio|amount|state".
QStringList distribution(TQmDataSet* list) {
    QStringList rows;
    for (int recNo = 1; recNo <= list->RecordCount(); ++recNo) {
        list->setRecNo(recNo);
        QStringList fields;
        for (const char* field : {"l_out_asset_id", "l_in_asset_id", "en_ratio", "en_balance", "c_check_flag"}) {
            fields.append(list->FieldByName(QString::fromLatin1(field))->AsString().trimmed());
        }
        rows.append(fields.join(u'|'));
    }
    return rows;
}

class BatchCashMoveTest : public MoveFixture {
protected:
    /// svc_move_asset records what it receives and answers c_check `check` with batch 77.
    void recordMoves(const char* check) {
        ServiceRegistry::instance().registerService(
            QStringLiteral("svc_move_asset"), [this, check](ServiceContext& context) {
                received = context.request.GetText();
                context.reply.Add(QStringLiteral("c_check"), QString::fromLatin1(check));
                context.reply.Add(QStringLiteral("l_batch_no"), QStringLiteral("77"));
                return 0;
            });
    }
    // Tests open the form themselves, after parameters and services are set up, because the form
    // may read them while it is created.
    std::unique_ptr<TfrmBatchCashMove> open() {
        return std::unique_ptr<TfrmBatchCashMove>(TfrmBaseMove::Create<TfrmBatchCashMove>(nullptr));
    }
    // Parses the recorded text anew on each call. The preset "<missing>" differs from an empty
    // string, so an absent item is not mistaken for an empty one.
    QString item(const char* name) const {
        QString value = QStringLiteral("<missing>");
        TqmPackage(received).GetItem(QString::fromLatin1(name), value);
        return value;
    }
    QString received;
};

// Half of 1234.57 is 617.285, and the result is 617.28: the third decimal is cut, not rounded up.
// A ratio of 150 is out of range, so the row goes back to 100 with the full amount and an error is
// logged.
TEST_F(BatchCashMoveTest, ARatioCutsTheAmountToCents) {
    const auto form = open();
    chooseTarget(*form, "13");
    tick(*form, "11");
    EXPECT_EQ(distribution(form->qryTmp), QStringList{"11|13|100|1234.57|0"});
    form->EnterRatio(QStringLiteral("50"));
    EXPECT_EQ(distribution(form->qryTmp), QStringList{"11|13|50|617.28|0"});
    form->EnterRatio(QStringLiteral("150"));
    EXPECT_EQ(distribution(form->qryTmp), QStringList{"11|13|100|1234.57|0"});
    EXPECT_TRUE(form->reLog->toPlainText().endsWith(QStringLiteral("00001,【错误】：划出比例应该介于0~100")));
}

TEST_F(BatchCashMoveTest, TheRatioIsEnteredInTheSourceGridsCellAndAFailedRowIsWhiteOnRedWhenSelected) {
    const auto form = open();
    chooseTarget(*form, "13");
    tick(*form, "11");
    TDBGridEh* grid = form->dbgOut;
    int ratioColumn = -1;
    for (int i = 0; i < grid->Columns().size(); ++i) {
        // Compares without regard to case and keeps the previous index on a mismatch; -1 survives
        // only if no column fits, which the ASSERT catches.
        ratioColumn = grid->Columns()[i].FieldName.compare(u"EN_RATIO", Qt::CaseInsensitive) == 0 ? i : ratioColumn;
    }
    ASSERT_GE(ratioColumn, 0);
    int row = -1;
    // Grid rows are translated to record numbers through the model, so the test does not assume
    // that the two run alike. The loop ends on the last record; setting the current index
    // afterwards selects unit 11's cell.
    for (int r = 0; r < grid->model().rowCount(); ++r) {
        form->qryOut->setRecNo(grid->model().recordOfRow(r));
        row = form->qryOut->FieldByName(QStringLiteral("L_ASSET_ID"))->AsString() == u"11" ? r : row;
    }
    ASSERT_GE(row, 0);
    grid->setCurrentIndex(grid->model().index(row, ratioColumn));
    ASSERT_TRUE(grid->EditCell());
    // Text alone is not enough: the Return key commits the cell, and the new ratio then reaches
    // the distribution row.
    grid->CellEditor()->setText(QStringLiteral("50"));
    QTest::keyClick(grid->CellEditor(), Qt::Key_Return);
    EXPECT_EQ(distribution(form->qryTmp), QStringList{"11|13|50|617.28|0"});

    ASSERT_TRUE(form->dbgTmp->OnGetHighlight);
    // The handler receives the colour by reference and leaves it alone for a row without a
    // failure, so any starting colour can prove that.
    QColor highlight = Qt::darkBlue;
    form->dbgTmp->OnGetHighlight(0, highlight);
    EXPECT_EQ(highlight, QColor(Qt::darkBlue)) << "an unchecked row keeps the highlight";
    // The state is written straight into the row, which is enough to show that the colour depends
    // on c_check_flag and not on a check having run.
    form->qryTmp->First();
    form->qryTmp->Edit();
    form->qryTmp->FieldByName(QStringLiteral("c_check_flag"))->setAsString(QStringLiteral("-1"));
    form->qryTmp->Post();
    form->dbgTmp->OnGetHighlight(0, highlight);
    EXPECT_EQ(highlight, QColor(Qt::red));
}

TEST_F(BatchCashMoveTest, With50907TheTargetPickerShowsAssetNumbersAndKeepsTheId) {
    // Set before the form is opened. The picker then shows A13, yet it is still set and read by
    // the id 13, so chooseTarget works unchanged.
    setParameter(50907, QStringLiteral("1"));
    const auto form = open();
    chooseTarget(*form, "13");
    EXPECT_EQ(form->cboAssetIn->currentText(), QStringLiteral("A13|成长三号|3"));
    EXPECT_EQ(form->cboAssetIn->GetAsString(), QStringLiteral("13"));
    EXPECT_EQ(form->InAssetId, QStringLiteral("13"));
}

// Unit 12 has no cash available on the day, so the tick is taken back: its flag is 0 again, no
// distribution row appears and the reason is logged.
TEST_F(BatchCashMoveTest, ASourceWithoutAvailableCashCannotBeTicked) {
    const auto form = open();
    chooseTarget(*form, "13");
    tick(*form, "12");
    EXPECT_EQ(form->qryOut->FieldByName(QStringLiteral("C_CHECK_FLAG"))->AsString(), QStringLiteral("0"));
    EXPECT_EQ(form->qryTmp->RecordCount(), 0);
    EXPECT_EQ(form->reLog->toPlainText(),
              QStringLiteral("00001,【错误】：划出资产单元成长二号T+0日可用为0,不能参与资金划转！"));
}

// Without day rows the target has no currency, and with no currency there are no sources to offer.
// Choosing unit 13 afterwards shows that the disabled state does not stick.
TEST_F(BatchCashMoveTest, ATargetWithoutDayRowsOffersOnlyTheUnknownCurrencyAndNoSource) {
    const auto form = open();
    chooseTarget(*form, "14");
    EXPECT_EQ(form->cboCurrency->Items(), QStringList{"未知币种"});
    EXPECT_FALSE(form->cboCurrency->isEnabled());
    EXPECT_TRUE(form->qryOut->IsEmpty());
    chooseTarget(*form, "13");
    EXPECT_EQ(form->cboCurrency->Items(), (QStringList{"CNY", "USD"}));
    EXPECT_TRUE(form->cboCurrency->isEnabled());
}

TEST_F(BatchCashMoveTest, TheRequestCarriesTheLegsInListOrderAndOneRowAsksForReviewAsATransfer) {
    recordMoves("1");
    const auto form = open();
    chooseTarget(*form, "12");
    tick(*form, "16");
    form->QmbtnOKClick();
    EXPECT_EQ(item("vc_busin_opflag"), "112");
    // Reads as source fund 1 and unit 16, target fund 1 and unit 12, then currency and amount. The
    // index at the end of the item name counts from 0.
    EXPECT_EQ(item("vc_move_new_info0"), "1|16|1|12|CNY|300|0");
    EXPECT_EQ(item("l_Count"), "1");
    // The message carries the batch number 77 from the reply. With a single row the text speaks of
    // a transfer; the next test has three rows and gets the batch wording.
    EXPECT_EQ(messages(), QStringList{"434|1|112|77|1|16|1||同资金账号下资金划转需要复核!"});
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("资金批量划转成功，但需要复核！"));
}

TEST_F(BatchCashMoveTest, ThreeRowsAskForReviewAsABatch) {
    recordMoves("1");
    const auto form = open();
    chooseTarget(*form, "12");
    tick(*form, "11", "50");
    tick(*form, "13", "10");
    tick(*form, "16");
    form->QmbtnOKClick();
    // Counts the items of the whole packet, so an extra or lost item shows even if no test names
    // it.
    EXPECT_EQ(TqmPackage(received).Count(), 30);
    EXPECT_EQ((QStringList{item("vc_move_new_info0"), item("vc_move_new_info1"), item("vc_move_new_info2")}),
              (QStringList{"1|11|1|12|CNY|617.28|0", "1|13|1|12|CNY|500|0", "1|16|1|12|CNY|300|0"}));
    // The total is the sum of the legs already cut to cents: 617.28 + 500 + 300 = 1417.28.
    EXPECT_EQ(item("en_occur_balance"), "1417.28");
    EXPECT_EQ(item("l_Count"), "3");
    // The message names unit 16, the last source ticked, and the row count 3.
    EXPECT_EQ(messages(), QStringList{"434|1|112|77|1|16|3||同资金账号下资金批量划转需要复核!"});
}

TEST_F(BatchCashMoveTest, AnAppliedBatchSendsNoMessage) {
    recordMoves("0");
    const auto form = open();
    chooseTarget(*form, "12");
    tick(*form, "16");
    form->QmbtnOKClick();
    EXPECT_EQ(messages(), QStringList());
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("资金批量划转成功！"));
}

// A ratio of 0 gives amount 0, which is state 2, a warning, and not an error.
TEST_F(BatchCashMoveTest, AZeroAmountWarnsAndADeclinedWarningSendsNothing) {
    const auto form = open();
    chooseTarget(*form, "12");
    tick(*form, "16", "0");
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    form->QmbtnOKClick();
    EXPECT_TRUE(form->WarnDialog->reMessage->toPlainText().contains(
        QStringLiteral("成长六号到成长二号转出金额为0,划转无效,是否继续？")));
    EXPECT_EQ(distribution(form->qryTmp), QStringList{"16|12|0|0|2"});
    // No recorder is installed here, so an empty business table shows that nothing was booked.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tcashbusiness")), QStringList{"0"});
}

/// Operator 1001 entered batch 500: 11 to 12 1234.57 and 13 to 12 2500, both pending; 1002 reviews.
class BatchCashMoveCheckTest : public MoveFixture {
protected:
    void SetUp() override {
        MoveFixture::SetUp();
        // Each string fills the first three values through the single %1; the remaining columns
        // are the same for both legs.
        for (const char* leg : {"501, 11, 1234.57", "502, 13, 2500"}) {
            execute(QStringLiteral("insert into tcashbusiness (l_busin_no, l_asset_id, en_occur_balance, l_batch_no, "
                                   "l_date, vc_busin_opflag, l_fund_id, l_target_fund, l_target_asset, vc_currency_no, "
                                   "l_operate_enable_date, l_operator_no, vc_memo, c_check_flag, c_deal_flag, "
                                   "c_del_status) values (%1, 500, 20261224, '112', 1, 1, 12, 'CNY', 20261224, 1001, "
                                   "'资金批量划转', '1', '0', '0')")
                        .arg(QString::fromLatin1(leg)));
        }
        // Comes last so that the tests start as an operator other than the maker 1001. Tests about
        // the maker's own batch log in again.
        login(1002);
    }
    // Gives "state|remark" per row, for the entered list as well as the pending one.
    QStringList states(TQmDataSet* list) {
        QStringList found;
        for (int recNo = 1; recNo <= list->RecordCount(); ++recNo) {
            list->setRecNo(recNo);
            found.append(list->FieldByName(QStringLiteral("c_check_flag"))->AsString().trimmed() + u'|' +
                         list->FieldByName(QStringLiteral("vc_remarks"))->AsString());
        }
        return found;
    }
    /// Re-enters the batch (with 13 at `ratio`) and presses OK inside the review form; `inspect` sees it after.
    bool review(const char* ratio, const std::function<void(TBatchCashMoveCheck&)>& inspect = {}) {
        // The script runs inside batchCashMoveCheckFunc, so the captured references are still
        // valid. `inspect` is called there too, because the form belongs to the exported function
        // and may be gone once it returns. The cast relies on the check form being the next dialog
        // shown.
        m_ui.pushDialog([&](QDialog& shown) {
            auto& form = static_cast<TBatchCashMoveCheck&>(shown);
            chooseTarget(form, "12");
            tick(form, "11");
            tick(form, "13", ratio);
            form.QmbtnOKClick();
            if (inspect) {
                inspect(form);
            }
        });
        return batchCashMoveCheckFunc("500");
    }
};

TEST_F(BatchCashMoveCheckTest, AMatchingReEntryReturnsTrue) {
    // Unit 13 has 5000 available, so 50 percent gives the pending 2500, and unit 11 at its default
    // of 100 gives 1234.57.
    EXPECT_TRUE(review("50"));
    ASSERT_FALSE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.dialogs().at(0).title, QStringLiteral("资金批量划转复核"));
}

TEST_F(BatchCashMoveCheckTest, AnAmountMismatchMarksBothRowsAndReturnsFalse) {
    QStringList entered;
    QStringList pending;
    // 40 percent of 5000 is 2000 against 2500 pending. The pair of units still matches, so both
    // sides are marked, each with its own wording, while the leg from unit 11 passes.
    EXPECT_FALSE(review("40", [&](TBatchCashMoveCheck& form) {
        entered = states(form.qryTmp);
        pending = states(form.qryCheck);
    }));
    EXPECT_EQ(entered, (QStringList{"1|", "2|与待复核记录金额不一致"}));
    EXPECT_EQ(pending, (QStringList{"1|", "2|新输入记录金额不正确"}));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("复核检查失败！"));
}

TEST_F(BatchCashMoveCheckTest, TwoReEnteredRowsOfOnePairMatchTwoPendingRowsOneToOne) {
    // Both pending legs now go from 11 to 12, with 1234.57 and 100, so the units alone no longer
    // tell them apart.
    execute(QStringLiteral("update tcashbusiness set l_asset_id = 11, en_occur_balance = 100 where l_busin_no = 502"));
    m_ui.pushDialog([&](QDialog& shown) {
        auto& form = static_cast<TBatchCashMoveCheck&>(shown);
        chooseTarget(form, "12");
        tick(form, "11");
        // A source has just one tick, so the second row of the same pair is appended by hand. Each
        // entered row must use up its own pending row, or one pending row could serve twice and
        // the other go unmatched.
        form.qryTmp->Append();
        for (const auto& [field, value] : {std::pair{"l_out_fund_id", "1"},
                                           {"l_out_asset_id", "11"},
                                           {"l_in_fund_id", "1"},
                                           {"l_in_asset_id", "12"},
                                           {"en_balance", "100"},
                                           {"c_check_flag", "0"}}) {
            form.qryTmp->FieldByName(QString::fromLatin1(field))->setAsString(QString::fromLatin1(value));
        }
        form.qryTmp->Post();
        form.QmbtnOKClick();
    });
    EXPECT_TRUE(batchCashMoveCheckFunc("500"));
}

TEST_F(BatchCashMoveCheckTest, ABatchReviewedMeanwhileFails) {
    m_ui.pushDialog([&](QDialog& shown) {
        auto& form = static_cast<TBatchCashMoveCheck&>(shown);
        chooseTarget(form, "12");
        tick(form, "11");
        tick(form, "13", "50");
        // The batch changes after the form has loaded it. The re-entry itself is correct, so the
        // failure must come from looking at the stored state again on OK.
        execute(QStringLiteral("update tcashbusiness set c_check_flag = '3'"));
        form.QmbtnOKClick();
    });
    EXPECT_FALSE(batchCashMoveCheckFunc("500"));
}

// The maker 1001 passes here with a matching re-entry. The rule against checking one's own batch
// belongs to the menu function, so a caller of the export has to apply it itself.
TEST_F(BatchCashMoveCheckTest, TheExportAppliesNoOwnOperationRule) {
    login(1001);
    EXPECT_TRUE(review("50"));
}

TEST_F(BatchCashMoveCheckTest, TheMenuRefusesTheMakersOwnBatchBeforeTheForm) {
    login(1001);
    // Just the chooser is scripted. A dialog count of 1 at the end shows that the refusal came
    // before the check form was opened.
    m_ui.pushDialog([](QDialog& shown) {
        static_cast<TfrmChooseMoveBatch&>(shown).cboBatch->SetItemIndex(0);
        shown.accept();
    });
    EXPECT_EQ(ReviewBatchCashMove(nullptr), 0);
    EXPECT_EQ(m_ui.boxTexts(), QStringList{"不允许复核自己的操作记录!"});
    EXPECT_EQ(m_ui.dialogs().size(), 1U);
    EXPECT_EQ(rows(QStringLiteral("select distinct c_check_flag from tcashbusiness")), QStringList{"1"});
}

// The two scripts are used in the order queued: first the chooser, then the check form.
TEST_F(BatchCashMoveCheckTest, AfterAMatchingReEntryTheMenuPassesTheBatch) {
    m_ui.pushDialog([](QDialog& shown) {
        auto& chooser = static_cast<TfrmChooseMoveBatch&>(shown);
        // Batch, date, maker, number of legs and their sum: 1234.57 + 2500 = 3734.57.
        EXPECT_EQ(chooser.cboBatch->Items(), QStringList{"500|20261224|1001|2|3734.57"});
        chooser.cboBatch->SetItemIndex(0);
        shown.accept();
    });
    m_ui.pushDialog([&](QDialog& shown) {
        auto& form = static_cast<TBatchCashMoveCheck&>(shown);
        chooseTarget(form, "12");
        tick(form, "11");
        tick(form, "13", "50");
        form.QmbtnOKClick();
    });
    EXPECT_EQ(ReviewBatchCashMove(nullptr), 1);
    // State 3 and operator 1002 on both legs show that the menu, after the form agreed, passed the
    // whole batch.
    EXPECT_EQ(rows(QStringLiteral("select l_busin_no, c_check_flag, l_check_operator from tcashbusiness order by 1")),
              (QStringList{"501|3|1002", "502|3|1002"}));
    // The cash has moved by now: unit 11 is emptied, 13 keeps 2500 of its 5000, and 12 holds the
    // sum of both legs.
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id, en_current_cash from tassetday where vc_currency_no = 'CNY' and "
                                  "l_asset_id in (11, 12, 13) order by 1")),
              (QStringList{"11|0", "12|3734.57", "13|2500"}));
}

} // namespace
