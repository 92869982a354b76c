// Import file backups, the message table and the instruction-adjust service of the import framework.
#include "import/QmImportPublic.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/syspublic/QMADOQuery.h"
#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"

namespace {

/// Messages of more bytes than this are split: the first piece stays in vc_message.
constexpr int kMessageSplitBytes = 3900;
// Smaller than the split limit: a message of 3850 bytes stays whole, one of 4000 single-byte
// characters is cut into 3800 and 200.
constexpr int kMessagePieceBytes = 3800;

} // namespace

QString ImportFilePath(const QString& fileName) {
    // An empty name stays empty; absoluteFilePath would turn it into the working folder itself. An
    // absolute name comes back as it is.
    return fileName.isEmpty() ? fileName : QDir::current().absoluteFilePath(fileName);
}

QString ImportFileError(const QString& fileName) {
    if (fileName.size() >= 2 && fileName.at(1) == u':' && fileName.at(0).isLetter()) {
        const QString drive = fileName.left(2);
        // The slash is needed because on Windows a bare "X:" means the current folder of that
        // drive, not its root. The drive is tested first so that its absence gets its own message.
        if (!QDir(drive + u'/').exists()) {
            return QStringLiteral("盘符[") + drive + QStringLiteral("]不存在或无法访问.");
        }
    }
    // A folder of that name counts as missing too, and so does an empty name.
    if (!QFileInfo(ImportFilePath(fileName)).isFile()) {
        return QStringLiteral("文件[") + fileName + QStringLiteral("]不存在或无法访问.");
    }
    return QString();
}

std::uint8_t BackupImportFile(const QString& folder, const QString& fileName, QString& backupName, QString& errorText) {
    // Cleared first, so a result of 255 leaves no backup name. After 253 it holds the name that
    // was tried.
    backupName.clear();
    errorText = ImportFileError(fileName);
    if (!errorText.isEmpty()) {
        return 255;
    }
    try {
        QString dir = mavu::Settings::hostDirectory() + u'/' + folder + u'/';
        dir.replace(u'\\', u'/');
        // One replace pass can leave new pairs behind, "////" becoming "//", so it repeats until
        // none is left.
        while (dir.contains(QStringLiteral("//"))) {
            dir.replace(QStringLiteral("//"), QStringLiteral("/"));
        }
        backupName = dir + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss_")) +
                     QFileInfo(fileName).fileName();
        // The result is not looked at: mkdir also returns false for a folder that exists. A folder
        // that could not be made shows up as a failed copy, 253.
        QDir().mkdir(dir);
        // QFile::copy does not overwrite, and the name is exact to the second, so a backup of the
        // same file within that second is replaced.
        QFile::remove(backupName);
        QFile source(fileName);
        if (!source.copy(backupName)) {
            errorText = QStringLiteral("文件备份出错,错误号:") + QString::number(int(source.error()));
            return 253;
        }
    } catch (const std::exception& error) {
        errorText = QStringLiteral("文件备份出错:") + errorMessage(error);
        return 254;
    }
    return 0;
}

bool SendMessageRecord(TQMADOQuery& query, const QString& kind, const QString& messageType, const QString& message,
                       const QString& target1, const QString& target2, const QString& title) {
    // Kind "1" needs target1 and every other kind target2; the unused one may be empty.
    const bool toTarget1 = kind == QStringLiteral("1");
    if (message.isEmpty() || (toTarget1 && target1.isEmpty()) || (!toTarget1 && target2.isEmpty()) ||
        messageType.isEmpty()) {
        return false;
    }
    QString columns = QStringLiteral("L_SERIAL_NO, VC_MESSAGE, VC_TARGET, L_DATE, L_TIME, C_MESSAGE_TYPE, C_TYPE, "
                                     "L_VALID_DAYS, C_STATUS, L_SEND_COUNT, C_PRIORITY, vc_title");
    QString first = message;
    QString extra;
    if (!toTarget1 && gbkLength(message.toStdString()) > kMessageSplitBytes) {
        first = GbkPiece(message, kMessagePieceBytes);
        // Cut by the character length of the first piece, not by its byte limit, so the two
        // columns joined give the message again.
        extra = message.mid(first.size());
        columns += QStringLiteral(", vc_message_extra");
    }
    // The values follow the order of the column list above, so a new column has to go into both.
    // The optional extra text is last in both, which is why the closing bracket is added when the
    // statement is handed over.
    QString sql =
        QStringLiteral("insert into TSENDMESSAGE (") + columns + QStringLiteral(") values (seqgeneral.nextval, ") +
        QuotedStr(first) + u',' + QuotedStr(toTarget1 ? target1 : target2) +
        QStringLiteral(", to_number(to_char(sysdate,'yyyymmdd')), to_number(to_char(sysdate,'hh24miss')), ") +
        QuotedStr(messageType) + u',' + QuotedStr(kind) + QStringLiteral(", 1, '1', 0, 0, ") + QuotedStr(title);
    if (!extra.isEmpty()) {
        sql += u',' + QuotedStr(extra);
    }
    TStrings* lines = query.GetSQL();
    if (!lines) {
        return false;
    }
    query.Close();
    lines->Clear();
    lines->Add(sql + u')');
    // The middleware kind tells no row count (-1): an insert of values that raised nothing inserted its row.
    return query.ExecSQL() != 0;
}

int RefreshInstructionAdjust(QString& reply) {
    TqmPackage request;
    request.Add(QStringLiteral("vc_inter_code"), QString());
    QString answer;
    const int result = Tuxedo::CallService(QStringLiteral("svc_instradjust"), request.GetText(), answer);
    // `reply` is written for a negative result and otherwise keeps what the caller had in it.
    if (result < 0) {
        reply = QStringLiteral("调服务出错\r\n错误原因：") + answer;
    }
    return result;
}

int LastPos(const QString& sub, const QString& s) {
    // lastIndexOf counts from 0 and gives -1 for no match, so adding 1 yields both the position
    // and the 0: "b" in "abcb" gives 4. An empty `sub` is answered apart because lastIndexOf would
    // find it.
    return sub.isEmpty() ? 0 : int(s.lastIndexOf(sub)) + 1;
}
