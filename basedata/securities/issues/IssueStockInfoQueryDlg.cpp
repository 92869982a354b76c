#include "basedata/securities/issues/IssueStockInfoQueryDlg.h"

#include <algorithm>

#include <QFormLayout>

#include "basedata/securities/SecurityPickers.h"
#include "basedata/securities/stockinfo/StockInfoEditControls.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/memtable/Tabmem.h"

TPickerSource IssueMarketSource() {
    return [] {
        QStringList markets = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6"),
                               QStringLiteral("j")};
        for (const auto& [market, name] : SelectSource([] {
                 return QStringLiteral(" select c_market_no, c_market_no from tmarketinfo where vc_country_no<>'CN' "
                                       "order by c_market_no");
             })()) {
            markets.append(market);
        }
        QList<QPair<QString, QString>> items;
        for (const QString& market : markets) {
            const RMarketInfo row = MarketInfoA(market);
            if (!row.c_market_no.isEmpty()) {
                items.append({market, row.vc_market_name});
            }
        }
        return items;
    };
}

TfrmIssueStockInfoQueryDlg::TfrmIssueStockInfoQueryDlg(QWidget* owner)
    : TfrmBaseMgntQryTemplate(owner), fmMarket(NewBoundControl<TfmListFrame>(pnlCtl, "fmMarket", "c_market_no|in|1")),
      fmStockType(NewBoundControl<TfmListFrame>(pnlCtl, "fmStockType", "c_stock_type|in|1")),
      fmIssuer(NewBoundControl<TfmListFrame>(pnlCtl, "fmIssuer", "l_issuer_id|in|0")),
      dtpBeginDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpBeginDate", "l_pay_limit_date|>=")),
      dtpEndDate(NewBoundControl<TQmDateTimePicker>(pnlCtl, "dtpEndDate", "l_pay_limit_date|<=")),
      fmStockCode(NewBoundControl<TfmWzStockCode>(pnlCtl, "fmStockCode", "vc_report_code|rightlike|1|0|")),
      edtInterCode(NewBoundControl<TQmEdit>(pnlCtl, "edtInterCode", "vc_inter_code")) {
    setObjectName(QStringLiteral("frmIssueStockInfoQueryDlg"));
    for (TfmListFrame* multi : {fmMarket, fmStockType, fmIssuer}) {
        multi->SetMultiSelect(true);
    }
    for (TQmDateTimePicker* date : {dtpBeginDate, dtpEndDate}) {
        date->SetShowCheckbox(true);
    }
    fmStockCode->SetCodeLength(20);
    fmStockCode->SetCheckExist(true);
    edtInterCode->hide();
    auto* layout = new QFormLayout(pnlCtl);
    const std::initializer_list<std::pair<const char*, QWidget*>> rows = {
        {"交易市场:", fmMarket},       {"证券类别:", fmStockType}, {"发 行 人:", fmIssuer},
        {"缴款截止日:", dtpBeginDate}, {"-->", dtpEndDate},        {"证券代码:", fmStockCode}};
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
    fmMarket->setOnChange([this] { fmStockCode->SetMarkets(fmMarket->GetValue()); });
    fmStockType->setOnChange([this] {
        fmStockCode->reset();
        fmStockCode->validate();
        fmStockCode->SetStockTypeLimit(fmStockType->GetValue());
    });
    dtpBeginDate->setOnChange([this] { dateTicked(dtpBeginDate, dtpEndDate); });
    dtpEndDate->setOnChange([this] { dateTicked(dtpEndDate, dtpBeginDate); });
    dtpEndDate->setOnValidate([this] { return dtpEndDateValidate(); });
    fmStockCode->setOnValidate([this] { return fmStockCodeValidate(); });
    connect(edtInterCode, &QLineEdit::textChanged, this, [this](const QString& interCode) {
        if (interCode != fmStockCode->GetInterCode()) {
            fmStockCode->SetInterCode(interCode);
        }
    });
}

void TfrmIssueStockInfoQueryDlg::DoFormInit() {
    TfrmBaseMgntQryTemplate::DoFormInit();
    fmMarket->SetDataSource(IssueMarketSource());
    const TPickerSource bondTypes =
        StockTypeSource([] { return QStringList(); }, [] { return QStringList{QStringLiteral("3")}; },
                        [](const QString&) { return true; });
    fmStockType->SetDataSource([bondTypes] {
        QList<QPair<QString, QString>> items = {{QStringLiteral("1"), QStringLiteral("股票")},
                                                {QStringLiteral("a"), QStringLiteral("申购")},
                                                {QStringLiteral("k"), QStringLiteral("债券申购")},
                                                {QStringLiteral("d"), QStringLiteral("增发")}};
        for (const auto& item : bondTypes()) {
            if (std::none_of(items.begin(), items.end(),
                             [&item](const auto& listed) { return listed.first == item.first; })) {
                items.append(item);
            }
        }
        std::sort(items.begin(), items.end());
        return items;
    });
    fmIssuer->SetDataSource(SelectSource([] {
        return QStringLiteral("select a.l_issuer_id, a.vc_issuer_name from tissuer a order by a.l_issuer_id desc ");
    }));
    fmStockCode->Refresh();
    for (TQmDateTimePicker* date : {dtpBeginDate, dtpEndDate}) {
        date->SetDateInt(GetInitDate());
        date->SetChecked(false);
    }
}

void TfrmIssueStockInfoQueryDlg::dateTicked(TQmDateTimePicker* clicked, TQmDateTimePicker* other) {
    if (other->Checked() != clicked->Checked()) {
        other->SetChecked(clicked->Checked());
    }
    other->reset();
}

bool TfrmIssueStockInfoQueryDlg::dtpEndDateValidate() {
    if (dtpBeginDate->Checked() && dtpEndDate->Checked() && dtpEndDate->DateInt() < dtpBeginDate->DateInt()) {
        ShowInfoBox(QStringLiteral("查询条件的缴款截止日的开始日期不能大于结束日期！"));
        return false;
    }
    return true;
}

bool TfrmIssueStockInfoQueryDlg::fmStockCodeValidate() {
    edtInterCode->SetAsString(fmStockCode->GetInterCode());
    return true;
}

void TfrmIssueStockInfoQueryDlg::btnOkClick() {
    if (!edtInterCode->GetAsString().isEmpty()) {
        fmStockCode->setHelpKeyword(QString());
    }
    TfrmBaseMgntQryTemplate::btnOkClick();
}
