// The combi dialog's save: the questions and uniqueness checks, the combi service, and what follows a successful
// call (the refresh notices, the rights batch, the operation log and the risk-control group).
#include <QCheckBox>
#include <QStringList>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/BatchSendMsg.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/ControlValidation.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/PackEx.h"
#include "platform/middleware/PackageLog.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "structure/combi/CombiEdit.h"
#include "structure/combi/CombiEditRules.h"
#include "structure/common/AssetOptSQL.h"

namespace {

QString field(const TQMQuery* query, const char* name) {
    return query->FieldByName(QString::fromLatin1(name))->AsString();
}

QString className(const QString& item) {
    return DictionaryA(40301, item).vc_item_name.trimmed();
}

} // namespace

void TCombiEditForm::btnOkClick() {
    for (QWidget* control :
         std::initializer_list<QWidget*>{edtCombiNo, fmDictStatus, fmDictCombiClass, fmdicbusinclass}) {
        if (!control->isHidden() && !ValidateControl(control)) {
            return;
        }
    }
    const QString paramId = templateParamId();
    if (!confirmChanges() || !uniqueNumberAndName()) {
        return;
    }
    TqmPackage packet;
    buildPacket(packet, paramId);
    const QString before = Mode == TEditMode::Modify ? logBefore() : QString();
    QString reply;
    const QString service =
        Mode == TEditMode::Add ? QStringLiteral("svc_combi_add") : QStringLiteral("svc_combi_state");
    WriteHostLog(5, LoggedPackageText(packet));
    if (Tuxedo::CallService(service, packet.GetText(), reply) < 0) {
        ShowWarningBox(windowTitle() + QStringLiteral("出错：") + reply);
        return;
    }
    TqmPackage answer(reply);
    answer.GetItem(QStringLiteral("l_combi_id"), CombiId);
    afterSave(Mode == TEditMode::Add ? logAfter(true) : before + QStringLiteral(" 修改后:") + logAfter(false));
}

QString TCombiEditForm::templateParamId() const {
    if (chkShareCombi->isChecked()) {
        return ExecuteSQL(QStringLiteral(" select l_param_id from TCOMBIBASEPARAM where vc_model_code = ") +
                          QuotedStr(cboCombiTemplate->GetAsString()))
            .toString();
    }
    const QString combiClass = fmDictCombiClass->GetValue();
    if (combiClass == u"1") {
        return QStringLiteral("0");
    }
    return combiClass == u"2" ? QStringLiteral("-1") : QString();
}

bool TCombiEditForm::confirmChanges() {
    if (Mode != TEditMode::Modify) {
        return true;
    }
    const RCombi stored = CombiA(CombiId.toInt());
    const QString newClass = fmDictCombiClass->GetValue();
    if (stored.c_combi_class == u"2" && newClass == u"1" &&
        !AskYesNo(1, QStringLiteral("组合类型从 ") + className(stored.c_combi_class) + QStringLiteral(" 更改为 ") +
                         className(newClass) + QStringLiteral(" ，将删除组合成份股等信息，您确定要修改吗？"))) {
        return false;
    }
    const QString status = fmDictStatus->GetValue();
    if (status != stored.c_combi_status && status == u"2") {
        const QString number = stored.vc_combi_no;
        if (ExecuteSQL(QStringLiteral(" select count(*) from ttradeseat where l_basecombi_id = ") + CombiId).toInt() >
            0) {
            ShowInfoBox(QStringLiteral("组合[") + number +
                        QStringLiteral("]已设置交易席位，要过期该组合，需要首先删除交易席位中的数据！"));
            return false;
        }
        if (ExecuteSQL(QStringLiteral(" select count(*) from tentruststockholder where l_basecombi_id = ") + CombiId)
                .toInt() > 0) {
            ShowInfoBox(QStringLiteral("组合[") + number +
                        QStringLiteral("]已设置交易股东，要过期该组合，需要首先删除交易股东中的数据！"));
            return false;
        }
        return AskYesNo(1, QStringLiteral("您确定要过期组合吗？"));
    }
    if (status != stored.c_combi_status && status == u"3") {
        return AskYesNo(1, QStringLiteral("您确定要冻结组合吗？"));
    }
    return true;
}

bool TCombiEditForm::uniqueNumberAndName() {
    const QString caption = GetFundCaption();
    const QString fundName = FundInfoA(FundId.toInt()).vc_fund_name;
    const QString number = edtCombiNo->text();
    const QString name = edtCombiName->text();
    const auto numberUsed = [&] {
        return ExecuteSQL(QStringLiteral(" select count(*) from tcombi where vc_combi_no = ") + QuotedStr(number) +
                          QStringLiteral(" and l_fund_id = ") + FundId)
                   .toInt() > 0;
    };
    const auto nameUsed = [&] {
        const QString sql =
            name.isEmpty()
                ? QStringLiteral(" select count(*) from tcombi where vc_combi_name is null and l_fund_id = ") + FundId
                : QStringLiteral(" select count(*) from tcombi where vc_combi_name = ") + QuotedStr(name) +
                      QStringLiteral(" and l_fund_id = ") + FundId;
        return ExecuteSQL(sql).toInt() > 0;
    };
    const auto refuse = [](const QString& message, TQmEdit* edit) {
        ShowInfoBox(message);
        if (edit->isVisible() && edit->isEnabled()) {
            edit->setFocus();
        }
        return false;
    };
    const QString head = caption + QStringLiteral("：[") + fundName + QStringLiteral("]，");
    if (Mode == TEditMode::Modify) {
        if (number != OldCombiNo && numberUsed()) {
            return refuse(head + QStringLiteral("已存在组合编号：[") + number + QStringLiteral("]！请重新录入。"),
                          edtCombiNo);
        }
        if (name != OldCombiName && nameUsed()) {
            return refuse(head + QStringLiteral("已存在组合：[") + name + QStringLiteral("]！请重新录入。"),
                          edtCombiName);
        }
        return true;
    }
    if (nameUsed()) {
        return refuse(head + QStringLiteral("组合：[") + name + QStringLiteral("]已经存在！请重新录入。"),
                      edtCombiName);
    }
    if (numberUsed()) {
        return refuse(head + QStringLiteral("组合编号：[") + number + QStringLiteral("]已经存在！请重新录入。"),
                      edtCombiNo);
    }
    return true;
}

void TCombiEditForm::buildPacket(TqmPackage& packet, const QString& paramId) const {
    TqmComputerInfo computer;
    qmGetComputerInfo(computer);
    const auto add = [&packet](const char* name, const QString& value) {
        packet.Add(QString::fromLatin1(name), value);
    };
    const QString futures = fmdctFuturesInvestType->GetValue();
    add("l_operator_no", GetLoginOperNo());
    add("l_param_id", paramId);
    add("vc_password", GetDefaultPassword());
    add("vc_connection_id", QStringLiteral("0"));
    add("vc_computer_name", computer.ComputerName);
    add("vc_mac", computer.MacAddress);
    add("vc_volserial_no", computer.MachineId);
    add("c_invest_type", fmDictInvestType->GetValue());
    add("vc_stocktype_right", fmStockType->GetValue());
    add("vc_entrdire_right", fmEntrustDirection->GetValue());
    add("c_combi_class", fmDictCombiClass->GetValue());
    add("en_fund_value_ratio", GeneralFloatText(edtFundValueRatio->GetAsFloat() / 100));
    add("vc_combi_identifier", edtcombiidentifier->text());
    add("vc_permit_market", fmdicpermitmarket->GetValue());
    add("vc_permit_busin_class", fmdicbusinclass->GetValue());
    add("l_exponent_id", fmDicexponent->GetValue());
    add("c_futures_invest_type", futures.isEmpty() ? QStringLiteral("a") : futures);
    add("vc_ws_tradelevel", fmdctInApplyDivide->GetValue());
    add("vc_wx_tradelevel", fmdctOutApplyDivide->GetValue());
    add("vc_apply_busin_class", fmdctPermitApplyBussin->GetValue());
    add("c_fair_trade", fmFairTrade->GetValue());
    add("l_bid_combi_id", fmBidCombi->columnValue(2));
    add("l_bail_combi_id", fmZRTbidCombi->columnValue(2));
    add("vc_remark", edtMemo->text());
    if (Mode == TEditMode::Add) {
        add("l_fund_id", FundId);
        add("l_asset_id", AssetId);
        add("c_combi_type", fmDictCombiClass->GetValue());
        add("vc_combi_no", edtCombiNo->text());
        add("vc_combi_name", edtCombiName->text());
    } else {
        add("l_combi_id", CombiId);
        add("c_status", fmDictStatus->GetValue());
        add("vc_combi_name", edtCombiName->text());
        add("vc_combi_no", edtCombiNo->text());
    }
}

QString TCombiEditForm::logAfter(bool withId) const {
    const QString futures = fmdctFuturesInvestType->GetValue();
    const TCombiLogFields fields{
        {QStringLiteral("组合代码："), edtCombiNo->text()},
        {QStringLiteral("组合名称："), edtCombiName->text()},
        {QStringLiteral("组合状态："), fmDictStatus->GetValue()},
        {QStringLiteral("组合类型："), fmDictCombiClass->GetValue()},
        {QStringLiteral("组合类型标识："), edtcombiidentifier->text()},
        {QStringLiteral("证券限制："), fmStockType->GetValue()},
        {QStringLiteral("委托方向："), fmEntrustDirection->GetValue()},
        {QStringLiteral("净值比例："), GeneralFloatText(edtFundValueRatio->GetAsFloat() / 100)},
        {QStringLiteral("投资类型："), fmDictInvestType->GetValue()},
        {QStringLiteral("股指期货投资类型："), futures.isEmpty() ? QStringLiteral("a") : futures},
        {QStringLiteral("允许投资的市场："), fmdicpermitmarket->GetValue()},
        {QStringLiteral("允许投资的业务分类："), fmdicbusinclass->GetValue()},
        {QStringLiteral("对应指数："), fmDicexponent->GetValue()},
        {QStringLiteral("网上申购允许投资的维度："), fmdctInApplyDivide->GetValue()},
        {QStringLiteral("网下申购允许投资的维度："), fmdctOutApplyDivide->GetValue()},
        {QStringLiteral("公平交易："), fmFairTrade->GetValue()},
        {QStringLiteral("期权标的组合："), fmBidCombi->columnValue(2)},
        {QStringLiteral("转融通担保品组合："), fmZRTbidCombi->columnValue(2)},
        {QStringLiteral("允许的申购业务："), fmdctPermitApplyBussin->GetValue()},
    };
    const QString templateName = chkShareCombi->isChecked() ? cboCombiTemplate->ColumnText(1) : QString();
    return CombiLogText(GetFundCaption(), FundId, AssetId, withId ? CombiId : QString(), fields, templateName);
}

QString TCombiEditForm::logBefore() const {
    const auto row = ExecuteSQLQuery(QStringLiteral("select * from tcombi where l_combi_id=") + CombiId);
    if (row->Eof()) {
        return QStringLiteral("修改前:");
    }
    const TQMQuery* r = row.get();
    QString text = QStringLiteral("修改前:") + GetFundCaption() + QStringLiteral("序号：") + field(r, "l_fund_id") +
                   u',' + QStringLiteral("资产单元：") + field(r, "l_asset_id") + u',' + QStringLiteral("组合序号：") +
                   field(r, "l_combi_id") + u',';
    const std::pair<const char*, const char*> columns[] = {
        {"组合代码：", "vc_combi_no"},
        {"组合名称：", "vc_combi_name"},
        {"组合状态：", "c_combi_status"},
        {"组合类型：", "c_combi_class"},
        {"组合类型标识：", "vc_combi_identifier"},
        {"证券限制：", "vc_stocktype_right"},
        {"委托方向：", "vc_entrdire_right"},
        {"净值比例：", "en_fund_value_ratio"},
        {"投资类型：", "c_invest_type"},
        {"股指期货投资类型：", "c_futures_invest_type"},
        {"允许投资的市场：", "vc_permit_market"},
        {"允许投资的业务分类：", "vc_permit_busin_class"},
        {"对应指数：", "l_exponent_id"},
        {"网上申购允许投资的维度：", "vc_ws_tradelevel"},
        {"网下申购允许投资的维度：", "vc_wx_tradelevel"},
        {"是否参与公平交易：", "c_fair_trade"},
        {"允许的申购业务：", "vc_apply_busin_class"},
    };
    for (const auto& [label, column] : columns) {
        text += QString::fromUtf8(label) + field(r, column) + u',';
    }
    return text + QStringLiteral("公共模板：") + m_templateAtOpening + u',' + QStringLiteral("公平交易：") +
           field(r, "C_FAIR_TRADE") + u',' + QStringLiteral("期权标的组合：") + field(r, "L_BID_COMBI_ID") + u',' +
           QStringLiteral("备注：") + field(r, "vc_remark") + u';';
}

void TCombiEditForm::afterSave(const QString& logText) {
    // The combi is saved: the dialog closes with OK whatever fails from here on.
    setResult(QDialog::Accepted);
    try {
        sendNotices();
    } catch (const std::exception& e) {
        ShowWarningBox(QString::fromUtf8(e.what()));
    }
    try {
        WriteOperateLog(5, Mode == TEditMode::Add ? QStringLiteral("新增投资组合") : QStringLiteral("修改投资组合"),
                        logText, QStringLiteral("1"), 0, 0, true);
        fileRiskGroup();
    } catch (const std::exception& e) {
        ShowWarningBox(QString::fromUtf8(e.what()));
    }
    accept();
}

void TCombiEditForm::sendNotices() {
    if (Mode == TEditMode::Modify) {
        SysSendMsg(QStringLiteral("TCombi|") + CombiId, 3);
        SysSendMsg(QStringLiteral("tcombibaseparam"), 0);
        return;
    }
    SysSendMsg(QStringLiteral("TCombi|") + CombiId, 1);
    const auto rows = ExecuteSQLQuery(
        QStringLiteral(" select l_operator_no,l_fund_id,l_asset_id,l_basecombi_id from topfundright where "
                       "l_basecombi_id =") +
        CombiId);
    QList<QStringList> values;
    for (; !rows->Eof(); rows->Next()) {
        values.append({rows->Fields(0)->AsString(), rows->Fields(1)->AsString(), rows->Fields(2)->AsString(),
                       rows->Fields(3)->AsString(), QStringLiteral("-1")});
    }
    TPackEx keys(true);
    keys.SetRange(5, static_cast<int>(values.size()));
    for (const char* name : {"l_operator_no", "l_fund_id", "l_asset_id", "l_basecombi_id", "l_role_id"}) {
        keys.AddField(QString::fromLatin1(name));
    }
    for (const QStringList& row : values) {
        for (const QString& value : row) {
            keys.AddValue(value);
        }
    }
    SysSendMsgBatch(QStringLiteral("topfundright"), 1, keys);
}

void TCombiEditForm::fileRiskGroup() {
    const QString group = fmdRiskGroup->GetValue();
    if (!GetSysParameter(60765, false) || group.isEmpty()) {
        return;
    }
    const auto row = ExecuteSQLQuery(
        QStringLiteral(" select w.l_fund_id,w.l_asset_id from tcombi w where w.l_combi_id= ") + CombiId);
    if (row->Eof()) {
        return;
    }
    const QString groupId = QString::number(group.toInt());
    const QString block =
        QStringLiteral(" begin ") + QStringLiteral("delete from tgroupfundcombi a where a.l_group_id= ") + groupId +
        QStringLiteral(" and a.l_basecombi_id= ") + CombiId + u';' +
        QStringLiteral(" insert into  tgroupfundcombi (l_group_id,l_fund_id,l_asset_id,l_basecombi_id) "
                       "values (") +
        groupId + u',' + field(row.get(), "l_fund_id") + QStringLiteral(",-1,") + CombiId + QStringLiteral(");") +
        QStringLiteral(" commit; exception when others then rollback; raise; end; ");
    WriteHostLog(5, QStringLiteral("插入账户组SQL:") + block);
    try {
        ExecuteSQLCmd(block);
    } catch (const std::exception& e) {
        ShowWarningBox(QStringLiteral("组合已保存，但风控组合组未设置：") + QString::fromUtf8(e.what()));
    }
}
