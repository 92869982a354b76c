/*
 * Lets the user enter one depositary receipt and saves it together with the assigned code of its
 * security. The security pickers are bound to no column, so their handlers copy the chosen
 * internal codes into two hidden edits, which carry the key and the related code into the saved
 * row. A market must be given to a security picker before a code is set in it, and both handlers
 * and initialisation keep that order. On OK the related code is settled first, because the extra
 * SQL is built from the hidden edits.
 */
#include "basedata/securities/history/DrInfoEdit.h"

#include <QFormLayout>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/messaging/SysSendMsg.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/core/TableDescription.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

TSQLParam DrInfoTable() {
    // The single key column means one security has at most one receipt row, and the seven other
    // columns are the ones the dialog edits.
    return DescribeTable(QStringLiteral("TDRINFO"), {QStringLiteral("VC_INTER_CODE")},
                         {QStringLiteral("VC_DR_TYPE"), QStringLiteral("VC_RELATIVE_INTER_CODE"),
                          QStringLiteral("EN_DEPOSIT_RATIO"), QStringLiteral("VC_DEPOSIT_BANK"),
                          QStringLiteral("C_PARTICIPATE_TYPE"), QStringLiteral("C_DR_RATE"),
                          QStringLiteral("C_VALID")});
}

QStringList DrParticipationItems() {
    // The part before the bar is the stored code and the part after it the shown text. The grid of
    // the receipts frame translates its columns through these same lists, so a code added here
    // shows up in both places.
    return {QStringLiteral("0|原始股票发行人未参与凭证发行"), QStringLiteral("1|原始股票发行人参与凭证发行")};
}

QStringList DrRateItems() {
    return {QStringLiteral("0|无评级"), QStringLiteral("1|1级"), QStringLiteral("2|2级"), QStringLiteral("3|3级")};
}

QStringList DrValidItems() {
    return {QStringLiteral("1|有效"), QStringLiteral("2|无效")};
}

bool DrMarketAllowed(const QString& market) {
    // The function is handed to MarketSource as a filter, here and in the query dialog, so both
    // dialogs offer the same markets.
    return market != u"5" && market != u"6";
}

TDrInfoEditForm::TDrInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "")),
      fmStockCode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode", "")),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "VC_INTER_CODE")),
      fmDicDrType(NewDictionaryPicker(pnlCtl, "fmDicDrType", "VC_DR_TYPE", 60002)),
      fmRelMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmRelMarket", "")),
      fmRelStockCode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmRelStockCode", "")),
      edtRelInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtRelInterCode", "VC_RELATIVE_INTER_CODE")),
      edtDepositRatio(NewBoundControl<TQmEdit>(pnlCtl, "edtDepositRatio", "EN_DEPOSIT_RATIO")),
      fmDepositBank(NewBoundControl<TfmListFrame>(pnlCtl, "fmDepositBank", "VC_DEPOSIT_BANK")),
      fmParticipateType(NewBoundControl<TfmListFrame>(pnlCtl, "fmParticipateType", "C_PARTICIPATE_TYPE")),
      fmDrRate(NewBoundControl<TfmListFrame>(pnlCtl, "fmDrRate", "C_DR_RATE")),
      fmValid(NewBoundControl<TfmListFrame>(pnlCtl, "fmValid", "C_VALID")) {
    setObjectName(QStringLiteral("frmDrInfoEdit"));
    // The hidden edits get no layout row, yet they must exist because they alone are bound to
    // VC_INTER_CODE and VC_RELATIVE_INTER_CODE.
    edtInterCode->hide();
    edtRelInterCode->hide();
    for (QWidget* required :
         std::initializer_list<QWidget*>{fmMarket, fmStockCode, fmDicDrType, edtDepositRatio, fmDepositBank}) {
        // The list holds plain widgets, so the cast crosses over to the control interface; a
        // widget added to it must also be a TQmControl, or the cast yields null.
        dynamic_cast<TQmControl*>(required)->setAllowEmpty(false);
    }
    fmStockCode->SetCheckExist(true);
    fmRelStockCode->SetCheckExist(true);
    edtDepositRatio->SetKind(heNumeric);
    edtDepositRatio->SetNumericPrec(8);
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
        {"交易市场:", fmMarket},        {"证券代码:", fmStockCode},        {"DR类型:", fmDicDrType},
        {"对应交易市场:", fmRelMarket}, {"对应证券代码:", fmRelStockCode}, {"存托比例:", edtDepositRatio},
        {"存托银行:", fmDepositBank},   {"参与类型:", fmParticipateType},  {"DR等级:", fmDrRate},
        {"有效标志:", fmValid}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
    fmMarket->setOnChange([this] {
        fmStockCode->SetMarkets(fmMarket->GetValue());
        // An empty picker leaves the hidden key as it was; a code still held after the market
        // change is copied again.
        if (!fmStockCode->GetInterCode().isEmpty()) {
            edtInterCode->SetAsString(fmStockCode->GetInterCode());
        }
    });
    fmStockCode->setOnValidate([this] { return fmStockCodeValidate(); });
    fmRelMarket->setOnChange([this] { fmRelMarketChange(); });
    fmRelStockCode->setOnValidate([this] { return fmRelStockCodeValidate(); });
}

void TDrInfoEditForm::DoFormInit() {
    for (TfmListFrame* market : {fmMarket, fmRelMarket}) {
        market->SetDataSource(MarketSource(DrMarketAllowed));
        market->Refresh();
    }
    fmDicDrType->Refresh();
    fmDepositBank->SetDataSource(SelectSource([] {
        return QStringLiteral(
            "select l_issuer_id,vc_issuer_name from tissuer where c_issuer_type = '2' order by vc_issuer_code");
    }));
    fmDepositBank->Refresh();
    // The leading entry has an empty code, so the participation type can be left blank, while
    // level and validity start at "0" and "1".
    fmParticipateType->SetItems(QStringList{QStringLiteral("|")} + DrParticipationItems());
    fmDrRate->SetItems(DrRateItems());
    fmDrRate->SetValue(QStringLiteral("0"));
    fmValid->SetItems(DrValidItems());
    fmValid->SetValue(QStringLiteral("1"));
    edtDepositRatio->SetMax(99999999.99999999);
}

bool TDrInfoEditForm::fmStockCodeValidate() {
    const QString interCode = fmStockCode->GetInterCode();
    edtInterCode->SetAsString(interCode);
    // The preset is for a new receipt only. During OK it is skipped, otherwise a related security
    // the user had just replaced would be set back to the code stored in the security's master
    // data.
    if (Mode != TEditMode::Add || m_okProcessing || interCode.isEmpty()) {
        return true;
    }
    const QString assigned = StockInfoA(interCode).vc_assign_code.trimmed();
    if (!assigned.isEmpty()) {
        // The related code has to be in the hidden edit before the market changes, since
        // fmRelMarketChange reads it there to select the security.
        edtRelInterCode->SetAsString(assigned);
        fmRelMarket->SetValue(StockInfoA(assigned).c_market_no);
        fmRelMarketChange();
    }
    return true;
}

void TDrInfoEditForm::fmRelMarketChange() {
    fmRelStockCode->SetMarkets(fmRelMarket->GetValue());
    fmRelStockCode->Refresh();
    const QString related = edtRelInterCode->GetAsString();
    // The remembered code is selected again only if its security belongs to the chosen market.
    // With a related security of market "1", choosing "2" selects nothing, and going back to "1"
    // brings it back as long as the hidden edit was not changed.
    if (!related.isEmpty() && StockInfoA(related).c_market_no == fmRelMarket->GetValue()) {
        fmRelStockCode->SetInterCode(related);
    }
}

bool TDrInfoEditForm::fmRelStockCodeValidate() {
    // With no related security chosen the receipt points to its own security, so the column is
    // filled and the list's join on the related code still finds a row.
    const QString related = fmRelStockCode->valueAsString().trimmed().isEmpty() ? edtInterCode->GetAsString()
                                                                                : fmRelStockCode->GetInterCode();
    edtRelInterCode->SetAsString(related);
    return true;
}

void TDrInfoEditForm::DoModifyInit() {
    // Both lookups start from the hidden edits, so the row must already be loaded into them. The
    // market and security are locked afterwards because they determine the key.
    const RStockInfo dr = StockInfoA(edtInterCode->GetAsString());
    fmMarket->SetValue(dr.c_market_no);
    fmStockCode->SetMarkets(dr.c_market_no);
    fmStockCode->SetInterCode(dr.vc_inter_code);
    m_savedAssignCode = dr.vc_assign_code;
    const RStockInfo related = StockInfoA(edtRelInterCode->GetAsString());
    fmRelMarket->SetValue(related.c_market_no);
    fmRelMarketChange();
    fmMarket->SetReadOnly(true);
    fmStockCode->SetReadOnly(true);
}

QString TDrInfoEditForm::assignCodeSQL() const {
    const QString related = QuotedStr(edtRelInterCode->GetAsString());
    const QString dr = QuotedStr(edtInterCode->GetAsString());
    // Each statement ends with its own semicolon so the two can be run as one text. The second has
    // no date condition and therefore changes the rows of all dates.
    return QStringLiteral(" update tstockinfo set vc_assign_code = ") + related +
           QStringLiteral(" where vc_inter_code = ") + dr + u';' +
           QStringLiteral(" update tstockmarketinfo set vc_assign_code = ") + related +
           QStringLiteral(" where vc_inter_code = ") + dr + u';';
}

void TDrInfoEditForm::btnOkClick(QObject* sender) {
    m_okProcessing = true;
    // The picker may have been cleared without being validated, so the related code is taken over
    // once more before the base class saves and asks for the extra SQL.
    fmRelStockCodeValidate();
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
    m_okProcessing = false;
    // Other clients are told only after a successful save, as a message about a failed one would
    // announce a change that did not happen.
    if (SaveSucceeded() && (Mode == TEditMode::Add || Mode == TEditMode::Modify)) {
        SysSendMsg(QStringLiteral("TStockInfo|") + edtInterCode->GetAsString(), 0);
    }
}
