#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>

class TfrDbfOwnInsertInfo;
class TQMQuery;

namespace mavu::office {
class DbfReader;
class SheetReader;
} // namespace mavu::office

enum class TImpFileMode { ifmDBF, ifmXls };
enum class TImpMode { imOld, imNew };
enum class TImpDirect { idIgnore, idNormal };

/// The loader's row buffer: the target table's column cache, the loaded fields with their type codes ("2"
/// date, "1" character, "0" other) and the rows, every value followed by the separator 0x01.
class TSQLManage1 {
public:
    static constexpr QChar kSeparator = QChar(0x01);

    QString DatabaseName;
    QString TableName;
    /// The columns of CacheTable in column order.
    QStringList Columns;
    QString CacheTable;
    /// Source field names the table lacks, joined by ", ".
    QString AbsentFields;
    QString FieldList;
    QString TypeList;
    QStringList Rows;

    /// Fills the column cache for TableName; false with the error text.
    bool LoadDBFields(QString& error);
    bool HoldsTable() const { return CacheTable == TableName; }
    /// True when the name is a column of the table (the cache filled first); an absent one is noted.
    bool FieldExists(const QString& name);
    /// The type list of the fields, from the column catalogue.
    QString GetColumnTypes(const QStringList& fields) const;

    QStringList Fields() const;
    QStringList Types() const;
};

/// Sends rows of the buffer to the table: as upload files through the server-load services, or as PL/SQL
/// blocks of inserts (section "Custom", key "DBFSQLImport" "1" of the host's ini).
class TExecSQL1 {
public:
    TExecSQL1(TSQLManage1& rows, const QString& tableName, const QString& databaseName);
    ~TExecSQL1();

    int FirstRow = 0;
    int LastRow = -1;
    QString ImptDirect = QStringLiteral("TRUE");
    std::function<void()> OnProgress;
    TfrDbfOwnInsertInfo* Progress = nullptr;
    int LoadedCount = 0;

    /// Sends the rows; raises on any failure. Returns 1.
    int Run();

private:
    void DoImport();
    void sendServerRow(int row, QString& buffer, int& buffered);
    void sendStatementRow(int row, QString& text, int& collected);
    /// The upload's file name from svc_begin_impt, three attempts at most.
    void beginUpload();
    QString callService(const QString& service, const QString& request) const;
    QString insertStatement(const QString& row) const;

    TSQLManage1& m_rows;
    QString m_tableName;
    std::unique_ptr<TQMQuery> m_query;
    bool m_statementPath = false;
    QString m_fileName;
};

/// The bulk loader: reads a whole workbook sheet or DBF file into memory, then loads its rows into one table
/// (mode imNew).
class TQMInSertDbf1 : public QObject {
public:
    /// Checks one cell of a sheet row: the target column, the text (changeable), the data row from 1, the
    /// column from 0, and the verdict (true on entry; false drops the row).
    using TXlsCheckRecord = std::function<void(TQMInSertDbf1* sender, const QString& fieldName, QString& value, int row,
                                               int col, bool& right)>;
    using TTransFiledName = std::function<void(TQMInSertDbf1* sender, QString& dbfName)>;
    /// A DBF record filter: false skips the record.
    using TCheckRecord = std::function<void(TQMInSertDbf1* sender, const mavu::office::DbfReader& table, int record,
                                            bool& result, QString& msg)>;
    /// Called with the row's values (in field-list order) after a record was placed in them.
    using TTransForm = std::function<void(TQMInSertDbf1* sender, QStringList& values,
                                          const mavu::office::DbfReader& table, int record, QString& msg)>;

    explicit TQMInSertDbf1(QObject* owner = nullptr);
    ~TQMInSertDbf1() override;

    QString DbfName;
    QString DataTableName;
    QString DataBaseName;
    TImpFileMode ImpFileMode = TImpFileMode::ifmDBF;
    TImpMode ImpMode = TImpMode::imNew;
    TImpDirect ImpDirect = TImpDirect::idIgnore;
    bool ShowProcessBar = true;
    TXlsCheckRecord OnXlsDataCheck;
    TTransFiledName OnTransFiledName;
    TCheckRecord onCheckRecord;
    TTransForm onTransFormData;

    /// 1 when the field list and type list were built, 0 without a source.
    int LoadDbfFields();
    /// 1 when done (also for a source without rows), -1 with the reason in `msg`.
    int ExecuteInsert(QString& msg);

    int RecordCount() const { return m_recordCount; }
    int LoadedCount() const { return m_loadedCount; }
    QString AbsentFields() const { return m_manage.AbsentFields; }
    TfrDbfOwnInsertInfo* ProgressWindow() const { return m_progress.get(); }

private:
    int executeInsert(QString& msg);
    /// Steps 3 to 9 of a load: the source read into the row buffer; false (with msg) when it ends the load.
    bool readSource(QString& msg, int& result);
    void loadDbfFieldList();
    void readSheetRows(const mavu::office::SheetReader& sheet, QStringList& rows);
    void readDbfRows(QStringList& rows);
    int sendRows(QString& msg);
    void showProgress(int maximum);
    void hideProgress();

    TSQLManage1 m_manage;
    std::unique_ptr<TfrDbfOwnInsertInfo> m_progress;
    int m_recordCount = 0;
    int m_loadedCount = 0;
};

/// One line of the loader log "dealdesk.log" beside the host.
void WriteDealDeskLog(const QString& text);
/// The staging tables the loader's users load into: the only tables its upload service accepts.
QStringList BulkLoadTables();
