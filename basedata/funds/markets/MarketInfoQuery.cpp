/*
 * Asks for the filter of the market list: each control carries its column and comparison in its
 * binding text, such as "vc_market_char|LIKE", and the constructor finishes the setup before
 * DoFormInit refreshes the two dictionary pickers.
 */
#include "basedata/funds/markets/MarketInfoQuery.h"

#include <QFormLayout>

#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"

namespace {

// Writes the trimmed text back when editing finishes, so " SH" becomes "SH" and stray blanks do
// not enter the LIKE comparison. With the edit as context object, the connection ends together
// with it.
void trimOnLeave(TQmEdit* edit) {
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit] { edit->SetAsString(edit->text().trimmed()); });
}

} // namespace

TMarketInfoQueryForm::TMarketInfoQueryForm(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner),
      edtMarketChar(NewBoundControl<TQmEdit>(pnlCtl, "edtMarketChar", "vc_market_char|LIKE")),
      edtMarketName(NewBoundControl<TQmEdit>(pnlCtl, "edtMarketName", "vc_market_name|LIKE")),
      fmDicCountry(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicCountry", "vc_country_no|IN")),
      fmDicMarketType(NewBoundControl<TfmDictionary>(pnlCtl, "fmDicMarketType", "c_market_type|IN")) {
    setObjectName(QStringLiteral("frmMarketInfoQuery"));
    edtMarketChar->SetMaxLength(2);
    edtMarketName->SetMaxLength(16);
    trimOnLeave(edtMarketChar);
    trimOnLeave(edtMarketName);
    fmDicCountry->SetDictionaryNo(110002);
    fmDicCountry->SetMultiSelect(true);
    fmDicCountry->SetCaption(QStringLiteral("国家/地区:"));
    fmDicMarketType->SetDictionaryNo(10085);
    fmDicMarketType->SetMultiSelect(true);
    fmDicMarketType->SetCaption(QStringLiteral("交易市场类别:"));
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("市场简码"), edtMarketChar);
    layout->addRow(QStringLiteral("市场简称"), edtMarketName);
    // The pickers carry their own captions, so each takes a whole row without a label.
    layout->addRow(fmDicCountry);
    layout->addRow(fmDicMarketType);
}

void TMarketInfoQueryForm::DoFormInit() {
    fmDicCountry->Refresh();
    fmDicMarketType->Refresh();
}
