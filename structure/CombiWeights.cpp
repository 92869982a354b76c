// The combi constituent page's weight calculation by weight type and the save of the constituents and weights.
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>

#include "common/comm/qmComm.h"
#include "common/messaging/SysSendMsg.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "framework/templates/TemplatePublic.h"
#include "platform/base/QuotedStr.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/WaitCursor.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/QmPackage.h"
#include "platform/middleware/Tuxedo.h"
#include "structure/CombiMgnt.h"
#include "structure/CombiMgntSQL.h"
#include "structure/combi/InputCoef.h"

namespace {

// Takes an explicit row number, so reading needs no setRecNo. Writing does: Edit and setValue work
// on the current record, which is why the write loops below move to the row first.
QString text(const TQMQuery* query, int row, const char* field) {
    return query->RecordText(row, query->FieldByName(QString::fromLatin1(field))->Index());
}

/// "code|weight" lines into a map of code to weight (a fraction).
QHash<QString, double> weightsOf(const QStringList& lines) {
    // Sections after the second are ignored, so longer lines work too. A repeated code keeps its
    // last weight, and text that is not a number becomes 0.
    QHash<QString, double> weights;
    for (const QString& line : lines) {
        weights.insert(line.section(u'|', 0, 0), line.section(u'|', 1, 1).toDouble());
    }
    return weights;
}

} // namespace

// Collects the row number and internal code of every row whose InCombi is 1 and has
// MarkedCodesCondition turn them into an SQL condition. CalcCombiWeights puts the result straight
// after "where" or "and".
QString TfrmCombiMgnt::markedCodesCondition() const {
    QList<QPair<int, QString>> marked;
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        if (text(qryStock, row, "InCombi") == u"1") {
            marked.append({row, text(qryStock, row, "VC_INTER_CODE")});
        }
    }
    return MarkedCodesCondition(marked);
}

// For a basic combi, the extra weight columns are shown for type 7 and hidden for the others. The
// page then counts as modified if the user's rights on this combi contain '2'.
void TfrmCombiMgnt::fmDictRatioTypeChange() {
    if (lblCombiClass->text() == u"基本组合") {
        showWeightColumns(fmDictRatioType->GetValue() == u"7");
    }
    SetModified(FundInfo().rights().rightsOf(mavu::memtable::RightLayer::Combi, CurCombiId.toInt()).contains(u'2'));
}

// Checks that there is something to calculate, then runs CalcCombiWeights. The test for marked
// rows matters beyond the message: equal weighting divides by that count.
void TfrmCombiMgnt::btnCalRatioClick() {
    if (!qryStock->Active() || qryStock->IsEmpty()) {
        return;
    }
    if (markedCount() == 0) {
        ShowInfoBox(QStringLiteral("您组合的成份股个数为零!请设置成份股后再计算权重!"));
        return;
    }
    if (fmDictRatioType->GetValue().isEmpty()) {
        return;
    }
    int cancelled = 0;
    {
        // The inner block limits the wait cursor to the calculation, so it is gone before the
        // buttons change.
        const TWaitCursor wait;
        cancelled = CalcCombiWeights();
    }
    if (cancelled == 0) {
        m_recalcNeeded = false;
        btnSave->setEnabled(true);
    }
}

// Works in three steps: set the weight of unmarked rows to 0, build "code|fraction" lines for the
// chosen type, then write the fractions back as percentages. Returns 1 when the weight dialog is
// not confirmed and 0 otherwise, including when there was nothing to compute. The clearing comes
// before the type is examined, so those zeros remain even after a cancelled dialog.
int TfrmCombiMgnt::CalcCombiWeights() {
    const int current = qryStock->RecNo();
    const int rows = qryStock->RecordCount();
    qryStock->DisableControls();
    for (int row = 1; row <= rows; ++row) {
        qryStock->setRecNo(row);
        if (text(qryStock, row, "InCombi") != u"1") {
            qryStock->Edit();
            qryStock->FieldByName(QStringLiteral("EN_ADJUST_RATIO"))->setValue(0);
            qryStock->Post();
        }
    }
    qryStock->setRecNo(current);
    qryStock->EnableControls();
    const QString type = fmDictRatioType->GetValue();
    const RCombi combi = CombiA(CurCombiId.toInt());
    QStringList lines;
    // The three types share one formula and differ in the share count used: total, turnover or
    // near amount. A stock's weight is its value divided by the sum over the marked stocks, so
    // values of 300 and 100 give 0.75 and 0.25, shown as 75 and 25.
    if (type == u"1" || type == u"2" || type == u"3") {
        const QString capital = type == u"1"   ? QStringLiteral("l_total_amount")
                                : type == u"2" ? QStringLiteral("l_turnover_amount")
                                               : QStringLiteral("l_near_amount");
        const QString fundCurrency = FundInfoA(combi.l_fund_id).vc_currency_no;
        // The average price is multiplied by a currency rate into the fund's currency, so stocks
        // quoted in different currencies can be summed.
        const QString price = QStringLiteral("sf_avg_price(") + CurFundId +
                              QStringLiteral(", vc_inter_code) * sf_currency_rate(l_date, vc_currency_no, ") +
                              QuotedStr(fundCurrency) + QStringLiteral(", ") + CurFundId + u')';
        const QString condition = markedCodesCondition();
        const QString value = QStringLiteral("nvl(") + capital + QStringLiteral(", 0) * ") + price;
        const QString total =
            ExecuteSQL(QStringLiteral("select sum(") + value + QStringLiteral(") from tstockinfo where ") + condition)
                .toString();
        // A total below 1, which includes an empty result, makes the weight a constant 0 and keeps
        // the query from dividing by zero.
        const QString weight = total.toDouble() < 1 ? QStringLiteral("0") : value + QStringLiteral(" / ") + total;
        FillStringsFromSQLDefault(QStringLiteral("select vc_inter_code, ") + weight +
                                      QStringLiteral(" from tstockinfo where ") + condition,
                                  lines, u'|');
    } else if (type == u"5") {
        // Equal weighting: four marked rows get 0.25 apiece, stored as 25.
        const double each = 1.0 / markedCount();
        for (int row = 1; row <= rows; ++row) {
            if (text(qryStock, row, "InCombi") == u"1") {
                lines.append(text(qryStock, row, "VC_INTER_CODE") + u'|' + QString::number(each, 'g', 17));
            }
        }
    } else if (type == u"6") {
        // Rescales the actual ratios of the marked rows so that they add up to 1. Ratios of 20 and
        // 30 have the sum 50 and become 0.4 and 0.6, stored as 40 and 60.
        double sum = 0;
        for (int row = 1; row <= rows; ++row) {
            if (text(qryStock, row, "InCombi") == u"1") {
                sum += text(qryStock, row, "EN_FACT_RATIO").toDouble();
            }
        }
        // Without any actual ratio there is nothing to scale by; returning here avoids the
        // division and leaves the marked rows' weights as they were.
        if (sum == 0) {
            return 0;
        }
        for (int row = 1; row <= rows; ++row) {
            if (text(qryStock, row, "InCombi") == u"1") {
                lines.append(text(qryStock, row, "VC_INTER_CODE") + u'|' +
                             QString::number(text(qryStock, row, "EN_FACT_RATIO").toDouble() / sum, 'g', 17));
            }
        }
    } else if (type == u"8") {
        // Type 8 takes the weights from the index linked to the combi's asset, rescaled over the
        // marked stocks alone.
        const QString condition = markedCodesCondition();
        if (condition.isEmpty()) {
            return 0;
        }
        // If no asset matches, max gives null and nvl turns it into -1, so the text joined into
        // the next queries is still a number.
        const QString index =
            ExecuteSQL(QStringLiteral("select nvl(max(a.l_exponent_id), -1) from tcombi a, tasset b where "
                                      "a.l_combi_id = ") +
                       CurCombiId + QStringLiteral(" and b.l_asset_id = a.l_asset_id"))
                .toString();
        const QString rowsOfIndex =
            QStringLiteral(" from ttradestock where l_serial_id = ") + index + QStringLiteral(" and ") + condition;
        const double sum = ExecuteSQL(QStringLiteral("select nvl(sum(en_stock_power), 0)") + rowsOfIndex).toDouble();
        // When the powers add up to 0 the divisor becomes 1, so the query stays valid.
        FillStringsFromSQLDefault(QStringLiteral("select vc_inter_code, nvl(en_stock_power, 0) / ") +
                                      QString::number(sum == 0 ? 1 : sum, 'g', 17) + rowsOfIndex,
                                  lines, u'|');
        const QHash<QString, double> index_weights = weightsOf(lines);
        // The lines are rebuilt from the marked rows because the index may lack some of them. Such
        // a stock gets an explicit 0 here; left out of the lines, it would keep its old weight in
        // the write-back below.
        lines.clear();
        for (int row = 1; row <= rows; ++row) {
            if (text(qryStock, row, "InCombi") == u"1") {
                const QString code = text(qryStock, row, "VC_INTER_CODE");
                lines.append(code + u'|' + QString::number(index_weights.value(code, 0), 'g', 17));
            }
        }
    } else if (type == u"4" || type == u"7") {
        // Types 4 and 7 are entered by hand. The dialog gets the current weight with four decimals
        // and grouped thousands, plus the report code and name; weightsOf later reads the first
        // two sections.
        const QLocale grouped(QLocale::English, QLocale::UnitedStates);
        for (int row = 1; row <= rows; ++row) {
            if (text(qryStock, row, "InCombi") == u"1") {
                lines.append(text(qryStock, row, "VC_INTER_CODE") + u'|' +
                             grouped.toString(text(qryStock, row, "EN_ADJUST_RATIO").toDouble(), 'f', 4) + u'|' +
                             text(qryStock, row, "VC_REPORT_CODE") + u'|' + text(qryStock, row, "VC_STOCK_NAME") +
                             u'|');
            }
        }
        if (InputCombiWeights(lines, type) != 1) {
            return 1;
        }
    } else {
        return 0;
    }
    // Rows whose code has no line are left alone. The lines hold fractions and EN_ADJUST_RATIO
    // holds percentages, hence the factor 100.
    const QHash<QString, double> weights = weightsOf(lines);
    qryStock->DisableControls();
    for (int row = 1; row <= rows; ++row) {
        const QString code = text(qryStock, row, "VC_INTER_CODE");
        if (weights.contains(code)) {
            qryStock->setRecNo(row);
            qryStock->Edit();
            qryStock->FieldByName(QStringLiteral("EN_ADJUST_RATIO"))->setValue(weights.value(code) * 100);
            qryStock->Post();
        }
    }
    // The write loop moved the current record, so the user's row is selected again before the
    // display is switched back on.
    qryStock->setRecNo(current);
    qryStock->EnableControls();
    return 0;
}

// Asks one of two questions before saving. If a recalculation is pending, agreeing runs it first
// and then saves, and declining abandons the save, so old weights are not sent under a changed
// weight type.
void TfrmCombiMgnt::btnSaveClick() {
    if (m_recalcNeeded) {
        if (!AskYesNo(1, QStringLiteral("组合的权重计算类型或目标已修改，是否重新计算权重后再保存?"))) {
            return;
        }
        btnCalRatioClick();
    } else if (!AskYesNo(1, QStringLiteral("确定要保存所做的修改吗?"))) {
        return;
    }
    QString error;
    if (SaveCombiStocks(error) == -1) {
        ShowWarningBox(QStringLiteral("保存组合证券出错：") + error);
    }
    SysSendMsg(QStringLiteral("TCombi|") + CurCombiId, 3);
    SysSendMsg(QStringLiteral("tcombibaseparam"), 0);
    lblStockCount->setText(QString::number(markedCount()) + QStringLiteral("个"));
}

// Sends the marked rows with the weight type and the operator's and computer's details to the
// modify service in one request. A negative service result puts the reply in errorText and returns
// -1 before the log, the reload or the modified flag are touched. Success returns 1.
int TfrmCombiMgnt::SaveCombiStocks(QString& errorText) {
    TqmComputerInfo computer;
    qmGetComputerInfo(computer);
    TqmPackage request;
    request.Add(QStringLiteral("l_operator_no"), GetLoginOperNo());
    request.Add(QStringLiteral("vc_password"), GetDefaultPassword());
    request.Add(QStringLiteral("l_combi_id"), CurCombiId);
    request.Add(QStringLiteral("l_end_date"), QStringLiteral("0"));
    request.Add(QStringLiteral("c_cal_type"), fmDictRatioType->GetValue());
    request.Add(QStringLiteral("c_coeficient_class"), QStringLiteral("3"));
    request.Add(QStringLiteral("vc_computer_name"), computer.ComputerName);
    request.Add(QStringLiteral("vc_mac"), computer.MacAddress);
    request.Add(QStringLiteral("vc_volserial_no"), computer.MachineId);
    request.Add(QStringLiteral("vc_connection_id"), QStringLiteral("0"));
    QSet<QString> sent;
    QStringList marked;
    for (int row = 1; row <= qryStock->RecordCount(); ++row) {
        const QString code = text(qryStock, row, "VC_INTER_CODE");
        // Unmarked rows are not sent, and a code listed twice goes out once, with the weight of
        // its first row.
        if (text(qryStock, row, "InCombi") != u"1" || sent.contains(code)) {
            continue;
        }
        // The key uses the count before this code is inserted, so keys run stock0, stock1 and on
        // without gaps. The percentage goes back to a fraction with eight decimals: 25 is sent as
        // 0.25000000.
        request.Add(QStringLiteral("stock%1").arg(sent.size()),
                    code + u'|' + QString::number(text(qryStock, row, "EN_ADJUST_RATIO").toDouble() / 100, 'f', 8));
        sent.insert(code);
        marked.append(code);
    }
    // Equals the number of stock keys above, since both come from the same set.
    request.Add(QStringLiteral("l_stock_count"), static_cast<int>(sent.size()));
    QString reply;
    if (Tuxedo::CallService(QStringLiteral("svc_comb_modify"), request.GetText(), reply) < 0) {
        errorText = reply;
        return -1;
    }
    btnSave->setEnabled(false);
    // Codes are logged after the service has accepted them, so a refused save leaves no entry
    // here.
    for (const QString& code : marked) {
        StockLog->LogAdd(code);
    }
    StockLog->WriteLog(5, QStringLiteral("组合证券维护"),
                       QStringLiteral("组合[") + CombiA(CurCombiId.toInt()).vc_combi_name + QStringLiteral("](编号：") +
                           CurCombiId + u')');
    // Reloads the list from the stored data, and the modified flag is cleared after that.
    LoadCombiStocks(QStringLiteral("2"), CurCombiId);
    m_stocksModified = false;
    return 1;
}
