/*
 * Calls numbered middleware functions through a bound client library and logs request and answer
 * with the secret cells masked. LoadR7Client has to run first: it sets the flags that GetR7Packer
 * and CallR7Service test before they touch the library. A call then allocates an error buffer,
 * goes through exchange and send, and frees the buffer again. The flags and the log writer are
 * function-local statics shared by the functions here, and CallR7ServiceFinalize resets them.
 */
#include "common/r7/CallR7Service.h"

#include <memory>

#include <QFileInfo>

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/host/HostLog.h"
#include "platform/middleware/PackageLog.h"
#include "platform/r7/J4Packet.h"
#include "platform/tuxws/TuxWs.h"

namespace {

constexpr int kLogLevel = 5;
// Serves both as the size asked of tpalloc and as the length told to R7aza_SendAndRecvBiz, so the
// two cannot drift apart.
constexpr int kErrorBufferSize = 1024;

struct Binding {
    bool library = false; ///< tpalloc, tpfree, gettperrno, tpstrerror
    // Set only together with library, so testing r7 alone is enough before a call.
    bool r7 = false;      ///< the R7 business functions
};

Binding& binding() {
    static Binding b;
    return b;
}

std::unique_ptr<mavu::host::TqmWriteLogEx>& logWriter() {
    static std::unique_ptr<mavu::host::TqmWriteLogEx> writer;
    return writer;
}

void r7Log(const QString& text) {
    WriteR7Log(kLogLevel, text);
}

} // namespace

QString R7PacketLogText(const QByteArray& bytes) {
    const QList<mavu::r7::J4Dataset> datasets = mavu::r7::readJ4Packet(bytes);
    if (datasets.isEmpty())
        return QStringLiteral("%1 bytes").arg(bytes.size());
    QByteArray shown = bytes;
    // Replaced from the end, so that the offsets of the cells before stay valid.
    for (auto dataset = datasets.crbegin(); dataset != datasets.crend(); ++dataset) {
        const qsizetype fieldCount = dataset->fields.size();
        for (qsizetype cell = dataset->cells.size() - 1; cell >= 0; --cell) {
            // Cells run row after row, so the remainder gives the column: with 3 fields, cell 7 is
            // 7 % 3 = 1, the second field of the third row.
            const mavu::r7::J4Field& field = dataset->fields.at(cell % fieldCount);
            if (!IsSecretFieldName(QString::fromLatin1(field.name)))
                continue;
            const qsizetype offset = dataset->cells.at(cell);
            // In an 'R' cell the value begins 4 bytes after the offset; those 4 bytes are kept and
            // only what follows them is replaced.
            const qsizetype start = offset + (field.type == 'R' ? 4 : 0);
            // The length is measured in the untouched bytes, because shown changes size with the
            // replacements.
            shown.replace(start, mavu::r7::j4Cell(bytes, field.type, offset).size(), "***");
        }
    }
    return fromGbk(shown.replace('\0', '\x01'));
}

namespace {

/// One request of a call.
struct Request {
    int functionNo;
    QString number;
    // Held by reference, like packer and answer, so a Request must not outlive the CallR7Service
    // call that builds it.
    const QString& branchCode;
    const mavu::tuxws::R7Packer& packer;
    mavu::tuxws::R7PackerPtr& answer;
    char* buffer;
    int timeOut;
    // Built once per call, so the resend logs the same text without reading the packet again.
    QString logged;
};

/// Sends the request once; `again` is "重新" for the resend. A failure leaves the buffer's text in errorText.
int send(Request& r, const QString& again, QString& errorText) {
    r7Log(QStringLiteral("[CallR7Service]开始") + again + QStringLiteral("调用功能[") + r.number +
          QStringLiteral("]传入参数：[") + r.logged + QStringLiteral("]"));
    const int result = mavu::tuxws::R7aza_SendAndRecvBiz(r.functionNo, r.branchCode, r.packer, r.answer, r.buffer,
                                                         kErrorBufferSize, r.timeOut);
    r7Log(QStringLiteral("[CallR7Service]结束") + again + QStringLiteral("调用功能[") + r.number + QStringLiteral("]"));
    if (result == 0) {
        r7Log(QStringLiteral("[CallR7Service]数据") + again + QStringLiteral("发送成功"));
    } else {
        // Copied into a QString here, since CallR7Service frees the buffer once exchange is back.
        errorText = QString::fromUtf8(r.buffer);
        r7Log(QStringLiteral("[CallR7Service]数据") + again + QStringLiteral("发送失败,失败原因：") + errorText);
    }
    return result;
}

/// Sends, resends once on a transport failure, and logs the answer.
bool exchange(Request& r, QString& errorText) {
    int result = send(r, QString(), errorText);
    // The error number is asked for only after a negative result: -1 with TPESYSTEM leads to the
    // resend, while a result of 5 fails at once with the text that send stored.
    const int error = result < 0 ? mavu::tuxws::gettperrno() : 0;
    if (error == mavu::tuxws::TPESYSTEM || error == mavu::tuxws::TPEPROTO)
        result = send(r, QStringLiteral("重新"), errorText);
    if (result != 0)
        return false;
    const QString head = QStringLiteral("[CallR7Service]调用功能号[") + r.number;
    // A null answer still counts as success, so callers must test the pointer before they read it.
    r7Log(r.answer
              ? head + QStringLiteral("]同步应答返回参数：[") + R7PacketLogText(r.answer->buffer) + QStringLiteral("]")
              : head + QStringLiteral("]同步应答返回空包。"));
    return true;
}

} // namespace

void WriteR7Log(int level, const QString& text) {
    // Made on demand, so a line written after CallR7ServiceFinalize creates a new writer.
    if (!logWriter())
        logWriter() = std::make_unique<mavu::host::TqmWriteLogEx>(QStringLiteral("CallR7Service"), 200);
    logWriter()->write(level, text);
}

void LoadR7Client() {
    Binding& b = binding();
    // Cleared first, so that a repeated load which fails leaves no flag set from the earlier one.
    b = Binding();
    if (!mavu::tuxws::loadLibrary()) {
        if (QFileInfo(mavu::Settings::hostExecutablePath()).fileName().toLower() == QLatin1String("dealdesk.exe"))
            throw MavuError(QStringLiteral("找不到文件wtuxws32.dll, 请确认是否已经安装wtuxws32.dll客户端!"));
        return;
    }
    b.library = true;
    // One absent export clears library and with it r7, after which GetR7Packer and CallR7Service
    // refuse to work.
    for (const char* name : {"tpalloc", "tpfree", "gettperrno", "tpstrerror"})
        b.library = b.library && mavu::tuxws::hasExport(QString::fromLatin1(name));
    b.r7 = b.library && mavu::tuxws::libraryFileExists();
}

void CallR7ServiceFinalize() {
    binding() = Binding();
    logWriter().reset();
}

bool GetR7Packer(int version, mavu::tuxws::R7PackerPtr& packer) {
    // The flag is tested first, so R7aza_GetPacker is not reached while the library is unbound.
    return binding().r7 && mavu::tuxws::R7aza_GetPacker(packer, version) == 0;
}

void FreeR7Packer(mavu::tuxws::R7PackerPtr& packer) {
    mavu::tuxws::R7aza_FreePacker(packer);
}

bool CallR7Service(int functionNo, const QString& branchCode, const mavu::tuxws::R7Packer& packer,
                   mavu::tuxws::R7PackerPtr& answer, QString& errorText, int timeOut) {
    const QString number = QString::number(functionNo);
    r7Log(QStringLiteral("[CallR7Service]进入[") + number + QStringLiteral("]"));
    errorText.clear();
    bool ok = false;
    char* buffer = binding().r7 ? mavu::tuxws::tpalloc("STRING", nullptr, kErrorBufferSize) : nullptr;
    // The unbound case comes first because the buffer is null there too; in the next branch a null
    // buffer can only mean that tpalloc failed.
    if (!binding().r7) {
        errorText = QStringLiteral("工作站客户端wtuxws32.dll不可用,无法调用功能[") + number + QStringLiteral("]");
    } else if (!buffer) {
        const int error = mavu::tuxws::gettperrno();
        errorText =
            QStringLiteral("内存分配失败(tpalloc)!错误号:") + QString::number(error) + mavu::tuxws::tpstrerror(error);
    } else {
        Request request{functionNo, number, branchCode, packer,
                        answer,     buffer, timeOut,    R7PacketLogText(packer.buffer)};
        ok = exchange(request, errorText);
        mavu::tuxws::tpfree(buffer);
    }
    r7Log(QStringLiteral("[CallR7Service]退出功能号[") + number + QStringLiteral("]调用"));
    return ok;
}
