/*
 * Reads the current source row into a list of texts in a fixed column order, by position for Excel
 * and by name for DBF files and database tables, and passes refusals and block results on to the
 * progress form and the cleared bonds. The list has one entry per requested column, absent
 * optional ones included, so its indexes can be relied on. Required columns therefore have to
 * stand first in the requested order.
 */
#include "basedata/bonds/BondImportSources.h"

#include "basedata/bonds/BondImportForms.h"
#include "common/syspublic/QMADOQuery.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/dataset/Field.h"

void RequireExcelOrDbf(const TDataFileParser& file) {
    if (file.FileType() != TDataFileParser::ftExcel && file.FileType() != TDataFileParser::ftDbf) {
        throw TImportAbort(QStringLiteral("不支持的接口文件类型！"));
    }
}

QStringList ExcelValues(TDataFileParser& file, int columns, int required) {
    // A column is there when the title row names it.
    QStringList titles;
    file.GetHeader(&titles);
    QStringList values;
    for (int column = 0; column < columns; ++column) {
        const bool named = column < titles.size() && !titles[column].trimmed().isEmpty();
        // With 5 columns, 3 of them required, and four titles, the fifth value is empty; a blank
        // third title ends the run.
        if (!named && column < required) {
            throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
        }
        values.append(named ? file.GetField(column).GetValue() : QString());
    }
    return values;
}

QStringList NamedValues(TDataFileParser& file, const QStringList& names, int required) {
    QStringList values;
    for (int i = 0; i < names.size(); ++i) {
        values.append(i < required ? file.FieldByName(names[i]).GetValue()
                                   : file.FindField(names[i], QString())->GetValue());
    }
    return values;
}

namespace {

/// The table's column of that name (without regard to case); nullptr when it has none.
const TField* findColumn(const TQMADOQuery& table, const QString& name) {
    for (const TField* field : table.GetFields()) {
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
            return field;
        }
    }
    return nullptr;
}

} // namespace

QStringList NamedValues(TQMADOQuery& table, const QStringList& names, int required) {
    QStringList values;
    for (int i = 0; i < names.size(); ++i) {
        const TField* field = i < required ? table.FieldByName(names[i]) : findColumn(table, names[i]);
        // Table values are trimmed here, while the file overload hands them over as GetValue gives
        // them.
        values.append(field ? field->AsString().trimmed() : QString());
    }
    return values;
}

bool ConvertMarket(QString& market, QString& reason) {
    if (market.isEmpty()) {
        return true;
    }
    // An empty reason is the sign of success, so an old one must go first. The market text is
    // overwritten even when the lookup fails; a caller that wants to log the original must keep it
    // beforehand.
    reason.clear();
    market = QmImportPublic::FindMarketNo(market, QString(), reason);
    return reason.isEmpty();
}

QString InvalidRowText(int row, const QString& reason) {
    return QStringLiteral("第") + QString::number(row) + QStringLiteral("行为无效数据：") + reason;
}

void ReportRowFault(TQmImportDataProgressFrm& progress, int row, const TRowFault& fault) {
    // A plain message gets no row number here and has to carry its own.
    if (fault.IsPlain()) {
        progress.AddInfo(fault.Message);
    } else {
        progress.AddRowError(row, fault.Caption, fault.Value, fault.Message);
    }
}

bool ReadImportMode(const TQmImportDataConfigform& config, TQmImportDataProgressFrm& progress) {
    const auto* modes = dynamic_cast<const TImportModeConfigForm*>(&config);
    // A dialog of another type than TImportModeConfigForm counts as append mode.
    const bool overwrite = modes && modes->IsOverwrite();
    progress.AddInfo(overwrite ? QStringLiteral("导入模式为:覆盖模式") : QStringLiteral("导入模式为:追加模式"));
    return overwrite;
}

// Has to run before the next row's Clear; otherwise that row's bond would be settled with a block
// that does not hold its delete.
void FollowBlocks(TClearedCodes& cleared, const TQmImportDataProgressFrm& progress) {
    cleared.FollowCounts(progress.Count(TQmImportDataProgressFrm::ckSuccess),
                         progress.Count(TQmImportDataProgressFrm::ckException));
}
