// The counter log-in page: log-in, status and log-out requests to the broker's counter.

#include <QLineEdit>
#include <QTreeWidget>

#include "basedata/brokers/counter/CounterPublic.h"
#include "basedata/brokers/counter/MAVUAccountVerifyFrame.h"
#include "common/comm/qmComm.h"
#include "common/r7/BizPacket.h"
#include "common/r7/CallR7Service.h"
#include "platform/base/MavuError.h"

namespace {

constexpr int kLogout = 700001;
constexpr int kLogin = 700003;
constexpr int kLoginStatus = 700004;
constexpr int kFuturesLogin = 29680;
constexpr int kFuturesLoginStatus = 29681;
constexpr int kTimeOut = 1200000;
constexpr int kFieldWidth = 255;
constexpr int kFieldScale = 4;

bool isAccountNode(const QTreeWidgetItem* node) {
    return node->parent() && node->parent()->parent();
}

} // namespace

QString TMAVUAccountVerifyFrameForm::PacketToText(const QByteArray& packet) {
    return R7PacketLogText(packet);
}

int TMAVUAccountVerifyFrameForm::functionOf(const TAccountInfo& info, TOperation operation) const {
    const bool futuresW = info.BrokerType == u"2" && info.FuturesInterface == u"w";
    switch (operation) {
    case TOperation::Login:
        return futuresW ? kFuturesLogin : kLogin;
    case TOperation::Status:
        return futuresW ? kFuturesLoginStatus : kLoginStatus;
    case TOperation::Logout:
        break;
    }
    return kLogout;
}

bool TMAVUAccountVerifyFrameForm::exchange(QTreeWidgetItem* node, TOperation operation, const QString& verifyCode,
                                           bool showBox, TExchange& result) {
    const bool status = operation == TOperation::Status;
    const QString where = context(node);
    const TAccountInfo* info = InfoOf(node);
    if (!info) {
        ReportLine(where + (status ? QStringLiteral(",信息为空，无法查看登录状态，请重新打开界面重试！")
                                   : QStringLiteral(",信息为空，无法登录，请重新打开界面重试！")),
                   showBox);
        return false;
    }
    if (fsTuxedoIP.isEmpty()) {
        ReportLine(where + (status ? QStringLiteral(",IP地址为空，无法查询登录状态，请配置！")
                                   : QStringLiteral(",IP地址为空，请配置！")),
                   showBox);
        return false;
    }
    if (fiTuxedoPort == 0) {
        ReportLine(where + (status ? QStringLiteral(",端口为空，无法查询登录状态，请配置！")
                                   : QStringLiteral(",端口为空，请配置！")),
                   showBox);
        return false;
    }
    result.step = QStringLiteral("1");
    TR7PackerGuard request;
    if (!GetR7Packer(1, request.packer)) {
        throw MavuError(QStringLiteral("R7客户端不可用,无法获取打包器"));
    }
    result.step = QStringLiteral("2");
    const int functionNo = functionOf(*info, operation);
    result.step = QStringLiteral("3");
    TBiz2Packer packer;
    QStringList names{QStringLiteral("version"),      QStringLiteral("sysdepartment"), QStringLiteral("op_branch_no"),
                      QStringLiteral("op_station"),   QStringLiteral("function_id"),   QStringLiteral("branch_no"),
                      QStringLiteral("fund_account"), QStringLiteral("password")};
    if (operation == TOperation::Login) {
        names.append(QStringLiteral("verify_code"));
    }
    for (const QString& name : names) {
        packer.AddField(name, 'S', kFieldWidth, kFieldScale);
    }
    QString password = DecryptPassword(kCounterCipherKind, GetCounterCipherKey(), info->Password);
    const QList<QVariant> values{QStringLiteral("1"), info->SysBranchCode, info->BranchCode, QString(), functionNo,
                                 info->BranchCode,    info->Name,          password,         verifyCode};
    for (int i = 0; i < names.size(); ++i) {
        packer.FieldByName(i)->SetValue(values.at(i));
    }
    password.fill(QChar(0));
    packer.EndPack();
    request.packer->buffer = QByteArray(packer.GetPackBuf(), packer.GetPackLen());
    result.step = QStringLiteral("4");
    const QString action = operation == TOperation::Login    ? QStringLiteral("账号登录")
                           : operation == TOperation::Status ? QStringLiteral("查看登录状态")
                                                             : QStringLiteral("账号登出");
    WriteHostLog(5,
                 QStringLiteral("发送请求,[%1],%2:InPara=%3").arg(where, action, PacketToText(request.packer->buffer)));
    result.step = QStringLiteral("5");
    TR7PackerGuard reply;
    {
        const TCounterBusyCursor busy;
        CallR7Service(functionNo, info->SysBranchCode, *request.packer, reply.packer, result.errorText, kTimeOut);
    }
    request.packer->buffer.fill('\0');
    result.step = QStringLiteral("6");
    TBiz2Unpacker unpacker;
    if (reply.packer) {
        unpacker.Open(reply.packer->buffer.constData(), int(reply.packer->buffer.size()));
    }
    result.step = QStringLiteral("7");
    if (!reply.packer || unpacker.Eof()) {
        const QString failed = operation == TOperation::Login    ? QStringLiteral("账号登录失败")
                               : operation == TOperation::Status ? QStringLiteral("账号查询登录状态失败")
                                                                 : QStringLiteral("账号登出失败");
        ReportLine(QStringLiteral("sendid=%1,[%2],%3,没有数据:%4").arg(0).arg(where, failed, result.errorText),
                   showBox);
        return false;
    }
    result.step = QStringLiteral("8");
    const int count = unpacker.GetDatasetCount();
    result.step = QStringLiteral("9");
    ReportLine(QString::number(functionNo) + QStringLiteral("返回结果集个数：") + QString::number(count), false);
    result.step = QStringLiteral("10");
    unpacker.SetCurrentDataset(0);
    result.step = QStringLiteral("11");
    result.errorNo = unpacker.FieldByName(QStringLiteral("error_no"))->GetValue().toInt();
    result.step = QStringLiteral("12");
    result.errorInfo = unpacker.FieldByName(QStringLiteral("error_info"))->GetValue().toString();
    if (status) {
        result.loginStatus = unpacker.FieldByName(QStringLiteral("login_status"))->GetValue().toString();
    }
    return true;
}

void TMAVUAccountVerifyFrameForm::btnVerifyClick() {
    const QString code = edtCode->text().isEmpty() ? QStringLiteral("普通账号登录") : edtCode->text();
    QTreeWidgetItem* node = tv1->currentItem();
    if (!node) {
        ReportLine(QStringLiteral("请选择要验证的账号！"), true);
        return;
    }
    QueryLoginStatus(false);
    if (node->text(0).contains(QStringLiteral("已登录"))) {
        return;
    }
    try {
        refreshPasswords();
    } catch (const std::exception& error) {
        ReportLine(QStringLiteral("查询券商交易账号信息失败!") + errorMessage(error), true);
        return;
    }
    sendLogin(node, code, true);
}

void TMAVUAccountVerifyFrameForm::sendLogin(QTreeWidgetItem* node, const QString& verifyCode, bool retry) {
    TExchange result;
    try {
        if (!exchange(node, TOperation::Login, verifyCode, true, result)) {
            return;
        }
        const QString where = context(node);
        if (result.errorNo == 0) {
            ReportLine(QStringLiteral("[%1]账号登录成功！").arg(where), true);
            setNodeState(node, QStringLiteral("1"));
            return;
        }
        ReportLine(
            QStringLiteral("[%1]账号登录返回错误[ErrNo=%2]:%3").arg(where).arg(result.errorNo).arg(result.errorInfo),
            true);
        if (!retry || !(result.errorInfo.contains(QStringLiteral("需要二次认证")) ||
                        result.errorInfo.contains(QStringLiteral("二次认证失败")))) {
            return;
        }
        QString code;
        if (InputVerifyCode(where, code)) {
            sendLogin(node, code, false);
        }
    } catch (const std::exception& error) {
        ReportLine(QStringLiteral("sendid=%1,[%2],账号登录请求异常sErrMsg=%3:%4")
                       .arg(0)
                       .arg(context(node), result.errorText, errorMessage(error)),
                   true);
    }
}

void TMAVUAccountVerifyFrameForm::btnLoginStateClick() {
    QueryLoginStatus(true);
}

void TMAVUAccountVerifyFrameForm::QueryLoginStatus(bool showMessages) {
    QTreeWidgetItem* node = tv1->currentItem();
    if (!node) {
        ReportLine(QStringLiteral("请选择要查询的帐号"), showMessages);
        return;
    }
    if (isAccountNode(node)) {
        queryNode(node, showMessages);
    } else {
        queryChildren(node, showMessages);
    }
}

void TMAVUAccountVerifyFrameForm::queryChildren(QTreeWidgetItem* node, bool showMessages) {
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* child = node->child(i);
        if (child->childCount() == 0) {
            queryNode(child, showMessages);
        }
        queryChildren(child, showMessages);
    }
}

void TMAVUAccountVerifyFrameForm::queryNode(QTreeWidgetItem* node, bool showMessages) {
    tv1->setUpdatesEnabled(false);
    TExchange result;
    try {
        if (exchange(node, TOperation::Status, QString(), showMessages, result)) {
            const QString where = context(node);
            if (result.errorNo != 0) {
                ReportLine(QStringLiteral("[%1]查询登录状态返回错误[ErrNo=%2]:%3")
                               .arg(where)
                               .arg(result.errorNo)
                               .arg(result.errorInfo),
                           showMessages);
            } else {
                WriteHostLog(5,
                             QStringLiteral("[%1]查询登录状态成功！[login_status=%2]").arg(where, result.loginStatus));
                const QString state =
                    result.loginStatus == u"1" ? QStringLiteral("[已登录]") : QStringLiteral("[未登录]");
                setNodeState(node, result.loginStatus);
                ReportLine(QStringLiteral("[%1]查询登录状态成功！%2").arg(where, state), showMessages);
            }
        }
        result.step = QStringLiteral("13");
    } catch (const std::exception& error) {
        ReportLine(QStringLiteral("sendid=%1,sStep=%2,[%3],查询登录状态请求异常sErrMsg=%4:%5")
                       .arg(0)
                       .arg(result.step, context(node), result.errorText, errorMessage(error)),
                   showMessages);
    }
    tv1->setUpdatesEnabled(true);
}

void TMAVUAccountVerifyFrameForm::btnLogoutClick() {
    QTreeWidgetItem* node = tv1->currentItem();
    if (!node) {
        ReportLine(QStringLiteral("请选择要验证的账号！"), true);
        return;
    }
    QueryLoginStatus(false);
    if (node->text(0).contains(QStringLiteral("未登录"))) {
        return;
    }
    TExchange result;
    try {
        if (!exchange(node, TOperation::Logout, QString(), true, result)) {
            return;
        }
        const QString where = context(node);
        if (result.errorNo != 0) {
            ReportLine(QStringLiteral("[%1]账号登出返回错误[ErrNo=%2]:%3")
                           .arg(where)
                           .arg(result.errorNo)
                           .arg(result.errorInfo),
                       true);
            return;
        }
        ReportLine(QStringLiteral("[%1]账号登出成功！").arg(where), true);
        setNodeState(node, QStringLiteral("0"));
    } catch (const std::exception& error) {
        ReportLine(QStringLiteral("sendid=%1,[%2],账号登出请求异常sErrMsg=%3:%4")
                       .arg(0)
                       .arg(context(node), result.errorText, errorMessage(error)),
                   true);
    }
}
