// The entry points of the securities subsystem.
#include <cstring>

#include "basedata/securities/FindStockCode.h"
#include "basedata/securities/issues/IssueStockInfo.h"

/// The security finder on the parameter text `params`; the chosen inter code goes into `code`
/// (at most codeSize - 1 bytes and a terminating zero; nothing when code is null). 1 when a
/// security was chosen, else 2.
extern "C" int FindStock(QWidget* owner, const char* params, char* code, int codeSize) {
    QString interCode;
    const int result = FindStock(owner, QString::fromUtf8(params ? params : ""), interCode);
    if (code && codeSize > 0) {
        const QByteArray bytes = interCode.toUtf8().left(codeSize - 1);
        std::memcpy(code, bytes.constData(), static_cast<size_t>(bytes.size()));
        code[bytes.size()] = '\0';
    }
    return result;
}

/// The new-issue window on the host's parameter string; the host shows it.
extern "C" QWidget* IssueStockInfos(QWidget* owner, const char* params) {
    return new TfrmIssueStockInfo(owner, QString::fromUtf8(params ? params : ""));
}
