// The member list's export: one sheet per rival group, in group order, with its members in rival order.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/syspublic/SysPublic.h"
#include "counterparties/groups/GroupSheetNames.h"
#include "counterparties/groups/TradeRivalDetailSetFrame.h"
#include "framework/form/WaitTipBox.h"
#include "platform/base/MavuError.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/office/SheetsExport.h"

namespace {

// The group order decides the order of the sheets, because ExportToXls collects names and ids by
// walking this result once.
const QString kGroupSQL = QStringLiteral("select * from  TTRADERIVALGROUP order by l_group_id");
// The join is an inner one, so a member whose rival has no row in ttraderival does not reach the
// export. Groups are mixed in this order, and ExportToXls sorts the rows out by comparing group
// ids.
const QString kMemberSQL = QStringLiteral(" select d.l_group_id,d.l_rival_id,r.vc_all_name from "
                                          "ttraderivalgroupdetail d,ttraderival r ") +
                           QStringLiteral(" where d.l_rival_id=r.l_rival_id    order by d.l_rival_id ");

/// Asks before an existing file is replaced (and made writable); false when it is to be kept.
bool mayReplace(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) {
        return true;
    }
    if (!AskYesNo(1, QStringLiteral("文件") + fileName + QStringLiteral("已经存在，是否覆盖?"))) {
        return false;
    }
    // The file's own read-only mark, whoever runs the export.
    if (!(QFile::permissions(fileName) & QFileDevice::WriteOwner)) {
        if (!AskYesNo(1, QStringLiteral("文件") + fileName + QStringLiteral("为只读，是否把文件改为可写并保存！"))) {
            return false;
        }
        // The write bits are added to the permissions already set, so the other bits stay as they
        // were.
        QFile::setPermissions(fileName, QFile::permissions(fileName) | QFile::WriteOwner | QFile::WriteUser);
    }
    return true;
}

/// Writes the workbook beside the target and renames it into place, so that a failure leaves the target as it
/// was.
void writeReplacing(const std::vector<mavu::office::NamedSheet>& sheets, const QString& fileName) {
    // The temporary name keeps the whole target name, so "a.xls" is first written as
    // "a.xls.part.xlsx" in the same folder, where the rename needs no move between drives.
    const QString temporary = fileName + QStringLiteral(".part.xlsx");
    mavu::office::ExportSheetsToExcel(sheets, temporary, [](mavu::office::SheetFormat& format, int) {
        format.setColumnWidth(1, 30);
        format.setColumnWidth(2, 30);
    });
    // QFile::rename refuses to overwrite, so an existing target has to go first. Both failure
    // branches delete the temporary before they throw, and ExportToXls turns the MavuError into a
    // warning box.
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName)) {
        QFile::remove(temporary);
        throw MavuError(QStringLiteral("文件") + fileName + QStringLiteral("无法替换"));
    }
    if (!QFile::rename(temporary, fileName)) {
        QFile::remove(temporary);
        throw MavuError(QStringLiteral("文件") + fileName + QStringLiteral("无法写入"));
    }
}

} // namespace

void TTradeRivalDetailSet::btnExportClick() {
    QString fileName = mavu::host::UiDriver::instance().saveFileName(this, QStringLiteral("交易对手分组明细导出对话框"),
                                                                     QCoreApplication::applicationDirPath(),
                                                                     QStringLiteral("Excel 文档 (*.xls)"));
    if (fileName.isEmpty()) {
        return;
    }
    // The suffix is added before mayReplace runs, so the question is about the file that will
    // really be written. "members" becomes "members.xls", while a name that already has a suffix
    // is kept as typed.
    if (QFileInfo(fileName).suffix().isEmpty()) {
        fileName += QStringLiteral(".xls");
    }
    if (mayReplace(fileName)) {
        ExportToXls(fileName);
    }
}

bool TTradeRivalDetailSet::ExportToXls(const QString& fileName) {
    TfrmWaitTipBox wait(this);
    QElapsedTimer clock;
    clock.start();
    try {
        const auto groups = ExecuteSQLQuery(kGroupSQL);
        // The members of all groups are read in one query and held for the whole export, so the
        // loop below walks memory rather than asking the database per group.
        const auto members = ExecuteSQLQuery(kMemberSQL);
        QStringList names;
        QStringList ids;
        for (groups->First(); !groups->Eof(); groups->Next()) {
            names.append(groups->FieldByName(QStringLiteral("VC_GROUP_NAME"))->AsString());
            ids.append(groups->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString());
        }
        // The group names become sheet names, so they are checked together before any sheet is
        // built or file touched.
        const QString refusal = GroupSheetRefusal(names);
        if (!refusal.isEmpty()) {
            ShowWarningBox(refusal);
            return false;
        }
        std::vector<mavu::office::NamedSheet> sheets;
        qsizetype rows = 0;
        // names and ids were filled in step, so one index serves both. Each group makes a full
        // pass over the members, which keeps their rival order, and a group without members still
        // gets a sheet with the heading row.
        for (qsizetype group = 0; group < ids.size(); ++group) {
            wait.ShowTip(QStringLiteral("正在导出第%1个交易对手分类,总共%2个").arg(group + 1).arg(ids.size()), true);
            mavu::office::NamedSheet sheet{names.at(group),
                                           {{QStringLiteral("交易对手序号"), QStringLiteral("交易对手全称")}, {}}};
            for (members->First(); !members->Eof(); members->Next()) {
                if (members->FieldByName(QStringLiteral("L_GROUP_ID"))->AsString() != ids.at(group)) {
                    continue;
                }
                sheet.table.rows.push_back({members->FieldByName(QStringLiteral("L_RIVAL_ID"))->AsString(),
                                            members->FieldByName(QStringLiteral("VC_ALL_NAME"))->AsString()});
                // rows counts across the groups, so the progress runs once from 0 to the record
                // count: with 250 members it is set at 100 and at 200.
                if (++rows % 100 == 0) {
                    wait.SetProgress(int(rows), 0, int(members->RecordCount()));
                }
            }
            sheets.push_back(std::move(sheet));
        }
        // Without groups there is nothing to write, and any existing target is left alone.
        if (sheets.empty()) {
            return false;
        }
        writeReplacing(sheets, fileName);
        const qint64 elapsed = clock.elapsed();
        QString message = QStringLiteral("交易对手分类明细导出完成.\n用时<%1>秒。").arg(qRound(elapsed / 1000.0));
        // The average divides by rows, so it is left out when the groups have no members. With
        // 1234 ms and 250 rows the box shows 1 second and 5 ms per row.
        if (rows > 0) {
            message += QStringLiteral("\n总计<%1>条数据。\n平均<%2>毫秒/条。")
                           .arg(rows)
                           .arg(qRound(double(elapsed) / double(rows)));
        }
        ShowInfoBox(message);
        return true;
    } catch (const MavuError& error) {
        ShowWarningBox(QStringLiteral("导出过程中出错:") + error.message());
        WriteHostLog(0, error.message() + QStringLiteral("Group TYPE SQL:") + kGroupSQL +
                            QStringLiteral("Group Detail SQL:") + kMemberSQL);
        return false;
    }
}
