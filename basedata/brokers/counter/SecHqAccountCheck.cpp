// The counter capital account dialog: the password check at the broker's counter.

#include "basedata/brokers/counter/CounterPublic.h"
#include "basedata/brokers/counter/SecHqAccountEdit.h"
#include "common/comm/qmComm.h"
#include "common/r7/BizPacket.h"
#include "common/r7/CallR7Service.h"
#include "common/syspublic/SysPublic.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/middleware/Cipher.h"

namespace {

constexpr int kPasswordCheck = 700005;
constexpr int kCheckTimeOut = 3600000;
constexpr int kFieldWidth = 255;
constexpr int kFieldScale = 4;

/// The integer value of a counter field, raising the conversion error of an integer field.
qlonglong integerValue(const QString& text) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok) {
        throw MavuError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return value;
}

} // namespace

void TEditSecHqAccountForm::btnPwdCheckClick() {
    if (QmComboBox1->currentText() != u"2|交易账号") {
        ShowPlainMessage(QStringLiteral("密码校验只支持柜员账号类型为交易账号的操作"));
        return;
    }
    QString errMsg;
    if (SendPasswordCheck(kPasswordCheck, errMsg)) {
        ShowPlainMessage(QStringLiteral("密码校验成功!"));
    } else {
        ShowPlainMessage(errMsg);
    }
}

QString TEditSecHqAccountForm::checkedPassword() const {
    if (Mode == TEditMode::Modify && edtQmEnsurePwd->GetAsString() == kPasswordPlaceholder) {
        bool ok = false;
        return qmDecryptEx(kCounterCipherKind, GetCounterCipherKey(), StoredPassword, kCounterCipherMode, ok);
    }
    return edtQmEnsurePwd->GetAsString();
}

bool TEditSecHqAccountForm::SendPasswordCheck(int funcNo, QString& errMsg) {
    TR7PackerGuard request;
    if (!GetR7Packer(2, request.packer)) {
        throw MavuError(QStringLiteral("R7客户端不可用,无法获取打包器"));
    }
    const QString branchCode =
        ExecuteSQL(QStringLiteral("select a.vc_sys_branch_code from TSECURITIESBRANCH a where a.l_serial_no = ") +
                   QuotedStr(edtEdtBranchNo->GetValue()) + QStringLiteral(" "))
            .toString();
    TBiz2Packer packer;
    const std::pair<const char*, char> fields[] = {
        {"sysdepartment", 'I'}, {"op_station", 'S'}, {"function_id", 'I'}, {"fund_account", 'S'}, {"password", 'S'}};
    for (const auto& [name, type] : fields) {
        packer.AddField(QString::fromLatin1(name), type, kFieldWidth, kFieldScale);
    }
    packer.FieldByName(0)->SetValue(integerValue(branchCode));
    packer.FieldByName(1)->SetValue(QStringLiteral("op_station"));
    packer.FieldByName(2)->SetValue(funcNo);
    packer.FieldByName(3)->SetValue(edt3->GetAsString());
    QString password = checkedPassword();
    packer.FieldByName(4)->SetValue(password);
    password.fill(QChar(0));
    packer.EndPack();
    request.packer->buffer = QByteArray(packer.GetPackBuf(), packer.GetPackLen());
    TR7PackerGuard reply;
    bool sent = false;
    {
        const TCounterBusyCursor busy;
        sent = CallR7Service(funcNo, branchCode, *request.packer, reply.packer, errMsg, kCheckTimeOut);
    }
    request.packer->buffer.fill('\0');
    if (!sent) {
        errMsg = QStringLiteral("CallR7Service 失败：") + errMsg;
        return false;
    }
    if (!reply.packer) {
        ShowPlainMessage(QStringLiteral("CallR7Service 成功,应答返回空包。"));
        errMsg.clear();
        return false;
    }
    TBiz2Unpacker unpacker;
    unpacker.Open(reply.packer->buffer.constData(), int(reply.packer->buffer.size()));
    unpacker.GetDatasetCount();
    unpacker.SetCurrentDataset(0);
    if (unpacker.FieldByName(QStringLiteral("error_no"))->GetValue().toInt() == 0) {
        return true;
    }
    errMsg = QStringLiteral("错误信息：") + unpacker.FieldByName(QStringLiteral("error_info"))->GetValue().toString();
    return false;
}
