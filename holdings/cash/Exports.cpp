// The entry points of the fund cash subsystem: the cash management window, the exchange window, the freeze list,
// the freeze and share dialogs, the batch cash and share screens, the cash-message filters and the automatic cash
// check.
#include <cstring>

#include <QByteArray>

#include "common/comm/qmComm.h"
#include "holdings/cash/batch/CashOpInput.h"
#include "holdings/cash/batch/ShareOpInput.h"
#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/cash/dialogs/CashFrozenDlg.h"
#include "holdings/cash/dialogs/CashFrozenList.h"
#include "holdings/cash/dialogs/FundShareChangeDlg.h"
#include "holdings/cash/exchange/ExchangeMg.h"
#include "holdings/cash/review/AutoFinanceCheck.h"
#include "holdings/cash/review/MsgRightFilters.h"
#include "holdings/cash/window/FundCashMg.h"
#include "platform/base/MavuError.h"
#include "platform/memtable/Tabmem.h"
#include "platform/msgclient/TqmMsg.h"

namespace {

/// The message as UTF-8 in the caller's buffer, cut before a character that does not fit, zero-terminated.
void putMessage(const QString& text, char* message, int messageSize) {
    if (!message || messageSize <= 0) {
        return;
    }
    QByteArray bytes = text.toUtf8();
    int length = qMin(int(bytes.size()), messageSize - 1);
    while (length > 0 && length < bytes.size() && (uchar(bytes[length]) & 0xC0) == 0x80) {
        --length;
    }
    std::memcpy(message, bytes.constData(), size_t(length));
    message[length] = '\0';
}

} // namespace

/// The cash management window on the host's parameter text; the host shows and docks it.
extern "C" QWidget* CashManage(QWidget* owner, const char* params) {
    return CashManage(owner, QString::fromUtf8(params ? params : ""));
}

/// The foreign-currency exchange window on the host's parameter text; the host shows and docks it.
extern "C" QWidget* ExchangeBusiness(QWidget* owner, const char* params) {
    return ExchangeBusiness(owner, QString::fromUtf8(params ? params : ""));
}

/// The cash transfer dialog from the host's menu: parameters "kind|cash menu code". Kind 1 offers the transfers
/// the cash menu's extra rights '6' and 'e' allow, kind 2 (by ratios) every one. Returns 1 with "1" in the
/// buffer when a transfer was applied, 0 otherwise.
extern "C" int CashExchange(QWidget* owner, const char* params, char* result, int resultSize) {
    Q_UNUSED(owner)
    const QString text = QString::fromUtf8(params ? params : "");
    const int kind = SplitField(text, 0, u'|') == u"2" ? 2 : 1;
    const QString menuNo = SplitField(text, 1, u'|');
    const QString rights = MenuRight().GetExtraRight(menuNo);
    bool changed = false;
    try {
        ShowCashExchangeDlg(kind, QString(), QString(), QString(), kind == 2 || rights.contains(u'e'),
                            kind == 2 || rights.contains(u'6'), changed, menuNo);
    } catch (const std::exception& error) {
        ShowInfoBox(errorMessage(error));
    }
    putMessage(changed ? QStringLiteral("1") : QString(), result, resultSize);
    return changed ? 1 : 0;
}

/// The freeze list with the extra rights of the cash window (menu 3801); the host shows and docks it.
extern "C" QWidget* ShowCashFrozenList(QWidget* owner, const char*) {
    return CashFrozenList(owner, QStringLiteral("3801"));
}

/// The batch cash screen; the host shows and docks it.
extern "C" QWidget* CashOpInput(QWidget* owner, const char* params) {
    return CashOpInput(owner, QString::fromUtf8(params ? params : ""));
}

/// The batch share screen; the host shows and docks it.
extern "C" QWidget* ShareOpInput(QWidget* owner, const char* params) {
    return ShareOpInput(owner, QString::fromUtf8(params ? params : ""));
}

/// The freeze dialog ("103") or the unfreeze dialog ("104") on no preset; "1" in the caller's buffer when an
/// operation was applied. 1 when it closed with OK.
extern "C" int ShowCashFrozenDlg(QWidget*, const char* params, char* result, int resultSize) {
    bool changed = false;
    const bool ok = ShowCashFrozenDlg(QString(), QString(), QString(),
                                      QString::fromUtf8(params ? params : "").trimmed() != u"104", changed);
    putMessage(changed ? QStringLiteral("1") : QStringLiteral("0"), result, resultSize);
    return ok ? 1 : 0;
}

/// The share change dialog on no preset; "1" in the caller's buffer when a change was applied.
extern "C" int ShowFundShareChangeDlg(QWidget*, const char*, char* result, int resultSize) {
    bool changed = false;
    const bool ok = ShowFundShareChangeDlg(0, QString(), QString(), QString(), changed);
    putMessage(changed ? QStringLiteral("1") : QStringLiteral("0"), result, resultSize);
    return ok ? 1 : 0;
}

extern "C" bool MsgRight_CashMg(TqmMsgRecord msg) {
    return MsgRight_CashMg(TqmMsgFromRecord(msg));
}

extern "C" bool MsgRight_FundCashMg(TqmMsgRecord msg) {
    return MsgRight_FundCashMg(TqmMsgFromRecord(msg));
}

extern "C" bool msgright_202_1(TqmMsgRecord msg) {
    return msgright_202_1(TqmMsgFromRecord(msg));
}

/// 0 or -1, with the step's outcome in the caller's buffer.
extern "C" int AutoFinanceCheck(const char* params, char* message, int messageSize) {
    QString msg;
    int result = -1;
    try {
        result = AutoFinanceCheck(QString::fromUtf8(params ? params : ""), msg);
    } catch (const std::exception& error) {
        msg = QString::fromUtf8(error.what());
    }
    putMessage(msg, message, messageSize);
    return result;
}
