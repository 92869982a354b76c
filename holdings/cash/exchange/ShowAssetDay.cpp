/*
 * Shows the daily cash of asset units in a grid with a finder and a refresh button. QueryAssetDay
 * gathers the finder's conditions, picks the current or history table, has ExchangeAssetDaySQL
 * write the statement and opens it through ReopenList, which then runs the balance fill.
 * ReopenQuery repeats the statement held by the query, so it needs an earlier QueryAssetDay. The
 * finder is kept between queries, and its last values go on limiting the list until FreeSearchForm
 * drops it.
 */
#include "holdings/cash/exchange/ShowAssetDay.h"

#include <optional>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/cash/display/CashDisplayTexts.h"
#include "holdings/cash/exchange/ExchangeSQL.h"
#include "holdings/cash/lists/CashAvailFills.h"
#include "holdings/dialogs/ExchangeSearch.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"

namespace {

// The list is built at each call because one heading contains the fund caption, which is obtained
// at run time. The field names must match the columns and aliases of ExchangeAssetDaySQL.
QList<TColumnEh> AssetDayColumns() {
    const auto amount = [](const char16_t* caption, const char* field) {
        return GridColumn(caption, field, 110).aligned(1);
    };
    return {GridColumn(u"日期", "L_DATE", 80),
            GridColumn(GetFundCaption() + QStringLiteral("名称"), "VC_FUND_NAME", 120),
            GridColumn(u"资产单元", "VC_ASSET_NAME", 120),
            GridColumn(u"币种", "VC_CURRENCY_NO", 60),
            amount(u"期初现金余额", "EN_BEGIN_CASH"),
            amount(u"可用头寸", "EN_USABLE_CASH"),
            amount(u"当前现金余额", "EN_CURRENT_CASH"),
            amount(u"交易保证金", "EN_BASIC_FROZEN_BALANCE"),
            amount(u"冻结金额", "EN_FROZEN_BALANCE"),
            amount(u"解冻金额", "EN_UNFROZEN_BALANCE"),
            amount(u"T+1可用头寸", "EN_T1_CASH"),
            amount(u"冻结解冻轧差", "EN_DIFF_FROZEN"),
            amount(u"当日买金额", "EN_BUY_BALANCE"),
            amount(u"当日卖金额", "EN_SALE_BALANCE"),
            amount(u"期货保证金余额", "EN_FUTURES_BALANCE"),
            amount(u"当日投入金额", "EN_PAYIN_BALANCE"),
            amount(u"当日支取金额", "EN_PAYOUT_BALANCE"),
            amount(u"累计投入金额", "EN_PAYIN_TOTAL"),
            amount(u"累计支取金额", "EN_PAYOUT_TOTAL"),
            GridColumn(u"是否自由兑换", "C_EXCHANGE_FREE", 80),
            GridColumn(u"启用标志", "C_USE_FLAG", 60)};
}

// Starts from the position texts shared with other cash displays and sets five fields on top. The
// keys are lower case, unlike the field names in the column list.
TFieldTexts AssetDayTexts() {
    TFieldTexts texts = cashtexts::PositionTexts();
    texts.insert(QStringLiteral("c_exchange_free"), cashtexts::YesNoText());
    texts.insert(QStringLiteral("c_use_flag"), cashtexts::YesNoText());
    for (const char* column : {"en_diff_frozen", "en_begin_cash", "en_current_cash"}) {
        texts.insert(QString::fromLatin1(column), cashtexts::AmountText());
    }
    return texts;
}

int dateOf(const TQmDateTimePicker* picker) {
    return picker->DateInt();
}

} // namespace

bool ReopenList(TQMQuery& list, const QString& sql, const QString& failure, const std::function<void()>& after) {
    const TWaitCursor wait;
    // The position has to be read before Close. It is a row number and not a key, so after a
    // reload it may point to a different record.
    const int recNo = list.Active() ? list.RecNo() : 0;
    try {
        list.Close();
        list.SQL().Clear();
        list.SQL().Add(sql);
        list.Open();
        // The follow-up step runs inside the try, so an error in it is reported and logged just
        // like a failed Open. An empty function is allowed and skipped.
        if (after) {
            after();
        }
    } catch (const std::exception& error) {
        // The user sees the message alone, while the log also gets the statement. The list was
        // closed before the new one was opened, so the earlier rows do not come back after a
        // failure.
        ShowInfoBox(failure + errorMessage(error));
        WriteHostLog(0, failure + errorMessage(error) + QStringLiteral(" The Sql is:") + sql);
        return false;
    }
    // Set after the follow-up step, which may have moved through the rows. If row 12 was current
    // and only 8 rows remain, the list goes to the first; an empty list is left alone.
    if (recNo >= 1 && recNo <= list.RecordCount()) {
        list.setRecNo(recNo);
    } else if (!list.IsEmpty()) {
        list.First();
    }
    return true;
}

TfrmShowAssetDay::TfrmShowAssetDay(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("frmShowAssetDay"));
    pnl1 = new QWidget(this);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    auto* buttons = new QHBoxLayout(pnl1);
    for (const QString& caption :
         {QStringLiteral("操作"), QStringLiteral("打印"), QStringLiteral("导出"), QStringLiteral("字段选择")}) {
        buttons->addWidget(new QPushButton(caption, pnl1));
    }
    btnSearch = NamedButton("btnSearch", QStringLiteral("查询"), pnl1);
    btnRefresh = NamedButton("btnRefresh", QStringLiteral("刷新"), pnl1);
    buttons->addWidget(btnSearch);
    buttons->addWidget(btnRefresh);
    buttons->addStretch(1);
    // Query, grid and button row are children of this frame, so Qt deletes them with it.
    qryShow = new TQMQuery(this);
    qryShow->setObjectName(QStringLiteral("qryShow"));
    qryShow->setDatabaseName(GetMainDatabaseName());
    dbehShow = new TDBGridEh(this);
    dbehShow->setObjectName(QStringLiteral("dbehShow"));
    dbehShow->setDataSet(qryShow);
    dbehShow->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbehShow->setColumns(AssetDayColumns());
    dbehShow->model().setFieldTexts(AssetDayTexts());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnl1);
    layout->addWidget(dbehShow, 1);
    // The search button always brings up the finder; the refresh button reruns the last statement
    // without asking.
    connect(btnSearch, &QPushButton::clicked, this, reported([this] { QueryAssetDay(true); }));
    connect(btnRefresh, &QPushButton::clicked, this, reported([this] { ReopenQuery(); }));
}

// Hides the button row whatever the mode, so the owner then has to start queries itself. Nothing
// is reloaded here: the mode takes effect at the next QueryAssetDay, and only the value 1 limits
// the list to multi-currency funds.
void TfrmShowAssetDay::SetMultiCurrencyMode(int mode) {
    m_multiCurrencyMode = mode;
    pnl1->hide();
}

void TfrmShowAssetDay::QueryAssetDay(bool askConditions) {
    if (askConditions) {
        // The finder is created at the first request and belongs to the top-level window, not to
        // this frame. Cancelling it leaves the list as it was.
        if (!m_searchForm) {
            m_searchForm = new TfrExchangeSearch(window(), TFinderMode::List);
        }
        m_searchForm->SetSearchMode(TFinderMode::List);
        if (m_searchForm->ShowModal() != QDialog::Accepted) {
            return;
        }
    }
    QString table = QStringLiteral("tassetday");
    std::optional<TExchangeConditions> conditions;
    // This tests for an existing finder and not for askConditions, so a call without asking still
    // uses the values entered last. With no finder the list comes from tassetday without
    // conditions.
    if (m_searchForm) {
        TExchangeConditions c;
        c.funds = m_searchForm->fmFundCash->GetValue();
        c.assets = m_searchForm->fmAssetCash->GetValue();
        c.sources = m_searchForm->fmCur->GetValue();
        c.minDate = dateOf(m_searchForm->dtpMin);
        c.maxDate = dateOf(m_searchForm->dtpMax);
        QString funds = c.funds;
        // No chosen fund means all funds of the picker, and the table choice needs them by id:
        // from an item "12|A" the part "12" is taken. The joined list serves only that choice;
        // c.funds stays empty and so adds no condition.
        if (funds.isEmpty()) {
            QStringList all;
            for (const QString& item : m_searchForm->fmFundCash->Items()) {
                all.append(item.section(u'|', 0, 0));
            }
            funds = all.join(u',');
        }
        QString msg;
        table = GetHisTableName(QStringLiteral("tassetday"), funds, c.minDate, c.maxDate, msg, true);
        // An empty name means no table fits the chosen range. The reason is shown and the finder
        // opens again, until the user enters a usable range or cancels; the return keeps the outer
        // call from querying afterwards.
        if (table.isEmpty()) {
            ShowInfoBox(msg + QStringLiteral("\r\n") + QStringLiteral("请重新选择日期!"));
            QueryAssetDay(true);
            return;
        }
        conditions = c;
    }
    // The name is lowered because ExchangeAssetDaySQL compares it in lower case. The pointer into
    // the optional is null when there was no finder.
    const QString sql =
        ExchangeAssetDaySQL(table.toLower(), m_multiCurrencyMode == 1, conditions ? &*conditions : nullptr);
    ReopenList(*qryShow, sql, QStringLiteral("查询资金信息失败!"), [this] { FillEnableBalances(); });
}

void TfrmShowAssetDay::ReopenQuery() {
    // Before the first query there is no statement to repeat, so a refresh does nothing.
    if (qryShow->SqlText().isEmpty()) {
        return;
    }
    ReopenList(*qryShow, qryShow->SqlText(), QStringLiteral("刷新资金信息失败!\r\n"), [this] { FillEnableBalances(); });
}

// Clearing the pointer matters as much as the delete, since QueryAssetDay takes a non-null pointer
// for a live finder. Afterwards a query without asking runs unconditioned, and one that asks
// builds a new finder.
void TfrmShowAssetDay::FreeSearchForm() {
    delete m_searchForm;
    m_searchForm = nullptr;
}

void TfrmShowAssetDay::FillEnableBalances() {
    // The fill works on the query's rows, so the viewport is repainted afterwards to show the
    // values it set.
    cashfills::FillByBusinessDate(*qryShow, cashfills::TBusinessDateFill::AssetDay);
    dbehShow->viewport()->update();
}
