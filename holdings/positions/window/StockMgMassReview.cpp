// The review page's mass pass, refusal and deletion of the ticked rows.
#include "common/comm/qmComm.h"
#include "common/z9/Z9Public.h"
#include "framework/form/ShowSQLDlg.h"
#include "framework/templates/GridFieldTexts.h"
#include "holdings/common/FinPubFunc.h"
#include "holdings/positions/review/StockHoldingChecks.h"
#include "holdings/positions/review/StockOperationPacket.h"
#include "holdings/positions/review/StockRowState.h"
#include "holdings/positions/window/StockMg.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

QString field(const TRowField& row, const char* name) {
    return row(QString::fromLatin1(name)).trimmed();
}

/// "\r\n" + fund + " " + (with the security: code + "(" + name + ") ") + business name.
QString lineHead(const TRowField& row, bool withSecurity) {
    QString head = QStringLiteral("\r\n") + field(row, "vc_fund_name") + u' ';
    if (withSecurity)
        head += field(row, "vc_report_code") + u'(' + field(row, "vc_stock_name") + QStringLiteral(") ");
    return head + field(row, "vc_busin_name");
}

/// The short form (without the security) or the long form of a row's failure line.
QString failureLine(const TRowField& row, bool longForm, const QString& reason) {
    return lineHead(row, longForm) + QStringLiteral("操作失败(\r\n") + reason;
}

bool withTargetCombi(int code) {
    return code == 207 || code == 208 || code == 210 || code == 251 || code == 224;
}

/// The line of the first right the row lacks; empty when it has them all.
QString rightsLine(const TRowField& row, bool remove) {
    const QString right = remove ? QStringLiteral("2") : QStringLiteral("3");
    const QString word = remove ? QStringLiteral("操作") : QStringLiteral("复核");
    if (!CheckObjectRight(field(row, "l_fund_id"), 1, right))
        return failureLine(row, true,
                           QStringLiteral("您没有该") + GetFundCaption() + QStringLiteral("的") + word +
                               QStringLiteral("权限)"));
    if (!CheckObjectRight(field(row, "l_basecombi_id"), 3, right))
        return failureLine(row, true, QStringLiteral("您没有该组合的") + word + QStringLiteral("权限)"));
    if (withTargetCombi(field(row, "vc_busin_opflag").toInt()) &&
        !CheckObjectRight(field(row, "l_target_combi"), 3, right))
        return failureLine(row, true, QStringLiteral("您没有目标组合的") + word + QStringLiteral("权限)"));
    if (remove)
        return {};
    const QString refusal = StockTypeRightRefusal(field(row, "l_basecombi_id"), field(row, "vc_stockholder_id"),
                                                  GetLoginOperNo(), field(row, "vc_inter_code"), 1);
    return refusal.isEmpty() ? QString() : failureLine(row, true, refusal + u')');
}

/// The line of a row the state, the date or the maker refuse; empty when it may be acted on.
QString stateLine(const TRowField& row, int kind, bool ownRowTest) {
    const TStockRowFlags flags = ReadStockRowFlags(field(row, "l_busin_no").toLongLong());
    if (flags.Deal == u"1")
        return failureLine(row, false, QStringLiteral("该记录已处理,不能进行操作)"));
    if (flags.Deleted == u"1")
        return failureLine(row, false, QStringLiteral("该记录已经被删除,不能进行操作)"));
    if (kind == 5)
        return {};
    if (field(row, "l_date").toInt() < FundInfoA(field(row, "l_fund_id").toInt()).l_business_date)
        return failureLine(row, true,
                           QStringLiteral("不能对发生日期小于该") + GetFundCaption() +
                               QStringLiteral("业务日期的记录进行操作)"));
    if (ownRowTest && field(row, "l_operator_no") == GetLoginOperNo())
        return failureLine(row, true, QStringLiteral("不允许复核自己的操作记录)"));
    return flags.Check == u"1" ? QString() : failureLine(row, true, QStringLiteral("此记录已经被操作)"));
}

/// The line of a pass the holdings refuse; empty when they carry it.
QString holdingLine(const TRowField& row) {
    QString message;
    if (!CheckHoldingEnough(row, message, false) && field(row, "l_open_date").toLongLong() == 0)
        return failureLine(row, false, message + u')');
    if (field(row, "l_detail_id").toLongLong() != 0 && !CheckFutureAvailable(row, true, message))
        return lineHead(row, false) + QStringLiteral("持仓明细序号") + field(row, "l_detail_id") +
               QStringLiteral("操作失败(\r\n") + message + u')';
    return {};
}

/// Sends the verdict of one row; the line of its failure, empty on success.
QString sendVerdict(const TRowField& row, int kind, const TStockWorkstation& workstation) {
    const TStockOperation stored = StockOperationOf([&row](const char* name) { return field(row, name); });
    const int code = stored.Business.BusinOpFlag.toInt();
    if (GetStockOpService(code).isEmpty())
        return lineHead(row, true) + QStringLiteral(" 找不到该业务类别对应的服务!");
    QString reply;
    if (SendStockOperation(code, StockMassReviewPacket(stored, kind, workstation), reply) < 0)
        return lineHead(row, true) + QStringLiteral("复核失败(\r\n") + reply + u')';
    return {};
}

/// The grid and its list held still for a walk, released however the walk ends.
class THeldGrid {
public:
    THeldGrid(TQMQuery* query, TDBGridEh* grid) : m_query(query), m_grid(grid) {
        m_query->DisableControls();
        m_grid->setEnabled(false);
    }
    ~THeldGrid() {
        m_grid->setEnabled(true);
        m_query->EnableControls();
    }
    THeldGrid(const THeldGrid&) = delete;
    THeldGrid& operator=(const THeldGrid&) = delete;

private:
    TQMQuery* m_query;
    TDBGridEh* m_grid;
};

} // namespace

QString TfrStockMg::massRowLine(int kind, int row, bool ownRowTest, const TStockWorkstation& workstation) {
    const TRowField fields = GridRowFields(dbehChk, row);
    const bool remove = kind == 5;
    QString line = stateLine(fields, kind, ownRowTest);
    if (line.isEmpty())
        line = rightsLine(fields, remove);
    if (line.isEmpty() && remove) {
        if (field(fields, "isHis") == u"2")
            return failureLine(fields, false, QStringLiteral("不允许删除历史记录)"));
        if (field(fields, "l_operator_no") != GetLoginOperNo())
            return failureLine(fields, false, QStringLiteral("不允许删除其他操作员的记录)"));
        MarkStockOperationsDeleted(field(fields, "l_busin_no").toLongLong(), false);
        return {};
    }
    if (line.isEmpty() && kind == 3)
        line = holdingLine(fields);
    return line.isEmpty() ? sendVerdict(fields, kind, workstation) : line;
}

void TfrStockMg::ReviewTickedRows(int kind) {
    if (!qryChk->Active() || qryChk->IsEmpty())
        return;
    const TStockWorkstation workstation = CurrentStockWorkstation();
    const bool ownRowTest = GetSysParameter(30301, "0") == u"0";
    QString result;
    {
        const THeldGrid held(qryChk, dbehChk);
        for (int row = 0; row < dbehChk->model().rowCount(); ++row) {
            if (RowTicked(row))
                result += massRowLine(kind, row, ownRowTest, workstation);
        }
    }
    if (!result.isEmpty())
        ShowSQL(QStringLiteral("部分记录复核失败:") + result, QStringLiteral("复核结果"));
    RefreshChk(false);
}
