// The equalisation tab of the operate-fund rights window: the source and target pickers, the source's rights
// list and the run, one transaction per operator.
#include <exception>
#include <memory>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "admin/operators/U_FundRights.h"
#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "framework/templates/PickerLists.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

TfmListFrame* single(QWidget* owner, const char* name, const QString& caption) {
    auto* created = new TfmListFrame(owner);
    created->setObjectName(QString::fromLatin1(name));
    created->SetCaption(caption);
    return created;
}

QString assetsOf(const QString& fund) {
    return QStringLiteral("select l_asset_id,vc_asset_name from tasset where l_fund_id = ") +
           QString::number(fund.toInt()) + QStringLiteral(" order by l_asset_id");
}

QString combisOf(const QString& asset) {
    return QStringLiteral("select l_combi_id,vc_combi_name from tcombi where l_asset_id = ") +
           QString::number(asset.toInt()) + QStringLiteral(" order by l_combi_id");
}

/// A chosen id, -1 for none.
int chosenId(const TfmListFrame* picker, const QString& what) {
    const QStringList ids = CheckedNumbers(picker->GetValue(), what);
    return ids.isEmpty() ? -1 : ids.front().toInt();
}

/// The names of dictionary 60011 for the digits of a right text; benchmark maintenance only when it is kept.
QString rightNames(const QString& digits) {
    const bool benchmark = GetSysParameter(60388, false);
    QString names;
    for (const QChar digit : digits) {
        if (digit == u'5' && !benchmark)
            continue;
        names += DictionaryA(60011, QString(digit)).vc_item_name;
    }
    return names;
}

} // namespace

void TFundRights::buildEqualTab() {
    const QString fund = GetSysParameter(60077, "基金");
    const QString combi = GetSysParameter(61057, "组合");
    fmdicOperator = single(ts3, "fmdicOperator", QStringLiteral("操作员:"));
    fmdicOperator->SetMultiSelect(true);
    fmdiclevel = single(ts3, "fmdiclevel", QStringLiteral("权限等同层次:"));
    FundCombox1 = single(ts3, "FundCombox1", QStringLiteral("源") + fund + u':');
    fmAssetSourse = single(ts3, "fmAssetSourse", QStringLiteral("源资产单元:"));
    fmCombiSourse = single(ts3, "fmCombiSourse", QStringLiteral("源") + combi + u':');
    FundCombox2 = single(ts3, "FundCombox2", QStringLiteral("目标") + fund + u':');
    fmAssetAim = single(ts3, "fmAssetAim", QStringLiteral("目标资产单元:"));
    fmCombiAim = single(ts3, "fmCombiAim", QStringLiteral("目标") + combi + u':');
    auto* mode = new QGroupBox(QStringLiteral("权限等同模式"), ts3);
    mode->setObjectName(QStringLiteral("rgSaveMode"));
    mode->setToolTip(QStringLiteral(
        "追加方式权限等同会同步更新上一层的权限,\n覆盖方式权限等同继承上一层的权限与等同\n的权限取交集."));
    rgSaveAppend = new QRadioButton(QStringLiteral("追加"), mode);
    rgSaveOverwrite = new QRadioButton(QStringLiteral("覆盖"), mode);
    rgSaveAppend->setChecked(true);
    auto* modes = new QHBoxLayout(mode);
    modes->addWidget(rgSaveAppend);
    modes->addWidget(rgSaveOverwrite);
    qmcbAll = new QCheckBox(QStringLiteral("所选目标与源各层次权限等同"), ts3);
    qmcbAll->setObjectName(QStringLiteral("qmcbAll"));
    btnAdd = new QPushButton(QStringLiteral("权限等同"), ts3);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    dbgrdOpRight = new QTableWidget(0, 3, ts3);
    dbgrdOpRight->setObjectName(QStringLiteral("dbgrdOpRight"));
    dbgrdOpRight->setHorizontalHeaderLabels({QStringLiteral("操作员代码"), QStringLiteral("操作员姓名"),
                                             QStringLiteral("操作") + fund + QStringLiteral("权限")});
    dbgrdOpRight->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgrdOpRight->horizontalHeader()->setStretchLastSection(true);
    auto* pickers = new QGridLayout;
    pickers->addWidget(fmdicOperator, 0, 0);
    pickers->addWidget(fmdiclevel, 0, 1);
    pickers->addWidget(FundCombox1, 1, 0);
    pickers->addWidget(FundCombox2, 1, 1);
    pickers->addWidget(fmAssetSourse, 2, 0);
    pickers->addWidget(fmAssetAim, 2, 1);
    pickers->addWidget(fmCombiSourse, 3, 0);
    pickers->addWidget(fmCombiAim, 3, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(mode);
    commands->addWidget(qmcbAll);
    commands->addStretch(1);
    commands->addWidget(btnAdd);
    auto* layout = new QVBoxLayout(ts3);
    layout->addLayout(pickers);
    layout->addLayout(commands);
    layout->addWidget(dbgrdOpRight, 1);
    fmdiclevel->setOnChange(reported([this] { fmdiclevelChange(); }));
    FundCombox1->setOnChange(reported([this] { fmFund11Change(); }));
    fmAssetSourse->setOnChange(reported([this] { fmAssetSourseChange(); }));
    fmCombiSourse->setOnChange(reported([this] { refreshSourceGrid(); }));
    FundCombox2->setOnChange(reported([this] { fmFund21Change(); }));
    fmAssetAim->setOnChange(reported([this] { fmAssetAimChange(); }));
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
}

void TFundRights::fmdiclevelChange() {
    const int level = fmdiclevel->GetValue().toInt();
    for (QWidget* asset : {fmAssetSourse, fmAssetAim})
        asset->setVisible(level >= 2);
    for (QWidget* combi : {fmCombiSourse, fmCombiAim})
        combi->setVisible(level >= 3);
    fmAssetSourse->SetValue(QString());
    refreshSourceGrid();
}

void TFundRights::fmFund11Change() {
    OfferRows(fmAssetSourse, assetsOf(FundCombox1->GetValue()));
    OfferRows(fmCombiSourse, combisOf(QString()));
    refreshSourceGrid();
}

void TFundRights::fmAssetSourseChange() {
    OfferRows(fmCombiSourse, combisOf(fmAssetSourse->GetValue()));
    refreshSourceGrid();
}

void TFundRights::fmFund21Change() {
    OfferRows(fmAssetAim, assetsOf(FundCombox2->GetValue()));
    OfferRows(fmCombiAim, combisOf(QString()));
}

void TFundRights::fmAssetAimChange() {
    OfferRows(fmCombiAim, combisOf(fmAssetAim->GetValue()));
}

void TFundRights::refreshSourceGrid() {
    dbgrdOpRight->setRowCount(0);
    m_sourceOpen = false;
    const int fund = chosenId(FundCombox1, QStringLiteral("源基金"));
    if (fund < 0)
        return;
    const int level = fmdiclevel->GetValue().toInt();
    const int asset = level > 1 ? chosenId(fmAssetSourse, QStringLiteral("源资产单元")) : -1;
    const int combi = level > 2 ? chosenId(fmCombiSourse, QStringLiteral("源组合")) : -1;
    const int layer = asset < 0 ? 1 : combi < 0 ? 2 : qBound(1, level, 3);
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(
        QStringLiteral(" select a.l_operator_no,b.vc_operator_name,a.vc_rights from topfundright a ,toperator b  where "
                       "a.l_fund_id=") +
        QString::number(fund) + QStringLiteral(" and a.l_asset_id= ") + QString::number(asset) +
        QStringLiteral(" and a.l_basecombi_id= ") + QString::number(combi) + QStringLiteral(" and l_role_id=-1 ") +
        FOrgFilter + QStringLiteral(" and a.c_layer= ") + QuotedStr(QString::number(layer)) +
        QStringLiteral(" and a.l_operator_no=b.l_operator_no order by a.l_operator_no "));
    for (; !rows->Eof(); rows->Next()) {
        const int row = dbgrdOpRight->rowCount();
        dbgrdOpRight->insertRow(row);
        dbgrdOpRight->setItem(row, 0, new QTableWidgetItem(rows->Fields(0)->AsString().trimmed()));
        dbgrdOpRight->setItem(row, 1, new QTableWidgetItem(rows->Fields(1)->AsString().trimmed()));
        dbgrdOpRight->setItem(row, 2, new QTableWidgetItem(rightNames(rows->Fields(2)->AsString().trimmed())));
    }
    m_sourceOpen = true;
}

TEqualRun TFundRights::equalRun() const {
    TEqualRun run;
    run.Level = qBound(1, fmdiclevel->GetValue().toInt(), 3);
    run.Layers = layerCount();
    run.All = qmcbAll->isChecked();
    run.Overwrite = rgSaveOverwrite->isChecked();
    run.SourceFund = chosenId(FundCombox1, QStringLiteral("源基金"));
    run.TargetFund = chosenId(FundCombox2, QStringLiteral("目标基金"));
    if (run.Level > 1) {
        run.SourceAsset = chosenId(fmAssetSourse, QStringLiteral("源资产单元"));
        run.TargetAsset = chosenId(fmAssetAim, QStringLiteral("目标资产单元"));
    }
    if (run.Level > 2) {
        run.SourceCombi = chosenId(fmCombiSourse, QStringLiteral("源组合"));
        run.TargetCombi = chosenId(fmCombiAim, QStringLiteral("目标组合"));
    }
    return run;
}

void TFundRights::btnAddClick() {
    if (!m_sourceOpen)
        return;
    const TEqualRun run = equalRun();
    const QStringList operators = CheckedNumbers(fmdicOperator->GetValue(), QStringLiteral("操作员"));
    if (operators.isEmpty() || run.TargetFund < 0)
        return;
    equalise(run, operators);
}

void TFundRights::equalise(const TEqualRun& run, const QStringList& operators) {
    const QString fund = GetSysParameter(60077, "基金");
    const QString title = fund + QStringLiteral("权限等同");
    if (run.SameSourceAndTarget()) {
        WriteOperateLog(5, title, EqualLogText(run, fund, operators.join(u',')));
        ShowInfoBox(QStringLiteral("权限等同操作成功！"));
        return;
    }
    TFundRightKeys keys;
    QStringList saved;
    bool failed = false;
    for (const QString& op : operators) {
        // Each operator's statements stand on their own: a failure rolls back his and is not run again.
        TFundRightKeys own;
        const QString sql = EqualStatements(run, op.toInt(), own);
        try {
            if (!sql.isEmpty())
                ExecuteSQLCmd(QStringLiteral(" begin ") + sql +
                              QStringLiteral(" commit; exception when others then rollback; raise; end;"));
        } catch (const std::exception& error) {
            failed = true;
            ShowWarningBox(QStringLiteral("插入操作员") + fund + QStringLiteral("权限信息表出错!(") + op + u')');
            WriteHostLog(0, QStringLiteral("插入操作员") + fund + QStringLiteral("权限信息表出错:") +
                                errorMessage(error) + QStringLiteral("; 出错sql:") + sql);
            continue;
        }
        saved.append(op);
        keys.merge(own);
    }
    if (!saved.isEmpty()) {
        WriteOperateLog(5, title, EqualLogText(run, fund, saved.join(u',')));
        if (!failed)
            ShowInfoBox(QStringLiteral("权限等同操作成功！"));
        keys.send({2, 1, 3});
    }
    refreshLayerQueries();
    refreshSourceGrid();
}
