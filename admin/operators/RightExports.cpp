/*
 * Carries a rights export from file choice to message. ChooseExportFile yields the path,
 * SelectTable reads the rows into a grid, and WriteRightExport writes that grid and tells the user
 * the outcome. MenuRightFields and MenuRightHeads supply matching columns and titles.
 */
#include "admin/operators/RightExports.h"

#include <exception>
#include <memory>

#include <QFileInfo>

#include "common/comm/qmComm.h"
#include "common/syspublic/SysPublic.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"

QString ChooseExportFile(QWidget* parent, const QString& filter) {
    QString name = mavu::host::UiDriver::instance().saveFileName(parent, QString(), QString(), filter);
    if (name.isEmpty())
        return name;
    // The test ignores case, so "a.XLSX" stays as it is, while "rights.v2" becomes
    // "rights.v2.xls".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != u"xls" && suffix != u"xlsx")
        name += QStringLiteral(".xls");
    return name;
}

// Fields and heads are matched by position, so both lists need the same length and order. The
// query runs here, so its errors reach the caller rather than the warning in WriteRightExport.
mavu::office::GridTable SelectTable(const QString& sql, const QStringList& fields, const QStringList& heads) {
    mavu::office::GridTable grid{heads, {}};
    const std::unique_ptr<TQMQuery> rows = ExecuteSQLQuery(sql);
    for (; !rows->Eof(); rows->Next()) {
        QVariantList row;
        for (const QString& field : fields)
            row.append(rows->FieldByName(field)->AsString().trimmed());
        grid.rows.push_back(row);
    }
    return grid;
}

void WriteRightExport(const mavu::office::GridTable& grid, const QString& file,
                      const mavu::office::ExportCallback& format) {
    try {
        mavu::office::ExportGridToExcel(grid, file, format);
    } catch (const std::exception&) {
        ShowWarningBox(QStringLiteral("文件导出出错，请联系管理员！"));
        // Leaves before the success message, so that the user sees one outcome.
        return;
    }
    ShowInfoBox(QStringLiteral("文件导出成功！"));
}

QStringList MenuRightFields() {
    return {QStringLiteral("l_role_id"),  QStringLiteral("vc_role_name"), QStringLiteral("vc_item_name"),
            QStringLiteral("vc_menu_no"), QStringLiteral("vc_menu_name"), QStringLiteral("vc_remarks")};
}

QStringList MenuRightHeads() {
    return {QStringLiteral("人员编号"), QStringLiteral("人员名称"), QStringLiteral("系统名称"),
            QStringLiteral("菜单编号"), QStringLiteral("菜单名称"), QStringLiteral("附加权限")};
}
