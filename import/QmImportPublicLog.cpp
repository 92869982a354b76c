// The import framework's operation log: the rows of one operation written in batches on the parser's query.
#include "import/QmImportPublic.h"

#include "platform/base/Gbk.h"
#include "platform/base/MavuError.h"

namespace {

// Writes one operation to tsystemlog, cutting long remarks into several rows. WriteOperateLog
// turns each piece from GbkPiece into an insert text and collects these until a batch is long
// enough, then runBatch executes them as one block on the caller's query. The marker below opens
// each follow-up row, and it also ends the loop: when nothing but the marker is left, the remarks
// are used up.
const QString kContinued = QStringLiteral("[续前一条]");
// Counted in GBK bytes, marker included. The marker takes 10, so a follow-up row carries 2000 new
// bytes: remarks of 5000 single-byte characters give rows with 2010, 2000 and 990 of them.
constexpr int kPieceBytes = 2010;
/// A batch is run as soon as its text reaches this many characters.
constexpr int kBatchChars = 20001;

int gbkBytes(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return gbkLength(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

void runBatch(TQMADOQuery& query, QString& batch) {
    // The rows of a batch are stored together or not at all, while batches committed earlier stay.
    // A failure throws out of this call, so the text is cleared after success.
    ExecuteADOSQL(query,
                  QStringLiteral("begin ") + batch +
                      QStringLiteral(" commit; exception when others then rollback; raise; end;"),
                  20);
    batch.clear();
}

} // namespace

QString GbkPiece(const QString& text, int bytes) {
    const QString piece = gbkLeft(text, bytes);
    // A double-byte character whose lead byte is the last one allowed goes with the piece.
    if (piece.size() < text.size() && gbkBytes(piece) == bytes - 1) {
        // A surrogate pair is two units of one character and must not be split.
        const qsizetype next = text.at(piece.size()).isHighSurrogate() ? 2 : 1;
        return text.left(piece.size() + next);
    }
    return piece;
}

QString GetLogKindText(std::uint8_t kind) {
    // The kinds of the import log end at 9.
    const int known = kind & 0x7F;
    if (known == 1) {
        return QStringLiteral("登陆日志");
    }
    return known <= 9 ? GetLogClassText(kind) : QString();
}

namespace QmImportPublic {

void WriteOperateLog(std::uint8_t kind, const QString& opContent, const QString& remarks, TQMADOQuery& query) {
    try {
        TqmComputerInfo info;
        qmGetComputerInfo(info);
        const QString head = QStringLiteral("insert into tsystemlog (l_serial_no, l_date, l_operator_no, "
                                            "vc_computer_name, vc_mac, vc_volserial_no, l_time, vc_remarks, "
                                            "vc_opclass, vc_opcontent, vc_ipaddress, vc_sysname, vc_menu_code, "
                                            "l_cancel_flag) values (seqsystemlogno.nextval, sf_init_date, ") +
                             QString::number(GetLoginOperNo().toInt()) + u',' + QuotedStr(info.ComputerName) + u',' +
                             QuotedStr(info.MacAddress) + u',' + QuotedStr(info.MachineId) + u',';
        const QString tail = u',' + QuotedStr(GetLogKindText(kind)) + u',' + QuotedStr(opContent) + u',' +
                             QuotedStr(GetHostIPAddress()) + QStringLiteral(",'Z92','',0); ");
        QString batch;
        QString rest = remarks;
        // Empty remarks differ from the marker, so they still write one row.
        while (rest != kContinued) {
            const QString piece = GbkPiece(rest, kPieceBytes);
            // The time is read anew for each row by a select on the same query; the batch is still
            // plain text then and is not disturbed. As a number 09:30:05 becomes 93005.
            batch += head + QString::number(GetServerTimeStr(query).toInt()) + u',' + QuotedStr(piece) + tail;
            if (batch.size() >= kBatchChars) {
                runBatch(query, batch);
            }
            // The piece includes the marker it began with, so both are cut off together before a
            // new marker is put in front.
            rest = kContinued + rest.mid(piece.size());
        }
        if (!batch.isEmpty()) {
            runBatch(query, batch);
        }
    } catch (const MavuError& error) {
        // Other exception types pass through without this prefix.
        throw MavuError(QStringLiteral("[WriteOperateLog]写日志出错!") + error.message());
    }
}

} // namespace QmImportPublic
