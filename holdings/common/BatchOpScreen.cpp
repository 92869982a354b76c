/*
 * Provides the shared working of the batch operation screens: tool bar, grid, row set and the runs
 * over its rows. BuildScreen creates the controls and opens the lookup queries, after which
 * SetRowFields adds the lookup fields and opens the row set. An import refills that set through
 * AppendGridRow and enables dealing. DealRows then walks the rows, hands each row without a result
 * to a callback and stores the text it returns in VC_DEAL_RESULT. Callbacks can build on
 * RightsRefusal and SendOperation, which work on one operation and return its result text. Lookups
 * are suspended during both kinds of run and must be restored afterwards.
 */
#include "holdings/common/BatchOpScreen.h"

#include <charconv>
#include <cmath>

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <QWidget>

#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/BatchOpImport.h"
#include "holdings/common/FinPubFunc.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/LayoutBtn.h"
#include "platform/controls/PrintDBGridEh.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// A condition no row meets: used as a filter, it leaves a lookup query open but without visible
// rows.
constexpr const char* kSuspended = " 1 = 2 ";

// The bar must already have a layout, since the button is added to it. Buttons appear in the order
// of the calls.
TQmBitBtn* toolButton(QWidget* bar, const char* name, const char* caption) {
    auto* button = new TQmBitBtn(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(caption));
    bar->layout()->addWidget(button);
    return button;
}

/// A number grouped by thousands with `decimals` decimals, as the formats "#,0.00" and "#,0.0000" show it.
TFieldText groupedNumber(int decimals) {
    return [decimals](const QString& text, const TRowField&) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        // With two decimals 1234.5 shows as "1,234.50". Text that is no number, such as an empty
        // cell, is returned unchanged instead of becoming 0.00.
        return ok ? QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', decimals) : text;
    };
}

} // namespace

TDealIdentity ReadDealIdentity() {
    TqmComputerInfo info;
    qmGetComputerInfo(info);
    return {info.ComputerName, info.MacAddress, info.MachineId, GetLoginOperNo()};
}

// Gives an empty name for a code without a service, so the caller must test for that before
// sending. Code 251 has a service only when moveInternalTrade is set.
QString BatchOpService(int code, bool moveInternalTrade) {
    switch (code) {
    case 201:
    case 202:
    case 209:
    case 211:
    case 212:
    case 219:
    case 220:
        return QStringLiteral("svc_mavu_changestock");
    case 203:
    case 204:
        return QStringLiteral("svc_frozen_stk");
    case 205:
    case 206:
        return QStringLiteral("svc_canclfrostk");
    case 207:
    case 208:
    case 210:
        return QStringLiteral("svc_move_stock");
    case 221:
    case 222:
    case 223:
        return QStringLiteral("svc_uptrade_stk");
    case 251:
        return moveInternalTrade ? QStringLiteral("svc_move_stock") : QString();
    default:
        return QString();
    }
}

// The caller owns the returned query, which is already open. Values go in as parameters, so they
// need no quoting in the SQL, and each name must occur there as a parameter.
std::unique_ptr<TQMQuery> OpenBound(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds) {
    auto query = std::make_unique<TQMQuery>();
    query->setDatabaseName(GetMainDatabaseName());
    query->SQL().Add(sql);
    for (const auto& [name, value] : binds) {
        query->ParamByName(name)->setValue(value);
    }
    query->Open();
    return query;
}

QString CellText(TQMQuery& rows, const char* field) {
    // Trimming makes a cell of blanks count as empty, which DealRows relies on when it looks for
    // rows without a result.
    return rows.FieldByName(QLatin1String(field))->AsString().trimmed();
}

// Call it once per screen and before SetRowFields, which needs the row set, the lookup queries and
// the grid made here. The host owns the queries created with it as parent.
void TBatchOpScreen::BuildScreen(QWidget* host, TDBGridEh* grid, const QString& templateSql, const QString& title,
                                 const QString& importError) {
    m_host = host;
    m_title = title;
    m_importError = importError;
    pnl8 = new QWidget(host);
    pnl8->setObjectName(QStringLiteral("pnl8"));
    // toolButton adds to this layout, so it has to exist before the first button.
    new QHBoxLayout(pnl8);
    btnImport = toolButton(pnl8, "btnImport", "导入业务");
    btnDeal = toolButton(pnl8, "btnDeal", "处理业务");
    btn1 = toolButton(pnl8, "btn1", "删除");
    btn3 = toolButton(pnl8, "btn3", "清空");
    btn2 = toolButton(pnl8, "btn2", "打印");
    btn6 = toolButton(pnl8, "btn6", "导出");
    lytbtn1 = new TLayoutBtn(pnl8);
    lytbtn1->setObjectName(QStringLiteral("lytbtn1"));
    lytbtn1->setText(QStringLiteral("布局设置"));
    pnl8->layout()->addWidget(lytbtn1);
    static_cast<QHBoxLayout*>(pnl8->layout())->addStretch(1);
    // Dealing and deleting stay off until an import has run to its end.
    btnDeal->setEnabled(false);
    btn1->setEnabled(false);

    qryStockIn = new TQMQuery(host);
    qryStockIn->setObjectName(QStringLiteral("qryStockIn"));
    qryStockIn->setDatabaseName(GetMainDatabaseName());
    // The row set gets its SQL here but is not opened: the lookup fields must be added first, in
    // SetRowFields.
    qryStockIn->SQL().Add(templateSql);
    qryFundInfo =
        LookupQuery(host, "qryFundInfo", QStringLiteral("select L_FUND_ID, VC_FUND_CODE, VC_FUND_NAME from tfundinfo"));
    qryCombi = LookupQuery(host, "qryCombi", QStringLiteral("select L_COMBI_ID, VC_COMBI_NAME from tcombi"));
    qryInvest =
        LookupQuery(host, "qryInvest",
                    QStringLiteral("select c_lemma_item, vc_item_name from tdictionary where l_dictionary_no = 40351"));
    m_grid = grid;
    m_grid->setDataSet(qryStockIn);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    prntdbgrdh1 = new TPrintDBGridEh(m_grid, host);
    prntdbgrdh1->setObjectName(QStringLiteral("prntdbgrdh1"));
    lytbtn1->DBGridEhList().append({m_grid, QStringLiteral("StockOpInput"), QStringLiteral("StockMg"), prntdbgrdh1});
    lytbtn1->SetActiveDBGridEh(m_grid);
    lytbtn1->HiddenFields = QStringLiteral("vc_currency_no|en_local_asset|VC_INTERNATIONAL_CODE|VC_RIC_CODE|VC_SEDOL_"
                                           "CODE|VC_CUSIP_CODE|VC_BLOOMBERG_CODE");
    lytbtn1->SpecialFields =
        QStringLiteral("vc_international_code|vc_ric_code|vc_sedol_code|vc_cusip_code|vc_bloomberg_code");
    lytbtn1->SavePrintSetting = true;
    lytbtn1->SavePrintColumns = true;
    lytbtn1->SaveSort = true;

    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnl8);
    layout->addWidget(m_grid, 1);
    // The handlers capture this screen object, so it must stay alive as long as the buttons can be
    // clicked. Using the host as context ends the connections when the host is destroyed.
    QObject::connect(btnImport, &QPushButton::clicked, host, reported([this] { btnImportClick(); }));
    QObject::connect(btnDeal, &QPushButton::clicked, host, reported([this] { btnDealClick(); }));
    QObject::connect(btn1, &QPushButton::clicked, host, reported([this] { btn1Click(); }));
    QObject::connect(btn3, &QPushButton::clicked, host, reported([this] { btn3Click(); }));
    QObject::connect(btn2, &QPushButton::clicked, host, reported([this] { btn2Click(); }));
    QObject::connect(btn6, &QPushButton::clicked, host, reported([this] { btn6Click(); }));
}

TQMQuery* TBatchOpScreen::LookupQuery(QWidget* host, const char* name, const QString& sql) {
    auto* query = new TQMQuery(host);
    query->setObjectName(QLatin1String(name));
    query->setDatabaseName(GetMainDatabaseName());
    query->SQL().Add(sql);
    query->Open();
    // Being in this list is what makes SuspendLookups reach the query. A lookup query created in
    // another way would stay active during the runs.
    m_lookups.append(query);
    return query;
}

// Each entry names the new field, the row's key column, the source query, its key column and the
// column to show. Combi and investment type appear twice, once for the row's own value and once
// for the target. The query pointers are set by BuildScreen, so call this after it.
std::vector<TBatchOpScreen::TLookupField> TBatchOpScreen::CommonLookupFields() const {
    return {{"vc_fund_code", "L_FUND_ID", qryFundInfo, "L_FUND_ID", "VC_FUND_CODE"},
            {"vc_fund_name", "L_FUND_ID", qryFundInfo, "L_FUND_ID", "VC_FUND_NAME"},
            {"vc_combi_name", "L_BASECOMBI_ID", qryCombi, "L_COMBI_ID", "VC_COMBI_NAME"},
            {"vc_target_combi", "L_TARGET_COMBI", qryCombi, "L_COMBI_ID", "VC_COMBI_NAME"},
            {"vc_invest_name", "C_INVEST_TYPE", qryInvest, "c_lemma_item", "vc_item_name"},
            {"vc_target_invest", "C_TARGET_INVEST_TYPE", qryInvest, "c_lemma_item", "vc_item_name"}};
}

void TBatchOpScreen::SetRowFields(const std::vector<TLookupField>& lookups, const QList<TColumnEh>& columns) {
    for (const TLookupField& lookup : lookups) {
        // Fields are added while the set is closed, so that opening it creates them along with the
        // columns of the SQL.
        qryStockIn->AddLookupField(QLatin1String(lookup.field),
                                   {QLatin1String(lookup.keyField), lookup.source, QLatin1String(lookup.sourceKey),
                                    QLatin1String(lookup.result)});
    }
    qryStockIn->Open();
    m_grid->setColumns(columns);
    TFieldTexts texts;
    for (const char* field : {"en_occur_amount", "en_occur_cost", "en_occur_profit"}) {
        texts.insert(QLatin1String(field), groupedNumber(2));
    }
    texts.insert(QStringLiteral("en_price"), groupedNumber(4));
    // The number formats affect the display only; the row values keep their own precision.
    m_grid->model().setFieldTexts(texts);
}

// Calls must come in pairs, since a missing restore leaves the lookup names blank and the grid
// without updates. On restore the filters are lifted before the controls are enabled, so the grid
// refreshes with the names available again.
void TBatchOpScreen::SuspendLookups(bool suspend) {
    for (TQMQuery* lookup : m_lookups) {
        lookup->setFilter(suspend ? QString::fromLatin1(kSuspended) : QString());
        lookup->setFiltered(suspend);
    }
    if (suspend) {
        qryStockIn->DisableControls();
    } else {
        qryStockIn->EnableControls();
    }
}

void TBatchOpScreen::btnImportClick() {
    // The import lets events through; the tool bar stays disabled until it returns.
    btnImport->setEnabled(false);
    pnl8->setEnabled(false);
    try {
        // The import object is created at the first click and reused, so what it keeps between
        // runs survives; the connection is set up anew on each click.
        if (!m_import) {
            m_import = CreateImport(m_host);
            m_import->UseADO = false;
        }
        if (!m_import->InitConnection(GetMainDatabaseName())) {
            // The dialog is modal here. Cancelling it leaves the rows already in the grid
            // untouched.
            ShowInfoBox(QStringLiteral("数据导入初始化失败"));
        } else if (m_import->ShowConfig(1)) {
            const TWaitCursor wait;
            if (QWidget* progress = m_import->GetProgressForm()) {
                progress->show();
            }
            // Rows of an earlier import are dropped before the new file is read, so the grid does
            // not mix two files.
            ReopenRows();
            m_import->ImportFile(*qryStockIn, [this](bool suspend) { SuspendLookups(suspend); });
            // Reached when ImportFile returns normally; after an exception the two buttons keep
            // the state they had.
            btnDeal->setEnabled(true);
            btn1->setEnabled(true);
        }
    } catch (const std::exception& error) {
        ShowInfoBox(m_importError + errorMessage(error));
    }
    pnl8->setEnabled(true);
    btnImport->setEnabled(true);
}

void TBatchOpScreen::ReopenRows() {
    // Reopening runs the template SQL again, which puts the set back to what that query returns.
    qryStockIn->Close();
    qryStockIn->Open();
}

void TBatchOpScreen::btn1Click() {
    // The empty test comes first, so no question is asked when there is nothing to delete.
    if (qryStockIn->IsEmpty() || !AskYesNo(1, QStringLiteral("您确定要删除该记录吗?"))) {
        return;
    }
    qryStockIn->Delete();
}

void TBatchOpScreen::btn3Click() {
    ReopenRows();
}

void TBatchOpScreen::btn2Click() {
    prntdbgrdh1->SetGrid(m_grid);
    prntdbgrdh1->Title = m_title;
    prntdbgrdh1->Preview();
}

void TBatchOpScreen::btn6Click() {
    m_grid->SaveGrid(m_title);
}

// Checks the set's current row and returns the first refusal, or an empty text when the rights
// suffice. Pass targetToo for operations that use L_TARGET_COMBI; otherwise that column is not
// looked at.
QString TBatchOpScreen::RightsRefusal(bool targetToo) {
    if (!CheckObjectRight(CellText(*qryStockIn, "L_FUND_ID"), 1, QStringLiteral("2"))) {
        return DealFailure(QStringLiteral("您没有该") + GetFundCaption() + QStringLiteral("的操作权限"));
    }
    if (!CheckObjectRight(CellText(*qryStockIn, "L_BASECOMBI_ID"), 3, QStringLiteral("2"))) {
        return DealFailure(QStringLiteral("您没有该组合的操作权限"));
    }
    if (targetToo && !CheckObjectRight(CellText(*qryStockIn, "L_TARGET_COMBI"), 3, QStringLiteral("2"))) {
        return DealFailure(QStringLiteral("您没有目标组合的操作权限"));
    }
    return QString();
}

// `success` is set on success but not cleared on failure, so the caller must start it as false, as
// DealRows does. An operation awaiting a second check counts as a success yet returns a text, so
// an empty result is not the test for success.
QString TBatchOpScreen::SendOperation(const QString& service, const TqmPackage& packet, bool& success) {
    QString reply;
    // A negative return is a failed call, and the reply then serves as the error text instead of a
    // packet.
    if (Tuxedo::CallService(service, packet.GetText(), reply) < 0) {
        return DealFailure(reply);
    }
    QString check;
    TqmPackage(reply).GetItem(QStringLiteral("c_check"), check);
    success = true;
    return check == u"1" ? QStringLiteral("该操作需要复核") : QString();
}

QString DealFailure(const QString& text) {
    return QStringLiteral("操作失败(") + text + u')';
}

void AppendGridRow(TQMQuery& rows, std::initializer_list<std::pair<const char*, QVariant>> values,
                   std::vector<TField*>* fields) {
    // The first call with an empty vector stores the field pointers, and later rows take them by
    // position. Calls sharing a vector must therefore pass the same columns in the same order, and
    // the vector must be emptied if the set's fields are recreated.
    if (fields && fields->empty()) {
        for (const auto& value : values) {
            fields->push_back(rows.FieldByName(QLatin1String(value.first)));
        }
    }
    rows.Append();
    size_t i = 0;
    for (const auto& [name, value] : values) {
        // Without a vector the field is searched by name for each value, which suits single rows.
        TField* field = fields ? (*fields)[i++] : rows.FieldByName(QLatin1String(name));
        field->setValue(value);
    }
    rows.Post();
}

// Rounds to the four decimals of the grid, judging by the exact value of the double.
double GridNumber(double value) {
    // Below 2^49 ten-thousandths the digits come from the product: t is value * 10^4 rounded, error its exact
    // rounding error, so that the nearest integer of the exact product (halves to even, as the text's digits) is
    // t's unless t lies halfway and the error tips it. The integer over 10^4 is the double the text reads as.
    const double t = value * 10000;
    if (std::fabs(t) < 0x1p49) {
        // 0.03125 gives t = 312.5 with no error, a true half, and goes to the even 312, thus
        // 0.0312. If t is 0.5 but the exact product lies slightly above it, nearbyint gives 0, the
        // positive error lifts it to 1 and the result is 0.0001.
        const double error = std::fma(value, 10000, -t);
        double digits = std::nearbyint(t);
        if (std::fabs(t - digits) == 0.5 && error != 0) {
            digits = t - digits > 0 ? (error > 0 ? digits + 1 : digits) : (error < 0 ? digits - 1 : digits);
        }
        return digits / 10000;
    }
    // A fixed-point text of a double has at most 309 digits before the point.
    char text[330];
    // Larger values take the slower way through text, where to_chars rounds exactly and from_chars
    // reads the digits back. The buffer has room for the sign, the point and four decimals besides
    // the 309 digits.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

// successLine follows the success count directly, so it has to bring its own leading blank and
// unit.
QString TBatchOpScreen::DealSummary(int successes, int failures, const QString& successLine) {
    return QStringLiteral("处理完毕!\r\n成功 ") + QString::number(successes) + successLine + QStringLiteral("\r\n") +
           QStringLiteral("失败 ") + QString::number(failures) + QStringLiteral(" 条.");
}

// Returns true when the run reached the last row, and false for an empty set or a run the callback
// stopped. The callback finds its row as the current one, reports through `success` and `goOn`,
// and returns the text to store.
bool TBatchOpScreen::DealRows(const std::function<QString(bool& success, bool& goOn)>& dealRow,
                              const std::function<QString(int successes, int failures)>& summary) {
    if (qryStockIn->IsEmpty()) {
        return false;
    }
    int successes = 0;
    int failures = 0;
    bool finished = true;
    const int rows = qryStockIn->RecordCount();
    qryStockIn->First();
    SuspendLookups(true);
    try {
        for (int row = 1; row <= rows; ++row) {
            qryStockIn->setRecNo(row);
            // Rows with a result text are passed over and not counted, so a later run does not
            // send them again. With five rows, one of them already marked, three successes and one
            // failure, the summary gets 3 and 1.
            if (!CellText(*qryStockIn, "VC_DEAL_RESULT").isEmpty()) {
                continue;
            }
            bool success = false;
            bool goOn = true;
            const QString result = dealRow(success, goOn);
            // A stop leaves this row's result unwritten and skips the summary. The deal button
            // stays enabled, so the rest can be dealt with in a later run.
            if (!goOn) {
                finished = false;
                break;
            }
            qryStockIn->Edit();
            qryStockIn->FieldByName(QStringLiteral("VC_DEAL_RESULT"))->setAsString(result);
            qryStockIn->Post();
            (success ? successes : failures) += 1;
        }
    } catch (...) {
        // Restores lookups and grid before the error goes on to the caller; otherwise the screen
        // would stay suspended. Results posted for earlier rows remain.
        SuspendLookups(false);
        qryStockIn->First();
        throw;
    }
    SuspendLookups(false);
    if (finished) {
        btnDeal->setEnabled(false);
        ShowSQL(summary(successes, failures), QStringLiteral("处理结果"));
    }
    if (!qryStockIn->IsEmpty()) {
        qryStockIn->First();
    }
    return finished;
}
