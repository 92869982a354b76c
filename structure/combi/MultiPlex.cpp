#include "structure/combi/MultiPlex.h"

#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/GridFieldTexts.h"
#include "framework/templates/HandlerErrors.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "structure/combi/CombiEdit.h"
#include "structure/combi/CombiEditRules.h"

namespace {

/// The index names, read once per list load.
TFieldText cachedIndexNames(std::shared_ptr<QHash<QString, QString>> names) {
    return [names](const QString& text, const TRowField&) {
        const QString id = text.trimmed();
        if (id.isEmpty()) {
            return QString();
        }
        if (!names->contains(id)) {
            names->insert(id, ExecuteSQL(QStringLiteral("select vc_trade_name from ttradetypes where c_trade_type "
                                                        "='3' and l_serial_id = ") +
                                         QString::number(id.toLongLong()))
                                  .toString());
        }
        return names->value(id);
    };
}

} // namespace

TfrmMultiPlex::TfrmMultiPlex(const QString& assetId, QWidget* owner)
    : TQMForm(owner), dbgCombi(new TDBGridEh(this)), qryCombiList(new TQMQuery(this)),
      btnAdd(NamedButton("btnAdd", QStringLiteral("新增"), this)),
      btnMultiPlex(NamedButton("btnMultiPlex", QStringLiteral("复用"), this)),
      btnClose(NamedButton("btnClose", QStringLiteral("关闭"), this)), m_assetId(assetId) {
    setObjectName(QStringLiteral("frmMultiPlex"));
    setWindowTitle(QStringLiteral("组合复用"));
    dbgCombi->setObjectName(QStringLiteral("dbgCombi"));
    qryCombiList->setObjectName(QStringLiteral("qryCombiList"));
    qryCombiList->setDatabaseName(GetMainDatabaseName());
    dbgCombi->setDataSet(qryCombiList);
    dbgCombi->setColumns({GridColumn(GetFundCaption() + QStringLiteral("名称"), "VC_FUND_NAME", 120),
                          GridColumn(u"资产单元", "VC_ASSET_NAME", 120),
                          GridColumn(u"组合序号", "L_COMBI_ID", 60),
                          GridColumn(u"组合编号", "VC_COMBI_NO", 80),
                          GridColumn(u"组合名称", "VC_COMBI_NAME", 120),
                          GridColumn(u"组合类型", "C_COMBI_CLASS", 80),
                          GridColumn(u"组合分类标识", "vc_combi_identifier", 90),
                          GridColumn(u"证券只数", "STOCKCOUNT", 60).aligned(1),
                          GridColumn(u"组合状态", "C_COMBI_STATUS", 60),
                          GridColumn(u"投资类型", "C_INVEST_TYPE", 80),
                          GridColumn(u"期货投资类型", "C_FUTURES_INVEST_TYPE", 90),
                          GridColumn(u"允许投资的市场", "vc_permit_market", 100),
                          GridColumn(u"允许投资的业务分类", "vc_permit_busin_class", 110),
                          GridColumn(u"权重计算类型", "C_CAL_TYPE", 90),
                          GridColumn(u"模板序号", "L_PARAM_ID", 60),
                          GridColumn(u"委托方向权限", "VC_ENTRDIRE_RIGHT", 90),
                          GridColumn(u"证券类别权限", "VC_STOCKTYPE_RIGHT", 90),
                          GridColumn(u"对应指数", "L_EXPONENT_ID", 100),
                          GridColumn(u"资产单元备注", "VC_ASSET_REMARKS", 120),
                          GridColumn(u"组合备注", "VC_COMBI_REMARKS", 120)});
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* each : {btnAdd, btnMultiPlex, btnClose}) {
        buttons->addWidget(each);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgCombi, 1);
    layout->addLayout(buttons);
    connect(btnAdd, &QPushButton::clicked, this, reported([this] { btnAddClick(); }));
    connect(btnMultiPlex, &QPushButton::clicked, this, reported([this] { btnMultiPlexClick(); }));
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
    resize(900, 420);
}

void TfrmMultiPlex::FormShow() {
    TQMForm::FormShow();
    LoadList();
}

void TfrmMultiPlex::LoadList() {
    const QString sql =
        MultiPlexListSQL(m_assetId, Combi().GetRightLimitSQL(QStringLiteral("a.l_combi_id"), QStringLiteral("1")));
    WriteHostLog(5, QStringLiteral("组合复用列表sql：") + sql);
    dbgCombi->model().setFieldTexts(
        {{QStringLiteral("c_combi_class"), DictionaryText(40301)},
         {QStringLiteral("c_combi_status"), DictionaryText(40302)},
         {QStringLiteral("c_invest_type"), DictionaryListText(40351)},
         {QStringLiteral("c_futures_invest_type"), DictionaryListText(40351)},
         {QStringLiteral("c_cal_type"), DictionaryText(40337)},
         {QStringLiteral("c_coeficient_class"), DictionaryText(40303)},
         {QStringLiteral("l_exponent_id"), cachedIndexNames(std::make_shared<QHash<QString, QString>>())}});
    qryCombiList->Close();
    qryCombiList->SQL().Clear();
    qryCombiList->SQL().Add(sql);
    qryCombiList->Open();
    btnMultiPlex->setEnabled(!qryCombiList->IsEmpty());
}

void TfrmMultiPlex::btnAddClick() {
    QString id;
    if (EditCombi(m_assetId, id, TEditMode::Add) != 1) {
        return;
    }
    LoadList();
    for (int row = 1; row <= qryCombiList->RecordCount(); ++row) {
        qryCombiList->setRecNo(row);
        if (qryCombiList->FieldByName(QStringLiteral("L_COMBI_ID"))->AsString() == id) {
            break;
        }
    }
}

void TfrmMultiPlex::btnMultiPlexClick() {
    if (!qryCombiList->Active() || qryCombiList->IsEmpty()) {
        return;
    }
    QString id = qryCombiList->FieldByName(QStringLiteral("L_COMBI_ID"))->AsString();
    const RCombi combi = CombiA(id.toInt());
    if (!AskYesNo(1, QStringLiteral("组合复用会删除该组合对应的持仓信息,\r\n您确定要复用组合 ") + combi.vc_combi_name +
                         QStringLiteral(" 吗？"))) {
        return;
    }
    const QString logText = QStringLiteral("复用投资组合:") + GetFundCaption() + QStringLiteral("序号：") +
                            QString::number(combi.l_fund_id) + u',' + QStringLiteral("资产单元：") +
                            QString::number(combi.l_asset_id) + u',' + QStringLiteral("组合序号：") + id + u',' +
                            QStringLiteral("组合代码：") + combi.vc_combi_no + u',' + QStringLiteral("组合名称：") +
                            combi.vc_combi_name + u',' + QStringLiteral("组合状态：") + combi.c_combi_status + u',' +
                            QStringLiteral("组合类型：") + combi.c_combi_class + u',' + QStringLiteral("证券限制：") +
                            combi.vc_stocktype_right + u',' + QStringLiteral("委托方向：") + combi.vc_entrdire_right +
                            u',' + QStringLiteral("投资类型：") + combi.c_invest_type + u'.';
    TqmComputerInfo computer;
    qmGetComputerInfo(computer);
    TqmPackage packet;
    packet.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    packet.Add(QStringLiteral("vc_password"), GetDefaultPassword());
    packet.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    packet.Add(QStringLiteral("vc_computer_name"), computer.ComputerName);
    packet.Add(QStringLiteral("vc_mac"), computer.MacAddress);
    packet.Add(QStringLiteral("vc_volserial_no"), computer.MachineId);
    packet.Add(QStringLiteral("l_basecombi_id"), id);
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_mul_combi"), packet.GetText(), reply) < 0) {
        ShowWarningBox(QStringLiteral("复用出错：") + reply);
        return;
    }
    WriteOperateLog(5, QStringLiteral("组合维护"), logText, QStringLiteral("1"), 0, 0, true);
    if (EditCombi(QString::number(combi.l_asset_id), id, TEditMode::Modify) == 1) {
        ShowInfoBox(QStringLiteral("组合复用成功!"));
    }
}

int ReuseCombi(const QString& assetId) {
    try {
        TfrmMultiPlex dialog(assetId);
        return dialog.ShowModal() == QDialog::Accepted ? 1 : 0;
    } catch (const std::exception& e) {
        ShowInfoBox(QStringLiteral("组合复用错误:") + QString::fromUtf8(e.what()));
        return -1;
    }
}
