/*
 * Lets the operator choose a template fund and seat and a target fund and seat, then replaces the
 * target's rows in tfee with copies of the template's. The choice of template seat sets
 * m_seatMarket, which narrows the target seats on offer. The OK handler checks the choices, asks
 * for confirmation and builds a market filter from the target seat; runCopy then logs and deletes
 * the old rows, logs the template rows and inserts the copies in one transaction. The dialog
 * closes only when runCopy returns true, so after a reported failure the choices are still there
 * for another attempt.
 */
#include "basedata/derivatives/fees/U_FundSameSet.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>

#include "basedata/derivatives/fees/BackFeeLists.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/messaging/SysSendMsg.h"
#include "common/syspublic/SysPublic.h"
#include "common/z9/Z9Public.h"
#include "framework/templates/PickerLists.h"
#include "framework/templates/TemplatePublic.h"
#include "framework/templates/core/SqlLiteral.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/memtable/Tabmem.h"

namespace {

const char* const kLogTitle = "费用等同";

/// The labels and columns of a row's description in the operation log.
const char* const kDescription[][2] = {{"交易市场:", "c_market_no"},
                                       {";组合序号:", "l_combi_id"},
                                       {";交易平台:", "c_busin_class"},
                                       {";是否多券:", "c_stock_count"},
                                       {";席位代码:", "vc_seat_id"},
                                       {";股东代码:", "vc_stockholder_id"},
                                       {";费用类别:", "c_fee_type"},
                                       {";证券类别:", "c_stock_type"},
                                       {";申报代码:", "vc_inter_code"},
                                       {";分合标志:", "c_share_flag"},
                                       {";数量比例:", "EN_AMOUNT_RATIO"},
                                       {";优惠后成交数量比例:", "EN_PREFERENCE_AMOUNT_RATIO"},
                                       {";金额比例:", "en_balance_ratio"},
                                       {";优惠后成交金额比例:", "EN_PREFERENCE_BALANCE_RATIO"},
                                       {";面值比例:", "en_face_value_ratio"},
                                       {";最高费用:", "en_maximum_fee"},
                                       {";最低费用:", "en_minimum_fee"},
                                       {";金额区间最大:", "en_max"},
                                       {";金额区间最小:", "en_min"},
                                       {";券商编号:", "VC_BROKER_NO"},
                                       {";委托方式:", "C_LAUNCH_FLAG"},
                                       {";委托处理方式:", "C_DMA"},
                                       {";品种:", "l_kind_no"},
                                       {";费用计算模式:", "C_CALC_MODE"},
                                       {";平仓方向:", "C_CLOSE_DIRECTION"},
                                       {";标的券类型:", "VC_TARGET_TYPE"},
                                       {";费用精度类型:", "C_FEE_PRECISION_TYPE"}};

QString rowDescription(const TQMQuery& rows) {
    QString text;
    // The field is dereferenced without a test, so every column in kDescription must exist in the
    // rows passed in. Both callers pass rows from feeRows, which selects all columns of tfee.
    for (const auto& [label, field] : kDescription) {
        text += QString::fromUtf8(label) + rows.FieldByName(QString::fromLatin1(field))->AsString();
    }
    return text;
}

// The combo items are texts of the form code|name; this column goes into the SQL, and the name is
// used for the confirmation question.
QString code(const TQmComboBox* combo) {
    return combo->ColumnText(0);
}

QString name(const TQmComboBox* combo) {
    return combo->ColumnText(1);
}

/// The fee rows of a fund and seat.
QString feeRows(const QString& fund, const QString& seat) {
    return QStringLiteral("Select * from tfee where l_fund_id=") + ColumnLiteral(false, fund) +
           QStringLiteral(" and vc_seat_id=") + QuotedStr(seat);
}

/// A failure of one step of the copy, with the message that names it.
struct TCopyStepError {
    QString Statement;
    QString Message;
};

} // namespace

TFrmBackFeeSame::TFrmBackFeeSame(QWidget* owner)
    : TQMForm(owner), qmcbofund(new TQmComboBox(this)), qmcboseat(new TQmComboBox(this)),
      qmcbofundchild(new TQmComboBox(this)), qmcboseatchild(new TQmComboBox(this)), qmbtnok(new TQmBitBtn(this)),
      qmbtncancel(new TQmBitBtn(this)), pbarcount(new QProgressBar(this)) {
    setObjectName(QStringLiteral("FrmBackFeeSame"));
    setWindowTitle(QStringLiteral("费用等同设置"));
    qmcbofund->setObjectName(QStringLiteral("qmcbofund"));
    qmcboseat->setObjectName(QStringLiteral("qmcboseat"));
    qmcbofundchild->setObjectName(QStringLiteral("qmcbofundchild"));
    qmcboseatchild->setObjectName(QStringLiteral("qmcboseatchild"));
    qmbtnok->setObjectName(QStringLiteral("qmbtnok"));
    qmbtncancel->setObjectName(QStringLiteral("qmbtncancel"));
    pbarcount->setObjectName(QStringLiteral("pbarcount"));
    qmbtnok->setText(QStringLiteral("确定(&O)"));
    qmbtncancel->setText(QStringLiteral("取消(&C)"));
    const QString fundWord = GetFundCaption();
    // The marker @JJ@ stands for the installation's word for a fund. If GetFundCaption gives "基金",
    // the label "模板@JJ@：" becomes "模板基金：".
    const auto group = [this, &fundWord](const char* title, const char* fundLabel, TQmComboBox* fund,
                                         const char* seatLabel, TQmComboBox* seat) {
        auto* box = new QGroupBox(QString::fromUtf8(title).replace(QStringLiteral("@JJ@"), fundWord), this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(QString::fromUtf8(fundLabel).replace(QStringLiteral("@JJ@"), fundWord), box), 0, 0);
        grid->addWidget(fund, 0, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(seatLabel), box), 1, 0);
        grid->addWidget(seat, 1, 1);
        return box;
    };
    auto* layout = new QGridLayout(this);
    layout->addWidget(group("模板@JJ@", "模板@JJ@：", qmcbofund, "模板席位：", qmcboseat), 0, 0, 1, 2);
    layout->addWidget(group("目标@JJ@", "目标@JJ@：", qmcbofundchild, "目标席位：", qmcboseatchild), 1, 0, 1, 2);
    layout->addWidget(pbarcount, 2, 0, 1, 2);
    layout->addWidget(qmbtnok, 3, 0);
    layout->addWidget(qmbtncancel, 3, 1);

    m_org = FeeOperatorOrg();
    const QString funds = FundInfo().GetFundIdNameList(m_org, QStringLiteral("123"), QStringLiteral(","));
    // The list arrives as one comma-separated text; empty parts are dropped so that a stray comma
    // does not produce a blank entry.
    const QStringList items = funds.split(u',', Qt::SkipEmptyParts);
    qmcbofund->SetItems(items);
    qmcbofundchild->SetItems(items);
    pbarcount->setValue(0);
    // The signals are connected after the fund lists are filled, so filling them does not run the
    // seat queries.
    connect(qmcbofund, &QComboBox::currentIndexChanged, this, &TFrmBackFeeSame::qmcbofundValidate);
    connect(qmcboseat, &QComboBox::currentIndexChanged, this, &TFrmBackFeeSame::qmcboseatChange);
    connect(qmcbofundchild, &QComboBox::currentIndexChanged, this, &TFrmBackFeeSame::qmcbofundchildValidate);
    connect(qmbtnok, &QPushButton::clicked, this, &TFrmBackFeeSame::qmbtnokClick);
    connect(qmbtncancel, &QPushButton::clicked, this, &QDialog::reject);
}

QStringList TFrmBackFeeSame::seatItems(const QString& fund, const QString& market) {
    // Both the seat's fund list and the fund are wrapped in commas, so only whole numbers match:
    // fund 12 is looked up as ",12," and is found in ",3,12," but not in ",112,".
    QString sql = QStringLiteral(" select distinct t.vc_seat_id, t.vc_seat_name from tseat t where  "
                                 "instr(','||t.vc_fund_ids||',',") +
                  QuotedStr(u',' + (fund.isEmpty() ? QStringLiteral("-1") : fund) + u',') + QStringLiteral(")>0");
    if (!market.isEmpty()) {
        sql += QStringLiteral(" and t.c_market_no = ") + QuotedStr(market);
    }
    // The default seat is put first whatever the query returns, so it can be chosen even when the
    // fund has no seat in the given market.
    return QStringList{QLatin1String(kFeeAnyValue) + QStringLiteral("|默认席位")} + SelectItems(sql);
}

void TFrmBackFeeSame::qmcbofundValidate() {
    qmcboseat->SetItems(seatItems(code(qmcbofund), QString()));
    // The direct call brings m_seatMarket and the target seats up to date whether or not SetItems
    // emits an index change.
    qmcboseatChange();
}

void TFrmBackFeeSame::qmcboseatChange() {
    // The market is kept in a member because qmcbofundchildValidate needs it too when only the
    // target fund changes. An empty market makes seatItems leave out its market condition, so the
    // seats of all markets are offered.
    m_seatMarket =
        ExecuteSQL(QStringLiteral(" select c_market_no from tseat where vc_seat_id = ") + QuotedStr(code(qmcboseat)))
            .toString();
    qmcboseatchild->SetItems(seatItems(code(qmcbofundchild), m_seatMarket));
}

void TFrmBackFeeSame::qmcbofundchildValidate() {
    qmcboseatchild->SetItems(seatItems(code(qmcbofundchild), m_seatMarket));
}

// Qt keeps override cursors on a stack, so each call with true needs exactly one call with false;
// a second call with true would leave the wait cursor in place after the first restore.
void TFrmBackFeeSame::setBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
    qmbtnok->setEnabled(!busy);
    qmbtncancel->setEnabled(!busy);
}

void TFrmBackFeeSame::qmbtnokClick() {
    const QString fw = GetFundCaption();
    const QString fund = code(qmcbofund);
    const QString seat = code(qmcboseat);
    const QString targetFund = code(qmcbofundchild);
    const QString targetSeat = code(qmcboseatchild);
    if (fund.isEmpty() || seat.isEmpty() || targetFund.isEmpty() || targetSeat.isEmpty()) {
        ShowInfoBox(QStringLiteral("目标") + fw + QStringLiteral("、目标席位与模板") + fw +
                    QStringLiteral("、模板席位不能为空！"));
        return;
    }
    // The same fund with another seat, or the same seat with another fund, is allowed. If both
    // were equal, the delete in runCopy would remove the template rows before the insert could
    // read them.
    if (fund == targetFund && seat == targetSeat) {
        ShowInfoBox(QStringLiteral("目标") + fw + QStringLiteral("、目标席位与模板") + fw +
                    QStringLiteral("、模板席位相同，不能等同！"));
        return;
    }
    // Without this test, a template with no rows would still have the target's settings deleted
    // and nothing put in their place.
    if (ExecuteSQL(QStringLiteral(" select count(*) from tfee where l_fund_id =") + ColumnLiteral(false, fund) +
                   QStringLiteral(" and vc_seat_id = ") + QuotedStr(seat))
            .toInt() <= 0) {
        ShowInfoBox(QStringLiteral("模板") + fw + QStringLiteral("、模板席位没有维护费用信息，不能等同！"));
        return;
    }
    const QString target = u'<' + name(qmcbofundchild) + u',' + name(qmcboseatchild) + u'>';
    if (!AskYesNo(1, QStringLiteral("系统将删除") + target + QStringLiteral("的原始记录！\r\n是否对") + fw + target +
                         QStringLiteral("进行等同设置？"))) {
        return;
    }
    QString filter;
    // The default seat gets no filter, so the template rows of every market are copied to it. The
    // comparison ignores case.
    if (targetSeat.toLower() != QLatin1String(kFeeAnyValue)) {
        const auto markets = ExecuteSQLQuery(QStringLiteral(" select c_market_no from tseat where vc_seat_id = ") +
                                             QuotedStr(targetSeat));
        QString list;
        for (; !markets->Eof(); markets->Next()) {
            list += markets->Fields(0)->AsString() + u',';
        }
        // Markets 1 and 2 give the list "1,2," and the search text ",1,2,", in which a row of
        // market 2 is found as ",2,". A seat without markets gives just ",", which matches no row.
        filter =
            QStringLiteral(" and instr( ") + QuotedStr(u',' + list) + QStringLiteral(", ','||c_market_no||',' )>0");
    }
    if (runCopy(filter)) {
        accept();
    }
}

// The filter is appended to the where clause of the insert, so it must be empty or begin with "
// and". It does not limit the delete, which removes the target's rows in all markets.
bool TFrmBackFeeSame::runCopy(const QString& marketFilter) {
    const QString fw = GetFundCaption();
    const QString op = GetLoginOperNo();
    const QString fund = code(qmcbofund);
    const QString seat = code(qmcboseat);
    const QString targetFund = code(qmcbofundchild);
    const QString targetSeat = code(qmcboseatchild);
    const QString title = QString::fromUtf8(kLogTitle);
    const QString copyText = QStringLiteral("等同<模板") + fw + QStringLiteral(">：") + fund +
                             QStringLiteral(";模板席位:") + seat + QStringLiteral("<目标") + fw + QStringLiteral(">:") +
                             targetFund + QStringLiteral(";目标席位:") + targetSeat;
    setBusy(true);
    auto targetRows = ExecuteSQLQuery(feeRows(targetFund, targetSeat));
    auto templateRows = ExecuteSQLQuery(feeRows(fund, seat));
    // The bar moves one step for each row written to the operation log, so its maximum is the sum
    // of the target and template rows.
    pbarcount->setMaximum(templateRows->RecordCount() + targetRows->RecordCount());
    pbarcount->setValue(0);
    const QString remove = QStringLiteral("Delete tfee where l_fund_id=") + ColumnLiteral(false, targetFund) +
                           QStringLiteral(" and vc_seat_id=") + QuotedStr(targetSeat);
    // This list is used both in the insert's column list and in its select list, which pairs the
    // two by position. A column added outside it must be put at the same place in both parts.
    const QString columns = QStringLiteral(
        "c_market_no,EN_AMOUNT_RATIO,EN_PREFERENCE_AMOUNT_RATIO,en_balance_ratio,EN_PREFERENCE_BALANCE_RATIO,"
        "en_face_value_ratio,en_maximum_fee,en_minimum_fee,c_share_flag,");
    // The copies take the target fund and seat, the current business date as modification date and
    // the company of the target fund from tfundinfo. The remaining columns are carried over from
    // the template row unchanged.
    const QString insert =
        QStringLiteral("insert into tfee (l_fund_id,l_combi_id,vc_seat_id,vc_stockholder_id,c_fee_type,vc_inter_code,"
                       "c_stock_type,") +
        columns +
        QStringLiteral("en_max,en_min,l_modify_date,c_busin_class,c_stock_count,c_entrust_direction , VC_BROKER_NO, "
                       "C_LAUNCH_FLAG,  C_DMA,L_KIND_NO,C_CALC_MODE,C_CLOSE_DIRECTION,VC_TARGET_TYPE,"
                       "C_FEE_PRECISION_TYPE,L_ORG_ID) select ") +
        ColumnLiteral(false, targetFund) + QStringLiteral(",l_combi_id,") + QuotedStr(targetSeat) +
        QStringLiteral(",vc_stockholder_id,c_fee_type,vc_inter_code,c_stock_type,") + columns +
        QStringLiteral("en_max,en_min,") + ColumnLiteral(false, GetInitDateStr()) +
        QStringLiteral(",c_busin_class,c_stock_count,c_entrust_direction , VC_BROKER_NO, C_LAUNCH_FLAG,  C_DMA,"
                       "L_KIND_NO,C_CALC_MODE,C_CLOSE_DIRECTION,VC_TARGET_TYPE,C_FEE_PRECISION_TYPE,(select L_ORG_ID "
                       "from tfundinfo where l_fund_id = ") +
        ColumnLiteral(false, targetFund) + QStringLiteral(") L_ORG_ID  from Tfee where l_fund_id=") +
        ColumnLiteral(false, fund) + QStringLiteral(" and vc_seat_id=") + QuotedStr(seat) + marketFilter;
    // One step of the copy; a failure names its statement and message.
    const auto step = [](const QString& statement, const char* message) {
        try {
            ExecuteSQLCmd(statement, 1);
        } catch (const MavuError&) {
            throw TCopyStepError{statement, QString::fromUtf8(message)};
        }
    };
    try {
        ExecInOneTransaction([&] {
            // The old rows are described in the log before the delete, while their values can
            // still be read.
            for (; !targetRows->Eof(); targetRows->Next()) {
                WriteOperateLog(5, title,
                                QStringLiteral("操作员:") + op + QStringLiteral("删除目标") + fw + u':' + targetFund +
                                    QStringLiteral("费用:") + rowDescription(*targetRows));
                pbarcount->setValue(pbarcount->value() + 1);
            }
            // The delete must come before the insert: it selects by target fund and seat, so run
            // afterwards it would remove the new copies as well.
            step(remove, "删除费用出错！");
            for (; !templateRows->Eof(); templateRows->Next()) {
                WriteOperateLog(5, title,
                                QStringLiteral("操作员:") + op + copyText + QStringLiteral("费用:") +
                                    rowDescription(*templateRows));
                pbarcount->setValue(pbarcount->value() + 1);
            }
            WriteLogLine(QStringLiteral("等同费用:") + insert);
            step(insert, "添加费用出错！");
            // The tail of copyText is reused from its first ">：" on, so that "等同<模板基金>：12;…" gives
            // "费用等同:<模板基金>：12;…". The search stops at the template part because the target part is
            // written with an ASCII colon.
            WriteOperateLog(5, title,
                            QStringLiteral("操作员:") + op + QStringLiteral("费用等同:<模板") + fw +
                                copyText.mid(copyText.indexOf(QStringLiteral(">："))) + QStringLiteral("成功!"));
        });
    } catch (const TCopyStepError& error) {
        WriteNonEmptyLog(error.Statement);
        // The cursor and buttons are restored before the message box opens, so the operator does
        // not answer it under a wait cursor.
        setBusy(false);
        ShowWarningBox(error.Message);
        return false;
    } catch (...) {
        // Any other exception is passed on to the caller once the form is usable again.
        setBusy(false);
        throw;
    }
    // The message about TFEE is sent only after the transaction call has returned, so a failed
    // copy announces nothing.
    SysSendMsg(QStringLiteral("TFEE"), 0);
    setBusy(false);
    return true;
}
