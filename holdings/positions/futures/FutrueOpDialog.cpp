#include "holdings/positions/futures/FutrueOpDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/TemplatePublic.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/common/StockLookups.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/dialogs/frmRemark.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"
#include "platform/memtable/Tabmem.h"

namespace {

constexpr int kInvestTypeDictionary = 40351;

void focusListed(TfmListFrame* picker) {
    if (!picker->Items().isEmpty())
        picker->setFocus();
}

} // namespace

void SetPacketItem(TFutruePacket& packet, const QString& name, const QString& value) {
    for (auto& item : packet) {
        if (item.first == name) {
            item.second = value;
            return;
        }
    }
    packet.emplace_back(name, value);
}

TfrFutrueOpDialog::TfrFutrueOpDialog(QWidget* owner, const TStockDialogSetup& setup, bool creditOnly,
                                     const QString& contractsSql)
    : TQMForm(owner), m_setup(setup), m_creditOnly(creditOnly) {
    m_foreignFutures = GetSysParameter(60543, "0");
    FillStringsFromSQLDefault(QStringLiteral("select l_combi_id,c_futures_invest_type from tcombi "),
                              m_combiFuturesTypes, u'|');
    FillStringsFromSQLDefault(contractsSql, m_contracts, u'|');
}

QString TfrFutrueOpDialog::contractField(const QString& interCode, int field) const {
    const int row = FindListItem(m_contracts, interCode, 0);
    return row < 0 ? QString() : qmGetCol(m_contracts.at(row), field).trimmed();
}

bool TfrFutrueOpDialog::contractListed(const QString& interCode) const {
    return !interCode.isEmpty() && FindListItem(m_contracts, interCode, 0) >= 0;
}

bool TfrFutrueOpDialog::securityListed(const QString& interCode) {
    return !interCode.isEmpty() &&
           BoundValue(QStringLiteral("select count(*) from tstockinfo ts where ts.vc_inter_code = :code"),
                      {{QStringLiteral("code"), interCode}})
                   .toInt() != 0;
}

void TfrFutrueOpDialog::buildShared(const QString& okName, const QString& investCaption) {
    auto* outer = new QVBoxLayout(this);
    m_grid = new QGridLayout;
    outer->addLayout(m_grid);
    const TPositionPickers pickers = MakePositionPickers(this);
    fmFund = pickers.fund;
    fmCombi = pickers.combi;
    fmStockHolder = pickers.stockholder;
    fmSeat = pickers.seat;
    fmWzSC = Named(new TfmWzStockCode(this), "fmWzSC");
    fmWzSC->SetCaption(QStringLiteral("合约代码:"));
    fmWzSC->SetCodeLength(20);
    fmWzSC->SetCheckExist(true);
    fmWzSC->SetStockTypeLimit(QStringLiteral("R,v,W,17"));
    fmWzSC->SetBusinClassLimit(QStringLiteral("4"));
    fmEnableDate = Named(new TQmDateTimePicker(this), "fmEnableDate");
    fmEnableDate->setEnabled(false);
    fmdctnryInvestType = Named(new TfmDictionary(this), "fmdctnryInvestType");
    fmdctnryInvestType->SetCaption(investCaption);
    fmdctnryInvestType->SetDictionaryNo(kInvestTypeDictionary);
    fmdctnryDictHoldType = Named(new TfmListFrame(this), "fmdctnryDictHoldType");
    fmdctnryDictHoldType->SetCaption(QStringLiteral("多空标志:"));
    fmdctnryDictHoldType->SetItems({QStringLiteral("1|多仓"), QStringLiteral("2|空仓")});
    frmsummary = Named(new TfrmSummary(this), "frmsummary");
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), okName.toLatin1().constData());
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    const TListMode mode = checkMode() ? lmReviewRights : lmOpRights;
    fmFund->SetListMode(mode);
    fmCombi->SetListMode(mode);
    fmFund->setOnValidate([this] { return fmFundValidate(); });
    fmCombi->setOnValidate([this] { return fmCombiValidate(); });
    fmStockHolder->setOnValidate([this] { return fmStockHolderValidate(); });
    fmWzSC->setOnValidate([this] { return fmWzSCValidate(); });
    fmEnableDate->setOnValidate([this] { return fmEnableDateValidate(); });
    fmSeat->setOnValidate([this] {
        ResetDependentPickers(2);
        return true;
    });
    for (TfmListFrame* picker : {static_cast<TfmListFrame*>(fmdctnryInvestType), fmdctnryDictHoldType})
        picker->setOnValidate([this] {
            ShowHoldingInfo();
            return true;
        });
    connect(btnOk, &QPushButton::clicked, this, [this] { qmbtnOkClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrFutrueOpDialog::place(QWidget* control) {
    m_grid->addWidget(control, m_cell / 2, m_cell % 2);
    ++m_cell;
}

void TfrFutrueOpDialog::placeLabelled(QStringView caption, QWidget* control) {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(caption.toString(), row));
    control->setParent(row);
    line->addWidget(control, 1);
    place(row);
}

TQmEdit* TfrFutrueOpDialog::NumberEdit(const char* name, int kind, int decimals) {
    auto* edit = Named(new TQmEdit(this), name);
    edit->SetKind(static_cast<EditKind>(kind));
    if (kind == heNumeric)
        edit->SetNumericPrec(decimals);
    edit->SetThousandSep(true);
    return edit;
}

void TfrFutrueOpDialog::layOut(std::initializer_list<QWidget*> pickers,
                               std::initializer_list<std::pair<const char16_t*, QWidget*>> rows, QWidget* box) {
    for (QWidget* picker : pickers)
        place(picker);
    for (const auto& [caption, control] : rows)
        placeLabelled(caption, control);
    if (box)
        place(box);
    finishLayout();
}

void TfrFutrueOpDialog::SetProductCost(const TQmEdit* amount, const TQmEdit* price, TQmEdit* cost, double factor) {
    bool amountOk = false;
    bool priceOk = false;
    const double quantity = RemoveThousandSep(amount->text()).toDouble(&amountOk);
    const double unitPrice = RemoveThousandSep(price->text()).toDouble(&priceOk);
    if (!amountOk || !priceOk) {
        cost->clear();
        return;
    }
    cost->SetAsFloat(unitPrice * quantity * factor);
}

double TfrFutrueOpDialog::positionAvailable() const {
    TGetStockInfo info;
    info.Date = QString::number(fmEnableDate->DateInt());
    info.FundId = fmFund->GetValue();
    info.CombiId = combiId();
    info.InvestType = fmdctnryInvestType->GetValue();
    info.PositionFlag = positionFlag();
    info.StockholderId = fmStockHolder->GetValue();
    info.BindSeat = fmSeat->GetValue();
    info.InterCode = fmWzSC->GetInterCode();
    GetStockHoldingInfo(info);
    return info.CurrentAmount - info.FrozenAmount + info.UnfrozenAmount;
}

void TfrFutrueOpDialog::finishLayout() {
    auto* outer = static_cast<QVBoxLayout*>(layout());
    outer->addWidget(frmsummary);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
}

QStringList TfrFutrueOpDialog::combiItems(const QString& fundId) const {
    const QString right = checkMode() ? QStringLiteral("3") : QStringLiteral("2");
    const QString sql =
        (m_creditOnly ? QStringLiteral("select a.vc_combi_no,a.vc_combi_name,a.l_combi_id,a.c_combi_status from tcombi "
                                       "a  where a.l_asset_id in (select l_asset_id from tasset b where "
                                       "b.c_credit_asset = 'A')  and a.c_combi_status<>'2' and a.l_fund_id=")
                      : QStringLiteral("select a.vc_combi_no,a.vc_combi_name,a.l_combi_id,a.c_combi_status from tcombi "
                                       "a where a.c_combi_status<>'2' and a.l_fund_id=")) +
        QString::number(fundId.toInt()) + QStringLiteral(" and ") +
        qmCombiRightLimitSQL(QStringLiteral("a.l_combi_id"), right) + QStringLiteral(" order by a.l_combi_id");
    QStringList combis;
    FillStringsFromSQLDefault(sql, combis, u'|');
    return combis;
}

void TfrFutrueOpDialog::LockPickers() {
    fmFund->SetReadOnly(true);
    for (QWidget* picker : std::initializer_list<QWidget*>{fmCombi, fmStockHolder, fmWzSC, fmSeat, fmdctnryInvestType,
                                                           fmdctnryDictHoldType})
        picker->setEnabled(false);
}

void TfrFutrueOpDialog::UnlockPickers() {
    fmFund->SetReadOnly(false);
    for (QWidget* picker : std::initializer_list<QWidget*>{fmCombi, fmStockHolder, fmWzSC, fmSeat, fmdctnryInvestType,
                                                           fmdctnryDictHoldType})
        picker->setEnabled(true);
}

bool TfrFutrueOpDialog::fmFundValidate() {
    m_businessDate = FundInfoA(fmFund->GetValue().toInt()).l_business_date;
    fmCombi->SetItems(combiItems(fmFund->GetValue()));
    ComboSelectFirst(fmCombi);
    ResetDependentPickers(1);
    if (m_businessDate > 0)
        fmEnableDate->SetDateInt(m_businessDate);
    fundChosen();
    return true;
}

bool TfrFutrueOpDialog::fmCombiValidate() {
    ComboCheckSelected(fmStockHolder);
    ResetDependentPickers(1);
    applyFuturesInvestType(combiId(), fmdctnryInvestType);
    return true;
}

void TfrFutrueOpDialog::applyFuturesInvestType(const QString& combi, TfmDictionary* picker) const {
    const int row = FindListItem(m_combiFuturesTypes, combi, 0);
    const QString type = row < 0 ? QString() : qmGetCol(m_combiFuturesTypes.at(row), 1).trimmed();
    if (type.isEmpty())
        return;
    picker->SetIncludeItems(type);
    picker->Refresh();
    ComboSelectFirst(picker);
}

bool TfrFutrueOpDialog::fmStockHolderValidate() {
    if (!fmWzSC->GetInterCode().isEmpty() &&
        !SkCheckStockTypeRight(combiId(), fmStockHolder->GetValue(), GetLoginOperNo(), fmWzSC->GetInterCode(), 1,
                               !m_loading))
        return false;
    fillSeats();
    ResetDependentPickers(2);
    return true;
}

bool TfrFutrueOpDialog::accountSeatsEither() {
    const bool allowed = fmWzSC->GetInterCode().isEmpty() ||
                         SkCheckStockTypeRight(combiId(), fmStockHolder->GetValue(), GetLoginOperNo(),
                                               fmWzSC->GetInterCode(), 1, !m_loading);
    fillSeats();
    ResetDependentPickers(2);
    return allowed;
}

bool TfrFutrueOpDialog::fmEnableDateValidate() {
    QString msg;
    if (!CheckFundDate(fmFund->GetValue().toInt(), fmEnableDate->DateInt(), true, msg, false,
                       QStringLiteral("操作生效日期")))
        fmEnableDate->SetDateInt(m_businessDate);
    return true;
}

void TfrFutrueOpDialog::ResetDependentPickers(int mode) {
    if (mode == 1)
        fmWzSC->reset();
    for (TQmControl* control : std::initializer_list<TQmControl*>{fmdctnryDictHoldType, fmdctnryInvestType, fmSeat})
        control->reset();
}

void TfrFutrueOpDialog::fillStockholders() {
    QStringList holders;
    GetStockHolderList(holders, fmWzSC->Stock().c_market_no, fmFund->GetValue(), QString());
    fmStockHolder->SetItems(holders);
    fmStockHolder->SetValue(QString());
    for (const QString& item : holders) {
        if (qmGetCol(item, 2) == u"1") {
            fmStockHolder->SetValue(qmGetCol(item, 0));
            break;
        }
    }
    if (!fmStockHolder->GetValue().isEmpty())
        fmStockHolder->validate();
    fmStockHolder->reset();
}

void TfrFutrueOpDialog::fillSeats() {
    fmSeat->SetItems(qmGetStockHolderSeat(fmStockHolder->GetValue(), fmWzSC->Stock().c_market_no, combiId().toInt())
                         .split(u',', Qt::SkipEmptyParts));
    if (!fmSeat->Items().isEmpty())
        fmSeat->setColumnValue(0, qmGetCol(fmSeat->Items().first(), 0));
}

void TfrFutrueOpDialog::showShared(const QString& key1, const QString& key2) {
    frmsummary->InitRemark();
    frmsummary->sKey1 = key1;
    frmsummary->sKey2 = key2;
    frmsummary->LoadRemarks();
    fmdctnryDictHoldType->setColumnValue(0, QStringLiteral("1"));
    for (TfmDictionary* picker : findChildren<TfmDictionary*>()) {
        if (picker->DictionaryNo() != kInvestTypeDictionary)
            continue;
        picker->SetIncludeItems(GetStockTypeInvestTypes(QStringLiteral("7"), QStringLiteral("R")));
        picker->Refresh();
        if (!picker->Items().isEmpty())
            picker->setColumnValue(0, qmGetCol(picker->Items().first(), 0));
    }
    fmFund->Refresh();
    ComboSelectFirst(fmFund);
    if (GetSysParameter(61054, "0") == u"1") {
        for (TfmCombi* picker : findChildren<TfmCombi*>())
            picker->SetCaption(GetCombiCaption() + QStringLiteral("编号:"));
    }
}

bool TfrFutrueOpDialog::placePresets() {
    m_loading = true;
    const auto done = qScopeGuard([this] { m_loading = false; });
    const TStockDialogSetup& p = m_setup;
    if (p.FundId.isEmpty() || !ComboLocateValue(fmFund, p.FundId) || !ComboCheckSelected(fmFund))
        return false;
    if (p.CombiId.isEmpty() || fmCombi->Items().isEmpty())
        return false;
    ComboLocateByField(fmCombi, p.CombiId);
    if (combiId() != p.CombiId || !ComboCheckSelected(fmCombi))
        return false;
    if (!SkCheckStockTypeRight(combiId(), p.StockholderId, GetLoginOperNo(), p.InterCode, 1, false))
        return false;
    fmWzSC->SetInterCode(p.InterCode);
    if (fmWzSC->GetInterCode().isEmpty() || !fmWzSCValidate())
        return false;
    if (p.StockholderId.isEmpty() || !ComboLocateValue(fmStockHolder, p.StockholderId) ||
        !ComboCheckSelected(fmStockHolder))
        return false;
    if (p.Seat.isEmpty() || !ComboLocateValue(fmSeat, p.Seat) || fmSeat->GetValue() != p.Seat)
        return false;
    if (!p.InvestType.isEmpty())
        fmdctnryInvestType->SetValue(p.InvestType);
    if (!p.PositionFlag.isEmpty() && p.PositionFlag != u"1")
        fmdctnryDictHoldType->SetValue(p.PositionFlag);
    return true;
}

void TfrFutrueOpDialog::presetRemark(int code) {
    if (Memo.isEmpty())
        return;
    if (Memo.contains(QStringLiteral("(批量业务处理)"))) {
        frmsummary->edtSummary->setText(Memo);
        return;
    }
    bool notSent = false;
    frmsummary->edtSummary->setText(StockOpRemark(Memo, GetBusinOpFlagName(code, 0), notSent));
}

bool TfrFutrueOpDialog::refuse(const QString& message, QWidget* focus) {
    ShowInfoBox(message);
    if (auto* picker = qobject_cast<TfmListFrame*>(focus))
        focusListed(picker);
    else if (focus)
        focus->setFocus();
    return false;
}

bool TfrFutrueOpDialog::checkShared(bool noLater) {
    if (fmFund->GetValue().isEmpty())
        return refuse(GetFundCaption() + QStringLiteral("编号不能为空!"), fmFund);
    QString msg;
    if (!CheckFundDate(fmFund->GetValue().toInt(), fmEnableDate->DateInt(), true, msg, !noLater,
                       QStringLiteral("操作生效日期"))) {
        fmEnableDate->SetDateInt(m_businessDate);
        fmEnableDate->setFocus();
        return false;
    }
    const std::pair<TfmListFrame*, const char16_t*> keys[] = {{fmCombi, u"组合编号不能为空!"},
                                                              {fmStockHolder, u"股东代码不能为空!"},
                                                              {fmSeat, u"席位代码不能为空!"},
                                                              {fmdctnryInvestType, u"投资类型不能为空!"}};
    for (const auto& [picker, message] : keys) {
        if (picker->GetValue().isEmpty())
            return refuse(QString::fromUtf16(message), picker);
    }
    if (fmWzSC->GetInterCode().isEmpty())
        return refuse(QStringLiteral("请输入正确的证券代码!"), fmWzSC);
    return true;
}

bool TfrFutrueOpDialog::compareWithPending(
    const QString& sql, const std::function<std::vector<std::pair<bool, QString>>(TQMQuery&)>& items) {
    try {
        TQMQuery query;
        query.setDatabaseName(GetMainDatabaseName());
        query.SQL().Add(sql);
        query.Open();
        if (query.IsEmpty())
            throw MavuError(QStringLiteral("原操作记录[%1]不存在").arg(m_setup.CheckBusinNo));
        const QString mismatches = JoinMismatches(items(query));
        if (mismatches.isEmpty())
            return true;
        ShowInfoBox(QStringLiteral("复核失败(") + mismatches + u')');
        return false;
    } catch (const std::exception& error) {
        ShowInfoBox(QStringLiteral("查询原操作记录失败!") + errorMessage(error));
        WriteNonEmptyLog(QStringLiteral("查询原操作记录失败!") + errorMessage(error) + QStringLiteral(" The Sql is:") +
                         sql);
        return false;
    }
}

std::pair<bool, QString> TfrFutrueOpDialog::Mismatch(bool differs, QStringView word) {
    return {differs, QStringLiteral("复核确认的") + word.toString() + QStringLiteral("不符;")};
}

QString TfrFutrueOpDialog::RowText(TQMQuery& row, const char* field) {
    return row.FieldByName(QString::fromLatin1(field))->AsString().trimmed();
}

double TfrFutrueOpDialog::RowNumber(TQMQuery& row, const char* field) {
    return row.FieldByName(QString::fromLatin1(field))->AsFloat();
}

std::vector<std::pair<bool, QString>> TfrFutrueOpDialog::sharedItems(TQMQuery& row, const QString& combiWord,
                                                                     const QString& investWord) const {
    return {Mismatch(!FloatEqual(RowNumber(row, "l_fund_id"), fmFund->GetValue().toDouble()),
                     GetFundCaption() + QStringLiteral("编号")),
            Mismatch(!FloatEqual(RowNumber(row, "l_operate_enable_date"), fmEnableDate->DateInt()),
                     QStringLiteral("操作生效日期")),
            Mismatch(!FloatEqual(RowNumber(row, "l_basecombi_id"), combiId().toDouble()), combiWord),
            Mismatch(RowText(row, "vc_stockholder_id") != fmStockHolder->GetValue(), QStringLiteral("股东代码")),
            Mismatch(RowText(row, "vc_bind_seat") != fmSeat->GetValue(), QStringLiteral("席位代码")),
            Mismatch(RowText(row, "c_invest_type") != fmdctnryInvestType->GetValue(), investWord),
            Mismatch(RowText(row, "c_position_flag") != positionFlag(), QStringLiteral("多空标志"))};
}

bool TfrFutrueOpDialog::confirm(const QString& question) {
    return GetSysParameter(20901, "0") != u"1" || AskYesNo(1, question);
}

void TfrFutrueOpDialog::fillPosition(TStockBusiness& business, int code) const {
    business.Date = m_businessDate;
    business.BusinOpFlag = QString::number(code);
    business.FundId = fmFund->GetValue().toInt();
    business.CombiId = combiId().toInt();
    business.StockholderId = fmStockHolder->GetValue();
    business.BindSeat = fmSeat->GetValue();
    business.InvestType = fmdctnryInvestType->GetValue();
    business.InterCode = fmWzSC->GetInterCode();
    business.TargetInvestType = QStringLiteral("1");
    business.OperateEnableDate = fmEnableDate->DateInt();
    business.Memo = memoText(code);
    business.PositionFlag = positionFlag();
    business.DetailId = DetailId;
}

void TfrFutrueOpDialog::fillAmounts(TStockBusiness& business, const TQmEdit* amount, const TQmEdit* price,
                                    const TQmEdit* cost) {
    business.OccurAmount = FormattedStrToFloat(amount->text());
    business.Price = FormattedStrToFloat(price->text());
    business.OccurCost = FormattedStrToFloat(cost->text());
    business.AdjustInvest = FloatEqual(business.OccurCost, 0) ? QStringLiteral("0") : QStringLiteral("1");
}

QString TfrFutrueOpDialog::memoText(int code) const {
    return StockOpMemo(GetBusinOpFlagName(code, 0), frmsummary->edtSummary->text().trimmed(), false);
}

TFutruePacket TfrFutrueOpDialog::commonPacket(int code, const QString& amount, const QString& price,
                                              const QString& cost) const {
    const TStockWorkstation workstation = CurrentStockWorkstation();
    const QString zero = QStringLiteral("0");
    const bool noCost = FloatEqual(FormattedStrToFloat(cost), 0);
    return {{QStringLiteral("l_busin_no"), zero},
            {QStringLiteral("l_batch_no"), zero},
            {QStringLiteral("l_date"), QString::number(m_businessDate)},
            {QStringLiteral("l_fund_id"), fmFund->GetValue()},
            {QStringLiteral("l_basecombi_id"), combiId()},
            {QStringLiteral("l_target_fund"), zero},
            {QStringLiteral("l_target_combi"), zero},
            {QStringLiteral("l_operate_enable_date"), QString::number(fmEnableDate->DateInt())},
            {QStringLiteral("l_operate_disable_date"), zero},
            {QStringLiteral("l_operator_no"), GetLoginOperNo()},
            {QStringLiteral("l_check_operator"), zero},
            {QStringLiteral("l_frozen_no"), zero},
            {QStringLiteral("en_occur_amount"), EditNumberText(amount)},
            {QStringLiteral("en_price"), EditNumberText(price)},
            {QStringLiteral("en_occur_cost"), EditNumberText(cost)},
            {QStringLiteral("en_occur_profit"), zero},
            {QStringLiteral("c_invest_type"), fmdctnryInvestType->GetValue()},
            {QStringLiteral("c_target_invest_type"), QStringLiteral("1")},
            {QStringLiteral("c_adjust_invest"), noCost ? zero : QStringLiteral("1")},
            {QStringLiteral("c_check_flag"), QStringLiteral("2")},
            {QStringLiteral("c_deal_flag"), zero},
            {QStringLiteral("vc_stockholder_id"), fmStockHolder->GetValue()},
            {QStringLiteral("vc_bind_seat"), fmSeat->GetValue()},
            {QStringLiteral("vc_busin_opflag"), QString::number(code)},
            {QStringLiteral("vc_memo"), memoText(code)},
            {QStringLiteral("vc_inter_code"), fmWzSC->GetInterCode()},
            {QStringLiteral("vc_check_memo"), QString()},
            {QStringLiteral("vc_computer_name"), workstation.ComputerName},
            {QStringLiteral("vc_mac"), workstation.Mac},
            {QStringLiteral("vc_volserial_no"), workstation.VolSerialNo},
            {QStringLiteral("c_position_flag"), positionFlag()},
            {QStringLiteral("l_detail_id"), QString::number(DetailId)}};
}

bool TfrFutrueOpDialog::SendOperation(const QString& service, const TFutruePacket& packet, const QString& failure,
                                      const QString& noticeCode, const QString& title, const QString& combi) {
    TqmPackage request;
    for (const auto& [name, value] : packet)
        request.Add(name, value);
    QString reply;
    if (::SendOperation(service, request, reply) < 0) {
        ShowInfoBox(failure + QStringLiteral("\r\n") + reply);
        return false;
    }
    const TOperationReply answer = ReadOperationReply(reply);
    if (answer.Check == u"1") {
        ShowInfoBox(QStringLiteral("该操作需要复核,已成功插入复核队列!"));
        SendStockReviewNotice(noticeCode, answer.BusinNo, fmFund->GetValue(), combi, title);
        m_done = false;
    }
    return true;
}

bool TfrFutrueOpDialog::SaveModifiedOperation(const std::function<void(TStockBusiness&)>& fill) {
    TStockBusiness business;
    InitStockBusiness(business);
    fill(business);
    business.OperateDisableDate = 0;
    return ModifyStockBusiness(m_setup.BusinNo, business);
}

void TfrFutrueOpDialog::closeOn(bool succeeded) {
    if (succeeded) {
        m_done = true;
        accept();
    }
}

QString TfrFutrueOpDialog::combiId() const {
    return fmCombi->columnValue(2);
}

QString TfrFutrueOpDialog::combiName() const {
    return fmCombi->columnValue(1);
}

QString TfrFutrueOpDialog::fundName() const {
    return fmFund->columnValue(1);
}

QString TfrFutrueOpDialog::positionFlag() const {
    return fmdctnryDictHoldType->GetValue();
}
