// The move of available cash: the window, the transfer groups applied to its pickers, the source and target
// lists and the move.
#include "holdings/dialogs/MoveEnableAsset.h"

#include <memory>

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFuncChecks.h"
#include "holdings/common/PacketFields.h"
#include "holdings/dialogs/AddMoveGroup.h"
#include "holdings/dialogs/FinderWidgets.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// Rates are held as percentages: 25 means a quarter of the T+1 cash.
constexpr double kFullRate = 100.0;

const QString kCashFailure = QStringLiteral(" 查询资产单元资金信息失败!");

/// The select of the day rows of the funds taking part, with the T+0 available on the fund's business date.
QString cashSelect(const QString& extraColumns) {
    // T+0 cash counts only on a row dated the fund's business date: current 1000, unfrozen 50 and
    // frozen 200 give 850, while a row of another date gives 0. t_1cash is only a 0.0 column here,
    // which gives the rows a field to write to. The joins are inner, so a day row without its
    // fund, unit or currency drops out. The text ends inside the where clause, so callers can
    // append further " and ..." conditions and an order by.
    return QStringLiteral("select a.l_date, a.l_fund_id, b.vc_fund_code, b.vc_fund_name, c.vc_asset_no, a.l_asset_id, "
                          "c.vc_asset_name, a.vc_currency_no, d.vc_currency_name, decode(a.l_date, "
                          "b.l_business_date, a.en_current_cash + a.en_unfrozen_balance - a.en_frozen_balance, 0.0) "
                          "t_0cash, 0.0 t_1cash") +
           extraColumns +
           QStringLiteral(" from tassetday a, tfundinfo b, tasset c, tcurrencyinfo d where a.l_fund_id = b.l_fund_id "
                          "and a.l_asset_id = c.l_asset_id and a.vc_currency_no = d.vc_currency_no and "
                          "b.c_market_type <> '1'");
}

// An empty currency adds no condition, so rows of every currency are listed.
QString currencyCondition(const QString& currency) {
    return currency.isEmpty() ? QString() : QStringLiteral(" and a.vc_currency_no = ") + QuotedStr(currency);
}

/// The items whose code is in the ','-list.
QStringList restricted(const QStringList& items, const QString& codes) {
    // Keeps the order of items, not that of codes: "3|A", "7|B" and "12|C" with the codes "12,3"
    // give "3|A" and "12|C". Codes are compared whole, so "1" does not match "12". An empty code
    // list keeps nothing.
    const QStringList wanted = codes.split(u',', Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString& item : items) {
        if (wanted.contains(item.section(u'|', 0, 0).trimmed())) {
            kept.append(item);
        }
    }
    return kept;
}

double amountOf(TQmDataSet* dataSet, const char* field) {
    return dataSet->FieldByName(QString::fromLatin1(field))->AsFloat();
}

// Writes to the record the dataset stands on, so the caller must have moved to the right row
// first. Edit and Post enclose the one value, which makes each call a complete change of the row.
void setAmount(TQmDataSet* dataSet, const char* field, double value) {
    dataSet->Edit();
    dataSet->FieldByName(QString::fromLatin1(field))->setAsFloat(value);
    dataSet->Post();
}

TQMQuery* query(const char* name, QObject* parent) {
    auto* dataSet = new TQMQuery(parent);
    dataSet->setObjectName(QString::fromLatin1(name));
    dataSet->setDatabaseName(GetMainDatabaseName());
    return dataSet;
}

TDBGridEh* grid(const char* name, TQMQuery* dataSet, QWidget* parent) {
    auto* view = new TDBGridEh(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setDataSet(dataSet);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    return view;
}

/// The active transfer groups as "id|name"; false after the failure box.
bool activeGroups(QStringList& groups) {
    const QString sql = QStringLiteral("select g.l_group_id, g.vc_group_name from tmovegroups g where g.c_status = "
                                       "'1' order by l_group_id");
    try {
        FillStringsFromSQL(sql, groups, u'|', 0);
        return true;
    } catch (const std::exception& error) {
        ReportMoveQueryFailure(QStringLiteral("查询划转组合信息失败!"), error, sql);
        return false;
    }
}

} // namespace

// The box gets the failure and the error text only; the statement goes just to the log.
void ReportMoveQueryFailure(const QString& failure, const std::exception& error, const QString& sql) {
    ShowInfoBox(failure + errorMessage(error));
    WriteHostLog(0, failure + errorMessage(error) + QStringLiteral(" The Sql is:") + sql);
}

// The controls are switched off while the statement is swapped, so the grid does not follow the
// half-changed dataset. Both ways out switch them on again, and the failing one does so before the
// message box opens, so the grid is not left frozen behind it. After a failure the old rows are
// gone, because Close ran before the new statement was opened.
bool ReopenMoveQuery(TQMQuery* dataSet, const QString& sql, const QString& failure) {
    const TWaitCursor wait;
    try {
        dataSet->DisableControls();
        dataSet->Close();
        dataSet->SQL().Clear();
        dataSet->SQL().Add(sql);
        dataSet->Open();
        dataSet->EnableControls();
        return true;
    } catch (const std::exception& error) {
        dataSet->EnableControls();
        ReportMoveQueryFailure(failure, error, sql);
        return false;
    }
}

// The texts are only for display; the fields keep their numbers, which the setters calculate with.
// An empty amount stays empty, while an empty rate reads as 0 and shows "0.0000%"; a rate of 80
// shows "80.0000%".
TFieldTexts MoveFieldTexts(const QStringList& amounts) {
    TFieldTexts texts;
    for (const QString& field : amounts) {
        texts.insert(field, [](const QString& text, const TRowField&) {
            return text.isEmpty() ? text : FormatAmount(false, text.toDouble());
        });
    }
    texts.insert(QStringLiteral("en_move_rate"),
                 [](const QString& text, const TRowField&) { return QString::number(text.toDouble(), 'f', 4) + u'%'; });
    return texts;
}

// All four pages are built before FormCreate, which fills pickers on several of them. The tab
// signal is connected after the pages are added, because QTabWidget also emits currentChanged when
// its first tab goes in and pg1Change would then run on a window still being built.
TfrmMoveEnableAsset::TfrmMoveEnableAsset(QWidget* owner) : TQMForm(owner) {
    setObjectName(QStringLiteral("frmMoveEnableAsset"));
    setWindowTitle(QStringLiteral("资金可用批量业务"));
    pg1 = new QTabWidget(this);
    pg1->setObjectName(QStringLiteral("pg1"));
    BuildMovePage();
    BuildBackPage();
    BuildHistoryPage();
    BuildGroupPage();
    (new QVBoxLayout(this))->addWidget(pg1);
    resize(1000, 640);
    connect(pg1, &QTabWidget::currentChanged, this, [this](int index) { reportErrors([&] { pg1Change(index); }); });
    FormCreate();
}

// Creates the controls in ts1, lays them out, and connects their signals last. The two queries
// belong to the window and the grids to the page.
void TfrmMoveEnableAsset::BuildMovePage() {
    ts1 = new QWidget(pg1);
    ts1->setObjectName(QStringLiteral("ts1"));
    cbbMoveGroup = new TQmComboBox(ts1);
    cbbMoveGroup->setObjectName(QStringLiteral("cbbMoveGroup"));
    fmFund1 = MovePicker("fmFund1", QStringLiteral("划出基金:"), true, ts1);
    fmAsset1 = MovePicker("fmAsset1", QStringLiteral("划出资产单元:"), true, ts1);
    fmCurrency = new TQmComboBox(ts1);
    fmCurrency->setObjectName(QStringLiteral("fmCurrency"));
    fmFund2 = MovePicker("fmFund2", QStringLiteral("划入基金:"), false, ts1);
    fmAsset2 = MovePicker("fmAsset2", QStringLiteral("划入资产单元:"), false, ts1);
    qryCash = query("qryCash", this);
    dbehCash = grid("dbehCash", qryCash, ts1);
    // The code below addresses columns by position: 0 is the choice, 9 the amount and 10 the rate.
    // A column added or moved before these needs the indexes changed too.
    QList<TColumnEh> cash{GridColumn(u"", "C_CHECK_BOXS", 30),
                          GridColumn(u"基金序号", "L_FUND_ID", 60),
                          GridColumn(u"基金代码", "VC_FUND_CODE", 80),
                          GridColumn(u"基金名称", "VC_FUND_NAME", 140),
                          GridColumn(u"资产单元序号", "L_ASSET_ID", 80),
                          GridColumn(u"币种", "VC_CURRENCY_NAME", 60),
                          GridColumn(u"资产单元名称", "VC_ASSET_NAME", 140),
                          GridColumn(u"T+0可用", "T_0CASH", 110).aligned(1),
                          GridColumn(u"T+1可用", "T_1CASH", 110).aligned(1),
                          GridColumn(u"划出金额", "EN_MOVE_ASSET", 110).aligned(1),
                          GridColumn(u"划出比例", "EN_MOVE_RATE", 80).aligned(1),
                          GridColumn(u"", "EN_MOVE_COMP").hidden()};
    // The choice column is inverted: '0' shows as ticked and '1' as unticked. CountChecked,
    // MarkRows and AddChosenRecords rely on the same meaning.
    cash[0].Checkboxes = true;
    cash[0].CheckedWhenZero = true;
    for (int column : {9, 10}) {
        cash[column].FooterValueType = fvtSum;
        cash[column].FooterText = QStringLiteral("#,##0.00");
    }
    // Amount and rate depend on each other, so each is edited through a setter that checks the
    // entry and writes both fields.
    cash[9] = editedColumn(cash[9], dbehCash, &TfrmMoveEnableAsset::SetMoveAsset);
    cash[10] = editedColumn(cash[10], dbehCash, &TfrmMoveEnableAsset::SetMoveRate);
    dbehCash->setColumns(cash);
    dbehCash->model().setFieldTexts(MoveFieldTexts({"t_0cash", "t_1cash", "en_move_asset"}));
    dbehCash->setFooterRowCount(1);
    qryCashIn = query("qryCashIn", this);
    dbgrdh1 = grid("dbgrdh1", qryCashIn, ts1);
    dbgrdh1->setColumns({GridColumn(u"日期", "L_DATE", 80), GridColumn(u"基金序号", "L_FUND_ID", 60),
                         GridColumn(u"基金代码", "VC_FUND_CODE", 80), GridColumn(u"基金名称", "VC_FUND_NAME", 140),
                         GridColumn(u"资产单元编号", "VC_ASSET_NO", 90), GridColumn(u"资产单元序号", "L_ASSET_ID", 80),
                         GridColumn(u"资产单元名称", "VC_ASSET_NAME", 140), GridColumn(u"币种", "VC_CURRENCY_NAME", 60),
                         GridColumn(u"T+0可用", "T_0CASH", 110).aligned(1),
                         GridColumn(u"T+1可用", "T_1CASH", 110).aligned(1)});
    dbgrdh1->model().setFieldTexts(MoveFieldTexts({"t_0cash", "t_1cash"}));
    btnRefresh = NamedButton("btnRefresh", QStringLiteral("刷  新"), ts1);
    btnMove = NamedButton("btnMove", QStringLiteral("划  转"), ts1);
    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("划转组合:"), cbbMoveGroup);
    choices->addRow(fmFund1);
    choices->addRow(fmAsset1);
    choices->addRow(QStringLiteral("币种:"), fmCurrency);
    choices->addRow(fmFund2);
    choices->addRow(fmAsset2);
    auto* edits = new QHBoxLayout;
    edits->addStretch(1);
    edits->addWidget(btnRefresh);
    edits->addWidget(btnMove);
    auto* layout = new QVBoxLayout(ts1);
    layout->addLayout(choices);
    layout->addWidget(dbehCash, 2);
    layout->addLayout(edits);
    layout->addWidget(new QLabel(QStringLiteral("划入资产单元基本信息"), ts1));
    layout->addWidget(dbgrdh1, 1);
    pg1->addTab(ts1, QStringLiteral("资金可用划转"));
    // The signals report a user's choice; where code fills the group list, LoadMoveGroups calls
    // cbbMoveGroupValidate itself.
    connect(cbbMoveGroup, &TQmComboBox::activated, this, reported([this] { cbbMoveGroupValidate(); }));
    fmFund1->setOnChange([this] { reportErrors([this] { fmFund1Change(); }); });
    fmAsset1->setOnChange([this] { reportErrors([this] { LoadOutCash(); }); });
    fmAsset2->setOnChange([this] { reportErrors([this] { LoadInCash(); }); });
    connect(fmCurrency, &TQmComboBox::activated, this, reported([this] { LoadOutCash(); }));
    // Reading the source rows again discards typed amounts, rates and choices, as these live only
    // in the columns the select makes up.
    connect(btnRefresh, &QPushButton::clicked, this, reported([this] {
                LoadOutCash();
                LoadInCash();
            }));
    connect(btnMove, &QPushButton::clicked, this, reported([this] { btnMoveClick(); }));
}

// Returns a copy of the column with an edit handler, so the caller has to store the result back in
// its list.
TColumnEh TfrmMoveEnableAsset::editedColumn(TColumnEh column, TDBGridEh* grid,
                                            void (TfrmMoveEnableAsset::*set)(const QString&)) {
    column.OnUpdateData = [this, grid, set](int row, const QString& text) {
        reportErrors([&] {
            // The setters work on the dataset's current record, so it is moved to the record
            // behind the edited grid row first. Row and record are mapped through the model, as
            // they need not have the same number.
            grid->DataSet()->setRecNo(grid->model().recordOfRow(row));
            (this->*set)(text);
        });
        return true;
    };
    return column;
}

// Fills the pickers of the move, roll-back and history pages with unrestricted lists, then applies
// the first transfer group. LoadMoveGroups has to come after the lists of the move page, because
// it narrows them to that group and loads both grids; filling them later would undo this.
void TfrmMoveEnableAsset::FormCreate() {
    // No group is chosen yet at this point. Without the flag, a change reported by fmFund1 would
    // bring up the "choose a group first" warning while the window opens.
    FundRefreshing = true;
    fmFund1->SetItems(MoveFundItems());
    FundRefreshing = false;
    fmAsset1->SetItems(MoveAssetItems(QString()));
    fmFund2->SetItems(MoveFundItems());
    fmAsset2->SetItems(MoveAssetItems(QString()));
    fmFundBack->SetItems(MoveFundItems());
    fmFundHis->SetItems(MoveFundItems());
    fmAssetHis->SetItems(MoveAssetItems(QString()));
    fmCurrency->SetItems(CurrenciesInUse(), -1);
    LoadMoveGroups();
    LoadBackGroups();
    const QDateTime now = GetServerDateTime();
    dtpBegin->SetDateTime(now);
    dtpEnd->SetDateTime(now);
}

void TfrmMoveEnableAsset::LoadMoveGroups() {
    QStringList groups;
    if (!activeGroups(groups)) {
        return;
    }
    // With groups the first one is selected and applied at once; with none the index is -1, and
    // cbbMoveGroupValidate stops after restoring the full source lists.
    cbbMoveGroup->SetItems(groups, groups.isEmpty() ? -1 : 0);
    cbbMoveGroupValidate();
}

void TfrmMoveEnableAsset::LoadBackGroups() {
    QStringList groups;
    if (!activeGroups(groups)) {
        return;
    }
    // The blank first entry lets the user go back to no group, and nothing is selected at the
    // start.
    groups.prepend(QString());
    cbbgroupback->SetItems(groups, -1);
}

// The select's column order fixes the indexes used by cbbMoveGroupValidate: 0 funds, 1 source
// units, 2 target unit, 3 currency, 4 target fund, 5 rate. A column added in between would shift
// them. The id is turned into a number before it enters the statement, so text that is no number
// becomes 0.
bool TfrmMoveEnableAsset::ReadGroup(const QString& groupId, QStringList& values) {
    const QString sql = QStringLiteral("select vc_fund_ids,vc_moveout_assetids, vc_movein_assetid, vc_currency_no, "
                                       "l_target_fund,en_move_rate from tmovegroups where l_group_id = ") +
                        QString::number(groupId.trimmed().toLongLong());
    WriteHostLog(0, QStringLiteral("sGSql:") + sql);
    try {
        TQMQuery group;
        group.setDatabaseName(GetMainDatabaseName());
        group.SQL().Add(sql);
        group.Open();
        if (group.IsEmpty()) {
            // A group deleted since the list was read ends in the same catch as a database error,
            // so the caller has one failure path.
            throw MavuError(QStringLiteral("组合[%1]不存在").arg(groupId));
        }
        values.clear();
        for (int field = 0; field < group.FieldCount(); ++field) {
            values.append(group.Fields(field)->AsString().trimmed());
        }
        // The stored lists are texts any group editor saved: only lists of ids are used.
        for (int list = 0; list < 3; ++list) {
            finpubfunc::CheckedIdItems(values[list]);
        }
        return true;
    } catch (const std::exception& error) {
        ReportMoveQueryFailure(QStringLiteral("查询划转组合信息失败!"), error, sql);
        return false;
    }
}

// Works in two steps: the source lists are first reset to all funds and units, then narrowed to
// what the group names. With no group, or one that cannot be read, it stops after the first step,
// leaving the target pickers and both grids as they were.
void TfrmMoveEnableAsset::cbbMoveGroupValidate() {
    FundRefreshing = true;
    fmFund1->SetItems(MoveFundItems());
    FundRefreshing = false;
    fmAsset1->SetItems(MoveAssetItems(QString()));
    QStringList group;
    if (cbbMoveGroup->currentText().isEmpty() || !ReadGroup(cbbMoveGroup->ColumnText(0), group)) {
        return;
    }
    // Raised around each change made to fmFund1 by code, so that fmFund1Change takes only the
    // user's changes as such.
    FundRefreshing = true;
    fmFund1->SetItems(restricted(MoveFundItems(), group[0]));
    fmFund1->SetValue(group[0]);
    FundRefreshing = false;
    fmFund2->SetItems(restricted(MoveFundItems(), group[4]));
    fmFund2->SetValue(group[4]);
    GroupMoveRate = group[5].toDouble();
    fmCurrency->SetItems(restricted(CurrenciesInUse(), group[3]), 0);
    // The units offered come from the group's own funds and are then cut to the units it lists, so
    // a unit that is not among those of its funds does not appear.
    fmAsset1->SetItems(restricted(MoveAssetItems(group[0]), group[1]));
    fmAsset1->SetValue(group[1]);
    fmAsset2->SetItems(restricted(MoveAssetItems(group[4]), group[2]));
    fmAsset2->SetValue(group[2]);
    // The loads come last because they build their conditions from the funds, units and currency
    // set above.
    LoadOutCash();
    LoadInCash();
}

// A source fund may be picked only under a transfer group. With none chosen, the pick is cleared
// after a warning and the focus goes to the group list. The flag stops the clearing from being
// handled as another pick, which would warn again.
void TfrmMoveEnableAsset::fmFund1Change() {
    if (!cbbMoveGroup->currentText().isEmpty() || FundRefreshing) {
        return;
    }
    ShowWarningBox(QStringLiteral("请先选择组合!"));
    FundRefreshing = true;
    fmFund1->SetValue(QString());
    FundRefreshing = false;
    cbbMoveGroup->setFocus();
}

// Serves both the source and the target list, which differ only in the pickers and the extra
// columns; the currency is the same picker for both. Gives false for a failure and for an empty
// result alike, so callers run their fill step only on rows that exist.
bool TfrmMoveEnableAsset::LoadCash(TQMQuery* list, const QString& extraColumns, const TfmListFrame* funds,
                                   const TfmListFrame* units) {
    QString sql;
    try {
        // The conditions are built inside the try because a picker value that cannot be used as an
        // id list raises an error there. No statement exists at that point, so this path logs the
        // error alone.
        sql = cashSelect(extraColumns) +
              finpubfunc::IdsCondition(QStringLiteral(" and a.l_fund_id in ("), funds->GetValue()) +
              finpubfunc::IdsCondition(QStringLiteral(" and a.l_asset_id in ("), units->GetValue()) +
              currencyCondition(fmCurrency->GetAsString()) + QStringLiteral(" order by a.l_fund_id, a.l_asset_id");
    } catch (const std::exception& error) {
        ShowInfoBox(kCashFailure + errorMessage(error));
        WriteHostLog(0, kCashFailure + errorMessage(error));
        return false;
    }
    return ReopenMoveQuery(list, sql, kCashFailure) && !list->IsEmpty();
}

void TfrmMoveEnableAsset::LoadOutCash() {
    // The extra columns have no table behind them; they hold the user's input. A choice of 0 means
    // that each row comes out of the select already chosen, with an amount of 0 and a rate of 80.
    if (LoadCash(qryCash, QStringLiteral(", 0 c_check_boxs, 0.0 en_move_asset, 80 en_move_rate, 0 en_move_comp"),
                 fmFund1, fmAsset1)) {
        FillOutEnable();
    }
}

void TfrmMoveEnableAsset::LoadInCash() {
    if (LoadCash(qryCashIn, QString(), fmFund2, fmAsset2)) {
        FillInEnable();
    }
}

// With T+1 cash of 2000, an entry of "1,500" gives an amount of 1500 and a rate of 75. Text that
// is no number, a negative amount or one above the T+1 cash is reported and replaced by 0, so the
// row never keeps a refused entry or its former amount.
void TfrmMoveEnableAsset::SetMoveAsset(const QString& text) {
    if (!qryCash->Active() || qryCash->IsEmpty()) {
        return;
    }
    bool ok = false;
    double amount = RemoveThousandSep(text).trimmed().toDouble(&ok);
    const double t1 = amountOf(qryCash, "T_1CASH");
    if (!ok || amount < 0) {
        amount = 0;
        ShowInfoBox(QStringLiteral("划转金额不合法!!"));
    } else if (amount > t1) {
        amount = 0;
        ShowInfoBox(QStringLiteral("划转金额大于T+1可用金额!!"));
    }
    setAmount(qryCash, "EN_MOVE_ASSET", amount);
    // T+1 cash of 0 would make this a division by zero, so the rate is then 0.
    setAmount(qryCash, "EN_MOVE_RATE", FloatEqual(t1, 0) ? 0 : amount * kFullRate / t1);
}

// The reverse of SetMoveAsset: a rate of 25 on T+1 cash of 2000 gives an amount of 500. Both 0 and
// 100 are accepted; anything outside them, or no number, is reported and sets rate and amount to
// 0.
void TfrmMoveEnableAsset::SetMoveRate(const QString& text) {
    if (!qryCash->Active() || qryCash->IsEmpty()) {
        return;
    }
    bool ok = false;
    double rate = RemoveThousandSep(text).trimmed().toDouble(&ok);
    if (!ok || rate < 0 || rate > kFullRate) {
        rate = 0;
        ShowInfoBox(QStringLiteral("输入数值不合法!"));
    }
    setAmount(qryCash, "EN_MOVE_RATE", rate);
    setAmount(qryCash, "EN_MOVE_ASSET", rate * amountOf(qryCash, "T_1CASH") / kFullRate);
}

// Reads the cells by record number, so unlike MarkRows it leaves the current record alone and need
// not switch the controls off. A closed dataset counts as 0.
int TfrmMoveEnableAsset::CountChecked(TQmDataSet* dataSet) {
    int count = 0;
    if (!dataSet->Active()) {
        return 0;
    }
    const int field = dataSet->FieldByName(QStringLiteral("C_CHECK_BOXS"))->Index();
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        count += dataSet->RecordText(recNo, field).trimmed() == u"0" ? 1 : 0;
    }
    return count;
}

// A negative mode flips each row by its own state, so chosen rows become '1' and the others '0';
// any other mode is written as it is to every row.
void TfrmMoveEnableAsset::MarkRows(TQmDataSet* dataSet, int mode) {
    if (!dataSet->Active()) {
        return;
    }
    dataSet->DisableControls();
    // The loop moves the current record, so it is remembered here and restored before the controls
    // come back on; the user's row stays selected.
    const int current = dataSet->RecNo();
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        dataSet->setRecNo(recNo);
        TField* choice = dataSet->FieldByName(QStringLiteral("C_CHECK_BOXS"));
        const bool chosen = choice->AsString().trimmed() == u"0";
        dataSet->Edit();
        choice->setAsString(mode < 0 ? (chosen ? QStringLiteral("1") : QStringLiteral("0")) : QString::number(mode));
        dataSet->Post();
    }
    dataSet->setRecNo(current);
    dataSet->EnableControls();
}

void TfrmMoveEnableAsset::btnMoveClick() {
    if (!qryCash->Active() || qryCash->IsEmpty()) {
        return;
    }
    // Rows with an amount of 0 are counted too, so the number in the question can be higher than
    // the number of units that give cash.
    const int count = CountChecked(qryCash);
    if (count == 0) {
        ShowWarningBox(QStringLiteral("未选择源组合的证券信息!"));
        return;
    }
    if (AskYesNo(1, QStringLiteral("总共%1条源资产单元向目标资产单元划转,是否划转？").arg(count))) {
        // The lists are read again whether or not the service accepted the request, so after a
        // refusal the typed amounts are gone as well.
        SendEnableMove();
        LoadOutCash();
        LoadInCash();
    }
}

// The callback takes no row argument: it is called while the dataset stands on the chosen row and
// must read its values from there. It runs once for each chosen row, so it may also keep a tally,
// as SendEnableMove does.
int AddChosenRecords(TqmPackage& packet, TQmDataSet* dataSet, const std::function<QStringList()>& values) {
    int records = 0;
    dataSet->DisableControls();
    const int current = dataSet->RecNo();
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        dataSet->setRecNo(recNo);
        if (dataSet->FieldByName(QStringLiteral("C_CHECK_BOXS"))->AsString().trimmed() == u"0") {
            // The number counts chosen rows, not grid rows, so it has no gaps: with rows 2 and 5
            // chosen the names are vc_record0 and vc_record1.
            packet.Add(QStringLiteral("vc_record") + QString::number(records++), values().join(u'|'));
        }
    }
    dataSet->setRecNo(current);
    dataSet->EnableControls();
    return records;
}

// Sends all chosen rows in one request, so there is a single reply for the whole batch.
// AddChosenRecords runs before l_count is added because its result is that count.
void TfrmMoveEnableAsset::SendEnableMove() {
    TqmPackage packet;
    AddPacketIdentity(packet);
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    const auto text = [this](const char* field) {
        return qryCash->FieldByName(QString::fromLatin1(field))->AsString();
    };
    int zeros = 0;
    const int records = AddChosenRecords(packet, qryCash, [&] {
        // A row with an amount of 0 still goes into the packet and into l_count; it is tallied
        // only for the closing message.
        zeros += FloatEqual(amountOf(qryCash, "EN_MOVE_ASSET"), 0) ? 1 : 0;
        // The values are told apart by position alone: source unit, target unit, currency, amount,
        // source fund. Source unit 11, target unit 25, currency CNY, amount 500 and fund 3 make
        // "11|25|CNY|500|3".
        return QStringList{text("L_ASSET_ID"), fmAsset2->GetValue(), text("VC_CURRENCY_NO"), text("EN_MOVE_ASSET"),
                           text("L_FUND_ID")};
    });
    packet.Add(QStringLiteral("l_target_fund"), fmFund2->GetValue());
    packet.Add(QStringLiteral("vc_busin_opflag"), QStringLiteral("181"));
    packet.Add(QStringLiteral("l_count"), records);
    WriteHostLog(0, QStringLiteral("资金内部划转操作传到后台的串:%1").arg(packet.GetText()));
    QString reply;
    // A negative result means failure, and reply then holds the text shown to the user.
    if (Tuxedo::CallService(QStringLiteral("svc_MvEnCash"), packet.GetText(), reply) < 0) {
        ShowInfoBox(QStringLiteral("资金可用划转操作!\r\n") + reply);
        return;
    }
    ShowInfoBox(zeros > 0 ? QStringLiteral("划转完成! 其中%1条划出金额为0，不做划转!").arg(zeros)
                          : QStringLiteral("划转完成!"));
}

void ShowMoveEnableAsset(QWidget* owner) {
    // The window also has the owner as its parent, which alone would keep it alive until the owner
    // goes. The pointer deletes it as soon as the modal call ends, and Qt then takes it off the
    // owner's list of children, so it is not deleted twice.
    const std::unique_ptr<TfrmMoveEnableAsset> form(new TfrmMoveEnableAsset(owner));
    form->ShowModal();
}
