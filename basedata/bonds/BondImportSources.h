#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "basedata/bonds/BondImportRows.h"
#include "import/BlockImportFrame.h"

class TDataFileParser;
class TQMADOQuery;
class TQmImportDataConfigform;
class TQmImportDataProgressFrm;

// How the bond imports read their sources and report refused rows.

/// The file kinds the bond imports read: Excel and DBF; any other ends the run with "不支持的接口文件类型！".
void RequireExcelOrDbf(const TDataFileParser& file);
/// The values of the current Excel row by position, `columns` of them: a column is there when the title row names
/// it; one of the first `required` that is not ends the run with "接口文件格式不正确，请检查！", a later one
/// reads as empty.
QStringList ExcelValues(TDataFileParser& file, int columns, int required);
/// The values of the current DBF row by name: a missing one of the first `required` names raises, a later one
/// reads as empty.
QStringList NamedValues(TDataFileParser& file, const QStringList& names, int required);
/// The values of the current table row by name, the same way.
QStringList NamedValues(TQMADOQuery& table, const QStringList& names, int required);
/// A file's market text as a market number of the cached markets (an empty one stays empty); false with the reason.
bool ConvertMarket(QString& market, QString& reason);
/// The log line of a file row that cannot be read: "第" + row + "行为无效数据：" + reason.
QString InvalidRowText(int row, const QString& reason);
/// Logs a refused row: a plain line, or the progress form's row error.
void ReportRowFault(TQmImportDataProgressFrm& progress, int row, const TRowFault& fault);

/// A bond import whose rows are plain rows of `Row` (the source's row number in `Row::Row`): the parser gives a row's
/// key, its checks (a refusal is logged and counted as failed) and its statements.
template <typename Row> class TBondRowsImport : public TBlockImportFrame {
public:
    /// As TBlockImportFrame, with the line logged when every row is read.
    TBondRowsImport(QObject* owner, const QString& subtype, const QString& title, int queryCount,
                    TConfigFactory createConfig, std::unique_ptr<TQmImportDataProgressFrm> progress,
                    QString readEndText)
        : TBlockImportFrame(owner, subtype, title, queryCount, std::move(createConfig), std::move(progress)),
          m_readEndText(std::move(readEndText)) {}

protected:
    struct TRecord : TImportRecord {
        explicit TRecord(Row row) : Value(std::move(row)) {}
        Row Value;
    };
    static std::unique_ptr<TImportRecord> Keep(Row row) { return std::make_unique<TRecord>(std::move(row)); }

    virtual QString RowKey(const Row& row) const = 0;
    virtual TRowRefusal CheckRow(Row& row) = 0;
    virtual QString RowSQL(Row& row) = 0;

    QString RecordKey(const TImportRecord& record) const final {
        return RowKey(static_cast<const TRecord&>(record).Value);
    }
    TRowCheck CheckRecord(TImportRecord& record) final {
        Row& row = static_cast<TRecord&>(record).Value;
        const TRowRefusal fault = CheckRow(row);
        if (fault) {
            ReportRowFault(ProgressForm(), row.Row, *fault);
        }
        return fault ? TRowCheck::Failed : TRowCheck::Passed;
    }
    QString RecordSQL(TImportRecord& record) final { return RowSQL(static_cast<TRecord&>(record).Value); }
    QString ReadEndText() const final { return m_readEndText; }

private:
    QString m_readEndText;
};

/// The key of a row made of its values.
inline QString RowKeyOf(const QStringList& values) {
    return values.join(u'\x1f');
}
/// The import mode the configuration dialog holds, logged; true for overwrite.
bool ReadImportMode(const TQmImportDataConfigform& config, TQmImportDataProgressFrm& progress);
/// Tells the cleared bonds how the blocks ran since the last row's statements.
void FollowBlocks(TClearedCodes& cleared, const TQmImportDataProgressFrm& progress);
