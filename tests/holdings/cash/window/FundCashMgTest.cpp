/*
 * Opens the whole cash window over fixture data and checks how parameters, rights and personal
 * settings shape its pages, columns and buttons, and how its lists are filled. Settings are stored
 * before openWindow, because most tests look at what the window built from them on opening, and a
 * changed setting is checked with a second window. Opening also runs the first cash query, so
 * service fakes that should affect it must exist by then. The helpers look columns up by field
 * name and read the grid's displayed text, and the last tests follow a message to the switch of
 * page.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "common/messaging/qmMsgClient.h"
#include "holdings/cash/dialogs/CashFrozenList.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/window/FundCashMg.h"
#include "holdings/dialogs/SearchFundAsset.h"
#include "holdings/dialogs/StockMgParamConfig.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PageGuide.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Memtableex.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/holdings/cash/CashMgFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

namespace {

class FundCashMgTest : public CashMgFixture {
protected:
    // The window has no parent and belongs to the caller. Several windows may be open in one test,
    // each built from the settings in force when it was opened.
    std::unique_ptr<TfrFundCashMg> openWindow(const char* params = "3801;x;") {
        return std::unique_ptr<TfrFundCashMg>(
            static_cast<TfrFundCashMg*>(CashManage(nullptr, QString::fromLatin1(params))));
    }
    // Unused pages are hidden, not removed, so the tab's own flag is read. That works without
    // showing the window.
    static QStringList tabs(const TfrFundCashMg& window) {
        QStringList shown;
        for (int i = 0; i < window.pg1->count(); ++i) {
            if (window.pg1->isTabVisible(i)) {
                shown.append(window.pg1->tabText(i));
            }
        }
        return shown;
    }
    // Case is ignored because field names appear in both cases. False means hidden or absent
    // alike, so a false result does not prove that the column exists.
    static bool columnShown(TDBGridEh* grid, const QString& field) {
        for (const TColumnEh& column : grid->Columns()) {
            if (column.FieldName.compare(field, Qt::CaseInsensitive) == 0) {
                return column.Visible;
            }
        }
        return false;
    }
    // Returns the text as the grid displays it, for a row counted from 0. The marker for a missing
    // column differs from the empty text of an empty cell.
    static QString cell(TfrFundCashMg& window, int row, const QString& field) {
        const QList<TColumnEh>& columns = window.dbehCash->Columns();
        for (int c = 0; c < columns.size(); ++c) {
            if (columns[c].FieldName.compare(field, Qt::CaseInsensitive) == 0) {
                return window.dbehCash->model().displayText(row, c);
            }
        }
        return QStringLiteral("<none>");
    }
};

TEST_F(FundCashMgTest, TheReviewPageShowsWhenAReviewSettingIsOn) {
    // This temporary window is gone at the end of the statement, before the setting changes.
    EXPECT_EQ(tabs(*openWindow()), (QStringList{"资金管理", "资金类操作查询"}));
    setParameter(30206, QStringLiteral("1"));
    const auto window = openWindow();
    EXPECT_EQ(tabs(*window), (QStringList{"资金管理", "资金管理复核", "资金类操作查询"}));
    for (QWidget* hidden : {window->btnFrozen, window->btnUnfrozen, window->btnMove, window->btnBatchMove,
                            window->btnShare, window->btnMoveEnable}) {
        // The window is never shown, so isVisible would be false for every button; isHidden tells
        // whether the button was hidden explicitly.
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // Seven pages exist although three are shown, so code that goes by page index must count the
    // hidden ones too.
    EXPECT_EQ(window->pg1->count(), 7);
}

// Three windows are opened under different rights: 1001 may enter changes, 1002 may not, and 1002
// with digit 2 alone loses the tick column and the button place as well.
TEST_F(FundCashMgTest, TheMenuDigitsGovernTheChangeButtonTheTickColumnAndTheButtonPlace) {
    const auto entering = openWindow();
    EXPECT_TRUE(entering->btnChange->isEnabled());
    EXPECT_TRUE(columnShown(entering->dbehChk, QStringLiteral("C_CHECK_BOX")));
    EXPECT_FALSE(entering->pnlCashPlace->isHidden());
    login(1002);
    const auto reviewing = openWindow();
    EXPECT_FALSE(reviewing->btnChange->isEnabled());
    execute(QStringLiteral("update topmenurights set vc_menu_rights = '2' where l_operator_no = 1002"));
    // Without this the third window could still be built from the rights held in memory.
    mavu::memtable::clearAll();
    const auto plain = openWindow();
    EXPECT_FALSE(columnShown(plain->dbehChk, QStringLiteral("C_CHECK_BOX")));
    EXPECT_TRUE(plain->pnlCashPlace->isHidden());
}

TEST_F(FundCashMgTest, WithoutPagingThereIsNoNavigatorAndTheFirstQueryListsThePositions) {
    const auto window = openWindow();
    EXPECT_TRUE(window->pnlPage->isHidden());
    EXPECT_FALSE(window->pgd1->Paging());
    EXPECT_TRUE(window->qryCash->Active());
    EXPECT_EQ(window->qryCash->RecordCount(), 5);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_ui.boxes().empty()) << m_ui.boxes().front().text.toStdString();
}

TEST_F(FundCashMgTest, TheHiddenFreezeListRunsNoQueryWhileTheShownWindowKeepsItsPageHidden) {
    const auto window = openWindow();
    // Showing is needed here: in a window that was never shown the freeze list would be invisible
    // anyway and the check would prove nothing.
    window->show();
    const auto* frozen = window->findChild<TfrmCashFrozenList*>();
    ASSERT_NE(frozen, nullptr);
    EXPECT_FALSE(frozen->isVisible());
    EXPECT_FALSE(frozen->qryFrozen->Active());
}

TEST_F(FundCashMgTest, ShownTheTitlesAndDetailLabelsCarryTheFundWordAndTheFootersSumAsAmounts) {
    const auto window = openWindow();
    window->show();
    const QString fundWord = window->FundWord();
    // An empty word would let the caption checks below pass without any prefix.
    ASSERT_FALSE(fundWord.isEmpty());
    EXPECT_EQ(window->dbehCash->Columns().at(1).Caption, fundWord + QStringLiteral("序号"));
    EXPECT_EQ(window->dbehSh->Columns().at(10).Caption, QStringLiteral("目标") + fundWord);
    EXPECT_EQ(window->ChkDetailLabels.at(5)->text(), fundWord + QStringLiteral("序号:"));
    // Opening cash 70 + 900 + 300 + 1900 + 0.
    EXPECT_EQ(window->dbehCash->FooterText(7), QStringLiteral("3,170.00"));
}

TEST_F(FundCashMgTest, TheShowFiledDigitsDrawTheirNegativeAmountsRed) {
    // Row 3 is unit 11's USD row, whose current cash is negative and opening cash positive.
    const auto colour = [this](const char* digits, const char* field) {
        OpConfigure().SetOpConfigure(
            QStringLiteral("FundCashMg"), QStringLiteral("mavuSysMgr.dll"),
            QStringLiteral("<showFiled>") + QString::fromLatin1(digits) + QStringLiteral("</showFiled>"), 0);
        const auto window = openWindow();
        int column = 0;
        // compare gives 0 on a match, which ends the loop, so the field must name an existing
        // column.
        while (window->dbehCash->Columns().at(column).FieldName.compare(QLatin1String(field), Qt::CaseInsensitive)) {
            ++column;
        }
        QFont font;
        QColor background = Qt::white;
        // Black is the starting value, so it comes back unchanged when no rule applies to the
        // cell.
        QColor text = Qt::black;
        window->dbehCash->OnGetCellParams(column, 3, font, background, text);
        return text;
    };
    // Digit 2 covers current cash, so its negative amount turns red; with digit 1 alone the same
    // amount stays black. Opening cash stays black in the third case because it is positive.
    EXPECT_EQ(colour("2", "EN_CURRENT_CASH"), QColor(Qt::red));
    EXPECT_EQ(colour("1", "EN_CURRENT_CASH"), QColor(Qt::black));
    EXPECT_EQ(colour("1,2", "EN_BEGIN_CASH"), QColor(Qt::black));
}

TEST_F(FundCashMgTest, TheCounterLinkageTakesThePlaceOfThePaymentOrders) {
    setParameter(60301, QStringLiteral("1"));
    const auto window = openWindow();
    EXPECT_FALSE(window->btnSyncBranch->isHidden());
    EXPECT_TRUE(window->btnPrintPaper->isHidden());
    EXPECT_TRUE(columnShown(window->dbehSh, QStringLiteral("c_gx_cash_linked_status")));
    // The first window is already built, so the change of both settings is seen by the second one.
    setParameter(60301, QStringLiteral("0"));
    setParameter(60080, QStringLiteral("1"));
    const auto orders = openWindow();
    EXPECT_TRUE(orders->btnSyncBranch->isHidden());
    EXPECT_FALSE(orders->btnPrintPaper->isHidden());
    EXPECT_FALSE(columnShown(orders->dbehSh, QStringLiteral("c_gx_cash_linked_status")));
    EXPECT_EQ(orders->dbehChk->Columns().last().FieldName, QStringLiteral("l_paper_no"));
}

TEST_F(FundCashMgTest, AHistoryRowShowsNaInTheAvailableColumnsAndItsBalancesAsAmounts) {
    const auto window = openWindow();
    // Row 0 is the history row and shows a marker where no availability applies, while its stored
    // balance is still formatted. Row 1 is a current one.
    EXPECT_EQ(cell(*window, 0, QStringLiteral("EN_USABLE_CASH")), QStringLiteral("N/A"));
    EXPECT_EQ(cell(*window, 0, QStringLiteral("en_t1_cash")), QStringLiteral("N/A"));
    EXPECT_EQ(cell(*window, 0, QStringLiteral("EN_CURRENT_CASH")), QStringLiteral("70.00"));
    EXPECT_EQ(cell(*window, 0, QStringLiteral("vc_currency_no")), QStringLiteral("日元"));
    EXPECT_EQ(cell(*window, 1, QStringLiteral("EN_CURRENT_CASH")), QStringLiteral("1,000.00"));
}

TEST_F(FundCashMgTest, AFailingTradeSideServiceIsShownAndTheOtherFillsStillRun) {
    // Must exist before the window, whose opening query asks this service. Its one failing answer
    // leads to two boxes, one for the domestic and one for the foreign availability.
    RecordingService balances(QStringLiteral("svc_mavu_qrybalce"), failingAnswer(QStringLiteral("服务忙")));
    const auto window = openWindow();
    ASSERT_EQ(m_ui.boxes().size(), 2u);
    EXPECT_TRUE(m_ui.boxes()[0].text.startsWith(QStringLiteral("取可用服务失败!\r\n")))
        << m_ui.boxes()[0].text.toStdString();
    EXPECT_TRUE(m_ui.boxes()[0].text.contains(QStringLiteral("服务忙")));
    EXPECT_TRUE(m_ui.boxes()[1].text.startsWith(QStringLiteral("取境外可用服务失败!\r\n")));
    // The index-futures fill after them still answers unit 11's CNY row.
    EXPECT_EQ(cell(*window, 1, QStringLiteral("en_futures_enable")), QStringLiteral("300.00"));
    // The row still shows an available amount although the service gave none.
    EXPECT_EQ(cell(*window, 1, QStringLiteral("EN_USABLE_CASH")), QStringLiteral("910.00"));
}

// The business date is 20261224, so a range from the 22nd to the 24th mixes history with current
// data and is turned down.
TEST_F(FundCashMgTest, ARangeAcrossTheBusinessDateAsksAgainAndCancellingKeepsTheList) {
    const auto window = openWindow();
    const QString before = window->LastCashSQL();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& finder = static_cast<TfrSearchFundAsset&>(dialog);
        finder.dtpMin->SetDateInt(20261222);
        finder.dtpMax->SetDateInt(20261224);
        dialog.accept();
    });
    window->btnSearch->click();
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("不能同时查询当前数据和历史数据!\n请重新选择日期!"));
    // The search opens again after the message. Only one handler was queued, so the second opening
    // ends as a cancel, and the SQL and the list must stay as they were.
    EXPECT_EQ(m_ui.dialogs().size(), 2u);
    EXPECT_EQ(window->LastCashSQL(), before);
    EXPECT_EQ(window->qryCash->RecordCount(), 5);
}

TEST_F(FundCashMgTest, ARangeBeforeTheBusinessDateReadsTheHistoryTable) {
    const auto window = openWindow();
    m_ui.pushDialog([](QDialog& dialog) {
        auto& finder = static_cast<TfrSearchFundAsset&>(dialog);
        finder.dtpMin->SetDateInt(20261222);
        finder.dtpMax->SetDateInt(20261223);
        dialog.accept();
    });
    window->btnSearch->click();
    // Both days lie before the business date, and the amounts 777 and 888 come from the history
    // rows.
    EXPECT_EQ(records(*window->qryCash, {"L_DATE", "L_ASSET_ID", "BANKASSET"}),
              (QStringList{"20261222|11|777", "20261223|11|888"}));
    EXPECT_TRUE(window->Asked());
}

TEST_F(FundCashMgTest, PersonalParametersAreStoredAppliedAndTheListRerun) {
    const auto window = openWindow();
    // The starting state is checked first, so that the two changes after the dialog prove
    // something in both directions.
    EXPECT_TRUE(columnShown(window->dbehCash, QStringLiteral("en_t0Ins_cash")));
    EXPECT_FALSE(columnShown(window->dbehCash, QStringLiteral("EN_BANKTRADET0")));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& config = static_cast<TfmParamConfig&>(dialog);
        config.chkInsShow->setChecked(false);
        config.chkBankTrade->setChecked(true);
        dialog.accept();
    });
    window->btnParam->click();
    EXPECT_FALSE(columnShown(window->dbehCash, QStringLiteral("en_t0Ins_cash")));
    EXPECT_TRUE(columnShown(window->dbehCash, QStringLiteral("EN_BANKTRADET0")));
    // Read through a new object, which shows that the choice was stored and not merely applied to
    // the open window.
    const QString stored = OpConfigure().GetOpConfigure(QStringLiteral("FundCashMg"), QStringLiteral("mavuSysMgr.dll"));
    EXPECT_TRUE(stored.contains(QStringLiteral("<InsEnableCashShow>0</InsEnableCashShow>"))) << stored.toStdString();
    EXPECT_TRUE(window->qryCash->Active());
}

// A value that is not a valid switch must not stop the window from opening: it is logged under its
// two keys with the operator, and the default query stays on.
TEST_F(FundCashMgTest, ABadDefaultQueryIsLoggedAndCountsAsOn) {
    OpConfigure().SetOpConfigure(QStringLiteral("FundCashMg"), QStringLiteral("mavuSysMgr.dll"),
                                 QStringLiteral("<defaultquery>x</defaultquery>"), 0);
    const auto window = openWindow();
    EXPECT_TRUE(window->DefaultQuery());
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("KEYNO1:FundCashMg;KEYNO2:mavuSysMgr.dll参数不对,操作员:1001")));
}

TEST_F(FundCashMgTest, TheDetailPanelShowsTheReviewRowAndClearsForAnEmptyList) {
    const auto window = openWindow();
    // Replaces the list by a single row with a few of the panel's fields, so the panel must cope
    // with fields the query does not have.
    open(*window->qryChk, QStringLiteral("select 7 l_batch_no, 20261224 l_date, '103' vc_busin_opflag, '0' "
                                         "c_enable_flag, 'USD' vc_currency_no from dual"));
    window->ShowCheckDetail();
    const QList<cashtexts::TDetailField>& fields = cashtexts::CheckDetailFields();
    // Value labels are addressed by position, so the indexes below hold as long as the field list
    // keeps its length and order.
    ASSERT_EQ(fields.size(), 36);
    EXPECT_EQ(window->ChkDetailValues[0]->text(), QStringLiteral("7"));
    EXPECT_EQ(window->ChkDetailValues[1]->text(), QStringLiteral("2026-12-24"));
    EXPECT_EQ(window->ChkDetailValues[11]->text(), QStringLiteral("美元"));
    EXPECT_EQ(window->ChkDetailValues[17]->text(), QStringLiteral("到期后不影响可用"));
    // The same query without rows. The labels filled above must be cleared, or the panel would go
    // on describing a row no longer listed.
    open(*window->qryChk, QStringLiteral("select 7 l_batch_no from dual where 1 = 0"));
    window->ShowCheckDetail();
    for (const QLabel* value : window->ChkDetailValues) {
        EXPECT_TRUE(value->text().isEmpty());
    }
}

// Arrival and opening are separate steps: the page must change when the operator opens the
// message, not when it comes in.
TEST_F(FundCashMgTest, AnOpenedRequestForReviewOpensTheReviewPage) {
    setParameter(30206, QStringLiteral("1"));
    TMessageClient client(database());
    const auto window = openWindow();
    ASSERT_EQ(window->pg1->currentWidget(), window->tsCash);
    ASSERT_TRUE(SendBusinessMsg(QStringLiteral("434"), QStringLiteral("1001"),
                                QStringLiteral("基金 境外资金调整需要复核!"), QStringLiteral("108|123|1|11|1|")));
    QList<int> arrived;
    QObject::connect(&client, &TMessageClient::messageArrived, [&arrived](int handle) { arrived << handle; });
    client.poll();
    // Posted events are not delivered without a running event loop, so they are flushed by hand,
    // here and again after the message is opened.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(arrived.size(), 1);
    // Checked after the flush, so a switch of page that was merely waiting in the queue would be
    // noticed.
    EXPECT_EQ(window->pg1->currentWidget(), window->tsCash) << "an arrival alone leaves the page";
    ASSERT_TRUE(client.OpenMessage(arrived[0]));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(window->pg1->currentWidget(), window->tsChk);
}

TEST_F(FundCashMgTest, TheHostsMessageOpensTheReviewPage) {
    setParameter(30206, QStringLiteral("1"));
    const auto window = openWindow();
    // No message was sent and no client exists in this test, so the number refers to nothing
    // stored. The page has to change within the call itself, as no events are processed
    // afterwards.
    window->HostMessage(12345);
    EXPECT_EQ(window->pg1->currentWidget(), window->tsChk);
}

} // namespace
