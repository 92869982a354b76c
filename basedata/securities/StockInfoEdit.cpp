// The security edit dialog.
#include "basedata/securities/StockInfoEdit.h"

#include <QFormLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "basedata/securities/SecurityPickers.h"
#include "common/InterCode.h"
#include "common/SysMgrPublic.h"
#include "common/SysPublic.h"
#include "common/qmComm.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/memtable/Tabmem.h"

namespace {

TQmEdit* edit(QWidget* parent, const char* name, const char* keyword, int maxLength = 0) {
    auto* control = NewBoundControl<TQmEdit>(parent, name, keyword);
    if (maxLength > 0) {
        control->SetMaxLength(maxLength);
    }
    return control;
}

TQmEdit* number(QWidget* parent, const char* name, const char* keyword, int decimals) {
    auto* control = NewBoundControl<TQmEdit>(parent, name, keyword);
    control->SetKind(heNumeric);
    control->SetNumericPrec(decimals);
    return control;
}

/// A linked code: exactly eight characters.
TQmEdit* code(QWidget* parent, const char* name, const char* keyword) {
    TQmEdit* control = edit(parent, name, keyword, 8);
    control->SetMinLength(8);
    return control;
}

QWidget* sheet(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    tabs->addTab(page, caption);
    return page;
}

void addRows(QWidget* page, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
    auto* layout = new QFormLayout(page);
    for (const auto& [caption, control] : rows) {
        layout->addRow(QString::fromUtf8(caption), control);
    }
}

/// A ratio as stored (a fraction) shown in percent, and back.
QString percentText(const QString& stored) {
    return QString::number(stored.toDouble() * 100, 'g', 15);
}

} // namespace

TStockInfoEditForm::TStockInfoEditForm(QWidget* owner)
    : TfrmBaseMgntOptTemplate(owner), pgcStock(new QTabWidget(pnlCtl)),
      tsBase(sheet(pgcStock, "tsBase", QStringLiteral("基本信息"))),
      tsOther(sheet(pgcStock, "tsOther", QStringLiteral("其他信息"))),
      tsQuote(sheet(pgcStock, "tsQuote", QStringLiteral("行情信息"))),
      fmMarket1(NewBoundControl<TfmListFrame>(tsBase, "fmMarket1", "c_market_no")),
      fmStockType1(NewBoundControl<TfmListFrame>(tsBase, "fmStockType1", "c_stock_type")),
      fmDicAssetClass(NewBoundControl<TfmDictionary>(tsBase, "fmDicAssetClass", "c_asset_class")),
      edtReportCode(edit(tsBase, "edtReportCode", "vc_report_code")),
      edtInterCode(code(tsBase, "edtInterCode", "vc_inter_code")),
      edtStockName(edit(tsBase, "edtStockName", "vc_stock_name", 100)),
      edtFrozenCode(code(tsBase, "edtFrozenCode", "vc_frozen_code")),
      edtRelativeFrozenCode(code(tsBase, "edtRelativeFrozenCode", "vc_relative_frozen_code")),
      edtAssignCode(code(tsBase, "edtAssignCode", "vc_assign_code")),
      edtAssetRelativeCode(code(tsBase, "edtAssetRelativeCode", "vc_asset_relative_code")),
      edtMatchRelative1Code(code(tsBase, "edtMatchRelative1Code", "vc_match_relative1_code")),
      edtMatchRelative2Code(code(tsBase, "edtMatchRelative2Code", "vc_match_relative2_code")),
      edtReferenceFaCode(edit(tsBase, "edtReferenceFaCode", "VC_REFERENCE_FA_CODE", 8)),
      edtAccountantCode(edit(tsBase, "edtAccountantCode", "vc_accountant_stock_code", 6)),
      fmDicMixedType(NewBoundControl<TfmDictionary>(tsBase, "fmDicMixedType", "vc_mixed_type")),
      fmDicBusinClasses(NewBoundControl<TfmDictionary>(tsBase, "fmDicBusinClasses", "vc_busin_classes")),
      edtUpRatio(number(tsOther, "edtUpRatio", "en_uplimited_ratio", 6)),
      edtDownRatio(number(tsOther, "edtDownRatio", "en_downlimited_ratio", 6)),
      edtFaceValues(number(tsOther, "edtFaceValues", "en_face_values", 4)),
      edtYesterdayClosePrice(number(tsQuote, "edtYesterdayClosePrice", "en_yesterday_close_price", 8)),
      edtLastPrice(number(tsQuote, "edtLastPrice", "en_last_price", 8)),
      edtAvgPrice(number(tsQuote, "edtAvgPrice", "en_avg_price", 8)),
      edtFairprice2(number(tsQuote, "edtFairprice2", "en_fair_price2", 8)) {
    setObjectName(QStringLiteral("StockInfoEditForm"));
    fmDicAssetClass->SetDictionaryNo(10036);
    fmDicAssetClass->SetReadOnly(true);
    fmDicMixedType->SetDictionaryNo(10073);
    fmDicMixedType->SetMultiSelect(true);
    fmDicBusinClasses->SetDictionaryNo(40396);
    fmDicBusinClasses->SetMultiSelect(true);
    fmDicBusinClasses->setToolTip(QStringLiteral("交易的业务分类为空时表示不做限制"));
    edtInterCode->setReadOnly(true);
    for (TQmEdit* required : {edtReportCode, edtStockName}) {
        required->setAllowEmpty(false);
    }
    addRows(tsBase, {{"交易市场", fmMarket1},
                     {"证券类别", fmStockType1},
                     {"资产类别", fmDicAssetClass},
                     {"证券代码:", edtReportCode},
                     {"证券内码", edtInterCode},
                     {"证券名称", edtStockName},
                     {"委托冻结代码", edtFrozenCode},
                     {"关联冻结代码", edtRelativeFrozenCode},
                     {"风控关联代码", edtAssignCode},
                     {"估值关联代码", edtAssetRelativeCode},
                     {"配对代码[1]", edtMatchRelative1Code},
                     {"配对代码[2]", edtMatchRelative2Code},
                     {"参考估值代码", edtReferenceFaCode},
                     {"杂项分类", fmDicMixedType},
                     {"证券会计编码", edtAccountantCode},
                     {"交易的业务分类", fmDicBusinClasses}});
    addRows(tsOther, {{"涨停板比例", edtUpRatio}, {"跌停板比例", edtDownRatio}, {"面值", edtFaceValues}});
    addRows(tsQuote, {{"昨收盘价", edtYesterdayClosePrice},
                      {"最新价格", edtLastPrice},
                      {"平均价格", edtAvgPrice},
                      {"公允价2", edtFairprice2}});
    auto* layout = new QVBoxLayout(pnlCtl);
    layout->addWidget(pgcStock);
    fmMarket1->setOnChange([this] { fmMarket1Change(); });
    fmStockType1->setOnChange([this] { fmStockType1Change(); });
    edtReportCode->setOnValidate([this] { return edtReportCodeValidate(); });
    edtStockName->setOnValidate([this] { return edtStockNameValidate(); });
}

bool TStockInfoEditForm::addLike() const {
    return Mode == 1 || (Mode == 5 && GetInputFlag() == u"1" && Param30101);
}

void TStockInfoEditForm::DoFormInit() {
    fmMarket1->SetDataSource(MarketSource([](const QString&) { return true; }));
    fmStockType1->SetDataSource(StockTypeSource([this] { return QStringList{fmMarket1->GetValue()}; },
                                                [] { return QStringList(); }, [](const QString&) { return true; }));
    if (Mode == 1) {
        edtUpRatio->SetAsString(QStringLiteral("10"));
        edtDownRatio->SetAsString(QStringLiteral("10"));
    }
}

void TStockInfoEditForm::DoAddInit() {
    fmMarket1->SetValue(QStringLiteral("1"));
    fmMarket1Change();
    fmStockType1->SetValue(QStringLiteral("1"));
    fmStockType1Change();
}

void TStockInfoEditForm::DoAfterLoadRecord() {
    for (TQmEdit* ratio : {edtUpRatio, edtDownRatio}) {
        ratio->SetAsString(percentText(ratio->GetAsString()));
    }
}

void TStockInfoEditForm::fmMarket1Change() {
    fmStockType1->Refresh();
    if (addLike()) {
        edtInterCode->setReadOnly(fmMarket1->GetValue() != u"5");
    }
}

void TStockInfoEditForm::fmStockType1Change() {
    const RStockType type = StockTypeA(fmMarket1->GetValue(), fmStockType1->GetValue());
    fmDicAssetClass->SetValue(type.c_asset_class);
    if (!addLike()) {
        return;
    }
    edtFaceValues->SetAsFloat(type.en_face_values);
    const QString face = edtFaceValues->GetAsString();
    if (type.c_asset_class == u"4") {
        edtLastPrice->SetAsString(face);
        edtAvgPrice->SetAsString(face);
        return;
    }
    QString price = QStringLiteral("0");
    if (type.c_asset_class == u"3") {
        price = face.isEmpty() || type.en_face_values == 0 ? QStringLiteral("100") : face;
    }
    for (TQmEdit* edit : {edtLastPrice, edtAvgPrice, edtYesterdayClosePrice, edtFairprice2}) {
        edit->SetAsString(price);
    }
}

bool TStockInfoEditForm::edtReportCodeValidate() {
    if (Mode != 1) {
        return true;
    }
    QString interCode;
    ReportCodeToInterCode(edtReportCode->GetAsString().trimmed(), fmMarket1->GetValue(), fmStockType1->GetValue(),
                          interCode);
    if (interCode.isEmpty()) {
        ShowWarningBox(QStringLiteral("生成内码失败！"));
        return false;
    }
    setInterCode(interCode);
    return edtStockName->validate();
}

void TStockInfoEditForm::setInterCode(const QString& interCode) {
    edtInterCode->SetAsString(interCode);
    edtAccountantCode->SetAsString(interCode.left(6));
}

bool TStockInfoEditForm::edtStockNameValidate() {
    if (!addLike()) {
        return true;
    }
    const QString interCode = edtInterCode->GetAsString();
    const RLinkCode link = MatchStockModel(edtReportCode->GetAsString().trimmed(), edtStockName->GetAsString(),
                                           fmMarket1->GetValue(), interCode, LoadStockModels());
    edtFrozenCode->SetAsString(link.EntrustFrozenCode);
    edtRelativeFrozenCode->SetAsString(link.EntrustRelaFrozenCode);
    edtAssignCode->SetAsString(link.AssignCode);
    edtAssetRelativeCode->SetAsString(link.AssetRelativeCode);
    edtMatchRelative1Code->SetAsString(link.MatchRelative1Code);
    edtMatchRelative2Code->SetAsString(link.MatchRelative2Code);
    edtUpRatio->SetAsFloat(link.UpLimitedRatio * 100);
    edtDownRatio->SetAsFloat(link.DownLimitedRatio * 100);
    edtReferenceFaCode->SetAsString(interCode);
    fmDicMixedType->SetValue(link.MixedTypes);
    fmDicBusinClasses->SetValue(link.BusinClasses);
    return true;
}

int TStockInfoEditForm::DoCheckInput() {
    const QString market = fmMarket1->GetValue();
    const QString report = edtReportCode->GetAsString();
    const int count = ExecuteSQL(QStringLiteral("select count(*) from tstockinfo  where c_market_no = ") +
                                 QuotedStr(market) + QStringLiteral(" and vc_report_code = ") + QuotedStr(report) +
                                 QStringLiteral(" and vc_inter_code <> ") + QuotedStr(edtInterCode->GetAsString()))
                          .toInt();
    if (count > 0) {
        ShowInfoBox(QStringLiteral("与交易市场 ") + market + QStringLiteral(" 对应的证券代码 ") + report +
                    QStringLiteral(" 已经存在，请重新输入！"));
        return 0;
    }
    return 1;
}

int ShowStockInfoEditDlg(QString& key, const TEditDlgParams& params, const TSQLParams& tables, int flags,
                         TMgntLogs& logs) {
    return ShowEditDialog<TStockInfoEditForm>(key, params, tables, (flags & 0xFF) != 0, (flags >> 8 & 0xFF) != 0,
                                              (flags >> 16) != 0, logs);
}
