// The batch-transfer base form's rows: ticking and ratios, deletion, the check of every row and the sending.
#include <QLineEdit>
#include <QTabWidget>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "holdings/common/DataSetFields.h"
#include "holdings/dialogs/BaseMove.h"
#include "holdings/dialogs/frmMsgWarn.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/Tuxedo.h"

namespace {

// Upper limit of a transfer ratio in percent, and the value EnterRatio falls back to when the
// typed text is refused.
constexpr double kFullRatio = 100.0;

// Writes one field of the current record as an edit and post of its own, so the caller must have
// positioned the dataset first. Code that changes several fields together, such as ApplyRatio,
// edits and posts once itself.
void setText(TQmDataSet* dataSet, const char* field, const QString& value) {
    dataSet->Edit();
    dataSet->FieldByName(QString::fromLatin1(field))->setAsString(value);
    dataSet->Post();
}

/// Runs `visit` on every record of the dataset and goes back to the record that was current.
template <class Visit> void forEachRecord(TQmDataSet* dataSet, Visit visit) {
    const int current = dataSet->RecNo();
    // The count is read again on every turn and records are addressed by number, so `visit` should
    // neither add nor delete records. RemoveTmpRows, which deletes, has its own loop that counts
    // down.
    for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
        dataSet->setRecNo(recNo);
        visit();
    }
    dataSet->setRecNo(current);
}

} // namespace

// Takes the columns by value, hooks the tick and ratio handlers into that copy and hands it to the
// source grid. Columns are recognised by field name without regard to case; the others pass
// through unchanged.
void TfrmBaseMove::SetOutColumns(QList<TColumnEh> columns) {
    for (TColumnEh& column : columns) {
        if (column.FieldName.compare(QStringLiteral("C_CHECK_FLAG"), Qt::CaseInsensitive) == 0) {
            column.Checkboxes = true;
            column.OnCheckClick = [this](int) {
                SetSourceTick(qryOut->FieldByName(QStringLiteral("C_CHECK_FLAG"))->AsBoolean());
            };
        } else if (column.FieldName.compare(QStringLiteral("EN_RATIO"), Qt::CaseInsensitive) == 0) {
            column.OnUpdateData = [this](int row, const QString& text) {
                // EnterRatio works on the current record, so the dataset must first stand on the
                // record behind the edited grid row.
                qryOut->setRecNo(dbgOut->model().recordOfRow(row));
                EnterRatio(text);
                return true;
            };
        }
    }
    dbgOut->setColumns(columns);
}

// Stores the tick in the source record first and then lets SourceTicked add or remove the matching
// distribution rows.
void TfrmBaseMove::SetSourceTick(bool ticked) {
    if (!qryOut->Active() || qryOut->IsEmpty()) {
        return;
    }
    setText(qryOut, "C_CHECK_FLAG", ticked ? QStringLiteral("1") : QStringLiteral("0"));
    SourceTicked(qryOut->RecNo(), ticked);
}

// Keeps the distribution rows in step with a source tick: ticking copies the source through the
// subclass's copyLeftToRight, unticking removes the rows of that asset unit.
void TfrmBaseMove::SourceTicked(int recNo, bool ticked) {
    // A call that arrives while another is still running returns at once, so the tick written back
    // below cannot start a second copy or removal.
    if (m_ticking) {
        return;
    }
    m_ticking = true;
    try {
        qryOut->setRecNo(recNo);
        if (ticked) {
            if (!qryTmp->Active()) {
                qryTmp->Open();
            }
            QString msg;
            // A negative result means no row was copied, so the tick is taken back; otherwise the
            // source would look chosen with nothing to send for it. The text in `msg` is not used
            // here, so copyLeftToRight has to report its own reason.
            if (copyLeftToRight(qryOut, qryTmp, msg) < 0) {
                setText(qryOut, "C_CHECK_FLAG", QStringLiteral("0"));
            }
        } else {
            RemoveTmpRows(FieldText(*qryOut, "L_ASSET_ID"));
        }
    } catch (const std::exception& error) {
        AddException(QStringLiteral("划转异常") + errorMessage(error), false);
    }
    // Reached after a caught exception too; if the flag stayed set, later ticks would be ignored.
    m_ticking = false;
}

void TfrmBaseMove::RemoveTmpRows(const QString& assetId) {
    if (!qryTmp->Active()) {
        return;
    }
    qryTmp->DisableControls();
    // Counts down because a deletion moves the later records up. Going forward, deleting record 2
    // of 3 would turn record 3 into 2 and the loop would step over it. The loop goes on after a
    // match, since several rows may share one source.
    for (int recNo = qryTmp->RecordCount(); recNo >= 1; --recNo) {
        qryTmp->setRecNo(recNo);
        if (FieldText(*qryTmp, "l_out_asset_id") == assetId) {
            qryTmp->Delete();
        }
    }
    qryTmp->EnableControls();
}

void TfrmBaseMove::doSelect(TQmDataSet* dataSet, const QString& mode) {
    try {
        const int current = dataSet->RecNo();
        for (int recNo = 1; recNo <= dataSet->RecordCount(); ++recNo) {
            dataSet->setRecNo(recNo);
            const bool ticked = dataSet->FieldByName(QStringLiteral("C_CHECK_FLAG"))->AsBoolean();
            // SELECTALL ticks, UNDOSELECT unticks, and every other mode inverts the present tick.
            const bool wanted = mode == u"SELECTALL" ? true : mode == u"UNDOSELECT" ? false : !ticked;
            // Rows already in the wanted state are left alone; a second SourceTicked on a ticked
            // source would copy it into the distribution again.
            if (wanted != ticked) {
                setText(dataSet, "C_CHECK_FLAG", wanted ? QStringLiteral("1") : QStringLiteral("0"));
                SourceTicked(recNo, wanted);
            }
        }
        dataSet->setRecNo(current);
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBaseMove.doSelect") + errorMessage(error));
    }
}

// Takes a ratio typed for the current source. The value goes into the source record, where a later
// tick picks it up, and through ApplyRatio into distribution rows that already exist for that
// asset unit.
void TfrmBaseMove::EnterRatio(const QString& text) {
    if (!qryOut->Active() || qryOut->IsEmpty()) {
        return;
    }
    bool ok = false;
    double ratio = text.trimmed().toDouble(&ok);
    // Both ends are allowed, so 0 and 100 pass. Text that is no number, or a value such as 150 or
    // -5, is reported and then replaced by 100, and the method carries on with that.
    if (!ok || ratio > kFullRatio || ratio < 0) {
        AddError(QStringLiteral("划出比例应该介于0~100"), false);
        ratio = kFullRatio;
    }
    qryOut->Edit();
    qryOut->FieldByName(QStringLiteral("EN_RATIO"))->setAsFloat(ratio);
    qryOut->Post();
    try {
        const QString assetId = FieldText(*qryOut, "L_ASSET_ID");
        if (qryTmp->Active()) {
            forEachRecord(qryTmp, [&] {
                if (FieldText(*qryTmp, "l_out_asset_id") == assetId) {
                    ApplyRatio(qryTmp, ratio);
                }
            });
        }
    } catch (const std::exception& error) {
        AddWarning(QStringLiteral("划转异常") + errorMessage(error), false);
    }
}

// Deletes the current distribution row after a confirmation and the BeforeTmpDelete hook, then
// unticks its source if that was the last row for it.
void TfrmBaseMove::DeleteTmpRow() {
    if (!qryTmp->Active() || qryTmp->IsEmpty() || !AskYesNo(1, QStringLiteral("确定要删除该记录吗？"))) {
        return;
    }
    if (!BeforeTmpDelete(qryTmp)) {
        return;
    }
    // Read before the deletion, because afterwards the current record is a different one or none.
    const QString assetId = FieldText(*qryTmp, "l_out_asset_id");
    qryTmp->Delete();
    bool remains = false;
    forEachRecord(qryTmp, [&] { remains = remains || FieldText(*qryTmp, "l_out_asset_id") == assetId; });
    if (!remains && qryOut->Active()) {
        forEachRecord(qryOut, [&] {
            if (FieldText(*qryOut, "L_ASSET_ID") == assetId) {
                // Only the field is written, without SourceTicked, as there are no distribution
                // rows left to remove.
                setText(qryOut, "C_CHECK_FLAG", QStringLiteral("0"));
            }
        });
    }
}

// Hook for subclasses: returning false keeps the row. The base form lets the deletion go ahead.
bool TfrmBaseMove::BeforeTmpDelete(TQmDataSet* dataSet) {
    static_cast<void>(dataSet);
    return true;
}

// Hook that runs after the service has accepted the batch. SendMove does not look at the returned
// value.
bool TfrmBaseMove::AfterMoveSent(TQmDataSet* dataSet, const TqmPackage& reply, int rowCount) {
    static_cast<void>(dataSet);
    static_cast<void>(reply);
    static_cast<void>(rowCount);
    return true;
}

// Shows the stored remark of the current row according to its check flag: -1 as an error, 2 as a
// warning. Rows with another flag show nothing.
void TfrmBaseMove::ShowRowRemark() {
    if (!qryTmp->Active() || qryTmp->IsEmpty()) {
        return;
    }
    const QString flag = FieldText(*qryTmp, "c_check_flag");
    if (flag == u"-1") {
        AddError(FieldText(*qryTmp, "vc_remarks"), false);
    } else if (flag == u"2") {
        AddWarning(FieldText(*qryTmp, "vc_remarks"), false);
    }
}

// Checks the rows in order and records the outcome in c_check_flag: 1 passed, 2 warning, -1 error.
// Returns -1 when the batch must not be sent, 1 when it needs the user's consent and 0 when it is
// clear; `msg` collects the row messages and the summary.
int TfrmBaseMove::CheckMoveData(TQmDataSet* dataSet, QString& msg) {
    msg.clear();
    if (!dataSet->Active() || dataSet->IsEmpty()) {
        msg = QStringLiteral("请录入划转数据！");
        AddError(msg, true);
        return -1;
    }
    const int current = dataSet->RecNo();
    int errors = 0;
    int warnings = 0;
    int visited = 0;
    int passed = 0;
    int result = -1;
    try {
        // The first row with an error ends the loop, so `visited` is then also the number of the
        // failing row: with an error in row 3 of 5 the summary reports 5 records, 3 checked, error
        // at 3.
        for (int recNo = 1; recNo <= dataSet->RecordCount() && errors == 0; ++recNo) {
            dataSet->setRecNo(recNo);
            ++visited;
            // A pass from an earlier check is kept. Code that changes a row's amount must
            // therefore set the flag back to 0, as ApplyRatio does.
            if (FieldText(*dataSet, "c_check_flag") == u"1") {
                AddHint(QStringLiteral("上次检查已通过，无需再检查！"), false);
                ++passed;
                continue;
            }
            QString rowMsg;
            int rowErrors = 0;
            int rowWarnings = 0;
            CheckMoveRow(dataSet, rowMsg, rowErrors, rowWarnings);
            if (rowErrors == 0 && rowWarnings == 0) {
                setText(dataSet, "c_check_flag", QStringLiteral("1"));
                ++passed;
                continue;
            }
            msg += rowMsg + QStringLiteral("\r\n");
            if (rowWarnings > 0) {
                warnings += rowWarnings;
                setText(dataSet, "c_check_flag", QStringLiteral("2"));
            }
            // Comes after the warning branch so that a row with both warnings and errors ends up
            // as -1.
            if (rowErrors > 0) {
                errors += rowErrors;
                setText(dataSet, "c_check_flag", QStringLiteral("-1"));
            }
        }
        QStringList summary{QStringLiteral("共%1条记录,检查了%2条记录,").arg(dataSet->RecordCount()).arg(visited)};
        if (errors > 0) {
            summary.append(QStringLiteral("在第%1条记录处发生致命性错误,").arg(visited));
        }
        if (warnings > 0) {
            summary.append(QStringLiteral("有%1个警告点,").arg(warnings));
        }
        if (passed == 0) {
            summary.append(QStringLiteral("遗憾没有检查通过的记录，本次划转失败！"));
        }
        for (const QString& piece : summary) {
            msg += QStringLiteral("\r\n") + piece;
        }
        AddHint(summary.join(QStringLiteral("\r\n")), true);
        // Warnings alone still fail the batch if no row passed: one passed row and one warned row
        // give 1, a single warned row gives -1.
        result = errors > 0 || passed == 0 ? -1 : warnings > 0 ? 1 : 0;
    } catch (const std::exception& error) {
        AddException(QStringLiteral("检查出现异常") + errorMessage(error), true);
        result = -1;
    }
    dataSet->setRecNo(current);
    return result;
}

// Runs check, consent and sending in that order. A positive return without a message box can mean
// that the user declined the warnings, since the check's 1 is handed back then.
int TfrmBaseMove::DoMove(TQmDataSet* dataSet) {
    ClearWarnDialog();
    QString msg;
    const int rc = CheckMoveData(dataSet, msg);
    if (rc < 0) {
        WarnDialog->ShowError();
        return rc;
    }
    if (rc > 0 && !WarnDialog->ShowWarning()) {
        return rc;
    }
    // Drops the messages of the check, so the dialog holds only what the sending adds.
    ClearWarnDialog();
    msg.clear();
    const int result = SendMove(dataSet, msg);
    if (!msg.isEmpty()) {
        ShowInfoBox(msg);
    }
    return result;
}

// Packs the rows, calls the service and passes the outcome to the subclass hooks. A negative
// return means nothing to send, a refusal by the service or an exception; `msg` carries the text
// DoMove shows.
int TfrmBaseMove::SendMove(TQmDataSet* dataSet, QString& msg) {
    if (!dataSet->Active() || dataSet->IsEmpty()) {
        return -1;
    }
    try {
        TqmPackage package;
        const int count = BuildMovePackage(dataSet, package);
        if (count < 0) {
            msg = QStringLiteral("没有检查通过的划转记录！");
            return count;
        }
        QString reply;
        const int result = Tuxedo::CallService(ServiceName, package.GetText(), reply);
        if (result < 0) {
            // MoveFailed assigns `msg`, so the service's reply has to be appended after it.
            MoveFailed(dataSet, msg);
            msg += QStringLiteral("\r\n[error=") + reply + u']';
            return result;
        }
        RefreshAssetIn(InAssetId, BankAccount);
        const TqmPackage answer(reply);
        // Gets the row count taken while packing, so the hook need not count again after the
        // refresh above.
        AfterMoveSent(dataSet, answer, count);
        QString check;
        answer.GetItem(QStringLiteral("c_check"), check);
        MoveSucceeded(dataSet, check, msg);
        return result;
    } catch (const std::exception& error) {
        showMsgWhenMoveException(dataSet, msg, error);
        return -1;
    }
}

void TfrmBaseMove::showMsgWhenMoveException(TQmDataSet* dataSet, QString& msg, const std::exception& error) {
    static_cast<void>(dataSet);
    msg = QStringLiteral("划转失败\r\n") + errorMessage(error);
    WriteHostLog(0, msg);
}

// Compares two fields by the data type of the first: whole numbers exactly, floating-point values
// through FloatEqual, everything else as text. An exception is logged and counts as unequal.
bool TfrmBaseMove::compareQryField(TQmDataSet* dataSet1, const QString& fieldName1, TQmDataSet* dataSet2,
                                   const QString& fieldName2) {
    try {
        const TField* first = dataSet1->FieldByName(fieldName1);
        const TField* second = dataSet2->FieldByName(fieldName2);
        switch (first->DataType()) {
        case ftSmallint:
        case ftInteger:
        case ftAutoInc:
            return first->AsInteger() == second->AsInteger();
        case ftFloat:
        case ftCurrency:
            return FloatEqual(first->AsFloat(), second->AsFloat());
        default:
            return first->AsString() == second->AsString();
        }
    } catch (const std::exception& error) {
        WriteHostLog(0, QStringLiteral("TfrmBaseMove.compareQryField 发生异常 [error=") + errorMessage(error) + u']');
        return false;
    }
}
