/*
 * Builds and runs the dialog that adds or changes a futures or options margin setting in
 * tmavufuturedepositratio. The pickers depend on each other: organisation and broker decide the
 * funds, the fund decides the asset units, the market decides the kinds, and the kind decides the
 * contracts, positions and currency. The change handlers refresh a dependent list after the value
 * it reads has been set. OK first runs PrepareSave(), which fills in defaults, and then either the
 * template's own save or, with BatchFlag 1, batchSave(), which writes one SQL block for the
 * contracts of a kind that have no setting yet.
 */
#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"

#include <QFormLayout>

#include "common/comm/qmComm.h"
#include "common/reference/ContractDates.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/RightLimits.h"

namespace {

// Upper limit of both margin edits: fourteen digits before the point and two after it.
constexpr double kMaxMargin = 99999999999999.99;

// Opens an anonymous block that batchSave() completes and closes with "end;". The contract code
// comes from the select itself, so the list appended there has to supply the other fourteen
// columns in exactly this order, starting with C_CODE_TYPE.
const QString kBatchHead = QStringLiteral(
    "begin insert into tmavufuturedepositratio(VC_INTER_CODE,C_CODE_TYPE,L_DATE,L_LAST_CHANGE_DATE,VC_BROKER_NO,"
    "L_ASSET_ID,VC_STOCKHOLDER_ID,EN_BASIC_MARGIN,EN_MAINTAIN_MARGIN,L_KIND_NO,L_ORG_ID,L_FUND_ID,VC_CURRENCY_NO,"
    "C_MARKET_NO,C_POSITION_FLAG) select a.vc_inter_code,");

// Used where the column or operand is numeric; text values go through QuotedStr() instead.
QString number(const QString& text) {
    return ColumnLiteral(false, text);
}

// A result that does not convert to a number counts as 0, so callers treat it like "no such row".
int countOf(const QString& sql) {
    return ExecuteSQL(sql).toInt();
}

/// The first item of a picker is chosen when none is.
void chooseFirst(TfmListFrame* picker) {
    // Items have the form "code|name", and section 0 is the code: "1|证券内码" selects "1". A value
    // that is already set stays, and an empty list leaves the picker empty.
    if (picker->GetValue().isEmpty() && !picker->Items().isEmpty()) {
        picker->SetValue(picker->Items().first().section(u'|', 0, 0));
    }
}

// Both margins are built here so that they share the currency format and the same limit.
TQmEdit* marginEdit(QWidget* panel, const char* name, const char* keyword) {
    auto* edit = NewBoundControl<TQmEdit>(panel, name, keyword);
    edit->SetKind(heCurrency);
    edit->SetMax(kMaxMargin);
    return edit;
}

// The captions arrive as narrow literals with Chinese text, hence the explicit conversion from
// UTF-8.
TfmListFrame* picker(QWidget* panel, const char* name, const char* keyword, const char* caption) {
    auto* frame = NewBoundControl<TfmListFrame>(panel, name, keyword);
    frame->SetCaption(QString::fromUtf8(caption));
    return frame;
}

} // namespace

// Both the list of signed funds and the fund id are wrapped in commas before the search, so an id
// matches only as a whole entry: in ",12,15," the id 12 is found as ",12,", while 1 is not. The
// outer parentheses keep the country and type conditions valid for both sides of the "or".
QString DepositRatioBrokerSQL(const QString& operatorNo) {
    return QStringLiteral(
               "select distinct  VC_BROKER_NO, VC_BROKER_NAME from  TBROKER a where (a.vc_sign_funds = '-1' "
               "or exists (select c.l_fund_id from topfundright c where ( "
               "instr(','||a.vc_sign_funds||',',','||to_char(c.l_fund_id)||',' )<>0 and c.l_operator_no = ") +
           number(operatorNo) + QStringLiteral(")))") + QStringLiteral("and  a.VC_COUNTRY_NO<>'CN' and a.c_type = '2'");
}

// The code is "-1" in either case; the parameter changes nothing but the label.
QPair<QString, QString> DepositRatioAllAssetsItem() {
    return {QStringLiteral("-1"),
            GetSysParameter(61022, QString()) == u"7" ? QStringLiteral("所有单元") : QStringLiteral("所有资产单元")};
}

// A kind that is not in TFUTUREKIND gives false for both types, so a caller that tests one type
// sends unknown kinds down its else branch.
bool IsFutureKindType(const QString& kind, const char* type) {
    return countOf(QStringLiteral("select count(*) from TFUTUREKIND where L_KIND_NO=") + number(kind) +
                   QStringLiteral(" and c_type ='") + QLatin1String(type) + QStringLiteral("'")) > 0;
}

TFutureDepositRatioEditForm::TFutureDepositRatioEditForm(QWidget* owner) : TFutureDepositRatioEditForm(owner, false) {}

// The controls are created in the initialiser list and need nothing but pnlCtl, which the base
// class must have set up by then. Both date pointers start as nullptr through their member
// initialisers, and the body creates exactly one of them, chosen by `datePicker`.
TFutureDepositRatioEditForm::TFutureDepositRatioEditForm(QWidget* owner, bool datePicker)
    : TfrmBaseMgntOptTemplate(owner), fmDicOrgId(picker(pnlCtl, "fmDicOrgId", "L_ORG_ID", "公司:")),
      fmdicMember(picker(pnlCtl, "fmdicMember", "vc_broker_no", "券商编号:")),
      fmDicFundID(picker(pnlCtl, "fmDicFundID", "L_FUND_ID", "基金序号:")),
      fmAsset1(picker(pnlCtl, "fmAsset1", "l_asset_id", "资产单元:")),
      fmrkt1(picker(pnlCtl, "fmrkt1", "c_market_no", "交易市场:")),
      fmdctnryDicKindNo(picker(pnlCtl, "fmdctnryDicKindNo", "l_kind_no", "期货期权品种:")),
      fmintercode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmintercode", "")),
      QmedtInter(NewBoundControl<TQmEdit>(pnlCtl, "QmedtInter", "VC_INTER_CODE")),
      fmdctnry1(picker(pnlCtl, "fmdctnry1", "C_CODE_TYPE", "合约代码类型:")),
      QmcmbPostion(NewBoundControl<TQmComboBox>(pnlCtl, "QmcmbPostion", "C_POSITION_FLAG")),
      edtBasicMargin(marginEdit(pnlCtl, "edtBasicMargin", "en_basic_margin")),
      edtMaintainMargin(marginEdit(pnlCtl, "edtMaintainMargin", "en_maintain_margin")),
      edtLastChangeData(NewBoundControl<TQmEdit>(pnlCtl, "edtLastChangeData", "l_last_change_date")),
      edtCurrency(NewBoundControl<TQmEdit>(pnlCtl, "edtCurrency", "VC_CURRENCY_NO")),
      m_layout(new QFormLayout(pnlCtl)) {
    setObjectName(QStringLiteral("frmFutureDepositRatioEdit"));
    fmDicOrgId->SetDataSource(
        [] { return SelectPairs(QStringLiteral("select L_ORG_ID, VC_ORG_NAME from TORGANIZATIONINFO ")); });
    fmdicMember->SetDataSource([] { return SelectPairs(DepositRatioBrokerSQL(GetLoginOperNo())); });
    // Without a broker the list is empty and no query is run, because fundListSQL() filters by
    // broker.
    fmDicFundID->SetDataSource([this] {
        if (fmdicMember->GetValue().isEmpty()) {
            return QList<QPair<QString, QString>>();
        }
        auto funds = SelectPairs(fundListSQL());
        // The "-1" item for all funds is offered only when the broker has at least one fund, so a
        // broker without funds leaves nothing to choose.
        if (!funds.isEmpty()) {
            funds.prepend({QStringLiteral("-1"), QStringLiteral("所有基金")});
        }
        return funds;
    });
    fmAsset1->SetDataSource([this] {
        // nvl() turns a null status into '1'. Without it, "not in" would yield null for such units
        // and drop them from the list.
        QString sql = QStringLiteral("select l_asset_id, vc_asset_name from tasset where c_credit_asset = 'A' and "
                                     "nvl(c_asset_status, '1') not in ('2', '3') and ") +
                      qmAssetRightLimitSQL(QStringLiteral("l_asset_id"), QStringLiteral("2"));
        // Turns the ','-list into an SQL condition: "12,15" becomes " and l_fund_id in (12,15)".
        // Each part is converted on its own and empty parts are skipped. With no part left the
        // condition is omitted, since an empty "in ()" is not valid SQL.
        QStringList funds;
        for (const QString& fund : m_assetFunds.split(u',', Qt::SkipEmptyParts)) {
            funds.append(number(fund));
        }
        if (!funds.isEmpty()) {
            sql += QStringLiteral(" and l_fund_id in (") + funds.join(u',') + u')';
        }
        return SelectPairs(sql + QStringLiteral(" order by l_asset_id"));
    });
    fmrkt1->SetDataSource([] { return ForeignMarketPairs(QStringLiteral("4")); });
    // Reads the market at the time the list is filled, so the market has to be set before this
    // picker is refreshed.
    fmdctnryDicKindNo->SetDataSource([this] {
        return SelectPairs(QStringLiteral("select a.l_kind_no,a.vc_kind_code||'  '||a.vc_kind_name from tfuturekind a "
                                          "where c_type in('1','2') and a.c_market_no =") +
                           QuotedStr(fmrkt1->GetValue()) + QStringLiteral(" order by a.l_kind_no"));
    });
    fmintercode->SetCaption(QStringLiteral("合约代码:"));
    fmintercode->SetCodeLength(20);
    fmintercode->SetCheckExist(true);
    fmdctnry1->SetItems({QStringLiteral("1|证券内码")});
    // Neither edit is typed into: the inner code is set by the contract check and by
    // PrepareSave(), the currency by the change of kind.
    QmedtInter->setEnabled(false);
    edtCurrency->setEnabled(false);
    QmcmbPostion->setToolTip(QStringLiteral("只用于期权保证金，期货无需设置"));
    fmrkt1->setOnChange([this] { fmrkt1Change(); });
    fmdctnryDicKindNo->setOnChange([this] { fmdctnryDicKindNoChange(); });
    edtBasicMargin->setOnChange([this] { edtBasicMarginChange(); });
    fmDicOrgId->setOnChange([this] { fmDicOrgIdChange(); });
    fmdicMember->setOnChange([this] { fmdicMemberChange(); });
    fmDicFundID->setOnChange([this] { fmDicFundIDChange(); });
    fmintercode->setOnValidate([this] { return fmintercodeValidate(); });
    // The element type is spelled out because the list mixes two frame classes, from which the
    // compiler cannot deduce a common type.
    for (QWidget* frame : std::initializer_list<QWidget*>{fmDicOrgId, fmdicMember, fmDicFundID, fmAsset1, fmrkt1,
                                                          fmdctnryDicKindNo, fmintercode}) {
        // These frames carry their own caption and take the whole row; the plain edits further
        // down get their label from the layout.
        m_layout->addRow(frame);
    }
    m_layout->addRow(QStringLiteral("合约内码:"), QmedtInter);
    m_layout->addRow(fmdctnry1);
    m_layout->addRow(QStringLiteral("多空标志:"), QmcmbPostion);
    m_layout->addRow(QStringLiteral("基本保证金:"), edtBasicMargin);
    m_layout->addRow(QStringLiteral("维持保证金:"), edtMaintainMargin);
    m_layout->addRow(QStringLiteral("最后更新日期:"), edtLastChangeData);
    // batchSave() reads QmedtDate, so batch mode belongs to the form with the text edit.
    if (datePicker) {
        QmDateTimePicker1 = NewBoundControl<TQmDateTimePicker>(pnlCtl, "QmDateTimePicker1", "L_DATE");
        m_layout->addRow(QStringLiteral("日期:"), QmDateTimePicker1);
    } else {
        QmedtDate = NewBoundControl<TQmEdit>(pnlCtl, "QmedtDate", "L_DATE");
        // The date goes into the batch block: only a valid yyyymmdd date is taken.
        QmedtDate->setOnValidate([this] {
            if (IsValidDateInt(QmedtDate->GetAsString().trimmed())) {
                return true;
            }
            ShowInfoBox(QStringLiteral("日期必须是YYYYMMDD格式的有效日期!"));
            return false;
        });
        m_layout->addRow(QStringLiteral("日期:"), QmedtDate);
    }
    m_layout->addRow(QStringLiteral("币种:"), edtCurrency);
}

// The order follows the dependencies: the organisation and broker are set before the fund list is
// refreshed, because its query reads both. The asset list is filled before the all-units item is
// put in front of it.
void TFutureDepositRatioEditForm::DoFormInit() {
    const QString org = GetLoginOrgID();
    fmDicOrgId->Refresh();
    fmDicOrgId->SetValue(org);
    // Operators of organisation "0" may choose another organisation; for the others their own one
    // is fixed.
    if (org != u"0") {
        fmDicOrgId->SetReadOnly(true);
    }
    fmdicMember->Refresh();
    chooseFirst(fmdicMember);
    fmrkt1->Refresh();
    edtBasicMargin->SetMax(kMaxMargin);
    edtMaintainMargin->SetMax(kMaxMargin);
    fmAsset1->Refresh();
    fmdctnry1->SetValue(QStringLiteral("1"));
    // Passing true adds the all-units item even when the asset query returned nothing.
    putAllAssetsFirst(true);
    fmDicFundID->Refresh();
    if (QmedtDate != nullptr) {
        QmedtDate->SetAsString(QString::number(GetInitDate()));
    }
}

// Takes the list as it stands and prepends the item without looking for an existing one, so each
// call has to follow a Refresh() of the asset picker; a second call in a row would show the item
// twice. With `always` false an empty list stays empty, unless the parameter is "7".
void TFutureDepositRatioEditForm::putAllAssetsFirst(bool always) {
    const bool siteSeven = GetSysParameter(61022, QString()) == u"7";
    if (siteSeven) {
        fmAsset1->SetCaption(QStringLiteral("  单 元 :"));
    }
    QStringList items = fmAsset1->Items();
    if (items.isEmpty() && !(always || siteSeven)) {
        return;
    }
    const auto [code, name] = DepositRatioAllAssetsItem();
    // The chosen value is saved and set again because the item list is replaced in between.
    const QString chosen = fmAsset1->GetValue();
    items.prepend(code + u'|' + name);
    fmAsset1->SetItems(items);
    fmAsset1->SetValue(chosen);
}

void TFutureDepositRatioEditForm::DoAfterLoadRecord() {
    // The dependent lists follow the loaded row before its values are chosen in them again.
    const QString kind = DataSet->FieldByName(QStringLiteral("l_kind_no"))->AsString();
    const QString fund = DataSet->FieldByName(QStringLiteral("L_FUND_ID"))->AsString();
    const QString position = DataSet->FieldByName(QStringLiteral("C_POSITION_FLAG"))->AsString();
    // The three values above were read first because this call and the next ones refill the lists
    // and may select a first item in place of the stored one.
    fmrkt1Change();
    fmdctnryDicKindNo->SetValue(kind);
    fmdctnryDicKindNoChange();
    // Has to come after fmdctnryDicKindNoChange(), which replaces the position items; a value set
    // earlier would be lost with the old list.
    QmcmbPostion->setValueAsString(position);
    fmDicFundID->Refresh();
    fmDicFundID->SetValue(fund);
}

// The kinds belong to a market, so the list is reloaded before a first kind is picked from it.
void TFutureDepositRatioEditForm::fmrkt1Change() {
    fmdctnryDicKindNo->Refresh();
    chooseFirst(fmdctnryDicKindNo);
}

// Brings everything that hangs on the kind into line: the markets of the contract picker, the
// position items and the currency.
void TFutureDepositRatioEditForm::fmdctnryDicKindNoChange() {
    const QString kind = fmdctnryDicKindNo->GetValue();
    fmintercode->SetMarkets(fmrkt1->GetValue());
    fmintercode->Refresh();
    QmcmbPostion->SetItems({});
    // Options distinguish long "1" and short "2". Any other kind, and an empty one, gets the
    // single item "0". edtBasicMarginChange() relies on these codes to recognise an option.
    if (!kind.isEmpty() && IsFutureKindType(kind, "2")) {
        QmcmbPostion->SetItems({QStringLiteral("1|多仓"), QStringLiteral("2|空仓")});
    } else {
        QmcmbPostion->SetItems({QStringLiteral("0|期货")});
    }
    edtCurrency->SetAsString(ExecuteSQL(QStringLiteral("select VC_CURRENCY_NO from TFUTUREKIND a, tmavufuturekind b "
                                                       "where a.l_kind_no = b.l_kind_no and a.l_kind_no = ") +
                                        QuotedStr(kind))
                                 .toString());
}

// For options the maintenance margin follows the basic one: with position "1", typing 5000 sets
// both to 5000 and replaces whatever the maintenance edit held. With position "0" the two stay
// independent.
void TFutureDepositRatioEditForm::edtBasicMarginChange() {
    const QString position = QmcmbPostion->GetAsString();
    if (position == u"1" || position == u"2") {
        edtMaintainMargin->SetAsString(edtBasicMargin->GetAsString());
    }
}

// Outside modify mode the fund list is built from organisation and broker together, so the broker
// has to be chosen anew for the new organisation.
void TFutureDepositRatioEditForm::fmDicOrgIdChange() {
    fmdicMember->SetValue(QString());
}

// The join with tasset keeps just the funds that have a unit of type 'A', and "distinct" folds
// funds with several such units into one item. When modifying, neither organisation nor operator
// rights limit the list, so the fund of the loaded row can be shown even to an operator without
// rights on it.
QString TFutureDepositRatioEditForm::fundListSQL() const {
    const QString broker = QuotedStr(fmdicMember->GetValue());
    if (Mode == TEditMode::Modify) {
        return QStringLiteral("select distinct b.l_fund_id, b.vc_fund_name from tfundinfo b,tbroker a, tasset d  "
                              "where ((a.vc_sign_funds = '-1')or(instr(',' || a.vc_sign_funds || ',',',' || "
                              "to_char(b.l_fund_id) || ',') <> 0 ))  and b.l_fund_id = d.l_fund_id and "
                              "d.C_CREDIT_ASSET = 'A' and a.vc_broker_no = ") +
               broker + QStringLiteral(" and b.c_fund_status = '2'");
    }
    // Only the funds on which the login operator himself holds rights.
    return QStringLiteral("select distinct b.l_fund_id, b.vc_fund_name from tfundinfo b, tbroker a, toperator c, "
                          "tasset d ,topfundright e  where ((a.vc_sign_funds = '-1') or exists (select c.l_fund_id "
                          "from topfundright c where ( instr(','||a.vc_sign_funds||',',','||to_char(c.l_fund_id)||',' "
                          "))<>0))  and b.l_fund_id = e.l_fund_id and b.l_fund_id = d.l_fund_id and b.c_fund_status "
                          "= '2' and d.C_CREDIT_ASSET = 'A' and a.vc_broker_no = ") +
           broker + QStringLiteral(" and b.L_ORG_ID = ") + QuotedStr(fmDicOrgId->GetValue()) +
           QStringLiteral(" and c.l_operator_no = ") + number(GetLoginOperNo()) +
           QStringLiteral(" and e.l_operator_no = ") + number(GetLoginOperNo());
}

// The previously chosen fund may not belong to the new broker, so the choice is cleared after the
// reload.
void TFutureDepositRatioEditForm::fmdicMemberChange() {
    fmDicFundID->Refresh();
    fmDicFundID->SetValue(QString());
}

// Outside add mode the asset list is not narrowed by fund: m_assetFunds stays empty and the picker
// keeps the list from DoFormInit().
void TFutureDepositRatioEditForm::fmDicFundIDChange() {
    if (Mode != TEditMode::Add) {
        return;
    }
    const QString fund = fmDicFundID->GetValue();
    // A single fund is used as it is, while "-1" is expanded to the list of the organisation's
    // funds with status '2'. An empty choice leaves the string empty, which lifts the limit. It
    // must be set before the Refresh() below, whose query reads it.
    m_assetFunds = fund != u"-1"
                       ? fund
                       : ExecuteSQL(QStringLiteral("select sf_z9_concat(l_fund_id) from tfundinfo a where "
                                                   "a.l_org_id = ") +
                                    number(fmDicOrgId->GetValue()) + QStringLiteral("and a.c_fund_status = '2'"))
                             .toString();
    fmAsset1->Refresh();
    putAllAssetsFirst(false);
}

// Emptying the inner code matters beyond the display: PrepareSave() then saves "-1" unless another
// contract is accepted first.
void TFutureDepositRatioEditForm::refuseContract(const QString& message) {
    ShowInfoBox(message);
    fmintercode->Refresh();
    QmedtInter->SetAsString(QString());
}

// An empty code passes, since PrepareSave() turns it into "-1". For a typed one the kind decides
// the tables: futures are looked up in tfuturesinfo and then have their code analysed, anything
// else is treated as an option.
bool TFutureDepositRatioEditForm::fmintercodeValidate() {
    const QString code = fmintercode->valueAsString().trimmed();
    if (code.isEmpty()) {
        return true;
    }
    const QString kind = fmdctnryDicKindNo->GetValue();
    const QString inner = QuotedStr(fmintercode->GetInterCode());
    const QString mismatch = QStringLiteral("合约代码与品种不匹配，请重新输入！");
    if (IsFutureKindType(kind, "1")) {
        if (countOf(QStringLiteral("select count(*) from tfuturesinfo where vc_inter_code=") + inner +
                    QStringLiteral(" and L_KIND_NO=") + number(kind)) == 0) {
            refuseContract(mismatch);
            return false;
        }
        int lastTrade = 0;
        int delivery = 0;
        QString month;
        // Only the return value is used here; the two dates and the month are required by the
        // call. -4 has a message of its own because its remedy lies in the trading calendar, not
        // in the typed code.
        const int result = BuildFutureContractCodes(kind.toInt(), code, lastTrade, delivery, month);
        if (result != 0) {
            ShowInfoBox(result == -4 ? QStringLiteral("交易日维护不够，请先维护交易日！")
                                     : QStringLiteral("合约代码输入有误，请重新输入！"));
            return false;
        }
    } else {
        // Two counts tell the two failures apart: the first finds that the contract is unknown,
        // the second, with the kind added to the same query, that it exists but belongs to another
        // kind.
        const QString options = QStringLiteral("select count(*) from tmavuoptionproperty where vc_inter_code=") + inner;
        if (countOf(options) == 0) {
            refuseContract(QStringLiteral("合约代码不存在，请先维护期权信息！"));
            return false;
        }
        if (countOf(options + QStringLiteral(" and L_KIND_NO=") + number(kind)) == 0) {
            refuseContract(mismatch);
            return false;
        }
    }
    // QmedtInter is the control bound to VC_INTER_CODE, so a checked contract reaches the record
    // through this line.
    QmedtInter->SetAsString(fmintercode->GetInterCode());
    return true;
}

// Overwrites whatever date was loaded with the record. batchSave() does not go through here and
// writes its own date into that column.
void TFutureDepositRatioEditForm::DoBeforeSave() {
    edtLastChangeData->SetAsString(QString::number(GetInitDate()));
}

// Market, kind, contract and fund are fixed once a setting exists.
void TFutureDepositRatioEditForm::DoModifyInit() {
    for (QWidget* locked : std::initializer_list<QWidget*>{fmrkt1, fmdctnryDicKindNo, fmintercode, fmDicFundID}) {
        GreyControl(locked);
    }
    // The asset unit is the first '|' field of the frame parameters; when it is empty, the value
    // already in the picker stays.
    const QString asset = SplitField(Params.FrameParams, 0, u'|');
    if (!asset.isEmpty()) {
        fmAsset1->SetValue(asset);
    }
    if (fmdctnry1->GetValue() == u"1") {
        fmintercode->SetInterCode(QmedtInter->GetAsString());
    }
}

// A batch covers a whole kind, so there is no single contract to enter. Hiding the layout rows
// takes their labels along, and the dialog then shrinks to fit.
void TFutureDepositRatioEditForm::ShowBatchLayout() {
    m_layout->setRowVisible(fmintercode, false);
    m_layout->setRowVisible(QmedtInter, false);
    adjustSize();
}

bool TFutureDepositRatioEditForm::PrepareSave() {
    // A code refused or cleared after its check leaves no accepted contract either. A modified setting keeps the
    // contract of its key, also one the picker cannot hold (a contract gone from the security table).
    const bool keyLocked = Mode == TEditMode::Modify && !QmedtInter->GetAsString().trimmed().isEmpty();
    // Both controls are tested because they can disagree: if the operator empties the picker after
    // a successful check, QmedtInter still holds the old code, and without the first test that
    // contract would be saved.
    if (!keyLocked && (fmintercode->GetInterCode().isEmpty() || QmedtInter->GetAsString().trimmed().isEmpty())) {
        QmedtInter->SetAsString(QStringLiteral("-1"));
    }
    // Makes sure a position code is stored, for instance "0" for futures, whose list has just that
    // item.
    if (QmcmbPostion->ItemIndex() < 0 && QmcmbPostion->count() > 0) {
        QmcmbPostion->SetItemIndex(0);
    }
    // Checked last, so the defaults above are already in the controls when this refuses.
    if (fmdicMember->GetValue().isEmpty()) {
        ShowInfoBox(QStringLiteral("券商编号不能为空!"));
        SafeSetFocus(fmdicMember);
        return false;
    }
    return true;
}

void TFutureDepositRatioEditForm::btnOkClick(QObject* sender) {
    if (!PrepareSave()) {
        return;
    }
    // The batch replaces the template's save altogether; the preparation above applies to both
    // ways.
    if (BatchFlag == 1) {
        batchSave();
        return;
    }
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

void TFutureDepositRatioEditForm::batchSave() {
    // The date is built into the SQL text, so its check is run again here rather than relying on
    // the operator having left the edit.
    if (!QmedtDate->validate()) {
        return;
    }
    const QString codeType = QuotedStr(fmdctnry1->GetValue());
    const QString broker = QuotedStr(fmdicMember->GetValue());
    const QString asset = number(fmAsset1->GetValue());
    const QString kind = fmdctnryDicKindNo->GetValue();
    const QString date = number(QmedtDate->GetAsString().trimmed());
    // Selects the contracts of the kind that have no setting yet for this code type, broker and
    // asset unit, so existing settings are left untouched. The count and the insert share the
    // fragment and therefore use the same conditions. If a kind has 10 contracts and 4 are already
    // set, 6 are added.
    const QString missing = QStringLiteral(" from tfuturesinfo a where a.l_kind_no = ") + number(kind) +
                            QStringLiteral(" and a.vc_inter_code not in(select aa.vc_inter_code from "
                                           "tmavufuturedepositratio aa where aa.c_code_type = ") +
                            codeType + QStringLiteral(" and aa.vc_broker_no = ") + broker +
                            QStringLiteral(" and aa.l_asset_id = ") + asset + QStringLiteral(")");
    const int count = countOf(QStringLiteral("select count(*)") + missing);
    // Same order as the columns in kBatchHead after VC_INTER_CODE. The date appears twice, once
    // for L_DATE and once for L_LAST_CHANGE_DATE.
    const QStringList values{codeType,
                             date,
                             date,
                             broker,
                             asset,
                             QStringLiteral("''"),
                             number(edtBasicMargin->GetAsString()),
                             number(edtMaintainMargin->GetAsString()),
                             QuotedStr(kind),
                             number(fmDicOrgId->GetValue()),
                             number(fmDicFundID->GetValue()),
                             QuotedStr(edtCurrency->GetAsString()),
                             QuotedStr(fmrkt1->GetValue()),
                             QuotedStr(QmcmbPostion->GetAsString())};
    // Text for the operation log; the count was taken before the insert and is the number of
    // records about to be added.
    const QString detail = QStringLiteral("品种:") + kind + QStringLiteral(",券商编号:") + fmdicMember->GetValue() +
                           QStringLiteral(",资产单元:") + fmAsset1->GetValue() + QStringLiteral(",基金序号:") +
                           fmDicFundID->GetValue() + QStringLiteral(",基本保证金:") + edtBasicMargin->GetAsString() +
                           QStringLiteral(",维持保证金:") + edtMaintainMargin->GetAsString() +
                           QStringLiteral(",新增记录数:") + QString::number(count);
    // Insert and log entry form one transaction: they are committed together, and an error in
    // either rolls both back and is raised again. The log entry is written even when no contract
    // was missing.
    ExecuteSQLCmd(
        kBatchHead + values.join(u',') + missing + QStringLiteral("; ") +
        WriteOperateLogSQL(5, QStringLiteral("按品种批量增加境外期货保证金"), detail, QStringLiteral("1"), 0, 0, true) +
        QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    // The template's save was bypassed, so the dialog is closed as accepted here.
    SetModalResult(QDialog::Accepted);
}
