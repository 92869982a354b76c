// The import of one broker margin file into the margin ratios, and its conversion-log row.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "basedata/derivatives/margins/BrokerFileImport.h"
#include "basedata/derivatives/margins/ExcelModelSet.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "common/sysmgr/SysMgrPublic.h"
#include "common/syspublic/SysPublic.h"
#include "common/valuation/ContractCode.h"
#include "framework/form/WaitTipBox.h"
#include "framework/templates/core/SqlLiteral.h"
#include "import/DataFileParse.h"
#include "platform/base/MavuError.h"
#include "platform/base/QuotedStr.h"
#include "platform/dataset/QMQuery.h"

namespace {

/// A broker code of at most this length is a kind code; a longer one is a kind code and YYMM.
constexpr int kKindCodeLength = 5;

/// How one record of the file ended.
enum class TRecordResult { Imported, Skipped, EndFile };

/// A system kind as the broker kind map gives it, with its business date and currency read once per file.
struct TKind {
    // Empty for a broker code without a mapping; findKind caches that case too and recognises it
    // by this field.
    QString kindNo;
    QString market;
    // The system's own kind code, which CheckContractCode takes; the broker's code is the key of
    // m_kinds.
    QString kindCode;
    QString type;
    QString businessDate;
    QString currency;
};

// Wraps the statements into one anonymous PL/SQL block that commits as a whole. On an error it
// rolls back and raises again; without the raise the caller would take the failure for a success.
// The statements must come with their closing semicolons, since none is added before the commit.
QString block(const QString& statements) {
    return QStringLiteral("begin ") + statements +
           QStringLiteral(" commit; exception when others then rollback; raise; end;");
}

/// The literal of a margin cell; a cell that is not a number raises the conversion error.
double marginNumber(const QString& text) {
    bool ok = IsSqlNumber(text);
    const double value = ok ? text.trimmed().toDouble(&ok) : 0;
    if (!ok) {
        throw MavuError(QStringLiteral("'") + text + QStringLiteral("' is not a valid floating point value"));
    }
    return value;
}

/// One file of a path entry being imported.
class TBrokerFileRun {
public:
    TBrokerFileRun(const QString& fileName, const QString& brokerType, const QStringList& brokers,
                   const QStringList& funds, const QString& upMarginFlag, const QStringList& columns)
        : m_fileName(fileName), m_brokerType(brokerType), m_brokers(brokers), m_funds(funds),
          m_upMarginFlag(upMarginFlag), m_columns(columns), m_org(QString::number(GetLoginOrgID().toLongLong())) {}

    /// Reads the records from the parser's first to its end, or to the first record that ends the file.
    void run(TDataFileParser& parser, int rowCount, TfrmWaitTipBox* waitBox) {
        // Counts the records read, skipped ones included, so the bar follows the place in the file
        // and not the successes. The maximum is kept at 1 or more for a file whose row count is 0.
        int position = 0;
        for (; !parser.Eof(); parser.Next()) {
            waitBox->SetProgress(++position, 1, std::max(rowCount, 1));
            // Skipped is the value that stands when record raises, so an unreadable row does not
            // add to the imported count.
            TRecordResult result = TRecordResult::Skipped;
            try {
                result = record(parser);
            } catch (const std::exception&) {
                // A record that cannot be read is passed over, as a broker file's stray rows are.
            }
            // Stopping keeps what earlier records wrote, because each of them has committed its
            // own block.
            if (result == TRecordResult::EndFile) {
                return;
            }
            m_imported += result == TRecordResult::Imported ? 1 : 0;
        }
    }

    int imported() const { return m_imported; }
    const QStringList& failed() const { return m_failed; }

private:
    // m_columns holds column numbers counted from 1, hence the minus 1: a mapping of "3" reads
    // GetField(2). The indexes into the mapping are 0 for the code, 1 and 2 for the client
    // margins, 3 and 4 for the exchange margins and 5 for the raise ratio.
    QString field(TDataFileParser& parser, int index) {
        return parser.GetField(m_columns.value(index).toInt() - 1).GetValue();
    }

    // Takes one record through its steps: split the code, find the kind, find the contract, read
    // the margins, write. Missing data or an unknown code skips the record, whereas a margin that
    // is no number or a failed write ends the file.
    TRecordResult record(TDataFileParser& parser) {
        const QString code = field(parser, 0).trimmed();
        if (code.isEmpty()) {
            return TRecordResult::Skipped;
        }
        const bool contract = code.size() > kKindCodeLength;
        // Cuts off the four characters of year and month: "ABC2503" has 7 characters and gives
        // "ABC", while "ABCDE" has 5 and is taken whole.
        const QString kindCode = contract ? code.left(code.size() - 4) : code;
        if (contract) {
            WriteHostLog(5, QStringLiteral("期货保证金导入截取品种代码为：") + kindCode);
        }
        const TKind* kind = findKind(code, kindCode);
        if (!kind) {
            // Both a missing mapping and a kind of another type than "1" end here, so the code
            // appears in the message after the import in either case.
            m_failed.append(code);
            return TRecordResult::Skipped;
        }
        // A kind code keeps "-1", so its margins are stored for the kind without a contract; a
        // contract code has it replaced by the security that findContract gives.
        QString security = QStringLiteral("-1");
        if (contract && !findContract(code, *kind, security)) {
            return TRecordResult::Skipped;
        }
        QStringList cells;
        if (!marginCells(parser, cells)) {
            return TRecordResult::Skipped;
        }
        QString basic;
        QString maintain;
        // margins raises a MavuError for a cell that is no number. It is caught here because run
        // would swallow it and go on to the next record without a message.
        try {
            margins(cells, basic, maintain);
        } catch (const MavuError& error) {
            ShowWarningBox(error.message());
            return TRecordResult::EndFile;
        }
        return write(code, security, *kind, basic, maintain);
    }

    /// The kind of a broker kind code, nullptr (after the log line) when it has none or is no futures kind.
    const TKind* findKind(const QString& code, const QString& kindCode) {
        // Unknown kinds are cached as well, so a code that repeats through the file costs one
        // lookup. std::map keeps its elements in place when others are added, so the returned
        // pointer stays valid during the run.
        auto cached = m_kinds.find(kindCode);
        if (cached == m_kinds.end()) {
            const auto rows =
                ExecuteSQLQuery(QStringLiteral("select a.l_kind_no, a.c_market_no,b.c_type, b.vc_kind_code") +
                                QStringLiteral("  from tmavubrokerfuturekind a ,tfuturekind b ") +
                                QStringLiteral("  where a.vc_broker = ") + QuotedStr(m_brokerType) +
                                QStringLiteral("    and a.vc_broker_kindcode=") + QuotedStr(kindCode) +
                                QStringLiteral("    and a.c_market_no=b.c_market_no ") +
                                QStringLiteral("    and a.l_kind_no=b.l_kind_no "));
            TKind kind;
            if (!rows->IsEmpty()) {
                // The query returns the type before the kind code and TKind has them the other way
                // round, hence field 3 before field 2. If several rows match, the first one
                // counts.
                kind = {rows->Fields(0)->AsString(),
                        rows->Fields(1)->AsString(),
                        rows->Fields(3)->AsString(),
                        rows->Fields(2)->AsString(),
                        QString(),
                        QString()};
                kind.businessDate = TBrokerFileImport::GetKindBusinessDate(kind.kindNo, kind.market);
                kind.currency = ExecuteSQL(QStringLiteral("select VC_CURRENCY_NO from TFUTUREKIND a, tmavufuturekind b "
                                                          "where a.l_kind_no = b.l_kind_no and a.l_kind_no = ") +
                                           QuotedStr(kind.kindNo))
                                    .toString();
            }
            cached = m_kinds.emplace(kindCode, kind).first;
        }
        if (cached->second.kindNo.isEmpty()) {
            WriteHostLog(0, QStringLiteral("券商合约代码：") + code + QStringLiteral("没有维护境外衍生品映射关系"));
            return nullptr;
        }
        return cached->second.type == u"1" ? &cached->second : nullptr;
    }

    /// The security of a contract code; false when it is skipped (listed as failed when the contract is unknown).
    bool findContract(const QString& code, const TKind& kind, QString& security) {
        WriteHostLog(5, QStringLiteral("截取年份前合约代码为：") + code);
        WriteHostLog(5, QStringLiteral("iYear=") + code.mid(code.size() - 4, 2));
        WriteHostLog(5, QStringLiteral("iMonth=") + code.right(2));
        bool yearOk = false;
        bool monthOk = false;
        // The last four characters are read as YYMM: "2503" gives 2025 and 3. If either half is no
        // number, the record is skipped without being listed as failed.
        const int year = 2000 + code.mid(code.size() - 4, 2).toInt(&yearOk);
        const int month = code.right(2).toInt(&monthOk);
        if (!yearOk || !monthOk) {
            return false;
        }
        if (!CheckContractCode(kind.kindCode, year, month, 0, security, QStringLiteral("1"), QStringLiteral("1"), 0)) {
            WriteHostLog(0, QStringLiteral("券商合约代码：") + code + QStringLiteral("在系统中不存在"));
            m_failed.append(code);
            return false;
        }
        WriteHostLog(5, QStringLiteral("sReportCode :=") + security);
        if (security.isEmpty()) {
            WriteHostLog(0, QStringLiteral("通过期货合约代码取证券内码失败"));
            return false;
        }
        return true;
    }

    /// The margin cells the flag uses (client basic and maintenance margins, or the exchange's two and the raise
    /// ratio); false (after the log line) when one is empty.
    bool marginCells(TDataFileParser& parser, QStringList& cells) {
        // The flag chooses between two sets: "1" reads fields 1 and 2, otherwise 3, 4 and 5 are
        // read. The number of cells carries this choice onward, since margins takes three cells as
        // the sign that a ratio is present.
        const bool client = m_upMarginFlag == u"1";
        const std::vector<std::pair<int, const char*>> fields =
            client ? std::vector<std::pair<int, const char*>>{{1, "期货保证金导入文件基本保证金字段为空！"},
                                                              {2, "期货保证金导入文件维持保证金字段为空！"}}
                   : std::vector<std::pair<int, const char*>>{{3, "期货保证金导入文件交易基本保证金字段为空！"},
                                                              {4, "期货保证金导入文件交易维持保证金字段为空！"},
                                                              {5, "期货保证金导入文件上调比例字段为空！"}};
        for (const auto& [index, empty] : fields) {
            cells.append(field(parser, index).trimmed());
            if (cells.last().isEmpty()) {
                WriteHostLog(0, QString::fromUtf8(empty));
                return false;
            }
        }
        return true;
    }

    /// The two margins as number texts: the client's as they are, or the exchange's raised by the ratio (in
    /// floating point, at most 15 significant digits). A cell that is no number raises its conversion error.
    void margins(const QStringList& cells, QString& basic, QString& maintain) const {
        // The ratio is a factor and not a percentage to add: exchange margins of 1000 and 900 with
        // a ratio of 1.1 give "1100" and "990". Two cells mean client margins, and the factor is
        // 1.
        const double factor = cells.size() == 3 ? marginNumber(cells.at(2)) : 1;
        basic = QString::number(marginNumber(cells.at(0)) * factor, 'g', 15);
        maintain = QString::number(marginNumber(cells.at(1)) * factor, 'g', 15);
    }

    /// Replaces the record's setting of every broker and fund in one transaction: a failure keeps the old ones.
    TRecordResult write(const QString& code, const QString& security, const TKind& kind, const QString& basic,
                        const QString& maintain) {
        // One delete and one insert are added for a broker and fund: 2 brokers and 3 funds give 6
        // pairs, so 12 statements succeed or fail together.
        QString statements;
        for (const QString& broker : m_brokers) {
            for (const QString& fund : m_funds) {
                statements += deleteStatement(broker, fund, security, kind) + QStringLiteral("; ") +
                              insertStatement(broker, fund, security, kind, basic, maintain) + QStringLiteral("; ");
            }
        }
        if (statements.isEmpty()) {
            return TRecordResult::Imported;
        }
        const QString sql = block(statements);
        try {
            ExecuteSQLCmd(sql);
        } catch (const MavuError& error) {
            // The error is shown and logged here and then turned into EndFile, as an exception
            // would be swallowed by run.
            ShowWarningBox(error.message());
            WriteHostLog(0, QStringLiteral("合约代码：[") + code + QStringLiteral("]境外期货保证金导入异常SQL:") + sql);
            return TRecordResult::EndFile;
        }
        WriteHostLog(5, QStringLiteral("合约代码：[") + code + QStringLiteral("]境外期货保证金导入成功！"));
        return TRecordResult::Imported;
    }

    QString deleteStatement(const QString& broker, const QString& fund, const QString& security,
                            const TKind& kind) const {
        // The conditions name the values insertStatement writes for the same broker, fund,
        // security and kind, so the two must be changed together; a mismatch would leave the old
        // row beside the new one. No date is tested, so a setting from an earlier business date is
        // replaced as well.
        return QStringLiteral("delete from tmavufuturedepositratio t") + QStringLiteral(" where t.vc_broker_no = ") +
               QuotedStr(broker) + QStringLiteral(" and t.vc_inter_code=") + QuotedStr(security) +
               QStringLiteral(" and t.c_code_type=") + QuotedStr(QStringLiteral("1")) +
               QStringLiteral(" and t.l_kind_no =") + QuotedStr(kind.kindNo) + QStringLiteral(" and t.l_asset_id =-1") +
               QStringLiteral(" and t.c_market_no = ") + QuotedStr(kind.market) + QStringLiteral(" and t.l_org_id = ") +
               m_org + QStringLiteral(" and t.l_fund_id = ") + QuotedStr(fund) +
               QStringLiteral(" and t.c_position_flag = ") + QuotedStr(QStringLiteral("0"));
    }

    QString insertStatement(const QString& broker, const QString& fund, const QString& security, const TKind& kind,
                            const QString& basic, const QString& maintain) const {
        // The values stand in the order of the column list below, and the database matches them by
        // place alone. Dates, margins and organisation go in without quotes and must therefore be
        // number texts.
        const QStringList values = {QuotedStr(security),
                                    QuotedStr(QStringLiteral("1")),
                                    kind.businessDate,
                                    kind.businessDate,
                                    QuotedStr(broker),
                                    QuotedStr(fund),
                                    QStringLiteral("-1"),
                                    QuotedStr(QString()),
                                    basic,
                                    maintain,
                                    ColumnLiteral(false, kind.kindNo),
                                    QuotedStr(kind.market),
                                    m_org,
                                    QuotedStr(kind.currency),
                                    QuotedStr(QStringLiteral("0"))};
        return QStringLiteral("insert into tmavufuturedepositratio (VC_INTER_CODE, C_CODE_TYPE, L_DATE, "
                              "L_LAST_CHANGE_DATE, VC_BROKER_NO,L_FUND_ID, L_ASSET_ID, VC_STOCKHOLDER_ID, "
                              "EN_BASIC_MARGIN, EN_MAINTAIN_MARGIN, L_KIND_NO, C_MARKET_NO, L_ORG_ID, VC_CURRENCY_NO, "
                              "C_POSITION_FLAG)") +
               QStringLiteral("values (") + values.join(QStringLiteral(" , ")) + u')';
    }

    QString m_fileName;
    QString m_brokerType;
    QStringList m_brokers;
    QStringList m_funds;
    QString m_upMarginFlag;
    QStringList m_columns;
    QString m_org;
    std::map<QString, TKind> m_kinds;
    QStringList m_failed;
    int m_imported = 0;
};

} // namespace

// Looks up the current business date of a kind in its market. A result that cannot be read as a
// number becomes "0"; a query that raises a MavuError is logged and gives an empty text, so the
// exception does not reach findKind.
QString TBrokerFileImport::GetKindBusinessDate(const QString& kindNo, const QString& market) {
    const QString sql = QStringLiteral("select  t.l_current_business_date from tmavumarkettradedate t  \r\n where "
                                       "t.l_kind_no = ") +
                        ColumnLiteral(false, kindNo) + QStringLiteral("\r\n") +
                        QStringLiteral(" and t.c_market_no = ") + QuotedStr(market);
    try {
        const QString date = QString::number(ExecuteSQL(sql).toLongLong());
        WriteHostLog(5, QStringLiteral("市场[") + market + QStringLiteral("],品种[") + kindNo +
                            QStringLiteral("]的业务日期为 :") + date);
        return date;
    } catch (const MavuError&) {
        WriteHostLog(0, QStringLiteral("获取市场品种的业务日期出错 SQL is :") + sql);
        return QString();
    }
}

void WriteBrokerImpOpLog(const QString& fileType, const QString& brokerType, const QString& brokerIds,
                         const QString& fileName, const QString& info, const QString& result) {
    // Same order as the column list of the insert. sysdate is left unquoted so that the database
    // supplies the time, and the interface type '2' is the one RefreshFile selects.
    const QStringList values = {QuotedStr(fileType),
                                QuotedStr(brokerType),
                                QuotedStr(fileName),
                                QuotedStr(QStringLiteral("C:\\")),
                                QuotedStr(result),
                                QuotedStr(info),
                                QStringLiteral("sysdate"),
                                QuotedStr(QStringLiteral("KREL")),
                                QuotedStr(QStringLiteral("2")),
                                QuotedStr(brokerIds)};
    try {
        ExecuteSQLCmd(
            QStringLiteral("begin ") +
            QStringLiteral("insert into tmavubrokerfileconvertlog    (c_file_type, vc_broker, vc_import_path, "
                           "vc_output_path,   c_deal_flag, vc_info, d_lastupdate, vc_remark, "
                           "c_interface_type,      vc_brokerids )values (") +
            values.join(u',') + QStringLiteral(");") +
            QStringLiteral(" commit; exception when others then rollback; raise; end;"));
    } catch (const MavuError& error) {
        // The prefix tells a failed log write from a failed import. The exception passes through
        // ImportBrokerFile to btnImpClick, which then leaves the remaining files undone.
        throw MavuError(QStringLiteral("[WriteBrokerImpOpLog]写日志出错!") + error.message());
    }
}

void TBrokerFileImport::ImportBrokerFile(const QString& fileName, const QString& fileType, const QString& brokerType,
                                         const QString& brokerIds, const QString& fundIds, const QString& interfaceType,
                                         const QString& upMarginFlag) {
    // The entry's old log row goes first, so the later insert does not add a second one. A return
    // that writes no new row leaves the entry without a result, and RefreshFile shows it as 未导入.
    // With several files per entry, the row of the last one logged remains.
    ExecuteSQLCmd(QStringLiteral("delete from tmavubrokerfileconvertlog  tl where tl.c_file_type= ") +
                  QuotedStr(fileType) + QStringLiteral(" and tl.vc_broker=") + QuotedStr(brokerType) +
                  QStringLiteral(" and tl.c_interface_type=") + QuotedStr(QStringLiteral("2")) +
                  QStringLiteral(" and tl.vc_brokerids=") + QuotedStr(brokerIds));
    waitBox()->ShowTip(QStringLiteral("数据导入中，请稍作等候......"), true);
    int firstRow = 0;
    QString sheet;
    QStringList columns;
    // The broker type is tested first, so for another type no mapping is read. The mapping
    // supplies firstRow, sheet and columns for the steps below.
    if (brokerType != u"4" ||
        !ReadExcelByMapping(fileName, fileType, brokerType, interfaceType, firstRow, sheet, columns)) {
        closeWaitBox();
        return;
    }
    WriteHostLog(0, QStringLiteral("境外期货保证金文件导入文件路径：") + fileName + QStringLiteral("\r\n") +
                        QStringLiteral("Sheet页：") + sheet + QStringLiteral("\r\n") + QStringLiteral("数据起始行：") +
                        QString::number(firstRow));
    std::unique_ptr<TDataFileParser> parser;
    try {
        parser = TDataFileParser::CreateEx(fileName, u'|', sheet, false, firstRow);
    } catch (const MavuError& error) {
        ShowWarningBox(error.message());
        closeWaitBox();
        WriteBrokerImpOpLog(fileType, brokerType, brokerIds, fileName, QStringLiteral("文件打开失败"),
                            QStringLiteral("3"));
        return;
    }
    try {
        parser->First();
    } catch (const MavuError& error) {
        ShowWarningBox(error.message());
        closeWaitBox();
        return;
    }
    // Every row from the first data row to the last used one is read, so every one of them counts.
    const int rowCount = std::max(parser->RecordCount() - firstRow + 1, 0);
    // SkipEmptyParts drops the gaps in the lists: "12,,15," gives two brokers, not four.
    TBrokerFileRun run(fileName, brokerType, brokerIds.split(u',', Qt::SkipEmptyParts),
                       fundIds.split(u',', Qt::SkipEmptyParts), upMarginFlag, columns);
    run.run(*parser, rowCount, waitBox());
    // Of 8 rows, 8 imported give "1" and 6 give "2"; 0 imported also give "2", because "0" is kept
    // for a file without data rows.
    const QString result = rowCount == 0                ? QStringLiteral("0")
                           : run.imported() == rowCount ? QStringLiteral("1")
                                                        : QStringLiteral("2");
    parser.reset();
    closeWaitBox();
    WriteBrokerImpOpLog(fileType, brokerType, brokerIds, fileName,
                        QStringLiteral("总共") + QString::number(rowCount) + QStringLiteral("条记录,成功处理") +
                            QString::number(run.imported()) + QStringLiteral("条"),
                        result);
    // Codes skipped for an empty margin cell or a contract without a security are not in this
    // list; they show just as the gap between the two counts in the log text.
    if (!run.failed().isEmpty()) {
        ShowInfoBox(QStringLiteral("导入失败的合约代码：") + run.failed().join(u','));
    }
}
