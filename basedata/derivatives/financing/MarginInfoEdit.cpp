/*
 * Edits one margin ratio for a security and the broker or bank it comes from. The source type
 * decides which list the source picker offers. Two hidden edits bound to columns carry the
 * security's code and the date, and btnOkClick fills them before the base form takes over. The
 * ratio is shown in percent but stored as a fraction, and stampSQL supplies an extra statement
 * that sets the time on the saved entry.
 */
#include "basedata/derivatives/financing/MarginInfoEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "basedata/derivatives/DerivativeLists.h"
#include "basedata/derivatives/swaps/SwapLists.h"
#include "common/comm/qmComm.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"

QStringList SourceTypeItems() {
    return {QStringLiteral("1|券商"), QStringLiteral("2|托管行")};
}

// Brokers without a country are left out too, because in SQL a comparison of null with 'CN' is not
// true. A kind other than 1 or 2 leaves the picker's present list as it is.
void FillSources(TfmListFrame* picker, const QString& kind) {
    if (kind == u"1") {
        picker->SetItems(SelectItems(QStringLiteral("select a.vc_broker_no,a.vc_broker_name from tbroker a where "
                                                    "a.c_type in ('0','1') and a.vc_country_no <> 'CN'")));
    } else if (kind == u"2") {
        picker->SetItems(SelectItems(QStringLiteral("select a.l_bank_no,a.vc_bank_name from tbankinfo a")));
    }
}

TMarginInfoEditForm::TMarginInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), fmStock(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStock", "")),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "VC_INTER_CODE")),
      fmSourceType(NewBoundControl<TfmListFrame>(pnlCtl, "fmSourceType", "C_SOURCE_TYPE")),
      fmSource(NewBoundControl<TfmListFrame>(pnlCtl, "fmSource", "VC_SOURCE_NO")),
      edtMarginRate(NewBoundControl<TQmEdit>(pnlCtl, "edtMarginRate", "EN_MARGIN_RATE")),
      edtDate(NewBoundControl<TQmEdit>(pnlCtl, "edtDate", "L_DATE")) {
    setObjectName(QStringLiteral("frmMarginInfoEdit"));
    fmStock->SetCheckExist(true);
    edtInterCode->hide();
    edtDate->hide();
    fmSourceType->SetItems(SourceTypeItems());
    fmSourceType->setOnChange([this] { FillSources(fmSource, fmSourceType->GetValue()); });
    SetPercentEdit(edtMarginRate, 6, 0, 100, 14);
    for (TQmControl* required : std::initializer_list<TQmControl*>{fmStock, fmSource, edtMarginRate}) {
        required->setAllowEmpty(false);
    }
    auto* rateRow = new QWidget(pnlCtl);
    auto* rateLayout = new QHBoxLayout(rateRow);
    rateLayout->setContentsMargins(0, 0, 0, 0);
    edtMarginRate->setParent(rateRow);
    rateLayout->addWidget(edtMarginRate);
    rateLayout->addWidget(new QLabel(QStringLiteral("%"), rateRow));
    auto* layout = new QFormLayout(pnlCtl);
    layout->addRow(QStringLiteral("孖展标的:"), fmStock);
    layout->addRow(QStringLiteral("数据来源:"), fmSourceType);
    layout->addRow(QStringLiteral("机构编号:"), fmSource);
    layout->addRow(QStringLiteral("孖展比例"), rateRow);
}

void TMarginInfoEditForm::DoFormInit() {
    ChooseItem(fmSourceType, 0);
    // The list is filled directly, so a new entry has its sources even if choosing the first type
    // does not trigger the change callback.
    FillSources(fmSource, fmSourceType->GetValue());
}

void TMarginInfoEditForm::DoModifyInit() {
    // The stored source is saved before the picker gets the list for its type and is set again
    // afterwards, so refilling cannot lose it.
    const QString source = fmSource->GetValue();
    FillSources(fmSource, fmSourceType->GetValue());
    fmSource->SetValue(source);
    if (!edtInterCode->GetAsString().isEmpty()) {
        fmStock->SetInterCode(edtInterCode->GetAsString());
        GreyControl(fmStock);
    }
    // A stored 0.35 is shown as 35. SaveFieldValue applies the inverse factor, so the two factors
    // must be changed together.
    edtMarginRate->SetAsString(ScaledText(edtMarginRate->GetAsString(), 100));
}

void TMarginInfoEditForm::btnOkClick(QObject* sender) {
    edtDate->SetAsString(GetInitDateStr());
    // The security picker is bound to no column, so its code reaches VC_INTER_CODE only through
    // this hidden edit, which stampSQL reads as well.
    edtInterCode->SetAsString(fmStock->GetInterCode());
    TfrmBaseMgntOptTemplate::btnOkClick(sender);
}

QString TMarginInfoEditForm::SaveFieldValue(const QString& field, const QString& shown) const {
    // Entered and checked in percent, stored as a fraction.
    if (field.compare(QLatin1String("EN_MARGIN_RATE"), Qt::CaseInsensitive) == 0) {
        // An entered 35 is saved as 0.35; the column name is compared without regard to case.
        return ScaledText(shown, 0.01);
    }
    return TfrmBaseMgntOptTemplate::SaveFieldValue(field, shown);
}

QString TMarginInfoEditForm::GetAddExtraSQL() {
    return stampSQL();
}

QString TMarginInfoEditForm::GetModifyExtraSQL() {
    return stampSQL();
}

// The entry is found by source, source type and security code. The code comes from the hidden
// edit, so btnOkClick must have filled it first.
QString TMarginInfoEditForm::stampSQL() const {
    return QStringLiteral(" update tkrelmarginstock a set a.d_datetime=sysdate where a.vc_source_no=") +
           QuotedStr(fmSource->GetValue()) + QStringLiteral(" and a.c_source_type =") +
           QuotedStr(fmSourceType->GetValue()) + QStringLiteral(" and a.vc_inter_code=") +
           QuotedStr(edtInterCode->GetAsString()) + QStringLiteral(";");
}
