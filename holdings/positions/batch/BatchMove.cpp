/*
 * Splits the transferable holdings of one asset unit by percentage over target combis and collects
 * the resulting transfers as rows of qryBatchMove. Each press of the append button handles one
 * target. The first takes a snapshot of the usable holdings in m_remaining, proportional rows are
 * deducted from it, and the target that brings the total to 100 receives whatever is left. The
 * rows, m_remaining and m_totalRatio describe one state and have to change together. While rows
 * are listed, the fund is read-only, which also tells btnAppendClick to keep the snapshot.
 */
#include "holdings/positions/batch/BatchMove.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/messaging/qmMsgClient.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/DataSetFields.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

/// The rows' structure: the allocation's fields and the names the grid shows for the codes.
const QString kRowsSql = QStringLiteral(
    "select 0 l_batchNo, ' ' vc_inter_code, ' ' vc_stock_name, 0 l_combi_id, ' ' vc_combi_name, ' ' c_invest_type, "
    "' ' vc_invest_name, ' ' vc_stockholder, ' ' vc_seat, 0 l_target_combi_id, ' ' vc_target_combi_name, "
    "0 l_amount, 0.0 en_cost, 0.0 en_profit, 0.0 en_ratio, 0 l_fund_id, 0 l_asset_id, 0 l_target_asset_id, "
    "' ' c_target_invest_type from dual where 1=2");

// Feeds both the snapshot and the proportional rows, so the two see the same selection of
// holdings. Holdings with a zero quantity are left out. enableAmount can exceed l_current_amount
// when units were unfrozen, so the readers cap it.
const QString kHoldingsSql = QStringLiteral(
    "select a.l_fund_id, a.l_basecombi_id, a.vc_bind_seat, a.vc_stockholder_id, a.vc_inter_code, a.c_invest_type, "
    "a.l_current_amount, a.en_untransfered_invest, a.en_accumulate_profit, a.l_current_amount + "
    "a.l_unfrozen_amount - a.l_frozen_amount enableAmount from tunitstock a, tcombi b, tstockinfo c where "
    "a.l_basecombi_id = b.l_combi_id and a.vc_inter_code = c.vc_inter_code and a.l_asset_id = :asset and "
    "a.c_position_flag = '1' and a.l_current_amount <> 0 and c.c_stock_type not in ('t', 'u', 'v', 'w', 'e', "
    "'l', 'o', '7', 'c', 'i', 'm', 'A', 'x', 'R', 'W') order by a.l_basecombi_id, a.vc_stockholder_id, "
    "a.vc_bind_seat, a.c_invest_type, a.vc_inter_code");

double R2(double value) {
    return RoundByMode(2, 0, value);
}

// Differs from R2 only in the mode argument. It is used for the cost and profit of proportional
// rows, R2 for the ratios and the amounts kept in m_remaining.
double T2(double value) {
    return RoundByMode(2, 1, value);
}

} // namespace

// Only stores the fund and combi to start with; FormShow selects them once the pickers are loaded.
TfmBatchMove::TfmBatchMove(QWidget* owner, int BatchNo, const QString& FundId, const QString& CombiId)
    : TQMForm(owner), m_batchNo(BatchNo), m_fundId(FundId), m_combiId(CombiId) {
    setObjectName(QStringLiteral("fmBatchMove"));
    setWindowTitle(QStringLiteral("批量证券划转"));
    buildControls();
}

TfmBatchMove::~TfmBatchMove() = default;

// Creates the controls, lays them out and connects them. openRows comes last because it needs both
// the query and the grid.
void TfmBatchMove::buildControls() {
    fmFund = Named(new TfmFund(this), "fmFund");
    fmFund->SetCaption(GetFundCaption() + QStringLiteral("编号:"));
    fmSrcAsset = Named(new TfmAsset(this), "fmSrcAsset");
    fmSrcAsset->SetCaption(QStringLiteral("资产单元:"));
    fmDate = Named(new TfmDictionary(this), "fmDate");
    fmDate->SetCaption(QStringLiteral("操作生效日期:"));
    fmDesAsset = Named(new TfmAsset(this), "fmDesAsset");
    fmDesAsset->SetCaption(QStringLiteral("目标资产单元:"));
    fmDesCombi = Named(new TfmCombi(this), "fmDesCombi");
    fmDesCombi->SetCaption(QStringLiteral("组合编号:"));
    edtRatio = Named(new TQmEdit(this), "edtRatio");
    edtRatio->SetKind(heNumeric);
    edtRatio->SetNumericPrec(2);
    edtRatio->SetMax(100);
    btnAppend = Named(new QPushButton(QStringLiteral("添加"), this), "btnAppend");
    btnAppend->setToolTip(QStringLiteral("确定"));
    frmsummary = Named(new TfrmSummary(this), "frmsummary");
    qryBatchMove = Named(new TQMQuery(this), "qryBatchMove");
    qryBatchMove->setDatabaseName(GetMainDatabaseName());
    qryBatchMove->SQL().Add(kRowsSql);
    dbgBatchMove = Named(new TDBGridEh(this), "dbgBatchMove");
    auto* menu = new QMenu(dbgBatchMove);
    N1 = Named(menu->addAction(QStringLiteral("清空")), "N1");
    dbgBatchMove->setPopupMenu(menu);
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");

    auto* entry = new QFormLayout;
    for (QWidget* row : std::initializer_list<QWidget*>{fmFund, fmSrcAsset, fmDate, fmDesAsset, fmDesCombi}) {
        entry->addRow(row);
    }
    auto* ratio = new QHBoxLayout;
    ratio->addWidget(edtRatio, 1);
    ratio->addWidget(btnAppend);
    entry->addRow(QStringLiteral("划转比例(%):"), ratio);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("将证券从一个组合划到到另一个组合下"), this));
    layout->addLayout(entry);
    layout->addWidget(dbgBatchMove, 1);
    layout->addWidget(frmsummary);
    layout->addLayout(buttons);
    resize(760, 560);

    fmFund->setOnValidate([this] { return fmFundValidate(); });
    fmDesAsset->setOnValidate([this] { return fmDesAssetValidate(); });
    connect(btnAppend, &QPushButton::clicked, this, reported([this] { btnAppendClick(); }));
    connect(N1, &QAction::triggered, this, reported([this] { N1Click(); }));
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    openRows();
}

// Opens the empty row set and defines the grid's columns. The parameter decides whether the two
// combi headings use the configured caption or the fixed word.
void TfmBatchMove::openRows() {
    qryBatchMove->Close();
    qryBatchMove->Open();
    const bool combiWord = GetSysParameter(61054, "0") == u"1";
    const QString combi = GetCombiCaption().trimmed();
    // Quantity, cost and profit get a footer sum, the ratio does not: each row of an allocation
    // repeats its ratio, so 30% over four holdings would add up to 120.
    const auto sum = [](TColumnEh column) {
        column.FooterValueType = fvtSum;
        return column;
    };
    TColumnEh first = GridColumn(u"批号", "l_batchNo", 40).visible(false);
    first.FooterValueType = fvtStaticText;
    first.FooterText = QStringLiteral("合计");
    dbgBatchMove->setColumns({first, GridColumn(u"证券名称", "vc_stock_name", 90),
                              GridColumn(combiWord ? u'源' + combi : QStringLiteral("源组合"), "vc_combi_name", 100),
                              GridColumn(u"投资类型", "vc_invest_name", 70),
                              GridColumn(u"股东代码", "vc_stockholder", 80), GridColumn(u"席位代码", "vc_seat", 70),
                              GridColumn(combiWord ? QStringLiteral("目标") + combi : QStringLiteral("目标组合"),
                                         "vc_target_combi_name", 100),
                              sum(GridColumn(u"变动数量", "l_amount", 80)), sum(GridColumn(u"变动成本", "en_cost", 90)),
                              sum(GridColumn(u"变动收益", "en_profit", 90)),
                              GridColumn(u"划转比例(%)", "en_ratio", 80)});
    dbgBatchMove->setFooterRowCount(1);
    dbgBatchMove->setDataSet(qryBatchMove);
}

void TfmBatchMove::FormShow() {
    TQMForm::FormShow();
    frmsummary->InitRemark();
    // Both keys have to be set before LoadRemarks, since the remark frame has a stored history
    // only when neither is empty.
    frmsummary->sKey1 = QStringLiteral("StockMg");
    frmsummary->sKey2 = QStringLiteral("StockExchangeBZMove");
    frmsummary->LoadRemarks();
    fmFund->Refresh();
    ComboSelectFirst(fmFund);
    // The order of these conditions matters, because the locate and check calls also act on the
    // picker. The fund has to be settled before the asset unit, as fmFundValidate binds the asset
    // pickers to it. Without a combi the form stays on the fund.
    if (m_fundId.isEmpty() || fmFund->Items().isEmpty() || !ComboLocateValue(fmFund, m_fundId) ||
        !ComboCheckSelected(fmFund) || m_combiId.isEmpty()) {
        return;
    }
    // The given combi serves only to find its asset unit. The transfer then covers the holdings of
    // all combis in that unit, not just this one.
    TQMQuery asset;
    asset.setDatabaseName(GetMainDatabaseName());
    asset.SQL().Add(QStringLiteral("select l_asset_id from tcombi where l_combi_id = :combi"));
    asset.ParamByName(QStringLiteral("combi"))->setAsInteger(m_combiId.toLongLong());
    asset.Open();
    if (!asset.IsEmpty()) {
        ComboLocateValue(fmSrcAsset, asset.Fields(0)->AsString());
        ComboCheckSelected(fmSrcAsset);
    }
}

// Rebinds both asset pickers and the dates to the new fund and drops the listed rows, which belong
// to the previous one. The date can be changed only if GetFundDateList sets `differ`. The value is
// never refused.
bool TfmBatchMove::fmFundValidate() {
    for (TfmAsset* picker : {fmSrcAsset, fmDesAsset}) {
        picker->SetFundID(fmFund->GetValue());
        ComboSelectFirst(picker);
    }
    QStringList dates;
    bool differ = false;
    GetFundDateList(dates, fmFund->GetValue(), differ);
    fmDate->SetItems(dates);
    if (!dates.isEmpty()) {
        fmDate->setColumnValue(2, qmGetCol(dates.first(), 2));
    }
    fmDate->setEnabled(differ);
    clearRows();
    return true;
}

// Reloads the target combis the operator has the right for and selects the first, so a caller that
// wants to keep the current choice must save it beforehand. toLongLong puts a plain number into
// the statement; an empty or non-numeric value becomes 0.
bool TfmBatchMove::fmDesAssetValidate() {
    QStringList combis;
    FillStringsFromSQLDefault(
        QStringLiteral("select a.vc_combi_no,a.vc_combi_name,a.l_combi_id,a.c_combi_status from tcombi a where "
                       "a.c_combi_status<>'2' and a.l_asset_id=") +
            QString::number(fmDesAsset->GetValue().toLongLong()) + QStringLiteral(" and ") +
            qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("3")) +
            QStringLiteral(" order by a.l_combi_id"),
        combis, u'|');
    fmDesCombi->SetItems(combis);
    ComboSelectFirst(fmDesCombi);
    return true;
}

QString TfmBatchMove::targetCombi() const {
    // Counted from 0, this is l_combi_id in the select of fmDesAssetValidate, so the column order
    // there must be kept.
    return fmDesCombi->columnValue(2);
}

QString TfmBatchMove::effectiveDate() const {
    return fmDate->columnValue(2);
}

// Expects a fresh query, because Add appends to the statement already there. On true the query is
// open and the caller walks through it; on false the operator has already seen the message.
bool TfmBatchMove::readHoldings(TQMQuery& holdings) {
    holdings.setDatabaseName(GetMainDatabaseName());
    holdings.SQL().Add(kHoldingsSql);
    holdings.ParamByName(QStringLiteral("asset"))->setAsInteger(fmSrcAsset->GetValue().toLongLong());
    holdings.Open();
    if (holdings.IsEmpty()) {
        ShowInfoBox(QStringLiteral("没有可划转的证券持仓!"));
        return false;
    }
    return true;
}

// Finds the snapshot entry by the five values that identify a holding. The pointer leads into
// m_remaining, so it must not be kept across a refill or clear. Null means the holding was not in
// the snapshot.
TUStock* TfmBatchMove::remainingOf(int combi, const QString& invest, const QString& holder, const QString& seat,
                                   const QString& code) {
    for (TUStock& stock : m_remaining) {
        if (stock.CombiId == combi && stock.InvestType == invest && stock.Stockholder == holder && stock.Seat == seat &&
            stock.InterCode == code) {
            return &stock;
        }
    }
    return nullptr;
}

// Reads the target from the pickers at the moment of the call, so they must not change while an
// allocation is being written. The rows of one allocation share m_allocation as their batch
// number, and the investment type is carried over to the target unchanged.
void TfmBatchMove::appendRow(int fund, const TUStock& holding, double amount, double cost, double profit,
                             double ratio) {
    const QString target = targetCombi();
    const std::pair<const char*, QVariant> values[] = {
        {"l_batchNo", m_allocation},
        {"vc_inter_code", holding.InterCode},
        {"vc_stock_name", StockInfoA(holding.InterCode).vc_stock_name},
        {"l_combi_id", holding.CombiId},
        {"vc_combi_name", CombiA(holding.CombiId).vc_combi_name},
        {"c_invest_type", holding.InvestType},
        {"vc_invest_name", DictionaryA(40351, holding.InvestType).vc_item_name},
        {"vc_stockholder", holding.Stockholder},
        {"vc_seat", holding.Seat},
        {"l_target_combi_id", target.toInt()},
        {"vc_target_combi_name", CombiA(target.toInt()).vc_combi_name},
        {"l_amount", amount},
        {"en_cost", cost},
        {"en_profit", profit},
        {"en_ratio", ratio},
        {"l_fund_id", fund},
        {"l_asset_id", fmSrcAsset->GetValue().toInt()},
        {"l_target_asset_id", fmDesAsset->GetValue().toInt()},
        {"c_target_invest_type", holding.InvestType}};
    qryBatchMove->Append();
    // Each name has to exist in kRowsSql; a new value needs a column there as well.
    for (const auto& [field, value] : values) {
        qryBatchMove->FieldByName(QString::fromLatin1(field))->setValue(value);
    }
    qryBatchMove->Post();
}

// Withdraws the earlier allocation of a target so that btnAppendClick can write it anew with the
// new ratio. The question and the limit check both come at the first matching row, before anything
// is deleted, so a false return leaves rows, total and snapshot unchanged.
bool TfmBatchMove::replaceRatio(const QString& combi, double ratio) {
    bool asked = false;
    // Runs backwards because deleting a record moves the following ones down; going forwards would
    // skip the row after each deleted one.
    for (int recNo = qryBatchMove->RecordCount(); recNo >= 1; --recNo) {
        qryBatchMove->setRecNo(recNo);
        if (FieldText(*qryBatchMove, "l_target_combi_id") != combi) {
            continue;
        }
        if (!asked) {
            if (!AskYesNo(1, QStringLiteral("该目标组合设置已存在列表中,是否修改比例?"))) {
                return false;
            }
            // Exchanges the old ratio for the new one, once per target, since all its rows carry
            // the same ratio. With a total of 80, of which this target has 30, a new ratio of 50
            // gives 80 - 30 + 50 = 100, which is still allowed.
            const double total = m_totalRatio - FieldFloat(*qryBatchMove, "en_ratio") + ratio;
            if (FloatGreater(total, 100)) {
                ShowInfoBox(QStringLiteral("总划转比例不允许超过100!"));
                return false;
            }
            m_totalRatio = R2(total);
            asked = true;
        }
        if (TUStock* stock =
                remainingOf(int(FieldFloat(*qryBatchMove, "l_combi_id")), FieldText(*qryBatchMove, "c_invest_type"),
                            FieldText(*qryBatchMove, "vc_stockholder"), FieldText(*qryBatchMove, "vc_seat"),
                            FieldText(*qryBatchMove, "vc_inter_code"))) {
            // Gives the row's quantity, cost and profit back to the snapshot before the row goes.
            // Otherwise the closing allocation would miss them.
            stock->Amount = R2(stock->Amount + FieldFloat(*qryBatchMove, "l_amount"));
            stock->Cost = R2(stock->Cost + FieldFloat(*qryBatchMove, "en_cost"));
            stock->Profit = R2(stock->Profit + FieldFloat(*qryBatchMove, "en_profit"));
        }
        qryBatchMove->Delete();
    }
    return true;
}

// Validates the input, takes the snapshot if needed, books the ratio and then writes the rows. The
// ratio is booked first because the new total decides which kind of rows is written.
void TfmBatchMove::btnAppendClick() {
    const QString chosen = targetCombi();
    // Reloading the list selects its first entry, so the operator's choice is saved before and
    // located again after. If it is no longer offered, the first combi is used.
    fmDesAssetValidate();
    ComboLocateByField(fmDesCombi, chosen);
    if (fmDesCombi->GetValue().isEmpty()) {
        ComboSelectFirst(fmDesCombi);
    }
    const QString combi = targetCombi();
    if (combi.isEmpty()) {
        ShowInfoBox(QStringLiteral("组合编号不能为空!"));
        return;
    }
    if (fmSrcAsset->GetValue() == fmDesAsset->GetValue()) {
        ShowInfoBox(QStringLiteral("划出资产单元不允许与划入资产单元相同!"));
        return;
    }
    // Rounded before any comparison and written back, so that the field shows the ratio that is
    // actually booked.
    const double ratio = R2(FormattedStrToFloat(edtRatio->text()));
    edtRatio->SetAsFloat(ratio);
    if (FloatEqual(ratio, 0)) {
        ShowInfoBox(QStringLiteral("请输入划转比例!"));
        edtRatio->setFocus();
        return;
    }
    // An editable fund means no rows are listed yet, so the snapshot is taken anew. Once rows
    // exist it must stay, as it already has their quantities deducted.
    if (!fmFund->ReadOnly()) {
        TQMQuery holdings;
        if (!readHoldings(holdings)) {
            return;
        }
        m_remaining.clear();
        for (holdings.First(); !holdings.Eof(); holdings.Next()) {
            const double current = FieldFloat(holdings, "l_current_amount");
            // With 1000 units held and 200 frozen, 800 are usable; with 300 unfrozen instead, the
            // sum of 1300 is capped at 1000. A usable quantity above zero also means that
            // `current` is above zero, so the divisions below are sound.
            const double usable = std::min(FieldFloat(holdings, "enableAmount"), current);
            // A holding whose usable quantity is none or below zero is not transferable.
            if (!FloatGreater(usable, 0)) {
                continue;
            }
            // The usable units take their share of the cost and profit; the frozen ones keep theirs.
            m_remaining.push_back({int(FieldFloat(holdings, "l_basecombi_id")), FieldText(holdings, "c_invest_type"),
                                   FieldText(holdings, "vc_bind_seat"), FieldText(holdings, "vc_stockholder_id"),
                                   FieldText(holdings, "vc_inter_code"), R2(usable),
                                   R2(FieldFloat(holdings, "en_untransfered_invest") * usable / current),
                                   R2(FieldFloat(holdings, "en_accumulate_profit") * usable / current)});
        }
    }
    // Looks for rows of the same target. A listed target has its ratio replaced, a new one adds to
    // the total.
    bool listed = false;
    for (int recNo = 1; recNo <= qryBatchMove->RecordCount() && !listed; ++recNo) {
        qryBatchMove->setRecNo(recNo);
        listed = FieldText(*qryBatchMove, "l_target_combi_id") == combi;
    }
    if (listed) {
        if (!replaceRatio(combi, ratio)) {
            return;
        }
    } else if (FloatGreater(m_totalRatio + ratio, 100)) {
        ShowInfoBox(QStringLiteral("总划转比例不允许超过100!"));
        return;
    } else {
        m_totalRatio = R2(m_totalRatio + ratio);
    }
    ++m_allocation;
    // At exactly 100 the remainder is handed out instead of a computed share. For 1001 units and
    // the ratios 33.33, 33.33 and 33.34, the first two targets get 333 each and the last gets 335,
    // so no unit is lost to truncation.
    if (FloatEqual(m_totalRatio, 100)) {
        appendClosingRows(ratio);
    } else if (!appendProportionalRows(ratio)) {
        return;
    }
    // Locks only if there are rows. When every share came to zero on the first press, the source
    // stays free and the next press takes a new snapshot.
    if (!qryBatchMove->IsEmpty()) {
        lockSource(true);
    }
}

// Moves what is left of each snapshot entry to the current target and sets the entry to zero. Cost
// and profit go along whole, so the cut-off fractions of earlier allocations end up here.
void TfmBatchMove::appendClosingRows(double ratio) {
    const int fund = fmFund->GetValue().toInt();
    for (TUStock& stock : m_remaining) {
        appendRow(fund, stock, stock.Amount, stock.Cost, stock.Profit, ratio);
        stock.Amount = stock.Cost = stock.Profit = 0;
    }
}

// Writes this target's share of each holding, rounded down to whole units, and deducts it from the
// snapshot. False means there were no holdings to read; a run in which every share was too small
// still returns true.
bool TfmBatchMove::appendProportionalRows(double ratio) {
    TQMQuery holdings;
    if (!readHoldings(holdings)) {
        return false;
    }
    bool appended = false;
    for (holdings.First(); !holdings.Eof(); holdings.Next()) {
        const TUStock holding = {int(FieldFloat(holdings, "l_basecombi_id")), FieldText(holdings, "c_invest_type"),
                                 FieldText(holdings, "vc_bind_seat"), FieldText(holdings, "vc_stockholder_id"),
                                 FieldText(holdings, "vc_inter_code")};
        // The quantities come from GetStockHoldingInfo for the chosen effective date, whereas cost
        // and profit come from the holdings query.
        TGetStockInfo info;
        info.Date = effectiveDate();
        info.FundId = fmFund->GetValue();
        info.CombiId = QString::number(holding.CombiId);
        info.InvestType = holding.InvestType;
        info.StockholderId = holding.Stockholder;
        info.BindSeat = holding.Seat;
        info.InterCode = holding.InterCode;
        info.PositionFlag = QStringLiteral("1");
        GetStockHoldingInfo(info);
        const double usable = info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount;
        // The same cap as in the snapshot: unfrozen units never raise the base above the current
        // quantity.
        const double base = usable < info.CurrentAmount ? usable : info.CurrentAmount;
        // A 25% share of a base of 800 is 200 units. With 1000 units held at a cost of 5000, they
        // take 200 * (5000 / 1000) = 1000 of it. A 30% share of 2 units is 0.6 and becomes 0, so
        // that holding is skipped and stays in the snapshot for the closing rows.
        const double amount = std::trunc(ratio * base / 100);
        if (!FloatGreater(base, 0) || FloatEqual(amount, 0)) {
            continue;
        }
        // Cost and profit are prorated over the whole holding, so that the frozen units keep their average cost.
        const double cost = T2(amount * (FieldFloat(holdings, "en_untransfered_invest") / info.CurrentAmount));
        const double profit = T2(amount * (FieldFloat(holdings, "en_accumulate_profit") / info.CurrentAmount));
        appendRow(int(FieldFloat(holdings, "l_fund_id")), holding, amount, cost, profit, ratio);
        appended = true;
        if (TUStock* stock = remainingOf(holding.CombiId, holding.InvestType, holding.Stockholder, holding.Seat,
                                         holding.InterCode)) {
            stock->Amount = R2(stock->Amount - amount);
            stock->Cost = R2(stock->Cost - cost);
            stock->Profit = R2(stock->Profit - profit);
        }
    }
    // Takes back the ratio btnAppendClick has booked, since no row stands for it. After a
    // replacement the old ratio is already gone too, so the target then counts for nothing in the
    // total.
    if (!appended) {
        m_totalRatio = R2(m_totalRatio - ratio);
    }
    return true;
}

// The read-only state of the fund doubles as the sign that the snapshot is in use, so it may be
// set only while rows are listed.
void TfmBatchMove::lockSource(bool locked) {
    fmFund->SetReadOnly(locked);
    fmSrcAsset->setEnabled(!locked);
}

// Reopening drops the appended rows, as the statement itself returns none. Total and snapshot are
// reset with them. The lock is left alone, and m_allocation keeps counting, so batch numbers are
// not used again.
void TfmBatchMove::clearRows() {
    qryBatchMove->Close();
    qryBatchMove->Open();
    m_totalRatio = 0;
    m_remaining.clear();
}

// Clears the list and unlocks the source, so another asset unit can be chosen and the next append
// takes a new snapshot.
void TfmBatchMove::N1Click() {
    clearRows();
    lockSource(false);
    fmFund->setFocus();
}

// Does nothing without rows. If checkMode holds, the rows are only compared with the pending
// operation, and the dialog closes as accepted when CompareWithPending returns true; otherwise it
// stays open. Outside that mode the transfer is sent, with m_done already set when Send starts.
void TfmBatchMove::btnOkClick() {
    if (qryBatchMove->IsEmpty()) {
        return;
    }
    if (checkMode()) {
        if (CompareWithPending()) {
            accept();
        }
        return;
    }
    m_done = true;
    Send();
}
