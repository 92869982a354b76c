// The operator dialog's record of the general tab and the operation-log texts of an addition and a change.
#include <QCheckBox>

#include "admin/operators/dialog/OperatorRecordSQL.h"
#include "admin/operators/dialog/u_UserModify.h"
#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"

namespace {

QString flag(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

/// A title of the change log, its key among the values and whether it shows the value's texts.
struct TChangePart {
    const char* key;
    const char* title;
};

/// The log texts of the three boxes: not ticked, ticked.
struct TBoxTexts {
    const char* key;
    const char* off;
    const char* on;
};

const TBoxTexts kBoxTexts[] = {{"chkflag", "首次登录时不需要修改密码", "首次登录时需要修改密码"},
                               {"refshm", "不允许手工刷新共享内存", "允许手工刷新共享内存"},
                               {"allowmsg", "不允许发送站内消息", "允许发送站内消息"}};

} // namespace

TOperatorRecord TFrmUserModify::recordValues() const {
    TOperatorRecord r;
    r.Name = qmedtopername->text().trimmed();
    r.Address = qmedtaddress->text();
    r.Email = qmedtemail->text();
    r.TelNo = qmedtphone->text();
    r.CardType = qmcbokind->GetAsString();
    r.CardNo = qmedtcode->text();
    r.PasswordType = qmcbopass->GetAsString();
    r.ExpireDays = qmedtdays->text();
    r.ManageRight = fmdctnryMANAGE_RIGHT->GetValue();
    r.DomainName = edtDomain->text();
    r.OperatorNo = edtOpNo->text().trimmed();
    r.ConnectType = cboConnectType->GetAsString();
    r.BusinClasses = fmDicBusiClass->GetValue();
    r.PasswordMinLength = edtPassMinLen->text();
    r.StockCodeType = fmDicstktype->GetValue();
    r.Fax = edtFax->text();
    r.Stamp = edtTransStamp->text();
    r.PreStamp = edtPreStamp->text();
    r.FundValidity = QString::number(dtpvalidity->CheckedDateInt());
    r.TransactorNo = fmtransactor->GetValue();
    r.RefShm = flag(qmchkRef_shm);
    r.TellerCode = edtTellerCode->text();
    r.LoginType = fmdicLoginType->GetValue();
    r.FundDefRights = fmDicFundRights->GetValue();
    r.OrgId = orgPicked();
    r.DeptId = fmdctnrydept->GetValue();
    r.CombiAssetRights = fmDicCombiRights->GetValue();
    r.AddStockpoolRights = fmDicAddStockpoolRights->GetValue();
    r.AddStockpoolType = fmDicAddStockpoolType->GetValue();
    r.CARightAddbyF = fmdicc_CARightAddbyF->GetValue();
    r.AllowSendInMsg = flag(ckAllowStationMSG);
    r.Position = dicPosition->GetValue();
    r.IsAdmin = dicUserType->GetValue();
    r.WriteIsAdmin = userTypeShown() && m_userTypeAsLoaded != u"1";
    r.MouldId = fmdicConnectOrg->GetValue();
    r.ForceChangePassword = qmchkflag->isChecked() ? QStringLiteral("1") : QStringLiteral("2");
    r.BusinessDate = GetBusinessDate();
    return r;
}

QHash<QString, QString> TFrmUserModify::currentValues() const {
    const QStringList fundRights = fmDicFundRights->SelectedItems();
    const QString manageRight = fmdctnryMANAGE_RIGHT->GetValue().trimmed();
    return {{QStringLiteral("name"), qmedtopername->text().trimmed()},
            {QStringLiteral("domain"), edtDomain->text().trimmed()},
            {QStringLiteral("opno"), edtOpNo->text().trimmed()},
            {QStringLiteral("passtype"), qmcbopass->currentText()},
            {QStringLiteral("address"), qmedtaddress->text()},
            {QStringLiteral("email"), qmedtemail->text()},
            {QStringLiteral("cardtype"), qmcbokind->currentText()},
            {QStringLiteral("cardno"), qmedtcode->text()},
            {QStringLiteral("phone"), qmedtphone->text()},
            {QStringLiteral("fax"), edtFax->text()},
            {QStringLiteral("stamp"), edtTransStamp->text()},
            {QStringLiteral("prestamp"), edtPreStamp->text()},
            {QStringLiteral("validity"), QString::number(dtpvalidity->CheckedDateInt())},
            {QStringLiteral("days"), qmedtdays->text()},
            {QStringLiteral("connecttype"), cboConnectType->ColumnText(1)},
            {QStringLiteral("busin"), fmDicBusiClass->GetValue()},
            {QStringLiteral("stktype"), fmDicstktype->GetValue()},
            {QStringLiteral("logintype"), fmdicLoginType->GetValue()},
            {QStringLiteral("transactor"), fmtransactor->GetValue()},
            {QStringLiteral("org"), orgPicked()},
            {QStringLiteral("dept"), fmdctnrydept->GetValue()},
            {QStringLiteral("usertype"), dicUserType->GetValue()},
            {QStringLiteral("mould"), fmdicConnectOrg->GetValue()},
            {QStringLiteral("position"), dicPosition->GetValue()},
            {QStringLiteral("chkflag"), flag(qmchkflag)},
            {QStringLiteral("refshm"), flag(qmchkRef_shm)},
            {QStringLiteral("allowmsg"), flag(ckAllowStationMSG)},
            {QStringLiteral("fundrights"), fundRights.isEmpty() ? QStringLiteral("NULL") : fundRights.join(u',')},
            {QStringLiteral("teller"), edtTellerCode->text()},
            {QStringLiteral("manageright"), manageRight.isEmpty() ? QStringLiteral("所有证券类别") : manageRight},
            {QStringLiteral("minlen"), edtPassMinLen->text()}};
}

QString TFrmUserModify::additionLog() const {
    const QHash<QString, QString> v = currentValues();
    QString text = QStringLiteral("新增操作员信息:[") + QString::number(m_code) + QStringLiteral("][") +
                   v[QStringLiteral("name")] + QStringLiteral("];密码强度:") + v[QStringLiteral("passtype")] + u';';
    const std::pair<const char*, const char*> optional[] = {
        {"域用户名:", "domain"},   {"操作员编号:", "opno"},        {"联系地址:", "address"}, {"邮件地址:", "email"},
        {"证件类别:", "cardtype"}, {"证件号码:", "cardno"},        {"联系电话:", "phone"},   {"传真:", "fax"},
        {"签章文件名:", "stamp"},  {"预留签章文件名:", "prestamp"}};
    for (const auto& [title, key] : optional) {
        if (const QString value = v[QString::fromLatin1(key)]; !value.isEmpty())
            text += QString::fromUtf8(title) + value + u';';
    }
    if (dtpvalidity->Checked())
        text += QStringLiteral("开基经办有效日期:") + v[QStringLiteral("validity")] + u';';
    if (!v[QStringLiteral("days")].isEmpty())
        text += QStringLiteral("密码效期:") + v[QStringLiteral("days")] + u';';
    text += QStringLiteral("应用服务器连接方式:") + v[QStringLiteral("connecttype")] + u';' +
            QStringLiteral("允许操作的业务:") + v[QStringLiteral("busin")] + u';' + QStringLiteral("所属") +
            m_companyWord + u':' + v[QStringLiteral("org")] + u';' + QStringLiteral("所属部门:") +
            v[QStringLiteral("dept")] + u';' + QStringLiteral("使用的境外证券代码类型:") +
            v[QStringLiteral("stktype")] + u';' + QStringLiteral("开基经办人:") + v[QStringLiteral("transactor")] +
            u';';
    for (const TBoxTexts& box : kBoxTexts) {
        const bool on = v[QString::fromLatin1(box.key)] == u"1";
        QString boxText = QString::fromUtf8(on ? box.on : box.off);
        text += boxText.replace(QStringLiteral("时不需要"), QStringLiteral("不需"))
                    .replace(QStringLiteral("时需要"), QStringLiteral("需要")) +
                u';';
    }
    text += QStringLiteral("证券类别权限:") + v[QStringLiteral("manageright")] + u';';
    if (!v[QStringLiteral("minlen")].isEmpty())
        text += QStringLiteral("密码最小长度:") + v[QStringLiteral("minlen")] + u';';
    const QString fundRights = v[QStringLiteral("fundrights")];
    text += QStringLiteral("基金管控权限:") + (fundRights == u"NULL" ? QStringLiteral("无") : fundRights) + u';';
    if (userTypeShown())
        text += QStringLiteral("用户类型:") + v[QStringLiteral("usertype")] + u';';
    text += QStringLiteral("连接数序号:") + v[QStringLiteral("mould")] + u';';
    if (!v[QStringLiteral("teller")].isEmpty())
        text += QStringLiteral("柜员号:") + v[QStringLiteral("teller")] + u';';
    text += QStringLiteral("登录验证方式:") + v[QStringLiteral("logintype")] + u';' + QStringLiteral("操作员岗位:") +
            v[QStringLiteral("position")] + u';' + QStringLiteral("新增") + GetCombiCaption() +
            QStringLiteral("默认按资产单元权限赋权:") + fmDicCombiRights->SelectedItems().join(u',') + u';';
    return text;
}

QString TFrmUserModify::modificationLog() const {
    const QHash<QString, QString> now = currentValues();
    const QString code = QString::number(m_code);
    const auto changed = [&](const char* key) {
        return m_asLoaded.value(QString::fromLatin1(key)) != now.value(QString::fromLatin1(key));
    };
    const auto part = [&](const QString& title, const char* key) {
        return title + m_asLoaded.value(QString::fromLatin1(key)) + QStringLiteral("]-->[") +
               now.value(QString::fromLatin1(key)) + QStringLiteral("];");
    };
    QString parts;
    if (changed("name")) {
        parts += QStringLiteral("修改操作员[") + code + QStringLiteral("][") + now[QStringLiteral("name")] +
                 QStringLiteral("]:") + part(QStringLiteral("修改姓名:["), "name");
    }
    const TChangePart plain[] = {{"domain", "修改域用户名:["},
                                 {"opno", "修改操作员编号:["},
                                 {"passtype", "修改密码强度:["},
                                 {"address", "修改地址:["},
                                 {"email", "修改email:["},
                                 {"cardtype", "修改证件类型:["},
                                 {"cardno", "修改证件号码:["},
                                 {"phone", "修改电话:["},
                                 {"fax", "修改传真:["},
                                 {"stamp", "修改签章文件名:["},
                                 {"prestamp", "修改预留签章文件名:["},
                                 {"validity", "修改开基经办有效日期:["},
                                 {"days", "修改效期:["},
                                 {"connecttype", "修改应用服务器连接方式:["},
                                 {"busin", "修改允许操作的业务分类:["},
                                 {"stktype", "使用的境外证券代码类型:["},
                                 {"logintype", "登录验证方式:["},
                                 {"transactor", "修改开基经办人:["}};
    for (const TChangePart& each : plain) {
        if (changed(each.key))
            parts += part(QString::fromUtf8(each.title), each.key);
    }
    if (changed("org"))
        parts += part(QStringLiteral("修改所属") + m_companyWord + QStringLiteral(":["), "org");
    if (changed("dept"))
        parts += part(QStringLiteral("修改所属部门:["), "dept");
    if (userTypeShown() && changed("usertype"))
        parts += part(QStringLiteral("修改用户类型:["), "usertype");
    if (changed("mould"))
        parts += part(QStringLiteral("修改连接数序号:["), "mould");
    if (changed("position"))
        parts += part(QStringLiteral("操作员岗位:["), "position");
    for (const TBoxTexts& box : kBoxTexts) {
        if (!changed(box.key))
            continue;
        const bool on = now.value(QString::fromLatin1(box.key)) == u"1";
        parts += u'[' + QString::fromUtf8(on ? box.off : box.on) + QStringLiteral("]-->[") +
                 QString::fromUtf8(on ? box.on : box.off) + QStringLiteral("];");
    }
    if (changed("fundrights")) {
        const QString after = now[QStringLiteral("fundrights")];
        parts += QStringLiteral("默认赋值权限:[") + m_asLoaded.value(QStringLiteral("fundrights")) +
                 (after == u"NULL" ? QStringLiteral("]-->[ NULL ];")
                                   : QStringLiteral("]-->[") + after + QStringLiteral("];"));
    }
    if (changed("teller"))
        parts += part(QStringLiteral("修改柜员号:["), "teller");
    if (changed("manageright"))
        parts += part(QStringLiteral("修改证券类别权限:["), "manageright");
    if (changed("minlen"))
        parts += part(QStringLiteral("修改密码最小长度:["), "minlen");
    if (parts.isEmpty())
        return {};
    return QStringLiteral("修改操作员[") + code + QStringLiteral("]的信息，修改如下：") + parts;
}
