/*
 * Moves the holdings of one security onto another for a chosen set of funds, sending one request
 * per holding row. Validating the source picker narrows the target picker to the same market and
 * stock type and loads the funds that hold the source, so the fund list depends on that step.
 * Confirming checks the inputs, then MergeAll reads the rows, sends a packet for each non-zero one
 * and writes the progress to mmo1. A refused packet is logged and the run goes on, while an
 * exception ends it and leaves the window open.
 */
#include "holdings/positions/dialogs/StockBatchMergeCodes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/HandlerErrors.h"
#include "holdings/common/services/OperationService.h"
#include "holdings/dialogs/NamedControl.h"
#include "holdings/positions/dialogs/StockOpDialog.h"
#include "holdings/positions/dialogs/StockOpRules.h"
#include "platform/base/MavuError.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QString kDashes = QStringLiteral("------------------------------------------------------");

// Both pickers are built here so that source and target start with the same length, existence
// check and excluded types; validating the source later narrows the target further.
TfmWzStockCode* CodePicker(QWidget* parent, const char* name, const QString& caption) {
    auto* picker = Named(new TfmWzStockCode(parent), name);
    picker->SetCaption(caption);
    picker->SetCodeLength(20);
    picker->SetCheckExist(true);
    picker->SetStockTypeExcept(QStringLiteral("R,v,W,17"));
    return picker;
}

} // namespace

// InterCode may be empty, in which case no source is preset. buildControls has to come first
// because FormCreate writes straight into the controls.
TStockBMCodes::TStockBMCodes(const QString& InterCode) : TQMForm(nullptr), m_interCode(InterCode) {
    setObjectName(QStringLiteral("StockBMCodes"));
    setWindowTitle(QStringLiteral("批量代码合并"));
    buildControls();
    FormCreate();
}

void TStockBMCodes::buildControls() {
    fmwzstckcdWzSCSrc = CodePicker(this, "fmwzstckcdWzSCSrc", QStringLiteral("源代码:"));
    fmwzstckcdWzSCDes = CodePicker(this, "fmwzstckcdWzSCDes", QStringLiteral("目标代码:"));
    fmFund = Named(new TfmFund(this), "fmFund");
    fmFund->SetCaption(QStringLiteral("@JJ@编号:"));
    // With several funds ticked, GetValue gives one comma-separated string, which MergeAll splits
    // again.
    fmFund->SetMultiSelect(true);
    fmFund->SetListMode(lmOpRights);
    qmdtmpckrTradeDate = Named(new TQmDateTimePicker(this), "qmdtmpckrTradeDate");
    mmo1 = Named(new QPlainTextEdit(this), "mmo1");
    mmo1->setReadOnly(true);
    btnOk = Named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
    btnCancel = Named(new QPushButton(QStringLiteral("取消"), this), "btnCancel");
    auto* entry = new QFormLayout;
    entry->addRow(fmwzstckcdWzSCSrc);
    entry->addRow(fmwzstckcdWzSCDes);
    entry->addRow(fmFund);
    entry->addRow(QStringLiteral("交易日期:"), qmdtmpckrTradeDate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("批量代码合并  将一个证券代码的持仓合并到另一个证券代码上(同一证券类别)"), this));
    layout->addLayout(entry);
    layout->addWidget(mmo1, 1);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, reported([this] { btnOkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fmwzstckcdWzSCSrc->setOnValidate([this] { return fmwzstckcdWzSCSrcValidate(); });
}

void TStockBMCodes::FormCreate() {
    mmo1->setPlainText(QStringLiteral("批量代码合并：\n将一个证券代码的持仓合并到另一个证券代码上(同一证券类别)"));
    // The empty test comes first, so no lookup is made without a code. A security of asset class 9
    // is not preset and the source starts blank.
    if (!m_interCode.isEmpty() && StockInfoA(m_interCode).c_asset_class != u"9") {
        fmwzstckcdWzSCSrc->SetInterCode(m_interCode);
        // Called directly so that the target limits and the fund list already match the preset
        // source when the window appears.
        fmwzstckcdWzSCSrcValidate();
    }
}

void TStockBMCodes::FormShow() {
    TQMForm::FormShow();
    mmo1->setPlainText(ReplaceFundWord(mmo1->toPlainText()));
    // The caption is read back from the control and rewritten, so this relies on buildControls
    // having set it with its @JJ@ mark.
    fmFund->SetCaption(ReplaceFundWord(fmFund->GetCaption()));
    qmdtmpckrTradeDate->SetDateInt(GetBusinessDate());
}

// Returns true on every path. A source that resolves to no security leaves the target limits and
// fund list as they were.
bool TStockBMCodes::fmwzstckcdWzSCSrcValidate() {
    const RStockInfo source = fmwzstckcdWzSCSrc->Stock();
    if (source.vc_inter_code.isEmpty()) {
        return true;
    }
    fmwzstckcdWzSCDes->SetMarkets(source.c_market_no);
    fmwzstckcdWzSCDes->SetStockTypeLimit(source.c_stock_type);
    QStringList funds;
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    // A fund can hold the source in several tunitstock rows, one per combi, seat or investment
    // type, so distinct keeps it to one list entry.
    query.SQL().Add(
        QStringLiteral("select distinct tf.l_fund_id, tf.vc_fund_name\r\n  from tunitstock tu, tfundinfo tf\r\n "
                       "where tu.vc_inter_code = :source\r\n   and tf.l_fund_id = tu.l_fund_id\r\n order by "
                       "l_fund_id"));
    query.ParamByName(QStringLiteral("source"))->setAsString(source.vc_inter_code);
    for (query.Open(); !query.Eof(); query.Next()) {
        // Each item is id, bar, name, for example 12|Alpha.
        funds.append(query.Fields(0)->AsString() + u'|' + query.Fields(1)->AsString());
    }
    fmFund->SetItems(funds);
    // The target may have been picked under the limits of an earlier source, so it is refreshed
    // and validated again under the new ones.
    if (!fmwzstckcdWzSCSrc->valueAsString().isEmpty()) {
        fmwzstckcdWzSCDes->Refresh();
        fmwzstckcdWzSCDes->validate();
    }
    return true;
}

void TStockBMCodes::btnOkClick() {
    // All three conditions are evaluated when the table is built, but only the first failed one is
    // shown, in the order source, target, fund.
    const std::pair<bool, QString> checks[] = {
        {fmwzstckcdWzSCSrc->GetInterCode().isEmpty(), QStringLiteral("源证券代码不能为空")},
        {fmwzstckcdWzSCDes->GetInterCode().isEmpty(), QStringLiteral("目标证券代码不能为空")},
        {fmFund->GetValue().isEmpty(), ReplaceFundWord(QStringLiteral("@JJ@编号不能为空"))}};
    for (const auto& [failed, message] : checks) {
        if (failed) {
            ShowInfoBox(message);
            return;
        }
    }
    // Comes after the empty checks, since two blank codes would also compare equal and give the
    // wrong message.
    if (fmwzstckcdWzSCSrc->GetInterCode() == fmwzstckcdWzSCDes->GetInterCode()) {
        ShowInfoBox(QStringLiteral("源代码与目标代码相同，请重新填写！"));
        fmwzstckcdWzSCDes->setFocus();
        return;
    }
    try {
        MergeAll();
    } catch (const std::exception& error) {
        // The run stopped with its closing lines written; the dialog stays open on its log.
        WriteHostLog(0, errorMessage(error));
        ShowInfoBox(errorMessage(error));
        return;
    }
    // Reached when the run ended without an exception, even if single rows were refused.
    accept();
}

void TStockBMCodes::append(const QString& line) {
    mmo1->appendPlainText(line);
}

void TStockBMCodes::MergeAll() {
    TQMQuery query;
    query.setDatabaseName(GetMainDatabaseName());
    QStringList placeholders;
    // Empty parts are dropped, so "3,,5" gives the two funds 3 and 5.
    const QStringList funds = fmFund->GetValue().split(u',', Qt::SkipEmptyParts);
    for (int i = 0; i < funds.size(); ++i) {
        // Fund ids are bound as :f0, :f1 and so on, one placeholder per id, and never become part
        // of the SQL text.
        placeholders.append(QStringLiteral(":f%1").arg(i));
    }
    query.SQL().Add(
        QStringLiteral("select distinct t.l_fund_id,\r\n                t.l_Basecombi_Id,\r\n                "
                       "t.c_Invest_Type,\r\n                t.vc_stockholder_id,\r\n                "
                       "t.vc_bind_seat,\r\n                t.l_Current_Amount\r\n  from tunitstock t\r\n "
                       "where t.vc_inter_code = :source\r\n and t.l_fund_id in (") +
        placeholders.join(u',') + QStringLiteral(")\r\n order by t.l_fund_id"));
    query.ParamByName(QStringLiteral("source"))->setAsString(fmwzstckcdWzSCSrc->GetInterCode());
    for (int i = 0; i < funds.size(); ++i) {
        bool number = false;
        const qint64 fund = funds.at(i).trimmed().toLongLong(&number);
        // Thrown before the guard below exists, so an id such as "12a" ends the run with nothing
        // sent and no summary in the log.
        if (!number) {
            throw MavuError(QStringLiteral("序号列表[") + fmFund->GetValue() + QStringLiteral("]有误"));
        }
        query.ParamByName(QStringLiteral("f%1").arg(i))->setAsInteger(fund);
    }
    int handled = 0;
    // The guard writes the summary on normal exit and on an exception alike. It holds handled by
    // reference and so prints the count reached by then, 0 if Open itself fails.
    const auto closing = qScopeGuard([this, &handled] {
        append(QStringLiteral("总共批量处理了") + QString::number(handled) + QStringLiteral("数据。"));
        append(QStringLiteral("操作结束！"));
        append(kDashes);
    });
    query.Open();
    // Next sits in the loop header so that the continue for empty holdings still moves to the
    // following row.
    for (int n = 1; !query.Eof(); query.Next(), ++n) {
        append(kDashes);
        append(QStringLiteral("操作开始！"));
        const QString fund = query.Fields(0)->AsString();
        const QString combi = query.Fields(1)->AsString();
        const QString row =
            ReplaceFundWord(QStringLiteral("第") + QString::number(n) + QStringLiteral("条数据: @JJ@编号 ") + fund +
                            QStringLiteral("组合编号 ") + combi);
        if (query.Fields(5)->AsInteger() == 0) {
            append(row + QStringLiteral("当前持仓为0,无需合并."));
            ++handled;
            continue;
        }
        TCodeMergeEntry entry;
        // Both dates are the business date of this row's own fund, while TradeDate below comes
        // from the picker and is the same for all rows.
        entry.Date = entry.OperateEnableDate = QString::number(FundInfoA(fund.toInt()).l_business_date);
        entry.FundId = fund;
        entry.CombiId = combi;
        // A row without an investment type is sent as type 1.
        entry.InvestType = query.Fields(2)->AsString().isEmpty() ? QStringLiteral("1") : query.Fields(2)->AsString();
        entry.StockholderId = query.Fields(3)->AsString();
        entry.BindSeat = query.Fields(4)->AsString();
        entry.SourceCode = fmwzstckcdWzSCSrc->GetInterCode();
        entry.TargetCode = fmwzstckcdWzSCDes->GetInterCode();
        entry.Memo = QStringLiteral("证券代码批量合并！");
        entry.TradeDate = qmdtmpckrTradeDate->DateInt();
        const TqmPackage packet = CodeMergePacket(entry);
        // Logged before sending, so the request is on record even if the call throws.
        WriteHostLog(0, QStringLiteral("证券代码批量合并后台串：") + packet.GetText());
        QString reply;
        if (SendOperation(QStringLiteral("svc_move_codes"), packet, reply) < 0) {
            append(row + QStringLiteral(",证券代码合并失败!\r\n") + reply);
        } else if (const TOperationReply answer = ReadOperationReply(reply); answer.Check == u"1") {
            // Only an answer with Check equal to 1 adds a line and sends a notice; any other
            // accepted answer leaves no outcome line of its own.
            append(row + QStringLiteral(",需要复核,已成功插入复核队列!"));
            SendReviewMsg(answer.BusinNo, fund, combi);
        }
        // Counts rows dealt with, not successes: four rows with one empty and one refused give 4,
        // and an exception on the third row gives 2.
        ++handled;
    }
}

void TStockBMCodes::SendReviewMsg(const QString& businNo, const QString& fundId, const QString& combiId) const {
    SendStockReviewNotice(QStringLiteral("231"), businNo, fundId, combiId,
                          FundInfoA(fundId.toInt()).vc_fund_name + QStringLiteral(" 批量证券代码合并需要复核!"));
}
