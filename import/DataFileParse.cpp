// The data-file parser: opening a file by its type, and the rows of each type.
#include "import/DataFileParse.h"

#include <QFileInfo>

#include "import/QmImportPublic.h"
#include "import/StringUtils.h"
#include "platform/base/MavuError.h"
#include "platform/office/DbfReader.h"
#include "platform/office/SheetReader.h"
#include "platform/office/TextFile.h"

namespace {

constexpr QChar kQuotedComma = QChar(2);
/// The header scan of a worksheet stops at this many empty cells in a row (the last is not kept).
constexpr int kHeaderEmptyStop = 11;

/// A header line split as a delimited string list splits it: blanks and control characters around fields
/// are skipped, a field in double quotes runs to its closing quote (a doubled quote is one), any other to
/// the separator or a blank, and a separator at the very end adds an empty name.
QStringList splitDelimited(const QString& line, QChar separator) {
    QStringList names;
    qsizetype i = 0;
    const auto blank = [&line](qsizetype at) { return at < line.size() && line.at(at) <= u' '; };
    while (blank(i)) {
        ++i;
    }
    while (i < line.size()) {
        QString name;
        if (line.at(i) == u'"') {
            for (++i; i < line.size(); ++i) {
                if (line.at(i) == u'"') {
                    if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                }
                name += line.at(i);
            }
        } else {
            while (i < line.size() && line.at(i) > u' ' && line.at(i) != separator) {
                name += line.at(i++);
            }
        }
        names.append(name);
        while (blank(i)) {
            ++i;
        }
        if (i < line.size() && line.at(i) == separator) {
            if (i + 1 == line.size()) {
                names.append(QString());
            }
            do {
                ++i;
            } while (blank(i));
        }
    }
    return names;
}

/// A character QString::trimmed may drop: a blank, a control character or one beyond ASCII.
bool mayBeSpace(QChar c) {
    return c.unicode() <= u' ' || c.unicode() >= 0x7F;
}

/// True when QString::trimmed leaves s as it is for certain: it is empty or its ends are plain ASCII.
bool hasPlainEnds(QStringView s) {
    return s.isEmpty() || !(mayBeSpace(s.front()) || mayBeSpace(s.back()));
}

/// s trimmed as QString::trimmed trims it.
QStringView trimmedView(QStringView s) {
    return hasPlainEnds(s) ? s : s.trimmed();
}

/// Trims s as QString::trimmed trims it, in place where it is not shared.
void trimInPlace(QString& s) {
    if (!hasPlainEnds(s)) {
        s = std::move(s).trimmed();
    }
}

/// s trimmed as QString::trimmed trims it, in place where it is not shared.
QString trimmedText(QString&& s) {
    trimInPlace(s);
    return std::move(s);
}

QStringList splitCsv(const QString& prepared) {
    QStringList parts = SplitString(prepared, QStringLiteral(","));
    if (prepared.contains(kQuotedComma)) {
        for (QString& part : parts) {
            part.replace(kQuotedComma, u',');
        }
    }
    return parts;
}

} // namespace

QString TDataField::GetValue() const {
    // The parser's values are trimmed already: most are handed out as they are, shared.
    const QString value = hasPlainEnds(m_value) ? m_value : m_value.trimmed();
    if (m_nullTexts) {
        for (const QString& null : *m_nullTexts) {
            if (!null.isEmpty() && value.startsWith(null, Qt::CaseInsensitive)) {
                return QString();
            }
        }
    }
    return value;
}

QString ExcelColumnName(int column) {
    const int n = std::max(column, 1) - 1;
    QString name;
    if (n / 26 > 0) {
        name += QChar(64 + n / 26);
    }
    return name + QChar(65 + n % 26);
}

QString PrepareCSVLine(const QString& line) {
    if (!line.contains(u'"')) {
        return line;
    }
    QString result;
    result.reserve(line.size());
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == u'"') {
                result += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else {
            result += quoted && c == u',' ? kQuotedComma : c;
        }
    }
    if (quoted) {
        throw MavuError(QStringLiteral("数据有误！引号未成对出现！"));
    }
    return result;
}

TDataFileParser::TDataFileParser(const QString& fileName, const QString& sheetName) {
    init(fileName, u' ', sheetName, true, 2, false);
}

std::unique_ptr<TDataFileParser> TDataFileParser::CreateEx(const QString& fileName, QChar separator,
                                                           const QString& sheetName, bool hasHeader, int firstDataRow) {
    std::unique_ptr<TDataFileParser> parser(new TDataFileParser());
    parser->init(fileName, separator, sheetName, hasHeader, firstDataRow, true);
    return parser;
}

TDataFileParser::~TDataFileParser() = default;

void TDataFileParser::init(const QString& fileName, QChar separator, const QString& sheetName, bool hasHeader,
                           int firstDataRow, bool extended) {
    const QString error = ImportFileError(fileName);
    if (!error.isEmpty()) {
        throw MavuError(error);
    }
    m_fileName = ImportFilePath(fileName);
    const QString extension = QFileInfo(fileName).suffix().toUpper();
    if (extension == QStringLiteral("TXT") || (extended && extension == QStringLiteral("DAT"))) {
        m_type = ftTxt;
    } else if (extension == QStringLiteral("XLS") || extension == QStringLiteral("XLSX")) {
        m_type = ftExcel;
    } else if (extension == QStringLiteral("DBF")) {
        m_type = ftDbf;
    } else if (extension == QStringLiteral("CSV")) {
        m_type = ftCsv;
    } else {
        m_type = ftOther;
    }
    // Excel counts rows from 1 (the header row), the text types lines from 0 (the header line).
    m_headerRow = m_type == ftExcel ? firstDataRow - 1 : (extended ? firstDataRow - 2 : 0);
    m_separator = separator;
    m_hasHeader = hasHeader;
    m_sheetName = sheetName;
    open();
}

void TDataFileParser::open() {
    try {
        switch (m_type) {
        case ftExcel:
            openExcel();
            break;
        case ftDbf:
            openDbf();
            break;
        default:
            openText();
        }
    } catch (const std::exception& error) {
        throw MavuError(errorMessage(error));
    }
    m_opened = true;
}

void TDataFileParser::openText() {
    mavu::office::DecodedText decoded = mavu::office::readText(m_fileName);
    m_text = std::move(decoded.text);
    m_undecodable = decoded.undecodable;
    // Blanks run together line by line; no run of them crosses a line end.
    if (m_type == ftTxt && m_separator == u' ') {
        while (m_text.contains(QStringLiteral("  "))) {
            m_text.replace(QStringLiteral("  "), QStringLiteral(" "));
        }
    }
    m_lines = mavu::office::textLines(m_text);
    m_rowCount = int(m_lines.size());
    if (m_type != ftTxt) {
        m_headerRow = 0;
    }
    if (m_type == ftCsv) {
        m_separator = u',';
        m_header = m_lines.empty() ? QStringList() : splitCsv(PrepareCSVLine(textLine(0).toString()));
        return;
    }
    if (!m_hasHeader || m_lines.empty()) {
        return;
    }
    if (m_type == ftTxt) {
        m_header = splitDelimited(textLine(0).toString(), m_separator);
    } else {
        for (const QString& name : SplitString(textLine(0).toString(), QString(m_separator))) {
            m_header.append(name.trimmed());
        }
    }
}

QStringView TDataFileParser::textLine(int row) const {
    const mavu::office::TextLine& line = m_lines[size_t(row)];
    return QStringView(m_text).sliced(line.start, line.length);
}

void TDataFileParser::openExcel() {
    m_sheet = mavu::office::openSheet(m_fileName, m_sheetName);
    m_rowCount = m_sheet->lastRow();
    m_excelRows = 0;
    for (int row = m_hasHeader ? m_headerRow + 1 : 1; row <= m_rowCount; ++row) {
        m_excelRows += m_sheet->rowHasText(row) ? 1 : 0;
    }
    const int namesRow = m_hasHeader ? m_headerRow : m_headerRow + 1;
    int empty = 0;
    for (int column = 1;; ++column) {
        const QString name = m_sheet->cell(namesRow, column);
        empty = name.trimmed().isEmpty() ? empty + 1 : 0;
        if (empty == kHeaderEmptyStop) {
            break;
        }
        m_header.append(name);
    }
}

void TDataFileParser::openDbf() {
    m_dbf = std::make_unique<mavu::office::DbfReader>(m_fileName);
    m_rowCount = m_dbf->RecordCount();
    m_header = m_dbf->FieldNames();
}

void TDataFileParser::requireOpen() const {
    if (!m_opened) {
        throw MavuError(QStringLiteral("文件尚未打开"));
    }
}

void TDataFileParser::First() {
    requireOpen();
    if (m_type == ftExcel) {
        m_currentRow = m_headerRow + 1;
    } else if (m_type == ftDbf) {
        m_currentRow = 0;
    } else {
        m_currentRow = m_hasHeader ? m_headerRow : 0;
    }
    readRow();
}

void TDataFileParser::Next() {
    requireOpen();
    ++m_currentRow;
    readRow();
}

void TDataFileParser::readRow() {
    m_eof = false;
    if (m_hasHeader && m_type != ftDbf && m_currentRow <= m_headerRow) {
        m_currentRow = m_headerRow + 1;
    }
    switch (m_type) {
    case ftExcel:
        // An empty row holds no data: it is passed over as a blank CSV line is, so that a stray cell far below
        // the data costs one row, not a million empty ones.
        while (m_currentRow <= m_rowCount && !m_sheet->rowHasText(m_currentRow)) {
            ++m_currentRow;
        }
        if (m_currentRow > m_rowCount) {
            setEof();
            return;
        }
        m_sheet->readRow(m_currentRow, int(m_header.size()), m_cells);
        m_fields.resize(m_cells.size());
        for (size_t i = 0; i < m_cells.size(); ++i) {
            // The field's text of the row before goes back to the sheet, which writes the next row's over it.
            QString& value = m_fields[i].m_value;
            value.swap(m_cells[i]);
            trimInPlace(value);
        }
        return;
    case ftDbf:
        if (m_currentRow >= m_rowCount) {
            setEof();
            return;
        }
        m_fields.clear();
        for (int field = 0; field < int(m_header.size()); ++field) {
            m_fields.emplace_back(trimmedText(m_dbf->Value(m_currentRow, field)));
        }
        return;
    default:
        while (!readTextRow()) {
            ++m_currentRow;
        }
    }
}

/// False for a blank CSV line, which is skipped.
bool TDataFileParser::readTextRow() {
    if (m_currentRow < 0 || m_currentRow >= m_rowCount) {
        setEof();
        return true;
    }
    const QStringView line = textLine(m_currentRow);
    if (m_type != ftCsv) {
        setFields(line, false);
        findUndecodable();
        return true;
    }
    // A line without quotes is prepared as it stands.
    QString unquoted;
    QStringView prepared = line;
    if (line.contains(u'"')) {
        unquoted = PrepareCSVLine(line.toString());
        prepared = unquoted;
    }
    if (trimmedView(prepared).isEmpty()) {
        return false;
    }
    setFields(prepared, prepared.contains(kQuotedComma));
    findUndecodable();
    return true;
}

QString TDataFileParser::UndecodableText() const {
    return m_undecodableColumn == 0 ? QString() : m_fields[size_t(m_undecodableColumn - 1)].m_value;
}

void TDataFileParser::findUndecodable() {
    m_undecodableColumn = 0;
    for (size_t i = 0; m_undecodable && i < m_fields.size() && m_undecodableColumn == 0; ++i) {
        if (m_fields[i].m_value.contains(QChar::ReplacementCharacter)) {
            m_undecodableColumn = int(i) + 1;
        }
    }
}

QString TDataFileParser::UndecodableError() const {
    return m_undecodableColumn == 0 ? QString()
                                    : QStringLiteral("第%1行第%2列的文字既不是UTF-8也不是GBK编码")
                                          .arg(displayRow())
                                          .arg(m_undecodableColumn);
}

inline void TDataFileParser::setField(size_t index, QStringView value, bool quotedCommas) {
    // The row's strings are refilled in place: once grown to the values of a file, a row allocates nothing.
    if (index < m_fields.size()) {
        m_fields[index].m_value.setUnicode(value.data(), value.size());
    } else {
        m_fields.emplace_back(value.toString());
    }
    if (quotedCommas) {
        m_fields[index].m_value.replace(kQuotedComma, u',');
    }
}

void TDataFileParser::setFields(QStringView line, bool quotedCommas) {
    // The parts SplitString gives at the one separator (empty ones kept), each trimmed.
    size_t count = 0;
    if (!line.isEmpty()) {
        const QChar separator = m_separator;
        const QChar* const end = line.end();
        const QChar* start = line.begin();
        for (const QChar* c = start;; ++c) {
            if (c != end && *c != separator) {
                continue;
            }
            setField(count++, trimmedView(QStringView(start, c)), quotedCommas);
            if (c == end) {
                break;
            }
            start = c + 1;
        }
    }
    m_fields.erase(m_fields.begin() + qsizetype(count), m_fields.end());
}

void TDataFileParser::setEof() {
    m_fields.clear();
    m_undecodableColumn = 0;
    m_eof = true;
}

int TDataFileParser::displayRow() const {
    switch (m_type) {
    case ftExcel:
        return m_currentRow;
    case ftDbf:
        // Deleted records keep their numbers: a message names the record as the file numbers it.
        return m_dbf && m_currentRow < m_rowCount ? m_dbf->FileRecordNo(m_currentRow) : m_currentRow + 1;
    default:
        return m_currentRow + 1;
    }
}

TDataField& TDataFileParser::GetField(int index) {
    requireOpen();
    if (index < 0 || index >= int(m_fields.size())) {
        throw MavuError(QStringLiteral("第%1行没有第%2列数据").arg(displayRow()).arg(index + 1));
    }
    if (m_undecodableColumn > 0) {
        throw MavuError(UndecodableError());
    }
    TDataField& field = m_fields[size_t(index)];
    field.m_nullTexts = &NullTexts;
    return field;
}

TDataField& TDataFileParser::FieldByName(const QString& name) {
    if (!m_hasHeader) {
        throw MavuError(QStringLiteral("不存在表头"));
    }
    requireOpen();
    const int column = headerColumn(name);
    if (column < 0) {
        throw MavuError(QStringLiteral("找不到字段") + name);
    }
    return GetField(column);
}

std::unique_ptr<TDataField> TDataFileParser::FindField(const QString& name, const QString& defaultValue) {
    const int column = m_hasHeader ? headerColumn(name) : -1;
    if (column < 0) {
        return std::make_unique<TDataField>(defaultValue, &NullTexts);
    }
    return std::make_unique<TDataField>(GetField(column));
}

int TDataFileParser::headerColumn(const QString& name) const {
    for (qsizetype i = 0; i < m_header.size(); ++i) {
        if (m_header.at(i).compare(name, Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    return -1;
}

int TDataFileParser::RecordCount() const {
    switch (m_type) {
    case ftExcel:
        return m_excelRows;
    case ftDbf:
        return m_rowCount;
    default:
        return m_hasHeader ? m_rowCount - m_headerRow - 1 : m_rowCount;
    }
}

bool TDataFileParser::GetHeader(QStringList* list) const {
    if (!list) {
        return false;
    }
    *list = m_header;
    return true;
}

void TDataFileParser::Close() {
    m_sheet.reset();
    m_dbf.reset();
    m_opened = false;
}
