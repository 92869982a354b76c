// The security query dialog.
#include "basedata/securities/StockInfoQuery.h"

#include <QFormLayout>

#include "basedata/securities/SecurityPickers.h"
#include "common/SysPublic.h"
#include "common/Z9Public.h"
#include "common/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

namespace {

// Creates a dictionary picker bound to a search keyword. Several values may be chosen unless multi
// is false, as it is for the code type, where one value decides which column is searched.
TfmDictionary* dictionary(QWidget* parent, const char* name, const char* keyword, int number, bool multi = true) {
    auto* picker = NewBoundControl<TfmDictionary>(parent, name, keyword);
    picker->SetMultiSelect(multi);
    picker->SetDictionaryNo(number);
    return picker;
}

// Splits a picker's comma list: "1,2" gives two codes. Skipping empty parts makes an empty choice
// an empty list instead of a list holding one empty code.
QStringList codes(const QString& list) {
    return list.split(u',', Qt::SkipEmptyParts);
}

// Going through int leaves plain digits, which the statements below can take without quotes.
QString operatorNo() {
    return QString::number(GetLoginOperNo().toInt());
}

} // namespace

// The last argument of each control is its search keyword, a column or expression with optional
// parts after "|". The keyword of fmWzStockCode1 is only a starting value, since bindCodeControl
// replaces it according to the code type.
TStockInfoQueryForm::TStockInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket1(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket1", "c_market_no")),
      fmDicAssetClass(dictionary(pnlCtl, "fmDicAssetClass", "C_ASSET_CLASS", 10036)),
      fmStockType1(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType1", "c_stock_type")),
      fmDicStopFlag(dictionary(pnlCtl, "fmDicStopFlag", "c_stop_flag", 10015)),
      fmDicDefaultPrice(dictionary(pnlCtl, "fmDicDefaultPrice", "C_DEFAULT_PRICE", 10022)),
      fmdicCodeType(dictionary(pnlCtl, "fmdicCodeType", "", 60020, false)),
      fmWzStockCode1(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmWzStockCode1", "vc_report_code|rightlike")),
      chkStockPrice(
          NewBoundControl<TQmCheckBox>(pnlCtl, "chkStockPrice", "abs(en_last_price - en_fair_price2)*1e8|>=|")),
      QmedtIntercode(NewBoundControl<TQmEdit>(pnlCtl, "QmedtIntercode", "vc_inter_code")),
      fmDicMixedType(dictionary(pnlCtl, "fmDicMixedType", "vc_mixed_type|instr", 10073)),
      fmStockCode1(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode1", "vc_frozen_code|rightlike")),
      fmStockCode2(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode2", "vc_asset_relative_code|rightlike")),
      fmDicCustomClass(dictionary(pnlCtl, "fmDicCustomClass", "vc_custom_class|instrc|0", 60655)) {
    setObjectName(QStringLiteral("StockInfoQueryForm"));
    fmMarket1->SetMultiSelect(true);
    fmStockType1->SetMultiSelect(true);
    fmWzStockCode1->SetCheckExist(true);
    fmWzStockCode1->SetCodeLength(20);
    for (TfmWzStockCode* code : {fmStockCode1, fmStockCode2}) {
        code->SetCodeLength(8);
    }
    chkStockPrice->setText(QStringLiteral("只显示公允价2与最新价不同的证券"));
    // Stays hidden but takes part in the search: it carries the inter code of the security chosen
    // in fmWzStockCode1.
    QmedtIntercode->hide();
    fmDicCustomClass->hide();
    layoutControls();
    connectLinks();
}

// Places the visible controls in order. The two hidden controls have no row here, and the check
// box has no caption because it carries its own text.
void TStockInfoQueryForm::layoutControls() {
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
        {"交易市场:", fmMarket1},         {"资产类别:", fmDicAssetClass},
        {"证券类别:", fmStockType1},      {"停牌标志:", fmDicStopFlag},
        {"价格模式:", fmDicDefaultPrice}, {"代码类型:", fmdicCodeType},
        {"证券代码:", fmWzStockCode1},    {"", chkStockPrice},
        {"杂项分类:", fmDicMixedType},    {"委托冻结代码:", fmStockCode1},
        {"估值关联代码:", fmStockCode2}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

// Wires the controls that depend on each other. Market and asset class both narrow the stock
// types, and the market also restricts the code control. The inter code travels both ways:
// validating the code control writes it to QmedtIntercode, and a change there is handed back to
// the code control.
void TStockInfoQueryForm::connectLinks() {
    fmMarket1->setOnChange([this] {
        fmWzStockCode1->SetMarkets(fmMarket1->GetValue());
        fmStockType1->Refresh();
    });
    fmDicAssetClass->setOnChange([this] { fmStockType1->Refresh(); });
    fmdicCodeType->setOnChange([this] {
        // Clearing the code type leaves the last column bound for now; btnOkClick puts the default
        // back.
        if (!fmdicCodeType->GetValue().isEmpty()) {
            bindCodeControl(fmdicCodeType->GetValue());
        }
    });
    QmedtIntercode->setOnChange([this] { fmWzStockCode1->SetInterCode(QmedtIntercode->GetAsString()); });
    fmWzStockCode1->setOnValidate([this] {
        QmedtIntercode->SetAsString(fmWzStockCode1->GetInterCode());
        return true;
    });
}

void TStockInfoQueryForm::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmMarket1->SetDataSource(MarketSource([](const QString&) { return true; }));
    // The sources get functions instead of values, so the market and asset class can be read at
    // the time of a Refresh and not frozen at this moment.
    fmStockType1->SetDataSource(StockTypeSource([this] { return codes(fmMarket1->GetValue()); },
                                                [this] { return codes(fmDicAssetClass->GetValue()); },
                                                [](const QString&) { return true; }));
    fmdicCodeType->SetItems(CodeTypeItems());
    try {
        m_savedCodeType = ExecuteSQL(QStringLiteral(" select vc_key_value from TOPCONFIGURE where l_role_id = -1  and "
                                                    "l_operator_no = ") +
                                     operatorNo() +
                                     QStringLiteral(" and vc_key_no1 = 'System_SysMgr' and vc_key_no2 = "
                                                    "'StockInfoQuery' "))
                              .toString()
                              .trimmed();
    } catch (const MavuError& error) {
        // After a failed read the form stays usable: the code control keeps the report code
        // keyword from the constructor.
        ShowInfoBox(QStringLiteral("获取数据出错:") + error.message());
        return;
    }
    fmdicCodeType->SetValue(m_savedCodeType);
    // Called directly because the change handler ignores an empty value, and without a saved code
    // type the default column still has to be bound.
    bindCodeControl(m_savedCodeType);
}

void TStockInfoQueryForm::FormShow() {
    TfrmBaseMgntQryTemplate::FormShow();
    // Applied again after the base FormShow, so the saved code type wins over whatever the picker
    // holds by then. The security is set after that from the hidden inter code, once the column is
    // settled.
    if (!m_savedCodeType.isEmpty()) {
        fmdicCodeType->SetValue(m_savedCodeType);
        bindCodeControl(m_savedCodeType);
    }
    if (!QmedtIntercode->GetAsString().isEmpty()) {
        fmWzStockCode1->SetInterCode(QmedtIntercode->GetAsString());
    }
}

// Makes the code control search the column that belongs to the code type. A column vc_ric_code,
// for instance, gives the keyword "vc_ric_code|rightlike|1|0|".
void TStockInfoQueryForm::bindCodeControl(const QString& codeType) {
    // An operator without a code display searches the report code.
    const QString column = GetStockCodeFieldName(codeType);
    fmWzStockCode1->setHelpKeyword((column.isEmpty() ? QStringLiteral("vc_report_code") : column) +
                                   QStringLiteral("|rightlike|1|0|"));
}

void TStockInfoQueryForm::btnOkClick() {
    if (fmdicCodeType->GetValue().isEmpty()) {
        bindCodeControl(QString());
    }
    // A security chosen in the code control is searched by its inter code.
    const QString keyword = fmWzStockCode1->helpKeyword();
    if (!QmedtIntercode->GetAsString().isEmpty()) {
        // With its keyword blank the code control adds no condition of its own while the base
        // class handles OK, and the inter code in QmedtIntercode does the search. The keyword is
        // restored straight after, so the control is bound again for later use.
        fmWzStockCode1->setHelpKeyword(QString());
    }
    TfrmBaseMgntQryTemplate::btnOkClick();
    fmWzStockCode1->setHelpKeyword(keyword);
    saveCodeType();
}

// Replaces the operator's stored code type by deleting the row and inserting a new one. The role,
// operator and key values must match those read in DoFormInit, or the choice would not be found
// next time. With no code type chosen only the delete runs, so the next start uses the default.
void TStockInfoQueryForm::saveCodeType() {
    const QString codeType = fmdicCodeType->GetValue();
    QString statements = QStringLiteral(" delete TOPCONFIGURE where L_ROLE_ID = -1 and L_OPERATOR_NO = ") +
                         operatorNo() + QStringLiteral(" and VC_KEY_NO1 = 'System_SysMgr' ") +
                         QStringLiteral(" and VC_KEY_NO2 = 'StockInfoQuery'; ");
    if (!codeType.isEmpty()) {
        statements += QStringLiteral(" insert into TOPCONFIGURE(L_ROLE_ID,L_OPERATOR_NO,VC_KEY_NO1,") +
                      QStringLiteral(" VC_KEY_NAME1,VC_KEY_NO2,Vc_Key_Name2,VC_KEY_VALUE,C_KEY_STATUS) ") +
                      QStringLiteral(" values (-1,") + operatorNo() +
                      QStringLiteral(",'System_SysMgr','','StockInfoQuery','',") + QuotedStr(codeType) +
                      QStringLiteral(",'1'); ");
    }
    // Delete and insert form one block with a single commit; if the insert fails, the rollback
    // brings the old row back. The error is shown here and goes no further, so it does not disturb
    // the query already confirmed.
    try {
        // The block re-raises, so that a failure is told (the original swallowed it).
        ExecuteSQLCmd(QStringLiteral(" begin ") + statements +
                      QStringLiteral(" commit; exception when others then rollback; raise; end; "));
    } catch (const MavuError& error) {
        ShowInfoBox(QStringLiteral("保存查询条件出错:") + error.message());
    }
}

// The condition is a non-const reference, so the dialog can hand its text back through it, while
// the int carries the dialog's result.
int ShowStockInfoQueryDlg(QString& condition, const TQueryDlgParams& params, const TSQLParams& tables) {
    return ShowQueryDialog<TStockInfoQueryForm>(condition, params, tables);
}
