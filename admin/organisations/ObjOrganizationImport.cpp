/*
 * Turns the rows of an Excel organisation file into SQL and runs it in blocks. PrepareRun resets
 * the state of a run, ReadFileRecord yields rows of 16 cells, CheckRecord counts and validates
 * them, RecordSQL builds their statements and RunBlock executes a block with its password
 * parameter. The count kept by CheckRecord numbers new organisations, so a record must be checked
 * before its SQL is built. FSite decides whether an administrator or a default department goes
 * with an organisation, and FWord is the word for an organisation in captions and messages.
 */
#include "admin/organisations/ObjOrganizationImport.h"

#include "admin/organisations/OrgSetupSQL.h"
#include "admin/organisations/OrganizationConfigFrm.h"
#include "common/comm/qmComm.h"
#include "common/comm/qmCommLog.h"
#include "import/DataFileParse.h"
#include "import/QmImportDataProgressFrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/Gbk.h"
#include "platform/base/PasswordHash.h"
#include "platform/base/QuotedStr.h"
#include "platform/memtable/Tabmem.h"

namespace {

const QString kTitle = QStringLiteral("机构信息导入");
/// New organisation numbers stay within ten digits.
constexpr qint64 kMaxOrgId = 9999999999LL;

/// The columns of file columns 2 to 16, and their update texts.
const char* const kColumns[] = {"vc_org_code",       "vc_org_shortname", "vc_org_name", "vc_org_type", "vc_org_address",
                                "vc_contacts_name1", "vc_cellphone1",    "vc_phone1",   "vc_email1",   "vc_qq1",
                                "vc_contacts_name2", "vc_cellphone2",    "vc_phone2",   "vc_email2",   "vc_qq2"};

/// A length test of file column `column`: its maximum bytes, its caption (W: the organisation word in front)
/// and its message after the caption.
struct TLengthCheck {
    int column;
    int bytes;
    bool word;
    const char* caption;
    const char* message;
};

// CheckRow walks this table in order and stops at the first cell that is too long, so the order
// decides which message is logged. Columns 2 to 5 have rules of their own and are absent here.
const TLengthCheck kLengthChecks[] = {
    {6, 1024, true, "地址", "超出长度范围"},       {7, 32, false, "联系人", "超出长度范围"},
    {8, 32, false, "手机", "超出长度范围"},        {9, 32, false, "电话", "超出长度范围"},
    {10, 128, false, "邮箱", "超出长度范围"},      {11, 32, false, "QQ", "超出长度范围"},
    {12, 32, false, "备用联系人", "超出长度范围"}, {13, 32, false, "备用手机", "超出长度范围"},
    {14, 32, false, "备用电话", "超出长度范围"},   {15, 128, false, "备用邮箱", "超出长度范围"},
    {16, 32, false, "备用QQ", "超出长度范围"},
};

// The length of the text in GBK, where a Chinese character takes two bytes: "AB" gives 2 and "公司"
// gives 4. The limits in this file are compared with this number, not with the count of
// characters.
int bytes(const QString& text) {
    return int(toGbk(text).size());
}

qint64 count(TQMADOQuery& query, const QString& sql) {
    return FetchSQL(query, sql).toLongLong();
}

} // namespace

MAVU_REGISTER_IMPORT(TOrganizationImport)

TOrganizationImport::TOrganizationImport(QObject* owner)
    : TBlockImportFrame(
          owner, QString(), kTitle, 1,
          [](std::uint8_t mode) { return std::make_unique<TOrganizationConfig>(nullptr, mode); },
          std::make_unique<TQmImportDataProgressFrm>(QStringLiteral("机构信息"))) {
    // Read here as well as in PrepareRun, because PrepareConfig hands FWord to the configuration
    // form and needs it without relying on a run having started.
    FSite = QmImportPublic::GetSysParameter(61022, QStringLiteral("0")).toString();
    FWord = FSite == u"9" ? QStringLiteral("营业部") : QStringLiteral("公司");
}

void TOrganizationImport::PrepareConfig(TQmImportDataConfigform& config) {
    TBlockImportFrame::PrepareConfig(config);
    static_cast<TOrganizationConfig&>(config).SetWord(FWord);
}

void TOrganizationImport::PrepareRun() {
    WriteHostLog(5, kTitle + QStringLiteral("【读取数据预处理开始】"));
    // Read again so that a run follows the parameter as it stands at its start, not as it was when
    // the object was created.
    FSite = QmImportPublic::GetSysParameter(61022, QStringLiteral("0")).toString();
    FWord = FSite == u"9" ? QStringLiteral("营业部") : QStringLiteral("公司");
    // The position and the cached maximum belong together: a new organisation's number is their
    // sum, so both start afresh with the run.
    m_position = 0;
    m_maxOrgId.reset();
    m_firstRow = 0;
    m_batchTimer.start();
}

std::unique_ptr<TImportRecord> TOrganizationImport::ReadFileRecord(TDataFileParser& file, int) {
    if (file.FileType() == TDataFileParser::ftDbf) {
        throw TImportAbort(QStringLiteral("不支持DBF格式导入！"));
    }
    if (file.FileType() != TDataFileParser::ftExcel) {
        throw TImportAbort(QStringLiteral("不支持的接口文件类型！"));
    }
    QStringList header;
    // The cells are taken by position and not by header name, so the header serves just to prove
    // that the 16 columns are there. Further columns are accepted and ignored.
    if (!file.GetHeader(&header) || header.size() < 16) {
        throw TImportAbort(QStringLiteral("接口文件格式不正确，请检查！"));
    }
    auto row = std::make_unique<TOrganization>();
    for (int position = 0; position < 16; ++position) {
        // A row ends at its last filled cell: the cells after it are empty.
        try {
            row->Cells.append(file.GetField(position).GetValue());
        } catch (const MavuError&) {
            // An empty string is appended in place of the unreadable cell, which keeps the later
            // cells at their positions and the list at 16 entries.
            row->Cells.append(QString());
        }
    }
    return row;
}

std::unique_ptr<TImportRecord> TOrganizationImport::ReadTableRecord(TQMADOQuery&, int) {
    throw TImportAbort(QStringLiteral("不支持oracle表导入！"));
}

QString TOrganizationImport::RecordKey(const TImportRecord& record) const {
    // The organisation code, which is also what BuildRowSQL looks up to choose between update and
    // insert.
    return static_cast<const TOrganization&>(record).cell(2);
}

QString TOrganizationImport::ReadStartText() const {
    return QStringLiteral("正在预处理导入数据...");
}

QString TOrganizationImport::ReadEndText() const {
    WriteHostLog(5, kTitle + QStringLiteral("【读取数据预处理完成，耗时：") + QString::number(m_batchTimer.elapsed()) +
                        QStringLiteral("毫秒】"));
    return QStringLiteral("导入数据信息预处理结束，开始导入...");
}

TBlockImportParser::TRowCheck TOrganizationImport::CheckRecord(TImportRecord& record) {
    // Counted before the check, so a refused row uses up a position too. RecordSQL reads this
    // counter and relies on it still standing at its own record.
    ++m_position;
    return CheckRow(static_cast<const TOrganization&>(record)) ? TRowCheck::Passed : TRowCheck::Failed;
}

// Stops at the first rule broken, so a row gets at most one error in the run log. The rules go
// from the code through the two names and the type to the plain length limits.
bool TOrganizationImport::CheckRow(const TOrganization& row) {
    // Logs the row number, the caption, the offending cell and the message, then returns false so
    // that a rule can refuse the row in one statement.
    const auto refuse = [this, &row](int column, const QString& caption, const QString& message) {
        RunLog().AddRowError(row.RowNo, caption, row.cell(column), message);
        return false;
    };
    const QString code = row.cell(2);
    if (code.isEmpty()) {
        return refuse(2, FWord + QStringLiteral("代码"), FWord + QStringLiteral("代码不能为空"));
    }
    // Counted in characters, unlike the byte limits below, and required for site type 7 alone.
    if (FSite == u"7" && code.size() != 4) {
        return refuse(2, FWord + QStringLiteral("代码"), FWord + QStringLiteral("代码必须为4位"));
    }
    for (const auto& [column, caption] : {std::pair{3, "简称"}, std::pair{4, "全称"}}) {
        const int length = bytes(row.cell(column));
        // The lower bound makes both names mandatory. The upper one allows 256 GBK bytes, which is
        // 128 Chinese characters.
        if (length < 1 || length > 256) {
            const QString field = FWord + QString::fromUtf8(caption);
            return refuse(column, field, field + QStringLiteral("超出长度范围(1-256)"));
        }
    }
    // The type is optional: an empty cell passes, while a filled one must be an entry of
    // dictionary 60645.
    if (!row.cell(5).isEmpty() && DictionaryA(60645, row.cell(5)).c_lemma_item.isEmpty()) {
        return refuse(5, FWord + QStringLiteral("类型"), FWord + QStringLiteral("类型不存在"));
    }
    for (const TLengthCheck& check : kLengthChecks) {
        if (bytes(row.cell(check.column)) > check.bytes) {
            const QString caption = (check.word ? FWord : QString()) + QString::fromUtf8(check.caption);
            return refuse(check.column, caption, caption + QString::fromUtf8(check.message));
        }
    }
    return true;
}

QString TOrganizationImport::RecordSQL(TImportRecord& record) {
    const auto& row = static_cast<const TOrganization&>(record);
    // Zero means that no row has joined the current block yet. RunBlock puts it back to zero, so
    // the next record opens a new range for the log.
    if (m_firstRow == 0) {
        m_firstRow = row.RowNo;
    }
    m_lastRow = row.RowNo;
    return BuildRowSQL(row, m_position);
}

// The administrator statements for organisation `org`. If an existing organisation already has an
// administrator, that operator just gets the menu statements. A new organisation, or an existing
// one without an administrator, gets a department, an operator and then the menus.
QString TOrganizationImport::adminSQL(const QString& org, const TOrganization& row, bool existing) {
    const QString padded = PadOrgId(org);
    if (existing) {
        const std::optional<QVariant> admin =
            FetchValue(Query(), QStringLiteral("select l_operator_no from toperator where c_isadmin = '1' and "
                                               "l_org_id = ") +
                                    padded);
        if (admin) {
            return BuildAdminMenuSQL(admin->toString(), padded);
        }
    }
    const QString code = row.cell(2);
    // The operator number and the login number come from two separate calls, told apart by the
    // second argument. The short name in column 3 serves as both names of the department.
    const TOrgAdmin admin{.OperatorNo = NextAdminOperatorNo(code, 0),
                          .LoginNo = NextAdminOperatorNo(code, 1),
                          .PaddedOrg = padded,
                          .Org = org,
                          .OrgCode = code,
                          .DeptName = row.cell(3),
                          .DeptShortName = row.cell(3),
                          .Station = false,
                          .MouldId = org};
    QString dept;
    // The operator comes first and its menus second, both under the same operator number.
    return BuildOrgAdminSQL(admin, dept) + BuildAdminMenuSQL(admin.OperatorNo, padded);
}

QString TOrganizationImport::BuildRowSQL(const TOrganization& row, int position) {
    const QString code = QuotedStr(row.cell(2));
    const bool adminSite = FSite == u"7" || FSite == u"9";
    // The code decides the path: a known one updates its organisation, an unknown one inserts a
    // new one. The lookup runs while the SQL is being built, before this row's block is executed.
    if (count(Query(), QStringLiteral("select count(1) from torganizationinfo where vc_org_code=") + code) > 0) {
        // Setting the code to itself gives the SET list a first item, so the optional columns can
        // each start with a comma and the statement stays valid when none of them is filled.
        QString sql = QStringLiteral(" update torganizationinfo set  vc_org_code=") + code;
        for (int column = 3; column <= 16; ++column) {
            // An empty cell leaves the stored value alone, so an import can change a field but not
            // clear it. The table starts at file column 2, hence the offset: column 3 reads entry
            // 1, vc_org_shortname.
            if (!row.cell(column).isEmpty()) {
                sql += QStringLiteral(" ,") + QLatin1String(kColumns[column - 2]) + u'=' + QuotedStr(row.cell(column));
            }
        }
        sql += QStringLiteral(" where vc_org_code=") + code + u';';
        if (adminSite) {
            const QString org =
                FetchSQL(Query(), QStringLiteral("select l_org_id from torganizationinfo where vc_org_code=") + code)
                    .toString();
            sql += adminSQL(org, row, true);
        }
        return sql;
    }
    // The maximum is read once a run: new organisations are numbered from it by their position, whatever blocks
    // committed meanwhile.
    if (!m_maxOrgId) {
        m_maxOrgId = FetchSQL(Query(), QStringLiteral("select max(l_org_id) from torganizationinfo")).toLongLong();
    }
    // With a maximum of 120, the row at position 3 becomes 123, even if the first two rows were
    // updates. Numbers may therefore have gaps, but two positions of one run cannot share a
    // number.
    const qint64 number = *m_maxOrgId + position;
    // With a maximum of 9999999990, position 9 still gets 9999999999, while position 10 exceeds
    // the limit. That row is logged and yields no statement.
    if (number > kMaxOrgId) {
        WriteHostLog(0, QStringLiteral("公司编号达到上限，请清理公司后使用(新增公司序号为最大公司序号加1)!"));
        return {};
    }
    const QString org = QString::number(number);
    QStringList names{QStringLiteral("l_org_id")};
    QStringList values{org};
    // Unlike the update, the insert writes the empty cells too. Names and values are appended in
    // pairs, and the two lists must stay in step.
    for (int column = 2; column <= 16; ++column) {
        names.append(QLatin1String(kColumns[column - 2]));
        values.append(QuotedStr(row.cell(column)));
    }
    names << QStringLiteral("c_status") << QStringLiteral("l_mould_id") << QStringLiteral("l_register_date");
    values << QStringLiteral("'1'") << org << QStringLiteral("(select to_char(sysdate, 'yyyymmdd') from dual)");
    QString sql = QStringLiteral(" insert into torganizationinfo (") + names.join(u',') + QStringLiteral(") values (") +
                  values.join(u',') + QStringLiteral(");");
    // A default department is added when departments have no page of their own, the site creates
    // no administrator department, and none is stored under this number. The count comes last, so
    // its query runs just when the first two conditions hold.
    if (!QmImportPublic::GetSysParameter(61068, false).toBool() && !adminSite &&
        count(Query(), QStringLiteral("select count(1) from tdepartmentinfo where l_org_id = ") + org) == 0) {
        const QString dept = NextDeptId();
        // The department is written with parent 0 and its own number between commas as the layer.
        // For code A001 and department 57, the department code is 'qy_A001_57' and the layer is
        // ',57,'.
        sql += QStringLiteral(" insert into tdepartmentinfo(l_org_id, l_dept_id, l_dept_parent, vc_dept_name, "
                              "vc_dept_shortname, vc_dept_code ,vc_layer,c_status) values (") +
               org + u',' + dept + QStringLiteral(",0,") + QuotedStr(row.cell(4) + QStringLiteral("缺省部门")) + u',' +
               QuotedStr(row.cell(3) + QStringLiteral("缺省部门")) + u',' +
               QuotedStr(QStringLiteral("qy_") + row.cell(2) + u'_' + dept) + QStringLiteral(",',") + dept +
               QStringLiteral(",','1');");
    }
    sql += ConnectMouldSQL(org, row.cell(3), {}, true);
    if (adminSite) {
        sql += adminSQL(org, row, false);
    }
    return sql;
}

void TOrganizationImport::RunBlock(const QString& block) {
    // The bracket opened here is closed by the texts that follow it. The range is copied into the
    // string before m_firstRow is cleared below.
    const QString rows = QStringLiteral("【从第") + QString::number(m_firstRow) + QStringLiteral("行至第") +
                         QString::number(m_lastRow) + QStringLiteral("行");
    WriteHostLog(5, kTitle + rows + QStringLiteral("检查数据有效性和生成SQL语句，耗时：") +
                        QString::number(m_batchTimer.restart()) + QStringLiteral("毫秒】"));
    m_firstRow = 0;
    // Shared by both outcomes: the time is logged when the block fails as well, before the
    // exception goes on to the caller.
    const auto logRun = [this, &rows] {
        WriteHostLog(5, kTitle + rows + QStringLiteral("执行SQL语句，耗时：") +
                            QString::number(m_batchTimer.restart()) + QStringLiteral("毫秒】"));
    };
    try {
        // The batch text, which a failure writes to the operation log, holds the placeholder of the password.
        RunOrgStatements(block, {{kAdminPasswordParam, mavu::hashPassword(GetDefaultOperatorPassword())}});
    } catch (...) {
        logRun();
        throw;
    }
    logRun();
}

void TOrganizationImport::ReleaseRun() {
    // Names the department table, since BuildRowSQL may have added default departments to it.
    QmImportPublic::SysSendMsg(QStringLiteral("tdepartmentinfo"), false, 0);
}
