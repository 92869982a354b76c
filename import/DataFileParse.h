#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include "platform/office/TextFile.h"

namespace mavu::office {
class DbfReader;
class SheetReader;
} // namespace mavu::office

/// One value of the current row; it reads as empty when it begins with one of the parser's null texts.
class TDataField {
public:
    explicit TDataField(QString value = QString(), const QStringList* nullTexts = nullptr)
        : m_value(std::move(value)), m_nullTexts(nullTexts) {}
    QString GetValue() const;
    void SetValue(const QString& value) { m_value = value; }

private:
    friend class TDataFileParser;
    QString m_value;
    const QStringList* m_nullTexts;
};

/// Reads an import file row by row, whatever its format, and hands out the current row's values by column
/// or by header name: text files with a separator (TXT, DAT and others), CSV files, Excel workbooks (.xls,
/// .xlsx) and DBF files. Text and CSV files are loaded whole at opening and decoded from UTF-8 or GBK; a row
/// holding bytes that are neither is refused: its fields are not handed out. Empty rows of a sheet, like blank
/// CSV lines, are passed over and not counted.
class TDataFileParser {
public:
    enum TFileType { ftTxt = 0, ftExcel = 1, ftDbf = 2, ftCsv = 3, ftOther = 4 };

    /// Header on the first row, blank separator. Raises the missing drive or file, or a missing worksheet.
    TDataFileParser(const QString& fileName, const QString& sheetName);
    /// For files whose data begins lower: firstDataRow is the 1-based first data row, the header (when
    /// there is one) the row above it.
    static std::unique_ptr<TDataFileParser> CreateEx(const QString& fileName, QChar separator, const QString& sheetName,
                                                     bool hasHeader, int firstDataRow);
    ~TDataFileParser();

    void First();
    void Next();
    bool Eof() const { return m_eof; }
    /// The current row's value of a column (from 0); a column the row does not have raises an error naming
    /// the row and the column, and so does any column of a row holding undecodable bytes (UndecodableError).
    TDataField& GetField(int index);
    /// The 1-based column of the current row's first field holding bytes of a text file that are neither UTF-8
    /// nor GBK; 0 when there is none.
    int UndecodableColumn() const { return m_undecodableColumn; }
    /// "第row行第column列的文字既不是UTF-8也不是GBK编码" for such a row; "" for any other.
    QString UndecodableError() const;
    /// The text of that field, its undecodable bytes read as U+FFFD; "" for a row without one.
    QString UndecodableText() const;
    /// Raises "不存在表头" without a header, "找不到字段" + name for an unknown one (names without regard to case).
    TDataField& FieldByName(const QString& name);
    /// A new field holding defaultValue when there is no header or no such column.
    std::unique_ptr<TDataField> FindField(const QString& name, const QString& defaultValue);
    int RecordCount() const;
    /// The number of the current row as the operator counts it (Excel rows as the sheet numbers them).
    int RowNo() const { return displayRow(); }
    /// False for no list; else the header names.
    bool GetHeader(QStringList* list) const;
    TFileType FileType() const { return m_type; }
    void Close();

    /// Texts that mark a missing value.
    QStringList NullTexts;

private:
    TDataFileParser() = default;
    void init(const QString& fileName, QChar separator, const QString& sheetName, bool hasHeader, int firstDataRow,
              bool extended);
    void open();
    void openText();
    void openExcel();
    void openDbf();
    void readRow();
    /// Past the last row, which has no values.
    void setEof();
    bool readTextRow();
    /// The row's values from a text line split at the separator; character 2 turned back into "," when asked.
    void setFields(QStringView line, bool quotedCommas);
    void setField(size_t index, QStringView value, bool quotedCommas);
    /// Sets the undecodable column of the row just read.
    void findUndecodable();
    void requireOpen() const;
    /// The row number of the current row as the operator counts it (from 1).
    int displayRow() const;
    /// The first header column of that name (without regard to case); -1 when there is none.
    int headerColumn(const QString& name) const;

    /// The line of a text file (from 0).
    QStringView textLine(int row) const;

    QString m_text; ///< a text file's whole text, which m_lines index
    std::vector<mavu::office::TextLine> m_lines;
    std::vector<TDataField> m_fields;
    std::vector<QString> m_cells; ///< the worksheet row being read
    QString m_fileName;
    QChar m_separator = u' ';
    int m_rowCount = 0;
    int m_excelRows = 0; ///< the rows of a sheet that hold a value, below its header when it has one
    int m_currentRow = 0;
    TFileType m_type = ftTxt;
    bool m_hasHeader = true;
    QString m_sheetName;
    std::unique_ptr<mavu::office::SheetReader> m_sheet;
    std::unique_ptr<mavu::office::DbfReader> m_dbf;
    QStringList m_header;
    int m_headerRow = 0;
    bool m_opened = false;
    bool m_undecodable = false; ///< the text file holds bytes that are neither UTF-8 nor GBK
    int m_undecodableColumn = 0;
    bool m_eof = true;
};

/// The letters of a 1-based Excel column (1 A, 26 Z, 27 AA, 702 ZZ); below 1 counts as 1.
QString ExcelColumnName(int column);
/// A CSV line unquoted: commas inside quoted fields become character 2 and a doubled quote inside them one
/// quote. Raises "数据有误！引号未成对出现！" for an unclosed quote.
QString PrepareCSVLine(const QString& line);
