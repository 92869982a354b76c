// The combi dialog: its controls, its set-up when it opens in either mode, the layout and the field rules.
#include "structure/combi/CombiEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "structure/combi/CombiEditRules.h"
#include "structure/common/ArrangeControls.h"
#include "structure/common/AssetOptControls.h"
#include "structure/common/AssetOptSQL.h"

namespace {

constexpr int kPickerWidth = 250;
constexpr int kEditWidth = 150;
constexpr int kTopHeight = 50;
constexpr int kBottomHeight = 40;

QString text(const TQMQuery* query, const char* field) {
    return query->FieldByName(QString::fromLatin1(field))->AsString();
}

/// The asset units of attribute '2', read once for every listed combi.
QSet<int> collateralUnits() {
    QSet<int> units;
    for (const auto query = ExecuteSQLQuery(QStringLiteral("select l_asset_id from tasset where c_credit_asset = '2'"));
         !query->Eof(); query->Next()) {
        units.insert(int(query->Fields(0)->AsInteger()));
    }
    return units;
}

} // namespace

TCombiEditForm::TCombiEditForm(QWidget* owner)
    : TQMForm(owner), lblTitle(new QLabel(this)), lblTitleDetail(new QLabel(this)), pnlMain(new QWidget(this)),
      btnOk(new QPushButton(QStringLiteral("确定"), this)), btnCancel(new QPushButton(QStringLiteral("取消"), this)) {
    setObjectName(QStringLiteral("CombiEditForm"));
    setWindowTitle(QStringLiteral("组合维护"));
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitleDetail->setObjectName(QStringLiteral("lblTitleDetail"));
    pnlMain->setObjectName(QStringLiteral("pnlMain"));
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buildPanel();
    buildLayout();
    connectRules();
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
}

void TCombiEditForm::buildPanel() {
    TAssetPageBuilder page(pnlMain, kPickerWidth, kEditWidth);
    fmFund = page.picker<TfmFund>("fmFund", QStringLiteral("@JJ@编号:"), 0);
    fmFundCode = page.picker<TfmListFrame>("fmFundCode", QStringLiteral("@JJ@代码:"), 1);
    fmAsset = page.picker<TfmAsset>("fmAsset", QStringLiteral("资产单元:"), 2);
    fmAssetNo = page.picker<TfmListFrame>("fmAssetNo", QStringLiteral("资产单元编号:"), 3);
    edtCombiNo = page.edit("edtCombiNo", QStringLiteral("组合编号:"), 4, 16);
    edtCombiName = page.edit("edtCombiName", QStringLiteral("组合名称:"), 6, 64);
    fmDictStatus = page.picker<TfmDictionary>("fmDictStatus", QStringLiteral("组合状态:"), 8);
    fmDictCombiClass = page.picker<TfmDictionary>("fmDictCombiClass", QStringLiteral("组合类型:"), 9);
    edtcombiidentifier = page.edit("edtcombiidentifier", QStringLiteral("组合分类标识:"), 10, 20);
    fmDictInvestType = page.picker<TfmDictionary>("fmDictInvestType", QStringLiteral("投资类型:"), 12);
    fmdctFuturesInvestType = page.picker<TfmDictionary>("fmdctFuturesInvestType", QStringLiteral("期货投资类型:"), 13);
    fmdicpermitmarket = page.picker<TfmListFrame>("fmdicpermitmarket", QStringLiteral("允许投资的市场:"), 14);
    fmdicbusinclass = page.picker<TfmDictionary>("fmdicbusinclass", QStringLiteral("允许投资的业务分类:"), 15);
    fmDicexponent = page.picker<TfmListFrame>("fmDicexponent", QStringLiteral("对应指数:"), 16);
    fmStockType = page.picker<TfmListFrame>("fmStockType", QStringLiteral("证券类别权限:"), 17);
    fmEntrustDirection = page.picker<TfmListFrame>("fmEntrustDirection", QStringLiteral("委托方向权限:"), 18);
    edtFundValueRatio = page.edit("edtFundValueRatio", QStringLiteral("净值比例:"), 19, 20, QStringLiteral(" % "));
    fmdctPermitApplyBussin = page.picker<TfmListFrame>("fmdctPermitApplyBussin", QStringLiteral("允许的申购业务:"), 22);
    fmdctInApplyDivide = page.picker<TfmListFrame>("fmdctInApplyDivide", QStringLiteral("网上申购允许投资的维度:"), 23);
    fmdctOutApplyDivide =
        page.picker<TfmListFrame>("fmdctOutApplyDivide", QStringLiteral("网下申购允许投资的维度:"), 24);
    chkShareCombi = new QCheckBox(QStringLiteral("共用组合模板"), pnlMain);
    chkShareCombi->setObjectName(QStringLiteral("chkShareCombi"));
    chkShareCombi->resize(kEditWidth, 22);
    SetControlTag(chkShareCombi, 25);
    auto* templateLabel = new QLabel(QStringLiteral("组合模板:"), pnlMain);
    templateLabel->setObjectName(QStringLiteral("lblCombiTemplate"));
    templateLabel->adjustSize();
    SetControlTag(templateLabel, 26);
    cboCombiTemplate = new TQmComboBox(pnlMain);
    cboCombiTemplate->setObjectName(QStringLiteral("cboCombiTemplate"));
    cboCombiTemplate->resize(kEditWidth, 22);
    SetControlTag(cboCombiTemplate, 27);
    fmFairTrade = page.picker<TfmListFrame>("fmFairTrade", QStringLiteral("参与公平交易:"), 28);
    fmdRiskGroup = page.picker<TfmListFrame>("fmdRiskGroup", QStringLiteral("风控组合组:"), 29);
    fmBidCombi = page.picker<TfmCombi>("fmBidCombi", QStringLiteral("期权标的组合:"), 30);
    fmZRTbidCombi = page.picker<TfmCombi>("fmZRTbidCombi", QStringLiteral("转融通担保品组合:"), 31);
    edtMemo = page.edit("edtMemo", QStringLiteral("备    注:"), 32, 128);
    edtCombiNo->setAllowEmpty(false);
    edtCombiNo->SetMinLength(1);
    edtCombiNo->setToolTip(QStringLiteral("组合编号长度应该为1~8位"));
    edtFundValueRatio->SetKind(heNumeric);
    edtFundValueRatio->SetNumericPrec(6);
    edtFundValueRatio->SetMin(0);
    edtFundValueRatio->SetMax(100);
    edtFundValueRatio->SetAsFloat(0);
    fmdicpermitmarket->setToolTip(QStringLiteral("为空时表示不做限制"));
    for (TfmListFrame* several :
         {fmdicpermitmarket, static_cast<TfmListFrame*>(fmdicbusinclass), fmStockType, fmEntrustDirection,
          fmdctPermitApplyBussin, fmdctInApplyDivide, fmdctOutApplyDivide}) {
        several->SetMultiSelect(true);
    }
    fmDictStatus->setAllowEmpty(false);
    fmDictCombiClass->setAllowEmpty(false);
    fmdctFuturesInvestType->setAllowEmpty(false);
    fmFairTrade->setAllowEmpty(false);
}

void TCombiEditForm::buildLayout() {
    auto* top = new QWidget(this);
    top->setFixedHeight(kTopHeight);
    auto* titles = new QVBoxLayout(top);
    titles->addWidget(lblTitle);
    titles->addWidget(lblTitleDetail);
    auto* bottom = new QWidget(this);
    bottom->setFixedHeight(kBottomHeight);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(pnlMain, 1);
    layout->addWidget(bottom);
}

void TCombiEditForm::connectRules() {
    fmFund->setOnChange(reported([this] {
        fmAsset->SetFundID(fmFund->GetValue());
        fmAsset->Refresh();
    }));
    connect(chkShareCombi, &QCheckBox::clicked, this, reported([this] { chkShareCombiClick(); }));
    fmDictCombiClass->setOnChange(reported([this] { fmDictCombiClassChange(); }));
    edtCombiNo->setOnValidate([this] { return edtCombiNoValidate(); });
    fmDictStatus->setOnValidate([this] { return fmDictStatusValidate(); });
    fmdicbusinclass->setOnValidate([this] { return fmdicbusinclassValidate(); });
}

void TCombiEditForm::FormCreate() {
    m_envOrgId = QString::number(qEnvironmentVariable("l_org_id").toInt());
    m_envDeptId = QString::number(qEnvironmentVariable("l_dept_id").toInt());
    fmFund->Refresh();
    fmFundCode->Refresh();
    fmFund->SetReadOnly(true);
    fmFund->setEnabled(false);
    fmFundCode->SetReadOnly(true);
    fmFundCode->setEnabled(false);
    fmAsset->SetReadOnly(true);
    fmAssetNo->SetReadOnly(true);
    fmAssetNo->setEnabled(false);
    fmDictInvestType->setAllowEmpty(GetSysParameter(40303, "2") != u"1");
    fmdctFuturesInvestType->SetDictionaryNo(40351);
    fmdctFuturesInvestType->SetExcludeItems(QString());
    fmdctFuturesInvestType->SetDataSource([] { return DictionaryPairs(40351, QStringLiteral("a,b,c")); });
    fmdctFuturesInvestType->Refresh();
    fmDictStatus->SetDictionaryNo(40302);
    fmDictCombiClass->SetDictionaryNo(40301);
    fmdctPermitApplyBussin->SetItems({QStringLiteral("1|网下申购"), QStringLiteral("2|网上申购")});
    fmdctPermitApplyBussin->SetSeparatorMode(0);
    const QString dimensions = QStringLiteral("select t.vc_trade_no,t.vc_trade_name from ttradetypes t where "
                                              "t.c_trade_type='0'  order by t.vc_trade_no asc ");
    for (TfmListFrame* dimension : {fmdctInApplyDivide, fmdctOutApplyDivide}) {
        dimension->SetDataSource([dimensions] { return SelectPairs(dimensions); });
        dimension->Refresh();
    }
    fmFairTrade->SetItems(YesNoItems());
    fmFairTrade->SetValue(GetSysParameter(20209, "").isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    if (GetSysParameter(60765, false)) {
        fmdRiskGroup->SetDataSource([sql = CombiRiskGroupSQL(GetLoginOperNo())] { return SelectPairs(sql); });
        fmdRiskGroup->Refresh();
    }
    fmDicexponent->SetDataSource([] {
        return SelectPairs(
            QStringLiteral("select a.l_serial_id,a.vc_trade_name from ttradetypes a where c_trade_type ='3'"));
    });
    fmDicexponent->Refresh();
}

QString TCombiEditForm::assetAttribute() const {
    return ExecuteSQL(QStringLiteral("select c_credit_asset from tasset where l_asset_id = ") + AssetId)
        .toString()
        .trimmed();
}

void TCombiEditForm::FormShow() {
    TQMForm::FormShow();
    if (Mode == TEditMode::Modify) {
        AssetId = QString::number(CombiA(CombiId.toInt()).l_asset_id);
    }
    const RAsset asset = AssetA(AssetId.toInt());
    const RFundInfo fund = FundInfoA(asset.l_fund_id);
    m_orgId = QString::number(fund.l_org_id);
    const auto org = ExecuteSQLQuery(
        QStringLiteral("select vc_busin_classes,vc_stocktype_right,vc_permit_market from torganizationinfo "
                       "where l_org_id = ") +
        m_orgId);
    const QString busin = org->Eof() ? QString() : text(org.get(), "vc_busin_classes");
    const QString attributeClasses = AttributeBusinessClasses(assetAttribute());
    fmdicbusinclass->SetDictionaryNo(40396);
    fmdicbusinclass->SetDataSource(
        [only = attributeClasses.isEmpty() ? busin : attributeClasses] { return DictionaryPairs(40396, only); });
    fmdicbusinclass->Refresh();
    const QString stockTypes = org->Eof() ? QString() : text(org.get(), "vc_stocktype_right");
    fmStockType->SetDataSource([stockTypes] { return StockTypePairs(QString(), stockTypes); });
    fmStockType->Refresh();
    const QString directions =
        ExecuteSQL(QStringLiteral("select vc_entrdire_right from  TORGANIZATIONINFO where l_org_id = ") + m_orgId)
            .toString();
    fmEntrustDirection->SetDataSource([directions] {
        QList<QPair<QString, QString>> offered;
        for (const auto& pair : EntrustDirectionPairs(QString(), QString())) {
            if (directions.trimmed().isEmpty() || directions.split(u',').contains(pair.first)) {
                offered.append(pair);
            }
        }
        return offered;
    });
    fmEntrustDirection->Refresh();
    fmDictInvestType->SetDictionaryNo(40351);
    fmDictInvestType->SetExcludeItems(QStringLiteral("a,b,c"));
    fmDictInvestType->Refresh();
    layoutPanel();
    fmdctFuturesInvestType->Refresh();
    if (Mode == TEditMode::Modify) {
        showModify();
    } else {
        showAdd();
    }
    showLast();
}

void TCombiEditForm::layoutPanel() {
    const bool riskGroups =
        GetSysParameter(60765, false) &&
        ExecuteSQL(QStringLiteral("select count(*) l_count from taccountgrouptype a where a.c_group_type='e'"))
                .toInt() > 0;
    m_hiddenTags =
        CombiHiddenTags({Mode == TEditMode::Add, GetSysParameter(40301, "0"), GetSysParameter(20209, "").isEmpty(),
                         GetSysParameter(60890, false), GetSysParameter(60959, false), riskGroups});
    TArrangeSpec arrangement;
    InitArrangeSpec(arrangement);
    arrangement.HeightRows = 1;
    arrangement.LeftRows = 0;
    arrangement.FirstTop = 8;
    arrangement.LeftColumnEdge = 255;
    arrangement.RightColumnEdge = 524;
    arrangement.RowHeight = 28;
    arrangement.EditWidth = edtCombiNo->width();
    arrangement.ExtraHeight = kBottomHeight + kTopHeight + 33;
    ArrangeControlsByTag(m_hiddenTags, arrangement, pnlMain);
    const int rows = (arrangement.LeftRows > 0 ? arrangement.LeftRows : arrangement.HeightRows) + 1;
    pnlMain->setFixedSize(600, rows * arrangement.RowHeight + arrangement.FirstTop + 8);
    resize(620, pnlMain->height() + kTopHeight + kBottomHeight + 20);
}

void TCombiEditForm::loadMarkets() {
    const QString area =
        ExecuteSQL(QStringLiteral("select t.c_invest_area from tasset t where t.l_asset_id=") + AssetId).toString();
    const QString sql =
        QStringLiteral(" select a.c_market_no,a.vc_market_name from tmarketinfo a,tfundinfo b  where "
                       "instr(b.vc_permit_market,a.c_market_no)>0 and b.l_fund_id = ") +
        FundId +
        (area == u"1" ? QStringLiteral(" and a.vc_country_no='CN' ") : QStringLiteral(" and a.vc_country_no<>'CN' ")) +
        QStringLiteral(" order by a.c_market_no asc");
    fmdicpermitmarket->SetDataSource([sql] { return SelectPairs(sql); });
    fmdicpermitmarket->SetSeparatorMode(0);
    fmdicpermitmarket->Refresh();
}

void TCombiEditForm::limitCollateral() {
    const QStringList items = fmZRTbidCombi->Items();
    const QSet<int> units = collateralUnits();
    QStringList kept;
    for (int i = 0; i < items.size(); ++i) {
        const QString id = items[i].section(u'|', 2, 2);
        if (i == 0 || (id != CombiId && units.contains(CombiA(id.toInt()).l_asset_id))) {
            kept.append(items[i]);
        }
    }
    fmZRTbidCombi->SetItems(kept);
}
