/*
 * Supports data grids with export to Excel, cell painting, and saving and restoring of row check
 * marks, and supplies the organisation, department and operator filter of the logged-in operator.
 * Check marks are read out as one comma-joined line per row and set again by comparing field
 * values, both through one shared row walk that restores the cursor. The operator functions each
 * look up the login operator's row when called.
 */
#include "common/sysmgr/GridCheckRoutines.h"

#include <functional>

#include <QFileInfo>
#include <QPainter>

#include "common/comm/SharedHelpers.h"
#include "common/comm/qmComm.h"
#include "platform/base/MavuError.h"
#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QmDataSet.h"
#include "platform/host/UiDriver.h"
#include "platform/memtable/Tabmem.h"
#include "platform/office/GridExport.h"

namespace {

/// Walks every row with the controls disabled and puts the current row back afterwards (the first row when it
/// is gone); an edit still pending is posted first.
void walkRows(TQmDataSet& query, const std::function<void()>& perRow) {
    query.DisableControls();
    TBookmark bookmark = query.GetBookmark();
    // Shared by the normal and the failing path, so the controls are enabled again even if a row
    // callback throws. The pending edit is posted before the cursor moves, and the bookmark is
    // freed after its last use.
    const auto restore = [&] {
        if (query.State() == dsEdit)
            query.Post();
        if (query.BookmarkValid(bookmark))
            query.GotoBookmark(bookmark);
        else
            query.First();
        query.FreeBookmark(bookmark);
        query.EnableControls();
    };
    try {
        for (query.First(); !query.Eof(); query.Next())
            perRow();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

QStringList rowValues(const TQmDataSet& query, const QStringList& names) {
    QStringList values;
    for (const QString& name : names)
        values.append(query.FieldByName(name)->AsString());
    return values;
}

ROperator loginOperatorRow() {
    return Operator().GetOperator(mavu::common::loginOperator());
}

} // namespace

void SaveAsExcelDialog(TDBGridEh* grid, const QString& defaultName) {
    QString fileName = mavu::host::UiDriver::instance().saveFileName(
        grid, QString(), defaultName + QStringLiteral(".xls"), QStringLiteral("Excel(*.xls)"));
    if (fileName.isEmpty())
        return;
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    // The extension is completed before the existence test, so the question about replacing
    // concerns the name really written: "report.csv" becomes "report.csv.xls".
    if (suffix != QLatin1String("XLS") && suffix != QLatin1String("XLSX"))
        fileName += QStringLiteral(".xls");
    if (QFileInfo::exists(fileName) && !AskYesNo(2, QStringLiteral("文件已存在,是否替换?")))
        return;
    try {
        // A null grid exports an empty table.
        mavu::office::ExportGridToExcel(grid ? grid->GridTable() : mavu::office::GridTable(), fileName);
    } catch (const MavuError&) {
        ShowWarningBox(QStringLiteral("无法替换原文件！"));
    }
}

bool IsDataSetEmpty(const TQmDataSet* query) {
    // The order matters: the null test guards the two calls after it.
    return !query || !query->Active() || query->IsEmpty();
}

QColor InvertColor(const QColor& color) {
    // (255, 200, 0) becomes (0, 55, 255). The result is opaque, as the alpha of the input is not
    // carried over.
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
}

void DrawCellText(QPainter& canvas, const QRect& rect, const QString& text, int alignment, bool unclipped) {
    // Empty text leaves before the fill, so the cell background is not painted for it.
    if (text.isEmpty())
        return;
    canvas.fillRect(rect, canvas.brush());
    const int width = canvas.fontMetrics().horizontalAdvance(text);
    // For a cell at 10 with width 100 and text 40 wide, the text starts at 13 by default, at 68
    // for alignment 1 and at 40 for alignment 2.
    int left = rect.left() + 3;
    if (alignment == 1)
        left = rect.left() + rect.width() - 2 - width;
    else if (alignment == 2)
        left = rect.left() + rect.width() / 2 - width / 2;
    canvas.save();
    // Text with alignment 0 is clipped whatever `unclipped` says; the save and restore around it
    // keep the clip from affecting later drawing.
    if (alignment == 0 || !unclipped)
        canvas.setClipRect(rect, Qt::IntersectClip);
    // drawText takes the baseline, hence the ascent added to the top edge.
    canvas.drawText(left, rect.top() + 1 + canvas.fontMetrics().ascent(), text);
    canvas.restore();
}

void GetCheckedRowValues(TQmDataSet* query, const QString& fieldNames, const QString& checkField, QStringList& lines) {
    if (IsDataSetEmpty(query))
        return;
    const QStringList names = fieldNames.split(QLatin1Char(','));
    walkRows(*query, [&] {
        // An unchecked row still adds an empty line, so the added lines follow the row order one
        // to one. Lines already in the list are kept.
        lines.append(query->FieldByName(checkField)->AsBoolean() ? rowValues(*query, names).join(QLatin1Char(','))
                                                                 : QString());
    });
}

void SetCheckedRowValues(TQmDataSet* query, const QString& fieldNames, const QString& checkField,
                         const QStringList& lines) {
    // An empty list leaves the marks as they are, whereas a list of blank lines goes on and clears
    // them all.
    if (IsDataSetEmpty(query) || lines.isEmpty())
        return;
    const QStringList names = fieldNames.split(QLatin1Char(','));
    QList<QStringList> wanted;
    for (const QString& line : lines) {
        if (!line.isEmpty())
            wanted.append(line.split(QLatin1Char(',')));
    }
    walkRows(*query, [&] {
        // Rows are matched by value, not position, so marks survive a new sort order, and rows
        // with equal values are all checked. The field names must come in the same order as when
        // the lines were made.
        const bool checked = wanted.contains(rowValues(*query, names));
        // The edit is not posted here; walkRows posts one that is still open at the end.
        query->Edit();
        query->FieldByName(checkField)->setValue(checked);
    });
}

int GetEnvOrgID() {
    return loginOperatorRow().l_org_id;
}

int GetEnvDeptID() {
    return loginOperatorRow().l_dept_id;
}

QString GetDeptOperatorFilter(const QString& fieldName) {
    const ROperator row = loginOperatorRow();
    // Operator number 0 gets a condition that is valid SQL but matches no operator, so the
    // caller's query returns no rows through it.
    if (row.l_operator_no == 0)
        return QStringLiteral(" %1 in (select l_operator_no from toperator where 1 = 0) ").arg(fieldName);
    // The field name goes into the SQL text as it stands, so it must be a column name; the
    // surrounding spaces let the condition be joined to other text.
    return QStringLiteral(" %1 in (select l_operator_no from toperator where l_dept_id = %2 and l_org_id = %3) ")
        .arg(fieldName)
        .arg(row.l_dept_id)
        .arg(row.l_org_id);
}
